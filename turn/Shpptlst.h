#pragma once

// A group of space objects that carry out one order together (a fleet's
// members, a single object, or a computer player's ships that share an
// order), with the collective tests and actions the order routines use so
// that the group moves and spends its movement as one.

#include <cstdint>
#include <vector>

class TSpace_Object;

// The list does not own its members. Positions are 1-based.
class TSpace_Object_Pointer_List {
 public:
  std::int32_t Get_Count() const { return static_cast<std::int32_t>(m_objects.size()); }
  void Clear();
  void Reset() { Clear(); }
  // nullptr outside 1..count.
  TSpace_Object* Get_Member(std::int32_t index) const;
  // Appends the object and records its movement left at this moment.
  void Add(TSpace_Object* object);
  // Nothing outside 1..count; the later entries move up.
  void Delete(std::int32_t index);
  // Drops every entry that is missing, unplaced, no longer registered,
  // destroyed (marked for deletion) or without an owner.
  void Remove_Dead_Members();

  // ---- Tests over the present members (true for an empty group where noted) ----
  bool All_Have_Movement_Left() const;  // empty: true
  bool All_Can_Warp() const;            // empty: true
  bool All_In_Mode() const;             // empty: true
  bool Any_Member_Building() const;
  bool Any_Low_On_Supplies() const;
  // Some owned member sweeps mines.
  bool Any_Member_Sweeps_Mines() const;
  std::int32_t Max_Scan_Range() const;

  // ---- Actions on the present members ----
  void Set_Attempted(bool value);
  // Every owned member starts the local movement; only the first owned
  // member's is shown. Each is noted as a mover of the phase.
  void Start_Local_Movement(std::uint8_t kind, std::int32_t system, std::int32_t sector,
                            std::int32_t target);
  // One movement point and one move's supplies each.
  void End_Step();
  void Use_Movement_Point_All();
  void Set_All_Movement_Left(std::uint16_t value, bool force);
  // Each member gets back the movement left recorded when it was added.
  void Restore_Movement_Left(bool force);
  void Switch_Mode_Off_All();

 private:
  template <typename F>
  void m_for_each(F act) const;
  template <typename F>
  void m_for_each_owned(F act) const;
  template <typename F>
  bool m_any(F test) const;

  std::vector<TSpace_Object*> m_objects;  // position n at n - 1
  std::vector<std::int32_t> m_movement;   // parallel to the objects
};

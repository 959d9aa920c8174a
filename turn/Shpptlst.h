#pragma once

// A group of space objects that carry out one order together: the members
// of a fleet, a single object, or a computer player's ships that share an
// order. The group refers to its members; it never owns them.

#include <cstdint>
#include <vector>

class TSpace_Object;

class TSpace_Object_Pointer_List {
 public:
  std::int32_t Get_Count() const { return static_cast<std::int32_t>(m_objects.size()); }
  // The member at a 1-based index; nullptr outside 1..count.
  TSpace_Object* Get_Member(std::int32_t index) const;
  // Appends the object.
  void Add(TSpace_Object* object);
  void Clear();

  // Over present members: true for an empty group.
  bool All_Have_Movement_Left() const;
  bool All_Can_Warp() const;
  // Some member can construct and its construction queue holds items.
  bool Any_Member_Building() const;
  // Some owned member is low on supplies.
  bool Any_Low_On_Supplies() const;
  // The largest scan range among owned members; 0 for none.
  std::int32_t Max_Scan_Range() const;

  // Every owned member starts the local movement (the first of them as the
  // leader) and is put on the registry's list of movers.
  void Start_Local_Movement(std::uint8_t kind, std::int32_t system, std::int32_t sector,
                            std::int32_t target);
  // Every member uses one movement point and the supplies of one move.
  void End_Step();

 private:
  static bool Is_Owned(const TSpace_Object* object);

  std::vector<TSpace_Object*> m_objects;
};

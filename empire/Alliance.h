#pragma once

#include <cstdint>
#include <memory>
#include <vector>

// One member of an alliance.
struct TAlliance_Member {
  std::uint16_t Empire_Id = 0;
  std::int32_t Join_Date = 0;  // game date in tenths
  std::int32_t Vote_Weight = 0;
};

// One standing group of empires; its id is its slot in the alliance list.
class TAlliance_Obj {
 public:
  std::uint16_t Id = 0;
  std::int32_t Founding_Date = 0;         // game date in tenths
  std::vector<TAlliance_Member> Members;  // in the order they joined

  // Appends the empire, joining now; nothing when it is a member already.
  void Add_Member(std::uint16_t empire);
  bool Is_Member(std::uint16_t empire) const;
  // Whether any member whose empire exists has explored the system.
  bool Member_Knows_System(std::int32_t system) const;
};

// The game-wide list of alliances, 1-based; a slot may be empty (a deleted
// alliance).
class TAlliance_List {
 public:
  int Count() const { return static_cast<int>(m_slots.size()); }
  // nullptr for 0, an id above the count or a deleted slot.
  TAlliance_Obj* Get_Alliance(int id) const;
  // Stores a copy of the template in the last empty slot, or in a new slot
  // at the end, founded now; answers its id.
  int Add_Alliance(const TAlliance_Obj& alliance);
  // Frees every alliance; count 0.
  void Clear() { m_slots.clear(); }

 private:
  std::vector<std::unique_ptr<TAlliance_Obj>> m_slots;  // alliance id at id - 1
};

extern std::unique_ptr<TAlliance_List> Alliance_List;

#pragma once

// An empire's fleets: named groups of its ships and unit groups, each with
// its place, experience, formations, leader and ten fleet groups. The
// members are not held here; they carry their fleet's id themselves.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TEmpire;
class TWriter;
class TReader;

inline constexpr int Fleet_Group_Count = 10;

struct TTask_Force_Rec {
  std::uint8_t Used = 0;
  std::string Name;
  std::uint16_t Strategy_1 = 0, Strategy_2 = 0;    // stratagem ids per combat mode
  std::uint16_t Formation_1 = 0, Formation_2 = 0;  // group formation ids
  std::int32_t Leader = 0;                         // ship id, 0 none
};

class TFleet {
 public:
  explicit TFleet(const TEmpire& owner) : m_owner(owner) {}

  std::uint16_t Id = 0;  // its slot in the owner's list
  std::string Name;
  std::int32_t System = 0;
  std::int32_t Location = 0;
  double Experience = 0;
  std::uint16_t Fleet_Formation_1 = 1, Fleet_Formation_2 = 1;
  std::uint8_t Flagged = 0;
  std::uint8_t Keep_When_Empty = 0;
  std::int32_t Leader = 0;
  std::array<TTask_Force_Rec, Fleet_Group_Count + 1> Groups{};  // 1..10

  std::uint16_t Get_Empire_Id() const;
  // Takes the new id and copies everything else.
  void Assign(const TFleet& other, std::uint16_t new_id);
  // Unused: no name, no place, no experience, formations and flags 0, every
  // group cleared (the leader stays).
  void Reset();
  bool Is_Unused() const { return Name.empty() && System == 0 && Location == 0; }
  bool Save_To_Stream(TWriter& writer) const;
  bool Load_From_Stream(TReader& reader);

 private:
  const TEmpire& m_owner;
};

class TEmpire_Fleet_List {
 public:
  explicit TEmpire_Fleet_List(const TEmpire& owner) : m_owner(owner) {}

  std::uint16_t Fleets_Made = 0;  // numbers the names of new fleets

  int Count() const { return static_cast<int>(m_fleets.size()); }
  // nullptr for 0 or past the count.
  TFleet* Get_Fleet(int id) const;
  bool Is_Fleet_In_Use(int id) const;
  int Count_Fleets_In_Use() const;
  // A copy of the fleet takes the first unused slot (counted in Fleets_Made
  // when asked), else it is appended; answers its id.
  int Add_Fleet(const TFleet& source, bool count_it);
  int Append_Fleet(const TFleet& source);
  // Resets the fleet; the slot stays.
  void Delete_Fleet(int id);
  void Clear() { m_fleets.clear(); }
  // Copies fleet by fleet through Add_Fleet, so used fleets close up the
  // slots of unused ones before them.
  void Assign(const TEmpire_Fleet_List& other);
  bool Save_To_Stream(TWriter& writer) const;
  // Every stored slot, unused fleets included, keeps its id.
  bool Load_From_Stream(TReader& reader);

 private:
  const TEmpire& m_owner;
  std::vector<std::unique_ptr<TFleet>> m_fleets;  // fleet n at n - 1
};

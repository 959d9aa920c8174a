#pragma once

// The result report of one combat: an entry per piece that took part with
// what became of it. Every empire involved keeps a copy in its event log,
// from which the log windows and the scripts read it.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TWriter;
class TReader;

struct TCombat_Message_Entry {
  std::int32_t Object_Id = 0;
  std::int32_t Item_Id = 0;  // the cargo item of a unit or ground piece
  std::int32_t Piece_Id = 0;
  std::uint8_t Piece_Type = 0;
  std::string Name;
  std::uint16_t Start_Empire = 0;
  bool Arrived = false;
  std::string Class_Name;
  std::int32_t Size = 0;
  std::uint8_t Start_Damage = 0;  // percent
  std::uint8_t End_Damage = 0;    // percent; 100 destroyed or gone
  std::string Result_Text;
  std::uint16_t End_Empire = 0;
  bool Was_Armed = false;
  bool Could_Move = false;

  bool operator==(const TCombat_Message_Entry&) const = default;
};

// One class of piece in an empire's losses: how many came and how large
// they were, how many are left and how large, each as the text shown.
struct TCombat_Loss_Row {
  std::string Class_Name, Start_Count, Start_Size, End_Count, End_Size;
};

class TCombat_Message_Values {
 public:
  static constexpr int Empire_Slots = 28;                    // with the simulator's 25 to 28
  using TEmpire_Flags = std::array<bool, Empire_Slots + 1>;  // 1..28

  int Count() const { return static_cast<int>(m_entries.size()); }
  std::int32_t Get_Combat_Id() const { return m_combat_id; }
  bool Is_Ground() const { return m_is_ground; }
  const std::string& Get_Planet_Name() const { return m_planet_name; }
  std::int32_t Get_Planet_Id() const { return m_planet_id; }

  void Clear();
  void Assign(const TCombat_Message_Values& source) { *this = source; }
  void Set_Combat_Id(std::int32_t id) { m_combat_id = id; }
  // Makes it the report of a ground combat on that planet.
  void Set_Planet(std::int32_t planet_id, const std::string& name);
  void Add_Entry(const TCombat_Message_Entry& entry) { m_entries.push_back(entry); }
  // Both leave things as they are outside 1..count.
  void Get_Entry(int index, TCombat_Message_Entry& entry) const;
  void Set_Entry(int index, const TCombat_Message_Entry& entry);

  // The entry kind of the empire's event-log entry for this combat: 14..18
  // on the ground, 64..68 in space, by whether it arrived in the sector and
  // who is left (see the table in the source).
  std::uint8_t Get_Result_Code(std::uint16_t empire) const;
  // Flag e for every empire 1..24 an entry starts or ends with.
  void Get_Empire_Flags(TEmpire_Flags& flags) const;
  // The four lowest flagged empire numbers, 0 where there are fewer.
  void Get_First_Four_Empires(std::uint16_t& e1, std::uint16_t& e2, std::uint16_t& e3,
                              std::uint16_t& e4) const;
  // Over the empire's ships, the last one decides: 2 lost, 1 kept, 0 when
  // the empire brought no ship.
  std::uint8_t Get_Ship_Status(std::uint16_t empire) const;

  // A row per class of the empire's pieces, in order of first appearance:
  // what it brought, and what it still holds (neither destroyed nor
  // captured). Answers the row count.
  int Build_Loss_Table(std::uint16_t empire, std::vector<TCombat_Loss_Row>& rows) const;

  void Save(TWriter& writer) const;
  // Reads what the loaded file's version holds; values it lacks stay 0.
  bool Load(TReader& reader);

  bool operator==(const TCombat_Message_Values&) const = default;

 private:
  std::int32_t m_combat_id = 0;
  std::vector<TCombat_Message_Entry> m_entries;  // entry n at n - 1
  bool m_is_ground = false;
  std::string m_planet_name;
  std::int32_t m_planet_id = 0;
};

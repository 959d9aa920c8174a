#pragma once

// An empire's combat strategies: each a named set of target entries per
// object kind, target priorities, switches and options, numbered by an id
// that fleets, designs and the empire's defaults refer to.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TWriter;
class TReader;

struct TStratagem_Entry {
  std::uint8_t Kind = 0;       // object kind
  std::uint8_t Action = 0;     // 1..6
  std::uint8_t Threshold = 0;  // damage threshold 1..8
};

class TStratagem {
 public:
  std::uint16_t Id = 0;
  std::string Name;
  std::vector<TStratagem_Entry> Entries;            // entry n at n - 1
  std::vector<std::uint16_t> Orders;                // order n at n - 1
  std::array<std::uint8_t, 6> Target_Priorities{};  // 1..5
  std::array<bool, 10> Switches{};                  // 1..9
  std::array<std::uint8_t, 7> Options{};            // 1..6
  std::uint8_t Final_Option = 1;

  // Switches at their values of a new stratagem; with the defaults also the
  // entries, priorities, orders and options of a new empire's stratagem.
  explicit TStratagem(bool with_defaults);
  void Set_Defaults();
  // Everything but the id, which becomes the given one.
  void Assign(const TStratagem& source, std::uint16_t id);
  bool Save_To_Stream(TWriter& writer) const;
  bool Load_From_Stream(TReader& reader);
};

class TEmpire_Stratagem_List {
 public:
  std::int32_t Id_Counter = 0;  // the last id given

  int Get_Count() const { return static_cast<int>(m_stratagems.size()); }
  // nullptr out of range.
  TStratagem* Get_Stratagem(int index) const;
  TStratagem* Get_Stratagem_By_Id(std::uint16_t id) const;
  // A copy under the next id; answers the id (0 once the ids are used up).
  std::uint16_t Add_Stratagem_Copy(const TStratagem& source);
  // Frees every stratagem; the counter stays.
  void Clear() { m_stratagems.clear(); }
  // Copies under this list's ids, then takes over the other's counter.
  void Assign(const TEmpire_Stratagem_List& other);
  bool Save_To_Stream(TWriter& writer) const;
  bool Load_From_Stream(TReader& reader);

 private:
  std::vector<std::unique_ptr<TStratagem>> m_stratagems;  // stratagem n at n - 1
};

#pragma once

// An empire's combat strategies: each a named set of target entries per
// object kind, target priorities, switches and options, numbered by an id
// that fleets, designs and the empire's defaults refer to; and the loader of
// the strategies data files.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rules/Datafile_Base_Loader.h"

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

  // Entries and orders by number: 0 or nothing outside 1..count.
  int Get_Entry_Count() const { return static_cast<int>(Entries.size()); }
  std::uint8_t Get_Entry_Kind(int entry) const;
  std::uint8_t Get_Entry_Action(int entry) const;
  std::uint8_t Get_Entry_Threshold(int entry) const;
  void Set_Entry_Action(int entry, std::uint8_t action);
  void Set_Entry_Threshold(int entry, std::uint8_t threshold);
  // Appends the entry; the orders take the entry count, the last one the
  // order value.
  void Add_Entry(std::uint8_t kind, std::uint8_t action, std::uint16_t order,
                 std::uint8_t threshold);
  std::uint16_t Get_Order(int n) const;
  void Set_Order(int n, std::uint16_t value);
  // Priorities 1..5 and options 1..6: 0 or nothing outside.
  std::uint8_t Get_Target_Priority(int n) const;
  void Set_Target_Priority(int n, std::uint8_t value);
  std::uint8_t Get_Option(int n) const;
  void Set_Option(int n, std::uint8_t value);
  // The entry of an object kind (the last entry naming it); 0 when the
  // kind has none.
  std::uint8_t Get_Kind_Action(int kind) const;
  std::uint8_t Get_Kind_Threshold(int kind) const;
  std::uint16_t Get_Kind_Order(int kind) const;
  void Rebuild_Kind_Index();
  // Sets the flag (indexed by vehicle type) of the vehicle type of every
  // entry of action 2.
  void Mark_Vehicle_Types(std::vector<bool>& flags) const;
  // One of the empire's default strategies, or used by one of its designs
  // or fleet groups (without the empire: by any of its designs).
  bool Is_In_Use(std::uint16_t empire) const;

  bool Save_To_Stream(TWriter& writer) const;
  bool Load_From_Stream(TReader& reader);

 private:
  // The entry number of a kind; 0 none.
  int m_Entry_Of_Kind(int kind) const;

  std::vector<std::uint16_t> Kind_Index;  // kind k at k - 1
};

class TEmpire_Stratagem_List {
 public:
  std::int32_t Id_Counter = 0;  // the last id given

  int Get_Count() const { return static_cast<int>(m_stratagems.size()); }
  // nullptr out of range.
  TStratagem* Get_Stratagem(int index) const;
  TStratagem* Get_Stratagem_By_Id(std::uint16_t id) const;
  // The id of the last stratagem of the name (letter case ignored); 0 none.
  std::uint16_t Find_Id_By_Name(const std::string& name) const;
  // A copy under the next free id: the counter rises, wraps to 1 after
  // 65,535 and skips ids in use. Answers the id, 0 (nothing added) when
  // every id is in use.
  std::uint16_t Add_Stratagem_Copy(const TStratagem& source);
  // A new stratagem with the defaults, under the name or, when it is empty,
  // the name of new stratagems; answers its id.
  std::uint16_t Add_New_Stratagem(const std::string& name);
  // Frees the last stratagem with the id.
  void Delete_Stratagem(std::uint16_t id);
  // Frees every stratagem; the counter stays.
  void Clear() { m_stratagems.clear(); }
  // Copies under this list's ids, then takes over the other's counter.
  void Assign(const TEmpire_Stratagem_List& other);
  bool Save_To_Stream(TWriter& writer) const;
  bool Load_From_Stream(TReader& reader);
  // Clears (the counter stays) and adds the stratagems of the strategies
  // file, or of the default one when the file does not exist; errors are
  // shown.
  bool Load_From_File(const std::string& file_name);

 private:
  std::vector<std::unique_ptr<TStratagem>> m_stratagems;  // stratagem n at n - 1
};

// Reads each record of a strategies file into a stratagem and appends a
// copy to the list.
class TStrategy_Data_File_Loader : public TData_File_Loader {
 public:
  TStrategy_Data_File_Loader(const std::string& file_name, TEmpire_Stratagem_List& list)
      : TData_File_Loader(file_name), m_list(list) {}

 protected:
  void Read_Record(int record_number) override;

 private:
  // The number matching the value in the names 1..count; 0 (with an error)
  // when none does, or when the key is missing.
  int m_Named_Value(const std::string& key, int count, const std::function<std::string(int)>& name);
  void m_Read_Entries(TStratagem& stratagem);

  TEmpire_Stratagem_List& m_list;
};

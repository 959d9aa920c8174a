#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Lists_LongIntList.h"
#include "core/Lists_SingleList.h"
#include "core/Value_Streams_Base.h"

// The one kind of cell every value of a compiled script lives in, and the
// slot table of a run. Only what loading and writing a compiled file needs is
// here; running scripts adds to it.

// Value types of a cell.
namespace Script_Type {
inline constexpr std::uint8_t Unset = 0;
inline constexpr std::uint8_t None = 1;
inline constexpr std::uint8_t Boolean = 2;
inline constexpr std::uint8_t String = 3;
inline constexpr std::uint8_t Long = 4;
inline constexpr std::uint8_t Real = 5;
inline constexpr std::uint8_t Long_List = 6;
inline constexpr std::uint8_t String_List = 7;
inline constexpr std::uint8_t Three_Reals = 8;
inline constexpr std::uint8_t Single_List = 9;
}  // namespace Script_Type

class TScript_Constant {
 public:
  std::int32_t Pool_Index = 0;

  std::uint8_t Get_Type() const { return m_type; }
  const std::string& Get_Caption() const { return m_caption; }
  bool Get_Boolean() const { return m_boolean; }
  double Get_Real() const { return m_real; }
  std::int32_t Get_Long() const { return m_long; }
  const std::string& Get_String() const { return m_string; }
  // The lists; nullptr unless the cell holds a list of that type.
  const std::vector<std::string>* Get_String_List() const { return m_string_list.get(); }
  const TLongintList* Get_Long_List() const { return m_long_list.get(); }
  const TSingleList* Get_Single_List() const { return m_single_list.get(); }
  // As stored, whatever the type.
  const std::array<double, 3>& Get_Three_Reals() const { return m_three_reals; }

  // Type None; every value field empty; the caption stays.
  void Clear();
  void Set_None() { Clear(); }
  void Set_Boolean(bool value);
  void Set_Long(std::int32_t value);
  void Set_Real(double value);
  void Set_String(const std::string& value);
  void Set_Long_List(const TLongintList* list, const std::string& caption);
  void Set_String_List(const std::vector<std::string>* list, const std::string& caption);
  void Set_Single_List(const TSingleList* list, const std::string& caption);
  void Set_Three_Reals(double first, double second, double third);
  // The default of types 1..9; any other type leaves the cell as it is.
  void Set_Default(std::uint8_t type);
  // The other's type and value; caption and pool index stay.
  void Assign(const TScript_Constant& other);

  // The value record: the type byte, then the value by type.
  bool Save_To_Stream(TWriter& writer) const;
  bool Load_From_Stream(TReader& reader);

 private:
  std::uint8_t m_type = Script_Type::Unset;
  std::string m_caption;
  bool m_boolean = false;
  double m_real = 0.0;
  std::int32_t m_long = 0;
  std::string m_string;
  std::unique_ptr<std::vector<std::string>> m_string_list;
  std::unique_ptr<TLongintList> m_long_list;
  std::array<double, 3> m_three_reals{};
  std::unique_ptr<TSingleList> m_single_list;
};

// The slots of one run, 1..Count(); a slot with scope tag 0 is free.
class TScript_Variable_Value_List {
 public:
  struct TSlot {
    std::string Name;
    std::uint8_t Scope_Tag = 0;
    std::unique_ptr<TScript_Constant> Cell;
  };

  int Count() const { return int(m_slots.size()); }
  // nullptr for 0 or beyond the count.
  const TSlot* Get_Slot(int slot) const;
  void Clear() { m_slots.clear(); }
  // The count as a word, then per slot its name, scope tag and value record.
  bool Save_To_Stream(TWriter& writer) const;
  bool Load_From_Stream(TReader& reader);
  // Used by the loader and by tools that build a file.
  void Add_Slot(const std::string& name, std::uint8_t scope_tag,
                std::unique_ptr<TScript_Constant> cell);

 private:
  std::vector<TSlot> m_slots;
};

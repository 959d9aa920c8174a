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
// slot table of a run in which every declared variable has its cell.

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

  TScript_Constant() = default;
  // A copy of the value with its caption; the copy is not pooled.
  TScript_Constant(const TScript_Constant& other) : m_caption(other.m_caption) { Assign(other); }
  TScript_Constant& operator=(const TScript_Constant&) = delete;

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
  // The lists to change in place; nullptr unless the cell holds one.
  std::vector<std::string>* Edit_String_List() { return m_string_list.get(); }
  TLongintList* Edit_Long_List() { return m_long_list.get(); }
  TSingleList* Edit_Single_List() { return m_single_list.get(); }
  // The value for debug lines: at level 2 alone, at any other level after
  // its type name in square brackets.
  std::string Get_Text(int debug_level) const;

  // Type None; every value field empty; the caption stays. Only the field
  // of the cell's type can hold anything, so a cell of a plain type needs
  // no more than its scalars reset.
  [[gnu::always_inline]] void Clear() {
    if (!m_Plain()) m_Clear_Held();
    m_type = Script_Type::None;
    m_boolean = false;
    m_real = 0.0;
    m_long = 0;
  }
  void Set_None() { Clear(); }
  // For a cell as Reset leaves it: the default of a plain type, whose
  // scalars are all 0 already.
  [[gnu::always_inline]] void Set_Fresh_Type(std::uint8_t type) { m_type = type; }
  // As a new cell: unset and without caption.
  void Reset() {
    Clear();
    m_type = Script_Type::Unset;
    m_caption.clear();
  }
  [[gnu::always_inline]] void Set_Boolean(bool value) {
    Clear();
    m_type = Script_Type::Boolean;
    m_boolean = value;
  }
  [[gnu::always_inline]] void Set_Long(std::int32_t value) {
    Clear();
    m_type = Script_Type::Long;
    m_long = value;
  }
  [[gnu::always_inline]] void Set_Real(double value) {
    Clear();
    m_type = Script_Type::Real;
    m_real = value;
  }
  // Set_Boolean and Set_Long for the plans' and operators' own results: a
  // cell of the type has every other field empty already, and takes only
  // the value.
  [[gnu::always_inline]] void Renew_Boolean(bool value) {
    if (m_type == Script_Type::Boolean)
      m_boolean = value;
    else
      Set_Boolean(value);
  }
  [[gnu::always_inline]] void Renew_Long(std::int32_t value) {
    if (m_type == Script_Type::Long)
      m_long = value;
    else
      Set_Long(value);
  }
  void Set_String(const std::string& value);
  void Set_Long_List(const TLongintList* list, const std::string& caption);
  void Set_String_List(const std::vector<std::string>* list, const std::string& caption);
  void Set_Single_List(const TSingleList* list, const std::string& caption);
  void Set_Three_Reals(double first, double second, double third);
  // The default of types 1..9; any other type leaves the cell as it is.
  void Set_Default(std::uint8_t type) {
    switch (type) {
      case Script_Type::None:
        Clear();
        break;
      case Script_Type::Boolean:
        Set_Boolean(false);
        break;
      case Script_Type::String:
        Set_String({});
        break;
      case Script_Type::Long:
        Set_Long(0);
        break;
      case Script_Type::Real:
        Set_Real(0.0);
        break;
      case Script_Type::Long_List:
        Set_Long_List(nullptr, {});
        break;
      case Script_Type::String_List:
        Set_String_List(nullptr, {});
        break;
      case Script_Type::Three_Reals:
        Set_Three_Reals(0.0, 0.0, 0.0);
        break;
      case Script_Type::Single_List:
        Set_Single_List(nullptr, {});
        break;
      default:
        break;
    }
  }
  // The other's type and value; caption and pool index stay.
  [[gnu::always_inline]] void Assign(const TScript_Constant& other) {
    if (&other == this) return;
    if (m_Plain() && other.m_Plain()) {
      m_type = other.m_type;
      m_boolean = other.m_boolean;
      m_real = other.m_real;
      m_long = other.m_long;
      return;
    }
    m_Assign_Held(other);
  }
  // The same, taking the other's text and lists instead of copying them; the
  // other is left cleared.
  void Take(TScript_Constant& other) {
    if (&other == this) return;
    if (!m_Plain() || !other.m_Plain()) {
      m_Take_Held(other);
      return;
    }
    Assign(other);
    other.Clear();
  }
  // Appends to the text of a string cell.
  void Append_String(const std::string& text) { m_string += text; }

  // The value record: the type byte, then the value by type.
  bool Save_To_Stream(TWriter& writer) const;
  bool Load_From_Stream(TReader& reader);

 private:
  bool m_Holds_List() const { return m_string_list || m_long_list || m_single_list; }
  // Unset, none, Boolean, long or real.
  [[gnu::always_inline]] bool m_Plain() const { return Plain_Types[m_type]; }
  // Per type byte: unset, none, Boolean, long and real.
  static constexpr std::array<bool, 256> Plain_Types = [] {
    std::array<bool, 256> plain{};
    for (const std::uint8_t type : {Script_Type::Unset, Script_Type::None, Script_Type::Boolean,
                                    Script_Type::Long, Script_Type::Real})
      plain[type] = true;
    return plain;
  }();
  // Empties the text, the lists and the three reals.
  void m_Clear_Held();
  // Assign for cells that hold more than scalars.
  void m_Assign_Held(const TScript_Constant& other);
  // Take for cells that hold more than scalars.
  void m_Take_Held(TScript_Constant& other);
  void m_Free_Lists();
  void m_Copy_Lists(const TScript_Constant& other);
  void m_Copy_Plain_Fields(const TScript_Constant& other) {
    m_type = other.m_type;
    m_boolean = other.m_boolean;
    // Called on a cleared cell, whose text is empty already.
    if (!other.m_string.empty()) m_string = other.m_string;
    m_long = other.m_long;
    m_real = other.m_real;
    m_three_reals = other.m_three_reals;
  }

  // The scalars side by side, so that clearing and copying a plain cell
  // are a few wide stores.
  std::uint8_t m_type = Script_Type::Unset;
  bool m_boolean = false;
  std::int32_t m_long = 0;
  double m_real = 0.0;
  std::string m_caption;
  std::string m_string;
  std::unique_ptr<std::vector<std::string>> m_string_list;
  std::unique_ptr<TLongintList> m_long_list;
  std::array<double, 3> m_three_reals{};
  std::unique_ptr<TSingleList> m_single_list;
};

// The temporary cell a code node keeps for itself. A node runs at most once
// at a time (a running function is not entered again), so its temporary is
// nearly always free; TScript_Temporary takes a pooled cell when it is not.
class TScript_Node_Cell {
 public:
  TScript_Node_Cell() = default;
  TScript_Node_Cell(const TScript_Node_Cell&) = delete;
  TScript_Node_Cell& operator=(const TScript_Node_Cell&) = delete;

 private:
  friend class TScript_Temporary;
  TScript_Constant m_cell;
  bool m_busy = false;
};

// The slots of one run, 1..Count(); a slot with scope tag 0 is free. A slot
// either owns its cell or borrows a caller's; a borrowed cell is never freed
// here. A free slot may be kept for the declaration that last held it: it
// reads as free, but only that declaration takes it again, so a function's
// variables find the same slots at every activation.
class TScript_Variable_Value_List {
 public:
  static constexpr int Slot_Limit = 65535;

  struct TSlot {
    std::string Name;
    std::uint8_t Scope_Tag = 0;
    std::unique_ptr<TScript_Constant> Cell;
    TScript_Constant* Borrowed = nullptr;
    // The cell of the slot's last declaration, kept empty for its next one.
    std::unique_ptr<TScript_Constant> Spare;
    // The declaration a free slot is kept for; nullptr when anyone may take it.
    const void* Kept_For = nullptr;

    TScript_Constant* Get() const { return Borrowed ? Borrowed : Cell.get(); }
    // Gives up the own cell, keeping it for the next declaration.
    void Drop_Cell() {
      if (!Cell) return;
      Cell->Reset();
      Spare = std::move(Cell);
    }
  };

  int Count() const { return m_count; }
  // nullptr for 0 or beyond the count.
  const TSlot* Get_Slot(int slot) const {
    if (slot < 1 || slot > Count()) return nullptr;
    return &m_slots[std::size_t(slot - 1)];
  }
  void Clear();
  // The count as a word, then per slot its name, scope tag and value record.
  bool Save_To_Stream(TWriter& writer) const;
  bool Load_From_Stream(TReader& reader);
  // Used by the loader and by tools that build a file.
  void Add_Slot(const std::string& name, std::uint8_t scope_tag,
                std::unique_ptr<TScript_Constant> cell);

  // Takes the highest free slot, else a new one at the end, and gives it the
  // name, the tag and a new cell holding the default of the type (a list
  // named after the variable; unset for a type outside 1..9). When every
  // slot is taken, the slots kept for declarations are handed back first.
  std::uint16_t Declare(const std::string& name, std::uint8_t type, std::uint8_t scope_tag);
  // The same with the slot kept for the owner, when that slot is kept for
  // it; 0 when it is not. The slot still has the owner's name and its
  // emptied cell.
  std::uint16_t Declare_Kept(int slot, const void* owner, std::uint8_t type,
                             std::uint8_t scope_tag) {
    TSlot* entry = m_Slot(slot);
    if (!entry || !owner || entry->Kept_For != owner) return 0;
    entry->Scope_Tag = scope_tag;
    entry->Kept_For = nullptr;
    entry->Cell.swap(entry->Spare);
    if (!entry->Cell) entry->Cell = std::make_unique<TScript_Constant>();
    m_Set_Default(*entry->Cell, type, entry->Name);
    if (scope_tag == 0) m_Mark_Free(slot);
    return std::uint16_t(slot);
  }
  // Whether the slot is kept for the owner, so that Declare_Kept takes it.
  bool Is_Kept_For(int slot, const void* owner) const {
    const TSlot* entry = Get_Slot(slot);
    return entry && owner && entry->Kept_For == owner;
  }
  // Declare_Kept for a slot that Is_Kept_For found kept, with a scope tag
  // other than 0; the slot's own cell.
  [[gnu::always_inline]] TScript_Constant& Take_Kept(int slot, std::uint8_t type,
                                                     std::uint8_t scope_tag) {
    return Take_Kept(m_slots[std::size_t(slot - 1)], type, scope_tag);
  }
  // The same for the slot itself, which the caller found while the table
  // kept its stamp.
  [[gnu::always_inline]] static TScript_Constant& Take_Kept(TSlot& entry, std::uint8_t type,
                                                            std::uint8_t scope_tag) {
    TScript_Constant& cell = Swap_In_Kept(entry, scope_tag);
    // A kept cell is as Reset left it, which is all the plain types need.
    if (Is_Fresh_Type(type))
      cell.Set_Fresh_Type(type);
    else
      m_Set_Default(cell, type, entry.Name);
    return cell;
  }
  // Take_Kept for a type Is_Fresh_Type finds.
  [[gnu::always_inline]] static TScript_Constant& Take_Kept_Fresh(TSlot& entry, std::uint8_t type,
                                                                  std::uint8_t scope_tag) {
    TScript_Constant& cell = Swap_In_Kept(entry, scope_tag);
    cell.Set_Fresh_Type(type);
    return cell;
  }
  // The slot's kept cell made its own, under the scope's tag.
  [[gnu::always_inline]] static TScript_Constant& Swap_In_Kept(TSlot& entry,
                                                               std::uint8_t scope_tag) {
    entry.Scope_Tag = scope_tag;
    entry.Kept_For = nullptr;
    entry.Cell.swap(entry.Spare);
    if (!entry.Cell) entry.Cell = std::make_unique<TScript_Constant>();
    return *entry.Cell;
  }
  // Boolean, long or real: a type whose default a reset cell holds already.
  static constexpr bool Is_Fresh_Type(std::uint8_t type) {
    return type == Script_Type::Boolean || type == Script_Type::Long || type == Script_Type::Real;
  }
  // Take_Kept and Bind_Cell in one: the slot uses the caller's cell.
  [[gnu::always_inline]] void Take_Kept_Bound(int slot, std::uint8_t scope_tag,
                                              TScript_Constant* cell) {
    Take_Kept_Bound(m_slots[std::size_t(slot - 1)], scope_tag, cell);
  }
  [[gnu::always_inline]] static void Take_Kept_Bound(TSlot& entry, std::uint8_t scope_tag,
                                                     TScript_Constant* cell) {
    entry.Scope_Tag = scope_tag;
    entry.Kept_For = nullptr;
    if (entry.Cell) {
      entry.Cell->Reset();
      entry.Spare = std::move(entry.Cell);
    } else if (!entry.Spare) {
      entry.Spare = std::make_unique<TScript_Constant>();
    }
    entry.Borrowed = cell;
  }
  // Empties the slot and frees its own cell. False for 0 or beyond the count.
  bool Free_Slot(int slot);
  // The same, keeping the slot for the owner when it was in use; the name
  // stays for the owner, but the slot shows none (Save_To_Stream).
  bool Keep_Slot(int slot, const void* owner) {
    TSlot* entry = m_Slot(slot);
    if (!entry || entry->Scope_Tag == 0 || !owner) return Free_Slot(slot);
    Keep_Used_Slot(*entry, owner);
    return true;
  }
  // Keep_Slot for a slot in use, which the caller found while the table
  // kept its stamp, and an owner.
  [[gnu::always_inline]] static void Keep_Used_Slot(TSlot& entry, const void* owner) {
    entry.Scope_Tag = 0;
    entry.Borrowed = nullptr;
    entry.Kept_For = owner;
    entry.Drop_Cell();
  }
  // The slot to change in place; nullptr for 0 or beyond the count.
  TSlot* Edit_Slot(int slot) { return m_Slot(slot); }
  // The slot's value into the cell, or the cell's value into the slot;
  // false for 0, beyond the count or a slot without cell.
  bool Get_Value(int slot, TScript_Constant& cell) const {
    const TScript_Constant* value = Get_Cell(slot);
    if (!value) return false;
    if (value != &cell) cell.Assign(*value);
    return true;
  }
  bool Set_Value(int slot, const TScript_Constant& cell) {
    TScript_Constant* value = Get_Cell(slot);
    if (!value) return false;
    if (value != &cell) value->Assign(cell);
    return true;
  }
  // The slot's cell itself; nullptr for 0, beyond the count or none.
  TScript_Constant* Get_Cell(int slot) const {
    const TSlot* entry = Get_Slot(slot);
    return entry ? entry->Get() : nullptr;
  }
  // Frees the slot's own cell and lets it use the caller's cell.
  bool Bind_Cell(int slot, TScript_Constant* cell);
  // Changes whenever a slot may move in memory or a declaration may come to
  // another slot (a declaration into a slot not kept for it, a new slot, a
  // cleared or loaded table), never to an earlier figure, and never to that
  // of another table: a slot found for a declaration stays its slot, at the
  // same place, while the stamp is the same. Keeping and binding change
  // what the slot holds, not the slot; freeing a kept slot changes the
  // stamp, so that a slot kept for a declaration stays kept for it while the
  // stamp is the same.
  std::uint64_t Stamp() const { return m_stamp; }

 private:
  TSlot* m_Slot(int slot) {
    if (slot < 1 || slot > Count()) return nullptr;
    return &m_slots[std::size_t(slot - 1)];
  }
  void m_Mark_Free(int slot);
  void m_Change();
  // The highest slot marked free that still is; 0 when none.
  int m_Highest_Free();
  // Hands every kept slot back to everyone.
  void m_Free_Kept();
  // Gives the slot its name, tag and a cell holding the type's default.
  void m_Fill(int slot, const std::string& name, std::uint8_t type, std::uint8_t scope_tag);
  // The type's default; a list is named after the variable.
  static void m_Set_Default(TScript_Constant& cell, std::uint8_t type, const std::string& name) {
    if (type == Script_Type::Long_List || type == Script_Type::String_List ||
        type == Script_Type::Single_List) {
      m_Set_Default_List(cell, type, name);
    } else {
      cell.Set_Default(type);
    }
  }
  static void m_Set_Default_List(TScript_Constant& cell, std::uint8_t type,
                                 const std::string& name);

  std::vector<TSlot> m_slots;
  // The size of m_slots, kept as a number: the slots are looked up far more
  // often than they are added, and their size takes a division.
  int m_count = 0;
  // The slots marked free, each once, in ascending order: the highest is
  // taken first.
  std::vector<std::uint16_t> m_free;
  std::uint64_t m_stamp = 0;
};

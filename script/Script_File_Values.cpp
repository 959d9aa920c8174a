/*
 * Stores, copies and streams script values, and hands out the numbered slots that hold them during
 * a run. A cell's setters first clear it and then fill the field its type names; loading a value
 * goes through these setters too. A slot that gives up its cell keeps it as a spare, so declaring
 * into it again needs no new one. Free slots wait in a sorted list, from which Declare takes the
 * highest. The stamp lets callers hold on to a slot they found, so a step that may move slots or
 * give them to another declaration must lead to m_Change.
 */
#include "script/Script_File_Values.h"

#include <utility>

#include "core/Value_Streams.h"
#include "script/Script_File_Expressions.h"

// TScript_Constant

void TScript_Constant::m_Clear_Held() {
  m_string.clear();
  if (m_Holds_List()) m_Free_Lists();
  m_three_reals = {};
}

void TScript_Constant::m_Free_Lists() {
  m_string_list.reset();
  m_long_list.reset();
  m_single_list.reset();
}

void TScript_Constant::Set_String(const std::string& value) {
  // Clear empties the cell's own text, so the value must not refer to that text. The list setters
  // below likewise must not be given the cell's own list.
  Clear();
  m_type = Script_Type::String;
  m_string = value;
}

void TScript_Constant::Set_Long_List(const TLongintList* list, const std::string& caption) {
  Clear();
  m_type = Script_Type::Long_List;
  m_caption = caption;
  m_long_list = std::make_unique<TLongintList>();
  // Without a source the cell still gets an empty list, not none; Load_From_Stream relies on this
  // when it adds items.
  if (list) m_long_list->Assign(*list);
}

void TScript_Constant::Set_String_List(const std::vector<std::string>* list,
                                       const std::string& caption) {
  Clear();
  m_type = Script_Type::String_List;
  m_caption = caption;
  m_string_list = std::make_unique<std::vector<std::string>>();
  if (list) *m_string_list = *list;
}

void TScript_Constant::Set_Single_List(const TSingleList* list, const std::string& caption) {
  Clear();
  m_type = Script_Type::Single_List;
  m_caption = caption;
  m_single_list = std::make_unique<TSingleList>();
  if (list) m_single_list->Assign(*list);
}

void TScript_Constant::Set_Three_Reals(double first, double second, double third) {
  Clear();
  m_type = Script_Type::Three_Reals;
  m_three_reals = {first, second, third};
}

// Copies the items into new lists, since each cell owns its lists alone.
void TScript_Constant::m_Copy_Lists(const TScript_Constant& other) {
  if (other.m_long_list) {
    m_long_list = std::make_unique<TLongintList>();
    m_long_list->Assign(*other.m_long_list);
  }
  if (other.m_string_list)
    m_string_list = std::make_unique<std::vector<std::string>>(*other.m_string_list);
  if (other.m_single_list) {
    m_single_list = std::make_unique<TSingleList>();
    m_single_list->Assign(*other.m_single_list);
  }
}

void TScript_Constant::m_Assign_Held(const TScript_Constant& other) {
  // Needed first: m_Copy_Plain_Fields skips an empty text, so an old text would otherwise stay.
  Clear();
  m_Copy_Plain_Fields(other);
  if (other.m_Holds_List()) m_Copy_Lists(other);
}

void TScript_Constant::m_Take_Held(TScript_Constant& other) {
  Clear();
  m_type = other.m_type;
  m_boolean = other.m_boolean;
  // The text here was just cleared, so the swap hands the other an empty one.
  m_string.swap(other.m_string);
  m_long = other.m_long;
  m_real = other.m_real;
  m_three_reals = other.m_three_reals;
  m_long_list = std::move(other.m_long_list);
  m_string_list = std::move(other.m_string_list);
  m_single_list = std::move(other.m_single_list);
  other.Clear();
}

// Writes neither the caption nor the pool index. A type without a value is its type byte alone.
bool TScript_Constant::Save_To_Stream(TWriter& writer) const {
  Stream_Write_Byte(writer, m_type);
  switch (m_type) {
    case Script_Type::Boolean:
      Stream_Write_Boolean(writer, m_boolean);
      break;
    case Script_Type::String:
      Stream_Write_Text(writer, m_string);
      break;
    case Script_Type::Long:
      Stream_Write_Longint(writer, m_long);
      break;
    case Script_Type::Real:
      Stream_Write_Double(writer, m_real);
      break;
    case Script_Type::Long_List: {
      const std::int32_t count = m_long_list ? m_long_list->Count() : 0;
      Write_Script_Count(writer, std::size_t(count));
      // The number lists count their items from 1, the vector of strings from 0.
      for (std::int32_t i = 1; i <= count; ++i)
        Stream_Write_Longint(writer, m_long_list->Get_Item(i));
      break;
    }
    case Script_Type::String_List: {
      const std::size_t count = m_string_list ? m_string_list->size() : 0;
      Write_Script_Count(writer, count);
      for (std::size_t i = 0; i < count; ++i) Stream_Write_Text(writer, (*m_string_list)[i]);
      break;
    }
    case Script_Type::Three_Reals:
      for (double value : m_three_reals) Stream_Write_Double(writer, value);
      break;
    case Script_Type::Single_List: {
      const std::int32_t count = m_single_list ? m_single_list->Count() : 0;
      Write_Script_Count(writer, std::size_t(count));
      for (std::int32_t i = 1; i <= count; ++i)
        Stream_Write_Double(writer, m_single_list->Get_Item(i));
      break;
    }
    default:
      break;
  }
  return true;
}

bool TScript_Constant::Load_From_Stream(TReader& reader) {
  Clear();
  const std::uint8_t type = Stream_Read_Byte(reader);
  switch (type) {
    case Script_Type::Boolean:
      Set_Boolean(Stream_Read_Boolean(reader));
      break;
    case Script_Type::String:
      Set_String(Stream_Read_Text(reader));
      break;
    case Script_Type::Long:
      Set_Long(Stream_Read_Longint(reader));
      break;
    case Script_Type::Real:
      Set_Real(Stream_Read_Double(reader));
      break;
    case Script_Type::Long_List: {
      // Makes the list to add to, and empties the caption, which the record does not hold.
      Set_Long_List(nullptr, {});
      const int count = Read_Script_Count(reader);
      for (int i = 0; i < count; ++i) m_long_list->Add(Stream_Read_Longint(reader));
      break;
    }
    case Script_Type::String_List: {
      Set_String_List(nullptr, {});
      const int count = Read_Script_Count(reader);
      m_string_list->reserve(std::size_t(count));
      for (int i = 0; i < count; ++i) m_string_list->push_back(Stream_Read_Text(reader));
      break;
    }
    case Script_Type::Three_Reals: {
      // Read into locals because C++ leaves the order in which arguments are evaluated open; with
      // one read left in the call, the three keep their stream order.
      const double first = Stream_Read_Double(reader);
      const double second = Stream_Read_Double(reader);
      Set_Three_Reals(first, second, Stream_Read_Double(reader));
      break;
    }
    case Script_Type::Single_List: {
      Set_Single_List(nullptr, {});
      const int count = Read_Script_Count(reader);
      // Saving widened the item to a double, so narrowing it gives the same single back.
      for (int i = 0; i < count; ++i) m_single_list->Add(float(Stream_Read_Double(reader)));
      break;
    }
    default:
      // Unset, none and types the engine does not know carry no value.
      m_type = type;
      break;
  }
  return true;
}

// TScript_Variable_Value_List

void TScript_Variable_Value_List::m_Change() {
  // One count for all tables, so that no two tables ever share a stamp.
  static std::uint64_t changes = 0;
  m_stamp = ++changes;
}

void TScript_Variable_Value_List::Clear() {
  m_Change();
  m_slots.clear();
  m_count = 0;
  m_free.clear();
}

// Keeps m_free ascending. With 2, 5, 9 marked, slot 7 passes the 9, stops after the 5 and is
// inserted between them.
void TScript_Variable_Value_List::m_Mark_Free(int slot) {
  const auto number = std::uint16_t(slot);
  // Slots are mostly freed in ascending order, so the place is sought from
  // the end.
  std::size_t place = m_free.size();
  while (place > 0 && m_free[place - 1] > number) --place;
  // Already marked: a second entry would let the slot be handed out twice.
  if (place > 0 && m_free[place - 1] == number) return;
  m_free.insert(m_free.begin() + std::ptrdiff_t(place), number);
}

void TScript_Variable_Value_List::Add_Slot(const std::string& name, std::uint8_t scope_tag,
                                           std::unique_ptr<TScript_Constant> cell) {
  // Checked before anything changes, so a full table stays as it was when this throws.
  if (m_slots.size() >= Slot_Limit) throw EScript_File_Error("Too many script slots");
  // Adding to the vector may move the slots in memory, so places found earlier no longer hold.
  m_Change();
  TSlot& entry = m_slots.emplace_back();
  m_count = int(m_slots.size());
  entry.Name = name;
  entry.Scope_Tag = scope_tag;
  entry.Cell = std::move(cell);
  if (scope_tag == 0) m_Mark_Free(Count());
}

std::uint16_t TScript_Variable_Value_List::Declare(const std::string& name, std::uint8_t type,
                                                   std::uint8_t scope_tag) {
  // Kept slots are not in m_free, so they are given up only when the table is full and nothing
  // else is free. If none was kept either, Add_Slot throws.
  if (m_Highest_Free() == 0 && Count() >= Slot_Limit) m_Free_Kept();
  int slot = m_Highest_Free();
  if (slot == 0) {
    // Tag 1 stands in until m_Fill sets the real one; with 0 the new slot would be marked free at
    // once.
    Add_Slot({}, 1, nullptr);
    slot = Count();
  } else {
    // m_Highest_Free has dropped stale entries from the end, so the last entry is the slot being
    // taken.
    m_free.pop_back();
  }
  m_Change();
  m_Fill(slot, name, type, scope_tag);
  return std::uint16_t(slot);
}

void TScript_Variable_Value_List::m_Fill(int slot, const std::string& name, std::uint8_t type,
                                         std::uint8_t scope_tag) {
  TSlot& entry = m_slots[std::size_t(slot - 1)];
  entry.Name = name;
  entry.Scope_Tag = scope_tag;
  entry.Borrowed = nullptr;
  entry.Kept_For = nullptr;
  // The spare was reset when it was dropped, so it serves as a new cell, unset if the type has no
  // default.
  entry.Cell = entry.Spare ? std::move(entry.Spare) : std::make_unique<TScript_Constant>();
  m_Set_Default(*entry.Cell, type, name);
  if (scope_tag == 0) m_Mark_Free(slot);
}

void TScript_Variable_Value_List::m_Set_Default_List(TScript_Constant& cell, std::uint8_t type,
                                                     const std::string& name) {
  if (type == Script_Type::Long_List) {
    cell.Set_Long_List(nullptr, name);
  } else if (type == Script_Type::String_List) {
    cell.Set_String_List(nullptr, name);
  } else {
    cell.Set_Single_List(nullptr, name);
  }
}

bool TScript_Variable_Value_List::Free_Slot(int slot) {
  TSlot* entry = m_Slot(slot);
  if (!entry) return false;
  // A slot kept for a declaration may now go to another one.
  if (entry->Kept_For) m_Change();
  // Worked out before the fields are emptied. A kept slot has tag 0 but is not in m_free, so it
  // counts as used and gets marked; a slot that was already free does not.
  const bool was_used = entry->Scope_Tag != 0 || entry->Kept_For;
  entry->Name.clear();
  entry->Scope_Tag = 0;
  entry->Drop_Cell();
  entry->Borrowed = nullptr;
  entry->Kept_For = nullptr;
  if (was_used) m_Mark_Free(slot);
  return true;
}

// Drops stale entries only from the end; lower ones stay until they come last.
int TScript_Variable_Value_List::m_Highest_Free() {
  // A slot may be marked free more than once; only a slot still free counts.
  while (!m_free.empty() && m_slots[m_free.back() - 1u].Scope_Tag != 0) m_free.pop_back();
  return m_free.empty() ? 0 : m_free.back();
}

// Leaves the stamp alone; Declare, which calls this, changes it once it has a slot.
void TScript_Variable_Value_List::m_Free_Kept() {
  for (int slot = 1; slot <= Count(); ++slot) {
    TSlot& entry = m_slots[std::size_t(slot - 1)];
    if (!entry.Kept_For) continue;
    entry.Kept_For = nullptr;
    m_Mark_Free(slot);
  }
}

bool TScript_Variable_Value_List::Bind_Cell(int slot, TScript_Constant* cell) {
  TSlot* entry = m_Slot(slot);
  if (!entry) return false;
  // The own cell becomes the spare. The borrowed one is held by address only, so it must live as
  // long as the slot uses it.
  entry->Drop_Cell();
  entry->Borrowed = cell;
  return true;
}

bool TScript_Variable_Value_List::Save_To_Stream(TWriter& writer) const {
  Write_Script_Count(writer, m_slots.size());
  for (const TSlot& slot : m_slots) {
    Stream_Write_Text(writer, slot.Kept_For ? std::string() : slot.Name);
    Stream_Write_Byte(writer, slot.Scope_Tag);
    if (const TScript_Constant* cell = slot.Get()) {
      cell->Save_To_Stream(writer);
    } else {
      // A slot without a cell writes an unset value, so that the loader finds a value record for
      // every slot.
      TScript_Constant().Save_To_Stream(writer);
    }
  }
  return true;
}

bool TScript_Variable_Value_List::Load_From_Stream(TReader& reader) {
  Clear();
  const int count = Read_Script_Count(reader);
  m_slots.reserve(std::size_t(count));
  for (int i = 0; i < count; ++i) {
    std::string name = Stream_Read_Text(reader);
    const std::uint8_t tag = Stream_Read_Byte(reader);
    auto cell = std::make_unique<TScript_Constant>();
    cell->Load_From_Stream(reader);
    // Add_Slot also marks slots with tag 0 as free. A slot that was kept when saved therefore
    // comes back open to any declaration.
    Add_Slot(name, tag, std::move(cell));
  }
  return true;
}

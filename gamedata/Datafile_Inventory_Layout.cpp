/*
 * Loads named lists of picture slots from a data file into a global table and answers lookups by
 * layout number. Load_Inventory_Layouts empties the table and runs the loader, whose Read_Record
 * creates one layout and passes each slot number to m_Read_Slot, which stores complete slots
 * through Set_Slot. The table, its count and the file name are shared globals that are reset
 * together, so a pointer from Get_Inventory_Layout is valid only until the next load or free.
 */
#include "gamedata/Datafile_Inventory_Layout.h"

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Path_Settings.h"
#include "gamedata/Datafile_Record_Table.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/GeneralReports.h"

std::vector<std::unique_ptr<TInventory_Layout>> Inventory_Layouts(1);
std::int32_t Inventory_Layout_Count = 0;
std::string Inventory_Layout_File;

namespace {

std::string Layout_Text(int entry) {
  return Main_Strings ? Main_Strings->Get_Text(Sec::Datafile_Inventory_Layout, entry)
                      : std::string();
}

// Text 4 is the placeholder that the template text holds, and the slot number takes its place. If
// the placeholder were "#" and the template "Slot # Name", slot 3 would be looked up as "Slot 3
// Name".
std::string Slot_Key(int template_entry, int n) {
  return Replace_Placeholder(Layout_Text(template_entry), Layout_Text(4), Int_To_Text(n));
}

}  // namespace

void TInventory_Layout::Assign(const TInventory_Layout& other) {
  Name = other.Name;
  Slot_Count = other.Slot_Count;
  m_slots = other.m_slots;
}

void TInventory_Layout::Get_Slot(int n, TInventory_Slot& slot) const {
  slot = Get_Slot(n);
}

// Indexing by n itself relies on m_slots having Slot_Count + 1 elements, so the two must change
// together.
TInventory_Slot TInventory_Layout::Get_Slot(int n) const {
  return n >= 1 && n <= Slot_Count ? m_slots[n] : TInventory_Slot{};
}

void TInventory_Layout::Set_Slot(int n, std::int16_t x, std::int16_t y, std::uint8_t slot_type,
                                 const std::string& name) {
  if (n < 1) return;
  // With two slots stored, setting slot 5 makes the count 5 and the vector six elements long;
  // slots 3 and 4 keep type 0. A number within the count overwrites its slot.
  if (n > Slot_Count) {
    Slot_Count = static_cast<std::uint16_t>(n);
    m_slots.resize(static_cast<std::size_t>(n) + 1);
  }
  m_slots[n] = TInventory_Slot{x, y, name, slot_type};
}

void TInventory_Layouts_File_Loader::Read_Record(int n) {
  // The count rises before the fields are read, so a record with bad values still keeps its
  // number.
  Inventory_Layout_Count = n;
  if (static_cast<int>(Inventory_Layouts.size()) <= n)
    Inventory_Layouts.resize(static_cast<std::size_t>(n) + 1);
  Inventory_Layouts[n] = std::make_unique<TInventory_Layout>();
  TInventory_Layout& layout = *Inventory_Layouts[n];
  std::string value;
  if (Get_Field(Sec::Datafile_Inventory_Layout, 2, value)) layout.Name = value;
  Set_Record_Name(layout.Name);
  int count = 0;
  if (Get_Field(Sec::Datafile_Inventory_Layout, 3, value))
    count = Value_To_Count(*this, value, Section_Text(Sec::Datafile_Inventory_Layout, 3));
  // Without a count field the loop does not run and the layout keeps no slots, whatever slot
  // fields the record has.
  for (int i = 1; i <= count; ++i) m_Read_Slot(layout, i);
}

void TInventory_Layouts_File_Loader::m_Read_Slot(TInventory_Layout& layout, int n) {
  std::string value;
  bool has_position = false;
  std::uint16_t x = 0;
  std::uint16_t y = 0;
  const std::string position_key = Slot_Key(5, n);
  if (Get_Field(position_key, value, true)) {
    // Positions count from 1: in "12, 34" the comma is at 3, so the two characters before it give
    // 12 and the trimmed rest gives 34.
    const int comma = Find_Text_Position(",", value);
    if (comma > 0) {
      x = Value_To_Word(Trim_Text(Copy_Text(value, 1, comma - 1)));
      y = Value_To_Word(Trim_Text(Copy_Text(value, comma + 1, Text_Length(value))));
      has_position = true;
    } else {
      Add_Invalid_Value_Error(value, position_key);
    }
  }
  std::string name;
  if (Get_Field(Slot_Key(6, n), value, true)) name = value;
  int slot_type = 0;
  const std::string type_key = Slot_Key(7, n);
  if (Get_Field(type_key, value, true)) {
    slot_type = Enumeration_Value_Of(value, 1, 3, [](int32_t s) { return Slot_Type_Long_Name(s); });
    // Type 0 stands for both a missing and an unknown type, but only text that matches none of the
    // three names is reported here.
    if (slot_type == 0) Add_Invalid_Value_Error(value, type_key);
  }
  // The name is optional, position and type are not. If slot 2 of 3 lacks its type, it stays empty
  // between its neighbours; if slot 3 lacks it, Slot_Count ends at 2.
  if (has_position && slot_type != 0)
    layout.Set_Slot(n, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                    static_cast<std::uint8_t>(slot_type), name);
}

bool Load_Inventory_Layouts(const std::string& path, std::vector<std::string>* errors) {
  Free_Inventory_Layouts();
  std::string file = path;
  if (Path_Settings && Path_Settings->Get_Own_Inventory_Layouts())
    file = Path_Settings->Get_Override_Inventory_Layout_File();
  Inventory_Layout_File = file;
  TInventory_Layouts_File_Loader loader(file);
  loader.Load();
  if (errors) *errors = loader.Get_Error_List();
  if (loader.Get_Error_List().empty()) return true;
  Show_Data_File_Errors(loader.Get_Error_List(), Layout_Text(1), file);
  // Layouts read before the error stay in the table; the empty file name is what marks the load as
  // failed.
  Inventory_Layout_File.clear();
  return false;
}

void Free_Inventory_Layouts() {
  Inventory_Layouts.clear();
  // Puts back the null element 0, so that record n is again found at index n.
  Inventory_Layouts.resize(1);
  Inventory_Layout_Count = 0;
  Inventory_Layout_File.clear();
}

TInventory_Layout* Get_Inventory_Layout(int n) {
  return n >= 1 && n <= Inventory_Layout_Count ? Inventory_Layouts[n].get() : nullptr;
}

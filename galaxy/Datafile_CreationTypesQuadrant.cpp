// Reading the quadrant types and the weighted draw of a system type.
#include "galaxy/Datafile_CreationTypesQuadrant.h"

#include "core/Global_Formats.h"
#include "core/Global_Random.h"
#include "core/Path_Settings.h"
#include "galaxy/Datafile_CreationTypesSystem.h"
#include "gamedata/Datafile_Record_Table.h"
#include "rules/Main_Strings_Sections.h"

namespace {

// The table and its count belong together: Read_Record fills them, Free_Quadrant_Types empties
// them, and the accessors read them. Slot 0 is a placeholder, so that type n stands at index n and
// 0 can mean no type.
std::vector<std::unique_ptr<TQuadrant_Type>> Quadrant_Types(1);
int Quadrant_Type_Count = 0;

const std::string& Text(int entry) {
  return Main_Strings_Text(Sec::Datafile_CreationTypesQuadrant, entry);
}

std::string Key(int entry, int p, int i) {
  return Replace_Placeholder(Text(entry), Text(p), Int_To_Text(i));
}

}  // namespace

std::string TQuadrant_Type::Get_Fixed_System_Type_Name(std::int32_t i) const {
  return i >= 1 && i <= Get_Fixed_System_Count() ? Fixed_Systems[i].System_Type_Name
                                                 : std::string();
}

std::int32_t TQuadrant_Type::Get_Fixed_X(std::int32_t i) const {
  return i >= 1 && i <= Get_Fixed_System_Count() ? Fixed_Systems[i].X : 0;
}

std::int32_t TQuadrant_Type::Get_Fixed_Y(std::int32_t i) const {
  return i >= 1 && i <= Get_Fixed_System_Count() ? Fixed_Systems[i].Y : 0;
}

// Walks the entries while adding up their chances and takes the one whose span holds the draw.
// Chances that add up to less than 100 still work, since the walk starts over: with 20 and 30 the
// spans are 0-20, 20-50, 50-70, 70-100. With no entries, or with chances that are all 0, the
// result is type 1.
std::int32_t TQuadrant_Type::Choose_Weighted_System_Type() const {
  // The draw runs from 0.1 to 100 in tenths, and the small addition moves it off the borders. With
  // two entries of 50, draws 1 to 499 take the first and 500 to 999 the second; 1000 becomes
  // 100.0001, wraps round and takes the first, so both get 500.
  const float t = static_cast<float>(Random_Integer(1, 1000)) / 10.0f + 0.0001f;
  const std::size_t count = Weighted_System_Types.size() - 1;
  if (count == 0) return 1;
  float sum = 0;
  std::size_t entry = 1;
  for (int visit = 1; visit <= 1001; ++visit) {
    const float chance = Weighted_System_Types[entry].Chance;
    if (t > sum && t <= sum + chance)
      return Find_System_Type(Weighted_System_Types[entry].System_Type_Name);
    sum += chance;
    entry = entry == count ? 1 : entry + 1;
  }
  return 1;
}

std::int32_t Parse_Placement_Pattern(const std::string& value) {
  // The names of patterns 1 to 5 are the texts 11 to 15, so the constants and these entries must
  // keep the same order.
  for (std::int32_t pattern = Placement_Pattern::Random; pattern <= Placement_Pattern::Grid;
       ++pattern)
    if (Compare_Text_No_Case(value, Text(10 + pattern)) == 0) return pattern;
  return Placement_Pattern::Random;
}

int Get_Quadrant_Type_Count() {
  return Quadrant_Type_Count;
}

TQuadrant_Type* Get_Quadrant_Type(int index) {
  return Get_Table_Record(Quadrant_Types, Quadrant_Type_Count, index);
}

void Free_Quadrant_Types() {
  Clear_Table(Quadrant_Types, Quadrant_Type_Count);
}

// The old types are freed before reading, so a failed load does not bring them back, and pointers
// from Get_Quadrant_Type must not be kept across a load.
bool Load_Quadrant_Types_File(const std::string& path) {
  Free_Quadrant_Types();
  TQuadrant_Type_Data_File_Loader loader(path);
  loader.Load();
  if (loader.Get_Error_List().empty()) return true;
  Show_Data_File_Errors(loader.Get_Error_List(), Text(1), path);
  return false;
}

bool Load_Quadrant_Types() {
  return Load_Quadrant_Types_File(Path_Settings ? Path_Settings->Get_Quadrant_Types_File()
                                                : std::string());
}

std::int32_t TQuadrant_Type_Data_File_Loader::m_Read_Word(int entry, std::int32_t default_value) {
  std::string value;
  return Get_Field(Text(entry), value, true) ? Value_To_Word(value) : default_value;
}

void TQuadrant_Type_Data_File_Loader::Read_Record(int record_number) {
  TQuadrant_Type& type = Create_Table_Record(Quadrant_Types, Quadrant_Type_Count, record_number);
  type.Index = record_number;
  std::string value;
  Get_Field(Text(21), value, true);
  type.Name = value;
  Set_Record_Name(value);
  // The text is shared by the fields, so it is stored only when the key was found; otherwise the
  // value of an earlier field could end up here.
  if (Get_Field(Text(3), value, true)) type.Description = value;
  type.Minimum_Spacing = m_Read_Word(4, 0);
  if (Get_Field(Text(5), value, true)) type.Pattern = Parse_Placement_Pattern(value);
  // The defaults 5 and 45 repeat the initial values in the class; change both together.
  type.Warp_Points_Per_System = m_Read_Word(6, 5);
  type.Minimum_Warp_Angle = m_Read_Word(7, 45);
  m_Read_Fixed_Systems(type);
  m_Read_Weighted_System_Types(type);
}

void TQuadrant_Type_Data_File_Loader::m_Read_Fixed_Systems(TQuadrant_Type& type) {
  std::string value;
  // Without the key, or with a count out of range, the list keeps just its placeholder and the
  // type has no fixed systems.
  if (!Get_Field(Text(16), value, true)) return;
  const std::int32_t count = Value_To_Word(value);
  if (!Count_In_Range(*this, count, value, Text(16), Fixed_System_Maximum)) return;
  type.Fixed_Systems.resize(static_cast<std::size_t>(count) + 1);
  for (int i = 1; i <= count; ++i) {
    TFixed_System& entry = type.Fixed_Systems[i];
    if (Get_Field(Key(18, 17, i), value, true)) entry.System_Type_Name = value;
    if (Get_Field(Key(19, 17, i), value, true)) entry.X = Value_To_Word(value);
    if (Get_Field(Key(20, 17, i), value, true)) entry.Y = Value_To_Word(value);
  }
}

void TQuadrant_Type_Data_File_Loader::m_Read_Weighted_System_Types(TQuadrant_Type& type) {
  std::string value;
  if (!Get_Field(Text(8), value, true)) return;
  const std::int32_t count = Text_To_Int_Default(Trim_Text(value), 0);
  if (!Count_In_Range(*this, count, value, Text(8), Weighted_System_Type_Maximum)) return;
  type.Weighted_System_Types.resize(static_cast<std::size_t>(count) + 1);
  for (int i = 1; i <= count; ++i) {
    TWeighted_System_Type& entry = type.Weighted_System_Types[i];
    if (Get_Field(Key(2, 9, i), value, true)) entry.System_Type_Name = value;
    // The file gives tenths of a percent: 125 becomes 12.5, the same step as the draw in
    // Choose_Weighted_System_Type.
    if (Get_Field(Key(10, 9, i), value, true))
      entry.Chance = static_cast<float>(Value_To_Integer(value)) / 10.0f;
  }
}

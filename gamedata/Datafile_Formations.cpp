/*
 * Reads fleet and task-force formations into two separate tables and works out which grid cell a
 * member of a formation stands on. Both kinds of file share one loader class; Load_List raises a
 * load flag around the read, and Read_Record looks at the flags to pick the table it fills. The
 * public functions come in pairs that pass their own table, count and flag to the shared helpers.
 * Main_Strings has to be loaded first, since it supplies the field keys, the kind word and the
 * titles of error reports.
 */
#include "gamedata/Datafile_Formations.h"

#include <algorithm>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Path_Settings.h"
#include "gamedata/Datafile_Record_Table.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Datafile_Record_Fields.h"
#include "rules/GeneralReports.h"

std::vector<std::unique_ptr<TFormation>> Fleet_Formations;
std::vector<std::unique_ptr<TFormation>> Task_Force_Formations;
std::int32_t Fleet_Formation_Count = 0;
std::int32_t Task_Force_Formation_Count = 0;

namespace {

bool Loading_Fleet_Formations = false;
bool Loading_Task_Force_Formations = false;

const std::string& Text(int entry) {
  return Main_Strings->Get_Text(Sec::Datafile_Formations, entry);
}

thread_local TTable_Keys Formation_Keys = TTable_Keys::Of_Section(Sec::Datafile_Formations);
thread_local TNumbered_Keys Position_Keys(Sec::Datafile_Formations);

// The key of entry's text for position i.
const TData_File_Key& Position_Key(int entry, int32_t i) {
  return Position_Keys.Get(entry, 12, i);
}

void Free_List(std::vector<std::unique_ptr<TFormation>>& list, std::int32_t& count) {
  list.clear();
  count = 0;
}

bool Load_List(const std::string& path, bool& flag, int title_entry) {
  // The flag must be up for the whole of Load, because Read_Record ignores records while neither
  // flag is set. It is lowered again before errors are shown, so the next load of the other table
  // is not sent here.
  flag = true;
  TFormation_Data_File_Loader loader(path);
  loader.Load();
  flag = false;
  if (loader.Get_Error_List().empty()) return true;
  Show_Data_File_Errors(loader.Get_Error_List(), Text(title_entry), path);
  return false;
}

TFormation* Get_From(const std::vector<std::unique_ptr<TFormation>>& list, std::int32_t count,
                     int32_t n) {
  return n >= 1 && n <= count ? list[static_cast<std::size_t>(n)].get() : nullptr;
}

int32_t Find_In(const std::vector<std::unique_ptr<TFormation>>& list, std::int32_t count,
                const std::string& name) {
  int32_t found = 0;
  // The search runs to the end instead of stopping at a match: with the same name at 2 and 5 the
  // result is 5.
  for (int32_t n = 1; n <= count; ++n)
    if (Compare_Text_No_Case(list[static_cast<std::size_t>(n)]->Name, name) == 0) found = n;
  return found;
}

}  // namespace

bool TFormation::Get_Position(int32_t i, TFormation_Position& entry) const {
  entry = {};
  // The entry was reset above, so a refused number leaves zeros in it and not the caller's old
  // values. The size test also covers a Position_Count set without filling Positions.
  if (i < 1 || i > Position_Count || static_cast<std::size_t>(i) >= Positions.size()) return false;
  entry = Positions[static_cast<std::size_t>(i)];
  return true;
}

void TFormation::Find_Position_By_Number(int32_t m, int32_t& x, int32_t& y) const {
  for (std::size_t i = 1; i < Positions.size(); ++i) {
    if (Positions[i].Number != m) continue;
    x = Positions[i].X;
    y = Positions[i].Y;
  }
}

void TFormation::Get_Member_Position(int32_t m, int32_t k, int32_t& x, int32_t& y) const {
  x = 0;
  y = 0;
  int32_t largest_column = 0;
  // Lies above any column a uint8_t can hold, so the first position replaces it.
  int32_t smallest_column = 9999;
  int32_t largest_row = 0;
  int32_t largest_number[4] = {0, 0, 0, 0};
  for (std::size_t i = 1; i < Positions.size(); ++i) {
    const TFormation_Position& p = Positions[i];
    if (p.Number == m && p.Kind == k) {
      x = p.X;
      y = p.Y;
    }
    largest_column = std::max<int32_t>(largest_column, p.X);
    smallest_column = std::min<int32_t>(smallest_column, p.X);
    largest_row = std::max<int32_t>(largest_row, p.Y);
    if (p.Kind >= 1 && p.Kind <= 3)
      largest_number[p.Kind] = std::max<int32_t>(largest_number[p.Kind], p.Number);
  }
  if (x != 0 || y != 0) return;
  // Keeps k within largest_number before it is used as an index below; for other kinds x and y
  // stay 0.
  if (k < 1 || k > 3) return;
  const int32_t c = smallest_column + (largest_column - smallest_column) / 2;
  // The member's place among those beyond the largest listed number of its kind: with 6 listed and
  // m = 9, h is 3. A number inside the listed range that has no cell counts as 1.
  const int32_t h = std::max(m - largest_number[k], 1);
  if (k == 1) {
    // Kind 1 fills three columns around the centre. With columns 2 to 6, largest row 5 and h = 3,
    // c is 4, so x is 4 + 0 - 1 = 3 and y is 5 + 1 = 6.
    x = c + h % 3 - 1;
    y = largest_row + h / 3;
    return;
  }
  const int32_t r = h % 4;
  const int32_t near_offset = k == 2 ? -3 : -5;
  const int32_t far_offset = k == 2 ? 0 : 2;
  // Leaves the middle to kind 1: the remainders 0 to 3 put kind 2 at c-3, c-2, c+2 and c+3, and
  // kind 3 further out at c-5, c-4, c+4 and c+5. The kinds therefore never share a column here.
  x = c + r + (r <= 1 ? near_offset : far_offset);
  y = largest_row + h / 4;
}

std::uint8_t TFormation_Data_File_Loader::m_Read_Kind(const TData_File_Key& key) {
  std::string value;
  if (!Get_Field(key, value, true)) return 0;
  const std::string lower = Lower_Case_Text(value);
  // An empty value or the word of entry 8 is a valid way to say kind 0. Other text that matches no
  // kind name also gives 0, but is recorded as an error.
  if (lower.empty() || Compare_Text_No_Case(lower, Text(8)) == 0) return 0;
  std::uint8_t kind = 0;
  for (int32_t k = 1; k <= 3; ++k)
    if (Compare_Text_No_Case(lower, Formation_Kind_Name(k)) == 0) kind = static_cast<uint8_t>(k);
  if (kind == 0) Add_Invalid_Value_Error(value, key.Text());
  return kind;
}

void TFormation_Data_File_Loader::Read_Record(int record_number) {
  std::vector<std::unique_ptr<TFormation>>* list = nullptr;
  std::int32_t* count = nullptr;
  if (Loading_Fleet_Formations) {
    list = &Fleet_Formations;
    count = &Fleet_Formation_Count;
  } else if (Loading_Task_Force_Formations) {
    list = &Task_Force_Formations;
    count = &Task_Force_Formation_Count;
  } else {
    return;
  }
  const auto n = static_cast<std::size_t>(record_number);
  if (list->size() < n + 1) list->resize(n + 1);
  (*list)[n] = std::make_unique<TFormation>();
  TFormation& f = *(*list)[n];
  f.Index = record_number;
  *count = record_number;

  std::string value;
  const auto field = [&](int entry) { return Get_Field(Formation_Keys.Get(entry), value, true); };
  if (field(3)) {
    f.Name = value;
    Set_Record_Name(value);
  }
  if (field(4)) f.Description = value;
  if (field(5)) f.Origin_X = Value_To_Byte(value);
  if (field(6)) f.Origin_Y = Value_To_Byte(value);
  f.Kind = m_Read_Kind(Formation_Keys.Get(7));
  if (field(9)) f.Spacing_X = Value_To_Single(value);
  if (field(10)) f.Spacing_Y = Value_To_Single(value);
  if (field(11))
    f.Position_Count =
        static_cast<std::uint16_t>(Value_To_Count(*this, value, Formation_Keys.Get(11).Text()));
  if (f.Position_Count == 0) return;
  // One slot more than the count, so that position i sits at index i and index 0 stays unused.
  // Fields missing from the file keep the zeros set here.
  f.Positions.assign(f.Position_Count + 1u, TFormation_Position{});
  for (int32_t i = 1; i <= f.Position_Count; ++i) {
    TFormation_Position& p = f.Positions[static_cast<std::size_t>(i)];
    if (Get_Field(Position_Key(13, i), value, true)) p.X = Value_To_Byte(value);
    if (Get_Field(Position_Key(14, i), value, true)) p.Y = Value_To_Byte(value);
    p.Kind = m_Read_Kind(Position_Key(15, i));
    if (Get_Field(Position_Key(16, i), value, true)) p.Number = Value_To_Word(value);
  }
}

bool Load_Fleet_Formations_File(const std::string& path) {
  Free_List(Fleet_Formations, Fleet_Formation_Count);
  return Load_List(path, Loading_Fleet_Formations, 1);
}

bool Load_Task_Force_Formations_File(const std::string& path) {
  Free_List(Task_Force_Formations, Task_Force_Formation_Count);
  return Load_List(path, Loading_Task_Force_Formations, 2);
}

bool Load_Fleet_Formations() {
  return Load_Fleet_Formations_File(Path_Settings->Get_Formations_Fleet_File());
}

bool Load_Task_Force_Formations() {
  return Load_Task_Force_Formations_File(Path_Settings->Get_Formations_Task_Forces_File());
}

bool Load_Formations() {
  // When the fleet file fails, the task-force load is not started, so that table is not emptied
  // and keeps what it held before.
  return Load_Fleet_Formations() && Load_Task_Force_Formations();
}

void Free_Formations() {
  Free_List(Fleet_Formations, Fleet_Formation_Count);
  Free_List(Task_Force_Formations, Task_Force_Formation_Count);
}

TFormation* Get_Fleet_Formation(int32_t n) {
  return Get_From(Fleet_Formations, Fleet_Formation_Count, n);
}

TFormation* Get_Task_Force_Formation(int32_t n) {
  return Get_From(Task_Force_Formations, Task_Force_Formation_Count, n);
}

int32_t Find_Fleet_Formation(const std::string& name) {
  return Find_In(Fleet_Formations, Fleet_Formation_Count, name);
}

int32_t Find_Task_Force_Formation(const std::string& name) {
  return Find_In(Task_Force_Formations, Task_Force_Formation_Count, name);
}

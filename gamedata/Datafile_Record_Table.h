#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/GameStringUtilities.h"
#include "rules/Datafile_Base_Loader.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/GeneralReports.h"

// Shared pieces of the rules files that are read into a 1-based table of
// owned records (index 0 stays empty) with a count.

// Text of a string-table entry; empty before the table is loaded.
inline std::string Section_Text(int section, int entry) {
  return Main_Strings ? Main_Strings->Get_Text(section, entry) : std::string();
}

// Counts and sizes read from data files stay at or below this unless their
// own limit is smaller: far above any real file, and low enough that a
// mistyped number costs neither memory nor time.
inline constexpr std::int32_t Largest_Data_File_Count = 1000;

// Whether a count or size, already converted from the value of the key, lies
// in smallest..largest; when it does not, the value is reported as invalid.
inline bool Count_In_Range(TData_File_Loader& loader, std::int32_t number, const std::string& value,
                           const std::string& key, std::int32_t largest = Largest_Data_File_Count,
                           std::int32_t smallest = 0) {
  if (number >= smallest && number <= largest) return true;
  loader.Add_Invalid_Value_Error(value, key);
  return false;
}

// A count or size converted by Value_To_Integer (a text that is no number
// gives 0 without a report); outside 0..largest it is reported and gives 0.
inline std::int32_t Value_To_Count(TData_File_Loader& loader, const std::string& value,
                                   const std::string& key,
                                   std::int32_t largest = Largest_Data_File_Count) {
  const std::int32_t number = Value_To_Integer(value);
  return Count_In_Range(loader, number, value, key, largest) ? number : 0;
}

// Grows the table to hold record n, puts a new record there and makes n the count.
template <class T, class... TArgs>
T& Create_Table_Record(std::vector<std::unique_ptr<T>>& table, int& count, int n, TArgs&&... args) {
  if (static_cast<int>(table.size()) <= n) table.resize(static_cast<std::size_t>(n) + 1);
  table[static_cast<std::size_t>(n)] = std::make_unique<T>(std::forward<TArgs>(args)...);
  count = n;
  return *table[static_cast<std::size_t>(n)];
}

// nullptr outside 1..count.
template <class T>
T* Get_Table_Record(const std::vector<std::unique_ptr<T>>& table, int count, int n) {
  return n >= 1 && n <= count ? table[static_cast<std::size_t>(n)].get() : nullptr;
}

// The number of the last record whose Name equals the text, letter case
// ignored; 0 when none does.
template <class T>
int Find_Table_Record(const std::vector<std::unique_ptr<T>>& table, int count,
                      const std::string& name) {
  int found = 0;
  for (int n = 1; n <= count; ++n)
    if (table[static_cast<std::size_t>(n)] &&
        Compare_Text_No_Case(table[static_cast<std::size_t>(n)]->Name, name) == 0)
      found = n;
  return found;
}

template <class T>
void Clear_Table(std::vector<std::unique_ptr<T>>& table, int& count) {
  table.clear();
  table.resize(1);
  count = 0;
}

// Runs a loader over the file; its errors are copied out when asked for and,
// when there are any, shown under the title entry of the section with the path.
template <class TLoader, class... TArgs>
bool Run_Data_File_Loader(const std::string& path, int section, int title_entry,
                          std::vector<std::string>* errors, TArgs&&... args) {
  TLoader loader(path, std::forward<TArgs>(args)...);
  loader.Load();
  if (errors) *errors = loader.Get_Error_List();
  if (loader.Get_Error_List().empty()) return true;
  Show_Data_File_Errors(loader.Get_Error_List(), Section_Text(section, title_entry), path);
  return false;
}

#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "rules/Datafile_Base_Loader.h"

// A free key/value file held in memory (AI speech files, files that scripts
// open). Keys are found without regard to letter case; for a key that occurs
// more than once the last occurrence in the file wins.
class TAI_Datafile {
 public:
  void Clear();
  // Clears, then reads the file. A missing file leaves the store empty and
  // answers true; otherwise true exactly when the file read without error.
  // Errors are not shown.
  bool Load(const std::string& path);
  // The same, for files read again and again (the computer players open the
  // same few every turn): each file read here is kept with its bytes, and
  // while the file holds the same bytes the kept content is copied instead
  // of parsed again.
  bool Load_Kept(const std::string& path);

  // Empty when the key is absent.
  std::string Get_Text(const std::string& key) const;
  // The whole number or real of the value; 0 when it is empty or unreadable.
  std::int32_t Get_Long(const std::string& key) const;
  double Get_Real(const std::string& key) const;

  // Adds one record: each key takes the position of its value after the
  // values already held; an equal key already held keeps its text and takes
  // the new position. Then the values are appended in their order.
  void Add_Record(const TData_File_Key_List& keys, const std::vector<std::string_view>& values);
  int Key_Count() const { return static_cast<int>(m_keys.size()); }

 private:
  // Sorted by key, letter case ignored.
  std::vector<std::pair<std::string, int>> m_keys;
  std::vector<std::string> m_values;
};

class TAI_Datafile_Data_File_Loader : public TData_File_Loader {
 public:
  TAI_Datafile_Data_File_Loader(std::string file_name, TAI_Datafile& store);

 protected:
  void Read_Record(int record_number) override;
  void End_Load() override {}

 private:
  TAI_Datafile& f_store;
};

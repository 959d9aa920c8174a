#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rules/Datafile_Base_Loader.h"

// One planet size ("PlanetSize.txt").
class TPlanet_Size {
 public:
  std::uint8_t Number = 0;
  std::uint8_t Kind = 0;  // stellar-object kind whose types may use this size
  std::string Name;
  std::uint8_t Size_Class = 0;
  std::int32_t Capacity = 0;
  std::array<float, 6> Values{};  // values 2..5 (indexes 0 and 1 unused)
  std::int32_t Alternative_Capacity = 0;
  std::array<float, 6> Alternative_Values{};  // 2..5
  bool Excluded = false;
  std::int32_t Manipulation_Value = 0;

  std::int32_t Get_Checksum() const;
};

// Sizes 1..Planet_Size_Count; index 0 stays empty.
extern std::vector<std::unique_ptr<TPlanet_Size>> Planet_Sizes;
extern int Planet_Size_Count;

// Frees the old sizes and loads "PlanetSize.txt"; with errors shows them and
// answers false.
bool Load_Planet_Sizes();
bool Load_Planet_Sizes_File(const std::string& path, std::vector<std::string>* errors = nullptr);
void Free_Planet_Sizes();
// nullptr outside 1..count.
TPlanet_Size* Get_Planet_Size(int number);
// The number of the last size of that name (letter case ignored) and kind; 0 none.
int Find_Planet_Size(const std::string& name, int kind);

class TPlanet_Size_Data_File_Loader : public TData_File_Loader {
 public:
  using TData_File_Loader::TData_File_Loader;

 protected:
  void Read_Record(int record_number) override;
};

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rules/Datafile_Base_Loader.h"

// An area on which an empire's intelligence work can focus ("IntelFocusAreas.txt").
struct TIntel_Focus_Area {
  std::string Name;
  std::string Description;
};

// Areas 1..Intel_Focus_Area_Count; index 0 stays empty.
extern std::vector<std::unique_ptr<TIntel_Focus_Area>> Intel_Focus_Areas;
extern int Intel_Focus_Area_Count;

bool Load_Intel_Focus_Areas();
bool Load_Intel_Focus_Areas_File(const std::string& path,
                                 std::vector<std::string>* errors = nullptr);
void Free_Intel_Focus_Areas();
TIntel_Focus_Area* Get_Intel_Focus_Area(int number);
// The last area whose name equals the text exactly (or, with ignore_case,
// apart from letter case); 0 when none.
int Find_Intel_Focus_Area(const std::string& name, bool ignore_case = false);

class TIntel_Focus_Area_Data_File_Loader : public TData_File_Loader {
 public:
  using TData_File_Loader::TData_File_Loader;

 protected:
  void Read_Record(int record_number) override;
};

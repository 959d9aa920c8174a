/*
 * Declares the victory condition record, the global table that owns the records and the loader
 * that fills it. Callers load the table first and then ask for conditions by number or name. A
 * load replaces the earlier records, so a pointer got by number must not be kept across a load or
 * a free.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rules/Datafile_Base_Loader.h"
#include "rules/Datafile_Requirements.h"

// A named condition of winning: what must hold for an empire ("VictoryConditions.txt").
class TVictory_Condition {
 public:
  TVictory_Condition();

  std::string Name;
  TRequirements Requirements;
};

// Conditions 1..Victory_Condition_Count; index 0 stays empty.
extern std::vector<std::unique_ptr<TVictory_Condition>> Victory_Conditions;
extern int Victory_Condition_Count;

bool Load_Victory_Conditions();
bool Load_Victory_Conditions_File(const std::string& path,
                                  std::vector<std::string>* errors = nullptr);
void Free_Victory_Conditions();
TVictory_Condition* Get_Victory_Condition(int number);
int Find_Victory_Condition(const std::string& name);

class TVictory_Condition_Data_File_Loader : public TData_File_Loader {
 public:
  using TData_File_Loader::TData_File_Loader;

 protected:
  void Read_Record(int record_number) override;
};

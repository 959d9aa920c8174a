/*
 * Declares the government type record, the global table of such records, the functions that load,
 * free and search it, and the loader that fills one record per call. Lookups find something only
 * after a load.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rules/Abilities_Inherent.h"
#include "rules/Datafile_Base_Loader.h"
#include "rules/Datafile_Requirements.h"

// A government an empire may have ("GovernmentTypes.txt"); its abilities are
// part of the owning empire's.
class TGovernment_Type {
 public:
  TGovernment_Type();

  std::string Name;
  std::string Description;
  std::uint16_t Value = 0;
  std::string Second_Text;
  TRequirements Requirements;
  TAbilities_Inherent Abilities;

  // Covers the texts, Value, Requirements and Abilities; a new data member counts only once it is
  // added to this sum.
  std::int32_t Get_Checksum() const;
};

// Types 1..Government_Type_Count; index 0 stays empty.
extern std::vector<std::unique_ptr<TGovernment_Type>> Government_Types;
extern int Government_Type_Count;

bool Load_Government_Types();
bool Load_Government_Types_File(const std::string& path,
                                std::vector<std::string>* errors = nullptr);
void Free_Government_Types();
TGovernment_Type* Get_Government_Type(int number);
int Find_Government_Type(const std::string& name);

class TGovernment_Type_File_Loader : public TData_File_Loader {
 public:
  using TData_File_Loader::TData_File_Loader;

 protected:
  void Read_Record(int record_number) override;
};

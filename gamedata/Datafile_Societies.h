/*
 * Declares a society type, the global table of types and the functions that load, free and search
 * it. The loader adds no members of its own and writes its records to that global table.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rules/Abilities_Inherent.h"
#include "rules/Datafile_Base_Loader.h"
#include "rules/Datafile_Requirements.h"

// A society a race may have ("SocietyTypes.txt").
class TSociety_Type {
 public:
  TSociety_Type();

  std::string Name;
  std::string Description;
  TRequirements Requirements;
  TAbilities_Inherent Abilities;

  std::int32_t Get_Checksum() const;
};

// Types 1..Society_Type_Count; index 0 stays empty.
extern std::vector<std::unique_ptr<TSociety_Type>> Society_Types;
extern int Society_Type_Count;

// Loading frees the old types first, so a pointer from Get_Society_Type must not be kept across
// it.
bool Load_Society_Types();
bool Load_Society_Types_File(const std::string& path, std::vector<std::string>* errors = nullptr);
void Free_Society_Types();
TSociety_Type* Get_Society_Type(int number);
int Find_Society_Type(const std::string& name);

class TSociety_Type_File_Loader : public TData_File_Loader {
 public:
  using TData_File_Loader::TData_File_Loader;

 protected:
  void Read_Record(int record_number) override;
};

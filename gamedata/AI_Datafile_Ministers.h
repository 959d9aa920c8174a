#pragma once

// The AI ministers data file: the names of an empire's ministers. One record
// is held while a minister list is being taken from it.

#include <memory>
#include <string>
#include <vector>

#include "rules/Datafile_Base_Loader.h"

struct TAI_Ministers {
  std::vector<std::string> Names;  // minister n at n - 1
};

extern std::unique_ptr<TAI_Ministers> AI_Ministers;
// Lower-case path of the file AI_Ministers was read from.
extern std::string AI_Ministers_File;

// Reads the file into AI_Ministers unless the same path (letter case ignored)
// was read last time and is still held. A path naming no file reads the
// default ministers file of the empires folder. With errors shows them and
// answers false; the record keeps the names that were read.
bool Load_AI_Ministers_File(const std::string& path, std::vector<std::string>* errors = nullptr);
void Free_AI_Ministers_File();

class TAI_Ministers_File_Loader : public TData_File_Loader {
 public:
  using TData_File_Loader::TData_File_Loader;

 protected:
  void Read_Record(int record_number) override;
};

#pragma once

#include <memory>
#include <string>

#include "rules/Datafile_Base_Loader.h"

// The definition file "Mod_Definition.txt" of a game type: its display name,
// description, picture and two switches. Users load it, read what they need
// and free it again at once.
class TDatafile_Mod_Definition {
 public:
  TDatafile_Mod_Definition() { Clear(); }

  std::string Game_Type_Name;
  std::string Game_Type_Description;
  std::string Game_Type_Picture;  // relative to the game type's folder
  bool List_Base_Empires = true;
  bool Own_Inventory_Layouts = false;

  void Clear();
};

extern std::unique_ptr<TDatafile_Mod_Definition> Mod_Definition;

// Frees any loaded definition and loads the file; errors (a missing file
// among them) are shown under the file's title and make the answer false.
bool Load_Mod_Definition(const std::string& path);
void Free_Mod_Definition();

class TDatafile_Mod_Definition_Data_File_Loader : public TData_File_Loader {
 public:
  using TData_File_Loader::TData_File_Loader;

 protected:
  void Read_Record(int record_number) override;
};

/*
 * Loads the definition of a game type into one global object that callers read and then free.
 * Load_Mod_Definition frees the old object, and Read_Record creates a new one when the loader
 * meets a record, so a null pointer after loading means that no record was read.
 */
#include "gamedata/Datafile_ModDefinition.h"

#include "rules/Datafile_Main_Strings.h"
#include "rules/GeneralReports.h"

std::unique_ptr<TDatafile_Mod_Definition> Mod_Definition;

// The constructor calls this too, so these values are the defaults of every new definition.
void TDatafile_Mod_Definition::Clear() {
  Game_Type_Name.clear();
  Game_Type_Description.clear();
  Game_Type_Picture.clear();
  List_Base_Empires = true;
  Own_Inventory_Layouts = false;
}

void TDatafile_Mod_Definition_Data_File_Loader::Read_Record(int) {
  // A fresh object gives each field missing from the record its default; with several records the
  // last one wins.
  Mod_Definition = std::make_unique<TDatafile_Mod_Definition>();
  TDatafile_Mod_Definition& d = *Mod_Definition;
  const int section = Sec::Datafile_ModDefinition;
  std::string value;
  if (Get_Field(section, 2, value)) d.Game_Type_Name = value;
  if (Get_Field(section, 3, value)) d.Game_Type_Description = value;
  if (Get_Field(section, 4, value)) d.Game_Type_Picture = value;
  if (Get_Field(section, 5, value)) d.List_Base_Empires = Value_To_Boolean(value);
  if (Get_Field(section, 6, value)) d.Own_Inventory_Layouts = Value_To_Boolean(value);
}

bool Load_Mod_Definition(const std::string& path) {
  Free_Mod_Definition();
  TDatafile_Mod_Definition_Data_File_Loader loader(path);
  loader.Load();
  // A file without any record defines nothing, which is no usable game type.
  if (loader.Get_Error_List().empty()) return Mod_Definition != nullptr;
  // Needs Main_Strings for the title. A definition may still exist after an error, so callers must
  // go by the answer and not by the pointer.
  Show_Data_File_Errors(loader.Get_Error_List(),
                        Main_Strings->Get_Text(Sec::Datafile_ModDefinition, 1), path);
  return false;
}

void Free_Mod_Definition() {
  Mod_Definition.reset();
}

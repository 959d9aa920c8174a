/*
 * Adds the data file's colony type names to the list, or nothing without Path_Settings.
 */
#include "empire/Empire_ColonyTypes.h"

#include "core/Path_Settings.h"
#include "rules/Main_Strings_Sections.h"

void TEmpire_Colony_Types::Load_From_Data_File() {
  if (Path_Settings)
    Load_Type_Names_File(Path_Settings->Get_Colony_Types_File(), Sec::Empire_ColonyTypes, 2, *this);
}

/*
 * Answers the owning empire's id and fills the name list from the data file when path settings
 * exist.
 */
#include "empire/Empire_DesignTypes.h"

#include "core/Path_Settings.h"
#include "empire/Empire.h"
#include "rules/Main_Strings_Sections.h"

std::uint16_t TEmpire_Design_Types::Get_Empire_Id() const {
  return m_empire.Id;
}

void TEmpire_Design_Types::Load_From_File() {
  if (Path_Settings)
    Load_Type_Names_File(Path_Settings->Get_Design_Types_File(), Sec::Empire_DesignTypes, 2, *this);
}

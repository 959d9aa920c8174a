/*
 * Keeps the numbered names of the shield and armor levels and passes them on to the reading of
 * ability amounts. Loading frees the old levels, reads the first record as shields and the second
 * as armor, and then shares both lists through Share_Level_Names. Each change of the global object
 * here must be followed by that sharing, or ability amounts would be read by outdated names.
 */
#include "gamedata/Datafile_ShieldAndArmorLevels.h"

#include "core/GameStringUtilities.h"
#include "core/Global_Formats.h"
#include "core/Path_Settings.h"
#include "gamedata/Datafile_Record_Table.h"
#include "rules/Abilities_Const.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/GeneralReports.h"

std::unique_ptr<TShield_And_Armor_Levels> Shield_And_Armor_Levels;

namespace {

std::string Levels_Text(int entry) {
  return Main_Strings ? Main_Strings->Get_Text(Sec::Datafile_ShieldAndArmorLevels, entry)
                      : std::string();
}

// Turns a 1-based level number into a vector index: with three names, 3 gives the last one, while
// 0 and 4 give an empty text.
std::string Name_At(const std::vector<std::string>& names, int n) {
  return n >= 1 && n <= static_cast<int>(names.size()) ? names[n - 1] : std::string();
}

// Ability amounts may name a shield level (the first list) or an armor level
// (the second); they are read by the names loaded last.
void Share_Level_Names() {
  // Both lists stay empty when no levels exist, and setting them then withdraws the names shared
  // earlier.
  std::vector<std::string> shields;
  std::vector<std::string> armors;
  if (const TShield_And_Armor_Levels* levels = Shield_And_Armor_Levels.get()) {
    for (int n = 1; n <= levels->Get_Shield_Level_Count(); ++n)
      shields.push_back(levels->Get_Shield_Level_Name(n));
    for (int n = 1; n <= levels->Get_Armor_Level_Count(); ++n)
      armors.push_back(levels->Get_Armor_Level_Name(n));
  }
  Set_Ability_Amount_Names(Ability_Name_List_Levels_1, std::move(shields));
  Set_Ability_Amount_Names(Ability_Name_List_Levels_2, std::move(armors));
}

}  // namespace

// The count is kept beside the vector and must grow with it, because Share_Level_Names and other
// callers run up to the count while the lookup checks the vector size.
void TShield_And_Armor_Levels::Add_Shield_Level(const std::string& name) {
  m_shield_names.push_back(name);
  ++m_shield_count;
}

void TShield_And_Armor_Levels::Add_Armor_Level(const std::string& name) {
  m_armor_names.push_back(name);
  ++m_armor_count;
}

void TShield_And_Armor_Levels::Get_Shield_Level_Name(int n, std::string& text) const {
  text = Name_At(m_shield_names, n);
}

void TShield_And_Armor_Levels::Get_Armor_Level_Name(int n, std::string& text) const {
  text = Name_At(m_armor_names, n);
}

std::string TShield_And_Armor_Levels::Get_Shield_Level_Name(int n) const {
  return Name_At(m_shield_names, n);
}

std::string TShield_And_Armor_Levels::Get_Armor_Level_Name(int n) const {
  return Name_At(m_armor_names, n);
}

void TShield_And_Armor_Levels_Data_File_Loader::Read_Record(int record_number) {
  // Without this return a third record would be taken for armor by the choice below, which tests
  // only for record 1.
  if (record_number > 2) return;
  // Entries of the record: its name, count key and name-key template.
  const int first = record_number == 1 ? 2 : 6;
  // Shields use entries 2, 3 and 4, armor 6, 7 and 8, for record name, count key and name
  // template; entry 5, the placeholder, serves both.
  Set_Record_Name(Levels_Text(first));
  std::string value;
  // Stays 0 when the count field is absent or its value is out of range, and then the record adds
  // no levels. The accepted maximum of 1000 per record fits the 16-bit counters.
  int count = 0;
  if (Get_Field(Sec::Datafile_ShieldAndArmorLevels, first + 1, value))
    count = Value_To_Count(*this, value, Levels_Text(first + 1));
  const std::string placeholder = Levels_Text(5);
  const std::string name_template = Levels_Text(first + 2);
  for (int n = 1; n <= count; ++n) {
    // A missing name is reported and keeps its number: the names after it
    // stay at the levels the file gives them.
    Get_Field(Replace_Placeholder(name_template, placeholder, Int_To_Text(n)), value, true);
    if (record_number == 1)
      m_levels.Add_Shield_Level(value);
    else
      m_levels.Add_Armor_Level(value);
  }
}

bool Load_Shield_And_Armor_Levels_File(const std::string& path, std::vector<std::string>* errors) {
  // Also withdraws the shared names, so the old ones are not in force while the new file is read.
  Free_Shield_And_Armor_Levels();
  Shield_And_Armor_Levels = std::make_unique<TShield_And_Armor_Levels>();
  TShield_And_Armor_Levels_Data_File_Loader loader(path, *Shield_And_Armor_Levels);
  loader.Load();
  // Runs even when the file had errors, so the names that were read can be used and match the
  // object that stays in place.
  Share_Level_Names();
  if (errors) *errors = loader.Get_Error_List();
  if (loader.Get_Error_List().empty()) return true;
  Show_Data_File_Errors(loader.Get_Error_List(), Levels_Text(1), path);
  return false;
}

bool Load_Shield_And_Armor_Levels() {
  return Load_Shield_And_Armor_Levels_File(
      Path_Settings ? Path_Settings->Get_Shield_And_Armor_Levels_File() : std::string());
}

void Free_Shield_And_Armor_Levels() {
  // The reset has to come first: Share_Level_Names reads the global pointer, and would otherwise
  // share the names about to be freed.
  Shield_And_Armor_Levels.reset();
  Share_Level_Names();
}

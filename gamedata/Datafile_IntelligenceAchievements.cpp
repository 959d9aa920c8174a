/*
 * Loads the intelligence achievements into a table numbered from 1 and looks them up by number. A
 * load clears the table, then each Read_Record call creates achievement n and lets the achievement
 * read its own fields through the loader.
 */
#include "gamedata/Datafile_IntelligenceAchievements.h"

#include "core/Path_Settings.h"
#include "gamedata/Datafile_Record_Table.h"

std::vector<std::unique_ptr<TIntelligence_Achievement>> Intelligence_Achievements(1);
int Intelligence_Achievement_Count = 0;

// The owner and formula slot passed to the base mark the object as an intelligence achievement.
TIntelligence_Achievement::TIntelligence_Achievement()
    : TAchievement(Ability_Owner::Intelligence_Achievement,
                   Formula_Slot::Intelligence_Achievement) {}

void TIntel_Achieve_Data_File_Loader::Read_Record(int n) {
  TIntelligence_Achievement& achievement =
      Create_Table_Record(Intelligence_Achievements, Intelligence_Achievement_Count, n);
  // The number is cut to 16 bits, so it equals the table index only up to 65535.
  achievement.Number = static_cast<std::uint16_t>(n);
  // The section tells the inherited Read which string-table keys to use.
  achievement.Read(*this, Sec::Datafile_IntelligenceAchievements);
}

bool Load_Intelligence_Achievements_File(const std::string& path,
                                         std::vector<std::string>* errors) {
  Free_Intelligence_Achievements();
  return Run_Data_File_Loader<TIntel_Achieve_Data_File_Loader>(
      path, Sec::Datafile_IntelligenceAchievements, 1, errors);
}

bool Load_Intelligence_Achievements() {
  return Load_Intelligence_Achievements_File(
      Path_Settings ? Path_Settings->Get_Intelligence_Achievements_File() : std::string());
}

void Free_Intelligence_Achievements() {
  Clear_Table(Intelligence_Achievements, Intelligence_Achievement_Count);
}

TIntelligence_Achievement* Get_Intelligence_Achievement(int number) {
  return Get_Table_Record(Intelligence_Achievements, Intelligence_Achievement_Count, number);
}

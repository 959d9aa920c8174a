/*
 * Declares the intelligence achievements as a TAchievement whose own part is just its constructor,
 * together with their shared table and the loader that fills it, one achievement per record.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gamedata/Datafile_CulturalAchievements.h"

// An achievement of an empire's intelligence work ("IntelligenceAchievements.txt").
class TIntelligence_Achievement : public TAchievement {
 public:
  TIntelligence_Achievement();
};

// Achievements 1..Intelligence_Achievement_Count; index 0 stays empty.
extern std::vector<std::unique_ptr<TIntelligence_Achievement>> Intelligence_Achievements;
extern int Intelligence_Achievement_Count;

bool Load_Intelligence_Achievements();
// Frees the present achievements before reading, so fetch pointers from
// Get_Intelligence_Achievement again after a load.
bool Load_Intelligence_Achievements_File(const std::string& path,
                                         std::vector<std::string>* errors = nullptr);
void Free_Intelligence_Achievements();
TIntelligence_Achievement* Get_Intelligence_Achievement(int number);

class TIntel_Achieve_Data_File_Loader : public TData_File_Loader {
 public:
  using TData_File_Loader::TData_File_Loader;

 protected:
  void Read_Record(int record_number) override;
};

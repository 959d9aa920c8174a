#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rules/Abilities_Inherent.h"
#include "rules/Datafile_Base_Loader.h"
#include "rules/Datafile_Requirements.h"

class TEmpire;
class TRace;

// An achievement that an empire climbs level by level while its requirements
// hold; each level gives its abilities. Cultural and intelligence
// achievements share these fields and differ in their file, keys and owner kind.
class TAchievement {
 public:
  TAchievement(std::uint8_t owner_kind, int formula_slot);
  virtual ~TAchievement() = default;
  TAchievement(const TAchievement&) = delete;
  TAchievement& operator=(const TAchievement&) = delete;

  std::uint16_t Number = 0;
  std::string Name;
  std::string Description;
  std::uint16_t Picture_Number = 0;
  std::string Event_Picture;
  std::string Large_Event_Picture;
  std::uint16_t Highest_Level = 0;
  TRequirements Requirements;
  TAbilities_Inherent Abilities;

  std::int32_t Get_Checksum() const;
  // Form 1 the entry as stored, 2 its path in "pictures\events\", 4 that
  // path relative to the program folder; other forms empty.
  std::string Get_Event_Picture_File(int form) const;
  std::string Get_Large_Event_Picture_File(int form) const;
  // The level reached this turn from the current one: each next level whose
  // requirements hold for the empire (the level as the extra value) is taken,
  // up to the highest; the first that fails ends the climb.
  int Raise_Level(const TEmpire* empire, const TRace* race, int current);

  // Reads the keys of one record of the given section (the name also
  // becomes the loader's record name).
  void Read(TData_File_Loader& loader, int section);
};

class TCultural_Achievement : public TAchievement {
 public:
  TCultural_Achievement();
};

// Achievements 1..Cultural_Achievement_Count; index 0 stays empty.
extern std::vector<std::unique_ptr<TCultural_Achievement>> Cultural_Achievements;
extern int Cultural_Achievement_Count;

bool Load_Cultural_Achievements();
bool Load_Cultural_Achievements_File(const std::string& path,
                                     std::vector<std::string>* errors = nullptr);
void Free_Cultural_Achievements();
TCultural_Achievement* Get_Cultural_Achievement(int number);

class TCultural_Achieve_Data_File_Loader : public TData_File_Loader {
 public:
  using TData_File_Loader::TData_File_Loader;

 protected:
  void Read_Record(int record_number) override;
};

#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rules/Abilities_Inherent.h"
#include "rules/Datafile_Base_Loader.h"

// One rung of an experience type's crew ladder.
class TCrew_Level {
 public:
  std::string Name;
  std::int32_t Threshold = 0;  // experience points at which the level is reached
  TAbilities_Inherent Abilities{Ability_Owner::Experience_Level};

  std::int32_t Get_Checksum() const;
};

inline constexpr int Experience_Event_Kind_Count = 13;

// One experience type of "ShipExperience.txt".
class TShip_Experience_Level {
 public:
  std::string Name;
  std::string Second_Text;
  std::array<double, Experience_Event_Kind_Count + 1> Gain_Factors{};  // 1..13
  std::int32_t Crew_Level_Count = 0;
  std::vector<std::unique_ptr<TCrew_Level>> Crew_Levels{1};  // 1..count

  std::int32_t Get_Checksum() const;
};

class TShip_Experience_Levels {
 public:
  std::int32_t Count() const { return static_cast<std::int32_t>(m_levels.size()) - 1; }
  void Add_Level(std::unique_ptr<TShip_Experience_Level> record);
  // nullptr outside 1..count.
  TShip_Experience_Level* Get_Level(int n) const;
  // The last type of that name (letter case ignored); 0 when none.
  int Find_Level(const std::string& name) const;
  // amount x the gain factor of event kind k of type n; 0 outside the ranges.
  double Get_Gain(int n, int k, double amount) const;
  // The last crew level in file order whose threshold is not above the
  // experience; empty and nullptr when none or n is outside 1..count.
  void Get_Crew_Level_Name(int n, double experience, std::string& text) const;
  TAbilities_Inherent* Get_Crew_Level_Abilities(int n, double experience) const;
  std::int32_t Get_Checksum() const;

 private:
  TCrew_Level* m_Crew_Level(int n, double experience) const;

  std::vector<std::unique_ptr<TShip_Experience_Level>> m_levels{1};
};

extern std::unique_ptr<TShip_Experience_Levels> Ship_Experience;

bool Load_Ship_Experience();
bool Load_Ship_Experience_File(const std::string& path, std::vector<std::string>* errors = nullptr);
void Free_Ship_Experience();

class TShip_Experience_Levels_Data_File_Loader : public TData_File_Loader {
 public:
  TShip_Experience_Levels_Data_File_Loader(const std::string& file_name,
                                           TShip_Experience_Levels& levels)
      : TData_File_Loader(file_name), m_levels(levels) {}

 protected:
  void Read_Record(int record_number) override;

 private:
  void m_Read_Into(TShip_Experience_Level& level);

  TShip_Experience_Levels& m_levels;
};

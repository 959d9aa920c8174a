#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "empire/Empire_Research.h"
#include "empire/Politics_PoliticalStatus.h"
#include "gamedata/Datafile_Empire_Main.h"
#include "rules/Abilities_Inherent.h"

class TEmpire;
class TRace;

// An empire's abilities, all for the empire itself: its own stored list,
// then those of the cultural and of the intelligence achievements it has
// reached (each at its level), then those of its government.
class TEmpire_Abilities : public TAbilities_Base {
 public:
  explicit TEmpire_Abilities(TEmpire& empire)
      : TAbilities_Base(Ability_Owner::Empire), m_empire(empire) {}
  void Collect_Abilities(const TAbility_Query& query) override;
  std::int32_t Get_Ability_Count() const override;

 private:
  TEmpire& m_empire;
};

// One player of the game, human or computer.
class TEmpire {
 public:
  TEmpire();
  TEmpire(const TEmpire&) = delete;
  TEmpire& operator=(const TEmpire&) = delete;

  std::uint16_t Id = 0;       // the empire's number (its slot in the list of empires)
  std::uint16_t Race_Id = 0;  // id of its race in the list of races
  std::string Emperor_Name, Emperor_Title, Empire_Name, Empire_Type;
  std::uint16_t Government_Type = 0;  // 0 none
  bool Computer_Controlled = false;
  // A computer empire of the second group (its empire folder is one marked
  // for that group).
  bool Minor_Empire = false;
  bool Eliminated = false;
  std::int32_t Home_System_Id = 0;
  std::int32_t Home_Location = 0;
  // The experience table its ships use: the name and its number in the
  // ship experience levels (0 when the name is not there).
  std::string Ship_Experience_Table;
  std::uint16_t Ship_Experience_Index = 0;

  void Set_Id(std::uint16_t id) { Id = id; }
  void Set_Race_Id(std::uint16_t id) { Race_Id = id; }
  // The race list entry whose id is Race_Id; nullptr when none.
  TRace* Get_Race() const;
  // The empire name and the empire type joined by one blank.
  std::string Get_Empire_Full_Name() const { return Empire_Name + " " + Empire_Type; }
  bool Is_Computer_Controlled() const { return Computer_Controlled; }
  // Stores the name and looks its number up in the ship experience levels.
  void Set_Ship_Experience_Table(const std::string& name);

  TAbilities_Inherent& Get_Inherent_Abilities() { return m_inherent_abilities; }
  const TAbilities_Inherent& Get_Inherent_Abilities() const { return m_inherent_abilities; }
  TEmpire_Abilities& Get_Abilities() { return m_abilities; }
  TEmpire_Research& Get_Research() { return m_research; }
  const TEmpire_Research& Get_Research() const { return m_research; }
  TPolitical_Status& Get_Political_Status() { return m_political_status; }
  const TPolitical_Status& Get_Political_Status() const { return m_political_status; }
  // The empire's definition: the files of its look and computer player.
  TDatafile_Empire_Main& Get_Empire_Main() { return m_empire_main; }
  const TDatafile_Empire_Main& Get_Empire_Main() const { return m_empire_main; }

 private:
  TAbilities_Inherent m_inherent_abilities{Ability_Owner::Empire};
  TEmpire_Abilities m_abilities;
  TEmpire_Research m_research;
  TPolitical_Status m_political_status;
  TDatafile_Empire_Main m_empire_main;
};

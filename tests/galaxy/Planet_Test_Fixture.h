#pragma once

// Planets with colonies for the planet, colony and happiness tests: the
// small galaxy of the space-object tests plus one planet size (normal and
// domed values), a planet type of that size breathing atmosphere 1, two
// races (the first breathes atmosphere 1, the second atmosphere 2), mood
// bands and production percents, and a registered planet "Vell" in sector
// A of system 1.

#include "Space_Object_Test_Fixture.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/PlanetOwner.h"
#include "empire/Race.h"
#include "gamedata/Datafile_PlanetSize.h"

namespace Space_Object_Test {

// The planet type added after the five of the small galaxy.
constexpr std::uint16_t Planet_Type = 6;

class TPlanet_Test : public TSpace_Object_Test {
 protected:
  void SetUp() override {
    TSpace_Object_Test::SetUp();
    Number_Of_Players = 3;
    auto size = std::make_unique<TPlanet_Size>();
    size->Name = "Medium";
    size->Size_Class = 2;
    size->Capacity = 1000;
    size->Values = {0, 0, 40, 30, 500, 300};
    size->Alternative_Capacity = 400;
    size->Alternative_Values = {0, 0, 20, 15, 200, 100};
    Free_Planet_Sizes();
    Planet_Sizes.resize(1);
    Planet_Sizes.push_back(std::move(size));
    Planet_Size_Count = 1;
    Add_Type(Stellar_Kind::Planet, 1.5f, 12, "vell", "Oxygen Rock", 1, 0);
    Stellar_Object_Types.back()->Planet_Details =
        std::make_unique<TStellar_Object_Type_Planet_Details>();
    *Stellar_Object_Types.back()->Planet_Details = {1, 1, 1, "vell_c.bmp", "vell_d.bmp", 0, 0, 0};
    Race_List = std::make_unique<TRace_List>();
    for (std::uint8_t atmosphere : {1, 2}) {
      TRace race;
      race.Set_Atmosphere(atmosphere);
      race.Growth_Value = 50;
      race.Migration_Value = 10;
      Race_List->Add_Race_Copy(race);
    }
    Game_Settings->Population_Band_Limit = {0, 90, 70, 50, 30, 10};
    Game_Settings->Colony_Value = {0, 0, 50, 80, 100, 110, 120};
    Game_Settings->Start_Population = 25;
    Game_Settings->Planet_Value_Threshold_1 = 250;
    Game_Settings->Planet_Value_Threshold_2 = 999000000;
    Game_Settings->Cargo_Factor_2 = 1;
    Empire_List->Get_Empire(2)->Race_Id = 1;
    TPlanet planet;
    planet.System = 1;
    planet.Sector = Sector_A;
    planet.Set_Planet_Values(Planet_Type, "Vell", 100, 80, 60, 1.0f, 1.25, 290, 9000);
    Planet_Id = Space_Object_List->Add_Object(planet);
  }
  void TearDown() override {
    Race_List.reset();
    Free_Planet_Sizes();
    Number_Of_Players = 0;
    TSpace_Object_Test::TearDown();
  }

  TPlanet& Planet() const {
    return dynamic_cast<TPlanet&>(*Space_Object_List->Get_Object_By_ID(Planet_Id));
  }
  // Colonises the planet for the empire with groups of race 1 (and of
  // race 2 when asked) at the anger given.
  TPlanet_Owner& Colonise(std::uint16_t empire, std::int32_t population, std::int32_t anger,
                          std::int32_t second_race_population = 0) {
    TPlanet_Owner record(Planet());
    record.Set_Owner(empire, 1, population, "Mining", false);
    if (second_race_population > 0)
      record.Cargo.Add_Population(empire, 2, second_race_population, 0, 0, false);
    record.Cargo.Set_All_Happiness(anger, false);
    record.Cargo.Set_All_Rates(false, 50);
    Planet().Set_Colony(record);
    return *Planet().Get_Planet_Owner();
  }
  // The titles and texts of the empire's event log, one line each.
  static std::vector<std::string> Log_Lines(std::uint16_t empire) {
    std::vector<std::string> lines;
    const TEmpire_Log_Entry_List& log = Empire_List->Get_Empire(empire)->Get_Event_Log();
    for (int n = 1; n <= log.Count(); ++n)
      lines.push_back(log.Get_Entry(n)->Title + " | " + log.Get_Entry(n)->Text);
    return lines;
  }
  static int Log_Kind(std::uint16_t empire, int n) {
    return Empire_List->Get_Empire(empire)->Get_Event_Log().Get_Entry(n)->Entry_Kind;
  }
  // An ability of the planet's own list, which its colony's holder reports.
  void Give_Planet_Ability(std::uint16_t type, const std::string& amount_1,
                           const std::string& amount_2 = "0") {
    Planet().Get_Inherent_Abilities().Add_Ability(
        {type, "", 1, 0, Formula_List->Add_Unnamed(amount_1), Formula_List->Add_Unnamed(amount_2)});
  }

  std::int32_t Planet_Id = 0;
};

}  // namespace Space_Object_Test

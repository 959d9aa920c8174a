// The end of turn's sightings over a small shipped game: a foreign ship in
// the range of a person's empire and of a computer empire has its design
// seen by both at the new date, one that blocks scans by neither, and the
// date is forgotten once the design has been out of sight too long.
#include <gtest/gtest.h>

#include "core/Global.h"
#include "core/Global_Turn.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "rules/Abilities_Inherent.h"
#include "rules/Datafile_Formula_List.h"
#include "support/Shipped_Game.h"
#include "turn/EndTurn.h"

namespace {

constexpr std::uint16_t Range_Ability = 63, Scan_Blocking_Ability = 138;

class End_Turn_Sightings : public TShipped_Game_Test {
 protected:
  // A ship of the empire at empire 1's home planet with the ability given.
  static std::pair<std::int32_t, std::int32_t> Ship_At_Home(std::uint16_t empire,
                                                            const std::string& name,
                                                            std::uint16_t ability) {
    const auto ids = Add_Design_And_Ship(empire, name);
    TVehicle_Design& design = *Vehicle_Design_List->Get_Design_By_Id(ids.first);
    if (ability != 0)
      design.Get_Inherent_Abilities().Add_Ability(
          {ability, "", 1, 0, Formula_List->Add_Unnamed("5"), Formula_List->Add_Unnamed("0")});
    TSpace_Object& ship = *Space_Object_List->Get_Object_By_ID(ids.second);
    const TSpace_Object& home = *Space_Object_List->Get_Object_By_ID(Home_Planet_Id(1));
    ship.Set_Location(home.System, home.Sector, true);
    ship.Recalculate_Values();
    return ids;
  }
  static void End_Turn() {
    Current_Game_Date += Game_Date_Step;
    ++Current_Turn_Number;
    bool game_over = false;
    End_All_Players_Turns(true, game_over);
  }
  static std::int32_t Seen(std::int32_t design, std::uint16_t empire) {
    return Vehicle_Design_List->Get_Design_By_Id(design)->Seen_Turns[empire];
  }
};

TEST_F(End_Turn_Sightings, PeopleAndComputersSeeTheSameAndForgetAlike) {
  ASSERT_TRUE(New_Shipped_Game(53, 4, 1));
  ASSERT_FALSE(Empire_List->Get_Empire(1)->Is_Computer_Controlled());
  ASSERT_TRUE(Empire_List->Get_Empire(2)->Is_Computer_Controlled());
  Ship_At_Home(1, "Person's Watcher", Range_Ability);
  Ship_At_Home(2, "Computer's Watcher", Range_Ability);
  const auto [visitor, visitor_ship] = Ship_At_Home(3, "Visitor", 0);
  const std::int32_t hidden = Ship_At_Home(4, "Hidden", Scan_Blocking_Ability).first;
  System_List->Get_System(Space_Object_List->Get_Object_By_ID(Home_Planet_Id(1))->System)->Update();
  End_Turn();
  for (std::uint16_t empire : {1, 2}) {
    SCOPED_TRACE(empire);
    EXPECT_EQ(Seen(visitor, empire), Current_Game_Date);
    EXPECT_EQ(Seen(hidden, empire), 0) << "it blocks scans";
  }
  // Out of sight: the date stays for 50 tenths and goes after 51.
  const std::int32_t seen = Current_Game_Date;
  const TSpace_Object& away = *Space_Object_List->Get_Object_By_ID(Home_Planet_Id(3));
  Space_Object_List->Get_Object_By_ID(visitor_ship)->Set_Location(away.System, away.Sector, true);
  Current_Game_Date = seen + 50 - Game_Date_Step;
  End_Turn();
  EXPECT_EQ(Seen(visitor, 1), seen);
  End_Turn();
  EXPECT_EQ(Seen(visitor, 1), 0);
  EXPECT_EQ(Seen(visitor, 2), 0);
}

}  // namespace

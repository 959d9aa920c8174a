// A look at a sector of a new game where two empires' warships meet: the
// view knows it holds hostile empires when their relations call for a
// fight there, and lets the player command nothing then.
#include <gtest/gtest.h>

#include <set>

#include "combat_model/CombatObj_Unit.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Combat_Space_Loading.h"
#include "combat_model/Combat_Unit_Launch.h"
#include "core/Global.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Politics_TreatyElements.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "support/Shipped_Game.h"

namespace {

class Combat_View_Hostiles : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    Old_Unit_Maker = Set_CombatObj_Unit_Maker([] { return std::make_unique<TCombatObj_Unit>(); });
    ASSERT_TRUE(New_Shipped_Game(23, 2));
    const std::int32_t home = Home_Planet_Id(1);
    ASSERT_GT(home, 0);
    Own_Ship = Add_Design_And_Ship(1, "Lance").second;
    TSpace_Object& visitor =
        *Space_Object_List->Get_Object_By_ID(Add_Design_And_Ship(2, "Pike").second);
    const TSpace_Object& planet = *Space_Object_List->Get_Object_By_ID(home);
    const std::int32_t from = visitor.System;
    visitor.Set_Location(planet.System, planet.Sector, true);
    for (std::int32_t system : {from, std::int32_t(planet.System)})
      System_List->Get_System(system)->Update();
    System_Id = planet.System;
    Sector = planet.Sector;
  }
  void TearDown() override {
    Set_CombatObj_Unit_Maker(std::move(Old_Unit_Maker));
    Combat_Draw_Object_List.reset();
    Clear_Global_Combat_Values();
  }

  // Empire 1 looks at the sector.
  bool Look() const {
    Clear_Global_Combat_Values();
    Current_Empire_Number = 1;
    if (!Init_Global_Combat_Values(System_Id, Sector, true, false, false, 0, 0, 0, true))
      return false;
    Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
    return Combat_Space_Load_Draw_Objects(System_Id, Sector, true, false, false, 0);
  }
  static TPolitical_Status& Status(int empire) {
    return Empire_List->Get_Empire(empire)->Get_Political_Status();
  }

  TCombatObj_Unit_Maker Old_Unit_Maker;
  std::int32_t Own_Ship = 0, System_Id = 0, Sector = 0;
};

TEST_F(Combat_View_Hostiles, EmpiresAtWarMakeAHostileView) {
  struct TCase {
    const char* name;
    std::uint8_t peace;  // 0 at war, else the value of the treaty's element 2
    bool hostile;
  };
  // Element 2 keeps the peace everywhere with value 2, with value 1 only
  // away from colonies: the look is at empire 1's home.
  const TCase cases[] = {
      {"at war", 0, true},
      {"at peace everywhere", 2, false},
      {"at peace away from colonies", 1, true},
  };
  for (const TCase& c : cases) {
    for (int e : {1, 2}) {
      if (c.peace == 0) {
        Status(e).Set_Red_State(Political_Target_Empire, 3 - e);
        continue;
      }
      TTreaty_Elements treaty;
      treaty.Set_Parties(Political_Target_Empire, 1, Political_Target_Empire, 2);
      treaty.Set_Element(2, true, c.peace);
      Status(e).Set_Treaty(Political_Target_Empire, 3 - e, treaty);
    }
    ASSERT_TRUE(Look()) << c.name;
    std::set<std::uint16_t> owners;
    const TCombat_Draw_Object* own = nullptr;
    for (std::int32_t n = 1; n <= Combat_Draw_Object_List->Count(); ++n) {
      const TCombat_Draw_Object* piece = Combat_Draw_Object_List->Get_Piece(n);
      owners.insert(piece->Owner_Empire);
      if (piece->Object_Id == Own_Ship) own = piece;
    }
    ASSERT_NE(own, nullptr) << c.name;
    EXPECT_EQ(own->Can_Player_Command(1), !c.hostile) << c.name;
    EXPECT_TRUE(owners.count(1) && owners.count(2)) << c.name << ": both fleets are seen";
    EXPECT_EQ(Combat_View_Has_Hostiles, c.hostile) << c.name;
  }
}

}  // namespace

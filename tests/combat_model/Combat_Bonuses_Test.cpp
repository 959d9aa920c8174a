// What ship and planet pieces take from their game objects: the to-hit,
// evasion and combat bonuses the firing adds, the boarding parties a ship
// sends and the guards that defend it, and nothing of the kind without a
// game object.
#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "combat_model/CombatObj_Ship.h"
#include "combat_model/CombatObj_Stellar.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "empire/PlanetOwner.h"
#include "galaxy/SpaceObject_Planet.h"
#include "galaxy/SpaceObject_Ship.h"
#include "tests/galaxy/Space_Object_Test_Fixture.h"

namespace {

using namespace Space_Object_Test;

// Adds the combat globals and an empty piece list on top of the space object fixture. The base is
// set up first and torn down last, so the combat state goes while the game objects still exist.
class Combat_Bonuses : public TSpace_Object_Test {
 protected:
  void SetUp() override {
    TSpace_Object_Test::SetUp();
    ASSERT_TRUE(Init_Global_Combat_Values(0, 0, false, false, true, 0, 0, 0, false));
    Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
  }
  void TearDown() override {
    Combat_Draw_Object_List.reset();
    Clear_Global_Combat_Values();
    TSpace_Object_Test::TearDown();
  }
  // Puts the object into a fixed system and sector before listing it, and answers the id by which
  // a piece is later bound to it.
  static std::int32_t Add(std::unique_ptr<TSpace_Object> object) {
    object->System = 1;
    object->Sector = Sector_A;
    return Space_Object_List->Add_Object(*object);
  }
};

TEST_F(Combat_Bonuses, AShipPieceFightsWithItsShipsBonusesAndBoardingValues) {
  struct TCase {
    const char* name;
    std::vector<std::pair<std::uint16_t, const char*>> abilities;
    std::array<std::int32_t, 3> bonuses;  // to hit, evasion, combat
    float strength, defence;
  };
  // Parties (7) and guards (8), the parties raised by their percent (238).
  const TCase cases[] = {
      {"plain", {}, {0, 0, 0}, 0, 0},
      {"drilled crew", {}, {15, 20, 5}, 0, 0},
      {"boarding parties", {{7, "40"}, {238, "25"}}, {0, 0, 0}, 50, 0},
      {"guards", {{8, "10"}}, {0, 0, 0}, 0, 10},
  };
  for (const TCase& c : cases) {
    auto ship = std::make_unique<TShip>();
    ship->Owner = 1;
    for (const auto& [type, amount] : c.abilities)
      ship->Get_Inherent_Abilities().Add_Ability(Ability(type, amount));
    const std::int32_t id = Add(std::move(ship));
    // The bonuses go into the listed object, found again by its id, since the pointer was given
    // away to Add.
    auto& object = static_cast<TShip&>(*Space_Object_List->Get_Object_By_ID(id));
    // The three values are read by position: to hit, evasion, combat. The drilled crew's 15, 20
    // and 5 differ so that a mix-up would show.
    object.Resource_Values = c.bonuses;
    TCombatObj_Ship piece;
    piece.Attach_Space_Object(id);
    EXPECT_FLOAT_EQ(piece.Get_Attack_Bonus(), float(c.bonuses[0])) << c.name;
    EXPECT_FLOAT_EQ(piece.Get_Defense_Bonus(), float(c.bonuses[1])) << c.name;
    EXPECT_FLOAT_EQ(piece.Get_Combat_Bonus(), float(c.bonuses[2])) << c.name;
    // Parties of 40 raised by 25 percent give 40 * 1.25 = 50.
    EXPECT_FLOAT_EQ(piece.Get_Object_Boarding_Strength(), c.strength) << c.name;
    EXPECT_FLOAT_EQ(piece.Get_Object_Boarding_Defence(), c.defence) << c.name;
    // Sending parties is what lets a ship board; guards alone give 10 defence but leave this
    // false.
    EXPECT_EQ(piece.Can_Board, c.strength > 0) << c.name;
  }

  TCombatObj_Ship alone;
  // No object has the id 999, so the piece stays without one and must answer zeros rather than
  // fail.
  alone.Attach_Space_Object(999);
  EXPECT_EQ(alone.Get_Attack_Bonus() + alone.Get_Defense_Bonus() + alone.Get_Combat_Bonus() +
                alone.Get_Object_Boarding_Strength() + alone.Get_Object_Boarding_Defence(),
            0);
}

TEST_F(Combat_Bonuses, APlanetPieceTakesThePlanetBonusesOfTheSettings) {
  // The settings are changed before the piece is bound and asked. The two values differ in sign
  // and size, so swapping them would fail, and the negative one must come through without being
  // cut to 0.
  Game_Settings->Planet_Value_201 = 30;
  Game_Settings->Planet_Value_202 = -200;
  auto planet = std::make_unique<TPlanet>();
  // The planet is colonized, so the piece stands for an owned world.
  planet->Colonize(2);
  const std::int32_t id = Add(std::move(planet));
  TCombatObj_Planet piece;
  piece.Attach_Space_Object(id);
  EXPECT_FLOAT_EQ(piece.Get_Attack_Bonus(), 30);
  EXPECT_FLOAT_EQ(piece.Get_Defense_Bonus(), -200) << "a world is hard to miss";
  // The settings feed to-hit and evasion here; the combat bonus stays 0.
  EXPECT_FLOAT_EQ(piece.Get_Combat_Bonus(), 0);

  TCombatObj_Planet alone;
  // Without a planet behind the piece the settings must not count: they still hold 30 and -200 at
  // this point, yet both answers are 0.
  alone.Attach_Space_Object(999);
  EXPECT_FLOAT_EQ(alone.Get_Attack_Bonus(), 0);
  EXPECT_FLOAT_EQ(alone.Get_Defense_Bonus(), 0);
}

}  // namespace

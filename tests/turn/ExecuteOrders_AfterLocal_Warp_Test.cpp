// A warp point that damages the vehicles passing it: the damage, the even
// chance, and how the owner hears of it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Global_Random.h"
#include "core/Host_Interface.h"
#include "empire/Empire_EventLog.h"
#include "galaxy/SpaceObject_WarpPoint.h"
#include "tests/turn/EndTurn_Test_Fixture.h"
#include "tests/turn/Turn_Test_Support.h"
#include "turn/ExecuteOrders_AfterLocal.h"
#include "turn/GameOptions.h"

namespace {

using namespace End_Turn_Test;
using Turn_Test::TMessage_Host;

// Add_Warp_Point puts the damage in the second value of this ability, as text.
constexpr std::uint16_t Transit_Damage = 191;
// Seeds whose next draw of 1..2 gives 1 (the warp point strikes) and 2.
constexpr std::int32_t Strikes = 0, Spares = 16;

// A warp point in sector (0, 0) of system 1 leading to (2, 0) of system 2;
// ships of empire 2 with two intact components pass it; one damage type
// that shields do not stop.
class TWarp_Transit_Test : public TEnd_Turn_Test {
 protected:
  void SetUp() override {
    TEnd_Turn_Test::SetUp();
    Game_Options = std::make_unique<TGame_Options>();
    // The host adds each window's text to Windows, a member of this fixture, so TearDown must
    // remove the host before the fixture is destroyed.
    Install_Host(std::make_unique<TMessage_Host>(Windows));
    // This global remembers the last crossing that was reported. If it were kept, a later test
    // crossing from the same place would see no window.
    Last_Transit_Damage_Message = {};
    Design = Add_Design("Escort", {1, 2});
    Add_Unshielded_Damage_Type();
  }
  void TearDown() override {
    Free_Damage_Types();
    Install_Host(nullptr);
    Game_Options.reset();
    TEnd_Turn_Test::TearDown();
  }
  static std::int32_t Add_Warp_Point(const char* damage) {
    TWarp_Point warp_point;
    warp_point.System = 1;
    warp_point.Sector = At(0, 0);
    warp_point.Set_Warp_Destination(2, At(2, 0));
    // A null damage leaves the ability out altogether, which is how the harmless warp point is
    // made.
    if (damage) warp_point.Get_Inherent_Abilities().Add_Ability(Ability(Transit_Damage, 1, damage));
    return Space_Object_List->Add_Object(warp_point);
  }
  bool Transit(const TShip& ship, std::int32_t warp_point, std::int32_t seed) {
    // The seed is set directly before the call so that the first draw inside it is the coin. A
    // draw in between would shift the sequence and spoil both constants.
    Set_Random_Seed(seed);
    // The destination sector comes before the sector of origin, while the systems are given as
    // from, then to. The result tells whether the ship survived.
    return Vehicle_Transiting_Warp_Point(ship.Id, 1, 2, warp_point, At(2, 0), At(0, 0));
  }
  bool Pending_Deletion(std::int32_t id) {
    return Space_Object_List->Get_Pending_Deletions().Index_Of(id) > 0;
  }

  std::vector<std::string> Windows;
  std::int32_t Design = 0;
};

TEST_F(TWarp_Transit_Test, Damage_Follows_The_Warp_Point_And_The_Coin) {
  const struct {
    const char* what;
    const char* damage;  // nullptr: the warp point does no harm
    std::int32_t seed;
    bool survives, damaged;
  } cases[] = {
      {"a harmless warp point", nullptr, Strikes, true, false},
      {"the coin spares the ship", "5", Spares, true, false},
      {"damage", "5", Strikes, true, true},
      {"destroyed on the way", "100000", Strikes, false, true},
  };
  for (const auto& c : cases) {
    // The warp point and ship of the previous case go, and with them any reference to that ship.
    Space_Object_List->Clear();
    Windows.clear();
    // Every case crosses from the same place, so without this the second damaging case would open
    // no window.
    Last_Transit_Damage_Message = {};
    const std::int32_t warp_point = Add_Warp_Point(c.damage);
    TShip& ship = Add_Ship(2, Design, At(0, 0));
    const std::int32_t id = ship.Id;
    EXPECT_EQ(Transit(ship, warp_point, c.seed), c.survives) << c.what;
    EXPECT_EQ(Pending_Deletion(id), !c.survives) << c.what;
    // A destroyed ship is only listed for deletion, so its object can still be read here.
    EXPECT_EQ(ship.Get_Total_Component_Damage() > 0, c.damaged) << c.what;
    ASSERT_EQ(Windows.size(), c.damaged ? 1u : 0u) << c.what;
    if (c.damaged) {
      EXPECT_EQ(Windows[0], Main_Strings->Get_Log_Message_Title(228)) << c.what;
    }
  }
}

// The second ship takes damage like the first, but its owner was already told about this crossing.
// The turn-based game uses the window alone and writes nothing to the log.
TEST_F(TWarp_Transit_Test, One_Window_For_Ships_Crossing_From_One_Place) {
  const std::int32_t warp_point = Add_Warp_Point("5");
  TShip& first = Add_Ship(2, Design, At(0, 0));
  TShip& second = Add_Ship(2, Design, At(0, 0));
  EXPECT_TRUE(Transit(first, warp_point, Strikes));
  EXPECT_TRUE(Transit(second, warp_point, Strikes));
  EXPECT_GT(second.Get_Total_Component_Damage(), 0);
  EXPECT_EQ(Windows.size(), 1u);
  EXPECT_EQ(Empire(2).Get_Event_Log().Count(), 0);
}

TEST_F(TWarp_Transit_Test, A_Simultaneous_Game_Logs_At_The_Destination) {
  // The two kinds of game are separate flags, so both have to be switched.
  Game_Options->f_turn_based = false;
  Game_Options->f_simultaneous = true;
  const std::int32_t warp_point = Add_Warp_Point("5");
  TShip& ship = Add_Ship(2, Design, At(0, 0));
  EXPECT_TRUE(Transit(ship, warp_point, Strikes));
  EXPECT_TRUE(Windows.empty());
  const TEmpire_Log_Entry_List& log = Empire(2).Get_Event_Log();
  ASSERT_EQ(log.Count(), 1);
  const TLog_Entry& entry = *log.Get_Entry(1);
  // The entry points to where the ship arrived, system 2 and sector (2, 0), not to where it left.
  EXPECT_EQ(entry.First_Id, 2);
  EXPECT_EQ(entry.Second_Id, At(2, 0));
  EXPECT_EQ(entry.Entry_Kind, 54);
  EXPECT_EQ(entry.Picture_Mode, 2);
  // The message template's placeholder must have been replaced by the ship's name.
  EXPECT_EQ(entry.Text.find("[Name]"), std::string::npos);
}

}  // namespace

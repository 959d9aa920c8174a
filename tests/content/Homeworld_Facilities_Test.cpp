// The shipped facilities in a new game: every homeworld holds its starting
// facilities at the levels its empire has reached, its empire's stores start
// with their production, and research takes each facility no higher than
// its maximum level.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/Global.h"
#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Research.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_Facility.h"
#include "gamedata/Datafile_HomeworldStartingFacilities.h"
#include "gamedata/Datafile_TechArea.h"
#include "support/Shipped_Game.h"
#include "turn/GameOptions.h"
#include "turn/New_Game.h"

namespace {

class Homeworld_Facilities : public TShipped_Game_Test {
 protected:
  void TearDown() override { Game_Options = std::make_unique<TGame_Options>(); }

  // Each player's homeworld holds the start kind's facilities from the
  // first on, one each at the level its empire has reached, as far as its
  // facility room and the fill percent let them in (each takes one unit of
  // room), and no other facility.
  static void Expect_Starting_Facilities(int start_kind) {
    TLongintList wanted;
    Homeworld_Starting_Facilities->Get_Facilities(start_kind, wanted);
    ASSERT_GT(wanted.Count(), 0);
    for (int player = 1; player <= Empire_List->Count(); ++player) {
      SCOPED_TRACE("player " + std::to_string(player));
      const TEmpire& empire = *Empire_List->Get_Empire(player);
      const TSpace_Object* homeworld =
          System_List->Get_Habitable_Object_In_Sector(empire.Home_System_Id, empire.Home_Location);
      ASSERT_NE(homeworld, nullptr);
      ASSERT_EQ(homeworld->Get_Owner_Empire(), player);
      const auto room =
          static_cast<std::int32_t>(homeworld->Get_Cargo_Capacity_By_Kind(Cargo_Kind::Facility));
      const std::int32_t let_in = std::min(
          {wanted.Count(), room, room * Homeworld_Starting_Facilities->Fill_Percent / 100 + 1});
      EXPECT_GE(let_in, 2);
      EXPECT_EQ(homeworld->Get_Cargo_Used_By_Kind(Cargo_Kind::Facility), let_in);
      const TCargo_Item_List& cargo = *homeworld->Get_Cargo();
      for (std::int32_t n = 1; n <= let_in; ++n) {
        const std::int32_t id = wanted.Get_Item(n);
        const std::int32_t level = empire.Get_Research().Get_Facility_Level(id);
        EXPECT_GE(level, 1) << Get_Facility(id)->f_name;
        EXPECT_EQ(cargo.Count_Facility_Level(id, level, false), 1) << Get_Facility(id)->f_name;
      }
    }
  }
};

TEST_F(Homeworld_Facilities, EveryShippedFacilityHasAMaximumLevelAndTechRequirements) {
  ASSERT_GT(Facility_Count, 0);
  for (int n = 1; n <= Facility_Count; ++n) {
    const TFacility& facility = *Get_Facility(n);
    EXPECT_GT(facility.f_maximum_level, 0) << facility.f_name;
    // The research window names the area a facility climbs with.
    std::string area;
    EXPECT_TRUE(facility.f_requirements.Count() > 0 &&
                facility.f_requirements.Get_Required_Tech_Area(1, area))
        << facility.f_name;
    EXPECT_NE(Find_Tech_Area(area), 0) << facility.f_name << ": " << area;
  }
}

struct TStart_Case {
  std::uint8_t Tech_Level;  // the game option; 5 gives every technology
  int Start_Kind;
  std::int32_t Seed;
  int Players;
  bool At_Maximum;  // every facility researched to its maximum level
};

TEST_F(Homeworld_Facilities,
       HomeworldsGetTheirStartKindsFacilitiesAndLevelsStayWithinTheirMaximum) {
  const TStart_Case cases[] = {
      {1, Homeworld_Start_Ordinary, 31, 4, false},
      {5, Homeworld_Start_All_Technology, 32, 2, true},
  };
  for (const TStart_Case& c : cases) {
    SCOPED_TRACE("tech level " + std::to_string(c.Tech_Level));
    Game_Options = std::make_unique<TGame_Options>();
    Game_Options->f_tech_level = c.Tech_Level;
    ASSERT_TRUE(New_Shipped_Game(c.Seed, c.Players));
    Expect_Starting_Facilities(c.Start_Kind);
    for (int player = 1; player <= Empire_List->Count(); ++player) {
      const TEmpire& empire = *Empire_List->Get_Empire(player);
      // The stores start with the homeworld's first turn of production.
      EXPECT_GT(empire.Stored_Amounts[1], Game_Options->Get_Starting_Resources());
      EXPECT_EQ(empire.Stored_Amounts[5], 0);
      const TEmpire_Research& research = empire.Get_Research();
      for (int n = 1; n <= Facility_Count; ++n) {
        const std::int32_t level = research.Get_Facility_Level(n);
        const std::int32_t maximum = Get_Facility(n)->f_maximum_level;
        EXPECT_TRUE(c.At_Maximum ? level == maximum : level <= maximum)
            << "player " << player << " " << Get_Facility(n)->f_name << " level " << level;
      }
    }
  }
}

}  // namespace

// The stellar kinds: what they read from their type, their names, the
// asteroid field's resource bounds and texts, the warp point's size limit
// and the derived concealment of storms and asteroid fields.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Global_Formats.h"
#include "tests/galaxy/Space_Object_Test_Fixture.h"

using namespace Space_Object_Test;

namespace {

// The tests change the shared Game_Settings, Game_Options and Stellar_Object_Types in place, so a
// value set for one case stays in force until a later line of the same test sets it again.
class Stellar_Objects : public TSpace_Object_Test {};

// Type 0 and type 6 both find no stellar type. The name is taken all the same, figures read as 0,
// the type name and picture file as empty, and the size name falls back to text 1 of its section.
TEST_F(Stellar_Objects, AStarWithoutATypeKeepsOnlyItsName) {
  TStar star;
  star.Set_Star_Values(0, "Orphan");
  EXPECT_EQ(star.Get_Name(), "Orphan");
  EXPECT_EQ(star.Get_Radius(), 0);
  EXPECT_EQ(star.Get_Picture_Number(), 0);
  EXPECT_EQ(star.Get_Picture_Scale(), 0);
  EXPECT_EQ(star.Get_Type_Name(), "");
  EXPECT_EQ(star.Get_Star_Size(), 0);
  EXPECT_EQ(star.Get_Star_Size_Name(), Text(Sec::SectorTypeConstants, 1));
  star.Set_Star_Values(6, "Beyond the types");
  EXPECT_EQ(star.Get_Picture_File(1), "");
  EXPECT_EQ(star.Get_Star_Property_2(), 0);
}

TEST_F(Stellar_Objects, AWarpPointNamesItsDestinationOnceTheEmpireHasExploredIt) {
  TWarp_Point warp;
  warp.Set_Warp_Point_Values(Warp_Type, 1, Sector_B);
  EXPECT_EQ(warp.Get_Name(), Text(Sec::SpaceObject_WarpPoint, 1));
  EXPECT_EQ(warp.Get_Warp_Destination_Text(), "");
  // The warp point itself is not touched here, so the longer name has to be put together from the
  // system's explored flag when it is asked for.
  System(1).Set_Explored_By_Player(1, true);
  EXPECT_EQ(warp.Get_Name(), Text(Sec::SpaceObject_WarpPoint, 1) + " " +
                                 Text(Sec::SpaceObject_WarpPoint, 2) + " Halveth");
  // The number 9 is kept as given, but the name drops back to the plain one because no system can
  // supply a name.
  warp.Set_Warp_Destination(9, Sector_B);  // no such system
  EXPECT_EQ(warp.Get_Name(), Text(Sec::SpaceObject_WarpPoint, 1));
  EXPECT_EQ(warp.Get_Warp_Destination_System(), 9);
}

TEST_F(Stellar_Objects, AWarpPointsSizeLimitComesFromItsSizeClass) {
  // Size class n reads entry n - 1: class 1 gives Warp_Value[0] = 1000 and class 5 gives
  // Warp_Value[4] = 5000. Classes 0 and 6 lie outside the five entries and give 100000.
  for (int n = 0; n < 5; ++n) Game_Settings->Warp_Value[n] = 1000 * (n + 1);
  const struct {
    std::uint8_t size_class;
    std::int32_t limit;
  } cases[] = {{0, 100000}, {1, 1000}, {2, 2000}, {5, 5000}, {6, 100000}};
  for (const auto& c : cases) {
    // The shared type is changed before the object is made, so the new warp point cannot hold a
    // limit from the case before.
    Stellar_Object_Types[Warp_Type]->Warp_Point_Details->Size_Class = c.size_class;
    const std::unique_ptr<TSpace_Object> object = Make_Object(Space_Object_Kind::Warp_Point);
    const auto& warp = dynamic_cast<const TWarp_Point&>(*object);
    EXPECT_EQ(warp.Get_Size_Limit(), c.limit) << int(c.size_class);
    EXPECT_EQ(warp.Get_Warp_Point_Value_Text(),
              Real_To_Short_Text(c.limit) + " " + Text(Sec::SpaceObject_WarpPoint, 5));
  }
}

struct Resource_Case {
  bool finite;
  std::int32_t value, stored;
};

// Without finite resources a value is a percentage held to 0 to 250 here, so 300 becomes 250. With
// them it is an amount of at most 999000000. Negative values become 0 in both modes.
TEST_F(Stellar_Objects, AsteroidResourcesStayWithinTheGameSettingsBounds) {
  const Resource_Case cases[] = {
      {false, -5, 0},
      {false, 300, 250},
      {false, 120, 120},
      {true, -5, 0},
      {true, 1000000000, 999000000},
      {true, 300, 300},
  };
  for (const Resource_Case& c : cases) {
    Game_Options->Finite_Resources = c.finite;
    TAsteroids rock;
    rock.Set_Resource_Value(2, c.value);
    EXPECT_EQ(rock.Get_Resource_Value(2), c.stored) << c.finite << " " << c.value;
    // A number past the third resource is ignored on writing and reads as 0, so it cannot disturb
    // the other values.
    rock.Set_Resource_Value(4, 7);  // no fourth resource
    EXPECT_EQ(rock.Get_Resource_Value(4), 0);
  }
  Game_Options->Finite_Resources = false;
  // Raising the minimum lifts a smaller percentage to it: 5 is stored as 20.
  Game_Settings->Planet_Value_Step_1 = 20;  // the percentage minimum
  TAsteroids rock;
  rock.Set_Resource_Value(1, 5);
  EXPECT_EQ(rock.Get_Resource_Value(1), 20);
}

TEST_F(Stellar_Objects, AsteroidAmountsShowInThousandsOrMillionsRoundedUp) {
  const struct {
    std::int32_t value;
    std::string text;
  } cases[] = {{1000, "1" + Text(Sec::SpaceObject_Asteroids, 2)},
               {1500, "2" + Text(Sec::SpaceObject_Asteroids, 2)},
               {0, "0" + Text(Sec::SpaceObject_Asteroids, 2)},
               {1500000, "2" + Text(Sec::SpaceObject_Asteroids, 3)}};
  Game_Options->Finite_Resources = true;
  TAsteroids rock;
  for (const auto& c : cases) {
    // Written straight to the array, past the bounds of Set_Resource_Value. Resource 1 of the text
    // lies at index 0.
    rock.Resource_Values[0] = c.value;
    EXPECT_EQ(rock.Get_Asteroid_Text_2(1), c.text) << c.value;
  }
  // The same field now reads as a percentage, so 40 gives "40%" with no thousands or millions
  // text.
  Game_Options->Finite_Resources = false;
  rock.Resource_Values[0] = 40;
  EXPECT_EQ(rock.Get_Asteroid_Text_2(1), "40%");
}

TEST_F(Stellar_Objects, ConcealmentIsDerivedNotCopiedAndRecomputedOnLoad) {
  for (std::uint8_t kind : {Space_Object_Kind::Storm, Space_Object_Kind::Asteroids}) {
    const std::unique_ptr<TSpace_Object> object = Make_Object(kind);
    const std::int32_t level = object->Get_Sector_Concealment_Level();
    // A level of 0 here would make the comparisons with the copy below prove nothing.
    EXPECT_GT(level, 0);
    std::unique_ptr<TSpace_Object> copy = object->New_Instance();
    copy->Copy_From(*object, 2);
    // The copy starts at 0 although its source has a level, so whoever copies a storm or asteroid
    // field must call Recalculate_Values before using the level.
    EXPECT_EQ(copy->Get_Sector_Concealment_Level(), 0) << int(kind);
    copy->Recalculate_Values();
    EXPECT_EQ(copy->Get_Sector_Concealment_Level(), level);
    std::unique_ptr<TSpace_Object> read = object->New_Instance();
    ASSERT_TRUE(Load(*read, Saved(*object)));
    // Loading needs this second step, after which the level is again that of the saved object.
    read->After_Load();
    EXPECT_EQ(read->Get_Sector_Concealment_Level(), level) << int(kind);
  }
}

// The bands are 0, 1 to 5, 6 to 10, and 11 upwards. The cases sit on both sides of each limit, so
// 5 still takes text 3 and 6 already text 4.
TEST_F(Stellar_Objects, ConcealmentLevelsFallIntoBands) {
  const struct {
    std::int32_t level;
    int text;
  } cases[] = {{0, 2}, {1, 3}, {5, 3}, {6, 4}, {10, 4}, {11, 5}};
  TStorm storm;
  for (const auto& c : cases) {
    storm.Concealment_Level = c.level;
    EXPECT_EQ(storm.Get_Storm_Concealment_Text(), Text(Sec::SpaceObject_Storm, c.text)) << c.level;
  }
}

}  // namespace

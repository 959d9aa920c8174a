// What an empire holds in the galaxy: whether it has anything left, the
// removal of its objects when it is eliminated, and the facilities its
// objects carry below the level research has reached.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Empire_Test_Support.h"
#include "empire/PlanetOwner.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Planet.h"
#include "galaxy/SpaceObject_Ship.h"
#include "gamedata/Datafile_Facility.h"
#include "rules/Abilities_Results.h"

namespace {

// Checks what an empire owns on the map: whether it has anything left, what its elimination
// removes, and which facilities in its cargo could be raised to a higher level. The fixture sets
// up three empires and a single explored system, and its helpers place ships and colonies there
// and hand back their ids. The system list, object list, facilities and ability results are
// globals, so each test works on shared state that TearDown has to release.
constexpr std::int32_t Sector = 100100;

class Empire_Holdings : public TEmpire_Test {
 protected:
  void SetUp() override {
    TEmpire_Test::SetUp();
    Init_Ability_Results();
    Number_Of_Players = 3;
    for (int id = 1; id <= 3; ++id) Empire_List->Create_Empire(id);
    System_List = std::make_unique<TSystem_List>();
    System_List->Set_Count(1);
    System_List->Set_Explored(1, 1);
    Space_Object_List = std::make_unique<TSpace_Object_List>();
  }
  void TearDown() override {
    // Objects go before the systems they refer to, and both before the base class ends its own
    // set-up.
    Space_Object_List.reset();
    System_List.reset();
    Free_Facilities();
    Free_Ability_Results();
    TEmpire_Test::TearDown();
  }

  static TEmpire& Empire(int id) { return *Empire_List->Get_Empire(id); }

  // Returns the id, which is what the tests keep, since the helpers' ships and planets are locals
  // that end with the call.
  static std::int32_t Add(TSpace_Object& object) {
    object.System = 1;
    object.Sector = Sector;
    return Space_Object_List->Add_Object(object);
  }
  static std::int32_t Add_Ship(std::uint16_t owner) {
    TShip ship;
    ship.Owner = owner;
    return Add(ship);
  }
  // One cargo item of a test colony, the owner's: a population group
  // (race, amount) or a facility (id, level).
  struct TStock {
    std::uint8_t Kind;
    std::int32_t Id, Value;
  };
  static TStock Population(std::int32_t race, std::int32_t amount) {
    return {Cargo_Kind::Population, race, amount};
  }
  static TStock Facility(std::int32_t id, std::int32_t level) {
    return {Cargo_Kind::Facility, id, level};
  }
  // A colony of the owner carrying the cargo items.
  static std::int32_t Add_Colony(std::uint16_t owner, const std::vector<TStock>& cargo) {
    TPlanet planet;
    TPlanet_Owner& colony = planet.Colonize(owner);
    for (const TStock& s : cargo)
      if (s.Kind == Cargo_Kind::Population)
        colony.Cargo.Add_Population(owner, std::uint16_t(s.Id), s.Value, 0, 0, false);
      else
        colony.Cargo.Add_Facility(owner, s.Id, s.Value, 0, false);
    return Add(planet);
  }

  static std::vector<std::int32_t> Ids(const TLongintList& list) {
    std::vector<std::int32_t> ids;
    for (int n = 1; n <= list.Count(); ++n) ids.push_back(list.Get_Item(n));
    return ids;
  }
};

TEST_F(Empire_Holdings, AnEmpireHasNothingLeftWithoutAnObjectThatTakesOrders) {
  struct TCase {
    const char* Name;
    // A plain function pointer is enough, as the lambdas capture nothing and call only static
    // helpers.
    void (*Fill)();
    bool Nothing_Left;  // for empire 1
  };
  const TCase cases[] = {
      {"an empty galaxy", [] {}, true},
      {"another empire's ship and colony",
       [] {
         Add_Ship(2);
         Add_Colony(2, {Population(1, 50)});
       },
       true},
      {"an ownerless planet",
       [] {
         TPlanet planet;
         Add(planet);
       },
       true},
      {"a ship", [] { Add_Ship(1); }, false},
      {"a colony without population", [] { Add_Colony(1, {}); }, false},
      {"a populated colony", [] { Add_Colony(1, {Population(1, 50)}); }, false},
  };
  for (const TCase& c : cases) {
    // A new list for each case, so that objects of the case before do not count as holdings.
    Space_Object_List = std::make_unique<TSpace_Object_List>();
    c.Fill();
    EXPECT_EQ(Empire(1).Has_Nothing_Left(), c.Nothing_Left) << c.Name;
  }
  // The last check runs with neither list present, and the answer must still be true.
  Space_Object_List.reset();
  System_List.reset();
  EXPECT_TRUE(Empire(1).Has_Nothing_Left()) << "without a galaxy";
}

TEST_F(Empire_Holdings, EliminationMarksEveryObjectOfTheEmpireAndNoOther) {
  const std::int32_t ship = Add_Ship(1);
  const std::int32_t colony = Add_Colony(1, {});
  const std::int32_t other = Add_Ship(2);
  // Marking comes first, and Eliminate then acts on it. The objects are only put on the pending
  // list at this point, so that list is read before Delete_Marked_Objects takes them off the map.
  Empire(1).Mark_For_Elimination();
  Empire(1).Eliminate();
  EXPECT_TRUE(Empire(1).Eliminated);
  EXPECT_EQ(Ids(Space_Object_List->Get_Pending_Deletions()),
            (std::vector<std::int32_t>{ship, colony}));
  ASSERT_TRUE(Space_Object_List->Delete_Marked_Objects());
  EXPECT_TRUE(Empire(1).Has_Nothing_Left());
  EXPECT_NE(Space_Object_List->Get_Object_By_ID(other), nullptr);
  EXPECT_FALSE(Empire(2).Has_Nothing_Left());
}

TEST_F(Empire_Holdings, CarriedFacilitiesBelowTheReachedLevelAreCountedPerType) {
  // Facility ids start at 1, so slot 0 stays empty and Facility_Count leaves it out.
  Facilities.resize(1);
  for (const std::int16_t maximum : {3, 1}) {
    Facilities.push_back(std::make_unique<TFacility>());
    Facilities.back()->f_maximum_level = maximum;
  }
  Facility_Count = 2;
  TEmpire_Research& research = Empire(1).Get_Research();
  // Fills in the reached levels from the facilities just made. The counts below compare against
  // them, so the two ASSERTs stop the test if they are not 3 and 1.
  research.Recalculate_Availability(false);
  ASSERT_EQ(research.Get_Facility_Level(1), 3);
  ASSERT_EQ(research.Get_Facility_Level(2), 1);
  // Only the first facility here is below its reached level, 1 against 3. The others are at 1 of 1
  // and 3 of 3, and the population group is no facility.
  const std::int32_t first =
      Add_Colony(1, {Facility(1, 1), Population(1, 50), Facility(2, 1), Facility(1, 3)});
  // Type 1 at level 2 and type 2 at level 0 can be raised. Id 9 has no facility data and is passed
  // over.
  const std::int32_t second = Add_Colony(1, {Facility(1, 2), Facility(9, 1), Facility(2, 0)});
  const std::int32_t ship = Add_Ship(1);

  struct TCase {
    const char* Name;
    std::int32_t Object_Id;
    std::vector<std::int32_t> Object_Ids;
    std::vector<std::int32_t> Types, Levels, Counts;
  };
  // A non-zero object id is used alone: for the second case a count that included the list would
  // give 2 for type 1. With id 0 the list is used, where the ship has no cargo, 99 is no object,
  // and the two colonies add up to 2 of type 1. Levels holds the level reached, not the one
  // carried.
  const TCase cases[] = {
      {"one colony", first, {}, {1}, {3}, {1}},
      {"the id before the list", second, {first}, {1, 2}, {3, 1}, {1, 1}},
      {"a list of objects", 0, {ship, second, 99, first}, {1, 2}, {3, 1}, {2, 1}},
      {"an object without cargo", ship, {}, {}, {}, {}},
      {"nothing asked", 0, {}, {}, {}, {}},
  };
  for (const TCase& c : cases) {
    TLongintList object_ids, types, levels, counts;
    for (const std::int32_t id : c.Object_Ids) object_ids.Add(id);
    types.Add(7);  // the lists start empty
    research.Get_Upgradable_Facilities_In_Cargo(c.Object_Id, object_ids, types, levels, counts);
    EXPECT_EQ(Ids(types), c.Types) << c.Name;
    EXPECT_EQ(Ids(levels), c.Levels) << c.Name;
    EXPECT_EQ(Ids(counts), c.Counts) << c.Name;
  }
}

}  // namespace

// What an empire holds in the galaxy: whether it has anything left and the
// removal of its objects when it is eliminated.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Empire_Test_Support.h"
#include "empire/PlanetOwner.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Planet.h"
#include "galaxy/SpaceObject_Ship.h"
#include "rules/Abilities_Results.h"

namespace {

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
    Space_Object_List.reset();
    System_List.reset();
    Free_Ability_Results();
    TEmpire_Test::TearDown();
  }

  static TEmpire& Empire(int id) { return *Empire_List->Get_Empire(id); }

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
  // A colony of the owner carrying the cargo items.
  static std::int32_t Add_Colony(std::uint16_t owner, const std::vector<TCargo_Item>& cargo) {
    TPlanet planet;
    TPlanet_Owner& colony = planet.Colonize(owner);
    for (const TCargo_Item& item : cargo) colony.Cargo.Add_Item_Copy(item);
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
    void (*Fill)();
    bool Nothing_Left;  // for empire 1
  };
  const TCase cases[] = {
      {"an empty galaxy", [] {}, true},
      {"another empire's ship and colony",
       [] {
         Add_Ship(2);
         Add_Colony(2, {TCargo_Item::Make_Population(1, 2, 50)});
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
      {"a populated colony", [] { Add_Colony(1, {TCargo_Item::Make_Population(1, 1, 50)}); },
       false},
  };
  for (const TCase& c : cases) {
    Space_Object_List = std::make_unique<TSpace_Object_List>();
    c.Fill();
    EXPECT_EQ(Empire(1).Has_Nothing_Left(), c.Nothing_Left) << c.Name;
  }
  Space_Object_List.reset();
  System_List.reset();
  EXPECT_TRUE(Empire(1).Has_Nothing_Left()) << "without a galaxy";
}

TEST_F(Empire_Holdings, EliminationMarksEveryObjectOfTheEmpireAndNoOther) {
  const std::int32_t ship = Add_Ship(1);
  const std::int32_t colony = Add_Colony(1, {});
  const std::int32_t other = Add_Ship(2);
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

}  // namespace

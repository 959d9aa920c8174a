// A colony's cargo under fire through its planet: the hit on the one carried
// unit a combat piece stands for, a hit's walk over the facilities, and
// ground troops left alone on the planet taking it over.

#include <vector>

#include "combat_model/Combat_Draw_Object.h"
#include "core/Global_Random.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "tests/empire/Cargo_Test_Support.h"
#include "tests/support/Damage_Hit.h"

namespace {

class TColony_Cargo_Test : public TCargo_Test {
 protected:
  static const TEmpire_Log_Entry_List& Log(std::uint16_t empire) {
    return Empire_List->Get_Empire(empire)->Get_Event_Log();
  }
};

TEST_F(TColony_Cargo_Test, A_Piece_Hits_Only_The_Carried_Unit_It_Stands_For) {
  TCargo_Item_List& cargo = Colony->Cargo;
  const std::int32_t unit = cargo.Add_Unit(2, Unit_Vehicle_Type, Scout, false, false);
  cargo.Get_Item_By_Id(unit)->Get_Unit_Payload()->Shields = 5;  // the hit lands on them
  cargo.Add_Population(2, 1, 50, 0, 0, false);
  const std::int32_t people = cargo.Get_Item(cargo.Count())->Id;
  struct TCase {
    const char* name;
    std::int32_t item_id;
    bool destroyed, hit;
    std::int32_t items_after;
  };
  const TCase cases[] = {
      {"a population item", people, false, false, 2},
      {"no such item", 999, false, false, 2},
      {"the unit", unit, true, true, 1},
      {"the unit once gone", unit, false, false, 1},
  };
  TCombat_Draw_Object piece(Combat_Piece_Kind::Unit);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    piece.Cargo_Item_Id = c.item_id;
    bool hit = !c.hit;
    EXPECT_EQ(Planet.Damage_Cargo(&piece, Damage_Hit(1000), hit), c.destroyed);
    EXPECT_EQ(hit, c.hit);
    EXPECT_EQ(cargo.Count(), c.items_after);
    EXPECT_EQ(cargo.Get_Total_Population(), 50);
  }
  bool hit = true;
  EXPECT_FALSE(Planet.Damage_Cargo(nullptr, Damage_Hit(1000), hit));
  EXPECT_FALSE(hit);
  Planet.Remove_Colony();
  piece.Cargo_Item_Id = people;
  EXPECT_FALSE(Planet.Damage_Cargo(&piece, Damage_Hit(1000), hit));
}

// Three facilities of 80 structure and a hit of 100: the walk starts after
// the drawn place, the first facility it meets is destroyed and the rest of
// the hit goes to the next place, past the facility that moved into the
// freed one; after the last place comes the first.
TEST_F(TColony_Cargo_Test, A_Hit_Goes_On_After_A_Destroyed_Facility) {
  struct TCase {
    std::int32_t draw;
    int destroyed, damaged;  // 1-based places before the hit
  };
  for (const TCase& c : {TCase{1, 2, 1}, TCase{2, 3, 1}, TCase{3, 1, 3}}) {
    SCOPED_TRACE(c.draw);
    Colony = &Planet.Colonize(2);
    for (std::int32_t facility : {1, 2, 1}) Colony->Cargo.Add_Facility(2, facility, 1, 0, false);
    std::vector<std::int32_t> ids;
    for (std::int32_t n = 1; n <= Colony->Cargo.Count(); ++n)
      ids.push_back(Colony->Cargo.Get_Item(n)->Id);
    std::int32_t seed = 1;
    do {
      Set_Random_Seed(++seed);
    } while (Random_Integer(1, 3) != c.draw);
    Set_Random_Seed(seed);
    bool hit = false;
    EXPECT_FALSE(Planet.Apply_Damage(Damage_Hit(100), hit));
    EXPECT_TRUE(hit);
    ASSERT_EQ(Colony->Cargo.Count(), 2);
    EXPECT_EQ(Colony->Cargo.Get_Item_By_Id(ids[std::size_t(c.destroyed - 1)]), nullptr);
    for (int place = 1; place <= 3; ++place) {
      const TCargo_Item* item = Colony->Cargo.Get_Item_By_Id(ids[std::size_t(place - 1)]);
      if (place != c.destroyed) {
        EXPECT_EQ(item->Get_Damage(), place == c.damaged ? 20 : 0) << "place " << place;
      }
    }
    Planet.Remove_Colony();
  }
}

TEST_F(TColony_Cargo_Test, Ground_Troops_Left_Alone_Take_The_Planet) {
  Vehicle_Unit_Types->Set_Capability("Scout", 19);
  Type().Structure_Percent = 0;  // the hit reaches the people alone
  struct TCase {
    const char* name;
    std::uint16_t troops_of_owner, troops_of_other;
    std::int32_t people;
    std::uint16_t owner_after;
    int taker_entry_kind, loser_entry_kind;
  };
  const TCase cases[] = {
      {"invaders alone", 0, 3, 50, 3, 17, 14},
      {"invaders alone, the people killed", 0, 3, 5, 3, 17, 14},
      {"defenders stand", 2, 3, 50, 2, 0, 0},
      {"defenders alone", 2, 0, 50, 2, 0, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (std::uint16_t empire : {2, 3}) Empire_List->Get_Empire(empire)->Get_Event_Log().Clear();
    Colony = &Planet.Colonize(2);
    Colony->Cargo.Add_Population(2, 1, c.people, 0, 0, false);
    for (std::uint16_t empire : {c.troops_of_owner, c.troops_of_other})
      if (empire != 0) Colony->Cargo.Add_Unit(empire, Unit_Vehicle_Type, Scout, false, false);
    bool hit = false;
    EXPECT_FALSE(Planet.Apply_Damage(Damage_Hit(10), hit));
    EXPECT_TRUE(hit);
    ASSERT_TRUE(Planet.Is_Colonized());
    EXPECT_EQ(Planet.Get_Owner_Empire(), c.owner_after);
    EXPECT_EQ(Colony->Cargo.Get_Total_Population(), std::max(0, c.people - 20));
    const bool captured = c.owner_after != 2;
    ASSERT_EQ(Log(3).Count(), captured ? 1 : 0);
    ASSERT_EQ(Log(2).Count(), captured ? 1 : 0);
    if (!captured) continue;
    EXPECT_EQ(Log(3).Get_Entry(1)->Entry_Kind, c.taker_entry_kind);
    EXPECT_EQ(Log(2).Get_Entry(1)->Entry_Kind, c.loser_entry_kind);
    EXPECT_EQ(Log(2).Get_Entry(1)->Party_Id, 3);
    EXPECT_EQ(Colony->Cargo.Get_Item(Colony->Cargo.Count())->Get_Owner_Id(), 3);
  }
}

}  // namespace

// Warp arrivals: the times and offsets of units, fleets and the rest with
// the pieces scattered or not, the mishap chance, the order of the transit
// criteria, and the share of units an arriving carrier launches.
#include "combat_model/Combat_Arrivals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "core/Global_Random.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/WarpTransitType.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "gamedata/Datafile_VehicleUnitTypes.h"
#include "tests/galaxy/Space_Object_Test_Fixture.h"

namespace {

using namespace Space_Object_Test;
using namespace Combat_Piece_Kind;

// The object id that ties arrivals to their warp point. The gate piece carries it as Object_Id and
// arriving pieces are added with it as their origin.
constexpr std::int32_t Gate = 77;
constexpr float Gate_Radius = 30;

// A piece whose transit values the test sets.
struct TArriving_Piece : TCombat_Draw_Object {
  // Empire 1 owns the pieces because its transit settings are the ones the tests change through
  // Settings.
  explicit TArriving_Piece(std::uint8_t type) : TCombat_Draw_Object(type) { Owner_Empire = 1; }
  std::int32_t Get_Fleet_Id() const override { return Fleet; }
  std::int32_t Get_Transit_Order() const override { return Transit; }
  float Get_Size() const override { return Size; }
  float Get_Maximum_Speed() const override { return Speed; }
  float Get_Damage() const override { return Damage; }
  float Get_Shields() const override { return Shields; }
  float Get_Armor() const override { return Armour; }
  std::int32_t Get_Crew() const override { return Crew; }
  double Get_Experience() const override { return Experience; }

  std::int32_t Fleet = 0, Transit = 0, Crew = 0;
  float Size = 0, Speed = 0, Damage = 0, Shields = 0, Armour = 0;
  double Experience = 0;
};

// Sets up a combat with a single warp point piece and lets tests add pieces that are due through
// it. Scheduling gives each of those pieces a record with its arrival time, its offset from the
// gate and whether a mishap strikes, and Records reads them back. The piece list and the unit
// maker are globals and are cleared after each test.
class Combat_Arrivals : public TSpace_Object_Test {
 protected:
  void SetUp() override {
    TSpace_Object_Test::SetUp();
    Game_Settings->Combat_Map_Limit = 4000;
    // The chance of a mishap in percent; the mishap test changes this same value.
    Game_Settings->Combat_Value_241 = 10;
    ASSERT_TRUE(Init_Global_Combat_Values(1, Sector_A, false, false, true, 0, 0, 0, false));
    Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
    auto gate = std::make_unique<TArriving_Piece>(Warp_Point);
    // The id is set directly, so the gate is known by its number without a game object being
    // registered for it.
    gate->Object_Id = Gate;
    gate->Set_Radius(Gate_Radius);
    Combat_Draw_Object_List->Add_Piece(std::move(gate), 0);
    Set_Random_Seed(11);
  }
  void TearDown() override {
    // The launch tests install a function that holds a pointer to their fixture, so it has to go
    // before the fixture does.
    Set_Arrival_Unit_Pieces_Maker(nullptr);
    Combat_Draw_Object_List.reset();
    Clear_Global_Combat_Values();
    TSpace_Object_Test::TearDown();
  }

  static TArriving_Piece& Arriving(std::uint8_t type, std::int32_t fleet = 0,
                                   std::int32_t transit = 0) {
    auto piece = std::make_unique<TArriving_Piece>(type);
    piece->Fleet = fleet;
    piece->Transit = transit;
    TArriving_Piece& added = *piece;
    // Naming the gate as third argument is what makes the piece an arrival and not one that is
    // present from the start.
    Combat_Draw_Object_List->Add_Piece(std::move(piece), 0, Gate);
    return added;
  }
  // Answers a reference to the empire's own settings, so a change made through it counts for the
  // next scheduling.
  static TWarp_Transit_Type& Settings() {
    return Empire_List->Get_Empire(1)->Get_Warp_Transit_Type();
  }
  // The records by piece id.
  static std::map<std::int32_t, TWarp_Point_Object> Records() {
    std::int32_t count = 0;
    TWarp_Point_Object_Array records;
    Combat_Draw_Object_List->Get_Warp_Records(count, records);
    std::map<std::int32_t, TWarp_Point_Object> by_piece;
    // Keyed by piece id, because the tests add pieces in a different order from the one in which
    // they arrive.
    for (const TWarp_Point_Object& record : records) by_piece[record.Piece_Id] = record;
    return by_piece;
  }
};

TEST_F(Combat_Arrivals, UnitsThenFleetPlacesThenTheRestOneIntervalApart) {
  struct Case {
    bool scatter;
    std::int32_t units[3], first, second, second_too, lone;
  };
  // Arrivals are 4000 apart. Scattered units share the first time, 4000, and the fleet follows at
  // 8000. One by one, the units take 8000, 12000 and 16000, which pushes the fleet's first place
  // to 20000 and the lone ship to 28000.
  const Case cases[] = {{true, {4000, 4000, 4000}, 8000, 12000, 12000, 16000},
                        {false, {8000, 12000, 16000}, 20000, 24000, 24000, 28000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scatter ? "scattered" : "one by one");
    // This removes the fixture's gate as well, so a new one is added below. It comes after the
    // arrivals, which shows that the gate needn't be first in the list.
    Combat_Draw_Object_List->Clear();
    Settings().Set_Scatter(c.scatter);
    // Added out of their order: the lone ship, the fleet's second place
    // twice around its first, then the units.
    const TArriving_Piece& lone = Arriving(Ship);
    const TArriving_Piece& second = Arriving(Ship, 5, 2);
    const TArriving_Piece& first = Arriving(Ship, 5, 1);
    // It shares fleet and transit order with the other second ship. The two must get the same
    // time, and just one of them is moved aside.
    const TArriving_Piece& second_too = Arriving(Ship, 5, 2);
    std::vector<const TArriving_Piece*> units;
    for (int n = 0; n < 3; ++n) units.push_back(&Arriving(Unit));
    auto gate = std::make_unique<TArriving_Piece>(Warp_Point);
    gate->Object_Id = Gate;
    gate->Set_Radius(Gate_Radius);
    Combat_Draw_Object_List->Add_Piece(std::move(gate), 0);
    Combat_Space_Schedule_Warp_Arrivals();
    const auto records = Records();
    for (std::size_t n = 0; n < units.size(); ++n) {
      const TWarp_Point_Object& unit = records.at(units[n]->Piece_Id);
      EXPECT_EQ(unit.Arrival_Time, c.units[n]) << n;
      // Each axis is checked by itself against the gate's radius of 30.
      EXPECT_LT(std::fabs(unit.Offset.X), Gate_Radius) << n;
      EXPECT_LT(std::fabs(unit.Offset.Y), Gate_Radius) << n;
      EXPECT_EQ(unit.Offset.Z, 0) << n;
      // The offset must be zero exactly when scattering is off, so a scattered unit that lands on
      // the centre is a failure too.
      EXPECT_EQ(unit.Offset == TVector3{}, !c.scatter) << n;
    }
    EXPECT_EQ(records.at(first.Piece_Id).Arrival_Time, c.first);
    EXPECT_EQ(records.at(second.Piece_Id).Arrival_Time, c.second);
    EXPECT_EQ(records.at(second_too.Piece_Id).Arrival_Time, c.second_too);
    EXPECT_EQ(records.at(lone.Piece_Id).Arrival_Time, c.lone);
    // The first of a place comes at the warp point itself, a second one of
    // the same place beside it, scattered or not.
    EXPECT_EQ(records.at(first.Piece_Id).Offset, TVector3{});
    EXPECT_EQ(records.at(second.Piece_Id).Offset, TVector3{});
    EXPECT_NE(records.at(second_too.Piece_Id).Offset, TVector3{});
    EXPECT_EQ(records.at(lone.Piece_Id).Offset, TVector3{});
  }
}

TEST_F(Combat_Arrivals, TheMishapStrikesOnARollOfAtMostTheChance) {
  struct Case {
    std::int32_t chance;
    // The bounds are wide around the expected count, so that the test doesn't hang on one seed: 1
    // % of 200 is 2 and may be 0 to 10, 10 % is 20 and may be 5 to 40. At 0 and at 100 the result
    // is exact.
    int fewest, most;  // of 200 scattered units
  };
  for (const Case& c : {Case{0, 0, 0}, Case{1, 0, 10}, Case{10, 5, 40}, Case{100, 200, 200}}) {
    SCOPED_TRACE(testing::Message() << c.chance << " %");
    Combat_Draw_Object_List->Clear();
    auto gate = std::make_unique<TArriving_Piece>(Warp_Point);
    gate->Object_Id = Gate;
    Combat_Draw_Object_List->Add_Piece(std::move(gate), 0);
    // Changed before scheduling, which is where the rolls are made.
    Game_Settings->Combat_Value_241 = c.chance;
    for (int n = 0; n < 200; ++n) Arriving(Unit);
    // The control piece: even at a chance of 100 it must come through unharmed.
    const TArriving_Piece& lone = Arriving(Ship);  // not scattered: never struck
    Combat_Space_Schedule_Warp_Arrivals();
    int struck = 0;
    // The flag counts as 0 or 1, so the sum is the number of pieces struck.
    for (const auto& [id, record] : Records()) struck += record.Hit_On_Arrival;
    EXPECT_GE(struck, c.fewest);
    EXPECT_LE(struck, c.most);
    EXPECT_FALSE(Records().at(lone.Piece_Id).Hit_On_Arrival);
  }
}

TEST_F(Combat_Arrivals, TheTransitCriteriaDecideInTheirOrder) {
  struct TStats {
    float size = 0, speed = 0, damage = 0, shields = 0, armour = 0;
    std::uint8_t target_class = 0;
    std::int32_t weapons = 0;
    double experience = 0;
  };
  struct Case {
    const char* name;
    std::vector<std::uint8_t> criteria;  // empty: the defaults 16, 6, 7, 9
    TStats a, b;
    int order;  // -1: a comes first, 1: b comes first
  };
  // Values left out are 0 and therefore tie. In the first case a has damage 50 against 0 but still
  // comes first, since the kind order is asked before the damage. Under criterion 17 sizes 1 and 2
  // tie, because a number above 16 compares nothing.
  const Case cases[] = {
      {"the kind order first", {}, {.damage = 50, .target_class = 1}, {.target_class = 2}, -1},
      {"then the less damaged",
       {},
       {.damage = 10, .shields = 0},
       {.damage = 20, .shields = 90},
       -1},
      {"then the better shielded", {}, {.shields = 30}, {.shields = 50}, 1},
      {"then the better armoured", {}, {.armour = 40}, {.armour = 10}, -1},
      {"all four tied", {}, {.size = 5}, {.size = 9}, 0},
      {"1: the larger first", {1}, {.size = 100}, {.size = 50}, -1},
      {"4: the slower first", {4}, {.speed = 10}, {.speed = 5}, 1},
      {"14: the less experienced first", {14}, {.experience = 1}, {.experience = 3}, -1},
      {"15: the armed first", {15}, {.weapons = 0}, {.weapons = 2}, 1},
      {"a criterion past 16 ties", {17, 0}, {.size = 1}, {.size = 2}, 0},
      {"a tie passes to the next", {2, 10}, {.size = 4, .armour = 1}, {.size = 4, .armour = 2}, -1},
  };
  const auto piece = [](const TStats& stats) {
    auto p = std::make_unique<TArriving_Piece>(Ship);
    p->Size = stats.size;
    p->Speed = stats.speed;
    p->Damage = stats.damage;
    p->Shields = stats.shields;
    p->Armour = stats.armour;
    // The target class and weapon count are set in the base class's own fields; the other values
    // go through the overridden getters.
    p->Target_Class = stats.target_class;
    p->Usable_Weapon_Count = stats.weapons;
    p->Experience = stats.experience;
    return p;
  };
  for (const Case& c : cases) {
    TWarp_Transit_Type settings;
    // Positions past the end of the list are set to 0, or the defaults would remain there and
    // decide ties. For {2, 10} position 1 gets 2, position 2 gets 10 and the rest get 0.
    if (!c.criteria.empty())
      for (int position = 1; position <= Warp_Transit_Criterion_Count; ++position)
        settings.Set_Criterion(position, position <= int(c.criteria.size())
                                             ? c.criteria[std::size_t(position) - 1]
                                             : 0);
    const auto a = piece(c.a), b = piece(c.b);
    EXPECT_EQ(Compare_Arrivals_By_Transit(*a, *b, settings), c.order) << c.name;
    // Swapping the pieces must turn the sign around and leave a tie at 0. Sorting by this
    // comparison depends on that.
    EXPECT_EQ(Compare_Arrivals_By_Transit(*b, *a, settings), -c.order) << c.name;
  }
  // Fleets: by fleet id, then by transit order.
  TArriving_Piece a(Ship), b(Ship);
  // The lower fleet id wins before the transit order is looked at: b comes first with fleet 1,
  // although its order of 5 is behind a's 1.
  a.Fleet = 2, a.Transit = 1, b.Fleet = 1, b.Transit = 5;
  EXPECT_EQ(Compare_Arrivals_By_Fleet(a, b), 1);
  // With both in fleet 2 the transit order decides, and 1 comes before 5.
  b.Fleet = 2;
  EXPECT_EQ(Compare_Arrivals_By_Fleet(a, b), -1);
  b.Transit = 1;
  EXPECT_EQ(Compare_Arrivals_By_Fleet(a, b), 0);
}

// A carrier of empire 1 holding five drones (unit type 1, vehicle type 8,
// launchable) arrives through the gate.
class Combat_Arrival_Launches : public Combat_Arrivals {
 protected:
  void SetUp() override {
    Combat_Arrivals::SetUp();
    // A global that outlives the test, so the old value is kept and put back in TearDown.
    m_players = Number_Of_Players;
    Number_Of_Players = 3;
    // The tables are emptied first because the design below refers to its component and its size
    // by number 1, which must be the entries added here.
    Free_Components();
    Free_Vehicle_Sizes();
    Vehicle_Unit_Types = std::make_unique<TVehicle_Unit_Types>();
    Vehicle_Design_List = std::make_unique<TVehicle_Design_List>();
    auto component = std::make_unique<TShip_Component>();
    component->Tonnage_Space_Taken_Formula = Formula_List->Add_Unnamed("10");
    component->Tonnage_Structure_Formula = Formula_List->Add_Unnamed("40");
    Components.push_back(std::move(component));
    // The count is kept apart from the vector and has to be set to match it; the same goes for the
    // vehicle sizes below.
    Component_Count = 1;
    Vehicle_Unit_Types->Add_Type("Drone");
    Vehicle_Unit_Types->Set_Capability("Drone", 2);
    // The limit of 10 is above the five drones carried, so the percentage alone decides how many
    // are launched.
    Vehicle_Unit_Types->Set_Launch_Limit("Drone", 10);
    auto size = std::make_unique<TVehicle_Size>();
    size->Name = "Drone";
    // The same type number is passed to Add_Unit when the drones are loaded.
    size->Vehicle_Type = 8;
    size->Capacity_Formula = Formula_List->Add_Unnamed("10");
    Vehicle_Sizes.push_back(std::move(size));
    Vehicle_Size_Count = 1;
    auto design = std::make_unique<TVehicle_Design>();
    design->Empire_Id = 1;
    design->Name = "Drone";
    design->Vehicle_Size_Id = 1;
    TVehicle_Comp_Rec record;
    record.Setup(1, 0, design.get(), 1, 0, 0);
    design->Get_Components().Add_Component_Copy(record);
    const std::int32_t drone = Vehicle_Design_List->Add_Design(std::move(design));
    TShip ship;
    ship.Name = "Ark";
    ship.Owner = 1;
    ship.System = 1;
    ship.Sector = Sector_A;
    ship.Vehicle_State = 0;
    for (const TAbility_Record& ability : {Ability(184, "1"), Ability(167, "1000")})
      ship.Get_Inherent_Abilities().Add_Ability(ability);
    Carrier = Space_Object_List->Get_Object_By_ID(Space_Object_List->Add_Object(ship));
    for (int n = 0; n < 5; ++n) Carrier->Get_Cargo()->Add_Unit(1, 8, drone, false, false);
    auto piece = std::make_unique<TArriving_Piece>(Ship);
    piece->Object_Id = Carrier->Id;
    // The raw pointer is taken before the piece is moved into the list, which then owns it.
    Carrier_Piece = piece.get();
    Combat_Draw_Object_List->Add_Piece(std::move(piece), 0, Gate);
    // Stands in for the code that turns a launched group into pieces. It adds one piece for each
    // unit of the group, all with the group's object id, and hands on the warp point, so that the
    // units arrive through the gate as well.
    Set_Arrival_Unit_Pieces_Maker([this](std::int32_t group_id, std::int32_t carrier_id,
                                         std::int32_t warp_point, const TVector3&) {
      const TSpace_Object& group = *Space_Object_List->Get_Object_By_ID(group_id);
      EXPECT_EQ(carrier_id, Carrier->Id);
      for (std::int32_t n = 1; n <= group.Get_Cargo()->Count_Units(); ++n) {
        auto unit = std::make_unique<TArriving_Piece>(Unit);
        unit->Object_Id = group_id;
        Unit_Pieces.push_back(unit.get());
        Combat_Draw_Object_List->Add_Piece(std::move(unit), 0, warp_point);
      }
    });
  }
  // The tables filled by this class are emptied first and the base class is torn down last, since
  // they were filled on top of its setup.
  void TearDown() override {
    Vehicle_Design_List.reset();
    Free_Components();
    Free_Vehicle_Sizes();
    Vehicle_Unit_Types.reset();
    Number_Of_Players = m_players;
    Combat_Arrivals::TearDown();
  }

  TSpace_Object* Carrier = nullptr;
  TArriving_Piece* Carrier_Piece = nullptr;
  std::vector<TArriving_Piece*> Unit_Pieces;

 private:
  std::uint16_t m_players = 0;
};

TEST_F(Combat_Arrival_Launches, ACarrierLaunchesItsShareOfUnitsRoundedDown) {
  struct Case {
    std::int32_t percentage, launched;
  };
  // The share is rounded down: 10 % of five is 0.5 and launches none, 50 % is 2.5 and launches 2,
  // 60 % is 3 exactly.
  for (const Case& c : {Case{0, 0}, Case{10, 0}, Case{50, 2}, Case{60, 3}, Case{100, 5}}) {
    SCOPED_TRACE(testing::Message() << c.percentage << " %");
    const std::int32_t before = Carrier->Get_Cargo()->Count_Units();
    Unit_Pieces.clear();
    Launch_Units_On_Arrival(*Carrier_Piece, c.percentage, Gate);
    // Makes sure the last pass gave all its units back; otherwise the numbers below would start
    // from the wrong stock.
    ASSERT_EQ(before, 5);
    EXPECT_EQ(Carrier->Get_Cargo()->Count_Units(), 5 - c.launched);
    EXPECT_EQ(std::int32_t(Unit_Pieces.size()), c.launched);
    // Back into the carrier for the next case.
    for (std::int32_t id = 1; id <= Space_Object_List->Get_Last_Id(); ++id)
      if (TSpace_Object* group = Space_Object_List->Get_Object_By_ID(id);
          group && group->Get_Kind() == Space_Object_Kind::Unit_Group) {
        // The first item is taken again and again, because each transfer removes it and the next
        // one moves up. The loop ends when the group is empty, so it relies on every transfer
        // moving something; the large amount keeps it from being cut short.
        while (group->Get_Cargo()->Count() > 0)
          Carrier->Get_Cargo()->Transfer_From(
              1, *group->Get_Cargo(), group->Get_Cargo()->Get_Item(1)->Id, 1e9, 1, false, false, 0);
      }
  }
}

TEST_F(Combat_Arrival_Launches, LaunchedUnitsArriveFirstAndTheCarrierAfterThem) {
  // Launching happens inside the scheduling, before the times are handed out, so pieces made
  // during this call get records too.
  Combat_Space_Schedule_Warp_Arrivals();  // the defaults: all five, scattered
  EXPECT_EQ(Carrier->Get_Cargo()->Count_Units(), 0);
  ASSERT_EQ(Unit_Pieces.size(), 5u);
  const auto records = Records();
  for (const TArriving_Piece* unit : Unit_Pieces)
    EXPECT_EQ(records.at(unit->Piece_Id).Arrival_Time, 4000);
  // The carrier is one interval behind its five units, which share the time 4000 because they are
  // scattered.
  EXPECT_EQ(records.at(Carrier_Piece->Piece_Id).Arrival_Time, 8000);
}

}  // namespace

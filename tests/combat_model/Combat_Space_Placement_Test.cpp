// The start placement of a sector's objects: the empires' directions, the
// spacing, objects that keep their places, the arrival side, carried units
// around their planets, fleets in formation, the ring and grid searches and
// the place of an object for which every search fails.
#include "combat_model/Combat_Space_Placement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <utility>

#include "core/Global_Random.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Fleet.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "gamedata/Datafile_Formations.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "tests/galaxy/Space_Object_Test_Fixture.h"

namespace {

using namespace Space_Object_Test;

// The sizes given to ships and bases and to units. Two units of one group must therefore stand at
// least 2 * 3 = 6 apart.
constexpr float Hull_Size = 5, Unit_Size = 3;

// Fixture for one sector of system 1, with vehicle sizes, designs and a fixed random seed. The
// helpers add objects to the global list, Place runs the placement, and the tests then read
// positions from the objects and spacing and directions from Combat_Space_Placement.
class Combat_Placement : public TSpace_Object_Test {
 protected:
  void SetUp() override {
    TSpace_Object_Test::SetUp();
    Use_Three_By_Three_Grid();
    // The scale bounds the combat area. With 1000 an object may stand up to 950 from the centre,
    // the figure the test of objects that keep their places relies on.
    Game_Settings->Space_Combat_Scale = 1000;
    // The list is emptied first because designs refer to sizes by number: the three added below
    // must become 1, 2 and 3.
    Free_Vehicle_Sizes();
    // A ship, a base and a unit.
    for (std::uint16_t type : {std::uint16_t{1}, std::uint16_t{2}, std::uint16_t{8}}) {
      auto size = std::make_unique<TVehicle_Size>();
      size->Vehicle_Type = type;
      size->Real_Value = type == 8 ? Unit_Size : Hull_Size;
      Vehicle_Sizes.push_back(std::move(size));
    }
    // The count is kept apart from the vector and must be set to match it.
    Vehicle_Size_Count = 3;
    Vehicle_Design_List = std::make_unique<TVehicle_Design_List>();
    // Size 3 is the unit, although its vehicle type is 8. The design list must exist before this
    // call.
    Unit_Design = Design(3, 0);
    Set_Random_Seed(7);
  }
  void TearDown() override {
    // The placement table is a global, so its rows are dropped before the objects and designs of
    // the test go.
    Combat_Space_Placement.Reset();
    Free_Formations();
    Vehicle_Design_List.reset();
    Free_Vehicle_Sizes();
    TSpace_Object_Test::TearDown();
  }

  // A design of the vehicle size (1 ship, 2 base) whose weapons reach that far.
  static std::int32_t Design(std::int32_t size, float range) {
    auto design = std::make_unique<TVehicle_Design>();
    design->Empire_Id = 1;
    design->Vehicle_Size_Id = size;
    const std::int32_t id = Vehicle_Design_List->Add_Design(std::move(design));
    // The range is written to the design held by the list, found again by its id, since ownership
    // has already moved there.
    Vehicle_Design_List->Get_Design_By_Id(id)->Max_Weapon_Range[0] = range;
    return id;
  }
  // A ship in sector A of system 1 that came from the sector given (0: new).
  static TShip& Add_Ship(std::uint16_t owner, std::int32_t design, std::int32_t from_system = 0,
                         std::int32_t from_sector = 0) {
    TShip ship;
    ship.Owner = owner;
    ship.System = 1;
    ship.Sector = Sector_A;
    ship.Design_Id = design;
    ship.Previous_System = from_system;
    ship.Previous_Sector = from_sector;
    return Added<TShip>(ship);
  }
  static TPlanet& Add_Planet(std::uint16_t owner, std::uint16_t type = Rock_Type) {
    TPlanet planet;
    planet.System = 1;
    planet.Sector = Sector_A;
    planet.Set_Stellar_Type(type);
    // Owner 0 leaves the planet without a colony.
    if (owner != 0) planet.Colonize(owner);
    return Added<TPlanet>(planet);
  }
  template <typename T>
  static T& Added(const TSpace_Object& object) {
    // The object returned is the one in the list, so tests can change it before Place and read it
    // afterwards. The cast to a reference throws if the list holds another kind.
    return dynamic_cast<T&>(
        *Space_Object_List->Get_Object_By_ID(Space_Object_List->Add_Object(object)));
  }
  // A unit group of the owner in sector A carrying that many units.
  TUnit_Group& Add_Unit_Group(std::uint16_t owner, int units) const {
    TUnit_Group group;
    group.Owner = owner;
    group.System = 1;
    group.Sector = Sector_A;
    for (int n = 0; n < units; ++n)
      group.Get_Cargo()->Add_Unit(owner, 8, Unit_Design, false, false);
    return Added<TUnit_Group>(group);
  }
  static TSpace_Object& Object(std::int32_t id) { return *Space_Object_List->Get_Object_By_ID(id); }
  static void Place() { Combat_Space_Sector_Grid_Placement(1, Sector_A); }
  static float Distance(const TVector3& a, const TVector3& b) {
    // Only X and Y count; the height is left out.
    return std::hypot(a.X - b.X, a.Y - b.Y);
  }
  std::int32_t Unit_Design = 0;

  static std::pair<std::int32_t, std::int32_t> Direction(std::uint16_t empire) {
    std::pair<std::int32_t, std::int32_t> d;
    Combat_Space_Placement.Get_Direction(empire, d.first, d.second);
    return d;
  }
  // Every object of the sector holds a place, none overlapping another.
  static void Expect_All_Placed_Apart() {
    TLongintList ids;
    System(1).Get_Sector_Object_IDs(Sector_A, ids);
    // The id list counts from 1 to Count() inclusive.
    for (std::int32_t i = 1; i <= ids.Count(); ++i) {
      const TSpace_Object& a = Object(ids.Get_Item(i));
      // A failed assertion leaves only this helper, and the calling test goes on.
      ASSERT_TRUE(a.Has_Combat_Position) << a.Id;
      // Starting at i + 1 checks each pair once and never compares an object with itself.
      for (std::int32_t j = i + 1; j <= ids.Count(); ++j) {
        const TSpace_Object& b = Object(ids.Get_Item(j));
        // Touching is not enough: the distance must be strictly greater than the two radii
        // together.
        EXPECT_GT(Distance(a.Combat_Position, b.Combat_Position), a.Get_Radius() + b.Get_Radius())
            << a.Id << " and " << b.Id;
      }
    }
  }
};

TEST_F(Combat_Placement, NewEmpiresTakeDistinctNeighbourDirectionsAndTheDefenderTheCentre) {
  struct Case {
    std::int32_t seed;
    int empires;  // new empires 2, 3, ... besides the planet's owner 1
  };
  // Two new empires are tried with several seeds; 8 fill every neighbour direction exactly, and 11
  // force some to share.
  for (const Case& c : {Case{1, 2}, Case{2, 2}, Case{3, 2}, Case{4, 2}, Case{5, 8}, Case{6, 11}}) {
    SCOPED_TRACE(testing::Message() << "seed " << c.seed << ", " << c.empires << " empires");
    // A fresh list for each case starts without the previous case's objects, which would otherwise
    // crowd the same sector.
    Space_Object_List = std::make_unique<TSpace_Object_List>();
    Set_Random_Seed(c.seed);
    const TPlanet& planet = Add_Planet(1);
    const std::int32_t design = Design(1, 0);
    for (std::uint16_t empire = 2; empire < 2 + c.empires; ++empire)
      for (int n = 0; n < 2; ++n) Add_Ship(empire, design);
    Place();
    Expect_All_Placed_Apart();
    EXPECT_EQ(Combat_Space_Placement.Get_Defending_Empire(), 1);
    EXPECT_EQ(planet.Combat_Position, TVector3{});
    std::set<std::pair<std::int32_t, std::int32_t>> taken;
    for (std::uint16_t empire = 2; empire < 2 + c.empires; ++empire) {
      const auto d = Direction(empire);
      // Direction (0, 0) is the centre, which belongs to the defending empire.
      EXPECT_NE(d, std::make_pair(0, 0)) << empire;
      taken.insert(d);
    }
    // Eight neighbours: beyond eight empires some share one.
    EXPECT_EQ(taken.size(), std::size_t(std::min(c.empires, 8)));
    // Each empire's ships stand close around its own direction's centre,
    // a little farther out where two empires share it.
    const float p = float(Combat_Space_Placement.Get_Spacing());
    for (std::int32_t id = 1; id <= Space_Object_List->Get_Last_Id(); ++id) {
      const TSpace_Object& ship = Object(id);
      if (ship.Get_Kind() != Space_Object_Kind::Ship) continue;
      const auto d = Direction(ship.Get_Owner_Empire());
      // The count includes the ship's own empire, so 1 means that it has the direction to itself.
      int sharing = 0;
      for (std::uint16_t empire = 2; empire < 2 + c.empires; ++empire)
        sharing += Direction(empire) == d;
      // The centre of a direction lies one spacing out on each axis: with a spacing of 50,
      // direction (1, -1) is centred on (50, -50). The allowed distance doubles from 30 to 60 when
      // empires share the direction.
      EXPECT_LE(Distance(ship.Combat_Position, {p * d.first, p * d.second, 0}),
                sharing == 1 ? 30 : 60)
          << id;
      EXPECT_EQ(ship.Combat_Facing, 0) << id;
    }
  }
}

TEST_F(Combat_Placement, TheSameSeedGivesTheSamePlaces) {
  // Builds the whole sector from nothing with the same seed, so two calls can differ only if the
  // placement depends on something besides the seed and the objects.
  const auto places = [&] {
    Space_Object_List = std::make_unique<TSpace_Object_List>();
    Set_Random_Seed(21);
    Add_Planet(1);
    const std::int32_t design = Design(1, 30);
    for (std::uint16_t empire = 1; empire <= 3; ++empire) {
      Add_Ship(empire, design);
      // The second ship of each empire comes from another sector of the same system, which brings
      // the arrival side into the comparison beside the new ships.
      Add_Ship(empire, design, 1, TGame_Settings::Make_Location(2, 0));
    }
    const TUnit_Group& units = Add_Unit_Group(1, 3);
    Place();
    std::vector<TVector3> points;
    for (std::int32_t id = 1; id <= Space_Object_List->Get_Last_Id(); ++id)
      points.push_back(Object(id).Combat_Position);
    for (std::int32_t n = 1; n <= 3; ++n)
      points.push_back(units.Get_Cargo()->Get_Item(n)->Position);
    // The final state of the random generator is appended as a further point, so the two runs must
    // also draw equally often and not merely end at the same places.
    points.push_back({float(Get_Random_State()), 0, 0});
    return points;
  };
  const std::vector<TVector3> first = places();
  EXPECT_EQ(places(), first);
}

TEST_F(Combat_Placement, SpacingFollowsTheLongestWeaponAndTheCrowd) {
  struct Case {
    float range;
    int ships;
    std::int32_t spacing, half;
  };
  // The numbers fit twice the longest range with a floor of 50, enlarged for a crowd: range 40
  // gives 80 with 49 ships, 80 * 1.5 = 120 with 60 and 80 * 2 = 160 with 100. Range 20 would give
  // 40 but is raised to 50, and 60 ships make that 75, whose half is cut to 37.
  const Case cases[] = {{0, 10, 50, 25},   {20, 10, 50, 25},   {40, 49, 80, 40},
                        {40, 60, 120, 60}, {40, 100, 160, 80}, {20, 60, 75, 37}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ships << " ships of range " << c.range);
    Space_Object_List = std::make_unique<TSpace_Object_List>();
    const std::int32_t design = Design(1, c.range);
    // The ships are dealt out in turn to empires 1, 2 and 3.
    for (int n = 0; n < c.ships; ++n) Add_Ship(std::uint16_t(1 + n % 3), design);
    Place();
    EXPECT_EQ(Combat_Space_Placement.Get_Spacing(), c.spacing);
    EXPECT_EQ(Combat_Space_Placement.Get_Half_Spacing(), c.half);
    Expect_All_Placed_Apart();
  }
}

TEST_F(Combat_Placement, PlacedObjectsKeepTheirPlacesOrArePulledIntoTheArea) {
  struct Case {
    const char* name;
    TVector3 start, expected;
  };
  // An object outside is pulled straight toward the centre until it is 950 away. (3000, -4000) is
  // 5000 out, so both coordinates shrink by 950 / 5000 = 0.19 to (570, -760). Exactly 950 counts
  // as inside.
  const Case cases[] = {{"inside", {120, -80, 0}, {120, -80, 0}},
                        {"on the edge", {0, 950, 0}, {0, 950, 0}},
                        {"beyond the edge", {2000, 0, 0}, {950, 0, 0}},
                        {"far out diagonally", {3000, -4000, 0}, {570, -760, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Space_Object_List = std::make_unique<TSpace_Object_List>();
    TShip& ship = Add_Ship(2, Design(1, 0));
    // A position set before Place marks the ship as already placed; the second ship has none and
    // must be found one around it.
    ship.Set_Combat_Position(c.start);
    ship.Set_Combat_Facing(1.25f);
    Add_Ship(3, Design(1, 0));
    Place();
    EXPECT_NEAR(ship.Combat_Position.X, c.expected.X, 1e-3);
    EXPECT_NEAR(ship.Combat_Position.Y, c.expected.Y, 1e-3);
    // The facing is kept even when the position had to be pulled in.
    EXPECT_EQ(ship.Combat_Facing, 1.25f);
  }
  // A carried unit that holds a place keeps it.
  const TUnit_Group& added = Add_Unit_Group(2, 2);
  // The group joins the sector left by the last case. Its first unit has a place before Place runs
  // again and its second has none, so both paths are taken within one group.
  added.Get_Cargo()->Get_Item(1)->Set_Position({300, 40, 0});
  Place();
  EXPECT_EQ(added.Get_Cargo()->Get_Item(1)->Position, (TVector3{300, 40, 0}));
  EXPECT_TRUE(added.Get_Cargo()->Get_Item(2)->Has_Position);
}

TEST_F(Combat_Placement, AShipStartsOnTheSideItCameFromFacingIntoTheSector) {
  // Two columns apart the sectors lie level; a neighbouring column lies half
  // a row off.
  const float pi = std::numbers::pi_v<float>;
  struct Case {
    const char* name;
    std::int32_t from_x, from_y;
    TVector3 centre;
    float heading;  // below 0: not checked exactly
  };
  // Positive Y is the south side. A heading h points along (-sin h, cos h), so 3 * pi / 2 faces
  // east, pi / 2 west and pi north, each into the sector from the side named. The half-row offset
  // puts the west neighbour on a diagonal.
  const Case cases[] = {{"from the west", -2, 0, {-100, 0, 0}, 3 * pi / 2},
                        {"from the east", 2, 0, {100, 0, 0}, pi / 2},
                        {"from the south", 0, 1, {0, 100, 0}, pi},
                        {"from the west neighbour", -1, 0, {-100, 100, 0}, -1},
                        {"from the same sector", 0, 0, {}, 3 * pi / 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Space_Object_List = std::make_unique<TSpace_Object_List>();
    const TShip& ship =
        Add_Ship(2, Design(1, 0), 1, TGame_Settings::Make_Location(c.from_x, c.from_y));
    Place();
    EXPECT_NEAR(ship.Combat_Position.X, c.centre.X, 1e-3);
    EXPECT_NEAR(ship.Combat_Position.Y, c.centre.Y, 1e-3);
    // A negative heading marks the diagonal case, for which only the direction test below applies.
    if (c.heading >= 0) {
      EXPECT_NEAR(ship.Combat_Facing, c.heading, 1e-5);
    }
    // Its heading takes it toward the centre of the sector.
    const float h = ship.Combat_Facing;
    // The product of the heading and the ship's position is at most 0 when the ship does not face
    // outward. From the west it is 1 * -100 = -100; for the ship standing on the centre it is 0
    // and proves nothing.
    EXPECT_LE(-std::sin(h) * c.centre.X + std::cos(h) * c.centre.Y, 0);
  }
  // From another system: near the centre, facing a whole turn over 1..360.
  Space_Object_List = std::make_unique<TSpace_Object_List>();
  const TShip& ship = Add_Ship(2, Design(1, 0), 2, Sector_A);
  Place();
  EXPECT_LE(Distance(ship.Combat_Position, {}), 30);
  // Dividing the full turn by the facing must give a whole number: a facing of pi / 2 gives 4. A
  // facing of 0 would give infinity and fail the check below.
  const double steps = 2 * std::numbers::pi / ship.Combat_Facing;
  EXPECT_NEAR(steps, std::round(steps), 1e-3);
}

TEST_F(Combat_Placement, CarriedUnitsGatherAroundTheirPlanetElseAWarpPoint) {
  struct Case {
    const char* name;
    bool own_planet, warp_point;
  };
  for (const Case& c : {Case{"own planet", true, true}, Case{"warp point only", false, true},
                        Case{"neither", false, false}}) {
    SCOPED_TRACE(c.name);
    Space_Object_List = std::make_unique<TSpace_Object_List>();
    // Without an own planet there is still an uncolonized one in the sector, which must not
    // attract the units.
    const TPlanet& planet = Add_Planet(c.own_planet ? 2 : 0);
    const TSpace_Object* gate = nullptr;
    if (c.warp_point) {
      std::unique_ptr<TSpace_Object> warp = Make_Object(Space_Object_Kind::Warp_Point);
      // The warp point gets its place beforehand, well away from the centre, so gathering around
      // it cannot be mistaken for gathering around the planet or the empire's direction.
      warp->Set_Combat_Position({400, 0, 0});
      gate = &Object(Space_Object_List->Add_Object(*warp));
    }
    const TUnit_Group& units = Add_Unit_Group(2, 3);
    Place();
    const float p = float(Combat_Space_Placement.Get_Spacing());
    const auto d = Direction(2);
    // The choice follows the order of preference: the own planet wins even when a warp point is
    // present, and the centre of the empire's direction is the last resort.
    const TVector3 around = c.own_planet   ? planet.Combat_Position
                            : c.warp_point ? gate->Combat_Position
                                           : TVector3{p * d.first, p * d.second, 0};
    // Units stand 10 beyond the edge of what they gather around. In the last case there is nothing
    // to surround, the value goes unused and only a distance of at most 30 is checked.
    const float ring = 10 + (c.own_planet ? planet.Get_Radius() : gate ? gate->Get_Radius() : 0);
    for (std::int32_t n = 1; n <= 3; ++n) {
      const TCargo_Item& unit = *units.Get_Cargo()->Get_Item(n);
      ASSERT_TRUE(unit.Has_Position) << n;
      if (c.own_planet || c.warp_point)
        EXPECT_NEAR(Distance(unit.Position, around), ring, 1e-3) << n;
      else
        EXPECT_LE(Distance(unit.Position, around), 30) << n;
      for (std::int32_t m = 1; m < n; ++m)  // units of one group do not overlap
        EXPECT_GE(Distance(unit.Position, units.Get_Cargo()->Get_Item(m)->Position), 2 * Unit_Size)
            << n << ", " << m;
    }
    // The group itself gets no position; only the units it carries do.
    EXPECT_FALSE(units.Has_Combat_Position);
  }
}

TEST_F(Combat_Placement, FleetsStandByTheirFormationsTurnedToTheLeader) {
  // Fleet formations 1 (the second combat mode) and 2 (the first): group 2
  // one row behind or two columns right of the centre cell; group formation
  // 1: the second member one column right.
  const auto formation = [](float spacing_x, float spacing_y, TFormation_Position cell) {
    auto f = std::make_unique<TFormation>();
    // The centre cell is (2, 2), and a position's offset is its cell minus this one, times the
    // spacing. Cell (4, 2) with spacing 40 therefore lies 2 * 40 = 80 to the right.
    f->Origin_X = f->Origin_Y = 2;
    f->Spacing_X = spacing_x;
    f->Spacing_Y = spacing_y;
    // Positions count from 1: entry 0 of the vector is a filler and is not included in the count.
    f->Position_Count = 1;
    f->Positions = {TFormation_Position{}, cell};
    return f;
  };
  // An empty entry takes index 0, so the formations pushed after it get the numbers 1 and 2 by
  // which the fleet names them.
  Fleet_Formations.resize(1);
  Fleet_Formations.push_back(formation(50, 50, {2, 3, 0, 1}));
  Fleet_Formations.push_back(formation(40, 40, {4, 2, 0, 1}));
  Fleet_Formation_Count = 2;
  Task_Force_Formations.resize(1);
  Task_Force_Formations.push_back(formation(20, 20, {3, 2, 1, 1}));
  Task_Force_Formation_Count = 1;
  const float pi = std::numbers::pi_v<float>;
  struct Case {
    const char* name;
    std::int32_t from_sector;  // 0: new
    std::uint8_t moved_in;
    TVector3 member, second_group;  // offsets from the fleet's leader
  };
  // The offsets are turned with the leader. At facing 0 the member is 20 to the right and the
  // second group 50 behind, at (0, -50); facing west, at pi / 2, (x, y) becomes (-y, x), giving
  // (0, 20) and (50, 0).
  const Case cases[] = {
      {"facing ahead", 0, 0, {20, 0, 0}, {0, -50, 0}},
      {"facing west after coming from the east",
       TGame_Settings::Make_Location(2, 0),
       0,
       {0, 20, 0},
       {50, 0, 0}},
      {"moved in: the first mode's formations", 0, 1, {20, 0, 0}, {80, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Space_Object_List = std::make_unique<TSpace_Object_List>();
    TEmpire& empire = *Empire_List->Get_Empire(2);
    // The empire outlives the case, unlike the object list, so the fleet of the previous case has
    // to be removed.
    empire.Get_Fleets().Clear();
    TFleet fleet(empire);
    fleet.Name = "Pike";
    fleet.System = 1;
    fleet.Location = Sector_A;
    // The two formations are deliberately crossed, 2 for the first mode and 1 for the second, so
    // taking the wrong mode shows up as a wrong offset of the second group.
    fleet.Fleet_Formation_1 = 2;
    fleet.Fleet_Formation_2 = 1;
    const std::uint16_t id = std::uint16_t(empire.Get_Fleets().Add_Fleet(fleet, false));
    // Changes must go to the fleet held by the empire, found by the id that Add_Fleet returned,
    // and not to the local one.
    TFleet& added = *empire.Get_Fleets().Get_Fleet(id);
    const std::int32_t design = Design(1, 0);
    const auto member = [&](std::uint16_t group) -> TShip& {
      // A sector of 0 means a new ship, for which the previous system must be 0 as well.
      TShip& ship = Add_Ship(2, design, c.from_sector ? 1 : 0, c.from_sector);
      ship.Fleet_Id = id;
      ship.Fleet_Group = group;
      ship.Fleet_Flag = 1;
      ship.Arrived = c.moved_in;
      return ship;
    };
    const TShip& lead = member(1);
    const TShip& second = member(1);
    const TShip& other_lead = member(2);
    for (int group : {1, 2}) {
      added.Groups[std::size_t(group)].Used = 1;
      added.Groups[std::size_t(group)].Formation_1 = added.Groups[std::size_t(group)].Formation_2 =
          1;
    }
    // Leaders are named by object id, so they can be set only after the ships are in the list.
    added.Groups[1].Leader = lead.Id;
    added.Groups[2].Leader = other_lead.Id;
    Place();
    Expect_All_Placed_Apart();
    const TVector3 at = lead.Combat_Position;
    EXPECT_NEAR(second.Combat_Position.X - at.X, c.member.X, 1e-3);
    EXPECT_NEAR(second.Combat_Position.Y - at.Y, c.member.Y, 1e-3);
    EXPECT_NEAR(other_lead.Combat_Position.X - at.X, c.second_group.X, 1e-3);
    EXPECT_NEAR(other_lead.Combat_Position.Y - at.Y, c.second_group.Y, 1e-3);
    EXPECT_EQ(second.Combat_Facing, lead.Combat_Facing);
    EXPECT_EQ(other_lead.Combat_Facing, lead.Combat_Facing);
    EXPECT_NEAR(lead.Combat_Facing, c.from_sector ? pi / 2 : 0, 1e-5);
    // The member's formation point is where it was placed; group leaders
    // have none.
    float x = 0, y = 0;
    // Asked after placement, the function must arrive at the same point that Place used for this
    // member, in the same mode.
    ASSERT_TRUE(Get_Fleet_Formation_Point(second, c.moved_in != 0, x, y));
    EXPECT_NEAR(x, second.Combat_Position.X, 1e-3);
    EXPECT_NEAR(y, second.Combat_Position.Y, 1e-3);
    EXPECT_FALSE(Get_Fleet_Formation_Point(lead, c.moved_in != 0, x, y));
    EXPECT_FALSE(Get_Fleet_Formation_Point(other_lead, c.moved_in != 0, x, y));
  }
}

// The searches over a table filled by hand: a blocker of its size at the
// centre.
class Combat_Placement_Search : public Combat_Placement {
 protected:
  // The blocker stands at the centre and the mover has no place yet. The searches are made on
  // behalf of the mover, whose own row must not hinder it.
  void SetUp() override {
    Combat_Placement::SetUp();
    Blocker = &Add_Ship(2, Design(1, 0));
    Blocker->Set_Combat_Position({});
    Mover = &Add_Ship(3, Design(1, 0));
  }
  // Refills the table with the blocker at the given size, whatever the ship's real radius is. It
  // resets the table first, so rows for units have to be added after this call.
  void Block(float size) {
    Combat_Space_Placement.Reset();
    Combat_Space_Placement.Add_Row(*Blocker, 0, size);
    Combat_Space_Placement.Add_Row(*Mover, 0, 0);
  }
  TShip* Blocker = nullptr;
  TShip* Mover = nullptr;
};

TEST_F(Combat_Placement_Search, TouchingBlocksAnObjectButNotACarriedUnit) {
  TUnit_Group& units = Add_Unit_Group(2, 2);
  // Only the first unit is placed, so the second one's row must block nobody.
  units.Get_Cargo()->Get_Item(1)->Set_Position({0, 100, 0});
  struct Case {
    const char* name;
    TVector3 point;
    std::int32_t id, cargo;
    bool free;
  };
  // Both sizes are 10, so they touch at a distance of 20: that blocks beside an object but is
  // allowed beside a carried unit, where 19.5 is too near. A row is skipped only if both id and
  // cargo number match, hence unit 2 is blocked by unit 1 of its own group.
  const Case cases[] = {
      {"touching the object", {20, 0, 0}, Mover->Id, 0, false},
      {"clear of the object", {20.5f, 0, 0}, Mover->Id, 0, true},
      {"the object's own row", {0, 0, 0}, Blocker->Id, 0, true},
      {"touching the unit", {0, 80, 0}, Mover->Id, 0, true},
      {"inside the unit", {0, 80.5f, 0}, Mover->Id, 0, false},
      {"the unit's own row", {0, 100, 0}, units.Id, 1, true},
      {"another unit of the group", {0, 100, 0}, units.Id, 2, false},
      {"an unplaced unit stands nowhere", {0, 300, 0}, Mover->Id, 0, true},
  };
  Block(10);
  Combat_Space_Placement.Add_Row(units, 1, 10);
  Combat_Space_Placement.Add_Row(units, 2, 10);
  for (const Case& c : cases)
    EXPECT_EQ(Combat_Space_Placement.Is_Placement_Free(c.point, c.id, c.cargo, 10), c.free)
        << c.name;
}

TEST_F(Combat_Placement_Search, TheGridSearchesRingByRingUpToItsLimit) {
  struct Case {
    const char* name;
    float centre_x, blocker, limit;
    bool found;
    float ring;  // how many steps out from the centre the point lies
  };
  // Rings lie 2, 4, 6 steps of 10 out, and the first is tried even with limit 0. The search ends
  // once a ring reaches the truncated limit: limit 4 stops after ring 4, while 5.9 becomes 5 and
  // lets ring 6 be tried. There the corner (60, 60) is 84.9 away and clears 70 + 10.
  const Case cases[] = {
      {"a free centre", 100, 15, 0, true, 0},
      {"the first ring", 0, 15, 0, true, 2},
      {"the first ring blocked, limit 0", 0, 30, 0, false, 0},
      {"the first ring blocked, limit 3", 0, 30, 3, true, 4},
      {"everything within the limit blocked", 0, 70, 4, false, 0},
      {"the ring that reaches Trunc(limit) still searched", 0, 70, 5.9f, true, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Block(c.blocker);
    // A value the grid cannot produce, which shows whether a failed search wrote to the result.
    TVector3 point{-1, -1, -1};
    EXPECT_EQ(Combat_Space_Placement.Find_Free_Position_On_Grid({c.centre_x, 0, 0}, 10, Mover->Id,
                                                                point, 0, 0, c.limit),
              c.found);
    if (!c.found) {
      EXPECT_EQ(point, (TVector3{-1, -1, -1}));  // untouched
      continue;
    }
    const float x = point.X - c.centre_x, y = point.Y;
    // The rings are squares, so the larger of the two offsets gives the ring.
    EXPECT_EQ(std::max(std::fabs(x), std::fabs(y)), 10 * c.ring);
    EXPECT_EQ(std::fmod(x, 10.0f), 0);
    EXPECT_EQ(std::fmod(y, 10.0f), 0);
    EXPECT_EQ(point.Z, 0);
  }
}

TEST_F(Combat_Placement_Search, TheRingGrowsAfterItsHundredthFailure) {
  struct Case {
    const char* name;
    float blocker, distance;
    bool found;
    float found_at;
  };
  // From 50, six steps of 10 lead to 110, the sum of the blocker's 100 and the object's 10. In the
  // last case even a step on each of the 1,001 tries would add only about 10,000, far inside the
  // blocker.
  const Case cases[] = {{"free at once", 10, 50, true, 50},
                        {"out past a blocker of 100 by steps of 10", 100, 50, true, 110},
                        {"nothing free within 1,001 tries", 100000, 50, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Block(c.blocker);
    TVector3 point{-1, -1, -1};
    EXPECT_EQ(Combat_Space_Placement.Find_Free_Position_On_Ring({}, 10, Mover->Id, point, 0, 0,
                                                                c.distance),
              c.found);
    if (c.found)
      EXPECT_NEAR(Distance(point, {}), c.found_at, 1e-3);
    else
      EXPECT_EQ(point, (TVector3{-1, -1, -1}));
  }
}

TEST_F(Combat_Placement, AnObjectNoSearchCanPlaceGoesOnTheCentreRing) {
  // A planet of radius 500 covers every point the ship's grids reach; the
  // ring around the centre grows from 25 in steps of 10 past it.
  Add_Type(Stellar_Kind::Planet, 125, 1, "vast", "Vast", 1, 0);
  // The type just added is the last one, so the count of types is also its number.
  const TPlanet& planet = Add_Planet(0, std::uint16_t(Stellar_Object_Type_Count));
  const TShip& ship = Add_Ship(2, Design(1, 0));
  Place();
  EXPECT_EQ(planet.Combat_Position, TVector3{});
  // The ring passes 25, 35 and so on to 505, which is still too near for the ship's own size, and
  // then 515, the first distance that clears the planet.
  EXPECT_NEAR(Distance(ship.Combat_Position, {}), 515, 1e-2);
}

}  // namespace

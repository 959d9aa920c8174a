// A ground combat's loading: defenders land in the colony zone, attackers
// by their comrades or along the edges, stored places inside the map are
// kept, a full map leaves an item where it was, units take what their
// stores lack from the owner's stock, and militia follow the population
// and are logged as placed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "combat_model/CombatObj_GroundFacility.h"
#include "combat_model/CombatObj_GroundUnit.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Combat_Space_Loading.h"
#include "combat_model/Combat_Test_Objects.h"
#include "combat_model/Ground_Collision_Map.h"
#include "combat_model/Ground_Combat_Loading.h"
#include "core/Global_Random.h"
#include "galaxy/SpaceLst.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_XFiles.h"
#include "tests/empire/Cargo_Test_Support.h"

namespace {

// Checks how cargo items get a place on a ground battlefield and become combat pieces, using a
// planet of empire 2 and fake makers. The fixture sets up the globals the loading works on and
// clears them afterwards. A typical test fills the planet's cargo, calls a placement or loading
// function, then reads back item positions, stock, or Loading_Made, which the fake makers fill in
// call order. Random places are drawn hundreds of times from a fixed seed and their extremes
// compared with the expected tiles. Repeated loads need a new piece list and an empty
// Loading_Made.
constexpr int Loading_Fights_On_Ground = Ground_Capability::Fights_On_Ground;

// What a maker was handed.
struct TLoading_Made_Piece {
  std::uint8_t Kind = 0;
  std::int32_t Item_Id = 0;
  // Stays 0 for units loaded from cargo, whose recorder passes 0; facility and militia records
  // hold the owner they were made with.
  std::uint16_t Owner = 0;
  TGround_Unit_Stores Stores;
  // Filled in by the militia recorder; facility and unit records keep 0.
  std::int32_t Design_Id = 0;
};
// Tests address the records by position, so the order of the maker calls matters. The vector
// outlives a test, which is why SetUp empties it.
std::vector<TLoading_Made_Piece> Loading_Made;

// Shared by the three recorders: notes the arguments, then returns a bare piece of the same kind,
// so the loading has something to place and list without the real classes.
std::unique_ptr<TCombat_Draw_Object> Loading_Record_Piece(std::uint8_t kind, std::uint16_t owner,
                                                          std::int32_t item_id,
                                                          const TGround_Unit_Stores& stores) {
  Loading_Made.push_back({kind, item_id, owner, stores});
  auto piece = std::make_unique<TCombat_Draw_Object>(kind);
  piece->Owner_Empire = owner;
  return piece;
}

std::unique_ptr<TCombat_Draw_Object> Loading_Record_Facility(std::int32_t, std::int32_t item_id,
                                                             std::uint16_t owner) {
  return Loading_Record_Piece(Combat_Piece_Kind::Ground_Facility, owner, item_id, {});
}
std::unique_ptr<TCombat_Draw_Object> Loading_Record_Unit(std::int32_t, std::int32_t item_id,
                                                         const TGround_Unit_Stores& stores) {
  return Loading_Record_Piece(Combat_Piece_Kind::Ground_Unit, 0, item_id, stores);
}
std::unique_ptr<TCombat_Draw_Object> Loading_Record_Militia(std::int32_t, std::uint16_t owner,
                                                            std::int32_t, std::int32_t design_id,
                                                            const TGround_Unit_Stores& stores) {
  auto piece = Loading_Record_Piece(Combat_Piece_Kind::Ground_Unit, owner, 0, stores);
  // The shared recorder takes no design, so the id is written into the record it has just pushed.
  // Nothing may push to Loading_Made between the two steps, or back() would be another record.
  Loading_Made.back().Design_Id = design_id;
  return piece;
}

// The tile a placement position stands for.
struct TLoading_Tile {
  std::int32_t X = 0, Y = 0;
};
// X counts from the low edge, Y down from the high edge. On the default map, 30 tiles of 10 units
// from -150 to 150, the point (150, 150) gives X = 300 / 10 = 30 and Y = 30 - 30 = 0. Both edges
// count, so results run 0 .. 30.
TLoading_Tile Loading_Tile_Of(const TGround_Surface_Geometry& g, const TVector3& p) {
  const TVector3 lo = g.Min_Corner();
  return {std::int32_t(std::lround((p.X - lo.X) / g.Tile_Width)),
          std::int32_t(std::lround(float(g.Rows) - (p.Y - lo.Y) / g.Tile_Depth))};
}

class Ground_Combat_Loading_Test : public TCargo_Test {
 protected:
  void SetUp() override {
    TCargo_Test::SetUp();
    Game_Settings = std::make_unique<TGame_Settings>();
    // If this fails, gtest skips the test body but still runs TearDown, so no test runs on
    // half-initialised combat globals.
    ASSERT_TRUE(Init_Global_Combat_Values(0, 0, false, true, false, 0, 0, 0, true));
    Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
    Combat_Draw_Object_List->Create_Ground_Collision_Map();
    Space_Object_List = std::make_unique<TSpace_Object_List>();
    TPlanet world;
    world.Colonize(2);
    Planet_Id = Space_Object_List->Add_Object(world, true);
    // Set on the planet in the list, reached through World(), because the loading finds the planet
    // by its id.
    static_cast<TPlanet&>(World()).Supply_Storage = 1000;
    Loading_Made.clear();
    // The call returns the makers in force until now. TearDown hands them back, so later tests in
    // the same program do not get the recorders.
    Saved_Makers = Set_Ground_Piece_Makers(
        {Loading_Record_Facility, Loading_Record_Unit, Loading_Record_Militia});
    // A fixed seed keeps the range checks on random places from passing in one run and failing in
    // the next.
    Set_Random_Seed(31);
  }
  // The piece list goes before the space objects, and the base class, set up first, comes down
  // last.
  void TearDown() override {
    Set_Ground_Piece_Makers(Saved_Makers);
    Combat_Draw_Object_List.reset();
    Space_Object_List.reset();
    Clear_Global_Combat_Values();
    Game_Settings.reset();
    TCargo_Test::TearDown();
  }
  // Planet_Id must name an object in the list, as the result is dereferenced directly.
  TSpace_Object& World() const { return *Space_Object_List->Get_Object_By_ID(Planet_Id); }
  TCargo_Item_List& Cargo() const { return *World().Get_Cargo(); }
  // The map pointer comes from the current piece list. A test that replaces the list must call
  // Site() again, since an older site would still point at the old list's map. The 2 is the
  // defending empire.
  TGround_Placement_Site Site() const {
    return {&Cargo(), 2, Geometry, Combat_Draw_Object_List->Ground_Map()};
  }
  // Cargo indices start at 1, so Count() is itself the index of the last item; the list must not
  // be empty.
  TCargo_Item& Last() const { return *Cargo().Get_Item(Cargo().Count()); }

  TGround_Surface_Geometry Geometry;
  std::int32_t Planet_Id = 0;
  TGround_Piece_Makers Saved_Makers;
};

TEST_F(Ground_Combat_Loading_Test, DefendersLandInTheZoneAndOthersAlongTheEdges) {
  // The default 30 x 30 map: the colony zone starts at tile 7, defenders
  // stand on 9 .. 20 each way; the rest in the bands 2 .. 5 or 24 .. 28.
  EXPECT_EQ(Geometry.Zone_X0(), 7);
  EXPECT_EQ(Geometry.Zone_Y0(), 7);
  Cargo().Add_Population(2, 1, 50, 50, 1.0f, false);
  // This facility is added with 3 rather than the planet's 2 and is still expected in the colony
  // zone, whereas the unit added with 3, item 5, goes to the edges. That number alone does not
  // decide where an item lands.
  Cargo().Add_Facility(3, 1, 1, 0, false);
  Cargo().Add_Unit(2, Unit_Vehicle_Type, Scout, false, false);
  Cargo().Add_Population(1, 1, 50, 50, 1.0f, false);
  Cargo().Add_Unit(3, Unit_Vehicle_Type, Scout, false, false);
  Cargo().Add_Supplies(false, false, 10);
  const struct {
    std::int32_t Index;
    bool Defender;
  } cases[] = {{1, true}, {2, true}, {3, true}, {4, false}, {5, false}, {6, false}};
  for (const auto& c : cases) {
    const TCargo_Item& item = *Cargo().Get_Item(c.Index);
    std::int32_t low = 99, high = -1;
    // 400 draws give 800 coordinates over the 12 tiles 9 .. 20, enough for both ends to turn up.
    // So low and high check that the range is used in full, not just respected.
    for (int draw = 0; draw < 400; ++draw) {
      // Starting from -1 shows that the search writes its results: an untouched Z would fail the
      // check for 0, and a facing of -1 is no whole number of quarter turns.
      TVector3 position{-1, -1, -1};
      float facing = -1;
      ASSERT_TRUE(Combat_Ground_Find_Place(position, facing, item, c.Index, Site()));
      const TLoading_Tile t = Loading_Tile_Of(Geometry, position);
      EXPECT_EQ(position.Z, 0);
      const float quarter = facing / (std::numbers::pi_v<float> / 2);
      EXPECT_NEAR(quarter, std::round(quarter), 1e-5) << "facing a quarter turn";
      if (c.Defender) {
        EXPECT_TRUE(t.X >= 9 && t.X <= 20 && t.Y >= 9 && t.Y <= 20) << c.Index;
        low = std::min({low, t.X, t.Y});
        high = std::max({high, t.X, t.Y});
        continue;
      }
      // One coordinate in a band is enough, the other may lie anywhere in 2 .. 28: (3, 15) passes
      // and (15, 15) does not.
      const auto band = [](std::int32_t v) { return (v >= 2 && v <= 5) || (v >= 24 && v <= 28); };
      EXPECT_TRUE(t.X >= 2 && t.X <= 28 && t.Y >= 2 && t.Y <= 28) << c.Index;
      EXPECT_TRUE(band(t.X) || band(t.Y)) << c.Index << ": " << t.X << ", " << t.Y;
    }
    if (c.Defender) {
      EXPECT_EQ(low, 9) << c.Index;
      EXPECT_EQ(high, 20) << c.Index;
    }
  }
}

TEST_F(Ground_Combat_Loading_Test, AnAttackerLandsNearItsPlacedComrade) {
  // The comrade's place is clamped into the map before the 5-tile reach,
  // and the reach is clamped to tiles 0 .. 30.
  const TVector3 hi = Geometry.Max_Corner();
  // Tile (12, 14) with a reach of 5 gives 7 .. 17 and 9 .. 19. For (2, 28), 2 - 5 is cut to 0 and
  // 28 + 5 to 30. The last comrade stands 50 units past the high corner, is moved to tile (30, 0)
  // and so gives 25 .. 30 and 0 .. 5.
  const struct {
    TVector3 Comrade;
    std::int32_t X_Low, X_High, Y_Low, Y_High;
  } cases[] = {
      {Ground_Placement_Tile_Position(Geometry, 12, 14), 7, 17, 9, 19},
      {Ground_Placement_Tile_Position(Geometry, 2, 28), 0, 7, 23, 30},
      {{hi.X + 50, hi.Y + 50, 0}, 25, 30, 0, 5},
  };
  for (const auto& c : cases) {
    // Clearing keeps the comrades of earlier cases out of the search. Item 1 becomes the placed
    // comrade and item 2 the unit to place; the search returns its result through the arguments,
    // so all 600 draws start from the same cargo.
    Cargo().Clear();
    Cargo().Add_Unit(3, Unit_Vehicle_Type, Scout, false, false);
    Cargo().Get_Item(1)->Set_Position(c.Comrade);
    Cargo().Add_Unit(3, Unit_Vehicle_Type, Scout, false, false);
    std::int32_t x_low = 99, x_high = -1, y_low = 99, y_high = -1;
    for (int draw = 0; draw < 600; ++draw) {
      TVector3 position;
      float facing = 0;
      ASSERT_TRUE(Combat_Ground_Find_Place(position, facing, Last(), 2, Site()));
      const TLoading_Tile t = Loading_Tile_Of(Geometry, position);
      x_low = std::min(x_low, t.X), x_high = std::max(x_high, t.X);
      y_low = std::min(y_low, t.Y), y_high = std::max(y_high, t.Y);
    }
    EXPECT_EQ(x_low, c.X_Low);
    EXPECT_EQ(x_high, c.X_High);
    EXPECT_EQ(y_low, c.Y_Low);
    EXPECT_EQ(y_high, c.Y_High);
  }
}

TEST_F(Ground_Combat_Loading_Test, AStoredPlaceInsideTheMapIsKept) {
  const TVector3 hi = Geometry.Max_Corner(), lo = Geometry.Min_Corner();
  // The map's edges count as inside: (hi.X, lo.Y) is exactly a corner and is kept, while one unit
  // past a single edge is enough to lose the place.
  const struct {
    TVector3 Stored;
    bool Kept;
  } cases[] = {
      {{12.5f, -33, 0}, true},
      {{hi.X, lo.Y, 0}, true},
      {{hi.X + 1, 0, 0}, false},
      {{0, lo.Y - 1, 0}, false},
      {{lo.X - 0.5f, hi.Y + 3, 0}, false},
  };
  for (const auto& c : cases) {
    Cargo().Clear();
    Cargo().Add_Unit(3, Unit_Vehicle_Type, Scout, false, false);
    Cargo().Get_Item(1)->Set_Position(c.Stored);
    // 0.25 is no quarter turn, so a facing drawn anew could not be mistaken for the stored one.
    Cargo().Get_Item(1)->Set_Facing(0.25f);
    // Takes the planet's id and writes places into the cargo items themselves, unlike
    // Combat_Ground_Find_Place, which gives one back through its arguments.
    Combat_Ground_Place_Cargo(Planet_Id);
    const TCargo_Item& item = *Cargo().Get_Item(1);
    EXPECT_TRUE(item.Has_Position);
    if (c.Kept) {
      EXPECT_EQ(item.Position.X, c.Stored.X);
      EXPECT_EQ(item.Position.Y, c.Stored.Y);
      EXPECT_EQ(item.Facing, 0.25f);
      continue;
    }
    EXPECT_GE(item.Position.X, lo.X);
    EXPECT_LE(item.Position.X, hi.X);
    EXPECT_GE(item.Position.Y, lo.Y);
    EXPECT_LE(item.Position.Y, hi.Y);
  }
}

TEST_F(Ground_Combat_Loading_Test, AFullMapLeavesTheWorkingPlaceAndSearchesStayOnTheMap) {
  // Every cell blocked: the item that finds no room takes the place the
  // item before it left in the pass.
  TCombat_Ground_Collision_Map& map = *Combat_Draw_Object_List->Ground_Map();
  // The static cells are filled before Begin_Rebuild, so the rebuilt map starts out blocked. Both
  // loops include Columns and Rows themselves, so the outermost cells are covered too.
  for (std::int32_t c = 0; c <= map.Columns; ++c)
    for (std::int32_t r = 0; r <= map.Rows; ++r) map.Set_Static_Cell(c, r, 9);
  map.Begin_Rebuild();
  // Item 1 has a place off the map and needs a new one, item 2 has a valid one, item 3 has none.
  // The pass goes in cargo order, so item 3 ends with item 2's (-20, 40) and facing 1.5.
  Cargo().Add_Unit(2, Unit_Vehicle_Type, Scout, false, false);
  Cargo().Get_Item(1)->Set_Position({500, 500, 0});
  Cargo().Add_Unit(3, Unit_Vehicle_Type, Scout, false, false);
  Cargo().Get_Item(2)->Set_Position({-20, 40, 0});
  Cargo().Get_Item(2)->Set_Facing(1.5f);
  Cargo().Add_Unit(3, Unit_Vehicle_Type, Scout, false, false);
  Combat_Ground_Place_Site_Cargo(Site());
  EXPECT_EQ(Cargo().Get_Item(1)->Position.X, 500) << "no room: the stored place stays";
  EXPECT_EQ(Cargo().Get_Item(3)->Position.X, -20);
  EXPECT_EQ(Cargo().Get_Item(3)->Position.Y, 40);
  EXPECT_EQ(Cargo().Get_Item(3)->Facing, 1.5f);
  // Militia take over no earlier item's place: on a full map the call returns 0 and runs no maker.
  EXPECT_EQ(Combat_Ground_Load_Militia_Piece(World(), *Vehicle_Design_List->Get_Design_By_Id(Scout),
                                             *Combat_Draw_Object_List, 50, 100),
            0);
  EXPECT_TRUE(Loading_Made.empty()) << "no militia without a free tile";

  // Maps whose zone leaves no edge bands, or is wider than the map: every
  // candidate still lies on a tile of the map.
  const struct { std::int32_t Columns, Zone; } maps[] = {{6, 6}, {4, 12}, {3, 1}};
  for (const auto& m : maps) {
    // With no collision map, nothing is blocked and just the tile range is tested. The cargo is
    // left over from above, and item 2's Y of 40 now lies outside all three maps: even the 6-tile
    // one ends at 30.
    TGround_Placement_Site site{&Cargo(), 2, {}, nullptr};
    site.Geometry.Columns = site.Geometry.Rows = m.Columns;
    site.Geometry.Zone_Columns = site.Geometry.Zone_Rows = m.Zone;
    for (std::int32_t n = 1; n <= 3; ++n)
      for (int draw = 0; draw < 50; ++draw) {
        TVector3 position;
        float facing = 0;
        ASSERT_TRUE(Combat_Ground_Find_Place(position, facing, *Cargo().Get_Item(n), n, site));
        const TLoading_Tile t = Loading_Tile_Of(site.Geometry, position);
        EXPECT_TRUE(t.X >= 0 && t.X <= m.Columns && t.Y >= 0 && t.Y <= m.Columns)
            << m.Columns << "/" << m.Zone << ": " << t.X << ", " << t.Y;
      }
  }
}

TEST_F(Ground_Combat_Loading_Test, MilitiaFollowTheFirstThresholdInStoredOrder) {
  // The first entry whose threshold is not below the population gives the count: 100 takes the
  // first entry, 101 the second, and 10001 is past them all and gives 0. In the unsorted table, 50
  // stops at 1000 and gives 5, although 100 would fit more closely.
  const struct {
    std::vector<std::pair<std::int32_t, std::int32_t>> Table;
    std::int32_t Population, Count;
  } cases[] = {
      {{{100, 1}, {1000, 2}, {10000, 3}}, 50, 1},
      {{{100, 1}, {1000, 2}, {10000, 3}}, 100, 1},
      {{{100, 1}, {1000, 2}, {10000, 3}}, 101, 2},
      {{{100, 1}, {1000, 2}, {10000, 3}}, 10000, 3},
      {{{100, 1}, {1000, 2}, {10000, 3}}, 10001, 0},
      {{{1000, 5}, {100, 1}}, 50, 5},
      {{}, 50, 0},
  };
  for (const auto& c : cases) {
    Game_Settings->Set_Ground_Combat_Table_Size(std::int32_t(c.Table.size()));
    // Table entries are numbered from 1, the vector from 0.
    for (std::size_t n = 0; n < c.Table.size(); ++n)
      Game_Settings->Set_Ground_Combat_Entry(std::int32_t(n + 1), c.Table[n].first,
                                             c.Table[n].second);
    Cargo().Clear();
    Cargo().Add_Population(2, 1, c.Population, 50, 1.0f, false);
    EXPECT_EQ(Combat_Ground_Militia_Count(Cargo()), c.Count) << c.Population;
  }
}

TEST_F(Ground_Combat_Loading_Test, LoadingMakesFacilitiesUnitsAndMilitia) {
  // The Scout is a ground fighter and the militia's vehicle type; the
  // owner's Scout tops up from the planet's stock, the enemy's does not;
  // a sector view only shows what each unit holds.
  Vehicle_Unit_Types->Set_Capability("Scout", Loading_Fights_On_Ground);
  Game_Settings->Ground_Combat_Vehicle_Type = "Scout";
  Game_Settings->Set_Ground_Combat_Table_Size(2);
  Game_Settings->Set_Ground_Combat_Entry(1, 100, 2);
  Game_Settings->Set_Ground_Combat_Entry(2, 1000, 3);
  // In the first case the owner's unit holds 30 of 100, takes 70 and leaves 500 - 70 = 430. In the
  // second, the 20 in stock bring it to 50. The enemy's unit stays at 30 except in a simulation,
  // which fills both without drawing on the stock.
  const struct {
    std::int32_t Population;
    bool Simulation, View_Only;
    double Stock, Left_In_Stock;
    double Own_Supplies, Enemy_Supplies;
    std::int32_t Militia;
  } cases[] = {
      {50, false, false, 500, 430, 100, 30, 2},  // 70 taken from the stock
      {500, false, false, 20, 0, 50, 30, 3},     // the stock runs dry
      {5000, false, false, 0, 0, 30, 30, 0},     // above every threshold: no militia
      {50, true, false, 500, 500, 100, 100, 2},  // a simulation fills every store
      {50, false, true, 500, 500, 30, 30, 2},    // a view takes nothing
  };
  for (const auto& c : cases) {
    Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
    Combat_Draw_Object_List->Create_Ground_Collision_Map();
    Loading_Made.clear();
    Cargo().Clear();
    Cargo().Add_Population(2, 1, c.Population, 50, 1.0f, false);
    Cargo().Add_Facility(2, 1, 1, 0, false);
    Cargo().Add_Unit(2, Unit_Vehicle_Type, Scout, false, false);
    Cargo().Get_Item(3)->Set_Unit_Supplies(30);
    Cargo().Add_Unit(1, Unit_Vehicle_Type, Scout, false, false);
    Cargo().Get_Item(4)->Set_Unit_Supplies(30);
    // The stock goes in last, so items 2 to 4 keep their indices with or without it.
    if (c.Stock > 0) Cargo().Add_Supplies(false, false, c.Stock);
    TCombat_Ground_Collision_Map& map = *Combat_Draw_Object_List->Ground_Map();
    // The value the surface layout puts under a facility: the base plus its cargo index, here 2.
    // Loading has to replace it with the id of the made piece.
    map.Set_Static_Cell(3, 3, TGround_Surface_Map::Facility_Base + 2);

    std::vector<std::string> logged;
    Combat_Log = std::make_unique<TCombat_Log_Spy>(logged);
    Combat_Is_View_Only = c.View_Only;
    EXPECT_TRUE(Combat_Ground_Load_Draw_Objects(Planet_Id, false, false, 0, c.Simulation));
    // The view flag and the log are globals. Both are reset before the first ASSERT, which leaves
    // the test on failure and would otherwise carry them into the next one.
    Combat_Is_View_Only = false;
    Combat_Log.reset();
    // Three pieces come from the cargo: the facility, the owner's unit and the enemy's. Population
    // and supplies become no pieces, and the militia follow behind.
    ASSERT_EQ(Loading_Made.size(), std::size_t(3 + c.Militia)) << c.Population;
    const std::string placed =
        "placed " + std::to_string(Planet_Id) + " 2 " + std::to_string(Scout);
    EXPECT_EQ(std::count(logged.begin(), logged.end(), placed), c.Militia)
        << "the log holds each militia unit placed";
    EXPECT_EQ(Loading_Made[0].Kind, Combat_Piece_Kind::Ground_Facility);
    EXPECT_EQ(Loading_Made[0].Owner, 2);
    EXPECT_EQ(Loading_Made[0].Item_Id, Cargo().Get_Item(2)->Id);
    EXPECT_EQ(Loading_Made[1].Item_Id, Cargo().Get_Item(3)->Id);
    EXPECT_DOUBLE_EQ(Loading_Made[1].Stores.Supply_Capacity, 100);
    EXPECT_DOUBLE_EQ(Loading_Made[1].Stores.Supplies, c.Own_Supplies) << c.Population;
    EXPECT_DOUBLE_EQ(Loading_Made[2].Stores.Supplies, c.Enemy_Supplies) << c.Population;
    EXPECT_DOUBLE_EQ(World().Get_Supplies(), c.Left_In_Stock) << c.Population;
    // In a real load the supplies move into the piece, so the cargo item is left with 0; a
    // simulation or a view leaves the 30 in the item.
    EXPECT_EQ(Cargo().Get_Item(3)->Get_Unit_Supplies(), c.Simulation || c.View_Only ? 30 : 0);
    EXPECT_EQ(Cargo().Get_Item(4)->Get_Unit_Supplies(), c.Simulation || c.View_Only ? 30 : 0);
    // Militia n is at index 2 + n, behind the three cargo pieces. Their stores are full even in
    // the case where the stock cannot fill the owner's own unit.
    for (std::int32_t n = 1; n <= c.Militia; ++n) {
      EXPECT_EQ(Loading_Made[std::size_t(2 + n)].Owner, 2);
      EXPECT_DOUBLE_EQ(Loading_Made[std::size_t(2 + n)].Stores.Supplies, 100);
      EXPECT_DOUBLE_EQ(Loading_Made[std::size_t(2 + n)].Stores.Ordnance, 50);
    }
    const std::int32_t facility_id = Combat_Draw_Object_List->Get_Piece(1)->Piece_Id;
    EXPECT_EQ(map.Get_Static_Cell(3, 3), facility_id) << "the facility's tiles name its piece";
    const TVector3 lo = Geometry.Min_Corner(), hi = Geometry.Max_Corner();
    for (std::int32_t n = 1; n <= Combat_Draw_Object_List->Count(); ++n) {
      const TVector3& p = Combat_Draw_Object_List->Get_Piece(n)->Position;
      EXPECT_TRUE(p.X >= lo.X && p.X <= hi.X && p.Y >= lo.Y && p.Y <= hi.Y) << n;
    }
  }
}

TEST_F(Ground_Combat_Loading_Test, MilitiaTakeTheNewestUsableDesign) {
  // A simulator's made-up owner fields the current empire's design.
  Game_Settings->Ground_Combat_Vehicle_Type = "Scout";
  Game_Settings->Set_Ground_Combat_Table_Size(1);
  Game_Settings->Set_Ground_Combat_Entry(1, 100, 1);
  const TVehicle_Design& scout = *Vehicle_Design_List->Get_Design_By_Id(Scout);
  const std::int32_t newer = Vehicle_Design_List->Add_Design_Copy(scout);
  const std::int32_t empire_1 = Vehicle_Design_List->Add_Design_Copy(scout);
  Vehicle_Design_List->Get_Design_By_Id(empire_1)->Empire_Id = 1;
  // Empire 1's copy is the newest of all, yet the first case expects the copy before it, so the
  // design must belong to the empire that fields it. With that one obsolete, the older Scout is
  // taken. With empire 2 simulated, the design comes from empire 1, the current one.
  const struct {
    bool Newer_Obsolete, Simulator;
    std::int32_t Expected;
  } cases[] = {{false, false, newer}, {true, false, Scout}, {false, true, empire_1}};
  const std::int16_t saved_current = Current_Empire_Number;
  for (const auto& c : cases) {
    Vehicle_Design_List->Get_Design_By_Id(newer)->Obsolete = c.Newer_Obsolete;
    Empire_List->Get_Empire(2)->Simulated = c.Simulator;
    Current_Empire_Number = 1;
    // No collision map is created here, so this also shows that militia are made without one.
    Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
    Loading_Made.clear();
    Cargo().Clear();
    Cargo().Add_Population(2, 1, 50, 50, 1.0f, false);
    Combat_Ground_Load_Draw_Objects(Planet_Id, false, false, 0, true);
    ASSERT_EQ(Loading_Made.size(), 1u);
    EXPECT_EQ(Loading_Made[0].Design_Id, c.Expected);
    EXPECT_EQ(Loading_Made[0].Owner, 2) << "militia belong to the planet's owner";
  }
  Empire_List->Get_Empire(2)->Simulated = false;
  Current_Empire_Number = saved_current;
}

TEST_F(Ground_Combat_Loading_Test, WithoutMakersThePiecesAreTheGroundPieceClasses) {
  // An empty set of makers selects the real classes. Saved_Makers is left alone, so TearDown still
  // restores the makers from before SetUp.
  Set_Ground_Piece_Makers({});
  Vehicle_Unit_Types->Set_Capability("Scout", Loading_Fights_On_Ground);
  Game_Settings->Ground_Combat_Vehicle_Type = "Scout";
  Game_Settings->Set_Ground_Combat_Table_Size(1);
  Game_Settings->Set_Ground_Combat_Entry(1, 100, 1);
  Cargo().Add_Population(2, 1, 50, 50, 1.0f, false);
  Cargo().Add_Facility(2, 1, 1, 0, false);
  Cargo().Add_Unit(1, Unit_Vehicle_Type, Scout, false, false);
  Cargo().Get_Item(3)->Set_Unit_Supplies(30);
  // These values differ from the (40, -40) and 2 given to the pieces below, so a piece that wrote
  // through to the planet would be noticed.
  World().Position = {15, 70, 0};
  World().Heading = 0.5f;
  Combat_Ground_Load_Draw_Objects(Planet_Id, false, false, 0, false);
  ASSERT_EQ(Combat_Draw_Object_List->Count(), 3);
  // The pieces stand and turn on the planet's ground; the planet keeps its
  // own place and heading in its sector.
  for (std::int32_t n = 1; n <= 3; ++n) {
    Combat_Draw_Object_List->Get_Piece(n)->Set_Position({40, -40, 0});
    Combat_Draw_Object_List->Get_Piece(n)->Set_Heading(2);
  }
  EXPECT_EQ(World().Position.X, 15);
  EXPECT_EQ(World().Position.Y, 70);
  EXPECT_EQ(World().Heading, 0.5f);
  const auto* facility =
      dynamic_cast<TCombatObj_GroundFacility*>(Combat_Draw_Object_List->Get_Piece(1));
  const auto* unit = dynamic_cast<TCombatObj_GroundUnit*>(Combat_Draw_Object_List->Get_Piece(2));
  const auto* militia = dynamic_cast<TCombatObj_GroundUnit*>(Combat_Draw_Object_List->Get_Piece(3));
  // A dynamic_cast to the wrong class gives null, so this checks the classes and also guards the
  // member accesses below.
  ASSERT_TRUE(facility && unit && militia);
  EXPECT_EQ(facility->Owner_Empire, 2);
  EXPECT_EQ(facility->Cargo_Item_Id, Cargo().Get_Item(2)->Id);
  EXPECT_EQ(unit->Owner_Empire, 1);
  // The unit belongs to empire 1, not to the planet's owner, so it is not topped up.
  EXPECT_EQ(unit->Get_Supplies(), 30);
  EXPECT_EQ(unit->Supply_Capacity, 100);
  EXPECT_EQ(militia->Owner_Empire, 2);
  EXPECT_EQ(militia->Get_Supplies(), 100);
  EXPECT_EQ(militia->Get_Ordnance(), 50);
}

TEST_F(Ground_Combat_Loading_Test, TheGroundMapMarksShownSelectableGroundUnits) {
  // Cells are 5 units wide, cell 30 starts at 0; a radius of half a tile
  // or more shrinks to just below it, so a unit covers at most 2 x 2 cells.
  const struct {
    std::uint8_t Kind;
    float Radius;
    bool Selectable, Shown;
    std::int32_t First, Last;  // marked cells each way; 0, -1 none
  } cases[] = {
      {Combat_Piece_Kind::Ground_Unit, 1, true, true, 29, 30},
      {Combat_Piece_Kind::Ground_Unit, 7, true, true, 29, 30},
      {Combat_Piece_Kind::Ground_Unit, 4, true, true, 29, 30},
      {Combat_Piece_Kind::Ground_Unit, 1, false, true, 0, -1},
      {Combat_Piece_Kind::Ground_Unit, 1, true, false, 0, -1},
      {Combat_Piece_Kind::Ground_Facility, 1, true, true, 0, -1},
  };
  // The piece is not moved, so it stands at 0, on the line between cells 29 and 30. Radius 4 spans
  // -4 .. 4 and stays in those two; radius 7, if not shrunk, would reach cells 28 to 31.
  for (const auto& c : cases) {
    Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
    Combat_Draw_Object_List->Create_Ground_Collision_Map();
    TCombat_Ground_Collision_Map& map = *Combat_Draw_Object_List->Ground_Map();
    map.Set_Static_Cell(5, 5, 77);
    auto piece = std::make_unique<TCombat_Draw_Object>(c.Kind);
    piece->Set_Radius(c.Radius);
    piece->Set_Selectable(c.Selectable);
    piece->Set_Shown(c.Shown);
    const std::int32_t id = Combat_Draw_Object_List->Add_Piece(std::move(piece), 0);
    Combat_Draw_Object_List->Compute_Ground_Collision_Map();
    // The window goes two cells past the expected block on each side, so a unit covering too much
    // fails here. With First 0 and Last -1 no cell counts as inside.
    for (std::int32_t column = 27; column <= 32; ++column)
      for (std::int32_t row = 27; row <= 32; ++row) {
        const bool inside =
            column >= c.First && column <= c.Last && row >= c.First && row <= c.Last;
        EXPECT_EQ(map.Get_Cell(column, row), inside ? id : 0)
            << int(&c - cases) << ": " << column << ", " << row;
      }
    EXPECT_EQ(map.Get_Cell(5, 5), 77) << "the static layer stays";
  }
}

TEST_F(Ground_Combat_Loading_Test, AGroundModelStandsWhereItIsPut) {
  // Unlike a space model, a ground model is not pulled into the combat
  // area; no class, no model.
  TCombat_Model_Hooks hooks;
  // Reports success without reading a model file, so the outcome depends on the class passed in.
  hooks.Load_Model = [](TXFile_Object_Placement&, const TClass_XFile&) { return true; };
  const TCombat_Model_Hooks saved = Set_Combat_Model_Hooks(hooks);
  TClass_XFile model_class;
  model_class.Name = "Bunker";
  TCombat_Draw_Object piece(Combat_Piece_Kind::Ground_Facility);
  // Lies 500 units past the combat area's radius, so a model pulled into the area would show a
  // different x.
  const TVector3 far_out{Combat_Area_Radius() + 500, 20, -3};
  Combat_Ground_Attach_XFile_Model(piece, 0, nullptr, "Bunker", far_out, 1, 0);
  EXPECT_EQ(piece.Model_Count(), 0);
  Combat_Ground_Attach_XFile_Model(piece, 0, &model_class, "Bunker", far_out, 1, 0);
  ASSERT_EQ(piece.Model_Count(), 1);
  const D3DVECTOR& at = piece.Get_Model(1)->Get_Position_Offset();
  EXPECT_EQ(at.x, far_out.X);
  EXPECT_EQ(at.y, far_out.Y);
  EXPECT_EQ(at.z, far_out.Z);
  Set_Combat_Model_Hooks(saved);
}

}  // namespace

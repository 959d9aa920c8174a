// The space combat simulator over a small game from the shipped content:
// the designs it offers and their order, the objects it places and counts,
// the place it picks and keeps, the survivors of a combat as the fight left
// them, and a whole simulation with its combats cancelled, after which the
// saved game is the same to its last byte.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Combat_Simulator.h"
#include "combat_model/Combat_Space_Loading.h"
#include "combat_model/Combat_Space_Movement.h"
#include "combat_model/Combat_Space_Scene.h"
#include "combat_model/Combat_Unit_Launch.h"
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Random.h"
#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "empire/Race.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "rules/Datafile_Formula_List.h"
#include "support/Combat_War_Sector.h"
#include "support/Shipped_Game.h"
#include "turn/MovementLog.h"
#include "ui/toolkit/DC_List.h"
#include "ui/windows/combat/DC_Dlg_Combat_Simulator_Space.h"

namespace {

using TSimulator = TDC_Dlg_Combat_Simulator_Space;

// Runs the space combat simulator's window with no display, over a two-empire game holding one
// warship and one fighter design of empire 1. Tests choose a side and a list item through the
// window, then read the result from globals: the simulation's object ids, its values and the space
// object list. Because the simulation lives in those globals, the window can be dropped and
// rebuilt in the middle of a test, as after a real combat. New_Simulation has to succeed before
// Add can place objects. Fight_Simulation then runs the combat in the chosen sector, with an
// optional callback that harms chosen pieces before the first step.
class Combat_Simulator_Space : public TShipped_Game_Test {
 protected:
  void SetUp() override { Start_Game(2); }
  void TearDown() override {
    // The window goes first, while the simulator's empires and values it works on still stand;
    // Start_Game clears up in the same order.
    window.reset();
    Remove_Simulator_Empires();
    Combat_Simulator_End();
  }
  // Can be called again within a test: it first clears what the earlier game left, so a loop over
  // empire counts starts afresh on each pass.
  void Start_Game(int empires) {
    window.reset();
    Remove_Simulator_Empires();
    Combat_Simulator_End();
    // The log has to exist before the cancel test reads its count and its enabled state.
    Start_Movement_Log();
    ASSERT_TRUE(New_Shipped_Game(17, 2));
    Current_Empire_Number = 1;
    // The game is made with two empires whatever the argument. A larger number adds one more
    // empire under that very number, and the list's count follows the number: with 23 the cancel
    // test expects a count of 23, though only three empires were made.
    if (empires > 2) Empire_List->Create_Empire(empires)->Set_Empire_Name("Far Reach", "Union");
    Warship = Add_Design_And_Ship(1, "Lancer").first;
    Fighter = Fighter_Design(1, "Dart");
    // Comes after both designs are in the list. A test that adds a further design calls it again
    // before reading what is offered.
    Vehicle_Design_List->Mark_All_Seen_By(1);
    window = std::make_unique<TSimulator>(nullptr, nullptr);
  }
  // Builds a one-gun fighter design by hand and returns its id. Unlike Add_Design_And_Ship it puts
  // no object into space, so object counts are unaffected.
  static std::int32_t Fighter_Design(std::uint16_t empire, const char* name) {
    auto design = std::make_unique<TVehicle_Design>();
    design->Empire_Id = empire;
    design->Name = name;
    design->General_Type = "Fighter";
    // The size is found by name, so the test does not depend on its position in the shipped data.
    for (int n = 1; n <= Vehicle_Size_Count; ++n)
      if (Get_Vehicle_Size(n)->Name == "Light Fighter Frame") design->Vehicle_Size_Id = n;
    design->Vehicle_Size_Level = 1;
    TVehicle_Comp_Rec record;
    record.Setup(Find_Component("Mass Driver I"), 1, design.get(), 1, 0, 0,
                 TComp_Placement{1, 7, 0, 0, 0});
    // The design keeps a copy, so the local record may go out of scope.
    design->Get_Components().Add_Component_Copy(record);
    // The list takes ownership; from here on the design is reached by its id.
    return Vehicle_Design_List->Add_Design(std::move(design));
  }
  // Selects the designs list's item of that kind and value and adds it for
  // the side.
  void Add(int side, int kind, std::int32_t value) {
    // The side buttons are numbered in a row, so side 3 is First_Side_Button + 2. The check after
    // it makes sure the press really changed the side before something is added to it.
    window->Set_Panel_Button_Checked(TSimulator::First_Side_Button + side - 1, true);
    ASSERT_EQ(window->Chosen_Side(), side);
    // A row's text holds its kind and its key holds its value, both as decimal text. Both must
    // match, since a design and a stellar object may share a number.
    TDC_List& list = window->Designs_List();
    for (std::int32_t n = 1; n <= list.Get_Item_Count(); ++n)
      if (list.Get_Item_Text(n) == Int_To_Text(kind) && list.Get_Item_Key(n) == Int_To_Text(value))
        list.Set_Selected_Index(n);
    window->Panel_Button_Clicked(TSimulator::Add_Button);
  }
  // Returns the simulation's objects in the order of its id list, skipping ids whose object no
  // longer exists. Ids count from 1 but the result from 0. The pointers belong to
  // Space_Object_List and dangle once an object is destroyed, so a test that outlives a loss keeps
  // the ids instead.
  std::vector<TSpace_Object*> Placed() const {
    std::vector<TSpace_Object*> objects;
    for (int n = 1; n <= Combat_Simulator_Object_Ids.Count(); ++n)
      if (TSpace_Object* o =
              Space_Object_List->Get_Object_By_ID(Combat_Simulator_Object_Ids.Get_Item(n)))
        objects.push_back(o);
    return objects;
  }
  static std::string Saved(const char* name) { return (Settings_Folder() / name).string(); }

  // Null between games; reset it before the game under it is replaced.
  std::unique_ptr<TSimulator> window;
  // Design ids, not object ids; both designs belong to empire 1.
  std::int32_t Warship = 0, Fighter = 0;
};

// The lower-case names matter: a plain byte order would put Dart and Lancer before barb, and only
// a comparison without case gives barb, Dart, Lancer.
TEST_F(Combat_Simulator_Space, DesignsComeUnderTheirOwnersInOrderOfTheirFullNames) {
  const std::int32_t foreign = Add_Design_And_Ship(2, "axe").first;
  const std::int32_t own_b = Add_Design_And_Ship(1, "barb").first;
  Vehicle_Design_List->Mark_All_Seen_By(1);
  // The empires' full names come from the generated game, so the expected order of owners is
  // worked out here instead of being fixed.
  const bool own_first =
      Compare_Text_No_Case(Empire_List->Get_Empire(1)->Get_Empire_Full_Name(),
                           Empire_List->Get_Empire(2)->Get_Empire_Full_Name()) < 0;
  // barb, Dart, Lancer: letter case aside; the other owner's before or after.
  std::vector<std::int32_t> expected{own_b, Fighter, Warship};
  // With empire 1 first the result is barb, Dart, Lancer, axe; otherwise axe leads. Sorting by
  // design name alone would put axe first in both cases.
  expected.insert(own_first ? expected.end() : expected.begin(), foreign);
  std::vector<std::int32_t> offered;
  // Other designs may be offered too. Keeping just these four preserves their relative order,
  // which is what is compared.
  for (const TVehicle_Design* design : TSimulator::Get_Available_Designs(1))
    if (design->Id == foreign || design->Id == own_b || design->Id == Warship ||
        design->Id == Fighter)
      offered.push_back(design->Id);
  EXPECT_EQ(offered, expected);
  window->Fill_Designs_List();
  TDC_List& list = window->Designs_List();
  // No owner is -1, so the first design row also counts as a change of owner and must have a
  // heading above it.
  int headings = 0, previous_owner = -1;
  bool stellar_heading = false;
  for (std::int32_t n = 1; n <= list.Get_Item_Count(); ++n) {
    const int kind = Try_Text_To_Int(list.Get_Item_Text(n)).value_or(0);
    if (kind == TSimulator::Owner_Item) {
      ++headings;
      EXPECT_FALSE(list.Is_Selectable(n));
    }
    if (kind == TSimulator::Vehicle_Item) {
      EXPECT_FALSE(stellar_heading) << "designs come before the stellar objects";
      const int owner = std::uint16_t(
          Vehicle_Design_List->Get_Design_By_Id(Try_Text_To_Int(list.Get_Item_Key(n)).value_or(0))
              ->Empire_Id);
      if (owner != previous_owner) {
        // The heading must be the row directly above an owner's first design.
        EXPECT_EQ(Try_Text_To_Int(list.Get_Item_Text(n - 1)).value_or(0), TSimulator::Owner_Item);
      }
      previous_owner = owner;
    }
    // The label row opens the stellar part; a design found after it fails the check above.
    if (kind == TSimulator::Label_Item) stellar_heading = true;
  }
  // One heading for each of the two owners. A third would mean that an owner's designs were split
  // or that a heading stood without need.
  EXPECT_EQ(headings, 2);
  EXPECT_TRUE(stellar_heading);
}

// Six adds give four objects: the three fighters of side 1 merge into one group, while side 2's
// fighter starts a group of its own, because groups are not shared between sides.
TEST_F(Combat_Simulator_Space, AddedObjectsAreGroupedAndCounted) {
  ASSERT_TRUE(window->New_Simulation());
  for (int n = 1; n <= 3; ++n) Add(1, TSimulator::Vehicle_Item, Fighter);
  Add(2, TSimulator::Vehicle_Item, Fighter);
  Add(2, TSimulator::Vehicle_Item, Warship);
  Add(3, TSimulator::Vehicle_Item, Warship);
  std::vector<TSpace_Object*> placed = Placed();
  ASSERT_EQ(placed.size(), 4u) << "two groups and two ships";
  struct Case {
    int side;
    std::uint8_t kind;
    std::int32_t units;
  };
  // Listed in the order the objects were first made, which is the order Placed returns. A ship
  // counts 0 units because its hold is empty at this point.
  const Case cases[] = {{1, Space_Object_Kind::Unit_Group, 3},
                        {2, Space_Object_Kind::Unit_Group, 1},
                        {2, Space_Object_Kind::Ship, 0},
                        {3, Space_Object_Kind::Ship, 0}};
  for (std::size_t n = 0; n < placed.size(); ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(placed[n]->Get_Owner_Empire(), Combat_Get_Simulator_Empire(cases[n].side));
    EXPECT_EQ(placed[n]->Get_Kind(), cases[n].kind);
    EXPECT_EQ(placed[n]->Get_Cargo()->Count_Units(), cases[n].units);
    if (cases[n].units > 0) {
      EXPECT_EQ(placed[n]->Get_Unit_Type(),
                placed[n]->Get_Cargo()->Get_Item(1)->Get_Unit_Type_Number())
          << "a group is of its units' type, as a launched one";
    }
    EXPECT_EQ(placed[n]->System, Combat_Simulator_Values[Simulator_Value::System]);
    EXPECT_EQ(placed[n]->Sector, Combat_Simulator_Values[Simulator_Value::Sector]);
  }
  // Units carried, fleets once per fleet and owner.
  placed[2]->Get_Cargo()->Add_Unit(
      placed[2]->Get_Owner_Empire(),
      Vehicle_Design_List->Get_Design_By_Id(Fighter)->Get_Vehicle_Type(), Fighter, true, true);
  Put_In_New_Fleet(placed[2]->Get_Owner_Empire(), *placed[2]);
  // The side 2 group joins the fleet of the side 2 ship, and the side 3 ship gets its own: three
  // objects in two fleets.
  placed[1]->Set_Fleet(placed[2]->Get_Fleet(), 1, true, false, false);
  Put_In_New_Fleet(placed[3]->Get_Owner_Empire(), *placed[3]);
  // The cargo and fleets were changed directly on the objects, so the window has to refill its
  // list before the counts are read.
  window->Fill_Vehicles_List();
  // Statistics are numbered from 1, so entry 0 is only padding.
  const std::int32_t expected[] = {0, 2, 0, 4, 1, 2, 0, 0, 3};
  for (int n = 1; n <= TSimulator::Statistic_Count; ++n)
    EXPECT_EQ(window->Statistic(n).Count, expected[n]) << window->Statistic(n).Label;
  // Removing takes the object away; an id the simulation did not make is
  // left alone.
  TDC_List& list = window->Vehicles_List();
  for (std::int32_t n = 1; n <= list.Get_Item_Count(); ++n)
    if (list.Get_Item_Key(n) == Int_To_Text(placed[3]->Id)) list.Set_Selected_Index(n);
  // Taken before the removal, after which placed[3] no longer points to an object.
  const std::int32_t removed = placed[3]->Id;
  window->Panel_Button_Clicked(TSimulator::Remove_Button);
  EXPECT_EQ(Space_Object_List->Get_Object_By_ID(removed), nullptr);
  // Down from 2, as one of the two ships has been removed.
  EXPECT_EQ(window->Statistic(1).Count, 1);
}

TEST_F(Combat_Simulator_Space, RightClicksReportDesignsAndObjectsAndNotHeadings) {
  ASSERT_TRUE(window->New_Simulation());
  Add(2, TSimulator::Vehicle_Item, Warship);
  const TSpace_Object& home = *Space_Object_List->Get_Object_By_ID(Home_Planet_Id(1));
  const TSpace_Object& placed = *Placed().front();
  const std::uint16_t side = placed.Get_Owner_Empire();
  struct Case {
    bool designs;
    int kind;
    std::int32_t value;
    std::uint8_t report;  // 0: none
    std::int32_t object;
    std::uint16_t viewer, owner;
  };
  // In the designs list the viewer is the player, empire 1. In the vehicles list it is the
  // simulator empire that owns the object, so viewer and owner are the same there.
  const Case cases[] = {
      {true, TSimulator::Vehicle_Item, Warship, 12, Warship, 1, 1},
      {true, TSimulator::Stellar_Item, home.Id, 19, home.Id, 1, home.Get_Owner_Empire()},
      {true, TSimulator::Owner_Item, 1, 0, 0, 0, 0},
      {false, TSimulator::Vehicle_Item, placed.Id, 19, placed.Id, side, side},
      {false, TSimulator::Owner_Item, side, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.designs << " " << c.kind << " " << c.value);
    TDC_List& list = c.designs ? window->Designs_List() : window->Vehicles_List();
    std::int32_t item = 0;
    for (std::int32_t n = 1; n <= list.Get_Item_Count(); ++n)
      if (list.Get_Item_Text(n) == Int_To_Text(c.kind) &&
          list.Get_Item_Key(n) == Int_To_Text(c.value))
        item = n;
    // Rows count from 1, so 0 means that the wanted row is not in the list.
    ASSERT_GT(item, 0);
    const auto request =
        c.designs ? window->Design_Item_Report(item) : window->Vehicle_Item_Report(item);
    ASSERT_EQ(request.has_value(), c.report != 0);
    if (!request) continue;
    EXPECT_EQ(request->Report_Kind, c.report);
    EXPECT_EQ(request->Object_Id, c.object);
    EXPECT_EQ(request->Viewing_Empire, c.viewer);
    EXPECT_EQ(request->Owning_Empire, c.owner);
  }
  // A row past the end gives no report instead of reading beyond the list.
  EXPECT_FALSE(window->Vehicle_Item_Report(window->Vehicles_List().Get_Item_Count() + 1));
}

TEST_F(Combat_Simulator_Space, ThePlaceIsAnEmptySectorKeptWhileACombatIsPending) {
  ASSERT_TRUE(window->New_Simulation());
  const std::int32_t system = Combat_Simulator_Values[Simulator_Value::System];
  const std::int32_t sector = Combat_Simulator_Values[Simulator_Value::Sector];
  ASSERT_GT(system, 0);
  // The search settles on the player's home system, in a sector with no objects.
  EXPECT_EQ(system, Empire_List->Get_Empire(1)->Home_System_Id);
  EXPECT_EQ(System_List->Get_System(system)->Count_Sector_Objects(sector), 0);
  // The four simulator empires must have explored the system in which they are going to fight.
  for (int slot = 1; slot <= 4; ++slot)
    EXPECT_TRUE(
        System_List->Get_System(system)->Is_Explored_By_Player(Combat_Get_Simulator_Empire(slot)));
  Add(1, TSimulator::Vehicle_Item, Warship);
  // This value marks a combat as pending. The warship just added means the sector would now fail
  // the test for emptiness, so the place survives only because Choose_Location keeps it.
  Combat_Simulator_Values[Simulator_Value::Result] = TSimulator::On_Screen_Result;
  EXPECT_TRUE(window->Choose_Location());
  EXPECT_EQ(Combat_Simulator_Values[Simulator_Value::System], system);
  EXPECT_EQ(Combat_Simulator_Values[Simulator_Value::Sector], sector)
      << "a reopened simulator keeps its place though the sector is no longer empty";
}

TEST_F(Combat_Simulator_Space, WithoutAnEmptySectorNothingIsPlaced) {
  // No sector lies in any system's area.
  const std::int32_t min_x = Game_Settings->Grid_Min_X;
  // With the lowest column above the highest no column is valid, so the search finds no sector.
  Game_Settings->Grid_Min_X = Game_Settings->Grid_Max_X + 1;
  const int objects = Space_Object_List->Get_Count();
  EXPECT_FALSE(window->New_Simulation());
  // Put back at once, so that the steps below run on the normal grid.
  Game_Settings->Grid_Min_X = min_x;
  EXPECT_EQ(Combat_Simulator_Values[Simulator_Value::System], 0);
  EXPECT_EQ(Combat_Get_Simulator_Empire(1), 0) << "no empires for a simulation with no place";
  // The side and the design can still be chosen, but with no place the Add button must create
  // nothing.
  Add(1, TSimulator::Vehicle_Item, Warship);
  EXPECT_EQ(Space_Object_List->Get_Count(), objects);
  EXPECT_EQ(Combat_Simulator_Object_Ids.Count(), 0);
}

// Fights the simulation's sector to its end without a screen; the blow
// falls on the pieces once they are loaded.
void Fight_Simulation(const std::function<void()>& blow = {}) {
  const std::int32_t system = Combat_Simulator_Values[Simulator_Value::System];
  const std::int32_t sector = Combat_Simulator_Values[Simulator_Value::Sector];
  // The combat's global values come first, then the list of pieces, then the renderer, and only
  // then are the sector's objects loaded as pieces.
  ASSERT_TRUE(Init_Global_Combat_Values(system, sector, false, true, true, 0, 0, 0, false));
  Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
  Combat_Space_Render_Create();
  EXPECT_TRUE(Combat_Space_Load_Draw_Objects(system, sector, false, true, true, 0));
  if (blow) blow();
  // Set after the callback, so the blow lands on loaded pieces before the combat has taken a step.
  Combat_Running = true;
  // The limit turns a combat that never ends into a failed check instead of a hang.
  for (int step = 0; step < 4000 && !Combat_Ended; ++step) {
    Combat_Space_Render::CombatTimerFired(50);
    Combat_Space_Render::CombatFrameMove();
  }
  EXPECT_TRUE(Combat_Ended) << "the simulated combat ran to its end";
  // The piece list is released last, so it still exists while the renderer and the global values
  // are taken down.
  Combat_Space_Render_Destroy();
  Free_Global_Combat_Values();
  Combat_Draw_Object_List.reset();
}

// The ship's piece, or the group's unit, is destroyed as a shot would.
void Destroy_Piece_Of(const TSpace_Object& object, bool take_unit) {
  for (std::int32_t n = 1; n <= Combat_Draw_Object_List->Count(); ++n) {
    TCombat_Draw_Object& piece = *Combat_Draw_Object_List->Get_Piece(n);
    // Stops at the first matching piece, so one call costs a group a single unit: a group of two
    // keeps one.
    if (piece.Object_Id != object.Id) continue;
    piece.Set_Destroyed(true);
    // For a ship the flag is enough; for a unit the cargo item behind the piece is deleted as
    // well, so the group's count drops.
    if (!take_unit) return;
    TCargo_Item_List& cargo = *piece.Get_Space_Object()->Get_Cargo();
    cargo.Delete_Item_By_Id(piece.Cargo_Item_Id, true);
    return;
  }
}

TEST_F(Combat_Simulator_Space, AfterACombatOnlyTheSurvivorsAreShown) {
  ASSERT_TRUE(window->New_Simulation());
  // The ships are added first, so before[0] and before[1] are ships, before[2] is the group of two
  // and before[3] the group of one.
  for (int n = 1; n <= 2; ++n) Add(1, TSimulator::Vehicle_Item, Warship);
  for (int n = 1; n <= 2; ++n) Add(2, TSimulator::Vehicle_Item, Fighter);
  Add(3, TSimulator::Vehicle_Item, Fighter);
  const std::vector<TSpace_Object*> before = Placed();
  ASSERT_EQ(before.size(), 4u) << "two ships and two groups";
  // Ids are copied now because the pointers to lost objects cannot be used after the fight.
  std::vector<std::int32_t> ids;
  for (const TSpace_Object* object : before) ids.push_back(object->Id);
  // A ship lost, one of a group's two units, and a group's only unit.
  Fight_Simulation([&before] {
    Destroy_Piece_Of(*before[0], false);
    Destroy_Piece_Of(*before[2], true);
    Destroy_Piece_Of(*before[3], true);
  });
  EXPECT_EQ(Space_Object_List->Get_Object_By_ID(ids[0]), nullptr);
  EXPECT_NE(Space_Object_List->Get_Object_By_ID(ids[1]), nullptr);
  EXPECT_EQ(Space_Object_List->Get_Object_By_ID(ids[3]), nullptr);
  ASSERT_NE(Space_Object_List->Get_Object_By_ID(ids[2]), nullptr);
  EXPECT_EQ(Space_Object_List->Get_Object_By_ID(ids[2])->Get_Cargo()->Count_Units(), 1);
  const std::vector<TSpace_Object*> after = Placed();
  EXPECT_EQ(after.size(), 2u);
  // Placed skips dead ids, so equal counts prove that the lost ones were taken out of the id list
  // itself.
  EXPECT_EQ(std::size_t(Combat_Simulator_Object_Ids.Count()), after.size())
      << "the simulation lists no object that is gone";
  for (std::int32_t id : ids) {
    const TSpace_Object* object = Space_Object_List->Get_Object_By_ID(id);
    if (!object) continue;
    TLongintList in_system;
    System_List->Get_System(object->System)->Get_Object_IDs(in_system);
    // Index_Of counts from 1, so a result above 0 means found.
    EXPECT_GT(in_system.Index_Of(id), 0) << "a survivor stays in its system";
  }
  // Reopens the window as after a combat fought in the background; its list must be rebuilt from
  // the globals alone.
  Combat_Simulator_Values[Simulator_Value::Result] = TSimulator::Background_Result;
  window = std::make_unique<TSimulator>(nullptr, nullptr);
  int shown = 0;
  TDC_List& list = window->Vehicles_List();
  for (std::int32_t n = 1; n <= list.Get_Item_Count(); ++n)
    if (list.Get_Item_Text(n) == Int_To_Text(TSimulator::Vehicle_Item)) {
      ++shown;
      EXPECT_NE(
          Space_Object_List->Get_Object_By_ID(Try_Text_To_Int(list.Get_Item_Key(n)).value_or(0)),
          nullptr);
    }
  EXPECT_EQ(std::size_t(shown), after.size());
  // A new object takes a fresh place in the list, not a lost one's twice.
  Add(1, TSimulator::Vehicle_Item, Warship);
  // Two survivors and the new ship make 3. A reused dead entry would show up as a wrong count.
  EXPECT_EQ(Placed().size(), after.size() + 1);
}

// The survivors come back as the fight left them: a ship with its damage,
// a carrier without its launched units that died, with those that lived.
TEST_F(Combat_Simulator_Space, SurvivorsKeepTheFightsDamageAndLossesAboard) {
  ASSERT_TRUE(window->New_Simulation());
  // Both ships are on side 1, so there is no enemy to fire and the damage and losses come only
  // from the callback below.
  Add(1, TSimulator::Vehicle_Item, Warship);
  Add(1, TSimulator::Vehicle_Item, Warship);
  const std::vector<TSpace_Object*> placed = Placed();
  ASSERT_EQ(placed.size(), 2u);
  TSpace_Object& hit_ship = *placed[0];
  TSpace_Object& carrier = *placed[1];
  const std::uint16_t owner = carrier.Get_Owner_Empire();
  const std::uint8_t fighter_type =
      std::uint8_t(Get_Vehicle_Size(Vehicle_Design_List->Get_Design_By_Id(Fighter)->Vehicle_Size_Id)
                       ->Vehicle_Type);
  // Bays and hold of the abilities that launch units in combat.
  for (const auto& [type, amount] : {std::pair{184, "1"}, {185, "1"}, {167, "1000"}})
    carrier.Get_Inherent_Abilities().Add_Ability(
        {std::uint16_t(type), "Carrier", 1, Formula_List->Add_Unnamed("1"),
         Formula_List->Add_Unnamed(amount), Formula_List->Add_Unnamed("0")});
  for (int n = 1; n <= 3; ++n)
    carrier.Get_Cargo()->Add_Unit(owner, fighter_type, Fighter, true, true);
  // Makes sure the three fighters really went aboard, or the later counts would prove nothing.
  ASSERT_EQ(carrier.Get_Cargo()->Count_Units(), 3);
  std::int32_t damage = 0;
  Fight_Simulation([&] {
    TDamage_Arguments blow;
    // Enough to get through the shields and a quarter of the structure, so the ship is hurt but
    // survives. With 20 shield points and a structure of 200 the blow is 20 + 50 = 70.
    blow.Amount = hit_ship.Get_Shield_Points() + hit_ship.Get_Maximum_Structure() / 4.0;
    blow.Quiet = true;
    blow.Registry = Space_Object_List.get();
    bool struck = false;
    hit_ship.Apply_Damage(blow, struck);
    // Read straight after the blow, to be compared with the ship's damage once the combat is over.
    damage = hit_ship.Get_Damage();
    // The carrier's three units leave in groups of their own; the first
    // group's unit is shot down.
    TCombat_Draw_Object* carrier_piece =
        Combat_Draw_Object_List->Find_Piece_By_Object_Id(carrier.Id);
    ASSERT_NE(carrier_piece, nullptr);
    Launch_Piece_Units(*carrier_piece);
    ASSERT_EQ(Get_Launch_Record_Count(), 3);
    // Launching moves the units out of the hold, so what is aboard after the fight must have come
    // back.
    ASSERT_EQ(carrier.Get_Cargo()->Count_Units(), 0);
    TCombat_Launch_Record first;
    Get_Launch_Record(1, first);
    Space_Object_List->Get_Object_By_ID(first.Unit_Group_Id)
        ->Get_Cargo()
        ->Delete_Item_By_Id(first.Cargo_Item_Id, true);
  });
  // Also fails if the callback never ran, since damage starts at 0.
  ASSERT_GT(damage, 0) << "the blow struck the ship";
  ASSERT_EQ(Placed().size(), 2u) << "both ships survive";
  EXPECT_EQ(hit_ship.Get_Damage(), damage) << "the survivor keeps its damage";
  // Three were launched and one shot down, so two return to the hold.
  EXPECT_EQ(carrier.Get_Cargo()->Count_Units(), 2) << "the lost unit stays gone";
}

TEST_F(Combat_Simulator_Space, CancelLeavesTheSavedGameAsItWas) {
  // Run with the two empires of the small game and again with an empire numbered 23, as the
  // simulator has to add and remove its own empires beside either.
  for (int empires : {2, 23}) {
    SCOPED_TRACE(empires);
    Start_Game(empires);
    // Taken before the simulation starts; the same state is handed to both saves, so it cannot
    // make the files differ.
    const std::uint32_t generator = Get_Random_State();
    const std::string before = War_Saved_File_Bytes(Saved("before.gam"), generator);
    const int log_count = Movement_Log->Get_Count();
    const int races = Race_List->Count();
    ASSERT_TRUE(window->New_Simulation());
    const TSpace_Object& home = *Space_Object_List->Get_Object_By_ID(Home_Planet_Id(1));
    // A ship and a one-fighter group for each of four sides make 8 objects; the planet added for
    // side 4 makes 9.
    for (int side = 1; side <= 4; ++side) {
      Add(side, TSimulator::Vehicle_Item, Warship);
      Add(side, TSimulator::Vehicle_Item, Fighter);
    }
    Add(4, TSimulator::Stellar_Item, home.Id);
    const std::vector<TSpace_Object*> placed = Placed();
    ASSERT_EQ(placed.size(), 9u);
    // Side 1 loses its ship and its group's only unit, so 9 - 2 = 7 objects remain.
    Fight_Simulation([&placed] {
      Destroy_Piece_Of(*placed[0], false);
      Destroy_Piece_Of(*placed[1], true);
    });
    EXPECT_EQ(Placed().size(), 7u) << "the lost ship and group are gone before the Cancel";
    Combat_Simulator_Values[Simulator_Value::Result] = TSimulator::Background_Result;
    window = std::make_unique<TSimulator>(nullptr, nullptr);  // reopened after the combat
    EXPECT_GT(window->Vehicles_List().Get_Item_Count(), 0);
    // A second combat, among the survivors, so that the Cancel has two fights to undo.
    Fight_Simulation();
    // The result is set before Closing runs, and the window is destroyed only after that.
    window->Set_Window_Result(TSimulator::Cancel_Result);
    window->Closing();
    window.reset();
    EXPECT_EQ(Combat_Simulator_Values[Simulator_Value::Result], TSimulator::Cancel_Result);
    // The window leaves its result in the globals, so it is set back to 0 before the game is saved
    // again.
    Combat_Simulator_Values[Simulator_Value::Result] = 0;
    EXPECT_EQ(Empire_List->Count(), empires);
    EXPECT_EQ(Race_List->Count(), races);
    EXPECT_EQ(Movement_Log->Get_Count(), log_count);
    EXPECT_TRUE(Movement_Log->Is_Enabled());
    // Simulating must not shift the random numbers that the real game will draw next.
    EXPECT_EQ(Get_Random_State(), generator);
    // Compared inside EXPECT_TRUE so that a failure does not print two whole saved games.
    EXPECT_TRUE(before == War_Saved_File_Bytes(Saved("after.gam"), generator))
        << "the saved game differs";
  }
}

// Ships of simulator empires fire at each other of themselves: armed
// ships of one design for two sides fight until one of them is lost.
TEST_F(Combat_Simulator_Space, SimulatedShipsFireUntilOneIsLost) {
  for (int empires : {2, 23}) {
    SCOPED_TRACE(empires);
    Start_Game(empires);
    const std::int32_t gunner = Add_War_Design(
        1, {"Command Bridge", "Crew Quarters", "Supply Tank I", "Ion Drive I", "Mass Driver I"}, 5);
    Vehicle_Design_List->Mark_All_Seen_By(1);
    // The gunner design was added after Start_Game opened its window, so a new window is made to
    // offer it.
    window = std::make_unique<TSimulator>(nullptr, nullptr);
    ASSERT_TRUE(window->New_Simulation());
    Add(1, TSimulator::Vehicle_Item, gunner);
    Add(2, TSimulator::Vehicle_Item, gunner);
    ASSERT_EQ(Placed().size(), 2u);
    // No blow is passed, so a loss can come only from the ships' own fire.
    Fight_Simulation();
    EXPECT_LT(Placed().size(), 2u) << "a ship was destroyed";
  }
}

}  // namespace

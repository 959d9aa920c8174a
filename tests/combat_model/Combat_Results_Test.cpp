// A closing combat in the game: the fates its report gives, the entry kind
// and happiness each empire takes, the fading message lines, the share of
// stores launched units take and where they start, units going back to
// their carriers, the log samples, and a whole close with a lost and a
// retreated ship kept through save and load.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "combat_model/Combat_MessageValues.h"
#include "combat_model/Combat_Report.h"
#include "combat_model/Combat_Results.h"
#include "combat_model/Combat_Test_Objects.h"
#include "combat_model/Combat_Unit_Launch.h"
#include "empire/CargoItemList.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/MovementRecorder.h"
#include "galaxy/SpaceObject_UnitGroup.h"
#include "gamedata/Datafile_GameSettings.h"
#include "rules/Datafile_Formula_List.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "support/Shipped_Game.h"
#include "turn/GameSaveLoad.h"
#include "turn/MovementLog.h"
#include "turn/MovementLog_Objects.h"

namespace {

// A piece whose speed the test sets, on top of the structure and retreat
// answers of the test piece.
struct TFate_Piece : TTest_Piece {
  using TTest_Piece::TTest_Piece;
  // The fate cases set this to 0 to stand for a lost drive; at the default of 10 a new piece
  // counts as moving.
  float Get_Maximum_Speed() const override { return Speed; }
  float Speed = 10;
};

// A launched unit that keeps the stores it is given.
struct TStore_Unit : TCombat_Draw_Object {
  TStore_Unit() : TCombat_Draw_Object(Combat_Piece_Kind::Unit) { Radius = 2; }
  // Capacity and amount are kept apart so that a test can tell a part-filled unit from a small
  // one: after the shared launch below the first unit holds 34 with room for 100.
  void Set_Carried_Supplies(float capacity, float amount) override {
    Supply_Maximum = capacity;
    Supplies = amount;
  }
  void Set_Carried_Ordnance(float capacity, float amount) override {
    Ordnance_Maximum = capacity;
    Ordnance = amount;
  }
  double Get_Supplies() const override { return Supplies; }
  double Get_Ordnance() const override { return Ordnance; }
  float Supplies = 0, Ordnance = 0, Supply_Maximum = 0, Ordnance_Maximum = 0;
};

// The tests compare with the game's own string table instead of literal wording, so a changed text
// needs no change here. The number is the entry within the Combat_Global section.
std::string Fate(int text) {
  return Main_Strings_Text(Sec::Combat_Global, text);
}

// The game lists and the combat values are globals, so the tests share them through this fixture.
// A test calls Open before it adds pieces, and Close where it wants the effects of the combat's
// end; TearDown clears what a test leaves open.
class Combat_Results : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    TShipped_Game_Test::SetUp();
    ASSERT_TRUE(New_Shipped_Game(7, 2));
    Ship_1 = Add_Design_And_Ship(1, "Lance").second;
    Ship_2 = Add_Design_And_Ship(2, "Spear").second;
    const TSpace_Object& first = *Space_Object_List->Get_Object_By_ID(Ship_1);
    System = first.System;
    Sector = first.Sector;
    // Both ships must stand in one sector, because Open starts the combat from the single System
    // and Sector taken from the first ship.
    Space_Object_List->Get_Object_By_ID(Ship_2)->Set_Location(System, Sector, false);
    // The setter hands back the maker it replaces, which is kept for TearDown. With this maker,
    // launched units are TStore_Unit pieces, which is what Units() looks for.
    Old_Unit_Maker = Set_CombatObj_Unit_Maker([] { return std::make_unique<TStore_Unit>(); });
  }
  void TearDown() override {
    Clear_Global_Combat_Values();
    Combat_Draw_Object_List.reset();
    // The program's own maker comes back for the suites after this one.
    Set_CombatObj_Unit_Maker(std::move(Old_Unit_Maker));
    Movement_Recorder = nullptr;
    TShipped_Game_Test::TearDown();
  }

  // The old values are cleared first, so a test may call Open again in a loop without a Close
  // between. A planet_id of 0 means a combat in open space; the outcome test passes a home planet
  // for its ground round.
  void Open(std::int32_t planet_id = 0) {
    Clear_Global_Combat_Values();
    ASSERT_TRUE(
        Init_Global_Combat_Values(System, Sector, false, true, false, planet_id, 0, 0, false));
    Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
    Combat_Draw_Object_List->Create_Space_Collision_Map();
  }
  void Close() {
    // The closing work comes first because it still needs the pieces: it gives the stores they
    // hold back to their groups. Dropping the list before this would lose them.
    Free_Global_Combat_Values();
    Combat_Draw_Object_List.reset();
  }

  // An armed, moving, undamaged piece of the object, owned by the empire.
  static TFate_Piece& Add_Piece(std::int32_t object_id, std::uint16_t owner, TVector3 at = {}) {
    auto piece = std::make_unique<TFate_Piece>(Combat_Piece_Kind::Ship, owner);
    piece->Attach_Space_Object(object_id);
    piece->Owner_Empire = owner;
    // With a maximum of 100, lost structure reads directly as the percentage in the report: a
    // Current of 70 gives an End_Damage of 30.
    piece->Maximum = piece->Current = 100;
    // One default weapon is enough to count as armed; the disarmed cases empty the list again.
    piece->Add_Weapon({});
    piece->Set_Position(at);
    // The reference has to be taken before the move, since the unique_ptr is empty afterwards.
    TFate_Piece& added = *piece;
    Combat_Draw_Object_List->Add_Piece(std::move(piece), 0);
    return added;
  }

  // Entries are numbered from 1, so loops that count from 0 ask for n + 1. The result is filled
  // into a local copy; call again after the report is written to see the end values.
  static TCombat_Message_Entry Entry(int n) {
    TCombat_Message_Entry entry;
    Combat_Message_Values->Get_Entry(n, entry);
    return entry;
  }
  static TEmpire& Empire(std::uint16_t n) { return *Empire_List->Get_Empire(n); }

  // A unit design of empire 1 with these stores, and a unit group of
  // empire 1 in the combat's sector holding one unit of each design.
  std::int32_t Unit_Design(int supplies, int ordnance) {
    auto design = std::make_unique<TVehicle_Design>();
    design->Empire_Id = 1;
    design->Name = "Wasp";
    design->Vehicle_Size_Id = 1;
    auto& abilities = design->Get_Inherent_Abilities();
    // An ability's amount is a formula, not a number, so the figure is turned into text and added
    // to the formula list, and the record holds what Add_Unnamed returns. This ability gives the
    // room for supplies, the next one that for ordnance.
    abilities.Add_Ability({174, "", 1, 0, Formula_List->Add_Unnamed(std::to_string(supplies)), 0});
    abilities.Add_Ability({81, "", 1, 0, Formula_List->Add_Unnamed(std::to_string(ordnance)), 0});
    return Vehicle_Design_List->Add_Design(std::move(design));
  }
  std::int32_t Unit_Group(const std::vector<std::int32_t>& designs) {
    // This local group ends with the function, so tests must reach the stored one through its id
    // and Group(). Changing a group built here after Add_Object would have no effect on the game.
    TUnit_Group group;
    group.Owner = 1;
    group.Unit_Type = 1;
    group.System = System;
    group.Sector = Sector;
    // Units go in one by one in the order of the designs; the launch test relies on that order
    // when it expects the larger share in the first piece.
    for (std::int32_t design : designs) group.Get_Cargo()->Add_Unit(1, 8, design, false, false);
    return Space_Object_List->Add_Object(group);
  }
  // A ship of empire 1 in the combat's sector with two bays of room for
  // units.
  std::int32_t Add_Carrier() {
    constexpr std::int32_t Plate = 1, Bay = 28;
    auto design = std::make_unique<TVehicle_Design>();
    design->Empire_Id = 1;
    design->Name = "Hive";
    design->General_Type = "Carrier";
    design->Vehicle_Size_Id = 1;
    design->Vehicle_Size_Level = 1;
    // The parts are set up against the design while this function still owns it. The design is
    // moved into the list only when complete, and the ship is then initialised from the id it gets
    // there.
    for (std::int32_t part : {Plate, Bay, Bay}) {
      TVehicle_Comp_Rec record;
      record.Setup(part, 1, design.get(), 1, 0, 0, TComp_Placement{1, 7, 0, 0, 0});
      design->Get_Components().Add_Component_Copy(record);
    }
    TShip ship;
    ship.System = System;
    ship.Sector = Sector;
    ship.Initialise_New_Ship(1, Vehicle_Design_List->Add_Design(std::move(design)), true, 0, true,
                             true);
    ship.Repair_All_Components();
    return Space_Object_List->Add_Object(ship);
  }
  // The id must belong to a unit group that still exists, because the result of the cast is
  // dereferenced. A test that expects a group to be gone asks Get_Object_By_ID instead.
  static TUnit_Group& Group(std::int32_t id) {
    return *dynamic_cast<TUnit_Group*>(Space_Object_List->Get_Object_By_ID(id));
  }
  static void Set_Stores(std::int32_t id, float capacity, double held) {
    TUnit_Group& group = Group(id);
    group.Supply_Capacity = group.Ordnance_Capacity = capacity;
    // The Add calls take a difference, so the amount already held is subtracted: with 10 in the
    // group and 100 wanted, 90 is added, and a surplus gives a negative amount.
    group.Add_Supplies(false, 0, held - group.Get_Supplies());
    group.Add_Ordnance(false, 0, held - group.Get_Ordnance());
  }
  // Collects the launched units in list order and passes over other kinds of piece, such as the
  // planet in the launch test. The pointers belong to the list and end with it, so fetch them
  // again after a new Open.
  static std::vector<const TStore_Unit*> Units() {
    std::vector<const TStore_Unit*> units;
    for (std::int32_t n = 1; n <= Combat_Draw_Object_List->Count(); ++n)
      if (auto* unit = dynamic_cast<const TStore_Unit*>(Combat_Draw_Object_List->Get_Piece(n)))
        units.push_back(unit);
    return units;
  }

  std::int32_t Ship_1 = 0, Ship_2 = 0, System = 0, Sector = 0;
  TCombatObj_Unit_Maker Old_Unit_Maker;
};

// The pieces are recorded while whole, then changed, and the report is written last: a fate is the
// difference between the recorded start and the state found at the end.
TEST_F(Combat_Results, EachPieceGetsTheTextOfItsFate) {
  struct TCase {
    const char* name;
    float structure;
    bool lose_weapons, lose_drive;
    std::uint16_t end_owner;
    bool retreat, gone;
    int text;
    int end_damage;
    std::uint16_t end_empire;
  };
  // The rows also fix which fate wins. A captured piece with 40 damage is reported as captured,
  // not damaged, and a retreated one with 10 damage as retreated. A piece without owner counts as
  // a total loss, 100 damage, though its structure is whole, just like one gone from the list.
  const TCase cases[] = {
      {"unharmed", 100, false, false, 1, false, false, 21, 0, 1},
      {"damaged", 70, false, false, 1, false, false, 17, 30, 1},
      {"disarmed and immobile", 100, true, true, 1, false, false, 18, 0, 1},
      {"disarmed", 100, true, false, 1, false, false, 19, 0, 1},
      {"immobile", 100, false, true, 1, false, false, 20, 0, 1},
      {"captured", 60, false, false, 2, false, false, 1, 40, 2},
      {"left without owner", 100, false, false, 0, false, false, 3, 100, 0},
      {"retreated", 90, false, false, 1, true, false, 16, 10, 1},
      {"gone from the list", 100, false, false, 1, false, true, 3, 100, 1},
  };
  Open();
  // All nine pieces stand for the same ship, so the object id can't tell them apart and the later
  // lookup goes by Piece_Id.
  for (std::size_t n = 0; n < std::size(cases); ++n) Add_Piece(Ship_1, 1);
  Record_All_Piece_Messages();
  ASSERT_EQ(Combat_Message_Values->Count(), int(std::size(cases)));
  Record_All_Piece_Messages();  // each piece once
  ASSERT_EQ(Combat_Message_Values->Count(), int(std::size(cases)));
  for (std::size_t n = 0; n < std::size(cases); ++n) {
    const TCase& c = cases[n];
    // The cast is sound because Add_Piece put in nothing but TFate_Piece objects.
    auto& piece = static_cast<TFate_Piece&>(
        *Combat_Draw_Object_List->Get_Piece_By_Id(Entry(int(n) + 1).Piece_Id));
    piece.Current = c.structure;
    if (c.lose_weapons) piece.Clear_Weapon_List();
    if (c.lose_drive) piece.Speed = 0;
    piece.Owner_Empire = c.end_owner;
    if (c.retreat) {
      piece.Retreat_Answer = true;
      piece.Set_Position({5000, 0, 0});
    }
    if (c.gone) Combat_Draw_Object_List->Queue_Delete(piece.Piece_Id);
  }
  // Both removals come before the report, so it has to tell a destroyed piece from a retreated one
  // when neither is in the list of pieces any more.
  Combat_Draw_Object_List->Delete_All_Queued_Objects();
  Combat_Draw_Object_List->Remove_Retreated_Pieces();
  Write_Combat_Report();
  for (std::size_t n = 0; n < std::size(cases); ++n) {
    const TCase& c = cases[n];
    const TCombat_Message_Entry entry = Entry(int(n) + 1);
    EXPECT_EQ(entry.Result_Text, Fate(c.text)) << c.name;
    EXPECT_EQ(entry.End_Damage, c.end_damage) << c.name;
    EXPECT_EQ(entry.End_Empire, c.end_empire) << c.name;
  }
}

// Runs the same outcome twice, in open space and at empire 1's home planet, since the entry kind
// depends on the place (66 and 65 against 16 and 15) while the happiness event does not.
TEST_F(Combat_Results, EachEmpireTakesTheKindAndHappinessOfItsOutcome) {
  // Empire 1 arrived and lost everything; empire 2 stayed and kept its ship.
  struct TCase {
    bool ground;
    std::uint8_t code_1, code_2;
  };
  for (const TCase& c : {TCase{false, 66, 65}, TCase{true, 16, 15}}) {
    Open(c.ground ? Home_Planet_Id(1) : 0);
    // Marks empire 1 as the side that came to the sector; empire 2 is left unmarked and so counts
    // as the one that stayed.
    Combat_Add_Arrived_Empire(1);
    const TFate_Piece& lost = Add_Piece(Ship_1, 1);
    Add_Piece(Ship_2, 2);
    Record_All_Piece_Messages();
    Combat_Draw_Object_List->Queue_Delete(lost.Piece_Id);
    Combat_Draw_Object_List->Delete_All_Queued_Objects();
    // The logs keep their entries from round to round, so the counts are taken just before the
    // report and the new entry is expected at count + 1.
    const int entries_1 = Empire(1).Get_Event_Log().Count();
    const int entries_2 = Empire(2).Get_Event_Log().Count();
    Write_Combat_Report();
    for (const auto& [empire, code, entries, happiness] :
         {std::tuple{1, c.code_1, entries_1, 10}, std::tuple{2, c.code_2, entries_2, 9}}) {
      TEmpire& owner = Empire(std::uint16_t(empire));
      ASSERT_EQ(owner.Get_Event_Log().Count(), entries + 1) << c.ground << " " << empire;
      const TLog_Entry& entry = *owner.Get_Event_Log().Get_Entry(entries + 1);
      EXPECT_EQ(entry.Entry_Kind, code) << c.ground << " " << empire;
      ASSERT_TRUE(entry.Combat.has_value());
      EXPECT_EQ(entry.Combat->Get_Combat_Id(), Combat_Id);
      // A find from the end limited to position 0 is a test for the beginning: the entry's text
      // must start with the title for its kind of combat, whatever follows.
      EXPECT_EQ(entry.Text.rfind(Fate(c.ground ? 5 : 4), 0), 0u) << entry.Text;
      const TEmpire_Happiness& mood = owner.Get_Happiness();
      ASSERT_GT(mood.Count_Events(), 0);
      // Events are numbered from 1, so the item at the count is the newest one.
      EXPECT_EQ(mood.Event_Kinds.Get_Item(mood.Count_Events()), happiness)
          << c.ground << " " << empire;
    }
  }
}

// A fade takes 2 off each colour channel and stops at 0. From 255, 127 fades leave 255 - 254 = 1,
// the 128th gives black, and the next finds only black lines and removes them.
TEST_F(Combat_Results, MessageLinesFadeToBlackAndGo) {
  Create_Message_Lines();
  Add_Message_Line("red", 0x0000FF);
  Add_Message_Line("white", 0xFFFFFF);
  // A fade only once more than 50 ms of frame time have gathered.
  Fade_Message_Lines_Step(50);
  EXPECT_EQ(Combat_Message_Lines->Colours, (std::vector<std::uint32_t>{0x0000FF, 0xFFFFFF}));
  // 50 + 1 = 51 passes the limit and causes a single fade. The gathered time then starts again
  // from 0; the 1 ms over is not carried on.
  Fade_Message_Lines_Step(1);
  EXPECT_EQ(Combat_Message_Lines->Colours, (std::vector<std::uint32_t>{0x0000FD, 0xFDFDFD}));
  EXPECT_EQ(Combat_Message_Lines->Fade_Ms, 0);
  // The count starts at 2 because the step above already made the first fade.
  for (int fade = 2; fade <= 127; ++fade) Fade_Message_Lines();
  EXPECT_EQ(Combat_Message_Lines->Colours, (std::vector<std::uint32_t>{0x000001, 0x010101}));
  Fade_Message_Lines();  // the 128th: black, still there
  EXPECT_EQ(Combat_Message_Lines->Colours, (std::vector<std::uint32_t>{0, 0}));
  Fade_Message_Lines();  // the 129th takes them away
  EXPECT_TRUE(Combat_Message_Lines->Lines.empty());
  Fade_Message_Lines_Step(80);
  EXPECT_EQ(Combat_Message_Lines->Fade_Ms, 0);
  // TearDown doesn't free the message lines, so the test that creates them does.
  Free_Message_Lines();
}

TEST_F(Combat_Results, UnitsShareTheirHoldersStores) {
  struct TCase {
    const char* name;
    double held, capacity;
    std::vector<TUnit_Launch_Need> units;
    std::vector<TUnit_Launch_Share> shares;
  };
  // A share follows how full the holder is, not the sum of the needs. With 100 of 300 held, a
  // third of 100 and of 50 is 33 and 16 rounded down, and one more each makes 34 and 17. Full
  // stores meet each need exactly, and a unit gets no more than it needs. Without capacity the two
  // units still get 1 each from the 10 held.
  const TCase cases[] = {
      {"the rest handed out one by one", 100, 300, {{100, 100}, {50, 50}}, {{34, 34}, {17, 17}}},
      {"full stores", 300, 300, {{100, 100}, {50, 50}}, {{100, 100}, {50, 50}}},
      {"no capacity", 10, 0, {{100, 100}, {50, 50}}, {{1, 1}, {1, 1}}},
      {"empty", 0, 300, {{100, 100}}, {{0, 0}}},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(Share_Unit_Launch_Stores({c.held, c.capacity}, {c.held, c.capacity}, c.units),
              c.shares)
        << c.name;

  // The same shares when a real group launches its two units.
  Open();
  const std::int32_t group = Unit_Group({Unit_Design(100, 100), Unit_Design(50, 50)});
  // The group is given room for 300 by hand, far more than its two units carry, to repeat the
  // first case of the table.
  Set_Stores(group, 300, 100);
  ASSERT_TRUE(Launch_Units_From_Cargo(group, 1, 0, true, 0, {}, false));
  const auto units = Units();
  ASSERT_EQ(units.size(), 2u);
  EXPECT_EQ(units[0]->Supplies, 34);
  EXPECT_EQ(units[1]->Supplies, 17);
  EXPECT_EQ(units[1]->Ordnance, 17);
  EXPECT_EQ(units[0]->Supply_Maximum, 100);
  // What the units take leaves the group: 100 - 34 - 17 = 49 remain.
  EXPECT_EQ(Group(group).Get_Supplies(), 100 - 34 - 17);
  EXPECT_EQ(Combat_Message_Values->Count(), 2);  // each launch is reported

  // Without the unit piece class nothing is launched, and nothing taken.
  Set_CombatObj_Unit_Maker(nullptr);
  const std::int32_t idle = Unit_Group({Unit_Design(10, 10)});
  Set_Stores(idle, 300, 100);
  EXPECT_FALSE(Launch_Units_From_Cargo(idle, 1, 0, true, 0, {}, false));
  EXPECT_EQ(Group(idle).Get_Supplies(), 100);
}

// A unit launched alone is not given a share by fullness. From 500 of 1000 such a share would be
// 40 of its 80, but it takes the full 80; from 30 it takes all 30.
TEST_F(Combat_Results, ASingleUnitTakesItsMaximumOrWhatItsHolderHas) {
  struct TCase {
    double held;
    float expected;
  };
  for (const TCase& c : {TCase{500, 80}, TCase{30, 30}}) {
    Open();
    const std::int32_t group = Unit_Group({Unit_Design(80, 80)});
    Set_Stores(group, 1000, c.held);
    ASSERT_TRUE(Launch_Units_From_Cargo(group, 1, 0, true, 0, {}, false));
    ASSERT_EQ(Units().size(), 1u);
    EXPECT_EQ(Units()[0]->Supplies, c.expected) << c.held;
    EXPECT_EQ(Units()[0]->Ordnance, c.expected) << c.held;
    EXPECT_EQ(Group(group).Get_Supplies(), c.held - c.expected);
    // What the unit kept goes back to its group, whose recomputed room is
    // the unit's own.
    Close();
    // With 500 held, 420 stay behind and 80 come back, but the group's room is recomputed as the
    // 80 of its one unit, so 80 is left. With 30 held, 0 + 30 = 30 fits.
    EXPECT_EQ(Group(group).Get_Supplies(), std::min(c.held, 80.0));
  }
}

// A unit piece's stores go back to its group when a combat closes, but a
// view only shows the pieces: closing it gives nothing back.
TEST_F(Combat_Results, AViewGivesNoStoresBackToTheUnitsGroups) {
  for (const bool view : {false, true}) {
    Clear_Global_Combat_Values();
    // Open isn't used here because it passes false where this test needs the view flag to vary.
    ASSERT_TRUE(Init_Global_Combat_Values(System, Sector, view, true, false, 0, 0, 0, true));
    Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
    const std::int32_t group = Unit_Group({Unit_Design(80, 80)});
    Set_Stores(group, 1000, 30);
    auto unit = std::make_unique<TStore_Unit>();
    unit->Attach_Space_Object(group);
    // These 20 are put in the piece without being taken from the group, so a return shows as a
    // gain: 30 + 20 = 50 after a combat, and an unchanged 30 after a view.
    unit->Supplies = unit->Ordnance = 20;
    Combat_Draw_Object_List->Add_Piece(std::move(unit), 0);
    Close();
    EXPECT_EQ(Group(group).Get_Supplies(), view ? 30 : 50) << view;
  }
}

TEST_F(Combat_Results, APlanetLaunchStartsSevenBeyondItsRadius) {
  Open();
  TTest_Piece& planet =
      Add_Test_Piece(*Combat_Draw_Object_List, Combat_Piece_Kind::Planet, 1, {100, 50, 0});
  // The launch is given the planet's object id as the holder, so the piece must carry that id to
  // be found as the starting place.
  planet.Object_Id = Home_Planet_Id(1);
  planet.Radius = 40;
  const std::int32_t group = Unit_Group({Unit_Design(10, 10)});
  TCargo_Item* item = Group(group).Get_Cargo()->Get_Item(1);
  ASSERT_TRUE(Launch_Unit(group, 1, planet.Object_Id, 0, 0, 1, true, 0, {}, false, 0,
                          planet.Position, true, &Group(group), item));
  const TVector3 at = Units().at(0)->Position;
  // 40 of radius and 7 more make 47 from the planet's centre at (100, 50). The unit's own radius
  // of 2 is not added. The direction is left open; only the flat distance is checked.
  EXPECT_NEAR(std::hypot(at.X - 100, at.Y - 50), 47, 1e-3);
}

TEST_F(Combat_Results, UnitsFromACarrierGoBackAndAGroupsStay) {
  Open();
  const std::int32_t carrier = Add_Carrier();
  const TCargo_Item_List& carrier_cargo =
      *Space_Object_List->Get_Object_By_ID(carrier)->Get_Cargo();
  const int carried_before = carrier_cargo.Count_Units();
  const std::int32_t design = Unit_Design(10, 10);
  const std::int32_t from_carrier = Unit_Group({design});
  const std::int32_t own_group = Unit_Group({design});
  // A unit that waited for its launch from the carrier goes back too.
  const std::int32_t waiting = Unit_Group({design});
  // This group is never launched. It has just the record that names the carrier, and that must be
  // enough to bring its unit back at the close.
  Add_Launch_Record(waiting, carrier, Group(waiting).Get_Cargo()->Get_Item(1)->Id);
  // The carrier is named as the holder here, while own_group below launches from its own cargo;
  // this alone decides which units return to the carrier.
  ASSERT_TRUE(Launch_Unit(from_carrier, 1, carrier, 0, 0, 1, true, 0, {}, false, 0, {}, true,
                          &Group(from_carrier), Group(from_carrier).Get_Cargo()->Get_Item(1)));
  ASSERT_TRUE(Launch_Units_From_Cargo(own_group, 1, 0, true, 0, {}, false));
  // The owner is read now because the close removes the emptied group.
  const std::uint16_t owner = Group(from_carrier).Get_Owner_Empire();
  std::vector<std::string> logged;
  // The spy is put in after the launches, so the lines gathered are those of the close.
  Combat_Log = std::make_unique<TCombat_Log_Spy>(logged);
  Close();
  // Each move back is logged with the empire it was made for, carrier and
  // holder, as a move rather than a removal.
  const std::string prefix = "cargo " + std::to_string(owner) + " ";
  const std::string ends =
      " " + std::to_string(carrier) + " " + std::to_string(from_carrier) + " 0";
  // The middle of the line is not compared; the start fixes the empire and the end fixes carrier,
  // holder and the 0 that marks a move.
  EXPECT_TRUE(std::any_of(logged.begin(), logged.end(), [&](const std::string& line) {
    return line.starts_with(prefix) && line.ends_with(ends);
  }));
  // One unit comes from the launched group and one from the waiting group, hence 2 more than
  // before.
  EXPECT_EQ(carrier_cargo.Count_Units(), carried_before + 2);
  EXPECT_EQ(Space_Object_List->Get_Object_By_ID(from_carrier), nullptr);  // emptied, gone
  ASSERT_NE(Space_Object_List->Get_Object_By_ID(own_group), nullptr);
  EXPECT_EQ(Group(own_group).Get_Cargo()->Count_Units(), 1);
}

TEST_F(Combat_Results, TheFirstSampleComesAfterFiftyMilliseconds) {
  Open();
  struct TCounting_Log : TCombat_Log_Recorder {
    int Marks = 0, States = 0;
    void Add_Time_Mark() override { ++Marks; }
    void Add_Piece_State(const TCombat_Draw_Object&) override { ++States; }
  };
  auto counting = std::make_unique<TCounting_Log>();
  // The log is about to be moved into the global, so a reference is kept for reading the counters.
  TCounting_Log& log = *counting;
  Combat_Log = std::move(counting);
  Add_Piece(Ship_1, 1);
  Add_Piece(Ship_2, 2);
  Combat_Log_Sample_Step(49);
  EXPECT_EQ(log.Marks, 0);
  // 49 + 1 = 50 is already enough for a sample, unlike the message lines, which need more than 50.
  // One time mark is followed by the state of each of the two pieces.
  Combat_Log_Sample_Step(1);
  EXPECT_EQ(log.Marks, 1);
  EXPECT_EQ(log.States, 2);
  EXPECT_EQ(Combat_Log_Step_Ms, 0);

  // The per-empire tables follow the pieces every 1,000 ms.
  Combat_Draw_Object_List->Queue_Delete(Combat_Draw_Object_List->Get_Piece(1)->Piece_Id);
  Combat_Draw_Object_List->Delete_All_Queued_Objects();
  Refresh_Empire_Tables_Step(999);
  EXPECT_EQ(Combat_Empire_Piece_Count.Get(1), 0);
  Compute_Empire_Start_Tables();
  Refresh_Empire_Tables_Step(999);
  EXPECT_EQ(Combat_Empire_Piece_Count.Get(1), 0);
  Refresh_Empire_Tables_Step(1);
  EXPECT_EQ(Combat_Empire_Piece_Count.Get(2), 1);
}

TEST_F(Combat_Results, BoardingAndInvasionNeedAnUnfriendlyTarget) {
  Open();
  TFate_Piece& attacker = Add_Piece(Ship_1, 1);
  const TFate_Piece& ship = Add_Piece(Ship_2, 2);
  TTest_Piece& planet = Add_Test_Piece(*Combat_Draw_Object_List, Combat_Piece_Kind::Planet, 2);
  planet.Attach_Space_Object(Home_Planet_Id(2));
  planet.Owner_Empire = 2;
  // This piece is never attached to a space object, so there is no ship in the game to board and
  // the answer must be no, even with an unfriendly owner.
  TTest_Piece& bare = Add_Test_Piece(*Combat_Draw_Object_List, Combat_Piece_Kind::Ship, 2);
  struct TCase {
    const char* name;
    const TCombat_Draw_Object* target;
    std::uint8_t relation;  // 1: empire 2 does not fight empire 1
    bool board, invade;
  };
  // Boarding is for ships and invasion for colonies, so no row allows both. A friendly relation
  // rules out either.
  const TCase cases[] = {
      {"an enemy ship", &ship, 0, true, false},
      {"a friendly ship", &ship, 1, false, false},
      {"itself", &attacker, 0, false, false},
      {"a ship without game object", &bare, 0, false, false},
      {"an enemy colony", &planet, 0, false, true},
      {"a friendly colony", &planet, 1, false, false},
  };
  for (const TCase& c : cases) {
    // The relation is set anew for each row because it stays in the combat's globals; it runs from
    // the target's owner, empire 2, to the attacker's.
    Combat_Set_Empire_Relation(2, 1, c.relation);
    EXPECT_EQ(Can_Board_Target(attacker, *c.target), c.board) << c.name;
    EXPECT_EQ(Can_Invade_Target(attacker, *c.target), c.invade) << c.name;
  }
}

TEST_F(Combat_Results, EveryEmpirePresentSeesTheDesignsInTheCombat) {
  Open();
  Add_Piece(Ship_1, 1);
  Add_Piece(Ship_2, 2);
  const std::int32_t date = Current_Game_Date;
  // Moving the date on by 37 makes sure the turns found below were written by Mark_Designs_Seen
  // and not left from the game's set-up.
  Current_Game_Date = date + 37;
  Mark_Designs_Seen();
  for (std::int32_t ship : {Ship_1, Ship_2})
    for (std::uint16_t empire : {1, 2})
      EXPECT_EQ(Space_Object_List->Get_Object_By_ID(ship)->Get_Vehicle_Design()->Seen_Turns[empire],
                date + 37)
          << ship << " " << empire;
  // The date is a global and is put back. The checks above are EXPECT, so a failure still reaches
  // this line.
  Current_Game_Date = date;
}

TEST_F(Combat_Results, AClosedCombatLeavesItsLossesAndRetreatsInTheGame) {
  const std::int32_t lost = Add_Design_And_Ship(1, "Pike").second;
  Space_Object_List->Get_Object_By_ID(lost)->Set_Location(System, Sector, false);
  TEmpire_Fleet_List& fleets = Empire(1).Get_Fleets();
  TFleet made(Empire(1));
  made.Init_New_Fleet("", System, Sector, 0, fleets.Fleets_Made);
  const int fleet = fleets.Add_Fleet(made, true);
  // The doomed ship joins a fleet so that the test can see its loss also take it off the member
  // list.
  Space_Object_List->Get_Object_By_ID(lost)->Set_Fleet(std::uint16_t(fleet), 1, true, false, false);
  ASSERT_EQ(fleets.Get_Fleet(fleet)->Count_Members(), 1);
  TSpace_Object& runner = *Space_Object_List->Get_Object_By_ID(Ship_1);
  // The order gives the close something to clear: a ship that has retreated must not go on with
  // its old orders.
  runner.Get_Orders()->Add_Order(1, System, Sector, 0);
  const int ships_1 = Space_Object_List->Count_Player_Ships(1);
  Start_Movement_Log();  // as the game does at its start
  Movement_Log->Enable();
  // Taken before the combat, so that the later search looks at new entries alone.
  const std::int32_t logged = Movement_Log->Get_Count();

  Open();
  const TFate_Piece& doomed = Add_Piece(lost, 1);
  TFate_Piece& fleeing = Add_Piece(Ship_1, 1);
  Add_Piece(Ship_2, 2, {100, 0, 0});
  Record_All_Piece_Messages();
  Combat_Draw_Object_List->Queue_Delete(doomed.Piece_Id);
  Combat_Draw_Object_List->Delete_All_Queued_Objects();
  fleeing.Retreat_Answer = true;
  // Twice the radius of the combat area puts the piece well outside it whatever the settings say,
  // and the answer above allows the retreat.
  fleeing.Set_Position({2 * Combat_Area_Radius(), 0, 0});
  Combat_Draw_Object_List->Remove_Retreated_Pieces();
  ASSERT_EQ(Combat_Draw_Object_List->Retreated_Count(), 1);
  Close();

  EXPECT_EQ(Space_Object_List->Get_Object_By_ID(lost), nullptr);
  // The fleet may be dissolved or stay with no members; both count as 0.
  EXPECT_EQ(fleets.Get_Fleet(fleet) ? fleets.Get_Fleet(fleet)->Count_Members() : 0, 0);
  EXPECT_EQ(Space_Object_List->Count_Player_Ships(1), ships_1 - 1);
  const TSpace_Object& moved = *Space_Object_List->Get_Object_By_ID(Ship_1);
  EXPECT_EQ(moved.System, System);
  // The retreat moves the ship within its system to a sector next to the combat's. The sector
  // number holds both coordinates, so they are taken apart for the neighbour test.
  EXPECT_NE(moved.Sector, Sector);
  EXPECT_TRUE(Game_Settings->Is_Neighbour_Sector(
      TGame_Settings::Get_Location_X(Sector), TGame_Settings::Get_Location_Y(Sector),
      TGame_Settings::Get_Location_X(moved.Sector), TGame_Settings::Get_Location_Y(moved.Sector)));
  EXPECT_EQ(moved.Get_Orders()->Get_Count(), 0);

  // The turn's replay sees the combat, the final states, the retreat and
  // the loss.
  std::set<std::uint8_t> codes;
  for (std::int32_t n = logged + 1; n <= Movement_Log->Get_Count(); ++n) {
    TMovement_Log_Object_Base* entry = nullptr;
    if (Movement_Log->Get_Entry(n, entry) && entry) codes.insert(entry->Type_Code);
  }
  for (std::uint8_t code : {Movement_Log_Code::Space_Combat, Movement_Log_Code::Update_Object,
                            Movement_Log_Code::Sector_Move, Movement_Log_Code::Delete_Sobj})
    EXPECT_EQ(codes.count(code), 1u) << int(code);

  // One combat entry each, through save and load; empire 1 lost a ship.
  Game_Settings->Compress_Saved_Files = false;
  std::string path = (Settings_Folder() / "closed.gam").string();
  ASSERT_TRUE(Save_Game(false, false, path, false, true, false));
  TLoad_Result result;
  ASSERT_TRUE(Load_Game(path, false, true, false, "", "", true, false, result));
  // After the load the empires and their logs are looked up again through the global lists, so
  // what is checked comes from the loaded game.
  for (std::uint16_t empire : {1, 2}) {
    TLongintList ids;
    Empire(empire).Get_Event_Log().Get_Combat_Entry_Ids(ids, Current_Game_Date);
    ASSERT_EQ(ids.Count(), 1) << empire;
    const TLog_Entry& entry = *Empire(empire).Get_Event_Log().Get_Entry_By_Id(ids.Get_Item(1));
    EXPECT_EQ(entry.Entry_Kind, 68) << empire;                      // survivors on both sides
    EXPECT_EQ(entry.Combat->Get_Ship_Status(empire), 1) << empire;  // the last ship kept
    // The lost ship, the retreated one and the one that stayed each keep their line, though two of
    // them had left the list of pieces by the close.
    EXPECT_EQ(entry.Combat->Count(), 3);
  }
}

}  // namespace

// Meetings of two empires at war in a simultaneous game, the host's turn
// processed from the command line: a troop ship at an undefended colony
// lands its troops and the colony changes hands; two unarmed ships end
// their combat at its first step, each empire with its report; an armed
// ship against an unarmed one still fights, and catches it when faster.
// Beside them, over the same shipped content: a boarded ship's defending
// components, its capture and what the captor takes; a carrier's threat
// with the rams it carries.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat_model/CombatObj_Ship.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Combat_Space_Orders.h"
#include "combat_model/Combat_Space_Scene.h"
#include "empire/CargoItemList.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_EventLog.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "empire/VehicleDesign_Component.h"
#include "galaxy/ShpOrder.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Planet.h"
#include "galaxy/SpaceObject_Ship.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "gamedata/Datafile_VehicleUnitTypes.h"
#include "rules/Datafile_Formula_List.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "support/Combat_War_Sector.h"
#include "support/Shipped_Game.h"
#include "turn/EndTurn_CommandLine.h"
#include "turn/GameSaveLoad.h"
#include "turn/Master_StateMachine_Simult_Processing.h"
#include "turn/MovementLog.h"

namespace {

constexpr std::uint16_t Meeting_Strategy = 5;  // the stock strategy that closes in

// The command line's host, noting where each background space combat was
// fought and when it ended.
class TMeeting_Host : public TCommand_Line_Host {
 public:
  // End_Ms stays at -1 from the start of a combat until the step that reports it over.
  struct TFought {
    std::int32_t System = 0, Sector = 0;
    float End_Ms = -1;
  };
  bool Start_Background_Space_Combat(std::int32_t system, std::int32_t sector,
                                     bool all_computer) override {
    const bool started =
        TCommand_Line_Host::Start_Background_Space_Combat(system, sector, all_computer);
    // A combat that did not start is not noted, so the entries match the combats that were really
    // stepped.
    if (started) Fought.push_back({system, sector, -1});
    return started;
  }
  bool Step_Background_Space_Combat(double elapsed_ms) override {
    const bool going = TCommand_Line_Host::Step_Background_Space_Combat(elapsed_ms);
    // The end belongs to the last entry, which relies on combats being run one after another. The
    // time is read after the base class has stepped, so it includes the final step.
    if (!going && !Fought.empty()) Fought.back().End_Ms = Combat_Elapsed_Ms;
    return going;
  }
  std::vector<TFought> Fought;
};

// A unit design of the empire on the first unit size whose type has the
// capability, of the parts; its id and vehicle type, 0 when none.
std::int32_t Add_Unit_Design(std::uint16_t empire, int capability,
                             const std::vector<const char*>& parts, std::int32_t& vehicle_type) {
  // Sizes are numbered from 1, and the first one that fits wins.
  for (int n = 1; n <= Vehicle_Size_Count; ++n) {
    const TVehicle_Size* size = Get_Vehicle_Size(n);
    // The order of the tests matters: a missing size is skipped before it is read, and the unit
    // check comes before the subtraction, which turns a unit's vehicle type into its number in the
    // unit type table (type 8 asks for entry 1).
    if (!size || !size->Is_Unit() ||
        !Vehicle_Unit_Types->Get_Capability(size->Vehicle_Type - 7, capability))
      continue;
    auto design = std::make_unique<TVehicle_Design>();
    design->Empire_Id = empire;
    design->Name = "Unit " + std::to_string(capability);
    design->Vehicle_Size_Id = n;
    design->Vehicle_Size_Level = 1;
    for (const char* part : parts) {
      TVehicle_Comp_Rec record;
      record.Setup(Find_Component(part), 1, design.get(), empire, 0, 0,
                   TComp_Placement{1, 7, 0, 0, 0});
      design->Get_Components().Add_Component_Copy(record);
    }
    // Written on success alone, so on a return of 0 the caller's variable keeps its old value.
    vehicle_type = size->Vehicle_Type;
    return Vehicle_Design_List->Add_Design(std::move(design));
  }
  return 0;
}

class Combat_Meetings_Game : public TShipped_Game_Test {
 protected:
  // The command line host is replaced before the base class tears the game down. Host points at
  // the replaced one from then on and must not be used.
  void TearDown() override {
    Install_Host(std::make_unique<TTest_Host>(Reports()));
    TShipped_Game_Test::TearDown();
  }

  // A new game of a person's empire 1 and a computer empire 2; the meeting
  // place is a free sector beside empire 1's home.
  void New_Meeting(const std::string& name) {
    Start_Movement_Log();  // as the game does at its start
    ASSERT_TRUE(New_Simultaneous_Game(7, name));
    // Zero means no sector found yet, and it stops both loops below once it changes. It is cleared
    // here because one test starts two games with the same fixture.
    Sector = 0;
    const TSpace_Object& home = *Space_Object_List->Get_Object_By_ID(Home_Planet_Id(1));
    System = home.System;
    const std::int32_t cx = TGame_Settings::Get_Location_X(home.Sector);
    const std::int32_t cy = TGame_Settings::Get_Location_Y(home.Sector);
    // Goes through the 3 by 3 block around home row by row from dy = -1, leaving out the middle.
    // The first sector that lies inside the system area and counts as a neighbour under the game's
    // settings is taken.
    for (std::int32_t dy = -1; dy <= 1 && Sector == 0; ++dy)
      for (std::int32_t dx = -1; dx <= 1 && Sector == 0; ++dx)
        if ((dx != 0 || dy != 0) && Game_Settings->Is_In_System_Area(cx + dx, cy + dy) &&
            Game_Settings->Is_Neighbour_Sector(cx, cy, cx + dx, cy + dy))
          Sector = TGame_Settings::Make_Location(cx + dx, cy + dy);
    // A failed ASSERT in a helper leaves the helper and not the test, so the test body would still
    // go on with Sector at 0.
    ASSERT_GT(Sector, 0);
  }

  // A crewed ship of the empire at the meeting place of the parts (in one
  // section) flying the strategy, as the end of the last turn left it; its
  // id.
  std::int32_t Add_Meeting_Ship(std::uint16_t empire, const std::vector<const char*>& parts,
                                std::uint16_t strategy = Meeting_Strategy) {
    auto design = std::make_unique<TVehicle_Design>();
    design->Empire_Id = empire;
    // The running number keeps the names apart when two ships have equally many parts: the first
    // ship of five parts is "Meeting 5-1". It is not reset between games.
    design->Name = "Meeting " + std::to_string(parts.size()) + "-" + std::to_string(++Designs);
    design->General_Type = "Warship";
    design->AI_Design_Type = "Attack";
    design->Vehicle_Size_Id = 1;
    design->Vehicle_Size_Level = 1;
    design->Stratagem_Id = strategy;
    // Slots count up from 1 in the order of the list, so a part's place in the list is also its
    // slot.
    std::int32_t slot = 1;
    for (const char* part : parts) {
      TVehicle_Comp_Rec record;
      record.Setup(Find_Component(part), 1, design.get(), empire, 0, 0,
                   TComp_Placement{1, slot++, 0, 0, 0});
      design->Get_Components().Add_Component_Copy(record);
    }
    const std::int32_t id = Add_Repaired_Ship(empire, System, Sector, std::move(design));
    TSpace_Object& added = *Space_Object_List->Get_Object_By_ID(id);
    // The order counts: the values are worked out first so the crew maximum is there to read, then
    // once more with the full crew aboard, and movement is restored last, from the final values.
    added.Recalculate_Values();
    added.Set_Crew_Values(added.Get_Crew_Race(), added.Get_Crew_Maximum());
    added.Recalculate_Values();
    added.Restore_Movement();
    return id;
  }

  // The game saved for the players and the host's turn processed from the
  // command line, watched; the game as the turn left it is loaded again.
  void Process_Meeting_Turn() {
    // Neither empire is the current one while the host saves and processes; the empires are
    // numbered from 1.
    Current_Empire_Number = 0;
    std::string saved;
    ASSERT_TRUE(Save_Game_For_Players(false, saved));
    // The plain pointer is kept because ownership goes to Install_Host. The host stays alive after
    // the turn, which lets Meeting_End_Ms read its notes.
    auto owned = std::make_unique<TMeeting_Host>();
    Host = owned.get();
    Install_Host(std::move(owned));
    ASSERT_EQ(Run_Command_Line_Turn(
                  {Simultaneous_Game_File_Name(), Main_Strings_Text(Sec::GameOptions, 1)}, *Host),
              Exit_Code::Processed);
    TLoad_Result result;
    // Loading replaces the game's objects, so references taken before the turn are no longer good.
    // The tests keep ids across the turn and look the objects up again.
    ASSERT_TRUE(
        Load_Game(Simultaneous_Game_File_Name(), false, true, true, "", "", true, false, result));
  }

  // When the combat at the meeting place ended; -1 when none was fought.
  float Meeting_End_Ms() const {
    // A combat that began but never ended also gives -1, so a check for more than 0 covers both
    // that it was fought and that it finished.
    for (const TMeeting_Host::TFought& fought : Host->Fought)
      if (fought.System == System && fought.Sector == Sector) return fought.End_Ms;
    return -1;
  }

  // The empire's combat reports of the meeting place.
  std::vector<const TLog_Entry*> Meeting_Reports(std::uint16_t empire) const {
    // The pointers lead into the empire's own log and last no longer than the loaded game.
    std::vector<const TLog_Entry*> found;
    const TEmpire_Log_Entry_List& log = Empire_List->Get_Empire(empire)->Get_Event_Log();
    for (int n = 1; n <= log.Count(); ++n)
      if (const TLog_Entry* entry = log.Get_Entry(n);
          entry->Has_Combat_Report() && entry->First_Id == System && entry->Second_Id == Sector)
        found.push_back(entry);
    return found;
  }

  std::int32_t System = 0, Sector = 0;
  int Designs = 0;
  TMeeting_Host* Host = nullptr;
};

// The common base of the meeting ships: bridge, crew, supplies, armour and one drive, with no
// weapon. Tests copy it and add what they are about.
const std::vector<const char*> Unarmed_Parts{"Command Bridge", "Crew Quarters", "Supply Tank I",
                                             "Plate Armour I", "Ion Drive I"};

TEST_F(Combat_Meetings_Game, ATroopShipLandsOnAnUndefendedColonyWhichChangesHands) {
  New_Meeting("invade");
  TPlanet planet;
  planet.System = System;
  planet.Sector = Sector;
  planet.Colonize(1);
  const std::int32_t colony = Space_Object_List->Add_Object(planet);
  std::vector<const char*> parts = Unarmed_Parts;
  // The two holds are there to carry the troop units; still no weapon is fitted, so the colony can
  // be taken by the landing alone.
  parts.insert(parts.end(), {"Sensor Array I", "Cargo Hold I", "Cargo Hold I"});
  const std::int32_t ship = Add_Meeting_Ship(2, parts);
  System_List->Get_System(System)->Set_Explored_By_Player(2, true);  // as its arrival did
  std::int32_t vehicle_type = 0;
  const std::int32_t troops = Add_Unit_Design(2, Capability_Invasion_Troops,
                                              {"Combat Armour I", "Mass Driver I"}, vehicle_type);
  ASSERT_GT(troops, 0);
  TCargo_Item_List& hold = *Space_Object_List->Get_Object_By_ID(ship)->Get_Cargo();
  for (int n = 0; n < 2; ++n) hold.Add_Unit(2, vehicle_type, troops, true, true);
  // Checks the premise before the turn, so that an empty hold afterwards can be put down to the
  // landing.
  ASSERT_TRUE(hold.Has_Invasion_Troops());

  Process_Meeting_Turn();
  EXPECT_GT(Meeting_End_Ms(), 0) << "a space combat was fought at the colony";
  const TSpace_Object& taken = *Space_Object_List->Get_Object_By_ID(colony);
  EXPECT_EQ(taken.Get_Owner_Empire(), 2);
  const TSpace_Object* carrier = Space_Object_List->Get_Object_By_ID(ship);
  // Landing the troops must not cost the ship itself. The check also guards the cargo access below
  // against a null pointer.
  ASSERT_NE(carrier, nullptr);
  EXPECT_FALSE(carrier->Get_Cargo()->Has_Invasion_Troops()) << "the troops went down";
}

// Troops harm planets only: a troop ship meeting an unarmed ship can do
// nothing either.
TEST_F(Combat_Meetings_Game, TwoUnarmedShipsEndTheirCombatAtItsFirstStep) {
  // Both rounds play a new game with the same ships and the same unit design. The one difference
  // is whether a troop unit lies in the second ship's hold.
  for (const bool troops : {false, true}) {
    New_Meeting(troops ? "troops" : "unarmed");
    const std::int32_t first = Add_Meeting_Ship(1, Unarmed_Parts);
    std::vector<const char*> parts = Unarmed_Parts;
    parts.push_back("Cargo Hold I");
    const std::int32_t second = Add_Meeting_Ship(2, parts);
    std::int32_t vehicle_type = 0;
    const std::int32_t unit = Add_Unit_Design(2, Capability_Invasion_Troops,
                                              {"Combat Armour I", "Mass Driver I"}, vehicle_type);
    if (troops)
      Space_Object_List->Get_Object_By_ID(second)->Get_Cargo()->Add_Unit(2, vehicle_type, unit,
                                                                         true, true);
    Process_Meeting_Turn();
    const float end = Meeting_End_Ms();
    EXPECT_GT(end, 0) << troops << ": the meeting is a combat";
    // The end has to come from the finding that neither side can harm the other, and not from a
    // time limit much later.
    EXPECT_LT(end, 1000) << troops << ": ended at its first step";
    for (const std::int32_t id : {first, second}) {
      const TSpace_Object* ship = Space_Object_List->Get_Object_By_ID(id);
      // Both ships must be alive and still in the sector, so the short combat is not explained by
      // a loss or by one of them having moved away.
      ASSERT_NE(ship, nullptr) << troops << " " << id;
      EXPECT_EQ(ship->Sector, Sector) << troops << " " << id << " did not leave";
    }
    for (const std::uint16_t empire : {1, 2})
      EXPECT_EQ(Meeting_Reports(empire).size(), 1u) << troops << " empire " << empire;
  }
}

// The unarmed ship keeps back at the edge of the combat area, as far from
// the hunter as it can; with a second drive the hunter is the faster one,
// closes in and destroys it well before the time limit.
TEST_F(Combat_Meetings_Game, AnArmedShipAgainstAnUnarmedOneStillFightsAndCatchesItWhenFaster) {
  New_Meeting("armed");
  // Looked up by name among the empire's own strategies; the check below stops the test if the
  // shipped content has none of that name.
  const std::uint16_t keep_back =
      Empire_List->Get_Empire(1)->Get_Stratagems().Find_Id_By_Name("Planetary Siege");
  ASSERT_GT(keep_back, 0);
  const std::int32_t prey = Add_Meeting_Ship(1, Unarmed_Parts, keep_back);
  std::vector<const char*> parts = Unarmed_Parts;
  // Two weapons make the ship a hunter, and the extra drive beside the one in the base parts gives
  // it the greater speed the chase depends on.
  parts.insert(parts.end(), {"Mass Driver I", "Mass Driver I", "Ion Drive I"});
  const std::int32_t hunter = Add_Meeting_Ship(2, parts);
  // The last combat here left the prey near the area's edge, the hunter at
  // its centre.
  Space_Object_List->Get_Object_By_ID(prey)->Set_Combat_Position(
      {0.9F * Game_Settings->Space_Combat_Scale, 0, 0});
  Space_Object_List->Get_Object_By_ID(hunter)->Set_Combat_Position({0, 0, 0});
  // Confirms that the second drive really makes the hunter faster. Without this a change in the
  // content would show up as a puzzling failure to catch the prey.
  ASSERT_GT(Space_Object_List->Get_Object_By_ID(hunter)->Get_Movement_Maximum(),
            Space_Object_List->Get_Object_By_ID(prey)->Get_Movement_Maximum());
  Process_Meeting_Turn();
  // Shows that the first check did not end the fight even though one side is unarmed: one ship
  // able to harm the other is enough to go on.
  EXPECT_GE(Meeting_End_Ms(), Combat_End_Check_Interval_Ms) << "fought past its first check";
  EXPECT_LE(Meeting_End_Ms(), 60000) << "caught within a minute of combat time";
  EXPECT_EQ(Space_Object_List->Get_Object_By_ID(prey), nullptr) << "the unarmed ship was destroyed";
  EXPECT_NE(Space_Object_List->Get_Object_By_ID(hunter), nullptr);
  for (const std::uint16_t empire : {1, 2})
    EXPECT_EQ(Meeting_Reports(empire).size(), 1u) << "empire " << empire;
}

// ---- Pieces over the shipped content, outside a turn ----

class Combat_Meetings_Pieces : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    TShipped_Game_Test::SetUp();
    ASSERT_TRUE(New_Shipped_Game(7, 2));
    // The combat values are set up before the piece list, and the collision map is made once the
    // list exists. TearDown undoes this in reverse.
    ASSERT_TRUE(Init_Global_Combat_Values(0, 0, false, false, true, 0, 0, 0, false));
    Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
    Combat_Draw_Object_List->Create_Space_Collision_Map();
  }
  void TearDown() override {
    Combat_Draw_Object_List.reset();
    Clear_Global_Combat_Values();
    TShipped_Game_Test::TearDown();
  }

  // A ship object of the empire of the parts (by component number),
  // repaired; its id.
  static std::int32_t Add_Ship_Of(const std::vector<int>& components, std::uint16_t empire = 1) {
    auto design = std::make_unique<TVehicle_Design>();
    design->Empire_Id = empire;
    design->Name = "Pieces " + std::to_string(components.size());
    design->Vehicle_Size_Id = 1;
    design->Vehicle_Size_Level = 1;
    // The place in the list becomes the component's number on the ship, which Left_Of relies on:
    // the second component listed is read with index 2.
    std::int32_t slot = 1;
    for (const int component : components) {
      TVehicle_Comp_Rec record;
      record.Setup(component, 1, design.get(), empire, 0, 0, TComp_Placement{1, slot++, 0, 0, 0});
      design->Get_Components().Add_Component_Copy(record);
    }
    // The ship stands at empire 1's home whichever empire owns it.
    const TSpace_Object& home = *Space_Object_List->Get_Object_By_ID(Home_Planet_Id(1));
    const std::int32_t id = Add_Repaired_Ship(empire, home.System, home.Sector, std::move(design));
    // No crew is set here. A test that depends on the crew sets it itself.
    Space_Object_List->Get_Object_By_ID(id)->Recalculate_Values();
    return id;
  }
  static TCombatObj_Ship& Add_Piece_Of(std::int32_t object_id, std::uint16_t empire = 1) {
    // The reference is taken before the move and stays good while the list keeps the piece. The
    // owner is set on the piece apart from the object's own owner, so a caller has to pass the
    // same empire to both helpers.
    auto piece = std::make_unique<TCombatObj_Ship>();
    piece->Attach_Space_Object(object_id);
    piece->Owner_Empire = empire;
    TCombatObj_Ship& added = *piece;
    Combat_Draw_Object_List->Add_Piece(std::move(piece), 0);
    return added;
  }
  // A component of boarding parties (ability 7) or guards (ability 8) of
  // that amount and structure 20, added to the component table; its number.
  static int Add_Boarding_Component(std::uint16_t ability, const std::string& amount) {
    // The tonnage of 10 and structure of 20 are fixed, so a test can compare with 20 for an
    // untouched component and 0 for a used-up one.
    auto component = std::make_unique<TShip_Component>();
    component->Name = "Boarding " + std::to_string(ability);
    component->Set_Vehicle_Types("Ship, Base");
    component->Tonnage_Space_Taken_Formula = Formula_List->Add_Unnamed("10");
    component->Tonnage_Structure_Formula = Formula_List->Add_Unnamed("20");
    component->Abilities.Add_Ability({ability, "Same words", 1, Formula_List->Add_Unnamed("1"),
                                      Formula_List->Add_Unnamed(amount),
                                      Formula_List->Add_Unnamed("0")});
    Components.push_back(std::move(component));
    // The count has to rise together with the table. The raised count is the new component's
    // number, and it must exist before a ship is built with it.
    return ++Component_Count;
  }
  // The index counts from 1 and must exist, as the record is read without a check.
  static std::int32_t Left_Of(const TSpace_Object& ship, std::int32_t index) {
    const TVehicle_Comp_Rec& record = *ship.Get_Component(index);
    return record.Structure - record.Damage;
  }
};

TEST_F(Combat_Meetings_Pieces, GuardsTakeTheStrikesThenTheCaptorTakesTheShipWithoutItsOrders) {
  const int parties = Add_Boarding_Component(7, "5");
  const int guards = Add_Boarding_Component(8, "30");
  // The order gives the indexes used below: 1 is the armour, 2 the parties and 3 the guards.
  const std::int32_t id = Add_Ship_Of({Find_Component("Plate Armour I"), parties, guards});
  TSpace_Object& ship = *Space_Object_List->Get_Object_By_ID(id);
  // Without a crew the defence has to come from the components, so the checks are about parties
  // and guards alone.
  ship.Set_Crew_Values(ship.Get_Crew_Race(), 0);
  ASSERT_NE(ship.Get_Orders(), nullptr);
  // Gives the ship an order to lose; otherwise an empty list after the capture would prove
  // nothing.
  ship.Get_Orders()->Add_Order(1, ship.System, ship.Sector, 0);
  TCombatObj_Ship& piece = Add_Piece_Of(id);
  ASSERT_GT(piece.Get_Object_Boarding_Defence(), 0) << "the guards defend";
  ASSERT_EQ(Left_Of(ship, 2), 20);
  ASSERT_EQ(Left_Of(ship, 3), 20);

  // Empire 2 boards with a strength of 100, and a single cycle is run so that the first strike can
  // be looked at on its own.
  piece.Add_Boarding_Party(0, 2, 100);
  piece.Run_Boarding_Cycle();
  EXPECT_EQ(piece.Owner_Empire, 1) << "the guards took the first strike";
  EXPECT_LT(Left_Of(ship, 3), 20) << "the guards are worn";
  EXPECT_EQ(Left_Of(ship, 2), 20) << "the parties wait behind the guards";
  // Boarding wears the defenders down over several cycles, and a new party is sent once the last
  // is spent. The limit of 60 cycles turns a capture that never comes into a failed check and not
  // an endless loop.
  for (int n = 0; n < 60 && piece.Owner_Empire == 1; ++n) {
    if (!piece.Is_Being_Boarded) piece.Add_Boarding_Party(0, 2, 100);
    piece.Run_Boarding_Cycle();
  }
  ASSERT_EQ(piece.Owner_Empire, 2);
  EXPECT_EQ(ship.Get_Owner_Empire(), 2);
  EXPECT_EQ(ship.Get_Orders()->Get_Count(), 0);
  EXPECT_EQ(Left_Of(ship, 2), 0) << "the parties are used up";
  EXPECT_EQ(Left_Of(ship, 3), 0) << "the guards are used up";
  // The armour takes no harm, so the strikes fell on the boarding components alone.
  EXPECT_EQ(Left_Of(ship, 1), ship.Get_Component(1)->Structure) << "the armour is whole";
}

TEST_F(Combat_Meetings_Pieces, ACarriersThreatCountsTheRamsItCarries) {
  std::vector<int> parts{Find_Component("Plate Armour I"), Find_Component("Cargo Hold I"),
                         Find_Component("Cargo Hold I")};
  const std::int32_t id = Add_Ship_Of(parts);
  TCombatObj_Ship& carrier = Add_Piece_Of(id);
  // Taken while the hold is still empty, as the base from which the rams' share is measured.
  const float bare = carrier.Get_Threat_Value();
  EXPECT_EQ(carrier.Get_Kind4_Damage(), 0);

  std::int32_t vehicle_type = 0;
  constexpr int Moves = 1;
  const std::int32_t ram =
      Add_Unit_Design(1, Moves, {"Plate Armour I", "Proximity Warhead I"}, vehicle_type);
  ASSERT_GT(ram, 0);
  TVehicle_Design& design = *Vehicle_Design_List->Get_Design_By_Id(ram);
  std::int32_t minimum = 0, maximum = 0;
  // Component 2 of the unit is the warhead, the second part listed. Its maximum damage is read
  // from the shipped content, so the test holds no fixed number that a change in the data would
  // break.
  design.Get_Component(2)->Get_Damage_At_Range(1, 0, minimum, maximum);
  ASSERT_GT(maximum, 0);
  TCargo_Item_List& hold = *Space_Object_List->Get_Object_By_ID(id)->Get_Cargo();
  for (int n = 0; n < 2; ++n) hold.Add_Unit(1, vehicle_type, ram, true, true);
  // Two units were loaded, so a warhead with a maximum of m gives 2 * m here, and the threat rises
  // by exactly that amount over the bare value.
  EXPECT_EQ(carrier.Get_Kind4_Damage(), 2 * maximum);
  EXPECT_FLOAT_EQ(carrier.Get_Threat_Value(), bare + float(2 * maximum));
}

TEST_F(Combat_Meetings_Pieces, ABoardingOrderGivenByHandCapturesAShieldlessEnemy) {
  const int parties = Add_Boarding_Component(7, "50");
  // The captor's parties of 50 face guards of 5, and a drive lets it come to its target.
  const std::int32_t captor_id =
      Add_Ship_Of({Find_Component("Plate Armour I"), Find_Component("Ion Drive I"), parties});
  const int guards = Add_Boarding_Component(8, "5");
  const std::int32_t prize_id = Add_Ship_Of({Find_Component("Plate Armour I"), parties, guards}, 2);
  TSpace_Object& prize = *Space_Object_List->Get_Object_By_ID(prize_id);
  // With no crew aboard, the prize is defended by its components alone.
  prize.Set_Crew_Values(prize.Get_Crew_Race(), 0);
  prize.Get_Orders()->Add_Order(1, prize.System, prize.Sector, 0);
  // Set in both directions, because the relation is kept for an ordered pair of empires.
  Combat_Set_Empire_Relation(1, 2, 0);
  Combat_Set_Empire_Relation(2, 1, 0);
  TCombatObj_Ship& captor = Add_Piece_Of(captor_id);
  TCombatObj_Ship& target = Add_Piece_Of(prize_id, 2);
  captor.Set_Position({0, 0, 0});
  // The centres are 30 apart and the radii set below are 5 each, leaving 20 between the hulls, so
  // the captor has to move before it can board.
  target.Set_Position({30, 0, 0});
  for (TCombatObj_Ship* piece : {&captor, &target}) {
    piece->Set_Radius(5);
    piece->Selectable = true;
    // The flags are worked out from the attached object, so they are refreshed before the command
    // is asked about.
    piece->Refresh_Boarding_Flags();
  }
  ASSERT_TRUE(captor.Command_19_Allowed()) << "its boarding parties let it board";
  // Part of the premise, like the check above: the prize has no shields up that could stand in the
  // way.
  ASSERT_FALSE(target.Get_Shields() > 0);

  // Takes the path of a player's order: select the ship, give command 19, which waits for a
  // target, then click the enemy piece. The click turns the waiting mode into the ship's move
  // order.
  captor.Set_Selected(true);
  Combat_Space_Command(19);
  ASSERT_EQ(Combat_Click_Mode, Combat_Click::Board_Ship);
  Combat_Space_Click_Piece(target.Piece_Id);
  ASSERT_EQ(captor.Move_Order_Kind, 3);
  // At most 1200 steps of 100, a total of 120,000, so a boarding that never succeeds ends in the
  // check below.
  for (int step = 0; step < 1200 && target.Owner_Empire == 2; ++step) {
    Combat_Draw_Object_List->Timer_Step(100);
    // Objects queued for deletion during the step are removed after it, once the step has finished
    // going over the pieces.
    Combat_Draw_Object_List->Delete_All_Queued_Objects();
  }
  ASSERT_EQ(target.Owner_Empire, 1) << "captured";
  EXPECT_EQ(prize.Get_Owner_Empire(), 1);
  EXPECT_EQ(prize.Get_Orders()->Get_Count(), 0);
  EXPECT_EQ(Left_Of(prize, 2), 0) << "its parties are used up";
  EXPECT_EQ(Left_Of(prize, 3), 0) << "its guards are used up";
}

TEST_F(Combat_Meetings_Pieces, InvasionTroopsInTheHoldOfferTheInvasionAndNoTroopsRefuseIt) {
  // Both ships are built from the same parts, so the troop unit in one hold is what makes their
  // answers differ.
  const std::vector<int> parts{Find_Component("Plate Armour I"), Find_Component("Cargo Hold I"),
                               Find_Component("Cargo Hold I")};
  const std::int32_t troop_ship_id = Add_Ship_Of(parts);
  const std::int32_t empty_ship_id = Add_Ship_Of(parts);
  std::int32_t vehicle_type = 0;
  const std::int32_t troops = Add_Unit_Design(1, Capability_Invasion_Troops,
                                              {"Combat Armour I", "Mass Driver I"}, vehicle_type);
  ASSERT_GT(troops, 0);
  TCargo_Item_List& hold = *Space_Object_List->Get_Object_By_ID(troop_ship_id)->Get_Cargo();
  hold.Add_Unit(1, vehicle_type, troops, true, true);
  TCombatObj_Ship& troop_ship = Add_Piece_Of(troop_ship_id);
  TCombatObj_Ship& empty_ship = Add_Piece_Of(empty_ship_id);
  // Has to follow the loading of the hold, since the flag for command 18 reflects the cargo found
  // at the refresh.
  troop_ship.Refresh_Boarding_Flags();
  empty_ship.Refresh_Boarding_Flags();
  EXPECT_TRUE(troop_ship.Command_18_Allowed());
  EXPECT_FALSE(empty_ship.Command_18_Allowed());

  auto shown = std::make_unique<TCombat_Recording_Presenter>();
  // The reference is kept because the presenter is handed over. It is valid until the presenter is
  // replaced at the end of the test.
  TCombat_Recording_Presenter& calls = *shown;
  Set_Combat_Presenter(std::move(shown));
  troop_ship.Set_Selected(true);
  Combat_Space_Command(18);
  EXPECT_EQ(Combat_Click_Mode, Combat_Click::Invade_Planet);
  EXPECT_EQ(Combat_Click_Prompt, Main_Strings_Text(Sec::Combat_Orders, 11));
  // Cleared by hand, so that None after the second command means the ship refused and did not keep
  // or set the invasion mode.
  Combat_Click_Mode = Combat_Click::None;
  empty_ship.Set_Selected(true);
  Combat_Space_Command(18);
  EXPECT_EQ(Combat_Click_Mode, Combat_Click::None);
  std::string name;
  empty_ship.Get_Name(name);
  // The whole list of calls is compared, so it also shows that the accepted command of the troop
  // ship brought up no message box and no sound.
  EXPECT_EQ(calls.Calls, (std::vector<std::string>{
                             "message box " + Main_Strings_Text(Sec::Combat_Orders, 9) + " | " +
                                 name + " " + Main_Strings_Text(Sec::Combat_Orders, 10),
                             "sound 9"}));
  // The presenter is global and would otherwise go on recording in later tests.
  Set_Combat_Presenter(nullptr);
}

}  // namespace

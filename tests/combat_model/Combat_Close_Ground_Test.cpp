// A simultaneous game where empire 2's troops stand on two undefended
// colonies of empire 1: the host's turn from the command line fights both
// on the ground in the background, one after the other, through the real
// loaders. Each colony changes hands with its facility, each side's event
// log holds a ground combat entry per planet, and the capture makes the
// happiness events of winner and loser. The ground scene holds the surface
// map's mountains and buildings and takes the marks while it stands.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "combat_model/CombatObj_GroundUnit.h"
#include "combat_model/Combat_Background.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Ground_Combat_Scene.h"
#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_EventLog.h"
#include "empire/Empire_Happiness.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "empire/VehicleDesign_Component.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Planet.h"
#include "gamedata/Datafile_Facility.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "gamedata/Datafile_VehicleUnitTypes.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "support/Shipped_Game.h"
#include "turn/EndTurn_CommandLine.h"
#include "turn/GameSaveLoad.h"
#include "turn/Master_StateMachine_Simult_Processing.h"
#include "turn/MovementLog.h"

namespace {

// Happiness event kinds of a planet won and a planet lost.
constexpr std::uint8_t Ground_Close_Won = 5, Ground_Close_Lost = 4;

int Ground_Close_Count_Of(const TEmpire_Happiness& happiness, std::uint8_t kind) {
  int count = 0;
  for (int n = 1; n <= happiness.Count_Events(); ++n)
    count += happiness.Event_Kinds.Get_Item(n) == kind ? 1 : 0;
  return count;
}

// The command line's host, noting before each ground combat the planets
// won by empire 2 and lost by empire 1 so far this turn (the turn's end
// turns the events into happiness).
class TGround_Close_Host : public TCommand_Line_Host {
 public:
  bool Start_Background_Ground_Combat(std::int32_t system, std::int32_t sector,
                                      std::int32_t planet_id, bool all_computer) override {
    Events_Before.push_back(
        {Ground_Close_Count_Of(Empire_List->Get_Empire(2)->Get_Happiness(), Ground_Close_Won),
         Ground_Close_Count_Of(Empire_List->Get_Empire(1)->Get_Happiness(), Ground_Close_Lost)});
    Planets.push_back(planet_id);
    return TCommand_Line_Host::Start_Background_Ground_Combat(system, sector, planet_id,
                                                              all_computer);
  }
  std::vector<std::pair<int, int>> Events_Before;
  std::vector<std::int32_t> Planets;
};

class Combat_Close_Ground : public TShipped_Game_Test {
 protected:
  // The game saved for the players, then the host's turn processed from the
  // command line; the installed host that watched it, null when either failed.
  static const TGround_Close_Host* Save_And_Process_Host_Turn() {
    Current_Empire_Number = 0;
    std::string saved;
    if (!Save_Game_For_Players(false, saved)) return nullptr;
    auto owned = std::make_unique<TGround_Close_Host>();
    TGround_Close_Host* host = owned.get();
    Install_Host(std::move(owned));
    const int code = Run_Command_Line_Turn(
        {Simultaneous_Game_File_Name(), Main_Strings_Text(Sec::GameOptions, 1)}, *host);
    return code == Exit_Code::Processed ? host : nullptr;
  }
  void TearDown() override {
    Install_Host(std::make_unique<TTest_Host>(Reports()));
    TShipped_Game_Test::TearDown();
  }

  // A troop design of the empire on the first unit size that fights on the
  // ground, of the parts; its id, 0 when the game has none.
  static std::int32_t Add_Ground_Close_Troops(std::uint16_t empire,
                                              const std::vector<const char*>& parts,
                                              std::int32_t& vehicle_type) {
    constexpr int Fights_On_Ground = 19;
    for (int n = 1; n <= Vehicle_Size_Count; ++n) {
      const TVehicle_Size* size = Get_Vehicle_Size(n);
      if (!size || !size->Is_Unit() ||
          !Vehicle_Unit_Types->Get_Capability(size->Vehicle_Type - 7, Fights_On_Ground))
        continue;
      auto design = std::make_unique<TVehicle_Design>();
      design->Empire_Id = empire;
      design->Name = "Troops " + std::to_string(parts.size());
      design->Vehicle_Size_Id = n;
      design->Vehicle_Size_Level = 1;
      for (const char* part : parts) {
        TVehicle_Comp_Rec record;
        record.Setup(Find_Component(part), 1, design.get(), 1, 0, 0,
                     TComp_Placement{1, 7, 0, 0, 0});
        design->Get_Components().Add_Component_Copy(record);
      }
      vehicle_type = size->Vehicle_Type;
      return Vehicle_Design_List->Add_Design(std::move(design));
    }
    return 0;
  }

  // The empire's ground combat entries of the planet's system.
  static std::vector<const TLog_Entry*> Ground_Entries(std::uint16_t empire,
                                                       std::int32_t planet_id) {
    std::vector<const TLog_Entry*> found;
    const TEmpire_Log_Entry_List& log = Empire_List->Get_Empire(empire)->Get_Event_Log();
    for (int n = 1; n <= log.Count(); ++n)
      if (const TLog_Entry* entry = log.Get_Entry(n); entry->Has_Combat_Report() &&
                                                      entry->Combat->Is_Ground() &&
                                                      entry->Combat->Get_Planet_Id() == planet_id)
        found.push_back(entry);
    return found;
  }
};

// A planet of empire 1 beside its home world, with a facility.
std::int32_t Add_Ground_Close_Colony(const TSpace_Object& home) {
  TPlanet planet;
  planet.System = home.System;
  planet.Sector = home.Sector;
  planet.Colonize(1);
  const std::int32_t id = Space_Object_List->Add_Object(planet);
  Space_Object_List->Get_Object_By_ID(id)->Get_Cargo()->Add_Facility(1, 1, 1, 0, true);
  return id;
}

// Empire 1 has no ground troop design, so its colonies raise no militia.
TEST_F(Combat_Close_Ground, TroopsOnAnUndefendedColonyTakeItWithItsFacility) {
  Start_Movement_Log();  // as the game does at its start
  ASSERT_TRUE(New_Simultaneous_Game(7, "ground"));
  ASSERT_GT(Facility_Count, 0);
  const TSpace_Object& home = *Space_Object_List->Get_Object_By_ID(Home_Planet_Id(1));
  // The first colony is fought first.
  const std::int32_t taken_id = Add_Ground_Close_Colony(home);
  const std::int32_t second_id = Add_Ground_Close_Colony(home);
  std::int32_t vehicle_type = 0;
  const std::int32_t troops =
      Add_Ground_Close_Troops(2, {"Combat Armour I", "Mass Driver I"}, vehicle_type);
  ASSERT_GT(troops, 0);
  for (const std::int32_t id : {taken_id, second_id})
    Space_Object_List->Get_Object_By_ID(id)->Get_Cargo()->Add_Unit(2, vehicle_type, troops, true,
                                                                   true);
  const TGround_Close_Host* watched = Save_And_Process_Host_Turn();
  ASSERT_NE(watched, nullptr);
  const TGround_Close_Host& host = *watched;
  ASSERT_EQ(host.Planets, (std::vector<std::int32_t>{taken_id, second_id}));
  EXPECT_EQ(host.Events_Before[1].first, host.Events_Before[0].first + 1) << "planet won";
  EXPECT_EQ(host.Events_Before[1].second, host.Events_Before[0].second + 1) << "planet lost";
  TLoad_Result result;
  ASSERT_TRUE(
      Load_Game(Simultaneous_Game_File_Name(), false, true, true, "", "", true, false, result));

  for (const std::int32_t planet : {taken_id, second_id}) {
    const TSpace_Object& taken = *Space_Object_List->Get_Object_By_ID(planet);
    EXPECT_EQ(taken.Get_Owner_Empire(), 2) << planet;
    int facilities = 0;
    for (int n = 1; n <= taken.Get_Cargo()->Count(); ++n)
      facilities += taken.Get_Cargo()->Get_Item(n)->Kind == 2 ? 1 : 0;
    EXPECT_EQ(facilities, 1) << "the facility goes with the planet " << planet;
    for (const std::uint16_t empire : {1, 2}) {
      const std::vector<const TLog_Entry*> entries = Ground_Entries(empire, planet);
      ASSERT_EQ(entries.size(), 1u) << planet << " " << empire;
      EXPECT_GE(entries[0]->Entry_Kind, 14) << planet << " " << empire;
      EXPECT_LE(entries[0]->Entry_Kind, 18) << planet << " " << empire;
    }
  }
}

// While a ground combat's scene stands, the surface map's mountains and
// buildings are pieces of the combat and a destroyed piece's mark lands in
// the scene; after it no mark is made.
TEST_F(Combat_Close_Ground, TheGroundSceneHoldsTheSurfacesStructuresAndMarks) {
  ASSERT_TRUE(New_Simultaneous_Game(7, "surface"));
  const std::int32_t home_id = Home_Planet_Id(1);
  const TSpace_Object& home = *Space_Object_List->Get_Object_By_ID(home_id);
  std::int32_t vehicle_type = 0;
  const std::int32_t troops = Add_Ground_Close_Troops(2, {"Combat Armour I"}, vehicle_type);
  ASSERT_GT(troops, 0);
  Space_Object_List->Get_Object_By_ID(home_id)->Get_Cargo()->Add_Unit(2, vehicle_type, troops, true,
                                                                      true);
  ASSERT_TRUE(Start_Background_Ground_Combat(home.System, home.Sector, home_id, true, true));
  int structures = 0;
  for (std::int32_t n = 1; n <= Combat_Draw_Object_List->Count(); ++n) {
    const std::uint8_t type = Combat_Draw_Object_List->Get_Piece(n)->Get_Type_Code();
    structures +=
        type == Combat_Piece_Kind::Ground_Mountain || type == Combat_Piece_Kind::Ground_Building
            ? 1
            : 0;
  }
  EXPECT_GT(structures, 0);
  const std::size_t marks = Ground_Scene_State.Marks.size();
  EXPECT_EQ(Combat_Leave_Ground_Mark({1, 2, 0}, 1, 5), std::int32_t(marks + 1));
  EXPECT_EQ(Ground_Scene_State.Marks.size(), marks + 1);
  Combat_End_Combat();
  Finish_Background_Ground_Combat();
  EXPECT_EQ(Combat_Leave_Ground_Mark({1, 2, 0}, 1, 5), 0);
}

int Ground_Close_Items_Of(const TSpace_Object& planet, std::uint8_t kind, std::uint16_t empire) {
  int items = 0;
  for (int n = 1; n <= planet.Get_Cargo()->Count(); ++n)
    if (const TCargo_Item* item = planet.Get_Cargo()->Get_Item(n);
        item->Kind == kind && (empire == 0 || item->Get_Owner_Id() == empire))
      ++items;
  return items;
}

// Landed troops of empire 2 against the militia that a colony of empire 1
// raises by its population (one up to 100 people, three up to 10,000), both
// sides armed with troop rifles: the stronger side wins, fallen troops leave
// the planet's cargo and the planet changes hands, with its facility and
// the happiness events of winner and loser, only when the troops win. A
// second colony, fought next, marks the end of the first combat.
TEST_F(Combat_Close_Ground, ArmedTroopsAndMilitiaFightAndTheStrongerSideWins) {
  struct TCase {
    const char* name;
    int troops;
    std::int32_t population;
    bool taken;
  };
  for (const TCase c :
       {TCase{"six against one", 6, 0, true}, TCase{"one against three", 1, 5000, false}}) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(New_Simultaneous_Game(7, "fight"));
    const TSpace_Object& home = *Space_Object_List->Get_Object_By_ID(Home_Planet_Id(1));
    const std::int32_t colony_id = Add_Ground_Close_Colony(home);
    const std::int32_t witness_id = Add_Ground_Close_Colony(home);
    TSpace_Object& colony = *Space_Object_List->Get_Object_By_ID(colony_id);
    if (c.population > 0)
      colony.Get_Cargo()->Add_Population(1, Empire_List->Get_Empire(1)->Race_Id, c.population, 50,
                                         0, true);
    std::int32_t vehicle_type = 0;
    ASSERT_GT(Add_Ground_Close_Troops(1, {"Combat Armour I", "Pulse Rifle I"}, vehicle_type), 0);
    const std::int32_t troops =
        Add_Ground_Close_Troops(2, {"Combat Armour I", "Pulse Rifle I"}, vehicle_type);
    for (int n = 1; n <= c.troops; ++n)
      colony.Get_Cargo()->Add_Unit(2, vehicle_type, troops, true, true);
    Space_Object_List->Get_Object_By_ID(witness_id)
        ->Get_Cargo()
        ->Add_Unit(2, vehicle_type, troops, true, true);
    const TGround_Close_Host* watched = Save_And_Process_Host_Turn();
    ASSERT_NE(watched, nullptr);
    const TGround_Close_Host& host = *watched;
    ASSERT_EQ(host.Planets, (std::vector<std::int32_t>{colony_id, witness_id}));
    const int changes = c.taken ? 1 : 0;
    EXPECT_EQ(host.Events_Before[1].first, host.Events_Before[0].first + changes) << "won";
    EXPECT_EQ(host.Events_Before[1].second, host.Events_Before[0].second + changes) << "lost";
    TLoad_Result result;
    ASSERT_TRUE(
        Load_Game(Simultaneous_Game_File_Name(), false, true, true, "", "", true, false, result));
    const TSpace_Object& fought = *Space_Object_List->Get_Object_By_ID(colony_id);
    EXPECT_EQ(fought.Get_Owner_Empire(), c.taken ? 2 : 1);
    EXPECT_EQ(Ground_Close_Items_Of(fought, 2, 0), 1) << "the facility stays with the planet";
    const int standing = Ground_Close_Items_Of(fought, 3, 2);
    EXPECT_LE(standing, c.troops);
    if (c.taken)
      EXPECT_GT(standing, 0);
    else
      EXPECT_EQ(standing, 0) << "the fallen troops leave the cargo";
    for (const std::uint16_t empire : {1, 2}) {
      const std::vector<const TLog_Entry*> entries = Ground_Entries(empire, colony_id);
      ASSERT_EQ(entries.size(), 1u) << empire;
      EXPECT_GE(entries[0]->Entry_Kind, 14) << empire;
      EXPECT_LE(entries[0]->Entry_Kind, 18) << empire;
    }
  }
}

}  // namespace

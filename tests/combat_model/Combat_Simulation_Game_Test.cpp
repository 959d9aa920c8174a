// A simulation over a real sector of a shipped-content game: two empires at
// war fight it out to its end, a carrier's fighters launched among them,
// and afterwards the game is as it was, to the saved file's last byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Combat_Simulation_Keeper.h"
#include "combat_model/Combat_Space_Loading.h"
#include "combat_model/Combat_Space_Scene.h"
#include "core/Global_Random.h"
#include "empire/CargoItemList.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "support/Combat_War_Sector.h"
#include "support/Shipped_Game.h"
#include "turn/MovementLog.h"

namespace {

// The shipped strategy whose ships close in, attack and launch their units.
constexpr std::uint16_t Simulation_Line_Of_Battle = 5;
// Steps of 50 ms before the space time limit ends any combat.
constexpr int Simulation_Step_Limit = 4000;

class Combat_Simulation_Game : public TShipped_Game_Test {
 protected:
  // Supplies, ordnance and crew full, movement for the turn.
  static void Ready_For_Battle(TSpace_Object& ship) {
    ship.Fill_Supplies();
    ship.Fill_Ordnance();
    ship.Recalculate_Values();
    ship.Set_Crew_Values(ship.Get_Owner_Empire_Object()->Race_Id, ship.Get_Crew_Maximum());
    ship.Recalculate_Values();
    ship.Reset_Movement();
  }
  static std::int32_t Add_Crewed_Ship(std::uint16_t empire, std::int32_t system,
                                      std::int32_t sector, std::vector<const char*> parts) {
    parts.insert(parts.begin(), {"Command Bridge", "Crew Quarters", "Supply Tank I"});
    const std::int32_t id = Add_War_Ship(empire, system, sector, parts, Simulation_Line_Of_Battle);
    Ready_For_Battle(*Space_Object_List->Get_Object_By_ID(id));
    return id;
  }
  // A fighter design of the empire.
  static std::int32_t Fighter_Design(std::uint16_t empire) {
    auto design = std::make_unique<TVehicle_Design>();
    design->Empire_Id = empire;
    design->Name = "Sim Fighter";
    design->General_Type = "Fighter";
    for (int n = 1; n <= Vehicle_Size_Count; ++n)
      if (Get_Vehicle_Size(n)->Name == "Light Fighter Frame") design->Vehicle_Size_Id = n;
    design->Vehicle_Size_Level = 1;
    TVehicle_Comp_Rec record;
    record.Setup(Find_Component("Mass Driver I"), 1, design.get(), 1, 0, 0,
                 TComp_Placement{1, 7, 0, 0, 0});
    design->Get_Components().Add_Component_Copy(record);
    return Vehicle_Design_List->Add_Design(std::move(design));
  }

  // Empire 1's shielded warship in a fleet against empire 2's fleet of two
  // warships and a carrier with two fighters aboard, in the sector.
  void Set_Up_Battle(std::int32_t sector) {
    Sector = sector;
    const std::int32_t defender =
        Add_Crewed_Ship(1, System, Sector,
                        {"Deflector Shield I", "Plate Armour I", "Plate Armour I", "Plate Armour I",
                         "Ion Drive I", "Mass Driver I"});
    Put_In_New_Fleet(1, *Space_Object_List->Get_Object_By_ID(defender));
    std::vector<std::int32_t> attackers;
    for (int n = 1; n <= 2; ++n)
      attackers.push_back(
          Add_Crewed_Ship(2, System, Sector, {"Plate Armour I", "Ion Drive I", "Mass Driver I"}));
    Carrier = Add_Crewed_Ship(2, System, Sector, {"Fighter Bay I", "Ion Drive I"});
    attackers.push_back(Carrier);
    const std::int32_t fighter = Fighter_Design(2);
    TSpace_Object& carrier = *Space_Object_List->Get_Object_By_ID(Carrier);
    const std::uint8_t fighter_type =
        Get_Vehicle_Size(Vehicle_Design_List->Get_Design(fighter)->Vehicle_Size_Id)->Vehicle_Type;
    for (int n = 1; n <= 2; ++n)
      carrier.Get_Cargo()->Add_Unit(2, fighter_type, fighter, true, true);
    carrier.Recalculate_Values();
    TSpace_Object& leader = *Space_Object_List->Get_Object_By_ID(attackers.front());
    Put_In_New_Fleet(2, leader);
    for (std::int32_t id : attackers)
      if (id != leader.Id)
        Space_Object_List->Get_Object_By_ID(id)->Set_Fleet(leader.Get_Fleet(), 1, true, false,
                                                           false);
  }

  // The simulation from its opening to its end and close; false when it
  // did not end. Notes the most objects the game held while it ran.
  bool Run_Simulation() {
    EXPECT_TRUE(Init_Global_Combat_Values(System, Sector, false, true, true, 0, 0, 0, false));
    Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
    Combat_Space_Render_Create();
    EXPECT_TRUE(Combat_Space_Load_Draw_Objects(System, Sector, false, true, true, 0));
    Combat_Running = true;
    for (int step = 0; step < Simulation_Step_Limit && !Combat_Ended; ++step) {
      Combat_Space_Render::CombatTimerFired(50);
      Combat_Space_Render::CombatFrameMove();
      Most_Objects = std::max(Most_Objects, Space_Object_List->Get_Count());
      for (int n = 1; n <= Combat_Draw_Object_List->Count(); ++n)
        if (const TCombat_Draw_Object* piece = Combat_Draw_Object_List->Get_Piece(n);
            piece->Get_Space_Object() && piece->Is_Destroyed)
          Lost_Pieces = true;
    }
    const bool ended = Combat_Ended;
    Combat_Space_Render_Destroy();
    Free_Global_Combat_Values();
    Combat_Draw_Object_List.reset();
    return ended;
  }

  static std::string Saved(const char* name) { return (Settings_Folder() / name).string(); }

  std::int32_t System = 0, Sector = 0, Carrier = 0;
  int Most_Objects = 0;
  bool Lost_Pieces = false;
};

TEST_F(Combat_Simulation_Game, ASimulationLeavesTheGameAsItWas) {
  struct Case {
    const char* what;
    bool at_home;  // at empire 1's home planet, else in an empty sector beside it
  };
  const Case cases[] = {
      {"an empty sector", false},
      {"the defender's home planet", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(New_Shipped_Game(7, 2));
    const TSpace_Object& home = *Space_Object_List->Get_Object_By_ID(Home_Planet_Id(1));
    System = home.System;
    Set_Up_Battle(c.at_home ? home.Sector : War_Neighbour_Sector(home));
    ASSERT_GT(Sector, 0);
    Most_Objects = Space_Object_List->Get_Count();
    Lost_Pieces = false;
    const int objects = Space_Object_List->Get_Count();
    const std::uint32_t generator = Get_Random_State();
    const std::string before = War_Game_Bytes();
    const std::string file_before = War_Saved_File_Bytes(Saved("before.gam"), generator);
    EXPECT_TRUE(file_before == War_Saved_File_Bytes(Saved("again.gam"), generator))
        << "two saves of one game differ";

    ASSERT_TRUE(Run_Simulation());
    EXPECT_TRUE(Lost_Pieces) << "the battle had losses";
    EXPECT_GT(Most_Objects, objects) << "the fighters were launched in groups of their own";
    EXPECT_EQ(Space_Object_List->Get_Count(), objects);
    EXPECT_EQ(Get_Random_State(), generator);
    EXPECT_TRUE(before == War_Game_Bytes()) << "the simulation changed the game";
    EXPECT_TRUE(file_before == War_Saved_File_Bytes(Saved("after.gam"), generator))
        << "the saved file differs";
  }
}

// Each kind of change a combat can make in the system is undone at the
// close; the movement log hears nothing meanwhile.
TEST_F(Combat_Simulation_Game, WhatTheKeeperKeepsComesBack) {
  struct Case {
    const char* what;
    std::function<void(TSpace_Object& ship)> change;
  };
  const Case cases[] = {
      {"a ship's place, crew and shields",
       [](TSpace_Object& ship) {
         ship.Set_Combat_Position({12, 34, 0});
         ship.Use_Crew(5);
         ship.Restore_Shields();
       }},
      {"a new fleet of its empire", [](TSpace_Object& ship) { Put_In_New_Fleet(1, ship); }},
      {"an object made in the system",
       [](TSpace_Object& ship) { Space_Object_List->Add_Object(ship); }},
      {"a mark for deletion, which takes the ship from its fleet",
       [](TSpace_Object& ship) { Space_Object_List->Mark_Object_For_Deletion(ship.Id); }},
      {"draws from the game's generator", [](TSpace_Object&) { Random_Integer(1, 100); }},
      {"a movement log record",
       [](TSpace_Object& ship) { Movement_Log->Record_Delete_Object(ship.Id); }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start_Movement_Log();  // as the game does at its start
    ASSERT_TRUE(New_Shipped_Game(7, 2));
    const TSpace_Object& home = *Space_Object_List->Get_Object_By_ID(Home_Planet_Id(1));
    System = home.System;
    TSpace_Object& ship = *Space_Object_List->Get_Object_By_ID(
        Add_Crewed_Ship(1, System, home.Sector, {"Deflector Shield I", "Ion Drive I"}));
    Put_In_New_Fleet(1, ship);
    const std::string before = War_Game_Bytes();
    const std::uint32_t generator = Get_Random_State();
    const std::int32_t log_count = Movement_Log->Get_Count();
    Keep_Simulation_State(System);
    c.change(ship);
    Restore_Simulation_State();
    EXPECT_FALSE(Is_Simulation_State_Kept());
    EXPECT_TRUE(before == War_Game_Bytes()) << "the game differs";
    EXPECT_EQ(Get_Random_State(), generator);
    EXPECT_EQ(Movement_Log->Get_Count(), log_count);
    EXPECT_TRUE(Movement_Log->Is_Enabled());
  }
}

}  // namespace

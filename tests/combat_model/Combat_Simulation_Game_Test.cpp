// A simulation over a real sector of a shipped-content game: two empires at
// war fight it out to the end, and the game is as it was before.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Combat_Space_Loading.h"
#include "combat_model/Combat_Space_Scene.h"
#include "core/Global_Random.h"
#include "core/Value_Streams.h"
#include "galaxy/SolarSystemList.h"
#include "support/Combat_War_Sector.h"
#include "support/Shipped_Game.h"

namespace {

constexpr std::uint16_t Simulation_Line_Of_Battle = 5;

class Combat_Simulation_Game : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(New_Shipped_Game(7, 2));
    const TSpace_Object& home = *Space_Object_List->Get_Object_By_ID(Home_Planet_Id(1));
    System = home.System;
    Sector = War_Neighbour_Sector(home);
    ASSERT_GT(Sector, 0);
    const std::int32_t defender = Add_War_Ship(
        1, System, Sector,
        {"Command Bridge", "Crew Quarters", "Supply Tank I", "Deflector Shield I", "Plate Armour I", "Plate Armour I", "Plate Armour I", "Ion Drive I", "Mass Driver I"},
        Simulation_Line_Of_Battle);
    Put_In_New_Fleet(1, *Space_Object_List->Get_Object_By_ID(defender));
    Ready(*Space_Object_List->Get_Object_By_ID(defender));

    std::int32_t leader = 0;
    for (int n = 1; n <= 3; ++n) {
      const std::int32_t id =
          Add_War_Ship(2, System, Sector, {"Command Bridge", "Crew Quarters", "Supply Tank I", "Plate Armour I", "Ion Drive I", "Mass Driver I"},
                       Simulation_Line_Of_Battle);
      TSpace_Object& ship = *Space_Object_List->Get_Object_By_ID(id);
      Ready(ship);
      if (leader == 0) {
        Put_In_New_Fleet(2, ship);
        leader = id;
      } else {
        ship.Set_Fleet(Space_Object_List->Get_Object_By_ID(leader)->Get_Fleet(), 1, true, false,
                       false);
      }
    }
  }

  static void Ready(TSpace_Object& ship) {
    ship.Fill_Supplies();
    ship.Fill_Ordnance();
    ship.Recalculate_Values();
    ship.Set_Crew_Values(ship.Get_Owner_Empire_Object()->Race_Id, ship.Get_Crew_Maximum());
    ship.Recalculate_Values();
    ship.Reset_Movement();
    std::printf("crew %d/%d disabled %d max %d\n", ship.Get_Crew_Current(), ship.Get_Crew_Maximum(), ship.Is_Disabled(), ship.Get_Movement_Maximum());
  }
  // The simulation from its opening to its close; the combat steps run.
  int Run_Simulation() {
    EXPECT_TRUE(Init_Global_Combat_Values(System, Sector, false, true, true, 0, 0, 0, false));
    Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
    Combat_Space_Render_Create();
    EXPECT_TRUE(Combat_Space_Load_Draw_Objects(System, Sector, false, true, true, 0));
    Combat_Running = true;
    int steps = 0;
    for (; !Combat_Ended && steps < 20000; ++steps) {
      if (steps % 400 == 0) {
        std::printf("step %d random %u pieces %d\n", steps, Get_Random_State(), Combat_Draw_Object_List->Count());
        for (std::int32_t id : {104, 105, 106, 107})
          if (const TSpace_Object* o = Space_Object_List->Get_Object_By_ID(id))
            std::printf("  %d sup %g ord %g max %d at %g %g dmg %d\n", id, o->Get_Supplies(), o->Get_Ordnance(), o->Get_Movement_Maximum(), o->Combat_Position.X, o->Combat_Position.Y,
                        dynamic_cast<const TShip*>(o)->Get_Total_Component_Damage());
        for (int n = 1; n <= Combat_Draw_Object_List->Count(); ++n) {
          TCombat_Draw_Object* p = Combat_Draw_Object_List->Get_Piece(n);
          std::printf("  piece max %g speed %g left %d at %g %g %d owner %d strat %p target %d auto %d movable %d weapons %d hostile %d\n", p->Get_Maximum_Speed(), p->Get_Speed(), p->Get_Movement_Left(), p->Position.X, p->Position.Y, p->Piece_Id, p->Owner_Empire,
                      (void*)p->Get_Stratagem(), p->Primary_Target_Id, p->Auto_Move, p->Is_Movable(), p->Weapon_Count(), Combat_Empires_Hostile(1,2));
        }
      }
      Combat_Space_Render::CombatTimerFired(50);
      Combat_Space_Render::CombatFrameMove();
    }
    Combat_Space_Render_Destroy();
    Free_Global_Combat_Values();
    Combat_Draw_Object_List.reset();
    return steps;
  }

  std::int32_t System = 0, Sector = 0;
};

// Each section and object apart, for finding what differs.
std::vector<std::pair<std::string, std::string>> Debug_Parts() {
  std::vector<std::pair<std::string, std::string>> parts;
  const auto bytes = [](const auto& write) {
    TMemoryStream stream;
    {
      TWriter writer(stream, 16);
      write(writer);
    }
    return std::string(reinterpret_cast<const char*>(stream.Memory()),
                       std::size_t(stream.Get_Size()));
  };
  parts.emplace_back("systems", bytes([](TWriter& w) { System_List->Save_To_Stream(w, false, false); }));
  for (int e = 1; e <= Empire_List->Count(); ++e)
    if (const TEmpire* empire = Empire_List->Get_Empire(e))
      parts.emplace_back("empire " + std::to_string(e),
                         bytes([empire](TWriter& w) { empire->Save(w, false, false); }));
  parts.emplace_back("designs", bytes([](TWriter& w) { Vehicle_Design_List->Save_To_Stream(w); }));
  parts.emplace_back("registry", bytes([](TWriter& w) {
                       Stream_Write_Integer(w, Space_Object_List->Get_Count());
                       Stream_Write_Integer(w, Space_Object_List->Get_Last_Id());
                       Stream_Write_Longint_List(w, Space_Object_List->Get_Pending_Deletions());
                     }));
  for (int n = 1; n <= Space_Object_List->Get_Count(); ++n) {
    const TSpace_Object* object = Space_Object_List->Get_Object_By_Index(n);
    parts.emplace_back("object " + std::to_string(object->Id) + " kind " +
                           std::to_string(object->Get_Kind()),
                       bytes([object](TWriter& w) { object->Save(w, false, false); }));
  }
  parts.emplace_back("random", std::to_string(Get_Random_State()));
  return parts;
}

TEST_F(Combat_Simulation_Game, DebugWhatChanges) {
  const auto before = Debug_Parts();
  const std::string whole = War_Game_Bytes();
  std::printf("steps %d\n", Run_Simulation());
  for (std::int32_t id : {104, 105, 106, 107})
    if (const TSpace_Object* o = Space_Object_List->Get_Object_By_ID(id))
      std::printf("  %d sup %g ord %g max %d left %d at %g %g dmg %d shields %d fleet %d\n", id, o->Get_Supplies(), o->Get_Ordnance(), o->Get_Movement_Maximum(), o->Get_Movement_Left(), o->Combat_Position.X, o->Combat_Position.Y,
                  dynamic_cast<const TShip*>(o)->Get_Total_Component_Damage(), o->Get_Shield_Points(), o->Get_Fleet());
  std::printf("pending %d count %d last %d\n", Space_Object_List->Get_Pending_Deletions().Count(), Space_Object_List->Get_Count(), Space_Object_List->Get_Last_Id());
  const auto after = Debug_Parts();
  for (const auto& [name, value] : before) {
    bool found = false;
    for (const auto& [name2, value2] : after)
      if (name2 == name) {
        found = true;
        if (value2 != value) std::printf("differs: %s\n", name.c_str());
      }
    if (!found) std::printf("gone: %s\n", name.c_str());
  }
  for (const auto& [name2, value2] : after) {
    bool found = false;
    for (const auto& [name, value] : before) found = found || name == name2;
    if (!found) std::printf("new: %s\n", name2.c_str());
  }
  EXPECT_TRUE(whole == War_Game_Bytes());
}

}  // namespace

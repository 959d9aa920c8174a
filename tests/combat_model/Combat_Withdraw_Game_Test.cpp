// A simultaneous game where a small fleet of empire 1, under the stock
// strategy that slips away at the first damage and may leave the combat
// area, meets a far stronger fleet of empire 2 at war in one sector: the
// host's turn from the command line fights it in the background, the small
// fleet's ships fly out of the area once damaged, and the next game holds
// those that got away in a free neighbour sector without orders, the
// movement log and the combat report showing the retreat.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Combat_MessageValues.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_EventLog.h"
#include "empire/Empire_Fleet.h"
#include "empire/Empire_StratagemList.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/ShpOrder.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Ship.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "support/Combat_War_Sector.h"
#include "support/Shipped_Game.h"
#include "turn/EndTurn_CommandLine.h"
#include "turn/GameSaveLoad.h"
#include "turn/Master_StateMachine_Simult_Processing.h"
#include "turn/MovementLog.h"

namespace {

constexpr const char* Withdraw_Cautious_Strategy = "Picket Line";
constexpr const char* Withdraw_Attacking_Strategy = "Line of Battle";
constexpr int Withdraw_Text_Retreated = 16;

// The command line's host, noting when each background space combat ended.
class TWithdraw_Host : public TCommand_Line_Host {
 public:
  bool Step_Background_Space_Combat(double elapsed_ms) override {
    const bool going = TCommand_Line_Host::Step_Background_Space_Combat(elapsed_ms);
    if (!going) End_Ms.push_back(Combat_Elapsed_Ms);
    return going;
  }
  std::vector<float> End_Ms;
};

class Combat_Withdraw_Game : public TShipped_Game_Test {
 protected:
  void TearDown() override {
    Install_Host(std::make_unique<TTest_Host>(Reports()));
    TShipped_Game_Test::TearDown();
  }

  // A crewed ship of the empire in the sector, of the hull's parts: armour,
  // a bridge, crew quarters, a supply tank, drives and guns; its id.
  static std::int32_t Add_Withdraw_Ship(std::uint16_t empire, std::int32_t system,
                                        std::int32_t sector, int plates, int drives, int guns) {
    auto design = std::make_unique<TVehicle_Design>();
    design->Empire_Id = empire;
    design->Name = "Withdraw " + std::to_string(plates) + std::to_string(guns);
    design->General_Type = "Warship";
    design->AI_Design_Type = "Attack";
    design->Vehicle_Size_Id = 1;
    design->Vehicle_Size_Level = 1;
    std::vector<const char*> parts{"Command Bridge", "Crew Quarters", "Supply Tank I"};
    parts.insert(parts.end(), std::size_t(plates), "Plate Armour I");
    parts.insert(parts.end(), std::size_t(drives), "Ion Drive I");
    parts.insert(parts.end(), std::size_t(guns), "Mass Driver I");
    std::int32_t slot = 1;
    for (const char* part : parts) {
      const std::uint8_t section = std::string(part).starts_with("Plate") ? 1 : 2;
      TVehicle_Comp_Rec record;
      record.Setup(Find_Component(part), 1, design.get(), empire, 0, 0,
                   TComp_Placement{section, slot++, 0, 0, 0});
      design->Get_Components().Add_Component_Copy(record);
    }
    const std::int32_t id = Add_Repaired_Ship(empire, system, sector, std::move(design));
    TSpace_Object& added = *Space_Object_List->Get_Object_By_ID(id);
    added.Recalculate_Values();
    added.Set_Crew_Values(added.Get_Crew_Race(), added.Get_Crew_Maximum());
    added.Recalculate_Values();
    added.Restore_Movement();  // as the end of the last turn left it
    return id;
  }

  // The ships in one new fleet of their empire, whose group fights by the
  // named strategy of the empire; the fleet's id.
  static std::uint16_t Form_Fleet(std::uint16_t empire, const std::vector<std::int32_t>& ships,
                                  const std::string& strategy) {
    TEmpire& owner = *Empire_List->Get_Empire(empire);
    TEmpire_Fleet_List& fleets = owner.Get_Fleets();
    const TSpace_Object& first = *Space_Object_List->Get_Object_By_ID(ships.front());
    TFleet fleet(owner);
    fleet.Init_New_Fleet("", first.System, first.Sector, 0, fleets.Fleets_Made);
    const auto fleet_id = std::uint16_t(fleets.Add_Fleet(fleet, true));
    for (std::int32_t ship : ships)
      Space_Object_List->Get_Object_By_ID(ship)->Set_Fleet(fleet_id, 1, true, false, false);
    const std::uint16_t strategy_id = owner.Get_Stratagems().Find_Id_By_Name(strategy);
    for (int mode = 1; mode <= 2; ++mode)
      fleets.Get_Fleet(fleet_id)->Set_Group_Strategy(1, strategy_id, mode);
    return fleet_id;
  }

  // A neighbour sector of the sector in the system's area; 0 when none.
  static std::int32_t Neighbour_Of(std::int32_t sector) {
    const std::int32_t cx = TGame_Settings::Get_Location_X(sector);
    const std::int32_t cy = TGame_Settings::Get_Location_Y(sector);
    for (std::int32_t dy = -1; dy <= 1; ++dy)
      for (std::int32_t dx = -1; dx <= 1; ++dx) {
        const std::int32_t at = TGame_Settings::Make_Location(cx + dx, cy + dy);
        if (at != sector && Game_Settings->Is_In_System_Area(cx + dx, cy + dy) &&
            Game_Settings->Is_Neighbour_Sector(cx, cy, cx + dx, cy + dy))
          return at;
      }
    return 0;
  }

  // Two light ships of empire 1, a drive faster than the hunters, and six
  // heavy warships of empire 2 share a sector next to empire 1's home, each
  // side in a fleet, as the end of the last turn left them (so both start
  // about the area's centre). The game is saved for the players.
  void Set_Up_Meeting(const std::string& name) {
    Start_Movement_Log();  // as the game does at its start
    ASSERT_TRUE(New_Computer_Simultaneous_Game(7, name, Folder));
    const TSpace_Object& home = *Space_Object_List->Get_Object_By_ID(Home_Planet_Id(1));
    System = home.System;
    Sector = Neighbour_Of(home.Sector);
    ASSERT_GT(Sector, 0);
    for (int n = 1; n <= 2; ++n) Pickets.push_back(Add_Withdraw_Ship(1, System, Sector, 2, 3, 1));
    for (int n = 1; n <= 6; ++n) Hunters.push_back(Add_Withdraw_Ship(2, System, Sector, 4, 2, 3));
    Picket_Fleet = Form_Fleet(1, Pickets, Withdraw_Cautious_Strategy);
    Form_Fleet(2, Hunters, Withdraw_Attacking_Strategy);
    ASSERT_EQ(Space_Object_List->Get_Object_By_ID(Pickets.front())->Get_Stratagem_Name(),
              Withdraw_Cautious_Strategy)
        << "the fleet's strategy is in force";
    Current_Empire_Number = 0;
    std::string saved;
    ASSERT_TRUE(Save_Game_For_Players(false, saved));
    Game_File = Simultaneous_Game_File_Name();
  }

  int Process_Withdraw_Turn() {
    auto host = std::make_unique<TWithdraw_Host>();
    Host = host.get();
    Install_Host(std::move(host));
    return Run_Command_Line_Turn({Game_File, Main_Strings_Text(Sec::GameOptions, 1)}, *Host);
  }

  std::filesystem::path Folder;
  std::string Game_File;
  std::int32_t System = 0, Sector = 0;
  std::uint16_t Picket_Fleet = 0;
  std::vector<std::int32_t> Pickets, Hunters;
  TWithdraw_Host* Host = nullptr;
};

TEST_F(Combat_Withdraw_Game, TheSmallFleetLeavesTheAreaBeforeItIsDestroyed) {
  Set_Up_Meeting("withdraw");
  ASSERT_EQ(Process_Withdraw_Turn(), Exit_Code::Processed);
  ASSERT_FALSE(Host->End_Ms.empty());
  for (float end : Host->End_Ms) EXPECT_GT(end, 0) << "every combat ran to its end";
  EXPECT_EQ(Combat_Draw_Object_List, nullptr);

  // The movement log of the turn: the combat, then the pickets' moves out.
  std::vector<std::int32_t> moved;
  bool combat_seen = false;
  TMovement_Log_Object_Base* record = nullptr;
  for (std::int32_t n = 1; n <= Movement_Log->Get_Count(); ++n) {
    if (!Movement_Log->Get_Entry(n, record) || !record) continue;
    if (const auto* combat = dynamic_cast<TMovement_Log_Object_Space_Combat*>(record))
      combat_seen = combat_seen || (combat->System_Id == System && combat->Location == Sector);
    if (const auto* move = dynamic_cast<TMovement_Log_Object_Sector_Move*>(record);
        move && combat_seen && move->From_Location == Sector)
      moved.push_back(move->Object_Id);
  }
  ASSERT_TRUE(combat_seen) << "the movement log holds the combat";

  // The next game as saved: the pickets that were not destroyed sit in a
  // free neighbour sector without orders, their fleet with them; the
  // hunters hold the sector.
  TLoad_Result loaded;
  ASSERT_TRUE(Load_Game(Game_File, false, true, true, "", "", true, false, loaded));
  std::vector<std::int32_t> survivors;
  for (std::int32_t id : Pickets)
    if (const TSpace_Object* picket = Space_Object_List->Get_Object_By_ID(id)) {
      survivors.push_back(id);
      EXPECT_EQ(picket->System, System) << id;
      EXPECT_NE(picket->Sector, Sector) << id << " left the combat's sector";
      EXPECT_TRUE(Game_Settings->Is_Neighbour_Sector(
          TGame_Settings::Get_Location_X(Sector), TGame_Settings::Get_Location_Y(Sector),
          TGame_Settings::Get_Location_X(picket->Sector),
          TGame_Settings::Get_Location_Y(picket->Sector)))
          << id;
      if (const TOrders_List* orders = picket->Get_Orders()) {
        EXPECT_EQ(orders->Get_Count(), 0) << id;
      }
      EXPECT_NE(std::find(moved.begin(), moved.end(), id), moved.end())
          << id << ": the retreat is a move of the turn";
      if (const TFleet* fleet = Empire_List->Get_Empire(1)->Get_Fleets().Get_Fleet(Picket_Fleet)) {
        EXPECT_EQ(fleet->Location, picket->Sector) << "a fleet stays where its members are";
      }
    }
  EXPECT_FALSE(survivors.empty()) << "a picket got away";
  for (std::int32_t id : Hunters)
    if (const TSpace_Object* hunter = Space_Object_List->Get_Object_By_ID(id)) {
      EXPECT_EQ(hunter->Sector, Sector) << id << " stayed to fight";
    }

  // Empire 1's report of the combat names each survivor's fate: it came in
  // whole and retreated once damaged.
  const TEmpire_Log_Entry_List& log = Empire_List->Get_Empire(1)->Get_Event_Log();
  std::vector<std::int32_t> retreated;
  for (int n = 1; n <= log.Count(); ++n) {
    const TLog_Entry* entry = log.Get_Entry(n);
    if (!entry->Has_Combat_Report() || entry->First_Id != System || entry->Second_Id != Sector)
      continue;
    TCombat_Message_Entry piece;
    for (int k = 1; k <= entry->Combat->Count(); ++k) {
      entry->Combat->Get_Entry(k, piece);
      if (piece.Result_Text != Main_Strings_Text(Sec::Combat_Global, Withdraw_Text_Retreated))
        continue;
      retreated.push_back(piece.Object_Id);
      EXPECT_EQ(piece.Start_Damage, 0) << piece.Object_Id;
      EXPECT_GT(piece.End_Damage, 9) << piece.Object_Id << " left once damaged";
    }
  }
  std::sort(retreated.begin(), retreated.end());
  EXPECT_EQ(retreated, survivors);
}

}  // namespace

// A simultaneous game where two empires at war meet in an empty sector:
// the host's turn from the command line fights it in the background, and
// the next game holds the combat's close: the losses gone from the object
// list and their fleet, the runaway in a free neighbour sector, one combat
// entry per side kept through the save and read by the scripts, and the
// movement log with the combat, the final states, the retreat and the
// losses. A look at the placed sector changes nothing, not even the saved
// file; the same turn run twice gives the same next game, file for file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Combat_MessageValues.h"
#include "combat_model/Combat_Space_Loading.h"
#include "combat_model/Combat_Space_Scene.h"
#include "core/Global_Random.h"
#include "core/Value_Streams_Base.h"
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
#include "script/Script_File_Values.h"
#include "script/Script_InterfaceFunctions.h"
#include "support/Combat_War_Sector.h"
#include "support/Shipped_Game.h"
#include "turn/EndTurn_CommandLine.h"
#include "turn/GameSaveLoad.h"
#include "turn/GameSaveLoad_Model.h"
#include "turn/Master_StateMachine_Simult_Processing.h"
#include "turn/MovementLog.h"

namespace {

// The shipped strategy whose ships close in and attack.
constexpr std::uint16_t Close_Line_Of_Battle = 5;
// Fate texts of the report.
constexpr int Close_Text_Destroyed = 3, Close_Text_Retreated = 16;
// The script function answering how an empire's ships fared.
constexpr std::uint16_t Close_Ship_Status_Function = 2610;

// The command line's host; at the combat's first step the runaway's piece,
// with movement left, has flown out past the combat area's edge on the +x
// side.
class TRunaway_Host : public TCommand_Line_Host {
 public:
  explicit TRunaway_Host(std::int32_t runaway) : m_runaway(runaway) {}
  bool Step_Background_Space_Combat(double elapsed_ms) override {
    if (Combat_Draw_Object_List)
      if (TCombat_Draw_Object* piece = Combat_Draw_Object_List->Find_Piece_By_Object_Id(m_runaway);
          piece && Combat_Elapsed_Ms == 0) {
        piece->Set_Position({Combat_Area_Radius() * 1.5f, 0, 0});
        piece->Get_Space_Object()->Set_Movement_Left(3, true);
      }
    return TCommand_Line_Host::Step_Background_Space_Combat(elapsed_ms);
  }

 private:
  std::int32_t m_runaway;
};

class Combat_Close_Game : public TShipped_Game_Test {
 protected:
  void TearDown() override {
    Install_Host(std::make_unique<TTest_Host>(Reports()));
    TShipped_Game_Test::TearDown();
  }

  // The host's turn from the command line; its exit code.
  static int Process_Close_Turn(const std::string& game_file, std::int32_t runaway) {
    auto host = std::make_unique<TRunaway_Host>(runaway);
    TCommand_Line_Host& running = *host;
    Install_Host(std::move(host));
    return Run_Command_Line_Turn({game_file, Main_Strings_Text(Sec::GameOptions, 1)}, running);
  }

  static bool Load_Close_Game(const std::string& file) {
    TLoad_Result result;
    return Load_Game(file, false, true, true, "", "", true, false, result);
  }

  // Empire 1's armoured warship, in a fleet, against three of empire 2's
  // and a runaway of empire 2 in the first one's fleet, in a sector next to
  // empire 1's home; the game saved for the players and kept in a copy.
  void Set_Up_War(const std::string& name) {
    Start_Movement_Log();  // as the game does at its start
    ASSERT_TRUE(New_Computer_Simultaneous_Game(7, name, Folder));
    const TSpace_Object& home = *Space_Object_List->Get_Object_By_ID(Home_Planet_Id(1));
    System = home.System;
    Home_Sector = home.Sector;
    Sector = War_Neighbour_Sector(home);
    ASSERT_GT(Sector, 0);
    Defender = Add_War_Ship(
        1, System, Sector,
        {"Plate Armour I", "Plate Armour I", "Plate Armour I", "Plate Armour I", "Plate Armour I",
         "Plate Armour I", "Plate Armour I", "Plate Armour I", "Ion Drive I", "Mass Driver I"},
        Close_Line_Of_Battle);
    Put_In_New_Fleet(1, *Space_Object_List->Get_Object_By_ID(Defender));
    Defender_Fleet = Space_Object_List->Get_Object_By_ID(Defender)->Get_Fleet();
    for (int n = 1; n <= 3; ++n)
      Attackers.push_back(Add_War_Ship(
          2, System, Sector, {"Plate Armour I", "Ion Drive I", "Mass Driver I", "Mass Driver I"},
          Close_Line_Of_Battle));
    Runaway =
        Add_War_Ship(2, System, Sector, {"Plate Armour I", "Ion Drive I"}, Close_Line_Of_Battle);
    TSpace_Object& leader = *Space_Object_List->Get_Object_By_ID(Attackers.front());
    Put_In_New_Fleet(2, leader);
    Space_Object_List->Get_Object_By_ID(Runaway)->Set_Fleet(leader.Get_Fleet(), 1, true, false,
                                                            false);
    Current_Empire_Number = 0;
    std::string saved;
    ASSERT_TRUE(Save_Game_For_Players(false, saved));
    Game_File = Simultaneous_Game_File_Name();
    Kept = Settings_Folder() / (name + "_kept");
    std::filesystem::remove_all(Kept);
    std::filesystem::copy(Folder, Kept, std::filesystem::copy_options::recursive);
  }
  void Restore_Kept() {
    std::filesystem::remove_all(Folder);
    std::filesystem::copy(Kept, Folder, std::filesystem::copy_options::recursive);
  }

  // The empire's combat entries of the combat's sector.
  std::vector<const TLog_Entry*> Combat_Entries(std::uint16_t empire) const {
    std::vector<const TLog_Entry*> found;
    const TEmpire_Log_Entry_List& log = Empire_List->Get_Empire(empire)->Get_Event_Log();
    for (int n = 1; n <= log.Count(); ++n)
      if (const TLog_Entry* entry = log.Get_Entry(n);
          entry->Has_Combat_Report() && entry->First_Id == System && entry->Second_Id == Sector)
        found.push_back(entry);
    return found;
  }

  std::filesystem::path Folder, Kept;
  std::string Game_File;
  std::int32_t System = 0, Home_Sector = 0, Sector = 0, Defender = 0, Runaway = 0;
  std::uint16_t Defender_Fleet = 0;
  std::vector<std::int32_t> Attackers;
};

TEST_F(Combat_Close_Game, TheNextGameHoldsTheCombatsClose) {
  Set_Up_War("close");
  ASSERT_EQ(Process_Close_Turn(Game_File, Runaway), Exit_Code::Processed);
  EXPECT_EQ(Combat_Draw_Object_List, nullptr);
  // The movement log of the turn: the combat, then the losses.
  std::int32_t combat_at = 0;
  std::vector<std::int32_t> deleted, updated, moved;
  TMovement_Log_Object_Base* record = nullptr;
  for (std::int32_t n = 1; n <= Movement_Log->Get_Count(); ++n) {
    if (!Movement_Log->Get_Entry(n, record) || !record) continue;
    if (const auto* combat = dynamic_cast<TMovement_Log_Object_Space_Combat*>(record))
      if (combat->System_Id == System && combat->Location == Sector) combat_at = n;
    if (combat_at == 0) continue;
    if (const auto* gone = dynamic_cast<TMovement_Log_Object_Delete_Sobj*>(record))
      deleted.push_back(gone->Object_Id);
    if (const auto* state = dynamic_cast<TMovement_Log_Object_Update_Object*>(record))
      updated.push_back(state->Values.Object_Id);
    if (const auto* move = dynamic_cast<TMovement_Log_Object_Sector_Move*>(record))
      moved.push_back(move->Object_Id);
  }
  ASSERT_GT(combat_at, 0) << "the movement log holds the combat";
  const auto logged = [](const std::vector<std::int32_t>& ids, std::int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
  };
  // Each attacker's final state is logged, or its loss.
  for (std::int32_t attacker : Attackers)
    EXPECT_TRUE(logged(updated, attacker) || logged(deleted, attacker)) << attacker;
  EXPECT_TRUE(logged(moved, Runaway)) << "the retreat is a move of the turn";

  // The next game as saved.
  ASSERT_TRUE(Load_Close_Game(Game_File));
  const auto exists = [](std::int32_t id) {
    return Space_Object_List->Get_Object_By_ID(id) != nullptr;
  };
  ASSERT_FALSE(exists(Defender)) << "three against one: the defender is lost";
  EXPECT_TRUE(logged(deleted, Defender));
  TLongintList ships;
  Space_Object_List->Get_Player_Ship_IDs(1, ships);
  for (int n = 1; n <= ships.Count(); ++n) EXPECT_NE(ships.Get_Item(n), Defender);
  const TEmpire_Fleet_List& fleets = Empire_List->Get_Empire(1)->Get_Fleets();
  if (const TFleet* fleet = fleets.Get_Fleet(Defender_Fleet)) {
    TLongintList members;
    fleet->Get_Member_Ids(members, false);
    EXPECT_EQ(members.Count(), 0) << "the lost ship left its fleet";
  }
  for (std::int32_t attacker : Attackers)
    if (!exists(attacker)) {
      EXPECT_TRUE(logged(deleted, attacker));
    }

  // The runaway sits in a free neighbour sector without orders.
  const TSpace_Object* runaway = Space_Object_List->Get_Object_By_ID(Runaway);
  ASSERT_NE(runaway, nullptr);
  EXPECT_EQ(runaway->System, System);
  EXPECT_NE(runaway->Sector, Sector);
  EXPECT_NE(runaway->Sector, Home_Sector) << "the home planet's sector holds an enemy";
  EXPECT_TRUE(Game_Settings->Is_Neighbour_Sector(TGame_Settings::Get_Location_X(Sector),
                                                 TGame_Settings::Get_Location_Y(Sector),
                                                 TGame_Settings::Get_Location_X(runaway->Sector),
                                                 TGame_Settings::Get_Location_Y(runaway->Sector)));
  if (const TOrders_List* orders = runaway->Get_Orders()) {
    EXPECT_EQ(orders->Get_Count(), 0);
  }
  if (const TFleet* fleet =
          Empire_List->Get_Empire(2)->Get_Fleets().Get_Fleet(runaway->Get_Fleet())) {
    EXPECT_EQ(fleet->Location, runaway->Sector) << "a fleet stays where its members are";
  }

  // One combat entry each: empire 1, there before the turn, lost all;
  // empire 2 kept ships and faces none. The report names each fate, and
  // the scripts read the loser's ships as lost.
  const std::uint8_t expected_codes[] = {64, 65};
  for (const std::uint16_t empire : {1, 2}) {
    const std::vector<const TLog_Entry*> entries = Combat_Entries(empire);
    ASSERT_EQ(entries.size(), 1u) << "empire " << empire;
    EXPECT_EQ(entries[0]->Entry_Kind, expected_codes[empire - 1]) << "empire " << empire;
    const TCombat_Message_Values& report = *entries[0]->Combat;
    TCombat_Message_Entry piece;
    for (int n = 1; n <= report.Count(); ++n) {
      report.Get_Entry(n, piece);
      const bool lost = piece.Object_Id != Runaway && !exists(piece.Object_Id);
      const int fate = piece.Object_Id == Runaway ? Close_Text_Retreated
                       : lost                     ? Close_Text_Destroyed
                                                  : 0;
      if (fate != 0) {
        EXPECT_EQ(piece.Result_Text, Main_Strings_Text(Sec::Combat_Global, fate))
            << piece.Object_Id;
      }
    }
    TScript_Constant first, second, result;
    first.Set_Long(empire);
    second.Set_Long(entries[0]->Entry_Id);
    std::vector<TScript_Constant*> cells{&first, &second};
    ASSERT_TRUE(Call_Interface_Function(Close_Ship_Status_Function, result, cells));
    EXPECT_EQ(result.Get_Long(), empire == 1 ? 2 : 1) << "empire " << empire;
  }
}

// Looking at the sector, once or twice, leaves the game as it was (the
// start placement's places are put back after each look).
TEST_F(Combat_Close_Game, ALookChangesNothingAndTheSameTurnComesOutTheSame) {
  Set_Up_War("again");
  const std::string before = War_Game_Bytes();
  const std::uint32_t generator = Get_Random_State();
  const std::string look_file = (Settings_Folder() / "look.gam").string();
  const std::string file_before = War_Saved_File_Bytes(look_file, generator);
  for (int look = 1; look <= 2; ++look) {
    ASSERT_TRUE(Init_Global_Combat_Values(System, Sector, true, false, false, 0, 0, 0, false));
    Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
    Combat_Space_Render_Create();
    ASSERT_TRUE(Combat_Space_Load_Draw_Objects(System, Sector, true, true, false, 0));
    Combat_Space_Render_Destroy();
    Free_Global_Combat_Values();
    Combat_Draw_Object_List.reset();
  }
  EXPECT_TRUE(before == War_Game_Bytes()) << "a look changed the game";
  EXPECT_FALSE(file_before.empty());
  EXPECT_TRUE(file_before == War_Saved_File_Bytes(look_file, generator))
      << "a look changed the saved file";

  std::string first;
  std::vector<std::pair<std::string, std::string>> first_files;
  for (int run = 1; run <= 2; ++run) {
    Restore_Kept();
    // Each run as a host's own process: the saved game has no movement log
    // beside it, and loading one without keeps the records made before.
    Movement_Log->Free_Entries();
    ASSERT_EQ(Process_Close_Turn(Game_File, Runaway), Exit_Code::Processed);
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& entry : std::filesystem::directory_iterator(Folder))
      files.emplace_back(entry.path().filename().string(), War_File_Bytes(entry.path().string()));
    std::sort(files.begin(), files.end());
    ASSERT_TRUE(Load_Close_Game(Game_File));
    if (run == 1) {
      first = War_Game_Bytes();
      first_files = files;
      continue;
    }
    ASSERT_EQ(files.size(), first_files.size());
    for (std::size_t n = 0; n < files.size(); ++n) {
      EXPECT_EQ(files[n].first, first_files[n].first);
      EXPECT_TRUE(files[n].second == first_files[n].second) << "the file " << files[n].first;
    }
  }
  EXPECT_FALSE(first.empty());
  EXPECT_TRUE(first == War_Game_Bytes()) << "the next turn differs";
}

}  // namespace

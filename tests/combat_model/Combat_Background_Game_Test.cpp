// A simultaneous game where warships of two empires at war share a sector:
// the host's turn, processed from the command line with no input, fights
// the sector's combat in the background to its end, and the same saved game
// processed twice fights it the same way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "combat_model/Combat_Background.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Ship.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "support/Shipped_Game.h"
#include "turn/EndTurn_CommandLine.h"
#include "turn/Master_StateMachine_Simult_Processing.h"

namespace {

// One piece at one mark: its id, type, owner, place and structure.
using TPiece_State = std::tuple<std::int32_t, int, int, float, float, float>;

// What one background combat showed: the pieces after each 5 s of combat
// time, and when it ended.
struct TCombat_Trace {
  std::int32_t System = 0, Sector = 0;
  std::vector<std::vector<TPiece_State>> Marks;
  float End_Ms = -1;
};

// The command line's host, noting every background space combat it runs.
class TTracing_Host : public TCommand_Line_Host {
 public:
  bool Start_Background_Space_Combat(std::int32_t system, std::int32_t sector,
                                     bool all_computer) override {
    const bool started =
        TCommand_Line_Host::Start_Background_Space_Combat(system, sector, all_computer);
    if (started) Combats.push_back({system, sector, {}, -1});
    return started;
  }
  bool Step_Background_Space_Combat(double elapsed_ms) override {
    const bool going = TCommand_Line_Host::Step_Background_Space_Combat(elapsed_ms);
    TCombat_Trace& combat = Combats.back();
    if (!going) {
      combat.End_Ms = Combat_Elapsed_Ms;
    } else if (std::floor(Combat_Elapsed_Ms / 5000) > float(combat.Marks.size())) {
      combat.Marks.push_back(Piece_States());
    }
    return going;
  }

  std::vector<TCombat_Trace> Combats;

 private:
  static std::vector<TPiece_State> Piece_States() {
    std::vector<TPiece_State> states;
    for (std::int32_t n = 1; n <= Combat_Draw_Object_List->Count(); ++n)
      if (const TCombat_Draw_Object* piece = Combat_Draw_Object_List->Get_Piece(n))
        states.emplace_back(piece->Piece_Id, piece->Get_Type_Code(), piece->Owner_Empire,
                            piece->Get_Position().X, piece->Get_Position().Y,
                            piece->Get_Current_Structure());
    return states;
  }
};

// The shipped strategy whose ships close in and attack.
constexpr std::uint16_t Line_Of_Battle = 5;

class Combat_Background_Game : public TShipped_Game_Test {
 protected:
  // A warship of the empire at the planet: armour, an engine and two mass
  // drivers, repaired; its id.
  static std::int32_t Add_Warship(std::uint16_t empire, const TSpace_Object& at) {
    auto design = std::make_unique<TVehicle_Design>();
    design->Empire_Id = empire;
    design->Name = "Striker";
    design->General_Type = "Warship";
    design->AI_Design_Type = "Attack";
    design->Vehicle_Size_Id = 1;
    design->Vehicle_Size_Level = 1;
    design->Stratagem_Id = Line_Of_Battle;
    for (const char* part : {"Plate Armour I", "Ion Drive I", "Mass Driver I", "Mass Driver I"}) {
      TVehicle_Comp_Rec record;
      record.Setup(Find_Component(part), 1, design.get(), 1, 0, 0, TComp_Placement{1, 7, 0, 0, 0});
      design->Get_Components().Add_Component_Copy(record);
    }
    TShip ship;
    ship.System = at.System;
    ship.Sector = at.Sector;
    ship.Initialise_New_Ship(empire, Vehicle_Design_List->Add_Design(std::move(design)), true, 0,
                             true, true);
    ship.Repair_All_Components();
    return Space_Object_List->Add_Object(ship);
  }

  void TearDown() override {
    Install_Host(std::make_unique<TTest_Host>(Reports()));
    TShipped_Game_Test::TearDown();
  }

  // The host's turn from the command line with a tracing host; its exit
  // code and what the host saw.
  static std::pair<int, std::vector<TCombat_Trace>> Process_Turn(const std::string& game_file) {
    auto owned = std::make_unique<TTracing_Host>();
    TTracing_Host& host = *owned;
    Install_Host(std::move(owned));
    const int code =
        Run_Command_Line_Turn({game_file, Main_Strings_Text(Sec::GameOptions, 1)}, host);
    return {code, host.Combats};
  }
};

TEST_F(Combat_Background_Game, TheHostsTurnFightsTheSectorToItsEndTheSameWayTwice) {
  std::filesystem::path folder;
  ASSERT_TRUE(New_Computer_Simultaneous_Game(7, "war", folder));
  const TSpace_Object& home = *Space_Object_List->Get_Object_By_ID(Home_Planet_Id(1));
  const std::int32_t system = home.System, sector = home.Sector;
  for (const std::uint16_t empire : {1, 2, 2}) Add_Warship(empire, home);
  Current_Empire_Number = 0;
  std::string name;
  ASSERT_TRUE(Save_Game_For_Players(false, name));
  const std::string game_file = Simultaneous_Game_File_Name();
  const std::filesystem::path kept = Settings_Folder() / "war_kept";
  std::filesystem::remove_all(kept);
  std::filesystem::copy(folder, kept, std::filesystem::copy_options::recursive);

  const auto [code, combats] = Process_Turn(game_file);
  ASSERT_EQ(code, Exit_Code::Processed);
  ASSERT_FALSE(combats.empty());
  bool fought_there = false;
  for (const TCombat_Trace& combat : combats) {
    EXPECT_GT(combat.End_Ms, 0) << "every combat ran to its end";
    fought_there = fought_there || (combat.System == system && combat.Sector == sector);
  }
  EXPECT_TRUE(fought_there);
  // Warships were lost: the fight was real.
  const auto ships = [](const std::vector<TPiece_State>& mark) {
    return std::count_if(mark.begin(), mark.end(), [](const TPiece_State& piece) {
      return std::get<1>(piece) == Combat_Piece_Kind::Ship;
    });
  };
  ASSERT_FALSE(combats.front().Marks.empty());
  EXPECT_LT(ships(combats.front().Marks.back()), 3);
  EXPECT_EQ(Combat_Draw_Object_List, nullptr);

  std::filesystem::remove_all(folder);
  std::filesystem::copy(kept, folder, std::filesystem::copy_options::recursive);
  const auto [again_code, again] = Process_Turn(game_file);
  ASSERT_EQ(again_code, Exit_Code::Processed);
  ASSERT_EQ(again.size(), combats.size());
  for (std::size_t n = 0; n < combats.size(); ++n) {
    EXPECT_EQ(again[n].Marks, combats[n].Marks) << "combat " << n + 1;
    EXPECT_EQ(again[n].End_Ms, combats[n].End_Ms) << "combat " << n + 1;
  }
}

}  // namespace

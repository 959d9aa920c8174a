// Recorded combats of a hosted turn watched again without a window: a space
// and a ground combat, fought in the background in 50 ms steps, replay in
// 20 ms frames under another game seed. Every recorded shot and hit comes
// back under its recorded piece id, the pieces keep within one sample of
// their recorded samples, two replays give the same frames, and the game
// is byte for byte what it was before each replay. The ships an armed
// fleet destroys leave the replay at the times they left the fight.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "combat_model/Combat_Background.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Combat_Log.h"
#include "combat_model/Combat_Space_Loading.h"
#include "combat_model/Combat_Space_Scene.h"
#include "combat_model/Ground_Combat_Loading.h"
#include "combat_model/Ground_Combat_Scene.h"
#include "core/Global_Random.h"
#include "core/Value_Streams.h"
#include "empire/CargoItemList.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "empire/VehicleDesign_Component.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Planet.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "gamedata/Datafile_VehicleUnitTypes.h"
#include "platform/Game_Files.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "support/Combat_Fixture_Game.h"
#include "support/Combat_War_Sector.h"
#include "support/Shipped_Game.h"
#include "turn/EndTurn_CommandLine.h"
#include "turn/GameOptions.h"
#include "turn/GameSaveLoad.h"

namespace {

namespace CLK = Combat_Log_Kind;
constexpr double Replay_Game_Frame_Ms = 20;
constexpr int Replay_Game_Most_Frames = 60000;
constexpr std::int32_t Replay_Game_Other_Seed = 4242;

float Replay_Game_Distance(const TVector3& a, const TVector3& b) {
  return std::hypot(a.X - b.X, a.Y - b.Y, a.Z - b.Z);
}

bool Replay_Game_Is_Shot(std::uint8_t type) {
  namespace P = Combat_Piece_Kind;
  return type == P::Torpedo || type == P::Directed_Torpedo || type == P::Beam || type == P::Bolt;
}

// What one replay showed: a line per frame of every piece where it stood,
// the shots and hits found under their recorded ids, the state samples
// whose piece strayed beyond one sample.
struct TReplay_Game_Run {
  std::vector<std::string> Frames;
  std::set<std::int32_t> Shots;
  int Hits = 0, Hits_Found = 0, Strays = 0, Samples = 0;
  bool Ended = false;
  // When each ship left the scene, by the combat's clock in ms.
  std::map<std::int32_t, double> Departures;
};

// The largest distance between two samples of each piece in the block.
std::map<std::int32_t, float> Replay_Game_Sample_Steps(const TCombat_Log_Record_Storage& records) {
  std::map<std::int32_t, float> steps;
  for (std::int32_t n = 1; n <= records.Count(); ++n) {
    const TCombat_Log_Rec& r = records.Record(n);
    if (Combat_Log_State_Family(r.Kind) == 0 || r.Next_Sample <= 0) continue;
    float& step = steps[r.Value[Combat_Log_Slot::Piece]];
    step = std::max(step, Replay_Game_Distance(r.Vector(Combat_Log_Slot::X),
                                               records.Record(r.Next_Sample).Vector(0)));
  }
  return steps;
}

// Where two saved forms of the game first differ; their length when alike.
std::size_t Replay_Game_First_Difference(const std::string& a, const std::string& b) {
  const auto differ = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  return a.size() == b.size() && differ.first == a.end() ? a.size()
                                                         : std::size_t(differ.first - a.begin());
}

std::string Replay_Game_Frame() {
  std::string line;
  char buffer[96];
  for (std::int32_t n = 1; n <= Combat_Draw_Object_List->Count(); ++n) {
    const TCombat_Draw_Object& piece = *Combat_Draw_Object_List->Get_Piece(n);
    const TVector3 p = piece.Get_Position();
    std::snprintf(buffer, sizeof buffer, "%d:%.3f,%.3f,%.3f,%.3f;", piece.Piece_Id, p.X, p.Y, p.Z,
                  piece.Get_Heading());
    line += buffer;
  }
  return line;
}

// The ships of the scene that have left it since the last frame, at the
// combat's clock.
void Replay_Game_Note_Departures(const std::set<std::int32_t>& ships, TReplay_Game_Run& run) {
  for (const std::int32_t ship : ships)
    if (!run.Departures.count(ship) && !Combat_Draw_Object_List->Get_Piece_By_Id(ship))
      run.Departures.emplace(ship, double(Combat_Elapsed_Ms));
}

// The records the frame applied, checked against the pieces as they stand.
void Replay_Game_Check_Applied(TCombat_Log& log, std::int32_t from, std::int32_t to,
                               const std::map<std::int32_t, float>& steps, TReplay_Game_Run& run) {
  const TCombat_Log_Record_Storage& records = log.Replay_Records();
  for (std::int32_t n = from; n < to; ++n) {
    const TCombat_Log_Rec& r = records.Record(n);
    if (r.Kind == CLK::Weapon_Fired) {
      const TCombat_Draw_Object* shot = Combat_Draw_Object_List->Get_Piece_By_Id(r.Value[4]);
      if (shot && Replay_Game_Is_Shot(shot->Get_Type_Code())) run.Shots.insert(r.Value[4]);
    } else if (r.Kind == CLK::Piece_Event) {
      ++run.Hits;
      if (Combat_Draw_Object_List->Get_Piece_By_Id(r.Value[0])) ++run.Hits_Found;
    } else if (r.Kind == CLK::Piece_State || r.Kind == CLK::Fixed_Piece_State) {
      const TCombat_Draw_Object* piece =
          Combat_Draw_Object_List->Get_Piece_By_Id(r.Value[Combat_Log_Slot::Piece]);
      if (!piece) continue;
      ++run.Samples;
      const auto step = steps.find(piece->Piece_Id);
      const float reach = (step == steps.end() ? 0 : step->second) + 0.01f;
      if (Replay_Game_Distance(piece->Get_Position(), r.Vector(Combat_Log_Slot::X)) > reach)
        ++run.Strays;
    }
  }
}

TReplay_Game_Run Replay_Game_Run(std::int32_t combat_id, bool ground) {
  TReplay_Game_Run run;
  if (!Init_Global_Combat_Values(0, 0, false, false, false, 0, ground ? 0 : combat_id,
                                 ground ? combat_id : 0, false))
    return run;
  Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
  if (ground) {
    Combat_Ground_Render_Create();
    Combat_Ground_Load_Draw_Objects(Combat_Planet_Id, false, false, combat_id, false);
  } else {
    Combat_Space_Render_Create();
    Combat_Space_Load_Draw_Objects(0, 0, false, false, false, combat_id);
  }
  TCombat_Log& log = dynamic_cast<TCombat_Log&>(*Combat_Log);
  const auto steps = Replay_Game_Sample_Steps(log.Replay_Records());
  std::set<std::int32_t> ships;
  for (std::int32_t n = 1; n <= Combat_Draw_Object_List->Count(); ++n)
    if (const TCombat_Draw_Object& piece = *Combat_Draw_Object_List->Get_Piece(n);
        piece.Get_Type_Code() == Combat_Piece_Kind::Ship)
      ships.insert(piece.Piece_Id);
  Combat_Running = true;
  for (int frame = 0; frame < Replay_Game_Most_Frames && !Combat_Ended; ++frame) {
    const std::int32_t from = log.Replay_Position;
    if (ground)
      Combat_Ground_Render::CombatTimerFired(Replay_Game_Frame_Ms);
    else
      Combat_Space_Render::CombatTimerFired(Replay_Game_Frame_Ms);
    Replay_Game_Check_Applied(log, from, log.Replay_Position, steps, run);
    run.Frames.push_back(Replay_Game_Frame());
    if (ground)
      Combat_Ground_Render::CombatFrameMove();
    else
      Combat_Space_Render::CombatFrameMove();
    Replay_Game_Note_Departures(ships, run);
  }
  run.Ended = Combat_Ended;
  Combat_Running = false;
  if (ground)
    Combat_Ground_Render_Destroy();
  else
    Combat_Space_Render_Destroy();
  Free_Global_Combat_Values();
  Combat_Draw_Object_List.reset();
  return run;
}

// The shots and hits of the block with that start kind.
struct TReplay_Game_Block {
  std::int32_t Combat_Id = 0;
  std::set<std::int32_t> Shots;
  int Hits = 0;
};

std::vector<TReplay_Game_Block> Replay_Game_Blocks(std::uint8_t start_kind) {
  std::vector<TReplay_Game_Block> blocks;
  TMemoryStream stream;
  TReader reader(stream, 4096);
  const std::string path = Combat_Log_File_Path();
  if (!Game_Files::File_Exists(path) || !Read_Stream_From_File(path, stream, reader, true))
    return blocks;
  TCombat_Log log;
  if (!log.Load_Stream(reader, 0)) return blocks;
  for (std::int32_t n = 1; n <= log.File_Records().Count(); ++n) {
    const TCombat_Log_Rec& r = log.File_Records().Record(n);
    if (r.Kind == CLK::Space_Combat_Start || r.Kind == CLK::Ground_Combat_Start)
      blocks.push_back({r.Kind == start_kind ? r.Value[0] : 0, {}, 0});
    else if (!blocks.empty() && r.Kind == CLK::Weapon_Fired)
      blocks.back().Shots.insert(r.Value[4]);
    else if (!blocks.empty() && r.Kind == CLK::Piece_Event)
      ++blocks.back().Hits;
  }
  std::erase_if(blocks, [](const TReplay_Game_Block& b) { return b.Combat_Id == 0; });
  return blocks;
}

class Combat_Replay_Game : public TShipped_Game_Test {
 protected:
  // Each case records its own combats: the log that earlier cases (or
  // other programs over the run folder) left behind is gone first, so a
  // combat id found there is always this case's.
  void SetUp() override {
    TShipped_Game_Test::SetUp();
    Game_Files::Delete_File(Combat_Log_File_Path());
    ASSERT_FALSE(Game_Files::File_Exists(Combat_Log_File_Path()));
  }
  void TearDown() override {
    Set_Combat_Log_Maker(nullptr);
    Install_Host(std::make_unique<TTest_Host>(Reports()));
    TShipped_Game_Test::TearDown();
  }
  // The host's turn from the command line, recorded, then the game loaded
  // as a player would load it.
  static bool Process_And_Load() {
    Start_Combat_Log();
    Current_Empire_Number = 0;
    std::string name;
    if (!Save_Game_For_Players(false, name)) return false;
    auto owned = std::make_unique<TCommand_Line_Host>();
    TCommand_Line_Host& host = *owned;
    Install_Host(std::move(owned));
    if (Run_Command_Line_Turn({Simultaneous_Game_File_Name(), Shipped_Host_Password()}, host) !=
        Exit_Code::Processed)
      return false;
    TLoad_Result result;
    return Load_Game(Simultaneous_Game_File_Name(), false, true, true, "", "", true, false, result);
  }
  // A troop design of the empire on the first unit size that fights on the
  // ground; its vehicle type and id.
  static std::int32_t Add_Replay_Troops(std::uint16_t empire, std::int32_t& vehicle_type) {
    constexpr int Fights_On_Ground = 19;
    for (int n = 1; n <= Vehicle_Size_Count; ++n) {
      const TVehicle_Size* size = Get_Vehicle_Size(n);
      if (!size || !size->Is_Unit() ||
          !Vehicle_Unit_Types->Get_Capability(size->Vehicle_Type - 7, Fights_On_Ground))
        continue;
      auto design = std::make_unique<TVehicle_Design>();
      design->Empire_Id = empire;
      design->Name = "Replay Troops";
      design->Vehicle_Size_Id = n;
      design->Vehicle_Size_Level = 1;
      for (const char* part : {"Combat Armour I", "Pulse Rifle I"}) {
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

  // Each recorded combat of the kind replayed twice, the game compared
  // before and after each replay.
  static void Expect_Replays(std::uint8_t start_kind, bool ground) {
    const std::vector<TReplay_Game_Block> blocks = Replay_Game_Blocks(start_kind);
    ASSERT_FALSE(blocks.empty());
    const TReplay_Game_Block& block = blocks.front();
    EXPECT_FALSE(block.Shots.empty()) << "a real fight";
    Set_Random_Seed(Replay_Game_Other_Seed);
    const std::string before = War_Game_Bytes();
    const std::uint32_t random_state = Get_Random_State();
    const TReplay_Game_Run first = Replay_Game_Run(block.Combat_Id, ground);
    EXPECT_EQ(Replay_Game_First_Difference(War_Game_Bytes(), before), before.size())
        << "watching changes nothing in the game";
    EXPECT_EQ(Get_Random_State(), random_state);
    Set_Random_Seed(Replay_Game_Other_Seed);
    const TReplay_Game_Run second = Replay_Game_Run(block.Combat_Id, ground);
    EXPECT_EQ(Replay_Game_First_Difference(War_Game_Bytes(), before), before.size());
    EXPECT_TRUE(first.Ended) << "the recorded end ends the replay";
    EXPECT_EQ(first.Shots, block.Shots) << "every shot under its recorded id";
    EXPECT_EQ(first.Hits, block.Hits);
    EXPECT_EQ(first.Hits_Found, first.Hits) << "every hit on its recorded piece";
    EXPECT_GT(first.Samples, 0);
    EXPECT_EQ(first.Strays, 0) << "pieces keep within one sample of the recording";
    EXPECT_EQ(first.Frames.size(), second.Frames.size());
    EXPECT_TRUE(first.Frames == second.Frames) << "two replays show the same frames";
  }
};

TEST_F(Combat_Replay_Game, ASpaceCombatReplaysItsShotsAndHitsAndLeavesTheGameAsItWas) {
  ASSERT_TRUE(New_Simultaneous_Game(7, "replayed"));
  const TSpace_Object& home = *Space_Object_List->Get_Object_By_ID(Home_Planet_Id(1));
  const std::vector<const char*> parts = {"Plate Armour I", "Ion Drive I", "Mass Driver I",
                                          "Mass Driver I"};
  constexpr std::uint16_t Line_Of_Battle = 5;
  for (const std::uint16_t empire : {1, 2, 2})
    Add_War_Ship(empire, home.System, home.Sector, parts, Line_Of_Battle);
  ASSERT_TRUE(Process_And_Load());
  Expect_Replays(CLK::Space_Combat_Start, false);
}

// The combat fixture's decisive fight: the person's fleet of two ships of
// two weapons each destroys the computer's two unarmed ships, which have no
// drive to leave by, fought in the background in 50 ms steps. Every ship destroyed leaves the
// replay on the first frame whose clock reaches its recorded removal, not when the wreck's own
// dying time, drawn again in the replay, runs out.
TEST_F(Combat_Replay_Game, DestroyedShipsLeaveTheReplayAtTheirRecordedTimes) {
  TCombat_Fixture_Place place;
  ASSERT_TRUE(Make_Combat_Fixture_Game(place, 2, true, 0, false));
  Bring_Combat_Fixture_Fleet(place);
  Start_Combat_Log();
  ASSERT_TRUE(Start_Background_Space_Combat(place.System, place.Sector, false, false));
  while (Background_Space_Combat_Step(50)) {
  }
  const std::int32_t combat_id = Game_Options->f_combat_counter;
  std::map<std::int32_t, double> removals;
  TCombat_Log log;
  ASSERT_TRUE(log.Find_Replay(combat_id));
  const TCombat_Log_Rec& start = log.Replay_Records().Record(1);
  ASSERT_EQ(start.Kind, CLK::Space_Combat_Start);
  EXPECT_EQ(start.Value[2], place.System) << "the combat just fought";
  EXPECT_EQ(start.Value[3], place.Sector) << "the combat just fought";
  EXPECT_EQ(start.Value[4], Random_Seed_Value) << "in this game";
  for (std::int32_t n = 1; n <= log.Replay_Records().Count(); ++n)
    if (const TCombat_Log_Rec& r = log.Replay_Records().Record(n); r.Kind == CLK::Piece_Removed)
      removals.emplace(r.Value[0], r.Time / 100.0);
  const TReplay_Game_Run run = Replay_Game_Run(combat_id, false);
  int losses = 0;
  for (const auto& [ship, left] : run.Departures) {
    const auto removed = removals.find(ship);
    ASSERT_NE(removed, removals.end()) << "ship " << ship << " left, never removed";
    ++losses;
    EXPECT_GE(left, removed->second) << "ship " << ship << " left before its recorded removal";
    EXPECT_LT(left, removed->second + Replay_Game_Frame_Ms) << "ship " << ship;
  }
  EXPECT_EQ(losses, 2) << "both computer ships destroyed";
}

TEST_F(Combat_Replay_Game, AGroundCombatReplaysItsShotsAndHitsAndLeavesTheGameAsItWas) {
  ASSERT_TRUE(New_Simultaneous_Game(7, "replayed_ground"));
  const TSpace_Object& home = *Space_Object_List->Get_Object_By_ID(Home_Planet_Id(1));
  TPlanet planet;
  planet.System = home.System;
  planet.Sector = home.Sector;
  planet.Colonize(1);
  TSpace_Object& colony =
      *Space_Object_List->Get_Object_By_ID(Space_Object_List->Add_Object(planet));
  colony.Get_Cargo()->Add_Facility(1, 1, 1, 0, true);
  std::int32_t vehicle_type = 0;
  ASSERT_GT(Add_Replay_Troops(1, vehicle_type), 0);
  const std::int32_t troops = Add_Replay_Troops(2, vehicle_type);
  for (int n = 1; n <= 3; ++n) colony.Get_Cargo()->Add_Unit(2, vehicle_type, troops, true, true);
  colony.Get_Cargo()->Add_Unit(1, vehicle_type, Add_Replay_Troops(1, vehicle_type), true, true);
  ASSERT_TRUE(Process_And_Load());
  Expect_Replays(CLK::Ground_Combat_Start, true);
}

}  // namespace

// The replay scene over the shipped content with no display: unit groups
// of one and of seven units, vehicles without models at another texture
// mode, a nebula's background only once explored, one class-list load per
// empire and build, simulator empires and oversized classes and systems,
// and whole replays whose scenes never move the game's generator.
#include "display/Replay_Scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/Global.h"
#include "core/Global_Random.h"
#include "core/MachineOptions.h"
#include "core/Value_Streams_Base.h"
#include "display/Draw_Object_List.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_StellarObjTypes.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "gamedata/Datafile_XFiles.h"
#include "media/XFile_Object.h"
#include "support/Play_Turns.h"
#include "support/Shipped_Game.h"
#include "turn/GameSaveLoad_Model.h"
#include "turn/MovementLog.h"
#include "turn/MovementLog_Objects.h"
#include "turn/MovementLog_ReplayObjects.h"
#include "turn/MovementReplay.h"

namespace {

constexpr std::int32_t Scene_System = 1, Nebula_System = 2;
constexpr std::int32_t Scene_Location = 9;

class Replay_Scene : public TShipped_Game_Test {
 protected:
  static void SetUpTestSuite() {
    TShipped_Game_Test::SetUpTestSuite();
    ASSERT_TRUE(New_Shipped_Game(53, 2, 0));
    Load_Stellar_Model_Classes();
  }
  static void TearDownTestSuite() {
    Model_Class_List.reset();
    TShipped_Game_Test::TearDownTestSuite();
  }
  void SetUp() override {
    Draw_Object_List = std::make_unique<TDraw_Object_List>();
    Movement_Replay_Systems = std::make_unique<TMovement_Replay_System_List>();
    Movement_Replay_Objects = std::make_unique<TMovement_Replay_SpaceObject_List>();
    Movement_Replay_Systems->Rebuild(2, Number_Of_Players);
    Movement_Replay_Systems->Get_System(Scene_System)->Set_Header(Scene_System, "Plain", 1, 0, 0);
    Movement_Replay_Systems->Get_System(Nebula_System)
        ->Set_Header(Nebula_System, "Cloud", 3, 10, 10);
    Machine_Options->Texture_Mode = 2;
    Current_Empire_Number = 1;
    Replay_Scene_State = {};
  }
  void TearDown() override {
    Draw_Object_List.reset();
    Movement_Replay_Systems.reset();
    Movement_Replay_Objects.reset();
  }

  // A replay copy of the kind in the scene's system.
  static void Add_Copy(std::int32_t id, std::uint8_t kind, std::uint16_t empire,
                       std::int32_t units = 0, std::int32_t stellar_type = 0,
                       std::int32_t system = Scene_System) {
    TMovement_Log_Object_Starting_Object record;
    record.Values.Object_Id = id;
    record.Values.System_Id = system;
    record.Values.Location = Scene_Location;
    record.Values.Owner = empire;
    record.Values.Design_Empire = empire;
    record.Values.Vehicle_Size_Id = Sized_Class();
    record.Values.Unit_Count = units;
    record.Values.Stellar_Type = stellar_type;
    record.Values.Kind_Values.Kind = kind;
    record.Values.Kind_Values.Unit_Size_Id = static_cast<std::uint16_t>(Sized_Class());
    Movement_Replay_Objects->Add_From_Record(record);
  }
  // The first vehicle size that has a model class in empire 1's ship set.
  static std::int32_t Sized_Class() {
    static std::int32_t found = 0;
    if (found) return found;
    const TDatafile_Empire_Main& data = Empire_List->Get_Empire(1)->Get_Empire_Data();
    TClass_XFile_List list;
    list.Load_From_File(data.Get_XFile_Class_File(2), data.Ship_Set_Name, data.Get_Ship_Set_Name());
    for (std::int32_t n = 1; n <= Vehicle_Size_Count && !found; ++n) {
      std::string name;
      Vehicle_Sizes[std::size_t(n)]->Get_XFile_Class_Name(
          data.Get_Ship_Set_Name(),
          [&](const std::string& c) { return list.Find_Class(c) != nullptr; }, name);
      if (!name.empty()) found = n;
    }
    return found;
  }
  static TDraw_Object& Draw_Object_Of(std::int32_t id) {
    TDraw_Object* object = Draw_Object_List->Find_By_Space_Object(id);
    EXPECT_NE(object, nullptr) << id;
    return *object;
  }
  static void Build(std::int32_t system = Scene_System) {
    ASSERT_TRUE(Build_Replay_System_Scene(system, nullptr, nullptr));
  }
  static void Set_Nebula(bool explored, std::int32_t plain, std::int32_t named) {
    TMovement_Log_Object_Starting_System_Visibility record;
    record.Has_Background = true;
    record.Background_Names = {"Engine Glow", "Running Light"};
    record.Plain_Piece_Count = plain;
    record.Named_Piece_Count = named;
    record.Plain_Piece_Radius = 40;
    record.Named_Piece_Radius = 60;
    record.Background_Model_Class = "Yellow Star";
    TMovement_Replay_System& nebula = *Movement_Replay_Systems->Get_System(Nebula_System);
    nebula.Set_Background(record);
    nebula.Set_Explored(1, explored);
  }
  static std::int32_t Objects_In_Scene() {
    std::int32_t count = 0;
    for (std::int32_t n = 1; n <= Draw_Object_List->Count(); ++n)
      count += Draw_Object_List->Get(n) != nullptr;
    return count;
  }
};

// One unit gets one model at the group's place; seven get three, the second
// and third beside and above the first by the class's radius and one.
TEST_F(Replay_Scene, UnitGroupsGetOneModelPerTwoUnitsUpToThree) {
  ASSERT_GT(Sized_Class(), 0);
  struct Case {
    std::int32_t units;
    std::int32_t models;
  };
  for (const Case c : {Case{1, 1}, Case{3, 1}, Case{7, 3}, Case{40, 3}}) {
    SCOPED_TRACE(c.units);
    Movement_Replay_Objects->Clear();
    Add_Copy(100, 7, 1, c.units);
    Build();
    const TDraw_Object& group = Draw_Object_Of(100);
    ASSERT_EQ(group.Get_Model_Count(), c.models);
    const D3DVECTOR at = group.Position;
    const D3DVECTOR first = group.Get_Model(1)->f_position;
    EXPECT_FLOAT_EQ(first.x, at.x);
    EXPECT_FLOAT_EQ(first.y, at.y);
    EXPECT_FLOAT_EQ(first.z, at.z);
    if (c.models < 3) continue;
    const float above = at.z + group.Get_Model(2)->f_base_model_radius + 1;
    const D3DVECTOR second = group.Get_Model(2)->f_position, third = group.Get_Model(3)->f_position;
    EXPECT_GT(group.Get_Model(2)->f_base_model_radius, 0);
    EXPECT_FLOAT_EQ(second.x, at.x + 5);
    EXPECT_FLOAT_EQ(second.y, at.y + 5);
    EXPECT_FLOAT_EQ(second.z, above);
    EXPECT_FLOAT_EQ(third.x, at.x - 5);
    EXPECT_FLOAT_EQ(third.y, at.y - 5);
    EXPECT_FLOAT_EQ(third.z, above);
  }
}

// Only at texture mode 2 are ships and unit groups drawn as models; a
// comet never is, and a simulator's empire (outside 1..24) has no ship set.
TEST_F(Replay_Scene, VehiclesGetModelsOnlyAtTheModelTextureMode) {
  Add_Copy(100, 5, 1);
  Add_Copy(101, 7, 1, 4);
  Add_Copy(102, 6, 0);
  Add_Copy(103, 5, 30);
  Add_Copy(104, 7, 25, 4);
  for (const std::uint8_t mode : {0, 1, 2, 3}) {
    SCOPED_TRACE(int(mode));
    Machine_Options->Texture_Mode = mode;
    Build();
    EXPECT_EQ(Objects_In_Scene(), 5);
    EXPECT_EQ(Draw_Object_Of(100).Get_Model_Count(), mode == 2 ? 1 : 0);
    EXPECT_EQ(Draw_Object_Of(101).Get_Model_Count(), mode == 2 ? 2 : 0);
    for (const std::int32_t id : {102, 103, 104})
      EXPECT_EQ(Draw_Object_Of(id).Get_Model_Count(), 0);
  }
}

// Ships of one empire load its class list once in a build, and again in the
// next build; the lists go with the build.
TEST_F(Replay_Scene, AnEmpiresClassListLoadsOncePerBuild) {
  Add_Copy(100, 5, 1);
  Add_Copy(101, 5, 1);
  Add_Copy(102, 7, 1, 2);
  Build();
  EXPECT_EQ(Replay_Scene_State.Class_List_Loads, 1);
  Add_Copy(103, 5, 2);
  Build();
  EXPECT_EQ(Replay_Scene_State.Class_List_Loads, 3);
  EXPECT_EQ(Replay_Scene_State.System_Id, Scene_System);
  EXPECT_EQ(Replay_Scene_State.Object_Count, 4);
  ASSERT_TRUE(Rebuild_Replay_Object(100, nullptr, nullptr));
  EXPECT_EQ(Replay_Scene_State.Class_List_Loads, 4);
  EXPECT_EQ(Objects_In_Scene(), 5);
}

// The background of a nebula system shows once the current empire has
// explored it: the centre model, the plain pieces and the named ones, each
// within its radius of sector (0, 0), named pieces by one of the names.
TEST_F(Replay_Scene, ANebulaShowsItsBackgroundOnceExplored) {
  Add_Copy(100, 6, 0, 0, 0, Nebula_System);
  Set_Nebula(false, 5, 3);
  Build(Nebula_System);
  EXPECT_EQ(Objects_In_Scene(), 1);
  Set_Nebula(true, 5, 3);
  Build(Nebula_System);
  ASSERT_EQ(Objects_In_Scene(), 1 + 1 + 5 + 3);
  const TGame_Point centre = Game_Settings->Get_Sector_Position(0, 0);
  int kinds[4] = {};
  for (std::int32_t n = 2; n <= Draw_Object_List->Count(); ++n) {
    const TDraw_Object& piece = *Draw_Object_List->Get(n);
    ASSERT_EQ(piece.Draw_Kind, 4);
    ++kinds[piece.Particle_Kind];
    const float dx = piece.Position.x - centre.X, dy = piece.Position.y - centre.Y;
    EXPECT_LE(std::sqrt(dx * dx + dy * dy), piece.Particle_Kind == 2 ? 60.01f : 40.01f);
    if (piece.Particle_Kind == 2) {
      EXPECT_TRUE(piece.Name == "Engine Glow" || piece.Name == "Running Light") << piece.Name;
    }
    EXPECT_EQ(piece.Get_Model_Count(), piece.Particle_Kind == 3 ? 1 : 0);
  }
  EXPECT_EQ(kinds[1], 5);
  EXPECT_EQ(kinds[2], 3);
  EXPECT_EQ(kinds[3], 1);
}

// Counts from a damaged class or system record are capped before anything
// is made; a system without names gets no named pieces.
TEST_F(Replay_Scene, OversizedClassesAndBackgroundsAreCapped) {
  const int type = Find_Stellar_Object_Type("Asteroid Belt");
  ASSERT_GT(type, 0);
  auto swarm = std::make_unique<TClass_XFile>();
  swarm->Name = "Asteroid Belt";
  swarm->Model_File = "asteroid.x";
  swarm->Collection_Min_Amount = 60000;
  swarm->Collection_Max_Amount = 65000;
  swarm->Collection_Names = {"Asteroid"};
  Model_Class_List->Add(std::move(swarm));
  Add_Copy(100, 8, 0, 0, type, Nebula_System);
  Set_Nebula(true, 2000000000, 2000000000);
  Build(Nebula_System);
  EXPECT_EQ(Draw_Object_Of(100).Get_Model_Count(), Replay_Scene_Model_Limit);
  EXPECT_EQ(Objects_In_Scene(), 1 + 1 + 2 * Replay_Scene_Piece_Limit);
  Load_Stellar_Model_Classes();
}

// The last turn replayed record by record with the scene of the shown
// system built after each record and every system's scene at the start and
// the end, after each of three turns: the game's saved sections and the
// game's generator are the same before and after, so the game plays on as
// it would have unwatched.
class Replay_Scene_Game : public TShipped_Game_Test {
 protected:
  // The game's saved sections (the file's header holds the time of saving),
  // then the generator's state.
  static std::vector<std::uint8_t> Game_Bytes() {
    TMemoryStream stream;
    {
      TWriter writer(stream, 16);
      EXPECT_TRUE(Write_Model_Sections(writer, [](int) {}));
    }
    std::vector<std::uint8_t> bytes(stream.Memory(), stream.Memory() + stream.Get_Size());
    const std::uint32_t state = Get_Random_State();
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(std::uint8_t(state >> shift));
    return bytes;
  }
  static void Build_Every_System() {
    for (std::int32_t id = 1; id <= Movement_Replay_Systems->Get_Count(); ++id)
      Build_Replay_System_Scene(id, nullptr, nullptr);
  }
  // Answers how many steps the replay took.
  static int Watch_Last_Turn() {
    Draw_Object_List = std::make_unique<TDraw_Object_List>();
    Start_Movement_Replay();
    int steps = 0;
    if (Movement_Replay_Active) Build_Every_System();
    while (Movement_Replay_Active && steps < 100000) {
      Movement_Replay_Delay = 0;
      Movement_Replay_Step(0);
      // A warp waits for a warp effect no host here shows: a few steps do.
      for (int move = 0; move < 8 && Movement_Replay_Objects; ++move)
        Movement_Replay_Objects->Advance_Moves(1000);
      if (Movement_Replay_Systems) {
        Build_Replay_System_Scene(Current_System_Number, nullptr, nullptr);
        if (!Movement_Replay_Active) Build_Every_System();
      }
      ++steps;
    }
    Stop_Movement_Replay();
    Draw_Object_List.reset();
    return steps;
  }
};

TEST_F(Replay_Scene_Game, WatchingTheReplaysLeavesTheGameAsItWas) {
  Load_Stellar_Model_Classes();
  ASSERT_TRUE(New_Shipped_Game(61, 2, 0));
  Start_Movement_Log();
  int turns = 0, steps = 0;
  Play_Turns(3, [&] {
    const std::vector<std::uint8_t> before = Game_Bytes();
    steps += Watch_Last_Turn();
    EXPECT_EQ(Game_Bytes(), before) << "turn " << turns;
    ++turns;
  });
  EXPECT_EQ(turns, 3);
  EXPECT_GT(steps, 0);
  Model_Class_List.reset();
}

}  // namespace

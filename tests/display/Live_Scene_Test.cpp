// The live scene over the shipped content with no display: a full build of
// the home system with one draw object per space object, an empty system
// built once in ten frames, a ship that leaves freed at the next frame move
// and one that arrives added by a partial build, the vortex only once
// explored, and building every system's scene leaving the game as it was.
#include "display/Live_Scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/Global.h"
#include "core/Global_Random.h"
#include "core/Lists_LongIntList.h"
#include "core/MachineOptions.h"
#include "core/Value_Streams_Base.h"
#include "display/Depth_Sort.h"
#include "display/Draw_Object_List.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_BitmapEffects.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "gamedata/Datafile_XFiles.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "support/Shipped_Game.h"
#include "support/Test_Host.h"
#include "turn/GameSaveLoad_Model.h"

namespace {

class Live_Scene : public TShipped_Game_Test {
 protected:
  static void SetUpTestSuite() {
    TShipped_Game_Test::SetUpTestSuite();
    Load_Stellar_Model_Classes();
  }
  static void TearDownTestSuite() {
    Model_Class_List.reset();
    TShipped_Game_Test::TearDownTestSuite();
  }
  void SetUp() override {
    ASSERT_TRUE(New_Shipped_Game(53, 2, 0));
    Draw_Object_List = std::make_unique<TDraw_Object_List>();
    Current_Empire_Number = 1;
    Scene_System_Number = 0;
    Scene_Object_Count = 0;
    Home = Empire_List->Get_Empire(1)->Home_System_Id;
    Set_Current_System(Home);
  }
  void TearDown() override { Draw_Object_List.reset(); }

  static std::int32_t Objects_In_Scene(std::uint8_t draw_kind = 1) {
    std::int32_t count = 0;
    for (std::int32_t n = 1; n <= Draw_Object_List->Count(); ++n)
      if (const TDraw_Object* o = Draw_Object_List->Get(n)) count += o->Draw_Kind == draw_kind;
    return count;
  }
  // One frame as the main screen runs it without a display.
  static void Frame() {
    TDepth_Sort_Arrays arrays;
    Check_System_Scene_Rebuild();
    Draw_Sorted_Parts(*Draw_Object_List, arrays, Current_System_Number, false);
    System_View_Frame_Move();
  }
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
  // The object moved and the systems' contents brought up to date.
  static void Move(TSpace_Object& object, std::int32_t system, std::int32_t sector) {
    object.Set_Location(system, sector, true);
    System_List->Update_All();
  }
  std::int32_t Home = 0;
};

TEST_F(Live_Scene, TheHomeSystemGetsOneDrawObjectPerSpaceObject) {
  const TSystem& home = *System_List->Get_System(Home);
  ASSERT_GT(home.Get_Object_Count(), 0);
  ASSERT_TRUE(Build_System_Scene(Home, nullptr, nullptr, false));
  EXPECT_EQ(Objects_In_Scene(), home.Get_Object_Count());
  EXPECT_EQ(Scene_Object_Count, home.Get_Object_Count());
  TLongintList ids;
  home.Get_Object_IDs(ids);
  for (std::int32_t n = 1; n <= ids.Count(); ++n)
    EXPECT_NE(Draw_Object_List->Find_By_Space_Object(ids.Get_Item(n)), nullptr) << ids.Get_Item(n);
  const std::int32_t builds = Scene_Build_Count;
  for (int frame = 0; frame < 10; ++frame) Frame();
  EXPECT_EQ(Scene_Build_Count, builds);  // nothing changed: no rebuild
}

TEST_F(Live_Scene, AnEmptySystemIsBuiltOnceInTenFrames) {
  // A system emptied by moving its objects to the home system.
  const std::int32_t empty = Home == 1 ? 2 : 1;
  TLongintList ids;
  System_List->Get_System(empty)->Get_Object_IDs(ids);
  for (std::int32_t n = 1; n <= ids.Count(); ++n)
    Move(*Space_Object_List->Get_Object_By_ID(ids.Get_Item(n)), Home, 1);
  ASSERT_EQ(System_List->Get_System(empty)->Get_Object_Count(), 0);
  Set_Current_System(empty);
  const std::int32_t builds = Scene_Build_Count;
  for (int frame = 0; frame < 10; ++frame) Frame();
  EXPECT_EQ(Scene_Build_Count, builds + 1);
  EXPECT_EQ(Objects_In_Scene(), 0);
}

TEST_F(Live_Scene, AShipThatLeavesGoesAtTheNextFrameMoveAndOneThatArrivesIsAdded) {
  const std::int32_t ship_id = Add_Design_And_Ship(1, "Scene Test").second;
  TSpace_Object* ship = Space_Object_List->Get_Object_By_ID(ship_id);
  ASSERT_NE(ship, nullptr);
  Set_Current_System(ship->System);
  Home = ship->System;
  Frame();
  ASSERT_NE(Draw_Object_List->Find_By_Space_Object(ship_id), nullptr);
  const std::int32_t sector = ship->Sector, elsewhere = Home == 1 ? 2 : 1;
  const std::int32_t shown = Objects_In_Scene();
  Move(*ship, elsewhere, 1);
  Frame();  // a partial build adds nothing; the ship's draw object marks itself
  EXPECT_EQ(Objects_In_Scene(), shown - 1);
  EXPECT_EQ(Draw_Object_List->Find_By_Space_Object(ship->Id), nullptr);
  const std::int32_t slots = Draw_Object_List->Count();
  Move(*ship, Home, sector);
  Frame();
  EXPECT_EQ(Objects_In_Scene(), shown);
  EXPECT_EQ(Draw_Object_List->Count(), slots + 1);  // one new draw object, the others kept
  EXPECT_NE(Draw_Object_List->Find_By_Space_Object(ship->Id), nullptr);
}

TEST_F(Live_Scene, BelowTheModelTextureModeAShipIsASpriteOfItsSizesPicture) {
  const std::int32_t ship_id = Add_Design_And_Ship(1, "Scene Sprite").second;
  const TSpace_Object& ship = *Space_Object_List->Get_Object_By_ID(ship_id);
  Set_Current_System(ship.System);
  const std::uint8_t mode = Machine_Options->Texture_Mode;
  for (const std::uint8_t texture_mode : {1, 2}) {
    Machine_Options->Texture_Mode = texture_mode;
    ASSERT_TRUE(Build_System_Scene(ship.System, nullptr, nullptr, true));
    const TDraw_Object& shown = *Draw_Object_List->Find_By_Space_Object(ship_id);
    if (texture_mode == 1) {
      EXPECT_EQ(shown.Get_Model_Count(), 0);
      ASSERT_EQ(shown.Sprite_Offsets.size(), 1u);
      EXPECT_FLOAT_EQ(shown.Sprite_Size, 5);
      EXPECT_EQ(shown.Sprite_Texture_Rectangle, ship.Get_Vehicle_Size()->Icon_Rectangle);
    } else {
      EXPECT_TRUE(shown.Sprite_Offsets.empty());
    }
  }
  Machine_Options->Texture_Mode = mode;
}

// The flash of an appearing object grows by 2 every 20 ms to three times
// its radius; one of radius 0 ends at its first step; a vanishing one
// shrinks from three times its radius. Each plays its sound.
TEST_F(Live_Scene, FlashesGrowOrShrinkToTheirEndAndPlayTheirSounds) {
  struct Sounds : TTest_Host {
    using TTest_Host::TTest_Host;
    std::vector<int> played;
    void Play_Sound_Effect(int n) override { played.push_back(n); }
  };
  auto host = std::make_unique<Sounds>(Reports());
  Sounds& sounds = *host;
  Install_Host(std::move(host));
  ASSERT_GT(Find_Bitmap_Effect(Main_Strings->Get_Text(Sec::Master_DrawObject, 1)), 0);
  struct Case {
    std::uint8_t kind;
    float radius;
    int steps;  // 20 ms steps until the flash is over
  };
  for (const Case& c : {Case{1, 0, 1}, Case{1, 4, 6}, Case{2, 4, 6}}) {
    TDraw_Object object(nullptr, Draw_Object_List.get(), nullptr);
    object.Radius = c.radius;
    object.Start_Flash(c.kind);
    ASSERT_FALSE(object.Is_Flash_Idle());
    int steps = 0;
    while (!object.Is_Flash_Idle() && steps < 100) {
      object.Advance(20);
      ++steps;
    }
    EXPECT_EQ(steps, c.steps) << int(c.kind) << " " << c.radius;
  }
  EXPECT_EQ(sounds.played, (std::vector<int>{21, 21, 22}));
  Install_Host(std::make_unique<TTest_Host>(Reports()));
}

TEST_F(Live_Scene, AVortexShowsOnlyOnceExplored) {
  TSystem& system = *System_List->Get_System(Home);
  const std::uint8_t kind = system.System_Kind;
  system.System_Kind = 3;
  system.Kind_3_Integer_2 = 12;
  system.Kind_3_Reals = {60, 40, 1, 1};
  system.Set_Explored_By_Player(1, false);
  ASSERT_TRUE(Build_System_Scene(Home, nullptr, nullptr, true));
  EXPECT_EQ(Objects_In_Scene(4), 0);
  system.Set_Explored_By_Player(1, true);
  ASSERT_TRUE(Build_System_Scene(Home, nullptr, nullptr, true));
  EXPECT_EQ(Objects_In_Scene(4), 12);
  system.System_Kind = kind;
}

TEST_F(Live_Scene, BuildingEverySystemsSceneLeavesTheGameAsItWas) {
  const std::vector<std::uint8_t> before = Game_Bytes();
  for (std::int32_t id = 1; id <= System_List->Get_Count(); ++id) {
    Set_Current_System(id);
    Frame();
    System_View_Timer(600);  // flashes, status clocks and vortex steps
    Frame();
  }
  Set_Current_System(Home);
  Frame();
  EXPECT_EQ(Game_Bytes(), before);
}

}  // namespace

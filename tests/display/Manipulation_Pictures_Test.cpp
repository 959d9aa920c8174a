// Stellar-manipulation animations in the system view, drawn by the real
// backend offscreen over a fixed-seed game's home system: the phases of the
// warp-point opening and closing and of the star's collapse meeting where
// they should, and a warp point opening and a black hole forming, each
// compared with reference pictures at three moments.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "core/Global.h"
#include "core/Global_Random.h"
#include "core/Host_Interface.h"
#include "core/MachineOptions.h"
#include "display/Depth_Sort.h"
#include "display/Display_Host.h"
#include "display/Draw_Object_List.h"
#include "display/Live_Scene.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_XFiles.h"
#include "media/Display_Object.h"
#include "media/XDX_D3DHelpers.h"
#include "support/System_Scene_Pictures.h"
#include "turn/ExecMnip_Animations.h"

namespace {

class Manipulation_Pictures : public TSystem_Scene_Pictures {
 protected:
  static void SetUpTestSuite() {
    if (Start_Scene_Display()) Display_Object->Create_Space_Box();
  }
  void SetUp() override {
    TSystem_Scene_Pictures::SetUp();
    if (IsSkipped()) return;
    Clear_Manipulation_Animations();
    ASSERT_TRUE(New_Shipped_Game(71, 2, 0));
    Ship = Add_Design_And_Ship(1, "Lookout").second;
    Current_Empire_Number = 1;
    Home = Empire_List->Get_Empire(1)->Home_System_Id;
    Set_Current_System(Home);
    Display_Object->Set_Space_Box_System_Backgrounds(Current_System_Number);
    Start_Light(-0.4f);
    Set_Display_Random_Seed(7);
    Host().Rebuild_System_View();
  }
  void TearDown() override { Clear_Manipulation_Animations(); }

  // The frame seen from above the system's southern edge, looking at the
  // point.
  static TPng_Picture Draw_At(const D3DVECTOR& at, float distance) {
    Look_From({at.x, at.y - 0.8f * distance, -0.6f * distance}, at, {0, 0, -1});
    Draw_Depth_Sorted_Objects(Current_System_Number, false, 0, false);
    return Shown_Frame();
  }
  // Frames of at most 100 ms until the record has run that long.
  static void Run_Until(double elapsed_ms) {
    while (Get_Manipulation_Animation_Count() > 0 &&
           Get_Manipulation_Animation(1)->Elapsed < elapsed_ms) {
      const double step = std::min(100.0, elapsed_ms - Get_Manipulation_Animation(1)->Elapsed);
      Advance_Manipulation_Animations(step);
      Host().Advance_Draw_Object_Animations(step);
    }
  }
  // The first object of the kind in the shown system.
  static std::int32_t Shown_Object(std::uint8_t kind) {
    const TSystem& system = *System_List->Get_System(Current_System_Number);
    for (std::int32_t n = 1; n <= system.Get_Object_Count(); ++n)
      if (system.Get_Object(n)->Get_Kind() == kind) return system.Get_Object(n)->Id;
    return 0;
  }
  // Shows the first system with a star (the home system has none here) and
  // answers the star.
  static std::int32_t Show_A_Star() {
    for (std::int32_t id = 1; id <= System_List->Get_Count(); ++id)
      if (System_List->Get_System(id)->Has_Star()) {
        System_List->Get_System(id)->Set_Explored_By_Player(1, true);
        Set_Current_System(id);
        Display_Object->Set_Space_Box_System_Backgrounds(id);
        Host().Rebuild_System_View();
        return Shown_Object(Space_Object_Kind::Star);
      }
    return 0;
  }
  void Start(std::uint8_t kind, std::int32_t target, bool watched = true) const {
    const TSpace_Object& ship = *Space_Object_List->Get_Object_By_ID(Ship);
    TManipulation_Start start;
    start.Kind = kind;
    start.Vehicle_Id = Ship;
    start.Target_Id = target;
    start.Origin_System = start.Destination_System = Current_System_Number;
    start.Origin_Location = start.Destination_Location = ship.Sector;
    if (kind == 1) start.Destination_System = Home == 1 ? 2 : 1;
    if (kind == 2)
      start.Destination_System =
          Space_Object_List->Get_Object_By_ID(target)->Get_Warp_Destination_System();
    start.Owner = 1;
    start.Watched = watched;
    Start_Manipulation_Animation(start);
    if (!watched) return;
    ASSERT_EQ(Get_Manipulation_Animation_Count(), 1);
    ASSERT_TRUE(Get_Manipulation_Animation(1)->Show);
  }
  const TManipulation_Animation_Rec& Record() const { return *Get_Manipulation_Animation(1); }

  std::int32_t Ship = 0, Home = 0;
};

// Each phase takes the frames up to its end; the next begins exactly at
// its first millisecond.
TEST_F(Manipulation_Pictures, ThePhasesMeetWhereTheyShould) {
  Start(1, 0);
  Run_Until(4999.5);
  EXPECT_NE(Record().Effect_Id_2, 0);  // the sparks are out
  EXPECT_FALSE(Record().Flag_1);
  Run_Until(5000);
  EXPECT_TRUE(Record().Flag_1);  // the spiral inwards has begun
  Clear_Manipulation_Animations();

  Start(2, Shown_Object(Space_Object_Kind::Warp_Point));
  Run_Until(2999.5);
  EXPECT_EQ(Record().Effect_Id_1, 0);
  Run_Until(3000);
  EXPECT_NE(Record().Effect_Id_1, 0);  // the flash
  Clear_Manipulation_Animations();

  Start(8, Show_A_Star());
  Run_Until(2999.5);
  EXPECT_EQ(Record().Effect_Id_1, 0);
  Run_Until(3000);
  EXPECT_NE(Record().Effect_Id_1, 0);  // the blast
}

TEST_F(Manipulation_Pictures, AWarpPointOpening) {
  Start(1, 0);
  Run_Until(100);
  const auto* performer = static_cast<const TDraw_Object*>(Record().Draw_Object);
  ASSERT_NE(performer, nullptr);
  const D3DVECTOR centre = performer->Position;
  const float distance = static_cast<float>(Game_Settings->Sector_Spacing) * 12;
  Run_Until(1500);
  EXPECT_TRUE(Matches_Reference(Draw_At(centre, distance), "display", "manip_warp_1500", 24, 400));
  Run_Until(4500);
  EXPECT_TRUE(Matches_Reference(Draw_At(centre, distance), "display", "manip_warp_4500", 24, 400));
  Run_Until(8500);
  EXPECT_TRUE(Matches_Reference(Draw_At(centre, distance), "display", "manip_warp_8500", 24, 400));
}

TEST_F(Manipulation_Pictures, ABlackHoleForming) {
  Start(11, Show_A_Star());
  Run_Until(100);
  ASSERT_NE(Record().Draw_Object, nullptr);
  const float distance = static_cast<float>(Game_Settings->System_Radius) * 1.5f;
  Run_Until(1500);
  EXPECT_TRUE(
      Matches_Reference(Draw_At(Centre(), distance), "display", "manip_hole_1500", 24, 400));
  Run_Until(3500);
  EXPECT_TRUE(
      Matches_Reference(Draw_At(Centre(), distance), "display", "manip_hole_3500", 24, 400));
  Run_Until(14000);
  EXPECT_TRUE(
      Matches_Reference(Draw_At(Centre(), distance), "display", "manip_hole_14000", 24, 400));
}

}  // namespace

namespace {

std::int32_t Count_In_Shown_System(std::uint8_t kind) {
  const TSystem& system = *System_List->Get_System(Current_System_Number);
  std::int32_t count = 0;
  for (std::int32_t n = 1; n <= system.Get_Object_Count(); ++n)
    count += system.Get_Object(n)->Get_Kind() == kind;
  return count;
}

}  // namespace

// Shown in the system view, a storm raised, a planet shattered and a star
// kindled each change the galaxy when their animations end.
TEST_F(Manipulation_Pictures, ShownManipulationsChangeTheGalaxyAtTheirEnds) {
  const std::int32_t storms = Count_In_Shown_System(Space_Object_Kind::Storm);
  const std::int32_t fields = Count_In_Shown_System(Space_Object_Kind::Asteroids);
  const std::int32_t stars = Count_In_Shown_System(Space_Object_Kind::Star);
  Start(3, 0);
  Run_Until(10001);
  EXPECT_FALSE(Any_Manipulation_Animation_Running());
  EXPECT_EQ(Count_In_Shown_System(Space_Object_Kind::Storm), storms + 1);
  const std::int32_t planet = Shown_Object(Space_Object_Kind::Planet);
  Start(6, planet);
  Run_Until(12001);
  EXPECT_FALSE(Any_Manipulation_Animation_Running());
  Space_Object_List->Delete_Marked_Objects();
  EXPECT_EQ(Space_Object_List->Get_Object_By_ID(planet), nullptr);
  EXPECT_EQ(Count_In_Shown_System(Space_Object_Kind::Asteroids), fields + 1);
  Start(7, 0);
  Run_Until(10001);
  EXPECT_FALSE(Any_Manipulation_Animation_Running());
  EXPECT_EQ(Count_In_Shown_System(Space_Object_Kind::Star), stars + 1);
}

namespace {

// The objects (ids counted from the ship's), the shown system's look and
// vortex, and the game's generator.
std::string Game_Picture(std::int32_t first_id) {
  Space_Object_List->Delete_Marked_Objects();
  std::string picture;
  for (int n = 1; n <= Space_Object_List->Get_Count(); ++n) {
    const TSpace_Object& o = *Space_Object_List->Get_Object_By_Index(n);
    picture += std::to_string(o.Id - first_id) + " " + std::to_string(o.Get_Kind()) + " " +
               std::to_string(o.System) + " " + std::to_string(o.Sector) + " " +
               std::to_string(o.Get_Stellar_Type()) + " " + o.Get_Name() + "\n";
  }
  const TSystem& system = *System_List->Get_System(Current_System_Number);
  picture += system.Type_Text + " " + std::to_string(system.System_Kind) + " " +
             std::to_string(system.Kind_3_Reals[3]) + " " + std::to_string(Get_Random_State());
  return picture;
}

}  // namespace

// The system view's animations draw only from the display's generator:
// shown or hidden, a manipulation leaves the same game.
TEST_F(Manipulation_Pictures, ShownOrHiddenTheGameEndsTheSame) {
  for (const std::uint8_t kind : {1, 3, 6, 7, 8, 11}) {
    std::string pictures[2];
    for (int shown = 0; shown < 2; ++shown) {
      SCOPED_TRACE(std::to_string(kind) + (shown ? " shown" : " hidden"));
      SetUp();
      const std::int32_t target = kind == 6   ? Shown_Object(Space_Object_Kind::Planet)
                                  : kind >= 8 ? Show_A_Star()
                                              : 0;
      Set_Random_Seed(99);
      Start(kind, target, shown == 1);
      Run_Until(20001);
      EXPECT_FALSE(Any_Manipulation_Animation_Running());
      pictures[shown] = Game_Picture(Ship);
    }
    EXPECT_EQ(pictures[0], pictures[1]) << int(kind);
  }
}

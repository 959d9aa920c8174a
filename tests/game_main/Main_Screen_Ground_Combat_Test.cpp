// The ground combat under the main screen's mouse and keys, offscreen: a
// drag selects two units, the fire-at key and a click on open ground end
// the mode, the move key and a click on the ground send both to the point
// itself, a right click attacks a facility, and the pause key runs and
// stops the combat.
#include <gtest/gtest.h>

#include "Main_Screen_Input_World.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Ground_Combat_Scene.h"
#include "game/main/DC_Main_Orders_Panel.h"
#include "game/main/DC_Main_Space_Combat.h"
#include "media/Display_Object.h"

namespace {

constexpr std::int32_t Ground_Left = 0, Ground_Right = 1;

// An armed ground piece that keeps where it was sent.
struct TGround_Screen_Piece : TCombat_Draw_Object {
  TGround_Screen_Piece(std::uint8_t type, std::uint16_t owner, float x)
      : TCombat_Draw_Object(type) {
    Owner_Empire = owner;
    Position = {x, 0, 0};
    Radius = 2;
    Selectable = Shown = true;
    Add_Weapon(TCombat_Weapon_Rec{});
  }
  float Get_Maximum_Speed() const override { return 1; }
  void Move_Toward(float x, float y) override { Sent_To = {x, y, 0}; }
  TVector3 Sent_To{-1, -1, -1};
};

struct Main_Screen_Ground_Combat : Main_Screen_Input_Test {
  void SetUp() override {
    Main_Screen_Input_Test::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(
        Init_Global_Combat_Values(1, Turn_Test::Loc(0, 0), false, true, true, 0, 0, 0, true));
    Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
    First = &Add(Combat_Piece_Kind::Ground_Unit, 1, -10);
    Second = &Add(Combat_Piece_Kind::Ground_Unit, 1, 10);
    Facility = &Add(Combat_Piece_Kind::Ground_Facility, 2, 80);
    Set_Combat_Presenter(std::make_unique<TMain_Screen_Combat_Presenter>(*screen));
    screen->f_panels.Orders_Command_Available = [this](int n) {
      return screen->f_orders_panel->Is_Command_Available(n);
    };
    screen->f_display_mode = 10;
    screen->f_orders_panel->Set_Display_Mode(10);
  }
  void TearDown() override {
    Set_Combat_Presenter(nullptr);
    Combat_Draw_Object_List.reset();
    Clear_Global_Combat_Values();
    Main_Screen_Input_Test::TearDown();
  }
  static TGround_Screen_Piece& Add(std::uint8_t type, std::uint16_t owner, float x) {
    auto piece = std::make_unique<TGround_Screen_Piece>(type, owner, x);
    TGround_Screen_Piece& added = *piece;
    Combat_Draw_Object_List->Add_Piece(std::move(piece), 0);
    return added;
  }
  void Press(std::int32_t button, std::int32_t piece, float x, float y) {
    Display_Object->f_hover_ground_piece = piece;
    Display_Object->f_mouse_on_plane = true;
    Display_Object->f_mouse_world = {x, y, 0};
    screen->Handle_Mouse_Down(button, 0, 0, 0);
  }
  void Drag(float x0, float y0, float x1, float y1) {
    Press(Ground_Left, 0, x0, y0);
    Combat_View_Rect[1] = {x1, y1, 0};
    screen->Handle_Mouse_Up(Ground_Left, 0, 0, 0, false);
  }

  TGround_Screen_Piece *First = nullptr, *Second = nullptr, *Facility = nullptr;
};

TEST_F(Main_Screen_Ground_Combat, Fire_At_On_Open_Ground_Ends_And_Move_Sends_Both_To_The_Point) {
  Drag(-50, -50, 50, 50);
  ASSERT_TRUE(First->Selected);
  ASSERT_TRUE(Second->Selected);
  EXPECT_TRUE(screen->f_orders_panel->Is_Command_Available(8)) << "the panel follows";

  Press_Command(236);
  ASSERT_EQ(Combat_Click_Mode, Combat_Click::Fire_At_Piece);
  host->Sounds.clear();
  Press(Ground_Left, 0, 30, 30);
  EXPECT_EQ(Combat_Click_Mode, Combat_Click::None);
  EXPECT_EQ(host->Sounds, std::vector<int>{39});
  EXPECT_EQ(First->Get_Weapon(1).Target_Id, 0);
  EXPECT_TRUE(First->Selected) << "the click ended the mode, it did not select";

  Press_Command(234);
  ASSERT_EQ(Combat_Click_Mode, Combat_Click::Move_To_Point);
  Press(Ground_Left, 0, 40, 20);
  EXPECT_EQ(Combat_Click_Mode, Combat_Click::None);
  // A right click on open ground sends every unit to the point itself.
  Press(Ground_Right, 0, 5, 60);
  for (const TGround_Screen_Piece* piece : {First, Second}) {
    EXPECT_FLOAT_EQ(piece->Sent_To.X, 5);
    EXPECT_FLOAT_EQ(piece->Sent_To.Y, 60);
  }
  // A right click on the enemy's facility aims both at it.
  Press(Ground_Right, Facility->Piece_Id, 80, 0);
  EXPECT_EQ(First->Get_Weapon(1).Target_Id, Facility->Piece_Id);
  EXPECT_EQ(Second->Get_Weapon(1).Target_Id, Facility->Piece_Id);
}

TEST_F(Main_Screen_Ground_Combat, The_Pause_Key_Runs_And_Stops_The_Combat) {
  Combat_Running = false;
  Press_Command(242);
  EXPECT_TRUE(Combat_Running);
  Press_Command(242);
  EXPECT_FALSE(Combat_Running);
}

TEST_F(Main_Screen_Ground_Combat, The_Camera_Bounds_Are_The_Battlefields_Corners) {
  TMain_Screen_Space_Combat combat;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  EXPECT_FALSE(combat.Ground_Map_Bounds(x0, y0, x1, y1)) << "no battlefield yet";
  TGround_Surface_Geometry geometry;
  geometry.Columns = 30;
  geometry.Rows = 20;
  geometry.Tile_Width = 10.7f;  // truncated to 10
  Ground_Scene_State.Surface = std::make_unique<TGround_Surface_Map>(geometry);
  ASSERT_TRUE(combat.Ground_Map_Bounds(x0, y0, x1, y1));
  EXPECT_EQ(x0, -150);
  EXPECT_EQ(y0, -100);
  EXPECT_EQ(x1, 150);
  EXPECT_EQ(y1, 100);
  Ground_Scene_State.Surface.reset();
}

}  // namespace

// The space combat under the main screen's mouse and keys, offscreen: a
// drag round two ships selects both and the orders panel follows, the
// fire-at key and a click on an enemy aim both, move and a click on the
// plane send them, a key of a button the panel keeps off does nothing, the
// run-time key's list sets the clock, self-destruction waits for a yes, and
// a sector view places pieces.
#include <gtest/gtest.h>

#include <cmath>

#include "Main_Screen_Input_World.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "game/main/DC_Main_Orders_Panel.h"
#include "game/main/DC_Main_Space_Combat.h"
#include "media/Display_Object.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "ui/toolkit/DC_Dlg_List.h"
#include "ui/toolkit/DC_Dlg_Message.h"
#include "ui/toolkit/DC_List.h"

namespace {

constexpr std::int32_t Left = 0, Right = 1;

// An armed ship piece that can move, self-destruct and keeps where it was
// sent and the hits it took.
struct TScreen_Piece : TCombat_Draw_Object {
  TScreen_Piece(std::uint16_t owner, float x) : TCombat_Draw_Object(Combat_Piece_Kind::Ship) {
    Owner_Empire = owner;
    Position = {x, 0, 0};
    Radius = 5;
    Selectable = Shown = true;
    Add_Weapon(TCombat_Weapon_Rec{});
  }
  float Get_Maximum_Speed() const override { return Speed; }
  std::int32_t Get_Fleet_Id() const override { return Fleet; }
  bool Has_Ability_140() const override { return true; }
  void Move_Toward(float x, float y) override { Sent_To = {x, y, 0}; }
  void Take_Hit(std::int32_t, std::int16_t, bool, bool, bool, const TVector3&, const std::string&,
                float amount) override {
    Hits += amount;
  }
  float Speed = 1, Hits = 0;
  std::int32_t Fleet = 0;
  TVector3 Sent_To{-1, -1, -1};
};

struct Main_Screen_Space_Combat : Main_Screen_Input_Test {
  void SetUp() override {
    Main_Screen_Input_Test::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(
        Init_Global_Combat_Values(1, Turn_Test::Loc(0, 0), false, false, true, 0, 0, 0, true));
    Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
    First = &Add(1, -10);
    Second = &Add(1, 10);
    Enemy = &Add(2, 200);
    Set_Combat_Presenter(std::make_unique<TMain_Screen_Combat_Presenter>(*screen));
    // The orders panel answers which combat keys act, as in the game.
    screen->f_panels.Orders_Command_Available = [this](int n) {
      return screen->f_orders_panel->Is_Command_Available(n);
    };
    screen->Set_Display_Mode(7);
  }
  void TearDown() override {
    Set_Combat_Presenter(nullptr);
    Combat_Draw_Object_List.reset();
    Clear_Global_Combat_Values();
    Main_Screen_Input_Test::TearDown();
  }
  static TScreen_Piece& Add(std::uint16_t owner, float x) {
    auto piece = std::make_unique<TScreen_Piece>(owner, x);
    TScreen_Piece& added = *piece;
    Combat_Draw_Object_List->Add_Piece(std::move(piece), 0);
    return added;
  }
  // The mouse over the piece (0 none) at the plane point, pressed there.
  void Press(std::int32_t button, std::int32_t piece, float x, float y) {
    Display_Object->f_hover_space_piece = piece;
    Display_Object->f_mouse_on_plane = true;
    Display_Object->f_mouse_world = {x, y, 0};
    screen->Handle_Mouse_Down(button, 0, 0, 0);
  }
  // A drag from one plane point to the other; the scene's drawing moves
  // the rectangle's second corner with the mouse.
  void Drag(float x0, float y0, float x1, float y1) {
    Press(Left, 0, x0, y0);
    Combat_View_Rect[1] = {x1, y1, 0};
    screen->Handle_Mouse_Up(Left, 0, 0, 0, false);
  }
  bool Offered(int command) const { return screen->f_orders_panel->Is_Command_Available(command); }

  TScreen_Piece *First = nullptr, *Second = nullptr, *Enemy = nullptr;
};

TEST_F(Main_Screen_Space_Combat, A_Drag_Selects_Two_Ships_And_Fire_At_Aims_Both_At_The_Enemy) {
  EXPECT_FALSE(Offered(8)) << "nothing selected yet";
  Drag(-50, -50, 50, 50);
  EXPECT_TRUE(First->Selected);
  EXPECT_TRUE(Second->Selected);
  EXPECT_FALSE(Enemy->Selected);
  EXPECT_FALSE(Combat_Drag_Select);
  EXPECT_TRUE(Offered(8)) << "the panel follows the selection";

  Press_Command(176);
  EXPECT_EQ(Combat_Click_Mode, Combat_Click::Fire_At_Piece);
  host->Sounds.clear();
  Press(Left, Enemy->Piece_Id, 200, 0);
  for (const TScreen_Piece* piece : {First, Second}) {
    EXPECT_EQ(piece->Get_Weapon(1).Target_Id, Enemy->Piece_Id);
    EXPECT_EQ(piece->Targeting_Mode, 1) << "aimed by hand";
    EXPECT_TRUE(piece->Selected) << "the click aimed, it did not select";
  }
  EXPECT_EQ(host->Sounds, std::vector<int>{39});
  EXPECT_EQ(Combat_Click_Mode, Combat_Click::None);
  // The panel's button (the eighth of the first page) gives the same command.
  ASSERT_EQ(screen->f_orders_panel->Button_Command(8), 8);
  screen->f_orders_panel->Order_Button_Click(8);
  EXPECT_EQ(Combat_Click_Mode, Combat_Click::Fire_At_Piece);
}

TEST_F(Main_Screen_Space_Combat, Move_And_A_Click_On_The_Plane_Send_The_Selection_There) {
  Drag(-50, -50, 50, 50);
  Press_Command(174);
  ASSERT_EQ(Combat_Click_Mode, Combat_Click::Move_To_Point);
  Press(Left, 0, 120, 30);
  for (const TScreen_Piece* piece : {First, Second}) {
    EXPECT_FLOAT_EQ(piece->Sent_To.X, 120);
    EXPECT_FLOAT_EQ(piece->Sent_To.Y, 30);
    EXPECT_FALSE(piece->Auto_Move);
    EXPECT_TRUE(piece->Show_Move_Line);
  }
  // A right click on empty space keeps the pair's shape round the point.
  Press(Right, 0, 0, 100);
  EXPECT_FLOAT_EQ(First->Sent_To.X, -10);
  EXPECT_FLOAT_EQ(Second->Sent_To.X, 10);
  EXPECT_FLOAT_EQ(Second->Sent_To.Y, 100);
}

TEST_F(Main_Screen_Space_Combat, The_Key_Of_A_Button_The_Panel_Keeps_Off_Does_Nothing) {
  First->Speed = 0;
  Press(Left, First->Piece_Id, -10, 0);
  ASSERT_TRUE(First->Selected);
  EXPECT_FALSE(Offered(6));
  Press_Command(174);
  EXPECT_EQ(Combat_Click_Mode, Combat_Click::None) << "move is off for a ship that cannot move";
  EXPECT_FALSE(Offered(15));
  Press_Command(181);
  EXPECT_EQ(opened.count("Dlg Transfer Units"), 0u);
  Press_Command(176);
  EXPECT_EQ(Combat_Click_Mode, Combat_Click::Fire_At_Piece) << "fire at is on";
  // The fleet page's key needs a piece of a fleet; it shows the page.
  Press_Command(179);
  EXPECT_EQ(screen->f_orders_panel->Button_Command(1), 1);
  Press_Command(176);
  EXPECT_EQ(Combat_Click_Mode, Combat_Click::None) << "pressed again, fire at is off";
  First->Fleet = 4;
  Press(Left, First->Piece_Id, -10, 0);
  Press_Command(179);
  EXPECT_EQ(screen->f_orders_panel->Button_Command(1), 9);
  EXPECT_EQ(screen->f_orders_panel->Button_Command(3), 10);
}

TEST_F(Main_Screen_Space_Combat, The_Run_Time_Key_Lists_The_Times_And_The_Choice_Sets_The_Clock) {
  Press_Command(173);
  ASSERT_TRUE(screen->f_dlg_selection_list);
  EXPECT_EQ(screen->f_selection_kind, 0) << "the launcher's caller value";
  TDC_List& list = *screen->f_dlg_selection_list->f_list;
  ASSERT_EQ(list.Get_Item_Count(), 10);
  EXPECT_EQ(list.Get_Item_Text(6), Main_Strings_Text(Sec::GeneralSelection, 24));
  list.Set_Selected_Index(6);
  screen->f_dlg_selection_list->List_Double_Clicked();
  screen->Timer(0);
  EXPECT_FALSE(screen->f_dlg_selection_list);
  EXPECT_EQ(Combat_Run_Seconds, 15);
}

TEST_F(Main_Screen_Space_Combat, Self_Destruction_Asks_And_Only_A_Yes_Destroys) {
  Press(Left, First->Piece_Id, -10, 0);
  for (const bool yes : {false, true}) {
    Press_Command(182);
    ASSERT_TRUE(screen->f_dlg_message);
    EXPECT_EQ(screen->f_dlg_message->f_title, Main_Strings_Text(Sec::Combat_Orders, 4));
    EXPECT_EQ(Combat_Click_Mode, Combat_Click::Confirm_Self_Destruct);
    Answer_Message(yes);
    EXPECT_FLOAT_EQ(First->Hits, yes ? 1000000 : 0);
    EXPECT_FLOAT_EQ(Second->Hits, 0);
    EXPECT_EQ(Combat_Click_Mode, Combat_Click::None);
  }
}

TEST_F(Main_Screen_Space_Combat, A_Sector_View_Picks_A_Piece_Turns_It_And_Puts_It_Down_Clear) {
  screen->f_display_mode = 3;
  Press(Left, First->Piece_Id, -10, 0);
  ASSERT_EQ(screen->f_placement_piece, First->Piece_Id);
  Press(Right, 0, 0, 0);
  EXPECT_NEAR(First->Get_Heading(), 7 * std::acos(-1.0) / 4, 1e-5) << "a quarter turn back wraps";
  First->Set_Position({8, 0, 0});  // the drawing moves it with the mouse
  host->Sounds.clear();
  Press(Left, 0, 8, 0);
  EXPECT_EQ(host->Sounds, std::vector<int>{9}) << "it overlaps the second ship";
  EXPECT_EQ(screen->f_placement_piece, First->Piece_Id);
  First->Set_Position({-30, 0, 0});
  Press(Left, 0, -30, 0);
  EXPECT_EQ(screen->f_placement_piece, 0) << "put down";
}

}  // namespace

// The combat's small windows on the main screen, offscreen: the piece
// options key opens the piece options for the selection and its button
// applies them; the weapon chooser key and a click on an enemy open the
// chooser for the selected ship and OK aims the ticked weapon only; the
// sector list's first button opens the combat options of the space scene.
#include <gtest/gtest.h>

#include "Main_Screen_Input_World.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "game/main/DC_Main_Orders_Panel.h"
#include "game/main/DC_Main_Ship_List.h"
#include "game/main/DC_Main_Space_Combat.h"
#include "media/Display_Object.h"
#include "ui/windows/combat/DC_Dlg_Combat_Options.h"
#include "ui/windows/combat/DC_Dlg_Combatant_Options.h"
#include "ui/windows/combat/DC_Dlg_Select_Components.h"

namespace {

// Drives the small combat windows through a main screen holding one ship piece of empire 1 and one
// of empire 2. The fixture sets up the global combat values, fills the global piece list and hooks
// a combat presenter to the screen. Each test then opens its window by a command key or a list
// button and looks it up by name with Open_Window. After a button of the window is pressed,
// screen->Timer(0) has to run before the tests expect the window to be gone.
constexpr std::int32_t Left = 0;
constexpr int Choose_Weapons_Key = 177, Piece_Options_Key = 178;

// An armed ship piece with two weapons.
struct TWindow_Piece : TCombat_Draw_Object {
  // Two default weapon records give the chooser two rows, so a test can tick the first and prove
  // that the second stays unaimed.
  TWindow_Piece(std::uint16_t owner, float x) : TCombat_Draw_Object(Combat_Piece_Kind::Ship) {
    Owner_Empire = owner;
    Position = {x, 0, 0};
    Radius = 5;
    Selectable = Shown = true;
    Add_Weapon(TCombat_Weapon_Rec{});
    Add_Weapon(TCombat_Weapon_Rec{});
  }
  float Get_Maximum_Speed() const override { return 1; }
};

struct Combat_Windows_Screen : Main_Screen_Input_Test {
  void SetUp() override {
    Main_Screen_Input_Test::SetUp();
    // A skip or fatal failure in the base only returns from the base's SetUp, so it is checked
    // here before the screen is used.
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(
        Init_Global_Combat_Values(1, Turn_Test::Loc(0, 0), false, false, true, 0, 0, 0, true));
    Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
    Own = &Add(1, -10);
    Enemy = &Add(2, 200);
    Set_Combat_Presenter(std::make_unique<TMain_Screen_Combat_Presenter>(*screen));
    // The panels ask this callback whether a command may be given; it passes the question to the
    // real orders panel, so a command key works only while that panel offers its command.
    screen->f_panels.Orders_Command_Available = [this](int n) {
      return screen->f_orders_panel->Is_Command_Available(n);
    };
    screen->Set_Display_Mode(7);
  }
  // The presenter holds a reference to the screen, so it is removed before the base tears the
  // screen down.
  void TearDown() override {
    Set_Combat_Presenter(nullptr);
    Combat_Draw_Object_List.reset();
    Clear_Global_Combat_Values();
    Main_Screen_Input_Test::TearDown();
  }
  // The reference is taken before the pointer is moved into the list. The list owns the piece from
  // then on, so Own and Enemy are valid only until TearDown resets the list.
  static TWindow_Piece& Add(std::uint16_t owner, float x) {
    auto piece = std::make_unique<TWindow_Piece>(owner, x);
    TWindow_Piece& added = *piece;
    Combat_Draw_Object_List->Add_Piece(std::move(piece), 0);
    return added;
  }
  // The hovered piece and the world point are written straight into Display_Object, so the click
  // at screen position 0, 0 acts on them and no picking by camera is involved.
  void Press(std::int32_t piece, float x) {
    Display_Object->f_hover_space_piece = piece;
    Display_Object->f_mouse_on_plane = true;
    Display_Object->f_mouse_world = {x, 0, 0};
    screen->Handle_Mouse_Down(Left, 0, 0, 0);
  }
  TWindow_Piece *Own = nullptr, *Enemy = nullptr;
};

TEST_F(Combat_Windows_Screen, ThePieceOptionsKeyOpensTheOptionsAndApplyingStopsAutomaticMovement) {
  Press(Own->Piece_Id, -10);
  ASSERT_TRUE(Own->Selected);
  Press_Command(Piece_Options_Key);
  auto* options = dynamic_cast<TDC_Dlg_Combat_Piece_Options*>(
      screen->Open_Window(TDC_Dlg_Combat_Piece_Options::Window_Name));
  ASSERT_NE(options, nullptr);
  // Option 2 of group 1 starts ticked and is the one that ends up in Auto_Move: unticking and
  // applying it clears the flag of the selected piece.
  EXPECT_TRUE(options->f_options->Option_Is_Checked(1, 2));
  options->f_options->Set_Option_Checked(1, 2, false);
  options->Button_Clicked("TDC_Dlg_Combat_Piece_Options.Button 2");
  screen->Timer(0);
  EXPECT_EQ(screen->Open_Window(TDC_Dlg_Combat_Piece_Options::Window_Name), nullptr);
  EXPECT_FALSE(Own->Auto_Move);
  // The enemy was not selected, so applying the options must leave its flag as it was.
  EXPECT_TRUE(Enemy->Auto_Move);
}

TEST_F(Combat_Windows_Screen, TheChooserAimsTheTickedWeaponAtTheClickedEnemyOnOk) {
  Press(Own->Piece_Id, -10);
  // The sector list shows the one selected ship and tells the orders
  // panel, which then offers to choose its weapons.
  screen->f_ship_list->Draw_Control();
  ASSERT_EQ(screen->f_ship_list->Shown_Piece(), Own->Piece_Id);
  Press_Command(Choose_Weapons_Key);
  // The key opens nothing yet; it only changes the click mode, and the next press on an enemy
  // brings up the chooser.
  ASSERT_EQ(Combat_Click_Mode, Combat_Click::Choose_Weapons);
  Press(Enemy->Piece_Id, 200);
  auto* chooser = dynamic_cast<TDC_Dlg_Select_Components*>(
      screen->Open_Window(TDC_Dlg_Select_Components::Window_Name));
  ASSERT_NE(chooser, nullptr);
  EXPECT_EQ(chooser->f_piece_id, Own->Piece_Id);
  ASSERT_EQ(chooser->f_options->Get_Item_Count(), 2);
  chooser->f_options->Set_Option_Checked(1, 1, true);
  chooser->f_options->Set_Selected_Index(1);
  chooser->Button_Clicked(TDC_Dlg_Select_Components::Button_2_Name);
  screen->Timer(0);
  EXPECT_EQ(screen->Open_Window(TDC_Dlg_Select_Components::Window_Name), nullptr);
  // Weapons count from 1, and a Target_Id of 0 means that the weapon has no target.
  EXPECT_EQ(Own->Get_Weapon(1).Target_Id, Enemy->Piece_Id);
  EXPECT_EQ(Own->Get_Weapon(2).Target_Id, 0) << "weapon 2 was not ticked";
}

TEST_F(Combat_Windows_Screen, TheSectorListsFirstButtonOpensTheSpaceCombatOptions) {
  ASSERT_TRUE(screen->f_ship_list->Is_Button_Enabled(1));
  screen->f_ship_list->Press_Button(1);
  auto* options = dynamic_cast<TDC_Dlg_Combat_Options*>(
      screen->Open_Window(TDC_Dlg_Combat_Options::Window_Name));
  ASSERT_NE(options, nullptr);
  EXPECT_TRUE(options->f_space);
  EXPECT_FALSE(options->f_ground);
  // Cancelling also closes the window, again only after the timer has run.
  options->Button_Clicked(TDC_Dlg_Combat_Options::Button_Cancel_Name);
  screen->Timer(0);
  EXPECT_EQ(screen->Open_Window(TDC_Dlg_Combat_Options::Window_Name), nullptr);
}

}  // namespace

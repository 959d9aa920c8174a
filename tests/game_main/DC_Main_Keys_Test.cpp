// The main screen's keys and mouse: which modes take keys, the game menu
// and busy windows, cheat typing and codes, key commands starting orders
// when the orders panel offers them, the camera commands with the view
// lock, the wheel, sector clicks and quick orders.
#include <numbers>

#include "Main_Screen_Input_World.h"
#include "core/GameStringUtilities.h"
#include "display/Draw_Object.h"
#include "rules/Datafile_Main_Strings.h"
#include "ui/toolkit/DC_Popup_Menu.h"

namespace {

// This is 9 degrees, so forty steps make a full turn. The camera test expects command 110 to take
// one step off the angle and command 111 to add one.
constexpr float Orbit_Step = static_cast<float>(std::numbers::pi / 20);

// Each case sends one command and one Escape key and looks for the effect of both. Modes 0 and 14
// take them; a busy screen takes neither, even in mode 0.
TEST_F(Main_Screen_Input_Test, Keys_Reach_The_Screen_Only_In_Its_Modes_And_Never_While_Busy) {
  Probe_Windows({"Dlg Game Menu"});
  struct Case {
    std::int32_t mode;
    bool busy;
    int menus;          // game menus opened by Escape
    bool grid_toggled;  // command 2 took effect
  };
  const Case cases[] = {{0, false, 1, true},  {0, true, 0, false},   {1, false, 0, false},
                        {2, false, 0, false}, {13, false, 0, false}, {15, false, 0, false},
                        {14, false, 1, true}};
  for (const Case& c : cases) {
    // Cases share one screen, so dialogs and the open count are cleared first. Otherwise the menu
    // opened by the first case would still count in the busy case after it.
    screen->Free_Dialogs();
    opened["Dlg Game Menu"] = 0;
    screen->Set_Busy(c.busy);
    screen->f_display_mode = c.mode;
    // The view options outlive the case. The old grid setting is kept to detect a flip in either
    // direction and is put back afterwards.
    const bool grid = System_View_Options.Draw_Sector_Grid;
    Press_Command(2);
    screen->Key_Down(27, 0);
    const std::string what = "mode " + std::to_string(c.mode) + (c.busy ? " busy" : "");
    EXPECT_EQ(opened["Dlg Game Menu"], c.menus) << what;
    EXPECT_EQ(System_View_Options.Draw_Sector_Grid != grid, c.grid_toggled) << what;
    System_View_Options.Draw_Sector_Grid = grid;
    screen->Set_Busy(false);
  }
}

// Rule switch 1 must be on for codes to act. Command 8 starts the typing, keys build up the text,
// and key 192 ends the typing and applies the code.
TEST_F(Main_Screen_Input_Test, A_Cheat_Code_Is_Typed_Key_By_Key_And_Acts_On_The_First_Match) {
  Game_Options->f_rule_switches[1] = true;
  System_List->Set_Count(3);
  struct Case {
    std::vector<std::uint16_t> keys;
    std::string typed;
  };
  // Key 189 types a minus and 32 a space; letters and digits type themselves in upper case. Key 8
  // removes the last character, so 65, 66, 8 leaves "A". Keys 13 and 200 add nothing.
  const Case cases[] = {{{65, 189, 32, 66}, "A- B"},
                        {{65, 8}, ""},
                        {{65, 66, 8}, "A"},
                        {{48, 57, 90, 13, 200}, "09Z"}};
  for (const Case& c : cases) {
    Press_Command(8);
    ASSERT_TRUE(screen->f_cheat_entry);
    for (std::uint16_t key : c.keys) screen->Key_Down(key, 0);
    EXPECT_EQ(screen->f_cheat_text, c.typed);
    // Typing is ended by hand, without applying a code. The text is left as it is, so the next
    // case also shows that command 8 starts from an empty one: A and a backspace must give "", not
    // the earlier "A- B".
    screen->f_cheat_entry = false;
  }
  // The codes are compared in lower case; with two codes in the text the
  // first in the table acts (exploring), not the second (see everything).
  Press_Command(8);
  const std::string explore = Main_Strings_Text(Sec::DC_Main, 8);
  const std::string see_all = Main_Strings_Text(Sec::DC_Main, 10);
  // The see-everything code is put in front on purpose: if the place in the typed text decided, it
  // would win. Upper case makes the match depend on the folding to lower case.
  screen->f_cheat_text = Upper_Case_Text(see_all + explore);
  screen->Key_Down(192, 0);
  EXPECT_FALSE(screen->f_cheat_entry);
  EXPECT_TRUE(screen->f_cheat_text.empty());
  EXPECT_TRUE(System_List->Get_System(3)->Is_Explored_By_Player(1));
  EXPECT_FALSE(Empire_List->Get_Empire(1)->Get_Options().Sees_All);
  // A single sound shows that one code acted and the search then stopped.
  EXPECT_EQ(host->Sounds, std::vector<int>{12});
}

TEST_F(Main_Screen_Input_Test, An_Empty_Code_Never_Matches_And_A_Game_Without_Cheats_Ignores_Them) {
  System_List->Set_Count(3);
  // An empty string is found in every text, so without a special check this code would match
  // "anything" and explore the systems.
  Main_Strings->Add_Section_Text(Sec::DC_Main, 8, "");
  Game_Options->f_rule_switches[1] = true;
  screen->f_cheat_text = "anything";
  screen->Apply_Cheat_Code();
  EXPECT_FALSE(System_List->Get_System(3)->Is_Explored_By_Player(1));
  EXPECT_TRUE(host->Sounds.empty());
  // With the switch off, a valid code has no effect, yet the typed text is still emptied.
  Game_Options->f_rule_switches[1] = false;
  screen->f_cheat_text = Main_Strings_Text(Sec::DC_Main, 10);
  screen->Apply_Cheat_Code();
  EXPECT_TRUE(screen->f_cheat_text.empty());
  EXPECT_FALSE(Empire_List->Get_Empire(1)->Get_Options().Sees_All);
}

// The switch codes flip their game option each time they are typed.
TEST_F(Main_Screen_Input_Test, Switch_Codes_Flip_Their_Options) {
  Game_Options->f_rule_switches[1] = true;
  struct Case {
    int code;
    // Points at the live option, so the value is read afresh after each code.
    bool* option;
  };
  const Case cases[] = {{18, &Game_Options->f_show_collision_map},
                        {49, &Game_Options->f_show_all_combats},
                        {91, &Game_Options->f_show_all_empires},
                        {120, &Game_Options->Show_AI_Attitudes}};
  for (const Case& c : cases) {
    const bool before = *c.option;
    // Two passes per code: the first must turn the option to its opposite, the second must bring
    // the starting value back.
    for (bool flipped : {true, false}) {
      screen->f_cheat_text = Main_Strings_Text(Sec::DC_Main, c.code);
      screen->Apply_Cheat_Code();
      EXPECT_EQ(*c.option, flipped ? !before : before) << "code " << c.code;
    }
  }
}

TEST_F(Main_Screen_Input_Test,
       A_Key_Command_Starts_Its_Order_Only_When_The_Orders_Panel_Offers_It) {
  // The key command and the orders panel number their commands differently: key command 18 is
  // offered as panel command 73 and starts order type 5. A kind of 0 means that no order is
  // pending.
  struct Case {
    int command, panel_command;
    bool offered;
    std::uint8_t kind;
    std::int32_t value;
  };
  // Commands 72 and 80 both depend on panel command 2 and start order type 2; only the order
  // value, 1 or 9, tells them apart.
  const Case cases[] = {{9, 1, true, 1, 0},   {9, 1, false, 0, 0},   {11, 3, true, 3, 0},
                        {18, 73, true, 5, 0}, {25, 22, true, 38, 0}, {72, 2, true, 2, 1},
                        {80, 2, true, 2, 9},  {72, 2, false, 0, 0},  {67, 67, false, 0, 0}};
  for (const Case& c : cases) {
    // Without this, the order started by one case would still be pending in the next, and a
    // command that is not offered would seem to have started it.
    screen->f_order_entry->TactGameCommands_Clear_Pending_Order(true);
    offered.clear();
    if (c.offered) offered.insert(c.panel_command);
    Press_Command(c.command);
    const std::string what = "command " + std::to_string(c.command);
    EXPECT_EQ(screen->f_order_entry->Pending().Order_Type, c.kind) << what;
    EXPECT_EQ(screen->f_order_entry->Pending().Order_Value, c.value) << what;
  }
}

TEST_F(Main_Screen_Input_Test, Camera_Commands_Step_Turn_And_Wrap_And_The_Lock_Holds_Them) {
  TDisplay_Object& o = D();
  o.f_view_mode = 2;
  o.f_camera_angle = 0.1f;
  screen->Do_System_View_Command(110);
  // 0.1 less a step of about 0.157 is -0.057, which wraps to about 6.226. The turn back then
  // passes the full circle and must return to 0.1.
  EXPECT_NEAR(o.f_camera_angle, 0.1f - Orbit_Step + 2 * std::numbers::pi, 1e-5);
  screen->Do_System_View_Command(111);
  EXPECT_NEAR(o.f_camera_angle, 0.1f, 1e-5);
  // In view mode 1 the same command 111 shifts the camera sideways by 10 instead of turning it.
  o.f_view_mode = 1;
  const float x = o.f_camera_x;
  screen->Do_System_View_Command(111);
  EXPECT_FLOAT_EQ(o.f_camera_x, x + 10);
  // Locked: the system view takes no camera command; the replay still
  // turns and moves the point looked at, but does not zoom or climb.
  screen->Set_View_Lock(true);
  EXPECT_EQ(screen->f_status_messages.back(), Main_Strings_Text(Sec::DC_Main, 107));
  o.f_view_mode = 2;
  struct Case {
    int command;
    bool replay, moves;
  };
  // Command 110 is listed twice to show the difference: under the lock it does nothing in the
  // system view but still turns the replay.
  const Case cases[] = {{110, false, false}, {110, true, true},  {111, true, true},
                        {112, true, false},  {115, true, false}, {116, true, true},
                        {117, true, true},   {118, true, true}};
  for (const Case& c : cases) {
    // Resets the camera so that a movement in one case cannot carry over into the next; the view
    // mode is set again after it.
    o.Set_Default_Values();
    o.f_view_mode = 2;
    o.f_camera_look_offset = {0, -120, 0};
    const float angle = o.f_camera_angle, distance = o.f_camera_distance, y = o.f_camera_y,
                look = o.f_camera_look_offset.y;
    if (c.replay)
      screen->Do_Replay_Command(c.command);
    else
      screen->Do_System_View_Command(c.command);
    // Exact comparison of floats is right here, as a value that is not touched stays identical and
    // even the smallest change must count.
    const bool moved = o.f_camera_angle != angle || o.f_camera_distance != distance ||
                       o.f_camera_y != y || o.f_camera_look_offset.y != look;
    EXPECT_EQ(moved, c.moves) << c.command << (c.replay ? " replay" : "");
  }
}

TEST_F(Main_Screen_Input_Test, The_Wheel_Moves_One_Step_A_Notch_Unless_The_View_Is_Locked) {
  TDisplay_Object& o = D();
  o.f_view_mode = 1;
  struct Case {
    std::int32_t delta;
    bool locked;
    float change;
  };
  // Only the sign of the delta matters: 120 and 360 both bring the camera 10 nearer, and -1
  // already moves it 10 away. The locked view keeps 500.
  const Case cases[] = {{120, false, -10}, {360, false, -10}, {-1, false, 10}, {120, true, 0}};
  for (const Case& c : cases) {
    screen->Set_View_Lock(c.locked);
    o.f_camera_distance = 500;
    screen->Handle_Mouse_Wheel(0, c.delta, 0, 0);
    EXPECT_FLOAT_EQ(o.f_camera_distance, 500 + c.change) << c.delta;
  }
}

TEST_F(Main_Screen_Input_Test, A_Click_Answers_The_Sector_Question_Else_Chooses_The_Sector) {
  const std::int32_t ship = Ship(Turn_Test::Loc(0, 0));
  Select(ship);
  // The sector comes from the hover location, not from the mouse position, which is 0, 0 in both
  // clicks.
  D().f_hover_location = Turn_Test::Loc(1, 1);
  screen->Handle_Mouse_Down(0, 0, 0, 0);
  EXPECT_EQ(Current_Sector_Number, Turn_Test::Loc(1, 1));
  EXPECT_EQ(host->Sounds, std::vector<int>{17});
  offered = {1};
  Press_Command(9);
  // Input 1 is the wait for a sector. While it is pending, a click answers the order instead of
  // choosing a sector.
  EXPECT_EQ(screen->f_pending_input, 1);
  EXPECT_EQ(screen->f_order_prompt, Main_Strings_Text(Sec::GameTactCommands, 1));
  D().f_hover_location = Turn_Test::Loc(2, 0);
  screen->Handle_Mouse_Down(0, 0, 0, 0);
  EXPECT_EQ(screen->f_pending_input, 0);
  // The current sector is still the one from the first click; the answer (2, 0) went only into the
  // order.
  EXPECT_EQ(Current_Sector_Number, Turn_Test::Loc(1, 1));
  ASSERT_GE(Orders(ship).Get_Count(), 1);
  EXPECT_EQ(Orders(ship).Get_Order(1)->Type, 1);
  EXPECT_EQ(Orders(ship).Get_Order(1)->Location, Turn_Test::Loc(2, 0));
}

TEST_F(Main_Screen_Input_Test, Ctrl_Right_Click_Moves_Or_Attacks_And_A_Plain_One_Opens_The_Menu) {
  const std::int32_t ship = Ship(Turn_Test::Loc(0, 0));
  Game_Options->f_turn_based = false;
  Select(ship);
  Ship(Turn_Test::Loc(2, 2), 2);
  struct Case {
    std::int32_t sector;
    std::uint8_t shift;
    std::uint8_t order;  // 0 the menu opens
  };
  // Ctrl-click on the empty sector (1, 0) gives order 1. On (2, 2), where the other ship stands,
  // it gives order 3. Without Ctrl, the same empty sector opens the menu and gives no order.
  const Case cases[] = {{Turn_Test::Loc(1, 0), ssCtrl, 1},
                        {Turn_Test::Loc(2, 2), ssCtrl, 3},
                        {Turn_Test::Loc(1, 0), 0, 0}};
  for (const Case& c : cases) {
    Orders(ship).Clear();
    // An open menu also makes the screen busy, so both are undone here to keep the cases
    // independent of their order.
    screen->f_popup_menu->Set_Visible(false);
    screen->Set_Busy_Flag(false);
    D().f_hover_location = c.sector;
    screen->Handle_Mouse_Up(1, c.shift, 10, 10, false);
    if (c.order == 0) {
      EXPECT_TRUE(screen->f_popup_menu->f_visible);
      EXPECT_EQ(Orders(ship).Get_Count(), 0);
    } else {
      ASSERT_EQ(Orders(ship).Get_Count(), 1);
      EXPECT_EQ(Orders(ship).Get_Order(1)->Type, c.order);
      EXPECT_EQ(Orders(ship).Get_Order(1)->Location, c.sector);
    }
  }
}

}  // namespace

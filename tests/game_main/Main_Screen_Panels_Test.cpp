// The main screen's mini-map, button bar and status bar over a small
// galaxy: picking systems on the map, the buttons by display mode and rule
// switch, what the clicks do, the status bar's switches, help regions and
// drawing, and the pop-up help wired into the screen.
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "Main_Screen_World.h"
#include "combat_model/Combat_Log.h"
#include "combat_model/Combat_MessageValues.h"
#include "core/MachineOptions.h"
#include "display/Draw_Object.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_EventLog.h"
#include "empire/Empire_Options.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "game/main/DC_Main_Button_Panel.h"
#include "game/main/DC_Main_Combat_Display.h"
#include "game/main/DC_Main_Host.h"
#include "game/main/DC_Main_Panel_Combat.h"
#include "game/main/DC_Main_Quadrant_Map.h"
#include "game/main/DC_Main_Status_Bar.h"
#include "game/main/Popup_Help.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_GroundSurfaceDetails.h"
#include "gamedata/Datafile_HUDSettings.h"
#include "gamedata/Datafile_HelpText.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "turn/GameOptions.h"
#include "turn/MovementLog_ReplayObjects.h"
#include "ui/toolkit/DC_Button.h"
#include "ui/toolkit/DC_Dlg_Base_Main.h"
#include "ui/toolkit/DC_Dlg_Report_Frame.h"
#include "ui/toolkit/DC_Dlg_Text_Edit.h"
#include "ui/toolkit/DC_Log_Entry_List.h"
#include "ui/windows/management/DC_Dlg_Colonies.h"
#include "ui/windows/management/DC_Dlg_Combat_Details.h"
#include "ui/windows/management/DC_Dlg_Log.h"
#include "ui/windows/management/DC_Dlg_Select_Colony_Type.h"
#include "ui/windows/setup/DC_Dlg_Empire_Options.h"
#include "ui/windows/setup/DC_Dlg_Finale.h"
#include "ui/windows/setup/DC_Dlg_Game_Menu.h"
#include "ui/windows/setup/DC_Dlg_Game_Setup.h"
#include "ui/windows/setup/DC_Dlg_Load_Save_Game.h"
#include "ui/windows/setup/DC_Dlg_Select_Game_Type.h"
#include "ui/windows/setup/DC_Dlg_StartMenu.h"

namespace {

using DC_Controls::TRGB;

// A point in whole screen pixels, as Cell returns it and Handle_Mouse_Down takes it; it is not a
// map cell.
struct TMap_Point {
  std::int32_t x, y;
};

// A combat that notes the overlay switches flipped and answers a fixed scale.
class TNoting_Combat : public TMain_Panel_Combat {
 public:
  // The vector belongs to the test body and is kept by reference, so it must be declared before
  // the combat is installed. It is gone by the time TearDown removes this object, so only
  // Toggle_View_Switch may touch it and no destructor should.
  explicit TNoting_Combat(std::vector<std::int32_t>& switches) : m_switches(switches) {}
  // The fixed scale of 2 lets the tests predict pixels by hand: an offset of 10 pixels on the
  // overview is 5 units of camera travel, and a half extent of 30 units is drawn 60 pixels wide.
  float Overview_Scale(std::int32_t, std::int32_t) const override { return 2; }
  void Toggle_View_Switch(std::int32_t n) override { m_switches.push_back(n); }
  // An empty Sides stands for a combat without pieces, so a test can draw the same installed
  // object first without and then with sides by filling the vector in between.
  bool Has_Pieces() const override { return !Sides.empty(); }
  // A plain membership search: the order in which Sides is filled has no effect on the answer,
  // which is why any order seen on the screen must come from the status bar.
  bool Takes_Part(std::int32_t empire) const override {
    return std::find(Sides.begin(), Sides.end(), empire) != Sides.end();
  }
  std::int32_t Ground_Surface_Type() const override { return Surface; }
  std::vector<std::int32_t> Sides;
  std::int32_t Surface = 0;

 private:
  std::vector<std::int32_t>& m_switches;
};

// Four systems on the map: 1 at (2, 2), 2 at (30, 20), 3 at (31, 21) and 4
// at (60, 40); empire 1 explored 1, 2 and 4. The empire is the current one.
struct Main_Screen_Panels_Test : Main_Screen_Test {
  void SetUp() override {
    Main_Screen_Test::SetUp();
    // A skip or a fatal failure inside the base SetUp returns only from that function. Without
    // this check the lines below would go on to use a screen that may not have been made.
    if (IsSkipped() || HasFatalFailure()) return;
    // The settings must be loaded before Reposition is called at the end, because the panels take
    // their button places from them.
    ASSERT_TRUE(Load_HUD_Settings(std::string(OVX_RUN_DIR) + "/data/HUDSettings.txt"));
    Game_Settings = std::make_unique<TGame_Settings>();
    Game_Options = std::make_unique<TGame_Options>();
    Empire_List = std::make_unique<TEmpire_List>();
    TEmpire& empire = *Empire_List->Create_Empire(1);
    empire.Set_Empire_Name("Velmar", "Concord");
    empire.Set_Emperor_Name("Orsa Tevel", "High Warden");
    empire.Stored_Amounts = {0, 1250, 830, 47, 310, 95};
    Number_Of_Players = 1;
    Current_Empire_Number = 1;
    Current_Game_Date = 24005;
    System_List = std::make_unique<TSystem_List>();
    System_List->Set_Count(4);
    const int places[4][2] = {{2, 2}, {30, 20}, {31, 21}, {60, 40}};
    for (int n = 1; n <= 4; ++n) {
      TSystem& system = *System_List->Get_System(n);
      system.Map_X = places[n - 1][0];
      system.Map_Y = places[n - 1][1];
      // System 3 stays unexplored right beside system 2, so a click on its cell shows whether
      // exploration or mere distance decides the pick. The places array counts from 0 and the
      // systems from 1, hence the n - 1 above.
      system.Set_Explored_By_Player(1, n != 3);
    }
    // The panels place their buttons by the HUD settings loaded now.
    screen->Reposition();
    screen->Show_Panels(true);
    screen->Set_Display_Mode(0);
  }
  // gtest runs this after a failed ASSERT too, so the globals that SetUp and single tests fill are
  // cleared whatever way a test ended. Settings a test has altered, such as the map cell size, go
  // with Free_HUD_Settings and are loaded afresh by the next SetUp.
  void TearDown() override {
    // The combat is taken out first, while the lists and settings it may be asked about still
    // exist.
    Set_Main_Panel_Combat(nullptr);
    Movement_Replay_Systems.reset();
    System_List.reset();
    Empire_List.reset();
    Game_Options.reset();
    Game_Settings.reset();
    Free_HUD_Settings();
    Number_Of_Players = 0;
    Current_Empire_Number = 0;
    Current_System_Number = Current_Sector_Number = 0;
    Current_Game_Date = 0;
    Reset_All_Help_Recs();
    Main_Screen_Test::TearDown();
  }
  TDC_Main_Quadrant_Map& Map() const { return *screen->f_quadrant_map; }
  TDC_Main_Button_Panel& Bar() const { return *screen->f_button_panel; }
  TDC_Main_Status_Bar& Status() const { return *screen->f_status_bar; }
  // The screen point of a map cell's middle.
  TMap_Point Cell(int column, int row) const {
    // The cell size is read at the moment of the call, so a point has to be taken before a test
    // changes the HUD settings. The added 1 moves the point off the cell's left and top border
    // into the cell.
    const RECT area = Map().Map_Area();
    return TMap_Point{area.left + column * HUD_Settings->Map_Cell_Width + 1,
                      area.top + row * HUD_Settings->Map_Cell_Height + 1};
  }
  // The flag is a pointer to a member, so one loop reads f_visible or f_enabled alike. The buttons
  // are numbered from 1 and the result from 0: button 8 is found at states[7].
  std::vector<bool> Map_Buttons(bool TDisplay_Class::*flag) const {
    std::vector<bool> states;
    for (int n = 1; n <= 8; ++n) states.push_back(Map().f_buttons[std::size_t(n)].get()->*flag);
    return states;
  }
  // Gives button numbers instead of flags, so an empty result means the whole bar is disabled and
  // a failure names the buttons directly.
  std::vector<int> Bar_Enabled() const {
    std::vector<int> enabled;
    for (int n = 1; n <= 14; ++n)
      if (Bar().Is_Button_Enabled(n)) enabled.push_back(n);
    return enabled;
  }
  // The status bar's rows of the frame, drawn over a cleared screen.
  TPng_Picture Status_Rows() {
    // Clearing first keeps an earlier drawing out of the picture, so two results differ only by
    // what the status bar itself drew.
    f->dx->ClearViewport(DC_Controls::Clear_Colour);
    Status().Drawpage();
    const TPng_Picture frame = Present();
    TPng_Picture rows;
    rows.Width = frame.Width;
    rows.Height = TDC_Main_Status_Bar::Height;
    // Pixels lie row after row from the top, so the first Width times Height of them are the bar's
    // rows. This holds only while the bar sits at the top edge of the screen.
    rows.Pixels.assign(frame.Pixels.begin(),
                       frame.Pixels.begin() + std::ptrdiff_t(frame.Width) * rows.Height);
    return rows;
  }
};

// Each case starts from system 1 and sector 7. A click that picks another system must clear the
// sector to 0, while an ignored click, or one on the system already shown, must leave the 7 alone.
TEST_F(Main_Screen_Panels_Test, Mini_Map_Click_Picks_The_Nearest_Explored_System) {
  Movement_Replay_Systems = std::make_unique<TMovement_Replay_System_List>();
  Movement_Replay_Systems->Rebuild(4, 1);
  // The replay's copies: only system 3 was explored then.
  for (int n = 1; n <= 4; ++n) {
    TMovement_Replay_System& copy = *Movement_Replay_Systems->Get_System(n);
    const TSystem& system = *System_List->Get_System(n);
    // The copies take the map places of the live systems, so the two lists differ in exploration
    // and not in position.
    copy.Set_Header(n, "copy", 1, system.Map_X, system.Map_Y);
    // This is the reverse of what SetUp gives the live systems. The same click at cell (58, 39)
    // therefore picks system 4 in mode 0 and system 3 in mode 14, which shows which list was
    // searched.
    copy.Set_Explored(1, n == 3);
  }
  struct Case {
    const char* what;
    std::int32_t mode, button, column, row;
    std::int32_t system, sector;
  };
  // Cell (31, 21) is exactly system 3, but empire 1 has not explored it, so system 2 one cell away
  // at (30, 20) is the answer. Cell (3, 3) is nearest to system 1, which is already current, so
  // sector 7 survives.
  const Case cases[] = {
      {"left click beside an unexplored system", 0, 0, 31, 21, 2, 0},
      {"left click near system 4", 0, 0, 58, 39, 4, 0},
      {"right click", 0, 1, 58, 39, 1, 7},
      {"middle click", 0, 2, 58, 39, 1, 7},
      {"left click on the current system", 0, 0, 3, 3, 1, 7},
      {"replay: the copies' exploration", 14, 0, 58, 39, 3, 0},
  };
  for (const Case& c : cases) {
    screen->Set_Display_Mode(c.mode);
    // Set again for every case, since a case that picks a system would otherwise leave its result
    // as the start of the next one.
    Current_System_Number = 1;
    Current_Sector_Number = 7;
    const TMap_Point p = Cell(c.column, c.row);
    Map().Handle_Mouse_Down(c.button, 0, p.x, p.y);
    EXPECT_EQ(Current_System_Number, c.system) << c.what;
    EXPECT_EQ(Current_Sector_Number, c.sector) << c.what;
  }
  // Outside the map area nothing changes; so in the sector views.
  screen->Set_Display_Mode(0);
  Current_System_Number = 1;
  Current_Sector_Number = 7;
  const RECT area = Map().Map_Area();
  // Two pixels above the top edge of the map area, though still level with it across.
  Map().Handle_Mouse_Down(0, 0, area.left + 200, area.top - 2);
  EXPECT_EQ(Current_System_Number, 1);
  EXPECT_EQ(Current_Sector_Number, 7);
  screen->Set_Display_Mode(3);
  const TMap_Point far = Cell(58, 39);
  // The same cell picks system 4 in mode 0, so here it is the mode alone that stops the click.
  Map().Handle_Mouse_Down(0, 0, far.x, far.y);
  EXPECT_EQ(Current_System_Number, 1);
  // A cell size of 0 maps every point to cell 0: system 1 is nearest.
  screen->Set_Display_Mode(0);
  // A cell size of 0 has to give cell 0 and not a division by zero; with a real size the division
  // rounds down, so 9 / 4 gives 2.
  EXPECT_EQ(TDC_Main_Quadrant_Map::Map_Cell(200, 0), 0);
  EXPECT_EQ(TDC_Main_Quadrant_Map::Map_Cell(9, 4), 2);
  // Starting from system 4 makes the pick of system 1 visible as a change. With both cell sizes at
  // 0 the click counts as cell (0, 0), which is 2 cells from system 1 each way and at least 20
  // from the others on either axis.
  Current_System_Number = 4;
  HUD_Settings->Map_Cell_Width = HUD_Settings->Map_Cell_Height = 0;
  Map().Handle_Mouse_Down(0, 0, area.left + 250, area.top + 180);
  EXPECT_EQ(Current_System_Number, 1);
}

TEST_F(Main_Screen_Panels_Test, Mini_Map_Buttons_Follow_The_Mode) {
  struct Case {
    std::int32_t mode;
    std::vector<bool> visible, enabled;
    // The first three describe button 1 and the last one button 8; the command is held in the
    // button's f_help_extra.
    std::int32_t picture_1, help_1, command_1, help_8;
  };
  const std::vector<bool> all(8, true), none(8, false);
  // Position 0 stands for button 1, so this list shows buttons 1 to 5 and hides 6 to 8.
  const std::vector<bool> five{true, true, true, true, true, false, false, false};
  // Visible and enabled are separate: in modes 7, 9, 10 and 12 buttons 6 to 8 are hidden but still
  // count as enabled, whereas in modes 3, 6 and 14 all eight are shown and none is enabled.
  const Case cases[] = {
      {0, all, all, 2, 94, 91, 99},     {3, all, none, 2, 94, 91, 99},
      {6, all, none, 2, 94, 91, 99},    {14, all, none, 2, 94, 91, 99},
      {7, five, all, 12, 126, 161, 0},  {9, five, all, 12, 126, 161, 0},
      {10, five, all, 12, 126, 221, 0}, {12, five, all, 12, 126, 221, 0},
      {13, all, all, 2, 94, 91, 99},
  };
  for (const Case& c : cases) {
    screen->Set_Display_Mode(c.mode);
    EXPECT_EQ(Map_Buttons(&TDisplay_Class::f_visible), c.visible) << c.mode;
    EXPECT_EQ(Map_Buttons(&TDisplay_Class::f_enabled), c.enabled) << c.mode;
    const TDC_Button& first = *Map().f_buttons[1];
    EXPECT_EQ(first.f_image_index, std::uint32_t(c.picture_1)) << c.mode;
    EXPECT_EQ(first.f_help_index, c.help_1) << c.mode;
    EXPECT_EQ(first.f_help_extra, c.command_1) << c.mode;
    EXPECT_EQ(Map().f_buttons[8]->f_help_index, c.help_8) << c.mode;
    // The panel's own query counts from 1 and must agree with the flag of the button itself, found
    // at position 7.
    EXPECT_EQ(Map().Is_Button_Enabled(8), c.enabled[7]) << c.mode;
  }
  // After the screen was busy the sector view's buttons stay disabled.
  screen->Set_Display_Mode(4);
  // Leaving the busy state must work the buttons out again from the mode. Merely enabling
  // everything would pass in mode 0 and go wrong in mode 4.
  screen->Set_Busy(true);
  screen->Set_Busy(false);
  EXPECT_EQ(Map_Buttons(&TDisplay_Class::f_enabled), none);
  screen->Set_Display_Mode(0);
  screen->Set_Busy(true);
  EXPECT_EQ(Map_Buttons(&TDisplay_Class::f_enabled), none);
  screen->Set_Busy(false);
  EXPECT_EQ(Map_Buttons(&TDisplay_Class::f_enabled), all);
}

TEST_F(Main_Screen_Panels_Test,
       Mini_Map_Buttons_Cycle_Toggle_Labels_Open_The_Map_And_Switch_Overlays) {
  Probe_Windows({"Dlg Big Quadrant Map"});
  std::vector<std::int32_t> commands, switches;
  // Each command is appended as it is sent, so the comparison below checks the order and that a
  // press sends exactly one command, not just that the commands occur.
  screen->On_System_View_Command = [&commands](std::int32_t command) {
    commands.push_back(command);
  };
  Set_Main_Panel_Combat(std::make_unique<TNoting_Combat>(switches));
  for (int n = 1; n <= 6; ++n) Map().Press_Button(n);
  EXPECT_EQ(commands, (std::vector<std::int32_t>{91, 90, 95, 94, 93, 92}));
  // Labels: all nine take the opposite of the planet names.
  TSystem_View_Options& o = System_View_Options;
  const TSystem_View_Options saved = o;
  // The start is mixed on purpose of the check: flipping each label by itself would turn the warp
  // point names off, while following the opposite of the planet names turns all of them on.
  o.Show_Planet_Names = false;
  o.Show_Warp_Point_Names = true;
  Map().Press_Button(7);
  EXPECT_TRUE(o.Show_Planet_Names && o.Show_Warp_Point_Names && o.Show_Asteroid_Names &&
              o.Show_Avoided_Sector_Labels);
  Map().Press_Button(7);
  EXPECT_FALSE(o.Show_Planet_Names || o.Show_Warp_Point_Names || o.Show_Star_Names ||
               o.Show_Waypoint_Labels);
  // The previous press left the labels off, so a press that still worked without an empire would
  // turn them on.
  Current_Empire_Number = 0;
  Map().Press_Button(7);
  EXPECT_FALSE(o.Show_Planet_Names) << "no empire: nothing changes";
  // The options are global and outlive the test, so the values held at the start are put back. The
  // checks in between are EXPECTs, which do not return early and skip this line.
  o = saved;
  Map().Press_Button(8);
  EXPECT_EQ(opened["Dlg Big Quadrant Map"], 1);
  // In combat buttons 1 to 5 flip overlays 5, 1, 2, 3 and 4; 6 to 8 nothing.
  screen->Set_Display_Mode(8);
  for (int n = 1; n <= 8; ++n) Map().Press_Button(n);
  EXPECT_EQ(switches, (std::vector<std::int32_t>{5, 1, 2, 3, 4}));
  // Still the six from the system view: neither buttons 7 and 8 there nor any press in combat has
  // sent a command.
  EXPECT_EQ(commands.size(), 6u);
  // A click on the overview places the combat camera and asks for the clamp.
  std::vector<bool> clamps;
  screen->On_Clamp_Combat_View = [&clamps](bool ground) { clamps.push_back(ground); };
  const std::int32_t left = Map().f_left + TDC_Main_Quadrant_Map::Overview_Left;
  const std::int32_t top = Map().f_top + TDC_Main_Quadrant_Map::Overview_Top;
  // The overview's centre is at (137, 101) from its corner. Screen rows grow downwards and the
  // camera's y upwards, so a point 10 pixels above the centre gives +5 and not -5.
  Map().Handle_Mouse_Down(1, 0, left + 147, top + 91);
  EXPECT_FLOAT_EQ(D().f_camera_x, 5);  // (147 - 137) / 2
  EXPECT_FLOAT_EQ(D().f_camera_y, 5);  // (101 - 91) / 2
  // In mode 11 the clamp is asked for with ground true and in mode 8 with false. The click is on
  // the centre itself, which must bring the camera's x back from 5 to 0.
  screen->Set_Display_Mode(11);
  Map().Handle_Mouse_Down(0, 0, left + 137, top + 101);
  EXPECT_FLOAT_EQ(D().f_camera_x, 0);
  EXPECT_EQ(clamps, (std::vector<bool>{false, true}));
}

TEST_F(Main_Screen_Panels_Test, Mini_Map_Ground_Backdrop_Is_Computed_Once_Then_Filled) {
  std::vector<std::int32_t> switches;
  auto owned = std::make_unique<TNoting_Combat>(switches);
  // The reference is taken before ownership moves to the panel; it stays good because the combat
  // remains installed until TearDown. The loop below changes the surface type through it.
  TNoting_Combat& combat = *owned;
  Set_Main_Panel_Combat(std::move(owned));
  Ground_Surface_Details = std::make_unique<TGround_Surface_Details>();
  Ground_Surface_Details->Set_Surface_Type_Count(1);
  Ground_Surface_Details->Surface_Types[0].First_Colour = 0x306020;
  Ground_Surface_Details->Colour = 0x605030;
  // Half extents 20 x 3 / 2 = 30 and 7 x 3.5 / 2 = 12.25; at scale 2 the
  // rounding of 24.5 goes to the even 24.
  Game_Settings->Ground_Map_Columns = 20;
  Game_Settings->Ground_Cell_Width = 3;
  Game_Settings->Ground_Map_Rows = 7;
  Game_Settings->Ground_Cell_Depth = 3.5f;
  screen->Set_Display_Mode(10);
  const std::int32_t cx = Map().f_left + 144, cy = Map().f_top + 135;
  const TRGB clear = DC_Controls::Clear_Colour & 0xFFFFFF;
  struct Case {
    std::int32_t surface;
    bool ready;
    TRGB backdrop, ground_map;  // a point of the backdrop alone and one of the map
  };
  // Keeps the colour of the panel's picture from the first frame, 0 meaning not taken yet, so that
  // the second frame can be shown to have filled nothing.
  std::uint32_t well = 0;
  const Case cases[] = {
      {0, false, 0, 0},              // no surface type: nothing is computed
      {1, true, 0, 0},               // computed; nothing filled on that frame
      {1, true, 0x306020, 0x605030}  // filled from then on
  };
  // The cases are three frames in a row and their order matters: the second computes the backdrop
  // and the third fills it only because the second came before. Surface 1 therefore appears twice
  // with different colours.
  for (const Case& c : cases) {
    combat.Surface = c.surface;
    f->dx->ClearViewport(DC_Controls::Clear_Colour);
    Map().Draw_Control();
    const TPng_Picture frame = Present();
    EXPECT_EQ(Map().f_ground_backdrop_ready, c.ready) << c.surface;
    // The ground map reaches from 84 to 204 across (144 less and plus 60) and from 111 to 159 down
    // (135 less and plus 24). The point (26, 53) is outside it and shows the backdrop alone; (146,
    // 138) is inside.
    const TRGB backdrop = At(frame, Map().f_left + 26, Map().f_top + 53);
    const TRGB ground_map = At(frame, Map().f_left + 146, Map().f_top + 138);
    // A backdrop of 0 in the table means nothing filled yet, not black: the pixel must then match
    // the stored picture colour and differ from the clear colour, which proves that the panel was
    // drawn at all.
    if (c.backdrop == 0) {
      if (well == 0) well = backdrop;
      EXPECT_EQ(backdrop, well) << "the panel's picture alone";
      EXPECT_NE(backdrop, clear);
    } else {
      EXPECT_EQ(backdrop, c.backdrop);
      EXPECT_EQ(ground_map, c.ground_map);
    }
  }
  const RECT& r = Map().f_ground_map_rect;
  EXPECT_EQ(r.left, cx - 60);
  EXPECT_EQ(r.right, cx + 60);
  EXPECT_EQ(r.top, cy - 24);
  EXPECT_EQ(r.bottom, cy + 24);
  // TearDown does not reset this global, so it is released here.
  Ground_Surface_Details.reset();
}

TEST_F(Main_Screen_Panels_Test, Button_Bar_Enables_By_Mode_And_Intelligence_Switch) {
  struct Case {
    std::int32_t mode;
    bool intelligence;
    std::vector<int> enabled;
  };
  std::vector<int> all(14);
  for (int n = 1; n <= 14; ++n) all[std::size_t(n - 1)] = n;
  std::vector<int> no_nine = all;
  // Position 8 holds button 9, the one that depends on the intelligence switch.
  no_nine.erase(no_nine.begin() + 8);
  const Case cases[] = {
      {0, true, all}, {0, false, no_nine}, {13, true, {1, 14}}, {13, false, {1, 14}},
      {3, true, {}},  {7, true, {}},       {14, true, {}},      {15, false, {}},
  };
  for (const Case& c : cases) {
    // The switch is set before the mode, so that Set_Display_Mode works out the buttons with the
    // value of this case. Modes 13 and 15 show that it adds nothing where button 9 is not offered
    // anyway.
    Game_Options->f_rule_switches[10] = c.intelligence;
    screen->Set_Display_Mode(c.mode);
    EXPECT_EQ(Bar_Enabled(), c.enabled) << c.mode << " " << c.intelligence;
    // Busy disables all; the end of it recomputes from the mode.
    screen->Set_Busy(true);
    EXPECT_EQ(Bar_Enabled(), std::vector<int>{}) << c.mode;
    screen->Set_Busy(false);
    EXPECT_EQ(Bar_Enabled(), c.enabled) << c.mode << " after busy";
  }
  // A mode above 15 changes nothing but the rule switch.
  Game_Options->f_rule_switches[10] = true;
  screen->Set_Display_Mode(0);
  Bar().Set_Display_Mode(16);
  EXPECT_EQ(Bar_Enabled(), all);
  const TDC_Button& ninth = *Bar().f_buttons[9];
  EXPECT_EQ(ninth.f_style, 6u);
  EXPECT_EQ(ninth.f_image_index, 8u);
  EXPECT_EQ(ninth.f_help_index, 9);
  EXPECT_EQ(ninth.f_help_extra, 104);
}

TEST_F(Main_Screen_Panels_Test,
       Button_Bar_Opens_Windows_Ends_The_Turn_And_Ignores_Clicks_While_Busy) {
  Probe_Windows({"Dlg Systems", "Dlg Intelligence", "Dlg Help"});
  // With the warning on, the last click of this test would put up a question instead of setting
  // the pending state.
  Empire_List->Get_Empire(1)->Get_Options().Warn_Before_End_Turn = false;  // no warning
  // The name is written in lower case here and with capitals below; the bar has to recognise a
  // button in either spelling.
  Bar().Button_Clicked("main button 3");
  EXPECT_EQ(opened["Dlg Systems"], 1);
  EXPECT_TRUE(screen->Is_Busy()) << "the window keeps the screen busy";
  Bar().Button_Clicked("Main Button 13");
  EXPECT_EQ(opened["Dlg Help"], 0) << "ignored while busy";
  Close("Dlg Systems", 0);
  // The switch is flipped without setting the mode again, and the click on button 9 must open
  // nothing all the same.
  Game_Options->f_rule_switches[10] = false;
  Bar().Button_Clicked("Main Button 9");
  EXPECT_EQ(opened["Dlg Intelligence"], 0);
  Bar().Set_Visible(false);
  Bar().Button_Clicked("Main Button 13");
  EXPECT_EQ(opened["Dlg Help"], 0) << "ignored while hidden";
  Bar().Set_Visible(true);
  // A check before the last click: none of the clicks so far, heeded or ignored, has asked for a
  // change of state.
  EXPECT_EQ(Master_State_Machine->Get_Pending_State(), 0);
  Bar().Button_Clicked("Main Button 14");
  EXPECT_EQ(Master_State_Machine->Get_Pending_State(), Master_State::Turn_Ended);
}

// The empire options window opened from the bar: the boxes switched off
// there change what the main screen does once the window is closed.
TEST_F(Main_Screen_Panels_Test, Empire_Options_Switched_Off_Change_The_Main_Screen) {
  TEmpire& empire = *Empire_List->Get_Empire(1);
  Click_On(*Bar().f_buttons[11]);
  // Despite its name, Open_Window only looks up a window that is already open and gives null when
  // there is none. The cast gives null as well when a window of another type is found, so the one
  // ASSERT covers both.
  auto* window = dynamic_cast<TDC_Dlg_Empire_Options*>(
      screen->Open_Window(TDC_Dlg_Empire_Options::Window_Name));
  ASSERT_NE(window, nullptr);
  struct TCase {
    std::int32_t Category, Group, Box;
  };
  // The order of the boxes decides the two checks after the loop. Moving on to category 7 leaves
  // the page of category 3 and stores its box, while the two boxes of category 7 are still
  // unstored because their page is showing.
  for (const TCase& c : {TCase{3, 1, 2}, TCase{7, 2, 4}, TCase{7, 2, 5}}) {
    // Selected only when it changes, as choosing a category is what stores the page being left;
    // the second box of category 7 is switched on the page already shown.
    if (window->Get_Category() != c.Category) window->Select_Category(c.Category);
    ASSERT_TRUE(window->f_options->Option_Is_Checked(c.Group, c.Box));
    window->f_options->Set_Option_Checked(c.Group, c.Box, false);
  }
  EXPECT_FALSE(Warns_Before_Turn_Ends(empire)) << "stored when its page was left";
  EXPECT_TRUE(Shows_Sector_Under_Mouse(empire)) << "not stored while its page is shown";
  // Closing the window stores the page still on show, which is what makes the two boxes of
  // category 7 take effect.
  Click_On(*window->f_bottom_buttons[2]);
  EXPECT_FALSE(screen->Window_Open(TDC_Dlg_Empire_Options::Window_Name));
  EXPECT_FALSE(screen->Is_Busy());
  EXPECT_FALSE(Shows_Sector_Under_Mouse(empire));
  EXPECT_FALSE(Shows_System_Information(empire));
  Click_On(*Bar().f_buttons[TDC_Main_Button_Panel::End_Turn_Button]);
  EXPECT_FALSE(screen->f_dlg_message) << "no warning";
  EXPECT_EQ(Master_State_Machine->Get_Pending_State(), Master_State::Turn_Ended);
}

// The box that says a choice leads nowhere in this version is closed by a
// click on its Close button.
void Expect_Not_In_This_Version_Box(Main_Screen_Panels_Test& t, const std::string& what) {
  // A failing ASSERT in a helper returns from the helper only. It keeps the lines below from using
  // a box that is not there, but the calling test goes on.
  ASSERT_TRUE(t.screen->f_dlg_message) << what;
  EXPECT_EQ(t.screen->f_dlg_message->f_title, Main_Strings_Text(Sec::DC_Main, 118)) << what;
  EXPECT_EQ(t.screen->f_dlg_message->f_message, Main_Strings_Text(Sec::DC_Main, 119)) << what;
  // The box must be gone straight after the click; no timer step is needed for it, unlike for the
  // windows closed elsewhere in these tests.
  t.Click_On(*t.screen->f_dlg_message->f_buttons[1]);
  EXPECT_FALSE(t.screen->f_dlg_message) << what;
}

TEST_F(Main_Screen_Panels_Test, Buttons_And_Game_Menu_Rows_Of_Unbuilt_Windows_Change_Nothing) {
  Empire_List->Get_Empire(1)->Get_Options().Warn_Before_End_Turn = false;  // no warning
  // The state before any click, which each choice has to restore exactly; comparing with it saves
  // listing the expected panels and buttons here.
  const std::vector<int> enabled = Bar_Enabled();
  const std::vector<bool> shown = Panels_Shown();
  auto expect_as_before = [&](const std::string& what) {
    Expect_Not_In_This_Version_Box(*this, what);
    EXPECT_FALSE(screen->Is_Busy()) << what;
    EXPECT_EQ(screen->f_display_mode, 0) << what;
    EXPECT_EQ(Panels_Shown(), shown) << what;
    EXPECT_EQ(Bar_Enabled(), enabled) << what;
    EXPECT_FALSE(screen->Window_Open("Dlg Game Menu")) << what;
  };
  int unbuilt = 0;
  // Button 1 is left out because it opens the game menu, tried further down, and the last button
  // because it ends the turn.
  for (int n = 2; n < TDC_Main_Button_Panel::End_Turn_Button; ++n) {
    const std::string window = TDC_Main_Button_Panel::Button_Window(n);
    // A button whose window exists is passed over. As all are built, the clicks below are not
    // reached and the count stays 0; a button naming an unknown window would have to show the box
    // and would also fail the count.
    if (Find_Main_Window(window) || !Bar().Is_Button_Enabled(n)) continue;
    ++unbuilt;
    Click_On(*Bar().f_buttons[std::size_t(n)]);
    EXPECT_FALSE(screen->Window_Open(window));
    expect_as_before(window);
  }
  EXPECT_EQ(unbuilt, 0);  // every window of the button bar is built
  EXPECT_TRUE(Find_Main_Window("Dlg Empires"));
  // The game menu's Game Options and Controls rows open their dialogs; Esc
  // stores (in a settings folder of the test's own) and brings the screen
  // back as it was.
  const std::filesystem::path settings =
      std::filesystem::temp_directory_path() / ("ovx_panels_" + std::to_string(::getpid()));
  const char* held_settings = std::getenv("XDG_CONFIG_HOME");
  // The text is copied at once, because the pointer getenv returns may no longer be good after
  // setenv changes the variable. An unset and an empty variable both become an empty string, and
  // both are restored by unsetting it.
  const std::string kept_settings = held_settings ? held_settings : "";
  ::setenv("XDG_CONFIG_HOME", settings.c_str(), 1);
  for (const auto& [row, window] : {std::pair<int, const char*>{7, "Dlg Game Options"},
                                    std::pair<int, const char*>{8, "Dlg Controls"}}) {
    Click_On(*Bar().f_buttons[1]);
    auto* menu = dynamic_cast<TDC_Dlg_Game_Menu*>(screen->Open_Window("Dlg Game Menu"));
    ASSERT_NE(menu, nullptr);
    Click_On(*menu->f_control_buttons[std::size_t(row)]);
    TDisplay_Class* dialog = screen->Open_Window(window);
    ASSERT_NE(dialog, nullptr) << window;
    EXPECT_FALSE(screen->f_dlg_message) << window;
    std::uint16_t esc = 27;
    EXPECT_TRUE(dialog->Handle_Key_Down(esc, 0)) << window;
    // A step of no time lets the screen remove the dialog that the key has closed, without moving
    // any clock on.
    screen->Timer(0);
    EXPECT_FALSE(screen->Window_Open(window));
    EXPECT_FALSE(screen->Is_Busy()) << window;
    EXPECT_EQ(screen->f_display_mode, 0) << window;
    EXPECT_EQ(Panels_Shown(), shown) << window;
    EXPECT_EQ(Bar_Enabled(), enabled) << window;
    EXPECT_FALSE(screen->Window_Open("Dlg Game Menu")) << window;
  }
  if (kept_settings.empty())
    ::unsetenv("XDG_CONFIG_HOME");
  else
    ::setenv("XDG_CONFIG_HOME", kept_settings.c_str(), 1);
  std::filesystem::remove_all(settings);
  // A turn's own opening of the finale shows it without a box; closed, the
  // game goes on.
  TDC_Main_Host turn_host(*f->dx, f->form);
  turn_host.Open_Finale_Window(1, 1);
  EXPECT_FALSE(screen->f_dlg_message);
  auto* finale = dynamic_cast<TDC_Dlg_Finale*>(screen->Open_Window("Dlg Finale"));
  ASSERT_NE(finale, nullptr);
  Click_On(*finale->f_buttons[1]);
  EXPECT_EQ(screen->Open_Window("Dlg Finale"), nullptr);
  EXPECT_EQ(Master_State_Machine->Get_Pending_State(), 0);
  Click_On(*Bar().f_buttons[TDC_Main_Button_Panel::End_Turn_Button]);
  EXPECT_EQ(Master_State_Machine->Get_Pending_State(), Master_State::Turn_Ended);
}

// The event log a turn opens by itself, over entries whose pictures are not
// there (an event picture this version does not ship, an entry that names
// none), closes with its Close button without an error box and gives the
// main screen back: the turn can end.
TEST_F(Main_Screen_Panels_Test, The_Event_Log_A_Turn_Opens_Closes_Without_A_Box) {
  TEmpire& empire = *Empire_List->Get_Empire(1);
  empire.Get_Options().Warn_Before_End_Turn = false;  // no warning
  Current_Game_Date = Game_Settings->Start_Date + 1;
  TEmpire_Log_Entry_List& entries = empire.Get_Event_Log();
  // One entry names a picture that cannot be found and the other none at all; opening the log over
  // either must leave the reports empty.
  for (const char* picture : {"pictures\\events\\Event_NewTechLevel.jpg", ""}) {
    const std::int32_t id =
        entries.Add_Entry(1, 0, 0, "Report", "A line of text.", 1, picture, "", 0, 0, 52, 2, 5);
    entries.Get_Entry_By_Id(id)->Current_Empire = 1;
  }
  TDC_Main_Host turn_host(*f->dx, f->form);
  turn_host.Open_Event_Log();
  auto* log = dynamic_cast<TDC_Dlg_Base_Main*>(screen->Open_Window("Dlg Log"));
  ASSERT_NE(log, nullptr);
  // The cast is to a reference, so a window of another type would throw here and not give null.
  ASSERT_EQ(dynamic_cast<TDC_Dlg_Log&>(*log).Item_Count(), 2);
  Click_On(*log->f_bottom_buttons[2]);
  EXPECT_FALSE(screen->Window_Open("Dlg Log"));
  // The text after the check is evaluated only when the check fails, so front() is never called on
  // an empty list.
  EXPECT_TRUE(reports.empty()) << reports.front();
  EXPECT_FALSE(screen->f_dlg_message);
  EXPECT_FALSE(screen->Is_Busy());
  Click_On(*Bar().f_buttons[TDC_Main_Button_Panel::End_Turn_Button]);
  EXPECT_EQ(Master_State_Machine->Get_Pending_State(), Master_State::Turn_Ended);
}

// The button bar's colonies button opens the colonies window; its close
// button gives the screen back as it was; so does the colony type dialog.
TEST_F(Main_Screen_Panels_Test, The_Colonies_Button_Opens_The_Colonies_Window_And_Its_Dialog) {
  const std::vector<bool> shown = Panels_Shown();
  int button = 0;
  // The button is found by the window it opens and not by a fixed number, so the test still holds
  // if the bar's order changes. A result of 0 means no button opens the colonies and is caught by
  // the ASSERT.
  for (int n = 2; n < TDC_Main_Button_Panel::End_Turn_Button; ++n)
    if (TDC_Main_Button_Panel::Button_Window(n) == TDC_Dlg_Colonies::Window_Name) button = n;
  ASSERT_GT(button, 0);
  Click_On(*Bar().f_buttons[std::size_t(button)]);
  auto* colonies = dynamic_cast<TDC_Dlg_Colonies*>(screen->Open_Window("Dlg Colonies"));
  ASSERT_NE(colonies, nullptr);
  Click_On(*colonies->f_bottom_buttons[2]);
  EXPECT_FALSE(screen->Window_Open("Dlg Colonies"));
  EXPECT_FALSE(screen->Is_Busy());
  EXPECT_EQ(Panels_Shown(), shown);

  // Order kind 79 opens the dialog on the selected object; without one it
  // shows no planet and closes with OK all the same.
  ASSERT_TRUE(screen->Launch_Dlg_With("Dlg Select Colony Type", {{0}, {}}));
  auto* dialog =
      dynamic_cast<TDC_Dlg_Select_Colony_Type*>(screen->Open_Window("Dlg Select Colony Type"));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->Planet_Panel(), nullptr);
  dialog->Edit_Box().Set_Text(" Frontier ");
  dialog->Button_Clicked(TDC_Dlg_Select_Colony_Type::Accept_Button_Name);
  // The accept button only marks the dialog as closed. It is removed by this call, here made
  // directly instead of through a timer step.
  screen->m_Kill_Any_Dead_Controls();
  EXPECT_FALSE(screen->Window_Open("Dlg Select Colony Type"));
  EXPECT_EQ(Panels_Shown(), shown);
  EXPECT_FALSE(screen->Is_Busy());
}

// A combat display that takes every entry and remembers the last.
class TLog_Replay_Display : public TCombat_Display {
 public:
  TCombat_Entry Entry;
  // The entry is copied whole, so the tests can still read its replay id and its ground flag after
  // the caller's entry has gone.
  bool Init_Values(const TCombat_Entry& entry) override {
    Entry = entry;
    return true;
  }
  // Answers from the entry last taken, so the id the screen sees always belongs to the replay in
  // progress.
  std::int32_t Replay_Log_Id() const override { return Entry.Replay_Id; }
  bool Load_Pieces(const TCombat_Entry&) override { return true; }
};

// The log a turn opens by itself, closed; then each window the log opens
// of those this version has: its note editor, combat details and a
// message's report over it, the research window in its place (the log
// comes back when it closes) and a combat's replay (the log comes back
// at its end). None raises a box.
TEST_F(Main_Screen_Panels_Test, Every_Window_Opened_From_The_Event_Log_Closes_Without_A_Box) {
  TEmpire& empire = *Empire_List->Get_Empire(1);
  empire.Get_Options().Warn_Before_End_Turn = false;
  Current_Game_Date = Game_Settings->Start_Date + 1;
  TEmpire_Log_Entry_List& entries = empire.Get_Event_Log();
  // Marks an entry for empire 1, as the log window shows it, and hands the id back so that adding
  // and marking fit in one expression.
  const auto current = [&entries](std::int32_t id) {
    entries.Get_Entry_By_Id(id)->Current_Empire = 1;
    return id;
  };
  const std::int32_t research =
      current(entries.Add_Entry(1, 0, 0, "Research", "Done.", 0, "", "", 0, 0, 30, 2, 2));
  const std::int32_t message =
      current(entries.Add_Entry(1, 0, 0, "Message", "Sent.", 0, "", "", 0, 0, 96, 3, 11));
  TCombat_Message_Values report;
  // The same id 31 is given to the report behind the log entry and to the combat recorded below;
  // it is the link by which a replay started from the entry is recognised.
  report.Set_Combat_Id(31);
  const std::int32_t combat = current(entries.Add_Combat_Entry(1, 2, 1, "Battle", "", report));
  {
    TCombat_Log recorded;
    recorded.Clear_Records();
    recorded.Add_Space_Combat_Start(31, 2, 1, false);
    recorded.Finish_Combat();
  }
  auto display = std::make_unique<TLog_Replay_Display>();
  TLog_Replay_Display& replay = *display;
  screen->f_combat_display = std::move(display);
  // The log is looked up anew each time it is needed, because going to another window frees it and
  // coming back makes a new one; a pointer kept across that step would be stale.
  const auto log_window = [this] {
    return dynamic_cast<TDC_Dlg_Log*>(screen->Open_Window("Dlg Log"));
  };
  // The window's buttons work on item numbers, which start at 1 and need not follow the order in
  // which the entries were added. An id that is not listed gives 0.
  const auto item_of = [](const TDC_Dlg_Log& log, std::int32_t id) {
    for (std::int32_t item = 1; item <= log.Item_Count(); ++item)
      if (log.Item_Entry(item)->Entry_Id == id) return item;
    return 0;
  };
  const auto no_box = [this](const std::string& what) {
    EXPECT_TRUE(reports.empty()) << what << ": " << (reports.empty() ? "" : reports.front());
    EXPECT_FALSE(screen->f_dlg_message) << what;
  };
  // A marked window stays in place until the screen's next timer step removes it, so the child
  // must not be used after this call.
  const auto close_child = [this](TDisplay_Class& child) {
    child.Set_Kill_Object(true);
    screen->Timer(0);
  };
  TDC_Main_Host turn_host(*f->dx, f->form);
  turn_host.Open_Event_Log();
  TDC_Dlg_Log* log = log_window();
  ASSERT_NE(log, nullptr);
  Click_On(*log->f_bottom_buttons[2]);
  EXPECT_FALSE(screen->Window_Open("Dlg Log"));
  no_box("the log a turn opened");

  // The search stops at the bar's button for the log and relies on there being one.
  int log_button = 1;
  while (TDC_Main_Button_Panel::Button_Window(log_button) != "Dlg Log") ++log_button;
  Click_On(*Bar().f_buttons[std::size_t(log_button)]);
  log = log_window();
  ASSERT_NE(log, nullptr);
  log->Panel_Button_Clicked(TDC_Dlg_Log::Note_Button);
  ASSERT_NE(log->Note_Editor(), nullptr);
  close_child(*log->Note_Editor());
  EXPECT_EQ(log->Note_Editor(), nullptr);
  no_box("the note editor");
  log->Entry_Button_Clicked(item_of(*log, combat), TDC_Log_Entry_List::Value_Details);
  ASSERT_NE(log->Combat_Details(), nullptr);
  std::uint16_t escape = 27;
  log->Combat_Details()->Handle_Key_Down(escape, 0);
  screen->Timer(0);
  EXPECT_EQ(log->Combat_Details(), nullptr);
  no_box("the combat details");
  log->Entry_Button_Clicked(item_of(*log, message), TDC_Log_Entry_List::Value_Accept);
  ASSERT_TRUE(log->f_report_frames[1]);
  close_child(*log->f_report_frames[1]);
  EXPECT_FALSE(log->f_report_frames[1]);
  no_box("the message's report");
  // Comparing the pointer, and not just checking for an open log, shows that it was never closed
  // and reopened while its children came and went.
  ASSERT_EQ(log_window(), log) << "the log stays open over its children";

  // The Go To button acts on the selected item, so the selection has to be made first.
  log->List().f_selected_item = item_of(*log, research);
  log->Panel_Button_Clicked(TDC_Dlg_Log::Go_To_Button);
  screen->Timer(0);
  EXPECT_FALSE(screen->Window_Open("Dlg Log"));
  TDisplay_Class* research_window = screen->Open_Window("Dlg Research");
  ASSERT_NE(research_window, nullptr);
  no_box("the research window");
  close_child(*research_window);
  EXPECT_FALSE(screen->Window_Open("Dlg Research"));
  log = log_window();
  ASSERT_NE(log, nullptr) << "the research window gives back the log";
  no_box("the log after research");

  // The replay closes the log, so the pointer must not be used again until the lookup after
  // Turn_Off_Combat_Mode.
  log->Entry_Button_Clicked(item_of(*log, combat), TDC_Log_Entry_List::Value_Replay);
  screen->Timer(0);
  EXPECT_FALSE(screen->Window_Open("Dlg Log"));
  EXPECT_EQ(replay.Entry.Replay_Id, 31);
  EXPECT_EQ(screen->f_display_mode, 8);
  screen->Turn_Off_Combat_Mode();
  log = log_window();
  ASSERT_NE(log, nullptr) << "the replay's end gives back the log";
  no_box("the replay");
  Click_On(*log->f_bottom_buttons[2]);
  EXPECT_FALSE(screen->Is_Busy());
  Click_On(*Bar().f_buttons[TDC_Main_Button_Panel::End_Turn_Button]);
  EXPECT_EQ(Master_State_Machine->Get_Pending_State(), Master_State::Turn_Ended);
}

// What the main screen does with the action and value the log closed with:
// replays of either kind (their end opens the log again), the subject's
// window told that the log opened it (its closing with the log asked for
// opens the log again), or nothing.
TEST_F(Main_Screen_Panels_Test, The_Log_s_Close_Action_Replays_Or_Opens_The_Subject_s_Window) {
  const std::vector<std::string> subjects = {"Dlg Research", "Dlg Intelligence", "Dlg Help",
                                             "Dlg Empires"};
  std::vector<std::string> probes = subjects;
  // The log is probed as well, so that opened counts each of its openings, including those the
  // screen makes on its own.
  probes.push_back("Dlg Log");
  Probe_Windows(probes);
  struct Case {
    std::int32_t action, value;
    const char* window;  // opened, or nullptr
    std::int32_t mode;   // the display mode after
  };
  // Action 1 replays a space combat (mode 8) and action 2 a ground combat (mode 11), both only
  // with a value other than 0. Actions 3 to 6 open a subject's window, and 0 and 7 lead to
  // nothing.
  const Case cases[] = {{0, 0, nullptr, 0},
                        {1, 0, nullptr, 0},
                        {2, 0, nullptr, 0},
                        {1, 12, nullptr, 8},
                        {2, 14, nullptr, 11},
                        {3, 0, "Dlg Research", 0},
                        {4, 0, "Dlg Intelligence", 0},
                        {5, 0, "Dlg Help", 0},
                        {6, 9, "Dlg Empires", 0},
                        {7, 0, nullptr, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "action " << c.action << ", value " << c.value);
    auto display = std::make_unique<TLog_Replay_Display>();
    TLog_Replay_Display& replay = *display;
    screen->f_combat_display = std::move(display);
    screen->Launch_Dlg("Dlg Log");
    // The counter runs on through all cases, so each case compares with its own starting count:
    // one more means that the log came back, the same number that it did not.
    const int logs = opened["Dlg Log"];
    Close("Dlg Log", c.action, {c.value});
    EXPECT_FALSE(screen->Window_Open("Dlg Log"));
    EXPECT_EQ(screen->f_display_mode, c.mode);
    for (const std::string& subject : subjects)
      EXPECT_EQ(screen->Window_Open(subject), c.window && subject == c.window) << subject;
    if (c.mode != 0) {
      EXPECT_EQ(replay.Entry.Replay_Id, c.value);
      EXPECT_EQ(replay.Entry.Ground, c.mode == 11);
      if (c.mode == 8)
        screen->Turn_Off_Combat_Mode();
      else
        screen->Turn_Off_Ground_Combat_Mode();
      EXPECT_EQ(opened["Dlg Log"], logs + 1) << "the replay's end";
    } else if (c.window) {
      // The opening value 1 tells the window that the log opened it. The window gives a 1 back on
      // closing to ask for the log again, which is what the next line does.
      EXPECT_EQ(Probe(c.window)->Opening.Values, std::vector<std::int32_t>{1});
      Close(c.window, 0, {1});
      EXPECT_EQ(opened["Dlg Log"], logs + 1) << "the subject's window asked for the log";
    } else {
      EXPECT_EQ(opened["Dlg Log"], logs);
    }
    EXPECT_FALSE(screen->f_dlg_message);
    // After most cases the reopened log is still on the screen and keeps it busy. Freeing the
    // dialogs, ending the busy state and going back to mode 0 gives the next case the same start.
    screen->Free_Dialogs();
    screen->Set_Busy(false);
    screen->Set_Display_Mode(0);
  }
}

// The combat details dialog opened by name shows the entry of its first
// value; its button closes it and frees the screen.
TEST_F(Main_Screen_Panels_Test, The_Combat_Details_Open_By_Name_With_Their_Entry) {
  TCombat_Message_Values report;
  report.Set_Combat_Id(8);
  const std::int32_t id =
      Empire_List->Get_Empire(1)->Get_Event_Log().Add_Combat_Entry(1, 2, 1, "Battle", "", report);
  // The second round asks for an entry that does not exist. The dialog must still open, with an
  // empty list, and its button must free the screen just the same.
  for (const std::int32_t entry : {id, id + 1}) {
    SCOPED_TRACE(entry);
    ASSERT_TRUE(screen->Launch_Dlg_With(TDC_Dlg_Combat_Details::Window_Name, {{entry, 8}, {}}));
    auto* details = dynamic_cast<TDC_Dlg_Combat_Details*>(
        screen->Open_Window(TDC_Dlg_Combat_Details::Window_Name));
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->List().Get_Report_Item_Count(), entry == id ? 1 : 0);
    EXPECT_TRUE(screen->Is_Busy());
    Click_On(*details->f_button);
    EXPECT_FALSE(screen->Window_Open(TDC_Dlg_Combat_Details::Window_Name));
    EXPECT_FALSE(screen->Is_Busy());
    EXPECT_TRUE(reports.empty()) << reports.front();
  }
}

TEST_F(Main_Screen_Panels_Test, Start_Menu_Choices_That_Lead_Nowhere_Keep_The_Menu) {
  Intro_Shown = true;
  screen->Launch_Dlg("Dlg Start Menu");
  auto* menu = dynamic_cast<TDC_Dlg_StartMenu*>(screen->Open_Window("Dlg Start Menu"));
  ASSERT_NE(menu, nullptr);
  // Every reload step is answered with true and loads nothing, so timer steps alone carry the menu
  // through its reload.
  menu->f_reload_step = [](int) { return true; };
  Machine_Options->Setup_Detail_Mode = 1;  // New Game asks first
  struct Case {
    int button;
    const char* what;
  };
  // The tutorial (5) starts its game and the credits (7) run inside the menu.
  const Case cases[] = {{6, "scenarios"}};
  for (const Case& c : cases) {
    Click_On(*menu->f_main_buttons[std::size_t(c.button)]);
    if (c.button == 2) {
      ASSERT_TRUE(menu->f_dlg_message) << "the set-up question";
      Click_On(*menu->f_dlg_message->f_buttons[TDC_Dlg_Message::Pressed_Close]);
      ASSERT_TRUE(menu->f_dlg_select_game_type) << "then the game type";
      Click_On(*menu->f_dlg_select_game_type->f_buttons[TDC_Dlg_Select_Game_Type::Chosen]);
    }
    // Runs at most one step more than the reload has and stops as soon as it is over; a choice
    // that starts no reload passes straight through.
    for (int step = 0; step <= TDC_Dlg_StartMenu::Step_Count && menu->f_reload_on; ++step)
      screen->Timer(TDC_Dlg_StartMenu::Step_Interval);
    screen->Timer(0);
    Expect_Not_In_This_Version_Box(*this, c.what);
    // The same pointer is expected: the menu has to stay open behind the box and not be closed and
    // opened again.
    ASSERT_EQ(screen->Open_Window("Dlg Start Menu"), menu) << c.what;
    EXPECT_FALSE(menu->f_kill_object) << c.what;
    EXPECT_TRUE(screen->Is_Busy()) << c.what;
    EXPECT_EQ(Panels_Shown(), std::vector<bool>(5, false)) << c.what;
    for (int n = 1; n <= TDC_Dlg_StartMenu::Button_Count; ++n)
      if (n != TDC_Dlg_StartMenu::Continue_Button) {
        EXPECT_TRUE(menu->f_main_buttons[std::size_t(n)]->f_enabled) << c.what << " " << n;
      }
  }
  screen->Timer(0);
  EXPECT_FALSE(screen->f_dlg_message);
  // New game, after No and a game type, opens the game set-up; its Cancel
  // brings the start menu back.
  Click_On(*menu->f_main_buttons[2]);
  ASSERT_TRUE(menu->f_dlg_message) << "the set-up question";
  Click_On(*menu->f_dlg_message->f_buttons[TDC_Dlg_Message::Pressed_Close]);
  ASSERT_TRUE(menu->f_dlg_select_game_type) << "then the game type";
  Click_On(*menu->f_dlg_select_game_type->f_buttons[TDC_Dlg_Select_Game_Type::Chosen]);
  // The start menu closes when its reload has ended and the set-up opens:
  // it is not looked at again until it is opened anew.
  menu = nullptr;
  // The loop watches for the set-up window and not for the menu's reload flag, because the menu
  // may be freed inside the very timer step that opens the set-up.
  for (int step = 0;
       step <= TDC_Dlg_StartMenu::Step_Count && !screen->Window_Open("Dlg Game Setup"); ++step)
    screen->Timer(TDC_Dlg_StartMenu::Step_Interval);
  screen->Timer(0);
  auto* setup = dynamic_cast<TDC_Dlg_Game_Setup*>(screen->Open_Window("Dlg Game Setup"));
  ASSERT_NE(setup, nullptr);
  Click_On(*setup->f_bottom_buttons[2]);
  screen->Timer(0);
  EXPECT_FALSE(screen->Window_Open("Dlg Game Setup"));
  menu = dynamic_cast<TDC_Dlg_StartMenu*>(screen->Open_Window("Dlg Start Menu"));
  ASSERT_NE(menu, nullptr);
  // The credits run inside the start menu, and their close button gives it back.
  Click_On(*menu->f_main_buttons[TDC_Dlg_StartMenu::Credits_Button]);
  screen->Timer(0);
  EXPECT_FALSE(screen->f_dlg_message);
  ASSERT_EQ(screen->Open_Window("Dlg Start Menu"), menu);
  EXPECT_TRUE(menu->f_credits_on);
  Click_On(*menu->f_credits_close_button);
  EXPECT_FALSE(menu->f_credits_on);
  EXPECT_TRUE(menu->f_main_buttons[1]->f_visible);
}

// The game menu's Load Game and Save Game rows open the one load and save
// window in its mode; Cancel gives the game back. From the start menu,
// Cancel in the load window opens the start menu again.
TEST_F(Main_Screen_Panels_Test, Load_And_Save_Rows_Open_The_Load_Save_Window) {
  Empire_List->Get_Empire(1)->Get_Options().Warn_Before_End_Turn = false;  // no warning
  const std::vector<bool> shown = Panels_Shown();
  // Row 2 is loading and row 3 saving. Both give a window registered as Dlg Load Game, so the mode
  // flags are the only difference the test can look at.
  for (const int row : {2, 3}) {
    SCOPED_TRACE(row);
    Click_On(*Bar().f_buttons[1]);
    auto* menu = dynamic_cast<TDC_Dlg_Game_Menu*>(screen->Open_Window("Dlg Game Menu"));
    ASSERT_NE(menu, nullptr);
    Click_On(*menu->f_control_buttons[std::size_t(row)]);
    screen->Timer(0);
    auto* window = dynamic_cast<TDC_Dlg_Load_Save_Game*>(screen->Open_Window("Dlg Load Game"));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->f_save_mode, row == 3);
    EXPECT_EQ(window->f_load_mode, row == 2);
    // Asks for the other mode by its own name while the window is open; the lookup must still give
    // the same window and not a second one.
    screen->Launch_Dlg(row == 2 ? "Dlg Save Game" : "Dlg Load Game");
    EXPECT_EQ(screen->Open_Window("Dlg Load Game"), window) << "one window for both";
    Click_On(*window->f_bottom_buttons[2]);
    screen->Timer(0);
    EXPECT_EQ(screen->Open_Window("Dlg Load Game"), nullptr);
    EXPECT_FALSE(screen->Is_Busy());
    EXPECT_EQ(Panels_Shown(), shown);
  }
  Intro_Shown = true;
  screen->Launch_Dlg("Dlg Start Menu");
  auto* start = dynamic_cast<TDC_Dlg_StartMenu*>(screen->Open_Window("Dlg Start Menu"));
  ASSERT_NE(start, nullptr);
  start->f_reload_step = [](int) { return true; };
  // Load Game closes the start menu at once (it is freed).
  Click_On(*start->f_main_buttons[4]);
  screen->Timer(0);
  auto* load = dynamic_cast<TDC_Dlg_Load_Save_Game*>(screen->Open_Window("Dlg Load Game"));
  ASSERT_NE(load, nullptr);
  EXPECT_TRUE(load->f_load_mode);
  Click_On(*load->f_bottom_buttons[2]);
  screen->Timer(0);
  EXPECT_EQ(screen->Open_Window("Dlg Load Game"), nullptr);
  EXPECT_NE(screen->Open_Window("Dlg Start Menu"), nullptr);
}

TEST_F(Main_Screen_Panels_Test, Status_Bar_Clicks_Switch_Date_And_Resources_Only_In_Their_Areas) {
  struct Case {
    std::int32_t x, y;
    bool show_time, other_resources;
  };
  // The cases sit on the edges of the areas. The date reacts from x 452 to at least 596 and the
  // resources from 661 to 964, both from y 2 to 28; 451, 600 and 965 across and 1 and 29 down are
  // already outside.
  const Case cases[] = {
      {452, 2, true, false},   {596, 28, true, false},  {500, 15, true, false},
      {661, 10, false, true},  {964, 2, false, true},   {451, 10, false, false},
      {600, 10, false, false}, {965, 10, false, false}, {500, 1, false, false},
      {700, 29, false, false}, {40, 10, false, false},
  };
  for (const Case& c : cases) {
    // Both switches go back to false before each click, so a case reads as what that one click did
    // and not as a sum of earlier ones.
    Status().f_show_time = Status().f_other_resources = false;
    Status().Handle_Mouse_Up(1, 0, Status().f_left + c.x, Status().f_top + c.y, false);
    EXPECT_EQ(Status().f_show_time, c.show_time) << c.x << "," << c.y;
    EXPECT_EQ(Status().f_other_resources, c.other_resources) << c.x << "," << c.y;
  }
  // A second click switches back.
  Status().Handle_Mouse_Up(0, 0, 500, 10, false);
  Status().Handle_Mouse_Up(0, 0, 500, 10, false);
  EXPECT_FALSE(Status().f_show_time);
}

TEST_F(Main_Screen_Panels_Test, Status_Bar_Help_Regions_And_Minimise_Button_By_Mode) {
  struct Case {
    std::int32_t mode;
    std::int32_t section, first_entry;
    bool minimise;
  };
  const Case cases[] = {
      {0, 53, 2, true}, {4, 53, 2, true},  {14, 53, 2, true}, {7, 15, 1, true},
      {9, 15, 1, true}, {10, 20, 1, true}, {12, 20, 1, true}, {1, 0, 0, false},
      {2, 0, 0, false}, {13, 0, 0, false}, {15, 0, 0, false},
  };
  for (const Case& c : cases) {
    Status().Set_Display_Mode(c.mode);
    EXPECT_EQ(Status().f_minimize_button->f_enabled, c.minimise) << c.mode;
    // An ASSERT, since the loop below runs up to this count. Section 0 in the table stands for a
    // mode without help regions.
    ASSERT_EQ(Status().f_help_region_count, c.section ? 4 : 0) << c.mode;
    for (int n = 1; n <= Status().f_help_region_count; ++n) {
      const THelp_Area_Region_Rec& r = Status().f_help_regions[std::size_t(n)];
      EXPECT_EQ(r.Section, c.section) << c.mode;
      // The regions count from 1 and follow each other in the help section: in mode 0, where the
      // first entry is 2, region 3 has entry 4.
      EXPECT_EQ(r.Index, c.first_entry + n - 1) << c.mode;
    }
  }
  // A reference and not a copy, so the values read below are those Set_Display_Mode(0) writes. The
  // region ends at 636 + 353 = 989, ten pixels before the minimise button at 999.
  const THelp_Area_Region_Rec& last = Status().f_help_regions[4];
  Status().Set_Display_Mode(0);
  EXPECT_EQ(last.Left, 636);
  EXPECT_EQ(last.Width, 353);
  EXPECT_EQ(Status().f_minimize_button->f_help_section, 53);
  EXPECT_EQ(Status().f_minimize_button->f_help_index, 6);
  EXPECT_EQ(Status().f_minimize_button->f_left, 999);
}

TEST_F(Main_Screen_Panels_Test, Status_Bar_Pictures_Of_The_System_View_And_Simultaneous_Orders) {
  D().Load_Simulated_Empire_Main_Bitmap(1, 1);
  EXPECT_TRUE(Matches_Reference(Status_Rows(), "game_main", "status_bar_mode_0", 2, 40));
  // Idle: neither the flag nor the icons, only the texts over the picture.
  const TPng_Picture shown = Status_Rows();
  Status().Set_Display_Mode(13);
  const TPng_Picture idle = Status_Rows();
  Status().Set_Display_Mode(0);
  Current_Empire_Number = 0;
  const TPng_Picture empty = Status_Rows();
  // Each rectangle is checked twice. The idle bar must equal the bar without an empire pixel by
  // pixel, and it must differ from the normal bar in more than 20 pixels; otherwise a rectangle
  // placed beside its picture would pass unnoticed.
  for (const RECT& r : {RECT{3, 3, 32, 25}, RECT{734, 5, 753, 24}, RECT{915, 5, 934, 24}}) {
    int differing_from_shown = 0;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) {
        EXPECT_EQ(At(idle, x, y), At(empty, x, y)) << x << "," << y;
        differing_from_shown += At(idle, x, y) != At(shown, x, y);
      }
    EXPECT_GT(differing_from_shown, 20) << r.left;
  }
  Game_Options->f_simultaneous = true;
  EXPECT_TRUE(Matches_Reference(Status_Rows(), "game_main", "status_bar_simultaneous", 2, 40));
}

TEST_F(Main_Screen_Panels_Test, Status_Bar_In_Combat_Shows_The_Flags_Of_The_Sides_In_Empire_Order) {
  std::vector<std::int32_t> switches;
  auto owned = std::make_unique<TNoting_Combat>(switches);
  TNoting_Combat& combat = *owned;
  Set_Main_Panel_Combat(std::move(owned));
  for (int empire : {1, 5}) D().Load_Simulated_Empire_Main_Bitmap(empire, empire);
  screen->Set_Display_Mode(8);
  // The bar in combat without sides is the background that the later pictures are compared with,
  // so whatever differs is a flag.
  const TPng_Picture none = Status_Rows();
  // Given in falling order on purpose of the comparison: empire 1 must still take the first place.
  combat.Sides = {5, 1};
  const TPng_Picture two = Status_Rows();
  // Empire 1 at 718, empire 5 next at 747, nothing in a third place.
  auto differing = [&](int left) {
    int count = 0;
    // Each place is 29 pixels wide, so the second starts at 718 + 29 = 747 and a third would start
    // at 776.
    for (int y = 2; y < 24; ++y)
      for (int x = left; x < left + 29; ++x) count += At(none, x, y) != At(two, x, y);
    return count;
  };
  EXPECT_GT(differing(718), 100);
  EXPECT_GT(differing(747), 100);
  EXPECT_EQ(differing(776), 0);
  // Empire 1 comes first whatever the order of the sides.
  combat.Sides = {1};
  const TPng_Picture one = Status_Rows();
  for (int y = 2; y < 24; ++y)
    for (int x = 718; x < 747; ++x) ASSERT_EQ(At(one, x, y), At(two, x, y)) << x << "," << y;
}

TEST_F(Main_Screen_Panels_Test, Status_Bar_Fits_A_Name_Only_When_It_Changes) {
  Status_Rows();
  EXPECT_EQ(Status().f_empire_name, "Velmar Concord");
  EXPECT_EQ(Status().f_emperor_name, "High Warden Orsa Tevel");
  const std::int32_t short_height = Status().f_empire_name_height;
  EXPECT_NE(short_height, 0);
  // An unchanged name reuses the stored height.
  Status().f_empire_name_height = short_height - 1;
  Status_Rows();
  EXPECT_EQ(Status().f_empire_name_height, short_height - 1);
  // A renamed empire is fitted anew the next frame, smaller for a long name.
  Empire_List->Get_Empire(1)->Set_Empire_Name("Sovereign Velmarine", "Commonwealth of Stars");
  Status_Rows();
  EXPECT_EQ(Status().f_empire_name, "Sovereign Velmarine Commonwealth of Stars");
  // Compared without the sign, since a font height may be given as a negative number and only its
  // size matters here.
  EXPECT_LT(std::abs(Status().f_empire_name_height), std::abs(short_height));
}

TEST_F(Main_Screen_Panels_Test, Screen_Hands_Help_Reports_To_The_Tooltips_And_Steps_Their_Clock) {
  screen->Show_Help("Main Button 3", "DC Main Button Panel", 1, 0, 3, "", 98, 300, 28, 38, 38,
                    f->dx.get());
  EXPECT_EQ(Current_Help_Rec.Index, 3);
  EXPECT_EQ(Current_Help_Rec.Command, 98);
  EXPECT_EQ(Current_Help_Rec.Left, 300);
  // The report alone only starts the delay; nothing is shown until the clock has run.
  EXPECT_FALSE(Current_Help_Rec.Shown);
  // The game's clocks step the tooltip delay.
  const TDC_Main_Clocks clocks = Game_Clocks();
  ASSERT_TRUE(clocks.Help);
  // The delay adds up over the calls: 400 and then 200 make 600, by which time the tooltip must be
  // shown.
  clocks.Help(400);
  clocks.Help(200);
  EXPECT_TRUE(Current_Help_Rec.Shown);
}

TEST_F(Main_Screen_Panels_Test, A_Panel_Tooltip_Goes_When_The_Start_Menu_Opens) {
  ASSERT_TRUE(Load_Help_Texts_File(std::string(OVX_RUN_DIR) + "/data/HelpText.txt"));
  const TDC_Button& button = *Bar().f_buttons[3];
  Mouse_At(button.f_left + button.f_width / 2, button.f_top + button.f_height / 2);
  // Frames as the main form draws them: the page (which gathers the help
  // reports), the tooltip clock, then the end of the frame's reporting.
  auto frame = [this] {
    screen->Drawpage();
    // Read before the clock moves on, so the result tells whether the tooltip was showing when the
    // page was drawn; one that this step brings up is first seen in the next frame.
    const bool showing = Help_Text_Is_Showing();
    Help_Text_Timer_Step(100);
    Draw_Help_Text(nullptr);
    return showing;
  };
  bool shown = false;
  // Twenty frames of 100 give the tooltip time to appear, and the loop ends at the first frame
  // that shows it.
  for (int n = 0; n < 20 && !shown; ++n) shown = frame();
  ASSERT_TRUE(shown) << "the tooltip of the button bar's button";
  screen->Launch_Dlg("Dlg Start Menu");
  // Checked before any further frame is drawn: opening the menu itself has to take the tooltip
  // away.
  EXPECT_FALSE(Help_Text_Is_Showing());
  EXPECT_EQ(Current_Help_Rec.Kind, Help_Kind::None);
  // The pointer still rests on the button, and these are as many frames as the tooltip was given
  // to appear before, so a panel still reporting its help under the menu would bring it back here.
  for (int n = 0; n < 20; ++n) EXPECT_FALSE(frame()) << "frame " << n;
  Free_Help_Texts();
}

}  // namespace

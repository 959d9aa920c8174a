// The main screen over the shipped content: the quick start's computer
// empires and the galaxy made up to the first turn, the continuation after a
// load, the login's hand-over and refusal, and every combat and sector-view
// mode entered and left through a combat display the test stands in for.
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Main_Screen_World.h"
#include "core/Global.h"
#include "core/Global_Random.h"
#include "core/Global_Turn.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "galaxy/CreationQuadrant.h"
#include "galaxy/SpaceLst.h"
#include "game/main/DC_Main_Host.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_ScenarioSettings.h"
#include "media/Display_Object.h"
#include "platform/Game_Files.h"
#include "rules/Datafile_Main_Strings.h"
#include "support/Render_Test.h"
#include "support/Shipped_Game.h"
#include "turn/Execordr_Loop.h"
#include "turn/GameSaveLoad.h"
#include "ui/toolkit/DC_Dlg_Progress.h"
#include "ui/windows/setup/DC_Dlg_Login.h"

namespace {

// A combat side whose entries succeed or fail as the test says.
class TTest_Combat_Display : public TCombat_Display {
 public:
  // What Init_Values reports; a test clears it to make the entry into a combat or sector view
  // fail.
  bool Init_Ok = true;
  // The entry last handed to Init_Values. Simulated and Replay_Log_Id answer from it, so the
  // screen gets back what it asked for.
  TCombat_Entry Entry;
  // Pieces_Loaded tells a test whether the entry got past Init_Values: it stays 0 after a refusal
  // and is 1 after a single success.
  int Pieces_Loaded = 0, Values_Freed = 0;
  bool Init_Values(const TCombat_Entry& entry) override {
    Entry = entry;
    return Init_Ok;
  }
  void Free_Values() override { ++Values_Freed; }
  bool Simulated() const override { return Entry.Simulated; }
  std::int32_t Replay_Log_Id() const override { return Entry.Replay_Id; }
  bool Load_Pieces(const TCombat_Entry&) override {
    ++Pieces_Loaded;
    return true;
  }
  // Fixed places for the simulator's sector, so no simulation has to be set up before its modes
  // are entered.
  std::int32_t Space_Simulator_System() const override { return 3; }
  std::int32_t Space_Simulator_Sector() const override { return 44; }
  std::int32_t Ground_Simulator_Planet() const override { return 0; }
};

// Builds a real main screen on an offscreen device for each test, with the real host installed and
// some windows replaced by probes. The model itself is started once for the whole suite, so
// globals a test changes have to be put back.
class Game_Start : public TShipped_Game_Test {
 protected:
  static void SetUpTestSuite() { Start_Shipped_Model(std::make_unique<TTest_Host>(Reports())); }

  void SetUp() override {
    framework = std::make_unique<Render_Test_Framework>(1024, 768);
    // Without OpenGL there is no device to build the screen on, so the test is skipped and not
    // failed.
    if (!framework->dx) GTEST_SKIP() << "no offscreen OpenGL: " << framework->failure;
    Create_Display_Object(*framework->dx);
    // The real host serves the screen during the test; TearDown puts the test host back.
    Install_Host(std::make_unique<TDC_Main_Host>(*framework->dx, framework->form));
    Master_State_Machine = std::make_unique<TMaster_State_Machine>();
    screen = std::make_unique<TDC_Main>(framework->dx.get(), &host_form, nullptr);
    screen->Set_Name_At_Position("Main Window", 0, 0, false);
    screen->Set_Visible(true);
    // Leaves a bare screen, so that a start menu found open later was opened by the code under
    // test.
    Close_Opening_Windows(*screen);
    // The probes take the place of the real windows, letting a test set Values or Result and see
    // how the screen takes them up.
    for (const char* name : {"Dlg Log", "Dlg Designs", "Dlg Login", "Dlg Game Setup"})
      Register_Main_Window(name, [](TXDirectX* dx, THost_Form* form) {
        return std::make_unique<TProbe_Window>(dx, form);
      });
  }
  void TearDown() override {
    // The screen goes first and the framework last, because the screen, the host and the display
    // object were all built on the framework's device.
    screen.reset();
    // Clears the probe factories, which would otherwise stay in the shared window table.
    for (const char* name : {"Dlg Log", "Dlg Designs", "Dlg Login", "Dlg Game Setup"})
      Register_Main_Window(name, nullptr);
    Master_State_Machine.reset();
    // Replaces the host made with the framework's device and form before these are destroyed.
    Install_Host(std::make_unique<TTest_Host>(Reports()));
    Free_Display_Object();
    framework.reset();
    Tutorial_Mode = false;
    Game_Options->Set_Defaults();
  }
  // The frames of the galaxy's making, until the callback or the frame limit.
  void Run_Generation(bool& done) {
    // The frame limit turns a generation that never finishes into a failed check on done and not
    // an endless loop.
    for (int frame = 0; frame < 20000 && !done; ++frame) screen->Timer(20);
  }
  std::int32_t Pending_State() const { return Master_State_Machine->Get_Pending_State(); }

  std::unique_ptr<Render_Test_Framework> framework;
  TCounting_Host_Form host_form;
  std::unique_ptr<TDC_Main> screen;
};

// ==== The quick start ====

struct TQuick_Start_Case {
  const char* Name;
  bool Tutorial;
  // Written to the settings as both the least and the greatest count, so the draw has one possible
  // result.
  std::uint16_t Random_Majors, Random_Minors;
  // The counts expected in the finished empire list, which differ from the drawn ones in both
  // cases.
  int Majors, Minors;
};

TEST_F(Game_Start, Quick_Start_Makes_Its_Computer_Empires_And_The_Galaxy_Up_To_The_First_Turn) {
  // In the second case 25 majors and 3 minors are asked for, but 19 majors and no minors are made:
  // with the player that is 20 empires. The tutorial gives 1 + 3 + 4 = 8.
  const TQuick_Start_Case cases[] = {
      // The tutorial's own counts stand whatever the settings draw.
      {"a tutorial", true, 9, 2, 3, 4},
      {"25 majors drawn", false, 25, 3, 19, 0},
  };
  const std::string folder = "aurelind";
  for (const TQuick_Start_Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Game_Options->Set_Defaults();
    Tutorial_Mode = c.Tutorial;
    TGame_Settings& s = *Game_Settings;
    s.AI_Empires_A_Min_2 = s.AI_Empires_A_Max_2 = c.Random_Majors;
    s.AI_Empires_B_Min_2 = s.AI_Empires_B_Max_2 = c.Random_Minors;
    Set_Random_Seed(31);
    bool done = false, succeeded = false;
    screen->Perform_Quick_Start(folder);
    // The screen's own callback is kept and called from the test's replacement; without that call
    // the game would not go on to its first turn.
    const TDC_Main::TGeneration_Done inner = screen->f_generation_done;
    ASSERT_TRUE(inner);
    std::int32_t pending = 0;
    screen->f_generation_done = [&, inner](bool success) {
      done = true;
      succeeded = success;
      inner(success);
      // Until the first turn's state runs, no empire is current.
      EXPECT_EQ(Current_Empire_Number, 0);
      // Read inside the callback, before another frame can take the pending state up.
      pending = Pending_State();
    };
    EXPECT_EQ(Current_Turn_Number, 367);
    EXPECT_EQ(Current_Empire_Number, 0);
    EXPECT_TRUE(Game_Options->Rule_Switch(1));
    int majors = 0, minors = 0;
    // Empire 1 is the player's and is checked on its own below, so the count begins at 2.
    for (int n = 2; n <= Empire_List->Count(); ++n) {
      const TEmpire* empire = Empire_List->Get_Empire(n);
      ASSERT_NE(empire, nullptr);
      EXPECT_TRUE(empire->Is_Computer_Controlled());
      ++(empire->Minor_Empire ? minors : majors);
    }
    EXPECT_EQ(majors, c.Majors);
    EXPECT_EQ(minors, c.Minors);
    const TEmpire* own = Empire_List->Get_Empire(1);
    ASSERT_NE(own, nullptr);
    EXPECT_FALSE(own->Is_Computer_Controlled());
    EXPECT_EQ(Number_Of_Players, 1 + c.Majors + c.Minors);

    Run_Generation(done);
    ASSERT_TRUE(done);
    EXPECT_TRUE(succeeded);
    EXPECT_EQ(Current_Turn_Number, 367);
    EXPECT_EQ(pending, Master_State::First_Turn);
    EXPECT_FALSE(screen->Is_Busy());
    EXPECT_TRUE(screen->f_panels_shown);
    EXPECT_GT(own->Home_System_Id, 0);
    // The first turn shows the player's home.
    EXPECT_EQ(own->Get_Options().View_System_Id, own->Home_System_Id);
    // One more frame lets the screen drop the progress window that has finished.
    screen->Timer(0);
    EXPECT_EQ(screen->f_dlg_progress_slots[1], nullptr) << "the progress window stayed";
    // A new state machine discards the pending first turn, which would otherwise run into the next
    // case.
    Master_State_Machine = std::make_unique<TMaster_State_Machine>();
  }
}

TEST_F(Game_Start, The_Galaxy_Is_Made_In_Many_Steps_A_Frame_With_Few_Forced_Frames) {
  Game_Options->Set_Defaults();
  Set_Random_Seed(31);
  bool done = false;
  screen->Perform_Quick_Start("aurelind");
  const TDC_Main::TGeneration_Done inner = screen->f_generation_done;
  ASSERT_TRUE(inner);
  screen->f_generation_done = [&, inner](bool success) {
    done = true;
    inner(success);
  };
  // The two stages have 2N + 9 and N + 364 steps; one a frame took one
  // frame each. Within a frame's budget of wall time many of them run, and
  // the progress window asks for a frame at most every 50 ms.
  const int steps = 2 * Game_Settings->Max_Systems + 9 + Game_Settings->Max_Systems + 364;
  // Frames forced while the screen was set up are subtracted, so just those of the generation
  // count.
  const int forced_before = host_form.Frames;
  const auto start = std::chrono::steady_clock::now();
  int frames = 0;
  for (; frames < 20000 && !done; ++frames) screen->Timer(16);
  const double wall_ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  ASSERT_TRUE(done);
  EXPECT_LT(frames, steps / 4) << "frames of " << steps << " steps";
  // One forced frame for each 50 ms of real time, with three to spare: a run of 1000 ms may force
  // 23.
  EXPECT_LE(host_form.Frames - forced_before, wall_ms / 50 + 3) << wall_ms << " ms";
  Master_State_Machine = std::make_unique<TMaster_State_Machine>();
}

TEST_F(Game_Start, A_Quick_Start_Whose_Empire_Cannot_Be_Made_Says_Why_And_Reopens_The_Start_Menu) {
  // The folder does not exist, so the player's empire cannot be made and the start has to break
  // off before any galaxy is begun.
  screen->Perform_Quick_Start("no such folder");
  screen->Timer(0);
  for (const auto& slot : screen->f_dlg_progress_slots) EXPECT_EQ(slot, nullptr);
  ASSERT_TRUE(screen->f_dlg_message);
  EXPECT_EQ(screen->f_dlg_message->f_message, Main_Strings_Text(Sec::DC_Main, 2));
  EXPECT_FALSE(Is_Quadrant_Creation_Running());
  screen->f_dlg_message->Button_Clicked(TDC_Dlg_Message::OK_Button_Name);
  // The answer to the message is taken up on the next frame, which is when the start menu opens.
  screen->Timer(0);
  EXPECT_TRUE(screen->Window_Open("Dlg Start Menu"));
}

// ==== After a load ====

TEST_F(Game_Start, Continue_After_Load_Resumes_By_How_The_Game_Was_Saved) {
  ASSERT_TRUE(New_Shipped_Game(53, 2, 1));
  TEmpire& own = *Empire_List->Get_Empire(1);
  // Pending and Mode are the state and display mode expected afterwards. Saved_Camera tells
  // whether the view comes from the empire's options or stays as it was loaded.
  struct TCase {
    const char* Name;
    TLoad_Result Result;
    std::int32_t Pending, Mode;
    bool Saved_Camera, Start_Menu;
  };
  const TCase cases[] = {
      {"an autosave", {true, false, true}, Master_State::Player_Orders_Carried_Out, 0, true, false},
      {"a plain save", {true, false, false}, Master_State::Giving_Orders, 0, false, false},
      {"no game", {false, false, false}, 0, 1, false, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Both the pending state and the open windows of the case before would be mistaken for results
    // of this one.
    Master_State_Machine = std::make_unique<TMaster_State_Machine>();
    screen->Free_Dialogs();
    Current_Empire_Number = 1;
    Current_System_Number = 2;
    Current_Sector_Number = 3;
    TView_Values loaded;
    // 900 marks the view that came with the load; 1234 in the options below marks the saved one.
    // The first value afterwards tells which was used.
    loaded.Values = {900, 1, 2, 3, 4, 5};
    loaded.Word = 1;
    Host().Set_View_Values(loaded);
    TEmpire_Options& o = own.Get_Options();
    o.View_System_Id = own.Home_System_Id;
    o.View_Object_Id = own.Home_Location;
    // The saved reals are offset by one against the view's values: 1234 at index 1 becomes
    // Values[0]. View_Mode 2 becomes the view's Word.
    o.View_Reals = {0, 1234, 6, 7, 8, 9, 10};
    o.View_Mode = 2;
    screen->Continue_After_Load(c.Result);
    EXPECT_EQ(Pending_State(), c.Pending);
    EXPECT_EQ(screen->f_display_mode, c.Mode);
    EXPECT_EQ(screen->Window_Open("Dlg Start Menu"), c.Start_Menu);
    const TView_Values view = Host().Get_View_Values();
    EXPECT_EQ(view.Values[0], c.Saved_Camera ? 1234 : 900);
    EXPECT_EQ(view.Word, c.Saved_Camera ? 2 : 1);
    EXPECT_EQ(Current_System_Number, c.Saved_Camera ? own.Home_System_Id : 2);
    if (!c.Start_Menu) {
      EXPECT_TRUE(screen->f_panels_shown);
    }
  }
}

// ==== The login ====

TEST_F(Game_Start, A_Login_Of_Nobody_Leaves_The_Screen_Idle_And_A_Player_Gets_His_Home) {
  ASSERT_TRUE(New_Shipped_Game(59, 2, 2));
  // Set to 7 so that the change to system 1 and sector 1 can be seen.
  Current_System_Number = Current_Sector_Number = 7;
  // Empire 0 stands for nobody: the login succeeds, yet no empire becomes current and the screen
  // waits in mode 13.
  screen->Login_Done(true, 0);
  EXPECT_EQ(screen->f_display_mode, 13);
  EXPECT_EQ(Current_Empire_Number, 0);
  EXPECT_EQ(Current_System_Number, 1);
  EXPECT_EQ(Current_Sector_Number, 1);
  EXPECT_FALSE(screen->Is_Busy());

  screen->Login_Done(true, 2);
  const TEmpire& second = *Empire_List->Get_Empire(2);
  EXPECT_EQ(screen->f_display_mode, 0);
  EXPECT_EQ(Current_Empire_Number, 2);
  EXPECT_EQ(Current_System_Number, second.Home_System_Id);
  EXPECT_EQ(Current_Sector_Number, second.Home_Location);
  EXPECT_EQ(Pending_State(), Master_State::Notifications);

  // The login window of the player choice hands its answer over on closing.
  Current_Empire_Number = 0;
  screen->Launch_Login_Dlg(2, 0);
  auto* login = dynamic_cast<TProbe_Window*>(screen->Open_Window("Dlg Login"));
  ASSERT_NE(login, nullptr);
  // The probe's values play the part of the dialog's answer, which names player 2.
  login->Values = {2, 2, 1};
  // Marking the window as closed does nothing by itself; the next frame removes it and passes its
  // values to the login.
  login->Set_Kill_Object(true);
  screen->Timer(0);
  EXPECT_FALSE(screen->Window_Open("Dlg Login"));
  EXPECT_EQ(Current_Empire_Number, 2);
  EXPECT_EQ(screen->f_display_mode, 0);
}

TEST_F(Game_Start, A_Two_Machine_Login_With_Other_Rules_Data_Is_Refused_With_Its_Message) {
  ASSERT_TRUE(New_Shipped_Game(61, 2, 2));
  Game_Options->f_simultaneous = true;
  Game_Options->f_machines = 2;
  // The sums are recorded from the loaded data and one of them is then raised by 1, which makes
  // this game look as if it had been made with other rules data.
  Game_Options->Record_Data_Checksums();
  ++Game_Options->f_checksum_components_data_file;
  Current_Empire_Number = 0;
  screen->Login_Done(true, 1);
  EXPECT_EQ(Current_Empire_Number, 0) << "the player was let in";
  EXPECT_EQ(Pending_State(), 0);
  ASSERT_TRUE(screen->f_dlg_message);
  const auto text = [](int n) { return Main_Strings_Text(Sec::EndTurn_CommandLine, n); };
  // The refusal joins three string entries with spaces into one message.
  EXPECT_EQ(screen->f_dlg_message->f_message, text(3) + " " + text(4) + " " + text(5));
  // The panels are shown first, so that their disappearance after OK is a real change.
  screen->Show_Panels(true);
  screen->f_dlg_message->Button_Clicked(TDC_Dlg_Message::OK_Button_Name);
  screen->Timer(0);
  EXPECT_FALSE(screen->f_panels_shown);
  EXPECT_TRUE(screen->Window_Open("Dlg Start Menu"));
  Game_Options->Set_Defaults();
  Game_Options->f_simultaneous = false;
  Game_Options->f_machines = 1;
}

// ==== A turn passed on ====

TEST_F(Game_Start, A_Turn_Whose_Save_Fails_Names_The_File_And_Is_Tried_Again_On_OK) {
  ASSERT_TRUE(New_Shipped_Game(71, 2, 2));
  Game_Options->f_machines = 2;
  Game_Options->f_save_name = Settings_Folder().string() + "\\stuckpass";
  Current_Game_Date = Game_Settings->Start_Date + 10;
  Current_Empire_Number = 1;
  const std::string name = Make_Saved_Game_Name(true, false, "");
  // A folder where the file goes: the save cannot be written.
  const std::filesystem::path folder = Game_Files::Real_Path(name);
  // A folder already stands under the file's name, which makes the write fail without touching any
  // permissions.
  std::filesystem::create_directories(folder);
  // Runs the state change directly, so the failed save shows its message within this call and no
  // frames are needed.
  Master_State_Machine->Execute_State_Change(Master_State::Player_Start);
  ASSERT_TRUE(screen->f_dlg_message);
  EXPECT_NE(screen->f_dlg_message->f_message.find(Game_Files::Shown_Path(name)), std::string::npos);
  // The turn must not have been passed on: nothing is pending and empire 1 is still current.
  EXPECT_EQ(Pending_State(), 0);
  EXPECT_EQ(Current_Empire_Number, 1);
  screen->f_dlg_message->Button_Clicked(TDC_Dlg_Message::OK_Button_Name);
  // Clearing this clock keeps the frame from running the state machine, so the state requested by
  // OK is still pending when it is read.
  screen->f_clocks.State_Machine = nullptr;
  screen->Timer(0);
  EXPECT_EQ(Pending_State(), Master_State::Player_Start) << "the pass is not tried again";
  std::filesystem::remove_all(folder);
  Game_Options->f_machines = 1;
}

// ==== Combat and sector views ====

// Until the combat start window is registered, a combat the player would be
// offered is fought in the background; with it, the window opens instead.
TEST_F(Game_Start, A_Combat_Offered_Without_Its_Start_Window_Is_Fought_In_The_Background) {
  ASSERT_TRUE(New_Shipped_Game(67, 2, 1));
  const TSpace_Object& home = *Space_Object_List->Get_Object_By_ID(Home_Planet_Id(1));
  Background_Combat_Running = false;
  // Registering nullptr takes the window out of the table, which is the condition that sends the
  // combat to the background.
  Register_Main_Window("Dlg Combat Start", nullptr);
  EXPECT_FALSE(Host().Show_Ground_Combat(home.Id));
  Host().Launch_Combat_Start_Dlg(home.System, home.Sector);
  EXPECT_FALSE(screen->Window_Open("Dlg Combat Start"));
  ASSERT_TRUE(Background_Combat_Running) << "the sector's combat runs in the background";
  // Plays the part of the main loop, stepping the combat until it reports that it is over; the
  // limit ends the loop if it never does.
  for (int frame = 0; frame < 100000 && Background_Combat_Running; ++frame)
    Background_Combat_Running = Host().Step_Background_Space_Combat(100);
  EXPECT_FALSE(Background_Combat_Running) << "a sector of one empire ends at once";

  // With a factory in the table the same call opens the window and leaves the background combat
  // alone.
  Register_Main_Window("Dlg Combat Start", [](TXDirectX* dx, THost_Form* form) {
    return std::make_unique<TProbe_Window>(dx, form);
  });
  // A display that shows ground combats too.
  screen->f_combat_display = std::make_unique<TTest_Combat_Display>();
  Host().Launch_Combat_Start_Dlg(home.System, home.Sector);
  EXPECT_TRUE(screen->Window_Open("Dlg Combat Start"));
  EXPECT_FALSE(Background_Combat_Running);
  EXPECT_TRUE(Host().Show_Ground_Combat(home.Id));
  // Puts the real combat windows back in place of the probe, which the shared table would
  // otherwise keep.
  Register_Combat_Windows();
}

struct TCombat_Case {
  const char* Name;
  // The display mode expected after Enter. Modes 3 to 6 are sector views and 7 to 12 are combats,
  // which is why 7 is the dividing line below.
  std::int32_t Mode;
  bool Sector_View;
  // Enter and Leave are kept as a pair because the modes are left through different calls: a
  // sector view by toggling it again, a combat by the call for space or for ground.
  std::function<void(TDC_Main&)> Enter, Leave;
  const char* Window_After;  // opened on the way out, or nullptr
};

TEST_F(Game_Start, Every_Combat_And_Sector_View_Mode_Gives_Back_What_It_Found) {
  ASSERT_TRUE(New_Shipped_Game(67, 2, 1));
  TLongintList planets;
  Space_Object_List->Get_Player_Planet_IDs(1, planets);
  ASSERT_GT(planets.Count(), 0);
  // The list counts from 1; any planet of the player will do for the ground modes.
  const std::int32_t planet = planets.Get_Item(1);
  const TCombat_Case cases[] = {
      {"space combat", 7, false, [](TDC_Main& s) { s.Set_To_Combat_Mode(0, false, 2, 5); },
       [](TDC_Main& s) { s.Turn_Off_Combat_Mode(); }, nullptr},
      {"space replay", 8, false, [](TDC_Main& s) { s.Replay_Space_Combat(4); },
       [](TDC_Main& s) { s.Turn_Off_Combat_Mode(); }, "Dlg Log"},
      {"simulated space combat", 9, false,
       [](TDC_Main& s) { s.Fight_Simulated_Space_Combat(false); },
       [](TDC_Main& s) { s.Turn_Off_Combat_Mode(); }, "Dlg Designs"},
      {"ground combat", 10, false,
       [planet](TDC_Main& s) { s.Set_To_Ground_Combat_Mode(0, planet, false); },
       [](TDC_Main& s) { s.Turn_Off_Ground_Combat_Mode(); }, nullptr},
      {"ground replay", 11, false, [](TDC_Main& s) { s.Replay_Ground_Combat(6); },
       [](TDC_Main& s) { s.Turn_Off_Ground_Combat_Mode(); }, "Dlg Log"},
      {"simulated ground combat", 12, false,
       [](TDC_Main& s) { s.Fight_Simulated_Ground_Combat(false); },
       [](TDC_Main& s) { s.Turn_Off_Ground_Combat_Mode(); }, "Dlg Designs"},
      {"space sector view", 3, true, [](TDC_Main& s) { s.Toggle_Space_Sector_View(false); },
       [](TDC_Main& s) { s.Toggle_Space_Sector_View(false); }, nullptr},
      {"ground sector view", 4, true,
       [planet](TDC_Main& s) { s.Toggle_Ground_Sector_View(false, planet); },
       [planet](TDC_Main& s) { s.Toggle_Ground_Sector_View(false, planet); }, nullptr},
      {"simulator's space sector view", 5, true,
       [](TDC_Main& s) { s.View_Simulator_Space_Sector(); },
       [](TDC_Main& s) { s.Toggle_Space_Sector_View(true); }, "Dlg Designs"},
      {"simulator's ground sector view", 6, true,
       [](TDC_Main& s) { s.View_Simulator_Ground_Sector(); },
       [](TDC_Main& s) { s.Toggle_Ground_Sector_View(true, 0); }, "Dlg Designs"},
  };
  TView_Values system_view;
  // Values unlike those of the modes, so that a view that was not restored shows up in the
  // comparison.
  system_view.Values = {740, 10, 300, 0, 35, 3};
  system_view.Word = 2;
  // Each of the ten modes is tried twice, once with a display that accepts the entry and once with
  // one that refuses it.
  for (const bool entry_fails : {false, true}) {
    for (const TCombat_Case& c : cases) {
      SCOPED_TRACE(std::string(c.Name) + (entry_fails ? ", entry failing" : ""));
      screen->Free_Dialogs();
      Master_State_Machine = std::make_unique<TMaster_State_Machine>();
      auto display = std::make_unique<TTest_Combat_Display>();
      // The reference is taken before ownership moves to the screen and stays usable as long as
      // the screen keeps this display.
      TTest_Combat_Display& combat = *display;
      combat.Init_Ok = !entry_fails;
      screen->f_combat_display = std::move(display);
      screen->Set_Display_Mode(0);
      Host().Set_View_Values(system_view);
      // From here to the entry, the state that must be found again afterwards is set: speed 3,
      // seed 777, system 1 and sector 5.
      Game_Settings->Combat_Speed = 3;
      Set_Random_Seed(777);
      Current_System_Number = 1;
      Current_Sector_Number = 5;

      c.Enter(*screen);
      if (entry_fails) {
        // A refused entry must stop before the pieces are loaded. Leave is not called in this
        // case, so the screen has to undo its own changes.
        EXPECT_EQ(combat.Pieces_Loaded, 0);
      } else {
        EXPECT_EQ(screen->f_display_mode, c.Mode);
        EXPECT_EQ(combat.Pieces_Loaded, 1);
        EXPECT_EQ(screen->Is_In_Combat(), c.Mode >= 7);
        // The view's Word tells the kinds apart while the mode is on: 20 for a sector view, 10 for
        // a combat, against the 2 it started with.
        EXPECT_EQ(Host().Get_View_Values().Word, c.Sector_View ? 20 : 10);
        // What the combat itself changes is given back; a sector view
        // changes only the view.
        TView_Values moved = system_view;
        // Moves the camera as a player would, from 10 to 99, so that the return of the old view is
        // more than an unchanged value.
        moved.Values[1] = 99;
        Host().Set_View_Values(moved);
        if (!c.Sector_View) {
          Game_Settings->Combat_Speed = 7;
          Set_Random_Seed(1);
          Current_System_Number = Current_Sector_Number = 9;
        }
        c.Leave(*screen);
      }
      // These checks hold for both paths: after a refused entry and after leaving, the screen is
      // in the state set before Enter.
      const TView_Values view = Host().Get_View_Values();
      EXPECT_EQ(view.Values, system_view.Values);
      EXPECT_EQ(view.Word, system_view.Word);
      EXPECT_EQ(screen->f_display_mode, 0);
      EXPECT_EQ(Game_Settings->Combat_Speed, 3);
      EXPECT_EQ(Get_Random_Seed(), 777);
      EXPECT_EQ(Current_System_Number, 1);
      EXPECT_EQ(Current_Sector_Number, 5);
      EXPECT_FALSE(screen->Is_In_Combat());
      // The window the player came from is opened again by leaving the mode, so a refused entry is
      // exempt from this check.
      if (c.Window_After && !entry_fails) {
        EXPECT_TRUE(screen->Window_Open(c.Window_After));
      }
      // A real ground combat's end looks for the next one: none is left.
      if (c.Mode == 10) {
        EXPECT_EQ(Pending_State(), Master_State::End_Of_Turn);
      }
      // A frame later no progress window may remain, whichever way the entry went.
      screen->Timer(0);
      for (const auto& slot : screen->f_dlg_progress_slots) EXPECT_EQ(slot, nullptr);
    }
  }
}

// The designs window closes with 2 to 7 when a simulator asks for a
// simulated combat: fought, fought strategically or its sector viewed, in
// space for 2 to 4 and on the ground for 5 to 7; its Close (1) starts none.
TEST_F(Game_Start, The_Designs_Windows_Simulator_Requests_Start_What_They_Name) {
  ASSERT_TRUE(New_Shipped_Game(67, 2, 1));
  const struct {
    // The answers map to modes or to a window: 2 gives mode 9 and 5 gives mode 12, 4 and 7 give
    // the sector views 5 and 6, while 3 and 6 stay in mode 0 and open the strategic window.
    std::int32_t Answer;
    int Mode;
    const char* Window;
  } cases[] = {{1, 0, nullptr}, {2, 9, nullptr},  {3, 0, "Dlg Combat Strategic"},
               {4, 5, nullptr}, {5, 12, nullptr}, {6, 0, "Dlg Combat Strategic"},
               {7, 6, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Answer);
    screen->Free_Dialogs();
    screen->f_combat_display = std::make_unique<TTest_Combat_Display>();
    screen->Set_Display_Mode(0);
    ASSERT_TRUE(screen->Launch_Dlg("Dlg Designs"));
    auto* designs = dynamic_cast<TProbe_Window*>(screen->Open_Window("Dlg Designs"));
    ASSERT_NE(designs, nullptr);
    // Set before the window is removed, because the screen reads the answer at its removal.
    designs->Result = c.Answer;
    screen->Kill_Child_Control("Dlg Designs");
    EXPECT_EQ(screen->f_display_mode, c.Mode);
    if (c.Window) {
      EXPECT_TRUE(screen->Window_Open(c.Window));
    }
    // Each mode is left by its own call, so that the next case begins from the ordinary view.
    if (c.Mode == 9) screen->Turn_Off_Combat_Mode();
    if (c.Mode == 12) screen->Turn_Off_Ground_Combat_Mode();
    if (c.Mode == 5) screen->Toggle_Space_Sector_View(true);
    if (c.Mode == 6) screen->Toggle_Ground_Sector_View(true, 0);
  }
}
// The real login dialog through the main screen: the fourth wrong password
// of a player's login opens the start menu; a host's reset with nobody
// chosen gives the screen back.
TEST_F(Game_Start, The_Fourth_Wrong_Password_Opens_The_Start_Menu_And_An_Empty_Reset_Returns) {
  ASSERT_TRUE(New_Shipped_Game(71, 2, 2));
  Empire_List->Get_Empire(1)->Set_Player_Name_And_Password("Ada", "Brass Kettle");
  // Puts the real login dialog in place of the probe that SetUp registered under the same name.
  Register_Setup_Windows();
  Current_Empire_Number = 1;
  ASSERT_TRUE(screen->Launch_Login_Dlg(1, 1));
  auto* login = dynamic_cast<TDC_Dlg_Login*>(screen->Open_Window("Dlg Login"));
  ASSERT_NE(login, nullptr);
  for (int attempt = 1; attempt <= 4; ++attempt) {
    // Differs from the password set above in letter case alone, so the test also shows that case
    // matters.
    login->Password_Box().Set_Text("brass kettle");
    login->Button_Clicked(TDC_Dlg_Login::Button_2_Name);
  }
  // The dialog's result is acted on in the next frame, which closes it and opens the start menu.
  screen->Timer(0);
  EXPECT_FALSE(screen->Window_Open("Dlg Login"));
  EXPECT_TRUE(screen->Window_Open("Dlg Start Menu"));
  // The start menu opened by the failed login is cleared away before the second half begins.
  Close_Opening_Windows(*screen);
  ASSERT_TRUE(screen->Launch_Login_Dlg(4, 0));
  login = dynamic_cast<TDC_Dlg_Login*>(screen->Open_Window("Dlg Login"));
  ASSERT_NE(login, nullptr);
  // Button 2 confirms, but with nobody chosen it must leave the dialog open; button 1 then closes
  // it without a choice.
  login->Button_Clicked(TDC_Dlg_Login::Button_2_Name);
  EXPECT_FALSE(login->f_kill_object) << "nobody chosen: the reset waits";
  login->Button_Clicked(TDC_Dlg_Login::Button_1_Name);
  screen->Timer(0);
  EXPECT_FALSE(screen->Window_Open("Dlg Login"));
  EXPECT_FALSE(screen->Is_Busy());
}

}  // namespace

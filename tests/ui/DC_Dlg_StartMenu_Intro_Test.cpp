// The start menu's intro, fades and credits without a display: the gamma
// ramps at fade times 0, 500 and 1000 ms, the intro's phases changing at
// 1000, 5000 and 9000 ms, a key or a mouse release ending it, the gamma
// control taken only full-screen and without the debug switch, and the
// credits pictures shown 2 s after the credits start, 5 s on and 2 s off,
// their sequence kept between viewings and drawn after picture 11 from the
// display's generator only.
#include <gtest/gtest.h>

#include <memory>

#include "core/Global_Random.h"
#include "gamedata/Datafile_DebugSettings.h"
#include "media/XDX_DirectX.h"
#include "support/Shipped_Game.h"
#include "ui/windows/setup/DC_Dlg_StartMenu.h"

namespace {

// The display framework on the null device, started windowed or on the
// 1024 x 768 x 32 full-screen mode.
struct Null_Display {
  TDisplay_Device device;
  TXOwner_Form form;
  std::unique_ptr<TXDirectX> dx;
  explicit Null_Display(bool full_screen) {
    dx = std::make_unique<TXDirectX>(form, device);
    dx->Program_Folder = ::testing::TempDir();
    dx->SetBackSurfaces(1);
    dx->Loaded();
    int mode = 0;
    for (int i = 0; full_screen && i < dx->GetVideoModesCount(); ++i) {
      std::string text;
      dx->GetVideoModeText(i, text);
      if (text == "1024 x 768 x 32") mode = i;
    }
    dx->SetVideoMode(mode);
    dx->StartAll();
  }
};

class StartMenu_Intro : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    Intro_Shown = false;
    Debug_Settings = std::make_unique<TDebug_Settings>();
  }
  void TearDown() override {
    Intro_Shown = true;
    Debug_Settings.reset();
  }
  // Frames of 100 ms up to the time given (ms since the window opened).
  void Run_To(TDC_Dlg_StartMenu& menu, double& now, double until) {
    for (; now < until - 1e-6; now += 100) menu.TimerFired(100);
  }
};

TEST(StartMenu_Ramps, FadeRampEntriesAtTheirTimes) {
  struct Case {
    double t;
    std::uint16_t e1, e128, e255;  // entries 1, 128 and 255
  };
  for (const Case& c :
       {Case{0, 0, 0, 0}, Case{500, 0, 16448, 32639}, Case{1000, 257, 32639, 65021}}) {
    SCOPED_TRACE(c.t);
    const DDGAMMARAMP in = TDC_Dlg_StartMenu::Fade_In_Ramp(c.t);
    EXPECT_EQ(in.red[1], c.e1);
    EXPECT_EQ(in.green[128], c.e128);
    EXPECT_EQ(in.blue[255], c.e255);
    // Fading out at t is fading in at 1000 - t.
    EXPECT_EQ(TDC_Dlg_StartMenu::Fade_Out_Ramp(1000 - c.t), in);
  }
  EXPECT_EQ(TDC_Dlg_StartMenu::Fade_Out_Ramp(1500), TDC_Dlg_StartMenu::Black_Ramp());
  EXPECT_EQ(TDC_Dlg_StartMenu::Picture_Ramp(2000), Normal_Gamma_Ramp());
  EXPECT_EQ(Normal_Gamma_Ramp().red[255], 65280);
}

TEST_F(StartMenu_Intro, ThePhasesChangeAt1000And5000AndTheIntroEndsAt9000) {
  Null_Display display(true);
  TDC_Dlg_StartMenu menu(display.dx.get(), nullptr);
  ASSERT_NE(menu.f_gamma_control, nullptr);
  EXPECT_TRUE(Intro_Shown);
  EXPECT_TRUE(menu.f_intro_wait);
  EXPECT_FALSE(menu.f_main_buttons[1]->f_visible);
  EXPECT_EQ(display.device.Gamma_Ramp(), TDC_Dlg_StartMenu::Black_Ramp());
  struct Case {
    double time;
    bool wait, first, second, fade_in;
  };
  double now = 0;
  for (const Case& c :
       {Case{900, true, false, false, false}, Case{1000, false, true, false, false},
        Case{4900, false, true, false, false}, Case{5000, false, false, true, false},
        Case{8900, false, false, true, false}, Case{9000, false, false, false, true}}) {
    SCOPED_TRACE(c.time);
    Run_To(menu, now, c.time);
    EXPECT_EQ(menu.f_intro_wait, c.wait);
    EXPECT_EQ(menu.f_intro_first, c.first);
    EXPECT_EQ(menu.f_intro_second, c.second);
    EXPECT_EQ(menu.f_fade_in_on, c.fade_in);
  }
  // Half-way through the project's picture the ramp is normal; the menu
  // then fades in over a second and ends normal.
  Run_To(menu, now, 9500);
  EXPECT_EQ(display.device.Gamma_Ramp(), TDC_Dlg_StartMenu::Fade_In_Ramp(500));
  Run_To(menu, now, 10200);
  EXPECT_FALSE(menu.f_fade_in_on);
  EXPECT_TRUE(display.device.Gamma_Ramp_Normal());
  menu.Draw_Control();
  EXPECT_TRUE(menu.f_main_buttons[1]->f_visible);
  EXPECT_TRUE(menu.f_main_buttons[1]->f_enabled);

  // The second opening in the run shows the menu at once.
  TDC_Dlg_StartMenu again(display.dx.get(), nullptr);
  EXPECT_FALSE(again.Intro_Runs());
  EXPECT_FALSE(again.f_fade_in_on);
  EXPECT_TRUE(again.f_main_buttons[1]->f_enabled);
}

TEST_F(StartMenu_Intro, AKeyOrAMouseReleaseEndsTheIntroInAnyPhase) {
  Null_Display display(true);
  struct Case {
    double at;
    bool key;
  };
  for (const Case& c : {Case{500, true}, Case{2500, false}, Case{6000, true}}) {
    SCOPED_TRACE(c.at);
    Intro_Shown = false;
    TDC_Dlg_StartMenu menu(display.dx.get(), nullptr);
    double now = 0;
    Run_To(menu, now, c.at);
    ASSERT_TRUE(menu.Intro_Runs());
    std::uint16_t key = 65;
    if (c.key)
      EXPECT_FALSE(menu.Handle_Key_Down(key, 0)) << "never reported handled";
    else
      menu.Handle_Mouse_Up(1, 0, 10, 10, true);
    EXPECT_FALSE(menu.Intro_Runs());
    EXPECT_TRUE(menu.f_fade_in_on);
    EXPECT_EQ(menu.f_fade_in_time, 0);
    menu.TimerFired(500);
    EXPECT_EQ(display.device.Gamma_Ramp(), TDC_Dlg_StartMenu::Fade_In_Ramp(500));
  }
}

TEST_F(StartMenu_Intro, NoGammaControlInAWindowOrWithTheDebugSwitch) {
  struct Case {
    bool full_screen, switch_off, control;
  };
  for (const Case& c :
       {Case{false, false, false}, Case{true, true, false}, Case{true, false, true}}) {
    SCOPED_TRACE(c.full_screen);
    Debug_Settings->Disable_Gamma_Control = c.switch_off;
    Null_Display display(c.full_screen);
    Intro_Shown = false;
    TDC_Dlg_StartMenu menu(display.dx.get(), nullptr);
    EXPECT_EQ(menu.f_gamma_control != nullptr, c.control);
    // Without a control the intro still runs, and the ramp stays normal.
    EXPECT_TRUE(menu.f_intro_wait);
    EXPECT_EQ(display.device.Gamma_Ramp_Normal(), !c.control);
  }
}

TEST_F(StartMenu_Intro, CreditsPicturesOnAt2sOffAt7sOnAt9sAndTheSequenceIsKept) {
  Intro_Shown = true;
  TDC_Dlg_StartMenu menu(nullptr, nullptr);
  menu.Main_Button_Clicked(TDC_Dlg_StartMenu::Button_Stem + std::string("7"));
  EXPECT_FALSE(menu.f_kill_object);
  ASSERT_TRUE(menu.f_credits_on);
  EXPECT_EQ(menu.f_scroll_y, 461 + 10) << "below the text picture of 0.6 x 768";
  for (int i = 1; i <= 8; ++i) EXPECT_FALSE(menu.f_main_buttons[std::size_t(i)]->f_visible);
  EXPECT_TRUE(menu.f_credits_close_button->f_visible);
  struct Case {
    double time;
    bool shown;
    std::int32_t next;
  };
  double now = 0;
  for (const Case& c : {Case{1900, false, 1}, Case{2000, true, 2}, Case{6900, true, 2},
                        Case{7000, false, 2}, Case{8900, false, 2}, Case{9000, true, 3}}) {
    SCOPED_TRACE(c.time);
    Run_To(menu, now, c.time);
    EXPECT_EQ(menu.f_picture_shown, c.shown);
    EXPECT_EQ(menu.f_next_picture, c.next);
  }
  EXPECT_EQ(menu.f_scroll_y, 471 - 90) << "a pixel each frame of 50 ms or more";
  menu.f_credits_close_button->f_on_click(TDC_Dlg_StartMenu::Credits_Close_Name, 1, 0);
  EXPECT_FALSE(menu.f_credits_on);
  EXPECT_FALSE(menu.f_credits_close_button->f_visible);
  EXPECT_TRUE(menu.f_main_buttons[1]->f_visible);
  EXPECT_FALSE(menu.f_kill_object);

  // The second viewing goes on with picture 3.
  menu.Show_Credits();
  now = 0;
  Run_To(menu, now, 2000);
  EXPECT_TRUE(menu.f_picture_shown);
  EXPECT_EQ(menu.f_next_picture, 4);
}

TEST_F(StartMenu_Intro, CreditsPortraitsComeFromTheDisplaysGeneratorAndStopCountingAt300) {
  Intro_Shown = true;
  TDC_Dlg_StartMenu menu(nullptr, nullptr);
  menu.Show_Credits();
  menu.f_next_picture = 299;
  Set_Random_State(1234);
  Set_Display_Random_Seed(99);
  double now = 0;
  Run_To(menu, now, 2000 + 7000 + 7000);
  EXPECT_EQ(Get_Random_State(), 1234u) << "the game's generator is not drawn from";
  EXPECT_NE(Get_Display_Random_State(), 99u);
  EXPECT_EQ(menu.f_next_picture, 300);
}

}  // namespace

// TDC_Dlg_StartMenu: the full-screen window that greets the player while no
// game is played: the first time in a run an intro of two splash pictures
// faded through the display's gamma ramp, then a background and eight main
// buttons drawn from one button sheet (continue only while the last saved
// game exists), faded in; the credits run inside the window. Quick start, new
// game and the tutorial first activate a game type and reload the game data
// in 45 steps, one a frame at least 20 ms apart, under a progress window;
// Ctrl+U does the same and then opens the utility menu. The window never
// starts a game: it closes with the number of the button pressed last and
// the main screen acts on it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Display_Types.h"
#include "ui/toolkit/DC_Button.h"

class TDisplay_Device;
class TXDirectDrawSurface;
class TDC_Dlg_Message;
class TDC_Dlg_Progress;
class TDC_Dlg_Utility_Menu;
class TDC_Dlg_Select_Game_Type;

// Set once the intro has been played in this run.
extern bool Intro_Shown;

class TDC_Dlg_StartMenu : public TDisplay_Class {
 public:
  // Runs reload step n (1..45); false when it failed.
  using TReload_Step = std::function<bool(int)>;

  static constexpr const char* Window_Name = "Dlg Start Menu";
  static constexpr std::int32_t Width = 1024, Height = 768;
  static constexpr int Button_Count = 8;
  static constexpr std::int32_t Cell_Width = 128, Cell_Height = 26;
  static constexpr std::int32_t Button_Left = 231, Button_Top = 688;
  static constexpr std::int32_t Button_Step_X = 145, Button_Step_Y = 43;
  static constexpr int Step_Count = 45;
  static constexpr double Step_Interval = 20.0;
  static constexpr double Step_Gain = 100.0 / 45.0;
  static constexpr int Help_Category = 1;
  static constexpr int Continue_Button = 3, Tutorial_Button = 5;
  static constexpr std::uint16_t Key_U = 85;
  static constexpr const char* Button_Stem = "TDC_Dlg_StartMenu.Main Control Button ";
  static constexpr const char* Progress_Name = "TDC_Dlg_StartMenu.Dlg Start Menu Progress";
  static constexpr const char* Message_Name = "Dlg Message";
  static constexpr const char* Utility_Menu_Name = "Dlg Utility Menu";
  // The standard game, the tutorial's.
  static constexpr const char* Standard_Game_Type = "Standard OVX";
  // The intro's phases (a black wait, the project's picture, the title's
  // picture) and the fades, in ms.
  static constexpr double Fade_Time = 1000, Wait_Time = 1000, Picture_Time = 4000;
  // The credits: the text moves a pixel every 50 ms; pictures stay 5 s with
  // 2 s between them.
  static constexpr int Credits_Button = 7, Credits_Close_Tag = 9;
  static constexpr double Scroll_Interval = 50, Picture_On_Time = 5000, Picture_Off_Time = 2000;
  static constexpr std::int32_t Credits_Text_Width = 400, Credits_Text_X = 5;
  static constexpr std::int32_t Credits_Close_Left = 449, Credits_Close_Top = 686;
  static constexpr const char* Credits_Close_Name = "TDC_Dlg_StartMenu.Credits Close Button";

  // The gamma ramps of the intro and the fades.
  static DDGAMMARAMP Black_Ramp();
  static DDGAMMARAMP Fade_In_Ramp(double t);
  static DDGAMMARAMP Fade_Out_Ramp(double t);
  // A splash picture's ramp at time t of its phase: fade in, hold, fade out.
  static DDGAMMARAMP Picture_Ramp(double t);
  // One credit line: its text (entry of the window's section, 0 for a blank
  // line) and its font.
  struct TCredit_Line {
    int Entry, Font;
  };
  // The line step of a font: 24 for headings, names and the closing line, 18 for roles.
  static std::int32_t Credit_Line_Step(int font) { return font == 14 ? 18 : 24; }
  static const std::vector<TCredit_Line>& Credit_Lines();

  TDC_Dlg_StartMenu(TXDirectX* direct_x, THost_Form* main_form);
  ~TDC_Dlg_StartMenu() override;

  std::int32_t Get_Width() override { return Width; }
  std::int32_t Get_Height() override { return Height; }
  bool Load_Surfaces() override;
  void Kill_Child_Control(const std::string& name) override;
  void Handle_Mouse_Move(std::uint8_t, std::int32_t, std::int32_t) override {}
  void Handle_Mouse_Down(std::int32_t, std::uint8_t, std::int32_t, std::int32_t) override {}
  void Handle_Mouse_Up(std::int32_t button, std::uint8_t shift, std::int32_t x, std::int32_t y,
                       bool inside) override;
  bool Handle_Key_Down(std::uint16_t& key, std::uint8_t shift) override;
  void Draw_Control() override;
  void Position_Children() override;
  void Timer_Step(double elapsed) override;

  // The number (1..8) of the button pressed last; 0 before any.
  std::uint32_t Get_Choice() const { return f_choice; }
  void Main_Button_Clicked(const std::string& name);
  // Ends the intro at once and starts the menu's fade-in.
  void End_Intro();
  bool Intro_Runs() const { return f_intro_wait || f_intro_first || f_intro_second; }
  void Show_Credits();
  void Close_Credits();
  // The ramp is set through the gamma control when there is one.
  void Set_Gamma(const DDGAMMARAMP& ramp);
  // Continue is offered only while the machine options name a last saved
  // game that exists.
  static bool Last_Game_Exists();
  // The sheet cell of a button in its look.
  static RECT Button_Cell(std::int32_t tag, bool hovered, bool pressed, bool disabled);
  // Where main button i (1..8) stands relative to the window.
  static std::int32_t Button_X(int i) { return Button_Left + Button_Step_X * ((i - 1) % 4); }
  static std::int32_t Button_Y(int i) { return Button_Top + Button_Step_Y * ((i - 1) / 4); }

  std::unique_ptr<TXDirectDrawSurface> f_dds_Intro;   // the title's splash (second shown)
  std::unique_ptr<TXDirectDrawSurface> f_dds_Intro2;  // the project's splash (first shown)
  std::unique_ptr<TXDirectDrawSurface> f_dds_Background;
  std::unique_ptr<TXDirectDrawSurface> f_dds_Buttons;
  std::unique_ptr<TXDirectDrawSurface> f_dds_Credits;
  std::unique_ptr<TXDirectDrawSurface> f_dds_Credits_Text;
  std::unique_ptr<TXDirectDrawSurface> f_dds_Credits_Pic;
  std::unique_ptr<TDC_Dlg_Message> f_dlg_message;
  std::unique_ptr<TDC_Dlg_Progress> f_dlg_progress;
  std::unique_ptr<TDC_Dlg_Utility_Menu> f_dlg_utility_menu;
  std::unique_ptr<TDC_Dlg_Select_Game_Type> f_dlg_select_game_type;
  std::array<std::unique_ptr<TDC_Button>, Button_Count + 1> f_main_buttons;  // 1..8
  std::unique_ptr<TDC_Button> f_credits_close_button;
  std::uint32_t f_choice = 0;
  std::int32_t f_progress_users = 0;
  double f_progress = 0;
  std::int32_t f_step = 0;
  double f_step_time = 0;
  bool f_step_busy = false;
  bool f_reload_on = false;
  bool f_reload_failed = false;
  bool f_close_after_reload = false;
  bool f_utility_after_reload = false;
  bool f_credits_on = false;
  bool f_intro_wait = false, f_intro_first = false, f_intro_second = false;
  double f_intro_time = 0;
  double f_fade_in_time = 0;
  bool f_fade_in_on = false;
  double f_scroll_time = 0, f_picture_time = 0;
  bool f_picture_shown = false;
  std::int32_t f_scroll_y = 0;
  std::int32_t f_next_picture = 1;
  // The primary surface's gamma control: only full-screen, and not with the
  // debug setting that turns it off.
  TDisplay_Device* f_gamma_control = nullptr;
  // The step routine; tests put their own in its place.
  TReload_Step f_reload_step;

 private:
  bool Load_Pictures();
  bool Load_Credits_Pictures();
  void Free_Credits_Pictures();
  void Take_Gamma_Control();
  void Start_Intro();
  // One frame of the intro's phases, and of the menu's fade-in; each false
  // when it does not run.
  bool Intro_Step(double elapsed);
  bool Fade_In_Step(double elapsed);
  void Credits_Step(double elapsed);
  void Switch_Credits_Picture();
  void Draw_Centred(const TXDirectDrawSurface* picture);
  void Draw_Credits();
  void Draw_Main_Button(std::int32_t tag, std::int32_t left, std::int32_t top, std::int32_t width,
                        std::int32_t height, bool hovered, bool pressed, bool disabled);
  void Show_Main_Buttons();
  void Set_Main_Buttons_Enabled(bool enabled);
  void Begin_New_Game_Choice();
  void Choose_Game_Type();
  void Start_Staged_Reload();
  bool Run_Step(int n);
  void Open_Progress();
  void Release_Progress();
  void End_Reload();
  void Tell_Reload_Failure();
  void Open_Utility_Menu();
};

// The core, data-file and picture step of the 45-step reload (1 loads
// nothing; 2..8 core data, 9..39 the load table, 40..45 the pictures).
bool Start_Menu_Reload_Step(int n);

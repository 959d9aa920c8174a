// TDC_Dlg_StartMenu: the full-screen window that greets the player while no
// game is played: a background and eight main buttons drawn from one button
// sheet (continue only while the last saved game exists). Quick start, new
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

#include "ui/toolkit/DC_Button.h"

class TXDirectDrawSurface;
class TDC_Dlg_Message;
class TDC_Dlg_Progress;
class TDC_Dlg_Utility_Menu;
class TDC_Dlg_Select_Game_Type;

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

  TDC_Dlg_StartMenu(TXDirectX* direct_x, THost_Form* main_form);
  ~TDC_Dlg_StartMenu() override;

  std::int32_t Get_Width() override { return Width; }
  std::int32_t Get_Height() override { return Height; }
  bool Load_Surfaces() override;
  void Kill_Child_Control(const std::string& name) override;
  void Handle_Mouse_Move(std::uint8_t, std::int32_t, std::int32_t) override {}
  void Handle_Mouse_Down(std::int32_t, std::uint8_t, std::int32_t, std::int32_t) override {}
  void Handle_Mouse_Up(std::int32_t, std::uint8_t, std::int32_t, std::int32_t, bool) override {}
  bool Handle_Key_Down(std::uint16_t& key, std::uint8_t shift) override;
  void Draw_Control() override;
  void Position_Children() override;
  void Timer_Step(double elapsed) override;

  // The number (1..8) of the button pressed last; 0 before any.
  std::uint32_t Get_Choice() const { return f_choice; }
  void Main_Button_Clicked(const std::string& name);
  // Continue is offered only while the machine options name a last saved
  // game that exists.
  static bool Last_Game_Exists();
  // The sheet cell of a button in its look.
  static RECT Button_Cell(std::int32_t tag, bool hovered, bool pressed, bool disabled);
  // Where main button i (1..8) stands relative to the window.
  static std::int32_t Button_X(int i) { return Button_Left + Button_Step_X * ((i - 1) % 4); }
  static std::int32_t Button_Y(int i) { return Button_Top + Button_Step_Y * ((i - 1) / 4); }

  std::unique_ptr<TXDirectDrawSurface> f_dds_Background;
  std::unique_ptr<TXDirectDrawSurface> f_dds_Buttons;
  std::unique_ptr<TDC_Dlg_Message> f_dlg_message;
  std::unique_ptr<TDC_Dlg_Progress> f_dlg_progress;
  std::unique_ptr<TDC_Dlg_Utility_Menu> f_dlg_utility_menu;
  std::unique_ptr<TDC_Dlg_Select_Game_Type> f_dlg_select_game_type;
  std::array<std::unique_ptr<TDC_Button>, Button_Count + 1> f_main_buttons;  // 1..8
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
  // The step routine; tests put their own in its place.
  TReload_Step f_reload_step;

 private:
  bool Load_Pictures();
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

// The start menu: its pictures and buttons, the new-game question, the
// staged reload under its progress window, and the utility menu after a
// reload asked for by Ctrl+U. The intro and the credits have files of their
// own.
#include "ui/windows/setup/DC_Dlg_StartMenu.h"

#include <cmath>
#include <cstdio>

#include "common_music/Sound_Music.h"
#include "core/GameStringUtilities.h"
#include "core/Host_Interface.h"
#include "core/MachineOptions.h"
#include "core/Path_Settings.h"
#include "core/Struct.h"
#include "gamedata/Datafile_DebugSettings.h"
#include "gamedata/Datafile_GameSettings.h"
#include "media/XDX_DrawSurface.h"
#include "media/XDX_Surfaces.h"
#include "platform/Game_Files.h"
#include "rules/Datafile_Base_Loader.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "ui/toolkit/DC_Dlg_Message.h"
#include "ui/toolkit/DC_Dlg_Progress.h"
#include "ui/windows/setup/DC_Dlg_Select_Game_Type.h"
#include "ui/windows/setup/DC_Dlg_Utility_Menu.h"

// Drives the start menu from one timer: Timer_Step serves the intro first, then the credits, then
// the fade-in, and otherwise moves the reload on by at most one step. Buttons and keys open a
// child window, arm the reload or mark this window for closing; when a child closes,
// Kill_Child_Control reads its result and chooses what follows. f_reload_on keeps the main buttons
// disabled while f_step, f_step_time and f_step_busy pace the steps. End_Reload runs after the
// last or a failed step, before the close, the utility menu or the failure message.
bool Start_Menu_Reload_Step(int n) {
  if (n >= 2 && n <= 8) return Load_Core_Data_Step(n - 1);
  if (n >= 9 && n <= 39) return Load_Data_File_Step(n - 8);
  if (n >= 40 && n <= 45) return Host().Load_Picture_Step(n - 39);
  return true;
}

// Outlives the window object, so a start menu made later in the same run goes straight to its
// buttons.
bool Intro_Shown = false;

namespace {

// A button of the window's own drawing from the sheet, 128 x 26.
std::unique_ptr<TDC_Button> Make_Start_Menu_Button(TXDirectX* direct_x, THost_Form* main_form,
                                                   std::int32_t tag) {
  auto button = std::make_unique<TDC_Button>(direct_x, main_form);
  button->Set_Size(TDC_Dlg_StartMenu::Cell_Width, TDC_Dlg_StartMenu::Cell_Height);
  button->f_no_picture = true;
  // The draw value comes back as the tag of f_on_draw, where Button_Cell turns it into a column of
  // the sheet.
  button->Set_Draw_Value(tag);
  return button;
}

void Free_Start_Menu_Surface(std::unique_ptr<TXDirectDrawSurface>& surface) {
  if (surface) surface->Stop();
  surface.reset();
}

}  // namespace

TDC_Dlg_StartMenu::TDC_Dlg_StartMenu(TXDirectX* direct_x, THost_Form* main_form)
    : TDisplay_Class(direct_x, main_form, Kind_Window), f_reload_step(Start_Menu_Reload_Step) {
  if (Game_Settings) Sound_Game_Start_Music(Game_Settings->Get_Random_Game_Start_Music());
  // The options must be read before the buttons are shown, since Last_Game_Exists takes the saved
  // game's name from them.
  if (Machine_Options) Machine_Options->Load();
  Load_Pictures();
  // Comes before Start_Intro, whose fades go through the gamma control.
  Take_Gamma_Control();
  const auto draw = [this](const std::string&, std::int32_t tag, TXDirectX*, std::int32_t left,
                           std::int32_t top, std::int32_t width, std::int32_t height, bool hovered,
                           bool pressed, bool disabled) {
    Draw_Main_Button(tag, left, top, width, height, hovered, pressed, disabled);
  };
  // Slot 0 of the array stays empty, so that index, sheet column and the digit in the button's
  // name are the same number.
  for (int i = 1; i <= Button_Count; ++i) {
    auto button = Make_Start_Menu_Button(direct_x, main_form, i);
    button->Set_Help_Info(1, Help_Category, i, std::string(), 0);
    button->f_on_draw = draw;
    button->f_on_click = [this](const std::string& name, std::int32_t, std::uint8_t) {
      Main_Button_Clicked(name);
    };
    button->Set_Name_And_Position(Button_Stem + std::to_string(i), 0, 0);
    button->Set_Visible(false);
    // The raw pointer stays valid after the move below, because moving a unique_ptr does not move
    // the button itself.
    Add_Child_Control(button.get());
    f_main_buttons[std::size_t(i)] = std::move(button);
  }
  f_credits_close_button = Make_Start_Menu_Button(direct_x, main_form, Credits_Close_Tag);
  f_credits_close_button->f_on_draw = draw;
  f_credits_close_button->f_on_click = [this](const std::string&, std::int32_t, std::uint8_t) {
    Close_Credits();
  };
  f_credits_close_button->Set_Name_And_Position(Credits_Close_Name, 0, 0);
  f_credits_close_button->Set_Visible(false);
  Add_Child_Control(f_credits_close_button.get());
  if (Intro_Shown)
    Show_Main_Buttons();
  else
    Start_Intro();
}

TDC_Dlg_StartMenu::~TDC_Dlg_StartMenu() {
  // Child windows and buttons go before the surfaces, as the buttons draw from f_dds_Buttons.
  f_dlg_utility_menu.reset();
  f_dlg_progress.reset();
  f_dlg_message.reset();
  for (auto& button : f_main_buttons) button.reset();
  f_credits_close_button.reset();
  // The ramp is the program's own: the screen after this window is never
  // left dark by a fade cut short.
  Set_Gamma(Normal_Gamma_Ramp());
  // The control is not owned here: the pointer is just cleared, and after Set_Gamma has used it.
  f_gamma_control = nullptr;
  for (auto* surface : {&f_dds_Intro, &f_dds_Intro2, &f_dds_Background, &f_dds_Buttons})
    Free_Start_Menu_Surface(*surface);
  Free_Credits_Pictures();
}

// Frees the old surfaces first, so it can run again at a reload of surfaces. The chain stops at
// the first failure and leaves the later pictures null, which the drawing methods check for.
bool TDC_Dlg_StartMenu::Load_Pictures() {
  for (auto* surface : {&f_dds_Intro, &f_dds_Intro2, &f_dds_Background, &f_dds_Buttons})
    Free_Start_Menu_Surface(*surface);
  if (!Display_Object || !Path_Settings) return false;
  return Display_Object->Create_Surface(Path_Settings->Get_Developer_Splash_Bitmap(), f_dds_Intro,
                                        "TDC_Dlg_StartMenu_f_dds_Intro", 1) &&
         Display_Object->Create_Surface(Path_Settings->Get_Bmp_Publisher_Bitmap(), f_dds_Intro2,
                                        "TDC_Dlg_StartMenu_f_dds_Intro2", 1) &&
         Display_Object->Create_Surface(Path_Settings->Get_Dlg_Intro_Bitmap(), f_dds_Background,
                                        "TDC_Dlg_StartMenu_f_dds_Background", 1) &&
         Display_Object->Create_Surface(Path_Settings->Get_Buttons_StartMenu_Bitmap(),
                                        f_dds_Buttons, "TDC_Dlg_StartMenu_f_dds_Buttons", 1);
}

bool TDC_Dlg_StartMenu::Load_Surfaces() {
  if (!TDisplay_Class::Load_Surfaces() || !Load_Pictures()) return false;
  // A loaded f_dds_Credits is the sign that the credits are open. The side picture is freed with
  // the rest and appears again when Switch_Credits_Picture next loads one.
  if (!f_dds_Credits) return true;
  Free_Credits_Pictures();
  return Load_Credits_Pictures();
}

bool TDC_Dlg_StartMenu::Last_Game_Exists() {
  return Machine_Options && !Machine_Options->Last_Saved_Game.empty() &&
         Game_Files::File_Exists(Machine_Options->Last_Saved_Game);
}

RECT TDC_Dlg_StartMenu::Button_Cell(std::int32_t tag, bool hovered, bool pressed, bool disabled) {
  // Disabled wins over pressed, and pressed over hovered. Tag 3, hovered only, gives row 1 and the
  // cell from (256, 26) to (384, 52).
  const std::int32_t row = disabled ? 3 : pressed ? 2 : hovered ? 1 : 0;
  const std::int32_t left = (tag - 1) * Cell_Width, top = row * Cell_Height;
  return RECT{left, top, left + Cell_Width, top + Cell_Height};
}

void TDC_Dlg_StartMenu::Draw_Main_Button(std::int32_t tag, std::int32_t left, std::int32_t top,
                                         std::int32_t width, std::int32_t height, bool hovered,
                                         bool pressed, bool disabled) {
  if (!Display_Object || !f_dds_Buttons) return;
  Display_Object->Draw_Surface_Stretched(RECT{left, top, left + width, top + height},
                                         f_dds_Buttons->DDBS(),
                                         Button_Cell(tag, hovered, pressed, disabled));
}

void TDC_Dlg_StartMenu::Set_Main_Buttons_Enabled(bool enabled) {
  for (int i = 1; i <= Button_Count; ++i) {
    // The file check runs on each pass with enabled set, so the continue button follows the saved
    // game's coming and going while the menu is drawn.
    const bool on = enabled && (i != Continue_Button || Last_Game_Exists());
    // Draw_Control gets here on every draw of the menu, so the setter is called on a change only.
    if (f_main_buttons[std::size_t(i)]->f_enabled != on)
      f_main_buttons[std::size_t(i)]->Set_Enabled(on);
  }
}

void TDC_Dlg_StartMenu::Show_Main_Buttons() {
  for (int i = 1; i <= Button_Count; ++i)
    if (!f_main_buttons[std::size_t(i)]->f_visible)
      f_main_buttons[std::size_t(i)]->Set_Visible(true);
  // Without f_reload_on here, the next draw would enable the buttons again in the middle of a
  // reload.
  Set_Main_Buttons_Enabled(!f_reload_on);
}

void TDC_Dlg_StartMenu::Draw_Control() {
  if (f_credits_on) {
    Draw_Credits();
    return;
  }
  // The wait already draws the same splash as the phase after it.
  if (f_intro_wait || f_intro_first) return Draw_Centred(f_dds_Intro2.get());
  if (f_intro_second) return Draw_Centred(f_dds_Intro.get());
  // This is what brings the buttons up once the intro flags are clear, however the intro ended.
  // The returns above keep them hidden until then.
  Show_Main_Buttons();
  if (Display_Object && f_dds_Background) {
    const TXDirectDrawBasicSurface* picture = f_dds_Background->DDBS();
    Display_Object->Draw_Surface_Stretched(
        RECT{f_left, f_top, f_left + Width, f_top + Height}, picture,
        RECT{0, 0, std::int32_t(picture->Width()), std::int32_t(picture->Height())});
  }
}

void TDC_Dlg_StartMenu::Draw_Centred(const TXDirectDrawSurface* picture) {
  if (!Display_Object || !picture || !picture->DDBS()) return;
  const TXDirectDrawBasicSurface* s = picture->DDBS();
  // An 800 x 600 picture lands 112 right of and 84 below the window's corner; a picture larger
  // than the window gets a negative offset.
  Display_Object->Draw_Surface(f_left + (Width - std::int32_t(s->Width())) / 2,
                               f_top + (Height - std::int32_t(s->Height())) / 2, s);
}

void TDC_Dlg_StartMenu::Position_Children() {
  // The names must stay those of the constructor, as Main_Button_Clicked reads the number from
  // them. Button 6 is second in the second row: 231 + 145 = 376 across, 688 + 43 = 731 down.
  for (int i = 1; i <= Button_Count; ++i)
    f_main_buttons[std::size_t(i)]->Set_Name_And_Position(
        Button_Stem + std::to_string(i), f_left + Button_X(i), f_top + Button_Y(i));
  f_credits_close_button->Set_Name_And_Position(Credits_Close_Name, f_left + Credits_Close_Left,
                                                f_top + Credits_Close_Top);
}

// ==== Buttons and keys ====

void TDC_Dlg_StartMenu::Main_Button_Clicked(const std::string& name) {
  const std::string stem = Button_Stem;
  // The name must be the stem, in upper or lower case, plus exactly one character, which limits
  // this scheme to single-digit buttons.
  if (name.size() != stem.size() + 1 || Compare_Text_No_Case(name.substr(0, stem.size()), stem))
    return;
  const int n = name.back() - '0';
  if (n < 1 || n > Button_Count) return;
  // Stored before the action, so Get_Choice keeps the number even when the player cancels the
  // window that follows. It is also the one thing that tells buttons 1 and 2 apart, as both take
  // the same path below.
  f_choice = std::uint32_t(n);
  switch (n) {
    case 1:
    case 2:
      Begin_New_Game_Choice();
      break;
    case Tutorial_Button:
      // The type has to be active before the reload starts, because no type window is opened on
      // this path.
      if (Path_Settings)
        Path_Settings->Set_Game_Type(Standard_Game_Type, Standard_Game_Type, true, false);
      f_close_after_reload = true;
      Start_Staged_Reload();
      break;
    case Credits_Button:
      Show_Credits();
      break;
    // Buttons 3, 4, 6 and 8 need no reload here: the window closes and leaves the rest to the
    // reader of f_choice.
    default:
      Set_Kill_Object(true);
  }
  Set_Gamma(Normal_Gamma_Ramp());
}

void TDC_Dlg_StartMenu::Handle_Mouse_Up(std::int32_t, std::uint8_t, std::int32_t, std::int32_t,
                                        bool) {
  if (Intro_Runs()) End_Intro();
}

bool TDC_Dlg_StartMenu::Handle_Key_Down(std::uint16_t& key, std::uint8_t shift) {
  // A key during the intro does nothing but end it, so Ctrl+U has to be pressed again afterwards.
  if (Intro_Runs()) {
    End_Intro();
  } else if (key == Key_U && (shift & Shift_State::Ctrl)) {
    f_utility_after_reload = true;
    Choose_Game_Type();
  }
  return false;
}

void TDC_Dlg_StartMenu::Begin_New_Game_Choice() {
  // The question comes up while the detail mode is 1; an OK answer sets it to 2 and saves it,
  // which ends the asking.
  if (Machine_Options && Machine_Options->Setup_Detail_Mode == 1 && !f_dlg_message) {
    f_dlg_message = std::make_unique<TDC_Dlg_Message>(f_direct_x, f_main_form);
    f_dlg_message->Setup_Message(Main_Strings_Text(Sec::DC_Dlg_StartMenu, 5),
                                 Main_Strings_Text(Sec::DC_Dlg_StartMenu, 6), std::string(),
                                 std::string(), 3, TDC_Dlg_Message::Pressed_OK,
                                 TDC_Dlg_Message::Pressed_Close, 0, false, nullptr, nullptr);
    f_dlg_message->Set_Name_Centered(Message_Name, true);
    f_dlg_message->Set_Layer(1);
    f_dlg_message->Set_Visible(true);
    Add_Child_Control(f_dlg_message.get());
    return;
  }
  // While the question is still open, a further click neither repeats it nor opens the type window
  // behind it.
  if (!f_dlg_message) Choose_Game_Type();
}

// The game type window; its OK starts the reload for the type it chose.
void TDC_Dlg_StartMenu::Choose_Game_Type() {
  if (f_dlg_select_game_type) return;
  f_dlg_select_game_type = std::make_unique<TDC_Dlg_Select_Game_Type>(f_direct_x, f_main_form);
  f_dlg_select_game_type->Set_Name_Centered(TDC_Dlg_Select_Game_Type::Window_Name, true);
  f_dlg_select_game_type->Set_Layer(1);
  f_dlg_select_game_type->Set_Visible(true);
  Add_Child_Control(f_dlg_select_game_type.get());
}

// ==== The staged reload ====

void TDC_Dlg_StartMenu::Start_Staged_Reload() {
  f_reload_failed = false;
  // A call during a running reload keeps the step count, so the reload goes on instead of starting
  // over. Timer_Step adds one before it runs a step, hence 0 here for step 1.
  if (!f_reload_on) f_step = 0;
  f_reload_on = true;
  Set_Main_Buttons_Enabled(false);
}

void TDC_Dlg_StartMenu::Open_Progress() {
  // One window serves several users: a further opening raises the count, and each needs its own
  // Release_Progress.
  if (f_dlg_progress) {
    ++f_progress_users;
    return;
  }
  f_dlg_progress = std::make_unique<TDC_Dlg_Progress>(f_direct_x, f_main_form);
  f_dlg_progress->Set_Name_Centered(Progress_Name, false);
  f_dlg_progress->Set_Redraw_Every_Step();
  f_dlg_progress->Set_Visible(true);
  Add_Child_Control(f_dlg_progress.get());
  f_progress_users = 1;
  if (Display_Object) Display_Object->f_show_mouse_pointer = false;
}

void TDC_Dlg_StartMenu::Release_Progress() {
  if (f_progress_users > 0) --f_progress_users;
  if (f_progress_users > 0 || !f_dlg_progress) return;
  if (Display_Object) Display_Object->f_show_mouse_pointer = true;
  // The object itself is freed in Kill_Child_Control, under Progress_Name.
  f_dlg_progress->Set_Kill_Object(true);
}

bool TDC_Dlg_StartMenu::Run_Step(int n) {
  // A call that has nothing to run reports success, since false would end the reload as failed.
  // The busy flag keeps a step from starting inside another one.
  if (!f_reload_on || f_step_busy) return true;
  f_step_busy = true;
  bool ok = true;
  if (n == 1) {
    Open_Progress();
    f_progress = 0;
  } else {
    // Set before the step runs, so the text matches the work under way. Steps 2 to 8 leave the
    // window's text as it is.
    if (f_dlg_progress && n >= 9)
      f_dlg_progress->Set_Progress_Text(Main_Strings_Text(Sec::DC_Dlg_StartMenu, n <= 39 ? 3 : 4));
    ok = f_reload_step(n);
    // Step 1 gains nothing, so step 9 shows 8 x 2.22 = 18 percent and step 45 shows 98; End_Reload
    // fills the bar to 100.
    f_progress += Step_Gain;
    if (f_dlg_progress) f_dlg_progress->Set_Percent(std::int32_t(std::lround(f_progress)));
  }
  f_step_busy = false;
  return ok;
}

void TDC_Dlg_StartMenu::End_Reload() {
  // Cleared before the buttons are enabled, or the next draw would disable them again.
  f_reload_on = false;
  f_progress = 100;
  if (f_dlg_progress) f_dlg_progress->Set_Percent(100);
  Set_Main_Buttons_Enabled(true);
  Release_Progress();
}

void TDC_Dlg_StartMenu::Timer_Step(double elapsed) {
  if (Intro_Step(elapsed)) return;
  if (f_credits_on) return Credits_Step(elapsed);
  if (Fade_In_Step(elapsed) || !f_reload_on) return;
  f_step_time += elapsed;
  if (f_step_time < Step_Interval || f_step_busy) return;
  ++f_step;
  const bool ok = Run_Step(f_step);
  // Reset after the step, so the time a slow step took is dropped and not made up by a burst of
  // steps. With 16 ms frames a step runs on every second frame: 16 is too early, 32 is enough.
  f_step_time = 0;
  if (!ok) f_reload_failed = true;
  if (ok && f_step < Step_Count) return;
  End_Reload();
  if (!ok) {
    Tell_Reload_Failure();
    return;
  }
  // The tutorial's flag wins over Ctrl+U's. With neither set, as after a new game choice, the
  // window closes too.
  if (f_close_after_reload || !f_utility_after_reload)
    Set_Kill_Object(true);
  else
    Open_Utility_Menu();
}

// The player stays in the start menu, told which data file did not load and
// why; the same goes to the error output.
void TDC_Dlg_StartMenu::Tell_Reload_Failure() {
  const std::string title = Main_Strings_Text(Sec::GeneralReports, 2);
  const std::string text = Data_File_Failure_Text();
  std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
  Host().Show_Message(title, text);
}

void TDC_Dlg_StartMenu::Open_Utility_Menu() {
  if (f_dlg_utility_menu) return;
  f_dlg_utility_menu = std::make_unique<TDC_Dlg_Utility_Menu>(f_direct_x, f_main_form);
  f_dlg_utility_menu->Set_Name_Centered(Utility_Menu_Name, true);
  f_dlg_utility_menu->Set_Layer(1);
  f_dlg_utility_menu->Set_Visible(true);
  Add_Child_Control(f_dlg_utility_menu.get());
}

// ==== Children closing ====

void TDC_Dlg_StartMenu::Kill_Child_Control(const std::string& name) {
  // A branch needs both the name given at opening and a live pointer, so a second call for the
  // same window does nothing. Freeing the pointer is also what lets the window be opened again.
  if (name == Message_Name && f_dlg_message) {
    f_dlg_message->Set_Visible(false);
    const bool accepted = f_dlg_message->Get_Result_Value() == TDC_Dlg_Message::Pressed_OK;
    f_dlg_message.reset();
    if (accepted && Machine_Options) {
      Machine_Options->Setup_Detail_Mode = 2;
      Machine_Options->Save();
    }
    // The type window follows whatever the answer was; OK merely changes the saved setting first.
    Choose_Game_Type();
  } else if (name == Progress_Name && f_dlg_progress) {
    f_dlg_progress->Set_Visible(false);
    f_dlg_progress.reset();
  } else if (name == TDC_Dlg_Select_Game_Type::Window_Name && f_dlg_select_game_type) {
    f_dlg_select_game_type->Set_Visible(false);
    // The result is read before the window is freed. A cancel drops the Ctrl+U request, which
    // would otherwise send a later new-game reload to the utility menu.
    const bool chosen = f_dlg_select_game_type->Get_Result() == TDC_Dlg_Select_Game_Type::Chosen;
    f_dlg_select_game_type.reset();
    if (chosen)
      Start_Staged_Reload();
    else
      f_utility_after_reload = false;
  } else if (name == Utility_Menu_Name && f_dlg_utility_menu) {
    f_dlg_utility_menu->Set_Visible(false);
    f_dlg_utility_menu.reset();
    f_utility_after_reload = false;
  }
}

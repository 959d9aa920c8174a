// TDC_Main_Status_Bar: the help regions by mode, the clicks that switch the
// date and the resources, the drawing outside and inside combat, and the
// minimise button.
#include "game/main/DC_Main_Status_Bar.h"

#include <cstdio>
#include <ctime>

#include "common_music/Sound_Main.h"
#include "core/Global.h"
#include "core/Global_Formats.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "game/main/DC_Main.h"
#include "game/main/DC_Main_Panel_Combat.h"
#include "gamedata/Datafile_GameSettings.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "turn/GameOptions.h"
#include "ui/toolkit/DC_Button.h"

namespace {

constexpr int Status_Name_Font = 27, Status_Label_Font = 26, Status_Kind_Font = 25;
constexpr std::int32_t Status_Text_Top = 5;
constexpr std::int32_t Status_Help_Section = 53;
// The left edges of the resource icons; each amount ends 4 pixels before its icon.
constexpr std::int32_t Status_Icon_Left[3] = {734, 825, 915};

const std::string& Status_Text(int entry) {
  return Main_Strings_Text(Sec::DC_Main_Status_Bar, entry);
}

// The four help rectangles (x, y, width, height) of the bar.
constexpr std::int32_t Status_Help_Rects[4][4] = {
    {2, 2, 203, 25}, {220, 2, 193, 25}, {428, 2, 193, 25}, {636, 2, 353, 25}};

// The current empire when its number lies in 1..Number_Of_Players.
TEmpire* Status_Current_Empire() {
  if (!Empire_List || Current_Empire_Number < 1 || Current_Empire_Number > Number_Of_Players)
    return nullptr;
  return Empire_List->Get_Empire(Current_Empire_Number);
}

// Colour n (27 to 31) of the settings: the resource colours, white without
// settings.
TColor Status_Resource_Colour(int n) {
  if (!Game_Settings || n < 27 || n > 31) return 0xFFFFFF;
  return TDisplay_Object::Setting_Color(n);
}

// localtime_r writes into the local struct instead of a shared one. Hours, minutes and seconds are
// padded to two digits, so 9:05:07 becomes 09:05:07.
std::string Status_Time_Of_Day() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
  return text;
}

// Milliseconds take three digits: 1 hour, 2 minutes, 3 seconds and 45 milliseconds give
// 01:02:03:045. snprintf cuts an overlong text instead of writing past the buffer.
std::string Status_Combat_Clock(const TPanel_Combat_Clock& c) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d:%03d", int(c.Hours), int(c.Minutes),
                int(c.Seconds), int(c.Milliseconds));
  return text;
}

// Texts on the back buffer's canvas in main fonts.
struct TStatus_Writer {
  // The canvas is borrowed and must outlive the writer. Choose the font before Right or Centre,
  // because both measure the text in the font that is set at that moment.
  TCanvas* Canvas;
  void Font(int n) const { Fonts_Set_Main_Font(Canvas, n); }
  int Width(const std::string& text) const { return Fonts_Text_Width(Canvas, text); }
  void At(int x, int y, const std::string& text) const { Fonts_Draw_Text(Canvas, x, y, text); }
  // A text 30 pixels wide with its right edge at 482 starts at 452.
  void Right(int right, int y, const std::string& text) const { At(right - Width(text), y, text); }
  void Centre(int centre, int y, const std::string& text) const {
    At(centre - Width(text) / 2, y, text);
  }
};

}  // namespace

TDC_Main_Status_Bar::TDC_Main_Status_Bar(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Main_Panel(direct_x, main_form, "TDC_Main_Status_Bar", Width, Height) {
  Load_Mode_Background();
  f_minimize_button = std::make_unique<TDC_Button>(direct_x, main_form);
  f_minimize_button->Set_Style(9);
  f_minimize_button->Set_Image_Index(0);
  f_minimize_button->Set_Help_Info(1, Status_Help_Section, 6, std::string(), 0);
  // The handler keeps a bare pointer to the bar. That holds because the bar owns the button and
  // destroys it with itself.
  f_minimize_button->f_on_click = [this](const std::string&, std::int32_t, std::uint8_t) {
    Minimize_Clicked();
  };
  // This is the place relative to the bar; Position_Children later adds the bar's own left and
  // top.
  f_minimize_button->Set_Name_And_Position(Minimize_Button_Name, Minimize_Left, Minimize_Top);
  f_minimize_button->Set_Visible(true);
  // The panel gets a plain pointer, while f_minimize_button remains the owner.
  Add_Child_Control(f_minimize_button.get());
  // Comes last because it enables or disables the button, which must exist by then, and sets up
  // the help regions for mode 0.
  Set_Display_Mode(0);
}

TDC_Main_Status_Bar::~TDC_Main_Status_Bar() {
  f_minimize_button.reset();
}

// All modes share one picture, so the mode is ignored.
std::string TDC_Main_Status_Bar::Background_File(std::int32_t) const {
  return "Dlg_Main_InfoBar.bmp";
}

// The button's position is given in the same coordinates as the bar's, so it has to be set again
// whenever the bar moves.
void TDC_Main_Status_Bar::Position_Children() {
  if (f_minimize_button)
    f_minimize_button->Set_Name_And_Position(Minimize_Button_Name, f_left + Minimize_Left,
                                             f_top + Minimize_Top);
}

// Switches the button and the help regions to the new mode; what is drawn follows from
// f_display_mode at the next drawing.
void TDC_Main_Status_Bar::Set_Display_Mode(std::int32_t mode) {
  TDC_Main_Panel::Set_Display_Mode(mode);
  // Within 0 to 15 the button is off in modes 1, 2, 13 and 15 and on in the others. A mode outside
  // that range leaves it as it was.
  if (mode >= 0 && mode <= 15 && f_minimize_button)
    f_minimize_button->Set_Enabled(!(mode == 1 || mode == 2 || mode == 13 || mode == 15));
  // The old regions must go first, or they would pile up with each change of mode. Modes without a
  // section end up with none.
  Clear_Help_Area_Regions();
  std::int32_t section = 0, first = 0;
  // Each group of modes has its own help section and first entry, and the four rectangles take
  // consecutive entries: mode 0 uses 2 to 5 of its section, mode 7 uses 1 to 4.
  if (mode == 0 || (mode >= 3 && mode <= 6) || mode == 14) {
    section = Status_Help_Section;
    first = 2;
  } else if (mode >= 7 && mode <= 9) {
    section = 15;
    first = 1;
  } else if (mode >= 10 && mode <= 12) {
    section = 20;
    first = 1;
  }
  if (section == 0) return;
  for (int n = 0; n < 4; ++n) {
    const std::int32_t* r = Status_Help_Rects[n];
    Add_Help_Area_Region(1, section, first + n, std::string(), 0, r[0], r[1], r[2], r[3]);
  }
}

void TDC_Main_Status_Bar::Minimize_Clicked() {
  Play_Sound_Effect(Minimize_Sound, 0);
  if (f_direct_x) f_direct_x->Device().Minimise_Window();
}

// A click only flips a flag, which Draw_System_View reads at the next drawing. The two areas are
// the date or time in the middle and the resources on the right.
void TDC_Main_Status_Bar::Handle_Mouse_Up(std::int32_t, std::uint8_t, std::int32_t x,
                                          std::int32_t y, bool) {
  // Clicks outside the strip from 2 to 28 pixels below the bar's top are ignored.
  if (y < f_top + 2 || y > f_top + 28) return;
  if (x >= f_left + 452 && x <= f_left + 596)
    f_show_time = !f_show_time;
  else if (x >= f_left + 661 && x <= f_left + 964)
    f_other_resources = !f_other_resources;
}

// ---- Drawing ----

void TDC_Main_Status_Bar::Draw_Control() {
  if (!f_visible) return;
  TDC_Main_Panel::Draw_Control();
  if (!f_direct_x) return;
  TCanvas* canvas = &f_direct_x->RenderTarget();
  // Draw_Combat relies on this range, since it uses the mode less 7 as an index into a table of
  // six.
  if (f_display_mode >= 7 && f_display_mode <= 12)
    Draw_Combat(canvas);
  else
    Draw_System_View(canvas);
  // The handle is released once, after either way of drawing has finished with the canvas.
  f_direct_x->RenderTarget().ReleaseHandle();
}

// Draws the flag and resource icons first, then the texts. The texts end early when no single
// player is to be shown, and are left out under a full-screen window.
void TDC_Main_Status_Bar::Draw_System_View(TCanvas* canvas) {
  const std::int32_t left = f_left, top = f_top, y = top + Status_Text_Top;
  const bool idle = f_display_mode == 13;
  TEmpire* empire = Status_Current_Empire();
  if (empire && !idle && Display_Object) {
    Display_Object->Draw_Empire_Main_Bitmap(left + 3, top + 3, Current_Empire_Number, 3, false);
    // The second set has only two resources, 4 and 5, which take the first two icon places; the
    // third stays empty.
    if (f_other_resources) {
      Display_Object->Draw_Resource_Icon(left + Status_Icon_Left[0], y, 4);
      Display_Object->Draw_Resource_Icon(left + Status_Icon_Left[1], y, 5);
    } else {
      for (int n = 1; n <= 3; ++n)
        Display_Object->Draw_Resource_Icon(left + Status_Icon_Left[n - 1], y, n);
    }
  }
  const TStatus_Writer text{canvas};
  const bool simultaneous = Game_Options && Game_Options->f_simultaneous;
  // In a simultaneous game without a current player, or in mode 13, a fixed text and the date
  // replace the names, the clock and the amounts.
  if (simultaneous && (Current_Empire_Number == 0 || idle)) {
    text.Font(Status_Name_Font);
    text.At(left + 40, y, Status_Text(1));
    text.Font(Status_Label_Font);
    text.At(left + 466, y, Status_Text(2));
    text.Font(Status_Name_Font);
    text.At(left + 546, y, Tenths_To_Text(Current_Game_Date));
    return;
  }
  // The cast gives null when the parent is not the main screen, and that counts as having no
  // full-screen window.
  const TDC_Main* owner = dynamic_cast<const TDC_Main*>(f_parent);
  if ((owner && owner->f_full_screen_window) || !empire) return;
  Draw_Names(canvas, empire->Get_Empire_Full_Name(), empire->Get_Emperor_Full_Name());
  if (f_show_time) {
    text.Font(Status_Label_Font);
    text.Right(left + 482, y, Status_Text(13));
    text.Font(Status_Name_Font);
    text.At(left + 520, y, Status_Time_Of_Day());
  } else {
    text.Font(Status_Label_Font);
    text.Right(left + 497, y, Status_Text(2));
    text.Font(Status_Name_Font);
    text.At(left + 546, y, Tenths_To_Text(Current_Game_Date));
  }
  text.Font(Status_Name_Font);
  // The range matches the icons drawn above, and n - first finds the place of each: resource 5 of
  // the second set sits at the second icon.
  const int first = f_other_resources ? 4 : 1, last = f_other_resources ? 5 : 3;
  for (int n = first; n <= last; ++n) {
    // Resources 1 to 5 map to the setting colours 27 to 31.
    Fonts_Set_Color(canvas, Status_Resource_Colour(26 + n));
    const std::int32_t icon = Status_Icon_Left[n - first];
    // Amounts are right-aligned so that longer numbers grow away from the icon: the first ends at
    // 730, before the icon at 734.
    text.Right(left + icon - 4, y, std::to_string(empire->Stored_Amounts[std::size_t(n)]));
  }
}

// Fitting a name to its space is done only when the name changes. The height found is kept, along
// with the emperor's width, and reused in later frames.
void TDC_Main_Status_Bar::Draw_Names(TCanvas* canvas, const std::string& empire_name,
                                     const std::string& emperor_name) {
  const std::int32_t y = f_top + Status_Text_Top;
  Fonts_Set_Main_Font(canvas, Status_Name_Font);
  if (empire_name != f_empire_name) {
    f_empire_name = empire_name;
    f_empire_name_height = Fonts_Fit_Text_Width(canvas, empire_name, Empire_Name_Width);
  } else {
    Fonts_Set_Height(canvas, f_empire_name_height);
  }
  Fonts_Draw_Text(canvas, f_left + 40, y, empire_name);
  // The main font is chosen again because the empire's name was drawn at a height of its own.
  Fonts_Set_Main_Font(canvas, Status_Name_Font);
  if (emperor_name != f_emperor_name) {
    f_emperor_name = emperor_name;
    f_emperor_name_height = Fonts_Fit_Text_Width(canvas, emperor_name, Emperor_Name_Width);
    // Measured after the fit, so that the centring below works with the width at the fitted
    // height.
    f_emperor_name_width = Fonts_Text_Width(canvas, emperor_name);
  } else {
    Fonts_Set_Height(canvas, f_emperor_name_height);
  }
  Fonts_Draw_Text(canvas, f_left + 315 - f_emperor_name_width / 2, y, emperor_name);
}

// Must be called only in modes 7 to 12. Shows the flags of the empires taking part, the kind of
// combat, its place, and the date with the combat clock.
void TDC_Main_Status_Bar::Draw_Combat(TCanvas* canvas) {
  const std::int32_t mode = f_display_mode, left = f_left, top = f_top;
  const TMain_Panel_Combat& combat = Main_Panel_Combat();
  const TDC_Main* owner = dynamic_cast<const TDC_Main*>(f_parent);
  if (!(owner && owner->f_full_screen_window) && combat.Has_Pieces() && Display_Object) {
    std::int32_t x = left + 718;
    for (std::int32_t empire = 1; empire <= 24; ++empire) {
      if (!combat.Takes_Part(empire)) continue;
      Display_Object->Draw_Empire_Main_Bitmap(x, top + 2, empire, 3, false);
      // Only participants advance x, so the flags stand without gaps: with empires 2 and 5 they
      // are at 718 and 747.
      x += 29;
    }
  }
  // Indexed by mode less 7: mode 7 shows entry 3, mode 9 entry 14 and mode 12 entry 15.
  static constexpr int kinds[6] = {3, 4, 14, 5, 6, 15};
  const TStatus_Writer text{canvas};
  text.Font(Status_Kind_Font);
  text.At(left + 20, top + 4, Status_Text(kinds[mode - 7]));
  std::string place;
  // Modes 7 to 9 name the system and the location in it, the rest the planet. If the system cannot
  // be found, the place stays empty and the other texts are still drawn.
  if (mode <= 9) {
    const TSystem* system = System_List && combat.Space_System() > 0
                                ? System_List->Get_System(combat.Space_System())
                                : nullptr;
    if (system)
      place = system->Name + " " + Status_Text(7) + " " +
              TGame_Settings::Get_Location_Text(combat.Space_Location());
  } else {
    place = Status_Text(8) + " " + combat.Ground_Planet_Name();
  }
  const std::int32_t y = top + Status_Text_Top;
  text.Font(Status_Name_Font);
  text.Centre(left + 315, y, place);
  text.Centre(left + 520, y,
              Tenths_To_Text(Current_Game_Date) + "  " + Status_Combat_Clock(combat.Clock()));
  text.Font(Status_Label_Font);
  text.At(left + 665, y, Status_Text(12));
}

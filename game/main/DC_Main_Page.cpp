// The main screen's two drawing passes: the page (progress bars, wait
// texts, the system-view page's lines, status messages and the order
// prompt) and the 3-D pass by display mode; and the popup menu's page,
// drawn last by the main form.
#include <algorithm>
#include <cmath>

#include "core/Global.h"
#include "core/Global_Formats.h"
#include "display/Depth_Sort.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "game/main/DC_Main.h"
#include "game/main/DC_Main_Status_Bar.h"
#include "gamedata/Datafile_GameSettings.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "rules/Datafile_Main_Strings.h"
#include "turn/GameOptions.h"
#include "turn/Master_StateMachine_Simult_Processing.h"
#include "turn/MovementReplay.h"
#include "ui/toolkit/DC_Dlg_Progress.h"
#include "ui/toolkit/DC_Popup_Menu.h"

// Chooses what Draw_Control draws, while Scene_Of_Mode chooses the 3-D scene. The two differ on
// purpose for some modes: 13 has the system page but no scene, and 1, 2 and 15 have a progress
// page alone. A new mode has to be entered in both, or it falls to Nothing in the one left out.
TDC_Main_Page Page_Of_Mode(std::int32_t mode) {
  switch (mode) {
    case 0:
    case 13:
    case 14:
      return TDC_Main_Page::System_View;
    case 1:
    case 15:
      return TDC_Main_Page::Progress_Wait;
    case 2:
      return TDC_Main_Page::Progress_Computer;
    case 3:
    case 5:
      return TDC_Main_Page::Sector_View_Space;
    case 4:
    case 6:
      return TDC_Main_Page::Sector_View_Ground;
    case 7:
    case 8:
    case 9:
      return TDC_Main_Page::Space_Combat_Page;
    case 10:
    case 11:
    case 12:
      return TDC_Main_Page::Ground_Combat_Page;
    default:
      return TDC_Main_Page::Nothing;
  }
}

TDC_Main_Scene Scene_Of_Mode(std::int32_t mode) {
  switch (mode) {
    case 0:
    case 14:
      return TDC_Main_Scene::System;
    case 3:
    case 5:
      return TDC_Main_Scene::Space_Sector_View;
    case 4:
    case 6:
      return TDC_Main_Scene::Ground_Sector_View;
    case 7:
    case 8:
    case 9:
      return TDC_Main_Scene::Space_Combat;
    case 10:
    case 11:
    case 12:
      return TDC_Main_Scene::Ground_Combat;
    default:
      return TDC_Main_Scene::Nothing;
  }
}

// Stacks the optional lines under the status bar so that the sector line moves down to make room.
// With bottom at 100 the sector is at 116 when there is neither line, at 130 with the avoided
// line, at 132 with the note, and at 146 with both, where the avoided line is at 116 and the note
// at 130.
TSystem_Page_Rows System_Page_Rows(std::int32_t bottom, bool avoided, bool note) {
  TSystem_Page_Rows rows;
  std::int32_t last = bottom + 2;
  if (avoided) last = rows.Avoided = bottom + 16;
  if (note) last = rows.Note = last + 14;
  rows.Sector = last + (note ? 16 : 14);
  return rows;
}

namespace {

const std::string& Page_Text(int entry) {
  return Main_Strings_Text(Sec::DC_Main, entry);
}

// A Windows colour (red in the low byte) from 0x00RRGGBB.
TColor Page_Colour(std::uint32_t rgb) {
  // Swaps the outer bytes and keeps the middle one: 0xFF8000 becomes 0x0080FF.
  return (rgb >> 16 & 0xFFu) | (rgb & 0xFF00u) | (rgb & 0xFFu) << 16;
}

// Texts on the back buffer's canvas in main fonts.
struct TPage_Writer {
  // Borrowed from the render target and not owned. Right and Centre measure the text before
  // placing it, so Font has to be called first or the position is worked out for the wrong font.
  TCanvas* Canvas;
  void Font(int n) const { Fonts_Set_Main_Font(Canvas, n); }
  void Colour(std::uint32_t rgb) const { Fonts_Set_Color(Canvas, Page_Colour(rgb)); }
  int Width(const std::string& text) const { return Fonts_Text_Width(Canvas, text); }
  int Height(const std::string& text) const { return Fonts_Text_Height(Canvas, text); }
  void At(int x, int y, const std::string& text) const { Fonts_Draw_Text(Canvas, x, y, text); }
  void Right(int right, int y, const std::string& text) const { At(right - Width(text), y, text); }
  void Centre(int centre, int y, const std::string& text) const {
    At(centre - Width(text) / 2, y, text);
  }
};

bool Any_Progress_Window(
    const std::array<std::unique_ptr<TDC_Dlg_Progress>, TDC_Main::Progress_Slots + 1>& slots) {
  return std::any_of(slots.begin(), slots.end(), [](const auto& slot) { return bool(slot); });
}

TEmpire* Page_Current_Empire() {
  if (!Empire_List || Current_Empire_Number < 1 || Current_Empire_Number > Empire_List->Count())
    return nullptr;
  return Empire_List->Get_Empire(Current_Empire_Number);
}

TSystem* Page_Current_System() {
  if (!System_List || Current_System_Number <= 0) return nullptr;
  return System_List->Get_System(Current_System_Number);
}

}  // namespace

void TDC_Main::Draw_Control() {
  // Any of these windows suppresses the whole page. The login window does not when f_login_mode is
  // 3, and Draw_3D_Objects makes the same exception.
  if (f_full_screen_window || Window_Open("Dlg Start Menu") ||
      (Window_Open("Dlg Login") && f_login_mode != 3) || Any_Progress_Window(f_dlg_progress_slots))
    return;
  // Set after the early return, so it keeps its previous value while one of those windows is open.
  f_popup_menu_shown = f_popup_menu && f_popup_menu->f_visible;
  if (!f_direct_x) return;
  const TPage_Writer page{&f_direct_x->RenderTarget()};
  const std::int32_t w = Get_Width(), h = Get_Height();
  switch (Page_Of_Mode(f_display_mode)) {
    case TDC_Main_Page::System_View:
      if (f_panels_shown && !(f_display_mode == 13 && Command_Line_Processing))
        Draw_System_View_Page();
      break;
    case TDC_Main_Page::Progress_Wait:
    case TDC_Main_Page::Progress_Computer: {
      Draw_Progress_Bars();
      const bool computer = f_display_mode == 2;
      // Mode 2 always shows its text with the number of the current empire. The waiting modes 1
      // and 15 show theirs only when f_wait_text is 1; otherwise the bars stand alone.
      if (!computer && f_wait_text != 1) break;
      const std::string text =
          computer
              ? Page_Text(22) + " " + std::to_string(Current_Empire_Number) + " " + Page_Text(23)
              : Page_Text(24);
      page.Font(21);
      // The text is centred on a line one third down the window: with a height of 600 and a text
      // 20 high it starts at 190. The bars begin 22 below that third, offset by f_top.
      page.Centre(w / 2, h / 3 - page.Height(text) / 2, text);
      break;
    }
    case TDC_Main_Page::Sector_View_Space:
      Draw_System_View_Page();
      Picked_Piece_Follows_Mouse();
      break;
    case TDC_Main_Page::Sector_View_Ground:
      Draw_System_View_Page();
      Picked_Piece_Follows_Mouse();
      break;
    case TDC_Main_Page::Space_Combat_Page:
      // The first argument selects the kind of combat, false for space and true for ground, as it
      // does for Render in Draw_3D_Objects.
      f_combat_display->Draw_Overlay(false, &f_direct_x->RenderTarget(), Combat_Overlay_Frame());
      break;
    case TDC_Main_Page::Ground_Combat_Page:
      f_combat_display->Draw_Overlay(true, &f_direct_x->RenderTarget(), Combat_Overlay_Frame());
      break;
    default:
      break;
  }
  // The cases leave by break and not by return, so that each of them gets here and the canvas
  // handle is released after drawing.
  f_direct_x->RenderTarget().ReleaseHandle();
}

void TDC_Main::Draw_Progress_Bars() {
  if (!Display_Object) return;
  const std::int32_t x0 = Get_Width() / 2 - Bar_Columns / 2;
  const std::int32_t y0 = Get_Height() / 3 + f_top;
  auto bar = [&](std::int32_t value, std::int32_t top, int channel) {
    // A negative value means the bar is not shown. Zero is a real value and still draws one
    // column, because the loop below includes its last index.
    if (value < 0) return;
    const auto n = static_cast<std::int32_t>(std::nearbyint(value / 100.0 * Bar_Columns));
    // At 100 percent n equals Bar_Columns, one past the last column, so it is capped. The cap also
    // holds for values above 100.
    const std::int32_t last = std::min(n, Bar_Columns - 1);
    for (std::int32_t i = 0; i <= last; ++i) {
      // Brightens the bar from left to right: column 0 has level 100, column 200 has 178, and the
      // result is held at 255 so that it fits the byte.
      const auto level =
          static_cast<std::uint8_t>(std::min(255.0, std::nearbyint(100 + i * 0.38990825688)));
      const RECT column{x0 + i, y0 + top, x0 + i + 1, y0 + top + 5};
      Display_Object->Fill_Rect_RGB(column, channel == 0 ? level : 0, channel == 1 ? level : 0,
                                    channel == 2 ? level : 0);
    }
  };
  // The combat bar fills rows 22 to 26 and the next starts at 27, so they touch without
  // overlapping. The other two share one row; if both are shown, the end-of-turn bar is drawn
  // later and covers the movement bar as far as it reaches.
  bar(f_combat_progress, 22, 0);
  bar(f_movement_progress, 27, 1);
  bar(f_end_of_turn_progress, 27, 2);
}

// Wraps the texts already held in f_system_info_texts, so the caller must fill that list first.
// The system and the result count are stored as the key that Draw_System_View_Page compares on
// later draws.
void TDC_Main::Rebuild_System_Info_Cache(std::int32_t system_id, std::int32_t result_count) {
  f_system_info_system = system_id;
  f_system_info_count = result_count;
  f_system_info_lines.clear();
  f_system_info_first.clear();
  if (!f_direct_x) return;
  TCanvas* canvas = &f_direct_x->RenderTarget();
  // The lines are later drawn in font 24, so they must be wrapped with it, or their breaks would
  // not fit the width.
  Fonts_Set_Main_Font(canvas, 24);
  for (const std::string& text : f_system_info_texts) {
    std::vector<std::string> wrapped;
    Fonts_Wrap_Text_To_List(canvas, 0, 0, System_Info_Wrap_Width, 10000, text, 10, wrapped);
    for (std::size_t n = 0; n < wrapped.size(); ++n) {
      f_system_info_lines.push_back(wrapped[n]);
      // Kept in step with f_system_info_lines. Two texts that wrap to two lines and one line give
      // 1, 0, 1, and the drawing code puts a dash before each 1.
      f_system_info_first.push_back(n == 0 ? 1 : 0);
    }
  }
}

// Draws for the system view and the sector views alike, with the display mode and the current
// empire deciding which parts appear. Positions hang from the status bar: right-aligned lines end
// 5 inside its right edge, and the rows count down from its bottom.
void TDC_Main::Draw_System_View_Page() {
  if (!f_direct_x || !f_status_bar) return;
  const TPage_Writer page{&f_direct_x->RenderTarget()};
  const std::int32_t mode = f_display_mode;
  const std::int32_t right = f_status_bar->f_left + f_status_bar->Get_Width() - 5;
  const std::int32_t bottom = f_status_bar->f_top + f_status_bar->Get_Height();
  const std::int32_t left = f_status_bar->f_left;
  if (f_cheat_entry) {
    page.Font(22);
    // The line sits 20 above panel 3, or 262 above the window's lower edge when that panel does
    // not exist.
    page.At(5, Panel(3) ? Panel(3)->f_top - 20 : Get_Height() - 262,
            Page_Text(26) + " " + f_cheat_text);
  }
  TSystem* system = Page_Current_System();
  // With an empire current, the system lines can be drawn. The sector lines in the other branch
  // need the empire number to be 0 as well as a mode from 3 to 6.
  if (Current_Empire_Number != 0) {
    TEmpire* empire = Page_Current_Empire();
    const bool system_view = mode == 0 || mode == 14;
    const bool avoided =
        system_view && system && empire && empire->Is_System_Avoided(Current_System_Number);
    const bool note = system_view && system && empire && empire->Has_Note(Current_System_Number);
    // Worked out before anything is drawn, because the sector line below needs its row even when
    // the lines above it are missing. Outside the system view both flags are false.
    const TSystem_Page_Rows rows = System_Page_Rows(bottom, avoided, note);
    if (system_view && system) {
      page.Font(23);
      // For a system the player has not explored, text 28 stands in place of the name.
      const bool explored = system->Is_Explored_By_Player(Current_Empire_Number);
      page.Right(right, bottom + 2, explored ? system->Name + " " + Page_Text(27) : Page_Text(28));
      page.Font(22);
      if (avoided) {
        page.Colour(0xFF0000);
        page.Right(right, rows.Avoided, Page_Text(29));
      }
      if (note) {
        page.Colour(0xFFFFFF);
        page.Right(right, rows.Note, Page_Text(77));
      }
    }
    if (system_view && Display_Object && Display_Object->f_hover_location > 0 && empire &&
        Shows_Sector_Under_Mouse(*empire)) {
      page.Font(22);
      page.Right(right, rows.Sector,
                 Page_Text(30) + " " +
                     TGame_Settings::Get_Location_Text(Display_Object->f_hover_location));
    }
    const std::int32_t centre = f_status_bar->f_left + f_status_bar->Get_Width() / 2;
    if (mode == 14) {
      page.Font(23);
      page.Centre(centre, bottom + 2, Page_Text(66));
      char date[32];
      // The date is kept in tenths, so 24005 is shown as 2400.5.
      std::snprintf(date, sizeof date, "%.1f", Current_Game_Date / 10.0);
      const bool simultaneous = Game_Options && Game_Options->f_simultaneous;
      // Each replacement works on the result of the one before, filling in the date, the replay
      // phase and then 30 for a simultaneous game or 24 for any other.
      std::string line = Replace_Placeholder(Page_Text(67), Page_Text(68), date);
      line = Replace_Placeholder(line, Page_Text(69), std::to_string(Get_Movement_Replay_Phase()));
      line = Replace_Placeholder(line, Page_Text(70), simultaneous ? "30" : "24");
      page.Font(22);
      page.Centre(centre, bottom + 16, line);
    }
    if (mode == 0 && system && empire && Shows_System_Information(*empire)) {
      // The texts follow the system's ability results and what the viewing
      // player has explored.
      const std::int32_t results =
          system->Get_Ability_Cache_1().Count + system->Get_Ability_Cache_2().Count;
      // Packs the empire and its explored flag into one number without collisions: empire 3 gives
      // 7 when the system is explored and 6 when it is not. Exploring the system therefore renews
      // the texts even if the result count stays the same.
      const std::int32_t viewer = 2 * Current_Empire_Number +
                                  (system->Is_Explored_By_Player(Current_Empire_Number) ? 1 : 0);
      // Fetching and wrapping the texts on every draw is avoided; a change in the system, the
      // result count or the viewer triggers it.
      if (f_system_info_system != Current_System_Number || f_system_info_count != results ||
          f_system_info_viewer != viewer) {
        f_system_info_viewer = viewer;
        // Must come before the rebuild, which wraps what this call puts into f_system_info_texts.
        // The viewer part of the key is stored here because the rebuild sets only the other two.
        system->Get_Ability_Texts(Current_Empire_Number, 0, f_system_info_texts);
        Rebuild_System_Info_Cache(Current_System_Number, results);
      }
      page.Font(23);
      page.At(left + 5, bottom + 2, Page_Text(31));
      page.Font(24);
      if (f_system_info_lines.empty()) {
        page.At(left + 5, bottom + 16, "-");
        page.At(left + 11, bottom + 16, Page_Text(32));
      }
      for (std::size_t n = 0; n < f_system_info_lines.size(); ++n) {
        // Lines are 10 apart, starting 16 below the status bar. Continuation lines keep the indent
        // of the text but get no dash.
        const std::int32_t y = bottom + 16 + 10 * static_cast<std::int32_t>(n);
        if (f_system_info_first[n]) page.At(left + 5, y, "-");
        page.At(left + 11, y, f_system_info_lines[n]);
      }
    }
  } else if (mode >= 3 && mode <= 6) {
    const bool space = mode == 3 || mode == 5;
    page.Font(23);
    page.Right(right, bottom + 2, Page_Text(space ? 33 : 38));
    page.Font(22);
    // Without a current system the name is empty and the line still shows the sector.
    const std::string name = system ? system->Name : std::string();
    page.Right(right, bottom + 16,
               name + " " + Page_Text(34) + " " +
                   TGame_Settings::Get_Location_Text(Current_Sector_Number));
    // Selects three consecutive texts, 35 to 37 for space or 40 to 42 for ground.
    const int first = space ? 35 : 40;
    for (int n = 0; n < 3; ++n) page.At(5, bottom + 40 + 14 * n, Page_Text(first + n));
  }
  page.Font(22);
  const std::int32_t newest_y = Get_Height() + f_top - 312;
  const std::int32_t count = static_cast<std::int32_t>(f_status_messages.size());
  // The last message in the list is the newest and takes the lowest place, with older ones 12
  // higher each: three messages stand at newest_y - 24, newest_y - 12 and newest_y. The colour
  // list is read with the same index and must stay as long as the message list.
  for (std::int32_t n = 0; n < count; ++n) {
    page.Colour(f_status_message_colors[std::size_t(n)]);
    page.At(5, newest_y - 12 * (count - 1 - n), f_status_messages[std::size_t(n)]);
  }
  // The prompt appears only while f_pending_input is 1, centred 20 below panel 2.
  if (f_pending_input == 1 && !f_order_prompt.empty() && f_button_panel) {
    page.Font(22);
    page.Centre(Get_Width() / 2, Panel(2)->f_top + Panel(2)->Get_Height() + 20, f_order_prompt);
  }
}

void TDC_Main::Draw_3D_Objects() {
  // Stops under nearly the same windows as Draw_Control, but hidden panels and command line
  // processing end this pass for every mode, where the page pass tests them for the system view
  // alone.
  if (!f_panels_shown || f_full_screen_window || (Window_Open("Dlg Login") && f_login_mode != 3) ||
      Any_Progress_Window(f_dlg_progress_slots) || Command_Line_Processing)
    return;
  // The point under the mouse on the scene plane, which the clicks read: in
  // the system view the plane its objects and its sector grid lie on, so
  // that a click on a planet finds the planet's sector from every angle.
  const bool system_scene = Scene_Of_Mode(f_display_mode) == TDC_Main_Scene::System;
  if (Display_Object && system_scene) Display_Object->Update_Mouse_World_Z0();
  if (Display_Object && !system_scene) Display_Object->Update_Mouse_World_Z10();
  if (system_scene)
    Draw_Depth_Sorted_Objects(Current_System_Number, Is_Busy(), f_popup_sector,
                              f_display_mode == 14);
  // Without a display object the camera falls back to view mode 0.
  const std::int16_t camera = Display_Object ? std::int16_t(Display_Object->f_view_mode) : 0;
  if (Scene_Of_Mode(f_display_mode) == TDC_Main_Scene::Space_Sector_View)
    f_combat_display->Render(false, camera, f_placement_piece, true);
  // In combat no piece is being placed, so 0 and false are passed; the sector view passes
  // f_placement_piece and true. The ground scenes below make the same distinction through
  // ground_view.
  if (Scene_Of_Mode(f_display_mode) == TDC_Main_Scene::Space_Combat)
    f_combat_display->Render(false, camera, 0, false);
  // The ground scenes read the point under the mouse on the ground itself.
  const TDC_Main_Scene scene = Scene_Of_Mode(f_display_mode);
  const bool ground_view = scene == TDC_Main_Scene::Ground_Sector_View;
  if (ground_view || scene == TDC_Main_Scene::Ground_Combat) {
    // A ground scene is not the system scene, so Update_Mouse_World_Z10 has already run for it
    // above. This call has to stay after that one to give the point on the ground.
    if (Display_Object) Display_Object->Update_Mouse_World_Z0();
    f_combat_display->Render(true, camera, ground_view ? f_placement_piece : 0, ground_view);
  }
}

void TDC_Main::Picked_Piece_Follows_Mouse() {
  float x = 0, y = 0;
  // A placement piece of 0 means none is picked up. The order of the tests matters, as x and y are
  // used only after Mouse_To_Plane has succeeded.
  if (f_placement_piece != 0 && Display_Object && Display_Object->Mouse_To_Plane(x, y, 0))
    f_combat_display->Follow_Mouse(f_placement_piece, x, y);
}

// Gathers the measurements that the combat overlay needs for its layout. The render target is used
// without a test, so f_direct_x must exist; Draw_Control checks it before calling.
TCombat_Overlay_Frame TDC_Main::Combat_Overlay_Frame() {
  TCombat_Overlay_Frame frame;
  frame.Screen_Width = Get_Width();
  frame.Screen_Top = f_top;
  frame.Screen_Height = Get_Height();
  // Without panel 3 the free area reaches down to the full height, and without panel 2 it starts
  // at 0.
  frame.Lower_Panel_Top = Panel(3) ? Panel(3)->f_top : Get_Height();
  frame.Upper_Panel_Bottom = Panel(2) ? Panel(2)->f_top + Panel(2)->Get_Height() : 0;
  TCanvas* canvas = &f_direct_x->RenderTarget();
  // The function holds a plain pointer to the canvas and must not outlive the render target. Each
  // call sets font 22 so that the width is measured in it, and leaves the canvas with that font.
  frame.Text_Width = [canvas](const std::string& text) {
    Fonts_Set_Main_Font(canvas, 22);
    return Fonts_Text_Width(canvas, text);
  };
  return frame;
}

// The menu draws no grey box of its own: its dark translucent backing is
// drawn in the 3-D scene under its page.
void TDC_Main::Draw_Popup_Menu_Backdrop() {
  // Checks the menu's own visibility and not f_popup_menu_shown, which Draw_Control leaves
  // unchanged when it returns early.
  if (Command_Line_Processing || !f_popup_menu || !f_popup_menu->f_visible || !Display_Object)
    return;
  TDC_Popup_Menu& menu = *f_popup_menu;
  Display_Object->Draw_Shade_Rectangle(menu.f_left, menu.f_top, menu.Get_Width(), menu.Get_Height(),
                                       1);
}

void TDC_Main::Draw_Popup_Menu_Page() {
  // Uses the same conditions as the backdrop apart from the display object, so during normal play
  // the two appear and vanish together.
  if (Command_Line_Processing || !f_popup_menu || !f_popup_menu->f_visible) return;
  f_popup_menu->Drawpage();
}

// The alliance and empires windows' shared viewer, frame, view buttons,
// picture sheets, rows, child windows and text pen.
#include "ui/windows/diplomacy/Diplomacy_Window_Support.h"

#include "core/Global.h"
#include "empire/Empire.h"
#include "empire/Empire_EventLog.h"
#include "empire/Politics_Parties.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_DrawSurface.h"
#include "rules/Datafile_Main_Strings.h"
#include "ui/toolkit/DC_Dlg_Base_Main_Map.h"
#include "ui/toolkit/DC_List.h"
#include "ui/toolkit/DC_Log_Entry_List.h"

// Holds what the diplomacy windows have in common: whose view is shown, the stored view number,
// the window frame and view buttons, row shading, child windows and text output. Both setup
// functions read captions and help from a TDiplomacy_Frame, so a window must pass the same one to
// each for them to match. Loading and freeing the type pictures form a pair around the window's
// life, and a TDiplomacy_Pen keeps hold of the render target's canvas until it is destroyed.
TEmpire* Diplomacy_Viewer() {
  return Party_Empire_Object(Party_Empire, Current_Empire_Number);
}

std::uint8_t Diplomacy_View(std::uint8_t TEmpire_Options::*setting) {
  const TEmpire* viewer = Diplomacy_Viewer();
  const std::uint8_t view = viewer ? viewer->Get_Options().*setting : 1;
  // A stored value outside the range also becomes 1: 0 or 9 gives view 1, so one of the five view
  // buttons is checked in any case.
  return view >= 1 && view <= 5 ? view : 1;
}

void Diplomacy_Load_Type_Pictures() {
  if (!Display_Object) return;
  Display_Object->Load_Planet_Types_Bitmap();
  Display_Object->Load_Atmospheres_Bitmap();
}

void Diplomacy_Free_Type_Pictures() {
  if (!Display_Object) return;
  Display_Object->Free_Planet_Types_Bitmap();
  Display_Object->Free_Atmospheres_Bitmap();
}

void Diplomacy_Setup_Frame(TDC_Dlg_Base_Main_Map& window, const TDiplomacy_Frame& frame) {
  window.Set_Title(Main_Strings_Text(frame.Section, 1));
  window.Load_Background(frame.Background, frame.Prefix);
  window.Setup_OK_Cancel_Buttons(std::string(), false, 0, Main_Strings_Text(frame.Section, 2), true,
                                 0);
  window.Set_Title_Bar_Help(1, frame.Help_Group, 1, std::string(), 0);
  window.Set_Bottom_Button_Help(2, 1, frame.Help_Group, frame.Close_Help, std::string(), 0);
  window.Set_Map_Help(1, frame.Help_Group, frame.Map_Help, std::string(), 0);
  // The map button's help entry directly follows the map's own: a Map_Help of 12 makes this one
  // 13.
  window.Set_Map_Button_Help(1, frame.Help_Group, frame.Map_Help + 1, std::string(), 0);
}

void Diplomacy_Setup_View_Buttons(TDC_Dlg_Base_Main_Map& window, const TDiplomacy_Frame& frame,
                                  std::int32_t first_button, int first_help, std::uint8_t view) {
  // Hiding comes first, because view buttons may take numbers from this range and must be set up
  // after it.
  window.Hide_Panel_Buttons_1_To_7();
  for (std::int32_t n = 0; n < 5; ++n) {
    // For n = 2 this is button first_button + 2 with caption entry 5, checked when view is 3.
    window.Setup_Panel_Button(first_button + n, true, Main_Strings_Text(frame.Section, 3 + n), 4, 1,
                              view == n + 1);
    window.Set_Panel_Button_Help(first_button + n, 1, frame.Help_Group, first_help + n,
                                 std::string(), 0);
  }
}

void Diplomacy_Row_Backdrop(const TDC_List& list, std::int32_t n, std::int32_t x, std::int32_t y) {
  // With the mouse on row 4, rows 2 and 6 are filled and row 4 is not.
  if (Display_Object && n % 2 == 0 && n != list.f_hover_index)
    Display_Object->Fill_Rect_RGB(RECT{x, y, x + list.f_width, y + list.Get_Item_Height(n)}, 50, 50,
                                  50);
}

std::uint8_t Diplomacy_Entry_Flags(const TLog_Entry& entry) {
  return entry.Answered ? TDC_Log_Entry_List::Flag_Accept
                        : TDC_Log_Entry_List::Flag_Accept | TDC_Log_Entry_List::Flag_Decline;
}

void Diplomacy_Open_Child(TDisplay_Class& window, TDisplay_Class& child, const char* name) {
  child.Set_Name_Centered(name, true);
  child.Set_Visible(true);
  // The window is given the child's address, so the caller must keep the child alive as long as
  // the window holds it.
  window.Add_Child_Control(&child);
  window.Set_Hidden_Behind_Child(true);
}

// The pen only refers to the canvas of direct_x and must not outlive it.
TDiplomacy_Pen::TDiplomacy_Pen(TXDirectX& direct_x, int font) : m_canvas(direct_x.RenderTarget()) {
  Fonts_Set_Main_Font(&m_canvas, font);
}

TDiplomacy_Pen::~TDiplomacy_Pen() {
  m_canvas.ReleaseHandle();
}

void TDiplomacy_Pen::Font(int font) {
  Fonts_Set_Main_Font(&m_canvas, font);
}

void TDiplomacy_Pen::Colour(std::uint32_t colour) {
  Fonts_Set_Color(&m_canvas, colour);
}

// Measures in the font last chosen, so call Font before Width or Right.
std::int32_t TDiplomacy_Pen::Width(const std::string& text) {
  return Fonts_Text_Width(&m_canvas, text);
}

void TDiplomacy_Pen::Text(std::int32_t x, std::int32_t y, const std::string& text) {
  if (!text.empty()) Fonts_Draw_Text(&m_canvas, x, y, text);
}

void TDiplomacy_Pen::Right(std::int32_t right, std::int32_t y, const std::string& text) {
  // With right = 300 and a text 80 wide, drawing starts at x = 220.
  Text(right - Width(text), y, text);
}

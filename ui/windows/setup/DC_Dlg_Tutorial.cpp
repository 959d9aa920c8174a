// The tutorial pager: a scenario text's title, portrait and lines, its page
// within its group, the buttons that page through the group, and the place
// on the screen the text asks for.
#include "ui/windows/setup/DC_Dlg_Tutorial.h"

#include "core/GameStringUtilities.h"
#include "core/Path_Settings.h"
#include "gamedata/Datafile_ScenarioText.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "media/XDX_DrawSurface.h"
#include "platform/Game_Files.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

namespace {

std::string Tutorial_Text(int entry) {
  return Main_Strings_Text(Sec::DC_Dlg_Tutorial, entry);
}

}  // namespace

// The window owns the list through f_list and hands the base a plain pointer to it. The list's
// bounds are written here and again in Position_Children, so a change to one needs the same change
// in the other.
TDC_Dlg_Tutorial::TDC_Dlg_Tutorial(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_Base(direct_x, main_form, Width, Height, "TDC_Dlg_Tutorial_f_dds_Background", true) {
  Set_Dialog_Title(Tutorial_Text(1));
  Set_Drag_Area(0, 0, Width, 33);
  Load_Background(Path_Settings ? Path_Settings->Get_Dlg_Tutorial_Bitmap() : "");
  f_list = std::make_unique<TDC_List>(direct_x, main_form);
  f_list->Set_Name_And_Bounds(List_Name, f_left + 161, f_top + 49, 334, 172);
  f_list->f_font = Line_Font;
  f_list->f_transparent = true;
  f_list->f_show_selection = false;
  f_list->f_hover_highlight = false;
  f_list->Set_Visible(true);
  Add_Child_Control(f_list.get());
  // Button i takes its caption from entry i + 1, so the three use entries 2, 3 and 4. Slot 0 stays
  // empty.
  for (int i = 1; i <= 3; ++i) f_buttons[i] = Make_Caption_Button(Sec::DC_Dlg_Tutorial, i + 1, 0);
  // This has to follow the loop, because Update_Buttons uses buttons 1 and 2 without a null check.
  Update_Buttons();
}

TDC_Dlg_Tutorial::~TDC_Dlg_Tutorial() {
  Free_Portrait();
}

// The values right and bottom are the largest left and top that keep the whole window on the
// screen. On 1024 by 768 they are 502 and 476, so placement 5 gives left 251 and top 476. When the
// result is false, left and top keep what the caller put in them.
bool TDC_Dlg_Tutorial::Placement_Position(std::int32_t placement, std::int32_t screen_width,
                                          std::int32_t screen_height, std::int32_t& left,
                                          std::int32_t& top) {
  const std::int32_t right = screen_width - Width, bottom = screen_height - Height;
  const std::int32_t centre = right / 2, middle = bottom / 2;
  const std::int32_t places[9][2] = {{0, 0},      {0, bottom}, {right, bottom},
                                     {0, 0},      {right, 0},  {centre, bottom},
                                     {centre, 0}, {0, middle}, {right, middle}};
  if (placement < 1 || placement > 8) return false;
  left = places[placement][0];
  top = places[placement][1];
  return true;
}

// Entry 5 is the pattern; entry 7 is the mark replaced by the page and entry 6 the mark replaced
// by the count.
std::string TDC_Dlg_Tutorial::Counter_Text(std::int32_t page, std::int32_t count) {
  std::string text = Tutorial_Text(5);
  text = Replace_Text(text, Tutorial_Text(7), std::to_string(page), Replace_All);
  return Replace_Text(text, Tutorial_Text(6), std::to_string(count), Replace_All);
}

// An unknown number returns before anything changes, so the page on show stays whole. Otherwise
// the title, list, portrait, place and buttons are all renewed from the one text.
void TDC_Dlg_Tutorial::Show_Text(std::int32_t n) {
  const TScenario_Text* text = Get_Scenario_Text(n);
  if (!text) return;
  f_current_text = n;
  f_current_title = text->Title;
  f_page_count = 0;
  // The group's size is counted over all texts, wherever they stand. With texts 4, 5 and 6 as the
  // sole members of a chapter, each of them gets a count of 3.
  for (std::int32_t i = 1; i <= Scenario_Text_Count; ++i)
    if (const TScenario_Text* other = Get_Scenario_Text(i);
        other && other->Chapter == text->Chapter)
      ++f_page_count;
  f_list->Clear_Items();
  for (const std::string& line : text->Lines)
    f_list->Add_Unselectable_Item("   " + line, "", Line_Height);
  Free_Portrait();
  // Load_Surfaces makes the portrait again from this path, so a path left over from the previous
  // page would bring back the wrong picture on a page without one.
  f_portrait_path.clear();
  // The portrait stays inside the scenarios folder.
  if (!text->Portrait.empty() && Compare_Text_No_Case(text->Portrait, Tutorial_Text(8)) != 0 &&
      Path_Settings && Game_Files::Is_Safe_Relative_Path(text->Portrait)) {
    f_portrait_path = Path_Settings->Get_Scenarios_Folder() + text->Portrait;
    Load_Portrait();
  }
  Place_On_Screen(text->Placement);
  Update_Buttons();
}

// A placement outside 1 to 8 leaves the window where it stands, for instance where the player has
// dragged it.
void TDC_Dlg_Tutorial::Place_On_Screen(std::int32_t placement) {
  if (!Display_Object) return;
  std::int32_t left = f_left, top = f_top;
  if (Placement_Position(placement, Display_Object->Screen_Width(), Display_Object->Screen_Height(),
                         left, top))
    Set_Name_At_Position(f_name, left, top, false);
}

// Previous depends on the page number within the chapter, Next on whether the following text has
// the same chapter. Both buttons move by one text number, so the pages of a chapter have to stand
// in a row and in page order. If text 6 ends a chapter and text 7 starts another, Next is off on
// text 6.
void TDC_Dlg_Tutorial::Update_Buttons() {
  const TScenario_Text* text = Get_Scenario_Text(f_current_text);
  const TScenario_Text* next = Get_Scenario_Text(f_current_text + 1);
  const bool previous_on = text && text->Chapter_Page > 1;
  const bool next_on = text && next && next->Chapter == text->Chapter;
  if (f_buttons[1]->f_enabled != previous_on) f_buttons[1]->Set_Enabled(previous_on);
  if (f_buttons[2]->f_enabled != next_on) f_buttons[2]->Set_Enabled(next_on);
}

void TDC_Dlg_Tutorial::Free_Portrait() {
  if (f_portrait) f_portrait->Stop();
  f_portrait.reset();
}

// Having no picture to load counts as success, so a missing portrait does not make Load_Surfaces
// fail. The result is false only when Create_Surface reports failure.
bool TDC_Dlg_Tutorial::Load_Portrait() {
  Free_Portrait();
  if (f_portrait_path.empty() || !Display_Object || !Game_Files::File_Exists(f_portrait_path))
    return true;
  return Display_Object->Create_Surface(f_portrait_path, f_portrait,
                                        "TDC_Dlg_Tutorial_f_dds_Portrait", 1);
}

void TDC_Dlg_Tutorial::Button_Clicked(const std::string& name) {
  if (Compare_Text_No_Case(name, Previous_Name) == 0) {
    Show_Text(f_current_text - 1);
  } else if (Compare_Text_No_Case(name, Next_Name) == 0) {
    Show_Text(f_current_text + 1);
  } else if (Compare_Text_No_Case(name, Close_Name) == 0) {
    f_close_result = Closed;
    Set_Kill_Object(true);
  }
}

// Key 27 is Esc and takes the same path as the Close button, so both leave the same close result.
bool TDC_Dlg_Tutorial::Handle_Key_Down(std::uint16_t& key, std::uint8_t) {
  if (key != 27) return false;
  Button_Clicked(Close_Name);
  return true;
}

// The names given here are the ones Button_Clicked compares, so the order of both arrays must
// match the button slots. Children that do not exist are passed over.
void TDC_Dlg_Tutorial::Position_Children() {
  const char* names[] = {"", Previous_Name, Next_Name, Close_Name};
  const std::int32_t lefts[] = {0, 34, 136, 397};
  for (int i = 1; i <= 3; ++i)
    if (f_buttons[i]) f_buttons[i]->Set_Name_And_Position(names[i], f_left + lefts[i], f_top + 233);
  if (f_list) f_list->Set_Name_And_Bounds(List_Name, f_left + 161, f_top + 49, 334, 172);
}

bool TDC_Dlg_Tutorial::Load_Surfaces() {
  const bool ok = TDC_Dlg_Base::Load_Surfaces();
  // Load_Portrait stands first so that it runs even when the base failed; with the operands
  // swapped, a false ok would skip it.
  return Load_Portrait() && ok;
}

// The base draws first, so the portrait lies on top of the background.
void TDC_Dlg_Tutorial::Draw_Control() {
  TDC_Dlg_Base::Draw_Control();
  if (f_portrait && f_portrait->DDBS() && Display_Object)
    Display_Object->Draw_Surface(f_left + Portrait_X, f_top + Portrait_Y, f_portrait->DDBS());
}

void TDC_Dlg_Tutorial::Draw_Texts(TXDirectDrawBasicSurface& canvas) {
  const TScenario_Text* text = Get_Scenario_Text(f_current_text);
  if (!text) return;
  // The font is chosen before the widths are measured, since centring depends on them. A title 60
  // pixels wide starts 30 left of Page_Title_X, at 61 from the window's edge.
  Fonts_Set_Main_Font(&canvas, Text_Font);
  Fonts_Draw_Text(&canvas, f_left + Page_Title_X - Fonts_Text_Width(&canvas, f_current_title) / 2,
                  f_top + Page_Title_Y, f_current_title);
  // The page within its group: the number that also decides Previous.
  const std::string counter = Counter_Text(text->Chapter_Page, f_page_count);
  Fonts_Draw_Text(&canvas, f_left + Counter_X - Fonts_Text_Width(&canvas, counter) / 2,
                  f_top + Counter_Y, counter);
}

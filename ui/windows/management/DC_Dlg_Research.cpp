// The research window's frame and rows: construction and freeing, the tabs
// and value buttons, loading the rows from the empire's research, the
// totals, and the slider clicks that change an area's share.
#include "ui/windows/management/DC_Dlg_Research.h"

#include <algorithm>
#include <cmath>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Formats.h"
#include "core/MachineOptions.h"
#include "core/Path_Settings.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Options.h"
#include "gamedata/Datafile_HelpText.h"
#include "gamedata/Datafile_TechArea.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_DrawSurface.h"
#include "media/XDX_Surfaces.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "ui/toolkit/DC_List.h"

namespace {

const std::string& Research_Window_Text(int n) {
  return Main_Strings_Text(Sec::DC_Dlg_Research, n);
}

// Compares without regard to case by raising both sides. Tab labels, group names and help titles
// all go through it, so two groups that differ just in case share one tab.
bool Research_Same_Text(const std::string& a, const std::string& b) {
  return Upper_Case_Text(a) == Upper_Case_Text(b);
}

// The drawing code picks the same two font numbers when it places these texts. A width measured
// here in one font and drawn there in another would put the centred figures off their columns, so
// a change must be made in both places.
constexpr int Research_Figure_Font = 32, Research_Value_Font = 38;
constexpr std::int32_t Research_Name_Fit = 175;

// The help regions: entry, left, top, width, height.
constexpr std::int32_t Research_Help_Regions[][5] = {
    {2, 529, 40, 245, 23}, {3, 18, 40, 510, 23},  {3, 18, 64, 546, 50},  {4, 565, 67, 206, 23},
    {5, 565, 91, 206, 23}, {6, 21, 115, 750, 68}, {8, 395, 723, 379, 23}};

// Measures texts on the framework's render target and gives its context back.
class TResearch_Measure {
 public:
  // A null direct_x leaves the canvas null. Width and Fit then answer 0, so rows can still be
  // filled without a display.
  explicit TResearch_Measure(TXDirectX* direct_x)
      : m_canvas(direct_x ? &direct_x->RenderTarget() : nullptr) {}
  // The context goes back when the object leaves its scope, which is why callers keep a measure in
  // a short block and close it before another one opens.
  ~TResearch_Measure() {
    if (m_canvas) m_canvas->ReleaseHandle();
  }
  // A copy would give the same context back a second time.
  TResearch_Measure(const TResearch_Measure&) = delete;
  TResearch_Measure& operator=(const TResearch_Measure&) = delete;

  void Font(int font) {
    if (m_canvas) Fonts_Set_Main_Font(m_canvas, font);
  }
  std::int32_t Width(const std::string& text) {
    return m_canvas ? Fonts_Text_Width(m_canvas, text) : 0;
  }
  std::int32_t Fit(const std::string& text, std::int32_t width) {
    return m_canvas ? Fonts_Fit_Text_Width(m_canvas, text, width) : 0;
  }

 private:
  TXDirectDrawBasicSurface* m_canvas;
};

}  // namespace

// The empire is looked up afresh on each call instead of being held, so the window follows
// Current_Empire_Number. Callers test for nullptr before they use it.
TEmpire* TDC_Dlg_Research::Empire() {
  return Empire_List ? Empire_List->Get_Empire(Current_Empire_Number) : nullptr;
}

TEmpire_Options* TDC_Dlg_Research::Options() {
  TEmpire* empire = Empire();
  return empire ? &empire->Get_Options() : nullptr;
}

// The order matters. Load_List reads the pressed tab and its label, so the tabs come first, and it
// empties and fills f_list, so the list must exist by then.
TDC_Dlg_Research::TDC_Dlg_Research(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_Base_Main(direct_x, main_form, true) {
  if (Display_Object) {
    // Keeps the result of each load, so that the destructor frees just the sheets this window got.
    // The positions 0 to 5 must stay in step with the indexes used there.
    f_sheets_held = {
        Display_Object->Load_Tech_Areas_Bitmap(),   Display_Object->Load_Components_Bitmap(),
        Display_Object->Load_Facilities_Bitmap(),   Display_Object->Load_Mounts_Bitmap(),
        Display_Object->Load_Cultural_Ach_Bitmap(), Display_Object->Load_Intel_Ach_Bitmap()};
  }
  m_setup_frame();
  m_setup_tabs();
  m_load_pictures();
  m_setup_list();
  Load_List();
  Update_Totals();
}

TDC_Dlg_Research::~TDC_Dlg_Research() {
  // The options are written first because the top line is read from the list, which is destroyed
  // further down. The pressed tab is stored as its button number, counted from 1, and not as its
  // label.
  if (TEmpire_Options* options = Options()) {
    options->Research_Transient_Value = f_list->f_top_index;
    for (std::int32_t tab = 1; tab <= Researching_Tab(); ++tab)
      if (Panel_Button_Is_Checked(tab)) options->Research_Setting_1 = std::uint8_t(tab);
  }
  // The list goes before the rows, since its draw callback reads them.
  f_list.reset();
  f_rows.clear();
  // Both pictures are stopped before they are released, as m_load_pictures also does when it
  // replaces them.
  for (auto* picture : {&f_slider, &f_progress_bar}) {
    if (*picture) (*picture)->Stop();
    picture->reset();
  }
  if (!Display_Object) return;
  if (f_sheets_held[0]) Display_Object->Free_Tech_Areas_Bitmap();
  if (f_sheets_held[1]) Display_Object->Free_Components_Bitmap();
  if (f_sheets_held[2]) Display_Object->Free_Facilities_Bitmap();
  if (f_sheets_held[3]) Display_Object->Free_Mounts_Bitmap();
  if (f_sheets_held[4]) Display_Object->Free_Cultural_Ach_Bitmap();
  if (f_sheets_held[5]) Display_Object->Free_Intel_Ach_Bitmap();
}

void TDC_Dlg_Research::m_setup_frame() {
  Set_Title(Research_Window_Text(1));
  Load_Background(Path_Settings ? Path_Settings->Get_Dlg_Research_Bitmap() : "", Prefix);
  Setup_OK_Cancel_Buttons(std::string(), false, 0, Research_Window_Text(2), true, 0);
  Set_Title_Bar_Help(1, Help_Group, 1, std::string(), 0);
  Set_Bottom_Button_Help(2, 1, Help_Group, 19, std::string(), 0);
  // Each region opens the help entry in its first column. Entry 7 is not in the table because
  // m_setup_list gives it to the list control itself.
  for (const auto& region : Research_Help_Regions)
    Add_Help_Area_Region(1, Help_Group, region[0], std::string(), 0, region[1], region[2],
                         region[3], region[4]);
}

// Builds the labels from the groups of the areas the empire's race may research, then numbers the
// buttons from 1. The researching tab follows the last label, and the value buttons stand at the
// fixed numbers 12 to 14, so the count of labels decides whether the numbers collide.
void TDC_Dlg_Research::m_setup_tabs() {
  const std::string all_label = Main_Strings_Text(Sec::DC_Dlg_Player_Setup, 1);
  f_tab_texts.clear();
  // Keeps the first spelling of a group and drops later ones that differ in case alone. A group
  // named like the all-areas label merges with it in the same way.
  auto add_tab = [this](const std::string& text) {
    for (const std::string& held : f_tab_texts)
      if (Research_Same_Text(held, text)) return;
    f_tab_texts.push_back(text);
  };
  TEmpire* empire = Empire();
  if (empire)
    for (int area = 1; area <= Tech_Area_Count; ++area)
      if (empire->Get_Research().Is_Area_Allowed(area, empire->Get_Race()))
        add_tab(Get_Tech_Area(area)->Group);
  // Added even without an empire, so there is at least one label and f_all_tab finds its place
  // below.
  add_tab(all_label);
  // Sorting by the raised text matches the comparison used for duplicates. The all-areas label is
  // sorted along with the groups, so its place is known only after the search further down.
  std::stable_sort(f_tab_texts.begin(), f_tab_texts.end(),
                   [](const std::string& a, const std::string& b) {
                     return Upper_Case_Text(a) < Upper_Case_Text(b);
                   });
  // The tabs stand in front of the value buttons: at most ten, the
  // all-areas label always among them.
  while (f_tab_texts.size() > std::size_t(Turns_Button - 2)) {
    // The limit is 12 - 2 = 10 labels, which puts the researching tab at 11, just before the turns
    // button. With eleven labels the last one goes, or the tenth if the last is the all-areas
    // label. The loop runs with more than ten entries, so stepping back one stays inside the
    // vector.
    auto last = f_tab_texts.end() - 1;
    if (Research_Same_Text(*last, all_label)) --last;
    f_tab_texts.erase(last);
  }
  f_all_tab = 0;
  for (std::size_t n = 0; n < f_tab_texts.size(); ++n)
    if (Research_Same_Text(f_tab_texts[n], all_label)) f_all_tab = std::int32_t(n) + 1;
  TEmpire_Options* options = Options();
  // A stored 0 means that no tab was chosen yet. It is replaced in the player's options too, so
  // the all-areas tab is the one that starts out pressed.
  if (options && options->Research_Setting_1 == 0)
    options->Research_Setting_1 = std::uint8_t(f_all_tab);
  const std::int32_t chosen = options ? options->Research_Setting_1 : f_all_tab;
  // The value mode is 1 for turns, 2 for progress and 3 for points, the same numbers that index
  // Value_Texts in a row.
  const std::int32_t value_mode = options ? options->Research_Setting_2 : 1;
  for (std::int32_t tab = 1; tab < Researching_Tab(); ++tab) {
    const std::string& text = f_tab_texts[std::size_t(tab - 1)];
    Setup_Panel_Button(tab, true, text, 4, 1, chosen == tab);
    // Looks for the help entry whose title equals the tab's label. A label without a match among
    // entries 9 to 13 gets no help entry here.
    for (int k = 9; k <= 13; ++k)
      if (Help_Texts && Research_Same_Text(Help_Texts->Get_Group_Title(Help_Group, k), text))
        Set_Panel_Button_Help(tab, 1, Help_Group, k, std::string(), 0);
  }
  Setup_Panel_Button(Researching_Tab(), true, Research_Window_Text(7), 4, 1,
                     chosen == Researching_Tab());
  Set_Panel_Button_Help(Researching_Tab(), 1, Help_Group, 14, std::string(), 0);
  // Label, button and help entry all run with the mode: mode 1 is button 12 with text 8 and help
  // 15, mode 3 is button 14 with text 10 and help 17.
  for (std::int32_t mode = 1; mode <= 3; ++mode) {
    Setup_Panel_Button(Turns_Button + mode - 1, true, Research_Window_Text(7 + mode), 4, 2,
                       value_mode == mode);
    Set_Panel_Button_Help(Turns_Button + mode - 1, 1, Help_Group, 14 + mode, std::string(), 0);
  }
  Setup_Panel_Button(Clear_Button, true, Research_Window_Text(16), 1, 0, false);
  Set_Panel_Button_Help(Clear_Button, 1, Help_Group, 18, std::string(), 0);
}

// Runs from the constructor and again from Load_Surfaces, so it drops the old pictures before it
// makes new ones. The result is that of the slider picture.
bool TDC_Dlg_Research::m_load_pictures() {
  for (auto* picture : {&f_progress_bar, &f_slider}) {
    if (*picture) (*picture)->Stop();
    picture->reset();
  }
  if (!Display_Object || !Path_Settings) return false;
  Display_Object->Create_Surface(Path_Settings->Get_Bmp_Research_ProgressBar_Bitmap(),
                                 f_progress_bar, std::string(Prefix) + "_f_dds_ProgressBar", 1);
  return Display_Object->Create_Surface(Path_Settings->Get_Research_Slider_Buttons_Bitmap(),
                                        f_slider, std::string(Prefix) + "_f_dds_Slider", 1);
}

bool TDC_Dlg_Research::Load_Surfaces() {
  // When the base fails, the window's own pictures are left as they were.
  if (!TDC_Dlg_Base_Main::Load_Surfaces()) return false;
  return m_load_pictures();
}

void TDC_Dlg_Research::m_setup_list() {
  f_list = std::make_unique<TDC_List>(f_direct_x, f_main_form);
  f_list->Set_Name_And_Bounds(List_Name, f_left + List_Left, f_top + List_Top, List_Width,
                              List_Height);
  f_list->Set_Help_Info(1, Help_Group, 7, std::string(), 0);
  f_list->f_transparent = true;
  // Selection and hover bars are off because the sole marks on a row are those Draw_Row makes on
  // the slider parts.
  f_list->f_show_selection = false;
  f_list->f_hover_highlight = false;
  // The item's text is the row number that Load_List wrote, and this turns it back into a number.
  // Text that is no number gives 0, for which Draw_Row finds no row and draws nothing.
  f_list->f_on_draw_item = [this](const std::string&, std::int32_t, std::int32_t x, std::int32_t y,
                                  std::int32_t, std::int32_t, bool, const std::string& text,
                                  const std::string&,
                                  bool) { Draw_Row(Try_Text_To_Int(text).value_or(0), x, y); };
  f_list->f_on_mouse_down = [this](std::int32_t button, std::uint8_t shift, std::int32_t x,
                                   std::int32_t y) { Row_Mouse_Down(button, shift, x, y); };
  f_list->f_on_mouse_up = [this](std::int32_t button, std::uint8_t shift, std::int32_t x,
                                 std::int32_t y, bool) { Row_Mouse_Up(button, shift, x, y); };
  f_list->Set_Visible(true);
  // The base receives a plain pointer; f_list remains the owner.
  Add_Child_Control(f_list.get());
}

void TDC_Dlg_Research::Position_Contents() {
  // The bounds must be the same as in m_setup_list. The test allows a call before the list has
  // been made.
  if (f_list)
    f_list->Set_Name_And_Bounds(List_Name, f_left + List_Left, f_top + List_Top, List_Width,
                                List_Height);
}

void TDC_Dlg_Research::Enable_All_Controls(bool enable) {
  TDC_Dlg_Base_Main::Enable_All_Controls(enable);
  // The rows draw their own hover marks: the list's bar stays off.
  if (f_list) f_list->Set_Enabled(enable);
}

// ==== The rows ====

const TDC_Dlg_Research::TTech_Row* TDC_Dlg_Research::Row(std::int32_t n) const {
  // The pointer leads into f_rows, so it holds until Load_List rebuilds the rows and should not be
  // kept across that call.
  return n >= 1 && n <= Row_Count() ? &f_rows[std::size_t(n - 1)] : nullptr;
}

// Asks for the turns to the next level from the area's stored share and the empire's research
// points. Text 12 stands in when there is no empire or the answer is 0 turns. As an example, 12
// turns at a date step of 1 make 12 tenths, that is 1.2 years.
std::string TDC_Dlg_Research::Get_Turns_Text(const TTech_Row& row) const {
  TEmpire* empire = Empire();
  if (!empire) return Research_Window_Text(12);
  const TEmpire_Research& research = empire->Get_Research();
  const double cost = research.Get_Level_Cost(row.Area, row.Level + 1);
  const int turns = research.Get_Turns_To_Complete(row.Area, empire->Stored_Amounts[4], cost);
  if (turns == 0) return Research_Window_Text(12);
  // Each turn moves the date on by the game's step, in tenths of a year.
  return Research_Window_Text(13) + " " + Tenths_To_Text(turns * Game_Date_Step) + " " +
         Research_Window_Text(14);
}

// Split from m_fill_row because Set_Allocation changes the turns and share texts and must measure
// them again. Index 0 of the value arrays stays unused, so that the mode 1 to 3 can serve as the
// index.
void TDC_Dlg_Research::m_measure_row_values(TTech_Row& row) {
  TResearch_Measure measure(f_direct_x);
  measure.Font(Research_Value_Font);
  for (std::size_t n = 1; n <= 3; ++n) row.Value_Widths[n] = measure.Width(row.Value_Texts[n]);
  row.Allocation_Width = measure.Width(row.Allocation_Text);
}

// Fills every text and width a row needs, so that drawing does not have to ask the research data
// for them again. Costs and progress refer to the level after the current one.
void TDC_Dlg_Research::m_fill_row(TTech_Row& row, TEmpire& empire, std::int32_t area,
                                  std::int32_t level) {
  const TEmpire_Research& research = empire.Get_Research();
  row.Area = area;
  row.Level = level;
  const TTech_Area* tech_area = Get_Tech_Area(area);
  row.Name = tech_area ? tech_area->Name : std::string();
  row.Cost = research.Get_Level_Cost(area, level + 1);
  row.Progress = std::uint16_t(research.Get_Progress_Percent(area, row.Cost));
  row.Allocation = research.Get_Allocation(area);
  row.Accumulated = research.Get_Points(area);
  // Get_Turns_Text reads Area and Level from the row, so both must be set before this call.
  row.Turns_Text = Get_Turns_Text(row);
  row.Level_Text = Int_To_Text(level);
  row.Cost_Text = Real_To_Grouped_Text(row.Cost);
  row.Value_Texts[1] = row.Turns_Text;
  row.Value_Texts[2] = Real_To_Grouped_Text(row.Progress) + "%";
  row.Value_Texts[3] = Real_To_Grouped_Text(row.Accumulated);
  row.Allocation_Text = Int_To_Text(row.Allocation) + "%";
  research.Get_Area_Unlocks(area, row.Unlocks);
  {
    // The block returns the drawing context before m_measure_row_values opens a measure of its
    // own.
    TResearch_Measure measure(f_direct_x);
    measure.Font(Research_Figure_Font);
    // Keeps the font height at which the name fits into 175 pixels; Draw_Row sets that height
    // before it draws the name.
    row.Name_Height = measure.Fit(row.Name, Research_Name_Fit);
    // The font is chosen afresh so that the figures are measured at its plain size, as Draw_Row
    // draws them.
    measure.Font(Research_Figure_Font);
    row.Level_Width = measure.Width(row.Level_Text);
    row.Cost_Width = measure.Width(row.Cost_Text);
  }
  m_measure_row_values(row);
}

// Turns the pressed tab into a filter for List_Areas, then rebuilds the rows and the list items
// together. Item n must stay row n, because drawing and clicks go from the item number straight to
// f_rows[n - 1].
void TDC_Dlg_Research::Load_List() {
  // Filter 1 lists all areas, 2 those being researched and 3 those of one group. It starts at 1,
  // so all areas are listed when no tab is pressed.
  int filter = 1;
  std::string group;
  const std::string all_label = Main_Strings_Text(Sec::DC_Dlg_Player_Setup, 1);
  for (std::int32_t tab = 1; tab <= Researching_Tab(); ++tab) {
    if (!Panel_Button_Is_Checked(tab)) continue;
    // The researching tab lies one past the labels and has no entry in f_tab_texts, so it must not
    // be used as an index there.
    const std::string text =
        tab < Researching_Tab() ? f_tab_texts[std::size_t(tab - 1)] : std::string();
    if (Research_Same_Text(text, all_label)) {
      filter = 1;
    } else if (tab == Researching_Tab()) {
      filter = 2;
    } else {
      filter = 3;
      group = text;
    }
  }
  // Emptied before the empire is tested, so that without an empire no rows of an earlier load
  // remain.
  f_rows.clear();
  f_list->Clear_List();
  TEmpire* empire = Empire();
  if (!empire) return;
  TLongintList areas, levels;
  // Fills two parallel lists, counted from 1: the area and its level at the same place.
  empire->Get_Research().List_Areas(areas, levels, empire->Get_Race(), group, filter);
  f_rows.resize(std::size_t(areas.Count()));
  for (std::int32_t n = 1; n <= areas.Count(); ++n) {
    m_fill_row(f_rows[std::size_t(n - 1)], *empire, areas.Get_Item(n), levels.Get_Item(n));
    f_list->Add_Item(Int_To_Text(n), std::string(), Row_Height);
  }
  // Goes back to the top line stored by the destructor or by the clear button. A stored 0 leaves
  // the list where it is.
  if (const TEmpire_Options* options = Options(); options && options->Research_Transient_Value > 0)
    f_list->Set_Top_Index(options->Research_Transient_Value);
}

// Must follow each change of a share, since m_capped works from f_total_allocation and would
// otherwise cap against an old total. The widths are kept for placing the texts when the window is
// drawn.
void TDC_Dlg_Research::Update_Totals() {
  TEmpire* empire = Empire();
  f_points_text = Real_To_Grouped_Text(empire ? empire->Stored_Amounts[4] : 0);
  f_total_allocation = empire ? empire->Get_Research().Get_Total_Points_Allocated() : 0;
  f_total_text = Int_To_Text(f_total_allocation) + "%";
  std::uint8_t by = 0;
  f_notice_text = empire && !empire->Get_Political_Status().Allows_Query_7(by)
                      ? Main_Strings_Text(Sec::Global, 456)
                      : std::string();
  TResearch_Measure measure(f_direct_x);
  measure.Font(Research_Figure_Font);
  f_points_width = measure.Width(f_points_text);
  f_total_width = measure.Width(f_total_text);
  f_notice_width = measure.Width(f_notice_text);
}

// Writes the share to the research data first, because Get_Turns_Text works from what is stored
// there. Only this row's turns and share texts are renewed, which saves rebuilding the list. The
// value is stored as given, so callers bring it within the limits beforehand.
void TDC_Dlg_Research::Set_Allocation(std::int32_t n, std::uint16_t value) {
  TEmpire* empire = Empire();
  if (!empire || n < 1 || n > Row_Count()) return;
  TTech_Row& row = f_rows[std::size_t(n - 1)];
  TEmpire_Research& research = empire->Get_Research();
  if (research.Is_Area_Complete(row.Area)) return;
  research.Set_Allocation(row.Area, value);
  row.Allocation = value;
  row.Turns_Text = Get_Turns_Text(row);
  row.Allocation_Text = Int_To_Text(value) + "%";
  row.Value_Texts[1] = row.Turns_Text;
  m_measure_row_values(row);
  Update_Totals();
}

// ==== Clicks ====

int TDC_Dlg_Research::m_slider_boxes(std::int32_t left, std::int32_t top, std::int32_t x,
                                     std::int32_t y) {
  // Both ends of each range count, and neighbouring boxes overlap, which is why the answer is a
  // set of bits. At 565 from the left edge the point is in minus and bar, giving 3; at 680 it is
  // in bar and plus, giving 6.
  if (y < top || y > top + Slider_Height) return 0;
  int boxes = 0;
  if (x >= left + Minus_Left && x <= left + Minus_Right) boxes |= 1;
  if (x >= left + Bar_Left && x <= left + Bar_Right) boxes |= 2;
  if (x >= left + Plus_Left && x <= left + Plus_Right) boxes |= 4;
  return boxes;
}

std::int32_t TDC_Dlg_Research::m_row_at(std::int32_t y) {
  // Takes the list's own left edge as x, so only the height decides. Whether the point is on the
  // slider is left to m_slider_boxes.
  const std::int32_t item = f_list->Get_Item_At(f_list->f_left, y);
  const TTech_Row* row = Row(item);
  return row && row->Area >= 1 ? item : 0;
}

void TDC_Dlg_Research::Row_Mouse_Down(std::int32_t button, std::uint8_t, std::int32_t x,
                                      std::int32_t y) {
  if (button != Left_Button) return;
  const std::int32_t n = m_row_at(y);
  if (n == 0) return;
  std::int32_t top = 0, bottom = 0, line = 0;
  f_list->Get_Item_Bounds(n, top, bottom, line);
  const int boxes = m_slider_boxes(f_list->f_left, top, x, y);
  // Pressing only marks the part; the share changes on release. Where two boxes overlap, the later
  // part takes the mark, so 565 from the left edge marks the bar.
  for (int part = 1; part <= 3; ++part)
    if (boxes & (1 << (part - 1))) {
      f_hover_part = part;
      f_hover_row = n;
      f_hover_state = 2;
    }
}

// Takes this row's share out of the total to find what the others use. With a total of 90 and a
// share of 30 the others hold 60, so a wanted 70 becomes 40. If the others exceed 100 by
// themselves, the negative rest is raised to 0.
std::uint16_t TDC_Dlg_Research::m_capped(const TTech_Row& row, std::int32_t value) const {
  const std::int32_t others = f_total_allocation - row.Allocation;
  if (others + value > 100) value = 100 - others;
  return std::uint16_t(std::clamp(value, 0, 100));
}

void TDC_Dlg_Research::Row_Mouse_Up(std::int32_t button, std::uint8_t shift, std::int32_t x,
                                    std::int32_t y) {
  if (button == Right_Button) {
    const std::int32_t n = m_row_at(y);
    if (n == 0) return;
    TReport_Request request;
    request.Viewing_Empire = request.Owning_Empire = std::uint16_t(Current_Empire_Number);
    request.Object_Id = Row(n)->Area;
    request.Report_Kind = 4;
    Open_Report_Frame(request);
    return;
  }
  if (button != Left_Button) return;
  // Shift makes the plus and minus boxes move by ten points instead of one.
  const std::int32_t step = (shift & ssShift) ? 10 : 1;
  // The pressed mark is dropped before the position is looked at, so releasing the button away
  // from the rows clears it too.
  f_hover_part = f_hover_row = f_hover_state = 0;
  const std::int32_t n = m_row_at(y);
  if (n == 0) return;
  std::int32_t top = 0, bottom = 0, line = 0;
  f_list->Get_Item_Bounds(n, top, bottom, line);
  const std::int32_t left = f_list->f_left;
  const int boxes = m_slider_boxes(left, top, x, y);
  // Each box works on the share the one before left.
  std::int32_t value = Row(n)->Allocation;
  // Marks the part as hovered and stores the share if it differs from the row's. For a complete
  // area Set_Allocation returns without a change.
  auto apply = [this, n, &value](std::int32_t part, std::int32_t wanted) {
    f_hover_part = part;
    f_hover_row = n;
    f_hover_state = 1;
    value = wanted;
    if (value != Row(n)->Allocation) Set_Allocation(n, std::uint16_t(value));
  };
  // Lowering a share cannot push the total over 100, so 0 is the one limit needed here.
  if (boxes & 1) apply(1, std::max(value - step, 0));
  if (boxes & 2) {
    // Measures from the start of the bar's 104 pixel span, 7 pixels inside its box. A click 622
    // from the left edge gives 622 - 563 - 7 = 52, and 52 / 104 is a share of 50. Points before
    // the span give 0 and points past it 100, before the cap.
    const std::int32_t d = x - (left + Bar_Left) - Bar_Margin;
    const std::int32_t wanted =
        d <= 0 ? 0 : (d < Bar_Span ? std::int32_t(std::trunc(double(d) / Bar_Span * 100)) : 100);
    apply(2, m_capped(*Row(n), wanted));
  }
  // With the total at 100 and this row at 30, the wanted 31 is capped back to 30, and apply then
  // has nothing to store.
  if (boxes & 4) apply(3, m_capped(*Row(n), std::min(value + step, 100)));
}

void TDC_Dlg_Research::Panel_Button_Clicked(std::int32_t number) {
  // The number is not passed on, since Load_List finds the pressed tab from the buttons
  // themselves.
  if (number >= 1 && number <= Researching_Tab()) {
    Load_List();
    return;
  }
  TEmpire_Options* options = Options();
  if (number >= Turns_Button && number <= Points_Button) {
    // Storing the mode is enough: each row holds all three value texts, and drawing picks one by
    // this setting. Button 14 gives 14 - 12 + 1 = 3.
    if (options) options->Research_Setting_2 = std::uint8_t(number - Turns_Button + 1);
  } else if (number == Clear_Button) {
    TEmpire* empire = Empire();
    if (!empire) return;
    // Saves the top line so that Load_List comes back to it. The options need no test here,
    // because they are taken from the empire that was just found.
    options->Research_Transient_Value = f_list->f_top_index;
    // The shares are cleared before the rows and the total are read again, or both would show the
    // old figures.
    empire->Get_Research().Clear_All_Allocations();
    Load_List();
    Update_Totals();
  }
}

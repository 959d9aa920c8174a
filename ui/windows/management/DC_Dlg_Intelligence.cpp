// The intelligence window's frame and rows: construction and freeing, the
// filters, loading the listed empires, the totals, the slider clicks that
// change an empire's share, the focus-area choice and the check on closing.
#include "ui/windows/management/DC_Dlg_Intelligence.h"

#include <algorithm>
#include <cmath>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Formats.h"
#include "core/MachineOptions.h"
#include "core/Path_Settings.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Intelligence.h"
#include "empire/Empire_Options.h"
#include "gamedata/Datafile_IntelFocusAreas.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_DrawSurface.h"
#include "media/XDX_Surfaces.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "ui/toolkit/DC_List.h"
#include "ui/windows/setup/General_Selection.h"

namespace {

// Builds the intelligence window and turns clicks on its rows into changes of the player's
// intelligence shares and focus areas. Load_Targets fills f_rows and the list control in step, so
// item n of the list is row n, counted from 1, and the mouse handlers rely on that. A change is
// written to the empire first and then to the row's copy, after which Update_Totals refreshes the
// assigned total that caps the next change. The focus area is picked in a separate selection,
// which reports back through a callback while this window's controls are disabled.
const std::string& Intelligence_Window_Text(int n) {
  return Main_Strings_Text(Sec::DC_Dlg_Intelligence, n);
}

constexpr int Intelligence_Figure_Font = 32;

// The help regions: entry, left, top, width, height.
constexpr std::int32_t Intelligence_Help_Regions[][5] = {
    {3, 21, 246, 625, 23},  {3, 689, 246, 41, 23},  {4, 21, 270, 287, 23},
    {5, 309, 270, 232, 23}, {6, 542, 270, 230, 23}, {7, 393, 721, 379, 23}};
// One top for each statistic, in the order m_build_statistics fills them. The wider gaps split the
// ten into groups of one, three, three and three.
constexpr std::int32_t Intelligence_Statistics_Tops[] = {46,  64,  76,  88,  106,
                                                         118, 130, 148, 160, 172};

// Measures texts on the framework's render target and gives its context back.
class TIntelligence_Measure {
 public:
  // Without a framework there is no canvas, and each width comes out as 0 instead of failing.
  explicit TIntelligence_Measure(TXDirectX* direct_x)
      : m_canvas(direct_x ? &direct_x->RenderTarget() : nullptr) {
    if (m_canvas) Fonts_Set_Main_Font(m_canvas, Intelligence_Figure_Font);
  }
  ~TIntelligence_Measure() {
    if (m_canvas) m_canvas->ReleaseHandle();
  }
  TIntelligence_Measure(const TIntelligence_Measure&) = delete;
  TIntelligence_Measure& operator=(const TIntelligence_Measure&) = delete;

  std::int32_t Width(const std::string& text) {
    return m_canvas ? Fonts_Text_Width(m_canvas, text) : 0;
  }

 private:
  TXDirectDrawBasicSurface* m_canvas;
};

}  // namespace

TEmpire* TDC_Dlg_Intelligence::Empire() {
  return Empire_List ? Empire_List->Get_Empire(Current_Empire_Number) : nullptr;
}

// The range is tested before the number reaches the player's intelligence data, so callers may
// pass any number, and without a player nobody is reachable.
bool TDC_Dlg_Intelligence::Is_Reachable(int empire) {
  TEmpire* player = Empire();
  return player && empire >= 1 && empire <= Intelligence_Target_Count &&
         player->Get_Intelligence().Is_Reachable(empire);
}

// The order matters: m_setup_frame presses the filter button that Load_Targets reads through
// m_filter, and m_setup_list creates the list that Load_Targets clears without a null test.
TDC_Dlg_Intelligence::TDC_Dlg_Intelligence(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_Base_Main_Map(direct_x, main_form) {
  m_setup_frame();
  m_load_slider();
  m_setup_list();
  m_build_statistics();
  std::uint8_t by = 0;
  TEmpire* player = Empire();
  if (player && !player->Get_Political_Status().Allows_Intelligence(by))
    f_barred_text = Main_Strings_Text(Sec::Global, 457);
  Load_Targets();
  Update_Totals();
}

TDC_Dlg_Intelligence::~TDC_Dlg_Intelligence() {
  // A running selection holds a callback that captures this window, so the window is withdrawn as
  // its owner before anything is freed.
  Forget_General_Selection_Owner(this);
  // Stores the filter as 1 to 4, so button 10 is kept as 3. With no button pressed the old setting
  // stays.
  if (TEmpire* player = Empire())
    for (std::int32_t button = First_Filter_Button; button <= Last_Filter_Button; ++button)
      if (Panel_Button_Is_Checked(button))
        player->Get_Options().Intelligence_Setting = std::uint8_t(button - First_Filter_Button + 1);
  // The list's handlers read f_rows, so the list goes before the rows.
  f_list.reset();
  f_rows.clear();
  if (f_slider) f_slider->Stop();
  f_slider.reset();
}

void TDC_Dlg_Intelligence::m_setup_frame() {
  f_validate_on_close = true;
  Set_Title(Intelligence_Window_Text(1));
  Load_Background(Path_Settings ? Path_Settings->Get_Dlg_Intelligence_Bitmap() : "", Prefix);
  Setup_OK_Cancel_Buttons(std::string(), false, 0, Intelligence_Window_Text(2), true, 0);
  Set_Title_Bar_Help(1, Help_Group, 1, std::string(), 0);
  Set_Bottom_Button_Help(2, 1, Help_Group, 13, std::string(), 0);
  Set_Map_Help(1, 55, 3, std::string(), 0);
  Set_Map_Button_Help(1, Help_Group, 8, std::string(), 0);
  for (const auto& region : Intelligence_Help_Regions)
    Add_Help_Area_Region(1, Help_Group, region[0], std::string(), 0, region[1], region[2],
                         region[3], region[4]);
  for (int n = 0; n < Statistics_Count; ++n)
    Add_Help_Area_Region(1, Help_Group, 15 + n, std::string(), 0, 23,
                         Intelligence_Statistics_Tops[n], 285, 12);
  Hide_Panel_Buttons_1_To_7();
  TEmpire* player = Empire();
  // A stored setting of 3 presses the third button, number 10. A setting outside 1 to 4 presses
  // none, and m_filter then falls back to 1.
  const std::int32_t filter = player ? player->Get_Options().Intelligence_Setting : 1;
  for (std::int32_t n = 0; n < 4; ++n) {
    const std::int32_t button = First_Filter_Button + n;
    Setup_Panel_Button(button, true, Intelligence_Window_Text(3 + n), 4, 1, filter == n + 1);
    Set_Panel_Button_Help(button, 1, Help_Group, 9 + n, std::string(), 0);
  }
}

// Runs from the constructor and again from Load_Surfaces, so it first stops and frees the surface
// it may already hold. On failure f_slider has already been emptied of the old surface.
bool TDC_Dlg_Intelligence::m_load_slider() {
  if (f_slider) f_slider->Stop();
  f_slider.reset();
  if (!Display_Object || !Path_Settings) return false;
  return Display_Object->Create_Surface(Path_Settings->Get_Research_Slider_Buttons_Bitmap(),
                                        f_slider, std::string(Prefix) + "_f_dds_Slider", 1);
}

bool TDC_Dlg_Intelligence::Load_Surfaces() {
  if (!TDC_Dlg_Base_Main_Map::Load_Surfaces()) return false;
  return m_load_slider();
}

void TDC_Dlg_Intelligence::m_setup_list() {
  f_list = std::make_unique<TDC_List>(f_direct_x, f_main_form);
  f_list->Set_Name_And_Bounds(List_Name, f_left + List_Left, f_top + List_Top, List_Width,
                              List_Height);
  f_list->Set_Help_Info(1, Help_Group, 14, std::string(), 0);
  f_list->f_transparent = true;
  f_list->f_show_selection = false;
  f_list->f_hover_highlight = false;
  // The item's text is the empire number that Load_Targets gave it, and the row is found by that
  // number. Text that is no number becomes 0, which matches no row because listed empires start at
  // 1.
  f_list->f_on_draw_item = [this](const std::string&, std::int32_t, std::int32_t x, std::int32_t y,
                                  std::int32_t, std::int32_t, bool, const std::string& text,
                                  const std::string&, bool) {
    const std::int32_t empire = Try_Text_To_Int(text).value_or(0);
    for (std::int32_t n = 1; n <= Row_Count(); ++n)
      if (Row(n)->Empire == empire) Draw_Target_Row(n, x, y);
  };
  f_list->f_on_mouse_down = [this](std::int32_t button, std::uint8_t shift, std::int32_t x,
                                   std::int32_t y) { Target_Mouse_Down(button, shift, x, y); };
  f_list->f_on_mouse_up = [this](std::int32_t button, std::uint8_t shift, std::int32_t x,
                                 std::int32_t y, bool) { Target_Mouse_Up(button, shift, x, y); };
  f_list->Set_Visible(true);
  // The window's child controls get a plain pointer, while f_list keeps the ownership.
  Add_Child_Control(f_list.get());
}

void TDC_Dlg_Intelligence::m_build_statistics() {
  TEmpire* player = Empire();
  // A player found here also proves that Empire_List exists, since Empire() reads it, so the loop
  // below uses the list untested.
  if (!player) return;
  const TPolitical_Status& status = player->Get_Political_Status();
  std::int32_t friendly = 0, hostile = 0;
  for (int n = 1; n <= Empire_List->Count(); ++n) {
    if (!Is_Reachable(n)) continue;
    // The two tests are independent, and an empire that is neither friendly nor hostile adds to
    // neither count.
    if (status.Is_Friendly_To(Political_Target_Empire, n)) ++friendly;
    if (status.Is_Hostile_To(Political_Target_Empire, n)) ++hostile;
  }
  const TEmpire_Intelligence& intelligence = player->Get_Intelligence();
  const double factor = intelligence.Display_Factor;
  // The order must match Intelligence_Statistics_Tops, because the help entries from 15 on are
  // placed by the same index. The texts are built once, in the constructor, and do not follow
  // later changes of the shares.
  f_statistics = {Real_To_Abbreviated_Text(player->Stored_Amounts[5]),
                  intelligence.Get_Success_Text(1),
                  intelligence.Get_Success_Text(2),
                  intelligence.Get_Success_Text(3),
                  Int_To_Text(hostile),
                  Real_To_Short_Grouped_Text(intelligence.Hostile_Activity * factor),
                  Real_To_Short_Grouped_Text(intelligence.Hostile_Activity_Against_Us * factor),
                  Int_To_Text(friendly),
                  Real_To_Short_Grouped_Text(intelligence.Friendly_Activity * factor),
                  Real_To_Short_Grouped_Text(intelligence.Friendly_Activity_Against_Us * factor)};
  TIntelligence_Measure measure(f_direct_x);
  for (int n = 0; n < Statistics_Count; ++n)
    f_statistics_widths[std::size_t(n)] = measure.Width(f_statistics[std::size_t(n)]);
}

// The list's bounds include the window's own left and top, so they must be set again when the
// window moves.
void TDC_Dlg_Intelligence::Position_Contents() {
  if (f_list)
    f_list->Set_Name_And_Bounds(List_Name, f_left + List_Left, f_top + List_Top, List_Width,
                                List_Height);
}

void TDC_Dlg_Intelligence::Enable_All_Controls(bool enable) {
  TDC_Dlg_Base_Main_Map::Enable_All_Controls(enable);
  if (f_list) f_list->Set_Enabled(enable);
}

void TDC_Dlg_Intelligence::Panel_Button_Clicked(std::int32_t number) {
  // The number only tells whether a filter was clicked. Which filter applies is read from the
  // buttons' checked state.
  if (number >= First_Filter_Button && number <= Last_Filter_Button) Load_Targets();
}

// ==== The rows ====

const TDC_Dlg_Intelligence::TTarget_Row* TDC_Dlg_Intelligence::Row(std::int32_t n) const {
  return n >= 1 && n <= Row_Count() ? &f_rows[std::size_t(n - 1)] : nullptr;
}

std::int32_t TDC_Dlg_Intelligence::m_filter() const {
  for (std::int32_t button = First_Filter_Button; button <= Last_Filter_Button; ++button)
    if (Panel_Button_Is_Checked(button)) return button - First_Filter_Button + 1;
  return 1;
}

// Uses the player without a null test, so the caller must have checked for one, as Load_Targets
// does. The test runs only while loading: under filter 4, a row lowered to 0 stays listed until
// the next load.
bool TDC_Dlg_Intelligence::m_passes_filter(int empire, std::int32_t filter) const {
  TEmpire* player = Empire();
  const TPolitical_Status& status = player->Get_Political_Status();
  switch (filter) {
    case 2:
      return status.Is_Friendly_To(Political_Target_Empire, empire);
    case 3:
      return status.Is_Hostile_To(Political_Target_Empire, empire);
    case 4:
      return player->Get_Intelligence().Get_Allocation(empire) > 0;
    default:
      return true;
  }
}

// Empires out of reach are left out and keep their shares: the end of the
// turn clears them, so looking at the window changes nothing.
void TDC_Dlg_Intelligence::Load_Targets() {
  // Both are cleared together, even without a player, so that no list item outlives its row.
  // Pointers obtained from Row() are invalid afterwards.
  f_rows.clear();
  f_list->Clear_List();
  TEmpire* player = Empire();
  if (!player) return;
  const std::int32_t filter = m_filter();
  const TEmpire_Intelligence& intelligence = player->Get_Intelligence();
  // Stops at the smaller of the two limits, so neither the empire list nor the intelligence data
  // is asked for a number beyond its end.
  for (int n = 1; n <= std::min(Empire_List->Count(), Intelligence_Target_Count); ++n) {
    if (!Is_Reachable(n) || !m_passes_filter(n, filter)) continue;
    TTarget_Row row;
    row.Empire = std::uint16_t(n);
    row.Name = Empire_List->Get_Empire(n)->Get_Empire_Full_Name();
    row.Focus_Name = intelligence.Get_Focus_Name(n);
    row.Percent = intelligence.Get_Allocation(n);
    f_rows.push_back(row);
    f_list->Add_Item(Int_To_Text(n), std::string(), Row_Height);
  }
}

void TDC_Dlg_Intelligence::Update_Totals() {
  TEmpire* player = Empire();
  const std::int32_t total = TEmpire_Intelligence::Get_Percent_Total();
  const std::int32_t unassigned =
      player ? player->Get_Intelligence().Get_Reachable_Unallocated_Percent() : total;
  // With a total of 100 and 30 unassigned this gives 70. Without a player everything counts as
  // unassigned and the result is 0.
  f_assigned_total = total - unassigned;
  f_total_text = Int_To_Text(total) + "%";
  f_unassigned_text = Int_To_Text(unassigned) + "%";
  TIntelligence_Measure measure(f_direct_x);
  f_total_width = measure.Width(f_total_text);
  f_unassigned_width = measure.Width(f_unassigned_text);
}

// Stores the percentage as given, without a cap. Target_Mouse_Up limits it beforehand, and any
// other caller must do the same.
void TDC_Dlg_Intelligence::Set_Target_Percent(std::int32_t n, std::uint16_t percent) {
  TEmpire* player = Empire();
  if (!player || !Row(n)) return;
  TTarget_Row& row = f_rows[std::size_t(n - 1)];
  player->Get_Intelligence().Set_Allocation(row.Empire, percent);
  row.Percent = percent;
  Update_Totals();
}

// ==== Clicks ====

std::int32_t TDC_Dlg_Intelligence::m_part_at(std::int32_t left, std::int32_t top, std::int32_t x,
                                             std::int32_t y) {
  // The edges are inclusive and neighbouring parts overlap by a few pixels. An offset of 560 lies
  // in both minus and bar and ends as bar. The focus area also reaches one pixel above the row's
  // top, where the other parts are ruled out by the return below, so offset 517 is focus there but
  // minus further down.
  std::int32_t part = 0;
  if (x >= left + Focus_Left && x <= left + Focus_Right && y >= top - 1 && y <= top + Slider_Height)
    part = Focus_Part;
  if (y < top || y > top + Slider_Height) return part;
  if (x >= left + Minus_Left && x <= left + Minus_Right) part = Minus_Part;
  if (x >= left + Bar_Left && x <= left + Bar_Right) part = Bar_Part;
  if (x >= left + Plus_Left && x <= left + Plus_Right) part = Plus_Part;
  return part;
}

std::int32_t TDC_Dlg_Intelligence::m_row_at(std::int32_t y) {
  // Passing the list's own left edge makes the answer depend on y alone. The horizontal position
  // is judged later by m_part_at.
  const std::int32_t item = f_list->Get_Item_At(f_list->f_left, y);
  return Row(item) ? item : 0;
}

void TDC_Dlg_Intelligence::Target_Mouse_Down(std::int32_t button, std::uint8_t, std::int32_t x,
                                             std::int32_t y) {
  if (button != Left_Button) return;
  const std::int32_t n = m_row_at(y);
  if (n == 0) return;
  std::int32_t top = 0, bottom = 0, line = 0;
  f_list->Get_Item_Bounds(n, top, bottom, line);
  if (const std::int32_t part = m_part_at(f_list->f_left, top, x, y); part != 0) {
    // Pressing only records the part as pressed, state 2. Shares and focus areas change on
    // release.
    f_hover_part = part;
    f_hover_row = n;
    f_hover_state = 2;
  }
}

void TDC_Dlg_Intelligence::Target_Mouse_Up(std::int32_t button, std::uint8_t shift, std::int32_t x,
                                           std::int32_t y) {
  const std::int32_t n = m_row_at(y);
  // A right click anywhere on a row opens the report on its empire, with no regard to the part
  // under the mouse, and leaves the pressed state as it is.
  if (button == Right_Button) {
    if (n == 0) return;
    TReport_Request request;
    request.Viewing_Empire = std::uint16_t(Current_Empire_Number);
    request.Owning_Empire = Row(n)->Empire;
    request.Object_Id = Row(n)->Empire;
    request.Report_Kind = 21;
    Open_Report_Frame(request);
    return;
  }
  if (button != Left_Button) return;
  // The pressed state is cleared before the row is tested, so releasing outside the rows does not
  // leave a part drawn as pressed.
  f_hover_part = f_hover_row = f_hover_state = 0;
  if (n == 0) return;
  std::int32_t top = 0, bottom = 0, line = 0;
  f_list->Get_Item_Bounds(n, top, bottom, line);
  const std::int32_t left = f_list->f_left;
  const std::int32_t part = m_part_at(left, top, x, y);
  if (part == 0) return;
  f_hover_part = part;
  f_hover_row = n;
  f_hover_state = 1;
  if (part == Focus_Part) {
    Choose_Focus_Area(n);
    return;
  }
  const std::int32_t step = (shift & ssShift) ? 10 : 1;
  const std::int32_t old = Row(n)->Percent;
  std::int32_t p = old;
  if (part == Minus_Part) {
    p = std::max(0, p - step);
  } else if (part == Bar_Part) {
    // The scale starts at offset 565 and spans 104 pixels: 26 pixels in gives 25, and 103 gives
    // 99. The clickable bar is wider than the scale, so its left end gives 0 and everything from
    // offset 669 on gives 100.
    const std::int32_t d = x - (left + Bar_Start);
    p = d <= 0 ? 0 : (d < Bar_Span ? std::int32_t(std::trunc(double(d) / Bar_Span * 100)) : 100);
  } else {
    p = std::min(100, p + step);
  }
  // Caps the share at what the other empires leave free. With 80 assigned in total and 20 of it
  // here, the others hold 60, so a bar click at 50 ends as 40. The outer limit of 0 keeps a
  // negative number from wrapping in the unsigned conversion below. Minus is exempt, so it lowers
  // the share by its step and no further.
  if (part != Minus_Part) p = std::max(0, std::min(p, 100 - (f_assigned_total - old)));
  if (p != old) Set_Target_Percent(n, std::uint16_t(p));
}

void TDC_Dlg_Intelligence::Choose_Focus_Area(std::int32_t n) {
  // The controls stay disabled until Focus_Area_Chosen restores them. If the selection does not
  // start, that call never comes, so they are restored here.
  Disable_Controls_For_Child();
  const bool started = Start_General_Selection(
      Int_To_Text(n), Focus_Selection_Kind,
      [this](std::int32_t, const std::string& tag, bool ok, const std::string& chosen,
             std::int32_t) { Focus_Area_Chosen(tag, chosen, ok); },
      false, 0, this);
  if (!started) Restore_Controls_After_Child();
}

void TDC_Dlg_Intelligence::Focus_Area_Chosen(const std::string& row_text, const std::string& chosen,
                                             bool ok) {
  // The row number travels through the selection as text. Text that cannot be read becomes 0, for
  // which Row gives nullptr, and nothing is changed.
  const std::int32_t n = Try_Text_To_Int(row_text).value_or(0);
  TEmpire* player = Empire();
  if (ok && player && Row(n)) {
    std::int32_t found = 0;
    // The selection returns a name, so the area's number is looked up by comparing names. Without
    // a match found stays 0 and the old focus is kept.
    for (int area = 1; area <= Intel_Focus_Area_Count; ++area)
      if (const TIntel_Focus_Area* a = Get_Intel_Focus_Area(area); a && a->Name == chosen)
        found = area;
    if (found != 0) {
      TTarget_Row& row = f_rows[std::size_t(n - 1)];
      player->Get_Intelligence().Set_Focus(row.Empire, found);
      row.Focus_Name = player->Get_Intelligence().Get_Focus_Name(row.Empire);
    }
  }
  // Reached on cancel and on a failed lookup too, because the controls were disabled before the
  // selection opened.
  Restore_Controls_After_Child();
}

bool TDC_Dlg_Intelligence::Validate_Input() {
  TEmpire* player = Empire();
  if (!player) return true;
  const TEmpire_Intelligence& intelligence = player->Get_Intelligence();
  // Checks every reachable target and not just f_rows, so an empire hidden by the current filter
  // still counts: a hostile one with 10 percent and no focus area fails the check while only
  // friendly ones are listed. The first such empire shows the message and ends the search.
  for (int target = 1; target <= Intelligence_Target_Count; ++target)
    if (Is_Reachable(target) && intelligence.Get_Allocation(target) > 0 &&
        intelligence.Get_Focus(target) == 0) {
      Show_Message(Main_Strings_Text(Sec::DC_Dlg_Quick_Start, 5), Intelligence_Window_Text(18));
      return false;
    }
  return true;
}

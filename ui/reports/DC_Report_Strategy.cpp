// The strategy report: the settings list it builds from the strategy and
// where the name stands.
#include "ui/reports/DC_Report_Strategy.h"

#include <array>

#include "core/Global_Formats.h"
#include "core/Global_Names.h"
#include "core/Path_Settings.h"
#include "core/Struct.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "ui/reports/DC_Report_Container.h"
#include "ui/toolkit/DC_Bullet_List.h"

namespace {

// The second row is the strip just above the list: it ends at 54 and the list starts at 58. Its
// entry 3 is the same one the constructor gives the list, so both show one help text.
constexpr std::array<TReport_Help_Region, 2> Strategy_Rows{
    {{2, 4, 4, 483, 23}, {3, 1, 31, 489, 23}}};
constexpr TReport_Place Strategy_Elements_Place{4, 58, 484, 575};
constexpr std::int32_t Strategy_Indent = 20, Strategy_Wide_Column = 300,
                       Strategy_Narrow_Column = 200, Strategy_Gap = 8, Strategy_Short_Gap = 6;
// Strategy_Option_Label_First is the label of option 1; the labels of the other options follow it
// without gaps.
constexpr int Strategy_Final_Option_Label = 165, Strategy_Option_Label_First = 287;
// The label texts of switches 1 to 7, in the order they are listed.
constexpr std::array<std::pair<int, int>, 7> Strategy_Switch_Rows{
    {{4, 1}, {5, 2}, {6, 3}, {7, 4}, {14, 5}, {15, 6}, {8, 7}}};

std::string Strategy_Text(int n) {
  return Main_Strings_Text(Sec::DC_Report_Strategy, n);
}

}  // namespace

// The stored order is checked before it is used as an entry number. With 8 entries, an order of 8
// is returned as it is, while 0 or 9 gives 0.
int Strategy_Entry_At_Position(const TStratagem& strategy, int i) {
  const int entry = strategy.Get_Order(i);
  return entry >= 1 && entry <= strategy.Get_Entry_Count() ? entry : 0;
}

// The base is told to make no standard lists, hence the two zero help entries. This panel owns one
// tall list instead and sets it up much as the base does its own, but with text wrapping off.
TDC_Report_Strategy::TDC_Report_Strategy(TXDirectX* direct_x, TDisplay_Class* owner_window,
                                         THost_Form* main_form)
    : TDC_Report_Simple(direct_x, Panel_Class_Name, owner_window, main_form, Strategy_Help_Section,
                        0, 0, false),
      f_elements(std::make_unique<TDC_Bullet_Header_List>(direct_x, main_form)) {
  TDC_Bullet_Header_List& list = *f_elements;
  list.Set_Name_And_Bounds(std::string(Panel_Class_Name) + ".Elements List",
                           f_left + Strategy_Elements_Place.Left,
                           f_top + Strategy_Elements_Place.Top, Strategy_Elements_Place.Width,
                           Strategy_Elements_Place.Height);
  list.f_transparent = true;
  list.f_hover_highlight = false;
  list.f_show_selection = false;
  list.f_wrap_text = false;
  list.Set_Help_Info(Help_Region, Strategy_Help_Section, 3, std::string(), 0);
  list.Set_Visible(true);
  Add_Child_Control(&list);
  Add_Help_Regions(Strategy_Help_Section, Strategy_Rows);
  // Get_Background_File is virtual, and during the base constructor the override below would not
  // be reached yet. The call therefore belongs in this constructor.
  Load_Background_File();
}

// Defaulted here and not in the header, where the list class is just forward declared; unique_ptr
// needs the full type to delete it.
TDC_Report_Strategy::~TDC_Report_Strategy() = default;

std::string TDC_Report_Strategy::Get_Background_File() {
  return Path_Settings ? Path_Settings->Get_Dlg_Report_Strategy_Bitmap() : std::string();
}

// Replaces the base version, which would do nothing here because the standard lists do not exist.
void TDC_Report_Strategy::Position_Children() {
  if (f_elements)
    f_elements->Set_Name_And_Bounds(f_elements->f_name, f_left + Strategy_Elements_Place.Left,
                                    f_top + Strategy_Elements_Place.Top,
                                    Strategy_Elements_Place.Width, Strategy_Elements_Place.Height);
}

void TDC_Report_Strategy::Show_Route(const TReport_Route& route) {
  const TReport_Request& r = route.Request;
  Show_Item(r.Viewing_Empire, r.Owning_Empire, r.Flag, r.Value_1, r.Value_2, r.Object_Id);
}

void TDC_Report_Strategy::Show_Item(std::uint16_t viewer, std::uint16_t, std::uint8_t show_all,
                                    std::int32_t, std::int32_t, std::int32_t strategy_id) {
  f_viewer = viewer;
  f_show_all = show_all;
  f_strategy_id = strategy_id;
  // The name and the list are emptied before the lookup, so an unknown strategy leaves a blank
  // panel and not the previous one's settings.
  f_name = {};
  f_elements->Clear_Items();
  f_elements->f_indent = Strategy_Indent;
  f_elements->f_second_column = Strategy_Wide_Column;
  TEmpire* empire = Empire_List ? Empire_List->Get_Empire(viewer) : nullptr;
  // The range test comes before the narrowing to 16 bits. Without it an id of 65537 would turn
  // into 1 and show another strategy. The pointer is not owned: the stratagem must outlive its
  // display here, as Draw_Contents tests it each frame.
  f_strategy = empire && strategy_id >= 1 && strategy_id <= 65535
                   ? empire->Get_Stratagems().Get_Stratagem_By_Id(std::uint16_t(strategy_id))
                   : nullptr;
  if (!f_strategy) return;
  f_name = Prepare_Text(f_strategy->Name);
  Fill_Elements();
}

// Runs after Show_Item has found a strategy, since it dereferences f_strategy untested. The rows
// appear in the order they are added, and the numbers given to the headers are their item ids.
void TDC_Report_Strategy::Fill_Elements() {
  TDC_Bullet_Header_List& list = *f_elements;
  const TStratagem& s = *f_strategy;
  // The switch number is used as the index without a shift. Switches 1 to 7 are listed from the
  // table, 9 under the final option and 8 after the numbered options.
  const auto flag = [&](int n) { return Boolean_To_True_False_Text(s.Switches[std::size_t(n)]); };
  list.Add_Header(Strategy_Text(2), 1);
  list.Add_Space(Strategy_Gap);
  for (const auto& [label, n] : Strategy_Switch_Rows) list.Add_Pair(Strategy_Text(label), flag(n));
  list.Add_Space(Strategy_Short_Gap);
  list.Add_Header(Strategy_Text(9), 2);
  list.Add_Space(Strategy_Gap);
  list.f_second_column = Strategy_Narrow_Column;
  list.Add_Note(Main_Strings_Text(Sec::DC_Dlg_Empire_Options, Strategy_Final_Option_Label));
  list.Add_Note("  " + Stratagem_Option_Name(s.Final_Option));
  list.Add_Note(Strategy_Text(17));
  list.Add_Note("  " + flag(9));
  list.Add_Space(Strategy_Short_Gap);
  list.f_second_column = Strategy_Wide_Column;
  list.Add_Header(Strategy_Text(18), 2);
  list.Add_Space(Strategy_Gap);
  // Option numbers start at 1, so the label is 287 - 1 + i: 287 for option 1 up to 292 for option
  // 6.
  for (int i = 1; i <= 6; ++i)
    list.Add_Pair(Main_Strings_Text(Sec::Global, Strategy_Option_Label_First - 1 + i),
                  Stratagem_Slot_Option_Name(s.Get_Option(i)));
  list.Add_Pair(Strategy_Text(16), flag(8));
  list.Add_Space(Strategy_Short_Gap);
  list.Add_Header(Strategy_Text(10), 3);
  list.Add_Space(Strategy_Gap);
  // Priorities have a name and no value, so the second column is left empty; their rank shows in
  // the order of the rows.
  for (int i = 1; i <= 5; ++i)
    list.Add_Pair(Stratagem_Target_Name(s.Get_Target_Priority(i)), std::string());
  list.Add_Space(Strategy_Short_Gap);
  list.Add_Header(Strategy_Text(11), 4);
  list.Add_Space(Strategy_Gap);
  for (int i = 1; i <= s.Get_Entry_Count(); ++i) {
    // i is the display position and e the entry shown there. If position 1 has order 4, the kind,
    // action and threshold all come from entry 4, while the bullet's id stays 1.
    const int e = Strategy_Entry_At_Position(s, i);
    list.Add_Bullet_Item(Object_Kind_Name(s.Get_Entry_Kind(e)), i);
    list.Add_Pair(Strategy_Text(12), Stratagem_Kind_Action_Name(s.Get_Entry_Action(e)));
    list.Add_Pair(Strategy_Text(13), Damage_Percent_Name(s.Get_Entry_Threshold(e)));
    list.Add_Space(Strategy_Short_Gap);
  }
}

// The name was measured in Show_Item; the list draws itself as a child control, so nothing else is
// left to draw here.
void TDC_Report_Strategy::Draw_Contents() {
  if (f_strategy) Draw_Text_At(f_name, 64, 7);
}

// The weapons grid window: its construction, the display choices kept in
// the empire's options, the header columns of each view, the weapon rows
// and their texts, and the panel buttons.
#include "ui/windows/management/DC_Dlg_Weapons_Grid.h"

#include <algorithm>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Formats.h"
#include "core/Lists_LongIntList.h"
#include "core/Path_Settings.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/VehicleDesign_Component.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "media/Display_Object.h"
#include "media/XDX_DrawSurface.h"
#include "media/XDX_Surfaces.h"
#include "rules/Datafile_Main_Strings.h"
#include "ui/toolkit/DC_Header_Bar.h"
#include "ui/toolkit/DC_List.h"

namespace {

constexpr std::int32_t Grid_Help_Kind = 1, Grid_Radio_Kind = 4;

const std::string& Grid_Text(int entry) {
  return Main_Strings_Text(Sec::DC_Dlg_Weapons_Grid, entry);
}

// Gives nullptr when no empire list exists or the current number lies outside 1 to Count. Callers
// take that as having no options: Choice returns 0, Set_Choice stores nothing and Load_Rows leaves
// the grid empty.
TEmpire* Grid_Empire() {
  if (!Empire_List || Current_Empire_Number < 1 || Current_Empire_Number > Empire_List->Count())
    return nullptr;
  return Empire_List->Get_Empire(Current_Empire_Number);
}

// The panel buttons: number, text, help entry, choice and value.
struct TGrid_Button {
  std::int32_t Number;
  int Text, Help;
  TDC_Dlg_Weapons_Grid::TChoice Choice;
  int Value;
};

using TGrid_Choice = TDC_Dlg_Weapons_Grid::TChoice;
// Buttons that share a Choice form one radio group, with values counting from 1 inside it. Numbers
// 4, 8, 14 and 17 are absent between the groups. Text and help entries run together at first but
// part from button 15 on, so neither can be derived from the other.
constexpr TGrid_Button Grid_Buttons[] = {
    {1, 3, 3, TGrid_Choice::View, 1},
    {2, 4, 4, TGrid_Choice::View, 2},
    {3, 5, 5, TGrid_Choice::View, 3},
    {5, 6, 6, TGrid_Choice::Range_Band, 1},
    {6, 7, 7, TGrid_Choice::Range_Band, 2},
    {7, 8, 8, TGrid_Choice::Range_Band, 3},
    {9, 9, 9, TGrid_Choice::Kind_Filter, 1},
    {10, 10, 10, TGrid_Choice::Kind_Filter, 2},
    {11, 11, 11, TGrid_Choice::Kind_Filter, 3},
    {12, 12, 12, TGrid_Choice::Kind_Filter, 4},
    {13, 13, 13, TGrid_Choice::Kind_Filter, 5},
    {15, 14, 14, TGrid_Choice::Value_Display, 1},
    {16, 15, 15, TGrid_Choice::Value_Display, 2},
    {18, 29, 16, TGrid_Choice::Target, 1},
    {19, 30, 17, TGrid_Choice::Target, 2},
};

}  // namespace

// The order matters: Setup_Columns and Load_Rows use f_header_bar and f_list without a null check,
// so m_build_controls has to run before them.
TDC_Dlg_Weapons_Grid::TDC_Dlg_Weapons_Grid(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_Base_Main(direct_x, main_form, false) {
  // The result is remembered so that the destructor gives the components bitmap back only if this
  // window obtained it.
  if (Display_Object) f_sheet_held = Display_Object->Load_Components_Bitmap();
  Set_Title(Grid_Text(1));
  if (Path_Settings) Load_Background(Path_Settings->Get_Dlg_Weapons_Grid_Bitmap(), Prefix);
  Setup_OK_Cancel_Buttons(std::string(), false, 0, Grid_Text(2), true, 1);
  Set_Title_Bar_Help(Grid_Help_Kind, Help_Group, 1, std::string(), 0);
  Set_Bottom_Button_Help(2, Grid_Help_Kind, Help_Group, 18, std::string(), 0);
  m_build_controls();
  Load_Surfaces();
  Setup_Columns();
  Load_Rows();
}

// The controls and the grid picture go first, while the members their callbacks reach through the
// captured this still exist. The shared components bitmap is released last.
TDC_Dlg_Weapons_Grid::~TDC_Dlg_Weapons_Grid() {
  f_list.reset();
  f_header_bar.reset();
  f_grid_picture.reset();
  if (f_sheet_held && Display_Object) Display_Object->Free_Components_Bitmap();
}

void TDC_Dlg_Weapons_Grid::m_build_controls() {
  f_header_bar = std::make_unique<TDC_Header_Bar>(f_direct_x, f_main_form);
  f_header_bar->Set_Visible(true);
  Add_Child_Control(f_header_bar.get());
  f_list = std::make_unique<TDC_List>(f_direct_x, f_main_form);
  // Position_Contents repeats these bounds, so a change of size or place has to be made in both.
  f_list->Set_Name_And_Bounds(List_Name, f_left + 23, f_top + 69, 746, 674);
  f_list->f_transparent = true;
  f_list->Set_Help_Info(Grid_Help_Kind, Help_Group, 2, std::string(), 0);
  f_list->f_on_right_click = [this](const std::string&, std::int32_t, const std::string&,
                                    const std::string& key) { m_row_right_clicked(key); };
  f_list->f_on_draw_item = [this](const std::string&, std::int32_t, std::int32_t x, std::int32_t y,
                                  std::int32_t, std::int32_t, bool, const std::string&,
                                  const std::string& key, bool) {
    // The key is the row's number as text, as Load_Rows wrote it. Text that isn't a number becomes
    // 0 and fails the range test, so a stale or foreign key draws nothing.
    const std::int32_t n = Try_Text_To_Int(key).value_or(0);
    if (n >= 1 && n <= std::int32_t(f_rows.size()))
      Draw_Weapon_Row(f_rows[std::size_t(n - 1)], x, y);
  };
  f_list->Set_Visible(true);
  Add_Child_Control(f_list.get());
  for (const TGrid_Button& b : Grid_Buttons) {
    // The choice's number serves as the radio group, and the button whose value matches the stored
    // choice starts pressed. Without an empire Choice is 0, which matches no table value, so no
    // button starts pressed.
    Setup_Panel_Button(b.Number, true, Grid_Text(b.Text), Grid_Radio_Kind, int(b.Choice),
                       Choice(b.Choice) == b.Value);
    Set_Panel_Button_Help(b.Number, Grid_Help_Kind, Help_Group, b.Help, std::string(), 0);
  }
  Position_Contents();
}

bool TDC_Dlg_Weapons_Grid::Load_Surfaces() {
  if (!TDC_Dlg_Base_Main::Load_Surfaces()) return false;
  // The old picture is dropped before the early return, so a reload without display or paths
  // leaves it null and still reports success. Only a base failure or a failed Create_Surface gives
  // false.
  f_grid_picture.reset();
  if (!Display_Object || !Path_Settings) return true;
  return Display_Object->Create_Surface(Path_Settings->Get_Bmp_DamageRangeGrid_Bitmap(),
                                        f_grid_picture, Grid_Picture_Name, 1);
}

void TDC_Dlg_Weapons_Grid::Position_Contents() {
  if (f_header_bar)
    f_header_bar->Set_Name_And_Bounds(Header_Bar_Name, f_left + 19, f_top + 41, 753, 25);
  if (f_list) f_list->Set_Name_And_Bounds(List_Name, f_left + 23, f_top + 69, 746, 674);
}

void TDC_Dlg_Weapons_Grid::Enable_All_Controls(bool enable) {
  TDC_Dlg_Base_Main::Enable_All_Controls(enable);
  if (f_list) f_list->Set_Enabled(enable);
  if (f_header_bar) f_header_bar->Set_Enabled(enable);
}

// ==== Display choices ====

int TDC_Dlg_Weapons_Grid::Choice(TChoice choice) const {
  const TEmpire* empire = Grid_Empire();
  // The enum value is used directly as the index, so renumbering TChoice would make stored options
  // be read as other choices.
  return empire ? empire->Get_Options().Weapons_Grid_Settings[std::size_t(choice)] : 0;
}

// The value is narrowed to one byte, so it must stay within 0 to 255. Without an empire the call
// has no effect.
void TDC_Dlg_Weapons_Grid::Set_Choice(TChoice choice, int value) {
  if (TEmpire* empire = Grid_Empire())
    empire->Get_Options().Weapons_Grid_Settings[std::size_t(choice)] = std::uint8_t(value);
}

// Stores the choice first, because Setup_Columns and Load_Rows read it back through Choice. A new
// range band, value display or target needs no rebuild here, since the rows already hold texts and
// values for all thirty ranges and both target kinds.
void TDC_Dlg_Weapons_Grid::Panel_Button_Clicked(std::int32_t number) {
  const auto found = std::find_if(std::begin(Grid_Buttons), std::end(Grid_Buttons),
                                  [number](const TGrid_Button& b) { return b.Number == number; });
  if (found == std::end(Grid_Buttons)) return;
  Set_Choice(found->Choice, found->Value);
  if (found->Choice == TChoice::View) Setup_Columns();
  if (found->Choice == TChoice::Kind_Filter) Load_Rows();
}

int TDC_Dlg_Weapons_Grid::Band_First_Range(int band) {
  return band >= 1 && band <= 3 ? 1 + 10 * (band - 1) : 0;
}

// The division is done in double, as whole numbers would give 0 for values below 200. A value of
// 50 gives 50 / 200 * 42 = 10.5, cut to 10, and 200 or more is capped at 42. There is no lower
// cap, so a negative value gives a zero or negative width.
std::int32_t TDC_Dlg_Weapons_Grid::Damage_Bar_Width(std::int32_t value) {
  return std::min<std::int32_t>(Bar_Length, std::int32_t(value / double(Bar_Scale) * Bar_Length));
}

// The sign is flipped so that a penalty gets a bar: -30 becomes 30 and gives 6.3, cut to 6. A
// positive modifier ends at 0 or below.
std::int32_t TDC_Dlg_Weapons_Grid::Modifier_Bar_Width(std::int32_t value) {
  return Damage_Bar_Width(-value);
}

// ==== Columns ====

void TDC_Dlg_Weapons_Grid::Setup_Columns() {
  // Starts from nothing on each call, since the views differ in columns and help regions. The
  // title bar help is then set again with the arguments the constructor used.
  f_header_bar->Clear_Columns();
  Clear_Help_Area_Regions();
  Set_Title_Bar_Help(Grid_Help_Kind, Help_Group, 1, std::string(), 0);
  auto column = [this](std::uint16_t icon, const std::string& caption, std::int32_t width,
                       std::int32_t help) {
    // Columns are numbered from the current count plus one, so the order of the calls fixes their
    // order.
    f_header_bar->Add_Column(std::uint16_t(f_header_bar->Get_Column_Count() + 1), icon, caption,
                             width, true, false, Grid_Help_Kind, Help_Group, help, std::string(),
                             0);
  };
  // These two columns appear in all views and take 47 + 192 = 239 of the bar's 753. With a stored
  // view of 0, as when there is no empire, they are the only ones.
  column(1, std::string(), 47, 19);
  column(2, Grid_Text(19), 192, 20);
  switch (Choice(TChoice::View)) {
    case 1:
      // This view adds no further columns. One help region covers the remaining 753 - 239 = 514
      // instead.
      Add_Help_Area_Region(Grid_Help_Kind, Help_Group, 21, std::string(), 0, 257, 42, 514, 23);
      break;
    case 2: {
      static constexpr std::int32_t Widths[] = {44, 45, 68, 59, 70};
      for (int n = 0; n < 5; ++n) column(0, Grid_Text(20 + n), Widths[n], 22 + n);
      static constexpr std::uint16_t Icons[] = {71, 72, 73};
      static constexpr std::int32_t Cost_Widths[] = {69, 69, 68};
      for (int n = 0; n < 3; ++n) column(Icons[n], Grid_Text(4), Cost_Widths[n], 27 + n);
      // An empty column fills the rest of the bar. The columns before it take 239 + 286 + 206 =
      // 731, which leaves 22, and changing a width above adjusts this one by itself.
      column(0, std::string(), 753 - f_header_bar->Get_Columns_Width(), 0);
      break;
    }
    case 3:
      for (int n = 0; n < 3; ++n) column(0, Grid_Text(25 + n), 96, 30 + n);
      column(0, Grid_Text(28), 231, 33);
      break;
    default:
      break;
  }
}

// ==== Rows ====

TWeapons_Grid_Row TDC_Dlg_Weapons_Grid::Make_Row(std::int32_t component_id, std::int32_t level,
                                                 std::uint16_t empire) {
  TWeapons_Grid_Row row;
  row.Component_Id = component_id;
  row.Level = level;
  TVehicle_Comp_Rec record;
  record.Setup(component_id, level, nullptr, empire, 0, 0);
  const TShip_Component* component = record.Get_Definition();
  // An unknown component gives a row with its id and level but empty texts and zero values.
  if (!component) return row;
  auto& t = row.Texts;
  t[1] = Int_To_Text(component->Picture_Number);
  t[2] = component->Name;
  t[3] = Int_To_Text(level);
  t[4] = record.Get_Space_Text();
  t[5] = record.Get_Structure_Text();
  t[6] = record.Get_Supply_Text();
  t[7] = record.Get_Ordnance_Text();
  for (std::size_t r = 0; r < 3; ++r) t[8 + r] = Integer_To_Grouped_Text(record.Cost[r]);
  t[11] = record.Get_Weapon_Type_Name();
  t[12] = record.Get_Fire_Interval_Text();
  t[13] = record.Get_Damage_Type_Name();
  t[14] = record.Get_Target_Text();
  for (int kind = 1; kind <= 2; ++kind) {
    // A kind the weapon can't target keeps empty texts and zero values in its slots.
    if (!record.Targets_Kind(kind)) continue;
    for (int j = 1; j <= TWeapons_Grid_Row::Range_Count; ++j) {
      // Range number 1 stands for range 0 and number 30 for range 290. For kind 2 and number 3 the
      // range is 20, the damage index 15 + 30 + 2 = 47 and the modifier index 75 + 30 + 2 = 107.
      const int range = 10 * (j - 1);
      const int damage = TWeapons_Grid_Row::Damage_Index(kind, j);
      const int modifier = TWeapons_Grid_Row::Modifier_Index(kind, j);
      std::int32_t minimum = 0;
      // The call returns the text and is also handed the matching Values slot, so text and number
      // share one index. The minimum is needed for the call but isn't kept.
      t[std::size_t(damage)] =
          record.Get_Damage_Text(range, kind, row.Values[std::size_t(damage)], minimum);
      t[std::size_t(modifier)] =
          record.Get_Accuracy_Text(range, kind, row.Values[std::size_t(modifier)]);
    }
  }
  return row;
}

void TDC_Dlg_Weapons_Grid::Load_Rows() {
  const int filter = Choice(TChoice::Kind_Filter);
  // Filters 2 to 5 become kinds 1 to 4. Filter 1, the 0 of a missing empire and any other value
  // become kind 0.
  const int kind = filter >= 2 && filter <= 5 ? filter - 1 : 0;
  // Rows, labels and list are emptied before the empire is checked, so no list item keeps a key to
  // a row that is gone.
  f_rows.clear();
  f_range_labels.clear();
  for (int j = 1; j <= TWeapons_Grid_Row::Range_Count; ++j)
    f_range_labels.push_back(Int_To_Text(10 * (j - 1)));
  f_list->Clear_List();
  const TEmpire* empire = Grid_Empire();
  if (!empire) return;
  TLongintList ids, levels;
  empire->Get_Research().Get_Available_Weapons(ids, levels, kind);
  // The two lists run in parallel and count from 1: entry n of levels belongs to entry n of ids.
  for (std::int32_t n = 1; n <= ids.Count(); ++n) {
    f_rows.push_back(
        Make_Row(ids.Get_Item(n), levels.Get_Item(n), std::uint16_t(Current_Empire_Number)));
    // The key holds the row's place in f_rows, not its place in the list. Sorting afterwards moves
    // the list items but not f_rows, so drawing and right clicks must find their row through the
    // key.
    f_list->Add_Item(f_rows.back().Texts[2], Int_To_Text(n), Row_Height);
  }
  f_list->Sort_Items();
}

void TDC_Dlg_Weapons_Grid::m_row_right_clicked(const std::string& key) {
  const std::int32_t n = Try_Text_To_Int(key).value_or(0);
  if (n < 1 || n > std::int32_t(f_rows.size())) return;
  TReport_Request request;
  request.Viewing_Empire = request.Owning_Empire = std::uint16_t(Current_Empire_Number);
  request.Report_Kind = 1;
  request.Object_Id = f_rows[std::size_t(n - 1)].Component_Id;
  // The level goes along with the component id, because Make_Row's figures also depend on both.
  request.Word_Value = std::uint16_t(f_rows[std::size_t(n - 1)].Level);
  Open_Report_Frame(request);
}

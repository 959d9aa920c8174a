// The component report: its fill from a component record set up for the
// owner, level and mount; the weapon tables; the sliders, their thumbs and
// arrow buttons; and where every text stands.
#include "ui/reports/DC_Report_Component.h"

#include <algorithm>

#include "core/Global_Formats.h"
#include "core/Path_Settings.h"
#include "empire/VehicleDesign_Component.h"
#include "gamedata/Datafile_ShipCompEnhancement.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "media/Display_Object.h"
#include "media/XDX_DrawSurface.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "ui/toolkit/DC_Button.h"

namespace {

using R = TReport_Help_Region;

// The rows every component shows, in help section 69; a weapon's in 92,
// with its fourth value beside its third.
constexpr std::array<R, 11> Component_Rows{{{2, 6, 6, 128, 128},
                                            {3, 137, 4, 350, 23},
                                            {4, 137, 28, 90, 23},
                                            {5, 228, 28, 129, 23},
                                            {6, 358, 28, 129, 23},
                                            {7, 137, 52, 174, 23},
                                            {8, 312, 52, 175, 23},
                                            {9, 137, 76, 350, 23},
                                            {10, 137, 100, 350, 36},
                                            {11, 1, 140, 489, 23},
                                            {12, 1, 302, 489, 23}}};
// These cover only the part every weapon shares. Setup_Weapon adds the regions from y 218 down,
// because they depend on whether one or two tables are shown.
constexpr std::array<R, 14> Weapon_Rows{{{2, 6, 6, 128, 128},
                                         {3, 137, 4, 350, 23},
                                         {4, 137, 28, 90, 23},
                                         {5, 228, 28, 129, 23},
                                         {6, 358, 28, 129, 23},
                                         {7, 137, 52, 174, 23},
                                         {8, 312, 28, 175, 23},
                                         {9, 137, 76, 350, 23},
                                         {10, 137, 100, 350, 36},
                                         {11, 4, 143, 241, 23},
                                         {12, 246, 143, 241, 23},
                                         {13, 4, 167, 241, 23},
                                         {14, 246, 167, 241, 23},
                                         {15, 4, 191, 483, 23}}};
// Both tables share help entry 16. Entries 17 and 18 are the numbers Show_Item also gives the two
// lists through Set_List_Help, so the two places must change together.
constexpr std::array<R, 4> Dual_Table_Rows{
    {{16, 4, 218, 483, 89}, {16, 4, 311, 483, 89}, {17, 1, 404, 489, 23}, {18, 1, 521, 489, 23}}};
constexpr std::array<R, 3> Single_Table_Rows{
    {{16, 4, 218, 483, 65}, {17, 1, 287, 489, 23}, {18, 1, 449, 489, 23}}};

// The second table pushes the lists down and makes them shorter. In both layouts the requirements
// end at the same height: 548 + 85 and 501 + 132 are both 633.
constexpr TReport_Place Dual_Abilities{4, 431, 484, 86}, Dual_Requirements{4, 548, 484, 85},
    Single_Abilities{4, 338, 484, 132}, Single_Requirements{4, 501, 484, 132};

// Slot 0 is a filler, so arrow n sits at index n. The names are also the keys by which the click
// and draw callbacks find their arrow.
constexpr std::array<const char*, 5> Component_Arrow_Names{
    "", "TDC_Report_Component.Arrow_Button_1", "TDC_Report_Component.Arrow_Button_2",
    "TDC_Report_Component.Arrow_Button_3", "TDC_Report_Component.Arrow_Button_4"};
// Left and top of each arrow relative to the panel's corner, again indexed from 1. Arrows 1 and 2
// flank the first table's slider at y 218, arrows 3 and 4 the second's at y 311.
constexpr std::array<std::array<std::int32_t, 2>, 5> Component_Arrow_Places{
    {{0, 0}, {4, 218}, {455, 218}, {4, 311}, {455, 311}}};
// The button is 34 wide but its picture cell only 32, so the cell width is used for cutting from
// the sheet and the button width for the control's size.
constexpr std::int32_t Component_Arrow_Width = 34, Component_Arrow_Height = 23,
                       Component_Arrow_Cell_Width = 32;

constexpr int Component_No_Mount_Text = 98, Component_Unit_Entry = 8, Component_Thousands_Entry = 9;
constexpr std::int32_t Component_Note_Room = 378, Component_Note_Fit = 383,
                       Component_Weapon_Fit = 140;
// Centre of the first visible table column and the distance to the next: 58, 103, 148 and so on.
constexpr std::int32_t Component_Column_Centre = 58, Component_Column_Step = 45;
// Text heights of a table's range, damage and accuracy rows. The second set lies 93 lower, the
// same distance as between the two tables' help regions (218 and 311).
constexpr std::array<std::int32_t, 3> Component_Table_1_Rows{245, 266, 287},
    Component_Table_2_Rows{338, 359, 380};
constexpr std::array<std::int32_t, 3> Component_Cost_Rights{335, 409, 483};

std::string Component_Report_Unit(std::int32_t value) {
  return Real_To_Short_Text(value) + " " +
         Main_Strings_Text(Sec::VehicleDesigns, Component_Unit_Entry);
}

// A negative amount is left out.
std::string Component_Report_Amount(std::int32_t value) {
  if (value < 0) return std::string();
  // Whole thousands only, with the rest cut off rather than rounded: 1999 gives 1 and the
  // thousands text, while 999 is still written in full.
  if (value >= 1000)
    return std::to_string(value / 1000) +
           Main_Strings_Text(Sec::VehicleDesigns, Component_Thousands_Entry);
  return std::to_string(value);
}

// Turns a button name into its arrow number, 1 to 4, or 0 for an unknown name, which callers take
// as nothing to do. Odd numbers are the left arrows, even ones the right.
int Component_Report_Arrow_Number(const std::string& name) {
  for (int n = 1; n <= 4; ++n)
    if (name == Component_Arrow_Names[std::size_t(n)]) return n;
  return 0;
}

}  // namespace

std::string Component_Report_Damage_Text(std::int32_t minimum, std::int32_t maximum) {
  // Without damage at this range the cell shows a plain 0 instead of a span. Otherwise both ends
  // are shortened separately, so 5 and 1500 give "5-1" followed by the thousands text.
  if (minimum <= 0 && maximum <= 0) return "0";
  return Component_Report_Amount(minimum) + "-" + Component_Report_Amount(maximum);
}

TDC_Report_Component::TDC_Report_Component(TXDirectX* direct_x, TDisplay_Class* owner_window,
                                           THost_Form* main_form)
    : TDC_Report_Simple(direct_x, Panel_Class_Name, owner_window, main_form, Component_Help_Section,
                        11, 12) {
  // The sheet is loaded once for the panel, not per component. The list places set next are only
  // starting values, which Show_Item replaces once it has found a component.
  Load_Slider_Sheet();
  Place_Lists(Abilities_Place, {4, 479, 484, 131});
  Load_Background_File();
}

// The buttons go first because their draw callbacks point back into this panel and use the slider
// sheet.
TDC_Report_Component::~TDC_Report_Component() {
  f_buttons.clear();
  if (f_slider_sheet) f_slider_sheet->Stop();
}

// Drops the old surface before creating a new one, so it can be called again on a reload. When it
// fails, no usable sheet may be left; Draw_Arrow and Draw_Contents therefore test the pointer
// before drawing.
bool TDC_Report_Component::Load_Slider_Sheet() {
  if (f_slider_sheet) f_slider_sheet->Stop();
  f_slider_sheet.reset();
  if (!Display_Object || !Path_Settings) return false;
  return Display_Object->Create_Surface(Path_Settings->Get_Research_Slider_Buttons_Bitmap(),
                                        f_slider_sheet,
                                        std::string(Panel_Class_Name) + "_f_dds_Slider", 1);
}

// The portrait's reload does not decide the answer: the slider sheet's does.
bool TDC_Report_Component::Load_Surfaces() {
  if (!TDC_Report_Base::Load_Surfaces()) return false;
  Reload_Portrait();
  return Load_Slider_Sheet();
}

// Unpacks a stored request into Show_Item's arguments. Value_1 and Value_2 are passed along but
// Show_Item leaves them unnamed and unused; Value_4 carries the mount's level and is narrowed to
// 16 bits.
void TDC_Report_Component::Show_Route(const TReport_Route& route) {
  const TReport_Request& r = route.Request;
  Show_Item(r.Viewing_Empire, r.Owning_Empire, r.Value_1, r.Value_2, r.Object_Id, r.Word_Value,
            r.Value_3, std::uint16_t(r.Value_4));
}

// Returns the panel to its state without a weapon. Having no buttons is what later tells
// Draw_Contents to leave out the weapon part, and zero offsets make the next weapon's tables open
// at range 0.
void TDC_Report_Component::Clear_Weapon_Parts() {
  f_buttons.clear();
  f_dual = false;
  f_single_table = 0;
  f_offsets = {};
  f_hovered_slider = f_hover_state = f_dragged_slider = 0;
  f_texts = {};
  f_tables = {};
}

// Fills the whole panel for one component. Everything from the previous one is cleared before the
// lookup, so an unknown id leaves no old texts, lists or portrait behind.
void TDC_Report_Component::Show_Item(std::uint16_t viewer, std::uint16_t subject, std::int32_t,
                                     std::int32_t, std::int32_t component_id, std::uint16_t level,
                                     std::int32_t mount_id, std::uint16_t mount_level) {
  f_viewer = viewer;
  f_subject = subject;
  f_component_id = component_id;
  f_level = level;
  f_mount_id = mount_id;
  f_mount_level = mount_level;
  Clear_Weapon_Parts();
  Free_Portrait();
  Clear_Lists();
  f_component = Get_Component(component_id);
  // A mount id of zero or less means no mount. An id that finds nothing is treated the same way:
  // the record is then set up with mount and mount level 0.
  f_mount = mount_id > 0 ? Get_Component_Enhancement(mount_id) : nullptr;
  if (!f_component) return;
  TVehicle_Comp_Rec record;
  // The record holds the values for this owner, level and mount. It is local, so everything the
  // panel shows later must be turned into prepared texts before this method ends.
  record.Setup(component_id, level, nullptr, subject, f_mount ? mount_level : 0,
               f_mount ? mount_id : 0);
  // Has to come before the zoom and help regions are added, since they are built afresh for each
  // component.
  Clear_Help_Area_Regions();
  Add_Zoom_Region(record.Get_Large_Portrait_File(2), component_id);
  if (!record.Is_Weapon()) {
    Add_Help_Regions(Component_Help_Section, Component_Rows);
    Set_List_Help(Component_Help_Section, 11, 12);
    Set_Background_File(Path_Settings ? Path_Settings->Get_Dlg_Report_Component_Bitmap() : "");
    Place_Lists(Abilities_Place, Requirements_Place);
  } else {
    Add_Help_Regions(Weapon_Help_Section, Weapon_Rows);
    Set_List_Help(Weapon_Help_Section, 17, 18);
    const bool dual = record.Targets_Both_Kinds();
    // A weapon that hits both kinds gets two tables and no single one (0). Otherwise table 2 is
    // chosen only if it hits kind 2 and not kind 1; a weapon that hits neither falls back to table
    // 1.
    Setup_Weapon(dual, dual ? 0 : record.Targets_Kind(2) && !record.Targets_Kind(1) ? 2 : 1);
  }
  Load_Portrait(record.Get_Picture_File(2));
  Prepare_Texts(record);
  if (record.Is_Weapon()) Prepare_Tables(record);
  Fill_Abilities(&f_component->Abilities, Ability_Owner::Component, subject, level);
  std::vector<std::string> requirements;
  record.Get_Requirement_Texts(requirements);
  Fill_Requirements(requirements);
}

// Chooses the layout below the weapon rows: help regions, background and list places must all
// belong to the same variant, or texts would not match the picture behind them.
void TDC_Report_Component::Setup_Weapon(bool dual, int single_table) {
  f_dual = dual;
  f_single_table = single_table;
  if (dual) {
    Add_Help_Regions(Weapon_Help_Section, Dual_Table_Rows);
    Set_Background_File(Path_Settings ? Path_Settings->Get_Dlg_Report_Component_Weapon_Dual_Bitmap()
                                      : "");
    Place_Lists(Dual_Abilities, Dual_Requirements);
  } else {
    Add_Help_Regions(Weapon_Help_Section, Single_Table_Rows);
    Set_Background_File(Path_Settings ? Path_Settings->Get_Dlg_Report_Component_Weapon_Bitmap()
                                      : "");
    Place_Lists(Single_Abilities, Single_Requirements);
  }
  // Two arrows per slider. Button_Count() / 2 is used elsewhere as the number of sliders, so
  // buttons must be created in pairs.
  Create_Arrow_Buttons(dual ? 4 : 2);
}

// Count may be at most 4, the last index of the name and place tables. Buttons are stored in
// number order, so f_buttons[0] is arrow 1; Position_Children depends on that.
void TDC_Report_Component::Create_Arrow_Buttons(int count) {
  for (int n = 1; n <= count; ++n) {
    auto button = std::make_unique<TDC_Button>(f_direct_x, f_main_form);
    button->Set_Size(Component_Arrow_Width, Component_Arrow_Height);
    button->Set_Draw_Value(n);
    button->Set_Image_Index(n % 2 == 1 ? 1 : 2);
    button->f_no_picture = true;
    // The callbacks capture this panel, which owns the buttons, and tell the arrows apart by name
    // alone.
    button->f_on_click = [this](const std::string& name, std::int32_t, std::uint8_t) {
      Arrow_Clicked(name);
    };
    button->f_on_draw = [this](const std::string& name, std::int32_t, TXDirectX*, std::int32_t x,
                               std::int32_t y, std::int32_t, std::int32_t, bool hovered,
                               bool pressed, bool disabled) {
      Draw_Arrow(name, x, y, hovered, pressed, disabled);
    };
    const auto& place = Component_Arrow_Places[std::size_t(n)];
    button->Set_Name_And_Position(Component_Arrow_Names[std::size_t(n)], f_left + place[0],
                                  f_top + place[1]);
    button->Set_Visible(true);
    // The raw pointer given to the panel stays valid after the move below, as moving a unique_ptr
    // does not move the button itself.
    Add_Child_Control(button.get());
    f_buttons.push_back(std::move(button));
  }
}

// Slots 1 to 10 are filled for every component, 11 to 15 only for weapons. Draw_Contents reads the
// same numbers, so a slot must be changed in both.
void TDC_Report_Component::Prepare_Texts(const TVehicle_Comp_Rec& record) {
  auto& t = f_texts;
  t[1] = Prepare_Text(f_component->Name, 290);
  t[2] = Prepare_Text(std::to_string(f_level));
  t[3] = Prepare_Text(Component_Report_Unit(record.Space_Taken));
  t[4] = Prepare_Text(Component_Report_Unit(record.Structure));
  t[5] = Prepare_Text(Real_To_Short_Text(record.Supply_Used));
  t[6] = Prepare_Text(Real_To_Short_Text(record.Ordnance_Used));
  for (std::size_t i = 0; i < 3; ++i)
    t[7 + i] = Prepare_Text(Integer_To_Grouped_Text(record.Cost[i]));
  t[10] = Prepare_Wrapped_Text(f_component->Description, Description_Box);
  if (!record.Is_Weapon()) return;
  t[11] = Prepare_Text(record.Get_Weapon_Type_Name(), Component_Weapon_Fit);
  t[12] = Prepare_Text(
      f_mount ? f_mount->Name : Main_Strings_Text(Sec::Global, Component_No_Mount_Text),
      Component_Weapon_Fit);
  t[13] = Prepare_Text(record.Get_Fire_Interval_Text(), Component_Weapon_Fit);
  t[14] = Prepare_Text(record.Get_Damage_Type_Name(), Component_Weapon_Fit);
  // The target text is first cut to 378 and then prepared with a limit of 383, slightly more than
  // the cut.
  t[15] = Prepare_Text(
      Painter().Truncate_Text(Value_Font, Component_Note_Room, record.Get_Target_Text()),
      Component_Note_Fit);
}

// Fills both tables, even for a weapon that shows one, so drawing only has to pick an index.
// Column c stands for range (c - 1) * 10: column 1 is range 0, column 4 is range 30. All columns
// are prepared at once, and scrolling just shifts the window over them.
void TDC_Report_Component::Prepare_Tables(const TVehicle_Comp_Rec& record) {
  for (int table = 1; table <= 2; ++table) {
    for (int c = 1; c <= TComponent_Report_Table::Columns; ++c) {
      const std::int32_t range = (c - 1) * 10;
      std::int32_t minimum = 0, maximum = 0;
      record.Get_Damage_At_Range(table, range, minimum, maximum);
      auto& cells = f_tables[std::size_t(table)].Cells[std::size_t(c - 1)];
      cells[0] = Prepare_Text(std::to_string(range));
      cells[1] = Prepare_Text(Component_Report_Damage_Text(minimum, maximum));
      // Note the argument order: accuracy takes range then table, while the damage call above
      // takes table then range. Both are integers, so a swap would compile.
      cells[2] = Prepare_Text(std::to_string(record.Get_Accuracy_At_Range(range, table)));
    }
  }
}

// The arrows were placed in absolute coordinates when created, so they must be placed again
// whenever the panel's corner changes. Index i holds arrow i + 1.
void TDC_Report_Component::Position_Children() {
  TDC_Report_Simple::Position_Children();
  for (std::size_t i = 0; i < f_buttons.size(); ++i) {
    const auto& place = Component_Arrow_Places[i + 1];
    f_buttons[i]->Set_Name_And_Position(Component_Arrow_Names[i + 1], f_left + place[0],
                                        f_top + place[1]);
  }
}

// ==== The sliders ====

std::int32_t TDC_Report_Component::Thumb_Left(int slider) const {
  // Multiplying before dividing matters in integer arithmetic: dividing first would give 0 for
  // each offset below the highest. Offset 0 puts the thumb at the track's left end, the highest
  // offset Thumb_Travel further right.
  return f_left + Track_Left + Offset(slider) * Thumb_Travel / Highest_Offset;
}

void TDC_Report_Component::Arrow_Clicked(const std::string& name) {
  const int n = Component_Report_Arrow_Number(name);
  if (n == 0) return;
  // Arrows 1 and 2 move slider 1, arrows 3 and 4 slider 2. An odd arrow goes one column back, an
  // even one forward; at either end the clamp makes the click do nothing.
  int& offset = f_offsets[std::size_t(n <= 2 ? 1 : 2)];
  offset = std::clamp(offset + (n % 2 == 1 ? -1 : 1), 0, Highest_Offset);
}

void TDC_Report_Component::Handle_Mouse_Move(std::uint8_t, std::int32_t x, std::int32_t y) {
  if (f_dragged_slider == 0 || !Point_In_Control_Rect(x, y, f_left, f_top, f_width, f_height))
    return;
  // Limits the mouse to the draggable stretch, giving a distance from 0 to Drag_Travel. It is then
  // scaled to an offset, rounded down, so the highest offset is reached only at the far end.
  const std::int32_t along =
      std::clamp(x, f_left + Track_Left, f_left + Track_Left + Drag_Travel) - f_left - Track_Left;
  f_offsets[std::size_t(f_dragged_slider)] =
      std::clamp(int(along * Highest_Offset / Drag_Travel), 0, Highest_Offset);
}

void TDC_Report_Component::Handle_Mouse_Down(std::int32_t, std::uint8_t, std::int32_t x,
                                             std::int32_t y) {
  Check_Zoom_Image_Click(x, y);
  // A drag starts from the hover state that Draw_Slider recorded at the last drawing, not from the
  // coordinates given here.
  if (f_dragged_slider == 0 && f_hover_state == 1) f_dragged_slider = f_hovered_slider;
}

void TDC_Report_Component::Handle_Mouse_Up(std::int32_t, std::uint8_t, std::int32_t x,
                                           std::int32_t y, bool outside) {
  if (outside) return;
  const int sliders = Button_Count() / 2;
  // A release on the track beside the thumb pages by Track_Step towards the mouse, stopping at the
  // ends. A release on the thumb itself changes nothing, which is also how a normal drag ends.
  for (int slider = 1; slider <= sliders; ++slider) {
    const std::int32_t top = f_top + Track_Tops[std::size_t(slider)];
    if (x < f_left + Track_Left || x > f_left + Track_Right || y < top || y > top + Thumb_Height)
      continue;
    int& offset = f_offsets[std::size_t(slider)];
    const std::int32_t thumb = Thumb_Left(slider);
    if (x < thumb)
      offset = std::max(0, offset - Track_Step);
    else if (x > thumb + Thumb_Width)
      offset = std::min(Highest_Offset, offset + Track_Step);
  }
  // Ends the drag. The hover values are found again at the next drawing.
  f_hovered_slider = f_hover_state = f_dragged_slider = 0;
}

// ==== Drawing ====

void TDC_Report_Component::Draw_Arrow(const std::string& name, std::int32_t left, std::int32_t top,
                                      bool hovered, bool pressed, bool disabled) {
  const int n = Component_Report_Arrow_Number(name);
  if (n == 0 || !f_slider_sheet || !Display_Object) return;
  // The left arrows (1 and 3) share one column of the sheet and the right arrows (2 and 4)
  // another; the row then depends on the button's state.
  const std::int32_t column = n % 2 == 1 ? 221 : 256;
  const std::int32_t row = hovered ? 24 : pressed ? 48 : disabled ? 72 : 0;
  Display_Object->Draw_Surface_Rect(
      left, top,
      RECT{column, row, column + Component_Arrow_Cell_Width, row + Component_Arrow_Height},
      f_slider_sheet->DDBS());
}

// Draws one thumb and also does the hover test that Handle_Mouse_Down relies on. It uses
// Display_Object and the sheet unchecked, so the caller must have tested both.
void TDC_Report_Component::Draw_Slider(int slider) {
  const std::int32_t x = Thumb_Left(slider), y = f_top + Track_Tops[std::size_t(slider)];
  const std::int32_t mx = Display_Object->f_mouse_x, my = Display_Object->f_mouse_y;
  const bool hovered = Point_In_Control_Rect(mx, my, f_left, f_top, f_width, f_height) &&
                       Point_In_Control_Rect(mx, my, x, y, Thumb_Width, Thumb_Height);
  if (hovered) {
    f_hovered_slider = slider;
    if (f_hover_state != 2) f_hover_state = 1;
  }
  // The thumb's look follows the table it scrolls. Slider 1 is bright when it scrolls table 1; for
  // a weapon with only table 2 it gets the look slider 2 has in the dual layout.
  const bool bright = slider == 1 && (f_dual || f_single_table == 1);
  const std::int32_t column = bright ? 373 : 289, row = hovered ? 26 : 2;
  Display_Object->Draw_Surface_Rect(
      x, y, RECT{column, row, column + Thumb_Width, row + Thumb_Height}, f_slider_sheet->DDBS());
}

void TDC_Report_Component::Draw_Table(int table, int offset,
                                      const std::array<std::int32_t, 3>& rows) {
  for (int i = 1; i <= Visible_Columns; ++i) {
    // Shifts the visible window by the offset: with offset 3 the first visible column reads cell
    // 3, range 30. Visible_Columns plus the highest offset must therefore not exceed the table's
    // columns.
    const auto& cells = f_tables[std::size_t(table)].Cells[std::size_t(i + offset - 1)];
    const std::int32_t centre = Component_Column_Centre + (i - 1) * Component_Column_Step;
    for (std::size_t row = 0; row < 3; ++row)
      Draw_Text_At(cells[row], centre - cells[row].Width / 2, rows[row]);
  }
}

void TDC_Report_Component::Draw_Contents() {
  if (f_slider_sheet && Display_Object && !f_buttons.empty()) {
    // Cleared before the thumbs are drawn, so that afterwards 0 means the mouse is over none of
    // them and the hover state can be dropped.
    f_hovered_slider = 0;
    for (int slider = 1; slider <= Button_Count() / 2; ++slider) Draw_Slider(slider);
    if (f_hovered_slider == 0) f_hover_state = 0;
  }
  if (!f_component) return;
  const auto& t = f_texts;
  Draw_Text_At(t[1], 197, 7);
  Draw_Text_Right(t[2], 223, 31);
  Draw_Text_Right(t[3], 353, 31);
  Draw_Text_Right(t[4], 483, 31);
  Draw_Text_Right(t[5], 307, 55);
  Draw_Text_Right(t[6], 483, 55);
  // Passes slots 7 to 9, the three costs, as one row with right edges 335, 409 and 483.
  Draw_Resource_Row(std::span<const TReport_Text, 3>(&t[7], 3), Component_Cost_Rights, 79);
  Draw_Description(t[10]);
  // Only weapons have arrow buttons, so an empty list means there are no weapon texts or tables to
  // draw.
  if (f_buttons.empty()) return;
  Draw_Text_Right(t[11], 241, 146);
  Draw_Text_Right(t[12], 482, 146);
  Draw_Text_Right(t[13], 241, 170);
  Draw_Text_Right(t[14], 482, 170);
  Draw_Text_At(t[15], 108, 194);
  // The first rows show table 1 in the dual layout, else the weapon's single table, which may be
  // table 2. In both cases slider 1 scrolls them, so the offset index is 1 whatever the table.
  Draw_Table(f_dual ? 1 : std::max(f_single_table, 1), f_offsets[1], Component_Table_1_Rows);
  if (f_dual) Draw_Table(2, f_offsets[2], Component_Table_2_Rows);
}

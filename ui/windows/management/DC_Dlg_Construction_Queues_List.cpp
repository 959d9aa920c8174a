// The construction queues window's table: the rows of the filtered queues,
// the 29 data columns, the views and the player's own layouts, sorting, the
// picture size, and the check boxes and pictures the window draws itself.
#include <algorithm>

#include "core/GameStringUtilities.h"
#include "core/Global_Formats.h"
#include "empire/ConstructionQueue.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/PlanetOwner.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_GameSettings.h"
#include "media/Display_Object.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "ui/toolkit/DC_List_And_Header.h"
#include "ui/toolkit/DC_Popup_Menu.h"
#include "ui/windows/management/DC_Dlg_Construction_Queues.h"

namespace {

const std::string& Queues_List_Text(int n) {
  return Main_Strings_Text(Sec::DC_Dlg_Construction_Queues, n);
}

// The header of a data column: icon, help entry, caption in a view and in
// a custom layout (0 none).
struct TQueues_Header {
  std::uint16_t Icon;
  std::int32_t Help, View_Caption, Layout_Caption;
};
constexpr TQueues_Header Queues_Headers[30] = {{},
                                               {},
                                               {},
                                               {},
                                               {91, 140, 0, 0},
                                               {1, 141, 0, 0},
                                               {2, 142, 20, 20},
                                               {6, 143, 21, 0},
                                               {50, 144, 22, 22},
                                               {51, 145, 22, 22},
                                               {52, 146, 22, 22},
                                               {32, 151, 23, 23},
                                               {33, 152, 24, 63},
                                               {111, 157, 25, 0},
                                               {102, 158, 26, 0},
                                               {89, 159, 27, 64},
                                               {31, 160, 28, 65},
                                               {34, 161, 29, 29},
                                               {30, 153, 34, 0},
                                               {31, 154, 35, 0},
                                               {27, 155, 36, 0},
                                               {28, 156, 37, 0},
                                               {18, 147, 38, 38},
                                               {100, 148, 39, 0},
                                               {10, 149, 40, 0},
                                               {118, 150, 41, 0},
                                               {119, 236, 0, 0},
                                               {120, 238, 0, 0},
                                               {29, 237, 0, 0},
                                               {26, 239, 0, 0}};

// The further columns of the views 1 to 6, after 4, 5 and 6.
const std::vector<std::int32_t>& Queues_View_Columns(std::int32_t view) {
  static const std::vector<std::int32_t> Views[] = {
      {}, {7, 8, 9, 10}, {22, 23, 24, 25}, {11, 12}, {18, 19, 20, 21}, {13, 14, 15, 16}, {17}};
  return view >= 1 && view <= 6 ? Views[view] : Views[0];
}

constexpr std::uint16_t Queues_Help_Section = 110;
constexpr std::uint8_t Queues_Text_Cell = 1, Queues_Drawn_Cell = 4;
constexpr std::uint8_t Queues_Object_Report = 19;
constexpr std::uint8_t Queues_Unit_Cargo = 3, Queues_Facility_Cargo = 2;

}  // namespace

std::int32_t TDC_Dlg_Construction_Queues::Row_Height(std::int32_t picture_size) {
  return picture_size == 2 ? 21 : picture_size == 3 ? 14 : 42;
}

std::int32_t TDC_Dlg_Construction_Queues::Check_Box_Size(std::int32_t picture_size) {
  return picture_size == 2 ? 21 : picture_size == 3 ? 14 : 26;
}

std::int32_t TDC_Dlg_Construction_Queues::m_picture_size() const {
  const TEmpire_Options* options = Options();
  return options ? options->Queues_Setting_2 : 1;
}

std::uint16_t TDC_Dlg_Construction_Queues::m_view() const {
  const TEmpire_Options* options = Options();
  return options ? options->Queues_Column_Set : 1;
}

// The sort keys are kept in the window's column settings: the key, and the
// ascending direction in the shown flag.
Sort_Key_List TDC_Dlg_Construction_Queues::m_sort_keys() const {
  Sort_Key_List keys;
  Reset_Sort_Keys(keys);
  if (const TEmpire_Options* options = Options())
    for (int i = 1; i <= Column_Setting_Count; ++i) {
      keys[std::size_t(i - 1)].Criterion = options->Column_Settings[5][std::size_t(i)].Key;
      keys[std::size_t(i - 1)].Direction = options->Column_Settings[5][std::size_t(i)].Shown;
    }
  return keys;
}

void TDC_Dlg_Construction_Queues::m_store_sort_keys(const Sort_Key_List& keys) {
  TEmpire_Options* options = Options();
  if (!options) return;
  for (int i = 1; i <= Column_Setting_Count; ++i) {
    options->Column_Settings[5][std::size_t(i)].Key = keys[std::size_t(i - 1)].Criterion;
    options->Column_Settings[5][std::size_t(i)].Shown = keys[std::size_t(i - 1)].Direction == 1;
  }
}

void TDC_Dlg_Construction_Queues::m_setup_list() {
  f_list = std::make_unique<TDC_List_And_Header>(f_direct_x, this, f_main_form);
  f_list->Set_Name_And_Bounds(List_Name, f_left + List_Left, f_top + List_Top, List_Width,
                              List_Height + f_extra_list_height);
  f_list->Set_List_Help_Info(1, Help_Group, 4, std::string(), 0);
  f_list->Set_Name_Column(Name_Column);
  f_list->f_on_draw_cell = [this](const std::string&, std::int32_t item, std::int32_t height,
                                  std::int32_t width, std::int32_t top, std::int32_t left,
                                  std::int32_t, std::uint8_t, const std::string& text,
                                  std::int32_t column, std::int32_t) {
    Draw_Cell(item, height, width, top, left, text, column);
  };
  f_list->Set_On_Header_Right_Click([this](const std::string&, std::uint8_t, std::int32_t x,
                                           std::int32_t y) { Show_Popup_Menu(x, y); });
  f_list->f_on_sort_click = [this](const std::string& name, std::int32_t column,
                                   std::uint8_t direction) {
    Header_Clicked(name, column, direction);
  };
  f_list->Set_On_List_Mouse_Down([this](std::int32_t button, std::uint8_t, std::int32_t x,
                                        std::int32_t y) { Check_Cell_Hover(button, x, y); });
  f_list->Set_On_List_Mouse_Up([this](std::int32_t button, std::uint8_t, std::int32_t x,
                                      std::int32_t y, bool) { Check_Cell_Clicked(button, x, y); });
  f_list->f_on_row_double_click = [this](const std::string&, std::int32_t, const std::string&,
                                         const std::string&, std::uint8_t,
                                         std::int32_t id) { Row_Double_Clicked(id); };
  // A row keeps its object's sector and system; the report takes them in
  // its sector and system places.
  f_list->f_on_report_request = [this](const TReport_Request& row_request) {
    TReport_Request request = row_request;
    request.Word_Value = std::uint16_t(row_request.Value_1);
    request.Value_3 = row_request.Value_2;
    request.Value_1 = request.Value_2 = 0;
    Open_Report_Frame(request);
  };
  f_list->Set_Visible(true);
  Add_Child_Control(f_list.get());
}

// ==== Rows ====

void TDC_Dlg_Construction_Queues::Load_List() {
  f_list->Clear_Rows();
  f_list->Set_Column_Count(Column_Count);
  const bool view = m_view() < 101;
  for (std::int32_t c = 4; c <= Column_Count; ++c)
    f_list->Set_Column_Format(
        c, std::uint16_t(view ? f_view_widths[std::size_t(c)] : f_layout_widths[std::size_t(c)]),
        1);
  TLongintList ids;
  TEmpire* empire = Empire_List ? Empire_List->Get_Empire(Current_Empire_Number) : nullptr;
  const TEmpire_Options* options = Options();
  if (empire && options) {
    const std::int32_t filter =
        options->Queues_Filter >= 1 && options->Queues_Filter <= Filter_Count
            ? options->Queues_Filter
            : 1;
    empire->Get_Construction_Queues().Get_Queue_Object_Ids(ids, filter);
  }
  const std::int32_t height = Row_Height(m_picture_size());
  f_list->Reserve_Rows(ids.Count());
  f_row_count = 0;
  for (std::int32_t n = 1; n <= ids.Count(); ++n) {
    const TSpace_Object* object =
        Space_Object_List ? Space_Object_List->Get_Object_By_ID(ids.Get_Item(n)) : nullptr;
    if (!object) continue;
    f_list->New_Row();
    f_row_count = f_list->Get_Row_Count();
    f_list->Set_Row_Values(f_row_count, Queues_Object_Report, object->Id,
                           object->Get_Owner_Empire(), object->Sector, object->System);
    f_list->Set_Row_Height(f_row_count, height);
    Fill_Row(f_row_count, *object, false);
  }
  f_list->Sort_And_Show(m_sort_keys(), false);
  if (options && options->Queues_Transient_Value > 0)
    f_list->Set_Top_Index(options->Queues_Transient_Value);
}

void TDC_Dlg_Construction_Queues::Fill_Row(std::int32_t row, const TSpace_Object& object,
                                           bool keep_check) {
  TDC_List_And_Header& list = *f_list;
  auto text = [&](std::int32_t column, const std::string& value) {
    list.Set_Cell_Text(row, column, Queues_Text_Cell, value);
    list.Set_Cell_Sort_Value(row, column, 0, value);
  };
  auto number = [&](std::int32_t column, const std::string& value, double sort) {
    list.Set_Cell_Text(row, column, Queues_Text_Cell, value);
    list.Set_Cell_Sort_Value(row, column, float(sort), std::string());
  };
  const TConstruction_Queue* queue = object.Get_Construction_Queue();
  if (!queue) return;
  const std::uint16_t player = std::uint16_t(Current_Empire_Number);
  number(1, Int_To_Text(object.Id), object.Id);
  number(2, Int_To_Text(object.Get_Kind()), object.Get_Kind());
  number(3, Int_To_Text(object.System), object.System);
  if (keep_check) {
    const bool ticked = Is_Checked(row);
    list.Set_Cell_Sort_Value(row, Check_Column, ticked ? 1 : 0, std::string());
  } else {
    list.Set_Cell_Text(row, Check_Column, Queues_Drawn_Cell, "0");
    list.Set_Cell_Sort_Value(row, Check_Column, 0, std::string());
  }
  list.Set_Cell_Text(row, Picture_Column, Queues_Drawn_Cell,
                     Int_To_Text(object.Get_Picture_Number()));
  list.Set_Cell_Sort_Value(row, Picture_Column, float(object.Get_Picture_Number()), std::string());
  text(Name_Column, object.Get_Name());
  number(7, TGame_Settings::Get_Location_Text(object.Sector),
         TGame_Settings::Get_Location_Sort_Key(object.Sector));
  TResource_Amounts rates{};
  queue->Get_Base_Rate(rates);
  for (std::int32_t r = 0; r < 3; ++r) {
    number(8 + r, Integer_To_Grouped_Text(rates[std::size_t(r)]), rates[std::size_t(r)]);
    list.Set_Cell_Color(row, 8 + r, Resource_Colour(r + 1));
  }
  text(11, queue->Get_First_Item_Text());
  text(12, queue->Get_Completion_Text());
  text(13, queue->On_Hold ? Queues_List_Text(19) : std::string());
  text(14, queue->Repeat ? Queues_List_Text(19) : std::string());
  text(15, queue->Get_Rally_Point_Name(player));
  text(16, queue->Get_Boost_Text());
  list.Set_Cell_Text(row, Status_Column, Queues_Drawn_Cell, "0");
  list.Set_Cell_Sort_Value(row, Status_Column, 0, std::string());
  const double units = object.Get_Cargo_Used_By_Kind(Queues_Unit_Cargo);
  const double unit_room = object.Get_Cargo_Capacity_By_Kind(Queues_Unit_Cargo);
  const double facilities = object.Get_Cargo_Used_By_Kind(Queues_Facility_Cargo);
  const double facility_room = object.Get_Cargo_Capacity_By_Kind(Queues_Facility_Cargo);
  const double units_queued = queue->Get_Queued_Unit_Space();
  const double facilities_queued = queue->Get_Queued_Facility_Space();
  number(18, Real_To_Grouped_Text(units), units);
  number(19, Real_To_Grouped_Text(unit_room), unit_room);
  number(20, Real_To_Grouped_Text(facilities), facilities);
  number(21, Real_To_Grouped_Text(facility_room), facility_room);
  const TPlanet_Owner* colony =
      object.Get_Kind() == Space_Object_Kind::Planet ? object.Get_Planet_Owner() : nullptr;
  text(22, colony ? colony->Colony_Type : std::string());
  text(23, Boolean_To_Yes_No_Text(queue->Can_Build_Facilities()));
  text(24, Boolean_To_Yes_No_Text(queue->Can_Build_Vehicles()));
  text(25, Boolean_To_Yes_No_Text(queue->Can_Build_Units()));
  number(26, Real_To_Grouped_Text(units_queued), units_queued);
  number(27, Real_To_Grouped_Text(facilities_queued), facilities_queued);
  const double unit_left = unit_room - units - units_queued;
  const double facility_left = facility_room - facilities - facilities_queued;
  number(28, Real_To_Grouped_Text(unit_left), unit_left);
  number(29, Real_To_Grouped_Text(facility_left), facility_left);
}

std::vector<std::int32_t> TDC_Dlg_Construction_Queues::Shown_Ids() const {
  std::vector<std::int32_t> ids;
  for (std::int32_t item = 1; item <= f_list->f_list->Get_Item_Count(); ++item)
    ids.push_back(f_list->Get_Item_Id(item));
  return ids;
}

// ==== Columns ====

void TDC_Dlg_Construction_Queues::m_add_view_column(std::int32_t column, bool last) {
  const TQueues_Header& header = Queues_Headers[column];
  const std::int32_t width = last ? 0 : f_view_widths[std::size_t(column)];
  const std::string caption =
      header.View_Caption > 0 ? Queues_List_Text(header.View_Caption) : std::string();
  f_list->Add_Column(std::uint16_t(column), header.Icon, caption, width, true, true, 1,
                     Queues_Help_Section, header.Help, std::string(), 0);
}

void TDC_Dlg_Construction_Queues::m_add_layout_columns(std::int32_t layout_number) {
  const TEmpire_Options* options = Options();
  if (!options || layout_number < 1 || layout_number > std::int32_t(options->Custom_Layouts.size()))
    return;
  const TCustom_Layout& layout = options->Custom_Layouts[std::size_t(layout_number - 1)];
  std::int32_t used = f_layout_widths[Check_Column];
  for (std::uint8_t c : layout.Columns) {
    const std::int32_t width = c == 0 || c > Column_Count ? 9999 : f_layout_widths[std::size_t(c)];
    if (used + width > f_list->Get_Header_Width()) continue;
    const TQueues_Header& header = Queues_Headers[c];
    const std::string caption =
        header.Layout_Caption > 0 ? Queues_List_Text(header.Layout_Caption) : std::string();
    const std::int32_t added =
        f_list->Add_Column(c, header.Icon, caption, width, true, true, 1, Queues_Help_Section,
                           header.Help, std::string(), 0);
    if (c == Picture_Column) f_list->Set_Column_Display_Values(added, 0, 0, true, false);
    used += width;
  }
}

void TDC_Dlg_Construction_Queues::Setup_Columns() {
  const std::uint16_t view = m_view();
  if ((f_previous_view < 100 && view > 100) || (f_previous_view > 100 && view < 100)) Load_List();
  f_list->Clear_Columns();
  if (view < 101) {
    const std::vector<std::int32_t>& further = Queues_View_Columns(view);
    for (std::int32_t c : {Check_Column, Picture_Column, Name_Column})
      m_add_view_column(c, further.empty() && c == Name_Column);
    for (std::size_t k = 0; k < further.size(); ++k)
      m_add_view_column(further[k], k + 1 == further.size());
    f_list->Set_Column_Display_Values(1, 0, 0, true, false);
    f_list->Set_Column_Display_Values(2, 0, 0, true, false);
  } else {
    const TQueues_Header& check = Queues_Headers[Check_Column];
    f_list->Add_Column(Check_Column, check.Icon, std::string(), f_layout_widths[Check_Column], true,
                       true, 1, Queues_Help_Section, check.Help, std::string(), 0);
    f_list->Set_Column_Display_Values(1, 0, 0, true, false);
    m_add_layout_columns(view - 100);
  }
  f_previous_view = view;
}

void TDC_Dlg_Construction_Queues::Header_Clicked(const std::string& name, std::int32_t column,
                                                 std::uint8_t ascending) {
  if (name != List_Name) return;
  TEmpire_Options* options = Options();
  if (column == Picture_Column) {
    if (options) options->Queues_Setting_2 = std::uint8_t(m_picture_size() % 3 + 1);
    Load_List();
    return;
  }
  Sort_Key_List keys = m_sort_keys();
  Push_Sort_Key(keys, column, ascending);
  m_store_sort_keys(keys);
  f_list->Sort_And_Show(keys, false);
}

// ==== Check boxes ====

bool TDC_Dlg_Construction_Queues::Is_Checked(std::int32_t row) const {
  return Compare_Text_No_Case(f_list->Get_Cell_Text(row, Check_Column), "1") == 0;
}

void TDC_Dlg_Construction_Queues::Set_Check(std::int32_t row, bool ticked) {
  f_list->Set_Cell_Text(row, Check_Column, Queues_Drawn_Cell, ticked ? "1" : "0");
  f_list->Set_Cell_Sort_Value(row, Check_Column, ticked ? 1 : 0, std::string());
}

void TDC_Dlg_Construction_Queues::Clear_Checks() {
  for (std::int32_t row = 1; row <= f_row_count; ++row) Set_Check(row, false);
}

std::int32_t TDC_Dlg_Construction_Queues::Check_Box_Row_At(std::int32_t x, std::int32_t y) {
  TDC_Header_Bar& header = *f_list->f_header;
  std::int32_t column = 0;
  for (std::int32_t h = 1; h <= header.Get_Column_Count(); ++h)
    if (header.Get_Column_Id(h) == Check_Column) column = h;
  if (column == 0) return 0;
  const std::int32_t item = f_list->Get_Item_At(x, y);
  const std::int32_t row = f_list->Get_Item_Row(item);
  if (row < 1 || row > f_row_count) return 0;
  std::int32_t top = 0, bottom = 0, line_height = 0;
  f_list->Get_Item_Bounds(item, top, bottom, line_height);
  const std::int32_t size = Check_Box_Size(m_picture_size());
  const std::int32_t box_top = top + (m_picture_size() == 1 ? 8 : 0);
  const std::int32_t left = std::max(header.Get_Column_Left(column), f_list->f_list->f_left);
  return x >= left && x < left + size && y >= box_top && y < box_top + size ? row : 0;
}

void TDC_Dlg_Construction_Queues::Check_Cell_Hover(std::int32_t button, std::int32_t x,
                                                   std::int32_t y) {
  if (button != TDC_Header_Bar::Left_Button) return;
  if (const std::int32_t row = Check_Box_Row_At(x, y)) {
    f_hover_state = 1;
    f_hover_row = row;
    f_hover_look = 2;
  }
}

void TDC_Dlg_Construction_Queues::Check_Cell_Clicked(std::int32_t button, std::int32_t x,
                                                     std::int32_t y) {
  if (button != TDC_Header_Bar::Left_Button) return;
  f_hover_state = f_hover_row = f_hover_look = 0;
  const std::int32_t row = Check_Box_Row_At(x, y);
  if (row == 0) return;
  f_hover_state = 1;
  f_hover_row = row;
  f_hover_look = 1;
  if (Panel_Button_Is_Checked(Single_Button)) {
    for (std::int32_t r = 1; r <= f_row_count; ++r) Set_Check(r, r == row);
  } else {
    Set_Check(row, !Is_Checked(row));
  }
}

// ==== Drawn cells ====

void TDC_Dlg_Construction_Queues::m_draw_picture(std::int32_t item, std::int32_t left,
                                                 std::int32_t top) {
  const std::int32_t size = m_picture_size();
  if (size == 3 || !Display_Object || !Space_Object_List) return;
  const TSpace_Object* object = Space_Object_List->Get_Object_By_ID(f_list->Get_Item_Id(item));
  if (!object) return;
  const bool half = size == 2;
  const std::int32_t x = left + (half ? 10 : 0);
  if (object->Get_Kind() == Space_Object_Kind::Planet)
    Display_Object->Draw_Planets_Picture(x, top, object->Get_Picture_Number(), true, half);
  else if (object->Get_Kind() == Space_Object_Kind::Ship ||
           object->Get_Kind() == Space_Object_Kind::Unit_Group)
    Display_Object->Draw_Empire_Shipset_Picture(x, top, Current_Empire_Number,
                                                object->Get_Picture_Number(), true, half);
}

void TDC_Dlg_Construction_Queues::Draw_Cell(std::int32_t item, std::int32_t, std::int32_t,
                                            std::int32_t top, std::int32_t left,
                                            const std::string& text, std::int32_t column) {
  if (column == Picture_Column) {
    m_draw_picture(item, left, top);
    return;
  }
  if (column != Check_Column) return;
  const std::int32_t row = f_list->Get_Item_Row(item);
  const std::int32_t size = Check_Box_Size(m_picture_size());
  const std::int32_t box_top = top + (m_picture_size() == 1 ? 8 : 0);
  const TDC_List& list = *f_list->f_list;
  if (list.f_hovered && list.f_hover_x >= left && list.f_hover_x < left + size &&
      list.f_hover_y >= box_top && list.f_hover_y < box_top + size) {
    f_hover_state = 1;
    if (f_hover_row != row || f_hover_look != 2) f_hover_look = 1;
    f_hover_row = row;
    f_hover_seen = true;
  }
  const bool ticked = Compare_Text_No_Case(text, "1") == 0;
  const bool single = Panel_Button_Is_Checked(Single_Button);
  const std::int32_t cell = single ? (ticked ? 8 : 9) : (ticked ? 6 : 7);
  const bool on_row = f_hover_state == 1 && f_hover_row == row;
  if (!Display_Object) return;
  Display_Object->Draw_Button_Image_Stretched(left, box_top, size, size, false,
                                              on_row && f_hover_look == 2,
                                              on_row && f_hover_look == 1, 5, cell);
}

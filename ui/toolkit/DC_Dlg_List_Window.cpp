// The list windows' shared frame: the table and its headings for views and
// own layouts, sorting and the picture size, the pop-up menu, the view and
// filter keys and the custom layout dialog's request and answer.
#include "ui/toolkit/DC_Dlg_List_Window.h"

#include <cstdlib>

#include "core/Host_Interface.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Options.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "media/Display_Object.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "ui/toolkit/DC_Dlg_Option_List.h"
#include "ui/toolkit/DC_List_And_Header.h"
#include "ui/toolkit/DC_Popup_Menu.h"

// Column numbers start at 1, so codes needs Column_Count + 1 entries and its entry 0 is not read.
// The headers get the same spare place, which lets a column number index them directly. A caption
// code of 0 gives an empty caption without calling the caption function.
void Set_List_Headings(TList_Window_Layout& layout, const TList_Column_Code* codes,
                       const std::function<std::string(std::int32_t)>& caption) {
  layout.Headers.resize(std::size_t(layout.Column_Count + 1));
  for (std::int32_t c = 1; c <= layout.Column_Count; ++c) {
    const TList_Column_Code& code = codes[c];
    TList_Column_Header& heading = layout.Headers[std::size_t(c)];
    heading.Icon = code.Icon;
    heading.Help = code.Help;
    heading.View_Caption = code.View_Caption ? caption(code.View_Caption) : std::string();
    heading.Layout_Caption = code.Layout_Caption ? caption(code.Layout_Caption) : std::string();
  }
}

TDC_Dlg_List_Window::TDC_Dlg_List_Window(TXDirectX* direct_x, THost_Form* main_form,
                                         TList_Window_Layout layout)
    : TDC_Dlg_Base_Main_Map(direct_x, main_form), f_layout(std::move(layout)) {
  // Widths left out by the caller become 0, so later code can index these lists by any column
  // number from 1 to Column_Count without a range check.
  f_layout.View_Widths.resize(std::size_t(f_layout.Column_Count + 1), 0);
  f_layout.Layout_Widths.resize(std::size_t(f_layout.Column_Count + 1), 0);
  f_layout.Headers.resize(std::size_t(f_layout.Column_Count + 1));
}

// The scroll position has to be read while the table still exists; Load_List puts it back when the
// window is opened again. Resetting the children here destroys them before the window's own fields
// and base class, which their callbacks reach through this.
TDC_Dlg_List_Window::~TDC_Dlg_List_Window() {
  TEmpire_Options* options = Options();
  if (options && f_list && f_layout.Fields.Top_Row)
    options->*f_layout.Fields.Top_Row = f_list->Get_Top_Index();
  f_option_list.reset();
  f_list.reset();
  f_popup.reset();
}

void TDC_Dlg_List_Window::Setup_List_Chrome(const std::string& title, const std::string& bitmap,
                                            const char* prefix, const std::string& close_caption,
                                            std::int32_t close_help) {
  const std::int32_t group = f_layout.Help_Group;
  Set_Title(title);
  Load_Background(bitmap, prefix);
  Apply_Screen_Height();
  Setup_OK_Cancel_Buttons(std::string(), false, 0, close_caption, true, 0);
  Set_Title_Bar_Help(1, group, 1, std::string(), 0);
  Set_Bottom_Button_Help(2, 1, group, close_help, std::string(), 0);
  Set_Map_Help(1, group, 3, std::string(), 0);
  Set_Map_Button_Help(1, group, 5, std::string(), 0);
}

// False means the id is not positive or names no known object, and then nothing has changed.
// Otherwise the current system and sector are moved to the object before the host is asked to
// select it.
bool TDC_Dlg_List_Window::Show_Object_On_Main_Screen(std::int32_t id) {
  const TSpace_Object* object =
      id > 0 && Space_Object_List ? Space_Object_List->Get_Object_By_ID(id) : nullptr;
  if (!object) return false;
  Current_System_Number = object->System;
  Current_Sector_Number = object->Sector;
  Host().Request_Ship_List_Select(id, 0);
  return true;
}

bool TDC_Dlg_List_Window::Column_Or_Filter_Button(std::int32_t number) {
  if (number == Columns_Button) {
    // The dialog overwrites the stored view, possibly with a request number, so the view in use is
    // remembered first. List_Option_Chosen needs it to know which own layout to change or delete,
    // or where to go back to. The flag passed on tells whether an own layout is showing.
    f_previous_view = View();
    Open_List_Column_Select(f_layout.Column_Dialog_Kind, View() > First_Layout_View);
    return true;
  }
  if (number != Filters_Button) return false;
  Open_List_Filter_Select(f_layout.Filter_Dialog_Kind);
  return true;
}

// A non-null f_option_list marks the dialog as open, so a second request is ignored until
// Scrap_Cargo_Closed resets it. The object is looked up again because a listed id may no longer
// exist.
void TDC_Dlg_List_Window::Open_Scrap_Cargo() {
  const std::int32_t id = List().Get_Selected_Id();
  if (f_option_list || id <= 0 || !Space_Object_List || !Space_Object_List->Get_Object_By_ID(id))
    return;
  f_option_list = std::make_unique<TDC_Dlg_Option_List>(f_direct_x, f_main_form);
  f_option_list->Setup_Options(id, 2, Main_Strings_Text(Sec::GameTactCommands, 34));
  Open_Modal_Child(*f_option_list, Option_List_Name);
}

// The result tells whether the closed child was this dialog, so a cancel also returns true. The
// answer is read out before the dialog is destroyed, and the controls are enabled again on both
// paths.
bool TDC_Dlg_List_Window::Scrap_Cargo_Closed(const std::string& name) {
  if (name != Option_List_Name || !f_option_list) return false;
  f_option_list->Set_Visible(false);
  bool accepted = false;
  std::int32_t object = 0;
  TLongintList ids;
  f_option_list->Get_Checked_Items(accepted, object, ids);
  f_option_list.reset();
  Restore_Controls_After_Child();
  if (!accepted) return true;
  // The order is handed on before the reload, so that changes the handler makes at once can show
  // in the new rows.
  if (f_on_scrap_order) f_on_scrap_order(object, ids);
  Load_List();
  return true;
}

// Looked up on each call and not cached, so the window follows Current_Empire_Number. The result
// may be null, and the getters and setters below each allow for that.
TEmpire_Options* TDC_Dlg_List_Window::Options() {
  TEmpire* empire = Empire_List ? Empire_List->Get_Empire(Current_Empire_Number) : nullptr;
  return empire ? &empire->Get_Options() : nullptr;
}

// Fields holds pointers to option members, and a null one means that this window has no such
// setting. The getters then answer 1, the first view, filter or picture size, while the setters
// drop the value.
std::uint16_t TDC_Dlg_List_Window::View() const {
  const TEmpire_Options* options = Options();
  return options && f_layout.Fields.View ? options->*f_layout.Fields.View : 1;
}

std::uint8_t TDC_Dlg_List_Window::Filter() const {
  const TEmpire_Options* options = Options();
  return options && f_layout.Fields.Filter ? options->*f_layout.Fields.Filter : 1;
}

std::int32_t TDC_Dlg_List_Window::Picture_Size() const {
  const TEmpire_Options* options = Options();
  return options && f_layout.Fields.Picture_Size ? options->*f_layout.Fields.Picture_Size : 1;
}

void TDC_Dlg_List_Window::Set_View(std::uint16_t view) {
  if (TEmpire_Options* options = Options(); options && f_layout.Fields.View)
    options->*f_layout.Fields.View = view;
}

void TDC_Dlg_List_Window::Set_Filter(std::uint8_t filter) {
  if (TEmpire_Options* options = Options(); options && f_layout.Fields.Filter)
    options->*f_layout.Fields.Filter = filter;
}

// Sizes 2 and 3 give rows of 21 and 14; size 1 and every other value give the full 42.
std::int32_t TDC_Dlg_List_Window::Row_Height(std::int32_t picture_size) {
  return picture_size == 2 ? 21 : picture_size == 3 ? 14 : 42;
}

// The sort keys are kept in the window's column settings: the key, and the
// ascending direction in the shown flag.
Sort_Key_List TDC_Dlg_List_Window::Sort_Keys() const {
  Sort_Key_List keys;
  // The early return below hands back these reset keys, so callers get a usable list even without
  // options or a valid array number.
  Reset_Sort_Keys(keys);
  const TEmpire_Options* options = Options();
  const std::int32_t array = f_layout.Fields.Sort_Array;
  if (!options || array < 1 || array > Column_Array_Count) return keys;
  for (int i = 1; i <= Column_Setting_Count; ++i) {
    const TColumn_Setting& setting = options->Column_Settings[std::size_t(array)][std::size_t(i)];
    // Settings count from 1 and keys from 0: setting 1 fills keys[0], the key that
    // Create_List_Frame tests to see whether a sort order has been stored.
    keys[std::size_t(i - 1)].Criterion = setting.Key;
    keys[std::size_t(i - 1)].Direction = setting.Shown;
  }
  return keys;
}

void TDC_Dlg_List_Window::Store_Sort_Keys(const Sort_Key_List& keys) {
  TEmpire_Options* options = Options();
  const std::int32_t array = f_layout.Fields.Sort_Array;
  if (!options || array < 1 || array > Column_Array_Count) return;
  for (int i = 1; i <= Column_Setting_Count; ++i) {
    TColumn_Setting& setting = options->Column_Settings[std::size_t(array)][std::size_t(i)];
    setting.Key = keys[std::size_t(i - 1)].Criterion;
    // Direction 1 is kept as true and anything else as false, so Sort_Keys gives back 1 or 0.
    setting.Shown = keys[std::size_t(i - 1)].Direction == 1;
  }
}

// ==== Construction ====

void TDC_Dlg_List_Window::Create_List_Frame(const std::vector<std::int32_t>& default_sort) {
  // The order matters: Setup_Columns works on the list, and f_previous_view must equal the current
  // view by then, or Setup_Columns would take the window for one changing its kind of layout and
  // load the rows too early. Rows are not loaded here unless that happens.
  m_create_list();
  f_previous_view = View();
  Setup_Columns();
  m_create_popup();
  // A first key of 0 means no sort order was stored yet. The defaults are just stored at this
  // point; they take effect when the rows are next sorted, as in Load_List.
  if (Sort_Keys()[0].Criterion == 0 && !default_sort.empty()) {
    Sort_Key_List keys = Sort_Keys();
    for (std::int32_t column : default_sort) Push_Sort_Key(keys, column, 1);
    Store_Sort_Keys(keys);
  }
}

void TDC_Dlg_List_Window::m_create_list() {
  f_list = std::make_unique<TDC_List_And_Header>(f_direct_x, this, f_main_form);
  // Position_Contents repeats this calculation when the window moves, so a change to the bounds
  // has to be made in both places.
  f_list->Set_Name_And_Bounds(List_Name, f_left + f_layout.List_Left, f_top + f_layout.List_Top,
                              f_layout.List_Width, f_layout.List_Height + f_extra_list_height);
  f_list->Set_List_Help_Info(1, f_layout.Help_Group, 4, std::string(), 0);
  f_list->Set_Name_Column(f_layout.Name_Column);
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
                                        std::int32_t y) { List_Mouse_Down(button, x, y); });
  f_list->Set_On_List_Mouse_Up([this](std::int32_t button, std::uint8_t, std::int32_t x,
                                      std::int32_t y, bool) { List_Mouse_Up(button, x, y); });
  f_list->f_on_row_double_click = [this](const std::string&, std::int32_t, const std::string&,
                                         const std::string&, std::uint8_t,
                                         std::int32_t id) { Row_Double_Clicked(id); };
  // Rows keep their object's system and sector where a report takes them.
  f_list->f_on_report_request = [this](const TReport_Request& request) {
    Open_Report_Frame(request);
  };
  f_list->Set_Visible(true);
  // The base class gets a plain pointer; f_list keeps the ownership and frees the table in the
  // destructor.
  Add_Child_Control(f_list.get());
}

void TDC_Dlg_List_Window::m_create_popup() {
  f_popup = std::make_unique<TDC_Popup_Menu>(f_direct_x, f_main_form);
  f_popup->f_on_choose = [this](const std::string&, std::int32_t id, std::int32_t value) {
    Popup_Menu_Chosen(id, value);
  };
  // Needs f_popup to exist already, as it fills that menu. The menu is then kept hidden, and
  // Show_Popup_Menu reuses it each time.
  Setup_Popup_Menu();
  f_popup->Set_Name_At_Position(Popup_Name, f_left, f_top, false);
  f_popup->Set_Layer(1);
  Add_Child_Control(f_popup.get());
  f_popup->Set_Visible(false);
}

// ==== Frame ====

void TDC_Dlg_List_Window::Draw_Contents() {
  // The small map marks the system of the row under the mouse, if any.
  std::int32_t system = 0;
  // The hover index counts the shown items, so Get_Item_Row translates it to a row before the cell
  // is read. That cell holds the system number as text; empty or non-numeric text gives 0, the
  // same as no hovered row. The system is set before the base class draws, so the map has it in
  // the same frame.
  if (f_layout.Hover_Column > 0 && !f_popup->f_visible && f_list->f_list->f_hover_index > 0)
    system = std::atoi(f_list
                           ->Get_Cell_Text(f_list->Get_Item_Row(f_list->f_list->f_hover_index),
                                           f_layout.Hover_Column)
                           .c_str());
  Set_Map_Current_System(system);
  TDC_Dlg_Base_Main_Map::Draw_Contents();
}

void TDC_Dlg_List_Window::Draw_Cell(std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                                    std::int32_t, const std::string&, std::int32_t) {}

void TDC_Dlg_List_Window::Enable_All_Controls(bool enable) {
  TDC_Dlg_Base_Main_Map::Enable_All_Controls(enable);
  if (f_list) f_list->Set_Enabled(enable);
}

void TDC_Dlg_List_Window::Position_Contents() {
  // The list and the menu are created in Create_List_Frame, later than the window itself, so a
  // call before that has nothing to place.
  if (f_list)
    f_list->Set_Name_And_Bounds(List_Name, f_left + f_layout.List_Left, f_top + f_layout.List_Top,
                                f_layout.List_Width, f_layout.List_Height + f_extra_list_height);
  if (f_popup) f_popup->Set_Name_At_Position(Popup_Name, f_left, f_top, false);
}

// ==== Rows ====

void TDC_Dlg_List_Window::Load_List() {
  f_list->Clear_Rows();
  f_list->Set_Column_Count(f_layout.Column_Count);
  const bool view = View() <= First_Layout_View;
  const std::vector<std::int32_t>& widths = view ? f_layout.View_Widths : f_layout.Layout_Widths;
  // The formats must match the kind of layout on show, as cells are cut to these widths. Hidden
  // columns keep their data but get no format: with 2 hidden columns out of 8, columns 3 to 8 are
  // set.
  for (std::int32_t c = f_layout.Hidden_Columns + 1; c <= f_layout.Column_Count; ++c)
    f_list->Set_Column_Format(c, std::uint16_t(widths[std::size_t(c)]), 1);
  // Row records are found by position, so they are emptied together with the rows; records left
  // over would shift the positions that new rows expect.
  Clear_Row_Records();
  const std::int32_t height = Row_Height(Picture_Size());
  Add_Rows(height);
  f_row_count = f_list->Get_Row_Count();
  f_list->Sort_And_Show(Sort_Keys(), f_expand);
  const TEmpire_Options* options = Options();
  // Restored after sorting, when the rows are in their final order. A stored 0 leaves the table
  // where it is.
  if (options && f_layout.Fields.Top_Row && options->*f_layout.Fields.Top_Row > 0)
    f_list->Set_Top_Index(options->*f_layout.Fields.Top_Row);
}

// ==== Status icons ====

// A record keeps each icon's shown flag and help number side by side.
std::int32_t TDC_Dlg_List_Window::Store_Status_Icons(const TStatus_Icons& icons) {
  static_assert(2 * Status_Icon_Count <= std::tuple_size_v<TRow_Record>);
  TRow_Record record{};
  // Icon n takes places 2n - 2 and 2n - 1, so icon 3 sits at 4 and 5. Get_Status_Icons reads the
  // same places, and the assertion above keeps the last pair inside the record. The returned
  // position is what a caller passes back to read the icons.
  for (std::size_t n = 1; n <= Status_Icon_Count; ++n) {
    record[2 * n - 2] = icons[n].Shown ? 1 : 0;
    record[2 * n - 1] = icons[n].Number;
  }
  return Add_Row_Record(record);
}

bool TDC_Dlg_List_Window::Get_Status_Icons(std::int32_t position, TStatus_Icons& icons) const {
  TRow_Record record{};
  // An unknown position returns before icons is touched, so the caller's values stay as they were.
  if (!Get_Row_Record(position, record)) return false;
  icons = {};
  for (std::size_t n = 1; n <= Status_Icon_Count; ++n)
    icons[n] = {record[2 * n - 2] != 0, std::uint8_t(record[2 * n - 1])};
  return true;
}

void TDC_Dlg_List_Window::Draw_Status_Icons_Cell(std::int32_t record, std::int32_t left,
                                                 std::int32_t top, std::int32_t width,
                                                 std::int32_t height) {
  TStatus_Icons icons{};
  if (!Display_Object || !Get_Status_Icons(record, icons)) return;
  // The second flag is set for picture size 3, whose rows are just 14 high.
  const TStatus_Icon_Walk walk{false, Picture_Size() == 3, false, false};
  Draw_Status_Icons(icons, {left, top, left + width, top + height}, walk,
                    [](std::int32_t x, std::int32_t y, bool small, std::int32_t n) {
                      Display_Object->Draw_Status_Icon(x, y, small, n);
                    });
}

// ==== Headings ====

std::int32_t TDC_Dlg_List_Window::m_add_heading(std::int32_t column, std::int32_t width,
                                                bool view) {
  const TList_Column_Header& header = f_layout.Headers[std::size_t(column)];
  const std::int32_t added = f_list->Add_Column(
      std::uint16_t(column), header.Icon, view ? header.View_Caption : header.Layout_Caption, width,
      true, true, 1, f_layout.Header_Help_Section, header.Help, std::string(), 0);
  // Centring goes by the number Add_Column returned, which need not equal the column's own number
  // because a view shows a selection of columns in its own order.
  for (std::int32_t centred : f_layout.Centred_Columns)
    if (centred == column) f_list->Set_Column_Display_Values(added, 0, 0, true, false);
  return added;
}

// The lead columns come first, then those of the view. With lead columns 1, 2 and a view of 5, 6
// the headings are 1, 2, 5, 6, and 6 is given width 0. A view number outside the list shows the
// lead columns alone and leaves f_expand as Setup_Columns reset it.
void TDC_Dlg_List_Window::m_add_view_columns(std::uint16_t view) {
  std::vector<std::int32_t> columns = f_layout.View_Lead;
  if (view >= 1 && view <= f_layout.Views.size()) {
    const TList_View& shown = f_layout.Views[view - 1u];
    columns.insert(columns.end(), shown.Columns.begin(), shown.Columns.end());
    f_expand = shown.Expands;
  }
  // The last column takes the rest of the bar.
  for (std::size_t k = 0; k < columns.size(); ++k)
    m_add_heading(columns[k],
                  k + 1 == columns.size() ? 0 : f_layout.View_Widths[std::size_t(columns[k])],
                  true);
}

// The layout's columns in their order, each while it still fits into the
// table's width: a wide one is left out and later narrow ones still come.
void TDC_Dlg_List_Window::m_add_layout_columns(std::int32_t layout_number) {
  std::int32_t used = 0;
  for (std::int32_t c : f_layout.Layout_Lead) {
    m_add_heading(c, f_layout.Layout_Widths[std::size_t(c)], false);
    used += f_layout.Layout_Widths[std::size_t(c)];
  }
  const TEmpire_Options* options = Options();
  if (!options || layout_number < 1 || layout_number > std::int32_t(options->Custom_Layouts.size()))
    return;
  const TCustom_Layout& layout = options->Custom_Layouts[std::size_t(layout_number - 1)];
  for (std::uint8_t c : layout.Columns) {
    const bool known = c >= 1 && c <= f_layout.Column_Count;
    // An unknown column number gets a width no table has room for, so the fit test below skips it
    // before the number is used as an index.
    const std::int32_t width = known ? f_layout.Layout_Widths[c] : 9999;
    if (used + width > f_list->f_width) continue;
    used += width;
    if (c > f_layout.Hidden_Columns) m_add_heading(c, width, false);
    for (std::int32_t expanding : f_layout.Expanding_Columns)
      if (expanding == c) f_expand = true;
  }
}

// Compares f_previous_view with the stored view to decide whether the rows must be rebuilt, so
// callers save the old view before they set a new one. Going from view 2 to view 3 changes just
// the headings; going from view 2 to an own layout loads the rows again.
void TDC_Dlg_List_Window::Setup_Columns() {
  const std::uint16_t view = View();
  const bool was_view = f_previous_view <= First_Layout_View;
  const bool is_view = view <= First_Layout_View;
  // Cleared before the columns are added, because the two functions that add them set it again
  // where needed. The sort at the end then uses the final value.
  f_expand = false;
  if (was_view != is_view) {
    // The cells are cut to the other kind's widths.
    f_previous_view = view;
    Load_List();
  }
  f_list->Clear_Columns();
  if (is_view)
    m_add_view_columns(view);
  else
    m_add_layout_columns(view - First_Layout_View);
  f_previous_view = view;
  f_list->Sort_And_Show(Sort_Keys(), f_expand);
}

void TDC_Dlg_List_Window::Header_Clicked(const std::string& name, std::int32_t column,
                                         std::uint8_t ascending) {
  if (name != List_Name) return;
  // The picture column does not sort: a click steps the size 1, 2, 3 and back to 1 (3 % 3 + 1).
  // The row height depends on the size, so the rows are loaded again, while a sort click merely
  // reorders them.
  if (column == f_layout.Picture_Column) {
    TEmpire_Options* options = Options();
    if (options && f_layout.Fields.Picture_Size)
      options->*f_layout.Fields.Picture_Size = std::uint8_t(Picture_Size() % 3 + 1);
    Load_List();
    return;
  }
  Sort_Key_List keys = Sort_Keys();
  Push_Sort_Key(keys, column, ascending);
  Store_Sort_Keys(keys);
  f_list->Sort_And_Show(keys, f_expand);
}

// ==== Pop-up menu ====

void TDC_Dlg_List_Window::Setup_Popup_Menu() {
  TDC_Popup_Menu& menu = *f_popup;
  menu.Clear_Items();
  menu.Add_Item(TDC_Popup_Menu::Kind_Title, f_layout.View_Heading, 1, 0, 0, false);
  const std::uint16_t view = View();
  const std::int32_t view_count = std::int32_t(f_layout.Views.size());
  for (std::int32_t v = 1; v <= view_count; ++v)
    menu.Add_Item(TDC_Popup_Menu::Kind_Radio, f_layout.Views[std::size_t(v - 1)].Name,
                  First_View_Id + v - 1, v, 1, view == v);
  f_custom_count =
      Add_Own_Layouts_To_Menu(f_layout.Layout_Kind, menu, First_View_Id + view_count - 1);
  const std::int32_t last = First_View_Id + view_count - 1 + f_custom_count;
  f_first_filter_id = last + 3;
  // f_first_filter_id is set before this return because Popup_Menu_Chosen compares ids with it in
  // windows without filters too.
  if (f_layout.Filter_Names.empty()) return;
  menu.Add_Item(TDC_Popup_Menu::Kind_Separator, std::string(), last + 1, 0, 0, false);
  menu.Add_Item(TDC_Popup_Menu::Kind_Title, f_layout.Filter_Heading, last + 2, 0, 0, false);
  const std::uint8_t filter = Filter();
  for (std::int32_t f = 1; f <= std::int32_t(f_layout.Filter_Names.size()); ++f)
    menu.Add_Item(TDC_Popup_Menu::Kind_Radio, f_layout.Filter_Names[std::size_t(f - 1)],
                  f_first_filter_id + f - 1, f, 2, filter == f);
  Add_Menu_Items(menu, f_first_filter_id + std::int32_t(f_layout.Filter_Names.size()));
}

// The ticks are set anew at each opening, since keys and dialogs can change the view or filter
// without touching the menu. The controls disabled here are enabled again in Popup_Menu_Chosen.
void TDC_Dlg_List_Window::Show_Popup_Menu(std::int32_t x, std::int32_t y) {
  f_popup->Show_At(Popup_Name, x, y);
  // An own layout's item is found by its layout number: the menu lists
  // only this window's layouts, so its place differs from the number.
  const std::uint16_t view = View();
  const std::int32_t last_view_id = First_View_Id + std::int32_t(f_layout.Views.size()) - 1;
  for (std::int32_t row = 1; row <= f_popup->f_item_count; ++row) {
    const TPopup_Menu_Item& item = f_popup->Item(row);
    const bool custom = item.id > last_view_id;
    if (item.group == 1 && (custom ? view == First_Layout_View + item.value : view == item.value))
      f_popup->Check_Group_Item(1, item.id);
  }
  if (!f_layout.Filter_Names.empty())
    f_popup->Check_Group_Item(2, f_first_filter_id + Filter() - 1);
  Check_Menu_Items(*f_popup);
  f_popup->Set_Visible(true);
  Disable_Controls_For_Child();
}

void TDC_Dlg_List_Window::Popup_Menu_Chosen(std::int32_t id, std::int32_t layout_number) {
  f_popup->Set_Visible(false);
  const std::int32_t view_count = std::int32_t(f_layout.Views.size());
  const std::int32_t last_view_id = First_View_Id + view_count - 1;
  const std::int32_t filter_count = std::int32_t(f_layout.Filter_Names.size());
  // The id decides the range. For a view the id also gives its number, but an own layout needs
  // layout_number, since its place in the menu says nothing about its place among the empire's
  // layouts. An id outside both ranges goes to Menu_Item_Chosen.
  if (Options() && id >= First_View_Id && id <= last_view_id + f_custom_count) {
    f_previous_view = View();
    Set_View(std::uint16_t(id <= last_view_id ? id - First_View_Id + 1
                                              : First_Layout_View + layout_number));
    Setup_Columns();
  } else if (Options() && id >= f_first_filter_id && id < f_first_filter_id + filter_count) {
    Set_Filter(std::uint8_t(id - f_first_filter_id + 1));
    Load_List();
  } else if (Options()) {
    Menu_Item_Chosen(id);
  }
  Restore_Controls_After_Child();
}

bool TDC_Dlg_List_Window::Execute_Key_Command(int command) {
  if (TDC_Dlg_Base_Main_Map::Execute_Key_Command(command)) return true;
  if (command == Next_Filter_Command && f_layout.Key_Filter_Count > 0) {
    // After the last filter the key returns to the first: with Key_Filter_Count 5, filter 5 leads
    // to 6 and so to 1. A count of 0 turns the key off.
    const int next = Filter() + 1;
    Set_Filter(std::uint8_t(next > f_layout.Key_Filter_Count ? 1 : next));
    Load_List();
    return true;
  }
  if (command == Next_View_Command) {
    // Saved before Next_List_Layout steps to another view, so that Setup_Columns can see a change
    // between views and own layouts.
    f_previous_view = View();
    Next_List_Layout(f_layout.Layout_Kind, std::int32_t(f_layout.Views.size()));
    Setup_Columns();
    return true;
  }
  return false;
}

// ==== The column selection and the custom layout dialog ====

void TDC_Dlg_List_Window::List_Option_Chosen(std::int32_t list_type) {
  if (list_type == f_layout.Filter_Dialog_Kind) {
    Load_List();
    return;
  }
  if (list_type != f_layout.Column_Dialog_Kind) return;
  TEmpire_Options* options = Options();
  const std::uint16_t view = View();
  const bool own_before = f_previous_view > First_Layout_View;
  if (view == New_Layout_Request || view == Edit_Layout_Request) {
    // An edit request made from a built-in view opens the dialog for a new layout. The stored view
    // remains the request number until Custom_Layout_Created replaces it.
    m_open_custom_layout_dialog(view == Edit_Layout_Request && own_before);
  } else if (view == Delete_Layout_Request && own_before && options) {
    // The layout is emptied, not removed: the other list windows name
    // their layouts by number.
    options->Clear_Custom_Layout(f_previous_view - First_Layout_View);
    // The emptied layout can no longer be shown, so the window goes to the first view. As
    // f_previous_view still names an own layout, Setup_Columns also reloads the rows.
    Set_View(1);
    Setup_Columns();
    Setup_Popup_Menu();
  } else if (view >= New_Layout_Request) {
    // A request that cannot be carried out must not stay stored as the view, so the earlier view
    // is put back.
    Set_View(f_previous_view);
  } else {
    Setup_Columns();
  }
}

void TDC_Dlg_List_Window::m_open_custom_layout_dialog(bool editing) {
  // The request carries pointers to these lists, so they are fields of the window and not locals
  // that would end with this function. Columns and codes are filled side by side and hold the same
  // numbers.
  f_request_names = f_layout.Layout_Names;
  f_request_columns.Clear();
  f_request_codes.Clear();
  for (std::int32_t c : f_layout.Layout_Offered) {
    f_request_columns.Add(c);
    f_request_codes.Add(std::uint8_t(c));
  }
  // The room for chosen columns is what the lead columns leave: a list 760 wide with leads of 40
  // and 160 offers 560.
  std::int32_t room = f_layout.List_Width;
  for (std::int32_t c : f_layout.Layout_Lead) room -= f_layout.Layout_Widths[std::size_t(c)];
  TCustom_Layout_Request request;
  request.Value = f_layout.Layout_Kind;
  request.Names = &f_request_names;
  // An edited layout is named by its number, the old view less First_Layout_View; a new one has 0.
  request.Value_1 = editing ? f_previous_view - First_Layout_View : 0;
  request.Value_2 = editing ? 1 : 0;
  request.Value_3 = room;
  request.Ids = &f_request_columns;
  request.Bytes = &f_request_codes;
  Open_Custom_Layout_Dlg(request);
}

// A result of 0 means no layout was made, and putting the old view back is enough because the
// headings were never changed. Otherwise the new view replaces the request number, the columns
// follow it, and the menu is rebuilt to list the layout.
void TDC_Dlg_List_Window::Custom_Layout_Created(std::int32_t created, std::int32_t view) {
  if (!Options()) return;
  if (created == 0) {
    Set_View(f_previous_view);
    return;
  }
  Set_View(std::uint16_t(view));
  Setup_Columns();
  Setup_Popup_Menu();
}

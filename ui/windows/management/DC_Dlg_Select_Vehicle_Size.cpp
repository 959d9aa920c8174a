// The vehicle size chooser: the list of the current empire's researched
// hulls of one type, the report of the selected one, and the two buttons.
#include "ui/windows/management/DC_Dlg_Select_Vehicle_Size.h"

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Lists_LongIntList.h"
#include "core/Path_Settings.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_Surfaces.h"
#include "rules/Datafile_Main_Strings.h"
#include "ui/reports/DC_Report_Vehicle_Size.h"
#include "ui/toolkit/DC_Dlg_Message.h"
#include "ui/toolkit/DC_List.h"

namespace {

constexpr std::int32_t Size_Help_Kind = 1;
constexpr std::int32_t Size_List_Left = 34, Size_List_Top = 68, Size_List_Width = 253,
                       Size_List_Height = 629;
constexpr std::int32_t Size_Report_Left = 296, Size_Report_Top = 64;

std::string Select_Size_Text(int entry) {
  return Main_Strings_Text(Sec::DC_Dlg_Select_Vehicle_Size, entry);
}

// Null means that there is no empire list or that the current number is outside 1 to the count;
// Load_List then offers no hulls.
TEmpire* Select_Size_Empire() {
  if (!Empire_List || Current_Empire_Number < 1 || Current_Empire_Number > Empire_List->Count())
    return nullptr;
  return Empire_List->Get_Empire(Current_Empire_Number);
}

}  // namespace

TDC_Dlg_Select_Vehicle_Size::TDC_Dlg_Select_Vehicle_Size(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_Base(direct_x, main_form, Width, Height,
                   "TDC_Dlg_Select_Vehicle_Size_f_dds_Background", true) {
  Load_Background(Path_Settings ? Path_Settings->Get_Dlg_Select_VehicleSize_Bitmap() : "");
  Set_Drag_Area(23, 0, 189, 26);
  f_title_centre_x = 116;
  Set_Dialog_Title(Select_Size_Text(6));
  f_cancel_button = Make_Caption_Button(Sec::DC_Dlg_Select_Vehicle_Size, 1, 0);
  f_cancel_button->Set_Help_Info(Size_Help_Kind, Help_Group, 5, std::string(), 0);
  f_accept_button = Make_Caption_Button(Sec::DC_Dlg_Select_Vehicle_Size, 2, 0);
  f_accept_button->Set_Help_Info(Size_Help_Kind, Help_Group, 4, std::string(), 0);
  f_list = std::make_unique<TDC_List>(direct_x, main_form);
  f_list->Set_Name_And_Bounds(List_Name, f_left + Size_List_Left, f_top + Size_List_Top,
                              Size_List_Width, Size_List_Height);
  f_list->f_transparent = true;
  f_list->Set_Help_Info(Size_Help_Kind, Help_Group, 2, std::string(), 0);
  // The callback's arguments are ignored, since m_show_selected reads the selection from the list
  // itself.
  f_list->f_on_select = [this](const std::string&, std::int32_t, const std::string&,
                               const std::string&) { m_show_selected(); };
  // A double click accepts directly, without passing through Button_Clicked; the result is set
  // together with the kill request so that the opener reads OK.
  f_list->f_on_double_click = [this](const std::string&, std::int32_t, const std::string&,
                                     const std::string&) {
    f_result = Result_OK;
    Set_Kill_Object(true);
  };
  // The row's key is the text of its 1-based place in f_size_ids. A key that is no number becomes
  // 0, which m_draw_row refuses.
  f_list->f_on_draw_item = [this](const std::string&, std::int32_t, std::int32_t x, std::int32_t y,
                                  std::int32_t, std::int32_t, bool selected, const std::string&,
                                  const std::string& key, bool) {
    m_draw_row(Try_Text_To_Int(key).value_or(0), x, y, selected);
  };
  f_list->Set_Visible(true);
  Add_Child_Control(f_list.get());
  f_report = std::make_unique<TDC_Report_Vehicle_Size>(direct_x, this, main_form);
  f_report->Set_Help_Info(Size_Help_Kind, Help_Group, 3, std::string(), 0);
  f_report->Set_Visible(true);
  Add_Child_Control(f_report.get());
  Add_Help_Area_Region(Size_Help_Kind, Help_Group, 1, std::string(), 0, 23, 0, 189, 26);
  Add_Help_Area_Region(Size_Help_Kind, Help_Group, 2, std::string(), 0, 31, 41, 258, 23);
  Add_Help_Area_Region(Size_Help_Kind, Help_Group, 3, std::string(), 0, 297, 41, 492, 23);
  // The report receives its name and place only through this call, so it has to follow the
  // creation of the controls.
  Position_Children();
}

TDC_Dlg_Select_Vehicle_Size::~TDC_Dlg_Select_Vehicle_Size() = default;

// The constructor leaves the list empty, so the opener must call this before the dialog is of use.
// The type is stored first because Load_List filters by it, and the report comes last because it
// needs the selected row.
void TDC_Dlg_Select_Vehicle_Size::Setup(std::uint8_t vehicle_type) {
  f_vehicle_type = vehicle_type;
  Load_List();
  m_show_selected();
}

// Fills three parallel vectors, in which entry n - 1 belongs to the hull whose list key is n. They
// are cleared together and before the empire is looked up, so without an empire they are all empty
// and agree with the list.
void TDC_Dlg_Select_Vehicle_Size::Load_List() {
  f_list->Clear_Items();
  f_size_ids.clear();
  f_size_levels.clear();
  f_name_heights.clear();
  const TEmpire* empire = Select_Size_Empire();
  if (!empire) return;
  TLongintList ids, levels;
  empire->Get_Research().Get_Available_Vehicle_Sizes(ids, levels, f_vehicle_type, true);
  for (std::int32_t n = 1; n <= ids.Count(); ++n) {
    const TVehicle_Size* size = Get_Vehicle_Size(ids.Get_Item(n));
    // An id without a size record is skipped before anything is stored, which keeps the vectors in
    // step. With ids 7, 9 and 12 and no record for 9, hull 12 lands at index 1 and gets key "2",
    // although n is 3 by then.
    if (!size) continue;
    f_size_ids.push_back(std::uint16_t(ids.Get_Item(n)));
    f_size_levels.push_back(std::uint16_t(levels.Get_Item(n)));
    // The font height that fits the name into Name_Fit_Width is worked out once here and reused at
    // each redraw. Without a drawing device it stays 0, which m_draw_row takes as no special
    // height.
    std::int32_t height = 0, width = 0, text_height = 0;
    if (f_direct_x)
      Fonts_Measure_Text(*f_direct_x, Row_Font, size->Name, Name_Fit_Width, height, width,
                         text_height);
    f_name_heights.push_back(height);
    f_list->Add_Item(size->Name, Int_To_Text(std::int32_t(f_size_ids.size())), Row_Height);
  }
  // Sorting moves the list rows but not the vectors; the keys still lead from a row to its entry.
  // Without the option the rows keep the order in which research returned them.
  if (empire->Get_Options().Design_Flag_2 && f_list->Get_Item_Count() > 0) f_list->Sort_Items();
  // Selecting after the sort makes the row shown at the top the initial choice.
  if (f_list->Get_Item_Count() > 0) f_list->Set_Selected_Index(1);
}

// Returns the place in the vectors, not the position in the list. If the third hull added was
// sorted to the top, the selected index is 1, the key is "3" and the result is 3. No selection, an
// unreadable key or one outside the vectors gives 0.
std::int32_t TDC_Dlg_Select_Vehicle_Size::m_selected_row() const {
  if (f_list->Get_Selected_Index() < 1) return 0;
  const std::int32_t row = Try_Text_To_Int(f_list->Get_Selected_Key()).value_or(0);
  return row >= 1 && row <= std::int32_t(f_size_ids.size()) ? row : 0;
}

std::uint16_t TDC_Dlg_Select_Vehicle_Size::Get_Size_Id() const {
  const std::int32_t row = m_selected_row();
  return row ? f_size_ids[std::size_t(row - 1)] : 0;
}

std::uint16_t TDC_Dlg_Select_Vehicle_Size::Get_Size_Level() const {
  const std::int32_t row = m_selected_row();
  return row ? f_size_levels[std::size_t(row - 1)] : 0;
}

// With no hull selected the report is left as it was, not cleared.
void TDC_Dlg_Select_Vehicle_Size::m_show_selected() {
  if (Get_Size_Id() == 0) return;
  const auto empire = std::uint16_t(Current_Empire_Number);
  f_report->Show_Item(empire, empire, 0, 0, 0, Get_Size_Id(), Get_Size_Level());
}

void TDC_Dlg_Select_Vehicle_Size::Button_Clicked(const std::string& name) {
  if (Compare_Text_No_Case(name, Cancel_Button_Name) == 0) {
    f_result = Result_Cancel;
    Set_Kill_Object(true);
    return;
  }
  if (Compare_Text_No_Case(name, Accept_Button_Name) != 0) return;
  // OK closes the dialog only when a hull is selected; otherwise it stays open and a message is
  // shown.
  if (Get_Size_Id() != 0) {
    f_result = Result_OK;
    Set_Kill_Object(true);
    return;
  }
  // One message at a time: a second click must not replace, and so destroy, the box that is still
  // showing.
  if (f_message_box) return;
  f_message_box = std::make_unique<TDC_Dlg_Message>(f_direct_x, f_main_form);
  f_message_box->Set_Name_Centered(Message_Name, true);
  f_message_box->Setup_Message(Select_Size_Text(9), Select_Size_Text(10), std::string(),
                               std::string(), 1, 0, 0, 0, false, nullptr, nullptr);
  f_message_box->Set_Layer(1);
  f_message_box->Set_Visible(true);
  // The child list gets a plain pointer while f_message_box keeps ownership, until
  // Kill_Child_Control releases it.
  Add_Child_Control(f_message_box.get());
}

// Only the message box is handled here, and its name must match exactly, letter case included.
// Resetting the pointer is also what lets Button_Clicked open another message later.
void TDC_Dlg_Select_Vehicle_Size::Kill_Child_Control(const std::string& name) {
  if (name != Message_Name || !f_message_box) return;
  f_message_box->Set_Visible(false);
  f_message_box.reset();
}

// Escape takes the same path as the Cancel button, so the result becomes Result_Cancel.
bool TDC_Dlg_Select_Vehicle_Size::Handle_Key_Down(std::uint16_t& key, std::uint8_t) {
  if (key != 27) return false;
  Button_Clicked(Cancel_Button_Name);
  return true;
}

// The null tests allow a call at a time when some of the controls do not exist yet.
void TDC_Dlg_Select_Vehicle_Size::Position_Children() {
  if (f_list)
    f_list->Set_Name_And_Bounds(List_Name, f_left + Size_List_Left, f_top + Size_List_Top,
                                Size_List_Width, Size_List_Height);
  if (f_report)
    f_report->Set_Name_And_Position(Report_Name, f_left + Size_Report_Left,
                                    f_top + Size_Report_Top);
  if (f_cancel_button)
    f_cancel_button->Set_Name_And_Position(Cancel_Button_Name, f_left + 675, f_top + 722);
  if (f_accept_button)
    f_accept_button->Set_Name_And_Position(Accept_Button_Name, f_left + 573, f_top + 722);
}

// The row is the number from the key, so it indexes the vectors correctly even when the list is
// sorted. Rows outside 1 to the count are not drawn.
void TDC_Dlg_Select_Vehicle_Size::m_draw_row(std::int32_t row, std::int32_t x, std::int32_t y,
                                             bool selected) {
  if (row < 1 || row > std::int32_t(f_size_ids.size()) || !f_direct_x) return;
  const TVehicle_Size* size = Get_Vehicle_Size(f_size_ids[std::size_t(row - 1)]);
  if (!size) return;
  // A hull without a picture number still gets its name drawn below.
  if (Display_Object && size->Get_Picture_Number() > 0)
    Display_Object->Draw_Empire_Shipset_Picture(x, y, Current_Empire_Number,
                                                size->Get_Picture_Number(), true, false);
  TXDirectDrawBasicSurface& canvas = f_direct_x->RenderTarget();
  Fonts_Set_Main_Font(&canvas, Row_Font);
  if (selected) Fonts_Set_Color(&canvas, TDisplay_Object::Setting_Color_38());
  // Uses the height measured in Load_List so that a long name fits the row; 0 keeps the font's own
  // height.
  if (const std::int32_t height = f_name_heights[std::size_t(row - 1)]; height != 0)
    Fonts_Set_Height(&canvas, height);
  Fonts_Draw_Text(&canvas, x + 46, y + 10, size->Name);
  canvas.ReleaseHandle();
}

// The combat details dialog: its picture, title, button and the log list
// that shows one combat entry with the combat's full table.
#include "ui/windows/management/DC_Dlg_Combat_Details.h"

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Path_Settings.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_EventLog.h"
#include "empire/Empire_Options.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "ui/toolkit/DC_Log_Entry_List.h"

namespace {

// Builds a fixed-size dialog around one log list and fills that list with a single entry.
// Set_Log_Entry looks an id up in the current player's log and passes what it finds to Show_Entry,
// which can also be called directly. The button and the Esc key both end in Button_Clicked, which
// marks the dialog for removal.
constexpr int Details_Title_Entry = 458;  // of the global section
constexpr std::int32_t Details_Title_Centre_X = 400;
constexpr std::int32_t Details_Button_Right = 738, Details_Button_Top = 730;

// The picture size the event log window shows its rows in (1..3).
std::int32_t Details_Picture_Size() {
  const TEmpire* empire = Empire_List ? Empire_List->Get_Empire(Current_Empire_Number) : nullptr;
  const std::int32_t size = empire ? empire->Get_Options().Log_Settings[6] : 1;
  // A stored size outside 1 to 3 falls back to 1, as does a missing empire.
  return size >= 1 && size <= 3 ? size : 1;
}

}  // namespace

TDC_Dlg_Combat_Details::TDC_Dlg_Combat_Details(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_Base(direct_x, main_form, Width, Height, "TDC_Dlg_Combat_Details_f_dds_Background",
                   true) {
  Load_Background(Path_Settings
                      ? Path_Settings->Get_Game_File("pictures\\ui\\", "Dlg_Combat_Details.bmp")
                      : std::string());
  // Created without a place; Position_Children gives it its position and the name that
  // Button_Clicked compares.
  f_button = Make_Caption_Button(Sec::DC_Dlg_List, 1, 0);
  f_title_centre_x = Details_Title_Centre_X;
  Set_Dialog_Title(Main_Strings_Text(Sec::Global, Details_Title_Entry));
  Set_Drag_Area(45, 0, 182, 26);
  f_list = std::make_unique<TDC_Log_Entry_List>(f_direct_x, f_main_form);
  f_list->Set_Name_And_Bounds(List_Name, f_left + List_Left, f_top + List_Top, List_Width,
                              List_Height);
  f_list->f_transparent = true;
  f_list->Set_Hover_Color(100, 100, 100);
  f_list->f_combat_details = true;
  f_list->Set_Visible(true);
  // Hands over a plain pointer; the list stays owned by f_list.
  Add_Child_Control(f_list.get());
}

// Defined here because the header only forward-declares the list class, and unique_ptr needs the
// full type to delete it.
TDC_Dlg_Combat_Details::~TDC_Dlg_Combat_Details() = default;

void TDC_Dlg_Combat_Details::Set_Log_Entry(std::int32_t entry_id, std::int32_t) {
  // Cleared before the lookup, so an unknown id does not leave the previous entry on show.
  f_list->Clear_Items();
  const TEmpire* empire = Empire_List ? Empire_List->Get_Empire(Current_Empire_Number) : nullptr;
  if (const TLog_Entry* entry =
          empire ? empire->Get_Event_Log().Get_Entry_By_Id(entry_id) : nullptr)
    Show_Entry(*entry);
}

void TDC_Dlg_Combat_Details::Show_Entry(const TLog_Entry& entry) {
  f_list->Clear_Items();
  // Set before the entry is added, so the list already knows whose log it belongs to.
  f_list->f_log_empire = std::uint16_t(Current_Empire_Number);
  const std::int32_t size = Details_Picture_Size();
  f_list->Add_Entry_Item(entry, size != 3, 0, true, entry.Read, size);
}

void TDC_Dlg_Combat_Details::Button_Clicked(const std::string& name) {
  if (Compare_Text_No_Case(name, Button_1_Name) == 0) Set_Kill_Object(true);
}

bool TDC_Dlg_Combat_Details::Handle_Key_Down(std::uint16_t& key, std::uint8_t) {
  // 27 is Esc. Other keys return false and stay unhandled.
  if (key != 27) return false;
  Button_Clicked(Button_1_Name);
  return true;
}

void TDC_Dlg_Combat_Details::Position_Children() {
  // The button's left edge is its right edge less 102: 738 - 102 = 636 from the dialog's left.
  if (f_button)
    f_button->Set_Name_And_Position(Button_1_Name, f_left + Details_Button_Right - 102,
                                    f_top + Details_Button_Top);
  if (f_list)
    f_list->Set_Name_And_Bounds(List_Name, f_left + List_Left, f_top + List_Top, List_Width,
                                List_Height);
}

// The order files dialog: the list of every player's order file with its
// player's kind and the file's state, the list of the problems loading them
// raised, and the two buttons.
#include "ui/windows/setup/DC_Dlg_Player_Order_Files.h"

#include "core/GameStringUtilities.h"
#include "core/Path_Settings.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "ui/toolkit/DC_List.h"

namespace {

constexpr int Order_Files_Font = 5;
// The problem rows pass this height to Add_Item, while the file state rows pass 0 there.
constexpr std::int32_t Problem_Item_Height = 12;

const std::string& Order_Files_Text(int entry) {
  return Main_Strings_Text(Sec::DC_Dlg_List, entry);
}

}  // namespace

TDC_Dlg_Player_Order_Files::TDC_Dlg_Player_Order_Files(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_Base(direct_x, main_form, Width, Height,
                   "TDC_Dlg_Player_Order_Files_f_dds_Background", true) {
  Load_Background(Path_Settings ? Path_Settings->Get_Dlg_List_Bitmap() : std::string());
  Set_Drag_Area(45, 0, 182, 26);
  Set_Dialog_Title(Order_Files_Text(5));
  f_cancel_button = Make_Caption_Button(Sec::DC_Dlg_List, 7, 0);
  f_ok_button = Make_Caption_Button(Sec::DC_Dlg_List, 6, 0);
  f_list = std::make_unique<TDC_List>(direct_x, main_form);
  f_list->f_transparent = true;
  f_list->Set_Visible(true);
  Add_Child_Control(f_list.get());
  Position_Children();
}

// It is defined here because the header only forward-declares TDC_List, and unique_ptr needs the
// complete type to delete it.
TDC_Dlg_Player_Order_Files::~TDC_Dlg_Player_Order_Files() = default;

// The three vectors run in parallel, entry n - 1 belonging to player n. Copies are kept because
// the rows are drawn later, when m_Draw_Item looks the player up again by the item's number.
void TDC_Dlg_Player_Order_Files::Show_File_States(const std::vector<std::string>& names,
                                                  const std::vector<int>& kinds,
                                                  const std::vector<int>& states) {
  f_names = names;
  f_kinds = kinds;
  f_states = states;
  f_list->Clear_Items();
  f_list->f_on_draw_item = [this](const std::string&, std::int32_t n, std::int32_t x,
                                  std::int32_t y, std::int32_t, std::int32_t, bool,
                                  const std::string&, const std::string&,
                                  bool) { m_Draw_Item(n, x, y); };
  for (std::size_t n = 1; n <= names.size(); ++n)
    f_list->Add_Item(std::to_string(n), std::string(), 0);
}

void TDC_Dlg_Player_Order_Files::Show_Problems(const std::vector<std::string>& texts) {
  f_problems_shown = true;
  Set_Dialog_Title(Order_Files_Text(4));
  // The handler goes before the new items come, since m_Draw_Item would take a problem's number
  // for a player's and draw that player's row.
  f_list->f_on_draw_item = nullptr;
  f_list->Clear_Items();
  for (const std::string& text : texts) f_list->Add_Item(text, std::string(), Problem_Item_Height);
}

TDC_Dlg_Player_Order_Files::TFile_State_Texts TDC_Dlg_Player_Order_Files::File_State_Texts(
    std::int32_t n) const {
  TFile_State_Texts texts;
  // Player numbers start at 1. With kinds {1, 0, 2}, players 1 and 3 get texts, while player 2 and
  // a number such as 0 or 4 get empty ones.
  if (n < 1 || std::size_t(n) > f_kinds.size() || f_kinds[std::size_t(n - 1)] <= 0) return texts;
  const int kind = f_kinds[std::size_t(n - 1)];
  // A player without an entry in the states counts as 0, File_Missing.
  const int state = std::size_t(n) <= f_states.size() ? f_states[std::size_t(n - 1)] : 0;
  // The constants must keep the order of the text entries: kinds 1 to 3 read entries 8 to 10, and
  // states 0 to 2 read entries 11 to 13 and index the colours.
  if (kind >= Human && kind <= Eliminated) texts.Kind = Order_Files_Text(7 + kind);
  const std::uint32_t colors[] = {Missing_Color, Present_Color, Not_Needed_Color};
  if (state >= File_Missing && state <= No_File_Needed) {
    texts.State = Order_Files_Text(11 + state);
    texts.State_Color = colors[state];
  }
  return texts;
}

void TDC_Dlg_Player_Order_Files::m_Draw_Item(std::int32_t n, std::int32_t x, std::int32_t y) {
  const TFile_State_Texts texts = File_State_Texts(n);
  if (texts.Kind.empty() && texts.State.empty()) return;
  const TEmpire* empire = Empire_List ? Empire_List->Get_Empire(n) : nullptr;
  // Each text ends before the next column, the last before the scroll bar.
  const std::int32_t row_width = f_list->Get_Item_Width();
  // Both edges are offsets from the row's left, and 4 is kept free as a gap: the kind column, 210
  // to 320, gives its text 106.
  const auto column = [&](std::int32_t left, std::int32_t right, std::uint32_t colour,
                          const std::string& text) {
    f_list->Set_Text_Font(Order_Files_Font);
    f_list->Set_Text_Color(colour);
    f_list->Add_Fitted_Text(Order_Files_Font, x + left, y, right - left - 4, text);
  };
  // The name comes from the empire list, not from the names passed in. Without an empire the other
  // two columns are still drawn.
  if (empire) column(2, Kind_Column, Present_Color, empire->Get_Empire_Full_Name());
  column(Kind_Column, State_Column, Present_Color, texts.Kind);
  column(State_Column, row_width, texts.State_Color, texts.State);
}

void TDC_Dlg_Player_Order_Files::Button_Clicked(const std::string& name) {
  const bool ok = Compare_Text_No_Case(name, OK_Name) == 0;
  if (!ok && Compare_Text_No_Case(name, Cancel_Name) != 0) return;
  // The answer is stored before the dialog is marked for closing, so Get_OK is already right when
  // the caller sees it end.
  f_ok = ok;
  Set_Kill_Object(true);
}

bool TDC_Dlg_Player_Order_Files::Handle_Key_Down(std::uint16_t& key, std::uint8_t) {
  // Esc (27) takes the path of the Cancel button, so f_ok becomes false. Other keys are reported
  // as not handled.
  if (key != 27) return false;
  Button_Clicked(Cancel_Name);
  return true;
}

void TDC_Dlg_Player_Order_Files::Position_Children() {
  if (f_list) f_list->Set_Name_And_Bounds(List_Name, f_left + 24, f_top + 45, 444, 298);
  if (f_cancel_button)
    f_cancel_button->Set_Name_And_Position(Cancel_Name, f_left + 468 - 102, f_top + 351);
  if (f_ok_button) f_ok_button->Set_Name_And_Position(OK_Name, f_left + 468 - 204, f_top + 351);
}

// The message target dialog: one row per party with its picture and name,
// and the chosen row's kind and id.
#include "ui/windows/diplomacy/DC_Dlg_Select_Message_Target.h"

#include "core/GameStringUtilities.h"
#include "core/Path_Settings.h"
#include "empire/Politics_Parties.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_DrawSurface.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "ui/toolkit/DC_List.h"

namespace {

// Shows a list of parties and reports which one was picked. Setup keeps the kinds and ids in two
// parallel vectors and adds one list row per entry, so the row number, counted from 1, ties the
// list to Draw_Target_Row and Get_Result. The OK button and a double click both end in
// m_choose_selected, while Cancel and Escape go through Button_Clicked. Each way out sets f_chosen
// before it marks the window for closing, and Get_Result reads that flag together with the list's
// selection.
constexpr int Every_Empire_Caption = 3;

// The row's name in the row font; the canvas's context is given back.
void Message_Target_Row_Text(TXDirectX& direct_x, std::int32_t x, std::int32_t y, bool selected,
                             const std::string& text) {
  if (text.empty()) return;
  TXDirectDrawBasicSurface& canvas = direct_x.RenderTarget();
  Fonts_Set_Main_Font(&canvas, TDC_Dlg_Select_Message_Target::Row_Font);
  // Only a selected row overrides the colour, so this must follow the font call and precede the
  // drawing.
  if (selected) Fonts_Set_Color(&canvas, TDisplay_Object::Setting_Color_38());
  Fonts_Draw_Text(&canvas, x, y, text);
  canvas.ReleaseHandle();
}

}  // namespace

TDC_Dlg_Select_Message_Target::TDC_Dlg_Select_Message_Target(TXDirectX* direct_x,
                                                             THost_Form* main_form)
    : TDC_Dlg_Base(direct_x, main_form, Width, Height,
                   "TDC_Dlg_Select_Message_Target_f_dds_Background", true) {
  Load_Background(Path_Settings ? Path_Settings->Get_Dlg_List_Bitmap() : "");
  Set_Drag_Area(45, 0, 182, 26);
  f_cancel_button = Make_Caption_Button(Sec::DC_Dlg_Select_Message_Target, 1, 1);
  f_ok_button = Make_Caption_Button(Sec::DC_Dlg_Select_Message_Target, 2, 1);
  f_list = std::make_unique<TDC_List>(direct_x, main_form);
  f_list->f_transparent = true;
  // The items hold just their number as text, so the dialog draws each row itself from n and
  // ignores the strings the list passes.
  f_list->f_on_draw_item = [this](const std::string&, std::int32_t n, std::int32_t x,
                                  std::int32_t y, std::int32_t, std::int32_t, bool selected,
                                  const std::string&, const std::string&,
                                  bool) { Draw_Target_Row(n, selected, x, y); };
  f_list->f_on_double_click = [this](const std::string&, std::int32_t, const std::string&,
                                     const std::string&) { Target_Row_Double_Clicked(); };
  f_list->Set_Visible(true);
  Add_Child_Control(f_list.get());
  Position_Children();
}

void TDC_Dlg_Select_Message_Target::Setup(const std::string& title,
                                          const std::vector<std::int32_t>& kinds,
                                          const std::vector<std::int32_t>& ids) {
  f_kinds = kinds;
  f_ids = ids;
  // Both vectors must have the same length, as rows are checked against f_kinds alone. With three
  // kinds and two ids the third id becomes 0; surplus ids are cut off.
  f_ids.resize(f_kinds.size(), 0);
  Set_Dialog_Title(title);
  f_list->Clear_Items();
  for (std::size_t n = 1; n <= f_kinds.size(); ++n)
    f_list->Add_Item(Int_To_Text(std::int32_t(n)), "", Row_Height);
}

void TDC_Dlg_Select_Message_Target::Get_Result(bool& chosen, std::int32_t& kind,
                                               std::int32_t& id) const {
  chosen = f_chosen;
  // Clearing both first means that a cancelled dialog or a missing selection answers 0 and 0.
  // Otherwise row 3, for example, reads index 2 of both vectors.
  kind = id = 0;
  const std::int32_t n = f_list->Get_Selected_Index();
  if (!chosen || n < 1 || n > std::int32_t(f_kinds.size())) return;
  kind = f_kinds[std::size_t(n - 1)];
  id = f_ids[std::size_t(n - 1)];
}

void TDC_Dlg_Select_Message_Target::Draw_Target_Row(std::int32_t n, bool selected, std::int32_t x,
                                                    std::int32_t y) {
  if (!f_direct_x || n < 1 || n > std::int32_t(f_kinds.size())) return;
  const std::int32_t kind = f_kinds[std::size_t(n - 1)], id = f_ids[std::size_t(n - 1)];
  // This row has no party behind it, so it is handled before the existence check and its id is
  // never read.
  if (kind == Target_Every_Empire) {
    Message_Target_Row_Text(
        *f_direct_x, x + 52, y + 4, selected,
        Main_Strings_Text(Sec::DC_Dlg_Select_Message_Target, Every_Empire_Caption));
    return;
  }
  const std::uint8_t party = kind == Target_Alliance ? Party_Alliance : Party_Empire;
  // The line above treats every kind but an alliance as an empire, so unknown kinds have to be
  // turned away here. A row whose party does not exist stays in the list but is drawn blank.
  if ((kind != Target_Empire && kind != Target_Alliance) || !Party_Exists(party, id)) return;
  if (Display_Object && party == Party_Alliance)
    Display_Object->Draw_Alliance_Main_Bitmap(x + 2, y, id, 2, false);
  if (Display_Object && party == Party_Empire)
    Display_Object->Draw_Empire_Main_Bitmap(x + 2, y, id, 2, false);
  Message_Target_Row_Text(*f_direct_x, x + 52, y + 4, selected, Party_Name(party, id));
}

void TDC_Dlg_Select_Message_Target::m_choose_selected() {
  // Without a selected row nothing happens and the dialog stays open.
  if (f_list->Get_Selected_Index() < 1) return;
  f_chosen = true;
  Set_Kill_Object(true);
}

void TDC_Dlg_Select_Message_Target::Target_Row_Double_Clicked() {
  m_choose_selected();
}

void TDC_Dlg_Select_Message_Target::Button_Clicked(const std::string& name) {
  if (Compare_Text_No_Case(name, Cancel_Button_Name) == 0) {
    f_chosen = false;
    Set_Kill_Object(true);
  } else if (Compare_Text_No_Case(name, OK_Button_Name) == 0) {
    m_choose_selected();
  }
}

bool TDC_Dlg_Select_Message_Target::Handle_Key_Down(std::uint16_t& key, std::uint8_t) {
  // 27 is the Escape key, which acts as Cancel; other keys are reported as not handled.
  if (key != 27) return false;
  Button_Clicked(Cancel_Button_Name);
  return true;
}

void TDC_Dlg_Select_Message_Target::Position_Children() {
  // Positions are offsets from the window's corner, so they must be set again when it moves: with
  // f_left 100 and f_top 50 the OK button goes to 364, 401.
  if (f_ok_button) f_ok_button->Set_Name_And_Position(OK_Button_Name, f_left + 264, f_top + 351);
  if (f_cancel_button)
    f_cancel_button->Set_Name_And_Position(Cancel_Button_Name, f_left + 366, f_top + 351);
  if (f_list) f_list->Set_Name_And_Bounds(List_Name, f_left + 24, f_top + 45, 444, 298);
}

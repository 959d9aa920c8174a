// The queue type name dialog: the names list, the edit box and its answer.
#include "ui/windows/management/DC_Dlg_Select_Queue_Type.h"

#include "ui/toolkit/DC_EditText.h"
#include "ui/toolkit/DC_Header_Bar.h"
#include "ui/toolkit/DC_List.h"

TDC_Dlg_Select_Queue_Type::TDC_Dlg_Select_Queue_Type(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_Base(direct_x, main_form, Width, Height, "TDC_Dlg_Select_Queue_Type_f_dds_Background",
                   true) {}

TDC_Dlg_Select_Queue_Type::~TDC_Dlg_Select_Queue_Type() = default;

void TDC_Dlg_Select_Queue_Type::Get_Result(bool& accepted, std::string& name) const {
  accepted = f_accepted;
  name.clear();
}
void TDC_Dlg_Select_Queue_Type::Load_Names() {}
void TDC_Dlg_Select_Queue_Type::Name_Selected() {}
void TDC_Dlg_Select_Queue_Type::Name_Double_Clicked() {}
void TDC_Dlg_Select_Queue_Type::Button_Clicked(const std::string&) {}
bool TDC_Dlg_Select_Queue_Type::Handle_Key_Down(std::uint16_t&, std::uint8_t) {
  return false;
}
void TDC_Dlg_Select_Queue_Type::Position_Children() {}
void TDC_Dlg_Select_Queue_Type::Draw_Texts(TXDirectDrawBasicSurface&) {}

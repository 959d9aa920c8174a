// The transfer dialogs' quantity, its edit box and their keys.
#include "ui/windows/management/Transfer_Dialog_Base.h"

#include "common_music/Sound_Main.h"
#include "core/GameStringUtilities.h"
#include "ui/toolkit/DC_Button.h"
#include "ui/toolkit/DC_EditText.h"
#include "ui/windows/management/Transfer_Dialog_Support.h"

namespace {

// Where the quantity is shown and typed.
constexpr std::int32_t Quantity_Left = 361, Quantity_Top = 669, Quantity_Width = 100,
                       Quantity_Height = 26;

}  // namespace

TDC_Dlg_Transfer_Base::TDC_Dlg_Transfer_Base(TXDirectX* direct_x, THost_Form* main_form,
                                             std::int32_t width, std::int32_t height,
                                             const char* background_name, const char* edit_name)
    : TDC_Dlg_Base(direct_x, main_form, width, height, background_name, true),
      m_edit_name(edit_name) {}

TDC_Dlg_Transfer_Base::~TDC_Dlg_Transfer_Base() {
  f_edit.reset();
}

void TDC_Dlg_Transfer_Base::Arrow_Button_Clicked(bool plus) {
  f_quantity = Transfer_Step_Quantity(f_quantity, plus);
  Update_Texts();
}

void TDC_Dlg_Transfer_Base::Open_Quantity_Edit() {
  f_edit.reset();
  f_edit = std::make_unique<TDC_EditText>(f_direct_x, f_main_form);
  f_edit->f_digits_only = true;
  f_edit->f_centred = true;
  f_edit->f_max_length = 8;
  f_edit->Set_Name_And_Bounds(m_edit_name, f_left + Quantity_Left, f_top + Quantity_Top,
                              Quantity_Width, Quantity_Height);
  f_edit->Give_Focus();
  f_edit->Set_Visible(true);
  Add_Child_Control(f_edit.get());
}

// A typed number is taken as it stands, 0 too.
void TDC_Dlg_Transfer_Base::Close_Quantity_Edit() {
  if (!f_edit) return;
  if (!f_edit->f_text.empty()) f_quantity = Try_Text_To_Int(f_edit->f_text).value_or(f_quantity);
  f_edit.reset();
  Update_Texts();
}

void TDC_Dlg_Transfer_Base::Handle_Mouse_Down(std::int32_t, std::uint8_t, std::int32_t x,
                                              std::int32_t y) {
  if (!f_visible || !f_enabled) return;
  if (x >= f_left + Quantity_Left && x <= f_left + Quantity_Left + Quantity_Width &&
      y >= f_top + Quantity_Top && y <= f_top + Quantity_Top + Quantity_Height) {
    Play_Sound_Effect(TDC_Button::Click_Sound, 0);
    Open_Quantity_Edit();
  }
}

void TDC_Dlg_Transfer_Base::Handle_Mouse_Up(std::int32_t, std::uint8_t, std::int32_t x,
                                            std::int32_t y, bool) {
  if (f_edit && !f_edit->Point_Is_Inside(x, y)) Close_Quantity_Edit();
}

bool TDC_Dlg_Transfer_Base::Handle_Key_Down(std::uint16_t& key, std::uint8_t) {
  if (f_edit && f_visible && f_enabled) {
    if (key != 9 && key != 13) return false;
    Close_Quantity_Edit();
    return true;
  }
  if (key == 27) {
    Escape_Pressed();
    return true;
  }
  if (key == 38 || key == 107) Arrow_Button_Clicked(true);
  if (key == 40 || key == 109) Arrow_Button_Clicked(false);
  return false;
}

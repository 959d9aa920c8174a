// TDC_Dlg_Utility_Menu: the menu the start menu opens after a reload asked
// for with Ctrl+U. Its nine buttons are placed and drawn without captions
// or actions; only its Close button closes it.
#pragma once

#include "ui/windows/setup/DC_Dlg_Game_Menu.h"

class TDC_Dlg_Utility_Menu : public TDC_Dlg_Menu_Column {
 public:
  static constexpr const char* Button_Prefix = "TDC_Dlg_Utility_Menu.";

  TDC_Dlg_Utility_Menu(TXDirectX* direct_x, THost_Form* main_form);

  // Esc is taken and does nothing.
  bool Handle_Key_Down(std::uint16_t& key, std::uint8_t shift) override;

 protected:
  void Close_Button_Clicked() override { Set_Kill_Object(true); }
};

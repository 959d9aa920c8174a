// TDC_Dlg_Option_Frame: what the option-list, general option, list filter
// and list layout dialogs share: the list-dialog picture, one or two caption
// buttons along the bottom (button i at 366 - (i - 1) * 102), an option
// list at (24, 45) of 444 x 298 and Escape pressing button 1.
#pragma once

#include <memory>
#include <string>

#include "ui/toolkit/DC_Dlg_Base.h"
#include "ui/toolkit/DC_Option_List.h"

class TDC_Dlg_Option_Frame : public TDC_Dlg_Base {
 public:
  static constexpr std::int32_t Width = 492, Height = 410;
  static constexpr std::int32_t List_Left = 24, List_Top = 45, List_Width = 444, List_Height = 298;
  static constexpr std::int32_t Button_X = 366, Button_Step = 102, Button_Y = 351;

  // prefix names the surface and the buttons; list_name is the option list's.
  TDC_Dlg_Option_Frame(TXDirectX* direct_x, THost_Form* main_form, const std::string& prefix,
                       const std::string& picture, int caption_section, int button_count,
                       const std::string& list_name);
  ~TDC_Dlg_Option_Frame() override;

  std::string Button_Name(int i) const;
  bool Is_Button(const std::string& name, int i) const;
  bool Handle_Key_Down(std::uint16_t& key, std::uint8_t shift) override;
  void Position_Children() override;

  std::string f_prefix, f_list_name;
  int f_button_count;
  std::unique_ptr<TDC_Text_Button> f_buttons[3];  // 1..count
  std::unique_ptr<TDC_Option_List> f_options;
};

// TDC_Dlg_Combat_List_Frame: what the combat options, piece options and
// weapon chooser dialogs share: the list-dialog picture, a title, an option
// list at (24, 45) of 444 x 298 drawn over the picture, a row of caption
// buttons along the bottom with their help, the drag strip's help and, for
// the two option dialogs, the long-button picture sheet held while open.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/toolkit/DC_Dlg_Base.h"
#include "ui/toolkit/DC_Option_List.h"

// One bottom button: its name, style, caption entry, left edge and help.
struct TCombat_Frame_Button {
  std::string Name;
  std::uint32_t Style = 1;
  int Caption = 0;
  std::int32_t X = 0;
  int Help_Section = 0, Help_Entry = 0;
};

class TDC_Dlg_Combat_List_Frame : public TDC_Dlg_Base {
 public:
  static constexpr std::int32_t Width = 492, Height = 410;
  static constexpr std::int32_t List_Left = 24, List_Top = 45, List_Width = 444, List_Height = 298;
  static constexpr std::int32_t Button_Y = 351;

  // prefix names the surface; the title is entry 1 of the section; the
  // drag strip carries the help entry of the section given.
  TDC_Dlg_Combat_List_Frame(TXDirectX* direct_x, THost_Form* main_form, const std::string& prefix,
                            int section, const std::vector<TCombat_Frame_Button>& buttons,
                            const std::string& list_name, int drag_help_section,
                            int drag_help_entry, int list_help_section, int list_help_entry,
                            bool long_button_sheet);
  ~TDC_Dlg_Combat_List_Frame() override;

  // Escape acts as the button that cancels.
  bool Handle_Key_Down(std::uint16_t& key, std::uint8_t shift) override;
  void Position_Children() override;
  bool Is_Button(const std::string& name, int i) const;

  std::vector<TCombat_Frame_Button> f_button_places;
  std::vector<std::unique_ptr<TDC_Text_Button>> f_buttons;  // button i at i - 1
  std::unique_ptr<TDC_Option_List> f_options;
  std::string f_list_name;
  int f_cancel_button = 1;

 private:
  bool f_long_button_sheet;
};

// TDC_Dlg_Combat_Piece_Options: the small modal dialog of a combat on screen
// that sets how the computer helps the selected pieces: automatic targeting
// and automatic movement, one group of the two options per selected piece.
// Button 1 applies them to every piece of the first selected piece's owner,
// button 2 to the selected pieces; button 3 and Esc apply nothing.
#pragma once

#include "ui/windows/combat/DC_Dlg_Combat_List_Frame.h"

class TCombat_Draw_Object;

class TDC_Dlg_Combat_Piece_Options : public TDC_Dlg_Combat_List_Frame {
 public:
  static constexpr const char* Window_Name = "Dlg Combat Piece Options";
  static constexpr int Help_Section = 6;
  static constexpr std::uint32_t Long_Button_Style = 10;

  // Lists the options of each selected piece of the running combat.
  TDC_Dlg_Combat_Piece_Options(TXDirectX* direct_x, THost_Form* main_form);

  void Apply_To_Piece(TCombat_Draw_Object& piece) const;
  void Apply_To_Selected();
  void Apply_To_Empire();
  void Button_Clicked(const std::string& name) override;

 private:
  void Add_Piece_Options();
};

// TDC_Dlg_Combat_Options: the small modal dialog of a combat on screen that
// edits whether the scene draws its grid lines: the ground combat's option
// during a ground combat, the space combat's otherwise. OK writes the tick
// into the game's options; Cancel and Esc leave them.
#pragma once

#include "ui/windows/combat/DC_Dlg_Combat_List_Frame.h"

class TDC_Dlg_Combat_Options : public TDC_Dlg_Combat_List_Frame {
 public:
  static constexpr const char* Window_Name = "Dlg Combat Options";
  static constexpr const char* Button_OK_Name = "TDC_Dlg_Combat_Options.Button_OK";
  static constexpr const char* Button_Cancel_Name = "TDC_Dlg_Combat_Options.Button_Cancel";
  static constexpr int Help_Section = 113;

  TDC_Dlg_Combat_Options(TXDirectX* direct_x, THost_Form* main_form);

  // Which scene is on screen; adds its one option.
  void Set_Scene(bool space, bool ground);
  void Apply_Option();
  void Button_Clicked(const std::string& name) override;

  bool f_space = false, f_ground = false;
};

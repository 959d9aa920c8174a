// TDC_Main_Button_Panel: the bar of fourteen command buttons under the
// status bar: the game menu, the empire management windows, help and the end
// of the turn, enabled by display mode and the intelligence rule switch.
#pragma once

#include <array>
#include <memory>

#include "game/main/DC_Main_Panel.h"

class TDC_Button;
class TDC_Main;

class TDC_Main_Button_Panel : public TDC_Main_Panel {
 public:
  static constexpr std::int32_t Width = 578, Height = 44;
  static constexpr int Button_Count = 14;
  static constexpr int Intelligence_Button = 9, End_Turn_Button = 14;
  static constexpr int Intelligence_Rule_Switch = 10;

  TDC_Main_Button_Panel(TXDirectX* direct_x, THost_Form* main_form);
  ~TDC_Main_Button_Panel() override;

  void Position_Children() override;
  void Enabled_Changed() override;
  void Visible_Changed(bool visible) override;
  // Stores the mode and updates the buttons' enabled states.
  void Set_Display_Mode(std::int32_t mode) override;

  // The enabled states from the stored mode and the rule switch.
  void Update_Button_States();
  void Set_All_Enabled(bool enabled);
  void Button_Clicked(const std::string& name);
  static std::string Button_Name(int n);
  // The window a button 1..13 opens ("Dlg Game Menu" ...); empty otherwise.
  static std::string Button_Window(int n);
  bool Is_Button_Enabled(int n) const;

  std::array<std::unique_ptr<TDC_Button>, Button_Count + 1> f_buttons;  // 1..14

 protected:
  std::string Background_File(std::int32_t mode) const override;

 private:
  TDC_Main* Owner() const;
};

// TDC_Dlg_Combat_Ended: the modal dialog shown when a combat fought on the
// main screen has finished: it names the place and lists the empires that
// still hold pieces there; its one button (or Esc) closes it, and the main
// screen then leaves the combat display of its kind.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/toolkit/DC_Dlg_Base.h"
#include "ui/windows/combat/DC_Dlg_Combat_Empires.h"

class TDC_Dlg_Combat_Ended : public TDC_Dlg_Base {
 public:
  static constexpr const char* Window_Name = "Dlg Combat Ended";
  static constexpr const char* Button_1_Name = "TDC_Dlg_Combat_Ended.Button 1";
  static constexpr std::int32_t Width = 522, Height = 292;
  static constexpr std::int32_t Space_Kind = 1, Ground_Kind = 2;

  // Reads the running combat's place and the owners of its pieces.
  TDC_Dlg_Combat_Ended(TXDirectX* direct_x, THost_Form* main_form);
  ~TDC_Dlg_Combat_Ended() override;

  void Set_Ground_Combat(std::int32_t planet_id);
  void Update_Alliance_Pictures();

  void Button_Clicked(const std::string& name) override;
  bool Handle_Key_Down(std::uint16_t& key, std::uint8_t shift) override;
  void Position_Children() override;

  std::unique_ptr<TDC_Text_Button> f_button;
  std::string f_location_text;
  TDlg_Combat_Empires f_remaining_empires{};
  TDlg_Combat_Alliances f_alliance_pictures{};
  std::int32_t f_kind = Space_Kind;

 protected:
  void Draw_Texts(TXDirectDrawBasicSurface& canvas) override;
};

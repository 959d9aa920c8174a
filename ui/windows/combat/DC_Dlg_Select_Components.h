// TDC_Dlg_Select_Components: the weapon chooser of a combat on screen: one
// check-box row per weapon of a piece, with its reload and range; OK (with a
// row selected) hands the ticked weapon numbers to the main screen, which
// aims them at the target the player clicked. The dialog keeps the piece's
// id and looks the piece up at each use: a piece gone from the combat
// empties the list and gives no weapon.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/windows/combat/DC_Dlg_Combat_List_Frame.h"

class TCombat_Draw_Object;
class TDC_Dlg_Report_Frame;
struct TCombat_Weapon_Rec;

class TDC_Dlg_Select_Components : public TDC_Dlg_Combat_List_Frame {
 public:
  static constexpr const char* Window_Name = "Dlg Select Components";
  static constexpr const char* Button_1_Name = "TDC_Dlg_Select_Components.Button 1";
  static constexpr const char* Button_2_Name = "TDC_Dlg_Select_Components.Button 2";
  static constexpr const char* Report_Frame_Name = "Dlg Report Frame 2";
  static constexpr std::int32_t Row_Height = 42;

  TDC_Dlg_Select_Components(TXDirectX* direct_x, THost_Form* main_form);
  ~TDC_Dlg_Select_Components() override;

  // One unticked row per weapon of the piece; none when there is no such
  // piece.
  void Setup(std::int32_t piece_id, std::int32_t report_value);
  // With OK, the ticked weapon numbers in ascending order; none without OK
  // or once the piece is gone.
  std::vector<std::int32_t> Get_Checked_Weapons() const;
  // The piece now; nullptr once it has left the combat.
  TCombat_Draw_Object* Piece() const;

  void Button_Clicked(const std::string& name) override;
  void Kill_Child_Control(const std::string& name) override;
  void Draw_Control() override;
  void Weapon_Right_Clicked(std::int32_t n);

  std::int32_t f_piece_id = 0, f_report_value = 0;
  bool f_ok = false;
  std::unique_ptr<TDC_Dlg_Report_Frame> f_report_frame;

 private:
  void Draw_Weapon_Row(std::int32_t n, std::int32_t x, std::int32_t y);
};

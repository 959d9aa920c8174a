// TDC_Dlg_Select_Colony_Type: the small modal dialog in which the player
// gives a colony its colony type, a free name typed or picked from the
// current player's colony type names, beside the planet's top panel. On OK
// it stores the trimmed name in the planet's colony when there is one; the
// opener reads the answer and the mode it gave back.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/toolkit/DC_Dlg_Base.h"

class TDC_Header_Bar;
class TDC_List;
class TDC_EditText;
class TDC_Report_Planet_Top;

class TDC_Dlg_Select_Colony_Type : public TDC_Dlg_Base {
 public:
  static constexpr std::int32_t Width = 536, Height = 546;
  static constexpr const char* Window_Name = "Dlg Select Colony Type";
  static constexpr const char* Cancel_Button_Name =
      "TDC_Dlg_Select_Colony_Type.Control Button Cancel";
  static constexpr const char* Accept_Button_Name = "TDC_Dlg_Select_Colony_Type.Control Button OK";
  static constexpr const char* Header_Bar_Name = "TDC_Dlg_Select_Colony_Type.Header Bar";
  static constexpr const char* List_Name = "TDC_Dlg_Select_Colony_Type.Name List";
  static constexpr const char* Edit_Box_Name = "TDC_Dlg_Select_Colony_Type.Edit Filename";
  static constexpr const char* Planet_Panel_Name = "TDC_Dlg_Select_Colony_Type.Planet Report Top";
  static constexpr int Label_Font = 42;

  TDC_Dlg_Select_Colony_Type(TXDirectX* direct_x, THost_Form* main_form);
  ~TDC_Dlg_Select_Colony_Type() override;

  // The planet the type is for (0 none) and the opener's mode, handed back.
  // A planet with a colony puts its type into the edit box; a planet that
  // exists is shown in the top panel.
  void Setup(std::int32_t object_id, std::uint8_t mode);
  // Whether the player accepted and, when so, the name without surrounding
  // blanks (else empty), and the mode.
  void Get_Result(bool& accepted, std::string& name, std::uint8_t& mode) const;
  void Load_Names();
  void Name_Selected();
  void Name_Double_Clicked();

  void Button_Clicked(const std::string& name) override;
  bool Handle_Key_Down(std::uint16_t& key, std::uint8_t shift) override;
  void Position_Children() override;

  TDC_List& Names_List() { return *f_list; }
  TDC_EditText& Edit_Box() { return *f_edit_box; }
  TDC_Report_Planet_Top* Planet_Panel() const { return f_planet_panel.get(); }
  std::int32_t Object_Id() const { return f_object_id; }

 protected:
  void Draw_Texts(TXDirectDrawBasicSurface& canvas) override;

 private:
  std::unique_ptr<TDC_Text_Button> f_cancel_button, f_accept_button;
  std::unique_ptr<TDC_Header_Bar> f_header_bar;
  std::unique_ptr<TDC_List> f_list;
  std::unique_ptr<TDC_EditText> f_edit_box;
  std::unique_ptr<TDC_Report_Planet_Top> f_planet_panel;
  std::int32_t f_object_id = 0;
  std::uint8_t f_mode = 0;
  bool f_accepted = false;
};

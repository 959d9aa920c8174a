// TDC_Dlg_Select_Queue_Type: the small modal dialog in which the player
// names a construction queue type. It lists the current player's queue type
// names (a click copies one into the edit box) and answers whether it was
// accepted and the typed name; it changes nothing in the game itself.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/toolkit/DC_Dlg_Base.h"

class TDC_Header_Bar;
class TDC_List;
class TDC_EditText;

class TDC_Dlg_Select_Queue_Type : public TDC_Dlg_Base {
 public:
  static constexpr std::int32_t Width = 536, Height = 546;
  static constexpr const char* Window_Name = "Dlg Select Queue Type";
  static constexpr const char* Cancel_Button_Name = "TDC_Dlg_Select_Queue_Type.Button 1";
  static constexpr const char* Accept_Button_Name = "TDC_Dlg_Select_Queue_Type.Button 2";
  static constexpr const char* Header_Bar_Name = "TDC_Dlg_Select_Queue_Type.Header Bar";
  static constexpr const char* List_Name = "TDC_Dlg_Select_Queue_Type.Files List";
  static constexpr const char* Edit_Box_Name = "TDC_Dlg_Select_Queue_Type.Filename Edit";
  static constexpr int Label_Font = 42;

  TDC_Dlg_Select_Queue_Type(TXDirectX* direct_x, THost_Form* main_form);
  ~TDC_Dlg_Select_Queue_Type() override;

  // Whether the player accepted and, when so, the name without surrounding
  // blanks; otherwise an empty name.
  void Get_Result(bool& accepted, std::string& name) const;
  void Load_Names();
  void Name_Selected();
  void Name_Double_Clicked();

  void Button_Clicked(const std::string& name) override;
  bool Handle_Key_Down(std::uint16_t& key, std::uint8_t shift) override;
  void Position_Children() override;

  TDC_List& Names_List() { return *f_list; }
  TDC_EditText& Edit_Box() { return *f_edit_box; }

 protected:
  void Draw_Texts(TXDirectDrawBasicSurface& canvas) override;

 private:
  std::unique_ptr<TDC_Text_Button> f_cancel_button, f_accept_button;
  std::unique_ptr<TDC_Header_Bar> f_header_bar;
  std::unique_ptr<TDC_List> f_list;
  std::unique_ptr<TDC_EditText> f_edit_box;
  bool f_accepted = false;
};

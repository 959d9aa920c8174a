// TDC_Dlg_Select_Vehicle_Name: the small modal dialog in which the player
// types a design name or picks one from the current empire's list of design
// names. The opener reads whether OK was pressed and the trimmed name.
#pragma once

#include <memory>
#include <string>

#include "ui/toolkit/DC_Dlg_Base.h"

class TDC_Header_Bar;
class TDC_List;
class TDC_EditText;

class TDC_Dlg_Select_Vehicle_Name : public TDC_Dlg_Base {
 public:
  static constexpr std::int32_t Width = 536, Height = 546;
  static constexpr const char* Window_Name = "Dlg Select Vehicle Name";
  static constexpr const char* Cancel_Button_Name = "TDC_Dlg_Select_Vehicle_Name.Button 1";
  static constexpr const char* Accept_Button_Name = "TDC_Dlg_Select_Vehicle_Name.Button 2";
  static constexpr const char* Header_Bar_Name = "TDC_Dlg_Select_Vehicle_Name.Header Bar";
  static constexpr const char* List_Name = "TDC_Dlg_Select_Vehicle_Name.Files List";
  static constexpr const char* Edit_Box_Name = "TDC_Dlg_Select_Vehicle_Name.Filename Edit";
  static constexpr int Help_Group = 110;
  static constexpr int Label_Font = 42;

  TDC_Dlg_Select_Vehicle_Name(TXDirectX* direct_x, THost_Form* main_form);
  ~TDC_Dlg_Select_Vehicle_Name() override;

  // The current empire's design names, one row a line of its file, sorted;
  // a missing or refused file leaves the list empty.
  void Load_List();
  // Whether OK was pressed and then the edit box's text without surrounding
  // blanks and control characters; otherwise an empty name.
  void Get_Name(bool& accepted, std::string& name) const;

  void Button_Clicked(const std::string& name) override;
  bool Handle_Key_Down(std::uint16_t& key, std::uint8_t shift) override;
  void Position_Children() override;

  TDC_List& Names_List() { return *f_list; }
  TDC_EditText& Edit_Box() { return *f_edit_box; }

 protected:
  void Draw_Texts(TXDirectDrawBasicSurface& canvas) override;

 private:
  void m_close(bool accepted);

  bool f_accepted = false;
  std::unique_ptr<TDC_Text_Button> f_cancel_button, f_accept_button;
  std::unique_ptr<TDC_Header_Bar> f_header_bar;
  std::unique_ptr<TDC_List> f_list;
  std::unique_ptr<TDC_EditText> f_edit_box;
};

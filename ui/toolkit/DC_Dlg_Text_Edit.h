// The text edit dialogs: TDC_Dlg_Multiline_Edit asks for a text of several
// lines with a cancel and an accept button; TDC_Dlg_List_Edit asks for one
// line that the player types or picks from a list of offered texts (a
// click on a list item copies it into the edit box). Both close on either
// button or on Escape (as cancel); Enter does nothing.
#pragma once

#include <vector>

#include "ui/toolkit/DC_Dlg_Base.h"
#include "ui/toolkit/DC_EditText.h"
#include "ui/toolkit/DC_List.h"
#include "ui/toolkit/DC_MultiLine_EditText.h"

class TDC_Dlg_Multiline_Edit : public TDC_Dlg_Base {
 public:
  static constexpr std::int32_t Width = 492, Height = 410;
  static constexpr const char* Edit_Box_Name = "TDC_Dlg_Multiline_Edit.Edit Box";
  static constexpr std::int32_t Pressed_Cancel = 1, Pressed_Accept = 2;

  TDC_Dlg_Multiline_Edit(TXDirectX* direct_x, THost_Form* main_form);
  ~TDC_Dlg_Multiline_Edit() override;

  void Set_Title(const std::string& title) { Set_Dialog_Title(title); }
  std::string Get_Text() const;
  static std::string Button_Name(int i);

  void Button_Clicked(const std::string& name) override;
  bool Handle_Key_Down(std::uint16_t& key, std::uint8_t shift) override;
  void Position_Children() override;

  // 1 = cancel, 2 = accept.
  std::unique_ptr<TDC_Text_Button> f_buttons[3];
  std::unique_ptr<TDC_MultiLine_EditText> f_edit_box;
  std::int32_t f_pressed_button = Pressed_Cancel;
};

class TDC_Dlg_List_Edit : public TDC_Dlg_Base {
 public:
  static constexpr std::int32_t Width = 536, Height = 546;
  static constexpr const char* Cancel_Button_Name = "Control Button Cancel";
  static constexpr const char* OK_Button_Name = "Control Button OK";
  static constexpr const char* Edit_Box_Name = "Control Edit String";
  static constexpr const char* List_Name = "Control List Strings";
  static constexpr int Heading_Font = 28, Label_Font = 15;

  TDC_Dlg_List_Edit(TXDirectX* direct_x, THost_Form* main_form);
  ~TDC_Dlg_List_Edit() override;

  void Setup_List_Edit(const std::string& title, const std::string& edit_label,
                       const std::string& edit_text, const std::string& heading,
                       std::uint8_t ok_value, std::uint8_t cancel_value, std::int32_t value,
                       const std::vector<std::string>& lines);
  // The caller's tag, the result value of the button that closed the
  // dialog (0 when none did) and the edit box's text.
  void Get_Result(std::int32_t& value, std::uint8_t& result, std::string& text) const;
  // The list's selection handler: the selected text goes into the edit box.
  void List_Item_Clicked();

  void Button_Clicked(const std::string& name) override;
  bool Handle_Key_Down(std::uint16_t& key, std::uint8_t shift) override;
  void Position_Children() override;

  // 1 = cancel, 2 = OK.
  std::unique_ptr<TDC_Text_Button> f_buttons[3];
  std::unique_ptr<TDC_List> f_list;
  std::unique_ptr<TDC_EditText> f_edit_box;
  std::string f_edit_label;
  std::string f_heading;
  std::uint8_t f_ok_value = 0, f_cancel_value = 0;
  std::int32_t f_value = 0;
  std::uint8_t f_result = 0;

 protected:
  void Draw_Texts(TXDirectDrawBasicSurface& canvas) override;
};

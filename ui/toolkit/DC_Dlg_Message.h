// TDC_Dlg_Message: the modal message box: a notice with one button, a
// two-way question, or a request for one line of text (kind 4, with a
// label and an edit box that may mask what is typed). The message is one
// word-wrapped text or a list of lines. Enter closes it as the OK button
// does, Escape as the Close button; the owner then reads the result value
// of the button that closed it, the caller's tag and the typed text.
#pragma once

#include <functional>
#include <vector>

#include "ui/toolkit/DC_Dlg_Base.h"
#include "ui/toolkit/DC_EditText.h"

class TDC_Dlg_Message : public TDC_Dlg_Base {
 public:
  // (value, result value)
  using TAnswer_Method = std::function<void(std::int32_t, std::uint8_t)>;
  using TAnswer_Procedure = void (*)(std::int32_t, std::uint8_t);
  static constexpr std::int32_t Width = 522, Height = 292;
  static constexpr const char* Close_Button_Name = "TDC_Dlg_Message.Close_Button";
  static constexpr const char* OK_Button_Name = "TDC_Dlg_Message.OK_Button";
  static constexpr const char* Edit_Box_Name = "TDC_Dlg_Message.f_edit_box";
  static constexpr int Message_Font = 10, Label_Font = 15;
  static constexpr std::int32_t Line_Step = 14;
  static constexpr std::int32_t Pressed_Close = 1, Pressed_OK = 2;

  TDC_Dlg_Message(TXDirectX* direct_x, THost_Form* main_form);
  ~TDC_Dlg_Message() override;

  void Setup_Message(const std::string& title, const std::string& message,
                     const std::string& edit_label, const std::string& edit_text, std::uint8_t kind,
                     std::uint8_t ok_value, std::uint8_t close_value, std::int32_t value,
                     bool edit_masked, TAnswer_Method answer_callback,
                     TAnswer_Procedure answer_procedure);
  // The same for a message of separate lines (the caller keeps its list);
  // every kind but 2, 3 and 5 gets the Close button alone and no edit box.
  void Setup_Message_Lines(const std::string& title, const std::vector<std::string>& lines,
                           std::uint8_t kind, std::uint8_t ok_value, std::uint8_t close_value,
                           std::int32_t value, TAnswer_Method answer_callback,
                           TAnswer_Procedure answer_procedure);

  std::uint8_t Get_Kind() const { return f_kind; }
  std::int32_t Get_Value() const { return f_value; }
  std::uint8_t Get_Result_Value() const;
  std::string Get_Edit_Text() const;

  void Button_Clicked(const std::string& name) override;
  bool Handle_Key_Down(std::uint16_t& key, std::uint8_t shift) override;
  void Position_Children() override;

  // 1 = Close, 2 = OK.
  std::unique_ptr<TDC_Text_Button> f_buttons[3];
  std::unique_ptr<TDC_EditText> f_edit_box;
  std::string f_message;
  std::vector<std::string> f_lines;
  std::string f_edit_label;
  std::uint8_t f_kind = 1;
  std::uint8_t f_ok_value = 0, f_close_value = 0;
  std::int32_t f_value = 0;
  TAnswer_Method f_answer_callback;
  TAnswer_Procedure f_answer_procedure = nullptr;
  std::int32_t f_pressed_button = Pressed_Close;

 protected:
  void Draw_Texts(TXDirectDrawBasicSurface& canvas) override;

 private:
  void Store_Answer(std::uint8_t kind, std::uint8_t ok_value, std::uint8_t close_value,
                    std::int32_t value, TAnswer_Method answer_callback,
                    TAnswer_Procedure answer_procedure);
  // Both buttons with the kind's captions for kinds 2 to 5 (4 only when it
  // may have its edit box), else the Close button alone.
  void Set_Buttons_For_Kind(bool edit_kind_allowed);
};

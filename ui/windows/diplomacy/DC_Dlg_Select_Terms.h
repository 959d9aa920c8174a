// TDC_Dlg_Select_Terms: what the treaty elements and the alliance rules
// pick-lists share: the cancel and accept buttons, a list of numbered terms
// each switched on or off with one of its choices, the name box with its
// header (a click opens the name list, the second column picks a name at
// random), the message box of a refused check, and Escape as cancel.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/toolkit/DC_Dlg_Base.h"

class TDC_Dlg_Message;
class TDC_EditText;
class TDC_Header_Bar;
class TDC_Option_Selection_List;

class TDC_Dlg_Select_Terms : public TDC_Dlg_Base {
 public:
  static constexpr std::int32_t Width = 818, Height = 760;
  static constexpr std::int32_t Result_Open = 0, Result_Cancelled = 1, Result_Accepted = 2;
  static constexpr const char* Message_Name = "Dlg Message";

  // stem: the controls' name stem ("TDC_Dlg_Select_Elements"); section and
  // help_group: the string section and help topic; name_kind: the general
  // selection kind of the names.
  TDC_Dlg_Select_Terms(TXDirectX* direct_x, THost_Form* main_form, const std::string& stem,
                       const std::string& surface_name, int section, int help_group,
                       std::int32_t name_kind);
  ~TDC_Dlg_Select_Terms() override;

  std::int32_t Result() const { return f_result; }
  TDC_Option_Selection_List& Terms_List() { return *f_list; }
  TDC_EditText& Name_Edit() { return *f_name_edit; }
  TDC_Dlg_Message* Message_Box() const { return f_message.get(); }
  TDC_Text_Button& Accept_Button() { return *f_button_2; }

  // The term's chosen value: its highest selected choice, 0 for none.
  std::int32_t Chosen_Value(std::int32_t term) const;
  bool Term_Is_On(std::int32_t term) const;
  // A click on the name header's column 1 (the list) or 2 (a random name).
  void Name_Column_Clicked(std::int32_t column);
  void Name_Chosen(bool accepted, const std::string& name);

  void Button_Clicked(const std::string& name) override;
  void Kill_Child_Control(const std::string& name) override;
  bool Handle_Key_Down(std::uint16_t& key, std::uint8_t shift) override;
  void Position_Children() override;

 protected:
  // Empty when the input is fine, else the message box's title and text
  // entries.
  struct TRefusal {
    int Title = 0, Text = 0;
  };
  virtual TRefusal Check_Input() const = 0;
  virtual void Apply_Choices() = 0;
  // Whether a name selection and a message box disable the controls.
  virtual bool Disables_While_Asking() const { return false; }
  // Places the list and what the dialog adds of its own.
  virtual void Position_Own_Controls() = 0;
  // An option row for the term with one choice row per text, the choice
  // equal to value selected.
  void Add_Term(const std::string& name, std::int32_t term, bool on,
                const std::vector<std::string>& choices, std::int32_t value);
  void Enable_Controls(bool enabled);
  void Show_Message(int title, int text);
  // The name typed, as it stands.
  const std::string& Typed_Name() const;
  void Set_Typed_Name(const std::string& name);
  void Draw_Texts(TXDirectDrawBasicSurface& canvas) override;
  void Place_List(std::int32_t top, std::int32_t height);

  std::string f_stem;
  int f_section, f_help_group;
  std::int32_t f_name_kind;
  std::unique_ptr<TDC_Text_Button> f_button_1, f_button_2;
  std::unique_ptr<TDC_Header_Bar> f_terms_header, f_name_header;
  std::unique_ptr<TDC_Option_Selection_List> f_list;
  std::unique_ptr<TDC_EditText> f_name_edit;
  std::unique_ptr<TDC_Dlg_Message> f_message;
  std::int32_t f_result = Result_Open;
  int f_name_label = 0;

 private:
  void m_make_controls();
};

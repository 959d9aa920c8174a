// The list dialogs: TDC_Dlg_List shows lines of text with one button that
// closes it; TDC_Dlg_Selection_List lets the player pick one text, and
// TDC_Dlg_Selection_List_Description the same from entries that each carry
// a description. The selection dialogs close on their cancel button,
// Escape, or (with an item selected) their accept button or a double-click;
// the owner then reads whether a text was accepted, the text and its value.
#pragma once

#include <vector>

#include "ui/toolkit/DC_Dlg_Base.h"
#include "ui/toolkit/DC_List.h"

class TDC_Selection_List;

class TDC_Dlg_List : public TDC_Dlg_Base {
 public:
  static constexpr std::int32_t Width = 492, Height = 410;
  static constexpr const char* Button_Name = "TDC_Dlg_List.Button 1";
  static constexpr const char* List_Name = "TDC_Dlg_List.Message List";
  static constexpr std::int32_t Line_Height = 14;

  TDC_Dlg_List(TXDirectX* direct_x, THost_Form* main_form);
  ~TDC_Dlg_List() override;

  // The caller keeps its lines.
  void Setup_List(const std::string& title, const std::vector<std::string>& lines);

  void Button_Clicked(const std::string& name) override;
  bool Handle_Key_Down(std::uint16_t& key, std::uint8_t shift) override;
  void Position_Children() override;

  std::unique_ptr<TDC_Text_Button> f_button;
  std::unique_ptr<TDC_List> f_list;
};

// What the two selection dialogs share: the buttons, the list, the answer.
class TDC_Dlg_Selection_Base : public TDC_Dlg_Base {
 public:
  static constexpr std::int32_t Width = 492, Height = 410;

  ~TDC_Dlg_Selection_Base() override;

  // Accepted and, when accepted, the list's selected text (else empty).
  void Get_Selection(bool& accepted, std::string& text) const;
  // The 1-based place of the chosen entry among the texts set up; 0 when
  // not accepted.
  std::int32_t Get_Selected_Entry() const;
  // The list's double-click handler.
  void List_Double_Clicked();

  void Button_Clicked(const std::string& name) override;
  bool Handle_Key_Down(std::uint16_t& key, std::uint8_t shift) override;
  void Position_Children() override;

  // 1 = cancel, 2 = accept.
  std::unique_ptr<TDC_Text_Button> f_buttons[3];
  std::unique_ptr<TDC_List> f_list;
  bool f_accepted = false;
  std::int32_t f_value = 0;

 protected:
  // prefix: the dialog's class name that its control names start with.
  TDC_Dlg_Selection_Base(TXDirectX* direct_x, THost_Form* main_form, const std::string& prefix,
                         int caption_section, std::uint32_t picture_index,
                         std::unique_ptr<TDC_List> list);
  void Start_Setup(const std::string& title, std::int32_t value);

 private:
  std::string f_prefix;
  std::string Button_Name(int i) const;
  void Accept_When_Selected();
};

class TDC_Dlg_Selection_List : public TDC_Dlg_Selection_Base {
 public:
  TDC_Dlg_Selection_List(TXDirectX* direct_x, THost_Form* main_form);
  void Setup_Selection(const std::string& title, const std::vector<std::string>& texts,
                       std::int32_t value);
};

class TDC_Dlg_Selection_List_Description : public TDC_Dlg_Selection_Base {
 public:
  TDC_Dlg_Selection_List_Description(TXDirectX* direct_x, THost_Form* main_form);
  // Entry i has text i, description i (empty when there are fewer
  // descriptions than texts) and value i.
  void Setup_Selection(const std::string& title, const std::vector<std::string>& texts,
                       const std::vector<std::string>& descriptions, std::int32_t value);
  TDC_Selection_List& Selection_List() const;
};

// TDC_Dlg_Transfer_Base: what the cargo and unit transfer dialogs share on
// screen: the quantity with its arrow steps and the edit box a click on its
// display opens (a typed number taken as it stands, Tab or Enter or a click
// elsewhere closing it), Escape, the arrow and plus and minus keys, and the
// condensed view's switch kept beside the quantity, and the making of their
// buttons, header bars and two row lists.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ui/toolkit/DC_Dlg_Base.h"

class TDC_Button;
class TDC_Dlg_Report_Frame;
class TDC_EditText;
class TDC_Header_Bar;
class TDC_List;
class TDC_Text_Button;
class TXDirectDrawBasicSurface;
struct TReport_Request;

class TDC_Dlg_Transfer_Base : public TDC_Dlg_Base {
 public:
  static constexpr const char* Report_Name = "Dlg Report Frame";

  TDC_Dlg_Transfer_Base(TXDirectX* direct_x, THost_Form* main_form, std::int32_t width,
                        std::int32_t height, const char* background_name, const char* edit_name);
  ~TDC_Dlg_Transfer_Base() override;

  // The quantity's display and whatever else follows it.
  virtual void Update_Texts() = 0;
  void Arrow_Button_Clicked(bool plus);
  void Open_Quantity_Edit();
  void Close_Quantity_Edit();

  void Handle_Mouse_Down(std::int32_t button, std::uint8_t shift, std::int32_t x,
                         std::int32_t y) override;
  void Handle_Mouse_Up(std::int32_t button, std::uint8_t shift, std::int32_t x, std::int32_t y,
                       bool outside) override;
  bool Handle_Key_Down(std::uint16_t& key, std::uint8_t shift) override;

  // A double click and a right click on an item of the first (false) or
  // second (true) list.
  virtual void Row_Double_Clicked(bool second) = 0;
  virtual void Row_Right_Clicked(bool second, std::int32_t item) = 0;

  // Forgets the report frame a right click opened once it closes.
  void Kill_Child_Control(const std::string& name) override;

  TDC_EditText* Quantity_Edit() const { return f_edit.get(); }
  TDC_Dlg_Report_Frame* Report_Frame() const { return f_report.get(); }
  std::int32_t Quantity() const { return f_quantity; }

 protected:
  // What Escape does when no quantity is being typed.
  virtual void Escape_Pressed() = 0;
  // Draws an item of the first (false) or second (true) list.
  virtual void Draw_Row(bool second, std::int32_t item, std::int32_t left, std::int32_t top,
                        std::int32_t width, std::int32_t height, bool selected) = 0;

  // "Quantity: n", or all; the words are the cargo dialog's.
  std::string m_quantity_display() const;
  // The quantity centred under the lists (not while it is typed) and the
  // condensed switch's label beside the switch.
  void m_draw_quantity(TXDirectDrawBasicSurface& canvas, const std::string& quantity,
                       const TDC_Button* condensed_button) const;
  // Opens the report frame over the dialog, unless one is open.
  void m_open_report(const TReport_Request& request);
  // A transparent owner-drawn list whose items the dialog's rows draw.
  std::unique_ptr<TDC_List> m_make_row_list(bool second, int help_group, int help);
  std::unique_ptr<TDC_Text_Button> m_make_text_button(const std::string& caption, int help_group,
                                                      int help, std::function<void()> click);
  std::unique_ptr<TDC_Button> m_make_picture_button(std::uint32_t picture, int help_group, int help,
                                                    std::function<void()> click);
  std::unique_ptr<TDC_Header_Bar> m_make_header_bar(std::uint16_t icon, const std::string& caption,
                                                    int help_group, int help);

  std::unique_ptr<TDC_EditText> f_edit;
  std::unique_ptr<TDC_Dlg_Report_Frame> f_report;
  std::int32_t f_quantity = 1;
  bool f_condensed = false;

 private:
  const char* m_edit_name;
};

// TDC_Dlg_Transfer_Base: what the cargo and unit transfer dialogs share on
// screen: the quantity with its arrow steps and the edit box a click on its
// display opens (a typed number taken as it stands, Tab or Enter or a click
// elsewhere closing it), Escape, the arrow and plus and minus keys, and the
// condensed view's switch kept beside the quantity.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/toolkit/DC_Dlg_Base.h"

class TDC_EditText;

class TDC_Dlg_Transfer_Base : public TDC_Dlg_Base {
 public:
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

  TDC_EditText* Quantity_Edit() const { return f_edit.get(); }
  std::int32_t Quantity() const { return f_quantity; }

 protected:
  // What Escape does when no quantity is being typed.
  virtual void Escape_Pressed() = 0;

  std::unique_ptr<TDC_EditText> f_edit;
  std::int32_t f_quantity = 1;
  bool f_condensed = false;

 private:
  const char* m_edit_name;
};

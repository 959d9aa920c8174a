// TDC_Dlg_Controls: the dialog in which the player binds keys to the game's
// commands. A category list picks one of the eight command categories; the
// key list shows that category's named commands with their keys. A key
// pressed while a row is selected becomes that command's key, taken from
// any other command of the same conflict group; Defaults brings back every
// default key, and Done or Esc writes the keys to the settings store, where
// the main screen finds them at once.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/toolkit/DC_Dlg_Base.h"

class TDC_List;

class TDC_Dlg_Controls : public TDC_Dlg_Base {
 public:
  static constexpr const char* Window_Name = "Dlg Controls";
  static constexpr std::int32_t Width = 462, Height = 566;
  static constexpr const char* Done_Name = "TDC_Dlg_Controls.Button 1";
  static constexpr const char* Defaults_Name = "TDC_Dlg_Controls.Button 2";
  static constexpr const char* Category_List_Name = "TDC_Dlg_Controls.Category List";
  static constexpr const char* Key_List_Name = "TDC_Dlg_Controls.Key List";
  static constexpr int Help_Section = 25;
  static constexpr std::int32_t Row_Height = 24, Category_Line_Height = 14;
  static constexpr int Row_Font = 5;
  static constexpr std::uint32_t Blink_Interval = 500;
  // The close results.
  static constexpr std::int32_t Closed_Done = 1, Closed_Defaults = 2;

  TDC_Dlg_Controls(TXDirectX* direct_x, THost_Form* main_form);
  ~TDC_Dlg_Controls() override;

  // ==== Overridden operations ====
  void Button_Clicked(const std::string& name) override;
  bool Handle_Key_Down(std::uint16_t& key, std::uint8_t shift) override;
  void Position_Children() override;

  // ==== Operations ====
  // Lists the named commands of category 1..8; no row stays selected.
  void Show_Category(std::int32_t category);
  void Draw_Key_Row(std::int32_t row, std::int32_t x, std::int32_t y, std::int32_t height,
                    bool selected);

  // ==== Readers ====
  std::int32_t Shown_Category() const { return f_category; }
  std::int32_t Close_Result() const { return f_close_result; }
  // The command of each key list row, row n at n - 1.
  const std::vector<std::int32_t>& Shown_Commands() const { return f_commands; }
  TDC_List& Category_List() { return *f_category_list; }
  TDC_List& Key_List() { return *f_key_list; }

  // Whether the selected row shows its waiting mark now.
  bool f_blink_on = false;

 private:
  void m_create_lists();
  void m_flip_blink();

  std::unique_ptr<TDC_Text_Button> f_done_button, f_defaults_button;
  std::unique_ptr<TDC_List> f_category_list, f_key_list;
  std::vector<std::int32_t> f_commands;
  std::int32_t f_category = 0;
  std::int32_t f_close_result = 0;
  std::uint32_t f_blink_time = 0;
};

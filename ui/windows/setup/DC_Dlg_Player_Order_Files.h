// TDC_Dlg_Player_Order_Files: the small modal dialog a host sees while it
// processes a turn of players who send their orders as files: first the
// state of every player's order file, then, when loading them raised
// problems, the list of those problems. OK lets the processing go on,
// Cancel (or Esc) stops it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/toolkit/DC_Dlg_Base.h"

class TDC_List;

class TDC_Dlg_Player_Order_Files : public TDC_Dlg_Base {
 public:
  static constexpr const char* Window_Name = "Dlg Player Order Files";
  static constexpr const char* Cancel_Name = "TDC_Dlg_Player_Order_Files.Control Button Cancel";
  static constexpr const char* OK_Name = "TDC_Dlg_Player_Order_Files.Control Button OK";
  static constexpr const char* List_Name = "TDC_Dlg_Player_Order_Files.Message List";
  static constexpr std::int32_t Width = 492, Height = 410;
  // The row's columns: the empire's name from 2, the player's kind, the file's state.
  static constexpr std::int32_t Kind_Column = 210, State_Column = 320;
  // Player kinds and file states as the host processing gives them.
  static constexpr std::int32_t Human = 1, Computer = 2, Eliminated = 3;
  static constexpr std::int32_t File_Missing = 0, File_Present = 1, No_File_Needed = 2;
  static constexpr std::uint32_t Missing_Color = 0x0000FF, Present_Color = 0xFFFFFF,
                                 Not_Needed_Color = 0x808080;

  TDC_Dlg_Player_Order_Files(TXDirectX* direct_x, THost_Form* main_form);
  ~TDC_Dlg_Player_Order_Files() override;

  // Item n stands for player n.
  void Show_File_States(const std::vector<std::string>& names, const std::vector<int>& kinds,
                        const std::vector<int>& states);
  void Show_Problems(const std::vector<std::string>& texts);

  bool Get_OK() const { return f_ok; }
  bool Problems_Shown() const { return f_problems_shown; }
  // The kind text of player n's item and the state text with its colour;
  // empty for an item not drawn (kind 0 or below).
  struct TFile_State_Texts {
    std::string Kind, State;
    std::uint32_t State_Color = 0;
  };
  TFile_State_Texts File_State_Texts(std::int32_t n) const;

  void Button_Clicked(const std::string& name) override;
  bool Handle_Key_Down(std::uint16_t& key, std::uint8_t shift) override;
  void Position_Children() override;
  TDC_List& Message_List() { return *f_list; }

 private:
  void m_Draw_Item(std::int32_t n, std::int32_t x, std::int32_t y);

  std::unique_ptr<TDC_Text_Button> f_cancel_button, f_ok_button;
  std::unique_ptr<TDC_List> f_list;
  std::vector<std::string> f_names;
  std::vector<int> f_kinds, f_states;
  bool f_ok = false;
  bool f_problems_shown = false;
};

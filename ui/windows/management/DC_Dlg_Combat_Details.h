// TDC_Dlg_Combat_Details: the modal dialog in which the event log window
// shows one combat entry in full: the entry in a large log list with the
// combat's whole table of participants, and one button (or Esc) to close.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/toolkit/DC_Dlg_Base.h"

class TDC_Log_Entry_List;
class TLog_Entry;

class TDC_Dlg_Combat_Details : public TDC_Dlg_Base {
 public:
  static constexpr const char* Window_Name = "Dlg Combat Details";
  static constexpr const char* Button_1_Name = "TDC_Dlg_Combat_Details.Button 1";
  static constexpr const char* List_Name = "TDC_Dlg_Combat_Details.Log List";
  static constexpr std::int32_t Width = 800, Height = 768;
  static constexpr std::int32_t List_Left = 31, List_Top = 41, List_Width = 739, List_Height = 672;

  TDC_Dlg_Combat_Details(TXDirectX* direct_x, THost_Form* main_form);
  ~TDC_Dlg_Combat_Details() override;

  // Shows the current player's live log entry of that id; an id the log
  // does not hold leaves the list empty. The combat id is not needed.
  void Set_Log_Entry(std::int32_t entry_id, std::int32_t combat_id);
  // Shows the entry itself: an archived entry, which the live log does not
  // hold.
  void Show_Entry(const TLog_Entry& entry);

  void Button_Clicked(const std::string& name) override;
  bool Handle_Key_Down(std::uint16_t& key, std::uint8_t shift) override;
  void Position_Children() override;

  TDC_Log_Entry_List& List() { return *f_list; }

  std::unique_ptr<TDC_Text_Button> f_button;

 private:
  std::unique_ptr<TDC_Log_Entry_List> f_list;
};

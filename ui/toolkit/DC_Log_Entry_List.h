// TDC_Log_Entry_List: entries of an empire's or an alliance's event log as
// report items: a title line with the date, the text word-wrapped, answer
// buttons and the entry's picture on the left; a combat entry shows the
// combat's participants as a table instead of a text.
#pragma once

#include <cstdint>

#include "ui/toolkit/DC_Report_List.h"

class TLog_Entry;
class TCombat_Message_Values;

class TDC_Log_Entry_List : public TDC_Report_List {
 public:
  // Button flags of Add_Log_Entry.
  static constexpr std::uint8_t Flag_Decline = 1, Flag_Accept = 2, Flag_Combat_Details = 4,
                                Flag_Combat_Replay = 8;
  // The values the buttons report.
  static constexpr std::int32_t Value_Accept = 1, Value_Decline = 2, Value_Details = 3,
                                Value_Replay = 4;

  TDC_Log_Entry_List(TXDirectX* direct_x, THost_Form* main_form);

  void Clear_Items() override;
  void Add_Log_Entry(std::int32_t empire, std::int32_t entry_number, std::int32_t entry_id,
                     bool show_picture, std::uint8_t button_flags, bool mark_title,
                     bool no_background, std::int32_t picture_size);
  void Add_Alliance_Log_Entry(std::int32_t alliance, std::int32_t entry_number,
                              std::int32_t entry_id, bool show_picture, std::uint8_t button_flags,
                              bool mark_title, bool no_background, std::int32_t picture_size);
  void Add_Entry_Item(const TLog_Entry& entry, bool show_picture, std::uint8_t button_flags,
                      bool mark_title, bool no_background, std::int32_t picture_size);
  // The colour of a participant's state text in the detailed table.
  static std::uint32_t State_Color(const std::string& state);

  std::uint16_t f_log_empire = 0;
  std::uint16_t f_log_alliance = 0;
  bool f_combat_details = false;

 private:
  void Add_Ordinary_Lines(TReport_List_Item& item, const TLog_Entry& entry, std::int32_t x0,
                          std::int32_t text_width, std::uint8_t flags);
  void Add_Combat_Lines(TReport_List_Item& item, const TLog_Entry& entry, std::int32_t x0,
                        std::uint8_t flags);
  void Add_Detail_Table(TReport_List_Item& item, const TLog_Entry& entry,
                        const TCombat_Message_Values& combat, std::int32_t x0);
  void Add_Summary_Table(TReport_List_Item& item, const TLog_Entry& entry,
                         const TCombat_Message_Values& combat, std::int32_t x0);
  void Add_Entry_Picture(TReport_List_Item& item, const TLog_Entry& entry, std::int32_t size);
  // The alliance shown for an empire as the entry's empire sees it; 0 none.
  std::int32_t Shown_Alliance(const TLog_Entry& entry, std::int32_t empire) const;
};

// TDC_Dlg_Communicate: the full-screen window in which the player composes
// one diplomatic message from the viewing empire (or its alliance) to an
// empire, an alliance or every empire: a type from those the situation
// allows, a tone, the type's parameter (a planet, an outside party, a star
// system, packages, treaty elements or alliance rules, the last three
// edited in their pick-lists) and a text proposed from the sender's speech
// file. Sending checks the parameter; an empire's message waits in its
// pending messages, an alliance's becomes a proposal its members vote on.
// The window can also answer a received message.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Lists_LongIntList.h"
#include "empire/Politics_MessagePackage.h"
#include "gamedata/AI_Datafile.h"
#include "ui/toolkit/DC_Dlg_Base_Main_Map.h"

class TDC_Selection_List;
class TDC_MultiLine_EditText;
class TDC_Header_Bar;
class TDC_Alliance_Rules_List;
class TDC_Treaty_Elements_List;
class TDC_Log_Entry_List;
class TDC_Dlg_Select_Package;
class TDC_Dlg_Select_Elements;
class TDC_Dlg_Select_Rules;
class TLog_Entry;
class TPolitical_Status;

// What decides which message types the window offers.
struct TMessage_Offer_Situation {
  std::uint8_t Recipient_Kind = 1;  // 1 empire, 2 alliance, 3 every empire
  bool Sender_Exists = true;
  bool Sender_Empire_Outside_Alliance = true;
  bool At_War = false;
  bool Treaty_In_Force = false;
  bool Allow_Surrender = true;  // message types 4 and 34
  bool Allow_Gifts = true;
  std::int32_t Replied_Type = 0;  // 0 when composing a new message
};

// One line of the Messages List: a header entry of the window's section,
// or a message type.
struct TOffered_Line {
  int Header = 0;
  int Type = 0;
  bool operator==(const TOffered_Line&) const = default;
};
std::vector<TOffered_Line> Offered_Message_Lines(const TMessage_Offer_Situation& situation);
// The types alone, in order.
std::vector<int> Offered_Message_Types(const TMessage_Offer_Situation& situation);
// The types whose parameter names an outside party, and a star system.
bool Message_Names_Party(std::int32_t type);
bool Message_Names_System(std::int32_t type);

class TDC_Dlg_Communicate : public TDC_Dlg_Base_Main_Map {
 public:
  static constexpr const char* Window_Name = "Dlg Communicate";
  static constexpr const char* Prefix = "TDC_Dlg_Communicate";
  static constexpr const char* Package_Dialog_Name = "Dlg Select Package";
  static constexpr const char* Elements_Dialog_Name = "Dlg Select Elements";
  static constexpr const char* Rules_Dialog_Name = "Dlg Select Rules";
  static constexpr int Help_Group = 21;
  static constexpr std::int32_t First_Param_Button = 8, Second_Param_Button = 9, Clear_Button = 19,
                                Send_Button = 20;
  // Parameter modes.
  static constexpr std::int32_t Mode_None = 0, Mode_Two_Packages = 1, Mode_One_Package = 2,
                                Mode_Treaty = 3, Mode_Rules = 4;
  // Kinds of Params List rows.
  static constexpr std::uint8_t Rows_Plain = 0, Rows_Systems = 14, Rows_Planets = 19,
                                Rows_Parties = 21, Rows_Packages = 25;
  static constexpr std::int32_t Alliance_Key_Base = 1000;

  TDC_Dlg_Communicate(TXDirectX* direct_x, THost_Form* main_form);
  ~TDC_Dlg_Communicate() override;

  // ==== Set-up by the parent ====
  void Set_Sender_Alliance(std::int32_t alliance);
  void Set_Target_Empire(std::int32_t empire);
  void Set_Target_Alliance(std::int32_t alliance);
  void Set_Target_All();
  // Nothing when the sender's log has no entry of that id.
  void Reply_To_Log_Entry(std::int32_t entry_id);
  bool Is_Reply() const { return f_replied_entry != nullptr; }

  // ==== Composing ====
  // The key/value speech file the proposed texts come from (the viewing
  // empire's at creation); a missing file leaves every text empty.
  void Load_Speech_File(const std::string& path);
  void Load_Message_Types();
  // The player picks the type (a Messages List key).
  void Message_Type_Selected(std::int32_t type);
  // The player picks a Params List row (its value).
  void Param_Selected(std::int32_t value);
  std::string Compose_Message_Text() const;
  void Refresh_Message_Text();
  // The error entry of the last refused send; 0 after a send went out.
  std::int32_t Send_Message();

  // ==== Overridden operations ====
  void Kill_Child_Control(const std::string& name) override;
  void Panel_Button_Clicked(std::int32_t number) override;
  void Draw_Contents() override;
  void Position_Contents() override;
  void Position_Children() override;
  void Enable_All_Controls(bool enable) override;

  // ==== Readers ====
  TDC_Selection_List& Messages_List() { return *f_messages; }
  TDC_Selection_List& Tone_List() { return *f_tones; }
  TDC_Selection_List& Params_List() { return *f_params; }
  TDC_MultiLine_EditText& Text_Edit() { return *f_text; }
  TDC_Header_Bar& Params_Header() { return *f_params_header; }
  TPolitics_Message_Values& Message() { return f_message; }
  std::int32_t Param_Mode() const { return f_param_mode; }
  std::uint8_t Row_Kind() const { return f_row_kind; }
  TDC_Dlg_Select_Package* Package_Dialog() const { return f_package_dialog.get(); }
  TDC_Dlg_Select_Elements* Elements_Dialog() const { return f_elements_dialog.get(); }
  TDC_Dlg_Select_Rules* Rules_Dialog() const { return f_rules_dialog.get(); }
  TDC_Log_Entry_List* Log_Entries_List() const { return f_log_entries.get(); }
  // The type selected in the Messages List; 0 none.
  std::int32_t Selected_Type() const;
  TMessage_Offer_Situation Situation() const;

 private:
  void m_setup_frame();
  void m_make_lists();
  void m_set_header(int entry, std::uint16_t icon);
  void m_set_param_button(std::int32_t number, int caption, int help);
  void m_reset_params();
  void m_setup_type(std::int32_t type);
  void m_fill_planets();
  void m_fill_parties();
  void m_fill_systems();
  void Show_Both_Packages();
  void Show_Single_Package();
  void Show_Treaty_Elements();
  void Show_Alliance_Rules();
  void m_add_package_rows(const TMessage_Package& package, const char* side);
  void Open_Package_Dialog(bool first);
  void Open_Elements_Dialog();
  void Open_Rules_Dialog();
  void m_clear();
  int m_check(std::int32_t type, std::int32_t param_key);
  int m_check_treaty(std::int32_t type, bool need_element);
  int m_check_alliance(bool need_rule);
  int m_check_trade();
  void Deliver_Message(std::int32_t type, std::int32_t tone);
  void Draw_Param_Row(std::int32_t left, std::int32_t top, const std::string& text,
                      const std::string& key);
  void Log_Entry_Clicked(std::int32_t entry_id, std::int32_t link);
  void m_names(std::vector<std::pair<int, std::string>>& names) const;
  TPolitical_Status* m_sender_status() const;
  const TTreaty_Elements* m_treaty_in_force() const;
  bool m_sender_empire_outside_alliance() const;

  std::unique_ptr<TDC_Selection_List> f_messages, f_tones;
  std::unique_ptr<TDC_MultiLine_EditText> f_text;
  std::unique_ptr<TDC_Header_Bar> f_params_header;
  std::unique_ptr<TDC_Selection_List> f_params;
  std::unique_ptr<TDC_Alliance_Rules_List> f_rules_list;
  std::unique_ptr<TDC_Treaty_Elements_List> f_treaty_list;
  std::unique_ptr<TDC_Log_Entry_List> f_log_entries;
  std::uint8_t f_sender_kind = 1;
  std::int32_t f_sender_id = 0;
  std::uint8_t f_recipient_kind = 0;
  std::int32_t f_recipient_id = 0;
  TLongintList f_recipients;
  std::int32_t f_param_mode = Mode_None;
  TPolitics_Message_Values f_message;
  TLog_Entry* f_replied_entry = nullptr;
  const TPolitics_Message_Values* f_replied_message = nullptr;
  std::uint8_t f_row_kind = Rows_Plain;
  std::unique_ptr<TDC_Dlg_Select_Package> f_package_dialog;
  std::unique_ptr<TDC_Dlg_Select_Elements> f_elements_dialog;
  std::unique_ptr<TDC_Dlg_Select_Rules> f_rules_dialog;
  bool f_editing_first = true;
  bool f_both_packages = false;
  bool f_single_first = true;
  bool f_new_treaty = false;
  TAI_Datafile f_speech;
};

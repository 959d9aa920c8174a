// TDC_Dlg_Log: the full-screen window in which the current player reads the
// empire's event log. Four views (the live entries of grade 1, 2 or 3, and
// the archived older entries), each with its own filter; a statistics panel
// counts the entries; the player adds notes, opens a message's report,
// replays a combat, shows an entry's place on the main screen or jumps to
// the window that deals with its subject. Every choice is kept in the
// player's options.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/toolkit/DC_Dlg_Base_Main_Map.h"

class TDC_Log_Entry_List;
class TDC_Header_Bar;
class TDC_Popup_Menu;
class TDC_Dlg_Multiline_Edit;
class TDC_Dlg_Combat_Details;
class TDC_Dlg_Communicate;
class TEmpire_Log_Entry_List;
class TEmpire_Options;
class TLog_Entry;

class TDC_Dlg_Log : public TDC_Dlg_Base_Main_Map {
 public:
  static constexpr const char* Window_Name = "Dlg Log";
  static constexpr const char* Prefix = "TDC_Dlg_Log";
  static constexpr const char* List_Name = "Main Log List";
  static constexpr const char* Header_Name = "List Header";
  static constexpr const char* Popup_Name = "Main List Popup Menu";
  static constexpr const char* Note_Editor_Name = "Dlg Multiline Edit";
  static constexpr const char* Combat_Details_Name = "Dlg Combat Details";
  static constexpr const char* Communicate_Name = "Dlg Communicate";
  static constexpr int Help_Group = 46;
  static constexpr std::int32_t List_Left = 24, List_Top = 273, List_Width = 746, List_Height = 468;
  static constexpr std::int32_t Header_Left = 20, Header_Top = 245, Header_Width = 750,
                                Header_Height = 25;
  // Panel buttons: the four views, the first filter, the note and go-to.
  static constexpr std::int32_t First_View_Button = 8, First_Filter_Button = 13, Note_Button = 19,
                                Go_To_Button = 20;
  static constexpr std::int32_t Archive_View = 4;
  // What the main screen does when the window has closed.
  static constexpr std::int32_t Action_None = 0, Action_Space_Replay = 1, Action_Ground_Replay = 2,
                                Action_Research = 3, Action_Intelligence = 4, Action_Help = 5,
                                Action_Empires = 6;
  // The kind of a note the player writes.
  static constexpr std::uint8_t Note_Entry_Kind = 84;

  // Where an entry goes in a view: listed, and the count (5..10) of the
  // view's statistics it adds to, 0 none.
  struct TView_Place {
    bool Listed = false;
    std::int32_t Count = 0;
  };
  // How a live entry of that grade and category fares in the view with its
  // filter.
  static TView_Place Place_In_View(std::int32_t view, std::int32_t filter, std::int32_t grade,
                                   std::int32_t category);
  // The number of filters of a view (1..4); 0 outside.
  static std::int32_t Filter_Count(std::int32_t view);
  // The live entries in the order the window lists them: newest date first,
  // within a date the higher current empire first (the end of turn, 0,
  // last), within both in log order. Entries dated outside the start date
  // to the current date are left out.
  static std::vector<const TLog_Entry*> Ordered_Entries(const TEmpire_Log_Entry_List& log,
                                                        std::int32_t today,
                                                        std::int32_t start_date);
  // What go-to does with an entry: an action 3..6 by its kind, else 0 (a
  // place is shown when it has one, which the caller checks).
  static std::int32_t Go_To_Action(const TLog_Entry& entry);
  // The grade and category a note written in the view is stored under.
  static void Note_Grade_And_Category(std::int32_t view, std::uint8_t& grade,
                                      std::uint8_t& category);

  TDC_Dlg_Log(TXDirectX* direct_x, THost_Form* main_form);
  // Keeps the list's first shown line in the player's options.
  ~TDC_Dlg_Log() override;

  // ==== Overridden operations ====
  void Kill_Child_Control(const std::string& name) override;
  void Handle_Mouse_Up(std::int32_t, std::uint8_t, std::int32_t, std::int32_t, bool) override {}
  void Panel_Button_Clicked(std::int32_t number) override;
  void Draw_Contents() override;
  void Position_Contents() override;
  void Enable_All_Controls(bool enable) override;

  // ==== Own operations ====
  void Load_List();
  void Setup_Filter_Buttons();
  void Measure_Counts();
  void Build_Popup_Menu();
  // Button values of the list (its own numbering): 1 a message's report,
  // 3 combat details, 4 replay.
  void Entry_Button_Clicked(std::int32_t item, std::int32_t value);
  void Entry_Double_Clicked(std::int32_t item);
  void Header_Column_Clicked(std::int32_t column_id);
  void Header_Right_Clicked(std::int32_t x, std::int32_t y);
  void Popup_Item_Chosen(std::int32_t id);
  void Open_Note_Editor();
  void Open_Combat_Details(const TLog_Entry& entry, bool archived);
  // The communication window answering the received message; nothing while
  // one is open or for an entry without a message.
  void Open_Reply(const TLog_Entry& entry);
  void Go_To_Selected_Entry();

  // ==== Readers ====
  // The entry behind a list item (1..items): an archived row's from the
  // archive copy, whose ids are numbered apart from the live log's, a live
  // row's from the live log; nullptr when it is not found.
  const TLog_Entry* Item_Entry(std::int32_t item) const;
  bool Item_Is_Archived(std::int32_t item) const;
  std::int32_t Item_Count() const { return std::int32_t(f_rows.size()); }
  const std::string& Count_Text(int n) const { return f_count_texts.at(std::size_t(n)); }
  std::int32_t Count(int n) const { return f_counts.at(std::size_t(n)); }
  TDC_Log_Entry_List& List() { return *f_list; }
  TDC_Header_Bar& Header() { return *f_header; }
  TDC_Popup_Menu& Popup() { return *f_popup; }
  TDC_Dlg_Multiline_Edit* Note_Editor() const { return f_note_editor.get(); }
  TDC_Dlg_Combat_Details* Combat_Details() const { return f_combat_details.get(); }
  TDC_Dlg_Communicate* Communicate() const { return f_communicate.get(); }
  // The current player's options; nullptr without a current player.
  static TEmpire_Options* Options();
  std::int32_t View() const;
  std::int32_t Filter() const;
  std::int32_t Picture_Size() const;

  std::int32_t Close_Action = 0;
  std::int32_t Close_Value = 0;

 private:
  // A list item: from the archive copy or the live log, by entry id.
  struct TLog_Row {
    bool Archived = false;
    std::int32_t Entry_Id = 0;
  };

  void m_setup_frame();
  void m_setup_list();
  void m_load_archive_rows();
  void m_load_live_rows();
  void m_add_row(const TLog_Entry& entry, bool archived);
  void m_set_filter(std::int32_t filter);
  void m_note_editor_closed();
  void m_close_to_place(const TLog_Entry& entry);
  void m_close_with(std::int32_t action);
  void m_replay(const TLog_Entry& entry);
  void m_draw_statistics();

  std::unique_ptr<TDC_Log_Entry_List> f_list;
  std::unique_ptr<TDC_Header_Bar> f_header;
  std::unique_ptr<TDC_Popup_Menu> f_popup;
  std::unique_ptr<TDC_Dlg_Multiline_Edit> f_note_editor;
  std::unique_ptr<TDC_Dlg_Combat_Details> f_combat_details;
  std::unique_ptr<TDC_Dlg_Communicate> f_communicate;
  std::unique_ptr<TEmpire_Log_Entry_List> f_archive;
  std::vector<TLog_Row> f_rows;  // item n at n - 1
  // The counts 1..10; their texts and widths, with the date's at 0.
  std::array<std::int32_t, 11> f_counts{};
  std::array<std::string, 11> f_count_texts;
  std::array<std::int32_t, 11> f_count_widths{};
};

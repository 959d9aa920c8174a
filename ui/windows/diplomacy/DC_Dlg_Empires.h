// TDC_Dlg_Empires: the player's overview of the empires and alliances the
// viewing empire has met: a list with their status and, when the game shows
// them, the computer players' attitudes; the selected party's pictures and
// figures; and five detail views (treaty, known facts, known technology,
// relations, messages). It opens the reports, the communication window and
// the alliance window.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/toolkit/DC_Dlg_Base_Main_Map.h"

class TDC_List;
class TDC_Header_Bar;
class TDC_Log_Entry_List;
class TDC_Treaty_Elements_List;
class TDC_Dlg_Communicate;
class TDC_Dlg_Comparisons;
class TDC_Dlg_Alliance;
class TXDirectDrawSurface;
class TEmpire;

class TDC_Dlg_Empires : public TDC_Dlg_Base_Main_Map {
 public:
  static constexpr const char* Window_Name = "Dlg Empires";
  static constexpr const char* Prefix = "TDC_Dlg_Empires";
  static constexpr const char* Communicate_Name = "Dlg Communicate";
  static constexpr const char* Alliance_Name = "Dlg Alliance";
  static constexpr int Help_Group = 30;
  static constexpr std::int32_t First_View_Button = 8, Report_Button = 14, Communicate_Button = 15,
                                Communicate_All_Button = 17, Alliance_Button = 18,
                                Comparisons_Button = 19, Own_Report_Button = 20;
  static constexpr std::int32_t Plain_Row = 61, Attitude_Row = 85;
  static constexpr std::uint8_t Empire_Report_Kind = 21, Alliance_Report_Kind = 28,
                                Message_Report_Kind = 35;
  static constexpr int Most_Member_Pictures = 12;

  TDC_Dlg_Empires(TXDirectX* direct_x, THost_Form* main_form);
  ~TDC_Dlg_Empires() override;

  void Set_Return_To_Log(bool flag) {
    if (flag) f_return_to_log = 1;
  }
  std::int32_t Return_To_Log() const { return f_return_to_log; }

  void Load_Empires_List();
  void Empire_Selected(std::int32_t row);
  void Load_Details();
  void Log_Entry_Clicked(std::int32_t item, std::int32_t value);

  void Kill_Child_Control(const std::string& name) override;
  void Handle_Mouse_Down(std::int32_t button, std::uint8_t shift, std::int32_t x,
                         std::int32_t y) override;
  void Panel_Button_Clicked(std::int32_t number) override;
  void Draw_Contents() override;
  void Position_Contents() override;
  void Enable_All_Controls(bool enable) override;

  // The ship-style portrait and picture files of the empire's ship set: the
  // fourth vehicle size's; empty while the game data define fewer sizes.
  static std::pair<std::string, std::string> Ship_Style_Files(const TEmpire& empire);
  // Where the member pictures of an alliance of that many members go,
  // relative to the window: at most twelve, six a line.
  static std::vector<std::pair<std::int32_t, std::int32_t>> Member_Picture_Places(int members);

  TDC_List& Empires_List() { return *f_empires; }
  TDC_List& Details_List() { return *f_details; }
  TDC_Log_Entry_List& Log_Entries_List() { return *f_log_entries; }
  TDC_Treaty_Elements_List& Treaty_List() { return *f_treaty; }
  TDC_Header_Bar& Details_Header() { return *f_header; }
  std::uint8_t Target_Kind() const { return f_target_kind; }
  std::int32_t Target_Id() const { return f_target_id; }
  bool Has_Portrait() const { return f_portrait != nullptr; }
  bool Has_Ship_Style() const { return f_ship_style != nullptr; }
  TDC_Dlg_Communicate* Communicate_Window() const { return f_communicate.get(); }
  TDC_Dlg_Comparisons* Comparisons_Window() const { return f_comparisons.get(); }
  TDC_Dlg_Alliance* Alliance_Window() const { return f_alliance.get(); }
  std::int32_t Label_Column_Width() const { return f_label_width; }

 private:
  void m_setup_frame();
  void m_make_controls();
  void m_set_help_regions();
  void m_setup_details_header();
  void m_load_pictures(const TEmpire& empire);
  void m_load_facts(bool technology);
  void m_load_relations();
  void m_load_messages();
  void m_open_report(std::uint8_t kind, std::int32_t id, std::int32_t object);
  void m_open_communicate(std::uint8_t kind, std::int32_t id, std::int32_t replied);
  void m_open_comparisons();
  void m_open_child(TDisplay_Class& child, const char* name);
  void Draw_Empire_Row(std::int32_t n, std::int32_t x, std::int32_t y, bool selected);
  void Draw_Details_Row(std::int32_t n, std::int32_t x, std::int32_t y, std::int32_t width);
  void m_draw_empire_half();
  void m_draw_alliance_half();
  void m_draw_type_picture(bool planet_type, std::int32_t x, std::int32_t number);

  std::unique_ptr<TDC_List> f_empires;
  std::unique_ptr<TDC_Header_Bar> f_header;
  std::unique_ptr<TDC_List> f_details;
  std::unique_ptr<TDC_Log_Entry_List> f_log_entries;
  std::unique_ptr<TDC_Treaty_Elements_List> f_treaty;
  std::uint8_t f_target_kind = 0;
  std::int32_t f_target_id = 0;
  std::unique_ptr<TXDirectDrawSurface> f_portrait, f_ship_style;
  std::unique_ptr<TDC_Dlg_Communicate> f_communicate;
  std::unique_ptr<TDC_Dlg_Comparisons> f_comparisons;
  std::unique_ptr<TDC_Dlg_Alliance> f_alliance;
  std::vector<std::pair<std::string, std::string>> f_detail_rows;  // row n at n - 1
  std::vector<std::int32_t> f_message_ids;                         // row n at n - 1
  std::int32_t f_return_to_log = 0;
  std::int32_t f_label_width = 114;
  std::int32_t f_measured_frames = 0;
};

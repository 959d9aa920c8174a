// TDC_Dlg_Fleet_Transfer: the dialog in which a player forms fleets at one
// place. The From list holds the empire's vehicles there outside fleets,
// the To list every fleet there with its task forces and their members;
// eleven action buttons put vehicles in and take them out, create, disband
// and rename fleets, add, delete and rename task forces, give roles, move
// members between task forces and name leaders. Every action changes the
// game at once; fleets created here and left empty go when it closes.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Lists_LongIntList.h"
#include "ui/toolkit/DC_Dlg_Base.h"

class TDC_Dlg_Message;
class TDC_Dlg_Report_Frame;
class TDC_Dlg_Selection_List;
class TDC_Header_Bar;
class TDC_List;
class TEmpire;
class TFleet;

// One row of either list (the record behind an item, holding ids only).
struct TFleet_Transfer_Row {
  std::uint8_t Kind = 0;  // 0 spacer, 1 fleet, 2 task force, 3 vehicle
  std::int32_t Fleet = 0, Group = 0, Object = 0;
  std::string Name, Design_Name, Movement_Text, Role_Text;
  std::int32_t Structure = 0, Maximum_Structure = 0;
  float Supplies = 0, Supply_Capacity = 0, Ordnance = 0, Ordnance_Capacity = 0;
  std::uint16_t Picture = 0, Shipset_Empire = 0;
  std::uint8_t Object_Kind = 0;
  bool Marked = false;
};

class TDC_Dlg_Fleet_Transfer : public TDC_Dlg_Base {
 public:
  static constexpr const char* Window_Name = "Dlg Fleet Transfer";
  static constexpr const char* Close_Button_Name = "TDC_Dlg_Fleet_Transfer.Button 1";
  static constexpr const char* From_List_Name = "TDC_Dlg_Fleet_Transfer.Fleet List From";
  static constexpr const char* To_List_Name = "TDC_Dlg_Fleet_Transfer.Fleet List To";
  static constexpr const char* Message_Name = "Dlg Message";
  static constexpr const char* Selection_Name = "Dlg Selection List";
  static constexpr const char* Report_Name = "Dlg Report Frame";
  static constexpr std::int32_t Width = 818, Height = 760;
  static constexpr int Help_Group = 32;
  static constexpr std::int32_t Action_Count = 11;
  static constexpr std::uint8_t Spacer_Row = 0, Fleet_Row = 1, Group_Row = 2, Vehicle_Row = 3;
  static constexpr std::uint8_t Shift_Key = 1, Ctrl_Key = 4;
  // What an open name box decides.
  static constexpr std::int32_t Choice_Fleet_Name = 1, Choice_Group_Name = 2,
                                Choice_First_Strategy = 3, Choice_Second_Strategy = 4,
                                Choice_First_Group_Formation = 5, Choice_Second_Group_Formation = 6,
                                Choice_First_Fleet_Formation = 7, Choice_Second_Fleet_Formation = 8;

  TDC_Dlg_Fleet_Transfer(TXDirectX* direct_x, THost_Form* main_form);
  // Disbands the fleets created here that have no members.
  ~TDC_Dlg_Fleet_Transfer() override;

  void Setup(std::int32_t system, std::int32_t sector, bool report, bool whole_sector,
             std::uint16_t empire);
  void Load_Lists();
  void Load_Row_Details();
  void Update_Action_Buttons();
  void Action_Button_Clicked(std::int32_t button);
  void List_Clicked(bool to_list, std::int32_t item, std::int32_t button, std::uint8_t shift);
  void List_Double_Clicked(bool to_list);

  // ==== Overridden operations ====
  void Button_Clicked(const std::string& name) override;
  void Kill_Child_Control(const std::string& name) override;
  bool Handle_Key_Down(std::uint16_t& key, std::uint8_t shift) override;
  void Position_Children() override;

  // ==== Readers ====
  TDC_List& From_List() { return *f_from; }
  TDC_List& To_List() { return *f_to; }
  // The row behind an item of a list; nullptr for none.
  const TFleet_Transfer_Row* Row_Of(bool to_list, std::int32_t item) const;
  TDC_Text_Button& Action_Button(std::int32_t n) { return *f_actions[std::size_t(n)]; }
  TDC_Dlg_Message* Message_Box() const { return f_message.get(); }
  TDC_Dlg_Selection_List* Selection_Box() const { return f_selection.get(); }
  TDC_Dlg_Report_Frame* Report_Frame() const { return f_report.get(); }
  const TLongintList& Created_Fleets() const { return f_created; }
  std::int32_t Pending_Choice() const { return f_pending; }

 private:
  TEmpire* m_empire() const;
  TFleet* m_fleet(std::int32_t id) const;
  void m_make_controls();
  void m_add_vehicle_row(std::int32_t id, std::int32_t fleet, std::int32_t group, bool to_list);
  void m_add_fleet_rows(std::int32_t fleet_id);
  void m_set_action(std::int32_t n, int caption, int help);
  std::vector<std::int32_t> m_chosen(bool to_list) const;
  void m_assign(bool to_list, std::int32_t fleet, std::int32_t group);
  void m_set_role(std::uint8_t role);
  void m_remove_fleet_ships(std::int32_t fleet, std::int32_t group);
  void m_fleet_action(std::int32_t button, const TFleet_Transfer_Row& row);
  void m_group_action(std::int32_t button, const TFleet_Transfer_Row& row);
  void m_vehicle_action(std::int32_t button, const TFleet_Transfer_Row& row);
  void m_create_fleet();
  void m_disband_fleet(std::int32_t fleet);
  void m_delete_group(std::int32_t fleet, std::int32_t group);
  void m_rename(std::int32_t fleet, std::int32_t group);
  void m_message_closed();
  void m_choose_strategy(std::int32_t fleet, std::int32_t group, int mode);
  void m_choose_formation(std::int32_t fleet, std::int32_t group, int mode);
  void m_open_selection(int title, const std::vector<std::string>& names);
  void m_selection_closed();
  void m_apply_choice(std::uint16_t value);
  void m_open_report(const TFleet_Transfer_Row& row);
  void m_draw_row(bool to_list, std::int32_t item, std::int32_t left, std::int32_t top,
                  std::int32_t width, std::int32_t height, bool selected);
  void m_draw_vehicle(const TFleet_Transfer_Row& row, bool selected, std::int32_t x,
                      std::int32_t y);

  std::unique_ptr<TDC_Text_Button> f_close;
  std::array<std::unique_ptr<TDC_Text_Button>, Action_Count + 1> f_actions;  // 1..11
  std::unique_ptr<TDC_Header_Bar> f_from_header, f_to_header;
  std::unique_ptr<TDC_List> f_from, f_to;
  std::unique_ptr<TDC_Dlg_Message> f_message;
  std::unique_ptr<TDC_Dlg_Selection_List> f_selection;
  std::unique_ptr<TDC_Dlg_Report_Frame> f_report;
  std::vector<std::string> f_offered;       // the names the open selection list offers
  std::vector<TFleet_Transfer_Row> f_rows;  // row n at n - 1
  TLongintList f_created;
  std::int32_t f_system = 0, f_sector = 0;
  bool f_report_flag = false, f_whole_sector = false;
  std::uint16_t f_empire = 0;
  std::int32_t f_pending = 0, f_chosen_fleet = 0, f_chosen_group = 0;
  std::int32_t f_from_anchor = 0, f_to_anchor = 0;
};

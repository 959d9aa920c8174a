// TDC_Dlg_Alliance: where a member runs the alliance the viewing empire
// belongs to: the members with their vote weights and joining dates, the
// open proposals with their vote links, proposals to change the rules,
// invite, expel or send a message in the alliance's name, leaving the
// alliance, writing to it, and five detail views (rules, relations, event
// log, past proposals, the selected proposal).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/toolkit/DC_Dlg_Base_Main_Map.h"

// Plain declarations are enough here because the class holds these types through pointers,
// references or unique_ptr. Deleting through a unique_ptr needs the complete type, so the
// destructor is declared here and must be defined where the full headers are included.
class TDC_List;
class TDC_Header_Bar;
class TDC_Alliance_Proposal_List;
class TDC_Alliance_Rules_List;
class TDC_Treaty_Elements_List;
class TDC_Log_Entry_List;
class TDC_Dlg_Communicate;
class TDC_Dlg_Select_Rules;
class TDC_Dlg_Select_Message_Target;
class TAlliance_Obj;
class TAlliance_Proposal;

class TDC_Dlg_Alliance : public TDC_Dlg_Base_Main_Map {
 public:
  static constexpr const char* Window_Name = "Dlg Alliance";
  static constexpr const char* Prefix = "TDC_Dlg_Alliance";
  // Kill_Child_Control receives just a name, so each child dialog needs a name of its own for its
  // result to reach the right branch.
  static constexpr const char* Communicate_Name = "Dlg Communicate";
  static constexpr const char* Rules_Name = "Dlg Select Rules";
  static constexpr const char* Target_Name = "Dlg Select Message Target";
  static constexpr int Help_Group = 2;
  // First_View_Button and Proposal_View_Button bound a run of five numbers, 8 to 12, one for each
  // of the five detail views. Moving one end means moving the other.
  static constexpr std::int32_t First_View_Button = 8, Proposal_View_Button = 12, Rules_Button = 14,
                                Alliance_Message_Button = 15, Invite_Button = 16, Expel_Button = 17,
                                Leave_Button = 18, Member_Message_Button = 19,
                                Member_Report_Button = 20;
  // What the next child result is for.
  static constexpr std::int32_t Mode_None = 0, Mode_Reply = 1, Mode_Alliance_Message = 2,
                                Mode_Invite = 3, Mode_Expel = 4, Mode_Member_Message = 5;
  static constexpr std::int32_t Leave_Question = 1;
  static constexpr std::int32_t Member_Row = 61;
  // Entry_Report_Kind has the same value, 35, that the communication window puts in its own report
  // request for a log entry, so the two must change together.
  static constexpr std::uint8_t Empire_Report_Kind = 21, Entry_Report_Kind = 35,
                                Combat_Entry_Report_Kind = 36, Proposal_Report_Kind = 41;

  TDC_Dlg_Alliance(TXDirectX* direct_x, THost_Form* main_form);
  ~TDC_Dlg_Alliance() override;

  void Load_Members_List();
  void Load_Proposals();
  void Load_Details();
  void Proposal_Link_Clicked(std::int32_t item, std::int32_t value);
  void Proposal_Selected(std::int32_t item);
  void Log_Entry_Clicked(std::int32_t item, std::int32_t value);

  void Kill_Child_Control(const std::string& name) override;
  void Panel_Button_Clicked(std::int32_t number) override;
  void Draw_Contents() override;
  void Position_Contents() override;
  void Message_Question_Result(std::int32_t id, std::uint8_t answer) override;
  void Enable_All_Controls(bool enable) override;

  // Null until an alliance has been set, so callers must test it. The object is not owned by this
  // window.
  TAlliance_Obj* Alliance() const { return f_alliance; }
  std::int32_t Action_Mode() const { return f_action_mode; }
  // The list and header getters dereference their unique_ptr without a test, so they may be called
  // only once the controls have been made.
  TDC_List& Empires_List() { return *f_empires; }
  TDC_Alliance_Proposal_List& Proposals_List() { return *f_proposals; }
  TDC_Alliance_Rules_List& Rules_List() { return *f_rules; }
  TDC_Treaty_Elements_List& Relations_List() { return *f_relations; }
  TDC_Log_Entry_List& Log_Entries_List() { return *f_log_entries; }
  TDC_Alliance_Proposal_List& Past_Proposals_List() { return *f_past; }
  TDC_Header_Bar& Details_Header() { return *f_header; }
  // The three child getters give null while that dialog does not exist. The window keeps
  // ownership, so a caller must not hold the pointer past the dialog's closing.
  TDC_Dlg_Communicate* Communicate_Window() const { return f_communicate.get(); }
  TDC_Dlg_Select_Rules* Rules_Dialog() const { return f_rules_dialog.get(); }
  TDC_Dlg_Select_Message_Target* Target_Dialog() const { return f_target_dialog.get(); }
  // The rows of the open target dialog, in order.
  const std::vector<std::int32_t>& Target_Kinds() const { return f_target_kinds; }
  const std::vector<std::int32_t>& Target_Ids() const { return f_target_ids; }

 private:
  void m_setup_frame();
  void m_make_controls();
  void m_load_relations();
  void m_load_event_log();
  void m_load_selected_proposal();
  const TAlliance_Proposal* m_selected_proposal() const;
  void m_invite();
  void m_offer_alliance_message_targets();
  void m_offer_expel_targets();
  void m_add_proposal(const TAlliance_Proposal& proposal);
  // The two vectors describe the same rows and must have the same length and order: kinds[2] and
  // ids[2] together name the third target.
  void Open_Target_Dialog(const std::vector<std::int32_t>& kinds,
                          const std::vector<std::int32_t>& ids);
  void Open_Alliance_Communicate(std::int32_t empire, std::int32_t alliance, std::int32_t entry,
                                 bool every_empire);
  void Open_Member_Communicate(std::int32_t alliance);
  void m_open_communicate();
  void m_open_report(std::uint8_t kind, std::uint16_t owner, std::int32_t alliance,
                     std::int32_t object);
  void m_target_chosen();
  void Draw_Member_Row(std::int32_t n, std::int32_t x, std::int32_t y, bool selected);

  std::unique_ptr<TDC_List> f_empires;
  std::unique_ptr<TDC_Alliance_Proposal_List> f_proposals;
  std::unique_ptr<TDC_Header_Bar> f_header;
  std::unique_ptr<TDC_Alliance_Rules_List> f_rules;
  std::unique_ptr<TDC_Treaty_Elements_List> f_relations;
  std::unique_ptr<TDC_Log_Entry_List> f_log_entries;
  std::unique_ptr<TDC_Alliance_Proposal_List> f_past;
  // Holds one of the Mode_ values and has to be set before a child opens, since a child's name
  // alone does not tell, for example, an invitation from an expulsion.
  std::int32_t f_action_mode = Mode_None;
  std::int32_t f_replied_entry = 0;
  // A borrowed pointer: destroying the window leaves the alliance itself alone.
  TAlliance_Obj* f_alliance = nullptr;
  // Members are destroyed in reverse order of declaration, so these dialogs go before the lists
  // and the header above them. Keep them below the controls.
  std::unique_ptr<TDC_Dlg_Communicate> f_communicate;
  std::unique_ptr<TDC_Dlg_Select_Rules> f_rules_dialog;
  std::unique_ptr<TDC_Dlg_Select_Message_Target> f_target_dialog;
  // Filled and cleared as a pair. If one vector grew without the other, a chosen row would be
  // matched with the wrong party.
  std::vector<std::int32_t> f_target_kinds, f_target_ids;
  // Rows count from 1 and the vector from 0, so row 3 is at index 2. A row below 1 or above the
  // size has no entry and must be turned away before indexing.
  std::vector<std::int32_t> f_entry_ids;  // Log Entries List row n at n - 1
};

// The alliance window: the members and open proposals of the viewing
// empire's alliance, the votes, the proposals made here, the detail views
// and the child windows they open.
#include "ui/windows/diplomacy/DC_Dlg_Alliance.h"

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Formats.h"
#include "core/Path_Settings.h"
#include "empire/Alliance.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_EventLog.h"
#include "empire/Empire_Options.h"
#include "empire/Politics_AllianceProposal.h"
#include "empire/Politics_Parties.h"
#include "empire/Politics_PoliticalStatus.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_DrawSurface.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "ui/reports/DC_Report_Container.h"
#include "ui/toolkit/DC_Alliance_Proposal_List.h"
#include "ui/toolkit/DC_Alliance_Rules_List.h"
#include "ui/toolkit/DC_Header_Bar.h"
#include "ui/toolkit/DC_List.h"
#include "ui/toolkit/DC_Log_Entry_List.h"
#include "ui/windows/diplomacy/DC_Dlg_Communicate.h"
#include "ui/windows/diplomacy/DC_Dlg_Select_Message_Target.h"
#include "ui/windows/diplomacy/DC_Dlg_Select_Rules.h"
#include "ui/windows/diplomacy/Diplomacy_Window_Support.h"

namespace {

const std::string& Alliance_Text(int n) {
  return Main_Strings_Text(Sec::DC_Dlg_Alliance, n);
}

constexpr std::uint32_t Alliance_Silver = 0xC0C0C0;
// Log_Entry_Clicked opens the combat report for entries of this kind and the plain entry report
// for the others.
constexpr std::uint8_t Alliance_Combat_Entry = 96;
constexpr std::int32_t Alliance_Target_Empire = TDC_Dlg_Select_Message_Target::Target_Empire,
                       Alliance_Target_Alliance = TDC_Dlg_Select_Message_Target::Target_Alliance,
                       Alliance_Target_All = TDC_Dlg_Select_Message_Target::Target_Every_Empire;

// The chosen view is kept in the viewing empire's options, not in the window, so it outlives the
// window. Panel_Button_Clicked writes it and Load_Details reads it back from here.
std::uint8_t Alliance_View() {
  return Diplomacy_View(&TEmpire_Options::Alliance_Setting);
}

// The empire of that number while it exists.
const TEmpire* Alliance_Empire(int n) {
  return Empire_List ? Empire_List->Get_Empire(n) : nullptr;
}

}  // namespace

// Finds the viewer's alliance and builds the window around it. f_alliance is a borrowed pointer
// and stays null when the viewer has no alliance; the loaders, the drawing and the action buttons
// each test it, so the window then opens with empty lists.
TDC_Dlg_Alliance::TDC_Dlg_Alliance(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_Base_Main_Map(direct_x, main_form) {
  Diplomacy_Load_Type_Pictures();
  const TEmpire* viewer = Diplomacy_Viewer();
  if (viewer && Alliance_List)
    f_alliance = Alliance_List->Get_Alliance(viewer->Get_Politics().Alliance_Id);
  // The member rows show these weights and a vote is cast with them, so they are refreshed before
  // either can happen.
  if (f_alliance) f_alliance->Refresh_Vote_Weights();
  m_setup_frame();
  m_make_controls();
  // Opens the stored view through its button's handler, which needs the header and lists made just
  // above. View 3 gives First_View_Button + 2, which the handler turns back into 3.
  Panel_Button_Clicked(First_View_Button + Alliance_View() - 1);
  Load_Members_List();
  Load_Proposals();
  Position_Contents();
}

// The child windows are destroyed before the type pictures loaded by the constructor are released.
TDC_Dlg_Alliance::~TDC_Dlg_Alliance() {
  f_communicate.reset();
  f_rules_dialog.reset();
  f_target_dialog.reset();
  Diplomacy_Free_Type_Pictures();
}

void TDC_Dlg_Alliance::m_setup_frame() {
  const std::string background = Path_Settings ? Path_Settings->Get_Dlg_Alliance_Bitmap() : "";
  const TDiplomacy_Frame frame{Sec::DC_Dlg_Alliance, background, Prefix, Help_Group, 20, 6};
  Diplomacy_Setup_Frame(*this, frame);
  Clear_Help_Area_Regions();
  Add_Help_Area_Region(1, Help_Group, 4, std::string(), 0, 320, 245, 453, 149);
  Diplomacy_Setup_View_Buttons(*this, frame, First_View_Button, 8, Alliance_View());
  // Button numbers, captions and help entries run in step, so the button constants must stay
  // consecutive. The third button, at offset 2, takes text 10 and help entry 15.
  for (std::int32_t n = Rules_Button; n <= Member_Report_Button; ++n) {
    Setup_Panel_Button(n, true, Alliance_Text(8 + n - Rules_Button), 1, 0, false);
    Set_Panel_Button_Help(n, 1, Help_Group, 13 + n - Rules_Button, std::string(), 0);
  }
}

// Creates the lists and ties their callbacks to this window. The member list, the open proposals
// and the header are shown at once; Load_Details decides which of the four detail lists appears.
// Position_Contents gives them all their places later.
void TDC_Dlg_Alliance::m_make_controls() {
  const auto add = [this](auto list, int help) {
    return Diplomacy_Add_List(*this, std::move(list), Help_Group, help);
  };
  f_empires = add(std::make_unique<TDC_List>(f_direct_x, f_main_form), 2);
  f_empires->f_on_draw_item = [this](const std::string&, std::int32_t n, std::int32_t x,
                                     std::int32_t y, std::int32_t, std::int32_t, bool selected,
                                     const std::string&, const std::string&,
                                     bool) { Draw_Member_Row(n, x, y, selected); };
  f_empires->Set_Visible(true);
  f_proposals = add(std::make_unique<TDC_Alliance_Proposal_List>(f_direct_x, f_main_form), 3);
  f_proposals->f_select_items = true;
  f_proposals->f_on_button_click = [this](const std::string&, std::int32_t item, std::int32_t value,
                                          std::int32_t) { Proposal_Link_Clicked(item, value); };
  f_proposals->f_on_item_select = [this](const std::string&, std::int32_t item, std::int32_t) {
    Proposal_Selected(item);
  };
  f_proposals->Set_Visible(true);
  f_header = std::make_unique<TDC_Header_Bar>(f_direct_x, f_main_form);
  f_header->Add_Column(1, 39, Alliance_Text(3), 0, true, false, 1, Help_Group, 8, std::string(), 0);
  f_header->Set_Visible(true);
  Add_Child_Control(f_header.get());
  f_rules = add(std::make_unique<TDC_Alliance_Rules_List>(f_direct_x, f_main_form), 8);
  f_relations = add(std::make_unique<TDC_Treaty_Elements_List>(f_direct_x, f_main_form), 9);
  f_log_entries = add(std::make_unique<TDC_Log_Entry_List>(f_direct_x, f_main_form), 10);
  f_log_entries->f_on_button_click = [this](const std::string&, std::int32_t item,
                                            std::int32_t value,
                                            std::int32_t) { Log_Entry_Clicked(item, value); };
  // Decided proposals get no callbacks here: they are for reading, while f_proposals takes votes
  // and selections.
  f_past = add(std::make_unique<TDC_Alliance_Proposal_List>(f_direct_x, f_main_form), 11);
}

// ==== Members and proposals ====

void TDC_Dlg_Alliance::Load_Members_List() {
  f_empires->Clear_Items();
  if (!f_alliance) return;
  // A member whose empire no longer exists is skipped, so a row's position is not its member
  // number. With members 2, 5 and 7 and empire 5 gone, rows 1 and 2 hold the keys 2 and 7.
  // Draw_Member_Row and the member report therefore read the empire number from the key.
  for (int n = 1; n <= f_alliance->Get_Member_Count(); ++n) {
    const std::uint16_t member = f_alliance->Get_Member_Id(n);
    if (Alliance_Empire(member))
      f_empires->Add_Item(std::string(), Int_To_Text(member), Member_Row);
  }
}

void TDC_Dlg_Alliance::Load_Proposals() {
  f_proposals->Clear_Items();
  if (!f_alliance) return;
  const TAlliance_Proposal_List& open = f_alliance->Get_Open_Proposals();
  for (int n = 1; n <= open.Count(); ++n) {
    const TAlliance_Proposal* proposal = open.Get_Proposal(n);
    if (!proposal) continue;
    // The last argument is true while the viewing empire has not voted on this proposal.
    // Load_Details passes false for decided ones.
    f_proposals->Add_Proposal(f_alliance->Get_Id(), proposal,
                              !proposal->Has_Voted(std::uint16_t(Current_Empire_Number)));
  }
}

// Handles just the two voting links and ignores other values. The row is turned into a proposal by
// its id, not its position, and the click is dropped if that proposal is no longer open.
void TDC_Dlg_Alliance::Proposal_Link_Clicked(std::int32_t item, std::int32_t value) {
  if (!f_alliance || (value != TDC_Alliance_Proposal_List::Value_Vote_For &&
                      value != TDC_Alliance_Proposal_List::Value_Vote_Against))
    return;
  TAlliance_Proposal* proposal =
      f_alliance->Get_Open_Proposals().Get_Proposal_By_Id(f_proposals->Get_Item_Id(item));
  if (!proposal) return;
  const auto viewer = std::uint16_t(Current_Empire_Number);
  // The vote counts with the member's weight, and the proposal also receives the votes needed and
  // the member count.
  proposal->Cast_Vote(viewer, value == TDC_Alliance_Proposal_List::Value_Vote_For,
                      f_alliance->Get_Member_Vote_Weight(viewer), f_alliance->Get_Votes_Needed(),
                      f_alliance->Get_Member_Count());
  // The rows are built again so that the flag for votes still to be cast is worked out anew.
  Load_Proposals();
}

// Runs the view button's own handler, so the stored view, the header and the details change
// together. The row number is not needed, as m_selected_proposal reads the selection from the
// list.
void TDC_Dlg_Alliance::Proposal_Selected(std::int32_t) {
  Set_Panel_Button_Checked(Proposal_View_Button, true);
  Panel_Button_Clicked(Proposal_View_Button);
}

// Needs a non-null f_alliance, which both callers check first. The alliance stores a copy, so
// callers can pass a local proposal.
void TDC_Dlg_Alliance::m_add_proposal(const TAlliance_Proposal& proposal) {
  f_alliance->Get_Open_Proposals().Add_Proposal_Copy(proposal);
  Load_Proposals();
}

// ==== Detail views ====

void TDC_Dlg_Alliance::Load_Details() {
  f_rules->Clear_Items();
  f_relations->Clear_Items();
  f_log_entries->Clear_Items();
  f_past->Clear_Items();
  f_entry_ids.clear();
  for (TDC_List* list :
       {static_cast<TDC_List*>(f_rules.get()), static_cast<TDC_List*>(f_relations.get()),
        static_cast<TDC_List*>(f_log_entries.get()), static_cast<TDC_List*>(f_past.get())})
    list->Set_Visible(false);
  // Without an alliance the detail area stays empty.
  if (!f_alliance) return;
  switch (Alliance_View()) {
    case 1:
      f_rules->Show_Rules(&f_alliance->Get_Rules());
      f_rules->Set_Visible(true);
      break;
    case 2:
      m_load_relations();
      break;
    case 3:
      m_load_event_log();
      break;
    case 4: {
      const TAlliance_Proposal_List& past = f_alliance->Get_Decided_Proposals();
      for (int n = 1; n <= past.Count(); ++n)
        f_past->Add_Proposal(f_alliance->Get_Id(), past.Get_Proposal(n), false);
      f_past->Set_Visible(true);
      break;
    }
    // View 5, the selected proposal, is handled here together with any number outside 1 to 4.
    default:
      m_load_selected_proposal();
      break;
  }
}

// Lists the alliance's relations with outsiders it has contact with: first single empires, then
// other alliances.
void TDC_Dlg_Alliance::m_load_relations() {
  const TPolitical_Status& status = f_alliance->Get_Status();
  const auto add = [&](std::uint8_t kind, int id) {
    f_relations->Add_Proposal(kind, id, status.Get_Status_Name(kind, id),
                              status.Get_Status_Colour(kind, id),
                              status.Get_Treaty_Elements(kind, id));
  };
  for (int n = 1; Empire_List && n <= Empire_List->Count(); ++n) {
    const TEmpire* empire = Alliance_Empire(n);
    // An empire that belongs to another alliance gets no row of its own. If empire 4 is in
    // alliance 2, only alliance 2 can appear, through the loop below.
    if (empire && n != Current_Empire_Number && !f_alliance->Is_Member(std::uint16_t(n)) &&
        status.Has_Contact_With(Party_Empire, n) && !empire->Eliminated &&
        !empire->Get_Politics().Is_In_Alliance())
      add(Party_Empire, n);
  }
  // An id without an alliance is passed over, and the own alliance is left out.
  for (int id = 1; Alliance_List && id <= Alliance_List->Count(); ++id)
    if (Alliance_List->Get_Alliance(id) && id != f_alliance->Get_Id() &&
        status.Has_Contact_With(Party_Alliance, id))
      add(Party_Alliance, id);
  f_relations->Set_Visible(true);
}

// Fills the log list and f_entry_ids side by side, so that row i belongs to f_entry_ids[i - 1]. A
// null entry adds to neither: if the second of three is null, row 2 stands for the third entry and
// its id is at index 1.
void TDC_Dlg_Alliance::m_load_event_log() {
  const TEmpire_Log_Entry_List& log = f_alliance->Get_Event_Log();
  for (int n = 1; n <= log.Count(); ++n) {
    const TLog_Entry* entry = log.Get_Entry(n);
    if (!entry) continue;
    f_log_entries->Add_Alliance_Log_Entry(f_alliance->Get_Id(), n, entry->Entry_Id, true,
                                          Diplomacy_Entry_Flags(*entry), false, true, 2);
    f_entry_ids.push_back(entry->Entry_Id);
  }
  f_log_entries->Set_Visible(true);
}

// Rows count from 1, so a lower value means no selection. The search covers open proposals only
// and gives null once the selected one is no longer among them.
const TAlliance_Proposal* TDC_Dlg_Alliance::m_selected_proposal() const {
  if (!f_alliance || f_proposals->f_selected_item < 1) return nullptr;
  return f_alliance->Get_Open_Proposals().Get_Proposal_By_Id(
      f_proposals->Get_Item_Id(f_proposals->f_selected_item));
}

// Two sorts of proposal have details: a change of rules shows the proposed rules, and a message to
// send or answer shows the message as a log row. Other kinds, such as adding or removing a member,
// leave the area empty.
void TDC_Dlg_Alliance::m_load_selected_proposal() {
  const TAlliance_Proposal* proposal = m_selected_proposal();
  if (!proposal) return;
  const TProposal_Kind kind = proposal->Get_Kind();
  if (kind == TProposal_Kind::Change_Rules) {
    f_rules->Show_Rules(proposal->Get_Proposed_Rules());
    f_rules->Set_Visible(true);
  } else if ((kind == TProposal_Kind::Send_Message || kind == TProposal_Kind::Answer_Message) &&
             proposal->Get_Message()) {
    // The accept link on this row comes back through Log_Entry_Clicked, which in view 5 opens the
    // proposal's report.
    f_log_entries->Add_Entry_Item(*proposal->Get_Message(), true, TDC_Log_Entry_List::Flag_Accept,
                                  false, true, 2);
    f_log_entries->Set_Visible(true);
  }
}

// The log list serves two views, so the same click means different things. In view 5 it refers to
// the selected proposal; in view 3 to an entry of the alliance's log.
void TDC_Dlg_Alliance::Log_Entry_Clicked(std::int32_t item, std::int32_t value) {
  if (!f_alliance) return;
  const std::uint8_t view = Alliance_View();
  // This case comes before the range check below because f_entry_ids is empty in view 5.
  if (view == 5 && value == TDC_Log_Entry_List::Value_Accept) {
    const TAlliance_Proposal* proposal = m_selected_proposal();
    if (proposal && proposal->Get_Message())
      m_open_report(Proposal_Report_Kind, 0, f_alliance->Get_Id(), proposal->Get_Number());
    return;
  }
  if (view != 3 || item < 1 || item > std::int32_t(f_entry_ids.size())) return;
  const std::int32_t id = f_entry_ids[std::size_t(item - 1)];
  // The entry is looked up by id at each click and may be gone by then; the click then does
  // nothing.
  const TLog_Entry* entry = f_alliance->Get_Event_Log().Get_Entry_By_Id(id);
  if (!entry) return;
  if (value == TDC_Log_Entry_List::Value_Accept) {
    m_open_report(
        entry->Entry_Kind == Alliance_Combat_Entry ? Combat_Entry_Report_Kind : Entry_Report_Kind,
        0, f_alliance->Get_Id(), id);
  } else if (value == TDC_Log_Entry_List::Value_Decline && entry->Message && !entry->Answered) {
    // The decline link acts as reply here and is taken only for an entry with a message not yet
    // answered. The mode is read again when the communicate window closes.
    f_action_mode = Mode_Reply;
    f_replied_entry = id;
    const TPolitics_Message_Values& message = *entry->Message;
    // The reply goes to whoever sent the message. A sender that is alliance 3 gives empire 0 and
    // alliance 3; a sender that is empire 3 gives the reverse.
    Open_Alliance_Communicate(message.Sender_Kind == Party_Empire ? message.Sender_Id : 0,
                              message.Sender_Kind == Party_Alliance ? message.Sender_Id : 0, id,
                              false);
  }
}

// ==== Panel buttons ====

void TDC_Dlg_Alliance::Panel_Button_Clicked(std::int32_t number) {
  // View buttons also work without an alliance, as they are handled before the check further down.
  if (number >= First_View_Button && number <= Proposal_View_Button) {
    const std::int32_t view = number - First_View_Button + 1;
    // Must come before Load_Details, which reads the view back from this option.
    if (TEmpire* viewer = Diplomacy_Viewer())
      viewer->Get_Options().Alliance_Setting = std::uint8_t(view);
    f_header->Clear_Columns();
    // Title and help follow the view number: view 3 takes text 5 and help entry 10, the same help
    // entry that the log list was given.
    f_header->Add_Column(1, view == 2 ? 37 : 39, Alliance_Text(2 + view), 0, true, false, 1,
                         Help_Group, 7 + view, std::string(), 0);
    Load_Details();
    return;
  }
  if (!f_alliance) return;
  switch (number) {
    case Rules_Button:
      // A click while the rules dialog is open is ignored, so its unfinished choices are not
      // replaced.
      if (f_rules_dialog) return;
      f_rules_dialog = std::make_unique<TDC_Dlg_Select_Rules>(f_direct_x, f_main_form);
      // The dialog starts from the rules in force. Its result is picked up in Kill_Child_Control.
      f_rules_dialog->Setup(f_alliance->Get_Rules());
      Open_Modal_Child(*f_rules_dialog, Rules_Name);
      break;
    case Alliance_Message_Button:
      m_offer_alliance_message_targets();
      break;
    case Invite_Button:
      m_invite();
      break;
    case Expel_Button:
      m_offer_expel_targets();
      break;
    case Leave_Button:
      // This only asks. The request to leave is made in Message_Question_Result, which recognises
      // the question by Leave_Question.
      Show_Question_Message(Alliance_Text(12), Alliance_Text(22), Leave_Question, 1);
      break;
    case Member_Message_Button:
      f_action_mode = Mode_Member_Message;
      Open_Member_Communicate(f_alliance->Get_Id());
      break;
    case Member_Report_Button:
      // The report needs a selected row whose empire still exists.
      if (f_empires->Get_Selected_Index() >= 1) {
        const std::string key = f_empires->Get_Item_Key(f_empires->Get_Selected_Index());
        const auto member = std::uint16_t(key.empty() ? 0 : std::stoi(key));
        if (Alliance_Empire(member)) m_open_report(Empire_Report_Kind, member, member, member);
      }
      break;
    default:
      break;
  }
}

// Offers every empire outside the alliance that it has contact with, members of other alliances
// included, then the other alliances themselves. kinds and ids are parallel: entry i of one
// belongs to entry i of the other.
void TDC_Dlg_Alliance::m_offer_alliance_message_targets() {
  f_action_mode = Mode_Alliance_Message;
  const TPolitical_Status& status = f_alliance->Get_Status();
  std::vector<std::int32_t> kinds, ids;
  for (int n = 1; Empire_List && n <= Empire_List->Count(); ++n)
    if (Alliance_Empire(n) && !f_alliance->Is_Member(std::uint16_t(n)) &&
        status.Has_Contact_With(Party_Empire, n)) {
      kinds.push_back(Alliance_Target_Empire);
      ids.push_back(n);
    }
  for (int id = 1; Alliance_List && id <= Alliance_List->Count(); ++id)
    if (Alliance_List->Get_Alliance(id) && id != f_alliance->Get_Id() &&
        status.Has_Contact_With(Party_Alliance, id)) {
      kinds.push_back(Alliance_Target_Alliance);
      ids.push_back(id);
    }
  // The choice of all empires is added unconditionally, so this list is never empty. Its id of 1
  // is not used, since m_target_chosen goes by the kind alone here.
  kinds.push_back(Alliance_Target_All);
  ids.push_back(1);
  Open_Target_Dialog(kinds, ids);
}

void TDC_Dlg_Alliance::m_invite() {
  // The alliance's own rules can bar new members, judged by the date of the latest joining. That
  // is checked before targets are offered, so no proposal is started in that case.
  if (!f_alliance->Get_Rules().Allows_New_Member(f_alliance->Get_Latest_Join_Date())) {
    Show_Message(Alliance_Text(10), Alliance_Text(29));
    return;
  }
  // Recorded now because the choice arrives later, when the dialog closes and m_target_chosen asks
  // what it was for.
  f_action_mode = Mode_Invite;
  const TPolitical_Status& status = f_alliance->Get_Status();
  std::vector<std::int32_t> kinds, ids;
  for (int n = 1; Empire_List && n <= Empire_List->Count(); ++n) {
    const TEmpire* empire = Alliance_Empire(n);
    // The same tests as for single empires in the relations view: contacted, not eliminated and in
    // no alliance.
    if (empire && n != Current_Empire_Number && !empire->Eliminated &&
        !f_alliance->Is_Member(std::uint16_t(n)) && status.Has_Contact_With(Party_Empire, n) &&
        !empire->Get_Politics().Is_In_Alliance()) {
      kinds.push_back(Alliance_Target_Empire);
      ids.push_back(n);
    }
  }
  Open_Target_Dialog(kinds, ids);
}

void TDC_Dlg_Alliance::m_offer_expel_targets() {
  f_action_mode = Mode_Expel;
  std::vector<std::int32_t> kinds, ids;
  for (int n = 1; Empire_List && n <= Empire_List->Count(); ++n) {
    const TEmpire* empire = Alliance_Empire(n);
    // Goes by the alliance id each empire holds, where the other target lists ask Is_Member.
    if (empire && empire->Get_Politics().Alliance_Id == f_alliance->Get_Id()) {
      kinds.push_back(Alliance_Target_Empire);
      ids.push_back(n);
    }
  }
  Open_Target_Dialog(kinds, ids);
}

// Acts only on answer 1 to the leave question. Leaving is lodged as a request on the empire's
// politics; f_alliance is not touched, so the window goes on showing the alliance.
void TDC_Dlg_Alliance::Message_Question_Result(std::int32_t id, std::uint8_t answer) {
  if (id != Leave_Question || answer != 1) return;
  TEmpire* viewer = Diplomacy_Viewer();
  if (!viewer) return;
  viewer->Get_Politics().Request_Leave_Alliance();
  Show_Message(Alliance_Text(12), Alliance_Text(23));
}

// ==== Child windows ====

void TDC_Dlg_Alliance::Open_Target_Dialog(const std::vector<std::int32_t>& kinds,
                                          const std::vector<std::int32_t>& ids) {
  // One target dialog at a time. The call returns at once; the choice is handled by
  // m_target_chosen when the dialog closes.
  if (f_target_dialog) return;
  f_target_kinds = kinds;
  f_target_ids = ids;
  f_target_dialog = std::make_unique<TDC_Dlg_Select_Message_Target>(f_direct_x, f_main_form);
  f_target_dialog->Setup(Alliance_Text(28), kinds, ids);
  Open_Modal_Child(*f_target_dialog, Target_Name);
}

void TDC_Dlg_Alliance::Open_Alliance_Communicate(std::int32_t empire, std::int32_t alliance,
                                                 std::int32_t entry, bool every_empire) {
  if (f_communicate) return;
  f_communicate = std::make_unique<TDC_Dlg_Communicate>(f_direct_x, f_main_form);
  // The message goes out in the alliance's name, which is what sets this apart from
  // Open_Member_Communicate. Callers must have checked f_alliance.
  f_communicate->Set_Sender_Alliance(f_alliance->Get_Id());
  // The first target given wins: empire, then alliance, then all empires.
  if (empire >= 1)
    f_communicate->Set_Target_Empire(empire);
  else if (alliance > 0)
    f_communicate->Set_Target_Alliance(alliance);
  else if (every_empire)
    f_communicate->Set_Target_All();
  // An entry of 0 means a new message; a higher number ties the message to the log entry it
  // answers.
  if (entry > 0) f_communicate->Reply_To_Log_Entry(entry);
  m_open_communicate();
}

// No sender alliance is set here, because the member writes for itself. The target is an alliance,
// in this window the member's own.
void TDC_Dlg_Alliance::Open_Member_Communicate(std::int32_t alliance) {
  if (f_communicate) return;
  f_communicate = std::make_unique<TDC_Dlg_Communicate>(f_direct_x, f_main_form);
  if (alliance > 0) f_communicate->Set_Target_Alliance(alliance);
  m_open_communicate();
}

void TDC_Dlg_Alliance::m_open_communicate() {
  Diplomacy_Open_Child(*this, *f_communicate, Communicate_Name);
}

// An owner of 0 marks an object of the alliance. Owner 0 with alliance 3 puts 3 in both Value_1
// and Value_3; owner 5 puts 5 in Value_1 and 0 in Value_3, and the alliance number is then left
// out.
void TDC_Dlg_Alliance::m_open_report(std::uint8_t kind, std::uint16_t owner, std::int32_t alliance,
                                     std::int32_t object) {
  TReport_Request request;
  request.Viewing_Empire = std::uint16_t(Current_Empire_Number);
  request.Owning_Empire = owner;
  request.Report_Kind = kind;
  request.Object_Id = object;
  request.Value_1 = owner != 0 ? owner : alliance;
  request.Value_3 = owner != 0 ? 0 : alliance;
  Open_Report_Frame(request);
}

// Closing a child ends here: its result is taken, then the window is destroyed, which frees the
// way for opening it again.
void TDC_Dlg_Alliance::Kill_Child_Control(const std::string& name) {
  TDC_Dlg_Base_Main_Map::Kill_Child_Control(name);
  if (name == Communicate_Name && f_communicate) {
    Set_Hidden_Behind_Child(false);
    f_communicate->Set_Visible(false);
    // A message in the alliance's name can itself be a proposal, of the kinds Send_Message and
    // Answer_Message, so the open proposals are read again. A member's own message needs no
    // reload.
    if (f_action_mode == Mode_Reply || f_action_mode == Mode_Alliance_Message) Load_Proposals();
    f_communicate.reset();
  } else if (name == Rules_Name && f_rules_dialog) {
    f_rules_dialog->Set_Visible(false);
    // Accepted rules are put forward as a proposal; the alliance's rules are not changed here. The
    // result must be read before the dialog is reset.
    if (f_rules_dialog->Result() == TDC_Dlg_Select_Terms::Result_Accepted && f_alliance) {
      TAlliance_Proposal proposal;
      proposal.Init_Rules_Change(std::int16_t(Current_Empire_Number), f_rules_dialog->Get_Rules());
      m_add_proposal(proposal);
    }
    f_rules_dialog.reset();
    Restore_Controls_After_Child();
  } else if (name == Target_Name && f_target_dialog) {
    m_target_chosen();
  }
}

// Carries out the action for which the target dialog was opened. The choice is copied out before
// the dialog is destroyed, and the controls are restored before the next step, because a message
// opens another child window at once.
void TDC_Dlg_Alliance::m_target_chosen() {
  f_target_dialog->Set_Visible(false);
  bool chosen = false;
  std::int32_t kind = 0, id = 0;
  f_target_dialog->Get_Result(chosen, kind, id);
  f_target_dialog.reset();
  Restore_Controls_After_Child();
  if (!chosen || !f_alliance) return;
  const auto viewer = std::int16_t(Current_Empire_Number);
  TAlliance_Proposal proposal;
  switch (f_action_mode) {
    case Mode_Alliance_Message:
      // The chosen kind decides which argument is filled: alliance 2 gives empire 0, alliance 2
      // and false for all empires.
      Open_Alliance_Communicate(kind == Alliance_Target_Empire ? id : 0,
                                kind == Alliance_Target_Alliance ? id : 0, 0,
                                kind == Alliance_Target_All);
      break;
    case Mode_Invite:
      // An invitation concerns a single empire, so any other kind of target ends the action
      // without a proposal.
      if (kind != Alliance_Target_Empire) return;
      proposal.Init_Add_Member(viewer, std::uint16_t(id));
      m_add_proposal(proposal);
      break;
    case Mode_Expel:
      if (kind != Alliance_Target_Empire) return;
      proposal.Init_Remove_Member(viewer, std::uint16_t(id));
      m_add_proposal(proposal);
      break;
    default:
      break;
  }
}

// ==== Drawing and layout ====

void TDC_Dlg_Alliance::Draw_Member_Row(std::int32_t n, std::int32_t x, std::int32_t y,
                                       bool selected) {
  // The key holds the empire's number as written by Load_Members_List; an empty key counts as 0.
  const std::string key = f_empires->Get_Item_Key(n);
  const auto member = std::uint16_t(key.empty() ? 0 : std::stoi(key));
  const TEmpire* empire = Alliance_Empire(member);
  // The empire can disappear after the list was filled; its row then stays undrawn until the next
  // load.
  if (!f_direct_x || !Display_Object || !f_alliance || !empire) return;
  Diplomacy_Row_Backdrop(*f_empires, n, x, y);
  Display_Object->Draw_Empire_Main_Bitmap(x, y, member, 2, false);
  TDiplomacy_Pen pen(*f_direct_x, 32);
  if (selected) pen.Colour(TDisplay_Object::Setting_Color_38());
  pen.Text(x + 50, y, empire->Get_Empire_Full_Name());
  pen.Text(x + 50, y + 14, empire->Get_Emperor_Full_Name());
  pen.Font(30);
  pen.Text(x + 4, y + 32, Alliance_Text(24));
  pen.Text(x + 4, y + 44, Alliance_Text(25));
  pen.Font(32);
  // Set after the selection colour, so vote weight and joining date are silver in a selected row
  // too.
  pen.Colour(Alliance_Silver);
  pen.Text(x + 114, y + 32, Int_To_Text(f_alliance->Get_Member_Vote_Weight(member)));
  pen.Text(x + 114, y + 44, f_alliance->Get_Member_Join_Date_Text(member));
}

// The base class draws first, so the alliance's picture, name and figures lie on top of the frame.
// Without an alliance only the base drawing remains.
void TDC_Dlg_Alliance::Draw_Contents() {
  TDC_Dlg_Base_Main_Map::Draw_Contents();
  if (!Display_Object || !f_direct_x || !f_alliance) return;
  Display_Object->Draw_Alliance_Main_Bitmap(f_left + 324, f_top + 273, f_alliance->Get_Id(), 1,
                                            false);
  TDiplomacy_Pen pen(*f_direct_x, 21);
  pen.Text(f_left + 421, f_top + 273, f_alliance->Get_Name());
  pen.Font(30);
  pen.Text(f_left + 425, f_top + 310, Alliance_Text(26));
  pen.Text(f_left + 425, f_top + 324, Alliance_Text(27));
  pen.Font(32);
  pen.Text(f_left + 600, f_top + 310, Int_To_Text(f_alliance->Get_Member_Count()));
  pen.Text(f_left + 600, f_top + 324, Tenths_To_Text(f_alliance->Get_Founding_Date()));
}

void TDC_Dlg_Alliance::Position_Contents() {
  // The constructor sets up the frame before it makes the lists, so a layout call in that time has
  // nothing to place.
  if (!f_empires) return;
  const auto place = [this](auto& control, const char* name, std::int32_t x, std::int32_t y,
                            std::int32_t w, std::int32_t h) {
    // Positions are offsets from the window's corner, so the controls follow the window when this
    // runs again after a move.
    control.Set_Name_And_Bounds(name, f_left + x, f_top + y, w, h);
  };
  place(*f_empires, "TDC_Dlg_Alliance.Empires List", 24, 70, 284, 309);
  place(*f_proposals, "TDC_Dlg_Alliance.Proposals List", 24, 410, 284, 331);
  place(*f_header, "TDC_Dlg_Alliance.Details Header", 320, 393, 453, 25);
  // The four detail lists share this rectangle, which works because Load_Details shows at most
  // one. They end at 421 + 320 = 741, level with the proposals list at 410 + 331.
  place(*f_rules, "TDC_Dlg_Alliance.Alliance Rules List", 324, 421, 446, 320);
  place(*f_relations, "TDC_Dlg_Alliance.Alliance Relations List", 324, 421, 446, 320);
  place(*f_log_entries, "TDC_Dlg_Alliance.Log Entries List", 324, 421, 446, 320);
  place(*f_past, "TDC_Dlg_Alliance.Past Proposals List", 324, 421, 446, 320);
}

void TDC_Dlg_Alliance::Enable_All_Controls(bool enable) {
  TDC_Dlg_Base_Main_Map::Enable_All_Controls(enable);
  // As in Position_Contents, the lists may not exist yet.
  if (!f_empires) return;
  for (TDC_List* list :
       {f_empires.get(), static_cast<TDC_List*>(f_proposals.get()),
        static_cast<TDC_List*>(f_rules.get()), static_cast<TDC_List*>(f_relations.get()),
        static_cast<TDC_List*>(f_log_entries.get()), static_cast<TDC_List*>(f_past.get())}) {
    // Highlighting is switched along with the enabled state, so rows do not react to the mouse
    // while the controls are disabled.
    list->f_hover_highlight = enable;
    list->Set_Enabled(enable);
  }
  // f_hover_items is reached through TDC_Report_List, so only the three lists of that type are
  // handled here.
  for (TDC_Report_List* list : {static_cast<TDC_Report_List*>(f_proposals.get()),
                                static_cast<TDC_Report_List*>(f_log_entries.get()),
                                static_cast<TDC_Report_List*>(f_past.get())})
    list->f_hover_items = enable;
  // The header is not one of the lists, so it is switched separately.
  f_header->Set_Enabled(enable);
}

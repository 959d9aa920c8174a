// The alliance-proposal list: one report item per proposal, placed by
// pixel position, with the votes of each member and the voting buttons.
#include "ui/toolkit/DC_Alliance_Proposal_List.h"

#include "core/Global_Formats.h"
#include "empire/Alliance.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_EventLog.h"
#include "empire/Politics_AllianceProposal.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

namespace {
std::string Proposal_List_Text(int index) {
  return Main_Strings ? Main_Strings->Get_Text(Sec::DC_Base_Alliance_Proposal_List, index)
                      : std::string();
}

std::string Proposal_List_Label(int index) {
  return Proposal_List_Text(index) + " ";
}

std::string Proposal_List_Empire_Name(std::int32_t empire) {
  const TEmpire* e = Empire_List ? Empire_List->Get_Empire(empire) : nullptr;
  return e ? e->Get_Empire_Full_Name() : std::string();
}

// Party_Kind decides where Party_Id is looked up: 1 among the empires, 2 among the alliances. Any
// other kind, a null message or an unknown id gives an empty name.
std::string Proposal_List_Party_Name(const TLog_Entry* message) {
  if (!message) return {};
  if (message->Party_Kind == 1) return Proposal_List_Empire_Name(message->Party_Id);
  if (message->Party_Kind == 2) {
    const TAlliance_Obj* a =
        Alliance_List ? Alliance_List->Get_Alliance(message->Party_Id) : nullptr;
    return a ? a->Get_Name() : std::string();
  }
  return {};
}

constexpr std::int32_t Proposal_List_Line = 12;
}  // namespace

TDC_Alliance_Proposal_List::TDC_Alliance_Proposal_List(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Report_List(direct_x, main_form) {}

// Each item added has one entry in f_proposals, so the items and the pointers are emptied
// together.
void TDC_Alliance_Proposal_List::Clear_Items() {
  TDC_Report_List::Clear_Items();
  f_proposal_alliance = 0;
  f_proposals.clear();
}

std::string TDC_Alliance_Proposal_List::Vote_Text(std::int32_t votes) {
  return Real_To_Grouped_Text(votes) + " " + Proposal_List_Text(7) + Plural_Suffix(votes);
}

// Writes the label at x 8 and the name at x 105 of the line at y 12. The result tells Add_Proposal
// whether that line is taken.
bool TDC_Alliance_Proposal_List::Put_Subject(TReport_List_Item& item,
                                             const TAlliance_Proposal& proposal) {
  const auto kind = proposal.Get_Kind();
  if (kind == TProposal_Kind::Add_Member || kind == TProposal_Kind::Remove_Member) {
    item.Put_Text_At(Proposal_List_Label(kind == TProposal_Kind::Add_Member ? 1 : 2), 8, 12);
    // An empire that is not found leaves the label without a name, but the line still counts as
    // used.
    if (Empire_List && Empire_List->Get_Empire(proposal.Get_Subject()))
      item.Put_Text_At(Proposal_List_Empire_Name(proposal.Get_Subject()), 105, 12);
    return true;
  }
  if (kind == TProposal_Kind::Send_Message || kind == TProposal_Kind::Answer_Message) {
    item.Put_Text_At(Proposal_List_Label(kind == TProposal_Kind::Send_Message ? 14 : 15), 8, 12);
    item.Put_Text_At(Proposal_List_Party_Name(proposal.Get_Message()), 105, 12);
    return true;
  }
  return false;
}

void TDC_Alliance_Proposal_List::Put_Voters(TReport_List_Item& item,
                                            const TAlliance_Proposal& proposal, bool in_favour,
                                            std::int32_t& k) {
  const std::int32_t w = f_width;
  bool any = false;
  // Voters are numbered from 1, so the last one is the count itself.
  for (int v = 1; v <= proposal.Get_Voter_Count(); ++v) {
    const std::int32_t votes = in_favour ? proposal.Get_Vote_For(v) : proposal.Get_Vote_Against(v);
    // A voter without votes on this side gets no line here but may still appear on the other side.
    if (votes < 1) continue;
    any = true;
    // k is raised before the line is written, so on return it names the last line used. Entering
    // with 5 and finding two voters writes at y 72 and 84 and leaves k at 7.
    ++k;
    const std::int32_t y = Proposal_List_Line * k;
    item.Put_Fitted_Text_At(Proposal_List_Empire_Name(proposal.Get_Voter(v)), 12, y, w - 101);
    item.Put_Body_Text_At(Vote_Text(votes), w - 85, y);
  }
  // A side without votes still takes one line for its text, so k grows by at least one in each
  // call.
  if (!any) {
    ++k;
    item.Put_Body_Text_At(Proposal_List_Text(8), 12, Proposal_List_Line * k);
  }
}

void TDC_Alliance_Proposal_List::Add_Proposal(std::int32_t alliance,
                                              const TAlliance_Proposal* proposal,
                                              bool with_buttons) {
  // The alliance is recorded even when there is no proposal to add.
  f_proposal_alliance = static_cast<std::uint16_t>(alliance);
  if (!proposal) return;
  f_proposals.push_back(proposal);
  auto item = std::make_unique<TReport_List_Item>();
  item->f_direct_x = f_direct_x;
  item->Set_Id(proposal->Get_Number());
  item->Set_Parts_Per_Line(3);
  item->Put_Title_At(proposal->Get_Title(), 4, 0, true);
  const std::int32_t d = Put_Subject(*item, *proposal) ? Proposal_List_Line : 0;
  item->Put_Text_At(Proposal_List_Label(3), 8, 12 + d);
  if (Empire_List && Empire_List->Get_Empire(proposal->Get_Proposer()))
    item->Put_Text_At(Proposal_List_Empire_Name(proposal->Get_Proposer()), 105, 12 + d);
  item->Put_Text_At(Proposal_List_Label(4), 8, 24 + d);
  item->Put_Text_At(Tenths_To_Text(proposal->Get_Date()), 105, 24 + d);
  item->Put_Text_At(Proposal_List_Label(5), 8, 36 + d);
  item->Put_Text_At(proposal->Get_State_Text(), 105, 36 + d);
  item->Put_Spacer_At(0, 48 + d);
  // k starts at the line of the heading below, which stands at 60 + d: 60 / 12 is 5 without a
  // subject line, 72 / 12 is 6 with one. When there are no voters, the single text at that place
  // uses the same line, so k is right for both branches.
  std::int32_t k = d == Proposal_List_Line ? 6 : 5;
  if (proposal->Get_Voter_Count() == 0) {
    item->Put_Body_Text_At(Proposal_List_Text(10), 12, 60 + d);
  } else {
    item->Put_Text_At(Proposal_List_Label(6), 8, 60 + d);
    Put_Voters(*item, *proposal, true, k);
    ++k;
    item->Put_Text_At(Proposal_List_Label(9), 8, Proposal_List_Line * k);
    Put_Voters(*item, *proposal, false, k);
  }
  item->Put_Spacer_At(0, Proposal_List_Line * k + 12);
  // The buttons stand two lines below the last text, with the spacer between them: k 9 puts the
  // spacer at y 120 and the buttons at y 132. Their values let a click be told apart as for or
  // against.
  if (with_buttons && proposal->Get_State() == Proposal_Open) {
    const std::int32_t y = Proposal_List_Line * k + 24;
    item->Put_Button_At(Value_Vote_For, Proposal_List_Text(12), 8, y);
    item->Put_Button_At(Value_Vote_Against, Proposal_List_Text(13), 108, y);
  }
  // The item is handed over here, so everything must be put into it before this call.
  Add_Report_Item(std::move(item));
}

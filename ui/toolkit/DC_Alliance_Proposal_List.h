// TDC_Alliance_Proposal_List: the proposals made to an alliance as report
// items: the title, what is proposed and about whom, who proposed it and
// when, its state, and each member's votes for and against; an open
// proposal can carry two voting buttons.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/toolkit/DC_Report_List.h"

class TAlliance_Proposal;

class TDC_Alliance_Proposal_List : public TDC_Report_List {
 public:
  static constexpr std::int32_t Value_Vote_For = 2, Value_Vote_Against = 3;

  TDC_Alliance_Proposal_List(TXDirectX* direct_x, THost_Form* main_form);

  void Clear_Items() override;
  void Add_Proposal(std::int32_t alliance, const TAlliance_Proposal* proposal, bool with_buttons);
  // The text of n votes: the number, a blank, the word and its plural ending.
  static std::string Vote_Text(std::int32_t votes);

  std::uint16_t f_proposal_alliance = 0;
  std::vector<const TAlliance_Proposal*> f_proposals;

 private:
  // The "about" line; false for a proposal that has none.
  bool Put_Subject(TReport_List_Item& item, const TAlliance_Proposal& proposal);
  // The voters with votes on one side, each on a new line; k is the line
  // counter.
  void Put_Voters(TReport_List_Item& item, const TAlliance_Proposal& proposal, bool in_favour,
                  std::int32_t& k);
};

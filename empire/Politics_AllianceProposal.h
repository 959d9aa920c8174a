#pragma once

// Proposals on which the members of an alliance vote: to add or remove a
// member, to change the rules, or to send or answer a diplomatic message in
// the alliance's name; and the numbered lists that hold them.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Lists_LongIntList.h"
#include "core/Lists_WordList.h"

class TAlliance_Obj;
class TAlliance_Rules;
class TLog_Entry;
class TWriter;
class TReader;

enum class TProposal_Kind : std::uint8_t {
  None = 0,
  Add_Member = 1,
  Remove_Member = 2,
  Change_Rules = 3,
  Send_Message = 4,
  Answer_Message = 5
};

inline constexpr std::uint8_t Proposal_Open = 1;
inline constexpr std::uint8_t Proposal_Accepted = 2;
inline constexpr std::uint8_t Proposal_Rejected = 3;

class TAlliance_Proposal {
 public:
  TAlliance_Proposal();
  ~TAlliance_Proposal();
  TAlliance_Proposal(const TAlliance_Proposal& other);
  TAlliance_Proposal& operator=(const TAlliance_Proposal& other);

  // Number 0, open, no votes, kind 0, no subject, rules or message.
  void Clear();
  void Assign(const TAlliance_Proposal& other) { *this = other; }

  std::int32_t Get_Number() const { return m_number; }
  void Set_Number(std::int32_t number) { m_number = number; }
  const std::string& Get_Title() const { return m_title; }
  std::int16_t Get_Proposer() const { return m_proposer; }
  std::int32_t Get_Date() const { return m_date; }
  std::uint8_t Get_State() const { return m_state; }
  TProposal_Kind Get_Kind() const { return m_kind; }
  std::uint16_t Get_Subject() const { return m_subject; }
  std::int32_t Get_Votes_For() const { return m_votes_for; }
  std::int32_t Get_Votes_Against() const { return m_votes_against; }

  // Each starts an open proposal made now by the proposer, holding a copy of
  // what it proposes.
  void Init_Add_Member(std::int16_t proposer, std::uint16_t empire);
  void Init_Remove_Member(std::int16_t proposer, std::uint16_t empire);
  void Init_Rules_Change(std::int16_t proposer, const TAlliance_Rules& rules);
  void Init_Send_Message(std::int16_t proposer, const TLog_Entry& entry);
  void Init_Answer_Message(std::int16_t proposer, const TLog_Entry& entry);

  // Records the empire's vote of the weight and decides the proposal: for
  // once the votes for reach the needed votes; against once the votes against
  // reach them or every member has voted. A second vote by the same empire
  // and a vote on a decided proposal are refused (false).
  bool Cast_Vote(std::uint16_t empire, bool in_favour, std::int32_t weight,
                 std::int32_t votes_needed, int member_count);
  bool Has_Voted(std::uint16_t empire) const;
  int Get_Voter_Count() const { return m_voters.Count(); }
  // The n-th voter (1-based), 0 out of range.
  std::uint16_t Get_Voter(int index) const;
  // The n-th vote's weight when it was for (against), else 0.
  std::int32_t Get_Vote_For(int index) const;
  std::int32_t Get_Vote_Against(int index) const;
  // Open, accepted or rejected; empty for any other state.
  std::string Get_State_Text() const;

  const TAlliance_Rules* Get_Proposed_Rules() const { return m_rules.get(); }
  const TLog_Entry* Get_Message() const { return m_message.get(); }

  // Carries out an accepted proposal on the alliance and writes its log
  // entries; nothing for no alliance.
  void Apply_To_Alliance(TAlliance_Obj* alliance) const;

  bool Save_To_Stream(TWriter& writer) const;
  bool Load_From_Stream(TReader& reader);

 private:
  std::int32_t m_number = 0;
  std::string m_title;
  std::int16_t m_proposer = 0;
  std::int32_t m_date = 0;
  std::uint8_t m_state = Proposal_Open;
  std::int32_t m_votes_for = 0;
  std::int32_t m_votes_against = 0;
  TWordList m_voters;         // in the order they voted
  TLongintList m_votes_cast;  // the weights, negative against
  TProposal_Kind m_kind = TProposal_Kind::None;
  std::unique_ptr<TAlliance_Rules> m_rules;  // a rules change's rules
  std::unique_ptr<TLog_Entry> m_message;     // a message proposal's entry
  std::uint16_t m_subject = 0;               // the empire to add or remove

  void m_Init(TProposal_Kind kind, std::int16_t proposer);
  // The vote at 1..count, 0 out of range.
  std::int32_t m_Vote(int index) const;
};

// A numbered list of proposals; numbers come from a counter that only grows.
class TAlliance_Proposal_List {
 public:
  int Count() const { return static_cast<int>(m_proposals.size()); }
  std::int32_t Get_Counter() const { return m_counter; }
  // Frees every proposal; the counter stays.
  void Clear() { m_proposals.clear(); }
  void Assign(const TAlliance_Proposal_List& other);
  // nullptr for 0 or past the count.
  TAlliance_Proposal* Get_Proposal(int index) const;
  // The last proposal with that number.
  TAlliance_Proposal* Get_Proposal_By_Id(std::int32_t number) const;
  // Appends a copy under the next number and answers the number.
  std::int32_t Add_Proposal_Copy(const TAlliance_Proposal& proposal);
  void Delete_Proposal(int index);
  // Deletes every proposal made more than ten date steps ago.
  void Purge_Old_Proposals();
  bool Has_Unvoted_Proposal(std::uint16_t empire) const;

  bool Save_To_Stream(TWriter& writer) const;
  // The counter is read from files of "1.15" on; an older file keeps it.
  bool Load_From_Stream(TReader& reader);

 private:
  std::vector<std::unique_ptr<TAlliance_Proposal>> m_proposals;  // n at n - 1
  std::int32_t m_counter = 0;
};

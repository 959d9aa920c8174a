// Alliance proposals: making, voting, carrying out, storing and purging.

#include "empire/Politics_AllianceProposal.h"

#include <algorithm>
#include <limits>

#include "core/Global.h"
#include "core/Global_Formats.h"
#include "empire/Alliance.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Checks.h"
#include "empire/Politics.h"
#include "rules/Datafile_Main_Strings.h"

namespace {

// A proposal takes 13 tagged values of at least one byte each.
constexpr std::int64_t Smallest_Proposal_Bytes = 13;
constexpr std::int32_t Kept_Date_Steps = 10;

// The log message written to the alliance and to the subject, and the
// entry kind, of each kind that changes the alliance (0: none).
struct TApplied_Messages {
  // Both numbers select a title and a text among the log messages of Main_Strings.
  int Alliance_Message;
  int Member_Message;
  std::uint8_t Entry_Kind;
};

TApplied_Messages Applied_Messages(TProposal_Kind kind) {
  switch (kind) {
    case TProposal_Kind::Add_Member:
      return {264, 265, 97};
    case TProposal_Kind::Remove_Member:
      return {266, 267, 98};
    // A rules change is about no single empire, so the zero makes Apply_To_Alliance write the
    // alliance's entry only.
    case TProposal_Kind::Change_Rules:
      return {268, 0, 99};
    default:
      return {0, 0, 0};
  }
}

// The titles stand in the strings section in another order than the enumerators: Add_Member is 1
// but its title is entry 2, and Change_Rules is 3 with entry 1. The enumerator therefore can't
// serve as the entry number.
int Title_Text(TProposal_Kind kind) {
  switch (kind) {
    case TProposal_Kind::Add_Member:
      return 2;
    case TProposal_Kind::Remove_Member:
      return 3;
    case TProposal_Kind::Change_Rules:
      return 1;
    case TProposal_Kind::Send_Message:
      return 4;
    case TProposal_Kind::Answer_Message:
      return 5;
    default:
      return 0;
  }
}

// Narrows a 64-bit sum by holding it at the 32-bit limits, so 2147483647 + 5 stays 2147483647
// instead of overflowing.
std::int32_t Clamped(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

TEmpire* Existing_Empire(int id) {
  return Empire_List ? Empire_List->Get_Empire(id) : nullptr;
}

// The log message with the alliance's and the subject's names in place.
std::string Filled(const std::string& text, const TAlliance_Obj& alliance, const TEmpire* subject) {
  std::string filled =
      Replace_Placeholder(text, Main_Strings_Text(Sec::EndTurn, 3), alliance.Get_Name());
  if (subject)
    filled = Replace_Placeholder(filled, Main_Strings_Text(Sec::EndTurn, 4),
                                 subject->Get_Empire_Full_Name());
  return filled;
}

// The new member's contacts become the alliance's and its other members'.
void Share_Contacts(TAlliance_Obj& alliance, TEmpire& subject) {
  // Sharing goes one way: the newcomer's contacts are handed out, while the only contact it gains
  // here is the one with the alliance itself.
  TPolitical_Status& own = subject.Get_Political_Status();
  own.Make_Contact(Political_Target_Alliance, alliance.Get_Id(), false);
  alliance.Get_Status().Make_Contact(Political_Target_Empire, subject.Id, false);
  // Apply_To_Alliance adds the newcomer to the alliance before this runs, so the member loop has
  // to pass over it.
  const auto share = [&](std::uint8_t kind, int target) {
    alliance.Get_Status().Make_Contact(kind, target, false);
    for (int i = 1; i <= alliance.Get_Member_Count(); ++i)
      if (TEmpire* member = Existing_Empire(alliance.Get_Member_Id(i));
          member && member != &subject)
        member->Get_Political_Status().Make_Contact(kind, target, false);
  };
  for (int d = 1; Empire_List && d <= Empire_List->Count(); ++d)
    if (d != subject.Id && Existing_Empire(d) && own.Has_Contact_With(Political_Target_Empire, d))
      share(Political_Target_Empire, d);
  for (int k = 1; Alliance_List && k <= Alliance_List->Count(); ++k)
    if (Alliance_List->Get_Alliance(k) && own.Has_Contact_With(Political_Target_Alliance, k))
      share(Political_Target_Alliance, k);
}

}  // namespace

// ---- One proposal ----

TAlliance_Proposal::TAlliance_Proposal() = default;
// Defined here because the header only declares TAlliance_Rules and TLog_Entry, and the unique
// pointers need the complete types to delete them.
TAlliance_Proposal::~TAlliance_Proposal() = default;

TAlliance_Proposal::TAlliance_Proposal(const TAlliance_Proposal& other) {
  *this = other;
}

// Makes a deep copy: rules and message are duplicated, so either proposal can be changed or
// destroyed without touching the other. The number is copied too; Add_Proposal_Copy replaces it in
// its own copy.
TAlliance_Proposal& TAlliance_Proposal::operator=(const TAlliance_Proposal& other) {
  // Assigning to itself would otherwise free the message below before it is copied.
  if (&other == this) return *this;
  m_number = other.m_number;
  m_title = other.m_title;
  m_proposer = other.m_proposer;
  m_date = other.m_date;
  m_state = other.m_state;
  m_votes_for = other.m_votes_for;
  m_votes_against = other.m_votes_against;
  m_voters.Assign(other.m_voters);
  m_votes_cast.Assign(other.m_votes_cast);
  m_kind = other.m_kind;
  m_rules = other.m_rules ? std::make_unique<TAlliance_Rules>(*other.m_rules) : nullptr;
  m_message = nullptr;
  if (other.m_message) {
    m_message = std::make_unique<TLog_Entry>();
    m_message->Assign(*other.m_message, 0);
  }
  m_subject = other.m_subject;
  return *this;
}

void TAlliance_Proposal::Clear() {
  m_number = 0;
  m_title.clear();
  m_proposer = 0;
  m_date = 0;
  m_state = Proposal_Open;
  m_votes_for = 0;
  m_votes_against = 0;
  m_voters.Clear();
  m_votes_cast.Clear();
  m_kind = TProposal_Kind::None;
  m_rules.reset();
  m_message.reset();
  m_subject = 0;
}

// Common start of the Init methods, which set their subject, rules or message afterwards because
// Clear wipes them. The title is stored as text and so keeps the wording of the moment, and the
// number stays 0 until Add_Proposal_Copy gives one.
void TAlliance_Proposal::m_Init(TProposal_Kind kind, std::int16_t proposer) {
  Clear();
  m_kind = kind;
  m_title = Main_Strings_Text(Sec::Politics_AllianceProposal, Title_Text(kind));
  m_proposer = proposer;
  m_date = Current_Game_Date;
}

void TAlliance_Proposal::Init_Add_Member(std::int16_t proposer, std::uint16_t empire) {
  m_Init(TProposal_Kind::Add_Member, proposer);
  m_subject = empire;
}

void TAlliance_Proposal::Init_Remove_Member(std::int16_t proposer, std::uint16_t empire) {
  m_Init(TProposal_Kind::Remove_Member, proposer);
  m_subject = empire;
}

void TAlliance_Proposal::Init_Rules_Change(std::int16_t proposer, const TAlliance_Rules& rules) {
  m_Init(TProposal_Kind::Change_Rules, proposer);
  m_rules = std::make_unique<TAlliance_Rules>(rules);
}

void TAlliance_Proposal::Init_Send_Message(std::int16_t proposer, const TLog_Entry& entry) {
  m_Init(TProposal_Kind::Send_Message, proposer);
  m_message = std::make_unique<TLog_Entry>();
  m_message->Assign(entry, 0);
}

// Takes the copy of the entry from Init_Send_Message, then has to replace both kind and title,
// because the title was already looked up for Send_Message.
void TAlliance_Proposal::Init_Answer_Message(std::int16_t proposer, const TLog_Entry& entry) {
  Init_Send_Message(proposer, entry);
  m_kind = TProposal_Kind::Answer_Message;
  m_title = Main_Strings_Text(Sec::Politics_AllianceProposal, Title_Text(m_kind));
}

// Adds one entry each to m_voters and m_votes_cast, so an index means the same vote in both. It
// only settles the state; the caller carries out an accepted proposal through Apply_To_Alliance.
// With 70 needed, 40 for and then 30 for accept it; 40 for, 20 against and 10 for from all three
// members give only 50 and reject it.
bool TAlliance_Proposal::Cast_Vote(std::uint16_t empire, bool in_favour, std::int32_t weight,
                                   std::int32_t votes_needed, int member_count) {
  if (m_state != Proposal_Open || Has_Voted(empire)) return false;
  // The sign of a stored vote tells its side, so a negative weight would count for the opposite
  // side; it is raised to 0.
  weight = std::max(weight, 0);
  m_voters.Add(empire);
  std::int32_t& sum = in_favour ? m_votes_for : m_votes_against;
  sum = Clamped(std::int64_t{sum} + weight);
  // A vote of weight 0 is stored as 0 on either side: it adds to neither total, but its voter
  // still counts towards the members who have voted.
  m_votes_cast.Add(in_favour ? weight : -weight);
  // The decision uses 64-bit totals rebuilt from the single votes, which the 32-bit limit on the
  // running sums can't distort.
  std::int64_t yes = 0, no = 0;
  for (int i = 1; i <= Get_Voter_Count(); ++i) {
    yes += Get_Vote_For(i);
    no += Get_Vote_Against(i);
  }
  // Tested before the member count, so the last member's vote can still carry the proposal.
  if (yes >= votes_needed)
    m_state = Proposal_Accepted;
  else if (no >= votes_needed || Get_Voter_Count() == member_count)
    m_state = Proposal_Rejected;
  return true;
}

bool TAlliance_Proposal::Has_Voted(std::uint16_t empire) const {
  return m_voters.Index_Of(empire) >= 0;
}

std::uint16_t TAlliance_Proposal::Get_Voter(int index) const {
  return index >= 1 && index <= m_voters.Count() ? m_voters.Get_Item(index) : 0;
}

std::int32_t TAlliance_Proposal::m_Vote(int index) const {
  return index >= 1 && index <= m_votes_cast.Count() ? m_votes_cast.Get_Item(index) : 0;
}

std::int32_t TAlliance_Proposal::Get_Vote_For(int index) const {
  return std::max(m_Vote(index), 0);
}

std::int32_t TAlliance_Proposal::Get_Vote_Against(int index) const {
  const std::int32_t vote = m_Vote(index);
  // Negated in 64 bits because the lowest 32-bit value, which a loaded list can hold, has no
  // positive counterpart; it comes out as 2147483647.
  return vote < 0 ? Clamped(-static_cast<std::int64_t>(vote)) : 0;
}

std::string TAlliance_Proposal::Get_State_Text() const {
  if (m_state < Proposal_Open || m_state > Proposal_Rejected) return {};
  // States 1 to 3 pick entries 6 to 8, right after the five titles.
  return Main_Strings_Text(Sec::Politics_AllianceProposal, 5 + m_state);
}

// Doesn't look at m_state or the votes, so the caller must make sure the proposal was accepted and
// call this once; a second call would carry it out and log it again.
void TAlliance_Proposal::Apply_To_Alliance(TAlliance_Obj* alliance) const {
  if (!alliance) return;
  TEmpire* subject = Existing_Empire(m_subject);
  switch (m_kind) {
    case TProposal_Kind::Add_Member:
      alliance->Add_Member(m_subject);
      if (subject) {
        // Membership is kept on both sides, in the alliance and in the empire's politics, so the
        // two have to change together.
        subject->Get_Politics().Set_Alliance(alliance->Get_Id());
        Share_Contacts(*alliance, *subject);
      }
      break;
    case TProposal_Kind::Remove_Member:
      alliance->Remove_Member(m_subject);
      if (subject) subject->Get_Politics().Set_Alliance(0);
      break;
    case TProposal_Kind::Change_Rules:
      if (m_rules) alliance->Get_Rules().Assign(*m_rules);
      alliance->Refresh_Vote_Weights();
      break;
    case TProposal_Kind::Send_Message:
    case TProposal_Kind::Answer_Message:
      // The message itself writes its copies; nothing more is logged here.
      if (m_message && m_message->Message)
        Execute_Message(*m_message->Message, m_message->Text, false);
      return;
    default:
      return;
  }
  const TApplied_Messages messages = Applied_Messages(m_kind);
  const bool about_member = m_kind != TProposal_Kind::Change_Rules;
  const auto write = [&](TEmpire_Log_Entry_List& log, std::uint16_t owner, int message) {
    if (!Main_Strings) return;
    const std::string text =
        Filled(Main_Strings->Get_Log_Message_Text(message), *alliance, subject);
    if (text.empty()) return;
    log.Add_Entry(
        owner, 0, 0, Filled(Main_Strings->Get_Log_Message_Title(message), *alliance, subject), text,
        0, "", "", about_member ? 1 : 0, about_member ? m_subject : 0, messages.Entry_Kind, 2, 3);
  };
  write(alliance->Get_Event_Log(), alliance->Get_Id(), messages.Alliance_Message);
  if (subject && messages.Member_Message)
    write(subject->Get_Event_Log(), m_subject, messages.Member_Message);
}

// Load_From_Stream reads the same fields in the same order, so a change here needs its match
// there. Rules and message each follow a flag that tells whether they are present.
bool TAlliance_Proposal::Save_To_Stream(TWriter& writer) const {
  Stream_Write_Longint(writer, m_number);
  Stream_Write_Text(writer, m_title);
  Stream_Write_Word(writer, static_cast<std::uint16_t>(m_proposer));
  Stream_Write_Integer(writer, m_date);
  Stream_Write_Byte(writer, m_state);
  Stream_Write_Longint(writer, m_votes_for);
  Stream_Write_Longint(writer, m_votes_against);
  Stream_Write_Word_List(writer, m_voters);
  Stream_Write_Longint_List(writer, m_votes_cast);
  Stream_Write_Byte(writer, static_cast<std::uint8_t>(m_kind));
  bool written = true;
  Stream_Write_Boolean(writer, m_rules != nullptr);
  if (m_rules) written = m_rules->Save_To_Stream(writer);
  Stream_Write_Boolean(writer, m_message != nullptr);
  // The save stands left of the && so that the message is written even when the rules have failed.
  if (m_message) written = m_message->Save_To_Stream(writer) && written;
  Stream_Write_Word(writer, m_subject);
  return written;
}

bool TAlliance_Proposal::Load_From_Stream(TReader& reader) {
  // Needed because rules and message are only set when their flags say so; old ones would
  // otherwise survive in a reused object.
  Clear();
  m_number = Stream_Read_Longint(reader);
  m_title = Stream_Read_Text(reader);
  m_proposer = static_cast<std::int16_t>(Stream_Read_Word(reader));
  m_date = Stream_Read_Integer(reader);
  m_state = Stream_Read_Byte(reader);
  m_votes_for = Stream_Read_Longint(reader);
  m_votes_against = Stream_Read_Longint(reader);
  Stream_Read_Word_List(reader, m_voters);
  Stream_Read_Longint_List(reader, m_votes_cast);
  m_kind = static_cast<TProposal_Kind>(Stream_Read_Byte(reader));
  if (Stream_Read_Boolean(reader)) {
    m_rules = std::make_unique<TAlliance_Rules>();
    if (!m_rules->Load_From_Stream(reader)) return false;
  }
  if (Stream_Read_Boolean(reader)) {
    m_message = std::make_unique<TLog_Entry>();
    if (!m_message->Load_From_Stream(reader)) return false;
  }
  m_subject = Stream_Read_Word(reader);
  return true;
}

// ---- The list ----

void TAlliance_Proposal_List::Assign(const TAlliance_Proposal_List& other) {
  if (&other == this) return;
  Clear();
  for (const auto& proposal : other.m_proposals)
    m_proposals.push_back(std::make_unique<TAlliance_Proposal>(*proposal));
  m_counter = other.m_counter;
}

TAlliance_Proposal* TAlliance_Proposal_List::Get_Proposal(int index) const {
  return index >= 1 && index <= Count() ? m_proposals[index - 1].get() : nullptr;
}

TAlliance_Proposal* TAlliance_Proposal_List::Get_Proposal_By_Id(std::int32_t number) const {
  for (int i = Count(); i >= 1; --i)
    if (m_proposals[i - 1]->Get_Number() == number) return m_proposals[i - 1].get();
  return nullptr;
}

std::int32_t TAlliance_Proposal_List::Add_Proposal_Copy(const TAlliance_Proposal& proposal) {
  // Save_To_Stream writes the count as a 16-bit word, so 65535 is the most a list may hold. The
  // answer 0 means nothing was added; a new list gives 1 as its first number.
  if (Count() >= 65535) return 0;
  auto copy = std::make_unique<TAlliance_Proposal>(proposal);
  copy->Set_Number(++m_counter);
  m_proposals.push_back(std::move(copy));
  return m_counter;
}

void TAlliance_Proposal_List::Delete_Proposal(int index) {
  // Later proposals move down one index but keep their number and address, so a loop that deletes
  // by index should run backwards.
  if (index >= 1 && index <= Count()) m_proposals.erase(m_proposals.begin() + (index - 1));
}

void TAlliance_Proposal_List::Purge_Old_Proposals() {
  // Open proposals go as well as decided ones. With a step of 1 and a current date of 50 the limit
  // is 40: a proposal from 40 stays, one from 39 is deleted.
  const std::int32_t oldest = Current_Game_Date - Kept_Date_Steps * Game_Date_Step;
  std::erase_if(m_proposals,
                [oldest](const auto& proposal) { return proposal->Get_Date() < oldest; });
}

bool TAlliance_Proposal_List::Has_Unvoted_Proposal(std::uint16_t empire) const {
  for (const auto& proposal : m_proposals)
    if (!proposal->Has_Voted(empire)) return true;
  return false;
}

bool TAlliance_Proposal_List::Save_To_Stream(TWriter& writer) const {
  Stream_Write_Word(writer, static_cast<std::uint16_t>(Count()));
  bool written = true;
  for (const auto& proposal : m_proposals) written = proposal->Save_To_Stream(writer) && written;
  Stream_Write_Cardinal(writer, static_cast<std::uint32_t>(m_counter));
  return written;
}

bool TAlliance_Proposal_List::Load_From_Stream(TReader& reader) {
  Clear();
  const std::int32_t count = Read_Word_Count(reader, 65535, Smallest_Proposal_Bytes);
  for (std::int32_t i = 0; i < count; ++i) {
    auto proposal = std::make_unique<TAlliance_Proposal>();
    // Proposals read before the failure stay in the list and the counter keeps its value, so a
    // false answer leaves a partly loaded list.
    if (!proposal->Load_From_Stream(reader)) return false;
    m_proposals.push_back(std::move(proposal));
  }
  if (File_Version_At_Least("1.15"))
    m_counter = static_cast<std::int32_t>(Stream_Read_Cardinal(reader));
  return true;
}

// The host's checks of the diplomatic messages players send.

#include "empire/Politics_HostChecks.h"

#include <algorithm>

#include "core/Debug_Log.h"
#include "core/GameStringUtilities.h"
#include "empire/EmpireList.h"
#include "empire/Empire_EventLog.h"
#include "empire/Empire_PendingMessages.h"
#include "empire/Politics.h"
#include "empire/Politics_Parties.h"
#include "turn/GameOptions.h"

namespace {

constexpr int Treaty_Renewal_Element = 5;

bool Kind_Allowed(const TEmpire& sender, const TPolitics_Message_Values& message) {
  const std::uint8_t kind = message.Kind;
  const TPolitical_Status& status = sender.Get_Political_Status();
  std::uint8_t by = 0;
  if ((kind >= 6 && kind <= 9) || kind == 12 || kind == 13) {
    const TTreaty_Elements* held =
        status.Get_Treaty_Elements(message.Target_Kind, message.Target_Id);
    const bool renewal =
        (kind == 7 || kind == 9 || kind == 13) && held && held->Get_Element(Treaty_Renewal_Element);
    if (!renewal && !status.Allows_Query_18(by)) return false;
  }
  if ((kind == 22 || kind == 23 || kind == 25 || kind == 27) && !status.Allows_Query_19(by))
    return false;
  if ((kind == 4 || kind == 34) && !(Game_Options && Game_Options->Allow_Surrender)) return false;
  if (((kind >= 19 && kind <= 21) || kind == 33) && !(Game_Options && Game_Options->Allow_Gifts))
    return false;
  return true;
}

bool Acceptable(std::uint16_t sender, const TPolitics_Message_Values& message,
                const std::vector<TPolitics_Message_Values>& received) {
  const TEmpire* empire = Party_Empire_Object(Party_Empire, sender);
  if (!empire || message.Sender_Kind != Party_Empire || message.Sender_Id != sender ||
      message.Kind < 1 || message.Kind > Message_Kind_Count)
    return false;
  if (Is_Answer_Kind(message.Kind) &&
      std::none_of(received.begin(), received.end(), [&](const TPolitics_Message_Values& p) {
        return Is_Answer_To(message, p, sender);
      }))
    return false;
  if (message.Offer.Has_Count_Items() || !message.Offer.Can_Giver_Provide(sender)) return false;
  return Kind_Allowed(*empire, message);
}

// Marks the log's received entries that hold the proposal as answered.
void Mark_Answered(TEmpire_Log_Entry_List& log, const TPolitics_Message_Values& proposal) {
  for (int n = 1; n <= log.Count(); ++n) {
    TLog_Entry* entry = log.Get_Entry(n);
    if (entry->Entry_Kind == Received_Message_Entry && entry->Message == proposal)
      entry->Mark_Answered();
  }
}

}  // namespace

// The answer carries what the proposal carried: the treaty, the rules, or
// the packages the other way round.
bool Is_Answer_To(const TPolitics_Message_Values& answer, const TPolitics_Message_Values& proposal,
                  std::uint16_t sender) {
  if (!Is_Proposal_Kind(proposal.Kind) || proposal.Target_Kind != Party_Empire ||
      proposal.Target_Id != sender || proposal.Sender_Kind != answer.Target_Kind ||
      proposal.Sender_Id != answer.Target_Id)
    return false;
  switch (answer.Kind) {
    case 8:
    case 9:
      return answer.Treaty == proposal.Treaty;
    case 16:
      return answer.Offer == proposal.Demand && answer.Demand == proposal.Offer;
    case 20:
      return answer.Demand == proposal.Offer;
    case 23:
      return answer.Rules == proposal.Rules;
    default:
      return true;
  }
}

bool Check_Player_Message(std::uint16_t sender, const TPolitics_Message_Values& message,
                          const std::vector<TPolitics_Message_Values>& received) {
  if (Acceptable(sender, message, received)) return true;
  Write_Debug_Log_Line(1, "Refused diplomatic message of kind " + Int_To_Text(message.Kind) +
                              " from empire " + Int_To_Text(sender));
  return false;
}

std::vector<TPolitics_Message_Values> Unanswered_Proposals(const TEmpire& empire) {
  std::vector<TPolitics_Message_Values> proposals;
  const TEmpire_Log_Entry_List& log = empire.Get_Event_Log();
  for (int n = 1; n <= log.Count(); ++n) {
    const TLog_Entry* entry = log.Get_Entry(n);
    if (entry->Entry_Kind == Received_Message_Entry && !entry->Answered && entry->Message &&
        Is_Proposal_Kind(entry->Message->Kind))
      proposals.push_back(*entry->Message);
  }
  return proposals;
}

void Keep_Allowed_Player_Messages(TEmpire& empire, std::vector<TPolitics_Message_Values> received) {
  const auto sender = static_cast<std::uint16_t>(empire.Id);
  empire.Get_Pending_Messages().Keep_Only([&](const TPolitics_Message_Values& message) {
    if (!Check_Player_Message(sender, message, received)) return false;
    if (!Is_Answer_Kind(message.Kind)) return true;
    const auto answered = std::find_if(
        received.begin(), received.end(),
        [&](const TPolitics_Message_Values& p) { return Is_Answer_To(message, p, sender); });
    Mark_Answered(empire.Get_Event_Log(), *answered);
    received.erase(answered);
    return true;
  });
}

// Interface functions for scripts: political status, treaties, alliances, proposals and messages.

#include "script/Script_InterfaceFunctions_Diplomacy.h"

#include <array>
#include <vector>

#include "empire/Alliance.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_EventLog.h"
#include "empire/Politics_MessagePackage.h"
#include "script/Script_InterfaceFunctions.h"
#include "script/Script_InterfaceFunctions_Objects.h"

// Answers numbered script calls about contact, hostility, treaties, alliances and their proposals,
// and carries out the few that change them, such as votes, notes and turn resets. A handler reads
// its arguments by position, looks up the objects they name, and hands back one result. When a
// look-up fails, the result falls back to 0, false or an empty text and the game state stays as it
// was. The look-ups ahead of the unnamed namespace are shared with the event-log functions. A
// table pairs numbers with handlers, and the last function joins it with the message and log
// tables into one list.
bool Interface_Arg_Counted(int n) {
  const std::int32_t number = Interface_Arg_Long(n);
  return Empire_List && number >= 1 && number <= Empire_List->Count();
}

// The range check runs first, so a number outside 1 to the count gives nullptr without the empire
// look-up being tried.
TEmpire* Interface_Arg_Counted_Empire(int n) {
  return Interface_Arg_Counted(n) ? Interface_Arg_Empire(n) : nullptr;
}

// The list itself may not exist yet; that case looks the same to callers as an unknown id.
TAlliance_Obj* Interface_Arg_Alliance(int n) {
  return Alliance_List ? Alliance_List->Get_Alliance(Interface_Arg_Long(n)) : nullptr;
}

TLog_Entry* Interface_Arg_Log_Entry(int empire, int entry) {
  // The empire must exist even when the entry argument holds the pending id, so a script has to
  // name a valid empire to reach its own pending message.
  TEmpire* owner = Interface_Arg_Empire(empire);
  if (!owner) return nullptr;
  const std::int32_t id = Interface_Arg_Long(entry);
  // The pending message is kept outside the log, so its id has to be compared before the log is
  // searched. With nothing pending the id is 0 and the pointer is empty, so an entry argument of 0
  // yields nullptr here. The unique_ptr keeps ownership; the returned pointer ends with the
  // clean-up.
  return id == Pending_Message_Id ? Pending_Message.get()
                                  : owner->Get_Event_Log().Get_Entry_By_Id(id);
}

TPolitics_Message_Values* Interface_Arg_Log_Message(int empire, int entry) {
  TLog_Entry* found = Interface_Arg_Log_Entry(empire, entry);
  // Message is an optional part of the entry. The result points into the entry itself, so writes
  // through it change the log or the pending message directly.
  return found && found->Message ? &*found->Message : nullptr;
}

TMessage_Package* Message_Package(TPolitics_Message_Values* message, std::int32_t which) {
  // A selector other than 1 or 2 is refused here, which lets the next line treat everything that
  // is not 1 as the second package.
  if (!message || (which != 1 && which != 2)) return nullptr;
  return which == 1 ? &message->Offer : &message->Demand;
}

void Interface_List_Append(TLongintList& list, std::int32_t value) {
  // A value that finds the list full is dropped without notice. Callers that fill parallel lists
  // append to each in the same step, so lists that start at equal length stay aligned even at the
  // limit.
  if (list.Count() < TLongintList::Largest_Capacity) list.Add(value);
}

namespace {

// The target of argument 2 (an empire for the numbers below 2560, else an
// alliance) within the 16-bit range, as the status of the empire of
// argument 1 sees it; nullptr when either is not found.
const TPolitical_Status* Status_Toward(int& target) {
  // The target is written before the checks, so the caller's variable holds argument 2 even when
  // nullptr comes back. The status belongs to the empire of argument 1: swapping the arguments
  // asks for the other side's view.
  const TEmpire* empire = Interface_Arg_Empire(1);
  target = Interface_Arg_Long(2);
  return empire && Interface_Fits_16_Bits(target) ? &empire->Get_Political_Status() : nullptr;
}

// The number a script calls decides how its argument 2 is read: 2504 asks about an empire, 2566
// about an alliance. A new function that uses this helper must therefore take its number from the
// matching side of 2560.
std::uint8_t Target_Kind(std::int16_t number) {
  return number >= 2560 ? Political_Target_Alliance : Political_Target_Empire;
}

void Count_Contacts(std::int16_t) {
  const TEmpire* empire = Interface_Arg_Empire(1);
  Interface_Result_Long(empire ? empire->Get_Politics().Count_Contacted_Empires() : 0);
}

// Each question exists twice, once per kind of target, and the pair shares a case. For example,
// 2502 and 2567 both ask about hostility; Target_Kind turns 2567 into an alliance question because
// it is not below 2560. Without a status the answer stays false, which a script cannot tell from a
// real no.
void Status_Question(std::int16_t number) {
  int target = 0;
  const TPolitical_Status* status = Status_Toward(target);
  const std::uint8_t kind = Target_Kind(number);
  bool answer = false;
  if (status) switch (number) {
      case 2501:
      case 2560:
        answer = status->Has_Contact_With(kind, target);
        break;
      case 2502:
      case 2567:
        answer = status->Is_Hostile_To(kind, target);
        break;
      case 2503:
      case 2568:
        answer = status->Is_Friendly_To(kind, target);
        break;
      default:  // 2504
        answer = status->Is_Red_State(kind, target);
        break;
    }
  Interface_Result_Boolean(answer);
}

void Alliance_State(std::int16_t number) {
  int target = 0;
  const TPolitical_Status* status = Status_Toward(target);
  std::int32_t value = 0;
  // 2561 reads the state itself and 2562 the turns spent in it; both give 0 when the empire is not
  // found or the target does not fit.
  if (status)
    value = number == 2561 ? status->Get_State(Political_Target_Alliance, target)
                           : status->Get_Turns_In_State(Political_Target_Alliance, target);
  Interface_Result_Long(value);
}

// Both empires counted (2510) or existing (2511, 2512).
void Empire_State(std::int16_t number) {
  const TEmpire* empire =
      number == 2510 ? Interface_Arg_Counted_Empire(1) : Interface_Arg_Empire(1);
  // 2510 demands that both numbers lie within the empire count, while 2511 and 2512 accept what
  // the general empire look-up finds. Both sides pass the same kind of test before the status is
  // read.
  const bool other = number == 2510 ? Interface_Arg_Counted(2) : Interface_Arg_Empire(2) != nullptr;
  const std::int32_t target = Interface_Arg_Long(2);
  std::int32_t value = 0;
  // 2510 and 2511 differ in their argument test alone and read the same state; 2512 reads the
  // turns instead.
  if (empire && other)
    value = number == 2512
                ? empire->Get_Political_Status().Get_Turns_In_State(Political_Target_Empire, target)
                : empire->Get_Political_Status().Get_State(Political_Target_Empire, target);
  Interface_Result_Long(value);
}

void Same_Controller_Kind(std::int16_t) {
  const TEmpire* empire = Interface_Arg_Empire(1);
  const TEmpire* other = Interface_Arg_Empire(2);
  // The tests run from left to right, so the second empire is known to exist before it is
  // dereferenced.
  Interface_Result_Boolean(empire && other &&
                           empire->Get_Politics().Is_Same_Controller_Kind(*other));
}

void Is_Leading_Empire(std::int16_t) {
  const TEmpire* empire = Interface_Arg_Empire(1);
  // Argument 2 must name an existing empire as well as equal the chosen number, so a number
  // without an empire behind it never counts as a match.
  Interface_Result_Boolean(empire && Interface_Arg_Empire(2) &&
                           empire->Get_Ministers().Get_Chosen_Empire() == Interface_Arg_Long(2));
}

// 2523 toward an empire, 2566 toward an alliance.
void Status_Name(std::int16_t number) {
  const TEmpire* empire = Interface_Arg_Counted_Empire(1);
  const std::int32_t target = Interface_Arg_Long(2);
  // An empire target has to be within the count, but an alliance target is checked for its 16-bit
  // range alone; whether that alliance exists is left to the status look-up.
  const bool found = number == 2523 ? Interface_Arg_Counted(2) : Interface_Fits_16_Bits(target);
  Interface_Result_String(
      empire && found ? empire->Get_Political_Status().Get_Status_Name(Target_Kind(number), target)
                      : std::string());
}

void Trade_Percent(std::int16_t) {
  const TEmpire* empire = Interface_Arg_Counted_Empire(1);
  Interface_Result_Real(empire && Interface_Arg_Counted(2)
                            ? empire->Get_Political_Status().Get_Trade_Percent(
                                  Political_Target_Empire, Interface_Arg_Long(2))
                            : 0.0);
}

void Restart_Turns(std::int16_t) {
  TEmpire* empire = Interface_Arg_Counted_Empire(1);
  TEmpire* other = Interface_Arg_Counted_Empire(2);
  // Each empire keeps its own turn count toward the other, so both records are reset together.
  // Resetting one side would leave the two disagreeing about how long the state has lasted.
  if (empire && other) {
    empire->Get_Political_Status().Reset_Turns(Political_Target_Empire, other->Id);
    other->Get_Political_Status().Reset_Turns(Political_Target_Empire, empire->Id);
  }
  Interface_Result_Boolean(empire && other);
}

void Treaty_Elements_Held(std::int16_t) {
  TLongintList* numbers = Interface_Arg_Long_List(3);
  TLongintList* values = Interface_Arg_Long_List(4);
  const TEmpire* empire = Interface_Arg_Empire(1);
  const std::int32_t target = Interface_Arg_Long(2);
  const TTreaty_Elements* treaty =
      empire && Interface_Fits_16_Bits(target)
          ? empire->Get_Political_Status().Get_Treaty_Elements(Political_Target_Empire, target)
          : nullptr;
  // Both lists must be there before either is emptied. They are emptied even when no treaty is
  // found, so the script then sees two empty lists and not leftovers from an earlier call.
  if (numbers && values) {
    numbers->Clear();
    values->Clear();
    // Elements are numbered from 1, and a missing treaty ends the loop at once. If elements 1 and
    // 3 are on, the first list becomes 1, 3 and the second holds their values at the same
    // positions.
    for (int n = 1; treaty && n <= Treaty_Element_Count; ++n)
      if (treaty->Get_Element(n)) {
        Interface_List_Append(*numbers, n);
        Interface_List_Append(*values, treaty->Get_Element_Value(n));
      }
  }
  Interface_Result_Boolean(false);
}

// 2520 and 2521 note on an empire (both existing), 2564 and 2565 on an
// alliance.
void Set_Note(std::int16_t number) {
  TEmpire* empire = Interface_Arg_Empire(1);
  const bool on_empire = number == 2520 || number == 2521;
  // For an alliance note the existence of the empire that keeps it is enough; the alliance number
  // is passed on unchecked, and the result is still true.
  const bool found = empire && (!on_empire || Interface_Arg_Empire(2));
  if (found) {
    TMinisters& ministers = empire->Get_Ministers();
    const int kind = on_empire ? Political_Target_Empire : Political_Target_Alliance;
    // The even numbers store a text and the odd ones a number, so argument 3 is read as a string
    // or as a long to match.
    if (number == 2520 || number == 2564)
      ministers.Set_Party_Text(kind, Interface_Arg_Long(2), Interface_Arg_String(3));
    else
      ministers.Set_Party_Value(kind, Interface_Arg_Long(2), Interface_Arg_Long(3));
  }
  Interface_Result_Boolean(found);
}

void Alliance_Of(std::int16_t) {
  const TEmpire* empire = Interface_Arg_Empire(1);
  Interface_Result_Long(empire ? empire->Get_Politics().Alliance_Id : 0);
}

void Proposal_Count(std::int16_t) {
  TAlliance_Obj* alliance = Interface_Arg_Alliance(1);
  Interface_Result_Long(alliance ? alliance->Get_Open_Proposals().Count() : 0);
}

// Accepts a null alliance so that callers can pass a look-up straight in. A proposal that is found
// therefore proves that the alliance exists too, which Cast_Vote relies on.
TAlliance_Proposal* Arg_Proposal(TAlliance_Obj* alliance) {
  return alliance ? alliance->Get_Open_Proposals().Get_Proposal(Interface_Arg_Long(2)) : nullptr;
}

void Proposal_Value(std::int16_t number) {
  const TAlliance_Proposal* proposal = Arg_Proposal(Interface_Arg_Alliance(1));
  std::int32_t value = 0;
  if (proposal) switch (number) {
      case 2552:
        value = proposal->Get_State();
        break;
      case 2553:
        value = proposal->Get_Date();
        break;
      case 2554:
        value = static_cast<std::int32_t>(proposal->Get_Kind());
        break;
      default:  // 2555
        value = proposal->Get_Proposer();
        break;
    }
  Interface_Result_Long(value);
}

// Only a member's vote counts: a vote from outside would decide a
// proposal once as many empires voted as there are members.
void Cast_Vote(std::int16_t) {
  TAlliance_Obj* alliance = Interface_Arg_Alliance(1);
  TAlliance_Proposal* proposal = Arg_Proposal(alliance);
  const std::int32_t empire = Interface_Arg_Long(3);
  // The range is checked before the number is narrowed. Without that, 65537 would wrap to 1 and be
  // taken for empire 1.
  if (proposal && Interface_Fits_16_Bits(empire) &&
      alliance->Is_Member(static_cast<std::uint16_t>(empire))) {
    const auto voter = static_cast<std::uint16_t>(empire);
    // Argument 4 is a yes vote when it is exactly 1; other numbers count as not in favour. Weight,
    // votes needed and member count are read afresh for this vote, so it is judged by the
    // membership as it stands now.
    proposal->Cast_Vote(voter, Interface_Arg_Long(4) == 1, alliance->Get_Member_Vote_Weight(voter),
                        alliance->Get_Votes_Needed(), alliance->Get_Member_Count());
  }
  // The result tells that the proposal was found, not that the vote was counted: a non-member's
  // call also returns true.
  Interface_Result_Boolean(proposal != nullptr);
}

// Kind 1 proposes taking the other empire in, kind 2 sending it out.
void New_Proposal(std::int16_t) {
  TAlliance_Obj* alliance = Interface_Arg_Alliance(1);
  const std::int32_t proposer = Interface_Arg_Long(2);
  const std::int32_t kind = Interface_Arg_Long(3);
  const std::int32_t other = Interface_Arg_Long(4);
  // Everything is checked before a proposal is built, so a wrong kind or an oversized number adds
  // nothing to the list.
  const bool made = alliance && (kind == 1 || kind == 2) && Interface_Fits_16_Bits(proposer) &&
                    Interface_Fits_16_Bits(other);
  if (made) {
    TAlliance_Proposal proposal;
    if (kind == 1)
      proposal.Init_Add_Member(static_cast<std::int16_t>(proposer),
                               static_cast<std::uint16_t>(other));
    else
      proposal.Init_Remove_Member(static_cast<std::int16_t>(proposer),
                                  static_cast<std::uint16_t>(other));
    // The proposal is a local object that ends with this block, so the list has to take a copy.
    alliance->Get_Open_Proposals().Add_Proposal_Copy(proposal);
  }
  Interface_Result_Boolean(made);
}

void Alliance_Name(std::int16_t) {
  const TAlliance_Obj* alliance = Interface_Arg_Alliance(1);
  Interface_Result_String(alliance ? alliance->Get_Name() : std::string());
}

void Highest_Member_Note(std::int16_t) {
  const TAlliance_Obj* alliance = Interface_Arg_Alliance(1);
  Interface_Result_Long(
      alliance ? alliance->Get_Highest_Member_Note(Political_Target_Empire, Interface_Arg_Long(2))
               : 0);
}

// Handlers with a default case depend on this table: a new number entered for Status_Question
// without its own case would be answered as 2504. The array size must grow with the rows, since
// too many rows fail to compile and too few leave empty entries at the end.
constexpr std::array<TInterface_Function, 34> Diplomacy_Functions{{
    {2500, Count_Contacts},
    {2501, Status_Question},
    {2502, Status_Question},
    {2503, Status_Question},
    {2504, Status_Question},
    {2510, Empire_State},
    {2511, Empire_State},
    {2512, Empire_State},
    {2513, Same_Controller_Kind},
    {2514, Is_Leading_Empire},
    {2520, Set_Note},
    {2521, Set_Note},
    {2523, Status_Name},
    {2524, Trade_Percent},
    {2525, Restart_Turns},
    {2550, Alliance_Of},
    {2551, Proposal_Count},
    {2552, Proposal_Value},
    {2553, Proposal_Value},
    {2554, Proposal_Value},
    {2555, Proposal_Value},
    {2556, Cast_Vote},
    {2557, New_Proposal},
    {2558, Alliance_Name},
    {2559, Highest_Member_Note},
    {2560, Status_Question},
    {2561, Alliance_State},
    {2562, Alliance_State},
    {2564, Set_Note},
    {2565, Set_Note},
    {2566, Status_Name},
    {2567, Status_Question},
    {2568, Status_Question},
    {2569, Treaty_Elements_Held},
}};

std::vector<TInterface_Function> All_Functions() {
  std::vector<TInterface_Function> all(Diplomacy_Functions.begin(), Diplomacy_Functions.end());
  // The two groups are spans over tables owned elsewhere; their rows are copied in behind this
  // file's own.
  for (auto group : {Diplomacy_Message_Functions(), Diplomacy_Log_Functions()})
    all.insert(all.end(), group.begin(), group.end());
  return all;
}

}  // namespace

std::span<const TInterface_Function> Interface_Diplomacy_Functions() {
  // Built on the first call and kept for the rest of the run. The returned span points into this
  // vector, so the vector must stay static and unchanged.
  static const std::vector<TInterface_Function> all = All_Functions();
  return all;
}

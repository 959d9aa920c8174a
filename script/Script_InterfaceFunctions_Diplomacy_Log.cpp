// Interface functions for scripts: reading the event log's entries and the
// diplomatic messages they carry, and copying parts between messages.

#include <array>
#include <vector>

#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_EventLog.h"
#include "empire/Politics.h"
#include "empire/Politics_MessagePackage.h"
#include "empire/Politics_Parties.h"
#include "script/Script_InterfaceFunctions.h"
#include "script/Script_InterfaceFunctions_Diplomacy.h"
#include "script/Script_InterfaceFunctions_Objects.h"

namespace {

// The message parts 2505 to 2507 copy from the first entry to the second.
void Copy_Message_Part(std::int16_t number) {
  // Argument 1 names the log for both entries, so parts are copied within one empire's log. Either
  // entry may also be the pending message, which lets a script take over terms from a received
  // message into the one it is composing.
  const TPolitics_Message_Values* from = Interface_Arg_Log_Message(1, 2);
  TPolitics_Message_Values* to = Interface_Arg_Log_Message(1, 3);
  // Two arguments with the same id give the same object; the last test skips assigning a part to
  // itself.
  if (from && to && from != to) {
    if (number == 2505) to->Rules.Assign(from->Rules);
    // Offer and demand travel together: there is no number for copying one package alone.
    if (number == 2506) {
      to->Offer.Assign(from->Offer);
      to->Demand.Assign(from->Demand);
    }
    if (number == 2507) to->Treaty.Assign(from->Treaty);
  }
  Interface_Result_Boolean(true);
}

void First_Message_From(std::int16_t) {
  const TEmpire* empire = Interface_Arg_Counted_Empire(1);
  std::string text;
  if (empire && Interface_Arg_Counted(2)) {
    const TEmpire_Log_Entry_List& log = empire->Get_Event_Log();
    // The search returns positions in the log, not entry ids, which is why Get_Entry reads the
    // result. The empty check must come before front, which is undefined on an empty vector.
    const std::vector<int> found = log.Find_Messages_From(Party_Empire, Interface_Arg_Long(2));
    if (!found.empty()) text = log.Get_Entry(found.front())->Text;
  }
  Interface_Result_String(text);
}

void Delete_Messages_From(std::int16_t) {
  TEmpire* empire = Interface_Arg_Counted_Empire(1);
  // Both numbers must lie within the empire count; otherwise nothing is deleted.
  if (empire && Interface_Arg_Counted(2))
    empire->Get_Event_Log().Delete_Messages_From(Party_Empire, Interface_Arg_Long(2));
  Interface_Result_Boolean(false);
}

// 2600 every unread entry, 2608 only the received messages.
void Unread_Entries(std::int16_t number) {
  TLongintList* list = Interface_Arg_Long_List(2);
  const TEmpire* empire = Interface_Arg_Empire(1);
  // The list is emptied before the empire is tested, so an unknown empire leaves an empty list and
  // not old ids.
  if (list) list->Clear();
  const TEmpire_Log_Entry_List* log = empire ? &empire->Get_Event_Log() : nullptr;
  // Log positions start at 1 and run up to and including the count, so the pointer from Get_Entry
  // is dereferenced only within that range.
  for (int n = 1; list && log && n <= log->Count(); ++n) {
    const TLog_Entry& entry = *log->Get_Entry(n);
    if (!entry.Read && (number == 2600 || entry.Entry_Kind == Received_Message_Entry))
      Interface_List_Append(*list, entry.Entry_Id);
  }
  Interface_Result_Boolean(true);
}

// Keeps empire and alliance numbers apart, as both are stored in the same id field. For a party of
// alliance 7, 2601 asks for an empire and gets 0, while 2726 asks for an alliance and gets 7.
std::int32_t Party_Id_Of_Kind(std::uint8_t kind, std::int32_t id, std::uint8_t wanted) {
  return kind == wanted ? id : 0;
}

// One handler serves the plain fields of an entry. An entry that is not found gives 0, the same as
// a field that holds 0. The default case answers 2607, so a further number needs its own case.
void Entry_Value(std::int16_t number) {
  const TLog_Entry* entry = Interface_Arg_Log_Entry(1, 2);
  std::int32_t value = 0;
  if (entry) switch (number) {
      case 2601:
      case 2726:
        value = Party_Id_Of_Kind(entry->Party_Kind, entry->Party_Id,
                                 number == 2601 ? Party_Empire : Party_Alliance);
        break;
      case 2602:
        value = entry->First_Id;
        break;
      case 2603:
        value = entry->Second_Id;
        break;
      case 2604:
        value = entry->Entry_Kind;
        break;
      case 2605:
        value = entry->Game_Date;
        break;
      case 2606:
        value = entry->Grade;
        break;
      default:  // 2607
        value = entry->Category;
        break;
    }
  Interface_Result_Long(value);
}

const TCombat_Message_Values* Arg_Combat_Report() {
  const TLog_Entry* entry = Interface_Arg_Log_Entry(1, 2);
  // The report is an optional part, so its presence is tested before it is dereferenced. The
  // pointer reaches into the entry and lasts no longer than that does.
  return entry && entry->Has_Combat_Report() ? &*entry->Combat : nullptr;
}

// The first four empires of the entry's combat report go into arguments 3
// to 6; an entry without a report leaves them as they are.
void Combat_Summary(std::int16_t) {
  const TCombat_Message_Values* report = Arg_Combat_Report();
  if (report) {
    // The report fills 16-bit variables, while arguments are set as longs, so the values pass
    // through this array, which starts out as zeros.
    std::array<std::uint16_t, 4> empires{};
    report->Get_First_Four_Empires(empires[0], empires[1], empires[2], empires[3]);
    // The index is shifted by 3: element 0 goes to argument 3 and element 3 to argument 6.
    for (int n = 0; n < 4; ++n) Interface_Set_Arg_Long(n + 3, empires[std::size_t(n)]);
  }
  Interface_Result_Boolean(report != nullptr);
}

void Combat_Result(std::int16_t) {
  const TCombat_Message_Values* report = Arg_Combat_Report();
  // Argument 1 does two jobs: it names the empire whose log holds the entry and the empire whose
  // ship status is read from the report.
  const std::int32_t empire = Interface_Arg_Long(1);
  Interface_Result_Long(report && Interface_Fits_16_Bits(empire)
                            ? report->Get_Ship_Status(static_cast<std::uint16_t>(empire))
                            : 0);
}

TMessage_Package* Arg_Package() {
  // A missing entry, an entry without a message and a selector other than 1 or 2 all come out as
  // nullptr, so callers need one test.
  return Message_Package(Interface_Arg_Log_Message(1, 2), Interface_Arg_Long(3));
}

void Package_Can_Be_Given(std::int16_t) {
  const TMessage_Package* package = Arg_Package();
  const std::int32_t empire = Interface_Arg_Long(1);
  // The giver tested is the empire of argument 1, the owner of the log, whichever package argument
  // 3 selects. The range test guards the narrowing cast.
  Interface_Result_Boolean(package && Interface_Fits_16_Bits(empire) &&
                           package->Can_Giver_Provide(static_cast<std::uint16_t>(empire)));
}

void Package_Has_Counts(std::int16_t) {
  const TMessage_Package* package = Arg_Package();
  Interface_Result_Boolean(package && package->Has_Count_Items());
}

void Package_Items(std::int16_t) {
  const TMessage_Package* package = Arg_Package();
  TLongintList* kinds = Interface_Arg_Long_List(4);
  TLongintList* ids = Interface_Arg_Long_List(5);
  TLongintList* amounts = Interface_Arg_Long_List(6);
  // All three lists are needed before anything is added. One item adds one value to each, so
  // position n of the kinds, ids and amounts describes the same item. The lists are not emptied
  // here, so items are added behind what they already hold.
  for (int n = 1; package && kinds && ids && amounts && n <= package->Count(); ++n) {
    Interface_List_Append(*kinds, package->Get_Item_Kind(n));
    Interface_List_Append(*ids, package->Get_Item_Id(n));
    Interface_List_Append(*amounts, package->Get_Item_Amount(n));
  }
  // True means that the package was found, even if it is empty or a list argument was missing.
  Interface_Result_Boolean(package != nullptr);
}

// Empties the two lists, then adds the number and value of every one of the
// count switched on.
template <typename TRead>
void List_Switched_On(int count, TRead read) {
  TLongintList* numbers = Interface_Arg_Long_List(3);
  TLongintList* values = Interface_Arg_Long_List(4);
  // Both lists are checked before either is emptied, so a call with one list missing leaves the
  // other as it was.
  if (!numbers || !values) return;
  numbers->Clear();
  values->Clear();
  for (int n = 1; n <= count; ++n) {
    std::uint8_t value = 0;
    // The reader reports through its return value whether number n is on and puts the value into
    // its second parameter. It may write a value for one that is off; skipping here discards it,
    // and the variable starts again at 0 in the next round.
    if (!read(n, value)) continue;
    Interface_List_Append(*numbers, n);
    Interface_List_Append(*values, value);
  }
}

void Alliance_Rules_On(std::int16_t) {
  // Entry and message are looked up separately because the result and the lists depend on
  // different things: an entry without a message still returns true, but the lists are then left
  // untouched.
  const TLog_Entry* entry = Interface_Arg_Log_Entry(1, 2);
  const TPolitics_Message_Values* message = Interface_Arg_Log_Message(1, 2);
  if (message)
    List_Switched_On(Alliance_Rule_Count, [&](int n, std::uint8_t& value) {
      value = message->Rules.Get_Rule_Value(n);
      return message->Rules.Get_Rule(n) != 0;
    });
  Interface_Result_Boolean(entry != nullptr);
}

// Works as Alliance_Rules_On does, with the treaty's elements in place of the rules. It reads the
// treaty proposed in the message, whereas Treaty_Elements_Held reads the one in the empire's
// political status.
void Treaty_Elements_On(std::int16_t) {
  const TLog_Entry* entry = Interface_Arg_Log_Entry(1, 2);
  const TPolitics_Message_Values* message = Interface_Arg_Log_Message(1, 2);
  if (message)
    List_Switched_On(Treaty_Element_Count, [&](int n, std::uint8_t& value) {
      value = message->Treaty.Get_Element_Value(n);
      return message->Treaty.Get_Element(n) != 0;
    });
  Interface_Result_Boolean(entry != nullptr);
}

void Message_Value(std::int16_t number) {
  const TPolitics_Message_Values* message = Interface_Arg_Log_Message(1, 2);
  std::int32_t value = 0;
  if (message) switch (number) {
      case 2706:
        value = message->Kind;
        break;
      // Sender and mentioned party each have one number for an empire and one for an alliance, and
      // the one that does not fit the stored kind gives 0.
      case 2707:
      case 2724:
        value = Party_Id_Of_Kind(message->Sender_Kind, message->Sender_Id,
                                 number == 2707 ? Party_Empire : Party_Alliance);
        break;
      case 2708:
        // The target has an empire number only, so a message addressed to an alliance gives 0
        // here.
        value = Party_Id_Of_Kind(message->Target_Kind, message->Target_Id, Party_Empire);
        break;
      case 2709:
        value = message->Tone;
        break;
      case 2710:
      case 2725:
        value = Party_Id_Of_Kind(message->Mentioned_Kind, message->Mentioned_Id,
                                 number == 2710 ? Party_Empire : Party_Alliance);
        break;
      case 2711:
        value = message->System_Id;
        break;
      default:  // 2712
        value = message->Planet_Id;
        break;
    }
  Interface_Result_Long(value);
}

// The treaty's four values are the kinds and ids of its two parties.
void Treaty_Values(std::int16_t) {
  const TPolitics_Message_Values* message = Interface_Arg_Log_Message(1, 2);
  // Stands in when there is no message, so arguments 3 to 6 are always overwritten, with the
  // parties of a fresh treaty in that case. Being a named local, it outlives the reference bound
  // to it below.
  const TTreaty_Elements empty;
  const TTreaty_Elements& treaty = message ? message->Treaty : empty;
  Interface_Set_Arg_Long(3, treaty.Party_1.Kind);
  Interface_Set_Arg_Long(4, treaty.Party_1.Id);
  Interface_Set_Arg_Long(5, treaty.Party_2.Kind);
  Interface_Set_Arg_Long(6, treaty.Party_2.Id);
  Interface_Result_Boolean(Interface_Arg_Log_Entry(1, 2) != nullptr);
}

void Set_Treaty_Values(std::int16_t) {
  TPolitics_Message_Values* message = Interface_Arg_Log_Message(1, 2);
  // The arguments have the same order as in Treaty_Values, kind and id of the first party and then
  // of the second, so values read there can be written back here. The change is made in the
  // entry's own message, and the result is true for an entry without one although nothing is
  // stored.
  if (message)
    message->Treaty.Set_Parties(
        static_cast<std::uint8_t>(Interface_Arg_Long(3)), Interface_Arg_Long(4),
        static_cast<std::uint8_t>(Interface_Arg_Long(5)), Interface_Arg_Long(6));
  Interface_Result_Boolean(Interface_Arg_Log_Entry(1, 2) != nullptr);
}

void Treaty_Name(std::int16_t) {
  // The name is the one stored in this message's treaty; an empty text may mean no message or no
  // name.
  const TPolitics_Message_Values* message = Interface_Arg_Log_Message(1, 2);
  Interface_Result_String(message ? message->Treaty.Name : std::string());
}

void Rules_Name(std::int16_t) {
  const TPolitics_Message_Values* message = Interface_Arg_Log_Message(1, 2);
  Interface_Result_String(message ? message->Rules.Name : std::string());
}

void Package_Candidates(std::int16_t) {
  TLongintList* list = Interface_Arg_Long_List(5);
  if (list) {
    list->Clear();
    // The candidates come from the arguments alone, without any log entry. Argument 5 is the list
    // that receives them, which is why the inputs skip from 4 to 6. Ids beyond the list's capacity
    // are dropped, and the result is true even without a list.
    for (const std::int32_t id : Get_Package_Candidates(
             static_cast<std::uint8_t>(Interface_Arg_Long(1)), Interface_Arg_Long(2),
             static_cast<std::uint8_t>(Interface_Arg_Long(3)), Interface_Arg_Long(4),
             static_cast<std::uint8_t>(Interface_Arg_Long(6)), Interface_Arg_Boolean(7),
             Interface_Arg_Boolean(8)))
      Interface_List_Append(*list, id);
  }
  Interface_Result_Boolean(true);
}

// Numbers that share a handler are told apart inside it, and in Entry_Value and Message_Value the
// default case takes what has no case of its own. A new row needs a matching case there and a
// larger array size.
constexpr std::array<TInterface_Function, 36> Functions{{
    {2505, Copy_Message_Part},  {2506, Copy_Message_Part},    {2507, Copy_Message_Part},
    {2526, First_Message_From}, {2527, Delete_Messages_From}, {2600, Unread_Entries},
    {2601, Entry_Value},        {2602, Entry_Value},          {2603, Entry_Value},
    {2604, Entry_Value},        {2605, Entry_Value},          {2606, Entry_Value},
    {2607, Entry_Value},        {2608, Unread_Entries},       {2609, Combat_Summary},
    {2610, Combat_Result},      {2701, Package_Can_Be_Given}, {2702, Package_Has_Counts},
    {2703, Package_Items},      {2704, Package_Candidates},   {2705, Alliance_Rules_On},
    {2706, Message_Value},      {2707, Message_Value},        {2708, Message_Value},
    {2709, Message_Value},      {2710, Message_Value},        {2711, Message_Value},
    {2712, Message_Value},      {2713, Treaty_Elements_On},   {2714, Treaty_Values},
    {2715, Set_Treaty_Values},  {2721, Treaty_Name},          {2722, Rules_Name},
    {2724, Message_Value},      {2725, Message_Value},        {2726, Entry_Value},
}};

}  // namespace

std::span<const TInterface_Function> Diplomacy_Log_Functions() {
  // The table has static storage, so the span made from it stays valid after the return.
  return Functions;
}

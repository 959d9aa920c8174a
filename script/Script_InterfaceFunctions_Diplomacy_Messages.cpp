// Interface functions for scripts: composing a diplomatic message as the
// pending message and sending it.

#include <array>
#include <utility>

#include "core/Global.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_EventLog.h"
#include "empire/Politics.h"
#include "empire/Politics_MessagePackage.h"
#include "empire/Politics_Parties.h"
#include "script/Script_InterfaceFunctions.h"
#include "script/Script_InterfaceFunctions_Diplomacy.h"
#include "script/Script_InterfaceFunctions_Objects.h"
#include "turn/GameOptions.h"

// Lets scripts compose one diplomatic message at a time and send it. 2508 starts the message for
// an empire, the setters fill it in, and 2515 checks it and passes it with its text to
// Execute_Message. These three variables are the state the functions share: the entry, the id a
// script must present, and the text, which is held beside the message until it is sent. Apart from
// 2508, the functions that touch the message reach it through Interface_Arg_Pending, so an unknown
// id changes nothing and yields false.
std::unique_ptr<TLog_Entry> Pending_Message;
std::int32_t Pending_Message_Id = 0;
std::string Pending_Message_Text;

// Afterwards no id matches, and pointers got earlier from Interface_Arg_Pending are dangling.
void Free_Pending_Message() {
  Pending_Message_Id = 0;
  Pending_Message_Text.clear();
  Pending_Message.reset();
}

TPolitics_Message_Values* Interface_Arg_Pending(int n) {
  // The null test has to come first: after Free_Pending_Message the stored id is 0, and a script
  // passing 0, the result of a failed 2508, would otherwise match it.
  if (!Pending_Message || Interface_Arg_Long(n) != Pending_Message_Id) return nullptr;
  // Relies on New_Message filling Message as soon as it makes the entry. The pointer leads into
  // that entry and ends with it.
  return &*Pending_Message->Message;
}

namespace {

// An unknown empire gives 0 and leaves an earlier pending message as it was. The id is the same
// constant each time, so an id kept from an earlier message refers to the newest one.
void New_Message(std::int16_t) {
  const TEmpire* empire = Interface_Arg_Empire(1);
  if (empire) {
    Pending_Message = std::make_unique<TLog_Entry>();
    Pending_Message->Message.emplace().Set_Header(0, Party_Empire, empire->Id, 0, 0, 0);
    Pending_Message_Id = New_Pending_Message_Id;
    // Text set for the previous message would otherwise be sent with this one.
    Pending_Message_Text.clear();
  }
  Interface_Result_Long(empire ? New_Pending_Message_Id : 0);
}

void Message_Kind_Name(std::int16_t) {
  Interface_Result_String(Get_Message_Kind_Name(Interface_Arg_Long(1)));
}

// The script's own check of what its game allows: surrender and gifts by
// the game's options, treaties and alliance matters by what the current
// empire's treaties and alliance rules allow.
bool May_Send(const TPolitics_Message_Values& message) {
  const int kind = message.Kind;
  // Null without an empire list. The treaty and alliance kinds then pass, whereas surrender and
  // gifts are refused when the options are missing.
  const TEmpire* current = Empire_List ? Empire_List->Get_Empire(Current_Empire_Number) : nullptr;
  std::uint8_t by = 0;
  if (kind == 4 || kind == 34) return Game_Options && Game_Options->Allow_Surrender;
  if ((kind >= 19 && kind <= 21) || kind == 33) return Game_Options && Game_Options->Allow_Gifts;
  if ((kind >= 6 && kind <= 9) || kind == 12 || kind == 13)
    return !current || current->Get_Political_Status().Allows_Query_18(by);
  if (kind == 22 || kind == 23 || kind == 25 || kind == 27)
    return !current || current->Get_Political_Status().Allows_Query_19(by);
  // Kinds in none of the groups, such as 5, are not restricted here.
  return true;
}

// The tests run in order and stop at the first failure, so Execute_Message sees just a known and
// permitted message. Nothing is freed here after sending.
void Send_Message(std::int16_t) {
  const TPolitics_Message_Values* message = Interface_Arg_Pending(1);
  Interface_Result_Boolean(message && May_Send(*message) &&
                           Execute_Message(*message, Pending_Message_Text, true));
}

void Set_Text(std::int16_t) {
  const bool pending = Interface_Arg_Pending(1) != nullptr;
  if (pending) Pending_Message_Text = Interface_Arg_String(2);
  Interface_Result_Boolean(pending);
}

// Serves eight numbers that differ in the field they write. Values are not checked against the
// game's objects.
void Set_Value(std::int16_t number) {
  TPolitics_Message_Values* message = Interface_Arg_Pending(1);
  const std::int32_t value = Interface_Arg_Long(2);
  if (message) switch (number) {
      case 2517:
      case 2563:
        message->Target_Kind = number == 2517 ? Party_Empire : Party_Alliance;
        message->Target_Id = value;
        break;
      case 2518:
        // Keeps the low byte: 260 is stored as 4.
        message->Tone = static_cast<std::uint8_t>(value);
        break;
      case 2519:
        message->Kind = static_cast<std::uint8_t>(value);
        break;
      case 2716:
      case 2727:
        message->Set_Mentioned_Party(number == 2716 ? Party_Empire : Party_Alliance, value);
        break;
      case 2717:
        message->Planet_Id = value;
        break;
      // A number added to the table without its own case would end up here and overwrite the
      // system.
      default:  // 2718
        message->System_Id = value;
        break;
    }
  Interface_Result_Boolean(message != nullptr);
}

void Swap_Packages(std::int16_t) {
  TPolitics_Message_Values* message = Interface_Arg_Pending(1);
  if (message) std::swap(message->Offer, message->Demand);
  Interface_Result_Boolean(message != nullptr);
}

// The result tells whether the message was found, not whether an item was added: a package number
// that yields no package still gives true.
void Add_Package_Item(std::int16_t) {
  TPolitics_Message_Values* message = Interface_Arg_Pending(1);
  if (TMessage_Package* package = Message_Package(message, Interface_Arg_Long(2))) {
    // Narrowed once, so that the item's name and its stored kind come from the same byte.
    const auto kind = static_cast<std::uint8_t>(Interface_Arg_Long(3));
    const std::int32_t id = Interface_Arg_Long(4);
    package->Add_Item(Package_Item_Name(kind, id), kind, id, Interface_Arg_Long(5));
  }
  Interface_Result_Boolean(message != nullptr);
}

// The numbers of the first list switched on with the values at the same
// places of the second (0 past its end).
template <typename TSet>
void Switch_On(TSet set) {
  const TLongintList* numbers = Interface_Arg_Long_List(2);
  const TLongintList* values = Interface_Arg_Long_List(3);
  // List places count from 1. Numbers 4, 9, 12 with values 50, 20 give set(4, 50), set(9, 20) and
  // set(12, 0). Without a first list nothing is set.
  for (int n = 1; numbers && n <= numbers->Count(); ++n)
    set(numbers->Get_Item(n),
        static_cast<std::uint8_t>(values && n <= values->Count() ? values->Get_Item(n) : 0));
}

void Set_Treaty_Elements(std::int16_t) {
  TPolitics_Message_Values* message = Interface_Arg_Pending(1);
  // Elements missing from the list are not touched, so repeated calls add to what is already on.
  if (message)
    Switch_On([&](int n, std::uint8_t value) { message->Treaty.Set_Element(n, true, value); });
  Interface_Result_Boolean(message != nullptr);
}

void Set_Alliance_Rules(std::int16_t) {
  TPolitics_Message_Values* message = Interface_Arg_Pending(1);
  if (message)
    Switch_On([&](int n, std::uint8_t value) { message->Rules.Set_Rule(n, true, value); });
  Interface_Result_Boolean(message != nullptr);
}

void Set_Treaty_Name(std::int16_t) {
  TPolitics_Message_Values* message = Interface_Arg_Pending(1);
  if (message) message->Treaty.Set_Name(Interface_Arg_String(2));
  Interface_Result_Boolean(message != nullptr);
}

// Set_Value tells its numbers apart by its argument, so a number changed here must change there
// too.
constexpr std::array<TInterface_Function, 17> Message_Functions{{
    {2508, New_Message},
    {2509, Message_Kind_Name},
    {2515, Send_Message},
    {2516, Set_Text},
    {2517, Set_Value},
    {2518, Set_Value},
    {2519, Set_Value},
    {2522, Swap_Packages},
    {2563, Set_Value},
    {2700, Add_Package_Item},
    {2716, Set_Value},
    {2717, Set_Value},
    {2718, Set_Value},
    {2719, Set_Treaty_Elements},
    {2720, Set_Treaty_Name},
    {2723, Set_Alliance_Rules},
    {2727, Set_Value},
}};

}  // namespace

std::span<const TInterface_Function> Diplomacy_Message_Functions() {
  return Message_Functions;
}

#pragma once

// What the diplomacy interface functions share: the message a script
// composes during a run, the look-ups of alliances, event-log entries and
// message packages that the arguments name, and the tables of the message
// and event-log functions.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "core/Lists_LongIntList.h"
#include "script/Script_InterfaceFunctions_Table.h"

class TAlliance_Obj;
class TEmpire;
class TLog_Entry;
class TMessage_Package;
class TPolitics_Message_Values;

// The message a script composes: made by the start of a new message under
// the pending id -1; the clean-up frees it and sets the id back to 0.
inline constexpr std::int32_t New_Pending_Message_Id = -1;
extern std::unique_ptr<TLog_Entry> Pending_Message;
extern std::int32_t Pending_Message_Id;
extern std::string Pending_Message_Text;

// The pending message's values when argument n holds the pending id and a
// message is pending; nullptr otherwise.
TPolitics_Message_Values* Interface_Arg_Pending(int n);
// Whether argument n holds a number from 1 to the number of empires; the
// empire of such a number, nullptr for another number or an empty slot.
bool Interface_Arg_Counted(int n);
TEmpire* Interface_Arg_Counted_Empire(int n);
// The alliance whose id argument n holds; nullptr when there is none.
TAlliance_Obj* Interface_Arg_Alliance(int n);
// The entry whose id argument entry holds in the event log of the empire
// argument empire names, the pending id naming the pending message; nullptr
// when either is not found.
TLog_Entry* Interface_Arg_Log_Entry(int empire, int entry);
// The message of such an entry; nullptr when it holds none.
TPolitics_Message_Values* Interface_Arg_Log_Message(int empire, int entry);
// The first (1) or second (2) package of the message; nullptr otherwise.
TMessage_Package* Message_Package(TPolitics_Message_Values* message, std::int32_t which);
// Appends to the list while it has room.
void Interface_List_Append(TLongintList& list, std::int32_t value);

std::span<const TInterface_Function> Diplomacy_Message_Functions();  // the pending message
std::span<const TInterface_Function> Diplomacy_Log_Functions();      // event-log entries

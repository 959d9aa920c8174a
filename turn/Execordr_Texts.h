#pragma once

// The texts the order routines report with: entries of the "ExecOrdr"
// section whose texts stand as placeholders in log words and log messages,
// the pictures of an event-log entry about an object or a group, and the
// event-log entries themselves.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "empire/Politics_Log.h"

class TSpace_Object;
class TSpace_Object_Pointer_List;

// Entries of the "ExecOrdr" section that stand as placeholders.
inline constexpr int Exec_Text_Sector = 2;
inline constexpr int Exec_Text_System = 3;
inline constexpr int Exec_Text_Object = 5;
inline constexpr int Exec_Text_Reason = 6;

// Pairs of an "ExecOrdr" entry and the text that takes its place.
using TExec_Placeholders = std::vector<std::pair<int, std::string>>;

// The pictures of an event-log entry: its picture kind and two texts.
struct TLog_Pictures {
  std::uint8_t Kind = 0;
  std::string First, Second;
};

// Empty without a string table (log words come from Log_Word).
std::string Exec_Text(int index);
std::string Log_Title(int n);
std::string Log_Text(int n);
// The text with each placeholder replaced, letter case ignored.
std::string Fill_Exec_Text(std::string text, const TExec_Placeholders& placeholders);

// A fleet member shows its owner's fleet; ships and unit groups their
// picture and portrait, other map objects theirs as well.
TLog_Pictures Get_Object_Log_Pictures(const TSpace_Object& object);
// Those of the group's first member; none for an empty group.
TLog_Pictures Get_Group_Log_Pictures(const TSpace_Object_Pointer_List& group);

// An entry of grade 2 and category 5 in the event log of the empire at the
// place; nothing unless the empire is one of the game's and exists.
void Add_Exec_Log_Entry(std::uint16_t empire, std::int32_t system, std::int32_t sector,
                        const std::string& title, const std::string& text, std::uint8_t entry_kind,
                        const TLog_Pictures& pictures = {});

#pragma once

// Diplomatic parties: an empire by number, an alliance by id, or another
// party without id; looking them up and naming them.

#include <cstdint>
#include <string>

class TEmpire;
class TAlliance_Obj;
class TEmpire_Log_Entry_List;
class TPolitical_Status;

inline constexpr std::uint8_t Party_Empire = 1;
inline constexpr std::uint8_t Party_Alliance = 2;
inline constexpr std::uint8_t Party_Other = 3;

// The empire or alliance behind the party; nullptr when it is of the other
// kind or does not exist.
TEmpire* Party_Empire_Object(std::uint8_t kind, std::int32_t id);
TAlliance_Obj* Party_Alliance_Object(std::uint8_t kind, std::int32_t id);
bool Party_Exists(std::uint8_t kind, std::int32_t id);
// An empire's full name, an alliance's name; empty for any other party or
// one that does not exist.
std::string Party_Name(std::uint8_t kind, std::int32_t id);
// The political status and the event log of an empire or an alliance;
// nullptr for any other party or one that does not exist.
TPolitical_Status* Party_Status(std::uint8_t kind, std::int32_t id);
TEmpire_Log_Entry_List* Party_Event_Log(std::uint8_t kind, std::int32_t id);

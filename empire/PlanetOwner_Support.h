#pragma once

// What the colony record, the planet and the happiness step share: the
// population groups of a colony's cargo, the settings the colony rules read,
// the colony cargo's stream record, and event-log entries about a planet.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

class TCargo_Item_List;
struct TCargo_Item_Population;
class TReader;
class TSpace_Object;
class TWriter;

namespace Colony_Rules {

// The loyalty of a newly settled population group.
inline constexpr float Full_Loyalty = 100;

// The string-table text; empty without a string table.
std::string Text(int section, int entry);
// The anger of a new population group (25 without game settings).
std::int32_t Default_Anger();
// The population groups of the cargo, in cargo order.
std::vector<TCargo_Item_Population*> Groups(const TCargo_Item_List& cargo);
const TCargo_Item_Population* Last_Group_Of_Race(const TCargo_Item_List& cargo, std::uint16_t race);
// The race and the empire of the largest group (the first of equals); 0
// without population.
std::uint16_t Largest_Group_Race(const TCargo_Item_List& cargo);
std::uint16_t Largest_Group_Empire(const TCargo_Item_List& cargo);
// Appends a population group as a new item.
void Add_Group(TCargo_Item_List& cargo, const TCargo_Item_Population& group);
// Removes the groups without population.
void Remove_Empty_Groups(TCargo_Item_List& cargo);
// The race of the empire with that number; 0 when there is none.
std::uint16_t Empire_Race(std::uint16_t empire);
// The empire's standing toward the other is not met, contact or war, and
// the two are not in one alliance.
bool Is_Hostile(std::uint16_t empire, std::uint16_t other);

}  // namespace Colony_Rules

namespace Colony_Cargo {

// The cargo is replaced only by a whole, sound record (no group below zero);
// false otherwise.
bool Load(TCargo_Item_List& cargo, TReader& reader);

}  // namespace Colony_Cargo

// A placeholder of an event-log message and what replaces it; in the text
// always, in the title too when asked.
struct TPlanet_Log_Text {
  int Section = 0;
  int Entry = 0;
  std::string Value;
  bool In_Title = false;
};

// Pictures and party of a planet's log entry.
struct TPlanet_Log_Extras {
  std::uint8_t Picture_Mode = 0;
  std::string Picture_1, Picture_2;
  std::uint8_t Party_Kind = 0;
  std::int32_t Party_Id = 0;
};

// The numbered log message's title and text, the placeholders replaced in
// order (letter case ignored); both empty without a string table.
void Fill_Log_Message(int message, std::span<const TPlanet_Log_Text> replacements,
                      std::string& title, std::string& text);
inline void Fill_Log_Message(int message, std::initializer_list<TPlanet_Log_Text> replacements,
                             std::string& title, std::string& text) {
  Fill_Log_Message(message, std::span(replacements.begin(), replacements.size()), title, text);
}

// An entry of grade 2 in the empire's event log at the object's system and
// sector, titled and worded by the numbered log message with the
// placeholders replaced in order (letter case ignored). Nothing for an
// empire that does not exist or is eliminated.
void Write_Planet_Log(std::uint16_t empire, const TSpace_Object& place, int message,
                      std::initializer_list<TPlanet_Log_Text> replacements, std::uint8_t kind,
                      std::uint8_t category, const TPlanet_Log_Extras& extras = {});

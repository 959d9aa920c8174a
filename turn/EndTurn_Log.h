#pragma once

// Event-log entries written by the end-of-turn steps: a numbered log
// message whose placeholders (texts of the "EndTurn" section) are replaced.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class TEmpire_Log_Entry_List;

// One placeholder: its entry in the "EndTurn" section and the text that
// takes its place.
using TEnd_Turn_Placeholders = std::vector<std::pair<int, std::string>>;

// Where an entry points and how it is filed.
struct TEnd_Turn_Entry {
  std::uint16_t Owner_Number = 0;
  std::int32_t First_Id = 0;   // a system, or 0
  std::int32_t Second_Id = 0;  // a location in it, or 0
  std::uint8_t Party_Kind = 0;
  std::int32_t Party_Id = 0;
  std::uint8_t Category = 0;
  std::uint8_t Grade = 0;
  std::uint8_t Entry_Kind = 0;  // the event code
};

// Title and text of log message `message`, placeholders replaced ignoring
// letter case; no pictures.
void Add_End_Turn_Log_Entry(TEmpire_Log_Entry_List& log, int message,
                            const TEnd_Turn_Placeholders& placeholders,
                            const TEnd_Turn_Entry& entry);

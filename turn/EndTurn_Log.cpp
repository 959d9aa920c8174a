// Event-log entries of the end-of-turn steps.

#include "turn/EndTurn_Log.h"

#include "empire/Empire_EventLog.h"
#include "empire/PlanetOwner_Support.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

// Turns each placeholder into a replacement from the EndTurn text section, fills title and text of
// the numbered message in one go, and files the result in the given log under the entry's fields.
// Without the main strings no entry is added.
void Add_End_Turn_Log_Entry(TEmpire_Log_Entry_List& log, int message,
                            const TEnd_Turn_Placeholders& placeholders,
                            const TEnd_Turn_Entry& entry) {
  if (!Main_Strings) return;
  std::vector<TPlanet_Log_Text> replacements;
  for (const auto& [index, value] : placeholders)
    replacements.push_back({Sec::EndTurn, index, value, true});
  std::string title, text;
  Fill_Log_Message(message, replacements, title, text);
  log.Add_Entry(entry.Owner_Number, entry.First_Id, entry.Second_Id, title, text, 0, "", "",
                entry.Party_Kind, entry.Party_Id, entry.Entry_Kind, entry.Grade, entry.Category);
}

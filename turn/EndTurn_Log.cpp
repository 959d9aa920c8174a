// Event-log entries of the end-of-turn steps.

#include "turn/EndTurn_Log.h"

#include "core/GameStringUtilities.h"
#include "empire/Empire_EventLog.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

void Add_End_Turn_Log_Entry(TEmpire_Log_Entry_List& log, int message,
                            const TEnd_Turn_Placeholders& placeholders,
                            const TEnd_Turn_Entry& entry) {
  if (!Main_Strings) return;
  std::string title = Main_Strings->Get_Log_Message_Title(message);
  std::string text = Main_Strings->Get_Log_Message_Text(message);
  for (const auto& [index, value] : placeholders) {
    const std::string& token = Main_Strings->Get_Text(Sec::EndTurn, index);
    title = Replace_Text(title, token, value, Replace_All | Replace_Ignore_Case);
    text = Replace_Text(text, token, value, Replace_All | Replace_Ignore_Case);
  }
  log.Add_Entry(entry.Owner_Number, entry.First_Id, entry.Second_Id, title, text, 0, "", "",
                entry.Party_Kind, entry.Party_Id, entry.Entry_Kind, entry.Grade, entry.Category);
}

// The failure reports of the order routines.

#include "turn/Execordr_Failures.h"

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Host_Interface.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_EventLog.h"
#include "empire/PlanetOwner_Support.h"
#include "empire/Politics_Log.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceObj.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "turn/Execordr_Loop.h"
#include "turn/Execordr_Texts.h"
#include "turn/GameOptions.h"

namespace {

// Placeholders of section "ExecOrdr".
constexpr int Placeholder_System = 3;
constexpr int Failure_Placeholder_Object = 5;
constexpr int Placeholder_Failure = 6;

// Event-log values of an order's failure.
constexpr std::uint8_t Entry_Kind = 52, Entry_Grade = 2, Entry_Category = 5;

void Log_Order_Failure(const TSpace_Object& object, const TFailure_Report& report,
                       const std::string& failure) {
  // Only a real player's empire gets an entry. Owner 0, an owner above Number_Of_Players or an
  // empire that can't be looked up ends the report silently, so unowned objects can be passed in.
  const std::uint16_t owner = object.Get_Owner_Empire();
  TEmpire* empire = Empire_List ? Empire_List->Get_Empire(owner) : nullptr;
  if (owner < 1 || owner > Number_Of_Players || !empire) return;
  // A missing system doesn't stop the entry: the system placeholder is then filled with an empty
  // name.
  const TSystem* system = System_List ? System_List->Get_System(object.System) : nullptr;
  std::string title, text;
  Fill_Log_Message(report.Log_Message,
                   {{Sec::ExecOrdr, Failure_Placeholder_Object, object.Get_Name(), false},
                    {Sec::ExecOrdr, Placeholder_System, system ? system->Name : "", false},
                    {Sec::ExecOrdr, Placeholder_Failure, failure, false}},
                   title, text);
  const TLog_Pictures pictures = Get_Object_Log_Pictures(object);
  empire->Get_Event_Log().Add_Entry(owner, object.System, object.Sector, title, text, pictures.Kind,
                                    pictures.First, pictures.Second, 0, 0, Entry_Kind, Entry_Grade,
                                    Entry_Category);
}

}  // namespace

void Report_Order_Failure(const TSpace_Object& object, const TFailure_Report& report,
                          const std::string& failure) {
  // Callers report unconditionally and signal "nothing to say" with an empty text.
  // Execute_Colonize_Order does so on success and also for Colonize_No_Movement, which therefore
  // stays silent.
  if (failure.empty()) return;
  // The two channels exclude each other. In a turn-based game, a failure during a
  // computer-controlled empire's turn is dropped, and Full_Stop matters only for the message, not
  // for the log entry.
  if (Game_Options && Game_Options->f_simultaneous)
    Log_Order_Failure(object, report, failure);
  else if (Orders_Shown_To_Player())
    Host().Show_Message(Log_Word(report.Title_Word), failure + (report.Full_Stop ? "." : ""));
}

std::string Log_Word(int n, int placeholder, const std::string& value) {
  const std::string token =
      Main_Strings ? Main_Strings->Get_Text(Sec::ExecOrdr, placeholder) : std::string();
  // The one-argument Log_Word supplies the template, so this is no recursion. Each occurrence of
  // the token is replaced, whatever its case.
  return Replace_Text(Log_Word(n), token, value, Replace_All | Replace_Ignore_Case);
}

// The failure reports of the order routines and the pictures of their
// event-log entries.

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
#include "turn/GameOptions.h"

namespace {

// Placeholders of section "ExecOrdr".
constexpr int Placeholder_System = 3;
constexpr int Placeholder_Object = 5;
constexpr int Placeholder_Failure = 6;

// Event-log values of an order's failure.
constexpr std::uint8_t Entry_Kind = 52, Entry_Grade = 2, Entry_Category = 5;
// Picture kinds of an event-log entry about an object.
constexpr std::uint8_t Picture_Fleet = 11, Picture_Vehicle = 2, Picture_Map_Object = 6;
constexpr int Picture_Form = 4;

void Log_Order_Failure(const TSpace_Object& object, const TFailure_Report& report,
                       const std::string& failure) {
  const std::uint16_t owner = object.Get_Owner_Empire();
  TEmpire* empire = Empire_List ? Empire_List->Get_Empire(owner) : nullptr;
  if (owner < 1 || owner > Number_Of_Players || !empire) return;
  const TSystem* system = System_List ? System_List->Get_System(object.System) : nullptr;
  std::string title, text, picture_1, picture_2;
  Fill_Log_Message(report.Log_Message,
                   {{Sec::ExecOrdr, Placeholder_Object, object.Get_Name(), false},
                    {Sec::ExecOrdr, Placeholder_System, system ? system->Name : "", false},
                    {Sec::ExecOrdr, Placeholder_Failure, failure, false}},
                   title, text);
  std::uint8_t picture = 0;
  Get_Object_Log_Pictures(object, picture, picture_1, picture_2);
  empire->Get_Event_Log().Add_Entry(owner, object.System, object.Sector, title, text, picture,
                                    picture_1, picture_2, 0, 0, Entry_Kind, Entry_Grade,
                                    Entry_Category);
}

}  // namespace

void Report_Order_Failure(const TSpace_Object& object, const TFailure_Report& report,
                          const std::string& failure) {
  if (failure.empty()) return;
  if (Game_Options && Game_Options->f_simultaneous)
    Log_Order_Failure(object, report, failure);
  else if (Orders_Shown_To_Player())
    Host().Show_Message(Log_Word(report.Title_Word), failure + (report.Full_Stop ? "." : ""));
}

void Get_Object_Log_Pictures(const TSpace_Object& object, std::uint8_t& kind,
                             std::string& picture_1, std::string& picture_2) {
  picture_1.clear();
  picture_2.clear();
  const std::uint8_t object_kind = object.Get_Kind();
  if (object.Get_Fleet() != 0) {
    kind = Picture_Fleet;
    picture_1 = std::to_string(object.Get_Owner_Empire());
    return;
  }
  if (object_kind == Space_Object_Kind::Ship || object_kind == Space_Object_Kind::Unit_Group)
    kind = Picture_Vehicle;
  else if (object_kind >= 1 && object_kind <= Space_Object_Kind::Asteroids)
    kind = Picture_Map_Object;
  else
    kind = 0;
  if (kind == 0) return;
  picture_1 = object.Get_Picture_File(Picture_Form);
  picture_2 = object.Get_Portrait_File(Picture_Form);
}

std::string Log_Word(int n, int placeholder, const std::string& value) {
  const std::string token =
      Main_Strings ? Main_Strings->Get_Text(Sec::ExecOrdr, placeholder) : std::string();
  return Replace_Text(Log_Word(n), token, value, Replace_All | Replace_Ignore_Case);
}

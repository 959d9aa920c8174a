// The change a stellar manipulation makes to the galaxy once it is over:
// the performer's supplies, the objects made or removed, and the reports
// to the empires present.

#include "turn/ExecMnip_Effects.h"

#include <string>

#include "core/GameStringUtilities.h"
#include "core/Host_Interface.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_EventLog.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_GameSettings.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "turn/ExecMnip.h"
#include "turn/MovementLog.h"

namespace {

constexpr std::uint8_t Disperse_Storm = 4;
constexpr std::uint16_t Disperse_Ability = 170;
constexpr int Message_Storm_Dispersed = 110;
constexpr std::uint8_t Report_Storm_Dispersed = 77;
// Texts of the "ExecMnip" section that stand for values in the reports.
constexpr int Sector_Placeholder = 1, System_Placeholder = 2, Empire_Placeholder = 3;
// How every manipulation report is filed.
constexpr std::uint8_t Report_Byte = 1, Report_Grade = 2, Report_Category = 5;

TSpace_Object* Find_Object(std::int32_t id) {
  return Space_Object_List && id > 0 ? Space_Object_List->Get_Object_By_ID(id) : nullptr;
}

std::string Section_Text(int entry) {
  return Main_Strings ? Main_Strings->Get_Text(Sec::ExecMnip, entry) : std::string();
}

// The performer pays the supplies the manipulation costs when it holds
// them.
void Pay_Cost(TSpace_Object& performer, std::uint16_t ability) {
  const double cost = Get_Manipulation_Supply_Cost(performer, ability);
  if (cost > 0 && performer.Get_Supplies() >= cost) performer.Add_Supplies(false, 0, -cost);
  performer.Recalculate_Values();
}

// Every empire with something in the system hears of the manipulation.
void Report(const TManipulation_Start& start, const TSystem& system, int message,
            std::uint8_t report) {
  if (!Main_Strings || !Empire_List) return;
  const std::string title = Main_Strings->Get_Log_Message_Title(message);
  std::string text = Main_Strings->Get_Log_Message_Text(message);
  text = Replace_Placeholder(text, Section_Text(Sector_Placeholder),
                             TGame_Settings::Get_Sector_Text(start.Origin_Location));
  text = Replace_Placeholder(text, Section_Text(System_Placeholder), system.Name);
  if (const TEmpire* owner = Empire_List->Get_Empire(start.Owner))
    text =
        Replace_Placeholder(text, Section_Text(Empire_Placeholder), owner->Get_Empire_Full_Name());
  TSystem::TPlayer_Flags present{};
  system.Get_Present_Owners(present, false);
  for (std::size_t n = 0; n < present.size(); ++n) {
    const auto player = static_cast<std::uint16_t>(n + 1);
    TEmpire* empire = present[n] ? Empire_List->Get_Empire(player) : nullptr;
    if (empire)
      empire->Get_Event_Log().Add_Entry(player, system.ID, start.Origin_Location, title, text, 0,
                                        {}, {}, Report_Byte, start.Owner, report, Report_Grade,
                                        Report_Category);
  }
}

void Disperse(const TManipulation_Start& start) {
  TSpace_Object* storm = Find_Object(start.Target_Id);
  if (!storm) return;
  TSpace_Object* performer = start.No_Performer ? nullptr : Find_Object(start.Vehicle_Id);
  if (performer) Pay_Cost(*performer, Disperse_Ability);
  Space_Object_List->Mark_Object_For_Deletion(storm->Id);
  TSystem* system = System_List ? System_List->Get_System(start.Origin_System) : nullptr;
  if (!system) return;
  if (!start.No_Performer) Report(start, *system, Message_Storm_Dispersed, Report_Storm_Dispersed);
  system->Update();
}

}  // namespace

void Apply_Manipulation_Effect(const TManipulation_Start& start) {
  if (Movement_Log) Movement_Log->Record_Disable_System_Reload();
  if (start.Kind == Disperse_Storm) Disperse(start);
  if (Movement_Log) Movement_Log->Record_Enable_System_Reload();
}

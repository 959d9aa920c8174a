// The thin per-empire steps of the end of the turn.
#include "turn/EndTurn_Empire.h"

#include <exception>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Turn.h"
#include "core/MachineOptions.h"
#include "core/Path_Settings.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "gamedata/Datafile_GameSettings.h"
#include "rules/Abilities_Galaxy.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "script/Ai_Minis.h"
#include "script/Script_File_Execution.h"
#include "turn/GameOptions.h"
#include "turn/HistoryStatistics.h"

namespace {

// Runs the small steps each empire takes at the end of a turn, plus one galaxy-wide step for
// intelligence. Most functions take an empire, check whether its treaties or its kind of player
// allow the step, and hand the work to the empire's own parts: politics, research, happiness or
// event log. The steps share the empire's stored amounts, read here by slot number, and global
// lists that may be absent, in which case most steps do nothing. End_Turn_Execute_All_Intelligence
// walks all the empires itself, because the counters of every empire must be cleared before the
// first one spends.
constexpr int Intelligence_Rule = 10;
constexpr int Stored_Intelligence = 5;
// The percentages by which an empire's abilities raise the points it puts
// into operations and into its defence.
constexpr std::uint16_t Intelligence_Offence_Ability = 193;
constexpr std::uint16_t Intelligence_Defence_Ability = 194;

// Both the game rule and the empire's treaties must permit it. Without game options the rule
// counts as on, so the treaties alone decide.
bool Intelligence_Allowed(const TEmpire& empire) {
  std::uint8_t by = 0;
  return (!Game_Options || Game_Options->Rule_Switch(Intelligence_Rule)) &&
         empire.Get_Political_Status().Allows_Intelligence(by);
}

// The source has to be set to this empire before the total is asked for, because the galaxy's
// ability object is shared by all empires.
float Empire_Ability_Total(TEmpire& empire, std::uint16_t type) {
  if (!System_List) return 0;
  TGalaxy_Abilities& galaxy = System_List->Get_Abilities();
  galaxy.Set_Source(empire.Id, 0, 0, Ability_Owner::Empire, &empire);
  return galaxy.Total(empire.Id, type, 1, 0);
}

}  // namespace

void End_Turn_Update_Knowledge(std::uint16_t, TEmpire& empire) {
  if (empire.Is_Computer_Controlled()) return;
  empire.Update_Knowledge(true);
}

void End_Turn_Intelligence(std::uint16_t id, TEmpire& empire) {
  TEmpire_Intelligence& intelligence = empire.Get_Intelligence();
  if (!Intelligence_Allowed(empire)) {
    intelligence.Clear_Focus_And_Allocations();
    return;
  }
  // The walk stops at whichever is smaller, the number of empires or the number of targets the
  // intelligence data has room for.
  for (int other = 1; other <= Empire_List->Count() && other <= Intelligence_Target_Count;
       ++other) {
    const TEmpire* target = Empire_List->Get_Empire(other);
    if (other == id || !target) continue;
    if (target->Eliminated || !empire.Get_Political_Status().Has_Contact_With(1, other)) {
      intelligence.Set_Allocation(other, 0);
      intelligence.Set_Focus(other, 0);
    }
  }
}

namespace {

constexpr int First_Research_Store = 4;
constexpr int First_Research_Message = 278;
constexpr int First_Research_Amount_Placeholder = 9;  // of section "ExecOrdr"

// The first turn's research spends the research points a new empire begins
// with, several levels at once: the log of that turn says where they came
// from.
void Log_First_Turn_Research(TEmpire& empire, std::int32_t points) {
  // An empire with nothing stored gets no entry, so the log never speaks of 0 points.
  if (points <= 0 || !Main_Strings) return;
  const std::string text =
      Replace_Text(Main_Strings->Get_Log_Message_Text(First_Research_Message),
                   Main_Strings->Get_Text(Sec::ExecOrdr, First_Research_Amount_Placeholder),
                   Int_To_Text(points), Replace_All | Replace_Ignore_Case);
  empire.Get_Event_Log().Add_Entry(empire.Id, 0, 0,
                                   Main_Strings->Get_Log_Message_Title(First_Research_Message),
                                   text, 0, "", "", 0, 0, 31, 2, 2);
}

}  // namespace

void End_Turn_Research(std::uint16_t, TEmpire& empire) {
  std::uint8_t by = 0;
  if (!empire.Get_Political_Status().Allows_Query_7(by)) return;
  // The date has already moved on to the next turn's.
  const bool first_turn =
      Game_Settings && Current_Game_Date == Game_Settings->Start_Date + Game_Date_Step;
  // Read before the spending, since the first-turn entry has to name the amount that was there to
  // spend.
  const std::int32_t points = empire.Stored_Amounts[First_Research_Store];
  TResearch_Results results;
  empire.Get_Research().Spend_Research_Points(empire.Get_Race(), results);
  // Written ahead of the results, so the source of the points comes before what they reached.
  if (first_turn) Log_First_Turn_Research(empire, points);
  empire.Get_Research().Report_Research_Results(results);
}

void End_Turn_Happiness(std::uint16_t, TEmpire& empire) {
  // A broken happiness table costs this turn's anger change, not the turn.
  try {
    empire.Get_Happiness().Process_Turn();
  } catch (const std::exception&) {
  }
}

void End_Turn_Generate_Experience(std::uint16_t id) {
  if (Space_Object_List) Space_Object_List->Add_Experience_For_Event_To_Ships(id);
}

void End_Turn_Clear_Last_Move_Loc(std::uint16_t id) {
  if (Space_Object_List) Space_Object_List->Store_Previous_Locations(id);
}

void End_Turn_Prune_Event_Log(std::uint16_t id, TEmpire& empire) {
  TEmpire_Log_Entry_List& log = empire.Get_Event_Log();
  if (empire.Is_Computer_Controlled()) {
    log.Purge_Old_Entries(nullptr, 0);
    return;
  }
  // The stored archive is read first, the purge then moves old entries into it, and the whole is
  // written back. Without machine options 20 turns are kept.
  TEmpire_Log_Entry_List archive;
  Read_Log_Archive(id, archive, true);
  log.Purge_Old_Entries(&archive, Machine_Options ? Machine_Options->Log_Keep_Turns : 20);
  Write_Log_Archive(id, archive, false);
}

void End_Turn_Execute_All_Intelligence() {
  if (!Empire_List) return;
  // A separate pass: clearing inside the spending loop could wipe activity that an earlier
  // empire's update had just recorded on a later one.
  for (int id = 1; id <= Empire_List->Count(); ++id)
    if (TEmpire* empire = Empire_List->Get_Empire(id)) {
      empire->Get_Intelligence().Clear_Hostile_Activity();
      empire->Get_Intelligence().Clear_Friendly_Activity();
    }
  for (int id = 1; id <= Empire_List->Count(); ++id) {
    TEmpire* empire = Empire_List->Get_Empire(id);
    if (!empire) continue;
    // Shares on unreachable targets go before the update, so no points are spent on them.
    empire->Get_Intelligence().Clear_Unreachable_Allocations();
    if (Intelligence_Allowed(*empire))
      empire->Get_Intelligence().Update(
          Empire_Ability_Total(*empire, Intelligence_Offence_Ability),
          Empire_Ability_Total(*empire, Intelligence_Defence_Ability));
    else
      empire->Stored_Amounts[Stored_Intelligence] = 0;
  }
  // The script runs once, after every empire's update, and only when the path settings can name
  // its file.
  if (Path_Settings)
    Execute_Script_File(Path_Settings->Get_Game_File("data\\", "script_main_intelligence.csf"), 0);
}

// Interface functions for scripts: AI data files, formations, stratagems,
// random numbers, game options and settings, and the external-event
// counters.

#include <array>
#include <memory>
#include <vector>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Random.h"
#include "core/Path_Settings.h"
#include "empire/Alliance.h"
#include "empire/Empire.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "gamedata/AI_Datafile.h"
#include "gamedata/Datafile_Formations.h"
#include "gamedata/Datafile_GameSettings.h"
#include "platform/Game_Files.h"
#include "script/ExternalEvents.h"
#include "script/Script_InterfaceFunctions.h"
#include "script/Script_InterfaceFunctions_Objects.h"
#include "script/Script_InterfaceFunctions_Table.h"
#include "turn/GameOptions.h"

namespace {

// ---- AI data files ----

// The files a script opened during the run: handle n is slot n - 1; a freed
// file leaves its slot empty.
std::vector<std::unique_ptr<TAI_Datafile>> Script_AI_Data_Files;
// The most slots one run may open.
constexpr std::size_t AI_Data_File_Maximum = 1000;

// Where 3000 finds the file of a bare name: the empire folder named by the
// text before its first "_" when the empire is given and the file is there,
// else the data folder; empty for a name that is not bare or an unknown
// empire.
std::string AI_Data_File_Path(const std::string& name) {
  // A slash or backslash anywhere turns the name away, so a script picks a file name but no folder
  // path of its own.
  const bool bare =
      Game_Files::Is_Safe_Relative_Path(name) && name.find_first_of("\\/") == std::string::npos;
  if (!Path_Settings || !bare) return {};
  // An argument 1 of 0 goes straight to the data folder. Another number that names no empire ends
  // the search with an empty path instead of falling back to that folder.
  if (Interface_Arg_Long(1) != 0) {
    if (!Interface_Arg_Empire(1)) return {};
    const std::size_t mark = name.find('_');
    // A name such as Abc_Main.txt is sought under its full name in the folder for Abc. A name that
    // starts with "_" has no text before the mark to name a folder, so it skips this step, as does
    // a name without one.
    if (mark != std::string::npos && mark > 0) {
      std::string path = Path_Settings->Get_Empire_Subfolder_File(name.substr(0, mark), name);
      if (!path.empty() && File_Exists(path)) return path;
    }
  }
  // Not tested for existence here; Open_Data_File does that for both folders.
  return Path_Settings->Get_Data_File(name);
}

void Open_Data_File(std::int16_t) {
  const std::string path = AI_Data_File_Path(Interface_Arg_String(2));
  std::int32_t handle = 0;
  // Freed slots are not used again, so they still count towards the maximum until
  // Free_Script_AI_Data_Files empties the list.
  if (!path.empty() && File_Exists(path) && Script_AI_Data_Files.size() < AI_Data_File_Maximum) {
    // The slot is added before loading, and the handle is the list's size after that: the first
    // file gets 1. A load that fails gives 0 but keeps its slot, so the next file then gets 2.
    Script_AI_Data_Files.push_back(std::make_unique<TAI_Datafile>());
    if (Script_AI_Data_Files.back()->Load_Kept(path))
      handle = static_cast<std::int32_t>(Script_AI_Data_Files.size());
  }
  Interface_Result_Long(handle);
}

// The open file of the handle in argument 1; nullptr for none.
std::unique_ptr<TAI_Datafile>* Handle_Slot() {
  const std::int32_t handle = Interface_Arg_Long(1);
  // Tested as a signed number, so 0 and negative handles are refused before the cast below could
  // turn them into huge indexes.
  if (handle < 1 || handle > static_cast<std::int32_t>(Script_AI_Data_Files.size())) return nullptr;
  // Points into the vector, whose next push_back may move the slots, so the pointer must not be
  // held beyond the current call.
  return &Script_AI_Data_Files[std::size_t(handle - 1)];
}

// Gives nullptr both for a handle out of range and for a file already freed, so the reading
// functions below answer the two alike, with an empty text or 0.
const TAI_Datafile* Handle_File() {
  std::unique_ptr<TAI_Datafile>* slot = Handle_Slot();
  return slot ? slot->get() : nullptr;
}

void Free_Data_File(std::int16_t) {
  std::unique_ptr<TAI_Datafile>* slot = Handle_Slot();
  const bool held = slot && *slot;
  // Empties the slot without erasing it, so later handles keep their files: after handle 1 is
  // freed, handle 2 is still slot 1. Freeing handle 1 again finds the slot empty and gives false.
  if (held) slot->reset();
  Interface_Result_Boolean(held);
}

void Data_Text(std::int16_t) {
  const TAI_Datafile* file = Handle_File();
  // The name is handed over as the script wrote it, whereas Data_Long and Data_Real lower-case
  // theirs first.
  Interface_Result_String(file ? file->Get_Text(Interface_Arg_String(2)) : std::string());
}

void Data_Long(std::int16_t) {
  const TAI_Datafile* file = Handle_File();
  Interface_Result_Long(file ? file->Get_Long(Lower_Case_Text(Interface_Arg_String(2))) : 0);
}

void Data_Real(std::int16_t) {
  const TAI_Datafile* file = Handle_File();
  Interface_Result_Real(file ? file->Get_Real(Lower_Case_Text(Interface_Arg_String(2))) : 0.0);
}

// ---- Formations and stratagems ----

// 3100 and 3101: the fleet and the task-force formations.
void Formation_By_Name(std::int16_t number) {
  const std::string name = Interface_Arg_String(1);
  // Any number but 3100 is taken as the task-force case, so the table below must list this
  // function for 3100 and 3101 alone.
  Interface_Result_Long(number == 3100 ? Find_Fleet_Formation(name)
                                       : Find_Task_Force_Formation(name));
}

void Stratagem_By_Name(std::int16_t) {
  TEmpire* empire = Interface_Arg_Empire(1);
  // 0 when argument 1 gives no empire.
  Interface_Result_Long(empire ? empire->Get_Stratagems().Find_Id_By_Name(Interface_Arg_String(2))
                               : 0);
}

// ---- Random numbers, counts, distances ----

void Random_Number(std::int16_t) {
  Interface_Result_Long(Random_Integer(Interface_Arg_Long(1), Interface_Arg_Long(2)));
}

void Player_Count(std::int16_t) {
  Interface_Result_Long(Number_Of_Players);
}

void Place_Distance(std::int16_t) {
  std::int32_t distance = 0;
  // Without an empire in argument 1 or without a system list the distance stays 0, even for two
  // places in the same system, where the calculation uses neither.
  if (Interface_Arg_Empire(1) && System_List) {
    const std::int32_t system_1 = Interface_Arg_Long(2), location_1 = Interface_Arg_Long(3);
    const std::int32_t system_2 = Interface_Arg_Long(4), location_2 = Interface_Arg_Long(5);
    // In one system only the two sectors count. Between systems the route is asked for the empire
    // in argument 1, with the second place handed over ahead of the first.
    distance = system_1 == system_2
                   ? TSystem_List::Get_Sector_Distance(location_1, location_2)
                   : System_List->Get_Route_Distance(system_2, location_2, system_1, location_1,
                                                     true, Interface_Arg_Long(1));
  }
  Interface_Result_Long(distance);
}

void Alliance_Count(std::int16_t) {
  Interface_Result_Long(Alliance_List ? Alliance_List->Count() : 0);
}

// ---- Game options and settings ----

// 4003, 4004 and 4010: finite resources and rule switches 2 and 10.
void Option_Switch(std::int16_t number) {
  // Stays false while there are no game options. Of the numbers handled here, 4003 reads its own
  // field and 4004 rule switch 2; whatever else arrives reads switch 10, so a further number needs
  // its own case.
  bool value = false;
  if (Game_Options)
    value = number == 4003 ? Game_Options->Finite_Resources
                           : Game_Options->Rule_Switch(number == 4004 ? 2 : 10);
  Interface_Result_Boolean(value);
}

// 5000 to 5002: the two script levels and the computer players' skill.
void Option_Level(std::int16_t number) {
  // Stays 0 without game options. Numbers other than 5000 and 5001 end at the skill, so a further
  // level needs its own case too.
  std::int32_t value = 0;
  if (Game_Options)
    value = number == 5000   ? Game_Options->f_script_level_1
            : number == 5001 ? Game_Options->f_script_level_2
                             : Game_Options->f_computer_player_skill;
  Interface_Result_Long(value);
}

void Ministers_On(std::int16_t) {
  Interface_Result_Boolean(Game_Settings && Game_Settings->AI_Ministers_On);
}

void Start_Date(std::int16_t) {
  Interface_Result_Long(Game_Settings ? Game_Settings->Start_Date : 0);
}

void Random_System_Location(std::int16_t) {
  Interface_Result_Long(Game_Settings ? Game_Settings->Get_Random_System_Location() : 0);
}

void Sector_Text(std::int16_t) {
  // A static function, so unlike its neighbours it needs no test for Game_Settings.
  Interface_Result_String(TGame_Settings::Get_Sector_Text(Interface_Arg_Long(1)));
}

void Random_Empty_Location(std::int16_t) {
  // A system number of 0 or below is not looked up at all and gives 0, as does an unknown system.
  // Game_Settings must exist as well, although the sector is asked of the system.
  const TSystem* system = Interface_Arg_Long(1) > 0 ? Interface_Arg_System(1) : nullptr;
  Interface_Result_Long(system && Game_Settings ? system->Get_Random_Free_Sector() : 0);
}

void In_System_Area(std::int16_t) {
  Interface_Result_Boolean(Game_Settings &&
                           Game_Settings->Is_Location_In_System_Area(Interface_Arg_Long(1)));
}

// ---- External-event counters ----

void Event_Counter(std::int16_t) {
  // Without the counters the script gets 0, the same as for a counter that stands at 0.
  Interface_Result_Long(External_Events ? External_Events->Get_Event_Counter(Interface_Arg_Long(1))
                                        : 0);
}

void Set_Event_Counter(std::int16_t) {
  if (External_Events)
    External_Events->Set_Event_Counter(Interface_Arg_Long(1), Interface_Arg_Long(2));
  // True whether or not there were counters to set, so the result tells a script nothing about the
  // new value.
  Interface_Result_Boolean(true);
}

// Each function is handed the number it was called by, which lets one function serve several
// entries, as Option_Switch does for 4003, 4004 and 4010. The size must grow with the list: one
// entry too many does not compile, while one too few leaves an empty entry at the end.
constexpr std::array<TInterface_Function, 26> Functions{{
    {3000, Open_Data_File},    {3001, Free_Data_File},
    {3002, Data_Text},         {3003, Data_Long},
    {3004, Data_Real},         {3100, Formation_By_Name},
    {3101, Formation_By_Name}, {3200, Stratagem_By_Name},
    {4000, Random_Number},     {4001, Player_Count},
    {4002, Place_Distance},    {4003, Option_Switch},
    {4004, Option_Switch},     {4005, Ministers_On},
    {4006, Start_Date},        {4007, Random_System_Location},
    {4008, Sector_Text},       {4009, Random_Empty_Location},
    {4010, Option_Switch},     {4011, Alliance_Count},
    {4012, In_System_Area},    {5000, Option_Level},
    {5001, Option_Level},      {5002, Option_Level},
    {5500, Event_Counter},     {5501, Set_Event_Counter},
}};

}  // namespace

// The span refers to the constant table above, which lasts as long as the program, so a caller may
// keep it.
std::span<const TInterface_Function> Interface_AI_Data_Functions() {
  return Functions;
}

// Ends all handles at once and frees their files. The next file opened gets handle 1 again and the
// full number of slots is free, so a handle kept from before would then lead to a different file.
void Free_Script_AI_Data_Files() {
  Script_AI_Data_Files.clear();
}

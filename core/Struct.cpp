/*
 * Sets up, reloads and takes down the process-wide globals of the game, and translates the numbers
 * of vehicle types, items and object kinds into names. Initialize_Game_Model loads settings and
 * texts in a fixed order and then creates the global lists; the data tables come afterwards
 * through Load_Data_File_Step, entry by entry. Free_Game_Model undoes both. An observer, when set,
 * hears of globals made and freed along the way. The numbering functions build on the loaded
 * unit-type table, so their counts and names change with it.
 */
#include "core/Struct.h"

#include <filesystem>
#include <system_error>

#include "core/Debug_Log.h"
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Host_Interface.h"
#include "core/MachineOptions.h"
#include "core/Path_Settings.h"
#include "empire/Alliance.h"
#include "empire/EmpireList.h"
#include "empire/GalacticNews.h"
#include "empire/Race.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "gamedata/Datafile_AtmosphereTypes.h"
#include "gamedata/Datafile_BitmapEffects.h"
#include "gamedata/Datafile_CulturalAchievements.h"
#include "gamedata/Datafile_DamageTypes.h"
#include "gamedata/Datafile_DebugSettings.h"
#include "gamedata/Datafile_Facility.h"
#include "gamedata/Datafile_Formations.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_GovernmentTypes.h"
#include "gamedata/Datafile_GroundSurfaceDetails.h"
#include "gamedata/Datafile_HUDSettings.h"
#include "gamedata/Datafile_Happiness.h"
#include "gamedata/Datafile_HelpText.h"
#include "gamedata/Datafile_HomeworldStartingFacilities.h"
#include "gamedata/Datafile_IntelFocusAreas.h"
#include "gamedata/Datafile_IntelligenceAchievements.h"
#include "gamedata/Datafile_MainFonts.h"
#include "gamedata/Datafile_PlanetPhysicalTypes.h"
#include "gamedata/Datafile_PlanetSize.h"
#include "gamedata/Datafile_RacialTraits.h"
#include "gamedata/Datafile_ScoreWeighting.h"
#include "gamedata/Datafile_ShieldAndArmorLevels.h"
#include "gamedata/Datafile_ShipCompEnhancement.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "gamedata/Datafile_ShipExperienceLevels.h"
#include "gamedata/Datafile_Societies.h"
#include "gamedata/Datafile_StellarObjTypes.h"
#include "gamedata/Datafile_TechArea.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "gamedata/Datafile_VehicleUnitTypes.h"
#include "gamedata/Datafile_VictoryConditions.h"
#include "gamedata/Datafile_XFiles.h"
#include "gamedata/Main_Font_Resources.h"
#include "rules/Abilities_Results.h"
#include "rules/Datafile_Base_Loader.h"
#include "rules/Datafile_Formula_List.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/GeneralReports.h"
#include "rules/Main_Strings_Sections.h"
#include "script/ExternalEvents.h"
#include "turn/CargoLaunch.h"
#include "turn/GameOptions.h"
#include "turn/Master_StateMachine.h"
#include "turn/MovementLog.h"
#include "turn/TCPIP_SessionInfo.h"
#include "turn/TempFolder.h"

namespace {

// The static lives in a function so that it is made on first use, whatever the order in which
// other globals are initialised.
TGame_Model_Observer& Observer() {
  static TGame_Model_Observer observer;
  return observer;
}

void m_Notify(const char* global, bool created) {
  if (Observer()) Observer()(global, created);
}

template <class T>
void m_Create(std::unique_ptr<T>& global, const char* name) {
  // The new object is in its global before the observer is told, so the observer can already use
  // it. An object that was there before is destroyed without a notice of its own.
  global = std::make_unique<T>();
  m_Notify(name, true);
}

template <class T>
void m_Free(std::unique_ptr<T>& global, const char* name) {
  // Told while the object still exists; an empty global is passed over in silence, which lets the
  // release run after a start-up that stopped half-way.
  if (global) m_Notify(name, false);
  global.reset();
}

// Frees a global through its own routine (which may write out what it holds).
template <class T>
void m_Free_With(std::unique_ptr<T>& global, const char* name, void (*free_routine)()) {
  if (global) m_Notify(name, false);
  // The routine runs even when the global is empty; just the notice depends on it.
  free_routine();
}

std::string m_Struct_Text(int entry) {
  return Main_Strings ? Main_Strings->Get_Text(Sec::Struct, entry) : std::string();
}

std::string m_Unit_Type_Name(int unit_type) {
  return Vehicle_Unit_Types ? Vehicle_Unit_Types->Get_Name(unit_type) : std::string();
}

template <class TRecord>
std::string m_Name_Of(const TRecord* record) {
  return record ? record->Name : std::string();
}

// The item's name from the list of its kind; empty without one.
std::string m_Item_Name(int item_type, int number) {
  // Numbers without a case, such as 7 or 23, give an empty name, as does a record or list that is
  // absent. Facilities, empires and space objects are handled apart because their names are not in
  // a Name field.
  switch (item_type) {
    case 1:
      return m_Name_Of(Get_Component(number));
    case 2:
      return m_Name_Of(Get_Component_Enhancement(number));
    case 3: {
      const TFacility* facility = Get_Facility(number);
      return facility ? facility->f_name : std::string();
    }
    case 4:
      return m_Name_Of(Get_Tech_Area(number));
    case 5:
      return m_Name_Of(Get_Cultural_Achievement(number));
    case 6:
      return m_Name_Of(Get_Damage_Type(number));
    case 8:
      return m_Name_Of(Get_Government_Type(number));
    case 9:
      return m_Name_Of(Get_Racial_Trait(number));
    case 10:
      return m_Name_Of(Get_Society_Type(number));
    case 11:
      return m_Name_Of(Get_Vehicle_Size(number));
    case 12:
      return Vehicle_Design_List ? m_Name_Of(Vehicle_Design_List->Get_Design_By_Id(number))
                                 : std::string();
    case 13:
      return m_Name_Of(Get_Victory_Condition(number));
    case 14:
      return System_List ? m_Name_Of(System_List->Get_System(number)) : std::string();
    case 17:
    case 18:
    case 19:
    case 20: {
      const TSpace_Object* object =
          Space_Object_List ? Space_Object_List->Get_Object_By_ID(number) : nullptr;
      return object ? object->Get_Name() : std::string();
    }
    case 21: {
      const TEmpire* empire = Empire_List ? Empire_List->Get_Empire(number) : nullptr;
      return empire ? empire->Empire_Name : std::string();
    }
    case 22:
      return Race_List ? m_Name_Of(Race_List->Get_Race(number)) : std::string();
    case 24:
      return Ship_Experience ? m_Name_Of(Ship_Experience->Get_Level(number)) : std::string();
    case 40:
      return m_Name_Of(Get_Intelligence_Achievement(number));
    default:
      return {};
  }
}

void m_Write_Log_Banner() {
  Write_Debug_Log_Line(
      1, "***************** " + Program_File_Name() + " - New Execution *****************");
  Write_Debug_Log_Line(1, "***************** Game Version: 2.00 *****************");
}

// Steps 2 to 12 of the start-up; false once a counted step failed.
bool m_Load_Start_Up_Data() {
  // Only the main strings, main fonts, machine options and help texts can stop the start-up; the
  // results of the other loads are not looked at. What was created before a failure stays until
  // Free_Game_Model. Path_Settings is created first, as the file paths used further down are asked
  // of it.
  Clear_Data_File_Failure();
  m_Create(Path_Settings, "Path_Settings");
  m_Create(Main_Strings, "Main_Strings");
  bool ok = Load_Main_Strings();
  if (ok) {
    m_Create(Main_Fonts, "Main_Fonts");
    ok = Load_Main_Fonts();
  }
  if (ok) {
    m_Create(Machine_Options, "Machine_Options");
    ok = Machine_Options->Load();
  }
  if (!ok) return false;
  Empty_Temp_Folder();
  m_Create(Master_State_Machine, "Master_State_Machine");
  Master_State_Machine->Set_State(1);
  Load_Debug_Settings(Path_Settings->Get_Debug_Settings_File());
  // Reported by hand because the load call above stands where m_Create would otherwise make the
  // object and tell the observer; the HUD settings below are treated alike.
  m_Notify("Debug_Settings", true);
  // The flags are read here and not earlier because the debug settings have just been loaded.
  if (Debug_Flags[0]) m_Write_Log_Banner();
  m_Create(Help_Texts, "Help_Texts");
  if (!Load_Help_Texts()) return false;
  Load_HUD_Settings(Path_Settings->Get_HUD_Settings_File());
  m_Notify("HUD_Settings", true);
  Fonts_Add_Font_Resources();
  Init_Ability_Results();
  Load_Formulas();
  m_Create(Game_Settings, "Game_Settings");
  Load_Game_Settings();
  return true;
}

void m_Create_Global_Lists() {
  m_Create(Alliance_List, "Alliance_List");
  m_Create(Galactic_News, "Galactic_News");
  m_Create(Empire_List, "Empire_List");
  m_Create(Race_List, "Race_List");
  m_Create(System_List, "System_List");
  m_Create(Vehicle_Design_List, "Vehicle_Design_List");
  m_Create(Space_Object_List, "Space_Object_List");
  m_Create(External_Events, "External_Events");
  m_Create(Game_Options, "Game_Options");
  m_Create(Cargo_Launch_Tracking, "Cargo_Launch_Tracking");
  m_Create(Movement_Log, "Movement_Log");
  m_Create(TCPIP_Session_Information, "TCPIP_Session_Information");
}

// The load routine of an entry of the table. Entry 30, the sound effects,
// belongs to the display host, which loads them with the display managers.
bool m_Run_Load_Table_Entry(int entry) {
  // Entry 30 and numbers outside 1..31 succeed without loading anything, so a caller can count
  // through the table without gaps. Entries 6, 20 and 21 load again what the start-up has already
  // loaded. Entry 24 is handed Find_Facility, and the facilities themselves come with entry 13, so
  // rising order has them in place first.
  switch (entry) {
    case 1:
      return Load_Shield_And_Armor_Levels();
    case 2:
      return Load_Planet_Physical_Types();
    case 3:
      return Load_Vehicle_Unit_Types();
    case 4:
      return Load_Atmosphere_Types();
    case 5:
      return Load_Damage_Types();
    case 6:
      return Load_Game_Settings();
    case 7:
      return Load_Planet_Sizes();
    case 8:
      return Load_Tech_Areas(Show_Data_File_Errors);
    case 9:
      return Load_Intel_Focus_Areas();
    case 10:
      return Load_Stellar_Object_Types();
    case 11:
      return Load_Component_Enhancements();
    case 12:
      return Load_Components();
    case 13:
      return Load_Facilities();
    case 14:
      return Load_Vehicle_Sizes();
    case 15:
      return Load_Racial_Traits();
    case 16:
      return Load_Formations();
    case 17:
      return Load_Happiness_Types();
    case 18:
      return Load_Stellar_Model_Classes();
    case 19:
      return Load_System_Bitmap_Effects();
    case 20:
      return Load_Help_Texts();
    case 21:
      return Load_Main_Strings();
    case 22:
      return Load_Score_Weighting();
    case 23:
      return Load_Ship_Experience();
    case 24:
      return Load_Homeworld_Starting_Facilities(Find_Facility);
    case 25:
      return Load_Society_Types();
    case 26:
      return Load_Government_Types();
    case 27:
      return Load_Cultural_Achievements();
    case 28:
      return Load_Intelligence_Achievements();
    case 29:
      return Load_Victory_Conditions();
    case 31:
      return Load_Ground_Surface_Details();
    default:
      return true;
  }
}

}  // namespace

void Set_Game_Model_Observer(TGame_Model_Observer observer) {
  Observer() = std::move(observer);
}

std::string Program_File_Name() {
  std::error_code error;
  // On Linux this link names the running program. The overload with an error code does not throw
  // for a failed read, so the answer is then an empty text.
  const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : path.string();
}

bool Initialize_Game_Model(const std::string& program_folder) {
  Generate_New_Game_Seed_Value();
  Initialize_Global_State();
  Game_Root_Folder = program_folder;
  if (Game_Root_Folder.empty() ||
      (Game_Root_Folder.back() != '\\' && Game_Root_Folder.back() != '/'))
    Game_Root_Folder += '\\';
  m_Notify("Game_Root_Folder", true);
  // After a failure the global lists are not created, so callers must not go on to use them.
  if (!m_Load_Start_Up_Data()) return false;
  m_Create_Global_Lists();
  return true;
}

namespace {

// Rises with each load step and each Free_Data_Files call, before the work and whether or not it
// succeeds. Code that keeps something derived from the data can store the number and compare it
// later. The loads inside Initialize_Game_Model do not raise it.
std::uint64_t Data_Generation = 0;

}  // namespace

std::uint64_t Game_Data_Generation() {
  return Data_Generation;
}

bool Load_Core_Data_Step(int step) {
  ++Data_Generation;
  Clear_Data_File_Failure();
  // Path_Settings must exist for step 4, which takes its file name from there. Steps outside 1..7
  // do nothing and succeed.
  switch (step) {
    case 1:
      return Load_Main_Strings();
    case 2:
      return Load_Main_Fonts();
    case 3:
      return Load_Help_Texts();
    case 4:
      return Load_HUD_Settings(Path_Settings->Get_HUD_Settings_File());
    case 5:
      return Fonts_Add_Font_Resources();
    case 6:
      return Load_Formulas();
    case 7:
      return Load_Game_Settings();
    default:
      return true;
  }
}

bool Load_Data_File_Step(int entry) {
  ++Data_Generation;
  Clear_Data_File_Failure();
  const bool result = m_Run_Load_Table_Entry(entry);
  // Runs after every entry, not just the game settings, and even after a failed load: each step
  // puts the date back to the start date, so the date of a running game does not survive it.
  if (Game_Settings) Current_Game_Date = Game_Settings->Start_Date;
  return result;
}

void Free_Data_Files() {
  // Leaves the game settings, help texts and main strings alone although the load table can load
  // them; Free_Game_Model releases those itself.
  ++Data_Generation;
  Free_Planet_Physical_Types();
  Free_Atmosphere_Types();
  Free_Planet_Sizes();
  Free_Tech_Areas();
  Free_Intel_Focus_Areas();
  Free_Stellar_Object_Types();
  Free_Component_Enhancements();
  Free_Components();
  Free_Facilities();
  Free_Vehicle_Sizes();
  Free_Racial_Traits();
  Free_Formations();
  Free_Happiness_Types();
  Free_Bitmap_Effects();
  Free_Score_Weighting();
  Free_Ship_Experience();
  Free_Shield_And_Armor_Levels();
  Free_Vehicle_Unit_Types();
  Free_Homeworld_Starting_Facilities();
  Free_Damage_Types();
  Free_Society_Types();
  Free_Government_Types();
  Free_Cultural_Achievements();
  Free_Intelligence_Achievements();
  Free_Victory_Conditions();
  Free_Ground_Surface_Details();
}

bool Free_Game_Model() {
  // The temporary folder is emptied while Path_Settings still exists, and the font resources are
  // removed before Main_Fonts goes.
  Empty_Temp_Folder();
  Fonts_Remove_Font_Resources();
  Free_Ability_Results();

  m_Free(Path_Settings, "Path_Settings");
  m_Free(Machine_Options, "Machine_Options");
  m_Free_With(HUD_Settings, "HUD_Settings", Free_HUD_Settings);
  m_Free_With(Debug_Settings, "Debug_Settings", Free_Debug_Settings);

  m_Free(Alliance_List, "Alliance_List");
  m_Free(Galactic_News, "Galactic_News");
  m_Free(Empire_List, "Empire_List");
  m_Free(Race_List, "Race_List");
  m_Free(System_List, "System_List");
  m_Free(Vehicle_Design_List, "Vehicle_Design_List");
  m_Free(Space_Object_List, "Space_Object_List");
  m_Free(External_Events, "External_Events");
  m_Free(Game_Options, "Game_Options");
  m_Free_With(Game_Settings, "Game_Settings", Free_Game_Settings);
  Free_Formulas();

  m_Free_With(Help_Texts, "Help_Texts", Free_Help_Texts);
  m_Free(Master_State_Machine, "Master_State_Machine");
  m_Free(Cargo_Launch_Tracking, "Cargo_Launch_Tracking");
  m_Free(Movement_Log, "Movement_Log");
  m_Free(TCPIP_Session_Information, "TCPIP_Session_Information");
  Free_Data_Files();

  m_Free_With(Main_Fonts, "Main_Fonts", Free_Main_Fonts);
  // The strings go last of the named globals, so routines that run earlier can still fetch texts.
  // The global state is then reset, as it is at the beginning of Initialize_Game_Model.
  m_Free(Main_Strings, "Main_Strings");
  Initialize_Global_State();
  return true;
}

bool Create_Display_Managers() {
  Host().Create_Display_Managers();
  return true;
}

bool Restore_Display_Managers() {
  // The one display call whose result comes from the host; creating and freeing answer true once
  // the host returns.
  return Host().Restore_Display_Managers();
}

bool Free_Display_Managers() {
  Host().Free_Display_Managers();
  return true;
}

// ---- Vehicle types ----

int Unit_Type_Count() {
  return Vehicle_Unit_Types ? Vehicle_Unit_Types->Count() : 0;
}

int Vehicle_Type_Count() {
  // Types 1..7 are fixed and the unit types follow: with 5 unit types there are 12. Without a
  // loaded unit table the count is 7.
  return 7 + Unit_Type_Count();
}

std::string Vehicle_Type_Name(int vehicle_type) {
  // Text entries of the fixed types, with index 0 as a filler. Entries 4 and 5 are skipped because
  // they hold the wording used by Object_Kind_Name and Item_Name_By_Type. Type 4 thus reads entry
  // 6, and type 9 is unit type 2.
  static constexpr int Fixed_Type_Entries[] = {0, 1, 2, 3, 6, 7, 8, 9};
  if (vehicle_type >= 1 && vehicle_type <= 7)
    return m_Struct_Text(Fixed_Type_Entries[vehicle_type]);
  return vehicle_type > 7 ? m_Unit_Type_Name(vehicle_type - 7) : std::string();
}

int Vehicle_Type_By_Name(const std::string& name) {
  // Counts down, so when names coincide, ignoring case, the highest number wins and a unit type
  // goes before a fixed type. 0 means no match.
  for (int type = Vehicle_Type_Count(); type >= 1; --type) {
    if (Compare_Text_No_Case(Vehicle_Type_Name(type), name) == 0) return type;
  }
  return 0;
}

bool Is_Unit_Vehicle_Type(int vehicle_type) {
  return vehicle_type > 7;
}

int Unit_Type_From_Vehicle_Type(int vehicle_type) {
  return vehicle_type < 8 ? 0 : vehicle_type - 7;
}

int Vehicle_Type_From_Unit_Type(int unit_type) {
  // Undoes Unit_Type_From_Vehicle_Type for unit types 1 and up. Unit type 0 would give 7, a fixed
  // type, so the caller must rule it out.
  return unit_type + 7;
}

// ---- Research items ----

std::string Item_Name_By_Type(int item_type, int number, int level, bool show_level) {
  const std::string name = m_Item_Name(item_type, number);
  if (level <= 0 || name.empty() || !show_level) return name;
  // The closing bracket is added here, so text entry 5 has to supply the opening one. Levels of 0
  // or less leave the plain name.
  return name + " " + m_Struct_Text(5) + " " + Int_To_Text(level) + ")";
}

// ---- Object kinds ----

int Fixed_Object_Kind_Count() {
  return 21;
}

int Object_Kind_Count() {
  // Each unit type has two kinds, in two blocks after the fixed ones. With 5 unit types, 0..21 are
  // fixed, 22..26 form the first block and 27..31 the second, and the answer is 31, the highest
  // kind.
  return Fixed_Object_Kind_Count() + 2 * Unit_Type_Count();
}

int Unit_Object_Kind_Last() {
  return Fixed_Object_Kind_Count() + Unit_Type_Count();
}

std::string Object_Kind_Name(int kind) {
  if (kind >= 0 && kind <= Fixed_Object_Kind_Count()) return Fixed_Object_Kind_Name(kind);
  if (kind > Fixed_Object_Kind_Count() && kind <= Unit_Object_Kind_Last())
    return m_Unit_Type_Name(kind - Fixed_Object_Kind_Count());
  if (kind > Unit_Object_Kind_Last() && kind <= Object_Kind_Count()) {
    const std::string placeholder =
        Main_Strings ? Main_Strings->Get_Text(Sec::SymbolReplacement, 14) : std::string();
    // The second block puts the unit's name into a common wording in place of the placeholder.
    // With 5 unit types, kind 28 is 28 - 26, unit type 2, the same unit as kind 23.
    return Replace_Placeholder(m_Struct_Text(4), placeholder,
                               m_Unit_Type_Name(kind - Unit_Object_Kind_Last()));
  }
  return {};
}

int Object_Kind_Vehicle_Type(int kind) {
  // Kinds 0, 13 and 20 have no vehicle type and fall through to the final 0.
  switch (kind) {
    case 1:
    case 2:
    case 3:
    case 12:
    case 14:
    case 15:
    case 16:
      return 1;
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
      return 2;
    case 11:
    case 17:
      return 3;
    case 18:
    case 19:
      return 4;
    case 21:
      return 7;
    default:
      break;
  }
  // The 14 is the 21 fixed kinds less the 7 fixed vehicle types, so kind 22 gives type 8, the
  // first unit type. It must change whenever either number does. The second block counts as type
  // 1, whatever the unit.
  if (kind > Fixed_Object_Kind_Count() && kind <= Unit_Object_Kind_Last()) return kind - 14;
  if (kind > Unit_Object_Kind_Last() && kind <= Object_Kind_Count()) return 1;
  return 0;
}

// Computer empires made at the start of a game: the empire, its fresh race,
// names, government, flag, descriptions, research and ministers, all from
// its empire folder's files and, where those ask for it, drawn at random.
#include <algorithm>

#include "core/GameStringUtilities.h"
#include "core/Global_Formats.h"
#include "core/Global_Random.h"
#include "core/Path_Settings.h"
#include "empire/EmpireList.h"
#include "empire/Race.h"
#include "gamedata/AI_Datafile_General.h"
#include "gamedata/Datafile_AtmosphereTypes.h"
#include "gamedata/Datafile_Empire_Main.h"
#include "gamedata/Datafile_GovernmentTypes.h"
#include "gamedata/Datafile_PlanetPhysicalTypes.h"
#include "gamedata/Datafile_Record_Table.h"
#include "gamedata/Datafile_ScenarioSettings.h"
#include "gamedata/Datafile_Societies.h"
#include "script/AI_Setup.h"
#include "turn/GameOptions.h"

namespace {

// Draws of an atmosphere and a physical type before the pairs are searched
// in order instead, so that data allowing few pairs cannot stall the set-up.
constexpr int Most_Pair_Draws = 1000;

// A tutorial's fixed choice for empires 5..8 (0: none).
int Tutorial_Choice(int empire_number, const std::array<int, 4>& choices) {
  if (!Tutorial_Mode || empire_number < 5 || empire_number > 8) return 0;
  return choices[static_cast<std::size_t>(empire_number - 5)];
}

bool Is_Random(const std::string& text) {
  return text.empty() || Compare_Text_No_Case(text, Section_Text(Sec::AI_Setup, 2)) == 0;
}

// The text, or a line of the names file when it asks for a random one.
std::string Name_Or_Random(const std::string& text, const std::string& names_file, int kind,
                           int empire_number) {
  if (!Is_Random(text)) return text;
  return Pick_Random_Name(names_file, Tutorial_Mode, kind, empire_number);
}

// The settings' type, else the tutorial's or a random one of 1..count.
std::uint16_t Type_Or_Random(std::uint16_t type, int count, int empire_number,
                             const std::array<int, 4>& tutorial) {
  if (type != 0 || count < 1) return type;
  if (const int fixed = Tutorial_Choice(empire_number, tutorial); fixed >= 1 && fixed <= count)
    return static_cast<std::uint16_t>(fixed);
  return static_cast<std::uint16_t>(Random_Integer(1, count));
}

bool Possible(int atmosphere, int physical_type) {
  return Atmosphere_Types->Is_Possible_On_Physical_Type(atmosphere, physical_type);
}

// The settings' atmosphere and physical type, drawn again while the
// atmosphere cannot exist on that type.
void Choose_Race_Planet(TRace& race, const TAI_Empire_General_Settings& settings) {
  int atmosphere = settings.Atmosphere, type = settings.Planet_Type;
  if (Atmosphere_Types && Planet_Physical_Types && Atmosphere_Types->Count() > 0 &&
      Planet_Physical_Types->Count() > 0) {
    for (int draw = 1; draw <= Most_Pair_Draws && !Possible(atmosphere, type); ++draw) {
      atmosphere = Random_Integer(1, Atmosphere_Types->Count());
      type = Random_Integer(1, Planet_Physical_Types->Count());
    }
    for (int a = 1; a <= Atmosphere_Types->Count() && !Possible(atmosphere, type); ++a)
      for (int t = 1; t <= Planet_Physical_Types->Count() && !Possible(atmosphere, type); ++t)
        if (Possible(a, t)) atmosphere = a, type = t;
  }
  race.Set_Atmosphere(static_cast<std::uint8_t>(atmosphere));
  race.Set_Planet_Type(static_cast<std::uint8_t>(type));
}

// Each random name is drawn in turn (name before type, emperor before title),
// whatever order the compiler gives a call's arguments.
void Name_Empire(TEmpire& empire, const TAI_Empire_General_Settings& settings) {
  const int n = empire.Id;
  const std::string name =
      Name_Or_Random(settings.Empire_Name, Path_Settings->Get_Race_Names_File(), 1, n);
  const std::string type =
      Name_Or_Random(settings.Empire_Type, Path_Settings->Get_Empire_Types_File(), 2, n);
  empire.Set_Empire_Name(name, type);
  const std::string emperor =
      Name_Or_Random(settings.Emperor_Name, Path_Settings->Get_Emperor_Names_File(), 3, n);
  const std::string title =
      Name_Or_Random(settings.Emperor_Title, Path_Settings->Get_Emperor_Titles_File(), 4, n);
  empire.Set_Emperor_Name(emperor, title);
  empire.Set_Government_Type(
      Type_Or_Random(settings.Government, Government_Type_Count, n, {1, 9, 10, 6}));
}

void Describe_Race(TRace& race, const TEmpire& empire,
                   const TAI_Empire_General_Settings& settings) {
  const int n = empire.Id;
  if (Is_Random(settings.Race_Name)) {
    const std::string name =
        Pick_Random_Name(Path_Settings->Get_Race_Names_File(), Tutorial_Mode, 5, n);
    race.Set_Names(name, name + Section_Text(Sec::DC_Dlg_Player_Setup, 69));
  } else {
    race.Set_Names(settings.Race_Name, settings.Race_Plural_Name);
  }
  race.Set_Physical_Type_Text(settings.Race_Planet_Type_Text);
  race.Set_Society_Type(Type_Or_Random(settings.Society, Society_Type_Count, n, {2, 3, 6, 5}));
  const std::string placeholder = Section_Text(Sec::SolarSystem, 1);
  race.Set_Society_Description(
      Replace_Placeholder(settings.Society_Description, placeholder, race.Name));
  // The race's own story stands where the race report shows its biology.
  race.Set_Biology_Description(
      Replace_Placeholder(settings.History_Description, placeholder, race.Name));
}

// Steps 2 to 4: the empire in its slot with a fresh race, its AI flags and
// the folder's main file and ministers.
TEmpire& Make_Empire(int number, std::uint8_t ai_level, bool second_kind,
                     const std::string& folder) {
  TEmpire& empire = *Empire_List->Create_Empire(number);
  if (Race_List) empire.Set_Race_Id(static_cast<std::uint16_t>(Race_List->Add_Race_Copy(TRace())));
  empire.Set_Computer_Controlled(true);
  empire.Set_AI_Level(ai_level);
  empire.Set_Minor_Empire(second_kind);
  empire.Network_Player_Text.clear();
  empire.Set_Empire_Folder(folder);
  const std::string main_file = Path_Settings->Get_Empire_AI_Main_File(folder);
  if (File_Exists(main_file) && Load_Datafile_Empire_Main(main_file) && Empire_Main_File)
    empire.Get_Empire_Data().Assign(*Empire_Main_File);
  Free_Datafile_Empire_Main();
  empire.Get_Empire_Data().Apply_Default_AI_Files();
  empire.Get_Ministers().Load_Minister_List(empire.Get_Ministers().Get_AI_Ministers_File());
  return empire;
}

// Steps 7 to 14, once the AI general settings are loaded.
void Fill_Empire(TEmpire& empire, const TAI_Empire_General_Settings& settings,
                 bool run_setup_script) {
  TRace* race = empire.Get_Race();
  TRace scratch;
  TRace& r = race ? *race : scratch;
  Choose_Race_Planet(r, settings);
  TDatafile_Empire_Main& main = empire.Get_Empire_Data();
  r.Set_Picture_Name(empire.Empire_Folder, main.Get_Race_Portrait_File(File_Name_Bare));
  Name_Empire(empire, settings);
  Describe_Race(r, empire, settings);
  Choose_Random_Flag(empire, Tutorial_Mode);
  empire.Set_Description(Replace_Placeholder(
      settings.Empire_Description, Section_Text(Sec::Empire, 14), empire.Get_Empire_Full_Name()));
  empire.Get_Research().Apply_Starting_Levels(1, race);
  if (Game_Options && Game_Options->Gives_All_Techs()) empire.Get_Research().Grant_All_Techs(race);
  empire.Get_Ministers().Activate_All();
  if (run_setup_script) empire.Get_Ministers().Run_Setup_Script();
  if (!File_Exists(main.Get_Design_Names_File(File_Name_Full)))
    main.Set_Design_Names_File("", true, Choose_Design_Names_File(empire.Id));
}

}  // namespace

bool Create_AI_Empire(int number, std::uint8_t ai_level, bool second_kind, bool run_setup_script,
                      bool count_all, const std::string& folder) {
  if (!Empire_List || !Path_Settings || number < 1) return false;
  std::string chosen = folder;
  if (chosen.empty() && !Choose_AI_Empire_Folder(number, !count_all, second_kind, false, chosen))
    return false;
  if (!Folder_Exists(Path_Settings->Get_Empire_Folder_File(chosen))) return false;
  TEmpire& empire = Make_Empire(number, ai_level, second_kind, chosen);
  if (!Load_AI_General_Settings(empire.Get_Ministers().Get_AI_General_File()) ||
      !AI_General_Settings)
    return false;
  empire.Get_Stratagems().Load_From_File(empire.Get_Ministers().Get_AI_Strategies_File());
  Fill_Empire(empire, *AI_General_Settings, run_setup_script);
  return true;
}

void Add_AI_Empires(int count, std::uint8_t ai_level, bool second_kind, bool count_all) {
  if (!Empire_List) return;
  count = std::min(count, Most_AI_Setup_Empires - int(Number_Of_Players));
  for (int made = 0; made < count; ++made) {
    if (!Create_AI_Empire(Number_Of_Players + 1, ai_level, second_kind, true, count_all)) break;
    ++Number_Of_Players;
  }
}

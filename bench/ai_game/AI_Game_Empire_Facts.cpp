// The readers of one empire that the empire table and the goals share.
//
// The personality comes from the settings file that the computer player's
// script opens: the empire folder named by the first word of the empire's
// full name in lower case ("aurelind" for the Aurelind Hearth), its file
// "<word>_ai_settings.txt"; failing that the Default folder's
// "Default_AI_Settings.txt". The script's own choice is followed, not the
// folder the empire was set up from, because it is the script that plays by
// the personality it reads.
#include "bench/ai_game/AI_Game_Empire_Facts.h"

#include <string>

#include "core/GameStringUtilities.h"
#include "core/Path_Settings.h"
#include "empire/Empire.h"
#include "empire/Empire_Intelligence.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "gamedata/AI_Datafile.h"
#include "platform/Game_Files.h"

namespace {

constexpr std::uint8_t Ship_Vehicle_Type = 1;

// The word of the empire's full name that names its folder, as the script
// takes it: up to the first blank, in lower case.
std::string Personality_Name_Word(const TEmpire& empire) {
  std::string word = Lower_Case_Text(Trim_Text(empire.Get_Empire_Full_Name()));
  const std::size_t blank = word.find(' ');
  if (blank != std::string::npos && blank > 0) word.resize(blank);
  return word;
}

// Where the script's file opening finds a bare file name: in the empire
// folder named by the text before its first "_", else in the data folder;
// empty when neither holds it.
std::string Personality_File_Path(const std::string& name) {
  if (!Path_Settings || !Game_Files::Is_Safe_Relative_Path(name) ||
      name.find_first_of("\\/") != std::string::npos)
    return {};
  const std::size_t mark = name.find('_');
  if (mark != std::string::npos && mark > 0) {
    const std::string path = Path_Settings->Get_Empire_Subfolder_File(name.substr(0, mark), name);
    if (!path.empty() && File_Exists(path)) return path;
  }
  const std::string path = Path_Settings->Get_Data_File(name);
  return !path.empty() && File_Exists(path) ? path : std::string();
}

std::string Personality_Settings_File(const TEmpire& empire) {
  const std::string word = Personality_Name_Word(empire);
  if (!word.empty() && word.find('.') == std::string::npos)
    if (std::string path = Personality_File_Path(word + "_ai_settings.txt"); !path.empty())
      return path;
  return Personality_File_Path("Default_AI_Settings.txt");
}

}  // namespace

TEmpire_Ship_Counts Count_Empire_Ships(std::uint16_t empire) {
  TEmpire_Ship_Counts counts;
  if (!Vehicle_Design_List) return counts;
  for (int n = 1; n <= Vehicle_Design_List->Count(); ++n) {
    const TVehicle_Design* design = Vehicle_Design_List->Get_Design(n);
    if (!design || design->Empire_Id != empire || design->Get_Vehicle_Type() != Ship_Vehicle_Type)
      continue;
    const TVehicle_Design_Statistics& statistics = design->Get_Statistics();
    counts.Built += statistics.Built;
    counts.Destroyed += statistics.Destroyed;
    counts.Other += statistics.Lost_Otherwise;
  }
  return counts;
}

TEmpire_Research_Summary Summarise_Empire_Research(const TEmpire& empire) {
  TEmpire_Research_Summary summary;
  const TEmpire_Research& research = empire.Get_Research();
  for (int area = 1; area <= research.Get_Area_Count(); ++area) {
    const std::uint16_t level = research.Get_Tech_Level(area);
    summary.Levels += level;
    if (level > 0) ++summary.Areas;
  }
  return summary;
}

char Empire_Personality(const TEmpire& empire) {
  const std::string path = Personality_Settings_File(empire);
  TAI_Datafile settings;
  if (path.empty() || !settings.Load(path)) return 'N';
  const std::string personality = Lower_Case_Text(Trim_Text(settings.Get_Text("Personality")));
  if (personality.empty() || personality == "balanced") return 'N';
  if (personality == "bold") return 'B';
  if (personality == "cautious") return 'C';
  return '?';
}

TEmpire_Operation_Counts Count_Empire_Operations(TEmpire& empire) {
  TEmpire_Operation_Counts counts;
  const TEmpire_Intelligence& intelligence = empire.Get_Intelligence();
  for (int kind = 1; kind <= 3; ++kind) {
    counts.Attempts += intelligence.Attempts[kind];
    counts.Successes += intelligence.Successes[kind];
  }
  return counts;
}

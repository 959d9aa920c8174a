// The names of new star systems, taken from the system names file.

#include <array>
#include <string>
#include <vector>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Path_Settings.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "gamedata/Datafile_ScenarioSettings.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/GeneralReports.h"

namespace {

// In the tutorial, systems 1..32 start their search for a free name at
// these places of the names file, so that the tutorial's galaxy always has
// the same names.
constexpr std::array<std::int32_t, 32> Tutorial_Name_Positions = {
    7,  21, 70, 24, 60, 27, 39, 88, 33, 33, 69, 72, 94, 34, 50, 31,
    80, 78, 58, 76, 43, 57, 62, 92, 70, 12, 50, 42, 12, 6,  58, 71};

std::string Names_Text(int entry) {
  return Main_Strings ? Main_Strings->Get_Text(Sec::SolarSystemList, entry) : std::string();
}

// The names file's lines; false, after telling the player, when the file
// is missing or cannot be read.
bool Read_System_Names(std::vector<std::string>& names) {
  const std::string path = Path_Settings ? Path_Settings->Get_System_Names_File() : std::string();
  if (Read_Text_Lines(path, names)) return true;
  Show_Message(Names_Text(1), Names_Text(2) + path + "\".");
  return false;
}

// The place from which system i looks for a free name.
std::int32_t Start_Position(int i, std::int32_t name_count) {
  std::int32_t position = Random_Integer(1, name_count);
  // A names file too short for the tutorial's places keeps the random ones.
  if (Tutorial_Mode && i <= static_cast<int>(Tutorial_Name_Positions.size()) &&
      Tutorial_Name_Positions[i - 1] <= name_count)
    position = Tutorial_Name_Positions[i - 1];
  return position;
}

}  // namespace

bool TSystem_List::Assign_System_Names() {
  std::vector<std::string> names;
  const bool read = Read_System_Names(names);
  const auto name_count = static_cast<std::int32_t>(names.size());
  std::vector<bool> taken(names.size());
  for (int i = 1; i <= Get_Count() && i <= name_count; ++i) {
    // Fewer than name_count names are taken, so the search ends.
    std::int32_t k = Start_Position(i, name_count) - 1;
    while (taken[k]) k = (k + 1) % name_count;
    taken[k] = true;
    m_systems[i - 1]->Set_Name(names[k]);
  }
  return read;
}

#include "script/AI_Setup.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Random.h"
#include "core/Lists_LongIntList.h"
#include "core/Path_Settings.h"
#include "empire/EmpireList.h"
#include "gamedata/AI_Datafile_General.h"
#include "gamedata/Datafile_Empire_Main.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_ScenarioSettings.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

namespace {

bool Same_Name(const std::string& a, const std::string& b) {
  return Compare_Text_No_Case(a, b) == 0;
}

// In the tutorial, the place (1-based) in the free list of folders that an
// empire takes; 0 for a free draw.
int Tutorial_Folder_Place(int empire_number) {
  switch (empire_number) {
    case 2:
      return 1;
    case 3:
      return 11;
    case 4:
    case 6:
      return 3;
    case 5:
      return 7;
    case 7:
    case 8:
      return 6;
    default:
      return 0;
  }
}

// The same for the free list of flags.
int Tutorial_Flag_Place(int empire_number) {
  switch (empire_number) {
    case 5:
      return 30;
    case 6:
    case 8:
      return 5;
    case 7:
      return 1;
    default:
      return 0;
  }
}

// The 0-based place of a fixed choice that the list holds, else of one drawn
// at random; count is above 0.
std::size_t Pick(std::size_t count, int fixed_place) {
  if (fixed_place >= 1 && static_cast<std::size_t>(fixed_place) <= count)
    return static_cast<std::size_t>(fixed_place) - 1;
  return static_cast<std::size_t>(Random_Integer(1, static_cast<std::int32_t>(count))) - 1;
}

// The folders whose definition loads and is marked for the kind, sorted.
std::vector<std::string> Candidate_Folders(bool second_kind) {
  std::vector<std::string> folders;
  std::vector<std::string> candidates;
  Path_Settings->List_Empire_Folders(folders);
  for (const std::string& folder : folders) {
    const std::string path = Path_Settings->Get_Empire_AI_Main_File(folder);
    if (File_Exists(path) && Load_Datafile_Empire_Main(path) && Empire_Main_File) {
      const bool second = Empire_Main_File->Second_Kind_Computer_Choice;
      if (second_kind ? second : !second && Empire_Main_File->Computer_Choice)
        candidates.push_back(folder);
    }
    Free_Datafile_Empire_Main();
  }
  std::sort(candidates.begin(), candidates.end());
  return candidates;
}

// Takes out of the list every folder whose name an empire 1..last uses for
// its ship set, its race pictures or its flag.
void Remove_Used_Folders(std::vector<std::string>& folders, int last) {
  for (int n = 1; n <= last; ++n) {
    const TEmpire* empire = Empire_List->Get_Empire(n);
    if (!empire) continue;
    const TDatafile_Empire_Main& main = empire->Get_Empire_Data();
    const std::string used[] = {main.Get_Ship_Set_Name(), main.Get_Race_Prefix(),
                                main.Get_Flag_Prefix()};
    std::erase_if(folders, [&used](const std::string& folder) {
      return std::any_of(std::begin(used), std::end(used),
                         [&folder](const std::string& name) { return Same_Name(folder, name); });
    });
  }
}

constexpr int Most_Empire_Categories = 10;
using TCategory_Counts = std::array<int, Most_Empire_Categories + 1>;

// The empire category (1..10) of an AI general settings file; 0 when it
// does not load or names none.
int Category_Of(const std::string& general_file) {
  if (!File_Exists(general_file) || !Load_AI_General_Settings(general_file) || !AI_General_Settings)
    return 0;
  const int category = AI_General_Settings->Empire_Kind;
  return category >= 1 && category <= Most_Empire_Categories ? category : 0;
}

// The category of the folder's computer empire, from its main file's AI
// general settings.
int Folder_Category(const std::string& folder) {
  std::string general_file;
  const std::string path = Path_Settings->Get_Empire_AI_Main_File(folder);
  if (File_Exists(path) && Load_Datafile_Empire_Main(path) && Empire_Main_File)
    general_file = Empire_Main_File->Get_AI_General_File(File_Name_Full);
  Free_Datafile_Empire_Main();
  return general_file.empty() ? 0 : Category_Of(general_file);
}

TCategory_Counts Count_Categories(int last) {
  TCategory_Counts counts{};
  for (int n = 1; n <= last; ++n)
    if (const TEmpire* empire = Empire_List->Get_Empire(n))
      ++counts[static_cast<std::size_t>(
          Category_Of(empire->Get_Empire_Data().Get_AI_General_File(File_Name_Full)))];
  return counts;
}

// The category whose share of the empires is lowest among those below their
// quota (the first on ties); 0 when every one has its share or no quotas are
// set.
int Wanted_Category(const TCategory_Counts& counts, int empires) {
  if (!Game_Settings) return 0;
  int wanted = 0;
  std::int32_t lowest = 0;
  const int quotas = std::min(Game_Settings->AI_Setup_Value_Count, Most_Empire_Categories);
  for (int i = 1; i <= quotas; ++i) {
    const std::int32_t share =
        empires > 0 ? Round_Even(counts[static_cast<std::size_t>(i)] * 100.0 / empires) : 0;
    if (share < Game_Settings->AI_Setup_Values[static_cast<std::size_t>(i)] &&
        (wanted == 0 || share < lowest)) {
      wanted = i;
      lowest = share;
    }
  }
  return wanted;
}

// Whether an empire other than the given one has a flag of that bare name.
bool Flag_Used_By_Another(const TEmpire& empire, const std::string& name) {
  for (int n = 1; n <= Empire_List->Count(); ++n) {
    const TEmpire* other = Empire_List->Get_Empire(n);
    if (other && other != &empire &&
        Same_Name(other->Get_Empire_Data().Get_Flag_File(File_Name_Bare), name))
      return true;
  }
  return false;
}

}  // namespace

bool Choose_AI_Empire_Folder(int empire_number, bool only_earlier, bool second_kind,
                             bool allow_used, std::string& folder) {
  if (!Path_Settings || !Empire_List) return false;
  const std::vector<std::string> candidates = Candidate_Folders(second_kind);
  std::vector<std::string> free = candidates;
  const int last = only_earlier ? empire_number - 1 : Empire_List->Count();
  Remove_Used_Folders(free, last);
  if (!free.empty()) {
    const int empires = only_earlier ? empire_number : Empire_List->Count();
    const bool quotas = !second_kind && Game_Settings && Game_Settings->AI_Setup_Value_Count > 0;
    const int wanted = quotas ? Wanted_Category(Count_Categories(last), empires) : 0;
    std::vector<std::string> of_category;
    if (wanted != 0)
      std::copy_if(free.begin(), free.end(), std::back_inserter(of_category),
                   [wanted](const std::string& name) { return Folder_Category(name) == wanted; });
    if (!of_category.empty()) {
      folder = of_category[Pick(of_category.size(), 0)];
      return true;
    }
    folder = free[Pick(free.size(), Tutorial_Mode ? Tutorial_Folder_Place(empire_number) : 0)];
    return true;
  }
  if (!allow_used || candidates.empty()) return false;
  folder = candidates[Pick(candidates.size(), 0)];
  return true;
}

void Choose_Random_Flag(TEmpire& empire, bool tutorial) {
  const std::string keyword = Main_Strings ? Main_Strings->Get_Text(Sec::AI_Setup, 2) : "";
  TDatafile_Empire_Main& main = empire.Get_Empire_Data();
  if (!Path_Settings || !Empire_List || keyword.empty() ||
      !Same_Name(main.Get_Flag_File(File_Name_Bare), keyword))
    return;
  std::vector<std::string> paths;
  std::vector<std::string> folders;
  TLongintList kinds;
  Path_Settings->List_Flag_Sets(paths, folders, kinds);
  std::vector<std::size_t> free;
  for (std::size_t i = 0; i < paths.size(); ++i)
    if (!Flag_Used_By_Another(empire, Extract_File_Name(paths[i]))) free.push_back(i);
  if (free.empty()) return;
  const std::size_t i = free[Pick(free.size(), tutorial ? Tutorial_Flag_Place(empire.Id) : 0)];
  // Kind 1: a common flag of "pictures\flags\", which has no folder.
  main.Set_Flag_Files(folders[i], kinds.Get_Item(static_cast<std::int32_t>(i) + 1) == 1,
                      Extract_File_Name(paths[i]));
}

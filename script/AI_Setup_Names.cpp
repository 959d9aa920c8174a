// Random names for computer empires and the choice of a design-names file.
#include <algorithm>
#include <array>
#include <vector>

#include "core/GameStringUtilities.h"
#include "core/Global_Random.h"
#include "core/Path_Settings.h"
#include "empire/EmpireList.h"
#include "script/AI_Setup.h"

namespace {

// The tutorial's lines (1-based) of empires 5..8 per name kind 1..5.
constexpr std::array<std::array<int, 4>, 5> Tutorial_Lines{{
    {238, 576, 369, 130},
    {3, 14, 13, 3},
    {10, 13, 14, 7},
    {12, 24, 16, 5},
    {354, 16, 511, 372},
}};

// Zero means no fixed line. Otherwise both arguments are turned into 0-based table indexes, so
// kind 2 for empire 6 reads row 1, column 1, which is 14.
int Tutorial_Line(int kind, int empire_number) {
  if (kind < 1 || kind > 5 || empire_number < 5 || empire_number > 8) return 0;
  return Tutorial_Lines[static_cast<std::size_t>(kind - 1)]
                       [static_cast<std::size_t>(empire_number - 5)];
}

}  // namespace

std::string Pick_Random_Name(const std::string& path, bool tutorial, int kind, int empire_number) {
  std::vector<std::string> lines;
  if (!Read_Text_Lines(path, lines) || lines.empty()) return {};
  // The tutorial's numbers count lines in sorted order, so this must come before any line is
  // picked. Adding or removing a name in the file shifts every fixed line that sorts after it.
  std::sort(lines.begin(), lines.end(), [](const std::string& a, const std::string& b) {
    return Compare_Text_No_Case(a, b) < 0;
  });
  const int count = static_cast<int>(lines.size());
  int line = tutorial ? Tutorial_Line(kind, empire_number) : 0;
  // A list too short for the tutorial's line draws as any other game does.
  if (line < 1 || line > count) line = Random_Integer(1, count);
  return lines[static_cast<std::size_t>(line - 1)];
}

std::string Choose_Design_Names_File(int empire_number) {
  if (!Path_Settings) return {};
  std::vector<std::string> names;
  Path_Settings->List_Design_Names_Files(names);
  // Without an empire list nothing is excluded and every listed name stays in the draw.
  for (int n = 1; Empire_List && n < empire_number && n <= Empire_List->Count(); ++n)
    if (const TEmpire* empire = Empire_List->Get_Empire(n)) {
      // std::erase compares exactly, so lowering the used name finds a match only where the listed
      // names are in lower case too.
      const std::string used =
          Lower_Case_Text(empire->Get_Empire_Data().Get_Design_Names_File(File_Name_Bare));
      std::erase(names, used);
    }
  if (names.empty()) return {};
  // The draw is 1-based: with three names left it gives 1 to 3, hence index 0 to 2.
  return names[static_cast<std::size_t>(Random_Integer(1, static_cast<std::int32_t>(names.size())) -
                                        1)];
}

// The text lists read line by line (system, empire, emperor and race names,
// design names) over arbitrary bytes: each line read is trimmed, not empty
// and holds no line break, and a name drawn from the list, in the tutorial
// and in any other game, is one of its lines.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "Fuzz_Shipped_Data.h"
#include "core/GameStringUtilities.h"
#include "core/Global_Random.h"
#include "script/AI_Setup.h"
#include "tests/fuzz/Fuzz_Target.h"

namespace fuzz_text_lines {

int Test_One_Input(const std::uint8_t* data, std::size_t size) {
  const std::string path = Write_Fuzz_File("names.txt", data, size);
  std::vector<std::string> lines;
  if (!Read_Text_Lines(path, lines)) std::abort();
  for (const std::string& line : lines)
    if (line.empty() || line != Trim_Text(line) || line.find('\n') != std::string::npos)
      std::abort();
  Set_Random_Seed(1);
  // The tutorial's kind and empire follow from the size, so that every
  // fixed line is reached by some input.
  const int kind = static_cast<int>(size % 5) + 1;
  for (const bool tutorial : {false, true}) {
    const std::string name = Pick_Random_Name(path, tutorial, kind, 5 + static_cast<int>(size % 4));
    if (lines.empty() ? !name.empty() : std::find(lines.begin(), lines.end(), name) == lines.end())
      std::abort();
  }
  return 0;
}

const bool Registered = Register_Fuzz_Target("fuzz_text_lines", Test_One_Input);

}  // namespace fuzz_text_lines

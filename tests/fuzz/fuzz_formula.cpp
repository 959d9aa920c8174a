// Random formula texts through the parser, the text form, the description
// lines and all three evaluations.

#include <cstddef>
#include <cstdint>
#include <string>

#include "rules/Datafile_Formula_Line.h"
#include "rules/Datafile_Main_Strings.h"
#include "tests/fuzz/Fuzz_Target.h"

namespace fuzz_formula {

// The shipped string table of the source tree.
bool Load_Table() {
  return Load_Main_Strings_File(std::string(OVX_SOURCE_DIR) + "/content/data/MainStrings.txt");
}

int Test_One_Input(const std::uint8_t* data, std::size_t size) {
  static const bool loaded = Load_Table();
  if (!loaded) return 0;
  const std::string text(reinterpret_cast<const char*>(data), size);
  TFormula_Line line;
  std::string error;
  line.Parse(text, error);
  line.Get_Text();
  line.Get_Debug_Lines();
  line.Set_Integer_Variable("[%level%]", 3);
  line.Set_String_Variable("[a]", "text");
  line.Evaluate_Real();
  line.Set_Real_Variable("[%level%]", 2.5);
  line.Evaluate_Boolean();
  line.Evaluate_String();
  return 0;
}

const bool Registered = Register_Fuzz_Target("fuzz_formula", Test_One_Input);

}  // namespace fuzz_formula

// Runs the data-file parser, the loader base and every value converter over
// arbitrary bytes, held in memory as a file's text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Lists_WordList.h"
#include "rules/Datafile_Base_Loader.h"
#include "rules/Datafile_Main_Strings.h"
#include "tests/fuzz/Fuzz_Target.h"

namespace fuzz_data_file {

// Asks for whatever keys the text itself holds rather than a fixed set of fields, so arbitrary
// input decides which names and values reach the converters.
class TFuzz_Loader : public TData_File_Loader {
 public:
  using TData_File_Loader::TData_File_Loader;

 protected:
  void Read_Record(int) override {
    std::string value;
    if (Get_Field("Name", value, true)) Set_Record_Name(value);
    Get_Field("Absent", value, false);
    const TField_Callbacks callbacks = Get_Field_Callbacks();
    for (const auto& entry : Get_Key_List()) {
      const std::string key(entry.Key);
      callbacks.Get_Field(key, value, true);
      Convert(value);
      // Added for every key, whether or not its value converted, so the error path runs on
      // well-formed values too.
      callbacks.Add_Invalid_Value_Error_With_Detail(value, key, "detail");
    }
  }

 private:
  // The same text goes to each converter whatever type it suits; the results are dropped, since
  // only a clean return matters here.
  static void Convert(const std::string& value) {
    Value_To_Boolean(value);
    Value_To_Integer(value);
    Value_To_Word(value);
    Value_To_Byte(value);
    Value_To_Real(value);
    Value_To_Single(value);
    Value_To_Color(value);
    Value_To_DX_Color(value);
    float low = 0;
    float high = 0;
    Value_To_Random_Range(value, low, high);
    TWordList list;
    Value_To_Word_List(value, list);
  }
};

// Fills the string table by hand, so this target reads no content file; n = 3, for example, gives
// the text "L3".
void Make_Table() {
  Main_Strings = std::make_unique<TDatafile_Main_Strings>();
  for (int n = 1; n <= 8; ++n) {
    Main_Strings->Add_Section_Text(Sec::Datafile_Base_Loader, n, "L" + std::to_string(n));
  }
  Main_Strings->Add_Section_Text(Sec::Datafile_Base_Parser, 4, "True");
  Main_Strings->Add_Section_Text(Sec::Datafile_Base_Parser, 5, "Yes");
  Main_Strings->Add_Section_Text(Sec::Datafile_Base_Parser, 6, "random");
  Main_Strings->Add_Section_Text(Sec::Script_Parse, 1, "(");
  Main_Strings->Add_Section_Text(Sec::Script_Parse, 2, ")");
  Main_Strings->Add_Section_Text(Sec::Script_Parse, 108, ",");
}

int Test_One_Input(const std::uint8_t* data, std::size_t size) {
  // Built on the first input and kept for later ones, while the loader below is new each time.
  if (!Main_Strings) Make_Table();
  TFuzz_Loader loader("fuzz.txt");
  // The view carries its length, so the bytes need no terminating zero and may hold zeros
  // themselves.
  loader.Load_Text(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}

// Initialised for its side effect: the name must equal the file name the program is started under.
const bool Registered = Register_Fuzz_Target("fuzz_data_file", Test_One_Input);

}  // namespace fuzz_data_file

// The system list's three stored forms over arbitrary bytes: a damaged
// record must end in a false answer or a stream error, never a crash, a hang
// or an allocation beyond what the input can justify. A full or map-only
// list that loads must save, load and save again to the same bytes.
//
// The first byte picks the form (full, map-only, names-only), the file
// version the reader assumes (one per version gate) and whether the rest is
// scrambled.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/Global.h"
#include "core/Saved_File_Layer.h"
#include "core/Value_Streams.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "gamedata/Datafile_GameSettings.h"
#include "rules/Datafile_Formula_List.h"
#include "rules/Datafile_Main_Strings.h"
#include "tests/fuzz/Fuzz_Target.h"

namespace fuzz_system {

const char* const Versions[] = {"0.77", "0.80", "1.30"};
constexpr const char* Current_Version = "1.30";

bool Set_Up() {
  if (!Load_Main_Strings_File(std::string(OVX_SOURCE_DIR) + "/content/data/MainStrings.txt"))
    return false;
  Game_Settings = std::make_unique<TGame_Settings>();
  Game_Settings->Grid_Columns = 2;
  Game_Settings->Grid_Rows = 1;
  return true;
}

std::vector<std::uint8_t> Saved(const TSystem_List& list, bool map_only) {
  TMemoryStream stream;
  {
    TWriter writer(stream, 4096);
    Begin_Encrypted_Write(writer, false);
    list.Save_To_Stream(writer, map_only, false);
  }
  return std::vector<std::uint8_t>(stream.Memory(), stream.Memory() + stream.Get_Size());
}

bool Load(TSystem_List& list, const std::uint8_t* data, std::size_t size, bool map_only,
          bool names_only, bool scrambled) {
  TMemoryStream stream;
  stream.Write(data, size);
  stream.Set_Position(0);
  TReader reader(stream, 255);
  Begin_Encrypted_Read(reader, scrambled);
  return list.Load_From_Stream(reader, map_only, names_only);
}

// A list of three unnamed systems for the names-only form to change.
void Fill_Three_Systems() {
  TMemoryStream stream;
  {
    TWriter writer(stream, 4096);
    Stream_Write_Integer(writer, 3);
    for (std::int32_t id = 1; id <= 3; ++id) {
      TSystem system;
      system.Set_Map_Position(id, id, id);
      system.Save_To_Stream(writer, true, false);
    }
    Stream_Write_Longint_List(writer, TLongintList());
  }
  stream.Set_Position(0);
  TReader reader(stream, 4096);
  System_List->Load_From_Stream(reader, true, false);
}

int Test_One_Input(const std::uint8_t* data, std::size_t size) {
  static const bool ready = Set_Up();
  if (!ready || size == 0) return 0;
  const int form = data[0] % 3;
  const bool map_only = form == 1, names_only = form == 2;
  Loaded_File_Version = Versions[(data[0] / 3) % 3];
  const bool scrambled = (data[0] / 9) % 2 != 0;
  Formula_List = std::make_unique<TFormula_List>();
  System_List = std::make_unique<TSystem_List>();
  Current_Empire_Number = 2;
  try {
    Fill_Three_Systems();
    if (Load(*System_List, data + 1, size - 1, map_only, names_only, scrambled) && !names_only) {
      const std::vector<std::uint8_t> first = Saved(*System_List, map_only);
      Loaded_File_Version = Current_Version;
      TSystem_List again;
      if (!Load(again, first.data(), first.size(), map_only, false, false)) std::abort();
      if (Saved(again, map_only) != first) std::abort();
    }
  } catch (const EGame_Error&) {
    // A damaged stream is reported to the loader by these errors.
  }
  Scrambling_On = false;
  System_List.reset();
  Formula_List.reset();
  return 0;
}

const bool Registered = Register_Fuzz_Target("fuzz_system", Test_One_Input);

}  // namespace fuzz_system

// Runs the text map reader over arbitrary bytes held in memory as a text
// map's text, with the shipped string table, game settings and stellar
// object types, so every key, check and message of a system and its objects
// is reached; the records are freed after each input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "core/Global.h"
#include "core/Path_Settings.h"
#include "gamedata/Datafile_AtmosphereTypes.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_PlanetPhysicalTypes.h"
#include "gamedata/Datafile_PlanetSize.h"
#include "gamedata/Datafile_StellarObjTypes.h"
#include "rules/Datafile_Formula_List.h"
#include "rules/Datafile_Main_Strings.h"
#include "tests/fuzz/Fuzz_Target.h"
#include "utilities/mapwright/Map_Records.h"

namespace fuzz_text_map {

bool Set_Up_Map_Data() {
  Game_Root_Folder = std::string(OVX_SOURCE_DIR) + "/content/";
  Path_Settings = std::make_unique<TPath_Settings>();
  Main_Strings = std::make_unique<TDatafile_Main_Strings>();
  Game_Settings = std::make_unique<TGame_Settings>();
  return Load_Main_Strings() && Load_Formulas() && Load_Game_Settings() &&
         Load_Planet_Physical_Types() && Load_Atmosphere_Types() && Load_Planet_Sizes() &&
         Load_Stellar_Object_Types();
}

int Test_One_Input(const std::uint8_t* data, std::size_t size) {
  static const bool ready = Set_Up_Map_Data();
  if (!ready) std::abort();
  {
    TMap_System_Data_File_Loader loader("fuzz_map.txt");
    loader.Load_Map_Text(std::string_view(reinterpret_cast<const char*>(data), size));
    loader.Get_Numbered_Errors();
  }
  Free_Map_Records();
  return 0;
}

const bool Registered = Register_Fuzz_Target("fuzz_text_map", Test_One_Input);

}  // namespace fuzz_text_map

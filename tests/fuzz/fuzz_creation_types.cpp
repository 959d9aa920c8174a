// The readers of the galaxy generation data (system types with their header,
// stellar ability types, quadrant types) over arbitrary text: every problem
// must end as a line of the error list, never a crash, a hang or an
// allocation beyond what the text asks for within the readers' limits.
//
// The first byte picks the reader; the rest is the file's text. The system
// types are read once with ability types loaded and once without.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Host_Interface.h"
#include "galaxy/Datafile_CreationTypesQuadrant.h"
#include "galaxy/Datafile_CreationTypesSystem.h"
#include "gamedata/Datafile_AtmosphereTypes.h"
#include "gamedata/Datafile_PlanetPhysicalTypes.h"
#include "gamedata/Datafile_PlanetSize.h"
#include "rules/Datafile_Formula_List.h"
#include "rules/Datafile_Main_Strings.h"
#include "tests/fuzz/Fuzz_Target.h"

namespace fuzz_creation_types {

bool Set_Up() {
  const std::string data = std::string(OVX_SOURCE_DIR) + "/content/data/";
  return Load_Main_Strings_File(data + "MainStrings.txt") &&
         Load_Formulas_File(data + "Formulas.txt") &&
         Load_Planet_Physical_Types_File(data + "PlanetPhysicalTypes.txt") &&
         Load_Atmosphere_Types_File(data + "AtmosphereTypes.txt") &&
         Load_Planet_Sizes_File(data + "PlanetSize.txt") &&
         Load_Stellar_Ability_Types_File(data + "StellarAbilityTypes.txt");
}

template <class TLoader>
void Read(std::string_view text) {
  TLoader loader("fuzz.txt");
  loader.Load_Text(text);
}

int Test_One_Input(const std::uint8_t* data, std::size_t size) {
  static const bool ready = Set_Up();
  if (!ready || size < 1) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 3) {
    case 0:
      Read<TSystem_Type_Data_File_Loader>(text);
      Free_System_Types();
      Read<TSystem_Type_Data_File_Loader>(text);
      Free_System_Types();
      Load_Stellar_Ability_Types_File(std::string(OVX_SOURCE_DIR) +
                                      "/content/data/StellarAbilityTypes.txt");
      break;
    case 1:
      Read<TStellar_Object_Ability_Type_Data_File_Loader>(text);
      Load_Stellar_Ability_Types_File(std::string(OVX_SOURCE_DIR) +
                                      "/content/data/StellarAbilityTypes.txt");
      break;
    default:
      Read<TQuadrant_Type_Data_File_Loader>(text);
      Free_Quadrant_Types();
  }
  return 0;
}

const bool Registered = Register_Fuzz_Target("fuzz_creation_types", Test_One_Input);

}  // namespace fuzz_creation_types

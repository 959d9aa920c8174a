// The map compiler after its reader, over arbitrary text maps, with the
// shipped string table and the default game type's data: a map that reads
// becomes the game's systems and objects; every fault of its records ends as
// an error line; a map compiled without errors is written and the game loads
// it again. The systems, objects and records are freed after each input.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "Fuzz_Shipped_Data.h"
#include "core/Global.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "tests/fuzz/Fuzz_Target.h"
#include "turn/GameFiles.h"
#include "utilities/mapwright/Map_Compiler.h"

namespace fuzz_map_compiler {

// The compiler of the run folder's copy of the program, with the default
// game type's data loaded; settings kept in the work folder.
std::unique_ptr<TMap_Compiler> Start_Map_Compiler() {
  ::setenv("XDG_CONFIG_HOME", (Fuzz_Work_Folder() + "/config").c_str(), 1);
  ::setenv("XDG_DATA_HOME", (Fuzz_Work_Folder() + "/share").c_str(), 1);
  auto compiler =
      std::make_unique<TMap_Compiler>(std::string(OVX_RUN_DIR) + "/utilities/mapwright\\");
  compiler->Batch_Mode = true;
  compiler->Select_Game_Type("", "");
  if (!compiler->Load_Game_Data()) std::abort();
  return compiler;
}

// The records read and compiled into fresh lists, as the compiler's run
// does before it writes the result.
bool Compile_Map(TMap_Compiler& compiler, const std::string& path) {
  TMap_Compiler::TLines list;
  System_List = std::make_unique<TSystem_List>();
  Space_Object_List = std::make_unique<TSpace_Object_List>();
  if (!compiler.Read_Map_File(path, list)) return false;
  System_List->Create_Systems(Map_System_Count);
  for (std::int32_t i = 1; i <= Map_System_Count; ++i) compiler.Compile_System(i, list);
  return list.empty();
}

int Test_One_Input(const std::uint8_t* data, std::size_t size) {
  static const std::unique_ptr<TMap_Compiler> compiler = Start_Map_Compiler();
  const std::string path = Write_Fuzz_File("fuzz_map.txt", data, size);
  if (Compile_Map(*compiler, path)) {
    const std::string compiled = Fuzz_Work_Folder() + "/fuzz_map.map";
    if (!Save_Map_File(compiled, true) || !Load_Map(compiled, true)) std::abort();
  }
  Free_Map_Records();
  return 0;
}

const bool Registered = Register_Fuzz_Target("fuzz_map_compiler", Test_One_Input);

}  // namespace fuzz_map_compiler

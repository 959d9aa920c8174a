// The readers of the map, game set-up, empire, game-options and stratagem
// files, and the adding of an empire file's designs, over arbitrary files: a damaged or hostile
// file fails without a crash, hang or allocation beyond what it can justify, and a file that loads
// saves and loads again to the same state.
//
// The first byte picks the compress switch (bit 0) and the kind of file
// (bits 1..3, counted modulo the kinds); the rest is the file.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "Fuzz_Game_Model.h"
#include "Fuzz_Support.h"
#include "core/Global.h"
#include "core/Global_Random.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_StratagemList.h"
#include "empire/Race.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "gamedata/Datafile_GameSettings.h"
#include "tests/fuzz/Fuzz_Target.h"
#include "turn/GameFiles.h"
#include "turn/GameOptions.h"

namespace fuzz_game_files {

const std::string File_Name = "/tmp/ovx_fuzz_game_files_" + std::to_string(::getpid());

// The model's lists, empty but for one empire.
bool Set_Up() {
  if (!Set_Up_Empty_Game_Model()) return false;
  Empire_List->Create_Empire(1);
  return true;
}

// One kind of file: its reader and writer, and the state it reads into.
struct TKind {
  std::function<bool(const std::string&)> Load, Save;
  std::function<void(TWriter&)> State;
};

TEmpire* Read_Empire = nullptr;
TRace* Read_Race = nullptr;

// The definition an empire file carries, the race, and the owner's designs
// apart from the ids a load gives them anew.
void Empire_State(TWriter& w) {
  TEmpire definition;
  definition.Assign(*Read_Empire);
  definition.Clear_Game_State();
  definition.Save(w, false, true);
  Read_Race->Save(w, false);
  for (std::int32_t id : Vehicle_Design_List->Get_Design_Ids_Of(1)) {
    TVehicle_Design design;
    design.Assign(*Vehicle_Design_List->Get_Design_By_Id(id));
    design.Save_To_Stream(w, false);
  }
}

void Map_State(TWriter& w) {
  System_List->Save_To_Stream(w, true, false);
  Space_Object_List->Save(w, true, false);
}

TKind Kind(int number) {
  switch (number) {
    case 0:
      return {[](const std::string& f) { return Load_Map(f, true); },
              [](const std::string& f) { return Save_Map(f, true); }, Map_State};
    case 1:
      return {[](const std::string& f) { return Load_Game_Setup(f, true); },
              [](const std::string& f) { return Save_Game_Setup(f, true); },
              [](TWriter& w) {
                Game_Options->Save_To_Stream(w);
                Map_State(w);
              }};
    case 2:
    case 3: {
      const bool designs = number == 3;
      return {[designs](const std::string& f) {
                return Load_Empire_File(*Read_Empire, *Read_Race, f, 1, designs, true);
              },
              [designs](const std::string& f) {
                return Save_Empire_File(*Read_Empire, *Read_Race, f, designs, true);
              },
              Empire_State};
    }
    case 4:
      return {[](const std::string& f) { return Load_Game_Options_File(f, true); },
              [](const std::string& f) { return Save_Game_Options_File(f, true); },
              [](TWriter& w) { Game_Options->Save_To_Stream(w); }};
    case 6:
      // Designs added from an empire file; reading the file saved from them
      // adds none, as the owner has every name.
      return {[](const std::string& f) { return Add_Empire_File_Designs(f, 1, true); },
              [](const std::string& f) {
                return Save_Empire_File(*Empire_List->Get_Empire(1), *Read_Race, f, true, true);
              },
              [](TWriter& w) {
                for (std::int32_t id : Vehicle_Design_List->Get_Design_Ids_Of(1))
                  Vehicle_Design_List->Get_Design_By_Id(id)->Save_To_Stream(w, false);
              }};
    default:
      return {[](const std::string& f) { return Load_Stratagems(1, f, true); },
              [](const std::string& f) { return Save_Stratagems(1, f, true); },
              [](TWriter& w) { Empire_List->Get_Empire(1)->Get_Stratagems().Save_To_Stream(w); }};
  }
}

int Test_One_Input(const std::uint8_t* data, std::size_t size) {
  static const bool ready = Set_Up();
  if (!ready || size == 0) return 0;
  Game_Settings->Compress_Saved_Files = (data[0] & 1) != 0;
  {
    std::ofstream out(File_Name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data + 1), std::streamsize(size - 1));
  }
  auto empire = std::make_unique<TEmpire>();
  auto race = std::make_unique<TRace>();
  Read_Empire = empire.get();
  Read_Race = race.get();
  Set_Random_Seed(1);
  Vehicle_Design_List->Delete_Designs_Of(1);
  const TKind kind = Kind((data[0] >> 1) % 7);
  if (kind.Load(File_Name)) {
    const TFuzz_Bytes loaded = Written(kind.State);
    if (!kind.Save(File_Name) || !kind.Load(File_Name) || Written(kind.State) != loaded)
      std::abort();
  }
  std::remove(File_Name.c_str());
  return 0;
}

const bool Registered = Register_Fuzz_Target("fuzz_game_files", Test_One_Input);

}  // namespace fuzz_game_files

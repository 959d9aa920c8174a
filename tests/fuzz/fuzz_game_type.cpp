// A game type's definition file and the scenario files (settings and pages)
// over arbitrary files, with the shipped model loaded around them: every
// problem must end as an error line or a refusal, never a crash, a hang or an
// allocation beyond what the file asks for. The pages read are looked up as
// the tutorial window does; the shipped state is back after each input.
//
// The first byte picks the reader ('A' + n for reader n); the rest is the file.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Fuzz_Shipped_Data.h"
#include "gamedata/Datafile_ModDefinition.h"
#include "gamedata/Datafile_ScenarioSettings.h"
#include "gamedata/Datafile_ScenarioText.h"
#include "tests/fuzz/Fuzz_Target.h"

namespace fuzz_game_type {

using TGame_Type_Reader = TFuzz_File_Reader;

// Every line of every page and the due page of the first turns and players.
void Look_Up_Scenario_Pages() {
  for (std::int32_t page = 0; page <= Scenario_Text_Count + 1; ++page) {
    const TScenario_Text* text = Get_Scenario_Text(page);
    const std::int32_t lines = text ? static_cast<std::int32_t>(text->Lines.size()) : 0;
    for (std::int32_t i = 0; i <= lines + 1; ++i) Get_Scenario_Line(page, i);
  }
  for (std::int32_t turn = 0; turn <= 3; ++turn)
    for (std::int32_t player = 0; player <= 3; ++player) Find_Due_Scenario_Page(turn, player);
}

const std::vector<TGame_Type_Reader>& Game_Type_Readers() {
  static const std::vector<TGame_Type_Reader> readers = {
      [](const std::string& path) {
        TFuzz_Set_Aside keep(Mod_Definition);
        Load_Mod_Definition(path);
      },
      [](const std::string& path) {
        TFuzz_Set_Aside keep(Scenario_Settings);
        Load_Scenario_Settings(path);
      },
      [](const std::string& path) {
        TFuzz_Set_Aside keep(Scenario_Texts, Scenario_Text_Count);
        Load_Scenario_Text(path);
        Look_Up_Scenario_Pages();
      },
  };
  return readers;
}

int Test_One_Input(const std::uint8_t* data, std::size_t size) {
  return Fuzz_Shipped_Readers(Game_Type_Readers(), "game_type.txt", data, size);
}

const bool Registered = Register_Fuzz_Target("fuzz_game_type", Test_One_Input);

}  // namespace fuzz_game_type

// The rules data readers over arbitrary files, with the shipped model loaded
// around them: components and their enhancements, facilities, vehicle sizes,
// tech areas, racial traits, the empire folders' files for computer empires
// (definition, minister style, general settings, ministers, layouts, speech
// and settings, strategies), the game settings, the debug settings, the help
// texts and the string table. Every problem must end as an error line or a
// refusal, never a crash, a hang or an allocation beyond what the file asks
// for; the shipped data is back in place after each input.
//
// The first byte picks the reader ('A' + n for reader n); the rest is the file.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Fuzz_Shipped_Data.h"
#include "core/Global.h"
#include "empire/Empire_StratagemList.h"
#include "gamedata/AI_Datafile.h"
#include "gamedata/AI_Datafile_General.h"
#include "gamedata/AI_Datafile_Ministers.h"
#include "gamedata/Datafile_DebugSettings.h"
#include "gamedata/Datafile_Empire_Main.h"
#include "gamedata/Datafile_Facility.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_HelpText.h"
#include "gamedata/Datafile_Inventory_Layout.h"
#include "gamedata/Datafile_Minister_Style.h"
#include "gamedata/Datafile_RacialTraits.h"
#include "gamedata/Datafile_ShipCompEnhancement.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "gamedata/Datafile_TechArea.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "rules/Datafile_Main_Strings.h"
#include "tests/fuzz/Fuzz_Target.h"

namespace fuzz_rules_data {

using TRules_Reader = TFuzz_File_Reader;

const std::vector<TRules_Reader>& Rules_Readers() {
  static const std::vector<TRules_Reader> readers = {
      [](const std::string& path) {
        TFuzz_Set_Aside keep(Components, Component_Count, Weapon_Family_Names);
        std::vector<std::string> errors;
        Load_Components_File(path, &errors);
      },
      [](const std::string& path) {
        TFuzz_Set_Aside keep(Component_Enhancements, Component_Enhancement_Count);
        std::vector<std::string> errors;
        Load_Component_Enhancements_File(path, &errors);
      },
      [](const std::string& path) {
        TFuzz_Set_Aside keep(Facilities, Facility_Count);
        std::vector<std::string> errors;
        Load_Facilities_File(path, &errors);
      },
      [](const std::string& path) {
        TFuzz_Set_Aside keep(Vehicle_Sizes, Vehicle_Size_Count);
        std::vector<std::string> errors;
        Load_Vehicle_Sizes_File(path, &errors);
      },
      [](const std::string& path) {
        {
          TFuzz_Set_Aside keep(Tech_Areas, Tech_Area_Count);
          std::vector<std::string> errors;
          Load_Tech_Areas_File(path, nullptr, &errors);
        }
        Fill_Allowed_Tech_Areas();
      },
      [](const std::string& path) {
        TFuzz_Set_Aside keep(Racial_Traits, Racial_Trait_Count);
        std::vector<std::string> errors;
        Load_Racial_Traits_File(path, &errors);
      },
      [](const std::string& path) {
        TFuzz_Set_Aside keep(Empire_Main_File);
        std::vector<std::string> errors;
        Load_Datafile_Empire_Main(path, &errors);
      },
      [](const std::string& path) {
        TFuzz_Set_Aside keep(Minister_Style_File);
        std::vector<std::string> errors;
        Load_Minister_Style(path, &errors);
      },
      [](const std::string& path) {
        TFuzz_Set_Aside keep(AI_General_Settings, AI_General_Settings_File);
        std::vector<std::string> errors;
        Load_AI_General_Settings(path, &errors);
      },
      [](const std::string& path) {
        TFuzz_Set_Aside keep(AI_Ministers, AI_Ministers_File);
        std::vector<std::string> errors;
        Load_AI_Ministers_File(path, &errors);
      },
      [](const std::string& path) {
        TFuzz_Set_Aside keep(Inventory_Layouts, Inventory_Layout_Count, Inventory_Layout_File);
        std::vector<std::string> errors;
        Load_Inventory_Layouts(path, &errors);
      },
      [](const std::string& path) {
        TAI_Datafile store;
        store.Load(path);
        store.Get_Text("Name");
        store.Get_Long("Aggression");
        store.Get_Real("Fleet Size");
      },
      [](const std::string& path) {
        TEmpire_Stratagem_List list;
        list.Load_From_File(path);
      },
      [](const std::string& path) {
        TGame_Settings settings;
        std::vector<std::string> errors;
        Load_Game_Settings_File(path, settings, &errors);
      },
      [](const std::string& path) {
        TFuzz_Set_Aside keep(Debug_Settings, Debug_Flags);
        Load_Debug_Settings(path);
      },
      [](const std::string& path) {
        TFuzz_Set_Aside keep(Help_Texts);
        Load_Help_Texts_File(path);
      },
      [](const std::string& path) {
        TFuzz_Set_Aside keep(Main_Strings);
        Load_Main_Strings_File(path);
      },
  };
  return readers;
}

int Test_One_Input(const std::uint8_t* data, std::size_t size) {
  return Fuzz_Shipped_Readers(Rules_Readers(), "rules.txt", data, size);
}

const bool Registered = Register_Fuzz_Target("fuzz_rules_data", Test_One_Input);

}  // namespace fuzz_rules_data

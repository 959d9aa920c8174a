#pragma once

// The game model the file-reader targets share: every list empty, with the
// string table and default settings, and the model's bytes as the saved
// game's sections hold them.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "Fuzz_Support.h"
#include "core/Global.h"
#include "core/Global_Random.h"
#include "core/Path_Settings.h"
#include "empire/Alliance.h"
#include "empire/EmpireList.h"
#include "empire/GalacticNews.h"
#include "empire/Race.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "gamedata/Datafile_GameSettings.h"
#include "rules/Datafile_Formula_List.h"
#include "rules/Datafile_Main_Strings.h"
#include "script/ExternalEvents.h"
#include "turn/CargoLaunch.h"
#include "turn/GameOptions.h"
#include "turn/GameSaveLoad_Model.h"

inline bool Set_Up_Empty_Game_Model() {
  if (!Load_Main_Strings_File(std::string(OVX_SOURCE_DIR) + "/content/data/MainStrings.txt"))
    return false;
  // Data files the empires read come from the shipped content.
  Game_Root_Folder = std::string(OVX_SOURCE_DIR) + "/content/";
  Path_Settings = std::make_unique<TPath_Settings>();
  Game_Settings = std::make_unique<TGame_Settings>();
  Formula_List = std::make_unique<TFormula_List>();
  Alliance_List = std::make_unique<TAlliance_List>();
  Galactic_News = std::make_unique<TGalactic_News>();
  Empire_List = std::make_unique<TEmpire_List>();
  Race_List = std::make_unique<TRace_List>();
  System_List = std::make_unique<TSystem_List>();
  Vehicle_Design_List = std::make_unique<TVehicle_Design_List>();
  Space_Object_List = std::make_unique<TSpace_Object_List>();
  External_Events = std::make_unique<TExternal_Events_Execution>();
  Game_Options = std::make_unique<TGame_Options>();
  Cargo_Launch_Tracking = std::make_unique<TCargo_Launch_Tracking>();
  return true;
}

// A file target's input: its first byte picks whether the file is read as
// compressed (bit 0), the rest is written as the file; the generator starts
// from seed 1.
inline void Write_Game_File_Input(const std::uint8_t* data, std::size_t size,
                                  const std::string& file_name) {
  Game_Settings->Compress_Saved_Files = (data[0] & 1) != 0;
  std::ofstream out(file_name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data + 1), std::streamsize(size - 1));
  out.close();
  Set_Random_Seed(1);
}

inline TFuzz_Bytes Game_Model_Bytes() {
  return Written([](TWriter& w) {
    if (!Write_Model_Sections(w, [](int) {})) std::abort();
  });
}

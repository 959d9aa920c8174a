#pragma once

// The game model the file readers' fuzz targets load into: the string
// table, default settings and empty lists.

#include <memory>
#include <string>

#include "core/Global.h"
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
#include "turn/GameOptions.h"

// False when the string table does not load.
inline bool Set_Up_Empty_Model() {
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
  Game_Options = std::make_unique<TGame_Options>();
  return true;
}

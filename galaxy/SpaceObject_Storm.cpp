// Storms: their size, texts and who sees them.

#include "galaxy/SpaceObject_Storm.h"

#include "galaxy/SectorTypeConstants.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_StellarObjTypes.h"

// Reads a storm's texts and size from its type record and grades how well a player sees it. The
// size is 0 without a type or storm details, and the size name follows from that number.
// Visibility runs from 1 to 3 through early returns, with full sight tested before the settings
// that grant a weaker one.
std::string TStorm::Get_Name() const {
  return Get_Section_Text(Sec::SpaceObject_Storm, 1);
}

std::uint8_t TStorm::Get_Storm_Size() const {
  const TStellar_Object_Type* type = Get_Type();
  return type && type->Storm_Details ? type->Storm_Details->Size_Class : 0;
}

std::unique_ptr<TSpace_Object> TStorm::New_Instance() const {
  return std::make_unique<TStorm>();
}

std::string TStorm::Get_Storm_Size_Name() const {
  return Get_Size_Name(Get_Storm_Size());
}

// Neither the storm's concealment nor the sector's counts: any sight of the
// sector shows it fully.
std::uint8_t TStorm::Get_Visibility(std::uint16_t player) {
  TSystem* system = System > 0 && System_List ? System_List->Get_System(System) : nullptr;
  if (!system || !system->Is_Explored_By_Player(player)) return 1;
  if (Get_Owner_Empire() == player && Can_Detect()) return 3;
  bool observed = false;
  bool in_radius = false;
  if (system->Get_Sector_Detection_Level(Sector, player, observed, in_radius) > 0) return 3;
  if (!Game_Settings) return 1;
  // Reached in an explored system without detection. This setting gives 2 even if the sector is
  // not observed.
  if (Game_Settings->Seen_In_Explored_System[Space_Object_Kind::Storm]) return 2;
  return observed && Game_Settings->Seen_In_Observed_Sector[Get_Kind()] ? 2 : 1;
}

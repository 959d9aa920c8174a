// Where a space object stands and who sees it: placement in a system, the
// sectors it covers and its visibility for a player or an alliance.

#include <algorithm>

#include "empire/Alliance.h"
#include "galaxy/MovementRecorder.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_StellarObjTypes.h"

namespace {

// Places an object in a system and answers who can see it there. Set_Location writes the system
// and sector numbers, and the sector tests and visibility methods look the system up from them
// through Find_System. Visibility runs from 1 to 3: Sensed_Visibility weighs a player's detection
// against the object's concealment, Get_Visibility adds exploration and ownership, and
// Get_Alliance_Visibility takes the best result of the members. An id below 1 or an absent system
// list gives no system, which the callers turn into visibility 1 or an empty text.
TSystem* Find_System(std::int32_t id) {
  return id > 0 && System_List ? System_List->Get_System(id) : nullptr;
}

// Get_Sensed_Visibility of an object in its system. The sector's index is
// worked out once for its detection and its cover; a location below 1 is
// detected by no one.
std::uint8_t Sensed_Visibility(const TSpace_Object& object, const TSystem& system,
                               std::uint16_t player) {
  const std::int32_t index = Game_Settings ? Game_Settings->Get_Location_Index(object.Sector) : -1;
  bool observed = false;
  bool in_radius = false;
  const std::uint8_t detection =
      object.Sector > 0 ? system.Get_Index_Detection_Level(index, player, observed, in_radius) : 0;
  const std::uint8_t sector_level = system.Get_Index_Concealment(index);
  // The object's own level is the floor. With own level 1, sector level 3 and detection 2, an
  // object that uses sector concealment needs 3 and stays undetected, while one that doesn't needs
  // 1 and is seen fully.
  std::uint8_t needed = object.Get_Concealment_Level();
  if (needed < sector_level && object.Uses_Sector_Concealment()) needed = sector_level;
  // Equal levels are enough for full sight.
  if (detection >= needed) return 3;
  // Below full sight the kind decides: some kinds show as 2 without the sector being observed,
  // others need observed, which the detection call above has filled in.
  const std::uint8_t kind = object.Get_Kind();
  if (Game_Settings && Game_Settings->Seen_In_Explored_System[kind]) return 2;
  if (!observed) return 1;
  return Game_Settings && Game_Settings->Seen_In_Observed_Sector[kind] ? 2 : 1;
}

}  // namespace

TMovement_Recorder* Movement_Recorder = nullptr;

void TSpace_Object::Set_Location(std::int32_t system, std::int32_t sector, bool no_log) {
  // The recorder is told first, while the object still holds its old system and sector.
  if (!no_log && Movement_Recorder) Movement_Recorder->Sector_Move(*this, system, sector);
  // Compared before the fields are overwritten; afterwards the two places could no longer differ.
  const bool moved = system != System || sector != Sector;
  System = system;
  Sector = sector;
  // This reset and the combat resets below also happen when the place is unchanged;
  // Update_At_Location alone depends on a real move.
  Arrival_Warp_Point = 0;
  if (moved) Update_At_Location();
  Has_Combat_Position = false;
  Combat_Position = TVector3{};
  Combat_Facing = 0;
  // Derived from the new numbers, so code that sets System or Sector directly leaves Position
  // behind.
  Position = Get_Sector_Position(system, sector);
}

TVector3 TSpace_Object::Get_Sector_Position(std::int32_t system, std::int32_t sector) {
  // A place without a system or sector, or a call before the settings exist, gives the zero
  // vector.
  if (system <= 0 || sector <= 0 || !Game_Settings) return {};
  const TGame_Point point = Game_Settings->Get_Location_Position(sector);
  return TVector3{point.X, point.Y, point.Z};
}

std::int32_t TSpace_Object::Get_Sector_Radius() const {
  const TStellar_Object_Type* type = Get_Stellar_Object_Type(Get_Stellar_Type());
  return type ? type->Sector_Radius : 1;
}

std::int32_t TSpace_Object::Get_Area_Radius() const {
  const TStellar_Object_Type* type = Get_Stellar_Object_Type(Get_Stellar_Type());
  return type ? type->Area_Radius : 0;
}

bool TSpace_Object::Occupies_Sector(std::int32_t system, std::int32_t sector) const {
  if (system != System) return false;
  if (sector == Sector) return true;
  const std::int32_t radius = Get_Sector_Radius();
  // The radius counts the centre sector: radius 3 reaches sectors up to distance 2, and radius 1
  // or less covers the object's own sector alone.
  return radius > 1 && TGame_Settings::Get_Location_Distance(Sector, sector) <= radius - 1;
}

std::string TSpace_Object::Get_Location_Text() const {
  const TSystem* system = Find_System(System);
  if (!system) return {};
  return system->Name + " " + TGame_Settings::Get_Location_Text(Sector);
}

std::uint8_t TSpace_Object::Get_Visibility(std::uint16_t player) {
  TSystem* system = Find_System(System);
  // Tested before ownership, so even an owner gets 1 in a system it has not explored.
  if (!system || !system->Is_Explored_By_Player(player)) return 1;
  if (Get_Owner_Empire() == player) return 3;
  return Sensed_Visibility(*this, *system, player);
}

std::uint8_t TSpace_Object::Get_Sensed_Visibility(std::uint16_t player) {
  const TSystem* system = Find_System(System);
  // Leaves out the exploration and ownership tests of Get_Visibility; callers that need them must
  // make them first, as Get_Alliance_Visibility does.
  return system ? Sensed_Visibility(*this, *system, player) : 1;
}

std::uint8_t TSpace_Object::Get_Alliance_Visibility(std::uint16_t alliance) {
  const TAlliance_Obj* members = Alliance_List ? Alliance_List->Get_Alliance(alliance) : nullptr;
  if (!Find_System(System) || !members || !members->Member_Knows_System(System)) return 1;
  if (members->Is_Member(Get_Owner_Empire())) return 3;
  std::uint8_t best = 1;
  // Member positions start at 1. The search ends once 3 is reached, as no result is higher: with
  // results 1, 3, 2 the third member isn't asked.
  for (int i = 1; i <= members->Get_Member_Count() && best <= 2; ++i)
    best = std::max(best, Get_Sensed_Visibility(members->Get_Member_Id(i)));
  return best;
}

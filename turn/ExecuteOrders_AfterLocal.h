#pragma once

// What a vehicle's local move sets off when it ends: a transit through a warp
// point, which the warp point may make costly, and the colonisation of a
// planet, which may wait for the player's choice of colony type and may
// uncover ruins.

#include <cstdint>
#include <string>

class TPlanet;

// The one colonisation that waits for the colony-type window; all 0 when
// none does.
struct TPending_Colonization {
  std::int32_t Vehicle_Id = 0, System_Id = 0, Sector = 0, Planet_Id = 0;
};
extern TPending_Colonization Pending_Colonization;

// The owner and origin of the last warp-transit damage shown on screen.
struct TTransit_Damage_Message {
  std::uint16_t Owner = 0;
  std::int32_t System_Id = 0, Sector = 0;
  bool operator==(const TTransit_Damage_Message&) const = default;
};
extern TTransit_Damage_Message Last_Transit_Damage_Message;

// The vehicle passes the warp point on its way from the origin to the
// destination; false when it did not survive the transit.
bool Vehicle_Transiting_Warp_Point(std::int32_t vehicle_id, std::int32_t origin_system,
                                   std::int32_t destination_system, std::int32_t warp_point_id,
                                   std::int32_t destination_sector, std::int32_t origin_sector);

// The vehicle starts colonising the planet: at once, or once the player has
// chosen the colony type. Always true.
bool Vehicle_Colonizing_Planet(std::int32_t vehicle_id, std::int32_t system, std::int32_t sector,
                               std::int32_t planet_id);
// The colony-type window closed with a choice: the waiting colonisation ends.
void Resume_Colonization_After_Dialog(const std::string& colony_type);
// The planet becomes a colony of the vehicle's owner, the vehicle's cargo
// moves in and the vehicle is used up. Nothing when either is missing.
void Finish_Colonizing_Planet(std::int32_t vehicle_id, std::int32_t system, std::int32_t sector,
                              const std::string& colony_type, std::int32_t planet_id);
// Ruins on the planet give the new owner research, once.
void Check_For_Ruins_On_Planet(std::uint16_t owner, TPlanet& planet, std::int32_t system,
                               std::int32_t sector);
void Clear_Pending_Colonization();

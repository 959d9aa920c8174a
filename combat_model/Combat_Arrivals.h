// Pieces that come into the combat through a warp point: the share of the
// units their carriers launch on arrival, the order in which each warp
// point lets them through by their empire's transit settings, their times,
// their offsets when scattered, and the mishap that may strike them.
#pragma once

#include <cstdint>
#include <functional>

#include "galaxy/SpaceObj.h"

class TCombat_Draw_Object;
class TWarp_Transit_Type;

// Adds the unit pieces of a unit group that an arriving carrier launched,
// each waiting to arrive through the warp point; the combat's unit
// launching installs it. Without one no units are launched on arrival.
using TArrival_Unit_Pieces_Maker =
    std::function<void(std::int32_t group_id, std::int32_t carrier_id,
                       std::int32_t warp_point_object_id, const TVector3& carrier_position)>;
void Set_Arrival_Unit_Pieces_Maker(TArrival_Unit_Pieces_Maker maker);

// Once all pieces exist: launches units from the arriving carriers, then
// gives every pending arrival its time and offset, warp point by warp point.
void Combat_Space_Schedule_Warp_Arrivals();

// Launches Trunc(count x percentage / 100) of the launchable units in the
// piece's cargo, in cargo order; their pieces arrive through the warp point.
void Launch_Units_On_Arrival(TCombat_Draw_Object& piece, std::int32_t percentage,
                             std::int32_t warp_point_object_id);

// Negative when a arrives before b by the settings' four criteria in order,
// positive when after, 0 when all four tie.
std::int32_t Compare_Arrivals_By_Transit(const TCombat_Draw_Object& a, const TCombat_Draw_Object& b,
                                         const TWarp_Transit_Type& settings);
// By fleet id, then by transit order, both ascending.
std::int32_t Compare_Arrivals_By_Fleet(const TCombat_Draw_Object& a, const TCombat_Draw_Object& b);

// The game settings' interval between arrivals (ms) and mishap chance (%).
std::int32_t Warp_Arrival_Interval();
std::int32_t Warp_Arrival_Mishap_Chance();

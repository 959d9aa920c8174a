#pragma once

// The end of turn's step that records what each empire has seen of the
// designs of other empires' vehicles.

#include <cstdint>

// The empire notes the present date on the design of every vehicle of
// another empire it identifies (in its scan range, not blocking scans) and
// on the design of every unit aboard such a vehicle.
void End_Turn_Record_Sightings(std::uint16_t id);

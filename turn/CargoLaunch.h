#pragma once

#include <memory>

// Keeps count of the units launched from each place during a turn, so that a
// unit type's launch limit holds.
class TCargo_Launch_Tracking {};

extern std::unique_ptr<TCargo_Launch_Tracking> Cargo_Launch_Tracking;

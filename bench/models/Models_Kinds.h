// The ship kinds of the models benchmark: four hull sizes of the first ship
// set whose generated models are in the run folder, or, without them, a
// ship of the benchmark's own written as a text .x file; and the meshes of a
// loaded model as the reference draw takes them.
#pragma once

#include <string>
#include <vector>

#include "bench/models/Models_Fleet.h"

// The hull sizes of a ship set with their models and points; false (kinds
// empty) when no ship set of the run folder has them. Needs the path
// settings and the main strings.
bool Load_Ship_Set_Kinds(std::vector<TFleet_Ship_Kind>& kinds, std::string& set_name);
// Writes the benchmark's own ship into the folder and describes it.
TFleet_Ship_Kind Write_Bench_Ship(const std::string& folder);
// The meshes of the model cache's model in the slot, in the model's own
// coordinates (the root frame's matrix left out, as a placed model's world
// matrix takes its place).
void Read_Kind_Meshes(int model_slot, TFleet_Ship_Kind& kind);

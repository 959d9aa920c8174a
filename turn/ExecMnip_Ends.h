// What the end of each stellar-manipulation kind changes: the shared parts
// the animation list needs (the end itself and the kinds it knows).
#pragma once

#include <cstdint>

struct TManipulation_Animation_Rec;

inline constexpr std::int32_t Manipulation_Kind_Count = 13;

// Runs the kind's end on the record (the live galaxy, or the replay's copies
// for a replayed record); answers the id of the object it made that the
// scene shows (0 none).
std::int32_t Run_Manipulation_End(TManipulation_Animation_Rec& record);
// The black hole's end asks that the scene is not built anew when the list
// empties: the animation built it already.
void Keep_Scene_After_Manipulations();

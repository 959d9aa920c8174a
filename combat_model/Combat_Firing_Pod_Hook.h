// Where the firing routine gets a capture pod from: the pod's own file
// installs a maker that builds a pod set up for its target, source,
// strength, kind and owner; without one no pod is launched.
#pragma once

#include <cstdint>
#include <memory>

class TCombat_Draw_Object;

using TCombat_Capture_Pod_Maker = std::unique_ptr<TCombat_Draw_Object> (*)(std::int32_t target_id,
                                                                           std::int32_t source_id,
                                                                           float strength,
                                                                           std::uint8_t kind,
                                                                           std::uint16_t owner);

// Answers the maker it replaces.
TCombat_Capture_Pod_Maker Set_Combat_Capture_Pod_Maker(TCombat_Capture_Pod_Maker maker);
// A pod from the installed maker; none without one.
std::unique_ptr<TCombat_Draw_Object> Make_Combat_Capture_Pod(std::int32_t target_id,
                                                             std::int32_t source_id, float strength,
                                                             std::uint8_t kind,
                                                             std::uint16_t owner);

#pragma once

#include <cstdint>
#include <string>

// One vehicle design (ship, base or unit) of an empire; its id is given by
// the design list.
class TVehicle_Design {
 public:
  std::int32_t Id = 0;
  std::uint16_t Owner = 0;  // empire id
  std::string Name;
};

#pragma once

#include <stdexcept>

// The one base of every exception the game's framework types raise (list
// index errors, stream read errors, device errors, ...).
class EGame_Error : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// One placed model of a combat piece as the combat sees it: its class, where
// it stands and how it is turned, and the sizes that hit tests and markers
// read. The screen draws it through the presenter.
#pragma once

#include <cstdint>
#include <string>

#include "combat_model/Combat_Presenter.h"

struct TCombat_Piece_Model {
  std::string Model_Class;
  TCombat_Model_Pose Pose;
  float Bounding_Radius = 0;
  // Lowest and highest z of the model about its centre.
  float Lowest_Z = 0, Highest_Z = 0;
  // The colour the model takes from its class; beams fired by the piece glow in it.
  std::int32_t Colour_Value = 0;
};

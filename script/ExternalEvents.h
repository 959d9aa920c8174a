#pragma once

#include <memory>

// Runs the scripts of external events for the game.
class TExternal_Events_Execution {};

extern std::unique_ptr<TExternal_Events_Execution> External_Events;

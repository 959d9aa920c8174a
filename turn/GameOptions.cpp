#include "turn/GameOptions.h"

std::unique_ptr<TGame_Options> Game_Options;

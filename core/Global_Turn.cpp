// The number of turns played.
#include "core/Global_Turn.h"

std::int32_t Current_Turn_Number = 0;

#include "turn/CargoLaunch.h"

std::unique_ptr<TCargo_Launch_Tracking> Cargo_Launch_Tracking;

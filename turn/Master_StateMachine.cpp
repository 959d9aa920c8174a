#include "turn/Master_StateMachine.h"

std::unique_ptr<TMaster_State_Machine> Master_State_Machine;

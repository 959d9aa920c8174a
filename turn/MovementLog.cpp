#include "turn/MovementLog.h"

std::unique_ptr<TMovement_Log> Movement_Log;

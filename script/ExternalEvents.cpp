#include "script/ExternalEvents.h"

std::unique_ptr<TExternal_Events_Execution> External_Events;

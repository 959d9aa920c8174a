// Interface functions for scripts: star systems.

#include "script/Script_InterfaceFunctions_Table.h"

std::span<const TInterface_Function> Interface_System_Functions() {
  return {};
}

// Interface functions for scripts: planets.

#include "script/Script_InterfaceFunctions_Table.h"

std::span<const TInterface_Function> Interface_Planet_Functions() {
  return {};
}

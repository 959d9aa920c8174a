// Interface functions for scripts: vehicle designs.

#include "script/Script_InterfaceFunctions_Table.h"

std::span<const TInterface_Function> Interface_Design_Functions() {
  return {};
}

void Free_Design_Interface_State() {}

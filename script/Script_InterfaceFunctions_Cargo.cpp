// Interface functions for scripts: the cargo of space objects.

#include "script/Script_InterfaceFunctions_Table.h"

std::span<const TInterface_Function> Interface_Cargo_Functions() {
  return {};
}

// Interface functions for scripts: space-object commands and orders.

#include "script/Script_InterfaceFunctions_Table.h"

std::span<const TInterface_Function> Interface_Object_Command_Functions() {
  return {};
}

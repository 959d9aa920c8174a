// Interface functions for scripts: fleets and fleet commands.

#include "script/Script_InterfaceFunctions_Table.h"

std::span<const TInterface_Function> Interface_Fleet_Functions() {
  return {};
}

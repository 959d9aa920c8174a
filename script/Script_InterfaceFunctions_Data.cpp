// Interface functions for scripts: vehicle sizes, components, facilities and technology areas.

#include "script/Script_InterfaceFunctions_Table.h"

std::span<const TInterface_Function> Interface_Data_Functions() {
  return {};
}

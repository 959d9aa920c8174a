// Interface functions for scripts: space-object queries.

#include "script/Script_InterfaceFunctions_Table.h"

std::span<const TInterface_Function> Interface_Object_Query_Functions() {
  return {};
}

// Interface functions for scripts: research and intelligence percentages and points.

#include "script/Script_InterfaceFunctions_Table.h"

std::span<const TInterface_Function> Interface_Research_Functions() {
  return {};
}

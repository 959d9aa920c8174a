// Interface functions for scripts: empires: income, stores, names, counts and event entries.

#include "script/Script_InterfaceFunctions_Table.h"

std::span<const TInterface_Function> Interface_Empire_Functions() {
  return {};
}

// Interface functions for scripts: ministers' memory, racial points and starting technology.

#include "script/Script_InterfaceFunctions_Table.h"

std::span<const TInterface_Function> Interface_Minister_Functions() {
  return {};
}

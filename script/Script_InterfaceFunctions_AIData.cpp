// Interface functions for scripts: AI data files, settings, options, events and stellar
// manipulations.

#include "script/Script_InterfaceFunctions_Table.h"

std::span<const TInterface_Function> Interface_AI_Data_Functions() {
  return {};
}

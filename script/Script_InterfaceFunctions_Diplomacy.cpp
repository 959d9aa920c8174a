// Interface functions for scripts: political status, treaties, alliances, proposals and messages.

#include "script/Script_InterfaceFunctions_Table.h"

std::span<const TInterface_Function> Interface_Diplomacy_Functions() {
  return {};
}

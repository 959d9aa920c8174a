// Interface functions for scripts: construction queues and list sorting.

#include "script/Script_InterfaceFunctions_Table.h"

std::span<const TInterface_Function> Interface_Queue_Functions() {
  return {};
}

void Free_Parallel_Sort_Lists() {}

#pragma once

// The list sorts of the queue group: the queue sort, the object sort and the
// parallel sort, with the sort keys and lists they keep.

#include <span>

#include "script/Script_InterfaceFunctions_Table.h"

std::span<const TInterface_Function> Interface_Sort_Functions();

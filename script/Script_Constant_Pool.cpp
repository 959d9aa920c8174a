// The pool of reusable temporary cells of a script run.

#include "script/Script_Constant_Pool.h"

// Owns the one pool that script runs share and grows it by batches of cells, each with a used flag
// at the same place.
std::unique_ptr<TScript_Constant_Pool> Script_Constant_Pool;

TScript_Constant_Pool::TScript_Constant_Pool() {
  m_Grow(Start_Capacity);
}

void TScript_Constant_Pool::m_Grow(int count) {
  for (int i = 0; i < count; ++i) {
    m_cells.push_back(std::make_unique<TScript_Constant>());
    // Taken after push_back, so indexes start at 1.
    m_cells.back()->Pool_Index = std::int32_t(m_cells.size());
    m_used.push_back(0);
  }
}

void Script_Constant_Pool_Create() {
  Script_Constant_Pool = std::make_unique<TScript_Constant_Pool>();
}

void Script_Constant_Pool_Free() {
  Script_Constant_Pool.reset();
}

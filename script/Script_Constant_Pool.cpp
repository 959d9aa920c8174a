// The pool of reusable temporary cells of a script run.

#include "script/Script_Constant_Pool.h"

std::unique_ptr<TScript_Constant_Pool> Script_Constant_Pool;

TScript_Constant_Pool::TScript_Constant_Pool() {
  m_Grow(Start_Capacity);
}

void TScript_Constant_Pool::m_Grow(int count) {
  for (int i = 0; i < count; ++i) {
    m_cells.push_back(std::make_unique<TScript_Constant>());
    m_cells.back()->Pool_Index = std::int32_t(m_cells.size());
    m_used.push_back(0);
  }
}

TScript_Constant* TScript_Constant_Pool::Acquire() {
  if (m_in_use == Capacity()) m_Grow(Growth);
  int place = m_first_free;
  while (m_used[std::size_t(place)]) ++place;
  m_used[std::size_t(place)] = 1;
  m_first_free = place + 1;
  ++m_in_use;
  return m_cells[std::size_t(place)].get();
}

void TScript_Constant_Pool::Release(TScript_Constant* cell) {
  if (!cell || cell->Pool_Index < 1 || cell->Pool_Index > Capacity()) return;
  const int place = cell->Pool_Index - 1;
  if (m_cells[std::size_t(place)].get() != cell || !m_used[std::size_t(place)]) return;
  cell->Clear();
  m_used[std::size_t(place)] = 0;
  --m_in_use;
  if (place < m_first_free) m_first_free = place;
}

void Script_Constant_Pool_Create() {
  Script_Constant_Pool = std::make_unique<TScript_Constant_Pool>();
}

TScript_Constant* Script_Constant_Pool_Acquire() {
  if (!Script_Constant_Pool) Script_Constant_Pool_Create();
  return Script_Constant_Pool->Acquire();
}

void Script_Constant_Pool_Release(TScript_Constant* cell) {
  if (Script_Constant_Pool) Script_Constant_Pool->Release(cell);
}

void Script_Constant_Pool_Free() {
  Script_Constant_Pool.reset();
}

#pragma once

// The pool of reusable temporary cells of a script run. The temporaries of
// expressions, conditions, calls, returns, assignments and for statements
// come from here, or from the node's own cell (TScript_Temporary), and go
// back on every way out, also when an error unwinds.

#include <cstdint>
#include <memory>
#include <vector>

#include "script/Script_File_Values.h"

class TScript_Constant_Pool {
 public:
  static constexpr int Start_Capacity = 40;
  static constexpr int Growth = 20;

  TScript_Constant_Pool();
  int Capacity() const { return int(m_cells.size()); }
  int In_Use() const { return m_in_use; }
  // The first free cell from 1 upward, growing the pool by 20 when every
  // cell is in use: unset when it was never used, else cleared.
  TScript_Constant* Acquire() {
    if (m_in_use == Capacity()) m_Grow(Growth);
    int place = m_first_free;
    while (m_used[std::size_t(place)]) ++place;
    m_used[std::size_t(place)] = 1;
    m_first_free = place + 1;
    ++m_in_use;
    return m_cells[std::size_t(place)].get();
  }
  // Clears the cell and frees its place; a cell from outside the pool is
  // left alone.
  void Release(TScript_Constant* cell) {
    if (!cell || cell->Pool_Index < 1 || cell->Pool_Index > Capacity()) return;
    const int place = cell->Pool_Index - 1;
    if (m_cells[std::size_t(place)].get() != cell || !m_used[std::size_t(place)]) return;
    cell->Clear();
    m_used[std::size_t(place)] = 0;
    --m_in_use;
    if (place < m_first_free) m_first_free = place;
  }

 private:
  void m_Grow(int count);

  std::vector<std::unique_ptr<TScript_Constant>> m_cells;  // pool index n at n - 1
  std::vector<std::uint8_t> m_used;
  int m_in_use = 0;
  int m_first_free = 0;  // no free place lies below this 0-based one
};

extern std::unique_ptr<TScript_Constant_Pool> Script_Constant_Pool;

void Script_Constant_Pool_Create();
// Acquiring creates the pool when no run has.
inline TScript_Constant* Script_Constant_Pool_Acquire() {
  if (!Script_Constant_Pool) Script_Constant_Pool_Create();
  return Script_Constant_Pool->Acquire();
}
inline void Script_Constant_Pool_Release(TScript_Constant* cell) {
  if (Script_Constant_Pool) Script_Constant_Pool->Release(cell);
}
void Script_Constant_Pool_Free();

// A node's own temporary cell for the lifetime of the holder, or a pooled
// one while the node's is in use; taken only when first needed and cleared
// on every way out, as a pooled cell is.
class TScript_Temporary {
 public:
  explicit TScript_Temporary(TScript_Node_Cell& own) : m_own(own) {}
  [[gnu::always_inline]] ~TScript_Temporary() {
    if (m_cell == &m_own.m_cell) [[likely]] {
      m_cell->Clear();
      m_own.m_busy = false;
      return;
    }
    if (m_cell) Script_Constant_Pool_Release(m_cell);
  }
  TScript_Temporary(const TScript_Temporary&) = delete;
  TScript_Temporary& operator=(const TScript_Temporary&) = delete;

  [[gnu::always_inline]] TScript_Constant& Get() {
    if (m_cell) return *m_cell;
    if (m_own.m_busy) {
      m_cell = Script_Constant_Pool_Acquire();
    } else {
      m_own.m_busy = true;
      m_cell = &m_own.m_cell;
    }
    return *m_cell;
  }

 private:
  TScript_Node_Cell& m_own;
  TScript_Constant* m_cell = nullptr;
};

// One pooled cell for the lifetime of the holder.
class TPooled_Cell {
 public:
  TPooled_Cell() : m_cell(Script_Constant_Pool_Acquire()) {}
  ~TPooled_Cell() { Script_Constant_Pool_Release(m_cell); }
  TPooled_Cell(const TPooled_Cell&) = delete;
  TPooled_Cell& operator=(const TPooled_Cell&) = delete;

  TScript_Constant& operator*() const { return *m_cell; }
  TScript_Constant* operator->() const { return m_cell; }
  TScript_Constant* Get() const { return m_cell; }

 private:
  TScript_Constant* m_cell;
};

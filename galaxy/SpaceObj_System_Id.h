#pragma once

// An object's system id that counts its every change, so that whatever is
// learnt from where the objects stand can tell when it no longer holds.

#include <cstdint>

// The running count of changes of any space object's system id.
std::uint64_t Object_System_Change_Count();
void Note_Object_System_Change();

// Reads as the id it holds; storing a different id counts a change, however
// it is stored (assignment, copy, stream load, placement).
class TObject_System_Id {
 public:
  TObject_System_Id() = default;
  TObject_System_Id(const TObject_System_Id&) = default;
  TObject_System_Id& operator=(const TObject_System_Id& other) { return *this = other.m_id; }
  TObject_System_Id& operator=(std::int32_t id) {
    if (id != m_id) {
      m_id = id;
      Note_Object_System_Change();
    }
    return *this;
  }
  operator std::int32_t() const { return m_id; }

 private:
  std::int32_t m_id = 0;
};

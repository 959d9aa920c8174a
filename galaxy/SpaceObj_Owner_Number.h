#pragma once

// An object's owning empire number that counts its every change, so that
// whatever is learnt from who owns the objects can tell when it no longer
// holds.

#include <cstdint>

namespace Object_Owner_Changes_Detail {
inline std::uint64_t Count = 0;
}  // namespace Object_Owner_Changes_Detail

// The running count of changes of any space object's owner: of the numbers
// below and of whatever else decides an object's owner (a planet's colony
// record coming or going).
inline std::uint64_t Object_Owner_Change_Count() {
  return Object_Owner_Changes_Detail::Count;
}
inline void Note_Object_Owner_Change() {
  ++Object_Owner_Changes_Detail::Count;
}

// Reads as the number it holds; storing a different number counts a
// change, however it is stored (assignment, copy, stream load).
class TObject_Owner_Number {
 public:
  TObject_Owner_Number() = default;
  TObject_Owner_Number(const TObject_Owner_Number&) = default;
  TObject_Owner_Number& operator=(const TObject_Owner_Number& other) {
    return *this = other.m_owner;
  }
  TObject_Owner_Number& operator=(std::uint16_t owner) {
    if (owner != m_owner) {
      m_owner = owner;
      Note_Object_Owner_Change();
    }
    return *this;
  }
  operator std::uint16_t() const { return m_owner; }

 private:
  std::uint16_t m_owner = 0;
};

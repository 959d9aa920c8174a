#pragma once

// A number of a space object or a design that notes its every change, so
// that whatever is learnt from it across all of them can tell when it no
// longer holds; and the running counts of those changes.

#include <cstdint>

// A running count, over the whole program, of the changes of one kind of
// number; the tag type names the kind.
template <typename TKind_Tag>
class TChange_Count {
 public:
  static std::uint64_t Get() { return m_count; }
  static void Note() { ++m_count; }

 private:
  static inline std::uint64_t m_count = 0;
};

// Reads as the number it holds; storing a different number calls Note,
// however it is stored (assignment, copy, stream load, placement).
template <typename TNumber, void (*Note)()>
class TCounted_Number {
 public:
  TCounted_Number() = default;
  TCounted_Number(const TCounted_Number&) = default;
  TCounted_Number& operator=(const TCounted_Number& other) { return *this = other.m_number; }
  TCounted_Number& operator=(TNumber number) {
    if (number != m_number) {
      m_number = number;
      Note();
    }
    return *this;
  }
  operator TNumber() const { return m_number; }

 private:
  TNumber m_number = 0;
};

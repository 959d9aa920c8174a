#pragma once

#include <cstdint>
#include <vector>

#include "core/Game_Exceptions.h"

// Raised by TBitList for a negative size or index, or an index past the size.
class EBitListError : public EGame_Error {
 public:
  using EGame_Error::EGame_Error;
};

// A growable list of bits, 0-based. Bit n is bit n mod 32 (0 the least
// significant) of storage word n div 32.
class TBitList {
 public:
  int32_t Size() const { return m_Size; }
  // Zero-filled growth; words kept as far as both sizes have them. Bits past
  // a reduced size are cleared.
  void Set_Size(int32_t n);
  // An index at or past the size grows the list to index + 1 first.
  void Set_Bit(int32_t index, bool on);
  bool Get_Bit(int32_t index) const;
  int32_t Word_Count() const { return static_cast<int32_t>(m_Words.size()); }
  // Whole storage words, i in 0..Word_Count() - 1 (for the value streams).
  uint32_t Get_Word(int32_t i) const;
  void Set_Word(int32_t i, uint32_t value);

 private:
  [[noreturn]] static void Raise_Error();

  int32_t m_Size = 0;
  std::vector<uint32_t> m_Words;  // (m_Size + 31) / 32 words
};

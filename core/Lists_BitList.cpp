/*
 * Bits are packed into 32-bit words, and Set_Size alone changes the word count, keeping it in step
 * with m_Size. Range errors are thrown before anything is modified.
 */
#include "core/Lists_BitList.h"

#include <algorithm>

#include "core/Lists_Value_List.h"
#include "rules/Main_Strings_Sections.h"

void TBitList::Raise_Error() {
  throw EBitListError(List_Error_Text(Sec::Lists_BitList));
}

void TBitList::Set_Size(int32_t n) {
  if (n == m_Size) return;
  if (n < 0) Raise_Error();
  const size_t words = (static_cast<size_t>(n) + 31) / 32;
  if (words != m_Words.size()) {
    std::vector<uint32_t> storage(words, 0);
    std::copy_n(m_Words.begin(), std::min(words, m_Words.size()), storage.begin());
    m_Words.swap(storage);
  }
  // For n = 35 the second word keeps its low 3 bits (mask 7), so later growth finds zeros there. A
  // multiple of 32 has no partial word, and n = 0 has no last word at all.
  if (n % 32 != 0) m_Words.back() &= (uint32_t{1} << (n % 32)) - 1;
  m_Size = n;
}

void TBitList::Set_Bit(int32_t index, bool on) {
  if (index < 0) Raise_Error();
  // Clearing a bit past the end grows the list too.
  if (index >= m_Size) Set_Size(index + 1);
  const uint32_t mask = uint32_t{1} << (index % 32);
  if (on)
    m_Words[index / 32] |= mask;
  else
    m_Words[index / 32] &= ~mask;
}

bool TBitList::Get_Bit(int32_t index) const {
  if (index < 0 || index >= m_Size) Raise_Error();
  return (m_Words[index / 32] >> (index % 32)) & 1;
}

uint32_t TBitList::Get_Word(int32_t i) const {
  if (i < 0 || i >= Word_Count()) Raise_Error();
  return m_Words[i];
}

void TBitList::Set_Word(int32_t i, uint32_t value) {
  if (i < 0 || i >= Word_Count()) Raise_Error();
  m_Words[i] = value;
}

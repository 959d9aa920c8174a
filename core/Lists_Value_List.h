#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Game_Exceptions.h"

// Raised by the value lists for a bad index, count or capacity; the message
// is the first text of the list's string-table section, which Section names.
class EListError : public EGame_Error {
 public:
  EListError(int section, const std::string& message) : EGame_Error(message), m_Section(section) {}
  int Section() const { return m_Section; }

 private:
  int m_Section;
};

// The first text of a list's string-table section (the list error message).
std::string List_Error_Text(int section);

// The one design shared by the value lists: a block of Capacity() elements of
// which the first Count() are in use, growing in steps of 4, 8 and then 16,
// never past Largest_Capacity. Indexes seen by callers are 1-based.
// Assign_Spare is how many elements beyond the copied count Assign reserves.
template <typename TElement, typename TCount, int32_t Largest, int Section, int32_t Assign_Spare>
class TValue_List {
 public:
  using Element = TElement;
  static constexpr int32_t Largest_Capacity = Largest;

  int32_t Count() const { return m_Count; }
  int32_t Capacity() const { return static_cast<int32_t>(m_Items.size()); }
  // The elements in use, 0-based, for bulk readers (value streams, sorts).
  const TElement* Items() const { return m_Items.data(); }
  TElement* Items() { return m_Items.data(); }

  // Stores the value at the end; answers its 0-based position (the old count).
  TCount Add(TElement value) {
    if (m_Count == Capacity()) Grow();
    m_Items[m_Count] = value;
    return static_cast<TCount>(m_Count++);
  }
  TElement Get_Item(int32_t index) const {
    Check_Index(index);
    return m_Items[index - 1];
  }
  void Set_Item(int32_t index, TElement value) {
    Check_Index(index);
    m_Items[index - 1] = value;
  }
  void Delete(int32_t index) {
    Check_Index(index);
    std::copy(m_Items.begin() + index, m_Items.begin() + m_Count, m_Items.begin() + index - 1);
    --m_Count;
  }
  // 1-based index of the first element equal to value, or -1.
  int32_t Index_Of(TElement value) const {
    for (int32_t i = 0; i < m_Count; ++i)
      if (m_Items[i] == value) return i + 1;
    return -1;
  }
  void Clear() {
    Set_Count(0);
    Set_Capacity(0);
  }
  // New elements are zero; a smaller n only lowers the count.
  void Set_Count(int32_t n) {
    if (n < 0 || n > Largest) Raise_Error();
    if (n > Capacity()) Set_Capacity(n);
    std::fill(m_Items.begin() + std::min(m_Count, n), m_Items.begin() + n, TElement{});
    m_Count = n;
  }
  void Set_Capacity(int32_t n) {
    if (n < m_Count || n > Largest) Raise_Error();
    if (n > Capacity()) {
      m_Items.resize(n);  // the block below grows geometrically, so adding stays cheap
    } else if (n < Capacity()) {
      std::vector<TElement> storage(m_Items.begin(), m_Items.begin() + n);
      m_Items.swap(storage);
    }
  }
  // Makes this list an element-by-element copy of other; a missing or empty
  // other leaves this list empty with no storage; the list itself is kept.
  void Assign(const TValue_List* other) {
    if (other == this) return;
    Clear();
    if (other == nullptr || other->m_Count == 0) return;
    Set_Capacity(std::min(other->m_Count + Assign_Spare, Largest));
    std::copy(other->m_Items.begin(), other->m_Items.begin() + other->m_Count, m_Items.begin());
    m_Count = other->m_Count;
  }
  void Assign(const TValue_List& other) { Assign(&other); }

  // Raises the list's EListError; never returns.
  [[noreturn]] void Raise_Error() const { throw EListError(Section, List_Error_Text(Section)); }
  // Enlarges the capacity by one step (16 above 8, 8 above 4, else 4).
  void Grow() {
    const int32_t capacity = Capacity();
    Set_Capacity(capacity + (capacity > 8 ? 16 : capacity > 4 ? 8 : 4));
  }

 protected:
  // index 1..count + 1 (count + 1 appends).
  void Insert(int32_t index, TElement value) {
    if (index < 1 || index > m_Count + 1) Raise_Error();
    if (m_Count == Capacity()) Grow();
    std::copy_backward(m_Items.begin() + index - 1, m_Items.begin() + m_Count,
                       m_Items.begin() + m_Count + 1);
    m_Items[index - 1] = value;
    ++m_Count;
  }
  // Deletes the first element equal to value; answers its index or -1.
  int32_t Remove(TElement value) {
    const int32_t index = Index_Of(value);
    if (index > 0) Delete(index);
    return index;
  }
  void Add_List(const TValue_List& other) {
    if (other.m_Count == 0) return;
    const int32_t n = other.m_Count;  // other may be this list
    Set_Capacity(m_Count + n);
    for (int32_t i = 0; i < n; ++i) Add(other.m_Items[i]);
  }
  void Init_Zeros(int32_t n) {
    Clear();
    Set_Capacity(n);
    for (int32_t i = 0; i < n; ++i) Add(TElement{});
  }

 private:
  void Check_Index(int32_t index) const {
    if (index < 1 || index > m_Count) Raise_Error();
  }

  std::vector<TElement> m_Items;  // size() is the capacity
  int32_t m_Count = 0;
};

// The list of empires: its slots, the counts of human players, the update of
// every empire's knowledge, its stream.

#include "empire/EmpireList.h"

#include "core/Global.h"
#include "empire/Empire_Checks.h"

std::unique_ptr<TEmpire_List> Empire_List;

// The bound is m_count and not the vector's size, which can be larger after Remove_Empire.
TEmpire* TEmpire_List::Get_Empire(int id) const {
  if (id < 1 || id > m_count) return nullptr;
  return m_slots[id].get();
}

TEmpire* TEmpire_List::Create_Empire(int id) {
  if (id < 1 || id > UINT16_MAX) return nullptr;
  // Growing first makes the slot exist before it is indexed; with a count of 3, creating empire 6
  // leaves slots 4 and 5 empty.
  if (id > m_count) Set_Count(id);
  m_slots[id] = std::make_unique<TEmpire>();
  m_slots[id]->Set_Id(static_cast<std::uint16_t>(id));
  return m_slots[id].get();
}

void TEmpire_List::Remove_Empire(int id) {
  if (id < 0 || id >= static_cast<int>(m_slots.size()))
    throw EEmpire_Range_Error("Empire number out of range");
  m_slots[id].reset();
  // The count drops by one even when the slot below is empty too: with slot 4 empty, removing
  // empire 5 leaves a count of 4, and Get_Empire(4) still answers nullptr.
  if (id == m_count) --m_count;
}

void TEmpire_List::Set_Count(int n) {
  if (n < 0 || n > UINT16_MAX) throw EEmpire_Range_Error("Empire count out of range");
  // One element more than n because slot 0 is kept; a smaller n destroys the empires above it.
  m_slots.resize(static_cast<std::size_t>(n) + 1);
  m_count = n;
}

void TEmpire_List::Clear() {
  m_slots.clear();
  m_slots.resize(1);
  m_count = 0;
}

int TEmpire_List::Count_Human_Players() const {
  int count = 0;
  // Number_Of_Players need not match the count, as Get_Empire answers nullptr beyond it.
  for (int id = 1; id <= Number_Of_Players; ++id)
    if (const TEmpire* empire = Get_Empire(id); empire && !empire->Is_Computer_Controlled())
      ++count;
  return count;
}

void TEmpire_List::Update_All_Knowledge(bool use_minister_totals) {
  for (int id = 1; id <= m_count; ++id)
    if (TEmpire* empire = Get_Empire(id)) empire->Update_Knowledge(use_minister_totals);
}

int TEmpire_List::Count_Active_Human_Players() const {
  int count = 0;
  for (int id = 1; id <= m_count; ++id)
    if (const TEmpire* empire = Get_Empire(id);
        empire && !empire->Eliminated && !empire->Is_Computer_Controlled())
      ++count;
  return count;
}

bool TEmpire_List::Save(TWriter& writer) const {
  Stream_Write_Word(writer, static_cast<std::uint16_t>(m_count));
  for (int id = 1; id <= m_count; ++id) {
    const TEmpire* empire = Get_Empire(id);
    Stream_Write_Boolean(writer, empire != nullptr);
    if (empire && !empire->Save(writer, false, false)) return false;
  }
  return true;
}

bool TEmpire_List::Load(TReader& reader) {
  Clear();
  // Each slot takes at least its Boolean.
  Set_Count(Read_Word_Count(reader, UINT16_MAX, 1));
  for (int id = 1; id <= m_count; ++id) {
    if (!Stream_Read_Boolean(reader)) continue;
    // The empire is placed before it is read, so a failed load leaves it in its slot and the later
    // slots empty.
    m_slots[id] = std::make_unique<TEmpire>();
    if (!m_slots[id]->Load(reader, false, false)) return false;
  }
  return true;
}

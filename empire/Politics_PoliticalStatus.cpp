#include "empire/Politics_PoliticalStatus.h"

#include <algorithm>

#include "core/Value_Streams.h"
#include "empire/Alliance.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Checks.h"

namespace {

constexpr std::int32_t Most_Turns = 60000;
// A record takes five tagged values.
constexpr std::int64_t Smallest_Record_Bytes = 9;
// Empire numbers and alliance ids are words.
constexpr std::int64_t Most_Records = 65535;

void Resize(std::vector<TStatus_Record>& records, int n, std::uint8_t kind) {
  const int old = static_cast<int>(records.size());
  records.resize(static_cast<std::size_t>(std::max(n, 0)));
  for (int i = old; i < n; ++i) {
    records[i].Target_Kind = kind;
    records[i].Target_Id = i + 1;
  }
}

void Write_Records(TWriter& writer, const std::vector<TStatus_Record>& records) {
  Stream_Write_Longint(writer, static_cast<std::int32_t>(records.size()));
  for (const TStatus_Record& record : records) {
    Stream_Write_Byte(writer, record.Target_Kind);
    Stream_Write_Longint(writer, record.Target_Id);
    Stream_Write_Byte(writer, record.State);
    Stream_Write_Longint(writer, record.Turns_In_State);
    Stream_Write_Boolean(writer, false);  // no treaty terms kept
  }
}

// False when a record holds treaty terms.
bool Read_Records(TReader& reader, std::vector<TStatus_Record>& records, std::uint8_t kind) {
  const std::int32_t stored = Stream_Read_Longint(reader);
  const int count =
      stored > 0 ? Check_Stored_Count(reader, stored, Most_Records, Smallest_Record_Bytes) : 0;
  Resize(records, count, kind);
  for (TStatus_Record& record : records) {
    record.Target_Kind = Stream_Read_Byte(reader);
    record.Target_Id = Stream_Read_Longint(reader);
    record.State = Stream_Read_Byte(reader);
    record.Turns_In_State = Stream_Read_Longint(reader);
    if (Stream_Read_Boolean(reader)) return false;
  }
  return true;
}

}  // namespace

void TPolitical_Status::Clear() {
  m_empires.clear();
  m_alliances.clear();
}

void TPolitical_Status::Assign(const TPolitical_Status& other) {
  m_empires = other.m_empires;
  m_alliances = other.m_alliances;
}

void TPolitical_Status::Set_Empire_Count(int n) {
  Resize(m_empires, n, Political_Target_Empire);
}

void TPolitical_Status::Set_Alliance_Count(int n) {
  Resize(m_alliances, n, Political_Target_Alliance);
}

const TStatus_Record* TPolitical_Status::m_find(std::uint8_t kind, int index) const {
  const std::vector<TStatus_Record>* records = kind == Political_Target_Empire     ? &m_empires
                                               : kind == Political_Target_Alliance ? &m_alliances
                                                                                   : nullptr;
  if (!records || index < 1 || index > static_cast<int>(records->size())) return nullptr;
  return &(*records)[index - 1];
}

TStatus_Record* TPolitical_Status::m_record(std::uint8_t kind, int index) {
  return const_cast<TStatus_Record*>(m_find(kind, index));
}

TStatus_Record* TPolitical_Status::m_ensure(std::uint8_t kind, int index) {
  if (TStatus_Record* record = m_record(kind, index)) return record;
  if (index < 1) return nullptr;
  if (Empire_List && Empire_List->Count() > Get_Empire_Count())
    Set_Empire_Count(Empire_List->Count());
  if (Alliance_List && Alliance_List->Count() > Get_Alliance_Count())
    Set_Alliance_Count(Alliance_List->Count());
  return m_record(kind, index);
}

void TPolitical_Status::m_set_state(std::uint8_t kind, int index, std::uint8_t state) {
  if (TStatus_Record* record = m_ensure(kind, index)) {
    record->State = state;
    record->Turns_In_State = 0;
  }
}

void TPolitical_Status::Set_No_Contact(std::uint8_t kind, int index) {
  m_set_state(kind, index, State_No_Contact);
}

void TPolitical_Status::Make_Contact(std::uint8_t kind, int index, bool forced) {
  const TStatus_Record* record = m_ensure(kind, index);
  if (record && (forced || record->State == State_No_Contact))
    m_set_state(kind, index, State_Contact);
}

void TPolitical_Status::Set_Contact(std::uint8_t kind, int index) {
  m_set_state(kind, index, State_Contact);
}

void TPolitical_Status::Set_Red_State(std::uint8_t kind, int index) {
  m_set_state(kind, index, State_Red);
}

void TPolitical_Status::Set_Treaty(std::int32_t empire, bool treaty) {
  TStatus_Record* record = m_ensure(Political_Target_Empire, empire);
  if (!record) return;
  if (!treaty)
    m_set_state(Political_Target_Empire, empire, State_Contact);
  else if (record->State != State_Treaty)
    m_set_state(Political_Target_Empire, empire, State_Treaty);
}

void TPolitical_Status::Advance_Turns() {
  for (auto* records : {&m_empires, &m_alliances})
    for (TStatus_Record& record : *records)
      if (record.Turns_In_State < Most_Turns) ++record.Turns_In_State;
}

std::uint8_t TPolitical_Status::Get_State(std::uint8_t kind, int index) const {
  if (const TStatus_Record* record = m_find(kind, index)) return record->State;
  // A target the arrays do not reach yet would get a fresh record.
  const bool known = kind == Political_Target_Empire ? Empire_List && index <= Empire_List->Count()
                     : kind == Political_Target_Alliance
                         ? Alliance_List && index <= Alliance_List->Count()
                         : false;
  return index >= 1 && known ? State_No_Contact : 0;
}

std::int32_t TPolitical_Status::Get_Turns_In_State(std::uint8_t kind, int index) const {
  const TStatus_Record* record = m_find(kind, index);
  return record ? record->Turns_In_State : 0;
}

bool TPolitical_Status::Has_Treaty(std::uint8_t kind, int index) const {
  return Get_State(kind, index) == State_Treaty;
}

bool TPolitical_Status::Has_Contact_With(std::uint8_t kind, int index) const {
  if (m_holder && kind == Political_Target_Empire && index == m_holder->Id) return true;
  if (m_holder && kind == Political_Target_Alliance && index != 0 &&
      index == m_holder->Get_Politics().Alliance_Id)
    return true;
  const std::uint8_t state = Get_State(kind, index);
  if (state == 0 || state == State_No_Contact) return false;
  if (kind != Political_Target_Empire) return true;
  const TEmpire* target = Empire_List ? Empire_List->Get_Empire(index) : nullptr;
  return !target || !target->Eliminated;
}

bool TPolitical_Status::Is_Friendly_To(std::uint8_t kind, int index) const {
  if (Has_Treaty(kind, index)) return true;
  if (!m_holder || kind != Political_Target_Empire) return false;
  const TEmpire* target = Empire_List ? Empire_List->Get_Empire(index) : nullptr;
  const std::uint16_t alliance = m_holder->Get_Politics().Alliance_Id;
  return target && alliance != 0 && target->Get_Politics().Alliance_Id == alliance;
}

bool TPolitical_Status::Save_To_Stream(TWriter& writer, bool changes_only) const {
  if (changes_only) return true;
  Write_Records(writer, m_empires);
  Write_Records(writer, m_alliances);
  return true;
}

bool TPolitical_Status::Load_From_Stream(TReader& reader, bool changes_only) {
  if (changes_only) return true;
  Clear();
  return Read_Records(reader, m_empires, Political_Target_Empire) &&
         Read_Records(reader, m_alliances, Political_Target_Alliance);
}

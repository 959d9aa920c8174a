/*
 * Keeps a scatter flag, a list of kinds, sort criteria, a list of priorities and an arrival value,
 * writes them to a stream and reads them back. A kind's priority is found in two steps:
 * m_positions gives its place in Kinds, and the entry of Priorities at that same place is the
 * answer. m_positions is derived from Kinds and never stored, so Reset, Assign and Load each
 * rebuild it as their last change. Save and Load must keep the same order of fields.
 */
#include "galaxy/Warp_Transit_Type.h"

#include <algorithm>

#include "core/Global.h"
#include "core/Struct.h"
#include "core/Value_Streams.h"

namespace {

// The lists count their entries in words but hold byte-sized kinds.
constexpr int Most_Kinds = 255;

// Reads the count in front of a list and throws when that many entries of item_bytes each cannot
// fit in what is left: 100 entries of 2 bytes need 200.
std::int32_t Read_Count(TReader& reader, std::uint64_t item_bytes) {
  const std::uint16_t count = Stream_Read_Word(reader);
  if (count * item_bytes > reader.Bytes_Left())
    throw EStream_Read_Error("Stored list is longer than the stream");
  return count;
}

}  // namespace

void TWarp_Transit_Type::Reset() {
  Scatter = true;
  const int count = std::clamp(Object_Kind_Count(), 0, Most_Kinds);
  Kinds.resize(static_cast<std::size_t>(count));
  Priorities.resize(static_cast<std::size_t>(count));
  for (int n = 1; n <= count; ++n) {
    Kinds[n - 1] = static_cast<std::uint8_t>(n);
    Priorities[n - 1] = static_cast<std::uint16_t>(n);
  }
  // Entry 0 is a filler, so that the position serves as the index: position 1 holds 16 and
  // position 4 holds 9.
  Criteria = {0, 16, 6, 7, 9};
  Arrival_Value = 100;
  m_rebuild_position_index();
}

void TWarp_Transit_Type::Assign(const TWarp_Transit_Type& other) {
  Scatter = other.Scatter;
  Kinds = other.Kinds;
  Criteria = other.Criteria;
  Priorities = other.Priorities;
  Arrival_Value = other.Arrival_Value;
  m_rebuild_position_index();
}

std::uint8_t TWarp_Transit_Type::Get_Criterion(int position) const {
  return position >= 1 && position <= Transit_Criterion_Count ? Criteria[position] : 0;
}

void TWarp_Transit_Type::Set_Criterion(int position, std::uint8_t code) {
  if (position >= 1 && position <= Transit_Criterion_Count) Criteria[position] = code;
}

// When a kind is listed twice, its last position stays. A kind that is not listed keeps 0, which
// Get_Kind_Priority takes as not found.
void TWarp_Transit_Type::m_rebuild_position_index() {
  m_positions.assign(Kinds.size(), 0);
  for (std::size_t j = 1; j <= Kinds.size(); ++j) {
    const int kind = Kinds[j - 1];
    if (kind >= 1 && kind <= static_cast<int>(m_positions.size()))
      m_positions[kind - 1] = static_cast<std::uint16_t>(j);
  }
}

std::uint16_t TWarp_Transit_Type::Get_Kind_Priority(int kind) const {
  if (kind < 1 || kind > static_cast<int>(m_positions.size())) return 0;
  const int position = m_positions[kind - 1];
  if (position < 1 || position > static_cast<int>(Kinds.size())) return 0;
  // The two lists may differ in length, as Load reads a count for each, so a position valid in
  // Kinds may have no priority and gives 0.
  return position <= static_cast<int>(Priorities.size()) ? Priorities[position - 1] : 0;
}

bool TWarp_Transit_Type::Save(TWriter& writer) const {
  Stream_Write_Boolean(writer, Scatter);
  Stream_Write_Word(writer, static_cast<std::uint16_t>(Kinds.size()));
  for (const std::uint8_t kind : Kinds) Stream_Write_Byte(writer, kind);
  Stream_Write_Byte(writer, Transit_Criterion_Count);
  for (int n = 1; n <= Transit_Criterion_Count; ++n) Stream_Write_Byte(writer, Criteria[n]);
  Stream_Write_Word(writer, static_cast<std::uint16_t>(Priorities.size()));
  for (const std::uint16_t priority : Priorities) Stream_Write_Word(writer, priority);
  Stream_Write_Word(writer, Arrival_Value);
  return true;
}

// Replaces the fields one after another as they are read. A bad count leaves as an exception, not
// as a false result.
bool TWarp_Transit_Type::Load(TReader& reader) {
  Scatter = Stream_Read_Boolean(reader);
  Kinds.assign(static_cast<std::size_t>(Read_Count(reader, 2)), 0);
  for (std::uint8_t& kind : Kinds) kind = Stream_Read_Byte(reader);
  int criteria = Transit_Criterion_Count;
  // Records from before this version have no criterion count, so the fixed number is used for
  // them.
  if (Loaded_File_Version >= "0.82") {
    criteria = Stream_Read_Byte(reader);
    if (criteria * 2u > reader.Bytes_Left())
      throw EStream_Read_Error("Stored list is longer than the stream");
  }
  for (int n = 1; n <= criteria; ++n) {
    const std::uint8_t code = Stream_Read_Byte(reader);
    // Codes beyond the known positions are read but dropped, which keeps the stream in step for
    // the priorities that follow.
    if (n <= Transit_Criterion_Count) Criteria[n] = code;
  }
  Priorities.assign(static_cast<std::size_t>(Read_Count(reader, 2)), 0);
  for (std::uint16_t& priority : Priorities) priority = Stream_Read_Word(reader);
  Arrival_Value = Stream_Read_Word(reader);
  // The index still describes the old kinds until this call.
  m_rebuild_position_index();
  return true;
}

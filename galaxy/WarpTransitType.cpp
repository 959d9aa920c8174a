// An empire's settings for its pieces that arrive in combat through a warp
// point, and their stream record.

#include "galaxy/WarpTransitType.h"

#include <algorithm>
#include <numeric>

#include "core/Global.h"
#include "core/Struct.h"
#include "core/Value_Streams.h"

namespace {

constexpr std::array<std::uint8_t, Warp_Transit_Criterion_Count> Default_Criteria = {16, 6, 7, 9};
constexpr std::uint16_t Default_Arrival_Value = 100;
// Files older than this hold four criteria without their count.
const std::string First_Version_With_Criterion_Count = "0.82";

// The smallest record a stored value takes (a tag and a byte), so a count
// can be checked against the bytes left before anything is read.
constexpr std::uint64_t Smallest_Value_Bytes = 2;

// A count of stored values that the bytes left and the limit allow.
std::uint16_t Read_Count(TReader& reader, int limit) {
  const std::uint16_t count = Stream_Read_Word(reader);
  // Checked before the caller resizes its list, so a bad count never leads to a large allocation.
  // With 150 bytes left at most 75 values fit, and a count of 100 is refused even though it is
  // within a limit of 255.
  if (count > limit || count > reader.Bytes_Left() / Smallest_Value_Bytes)
    throw EStream_Read_Error("Stored count beyond the record");
  return count;
}

// For n = 3 the list becomes 1, 2, 3; for n = 0 it becomes empty.
template <typename T>
void Fill_One_To_N(std::vector<T>& list, int n) {
  list.resize(static_cast<std::size_t>(n));
  std::iota(list.begin(), list.end(), T{1});
}

}  // namespace

// Both lists get the same length, so that at first kind k stands at position k and has priority k.
void TWarp_Transit_Type::Reset() {
  m_scatter = true;
  const int kinds = std::clamp(Object_Kind_Count(), 0, Warp_Transit_Kind_Maximum);
  Fill_One_To_N(m_kinds, kinds);
  Fill_One_To_N(m_priorities, kinds);
  m_criteria = Default_Criteria;
  m_arrival_value = Default_Arrival_Value;
  // Has to come after m_kinds is filled, as the index is worked out from that list.
  Rebuild_Position_Index();
}

// The position index is rebuilt from the copied kinds instead of being copied, which also serves
// Load, whose temporary object has an index that does not match its new kinds.
void TWarp_Transit_Type::Assign(const TWarp_Transit_Type& other) {
  m_scatter = other.m_scatter;
  m_kinds = other.m_kinds;
  m_criteria = other.m_criteria;
  m_priorities = other.m_priorities;
  m_arrival_value = other.m_arrival_value;
  Rebuild_Position_Index();
}

// Each list is preceded by its own count, and kinds and priorities are counted separately. The
// position index is left out because it can be derived from the kinds.
bool TWarp_Transit_Type::Save(TWriter& writer) const {
  Stream_Write_Boolean(writer, m_scatter);
  Stream_Write_Word(writer, Get_Kind_Count());
  for (const std::uint8_t kind : m_kinds) Stream_Write_Byte(writer, kind);
  Stream_Write_Byte(writer, Warp_Transit_Criterion_Count);
  for (const std::uint8_t code : m_criteria) Stream_Write_Byte(writer, code);
  Stream_Write_Word(writer, static_cast<std::uint16_t>(m_priorities.size()));
  for (const std::uint16_t priority : m_priorities) Stream_Write_Word(writer, priority);
  Stream_Write_Word(writer, m_arrival_value);
  return true;
}

bool TWarp_Transit_Type::Load(TReader& reader) {
  // Reading goes into a separate object, so a failure halfway leaves this one untouched. It starts
  // with the defaults, so a record with only two criteria keeps 7 and 9 at positions 3 and 4.
  TWarp_Transit_Type read;
  try {
    read.m_scatter = Stream_Read_Boolean(reader);
    read.m_kinds.resize(Read_Count(reader, Warp_Transit_Kind_Maximum));
    for (std::uint8_t& kind : read.m_kinds) kind = Stream_Read_Byte(reader);
    const int criteria = Loaded_File_Version < First_Version_With_Criterion_Count
                             ? Warp_Transit_Criterion_Count
                             : Stream_Read_Byte(reader);
    // Every stored code is read, even beyond position 4, where Set_Criterion ignores it; otherwise
    // the priority count would be read from the wrong place.
    for (int n = 1; n <= criteria; ++n) read.Set_Criterion(n, Stream_Read_Byte(reader));
    read.m_priorities.resize(Read_Count(reader, Warp_Transit_Kind_Maximum));
    for (std::uint16_t& priority : read.m_priorities) priority = Stream_Read_Word(reader);
    read.m_arrival_value = Stream_Read_Word(reader);
  } catch (const EGame_Error&) {
    return false;
  }
  // Reached only once the whole record has been read; Assign also rebuilds the position index for
  // the loaded kinds.
  Assign(read);
  return true;
}

std::uint8_t TWarp_Transit_Type::Get_Criterion(int position) const {
  return position >= 1 && position <= Warp_Transit_Criterion_Count ? m_criteria[position - 1] : 0;
}

void TWarp_Transit_Type::Set_Criterion(int position, std::uint8_t code) {
  if (position >= 1 && position <= Warp_Transit_Criterion_Count) m_criteria[position - 1] = code;
}

std::uint8_t TWarp_Transit_Type::Get_Kind_At(int position) const {
  return position >= 1 && position <= Get_Kind_Count() ? m_kinds[position - 1] : 0;
}

std::uint16_t TWarp_Transit_Type::Get_Priority_At(int index) const {
  return index >= 1 && index <= static_cast<int>(m_priorities.size()) ? m_priorities[index - 1] : 0;
}

// Needs no rebuild of the position index, which depends on the kinds and not on the priorities.
void TWarp_Transit_Type::Set_Priority_At(int index, std::uint16_t value) {
  if (index >= 1 && index <= static_cast<int>(m_priorities.size())) m_priorities[index - 1] = value;
}

// Turns the list around, from kind at a position to position of a kind. Kinds 3, 1, 3 give
// position 2 for kind 1, 0 for kind 2 and 3 for kind 3, as the later entry overwrites the earlier.
void TWarp_Transit_Type::Rebuild_Position_Index() {
  m_position_index.assign(m_kinds.size(), 0);
  for (std::size_t j = 1; j <= m_kinds.size(); ++j) {
    const std::uint8_t kind = m_kinds[j - 1];
    // The index is only as long as the list, so kind 0 or a kind number above the list's length
    // has no slot: in a list of 5, 1 the 5 is skipped.
    if (kind >= 1 && kind <= m_position_index.size())
      m_position_index[kind - 1] = static_cast<std::uint16_t>(j);
  }
}

// Goes from kind to position to priority. With kinds 3, 1, 2 and priorities 10, 20, 30, kind 1 is
// at position 2 and gets 20. Position 0, for a kind not in the list, gives 0 through the range
// check in Get_Priority_At.
std::uint16_t TWarp_Transit_Type::Get_Kind_Priority(int kind) const {
  if (kind < 1 || kind > static_cast<int>(m_position_index.size())) return 0;
  return Get_Priority_At(m_position_index[kind - 1]);
}

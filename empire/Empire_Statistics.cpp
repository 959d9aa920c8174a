/*
 * Keeps per-size tallies of an empire's vehicles, and the criteria and design type names that
 * order its resupply. The tallies live in three vectors of one length with size n at index n - 1;
 * code that resizes one must resize the others, because the range check looks at the built vector
 * alone. The resupply order has two halves of the same shape, supply first and ordnance second,
 * and the stream helpers must write and read them in that sequence. Numbers out of range answer 0
 * or change nothing instead of failing.
 */
#include "empire/Empire_Statistics.h"

#include <algorithm>

#include "core/GameStringUtilities.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Checks.h"
#include "gamedata/Datafile_VehicleSize.h"

namespace {

// Vehicle sizes are numbered by words.
constexpr std::int64_t Most_Sizes = 65535;

bool Is_Criterion(int n) {
  return n >= 1 && n <= Resupply_Criterion_Count;
}

bool Has_Name(const TStream_String_List& list, const std::string& name) {
  return std::any_of(list.begin(), list.end(), [&](const std::string& listed) {
    return Compare_Text_No_Case(listed, name) == 0;
  });
}

void Write_Half(TWriter& writer,
                const std::array<std::uint8_t, Resupply_Criterion_Count + 1>& criteria,
                const TStream_String_List& types) {
  Stream_Write_Byte(writer, Resupply_Criterion_Count);
  for (int n = 1; n <= Resupply_Criterion_Count; ++n) Stream_Write_Byte(writer, criteria[n]);
  Stream_Write_String_List(writer, types);
}

// Files from 0.82 on carry a count byte before the criteria. Older ones hold four criteria without
// it, and reading a count there would shift everything that follows.
void Read_Half(TReader& reader, std::array<std::uint8_t, Resupply_Criterion_Count + 1>& criteria,
               TStream_String_List& types) {
  const int count = File_Version_At_Least("0.82")
                        ? Read_Byte_Count(reader, Resupply_Criterion_Count, 2)
                        : Resupply_Criterion_Count;
  // A count below four, say 2, replaces criteria 1 and 2 and leaves 3 and 4 as they were in the
  // object.
  for (int n = 1; n <= count; ++n) criteria[n] = Stream_Read_Byte(reader);
  Stream_Read_String_List(reader, types);
}

}  // namespace

void TEmpire_Statistics::Reset() {
  // A negative count is raised to 0 first, since converted to size_t it would ask for a huge
  // vector.
  const std::size_t count = static_cast<std::size_t>(std::max(Vehicle_Size_Count, 0));
  m_in_service.assign(count, 0);
  m_built.assign(count, 0);
  m_lost.assign(count, 0);
}

void TEmpire_Statistics::Assign(const TEmpire_Statistics& source) {
  // With source and target the same object, Reset would zero the counts before they are copied.
  if (&source == this) return;
  Reset();
  // With 10 sizes here and 8 in the source, sizes 1 to 8 are copied and 9 and 10 keep the 0 from
  // Reset.
  const std::size_t count = std::min(m_built.size(), source.m_built.size());
  std::copy_n(source.m_in_service.begin(), count, m_in_service.begin());
  std::copy_n(source.m_built.begin(), count, m_built.begin());
  std::copy_n(source.m_lost.begin(), count, m_lost.begin());
}

void TEmpire_Statistics::Add_Built(int size, std::int32_t n) {
  if (!m_is_size(size)) return;
  m_built[size - 1] += n;
  m_in_service[size - 1] += n;
}

void TEmpire_Statistics::m_add_lost(int size, std::int32_t n) {
  if (!m_is_size(size)) return;
  m_lost[size - 1] += n;
  // Recomputed from the totals, not lowered by n: built 6, lost 2 and n = 1 give lost 3 and in
  // service 3. Nothing stops it from going below 0 when losses exceed the number built.
  m_in_service[size - 1] = m_built[size - 1] - m_lost[size - 1];
}

void TEmpire_Statistics::Add_Destroyed(int size, std::int32_t n) {
  m_add_lost(size, n);
}

void TEmpire_Statistics::Add_Lost_Otherwise(int size, std::int32_t n) {
  m_add_lost(size, n);
}

std::int32_t TEmpire_Statistics::Get_Built(int size) const {
  return m_is_size(size) ? m_built[size - 1] : 0;
}

std::int32_t TEmpire_Statistics::Get_In_Service(int size) const {
  return m_is_size(size) ? m_in_service[size - 1] : 0;
}

std::int32_t TEmpire_Statistics::Get_Lost(int size) const {
  return m_is_size(size) ? m_lost[size - 1] : 0;
}

std::uint16_t TEmpire_Statistics::Get_Empire_Id() const {
  return m_empire.Id;
}

bool TEmpire_Statistics::Save(TWriter& writer, bool changes_only) const {
  // Load likewise reads nothing for this form, so both sides must be given the same flag.
  if (changes_only) return true;
  Stream_Write_Longint(writer, Get_Size_Count());
  for (std::size_t i = 0; i < m_built.size(); ++i) {
    Stream_Write_Longint(writer, m_in_service[i]);
    Stream_Write_Longint(writer, m_built[i]);
    Stream_Write_Longint(writer, m_lost[i]);
  }
  return true;
}

bool TEmpire_Statistics::Load(TReader& reader, bool changes_only) {
  if (changes_only) return true;
  // A size takes three longints.
  const std::size_t count = static_cast<std::size_t>(Read_Longint_Count(reader, Most_Sizes, 6));
  // The length comes from the stream, not from Vehicle_Size_Count, so after loading the accepted
  // size numbers follow the stored data.
  m_in_service.assign(count, 0);
  m_built.assign(count, 0);
  m_lost.assign(count, 0);
  for (std::size_t i = 0; i < count; ++i) {
    m_in_service[i] = Stream_Read_Longint(reader);
    m_built[i] = Stream_Read_Longint(reader);
    m_lost[i] = Stream_Read_Longint(reader);
  }
  return true;
}

void TEmpire_Resupply_Order::Reset_Criteria() {
  Supply_Criteria = {0, 9, 7, 1, 3};
  Ordnance_Criteria = Supply_Criteria;
}

void TEmpire_Resupply_Order::Assign(const TEmpire_Resupply_Order& source) {
  Supply_Criteria = source.Supply_Criteria;
  Ordnance_Criteria = source.Ordnance_Criteria;
  Supply_Design_Types = source.Supply_Design_Types;
  Ordnance_Design_Types = source.Ordnance_Design_Types;
}

std::uint8_t TEmpire_Resupply_Order::Get_Supply_Criterion(int n) const {
  return Is_Criterion(n) ? Supply_Criteria[n] : 0;
}

void TEmpire_Resupply_Order::Set_Supply_Criterion(int n, std::uint8_t code) {
  if (Is_Criterion(n)) Supply_Criteria[n] = code;
}

std::uint8_t TEmpire_Resupply_Order::Get_Ordnance_Criterion(int n) const {
  return Is_Criterion(n) ? Ordnance_Criteria[n] : 0;
}

void TEmpire_Resupply_Order::Set_Ordnance_Criterion(int n, std::uint8_t code) {
  if (Is_Criterion(n)) Ordnance_Criteria[n] = code;
}

void TEmpire_Resupply_Order::Add_Missing_Design_Types(int empire_id) {
  const TEmpire* empire = Empire_List ? Empire_List->Get_Empire(empire_id) : nullptr;
  if (!empire) return;
  const TEmpire_Design_Types& types = empire->Get_Design_Types();
  for (int n = 1; n <= types.Get_Count(); ++n) {
    const std::string name = types.Get_Name(n);
    // Missing names go to the end, the lowest priority, and the existing order stays. The list is
    // searched again for each name, so a name the empire holds twice is added once.
    if (!Has_Name(Supply_Design_Types, name)) Supply_Design_Types.push_back(name);
    if (!Has_Name(Ordnance_Design_Types, name)) Ordnance_Design_Types.push_back(name);
  }
}

bool TEmpire_Resupply_Order::Save(TWriter& writer) const {
  Write_Half(writer, Supply_Criteria, Supply_Design_Types);
  Write_Half(writer, Ordnance_Criteria, Ordnance_Design_Types);
  return true;
}

bool TEmpire_Resupply_Order::Load(TReader& reader) {
  Read_Half(reader, Supply_Criteria, Supply_Design_Types);
  Read_Half(reader, Ordnance_Criteria, Ordnance_Design_Types);
  return true;
}

// The stored forms of the system list: full, map-only and names-only.

#include <string>
#include <utility>
#include <vector>

#include "core/Global.h"
#include "core/Value_Streams.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"

namespace {

// The shortest stored system: eleven numbers and texts of at least two
// bytes, two Booleans of one, the ability count, the kind-3 flag and the
// background count. The full form adds at least two bytes per sector.
constexpr std::uint64_t Smallest_Map_Record_Bytes = 27;
// A names-only entry: an id and a text.
constexpr std::uint64_t Smallest_Names_Entry_Bytes = 4;

}  // namespace

bool TSystem_List::Save_To_Stream(TWriter& writer, bool map_only, bool names_only) const {
  if (names_only) {
    std::vector<const TSystem*> changed;
    for (const auto& system : m_systems)
      if (system->Name_Changed) changed.push_back(system.get());
    Stream_Write_Integer(writer, static_cast<std::int32_t>(changed.size()));
    for (const TSystem* system : changed) {
      Stream_Write_Integer(writer, system->ID);
      system->Save_To_Stream(writer, false, true);
    }
    return true;
  }
  Stream_Write_Integer(writer, Get_Count());
  bool whole = true;
  for (const auto& system : m_systems)
    whole = system->Save_To_Stream(writer, map_only, false) && whole;
  Stream_Write_Longint_List(writer, m_start_systems);
  return whole;
}

bool TSystem_List::Load_From_Stream(TReader& reader, bool map_only, bool names_only) {
  if (names_only) return m_load_names(reader);
  std::vector<std::unique_ptr<TSystem>> old_systems = std::move(m_systems);
  TLongintList old_start_systems = m_start_systems;
  auto restore = [&] {
    m_systems = std::move(old_systems);
    m_start_systems = std::move(old_start_systems);
  };
  m_systems.clear();
  try {
    if (m_load_systems(reader, map_only)) return true;
  } catch (...) {
    restore();
    throw;
  }
  restore();
  return false;
}

bool TSystem_List::m_load_systems(TReader& reader, bool map_only) {
  const std::int32_t count = Stream_Read_Integer(reader);
  if (count < 0 || count > System_Count_Maximum) return false;
  const std::uint64_t record_bytes =
      Smallest_Map_Record_Bytes + (map_only ? 0 : 2 * std::uint64_t(Settings_Sector_Count()));
  if (std::uint64_t(count) * record_bytes > reader.Bytes_Left()) return false;
  m_create_systems(count);
  for (std::int32_t id = 1; id <= count; ++id) {
    TSystem& system = *m_systems[id - 1];
    if (!system.Load_From_Stream(reader, map_only, false) || system.ID != id) return false;
  }
  Stream_Read_Longint_List(reader, m_start_systems);
  return true;
}

bool TSystem_List::m_load_names(TReader& reader) {
  const std::int32_t count = Stream_Read_Integer(reader);
  if (count < 0 || count > Get_Count() ||
      std::uint64_t(count) * Smallest_Names_Entry_Bytes > reader.Bytes_Left())
    return false;
  // Every entry is read before any is applied, so a bad one changes nothing.
  std::vector<std::pair<TSystem*, std::string>> names;
  for (std::int32_t i = 0; i < count; ++i) {
    TSystem* system = Get_System(Stream_Read_Integer(reader));
    if (!system) return false;
    names.emplace_back(system, TSystem::Read_Names_Only_Record(reader));
  }
  for (const auto& [system, name] : names) system->Set_Player_Name(Current_Empire_Number, name);
  return true;
}

// The ship's record: the base record, the stored values, the fleet values,
// orders and cargo, the damage of its components and its construction
// queue.

#include "core/Value_Streams.h"
#include "galaxy/SpaceObject_Ship.h"
#include "galaxy/SpaceObject_Vehicle.h"

namespace {

// Files older than this hold no base record in the changes form.
const std::string First_Version_With_Changes_Base = "1.11";
// Files older than this do not store the refit flag.
const std::string First_Version_With_Refit_Flag = "1.75";

// The most components a stored ship may name, far more than any hull holds;
// a larger count marks a damaged record.
constexpr std::int32_t Component_Count_Maximum = 10000;
// The shortest stored damage value: a tagged small integer.
constexpr std::uint64_t Smallest_Damage_Bytes = 2;

}  // namespace

void TShip::m_save_full_values(TWriter& writer) const {
  Stream_Write_Double(writer, Movement_Credit);
  Stream_Write_Word(writer, static_cast<std::uint16_t>(Design_Id));
  Vehicle::Save_State(*this, writer);
  Stream_Write_Word(writer, Crew_Race);
  Stream_Write_Longint(writer, Crew);
  Stream_Write_Longint(writer, Crew_Capacity);
  Stream_Write_Longint(writer, Life_Support);
}

bool TShip::Save(TWriter& writer, bool map_only, bool changes_only) const {
  const bool saved = TShipBase::Save(writer, map_only, changes_only);
  if (!changes_only) m_save_full_values(writer);
  Stream_Write_Boolean(writer, Dormant != 0);
  Stream_Write_Boolean(writer, Refit_Done != 0);
  const bool orders = Vehicle::Save_Fleet_And_Orders(*this, writer);
  const bool cargo = m_cargo->Save(writer);
  if (!changes_only) {
    Stream_Write_Longint(writer, Get_Damage_Count());
    for (std::int32_t damage : m_component_damage) Stream_Write_Longint(writer, damage);
  }
  Stream_Write_Boolean(writer, m_queue != nullptr);
  if (m_queue) m_queue->Save_To_Stream(writer);
  return saved && orders && cargo;
}

void TShip::m_load_full_values(TReader& reader) {
  Movement_Credit = Stream_Read_Double(reader);
  Design_Id = Stream_Read_Word(reader);
  Vehicle::Load_State(*this, reader);
  Crew_Race = Stream_Read_Word(reader);
  Crew = Stream_Read_Longint(reader);
  Crew_Capacity = Stream_Read_Longint(reader);
  Life_Support = Stream_Read_Longint(reader);
}

void TShip::m_load_damage(TReader& reader) {
  m_component_damage.clear();
  const std::int32_t count = Stream_Read_Longint(reader);
  if (count < 0 || count > Component_Count_Maximum ||
      std::uint64_t(count) * Smallest_Damage_Bytes > reader.Bytes_Left())
    throw EStream_Read_Error("Stored component count is beyond what the stream allows");
  m_component_damage.reserve(std::size_t(count));
  for (std::int32_t n = 0; n < count; ++n)
    m_component_damage.push_back(Stream_Read_Longint(reader));
}

bool TShip::Load(TReader& reader, bool changes_only) {
  // A changes record of an old file has no base record.
  if ((!changes_only || Loaded_File_Version >= First_Version_With_Changes_Base) &&
      !TShipBase::Load(reader, changes_only))
    return false;
  bool parts = true;
  const bool read = Read_Checked([&] {
    if (!changes_only) m_load_full_values(reader);
    Dormant = Stream_Read_Boolean(reader) ? 1 : 0;
    Refit_Done =
        Loaded_File_Version >= First_Version_With_Refit_Flag && Stream_Read_Boolean(reader);
    parts = Vehicle::Load_Fleet_And_Orders(*this, reader);
    parts = m_cargo->Load(reader) && parts;
    if (!changes_only) m_load_damage(reader);
    if (Stream_Read_Boolean(reader)) {
      if (!m_queue) m_queue = std::make_unique<TConstruction_Queue>(this);
      parts = m_queue->Load_From_Stream(reader) && parts;
    }
  });
  return read && parts;
}

// Unit groups: their abilities, copying, fleet membership and record.

#include "galaxy/SpaceObject_UnitGroup.h"

#include "core/Value_Streams.h"
#include "empire/Empire_Fleet.h"
#include "galaxy/SpaceObject_Vehicle.h"
#include "rules/Main_Strings_Sections.h"

// Gathers a unit group's abilities, copies and moves it, and streams its record. Abilities come
// from the group's own list first and then from its cargo, both answering the same query. Save and
// Load walk the same fields in the same order, so a change to one needs the matching change in the
// other. With changes only, both skip the base record, unit type, movement credit and vehicle
// state and begin at the dormant flag.
void TUnit_Group_Abilities::Collect_Abilities(const TAbility_Query& query) {
  m_group.Get_Inherent_Abilities().Collect_Abilities(query);
  TCargo_Item_List_Abilities(*m_group.Get_Cargo(), Ability_Owner::Unit_Group)
      .Collect_Abilities(query);
}

int TUnit_Group::m_text_section() const {
  return Sec::SpaceObject_UnitGroup;
}

int TUnit_Group::m_analysis_entry() const {
  return 37;
}

std::unique_ptr<TSpace_Object> TUnit_Group::New_Instance() const {
  return std::make_unique<TUnit_Group>();
}

void TUnit_Group::Copy_From(const TSpace_Object& source, std::int32_t new_id) {
  TShipBase::Copy_From(source, new_id);
  // The cast to a reference throws std::bad_cast when the source is not a unit group; by then the
  // base part has already been copied.
  const auto& other = dynamic_cast<const TUnit_Group&>(source);
  Unit_Type = other.Unit_Type;
  Owner = other.Owner;
  Shield_Points = other.Shield_Points;
  Maximum_Shield_Points = other.Maximum_Shield_Points;
  Vehicle_State = other.Vehicle_State;
  Experience = other.Experience;
  Dormant = other.Dormant;
  Previous_System = other.Previous_System;
  Previous_Sector = other.Previous_Sector;
  Sensor_Level = other.Sensor_Level;
  Concealment_Level = other.Concealment_Level;
  Sensor_Range = other.Sensor_Range;
  Sector_Concealment_Level = other.Sector_Concealment_Level;
  Vehicle::Copy_Fleet_And_Orders(*this, other);
  m_cargo->Assign(*other.m_cargo, false);
  Vehicle::Copy_Queue(*this, m_queue, other.m_queue.get());
  m_apply_queue_rule();
}

void TUnit_Group::Set_Location(std::int32_t system, std::int32_t sector, bool no_log) {
  // Must come before the base call, while System and Sector still hold the place being left.
  Set_Previous_Location(System, Sector);
  TShipBase::Set_Location(system, sector, no_log);
  Tell_Fleet_Of_Place(*this);
}

void TUnit_Group::Set_Fleet(std::uint16_t fleet, std::uint16_t group, bool notify,
                            bool clear_orders, bool /*spare*/) {
  // Kept before the change, since Fleet_Id then names the new fleet and the old one could no
  // longer be told.
  const std::uint16_t old_fleet = Fleet_Id;
  Vehicle::Set_Fleet(*this, fleet, group, clear_orders);
  if (notify) Tell_Fleets_Of_Member(*this, old_fleet);
}

bool TUnit_Group::Save(TWriter& writer, bool map_only, bool changes_only) const {
  if (!changes_only) {
    TShipBase::Save(writer, map_only, false);
    Stream_Write_Word(writer, Unit_Type);
    Stream_Write_Double(writer, Movement_Credit);
    Vehicle::Save_State(*this, writer);
  }
  Stream_Write_Boolean(writer, Dormant != 0);
  // Both results go into locals so that a failure in the orders does not skip writing the cargo,
  // which would shift everything after it in the stream.
  const bool orders_saved = Vehicle::Save_Fleet_And_Orders(*this, writer);
  const bool cargo_saved = m_cargo->Save(writer);
  Stream_Write_Boolean(writer, m_queue != nullptr);
  if (m_queue) m_queue->Save_To_Stream(writer);
  return orders_saved && cargo_saved;
}

bool TUnit_Group::Load(TReader& reader, bool changes_only) {
  // A failed base record ends the load before any of the group's own fields are read.
  if (!changes_only && !TShipBase::Load(reader, false)) return false;
  bool parts = true;
  const bool read = Read_Checked([&] {
    if (!changes_only) {
      Unit_Type = Stream_Read_Word(reader);
      Movement_Credit = Stream_Read_Double(reader);
      Vehicle::Load_State(*this, reader);
    }
    Dormant = Stream_Read_Boolean(reader) ? 1 : 0;
    parts = Vehicle::Load_Fleet_And_Orders(*this, reader);
    // The load stands left of the && so that it runs even after the orders failed; the same holds
    // for the queue below.
    parts = m_cargo->Load(reader) && parts;
    if (Stream_Read_Boolean(reader)) {
      if (!m_queue) m_queue = std::make_unique<TConstruction_Queue>(this);
      parts = m_queue->Load_From_Stream(reader) && parts;
    }
  });
  return read && parts;
}

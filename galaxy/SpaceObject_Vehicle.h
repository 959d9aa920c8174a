#pragma once

// What ships and unit groups share beyond their movement: membership of a
// fleet, two runs of their records (their state, and the name to the
// order queue) and their construction queue. Each kind keeps these values itself, under the same
// names; these bodies serve both.

#include <algorithm>
#include <cstdint>
#include <memory>

#include "core/Global.h"
#include "core/Value_Streams.h"
#include "galaxy/ShpOrder.h"

namespace Vehicle {

// Joins a fleet in the group, or leaves it for fleet 0 (no group, flag
// clear). The warp transit place is lost either way and the object counts
// as changed; with clear_orders its order queue is emptied.
template <typename V>
void Set_Fleet(V& vehicle, std::uint16_t fleet, std::uint16_t group, bool clear_orders) {
  vehicle.Fleet_Id = fleet;
  vehicle.Fleet_Group = fleet != 0 ? group : 0;
  vehicle.Fleet_Flag = fleet != 0 ? 1 : 0;
  vehicle.Warp_Transit_Type = 0;
  vehicle.Changed = 1;
  if (clear_orders) vehicle.Get_Orders()->Clear();
}

// Owner, movement left and maximum, shield points, vehicle state,
// experience and the changed flag: a run of the full record.
template <typename V>
void Save_State(const V& vehicle, TWriter& writer) {
  Stream_Write_Byte(writer, static_cast<std::uint8_t>(vehicle.Owner));
  Stream_Write_Word(writer, vehicle.Movement_Left);
  Stream_Write_Word(writer, vehicle.Movement_Maximum);
  Stream_Write_Single(writer, vehicle.Shield_Points);
  Stream_Write_Byte(writer, vehicle.Vehicle_State);
  Stream_Write_Double(writer, vehicle.Experience);
  Stream_Write_Boolean(writer, vehicle.Changed != 0);
}

template <typename V>
void Load_State(V& vehicle, TReader& reader) {
  vehicle.Owner = Stream_Read_Byte(reader);
  vehicle.Movement_Left = Stream_Read_Word(reader);
  vehicle.Movement_Maximum = Stream_Read_Word(reader);
  vehicle.Shield_Points = Stream_Read_Single(reader);
  vehicle.Vehicle_State = Stream_Read_Byte(reader);
  vehicle.Experience = Stream_Read_Double(reader);
  vehicle.Changed = Stream_Read_Boolean(reader) ? 1 : 0;
}

// Name, fleet id, fleet group, fleet flag, warp transit type, flagged and
// the order queue: the same in the full and the changes record. False when
// the orders fail to write.
template <typename V>
bool Save_Fleet_And_Orders(const V& vehicle, TWriter& writer) {
  Stream_Write_Text(writer, vehicle.Name);
  Stream_Write_Word(writer, vehicle.Fleet_Id);
  Stream_Write_Word(writer, vehicle.Fleet_Group);
  Stream_Write_Byte(writer, vehicle.Fleet_Flag);
  Stream_Write_Longint(writer, vehicle.Warp_Transit_Type);
  Stream_Write_Boolean(writer, vehicle.Flagged != 0);
  return vehicle.Get_Orders()->Save(writer);
}

// Reads what Save_Fleet_And_Orders wrote. The owner is named as the empire
// being loaded before the orders, for what is read after them. False when
// the orders fail to read.
template <typename V>
bool Load_Fleet_And_Orders(V& vehicle, TReader& reader) {
  vehicle.Name = Stream_Read_Text(reader);
  vehicle.Fleet_Id = Stream_Read_Word(reader);
  vehicle.Fleet_Group = Stream_Read_Word(reader);
  vehicle.Fleet_Flag = Stream_Read_Byte(reader);
  vehicle.Warp_Transit_Type = Stream_Read_Longint(reader);
  vehicle.Flagged = Stream_Read_Boolean(reader) ? 1 : 0;
  Loading_Empire_Id = vehicle.Owner;
  return vehicle.Get_Orders()->Load(reader);
}

template <typename V>
void Copy_Fleet_And_Orders(V& vehicle, const V& source) {
  vehicle.Name = source.Name;
  vehicle.Fleet_Id = source.Fleet_Id;
  vehicle.Fleet_Group = source.Fleet_Group;
  vehicle.Fleet_Flag = source.Fleet_Flag;
  vehicle.Warp_Transit_Type = source.Warp_Transit_Type;
  vehicle.Flagged = source.Flagged;
  vehicle.Get_Orders()->Assign(*source.Get_Orders());
}

// Gives the vehicle a copy of the source's construction queue, or none when
// the source has none; a copied queue is active.
template <typename V, typename Q>
void Copy_Queue(V& vehicle, std::unique_ptr<Q>& queue, const Q* source) {
  if (source) {
    queue = std::make_unique<Q>(&vehicle);
    queue->Assign(*source, true, false);
    vehicle.Queue_Active = 1;
  } else {
    queue.reset();
  }
}

// A vehicle that may build keeps an active queue, made on demand; any
// other's queue is emptied and inactive.
template <typename V, typename Q>
void Apply_Queue_Rule(V& vehicle, std::unique_ptr<Q>& queue, bool may_build) {
  if (may_build) {
    vehicle.Queue_Active = 1;
    if (!queue) queue = std::make_unique<Q>(&vehicle);
  } else {
    if (queue) queue->Delete_All_Items();
    vehicle.Queue_Active = 0;
  }
}

// Keeps the movement left within the maximum; an inactive vehicle has no
// movement, no shields and no supplies or ordnance in its hold.
template <typename V, typename C>
void Limit_Movement_And_Stores(V& vehicle, C& cargo, bool inactive) {
  vehicle.Movement_Left = std::min(vehicle.Movement_Left, vehicle.Movement_Maximum);
  if (!inactive) return;
  vehicle.Movement_Left = vehicle.Movement_Maximum = 0;
  cargo.Remove_Supplies();
  cargo.Remove_Ordnance();
  vehicle.Shield_Points = 0;
  vehicle.Maximum_Shield_Points = 0;
}

}  // namespace Vehicle

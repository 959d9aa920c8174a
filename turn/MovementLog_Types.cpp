// The field exchange of the movement-log records and the kind values.
#include "turn/MovementLog_Types.h"

#include <algorithm>

#include "core/Value_Streams_Runs.h"
#include "empire/CargoItemList.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_VehicleSize.h"

namespace K = Space_Object_Kind;

// Moves movement-log values between memory and a stream through one description of the fields, and
// takes those values from live space objects. Exchange_Kind_Values names the fields in stored
// order, while the reader or writer passed to it decides the direction, so both directions keep
// the same layout. Fill_Kind_Values snapshots an object, and the getters answer zero for a value
// that the stored kind does not carry. The sight tables are resized here without losing the cells
// that still fit.
void TMovement_Record_Fields::Flag(std::uint8_t& value) {
  bool flag = value != 0;
  Boolean(flag);
  // Runs in both directions, so the byte in memory ends up as 0 or 1 even on a write: a 7 is
  // stored as true and becomes 1.
  value = flag ? 1 : 0;
}

// When reading, the stored count replaces the argument, so callers must size their data by the
// result; when writing, the argument comes back unchanged. The check can only follow the exchange,
// which is what delivers the count to be checked.
std::int32_t TMovement_Record_Fields::Count(std::int32_t count, std::int64_t min_bytes) {
  Longint(count);
  Check_Room(count, min_bytes);
  return count;
}

void TMovement_Record_Reader::Check_Room(std::int64_t count, std::int64_t min_bytes) {
  // The sign is tested before the casts, which would turn a negative count into a huge unsigned
  // one. With min_bytes 4, a count of 10 needs 40 bytes: 40 left passes, 39 throws.
  if (count < 0 || std::uint64_t(count) * std::uint64_t(min_bytes) > m_reader.Bytes_Left())
    throw EStream_Read_Error("A movement-log count exceeds the bytes left");
}

// Table runs go through the stream's runs of values, which store each value
// in its single form with the cipher drawn in the same order.

void TMovement_Record_Reader::Bytes(std::uint8_t* values, std::size_t count) {
  Stream_Read_Byte_Run(m_reader, values, count);
}

void TMovement_Record_Reader::Flags(std::uint8_t* values, std::size_t count) {
  Stream_Read_Flag_Run(m_reader, values, count);
}

void TMovement_Record_Reader::Byte_Flag_Pairs(std::uint8_t* bytes, std::uint8_t* flags,
                                              std::size_t count) {
  Stream_Read_Byte_Flag_Run(m_reader, bytes, flags, count);
}

void TMovement_Record_Writer::Bytes(std::uint8_t* values, std::size_t count) {
  Stream_Write_Byte_Run(m_writer, values, count);
}

void TMovement_Record_Writer::Flags(std::uint8_t* values, std::size_t count) {
  Stream_Write_Flag_Run(m_writer, values, count);
}

void TMovement_Record_Writer::Byte_Flag_Pairs(std::uint8_t* bytes, std::uint8_t* flags,
                                              std::size_t count) {
  Stream_Write_Byte_Flag_Run(m_writer, bytes, flags, count);
}

void TSight_Rows::Size(std::size_t rows, std::size_t width) {
  if (width == m_width) {
    // With the width unchanged, each kept row stays at its offset in the block, so a plain resize
    // is enough.
    m_cells.resize(rows * width);
  } else {
    // A new width moves the row starts: going from width 3 to 5, row 2 moves from offset 6 to 10.
    // The cells are therefore copied row by row into a fresh zeroed block.
    std::vector<std::uint8_t> cells(rows * width);
    const std::size_t fit = std::min(width, m_width);
    for (std::size_t row = 0; row < std::min(rows, m_rows); ++row)
      std::copy_n((*this)[row], fit, cells.data() + row * width);
    m_cells = std::move(cells);
    // Changed only after the copy, because operator[] finds the old rows by the old width.
    m_width = width;
  }
  m_rows = rows;
}

// Neither table changes size, and cells beyond the other table's rows or columns keep their
// values. Each side finds its rows by its own width, so the shapes may differ.
void TSight_Rows::Copy_Fitting(const TSight_Rows& from) {
  const std::size_t fit = std::min(m_width, from.m_width);
  for (std::size_t row = 0; row < std::min(m_rows, from.m_rows); ++row)
    std::copy_n(from[row], fit, (*this)[row]);
}

void TMovement_Sight_Tables::Size(std::int32_t player_count, std::int32_t sectors) {
  // Players count from 1, so 4 players need 5 entries. The sector count must not be negative, as
  // the cast would make it enormous.
  const std::size_t players = std::size_t(player_count) + 1, s = std::size_t(sectors);
  Explored.resize(players);
  Cover.resize(s);
  Sector_Flags.resize(s);
  Range_Flags.resize(players);
  Detection.Size(players, s);
  Observed.Size(players, s);
  Sight.Size(players, players);
}

namespace {

bool Is_Vehicle_Kind(std::uint8_t kind) {
  return kind == K::Ship || kind == K::Unit_Group;
}

// Range and Range_Flag are not set here; after Fill_Kind_Values they hold their defaults until a
// caller sets them.
void Fill_Vehicle_Values(const TSpace_Object& object, TMovement_Kind_Values& values) {
  values.Maximum_Structure = object.Get_Maximum_Structure();
  values.Current_Structure = object.Get_Current_Structure();
  values.Movement_Left = object.Get_Movement_Left();
  values.Movement_Maximum = object.Get_Movement_Maximum();
  values.Supplies = float(object.Get_Supplies());
  values.Supply_Capacity = float(object.Get_Supply_Capacity());
  values.Ordnance = float(object.Get_Ordnance());
  values.Ordnance_Capacity = float(object.Get_Ordnance_Capacity());
}

// The order of these calls is the stored layout, so moving one would make existing records read
// wrongly.
void Exchange_Vehicle_Values(TMovement_Record_Fields& f, TMovement_Kind_Values& v) {
  f.Longint(v.Maximum_Structure);
  f.Longint(v.Current_Structure);
  f.Word(v.Movement_Left);
  f.Word(v.Movement_Maximum);
  f.Single(v.Supplies);
  f.Single(v.Supply_Capacity);
  f.Single(v.Ordnance);
  f.Single(v.Ordnance_Capacity);
  f.Word(v.Cargo_Count);
  f.Word(v.Range);
  f.Boolean(v.Range_Flag);
}

// T{} yields 0 or false to suit the field's type, which lets one template serve all the vehicle
// getters.
template <typename T>
T Vehicle_Value(const TMovement_Kind_Values& values, T TMovement_Kind_Values::*field) {
  return Is_Vehicle_Kind(values.Kind) ? values.*field : T{};
}

void Exchange_Resources(TMovement_Record_Fields& f, TMovement_Kind_Values& v) {
  for (std::int32_t& value : v.Resource_Values) f.Longint(value);
}

}  // namespace

void Fill_Kind_Values(const TSpace_Object& object, TMovement_Kind_Values& values) {
  // Clears what an earlier kind left behind; the defaulted operator== compares every field,
  // including those the current kind does not use.
  values = TMovement_Kind_Values{};
  values.Kind = object.Get_Kind();
  const TCargo_Item_List* cargo = object.Get_Cargo();
  // Set for every kind, although only planets, ships and unit groups store it;
  // Kind_Values_Get_Cargo_Count answers 0 for the rest.
  values.Cargo_Count = cargo ? std::uint16_t(cargo->Count()) : 0;
  switch (values.Kind) {
    case K::Warp_Point:
      values.Warp_Destination = object.Get_Warp_Destination_System();
      break;
    case K::Planet:
      // The object numbers its resources 1 to 3, the array 0 to 2.
      for (int r = 1; r <= 3; ++r)
        values.Resource_Values[std::size_t(r - 1)] = object.Get_Resource_Value(r);
      values.Condition_Value = object.Get_Conditions();
      values.Population = cargo ? cargo->Get_Total_Population() : 0;
      break;
    case K::Asteroids:
      for (int r = 1; r <= 3; ++r)
        values.Resource_Values[std::size_t(r - 1)] = object.Get_Resource_Value(r);
      break;
    case K::Unit_Group: {
      values.Unit_Type = object.Get_Unit_Type();
      const TVehicle_Size* size = cargo ? cargo->Get_First_Unit_Vehicle_Size() : nullptr;
      // The id is 0 when there is no cargo list or it yields no vehicle size.
      values.Unit_Size_Id = size ? size->Index : 0;
      Fill_Vehicle_Values(object, values);
      break;
    }
    case K::Ship:
      Fill_Vehicle_Values(object, values);
      break;
    default:
      break;
  }
}

void Exchange_Kind_Values(TMovement_Record_Fields& fields, TMovement_Kind_Values& values) {
  // Must come first: on a read, the switch below depends on the kind that has just arrived.
  fields.Byte(values.Kind);
  switch (values.Kind) {
    case K::Warp_Point:
      fields.Longint(values.Warp_Destination);
      break;
    case K::Planet:
      fields.Word(values.Cargo_Count);
      Exchange_Resources(fields, values);
      fields.Single(values.Condition_Value);
      fields.Byte(values.Colony_Level);
      fields.Longint(values.Population);
      break;
    case K::Ship:
      Exchange_Vehicle_Values(fields, values);
      break;
    case K::Unit_Group:
      fields.Word(values.Unit_Type);
      Exchange_Vehicle_Values(fields, values);
      fields.Word(values.Unit_Size_Id);
      break;
    case K::Asteroids:
      Exchange_Resources(fields, values);
      break;
    // Any other kind consists of its kind byte alone.
    default:
      break;
  }
}

bool Write_Kind_Values(TWriter& writer, const TMovement_Kind_Values& values) {
  // The exchange takes its fields by mutable reference for both directions, so the constant input
  // needs a copy.
  TMovement_Kind_Values copy = values;
  TMovement_Record_Writer fields(writer);
  Exchange_Kind_Values(fields, copy);
  return true;
}

bool Read_Kind_Values(TReader& reader, TMovement_Kind_Values& values) {
  // The exchange fills only the fields of the kind it reads, so the others must be reset
  // beforehand.
  values = TMovement_Kind_Values{};
  TMovement_Record_Reader fields(reader);
  Exchange_Kind_Values(fields, values);
  return true;
}

std::int32_t Kind_Values_Get_Warp_Destination(const TMovement_Kind_Values& values) {
  return values.Kind == K::Warp_Point ? values.Warp_Destination : 0;
}

std::uint16_t Kind_Values_Get_Cargo_Count(const TMovement_Kind_Values& values) {
  return values.Kind == K::Planet || Is_Vehicle_Kind(values.Kind) ? values.Cargo_Count : 0;
}

std::uint16_t Kind_Values_Get_Movement_Left(const TMovement_Kind_Values& values) {
  return Vehicle_Value(values, &TMovement_Kind_Values::Movement_Left);
}

std::uint16_t Kind_Values_Get_Movement_Maximum(const TMovement_Kind_Values& values) {
  return Vehicle_Value(values, &TMovement_Kind_Values::Movement_Maximum);
}

float Kind_Values_Get_Supplies(const TMovement_Kind_Values& values) {
  return Vehicle_Value(values, &TMovement_Kind_Values::Supplies);
}

float Kind_Values_Get_Supply_Capacity(const TMovement_Kind_Values& values) {
  return Vehicle_Value(values, &TMovement_Kind_Values::Supply_Capacity);
}

float Kind_Values_Get_Ordnance(const TMovement_Kind_Values& values) {
  return Vehicle_Value(values, &TMovement_Kind_Values::Ordnance);
}

float Kind_Values_Get_Ordnance_Capacity(const TMovement_Kind_Values& values) {
  return Vehicle_Value(values, &TMovement_Kind_Values::Ordnance_Capacity);
}

std::uint16_t Kind_Values_Get_Range(const TMovement_Kind_Values& values) {
  return Vehicle_Value(values, &TMovement_Kind_Values::Range);
}

bool Kind_Values_Get_Range_Flag(const TMovement_Kind_Values& values) {
  return Vehicle_Value(values, &TMovement_Kind_Values::Range_Flag);
}

std::int32_t Kind_Values_Get_Maximum_Structure(const TMovement_Kind_Values& values) {
  return Vehicle_Value(values, &TMovement_Kind_Values::Maximum_Structure);
}

std::int32_t Kind_Values_Get_Current_Structure(const TMovement_Kind_Values& values) {
  return Vehicle_Value(values, &TMovement_Kind_Values::Current_Structure);
}

std::uint16_t Kind_Values_Get_Unit_Size_Id(const TMovement_Kind_Values& values) {
  return values.Kind == K::Unit_Group ? values.Unit_Size_Id : 0;
}

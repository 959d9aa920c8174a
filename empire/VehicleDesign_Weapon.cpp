// A placed weapon's damage and accuracy tables by range.

#include <cmath>

#include "core/Value_Streams.h"
#include "empire/Empire_Checks.h"
#include "empire/VehicleDesign_Component.h"

namespace {

// Callers name the weapon kinds 1 and 2, while the tables are indexed 0 and 1. The number is also
// stored in the stream and limits what is read back.
constexpr int Kind_Count = 2;

// The mean of the table entries at r / 10 and (r / 10 + 0.9), truncated;
// 0 when either index falls outside the table.
std::int32_t Lookup(const TVehicle_Weap_Properties::TRange_Table& table, double range) {
  // Range 30 gives tenth 3.0, and both indexes are 3, so entry 3 is returned as it stands. Range
  // 35 gives 3.5 and 4.4, so the result is the mean of entries 3 and 4.
  const double tenth = range / 10.0;
  constexpr double Past_End = TVehicle_Weap_Properties::Highest_Range_Index + 1;
  // The comparisons are negated so that a range that is not a number also gives 0. Ranges a little
  // below zero, down to but not including -10, truncate to entry 0.
  if (!(tenth > -1.0) || !(tenth + 0.9 < Past_End)) return 0;
  const auto low = static_cast<std::size_t>(std::trunc(tenth));
  const auto high = static_cast<std::size_t>(std::trunc(tenth + 0.9));
  // The sum is made in 64 bits because two large entries could overflow 32. Entries 7 and 10 give
  // 8.
  return static_cast<std::int32_t>((std::int64_t{table[low]} + table[high]) / 2);
}

bool Is_Weapon_Kind(int kind) {
  return kind == 1 || kind == 2;
}

}  // namespace

// The weapon is looked up by Component_Id at each call instead of being kept as a pointer, so a
// record read from a stream needs only its id. The result is null when the component is not found
// or has no weapon, and the caller does not own it.
const TWeapon_Properties* TVehicle_Weap_Properties::m_weapon() const {
  const TShip_Component* component = Get_Component(Component_Id);
  return component ? component->Weapon.get() : nullptr;
}

// Clears before the checks, so a component without a weapon leaves cleared tables and not those of
// an earlier call.
void TVehicle_Weap_Properties::Compute(const TVehicle_Comp_Rec& record) {
  Clear();
  const TShip_Component* component = record.Get_Definition();
  if (!component || !component->Weapon) return;
  const TWeapon_Properties& weapon = *component->Weapon;
  const TDesign_Component placed = record.Get_Placed();
  Component_Id = record.Component_Id;
  Damage_Type = static_cast<std::uint16_t>(weapon.Evaluate_Damage_Type(placed));
  Fire_Interval = weapon.Evaluate_Reload(placed);
  for (int k = 0; k < Kind_Count; ++k) {
    for (int i = 0; i <= Highest_Range_Index; ++i) {
      // Entry i holds the value at range 10 * i, the spacing Lookup counts on.
      const auto range = static_cast<float>(10 * i);
      Min_Damage[k][i] = weapon.Evaluate_Minimum_Damage(k + 1, placed, range);
      Max_Damage[k][i] = weapon.Evaluate_Maximum_Damage(k + 1, placed, range);
      Accuracy[k][i] = weapon.Evaluate_To_Hit(k + 1, placed, range);
    }
    // A second loop, because Get_Max_Damage reads the table filled above. Range 0 is left out of
    // both results. With damage 20, 30, 0 and 10 at ranges 10 to 40 and none beyond, Max_Range
    // becomes 40 and Peak_Damage 30: a gap does not end the range.
    for (int i = 1; i <= Highest_Range_Index; ++i) {
      const std::int32_t damage = Get_Max_Damage(k + 1, 10 * i);
      if (damage <= 0) continue;
      Max_Range[k] = 10 * i;
      Peak_Damage[k] = std::max(Peak_Damage[k], damage);
    }
  }
  Formula_Real = static_cast<float>(weapon.Evaluate_Torpedo_Speed(placed));
  Formula_Value_1 = weapon.Evaluate_Torpedo_Structure(placed);
  Formula_Value_2 = weapon.Evaluate_Torpedo_Defense(placed);
}

// The kind is tested before it is used as an index, so an unknown kind gives 0 and does not read
// outside the table.
std::int32_t TVehicle_Weap_Properties::Get_Min_Damage(int kind, double range) const {
  return Is_Weapon_Kind(kind) ? Lookup(Min_Damage[kind - 1], range) : 0;
}

std::int32_t TVehicle_Weap_Properties::Get_Max_Damage(int kind, double range) const {
  return Is_Weapon_Kind(kind) ? Lookup(Max_Damage[kind - 1], range) : 0;
}

// Takes the range first and the kind second, the reverse of the damage getters; both are numbers,
// so swapped arguments would still compile.
std::int32_t TVehicle_Weap_Properties::Get_Accuracy(std::int32_t range, int kind) const {
  return Is_Weapon_Kind(kind) ? Lookup(Accuracy[kind - 1], range) : 0;
}

std::int32_t TVehicle_Weap_Properties::Get_Peak_Damage(int kind) const {
  return Is_Weapon_Kind(kind) ? Peak_Damage[kind - 1] : 0;
}

std::int32_t TVehicle_Weap_Properties::Get_Max_Range(int kind) const {
  return Is_Weapon_Kind(kind) ? Max_Range[kind - 1] : 0;
}

bool TVehicle_Weap_Properties::Can_Target_Vehicle_Type(int vehicle_type) const {
  const TWeapon_Properties* weapon = m_weapon();
  return weapon && weapon->Can_Target_Type(vehicle_type);
}

// Leaves the caller's vector untouched when there is no weapon.
void TVehicle_Weap_Properties::Add_Target_Vehicle_Types(std::vector<std::uint8_t>& types) const {
  if (const TWeapon_Properties* weapon = m_weapon()) weapon->Get_Target_Types(types);
}

std::string TVehicle_Weap_Properties::Get_Target_Text() const {
  const TWeapon_Properties* weapon = m_weapon();
  return weapon ? weapon->Get_Target_Types_Text() : std::string();
}

void TVehicle_Weap_Properties::Save_To_Stream(TWriter& writer) const {
  Stream_Write_Longint(writer, Component_Id);
  Stream_Write_Word(writer, Damage_Type);
  Stream_Write_Longint(writer, Fire_Interval);
  // The highest index is stored, not the number of rows, which is one more. Rows are written by
  // range first and by kind within each range.
  Stream_Write_Byte(writer, Highest_Range_Index);
  for (int i = 0; i <= Highest_Range_Index; ++i)
    for (int k = 0; k < Kind_Count; ++k) {
      Stream_Write_Longint(writer, Min_Damage[k][i]);
      Stream_Write_Longint(writer, Max_Damage[k][i]);
      Stream_Write_Longint(writer, Accuracy[k][i]);
    }
  Stream_Write_Byte(writer, Kind_Count);
  for (int k = 0; k < Kind_Count; ++k) {
    Stream_Write_Longint(writer, Max_Range[k]);
    Stream_Write_Longint(writer, Peak_Damage[k]);
  }
  Stream_Write_Single(writer, Formula_Real);
  Stream_Write_Longint(writer, Formula_Value_1);
  Stream_Write_Longint(writer, Formula_Value_2);
}

void TVehicle_Weap_Properties::Load_From_Stream(TReader& reader) {
  // Rows and kinds that the file does not hold keep their cleared values.
  Clear();
  const bool counted = File_Version_At_Least("0.82");
  Component_Id = Stream_Read_Longint(reader);
  // Files before 1.04 store no damage type, and type 1 is taken for them.
  Damage_Type = File_Version_At_Least("1.04") ? Stream_Read_Word(reader) : 1;
  Fire_Interval = Stream_Read_Longint(reader);
  // A row holds six numbers, each at least two bytes.
  const int highest =
      counted ? Read_Byte_Count(reader, Highest_Range_Index, 12) : Highest_Range_Index;
  // The upper limit is included because the stored byte is an index: 5 means six rows.
  for (int i = 0; i <= highest; ++i)
    for (int k = 0; k < Kind_Count; ++k) {
      Min_Damage[k][i] = Stream_Read_Longint(reader);
      Max_Damage[k][i] = Stream_Read_Longint(reader);
      Accuracy[k][i] = Stream_Read_Longint(reader);
    }
  // Each kind has two numbers of at least two bytes, hence the 4.
  const int kinds = counted ? Read_Byte_Count(reader, Kind_Count, 4) : Kind_Count;
  for (int k = 0; k < kinds; ++k) {
    Max_Range[k] = Stream_Read_Longint(reader);
    Peak_Damage[k] = Stream_Read_Longint(reader);
  }
  Formula_Real = Stream_Read_Single(reader);
  Formula_Value_1 = Stream_Read_Longint(reader);
  Formula_Value_2 = Stream_Read_Longint(reader);
}

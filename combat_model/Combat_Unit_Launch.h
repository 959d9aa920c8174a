// Putting carried units into the combat as pieces: the records of units
// waiting to be launched, the share of their holder's supplies and
// ordnance each unit takes, the launch itself and the search for a free
// place beside the carrier.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "galaxy/SpaceObj.h"

class TCargo_Item;
class TCombat_Draw_Object;
struct TCombat_Launch_Record;

// What each of a holder's units takes of its stores: shares in proportion
// to the unit's maxima, then what is left handed out one by one in order
// while a unit is below its maximum.
struct TUnit_Launch_Store {
  double Held = 0, Capacity = 0;
};
struct TUnit_Launch_Need {
  double Maximum_Supplies = 0, Maximum_Ordnance = 0;
};
struct TUnit_Launch_Share {
  double Supplies = 0, Ordnance = 0;
  bool operator==(const TUnit_Launch_Share&) const = default;
};
std::vector<TUnit_Launch_Share> Share_Unit_Launch_Stores(
    const TUnit_Launch_Store& supplies, const TUnit_Launch_Store& ordnance,
    const std::vector<TUnit_Launch_Need>& units);

// Makes the piece of a launched unit, which keeps its own stores; the unit
// piece class installs it. Without a maker no unit is launched (a plain
// piece would read its group's stores as its own). Answers the maker it
// replaces.
using TCombatObj_Unit_Maker = std::function<std::unique_ptr<TCombat_Draw_Object>()>;
TCombatObj_Unit_Maker Set_CombatObj_Unit_Maker(TCombatObj_Unit_Maker maker);

// Launches every unit of the object's cargo; true when one was launched.
bool Launch_Units_From_Cargo(std::int32_t object_id, std::uint16_t owner, std::int32_t carrier_id,
                             bool no_log, std::int32_t warp_point_object_id,
                             const TVector3& position, bool from_carrier);
// Makes one unit piece of the item that the object holds.
bool Launch_Unit(std::int32_t object_id, std::uint16_t owner, std::int32_t carrier_id,
                 float ordnance_share, float supply_share, std::int32_t count_of_units, bool no_log,
                 std::int32_t piece_id, const TVector3& position, bool use_position,
                 std::int32_t warp_point_object_id, const TVector3& carrier_position,
                 bool from_carrier, TSpace_Object* object, TCargo_Item* cargo_item);
// A place about the centre, starting at the distance and stepping out 2 at
// a time up to 30, where few enough map cells under the unit are taken;
// each round tolerates more. The centre when none is found.
void Find_Unit_Launch_Point(const TVector3& centre, const TCombat_Draw_Object& unit, bool planet,
                            TVector3& point, float start_distance);

// Launches up to count of the units waiting for the carrier piece: records
// of its game object whose unit group is its owner's, of the unit type and
// still holds the unit. Each launched record goes; answers how many.
std::int32_t Launch_Waiting_Units(const TCombat_Draw_Object& carrier, std::int32_t unit_type,
                                  std::int32_t count);

// The unit groups launched through the transfer window while the combat
// runs, each beside its carrier: their units wait in the launch records for
// the carrier's bays, as the units a strategy launches do; a unit already
// waiting, or a group or carrier not in the combat, is left out.
void Queue_Transferred_Units(const std::vector<std::int32_t>& groups,
                             const std::vector<std::int32_t>& carriers);

void Add_Launch_Record(std::int32_t object_id, std::int32_t carrier_id, std::int32_t item_key);
std::int32_t Get_Launch_Record_Count();
// 1-based; leaves the record as it is outside.
void Get_Launch_Record(std::int32_t index, TCombat_Launch_Record& record);
void Remove_Launch_Record(std::int32_t index);

#pragma once

// Units launched from their carriers into unit groups and taken back into
// cargo, with the supplies and ordnance a launch run hands to the groups it
// formed; and the launch tracking record kept in the saved game.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/Lists_LongIntList.h"
#include "core/Lists_SingleList.h"
#include "galaxy/SpaceObj.h"

class TWriter;
class TReader;

// Per unit type number (index 0 unused): how many units of that type the
// carrier's owner has in unit groups at the launch place.
using TUnit_Types_Present_Array = std::vector<std::int32_t>;

// What one launch run gathers: entry i belongs to the group Groups[i], which
// the carrier Carriers[i] formed and which still takes Supplies[i] and
// Ordnance[i] when the run ends.
struct TLaunch_Lists {
  TLongintList Groups, Carriers;
  TSingleList Supplies, Ordnance;
};

// How a caller launches or takes units back.
struct TLaunch_Options {
  bool Update_System = false;
  bool Recalculate = false;
  bool In_Combat = false;
  bool No_Sector_Search = false;
  bool Always_New_Group = false;
  bool Watching = false;  // messages go to the player at once
};

// The free space of the object's cargo for the kind, never below 0.
double Get_Free_Cargo_Space(const TSpace_Object& object, std::uint8_t kind);

// Unless keep is set both arrays are emptied and sized to the unit types.
// Counts the owner's units in unit groups at the place, and marks the types
// the carrier may launch (every type from a colonised planet).
void Get_Launch_Capabilities(TSpace_Object& carrier, std::int32_t system, std::int32_t sector,
                             TCan_Launch_Unit_Type_Array& can_launch,
                             TUnit_Types_Present_Array& present, bool keep);

// Launches the one item (count 0 or 1) at the place; answers 1 when it went.
// The first refusal of a run (message_given still clear) reports why.
std::int32_t Launch_Cargo_Item(std::int32_t carrier_id, std::int32_t item_id, std::int32_t count,
                               const TCan_Launch_Unit_Type_Array& can_launch,
                               TUnit_Types_Present_Array& present, std::int32_t& launched,
                               bool& message_given, std::int32_t system, std::int32_t sector,
                               TLaunch_Lists& lists, const TLaunch_Options& options);

// Launches every item of the kind and vehicle type (0 any) that can be
// launched; answers how many went.
std::int32_t Launch_Cargo_Items(std::int32_t carrier_id, std::int32_t system, std::int32_t sector,
                                TLaunch_Lists& lists, std::uint8_t kind, std::int32_t vehicle_type,
                                const TLaunch_Options& options);

// Takes the unit item of the group into the receiver's cargo, with its share
// of the group's stores; true when it moved.
bool Move_Cargo_Item(std::int32_t group_id, std::int32_t item_id, std::int32_t receiver_id,
                     bool& message_given, std::int32_t system, TLaunch_Lists& lists,
                     const TLaunch_Options& options);

// Takes every unit of the kind and vehicle type (0 any) that can be taken
// back from the group into the receiver; answers how many moved.
std::int32_t Recover_Units_From(std::int32_t group_id, std::int32_t receiver_id, std::uint8_t kind,
                                std::int32_t vehicle_type, std::int32_t system,
                                TLaunch_Lists& lists, const TLaunch_Options& options);

// Every listed group takes the supplies and ordnance noted for it, once.
void Transfer_Pending_Supplies_And_Ordnance(TLaunch_Lists& lists, bool recalculate);

// Keeps count of the units launched from each place during a turn, so that a
// unit type's launch limit holds. Emptied at every end of turn.
class TCargo_Launch_Tracking {
 public:
  void Clear();
  // The three lists in order, each as a word count and its items.
  bool Save_To_Stream(TWriter& writer) const;
  bool Load_From_Stream(TReader& reader);

 private:
  TLongintList m_places, m_unit_types, m_counts;
};

extern std::unique_ptr<TCargo_Launch_Tracking> Cargo_Launch_Tracking;

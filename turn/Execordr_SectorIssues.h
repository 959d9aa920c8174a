#pragma once

// Sector issues: what the sectors entered during a movement phase hold for
// the objects that arrived (damage the sector deals, hostile mines, a space
// combat), gathered into a table after the phase and resolved one at a time;
// and the start of space combats for the orders that attack.

#include <cstdint>
#include <vector>

#include "core/Lists_LongIntList.h"
#include "galaxy/SpaceLst.h"

class TSpace_Object;
class TSpace_Object_Pointer_List;

// One sector entered by one empire's objects in the phase; the sweep after
// the last simultaneous phase records player 0.
struct TSector_Issue {
  std::int32_t System = 0;
  std::int32_t Sector = 0;
  std::uint16_t Player = 0;
  bool Damage_Pending = false;  // kind 1
  bool Mines_Pending = false;   // kind 2
  bool Combat_Pending = false;  // kind 3
};

// An object that arrived with the issue of that (1-based) index.
struct TSector_Issue_Object {
  std::int32_t Issue = 0;
  std::int32_t Object_Id = 0;
};

// Position n at n - 1; emptied when a phase's issues are done.
extern std::vector<TSector_Issue> Sector_Issues;
extern std::vector<TSector_Issue_Object> Sector_Issue_Objects;
// The sectors where a space combat started during the simultaneous turn;
// both reset when a simultaneous movement loop starts.
extern TArray_Simult_Combat_Resolve Simultaneous_Combat_Table;
extern bool Simultaneous_Extra_Combats_Done;

// The most cargo items a mine fires, shots at one victim, and mine objects
// one sweep clears.
inline constexpr std::int32_t Mine_Item_Limit = 1001;
inline constexpr std::int32_t Mine_Shot_Limit = 1001;
inline constexpr std::int32_t Swept_Mine_Object_Limit = 5001;

// Empties the simultaneous combat table and the end-of-turn sweep's flag.
void Reset_Simultaneous_Combats();
// Whether a space combat started in the sector during this simultaneous
// turn.
bool Is_Simultaneous_Combat(std::int32_t system, std::int32_t sector);

// The index of the issue of that system, sector and player; a new one with
// the three kinds pending as given when there is none.
std::int32_t Add_Sector_Issue(std::int32_t system, std::int32_t sector, std::uint16_t player,
                              bool damage, bool mines, bool combat);
void Add_Sector_Issue_Object(std::int32_t issue, std::int32_t object_id);
// The message boxes' answer: buttons 1 and 2 resume the resolution.
void Sector_Issue_Message_Closed(int button);

// Each answers whether a message box now waits for the player.
bool Apply_Sector_Damage(TSpace_Object_Pointer_List& group, std::int32_t system,
                         std::int32_t sector, bool shown);
bool Check_For_Mines_In_Sector(std::int32_t system, std::int32_t sector,
                               TSpace_Object_Pointer_List& group);

// Whether the object is a mine that fires at the group: one whose owner is
// no member's and grants no member's owner safe passage.
bool Is_Hostile_Mine(const TSpace_Object* mine, const TSpace_Object_Pointer_List& group);
// The mine-sweeping value (ability 186) of the object at its place for its
// owner, whole points.
std::int32_t Get_Mine_Sweeping_Value(const TSpace_Object& object);
// What the sweepers of the group take out of the hostile mines listed,
// which leave the list once emptied; `swept` counts per mine owner
// (1-based by empire, grown as needed). Answers the mines swept.
std::int32_t Sweep_Mines(std::int32_t system, std::int32_t sector,
                         TSpace_Object_Pointer_List& group, TLongintList& mines,
                         std::vector<std::int32_t>& swept);

// Starts a space combat in the sector when one is due there; answers
// whether one started.
bool Launch_Space_Combat_If_Any(std::int32_t system, std::int32_t sector);
// Starts it in the background or on screen; always true.
bool Launch_Space_Combat(std::int32_t system, std::int32_t sector, bool all_computer);
void Add_Simultaneous_Combat(std::int32_t system, std::int32_t sector);

// The attack order in a sector: an empty group fails; a combat that starts
// ends the members' step. An order result.
std::uint8_t Execute_Attack_Sector_Order(TSpace_Object_Pointer_List& group, std::int32_t system,
                                         std::int32_t sector);

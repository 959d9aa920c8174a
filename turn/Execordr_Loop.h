#pragma once

// Order execution: the movement loop that carries out the queued orders of
// space objects in thirty movement phases, driven frame by frame, and the
// phase bodies that let each object act through its order queue.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Lists_LongIntList.h"
#include "turn/Execordr.h"

class TOrder;
class TSpace_Object_Pointer_List;

// Phases of one movement loop; also the divisor of each object's speed.
inline constexpr std::int32_t Movement_Phase_Count = 30;
// Master states the loop requests when it ends.
inline constexpr std::int32_t State_After_Turn_Based_Movement = 7;
inline constexpr std::int32_t State_After_Simultaneous_Movement = 10;

// ---- The loop's state ----
extern std::int32_t Movement_Phase;  // 1..30; 31 ends the loop
extern std::int32_t Movement_Progress_Count;
extern std::int32_t Movement_Progress_Total;
extern std::uint16_t Movement_Loop_Player;     // 0: every player
extern std::int32_t Movement_Loop_Next_State;  // 0: none
extern bool Movement_Loop_Active;
// When present only the objects listed act; the messages list exists
// exactly when the filter does.
extern std::unique_ptr<TLongintList> Movement_Object_Filter;
extern std::unique_ptr<std::vector<std::string>> Movement_Message_List;
// 0 none; 1 sector-damage message, 2 mine message, 3 displayed combat.
extern std::int32_t Sector_Issue_Wait_State;
extern bool Background_Combat_Running;

// ---- Entry points of the loop ----
void Execute_All_Turn_Based_Orders(std::uint16_t player);
void Begin_Main_Simultaneous_Movement_Loop();
// Ignored while the loop runs; with ids, only those objects act.
void Begin_Main_Movement_Loop_For_Player(std::uint16_t player, const TLongintList* ids);
// The objects and fleets selected in the main screen's ship list.
void Execute_Orders_For_Ship_List_Objects();
bool Execute_Orders_For_List(const TLongintList& ids);
// The one object, whoever owns it.
bool Execute_Orders(std::int32_t object_id);
// The per-frame driver.
void Execute_Orders_Timer(double elapsed_ms);
void All_Local_Movement_Completed();
// Closes the phase: the next one runs, or the loop ends.
void Local_Movement_Completed_After_Combat();
// Messages and view changes go to the player at once, rather than to the
// event log.
bool Orders_Shown_To_Player();
void Run_Movement_Phase();
// Explored systems, system contents and contacts after the phase's moves.
void Update_Ownership_Changes_After_Move(std::int32_t phase);
// Resolves the sector issues the phase's moves raised; with none left to
// wait for, it closes the phase.
void Resolve_Any_Sector_Issues(std::int32_t phase);
void Resolve_Next_Sector_Issue();

// ---- Phase execution ----
extern std::unique_ptr<TLongintList> Turn_Based_Pending_Objects;
extern std::unique_ptr<TSpace_Object_Pointer_List> Turn_Based_Group;
extern std::int32_t Extra_Movement_Points;

// One group of the moving player per call; the phase stays 1 until the
// list of objects with orders is empty, then becomes 30.
bool m_Turn_Based_Execute_Orders_For_Phase();
// Every object whose credit allows a step in this phase acts once.
bool m_Simultaneous_Execute_Orders_For_Phase();
// Walks the object's queue; the result of the last order run (0 when the
// object does not exist).
std::uint8_t Execute_Individual_Object_Orders(std::int32_t object_id, bool only_instant);
// Exactly one of object id and fleet id is given.
std::uint8_t Execute_Individual_Order_For_Object(std::int32_t object_id, std::int32_t fleet_id,
                                                 std::uint16_t owner, const TOrder& order);
// Order types that need no movement point.
bool Is_Instant_Order(std::uint8_t type);
// Frees the phase bodies' lists.
void Free_Turn_Based_Lists();

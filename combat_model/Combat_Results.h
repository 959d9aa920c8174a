// Carrying a closing combat's results back into the game objects, writing
// the combat's start state and samples into its log, and small services the
// pieces ask of the game: fleet-group leaders, boarding and invasion
// targets, construction queues after a change of owner.
#pragma once

#include <cstdint>
#include <vector>

class TCombat_Draw_Object;
class TSpace_Object;
struct TVector3;

// ---- Closing (in the order the close runs them) ----
void Save_Combat_Log();
// Supplies and launched units go back for a simulated combat as well, whose
// survivors come back to the simulator as the fight left them.
void Write_Back_Unit_Supplies();
void Record_Final_States();
void Return_Units_To_Carriers();
// Ships the combat destroyed, and unit groups that lost every unit, leave
// the game through the object list's own deletion; objects that left
// through a warp point are not among them.
void Remove_Destroyed_Objects();

// ---- Set-up of a live combat ----
void Log_Object_Snapshots(const std::vector<std::int32_t>& object_ids);
void Log_Object_Snapshot(const TSpace_Object& object);
void Log_All_Piece_Initial_States();
void Mark_Designs_Seen();

// ---- Per tick ----
// A time mark and every piece's state after each 50 ms of scaled time.
void Combat_Log_Sample_Step(double elapsed_ms);
// The per-empire tables again after each 1,000 ms of scaled time.
void Refresh_Empire_Tables_Step(double elapsed_ms);

// ---- Services ----
void Is_Fleet_Group_Leader(std::int32_t fleet_id, std::uint16_t empire, std::int32_t object_id,
                           bool& is_leader, bool& fleet_exists, std::int32_t group);
std::int32_t Get_Piece_Group_Leader_Id(const TCombat_Draw_Object* piece);
// A group's leader that leaves the area takes its group's formation along.
void Retreat_Fleet_Group(const TCombat_Draw_Object& piece, const TVector3& exit_point);
bool Can_Board_Target(const TCombat_Draw_Object& attacker, const TCombat_Draw_Object& target);
bool Can_Invade_Target(const TCombat_Draw_Object& attacker, const TCombat_Draw_Object& target);
void Rebuild_Construction_Queues(const TSpace_Object& object);
std::uint16_t Get_Empire_Race_Id(std::uint16_t empire);
void Select_Drag_Rect();

// ---- What turn processing's cargo routines tell a recorded combat ----
void Log_Object_Added(const TSpace_Object& object);
void Log_Cargo_Transfer(std::uint16_t transfer_value, std::int32_t item_key,
                        std::int32_t to_object_id, std::int32_t from_object_id, bool removal);
void Log_Object_Supply_Change(std::int32_t object_id, std::int32_t amount, std::uint8_t kind);
void Log_Cargo_Item_Supply(std::int32_t object_id, std::int32_t item_key, std::int32_t amount,
                           std::uint8_t kind);

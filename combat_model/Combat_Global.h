// The state of the one running combat: where it is, what kind it is, its
// clock and speed, its result report and log, its text pool and the
// per-empire tables computed once the pieces are loaded; with the routines
// that open, close and clear it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "combat_model/Combat_Empire_Table.h"
#include "combat_model/Combat_Log_Recorder.h"
#include "galaxy/SpaceObj.h"

class TCombat_Message_Values;
class TClass_XFile_List;

// Click modes of a pending combat command.
namespace Combat_Click {
inline constexpr std::uint8_t None = 0;
inline constexpr std::uint8_t Move_To_Point = 1;
inline constexpr std::uint8_t Fire_At_Piece = 2;
inline constexpr std::uint8_t Choose_Weapons = 3;
inline constexpr std::uint8_t Confirm_Self_Destruct = 4;
inline constexpr std::uint8_t Approach_Piece = 5;
inline constexpr std::uint8_t Invade_Planet = 6;
inline constexpr std::uint8_t Board_Ship = 7;
inline constexpr std::uint8_t Use_Warp_Point = 8;
}  // namespace Combat_Click

// A unit waiting to be launched from its carrier during the combat.
struct TCombat_Launch_Record {
  std::int32_t Unit_Group_Id = 0, Carrier_Id = 0, Cargo_Item_Id = 0;
};

// Where and what.
extern std::int32_t Combat_Start_Date;
extern std::int32_t Combat_System_Number;
extern std::int32_t Combat_Sector;
extern std::int32_t Combat_Planet_Id;  // 0 in space
extern std::string Combat_Planet_Name;
extern bool Combat_Is_View_Only, Combat_Is_Background;
// Also read by the piece base: in a simulation any player commands any piece.
extern bool Combat_Is_Simulation;
extern std::int32_t Combat_Replay_Id;  // 0 unless a recorded combat plays back
extern std::int32_t Combat_Id;         // the live combat's id; 0 for the other kinds

// Running.
extern bool Combat_Running, Combat_Ended;
extern std::uint8_t Combat_Speed;  // 1..7, 4 normal
extern std::int32_t Combat_Run_Seconds;
extern double Combat_Run_Elapsed_Ms;
extern float Combat_Elapsed_Ms;
extern std::int32_t Combat_Time_Stamp;  // hundredths of a ms
extern float Combat_Clock_Ms_Part;
extern std::int32_t Combat_Clock_Ms, Combat_Clock_Seconds, Combat_Clock_Minutes, Combat_Clock_Hours;

// Commands and display toggles.
extern std::uint8_t Combat_Click_Mode;
extern std::string Combat_Click_Prompt;
extern std::int32_t Combat_Command_Target_Id;
extern std::array<bool, 6> Combat_Show_Overlay;  // 1..5
extern bool Combat_Show_Piece_Debug, Combat_View_Has_Hostiles, Combat_Drag_Select;
extern std::array<TVector3, 2> Combat_View_Rect;
extern std::array<std::int16_t, 4> Combat_Marker_Effects;

extern std::vector<std::uint16_t> Combat_Arrived_Empires;
extern std::unique_ptr<TClass_XFile_List> Combat_Model_Classes;
extern std::unique_ptr<TCombat_Message_Values> Combat_Message_Values;
// Recording (live) or playing back (replay); none otherwise.
extern std::unique_ptr<TCombat_Log_Recorder> Combat_Log;
extern float Combat_Log_Step_Ms;
extern double Combat_Empire_Table_Step_Ms;
extern std::vector<TCombat_Launch_Record> Combat_Launch_Records;

// The per-empire piece tables the piece list fills.
extern TCombat_Empire_Table<std::int32_t> Combat_Empire_Start_Count, Combat_Empire_Piece_Count;
extern TCombat_Empire_Table<float> Combat_Empire_Enemy_Weight, Combat_Empire_Strength;
extern TCombat_Empire_Table<std::int32_t> Combat_Empire_Base_Id, Combat_Empire_Planet_Id;

// Opens a combat. False only when a replay was asked for and the log
// cannot load that combat.
bool Init_Global_Combat_Values(std::int32_t system, std::int32_t sector, bool view_only,
                               bool background, bool simulation, std::int32_t planet_id,
                               std::int32_t space_replay_id, std::int32_t ground_replay_id,
                               bool no_log);
// Closes the combat, applying what a live combat changed.
void Free_Global_Combat_Values();
// Resets everything without results (a game loaded, the main screen reset).
void Clear_Global_Combat_Values();
void Combat_End_Combat();
// The objects a replay plays with: the log's recorded objects restored into
// the game (once per replay), their ids now in order; empty outside a
// replay or without a log.
TLongintList Combat_Replay_Object_Ids();
// A ground replay's planet: the first restored object, else the planet id.
std::int32_t Combat_Replay_Planet(std::int32_t planet_id);
// 1 = 1/8 .. 4 = x1 .. 7 = x8; kept in the game settings too.
void Set_Combat_Speed(std::uint8_t speed);
void Reset_Combat_Clock();
void Advance_Combat_Clock(double frame_ms);
void Combat_Refresh_Ship_List();
// The time scaled by the combat speed (unchanged without game settings).
float Combat_Scale(float ms);
double Combat_Scale_Double(double ms);
// The game settings' combat-area radius (1000 without settings).
float Combat_Area_Radius();
// Writes a debug line when switch 13 (lifecycle) or 14 (per step) is on.
void Combat_Debug_Line(int flag, const std::string& text);

// Empire queries; numbers outside 1..24 give the stated defaults.
bool Combat_Empires_Hostile(int i, int j);
bool Combat_Empires_Friendly(int i, int j);
std::int32_t Get_Empire_Stance(int i);
bool Combat_Is_Arrived_Empire(int i);
// The empire attacks: in space it moved into the sector this turn; on the
// ground it does not own the planet.
bool Combat_Is_Attacker_Empire(int i);
void Combat_Add_Arrived_Empire(int i);
bool Combat_Is_Computer_Empire(int i);
std::int32_t Get_Combat_Sector_Value();
std::int32_t Get_Combat_Sector_Shield_Reduction();
std::int32_t Combat_Get_Empire_Value_1(int i);
std::int32_t Combat_Get_Empire_Value_2(int i);
std::int32_t Combat_Get_Empire_Flag_1(int i);
std::int32_t Combat_Get_Empire_Flag_2(int i);
// Entry (i, j) of the relation matrix: 1 when i does not fight j.
void Combat_Set_Empire_Relation(int i, int j, std::uint8_t value);
void Combat_Set_Empire_Stance(int i, std::int32_t stance);

// The combat's text pool: the number of an equal text (letter case aside)
// stored last, else of the text appended; the text of a number, empty for
// 0 or beyond the count.
std::int32_t Add_Pool_Text(const std::string& text);
std::string Get_Pool_Text(std::int32_t number);
std::int32_t Combat_Text_Pool_Count();
void Clear_Combat_Text_Pool();

// A ground combat's winner takes the planet.
void Combat_Capture_Planet(std::uint16_t empire);

// The set-up after loading, in this order.
void Build_Empire_Relations();
void Build_Empire_Stances();
void Compute_Empire_Start_Tables();
void Load_Combat_Location_Tables();
void Clear_Combat_Location_Tables();

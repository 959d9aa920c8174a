#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/Global_Formats.h"
#include "core/Global_Names.h"
#include "core/Global_Random.h"

// The game's global state and the small helpers every subsystem shares:
// resource-amount records, sort-key lists, geometry and value clamps.

// ---- Global state (start values set by Initialize_Global_State) ----
extern int32_t Current_System_Number;    // 1: the system shown in the system view
extern int32_t Current_Sector_Number;    // 0: the sector shown in the system view
extern int16_t Current_Empire_Number;    // 1: the empire whose turn or view is current
extern uint16_t Number_Of_Players;       // 0: the empires of the game (1..24 once set up)
extern uint16_t Loading_Empire_Id;       // 0: owner of the object whose cargo is being read
extern int32_t Random_Seed_Value;        // 0: the seed last given to the generator
extern int32_t Current_Game_Date;        // 0: the game date in tenths
extern int32_t Game_Date_Step;           // 1: tenths the date advances at the end of a turn
extern std::string Game_Root_Folder;     // the program folder with a trailing "\"
extern std::string Loaded_File_Version;  // "2.00": of the file being read (Game_File_Version.h)
extern std::string Line_Break_Text;      // CR LF
inline constexpr int Debug_Flag_Count = 29;
extern std::array<bool, Debug_Flag_Count> Debug_Flags;  // switches 0 .. 28
extern bool End_Turn_Switch_1;  // two switches of the end-of-turn processing
extern bool End_Turn_Switch_2;

// The start-up sets the start values; the shut-down puts them back.
void Initialize_Global_State();

// ---- Records ----
using TResource_Amounts = std::array<int32_t, 3>;  // one amount per resource
using TResource_Reals = std::array<double, 3>;
using TFive_Reals = std::array<double, 5>;
using TFive_Amounts = std::array<int32_t, 5>;
using TFour_Values = std::array<int32_t, 4>;

struct TReport_Line {
  std::string Text;
  int32_t Value_1 = 0;
  int32_t Value_2 = 0;
};
using TReport_Lines = std::array<TReport_Line, 25>;

void Clear_Resource_Amounts(TResource_Amounts& a);
void Clear_Resource_Reals(TResource_Reals& a);
void Clear_Five_Reals(TFive_Reals& a);
void Copy_Resource_Amounts(TResource_Amounts& a, const TResource_Amounts& b);
void Copy_Five_Reals(TFive_Reals& a, const TFive_Reals& b);
void Add_Resource_Amounts(TResource_Amounts& a, const TResource_Amounts& b);
void Add_Resource_Reals(TResource_Reals& a, const TResource_Reals& b);
void Add_Five_Reals(TFive_Reals& a, const TFive_Reals& b);
void Subtract_Resource_Amounts(TResource_Amounts& a, const TResource_Amounts& b);
void Subtract_Resource_Reals(TResource_Reals& a, const TResource_Reals& b);
void Add_To_Resource_Amounts(TResource_Amounts& a, int32_t n);
void Add_To_Five_Amounts(TFive_Amounts& a, int32_t n);
void Multiply_Resource_Amounts(TResource_Amounts& a, int32_t n);
// Nearest integer, exact halves to the even neighbour, held inside the
// 32-bit range (NaN gives 0).
int32_t Round_Even(double x);
void Scale_Resource_Amounts(TResource_Amounts& a, double x);
void Scale_Five_Reals(TFive_Reals& a, double x);
void Add_Truncated_Reals_To_Resource_Amounts(TResource_Amounts& a, const TResource_Reals& reals);
void Subtract_Truncated_Reals_From_Resource_Amounts(TResource_Amounts& a,
                                                    const TResource_Reals& reals);
void Add_Int_Amounts_To_Resource_Reals(TResource_Reals& reals, const TResource_Amounts& a);
void Subtract_Int_Amounts_From_Resource_Reals(TResource_Reals& reals, const TResource_Amounts& a);
// Adds the first three reals of a larger record (five values).
void Add_Resource_Reals_From_Record(TResource_Reals& reals, const TFive_Reals& record);
void Min_Resource_Amounts(TResource_Amounts& a, const TResource_Amounts& b);
void Clamp_Resource_Amounts(TResource_Amounts& a);
bool Any_Resource_Amount_At_Least(const TResource_Amounts& a, const TResource_Amounts& b);
void Clear_Four_Values(TFour_Values& a);
void Clear_Report_Lines(TReport_Lines& lines);

// ---- Sort keys (the multi-key sorts take the list by value) ----
struct Sort_Key {
  int32_t Criterion = 0;  // 0: no key
  uint8_t Direction = 1;  // 1 ascending (smaller first), 0 descending
};
inline constexpr int Sort_Key_Count = 10;
using Sort_Key_List = std::array<Sort_Key, Sort_Key_Count>;

void Reset_Sort_Keys(Sort_Key_List& keys);
// Fills the first empty entry; false when all ten are taken.
bool Add_Sort_Key(Sort_Key_List& keys, int32_t criterion, uint8_t direction);
// Makes the pair the primary key: empties any entry holding the criterion,
// shifts every entry one place down (the last is lost) and writes entry 1.
void Push_Sort_Key(Sort_Key_List& keys, int32_t criterion, uint8_t direction);

// ---- Geometry (y grows downward; whole degrees, 0 toward smaller y, 90 toward larger x) ----
struct TGrid_Point {
  int32_t X = 0;
  int32_t Y = 0;
  bool operator==(const TGrid_Point&) const = default;
};
struct TRect {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;
  bool operator==(const TRect&) const = default;
};

int32_t Angle_Difference(int32_t a, int32_t b);
int32_t Heading_Between_Points(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
float Distance_Between_Points(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
float Distance_Between_Real_Points(float x1, float y1, float x2, float y2);
// The point d along the line toward (x2, y2); the two points must differ
// (equal points answer the first point).
TGrid_Point Point_Toward(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t d);
// A point on the border of a grid of 2h columns and 2w rows for a compass angle.
TGrid_Point Border_Point_For_Angle(int32_t angle, int32_t h, int32_t w);
TRect Make_Rect(int32_t left, int32_t top, int32_t right, int32_t bottom);

// ---- Small value helpers ----
int32_t Clamp_Real_To_Byte_Range(int32_t low, int32_t high, double x);
int32_t Clamp_To_Word(int32_t n);
int32_t Add_Capped(int32_t a, int32_t b);
int32_t Halve_If_Beyond_Two_Billion(int32_t n);
void Add_To_Value(int32_t& v, int32_t n);
int32_t Boolean_To_Integer(bool value);
int32_t Single_To_Thousandths(float x);
int32_t Double_To_Thousandths(double x);
int32_t Text_Checksum(const std::string& text);
// Size in bytes of the first file matching the name (a game path), 0 when none.
int64_t File_Size(const std::string& file_name);
int32_t Key_Command_Group(int32_t command);
int32_t Key_Command_Category(int32_t command);
int32_t Blend_Mode_Value(int32_t n);

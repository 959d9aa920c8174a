#pragma once

// The quadrant types a new galaxy is laid out by ("QuadrantTypes.txt"): the
// placement pattern of the systems, their spacing, warp points per system,
// systems at fixed map positions and the chances of the system types.

#include <cstdint>
#include <string>
#include <vector>

#include "rules/Datafile_Base_Loader.h"

// Placement patterns of the systems on the quadrant map.
namespace Placement_Pattern {
inline constexpr std::int32_t Random = 1;
inline constexpr std::int32_t Clusters = 2;
inline constexpr std::int32_t Rings = 3;
inline constexpr std::int32_t Spread_Out = 4;
inline constexpr std::int32_t Grid = 5;
}  // namespace Placement_Pattern

inline constexpr std::int32_t Fixed_System_Maximum = 256;
inline constexpr std::int32_t Weighted_System_Type_Maximum = 300;

struct TFixed_System {
  std::string System_Type_Name;
  std::int32_t X = 0;
  std::int32_t Y = 0;
};

struct TWeighted_System_Type {
  std::string System_Type_Name;
  float Chance = 0;  // percent
};

class TQuadrant_Type {
 public:
  std::int32_t Index = 0;
  std::string Name;
  std::string Description;
  std::int32_t Minimum_Spacing = 0;
  std::int32_t Pattern = Placement_Pattern::Random;
  std::int32_t Warp_Points_Per_System = 5;
  std::int32_t Minimum_Warp_Angle = 45;  // degrees
  // Entries 1..count; index 0 stays empty.
  std::vector<TFixed_System> Fixed_Systems{1};
  std::vector<TWeighted_System_Type> Weighted_System_Types{1};

  std::int32_t Get_Fixed_System_Count() const {
    return static_cast<std::int32_t>(Fixed_Systems.size()) - 1;
  }
  // Entry i of the fixed systems; an empty name and 0 outside 1..count.
  std::string Get_Fixed_System_Type_Name(std::int32_t i) const;
  std::int32_t Get_Fixed_X(std::int32_t i) const;
  std::int32_t Get_Fixed_Y(std::int32_t i) const;
  // A system type drawn by the chances (tenths of a draw of 1..1000, the
  // entries visited in order and wrapping round); 1 when no entry is taken,
  // 0 when the taken entry names no loaded system type.
  std::int32_t Choose_Weighted_System_Type() const;
};

// The pattern a value names (letter case ignored); Random for anything else.
std::int32_t Parse_Placement_Pattern(const std::string& value);

int Get_Quadrant_Type_Count();
// nullptr outside 1..count.
TQuadrant_Type* Get_Quadrant_Type(int index);
// Frees the loaded types and reads the game type's file (or the given one);
// errors are shown and give false.
bool Load_Quadrant_Types();
bool Load_Quadrant_Types_File(const std::string& path);
void Free_Quadrant_Types();

class TQuadrant_Type_Data_File_Loader : public TData_File_Loader {
 public:
  using TData_File_Loader::TData_File_Loader;

 protected:
  void Read_Record(int record_number) override;

 private:
  // A value of the key converted by the word converter; the default when the
  // key is absent.
  std::int32_t m_Read_Word(int entry, std::int32_t default_value);
  void m_Read_Fixed_Systems(TQuadrant_Type& type);
  void m_Read_Weighted_System_Types(TQuadrant_Type& type);
};

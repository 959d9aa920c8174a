#pragma once

// The shared vocabulary of abilities: type numbers and their names, scopes
// with their classes and filters, how equal amounts combine, and the types
// with properties of their own. Names are texts of the string table, so a
// name is both what a report shows and what a data file writes.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int Ability_Type_Highest = 239;
inline constexpr int Ability_Scope_Count = 18;

// Value kinds: how amount 1 or amount 2 of two equal records combine.
inline constexpr std::uint8_t Ability_Value_Keep_First = 0;
inline constexpr std::uint8_t Ability_Value_Equal = 1;
inline constexpr std::uint8_t Ability_Value_Sum = 2;
inline constexpr std::uint8_t Ability_Value_Highest = 3;
inline constexpr std::uint8_t Ability_Value_Lowest = 4;

struct TAbility_Value_Kinds {
  std::uint8_t Amount_1 = 0;
  std::uint8_t Amount_2 = 0;
};

struct TAbility_Named_Amount {
  bool Found = false;
  bool Invalid = false;
  std::int32_t Number = 0;
};

// Lists whose entry names may stand for amount 1 of some types.
inline constexpr int Ability_Name_List_Levels_1 = 1;    // first shield and armor level list
inline constexpr int Ability_Name_List_Levels_2 = 2;    // second shield and armor level list
inline constexpr int Ability_Name_List_Unit_Types = 3;  // vehicle unit types

std::string Get_Ability_Scope_Name(int scope);
int Get_Ability_Scope_Class(int scope);
int Get_Ability_Scope_Class_Count();
std::string Get_Ability_Scope_Class_Name(int scope_class);
// The string-table entry naming the type; 0 for a type without a name.
int Get_Ability_Type_Entry(int type);
std::string Get_Ability_Type_Name(int type);
// Types 1..239 in ascending order, the first whose name equals the text
// ignoring letter case; 0 when none.
std::uint16_t Find_Ability_Type(const std::string& name);
// The highest type (1..239) or scope whose name equals the text ignoring
// letter case; 0 when none. Reads the names where the string table keeps them.
std::uint16_t Find_Last_Ability_Type(std::string_view name);
std::uint8_t Find_Last_Ability_Scope(std::string_view name);
bool Ability_Scope_In_Filter(int scope, int filter);
TAbility_Value_Kinds Get_Ability_Value_Kinds(int type);
bool Is_Non_Stacking_Ability(int type);
bool Ability_Has_Named_Amount(int type);
// Only amount 1 of the named-amount types resolves; the last matching entry
// of the type's list wins.
TAbility_Named_Amount Resolve_Ability_Named_Amount(int type, int amount, const std::string& text);

// The data units that own the level and unit type lists hand their entry
// names here whenever they load, so that ability amounts can name them.
void Set_Ability_Amount_Names(int list, std::vector<std::string> names);

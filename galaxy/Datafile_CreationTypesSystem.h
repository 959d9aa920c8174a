#pragma once

// The system types a new galaxy is built from ("SystemTypes.txt": a header of
// planet categories and background pictures, then one record per type with
// its object slots) and the stellar ability types that generation gives to
// the objects it makes ("StellarAbilityTypes.txt").

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Value_Streams.h"
#include "rules/Abilities_Const.h"
#include "rules/Abilities_Inherent.h"
#include "rules/Datafile_Base_Loader.h"

// A list of choices with chances in percent; a draw of 1..100 takes the first
// entry at which the running sum of chances reaches it.
struct TWeighted_Choices {
  std::vector<std::uint8_t> Choices;
  std::vector<std::uint16_t> Weights;
  // 0 when the chances sum to less than the draw.
  std::uint8_t Draw() const;
};

struct TPlanet_Category {
  std::string Name;
  TWeighted_Choices Sizes;
  TWeighted_Choices Atmospheres;
  TWeighted_Choices Physical_Types;
};

class TSystem_Type_Header {
 public:
  // Categories 1..count; index 0 stays empty.
  std::vector<TPlanet_Category> Categories{1};
  std::uint16_t Minimum_Backgrounds = 0;
  std::uint16_t Maximum_Backgrounds = 0;
  std::vector<std::string> Background_Names;

  int Get_Category_Count() const { return static_cast<int>(Categories.size()) - 1; }
  // nullptr outside 1..count.
  const TPlanet_Category* Get_Category(int i) const;
  // The last category of that name (letter case ignored); 0 when none.
  int Find_Category(const std::string& name) const;
};

// What one object slot of a system type asks for; 0 in a choice field means
// any value.
struct TSystem_Type_Object_Information {
  std::uint8_t Kind = 0;  // 1 planet .. 7 other, as the stellar-object kinds
  std::string Position;
  std::uint8_t Size = 0;
  std::uint8_t Atmosphere = 0;
  std::uint8_t Physical_Type = 0;
  std::uint8_t Star_Value_1 = 0;
  std::uint8_t Star_Value_2 = 0;
  std::uint8_t Star_Value_3 = 0;
  std::int32_t Ability_Type = 0;
  std::string Name_Filter;  // lower case
};

// A system type holds at most this many object slots.
inline constexpr std::int32_t System_Type_Object_Maximum = 100;

class TSystem_Type {
 public:
  std::int32_t Index = 0;
  std::string Name;
  std::string Type_Text_1;
  std::uint8_t System_Kind = 1;
  std::string Type_Text_2;
  std::uint16_t Type_Value = 0;
  bool Homeworld_Allowed = true;
  std::int32_t Warp_Point_Ability_Type = 0;
  double Inner_Warp_Distance = 0;
  double Outer_Warp_Distance = 0;
  std::string Category_Name;
  TAbilities_Inherent Abilities{Ability_Owner::System_Type};
  TStream_String_List Kind_3_Names;
  std::int32_t Kind_3_Integer_1 = 0;
  std::int32_t Kind_3_Integer_2 = 0;
  std::array<float, 4> Kind_3_Reals{};
  std::string Kind_3_Text;
  // Slots 1..count; index 0 stays empty.
  std::vector<TSystem_Type_Object_Information> Objects{1};

  std::int32_t Get_Object_Count() const { return static_cast<std::int32_t>(Objects.size()) - 1; }
};

class TStellar_Object_Ability_Type {
 public:
  std::string Name;
  TAbilities_Inherent Abilities{Ability_Owner::Stellar_Ability_Type};
  // The chance of ability i in thousandths, i = 1..ability count; index 0 unused.
  std::vector<std::int32_t> Chances{0};
};

// The loaded types exist only while a galaxy is being made.
int Get_System_Type_Count();
// nullptr outside 1..count.
TSystem_Type* Get_System_Type(int index);
// nullptr when no system types are loaded.
TSystem_Type_Header* Get_System_Type_Header();
int Get_Stellar_Ability_Type_Count();
TStellar_Object_Ability_Type* Get_Stellar_Ability_Type(int index);

// Frees what is loaded and reads the stellar ability types, then the system
// types, from the game type's data folder; errors are shown and give false.
bool Load_System_Types();
bool Load_Stellar_Ability_Types();
// The same over the given files.
bool Load_System_Types_Files(const std::string& system_types_path,
                             const std::string& ability_types_path);
bool Load_Stellar_Ability_Types_File(const std::string& path);
void Free_System_Types();
void Free_Stellar_Ability_Types();
// The last system type of that name (letter case ignored); 0 when none.
int Find_System_Type(const std::string& name);
// Empties the list and appends each ability of the type whose chance in
// thousandths is at least a draw of 1..1000.
void Draw_Stellar_Abilities(int ability_type, std::vector<std::int32_t>& list);

class TSystem_Type_Data_File_Loader : public TData_File_Loader {
 public:
  using TData_File_Loader::TData_File_Loader;

 protected:
  void Read_Record(int record_number) override;

 private:
  void m_Read_Header();
  void m_Read_Category(TPlanet_Category& category, int i);
  void m_Read_Backgrounds(TSystem_Type_Header& header);
  void m_Read_Type(TSystem_Type& type);
  void m_Read_Object(TSystem_Type_Object_Information& slot, int i);
  void m_Read_Kind_3_Values(TSystem_Type& type);
  // A count read with the word converter, reported and 0 beyond the limit.
  std::int32_t m_Read_Count(const std::string& key, std::int32_t largest);
};

class TStellar_Object_Ability_Type_Data_File_Loader : public TData_File_Loader {
 public:
  using TData_File_Loader::TData_File_Loader;

 protected:
  void Read_Record(int record_number) override;
};

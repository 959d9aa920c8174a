#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "galaxy/SpaceObj.h"
#include "rules/Abilities_Inherent.h"
#include "rules/Datafile_Base_Loader.h"
#include "rules/Datafile_Requirements.h"

class TCombat_Draw_Object;

inline constexpr int Damage_Effect_Kind_Count = 14;

// Target kind codes of Apply_Effects.
namespace Damage_Target {
inline constexpr int Unit_Group = 17;
inline constexpr int Space_Object = 19;
inline constexpr int Combat_Piece = 33;
inline constexpr int Cargo_Item = 34;
}  // namespace Damage_Target

struct TDamage_Vehicle_Type_Entry {
  std::uint8_t Vehicle_Type = 0;
  float Percent = 0;
};

struct TDamage_Level_Entry {
  std::uint16_t Level = 0;
  float Bypass_Percent = 0;
  float Damage_Percent = 0;
};

struct TDamage_Effect_Entry {
  std::int32_t Kind = 0;  // 1..14
  float Amount = 0;
};

// A damage type of "DamageTypes.txt": how much of a hit reaches each kind of
// target and which special effects the hit has instead of plain damage.
// Entry lists are 1-based for callers.
class TDamage_Type {
 public:
  TDamage_Type();
  TDamage_Type(const TDamage_Type&) = delete;
  TDamage_Type& operator=(const TDamage_Type&) = delete;

  std::string Name;
  std::string Description;
  std::uint16_t Icon_Number = 0;
  bool Stopped_By_Shields = false;
  bool Stopped_By_Armor = false;
  std::vector<TDamage_Vehicle_Type_Entry> Vehicle_Type_Entries;
  std::vector<TDamage_Level_Entry> Shield_Entries;
  std::vector<TDamage_Level_Entry> Armor_Entries;
  float Structure_Percent = 100;
  float Cargo_Percent = 100;
  float Planet_Value = 0.25f;
  float Structure_Factor = 0;
  bool Restricted_Use = false;
  std::vector<TDamage_Effect_Entry> Effects;
  TRequirements Requirements;
  TAbilities_Inherent Abilities{Ability_Owner::Damage_Type};

  // 100 when there is no entry for the type.
  float Get_Vehicle_Type_Percent(std::uint8_t vehicle_type) const;
  // The first entry of the level; 100 and 0 when there is none.
  void Get_Shield_Values(int shield_level, float& damage_percent, float& bypass_percent) const;
  void Get_Armor_Values(int armor_level, float& damage_percent, float& bypass_percent) const;

  // Entry accessors for reports, n in 1..count.
  void Get_Vehicle_Type_Entry_Name(int n, std::string& text) const;
  float Get_Vehicle_Type_Entry_Percent(int n) const;
  void Get_Shield_Entry_Name(int n, std::string& text) const;
  float Get_Shield_Entry_Bypass(int n) const;
  float Get_Shield_Entry_Percent(int n) const;
  void Get_Armor_Entry_Name(int n, std::string& text) const;
  float Get_Armor_Entry_Bypass(int n) const;
  float Get_Armor_Entry_Percent(int n) const;
  float Get_Structure_Percent() const { return Structure_Percent; }
  float Get_Cargo_Percent() const { return Cargo_Percent; }

  // Where the hit being resolved comes from; combat sets both first.
  static void Set_Effect_Source_Position(const TVector3& position);
  static void Set_Effect_Source_Object(std::int32_t space_object_id);

  // Applies the effects in list order to a space object (codes 17..19), a
  // combat piece (33) or nothing (34). True when the hit was an effect and
  // the caller skips its normal damage steps. The amount may be changed.
  bool Apply_Effects(int target_kind, TSpace_Object* space_object, TCombat_Draw_Object* piece,
                     float& amount) const;
  // Whether automatic targeting may aim a weapon of this type at the piece.
  bool Can_Affect(const TCombat_Draw_Object& piece, std::uint8_t vehicle_type) const;

 private:
  bool m_Apply_Effect(const TDamage_Effect_Entry& effect, TSpace_Object* space_object,
                      TCombat_Draw_Object* piece, float& amount, bool result) const;
  bool m_Effect_Allows(const TDamage_Effect_Entry& effect, const TCombat_Draw_Object& piece) const;
};

extern std::vector<std::unique_ptr<TDamage_Type>> Damage_Types;  // 1..count
extern std::int32_t Damage_Type_Count;
extern TVector3 Effect_Source_Position;
extern std::int32_t Effect_Source_Object;

bool Load_Damage_Types();
bool Load_Damage_Types_File(const std::string& path, std::vector<std::string>* errors = nullptr);
void Free_Damage_Types();
// Record 1; nullptr when none is loaded.
TDamage_Type* Get_First_Damage_Type();
// nullptr outside 1..count.
TDamage_Type* Get_Damage_Type(int n);
// The first damage type of that name (letter case ignored); 0 when none.
int Find_Damage_Type(const std::string& name);
// The name of effect kind 1..14; empty outside.
std::string Damage_Effect_Kind_Name(int kind);

class TDamage_Type_Data_File_Loader : public TData_File_Loader {
 public:
  using TData_File_Loader::TData_File_Loader;

 protected:
  void Read_Record(int record_number) override;

 private:
  // The entry's field, reporting it when missing.
  bool m_Field(int entry, std::string& value);
  void m_Read_Vehicle_Types(TDamage_Type& type);
  // Shield (shields true) or armour entries.
  void m_Read_Levels(std::vector<TDamage_Level_Entry>& entries, bool shields);
  void m_Read_Effects(TDamage_Type& type);
};

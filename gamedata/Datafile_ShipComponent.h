#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameStringUtilities.h"
#include "core/Game_Exceptions.h"
#include "core/Global.h"
#include "rules/Abilities_Inherent.h"
#include "rules/Datafile_Base_Loader.h"
#include "rules/Datafile_Requirements.h"
#include "rules/Datafile_ResourceCost.h"

class TGalaxy_Abilities;
class TVehicle_Design;
class TShip_Component;

// What the evaluators need of a design's component: which component and
// enhancement at which levels, for which empire, and the owning design.
struct TDesign_Component {
  std::int32_t Component_Number = 0;
  std::int32_t Component_Level = 0;
  std::int32_t Enhancement_Number = 0;
  std::int32_t Enhancement_Level = 0;
  std::uint16_t Empire_Id = 0;
  const TVehicle_Design* Owner = nullptr;
};

// A component's checksum that leaves the 32-bit range.
class EChecksum_Overflow : public EGame_Error {
 public:
  using EGame_Error::EGame_Error;
};

// The sum of a component's checksum terms; leaving the signed 32-bit range
// raises EChecksum_Overflow.
class TChecksum_Sum {
 public:
  void Add(std::int64_t term);
  std::int32_t Get() const { return static_cast<std::int32_t>(m_sum); }

 private:
  std::int64_t m_sum = 0;
};

// A counted list of numbers of one combat mode (index 0 unused).
struct TWeapon_Number_List {
  std::uint16_t Count = 0;
  std::vector<float> Values{0.0f};
};

// The weapon part of a component. Mode 1 is space combat, mode 2 ground combat.
class TWeapon_Properties {
 public:
  std::string Family_Name;
  std::string Target_Types_Text;
  std::vector<std::uint8_t> Target_Types;  // 1..vehicle type count; empty without targets
  std::int32_t Damage_Type_Formula = 0;
  float Mode1_Value = 0;
  std::array<TWeapon_Number_List, 3> Mode1_Lists;
  std::int32_t Mode1_Minimum_Damage_Formula = 0;
  std::int32_t Mode1_Maximum_Damage_Formula = 0;
  std::int32_t Mode1_To_Hit_Formula = 0;
  float Mode2_Value = 0;
  std::array<TWeapon_Number_List, 3> Mode2_Lists;
  std::int32_t Mode2_Minimum_Damage_Formula = 0;
  std::int32_t Mode2_Maximum_Damage_Formula = 0;
  std::int32_t Mode2_To_Hit_Formula = 0;
  std::int32_t Reload_Formula = 0;
  std::uint8_t Weapon_Type = 0;  // 0 none, 1 bolt, 2 beam, 3 torpedo, 4 directed torpedo
  std::string Space_Shot_Effect;
  std::string Ground_Shot_Effect;
  std::string Impact_Effect;
  bool Impact_Effect_Flag = false;  // Impact_Effect names an effect type to pick from
  std::string Fire_Sound;
  float Bolt_Speed = 0.06f;
  std::uint32_t Beam_Colour = 0;
  std::int32_t Beam_Duration = 1200;
  float Beam_Speed = 0.05f;
  std::int32_t Torpedo_Speed_Formula = 0;
  float Torpedo_Turn_Rate = 0;
  std::int32_t Torpedo_Structure_Formula = 0;
  std::int32_t Torpedo_Defense_Formula = 0;

  void Set_Target_Types(const std::string& text);
  // False for a type outside the array.
  bool Can_Target_Type(int vehicle_type) const;
  // Sets to 1 the caller's entries of the types this weapon may target.
  void Get_Target_Types(std::vector<std::uint8_t>& types) const;
  const std::string& Get_Target_Types_Text() const { return Target_Types_Text; }
  // Reads numbers separated by blanks into list 1..3 of mode 1..2.
  void Read_Number_List(int list, int mode, const std::string& text);
  const TWeapon_Number_List& Get_Number_List(int list, int mode) const;
  // Adds the weapon's terms to its component's checksum.
  void Add_To_Checksum(TChecksum_Sum& sum) const;

  // Evaluators for a design component at a range (combat distance units).
  std::int32_t Evaluate_Minimum_Damage(int mode, const TDesign_Component& component,
                                       float range) const;
  std::int32_t Evaluate_Maximum_Damage(int mode, const TDesign_Component& component,
                                       float range) const;
  std::int32_t Evaluate_To_Hit(int mode, const TDesign_Component& component, float range) const;
  std::int32_t Evaluate_Reload(const TDesign_Component& component) const;
  // The number of the first damage type named by the formula; 0 none.
  std::int32_t Evaluate_Damage_Type(const TDesign_Component& component) const;
  double Evaluate_Torpedo_Speed(const TDesign_Component& component) const;
  std::int32_t Evaluate_Torpedo_Structure(const TDesign_Component& component) const;
  std::int32_t Evaluate_Torpedo_Defense(const TDesign_Component& component) const;

 private:
  std::int32_t m_Evaluate_Damage(std::int32_t formula, int mode, const TDesign_Component& component,
                                 float range) const;
  double m_Evaluate_At_Level(std::int32_t formula, const TDesign_Component& component) const;
};

// A component of "Components.txt": anything a design can be fitted with.
class TShip_Component {
 public:
  TShip_Component();
  TShip_Component(const TShip_Component&) = delete;
  TShip_Component& operator=(const TShip_Component&) = delete;

  std::int32_t Index = 0;
  std::string Name;
  std::string Description;
  std::int32_t Picture_Number = 0;
  std::int16_t Maximum_Level = 100;  // 0: no limit
  TResource_Cost Cost;
  std::int32_t Tonnage_Space_Taken_Formula = 0;
  std::int32_t Tonnage_Structure_Formula = 0;
  std::int32_t Third_Formula = 0;
  std::int32_t Fourth_Formula = 0;
  std::string Vehicle_Types_Text;
  std::vector<std::string> Vehicle_Types;
  std::string Slot_Types_Text;
  std::string Slot_Types_Short_Text;
  std::string Tags_Text;
  std::vector<std::string> Tags;
  std::string Type_Name;
  std::int32_t Group_Number = 0;
  TRequirements Requirements;
  TAbilities_Inherent Abilities{Ability_Owner::Component};
  std::uint8_t Kind = 0;  // 0 no weapon, 1..5 weapon kinds
  std::unique_ptr<TWeapon_Properties> Weapon;
  std::int32_t Checksum = 0;

  // Raises EChecksum_Overflow when the sum leaves the 32-bit range, which
  // ends the load of the file.
  std::int32_t Get_Checksum() const;
  void Set_Checksum(std::int32_t value) { Checksum = value; }
  void Set_Vehicle_Types(const std::string& text);
  void Set_Tags(const std::string& text);
  // Forms: 1 bare name, 2 full path, 3 empty, 4 resolved path.
  std::string Get_Picture_File(int form) const;
  std::string Get_Large_Portrait_File(int form) const;
  bool Allows_Vehicle_Type(std::uint8_t vehicle_type) const;
  bool Allows_Slot_Type(std::uint8_t slot_type) const;
  bool Has_Tag(const std::string& tag) const;
  bool Is_Weapon() const { return Kind != 0; }
  bool Has_Combat_Mode(int mode) const;
  bool Has_Both_Combat_Modes() const { return Has_Combat_Mode(1) && Has_Combat_Mode(2); }
  int Get_Description_Lines(std::vector<std::string>& list) const;

  void Evaluate_Cost(const TDesign_Component& component, TResource_Amounts& amounts) const;
  std::int32_t Evaluate_Size(const TDesign_Component& component) const;
  std::int32_t Evaluate_Structure(const TDesign_Component& component) const;
  double Evaluate_Third_Formula(const TDesign_Component& component) const;
  double Evaluate_Fourth_Formula(const TDesign_Component& component) const;
};

// Records 1..Component_Count; index 0 stays empty.
extern std::vector<std::unique_ptr<TShip_Component>> Components;
extern std::int32_t Component_Count;
// Orders texts without regard to letter case.
struct TNo_Case_Order {
  bool operator()(const std::string& a, const std::string& b) const {
    return Compare_Text_No_Case(a, b) < 0;
  }
};
// The family names of the weapons, sorted, each once (letter case ignored).
using TWeapon_Family_Names = std::set<std::string, TNo_Case_Order>;
extern std::unique_ptr<TWeapon_Family_Names> Weapon_Family_Names;

bool Load_Components();
bool Load_Components_File(const std::string& path, std::vector<std::string>* errors = nullptr);
void Free_Components();
// nullptr outside 1..count.
TShip_Component* Get_Component(int n);
// The last component of that name (letter case ignored); 0 when none.
int Find_Component(const std::string& name);

// The galaxy-wide ability questions; nullptr while there is no galaxy.
TGalaxy_Abilities* Get_Galaxy_Ability_Query();

class TComponent_Data_File_Loader : public TData_File_Loader {
 public:
  using TData_File_Loader::TData_File_Loader;

 protected:
  void Read_Record(int record_number) override;

 private:
  // The field of the key of that entry of the section.
  bool m_Field(int entry, std::string_view& value, bool report = true);
  std::int32_t m_Formula(int entry, bool report);
  void m_Read_Weapon(TWeapon_Properties& weapon);
  void m_Read_Shot_Kind_Values(TWeapon_Properties& weapon);

  // Weapons mostly share their target texts: the last one read, with the
  // types it names (the type names do not change during a load).
  std::string m_target_text;
  std::vector<std::uint8_t> m_target_types;
  bool m_target_read = false;
};

#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/Datafile_VehicleUnitTypes.h"
#include "rules/Abilities_Inherent.h"
#include "rules/Datafile_Base_Loader.h"
#include "rules/Datafile_Requirements.h"
#include "rules/Datafile_ResourceCost.h"

// One triple of a movement set: a base, a reduction per unit of the design's
// capacity and a minimum.
struct TMovement_Triple {
  float Base = 0;
  float Reduction = 0;
  float Minimum = 0;
  // max(base - capacity x reduction, minimum).
  float Value_For_Capacity(float capacity) const;
};

struct TMovement_Set {
  float Per_Point = 0;
  std::array<TMovement_Triple, 3> Triples{};
  bool Flag = true;
};

// A hull of "VehicleSizes.txt": ship, base or unit.
class TVehicle_Size {
 public:
  TVehicle_Size();
  TVehicle_Size(const TVehicle_Size&) = delete;
  TVehicle_Size& operator=(const TVehicle_Size&) = delete;

  std::uint16_t Index = 0;
  std::string Name;
  std::string Label;
  std::string Description;
  std::string Extra_Text;
  std::uint8_t Vehicle_Type = 0;
  std::int16_t Maximum_Level = 100;  // 0: no limit
  std::int32_t Capacity_Formula = 0;
  std::int32_t Second_Formula = 0;
  TResource_Cost Cost;
  float Divisor = 1.0f;
  float Real_Value = 0;
  TMovement_Set Movement_Set_1;
  TMovement_Set Movement_Set_2;
  TRequirements Requirements;
  TAbilities_Inherent Abilities{Ability_Owner::Vehicle_Size};
  TIcon_Rectangle Icon_Rectangle{};
  std::uint16_t Picture_Number = 0;
  std::array<std::string, 3> Portrait_Names;
  std::array<std::string, 3> Picture_Names;
  std::array<std::string, 3> Ship_Portrait_Names;
  std::array<std::string, 3> Layout_Names;
  std::array<std::string, 3> Model_Class_Names;

  std::int32_t Get_Checksum() const;
  bool Is_Ship() const { return Vehicle_Type == 1; }
  bool Is_Base() const { return Vehicle_Type == 2; }
  bool Is_Unit() const { return Vehicle_Type > 2; }
  void Get_Vehicle_Type_Name(std::string& text) const;
  // The capacity formula for the empire (0 none) and the level; 0 without one.
  std::int32_t Evaluate_Design_Formula(int empire_id, int level) const;
  void Get_Design_Formula_Text(int empire_id, int level, std::string& text) const;
  int Get_Requirement_Descriptions(std::vector<std::string>& list) const;
  std::uint16_t Get_Picture_Number() const { return Picture_Number; }
  // The first existing file of the three names in the ship set's folder,
  // in a file-name form (1 name, 2 full path, 3 ship set and name, 4 path
  // relative to the program folder); empty when none exists.
  void Get_Portrait_File(const std::string& ship_set, int form, std::string& text) const;
  void Get_Picture_File(const std::string& ship_set, int form, std::string& text) const;
  void Get_Ship_Portrait_File(const std::string& ship_set, int form, std::string& text) const;
  // The layout of the loaded layout file for the ship set; 0 when none.
  int Get_Inventory_Layout_Index(const std::string& ship_set) const;
  // The first model class name that the model-class list holds (asked
  // through holds_class); empty without a list.
  using TModel_Class_Lookup = std::function<bool(const std::string&)>;
  void Get_XFile_Class_Name(const std::string& ship_set, const TModel_Class_Lookup& holds_class,
                            std::string& text) const;

 private:
  std::string m_Ship_Set_Name(const std::string& name, const std::string& ship_set) const;
  void m_Find_File(const std::array<std::string, 3>& names, const std::string& ship_set, int form,
                   std::string& text) const;
};

// Sizes 1..Vehicle_Size_Count; index 0 stays empty.
extern std::vector<std::unique_ptr<TVehicle_Size>> Vehicle_Sizes;
extern std::int32_t Vehicle_Size_Count;

bool Load_Vehicle_Sizes();
bool Load_Vehicle_Sizes_File(const std::string& path, std::vector<std::string>* errors = nullptr);
void Free_Vehicle_Sizes();
// nullptr outside 1..count.
TVehicle_Size* Get_Vehicle_Size(int n);
// The last size of that name (letter case ignored); 0 when none.
int Find_Vehicle_Size(const std::string& name);

class TVehicle_Size_Data_File_Loader : public TData_File_Loader {
 public:
  using TData_File_Loader::TData_File_Loader;

 protected:
  void Read_Record(int record_number) override;

 private:
  void m_Read_Movement_Set(TMovement_Set& set, int per_point, int first_base, int first_minimum,
                           int flag);
  // The field of the key of that entry of the section.
  bool m_Field(int entry, std::string_view& value);
  float m_Single(int entry, float value);
};

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rules/Abilities_Inherent.h"
#include "rules/Datafile_Base_Loader.h"
#include "rules/Datafile_Requirements.h"
#include "rules/Datafile_ResourceCost.h"

// A building of "Facilities.txt" that colonies construct.
class TFacility {
 public:
  TFacility();
  TFacility(const TFacility&) = delete;
  TFacility& operator=(const TFacility&) = delete;

  std::string f_name;
  std::string f_description;
  std::string f_group_str;
  std::string f_xfile_class_name;
  std::int32_t f_pic_num = 0;
  std::int16_t f_maximum_level = 0;  // 0: no limit
  std::int32_t f_tonnage_space_taken_formula_id = 0;
  std::int32_t f_tonnage_structure_formula_id = 0;
  TResource_Cost f_cost;
  TRequirements f_requirements;
  TAbilities_Inherent f_abilities{Ability_Owner::Facility};

  // With switch 20 of the debug flags on, also logs every field.
  std::int32_t Get_Checksum() const;
  // Forms: 1 bare name, 2 full path, 3 empty, 4 resolved path.
  std::string Get_Picture_File(int form) const;
  std::string Get_Large_Portrait_File(int form) const;
  // The space-taken and structure formulas for the empire (0 none) and level.
  std::int32_t Evaluate_Level_Formula(int empire_id, int level) const;
  std::int32_t Evaluate_Structure_Formula(int empire_id, int level) const;
  // The value, a blank and the unit word.
  void Get_Space_Taken_Text(int empire_id, int level, std::string& text) const;
  void Get_Structure_Text(int empire_id, int level, std::string& text) const;
  int Get_Requirement_Descriptions(std::vector<std::string>& list) const;

 private:
  std::int32_t m_Evaluate(std::int32_t number, int empire_id, int level) const;
};

// Records 1..Facility_Count; index 0 stays empty.
extern std::vector<std::unique_ptr<TFacility>> Facilities;
extern std::int32_t Facility_Count;

bool Load_Facilities();
bool Load_Facilities_File(const std::string& path, std::vector<std::string>* errors = nullptr);
void Free_Facilities();
// nullptr outside 1..count.
TFacility* Get_Facility(int n);
// The last facility of that name (letter case ignored); 0 when none.
int Find_Facility(const std::string& name);

class TFacility_Data_File_Loader : public TData_File_Loader {
 public:
  using TData_File_Loader::TData_File_Loader;

 protected:
  void Read_Record(int record_number) override;
};

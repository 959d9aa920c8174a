#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rules/Abilities_Inherent.h"
#include "rules/Datafile_Base_Loader.h"
#include "rules/Datafile_Requirements.h"

// A component enhancement ("ComponentEnhancements.txt"): an optional mount a
// design places with a component; its abilities raise the component's values.
class TComponent_Enhancement {
 public:
  TComponent_Enhancement();
  TComponent_Enhancement(const TComponent_Enhancement&) = delete;
  TComponent_Enhancement& operator=(const TComponent_Enhancement&) = delete;

  std::string Name;
  std::string First_Text;
  std::string Second_Text;
  std::int32_t Picture_Number = 0;
  std::string Short_Label;
  std::int32_t Maximum_Level = 100;  // 0: no limit
  std::string Vehicle_Types_Text;
  TAbilities_Inherent Abilities{Ability_Owner::Enhancement};
  TRequirements Requirements;

  std::int32_t Get_Checksum() const;
  // Forms: 1 bare name, 2 full path, 3 empty, 4 resolved path.
  std::string Get_Picture_File(int form) const;
  std::string Get_Large_Portrait_File(int form) const;
  // The requirement descriptions and the vehicle-types line; answers their count.
  int Get_Description_Lines(std::vector<std::string>& list) const;
  // Whether the type's name occurs anywhere in the vehicle-types text.
  bool Allows_Vehicle_Type(std::uint8_t vehicle_type) const;
};

// Records 1..Component_Enhancement_Count; index 0 stays empty.
extern std::vector<std::unique_ptr<TComponent_Enhancement>> Component_Enhancements;
extern std::int32_t Component_Enhancement_Count;

bool Load_Component_Enhancements();
bool Load_Component_Enhancements_File(const std::string& path,
                                      std::vector<std::string>* errors = nullptr);
void Free_Component_Enhancements();
// nullptr outside 1..count.
TComponent_Enhancement* Get_Component_Enhancement(int n);

class TComponent_Enhancements_File_Loader : public TData_File_Loader {
 public:
  using TData_File_Loader::TData_File_Loader;

 protected:
  void Read_Record(int record_number) override;
};

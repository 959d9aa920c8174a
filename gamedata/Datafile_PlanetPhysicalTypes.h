#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rules/Datafile_Base_Loader.h"

struct TPlanet_Physical_Type_Rec {
  std::string Name;
  std::string Second_Text;
  std::uint16_t Icon_Number = 0;
  std::string Tech_Area_Name;
};

// The kinds of planet surface ("PlanetPhysicalTypes.txt"), 1..Count().
class TPlanet_Physical_Types {
 public:
  int Count() const { return static_cast<int>(m_types.size()); }
  void Add(TPlanet_Physical_Type_Rec type) { m_types.push_back(std::move(type)); }
  // nullptr outside 1..count.
  const TPlanet_Physical_Type_Rec* Get(int n) const;
  std::string Get_Name(int n) const;
  std::uint16_t Get_Icon_Number(int n) const;
  // The number of the last type of that name (letter case ignored); 0 none.
  int Find_By_Name(const std::string& name) const;
  // The number of the last tech area named like the type's tech area; 0 none.
  int Get_Tech_Area(int n) const;

 private:
  std::vector<TPlanet_Physical_Type_Rec> m_types;
};

extern std::unique_ptr<TPlanet_Physical_Types> Planet_Physical_Types;

// Replaces the global types with those of "PlanetPhysicalTypes.txt"; with
// errors shows them and answers false.
bool Load_Planet_Physical_Types();
bool Load_Planet_Physical_Types_File(const std::string& path,
                                     std::vector<std::string>* errors = nullptr);
void Free_Planet_Physical_Types();

class TPlanet_Physical_Types_Data_File_Loader : public TData_File_Loader {
 public:
  TPlanet_Physical_Types_Data_File_Loader(std::string file_name, TPlanet_Physical_Types& types);

 protected:
  void Read_Record(int record_number) override;

 private:
  TPlanet_Physical_Types& f_types;
};

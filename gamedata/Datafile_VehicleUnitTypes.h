#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rules/Datafile_Base_Loader.h"

// Four corner values of an icon on its picture texture: top, left, bottom,
// right.
using TIcon_Rectangle = std::array<float, 4>;

inline constexpr int Vehicle_Capability_Count = 32;
// Vehicle types are bytes: 7 fixed types leave room for 248 unit types.
inline constexpr int Unit_Type_Maximum = 248;

// The unit types of "VehicleUnitTypes.txt": the vehicle types above 7
// (fighters, troops and the like), unit type N being vehicle type 7 + N.
class TVehicle_Unit_Types {
 public:
  int Count() const { return static_cast<int>(m_types.size()); }
  // Appends a unit type of that name, launch limit 0, an empty rectangle
  // and no capabilities.
  void Add_Type(const std::string& name);
  // The last unit type of that name (letter case ignored); 0 when none.
  int Find_Type(const std::string& name) const;
  // Each changes the type found by name; nothing when there is none.
  void Set_Capability(const std::string& name, int capability);
  void Set_Launch_Limit(const std::string& name, std::int32_t value);
  void Set_Icon_Rectangle(const std::string& name, const TIcon_Rectangle& rectangle);
  // Empty, 0 or all 0 outside 1..count (and capabilities outside 1..32).
  std::string Get_Name(int n) const;
  void Get_Name(int n, std::string& text) const { text = Get_Name(n); }
  int Get_Capability(int n, int capability) const;
  std::int32_t Get_Launch_Limit(int n) const;
  void Get_Icon_Rectangle(int n, TIcon_Rectangle& rectangle) const;

 private:
  struct TUnit_Type {
    std::string Name;
    std::int32_t Launch_Limit = 0;
    TIcon_Rectangle Icon{};
    std::array<std::uint8_t, Vehicle_Capability_Count + 1> Capabilities{};
  };
  TUnit_Type* m_Find(const std::string& name);

  std::vector<TUnit_Type> m_types;  // unit type n at n - 1
};

// Nothing until the unit types are loaded.
extern std::unique_ptr<TVehicle_Unit_Types> Vehicle_Unit_Types;

// Frees the old object, creates an empty one and loads the file named by the
// path settings; on errors shows them and answers false.
bool Load_Vehicle_Unit_Types();
bool Load_Vehicle_Unit_Types_File(const std::string& path,
                                  std::vector<std::string>* errors = nullptr);
void Free_Vehicle_Unit_Types();

class TVehicle_Unit_Types_Data_File_Loader : public TData_File_Loader {
 public:
  TVehicle_Unit_Types_Data_File_Loader(const std::string& file_name, TVehicle_Unit_Types& types)
      : TData_File_Loader(file_name), m_types(types) {}

 protected:
  void Read_Record(int record_number) override;

 private:
  TVehicle_Unit_Types& m_types;
};

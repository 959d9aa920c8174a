#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "rules/Datafile_Base_Loader.h"

// Stellar-object kinds (the kind key of "StellarObjectTypes.txt").
namespace Stellar_Kind {
inline constexpr std::uint8_t Planet = 1;
inline constexpr std::uint8_t Asteroid_Field = 2;
inline constexpr std::uint8_t Storm = 3;
inline constexpr std::uint8_t Star = 4;
inline constexpr std::uint8_t Warp_Point = 5;
inline constexpr std::uint8_t Second_Star = 6;
inline constexpr std::uint8_t Comet = 7;
inline constexpr std::uint8_t Count = 7;
}  // namespace Stellar_Kind

struct TStellar_Object_Type_Planet_Details {
  std::uint8_t Planet_Size = 0;
  std::uint8_t Physical_Type = 0;
  std::uint8_t Atmosphere = 0;
  std::string Planet_Text_1;
  std::string Planet_Text_2;
  std::int32_t Planet_Formula_1 = 0;
  std::int32_t Planet_Formula_2 = 0;
  std::int32_t Planet_Formula_3 = 0;
};

struct TStellar_Object_Type_Asteroids_Details {
  std::uint8_t Size_Class = 0;
  std::string Text;
};

struct TStellar_Object_Type_Star_Details {
  std::uint8_t Size_Class = 0;
  std::uint8_t Property_1 = 0;  // 1..4
  std::uint8_t Property_2 = 0;  // 1..7, the star's colour
  std::uint8_t Property_3 = 0;  // 1..3
};

struct TStellar_Object_Type_Warp_Point_Details {
  std::uint8_t Size_Class = 0;
  bool Flag_1 = false;
  bool Flag_2 = false;
};

struct TStellar_Object_Type_Storm_Details {
  std::uint8_t Size_Class = 0;
};

struct TStellar_Object_Type_Comet_Details {
  std::uint8_t Size_Class = 0;
};

// One type of natural object of a star system.
class TStellar_Object_Type {
 public:
  std::string Name;
  std::uint8_t Kind = 0;
  std::string Second_Text;
  float Size = 0;
  std::uint16_t Picture_Number = 0;
  std::string First_Picture;
  std::string Second_Picture;
  std::string Type_Name;
  std::int32_t Sector_Radius = 1;
  std::int32_t Area_Radius = 0;
  std::unique_ptr<TStellar_Object_Type_Planet_Details> Planet_Details;
  std::unique_ptr<TStellar_Object_Type_Asteroids_Details> Asteroids_Details;
  std::unique_ptr<TStellar_Object_Type_Star_Details> Star_Details;
  std::unique_ptr<TStellar_Object_Type_Warp_Point_Details> Warp_Point_Details;
  std::unique_ptr<TStellar_Object_Type_Storm_Details> Storm_Details;
  std::unique_ptr<TStellar_Object_Type_Comet_Details> Comet_Details;

  std::uint8_t Get_Size_Class() const;
  bool Has_Size_Class(std::uint8_t size_class) const { return Get_Size_Class() == size_class; }
  // Planets: the planet size index; asteroid fields: the size class of that
  // planet size; other kinds: the size class.
  bool Has_Size(int size) const;
  bool Has_Atmosphere(int atmosphere) const;
  bool Has_Physical_Type(int physical_type) const;
  bool Has_Star_Property_1(int value) const;
  bool Has_Star_Property_2(int value) const;
  bool Has_Star_Property_3(int value) const;
  bool Is_Usable_For_Generation() const;
  // The planet formulas for a new planet at the location of a system that
  // holds star_count stars; 0 without planet details or formula.
  float Evaluate_Planet_Formula_1(std::int32_t star_count, std::int32_t location) const;
  std::int32_t Evaluate_Planet_Formula_2(std::int32_t star_count, std::int32_t location) const;
  std::int32_t Evaluate_Planet_Formula_3(std::int32_t star_count, std::int32_t location) const;
  // Form 1 the name, 2 the full path in "pictures\planets\", 4 that path
  // relative to the program folder; any other form an empty text. A planet's
  // second picture is looked up in "pictures\planetsurface\" instead.
  std::string Get_Picture_File(int form) const;
  std::string Get_Second_Picture_File(int form) const;

 private:
  double m_Evaluate_Planet_Formula(std::int32_t formula, std::int32_t star_count,
                                   std::int32_t location) const;
};

// Types 1..Stellar_Object_Type_Count; index 0 stays empty.
extern std::vector<std::unique_ptr<TStellar_Object_Type>> Stellar_Object_Types;
extern int Stellar_Object_Type_Count;

// Frees the old types and loads "StellarObjectTypes.txt" (after the planet
// sizes, physical types, atmospheres and formulas); shows errors and answers
// false when there were any; rebuilds the planet-size table in every case.
bool Load_Stellar_Object_Types();
bool Load_Stellar_Object_Types_File(const std::string& path,
                                    std::vector<std::string>* errors = nullptr);
void Free_Stellar_Object_Types();
// nullptr outside 1..count.
TStellar_Object_Type* Get_Stellar_Object_Type(int number);
// The number of the last type of that name (letter case ignored); 0 none.
int Find_Stellar_Object_Type(const std::string& name);
// The numbers of the planet types usable for generation whose planet size
// has that size class, in type order.
std::vector<int> List_Planet_Types_Of_Size(int size_class);
// The smallest planet size class of the planet types with that atmosphere
// and physical type, 99 when there is none (or outside the table).
std::uint8_t Get_Planet_Size_Table_Entry(int atmosphere, int physical_type);

class TStellar_Object_Type_Data_File_Loader : public TData_File_Loader {
 public:
  using TData_File_Loader::TData_File_Loader;

 protected:
  void Read_Record(int record_number) override;

 private:
  // The field of the key of that entry of the section.
  bool m_Field(int entry, std::string_view& value, bool report = true);
  void m_Read_Planet_Details(TStellar_Object_Type& type);
  void m_Read_Star_Details(TStellar_Object_Type& type);
  std::uint8_t m_Read_Size_Class(int entry);
  std::uint8_t m_Read_Star_Property(int property, int entry);
};

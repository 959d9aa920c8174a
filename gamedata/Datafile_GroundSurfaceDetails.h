#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rules/Datafile_Base_Loader.h"

// What the ground-combat scene draws a planet's surface from
// ("Combat_Ground_Surface_Details.txt"): a surface type per pairing of
// physical type and atmosphere, road tiles chosen by the directions they
// connect, building types placed at random and two extra texture lists.
// Texture files lie in "pictures\models\".

struct TRoadTextureType {
  std::string Texture_File;
  std::array<bool, 4> Directions{};  // directions 1..4 at 0..3
  std::int32_t Weight = 0;
  // Degrees the picture is turned by on the ground: 0, 90, 180 or 270.
  std::uint16_t Rotation = 0;
  std::int32_t Texture_Slot = 0;  // texture cache slot, 0 until loaded
};

struct TGroundSurfaceType {
  std::int32_t Physical_Type = 0;
  std::int32_t Atmosphere = 0;
  std::string Kind;
  std::string Texture_File;
  std::string Second_Texture_File;
  std::uint32_t First_Colour = 0;  // 0x00RRGGBB
  std::uint32_t Second_Colour = 0;
  std::uint16_t First_Count_Low = 0;
  std::uint16_t First_Count_High = 0;
  std::vector<std::string> Names;
  std::uint16_t Second_Count_Low = 0;
  std::uint16_t Second_Count_High = 0;
  std::uint16_t Third_Low = 0;
  std::uint16_t Third_High = 0;
  std::vector<std::string> Textures;
};

struct TGroundSurfaceBuildingType {
  std::string First;
  std::string Second;
  std::string Third;
  std::int32_t Number = 0;
};

class TGround_Surface_Details {
 public:
  std::string Default_Texture;
  std::uint32_t Colour = 0;  // 0x00RRGGBB
  // 1-based for callers; stored 0-based.
  std::vector<TGroundSurfaceBuildingType> Building_Types;
  std::vector<std::string> First_Textures;
  std::vector<std::string> Second_Textures;
  std::vector<TGroundSurfaceType> Surface_Types;
  std::vector<TRoadTextureType> Road_Textures;

  int32_t Surface_Type_Count() const { return static_cast<int32_t>(Surface_Types.size()); }
  int32_t Road_Texture_Count() const { return static_cast<int32_t>(Road_Textures.size()); }
  int32_t Building_Type_Count() const { return static_cast<int32_t>(Building_Types.size()); }
  // Surface type n, none outside 1..count.
  const TGroundSurfaceType* Get_Surface_Type(int32_t n) const;

  void Clear();
  void Set_Surface_Type_Count(int32_t n);
  void Add_Building_Type(const std::string& first, const std::string& second, int32_t number,
                         const std::string& third);
  void Add_First_Texture(const std::string& file);
  void Add_Second_Texture(const std::string& file);

  // The first type of that physical type and atmosphere whose kind is the
  // wildcard or the given kind (letter case ignored); 0 when none.
  int32_t Find_Surface_Type(int32_t physical_type, int32_t atmosphere,
                            const std::string& kind) const;
  int32_t Get_First_Count(int32_t n) const;
  int32_t Get_Second_Count(int32_t n) const;
  std::string Get_Random_Name(int32_t n) const;
  int32_t Load_Surface_Texture(int32_t n) const;
  int32_t Load_Second_Surface_Texture(int32_t n) const;
  int32_t Load_Default_Texture() const;
  // Appends the slot (above 0) of every file of type n's texture list; true
  // when at least one was added.
  bool Load_Surface_Texture_List(int32_t n, std::vector<int32_t>& slots) const;
  void Load_Road_Textures();
  bool Get_Random_Building_Type(std::string& first, std::string& second, int32_t& number,
                                std::string& third) const;
  // The tile for the four connected directions; several matching tiles are
  // drawn by weight. 0 when none matches or their weights sum to 0 or less.
  int32_t Find_Road_Texture(bool direction_1, bool direction_2, bool direction_3,
                            bool direction_4) const;
};

extern std::unique_ptr<TGround_Surface_Details> Ground_Surface_Details;

// How a surface type's physical type and atmosphere names become numbers:
// the number of the last entry of that name (letter case ignored), 0 when none.
struct TGround_Surface_Name_Lookups {
  std::function<int32_t(const std::string&)> Physical_Type;
  std::function<int32_t(const std::string&)> Atmosphere;
};

// The loaded planet physical types and atmospheres (none when not loaded).
TGround_Surface_Name_Lookups Loaded_Planet_Type_Names();

// Replaces Ground_Surface_Details. A missing file answers false and shows
// nothing; errors are shown under the file's title and answer false. Without
// lookups the loaded planet physical types and atmospheres are used.
bool Load_Ground_Surface_Details();
bool Load_Ground_Surface_Details(const TGround_Surface_Name_Lookups& names);
bool Load_Ground_Surface_Details_File(const std::string& path,
                                      const TGround_Surface_Name_Lookups& names);
void Free_Ground_Surface_Details();

class TGround_Surface_Details_Data_File_Loader : public TData_File_Loader {
 public:
  TGround_Surface_Details_Data_File_Loader(std::string file_name, TGround_Surface_Details& details,
                                           TGround_Surface_Name_Lookups names);

 protected:
  void Read_Record(int record_number) override;

 private:
  void m_Read_Roads();
  // A road tile's rotation; a turn other than a quarter turn's multiple is
  // reported and refuses the tile.
  bool m_Read_Road_Rotation(const TData_File_Key& key, std::uint16_t& rotation);
  void m_Read_Buildings();
  void m_Read_Texture_List(int count_entry, int file_entry, std::vector<std::string>& list);
  void m_Read_Surface_Type(int32_t i, TGroundSurfaceType& type);
  int32_t m_Read_Name_Number(const TData_File_Key& key,
                             const std::function<int32_t(const std::string&)>& lookup);
  std::string m_Read_Text(const TData_File_Key& key);
  std::uint16_t m_Read_Word(const TData_File_Key& key);
  // A count: a number above the largest a data file may give is reported and
  // gives 0.
  std::uint16_t m_Read_Count(const TData_File_Key& key);

  TGround_Surface_Details& f_details;
  TGround_Surface_Name_Lookups f_names;
  std::string f_value;  // room for the value being read
};

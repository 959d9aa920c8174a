#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rules/Datafile_Base_Loader.h"

struct TModel_Vector {
  float X = 0, Y = 0, Z = 0;
};

struct TModel_Firing_Point {
  TModel_Vector Position;
  std::uint16_t Arc_Start = 0;  // tenths of a degree
  std::uint16_t Arc_End = 0;
};

struct TModel_Engine_Point {
  TModel_Vector Position;
  TModel_Vector Glow_Offset;
  std::uint32_t Glow_Color = 0;  // 0x00RRGGBB
  float Glow_Radius = 0;
};

// A bitmap effect attached to a model class; lowest and highest values are
// random ranges.
struct TClass_XFile_Bitmap_Effect {
  std::string Effect_Name;
  float Size = 0;  // 0: the object's own size
  std::uint16_t Duplicate_Count = 0;
  float Frame_Change_Rate = 0;
  TModel_Vector Offset_Low, Offset_High;
  TModel_Vector Rotation_Low, Rotation_High;
  TModel_Vector Rotation_Centre_Low, Rotation_Centre_High;
  bool Use_Lighting = false;
  std::uint8_t Source_Blend = 0;
  std::uint8_t Destination_Blend = 0;
  float Brightness_Change_Rate = 0;
  bool Random_Brightness_Start = false;
  std::uint32_t Starting_Brightness = 0;
  std::uint32_t Ending_Brightness = 0;
  bool Last_Flag = false;

  void Clear() { *this = TClass_XFile_Bitmap_Effect(); }
  void Assign(const TClass_XFile_Bitmap_Effect& source) { *this = source; }
};

// One named model class: a 3-D model file with its textures, size, starting
// orientation, spin, colours, effects and points.
struct TClass_XFile {
  std::uint16_t Number = 0;
  std::string Name;
  std::string Model_File;
  std::string Override_Texture;
  std::string Transparent_Texture;
  std::string Ship_Set_Name;
  std::string Ship_Set_Folder;
  float Base_Model_Radius = 0;
  TModel_Vector Starting_Rotation;
  TModel_Vector Starting_Scale;
  TModel_Vector Starting_Position_Offset;
  TModel_Vector Continual_Rotation_Low, Continual_Rotation_High;
  float Continual_Rotation_Speed_Low = 0, Continual_Rotation_Speed_High = 0;
  std::uint32_t Brightness_Offset = 0;
  std::uint32_t Star_Glow_Color = 0;
  std::uint32_t Firing_Flash_Color = 0;
  std::string Explosion_Effect;
  std::uint32_t Explosion_Centre_Color = 0;
  float Explosion_Radius = 0;
  std::string Light_Point_Effect;
  std::string Engine_Glow_Effect;
  std::string Firing_Flare_Effect;
  std::vector<TModel_Firing_Point> Firing_Points;
  std::vector<TModel_Engine_Point> Engine_Points;
  std::vector<TModel_Vector> Light_Points;
  float Row_Width = 0;
  float Collection_Radius = 0;
  bool Collection_Random_Selection = false;
  std::uint16_t Collection_Min_Amount = 0;
  std::uint16_t Collection_Max_Amount = 0;
  std::vector<std::string> Collection_Names;
  std::vector<TClass_XFile_Bitmap_Effect> Bitmap_Effects;

  void Clear() { *this = TClass_XFile(); }
  void Assign(const TClass_XFile& source) { *this = source; }
};

// The classes of one model class file, 1..Count().
class TClass_XFile_List {
 public:
  std::string Ship_Set_Name;
  std::string Ship_Set_Folder;

  // Clears, keeps the two names and reads the file; with errors shows them
  // and answers false (what was read stays).
  bool Load_From_File(const std::string& path, const std::string& ship_set_name,
                      const std::string& ship_set_folder,
                      std::vector<std::string>* errors = nullptr);
  void Clear();
  void Add(std::unique_ptr<TClass_XFile> model_class);
  int Count() const { return static_cast<int>(m_classes.size()); }
  // nullptr outside 1..count.
  const TClass_XFile* Get_Class(int n) const;
  // The last class of that name (letter case ignored); nullptr when none.
  const TClass_XFile* Find_Class(const std::string& name) const;

 private:
  std::vector<std::unique_ptr<TClass_XFile>> m_classes;
};

// The stellar model classes; made with the display managers.
extern std::unique_ptr<TClass_XFile_List> Model_Class_List;

// Loads "XFileClasses_Stellar.txt" into Model_Class_List (made when missing).
bool Load_Stellar_Model_Classes();

class TClass_XFile_Data_File_Loader : public TData_File_Loader {
 public:
  TClass_XFile_Data_File_Loader(std::string file_name, TClass_XFile_List& list);

 protected:
  void Read_Record(int record_number) override;

 private:
  std::string m_Text(int entry, bool report);
  // A file name under the key of the entry: a name that would lead out of
  // the folder it is looked for in is refused by name and read as empty.
  std::string m_File_Name(int entry, bool report);
  float m_Single(int entry, bool report);
  // A count under the key of the entry; 0, not reported, when it is missing.
  int m_Count(int entry);
  std::uint32_t m_Color(int entry);
  TModel_Vector m_Vector(int x, int y, int z, bool report);
  // Key of item n of a numbered entry (placeholder entry 30, 50 or 82).
  std::string m_Item_Key(int entry, int placeholder_entry, int n);
  float m_Item_Single(int entry, int placeholder_entry, int n, bool report);
  void m_Read_Points(TClass_XFile& model_class);
  void m_Read_Collection(TClass_XFile& model_class);
  void m_Read_Effects(TClass_XFile& model_class);

  TClass_XFile_List& f_list;
};

#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "rules/Datafile_Base_Loader.h"

// A colour read once and kept in both forms: the Windows form (red in the
// low byte) and the 3-D device form (0x00RRGGBB).
struct TColor_Pair {
  std::uint32_t Color = 0;
  std::uint32_t DX_Color = 0;
};

struct TGame_Point {
  float X = 0;
  float Y = 0;
  float Z = 0;
};

struct TColony_Modifier {
  std::int32_t Limit = 0;
  std::int32_t Percent_1 = 0;
  std::int32_t Percent_2 = 0;
};

struct TGround_Combat_Entry {
  std::int32_t Limit = 0;
  std::int32_t Value = 0;
};

// How one key of "settings.txt" is read and how its field enters the checksum.
enum class TSetting_Kind : std::uint8_t {
  Boolean,
  Byte,
  Word,
  Integer,
  Single,
  Real,
  Color,
  DX_Color,
  Color_Pair,
  Formula,
  Text,
  Plain_Integer,  // locale-independent integer; a bad value ends the load
  Plain_Word,     // the same, and outside 0..65535 ends the load too
  // Steps with their own reading rules:
  Grid_Bounds,
  Named_Entries,
  Colony_Modifier_Table,
  Text_List,
  AI_Setup_Values,
  Ground_Combat_Table,
};

enum class TSetting_Checksum : std::uint8_t { None, Value, Thousandths, Boolean, Formula, Text };

// The first three bring a value into their range; a count or a grid size
// outside its range is reported and leaves the field as it was.
enum class TSetting_Limit : std::uint8_t {
  None,
  At_Most_200,
  At_Most_1000,
  Up_To_Two_Billion,
  At_Least_1,  // a divisor of the rules: 0 or less becomes 1
  Count,
  Grid_Size
};

using TSetting_Target =
    std::variant<std::monostate, bool*, std::uint8_t*, std::uint16_t*, std::int32_t*, float*,
                 double*, std::uint32_t*, TColor_Pair*, std::string*, std::vector<std::string>*>;

// One row of the settings table, in reading order.
struct TGame_Setting_Field {
  int Entry = 0;          // key: entry of Datafile_GameSettings; 0 with a literal key
  int Family_Number = 0;  // above 0: the key is Entry with the number placeholder replaced
  const char* Literal_Key = nullptr;
  TSetting_Kind Kind = TSetting_Kind::Integer;
  TSetting_Target Target;
  double Default = 0;
  double Default_DX = 0;  // the 3-D form of a colour pair's default
  bool Required = true;
  bool Reset_Before_Reading = false;
  TSetting_Limit Limit = TSetting_Limit::None;
  TSetting_Checksum Checksum = TSetting_Checksum::None;
  int Item_Entry = 0;  // text lists: the key of each entry
  int Item_Placeholder = 0;
};

// The rules and presentation constants of the game type ("settings.txt"),
// with the operations that compute with the star systems' sector grid.
class TGame_Settings {
 public:
  static constexpr int Space_Object_Kind_Count = 12;
  static constexpr int AI_Setup_Value_Limit = 10;
  // The most columns and rows of the sector grid: with at most this many,
  // every sector's x and y stay at -100 or above, as location numbers need.
  static constexpr std::int32_t Largest_Grid_Size = 200;

  // Every field at its default.
  TGame_Settings();
  TGame_Settings(const TGame_Settings&) = delete;
  TGame_Settings& operator=(const TGame_Settings&) = delete;

  // Fields of the file in reading order. Their defaults are those of the
  // settings table (Get_Setting_Fields), which the constructor applies.
  bool Music_On = true;
  bool Sound_Effects_On = true;
  bool Multithreaded_3D = false;
  bool Flag_419 = true;
  bool Compress_Saved_Files = true;
  std::int32_t Start_Date = 240000;
  std::uint16_t Max_Systems = 100;
  double Sector_Spacing = 0;
  std::int32_t Grid_Columns = 0;
  std::int32_t Grid_Rows = 0;
  double Grid_Origin_X = 0;
  double Grid_Origin_Y = 0;
  double System_Radius = 0;
  std::int32_t Grid_Min_X = 0;
  std::int32_t Grid_Max_X = 0;
  std::int32_t Grid_Min_Y = 0;
  std::int32_t Grid_Max_Y = 0;
  std::uint16_t Quadrant_Systems_Min_1 = 10;
  std::uint16_t Quadrant_Systems_Max_1 = 20;
  std::uint16_t Quadrant_Systems_Min_2 = 30;
  std::uint16_t Quadrant_Systems_Max_2 = 60;
  std::uint16_t Quadrant_Systems_Min_3 = 60;
  std::uint16_t Quadrant_Systems_Max_3 = 100;
  std::array<std::int32_t, 9> Game_Setup_Values_A{};  // 1..8
  std::array<std::int32_t, 9> Game_Setup_Values_B{};  // 1..8
  std::int32_t Colony_Bonus_1 = 0;
  std::int32_t Colony_Bonus_2 = 0;
  std::int32_t Colony_Bonus_3 = 0;
  float Combat_Speed_Factor = 1.0f;
  double Speed_Value_1 = 40.0;
  double Speed_Value_2 = 100.0;
  double Speed_Value_3 = 400.0;
  double Speed_Value_4 = 20000.0;
  float Edge_Scroll_Rate_1 = 0.1f;
  float Edge_Scroll_Rate_2 = 0.12f;
  float Edge_Scroll_Rate_3 = 0.15f;
  float Edge_Scroll_Rate_Views_1 = 0.1f;
  float Edge_Scroll_Rate_Views_2 = 0.12f;
  float Edge_Scroll_Rate_Views_3 = 0.15f;
  TColor_Pair Text_Color_Normal, Text_Color_2, Text_Color_3, Text_Color_4, Text_Color_5;
  TColor_Pair Combat_Text_Color_1, Combat_Text_Color_2, Combat_Text_Color_3, Combat_Text_Color_4,
      Combat_Text_Color_5;
  std::uint32_t Highlight_Color = 0, Setting_Color_38 = 0, Extra_Color_1 = 0, Extra_Color_2 = 0,
                Warning_Color = 0;
  std::uint32_t Map_Color_1 = 0, Map_Color_2 = 0, Map_Color_3 = 0, Map_Color_4 = 0, Map_Color_5 = 0,
                Map_Color_6 = 0, Map_Color_7 = 0;
  std::uint32_t Pen_Color_1 = 0, Line_Color_1 = 0, Line_Color_2 = 0, Pen_Color_2 = 0;
  std::uint32_t Control_Color_1 = 0, Control_Color_2 = 0, Control_Color_3 = 0, Control_Color_4 = 0,
                Control_Color_5 = 0, Control_Color_6 = 0;
  std::uint32_t Display_Color_1 = 0, Display_Color_2 = 0, Display_Color_3 = 0, Display_Color_4 = 0,
                Display_Color_5 = 0;
  std::int32_t Research_Cost_Formula_Low = 0;
  std::int32_t Research_Cost_Formula_Normal = 0;
  std::int32_t Research_Cost_Formula_High = 0;
  std::int32_t Formula_4 = 0, Formula_5 = 0, Formula_6 = 0;
  std::int32_t Start_Research_Points_2 = 0, Start_Research_Points_3 = 0,
               Start_Research_Points_4 = 0;
  std::int32_t Racial_Points_2 = 0, Racial_Points_3 = 0, Racial_Points_4 = 0;
  std::int32_t Start_Worlds_1 = 0, Start_Worlds_2 = 0, Start_Worlds_3 = 0, Start_Worlds_4 = 0;
  std::int32_t Start_Stores_1 = 0, Start_Stores_2 = 0, Start_Stores_3 = 0;
  float Points_Multiplier_2 = 0, Points_Multiplier_3 = 0, Points_Multiplier_4 = 0;
  float Rate_Multiplier_2 = 0, Rate_Multiplier_3 = 0, Rate_Multiplier_4 = 0;
  // Parallel lists 1..count (index 0 unused).
  std::vector<std::string> Named_Entry_Texts{""};
  std::vector<std::uint16_t> Named_Entry_Values_1{0};
  std::vector<std::uint16_t> Named_Entry_Values_2{0};
  float Combat_Threshold_1 = 0, Combat_Threshold_2 = 0, Combat_Threshold_3 = 0;
  bool Center_Firing_Point_For_All = true;
  bool Flag_57 = false;
  std::int32_t Base_Storage_1 = 0, Base_Storage_2 = 0, Base_Storage_3 = 0, Base_Storage_Extra = 0;
  float Value_62 = 0, Value_63 = 0, Value_64 = 0, Value_65 = 0, Value_66 = 0, Value_67 = 0;
  float Relation_Factor = 0;
  std::int32_t Value_69 = 0, Value_70 = 0;
  std::array<std::int32_t, 7> Treaty_Values_A{};    // 1..6
  std::array<std::int32_t, 9> Treaty_Values_B{};    // 1..8
  std::array<std::int32_t, 7> Alliance_Values_A{};  // 1..6
  std::array<std::int32_t, 7> Alliance_Values_B{};  // 1..6
  std::array<std::int32_t, 3> Alliance_Values_C{};  // 1..2
  std::uint16_t Planet_Resource_Min = 0, Planet_Resource_Max = 0;
  std::int32_t Planet_Resource_Min_High = 0, Planet_Resource_Max_High = 0;
  std::uint16_t Asteroid_Resource_Min = 0, Asteroid_Resource_Max = 0;
  std::int32_t Asteroid_Resource_Min_High = 0, Asteroid_Resource_Max_High = 0;
  std::uint16_t Homeworld_Resource_1 = 0, Homeworld_Resource_2 = 0, Homeworld_Resource_3 = 0;
  std::int32_t Homeworld_Resource_1_High = 0, Homeworld_Resource_2_High = 0,
               Homeworld_Resource_3_High = 0;
  std::uint16_t Planet_Value_Threshold_1 = 0, Planet_Value_Step_1 = 0;
  std::int32_t Planet_Value_Threshold_2 = 0, Planet_Value_Step_2 = 0;
  std::int32_t Value_85 = 0;
  std::int32_t Turn_Divisor = 0;  // upkeep shortfall that costs one ship; at least 1
  float Value_90 = 0, Value_91 = 0, Value_92 = 0;
  float Race_Factor_1 = 0, Race_Factor_2 = 0, Race_Factor_3 = 0, Race_Factor_4 = 0,
        Race_Factor_5 = 0, Race_Factor_6 = 0, Race_Factor_7 = 0, Race_Factor_8 = 0,
        Race_Factor_9 = 0;
  std::int32_t Race_Value_1 = 0, Race_Value_2 = 0;
  std::int32_t Colony_Divisor = 0;
  float Colony_Offset_1 = 0, Colony_Offset_2 = 0;
  float Planet_Factor_1 = 0, Planet_Factor_2 = 0, Planet_Factor_3 = 0, Planet_Factor_4 = 0,
        Planet_Factor_5 = 0, Planet_Factor_6 = 0;
  std::array<float, 7> Population_Band_Value{};         // 1..6
  std::array<std::int32_t, 6> Population_Band_Limit{};  // 1..5
  std::int32_t Value_335 = 0;
  std::int32_t Empire_Start_Value_1 = 0, Empire_Start_Value_2 = 0, Empire_Start_Value_3 = 0;
  std::int32_t Value_110 = 0, Value_111 = 0, Value_112 = 0;
  std::int32_t Colonize_Value = 0;
  std::int32_t Value_114 = 0;
  std::int32_t Design_Percent_1 = 0, Design_Percent_2 = 0;
  std::int32_t Ship_Value_117 = 0;
  std::int32_t Queue_Limit = 0;
  std::int32_t Queue_Rate_Percent_1 = 0, Queue_Rate_Percent_2 = 0;
  std::int32_t Value_121 = 0, Value_122 = 0;
  bool Points_Flag = true;
  std::vector<TColony_Modifier> Colony_Modifier_Table{TColony_Modifier{}};  // 1..count
  std::int32_t Colony_Modifier_Count = 0;
  std::int32_t Start_Population = 0;
  std::array<std::int32_t, 7> Colony_Value{};  // 1..6
  std::vector<std::string> Quick_Start_Entries;
  bool Flag_138 = false;
  std::int32_t Ship_Limit_1 = 0, Ship_Limit_2 = 0, Unit_Group_Limit = 0;
  std::vector<std::string> Game_Start_Music, Game_Music, Combat_Music, Finale_Music;
  std::int32_t Combat_Value_147 = 0;
  std::vector<std::string> Finale_Texts_1, Finale_Texts_2, Finale_Texts_3;
  bool Flag_154 = false, Flag_155 = false, Flag_156 = false;
  std::int32_t Value_157 = 0;
  std::int32_t Combat_Percent_1 = 0, Combat_Percent_2 = 0;
  bool AI_Ministers_On = true;
  std::int32_t AI_Minister_Value_1 = 0, AI_Minister_Value_2 = 0, AI_Minister_Value_3 = 0;
  std::int32_t System_Percent = 0;
  bool Keep_Combat_Logs = true;
  std::array<std::int32_t, AI_Setup_Value_Limit + 1> AI_Setup_Values{};  // 1..count
  std::int32_t AI_Setup_Value_Count = 0;
  std::int32_t Value_170 = 0;
  std::int32_t Manipulation_Value_1 = 0, Manipulation_Value_2 = 0, Manipulation_Value_3 = 0;
  std::int32_t Order_Entry_Limit = 0;
  std::uint16_t Value_175 = 0;
  std::int32_t Value_176 = 0;
  float Cargo_Factor_1 = 0, Cargo_Factor_2 = 0, Supplies_Factor = 0, Ordnance_Factor = 0;
  std::uint16_t Supplies_Picture = 0, Ordnance_Picture = 0;
  std::uint16_t Turn_Interval = 0;  // turns between population growths; at least 1
  std::uint16_t AI_Empires_A_Min_1 = 0, AI_Empires_A_Max_1 = 0, AI_Empires_A_Min_2 = 0,
                AI_Empires_A_Max_2 = 0, AI_Empires_A_Min_3 = 0, AI_Empires_A_Max_3 = 0;
  std::uint16_t AI_Empires_B_Min_1 = 0, AI_Empires_B_Max_1 = 0, AI_Empires_B_Min_2 = 0,
                AI_Empires_B_Max_2 = 0, AI_Empires_B_Min_3 = 0, AI_Empires_B_Max_3 = 0;
  std::int32_t Value_192 = 0;
  bool Ship_Flag_198 = false, Ship_Flag_199 = true, Ship_Flag_200 = true;
  std::int32_t Planet_Value_201 = 0, Planet_Value_202 = 0;
  std::array<std::int32_t, 5> Warp_Value{};  // 0..4
  std::uint8_t Ship_Start_Byte_1 = 0;
  std::uint16_t Ship_Start_Word_1 = 0;
  std::uint8_t Ship_Start_Byte_2 = 0, Ship_Start_Byte_3 = 0;
  std::uint16_t Ship_Start_Word_2 = 0;
  std::uint8_t Ship_Start_Byte_4 = 0;
  std::uint8_t Colony_Start_Byte_1 = 0;
  std::uint16_t Colony_Start_Word = 0;
  std::uint8_t Colony_Start_Byte_2 = 0;
  std::uint8_t Value_217 = 0;
  std::uint16_t Value_218 = 0;
  std::uint8_t Visibility_Byte = 0;
  // By space-object kind 1..12 (index 0 unused).
  std::array<bool, Space_Object_Kind_Count + 1> Seen_In_Explored_System{};
  std::array<bool, Space_Object_Kind_Count + 1> Seen_In_Observed_Sector{};
  std::uint16_t Ship_Combat_Count = 0;
  float Ship_Combat_Factor_1 = 0, Ship_Combat_Factor_2 = 0;
  std::uint16_t Unit_Combat_Count = 0;
  float Unit_Combat_Factor_1 = 0, Unit_Combat_Factor_2 = 0;
  std::array<float, 5> Combat_Draw_Factor{};  // 1..4
  float Combat_Piece_Factor = 0, Ability_Share_Factor = 0, Cargo_Ability_Share_Factor = 0;
  std::uint16_t Background_Combat_Steps = 0;
  std::int32_t Combat_Value_267 = 0;
  bool Flag_391 = false;
  std::int32_t Combat_Map_Limit = 0, Value_240 = 0, Combat_Value_241 = 0;
  float View_Angle_1 = 0;
  float Space_Combat_Scale = 0;
  float Combat_Value_393 = 0;
  bool Combat_Flag_396 = true;
  std::int32_t Combat_Value_257 = 0;
  std::uint16_t Value_243 = 0;
  float Ground_Cell_Width = 0, Ground_Cell_Depth = 0;
  std::uint16_t Ground_Map_Columns = 0, Ground_Map_Rows = 0;
  std::uint16_t Ground_Deploy_Columns = 0, Ground_Deploy_Rows = 0;
  float View_Angle_2 = 0;
  float Value_252 = 0, Value_253 = 0;
  std::uint16_t Ground_Unit_Count = 0;
  float Ground_Unit_Factor_1 = 0, Ground_Unit_Factor_2 = 0;
  float Ground_Height = 0;
  std::string Ground_Combat_Vehicle_Type;
  std::vector<TGround_Combat_Entry> Ground_Combat_Table{TGround_Combat_Entry{}};  // 1..count
  std::int32_t Ground_Combat_Count = 0;
  bool Empire_Option_Default_1 = true, Empire_Option_Default_2 = true,
       Empire_Option_Default_3 = true;
  std::string Manipulation_Text;
  // How network play sends files: the chunk clock's countdown in
  // milliseconds (0: every frame), the chunks sent each time it runs out,
  // and the largest file in bytes that a receiver rebuilds.
  std::int32_t Network_Chunk_Countdown_Ms = 0;
  std::int32_t Network_Chunks_Per_Step = 64;
  std::int32_t Network_Received_File_Limit = 64 << 20;

  // Run-time state, neither read nor in the checksum.
  std::uint8_t Combat_Speed = 4;
  // The host's password resets for the next processing: the players and
  // the hashes of their new passwords (no reset code is kept as typed).
  std::vector<std::uint16_t> Pending_Reset_Players;
  std::vector<std::string> Pending_Reset_Hashes;
  // [x - Grid_Min_X][y - Grid_Min_Y]: 1 inside the system area.
  std::vector<std::vector<std::uint8_t>> System_Area;

  // The table of every key, in reading order, bound to this object's fields.
  std::vector<TGame_Setting_Field> Get_Setting_Fields();
  // The key text of a row (its family number put in).
  static std::string Get_Setting_Key(const TGame_Setting_Field& field);
  std::int32_t Get_Checksum() const;

  // ---- The sector grid ----
  static std::int32_t Make_Location(std::int32_t x, std::int32_t y);
  static std::int32_t Get_Location_X(std::int32_t location);
  static std::int32_t Get_Location_Y(std::int32_t location);
  std::int32_t Get_Sector_Index(std::int32_t x, std::int32_t y) const;
  std::int32_t Get_Location_Index(std::int32_t location) const;
  std::int32_t Get_Index_Location(std::int32_t index) const;
  std::int32_t Get_Sector_Count() const;
  TGame_Point Get_Grid_Origin() const;
  TGame_Point Get_Sector_Position(std::int32_t x, std::int32_t y) const;
  TGame_Point Get_Location_Position(std::int32_t location) const;
  static std::string Get_Location_Text(std::int32_t location);
  static std::string Get_Sector_Text(std::int32_t location);
  static float Get_Location_Sort_Key(std::int32_t location);
  static std::int32_t Get_Hex_Distance(std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                       std::int32_t y2);
  static std::int32_t Get_Location_Distance(std::int32_t location_1, std::int32_t location_2);
  static std::int32_t Get_Distance_From_Centre(std::int32_t location);
  // Whether (x2, y2) is one of the six sectors around (x1, y1): on the grid,
  // or in the system area.
  bool Is_Neighbour_Sector(std::int32_t x1, std::int32_t y1, std::int32_t x2,
                           std::int32_t y2) const;
  bool Is_Neighbour_In_System_Area(std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                   std::int32_t y2) const;
  bool Compute_In_System_Area(std::int32_t x, std::int32_t y) const;
  void Build_System_Area();
  bool Is_In_System_Area(std::int32_t x, std::int32_t y) const;
  bool Is_Location_In_System_Area(std::int32_t location) const;
  bool Is_Index_In_System_Area(std::int32_t index) const;
  // A random location inside the system area; 0 (after showing a settings
  // error) when the area holds no sector.
  std::int32_t Get_Random_System_Location() const;
  std::int32_t Get_Nearest_Sector(double px, double py) const;
  double Get_Location_Angle(std::int32_t system_1, std::int32_t system_2, std::int32_t location_a,
                            std::int32_t location_b) const;
  void Get_Direction_Signs(std::int32_t system_1, std::int32_t system_2, std::int32_t location_a,
                           std::int32_t location_b, std::int32_t& dx, std::int32_t& dy) const;

  // ---- Derived values ----
  float Scale_By_Combat_Speed(float value) const;
  double Scale_By_Combat_Speed_Double(double value) const;
  double Get_Speed_Value_A() const;
  double Get_Speed_Value_B() const;
  std::int32_t Get_Random_Count(std::int32_t kind, bool second_group) const;
  std::int32_t Get_Colony_Modifier_1(std::int32_t amount) const;
  std::int32_t Get_Colony_Modifier_2(std::int32_t amount) const;
  void Set_Ground_Combat_Table_Size(std::int32_t n);
  void Set_Ground_Combat_Entry(std::int32_t i, std::int32_t limit, std::int32_t value);
  std::int32_t Get_Ground_Combat_Value(std::int32_t amount) const;
  std::uint16_t Get_Background_Combat_Steps() const { return Background_Combat_Steps; }
  // A random track of the list; an empty text ("no track") for an empty list.
  std::string Get_Random_Game_Start_Music() const;
  std::string Get_Random_Game_Music() const;
  std::string Get_Random_Combat_Music() const;
  std::string Get_Random_Finale_Music() const;
  static bool Always_False() { return false; }

 private:
  void m_Set_Defaults();
  const TColony_Modifier* m_Find_Colony_Modifier(std::int32_t amount) const;
  double m_Speed_Value(std::int32_t level) const;
  std::vector<std::pair<std::int32_t, std::int32_t>> m_Area_Sectors() const;
};

extern std::unique_ptr<TGame_Settings> Game_Settings;

// Reads "settings.txt" of the game type into the global settings (created
// when missing); on errors shows them and answers false.
bool Load_Game_Settings();
// The same for a given file and settings object; the error lines are handed back.
bool Load_Game_Settings_File(const std::string& path, TGame_Settings& settings,
                             std::vector<std::string>* errors = nullptr);
void Free_Game_Settings();

// Reads the records of "settings.txt" into one settings object; each record
// applies over the one before.
class TGame_Settings_Data_File_Loader : public TData_File_Loader {
 public:
  TGame_Settings_Data_File_Loader(std::string file_name, TGame_Settings& settings);

 protected:
  void Read_Record(int record_number) override;

 private:
  void m_Read_Field(const TGame_Setting_Field& field);
  void m_Read_Scalar(const TGame_Setting_Field& field, const std::string& value);
  // False, with the value reported, for a count or grid size out of its range.
  bool m_Size_In_Range(const TGame_Setting_Field& field, const std::string& value);
  // A list's count: a whole number in 0..Largest_Data_File_Count, else
  // reported and 0. Plain counts are read as plain integers.
  int m_Read_Count(int entry, bool plain);
  void m_Read_Named_Entries();
  void m_Read_Colony_Modifier_Table();
  void m_Read_Text_List(const TGame_Setting_Field& field);
  void m_Read_AI_Setup_Values();
  void m_Read_Ground_Combat_Table();

  TGame_Settings& f_settings;
};

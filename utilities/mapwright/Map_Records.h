#pragma once

// The records of a text map (one star system per record, with its stellar
// objects) and the loader that reads a text map into them. Every key, kind
// name and message is an entry of the string table's MapEditor section.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Value_Streams.h"
#include "rules/Abilities_Inherent.h"
#include "rules/Datafile_Base_Loader.h"

// Kinds of a map object; 0 when the kind text names none of them.
enum TMap_Object_Kind : std::uint8_t {
  Map_Kind_None = 0,
  Map_Kind_Star = 1,
  Map_Kind_Planet = 2,
  Map_Kind_Asteroids = 3,
  Map_Kind_Storm = 4,
  Map_Kind_Warp_Point = 5
};

// The quadrant map's extent for a system's position.
inline constexpr std::int32_t Map_X_Maximum = 67;
inline constexpr std::int32_t Map_Y_Maximum = 49;
// The most backgrounds, nebula names and objects one system may list: a
// larger count is reported and nothing is read for it.
// A count of abilities above it is reported the same way (no more are
// saved with a system or object either).
inline constexpr std::int32_t Map_List_Cap = 255;
// Once the loader holds this many error lines, no further objects or records
// are read (the map will not be compiled anyway).
inline constexpr std::size_t Map_Error_Limit = 1000;

class TMap_Space_Object {
 public:
  TMap_Space_Object() : Abilities(16) {}

  std::int32_t Number = 0;
  std::uint8_t Kind = Map_Kind_None;
  std::int32_t Location = 0;
  std::string Name;
  std::int32_t Planet_Value_1 = 0, Planet_Value_2 = 0, Planet_Value_3 = 0;
  float Planet_Real_1 = 0, Planet_Real_2 = 0, Planet_Real_3 = 0, Planet_Real_4 = 0;
  std::int32_t Asteroid_Value_1 = 0, Asteroid_Value_2 = 0, Asteroid_Value_3 = 0;
  std::string Destination_Name;
  std::int32_t Destination_Location = 0;
  // The text map's line that names the destination (0 when not known).
  std::int32_t Destination_Line = 0;
  std::int32_t Stellar_Type = 0;
  TAbilities_Inherent Abilities;
};

class TMap_System {
 public:
  TMap_System() : Abilities(15) {}

  std::string Name;
  std::string Type_Text;
  std::int32_t Map_X = 0, Map_Y = 0;
  std::uint8_t System_Type = 0;
  std::string Second_Type_Text;
  std::uint16_t Type_Word = 0;
  std::uint16_t Background_Count = 0;
  // 1-based: index 0 is unused.
  std::vector<std::uint16_t> Background_A, Background_B, Background_C;
  std::vector<std::string> Background_Text;
  bool Startable = false;
  bool Start_System = false;
  double Real_1 = 0, Real_2 = 0;
  TStream_String_List Special_Texts;
  std::int32_t Special_Int_1 = 0, Special_Int_2 = 0;
  float Special_Real_1 = 0, Special_Real_2 = 0, Special_Real_3 = 0, Special_Real_4 = 0;
  std::string Special_Text;
  TAbilities_Inherent Abilities;
  std::int32_t Object_Count = 0;
  // 1-based: index 0 stays empty.
  std::vector<std::unique_ptr<TMap_Space_Object>> Objects;
};

// The records of the last text map read, 1-based (index 0 stays empty);
// Map_System_Count is the number of the last record read.
extern std::vector<std::unique_ptr<TMap_System>> Map_Systems;
extern std::int32_t Map_System_Count;

void Free_Map_Records();

// Reads every record of a text map into a new map record. Needs the string
// table, the game settings (the system area) and the stellar object types.
class TMap_System_Data_File_Loader : public TData_File_Loader {
 public:
  using TData_File_Loader::TData_File_Loader;

  // Reads the text map, keeping the line of the file that each error line
  // comes from: the line of the key being read, or the first line of the
  // record for a key it lacks.
  void Load_Map();
  // The same for the text map's text already in memory (kept by the caller
  // while it is read; the file name then only names it in messages).
  void Load_Map_Text(std::string_view text);
  // The error lines, each led by its line of the text map where known.
  std::vector<std::string> Get_Numbered_Errors();

 protected:
  void Read_Record(int record_number) override;

 private:
  // Looks the key up as the base loader does, noting the line it stands on.
  bool Get_Field(const std::string& key, std::string& value, bool report);
  // Gives the error lines added since the last call the current line.
  void m_Note_Error_Lines();
  // The line of the file (from 1) that holds the view; 0 outside the text.
  std::int32_t m_Line_Of(std::string_view view) const;
  void m_Read_Position(TMap_System& system);
  void m_Read_System_Type(TMap_System& system);
  void m_Read_Backgrounds(TMap_System& system);
  void m_Read_Special_Group(TMap_System& system);
  void m_Read_Objects(TMap_System& system);
  void m_Read_Object(TMap_Space_Object& object);
  void m_Read_Kind_Values(TMap_Space_Object& object);
  // The ability list of the key mode (0: the system's, 2: object number's),
  // left empty after a report when its count passes the cap.
  void m_Read_Abilities(TAbilities_Inherent& abilities, int mode, std::int32_t number);
  bool m_Error_Limit_Reached() const;
  // A count key's value, or 0 (after a report) when it passes the cap.
  std::int32_t m_Read_Count(const std::string& key);
  // A location text "x<separator>y" of a sector inside the system area; 0,
  // after the message, when it is not one.
  std::int32_t m_Read_Location(const std::string& key, int message, std::int32_t number);
  std::string m_Text(const std::string& key);
  std::uint16_t m_Word(const std::string& key);
  std::int32_t m_Integer(const std::string& key);
  float m_Single(const std::string& key);
  bool m_Boolean(const std::string& key);

  std::string_view m_text;                  // the file's text while it is read
  std::vector<std::size_t> m_line_starts;   // where each line of it starts
  std::int32_t m_record_line = 0;           // the current record's first line
  std::int32_t m_current_line = 0;          // the line of the key read last
  std::vector<std::int32_t> m_error_lines;  // one per error line so far
};

// An error line led by the text map's line it comes from (as it is when the
// line is 0).
std::string Map_Line_Text(std::int32_t line, const std::string& text);

// Entry n of the MapEditor section, and the same with every number
// placeholder replaced by the number.
const std::string& Map_Text(int entry);
std::string Map_Numbered_Text(int entry, std::int32_t number);
// The placeholders of the map texts.
const std::string& Map_Number_Placeholder();
const std::string& Map_Value_Placeholder();
const std::string& Map_File_Placeholder();
const std::string& Map_System_Placeholder();

#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/Debug_Log.h"
#include "rules/Datafile_Base_Loader.h"

// The switches of "DebugSettings.txt": which routines write to the debug log,
// whether log lines are collected in memory, the engine's own log, the scripts
// whose debug output is passed on, and switches that turn parts of the main
// screen's drawing off. Switches 0..19 are copied into Debug_Flags
// (core/Global.h) when Debug_On is set.
class TDebug_Settings {
 public:
  static constexpr int Switch_Count = 20;
  static constexpr int Memory_Line_Limit = 100;

  TDebug_Settings() = default;
  // Writes the lines still held in memory as one block.
  ~TDebug_Settings();
  TDebug_Settings(const TDebug_Settings&) = delete;
  TDebug_Settings& operator=(const TDebug_Settings&) = delete;

  bool Keep_Lines_In_Memory = false;
  bool Debug_On = false;
  bool Engine_Log = false;
  std::array<bool, Switch_Count> Switches{};  // switches 0..19
  std::string Debug_Script_Names;             // lower case
  bool Script_Names_Set = false;
  bool Disable_Gamma_Control = false;
  bool Disable_Second_Scene = false;
  bool Disable_Mouse_Pointer = false;
  bool Disable_Help_Text = false;
  bool Disable_DC_Main_Drawpage = false;
  bool Disable_DC_Main_Draw_Objects = false;
  bool Disable_DC_Main_Draw_UI_3D_Elements = false;

  // Keeps one debug-log line; the hundredth line writes all of them as a block.
  void Add_Memory_Line(std::uint32_t tick_count, const std::string& text, TDate_Time when);
  int Get_Memory_Line_Count() const { return f_memory_line_count; }
  // True when the lower-case name occurs anywhere in the debug script names.
  bool Is_Debug_Script_Name(const std::string& name) const;

 private:
  void m_Write_Memory_Lines();

  int f_memory_line_count = 0;
  std::array<std::string, Memory_Line_Limit + 1> f_memory_lines;  // 1..count in use
};

extern std::unique_ptr<TDebug_Settings> Debug_Settings;

// Replaces Debug_Settings with a new object loaded from the file (a missing
// file leaves every switch off) and copies the switches into Debug_Flags when
// debug mode is on. Errors are not shown; the answer is whether there were none.
bool Load_Debug_Settings(const std::string& path);
void Free_Debug_Settings();

// Reads the records of "DebugSettings.txt" into the given settings.
class TDebug_Settings_File_Loader : public TData_File_Loader {
 public:
  TDebug_Settings_File_Loader(std::string file_name, TDebug_Settings& settings);

 protected:
  void Read_Record(int record_number) override;

 private:
  void m_Read_Switch(int entry, bool& field);

  TDebug_Settings& f_settings;
};

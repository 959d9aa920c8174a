/*
 * Loads the debug switches from a text file into the global Debug_Settings and buffers debug-log
 * lines in memory. The loader writes straight into the settings object, and when Debug_On was read
 * as true the twenty numbered switches are then copied into Debug_Flags. Buffered lines go out as
 * one block when the buffer is full or the settings object is destroyed, so replacing or freeing
 * the settings also writes them.
 */
#include "gamedata/Datafile_DebugSettings.h"

#include <cstdio>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/HighResTimer.h"
#include "rules/Datafile_Main_Strings.h"

std::unique_ptr<TDebug_Settings> Debug_Settings;

namespace {

// The time value of a kept line: the main form's stopwatch while it exists,
// else the tick count.
std::string Memory_Line_Time(std::uint32_t tick_count) {
  char buffer[48];
  // Both branches give four decimals, so the column looks the same with or without the stopwatch:
  // tick count 1234 becomes "1234.0000".
  if (const THighResTimer* timer = Get_Debug_Log_Main_Form_Timer())
    std::snprintf(buffer, sizeof buffer, "%.4f", timer->Now_Milliseconds());
  else
    std::snprintf(buffer, sizeof buffer, "%u.0000", tick_count);
  return buffer;
}

// Entries of the switches 0..19, in switch order.
constexpr std::array<int, TDebug_Settings::Switch_Count> Switch_Entries = {
    7, 8, 10, 11, 12, 13, 14, 15, 27, 28, 16, 17, 18, 19, 20, 22, 23, 24, 25, 26};

}  // namespace

TDebug_Settings::~TDebug_Settings() {
  m_Write_Memory_Lines();
}

void TDebug_Settings::Add_Memory_Line(std::uint32_t tick_count, const std::string& text,
                                      TDate_Time when) {
  // The count is raised before it is used as an index, so slot 0 stays unused. The hundredth line
  // lands in slot 100, the last one, and is written out at once, which brings the count back to 0
  // before slot 101 could be reached.
  f_memory_lines[++f_memory_line_count] =
      Format_Debug_Log_Date_Time(when) + " " + Memory_Line_Time(tick_count) + " " + text;
  if (f_memory_line_count == Memory_Line_Limit) m_Write_Memory_Lines();
}

void TDebug_Settings::m_Write_Memory_Lines() {
  if (f_memory_line_count == 0) return;
  Open_Debug_Log_Block();
  for (int n = 1; n <= f_memory_line_count; ++n) Write_Debug_Log_Raw_Line(f_memory_lines[n]);
  Close_Debug_Log_Block();
  f_memory_line_count = 0;
}

bool TDebug_Settings::Is_Debug_Script_Name(const std::string& name) const {
  // A match inside a longer name counts too: "Turn" is found in the list "end_turn.csf".
  return Find_Text_Position(Lower_Case_Text(name), Debug_Script_Names) > 0;
}

TDebug_Settings_File_Loader::TDebug_Settings_File_Loader(std::string file_name,
                                                         TDebug_Settings& settings)
    : TData_File_Loader(std::move(file_name)), f_settings(settings) {}

void TDebug_Settings_File_Loader::m_Read_Switch(int entry, bool& field) {
  std::string value;
  // A field that is not found leaves the switch as it was, which is off in a new settings object.
  if (Get_Field(Sec::Datafile_DebugSettings, entry, value)) field = Value_To_Boolean(value);
}

void TDebug_Settings_File_Loader::Read_Record(int) {
  Set_Record_Name(Main_Strings ? Main_Strings->Get_Text(Sec::Datafile_DebugSettings, 2) : "");
  TDebug_Settings& s = f_settings;
  m_Read_Switch(5, s.Debug_On);
  m_Read_Switch(6, s.Engine_Log);
  m_Read_Switch(21, s.Keep_Lines_In_Memory);
  // Switch numbers and entry numbers differ: switch 0 comes from entry 7, switch 8 from entry 27
  // and switch 10, read further down, from entry 16.
  for (int n = 0; n < 10; ++n) m_Read_Switch(Switch_Entries[n], s.Switches[n]);
  s.Script_Names_Set = false;
  std::string names;
  if (Get_Field(Sec::Datafile_DebugSettings, 29, names)) {
    s.Debug_Script_Names = Lower_Case_Text(names);
    s.Script_Names_Set = !s.Debug_Script_Names.empty();
  }
  for (int n = 10; n < TDebug_Settings::Switch_Count; ++n)
    m_Read_Switch(Switch_Entries[n], s.Switches[n]);
  const std::pair<const char*, bool*> literal_switches[] = {
      {"Disable Gamma Control", &s.Disable_Gamma_Control},
      {"Disable Second Scene", &s.Disable_Second_Scene},
      {"Disable Mouse Pointer", &s.Disable_Mouse_Pointer},
      {"Disable Help Text", &s.Disable_Help_Text},
      {"Disable DC Main Drawpage", &s.Disable_DC_Main_Drawpage},
      {"Disable DC Main Draw Objects", &s.Disable_DC_Main_Draw_Objects},
      {"Disable DC Main Draw UI 3D Elements", &s.Disable_DC_Main_Draw_UI_3D_Elements}};
  for (const auto& [key, field] : literal_switches) {
    std::string value;
    if (Get_Field(key, value, false)) *field = Value_To_Boolean(value);
  }
}

bool Load_Debug_Settings(const std::string& path) {
  Free_Debug_Settings();
  Debug_Settings = std::make_unique<TDebug_Settings>();
  bool answer = true;
  // Without the file the new object keeps its defaults and the answer stays true.
  if (File_Exists(path)) {
    TDebug_Settings_File_Loader loader(path, *Debug_Settings);
    loader.Load();
    answer = loader.Get_Error_List().empty();
  }
  if (Debug_Settings->Debug_On)
    for (int n = 0; n < TDebug_Settings::Switch_Count; ++n)
      Debug_Flags[n] = Debug_Settings->Switches[n];
  return answer;
}

// The pointer is already null while the destructor writes the held lines, so code reached from
// there must not rely on Debug_Settings.
void Free_Debug_Settings() {
  Debug_Settings.reset();
}

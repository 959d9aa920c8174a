/*
 * Appends time-stamped lines to a log file in the game's backup folder, or hands them to the debug
 * settings when lines are kept in memory. A single line opens the file, writes and closes it again
 * under one lock. A block holds the same lock and file from its opening to its closing, with raw
 * lines written in between. When the file can't be opened, written or closed, logging is switched
 * off and the player is told; further opens then fail until it is switched on again.
 */
#include "core/Debug_Log.h"

#include <fcntl.h>

#include <cstdio>
#include <ctime>
#include <mutex>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/HighResTimer.h"
#include "core/Host_Interface.h"
#include "gamedata/Datafile_DebugSettings.h"
#include "platform/Game_Files.h"
#include "rules/Datafile_Main_Strings.h"

namespace {

// Recursive because a raw line inside a block takes the lock that its own thread already holds.
// Being a local static, it is ready for whichever call comes first.
std::recursive_mutex& Log_Lock() {
  static std::recursive_mutex lock;
  return lock;
}

std::FILE* Log_File = nullptr;
bool Switched_Off = false;
const THighResTimer* Main_Form_Timer = nullptr;

std::string Log_Folder() {
  return Lower_Case_Text(Game_Root_Folder) + "Backup\\";
}

std::string Log_Path() {
  return Log_Folder() + "OVXGame_Log.txt";
}

// Only a regular file is written: a pipe in the log's place would hang the
// game at its first line.
std::FILE* Open_For_Appending(const std::string& game_path) {
  const std::string real = Game_Files::Real_Path(game_path);
  std::FILE* file = Game_Files::Open_Regular_Stream(real, O_WRONLY | O_CREAT | O_APPEND, "ab");
  // When appending fails, the file is started anew and emptied.
  return file ? file : Game_Files::Open_Regular_Stream(real, O_WRONLY | O_CREAT | O_TRUNC, "wb");
}

// Logging stops for the rest of the run; the player hears of it once.
void Switch_Off() {
  // Set before the message is shown, so a line logged meanwhile finds the log off and doesn't fail
  // again.
  Switched_Off = true;
  std::string title, text;
  if (Main_Strings) {
    title = Main_Strings->Get_Text(Sec::Datafile_DebugSettings, 4);
    text = Main_Strings->Get_Text(Sec::Datafile_DebugSettings, 3);
  }
  Host().Show_List(title, {text, Log_Path()});
}

void Write_Line(const std::string& text) {
  if (!Log_File) return;
  const std::string line = text + "\r\n";
  if (std::fwrite(line.data(), 1, line.size(), Log_File) != line.size()) {
    Close_Debug_Log_File();
    Switch_Off();
  }
}

}  // namespace

// Gives year, month, day, then hour, minute, second, two digits each; tm_year counts from 1900, so
// 124 is written as 24.
std::string Format_Debug_Log_Date_Time(TDate_Time when) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
  std::tm local{};
  localtime_r(&seconds, &local);
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%02d.%02d.%02d %02d.%02d.%02d", local.tm_year % 100,
                local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
  return buffer;
}

bool Open_Debug_Log_File() {
  if (Switched_Off) return false;
  if (Log_File) return true;
  Log_File = Open_For_Appending(Log_Path());
  // The folder is made when the first try fails, then the file is tried once more.
  if (!Log_File && Game_Files::Create_Folder(Log_Folder()))
    Log_File = Open_For_Appending(Log_Path());
  if (!Log_File) Switch_Off();
  return Log_File != nullptr;
}

void Close_Debug_Log_File() {
  if (!Log_File) return;
  // Closing writes out buffered text, so a full disk may show up only here.
  const bool closed = std::fclose(Log_File) == 0;
  Log_File = nullptr;
  if (!closed && !Switched_Off) Switch_Off();
}

void Write_Debug_Log_Line(int, const std::string& text) {
  const TDate_Time now = std::chrono::system_clock::now();
  // Memory lines take neither the file nor its lock.
  if (Debug_Settings && Debug_Settings->Keep_Lines_In_Memory) {
    Debug_Settings->Add_Memory_Line(Tick_Count(), text, now);
    return;
  }
  std::lock_guard<std::recursive_mutex> guard(Log_Lock());
  if (!Open_Debug_Log_File()) return;
  Write_Line(Format_Text_Width(Format_Debug_Log_Date_Time(now), 0) + " " +
             Format_Text_Width(std::to_string(Tick_Count()), 0) + " " + Format_Text_Width(text, 0));
  Close_Debug_Log_File();
}

// The lock is taken even when the file doesn't open, so Close_Debug_Log_Block must follow on the
// same thread in either case. Other threads' file lines wait until then.
void Open_Debug_Log_Block() {
  Log_Lock().lock();
  Open_Debug_Log_File();
}

// Writes nothing when no file is open.
void Write_Debug_Log_Raw_Line(const std::string& text) {
  std::lock_guard<std::recursive_mutex> guard(Log_Lock());
  Write_Line(text);
}

void Close_Debug_Log_Block() {
  Close_Debug_Log_File();
  Log_Lock().unlock();
}

// Keeps the pointer without owning it; the timer must outlive its use here.
void Set_Debug_Log_Main_Form_Timer(const THighResTimer* timer) {
  Main_Form_Timer = timer;
}

const THighResTimer* Get_Debug_Log_Main_Form_Timer() {
  return Main_Form_Timer;
}

bool Debug_Log_Is_Switched_Off() {
  return Switched_Off;
}

void Switch_Debug_Log_On() {
  std::lock_guard<std::recursive_mutex> guard(Log_Lock());
  Switched_Off = false;
}

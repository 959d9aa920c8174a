#pragma once

#include <chrono>
#include <cstdint>
#include <string>

class THighResTimer;

// The debug log "Backup\OVXGame_Log.txt" under the program folder. Callers
// test their switch of Debug_Flags (core/Global.h) before they write; the log
// itself never does. Every write opens and closes the file under one lock, so
// what was written is on disk when the call returns.
//
// When the file cannot be written at all (its folder cannot be created or is
// not writable), logging switches itself off for the rest of the run with one
// report through the host interface; writes never raise into their callers.

using TDate_Time = std::chrono::system_clock::time_point;

// Writes one line: "yy.mm.dd hh.nn.ss", the tick count and the text; while the
// debug settings keep lines in memory the line is handed to them instead. The
// number is not used (callers pass 1).
void Write_Debug_Log_Line(int number, const std::string& text);

// Opens the log for appending and takes the lock, so that raw lines can follow.
void Open_Debug_Log_Block();
// Writes the text unchanged as one line of the block.
void Write_Debug_Log_Raw_Line(const std::string& text);
// Closes the file and releases the lock.
void Close_Debug_Log_Block();

// Opens the log for appending (creating it, and its folder, when missing);
// false when it cannot be opened. Close_Debug_Log_File closes it.
bool Open_Debug_Log_File();
void Close_Debug_Log_File();

// The date and time in the log's form: "yy.mm.dd hh.nn.ss" (local time).
std::string Format_Debug_Log_Date_Time(TDate_Time when);

// The main form registers its stopwatch while it exists; lines kept in memory
// then carry its reading instead of the tick count.
void Set_Debug_Log_Main_Form_Timer(const THighResTimer* timer);
const THighResTimer* Get_Debug_Log_Main_Form_Timer();

// Whether logging switched itself off after a failed write, and switching it
// back on (a new program folder, tests).
bool Debug_Log_Is_Switched_Off();
void Switch_Debug_Log_On();

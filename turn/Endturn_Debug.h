#pragma once

// The debug-log lines an end-of-turn step writes on entry and on exit while
// the end-of-turn debug switch is on.

#include <cstdint>
#include <string>

#include "core/Debug_Log.h"
#include "core/GameStringUtilities.h"
#include "core/Global.h"

inline constexpr int End_Turn_Debug_Switch = 17;

// Writes "Name(id) - Start" when made and "Name(id) - End" when it goes.
class TEnd_Turn_Step_Log {
 public:
  TEnd_Turn_Step_Log(const char* name, std::uint16_t id)
      : m_name(std::string(name) + "(" + Int_To_Text(id) + ")") {
    m_write(" - Start");
  }
  ~TEnd_Turn_Step_Log() { m_write(" - End"); }
  TEnd_Turn_Step_Log(const TEnd_Turn_Step_Log&) = delete;
  TEnd_Turn_Step_Log& operator=(const TEnd_Turn_Step_Log&) = delete;

 private:
  void m_write(const char* tail) const {
    if (Debug_Flags[End_Turn_Debug_Switch]) Write_Debug_Log_Line(1, m_name + tail);
  }
  std::string m_name;
};

// The space combat's run, pause and speed commands, each with its message
// line.
#include "combat_model/Combat_Space_Time.h"

#include <algorithm>

#include "combat_model/Combat_Global.h"
#include "combat_model/Combat_Report.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

namespace {

constexpr std::uint32_t Time_Line_White = 0xFFFFFF;
// Speeds 1 to 7 use texts 38 to 44.
constexpr int Time_Text_Running = 36, Time_Text_Paused = 37, Time_Text_First_Speed = 38;
constexpr std::uint8_t Time_Slowest_Speed = 1, Time_Fastest_Speed = 7;

void Time_Line(int text) {
  Add_Message_Line(Main_Strings_Text(Sec::Combat_Orders, text), Time_Line_White);
}

// The message is added even when the state doesn't change, for example on a run command in a
// running combat.
void Time_Set_Running(bool running) {
  Combat_Running = running;
  Time_Line(running ? Time_Text_Running : Time_Text_Paused);
}

void Time_Change_Speed(int step) {
  // The sum is clamped as an int, so slower at speed 1 gives 0 and then 1 again. The line still
  // appears and names the speed in force.
  const int speed =
      std::clamp(int(Combat_Speed) + step, int(Time_Slowest_Speed), int(Time_Fastest_Speed));
  Set_Combat_Speed(std::uint8_t(speed));
  Time_Line(Time_Text_First_Speed + speed - 1);
}

}  // namespace

void Combat_Space_Time_Command(std::uint8_t command) {
  switch (command) {
    case 1:
      Time_Set_Running(true);
      break;
    case 2:
      Time_Set_Running(false);
      break;
    case 3:
      Time_Change_Speed(1);
      break;
    case 4:
      Time_Change_Speed(-1);
      break;
    default:
      break;
  }
}

bool Combat_Toggle_Pause() {
  // Goes through the same function as commands 1 and 2, so the key gives the same message line.
  Time_Set_Running(!Combat_Running);
  return Combat_Running;
}

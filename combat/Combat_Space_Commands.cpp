// The space combat's run, pause and speed commands.
#include "combat/Combat_Space_Commands.h"

#include <algorithm>

#include "combat_model/Combat_Global.h"
#include "combat_model/Combat_Report.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

namespace {

constexpr std::uint32_t Command_Line_White = 0xFFFFFF;
// The seven speeds have consecutive texts: speed 1 uses 38 and speed 7 uses 44.
constexpr int Text_Running = 36, Text_Paused = 37, Text_First_Speed = 38;
constexpr std::uint8_t Slowest_Speed = 1, Fastest_Speed = 7;

void Command_Line(int text) {
  Add_Message_Line(Main_Strings_Text(Sec::Combat_Orders, text), Command_Line_White);
}

void Set_Running(bool running) {
  Combat_Running = running;
  Command_Line(running ? Text_Running : Text_Paused);
}

void Change_Speed(int step) {
  // Reckoned in int, so stepping down from 1 gives 0 and is clamped back to 1. At either limit the
  // speed stays the same, but its message line is still written.
  const int speed = std::clamp(int(Combat_Speed) + step, int(Slowest_Speed), int(Fastest_Speed));
  Set_Combat_Speed(std::uint8_t(speed));
  Command_Line(Text_First_Speed + speed - 1);
}

}  // namespace

void Combat_Space_Command(std::uint8_t command) {
  switch (command) {
    case 1:
      Set_Running(true);
      break;
    case 2:
      Set_Running(false);
      break;
    case 3:
      Change_Speed(1);
      break;
    case 4:
      Change_Speed(-1);
      break;
    // Other command numbers are ignored without a message.
    default:
      break;
  }
}

// Answers the new state: true when the combat runs again, false when it is now paused.
bool Combat_Toggle_Pause() {
  Set_Running(!Combat_Running);
  return Combat_Running;
}

// The main screen's keys: the routing of a key by display mode and the
// typing of a cheat code, the command tables of the system view, the
// movement replay, the sector views and the two combats, the camera
// commands with their limits, the view lock and the cheat codes.
#include <cmath>
#include <numbers>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Host_Interface.h"
#include "core/MachineOptions.h"
#include "display/Draw_Object.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "galaxy/ShpOrder.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "game/main/DC_Main.h"
#include "game/main/DC_Main_Button_Panel.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_ScenarioSettings.h"
#include "media/Display_Object.h"
#include "rules/Datafile_Main_Strings.h"
#include "turn/GameOptions.h"

namespace {

// Turns a key press into an action of the main screen. Handle_Key_Down picks a key group from the
// display mode, has Machine_Options translate key and shift into a command number, and passes that
// number to the routine of the mode. While f_cheat_entry is set, keys collect in f_cheat_text
// instead, until the closing key hands the text to Apply_Cheat_Code. Camera commands first change
// the fields of Display_Object and are then followed by a clamp, so a step and its clamp belong
// together. Commands that stand for a panel button ask the panel's callbacks whether the button is
// available before they act.
constexpr std::uint32_t Status_White = 0xFFFFFF;
// Nine degrees for each key press, so 40 presses make a full circle.
constexpr float Orbit_Turn = static_cast<float>(std::numbers::pi / 20);
constexpr float Full_Turn = static_cast<float>(2 * std::numbers::pi);
constexpr int Cheat_Sound = 12;
constexpr std::int32_t Cheat_Amount = 1'000'000;
constexpr std::uint16_t Tutorial_Key = 84;  // T

const std::string& Keys_Text(int entry) {
  return Main_Strings_Text(Sec::DC_Main, entry);
}

// Empire numbers start at 1. A missing list or a number outside 1 to Count gives null, which the
// callers take as having no player to act for.
TEmpire* Keys_Current_Empire() {
  if (!Empire_List || Current_Empire_Number < 1 || Current_Empire_Number > Empire_List->Count())
    return nullptr;
  return Empire_List->Get_Empire(Current_Empire_Number);
}

bool Keys_View_Locked() {
  const TEmpire* empire = Keys_Current_Empire();
  return empire && Has_View_Lock(*empire);
}

// Asked twice, when typing starts and again when the code is applied. Without game options the
// answer is no.
bool Cheats_Allowed() {
  return Game_Options && Game_Options->f_rule_switches[1];
}

void Toggle_Frame_Rate() {
  if (Machine_Options) Machine_Options->Show_Frame_Rate = !Machine_Options->Show_Frame_Rate;
}

void Change_Brightness(bool up) {
  if (!Machine_Options) return;
  if (up)
    Machine_Options->Increase_Brightness();
  else
    Machine_Options->Decrease_Brightness();
}

// The key command group of a display mode; 0 for a mode that takes no key.
int Key_Group_Of_Mode(std::int32_t mode) {
  // Modes 0 and 14 share group 1, so the replay receives system-view command numbers and has to
  // filter them itself. Modes 3 to 9 share group 3, which is why sector view and space combat use
  // the same numbers from 191 on. Modes 1, 2 and 13 give 0.
  if (mode == 0 || mode == 14) return 1;
  if (mode >= 3 && mode <= 9) return 3;
  if (mode >= 10 && mode <= 12) return 4;
  return 0;
}

// The order kind of a system-view key command and the orders-panel command
// that must be offered for it.
struct TKey_Order {
  // Key holds a command number, not a key code, and Kind is what Start_Order receives. The entry
  // {12, 4, 6} means that command 12 needs panel command 4 on offer and then starts order kind 6.
  std::int16_t Key, Panel;
  std::uint8_t Kind;
};
// Each Key occurs once, so the search order doesn't matter. Commands 70 and 72 to 80 are absent
// because Order_Key_Command treats them separately.
constexpr TKey_Order Key_Orders[] = {
    {9, 1, 1},    {10, 2, 2},   {11, 3, 3},    {12, 4, 6},   {13, 5, 7},   {14, 6, 31},
    {15, 7, 29},  {16, 8, 28},  {17, 9, 15},   {18, 73, 5},  {19, 14, 78}, {20, 17, 39},
    {21, 18, 30}, {22, 19, 36}, {23, 20, 57},  {24, 21, 67}, {25, 22, 38}, {26, 23, 25},
    {27, 24, 58}, {28, 25, 10}, {29, 26, 42},  {30, 27, 52}, {31, 28, 43}, {32, 29, 44},
    {33, 30, 45}, {34, 31, 46}, {35, 32, 68},  {36, 33, 37}, {37, 34, 69}, {38, 35, 65},
    {39, 36, 50}, {40, 37, 51}, {41, 38, 59},  {42, 39, 49}, {43, 40, 64}, {44, 41, 70},
    {45, 45, 47}, {46, 46, 26}, {47, 47, 41},  {48, 48, 32}, {49, 49, 8},  {50, 50, 9},
    {51, 51, 48}, {52, 52, 34}, {53, 53, 35},  {54, 54, 21}, {55, 55, 22}, {56, 56, 19},
    {57, 57, 20}, {58, 58, 23}, {59, 59, 24},  {60, 60, 17}, {61, 61, 18}, {62, 62, 62},
    {63, 63, 63}, {64, 64, 60}, {65, 65, 61},  {66, 66, 66}, {67, 67, 53}, {68, 68, 54},
    {69, 69, 55}, {71, 72, 33}, {121, 77, 77}, {135, 78, 79}};

const TKey_Order* Key_Order_Of(int command) {
  for (const TKey_Order& entry : Key_Orders)
    if (entry.Key == command) return &entry;
  return nullptr;
}

float Keep_Within(float value, float low, float high) {
  if (value < low) return low;
  if (value > high) return high;
  return value;
}

// ---- Cheat codes ----

void Cheat_Explore_All(std::uint16_t player) {
  if (!System_List) return;
  // System ids run from 1 up to and including the count, and an id without a system is skipped.
  for (int id = 1; id <= System_List->Get_Count(); ++id)
    if (TSystem* system = System_List->Get_System(id)) system->Set_Explored_By_Player(player, true);
}

void Cheat_Refill_Objects(std::uint16_t player) {
  if (!Space_Object_List) return;
  for (int n = 1; n <= Space_Object_List->Get_Count(); ++n) {
    TSpace_Object* object = Space_Object_List->Get_Object_By_Index(n);
    if (!object || object->Get_Owner_Empire() != player) continue;
    object->Refill_Supplies(1, 0);
    object->Refill_Ordnance(1, 0);
    // Runs after both refills so that the values are worked out from the refilled object.
    object->Recalculate_Values();
  }
}

void Cheat_Clear_All_Orders() {
  if (!Space_Object_List) return;
  // Goes through the objects of every owner, unlike the refill above, which keeps to one player.
  for (int n = 1; n <= Space_Object_List->Get_Count(); ++n)
    if (TSpace_Object* object = Space_Object_List->Get_Object_By_Index(n))
      if (TOrders_List* orders = object->Get_Orders()) orders->Clear();
}

// The text after the first blank; false without a blank.
bool Text_After_Blank(const std::string& text, std::string& rest) {
  // Only the first blank splits the text: "a 12 3" gives "12 3". A blank at the very end still
  // returns true, with an empty rest.
  const std::size_t blank = text.find(' ');
  if (blank == std::string::npos) return false;
  rest = text.substr(blank + 1);
  return true;
}

}  // namespace

// ==== Key routing ====

bool TDC_Main::Handle_Key_Down(std::uint16_t& key, std::uint8_t shift) {
  if (!f_panels_shown || Is_Busy()) return false;
  const int group = Key_Group_Of_Mode(f_display_mode);
  if (group == 0) return false;
  // Typing a cheat code comes before everything else, so Escape opens no menu and T no tutorial
  // until the entry has ended. The stop flags stay untouched on this path.
  if (f_cheat_entry) {
    Type_Cheat_Key(key);
    return false;
  }
  if (key == 27) {
    Launch_Dlg("Dlg Game Menu");
    f_stop_key_down = true;
    return true;
  }
  // Both flags are set before the command is looked up, so they also stand when false is returned
  // for a key that has no command.
  f_stop_key_down = true;
  f_stop_key_press = true;
  // T opens or closes the tutorial while a scenario runs.
  if (key == Tutorial_Key && shift == 0 && Scenario_Active) {
    Toggle_Tutorial();
    return true;
  }
  // The group keeps the bindings of the modes apart: the same key can give different commands in
  // different groups. Without machine options no key has a command.
  const int command =
      Machine_Options ? Machine_Options->Find_Command_For_Key(key, shift, group) : 0;
  if (command <= 0) return false;
  const std::int32_t mode = f_display_mode;
  // The group test above has already dropped the modes that take no key, so 3 to 6 go to the
  // sector view, 7 to 9 to space combat and the last branch gets just 10 to 12. Mode 14 needs its
  // own test, or it would end in ground combat.
  if (mode == 0)
    Do_System_View_Command(command);
  else if (mode == 14)
    Do_Replay_Command(command);
  else if (mode <= 6)
    Do_Sector_View_Command(command);
  else if (mode <= 9)
    Do_Space_Combat_Command(command);
  else
    Do_Ground_Combat_Command(command);
  return true;
}

void TDC_Main::Type_Cheat_Key(std::uint16_t key) {
  if (key == 192) {
    // Cleared before the code is applied, so typing is over even when the text matches no code.
    f_cheat_entry = false;
    Apply_Cheat_Code();
  } else if ((key >= 48 && key <= 57) || (key >= 65 && key <= 90)) {
    // The key codes of digits and letters equal their ASCII characters, so the cast yields
    // capitals. Apply_Cheat_Code compares in lower case.
    f_cheat_text += static_cast<char>(key);
  } else if (key == 189) {
    f_cheat_text += '-';
  } else if (key == 32) {
    f_cheat_text += ' ';
  } else if (key == 8) {
    // Lengths 0 and 1 both end as empty text; pop_back on an empty string would be undefined.
    if (f_cheat_text.size() < 2)
      f_cheat_text.clear();
    else
      f_cheat_text.pop_back();
  }
}

void TDC_Main::Start_Cheat_Entry() {
  if (!Cheats_Allowed()) return;
  f_cheat_entry = true;
  f_cheat_text.clear();
}

// ==== The system view ====

void TDC_Main::Do_System_View_Command(int command) {
  if (!Keys_Current_Empire()) return;
  // Each of these returns true when the number belongs to it, even if it did nothing because a
  // button was unavailable or the view locked. The switch below therefore sees only numbers that
  // none of them claims.
  if (Order_Key_Command(command) || Camera_Key_Command(command, false) ||
      Panel_Key_Command(command))
    return;
  switch (command) {
    case 1:
      System_View_Options.Draw_Space_Background = !System_View_Options.Draw_Space_Background;
      break;
    case 2:
      System_View_Options.Draw_Sector_Grid = !System_View_Options.Draw_Sector_Grid;
      break;
    case 3:
      System_View_Options.Show_Warp_Point_Names = !System_View_Options.Show_Warp_Point_Names;
      break;
    case 4:
    case 5:
      // Commands 4 and 5 choose view modes 1 and 2, and the command number is also the number of
      // the status text. Reset_View announces the same modes with the same texts.
      if (Display_Object) Display_Object->f_view_mode = command == 4 ? 1 : 2;
      Add_Status_Message(Keys_Text(command), Status_White);
      break;
    case 7:
      Toggle_Frame_Rate();
      break;
    case 8:
      Start_Cheat_Entry();
      break;
    case 109:
      Request_End_Turn();
      break;
    case 119:
      Toggle_Avoided_Sector(Current_System_Number, Current_Sector_Number);
      break;
    case 120:
      Toggle_Avoided_System();
      break;
    case 122:
    case 123:
      Change_Brightness(command == 122);
      break;
    case 134:
      System_View_Options.Show_Owner_Markers = !System_View_Options.Show_Owner_Markers;
      break;
    case 136:
    case 137:
      Set_View_Lock(command == 136);
      break;
    default:
      // Commands 81 to 89 become waypoints 1 to 9, and below, 96 to 108 become buttons 1 to 13.
      if (command >= 81 && command <= 89) Add_Waypoint(command - 80);
      // Commands 96 to 108 open the windows of the button bar's first 13 buttons.
      if (command >= 96 && command <= 108)
        Launch_Dlg(TDC_Main_Button_Panel::Button_Window(command - 95));
      break;
  }
}

// Returns whether the command is an order command at all, not whether an order was started. An
// order that the panel doesn't offer still counts as handled, so the caller won't try the number
// elsewhere.
bool TDC_Main::Order_Key_Command(int command) {
  // A callback that isn't set counts as not offered.
  auto offered = [this](int panel_command) {
    return f_panels.Orders_Command_Available && f_panels.Orders_Command_Available(panel_command);
  };
  if (const TKey_Order* order = Key_Order_Of(command)) {
    if (offered(order->Panel)) Start_Order(order->Kind, 0);
    return true;
  }
  // Shows page 1 of the orders panel instead of starting an order, and needs panel command 71 to
  // be on offer.
  if (command == 70) {
    if (offered(71) && f_panels.Orders_Show_Page) f_panels.Orders_Show_Page(1);
    return true;
  }
  // All nine start order kind 2, as command 10 does, but with a number from 1 to 9 where command
  // 10 passes 0. Command 75, for example, gives Start_Order(2, 4).
  if (command >= 72 && command <= 80) {
    if (offered(2)) Start_Order(2, command - 71);
    return true;
  }
  return false;
}

bool TDC_Main::Panel_Key_Command(int command) {
  if (command >= 90 && command <= 95) {
    // The commands come in pairs, the even one forward and the odd one backward: 90 and 91 for
    // ships, 92 and 93 for fleets, 94 and 95 for colonies.
    const bool forward = command % 2 == 0;
    if (command <= 91)
      f_selection_cycling.Cycle_Ship_Needing_Orders(forward);
    else if (command <= 93)
      f_selection_cycling.Cycle_Fleet(forward);
    else
      f_selection_cycling.Cycle_Colony(forward);
    return true;
  }
  // True comes back even when the button is disabled or a callback is unset, because the number
  // still belongs to a panel.
  auto press = [](const std::function<bool(int)>& enabled, const std::function<void(int)>& click,
                  int button) {
    if (enabled && click && enabled(button)) click(button);
    return true;
  };
  if (command == 124 || command == 125)
    return press(f_panels.Quadrant_Button_Enabled, f_panels.Quadrant_Click_Button,
                 command == 124 ? 7 : 8);
  if (command == 126 || command == 127)
    return press(f_panels.Orders_Control_Enabled, f_panels.Orders_Click_Control, command - 125);
  // Commands 128 to 133 press buttons 1 to 6.
  if (command >= 128 && command <= 133)
    return press(f_panels.Ship_List_Button_Enabled, f_panels.Ship_List_Click_Button, command - 127);
  return false;
}

bool TDC_Main::Camera_Key_Command(int command, bool replay) {
  if (command < 110 || command > 118) return false;
  // During the replay a locked view still accepts 110, 111 and 116 to 118; the lock then stops
  // just 112 to 115. Outside the replay it stops all nine.
  const bool always = replay && (command <= 111 || command >= 116);
  if ((Keys_View_Locked() && !always) || !Display_Object) return true;
  TDisplay_Object& o = *Display_Object;
  const float step = o.f_camera_step;
  // The same command moves different fields in the two view modes. In mode 1 commands 110 to 113
  // shift x and y and 114 and 115 change the distance, while 116 to 118 do nothing. In mode 2, 110
  // and 111 turn the angle, and distance and y swap their commands.
  if (o.f_view_mode == 1) {
    switch (command) {
      case 110:
        o.f_camera_x -= step;
        break;
      case 111:
        o.f_camera_x += step;
        break;
      case 112:
        o.f_camera_y += step;
        break;
      case 113:
        o.f_camera_y -= step;
        break;
      case 114:
        o.f_camera_distance -= step;
        break;
      case 115:
        o.f_camera_distance += step;
        break;
      default:
        break;
    }
  } else if (o.f_view_mode == 2) {
    switch (command) {
      case 110:
        o.f_camera_angle -= Orbit_Turn;
        break;
      case 111:
        o.f_camera_angle += Orbit_Turn;
        break;
      case 112:
        o.f_camera_distance -= step;
        break;
      case 113:
        o.f_camera_distance += step;
        break;
      case 114:
        o.f_camera_y += step;
        break;
      case 115:
        o.f_camera_y -= step;
        break;
      case 116:
        o.f_camera_look_offset = {0, 0, 0};
        break;
      case 117:
        o.f_camera_look_offset.y += step;
        break;
      case 118:
        o.f_camera_look_offset.y -= step;
        break;
      default:
        break;
    }
  }
  // The steps above are applied unchecked, so the limits have to be enforced here before the
  // command counts as done.
  Clamp_System_View();
  return true;
}

// ==== The movement replay ====

void TDC_Main::Do_Replay_Command(int command) {
  if (!Keys_Current_Empire()) return;
  // The only order commands the replay accepts. The others fall through to the list below and are
  // dropped there.
  if (command >= 67 && command <= 69) {
    Order_Key_Command(command);
    return;
  }
  if (Camera_Key_Command(command, true)) return;
  // The replay shares its key group with the system view, so numbers such as 109, which ends the
  // turn, also arrive here. Only the listed ones are passed on.
  const bool known = (command >= 1 && command <= 5) || command == 7 || command == 8 ||
                     command == 122 || command == 123;
  if (known) Do_System_View_Command(command);
}

// ==== Sector views and combats ====

void TDC_Main::Sector_View_Camera(int command) {
  if (!Display_Object) return;
  TDisplay_Object& o = *Display_Object;
  const float step = o.f_camera_step;
  switch (command) {
    case 197:
      o.f_camera_x -= step;
      break;
    case 198:
      o.f_camera_x += step;
      break;
    case 199:
      o.f_camera_y += step;
      break;
    case 200:
      o.f_camera_y -= step;
      break;
    case 201:
      o.f_camera_distance -= step;
      break;
    case 202:
      o.f_camera_distance += step;
      break;
    default:
      return;
  }
}

void TDC_Main::Do_Sector_View_Command(int command) {
  switch (command) {
    case 191:
    case 192:
      // The sector view uses view modes 21 and 20 where space combat uses 11 and 10 for the same
      // two commands, with the same status texts.
      if (Display_Object) Display_Object->f_view_mode = command == 191 ? 21 : 20;
      Add_Status_Message(Keys_Text(command == 191 ? 6 : 7), Status_White);
      break;
    case 194:
      if (Game_Options) Game_Options->f_space_combat_option = !Game_Options->f_space_combat_option;
      break;
    case 195:
      Toggle_Frame_Rate();
      break;
    case 196:
      Start_Cheat_Entry();
      break;
    case 203:
    case 204:
      Change_Brightness(command == 203);
      break;
    default:
      if (command >= 197 && command <= 202) {
        Sector_View_Camera(command);
        // This clamp limits only the distance; x and y keep whatever the step gave them.
        Clamp_Space_Combat_View();
      }
      break;
  }
}

void TDC_Main::Combat_Key_Command(bool ground, int first_panel_command, int command) {
  // The position in a table is the command's offset from the first key command, and the value is
  // the panel command. With first command 169, command 171 has offset 2 and gives panel command 4.
  // The 21 and 13 entries match the ranges 169 to 189 and 229 to 241 of the callers, so a new key
  // needs both changed.
  static constexpr int Space_Panel_Commands[] = {1,  2,  4,  3,  5,  6,  7,  8, 11, 12, 22,
                                                 14, 15, 16, 18, 19, 20, 21, 9, 13, 10};
  static constexpr int Ground_Panel_Commands[] = {1, 2, 4, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13};
  const int index = command - first_panel_command;
  const int count =
      ground ? int(std::size(Ground_Panel_Commands)) : int(std::size(Space_Panel_Commands));
  if (index < 0 || index >= count) return;
  const int panel = ground ? Ground_Panel_Commands[index] : Space_Panel_Commands[index];
  // Comes before the page change below, so button 22 must be on offer too.
  if (!f_panels.Orders_Command_Available || !f_panels.Orders_Command_Available(panel)) return;
  // Button 22 of the space page gives no command: it shows the second page.
  if (!ground && panel == 22) {
    if (f_orders_panel) f_orders_panel->Show_Space_Page(2);
    return;
  }
  f_combat->Command(ground, panel);
}

void TDC_Main::Do_Space_Combat_Command(int command) {
  auto press = [](const std::function<bool(int)>& enabled, const std::function<void(int)>& click,
                  int button) {
    if (enabled && click && enabled(button)) click(button);
  };
  // The first two buttons are swapped against the key order: 160 presses button 2, 161 button 1,
  // and 162 to 164 press 3 to 5.
  static constexpr int Quadrant_Buttons[] = {2, 1, 3, 4, 5};
  if (command >= 160 && command <= 164) {
    press(f_panels.Quadrant_Button_Enabled, f_panels.Quadrant_Click_Button,
          Quadrant_Buttons[command - 160]);
    return;
  }
  switch (command) {
    case 165:
      press(f_panels.Orders_Control_Enabled, f_panels.Orders_Click_Control, 1);
      return;
    case 166:
    case 167:
    case 168:
    case 205:
      press(f_panels.Ship_List_Button_Enabled, f_panels.Ship_List_Click_Button,
            command == 166   ? 1
            : command == 167 ? 5
            : command == 168 ? 6
                             : 4);
      return;
    case 190:
      f_combat->Toggle_Run(false);
      return;
    // These five mean the same as in the sector view and are passed on. Commands 191 and 192 are
    // not, because they set other view modes here.
    case 191:
    case 192:
    case 193:
      if (Display_Object)
        Display_Object->f_view_mode = command == 191 ? 11 : command == 192 ? 10 : 12;
      Add_Status_Message(Keys_Text(command == 191 ? 6 : command == 192 ? 7 : 47), Status_White);
      return;
    case 194:
    case 195:
    case 196:
    case 203:
    case 204:
      Do_Sector_View_Command(command);
      return;
    default:
      break;
  }
  if (command >= 169 && command <= 189) {
    Combat_Key_Command(false, 169, command);
  } else if (command >= 197 && command <= 202 && Display_Object) {
    // Camera keys act only in view modes 10 to 12; in another mode neither the step nor the clamp
    // is made.
    const std::int32_t camera = Display_Object->f_view_mode;
    if (camera < 10 || camera > 12) return;
    Sector_View_Camera(command);
    Clamp_Space_Combat_View();
  }
}

void TDC_Main::Do_Ground_Combat_Command(int command) {
  auto press = [](const std::function<bool(int)>& enabled, const std::function<void(int)>& click,
                  int button) {
    if (enabled && click && enabled(button)) click(button);
  };
  static constexpr int Quadrant_Buttons[] = {2, 1, 3, 4, 5};
  if (command >= 220 && command <= 224) {
    press(f_panels.Quadrant_Button_Enabled, f_panels.Quadrant_Click_Button,
          Quadrant_Buttons[command - 220]);
    return;
  }
  if (command >= 229 && command <= 241) {
    Combat_Key_Command(true, 229, command);
    return;
  }
  switch (command) {
    case 225:
      press(f_panels.Orders_Control_Enabled, f_panels.Orders_Click_Control, 1);
      break;
    case 226:
    case 227:
    case 228:
    case 257:
      press(f_panels.Ship_List_Button_Enabled, f_panels.Ship_List_Click_Button,
            command == 226   ? 1
            : command == 227 ? 5
            : command == 228 ? 6
                             : 4);
      break;
    case 242:
      // Toggle_Run is called once, inside the argument, and its result picks text 36 for true or
      // 37 for false.
      Add_Status_Message(
          Main_Strings_Text(Sec::Combat_Orders, f_combat->Toggle_Run(true) ? 36 : 37),
          Status_White);
      break;
    case 243:
    case 244:
      if (Display_Object) Display_Object->f_view_mode = command == 243 ? 11 : 10;
      Add_Status_Message(Keys_Text(command == 243 ? 6 : 7), Status_White);
      break;
    case 246:
      if (Game_Options)
        Game_Options->f_ground_combat_option = !Game_Options->f_ground_combat_option;
      break;
    case 247:
      Toggle_Frame_Rate();
      break;
    case 248:
      Start_Cheat_Entry();
      break;
    case 255:
    case 256:
      Change_Brightness(command == 255);
      break;
    default:
      if (command >= 249 && command <= 254 && Display_Object) {
        const std::int32_t camera = Display_Object->f_view_mode;
        if (camera != 10 && camera != 11) return;
        // Moves 249 to 254 onto the sector view's 197 to 202, so 251 becomes 199 and raises y.
        Sector_View_Camera(command - 249 + 197);
        Clamp_Ground_Combat_View();
      }
      break;
  }
}

// ==== The view ====

void TDC_Main::Reset_View() {
  if (!Display_Object) return;
  Display_Object->Set_Default_Values();
  // Read after the defaults are set, so the message names the mode that is now in force. Modes
  // other than 1 and 2 get no message.
  const std::int32_t camera = Display_Object->f_view_mode;
  if (camera == 1 || camera == 2) Add_Status_Message(Keys_Text(camera == 1 ? 4 : 5), Status_White);
}

void TDC_Main::Set_View_Lock(bool locked) {
  TEmpire* empire = Keys_Current_Empire();
  if (!empire) return;
  // The lock is kept in the options of the current empire, where Keys_View_Locked looks for it, so
  // each empire has its own.
  empire->Get_Options().View_Locked = locked;
  Add_Status_Message(Keys_Text(locked ? 107 : 108), Status_White);
  if (f_panels.Orders_Show_View_Lock) f_panels.Orders_Show_View_Lock(locked);
}

void TDC_Main::Clamp_System_View() {
  if (!Display_Object || !Game_Settings) return;
  TDisplay_Object& o = *Display_Object;
  // The farthest the camera may go stays 200 short of the view distance; without machine options
  // that is 2000 - 200 = 1800.
  const float far =
      static_cast<float>(Machine_Options ? Machine_Options->View_Distance : 2000) - 200;
  const float cx = static_cast<float>(Game_Settings->Grid_Origin_X);
  const float cy = static_cast<float>(Game_Settings->Grid_Origin_Y);
  const float e = static_cast<float>(Game_Settings->System_Radius);
  if (o.f_view_mode == 1) {
    o.f_camera_distance = Keep_Within(o.f_camera_distance, 0, far);
    o.f_camera_x = Keep_Within(o.f_camera_x, cx - e, cx + e);
    o.f_camera_y = Keep_Within(o.f_camera_y, cy - e, cy + e);
  } else if (o.f_view_mode == 2) {
    o.f_camera_y = Keep_Within(o.f_camera_y, 0, far);
    o.f_camera_distance = Keep_Within(o.f_camera_distance, cy - e, cy + e + 100);
    // One correction is enough for a key press, which turns by a twentieth of pi: from 0, command
    // 110 gives -pi/20, and adding a full turn makes it 39pi/20.
    if (o.f_camera_angle > Full_Turn)
      o.f_camera_angle -= Full_Turn;
    else if (o.f_camera_angle < 0)
      o.f_camera_angle += Full_Turn;
  }
}

void TDC_Main::Clamp_Space_Combat_View() {
  if (!Display_Object) return;
  TDisplay_Object& o = *Display_Object;
  o.f_camera_distance = Keep_Within(o.f_camera_distance, -45, f_combat->Zoom_Limit(false));
}

void TDC_Main::Clamp_Ground_Combat_View() {
  if (!Display_Object) return;
  TDisplay_Object& o = *Display_Object;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  // Without map bounds x and y stay as they are, but the distance below is limited in either case.
  if (f_combat->Ground_Map_Bounds(x0, y0, x1, y1)) {
    o.f_camera_x = Keep_Within(o.f_camera_x, x0, x1);
    o.f_camera_y = Keep_Within(o.f_camera_y, y0, y1);
  }
  o.f_camera_distance = Keep_Within(o.f_camera_distance, -45, f_combat->Zoom_Limit(true));
}

// ==== Cheat codes ====

void TDC_Main::Apply_Cheat_Code() {
  const std::string typed = Lower_Case_Text(f_cheat_text);
  // Emptied before any check, so the typed text is used up whether or not it turns out to be a
  // code.
  f_cheat_text.clear();
  TEmpire* empire = Keys_Current_Empire();
  // An empire found here also means that Empire_List exists, which the loop of code 48 relies on.
  if (!Cheats_Allowed() || !empire) return;
  // The numbers are entries of the main strings, so the words to type come from the data. A word
  // counts wherever it stands in the typed text, and the first match in this order wins; if one
  // word contains another, their order here decides.
  static constexpr int Codes[] = {8,  9,  10, 11, 12, 13, 14, 15, 16,  17,  18, 19,
                                  46, 49, 48, 20, 21, 50, 88, 91, 115, 110, 120};
  int found = 0;
  for (int code : Codes) {
    const std::string word = Lower_Case_Text(Keys_Text(code));
    // An empty code would match every text.
    if (!word.empty() && typed.find(word) != std::string::npos) {
      found = code;
      break;
    }
  }
  if (found == 0) return;
  const std::uint16_t player = static_cast<std::uint16_t>(Current_Empire_Number);
  std::string rest;
  switch (found) {
    case 8:
      Cheat_Explore_All(player);
      break;
    case 10:
      empire->Get_Options().Sees_All = true;
      break;
    case 11:
      for (std::size_t r = 1; r <= 3; ++r) empire->Stored_Amounts[r] += Cheat_Amount;
      break;
    case 12:
      empire->Stored_Amounts[4] += Cheat_Amount;
      break;
    case 13:
      empire->Get_Research().Grant_All_Techs(empire->Get_Race());
      break;
    case 16:
      empire->Stored_Amounts[5] += Cheat_Amount;
      break;
    case 17:
      Cheat_Refill_Objects(player);
      break;
    case 46:
      // Affects the selected objects only, giving each its own movement maximum.
      for (TSpace_Object* object : Objects_Of_Selection(Get_Selected_Items()))
        object->Set_Movement_Left(object->Get_Movement_Maximum(), true);
      break;
    case 18:
      if (Game_Options) Game_Options->f_show_collision_map = !Game_Options->f_show_collision_map;
      break;
    case 49:
      if (Game_Options) Game_Options->f_show_all_combats = !Game_Options->f_show_all_combats;
      break;
    case 48:
      // Covers every empire in the list, the current one included.
      for (int n = 1; n <= Empire_List->Count(); ++n)
        if (TEmpire* other = Empire_List->Get_Empire(n)) other->Set_Computer_Controlled(false);
      break;
    case 91:
      if (Game_Options) Game_Options->f_show_all_empires = !Game_Options->f_show_all_empires;
      break;
    case 115:
      Cheat_Clear_All_Orders();
      break;
    case 120:
      // The empires window shows what the computer players think.
      if (Game_Options) Game_Options->Show_AI_Attitudes = !Game_Options->Show_AI_Attitudes;
      break;
    case 110:
      // This code needs a number after the first blank, so typing the word, a blank and 5 sets 5
      // turns. Without a valid number it returns early, with no turn ended and no sound. The count
      // is stored before the end of turn is requested.
      if (!Text_After_Blank(typed, rest) || !Try_Text_To_Int(rest)) return;
      if (Game_Options) Game_Options->f_auto_play_turns = *Try_Text_To_Int(rest);
      Request_End_Turn();
      break;
    default:
      break;
  }
  Host().Play_Sound_Effect(Cheat_Sound);
}

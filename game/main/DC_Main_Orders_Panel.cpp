// TDC_Main_Orders_Panel: the command table and page layout, the buttons and
// their places, the pages of every display mode, the control buttons and
// the starting of a command.
#include "game/main/DC_Main_Orders_Panel.h"

#include "gamedata/Datafile_HUDSettings.h"
#include "media/Display_Object.h"
#include "rules/Datafile_Main_Strings.h"
#include "ui/toolkit/DC_Button.h"

namespace {

using Orders_Panel::Button_Count;
using TButton_Row = std::array<std::int32_t, Button_Count>;

constexpr std::int32_t Order_Button_Style = 7;
constexpr std::int32_t Control_Button_Style = 8;
constexpr std::int32_t Help_Kind_General = 1;
// Offsets from the panel's left edge, 30 apart, with button 1 at index 0. Position_Children adds
// f_left to them.
constexpr std::array<std::int32_t, Orders_Panel::Control_Button_Count> Control_Button_X = {
    87, 117, 147, 177, 207};
constexpr std::int32_t Control_Button_Y = 7;

// Order kind, page shown, help, key; the index is the command.
struct TOrders_Table_Row {
  std::int32_t Kind, Page, Help, Key;
};
// A Kind of -1 marks a number without a command. It differs from Kind 0, which is a real row that
// starts no order, such as the page commands and command 80.
constexpr TOrders_Table_Row No_Entry = {-1, 0, 0, 0};
// Slot 0 is a filler, so a command number indexes its row directly; an inserted or dropped row
// would shift the commands after it. A row with a page has Kind 0: command 10 is {0, 2, 24, 0} and
// shows page 2, while command 4 is {6, 0, 18, 12} and starts order kind 6.
constexpr std::array<TOrders_Table_Row, Orders_Panel::Command_Count + 1> Orders_Table = {{
    No_Entry,         {1, 0, 15, 9},    {2, 0, 16, 10},   {3, 0, 17, 11},    {6, 0, 18, 12},
    {7, 0, 19, 13},   {31, 0, 20, 14},  {29, 0, 21, 15},  {28, 0, 22, 16},   {15, 0, 23, 17},
    {0, 2, 24, 0},    {0, 3, 25, 0},    {0, 4, 26, 0},    {0, 5, 27, 0},     {78, 0, 28, 19},
    {0, 6, 30, 0},    {0, 7, 31, 0},    {39, 0, 32, 20},  {30, 0, 33, 21},   {36, 0, 34, 22},
    {57, 0, 35, 23},  {67, 0, 36, 24},  {38, 0, 37, 25},  {25, 0, 38, 26},   {58, 0, 39, 27},
    {10, 0, 40, 28},  {42, 0, 41, 29},  {52, 0, 42, 30},  {43, 0, 43, 31},   {44, 0, 44, 32},
    {45, 0, 45, 33},  {46, 0, 46, 34},  {68, 0, 47, 35},  {37, 0, 48, 36},   {69, 0, 49, 37},
    {65, 0, 50, 38},  {50, 0, 51, 39},  {51, 0, 52, 40},  {59, 0, 53, 41},   {49, 0, 54, 42},
    {64, 0, 55, 43},  {70, 0, 56, 44},  No_Entry,         {50, 0, -1, 0},    {51, 0, -1, 0},
    {47, 0, 60, 45},  {26, 0, 61, 46},  {41, 0, 62, 47},  {32, 0, 63, 48},   {8, 0, 64, 49},
    {9, 0, 65, 50},   {48, 0, 66, 51},  {34, 0, 67, 52},  {35, 0, 68, 53},   {21, 0, 69, 54},
    {22, 0, 70, 55},  {19, 0, 71, 56},  {20, 0, 72, 57},  {23, 0, 73, 58},   {24, 0, 74, 59},
    {17, 0, 75, 60},  {18, 0, 76, 61},  {62, 0, 77, 62},  {63, 0, 78, 63},   {60, 0, 79, 64},
    {61, 0, 80, 65},  {66, 0, 81, 66},  {53, 0, 82, 67},  {54, 0, 83, 68},   {55, 0, 84, 69},
    No_Entry,         {0, 1, 86, 70},   {33, 0, 87, 71},  {5, 0, 88, 18},    No_Entry,
    {71, 0, 89, 119}, {76, 0, 90, 120}, {77, 0, 91, 121}, {79, 0, 172, 135}, No_Entry,
    {0, 0, 0, 0},
}};

// Row 0 is a filler, so the page number is the index; column 0 is button 1. Pages 2 to 7 carry
// command 71 on the last button, which leads back to page 1, and fill their unused buttons with
// the empty command 80.
constexpr std::array<TButton_Row, Orders_Panel::Page_Count + 1> Page_Table = {{
    {},
    {1, 73, 2, 3, 4, 5, 6, 7, 8, 48, 72, 46, 10, 11, 12, 13, 15, 16},
    {33, 17, 18, 19, 20, 21, 47, 75, 76, 77, 78, 80, 80, 80, 80, 80, 80, 71},
    {45, 22, 23, 14, 80, 80, 36, 37, 80, 80, 80, 80, 9, 32, 80, 80, 80, 71},
    {28, 29, 27, 26, 80, 80, 25, 30, 31, 80, 80, 80, 40, 41, 80, 80, 80, 71},
    {51, 49, 50, 39, 35, 80, 24, 38, 34, 80, 80, 80, 52, 53, 80, 80, 80, 71},
    {54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 80, 80, 80, 80, 71},
    {67, 68, 69, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 71},
}};

// A page row: the given leading values, then fill up to 18, then the last.
TButton_Row Orders_Row(std::initializer_list<std::int32_t> lead, std::int32_t fill) {
  // The lead list may hold at most 18 values, since the copy does not check its length. A value
  // for the last button is set by the caller afterwards, as Show_Space_Page does for its page 2.
  TButton_Row row{};
  row.fill(fill);
  std::size_t n = 0;
  for (std::int32_t v : lead) row[n++] = v;
  return row;
}

// Gives consecutive numbers to the first count buttons and 0 to the rest: (187, 3) yields 187,
// 188, 189, then fifteen zeros. The count must not exceed 18.
TButton_Row Orders_Key_Run(std::int32_t first, std::int32_t count) {
  TButton_Row row{};
  for (std::int32_t n = 0; n < count; ++n) row[n] = first + n;
  return row;
}

// Mode 8 is the replay among these; it gets its own short page but otherwise counts as space
// combat.
bool Orders_Space_Mode(std::int32_t mode) {
  return mode >= 7 && mode <= 9;
}
// Mode 11 is the replay here, in the same way as mode 8 for space.
bool Orders_Ground_Mode(std::int32_t mode) {
  return mode >= 10 && mode <= 12;
}

}  // namespace

namespace Orders_Panel {

const TOrders_Command& Command(std::int32_t c) {
  // Built once, on the first call, and kept until the program ends, so callers may hold on to the
  // returned reference.
  static const std::array<TOrders_Command, Command_Count + 1> commands = [] {
    std::array<TOrders_Command, Command_Count + 1> all{};
    for (std::int32_t n = 1; n <= Command_Count; ++n) {
      const TOrders_Table_Row& row = Orders_Table[n];
      if (row.Kind < 0) continue;
      // The entry flag follows the help number, not the kind. Commands 43 and 44 have help -1, so
      // they count as having no entry for Get_Command_Info, yet they keep kinds 50 and 51 and
      // Do_Command can still start them.
      all[n] = {row.Kind, row.Page, row.Help, row.Key, row.Help >= 0};
    }
    return all;
  }();
  static const TOrders_Command none{};
  // Command 0 and numbers above 80 get the shared empty record, so callers can look up a button's
  // command without checking it first.
  return c >= 1 && c <= Command_Count ? commands[c] : none;
}

std::array<std::int32_t, Button_Count> Page_Layout(std::int32_t page) {
  return page >= 1 && page <= Page_Count ? Page_Table[page] : TButton_Row{};
}

bool Is_Page_Command(std::int32_t c) {
  return Command(c).Page > 0;
}

}  // namespace Orders_Panel

TDC_Main_Orders_Panel::TDC_Main_Orders_Panel(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Main_Panel(direct_x, main_form, "TDC_Main_Orders_Panel", Width, Height) {
  Load_Mode_Background();
  for (std::int32_t b = 1; b <= Button_Count; ++b) {
    auto button = std::make_unique<TDC_Button>(direct_x, main_form);
    button->Set_Style(Order_Button_Style);
    button->Set_Image_Index(0);
    // The lambda keeps the 1-based button number, not the command: what a button does is looked up
    // at the time of the click, because pages change the commands under it.
    button->f_on_click = [this, b](const std::string&, std::int32_t, std::uint8_t) {
      Order_Button_Click(b);
    };
    button->Set_Visible(true);
    // The panel is handed the raw pointer before the unique_ptr moves into the array. The move
    // leaves the button at the same address, so that pointer stays good.
    Add_Child_Control(button.get());
    f_order_buttons[b - 1] = std::move(button);
  }
  for (std::int32_t b = 1; b <= Orders_Panel::Control_Button_Count; ++b) {
    auto button = std::make_unique<TDC_Button>(direct_x, main_form);
    button->Set_Style(Control_Button_Style);
    button->f_on_click = [this, b](const std::string&, std::int32_t, std::uint8_t) {
      Click_Control_Button(b);
    };
    button->Set_Visible(true);
    Add_Child_Control(button.get());
    f_control_buttons[b - 1] = std::move(button);
  }
  // Needs both button arrays filled, as it goes through each slot without a null check. The
  // callbacks are still unset during construction, so Set_Control_Buttons shows the view lock as
  // open.
  Position_Children();
  Apply_Availability();
  Set_Control_Buttons();
  Show_Page(1);
}

TDC_Main_Orders_Panel::~TDC_Main_Orders_Panel() {
  // The button arrays are destroyed before the base class part, which was given raw pointers to
  // the buttons, so they are taken out of it first.
  for (auto& button : f_order_buttons) Remove_Child_Control(button.get());
  for (auto& button : f_control_buttons) Remove_Child_Control(button.get());
}

std::string TDC_Main_Orders_Panel::Background_File(std::int32_t mode) const {
  return Command_Bar_File(mode, "Orders");
}

TDC_Button* TDC_Main_Orders_Panel::Order_Button(std::int32_t b) const {
  return b >= 1 && b <= Button_Count ? f_order_buttons[b - 1].get() : nullptr;
}

TDC_Button* TDC_Main_Orders_Panel::Control_Button(std::int32_t b) const {
  return b >= 1 && b <= Orders_Panel::Control_Button_Count ? f_control_buttons[b - 1].get()
                                                           : nullptr;
}

void TDC_Main_Orders_Panel::Position_Children() {
  for (std::int32_t b = 1; b <= Button_Count; ++b) {
    // The HUD settings arrays are indexed by the button number itself, unlike f_order_buttons,
    // which starts at 0. Without settings the order buttons are put at the panel's top left
    // corner.
    const std::int32_t x = HUD_Settings ? HUD_Settings->Order_Button_X[b] : 0;
    const std::int32_t y = HUD_Settings ? HUD_Settings->Order_Button_Y[b] : 0;
    f_order_buttons[b - 1]->Set_Name_And_Position(
        "TDC_Main_Orders_Panel.Order Button " + std::to_string(b), f_left + x, f_top + y);
  }
  for (std::int32_t b = 1; b <= Orders_Panel::Control_Button_Count; ++b)
    f_control_buttons[b - 1]->Set_Name_And_Position(
        "TDC_Main_Orders_Panel.Main Control Panel Button " + std::to_string(b),
        f_left + Control_Button_X[b - 1], f_top + Control_Button_Y);
}

void TDC_Main_Orders_Panel::Enabled_Changed() {
  if (!f_enabled) {
    for (auto& button : f_control_buttons) button->Set_Enabled(false);
    return;
  }
  // Coming back, the control buttons are set up anew from the display mode instead of all being
  // enabled, since a mode uses three, one or none of them.
  Set_Control_Buttons();
  for (std::int32_t b = 1; b <= Button_Count; ++b) {
    const std::int32_t c = f_button_command[b - 1];
    // Mode 14 ignores f_available, matching Show_Movement_Replay_Page, which enables its buttons
    // regardless.
    f_order_buttons[b - 1]->Set_Enabled(f_display_mode == 14 || Is_Command_Available(c));
  }
}

// ---- Display modes and pages ----

void TDC_Main_Orders_Panel::Set_Display_Mode(std::int32_t mode) {
  // The steps below read f_display_mode rather than the argument, so the base class goes first.
  TDC_Main_Panel::Set_Display_Mode(mode);
  Set_Control_Buttons();
  // Combat and system-view commands share this array under overlapping numbers, so flags of the
  // old mode would enable unrelated commands. Modes 3 to 6 show no page of their own and keep the
  // old buttons; Apply_Availability is what disables those.
  f_available.fill(false);
  Apply_Availability();
  Show_Mode_Page();
}

void TDC_Main_Orders_Panel::Show_Mode_Page() {
  const std::int32_t mode = f_display_mode;
  if (mode == 0 || mode == 1 || mode == 2 || mode == 13 || mode == 15) {
    Show_Page(1);
  } else if (mode == 7 || mode == 9) {
    // Comes before the page is shown, because showing a page reads f_available to enable the
    // buttons. The other combat branches keep the same order.
    Update_For_Space_Combat(0);
    Show_Space_Page(1);
  } else if (mode == 8) {
    Update_For_Space_Combat(0);
    Show_Space_Replay_Page();
  } else if (mode == 10 || mode == 12) {
    Update_For_Ground_Combat(0);
    Show_Ground_Page();
  } else if (mode == 11) {
    Update_For_Ground_Combat(0);
    Show_Ground_Replay_Page();
  } else if (mode == 14) {
    Show_Movement_Replay_Page();
    // The replay page bypasses Show_Page, which would otherwise record the page number. Its first
    // three commands are those of page 7.
    f_page = 7;
  }
}

void TDC_Main_Orders_Panel::Show_Triples(const TButton_Row& commands, const TButton_Row& helps,
                                         const TButton_Row& keys, bool enable_all) {
  // The arguments may be these very members, as when Show_Page gets a number outside 1 to 7;
  // assigning an array to itself changes nothing.
  f_button_command = commands;
  f_button_help = helps;
  f_button_key = keys;
  for (std::int32_t b = 1; b <= Button_Count; ++b) {
    TDC_Button& button = *f_order_buttons[b - 1];
    const std::int32_t c = f_button_command[b - 1];
    // Pictures count from 0 and commands from 1, so command 22 uses picture 21. An unset command 0
    // falls back to picture 0.
    button.Set_Image_Index(static_cast<std::uint32_t>(c > 0 ? c - 1 : 0));
    button.Set_Help_Info(Help_Kind_General, 0, f_button_help[b - 1], {}, f_button_key[b - 1]);
    button.Set_Enabled(enable_all || Is_Command_Available(c));
  }
}

void TDC_Main_Orders_Panel::Show_Page(std::int32_t page) {
  if (page >= 1 && page <= Orders_Panel::Page_Count) {
    f_page = page;
    const TButton_Row commands = Orders_Panel::Page_Layout(page);
    TButton_Row helps{}, keys{};
    for (std::int32_t b = 0; b < Button_Count; ++b) {
      const TOrders_Command& command = Orders_Panel::Command(commands[b]);
      helps[b] = command.Help;
      keys[b] = command.Key;
    }
    Show_Triples(commands, helps, keys, false);
    return;
  }
  // A number outside 1 to 7 keeps the page and its commands and only sets the buttons again, which
  // brings their enabled state in line with f_available.
  Show_Triples(f_button_command, f_button_help, f_button_key, false);
}

void TDC_Main_Orders_Panel::Show_Space_Page(std::int32_t page) {
  if (page == 1) {
    f_page = 1;
    // The three rows run in parallel by button. Button 3 holds command 4, help 136 and key 171:
    // the help is 132 plus the command, while the key follows the button's place. Command 22 on
    // button 11 opens page 2.
    Show_Triples(
        {1, 2, 4, 3, 5, 6, 7, 8, 11, 12, 22, 14, 15, 16, 18, 19, 20, 21},
        {133, 134, 136, 135, 137, 138, 139, 140, 143, 144, 154, 146, 147, 148, 150, 151, 152, 153},
        Orders_Key_Run(169, 18), false);
  } else if (page == 2) {
    f_page = 2;
    TButton_Row commands = Orders_Row({9, 13, 10}, 25);
    TButton_Row helps = Orders_Row({141, 145, 142}, 0);
    commands[17] = 23;
    helps[17] = 155;
    // The keys go on where page 1 ended: 169 to 186 there, 187 to 189 here. Button 18 holds
    // command 23, which returns to page 1, and has key 0.
    Show_Triples(commands, helps, Orders_Key_Run(187, 3), false);
  } else {
    Show_Triples(f_button_command, f_button_help, f_button_key, false);
  }
}

void TDC_Main_Orders_Panel::Show_Space_Replay_Page() {
  Show_Triples(Orders_Row({1, 2, 4, 3}, 25), Orders_Row({133, 134, 136, 135}, 0),
               Orders_Key_Run(169, 4), false);
}

void TDC_Main_Orders_Panel::Show_Ground_Page() {
  // Keys run from 229 to 241 by button place. Unlike the space pages, this one leaves f_page as it
  // was.
  Show_Triples(Orders_Row({1, 2, 4, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13}, 17),
               Orders_Row({156, 157, 159, 158, 160, 161, 162, 163, 164, 169, 167, 166, 168}, 0),
               Orders_Key_Run(229, 13), false);
}

void TDC_Main_Orders_Panel::Show_Ground_Replay_Page() {
  Show_Triples(Orders_Row({1, 2, 4, 3}, 17), Orders_Row({156, 157, 159, 158}, 0),
               Orders_Key_Run(229, 4), false);
}

void TDC_Main_Orders_Panel::Show_Movement_Replay_Page() {
  // Differs from Show_Page(7) in two ways: the last button is empty instead of leading to page 1,
  // and the buttons are enabled whatever f_available says.
  Show_Triples(Orders_Row({67, 68, 69}, Orders_Panel::Empty_Command), Orders_Row({82, 83, 84}, 0),
               Orders_Row({67, 68, 69}, 0), true);
}

void TDC_Main_Orders_Panel::Apply_Availability() {
  for (std::int32_t b = 1; b <= Button_Count; ++b)
    f_order_buttons[b - 1]->Set_Enabled(Is_Command_Available(f_button_command[b - 1]));
}

// ---- Questions ----

bool TDC_Main_Orders_Panel::Is_Command_Available(std::int32_t command) const {
  // Command 0 is refused although the array has a slot for it, so a button without a command is
  // never enabled through this test.
  return command >= 1 && command <= Orders_Panel::Command_Count && f_available[command];
}

void TDC_Main_Orders_Panel::Get_Command_Info(std::int32_t command, bool simultaneous,
                                             TOrders_Command_Info& info) const {
  const TOrders_Command& entry = Orders_Panel::Command(command);
  // The caller's values stay untouched here, so it can preset them. This also happens for commands
  // 43 and 44.
  if (!entry.Has_Entry) return;
  info.Help = entry.Help;
  info.Key = entry.Key;
  info.Page_Command = entry.Page > 0;
  const bool first_group = (command >= 1 && command <= 4) || command == 22 || command == 73;
  // Clear for commands 1 to 4, 22 and 73 in any game, and for 48 and 72 only in a simultaneous
  // one. Command 48 thus gives true with simultaneous false and false with it true; command 5
  // gives true both times.
  info.Second_Flag = !first_group && !(simultaneous && (command == 48 || command == 72));
}

// ---- Clicks ----

void TDC_Main_Orders_Panel::Do_Command(std::int32_t command, std::int32_t system,
                                       std::int32_t sector) {
  const TOrders_Command& entry = Orders_Panel::Command(command);
  // Page commands end here and start no order: command 71 shows page 1.
  if (entry.Page > 0) {
    Show_Page(entry.Page);
    return;
  }
  // Stops the empty command 80 and the numbers without a command, so a click on a filler button
  // changes nothing.
  if (entry.Kind <= 0) return;
  if (On_Start_Order) On_Start_Order(static_cast<std::uint8_t>(entry.Kind), 0, system, sector);
  // The three replay commands 67 to 69 leave their buttons in place, so they can be clicked
  // repeatedly; after other orders the panel returns to page 1.
  if (command < 67 || command > 69) Show_Page(1);
}

void TDC_Main_Orders_Panel::Order_Button_Click(std::int32_t b) {
  if (b < 1 || b > Button_Count) return;
  const std::int32_t c = f_button_command[b - 1];
  const std::int32_t mode = f_display_mode;
  if (Orders_Space_Mode(mode)) {
    // Commands 22 and 23 only switch pages and are not passed to the combat callback.
    if (c == 23) {
      Show_Space_Page(1);
    } else if (c == 22) {
      Show_Space_Page(2);
    } else if (c > 0) {
      if (On_Space_Combat_Command) On_Space_Combat_Command(c);
      // Showing the page after the callback also picks up changes the command made to f_available.
      // From page 2 it leads back to page 1.
      if (mode == 8)
        Show_Space_Replay_Page();
      else
        Show_Space_Page(1);
    }
    return;
  }
  if (Orders_Ground_Mode(mode)) {
    // Command 15 is not reported, but the page is still shown again below.
    if (c > 0 && c != 15 && On_Ground_Combat_Command) On_Ground_Combat_Command(c);
    if (c <= 0) return;
    if (mode == 11)
      Show_Ground_Replay_Page();
    else
      Show_Ground_Page();
    return;
  }
  Do_Command(c, 0, 0);
}

// ---- Control buttons ----

void TDC_Main_Orders_Panel::Set_Control_Button(std::int32_t b, std::int32_t picture,
                                               std::int32_t help, std::int32_t key) {
  // The caller passes 1 to 5; the number is not checked.
  TDC_Button& button = *f_control_buttons[b - 1];
  button.Set_Image_Index(static_cast<std::uint32_t>(picture));
  button.Set_Help_Info(Help_Kind_General, 0, help, {}, key);
  button.Set_Visible(true);
  button.Set_Enabled(true);
}

void TDC_Main_Orders_Panel::Set_Control_Buttons() {
  // Everything is hidden first, so a mode only names the buttons it wants. Modes not listed below,
  // such as 1, 2, 13 and 15, end up with none.
  for (auto& button : f_control_buttons) {
    button->Set_Visible(false);
    button->Set_Enabled(false);
  }
  const std::int32_t mode = f_display_mode;
  if (mode == 0 || mode == 14) {
    Set_Control_Button(1, 12, 104, 126);
    Set_Control_Button(2, 32, 171, 127);
    // Only the lock state counts here; the empire flag matters when the button is clicked. With
    // the callback unset the open picture is used.
    const bool locked = On_Get_View_Lock && On_Get_View_Lock().second;
    if (locked)
      Set_Control_Button(3, 9, 178, 137);
    else
      Set_Control_Button(3, 8, 177, 136);
  } else if (mode >= 3 && mode <= 6) {
    Set_Control_Button(1, 12, 104, 126);
  } else if (Orders_Space_Mode(mode)) {
    Set_Control_Button(1, 0, 120, 165);
  } else if (Orders_Ground_Mode(mode)) {
    Set_Control_Button(1, 0, 120, 225);
  }
}

void TDC_Main_Orders_Panel::Set_View_Lock_Picture(bool locked) {
  // In other modes button 3 is not the view lock and stays as it is. The picture, help and key
  // numbers repeat those in Set_Control_Buttons and must be changed together with them.
  if (f_display_mode != 0 && f_display_mode != 14) return;
  TDC_Button& button = *f_control_buttons[2];
  button.Set_Image_Index(locked ? 9 : 8);
  button.Set_Help_Info(Help_Kind_General, 0, locked ? 178 : 177, {}, locked ? 137 : 136);
}

bool TDC_Main_Orders_Panel::Is_Control_Button_Enabled(std::int32_t button) const {
  const TDC_Button* control = Control_Button(button);
  return control && control->f_enabled;
}

void TDC_Main_Orders_Panel::Cycle_Camera() {
  if (!Display_Object) return;
  const std::int32_t mode = f_display_mode;
  std::int32_t first = 1, last = 2;
  if (Orders_Space_Mode(mode)) {
    first = 10;
    last = 12;
  } else if (Orders_Ground_Mode(mode)) {
    first = 10;
    last = 11;
  } else if (mode >= 3 && mode <= 6) {
    first = 20;
    last = 21;
  }
  std::int32_t next = Display_Object->f_view_mode + 1;
  // Wraps at the end of the mode's range and also pulls in a view mode left from another kind of
  // screen. In space combat 12 gives 13 and wraps to 10; coming from view mode 1, next is 2, below
  // 10, and becomes 10 too.
  if (next < first || next > last) next = first;
  Display_Object->Set_View_Mode(static_cast<std::uint16_t>(next));
  // Picks the message text for the new view mode. After the wrap above, the last case can only be
  // view mode 12, the third space combat view.
  const int entry = next == 1                  ? 4
                    : next == 2                ? 5
                    : next == 10 || next == 20 ? 6
                    : next == 11 || next == 21 ? 7
                                               : 12;
  if (On_Camera_Message)
    On_Camera_Message(Main_Strings_Text(Sec::DC_Main_Orders_Panel, entry),
                      Orders_Space_Mode(mode) || Orders_Ground_Mode(mode));
}

void TDC_Main_Orders_Panel::Click_Control_Button(std::int32_t button) {
  const std::int32_t mode = f_display_mode;
  // Button 1 turns the camera in each mode, so it is handled before the modes part ways.
  if (button == 1) {
    Cycle_Camera();
    return;
  }
  if (Orders_Space_Mode(mode) || Orders_Ground_Mode(mode)) {
    static constexpr std::array<std::int32_t, 4> keys = {111, 110, 112, 113};
    // Button 2 sends key command 111 and button 3 sends 110; the first two are not in rising
    // order.
    if (button >= 2 && button <= 5 && On_Combat_Key_Command)
      On_Combat_Key_Command(Orders_Space_Mode(mode), keys[button - 2]);
    return;
  }
  if (button == 2 && On_Reset_View) On_Reset_View();
  if (button == 3 && On_Get_View_Lock && On_Set_View_Lock) {
    const auto [has_empire, locked] = On_Get_View_Lock();
    // Asks for the opposite state but leaves the picture alone; that is changed through
    // Set_View_Lock_Picture.
    if (has_empire) On_Set_View_Lock(!locked);
  }
}

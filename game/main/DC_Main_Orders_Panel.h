// TDC_Main_Orders_Panel: the orders panel at the main screen's lower right
// corner: five control buttons and eighteen order buttons that show one page
// of the 80 system-view commands (or the combat and replay commands), which
// commands the sector list's selection may use, and the starting of a
// command.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/main/DC_Main_Panel.h"

class TDC_Button;

// One system-view command: the order kind it starts (0 none), the page it
// shows (0 none), its help and key numbers, and whether it has an entry in
// the command table (42, 70, 74 and 79 have none).
struct TOrders_Command {
  std::int32_t Kind = 0;
  std::int32_t Page = 0;
  std::int32_t Help = 0;
  std::int32_t Key = 0;
  bool Has_Entry = false;
};

namespace Orders_Panel {
inline constexpr std::int32_t Command_Count = 80;
inline constexpr std::int32_t Page_Count = 7;
inline constexpr std::int32_t Button_Count = 18;
inline constexpr std::int32_t Control_Button_Count = 5;
inline constexpr std::int32_t Empty_Command = 80;
// The command c (1..80); an empty record outside.
const TOrders_Command& Command(std::int32_t c);
// The commands on the eighteen buttons of page 1..7 (empty outside).
std::array<std::int32_t, Button_Count> Page_Layout(std::int32_t page);
bool Is_Page_Command(std::int32_t c);
}  // namespace Orders_Panel

// What Get_Command_Info answers; numbers stay as given for a command
// without an entry.
struct TOrders_Command_Info {
  std::int32_t Help = 0;
  std::int32_t Key = 0;
  bool Page_Command = false;
  bool Second_Flag = false;
};

class TDC_Main_Orders_Panel : public TDC_Main_Panel {
 public:
  static constexpr std::int32_t Width = 240, Height = 194;
  using TAvailability = std::array<bool, Orders_Panel::Command_Count + 1>;  // 1..80

  TDC_Main_Orders_Panel(TXDirectX* direct_x, THost_Form* main_form);
  ~TDC_Main_Orders_Panel() override;

  void Position_Children() override;
  void Enabled_Changed() override;

  void Set_Display_Mode(std::int32_t mode) override;
  void Show_Page(std::int32_t page);
  bool Is_Command_Available(std::int32_t command) const;
  // Fills info for a command with an entry; simultaneous says whether the
  // game gives its orders simultaneously.
  void Get_Command_Info(std::int32_t command, bool simultaneous, TOrders_Command_Info& info) const;
  void Do_Command(std::int32_t command, std::int32_t system, std::int32_t sector);
  bool Is_Control_Button_Enabled(std::int32_t button) const;
  void Click_Control_Button(std::int32_t button);
  void Set_View_Lock_Picture(bool locked);
  // The sector list's selection (ids and kinds 19 or 29 in parallel; with
  // both lists empty and no_lists set, the object and fleet are used).
  void Update_For_Selection(std::int32_t object_id, std::int32_t fleet_id,
                            const std::vector<std::int32_t>* ids,
                            const std::vector<std::uint8_t>* kinds);
  void Update_For_Space_Combat(std::int32_t piece_id);
  void Update_For_Ground_Combat(std::int32_t piece_id);
  // A click on order button b (1..18) as the toolkit delivers it.
  void Order_Button_Click(std::int32_t b);
  // Page 1 of the space combat commands, or page 2 (formation and group).
  void Show_Space_Page(std::int32_t page);

  TDC_Button* Order_Button(std::int32_t b) const;
  TDC_Button* Control_Button(std::int32_t b) const;
  std::int32_t Button_Command(std::int32_t b) const { return f_button_command.at(b - 1); }
  std::int32_t Button_Help(std::int32_t b) const { return f_button_help.at(b - 1); }
  std::int32_t Button_Key(std::int32_t b) const { return f_button_key.at(b - 1); }
  std::int32_t Page() const { return f_page; }
  TAvailability& Available() { return f_available; }

  // What the panel asks of the main screen; each does nothing while unset.
  // Starts an order kind with a value at a place (0, 0: none given).
  std::function<void(std::uint8_t kind, std::int32_t value, std::int32_t system,
                     std::int32_t sector)>
      On_Start_Order;
  // The combat command c of the space or the ground combat.
  std::function<void(std::int32_t command)> On_Space_Combat_Command, On_Ground_Combat_Command;
  // The main screen's combat key commands (space in modes 7 to 9).
  std::function<void(bool space, std::int32_t key_command)> On_Combat_Key_Command;
  std::function<void(const std::string& text, bool combat_line)> On_Camera_Message;
  std::function<void()> On_Reset_View;
  std::function<void(bool locked)> On_Set_View_Lock;
  // The current empire's view lock; nothing is toggled while it answers
  // no empire (false in the first value).
  std::function<std::pair<bool, bool>()> On_Get_View_Lock;

 protected:
  std::string Background_File(std::int32_t mode) const override;

 private:
  void Apply_Availability();
  void Set_Control_Buttons();
  void Show_Triples(const std::array<std::int32_t, Orders_Panel::Button_Count>& commands,
                    const std::array<std::int32_t, Orders_Panel::Button_Count>& helps,
                    const std::array<std::int32_t, Orders_Panel::Button_Count>& keys,
                    bool enable_all);
  void Show_Space_Replay_Page();
  void Show_Ground_Page();
  void Show_Ground_Replay_Page();
  void Show_Movement_Replay_Page();
  void Show_Mode_Page();
  void Cycle_Camera();
  void Set_Control_Button(std::int32_t b, std::int32_t picture, std::int32_t help,
                          std::int32_t key);

  std::array<std::unique_ptr<TDC_Button>, Orders_Panel::Control_Button_Count> f_control_buttons;
  std::array<std::unique_ptr<TDC_Button>, Orders_Panel::Button_Count> f_order_buttons;
  std::array<std::int32_t, Orders_Panel::Button_Count> f_button_command{};
  std::array<std::int32_t, Orders_Panel::Button_Count> f_button_help{};
  std::array<std::int32_t, Orders_Panel::Button_Count> f_button_key{};
  std::int32_t f_page = 0;
  TAvailability f_available{};
};

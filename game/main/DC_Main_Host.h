// The game's host once the main screen exists: the model's screen calls
// (messages, lists, progress, display mode, wait text, the player's screen,
// the start menu, closing) go to the main screen; without one the display
// host answers as before.
#pragma once

#include "game/form/Game_Hosts.h"

class TDC_Main_Host : public TGame_Display_Host {
 public:
  using TGame_Display_Host::TGame_Display_Host;

  void Show_List(const std::string& title, const std::vector<std::string>& lines) override;
  void Show_Message(const std::string& title, const std::string& text) override;
  void Show_Message_With_Callback(const std::string& title, const std::string& text, int value,
                                  std::function<void(int answer, int value)> callback) override;
  void Set_Progress_Text(const std::string& text) override;
  void Set_Progress_Percent(int percent) override;
  void Set_Movement_Progress(int percent) override;
  void Set_End_Turn_Progress(int percent) override;
  void Hide_Turn_Progress_Bars() override;
  bool Main_Screen_Exists() override;
  bool Is_Combat_Shown() override;
  bool Has_Main_Screen() override;
  void Set_Display_Mode(int mode) override;
  void Set_Wait_Text(int text) override;
  void Show_Player_Screen() override;
  void Open_Start_Menu() override;
  void Request_Close() override;
  void Open_Progress() override;
  void Close_Progress() override;
  bool Open_Host_Progress(const std::string& text) override;
  void Close_Host_Progress() override;
  void Draw_Main_Frame() override;
  // The windows the flow opens: the login, the event log, the end-of-game
  // message and the host's lists of order files and of their warnings.
  void Open_Login_Window(int player) override;
  // The network lobby of this machine's side, and the host lobby's news
  // that the turn has been processed.
  void Open_Network_Lobby(bool host) override;
  void Notify_Host_Turn_Processed() override;
  void Open_Event_Log() override;
  void Open_Finale_Window(int player, int reason) override;
  // The tutorial beside play, on the running scenario's page.
  void Show_Tutorial_Window(int page) override;
  bool Close_Tutorial_Window() override;
  void Launch_Player_Order_Files_Dlg(const std::vector<std::string>& names,
                                     const std::vector<int>& kinds,
                                     const std::vector<int>& states) override;
  void Launch_Player_Order_Files_Dlg_Names_Only(const std::vector<std::string>& warnings) override;
  // The sector list's deferred requests and its selection.
  void Request_Ship_List_Sector_Reload() override;
  void Request_Ship_List_Select(std::int32_t object_id, std::int16_t fleet_id) override;
  void Refresh_Ship_List_Report() override;
  void Get_Ship_List_Selection(std::vector<std::int32_t>& kinds,
                               std::vector<std::int32_t>& ids) override;
  // Combats not shown run in the background drivers (one where only
  // computer players fight keeps no log and takes the long steps); the
  // main screen steps a ground combat in its frames and offers a shown one
  // in its combat start window. Until the game has that window, a combat
  // the player would be offered is fought in the background as well.
  bool Start_Background_Space_Combat(std::int32_t system, std::int32_t sector,
                                     bool all_computer) override;
  bool Step_Background_Space_Combat(double elapsed_ms) override;
  bool Start_Background_Ground_Combat(std::int32_t system, std::int32_t sector,
                                      std::int32_t planet_id, bool all_computer) override;
  bool Show_Ground_Combat(std::int32_t planet_id) override;
  // The main screen shows the planet's system and opens the colony type
  // dialog on it for a colonisation.
  bool Open_Colony_Type_Window(std::int32_t planet_id) override;
  void Launch_Combat_Start_Dlg(std::int32_t system, std::int32_t sector) override;
};

class TFrm_Main;
// Makes the main form put the main screen and its host on the display
// when the display starts.
void Use_Main_Screen(TFrm_Main& form);

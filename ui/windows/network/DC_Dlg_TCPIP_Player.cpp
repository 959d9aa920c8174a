// A player's lobby window: its controls, the top lines and the buttons of
// the lobby's mode.
#include "ui/windows/network/DC_Dlg_TCPIP_Player.h"

#include "core/Path_Settings.h"
#include "rules/Main_Strings_Sections.h"
#include "turn/TCPIP_Callbacks.h"
#include "turn/TCPIP_SessionInfo.h"

namespace {

// Panel buttons with their caption and help entries; no modem buttons.
const std::vector<std::pair<int, int>> Player_Captions = {
    {8, 2}, {9, 3}, {10, 4}, {14, 18}, {15, 19}, {16, 20}, {17, 21}, {18, 22}, {20, 6}};
// Covers the same buttons as the captions; 14 and 15 share help entry 12.
const std::vector<std::pair<int, int>> Player_Helps = {
    {8, 9}, {9, 10}, {10, 11}, {14, 12}, {15, 12}, {16, 13}, {17, 14}, {18, 15}, {20, 17}};
constexpr int Player_Window_Help_Kind = 1;

}  // namespace

// Unlike the host's window this one has a single view, so the help areas are added once and the
// chat stays shown. It adds no controls of its own, and the positions set by the base constructor
// are enough.
TDC_Dlg_TCPIP_Player::TDC_Dlg_TCPIP_Player(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_TCPIP_Lobby(direct_x, main_form, Sec::DC_Dlg_TCPIP_Player, Help_Section, 67),
      f_lobby(*this) {
  Load_Background(Path_Settings ? Path_Settings->Get_TCPIP_Player_Picture() : std::string(),
                  Background_Prefix);
  // Each row is the help entry followed by left, top, width and height: {2, 24, 46, 283, 42} puts
  // entry 2 on the 283 by 42 area at (24, 46).
  const struct {
    int help;
    std::int32_t left, top, width, height;
  } areas[] = {{6, 21, 246, 751, 23}, {7, 21, 721, 168, 23}, {2, 24, 46, 283, 42},
               {3, 24, 89, 283, 42},  {4, 24, 132, 283, 42}, {5, 24, 175, 283, 57}};
  for (const auto& area : areas)
    Add_Help_Area_Region(Player_Window_Help_Kind, Help_Section, area.help, std::string(), 0,
                         area.left, area.top, area.width, area.height);
  Show_Chat_Controls(true);
  // Set before Open, because Lobby_Changed ignores calls until then; the direct call below fills
  // the buttons and chat in any case.
  f_built = true;
  // The player's lobby goes in the second place, the host's in the first; setting one clears the
  // other.
  TCPIP_Set_Open_Lobbies(nullptr, &f_lobby);
  f_lobby.Open();
  Lobby_Changed();
}

TDC_Dlg_TCPIP_Player::~TDC_Dlg_TCPIP_Player() {
  f_lobby.Close();
  // Leaves the registration alone if another lobby has taken it over.
  if (TCPIP_Open_Lobby() == &f_lobby) TCPIP_Set_Open_Lobbies(nullptr, nullptr);
}

void TDC_Dlg_TCPIP_Player::Lobby_Changed() {
  if (!f_built) return;
  Set_Lobby_Buttons(Player_Captions, Player_Helps,
                    [this](int button) { return f_lobby.Button_Enabled(button); });
  if (TCPIP_Session_Information) Show_Chat_Lines(TCPIP_Session_Information->Received_Chat_Lines);
}

void TDC_Dlg_TCPIP_Player::Draw_Contents() {
  Draw_Line(Name_Top, f_lobby.Player_Name());
  Draw_Line(Own_Top, f_lobby.Own_Connection_Text());
  Draw_Line(Host_Top, f_lobby.Host_Connection_Text());
  Draw_Line(Status_Top, f_lobby.Status_Text());
}

// The base window's step runs first, then the lobby gets the same elapsed time.
void TDC_Dlg_TCPIP_Player::Timer_Step(double elapsed) {
  TDC_Dlg_TCPIP_Lobby::Timer_Step(elapsed);
  f_lobby.Timer(elapsed);
}

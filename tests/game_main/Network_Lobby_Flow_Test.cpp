// The network game's flow through the main screen: the set-up window's OK
// opens the lobby of the machine's role in its first mode, the host's news
// that the turn is processed reaches the open host lobby, the lobby opened
// again continues its stored mode, and the lobby's results begin the turn
// or lead to the start menu.
#include "Main_Screen_World.h"
#include "game/main/DC_Main_Window_Table.h"
#include "turn/GameOptions.h"
#include "turn/TCPIP_Callbacks.h"
#include "turn/TCPIP_Functions.h"
#include "turn/TCPIP_SessionInfo.h"
#include "ui/windows/network/DC_Dlg_TCPIP_Host.h"
#include "ui/windows/network/DC_Dlg_TCPIP_Player.h"

namespace {

class Network_Lobby_Flow : public Main_Screen_Test {
 protected:
  void SetUp() override {
    Main_Screen_Test::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    m_kept_options = std::move(Game_Options);
    m_kept_session = std::move(TCPIP_Session_Information);
    Game_Options = std::make_unique<TGame_Options>();
    Game_Options->f_network_connection = 1;
    TCPIP_Session_Information = std::make_unique<TTCPIP_Session_Information>();
  }
  void TearDown() override {
    if (screen) screen->Free_Dialogs();
    TCPIP_Set_Open_Lobbies(nullptr, nullptr);
    TCPIP_Funcs_Stop_DirectPlay();
    TCPIP_Session_Information = std::move(m_kept_session);
    Game_Options = std::move(m_kept_options);
    Main_Screen_Test::TearDown();
  }
  TDC_Dlg_TCPIP_Host* Host_Window() const {
    return dynamic_cast<TDC_Dlg_TCPIP_Host*>(screen->Open_Window(TDC_Dlg_TCPIP_Host::Window_Name));
  }
  TDC_Dlg_TCPIP_Player* Player_Window() const {
    return dynamic_cast<TDC_Dlg_TCPIP_Player*>(
        screen->Open_Window(TDC_Dlg_TCPIP_Player::Window_Name));
  }
  std::unique_ptr<TGame_Options> m_kept_options;
  std::unique_ptr<TTCPIP_Session_Information> m_kept_session;
};

TEST_F(Network_Lobby_Flow, TheSetUpOpensTheLobbyOfTheRoleInItsFirstMode) {
  const struct {
    std::uint8_t role;
    const char* window;
    std::int32_t mode;
  } cases[] = {{2, TDC_Dlg_TCPIP_Host::Window_Name, 1}, {3, TDC_Dlg_TCPIP_Player::Window_Name, 2}};
  Probe_Windows({"Dlg Game Setup"});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.window);
    Game_Options->f_network_role = c.role;
    TCPIP_Session_Information->Host_Lobby_Mode = TCPIP_Session_Information->Player_Lobby_Mode = 5;
    screen->Launch_Dlg("Dlg Game Setup");
    Close("Dlg Game Setup", 2);
    ASSERT_TRUE(screen->Window_Open(c.window));
    EXPECT_EQ(
        c.role == 2 ? Host_Window()->Host_Lobby().Mode() : Player_Window()->Player_Lobby().Mode(),
        c.mode);
    screen->Free_Dialogs();
  }
}

TEST_F(Network_Lobby_Flow, TheHostsNewsAndResultsGoThroughTheMainScreen) {
  Probe_Windows({"Dlg Start Menu"});
  Game_Options->f_network_role = 2;
  // Opened again after the host's turn: the stored mode goes on.
  TCPIP_Session_Information->Host_Lobby_Mode = 10;
  ASSERT_TRUE(screen->Launch_Dlg(TDC_Dlg_TCPIP_Host::Window_Name));
  TDC_Dlg_TCPIP_Host* host = Host_Window();
  ASSERT_NE(host, nullptr);
  // The processed turn goes out to the players: with none, every order is in.
  Network_Lobby_Turn_Processed();
  EXPECT_EQ(host->Host_Lobby().Mode(), 9);
  // Result 1: the host plays its turn on the main screen.
  host->Close_Window(1);
  screen->Timer(0);
  EXPECT_FALSE(screen->Window_Open(TDC_Dlg_TCPIP_Host::Window_Name));
  EXPECT_EQ(Master_State_Machine->Get_Pending_State(), Master_State::Giving_Orders);
  EXPECT_EQ(opened["Dlg Start Menu"], 0);
  // Result 3: the start menu.
  ASSERT_TRUE(screen->Launch_Dlg(TDC_Dlg_TCPIP_Host::Window_Name));
  EXPECT_EQ(Host_Window()->Host_Lobby().Mode(), 9);
  Host_Window()->Close_Window(3);
  screen->Timer(0);
  EXPECT_EQ(opened["Dlg Start Menu"], 1);
}

}  // namespace

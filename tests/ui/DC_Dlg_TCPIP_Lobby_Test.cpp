// The two network lobby windows without a display, over the shipped
// content: each mode's panel buttons and captions as the lobby enables
// them (with no modem buttons), the chat view's controls, Enter sending a
// chat line only while the chat shows, and quitting closing the window with
// its result.
#include <gtest/gtest.h>

#include <memory>

#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "support/Shipped_Game.h"
#include "turn/TCPIP_Callbacks.h"
#include "turn/TCPIP_Functions.h"
#include "turn/TCPIP_SessionInfo.h"
#include "ui/toolkit/DC_Bullet_List.h"
#include "ui/toolkit/DC_EditText.h"
#include "ui/toolkit/DC_List.h"
#include "ui/windows/network/DC_Dlg_TCPIP_Host.h"
#include "ui/windows/network/DC_Dlg_TCPIP_Player.h"

namespace {

class Network_Lobby_Windows : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    m_kept = std::move(TCPIP_Session_Information);
    TCPIP_Session_Information = std::make_unique<TTCPIP_Session_Information>();
  }
  void TearDown() override {
    TCPIP_Set_Open_Lobbies(nullptr, nullptr);
    TCPIP_Funcs_Stop_DirectPlay();
    TCPIP_Session_Information = std::move(m_kept);
  }
  static std::vector<int> Enabled(TDC_Dlg_Base_Main& window) {
    std::vector<int> on;
    for (int n = 8; n <= 20; ++n)
      if (TDC_Panel_Button* button = window.Panel_Button(n); button && button->f_enabled)
        on.push_back(n);
    return on;
  }
  std::unique_ptr<TTCPIP_Session_Information> m_kept;
};

TEST_F(Network_Lobby_Windows, TheHostWindowShowsItsModesButtonsAndViews) {
  const struct {
    std::int32_t mode;
    std::vector<int> enabled;
  } cases[] = {
      {0, {8, 17, 18, 20}}, {2, {9, 12, 20}}, {4, {12, 14, 20}}, {8, {10, 12, 13, 14, 20}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    TCPIP_Session_Information->Host_Lobby_Mode = c.mode;
    TDC_Dlg_TCPIP_Host window(nullptr, nullptr);
    EXPECT_EQ(Enabled(window), c.enabled);
    EXPECT_EQ(window.Panel_Button(16)->f_caption, "") << "no modem button";
    EXPECT_EQ(window.Panel_Button(17)->f_caption, Main_Strings_Text(Sec::DC_Dlg_TCPIP_Host, 9));
    EXPECT_TRUE(window.f_player_list->f_visible);
    EXPECT_FALSE(window.f_chat_list->f_visible);
  }
  TCPIP_Session_Information->Host_Lobby_Mode = 4;
  TDC_Dlg_TCPIP_Host window(nullptr, nullptr);
  ASSERT_NE(window.Panel_Button(8), nullptr);
  EXPECT_EQ(window.Panel_Button(8)->f_caption, Main_Strings_Text(Sec::DC_Dlg_TCPIP_Host, 24));
  // Enter sends nothing in the player view; in the chat view the typed line
  // goes out under the host's name.
  window.f_chat_edit->Set_Text("hello");
  std::uint16_t enter = TDC_Dlg_TCPIP_Lobby::Enter_Key;
  window.Handle_Key_Down(enter, 0);
  EXPECT_TRUE(TCPIP_Session_Information->Host_Chat_Lines.empty());
  window.Panel_Button_Clicked(14);
  EXPECT_TRUE(window.f_chat_list->f_visible);
  EXPECT_FALSE(window.f_player_list->f_visible);
  EXPECT_EQ(Enabled(window), (std::vector<int>{12, 15, 20}));
  enter = TDC_Dlg_TCPIP_Lobby::Enter_Key;
  window.Handle_Key_Down(enter, 0);
  ASSERT_EQ(TCPIP_Session_Information->Host_Chat_Lines.size(), 1u);
  EXPECT_EQ(TCPIP_Session_Information->Host_Chat_Lines[0],
            Main_Strings_Text(Sec::DC_Dlg_TCPIP_Host, 81) + " hello");
  EXPECT_EQ(window.f_chat_list->Get_Item_Count(), 1);
  EXPECT_EQ(window.f_chat_edit->f_text, "");
  // Quitting, answered yes, closes the window with result 3.
  window.Message_Question_Result(2, 1);
  EXPECT_EQ(window.Get_Close_Result(), 3);
  EXPECT_TRUE(window.f_kill_object);
}

TEST_F(Network_Lobby_Windows, ThePlayerWindowFollowsItsModesAndQuits) {
  TDC_Dlg_TCPIP_Player window(nullptr, nullptr);
  window.Start_Connection();
  EXPECT_EQ(window.Player_Lobby().Mode(), 2);
  EXPECT_EQ(Enabled(window), (std::vector<int>{8, 14, 15, 16, 17, 18, 20}));
  for (int unused : {11, 12, 13, 19}) EXPECT_EQ(window.Panel_Button(unused)->f_caption, "");
  EXPECT_TRUE(window.f_chat_list->f_visible);
  // Set the name through the recent-names dialog's answer.
  window.Message_Input_Result(2, 1, "  Ann  ");
  EXPECT_EQ(window.Player_Lobby().Player_Name(), "Ann");
  // Joining without a host address shows why and stays.
  TCPIP_Session_Information->Local_Address = "127.0.0.1";
  window.Panel_Button_Clicked(8);
  EXPECT_EQ(window.Player_Lobby().Mode(), 2);
  EXPECT_NE(window.f_message_box, nullptr);
  window.Message_Question_Result(1, 1);
  EXPECT_EQ(window.Get_Close_Result(), 2);
  EXPECT_TRUE(window.f_kill_object);
}

}  // namespace

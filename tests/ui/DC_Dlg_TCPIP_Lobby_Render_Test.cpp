// The host's lobby window drawn on the real backend offscreen over the
// shipped pictures: the status line and a player's row carry their texts,
// and the chat view lays the player picture's strips over the column heads
// (a head's dark right edge becomes the strip's face).
#include <gtest/gtest.h>

#include <cstdlib>

#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "platform/Png_File.h"
#include "support/Render_Test.h"
#include "support/Shipped_Game.h"
#include "turn/TCPIP_Callbacks.h"
#include "turn/TCPIP_Functions.h"
#include "turn/TCPIP_SessionInfo.h"
#include "ui/windows/network/DC_Dlg_TCPIP_Host.h"

namespace {

// Draws the host window twice, first with its player list and then with the chat view, and judges
// both pictures by counting bright pixels and comparing single points. The test puts its own
// session in the global one before the window is built, since the window shows what that session
// holds. Each draw returns its own copy of the frame, so a colour from the first picture can be
// held against the second.
class Lobby_Render : public TShipped_Game_Test {};

// The mask drops the top byte, so two points compare by colour alone. Nothing checks the range: x
// and y must lie inside the frame.
std::uint32_t Lobby_Render_At(const TPng_Picture& frame, int x, int y) {
  return frame.Pixels[std::size_t(y) * std::size_t(frame.Width) + std::size_t(x)] & 0xFFFFFF;
}

// A pixel counts when its three channels add up to more than 420: 140, 140, 140 does not count,
// 141, 140, 140 does.
int Lobby_Bright_Pixels(const TPng_Picture& frame, int left, int top, int width, int height) {
  int bright = 0;
  for (int y = top; y < top + height; ++y)
    for (int x = left; x < left + width; ++x) {
      const std::uint32_t p = Lobby_Render_At(frame, x, y);
      if (((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) > 3 * 140) ++bright;
    }
  return bright;
}

TPng_Picture Lobby_Draw(Render_Test_Framework& framework, TDC_Dlg_TCPIP_Host& window) {
  framework.dx->ClearViewport(0xFF000000u);
  window.Drawpage();
  framework.dx->Flip3D();
  TPng_Picture frame = framework.Frame();
  if (const char* folder = std::getenv("OVX_RENDER_PICTURES"))
    Write_Png_File(std::string(folder) + "/lobby_host_" +
                       std::to_string(window.Host_Lobby().Chat_View()) + ".png",
                   frame);
  return frame;
}

TEST_F(Lobby_Render, TheHostWindowShowsItsTextsAndTheChatStrips) {
  auto kept = std::move(TCPIP_Session_Information);
  TCPIP_Session_Information = std::make_unique<TTCPIP_Session_Information>();
  TCPIP_Session_Information->Host_Lobby_Mode = 4;
  TCPIP_Session_Information->Add_Player(1, "Realm One", "Ann", "10.0.0.2", 6599, "Connected", 0);
  Render_Test_Framework framework(1024, 768);
  if (!framework.dx) GTEST_SKIP() << "no offscreen OpenGL: " << framework.failure;
  Create_Display_Object(*framework.dx);
  Display_Object->Load_Basic_Bitmaps(false);
  Text_Drawing_Enabled = true;
  {
    // The inner block destroys the window before the display object is freed below.
    TDC_Dlg_TCPIP_Host window(framework.dx.get(), nullptr);
    window.Set_Name_At_Position(TDC_Dlg_TCPIP_Host::Window_Name, 0, 0, false);
    window.Set_Visible(true);
    window.Load_Surfaces();
    const TPng_Picture players = Lobby_Draw(framework, window);
    EXPECT_GT(Lobby_Bright_Pixels(players, 29, 199, 250, 16), 20) << "the status line";
    EXPECT_GT(Lobby_Bright_Pixels(players, 24 + 229, 273, 120, 22), 10) << "the player's name";
    // The second row would start at 273 + 22 = 295; with one player added, not one bright pixel
    // may stand there.
    EXPECT_EQ(Lobby_Bright_Pixels(players, 24 + 229, 273 + 22, 120, 22), 0) << "no second row";
    const std::uint32_t head_edge = Lobby_Render_At(players, 251, 258);
    window.Panel_Button_Clicked(14);
    const TPng_Picture chat = Lobby_Draw(framework, window);
    EXPECT_NE(Lobby_Render_At(chat, 251, 258), head_edge);
    // Comparing with x 400 on the same line shows that the strip's face has replaced the edge,
    // whatever colour that face has.
    EXPECT_EQ(Lobby_Render_At(chat, 251, 258), Lobby_Render_At(chat, 400, 258));
    EXPECT_EQ(Lobby_Bright_Pixels(chat, 24 + 229, 273, 120, 22), 0) << "the list is hidden";
  }
  Text_Drawing_Enabled = false;
  Free_Display_Object();
  TCPIP_Set_Open_Lobbies(nullptr, nullptr);
  TCPIP_Funcs_Stop_DirectPlay();
  TCPIP_Session_Information = std::move(kept);
}

}  // namespace

// TDC_Dlg_TCPIP_Player: a player's network lobby window: the player's
// name, both connections and the status at the top left, the chat view, and
// the panel buttons of the lobby's mode, all driven by the player lobby
// behind it.
#pragma once

#include "turn/TCPIP_Player_Lobby.h"
#include "ui/windows/network/DC_Dlg_TCPIP_Lobby.h"

class TDC_Dlg_TCPIP_Player : public TDC_Dlg_TCPIP_Lobby {
 public:
  static constexpr const char* Window_Name = "Dlg TCPIP Player";
  static constexpr const char* Background_Prefix = "TCPIP_Player_Background_Bitmap";
  static constexpr int Help_Section = 105;
  static constexpr std::int32_t Name_Top = 70, Own_Top = 113, Host_Top = 156;

  TDC_Dlg_TCPIP_Player(TXDirectX* direct_x, THost_Form* main_form);
  ~TDC_Dlg_TCPIP_Player() override;

  // A new game: the session component and the first mode.
  void Start_Connection() { f_lobby.Start_Connection(); }
  TTCPIP_Player_Lobby& Player_Lobby() { return f_lobby; }

  void Lobby_Changed() override;
  void Draw_Contents() override;
  void Timer_Step(double elapsed) override;

 protected:
  TTCPIP_Lobby& Lobby() override { return f_lobby; }
  void Lobby_Button(int button) override { f_lobby.Press_Button(button); }
  void Lobby_Question(int question, bool yes) override { f_lobby.Question_Answered(question, yes); }
  void Lobby_Input(int input, bool ok, const std::string& text) override {
    f_lobby.Input_Answered(input, ok, text);
  }
  void Lobby_Selection(int, bool, const std::string&) override {}
  void Lobby_Setup_Closed(bool ok) override { f_lobby.Game_Setup_Closed(ok); }
  void Lobby_Chat(const std::string& text) override { f_lobby.Send_Chat_Message(text); }

 private:
  TTCPIP_Player_Lobby f_lobby;
  bool f_built = false;
};

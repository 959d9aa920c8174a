// TDC_Dlg_TCPIP_Host: the host's network lobby window: the date, the
// connection and the status at the top left, the player list (or the chat
// view with its strips of the overlay picture), the panel buttons of the
// lobby's mode, all driven by the host lobby behind it.
#pragma once

#include <memory>

#include "media/XDX_DrawSurface.h"
#include "turn/TCPIP_Host_Lobby.h"
#include "ui/windows/network/DC_Dlg_TCPIP_Lobby.h"

class TDC_List;

class TDC_Dlg_TCPIP_Host : public TDC_Dlg_TCPIP_Lobby {
 public:
  static constexpr const char* Window_Name = "Dlg TCPIP Host";
  static constexpr const char* Player_List_Name = "List Players";
  static constexpr const char* Background_Prefix = "TCPIP_Host_Background_Bitmap";
  static constexpr const char* Overlay_Name = "TCPIP_Player_Background_Bitmap_f_dds_Background";
  static constexpr int Help_Section = 104;
  static constexpr std::int32_t Players_Left = 24, Players_Top = 273, Players_Width = 746,
                                Players_Height = 468, Player_Item_Height = 22;
  static constexpr std::int32_t Date_Top = 70, Connection_Top = 113;
  static constexpr std::int32_t Column_Lefts[5] = {0, 63, 229, 390, 551};
  static constexpr RECT Chat_Strips[2] = {{20, 245, 773, 270}, {20, 717, 773, 745}};

  TDC_Dlg_TCPIP_Host(TXDirectX* direct_x, THost_Form* main_form);
  ~TDC_Dlg_TCPIP_Host() override;

  // The three ways the main screen opens the window (after the plain
  // creation, which continues the stored mode).
  void Start_New_Game(bool new_galaxy) { f_lobby.Start_New_Game(new_galaxy); }
  void Host_Game_In_Progress() { f_lobby.Host_Game_In_Progress(); }
  void Turn_Processed() { f_lobby.Turn_Processed(); }
  void Host_Generation_Done(bool success) { f_lobby.Host_Generation_Done(success); }
  TTCPIP_Host_Lobby& Host_Lobby() { return f_lobby; }

  void Lobby_Changed() override;
  bool Load_Surfaces() override;
  void Draw_Contents() override;
  void Position_Contents() override;
  void Enable_All_Controls(bool enable) override;
  void Timer_Step(double elapsed) override;

  std::unique_ptr<TDC_List> f_player_list;
  std::unique_ptr<TXDirectDrawSurface> f_overlay;

 protected:
  // The order animation while the turn is processed.
  virtual void Processing_Step(double /*elapsed*/) {}
  TTCPIP_Lobby& Lobby() override { return f_lobby; }
  void Lobby_Button(int button) override { f_lobby.Press_Button(button); }
  void Lobby_Question(int question, bool yes) override { f_lobby.Question_Answered(question, yes); }
  void Lobby_Input(int input, bool ok, const std::string& text) override {
    f_lobby.Input_Answered(input, ok, text);
  }
  void Lobby_Selection(int kind, bool ok, const std::string& text) override {
    f_lobby.Selection_Made(kind, ok, text);
  }
  void Lobby_Setup_Closed(bool ok) override { f_lobby.Game_Setup_Closed(ok); }
  void Lobby_Chat(const std::string& text) override { f_lobby.Send_Chat_Message(text); }
  bool Chat_Shown() const override { return f_lobby.Chat_View(); }

 private:
  void Fill_Players();
  void Draw_Player(std::int32_t index, std::int32_t x, std::int32_t y, bool selected);
  void Add_View_Help();
  void Load_Overlay();

  TTCPIP_Host_Lobby f_lobby;
  bool f_built = false;
  bool f_shown_chat_view = false;
};

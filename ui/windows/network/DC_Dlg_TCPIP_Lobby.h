// TDC_Dlg_TCPIP_Lobby: what the host's and the players' network lobby
// windows share: the chat list, the send bar and the chat edit box, the
// text lines at the top left, and the lobby screen's on-screen requests
// (messages, questions, inputs, selection and list-edit dialogs, the game
// set-up window as a child, sounds and closing). The game's own steps are
// left to the main screen's subclass.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "turn/TCPIP_Lobby_Screen.h"
#include "ui/toolkit/DC_Dlg_Base_Main.h"

class TDC_Bullet_Header_List;
class TDC_Header_Bar;
class TDC_EditText;
class TDC_Dlg_Selection_List;
class TDC_Dlg_List_Edit;
class TDC_Dlg_Game_Setup;
class TTCPIP_Lobby;

class TDC_Dlg_TCPIP_Lobby : public TDC_Dlg_Base_Main, public TTCPIP_Lobby_Screen {
 public:
  static constexpr const char* Chat_List_Name = "List Chat";
  static constexpr const char* Send_Bar_Name = "Header Send Message";
  static constexpr const char* Chat_Edit_Name = "Edit Chat Message";
  static constexpr const char* Selection_Name = "Dlg Selection List";
  static constexpr const char* List_Edit_Name = "Dlg List Edit";
  static constexpr const char* Game_Setup_Name = "Dlg Game Setup";
  static constexpr std::int32_t Chat_Left = 24, Chat_Top = 273, Chat_Width = 746, Chat_Height = 444;
  static constexpr std::int32_t Send_Left = 699, Send_Top = 720, Send_Width = 74, Send_Height = 25;
  static constexpr std::int32_t Edit_Left = 192, Edit_Top = 723, Edit_Width = 505, Edit_Height = 19;
  static constexpr std::int32_t Line_Left = 29, Status_Top = 199, Status_Width = 280;
  static constexpr int Line_Font = 5;
  static constexpr std::uint16_t Enter_Key = 13;

  TDC_Dlg_TCPIP_Lobby(TXDirectX* direct_x, THost_Form* main_form, int text_section,
                      int help_section, int send_caption);
  ~TDC_Dlg_TCPIP_Lobby() override;

  // ---- The screen's requests ----
  void Show_Message(const std::string& title, const std::string& text) override;
  void Ask_Question(int question, const std::string& title, const std::string& text) override;
  void Ask_Input(int input, const std::string& title, const std::string& text,
                 const std::string& line, const std::string& initial, bool masked) override;
  void Open_Selection(int kind, const std::string& title,
                      const std::vector<std::string>& items) override;
  void Open_List_Edit(int input, const std::string& title, const std::string& text,
                      const std::string& line, const std::vector<std::string>& items,
                      const std::string& initial) override;
  void Play_Sound(int effect) override;
  void Close_Window(int result) override;
  bool Open_Game_Setup(bool opened_by_host) override;

  // ---- The window ----
  void Kill_Child_Control(const std::string& name) override;
  void Panel_Button_Clicked(std::int32_t number) override;
  void Message_Input_Result(std::int32_t value, std::uint8_t result,
                            const std::string& text) override;
  void Message_Question_Result(std::int32_t value, std::uint8_t result) override;
  bool Handle_Key_Down(std::uint16_t& key, std::uint8_t shift) override;
  void Enable_All_Controls(bool enable) override;
  void Position_Contents() override;

  // The result the window closed with (0 while open).
  std::int32_t Get_Close_Result() const { return f_close_result; }
  // The chat line typed so far, and sending it.
  void Send_Typed_Chat();

  std::unique_ptr<TDC_Bullet_Header_List> f_chat_list;
  std::unique_ptr<TDC_Header_Bar> f_send_bar;
  std::unique_ptr<TDC_EditText> f_chat_edit;
  std::unique_ptr<TDC_Dlg_Selection_List> f_selection;
  std::unique_ptr<TDC_Dlg_List_Edit> f_list_edit;
  std::unique_ptr<TDC_Dlg_Game_Setup> f_game_setup;
  int f_selection_kind = 0;

 protected:
  // The lobby behind the window.
  virtual TTCPIP_Lobby& Lobby() = 0;
  virtual void Lobby_Button(int button) = 0;
  virtual void Lobby_Question(int question, bool yes) = 0;
  virtual void Lobby_Input(int input, bool ok, const std::string& text) = 0;
  virtual void Lobby_Selection(int kind, bool ok, const std::string& text) = 0;
  virtual void Lobby_Setup_Closed(bool ok) = 0;
  virtual void Lobby_Chat(const std::string& text) = 0;
  // Whether Enter sends the typed line now.
  virtual bool Chat_Shown() const { return true; }

  // Sets panel buttons 8..20 as the lobby enables them, with their captions.
  void Set_Lobby_Buttons(const std::vector<std::pair<int, int>>& captions,
                         const std::vector<std::pair<int, int>>& helps,
                         const std::function<bool(int)>& enabled);
  // The chat list holds exactly these lines, the last in view.
  void Show_Chat_Lines(const std::vector<std::string>& lines);
  void Show_Chat_Controls(bool shown);
  // A line of text at the top left, in the lobby's font.
  void Draw_Line(std::int32_t top, const std::string& text);
  const std::string& Text(int entry) const;

  int f_text_section;
  int f_help_section;
  std::size_t f_chat_lines_shown = 0;
  bool f_buttons_set = false;
};

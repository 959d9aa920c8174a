#pragma once

// A player's lobby of a network game, without its window: the modes and
// their buttons, the connection settings and their recent entries, joining
// (with the 60-second wait and the rejoin proof), the set-up and turn files
// that come in, the empire and order files that go out, and chat. Its mode
// lives in the session information, so it can be made again where it
// stopped.

#include <cstdint>
#include <string>
#include <vector>

#include "turn/TCPIP_Callbacks.h"

class TTCPIP_Lobby_Screen;

class TTCPIP_Player_Lobby : public TTCPIP_Lobby {
 public:
  static constexpr double Connect_Wait_Ms = 60000;
  // The longest chat line that goes as an ordinary chat message.
  static constexpr std::size_t Short_Chat_Length = 50;

  explicit TTCPIP_Player_Lobby(TTCPIP_Lobby_Screen& screen);

  // The panel buttons a mode enables (of 8 to 20).
  static const std::vector<int>& Mode_Buttons(int mode);

  // ---- Opening ----
  // Every opening: the recent entries, the default own address, the
  // connection texts, the temporary files; opened again after the turn was
  // played, the order file goes out.
  void Open();
  // A new game: the session component and mode 2.
  void Start_Connection();
  // Freeing the window: unless the player plays its turn, the host is told.
  void Close();

  // ---- From the window and the game ----
  void Press_Button(int button);
  void Question_Answered(int question, bool yes);
  void Input_Answered(int input, bool ok, const std::string& text);
  void Game_Setup_Closed(bool ok);
  void Send_Chat_Message(const std::string& text);
  // The window's timer: the connect wait.
  void Timer(double elapsed_ms);

  // ---- From the session ----
  void OnMessage(std::uint32_t message_id, std::int32_t player_number, std::uint32_t sender_dp_id,
                 const std::string& line_1, const std::string& line_2, const std::string& line_3,
                 const std::string& file_path) override;
  void OnFilePortionReceived(std::uint32_t message_id, std::int32_t chunk,
                             std::int32_t chunk_count) override;
  void OnFilePortionSent(std::uint32_t message_id, std::int32_t player, std::int32_t chunk,
                         std::int32_t chunk_count) override;
  void OnFileSendComplete(std::uint32_t message_id, std::int32_t player) override;
  void OnSessionLost() override;

  // ---- What the window shows ----
  std::int32_t Mode() const;
  bool Button_Enabled(int button) const;
  std::string Player_Name() const;
  const std::string& Own_Connection_Text() const { return m_own_connection; }
  const std::string& Host_Connection_Text() const { return m_host_connection; }
  const std::string& Status_Text() const { return m_status; }
  std::int32_t Result() const { return m_result; }
  bool Waiting() const { return m_wait; }

  // The save name's file-name part, the paths built from it.
  static std::string Bare_Save_Name();
  static std::string Game_File_Path();

 private:
  void m_Set_Mode(std::int32_t mode);
  void m_Update_Connection_Texts();
  void m_Connect();
  void m_Set_Up_Empire();
  void m_Play_Turn();
  void m_Player_Plays_Turn();
  void m_Start_Wait();
  void m_Stop_Wait();
  void m_Send(std::uint32_t message_id, const std::string& line_1, const std::string& line_2,
              const std::string& line_3, std::uint32_t to);
  void m_Send_File(std::uint32_t message_id, const std::string& path);
  void m_Host_Message(std::uint32_t message_id, std::uint32_t sender, const std::string& line_1,
                      const std::string& line_2, const std::string& line_3);
  void m_File(std::uint32_t message_id, const std::string& file_path);
  bool m_Take_Save_Name(const std::string& name);

  TTCPIP_Lobby_Screen& m_screen;
  std::string m_own_connection, m_host_connection, m_status;
  std::int32_t m_result = 0;
  bool m_chime = false;
  bool m_waiting_for_turn = false;
  std::string m_waiting_path;
  bool m_wait = false;
  double m_wait_clock = 0;
  bool m_started = false;
  bool m_setup_open = false;
};

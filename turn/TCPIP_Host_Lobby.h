#pragma once

// The host's lobby of a network game, without its window: the modes and
// their buttons, joining and rejoining with proof, the set-up and turn-file
// sequences (one file at a time), the empires and order files that come in,
// chat, and the questions and inputs the window asks. Its mode and players
// live in the session information, so it can be made again where it
// stopped.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "turn/TCPIP_Callbacks.h"
#include "turn/TCPIP_Join_Proof.h"

class TTCPIP_Lobby_Screen;

class TTCPIP_Host_Lobby : public TTCPIP_Lobby {
 public:
  explicit TTCPIP_Host_Lobby(TTCPIP_Lobby_Screen& screen);

  // The panel buttons a mode enables (of 8 to 20).
  static const std::vector<int>& Mode_Buttons(int mode);

  // ---- Opening ----
  // Every opening: the session component, the connection text, the
  // temporary files, the stored mode and, with empires, the order files.
  void Open();
  // A new game: a fresh session, the default address, mode 1.
  void Start_New_Game(bool new_galaxy);
  // A saved game: its empires become the players and the session opens.
  void Host_Game_In_Progress();
  // Freeing the window: unless the host plays a turn, the players are told
  // the host has gone.
  void Close();

  // ---- From the window and the game ----
  void Press_Button(int button);
  void Question_Answered(int question, bool yes);
  void Input_Answered(int input, bool ok, const std::string& text);
  void Selection_Made(int kind, bool ok, const std::string& text);
  void Game_Setup_Closed(bool ok);
  void Host_Generation_Done(bool success);
  void Turn_Processed();
  void Send_Chat_Message(const std::string& text);
  // The window's timer: a file that stopped going out (its player left in
  // the middle) never completes, so its sequence moves on as if it had.
  void Timer(double elapsed_ms);
  // The selected row of the player list (1-based; 0 none).
  void Select_Row(std::int32_t row) { m_selected_row = row; }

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
  // The caption and help text numbers of button 12.
  int Player_Actions_Caption() const { return m_empires_chosen ? 59 : 5; }
  const std::string& Status_Text() const { return m_status; }
  const std::string& Connection_Text() const { return m_connection; }
  const std::string& Date_Text() const { return m_date; }
  std::int32_t Result() const { return m_result; }
  bool Chat_View() const { return m_chat_view; }
  bool Processing() const { return m_processing; }
  std::int32_t Selected_Row() const { return m_selected_row; }

 private:
  enum class TSequence { None, Setup_File, Turn_Files };
  struct TPending_Rejoin {
    std::int32_t Number = 0;
    std::string Challenge, Name, Address;
    std::int32_t Port = 0;
  };

  void m_Set_Mode(std::int32_t mode);
  void m_Take_Default_Address();
  void m_Update_Connection_Text();
  void m_Open_Session();
  void m_Finish_Joining();
  void m_Allow_Host_To_Add_Empires();
  void m_Player_Actions();
  void m_Host_To_Play_Turn();
  void m_Host_Plays_Turn();
  void m_Show_View(bool chat);
  void m_Quit();

  void m_Connect(std::uint32_t sender, const std::string& name, const std::string& address,
                 std::int32_t port);
  void m_Ask_For_Proof(std::uint32_t sender, std::int32_t number, const std::string& name,
                       const std::string& address, std::int32_t port);
  void m_Proof(std::uint32_t sender, const std::string& line_1, const std::string& line_2);
  void m_Rejoined(std::uint32_t sender, const TPending_Rejoin& rejoin);
  void m_Chat(const std::string& line);
  void m_Quit_Message(std::uint32_t sender);
  void m_Empire_File(std::int32_t number, const std::string& file_path);
  void m_Order_File(std::int32_t number, const std::string& file_path);

  void m_Send(std::uint32_t message_id, std::int32_t number, const std::string& line_1,
              const std::string& line_2, const std::string& line_3);
  void m_Send_To_Connection(std::uint32_t message_id, std::uint32_t dp_id,
                            const std::string& line_1, const std::string& line_2,
                            const std::string& line_3);
  bool m_Send_File(std::uint32_t message_id, const std::string& path, std::int32_t number);
  void m_Send_Setup_File();
  void m_Send_Turn_Files();
  void m_Advance_Setup_File();
  void m_Advance_Turn_Files();
  void m_Sequence_Ended();
  void m_Generate_First_Turn();
  void m_Generate_Turn();
  bool m_Load_Empire_Files();
  void m_Check_Order_Files();
  bool m_All_Order_Files_Received() const;
  bool m_All_Empire_Files_Received() const;
  void m_Save_Tokens() const;

  std::string m_Bare_Game_Name() const;
  std::string m_Order_File_Path(std::int32_t number) const;
  std::string m_Empire_File_Path(std::int32_t number) const;
  std::int32_t m_Connection_Number(std::uint32_t dp_id) const;

  TTCPIP_Lobby_Screen& m_screen;
  TTCPIP_Host_Tokens m_tokens;
  std::map<std::uint32_t, TPending_Rejoin> m_rejoins;
  std::string m_status, m_connection, m_date;
  std::int32_t m_result = 0;
  bool m_chime = false;
  bool m_new_galaxy = false;
  bool m_in_progress = false;
  bool m_chat_view = false;
  bool m_processing = false;
  bool m_empires_chosen = false;
  bool m_setup_open = false;
  int m_question_kind = 0;
  std::int32_t m_chosen = 0;
  std::int32_t m_selected_row = 0;
  TSequence m_sequence = TSequence::None;
  std::int32_t m_seq_slot = 0, m_seq_last = 0, m_seq_step = 0;
  bool m_seq_whole_turn = false;
  bool m_file_started = false;
  std::vector<std::int32_t> m_resend;
  std::string m_combat_path, m_movement_path, m_game_path;
};

// Whether the player's order file has come in from the player's own machine
// (a session player with an address, its file in the save folder): what
// the player sent stands, and the host never plays that turn over it.
bool TCPIP_Host_Has_Players_Orders(std::int32_t player);

#pragma once

// What a network game knows of its session: the host, the players and their
// connections, both lobbies' modes, the chat histories and the file counter.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One player of the session (the host is player 0 and has no entry).
struct TTCPIP_Player_Info {
  std::int32_t Player_Number = 0;
  std::string Empire_Name;
  std::string Player_Name;
  std::string Address;
  std::int32_t Port = 0;
  std::string Status;
  // The session id of the player's connection; 0 when not connected.
  std::uint32_t DP_Id = 0;
};

class TTCPIP_Session_Information {
 public:
  static constexpr std::int32_t Default_Host_Port = 6598;
  static constexpr std::int32_t Default_Local_Port = 6599;

  std::string Host_Address;
  std::int32_t Host_Port = Default_Host_Port;
  std::string Local_Address;
  std::int32_t Local_Port = Default_Local_Port;
  std::string Phone_Number;
  std::string Modem_Name;
  std::int32_t Player_Lobby_Mode = 0;
  std::string Local_Player_Name;
  std::uint8_t Local_Player_Number = 0;
  std::vector<std::string> Received_Chat_Lines;
  std::int32_t Host_Lobby_Mode = 0;
  std::uint32_t Host_DP_Id = 0;
  std::string Game_File_Path;
  std::vector<std::string> Host_Chat_Lines;
  std::int32_t File_Counter = 0;

  // A new host-side session: addresses, phone and modem emptied, default
  // ports, host lobby mode 0, no players, no game file, no host chat, file
  // counter 0. What the player side keeps stays.
  void Reset();

  std::int32_t Player_Count() const { return std::int32_t(m_players.size()); }
  // Slot 1..Player_Count.
  const TTCPIP_Player_Info& Player(std::int32_t slot) const { return m_players.at(slot - 1); }

  void Add_Player(std::int32_t number, const std::string& empire_name,
                  const std::string& player_name, const std::string& address, std::int32_t port,
                  const std::string& status, std::uint32_t dp_id);
  // The slot of the player with that number (the last when several carry
  // it); 0 when none.
  std::int32_t Find_Player(std::int32_t number) const;
  // The slot of the player whose connection has that session id; 0 when
  // none (or for id 0).
  std::int32_t Find_Player_By_DP_Id(std::uint32_t dp_id) const;
  void Update_Player(std::int32_t number, const std::string& empire_name,
                     const std::string& player_name, const std::string& address, std::int32_t port,
                     const std::string& status, std::uint32_t dp_id);
  void Remove_Player(std::int32_t number);

  std::string Get_Empire_Name(std::int32_t number) const;
  std::string Get_Player_Name(std::int32_t number) const;
  std::string Get_Address(std::int32_t number) const;
  std::string Get_Status(std::int32_t number) const;
  std::int32_t Get_Port(std::int32_t number) const;
  std::uint32_t Get_DP_Id(std::int32_t number) const;
  void Set_Status(std::int32_t number, const std::string& text);
  void Set_Player_Name(std::int32_t number, const std::string& text);
  void Set_Empire_Name(std::int32_t number, const std::string& text);

 private:
  const TTCPIP_Player_Info* m_Get(std::int32_t number) const;
  TTCPIP_Player_Info* m_Get(std::int32_t number);
  std::vector<TTCPIP_Player_Info> m_players;
};

extern std::unique_ptr<TTCPIP_Session_Information> TCPIP_Session_Information;

// The most lines a chat history keeps.
inline constexpr std::size_t TCPIP_Chat_Line_Limit = 1000;
// Drops the oldest lines while there are more than the limit.
void TCPIP_Trim_Chat_Lines(std::vector<std::string>& lines);
// Appends the line and trims.
void TCPIP_Add_Chat_Line(std::vector<std::string>& lines, const std::string& line);

// The session information's player count (0 without one), and every
// player's status emptied.
std::int32_t TCPIP_Funcs_Get_Player_Count();
void TCPIP_Funcs_Clear_Player_Statuses();

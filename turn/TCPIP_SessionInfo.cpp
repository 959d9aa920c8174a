// The session information of network play and the chat histories' limit.
#include "turn/TCPIP_SessionInfo.h"

// Holds the one shared record of a network session, its player list, and the helpers that keep
// chat histories short. The pointer is null while there is no session, which the free functions
// check before using it. Players are addressed by player number: the getters and setters go
// through m_Get, which relies on Find_Player to turn the number into a slot. Slots count from 1,
// so 0 can mean "not found", and they are positions in the list, not lasting identities.
std::unique_ptr<TTCPIP_Session_Information> TCPIP_Session_Information;

void TTCPIP_Session_Information::Reset() {
  Host_Address.clear();
  Local_Address.clear();
  Phone_Number.clear();
  Modem_Name.clear();
  Host_Port = Default_Host_Port;
  Local_Port = Default_Local_Port;
  Host_Lobby_Mode = 0;
  m_players.clear();
  Game_File_Path.clear();
  Host_Chat_Lines.clear();
  File_Counter = 0;
}

void TTCPIP_Session_Information::Add_Player(std::int32_t number, const std::string& empire_name,
                                            const std::string& player_name,
                                            const std::string& address, std::int32_t port,
                                            const std::string& status, std::uint32_t dp_id) {
  m_players.push_back({number, empire_name, player_name, address, port, status, dp_id});
}

// Searches from the end, so if a number was added twice the latest entry wins. The index runs one
// above the element it tests, which lets the unsigned counter stop at 0 without wrapping.
std::int32_t TTCPIP_Session_Information::Find_Player(std::int32_t number) const {
  for (std::size_t n = m_players.size(); n > 0; --n)
    if (m_players[n - 1].Player_Number == number) return std::int32_t(n);
  return 0;
}

std::int32_t TTCPIP_Session_Information::Find_Player_By_DP_Id(std::uint32_t dp_id) const {
  // 0 is what Get_DP_Id gives for an unknown player, so it must not match an entry that has no id.
  if (dp_id == 0) return 0;
  for (std::size_t n = m_players.size(); n > 0; --n)
    if (m_players[n - 1].DP_Id == dp_id) return std::int32_t(n);
  return 0;
}

const TTCPIP_Player_Info* TTCPIP_Session_Information::m_Get(std::int32_t number) const {
  const std::int32_t slot = Find_Player(number);
  return slot == 0 ? nullptr : &m_players[slot - 1];
}

// The pointer leads into the vector and is good only until a player is added or removed; use it at
// once and don't keep it.
TTCPIP_Player_Info* TTCPIP_Session_Information::m_Get(std::int32_t number) {
  const std::int32_t slot = Find_Player(number);
  return slot == 0 ? nullptr : &m_players[slot - 1];
}

// Replaces the whole entry, so unchanged values must be passed again. An unknown number is
// ignored, not added.
void TTCPIP_Session_Information::Update_Player(std::int32_t number, const std::string& empire_name,
                                               const std::string& player_name,
                                               const std::string& address, std::int32_t port,
                                               const std::string& status, std::uint32_t dp_id) {
  if (TTCPIP_Player_Info* player = m_Get(number))
    *player = {number, empire_name, player_name, address, port, status, dp_id};
}

void TTCPIP_Session_Information::Remove_Player(std::int32_t number) {
  const std::int32_t slot = Find_Player(number);
  // Later players move down one slot: with slots 1 to 3, removing slot 2 makes the third player
  // slot 2. Slots found earlier must be looked up again.
  if (slot > 0) m_players.erase(m_players.begin() + (slot - 1));
}

std::string TTCPIP_Session_Information::Get_Empire_Name(std::int32_t number) const {
  const TTCPIP_Player_Info* player = m_Get(number);
  return player ? player->Empire_Name : std::string();
}
std::string TTCPIP_Session_Information::Get_Player_Name(std::int32_t number) const {
  const TTCPIP_Player_Info* player = m_Get(number);
  return player ? player->Player_Name : std::string();
}
std::string TTCPIP_Session_Information::Get_Address(std::int32_t number) const {
  const TTCPIP_Player_Info* player = m_Get(number);
  return player ? player->Address : std::string();
}
std::string TTCPIP_Session_Information::Get_Status(std::int32_t number) const {
  const TTCPIP_Player_Info* player = m_Get(number);
  return player ? player->Status : std::string();
}
// 0 stands for an unknown player here, as empty text does in the getters above; Find_Player tells
// a missing player from an empty value.
std::int32_t TTCPIP_Session_Information::Get_Port(std::int32_t number) const {
  const TTCPIP_Player_Info* player = m_Get(number);
  return player ? player->Port : 0;
}
std::uint32_t TTCPIP_Session_Information::Get_DP_Id(std::int32_t number) const {
  const TTCPIP_Player_Info* player = m_Get(number);
  return player ? player->DP_Id : 0;
}
void TTCPIP_Session_Information::Set_Status(std::int32_t number, const std::string& text) {
  if (TTCPIP_Player_Info* player = m_Get(number)) player->Status = text;
}
void TTCPIP_Session_Information::Set_Player_Name(std::int32_t number, const std::string& text) {
  if (TTCPIP_Player_Info* player = m_Get(number)) player->Player_Name = text;
}
void TTCPIP_Session_Information::Set_Empire_Name(std::int32_t number, const std::string& text) {
  if (TTCPIP_Player_Info* player = m_Get(number)) player->Empire_Name = text;
}

void TCPIP_Trim_Chat_Lines(std::vector<std::string>& lines) {
  // Drops the oldest lines from the front: three lines over the limit remove the first three. The
  // size test also keeps the subtraction from reaching before the start of a shorter list.
  if (lines.size() > TCPIP_Chat_Line_Limit)
    lines.erase(lines.begin(), lines.end() - std::ptrdiff_t(TCPIP_Chat_Line_Limit));
}

void TCPIP_Add_Chat_Line(std::vector<std::string>& lines, const std::string& line) {
  lines.push_back(line);
  TCPIP_Trim_Chat_Lines(lines);
}

std::int32_t TCPIP_Funcs_Get_Player_Count() {
  return TCPIP_Session_Information ? TCPIP_Session_Information->Player_Count() : 0;
}

void TCPIP_Funcs_Clear_Player_Statuses() {
  if (!TCPIP_Session_Information) return;
  TTCPIP_Session_Information& info = *TCPIP_Session_Information;
  // Slots run from 1 up to and including the count, and each is turned into its player number
  // because Set_Status expects that.
  for (std::int32_t slot = 1; slot <= info.Player_Count(); ++slot)
    info.Set_Status(info.Player(slot).Player_Number, "");
}

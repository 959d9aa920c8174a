#pragma once

// The receiver of the session's events: it checks every message against the
// connection it came on, rebuilds files, and hands what arrives to the open
// lobby or, with none open, to its own fallback handling.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "turn/TCPIP_File_Receiver.h"

struct TNet_Player;
enum class TNet_Send_Result;

// What a lobby window provides to the receiver and the sender.
class TTCPIP_Lobby {
 public:
  virtual ~TTCPIP_Lobby() = default;
  // A message, or a complete file (file_path the temporary file, lines
  // empty), which the lobby copies during the call if it keeps it.
  virtual void OnMessage(std::uint32_t message_id, std::int32_t player_number,
                         std::uint32_t sender_dp_id, const std::string& line_1,
                         const std::string& line_2, const std::string& line_3,
                         const std::string& file_path) = 0;
  virtual void OnFilePortionReceived(std::uint32_t /*message_id*/, std::int32_t /*chunk*/,
                                     std::int32_t /*chunk_count*/) {}
  virtual void OnFilePortionSent(std::uint32_t /*message_id*/, std::int32_t /*player*/,
                                 std::int32_t /*chunk*/, std::int32_t /*chunk_count*/) {}
  virtual void OnFileSendComplete(std::uint32_t /*message_id*/, std::int32_t /*player*/) {}
  virtual void OnSessionLost() {}
};

// The main screen tells which lobbies are open (null for none); the host
// lobby is asked first.
void TCPIP_Set_Open_Lobbies(TTCPIP_Lobby* host_lobby, TTCPIP_Lobby* player_lobby);
// The open lobby the host lobby first, else the player lobby; null for none.
TTCPIP_Lobby* TCPIP_Open_Lobby();

class TDXPlay_EventReceiver {
 public:
  TDXPlay_EventReceiver();
  ~TDXPlay_EventReceiver();
  TDXPlay_EventReceiver(const TDXPlay_EventReceiver&) = delete;
  TDXPlay_EventReceiver& operator=(const TDXPlay_EventReceiver&) = delete;

  void DXPlay_OnOpen();
  void DXPlay_OnClose();
  void DXPlay_OnAddPlayer(const TNet_Player& player);
  void DXPlay_OnDeletePlayer(const TNet_Player& player);
  void DXPlay_OnSendComplete(std::uint32_t message_id, TNet_Send_Result result,
                             std::uint32_t send_ms);
  void DXPlay_OnSessionLost();
  void DXPlay_OnMessage(const TNet_Player& sender, const std::uint8_t* data, std::size_t size);
  // A peer broke the session's rules.
  void DXPlay_OnRefusal(const std::string& reason);
  void Default_OnMessage(std::uint32_t message_id, std::int32_t player_number,
                         std::uint32_t sender_dp_id, const std::string& line_1,
                         const std::string& line_2, const std::string& line_3,
                         const std::string& file_path);
  // Files being rebuilt (one at most per connection).
  std::size_t Files_Arriving() const { return m_files.Open_Files(); }

 private:
  void m_Check_Thread() const;
  void m_Refuse(const TNet_Player& sender, const std::string& reason);
  bool m_Player_Byte_Fits(const TNet_Player& sender, std::uint32_t message_id,
                          std::uint8_t player_number) const;
  std::int32_t m_Connection_Player(const TNet_Player& sender) const;
  void m_Unknown_Id(const TNet_Player& sender, std::uint32_t message_id);
  void m_Receive_Message(const TNet_Player& sender, const std::uint8_t* data, std::size_t size,
                         std::uint32_t message_id);
  void m_Receive_Chunk(const TNet_Player& sender, const std::uint8_t* data, std::size_t size);
  void m_Dispatch(std::uint32_t message_id, std::int32_t player_number, std::uint32_t sender_dp_id,
                  const std::string& line_1, const std::string& line_2, const std::string& line_3,
                  const std::string& file_path);

  std::thread::id m_main_thread;
  TTCPIP_File_Receiver m_files;
  std::map<std::uint32_t, std::int32_t> m_unknown_ids;
};

extern std::unique_ptr<TDXPlay_EventReceiver> DXPlay_Event_Receiver;

#pragma once

// The routines of network play below the lobbies: the session component's
// life, the connection, sending messages and files, the chunk clock, the
// local addresses and the temporary files of transfers.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/Lists_ByteList.h"
#include "platform/Net_Session.h"

// How fast files go out, and what a receiver takes. The chunk clock sends up
// to Chunks_Per_Step chunks each time its countdown (Countdown_Ms) runs out;
// a countdown of 0 sends every frame. Starting the session component takes
// them from the game settings when those are loaded.
struct TTCPIP_Transfer_Settings {
  double Countdown_Ms = 0;
  std::int32_t Chunks_Per_Step = 64;
  // The largest file a receiver rebuilds.
  std::int64_t File_Size_Cap = std::int64_t(64) << 20;
  // Messages of unknown ids a player may send before the host drops it.
  std::int32_t Unknown_Id_Limit = 16;
};
// One chunk every 100 ms, at most one a frame.
inline constexpr TTCPIP_Transfer_Settings TCPIP_Paced_Transfer_Settings{100, 1,
                                                                        std::int64_t(64) << 20, 16};
void TCPIP_Funcs_Set_Transfer_Settings(const TTCPIP_Transfer_Settings& settings);
const TTCPIP_Transfer_Settings& TCPIP_Funcs_Get_Transfer_Settings();
// What the session component allows its peers; taken when it is created.
void TCPIP_Funcs_Set_Session_Limits(const TNet_Limits& limits);

// ---- The session component ----
// Creates the event receiver and the component (no provider chosen); true.
bool TCPIP_Funcs_Start_DirectPlay();
// Closes the session and frees both; true.
bool TCPIP_Funcs_Stop_DirectPlay();
// The component while it exists, else null.
TNet_Session* TCPIP_Funcs_Session();
// Chooses the provider by the game options' provider kind (1 TCP/IP; the
// modem provider is not available) with the session information's host
// address and port; unless skip_session_list, looks the host's address up.
// False without a provider or when the address is not found.
bool TCPIP_Funcs_Set_Connection(bool skip_session_list);
// Opens the session "OVX Game" with the local player "Host".
bool TCPIP_Funcs_Host_Session();
// Joins the host's session "OVX Game" under the player name.
bool TCPIP_Funcs_Join_Session(const std::string& player_name);
std::uint32_t TCPIP_Funcs_Get_Local_DP_Id();
// The one provider, TCP/IP (kind 1).
void TCPIP_Funcs_Get_Service_Providers(TbyteList& kinds, std::vector<std::string>& names);
// No modems: the list stays empty, false.
bool TCPIP_Funcs_Get_Modem_Names(std::vector<std::string>& names);
// The IPv4 addresses of this machine's interfaces that are up, loopback
// left out, at most 11, as dotted text.
void TCPIP_Funcs_Get_Local_Addresses(std::vector<std::string>& addresses);
// Raises the session's queued events (the main screen's frame loop, between
// frames).
void TCPIP_Funcs_Process_Events();

// ---- Sending ----
bool TCPIP_Funcs_Send_Message(std::uint32_t message_id, std::int32_t to_port,
                              const std::string& to_address, std::uint32_t to_dp_id,
                              const std::string& line_1, const std::string& line_2,
                              const std::string& line_3, std::int32_t from_port,
                              const std::string& from_address, std::uint8_t from_player);
bool TCPIP_Funcs_Send_Big_Chat_Message(std::uint32_t message_id, std::int32_t to_port,
                                       const std::string& to_address, std::uint32_t to_dp_id,
                                       const std::string& line_1, const std::string& line_2,
                                       const std::string& line_3, std::int32_t from_port,
                                       const std::string& from_address, std::uint8_t from_player);
// Message 8 with the line to every session player with an address.
void TCPIP_Funcs_Host_Send_Chat_Message(const std::string& line);
// Starts sending the file in chunks; false while another file is going out.
bool TCPIP_Funcs_Send_File(std::uint32_t message_id, std::int32_t to_port,
                           const std::string& to_address, std::int32_t to_player,
                           std::uint32_t to_dp_id, const std::string& file_path,
                           std::int32_t file_number, std::int32_t from_port,
                           const std::string& from_address, std::uint8_t from_player);
bool TCPIP_Funcs_Is_Sending_File();
// The chunk clock: the main screen's timer step calls it last, with the
// frame's elapsed time clamped to 500 ms.
void TCPIP_Funcs_File_Chunk_Timer(double elapsed_ms);

// ---- Temporary files ----
// Deletes the temporary folder's entries whose names contain ".dat" or
// ".emp" (at most 5,000 entries looked at).
void TCPIP_Funcs_Clear_Temp_Transfer_Files();

// ---- The network log ----
// Whether the network log is on (debug switch 16).
bool TCPIP_Network_Log_On();
// Writes a line of the network log, or hands it to the sink while one is set
// (a test's record of the lines).
void TCPIP_Log(const std::string& line);
void TCPIP_Set_Log_Sink(std::function<void(const std::string&)> sink);

#pragma once

// The three records of the network protocol (a message, a long chat line, a
// file chunk), byte for byte, and the catalogue of message ids.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr std::size_t TCPIP_Message_Record_Size = 168;
inline constexpr std::size_t TCPIP_Big_Chat_Record_Size = 616;
inline constexpr std::size_t TCPIP_File_Chunk_Record_Size = 2020;
inline constexpr std::size_t TCPIP_Chunk_Data_Size = 2000;
inline constexpr std::size_t TCPIP_Line_Width = 51;
inline constexpr std::size_t TCPIP_Big_Line_Width = 501;

// The message ids.
enum TTCPIP_Message_Id : std::uint32_t {
  Connect_To_Host = 1,
  Chat_Message = 2,
  Quit_Message = 3,
  Player_Connected = 4,
  Player_Rejoined = 5,
  All_Players_Connected = 6,
  All_Players_Connected_To_Game_In_Progress = 7,
  Host_Chat_Message = 8,
  Player_Unknown_Name = 9,
  Host_Quit = 10,
  Empire_File = 11,
  Game_Setup_File = 12,
  Game_File = 13,
  Combat_Log_File = 14,
  Movement_Log_File = 15,
  Events_File = 16,
  Stats_File = 17,
  Player_Order_File = 18,
  Big_Chat_Message = 19,
  Host_Big_Chat_Message = 20,
  // The rejoin proof: the host hands a new player its token (lines 1 and 2,
  // line 3 the game's key), asks a returning one to prove it holds it (line
  // 1 a fresh challenge, line 3 the game's key), and the player answers
  // (lines 1 and 2).
  Join_Token = 21,
  Join_Challenge = 22,
  Join_Proof = 23,
};

enum class TTCPIP_Record_Kind { None, Message, Big_Chat, File_Chunk };
TTCPIP_Record_Kind TCPIP_Record_Kind_Of(std::uint32_t message_id);
// 0 for None.
std::size_t TCPIP_Record_Size(TTCPIP_Record_Kind kind);
// Who may send the id: the host only, players only.
bool TCPIP_Is_Host_Message(std::uint32_t message_id);
bool TCPIP_Is_Player_Message(std::uint32_t message_id);

// The id's display name (string table); empty outside 1..20.
std::string TCPIP_Funcs_Get_Message_Name(std::uint32_t message_id);

// A message or long chat record. Lines hold the text as it stands in the
// field (blank-padded to the field's width); Lengths what the sender wrote.
struct TTCPIP_Message_Fields {
  std::uint32_t Message_Id = 0;
  std::uint8_t Player_Number = 0;
  std::array<std::uint16_t, 3> Lengths{};
  std::array<std::string, 3> Fields;
};

// Builds the record of the kind the id names (message or long chat; the
// long chat's third line is 501 wide): each text's first characters in its
// field, blanks after; its whole length (at most 65,535) in its length field.
std::vector<std::uint8_t> TCPIP_Build_Message_Record(std::uint32_t message_id,
                                                     std::uint8_t player_number,
                                                     const std::array<std::string, 3>& lines,
                                                     bool big_chat);
// Reads the fields of a record of exactly its size; false otherwise.
bool TCPIP_Read_Message_Record(const std::uint8_t* data, std::size_t size, bool big_chat,
                               TTCPIP_Message_Fields& fields);
// The line a receiver keeps: empty for length 0, else the first length
// characters of the field (the whole field when longer), without leading and
// trailing blanks and control characters.
std::string TCPIP_Received_Line(const TTCPIP_Message_Fields& fields, int line);
// Blanks and control characters removed from both ends.
std::string TCPIP_Trim_Line(const std::string& text);

struct TTCPIP_File_Chunk {
  std::uint32_t Message_Id = 0;
  std::uint8_t Player_Number = 0;
  std::uint16_t Chunk_Number = 0;
  std::uint16_t Chunk_Count = 0;
  std::uint32_t File_Number = 0;
  std::uint16_t Data_Length = 0;
  std::array<std::uint8_t, TCPIP_Chunk_Data_Size> Data{};
};

// The whole 2,020 bytes; data beyond the data length is written as 0.
std::vector<std::uint8_t> TCPIP_Build_File_Chunk_Record(const TTCPIP_File_Chunk& chunk);
// False unless the size is 2,020 and the data length at most 2,000.
bool TCPIP_Read_File_Chunk_Record(const std::uint8_t* data, std::size_t size,
                                  TTCPIP_File_Chunk& chunk);

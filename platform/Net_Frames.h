#pragma once

// The frames of the session transport: how the bytes of one TCP stream are
// cut into frames, and the bodies of the frames that run a session.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A frame on the stream: a 32-bit little-endian length, then that many
// bytes: the kind (one byte) and the body.
enum class TNet_Frame_Kind : std::uint8_t {
  Join = 1,            // player to host: session name, player name
  Welcome = 2,         // host to player: the player's id, the host's id
  Refused = 3,         // host to player: the join was refused
  Data = 4,            // either way: the other player's id, the message
  Player_Added = 5,    // host to player: id, name
  Player_Deleted = 6,  // host to player: id
};

// The largest message a session carries (the largest record of the game's
// protocol) and the longest frame: kind, id and that message.
inline constexpr std::size_t Net_Largest_Message = 2020;
inline constexpr std::size_t Net_Frame_Bound = 1 + 4 + Net_Largest_Message;
// Session and player names are cut to this many bytes.
inline constexpr std::size_t Net_Name_Bound = 64;

struct TNet_Frame {
  TNet_Frame_Kind Kind = TNet_Frame_Kind::Data;
  std::vector<std::uint8_t> Body;
};

// The whole frame, length first.
std::vector<std::uint8_t> Encode_Net_Frame(TNet_Frame_Kind kind, const std::uint8_t* body,
                                           std::size_t size);

// Cuts a stream into frames. It holds at most one unfinished frame, so what
// it keeps for a peer stays below the frame bound. A length of 0 or beyond
// the bound, or an unknown kind, breaks the stream: Feed answers false, keeps
// the reason and takes nothing more.
class TNet_Frame_Reader {
 public:
  bool Feed(const std::uint8_t* data, std::size_t size, std::vector<TNet_Frame>& frames);
  const std::string& Error() const { return m_error; }
  bool Broken() const { return !m_error.empty(); }

 private:
  bool m_Take_Length();
  std::uint8_t m_length_bytes[4] = {};
  std::size_t m_length_have = 0;
  std::size_t m_length = 0;
  std::vector<std::uint8_t> m_frame;
  std::string m_error;
};

// ---- Bodies ----

struct TNet_Join {
  std::string Session_Name;
  std::string Player_Name;
};
std::vector<std::uint8_t> Encode_Net_Join(const TNet_Join& join);
std::optional<TNet_Join> Decode_Net_Join(const std::vector<std::uint8_t>& body);

// Welcome (player id, host id), Data (other id, message), Player_Added (id,
// name), Player_Deleted (id): a 32-bit id first, then the rest.
std::vector<std::uint8_t> Encode_Net_Id_Body(std::uint32_t id, const std::uint8_t* rest,
                                             std::size_t size);
// The id of an id body; nullopt when the body is shorter than 4 bytes.
std::optional<std::uint32_t> Net_Body_Id(const std::vector<std::uint8_t>& body);
std::uint32_t Net_Read_U32(const std::uint8_t* bytes);
void Net_Write_U32(std::uint8_t* bytes, std::uint32_t value);

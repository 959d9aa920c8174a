#pragma once

// The proof that lets a player back into a network game: a random token the
// host hands each new player once, kept by both sides outside the game file,
// and the answers to the host's fresh challenges computed under it, so the
// token itself never travels again.

#include <cstdint>
#include <map>
#include <string>

// Bytes of a token and of a challenge; both travel as lower-case hex text.
inline constexpr std::size_t TCPIP_Token_Bytes = 32;
inline constexpr std::size_t TCPIP_Challenge_Bytes = 16;

// Random bytes from the operating system's secure source, as hex.
std::string TCPIP_New_Secret(std::size_t bytes);
// The answer to the challenge under the token (hex of the authenticator);
// empty when either is not hex of its size.
std::string TCPIP_Proof_Answer(const std::string& challenge, const std::string& token);
// Whether the answer is the one the token gives the challenge (in constant
// time).
bool TCPIP_Proof_Matches(const std::string& challenge, const std::string& token,
                         const std::string& answer);
// Whether the text is lower-case hex of that many bytes.
bool TCPIP_Is_Hex_Of(const std::string& text, std::size_t bytes);

// What the host keeps of a game's players: the game's key (which names the
// game to its players) and each player number's token. Kept in the host's
// own file beside the user's settings, one line each.
class TTCPIP_Host_Tokens {
 public:
  // The file of the game with that bare save name; empty for an unsafe name.
  static std::string File_Of(const std::string& bare_game_name);
  // Reads the file; a missing or broken file gives a new key and no tokens.
  void Load(const std::string& path);
  bool Save(const std::string& path) const;
  void New_Game();

  const std::string& Game_Key() const { return m_key; }
  // Empty when the player has none.
  std::string Token(std::int32_t number) const;
  // A new token for the player, replacing any it had.
  std::string Give_Token(std::int32_t number);
  void Forget(std::int32_t number) { m_tokens.erase(number); }

 private:
  std::string m_key;
  std::map<std::int32_t, std::string> m_tokens;
};

// The player's token of the game with that key: kept in its user folder
// under the key. Empty when none is kept or the key is not a key.
std::string TCPIP_Read_Player_Token(const std::string& game_key);
bool TCPIP_Keep_Player_Token(const std::string& game_key, const std::string& token);

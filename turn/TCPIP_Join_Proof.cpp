// Tokens, challenges and answers of the rejoin proof, and where each side
// keeps its tokens.
#include "turn/TCPIP_Join_Proof.h"

#include <sodium.h>

#include <sstream>
#include <stdexcept>
#include <vector>

#include "core/Path_Settings.h"
#include "platform/Game_Files.h"

namespace {

constexpr char Tcpip_Token_Folder[] = "Network\\";
// A full file fits well within this: 255 players at up to 69 bytes a line, plus 33 for the key
// line, come to at most 17628 bytes.
constexpr std::size_t Tcpip_Token_File_Limit = 64 * 1024;

// Run before each use of randomness or the authenticator. sodium_init gives 1 when the library has
// already started, so repeated calls pass and only a negative result throws.
void Tcpip_Start_Sodium() {
  if (sodium_init() < 0) throw std::runtime_error("The secure random source cannot start");
}

// sodium_bin2hex also writes a closing zero, so the buffer has one extra place that pop_back
// removes: 32 bytes need 65 characters and give 64.
std::string Tcpip_To_Hex(const unsigned char* bytes, std::size_t size) {
  std::string hex(size * 2 + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), bytes, size);
  hex.pop_back();
  return hex;
}

// The caller sizes the vector first, and that size is the length demanded of the text. The check
// before decoding also refuses upper-case digits, which sodium_hex2bin would take.
bool Tcpip_From_Hex(const std::string& hex, std::vector<unsigned char>& bytes) {
  if (!TCPIP_Is_Hex_Of(hex, bytes.size())) return false;
  std::size_t got = 0;
  return sodium_hex2bin(bytes.data(), bytes.size(), hex.data(), hex.size(), nullptr, &got,
                        nullptr) == 0 &&
         got == bytes.size();
}

// In the user's folder; none while that is not a whole path, so that no
// token lands in whatever the current folder is.
std::string Tcpip_Token_Folder_Path() {
  const std::string folder =
      Path_Settings ? Path_Settings->Get_User_Folder(Tcpip_Token_Folder) : "";
  return folder.empty() || folder.front() != '/' ? std::string() : folder;
}

// A file that is absent, too large, reached through a link or unreadable gives the same false, so
// callers treat them all as no file.
bool Tcpip_Read_Small_File(const std::string& game_path, std::string& bytes) {
  return Game_Files::File_Exists(game_path) &&
         Game_Files::Read_Whole_File(Game_Files::Real_Path(game_path), bytes,
                                     Tcpip_Token_File_Limit,
                                     Game_Files::Links::Refused) == Game_Files::Read_Refusal::None;
}

// Creates the token folder on first use, so the path given must lie directly in that folder.
bool Tcpip_Write_Small_File(const std::string& game_path, const std::string& bytes) {
  const std::string folder = Tcpip_Token_Folder_Path();
  return !folder.empty() && Game_Files::Create_Folder(folder) &&
         Game_Files::Write_File_Replacing(game_path, bytes);
}

}  // namespace

// Upper case is refused, so a given value has just one spelling as a key, a token or a file name.
bool TCPIP_Is_Hex_Of(const std::string& text, std::size_t bytes) {
  if (text.size() != bytes * 2) return false;
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

// The raw bytes are wiped once the hex text is made; that text, twice as long as the count asked
// for, is the copy the caller keeps.
std::string TCPIP_New_Secret(std::size_t bytes) {
  Tcpip_Start_Sodium();
  std::vector<unsigned char> secret(bytes);
  randombytes_buf(secret.data(), secret.size());
  const std::string hex = Tcpip_To_Hex(secret.data(), secret.size());
  sodium_memzero(secret.data(), secret.size());
  return hex;
}

std::string TCPIP_Proof_Answer(const std::string& challenge, const std::string& token) {
  // The decoded token serves directly as the authenticator's key, so the two sizes must stay
  // equal.
  static_assert(crypto_auth_KEYBYTES == TCPIP_Token_Bytes);
  Tcpip_Start_Sodium();
  std::vector<unsigned char> message(TCPIP_Challenge_Bytes), key(TCPIP_Token_Bytes);
  // A player without a kept token arrives here with an empty one and gets an empty answer, which
  // the player's lobby takes as the sign to send nothing.
  if (!Tcpip_From_Hex(challenge, message) || !Tcpip_From_Hex(token, key)) return {};
  unsigned char tag[crypto_auth_BYTES];
  crypto_auth(tag, message.data(), message.size(), key.data());
  sodium_memzero(key.data(), key.size());
  return Tcpip_To_Hex(tag, sizeof tag);
}

bool TCPIP_Proof_Matches(const std::string& challenge, const std::string& token,
                         const std::string& answer) {
  Tcpip_Start_Sodium();
  std::vector<unsigned char> message(TCPIP_Challenge_Bytes), key(TCPIP_Token_Bytes),
      tag(crypto_auth_BYTES);
  if (!Tcpip_From_Hex(challenge, message) || !Tcpip_From_Hex(token, key) ||
      !Tcpip_From_Hex(answer, tag))
    return false;
  // Computes the tag again from the host's own copy of the token and compares it with the decoded
  // answer.
  const bool matches =
      crypto_auth_verify(tag.data(), message.data(), message.size(), key.data()) == 0;
  sodium_memzero(key.data(), key.size());
  return matches;
}

// ---- The host's file ----

std::string TTCPIP_Host_Tokens::File_Of(const std::string& bare_game_name) {
  const std::string folder = Tcpip_Token_Folder_Path();
  // Separators are refused as well, so the file lies directly in the token folder: "Duel" gives
  // "Duel_host.tok" there.
  if (folder.empty() || !Game_Files::Is_Safe_Relative_Path(bare_game_name) ||
      bare_game_name.find_first_of("\\/") != std::string::npos)
    return {};
  return folder + bare_game_name + "_host.tok";
}

void TTCPIP_Host_Tokens::New_Game() {
  m_key = TCPIP_New_Secret(TCPIP_Challenge_Bytes);
  m_tokens.clear();
}

// The first line the key, then one line per player: its number, a blank and
// its token. A file that does not read whole gives a new game.
void TTCPIP_Host_Tokens::Load(const std::string& path) {
  std::string bytes;
  // Starting from a new game means that each early return below leaves a fresh key and no tokens.
  New_Game();
  if (path.empty() || !Tcpip_Read_Small_File(path, bytes)) return;
  std::istringstream in(bytes);
  std::string key;
  if (!std::getline(in, key) || !TCPIP_Is_Hex_Of(key, TCPIP_Challenge_Bytes)) return;
  // Gathered apart and moved in only at the end, so a bad line late in the file cannot leave half
  // of the players loaded.
  std::map<std::int32_t, std::string> tokens;
  std::int32_t number = 0;
  std::string token;
  while (in >> number >> token) {
    if (number < 1 || number > 255 || !TCPIP_Is_Hex_Of(token, TCPIP_Token_Bytes)) return;
    tokens[number] = token;
  }
  // The loop also stops at text that is not a number. That leaves the end unreached, and the whole
  // file is then refused.
  if (!in.eof()) return;
  m_key = key;
  m_tokens = std::move(tokens);
}

// An empty path is what File_Of gives for a name it refuses, so nothing is written for such a
// game.
bool TTCPIP_Host_Tokens::Save(const std::string& path) const {
  if (path.empty()) return false;
  std::string bytes = m_key + "\n";
  for (const auto& [number, token] : m_tokens) bytes += std::to_string(number) + " " + token + "\n";
  return Tcpip_Write_Small_File(path, bytes);
}

std::string TTCPIP_Host_Tokens::Token(std::int32_t number) const {
  const auto found = m_tokens.find(number);
  return found == m_tokens.end() ? std::string() : found->second;
}

// Changes only the map in memory; the token outlasts this object only once Save has run.
std::string TTCPIP_Host_Tokens::Give_Token(std::int32_t number) {
  return m_tokens[number] = TCPIP_New_Secret(TCPIP_Token_Bytes);
}

// ---- The player's files ----

std::string TCPIP_Read_Player_Token(const std::string& game_key) {
  const std::string folder = Tcpip_Token_Folder_Path();
  std::string bytes;
  // The key becomes a file name, so it must be exactly 32 hex digits; that keeps separators and
  // dots out of the path.
  if (folder.empty() || !TCPIP_Is_Hex_Of(game_key, TCPIP_Challenge_Bytes) ||
      !Tcpip_Read_Small_File(folder + game_key + ".tok", bytes))
    return {};
  return TCPIP_Is_Hex_Of(bytes, TCPIP_Token_Bytes) ? bytes : std::string();
}

// The file holds the 64 digits alone, with no line end, because reading demands exactly that
// length. A later token for the same game replaces the earlier one.
bool TCPIP_Keep_Player_Token(const std::string& game_key, const std::string& token) {
  const std::string folder = Tcpip_Token_Folder_Path();
  return !folder.empty() && TCPIP_Is_Hex_Of(game_key, TCPIP_Challenge_Bytes) &&
         TCPIP_Is_Hex_Of(token, TCPIP_Token_Bytes) &&
         Tcpip_Write_Small_File(folder + game_key + ".tok", token);
}

// Password hashes, the proof of a password that carries its own change to the
// host, and the codes offered for a reset.
#include "empire/Empire_Password.h"

#include <sodium.h>

#include <array>
#include <stdexcept>
#include <vector>

#include "core/GameStringUtilities.h"

namespace {

// sodium_init may be called repeatedly and answers 1 once the library is ready, so only a negative
// result is a failure. Functions here call this before they use the library.
void Start_Library() {
  if (sodium_init() < 0) throw std::runtime_error("The password library cannot start");
}

// The longest password a proof may carry, so that a hostile proof cannot
// ask for any amount of memory.
constexpr std::size_t Longest_Proved_Password = 1024;
// Serves as the key of the keyed hash in Proof_Key, keeping proof keys apart from other uses of
// the stored hash. Both sides must use the same text, or no proof opens.
constexpr char Proof_Key_Context[] = "ovx own password change proof";
// A 24-byte nonce and a 16-byte tag, so a proof is 40 bytes longer than its password.
constexpr std::size_t Proof_Overhead =
    crypto_aead_xchacha20poly1305_ietf_NPUBBYTES + crypto_aead_xchacha20poly1305_ietf_ABYTES;

using TProof_Key = std::array<unsigned char, crypto_aead_xchacha20poly1305_ietf_KEYBYTES>;

// The key depends on the stored hash alone, so player and host each derive it without exchanging
// it. Callers wipe it after use.
TProof_Key Proof_Key(const std::string& stored_hash) {
  TProof_Key key;
  crypto_generichash(key.data(), key.size(),
                     reinterpret_cast<const unsigned char*>(stored_hash.data()), stored_hash.size(),
                     reinterpret_cast<const unsigned char*>(Proof_Key_Context),
                     sizeof Proof_Key_Context - 1);
  return key;
}

// Both hashes, each after its length, so that no two pairs give the same
// bytes.
std::string Proof_Binding(const std::string& stored_hash, const std::string& new_hash) {
  // For "ab" and "c" this gives "2:ab1:c", for "a" and "bc" it gives "1:a2:bc"; joined without
  // lengths, both would be "abc".
  return Int_To_Text(static_cast<std::int32_t>(stored_hash.size())) + ":" + stored_hash +
         Int_To_Text(static_cast<std::int32_t>(new_hash.size())) + ":" + new_hash;
}

}  // namespace

std::string Hash_Password(const std::string& password) {
  if (password.empty()) return {};
  Start_Library();
  char hash[crypto_pwhash_STRBYTES];
  // A new random salt goes into each hash, so hashing one password twice gives different texts. A
  // password is therefore checked with Password_Matches_Hash, not by comparing hashes.
  if (crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
    throw std::runtime_error("Not enough memory to hash a password");
  return hash;
}

bool Password_Matches_Hash(const std::string& hash, const std::string& text) {
  // Also starts the library for the call below. An empty hash fails here, so it matches no text,
  // not even an empty one; callers must handle an empire without a password themselves.
  if (!Is_Password_Hash(hash)) return false;
  return crypto_pwhash_str_verify(hash.c_str(), text.data(), text.size()) == 0;
}

bool Same_Password_Hash(const std::string& a, const std::string& b) {
  // sodium_memcmp needs equal lengths, so a difference in length is answered at once.
  if (a.size() != b.size()) return false;
  if (a.empty()) return true;
  Start_Library();
  return sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

bool Is_Password_Hash(const std::string& text) {
  // Only a hash of our own cost: one read from a damaged or hostile file
  // could otherwise ask for any amount of memory and time to check.
  if (text.size() >= crypto_pwhash_STRBYTES || !text.starts_with(crypto_pwhash_STRPREFIX))
    return false;
  Start_Library();
  // Answers 0 only for a hash with exactly these costs. Changing the limits would make every hash
  // stored earlier fail here, and with it Password_Matches_Hash.
  return crypto_pwhash_str_needs_rehash(text.c_str(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                        crypto_pwhash_MEMLIMIT_INTERACTIVE) == 0;
}

std::string Seal_Password_Proof(const std::string& stored_hash, const std::string& new_hash,
                                const std::string& password) {
  if (password.size() > Longest_Proved_Password)
    throw std::runtime_error("A password too long to prove");
  Start_Library();
  TProof_Key key = Proof_Key(stored_hash);
  const std::string binding = Proof_Binding(stored_hash, new_hash);
  // Holds the nonce, the encrypted password and the tag, in that order. A password of 8 bytes
  // takes 48.
  std::vector<unsigned char> sealed(Proof_Overhead + password.size());
  unsigned char* nonce = sealed.data();
  randombytes_buf(nonce, crypto_aead_xchacha20poly1305_ietf_NPUBBYTES);
  unsigned long long length = 0;
  // The binding is authenticated but not included in the proof, so the host must rebuild it from
  // the same two hashes.
  crypto_aead_xchacha20poly1305_ietf_encrypt(
      nonce + crypto_aead_xchacha20poly1305_ietf_NPUBBYTES, &length,
      reinterpret_cast<const unsigned char*>(password.data()), password.size(),
      reinterpret_cast<const unsigned char*>(binding.data()), binding.size(), nullptr, nonce,
      key.data());
  sodium_memzero(key.data(), key.size());
  // sodium_bin2hex also writes a closing null, hence the extra character, which pop_back removes:
  // 48 bytes need room for 97 and give 96 digits.
  std::string hex(sealed.size() * 2 + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), sealed.data(), sealed.size());
  hex.pop_back();
  return hex;
}

bool Open_Password_Proof(const std::string& stored_hash, const std::string& new_hash,
                         const std::string& proof, std::string& password) {
  password.clear();
  const std::size_t size = proof.size() / 2;
  // Limits the size to 40 to 1064 bytes before anything is allocated, and keeps the later
  // subtraction of Proof_Overhead from wrapping below zero.
  if (proof.size() % 2 != 0 || size < Proof_Overhead ||
      size > Proof_Overhead + Longest_Proved_Password)
    return false;
  Start_Library();
  std::vector<unsigned char> sealed(size);
  std::size_t decoded = 0;
  // With no characters to ignore, decoding stops at the first that is not a hexadecimal digit, and
  // the proof is refused.
  if (sodium_hex2bin(sealed.data(), sealed.size(), proof.data(), proof.size(), nullptr, &decoded,
                     nullptr) != 0 ||
      decoded != size)
    return false;
  TProof_Key key = Proof_Key(stored_hash);
  const std::string binding = Proof_Binding(stored_hash, new_hash);
  std::string opened(size - Proof_Overhead, '\0');
  unsigned long long length = 0;
  const unsigned char* nonce = sealed.data();
  const bool open = crypto_aead_xchacha20poly1305_ietf_decrypt(
                        reinterpret_cast<unsigned char*>(opened.data()), &length, nullptr,
                        nonce + crypto_aead_xchacha20poly1305_ietf_NPUBBYTES,
                        size - crypto_aead_xchacha20poly1305_ietf_NPUBBYTES,
                        reinterpret_cast<const unsigned char*>(binding.data()), binding.size(),
                        nonce, key.data()) == 0;
  sodium_memzero(key.data(), key.size());
  // Without a verified tag, password stays empty. A proof of an empty password also opens, so
  // callers must go by the result and not by whether the text is empty.
  if (open) password = std::move(opened);
  Forget_Password(opened);
  return open;
}

void Forget_Password(std::string& password) {
  // The wipe must come before clear, which sets the size to 0. Unlike a plain memset,
  // sodium_memzero is not optimised away.
  if (!password.empty()) sodium_memzero(password.data(), password.size());
  password.clear();
}

std::string Generate_Password_Code() {
  Start_Library();
  std::string code;
  for (int i = 0; i < 3; ++i)
    code += Int_To_Text(static_cast<std::int32_t>(11 + randombytes_uniform(89)));
  return code;
}

std::string Generate_Reset_Code() {
  Start_Library();
  // Leaves out the closing null, which could otherwise be drawn into a code; 32 letters remain,
  // worth 5 bits each.
  constexpr std::uint32_t letter_count = sizeof Reset_Code_Letters - 1;
  std::string code;
  for (std::size_t i = 0; i < Reset_Code_Length; ++i)
    code += Reset_Code_Letters[randombytes_uniform(letter_count)];
  return code;
}

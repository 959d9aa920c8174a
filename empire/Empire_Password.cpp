#include "empire/Empire_Password.h"

#include <sodium.h>

#include <stdexcept>

#include "core/GameStringUtilities.h"

namespace {

void Start_Library() {
  if (sodium_init() < 0) throw std::runtime_error("The password library cannot start");
}

}  // namespace

std::string Hash_Password(const std::string& password) {
  if (password.empty()) return {};
  Start_Library();
  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
    throw std::runtime_error("Not enough memory to hash a password");
  return hash;
}

bool Password_Matches_Hash(const std::string& hash, const std::string& text) {
  if (!Is_Password_Hash(hash)) return false;
  return crypto_pwhash_str_verify(hash.c_str(), text.data(), text.size()) == 0;
}

bool Same_Password_Hash(const std::string& a, const std::string& b) {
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
  return crypto_pwhash_str_needs_rehash(text.c_str(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                        crypto_pwhash_MEMLIMIT_INTERACTIVE) == 0;
}

std::string Generate_Password_Code() {
  Start_Library();
  std::string code;
  for (int i = 0; i < 3; ++i)
    code += Int_To_Text(static_cast<std::int32_t>(11 + randombytes_uniform(89)));
  return code;
}

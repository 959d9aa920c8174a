#pragma once

// Empire passwords are kept only as salted hashes made by a standard key
// derivation function (Argon2id through libsodium), so that no saved game,
// order file or log holds a password in the clear. Codes offered to players
// come from the operating system's secure random source, never from the
// game's own generator.

#include <string>

// The hash of a password (a text that carries its own salt and cost);
// empty for an empty password.
std::string Hash_Password(const std::string& password);
// Whether the text is the password of the hash; false for a damaged hash.
bool Password_Matches_Hash(const std::string& hash, const std::string& text);
// Whether two stored hashes are the same, in a time that does not depend on
// where they differ.
bool Same_Password_Hash(const std::string& a, const std::string& b);
// Whether a stored text has the form of a hash made by Hash_Password.
bool Is_Password_Hash(const std::string& text);
// Three numbers from 11 to 99 written one after another.
std::string Generate_Password_Code();

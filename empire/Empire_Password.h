#pragma once

// Empire passwords are kept only as salted hashes made by a standard key
// derivation function (Argon2id through libsodium), so that no saved game,
// order file or log holds a password in the clear. Codes offered to players
// come from the operating system's secure random source, never from the
// game's own generator.

#include <cstddef>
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
// A player's proof, for a host that keeps only the stored hash, that the
// player knows the password of that hash and wants new_hash in its place:
// the password sealed (authenticated encryption) under a key derived from
// the stored hash and bound to both hashes. Someone with the stored hash
// alone cannot make one without the password; whoever holds the stored
// hash can open one, so a proof travels only to the host. Written as
// hexadecimal text.
std::string Seal_Password_Proof(const std::string& stored_hash, const std::string& new_hash,
                                const std::string& password);
// Opens a proof sealed for the two hashes; false for any other text. The
// password it held goes to password; the caller checks it against the hash.
bool Open_Password_Proof(const std::string& stored_hash, const std::string& new_hash,
                         const std::string& proof, std::string& password);
// Overwrites a password held in memory before the text is freed.
void Forget_Password(std::string& password);
// Three numbers from 11 to 99 written one after another.
std::string Generate_Password_Code();
// The letters a reset code is made of: capitals and digits that cannot be
// taken for one another (no I, O, 0 or 1).
inline constexpr char Reset_Code_Letters[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
inline constexpr std::size_t Reset_Code_Length = 16;
// A new password a host gives a player who lost theirs: Reset_Code_Length
// letters of Reset_Code_Letters, each drawn alone from the system's secure
// source (80 bits in all).
std::string Generate_Reset_Code();

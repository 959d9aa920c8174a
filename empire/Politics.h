#pragma once

// Carrying out diplomatic messages: what each of the 58 message kinds does
// to the parties, treaties put in force, packages handed over, the copies
// written to both parties' event logs; surrender, the freeing of a planet,
// and the names of message kinds and tones.

#include <cstdint>
#include <string>
#include <vector>

class TPolitics_Message_Values;
class TMessage_Package;
class TTreaty_Elements;

inline constexpr int Message_Kind_Count = 58;

// Messages that answer an earlier message, and proposals that wait for an
// answer.
bool Is_Answer_Kind(std::uint8_t kind);
bool Is_Proposal_Kind(std::uint8_t kind);

// Carries the message out and writes its copies: the target's copy quotes
// the text (the kind's own text when it is empty), behind a line naming the
// sender when prefix is set. False when the target is neither an empire nor
// an alliance.
bool Execute_Message(const TPolitics_Message_Values& message, const std::string& text, bool prefix);
// Both parties' records toward each other take the treaty.
void Execute_Accept_Treaty(std::uint8_t side_kind, std::int32_t side_id, std::uint8_t other_kind,
                           std::int32_t other_id, const TTreaty_Elements* elements);
// Hands the package's items from the giver to the receiver, in order; an
// item that fails ends the package.
void Execute_Package(std::uint8_t giver_kind, std::int32_t giver_id, std::uint8_t receiver_kind,
                     std::int32_t receiver_id, const TMessage_Package& package);
// The object changes hands when the giver owns it and both empires exist.
void Transfer_Space_Object(std::int32_t object_id, std::uint16_t from, std::uint16_t to,
                           std::uint8_t giver_kind, std::int32_t giver_id);
// Everything the surrendering side owns, its stores, designs and missing
// tech levels go to the receiver, while the game allows surrender.
void Execute_Surrender(std::uint8_t kind, std::int32_t id, std::uint8_t receiver_kind,
                       std::int32_t receiver_id);
// The planet leaves its owner for another empire; false when it is no
// planet or no empire could take it.
bool Execute_Free_Planet(std::int32_t planet_id);

// What the package windows and the scripts may put in a package of that
// item kind: the own side's things (own_items) or the other side's, with
// "any" first when asked for the other side; empty for an alliance side.
std::vector<std::int32_t> Get_Package_Candidates(std::uint8_t own_kind, std::int32_t own_id,
                                                 std::uint8_t other_kind, std::int32_t other_id,
                                                 std::uint8_t item_kind, bool own_items,
                                                 bool add_any);

// The kind's own text, with the named party or system put in.
std::string Default_Message_Text(const TPolitics_Message_Values& message);
// Empty outside 1..58 and 1..3.
std::string Get_Message_Kind_Name(int kind);
std::string Get_Message_Tone_Name(int tone);

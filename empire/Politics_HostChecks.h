#pragma once

// What the host checks in a diplomatic message a player sent before it
// carries it out: the sender is the player's own empire, an answer answers
// a proposal the player really received, the sender can give what it offers,
// and the treaties, alliance rules and game options allow the kind.

#include <cstdint>
#include <vector>

#include "empire/Politics_MessagePackage.h"

class TEmpire;

// True when the message may be queued or carried out. A refused message is
// written to the debug log and changes nothing. received holds the
// proposals the sending empire received.
bool Check_Player_Message(std::uint16_t sender, const TPolitics_Message_Values& message,
                          const std::vector<TPolitics_Message_Values>& received);

// Whether the message answers the proposal the sender received: its
// parties swapped and what it carries matching what the proposal carried.
bool Is_Answer_To(const TPolitics_Message_Values& answer, const TPolitics_Message_Values& proposal,
                  std::uint16_t sender);

// The proposals in the empire's event log that it has not answered yet.
std::vector<TPolitics_Message_Values> Unanswered_Proposals(const TEmpire& empire);

// Keeps of the empire's pending messages only those the host allows its
// player to send; received holds the proposals the empire had not answered
// before its player's record was read. Each proposal takes one answer, and
// the entries in the empire's log of the proposals answered are marked so.
void Keep_Allowed_Player_Messages(TEmpire& empire, std::vector<TPolitics_Message_Values> received);

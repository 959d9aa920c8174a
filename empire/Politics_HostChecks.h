#pragma once

// What the host checks in a diplomatic message a player sent before it
// carries it out: the sender is the player's own empire, an answer answers
// a proposal the player really received, the sender can give what it offers,
// and the treaties, alliance rules and game options allow the kind.

#include <cstdint>
#include <vector>

#include "empire/Politics_MessagePackage.h"

// True when the message may be queued or carried out. A refused message is
// written to the debug log and changes nothing. received holds the
// proposals the sending empire received.
bool Check_Player_Message(std::uint16_t sender, const TPolitics_Message_Values& message,
                          const std::vector<TPolitics_Message_Values>& received);

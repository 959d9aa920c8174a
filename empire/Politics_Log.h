#pragma once

// The texts and event-log entries that diplomacy writes: entries of the
// section of messages, numbered log messages with their placeholders put
// in, and the copies of a message in a party's log.

#include <cstdint>
#include <string>

#include "empire/Politics_TreatyElements.h"

class TEmpire;
class TEmpire_Log_Entry_List;
class TLog_Entry;
class TPolitics_Message_Values;

std::string Politics_Text(int entry);
std::string Log_Word(int n);
// The text with every placeholder that the entry holds (letter case
// ignored) replaced by the value.
std::string Put_Placeholder(const std::string& text, int entry, const std::string& value);

// A numbered log message's title and text.
struct TLog_Text {
  explicit TLog_Text(int message);
  std::string Title, Text;

  void Put_In_Text(int entry, const std::string& value);
  void Put_In_Both(int entry, const std::string& value);
  // A notice of diplomacy (grade 2, category 3, no pictures) in the
  // empire's log, owned by the empire.
  void Add_To(TEmpire& empire, std::int32_t first_id, std::int32_t second_id, TParty party,
              std::uint8_t entry_kind) const;
  // The same in the log of an empire or an alliance, owned by it; nothing
  // for a party that does not exist.
  void Add_To(TParty owner, std::int32_t first_id, std::int32_t second_id, TParty party,
              std::uint8_t entry_kind) const;
};

// The received or sent copy of a message in the log of the party (an empire
// or an alliance); nothing for a party that does not exist.
void Add_Message_Copy(std::uint8_t party_kind, std::int32_t party_id, bool received,
                      const TPolitics_Message_Values& message, const std::string& title,
                      const std::string& text);

// The received-message entry that a message to an alliance travels in as a
// proposal: its title and text name the sender and quote the sender's text.
void Make_Alliance_Proposal_Log_Entry(const TPolitics_Message_Values& message,
                                      const std::string& text,
                                      const TEmpire_Log_Entry_List& alliance_log,
                                      TLog_Entry& entry);

#pragma once

// The event log of an empire: entries with a title, a text, pictures, the
// place and the party they concern, in the order they were written.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "combat_model/Combat_MessageValues.h"
#include "empire/Politics_MessagePackage.h"

class TWriter;
class TReader;
class TLongintList;

// One picture of an entry: kind 0 none, 2 a picture file (the name is its
// path), 3 an empire's picture (its number as text), 4 an alliance's picture
// (its id as text), 5 the picture of a party of kind 3, 6 as picture mode 11
// names it.
// Entry kinds of a diplomatic message's two copies.
inline constexpr std::uint8_t Received_Message_Entry = 21;
inline constexpr std::uint8_t Sent_Message_Entry = 96;

struct TLog_Picture {
  std::uint8_t Kind = 0;
  std::string Name;
};

// The event picture of a picture number, as a large portrait when asked, in a
// file-name form.
std::string Get_Event_Log_Picture(std::int32_t picture, bool large, std::int32_t form);

class TLog_Entry {
 public:
  std::int32_t Entry_Id = 0;
  std::uint16_t Owner_Number = 0;  // stored as a byte
  std::int32_t First_Id = 0;       // as a rule a system id
  std::int32_t Second_Id = 0;      // as a rule a location in that system
  std::int32_t Game_Date = 0;
  std::uint16_t Current_Empire = 0;
  std::string Title;
  std::string Text;
  std::uint8_t Picture_Mode = 0;
  std::string Picture_1, Picture_2;
  std::uint8_t Party_Kind = 0;
  std::int32_t Party_Id = 0;
  std::uint8_t Entry_Kind = 0;
  std::uint8_t Grade = 0;
  std::uint8_t Category = 0;
  bool Read = false;
  bool Answered = false;
  // The diplomatic message of a received (21) or sent (96) message entry.
  std::optional<TPolitics_Message_Values> Message;
  // The result report of a combat entry.
  std::optional<TCombat_Message_Values> Combat;

  // Every field; the id becomes new_id when that is above 0.
  void Assign(const TLog_Entry& other, std::int32_t new_id);
  // The entry's two pictures, by its picture mode and, in mode 0, its kind.
  void Get_Pictures(TLog_Picture& first, TLog_Picture& second) const;
  void Mark_Answered() { Answered = true; }
  bool Has_Combat_Report() const { return Combat.has_value(); }

  bool Save_To_Stream(TWriter& writer) const;
  // False for a damaged message.
  bool Load_From_Stream(TReader& reader);
};

class TEmpire_Log_Entry_List {
 public:
  int Count() const { return static_cast<int>(m_entries.size()); }
  // The room for entries: count + 50 whenever the count passes it.
  int Capacity() const { return m_capacity; }
  std::int32_t Get_Last_Id() const { return m_last_id; }
  // nullptr outside 1..count.
  TLog_Entry* Get_Entry(int index) const;
  TLog_Entry* Get_Entry_By_Id(std::int32_t id) const;
  // Frees every entry; the last id stays.
  void Clear();
  // Takes the other's last id, then copies of its entries under new ids.
  void Assign(const TEmpire_Log_Entry_List& other);
  // The id after the last one (1 after 1,999,999,999) that no entry holds.
  std::int32_t Next_Entry_Id();
  // Appends a copy of the entry under a new id and answers the id.
  std::int32_t Add_Entry_Copy(const TLog_Entry& entry);
  void Delete_Entry(int index);
  // An entry written now, by the current empire, not read; answers its id.
  std::int32_t Add_Entry(std::uint16_t owner_number, std::int32_t first_id, std::int32_t second_id,
                         const std::string& title, const std::string& text,
                         std::uint8_t picture_mode, const std::string& picture_1,
                         const std::string& picture_2, std::uint8_t party_kind,
                         std::int32_t party_id, std::uint8_t entry_kind, std::uint8_t grade,
                         std::uint8_t category);
  // A message entry holding a copy of the message: received (kind 21) or
  // sent (kind 96), grade 3, category 11; answers its id.
  std::int32_t Add_Received_Message(std::uint16_t owner_number, std::int32_t first_id,
                                    const std::string& title, const std::string& text,
                                    const TPolitics_Message_Values& message);
  std::int32_t Add_Sent_Message(std::uint16_t owner_number, std::int32_t first_id,
                                const std::string& title, const std::string& text,
                                const TPolitics_Message_Values& message);
  // A combat entry (grade 2, category 4, no pictures, no party) holding a
  // copy of the report, of the kind the report gives the owner; answers its
  // id.
  std::int32_t Add_Combat_Entry(std::uint16_t owner_number, std::int32_t first_id,
                                std::int32_t second_id, const std::string& title,
                                const std::string& text, const TCombat_Message_Values& report);
  // Fills the entry as a received message written now, without adding it.
  void Fill_Received_Message_Entry(TLog_Entry& entry, std::uint16_t owner_number,
                                   std::int32_t first_id, const std::string& title,
                                   const std::string& text,
                                   const TPolitics_Message_Values& message) const;
  // The positions of the received diplomatic messages (kind 21) whose
  // sender is the party, in log order; deleting removes them all.
  std::vector<int> Find_Messages_From(std::uint8_t sender_kind, std::int32_t sender_id) const;
  void Delete_Messages_From(std::uint8_t sender_kind, std::int32_t sender_id);
  // Received diplomatic messages (kind 21) that propose something and wait
  // for an answer, answered or not.
  int Count_Proposals_Received() const;
  bool Has_Unread_Entries() const;
  void Mark_All_Read();
  // Entries of kind 10 of that date whose party is the empire.
  int Count_Kind_10_Entries(std::uint16_t empire_number, std::int32_t game_date) const;
  // Empties the list, then adds the id of every entry of kind 10 of that date.
  void Get_Kind_10_Entry_Ids(TLongintList& ids, std::int32_t game_date) const;
  // Empties the list, then adds the id of every entry of that date that
  // carries a combat report.
  void Get_Combat_Entry_Ids(TLongintList& ids, std::int32_t game_date) const;
  bool Has_Combat_Entry_For(std::int32_t combat_id) const;
  // Deletes every entry dated before the previous turn. Given an archive
  // (a human player's, read from and written back to its file by the
  // caller), those entries move into it first, and the archive then drops
  // what is older than archive_turns turns.
  void Purge_Old_Entries(TEmpire_Log_Entry_List* archive, std::int32_t archive_turns);

  bool Save_To_Stream(TWriter& writer) const;
  // Clears, reads the last id and the entries; each loaded entry takes a new
  // id after the stored last id.
  bool Load_From_Stream(TReader& reader);

 private:
  std::vector<std::unique_ptr<TLog_Entry>> m_entries;  // entry n at n - 1
  std::unordered_multiset<std::int32_t> m_ids;         // the entries' ids
  std::int32_t m_last_id = 0;
  int m_capacity = 0;

  // Deletes every entry dated before the date; with a target, copies each
  // into it first.
  void m_Remove_Entries_Before(std::int32_t date, TEmpire_Log_Entry_List* target);
};

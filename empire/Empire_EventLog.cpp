// The event log of an empire or an alliance, and its entries.

#include "empire/Empire_EventLog.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

#include "core/Global.h"
#include "core/Lists_LongIntList.h"
#include "core/Path_Settings.h"
#include "empire/Empire_Checks.h"
#include "empire/Politics.h"

namespace {

// Next_Entry_Id starts again at 1 after this id, so the counter stays well inside a signed 32-bit
// value.
constexpr std::int32_t Largest_Entry_Id = 1999999999;
// An entry takes 21 tagged values of at least one byte each.
constexpr std::int64_t Smallest_Entry_Bytes = 21;
// Room added beyond the entry that triggers the growth, so that a run of additions does not
// reallocate each time.
constexpr int Spare_Entries = 50;

// Entry kinds shown in picture mode 0 by an event picture, as (kind, picture).
constexpr std::pair<std::uint8_t, std::int32_t> Event_Pictures_By_Kind[] = {
    {1, 1},   {2, 2},   {3, 3},   {5, 4},   {12, 34},  {13, 35}, {14, 20}, {15, 21}, {16, 22},
    {17, 23}, {18, 24}, {19, 73}, {22, 42}, {23, 43},  {30, 45}, {31, 46}, {35, 51}, {36, 50},
    {37, 49}, {40, 55}, {41, 57}, {42, 58}, {43, 59},  {45, 64}, {47, 62}, {48, 63}, {49, 68},
    {54, 70}, {55, 70}, {64, 25}, {65, 26}, {66, 27},  {67, 28}, {68, 29}, {69, 74}, {70, 75},
    {71, 76}, {72, 77}, {73, 78}, {74, 79}, {75, 80},  {76, 81}, {77, 82}, {78, 83}, {79, 84},
    {80, 85}, {81, 86}, {83, 61}, {84, 33}, {85, 5},   {87, 47}, {90, 1},  {91, 45}, {92, 38},
    {93, 37}, {94, 65}, {95, 2},  {99, 38}, {100, 48},
};
// Entry kinds that show the party the entry is about.
constexpr std::array<std::uint8_t, 5> Party_Picture_Kinds{7, 8, 20, 97, 98};

// A fresh entry for the owner at the place, dated now and by the current
// empire, with its title and text.
TLog_Entry Entry_Written_Now(std::uint16_t owner_number, std::int32_t first_id,
                             const std::string& title, const std::string& text) {
  // Fields not set here keep their defaults: id 0, picture mode 0, no party, not read, no message
  // and no combat report. Callers fill in what they need, and Add_Entry_Copy gives the id.
  TLog_Entry entry;
  entry.Owner_Number = owner_number;
  entry.First_Id = first_id;
  entry.Game_Date = Current_Game_Date;
  entry.Current_Empire = static_cast<std::uint16_t>(Current_Empire_Number);
  entry.Title = title;
  entry.Text = text;
  return entry;
}

constexpr std::uint8_t Picture_File = 2;
constexpr std::uint8_t Picture_Empire = 3;
constexpr std::uint8_t Picture_Alliance = 4;
constexpr std::uint8_t Picture_Party_Kind_3 = 5;
constexpr std::uint8_t Picture_Named = 6;

// Turns a party into a picture whose name is the party's number as text: kind 1 with id 7 gives
// picture kind 3 named "7". A party of kind 3 carries no name, and an unknown party kind gives the
// empty picture of kind 0.
TLog_Picture Party_Picture(std::uint8_t party_kind, std::int32_t party_id) {
  switch (party_kind) {
    case 1:
      return {Picture_Empire, std::to_string(party_id)};
    case 2:
      return {Picture_Alliance, std::to_string(party_id)};
    case 3:
      return {Picture_Party_Kind_3, ""};
    default:
      return {};
  }
}

}  // namespace

std::string Get_Event_Log_Picture(std::int32_t picture, bool large, std::int32_t form) {
  return Path_Settings ? Path_Settings->Get_Event_Picture_File(picture, large, form) : "";
}

// Both results are emptied first, so each path that finds nothing, including a picture mode above
// 11, leaves kind 0 and no name in them.
void TLog_Entry::Get_Pictures(TLog_Picture& first, TLog_Picture& second) const {
  first = {};
  second = {};
  // Modes 1 to 7 are treated alike here: both stored names are taken as paths below the game's
  // root folder.
  if (Picture_Mode >= 1 && Picture_Mode <= 7) {
    first = {Picture_File, Game_Root_Folder + Picture_1};
    second = {Picture_File, Game_Root_Folder + Picture_2};
  } else if (Picture_Mode >= 8 && Picture_Mode <= 11) {
    // The order matters, since the mode minus 8 is the index: mode 8 gives an empire, 9 an
    // alliance, 10 a party of kind 3 and 11 a named picture. Only the first picture is set in
    // these modes.
    constexpr std::array<std::uint8_t, 4> kinds{Picture_Empire, Picture_Alliance,
                                                Picture_Party_Kind_3, Picture_Named};
    const std::uint8_t kind = kinds[Picture_Mode - 8];
    first = {kind, kind == Picture_Party_Kind_3 ? "" : Picture_1};
  } else if (Picture_Mode == 0) {
    // Message entries take their picture from the message itself, which is told whether this is
    // the sent copy. An entry of these kinds without a message shows nothing, and the return keeps
    // it away from the table below.
    if (Entry_Kind == Received_Message_Entry || Entry_Kind == Sent_Message_Entry) {
      if (Message)
        Message->Get_Party_Picture(Entry_Kind == Sent_Message_Entry, first.Kind, first.Name);
      return;
    }
    if (std::find(Party_Picture_Kinds.begin(), Party_Picture_Kinds.end(), Entry_Kind) !=
        Party_Picture_Kinds.end()) {
      first = Party_Picture(Party_Kind, Party_Id);
      return;
    }
    // Kinds are unique in the table, so the first match is the only one. Kind 12, for example,
    // finds picture 34 and gets its normal form as the first picture and its large form as the
    // second.
    const auto* found =
        std::find_if(std::begin(Event_Pictures_By_Kind), std::end(Event_Pictures_By_Kind),
                     [this](const auto& row) { return row.first == Entry_Kind; });
    // A kind without a row, such as 10, simply has no picture.
    if (found == std::end(Event_Pictures_By_Kind)) return;
    first = {Picture_File, Get_Event_Log_Picture(found->second, false, File_Name_Relative)};
    second = {Picture_File, Get_Event_Log_Picture(found->second, true, File_Name_Relative)};
  }
}

// Message and combat report are held by value, so the copy shares neither with the source and
// outlives its deletion.
void TLog_Entry::Assign(const TLog_Entry& other, std::int32_t new_id) {
  *this = other;
  // The assignment above has already brought over the source's id, which therefore stays when
  // new_id is 0 or negative.
  if (new_id > 0) Entry_Id = new_id;
}

// The order and width of these values are the file format; Load_From_Stream must read them in the
// same sequence. A change here needs a matching version test there, or older files are read out of
// step.
bool TLog_Entry::Save_To_Stream(TWriter& writer) const {
  Stream_Write_Longint(writer, Entry_Id);
  // Only one byte is stored, so the owner number has to lie in 0..255 to come back unchanged.
  Stream_Write_Byte(writer, static_cast<std::uint8_t>(Owner_Number));
  Stream_Write_Longint(writer, First_Id);
  Stream_Write_Longint(writer, Second_Id);
  Stream_Write_Integer(writer, Game_Date);
  Stream_Write_Word(writer, Current_Empire);
  Stream_Write_Text(writer, Title);
  Stream_Write_Text(writer, Text);
  Stream_Write_Byte(writer, Picture_Mode);
  Stream_Write_Text(writer, Picture_1);
  Stream_Write_Text(writer, Picture_2);
  Stream_Write_Byte(writer, Party_Kind);
  Stream_Write_Longint(writer, Party_Id);
  Stream_Write_Byte(writer, Entry_Kind);
  Stream_Write_Byte(writer, Grade);
  Stream_Write_Byte(writer, Category);
  Stream_Write_Boolean(writer, Read);
  Stream_Write_Boolean(writer, Answered);
  // A flag goes before each optional part, so the loader knows whether the part follows or the
  // next value does.
  Stream_Write_Boolean(writer, Message.has_value());
  if (Message) Message->Save_To_Stream(writer);
  Stream_Write_Boolean(writer, Combat.has_value());
  if (Combat) Combat->Save(writer);
  return true;
}

bool TLog_Entry::Load_From_Stream(TReader& reader) {
  Entry_Id = Stream_Read_Longint(reader);
  Owner_Number = Stream_Read_Byte(reader);
  First_Id = Stream_Read_Longint(reader);
  Second_Id = Stream_Read_Longint(reader);
  Game_Date = Stream_Read_Integer(reader);
  // Older files do not hold this value. Reading it regardless would take bytes of the title and
  // shift everything after it.
  Current_Empire = File_Version_At_Least("0.82") ? Stream_Read_Word(reader) : 0;
  Title = Stream_Read_Text(reader);
  Text = Stream_Read_Text(reader);
  Picture_Mode = Stream_Read_Byte(reader);
  Picture_1 = Stream_Read_Text(reader);
  Picture_2 = Stream_Read_Text(reader);
  Party_Kind = Stream_Read_Byte(reader);
  Party_Id = Stream_Read_Longint(reader);
  Entry_Kind = Stream_Read_Byte(reader);
  Grade = Stream_Read_Byte(reader);
  Category = Stream_Read_Byte(reader);
  Read = Stream_Read_Boolean(reader);
  // Entries from files before this version count as not answered, and nothing is read for them.
  Answered = File_Version_At_Least("1.66") ? Stream_Read_Boolean(reader) : false;
  Message.reset();
  // The flag is read first, and a message is created and loaded only when it is set. A failed load
  // stops here with the entry partly filled, so the caller must drop it.
  if (Stream_Read_Boolean(reader) && !Message.emplace().Load_From_Stream(reader)) return false;
  Combat.reset();
  // Without a report the entry is complete and the answer is true; otherwise the report's own load
  // decides.
  return !Stream_Read_Boolean(reader) || Combat.emplace().Load(reader);
}

// Positions count from 1. The pointer stays good while entries are added, because the vector moves
// only the owning pointers, but it dangles once that entry is deleted or the list cleared.
TLog_Entry* TEmpire_Log_Entry_List::Get_Entry(int index) const {
  return index >= 1 && index <= Count() ? m_entries[index - 1].get() : nullptr;
}

// Searches in log order. Unlike a position, an id still finds the same entry after earlier ones
// are deleted.
TLog_Entry* TEmpire_Log_Entry_List::Get_Entry_By_Id(std::int32_t id) const {
  for (const auto& entry : m_entries)
    if (entry->Entry_Id == id) return entry.get();
  return nullptr;
}

// The last id is left alone so that new entries do not take up the numbers of the ones just
// removed. Zero capacity makes the next addition reserve room again.
void TEmpire_Log_Entry_List::Clear() {
  m_entries.clear();
  m_ids.clear();
  m_capacity = 0;
}

void TEmpire_Log_Entry_List::Assign(const TEmpire_Log_Entry_List& other) {
  // Clearing would otherwise destroy the very entries that are to be copied.
  if (&other == this) return;
  // Numbering goes on from the other list's last id: with a last id of 10 and three entries, the
  // copies get 11, 12 and 13.
  m_last_id = other.m_last_id;
  Clear();
  for (const auto& entry : other.m_entries) Add_Entry_Copy(*entry);
}

// Steps at least once, then on past ids still in use, which matters after the wrap to 1. If 1 and
// 2 are held, the id after 1,999,999,999 is 3. The loop ends because a log holds far fewer entries
// than there are ids.
std::int32_t TEmpire_Log_Entry_List::Next_Entry_Id() {
  do {
    m_last_id = m_last_id >= Largest_Entry_Id ? 1 : m_last_id + 1;
  } while (m_ids.contains(m_last_id));
  return m_last_id;
}

// The single way into the list: new entries, messages, combat reports, archived, assigned and
// loaded entries all pass through here. That keeps m_ids in step with m_entries, and the id the
// source entry carries is ignored.
std::int32_t TEmpire_Log_Entry_List::Add_Entry_Copy(const TLog_Entry& entry) {
  const std::int32_t id = Next_Entry_Id();
  auto copy = std::make_unique<TLog_Entry>();
  copy->Assign(entry, id);
  // The first entry reserves room for 51; the 52nd finds the count at 51 and raises the room to
  // 102.
  if (Count() >= m_capacity) {
    m_capacity = Count() + 1 + Spare_Entries;
    m_entries.reserve(static_cast<std::size_t>(m_capacity));
  }
  m_entries.push_back(std::move(copy));
  m_ids.insert(id);
  return id;
}

// Positions outside 1..count are ignored. Entries behind the deleted one move down by one, so
// positions held by a caller must be adjusted or looked up again.
void TEmpire_Log_Entry_List::Delete_Entry(int index) {
  if (index < 1 || index > Count()) return;
  // Erasing through the iterator removes one occurrence, where erasing by value would remove all
  // equal ids from the multiset. The test is needed because Entry_Id is public and may no longer
  // match what was inserted.
  if (const auto id = m_ids.find(m_entries[index - 1]->Entry_Id); id != m_ids.end())
    m_ids.erase(id);
  m_entries.erase(m_entries.begin() + (index - 1));
}

std::int32_t TEmpire_Log_Entry_List::Add_Entry(
    std::uint16_t owner_number, std::int32_t first_id, std::int32_t second_id,
    const std::string& title, const std::string& text, std::uint8_t picture_mode,
    const std::string& picture_1, const std::string& picture_2, std::uint8_t party_kind,
    std::int32_t party_id, std::uint8_t entry_kind, std::uint8_t grade, std::uint8_t category) {
  TLog_Entry entry = Entry_Written_Now(owner_number, first_id, title, text);
  entry.Second_Id = second_id;
  entry.Picture_Mode = picture_mode;
  entry.Picture_1 = picture_1;
  entry.Picture_2 = picture_2;
  entry.Party_Kind = party_kind;
  entry.Party_Id = party_id;
  entry.Entry_Kind = entry_kind;
  entry.Grade = grade;
  entry.Category = category;
  return Add_Entry_Copy(entry);
}

std::int32_t TEmpire_Log_Entry_List::Add_Received_Message(std::uint16_t owner_number,
                                                          std::int32_t first_id,
                                                          const std::string& title,
                                                          const std::string& text,
                                                          const TPolitics_Message_Values& message) {
  TLog_Entry entry;
  Fill_Received_Message_Entry(entry, owner_number, first_id, title, text, message);
  return Add_Entry_Copy(entry);
}

std::int32_t TEmpire_Log_Entry_List::Add_Sent_Message(std::uint16_t owner_number,
                                                      std::int32_t first_id,
                                                      const std::string& title,
                                                      const std::string& text,
                                                      const TPolitics_Message_Values& message) {
  TLog_Entry entry;
  Fill_Received_Message_Entry(entry, owner_number, first_id, title, text, message);
  // Must follow the fill, which marks the entry as a received message; apart from the kind both
  // copies are built alike.
  entry.Entry_Kind = Sent_Message_Entry;
  return Add_Entry_Copy(entry);
}

std::int32_t TEmpire_Log_Entry_List::Add_Combat_Entry(std::uint16_t owner_number,
                                                      std::int32_t first_id, std::int32_t second_id,
                                                      const std::string& title,
                                                      const std::string& text,
                                                      const TCombat_Message_Values& report) {
  TLog_Entry entry = Entry_Written_Now(owner_number, first_id, title, text);
  entry.Second_Id = second_id;
  // The picture mode stays 0, so the kind given by the report also decides which pictures
  // Get_Pictures finds for the entry.
  entry.Entry_Kind = report.Get_Result_Code(owner_number);
  entry.Grade = 2;
  entry.Category = 4;
  entry.Combat = report;
  return Add_Entry_Copy(entry);
}

void TEmpire_Log_Entry_List::Fill_Received_Message_Entry(
    TLog_Entry& entry, std::uint16_t owner_number, std::int32_t first_id, const std::string& title,
    const std::string& text, const TPolitics_Message_Values& message) const {
  // Replaces the whole entry, so anything it held before, its id and combat report included, is
  // gone.
  entry = Entry_Written_Now(owner_number, first_id, title, text);
  entry.Entry_Kind = Received_Message_Entry;
  entry.Grade = 3;
  entry.Category = 11;
  entry.Message = message;
}

std::vector<int> TEmpire_Log_Entry_List::Find_Messages_From(std::uint8_t sender_kind,
                                                            std::int32_t sender_id) const {
  std::vector<int> positions;
  for (int n = 1; n <= Count(); ++n) {
    const TLog_Entry& entry = *m_entries[std::size_t(n - 1)];
    // The kind test leaves out sent copies, which carry a message too. The message must be present
    // before its sender is read.
    if (entry.Entry_Kind == Received_Message_Entry && entry.Message &&
        entry.Message->Sender_Kind == sender_kind && entry.Message->Sender_Id == sender_id)
      positions.push_back(n);
  }
  return positions;
}

void TEmpire_Log_Entry_List::Delete_Messages_From(std::uint8_t sender_kind,
                                                  std::int32_t sender_id) {
  const std::vector<int> positions = Find_Messages_From(sender_kind, sender_id);
  // Goes from the back so that the remaining positions stay right. With positions 2 and 5,
  // deleting 2 first would move the other message to 4.
  for (auto position = positions.rbegin(); position != positions.rend(); ++position)
    Delete_Entry(*position);
}

bool TEmpire_Log_Entry_List::Has_Unread_Entries() const {
  for (const auto& entry : m_entries)
    if (!entry->Read) return true;
  return false;
}

void TEmpire_Log_Entry_List::Mark_All_Read() {
  for (const auto& entry : m_entries) entry->Read = true;
}

int TEmpire_Log_Entry_List::Count_Proposals_Received() const {
  return static_cast<int>(std::count_if(m_entries.begin(), m_entries.end(), [](const auto& entry) {
    return entry->Entry_Kind == Received_Message_Entry && entry->Message &&
           Is_Proposal_Kind(entry->Message->Kind);
  }));
}

int TEmpire_Log_Entry_List::Count_Kind_10_Entries(std::uint16_t empire_number,
                                                  std::int32_t game_date) const {
  int count = 0;
  // Party kind 1 is an empire, as in Party_Picture, so the party id is compared with the empire's
  // number only for that kind.
  for (const auto& entry : m_entries)
    if (entry->Entry_Kind == 10 && entry->Game_Date == game_date && entry->Party_Kind == 1 &&
        entry->Party_Id == empire_number)
      ++count;
  return count;
}

void TEmpire_Log_Entry_List::Get_Kind_10_Entry_Ids(TLongintList& ids,
                                                   std::int32_t game_date) const {
  ids.Clear();
  for (const auto& entry : m_entries)
    if (entry->Entry_Kind == 10 && entry->Game_Date == game_date) ids.Add(entry->Entry_Id);
}

void TEmpire_Log_Entry_List::Get_Combat_Entry_Ids(TLongintList& ids, std::int32_t game_date) const {
  ids.Clear();
  for (const auto& entry : m_entries)
    if (entry->Has_Combat_Report() && entry->Game_Date == game_date) ids.Add(entry->Entry_Id);
}

bool TEmpire_Log_Entry_List::Has_Combat_Entry_For(std::int32_t combat_id) const {
  // Stops at the first match; the report's presence is tested before its combat id is read.
  return std::any_of(m_entries.begin(), m_entries.end(), [combat_id](const auto& entry) {
    return entry->Has_Combat_Report() && entry->Combat->Get_Combat_Id() == combat_id;
  });
}

// The target must be another list: copies added to this one would keep their old date and be met
// again without end.
void TEmpire_Log_Entry_List::m_Remove_Entries_Before(std::int32_t date,
                                                     TEmpire_Log_Entry_List* target) {
  for (int index = 1; index <= Count();) {
    TLog_Entry& entry = *m_entries[index - 1];
    // An entry dated exactly at the limit stays. The index moves on only here, because after a
    // deletion the next entry has already slid into the same position.
    if (entry.Game_Date >= date) {
      ++index;
      continue;
    }
    // The copy has to come first, since deleting frees the entry this reference points to.
    if (target) target->Add_Entry_Copy(entry);
    Delete_Entry(index);
  }
}

void TEmpire_Log_Entry_List::Purge_Old_Entries(TEmpire_Log_Entry_List* archive,
                                               std::int32_t archive_turns) {
  // With a current date of 100 and a step of 1 the limit is 99: entries of 99 and 100 stay, 98
  // goes. The archive is trimmed afterwards, so an entry just moved there is dropped again if it
  // is too old for it as well. With archive_turns at 10, that means dated before 90.
  m_Remove_Entries_Before(Current_Game_Date - Game_Date_Step, archive);
  if (archive)
    archive->m_Remove_Entries_Before(Current_Game_Date - archive_turns * Game_Date_Step, nullptr);
}

bool TEmpire_Log_Entry_List::Save_To_Stream(TWriter& writer) const {
  // The count is stored as a word. The test comes before the first write, so a log that is too
  // long leaves nothing behind in the stream.
  if (Count() > 65535) throw EStream_Range_Error("Event log too long to be stored");
  Stream_Write_Longint(writer, m_last_id);
  Stream_Write_Word(writer, static_cast<std::uint16_t>(Count()));
  bool written = true;
  // The save stands left of the && so that it runs for each entry even after one has failed.
  for (const auto& entry : m_entries) written = entry->Save_To_Stream(writer) && written;
  return written;
}

bool TEmpire_Log_Entry_List::Load_From_Stream(TReader& reader) {
  Clear();
  m_last_id = Stream_Read_Longint(reader);
  const std::int32_t count = Read_Word_Count(reader, 65535, Smallest_Entry_Bytes);
  for (std::int32_t i = 0; i < count; ++i) {
    // A fresh entry for each pass keeps values of the previous one from carrying over.
    TLog_Entry entry;
    // On failure the entries read so far stay in the list, so a caller that gets false holds only
    // part of the log.
    if (!entry.Load_From_Stream(reader)) return false;
    // The stored id is replaced: with a stored last id of 10, the first entry becomes 11.
    Add_Entry_Copy(entry);
  }
  return true;
}

#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Game_Exceptions.h"

class TWordList;

// Raised when a data file cannot be opened or read, or holds nothing at all.
class EData_File_Read_Error : public EGame_Error {
 public:
  using EGame_Error::EGame_Error;
};

// A key that a loader looks up in many records, with its hash (letter case
// ignored) worked out once.
class TData_File_Key {
 public:
  explicit TData_File_Key(std::string text);
  const std::string& Text() const { return m_text; }
  std::size_t Hash() const { return m_hash; }
  // Whether the text is this key, letter case ignored.
  bool Matches(std::string_view text) const;

 private:
  std::string m_text;
  std::size_t m_hash;
};

// The keys of one data-file record, found without regard to letter case.
// Each key carries the 0-based position of its value in the record's value
// list. A key added twice is kept once, with the text it was first added with
// and the position of its later value. Keys view the file's text: they are
// valid while the record is being read. The keys are indexed only when a
// search needs it: while no two keys may be the same, a key asked in the
// file's order, or in a small record, is found without an index.
class TData_File_Key_List {
 public:
  struct TEntry {
    std::string_view Key;
    int Position = 0;
  };

  void Clear();
  void Add(std::string_view key, int position);
  bool Empty() const { return m_entries.empty(); }
  // The value position of the key, or -1 when the list does not hold it.
  int Find(std::string_view key) const;
  int Find(const TData_File_Key& key) const;
  int Count() const;
  // The keys in the order first added. Until the list is first searched
  // (Find, Count, begin) a key added twice shows at each place it was added.
  const std::vector<TEntry>& Entries_In_Order() const { return m_entries; }
  // Entries sorted by key, letter case ignored.
  std::vector<TEntry>::const_iterator begin() const;
  std::vector<TEntry>::const_iterator end() const;

 private:
  struct TSlot {
    std::uint32_t Hash = 0;  // of the key, letter case ignored
    int Index = -1;          // of the entry; -1 for an empty slot
  };

  // Builds the index over the keys added so far; later keys go straight in.
  void m_Index() const;
  // Before the index, while no key may have been added twice: the key's
  // value position (or -1) when it is the next key in the file's order or
  // the record is small enough to run through. Otherwise the index is built
  // and the answer is Unanswered.
  static constexpr int Unanswered = -2;
  // Keys compared by running through the record before it is indexed.
  static constexpr std::size_t Scan_Limit = 512;
  int m_Find_Unindexed(std::string_view key) const;
  // Marks the key's print as seen, noting when it was seen before.
  void m_Note_Seen(std::string_view key);
  void m_Insert(std::string_view key, int position) const;
  void m_Grow_Slots() const;
  // Empties the used slots and makes room for the given count of keys, within
  // the room the slot buffers already have where it suffices.
  void m_Reset_Slots(std::size_t keys) const;
  int m_Find(std::string_view key, std::uint32_t hash) const;
  bool m_Guess_Is(std::string_view key) const;
  // The slot holding the key, or the empty slot where it belongs.
  std::size_t m_Slot_Of(std::string_view key, std::uint32_t hash) const;

  // The index is a cache over the keys: searching builds it, so it and the
  // entries it orders change under const.
  mutable std::vector<TEntry> m_entries;  // in the order first added
  mutable bool m_indexed = false;
  // The prints of the keys added before the index (one bit each), and
  // whether one came twice, so that two keys may be the same.
  std::array<std::uint64_t, 16> m_seen{};
  bool m_maybe_twice = false;
  mutable std::size_t m_scanned = 0;
  mutable std::vector<TSlot> m_slots;  // open addressing, at most half full
  // Where the entries sit in m_slots, so that emptying the table touches
  // only those; the buffer the table moves to when it grows; and the keys
  // as added while they are indexed. All keep their room, so that a large
  // record read again costs no fresh memory.
  mutable std::vector<std::uint32_t> m_used;
  mutable std::vector<TSlot> m_spare_slots;
  mutable std::vector<TEntry> m_added;
  // Readers mostly ask for the keys in the file's order: the entry after
  // the one found last is tried first.
  mutable std::size_t m_guess = 0;
  mutable std::vector<TEntry> m_sorted;
  mutable bool m_sorted_valid = false;
};

// The whole of a file's bytes. The buffer is handed on to the next file read
// on this thread, so that reading the large files again needs no fresh memory.
class TData_File_Text {
 public:
  // Raises EData_File_Read_Error when the file cannot be opened or read, is
  // not a regular file (a pipe, a device) or is larger than the file layer's
  // limit for whole files.
  explicit TData_File_Text(const std::string& file_name);
  // The same for the file's path on disk found already.
  TData_File_Text(const std::string& file_name, std::string real_path);
  ~TData_File_Text();
  TData_File_Text(const TData_File_Text&) = delete;
  TData_File_Text& operator=(const TData_File_Text&) = delete;

  std::string_view View() const { return std::string_view(m_data.get(), m_size); }
  // The file's path on disk.
  const std::string& Real_Path() const { return m_real_path; }

 private:
  char* m_Room(std::size_t room, std::size_t kept);

  std::string m_real_path;
  std::unique_ptr<char[]> m_data;
  std::size_t m_size = 0;
  std::size_t m_room = 0;
};

// Reads one data file into memory and hands out its records one at a time.
// Data starts after the first line holding "*BEGIN*" and the two lines after
// it; it ends at a line holding "*END*" or at the second-to-last line.
class TData_File_Parser {
 public:
  // Reads the whole file. Raises EData_File_Read_Error when the file cannot
  // be read or is empty; a missing "*BEGIN*" goes to the error list instead.
  TData_File_Parser(const std::string& file_name, std::vector<std::string>& error_list);
  // The same for a file's text already in memory, which the caller keeps
  // while the parser lives; the file name is only kept.
  TData_File_Parser(const std::string& file_name, std::string_view text,
                    std::vector<std::string>& error_list);

  // Reads the next record; true when it held at least one key. Keys and
  // values view the parser's copy of the file.
  bool Read_Record(TData_File_Key_List& keys, std::vector<std::string_view>& values);
  bool End_Reached() const { return m_end_reached; }

 private:
  void Find_Begin();
  void Read_Line();
  bool Line_Has_Begin() const;
  bool At_End() const;
  void m_Start(std::string_view text);
  bool m_Has_Next_Line() const { return m_next_start < m_text.size(); }
  void m_Take_Next_Line();

  std::string m_file_name;
  bool m_end_reached = false;
  std::string_view m_current_line;
  // Where the current line's first ":=" stands in it (npos for none).
  std::size_t m_current_split = std::string_view::npos;
  std::string_view m_current_key;
  std::string_view m_current_value;
  // Lines are taken from the text one at a time: where the current and the
  // next line start, and where the line before the last one starts (the end
  // test).
  std::size_t m_current_start = 0;
  std::size_t m_next_start = 0;
  std::size_t m_end_start = 0;
  // Where the next "*END*" starts (npos for none), and whether the current
  // line holds it.
  std::size_t m_next_end_marker = 0;
  bool m_line_has_end_marker = false;
  std::optional<TData_File_Text> m_file_text;  // when the parser read the file
  std::string_view m_text;
  std::vector<std::string>& m_error_list;
};

// Value converters: each takes a value text as the parser gives it and never
// raises; a text it cannot read gives the substitute of its kind.
std::string Value_To_String(const std::string& value);
bool Value_To_Boolean(const std::string& value);
std::int32_t Value_To_Integer(const std::string& value);
std::uint16_t Value_To_Word(const std::string& value);
std::uint8_t Value_To_Byte(const std::string& value);
double Value_To_Real(const std::string& value);
float Value_To_Single(const std::string& value);
// "r,g,b": red in the low byte.
std::uint32_t Value_To_Color(const std::string& value);
// "r,g,b": 0x00RRGGBB.
std::uint32_t Value_To_DX_Color(const std::string& value);
// False (outputs untouched) without the random keyword; otherwise true with
// the bracketed pair, or 0 and 0 when it cannot be read.
bool Value_To_Random_Range(const std::string& value, float& low, float& high);
// Numbers 1..65535 separated by commas; false when a part is 0 or unreadable.
bool Value_To_Word_List(const std::string& value, TWordList& list);

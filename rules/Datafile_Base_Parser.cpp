#include "rules/Datafile_Base_Parser.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <optional>

#include "core/GameStringUtilities.h"
#include "core/Lists_WordList.h"
#include "platform/Game_Files.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Datafile_Read_Record.h"

namespace {

constexpr std::string_view Begin_Marker = "*BEGIN*";
constexpr std::string_view End_Marker = "*END*";
constexpr std::string_view Key_Separator = ":=";
constexpr std::string_view Comment_Marker = "//";
constexpr char Cannot_Find_Begin[] = "Cannot find *BEGIN*";
constexpr std::size_t Record_Room = 1000;

constexpr std::size_t Smallest_Slot_Count = 16;

// Keys are compared with "a".."z" taken as "A".."Z", as every text comparison
// of the game that ignores letter case; these work on views of the file,
// eight characters at a time.
char Fold(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - ('a' - 'A')) : c;
}

// Every byte "a".."z" of the word taken as "A".."Z".
std::uint64_t Fold_Word(std::uint64_t word) {
  constexpr std::uint64_t ones = 0x0101010101010101ull;
  const std::uint64_t low = word & (0x7F * ones);
  const std::uint64_t from_a = low + (0x80 - 'a') * ones;
  const std::uint64_t past_z = low + (0x80 - 'z' - 1) * ones;
  const std::uint64_t lower = from_a & ~past_z & ~word & (0x80 * ones);
  return word - (lower >> 2);
}

std::uint64_t Load_8(const char* at) {
  std::uint64_t word;
  std::memcpy(&word, at, 8);
  return word;
}

std::uint64_t Load_4(const char* at) {
  std::uint32_t word;
  std::memcpy(&word, at, 4);
  return word;
}

// A text is taken as words of eight characters; the last word ends at the
// text's end and so may overlap the one before. A text shorter than eight
// characters is one word made of its start and its end. Texts of the same
// size are cut alike, so equal texts give equal words.
std::uint64_t Short_Word(std::string_view text) {
  const std::size_t n = text.size();
  if (n >= 4) return Load_4(text.data()) | (Load_4(text.data() + n - 4) << 32);
  if (n == 0) return 0;
  const auto at = [&](std::size_t i) { return std::uint64_t{static_cast<unsigned char>(text[i])}; };
  return at(0) | (at(n / 2) << 8) | (at(n - 1) << 16);
}

bool Same_Word(std::uint64_t a, std::uint64_t b) {
  // Keys are mostly asked for as the file writes them: fold only words that differ.
  return a == b || Fold_Word(a) == Fold_Word(b);
}

bool Equal_No_Case(std::string_view a, std::string_view b) {
  const std::size_t n = a.size();
  if (n != b.size()) return false;
  if (n < 8) return Same_Word(Short_Word(a), Short_Word(b));
  for (std::size_t i = 0; i + 8 < n; i += 8)
    if (!Same_Word(Load_8(a.data() + i), Load_8(b.data() + i))) return false;
  return Same_Word(Load_8(a.data() + n - 8), Load_8(b.data() + n - 8));
}

bool Less_No_Case(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char ca = static_cast<unsigned char>(Fold(a[i]));
    const unsigned char cb = static_cast<unsigned char>(Fold(b[i]));
    if (ca != cb) return ca < cb;
  }
  return a.size() < b.size();
}

// Setting bit 5 of every byte makes "A".."Z" and "a".."z" alike (and some
// other pairs, which only cost a comparison more).
std::size_t Folded_Hash(std::string_view key) {
  constexpr std::uint64_t case_bits = 0x2020202020202020ull;
  const std::size_t n = key.size();
  std::uint64_t hash = n * 0x9E3779B97F4A7C15ull;
  const auto mix = [&](std::uint64_t word) {
    hash = (hash ^ (word | case_bits)) * 0xBF58476D1CE4E5B9ull;
    hash ^= hash >> 31;
  };
  if (n < 8) {
    mix(Short_Word(key));
  } else {
    for (std::size_t i = 0; i + 8 < n; i += 8) mix(Load_8(key.data() + i));
    mix(Load_8(key.data() + n - 8));
  }
  // The slots are taken from the low bits: mix the high bits into them.
  hash *= 0x94D049BB133111EBull;
  return hash ^ (hash >> 29);
}

// A short print of a key, letter case ignored as in Folded_Hash, from its
// size and its first and last eight characters: keys with different prints
// are different keys.
std::size_t Key_Print(std::string_view key) {
  constexpr std::uint64_t case_bits = 0x2020202020202020ull;
  const std::size_t n = key.size();
  std::uint64_t word = n;
  if (n < 8) {
    word ^= Short_Word(key) | case_bits;
  } else {
    word ^=
        (Load_8(key.data()) | case_bits) ^ std::rotl(Load_8(key.data() + n - 8) | case_bits, 29);
  }
  return static_cast<std::size_t>((word * 0x9E3779B97F4A7C15ull) >> 54);
}

// Where the two characters first stand together in the text, or npos.
std::size_t Find_Pair(std::string_view text, char first, char second) {
  const char* const begin = text.data();
  const char* const last = begin + text.size() - (text.empty() ? 0 : 1);
  for (const char* at = begin; at < last;) {
    const char* hit =
        static_cast<const char*>(std::memchr(at, first, static_cast<std::size_t>(last - at)));
    if (hit == nullptr) break;
    if (hit[1] == second) return static_cast<std::size_t>(hit - begin);
    at = hit + 1;
  }
  return std::string_view::npos;
}

bool Is_Comment_Key(std::string_view key) {
  return key.size() == 2 && key[0] == Comment_Marker[0] && key[1] == Comment_Marker[1];
}

// Blanks and control characters off both ends, without copying the line.
std::string_view Trim_View(const char* first, const char* last) {
  while (first < last && static_cast<unsigned char>(*first) <= 32) ++first;
  while (last > first && static_cast<unsigned char>(last[-1]) <= 32) --last;
  return std::string_view(first, static_cast<std::size_t>(last - first));
}

// The buffer of the last file text on this thread, kept for the next one.
struct TSpare_Buffer {
  std::unique_ptr<char[]> Data;
  std::size_t Room = 0;
};
thread_local TSpare_Buffer Spare_Buffer;

// One line of the text: where it ends (the first CR or LF at or after its
// start, or the text's size) and where its first ":=" stands (npos for none).
struct TLine_Scan {
  std::size_t End;
  std::size_t Split;
};

bool Split_At(std::string_view text, std::size_t at) {
  return text[at] == Key_Separator[0] && at + 1 < text.size() && text[at + 1] == Key_Separator[1];
}

// The line starting at `from`, its end and its key separator found in one
// pass, sixteen characters at a time where the processor can.
TLine_Scan Scan_Line(std::string_view text, std::size_t from) {
  std::size_t split = std::string_view::npos;
  std::size_t i = from;
#if defined(__SSE2__)
  const __m128i lf16 = _mm_set1_epi8('\n');
  const __m128i cr16 = _mm_set1_epi8('\r');
  const __m128i colon16 = _mm_set1_epi8(Key_Separator[0]);
  for (; i + 16 <= text.size(); i += 16) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i));
    const unsigned ends = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(chunk, lf16), _mm_cmpeq_epi8(chunk, cr16))));
    if (split == std::string_view::npos) {
      unsigned colons = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, colon16)));
      if (ends != 0) colons &= (ends & (0u - ends)) - 1;  // only those before the line end
      for (; colons != 0; colons &= colons - 1) {
        const std::size_t at = i + static_cast<std::size_t>(std::countr_zero(colons));
        if (Split_At(text, at)) {
          split = at;
          break;
        }
      }
    }
    if (ends != 0) return TLine_Scan{i + static_cast<std::size_t>(std::countr_zero(ends)), split};
  }
#endif
  for (; i < text.size(); ++i) {
    if (text[i] == '\n' || text[i] == '\r') break;
    if (split == std::string_view::npos && Split_At(text, i)) split = i;
  }
  return TLine_Scan{i, split};
}

// Lines end at CR LF, LF or CR; a line end at the very end adds no line.
// Where the line closed by the line end just before `end` ends (`end` itself
// when no line end is there).
std::size_t Before_Line_End(std::string_view text, std::size_t end) {
  if (end == 0) return 0;
  if (text[end - 1] == '\r') return end - 1;
  if (text[end - 1] != '\n') return end;
  return (end >= 2 && text[end - 2] == '\r') ? end - 2 : end - 1;
}

// Where the line that ends at `end` starts.
std::size_t Line_Start(std::string_view text, std::size_t end) {
  while (end > 0 && text[end - 1] != '\n' && text[end - 1] != '\r') --end;
  return end;
}

// Where the line before the last one starts (0 for a text of one line).
std::size_t Start_Of_Line_Before_Last(std::string_view text) {
  const std::size_t last = Line_Start(text, Before_Line_End(text, text.size()));
  return last == 0 ? 0 : Line_Start(text, Before_Line_End(text, last));
}

std::string Table_Text(int section, int entry) {
  return Main_Strings_Text(section, entry);
}

// The first character of a punctuation entry, or 0 when the entry is empty.
char Table_Character(int section, int entry) {
  const std::string text = Table_Text(section, entry);
  return text.empty() ? '\0' : text[0];
}

// A text that is not a number gives 0, as a number out of 0..high does.
std::int32_t Bounded(const std::string& value, std::int32_t high) {
  const std::int32_t result = Value_To_Integer(value);
  return result < 0 || result > high ? 0 : result;
}

struct TColor_Parts {
  std::uint32_t Red = 0;
  std::uint32_t Green = 0;
  std::uint32_t Blue = 0;
};

// Walks a text part by part. Take_Part answers the text up to the next
// separator and steps over it; without a further separator the part is empty
// and the rest stays whole.
class TPart_Reader {
 public:
  TPart_Reader(const std::string& text, char separator) : m_text(text), m_separator(separator) {}
  bool Has_Separator() const { return Separator_At() != std::string::npos; }
  std::string Take_Part() {
    const std::size_t at = Separator_At();
    if (at == std::string::npos) return std::string();
    std::string part = m_text.substr(m_start, at - m_start);
    m_start = at + 1;
    return part;
  }
  std::string Rest() const { return m_text.substr(m_start); }

 private:
  std::size_t Separator_At() const {
    return m_separator ? m_text.find(m_separator, m_start) : std::string::npos;
  }

  const std::string& m_text;
  char m_separator;
  std::size_t m_start = 0;
};

TColor_Parts Color_Parts(const std::string& value) {
  TPart_Reader reader(value, Table_Character(Sec::Script_Parse, 108));
  TColor_Parts parts;
  parts.Red = Value_To_Byte(reader.Take_Part());
  parts.Green = Value_To_Byte(reader.Take_Part());
  parts.Blue = Value_To_Byte(reader.Rest());
  return parts;
}

}  // namespace

// ---- TData_File_Key_List ----

TData_File_Key::TData_File_Key(std::string text)
    : m_text(std::move(text)), m_hash(Folded_Hash(m_text)) {}

bool TData_File_Key::Matches(std::string_view text) const {
  return Equal_No_Case(m_text, text);
}

// Room for the count of keys and one more, the table at most half full.
std::size_t Slot_Count_For(std::size_t keys) {
  std::size_t count = Smallest_Slot_Count;
  while (count < (keys + 1) * 2) count *= 2;
  return count;
}

void TData_File_Key_List::Clear() {
  m_sorted_valid = false;
  m_guess = 0;
  m_seen.fill(0);
  m_maybe_twice = false;
  m_scanned = 0;
  // The records of one file are much alike: an indexed list makes room for
  // as many keys as the record just cleared held.
  if (m_indexed) m_Reset_Slots(m_entries.size());
  m_indexed = false;
  m_entries.clear();
}

void TData_File_Key_List::m_Reset_Slots(std::size_t keys) const {
  for (const std::uint32_t slot : m_used) m_slots[slot] = TSlot{};
  m_used.clear();
  // Slots added by the resize are made empty; the ones kept were emptied above.
  m_slots.resize(Slot_Count_For(keys));
}

void TData_File_Key_List::m_Index() const {
  if (m_indexed) return;
  m_indexed = true;
  m_added.swap(m_entries);
  m_entries.clear();
  m_Reset_Slots(m_added.size());
  for (const TEntry& entry : m_added) m_Insert(entry.Key, entry.Position);
  m_added.clear();
}

std::size_t TData_File_Key_List::m_Slot_Of(std::string_view key, std::uint32_t hash) const {
  const std::size_t mask = m_slots.size() - 1;
  for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    const TSlot& at = m_slots[slot];
    if (at.Index < 0) return slot;
    if (at.Hash == hash && Equal_No_Case(m_entries[static_cast<std::size_t>(at.Index)].Key, key))
      return slot;
  }
}

void TData_File_Key_List::m_Grow_Slots() const {
  m_spare_slots.assign(Slot_Count_For(m_entries.size()), TSlot{});
  const std::size_t mask = m_spare_slots.size() - 1;
  for (std::uint32_t& used : m_used) {
    const TSlot moved = m_slots[used];
    std::size_t slot = moved.Hash & mask;
    while (m_spare_slots[slot].Index >= 0) slot = (slot + 1) & mask;
    m_spare_slots[slot] = moved;
    used = static_cast<std::uint32_t>(slot);
  }
  m_slots.swap(m_spare_slots);
}

void TData_File_Key_List::Add(std::string_view key, int position) {
  if (m_indexed) {
    m_Insert(key, position);
  } else {
    if (!m_maybe_twice) m_Note_Seen(key);
    m_entries.push_back(TEntry{key, position});
  }
  m_sorted_valid = false;
}

void TData_File_Key_List::m_Note_Seen(std::string_view key) {
  const std::size_t print = Key_Print(key);
  std::uint64_t& word = m_seen[print / 64];
  const std::uint64_t bit = std::uint64_t{1} << (print % 64);
  m_maybe_twice = (word & bit) != 0;
  word |= bit;
}

int TData_File_Key_List::m_Find_Unindexed(std::string_view key) const {
  if (!m_maybe_twice) {
    if (m_Guess_Is(key)) return m_entries[m_guess++].Position;
    // A key asked out of order or not there: a small record is cheaper to
    // run through than to index, up to a bound per record.
    if (m_scanned + m_entries.size() <= Scan_Limit) {
      m_scanned += m_entries.size();
      for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (!Equal_No_Case(m_entries[i].Key, key)) continue;
        m_guess = i + 1;
        return m_entries[i].Position;
      }
      return -1;
    }
  }
  m_Index();
  return Unanswered;
}

void TData_File_Key_List::m_Insert(std::string_view key, int position) const {
  if ((m_entries.size() + 1) * 2 > m_slots.size()) m_Grow_Slots();
  const std::uint32_t hash = static_cast<std::uint32_t>(Folded_Hash(key));
  const std::size_t at = m_Slot_Of(key, hash);
  TSlot& slot = m_slots[at];
  if (slot.Index >= 0) {
    m_entries[static_cast<std::size_t>(slot.Index)].Position = position;
  } else {
    slot = TSlot{hash, static_cast<int>(m_entries.size())};
    m_used.push_back(static_cast<std::uint32_t>(at));
    m_entries.push_back(TEntry{key, position});
  }
}

int TData_File_Key_List::Count() const {
  if (m_maybe_twice) m_Index();
  return static_cast<int>(m_entries.size());
}

int TData_File_Key_List::m_Find(std::string_view key, std::uint32_t hash) const {
  if (m_slots.empty()) return -1;
  const int index = m_slots[m_Slot_Of(key, hash)].Index;
  if (index < 0) return -1;
  m_guess = static_cast<std::size_t>(index) + 1;
  return m_entries[static_cast<std::size_t>(index)].Position;
}

bool TData_File_Key_List::m_Guess_Is(std::string_view key) const {
  return m_guess < m_entries.size() && Equal_No_Case(m_entries[m_guess].Key, key);
}

int TData_File_Key_List::Find(std::string_view key) const {
  if (!m_indexed)
    if (const int found = m_Find_Unindexed(key); found != Unanswered) return found;
  if (m_Guess_Is(key)) return m_entries[m_guess++].Position;
  return m_Find(key, static_cast<std::uint32_t>(Folded_Hash(key)));
}

int TData_File_Key_List::Find(const TData_File_Key& key) const {
  if (!m_indexed)
    if (const int found = m_Find_Unindexed(key.Text()); found != Unanswered) return found;
  if (m_Guess_Is(key.Text())) return m_entries[m_guess++].Position;
  return m_Find(key.Text(), static_cast<std::uint32_t>(key.Hash()));
}

std::vector<TData_File_Key_List::TEntry>::const_iterator TData_File_Key_List::begin() const {
  if (!m_sorted_valid) {
    m_Index();
    m_sorted = m_entries;
    std::sort(m_sorted.begin(), m_sorted.end(),
              [](const TEntry& a, const TEntry& b) { return Less_No_Case(a.Key, b.Key); });
    m_sorted_valid = true;
  }
  return m_sorted.cbegin();
}

std::vector<TData_File_Key_List::TEntry>::const_iterator TData_File_Key_List::end() const {
  return begin() + static_cast<std::ptrdiff_t>(m_sorted.size());
}

// ---- TData_File_Text ----

TData_File_Text::TData_File_Text(const std::string& file_name)
    : TData_File_Text(file_name, Game_Files::Real_Path(file_name)) {}

// Only a regular file no larger than the reader's limit is read; anything
// else reads as a file that cannot be opened.
TData_File_Text::TData_File_Text(const std::string& file_name, std::string real_path)
    : m_real_path(std::move(real_path)) {
  Note_Data_File_Read(m_real_path);
  Game_Files::TFile_Reader file(m_real_path);
  if (!file.Is_Open()) throw EData_File_Read_Error("cannot open " + file_name);
  const std::int64_t size =
      file.Read_All([this](std::size_t room, std::size_t kept) { return m_Room(room, kept); });
  if (size < 0) throw EData_File_Read_Error("cannot read " + file_name);
  m_size = static_cast<std::size_t>(size);
}

TData_File_Text::~TData_File_Text() {
  if (!m_data || m_room <= Spare_Buffer.Room) return;
  Spare_Buffer.Data = std::move(m_data);
  Spare_Buffer.Room = m_room;
}

// The first buffer is the spare one when it is large enough.
char* TData_File_Text::m_Room(std::size_t room, std::size_t kept) {
  if (room <= m_room) return m_data.get();
  if (!m_data && Spare_Buffer.Room >= room) {
    m_data = std::move(Spare_Buffer.Data);
    m_room = Spare_Buffer.Room;
    Spare_Buffer.Room = 0;
    return m_data.get();
  }
  std::unique_ptr<char[]> data = std::make_unique_for_overwrite<char[]>(room);
  if (kept > 0) std::memcpy(data.get(), m_data.get(), kept);
  m_data = std::move(data);
  m_room = room;
  return m_data.get();
}

// ---- TData_File_Parser ----

TData_File_Parser::TData_File_Parser(const std::string& file_name,
                                     std::vector<std::string>& error_list)
    : m_file_name(file_name), m_error_list(error_list) {
  m_file_text.emplace(file_name);
  m_Start(m_file_text->View());
}

TData_File_Parser::TData_File_Parser(const std::string& file_name, std::string_view text,
                                     std::vector<std::string>& error_list)
    : m_file_name(file_name), m_error_list(error_list) {
  m_Start(text);
}

void TData_File_Parser::m_Start(std::string_view text) {
  if (text.empty()) throw EData_File_Read_Error("empty file " + m_file_name);
  m_text = text;
  m_end_start = Start_Of_Line_Before_Last(text);
  m_next_end_marker = text.find(End_Marker);
  Find_Begin();
}

// Taken once per line of every file: kept inline in its two callers.
[[gnu::always_inline]] inline void TData_File_Parser::m_Take_Next_Line() {
  const std::size_t start = m_next_start;
  const TLine_Scan scan = Scan_Line(m_text, start);
  const std::size_t end = scan.End;
  m_current_line = std::string_view(m_text.data() + start, end - start);
  m_current_split = scan.Split == std::string_view::npos ? scan.Split : scan.Split - start;
  m_current_start = start;
  // "*END*" holds no line end: the line holds it when the next one starts
  // inside the line.
  if (m_next_end_marker < start) m_next_end_marker = m_text.find(End_Marker, start);
  m_line_has_end_marker = m_next_end_marker < end;
  const bool cr_lf = end + 1 < m_text.size() && m_text[end] == '\r' && m_text[end + 1] == '\n';
  m_next_start = end + (cr_lf ? 2 : 1);
}

bool TData_File_Parser::Line_Has_Begin() const {
  return m_current_line.find(Begin_Marker) != std::string_view::npos;
}

// True for the last two lines of the text and for a line holding "*END*".
bool TData_File_Parser::At_End() const {
  return m_current_start >= m_end_start || m_line_has_end_marker;
}

void TData_File_Parser::Find_Begin() {
  bool found = false;
  for (;;) {
    m_Take_Next_Line();
    if (At_End()) {
      m_end_reached = true;
      break;
    }
    if (Line_Has_Begin()) {
      found = true;
      break;
    }
  }
  if (found) {
    // The two lines after "*BEGIN*" are skipped unread.
    for (int skipped = 0; skipped < 2 && m_Has_Next_Line(); ++skipped) m_Take_Next_Line();
  } else {
    m_error_list.emplace_back(Cannot_Find_Begin);
  }
}

void TData_File_Parser::Read_Line() {
  // A file may end right after the two skipped lines.
  if (!m_Has_Next_Line()) {
    m_end_reached = true;
    return;
  }
  m_Take_Next_Line();
  if (At_End()) {
    m_end_reached = true;
    return;
  }
  const std::size_t split = m_current_split;
  if (split != std::string_view::npos) {
    const char* const line = m_current_line.data();
    m_current_key = Trim_View(line, line + split);
    m_current_value = Trim_View(line + split + Key_Separator.size(), line + m_current_line.size());
  } else if (Find_Pair(m_current_line, Comment_Marker[0], Comment_Marker[1]) !=
             std::string_view::npos) {
    m_current_key = Comment_Marker;
    m_current_value = {};
  } else {
    m_current_key = {};
    m_current_value = {};
  }
}

bool TData_File_Parser::Read_Record(TData_File_Key_List& keys,
                                    std::vector<std::string_view>& values) {
  keys.Clear();
  values.clear();
  values.reserve(Record_Room);
  bool stored = false;
  for (;;) {
    m_current_key = {};
    if (!m_end_reached) {
      Read_Line();
      if (!m_current_key.empty() && !Is_Comment_Key(m_current_key)) {
        values.push_back(m_current_value);
        keys.Add(m_current_key, static_cast<int>(values.size()) - 1);
        stored = true;
      }
    }
    if (m_end_reached || (stored && m_current_key.empty())) break;
  }
  return !keys.Empty();
}

// ---- Value converters ----

std::string Value_To_String(const std::string& value) {
  return value;
}

bool Value_To_Boolean(const std::string& value) {
  for (int entry : {4, 5}) {
    const std::string word = Table_Text(Sec::Datafile_Base_Parser, entry);
    if (!word.empty() && Compare_Text_No_Case(value, word) == 0) return true;
  }
  return false;
}

std::int32_t Value_To_Integer(const std::string& value) {
  // Without a "," there is nothing to drop and no copy to make.
  if (value.find(',') == std::string::npos) return Text_To_Int_Default(value, 0);
  return Try_Text_To_Int(value).value_or(0);
}

std::uint16_t Value_To_Word(const std::string& value) {
  return static_cast<std::uint16_t>(Bounded(value, 65535));
}

std::uint8_t Value_To_Byte(const std::string& value) {
  return static_cast<std::uint8_t>(Bounded(value, 255));
}

double Value_To_Real(const std::string& value) {
  return Try_Text_To_Real(value).value_or(0.0);
}

float Value_To_Single(const std::string& value) {
  return static_cast<float>(Value_To_Real(value));
}

std::uint32_t Value_To_Color(const std::string& value) {
  const TColor_Parts parts = Color_Parts(value);
  return parts.Red + 256u * parts.Green + 65536u * parts.Blue;
}

std::uint32_t Value_To_DX_Color(const std::string& value) {
  const TColor_Parts parts = Color_Parts(value);
  return 65536u * parts.Red + 256u * parts.Green + parts.Blue;
}

bool Value_To_Random_Range(const std::string& value, float& low, float& high) {
  const std::string keyword = Lower_Case_Text(Table_Text(Sec::Datafile_Base_Parser, 6));
  if (Find_Text_Position(keyword, Lower_Case_Text(value)) == 0) return false;
  low = 0;
  high = 0;
  const char open = Table_Character(Sec::Script_Parse, 1);
  const char separator = Table_Character(Sec::Script_Parse, 108);
  const char close = Table_Character(Sec::Script_Parse, 2);
  const std::size_t at_open = open ? value.find(open) : std::string::npos;
  const std::size_t at_separator = separator ? value.find(separator) : std::string::npos;
  const std::size_t at_close = close ? value.find(close) : std::string::npos;
  if (at_open == std::string::npos || at_separator == std::string::npos ||
      at_close == std::string::npos || at_separator < at_open || at_close < at_separator) {
    return true;
  }
  const std::optional<double> first =
      Try_Text_To_Real(Trim_Text(value.substr(at_open + 1, at_separator - at_open - 1)));
  const std::optional<double> second =
      Try_Text_To_Real(Trim_Text(value.substr(at_separator + 1, at_close - at_separator - 1)));
  if (first && second) {
    low = static_cast<float>(*first);
    high = static_cast<float>(*second);
  }
  return true;
}

bool Value_To_Word_List(const std::string& value, TWordList& list) {
  list.Clear();
  TPart_Reader reader(value, Table_Character(Sec::Script_Parse, 108));
  bool answer = true;
  auto take = [&](const std::string& part) {
    const std::uint16_t number = Value_To_Word(part);
    if (number == 0) {
      answer = false;
      return;
    }
    try {
      list.Add(number);
    } catch (const EListError&) {
      answer = false;  // more numbers than a word list holds
    }
  };
  while (answer && reader.Has_Separator()) take(reader.Take_Part());
  take(reader.Rest());
  return answer;
}

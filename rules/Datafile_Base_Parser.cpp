#include "rules/Datafile_Base_Parser.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

#include "core/GameStringUtilities.h"
#include "core/Lists_WordList.h"
#include "platform/Game_Files.h"
#include "rules/Datafile_Main_Strings.h"

namespace {

constexpr std::string_view Begin_Marker = "*BEGIN*";
constexpr std::string_view End_Marker = "*END*";
constexpr std::string_view Key_Separator = ":=";
constexpr std::string_view Comment_Marker = "//";
constexpr char Cannot_Find_Begin[] = "Cannot find *BEGIN*";
constexpr std::size_t Line_Room = 10000;
constexpr std::size_t Record_Room = 1000;

constexpr std::size_t Smallest_Slot_Count = 16;

// Keys are compared with "a".."z" taken as "A".."Z", as every text comparison
// of the game that ignores letter case; these work on views of the file.
char Fold(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - ('a' - 'A')) : c;
}

bool Equal_No_Case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Fold(a[i]) != Fold(b[i])) return false;
  }
  return true;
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

std::size_t Folded_Hash(std::string_view key) {
  std::size_t hash = 14695981039346656037ull;
  for (char c : key) hash = (hash ^ static_cast<unsigned char>(Fold(c))) * 1099511628211ull;
  // The slots are taken from the low bits: mix the high bits into them.
  hash ^= hash >> 31;
  hash *= 0x9E3779B97F4A7C15ull;
  return hash ^ (hash >> 29);
}

// Blanks and control characters off both ends, without copying the line.
std::string_view Trim_View(std::string_view text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && static_cast<unsigned char>(text[first]) <= 32) ++first;
  while (last > first && static_cast<unsigned char>(text[last - 1]) <= 32) --last;
  return text.substr(first, last - first);
}

std::string Read_Whole_File(const std::string& file_name) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
      std::fopen(Game_Files::Real_Path(file_name).c_str(), "rb"), &std::fclose);
  if (!file) throw EData_File_Read_Error("cannot open " + file_name);
  std::string contents;
  struct stat status {};
  if (fstat(fileno(file.get()), &status) == 0 && S_ISREG(status.st_mode)) {
    contents.resize(static_cast<std::size_t>(status.st_size));
    contents.resize(std::fread(contents.data(), 1, contents.size(), file.get()));
  }
  // Whatever the size said, read on to the real end.
  char buffer[1 << 16];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) contents.append(buffer, got);
  if (std::ferror(file.get())) throw EData_File_Read_Error("cannot read " + file_name);
  return contents;
}

// Lines end at CR LF, LF or CR; a line end at the very end adds no line.
void Split_Lines(std::string_view contents, std::vector<std::string_view>& lines) {
  const char* const text = contents.data();
  const std::size_t size = contents.size();
  // The next LF and CR at or after start (size when there is none).
  auto next = [&](char c, std::size_t from) {
    const void* found = std::memchr(text + from, c, size - from);
    return found ? static_cast<std::size_t>(static_cast<const char*>(found) - text) : size;
  };
  std::size_t start = 0;
  std::size_t lf = next('\n', 0);
  std::size_t cr = next('\r', 0);
  while (start < size) {
    if (lf < start) lf = next('\n', start);
    if (cr < start) cr = next('\r', start);
    const std::size_t end = std::min(lf, cr);
    lines.emplace_back(text + start, end - start);
    start = (end == cr && cr + 1 == lf) ? lf + 1 : end + 1;
  }
}

std::string Table_Text(int section, int entry) {
  return Main_Strings ? Main_Strings->Get_Text(section, entry) : std::string();
}

// The first character of a punctuation entry, or 0 when the entry is empty.
char Table_Character(int section, int entry) {
  const std::string text = Table_Text(section, entry);
  return text.empty() ? '\0' : text[0];
}

std::int32_t Bounded(const std::string& value, std::int32_t high) {
  const std::optional<std::int32_t> result = Try_Text_To_Int(value);
  if (!result || *result < 0 || *result > high) return 0;
  return *result;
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

void TData_File_Key_List::Clear() {
  m_entries.clear();
  m_hashes.clear();
  m_slots.assign(Smallest_Slot_Count, -1);
  m_sorted_valid = false;
}

std::size_t TData_File_Key_List::m_Slot_Of(std::string_view key, std::size_t hash) const {
  const std::size_t mask = m_slots.size() - 1;
  for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    const int index = m_slots[slot];
    if (index < 0) return slot;
    const std::size_t i = static_cast<std::size_t>(index);
    if (m_hashes[i] == hash && Equal_No_Case(m_entries[i].Key, key)) return slot;
  }
}

void TData_File_Key_List::m_Grow_Slots() {
  m_slots.assign(std::max(Smallest_Slot_Count, m_slots.size() * 2), -1);
  const std::size_t mask = m_slots.size() - 1;
  for (std::size_t i = 0; i < m_entries.size(); ++i) {
    std::size_t slot = m_hashes[i] & mask;
    while (m_slots[slot] >= 0) slot = (slot + 1) & mask;
    m_slots[slot] = static_cast<int>(i);
  }
}

void TData_File_Key_List::Add(std::string_view key, int position) {
  if ((m_entries.size() + 1) * 2 > m_slots.size()) m_Grow_Slots();
  const std::size_t hash = Folded_Hash(key);
  const std::size_t slot = m_Slot_Of(key, hash);
  if (m_slots[slot] >= 0) {
    m_entries[static_cast<std::size_t>(m_slots[slot])].Position = position;
  } else {
    m_slots[slot] = static_cast<int>(m_entries.size());
    m_entries.push_back(TEntry{key, position});
    m_hashes.push_back(hash);
  }
  m_sorted_valid = false;
}

int TData_File_Key_List::Find(std::string_view key) const {
  if (m_slots.empty()) return -1;
  const int index = m_slots[m_Slot_Of(key, Folded_Hash(key))];
  return index < 0 ? -1 : m_entries[static_cast<std::size_t>(index)].Position;
}

std::vector<TData_File_Key_List::TEntry>::const_iterator TData_File_Key_List::begin() const {
  if (!m_sorted_valid) {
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

// ---- TData_File_Parser ----

TData_File_Parser::TData_File_Parser(const std::string& file_name,
                                     std::vector<std::string>& error_list)
    : m_file_name(file_name), m_error_list(error_list) {
  m_contents = Read_Whole_File(file_name);
  m_lines.reserve(Line_Room);
  Split_Lines(m_contents, m_lines);
  if (m_lines.empty()) throw EData_File_Read_Error("empty file " + file_name);
  Find_Begin();
}

void TData_File_Parser::m_Take_Next_Line() {
  m_current_line = m_lines[static_cast<std::size_t>(m_next_line) - 1];
  ++m_next_line;
}

bool TData_File_Parser::Line_Has_Begin() const {
  return m_current_line.find(Begin_Marker) != std::string_view::npos;
}

bool TData_File_Parser::At_End() const {
  return static_cast<int>(m_lines.size()) <= m_next_line ||
         m_current_line.find(End_Marker) != std::string_view::npos;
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
    m_next_line += 2;
  } else {
    m_error_list.emplace_back(Cannot_Find_Begin);
  }
}

void TData_File_Parser::Read_Line() {
  // A file may end right after the two skipped lines.
  if (m_next_line > static_cast<int>(m_lines.size())) {
    m_end_reached = true;
    return;
  }
  m_Take_Next_Line();
  if (At_End()) {
    m_end_reached = true;
    return;
  }
  const std::size_t split = m_current_line.find(Key_Separator);
  if (split != std::string_view::npos) {
    m_current_key = Trim_View(m_current_line.substr(0, split));
    m_current_value = Trim_View(m_current_line.substr(split + Key_Separator.size()));
  } else if (m_current_line.find(Comment_Marker) != std::string_view::npos) {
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
      if (!m_current_key.empty() && m_current_key != Comment_Marker) {
        values.push_back(m_current_value);
        keys.Add(m_current_key, static_cast<int>(values.size()) - 1);
        stored = true;
      }
    }
    if (m_end_reached || (stored && m_current_key.empty())) break;
  }
  return keys.Count() > 0;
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

/*
 * Keeps the rules' formulas in one vector, where a formula's number is its position plus one and 0
 * stands for none. A text is hashed, looked for in the exact and then the folded text index, and
 * becomes a new entry only when both miss. m_find_text leaves its hashes and folded view in
 * members that m_add_new and m_take_over read, so they must follow it on the same text. Numbers
 * stay valid until a reload, which builds a new list and takes over parsed lines while the string
 * table is unchanged.
 */
#include "rules/Datafile_Formula_List.h"

#include <algorithm>
#include <charconv>
#include <functional>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Path_Settings.h"
#include "core/Value_Streams.h"
#include "platform/Game_Files.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/GeneralReports.h"

std::unique_ptr<TFormula_List> Formula_List;

namespace {

const std::string& List_Text(int entry) {
  return Main_Strings_Text(Sec::Datafile_Formula_List, entry);
}

std::size_t Text_Hash(std::string_view text) {
  return std::hash<std::string_view>{}(text);
}

// The text with letters outside double-quoted texts lower-cased: two formula
// texts that differ only in the case of their words are one formula, but
// different text constants stay different formulas. The view is the text
// itself when that changes nothing, else the key's room holding the result.
std::string_view Fold_Match_Key(std::string_view text, std::string& key) {
  bool quoted = false;
  std::size_t i = 0;
  // Looks for the first capital outside quotes, so a text without one is never copied. In a + "B"
  // + C the quoted B is passed over and the scan stops at C; the second loop goes on from there
  // with the same quoted state and gives a + "B" + c.
  for (; i < text.size(); ++i) {
    if (text[i] == '"')
      quoted = !quoted;
    else if (!quoted && text[i] >= 'A' && text[i] <= 'Z')
      break;
  }
  if (i == text.size()) return text;
  key.assign(text);
  for (; i < key.size(); ++i) {
    char& c = key[i];
    if (c == '"')
      quoted = !quoted;
    else if (!quoted && c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
  }
  return key;
}

class TFormula_List_Loader : public TData_File_Loader {
 public:
  TFormula_List_Loader(std::string path, TFormula_List& list)
      : TData_File_Loader(std::move(path)), m_list(list) {}

 protected:
  void Read_Record(int) override {
    std::string name, text;
    Get_Field(Sec::Datafile_Formula_List, 2, name, true);
    Set_Record_Name(name);
    Get_Field(Sec::Datafile_Formula_List, 3, text, true);
    // Both fields are read before this test. A record without a name or a text adds no entry.
    if (name.empty() || text.empty()) return;
    std::string error;
    int number = 0;
    if (!m_list.Add(name, text, error, number))
      Add_Invalid_Value_Error_With_Detail(text, List_Text(3), error);
  }

 private:
  TFormula_List& m_list;
};

}  // namespace

void TFormula_List::TText_Index::Clear() {
  m_slots.clear();
  m_count = 0;
}

// Slots hold only a hash and a number, so text_of fetches the entry's text for the real
// comparison; equal hashes alone do not prove equal texts. The walk ends at the first empty slot,
// which exists because Add keeps at least half the slots empty.
template <class TText_Of>
int TFormula_List::TText_Index::Find(std::string_view text, std::size_t hash,
                                     const TText_Of& text_of) const {
  if (m_slots.empty()) return 0;
  const std::uint32_t short_hash = static_cast<std::uint32_t>(hash);
  // The slot count is a power of two, so the mask wraps a position as a remainder would.
  const std::size_t mask = m_slots.size() - 1;
  for (std::size_t at = short_hash & mask;; at = (at + 1) & mask) {
    const TSlot& slot = m_slots[at];
    if (slot.Number == 0) return 0;
    if (slot.Hash == short_hash && text_of(slot.Number) == text) return slot.Number;
  }
}

void TFormula_List::TText_Index::Add(std::size_t hash, int number) {
  // With 64 slots the 32nd text still fits (2 * 32 = 64), while the 33rd (66) grows the table
  // first.
  if (2 * (m_count + 1) > m_slots.size()) m_Grow();
  const std::uint32_t short_hash = static_cast<std::uint32_t>(hash);
  const std::size_t mask = m_slots.size() - 1;
  std::size_t at = short_hash & mask;
  while (m_slots[at].Number != 0) at = (at + 1) & mask;
  m_slots[at] = TSlot{short_hash, number};
  ++m_count;
}

void TFormula_List::TText_Index::Reserve(std::size_t count) {
  std::size_t slots = 64;
  while (slots < 2 * count) slots *= 2;
  if (slots <= m_slots.size()) return;
  std::vector<TSlot> old = std::move(m_slots);
  m_slots.assign(slots, TSlot{});
  m_count = 0;
  // The stored 32-bit hash is all that places a slot, so the texts need not be hashed again. The
  // new table is larger than the old one, so these calls of Add do not grow it in turn.
  for (const TSlot& slot : old)
    if (slot.Number != 0) Add(slot.Hash, slot.Number);
}

void TFormula_List::TText_Index::m_Grow() {
  // Asking for one more than the slot count forces a larger table: none becomes 64, and 64 becomes
  // 256, as 128 is still less than 2 * 65.
  Reserve(m_slots.size() + 1);
}

int TFormula_List::m_find_name(std::string_view name, std::size_t hash) const {
  return m_by_name.Find(name, hash,
                        [this](int n) -> const std::string& { return m_entries[n - 1].Name; });
}

int TFormula_List::m_find_text(std::string_view text, std::size_t hash) {
  m_text_hash = hash;
  // An entry's own text needs no folding to be found.
  if (const int exact = m_by_exact_text.Find(
          text, hash, [this](int n) -> const std::string& { return m_entries[n - 1].Text; }))
    return exact;
  // The view points into the caller's text or into m_key, so it must be used before that text ends
  // or another text is folded.
  m_folded = Fold_Match_Key(text, m_key);
  m_key_hash = Text_Hash(m_folded);
  return m_by_text.Find(m_folded, m_key_hash,
                        [this](int n) -> const std::string& { return m_entries[n - 1].Folded; });
}

void TFormula_List::m_index_name(std::string_view name, int number) {
  const std::size_t hash = Text_Hash(name);
  if (m_find_name(name, hash) == 0) m_by_name.Add(hash, number);
}

bool TFormula_List::m_found_entry(int found, std::string& error_text, int& number) const {
  const TEntry& entry = m_entries[found - 1];
  // A text that failed once is not parsed again: its kept message is answered, and number stays as
  // the caller set it.
  if (!entry.Line->Parsed()) {
    error_text = entry.Error;
    return false;
  }
  number = found;
  return true;
}

std::optional<TString_Table_Identity> Vouched_String_Table() {
  if (!Main_Strings || !Path_Settings) return std::nullopt;
  TString_Table_Identity table;
  // The identity is first put together from the file as it is now; Holds then asks whether the
  // loaded table still matches it.
  table.Real_Path = Game_Files::Real_Path(Path_Settings->Get_Main_Strings_File());
  table.Stamp = File_Stamp_Of(table.Real_Path);
  if (!table.Holds()) return std::nullopt;
  return table;
}

void TFormula_List::Take_Over_Parsed_Lines(TFormula_List* old) {
  m_old.clear();
  m_old_next = 0;
  m_old_by_text.Clear();
  m_old_indexed = false;
  m_table = Vouched_String_Table();
  // Without a vouched table, or with one differing in path or stamp, m_old stays empty and every
  // text is parsed afresh.
  if (!m_table || !old || old->m_table != m_table) return;
  m_old = std::move(old->m_entries);
  old->m_entries.clear();
  // Only lines parsed as their text stands can stand for a new parse.
  for (TEntry& entry : m_old)
    if (entry.Line && (!entry.Line->Parsed() || entry.Altered)) entry.Line.reset();
  m_entries.reserve(m_old.size());
  m_by_text.Reserve(m_old.size());
  m_by_exact_text.Reserve(m_old.size());
  m_by_name.Reserve(m_old.size());
}

bool TFormula_List::m_take_over(std::string_view text, TEntry& entry) {
  if (m_old.empty()) return false;
  // Asked again for each text, since the string table may change while the list is in use. From
  // then on nothing more is taken over.
  if (m_table && !m_table->Holds()) {
    m_table.reset();
    m_old.clear();
    return false;
  }
  std::size_t found = m_old_next;
  // An entry already taken has lost its Line and is skipped. With old texts A, B, C and new ones
  // A, X, B, the miss on X leaves m_old_next at B, so B is again found without the index.
  if (found >= m_old.size() || !m_old[found].Line || m_old[found].Text != text) {
    if (!m_old_indexed) {
      // Built only at the first text out of order. Numbers are the position plus one, because 0
      // marks an empty slot.
      for (std::size_t i = 0; i < m_old.size(); ++i)
        if (m_old[i].Line) m_old_by_text.Add(Text_Hash(m_old[i].Text), static_cast<int>(i) + 1);
      m_old_indexed = true;
    }
    const int number = m_old_by_text.Find(
        text, m_text_hash, [this](int n) -> const std::string& { return m_old[n - 1].Text; });
    if (number == 0 || !m_old[number - 1].Line) return false;
    found = static_cast<std::size_t>(number) - 1;
  }
  // Brings the old text, folded text and checksum along with the line; m_add_new then sets the new
  // name.
  entry = std::move(m_old[found]);
  m_old_next = found + 1;
  // The line was in use in the old list, so its variables and object bindings are cleared before
  // the new list hands it out.
  entry.Line->Clear_Variables();
  entry.Line->Clear_Object_Bindings();
  return true;
}

bool TFormula_List::m_add_new(std::string_view name, std::string_view text, std::string& error_text,
                              int& number) {
  // A text cannot be parsed without the table, and the failure is not the
  // text's own: it is not kept as an entry.
  if (!Main_Strings) {
    error_text = No_String_Table_Text();
    return false;
  }
  TEntry& entry = m_entries.emplace_back();
  if (!m_take_over(text, entry)) {
    entry.Text.assign(text);
    entry.Folded.assign(m_folded);
    entry.Checksum = Text_Checksum(entry.Text);
    entry.Line = std::make_unique<TFormula_Line>();
    entry.Line->Parse(entry.Text, entry.Error);
  }
  entry.Name.assign(name);
  error_text = entry.Error;
  const int added = Count();
  // A failed entry is indexed too, so that m_found_entry can answer its message the next time. The
  // hashes are those m_find_text left for this text.
  m_by_text.Add(m_key_hash, added);
  m_by_exact_text.Add(m_text_hash, added);
  m_index_name(name, added);
  if (!entry.Line->Parsed()) return false;
  number = added;
  return true;
}

// The name counts only for a new entry: when the text is already held, that entry keeps its own
// name.
bool TFormula_List::Add(const std::string& name, const std::string& text, std::string& error_text,
                        int& number) {
  number = 0;
  error_text.clear();
  if (const int found = m_find_text(text, Text_Hash(text)))
    return m_found_entry(found, error_text, number);
  return m_add_new(name, text, error_text, number);
}

// Must run before the entry is added, because it counts one ahead: with 7 entries the name ends in
// 8, the number the new entry will get.
void TFormula_List::m_next_automatic_name() {
  m_name.assign(List_Text(4));
  m_name += ' ';
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, Count() + 1).ptr;
  m_name.append(digits, end);
}

int TFormula_List::Add_Unnamed(const std::string& text) {
  // One hash serves both searches, as names and texts are hashed alike.
  const std::size_t hash = Text_Hash(text);
  if (const int named = m_find_name(text, hash)) return named;
  std::string error;
  int number = 0;
  if (const int found = m_find_text(text, hash)) {
    m_found_entry(found, error, number);
    return number;
  }
  m_next_automatic_name();
  m_add_new(m_name, text, error, number);
  return number;
}

// A formula's name wins over a formula text spelled the same, as in Add_Unnamed.
bool TFormula_List::m_read_value(std::string_view value, std::string& error_text, int& number) {
  number = 0;
  const std::size_t hash = Text_Hash(value);
  if (const int named = m_find_name(value, hash)) {
    number = named;
    return true;
  }
  // A text the list holds already needs no automatic name.
  if (const int found = m_find_text(value, hash)) return m_found_entry(found, error_text, number);
  m_next_automatic_name();
  return m_add_new(m_name, value, error_text, number);
}

int TFormula_List::Read_Formula_Field(const std::string& key, const TField_Callbacks& callbacks,
                                      bool report_missing) {
  TRecord_Fields fields(callbacks);
  return Read_Formula_Field(TData_File_Key(key), fields, report_missing);
}

int TFormula_List::Read_Formula_Field(const TData_File_Key& key, TRecord_Fields& fields,
                                      bool report_missing) {
  std::string_view value;
  if (!fields.String_Table_Loaded() || !fields.Get_Field(key, value, report_missing)) return 0;
  std::string error;
  int number = 0;
  if (m_read_value(value, error, number)) return number;
  fields.Add_Invalid_Value_Error_With_Detail(value, key.Text(), error);
  return 0;
}

int TFormula_List::Add_Long_Constant(int number, std::int32_t value) {
  if (number < 1 || number > Count()) return 0;
  const auto made = m_long_constants.find({number, value});
  if (made != m_long_constants.end()) return made->second;
  TEntry entry;
  entry.Text = m_entries[number - 1].Text;
  entry.Folded = m_entries[number - 1].Folded;
  entry.Checksum = m_entries[number - 1].Checksum;
  // Parsed into a line of its own, so that setting the constant does not touch the line other
  // users of the text share.
  entry.Line = std::make_unique<TFormula_Line>();
  if (!entry.Line->Parse(entry.Text, entry.Error)) return 0;
  entry.Line->Set_Long_Constant(value);
  // Keeps a later list from taking this line over as the plain parse of its text.
  entry.Altered = true;
  m_next_automatic_name();
  entry.Name = m_name;
  m_entries.push_back(std::move(entry));
  const int added = Count();
  // Found by its automatic name, never by its text.
  m_index_name(m_name, added);
  m_long_constants.emplace(std::pair(number, value), added);
  return added;
}

int TFormula_List::Find_By_Name(const std::string& name) const {
  return m_find_name(name, Text_Hash(name));
}

// The entry owns the line through a pointer, so the answer stays good when m_entries grows, but
// not after the line's owner is freed.
TFormula_Line* TFormula_List::Get_Formula(int number) const {
  return number >= 1 && number <= Count() ? m_entries[number - 1].Line.get() : nullptr;
}

std::string TFormula_List::Get_Text(int number) const {
  return number >= 1 && number <= Count() ? m_entries[number - 1].Text : std::string();
}

std::string TFormula_List::Get_Name(int number) const {
  return number >= 1 && number <= Count() ? m_entries[number - 1].Name : std::string();
}

std::int32_t TFormula_List::Get_Checksum(int number) const {
  return number >= 1 && number <= Count() ? m_entries[number - 1].Checksum : 0;
}

// Writes a flag, then the text, then the name; Load_Reference must read them in that order.
void TFormula_List::Save_Reference(TWriter& writer, int number) const {
  if (number < 1 || number > Count()) {
    Stream_Write_Boolean(writer, false);
    return;
  }
  Stream_Write_Boolean(writer, true);
  Stream_Write_Text(writer, m_entries[number - 1].Text);
  Stream_Write_Text(writer, m_entries[number - 1].Name);
}

// False with number 0 means either that no formula was saved or that its text did not parse. A
// text the list lacks is added under the saved name.
bool TFormula_List::Load_Reference(TReader& reader, int& number) {
  number = 0;
  if (!Stream_Read_Boolean(reader)) return false;
  const std::string text = Stream_Read_Text(reader);
  const std::string name = Stream_Read_Text(reader);
  std::string error;
  return Add(name, text, error, number);
}

bool Load_Formulas_File(const std::string& path) {
  auto list = std::make_unique<TFormula_List>();
  // Must come before the assignment below, which frees the old list. Entries the file does not use
  // stay in m_old for formulas read later from other data files.
  list->Take_Over_Parsed_Lines(Formula_List.get());
  Formula_List = std::move(list);
  if (!Main_Strings) {
    Show_Data_File_Errors({No_String_Table_Text()}, List_Text(1), path);
    return false;
  }
  TFormula_List_Loader loader(path, *Formula_List);
  loader.Load();
  if (loader.Get_Error_List().empty()) return true;
  Show_Data_File_Errors(loader.Get_Error_List(), List_Text(1), path);
  // The list stays in place after errors, with the records that could be read.
  return false;
}

bool Load_Formulas() {
  return Load_Formulas_File(Path_Settings->Get_Formulas_File());
}

void Free_Formulas() {
  Formula_List.reset();
}

int Read_Formula_Field(const TData_File_Key& key, TRecord_Fields& fields, bool report_missing) {
  return Formula_List ? Formula_List->Read_Formula_Field(key, fields, report_missing) : 0;
}

TFormula_Line* Get_Formula_Line(int number) {
  return Formula_List ? Formula_List->Get_Formula(number) : nullptr;
}

std::uint32_t Formula_Record_Checksum(std::int32_t number) {
  // The cast keeps the checksum's bits, so -1 becomes 4294967295.
  return Formula_List && number != 0
             ? static_cast<std::uint32_t>(Formula_List->Get_Checksum(number))
             : 0;
}

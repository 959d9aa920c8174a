/*
 * Lets the readers of field groups read a record the same way from a loader or from callbacks, and
 * keeps keys and names made from string-table texts. The caches compare the table's change count
 * with the one they last saw. On a difference TTable_Keys first compares the texts themselves, so
 * a reload that brings the same texts keeps its keys, while TTable_Names takes its names again at
 * once. TNumbered_Keys gives each entry a TTable_Keys of its own and leaves the checking to it.
 */
#include "rules/Datafile_Record_Fields.h"

#include "core/GameStringUtilities.h"
#include "core/Global_Formats.h"

bool TRecord_Fields::Get_Field(const TData_File_Key& key, std::string_view& value, bool report) {
  // The loader sets the view itself. On the callback path the view points into m_value, which the
  // next call overwrites.
  if (m_loader) return m_loader->Get_Field(key, value, report);
  const bool found = m_callbacks->Get_Field(key.Text(), m_value, report);
  value = m_value;
  return found;
}

void TRecord_Fields::Add_Invalid_Value_Error(std::string_view value, const std::string& key) {
  if (m_loader)
    m_loader->Add_Invalid_Value_Error(std::string(value), key);
  else
    m_callbacks->Add_Invalid_Value_Error(std::string(value), key);
}

void TRecord_Fields::Add_Invalid_Value_Error_With_Detail(std::string_view value,
                                                         const std::string& key,
                                                         const std::string& detail) {
  if (m_loader)
    m_loader->Add_Invalid_Value_Error_With_Detail(std::string(value), key, detail);
  else if (m_callbacks->Add_Invalid_Value_Error_With_Detail)
    m_callbacks->Add_Invalid_Value_Error_With_Detail(std::string(value), key, detail);
  else if (m_callbacks->Add_Invalid_Value_Error)
    m_callbacks->Add_Invalid_Value_Error(std::string(value), key);
}

void TRecord_Fields::Add_Error_Line(const std::string& text) {
  if (m_loader)
    m_loader->Add_Error_Line(text);
  else if (m_callbacks->Add_Error_Line)
    m_callbacks->Add_Error_Line(text);
}

bool TRecord_Fields::String_Table_Loaded() {
  if (Main_Strings) return true;
  Add_Error_Line(No_String_Table_Text());
  return false;
}

TTable_Keys::TTable_Keys(int section, std::vector<int> entries, TMaker make)
    : m_section(section), m_entries(std::move(entries)), m_make(std::move(make)) {}

TTable_Keys TTable_Keys::Of_Section(int section) {
  return TTable_Keys(section, {}, nullptr);
}

bool TTable_Keys::m_Texts_Unchanged() const {
  for (std::size_t i = 0; i < m_entries.size(); ++i)
    if (Main_Strings_Text(m_section, m_entries[i]) != m_texts[i]) return false;
  // Without a maker m_entries is empty, so the loop above proves nothing; each key made so far is
  // compared with the entry of its own number instead.
  if (!m_make)
    for (std::size_t n = 0; n < m_keys.size(); ++n)
      if (m_keys[n] && m_keys[n]->Text() != Main_Strings_Text(m_section, static_cast<int>(n)))
        return false;
  return true;
}

const TData_File_Key& TTable_Keys::m_Get(int number) {
  const std::uint64_t change_count = Main_Strings_Change_Count();
  // The count alone is not enough on first use: it starts at 0, which is also the count while no
  // table exists.
  if (change_count != m_change_count || !m_texts_taken) {
    if (!m_texts_taken || !m_Texts_Unchanged()) {
      m_keys.clear();
      m_texts.clear();
      for (const int entry : m_entries) m_texts.push_back(Main_Strings_Text(m_section, entry));
      m_texts_taken = true;
    }
    m_change_count = change_count;
  }
  const std::size_t place = static_cast<std::size_t>(number);
  // Growing the vector moves the pointers and not the keys, so references handed out earlier stay
  // valid.
  if (m_keys.size() <= place) m_keys.resize(place + 1);
  std::unique_ptr<TData_File_Key>& key = m_keys[place];
  if (!key)
    key = std::make_unique<TData_File_Key>(m_make ? m_make(number, m_texts)
                                                  : Main_Strings_Text(m_section, number));
  return *key;
}

// Reached when the entry has no keys yet or was last asked for with another placeholder entry. In
// the second case the old TTable_Keys is destroyed, and references to its keys end with it.
const TData_File_Key& TNumbered_Keys::m_Get(int entry, int placeholder_entry, int number) {
  const std::size_t place = static_cast<std::size_t>(entry);
  if (m_by_entry.size() <= place) m_by_entry.resize(place + 1);
  TEntry_Keys& keys = m_by_entry[place];
  keys.Placeholder_Entry = placeholder_entry;
  keys.Keys = std::make_unique<TTable_Keys>(m_section, std::vector<int>{entry, placeholder_entry},
                                            [](int n, const std::vector<std::string>& texts) {
                                              return Replace_Placeholder(texts[0], texts[1],
                                                                         Int_To_Text(n));
                                            });
  return keys.Keys->Get(number);
}

std::int32_t TTable_Names::Value_Of(const std::string& text) {
  const std::uint64_t change_count = Main_Strings_Change_Count();
  if (!m_names_taken || change_count != m_change_count) {
    m_names.clear();
    // The counter is 64 bits wide so that the loop also ends when m_high is the largest 32-bit
    // value.
    for (std::int64_t value = m_low; value <= m_high; ++value)
      m_names.push_back(m_name(static_cast<std::int32_t>(value)));
    m_names_taken = true;
    m_change_count = change_count;
  }
  std::int32_t found = 0;
  // The search runs on after a match, so the last of several equal names wins. With m_low 3, a
  // match at index 2 gives 5.
  for (std::size_t i = 0; i < m_names.size(); ++i)
    if (Compare_Text_No_Case(m_names[i], text) == 0) found = m_low + static_cast<std::int32_t>(i);
  return found;
}

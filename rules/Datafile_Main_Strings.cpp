/*
 * Holds the texts of the string table and loads them from one data file record.
 * Load_Main_Strings_File leaves the table alone when its file is unchanged; otherwise it clears
 * the table and lets the loader ask for each numbered key and store what it finds. Every change
 * goes through m_Changed, which gives the table a new change count and forgets the loaded file, so
 * only an error-free load that nothing has altered since can vouch for its file. Readers count
 * entries from 1 and get an empty text for an entry that is not there.
 */
#include "rules/Datafile_Main_Strings.h"

#include <algorithm>

#include "core/GameStringUtilities.h"
#include "core/Path_Settings.h"
#include "rules/Datafile_Base_Loader.h"
#include "rules/GeneralReports.h"

std::unique_ptr<TDatafile_Main_Strings> Main_Strings;

namespace {

constexpr char Main_Strings_Title[] = "Main Strings Data File";
constexpr char No_String_Table[] = "The string table is not loaded.";
constexpr char Main_Record_Name[] = "Main Record";

// Every key the table reads, built once: "Key Group " + n and the like, and
// each section's name + " " + n.
struct TMain_Strings_Keys {
  std::vector<TData_File_Key> Key_Groups;
  std::vector<TData_File_Key> Key_Names;
  std::vector<TData_File_Key> Log_Words;
  std::vector<TData_File_Key> Log_Message_Titles;
  std::vector<TData_File_Key> Log_Message_Texts;
  // Indexed by the section number itself, so place 0 stays empty.
  std::array<std::vector<TData_File_Key>, Main_Strings_Section_Count + 1> Sections;
};

// The key for n lies at place n - 1: the prefix "Key Name " with a count of 3 gives "Key Name 1"
// to "Key Name 3".
std::vector<TData_File_Key> Numbered_Keys(const std::string& prefix, int count) {
  std::vector<TData_File_Key> keys;
  keys.reserve(static_cast<std::size_t>(count));
  for (int n = 1; n <= count; ++n) keys.emplace_back(prefix + Int_To_Text(n));
  return keys;
}

TMain_Strings_Keys Make_Main_Strings_Keys() {
  TMain_Strings_Keys keys;
  keys.Key_Groups = Numbered_Keys("Key Group ", TDatafile_Main_Strings::Key_Group_Count);
  keys.Key_Names = Numbered_Keys("Key Name ", TDatafile_Main_Strings::Key_Name_Count);
  keys.Log_Words = Numbered_Keys("Log Words ", TDatafile_Main_Strings::Log_Word_Count);
  keys.Log_Message_Titles =
      Numbered_Keys("Log Message Title ", TDatafile_Main_Strings::Log_Message_Count);
  keys.Log_Message_Texts =
      Numbered_Keys("Log Message Text ", TDatafile_Main_Strings::Log_Message_Count);
  for (int s = 1; s <= Main_Strings_Section_Count; ++s) {
    const TMain_Strings_Section& section = Main_Strings_Sections[s];
    keys.Sections[static_cast<std::size_t>(s)] =
        Numbered_Keys(std::string(section.Name) + " ", section.Count);
  }
  return keys;
}

const TMain_Strings_Keys& Main_Strings_Keys() {
  // Built at the first call and kept, so later loads do not put the key texts together again.
  static const TMain_Strings_Keys keys = Make_Main_Strings_Keys();
  return keys;
}

// Reads the one record of the string table into the global table. A key that
// is missing is reported and leaves its entry empty in its place.
class TDatafile_Main_Strings_Data_File_Loader : public TData_File_Loader {
 public:
  using TData_File_Loader::TData_File_Loader;

 protected:
  void Read_Record(int) override {
    Set_Record_Name(Main_Record_Name);
    // The first callable fills the table through the get it is handed, and the second empties it.
    Read_Keys_In_File_Order([](auto&& get) { m_Read_All(get); }, [] { Main_Strings->Clear(); });
  }

 private:
  // Reads every key through get(key, value) -> found, in a fixed order.
  template <class TGet>
  static void m_Read_All(TGet&& get) {
    const TMain_Strings_Keys& keys = Main_Strings_Keys();
    TDatafile_Main_Strings& table = *Main_Strings;
    std::string_view value;
    std::string_view title;
    for (int n = 1; n <= TDatafile_Main_Strings::Key_Group_Count; ++n)
      if (get(m_Key(keys.Key_Groups, n), value)) table.Add_Key_Group(n, value);
    for (int n = 1; n <= TDatafile_Main_Strings::Key_Name_Count; ++n)
      if (get(m_Key(keys.Key_Names, n), value)) table.Add_Key_Name(n, value);
    // Log words have fixed places, so a missing one is set to empty here. A missing key group, key
    // name or section text is just not stored, and TText_List answers it as empty.
    for (int n = 1; n <= TDatafile_Main_Strings::Log_Word_Count; ++n)
      table.Set_Log_Word(n, get(m_Key(keys.Log_Words, n), value) ? value : std::string_view());
    for (int n = 1; n <= TDatafile_Main_Strings::Log_Message_Count; ++n) {
      get(m_Key(keys.Log_Message_Titles, n), title);
      get(m_Key(keys.Log_Message_Texts, n), value);
      table.Set_Log_Message(n, title, value);
    }
    for (int s = 1; s <= Main_Strings_Section_Count; ++s) {
      const std::vector<TData_File_Key>& section = keys.Sections[static_cast<std::size_t>(s)];
      for (int n = 1; n <= static_cast<int>(section.size()); ++n)
        if (get(m_Key(section, n), value)) table.Add_Section_Text(s, n, value);
    }
  }

  // Turns a number counted from 1 into a place in the vector.
  static const TData_File_Key& m_Key(const std::vector<TData_File_Key>& keys, int n) {
    return keys[static_cast<std::size_t>(n) - 1];
  }
};

}  // namespace

const std::string& TDatafile_Main_Strings::TText_List::Get(int n) const {
  static const std::string empty;
  // Tested against m_count and not the vector's size, because texts from before a Clear may still
  // lie beyond the count.
  if (n < 1 || n > m_count) return empty;
  return m_texts[static_cast<std::size_t>(n) - 1];
}

// Storing below the count replaces one text and keeps the count. After a Clear of five texts,
// storing number 4 first empties places 0 to 2 and makes the count 4; the old fifth text remains
// in the vector, but Get(5) answers empty.
void TDatafile_Main_Strings::TText_List::Store(int n, std::string_view text) {
  if (n < 1) return;
  const std::size_t place = static_cast<std::size_t>(n) - 1;
  if (m_texts.size() <= place) m_texts.resize(place + 1);
  // Entries passed over on the way to n become empty: what they held
  // before the list was emptied must not show again.
  for (std::size_t skipped = static_cast<std::size_t>(m_count); skipped < place; ++skipped)
    m_texts[skipped].clear();
  m_texts[place].assign(text);
  m_count = std::max(m_count, n);
}

// Only the count is reset, so the strings keep their room for the next load. Store and Get keep
// the old texts from showing.
void TDatafile_Main_Strings::TText_List::Clear() {
  m_count = 0;
}

TDatafile_Main_Strings::TDatafile_Main_Strings() {
  // Gives even a new table a change count above 0, the value Main_Strings_Change_Count answers
  // when there is no table.
  Clear();
}

void TDatafile_Main_Strings::Clear() {
  m_Changed();
  m_key_groups.Clear();
  m_key_names.Clear();
  for (TText_List& section : m_sections) section.Clear();
  for (std::string& title : m_log_message_titles) title.clear();
  for (std::string& text : m_log_message_texts) text.clear();
  for (std::string& word : m_log_words) word.clear();
}

// A section out of range throws, while an entry out of range gives an empty text. Section 0 is
// accepted but always empty, since Add_Section_Text refuses it.
const std::string& TDatafile_Main_Strings::Get_Text(int section, int entry) const {
  if (section < 0 || section > Main_Strings_Section_Count) {
    throw EMain_Strings_Range_Error("string table section " + Int_To_Text(section) +
                                    " out of range");
  }
  return m_sections[static_cast<std::size_t>(section)].Get(entry);
}

// Unlike Get_Text, answers 0 for a section out of range. The count is the highest entry stored, so
// with entries 1, 2 and 4 it is 4, and entry 3 counts as an empty text.
int TDatafile_Main_Strings::Get_Section_Entry_Count(int section) const {
  if (section < 0 || section > Main_Strings_Section_Count) return 0;
  return m_sections[static_cast<std::size_t>(section)].Count();
}

std::string TDatafile_Main_Strings::Get_Key_Group(int n) const {
  return m_key_groups.Get(n);
}

std::string TDatafile_Main_Strings::Get_Key_Name(int n) const {
  return m_key_names.Get(n);
}

std::string TDatafile_Main_Strings::Get_Log_Message_Title(int n) const {
  // Log texts are kept at n itself, not at n - 1 as in TText_List.
  return (n >= 1 && n <= Log_Message_Count) ? m_log_message_titles[static_cast<std::size_t>(n)]
                                            : std::string();
}

std::string TDatafile_Main_Strings::Get_Log_Message_Text(int n) const {
  return (n >= 1 && n <= Log_Message_Count) ? m_log_message_texts[static_cast<std::size_t>(n)]
                                            : std::string();
}

std::string TDatafile_Main_Strings::Get_Log_Word(int n) const {
  return (n >= 1 && n <= Log_Word_Count) ? m_log_words[static_cast<std::size_t>(n)] : std::string();
}

void TDatafile_Main_Strings::Set_Log_Message(int n, std::string_view title, std::string_view text) {
  // Comes before the range test, so a call with a number out of range counts as a change too.
  m_Changed();
  if (n < 1 || n > Log_Message_Count) return;
  m_log_message_titles[static_cast<std::size_t>(n)].assign(title);
  m_log_message_texts[static_cast<std::size_t>(n)].assign(text);
}

void TDatafile_Main_Strings::Set_Log_Word(int n, std::string_view text) {
  m_Changed();
  if (n < 1 || n > Log_Word_Count) return;
  m_log_words[static_cast<std::size_t>(n)].assign(text);
}

void TDatafile_Main_Strings::Add_Section_Text(int section, int entry, std::string_view text) {
  m_Changed();
  if (section < 1 || section > Main_Strings_Section_Count) return;
  m_sections[static_cast<std::size_t>(section)].Store(entry, text);
}

void TDatafile_Main_Strings::Add_Key_Group(int n, std::string_view text) {
  m_Changed();
  m_key_groups.Store(n, text);
}

void TDatafile_Main_Strings::Add_Key_Name(int n, std::string_view text) {
  m_Changed();
  m_key_names.Store(n, text);
}

bool Load_Main_Strings() {
  // The start-up creates the path settings before the string table.
  return Load_Main_Strings_File(Path_Settings ? Path_Settings->Get_Main_Strings_File()
                                              : std::string());
}

void TDatafile_Main_Strings::m_Changed() {
  // Shared by all tables, so a table made after another was freed does not repeat its counts, and
  // a caller comparing a remembered count sees the difference.
  static std::uint64_t changes = 0;
  m_change_count = ++changes;
  // From here on the table no longer vouches for its file. This also runs for each text stored
  // during a load, so the file can be remembered only after the last one.
  m_loaded_file.Forget();
}

bool TDatafile_Main_Strings::Holds_Unchanged_File(const std::string& real_path,
                                                  const TFile_Stamp& stamp) const {
  // Passes the same last value, 0, as Load_Main_Strings_File gives to TData_File_Read; the two
  // belong together.
  return m_loaded_file.Holds_Unchanged(real_path, stamp, 0);
}

std::uint64_t Main_Strings_Change_Count() {
  return Main_Strings ? Main_Strings->Get_Change_Count() : 0;
}

// Gives an empty text while there is no table. With a table, a section out of range still throws
// from Get_Text.
const std::string& Main_Strings_Text(int section, int entry) {
  static const std::string none;
  return Main_Strings ? Main_Strings->Get_Text(section, entry) : none;
}

// Kept in the code and not in the table, as it is needed just when there is no table to take it
// from.
const std::string& No_String_Table_Text() {
  static const std::string text = No_String_Table;
  return text;
}

bool Load_Main_Strings_File(const std::string& path) {
  if (!Main_Strings) Main_Strings = std::make_unique<TDatafile_Main_Strings>();
  TData_File_Read file(path, Main_Strings->Loaded_File(), 0);
  // Returns before Clear, so the texts and the change count stay as they are and whatever was
  // built on them remains current.
  if (file.Unchanged()) return true;
  Main_Strings->Clear();
  TDatafile_Main_Strings_Data_File_Loader loader(path);
  file.Load(loader);
  if (loader.Get_Error_List().empty()) {
    // Only a load without errors is remembered. After errors the table keeps the texts that were
    // read, but the next call reads the file again.
    file.Remember();
    return true;
  }
  Show_Data_File_Errors(loader.Get_Error_List(), Main_Strings_Title, path);
  return false;
}

#include "rules/Datafile_Main_Strings.h"

#include "core/GameStringUtilities.h"
#include "core/Path_Settings.h"
#include "rules/Datafile_Base_Loader.h"
#include "rules/GeneralReports.h"

std::unique_ptr<TDatafile_Main_Strings> Main_Strings;

namespace {

constexpr char Main_Strings_Title[] = "Main Strings Data File";
constexpr char Main_Record_Name[] = "Main Record";

const std::string& Entry_Or_Empty(const std::vector<std::string>& list, int n) {
  static const std::string empty;
  if (n < 1 || n > static_cast<int>(list.size())) return empty;
  return list[static_cast<std::size_t>(n) - 1];
}

void Store_At(std::vector<std::string>& list, int n, const std::string& text) {
  if (n < 1) return;
  if (static_cast<int>(list.size()) < n) list.resize(static_cast<std::size_t>(n));
  list[static_cast<std::size_t>(n) - 1] = text;
}

// Reads the one record of the string table into the global table. A key that
// is missing is reported and leaves its entry empty in its place.
class TDatafile_Main_Strings_Data_File_Loader : public TData_File_Loader {
 public:
  using TData_File_Loader::TData_File_Loader;

 protected:
  void Read_Record(int) override {
    TDatafile_Main_Strings& table = *Main_Strings;
    Set_Record_Name(Main_Record_Name);
    for (int n = 1; n <= TDatafile_Main_Strings::Key_Group_Count; ++n) {
      if (m_Get("Key Group ", n)) table.Add_Key_Group(n, m_value);
    }
    for (int n = 1; n <= TDatafile_Main_Strings::Key_Name_Count; ++n) {
      if (m_Get("Key Name ", n)) table.Add_Key_Name(n, m_value);
    }
    for (int n = 1; n <= TDatafile_Main_Strings::Log_Word_Count; ++n) {
      table.Set_Log_Word(n, m_Get("Log Words ", n) ? m_value : std::string());
    }
    for (int n = 1; n <= TDatafile_Main_Strings::Log_Message_Count; ++n) {
      m_Get("Log Message Title ", n);
      const std::string title = m_value;
      m_Get("Log Message Text ", n);
      if (title.empty() && m_value.empty()) {
        table.Set_Log_Message(n, "", "");
      } else {
        table.Set_Log_Message(n, title, m_value);
      }
    }
    for (int s = 1; s <= Main_Strings_Section_Count; ++s) {
      const TMain_Strings_Section& section = Main_Strings_Sections[s];
      const std::string prefix = std::string(section.Name) + " ";
      for (int n = 1; n <= section.Count; ++n) {
        if (m_Get(prefix, n)) table.Add_Section_Text(s, n, m_value);
      }
    }
  }

 private:
  // Looks up prefix + n (reporting it when missing) into m_value.
  bool m_Get(const std::string& prefix, int n) {
    m_key.assign(prefix);
    m_key += Int_To_Text(n);
    return Get_Field(m_key, m_value, true);
  }

  std::string m_key;
  std::string m_value;
};

}  // namespace

TDatafile_Main_Strings::TDatafile_Main_Strings() {
  Clear();
}

void TDatafile_Main_Strings::Clear() {
  m_key_groups.clear();
  m_key_names.clear();
  for (std::vector<std::string>& section : m_sections) section.clear();
  for (std::string& title : m_log_message_titles) title.clear();
  for (std::string& text : m_log_message_texts) text.clear();
  for (std::string& word : m_log_words) word.clear();
}

std::string TDatafile_Main_Strings::Get_Text(int section, int entry) const {
  if (section < 0 || section > Main_Strings_Section_Count) {
    throw EMain_Strings_Range_Error("string table section " + Int_To_Text(section) +
                                    " out of range");
  }
  return Entry_Or_Empty(m_sections[static_cast<std::size_t>(section)], entry);
}

int TDatafile_Main_Strings::Get_Section_Entry_Count(int section) const {
  if (section < 0 || section > Main_Strings_Section_Count) return 0;
  return static_cast<int>(m_sections[static_cast<std::size_t>(section)].size());
}

std::string TDatafile_Main_Strings::Get_Key_Group(int n) const {
  return Entry_Or_Empty(m_key_groups, n);
}

std::string TDatafile_Main_Strings::Get_Key_Name(int n) const {
  return Entry_Or_Empty(m_key_names, n);
}

std::string TDatafile_Main_Strings::Get_Log_Message_Title(int n) const {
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

void TDatafile_Main_Strings::Set_Log_Message(int n, const std::string& title,
                                             const std::string& text) {
  if (n < 1 || n > Log_Message_Count) return;
  m_log_message_titles[static_cast<std::size_t>(n)] = title;
  m_log_message_texts[static_cast<std::size_t>(n)] = text;
}

void TDatafile_Main_Strings::Set_Log_Word(int n, const std::string& text) {
  if (n < 1 || n > Log_Word_Count) return;
  m_log_words[static_cast<std::size_t>(n)] = text;
}

void TDatafile_Main_Strings::Add_Section_Text(int section, int entry, const std::string& text) {
  if (section < 1 || section > Main_Strings_Section_Count) return;
  Store_At(m_sections[static_cast<std::size_t>(section)], entry, text);
}

void TDatafile_Main_Strings::Add_Key_Group(int n, const std::string& text) {
  Store_At(m_key_groups, n, text);
}

void TDatafile_Main_Strings::Add_Key_Name(int n, const std::string& text) {
  Store_At(m_key_names, n, text);
}

bool Load_Main_Strings() {
  // The start-up creates the path settings before the string table.
  return Load_Main_Strings_File(Path_Settings ? Path_Settings->Get_Main_Strings_File()
                                              : std::string());
}

bool Load_Main_Strings_File(const std::string& path) {
  if (!Main_Strings) Main_Strings = std::make_unique<TDatafile_Main_Strings>();
  Main_Strings->Clear();
  TDatafile_Main_Strings_Data_File_Loader loader(path);
  loader.Load();
  if (loader.Get_Error_List().empty()) return true;
  Show_Data_File_Errors(loader.Get_Error_List(), Main_Strings_Title, path);
  return false;
}

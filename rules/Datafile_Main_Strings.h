#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Game_Exceptions.h"
#include "rules/Datafile_Unchanged_File.h"
#include "rules/Main_Strings_Sections.h"

// Raised for a section number outside 0..310 (always a fault of the caller).
class EMain_Strings_Range_Error : public EGame_Error {
 public:
  using EGame_Error::EGame_Error;
};

// The string table: every text the game shows and every data-file key, by
// section and entry, plus the key-binding names and the event-log texts.
// Entry n of a list stays at place n; an entry missing from the file is empty.
class TDatafile_Main_Strings {
 public:
  static constexpr int Key_Group_Count = 8;
  static constexpr int Key_Name_Count = 271;
  static constexpr int Log_Word_Count = 73;
  static constexpr int Log_Message_Count = 278;

  TDatafile_Main_Strings();

  void Clear();

  // Empty for section 0 and for an entry outside the section's list. The
  // text stays valid until the table changes.
  const std::string& Get_Text(int section, int entry) const;
  std::string Get_Key_Group(int n) const;
  std::string Get_Key_Name(int n) const;
  std::string Get_Log_Message_Title(int n) const;
  std::string Get_Log_Message_Text(int n) const;
  std::string Get_Log_Word(int n) const;
  int Get_Key_Group_Count() const { return m_key_groups.Count(); }
  int Get_Key_Name_Count() const { return m_key_names.Count(); }
  int Get_Section_Entry_Count(int section) const;

  void Set_Log_Message(int n, std::string_view title, std::string_view text);
  void Set_Log_Word(int n, std::string_view text);
  // Store the text as entry n of its list (the list grows with empty entries).
  void Add_Section_Text(int section, int entry, std::string_view text);
  void Add_Key_Group(int n, std::string_view text);
  void Add_Key_Name(int n, std::string_view text);

  // Counts every change of the table, across all tables: data read with the
  // table's keys stays valid while the count stays the same.
  std::uint64_t Get_Change_Count() const { return m_change_count; }
  // What the table was last loaded from without errors; any change of the
  // table forgets it.
  TLoaded_File_Memory& Loaded_File() { return m_loaded_file; }
  // Whether the table still holds just what it loaded from that file, and
  // the file is the same as then by a trusted stamp equal to the one kept.
  bool Holds_Unchanged_File(const std::string& real_path, const TFile_Stamp& stamp) const;

 private:
  // A 1-based list of texts that keeps its texts' room when it is emptied,
  // so that a reload does not free and allocate every text again. Entries
  // beyond the count are not shown; they keep their old text until Store
  // passes over them (emptying them) or replaces them, so that a reload
  // touches each text once.
  class TText_List {
   public:
    int Count() const { return m_count; }
    // Empty outside 1..count.
    const std::string& Get(int n) const;
    // Entry n becomes the text (the list grows with empty entries).
    void Store(int n, std::string_view text);
    void Clear();

   private:
    std::vector<std::string> m_texts;
    int m_count = 0;
  };

  TText_List m_key_groups;
  TText_List m_key_names;
  std::array<std::string, Log_Message_Count + 1> m_log_message_titles;
  std::array<std::string, Log_Message_Count + 1> m_log_message_texts;
  std::array<std::string, Log_Word_Count + 1> m_log_words;
  std::array<TText_List, Main_Strings_Section_Count + 1> m_sections;
  TLoaded_File_Memory m_loaded_file;
  std::uint64_t m_change_count = 0;

  void m_Changed();
};

// The change count of the global table (0 when there is none).
std::uint64_t Main_Strings_Change_Count();

extern std::unique_ptr<TDatafile_Main_Strings> Main_Strings;

// A text of the global table; empty while no table is loaded.
const std::string& Main_Strings_Text(int section, int entry);
// What the formula parser and the readers of data records report for work
// that needs the string table while none is loaded: the one text of the rules
// that cannot come from the table.
const std::string& No_String_Table_Text();

// Loads "MainStrings.txt" of the data folder, as the path settings name it,
// into the global table (created when it does not exist yet); on errors shows
// them and answers false. When the table holds, unchanged, what it loaded
// without errors from the same file, and the file's bytes are still the same,
// the file is not parsed again.
bool Load_Main_Strings();
// The same for a given file.
bool Load_Main_Strings_File(const std::string& path);

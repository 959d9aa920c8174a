#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Game_Exceptions.h"
#include "rules/Main_Strings_Sections.h"

// Raised for a section number outside 0..310 (always a fault of the caller).
class EMain_Strings_Range_Error : public EGame_Error {
 public:
  using EGame_Error::EGame_Error;
};

// What a file's status says of it: the same file with the same stamp has not
// been written since, provided its last change was well before the stamp was
// taken (a change within the same tick of the file times would not show).
struct TFile_Stamp {
  std::uint64_t Device = 0;
  std::uint64_t Inode = 0;
  std::int64_t Size = -1;
  std::int64_t Modified_Ns = 0;
  std::int64_t Changed_Ns = 0;
  bool Trusted = false;  // the file exists and its last change is old enough
  bool operator==(const TFile_Stamp&) const = default;
};
// The stamp of a file on disk, taken now.
TFile_Stamp File_Stamp_Of(const std::string& real_path);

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

  // The file the table was last loaded from without errors: its real path,
  // its stamp taken before it was read, and its bytes. Any change of the
  // table forgets it.
  void Set_Loaded_From(const std::string& real_path, const TFile_Stamp& stamp,
                       std::string_view bytes);
  // Whether the table still holds just what it loaded from that file, and
  // the file is the same as then: by a trusted stamp equal to the one kept,
  // or else by the bytes (the stamp is then taken as the file's new one).
  bool Holds_Unchanged_File(const std::string& real_path, const TFile_Stamp& stamp) const;
  bool Holds_Loaded_File(const std::string& real_path, std::string_view bytes) const;
  void Renew_Stamp(const TFile_Stamp& stamp) { m_loaded_stamp = stamp; }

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
  std::string m_loaded_path;
  TFile_Stamp m_loaded_stamp;
  std::string m_loaded_bytes;
  bool m_loaded_valid = false;
};

extern std::unique_ptr<TDatafile_Main_Strings> Main_Strings;

// Loads "MainStrings.txt" of the data folder, as the path settings name it,
// into the global table (created when it does not exist yet); on errors shows
// them and answers false. When the table holds, unchanged, what it loaded
// without errors from the same file, and the file's bytes are still the same,
// the file is not parsed again.
bool Load_Main_Strings();
// The same for a given file.
bool Load_Main_Strings_File(const std::string& path);

#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/Datafile_Base_Parser.h"

// The four operations of a running loader that the shared field-group
// readers (formulas, requirements, costs, abilities) use, bound to it.
struct TField_Callbacks {
  // (key, out value, report missing) -> found
  std::function<bool(const std::string&, std::string&, bool)> Get_Field;
  // (value, key)
  std::function<void(const std::string&, const std::string&)> Add_Invalid_Value_Error;
  // (text)
  std::function<void(const std::string&)> Add_Error_Line;
  // (value, key, detail)
  std::function<void(const std::string&, const std::string&, const std::string&)>
      Add_Invalid_Value_Error_With_Detail;
};

// Base of every data-file loader. Load() drives the parser over the file and
// calls Read_Record once per record; every problem becomes a line of the
// error list and Load() itself never raises.
class TData_File_Loader {
 public:
  explicit TData_File_Loader(std::string file_name);
  virtual ~TData_File_Loader();
  TData_File_Loader(const TData_File_Loader&) = delete;
  TData_File_Loader& operator=(const TData_File_Loader&) = delete;

  void Load();
  // The same for the file's text already in memory (the file name then only
  // names it in messages).
  void Load_Text(std::string_view text);
  const std::vector<std::string>& Get_Error_List() const { return m_error_list; }
  const std::string& Get_File_Name() const { return m_file_name; }
  int Get_Record_Number() const { return m_record_number; }

  void Set_Record_Name(const std::string& name);
  // Looks the key up in the current record (letter case ignored). When it is
  // absent the value is empty and, with report set, the missing-field line
  // is added.
  bool Get_Field(const std::string& key, std::string& value, bool report);
  bool Get_Field(const TData_File_Key& key, std::string& value, bool report);
  // The same with the value as a view of the file's text, valid during
  // Read_Record only.
  bool Get_Field(const TData_File_Key& key, std::string_view& value, bool report);
  // The same with the key taken from the string table.
  bool Get_Field(int section, int entry, std::string& value, bool report = true);
  void Add_Invalid_Value_Error(const std::string& value, const std::string& key);
  void Add_Error_Line(const std::string& text);
  void Add_Invalid_Value_Error_With_Detail(const std::string& value, const std::string& key,
                                           const std::string& detail);
  TField_Callbacks Get_Field_Callbacks();

  // The current record; both view the file's text and are valid during
  // Read_Record only.
  const TData_File_Key_List& Get_Key_List() const { return m_key_list; }
  const std::vector<std::string_view>& Get_Value_List() const { return m_value_list; }

 protected:
  // For a record read as a whole in one fixed order of keys: runs
  // read(get), with get(key, value) -> found taking the keys in the record's
  // own order without looking them up. When the record does not hold exactly
  // those keys once each in that order (one missing, repeated, moved or
  // unknown), runs restart() and then read(get) again with every key looked
  // up, missing ones reported.
  template <class TRead, class TRestart>
  void Read_Keys_In_File_Order(TRead&& read, TRestart&& restart) {
    const std::vector<TData_File_Key_List::TEntry>& entries = m_key_list.Entries_In_Order();
    std::size_t next = 0;
    bool in_order = true;
    read([&](const TData_File_Key& key, std::string_view& value) {
      in_order = in_order && next < entries.size() && key.Matches(entries[next].Key);
      value = in_order ? m_value_list[static_cast<std::size_t>(entries[next++].Position)]
                       : std::string_view();
      return in_order;
    });
    if (in_order && next == entries.size()) return;
    restart();
    read([this](const TData_File_Key& key, std::string_view& value) {
      return Get_Field(key, value, true);
    });
  }

  virtual void Begin_Load() {}
  virtual void Read_Record(int record_number) = 0;
  virtual void End_Load() {}

 private:
  // Runs the load over the file, or over the text when one is given.
  void m_Load(const std::string_view* text);
  // Answers the look-up of a value position (-1: the key is absent).
  bool m_Answer_Field(int position, const std::string& key, std::string& value, bool report);
  void m_Add_Missing_Field(const std::string& key);
  std::string m_Record_Label() const;

  std::string m_file_name;
  int m_record_number = 0;
  std::vector<std::string> m_error_list;
  TData_File_Key_List m_key_list;
  std::vector<std::string_view> m_value_list;
  std::string m_record_name;
};

// The first data file a stage of the rules data load could not read and why,
// so that a failed load names it. Each stage clears it before it starts; a
// loader whose error list is not empty notes its file and first error line,
// and a loader that finds its file missing notes that.
struct TData_File_Failure {
  std::string File, Reason;
};
void Clear_Data_File_Failure();
// Kept only when nothing is noted yet.
void Note_Data_File_Failure(const std::string& file, const std::string& reason);
void Note_Missing_Data_File(const std::string& file);
const TData_File_Failure& Get_Data_File_Failure();
// "A data file of the game could not be loaded: "<file>": <reason>", or
// the sentence alone when no file is noted.
std::string Data_File_Failure_Text();
// The reasons of a file that is not there and of one that cannot be read.
std::string Missing_File_Reason();
std::string Unreadable_File_Reason();

// The base of the data-file loaders: the run over a file's records, the field
// look-ups and their error lines, and the note of the file a load failed on.
#include "rules/Datafile_Base_Loader.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "core/GameStringUtilities.h"
#include "rules/Datafile_Main_Strings.h"

namespace {

// Wording used while the string table itself is not loaded yet.
constexpr char Builtin_Missing_First[] = "Could not find field \"";
constexpr char Builtin_Missing_Named[] = "\" in record \"";
// Has no opening quote because a record number follows: in record 3. The named form opens a quote
// that the caller closes after the name.
constexpr char Builtin_Missing_Unnamed[] = "\" in record";
constexpr char Builtin_Load_Failure[] = "Could not load the data file \"";
constexpr char Builtin_Failed_File[] = "A data file of the game could not be loaded: \"";
constexpr char Builtin_No_Such_File[] = "There is no such file.";
constexpr char Builtin_Failed_Files[] = "A data file of the game could not be loaded.";
constexpr char Builtin_Unreadable_File[] =
    "The file cannot be read: it is empty, too short or not of its kind.";

std::string Loader_Text(int entry) {
  return Main_Strings_Text(Sec::Datafile_Base_Loader, entry);
}

// The text of the entry, or the wording used while the table is not loaded.
std::string Loader_Text_Or(int entry, const char* builtin) {
  const std::string text = Loader_Text(entry);
  return text.empty() ? builtin : text;
}

// The record lists of the last load on this thread, emptied, with their room
// kept for the next load: the string table's one record holds some ten
// thousand keys, and fresh memory for that many costs more than the reading.
struct TRecord_Lists {
  TData_File_Key_List Keys;
  std::vector<std::string_view> Values;
};
thread_local TRecord_Lists Spare_Lists;

// One note for the whole program, unlike the spare lists, which each thread has for itself.
TData_File_Failure Noted_Failure;

}  // namespace

// Takes the thread's spare lists over. A second loader living at the same time on this thread
// finds them already taken and builds up its own room.
TData_File_Loader::TData_File_Loader(std::string file_name)
    : m_file_name(std::move(file_name)),
      m_key_list(std::move(Spare_Lists.Keys)),
      m_value_list(std::move(Spare_Lists.Values)) {}

TData_File_Loader::~TData_File_Loader() {
  // The entries are views of a text that went away with the parser, so they are dropped before the
  // lists are handed on.
  m_key_list.Clear();
  m_value_list.clear();
  Spare_Lists.Keys = std::move(m_key_list);
  Spare_Lists.Values = std::move(m_value_list);
}

void TData_File_Loader::Load() {
  m_Load(nullptr);
}

void TData_File_Loader::Load_Text(std::string_view text) {
  m_Load(&text);
}

void TData_File_Loader::m_Load(const std::string_view* text) {
  m_error_list.clear();
  // Declared outside the try block so that the text it owns outlives every Read_Record call and
  // End_Load, whose fields are views of that text.
  std::unique_ptr<TData_File_Parser> parser;
  try {
    // The constructor raises on an unreadable or empty file, before Begin_Load runs. A missing
    // *BEGIN* only adds an error line: the first read then finds nothing and End_Load still runs.
    parser = text ? std::make_unique<TData_File_Parser>(m_file_name, *text, m_error_list)
                  : std::make_unique<TData_File_Parser>(m_file_name, m_error_list);
    Begin_Load();
    m_record_number = 0;
    for (;;) {
      // Counts attempts to read. When blank lines follow the third record, a fourth attempt finds
      // nothing and the number stays at 4.
      ++m_record_number;
      const bool found = parser->Read_Record(m_key_list, m_value_list);
      // The last record can arrive together with the end of the text, so it is handled before the
      // end is tested.
      if (found) Read_Record(m_record_number);
      if (parser->End_Reached() || !found) break;
    }
    End_Load();
  } catch (...) {
    parser.reset();
    std::string first = Loader_Text(1);
    if (first.empty()) first = Builtin_Load_Failure;
    // Only the closing quote is added here, so the table entry must end with the opening one, as
    // the built-in wording does.
    m_error_list.push_back(first + m_file_name + "\".");
  }
  if (!m_error_list.empty()) Note_Data_File_Failure(m_file_name, m_error_list.front());
}

// The name stays in force for later records until it is set again; while it is empty, messages use
// the record number.
void TData_File_Loader::Set_Record_Name(const std::string& name) {
  m_record_name = name;
}

std::string TData_File_Loader::m_Record_Label() const {
  return m_record_name.empty() ? Int_To_Text(m_record_number) : m_record_name;
}

bool TData_File_Loader::Get_Field(const std::string& key, std::string& value, bool report) {
  return m_Answer_Field(m_key_list.Find(key), key, value, report);
}

bool TData_File_Loader::Get_Field(const TData_File_Key& key, std::string& value, bool report) {
  return m_Answer_Field(m_key_list.Find(key), key.Text(), value, report);
}

bool TData_File_Loader::Get_Field(const TData_File_Key& key, std::string_view& value, bool report) {
  const int position = m_key_list.Find(key);
  if (position >= 0) {
    // For a key repeated within a record, the key list answers the position of its last
    // occurrence, so the last value wins.
    value = m_value_list[static_cast<std::size_t>(position)];
    return true;
  }
  value = {};
  if (report) m_Add_Missing_Field(key.Text());
  return false;
}

bool TData_File_Loader::m_Answer_Field(int position, const std::string& key, std::string& value,
                                       bool report) {
  if (position >= 0) {
    value.assign(m_value_list[static_cast<std::size_t>(position)]);
    return true;
  }
  // An absent field also wipes what the caller had in value, so a default must be put in after the
  // call, not before.
  value.clear();
  if (report) m_Add_Missing_Field(key);
  return false;
}

void TData_File_Loader::m_Add_Missing_Field(const std::string& key) {
  std::string first = Loader_Text(2);
  std::string second;
  // Entry 2 decides for both halves, so table and built-in wording are not mixed. Built-in results
  // read: Could not find field "Size" in record "Scout". or, without a name, in record 3.
  if (first.empty()) {
    first = Builtin_Missing_First;
    second = m_record_name.empty() ? Builtin_Missing_Unnamed : Builtin_Missing_Named;
  } else {
    second = Loader_Text(m_record_name.empty() ? 4 : 3);
  }
  if (m_record_name.empty()) {
    m_error_list.push_back(first + key + second + " " + Int_To_Text(m_record_number) + ".");
  } else {
    m_error_list.push_back(first + key + second + m_record_name + "\".");
  }
}

bool TData_File_Loader::Get_Field(int section, int entry, std::string& value, bool report) {
  const std::string key = Main_Strings_Text(section, entry);
  // If the table has no such entry the key is empty; the parser stores no empty keys, so the field
  // counts as absent.
  return Get_Field(key, value, report);
}

void TData_File_Loader::Add_Invalid_Value_Error(const std::string& value, const std::string& key) {
  m_error_list.push_back(Loader_Text(5) + value + Loader_Text(6) + " " + key + " " +
                         Loader_Text(7) + m_Record_Label() + "\".");
}

void TData_File_Loader::Add_Error_Line(const std::string& text) {
  m_error_list.push_back(text);
}

void TData_File_Loader::Add_Invalid_Value_Error_With_Detail(const std::string& value,
                                                            const std::string& key,
                                                            const std::string& detail) {
  m_error_list.push_back(Loader_Text(8) + value + Loader_Text(6) + " " + key + " " +
                         Loader_Text(7) + m_Record_Label() + "\".");
  // One problem makes two lines here, so the length of the error list is not the number of
  // problems.
  m_error_list.push_back(detail);
}

TField_Callbacks TData_File_Loader::Get_Field_Callbacks() {
  TField_Callbacks callbacks;
  // The callbacks hold a bare pointer to this loader and must not be used after it is gone.
  callbacks.Get_Field = [this](const std::string& key, std::string& value, bool report) {
    return Get_Field(key, value, report);
  };
  callbacks.Add_Invalid_Value_Error = [this](const std::string& value, const std::string& key) {
    Add_Invalid_Value_Error(value, key);
  };
  callbacks.Add_Error_Line = [this](const std::string& text) { Add_Error_Line(text); };
  callbacks.Add_Invalid_Value_Error_With_Detail =
      [this](const std::string& value, const std::string& key, const std::string& detail) {
        Add_Invalid_Value_Error_With_Detail(value, key, detail);
      };
  return callbacks;
}

void Clear_Data_File_Failure() {
  Noted_Failure = {};
}

// The file is kept as the player's system writes paths.
void Note_Data_File_Failure(const std::string& file, const std::string& reason) {
  // The first failure wins until the note is cleared, so later failures that follow from it cannot
  // hide the cause.
  if (!Noted_Failure.File.empty()) return;
  Noted_Failure = {file, reason};
  // Data\Ships.txt becomes Data/Ships.txt; the reason text is left as it came.
  std::replace(Noted_Failure.File.begin(), Noted_Failure.File.end(), '\\', '/');
}

void Note_Missing_Data_File(const std::string& file) {
  Note_Data_File_Failure(file, Missing_File_Reason());
}

std::string Missing_File_Reason() {
  return Loader_Text_Or(10, Builtin_No_Such_File);
}

std::string Unreadable_File_Reason() {
  return Loader_Text_Or(12, Builtin_Unreadable_File);
}

const TData_File_Failure& Get_Data_File_Failure() {
  // Refers to the live note, not a copy: a later clear or new note changes what the caller sees.
  return Noted_Failure;
}

std::string Data_File_Failure_Text() {
  if (Noted_Failure.File.empty()) return Loader_Text_Or(11, Builtin_Failed_Files);
  // Entry 9 has to end with an opening quote, which is closed here after the file name.
  return Loader_Text_Or(9, Builtin_Failed_File) + Noted_Failure.File +
         "\": " + Noted_Failure.Reason;
}

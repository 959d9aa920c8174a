#include "rules/Datafile_Formula_List.h"

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Path_Settings.h"
#include "core/Value_Streams.h"
#include "platform/Game_Files.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/GeneralReports.h"

std::unique_ptr<TFormula_List> Formula_List;

namespace {

std::string List_Text(int entry) {
  return Main_Strings->Get_Text(Sec::Datafile_Formula_List, entry);
}

// The text with letters outside double-quoted texts lower-cased, into key:
// two formula texts that differ only in the case of their words are one
// formula, but different text constants stay different formulas.
void Fold_Match_Key(const std::string& text, std::string& key) {
  key.assign(text);
  bool quoted = false;
  for (char& c : key) {
    if (c == '"')
      quoted = !quoted;
    else if (!quoted && c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
  }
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

int TFormula_List::m_find_text(const std::string& text) {
  Fold_Match_Key(text, m_key);
  const auto found = m_by_text.find(m_key);
  return found == m_by_text.end() ? 0 : found->second;
}

bool TFormula_List::m_found_entry(int found, std::string& error_text, int& number) const {
  const TEntry& entry = m_entries[found - 1];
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
  table.Real_Path = Game_Files::Real_Path(Path_Settings->Get_Main_Strings_File());
  table.Stamp = File_Stamp_Of(table.Real_Path);
  if (!table.Holds()) return std::nullopt;
  return table;
}

void TFormula_List::Take_Over_Parsed_Lines(TFormula_List* old) {
  m_taken_over.clear();
  m_table = Vouched_String_Table();
  if (!m_table || !old || old->m_table != m_table) return;
  for (TEntry& entry : old->m_entries)
    if (entry.Line && entry.Line->Parsed() && !entry.Altered)
      m_taken_over.try_emplace(entry.Text, std::move(entry.Line));
}

std::unique_ptr<TFormula_Line> TFormula_List::m_parsed_line(const std::string& text,
                                                            std::string& error, bool& parsed) {
  if (m_table && !m_table->Holds()) {
    m_table.reset();
    m_taken_over.clear();
  }
  if (const auto found = m_taken_over.find(text); found != m_taken_over.end()) {
    std::unique_ptr<TFormula_Line> line = std::move(found->second);
    m_taken_over.erase(found);
    line->Clear_Variables();
    line->Clear_Object_Bindings();
    error.clear();
    parsed = true;
    return line;
  }
  auto line = std::make_unique<TFormula_Line>();
  parsed = line->Parse(text, error);
  return line;
}

bool TFormula_List::Add(const std::string& name, const std::string& text, std::string& error_text,
                        int& number) {
  number = 0;
  error_text.clear();
  if (const int found = m_find_text(text)) return m_found_entry(found, error_text, number);
  TEntry entry;
  bool parsed = false;
  entry.Line = m_parsed_line(text, entry.Error, parsed);
  entry.Text = text;
  entry.Name = name;
  entry.Checksum = Text_Checksum(text);
  error_text = entry.Error;
  m_entries.push_back(std::move(entry));
  m_by_text.emplace(m_key, Count());
  m_by_name.emplace(name, Count());
  if (parsed) number = Count();
  return parsed;
}

int TFormula_List::Add_Unnamed(const std::string& text) {
  if (const int named = Find_By_Name(text)) return named;
  std::string error;
  int number = 0;
  Add(List_Text(4) + " " + Int_To_Text(Count() + 1), text, error, number);
  return number;
}

int TFormula_List::Read_Formula_Field(const std::string& key, const TField_Callbacks& callbacks,
                                      bool report_missing) {
  std::string value;
  if (!callbacks.Get_Field(key, value, report_missing)) return 0;
  if (const int named = Find_By_Name(value)) return named;
  std::string error;
  int number = 0;
  // A text the list holds already needs no automatic name.
  const int found = m_find_text(value);
  if (found ? m_found_entry(found, error, number)
            : Add(List_Text(4) + " " + Int_To_Text(Count() + 1), value, error, number))
    return number;
  callbacks.Add_Invalid_Value_Error_With_Detail(value, key, error);
  return 0;
}

void TFormula_List::Set_Long_Constant(int number, std::int32_t value) {
  if (number < 1 || number > Count()) return;
  TEntry& entry = m_entries[number - 1];
  entry.Line->Set_Long_Constant(value);
  entry.Altered = true;
}

int TFormula_List::Find_By_Name(const std::string& name) const {
  const auto found = m_by_name.find(name);
  return found == m_by_name.end() ? 0 : found->second;
}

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

void TFormula_List::Save_Reference(TWriter& writer, int number) const {
  if (number < 1 || number > Count()) {
    Stream_Write_Boolean(writer, false);
    return;
  }
  Stream_Write_Boolean(writer, true);
  Stream_Write_Text(writer, m_entries[number - 1].Text);
  Stream_Write_Text(writer, m_entries[number - 1].Name);
}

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
  list->Take_Over_Parsed_Lines(Formula_List.get());
  Formula_List = std::move(list);
  TFormula_List_Loader loader(path, *Formula_List);
  loader.Load();
  if (loader.Get_Error_List().empty()) return true;
  Show_Data_File_Errors(loader.Get_Error_List(), List_Text(1), path);
  return false;
}

bool Load_Formulas() {
  return Load_Formulas_File(Path_Settings->Get_Formulas_File());
}

void Free_Formulas() {
  Formula_List.reset();
}

TFormula_Line* Get_Formula_Line(int number) {
  return Formula_List ? Formula_List->Get_Formula(number) : nullptr;
}

std::uint32_t Formula_Record_Checksum(std::int32_t number) {
  return Formula_List && number != 0
             ? static_cast<std::uint32_t>(Formula_List->Get_Checksum(number))
             : 0;
}

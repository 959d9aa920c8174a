#include "rules/Datafile_Formula_List.h"

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Path_Settings.h"
#include "core/Value_Streams.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/GeneralReports.h"

std::unique_ptr<TFormula_List> Formula_List;

namespace {

std::string List_Text(int entry) {
  return Main_Strings->Get_Text(Sec::Datafile_Formula_List, entry);
}

// The text with letters outside double-quoted texts lower-cased: two formula
// texts that differ only in the case of their words are one formula, but
// different text constants stay different formulas.
std::string Match_Key(const std::string& text) {
  std::string key = text;
  bool quoted = false;
  for (char& c : key) {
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

bool TFormula_List::Add(const std::string& name, const std::string& text, std::string& error_text,
                        int& number) {
  number = 0;
  error_text.clear();
  std::string key = Match_Key(text);
  if (const auto found = m_by_text.find(key); found != m_by_text.end()) {
    const TEntry& entry = m_entries[found->second - 1];
    if (!entry.Line->Parsed()) {
      error_text = entry.Error;
      return false;
    }
    number = found->second;
    return true;
  }
  TEntry entry;
  entry.Line = std::make_unique<TFormula_Line>();
  entry.Text = text;
  entry.Name = name;
  entry.Checksum = Text_Checksum(text);
  const bool parsed = entry.Line->Parse(text, entry.Error);
  error_text = entry.Error;
  m_entries.push_back(std::move(entry));
  m_by_text.emplace(std::move(key), Count());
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
  if (Add(List_Text(4) + " " + Int_To_Text(Count() + 1), value, error, number)) return number;
  callbacks.Add_Invalid_Value_Error_With_Detail(value, key, error);
  return 0;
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
  Formula_List = std::make_unique<TFormula_List>();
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

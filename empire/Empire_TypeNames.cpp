/*
 * Keeps numbered lists of distinct names and moves them to and from streams and data files. Stream
 * loading, copying and the data file loader all put names in through Add, so its rules hold
 * whatever the source. Callers number the names from 1, while the vector starts at 0.
 */
#include "empire/Empire_TypeNames.h"

#include "core/GameStringUtilities.h"
#include "core/Value_Streams.h"
#include "empire/Empire_Checks.h"
#include "rules/Datafile_Base_Loader.h"

namespace {

// Takes the value of one key of every record.
class TType_Names_Data_File_Loader : public TData_File_Loader {
 public:
  TType_Names_Data_File_Loader(const std::string& path, int section, int entry,
                               TType_Name_List& names)
      : TData_File_Loader(path), m_section(section), m_entry(entry), m_names(names) {}

 protected:
  // Records are taken in the loader's order whatever their number; one without the key adds
  // nothing.
  void Read_Record(int) override {
    std::string value;
    if (Get_Field(m_section, m_entry, value, false)) m_names.Add(Value_To_String(value));
  }

 private:
  int m_section;
  int m_entry;
  TType_Name_List& m_names;
};

}  // namespace

std::string TType_Name_List::Get_Name(int n) const {
  return n >= 1 && n <= Get_Count() ? m_names[n - 1] : std::string();
}

int TType_Name_List::Find(const std::string& name) const {
  for (int n = 1; n <= Get_Count(); ++n)
    if (Compare_Text_No_Case(m_names[n - 1], name) == 0) return n;
  return 0;
}

bool TType_Name_List::Add(const std::string& name) {
  if (name.empty() || Get_Count() >= m_maximum || Find(name) != 0) return false;
  m_names.push_back(name);
  return true;
}

// Later names move down by one, so numbers a caller holds beyond n no longer fit. A number out of
// range is ignored.
void TType_Name_List::Delete(int n) {
  if (n >= 1 && n <= Get_Count()) m_names.erase(m_names.begin() + (n - 1));
}

void TType_Name_List::Assign(const TType_Name_List& other) {
  // Without this test, Clear would empty the source as well.
  if (&other == this) return;
  Clear();
  for (const std::string& name : other.m_names) Add(name);
}

bool TType_Name_List::Save(TWriter& writer) const {
  if (m_count_form == TCount_Form::Byte)
    Stream_Write_Byte(writer, static_cast<std::uint8_t>(Get_Count()));
  else
    Stream_Write_Word(writer, static_cast<std::uint16_t>(Get_Count()));
  for (const std::string& name : m_names) Stream_Write_Text(writer, name);
  return true;
}

bool TType_Name_List::Load(TReader& reader) {
  Clear();
  const int count = m_count_form == TCount_Form::Byte ? Read_Byte_Count(reader, 255, 2)
                                                      : Read_Word_Count(reader, 65535, 2);
  // Each stored name is read even if Add refuses it, which keeps the stream in step; 5 stored
  // names with one repeat give a count of 4.
  for (int n = 1; n <= count; ++n) Add(Stream_Read_Text(reader));
  return true;
}

void Load_Type_Names_File(const std::string& path, int section, int entry, TType_Name_List& names) {
  TType_Names_Data_File_Loader loader(path, section, entry, names);
  loader.Load();
}

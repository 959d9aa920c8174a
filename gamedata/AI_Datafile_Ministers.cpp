// The AI ministers data file: its loader and the record it fills.
#include "gamedata/AI_Datafile_Ministers.h"

#include "core/GameStringUtilities.h"
#include "core/Path_Settings.h"
#include "gamedata/Datafile_Record_Table.h"
#include "rules/Datafile_Record_Fields.h"

std::unique_ptr<TAI_Ministers> AI_Ministers;
std::string AI_Ministers_File;

namespace {

constexpr const char* Default_Ministers_File = "Default\\Default_AI_Ministers.txt";
thread_local TNumbered_Keys Minister_Keys(Sec::AI_Datafile_Ministers);

}  // namespace

// The new empty record is made before the count is read, so a file without a usable count still
// leaves a record, one with no names.
void TAI_Ministers_File_Loader::Read_Record(int) {
  AI_Ministers = std::make_unique<TAI_Ministers>();
  std::string value;
  if (!Get_Field(Sec::AI_Datafile_Ministers, 2, value)) return;
  Set_Record_Name(value);
  const int count = Value_To_Word(value);
  // Entry 3 is the key template and entry 4 the text in it that gives way to n, so a count of 2
  // looks up two keys, numbered 1 and 2.
  for (int n = 1; n <= count; ++n)
    if (Get_Field(Minister_Keys.Get(3, 4, n), value, true))
      AI_Ministers->Names.push_back(Value_To_String(value));
}

bool Load_AI_Ministers_File(const std::string& path, std::vector<std::string>* errors) {
  std::string lower = Lower_Case_Text(path);
  // The fallback is settled before the comparison below, so two different missing paths both
  // become the default file's path and share the record already held for it.
  if (!File_Exists(lower) && Path_Settings)
    lower = Lower_Case_Text(Path_Settings->Get_Empire_Folder_File(Default_Ministers_File));
  if (AI_Ministers && AI_Ministers_File == lower) {
    if (errors) errors->clear();
    return true;
  }
  Free_AI_Ministers_File();
  const bool loaded =
      Run_Data_File_Loader<TAI_Ministers_File_Loader>(lower, Sec::AI_Datafile_Ministers, 1, errors);
  // After errors no path is kept, so the next call for this file reads it again.
  AI_Ministers_File = loaded ? lower : std::string();
  return loaded;
}

void Free_AI_Ministers_File() {
  AI_Ministers.reset();
  AI_Ministers_File.clear();
}

/*
 * Reads a minister style from a data file into one global record and lists the style files that
 * can be chosen. Load_Minister_Style drops the old record, and the loader's Read_Record builds and
 * fills a new one.
 */
#include "gamedata/Datafile_Minister_Style.h"

#include "core/Path_Settings.h"
#include "gamedata/Datafile_Record_Table.h"
#include "platform/Game_Files.h"

std::unique_ptr<TDatafile_Minister_Style> Minister_Style_File;

namespace {

constexpr int Minister_Style_Listing_Cap = 1000;

}  // namespace

std::array<std::string, 7> TDatafile_Minister_Style::Get_Files() const {
  return {Main_Script,    Setup_Script,       AI_General_File,           AI_Ministers_File,
          AI_Speech_File, AI_Strategies_File, AI_Warp_Transit_Types_File};
}

void TDatafile_Minister_Style_Data_File_Loader::Read_Record(int) {
  // Every record replaces the one before, so the last record of a file is the style that stays.
  Minister_Style_File = std::make_unique<TDatafile_Minister_Style>();
  TDatafile_Minister_Style& style = *Minister_Style_File;
  // The order must match entries 2 to 9 of the section, since entry n fills element n - 2: entry 4
  // goes to Setup_Script.
  std::string* fields[] = {&style.Style_Name,         &style.Main_Script,
                           &style.Setup_Script,       &style.AI_General_File,
                           &style.AI_Ministers_File,  &style.AI_Speech_File,
                           &style.AI_Strategies_File, &style.AI_Warp_Transit_Types_File};
  std::string value;
  for (int entry = 2; entry <= 9; ++entry) {
    Get_Field(Sec::Datafile_Minister_Style, entry, value);
    *fields[entry - 2] = Value_To_String(value);
    if (entry == 2) Set_Record_Name(value);
  }
}

bool Load_Minister_Style(const std::string& path, std::vector<std::string>* errors) {
  // Freed first, so a failed load cannot leave the previous style in place.
  Free_Minister_Style();
  return Run_Data_File_Loader<TDatafile_Minister_Style_Data_File_Loader>(
      path, Sec::Datafile_Minister_Style, 1, errors);
}

void Free_Minister_Style() {
  Minister_Style_File.reset();
}

void List_Minister_Style_Files(std::vector<std::string>& list) {
  list.clear();
  if (!Path_Settings) return;
  const std::string folder = Path_Settings->Get_Ministers_Folder();
  // The suffix may stand anywhere in the name, as the pattern has a star on both sides. Names are
  // joined to the folder directly, so the folder text must end with a separator.
  for (const std::string& name :
       Game_Files::List_Folder(folder, "*" + TPath_Settings::Get_AI_Main_File_Suffix() + "*",
                               Game_Files::Entry_Kind::Files, Minister_Style_Listing_Cap))
    list.push_back(folder + name);
}

/*
 * Reads the pages of a scenario into a 1-based table and answers which page is due for a player in
 * a turn. Loading frees the old pages, then the loader calls Read_Record, which adds a page and
 * moves the count along. The lookups check against that count and not the vector size, because the
 * vector is wholly empty until the first page is read. The string table must be loaded first, as
 * the keys and placement words come from it.
 */
#include "gamedata/Datafile_ScenarioText.h"

#include "core/Debug_Log.h"
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Path_Settings.h"
#include "gamedata/Datafile_Record_Table.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/GeneralReports.h"

std::vector<std::unique_ptr<TScenario_Text>> Scenario_Texts;
std::int32_t Scenario_Text_Count = 0;

namespace {

std::string Text(int entry) {
  return Main_Strings->Get_Text(Sec::Datafile_ScenarioText, entry);
}

// The entries of the eight placement words, in placement order.
constexpr int Placement_Entries[] = {12, 13, 14, 15, 18, 19, 20, 21};

void Log_If_Asked(const char* text) {
  if (Debug_Flags[0]) Write_Debug_Log_Line(1, text);
}

}  // namespace

// Cuts the list at the commas and compares the trimmed pieces; a piece that gives no number is
// passed over. For "1, 3" and player 3 the pieces are "1" and " 3", and the second matches.
bool TScenario_Text::Is_For_Player(int32_t player) const {
  std::size_t start = 0;
  while (start <= Players.size()) {
    std::size_t end = Players.find(',', start);
    if (end == std::string::npos) end = Players.size();
    const std::optional<int32_t> number =
        Try_Text_To_Int(Trim_Text(Players.substr(start, end - start)));
    if (number && *number == player) return true;
    // After the last piece end is the text size, so start becomes size + 1 and the loop ends.
    start = end + 1;
  }
  return false;
}

TScenario_Text* Get_Scenario_Text(int32_t page) {
  return page >= 1 && page <= Scenario_Text_Count
             ? Scenario_Texts[static_cast<std::size_t>(page)].get()
             : nullptr;
}

std::string Get_Scenario_Line(int32_t page, int32_t i) {
  const TScenario_Text* text = Get_Scenario_Text(page);
  if (!text || i < 1 || i > static_cast<int32_t>(text->Lines.size())) return {};
  return text->Lines[static_cast<std::size_t>(i - 1)];
}

// When several pages fit, the lowest table position wins. A negative turn, before the start date,
// matches nothing because Turn is unsigned. Slots 1..count must all hold a page, since they are
// dereferenced directly.
int32_t Find_Due_Scenario_Page(int32_t turn, int32_t player) {
  for (int32_t page = 1; page <= Scenario_Text_Count; ++page) {
    const TScenario_Text& text = *Scenario_Texts[static_cast<std::size_t>(page)];
    if (text.Turn == turn && text.Is_For_Player(player)) return page;
  }
  return 0;
}

std::string Scenario_File_Path(const std::string& path) {
  // The lookup works on a copy, so the fallback below still takes the file name from the path as
  // given.
  std::string resolved = path;
  if (Path_Settings->Resolve_Existing_File(resolved)) return resolved;
  return Path_Settings->Get_Scenarios_Folder() + Extract_File_Name(path);
}

std::int32_t TScenario_Text_File_Loader::m_Read_Placement() {
  std::string value;
  if (!Get_Field(Sec::Datafile_ScenarioText, 11, value)) return 0;
  // The position in Placement_Entries gives the number: the word of entry 14 gives 3, that of
  // entry 18 gives 5. A missing or unknown word gives 0.
  for (int32_t n = 1; n <= 8; ++n)
    if (Compare_Text_No_Case(value, Text(Placement_Entries[n - 1])) == 0) return n;
  return 0;
}

void TScenario_Text_File_Loader::Read_Record(int record_number) {
  // The table position is the record number, not the Page_Number read below; lookups go by this
  // position.
  const auto n = static_cast<std::size_t>(record_number);
  if (Scenario_Texts.size() < n + 1) Scenario_Texts.resize(n + 1);
  Scenario_Texts[n] = std::make_unique<TScenario_Text>();
  Scenario_Text_Count = record_number;
  TScenario_Text& page = *Scenario_Texts[n];

  const int section = Sec::Datafile_ScenarioText;
  std::string value;
  if (Get_Field(section, 2, value)) {
    page.Page_Number = Value_To_Word(value);
    Set_Record_Name(value);
  }
  if (Get_Field(section, 3, value)) page.Chapter = Value_To_Word(value);
  if (Get_Field(section, 4, value)) page.Chapter_Page = Value_To_Word(value);
  if (Get_Field(section, 5, value)) page.Turn = Value_To_Word(value);
  if (Get_Field(section, 6, value)) page.Players = value;
  if (Get_Field(section, 7, value)) page.Title = value;
  const int line_count =
      Get_Field(section, 8, value) ? Value_To_Count(*this, value, Section_Text(section, 8)) : 0;
  // All lines exist as empty texts before they are read, so a missing line stays empty and the
  // later ones keep their index.
  page.Lines.assign(line_count, std::string());
  const std::string line_template = Text(9);
  const std::string placeholder = Text(22);
  for (int i = 1; i <= line_count; ++i) {
    if (Get_Field(Replace_Placeholder(line_template, placeholder, Int_To_Text(i)), value, true))
      page.Lines[static_cast<std::size_t>(i - 1)] = value;
  }
  if (Get_Field(section, 10, value)) page.Portrait = value;
  page.Placement = m_Read_Placement();
}

bool Load_Scenario_Text(const std::string& path) {
  const std::string file = Scenario_File_Path(path);
  Free_Scenario_Texts();
  Log_If_Asked("Load_Scenario_Text: Start");
  TScenario_Text_File_Loader loader(file);
  loader.Load();
  const bool answer = loader.Get_Error_List().empty();
  if (!answer) Show_Data_File_Errors(loader.Get_Error_List(), Text(1), path);
  Log_If_Asked("Load_Scenario_Text: End");
  return answer;
}

// Destroys the pages, so pointers from Get_Scenario_Text must not be kept across a free or a load.
void Free_Scenario_Texts() {
  Scenario_Texts.clear();
  Scenario_Text_Count = 0;
}

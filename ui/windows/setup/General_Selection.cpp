// The general selection launcher: the pending tag, kind and callback, the
// entry lists of the kinds with their ids and titles, the random picks, and
// the fixed lines of the list files for the computer players' set-up.
#include "ui/windows/setup/General_Selection.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Names.h"
#include "core/Global_Random.h"
#include "core/Host_Interface.h"
#include "core/Lists_LongIntList.h"
#include "core/Path_Settings.h"
#include "core/Struct.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_ConstructionQueues.h"
#include "empire/Empire_DesignTypes.h"
#include "empire/Empire_Research.h"
#include "empire/Empire_StratagemList.h"
#include "gamedata/Datafile_IntelFocusAreas.h"
#include "gamedata/Datafile_Minister_Style.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "gamedata/Datafile_VehicleUnitTypes.h"
#include "platform/Game_Files.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

namespace {

constexpr int General_Selection_Listing_Cap = 1000;
// List files are small; a larger one is refused as not a list.
constexpr std::int64_t General_Selection_File_Limit = std::int64_t(1) << 24;

// There is a single pending selection at a time. Owner serves only to be compared in
// Forget_General_Selection_Owner and is never followed as a pointer.
struct TPending_General_Selection {
  std::string Tag;
  std::int32_t Kind = 0;
  TGeneral_Selection_Callback Callback;
  const void* Owner = nullptr;
  // The entries shown, so that an answer names its own entry.
  TGeneral_Selection_List List;
};

TPending_General_Selection& Pending_General_Selection() {
  static TPending_General_Selection pending;
  return pending;
}

// The windows stay unset until Set_General_Selection_Windows is called; until then a selection
// that needs a window returns false.
TGeneral_Selection_Windows& General_Selection_Windows() {
  static TGeneral_Selection_Windows windows;
  return windows;
}

const std::string& General_Selection_Text(int n) {
  return Main_Strings_Text(Sec::GeneralSelection, n);
}

// The list files of the kinds of names.
const char* General_Selection_List_File(std::int32_t kind) {
  // A null result tells Build_General_Selection that the kind has no list file, so it tries the
  // other builders.
  switch (kind) {
    case 1:
      return "EmpireNames.txt";
    case 2:
      return "EmpireTypes.txt";
    case 3:
      return "EmperorNames.txt";
    case 4:
      return "EmperorTitles.txt";
    case 7:
      return "RaceNames.txt";
    case 8:
      return "RacePhysicalTypes.txt";
    case 13:
      return "TreatyNames.txt";
    case 14:
      return "AllianceNames.txt";
    default:
      return nullptr;
  }
}

// These are the eight kinds with a list file and the two read from folders, 5 and 6. For the
// others Start_General_Selection ignores the wish for a random pick and shows the window.
bool General_Selection_Honours_Random(std::int32_t kind) {
  return (kind >= 1 && kind <= 8) || kind == 13 || kind == 14;
}

// Adds in sorted place (letter case ignored); an entry equal to one held
// apart from case is dropped.
void Selection_Add_Sorted(TGeneral_Selection_List& list, const std::string& entry,
                          std::int32_t id) {
  // The binary search needs a list that is already sorted by this same comparison, so a list
  // filled here must not also be filled with Selection_Add. Of two entries that differ in case
  // alone, the first added stays with its id.
  auto place = std::lower_bound(
      list.Entries.begin(), list.Entries.end(), entry,
      [](const std::string& a, const std::string& b) { return Compare_Text_No_Case(a, b) < 0; });
  if (place != list.Entries.end() && Compare_Text_No_Case(*place, entry) == 0) return;
  // The index is taken before the insertion, which may invalidate the iterator. Using it for both
  // vectors keeps each id beside its entry.
  const auto at = place - list.Entries.begin();
  list.Entries.insert(place, entry);
  list.Ids.insert(list.Ids.begin() + at, id);
}

// Keeps the order of the calls and any duplicates, for lists whose order has a meaning.
void Selection_Add(TGeneral_Selection_List& list, const std::string& entry, std::int32_t id) {
  list.Entries.push_back(entry);
  list.Ids.push_back(id);
}

// Each entry's place in the sorted list becomes its id.
void Selection_Number_Entries(TGeneral_Selection_List& list) {
  for (std::size_t n = 0; n < list.Ids.size(); ++n) list.Ids[n] = static_cast<std::int32_t>(n + 1);
}

// An unreadable file gives false, while an empty one gives true and no lines. Both kinds of line
// ending are taken: the bytes "A\r\n\r\nB" give "A", an empty line and "B".
bool Selection_Read_Lines(const std::string& path, std::vector<std::string>& lines) {
  lines.clear();
  std::string bytes;
  if (path.empty() ||
      Game_Files::Read_Whole_File(Game_Files::Real_Path(path), bytes,
                                  General_Selection_File_Limit) != Game_Files::Read_Refusal::None)
    return false;
  std::size_t start = 0;
  // A line break at the very end adds no empty line, because start then equals the size and the
  // loop stops.
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return true;
}

void Build_List_File_Kind(const char* file, TGeneral_Selection_List& list) {
  const std::string path = Path_Settings ? Path_Settings->Get_Game_File("data\\", file) : file;
  std::vector<std::string> lines;
  if (!Read_Sorted_List_File(path, lines)) {
    // Start_General_Selection reads this flag and names the failed file to the player. A file that
    // was read but is empty is no failure and leaves the list with no entries.
    list.Read = false;
    list.Failed_File = path;
    return;
  }
  list.Entries = std::move(lines);
  list.Ids.resize(list.Entries.size());
  Selection_Number_Entries(list);
}

// Returns bare file names, so the caller adds the folder. The filter may stand anywhere in the
// name, whatever its letter case, and an empty filter lets each listed name through.
std::vector<std::string> List_Selection_Folder(const std::string& sub_folder,
                                               const std::string& filter) {
  if (!Path_Settings) return {};
  const std::string lower_filter = Lower_Case_Text(filter);
  std::vector<std::string> names;
  for (const std::string& name :
       Game_Files::List_Folder(Path_Settings->Get_Game_Folder(sub_folder), "*.txt",
                               Game_Files::Entry_Kind::Any, General_Selection_Listing_Cap))
    if (lower_filter.empty() || Lower_Case_Text(name).find(lower_filter) != std::string::npos)
      names.push_back(name);
  return names;
}

// The ids of 0 are placeholders while the sorting goes on, since a place is final only after the
// last name is in.
void Build_Design_Names_Kind(TGeneral_Selection_List& list) {
  for (const std::string& name :
       List_Selection_Folder("data\\designnames\\", General_Selection_Text(5)))
    Selection_Add_Sorted(list, name, 0);
  Selection_Number_Entries(list);
}

void Build_Minister_Styles_Kind(TGeneral_Selection_List& list) {
  const std::string folder =
      Path_Settings ? Path_Settings->Get_Game_Folder("data\\ministers\\") : "";
  for (const std::string& name : List_Selection_Folder("data\\ministers\\", "_ai_main.txt")) {
    Load_Minister_Style(folder + Trim_Text(name));
    // The loader leaves its result in the shared Minister_Style_File, so the name is copied into
    // the list before the style is freed. A file that yields no style is passed over.
    if (Minister_Style_File) Selection_Add_Sorted(list, Minister_Style_File->Style_Name, 0);
    Free_Minister_Style();
  }
  Selection_Number_Entries(list);
}

TEmpire* General_Selection_Empire() {
  return Empire_List ? Empire_List->Get_Empire(Current_Empire_Number) : nullptr;
}

// Without a current empire the list stays empty, which is not reported as a failed read.
void Build_Empire_Kind(std::int32_t kind, TGeneral_Selection_List& list) {
  TEmpire* empire = General_Selection_Empire();
  if (!empire) return;
  // The id is the vehicle type, not the size. Sizes whose types have the same name merge into one
  // entry, because the sorted list drops duplicates.
  if (kind == 9) {
    TLongintList sizes, levels;
    empire->Get_Research().Get_Available_Vehicle_Sizes(sizes, levels, 0, true);
    for (int n = 1; n <= sizes.Count(); ++n)
      if (const TVehicle_Size* size = Get_Vehicle_Size(sizes.Get_Item(n)))
        Selection_Add_Sorted(list, Vehicle_Type_Name(size->Vehicle_Type), size->Vehicle_Type);
  } else if (kind == 10) {
    const TEmpire_Design_Types& types = empire->Get_Design_Types();
    // The id is the type's number within the empire and stays with the name through the sorting.
    // With Scout as 1 and Carrier as 2, the list shows Carrier with id 2, then Scout with id 1.
    for (int n = 1; n <= types.Get_Count(); ++n) Selection_Add_Sorted(list, types.Get_Name(n), n);
  } else if (kind == 12) {
    const TEmpire_Queue_Types& types = empire->Get_Queue_Types();
    for (int n = 1; n <= types.Get_Count(); ++n) Selection_Add_Sorted(list, types.Get_Name(n), n);
  } else if (kind == 21) {
    // Stratagems keep the empire's order and may share a name; each carries its own id, which need
    // not be its place in the list.
    const TEmpire_Stratagem_List& stratagems = empire->Get_Stratagems();
    for (int n = 1; n <= stratagems.Get_Count(); ++n)
      if (const TStratagem* stratagem = stratagems.Get_Stratagem(n))
        Selection_Add(list, stratagem->Name, stratagem->Id);
  }
}

// The kinds whose entries are the names of the values low .. high.
void Selection_Named_Values(std::string (*name)(std::int32_t, const std::string&), int high,
                            TGeneral_Selection_List& list) {
  for (int n = 1; n <= high; ++n) Selection_Add(list, name(n, {}), n);
}

// False means that the kind is not one of these, and Build_General_Selection then goes on to the
// fixed kinds.
bool Build_Named_Values_Kind(std::int32_t kind, TGeneral_Selection_List& list) {
  switch (kind) {
    case 15:
      Selection_Named_Values(Stratagem_Kind_Action_Name, 6, list);
      return true;
    case 16:
      Selection_Named_Values(Damage_Percent_Name, 8, list);
      return true;
    case 17:
      Selection_Named_Values(Stratagem_Target_Name, 30, list);
      return true;
    case 18:
      Selection_Named_Values(Transit_Choice_Name, 16, list);
      return true;
    case 20:
      Selection_Named_Values(Stratagem_Slot_Option_Name, 28, list);
      return true;
    case 22:
      Selection_Named_Values(Stratagem_Option_Name, 5, list);
      return true;
    case 26:
      Selection_Named_Values(Resupply_Order_Priority_Name, 9, list);
      return true;
    case 27:
      Selection_Named_Values(Resupply_Order_Priority_Name_2, 9, list);
      return true;
    default:
      return false;
  }
}

void Build_Fixed_Kind(std::int32_t kind, std::uint8_t capability, TGeneral_Selection_List& list) {
  if (kind == 11) {
    for (int n = 1; n <= Intel_Focus_Area_Count; ++n)
      if (const TIntel_Focus_Area* area = Get_Intel_Focus_Area(n)) {
        Selection_Add(list, area->Name, n);
        // The description is added in the same step as the entry, so both vectors stay in line
        // even when an area is skipped.
        list.Descriptions.push_back(area->Description);
      }
  } else if (kind == 19) {
    // Texts 19 to 28 become the ids 1 to 10.
    for (int n = 19; n <= 28; ++n) Selection_Add(list, General_Selection_Text(n), n - 18);
  } else if (kind == 24 && Vehicle_Unit_Types) {
    // Only unit types that have the asked capability are listed. The id stays the type's own
    // number, so ids may have gaps.
    for (int n = 1; n <= Vehicle_Unit_Types->Count(); ++n)
      if (Vehicle_Unit_Types->Get_Capability(n, capability) != 0)
        Selection_Add(list, Vehicle_Unit_Types->Get_Name(n), n);
  } else if (kind == 28) {
    // Each entry's description is the text that follows it: texts 36 and 37 make id 1, texts 38
    // and 39 make id 2.
    for (int n : {36, 38}) {
      Selection_Add(list, General_Selection_Text(n), (n - 34) / 2);
      list.Descriptions.push_back(General_Selection_Text(n + 1));
    }
  }
}

void Report_Unread_List_File(std::int32_t kind, const std::string& path) {
  Host().Show_Message(General_Selection_Text(General_Selection_Title(kind)),
                      Main_Strings_Text(Sec::GameSaveLoad, 26) + path + "\"");
}

// The entry must lie between 1 and the number of entries; this is not checked here. Both callers
// see to it, one with its random range and the other with its test for a listed entry.
void Deliver_Pending_Entry(std::int32_t entry) {
  // A copy: the callback may start the next selection.
  const TPending_General_Selection pending = Pending_General_Selection();
  if (!pending.Callback) return;
  const std::size_t at = static_cast<std::size_t>(entry - 1);
  pending.Callback(pending.Kind, pending.Tag, true, pending.List.Entries[at], pending.List.Ids[at]);
}

// The fixed lines of the computer players 5 to 8, by row.
constexpr std::array<std::array<std::int32_t, 4>, 5> Fixed_List_File_Lines = {{
    {238, 576, 369, 130},
    {3, 14, 13, 3},
    {10, 13, 14, 7},
    {12, 24, 16, 5},
    {354, 16, 511, 372},
}};

}  // namespace

void Set_General_Selection_Windows(TGeneral_Selection_Windows windows) {
  General_Selection_Windows() = std::move(windows);
}

// A result of 0 marks a kind that cannot be selected: 0, 23 and any number outside the table. The
// position in the table is the kind, so a new kind has to be added at the end.
int General_Selection_Title(std::int32_t kind) {
  static constexpr std::array<int, 29> titles = {0,  1,  2,  3, 4,  6,  11, 7,  8,  12,
                                                 13, 14, 15, 9, 10, 16, 17, 18, 18, 29,
                                                 30, 31, 32, 0, 34, 33, 18, 18, 35};
  return kind >= 0 && kind < std::int32_t(titles.size()) ? titles[std::size_t(kind)] : 0;
}

// The result is sorted and free of duplicates, so line numbers into it are not those of the file,
// and several blank lines become one. On failure the caller's lines are left empty.
bool Read_Sorted_List_File(const std::string& path, std::vector<std::string>& lines) {
  std::vector<std::string> read;
  lines.clear();
  if (!Selection_Read_Lines(path, read)) return false;
  TGeneral_Selection_List list;
  for (const std::string& line : read) Selection_Add_Sorted(list, line, 0);
  lines = std::move(list.Entries);
  return true;
}

// The kind alone decides which builder runs, and capability matters for kind 24 only. A kind that
// no builder knows gives an empty list.
TGeneral_Selection_List Build_General_Selection(std::int32_t kind, std::uint8_t capability) {
  TGeneral_Selection_List list;
  if (const char* file = General_Selection_List_File(kind)) {
    Build_List_File_Kind(file, list);
  } else if (kind == 5) {
    Build_Design_Names_Kind(list);
  } else if (kind == 6) {
    Build_Minister_Styles_Kind(list);
  } else if (kind == 9 || kind == 10 || kind == 12 || kind == 21) {
    Build_Empire_Kind(kind, list);
  } else if (!Build_Named_Values_Kind(kind, list)) {
    Build_Fixed_Kind(kind, capability, list);
  }
  return list;
}

bool Start_General_Selection(const std::string& tag, std::int32_t kind,
                             TGeneral_Selection_Callback callback, bool random,
                             std::uint8_t capability, const void* owner) {
  TPending_General_Selection& pending = Pending_General_Selection();
  // The new selection replaces the old one before any check, so even a start that returns false
  // drops the earlier callback without calling it.
  pending = {tag, kind, std::move(callback), owner, {}};
  const int title = General_Selection_Title(kind);
  if (title == 0) return false;
  pending.List = Build_General_Selection(kind, capability);
  if (!pending.List.Read) {
    Report_Unread_List_File(kind, pending.List.Failed_File);
    return false;
  }
  if (random && General_Selection_Honours_Random(kind)) {
    const auto count = static_cast<std::int32_t>(pending.List.Entries.size());
    // An empty list has nothing to pick from, so the callback is not called and the caller learns
    // of it from the result.
    if (count == 0) return false;
    // The callback runs before this function returns, so the caller must have its own state ready
    // before starting a random selection.
    Deliver_Pending_Entry(Random_Integer(1, count));
    return true;
  }
  const TGeneral_Selection_Windows& windows = General_Selection_Windows();
  // These are the two kinds whose builder fills Descriptions, which this window takes beside the
  // entries.
  if (kind == 11 || kind == 28) {
    if (!windows.Show_List_Description) return false;
    windows.Show_List_Description(General_Selection_Text(title), pending.List.Entries,
                                  pending.List.Descriptions);
  } else {
    if (!windows.Show_List) return false;
    windows.Show_List(General_Selection_Text(title), pending.List.Entries);
  }
  return true;
}

// A listed entry is delivered with its own text and id, and chosen is then ignored. An accepted
// answer outside the list passes chosen on with id 0, and a refused one passes an empty text and
// id 0.
void Deliver_General_Selection(bool accepted, const std::string& chosen, std::int32_t entry) {
  const TPending_General_Selection& pending = Pending_General_Selection();
  const bool listed = entry >= 1 && entry <= std::int32_t(pending.List.Entries.size());
  if (accepted && listed) {
    Deliver_Pending_Entry(entry);
    return;
  }
  // A copy: the callback may start the next selection.
  const TGeneral_Selection_Callback callback = pending.Callback;
  if (callback) callback(pending.Kind, pending.Tag, accepted, accepted ? chosen : std::string(), 0);
}

// An owner has to call this before it is destroyed, or a late answer would run a callback into it.
// Without a callback a later answer does nothing. A null owner is ignored, since it would
// otherwise match any selection started without one.
void Forget_General_Selection_Owner(const void* owner) {
  TPending_General_Selection& pending = Pending_General_Selection();
  if (owner && pending.Owner == owner) {
    pending.Callback = nullptr;
    pending.Owner = nullptr;
  }
}

std::string Pick_List_File_Line(const std::string& path, bool fixed, std::int32_t row,
                                std::int16_t player) {
  std::vector<std::string> lines;
  // An unreadable file and an empty one both give an empty text.
  if (!Read_Sorted_List_File(path, lines) || lines.empty()) return {};
  const auto count = static_cast<std::int32_t>(lines.size());
  // The draw is made even when a fixed line replaces it, so the random generator advances by the
  // same one call in both cases.
  std::int32_t line = Random_Integer(1, count);
  if (fixed && row >= 1 && row <= 5 && player >= 5 && player <= 8) {
    const std::int32_t fixed_line =
        Fixed_List_File_Lines[std::size_t(row - 1)][std::size_t(player - 5)];
    // A list shorter than the table keeps the random line.
    if (fixed_line <= count) line = fixed_line;
  }
  return lines[std::size_t(line - 1)];
}

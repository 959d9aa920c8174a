// The statistics file and the event-log archive of each human player in the
// history folder, their copies beside a saved game, and the emptying of the
// history and temporary folders.

#include "turn/HistoryStatistics.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string_view>

#include "core/GameStringUtilities.h"
#include "core/Game_File_Version.h"
#include "core/Global.h"
#include "core/Global_Turn.h"
#include "core/Host_Interface.h"
#include "core/Path_Settings.h"
#include "core/Saved_File_Layer.h"
#include "core/Value_Streams.h"
#include "empire/Empire_EventLog.h"
#include "platform/Game_Files.h"
#include "rules/Datafile_Main_Strings.h"
#include "turn/TempFolder.h"

namespace {

// This is only the buffer of the readers and writers, not a limit on a file: Write_Text_File
// passes a whole text of any length through it.
constexpr std::size_t Archive_Buffer_Size = 255;
constexpr int Most_Folder_Entries = 5000;
constexpr std::size_t Field_Count = 13;
constexpr std::array<std::size_t, Field_Count> Field_Widths = {5,  8,  14, 14, 14, 14, 12,
                                                               12, 12, 12, 12, 12, 12};
constexpr int Real_Decimals = 3;
constexpr char No_Break_Space = '\xA0';

std::string Statistics_Text(int entry) {
  return Main_Strings ? Main_Strings->Get_Text(Sec::HistoryStatistics, entry) : std::string();
}

// Without path settings the path is empty, which the readers and writers below take as no file at
// all.
std::string Stats_Path(int player) {
  return Path_Settings ? Path_Settings->Get_Player_Stats_File_Name("", player, true) : "";
}

std::string Archive_Path(int player) {
  return Path_Settings ? Path_Settings->Get_Player_Log_Archive_File_Name("", player, true) : "";
}

// A name from a folder listing or a save name that can stand as one file
// name inside a folder of ours.
bool Is_Plain_Name(const std::string& name) {
  // The second test also rules out a path into a subfolder, because callers simply append the name
  // to a folder.
  return Game_Files::Is_Safe_Relative_Path(name) && name.find_first_of("\\/") == std::string::npos;
}

std::string With_Separator(const std::string& folder) {
  // An empty folder stays empty; a separator added to it would turn it into the root.
  if (folder.empty() || folder.back() == '\\' || folder.back() == '/') return folder;
  return folder + TPath_Settings::Get_Folder_Separator();
}

std::string Real_Field(double value) {
  return Format_Real_Text(0, Real_Decimals, 0, value);
}

// The field that starts at the column, cut to its width (shorter, or
// empty, where the line ends first), without blanks of either kind.
std::string Field_At(std::string_view line, std::size_t start, std::size_t width) {
  // Blanks inside the field go as well as the padding, so "  1 234" gives "1234". The test of
  // start comes first because substr throws when it begins past the end of the line.
  std::string field;
  if (start < line.size())
    for (char c : line.substr(start, width))
      if (c != ' ' && c != No_Break_Space) field += c;
  return field;
}

// On failure the value keeps what it held, so a caller has to look at the result before using it.
bool Read_Int(const std::string& text, std::int32_t& value) {
  const std::optional<std::int32_t> read = Try_Text_To_Int(text);
  if (read) value = *read;
  return read.has_value();
}

bool Read_Real(const std::string& text, double& value) {
  const std::optional<double> read = Try_Text_To_Real(text);
  if (read) value = *read;
  return read.has_value();
}

// Calls act with each line of the text, without its line end.
template <typename Act>
void For_Each_Line(std::string_view text, Act act) {
  // A last line without a line feed is still handed over, and a text ending in one gives no extra
  // empty line. A carriage return stays on the line for Parse_History_Line to drop. The walk ends
  // early when act returns false.
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    if (!act(text.substr(0, end))) return;
    if (end == std::string_view::npos) return;
    text.remove_prefix(end + 1);
  }
}

// The whole file into bytes (nothing for a missing file); false when the
// file is there but cannot be read, or is a link (never followed, and told).
bool Read_Text_File(const std::string& path, std::string& bytes) {
  bytes.clear();
  // An empty path counts as a missing file, so true with empty bytes means there is nothing yet,
  // not that reading went wrong.
  if (path.empty() || !Game_Files::File_Exists(path)) return true;
  const Game_Files::Read_Refusal refusal = Game_Files::Read_Whole_File(
      Game_Files::Real_Path(path), bytes, Game_Files::Whole_File_Limit, Game_Files::Links::Refused);
  if (refusal == Game_Files::Read_Refusal::Link) Tell_Linked_File(path);
  return refusal == Game_Files::Read_Refusal::None;
}

bool Write_Text_File(const std::string& path, const std::string& bytes) {
  try {
    TMemoryStream stream;
    TWriter writer(stream, Archive_Buffer_Size);
    writer.Write(bytes.data(), bytes.size());
    return Write_Stream_To_File(path, stream, writer, false);
  } catch (const std::exception&) {
    return false;
  }
}

// Puts the row holding the oldest of the last 50 turns first.
void Rotate_Oldest_First(THistory_Statistics_Table& table) {
  // The reader fills the rows as a ring. With 50 rows and turns 1 to 60 in the file, rows 1 to 10
  // hold turns 51 to 60 and row 11 holds turn 11, so row 11 is moved to the front and the turns
  // run in order again.
  int oldest_row = 0;
  std::int32_t oldest_turn = 0;
  for (int row = 1; row <= History_Row_Count; ++row)
    for (const TEmpire_Score_Rec& record : table.Rows[static_cast<std::size_t>(row) - 1]) {
      const std::int32_t turn = record.Turn;
      // Turn 0 marks an entry no record filled. Turns older than the window are passed over, so
      // that a stray old record does not decide where the table starts.
      if (turn <= 0 || turn < Current_Turn_Number - History_Row_Count) continue;
      if (oldest_row == 0 || turn < oldest_turn) {
        oldest_row = row;
        oldest_turn = turn;
      }
    }
  if (oldest_row > 1)
    std::rotate(table.Rows.begin(), table.Rows.begin() + oldest_row - 1, table.Rows.end());
}

// Every file of the folder matching the mask (the listing's names as on disk).
std::vector<std::string> List_Files(const std::string& folder, const std::string& mask) {
  std::vector<std::string> names =
      Game_Files::List_Folder(folder, mask, Game_Files::Entry_Kind::Files, Most_Folder_Entries);
  // Callers join these names to a folder to copy or delete, so a name that could lead elsewhere is
  // dropped here.
  std::erase_if(names, [](const std::string& name) { return !Is_Plain_Name(name); });
  return names;
}

// Saving and loading both go through this one pair of masks, so a kind of file added here travels
// in both directions.
const std::array<std::string, 2>& History_Masks() {
  static const std::array<std::string, 2> masks = {TPath_Settings::Get_Text_File_Mask(),
                                                   TPath_Settings::Get_History_Log_File_Mask()};
  return masks;
}

void Show_Failure(int title, int text, const std::string& path) {
  Host().Show_Message(Statistics_Text(title), Statistics_Text(text) + path + "\".");
}

// Switches the cipher off when it goes, so that no later copy through memory
// is scrambled.
struct TCipher_Off {
  // As a destructor this also runs when an exception leaves the block, so a failed archive does
  // not leave the cipher on.
  ~TCipher_Off() { Scrambling_On = false; }
};

}  // namespace

std::string Format_History_Line(const TEmpire_Score_Rec& r) {
  const std::array<std::string, Field_Count> values = {
      Int_To_Text(r.Empire_Id),      Int_To_Text(r.Turn),
      Real_Field(r.Score),           Real_Field(r.Resource_Income),
      Real_Field(r.Research_Income), Real_Field(r.Intelligence_Income),
      Int_To_Text(r.Tech_Levels),    Int_To_Text(r.Colonised_Systems),
      Int_To_Text(r.Colonies),       Int_To_Text(r.Population),
      Int_To_Text(r.Units),          Int_To_Text(r.Ships),
      Int_To_Text(r.Bases)};
  std::string line;
  for (std::size_t i = 0; i < Field_Count; ++i)
    line += Pad_Text_Left(values[i], static_cast<std::int32_t>(Field_Widths[i]));
  return line;
}

// On false the record may be partly filled, since the fields are stored one by one until one
// fails.
bool Parse_History_Line(const std::string& text, TEmpire_Score_Rec& r) {
  std::string_view line = text;
  // In a full line of 153 characters the carriage return would fall outside the last field, but in
  // a shorter line it would become part of the number.
  if (line.ends_with('\r')) line.remove_suffix(1);
  std::array<std::string, Field_Count> f;
  std::size_t start = 0;
  for (std::size_t i = 0; i < Field_Count; ++i) {
    f[i] = Field_At(line, start, Field_Widths[i]);
    start += Field_Widths[i];
  }
  std::int32_t id = 0;
  // The number later indexes the statistics table, so it is checked while still 32 bits wide,
  // before the cast could wrap it into range.
  if (!Read_Int(f[0], id) || id < 1 || id > History_Empire_Count) return false;
  r.Empire_Id = static_cast<std::uint16_t>(id);
  return Read_Int(f[1], r.Turn) && Read_Real(f[2], r.Score) && Read_Real(f[3], r.Resource_Income) &&
         Read_Real(f[4], r.Research_Income) && Read_Real(f[5], r.Intelligence_Income) &&
         Read_Int(f[6], r.Tech_Levels) && Read_Int(f[7], r.Colonised_Systems) &&
         Read_Int(f[8], r.Colonies) && Read_Int(f[9], r.Population) && Read_Int(f[10], r.Units) &&
         Read_Int(f[11], r.Ships) && Read_Int(f[12], r.Bases);
}

bool Write_History_Statistics(int player, bool use_cached_totals) {
  // The extra entry lets the empire number serve as the index; entry 0 stays unused. Records left
  // with Empire_Id 0 are not written.
  std::array<TEmpire_Score_Rec, History_Empire_Count + 1> records{};
  if (player < 1 || player > History_Empire_Count) return false;
  // The player's own score is always taken, the others' only where Can_See_Empire_Score allows it,
  // so the lines of one turn may skip numbers.
  Compute_Empire_Score(player, records[static_cast<std::size_t>(player)], use_cached_totals);
  const int last = std::min<int>(Number_Of_Players, History_Empire_Count);
  for (int j = 1; j <= last; ++j)
    if (j != player && Can_See_Empire_Score(player, j))
      Compute_Empire_Score(j, records[static_cast<std::size_t>(j)], use_cached_totals);

  const std::string path = Stats_Path(player);
  std::string text;
  // A file that is there but cannot be read is never replaced.
  if (path.empty() || !Read_Text_File(path, text)) return false;
  // The new lines are appended to the old text and the whole file is written again. Without this
  // break the first of them would run on from an unfinished last line.
  if (!text.empty() && text.back() != '\n') text += Line_Break_Text;
  // The records go out in rising empire number. Read_History_Statistics depends on that, as it has
  // no other sign of where one turn ends and the next begins.
  for (const TEmpire_Score_Rec& record : records)
    if (record.Empire_Id != 0) text += Format_History_Line(record) + Line_Break_Text;
  Game_Files::Create_Folder(Path_Settings->Get_History_Folder());
  return Write_Text_File(path, text);
}

bool Read_History_Statistics(int player, THistory_Statistics_Table& table) {
  table = THistory_Statistics_Table{};
  std::string text;
  if (!Read_Text_File(Stats_Path(player), text)) return false;
  // Starting above the highest valid number makes the first record open row 1.
  int previous_id = History_Empire_Count + 1;
  int row = 0;
  // Reading stops at the first line that does not parse; the rows before it are kept and the
  // function still returns true.
  For_Each_Line(text, [&](std::string_view line) {
    TEmpire_Score_Rec record;
    if (!Parse_History_Line(std::string(line), record)) return false;
    // A number that does not rise starts a new turn: after 1, 3, 4 a 1 opens the next row.
    // Equality counts too, for a file where the player sees only their own score.
    if (record.Empire_Id <= previous_id) {
      // Row 0 goes to 1 and the last row wraps back to 1. The row is then cleared, since an empire
      // absent from the new turn would otherwise keep its record from the old one.
      row = row % History_Row_Count + 1;
      table.Row_Count = std::min(table.Row_Count + 1, History_Row_Count);
      table.Rows[static_cast<std::size_t>(row) - 1].fill(TEmpire_Score_Rec{});
    }
    table.At(record.Empire_Id, row) = record;
    previous_id = record.Empire_Id;
    return true;
  });
  // Only a full table can have wrapped; with fewer rows they already stand in file order.
  if (table.Row_Count == History_Row_Count) Rotate_Oldest_First(table);
  return true;
}

bool Write_Log_Archive(int player, const TEmpire_Log_Entry_List& list, bool quiet) {
  const std::string path = Archive_Path(player);
  if (path.empty()) return false;
  bool written = false;
  try {
    // Declared before the stream and the writer, it is destroyed after them, so the cipher stays
    // as it is until both are gone.
    const TCipher_Off cipher_off;
    Game_Files::Create_Folder(Path_Settings->Get_History_Folder());
    TMemoryStream stream;
    TWriter writer(stream, Archive_Buffer_Size);
    Begin_Encrypted_Write(writer, true);
    Write_File_Version(writer);
    // The file is touched only once the whole list is in memory, so a list that fails to save
    // leaves the old archive alone.
    written = list.Save_To_Stream(writer) && Write_Stream_To_File(path, stream, writer, false);
  } catch (const std::exception&) {
    written = false;
  }
  if (!written && !quiet) Show_Failure(12, 13, path);
  return written;
}

// The steps mirror Write_Log_Archive: the cipher start, the file version, then the list. Stream
// errors pass through to the caller, with the cipher switched off on the way.
bool Load_Log_Archive(TReader& reader, TEmpire_Log_Entry_List& list) {
  const TCipher_Off cipher_off;
  Begin_Encrypted_Read(reader, true);
  const TFile_Version_Read version(reader);
  return list.Load_From_Stream(reader);
}

bool Read_Log_Archive(int player, TEmpire_Log_Entry_List& list, bool quiet) {
  const std::string path = Archive_Path(player);
  bool loaded = false;
  // A missing archive counts as a failure and, unless quiet, is reported like a damaged one.
  if (!path.empty() && Game_Files::File_Exists(path)) {
    try {
      TMemoryStream stream;
      TReader reader(stream, Archive_Buffer_Size);
      loaded = Read_Stream_From_File(path, stream, reader, false, Inflate_Limit,
                                     Game_Files::Links::Refused) &&
               Load_Log_Archive(reader, list);
    } catch (const std::exception&) {
      loaded = false;
    }
  }
  if (!loaded && !quiet) Show_Failure(14, 15, path);
  return loaded;
}

void Copy_History_To_Save(const std::string& save_name, const std::string& save_folder) {
  // The bare name is put in lower case here and when loading, so a save still finds its files if
  // its name is later given in another case.
  const std::string bare = Lower_Case_Text(TPath_Settings::Get_Bare_File_Name(save_name));
  if (!Path_Settings || !Is_Plain_Name(bare) || save_folder.empty()) return;
  const std::string history = Path_Settings->Get_History_Folder();
  const std::string target =
      With_Separator(save_folder) + bare + TPath_Settings::Get_Name_Separator();
  for (const std::string& mask : History_Masks())
    for (const std::string& name : List_Files(history, mask))
      Copy_File(history + name, target + name, false);
}

void Copy_History_From_Save(const std::string& save_path) {
  const std::string bare = Lower_Case_Text(TPath_Settings::Get_Bare_File_Name(save_path));
  if (!Path_Settings || !Is_Plain_Name(bare)) return;
  const std::size_t cut = save_path.find_last_of("\\/");
  // The side files are looked for in the save's own folder, so a path without one copies nothing.
  if (cut == std::string::npos) return;
  const std::string folder = save_path.substr(0, cut + 1);
  // Text 10 has to be the same single character that Copy_History_To_Save puts after the bare
  // name, because the cut below removes the bare name and exactly one character.
  const std::string prefix = Lower_Case_Text(bare + Statistics_Text(10));
  const std::string history = Path_Settings->Get_History_Folder();
  Game_Files::Create_Folder(history);
  for (const std::string& mask : History_Masks())
    for (const std::string& name : List_Files(folder, mask)) {
      const std::string lower = Lower_Case_Text(name);
      // With the bare name "war" and an underscore as separator, "war_x.txt" is copied as "x.txt",
      // while "war_" has nothing left after the prefix and is skipped.
      if (!lower.starts_with(prefix) || lower.size() <= bare.size() + 1) continue;
      const std::string target = lower.substr(bare.size() + 1);
      // The rest is tested again, since a name that is plain with its prefix need not be plain
      // without it.
      if (Is_Plain_Name(target)) Copy_File(folder + name, history + target, false);
    }
}

// This removes files of every kind, not just the two that are copied, so a load has to call it
// before Copy_History_From_Save.
void Clear_History_Folder() {
  if (!Path_Settings) return;
  const std::string history = Path_Settings->Get_History_Folder();
  for (const std::string& name : List_Files(history, TPath_Settings::Get_All_Files_Mask()))
    Game_Files::Delete_File(history + name);
}

void Clear_History_And_Temp_Folders() {
  if (!Path_Settings) return;
  Clear_History_Folder();
  Empty_Temp_Folder();
}

void Delete_Player_Order_Files(const std::string& save_name, const std::string& save_folder) {
  const std::string bare = TPath_Settings::Get_Bare_File_Name(save_name);
  if (!Is_Plain_Name(bare) || save_folder.empty()) return;
  const std::string folder = With_Separator(save_folder);
  // Every possible player number is tried rather than the current player count, so files left from
  // a game with more players go too.
  for (int player = 1; player <= History_Empire_Count; ++player) {
    const std::string path = folder + TPath_Settings::Get_Player_File_Name(bare, player);
    if (Game_Files::File_Exists(path)) Game_Files::Delete_File(path);
  }
}

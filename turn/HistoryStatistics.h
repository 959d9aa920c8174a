#pragma once

// The history a human player keeps of the game: a text file with one line
// per visible empire and turn holding that empire's score record, and an
// archive of the player's older event-log entries. Both live in the history
// folder while a game runs and travel beside the saved game.

#include <array>
#include <string>
#include <vector>

#include "turn/Empire_Score.h"

class TEmpire_Log_Entry_List;
class TReader;

inline constexpr int History_Empire_Count = 24;
inline constexpr int History_Row_Count = 50;

// The last turns of a statistics file: row 1 the oldest, up to 50 rows of
// the records of empires 1..24 (id 0 where an empire had no line).
struct THistory_Statistics_Table {
  std::vector<std::array<TEmpire_Score_Rec, History_Empire_Count>> Rows =
      std::vector<std::array<TEmpire_Score_Rec, History_Empire_Count>>(History_Row_Count);
  int Row_Count = 0;

  // Empire 1..24, row 1..50; anything else is a fault of the caller.
  TEmpire_Score_Rec& At(int empire_id, int row) { return Rows.at(row - 1).at(empire_id - 1); }
  const TEmpire_Score_Rec& At(int empire_id, int row) const {
    return Rows.at(row - 1).at(empire_id - 1);
  }
};

// One line of the statistics file: the fields right-aligned in fixed columns
// (5, 8, four of 14 with three decimals, seven of 12). A value that fills
// its column touches the field before it; a wider one is written whole and
// pushes the rest of the line to the right, so that the line no longer
// reads back as it was.
std::string Format_History_Line(const TEmpire_Score_Rec& record);
// Reads a line cut at those columns, each field without its blanks; false
// when a field is empty or no number, or the empire id is outside 1..24.
bool Parse_History_Line(const std::string& line, TEmpire_Score_Rec& record);

// Appends this turn's lines for the player: its own score and those it may
// see. False when the file cannot be written (nothing is reported).
bool Write_History_Statistics(int player, bool use_cached_totals);
// The last 50 turns of the player's statistics file, oldest first. Reading
// stops quietly at the first damaged line; a missing file gives no rows.
// False, with no rows, when the file is there but cannot be read.
bool Read_History_Statistics(int player, THistory_Statistics_Table& table);

// The archive of the player's older event-log entries (ciphered). Failures
// answer false and, unless quiet, are shown to the player; the list keeps
// what was loaded.
bool Write_Log_Archive(int player, const TEmpire_Log_Entry_List& list, bool quiet);
bool Read_Log_Archive(int player, TEmpire_Log_Entry_List& list, bool quiet);
// The archive's contents after the cipher's start: the version text, then the
// entries. Raises a stream error on damage.
bool Load_Log_Archive(TReader& reader, TEmpire_Log_Entry_List& list);

// Copies the statistics files, then the archives, of the history folder into
// the save folder as save name + "_" + name (replacing). These files, and
// all the history files, are read and replaced only as regular files: a
// symbolic link on either side is never followed, and is named on the error
// output and left.
void Copy_History_To_Save(const std::string& save_name, const std::string& save_folder);
// The reverse: the files beside the saved game whose names begin with the
// save's name and the player prefix go back into the history folder.
void Copy_History_From_Save(const std::string& save_path);
// Deletes every file of the history folder: a game loaded or begun starts
// with no history but its own.
void Clear_History_Folder();
// The same, then the game's own files in the temporary folder.
void Clear_History_And_Temp_Folders();
// Deletes the order files of players 1..24 of the saved game from the save
// folder.
void Delete_Player_Order_Files(const std::string& save_name, const std::string& save_folder);

#pragma once

// The saved game (".gam"): a plain header that the load window lists, then,
// scrambled, a summary of the players and every part of the game model in a
// fixed order. Saving writes a temporary file and replaces the old one only
// when the new one is whole; loading keeps the game in memory as it was when
// the file turns out damaged.

#include <array>
#include <cstdint>
#include <string>

// One slot of the header as the load window shows it.
struct TSaved_Game_Slot {
  std::uint16_t Slot_Number = 0;
  std::string Empire_Name, Emperor_Name, Flag_File, Player_Name, Status_Label;
};

inline constexpr int Saved_Game_Header_Slots = 24;

// The plain header of a saved game, texts trimmed.
struct TSaved_Game_Header {
  std::string Version, Game_Type_Name, Game_Date;
  std::uint16_t Player_Count = 0;
  std::string Kind_Label, Machines_Label;
  std::uint16_t Human_Count = 0;
  // Positions 1..24 of the header's slots; an empty slot leaves its entry.
  std::array<TSaved_Game_Slot, Saved_Game_Header_Slots + 1> Slots{};
};

// What a load found: whether it loaded, and the two naming modes the file
// was written with.
struct TLoad_Result {
  bool Loaded = false;
  bool Turn_File = false;
  bool Autosave = false;
  // The load failed on the rules data of the game's type, not on the file.
  bool Rules_Not_Loaded = false;
};

void Clear_Load_Result(TLoad_Result& result);

// The file name Save_Game uses: in turn-file mode made from the save name,
// the current empire and the date; in autosave mode one of ten rotating
// names in the game's save folder; otherwise the name given.
std::string Make_Saved_Game_Name(bool turn_file_mode, bool autosave_mode, const std::string& name);

// Saves the whole game. The file name is replaced by the one made in the
// two naming modes. False, with the old file left whole, when the name is
// empty or a section, the compression or the file fails; unless quiet the
// player is told.
bool Save_Game(bool turn_file_mode, bool autosave_mode, std::string& file_name,
               bool write_side_files, bool quiet, bool show_progress);

// Loads a saved game. A non-empty game-type folder (with its display name)
// replaces the game type stored in the file; skip_data_load keeps the rules
// data as they are. A missing, short or damaged file fails the load and
// leaves the game in memory as it was; unless quiet the player is told.
bool Load_Game(const std::string& file_name, bool refresh_view, bool quiet, bool load_side_files,
               const std::string& game_type_folder, const std::string& game_type_name,
               bool skip_data_load, bool show_progress, TLoad_Result& result);

// Why the last save or load failed; empty after one that succeeded.
const std::string& Get_Saved_Game_Error();

// Reads only the plain header; false when the file is missing or its header
// is damaged (a damaged slot is skipped alone).
bool Read_Saved_Game_Header(const std::string& file_name, TSaved_Game_Header& header);

// Step 1..44 of the rules data reload that loading needs: 1..7 the core
// data, 8..38 the data-file load table, 39..44 the drawing helper's
// pictures. Adds the step size to the percentage.
inline constexpr int Game_Data_Step_Count = 44;
bool Load_Game_Data_Step(int step, bool show_progress, double& percent, double step_size);

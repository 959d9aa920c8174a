// The saved game: its header, summary and sections, the writer, the reader
// with its staged rules data reload, and the header reader.
#include "turn/GameSaveLoad.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "core/GameStringUtilities.h"
#include "core/Game_File_Version.h"
#include "core/Global.h"
#include "core/Global_Formats.h"
#include "core/Global_Random.h"
#include "core/Global_Turn.h"
#include "core/Host_Interface.h"
#include "core/MachineOptions.h"
#include "core/Path_Settings.h"
#include "core/Saved_File_Layer.h"
#include "core/Struct.h"
#include "core/Value_Streams.h"
#include "core/Work_Timing.h"
#include "galaxy/SpaceLst.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_ScenarioSettings.h"
#include "rules/Abilities_Results.h"
#include "rules/Datafile_Base_Loader.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Datafile_Read_Record.h"
#include "turn/GameOptions.h"
#include "turn/GameSaveLoad_Model.h"
#include "turn/GameSaveLoad_SideFiles.h"
#include "turn/MovementLog.h"

namespace {

constexpr std::size_t Stream_Buffer = 60000;
constexpr int Max_Player_Slots = 24;

std::string Last_Error;

const std::string& Save_Text(int entry) {
  return Main_Strings->Get_Text(Sec::GameSaveLoad, entry);
}

bool Compressed() {
  return Game_Settings && Game_Settings->Compress_Saved_Files;
}

void Progress(bool show, int percent) {
  if (show) Host().Set_Progress_Percent(percent);
}

// A saved game's bytes pass through one memory stream for saving and one for
// loading, each emptied before use but keeping its storage: a game of
// megabytes then takes no fresh pages and no copies of what it holds while
// the stream grows, save after save.
TMemoryStream& Empty_Game_Stream(bool saving) {
  static TMemoryStream save_stream, load_stream;
  TMemoryStream& stream = saving ? save_stream : load_stream;
  stream.Set_Size(0);
  return stream;
}

// The globals every save and load reads.
bool Globals_Ready() {
  return Game_Options && Path_Settings && Main_Strings;
}

// A whole number of the header, or a read error for anything else.
int Header_Number(const std::string& text, int limit) {
  const std::string digits = Trim_Text(text);
  if (digits.empty() || digits.size() > 5 ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return std::isdigit(uint8_t(c)); }))
    throw EStream_Read_Error("saved game header: not a number");
  const int value = std::stoi(digits);
  if (value > limit) throw EStream_Read_Error("saved game header: count out of range");
  return value;
}

// ---- The plain header ----

void Write_Plain_Header(TWriter& w) {
  const TGame_Options& options = *Game_Options;
  Stream_Write_Plain_Text(w, Pad_Text_Left(Game_File_Version, 6));
  Stream_Write_Plain_Text(w, Pad_Text_Left(Tenths_To_Text(Current_Game_Date), 6));
  Stream_Write_Plain_Text(w, Pad_Text_Left(Path_Settings->Get_Game_Type_Name(), 40));
  Stream_Write_Plain_Text(w, Pad_Text_Left(std::to_string(Number_Of_Players), 3));
  Stream_Write_Plain_Text(w, options.f_simultaneous ? Save_Text(14) + " " : Save_Text(13) + "   ");
  Stream_Write_Plain_Text(
      w, options.f_machines == 2 ? Save_Text(16) + "  " : Save_Text(15) + "        ");
  Stream_Write_Plain_Text(w, Pad_Text_Left(std::to_string(Count_Human_Slots()), 3));
  for (int slot = 1; slot <= Number_Of_Players; ++slot) {
    TSaved_Game_Slot entry;
    if (!Describe_Slot(slot, entry)) {
      Stream_Write_Plain_Text(w, "_");
      continue;
    }
    Stream_Write_Plain_Text(w, "X");
    Stream_Write_Plain_Text(w, Pad_Text_Left(std::to_string(slot), 3));
    for (const std::string* text :
         {&entry.Empire_Name, &entry.Emperor_Name, &entry.Flag_File, &entry.Player_Name})
      Stream_Write_Plain_Text(w, Pad_Text_Left(*text, 40));
    Stream_Write_Plain_Text(w, entry.Status_Label);
  }
}

// One slot's six texts after its marker; a slot whose number is damaged is
// skipped alone.
void Read_Header_Slot(TReader& r, TSaved_Game_Slot& slot) {
  TSaved_Game_Slot read;
  const std::string number = Stream_Read_Plain_Text(r);
  for (std::string* text : {&read.Empire_Name, &read.Emperor_Name, &read.Flag_File,
                            &read.Player_Name, &read.Status_Label})
    *text = Trim_Text(Stream_Read_Plain_Text(r));
  try {
    read.Slot_Number = std::uint16_t(Header_Number(number, Max_Player_Slots));
  } catch (const EStream_Read_Error&) {
    return;
  }
  slot = read;
}

void Read_Plain_Header(TReader& r, TSaved_Game_Header& header) {
  header.Version = Trim_Text(Stream_Read_Plain_Text(r));
  header.Game_Date = Trim_Text(Stream_Read_Plain_Text(r));
  if (header.Version >= "0.73") header.Game_Type_Name = Trim_Text(Stream_Read_Plain_Text(r));
  header.Player_Count = std::uint16_t(Header_Number(Stream_Read_Plain_Text(r), Max_Player_Slots));
  header.Kind_Label = Trim_Text(Stream_Read_Plain_Text(r));
  header.Machines_Label = Trim_Text(Stream_Read_Plain_Text(r));
  header.Human_Count = std::uint16_t(Header_Number(Stream_Read_Plain_Text(r), Max_Player_Slots));
  const bool markers = header.Version >= "1.72";
  for (int position = 1; position <= header.Player_Count; ++position) {
    if (markers && Stream_Read_Plain_Text(r) != "X") continue;
    Read_Header_Slot(r, header.Slots[std::size_t(position)]);
  }
}

// ---- The summary ----

// The turns the computer still plays every empire for travel in the
// summary's first spare Boolean (set) and its first date, which readers pass
// over: a game without them is written as before.
void Write_Summary(TWriter& w, bool turn_file_mode, bool autosave_mode) {
  const std::int32_t auto_play = std::max(Game_Options->f_auto_play_turns, 0);
  Stream_Write_Text(w, Game_File_Version);
  Stream_Write_Text(w, Path_Settings->Get_Game_Type_Folder_Name());
  Stream_Write_Boolean(w, Path_Settings->Get_List_Base_Empires());
  Stream_Write_Boolean(w, Path_Settings->Get_Own_Inventory_Layouts());
  Stream_Write_Boolean(w, auto_play > 0);
  Stream_Write_Boolean(w, false);
  Stream_Write_Boolean(w, autosave_mode);
  Stream_Write_Byte(w, std::uint8_t(Number_Of_Players));
  Stream_Write_Byte(w, std::uint8_t(Current_Empire_Number));
  Stream_Write_Integer(w, auto_play > 0 ? auto_play : Current_Game_Date);
  Stream_Write_Text(w, Game_File_Version);
  Stream_Write_Boolean(w, turn_file_mode);
  for (int slot = 1; slot <= Number_Of_Players; ++slot) {
    TSaved_Game_Slot entry;
    const bool occupied = Describe_Slot(slot, entry);
    Stream_Write_Boolean(w, occupied);
    if (!occupied) continue;
    for (const std::string* text : {&entry.Empire_Name, &entry.Emperor_Name, &entry.Flag_File})
      Stream_Write_Text(w, *text);
  }
  Stream_Write_Byte(w, std::uint8_t(Number_Of_Players));
  Stream_Write_Integer(w, Current_Game_Date);
  Stream_Write_Longint(w, Current_Turn_Number);
  Stream_Write_Text(w, Game_File_Version);
}

std::uint8_t Read_Player_Count(TReader& r) {
  const std::uint8_t count = Stream_Read_Byte(r);
  if (count > Max_Player_Slots) throw EStream_Read_Error("saved game: too many players");
  return count;
}

// The summary after the game type: the model takes the player count, the
// date, the turn and the auto-play turns (none in a file without them); the
// rest is for the load window.
void Read_Summary(TReader& r, TLoad_Result& result, TSaved_Game_Globals& globals) {
  const bool auto_play = Stream_Read_Boolean(r);
  Stream_Read_Boolean(r);
  result.Autosave = Stream_Read_Boolean(r);
  globals.Players = Read_Player_Count(r);
  Stream_Read_Byte(r);
  const std::int32_t first_date_or_turns = Stream_Read_Integer(r);
  globals.Auto_Play_Turns = auto_play ? std::max(first_date_or_turns, 0) : 0;
  Stream_Read_Text(r);
  result.Turn_File = Stream_Read_Boolean(r);
  const bool markers = Loaded_File_Version >= "1.74";
  for (int slot = 1; slot <= globals.Players; ++slot)
    if (!markers || Stream_Read_Boolean(r))
      for (int text = 0; text < 3; ++text) Stream_Read_Text(r);
  globals.Players = Read_Player_Count(r);
  globals.Game_Date = Stream_Read_Integer(r);
  globals.Turn_Number = Stream_Read_Longint(r);
  Stream_Read_Text(r);
}

void Tell_Failure(bool quiet, int title, int text, const std::string& file_name) {
  if (!quiet) Host().Show_Message(Save_Text(title), Save_Text(text) + file_name + "\".");
}

// ---- Saving ----

bool Write_Game_File(const std::string& file_name, bool turn_file_mode, bool autosave_mode,
                     bool show_progress) {
  TMemoryStream& stream = Empty_Game_Stream(true);
  TWriter writer(stream, Stream_Buffer);
  Write_Plain_Header(writer);
  Progress(show_progress, 5);
  Begin_Encrypted_Write(writer, true);
  Write_Summary(writer, turn_file_mode, autosave_mode);
  Progress(show_progress, 10);
  if (!Write_Model_Sections(writer, [show_progress](int p) { Progress(show_progress, p); }))
    throw EStream_Range_Error("saved game: a section could not be written");
  Scrambling_On = false;
  Progress(show_progress, 85);
  if (!Write_Stream_To_File(file_name, stream, writer, Compressed(), Game_File_Compression_Level))
    throw EStream_File_Error("saved game: the file could not be written");
  if (Machine_Options) {
    Machine_Options->Last_Saved_Game = file_name;
    Machine_Options->Save();
  }
  return true;
}

}  // namespace

void Clear_Load_Result(TLoad_Result& result) {
  result = TLoad_Result{};
}

const std::string& Get_Saved_Game_Error() {
  return Last_Error;
}

std::string Make_Saved_Game_Name(bool turn_file_mode, bool autosave_mode, const std::string& name) {
  if (!Globals_Ready()) return name;
  const std::string& save_name = Game_Options->f_save_name;
  if (turn_file_mode) {
    std::string base = save_name;
    if (Extract_File_Folder(base).empty() || !Folder_Exists(Extract_File_Folder(base)))
      base = Path_Settings->Get_Savegame_Folder() + Extract_File_Name(base);
    return Extract_File_Folder(base) + TPath_Settings::Get_Bare_File_Name(base) + "_" +
           std::to_string(Current_Empire_Number) + "_" + std::to_string(Current_Game_Date) + ".gam";
  }
  if (autosave_mode) {
    const int digit = ((Current_Game_Date % 10) + 10) % 10;
    return Game_Options->Get_Save_Folder() +
           Upper_Case_Text(Save_Text(10) + std::to_string(digit) + ".gam");
  }
  return name;
}

bool Save_Game(bool turn_file_mode, bool autosave_mode, std::string& file_name,
               bool write_side_files, bool quiet, bool show_progress) {
  const TWork_Timer timer(TWork_Kind::Save);
  Last_Error.clear();
  if (!Globals_Ready()) return false;
  if (show_progress) {
    Host().Set_Progress_Text(Save_Text(9));
    Progress(true, 0);
  }
  file_name = Make_Saved_Game_Name(turn_file_mode, autosave_mode, file_name);
  if (file_name.empty()) return false;
  if (!turn_file_mode && !autosave_mode && !Game_Options->f_save_name.empty() &&
      !(Game_Options->f_simultaneous && Current_Empire_Number > 0))
    Game_Options->f_save_name = TPath_Settings::Get_Bare_File_Name(file_name);
  bool saved = false;
  try {
    saved = Write_Game_File(file_name, turn_file_mode, autosave_mode, show_progress);
  } catch (const EGame_Error& error) {
    Scrambling_On = false;
    Last_Error = error.what();
    Tell_Failure(quiet, 20, 21, file_name);
  }
  if (saved && write_side_files) Save_Side_Files(file_name);
  Progress(show_progress, 100);
  return saved;
}

bool Load_Game_Data_Step(int step, bool show_progress, double& percent, double step_size) {
  bool loaded = true;
  if (step <= Core_Data_Step_Count) {
    loaded = Load_Core_Data_Step(step);
  } else if (step <= Core_Data_Step_Count + Data_File_Step_Count) {
    loaded = Load_Data_File_Step(step - Core_Data_Step_Count);
  } else {
    if (show_progress) Host().Set_Progress_Text(Save_Text(3));
    loaded = Host().Load_Picture_Step(step - Core_Data_Step_Count - Data_File_Step_Count);
  }
  percent += step_size;
  Progress(show_progress, int(percent));
  return loaded;
}

namespace {

// The steps a reload over unchanged rules data still runs: the game
// settings (play changes the combat speed in them, and the game date starts
// from them) and the pictures.
bool Step_Runs_Over_Unchanged_Rules(int step) {
  return step == Core_Data_Step_Count || step == Core_Data_Step_Count + 6 ||
         step > Core_Data_Step_Count + Data_File_Step_Count;
}

// Every step, or over unchanged rules data only those that still run.
bool Reload_Game_Data(bool show_progress, bool rules_unchanged = false) {
  double percent = 0;
  const double step_size = 100.0 / Game_Data_Step_Count;
  for (int step = 1; step <= Game_Data_Step_Count; ++step) {
    if (rules_unchanged && !Step_Runs_Over_Unchanged_Rules(step)) {
      percent += step_size;
      continue;
    }
    if (!Load_Game_Data_Step(step, show_progress, percent, step_size)) return false;
  }
  return true;
}

// The game type a load replaces, to put back when the load fails.
struct TGame_Type {
  std::string Folder, Name;
  bool List_Base_Empires = true, Own_Inventory_Layouts = false;
  void Take() {
    Folder = Path_Settings->Get_Game_Type_Folder_Name();
    Name = Path_Settings->Get_Game_Type_Name();
    List_Base_Empires = Path_Settings->Get_List_Base_Empires();
    Own_Inventory_Layouts = Path_Settings->Get_Own_Inventory_Layouts();
  }
  void Activate() const {
    Path_Settings->Set_Game_Type(Folder, Name, List_Base_Empires, Own_Inventory_Layouts);
    Reset_Ability_Results();
  }
  bool operator==(const TGame_Type&) const = default;
};

// The rules data the last load read in full, for as long as nothing else
// reloads or frees them: the game type and every data file read.
struct TLoaded_Rules {
  bool Valid = false;
  TGame_Type Type;
  std::uint64_t Generation = 0;
  TData_File_Read_Record Files;
};
TLoaded_Rules Loaded_Rules;

// The rules data for the game type, read again unless the last load read
// them for the same type and none of their files changed since.
bool Reload_Rules_Data(const TGame_Type& type, bool show_progress) {
  const bool unchanged = Loaded_Rules.Valid && Loaded_Rules.Type == type &&
                         Loaded_Rules.Generation == Game_Data_Generation() &&
                         Loaded_Rules.Files.Unchanged();
  Loaded_Rules.Valid = false;
  bool loaded = false;
  if (unchanged) {
    loaded = Reload_Game_Data(show_progress, true);
  } else {
    Loaded_Rules.Files.Clear();
    const TData_File_Read_Recording recording(Loaded_Rules.Files);
    loaded = Reload_Game_Data(show_progress);
  }
  if (!loaded) return false;
  Loaded_Rules.Valid = true;
  Loaded_Rules.Type = type;
  Loaded_Rules.Generation = Game_Data_Generation();
  return true;
}

// What one load needs to know while it reads.
struct TLoad_Request {
  std::string Game_Type_Folder, Game_Type_Name;
  bool Skip_Data_Load = false;
  bool Show_Progress = false;
};

// Reads the game type after the cipher's begin and activates it, with the
// caller's choice in place of the stored one.
TGame_Type Read_Game_Type(TReader& r, const TSaved_Game_Header& header,
                          const TLoad_Request& request) {
  TGame_Type type;
  type.Folder = Stream_Read_Text(r);
  type.Name = header.Game_Type_Name;
  type.List_Base_Empires = Stream_Read_Boolean(r);
  type.Own_Inventory_Layouts = Loaded_File_Version >= "1.05" && Stream_Read_Boolean(r);
  if (!request.Game_Type_Folder.empty()) {
    type.Folder = request.Game_Type_Folder;
    type.Name = request.Game_Type_Name;
  }
  type.Activate();
  return type;
}

// The file's content into the model; the globals of the summary go in only
// when every section loaded.
bool Read_Game_File(const std::string& file_name, const TLoad_Request& request,
                    TLoad_Result& result, std::string& file_version) {
  TMemoryStream& stream = Empty_Game_Stream(false);
  TReader reader(stream, Stream_Buffer);
  if (!Read_Stream_From_File(file_name, stream, reader, Compressed(), Inflate_Limit,
                             Game_Files::Links::Refused))
    throw EStream_Read_Error("saved game: the file is not a whole compressed stream");
  TSaved_Game_Header header;
  Read_Plain_Header(reader, header);
  Begin_Encrypted_Read(reader, true);
  const TFile_Version_Read version(reader);
  file_version = Loaded_File_Version;
  const TGame_Type type = Read_Game_Type(reader, header, request);
  if (!request.Skip_Data_Load && !Reload_Rules_Data(type, request.Show_Progress)) {
    result.Rules_Not_Loaded = true;
    throw EStream_Read_Error(Data_File_Failure_Text());
  }
  if (request.Show_Progress) {
    Host().Set_Progress_Text(Save_Text(1));
    Progress(true, 0);
  }
  TSaved_Game_Globals globals;
  Read_Summary(reader, result, globals);
  const bool loaded =
      Read_Model_Sections(reader, [&request](int p) { Progress(request.Show_Progress, p); });
  // The game's own files end with their last section.
  if (loaded && reader.Bytes_Left() != 0)
    throw EStream_Read_Error("saved game: bytes follow the last section");
  if (loaded) globals.Apply();
  return loaded;
}

// Puts the model, and the game type with its rules data, back as they were.
void Restore_Model(TGame_Model_Snapshot& snapshot, const TGame_Type& before,
                   const TLoad_Request& request) {
  TGame_Type now;
  now.Take();
  if (!(now == before)) {
    before.Activate();
    if (!request.Skip_Data_Load) Reload_Game_Data(false);
  }
  if (!snapshot.Restore()) Last_Error += " (the game in memory could not be restored)";
}

void After_Load(const std::string& file_name, const std::string& file_version, bool refresh_view,
                bool load_side_files) {
  if (load_side_files) Load_Side_Files(file_name, file_version);
  if (Space_Object_List) Space_Object_List->Release_Members_Of_Unused_Fleets(0);
  if (refresh_view) Host().Request_Ship_List_Sector_Reload();
  if (Machine_Options) Machine_Options->Load();
  Restore_Scenario_After_Load();
}

}  // namespace

bool Load_Game(const std::string& file_name, bool refresh_view, bool quiet, bool load_side_files,
               const std::string& game_type_folder, const std::string& game_type_name,
               bool skip_data_load, bool show_progress, TLoad_Result& result) {
  const TWork_Timer timer(TWork_Kind::Load);
  Clear_Load_Result(result);
  Last_Error.clear();
  if (!Globals_Ready()) return false;
  // The model's reading must not record; the log's own file comes after it.
  if (Movement_Log) Movement_Log->Disable();
  if (show_progress) {
    Host().Set_Progress_Text(Save_Text(2));
    Progress(true, 0);
  }
  const TLoad_Request request{game_type_folder, game_type_name, skip_data_load, show_progress};
  TGame_Type before;
  before.Take();
  TGame_Model_Snapshot snapshot;
  bool loaded = false;
  std::string version;
  if (file_name.empty() || !File_Exists(file_name)) {
    Last_Error = "saved game: no such file";
  } else if (!snapshot.Take()) {
    Last_Error = "saved game: the game in memory could not be kept";
  } else {
    try {
      loaded = Read_Game_File(file_name, request, result, version);
      if (!loaded) Last_Error = "saved game: a section of the file is damaged";
    } catch (const EGame_Error& error) {
      Last_Error = error.what();
    }
    Scrambling_On = false;
    if (!loaded) Restore_Model(snapshot, before, request);
  }
  if (Movement_Log) Movement_Log->Enable();
  if (loaded) {
    After_Load(file_name, version, refresh_view, load_side_files);
  } else {
    const bool rules_failed = result.Rules_Not_Loaded;
    Clear_Load_Result(result);
    result.Rules_Not_Loaded = rules_failed;
    if (rules_failed && !quiet)
      Host().Show_Message(Save_Text(4), Last_Error);
    else
      Tell_Failure(quiet, 4, 5, file_name);
  }
  result.Loaded = loaded;
  Progress(show_progress, 100);
  return loaded;
}

bool Read_Saved_Game_Header(const std::string& file_name, TSaved_Game_Header& header) {
  if (file_name.empty() || !File_Exists(file_name)) return false;
  try {
    TMemoryStream stream;
    TReader reader(stream, Stream_Buffer);
    if (!Read_Stream_From_File(file_name, stream, reader, Compressed(), Inflate_Limit,
                               Game_Files::Links::Refused))
      return false;
    Read_Plain_Header(reader, header);
    return true;
  } catch (const EGame_Error&) {
    return false;
  }
}

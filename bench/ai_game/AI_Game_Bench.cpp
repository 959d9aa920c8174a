// Computer empires playing a simultaneous game: a new game from a seed is
// saved for its players, then each turn is processed by the routine the
// program's command line runs, on the saved game (load, host processing, end
// of turn, save), so that a turn takes from memory nothing that a fresh run
// of the program would not have: the turns the computer plays every empire
// for are in the saved game too.
//
// Each turn's files are kept before it is processed, and after the whole game
// every turn is processed again from them (-repeats times in all, one pass
// over the game after another); every repeat must leave the game as the
// first pass did. Then it prints per turn the objects, ships and colonies,
// the empires' mean stores of the first two resources, the least time and
// least processor time the turn took over the passes (so that a spell of
// other work on the machine does not decide the figures: processor time
// varies less than the time on the clock, but still by a tenth or more on a
// busy machine), and its processor time per object against the first turn's;
// then the mean processor time per object of the last ten turns against the
// first five, the same per object and colony (a colonised planet is no new
// object, yet it is work), the wars (each turn's row also holds the space
// and ground combats it started, the ships its combats destroyed or
// captured and the planets that changed hands, AI_Game_War_Count.h says
// how they are counted; their totals follow the table, with the combats
// with one armed side and between armed sides, those of the latter that
// ended with a loss, the space combats that ran to the time limit, the
// ships gone otherwise and spent on colonies, and the planets taken and
// ships captured by each empire), the shares of saving, loading, the
// movement log's file and space combat in the last turns
// (AI_Game_Turn_Shares.h), and a hash of the saved game's content,
// the same for the same seed. The first pass's first turn also pays what a
// process does once (reading the computer players' scripts, first use of
// memory); its repeats do not. Then comes a table of the empires as the
// game left them (AI_Game_Empire_Table.cpp says what its columns hold), and
// last the goals set for the computer players, each told as met or not
// with the figures of the first pass that decide it (AI_Game_Goals.cpp says
// what each asks).
//
// Usage: ai_game_bench RUN_FOLDER [-players N] [-turns T] [-seed S] [-size 1..3] [-repeats R]
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/ai_game/AI_Game_Empire_Table.h"
#include "bench/ai_game/AI_Game_Goals.h"
#include "bench/ai_game/AI_Game_Turn_Shares.h"
#include "bench/ai_game/AI_Game_War_Count.h"
#include "combat_model/Combat_Log.h"
#include "core/Global.h"
#include "core/Host_Interface.h"
#include "core/Saved_File_Layer.h"
#include "core/Struct.h"
#include "core/Value_Streams_Base.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "galaxy/SpaceLst.h"
#include "platform/Game_Files.h"
#include "rules/Datafile_Main_Strings.h"
#include "script/AI_Setup.h"
#include "turn/EndTurn_CommandLine.h"
#include "turn/GameOptions.h"
#include "turn/GameSaveLoad_Model.h"
#include "turn/Master_StateMachine_Simult_Processing.h"
#include "turn/MovementLog.h"
#include "turn/New_Game.h"

namespace {

struct TBench_Options {
  int Players = 8;
  int Turns = 100;
  std::int32_t Seed = 7;
  int Size = 1;
  int Repeats = 3;
  int Combat_Log = 1;  // 0: live combats are not recorded
};

bool Read_Options(int argc, char** argv, TBench_Options& options) {
  for (int i = 2; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    const int value = std::atoi(argv[i + 1]);
    if (name == "-players")
      options.Players = value;
    else if (name == "-turns")
      options.Turns = value;
    else if (name == "-seed")
      options.Seed = value;
    else if (name == "-size")
      options.Size = value;
    else if (name == "-repeats")
      options.Repeats = value;
    else if (name == "-combat_log")
      options.Combat_Log = value;
    else
      return false;
  }
  return (argc % 2) == 0 && options.Turns > 0 && options.Repeats > 0;
}

// FNV-1a over the game as its saved file's sections hold it, written plain
// and without the host password's hash, whose salt is drawn afresh in every
// run (the cipher would carry the saved file header's time of saving into
// every value after it), nor the run's own working folder; 0 when the game
// could not be written.
std::uint64_t Game_Hash() {
  TMemoryStream stream;
  const bool scrambling = Scrambling_On;
  std::string password_hash;
  std::swap(password_hash, Game_Options->f_host_password);
  std::string save_folder;
  std::swap(save_folder, Game_Options->f_save_folder);
  Scrambling_On = false;
  bool written = false;
  {
    TWriter writer(stream, 16);
    written = Write_Model_Sections(writer, [](int) {});
  }
  Scrambling_On = scrambling;
  std::swap(save_folder, Game_Options->f_save_folder);
  std::swap(password_hash, Game_Options->f_host_password);
  if (!written) return 0;
  std::uint64_t hash = 14695981039346656037ull;
  for (std::size_t i = 0; i < stream.Get_Size(); ++i)
    hash = (hash ^ stream.Memory()[i]) * 1099511628211ull;
  return hash;
}

// The host's password the game is given when it is made.
std::string Host_Password() {
  return Main_Strings_Text(Sec::GameOptions, 1);
}

// A new game of computer empires, saved for its players as a simultaneous
// game in the folder; the game file's name, empty when it failed.
std::string New_Saved_Game(const TBench_Options& options, const std::filesystem::path& folder) {
  TNew_Game_Setup setup;
  setup.Seed = options.Seed;
  setup.Players = options.Players;
  setup.Quadrant_Size = options.Size;
  if (!Create_New_Game(setup)) return {};
  Game_Options->f_simultaneous = true;
  Game_Options->f_turn_based = false;
  Game_Options->f_machines = 2;
  Game_Options->f_auto_play_turns = options.Turns + 1;
  Game_Options->f_save_folder = folder.string() + "/";
  Game_Options->f_save_name = "ai_game";
  Game_Options->Set_Host_Password(Host_Password());
  Current_Empire_Number = 0;
  std::string name;
  return Save_Game_For_Players(false, name) ? Simultaneous_Game_File_Name() : std::string();
}

int Count_Colonies() {
  int colonies = 0;
  for (int n = 1; n <= Empire_List->Count(); ++n) {
    TLongintList planets;
    Space_Object_List->Get_Player_Planet_IDs(static_cast<std::uint16_t>(n), planets);
    colonies += planets.Count();
  }
  return colonies;
}

// The empires' mean store of the resource.
int Mean_Store(int resource) {
  const int count = Empire_List->Count();
  if (count == 0) return 0;
  std::int64_t sum = 0;
  for (int n = 1; n <= count; ++n) sum += Empire_List->Get_Empire(n)->Stored_Amounts[resource];
  return static_cast<int>(sum / count);
}

int Count_Ships() {
  int ships = 0;
  for (int n = 1; n <= Empire_List->Count(); ++n)
    ships += Space_Object_List->Count_Player_Ships(static_cast<std::uint16_t>(n));
  return ships;
}

// The processor time this thread has used, in seconds.
double Thread_Seconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// The seconds on the clock and of the processor that one turn took.
struct TTurn_Time {
  double Clock = 0, Processor = 0;
};

// What one turn left in the game, and its least times over the passes.
struct TTurn_Record {
  int Exit_Code = 0;
  int Objects = 0, Ships = 0, Colonies = 0, Store_1 = 0, Store_2 = 0;
  int Space_Combats = 0, Ground_Combats = 0, Timed_Out = 0;
  TAI_Combat_Tally Reports;
  TAI_War_Changes War;
  std::uint64_t Hash = 0;
  TTurn_Time Least;
  TAI_Turn_Work Work{};
};

// One turn through the command line's processing (see its exit code); the
// game in memory is the one the turn starts from.
TTurn_Record Process_Turn(const std::string& game_file) {
  const TAI_War_Snapshot before = Take_War_Snapshot();
  const std::int32_t combats_before = Game_Options->f_combat_counter;
  auto owned = std::make_unique<TAI_Timed_Host>();
  TAI_Bench_Host& host = *owned;
  Install_Host(std::move(owned));
  Take_Turn_Work();
  const double processor = Thread_Seconds();
  const auto start = std::chrono::steady_clock::now();
  const int code = Run_Command_Line_Turn({game_file, Host_Password()}, host);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  const TTurn_Time time{took.count(), Thread_Seconds() - processor};
  const TAI_Turn_Work work = Take_Turn_Work();
  if (code != Exit_Code::Processed) {
    TTurn_Record failed;
    failed.Exit_Code = code;
    return failed;
  }
  TTurn_Record record;
  record.Exit_Code = code;
  record.Objects = Space_Object_List->Get_Count();
  record.Ships = Count_Ships();
  record.Colonies = Count_Colonies();
  record.Store_1 = Mean_Store(1);
  record.Store_2 = Mean_Store(2);
  record.Space_Combats = host.Space_Combats();
  record.Ground_Combats = host.Ground_Combats();
  record.Timed_Out = host.Timed_Out_Combats();
  record.Reports = Tally_Combat_Reports(combats_before);
  record.War = Compare_War_Snapshots(before, Take_War_Snapshot());
  record.Hash = Game_Hash();
  record.Least = time;
  record.Work = work;
  return record;
}

// Whether the turn was processed; says so when not.
bool Processed(const TTurn_Record& record, int turn) {
  if (record.Exit_Code == Exit_Code::Processed) return true;
  std::fprintf(stderr, "turn %d was not processed (exit code %d)\n", turn, record.Exit_Code);
  return false;
}

// Makes the folder hold exactly the files of the source folder.
void Copy_Folder(const std::filesystem::path& source, const std::filesystem::path& target) {
  std::filesystem::remove_all(target);
  std::filesystem::create_directories(target.parent_path());
  std::filesystem::copy(source, target, std::filesystem::copy_options::recursive);
}

// The first pass: plays the game, keeping each turn's files in the keep
// folder (one folder a turn) before the turn is processed; the goals look at
// the game after each turn, and no longer once the pass is over.
bool Play_Game(const std::string& game_file, const std::filesystem::path& folder,
               const std::filesystem::path& keep, int turns, std::vector<TTurn_Record>& records,
               TAI_Game_Goals& goals) {
  goals.Start();
  for (int turn = 1; turn <= turns; ++turn) {
    Copy_Folder(folder, keep / std::to_string(turn));
    const TTurn_Record record = Process_Turn(game_file);
    if (!Processed(record, turn)) return false;
    records.push_back(record);
    goals.After_Turn(turn);
  }
  goals.Stop_Watching();
  return true;
}

// A further pass: every turn again from its kept files; false when a turn
// fails or leaves another game than the first pass did.
bool Repeat_Game(const std::string& game_file, const std::filesystem::path& folder,
                 const std::filesystem::path& keep, std::vector<TTurn_Record>& records) {
  for (int turn = 1; turn <= int(records.size()); ++turn) {
    Copy_Folder(keep / std::to_string(turn), folder);
    const TTurn_Record again = Process_Turn(game_file);
    TTurn_Record& record = records[std::size_t(turn) - 1];
    if (!Processed(again, turn)) return false;
    if (again.Hash != record.Hash) {
      std::fprintf(stderr, "turn %d processed again did not give the same game\n", turn);
      return false;
    }
    record.Least.Clock = std::min(record.Least.Clock, again.Least.Clock);
    record.Least.Processor = std::min(record.Least.Processor, again.Least.Processor);
    Keep_Least_Work(record.Work, again.Work);
  }
  return true;
}

// The mean processor time per unit (as the measure counts them) of the last
// ten turns against that of the first five (fewer in a short run): single
// turns vary too much to compare alone.
template <typename TMeasure>
void Print_Growth(const std::vector<TTurn_Record>& records, const char* per, TMeasure measure) {
  const std::size_t half = records.size() / 2;
  const std::size_t first = std::min<std::size_t>(5, half), last = std::min<std::size_t>(10, half);
  if (first == 0) return;
  const auto mean = [&](auto begin, auto end) {
    double sum = 0;
    for (auto it = begin; it != end; ++it) sum += it->Least.Processor / std::max(measure(*it), 1);
    return sum / static_cast<double>(end - begin);
  };
  const double reference = mean(records.begin(), records.begin() + first);
  const double latest = mean(records.end() - last, records.end());
  std::printf("processor time per %s, last %zu turns against the first %zu: %.2fx\n", per, last,
              first, reference > 0 ? latest / reference : 1.0);
}

// The ships one turn's combats destroyed or captured.
int Ships_Lost(const TTurn_Record& record) {
  return record.Reports.Ships_Destroyed + record.Reports.Ships_Captured;
}

// Per empire that took part, the count of each.
void Print_Empire_Counts(const char* what, const TAI_Empire_Counts& counts) {
  std::printf("%s by empire:", what);
  const int empires = Empire_List ? Empire_List->Count() : 0;
  for (int e = 1; e <= empires && e <= 24; ++e) std::printf(" %d:%d", e, counts[std::size_t(e)]);
  std::printf("\n");
}

// The wars' totals over the game.
void Print_War_Totals(const std::vector<TTurn_Record>& records) {
  int space = 0, ground = 0, timed_out = 0, one_armed = 0, armed = 0, armed_loss = 0;
  int destroyed = 0;
  int captured = 0, gone = 0, spent = 0, changed = 0;
  TAI_Empire_Counts taken{}, captures{};
  for (const TTurn_Record& record : records) {
    space += record.Space_Combats;
    ground += record.Ground_Combats;
    timed_out += record.Timed_Out;
    one_armed += record.Reports.One_Armed_Combats;
    armed += record.Reports.Armed_Combats;
    armed_loss += record.Reports.Armed_With_Loss;
    destroyed += record.Reports.Ships_Destroyed;
    captured += record.Reports.Ships_Captured;
    gone += std::max(record.War.Ships_Gone - record.Reports.Ships_Destroyed, 0);
    spent += record.War.Spent_On_Colonies;
    changed += record.War.Planets_Changed;
    for (std::size_t e = 1; e < taken.size(); ++e) {
      taken[e] += record.War.Planets_Taken[e];
      captures[e] += record.Reports.Captures[e];
    }
  }
  std::printf(
      "wars: %d space combats (%d at the time limit), %d ground combats, %d planets changed "
      "hands\n",
      space, timed_out, ground, changed);
  std::printf(
      "space combats with one armed side: %d; between armed sides: %d, %d of them ended with "
      "a loss\n",
      one_armed, armed, armed_loss);
  std::printf(
      "ships lost in combat: %d destroyed, %d captured; gone otherwise: %d; spent on "
      "colonies: %d\n",
      destroyed, captured, gone, spent);
  Print_Empire_Counts("planets taken", taken);
  Print_Empire_Counts("ships captured", captures);
}

void Print_Turns(const std::vector<TTurn_Record>& records) {
  std::printf("%5s %8s %7s %8s %8s %8s %6s %6s %6s %6s %10s %10s %14s\n", "turn", "objects",
              "ships", "colonies", "store 1", "store 2", "space", "ground", "lost", "taken",
              "time (ms)", "cpu (ms)", "per object");
  const double first = records.front().Least.Processor / std::max(records.front().Objects, 1);
  for (std::size_t turn = 1; turn <= records.size(); ++turn) {
    const TTurn_Record& record = records[turn - 1];
    const double per_object = record.Least.Processor / std::max(record.Objects, 1);
    std::printf("%5zu %8d %7d %8d %8d %8d %6d %6d %6d %6d %10.2f %10.2f %13.2fx\n", turn,
                record.Objects, record.Ships, record.Colonies, record.Store_1, record.Store_2,
                record.Space_Combats, record.Ground_Combats, Ships_Lost(record),
                record.War.Planets_Changed, record.Least.Clock * 1000,
                record.Least.Processor * 1000, first > 0 ? per_object / first : 1.0);
  }
  Print_War_Totals(records);
  Print_Growth(records, "object", [](const TTurn_Record& record) { return record.Objects; });
  Print_Growth(records, "object and colony",
               [](const TTurn_Record& record) { return record.Objects + record.Colonies; });
  std::vector<double> seconds;
  std::vector<TAI_Turn_Work> work;
  for (const TTurn_Record& record : records) {
    seconds.push_back(record.Least.Processor);
    work.push_back(record.Work);
  }
  Print_Turn_Shares(seconds, work);
  std::printf("saved game hash %016llx\n", static_cast<unsigned long long>(records.back().Hash));
}

// The game's combat log file as the last turn left it.
void Print_Combat_Log_Size() {
  const std::string path = Combat_Log_File_Path();
  const std::int64_t size = path.empty() ? -1 : Game_Files::File_Size(path);
  std::printf("combat log file %lld bytes\n",
              static_cast<long long>(std::max<std::int64_t>(size, 0)));
}

}  // namespace

int main(int argc, char** argv) {
  TBench_Options options;
  if (argc < 2 || !Read_Options(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: %s RUN_FOLDER [-players N] [-turns T] [-seed S] [-size 1..3] "
                 "[-repeats R] [-combat_log 0|1]\n",
                 argv[0]);
    return 2;
  }
  // Each run works in a folder of its own, so that runs at once do not meet.
  std::string work = (std::filesystem::temp_directory_path() / "ovx_ai_game_XXXXXX").string();
  if (mkdtemp(work.data()) == nullptr) {
    std::fprintf(stderr, "no working folder could be made under %s\n",
                 std::filesystem::temp_directory_path().c_str());
    return 1;
  }
  const std::filesystem::path folder = std::filesystem::path(work) / "game";
  const std::filesystem::path keep = std::filesystem::path(work) / "turns";
  std::filesystem::create_directories(folder);
  Install_Host(std::make_unique<TCommand_Line_Host>());
  Game_Root_Folder = std::string(argv[1]) + "\\";
  if (!Initialize_Game_Model(Game_Root_Folder)) return 1;
  for (int step = 1; step <= Core_Data_Step_Count; ++step) Load_Core_Data_Step(step);
  for (int entry = 1; entry <= Data_File_Step_Count; ++entry) Load_Data_File_Step(entry);
  Install_AI_Setup_Hooks();
  Start_Movement_Log();
  if (options.Combat_Log != 0) Start_Combat_Log();
  const std::string game_file = New_Saved_Game(options, folder);
  if (game_file.empty()) {
    std::fprintf(stderr, "the new game could not be made and saved\n");
    return 1;
  }
  std::vector<TTurn_Record> records;
  TAI_Game_Goals goals;
  bool ok = Play_Game(game_file, folder, keep, options.Turns, records, goals);
  for (int pass = 2; ok && pass <= options.Repeats; ++pass)
    ok = Repeat_Game(game_file, folder, keep, records);
  if (ok) {
    Print_Turns(records);
    Print_Empire_Table();
    goals.Print();
    Print_Combat_Log_Size();
  }
  Free_Game_Model();
  Install_Host(nullptr);
  std::filesystem::remove_all(work);
  return ok ? 0 : 1;
}

// combat_balance_bench: how evenly the stock ship sets' warships fight.
//
// For every pair of stock empire folders (each a ship set with its starting
// warship design), space combats resolved in the background as the turn
// resolves them: 5 ships against 5 (the even fight) and 10 against 5 (the
// double-cost fight, each set the stronger side in half of them) over many
// seeds. Each combat loads the game model anew and makes a new galaxy of the
// two empires at war from its seed, so every fight is the same fight in every
// run. The fights of the pairs are shared out to worker processes.
//
// It prints each set's warship (weapon range, structure, shields, speed,
// cost), the win table of the even fights (row set's wins against column
// set), each set's share of the even fights it won, the double-cost side's
// share of wins, the mean combat time and how many armed fights ran to the
// combat's time limit, with the goals beside them.
//
// Usage: combat_balance_bench RUN_FOLDER [-seeds N] [-sets A,B,...] [-jobs J] [-level L] [-profiles
// 1]
#include <poll.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "bench/Bench_Ships.h"
#include "combat_model/Combat_Background.h"
#include "combat_model/Combat_Global.h"
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Random.h"
#include "core/Host_Interface.h"
#include "core/Lists_LongIntList.h"
#include "core/Path_Settings.h"
#include "core/Struct.h"
#include "empire/Alliance.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/GalacticNews.h"
#include "empire/Politics_PoliticalStatus.h"
#include "empire/Race.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/CreationQuadrant.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Ship.h"
#include "gamedata/Datafile_GameSettings.h"
#include "script/AI_Setup.h"
#include "script/Ai_Minis.h"
#include "turn/New_Game.h"

namespace {

struct TBalance_Options {
  int Seeds = 20, Jobs = 4;
  bool Profiles = false;          // each set's weapon damage by range
  int Level = 1;                  // the part level of the fighting warships
  std::vector<std::string> Sets;  // empty: every stock set
};

std::vector<std::string> Split_Balance_List(const std::string& text) {
  std::vector<std::string> items;
  std::stringstream stream(text);
  for (std::string item; std::getline(stream, item, ',');)
    if (!item.empty()) items.push_back(item);
  return items;
}

// The part level of the fighting warships, as the options give it.
int Balance_Level = 1;

bool Read_Balance_Options(int argc, char** argv, TBalance_Options& options) {
  for (int i = 2; i + 1 < argc; i += 2) {
    const std::string name = argv[i], value = argv[i + 1];
    if (name == "-seeds")
      options.Seeds = std::atoi(value.c_str());
    else if (name == "-jobs")
      options.Jobs = std::atoi(value.c_str());
    else if (name == "-sets")
      options.Sets = Split_Balance_List(value);
    else if (name == "-level")
      options.Level = std::atoi(value.c_str());
    else if (name == "-profiles")
      options.Profiles = value == "1";
    else
      return false;
  }
  return (argc % 2) == 0 && options.Seeds > 0 && options.Jobs > 0 && options.Level >= 1 &&
         options.Level <= 5;
}

double Balance_Wall_Seconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

void Load_Balance_Model() {
  Free_Game_Model();
  Initialize_Game_Model(Game_Root_Folder);
  for (int step = 1; step <= Core_Data_Step_Count; ++step) Load_Core_Data_Step(step);
  for (int entry = 1; entry <= Data_File_Step_Count; ++entry) Load_Data_File_Step(entry);
  Install_AI_Setup_Hooks();
}

// The stock empire folders: those with a main file.
std::vector<std::string> Stock_Sets() {
  Load_Balance_Model();
  std::vector<std::string> folders, sets;
  if (Path_Settings) Path_Settings->List_Empire_Folders(folders);
  for (const std::string& folder : folders)
    if (File_Exists(Path_Settings->Get_Empire_AI_Main_File(folder))) sets.push_back(folder);
  return sets;
}

void Put_Balance_Empires_At_War() {
  for (auto [from, to] : {std::pair{1, 2}, std::pair{2, 1}}) {
    TPolitical_Status& status = Empire_List->Get_Empire(from)->Get_Political_Status();
    status.Set_Contact(Political_Target_Empire, std::uint16_t(to));
    status.Set_Red_State(Political_Target_Empire, std::uint16_t(to));
  }
  for (int empire = 1; empire <= 2; ++empire) {
    TEmpire& owner = *Empire_List->Get_Empire(empire);
    if (owner.Get_Stratagems().Get_Count() == 0)
      owner.Get_Stratagems().Load_From_File(owner.Get_Ministers().Get_AI_Strategies_File());
  }
}

// A new galaxy of two computer empires of the two folders, at war; false when
// it cannot be made.
bool Make_Balance_Game(std::int32_t seed, const std::string& first, const std::string& second) {
  Load_Balance_Model();
  Empire_List = std::make_unique<TEmpire_List>();
  Race_List = std::make_unique<TRace_List>();
  Vehicle_Design_List = std::make_unique<TVehicle_Design_List>();
  Alliance_List = std::make_unique<TAlliance_List>();
  Galactic_News = std::make_unique<TGalactic_News>();
  Number_Of_Players = 0;
  Set_Random_Seed(seed);
  for (const std::string* folder : {&first, &second}) {
    if (!Create_AI_Empire(Number_Of_Players + 1, 2, false, true, false, *folder)) return false;
    ++Number_Of_Players;
  }
  TNew_Game_Setup setup;
  setup.Seed = seed;
  setup.Players = 2;
  setup.Quadrant_Size = 1;
  bool made = false;
  if (!Start_New_Game(setup, false, [&made](bool success) { made = success; })) return false;
  while (Is_Quadrant_Creation_Running()) Quadrant_Creation_Timer(20);
  if (!made) return false;
  Put_Balance_Empires_At_War();
  return true;
}

// The empire's first armed ship design (not a base, not a unit): its
// starting warship.
TVehicle_Design* Balance_Warship(std::uint16_t empire) {
  for (int n = 1; n <= Vehicle_Design_List->Count(); ++n) {
    TVehicle_Design* design = Vehicle_Design_List->Get_Design(n);
    if (design->Empire_Id == empire && design->Get_Vehicle_Type() == 1 &&
        design->Count_Weapons() > 0)
      return design;
  }
  return nullptr;
}

// The part of the same family at the level, or at the family's highest
// level below it; the part itself when its name has no level numeral.
int Balance_Part_At_Level(int component, int level) {
  static const char* const numerals[] = {"I", "II", "III", "IV", "V"};
  const std::string name = Get_Component(component)->Name;
  const std::size_t blank = name.rfind(' ');
  if (blank == std::string::npos) return component;
  const std::string family = name.substr(0, blank), numeral = name.substr(blank + 1);
  if (std::find(std::begin(numerals), std::end(numerals), numeral) == std::end(numerals))
    return component;
  for (int at = level; at >= 1; --at)
    if (const int found = Find_Component(family + " " + numerals[at - 1]); found > 0) return found;
  return component;
}

// The empire's warship with each part of a levelled family at the level:
// the warship its research gives it later in a game; its design id.
std::int32_t Balance_Warship_At_Level(const TVehicle_Design& warship, int level) {
  if (level <= 1) return warship.Id;
  TVehicle_Design design;
  design.Empire_Id = warship.Empire_Id;
  design.Set_Vehicle_Size(warship.Vehicle_Size_Id, warship.Vehicle_Size_Level);
  for (int n = 1; n <= warship.Get_Components().Count(); ++n) {
    const TVehicle_Comp_Rec* part = warship.Get_Components().Get_Component(n);
    if (!part || part->Component_Id <= 0) continue;
    TVehicle_Comp_Rec record;
    record.Setup(Balance_Part_At_Level(part->Component_Id, level), part->Level, &design,
                 warship.Empire_Id, 0, 0, part->Get_Placement());
    design.Get_Components().Add_Component_Copy(record);
  }
  design.Name = warship.Name + " " + std::to_string(level);
  design.AI_Design_Type = warship.AI_Design_Type;
  design.Recalculate();
  return Vehicle_Design_List->Add_Design_Copy(design);
}

// One fight's outcome: the winner holds the sector with ships left, the
// loser has none left there (destroyed, taken or withdrawn).
struct TBalance_Fight {
  int Pair = 0, Seed = 0;
  int Ships_1 = 0, Ships_2 = 0;
  int Winner = 0;  // 1, 2, 0 none
  double Seconds = 0;
  bool Limit = false, Ran = false;
  bool First_Is_Empire_1 = true;  // the pair's first set fought as empire 1
};

TBalance_Fight Run_Balance_Fight(int pair, int seed, const std::string& first,
                                 const std::string& second, int ships_1, int ships_2) {
  TBalance_Fight fight;
  fight.Pair = pair;
  fight.Seed = seed;
  fight.Ships_1 = ships_1;
  fight.Ships_2 = ships_2;
  if (!Make_Balance_Game(seed, first, second)) return fight;
  const TVehicle_Design* designs[2] = {Balance_Warship(1), Balance_Warship(2)};
  const std::int32_t system = Bench_Home_System(1);
  TSystem* place = System_List->Get_System(system);
  const std::int32_t sector = place ? place->Get_Random_Free_Sector() : 0;
  if (!designs[0] || !designs[1] || sector <= 0) return fight;
  Build_Bench_Ships(1, {Balance_Warship_At_Level(*designs[0], Balance_Level)}, ships_1, system,
                    sector);
  Build_Bench_Ships(2, {Balance_Warship_At_Level(*designs[1], Balance_Level)}, ships_2, system,
                    sector);
  place->Update();
  const double limit_ms = Game_Settings ? Game_Settings->Combat_Value_267 * 1000.0 : 180000.0;
  Set_Random_Seed(seed * 7919 + 1);
  if (!Start_Background_Space_Combat(system, sector, true, true)) return fight;
  std::int64_t steps = 0;
  double per_step = 0;
  for (bool going = true; going;) {
    going = Background_Space_Combat_Step(50);
    steps += Background_Space_Driver.Steps_Run;
    if (going && per_step == 0 && steps > 0) per_step = Combat_Elapsed_Ms / double(steps);
  }
  fight.Seconds = double(steps) * per_step / 1000;
  fight.Limit = fight.Seconds * 1000 >= limit_ms - 2 * per_step;
  const int left_1 = Bench_Ships_In(1, system, sector);
  const int left_2 = Bench_Ships_In(2, system, sector);
  fight.Winner = left_1 > 0 && left_2 == 0 ? 1 : left_2 > 0 && left_1 == 0 ? 2 : 0;
  fight.Ran = true;
  return fight;
}

void Write_Balance_Fight(int out, const TBalance_Fight& fight) {
  const char* bytes = reinterpret_cast<const char*>(&fight);
  std::size_t left = sizeof fight;
  while (left > 0) {
    const ssize_t written = write(out, bytes, left);
    if (written <= 0) return;
    bytes += written;
    left -= std::size_t(written);
  }
}

// One fight of the pair with the first set's and the second set's ship
// counts, the first set as empire 1 or as empire 2; the fight is told as the
// pair's, first set first.
TBalance_Fight Run_Balance_Side(int pair, int seed, const std::string& first,
                                const std::string& second, int ships_first, int ships_second,
                                bool first_is_empire_1) {
  if (first_is_empire_1)
    return Run_Balance_Fight(pair, seed, first, second, ships_first, ships_second);
  TBalance_Fight fight = Run_Balance_Fight(pair, seed, second, first, ships_second, ships_first);
  std::swap(fight.Ships_1, fight.Ships_2);
  fight.First_Is_Empire_1 = false;
  fight.Winner = fight.Winner == 0 ? 0 : 3 - fight.Winner;
  return fight;
}

// The fights of one pair of sets, each written to the descriptor as it
// ends: per seed an even fight, and a double-cost fight. The side that
// fights as empire 1 (whose home system the combat is in) and the stronger
// side take turns over the seeds, so that each set has each place equally
// often.
void Run_Balance_Pair(int pair, const std::string& first, const std::string& second, int seeds,
                      int out) {
  for (int seed = 1; seed <= seeds; ++seed) {
    const bool odd = seed % 2 == 1;
    Write_Balance_Fight(out, Run_Balance_Side(pair, seed, first, second, 5, 5, odd));
    const bool strong_is_empire_1 = (seed - 1) / 2 % 2 == 0;
    Write_Balance_Fight(out, Run_Balance_Side(pair, seed, first, second, odd ? 10 : 5, odd ? 5 : 10,
                                              odd == strong_is_empire_1));
  }
}

// Runs the pairs with pair % jobs == job.
void Run_Balance_Job(int job, int jobs, const std::vector<std::pair<int, int>>& pairs,
                     const std::vector<std::string>& sets, int seeds, int out) {
  for (std::size_t p = 0; p < pairs.size(); ++p)
    if (int(p) % jobs == job)
      Run_Balance_Pair(int(p), sets[std::size_t(pairs[p].first)],
                       sets[std::size_t(pairs[p].second)], seeds, out);
  close(out);
}

// Reads every worker's fights as they come, so that no worker waits on a
// full pipe, until all of them have closed theirs.
std::vector<TBalance_Fight> Collect_Balance_Fights(const std::vector<int>& pipes) {
  std::vector<pollfd> open;
  for (const int in : pipes) open.push_back({in, POLLIN, 0});
  std::vector<std::string> bytes(pipes.size());  // each worker's own, in the order of open
  std::vector<TBalance_Fight> fights;
  char chunk[4096];
  while (!open.empty()) {
    if (poll(open.data(), open.size(), -1) < 0) break;
    for (std::size_t n = open.size(); n-- > 0;) {
      if (open[n].revents == 0) continue;
      const ssize_t got = read(open[n].fd, chunk, sizeof chunk);
      if (got > 0) {
        bytes[n].append(chunk, std::size_t(got));
        continue;
      }
      close(open[n].fd);
      for (std::size_t at = 0; at + sizeof(TBalance_Fight) <= bytes[n].size();
           at += sizeof(TBalance_Fight)) {
        TBalance_Fight fight;
        std::memcpy(&fight, bytes[n].data() + at, sizeof fight);
        fights.push_back(fight);
      }
      open.erase(open.begin() + std::ptrdiff_t(n));
      bytes.erase(bytes.begin() + std::ptrdiff_t(n));
    }
  }
  return fights;
}

std::vector<TBalance_Fight> Run_Balance_Jobs(const std::vector<std::pair<int, int>>& pairs,
                                             const std::vector<std::string>& sets, int seeds,
                                             int jobs) {
  std::vector<int> pipes;
  std::vector<pid_t> children;
  for (int job = 0; job < jobs; ++job) {
    int ends[2];
    if (pipe(ends) != 0) break;
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
      close(ends[0]);
      Run_Balance_Job(job, jobs, pairs, sets, seeds, ends[1]);
      _exit(0);
    }
    close(ends[1]);
    if (child < 0) {
      close(ends[0]);
      break;
    }
    pipes.push_back(ends[0]);
    children.push_back(child);
  }
  std::vector<TBalance_Fight> fights = Collect_Balance_Fights(pipes);
  for (const pid_t child : children) {
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
      std::fprintf(stderr, "a worker ended abnormally (status %d)\n", status);
  }
  return fights;
}

// One line on a set's starting warship, from a game of that set.
// The first weapon's maximum damage and to-hit modifier by range, and its
// reload time.
void Print_Balance_Weapon_Profile(const TVehicle_Design& design) {
  for (int n = 1; n <= design.Get_Components().Count(); ++n) {
    const TVehicle_Comp_Rec* record = design.Get_Components().Get_Component(n);
    if (!record || !record->Weapon_Properties) continue;
    std::printf("%10s damage/to-hit by range:", "");
    for (int range = 0; range <= 300; range += 30)
      std::printf(" %d:%d/%d", range, record->Weapon_Properties->Get_Max_Damage(1, range),
                  record->Weapon_Properties->Get_Accuracy(range, 1));
    std::printf("; reload %d ms\n", record->Weapon_Properties->Fire_Interval);
    return;
  }
}

void Print_Balance_Set(const std::string& set, const std::string& other, bool profile) {
  if (!Make_Balance_Game(1, set, other)) {
    std::printf("%-10s  (the game could not be made)\n", set.c_str());
    return;
  }
  const TVehicle_Design* start = Balance_Warship(1);
  if (!start) {
    std::printf("%-10s  (no warship)\n", set.c_str());
    return;
  }
  TVehicle_Design* design =
      Vehicle_Design_List->Get_Design_By_Id(Balance_Warship_At_Level(*start, Balance_Level));
  const std::int32_t system = Bench_Home_System(1);
  TSystem* place = System_List->Get_System(system);
  const std::int32_t sector = place ? place->Get_Random_Free_Sector() : 0;
  Build_Bench_Ships(1, {design->Id}, 1, system, sector);
  TSpace_Object& ship = *Space_Object_List->Get_Object_By_Index(Space_Object_List->Get_Count());
  double speed = 0;
  TResource_Reals handling{};
  std::uint8_t flag = 0;
  ship.Get_Launch_Values(true, 0, speed, handling, flag);
  std::vector<std::string> parts;
  design->Add_Component_Names(parts);
  std::string weapons;
  for (const std::string& part : parts)
    if (part.find("Driver") != std::string::npos || part.find("Beam") != std::string::npos ||
        part.find("Torpedo") != std::string::npos || part.find("Missile") != std::string::npos ||
        part.find("Cannon") != std::string::npos)
      weapons += (weapons.empty() ? "" : "+") + part;
  std::printf("%-10s %-34s %2d %6.0f %6d %6d %5d %7.4f %6d\n", set.c_str(), weapons.c_str(),
              design->Count_Weapons(), design->Get_Max_Weapon_Range(1),
              design->Sum_Component_Structure(), ship.Get_Maximum_Shield_Points(),
              ship.Get_Movement_Maximum(), speed,
              design->Cost[0] + design->Cost[1] + design->Cost[2]);
  if (profile) Print_Balance_Weapon_Profile(*design);
}

void Print_Balance_Table(const std::vector<std::string>& sets,
                         const std::vector<std::pair<int, int>>& pairs,
                         const std::vector<TBalance_Fight>& fights, int seeds) {
  const std::size_t n = sets.size();
  std::vector<std::vector<int>> wins(n, std::vector<int>(n, 0));
  std::vector<int> even_won(n, 0), even_fought(n, 0);
  int strong_won = 0, strong_fought = 0, armed = 0, limit = 0, ran = 0, failed = 0;
  int home_won = 0, decided = 0;
  double seconds = 0;
  for (const TBalance_Fight& fight : fights) {
    if (!fight.Ran) {
      ++failed;
      continue;
    }
    const auto [a, b] = pairs[std::size_t(fight.Pair)];
    ++ran;
    ++armed;
    seconds += fight.Seconds;
    if (fight.Limit) ++limit;
    if (fight.Ships_1 == fight.Ships_2) {
      ++even_fought[std::size_t(a)];
      ++even_fought[std::size_t(b)];
      if (fight.Winner == 1) ++wins[std::size_t(a)][std::size_t(b)], ++even_won[std::size_t(a)];
      if (fight.Winner == 2) ++wins[std::size_t(b)][std::size_t(a)], ++even_won[std::size_t(b)];
      if (fight.Winner != 0) ++decided;
      if (fight.Winner == (fight.First_Is_Empire_1 ? 1 : 2)) ++home_won;
    } else {
      ++strong_fought;
      const int strong = fight.Ships_1 > fight.Ships_2 ? 1 : 2;
      if (fight.Winner == strong) ++strong_won;
    }
  }
  {
    std::printf("\neven fights (5 against 5) won by the row's set against the column's, of %d:\n",
                seeds);
    std::printf("%-10s", "");
    for (std::size_t c = 0; c < n; ++c) std::printf(" %3.3s", sets[c].c_str());
    std::printf("   share\n");
    for (std::size_t r = 0; r < n; ++r) {
      std::printf("%-10s", sets[r].c_str());
      for (std::size_t c = 0; c < n; ++c)
        c == r ? std::printf("   -") : std::printf(" %3d", wins[r][c]);
      std::printf("  %5.1f %%\n", even_fought[r] ? 100.0 * even_won[r] / even_fought[r] : 0.0);
    }
  }
  double most = 0;
  std::size_t best = 0;
  for (std::size_t r = 0; r < n; ++r) {
    const double share = even_fought[r] ? double(even_won[r]) / even_fought[r] : 0;
    if (share > most) most = share, best = r;
  }
  std::printf("\nfights: %d run, %d could not be made\n", ran, failed);
  std::printf("most even fights won by one set: %.1f %% (%s; goal 65 %% or less)\n", 100 * most,
              n ? sets[best].c_str() : "-");
  std::printf("even fights won by the side at home (empire 1): %d of %d decided\n", home_won,
              decided);
  std::printf("double-cost side won: %d of %d, %.1f %% (goal 90 %% or more)\n", strong_won,
              strong_fought, strong_fought ? 100.0 * strong_won / strong_fought : 0.0);
  std::printf("mean combat time: %.1f s\n", ran ? seconds / ran : 0.0);
  std::printf("armed fights at the time limit: %d of %d, %.1f %% (goal under 5 %%)\n", limit, armed,
              armed ? 100.0 * limit / armed : 0.0);
}

}  // namespace

int main(int argc, char** argv) {
  TBalance_Options options;
  if (argc < 2 || !Read_Balance_Options(argc, argv, options)) {
    std::fprintf(
        stderr,
        "usage: %s RUN_FOLDER [-seeds N] [-sets A,B,...] [-jobs J] [-level L] [-profiles 1]\n",
        argv[0]);
    return 2;
  }
  Install_Host(std::make_unique<THost>());
  Game_Root_Folder = std::string(argv[1]) + "\\";
  Balance_Level = options.Level;
  const double start = Balance_Wall_Seconds();
  const std::vector<std::string> sets = options.Sets.empty() ? Stock_Sets() : options.Sets;
  if (sets.size() < 2) {
    std::fprintf(stderr, "fewer than two ship sets\n");
    return 1;
  }
  std::vector<std::pair<int, int>> pairs;
  for (int a = 0; a < int(sets.size()); ++a)
    for (int b = a + 1; b < int(sets.size()); ++b) pairs.emplace_back(a, b);
  std::printf("%zu ship sets, %zu pairs, %d seeds each: even and double-cost fights\n", sets.size(),
              pairs.size(), options.Seeds);
  std::printf("%-10s %-34s %2s %6s %6s %6s %5s %7s %6s\n", "set", "weapons", "n", "range", "struct",
              "shield", "move", "speed", "cost");
  for (std::size_t s = 0; s < sets.size(); ++s)
    Print_Balance_Set(sets[s], sets[(s + 1) % sets.size()], options.Profiles);
  const std::vector<TBalance_Fight> fights =
      Run_Balance_Jobs(pairs, sets, options.Seeds, options.Jobs);
  Print_Balance_Table(sets, pairs, fights, options.Seeds);
  std::printf("wall time: %.0f s with %d workers\n", Balance_Wall_Seconds() - start, options.Jobs);
  Free_Game_Model();
  Install_Host(nullptr);
  return 0;
}

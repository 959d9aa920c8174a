// Space combats resolved in the background, as the turn resolves them when
// no screen shows them: a new galaxy of two empires put at war, then, in a
// free sector of the first empire's home system, half the ships of each
// empire built from its warship designs of the content ship sets (the
// designs taken in turn), and the combat run by the space background driver
// frame by frame to its end. Each pass fights the measured combat (200 ships
// unless told) and the reference combat (20 ships), each in a new galaxy made
// from the same seed, so a combat of a size is the same fight in every pass
// and every run; the least processor time over the passes counts.
//
// It prints for both the combat time the combat lasted, the processor time
// it took, the ships left on each side, the pieces in the combat on average
// (ships, shots and effects), the processor time per ship per
// second of combat time, and how many times faster than its combat time the
// combat resolved; then the measured combat's time per ship and combat
// second against the reference's, and whether that meets the goal of 1.5x
// or less (the work of a ship should grow little with the number of ships
// around it).
//
// Usage: combat_bench RUN_FOLDER [-ships N] [-reference N] [-repeats R] [-seed S]
#include <time.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/Bench_Ships.h"
#include "combat_model/Combat_Background.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "core/Global.h"
#include "core/Global_Random.h"
#include "core/Host_Interface.h"
#include "core/Lists_LongIntList.h"
#include "core/Struct.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Politics_PoliticalStatus.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Ship.h"
#include "script/AI_Setup.h"
#include "script/Ai_Minis.h"
#include "turn/New_Game.h"

namespace {

struct TCombat_Bench_Options {
  int Ships = 200, Reference = 20, Repeats = 3;
  std::int32_t Seed = 7;
};

bool Read_Combat_Bench_Options(int argc, char** argv, TCombat_Bench_Options& options) {
  for (int i = 2; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    const int value = std::atoi(argv[i + 1]);
    if (name == "-ships")
      options.Ships = value;
    else if (name == "-reference")
      options.Reference = value;
    else if (name == "-repeats")
      options.Repeats = value;
    else if (name == "-seed")
      options.Seed = value;
    else
      return false;
  }
  return (argc % 2) == 0 && options.Ships >= 2 && options.Reference >= 2 && options.Repeats > 0;
}

double Combat_Bench_Thread_Seconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

struct TCombat_Run {
  bool Ran = false;
  int Ships = 0;
  double Combat_Seconds = 0, Processor_Seconds = 0;
  int Left_1 = 0, Left_2 = 0;
  double Pieces = 0;  // the pieces in the list (ships, shots, effects) on average over the frames
  double Per_Ship_Second() const {
    return Combat_Seconds > 0 ? Processor_Seconds / Ships / Combat_Seconds : 0;
  }
};

// The generator's seed as every combat starts: a new galaxy of the same seed
// leaves the generator where the making of earlier galaxies took it.
constexpr std::int32_t Combat_Bench_Seed = 1229;

// One combat of that many ships, half of each empire, in a free sector.
TCombat_Run Run_Combat(int ships, const std::vector<std::int32_t> designs[2]) {
  TCombat_Run run;
  run.Ships = ships;
  const std::int32_t system = Bench_Home_System(1);
  TSystem* place = System_List->Get_System(system);
  const std::int32_t sector = place ? place->Get_Random_Free_Sector() : 0;
  if (sector <= 0) return run;
  Build_Bench_Ships(1, designs[0], ships / 2, system, sector);
  Build_Bench_Ships(2, designs[1], ships - ships / 2, system, sector);
  place->Update();
  constexpr double Frame_Ms = 50;
  Set_Random_Seed(Combat_Bench_Seed);
  const double start = Combat_Bench_Thread_Seconds();
  if (!Start_Background_Space_Combat(system, sector, true, true)) return run;
  std::int64_t steps = 0, frames = 0;
  double per_step = 0, pieces = 0;
  bool going = true;
  while (going) {
    going = Background_Space_Combat_Step(Frame_Ms);
    steps += Background_Space_Driver.Steps_Run;
    if (going && Combat_Draw_Object_List) {
      pieces += Combat_Draw_Object_List->Count();
      ++frames;
    }
    // The combat time one step stands for, as the combat counts it.
    if (going && per_step == 0 && steps > 0) per_step = Combat_Elapsed_Ms / double(steps);
  }
  run.Processor_Seconds = Combat_Bench_Thread_Seconds() - start;
  run.Pieces = frames > 0 ? pieces / double(frames) : 0;
  run.Combat_Seconds = double(steps) * per_step / 1000;
  run.Left_1 = Bench_Ships_In(1, system, sector);
  run.Left_2 = Bench_Ships_In(2, system, sector);
  run.Ran = true;
  return run;
}

void Print_Combat_Run(const char* what, const TCombat_Run& run) {
  const double speed = run.Processor_Seconds > 0 ? run.Combat_Seconds / run.Processor_Seconds : 0;
  std::printf("%-10s %6d %10.1f %10.1f %6d %6d %8.0f %16.3f %10.1fx\n", what, run.Ships,
              run.Combat_Seconds, run.Processor_Seconds * 1000, run.Left_1, run.Left_2, run.Pieces,
              run.Per_Ship_Second() * 1e6, speed);
}

// The game model loaded anew and a new galaxy of two empires at war from the seed, with their
// warship design counts; false, said why, when it cannot be made or an empire has no armed design.
bool Make_Combat_Game(std::int32_t seed, std::size_t design_counts[2]) {
  Free_Game_Model();
  if (!Initialize_Game_Model(Game_Root_Folder)) return false;
  for (int step = 1; step <= Core_Data_Step_Count; ++step) Load_Core_Data_Step(step);
  for (int entry = 1; entry <= Data_File_Step_Count; ++entry) Load_Data_File_Step(entry);
  Install_AI_Setup_Hooks();
  TNew_Game_Setup setup;
  setup.Seed = seed;
  setup.Players = 2;
  setup.Quadrant_Size = 1;
  if (!Create_New_Game(setup)) {
    std::fprintf(stderr, "the new game could not be made\n");
    return false;
  }
  Put_Empires_At_War(1, 2);
  Load_Empire_Strategies(1);
  Load_Empire_Strategies(2);
  design_counts[0] = Warship_Designs(1).size();
  design_counts[1] = Warship_Designs(2).size();
  if (design_counts[0] == 0 || design_counts[1] == 0) {
    std::fprintf(stderr, "an empire has no armed ship design\n");
    return false;
  }
  return true;
}

// Keeps the run with the least processor time per ship and combat second.
void Keep_Least(TCombat_Run& least, const TCombat_Run& run) {
  if (!least.Ran || (run.Ran && run.Per_Ship_Second() < least.Per_Ship_Second())) least = run;
}

}  // namespace

int main(int argc, char** argv) {
  TCombat_Bench_Options options;
  if (argc < 2 || !Read_Combat_Bench_Options(argc, argv, options)) {
    std::fprintf(stderr, "usage: %s RUN_FOLDER [-ships N] [-reference N] [-repeats R] [-seed S]\n",
                 argv[0]);
    return 2;
  }
  Install_Host(std::make_unique<THost>());
  Game_Root_Folder = std::string(argv[1]) + "\\";
  std::size_t design_counts[2] = {0, 0};
  TCombat_Run measured, reference;
  for (int pass = 1; pass <= options.Repeats; ++pass) {
    for (const bool is_reference : {true, false}) {
      if (!Make_Combat_Game(options.Seed, design_counts)) return 1;
      const std::vector<std::int32_t> designs[2] = {Warship_Designs(1), Warship_Designs(2)};
      const TCombat_Run run = Run_Combat(is_reference ? options.Reference : options.Ships, designs);
      Keep_Least(is_reference ? reference : measured, run);
    }
  }
  if (!measured.Ran || !reference.Ran) {
    std::fprintf(stderr, "a combat did not start\n");
    return 1;
  }
  std::printf("warship designs: %zu and %zu; least of %d passes\n", design_counts[0],
              design_counts[1], options.Repeats);
  std::printf("%-10s %6s %10s %10s %6s %6s %8s %16s %11s\n", "combat", "ships", "combat (s)",
              "cpu (ms)", "left 1", "left 2", "pieces", "cpu us/ship/s", "speed");
  Print_Combat_Run("reference", reference);
  Print_Combat_Run("measured", measured);
  const double ratio = reference.Per_Ship_Second() > 0
                           ? measured.Per_Ship_Second() / reference.Per_Ship_Second()
                           : 0;
  constexpr double Goal_Ratio = 1.5;
  std::printf(
      "processor time per ship per combat second, %d ships against %d: %.2fx "
      "(goal %.1fx or less: %s)\n",
      measured.Ships, reference.Ships, ratio, Goal_Ratio,
      ratio > 0 && ratio <= Goal_Ratio ? "met" : "not met");
  std::printf(
      "the %d-ship combat resolved %.1f times faster than its combat time\n", measured.Ships,
      measured.Processor_Seconds > 0 ? measured.Combat_Seconds / measured.Processor_Seconds : 0.0);
  Free_Game_Model();
  Install_Host(nullptr);
  return 0;
}

// Prints the best of several runs of the full staged reload of the default
// game type (every core step and every load-table entry) beside the best pass
// that reads every .txt file under the run folder's data/ from disk and splits
// it into lines with std::getline, and their ratio. Both are timed by the
// thread's processor time (user and system), which other programs on a busy
// machine do not stretch, and by the wall clock. With "-steps" it also prints
// each step's best processor time, the slowest first.
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Host_Interface.h"
#include "core/Struct.h"
#include "rules/Datafile_Main_Strings.h"

namespace fs = std::filesystem;

namespace {

constexpr int Runs = 15;
constexpr int Step_Count = Core_Data_Step_Count + Data_File_Step_Count;

// Counts the reports the loaders show, so that a run with load errors is not
// taken for a fast one.
class TCounting_Host : public THost {
 public:
  int Reports = 0;
  void Show_List(const std::string&, const std::vector<std::string>&) override { ++Reports; }
  void Show_Message(const std::string&, const std::string&) override { ++Reports; }
};

// A moment by both clocks.
struct TMoment {
  double Processor;
  double Wall;
};

TMoment Now() {
  timespec processor{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &processor);
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now().time_since_epoch();
  return TMoment{static_cast<double>(processor.tv_sec) + processor.tv_nsec * 1e-9, wall.count()};
}

TMoment Since(const TMoment& start) {
  const TMoment now = Now();
  return TMoment{now.Processor - start.Processor, now.Wall - start.Wall};
}

// The best of the runs by each clock.
TMoment Best_Seconds(const std::function<void()>& work) {
  TMoment best{1e30, 1e30};
  for (int run = 0; run < Runs; ++run) {
    const TMoment start = Now();
    work();
    const TMoment took = Since(start);
    best.Processor = std::min(best.Processor, took.Processor);
    best.Wall = std::min(best.Wall, took.Wall);
  }
  return best;
}

std::vector<std::string> Data_Files(const fs::path& run_folder) {
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(run_folder / "data"))
    if (entry.is_regular_file() && entry.path().extension() == ".txt")
      files.push_back(entry.path().string());
  std::sort(files.begin(), files.end());
  return files;
}

std::size_t Getline_Pass(const std::vector<std::string>& files) {
  std::size_t bytes = 0;
  std::string line;
  for (const std::string& path : files) {
    std::ifstream in(path, std::ios::binary);
    while (std::getline(in, line)) bytes += line.size();
  }
  return bytes;
}

bool Run_Step(int step) {
  return step <= Core_Data_Step_Count ? Load_Core_Data_Step(step)
                                      : Load_Data_File_Step(step - Core_Data_Step_Count);
}

std::string Step_Name(int step) {
  return step <= Core_Data_Step_Count
             ? "core step " + std::to_string(step)
             : "load-table entry " + std::to_string(step - Core_Data_Step_Count);
}

// The best time of each step over the runs (index 0 unused).
using TStep_Times = std::array<double, Step_Count + 1>;

bool Staged_Reload(TStep_Times* best) {
  // The string table skips a file it holds unchanged; emptied first, it is
  // read in full at core step 1, as after a change of game type, and skipped
  // at load-table entry 21.
  Main_Strings->Clear();
  bool ok = true;
  for (int step = 1; step <= Step_Count; ++step) {
    // The thread's processor clock is a system call: read it per step only
    // when the steps are asked for, so that it does not weigh on the whole.
    if (best == nullptr) {
      ok = Run_Step(step) && ok;
      continue;
    }
    const TMoment start = Now();
    ok = Run_Step(step) && ok;
    double& step_best = (*best)[static_cast<std::size_t>(step)];
    step_best = std::min(step_best, Since(start).Processor);
  }
  return ok;
}

void Print_Steps(const TStep_Times& best) {
  std::vector<int> order;
  for (int step = 1; step <= Step_Count; ++step) order.push_back(step);
  std::sort(order.begin(), order.end(), [&](int a, int b) {
    return best[static_cast<std::size_t>(a)] > best[static_cast<std::size_t>(b)];
  });
  for (int step : order)
    std::printf("  %-20s %8.3f ms\n", Step_Name(step).c_str(),
                best[static_cast<std::size_t>(step)] * 1e3);
}

}  // namespace

int main(int argc, char** argv) {
  const bool show_steps = argc == 3 && std::strcmp(argv[2], "-steps") == 0;
  if (argc != 2 && !show_steps) {
    std::fprintf(stderr, "usage: %s RUN_FOLDER [-steps]\n", argv[0]);
    return 2;
  }
  // An absolute folder, as the program folder is: a relative one would be
  // looked up again through the current folder on every path.
  const fs::path run_folder = fs::absolute(argv[1]);
  // Keep the machine options and user files of this run out of the user's own folders.
  const fs::path scratch =
      fs::temp_directory_path() / ("ovx_reload_bench_" + std::to_string(getpid()));
  ::setenv("XDG_CONFIG_HOME", (scratch / "config").c_str(), 1);
  ::setenv("XDG_DATA_HOME", (scratch / "share").c_str(), 1);

  auto owned_host = std::make_unique<TCounting_Host>();
  TCounting_Host& host = *owned_host;
  Install_Host(std::move(owned_host));

  int status = 0;
  if (!Initialize_Game_Model(run_folder.string())) {
    std::fprintf(stderr, "start-up failed\n");
    status = 1;
  } else {
    bool reload_ok = true;
    TStep_Times steps;
    steps.fill(1e30);
    const TMoment reload = Best_Seconds(
        [&] { reload_ok = Staged_Reload(show_steps ? &steps : nullptr) && reload_ok; });
    const std::vector<std::string> files = Data_Files(run_folder);
    std::size_t bytes = 0;
    const TMoment getline = Best_Seconds([&] { bytes = Getline_Pass(files); });

    std::printf("staged reload (core steps 1-%d, load table 1-%d): %.3f ms (wall %.3f ms)%s\n",
                Core_Data_Step_Count, Data_File_Step_Count, reload.Processor * 1e3,
                reload.Wall * 1e3, reload_ok && host.Reports == 0 ? "" : " (with load errors)");
    if (show_steps) Print_Steps(steps);
    std::printf("getline over %zu data/*.txt files (%zu bytes of lines): %.3f ms (wall %.3f ms)\n",
                files.size(), bytes, getline.Processor * 1e3, getline.Wall * 1e3);
    std::printf("ratio: %.2fx (wall %.2fx; target: at most 3x)\n",
                reload.Processor / getline.Processor, reload.Wall / getline.Wall);
    if (!reload_ok || host.Reports != 0) status = 1;
  }
  Free_Game_Model();
  Install_Host(nullptr);
  fs::remove_all(scratch);
  return status;
}

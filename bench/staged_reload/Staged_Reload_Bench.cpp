// Prints the best of several runs of the full staged reload of the default
// game type (every core step and every load-table entry) beside the best pass
// that reads every .txt file under the run folder's data/ from disk and splits
// it into lines with std::getline, and their ratio.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Host_Interface.h"
#include "core/Struct.h"

namespace fs = std::filesystem;

namespace {

constexpr int Runs = 7;

// Counts the reports the loaders show, so that a run with load errors is not
// taken for a fast one.
class TCounting_Host : public THost {
 public:
  int Reports = 0;
  void Show_List(const std::string&, const std::vector<std::string>&) override { ++Reports; }
  void Show_Message(const std::string&, const std::string&) override { ++Reports; }
};

double Best_Seconds(const std::function<void()>& work) {
  double best = 1e30;
  for (int run = 0; run < Runs; ++run) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    best = std::min(best, took.count());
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

bool Staged_Reload() {
  bool ok = true;
  for (int step = 1; step <= Core_Data_Step_Count; ++step) ok = Load_Core_Data_Step(step) && ok;
  for (int entry = 1; entry <= Data_File_Step_Count; ++entry) ok = Load_Data_File_Step(entry) && ok;
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s RUN_FOLDER\n", argv[0]);
    return 2;
  }
  const fs::path run_folder = argv[1];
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
    const double reload = Best_Seconds([&] { reload_ok = Staged_Reload() && reload_ok; });
    const std::vector<std::string> files = Data_Files(run_folder);
    std::size_t bytes = 0;
    const double getline = Best_Seconds([&] { bytes = Getline_Pass(files); });

    std::printf("staged reload (core steps 1-%d, load table 1-%d): %.3f ms%s\n",
                Core_Data_Step_Count, Data_File_Step_Count, reload * 1e3,
                reload_ok && host.Reports == 0 ? "" : " (with load errors)");
    std::printf("getline over %zu data/*.txt files (%zu bytes of lines): %.3f ms\n", files.size(),
                bytes, getline * 1e3);
    std::printf("ratio: %.2fx (target: at most 3x)\n", reload / getline);
    if (!reload_ok || host.Reports != 0) status = 1;
  }
  Free_Game_Model();
  Install_Host(nullptr);
  fs::remove_all(scratch);
  return status;
}

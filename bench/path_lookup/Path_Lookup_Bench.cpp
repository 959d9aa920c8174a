// Resolves 100,000 mixed-case game paths against a content tree of 2,000
// files, beside stat() of the same files by their exact paths in the same
// run. Prints nanoseconds per look-up and the ratio to stat(). Then empties
// a folder of 10,000 files whose listing is kept, as another program
// clearing a shared temporary folder would, and prints what the next look-up
// spends per removed file against what removing it took.

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Game_Files.h"

namespace fs = std::filesystem;

namespace {

constexpr int File_Count = 2000;
constexpr int Path_Count = 100000;
constexpr int Churn_Count = 10000;

struct Tree_File {
  std::string Real;      // exact path on disk
  std::string Relative;  // "\"-separated, as on disk
};

// Folders like the content tree's, with their share of the files.
struct Folder_Share {
  const char* Folder;
  const char* Prefix;
  const char* Extension;
  int Count;
};
constexpr Folder_Share Shares[] = {
    {"Data", "DataFile_", ".txt", 80},
    {"Pictures/UI", "Dlg_Window_", ".bmp", 200},
    {"Pictures/Components", "Comp_", ".bmp", 400},
    {"Pictures/Facilities", "Facil_", ".bmp", 300},
    {"Pictures/Mounts", "Mount_", ".bmp", 200},
    {"Pictures/Events", "Event_Kind_", ".jpg", 180},
    {"Sounds", "Sound_Effect_", ".wav", 40},
};

uint32_t Next(uint32_t& state) {
  state = state * 1664525u + 1013904223u;
  return state >> 8;
}

std::vector<Tree_File> Make_Tree(const std::string& root) {
  std::vector<Tree_File> files;
  for (const Folder_Share& share : Shares) {
    fs::create_directories(root + "/" + share.Folder);
    for (int n = 1; n <= share.Count; ++n) {
      const std::string name = share.Prefix + std::to_string(1000 + n) + share.Extension;
      std::string relative = std::string(share.Folder) + "/" + name;
      std::ofstream(root + "/" + relative) << "x";
      files.push_back({root + "/" + relative, relative});
    }
  }
  for (int set = 1; int(files.size()) < File_Count; ++set) {
    const std::string folder = "Empires/ShipSet" + std::to_string(set);
    fs::create_directories(root + "/" + folder);
    for (int n = 1; n <= 40 && int(files.size()) < File_Count; ++n) {
      const std::string relative = folder + "/ShipSet_Portrait_" + std::to_string(n) + ".jpg";
      std::ofstream(root + "/" + relative) << "x";
      files.push_back({root + "/" + relative, relative});
    }
  }
  for (Tree_File& f : files)
    for (char& c : f.Relative)
      if (c == '/') c = '\\';
  return files;
}

// The game path of a file below the root, each letter in a random case.
std::string Mixed_Case(const std::string& root, const std::string& relative, uint32_t& state) {
  std::string path = relative;
  for (char& c : path)
    if (std::isalpha(static_cast<unsigned char>(c)))
      c = (Next(state) & 1) ? std::toupper(c) : std::tolower(c);
  return root + "/" + path;
}

template <class F>
double Nanoseconds_Each(int count, F&& f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  const auto end = std::chrono::steady_clock::now();
  return std::chrono::duration<double, std::nano>(end - start).count() / count;
}

// Emptying a folder of Churn_Count files whose listing the layer keeps:
// nanoseconds per file of the removing (the reference) and of the look-up
// after it, which takes in one change notice per removed file, and whether
// the look-ups saw the folder as it was before and after.
struct TChurn {
  double Removing = 0, Noticing = 0;
  bool Seen = false;
};

TChurn Measure_Churn(const std::string& root) {
  const std::string folder = root + "/Churn";
  fs::create_directories(folder);
  std::vector<std::string> names;
  for (int n = 1; n <= Churn_Count; ++n) {
    names.push_back(folder + "/Work_File_" + std::to_string(n) + ".tmp");
    std::ofstream(names.back()) << "x";
  }
  TChurn churn;
  const bool before = Game_Files::File_Exists(root + "\\churn\\work_file_1.TMP");
  churn.Removing = Nanoseconds_Each(Churn_Count, [&] {
    for (const std::string& name : names) ::unlink(name.c_str());
  });
  bool after = true;
  churn.Noticing = Nanoseconds_Each(
      Churn_Count, [&] { after = Game_Files::File_Exists(root + "\\churn\\work_file_2.TMP"); });
  churn.Seen = before && !after;
  return churn;
}

}  // namespace

int main() {
  char pattern[] = "/tmp/ovx-bench-paths-XXXXXX";
  const std::string root = mkdtemp(pattern);
  const std::vector<Tree_File> files = Make_Tree(root);

  std::vector<std::string> game_paths, exact_paths;
  uint32_t state = 12345;
  for (int i = 0; i < Path_Count; ++i) {
    const Tree_File& f = files[Next(state) % files.size()];
    game_paths.push_back(Mixed_Case(root, f.Relative, state));
    exact_paths.push_back(f.Real);
  }

  int found = 0;
  const auto stat_pass = [&] {
    struct stat st {};
    for (const std::string& p : exact_paths) found += stat(p.c_str(), &st) == 0;
  };
  const auto lookup_pass = [&] {
    for (const std::string& p : game_paths) found += Game_Files::File_Exists(p);
  };

  stat_pass();  // warm the kernel's caches for both
  const double stat_ns = Nanoseconds_Each(Path_Count, stat_pass);
  Game_Files::Forget_Cached_Folders();
  const double first_ns = Nanoseconds_Each(Path_Count, lookup_pass);
  const double repeat_ns = Nanoseconds_Each(Path_Count, lookup_pass);
  const double stat_again_ns = Nanoseconds_Each(Path_Count, stat_pass);
  const double reference = (stat_ns + stat_again_ns) / 2;

  std::printf("content tree: %zu files; look-ups: %d mixed-case paths (%d found)\n", files.size(),
              Path_Count, found);
  std::printf("stat() of the exact path:  %8.1f ns each (reference)\n", reference);
  std::printf("first pass, cold cache:    %8.1f ns each  %5.2fx stat (target <= 3x)\n", first_ns,
              first_ns / reference);
  std::printf("repeated look-up:          %8.1f ns each  %5.2fx stat (target <= 1x)\n", repeat_ns,
              repeat_ns / reference);
  const TChurn churn = Measure_Churn(root);
  std::printf("folder of %d emptied:     %8.1f ns per file removed (reference)\n", Churn_Count,
              churn.Removing);
  std::printf("next look-up takes it in:  %8.1f ns per file  %5.2fx removing (target <= 1x)\n",
              churn.Noticing, churn.Noticing / churn.Removing);
  fs::remove_all(root);
  return found == 5 * Path_Count && churn.Seen ? 0 : 1;
}

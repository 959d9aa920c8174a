// Times Squashbox's Compress and Decompress buttons on a 64 MiB file of mixed
// data beside pigz with one thread in zlib format, on the same files in the
// same run. Usage: squashbox_bench [work folder] [repetitions]

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "utilities/compressor/FrmMain.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// 67,108,864 bytes, a size the mixed data is cut to exactly.
constexpr std::size_t Data_Size = 64u << 20;

// Text, number tables, repeats of earlier data, zero runs and noise, in
// pieces of a few KiB: roughly what a game's data files hold.
std::string Mixed_Data() {
  static const char* const Words[] = {"hull",   "cargo",   "engine", "shield", "colony", "system",
                                      "warp",   "point",   "fleet",  "orbit",  "sensor", "armour",
                                      "beam",   "torpedo", "supply", "the",    "of",     "and",
                                      "planet", "empire",  "trade",  "route",  "drive",  "reactor"};
  std::string Data;
  Data.reserve(Data_Size);
  std::uint32_t Seed = 20240611u;
  // A linear congruential generator that wraps at 32 bits. The lowest bits of such a generator
  // repeat after short periods, so eight are dropped and the results stay below 16,777,216. With
  // the fixed seed every run builds the same data.
  const auto Next = [&Seed] { return (Seed = Seed * 1664525u + 1013904223u) >> 8; };
  while (Data.size() < Data_Size) {
    // Pieces are 1024 to 8191 bytes long, and the last is cut at the end of the data. Of ten
    // draws, one gives noise, one zeros, two number rows, one a repeat and five words.
    const std::size_t Piece = 1024 + Next() % 7168;
    const std::size_t End = std::min(Data_Size, Data.size() + Piece);
    switch (Next() % 10) {
      case 0:
        while (Data.size() < End) Data += static_cast<char>(Next());
        break;
      case 1:
        Data.append(End - Data.size(), '\0');
        break;
      case 2:
      case 3:
        while (Data.size() < End) {
          char Row[48];
          // Separate declarators are evaluated in order. Drawn as arguments of one call, the
          // numbers could come in another order with another compiler and change the data.
          const unsigned A = Next() % 100000, B = Next() % 977, C = Next() % 13;
          Data.append(Row, std::snprintf(Row, sizeof Row, "%u,%u,%u\r\n", A, B, C));
        }
        break;
      case 4:
        // A repeat needs more than 1 MiB of earlier data; before that the piece becomes words. It
        // starts between 1 MiB and just over 512 KiB back, so even the longest piece lies wholly
        // within what is already there.
        if (Data.size() > 1 << 20) {
          const std::size_t From = Data.size() - (1 << 20) + Next() % (1 << 19);
          Data.append(Data, From, End - Data.size());
          break;
        }
        [[fallthrough]];
      default:
        while (Data.size() < End) {
          Data += Words[Next() % std::size(Words)];
          Data += Next() % 9 == 0 ? ".\r\n" : " ";
        }
    }
  }
  // Rows and words may run a few bytes past the end of their piece; this trims what the last one
  // adds.
  Data.resize(Data_Size);
  return Data;
}

// Wall-clock and processor seconds of one run. The machine may be busy with
// other work, so processor time is the steadier of the two.
struct TTime {
  // Larger than any real run, so the first measurement replaces it, and a failed run that returns
  // these defaults cannot become the best.
  double Wall = 1e9;
  double Cpu = 1e9;
};

double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Covers all threads of this process but not its children, so pigz is measured by wait4 instead.
double Process_Cpu() {
  timespec Time{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &Time);
  return Time.tv_sec + Time.tv_nsec / 1e9;
}

// Each run starts with the earlier runs' output on disk, so one side does not
// pay for the other's write-back.
TTime Time_Here(const std::function<void()>& Work) {
  ::sync();
  const double Wall = Now(), Cpu = Process_Cpu();
  Work();
  return {Now() - Wall, Process_Cpu() - Cpu};
}

// Runs a program with its standard output going to Output; nothing on failure.
std::optional<TTime> Time_Program(std::vector<std::string> Arguments, const fs::path& Output) {
  std::vector<char*> Argv;
  // The pointers lead into the by-value copy of the arguments, which must stay unchanged until the
  // program has been started.
  for (std::string& Argument : Arguments) Argv.push_back(Argument.data());
  Argv.push_back(nullptr);
  posix_spawn_file_actions_t Actions;
  posix_spawn_file_actions_init(&Actions);
  posix_spawn_file_actions_addopen(&Actions, STDOUT_FILENO, Output.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ::sync();
  // The clock starts before the spawn, so the figure for pigz includes the start of its process.
  const double Wall = Now();
  pid_t Child = 0;
  const int Error = posix_spawnp(&Child, Argv[0], &Actions, nullptr, Argv.data(), environ);
  posix_spawn_file_actions_destroy(&Actions);
  int Status = 0;
  rusage Usage{};
  // The wait is skipped when the spawn failed, as there is no child then. An end by a signal or a
  // non-zero exit code counts as failure too.
  if (Error != 0 || wait4(Child, &Status, 0, &Usage) != Child || !WIFEXITED(Status) ||
      WEXITSTATUS(Status) != 0)
    return std::nullopt;
  const auto Seconds = [](const timeval& Time) { return Time.tv_sec + Time.tv_usec / 1e6; };
  return TTime{Now() - Wall, Seconds(Usage.ru_utime) + Seconds(Usage.ru_stime)};
}

// A file that cannot be opened reads as empty and so differs from the source.
bool Same_Bytes(const fs::path& Path, const std::string& Expected) {
  std::ifstream In(Path, std::ios::binary);
  const std::string Got{std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
  return Got == Expected;
}

// One direction: the button against pigz, best of the repetitions each.
struct TFigures {
  TTime Ours, Pigz;
};

// Each clock keeps its own minimum, so the two may come from different rounds.
void Keep_Best(TTime& Best, const TTime& Time) {
  Best.Wall = std::min(Best.Wall, Time.Wall);
  Best.Cpu = std::min(Best.Cpu, Time.Cpu);
}

void Print(const char* Direction, const TFigures& Best) {
  // Megabytes of 1e6 bytes, about 67.1 for the data. The ratio is pigz's time over Squashbox's, so
  // above 1 Squashbox is faster: 2 s against 1 s prints 2.00x.
  const double Mb = Data_Size / 1e6;
  std::printf("%-10s %-7s Squashbox %6.1f MB/s   pigz -p 1 %6.1f MB/s   ratio %.2fx\n", Direction,
              "wall", Mb / Best.Ours.Wall, Mb / Best.Pigz.Wall, Best.Pigz.Wall / Best.Ours.Wall);
  std::printf("%-10s %-7s Squashbox %6.1f MB/s   pigz -p 1 %6.1f MB/s   ratio %.2fx\n", "", "cpu",
              Mb / Best.Ours.Cpu, Mb / Best.Pigz.Cpu, Best.Pigz.Cpu / Best.Ours.Cpu);
}

}  // namespace

int main(int Argc, char** Argv) {
  const fs::path Folder =
      Argc > 1 ? fs::path(Argv[1])
               : fs::temp_directory_path() / ("squashbox-bench-" + std::to_string(::getpid()));
  // Text that is not a number reads as 0 and is raised to one repetition.
  const int Repetitions = Argc > 2 ? std::max(1, std::atoi(Argv[2])) : 5;
  fs::create_directories(Folder);
  const std::string Data = Mixed_Data();
  const fs::path Source = Folder / "data.bin";
  // The temporary stream closes at the end of this statement, so the whole file is written before
  // the first button reads it.
  std::ofstream(Source, std::ios::binary)
      .write(Data.data(), static_cast<std::streamsize>(Data.size()));

  TForm1 Form;
  bool Failed = false;
  Form.Error_Box = [&Failed](const std::string& Text) {
    std::fprintf(stderr, "error: %s\n", Text.c_str());
    Failed = true;
  };
  // The callback is called directly, without an event loop, and must have finished its work when
  // it returns, since the status label is read straight after.
  const auto Click = [&](Fl_Button& Button, const fs::path& From, const fs::path& To) {
    Form.edt_from.value(From.c_str());
    Form.edt_to.value(To.c_str());
    Button.do_callback();
    if (std::string(Form.lbl_status.label()) != "Complete.") {
      std::fprintf(stderr, "Squashbox: %s\n", Form.lbl_status.label());
      Failed = true;
    }
  };
  const auto Pigz = [&](std::vector<std::string> Arguments, const fs::path& To) {
    const auto Time = Time_Program(std::move(Arguments), To);
    if (!Time) {
      std::fprintf(stderr, "pigz failed\n");
      Failed = true;
    }
    return Time.value_or(TTime{});
  };

  const fs::path Ours_Stream = Folder / "ours.zz", Pigz_Stream = Folder / "pigz.zz";
  const fs::path Ours_Copy = Folder / "ours.out", Pigz_Copy = Folder / "pigz.out";
  TFigures Compress, Decompress;
  // A failure ends the rounds early, and no figures are printed then.
  for (int Round = 0; Round < Repetitions && !Failed; ++Round) {
    Keep_Best(Compress.Ours, Time_Here([&] { Click(Form.btn_compress, Source, Ours_Stream); }));
    Keep_Best(Compress.Pigz,
              Pigz({"pigz", "-p", "1", "-6", "-z", "-c", Source.string()}, Pigz_Stream));
    Keep_Best(Decompress.Ours,
              Time_Here([&] { Click(Form.btn_decompress, Ours_Stream, Ours_Copy); }));
    // Both sides decompress Squashbox's stream, so they work on the same input, and the comparison
    // below also shows whether pigz can read it.
    Keep_Best(Decompress.Pigz,
              Pigz({"pigz", "-p", "1", "-d", "-z", "-c", Ours_Stream.string()}, Pigz_Copy));
  }
  // Each round overwrites the copies, so this compares those of the last round, outside the
  // timing.
  if (!Failed && (!Same_Bytes(Ours_Copy, Data) || !Same_Bytes(Pigz_Copy, Data))) {
    std::fprintf(stderr, "a round trip did not give the source back\n");
    Failed = true;
  }
  if (!Failed) {
    std::printf("%zu MiB of mixed data, best of %d; streams: Squashbox %ju bytes, pigz %ju bytes\n",
                Data_Size >> 20, Repetitions,
                static_cast<std::uintmax_t>(fs::file_size(Ours_Stream)),
                static_cast<std::uintmax_t>(fs::file_size(Pigz_Stream)));
    Print("compress", Compress);
    Print("decompress", Decompress);
  }
  // Only the folder made under the temporary directory is removed; one named by the user keeps its
  // files.
  if (Argc <= 1) fs::remove_all(Folder);
  return Failed ? 1 : 0;
}

// Prints, for each of four small programs (a whole-number loop, text
// building, an insertion sort of a list and many small calls), the best of
// several runs of the compiled script by our engine and of the same program
// by the lua5.4 interpreter, less the interpreter's start-up, with the ratio.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "bench/Bench_Timing.h"
#include "rules/Datafile_Main_Strings.h"
#include "script/Script_File_Execution.h"
#include "script/Script_File_Values.h"

namespace {

constexpr int Runs = 5;
const char* const Interpreter = "lua5.4";

struct TProgram {
  const char* Name;
  std::int32_t Size;
};

const TProgram Programs[] = {
    {"arithmetic", 2000000},
    {"strings", 4000},
    {"sorting", 3000},
    {"calls", 400000},
};

// Runs the interpreter with the arguments and its output discarded; the
// seconds it took, nothing when it could not run or failed.
std::optional<double> Interpreter_Seconds(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), Interpreter);
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int error = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  if (error != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0)
    return std::nullopt;
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  return took.count();
}

// The best of the runs of the interpreter; nothing when one failed.
std::optional<double> Best_Interpreter_Seconds(const std::vector<std::string>& arguments) {
  double best = std::numeric_limits<double>::max();
  for (int run = 0; run < Runs; ++run) {
    const std::optional<double> seconds = Interpreter_Seconds(arguments);
    if (!seconds) return std::nullopt;
    best = std::min(best, *seconds);
  }
  return best;
}

bool Measure(TProgram program, double start_up, std::int32_t size_asked) {
  if (size_asked > 0) program.Size = size_asked;
  const std::string compiled = std::string(OVX_COMPILED_DIR) + "/" + program.Name + ".csf";
  TScript_Constant size;
  size.Set_Long(program.Size);
  bool done = true;
  const double ours = Best_Seconds(
      [&] { done = Execute_Script_Function(compiled, 0, "Main", size) && done; }, Runs);
  const std::optional<double> lua = Best_Interpreter_Seconds(
      {std::string(OVX_LUA_DIR) + "/" + program.Name + ".lua", std::to_string(program.Size)});
  if (!done || !lua) {
    std::fprintf(stderr, "%s: a run failed (%s)\n", program.Name, done ? Interpreter : "ours");
    return false;
  }
  const double reference = std::max(*lua - start_up, 1e-6);
  std::printf("%-11s %8d   ours %9.2f ms   %s %9.2f ms   ratio %6.2fx\n", program.Name,
              program.Size, ours * 1e3, Interpreter, reference * 1e3, ours / reference);
  return true;
}

}  // namespace

// With a program name as its argument only that program is measured; a
// second argument sets the program's size in place of its usual one.
int main(int argc, char** argv) {
  if (!Load_Main_Strings_File(OVX_STRINGS_FILE)) {
    std::fprintf(stderr, "%s: cannot read the string table\n", OVX_STRINGS_FILE);
    return 1;
  }
  Script_Step_Budget = std::numeric_limits<std::int64_t>::max();
  const std::optional<double> start_up = Best_Interpreter_Seconds({"-e", ""});
  if (!start_up) {
    std::fprintf(stderr, "%s cannot be run; tools/install-deps.sh installs it\n", Interpreter);
    return 1;
  }
  std::printf("%s start-up %.2f ms (taken off its figures); ratio: ours / %s\n", Interpreter,
              *start_up * 1e3, Interpreter);
  const std::int32_t size_asked = argc >= 3 ? std::atoi(argv[2]) : 0;
  bool all_done = true;
  for (const TProgram& program : Programs)
    if (argc < 2 || std::string(argv[1]) == program.Name)
      all_done = Measure(program, *start_up, size_asked) && all_done;
  return all_done ? 0 : 1;
}

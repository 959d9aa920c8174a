// Parses 10,000 formulas into the formula list, then evaluates a mixed set of
// parsed formulas 10 million times, counting every allocation made while
// evaluating. Simple arithmetic formulas are timed beside the same
// arithmetic compiled in C++ in the same run, whose operands are volatile
// loads the compiler cannot fold; the ratios are printed.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <new>
#include <string>
#include <vector>

#include "rules/Datafile_Formula_List.h"
#include "rules/Datafile_Main_Strings.h"

namespace {

std::size_t Allocations = 0;

using Clock = std::chrono::steady_clock;

double Seconds_Since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

volatile double Sink_Real = 0;
volatile bool Sink_Bool = false;

constexpr int Parse_Count = 10000;
constexpr int Evaluation_Count = 10000000;
constexpr int Simple_Count = 1000000;
constexpr int Simple_Rounds = 15;

// Processor time of this thread: a shared machine taking the processor away
// for a while does not count.
double Thread_Seconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::string Generated_Formula(int n) {
  const int a = n % 97 + 1, b = n % 13 + 2, c = n % 7 + 1;
  switch (n % 5) {
    case 0:
      return "[%Level%] * " + std::to_string(a) + " + " + std::to_string(b * 10);
    case 1:
      return "Max([%Level%] * " + std::to_string(a) + ", " + std::to_string(b) + ".5) - " +
             std::to_string(c);
    case 2:
      return "[%Value%] >= " + std::to_string(a) + " and not [%Value%] = " + std::to_string(b);
    case 3:
      return "(" + std::to_string(a) + " + [%Level%]) ^ 2 / " + std::to_string(c) + " - 1";
    default:
      return "Choose([%Level%] > " + std::to_string(c) + ", " + std::to_string(a) + ", \"n" +
             std::to_string(b) + "\")";
  }
}

// The operands of the C++ side: every read is a load the compiler cannot
// fold away.
volatile int Volatile_A = 2, Volatile_B = 3, Volatile_C = 4, Volatile_D = 1;

// Times a formula evaluation (its variables set first by `set`) beside the
// same arithmetic compiled in C++ (`compiled`) over the same loop, where
// each pass stores its real result to a volatile. The two alternate over
// several rounds and the best round of each counts. Prints both, the ratio
// and the allocations made while evaluating.
template <class Set, class Compiled>
void Time_Beside(const char* title, TFormula_Line& line, const Set& set, const Compiled& compiled) {
  set(line);
  line.Evaluate_Real();  // the variable storage reaches its size
  Allocations = 0;
  double formula_best = 1e30, compiled_best = 1e30;
  for (int round = 0; round < Simple_Rounds; ++round) {
    double start = Thread_Seconds();
    for (int i = 0; i < Simple_Count; ++i) {
      set(line);
      Sink_Real = line.Evaluate_Real();
    }
    formula_best = std::min(formula_best, Thread_Seconds() - start);
    start = Thread_Seconds();
    for (int i = 0; i < Simple_Count; ++i) Sink_Real = compiled();
    compiled_best = std::min(compiled_best, Thread_Seconds() - start);
  }
  std::printf(
      "%s: formula %.2f ns, compiled C++ %.2f ns, ratio %.1fx (target <= 10x), %zu allocations\n",
      title, formula_best * 1e9 / Simple_Count, compiled_best * 1e9 / Simple_Count,
      formula_best / compiled_best, Allocations);
}

}  // namespace

void* operator new(std::size_t size) {
  ++Allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

int main() {
  if (!Load_Main_Strings_File(std::string(OVX_SOURCE_DIR) + "/content/data/MainStrings.txt"))
    return 1;
  Formula_List = std::make_unique<TFormula_List>();

  std::vector<std::string> texts;
  for (int n = 0; n < Parse_Count; ++n)
    texts.push_back(Generated_Formula(n) + " + " + std::to_string(n));
  auto start = Clock::now();
  int failures = 0;
  for (const std::string& text : texts)
    if (Formula_List->Add_Unnamed(text) == 0) ++failures;
  const double parse_seconds = Seconds_Since(start);
  std::printf("parse: %d formulas in %.1f ms (%.2f us per formula, %d failed)\n", Parse_Count,
              parse_seconds * 1e3, parse_seconds * 1e6 / Parse_Count, failures);

  // The mixed set, with the variables each needs.
  const char* mixed[] = {"2 + 3 * 4 - 1",
                         "[%Level%] * 40 + 60",
                         "Max([%Level%] * 2, 7.5) / 3",
                         "[%Value%] >= 2 and [%Value%] < 10",
                         "\"abc\" + \"def\" = \"abcdef\"",
                         "Choose([%Level%] > 2, Round(2.5), Sqrt(16.0))",
                         "-[%Level%] ^ 2 + 1,000",
                         "not ([%Value%] = 3) or false"};
  std::vector<TFormula_Line*> lines;
  for (const char* text : mixed)
    lines.push_back(Formula_List->Get_Formula(Formula_List->Add_Unnamed(text)));
  const std::string level_name = "[%Level%]", value_name = "[%Value%]";
  auto run_mixed = [&](int count) {
    double total = 0;
    for (int i = 0; i < count; ++i) {
      TFormula_Line* line = lines[i % lines.size()];
      line->Set_Integer_Variable(level_name, i & 7);
      line->Set_Integer_Variable(value_name, i & 15);
      if (i % 8 == 3 || i % 8 == 4 || i % 8 == 7)
        total += line->Evaluate_Boolean();
      else
        total += line->Evaluate_Real();
    }
    return total;
  };
  run_mixed(1000);  // warm-up: variable storage reaches its size
  Allocations = 0;
  start = Clock::now();
  Sink_Real = run_mixed(Evaluation_Count);
  const double mixed_seconds = Seconds_Since(start);
  std::printf(
      "mixed: %d evaluations in %.2f s (%.1f ns each, variables set included), %zu allocations\n",
      Evaluation_Count, mixed_seconds, mixed_seconds * 1e9 / Evaluation_Count, Allocations);

  // Simple arithmetic: each parsed formula beside the same arithmetic
  // compiled in C++. The first is all constants, which the formula works out
  // once when it is parsed; the others read variables.
  Time_Beside(
      "\"2 + 3 * 4 - 1\" (constant)", *lines[0], [](TFormula_Line&) {},
      [] { return Volatile_A + (Volatile_B * Volatile_C - Volatile_D); });
  Time_Beside(
      "\"[%Level%] * 40 + 60\", variable set by name", *lines[1],
      [&](TFormula_Line& line) { line.Set_Integer_Variable(level_name, Volatile_A); },
      [] { return Volatile_A * 40 + 60; });
  const int level = lines[1]->Find_Variable(level_name);
  Time_Beside(
      "\"[%Level%] * 40 + 60\", variable set by number", *lines[1],
      [&](TFormula_Line& line) { line.Set_Integer_Variable(level, Volatile_A); },
      [] { return Volatile_A * 40 + 60; });
  TFormula_Line& four =
      *Formula_List->Get_Formula(Formula_List->Add_Unnamed("[%A%] + [%B%] * [%C%] - [%D%]"));
  int numbers[4];
  for (int n = 0; n < 4; ++n) numbers[n] = four.Find_Variable(std::string("[%") + "ABCD"[n] + "%]");
  Time_Beside(
      "\"[%A%] + [%B%] * [%C%] - [%D%]\", variables set by number", four,
      [&](TFormula_Line& line) {
        line.Set_Integer_Variable(numbers[0], Volatile_A);
        line.Set_Integer_Variable(numbers[1], Volatile_B);
        line.Set_Integer_Variable(numbers[2], Volatile_C);
        line.Set_Integer_Variable(numbers[3], Volatile_D);
      },
      [] { return Volatile_A + (Volatile_B * Volatile_C - Volatile_D); });
  Free_Formulas();
  return 0;
}

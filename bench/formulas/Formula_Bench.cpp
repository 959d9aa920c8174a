// Parses 10,000 formulas into the formula list, then evaluates a mixed set of
// parsed formulas 10 million times, counting every allocation made while
// evaluating. Simple arithmetic is timed beside the same arithmetic compiled
// in C++ in the same run; the ratio is printed.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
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

volatile int Sink_Int = 0;
volatile double Sink_Real = 0;
volatile bool Sink_Bool = false;

constexpr int Parse_Count = 10000;
constexpr int Evaluation_Count = 10000000;
constexpr int Simple_Count = 2000000;
constexpr int Simple_Runs = 7;

template <class Work>
double Best_Seconds(const Work& work) {
  double best = 1e30;
  for (int run = 0; run < Simple_Runs; ++run) {
    const auto start = Clock::now();
    work();
    best = std::min(best, Seconds_Since(start));
  }
  return best;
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
  auto run_mixed = [&](int count) {
    double total = 0;
    for (int i = 0; i < count; ++i) {
      TFormula_Line* line = lines[i % lines.size()];
      line->Set_Integer_Variable("[%Level%]", i & 7);
      line->Set_Integer_Variable("[%Value%]", i & 15);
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

  // Simple arithmetic: the parsed formula beside the compiled expression, the
  // best of several runs each (the machine may be shared).
  TFormula_Line* simple = lines[0];
  Allocations = 0;
  const double formula_seconds = Best_Seconds([&] {
    double sum = 0;
    for (int i = 0; i < Simple_Count; ++i) sum += simple->Evaluate_Real();
    Sink_Real = sum;
  });
  const std::size_t simple_allocations = Allocations;
  volatile int a = 2, b = 3, c = 4, d = 1;
  const double compiled_seconds = Best_Seconds([&] {
    int compiled_sum = 0;
    for (int i = 0; i < Simple_Count; ++i) compiled_sum += a + b * c - d;
    Sink_Int = compiled_sum;
  });
  std::printf(
      "simple arithmetic \"2 + 3 * 4 - 1\": formula %.2f ns, compiled C++ %.2f ns, ratio %.1fx "
      "(target <= 20x), "
      "%zu allocations\n",
      formula_seconds * 1e9 / Simple_Count, compiled_seconds * 1e9 / Simple_Count,
      formula_seconds / compiled_seconds, simple_allocations);
  Free_Formulas();
  return 0;
}

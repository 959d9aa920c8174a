#include "core/Global_Random.h"

#include <chrono>
#include <ctime>

#include "core/Global.h"

namespace {

uint32_t Random_State = 0;

void Step_State() {
  Random_State = Random_State * 134775813u + 1u;
}

// One draw scaled to 0 .. n - 1, for n up to 2^32.
uint64_t Draw_Scaled(uint64_t n) {
  Step_State();
  return (static_cast<uint64_t>(Random_State) * n) >> 32;
}

uint32_t Milliseconds_Since_Midnight() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto millis =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  return static_cast<uint32_t>(((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * 1000 +
                               millis);
}

}  // namespace

uint32_t Random_Draw_Below(uint32_t n) {
  return static_cast<uint32_t>(Draw_Scaled(n));
}

double Random_Draw_Real() {
  Step_State();
  return static_cast<double>(Random_State) / 4294967296.0;
}

uint32_t Get_Random_State() {
  return Random_State;
}

void Generate_New_Game_Seed_Value() {
  Random_State = Milliseconds_Since_Midnight();
  Set_Random_Seed(static_cast<int32_t>(Random_Draw_Below(9999)));
}

void Set_Random_Seed(int32_t v) {
  Random_Seed_Value = v;
  Random_State = static_cast<uint32_t>(v);
}

int32_t Get_Random_Seed() {
  return Random_Seed_Value;
}

int32_t Random_Integer(int32_t low, int32_t high) {
  const int64_t span = static_cast<int64_t>(high) - low + 1;
  if (span <= 0) {
    Draw_Scaled(0);
    return low;
  }
  return static_cast<int32_t>(low + static_cast<int64_t>(Draw_Scaled(static_cast<uint64_t>(span))));
}

double Random_Real(double low, double high) {
  return low + Random_Draw_Real() * (high - low);
}

float Random_Single(float low, float high) {
  return static_cast<float>(low + Random_Draw_Real() * (high - low));
}

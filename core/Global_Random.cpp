/*
 * Two separate states run the same generator, one for the game's draws and one for the display's.
 * The helpers in the unnamed namespace take the state by reference, so a public function chooses
 * its stream by the state it passes. Each draw steps that state exactly once, so the number and
 * order of calls decide what later draws answer.
 */
#include "core/Global_Random.h"

#include <chrono>
#include <ctime>

#include "core/Global.h"

namespace {

uint32_t Random_State = 0;
uint32_t Display_Random_State = 0;

void Step_State(uint32_t& state) {
  // Unsigned arithmetic wraps at 2^32, which supplies the modulus; state 0 steps to 1, then to
  // 134775814.
  state = state * 134775813u + 1u;
}

// One draw of the state scaled to 0 .. n - 1, for n up to 2^32.
uint64_t Draw_Scaled(uint32_t& state, uint64_t n) {
  Step_State(state);
  // The product needs 64 bits. With n = 6 and a stepped state of 2^31 it answers 3.
  return (static_cast<uint64_t>(state) * n) >> 32;
}

uint64_t Draw_Scaled(uint64_t n) {
  return Draw_Scaled(Random_State, n);
}

// low .. high of the state, one draw; a reversed range answers low.
int32_t Generator_Draw_Integer(uint32_t& state, int32_t low, int32_t high) {
  // Widened to 64 bits because the full int32_t range spans 2^32 values.
  const int64_t span = static_cast<int64_t>(high) - low + 1;
  if (span <= 0) {
    // The result is dropped; the call only steps the state, as a valid range would.
    Draw_Scaled(state, 0);
    return low;
  }
  return static_cast<int32_t>(
      low + static_cast<int64_t>(Draw_Scaled(state, static_cast<uint64_t>(span))));
}

double Generator_Draw_Real(uint32_t& state) {
  Step_State(state);
  return static_cast<double>(state) / 4294967296.0;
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
  return Generator_Draw_Real(Random_State);
}

uint32_t Get_Random_State() {
  return Random_State;
}

void Set_Random_State(uint32_t state) {
  Random_State = state;
}

void Generate_New_Game_Seed_Value() {
  Random_State = Milliseconds_Since_Midnight();
  // The clock feeds a single draw; its result, 0 .. 9998, then replaces the state, so the stored
  // seed alone is enough to replay.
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
  return Generator_Draw_Integer(Random_State, low, high);
}

double Random_Real(double low, double high) {
  return low + Random_Draw_Real() * (high - low);
}

float Random_Single(float low, float high) {
  return static_cast<float>(low + Random_Draw_Real() * (high - low));
}

void Set_Display_Random_Seed(uint32_t v) {
  Display_Random_State = v;
}

uint32_t Get_Display_Random_State() {
  return Display_Random_State;
}

int32_t Display_Random_Integer(int32_t low, int32_t high) {
  return Generator_Draw_Integer(Display_Random_State, low, high);
}

float Display_Random_Single(float low, float high) {
  return static_cast<float>(low + Generator_Draw_Real(Display_Random_State) * (high - low));
}

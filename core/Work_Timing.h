#pragma once

// Processor time the thread spends in a few kinds of work (saving, loading,
// the movement log's file, combat), summed until reset, so that a run can
// tell how much of its time each took. A timer started inside another one's
// work stops the outer one until it ends: each kind counts only its own time.

#include <cstddef>

enum class TWork_Kind { Save, Load, Movement_Log, Combat };
inline constexpr std::size_t Work_Kind_Count = 4;

// Counts the thread's processor time against the kind while it lives.
class TWork_Timer {
 public:
  explicit TWork_Timer(TWork_Kind kind);
  ~TWork_Timer();
  TWork_Timer(const TWork_Timer&) = delete;
  TWork_Timer& operator=(const TWork_Timer&) = delete;

 private:
  TWork_Timer* m_outer;
  TWork_Kind m_kind;
};

// The processor seconds counted against the kind since the last reset.
double Work_Seconds(TWork_Kind kind);
void Reset_Work_Seconds();

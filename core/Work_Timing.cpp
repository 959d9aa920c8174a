// The per-kind processor time counters and their timer.
#include "core/Work_Timing.h"

#include <time.h>

#include <array>

namespace {

// Books the thread's processor time to one kind of work at a time. Starting or ending a timer
// first charges the time since the last change to the timer that was running, then switches.
// Timers link to their outer one like a stack, so they must end in the reverse order of their
// start, on the thread that started them.
struct TWork_Counters {
  std::array<double, Work_Kind_Count> Seconds{};
  TWork_Timer* Running = nullptr;
  TWork_Kind Running_Kind = TWork_Kind::Save;
  double Since = 0;
};

thread_local TWork_Counters Work_Counters;

double Work_Thread_Seconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// Charges the time since the last change to the timer running, if any.
void Charge_Running_Work(double now) {
  if (Work_Counters.Running)
    Work_Counters.Seconds[std::size_t(Work_Counters.Running_Kind)] += now - Work_Counters.Since;
  Work_Counters.Since = now;
}

}  // namespace

TWork_Timer::TWork_Timer(TWork_Kind kind) : m_outer(Work_Counters.Running), m_kind(kind) {
  Charge_Running_Work(Work_Thread_Seconds());
  Work_Counters.Running = this;
  Work_Counters.Running_Kind = kind;
}

TWork_Timer::~TWork_Timer() {
  Charge_Running_Work(Work_Thread_Seconds());
  Work_Counters.Running = m_outer;
  if (m_outer) Work_Counters.Running_Kind = m_outer->m_kind;
}

// Leaves out the stretch a running timer has not yet been charged for.
double Work_Seconds(TWork_Kind kind) {
  return Work_Counters.Seconds[std::size_t(kind)];
}

void Reset_Work_Seconds() {
  Work_Counters.Seconds.fill(0);
  // A timer running across the reset is charged only from here on.
  Work_Counters.Since = Work_Thread_Seconds();
}

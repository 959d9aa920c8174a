// The recording display backend: the null device that also logs every call
// by its DirectX name and refuses chosen calls with a chosen code. Logic
// tests drive the framework over it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/Display_Device.h"

class TDisplay_Recording_Device : public TDisplay_Device {
 public:
  // Every call so far, in order.
  const std::vector<std::string>& Calls() const { return m_calls; }
  void Clear_Calls() { m_calls.clear(); }
  int Count_Calls(const std::string& call) const;
  // Refuses the call's n-th occurrence from now on (1 = the next one), and
  // every later one when `every_later` is set.
  void Refuse(const std::string& call, HRESULT code, int occurrence = 1, bool every_later = false);
  void Clear_Refusals() { m_refusals.clear(); }
  // Events the next Poll_App_Events hands over.
  void Queue_App_Event(TDisplay_App_Event event) { m_events.push_back(event); }
  std::vector<TDisplay_App_Event> Poll_App_Events() override;
  void Minimise_Window() override { m_calls.push_back("Minimise_Window"); }
  void Set_Window_Shown(bool shown) { m_shown = shown; }
  bool Window_Shown() const override { return m_shown; }

 protected:
  HRESULT Enter(const char* call) override;

 private:
  struct Refusal {
    HRESULT Code = 0;
    int Countdown = 1;
    bool Every_Later = false;
  };
  std::vector<std::string> m_calls;
  std::map<std::string, Refusal> m_refusals;
  std::vector<TDisplay_App_Event> m_events;
  bool m_shown = true;
};

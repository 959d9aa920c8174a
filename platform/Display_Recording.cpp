// The recording display backend's log and refusals.
#include "platform/Display_Recording.h"

#include <algorithm>

int TDisplay_Recording_Device::Count_Calls(const std::string& call) const {
  return static_cast<int>(std::count(m_calls.begin(), m_calls.end(), call));
}

void TDisplay_Recording_Device::Refuse(const std::string& call, HRESULT code, int occurrence,
                                       bool every_later) {
  m_refusals[call] = Refusal{code, std::max(1, occurrence), every_later};
}

std::vector<TDisplay_App_Event> TDisplay_Recording_Device::Poll_App_Events() {
  std::vector<TDisplay_App_Event> events;
  events.swap(m_events);
  return events;
}

HRESULT TDisplay_Recording_Device::Enter(const char* call) {
  m_calls.emplace_back(call);
  auto it = m_refusals.find(call);
  if (it == m_refusals.end()) return DD_OK;
  Refusal& r = it->second;
  if (r.Countdown > 1) {
    --r.Countdown;
    return DD_OK;
  }
  const HRESULT code = r.Code;
  if (!r.Every_Later) m_refusals.erase(it);
  return code;
}

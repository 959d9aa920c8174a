#pragma once

#include <cstdint>
#include <memory>

// The game's one movement log: the records of what moved during a turn, from
// which the movement replay is shown. Recording is on from creation.
class TMovement_Log {
 public:
  bool Has_Entries() const { return m_count > 0; }
  bool Is_Enabled() const { return m_enabled; }

 private:
  std::int32_t m_count = 0;
  bool m_enabled = true;
};

extern std::unique_ptr<TMovement_Log> Movement_Log;

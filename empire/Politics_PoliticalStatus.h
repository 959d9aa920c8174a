#pragma once

// An empire's standing toward other empires. Holds the treaties that make
// another empire friendly; the diplomacy model extends it.

#include <cstdint>
#include <set>

// Target kinds of the status questions.
inline constexpr std::uint8_t Political_Target_Empire = 1;

class TPolitical_Status {
 public:
  // True when the status toward the target is a treaty (kind 1: an empire).
  bool Is_Friendly_To(std::uint8_t target_kind, std::int32_t target) const;
  void Set_Treaty(std::int32_t empire, bool treaty);

 private:
  std::set<std::int32_t> m_treaty_empires;
};

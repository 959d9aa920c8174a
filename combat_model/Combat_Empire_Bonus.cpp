// The per-empire combat bonus table of the combat being set up.

#include "combat_model/Combat_Empire_Bonus.h"

#include <vector>

namespace {

constexpr std::uint16_t Last_Empire = 24;

// Empire n at n; empty outside a combat.
std::vector<std::int32_t>& Bonuses() {
  static std::vector<std::int32_t> bonuses;
  return bonuses;
}

}  // namespace

std::int32_t Combat_Bonus_Count() {
  return static_cast<std::int32_t>(Bonuses().size());
}

std::int32_t Combat_Get_Empire_Bonus(std::uint16_t empire) {
  const std::vector<std::int32_t>& bonuses = Bonuses();
  return empire >= 1 && empire < bonuses.size() ? bonuses[empire] : 0;
}

void Combat_Set_Empire_Bonus(std::uint16_t empire, std::int32_t bonus) {
  if (empire < 1 || empire > Last_Empire) return;
  std::vector<std::int32_t>& bonuses = Bonuses();
  bonuses.resize(Last_Empire + 1);
  bonuses[empire] = bonus;
}

void Combat_Clear_Empire_Bonuses() {
  Bonuses().clear();
}

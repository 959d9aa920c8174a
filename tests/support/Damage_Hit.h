#pragma once

// A hit of damage type 0 by attacker 1, as the damage tests hand to
// Apply_Damage and Damage_Cargo.

#include "galaxy/SpaceObj.h"

inline TDamage_Arguments Damage_Hit(double amount) {
  TDamage_Arguments hit;
  hit.Attacker_Id = 1;
  hit.Amount = amount;
  return hit;
}

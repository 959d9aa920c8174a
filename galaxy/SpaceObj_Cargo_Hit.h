// The hit a space object hands on to its cargo for one blow it takes.
#pragma once

#include "empire/CargoItem.h"
#include "galaxy/SpaceObj.h"

// The blow's attacker, damage type, side, quiet and recalculate flags, the
// victim's place and the amount that reaches the cargo.
inline TCargo_Hit Cargo_Hit_For(const TSpace_Object& victim, const TDamage_Arguments& damage,
                                float amount) {
  TCargo_Hit hit;
  hit.Attacker_Id = damage.Attacker_Id;
  hit.Damage_Type = damage.Damage_Type;
  hit.Damage = amount;
  hit.Order_Mode = damage.Quarter;
  hit.Suppress_Events = damage.Quiet;
  hit.Victim_System = victim.System;
  hit.Victim_Location = victim.Sector;
  hit.Recalculate = damage.Recalculate;
  return hit;
}

#pragma once

// A hold on one ship's ability gathering while only its supplies and
// ordnance move. No ability is read from a store, so every question asked
// about the ship between such moves has the answer of the first; the hold
// lets them share one gathering. It does nothing for other objects, or
// while a hold on another object is open.

#include <optional>

#include "rules/Abilities_Galaxy.h"

class TSpace_Object;

class TStores_Hold {
 public:
  explicit TStores_Hold(TSpace_Object& object);

 private:
  std::optional<TGalaxy_Abilities::THold> m_hold;
};

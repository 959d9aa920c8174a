#include "combat_model/Combat_Draw_Object.h"

#include <algorithm>

bool TCombat_Draw_Object::Is_Movable() const {
  using namespace Combat_Piece_Kind;
  switch (m_kind) {
    case Planet:
    case Asteroid:
    case Nebula:
    case Warp_Point:
    case Star:
    case Ground_Facility:
    case Ground_Mountain:
    case Ground_Building:
      return false;
    default:
      return true;
  }
}

void TCombat_Draw_Object::Change_Quantity(float amount) {
  Quantity = std::max(Quantity + amount, 0.0f);
}

void TCombat_Draw_Object::Add_Take_Over(std::uint16_t owner, std::int32_t amount) {
  if (owner != Take_Over_Owner) {
    Take_Over_Owner = owner;
    Take_Over_Counter = 0;
  }
  Take_Over_Counter += amount;
}

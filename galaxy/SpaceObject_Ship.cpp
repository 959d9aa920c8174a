#include "galaxy/SpaceObject_Ship.h"

void TShip_Abilities::Collect_Abilities(const TAbility_Query& query) {
  if (m_ship.Is_Out_Of_Play()) return;
  TAbility_Query own = query;
  own.Empire = m_ship.Get_Owner_Empire();
  own.System = m_ship.System;
  own.Location = m_ship.Sector;
  m_ship.Get_Inherent_Abilities().Collect_Abilities(own);
}

#include "galaxy/SpaceObject_Ship.h"

void TShip_Abilities::Collect_Abilities(const TAbility_Query& query) {
  if (m_ship.Is_Out_Of_Play()) return;
  TAbility_Query own = query;
  own.Empire = m_ship.Get_Owner_Empire();
  own.System = m_ship.System;
  own.Location = m_ship.Sector;
  m_ship.Get_Inherent_Abilities().Collect_Abilities(own);
}

std::unique_ptr<TSpace_Object> TShip::New_Instance() const {
  return std::make_unique<TShip>();
}

void TShip::Copy_From(const TSpace_Object& source, std::int32_t new_id) {
  TSpace_Object::Copy_From(source, new_id);
  const auto& other = dynamic_cast<const TShip&>(source);
  Owner = other.Owner;
  State = other.State;
  Fleet_Id = other.Fleet_Id;
  Name = other.Name;
  Shield_Points = other.Shield_Points;
  Maximum_Shield_Points = other.Maximum_Shield_Points;
}

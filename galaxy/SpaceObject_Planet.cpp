#include "galaxy/SpaceObject_Planet.h"

#include "empire/PlanetOwner.h"

TPlanet::TPlanet() = default;
TPlanet::~TPlanet() = default;

std::uint16_t TPlanet::Get_Owner_Empire() const {
  return m_colony ? m_colony->Empire_Id : 0;
}

TAbilities_Base& TPlanet::Get_Abilities() {
  if (m_colony) return m_colony->Get_Abilities();
  return Get_Inherent_Abilities();
}

void TPlanet::Count_Down_Abilities(std::uint8_t tag, std::int32_t amount) {
  TSpace_Object::Count_Down_Abilities(tag, amount);
  m_second_abilities.Count_Down(tag, amount);
}

TPlanet_Owner& TPlanet::Colonize(std::uint16_t empire) {
  m_colony = std::make_unique<TPlanet_Owner>(*this, empire);
  return *m_colony;
}

void TPlanet::Remove_Colony() {
  m_colony.reset();
}

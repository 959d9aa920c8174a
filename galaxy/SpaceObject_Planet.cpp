// Planets: their colony, conditions and shields.

#include "galaxy/SpaceObject_Planet.h"

#include <algorithm>

#include "empire/PlanetOwner.h"

TPlanet::TPlanet() = default;
TPlanet::~TPlanet() = default;

std::unique_ptr<TSpace_Object> TPlanet::New_Instance() const {
  return std::make_unique<TPlanet>();
}

void TPlanet::Copy_From(const TSpace_Object& source, std::int32_t new_id) {
  TSpace_Object::Copy_From(source, new_id);
  const auto& other = dynamic_cast<const TPlanet&>(source);
  Name = other.Name;
  Conditions = other.Conditions;
  if (other.m_colony) {
    if (!m_colony) Colonize(other.m_colony->Empire_Id);
    m_colony->Assign(*other.m_colony);
  }
  m_second_abilities.Assign(other.m_second_abilities);
}

std::uint16_t TPlanet::Get_Owner_Empire() const {
  return m_colony ? m_colony->Empire_Id : 0;
}

TAbilities_Base& TPlanet::Get_Abilities() {
  if (m_colony) return m_colony->Get_Abilities();
  return Get_Inherent_Abilities();
}

TCargo_Item_List* TPlanet::Get_Cargo() const {
  return m_colony ? &m_colony->Cargo : nullptr;
}

TOrders_List* TPlanet::Get_Orders() const {
  return m_colony ? &m_colony->Orders : nullptr;
}

void TPlanet::Fill_Order_Texts(TText_List& list) {
  if (m_colony) m_colony->Orders.Fill_Order_Texts(list, m_colony->Empire_Id);
}

void TPlanet::Pass_Time(std::uint8_t time_kind, std::int32_t amount) {
  TSpace_Object::Pass_Time(time_kind, amount);
  m_second_abilities.Count_Down(time_kind, amount);
}

std::uint16_t TPlanet::Get_Sensor_Range() const {
  return m_colony ? m_colony->Sensor_Range : TSpace_Object::Get_Sensor_Range();
}

// A notified rise above the maximum is also logged for the owner once
// empires keep an event log.
void TPlanet::Set_Conditions(bool, float value) {
  Conditions = std::clamp(value, 0.0f, Planet_Conditions_Maximum);
}

void TPlanet::Add_Conditions(bool notify, float amount) {
  Set_Conditions(notify, std::max(Conditions + amount, Planet_Conditions_Added_Floor));
}

std::int32_t TPlanet::Get_Shield_Points() const {
  return m_colony ? m_colony->Get_Shield_Points() : 0;
}

void TPlanet::Set_Shield_Points(std::int32_t points) {
  if (m_colony) m_colony->Set_Shield_Points(points);
}

std::int32_t TPlanet::Get_Maximum_Shield_Points() const {
  return m_colony ? m_colony->Maximum_Shields : 0;
}

TPlanet_Owner& TPlanet::Colonize(std::uint16_t empire) {
  m_colony = std::make_unique<TPlanet_Owner>(*this, empire);
  return *m_colony;
}

void TPlanet::Remove_Colony() {
  m_colony.reset();
}

// A planet's stores of supplies and ordnance, its armour, its upkeep and the
// values empires read of it, each its colony's (neutral without one).

#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "empire/PlanetOwner.h"
#include "galaxy/SpaceObject_Planet.h"

// Answers for a planet by passing each question or order on to its colony, and gives zero, false
// or no action when there is none. The stores are changed by filling to capacity, refilling or
// adding an amount. Filling leaves the planet's cached values alone, while the other two
// recalculate them on request and only after the colony has changed. Combat strength and
// maintenance are worked out here from the colony's cargo.
double TPlanet::Get_Supplies() const {
  return m_colony ? m_colony->Get_Supplies() : 0;
}

double TPlanet::Get_Ordnance() const {
  return m_colony ? m_colony->Get_Ordnance() : 0;
}

double TPlanet::Get_Supply_Generation() const {
  return m_colony ? m_colony->Get_Supply_Generation() : 0;
}

double TPlanet::Get_Ordnance_Generation() const {
  return m_colony ? m_colony->Get_Ordnance_Generation() : 0;
}

void TPlanet::Fill_Supplies() {
  if (!m_colony) return;
  m_colony->Refill_Cargo_Supplies();
  // Offers the full capacity and not just the shortfall, after the cargo itself has been refilled.
  m_colony->Add_Supplies(false, Get_Supply_Capacity());
}

void TPlanet::Fill_Ordnance() {
  if (!m_colony) return;
  m_colony->Refill_Cargo_Ordnance();
  m_colony->Add_Ordnance(false, Get_Ordnance_Capacity());
}

void TPlanet::Refill_Supplies(std::uint8_t flag, std::uint8_t kind) {
  if (!m_colony) return;
  // Only zero or non-zero matters in both byte parameters: kind is passed on as a yes or no, and
  // flag asks for the recalculation.
  m_colony->Refill_Supplies(kind != 0);
  if (flag != 0) Recalculate_Values();
}

void TPlanet::Refill_Ordnance(std::uint8_t flag, std::uint8_t kind) {
  if (!m_colony) return;
  m_colony->Refill_Ordnance(kind != 0);
  if (flag != 0) Recalculate_Values();
}

void TPlanet::Add_Supplies(bool recalculate, std::uint8_t byte, double amount) {
  if (!m_colony) return;
  m_colony->Add_Supplies(byte != 0, amount);
  if (recalculate) Recalculate_Values();
}

void TPlanet::Add_Ordnance(bool recalculate, std::uint8_t byte, double amount) {
  if (!m_colony) return;
  m_colony->Add_Ordnance(byte != 0, amount);
  if (recalculate) Recalculate_Values();
}

std::uint16_t TPlanet::Get_Armor_Level() const {
  return m_colony ? m_colony->Get_Armor_Level() : 0;
}

bool TPlanet::Get_Empire_Value_B(std::uint16_t player) const {
  return m_colony && m_colony->Get_Empire_Value_B(player);
}

bool TPlanet::Get_Empire_Value_C() const {
  return m_colony && m_colony->Get_Empire_Value_C();
}

bool TPlanet::Get_Colony_Value_B() const {
  return m_colony && m_colony->Get_Colony_Value_B();
}

double TPlanet::Get_Combat_Strength(std::int32_t range) const {
  if (!m_colony) return 0;
  const double units = m_colony->Cargo.Get_Units_Combat_Strength(range);
  // Half the shield points count, but only when units can fight at this range: units of 40 with 30
  // shield points give 55, and without units the shields add nothing.
  double strength = units > 0 ? units + m_colony->Get_Shield_Points() / 2.0 : 0;
  // At range 2 the population fights too, even without units: 2500 people add 25.
  if (range == 2) strength += m_colony->Get_Population() / 100;
  return strength;
}

void TPlanet::Get_Maintenance_Cost(TResource_Amounts& amounts) {
  // Cleared first, so a planet without a colony reports no cost and nothing from the caller
  // remains.
  amounts = {};
  if (!m_colony) return;
  TFour_Reals modifiers{};
  Get_Maintenance_Modifiers(modifiers);
  const TCargo_Cost_Percentages percentages{float(modifiers[0]), float(modifiers[1]),
                                            float(modifiers[2]), float(modifiers[3])};
  amounts = m_colony->Cargo.Get_Upkeep(m_colony->Owner, percentages);
}

// Ships: their abilities, copying, design and component damage.

#include "galaxy/SpaceObject_Ship.h"

#include "empire/Empire.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/SpaceObject_Vehicle.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_ShipExperienceLevels.h"

namespace {

float Ability_Share() {
  return Game_Settings ? Game_Settings->Ability_Share_Factor : 0.5f;
}

}  // namespace

void TShip_Abilities::Collect_Abilities(const TAbility_Query& query) {
  if (m_ship.Is_Inactive()) return;
  TAbility_Query own = query;
  own.Empire = m_ship.Get_Owner_Empire();
  own.System = m_ship.System;
  own.Location = m_ship.Sector;
  if (TVehicle_Design* design = m_ship.Get_Vehicle_Design()) design->Collect_Hull_Abilities(own);
  const TEmpire* empire = m_ship.Get_Owner_Empire_Object();
  if (empire && m_ship.Get_Ship_Byte() != 0 && Ship_Experience)
    if (TAbilities_Inherent* crew = Ship_Experience->Get_Crew_Level_Abilities(
            empire->Ship_Experience_Index, m_ship.Get_Experience()))
      crew->Collect_Abilities(own);
  m_ship.Get_Inherent_Abilities().Collect_Abilities(own);
  TShip_Component_Abilities components(m_ship);
  components.Collect_Abilities(own);
}

void TShip_Component_Abilities::Collect_Abilities(const TAbility_Query& query) {
  TVehicle_Design* design = m_ship.Get_Vehicle_Design();
  if (!design) return;
  const float share = Ability_Share();
  TAbility_Query own = query;
  for (std::int32_t n = 1; n <= m_ship.Get_Component_Count(); ++n) {
    const TVehicle_Comp_Rec* record = m_ship.Get_Design_Component(n, design);
    if (!record) continue;
    if (!query.Include_Damaged_Components &&
        static_cast<double>(record->Damage) > static_cast<double>(record->Structure) * share)
      continue;
    own.Context_Value = record->Level;
    record->Collect_Abilities(own);
  }
}

std::unique_ptr<TSpace_Object> TShip::New_Instance() const {
  return std::make_unique<TShip>();
}

void TShip::Copy_From(const TSpace_Object& source, std::int32_t new_id) {
  TShipBase::Copy_From(source, new_id);
  const auto& other = dynamic_cast<const TShip&>(source);
  Design_Id = other.Design_Id;
  Owner = other.Owner;
  Shield_Points = other.Shield_Points;
  Maximum_Shield_Points = other.Maximum_Shield_Points;
  Vehicle_State = other.Vehicle_State;
  Experience = other.Experience;
  Dormant = other.Dormant;
  Refit_Done = other.Refit_Done;
  Crew_Race = other.Crew_Race;
  Crew = other.Crew;
  Crew_Capacity = other.Crew_Capacity;
  Life_Support = other.Life_Support;
  Vehicle::Copy_Fleet_And_Orders(*this, other);
  m_component_damage = other.m_component_damage;
}

void TShip::Set_Fleet(std::uint16_t fleet, std::uint16_t group, bool /*notify*/, bool clear_orders,
                      bool /*spare*/) {
  Vehicle::Set_Fleet(*this, fleet, group, clear_orders);
}

TVehicle_Design* TShip::Get_Vehicle_Design() const {
  return Vehicle_Design_List ? Vehicle_Design_List->Get_Design_By_Id(Design_Id) : nullptr;
}

std::int32_t TShip::Get_Component_Count() const {
  const TVehicle_Design* design = Get_Vehicle_Design();
  return design ? design->Get_Components().Count() : 0;
}

TVehicle_Comp_Rec* TShip::Get_Design_Component(std::int32_t index, TVehicle_Design* design) const {
  TVehicle_Comp_Rec* record = design ? design->Get_Component(index) : nullptr;
  if (record) {
    record->Set_Damage(Get_Component_Damage(index));
    record->Set_Empire_Id(Owner);
  }
  return record;
}

void TShip::Set_Design(std::int32_t design_id, bool fill_supplies, bool fill_ordnance,
                       bool reset_damage, bool recalculate) {
  Design_Id = design_id;
  if (reset_damage) {
    TVehicle_Design* design = Get_Vehicle_Design();
    m_component_damage.assign(design ? design->Get_Components().Count() : 0, 0);
    for (std::int32_t n = 1; n <= Get_Damage_Count(); ++n)
      if (const TVehicle_Comp_Rec* record = design->Get_Component(n))
        m_component_damage[n - 1] = record->Structure;
    Movement_Left = 0;
    Movement_Maximum = 0;
    if (!recalculate) Recalculate_Values();
  }
  if (fill_supplies) Fill_Supplies();
  if (fill_ordnance) Fill_Ordnance();
  if (recalculate) Recalculate_Values();
}

std::int32_t TShip::Get_Component_Damage(std::int32_t index) const {
  return index >= 1 && index <= Get_Damage_Count() ? m_component_damage[index - 1] : 0;
}

void TShip::Set_Component_Damage(std::int32_t index, std::int32_t damage) {
  if (index >= 1 && index <= Get_Damage_Count()) m_component_damage[index - 1] = damage;
}

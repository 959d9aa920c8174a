#include "empire/CargoItem.h"

#include <algorithm>

#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "gamedata/Datafile_VehicleUnitTypes.h"

namespace {

// Fixed vehicle types; unit types follow from 7 + their number.
constexpr std::uint8_t Vehicle_Type_Ship = 1, Vehicle_Type_Base = 2;
constexpr int Unit_Type_Offset = 7;

bool Vehicle_Type_Has_Capability(std::uint8_t vehicle_type, int capability) {
  constexpr int ship[] = {1, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 20, 21, 27};
  constexpr int base[] = {1, 4, 5, 6, 7, 8, 9, 10, 11, 20, 21, 27};
  if (vehicle_type == Vehicle_Type_Ship)
    return std::ranges::find(ship, capability) != std::end(ship);
  if (vehicle_type == Vehicle_Type_Base)
    return std::ranges::find(base, capability) != std::end(base);
  return Vehicle_Unit_Types &&
         Vehicle_Unit_Types->Get_Capability(vehicle_type - Unit_Type_Offset, capability) != 0;
}

float Share_Factor() {
  return Game_Settings ? Game_Settings->Ability_Share_Factor : 0.5f;
}

}  // namespace

TCargo_Item TCargo_Item::Make_Population(std::uint16_t race, std::uint16_t empire,
                                         std::int32_t amount) {
  TCargo_Item item;
  item.Kind = Cargo_Kind::Population;
  item.Race_Id = race;
  item.Empire_Id = empire;
  item.Amount = amount;
  return item;
}

TCargo_Item TCargo_Item::Make_Facility(std::uint16_t empire, std::int32_t facility,
                                       std::int32_t level, std::int32_t structure) {
  TCargo_Item item;
  item.Kind = Cargo_Kind::Facility;
  item.Empire_Id = empire;
  item.Facility_Id = facility;
  item.Facility_Level = level;
  item.Structure = structure;
  return item;
}

TCargo_Item TCargo_Item::Make_Unit(std::uint16_t empire, std::int32_t design_id) {
  TCargo_Item item;
  item.Kind = Cargo_Kind::Unit;
  item.Empire_Id = empire;
  item.Design_Id = design_id;
  if (const TVehicle_Design* design = item.Get_Unit_Design())
    item.Component_Damage.assign(design->Get_Components().Count(), 0);
  return item;
}

void TCargo_Item::Get_Population_Details(std::uint16_t& race, std::uint16_t& empire,
                                         std::int32_t& amount) const {
  race = Race_Id;
  empire = Empire_Id;
  amount = Amount;
}

void TCargo_Item::Get_Facility_Details(std::int32_t& facility, std::int32_t& level,
                                       std::int32_t& structure, std::int32_t& damage) const {
  facility = Facility_Id;
  level = Facility_Level;
  structure = Structure;
  damage = Damage;
}

TVehicle_Design* TCargo_Item::Get_Unit_Design() const {
  if (Kind != Cargo_Kind::Unit || !Vehicle_Design_List) return nullptr;
  return Vehicle_Design_List->Get_Design_By_Id(Design_Id);
}

bool TCargo_Item::Unit_Has_Capability(int capability) const {
  const TVehicle_Design* design = Get_Unit_Design();
  const TVehicle_Size* size = design ? Get_Vehicle_Size(design->Vehicle_Size_Id) : nullptr;
  return size && Vehicle_Type_Has_Capability(size->Vehicle_Type, capability);
}

std::int32_t TCargo_Item::Get_Unit_Component_Damage(std::int32_t index) const {
  return index >= 1 && index <= static_cast<std::int32_t>(Component_Damage.size())
             ? Component_Damage[index - 1]
             : 0;
}

void TCargo_Item::Set_Unit_Component_Damage(std::int32_t index, std::int32_t damage) {
  if (index < 1) return;
  if (static_cast<std::size_t>(index) > Component_Damage.size()) Component_Damage.resize(index, 0);
  Component_Damage[index - 1] = damage;
}

void TCargo_Item_Unit_Abilities::Collect_Abilities(const TAbility_Query& query) {
  TVehicle_Design* design = m_item.Get_Unit_Design();
  if (!design) return;
  if (query.Carried_Units_Only && !m_item.Unit_Has_Capability(Capability_Abilities_When_Carried))
    return;
  TAbility_Query own = query;
  own.Empire = m_item.Empire_Id;
  design->Collect_Hull_Abilities(own);
  TCargo_Item_Unit_Component_Abilities(m_item, *design).Collect_Abilities(own);
}

void TCargo_Item_Unit_Component_Abilities::Collect_Abilities(const TAbility_Query& query) {
  TAbility_Query own = query;
  const float share = Share_Factor();
  for (std::int32_t n = 1; n <= m_design.Get_Components().Count(); ++n) {
    const TVehicle_Comp_Rec* record = m_design.Get_Component(n);
    if (!record || static_cast<double>(m_item.Get_Unit_Component_Damage(n)) >
                       static_cast<double>(record->Structure) * share)
      continue;
    own.Context_Value = record->Level;
    record->Collect_Abilities(own);
  }
}

#include "empire/CargoItemList.h"

#include "core/GameStringUtilities.h"
#include "empire/Race.h"
#include "empire/VehicleDesign.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_Facility.h"
#include "gamedata/Datafile_GameSettings.h"

namespace {

float Cargo_Share_Factor() {
  return Game_Settings ? Game_Settings->Cargo_Ability_Share_Factor : 0.5f;
}

void Collect_Population(const TCargo_Item& item, const TAbility_Query& query) {
  std::uint16_t race_id = 0, empire = 0;
  std::int32_t amount = 0;
  item.Get_Population_Details(race_id, empire, amount);
  if (empire == query.Empire || amount <= 0 || !Race_List) return;
  TRace* race = Race_List->Get_Race(race_id);
  if (!race) return;
  TAbility_Query own = query;
  own.Empire = empire;
  own.Scope_Override = 2;
  race->Get_Abilities().Collect_Abilities(own);
}

void Collect_Facility(const TCargo_Item& item, const TAbility_Query& query) {
  std::int32_t facility_id = 0, level = 0, structure = 0, damage = 0;
  item.Get_Facility_Details(facility_id, level, structure, damage);
  if (static_cast<double>(damage) > static_cast<double>(structure) * Cargo_Share_Factor()) return;
  TFacility* facility = Get_Facility(facility_id);
  if (!facility) return;
  TAbility_Query own = query;
  own.Context_Value = level;
  facility->f_abilities.Collect_Abilities(own);
}

}  // namespace

void TCargo_Item_List_Abilities::Collect_Abilities(const TAbility_Query& query) {
  const TSpace_Object& owner = m_list.Get_Owner();
  TAbility_Query own = query;
  own.Carried_Units_Only = owner.Get_Kind() != Space_Object_Kind::Unit_Group;
  own.System = owner.System;
  own.Location = owner.Sector;
  for (std::int32_t n = 1; n <= m_list.Count(); ++n) {
    const TCargo_Item& item = *m_list.Get_Item(n);
    switch (item.Get_Kind()) {
      case Cargo_Kind::Population:
        Collect_Population(item, own);
        break;
      case Cargo_Kind::Facility:
        Collect_Facility(item, own);
        break;
      case Cargo_Kind::Unit:
        TCargo_Item_Unit_Abilities(item).Collect_Abilities(own);
        break;
      default:
        break;
    }
  }
}

TCargo_Item_List::TCargo_Item_List(TSpace_Object& owner)
    : m_owner(owner), m_abilities(*this, Ability_Owner::Space_Object) {}

TCargo_Item* TCargo_Item_List::Get_Item(std::int32_t index) const {
  return index >= 1 && index <= Count() ? m_items[index - 1].get() : nullptr;
}

std::int32_t TCargo_Item_List::Add_Item_Copy(const TCargo_Item& item) {
  m_items.push_back(std::make_unique<TCargo_Item>(item));
  return Count();
}

void TCargo_Item_List::Delete_Item(std::int32_t index) {
  if (index >= 1 && index <= Count()) m_items.erase(m_items.begin() + (index - 1));
}

void TCargo_Item_List::Copy_From(const TCargo_Item_List& source) {
  if (&source == this) return;
  m_items.clear();
  for (const auto& item : source.m_items) m_items.push_back(std::make_unique<TCargo_Item>(*item));
}

std::int32_t TCargo_Item_List::Count_Facilities_With_Ability(std::uint16_t empire,
                                                             std::uint16_t type) const {
  std::int32_t count = 0;
  for (const auto& item : m_items)
    if (item->Get_Kind() == Cargo_Kind::Facility)
      if (TFacility* facility = Get_Facility(item->Facility_Id))
        if (facility->f_abilities.Has_Ability(empire, type)) ++count;
  return count;
}

std::int32_t TCargo_Item_List::Count_Facilities_Named(const std::string& name) const {
  std::int32_t count = 0;
  for (const auto& item : m_items)
    if (item->Get_Kind() == Cargo_Kind::Facility)
      if (const TFacility* facility = Get_Facility(item->Facility_Id))
        if (Compare_Text_No_Case(facility->f_name, name) == 0) ++count;
  return count;
}

std::int32_t TCargo_Item_List::Count_Units() const {
  std::int32_t count = 0;
  for (const auto& item : m_items)
    if (item->Get_Kind() == Cargo_Kind::Unit) ++count;
  return count;
}

std::int32_t TCargo_Item_List::Get_Total_Population() const {
  std::int32_t total = 0;
  for (const auto& item : m_items)
    if (item->Get_Kind() == Cargo_Kind::Population) total += item->Amount;
  return total;
}

void TCargo_Item_List::Set_Empire(std::uint16_t empire) {
  for (const auto& item : m_items)
    if (item->Kind == Cargo_Kind::Population || item->Kind == Cargo_Kind::Unit)
      item->Empire_Id = empire;
}

void TCargo_Item_List::Set_Population_Mood(std::int32_t anger, float loyalty) {
  for (const auto& item : m_items)
    if (item->Kind == Cargo_Kind::Population) {
      item->Anger = anger;
      item->Loyalty = loyalty;
    }
}

void TCargo_Item_List::Mark_Turn(std::uint16_t empire, std::int32_t turn) {
  for (const auto& item : m_items)
    if (TVehicle_Design* design =
            item->Kind == Cargo_Kind::Unit ? item->Get_Unit_Design() : nullptr)
      design->Set_Seen_Turn(empire, turn);
}

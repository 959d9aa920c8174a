// Spreading a hit over a cargo list, repairing its facilities and units in
// the empire's repair order, scrapping items and refitting units.

#include "core/Global.h"
#include "core/Global_Random.h"
#include "empire/CargoItemList.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_DamageTypes.h"
#include "gamedata/Datafile_Facility.h"

namespace {

// Whether a hit of the type can reach an item of this kind at all.
bool Reaches(const TCargo_Item& item, const TDamage_Type& type) {
  // The kinds are tested in this order, and each of the first three has its own value in the
  // damage type; zero or less there means the hit passes such an item by.
  if (item.Population()) return Damage_Population_Factor(type) > 0;
  if (item.Facility()) return Damage_Facility_Percent(type) > 0;
  if (item.Get_Unit_Payload()) return Damage_Unit_Percent(type) > 0;
  // Other kinds have no value in the damage type, so they are reached whenever they hold a
  // payload.
  return item.Has_Payload();
}

// Whether the item meets the type's target requirements for the empire
// that owns the list's carrier: a facility is bound with its level, a unit
// as itself.
bool Meets_Target_Requirements(const TCargo_Item& item, const TDamage_Type& type,
                               const TEmpire* empire) {
  if (const TCargo_Item_Facility* f = item.Facility())
    return Damage_Target_Allowed(type, empire, Formula_Slot::Facility,
                                 static_cast<const TFacility*>(Get_Facility(f->Facility_Id)),
                                 f->Level, 0);
  if (item.Get_Unit_Payload())
    return Damage_Target_Allowed(type, empire, Formula_Slot::Unit_Cargo_Item, &item, 0, 0);
  // Population and the remaining kinds bind no target, so only requirements that need none can
  // tell them apart here.
  return Damage_Target_Allowed(type, empire, 0, {}, 0, 0);
}

}  // namespace

// The result tells whether the list is left without cargo besides supplies and ordnance, even when
// nothing was hit; whether the hit landed is in hit.Hit.
bool TCargo_Item_List::Apply_Damage(TCargo_Hit& hit) {
  hit.Hit = false;
  const TDamage_Type* type = Cargo_Damage_Type(hit.Damage_Type);
  if (hit.Damage > 0 && !m_items.empty() && type) {
    // The walk starts after a random item and visits each place at most
    // once; an item moving into a destroyed one's place is passed over, and
    // after the last place the walk goes on at the first.
    std::int32_t position = Random_Integer(1, Count());
    // The same hit record goes to one item after another, so the flag is gathered here and a later
    // item cannot wipe out an earlier success.
    bool hit_any = false;
    const TEmpire* owner = m_owner ? m_owner->Get_Owner_Empire_Object() : nullptr;
    // Count() is read anew each round, so a destroyed item also lowers the number of visits still
    // allowed.
    for (std::int32_t visits = 0; visits < Count() && hit.Damage > 0; ++visits) {
      // The test is >= because deleting the last item leaves position beyond the end: with 4 items
      // and place 4 destroyed, Count() is 3, position is 4, and the walk goes on at 1.
      position = position >= Count() ? 1 : position + 1;
      TCargo_Item& item = *Get_Item(position);
      if (!Reaches(item, *type) || !Meets_Target_Requirements(item, *type, owner)) continue;
      const bool destroyed = item.Apply_Damage(hit);
      hit_any |= hit.Hit;
      // The reference item must not be used after this deletion.
      if (destroyed) Delete_Item(position, false);
      if (m_items.empty()) break;
    }
    hit.Hit = hit_any;
    // One recalculation after the walk stands for all deletions made in it.
    if (hit.Recalculate) Recalculate_Owner();
  }
  return !Has_Cargo_Besides_Supplies_Ordnance();
}

// Unlike the spread hit, this one goes to the named item without testing reach or target
// requirements. An unknown id returns false and leaves hit as it was.
bool TCargo_Item_List::Apply_Damage_To_Item(std::int32_t item_id, TCargo_Hit& hit) {
  TCargo_Item* item = Get_Item_By_Id(item_id);
  if (!item) return false;
  const bool destroyed = item->Apply_Damage(hit);
  if (destroyed) Delete_Item_By_Id(item_id, hit.Recalculate);
  return destroyed;
}

// Clearing hit.Hit first makes a missing id or an item without a unit read as a miss. True is
// returned only when the unit was destroyed.
bool TCargo_Item_List::Damage_Unit_Item(std::int32_t item_id, TCargo_Hit& hit) {
  hit.Hit = false;
  const TCargo_Item* item = Get_Item_By_Id(item_id);
  return item && item->Get_Unit_Payload() && Apply_Damage_To_Item(item_id, hit);
}

void TCargo_Item_List::m_repair_kind(std::uint8_t kind, std::uint16_t empire, double& points,
                                     int sort_from) {
  // The list holds places, not ids, so the order of the items must stand until the last repair is
  // done.
  TLongintList indexes;
  for (std::int32_t n = 1; n <= Count(); ++n)
    if (Get_Item(n)->Kind == kind && Get_Item(n)->Has_Payload() && Get_Item(n)->Get_Damage() > 0)
      indexes.Add(n);
  if (indexes.Count() == 0) return;
  // sort_from is the smallest number of damaged items that gets sorted: 1 for facilities, 2 for
  // units.
  if (indexes.Count() >= sort_from) {
    TCargo_Sort_Keys keys{};
    keys[0] = {1, 1};
    Sort_Cargo_Items(indexes, keys, empire, *this);
  }
  // Repair gets points by reference, so each item leaves the rest to the next and sorting decides
  // who goes short; what remains returns to the caller.
  for (std::int32_t n = 1; n <= indexes.Count() && points > 0; ++n)
    Get_Item(indexes.Get_Item(n))->Repair(empire, points);
}

void TCargo_Item_List::Repair_Facilities(std::uint16_t empire, double& points) {
  m_repair_kind(Cargo_Kind::Facility, empire, points, 1);
}

void TCargo_Item_List::Repair_Units(std::uint16_t empire, double& points) {
  m_repair_kind(Cargo_Kind::Unit, empire, points, 2);
}

// Only credits the value and leaves the item in place, so callers must delete it afterwards.
void TCargo_Item_List::m_scrap(const TCargo_Item& item, std::uint16_t empire,
                               const TCargo_Cost_Percentages& p, TResource_Amounts& total) const {
  const TResource_Amounts value = item.Get_Scrap_Value(empire, p);
  TEmpire* owner = Empire_List ? Empire_List->Get_Empire(empire) : nullptr;
  for (std::size_t r = 0; r < 3; ++r) {
    // Stored amounts are shifted by one place: value[0] goes to entry 1 and value[2] to entry 3.
    // Without the empire, total is still counted.
    if (owner) owner->Stored_Amounts[r + 1] = Add_Capped(owner->Stored_Amounts[r + 1], value[r]);
    total[r] = Add_Capped(total[r], value[r]);
  }
}

std::int32_t TCargo_Item_List::Scrap_All(std::uint16_t empire, const TCargo_Cost_Percentages& p,
                                         TResource_Amounts& total) {
  for (const auto& item : m_items) m_scrap(*item, empire, p, total);
  // The count has to be taken before Clear() empties the list.
  const std::int32_t scrapped = Count();
  Clear();
  return scrapped;
}

std::int32_t TCargo_Item_List::Scrap_Items(const TLongintList& ids, std::uint16_t empire,
                                           const TCargo_Cost_Percentages& p,
                                           TResource_Amounts& total, bool recalculate) {
  std::int32_t scrapped = 0;
  // Each id is looked up afresh because a deletion shifts the places behind it. An id given twice
  // finds nothing the second time and is neither paid nor counted again.
  for (std::int32_t n = 1; n <= ids.Count(); ++n)
    if (const std::int32_t index = m_index_of_id(ids.Get_Item(n))) {
      m_scrap(*Get_Item(index), empire, p, total);
      Delete_Item(index);
      ++scrapped;
    }
  if (recalculate) Recalculate_Owner();
  return scrapped;
}

std::int32_t TCargo_Item_List::Scrap_Item(std::int32_t item_id, std::uint16_t empire,
                                          const TCargo_Cost_Percentages& p,
                                          TResource_Amounts& total, bool recalculate) {
  std::int32_t scrapped = 0;
  // Place 0 means not found, and ids of zero or less are not looked up at all.
  if (const std::int32_t index = item_id > 0 ? m_index_of_id(item_id) : 0) {
    m_scrap(*Get_Item(index), empire, p, total);
    Delete_Item(index);
    scrapped = 1;
  }
  if (recalculate) Recalculate_Owner();
  return scrapped;
}

void TCargo_Item_List::Refit_Units(std::uint16_t empire, const TLongintList& old_designs,
                                   const TLongintList& new_designs) {
  for (const auto& item : m_items) {
    TCargo_Item_Unit* unit = item->Get_Unit_Payload();
    if (!unit || unit->Empire_Id != empire) continue;
    const std::int32_t b = old_designs.Index_Of(unit->Design_Id);
    // The two lists are paired by place, and a missing or zero partner keeps the old design. With
    // old 12, 15, 20 and new 31, 0, design 12 becomes 31 while 15 and 20 stay. Each unit is looked
    // up once, so replacements do not chain.
    if (b > 0 && b <= new_designs.Count() && new_designs.Get_Item(b) != 0)
      unit->Setup(empire, unit->Vehicle_Type, new_designs.Get_Item(b), true);
  }
}

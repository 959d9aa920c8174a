// A cargo list's abilities, life cycle, saved record, ids and the adding of
// items.

#include "empire/CargoItemList.h"

#include <algorithm>
#include <cmath>

#include "core/Value_Streams.h"
#include "empire/Empire_Checks.h"
#include "empire/Race.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_Facility.h"
#include "gamedata/Datafile_GameSettings.h"

namespace {

// Far more items than any list holds; a larger stored count marks a
// damaged record. A stored item takes at least six bytes.
constexpr std::int64_t Most_Stored_Items = 1000000;
constexpr std::int64_t Smallest_Item_Bytes = 6;

// The largest share of its structure a facility may have lost and still give its abilities.
// Without loaded game settings the share is one half.
float Cargo_Share_Factor() {
  return Game_Settings ? Game_Settings->Cargo_Ability_Share_Factor : 0.5f;
}

void Collect_Population(const TCargo_Item& item, const TAbility_Query& query) {
  std::uint16_t race_id = 0, empire = 0;
  std::int32_t amount = 0;
  item.Get_Population_Details(race_id, empire, amount);
  // Groups of the empire the query is for are passed over here, as are empty groups, so only
  // foreign groups go on to their race.
  if (empire == query.Empire || amount <= 0 || !Race_List) return;
  TRace* race = Race_List->Get_Race(race_id);
  if (!race) return;
  TAbility_Query own = query;
  // The copy is redirected to the group's own empire, so the race answers for that empire and not
  // for the one that asked. The caller's query stays unchanged for the items that follow.
  own.Empire = empire;
  own.Scope_Override = 2;
  race->Get_Abilities().Collect_Abilities(own);
}

void Collect_Facility(const TCargo_Item& item, const TAbility_Query& query) {
  std::int32_t facility_id = 0, level = 0, damage = 0, structure = 0;
  item.Get_Facility_Details(facility_id, level, damage, structure);
  // Damage exactly at the limit still counts: with structure 100 and a factor of 0.5, damage 50
  // gives the abilities and 51 does not.
  if (static_cast<double>(damage) > static_cast<double>(structure) * Cargo_Share_Factor()) return;
  TFacility* facility = Get_Facility(facility_id);
  if (!facility) return;
  TAbility_Query own = query;
  // The item's level travels in the query because the facility object is looked up by id alone and
  // does not know which level stands here.
  own.Context_Value = level;
  facility->f_abilities.Collect_Abilities(own);
}

}  // namespace

void TCargo_Item_List_Abilities::Collect_Abilities(const TAbility_Query& query) {
  const TSpace_Object* owner = m_list.Get_Owner();
  // The place and the carried-units rule below both come from the owner, so a list without one
  // gives no abilities.
  if (!owner) return;
  TAbility_Query own = query;
  // Must be set before the loop: the unit holder reads it to decide whether a unit needs the
  // capability to share its abilities. Only a unit group lets every unit answer.
  own.Carried_Units_Only = owner->Get_Kind() != Space_Object_Kind::Unit_Group;
  own.System = owner->System;
  own.Location = owner->Sector;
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
        // The holder keeps just a reference to the item and lives for this one statement.
        TCargo_Item_Unit_Abilities(item).Collect_Abilities(own);
        break;
      default:
        break;
    }
  }
}

// ---- Life cycle, persistence ----

TCargo_Item_List::TCargo_Item_List(TSpace_Object* owner)
    : m_owner(owner), m_abilities(*this, Ability_Owner::Space_Object) {}

void TCargo_Item_List::Assign(const TCargo_Item_List& source, bool recalculate) {
  // Without this test, assigning a list to itself would clear the items it is about to copy.
  if (&source == this) return;
  Clear();
  for (const auto& item : source.m_items) m_append().Assign(*item);
  // The copied items keep their ids, so the counter has to come along for numbering to go on from
  // the same point.
  m_next_id = source.m_next_id;
  if (recalculate) Recalculate_Owner();
}

// The order is count, items, last id. Load reads in the same order, so a change here needs the
// same change there.
bool TCargo_Item_List::Save(TWriter& writer) const {
  Stream_Write_Longint(writer, Count());
  for (const auto& item : m_items) item->Save(writer);
  Stream_Write_Longint(writer, m_next_id);
  return true;
}

bool TCargo_Item_List::Load(TReader& reader) {
  Clear();
  // The count is checked against both limits before any item is made, so a damaged record cannot
  // ask for a huge list.
  const std::int32_t count = Read_Longint_Count(reader, Most_Stored_Items, Smallest_Item_Bytes);
  for (std::int32_t n = 0; n < count; ++n) m_append().Load(reader);
  m_next_id = Stream_Read_Longint(reader);
  return true;
}

void TCargo_Item_List::After_Load() {
  for (const auto& item : m_items) item->After_Load();
}

void TCargo_Item_List::Recalculate_Owner() const {
  if (m_owner) m_owner->Recalculate_Values();
}

// ---- Access and ids ----

TCargo_Item& TCargo_Item_List::m_append() {
  // Each item is allocated on its own, so references and pointers to items stay valid when the
  // vector grows. They end only when the item is deleted or the list cleared.
  m_items.push_back(std::make_unique<TCargo_Item>(this));
  return *m_items.back();
}

TCargo_Item* TCargo_Item_List::Get_Item(std::int32_t index) const {
  return index >= 1 && index <= Count() ? m_items[std::size_t(index - 1)].get() : nullptr;
}

std::int32_t TCargo_Item_List::m_index_of_id(std::int32_t id) const {
  for (std::int32_t n = 1; n <= Count(); ++n)
    if (m_items[std::size_t(n - 1)]->Id == id) return n;
  // 0 means not found. It lies outside the 1-based range, so Get_Item turns it into nullptr and
  // Delete_Item removes nothing.
  return 0;
}

TCargo_Item* TCargo_Item_List::Get_Item_By_Id(std::int32_t id) const {
  return Get_Item(m_index_of_id(id));
}

std::int32_t TCargo_Item_List::Next_Item_Id() {
  // At most one id per item can be taken, so the search ends.
  do {
    // After 7 comes 8, or 9 if an item already holds 8. The last id, or a negative value from a
    // record, leads back to 1.
    m_next_id = m_next_id >= Last_Cargo_Item_Id || m_next_id < 0 ? 1 : m_next_id + 1;
  } while (m_index_of_id(m_next_id) != 0);
  return m_next_id;
}

std::int32_t TCargo_Item_List::Add_Item_Copy(const TCargo_Item& item, bool recalculate,
                                             std::uint16_t new_owner) {
  const std::int32_t id = Next_Item_Id();
  TCargo_Item& copy = m_append();
  copy.Assign(item);
  // Has to follow Assign, which also copies the source's id.
  copy.Set_Id(id);
  if (new_owner != 0) copy.Set_Owner_Empire(new_owner);
  if (recalculate) Recalculate_Owner();
  return id;
}

void TCargo_Item_List::Delete_Item(std::int32_t index, bool recalculate) {
  // Later items move down by one, so indexes above this one that a caller still holds go stale. An
  // index out of range removes nothing, yet the recalculation below still runs if asked for.
  if (index >= 1 && index <= Count()) m_items.erase(m_items.begin() + (index - 1));
  if (recalculate) Recalculate_Owner();
}

void TCargo_Item_List::Delete_Item_By_Id(std::int32_t id, bool recalculate) {
  if (const std::int32_t index = m_index_of_id(id)) Delete_Item(index, recalculate);
}

std::int32_t TCargo_Item_List::Delete_Items(const TLongintList& ids, bool recalculate) {
  std::int32_t deleted = 0;
  // Each id is looked up afresh because every deletion shifts the indexes. Ids not found are
  // skipped and not counted, and the owner is recalculated once at the end, not per item.
  for (std::int32_t n = 1; n <= ids.Count(); ++n)
    if (const std::int32_t index = m_index_of_id(ids.Get_Item(n))) {
      Delete_Item(index);
      ++deleted;
    }
  if (recalculate) Recalculate_Owner();
  return deleted;
}

void TCargo_Item_List::Set_Owner_Empire_All(std::uint16_t empire) {
  for (const auto& item : m_items) item->Set_Owner_Empire(empire);
}

// ---- Adding ----

void TCargo_Item_List::Add_Population(std::uint16_t empire, std::uint16_t race, std::int32_t amount,
                                      std::int32_t happiness, float rate, bool recalculate) {
  TCargo_Item* group = nullptr;
  for (const auto& item : m_items)
    if (const TCargo_Item_Population* p = item->Population();
        p && p->Race_Id == race && p->Empire_Id == empire) {
      group = item.get();
      break;
    }
  if (group) {
    TCargo_Item_Population& p = *group->Population();
    const std::int64_t total = std::int64_t(p.Amount) + amount;
    // Happiness and rate become averages weighted by amount: 100 at happiness 50 joined by 50 at
    // 80 give (5000 + 4000) / 150 = 60. A total below 1 skips this, which also avoids dividing by
    // zero, and the passed values are stored as they are.
    if (total >= 1) {
      // Weighted in 64 bits: amounts near the 32-bit limit times a value.
      happiness = static_cast<std::int32_t>(
          (std::int64_t(p.Happiness) * p.Amount + std::int64_t(happiness) * amount) / total);
      rate = static_cast<float>(
          std::trunc((double(p.Amount) * p.Rate + double(amount) * rate) / double(total)));
    }
    // The fields are filled by position, race before empire, the reverse of this method's
    // parameters. The sum is held to the 32-bit range.
    p = {race, empire,
         static_cast<std::int32_t>(std::clamp<std::int64_t>(total, INT32_MIN, INT32_MAX)),
         happiness, rate};
  } else {
    TCargo_Item& item = m_append();
    item.Make_Population(race, empire, amount, happiness, rate);
    item.Set_Id(Next_Item_Id());
  }
  if (recalculate) Recalculate_Owner();
}

void TCargo_Item_List::Add_Facility(std::uint16_t empire, std::int32_t facility_id,
                                    std::int32_t level, std::int32_t damage, bool recalculate) {
  const std::int32_t id = Next_Item_Id();
  TCargo_Item& item = m_append();
  item.Make_Facility(empire, facility_id, level, damage);
  item.Set_Id(id);
  if (recalculate) Recalculate_Owner();
}

std::int32_t TCargo_Item_List::Add_Unit(std::uint16_t empire, std::int32_t vehicle_type,
                                        std::int32_t design_id, bool fill_stores,
                                        bool recalculate) {
  const std::int32_t id = Next_Item_Id();
  TCargo_Item& item = m_append();
  item.Set_Id(id);
  item.Make_Unit(empire, vehicle_type, design_id, fill_stores);
  if (recalculate) Recalculate_Owner();
  return id;
}

void TCargo_Item_List::Add_Amount_Of(const TCargo_Item& item, double n, bool recalculate,
                                     std::uint16_t new_owner) {
  // Population is added in whole numbers, so 2.9 adds 2, and it merges through Add_Population.
  // Stores go to carried units first and ignore the new owner. For a facility or unit nothing
  // happens, not even the recalculation.
  if (const TCargo_Item_Population* p = item.Population())
    Add_Population(new_owner != 0 ? new_owner : p->Empire_Id, p->Race_Id, Cargo_Whole(n),
                   p->Happiness, p->Rate, recalculate);
  else if (item.Get_Kind() == Cargo_Kind::Supplies && item.Is_Divisible())
    Add_Supplies(recalculate, true, n);
  else if (item.Get_Kind() == Cargo_Kind::Ordnance && item.Is_Divisible())
    Add_Ordnance(recalculate, true, n);
}

// What a construction queue may take: the checks an item must pass to be
// added, what the owning object can build, and the upkeep that removes or
// retargets items the object can no longer build.

#include <algorithm>

#include "core/Lists_LongIntList.h"
#include "empire/CargoItemList.h"
#include "empire/ConstructionQueue.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_Facility.h"

namespace {

// Decides whether an item may join a queue and later removes or updates items when circumstances
// change. Can_Add_Item picks one check by kind, and each check first asks the owning object
// whether it can build that sort of thing, then tests the target, room or stock, and research.
// Update_Conditions applies a looser test to items already queued, while Refresh_Facility_Items
// builds the upgrade items anew through the full check. The remaining routines move design items
// to new ids. Facility, design and upgrade items never pass the checks in a queue without an
// owning object.
constexpr std::uint8_t Facility_Cargo_Kind = 2;

// Entry numbers in the queue's section of the string table; they must stay in step with that
// table.
enum Reason_Text : int {
  Text_No_Facility = 6,
  Text_No_Room = 7,
  Text_No_Cargo = 8,
  Text_Cannot = 10,
  Text_Facility_Not_Researched = 11,
  Text_Too_Few_To_Upgrade = 12,
  Text_None_To_Upgrade = 13,
  Text_No_Design = 14,
  Text_Not_Own_Design = 15,
  Text_Design_Not_Researched = 16,
};

// The text, a blank, the name, a blank and the second text.
std::string Cannot_Text(const std::string& name, int second) {
  return Construction_Queue_Text(Text_Cannot) + ' ' + name + ' ' + Construction_Queue_Text(second);
}

TEmpire* Empire_Of(std::uint16_t id) {
  // Id 0 means no empire, so callers get nullptr for an unowned object as well as for a list that
  // is not loaded.
  return id != 0 && Empire_List ? Empire_List->Get_Empire(id) : nullptr;
}

// False with the reason.
bool Refuse(std::string& reason, std::string text) {
  // Returning false from here lets a check set its reason and refuse in a single return statement.
  reason = std::move(text);
  return false;
}

}  // namespace

// ---- What the owning object can build ----

bool TConstruction_Queue::Can_Build_Vehicles() const {
  // The object's four build queries differ only in their number: 1 is used for vehicles, 2 for
  // units, 3 for facilities and 4 for upgrades.
  return m_owner_object && m_owner_object->Can_Build_1();
}

bool TConstruction_Queue::Can_Build_Units() const {
  return m_owner_object && m_owner_object->Can_Build_2();
}

bool TConstruction_Queue::Can_Build_Facilities() const {
  return m_owner_object && m_owner_object->Can_Build_3();
}

bool TConstruction_Queue::Can_Upgrade_Facilities() const {
  return m_owner_object && m_owner_object->Can_Build_4();
}

void TConstruction_Queue::Get_Base_Rate(TResource_Amounts& rates) const {
  // Without an owning object the caller gets zero rates, not whatever the array held before.
  rates.fill(0);
  if (m_owner_object) m_owner_object->Get_Resource_Production(rates);
}

// ---- Checks ----

bool TConstruction_Queue::Can_Add_Item(std::uint8_t kind, std::int32_t target_id,
                                       std::uint16_t count, std::uint16_t level,
                                       std::string& reason) {
  reason.clear();
  switch (kind) {
    case Queue_Item_Facility:
      return m_can_add_facility(target_id, count, level, reason);
    case Queue_Item_Upgrade:
      return m_can_add_upgrade(target_id, count, reason);
    case Queue_Item_Design:
      return m_can_add_design(target_id, reason);
    default:
      return true;
  }
}

bool TConstruction_Queue::m_can_add_facility(std::int32_t facility_id, std::uint16_t count,
                                             std::uint16_t level, std::string& reason) {
  // Refuses with an empty reason. It must stay first, because it also proves that the owning
  // object exists, and the lines below use that object without testing it.
  if (!Can_Build_Facilities()) return false;
  TFacility* facility = Get_Facility(facility_id);
  if (!facility) return Refuse(reason, Construction_Queue_Text(Text_No_Facility));
  const std::uint16_t owner = Get_Owner_Empire();
  if (!m_owner_object->Get_Cargo()) return Refuse(reason, Construction_Queue_Text(Text_No_Cargo));
  const double used = m_owner_object->Get_Cargo_Used_By_Kind(Facility_Cargo_Kind);
  const double capacity = m_owner_object->Get_Cargo_Capacity_By_Kind(Facility_Cargo_Kind);
  const double one = facility->Evaluate_Level_Formula(owner, level);
  // Space already promised to queued facilities counts as used, and filling the cargo exactly is
  // allowed. With capacity 20, 12 used, 5 queued and 1 space each, adding 3 reaches 20 and passes,
  // while adding 4 is refused.
  if (Get_Queued_Facility_Space() + used + count * one > capacity)
    return Refuse(reason, Construction_Queue_Text(Text_No_Room));
  TEmpire* empire = Empire_Of(owner);
  // Research and requirements belong to an empire, so for an unowned object the check ends with
  // room alone.
  if (!empire) return true;
  if (empire->Get_Research().Get_Facility_Level(facility_id) < level)
    return Refuse(reason, Cannot_Text(facility->f_name, Text_Facility_Not_Researched));
  TRequirements& requirements = facility->f_requirements;
  // The requirements are the facility's own and not a local copy. Object, system and count
  // therefore have to be set again before each evaluation, or it would use those of an earlier
  // check.
  requirements.Add_Object_Binding(Formula_Slot::Space_Object, m_owner_object, 0);
  const TSystem* system = System_List ? System_List->Get_System(m_owner_object->System) : nullptr;
  requirements.Add_Object_Binding(Formula_Slot::Star_System, system, 0);
  requirements.Add_Variable("[%NumQueueItemsAdding%]", count);
  std::vector<std::string> failed;
  const bool usable = requirements.Evaluate_Usage(empire, empire->Get_Race(), &failed, level);
  // Only the first failed requirement is shown. The result itself comes from the evaluation, not
  // from whether this list is empty.
  if (!failed.empty()) reason = failed.front();
  return usable;
}

bool TConstruction_Queue::m_can_add_upgrade(std::int32_t facility_id, std::uint16_t count,
                                            std::string& reason) {
  if (!Can_Upgrade_Facilities()) return false;
  if (!Get_Facility(facility_id)) return Refuse(reason, Construction_Queue_Text(Text_No_Facility));
  const TCargo_Item_List* cargo = m_owner_object->Get_Cargo();
  const std::int32_t carried = cargo ? cargo->Count_Facility(facility_id) : 0;
  // Facilities already spoken for by queued upgrades cannot be promised twice. With 5 carried and
  // 3 queued, 2 more pass and 3 more are refused. An object without cargo counts as carrying none.
  if (carried < count + Count_Queued_Upgrades(facility_id))
    return Refuse(reason, Construction_Queue_Text(Text_Too_Few_To_Upgrade));
  if (carried == 0) return Refuse(reason, Construction_Queue_Text(Text_None_To_Upgrade));
  return true;
}

bool TConstruction_Queue::m_can_add_design(std::int32_t design_id, std::string& reason) {
  const TVehicle_Design* design =
      Vehicle_Design_List ? Vehicle_Design_List->Get_Design_By_Id(design_id) : nullptr;
  if (!design) return Refuse(reason, Construction_Queue_Text(Text_No_Design));
  // Units and other vehicles depend on separate abilities of the object. A refusal here leaves the
  // reason empty.
  if (design->Is_Unit() ? !Can_Build_Units() : !Can_Build_Vehicles()) return false;
  const std::uint16_t owner = Get_Owner_Empire();
  // Owner 0 skips both this test and the next, so an unowned object may take any empire's design
  // that it is able to build.
  if (owner != 0 && owner != design->Empire_Id)
    return Refuse(reason, Construction_Queue_Text(Text_Not_Own_Design) + ' ' + design->Name + '.');
  if (owner != 0 && !design->Can_Be_Built())
    return Refuse(reason, Cannot_Text(design->Name, Text_Design_Not_Researched));
  return true;
}

// ---- Upkeep ----

template <class TDoomed>
void TConstruction_Queue::m_delete_items(TDoomed doomed) {
  // The remaining items keep their order, and the removed ones are destroyed, so pointers to them
  // must not be kept.
  std::erase_if(m_items, [&doomed](const auto& item) { return doomed(*item); });
}

void TConstruction_Queue::Update_Conditions() {
  // The abilities are asked once up front, because they depend on the object and not on the item
  // being tested.
  const bool vehicles = Can_Build_Vehicles(), units = Can_Build_Units();
  const bool facilities = Can_Build_Facilities(), upgrades = Can_Upgrade_Facilities();
  const TCargo_Item_List* cargo = m_owner_object ? m_owner_object->Get_Cargo() : nullptr;
  const TEmpire* empire = Empire_Of(Get_Owner_Empire());
  m_delete_items([&](const TConstruction_Queue_Item& item) {
    switch (item.Kind) {
      case Queue_Item_Facility:
        return !facilities;
      case Queue_Item_Design: {
        const TVehicle_Design* design = item.Get_Design();
        if (!design) return true;
        // A unit goes when units cannot be built. Any other design goes only if vehicles cannot be
        // built and it is also a ship or base.
        return design->Is_Unit() ? !units : !vehicles && design->Is_Ship_Or_Base();
      }
      case Queue_Item_Upgrade: {
        if (!upgrades) return true;
        // With no cargo to count, the upgrade is kept.
        if (!cargo) return false;
        const std::int32_t reached =
            empire ? empire->Get_Research().Get_Facility_Level(item.Target_Id) : 0;
        // An upgrade has lost its purpose once no carried facility of that type is below the
        // researched level.
        return cargo->Count_Facilities_Below_Level(item.Target_Id, reached) == 0;
      }
      default:
        return true;
    }
  });
}

void TConstruction_Queue::Refresh_Facility_Items() {
  // The old upgrades must go first, since m_can_add_upgrade counts queued ones against the cargo.
  // With 5 carried and an old upgrade of 5 still queued, a new one for 5 would be refused. They
  // are dropped even when the return below finds no empire or object.
  m_delete_items(
      [](const TConstruction_Queue_Item& item) { return item.Kind == Queue_Item_Upgrade; });
  const TEmpire* empire = Empire_Of(Get_Owner_Empire());
  if (!empire || !m_owner_object) return;
  const TEmpire_Research& research = empire->Get_Research();
  TLongintList types, levels, counts;
  research.Get_Upgradable_Facilities_In_Cargo(m_owner_object->Id, TLongintList(), types, levels,
                                              counts);
  std::string reason;
  for (int n = 1; n <= types.Count(); ++n)
    Add_Item(Queue_Item_Upgrade, types.Get_Item(n), static_cast<std::uint16_t>(levels.Get_Item(n)),
             static_cast<std::uint16_t>(counts.Get_Item(n)), true, reason);
  for (const auto& item : m_items) {
    if (item->Kind != Queue_Item_Facility) continue;
    const std::int32_t reached = research.Get_Facility_Level(item->Target_Id);
    if (item->Level < reached)
      item->Init(Queue_Item_Facility, item->Target_Id, item->Count,
                 static_cast<std::uint16_t>(reached));
  }
}

void TConstruction_Queue::Replace_Design_Ids(const std::vector<std::int32_t>& old_ids,
                                             const std::vector<std::int32_t>& new_ids) {
  // Runs from the back because Delete_Item moves later items down one place, and those have been
  // handled by then.
  for (int index = Count(); index >= 1; --index) {
    TConstruction_Queue_Item& item = *Get_Item(index);
    if (item.Kind != Queue_Item_Design) continue;
    // Each item is looked up once by its old id, so replacements do not chain: with 4 to 5 and 5
    // to 4, the two designs simply trade places.
    const auto found = std::find(old_ids.begin(), old_ids.end(), item.Target_Id);
    const auto place = static_cast<std::size_t>(found - old_ids.begin());
    if (found == old_ids.end() || place >= new_ids.size()) continue;
    item.Set_Target_Id(new_ids[place]);
    // A new id of 0 means the design has no successor. With old ids 7, 9 and new ids 12, 0, items
    // of design 7 become 12 and those of 9 are deleted.
    if (new_ids[place] == 0) Delete_Item(index);
  }
}

std::int32_t TConstruction_Queue::Retarget_Unstarted_Design_Items(std::int32_t design_id,
                                                                  std::int32_t new_id) {
  std::int32_t units = 0;
  for (const auto& item : m_items) {
    // An item with work paid in stays on its old design and is left out of the sum.
    if (item->Kind != Queue_Item_Design || item->Target_Id != design_id || item->Has_Progress())
      continue;
    item->Set_Target_Id(new_id);
    units += item->Count;
  }
  return units;
}

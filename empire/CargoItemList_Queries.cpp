// A cargo list's stores, totals, counts, facility and owner queries and
// texts.

#include <algorithm>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Formats.h"
#include "empire/CargoItemList.h"
#include "empire/Race.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesign_Component.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_Facility.h"
#include "gamedata/Datafile_ShipComponent.h"

namespace {

// Units of vehicle types with this capability fight on the ground.
constexpr int Capability_Ground_Troops = 19;
// Facilities that generate supplies, whose ability counts once per
// empire, and that build.
constexpr std::uint16_t Ability_Supply_Generation = 172, Ability_Once_Per_Empire = 114,
                        Ability_Construction = 156;

// Partial sums of cargo stay within two billion either way.
double Capped(double sum) {
  // The cap is applied after each addition and not once at the end, so 1,999,999,999 plus 5
  // becomes 2,000,000,000, and a later negative part counts down from there.
  return std::clamp(sum, -2000000000.0, 2000000000.0);
}

// Positions run from 1 to Count(), which is why the result of Get_Item is dereferenced without a
// null check. The whole list is walked even when a caller just asks whether the count is above 0.
template <class F>
std::int32_t Count_If(const TCargo_Item_List& list, F test) {
  std::int32_t count = 0;
  for (std::int32_t n = 1; n <= list.Count(); ++n)
    if (test(*list.Get_Item(n))) ++count;
  return count;
}

// There is no separate test here: callers that want one kind of item return 0 for the others.
template <class F>
std::int32_t Capped_Sum(const TCargo_Item_List& list, F value) {
  std::int32_t sum = 0;
  for (std::int32_t n = 1; n <= list.Count(); ++n) sum = Add_Capped(sum, value(*list.Get_Item(n)));
  return sum;
}

// The test runs before the space is asked for, so Get_Cargo_Space is called just for items that
// count. The empire is handed on to it and plays no part in choosing the items.
template <class F>
double Space_Sum(const TCargo_Item_List& list, std::uint16_t empire, F test) {
  double sum = 0;
  for (std::int32_t n = 1; n <= list.Count(); ++n)
    if (const TCargo_Item& item = *list.Get_Item(n); test(item))
      sum = Capped(sum + item.Get_Cargo_Space(empire));
  return sum;
}

template <class F>
TResource_Amounts View_Sum(const TCargo_Item_List& list, F view) {
  TResource_Amounts total{};
  for (std::int32_t n = 1; n <= list.Count(); ++n) {
    const TResource_Amounts amounts = view(*list.Get_Item(n));
    // The three resources are added one by one, so a total that reaches its limit does not hold
    // back the other two.
    for (std::size_t r = 0; r < 3; ++r) total[r] = Add_Capped(total[r], amounts[r]);
  }
  return total;
}

// The payload is tested first, so the capability is asked of unit items alone.
bool Is_Ground_Troop(const TCargo_Item& item) {
  return item.Get_Unit_Payload() && item.Unit_Has_Capability(Capability_Ground_Troops);
}

}  // namespace

// ---- Supplies and ordnance ----

TCargo_Item* TCargo_Item_List::m_first_of_kind(std::uint8_t kind) const {
  // An item of the right kind but without a payload is passed over. The list keeps ownership: the
  // pointer is good only until that item is removed, and callers must expect null when nothing
  // matches.
  for (const auto& item : m_items)
    if (item->Get_Kind() == kind && item->Has_Payload()) return item.get();
  return nullptr;
}

// Adds up every item of the kind, not just the one m_first_of_kind finds: stores of 30 and 20 give
// 50. A list without supplies gives 0.
double TCargo_Item_List::Get_Supplies() const {
  double sum = 0;
  for (const auto& item : m_items)
    if (item->Get_Kind() == Cargo_Kind::Supplies) sum += item->Get_Amount();
  return sum;
}

double TCargo_Item_List::Get_Ordnance() const {
  double sum = 0;
  for (const auto& item : m_items)
    if (item->Get_Kind() == Cargo_Kind::Ordnance) sum += item->Get_Amount();
  return sum;
}

// Sets an absolute amount on the first store of the kind and creates that store when there is
// none. Any kind other than Supplies is handled as ordnance, so callers must pass one of these
// two.
void TCargo_Item_List::m_set_store(std::uint8_t kind, bool recalculate, double amount) {
  TCargo_Item* store = m_first_of_kind(kind);
  if (!store) {
    // A new store is made empty and given its id first; the amount then goes through the same
    // setter as for a store that was already there.
    store = &m_append();
    kind == Cargo_Kind::Supplies ? store->Make_Supplies(0) : store->Make_Ordnance(0);
    store->Set_Id(Next_Item_Id());
  }
  // Amounts are doubles in the interface but are stored as float, so whole numbers above
  // 16,777,216 may be rounded: 16,777,217 is kept as 16,777,216.
  kind == Cargo_Kind::Supplies ? store->Set_Supplies_Amount(float(amount))
                               : store->Set_Ordnance_Amount(float(amount));
  // Comes last so that the owner is recalculated with the new amount in place.
  if (recalculate) Recalculate_Owner();
}

void TCargo_Item_List::Set_Supplies(bool recalculate, double amount) {
  m_set_store(Cargo_Kind::Supplies, recalculate, amount);
}

void TCargo_Item_List::Set_Ordnance(bool recalculate, double amount) {
  m_set_store(Cargo_Kind::Ordnance, recalculate, amount);
}

// Adds to or, with a negative amount, takes from the stores. A positive amount may first go
// through the units, what is left goes to the first store, and a store is created when there is
// none. Taking from a list without a store does nothing.
void TCargo_Item_List::m_add_store(std::uint8_t kind, bool recalculate, bool top_up_units,
                                   double amount) {
  const bool supplies = kind == Cargo_Kind::Supplies;
  bool changed = false, touched = false;
  if (!m_items.empty() && amount != 0) {
    // Each item's answer replaces the amount and is what the next item is offered, so earlier
    // items in the list come first. A negative amount skips this step: withdrawals come from the
    // store and not from the units.
    if (!Owner_Is_Unit_Group() && amount > 0 && top_up_units)
      for (const auto& item : m_items)
        amount =
            supplies ? item->Take_Supplies_For_Unit(amount) : item->Take_Ordnance_For_Unit(amount);
    if (amount != 0)
      if (TCargo_Item* store = m_first_of_kind(kind)) {
        // Taking exactly what is there keeps the store at 0, while taking more deletes it and
        // carries no debt: 50 less 50 leaves an empty store, 50 less 80 leaves none.
        const double value = store->Get_Amount() + amount;
        touched = changed = true;
        if (value >= 0)
          supplies ? store->Set_Supplies_Amount(float(value))
                   : store->Set_Ordnance_Amount(float(value));
        else
          Delete_Item_By_Id(store->Id);
      }
  }
  // touched keeps an existing store from being set again. Without it, adding 20 to a store of 50
  // would first give 70 and then be overwritten with 20, as m_set_store replaces the amount.
  if (!touched && amount > 0) {
    // Passes false because the recalculation, if asked for, follows once below.
    m_set_store(kind, false, amount);
    changed = true;
  }
  if (recalculate && changed) Recalculate_Owner();
}

void TCargo_Item_List::Add_Supplies(bool recalculate, bool top_up_units, double amount) {
  m_add_store(Cargo_Kind::Supplies, recalculate, top_up_units, amount);
}

void TCargo_Item_List::Add_Ordnance(bool recalculate, bool top_up_units, double amount) {
  m_add_store(Cargo_Kind::Ordnance, recalculate, top_up_units, amount);
}

// Removes all items of the kind, with or without a payload, and does not recalculate the owner.
// Positions of the items behind them shift, so indexes taken earlier no longer hold.
void TCargo_Item_List::m_remove_kind(std::uint8_t kind) {
  std::erase_if(m_items, [kind](const auto& item) { return item->Get_Kind() == kind; });
}

void TCargo_Item_List::Remove_Supplies() {
  m_remove_kind(Cargo_Kind::Supplies);
}

void TCargo_Item_List::Remove_Ordnance() {
  m_remove_kind(Cargo_Kind::Ordnance);
}

// Lowers amounts and never raises them. The maximum applies to each store by itself: with a
// maximum of 100, a store of 130 drops to 100 and one of 80 stays. The owner is not recalculated
// here.
void TCargo_Item_List::Cap_Stores(double supplies_maximum, double ordnance_maximum) {
  for (const auto& item : m_items) {
    if (item->Get_Kind() == Cargo_Kind::Supplies && item->Get_Amount() > supplies_maximum)
      item->Set_Supplies_Amount(float(supplies_maximum));
    if (item->Get_Kind() == Cargo_Kind::Ordnance && item->Get_Amount() > ordnance_maximum)
      item->Set_Ordnance_Amount(float(ordnance_maximum));
  }
}

// Units of other empires in the same list are left as they are.
void TCargo_Item_List::Refill_Unit_Supplies(std::uint16_t empire) {
  for (const auto& item : m_items)
    if (item->Get_Unit_Payload() && item->Get_Unit_Empire() == empire) item->Refill_Unit_Supplies();
}

void TCargo_Item_List::Refill_Unit_Ordnance(std::uint16_t empire) {
  for (const auto& item : m_items)
    if (item->Get_Unit_Payload() && item->Get_Unit_Empire() == empire) item->Refill_Unit_Ordnance();
}

// Relies on the numeric order of the kinds: whatever lies from Population to Unit counts. A new
// kind placed outside that range would not be seen here.
bool TCargo_Item_List::Has_Cargo_Besides_Supplies_Ordnance() const {
  return Count_If(*this, [](const TCargo_Item& item) {
           return item.Get_Kind() >= Cargo_Kind::Population && item.Get_Kind() <= Cargo_Kind::Unit;
         }) > 0;
}

// ---- Totals and counts ----

std::int32_t TCargo_Item_List::Get_Total_Damage() const {
  return Capped_Sum(*this, [](const TCargo_Item& item) { return item.Get_Damage(); });
}

std::int32_t TCargo_Item_List::Get_Total_Max_Structure() const {
  return Capped_Sum(*this, [](const TCargo_Item& item) { return item.Get_Max_Structure(); });
}

// Shares Space_Sum with Sum_By_Kind and so has the same cap; the test lets every item through.
double TCargo_Item_List::Get_Total_Cargo_Space(std::uint16_t empire) const {
  return Space_Sum(*this, empire, [](const TCargo_Item&) { return true; });
}

double TCargo_Item_List::Sum_By_Kind(std::uint16_t empire, std::uint8_t kind) const {
  return Space_Sum(*this, empire, [kind](const TCargo_Item& item) { return item.Kind == kind; });
}

std::int32_t TCargo_Item_List::Get_Max_Structure_Of_Kind(std::uint8_t kind) const {
  return Capped_Sum(*this, [kind](const TCargo_Item& item) {
    return item.Kind == kind ? item.Get_Max_Structure() : 0;
  });
}

std::int32_t TCargo_Item_List::Get_Current_Structure_Of_Kind(std::uint8_t kind) const {
  return Capped_Sum(*this, [kind](const TCargo_Item& item) {
    return item.Kind == kind ? item.Get_Current_Structure() : 0;
  });
}

std::int32_t TCargo_Item_List::Get_Damage_Of_Kind(std::uint8_t kind) const {
  return Capped_Sum(
      *this, [kind](const TCargo_Item& item) { return item.Kind == kind ? item.Get_Damage() : 0; });
}

// Costs are added as plain doubles without a cap, unlike the resource amounts that View_Sum adds
// for upkeep, scrap and charge.
std::array<double, 3> TCargo_Item_List::Get_Cost_Of_Kind(std::uint16_t empire,
                                                         std::uint8_t kind) const {
  std::array<double, 3> total{};
  for (const auto& item : m_items)
    if (item->Kind == kind) {
      const std::array<double, 3> cost = item->Get_Cost(empire);
      for (std::size_t r = 0; r < 3; ++r) total[r] += cost[r];
    }
  return total;
}

// This and the two methods below differ just in the item method they ask; the percentages are
// handed to it unchanged, so they are applied per item and before the sum.
TResource_Amounts TCargo_Item_List::Get_Upkeep(std::uint16_t empire,
                                               const TCargo_Cost_Percentages& p) const {
  return View_Sum(*this, [&](const TCargo_Item& item) { return item.Get_Upkeep(empire, p); });
}

TResource_Amounts TCargo_Item_List::Get_Scrap_Value(std::uint16_t empire,
                                                    const TCargo_Cost_Percentages& p) const {
  return View_Sum(*this, [&](const TCargo_Item& item) { return item.Get_Scrap_Value(empire, p); });
}

TResource_Amounts TCargo_Item_List::Get_Charge_Value(std::uint16_t empire,
                                                     const TCargo_Cost_Percentages& p) const {
  return View_Sum(*this, [&](const TCargo_Item& item) { return item.Get_Charge_Value(empire, p); });
}

// Kind and id must both match, so items of two kinds that happen to share an id number are not
// added together.
double TCargo_Item_List::Get_Cargo_Space_Of_Object(std::uint16_t empire, std::uint8_t kind,
                                                   std::int32_t object_id) const {
  return Space_Sum(*this, empire, [&](const TCargo_Item& item) {
    return item.Kind == kind && item.Get_Type_Object_Id() == object_id;
  });
}

std::int32_t TCargo_Item_List::Count_Units() const {
  return Count_If(*this,
                  [](const TCargo_Item& item) { return item.Get_Unit_Payload() != nullptr; });
}

// Neither vector is cleared here, so what they hold on entry is handed on to Count_AI_Design_Type.
// Items without a unit design are skipped.
void TCargo_Item_List::Count_Unit_AI_Design_Types(std::vector<std::string>& types,
                                                  std::vector<std::int32_t>& counts) const {
  for (std::int32_t n = 1; n <= Count(); ++n)
    if (const TVehicle_Design* design = Get_Item(n)->Get_Unit_Design())
      Count_AI_Design_Type(types, counts, design->AI_Design_Type);
}

std::int32_t TCargo_Item_List::Count_Facilities() const {
  return Count_If(*this, [](const TCargo_Item& item) { return item.Facility() != nullptr; });
}

std::int32_t TCargo_Item_List::Count_Units_Of_Vehicle_Type(std::int32_t type) const {
  return Count_If(*this, [type](const TCargo_Item& item) { return item.Get_Unit_Type() == type; });
}

// Counts the design for one empire, while Has_Unit_Of_Design below takes units of any empire.
std::int32_t TCargo_Item_List::Count_Units_Of_Design(std::uint16_t empire,
                                                     std::int32_t design_id) const {
  return Count_If(*this, [&](const TCargo_Item& item) {
    return item.Unit_Has_Design(design_id) && item.Get_Unit_Empire() == empire;
  });
}

bool TCargo_Item_List::Has_Unit_Of_Design(std::int32_t design_id) const {
  return Count_If(*this, [&](const TCargo_Item& item) { return item.Unit_Has_Design(design_id); }) >
         0;
}

bool TCargo_Item_List::Has_Unit_Capability(int capability) const {
  return Count_If(*this, [&](const TCargo_Item& item) {
           return item.Unit_Has_Capability(capability);
         }) > 0;
}

// Adds the maximum damage of the matching components in each unit's design. It reads the design's
// own records and not the unit's, so damage a unit has taken does not lower the result.
std::int32_t TCargo_Item_List::Get_Unit_Weapon_Kind_Damage(std::uint8_t weapon_kind,
                                                           int level) const {
  std::int32_t sum = 0;
  for (const auto& item : m_items) {
    // For anything but a unit the design stays null, and the loop condition then skips the item.
    TVehicle_Design* design = item->Get_Unit_Payload() ? item->Get_Unit_Design() : nullptr;
    for (std::int32_t n = 1; design && n <= design->Get_Components().Count(); ++n) {
      const TVehicle_Comp_Rec* record = design->Get_Component(n);
      const TShip_Component* type = record ? record->Get_Definition() : nullptr;
      if (!type || type->Kind != weapon_kind) continue;
      std::int32_t minimum = 0, maximum = 0;
      record->Get_Damage_At_Range(level, 0, minimum, maximum);
      // The minimum is not used, and a negative maximum counts as 0: maxima of 20, 35 and -5 give
      // 55.
      sum += std::max(maximum, 0);
    }
  }
  return sum;
}

// Null when the list has no unit, so callers must check the result before using it.
TVehicle_Design* TCargo_Item_List::Get_First_Unit_Design() const {
  const TCargo_Item* unit = m_first_of_kind(Cargo_Kind::Unit);
  return unit ? unit->Get_Unit_Design() : nullptr;
}

TVehicle_Size* TCargo_Item_List::Get_First_Unit_Vehicle_Size() const {
  const TCargo_Item* unit = m_first_of_kind(Cargo_Kind::Unit);
  return unit ? unit->Get_Unit_Vehicle_Size() : nullptr;
}

// Gives No_Launch_Mark when there are no units. Taking the lowest works only as long as that
// constant is not below any real mark; otherwise it would win over the units' own marks.
std::int32_t TCargo_Item_List::Get_Lowest_Launch_Mark() const {
  std::int32_t lowest = No_Launch_Mark;
  for (const auto& item : m_items)
    if (item->Get_Unit_Payload()) lowest = std::min(lowest, item->Get_Unit_Launch_Mark());
  return lowest;
}

void TCargo_Item_List::Reset_Unit_Launch_Marks() {
  for (const auto& item : m_items) item->Reset_Unit_Launch_Mark();
}

void TCargo_Item_List::Mark_Designs_Seen(std::uint16_t empire, std::int32_t turn) const {
  for (const auto& item : m_items) item->Mark_Design_Seen(empire, turn);
}

void TCargo_Item_List::Time_Step_Units(int mode, double elapsed_ms) {
  for (const auto& item : m_items) item->Time_Step(mode, elapsed_ms);
}

// Adds one pair per damaged item and clears neither list, so several cargo lists can be gathered
// in one go, with value telling them apart. With value 7 and damage on items 2 and 5, the pairs
// are 7 and 2, 7 and 5.
void TCargo_Item_List::List_Damaged_Items(std::int32_t value, TLongintList& values,
                                          TLongintList& indexes) const {
  for (std::int32_t n = 1; n <= Count(); ++n)
    if (Get_Item(n)->Get_Damage() > 0) {
      values.Add(value);
      indexes.Add(n);
    }
}

// A list without an owner answers false here and in Owner_Is_Unit_Group, so it follows neither the
// planet rule for population nor the unit group exception in m_add_store.
bool TCargo_Item_List::Owner_Is_Planet() const {
  return m_owner && m_owner->Get_Kind() == Space_Object_Kind::Planet;
}

bool TCargo_Item_List::Owner_Is_Unit_Group() const {
  return m_owner && m_owner->Is_Unit_Group_Kind();
}

// ---- Facilities ----

void TCargo_Item_List::List_Facilities(TLongintList& ids, TLongintList& levels) const {
  // Both lists are emptied first and then filled in step, so the same position in each belongs to
  // the same facility.
  ids.Clear();
  levels.Clear();
  for (const auto& item : m_items)
    if (const TCargo_Item_Facility* f = item->Facility()) {
      ids.Add(f->Facility_Id);
      levels.Add(f->Level);
    }
}

// The level of 0 is just a filler here, since any_level makes the test ignore it.
std::int32_t TCargo_Item_List::Count_Facility(std::int32_t facility_id) const {
  return Count_Facility_Level(facility_id, 0, true);
}

std::int32_t TCargo_Item_List::Count_Facility_Level(std::int32_t facility_id, std::int32_t level,
                                                    bool any_level) const {
  return Count_If(*this, [&](const TCargo_Item& item) {
    const TCargo_Item_Facility* f = item.Facility();
    return f && f->Facility_Id == facility_id && (any_level || f->Level == level);
  });
}

// Uses the same condition as Upgrade_Facilities, so it tells how many facilities that method could
// raise with the same id and level.
std::int32_t TCargo_Item_List::Count_Facilities_Below_Level(std::int32_t facility_id,
                                                            std::int32_t level) const {
  return Count_If(*this, [&](const TCargo_Item& item) {
    const TCargo_Item_Facility* f = item.Facility();
    return f && f->Facility_Id == facility_id && f->Level < level;
  });
}

// Raises facilities in list order, at most at_most of them, and leaves the owner's recalculation
// to the caller. Those already at the level or above do not use up the allowance: levels 3, 1, 2
// with level 3 and at_most 1 become 3, 3, 2.
bool TCargo_Item_List::Upgrade_Facilities(std::uint16_t empire, std::int32_t facility_id,
                                          std::int32_t level, std::int32_t at_most) {
  bool raised = false;
  for (const auto& item : m_items) {
    if (at_most <= 0) break;
    const TCargo_Item_Facility* f = item->Facility();
    if (!f || f->Facility_Id != facility_id || f->Level >= level) continue;
    item->Reset_Facility(empire, facility_id, level, 0);
    raised = true;
    --at_most;
  }
  return raised;
}

// A facility whose id yields no definition is left out and not treated as an error.
std::int32_t TCargo_Item_List::Count_Facilities_With_Ability_Of(std::uint16_t empire,
                                                                std::uint16_t type) const {
  return Count_If(*this, [&](const TCargo_Item& item) {
    TFacility* facility = item.Facility() ? Get_Facility(item.Facility()->Facility_Id) : nullptr;
    return facility && facility->f_abilities.Has_Ability(empire, type);
  });
}

std::int32_t TCargo_Item_List::Count_Facilities_With_Ability(bool flag_1, bool flag_2,
                                                             bool flag_3) const {
  // The first flag set decides and later ones are ignored: flag_1 and flag_3 together count supply
  // generation alone. With no flag the type is 0, which gives a count of 0 without looking at the
  // list.
  const std::uint16_t type = flag_1   ? Ability_Supply_Generation
                             : flag_2 ? Ability_Once_Per_Empire
                             : flag_3 ? Ability_Construction
                                      : 0;
  return type == 0 ? 0 : Count_Facilities_With_Ability_Of(0, type);
}

// Names are compared without regard to case, so "space yard" also finds "Space Yard".
std::int32_t TCargo_Item_List::Count_Facilities_Named(const std::string& name) const {
  return Count_If(*this, [&](const TCargo_Item& item) {
    const TFacility* facility =
        item.Facility() ? Get_Facility(item.Facility()->Facility_Id) : nullptr;
    return facility && Compare_Text_No_Case(facility->f_name, name) == 0;
  });
}

// ---- Owners ----

bool TCargo_Item_List::Has_Item_Of_Owner(std::uint16_t empire) const {
  // Just population and units count as presence; an empire's stores or facilities do not.
  return Count_If(*this, [&](const TCargo_Item& item) {
           return (item.Population() || item.Get_Unit_Payload()) && item.Get_Owner_Id() == empire;
         }) > 0;
}

void TCargo_Item_List::Mark_Owners_Present(std::array<bool, 24>& flags,
                                           bool ground_troops_only) const {
  // Clears the flags first, so nothing from an earlier call remains.
  flags.fill(false);
  for (const auto& item : m_items) {
    const std::uint16_t owner = item->Get_Owner_Id();
    const bool counts = ground_troops_only ? Is_Ground_Troop(*item)
                                           : item->Population() || item->Get_Unit_Payload();
    // Owner numbers start at 1 and the array at 0, so owner 3 sets flags[2]. The range check must
    // come before the index: owner 0 would otherwise wrap to a huge position, and numbers above 24
    // have no place.
    if (counts && owner >= 1 && owner <= flags.size()) flags[owner - 1u] = true;
  }
}

bool TCargo_Item_List::Has_Foreign_Ground_Troops(std::uint16_t empire) const {
  return Count_If(*this, [&](const TCargo_Item& item) {
           // An owner of 0 belongs to nobody and so does not count as foreign.
           const std::uint16_t owner = item.Get_Owner_Id();
           return !item.Population() && owner != 0 && owner != empire && Is_Ground_Troop(item);
         }) > 0;
}

// The answer 0 has two meanings: no ground troops with an owner, or troops of more than one owner.
// Callers cannot tell them apart.
std::uint16_t TCargo_Item_List::Get_Sole_Ground_Troop_Owner() const {
  std::uint16_t sole = 0;
  for (const auto& item : m_items) {
    const std::uint16_t owner = item->Get_Owner_Id();
    if (owner == 0 || !Is_Ground_Troop(*item)) continue;
    // Owners 2, 2, 5 end here at the third item.
    if (sole != 0 && sole != owner) return 0;
    sole = owner;
  }
  return sole;
}

// ---- Texts ----

void TCargo_Item_List::Fill_Description_Lines(std::vector<std::string>& lines) const {
  // Facilities are left out because Fill_Facility_Lines lists them. As items are skipped, a line's
  // position is not the item's position in the list.
  lines.clear();
  for (const auto& item : m_items)
    if (item->Has_Payload() && !item->Facility()) lines.push_back(item->Get_Long_Description());
}

void TCargo_Item_List::Fill_Facility_Lines(std::vector<std::string>& lines) const {
  lines.clear();
  for (const auto& item : m_items)
    if (item->Facility()) lines.push_back(item->Get_Long_Description());
}

void TCargo_Item_List::Fill_Population_Lines(std::vector<std::string>& lines) const {
  lines.clear();
  for (const auto& item : m_items)
    if (const TCargo_Item_Population* p = item->Population())
      lines.push_back(Population_To_Text(p->Amount));
}

// Groups whose race is not found get no line, so these lines can be fewer than those of
// Fill_Population_Lines and must not be paired with them by position.
void TCargo_Item_List::Fill_Race_Names(std::vector<std::string>& lines) const {
  lines.clear();
  for (const auto& item : m_items)
    if (const TCargo_Item_Population* p = item->Population())
      if (const TRace* race = Race_List ? Race_List->Get_Race(p->Race_Id) : nullptr)
        lines.push_back(race->Name);
}

void TCargo_Item_List::Fill_Component_Damage_Lines(std::vector<std::string>& lines) const {
  // Lines are added to what the caller already has, unlike in the Fill methods above, which clear
  // first.
  for (const auto& item : m_items)
    for (std::int32_t n = 1; n <= item->Get_Unit_Component_Count(); ++n) {
      const TVehicle_Comp_Rec* c = item->Get_Unit_Component(n);
      if (!c || !c->Get_Definition()) continue;
      // The share of the structure that is damaged: damage 15 of structure 60 gives 25%. A
      // structure of 0 cannot be divided by, so any damage then shows as 100% and none as 0%.
      const std::int32_t share = c->Structure != 0 ? Cargo_Whole(100.0 * c->Damage / c->Structure)
                                 : c->Damage > 0   ? 100
                                                   : 0;
      lines.push_back(Int_To_Text(share) + "%");
    }
}

// Appends without clearing, as does Add_Unit_Component_Levels, which walks the same designs in the
// same order.
void TCargo_Item_List::Add_Unit_Component_Names(std::vector<std::string>& lines) const {
  for (const auto& item : m_items)
    if (const TVehicle_Design* design = item->Get_Unit_Design()) design->Add_Component_Names(lines);
}

void TCargo_Item_List::Add_Unit_Component_Levels(std::vector<std::string>& lines) const {
  for (const auto& item : m_items)
    if (const TVehicle_Design* design = item->Get_Unit_Design())
      design->Add_Component_Levels(lines);
}

// The empty check is needed because front() on an empty container is undefined.
std::string TCargo_Item_List::Get_First_Description() const {
  return m_items.empty() ? std::string() : m_items.front()->Get_Long_Description();
}

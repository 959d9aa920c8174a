// The population groups of a cargo list: totals, moods, removal, killing
// and growth.

#include <algorithm>
#include <cmath>

#include "core/Global.h"
#include "empire/CargoItemList.h"
#include "empire/Race.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "rules/Abilities_Galaxy.h"

namespace {

// Races with this ability keep a fixed happiness; with the next one their
// groups are spared when population is killed.
constexpr std::uint16_t Ability_Fixed_Happiness = 116, Ability_Spared_From_Killing = 117;
// The happiness a group loses at a place each turn.
constexpr std::uint16_t Ability_Happiness_Loss = 119;

// A group whose race cannot be found counts as lacking the ability; callers that must tell the two
// cases apart also ask Race_Exists.
bool Race_Has_Ability(const TCargo_Item_Population& p, std::uint16_t ability) {
  TRace* race = Race_List ? Race_List->Get_Race(p.Race_Id) : nullptr;
  return race && race->Get_Abilities().Has_Ability(p.Empire_Id, ability);
}

bool Race_Exists(const TCargo_Item_Population& p) {
  return Race_List && Race_List->Get_Race(p.Race_Id);
}

// The group with the largest amount (the first of equal ones; empty groups
// never win).
const TCargo_Item_Population* Largest_Group(const TCargo_Item_List& list) {
  // Starting from 0 with a strict comparison gives the stated ties: amounts 0, 30, 30 yield the
  // second group, and a list of empty groups yields null.
  const TCargo_Item_Population* largest = nullptr;
  for (std::int32_t n = 1; n <= list.Count(); ++n)
    if (const TCargo_Item_Population* p = list.Get_Item(n)->Population();
        p && p->Amount > (largest ? largest->Amount : 0))
      largest = p;
  return largest;
}

// The last group of the race.
const TCargo_Item_Population* Last_Group_Of(const TCargo_Item_List& list, std::uint16_t race) {
  // There is no early exit, so a later group of the race replaces an earlier one. The happiness
  // and rate of a race are read from this group alone, not averaged.
  const TCargo_Item_Population* last = nullptr;
  for (std::int32_t n = 1; n <= list.Count(); ++n)
    if (const TCargo_Item_Population* p = list.Get_Item(n)->Population(); p && p->Race_Id == race)
      last = p;
  return last;
}

}  // namespace

std::int32_t TCargo_Item_List::Get_Total_Population() const {
  // The sum is built with Add_Capped, not a plain addition that could overflow with huge groups.
  std::int32_t total = 0;
  for (const auto& item : m_items)
    if (const TCargo_Item_Population* p = item->Population()) total = Add_Capped(total, p->Amount);
  return total;
}

std::int32_t TCargo_Item_List::Get_Race_Population(std::uint16_t race) const {
  std::int32_t total = 0;
  for (const auto& item : m_items)
    if (const TCargo_Item_Population* p = item->Population(); p && p->Race_Id == race)
      total = Add_Capped(total, p->Amount);
  return total;
}

std::uint16_t TCargo_Item_List::Get_Largest_Group_Empire() const {
  const TCargo_Item_Population* p = Largest_Group(*this);
  return p ? p->Empire_Id : 0;
}

std::uint16_t TCargo_Item_List::Get_Largest_Group_Race() const {
  const TCargo_Item_Population* p = Largest_Group(*this);
  return p ? p->Race_Id : 0;
}

// Races are appended to what the caller's list already holds, and one already in it is not added
// again, so calls for several lists can share one result.
void TCargo_Item_List::List_Races_Of_Empire(std::uint16_t empire, TLongintList& races) const {
  for (const auto& item : m_items)
    if (const TCargo_Item_Population* p = item->Population();
        p && p->Race_Id > 0 && p->Empire_Id == empire && races.Index_Of(p->Race_Id) < 0)
      races.Add(p->Race_Id);
}

bool TCargo_Item_List::All_Races_Breathe(std::uint8_t atmosphere) const {
  for (const auto& item : m_items)
    if (const TCargo_Item_Population* p = item->Population()) {
      // A race that cannot be found raises no objection, and a list without population gives true.
      const TRace* race = Race_List ? Race_List->Get_Race(p->Race_Id) : nullptr;
      if (race && !race->Has_Atmosphere(atmosphere)) return false;
    }
  return true;
}

std::int32_t TCargo_Item_List::Get_Race_Happiness(std::uint16_t race) const {
  const TCargo_Item_Population* p = Last_Group_Of(*this, race);
  // 0 is also the answer when the race has no group here, so it does not prove that people are
  // present.
  return p ? p->Happiness : 0;
}

float TCargo_Item_List::Get_Race_Rate(std::uint16_t race) const {
  const TCargo_Item_Population* p = Last_Group_Of(*this, race);
  return p ? p->Rate : 0;
}

// Weights each group's happiness by its share of the people: 75 at 80 and 25 at 40 give 60 + 10 =
// 70. Each share is made whole before it is added, so the result can differ slightly from the
// exact average.
std::int32_t TCargo_Item_List::Get_Average_Happiness() const {
  // Held as a double so that the division below keeps its fraction; the zero test there covers
  // lists with only empty groups.
  const double total = Get_Total_Population();
  std::int32_t average = 0;
  for (const auto& item : m_items)
    if (const TCargo_Item_Population* p = item->Population(); p && total != 0)
      average = Add_Capped(average, Cargo_Whole(p->Amount / total * p->Happiness));
  return average;
}

float TCargo_Item_List::Get_Average_Rate() const {
  const double total = Get_Total_Population();
  float average = 0;
  for (const auto& item : m_items)
    if (const TCargo_Item_Population* p = item->Population(); p && total != 0)
      average += float(Cargo_Whole(p->Amount / total * p->Rate));
  return average;
}

// Sets the value as given, with no limits and no regard for races of fixed happiness, unlike
// Change_Happiness.
void TCargo_Item_List::Set_All_Happiness(std::int32_t happiness, bool recalculate) {
  for (const auto& item : m_items)
    if (TCargo_Item_Population* p = item->Population()) p->Happiness = happiness;
  if (recalculate) Recalculate_Owner();
}

// The flag comes before the rate here, the reverse of Set_All_Happiness. Swapped arguments would
// still compile, since bool and float convert to each other.
void TCargo_Item_List::Set_All_Rates(bool recalculate, float rate) {
  for (const auto& item : m_items)
    if (TCargo_Item_Population* p = item->Population()) p->Rate = rate;
  if (recalculate) Recalculate_Owner();
}

bool TCargo_Item_List::Change_Happiness(bool recalculate, std::int32_t change, std::int32_t minimum,
                                        std::int32_t maximum) {
  // Groups with fixed happiness are set to this value, or to 25 when no settings are loaded.
  const std::int32_t fixed = Game_Settings ? Game_Settings->Start_Population : 25;
  bool changed = false;
  for (const auto& item : m_items) {
    TCargo_Item_Population* p = item->Population();
    if (!p) continue;
    // The sum is taken in 64 bits so that a large change cannot overflow before the limits are
    // applied.
    std::int64_t value = std::int64_t(p->Happiness) + change;
    if (value < minimum) value = minimum;
    // The maximum is applied last, so it wins if the limits cross. With limits 0 and 100,
    // happiness 5 and change -10 give -5, raised to 0.
    if (value > maximum) value = maximum;
    // This comes after the limits, so the fixed value holds even if it lies outside them.
    if (Race_Has_Ability(*p, Ability_Fixed_Happiness)) value = fixed;
    // Returning a group to its fixed value counts as a change too, while a change swallowed by the
    // limits does not.
    changed |= value != p->Happiness;
    p->Happiness = static_cast<std::int32_t>(value);
  }
  if (recalculate) Recalculate_Owner();
  return changed;
}

bool TCargo_Item_List::Has_Race_Without_Ability_116() const {
  for (const auto& item : m_items)
    if (const TCargo_Item_Population* p = item->Population();
        p && Race_Exists(*p) && !Race_Has_Ability(*p, Ability_Fixed_Happiness))
      return true;
  return false;
}

void TCargo_Item_List::Apply_Ability_119_To_Happiness(std::int32_t system, std::int32_t location,
                                                      TSpace_Object* space_object,
                                                      std::int32_t minimum, std::int32_t maximum,
                                                      bool recalculate) {
  for (const auto& item : m_items) {
    TCargo_Item_Population* p = item->Population();
    TGalaxy_Abilities* galaxy = Get_Galaxy_Ability_Query();
    if (!p || !galaxy || !Race_Exists(*p) || Race_Has_Ability(*p, Ability_Fixed_Happiness))
      continue;
    // The source has to be set again for each group before the total is read, since groups in one
    // list can belong to different empires.
    galaxy->Set_Source(p->Empire_Id, system, location, Ability_Owner::Space_Object, space_object);
    const std::int32_t loss =
        Cargo_Whole(galaxy->Total(p->Empire_Id, Ability_Happiness_Loss, 1, 0));
    // A zero loss leaves the happiness untouched, even where it lies outside the limits; they
    // apply only together with a loss.
    if (loss != 0)
      p->Happiness = Cargo_Whole(
          std::min<double>(std::max<double>(double(p->Happiness) - loss, minimum), maximum));
  }
  if (recalculate) Recalculate_Owner();
}

void TCargo_Item_List::Change_Population_Owner(int owner_kind, std::int32_t owner_id,
                                               int new_owner_kind, std::int32_t new_owner_id) {
  for (const auto& item : m_items)
    item->Change_Population_Owner(owner_kind, owner_id, new_owner_kind, new_owner_id);
}

// With an id that belongs to no item, this asks whether there is any population group at all.
bool TCargo_Item_List::Has_Other_Population_Group(std::int32_t id) const {
  for (const auto& item : m_items)
    if (item->Population() && item->Id != id) return true;
  return false;
}

void TCargo_Item_List::Remove_All_Population() {
  m_remove_kind(Cargo_Kind::Population);
}

// Takes people from the front of the list, using up one group before the next: removing 50 from
// groups of 30 and 40 deletes the first and leaves 20 in the second. Anything beyond the total
// present is dropped.
void TCargo_Item_List::Remove_Population(std::int32_t amount, bool recalculate) {
  for (std::int32_t n = 1; n <= Count() && amount > 0;) {
    TCargo_Item_Population* p = Get_Item(n)->Population();
    if (!p) {
      ++n;
    } else if (p->Amount > amount) {
      p->Amount -= amount;
      amount = 0;
    } else {
      // n stays as it is because the next item moves into the freed place. A group that matches
      // the amount exactly also ends here, so no empty group is left behind.
      amount = Cargo_Whole(double(amount) - p->Amount);
      Delete_Item(n);
    }
  }
  if (recalculate) Recalculate_Owner();
}

// Works like Remove_Population but steps over spared groups and returns how many were really
// taken. With 30 spared people and 20 others, a call for 50 returns 20.
std::int32_t TCargo_Item_List::Kill_Population(std::int32_t amount, bool recalculate) {
  std::int32_t taken = 0;
  for (std::int32_t n = 1; n <= Count() && amount > 0;) {
    TCargo_Item_Population* p = Get_Item(n)->Population();
    if (!p || Race_Has_Ability(*p, Ability_Spared_From_Killing)) {
      ++n;
    } else if (p->Amount > amount) {
      p->Amount -= amount;
      taken = Add_Capped(taken, amount);
      amount = 0;
    } else {
      taken = Add_Capped(taken, p->Amount);
      amount = Cargo_Whole(double(amount) - p->Amount);
      Delete_Item(n);
    }
  }
  if (recalculate) Recalculate_Owner();
  return taken;
}

void TCargo_Item_List::Add_Population_Capped(std::int32_t amount, std::int32_t maximum,
                                             std::uint16_t empire, std::uint16_t race,
                                             std::int32_t happiness, float rate) {
  const std::int32_t total = Get_Total_Population();
  // Only the room left is filled: with 90 people, a maximum of 100 and an amount of 25, 10 are
  // added. A list already over the maximum is not reduced.
  if (total >= maximum)
    amount = 0;
  else if (std::int64_t(maximum) < std::int64_t(amount) + total)
    amount = Cargo_Whole(double(maximum) - total);
  Add_Population(empire, race, amount, happiness, rate, false);
}

void TCargo_Item_List::Grow_Population(std::int32_t growth, std::int32_t maximum) {
  // The total is taken once before any group grows, so all shares refer to the same starting
  // population.
  const double total = Get_Total_Population();
  // Without people there is nothing to share the growth out by.
  if (total <= 0) return;
  for (std::int32_t n = 1; n <= Count(); ++n) {
    const TCargo_Item_Population* p = Get_Item(n)->Population();
    if (!p) continue;
    // The group is copied because adding population changes the list while its values are still
    // needed.
    const TCargo_Item_Population group = *p;
    // Shares are rounded one by one, halves to the even number in the default mode, so they need
    // not add up to the growth: 5 shared by two equal groups is 2.5 each, which gives 2 and 2.
    const double add = std::nearbyint(growth * (group.Amount / total));
    // The maximum is checked against the current total, so earlier groups take the room first.
    // Groups of 60 and 40 with growth 10 and maximum 105 have shares of 6 and 4, but receive 5 and
    // 0.
    Add_Population_Capped(Cargo_Whole(add), maximum, group.Empire_Id, group.Race_Id,
                          group.Happiness, group.Rate);
  }
}

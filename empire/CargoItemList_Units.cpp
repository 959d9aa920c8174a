// What a cargo list answers about the units it carries: their components,
// speeds, weapons, abilities and design statistics.

#include <algorithm>

#include "core/Global.h"
#include "empire/CargoItemList.h"

namespace {

// Units of this capability fight on the ground.
constexpr int Ground_Combat_Capability = 19;

// Calls the visitor with every unit item of the list in order.
template <class F>
void For_Each_Unit(const TCargo_Item_List& list, F visit) {
  // The walk cannot be stopped from inside the visitor, so searches built on it keep a flag and
  // ignore the remaining units.
  for (std::int32_t n = 1; n <= list.Count(); ++n)
    if (const TCargo_Item& item = *list.Get_Item(n); item.Get_Unit_Payload()) visit(item);
}

// T is named by the caller, since it cannot be deduced from the arguments. It is a plain sum
// without a cap, and 0 for a list without units.
template <class T, class F>
T Sum_Over_Units(const TCargo_Item_List& list, F value) {
  T sum = 0;
  For_Each_Unit(list, [&](const TCargo_Item& item) { sum += value(item); });
  return sum;
}

// The best starts at 0, so negative values never show and a list without units gives 0. The value
// must have exactly the type T, or std::max will not compile.
template <class T, class F>
T Best_Of_Units(const TCargo_Item_List& list, F value) {
  T best = 0;
  For_Each_Unit(list, [&](const TCargo_Item& item) { best = std::max(best, value(item)); });
  return best;
}

// The k-th component counted through the units that pass the test.
template <class F>
TVehicle_Comp_Rec* Component_Through_Units(const TCargo_Item_List& list, std::int32_t k, F test) {
  // Units with 3, 4 and 2 components and k = 5: the first unit leaves k at 2, and the second then
  // gives its component 2. Null results when k is below 1 or above the total.
  TVehicle_Comp_Rec* found = nullptr;
  For_Each_Unit(list, [&](const TCargo_Item& item) {
    if (found || k <= 0 || !test(item)) return;
    const std::int32_t count = item.Get_Unit_Component_Count();
    if (k <= count) found = item.Get_Unit_Component(k);
    k -= count;
  });
  return found;
}

}  // namespace

// The caller decides the size of counts and its starting values; numbers are added to what is
// there. Type number 1 goes to counts[0], and numbers beyond the size are ignored.
void TCargo_Item_List::Count_Units_By_Type_Number(std::vector<std::int32_t>& counts) const {
  For_Each_Unit(*this, [&](const TCargo_Item& item) {
    const std::int32_t number = item.Get_Unit_Type_Number();
    if (number >= 1 && number <= std::int32_t(counts.size())) ++counts[std::size_t(number - 1)];
  });
}

// Compares the unit's empire and counts any other than owner, 0 included, whereas
// Has_Foreign_Ground_Troops leaves out items whose owner is 0.
bool TCargo_Item_List::Has_Ground_Combat(std::uint16_t owner) const {
  bool found = false;
  For_Each_Unit(*this, [&](const TCargo_Item& item) {
    found = found ||
            (item.Get_Unit_Empire() != owner && item.Unit_Has_Capability(Ground_Combat_Capability));
  });
  return found;
}

// The capability belongs to the unit and not to the component: all components of a fitting unit
// count. This is also the highest k for which Get_Component_Of_Capability can find something.
std::int32_t TCargo_Item_List::Count_Components_Of_Capability(int capability) const {
  return Sum_Over_Units<std::int32_t>(*this, [&](const TCargo_Item& item) {
    return item.Unit_Has_Capability(capability) ? item.Get_Unit_Component_Count() : 0;
  });
}

std::int32_t TCargo_Item_List::Count_Components_Of_Type_Number(std::int32_t type_number) const {
  return Sum_Over_Units<std::int32_t>(*this, [&](const TCargo_Item& item) {
    return item.Get_Unit_Type_Number() == type_number ? item.Get_Unit_Component_Count() : 0;
  });
}

// k runs from 1 through the components of the fitting units in list order, so its meaning changes
// when units are added or removed. The result can be null.
TVehicle_Comp_Rec* TCargo_Item_List::Get_Component_Of_Capability(int capability,
                                                                 std::int32_t k) const {
  return Component_Through_Units(
      *this, k, [&](const TCargo_Item& item) { return item.Unit_Has_Capability(capability); });
}

// Pairs with Count_Components_Of_Type_Number in the same way, with the type number as the test.
TVehicle_Comp_Rec* TCargo_Item_List::Get_Component_Of_Type_Number(std::int32_t type_number,
                                                                  std::int32_t k) const {
  return Component_Through_Units(*this, k, [&](const TCargo_Item& item) {
    return item.Get_Unit_Type_Number() == type_number;
  });
}

// The fastest unit decides, not the slowest, so slower units in the list do not lower the result.
std::int32_t TCargo_Item_List::Get_Best_Unit_Speed() const {
  return Best_Of_Units<std::int32_t>(*this,
                                     [](const TCargo_Item& item) { return item.Get_Unit_Speed(); });
}

float TCargo_Item_List::Get_Best_Unit_Weapon_Range(int target_kind) const {
  return Best_Of_Units<float>(
      *this, [&](const TCargo_Item& item) { return item.Get_Unit_Max_Weapon_Range(target_kind); });
}

std::int32_t TCargo_Item_List::Count_Intact_Unit_Weapons() const {
  return Sum_Over_Units<std::int32_t>(
      *this, [](const TCargo_Item& item) { return item.Count_Unit_Intact_Weapons(); });
}

std::int32_t TCargo_Item_List::Sum_Unit_Peak_Damage(int target_kind) const {
  return Sum_Over_Units<std::int32_t>(
      *this, [&](const TCargo_Item& item) { return item.Get_Unit_Peak_Damage_Sum(target_kind); });
}

// The range is handed to each unit unchanged, and their strengths are added without weighting.
std::int32_t TCargo_Item_List::Get_Units_Combat_Strength(double range) const {
  return Sum_Over_Units<std::int32_t>(
      *this, [&](const TCargo_Item& item) { return item.Get_Unit_Combat_Strength(range); });
}

std::int32_t TCargo_Item_List::Roll_Unit_Weapon_Damage(int target_kind) const {
  return Sum_Over_Units<std::int32_t>(
      *this, [&](const TCargo_Item& item) { return item.Roll_Unit_Weapon_Damage(target_kind); });
}

float TCargo_Item_List::Sum_Unit_Third_Values() const {
  return Sum_Over_Units<float>(
      *this, [](const TCargo_Item& item) { return item.Sum_Unit_Third_Values(); });
}

float TCargo_Item_List::Sum_Unit_Third_Values_Of_Ability(std::uint16_t ability) const {
  return Sum_Over_Units<float>(*this, [&](const TCargo_Item& item) {
    return item.Sum_Unit_Third_Values_Of_Ability(ability);
  });
}

std::int32_t TCargo_Item_List::Count_Unit_Components_With_Ability(std::uint16_t ability,
                                                                  bool include_damaged) const {
  return Sum_Over_Units<std::int32_t>(*this, [&](const TCargo_Item& item) {
    return item.Count_Unit_Components_With_Ability(ability, include_damaged);
  });
}

// Adds what each unit answers, so with several units the result is no longer a position: answers
// of 2 and 4 give 6.
std::int32_t TCargo_Item_List::Sum_Unit_Component_Indexes_With_Ability(std::uint16_t ability,
                                                                       std::int32_t n) const {
  return Sum_Over_Units<std::int32_t>(*this, [&](const TCargo_Item& item) {
    return item.Find_Unit_Component_With_Ability(ability, n);
  });
}

// Counts through all units and does not stop at the first match.
bool TCargo_Item_List::Has_Unit_Component_In_Group(const std::string& group) const {
  return Count_Unit_Components_In_Group(group) > 0;
}

std::int32_t TCargo_Item_List::Count_Unit_Components_In_Group(const std::string& group) const {
  return Sum_Over_Units<std::int32_t>(
      *this, [&](const TCargo_Item& item) { return item.Count_Unit_Components_In_Group(group); });
}

// Gives all three amounts of the first unit that has any above 0, and does not add units together.
// With 0, 0, 0, then 0, 5, 0, then 9, 9, 9, the answer is 0, 5, 0. Three zeros mean no unit had
// any.
std::array<float, 3> TCargo_Item_List::Get_First_Unit_Ability_Amounts(std::int32_t system,
                                                                      std::int32_t location) const {
  std::array<float, 3> first{};
  bool found = false;
  For_Each_Unit(*this, [&](const TCargo_Item& item) {
    // Without this return a later unit would overwrite the first one found.
    if (found) return;
    const std::array<float, 3> amounts = item.Get_Unit_Ability_Amounts(system, location);
    found = std::ranges::any_of(amounts, [](float a) { return a > 0; });
    if (found) first = amounts;
  });
  return first;
}

// Reports each unit but leaves it in the list, so a caller that also removes the units must call
// this first.
void TCargo_Item_List::Count_All_Units_Destroyed() const {
  For_Each_Unit(*this, [](const TCargo_Item& item) { item.Count_Unit_Destroyed(); });
}

void TCargo_Item_List::Count_All_Units_Lost() const {
  For_Each_Unit(*this, [](const TCargo_Item& item) { item.Count_Unit_Lost(); });
}

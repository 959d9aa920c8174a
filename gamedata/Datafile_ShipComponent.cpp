/*
 * Loads component records into the Components list and computes their cost, size, structure and
 * weapon values for one component fitted to a design. Load_Components_File empties the shared
 * lists and runs the loader, whose Read_Record fills one TShip_Component per record and, for a
 * nonzero Kind, its TWeapon_Properties. Most values are stored as formula numbers, so nothing is
 * computed at load but the checksum. The evaluators later fetch a formula by number, bind it to
 * the objects a TDesign_Component refers to, evaluate it and apply ability percents and flat
 * amounts. Formula lines keep their bindings between calls, so each evaluation binds afresh first.
 */
#include "gamedata/Datafile_ShipComponent.h"

#include <algorithm>
#include <cmath>

#include "core/GameStringUtilities.h"
#include "core/Path_Settings.h"
#include "core/Struct.h"
#include "empire/EmpireList.h"
#include "empire/Race.h"
#include "empire/VehicleDesign.h"
#include "galaxy/SolarSystemList.h"
#include "gamedata/Datafile_DamageTypes.h"
#include "gamedata/Datafile_ShipCompEnhancement.h"
#include "rules/Abilities_Galaxy.h"
#include "rules/Datafile_Formula_List.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Datafile_Record_Fields.h"
#include "rules/GeneralReports.h"

// Starts with one null slot, so that a record's number is also its index; Free_Components restores
// the same state.
std::vector<std::unique_ptr<TShip_Component>> Components(1);
// The number of the record read last, and the upper bound that Get_Component and Find_Component go
// by instead of the vector's size.
std::int32_t Component_Count = 0;
// Null until Load_Components_File creates it and again after Free_Components, so users have to
// test it first.
std::unique_ptr<TWeapon_Family_Names> Weapon_Family_Names;

namespace {

// Upper bound of a weapon's evaluated damage; the lower bound is 0.
constexpr std::int32_t Damage_Clamp = 100000;

// Ability types that modify component values: percent and flat pairs.
namespace Ability {
inline constexpr std::uint16_t Cost_Percent = 20, Cost_Flat = 21;
inline constexpr std::uint16_t Size_Percent = 22, Size_Flat = 23;
inline constexpr std::uint16_t Structure_Percent = 24, Structure_Flat = 25;
inline constexpr std::uint16_t Third_Percent = 26, Third_Flat = 27;
inline constexpr std::uint16_t Fourth_Percent = 28, Fourth_Flat = 29;
// To_Hit is read from the enhancement alone. Range_Offset is taken off the distance before the
// damage formula sees it, so a positive amount makes a target count as nearer.
inline constexpr std::uint16_t To_Hit = 30, Range_Offset = 31;
inline constexpr std::uint16_t Damage_Percent = 32, Damage_Flat = 33;
// The ground percent counts in mode 2 only, from both galaxy and race. Of type 233 just the
// highest amount counts, not the sum.
inline constexpr std::uint16_t Ground_Damage_Percent = 57, Damage_Percent_Highest = 233;
}  // namespace Ability

std::string Component_Text(int entry) {
  return Main_Strings ? Main_Strings->Get_Text(Sec::Datafile_ShipComponent, entry) : std::string();
}

std::int32_t Formula_Checksum(std::int32_t number) {
  // Narrowed to the signed type of the formula fields, so a large unsigned checksum may enter the
  // sum as a negative term.
  return static_cast<std::int32_t>(Formula_Record_Checksum(number));
}

// The value times (percent + 100) / 100, cut toward zero.
double Apply_Percent(double value, double percent) {
  // Multiplies before it divides, because the cut punishes the smallest rounding error: 100 at 15
  // percent gives 100 * 115 / 100 = 115, while 100 * 1.15 lands just below 115 and would be cut to
  // 114.
  return std::trunc(value * (percent + 100) / 100);
}

// The text split at "," with each item trimmed; empty items are kept but
// for one after a last ",".
std::vector<std::string> Comma_List(std::string_view text) {
  std::vector<std::string> items;
  std::string_view rest = Trim_Text_View(text);
  // "a, ,b," gives "a", an empty item and "b": the blank between the commas is trimmed to nothing
  // but still stored, and after the last comma rest is empty, which ends the loop.
  for (std::size_t comma = rest.find(','); !rest.empty() && comma != rest.npos;
       comma = rest.find(',')) {
    items.emplace_back(Trim_Text_View(rest.substr(0, comma)));
    rest = Trim_Text_View(rest.substr(comma + 1));
  }
  if (!rest.empty()) items.emplace_back(rest);
  return items;
}

const TComponent_Enhancement* Enhancement_Of(const TDesign_Component& c) {
  return Get_Component_Enhancement(c.Enhancement_Number);
}

// The sum or highest of the first amounts of an ability for the
// component's empire, galaxy-wide; 0 without a galaxy.
float Galaxy_Sum(const TDesign_Component& c, std::uint16_t type, std::int32_t level) {
  TGalaxy_Abilities* galaxy = Get_Galaxy_Ability_Query();
  if (!galaxy) return 0;
  // The galaxy's ability object is shared and remembers its source, so the source is set before
  // each question rather than left from an earlier one.
  galaxy->Set_Source(c.Empire_Id, 0, 0, 0);
  return galaxy->Get_Ability_Total(c.Empire_Id, type, 1, level);
}

float Galaxy_Highest(const TDesign_Component& c, std::uint16_t type, std::int32_t level) {
  TGalaxy_Abilities* galaxy = Get_Galaxy_Ability_Query();
  if (!galaxy) return 0;
  galaxy->Set_Source(c.Empire_Id, 0, 0, 0);
  return galaxy->Get_Ability_Highest(c.Empire_Id, type, 1, level);
}

// The sum of the first amounts of an ability of the component's empire's
// race; 0 without an empire or race.
float Race_Sum(const TDesign_Component& c, std::uint16_t type, std::int32_t level) {
  const TEmpire* empire = Empire_List ? Empire_List->Get_Empire(c.Empire_Id) : nullptr;
  TRace* race = empire ? empire->Get_Race() : nullptr;
  return race ? race->Get_Abilities().Get_Ability_Total(c.Empire_Id, type, 1, level) : 0;
}

float Enhancement_Sum(const TDesign_Component& c, std::uint16_t type) {
  const TComponent_Enhancement* enhancement = Enhancement_Of(c);
  if (!enhancement) return 0;
  // The enhancement is held as const, so the cast gives Get_Ability_Total an object it can be
  // called on. The amount is taken at the enhancement's level, not the component's.
  return const_cast<TAbilities_Inherent&>(enhancement->Abilities)
      .Get_Ability_Total(c.Empire_Id, type, 1, c.Enhancement_Level);
}

// Binds the empire, its race, the component in slot 1, the enhancement and
// the owning design, and sets the level variable.
void Bind_Formula_Objects(TFormula_Line& formula, const TShip_Component* component,
                          const TDesign_Component& c) {
  // The line may still hold the objects of the last component it was evaluated for. Without this,
  // a component with no empire, enhancement or owner would be computed with those of another.
  formula.Clear_Object_Bindings();
  if (c.Empire_Id != 0 && Empire_List) {
    if (const TEmpire* empire = Empire_List->Get_Empire(c.Empire_Id)) {
      formula.Set_Object_Binding(Formula_Slot::Empire, TFormula_Object_Ref(empire), 0);
      if (const TRace* race = empire->Get_Race())
        formula.Set_Object_Binding(Formula_Slot::Race, TFormula_Object_Ref(race), 0);
    }
  }
  if (component)
    formula.Set_Object_Binding(Formula_Slot::Ship_Component, TFormula_Object_Ref(component),
                               c.Component_Level);
  if (const TComponent_Enhancement* enhancement = Enhancement_Of(c))
    formula.Set_Object_Binding(Formula_Slot::Component_Enhancement,
                               TFormula_Object_Ref(enhancement), c.Enhancement_Level);
  if (c.Owner)
    formula.Set_Object_Binding(Formula_Slot::Vehicle_Design, TFormula_Object_Ref(c.Owner), 0);
  // Drops all variables of the line, so a caller that needs a further one, such as the range, must
  // set it after this function and not before.
  formula.Clear_Variables();
  formula.Set_Integer_Variable(Component_Text(50), c.Component_Level);
}

// One component value: the formula, then the galaxy's and the
// enhancement's percent and flat abilities.
double Evaluate_Value(std::int32_t number, const TShip_Component* component,
                      const TDesign_Component& c, std::uint16_t percent, std::uint16_t flat,
                      bool real_result) {
  // Without a formula the value is 0 and no ability is applied, not even a flat amount.
  TFormula_Line* formula = Get_Formula_Line(number);
  if (!formula) return 0;
  Bind_Formula_Objects(*formula, component, c);
  const double own = formula->Evaluate_Real();
  // The formula's fraction is dropped before the first percent, also for a real result: 10.7 goes
  // on as 10.
  double v = static_cast<std::int32_t>(own);
  // A real value keeps the fraction of a flat amount through the next percent.
  auto add = [&](double percent_sum, double flat_sum) {
    // Galaxy and enhancement are applied one after the other and so compound. From 10, a galaxy
    // percent of 10 and flat amount of 0.5 give 11.5 as a real value or 11 as a whole one; an
    // enhancement percent of 50 then gives 17 or 16.
    v = Apply_Percent(v, percent_sum);
    v += real_result ? flat_sum : static_cast<std::int32_t>(flat_sum);
  };
  if (Get_Galaxy_Ability_Query())
    add(Galaxy_Sum(c, percent, c.Enhancement_Level), Galaxy_Sum(c, flat, c.Enhancement_Level));
  if (Enhancement_Of(c)) add(Enhancement_Sum(c, percent), Enhancement_Sum(c, flat));
  // Keeps a small positive formula from vanishing: 0.4 is cut to 0 and, with no flat amounts,
  // comes back as 1. Abilities that bring a positive value down to exactly 0 also end here with 1.
  // Whole results do not get this floor.
  if (real_result && own > 0 && v == 0) return 1;
  return v;
}

}  // namespace

TGalaxy_Abilities* Get_Galaxy_Ability_Query() {
  return System_List ? &System_List->Get_Abilities() : nullptr;
}

// ---- TWeapon_Properties ----

void TWeapon_Properties::Set_Target_Types(const std::string& text) {
  Target_Types_Text = text;
  Target_Types.clear();
  if (text.empty()) return;
  const int count = Vehicle_Type_Count();
  // One entry more than there are types, so that a type number is its own index. Entry 0 stays 0,
  // which makes Can_Target_Type(0) false.
  Target_Types.assign(static_cast<std::size_t>(count) + 1, 0);
  // A type is set when its name occurs anywhere in the text, so separators do not matter.
  // TShip_Component::Allows_Vehicle_Type, by contrast, compares whole list items.
  for (int t = 1; t <= count; ++t)
    if (Contains_Text_No_Case(text, Vehicle_Type_Name(t))) Target_Types[t] = 1;
}

bool TWeapon_Properties::Can_Target_Type(int vehicle_type) const {
  return vehicle_type >= 0 && vehicle_type < static_cast<int>(Target_Types.size()) &&
         Target_Types[vehicle_type] == 1;
}

// Entries of other types are left as they are, so several weapons can be merged into one array.
// The shorter of the two arrays sets the limit.
void TWeapon_Properties::Get_Target_Types(std::vector<std::uint8_t>& types) const {
  for (std::size_t t = 0; t < Target_Types.size() && t < types.size(); ++t)
    if (Target_Types[t] == 1) types[t] = 1;
}

void TWeapon_Properties::Read_Number_List(int list, int mode, const std::string& text) {
  if (list < 1 || list > 3 || mode < 1 || mode > 2) return;
  TWeapon_Number_List& numbers = (mode == 1 ? Mode1_Lists : Mode2_Lists)[list - 1];
  // Starts from a fresh list, so a second read replaces the numbers instead of adding to them. The
  // fresh list already holds the unused value at index 0, which makes the first number land at
  // index 1.
  numbers = TWeapon_Number_List{};
  std::string number;
  auto flush = [&] {
    // Blanks in a row or at either end add no number: "3 5  7" gives a Count of 3 and the values
    // 0, 3, 5, 7.
    if (number.empty()) return;
    numbers.Values.push_back(static_cast<float>(Text_To_Real(number)));
    ++numbers.Count;
    number.clear();
  };
  for (char ch : text) {
    if (ch == ' ')
      flush();
    else
      number += ch;
  }
  flush();
}

const TWeapon_Number_List& TWeapon_Properties::Get_Number_List(int list, int mode) const {
  // Lives for the whole run, so that a reference to it can be returned for a list or mode out of
  // range.
  static const TWeapon_Number_List empty;
  if (list < 1 || list > 3 || mode < 1 || mode > 2) return empty;
  return (mode == 1 ? Mode1_Lists : Mode2_Lists)[list - 1];
}

void TChecksum_Sum::Add(std::int64_t term) {
  m_sum += term;
  // Tested after each term, not once at the end: a sum that passes 2147483647 raises at once, even
  // if a later negative term would have brought it back into range.
  if (m_sum < INT32_MIN || m_sum > INT32_MAX) throw EChecksum_Overflow("component checksum");
}

void TWeapon_Properties::Add_To_Checksum(TChecksum_Sum& sum) const {
  sum.Add(Text_Checksum(Family_Name));
  sum.Add(Text_Checksum(Target_Types_Text));
  sum.Add(Formula_Checksum(Damage_Type_Formula));
  auto add_mode = [&sum](float value, const std::array<TWeapon_Number_List, 3>& lists,
                         std::int32_t minimum, std::int32_t maximum, std::int32_t to_hit) {
    sum.Add(Single_To_Thousandths(value));
    for (const TWeapon_Number_List& list : lists) {
      sum.Add(list.Count);
      // Reads from 1 to Count and so needs Values to hold Count + 1 entries, which
      // Read_Number_List keeps true by raising both together.
      for (int i = 1; i <= list.Count; ++i) sum.Add(Single_To_Thousandths(list.Values[i]));
    }
    for (std::int32_t formula : {minimum, maximum, to_hit}) sum.Add(Formula_Checksum(formula));
  };
  add_mode(Mode1_Value, Mode1_Lists, Mode1_Minimum_Damage_Formula, Mode1_Maximum_Damage_Formula,
           Mode1_To_Hit_Formula);
  add_mode(Mode2_Value, Mode2_Lists, Mode2_Minimum_Damage_Formula, Mode2_Maximum_Damage_Formula,
           Mode2_To_Hit_Formula);
  sum.Add(Formula_Checksum(Reload_Formula));
  sum.Add(Weapon_Type);
  for (const std::string* text : {&Space_Shot_Effect, &Ground_Shot_Effect, &Impact_Effect})
    sum.Add(Text_Checksum(*text));
  sum.Add(Boolean_To_Integer(Impact_Effect_Flag));
  sum.Add(Text_Checksum(Fire_Sound));
  sum.Add(Single_To_Thousandths(Bolt_Speed));
  sum.Add(Beam_Colour);
  sum.Add(Beam_Duration);
  sum.Add(Single_To_Thousandths(Beam_Speed));
  sum.Add(Formula_Checksum(Torpedo_Speed_Formula));
  sum.Add(Single_To_Thousandths(Torpedo_Turn_Rate));
  sum.Add(Formula_Checksum(Torpedo_Structure_Formula));
  sum.Add(Formula_Checksum(Torpedo_Defense_Formula));
}

// Gathers all percents into one sum and all flat amounts into another and applies each once.
// Percents of 10 and 20 thus turn 100 into 130, where Evaluate_Value, which applies its two
// sources in turn, would reach 132.
std::int32_t TWeapon_Properties::m_Evaluate_Damage(std::int32_t number, int mode,
                                                   const TDesign_Component& c, float range) const {
  const std::int32_t lc = c.Component_Level;
  double percent = Galaxy_Sum(c, Ability::Damage_Percent, lc) +
                   Galaxy_Highest(c, Ability::Damage_Percent_Highest, lc);
  if (mode == 2)
    percent += Galaxy_Sum(c, Ability::Ground_Damage_Percent, lc) +
               Race_Sum(c, Ability::Ground_Damage_Percent, lc);
  double flat = Galaxy_Sum(c, Ability::Damage_Flat, lc);
  // Taken at the enhancement's level, while the damage sums above use the component's level.
  double offset = Galaxy_Sum(c, Ability::Range_Offset, c.Enhancement_Level);
  if (Enhancement_Of(c)) {
    offset += Enhancement_Sum(c, Ability::Range_Offset);
    flat += Enhancement_Sum(c, Ability::Damage_Flat);
    percent += Enhancement_Sum(c, Ability::Damage_Percent);
  }
  std::int32_t v = 0;
  if (TFormula_Line* formula = Get_Formula_Line(number)) {
    double x = range;
    if (offset != 0) x -= offset;
    Bind_Formula_Objects(*formula, Get_Component(c.Component_Number), c);
    // An offset larger than the range would give a negative distance, so the formula gets 0 at the
    // least. With range 5, offset 2 gives 3 and offset 8 gives 0.
    formula->Set_Real_Variable(Component_Text(51), std::max(x, 0.0));
    v = static_cast<std::int32_t>(formula->Evaluate_Real());
    // Each step is cut to a whole number: a formula result of 40.9 becomes 40, a percent of 10
    // makes it 44, and a flat amount of 3.7 adds 3, for 47.
    if (percent != 0) v = static_cast<std::int32_t>(Apply_Percent(v, percent));
    if (flat != 0) v += static_cast<std::int32_t>(flat);
  }
  // Without a formula v is still 0 here, as the flat amounts are added inside the block above
  // only. Strong negative abilities also end at 0.
  return std::clamp(v, 0, Damage_Clamp);
}

std::int32_t TWeapon_Properties::Evaluate_Minimum_Damage(int mode, const TDesign_Component& c,
                                                         float range) const {
  return m_Evaluate_Damage(mode == 2 ? Mode2_Minimum_Damage_Formula : Mode1_Minimum_Damage_Formula,
                           mode, c, range);
}

std::int32_t TWeapon_Properties::Evaluate_Maximum_Damage(int mode, const TDesign_Component& c,
                                                         float range) const {
  return m_Evaluate_Damage(mode == 2 ? Mode2_Maximum_Damage_Formula : Mode1_Maximum_Damage_Formula,
                           mode, c, range);
}

std::int32_t TWeapon_Properties::Evaluate_To_Hit(int mode, const TDesign_Component& c,
                                                 float range) const {
  const std::int32_t bonus =
      Enhancement_Of(c) ? static_cast<std::int32_t>(Enhancement_Sum(c, Ability::To_Hit)) : 0;
  TFormula_Line* formula =
      Get_Formula_Line(mode == 2 ? Mode2_To_Hit_Formula : Mode1_To_Hit_Formula);
  // The enhancement's bonus is dropped too when there is no formula.
  if (!formula) return 0;
  Bind_Formula_Objects(*formula, Get_Component(c.Component_Number), c);
  // The range goes in as given: Range_Offset abilities shift the damage formulas but not this one.
  formula->Set_Real_Variable(Component_Text(51), range);
  return static_cast<std::int32_t>(formula->Evaluate_Real()) + bonus;
}

// Returns the uncut real for formulas that depend on the component's level but not on range. The
// reload, structure and defense callers cut it to a whole number; torpedo speed keeps its
// fraction.
double TWeapon_Properties::m_Evaluate_At_Level(std::int32_t number,
                                               const TDesign_Component& c) const {
  TFormula_Line* formula = Get_Formula_Line(number);
  if (!formula) return 0;
  Bind_Formula_Objects(*formula, Get_Component(c.Component_Number), c);
  return formula->Evaluate_Real();
}

std::int32_t TWeapon_Properties::Evaluate_Reload(const TDesign_Component& c) const {
  return static_cast<std::int32_t>(m_Evaluate_At_Level(Reload_Formula, c));
}

std::int32_t TWeapon_Properties::Evaluate_Damage_Type(const TDesign_Component& c) const {
  TFormula_Line* formula = Get_Formula_Line(Damage_Type_Formula);
  if (!formula) return 0;
  Bind_Formula_Objects(*formula, Get_Component(c.Component_Number), c);
  // This formula yields the name of a damage type rather than a number, hence the lookup by name.
  return Find_Damage_Type(formula->Evaluate_String());
}

double TWeapon_Properties::Evaluate_Torpedo_Speed(const TDesign_Component& c) const {
  return m_Evaluate_At_Level(Torpedo_Speed_Formula, c);
}

std::int32_t TWeapon_Properties::Evaluate_Torpedo_Structure(const TDesign_Component& c) const {
  return static_cast<std::int32_t>(m_Evaluate_At_Level(Torpedo_Structure_Formula, c));
}

std::int32_t TWeapon_Properties::Evaluate_Torpedo_Defense(const TDesign_Component& c) const {
  return static_cast<std::int32_t>(m_Evaluate_At_Level(Torpedo_Defense_Formula, c));
}

// ---- TShip_Component ----

TShip_Component::TShip_Component()
    : Cost(TFormula_Object_Ref(this), Formula_Slot::Ship_Component),
      Requirements(TFormula_Object_Ref(this), Formula_Slot::Tech_Area) {
  // Cost, Requirements and Abilities are all given a reference to this object, so its address has
  // to stay the same. Copying is therefore deleted, and Components holds pointers, which lets the
  // vector grow without moving a component.
  Abilities.Set_Formula_Owner(Formula_Slot::Ship_Component, TFormula_Object_Ref(this));
}

// Covers the weapon as well, so it must be called after the weapon has been read. The Checksum
// field itself is not part of the sum.
std::int32_t TShip_Component::Get_Checksum() const {
  TChecksum_Sum sum;
  sum.Add(Index);
  sum.Add(Text_Checksum(Name));
  sum.Add(Text_Checksum(Description));
  sum.Add(Picture_Number);
  sum.Add(Maximum_Level);
  sum.Add(Cost.Get_Checksum());
  for (std::int32_t formula :
       {Tonnage_Space_Taken_Formula, Tonnage_Structure_Formula, Third_Formula, Fourth_Formula})
    sum.Add(Formula_Checksum(formula));
  for (const std::string* text :
       {&Vehicle_Types_Text, &Slot_Types_Text, &Slot_Types_Short_Text, &Tags_Text, &Type_Name})
    sum.Add(Text_Checksum(*text));
  sum.Add(Group_Number);
  sum.Add(Requirements.Get_Checksum());
  sum.Add(Abilities.Get_Checksum());
  sum.Add(Kind);
  if (Weapon) Weapon->Add_To_Checksum(sum);
  return sum.Get();
}

void TShip_Component::Set_Vehicle_Types(const std::string& text) {
  // The trimmed text is kept beside the list made from it: the checksum and the description use
  // the text, Allows_Vehicle_Type the items. Change both together through this method.
  Vehicle_Types_Text = Trim_Text_View(text);
  Vehicle_Types = Comma_List(Vehicle_Types_Text);
}

void TShip_Component::Set_Tags(const std::string& text) {
  Tags_Text = Trim_Text_View(text);
  Tags = Comma_List(Tags_Text);
}

std::string TShip_Component::Get_Picture_File(int form) const {
  return Path_Settings ? Path_Settings->Get_Component_Picture_File(Picture_Number, form)
                       : std::string();
}

std::string TShip_Component::Get_Large_Portrait_File(int form) const {
  return Path_Settings ? Path_Settings->Get_Component_Portrait_File(Picture_Number, form)
                       : std::string();
}

bool TShip_Component::Allows_Vehicle_Type(std::uint8_t vehicle_type) const {
  const std::string name = Vehicle_Type_Name(vehicle_type);
  return std::any_of(Vehicle_Types.begin(), Vehicle_Types.end(), [&name](const std::string& item) {
    return Compare_Text_No_Case(item, name) == 0;
  });
}

bool TShip_Component::Allows_Slot_Type(std::uint8_t slot_type) const {
  // Searches the long name anywhere in the text, since slot types are not split into a list. The
  // positions count from 1, with 0 for no match.
  return Find_Text_Position(Lower_Case_Text(Slot_Type_Long_Name(slot_type)),
                            Lower_Case_Text(Slot_Types_Text)) > 0;
}

bool TShip_Component::Has_Tag(const std::string& tag) const {
  return std::any_of(Tags.begin(), Tags.end(), [&tag](const std::string& item) {
    return Compare_Text_No_Case(item, tag) == 0;
  });
}

bool TShip_Component::Has_Combat_Mode(int mode) const {
  if (!Weapon || mode < 1 || mode > 2) return false;
  const auto& lists = mode == 1 ? Weapon->Mode1_Lists : Weapon->Mode2_Lists;
  const std::int32_t minimum =
      mode == 1 ? Weapon->Mode1_Minimum_Damage_Formula : Weapon->Mode2_Minimum_Damage_Formula;
  const std::int32_t maximum =
      mode == 1 ? Weapon->Mode1_Maximum_Damage_Formula : Weapon->Mode2_Maximum_Damage_Formula;
  // A mode exists if one of its first two lists has numbers or a damage formula is set. The third
  // list, the mode's value and the to-hit formula do not make a mode by themselves.
  return lists[0].Count > 0 || minimum > 0 || lists[1].Count > 0 || maximum > 0;
}

int TShip_Component::Get_Description_Lines(std::vector<std::string>& list) const {
  // The requirement lines come first. The result is their count plus the two lines added below, so
  // the 2 must follow any change to those.
  const int count = Requirements.Get_Descriptions(list);
  list.push_back(Component_Text(53) + " " + Slot_Types_Text + ".");
  list.push_back(Component_Text(54) + " " + Vehicle_Types_Text + ".");
  return count + 2;
}

void TShip_Component::Evaluate_Cost(const TDesign_Component& c, TResource_Amounts& amounts) const {
  Cost.Evaluate(c.Empire_Id, static_cast<std::int16_t>(c.Component_Level), amounts);
  auto modify = [&amounts](double percent, double flat) {
    // Percent and flat amount are applied to each resource, and the flat amount also reaches a
    // resource whose cost is 0. From 100, a galaxy percent of 10 and flat amount of 5 give 115; an
    // enhancement percent of 50 then gives 172, cut from 172.5.
    for (std::int32_t& amount : amounts)
      amount = static_cast<std::int32_t>(Apply_Percent(amount, percent)) +
               static_cast<std::int32_t>(flat);
  };
  if (Get_Galaxy_Ability_Query())
    modify(Galaxy_Sum(c, Ability::Cost_Percent, c.Enhancement_Level),
           Galaxy_Sum(c, Ability::Cost_Flat, c.Enhancement_Level));
  if (Enhancement_Of(c))
    modify(Enhancement_Sum(c, Ability::Cost_Percent), Enhancement_Sum(c, Ability::Cost_Flat));
}

std::int32_t TShip_Component::Evaluate_Size(const TDesign_Component& c) const {
  return static_cast<std::int32_t>(Evaluate_Value(
      Tonnage_Space_Taken_Formula, this, c, Ability::Size_Percent, Ability::Size_Flat, false));
}

std::int32_t TShip_Component::Evaluate_Structure(const TDesign_Component& c) const {
  return static_cast<std::int32_t>(Evaluate_Value(Tonnage_Structure_Formula, this, c,
                                                  Ability::Structure_Percent,
                                                  Ability::Structure_Flat, false));
}

double TShip_Component::Evaluate_Third_Formula(const TDesign_Component& c) const {
  return Evaluate_Value(Third_Formula, this, c, Ability::Third_Percent, Ability::Third_Flat, true);
}

double TShip_Component::Evaluate_Fourth_Formula(const TDesign_Component& c) const {
  return Evaluate_Value(Fourth_Formula, this, c, Ability::Fourth_Percent, Ability::Fourth_Flat,
                        true);
}

// ---- Loading ----

namespace {

// Each thread has its own keys. The entry numbers passed to m_Field and m_Formula refer to this
// section.
thread_local TTable_Keys Component_Keys = TTable_Keys::Of_Section(Sec::Datafile_ShipComponent);

}  // namespace

bool TComponent_Data_File_Loader::m_Field(int entry, std::string_view& value, bool report) {
  return Get_Field(Component_Keys.Get(entry), value, report);
}

std::int32_t TComponent_Data_File_Loader::m_Formula(int entry, bool report) {
  // With no formula list, the field stays at 0, the same as its default.
  if (!Formula_List) return 0;
  TRecord_Fields fields(*this);
  return Formula_List->Read_Formula_Field(Component_Keys.Get(entry), fields, report);
}

void TComponent_Data_File_Loader::Read_Record(int n) {
  if (static_cast<int>(Components.size()) <= n) Components.resize(static_cast<std::size_t>(n) + 1);
  // Stored before its fields are read, so the record stays in the list even when some of its
  // values are reported as errors. A repeated record number replaces the earlier component, and
  // pointers to that one end here.
  Components[n] = std::make_unique<TShip_Component>();
  TShip_Component& component = *Components[n];
  component.Index = n;
  Component_Count = n;
  std::string_view value;
  if (m_Field(14, value)) component.Name = value;
  Set_Record_Name(component.Name);
  if (m_Field(15, value)) component.Description = value;
  if (m_Field(16, value)) component.Picture_Number = Value_To_Integer(std::string(value));
  if (m_Field(17, value))
    component.Maximum_Level = static_cast<std::int16_t>(Value_To_Integer(std::string(value)));
  component.Tonnage_Structure_Formula = m_Formula(18, true);
  component.Tonnage_Space_Taken_Formula = m_Formula(19, true);
  component.Third_Formula = m_Formula(20, true);
  component.Fourth_Formula = m_Formula(21, true);
  TRecord_Fields fields(*this);
  component.Cost.Read_From_Record(fields);
  if (m_Field(22, value)) component.Set_Vehicle_Types(std::string(value));
  if (m_Field(23, value)) {
    component.Slot_Types_Text = value;
    std::string short_text(value);
    // Only the short text is rewritten. Slot_Types_Text keeps the long names, which
    // Allows_Slot_Type searches for.
    for (int s = 1; s <= 3; ++s)
      short_text = Replace_Text(short_text, Slot_Type_Long_Name(s), Slot_Type_Short_Name(s),
                                Replace_All | Replace_Ignore_Case);
    component.Slot_Types_Short_Text = short_text;
  }
  if (m_Field(24, value)) component.Set_Tags(std::string(value));
  if (m_Field(25, value)) component.Type_Name = value;
  if (m_Field(26, value)) component.Group_Number = Text_To_Int(std::string(value));
  component.Requirements.Read_From_Record(fields, true);
  component.Abilities.Read_From_Record(0, 0, true, fields);
  if (m_Field(27, value)) {
    const std::string text(value);
    const int kind = Enumeration_Value_Of(text, 0, 5, Component_Kind_Name, -1);
    // An unknown kind is reported and Kind keeps its default 0, so no weapon part is created
    // below.
    if (kind < 0)
      Add_Invalid_Value_Error(text, Component_Keys.Get(27).Text());
    else
      component.Kind = static_cast<std::uint8_t>(kind);
  }
  if (component.Kind != 0) {
    component.Weapon = std::make_unique<TWeapon_Properties>();
    m_Read_Weapon(*component.Weapon);
  }
  // Comes last among the fields because the sum covers them all. If it raises EChecksum_Overflow,
  // the family name below is not added.
  component.Set_Checksum(component.Get_Checksum());
  if (component.Weapon && Weapon_Family_Names)
    Weapon_Family_Names->insert(component.Weapon->Family_Name);
}

void TComponent_Data_File_Loader::m_Read_Weapon(TWeapon_Properties& weapon) {
  std::string_view value;
  if (m_Field(66, value, false)) weapon.Family_Name = value;
  if (m_Field(28, value)) {
    // Reuses the types of the last target text when it is repeated exactly, which saves a search
    // for every vehicle type name. A text that differs only in letter case is searched again.
    if (m_target_read && value == m_target_text) {
      weapon.Target_Types_Text = m_target_text;
      weapon.Target_Types = m_target_types;
    } else {
      weapon.Set_Target_Types(std::string(value));
      m_target_text = weapon.Target_Types_Text;
      m_target_types = weapon.Target_Types;
      m_target_read = true;
    }
  }
  weapon.Damage_Type_Formula = m_Formula(29, false);
  for (int mode = 1; mode <= 2; ++mode) {
    // Both modes use the same layout of seven entries: the value, three lists, then minimum
    // damage, maximum damage and to-hit. Mode 1 has 30 to 36 and mode 2 has 59 to 65, so list 2 of
    // mode 2 is entry 61.
    const int first = mode == 1 ? 30 : 59;
    float& mode_value = mode == 1 ? weapon.Mode1_Value : weapon.Mode2_Value;
    if (m_Field(first, value, false)) mode_value = Value_To_Single(std::string(value));
    for (int list = 1; list <= 3; ++list)
      if (m_Field(first + list, value, false))
        weapon.Read_Number_List(list, mode, std::string(value));
    (mode == 1 ? weapon.Mode1_Minimum_Damage_Formula : weapon.Mode2_Minimum_Damage_Formula) =
        m_Formula(first + 4, false);
    (mode == 1 ? weapon.Mode1_Maximum_Damage_Formula : weapon.Mode2_Maximum_Damage_Formula) =
        m_Formula(first + 5, false);
    (mode == 1 ? weapon.Mode1_To_Hit_Formula : weapon.Mode2_To_Hit_Formula) =
        m_Formula(first + 6, false);
  }
  weapon.Reload_Formula = m_Formula(37, true);
  if (m_Field(38, value)) {
    const std::string text(value);
    const int type = Enumeration_Value_Of(
        text, 0, 4, [](int32_t t) { return Weapon_Type_Name(t); }, -1);
    // After an unknown type is reported, Weapon_Type stays 0 and m_Read_Shot_Kind_Values reads
    // nothing more.
    if (type < 0)
      Add_Invalid_Value_Error(text, Component_Keys.Get(38).Text());
    else
      weapon.Weapon_Type = static_cast<std::uint8_t>(type);
  }
  if (m_Field(39, value)) weapon.Space_Shot_Effect = value;
  if (m_Field(56, value)) weapon.Ground_Shot_Effect = value;
  weapon.Impact_Effect_Flag = false;
  if (m_Field(40, value)) {
    std::string impact = Trim_Text(std::string(value));
    // The marker leads the value as a word of its own; the rest names the
    // effect type.
    const std::string marker = Component_Text(67);
    const std::size_t length = marker.size();
    // The marker must be followed by the end of the value or a blank, so a name that merely begins
    // with the same letters is kept whole. The cast to unsigned keeps bytes above 127 from being
    // negative and passing as blanks. An empty marker matches nothing, and a value of the marker
    // alone leaves an empty Impact_Effect with the flag set.
    if (length > 0 && Compare_Text_No_Case(impact.substr(0, length), marker) == 0 &&
        (impact.size() == length || static_cast<unsigned char>(impact[length]) <= ' ')) {
      weapon.Impact_Effect_Flag = true;
      impact = Trim_Text(impact.substr(length));
    }
    weapon.Impact_Effect = impact;
  }
  if (m_Field(41, value)) weapon.Fire_Sound = value;
  // Has to follow the reading of Weapon_Type, which decides the fields that are looked for.
  m_Read_Shot_Kind_Values(weapon);
}

void TComponent_Data_File_Loader::m_Read_Shot_Kind_Values(TWeapon_Properties& weapon) {
  std::string_view value;
  auto single = [&](int entry, float& target) {
    if (m_Field(entry, value, false)) target = Value_To_Single(std::string(value));
  };
  // Fields of the other types are not read and keep their defaults. Types 3 and 4 share the speed,
  // structure and defense entries 46 to 48; type 4 adds a turn rate.
  switch (weapon.Weapon_Type) {
    case 1:
      single(42, weapon.Bolt_Speed);
      break;
    case 2:
      if (m_Field(43, value, false)) weapon.Beam_Colour = Value_To_DX_Color(std::string(value));
      if (m_Field(44, value, false)) weapon.Beam_Duration = Value_To_Integer(std::string(value));
      single(45, weapon.Beam_Speed);
      break;
    case 3:
      weapon.Torpedo_Speed_Formula = m_Formula(46, true);
      weapon.Torpedo_Structure_Formula = m_Formula(47, true);
      weapon.Torpedo_Defense_Formula = m_Formula(48, true);
      break;
    case 4:
      weapon.Torpedo_Speed_Formula = m_Formula(46, true);
      single(49, weapon.Torpedo_Turn_Rate);
      weapon.Torpedo_Structure_Formula = m_Formula(47, true);
      weapon.Torpedo_Defense_Formula = m_Formula(48, true);
      break;
    default:
      break;
  }
}

bool Load_Components_File(const std::string& path, std::vector<std::string>* errors) {
  // Ends all components of an earlier load, so pointers from Get_Component must not be kept across
  // a load.
  Free_Components();
  // Must exist before the loader runs, as Read_Record skips the family names when the set is null.
  Weapon_Family_Names = std::make_unique<TWeapon_Family_Names>();
  TComponent_Data_File_Loader loader(path);
  loader.Load();
  // Replaces what the caller's list held, and leaves it empty after a load without errors.
  if (errors) *errors = loader.Get_Error_List();
  if (loader.Get_Error_List().empty()) return true;
  Show_Data_File_Errors(loader.Get_Error_List(), Component_Text(1), path);
  // The components that were read remain in the list; a failed load is not undone.
  return false;
}

bool Load_Components() {
  return Load_Components_File(Path_Settings ? Path_Settings->Get_Components_File() : std::string());
}

void Free_Components() {
  Components.clear();
  Components.resize(1);
  Component_Count = 0;
  Weapon_Family_Names.reset();
}

TShip_Component* Get_Component(int n) {
  // The list keeps ownership of the component. Numbers of 0 or less give nullptr too, so an unset
  // Component_Number can be passed as it is.
  return n >= 1 && n <= Component_Count ? Components[n].get() : nullptr;
}

int Find_Component(const std::string& name) {
  int found = 0;
  // Runs to the end instead of stopping at the first match: for a name held by records 3 and 8 the
  // result is 8. Each slot from 1 to Component_Count is expected to hold a component.
  for (int n = 1; n <= Component_Count; ++n)
    if (Compare_Text_No_Case(Components[n]->Name, name) == 0) found = n;
  return found;
}

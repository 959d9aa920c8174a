/*
 * Runs the formula language's built-in functions by number, from name lookup to a checked result.
 * Find_Formula_Function turns a name into a number, and Call_Formula_Function compares the
 * argument count with the table before handing over to the switch in Run_Function. Plain
 * arithmetic is done there; other rows read the objects bound in the context, and numbers without
 * a case go on to the empire and galaxy rows. A row that cannot answer leaves the Long 0 set
 * beforehand, or sets its own false or empty text. Nesting is limited because requirements and
 * abilities can lead back into formulas.
 */
#include "rules/Datafile_Formula_Functions.h"

#include <cmath>
#include <limits>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Names.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Race.h"
#include "empire/VehicleDesign.h"
#include "gamedata/Datafile_Facility.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "rules/Abilities_Const.h"
#include "rules/Abilities_Results.h"
#include "rules/Datafile_Formula_Functions_Rows.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Datafile_Requirements.h"

namespace {

// Indexed by function number, so the order must follow the case numbers in Run_Function; entry 0
// is a filler. The rows read a[0] to a[2] without a check of their own, so too small a count here
// would let them read past the arguments. Entry 13, for example, is 3 because that row reads all
// three.
constexpr int Argument_Counts[Formula_Function_Count + 1] = {
    -1, 2, 2, 1, 1, 1, 1, 1, 1, 0, 2, 1, 1, 3, 2, 0, 0, 0, 1, 0, 1, 1, 1, 1, 2, 1, 2, 1,
    0,  1, 1, 1, 1, 0, 1, 1, 1, 1, 0, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1};

// Function 22 may reach a requirement whose formula calls function 22 again;
// nesting deeper than this answers false instead of running out of stack.
constexpr int Max_Requirement_Nesting = 16;
int Requirement_Nesting = 0;

using Formula_Rows::Bound_Empire_Number;
using Formula_Rows::May_Ask_Abilities;

// Guards the casts to a 32-bit integer, which are undefined in C++ for a value out of range.
// Callers drop or round the fraction first, so 2147483647.9 truncates to 2147483647 and still
// fits.
bool Fits_Long(double x) {
  return std::isfinite(x) && x >= std::numeric_limits<std::int32_t>::min() &&
         x <= std::numeric_limits<std::int32_t>::max();
}

bool Both_Longs(const TFormula_Value* a) {
  return a[0].Value_Type == Formula_Type_Long && a[1].Value_Type == Formula_Type_Long;
}

// Two Longs are compared and returned as Long, so no whole number changes type. With any other
// pair the answer is Real: the larger of 3 and 2.5 is 3.0, not Long 3.
void Larger_Or_Smaller(const TFormula_Value* a, bool larger, TFormula_Value& result) {
  if (Both_Longs(a)) {
    const bool first =
        larger ? a[0].Long_Value >= a[1].Long_Value : a[0].Long_Value <= a[1].Long_Value;
    result.Set_Long(first ? a[0].Long_Value : a[1].Long_Value);
    return;
  }
  const double x = a[0].As_Real(), y = a[1].As_Real();
  result.Set_Real(larger ? std::max(x, y) : std::min(x, y));
}

// Rounding follows the current floating-point mode, by default to the nearest even number on a
// tie: 2.5 gives 2 and 3.5 gives 4. Truncation goes toward zero, so -2.7 gives -2. A value outside
// the Long range gives 0, and an argument that is neither Long nor Real leaves the result as the
// caller set it.
void To_Long(const TFormula_Value& a, bool round, TFormula_Value& result) {
  if (a.Value_Type == Formula_Type_Long) {
    result.Set_Long(a.Long_Value);
  } else if (a.Value_Type == Formula_Type_Real) {
    const double x = round ? std::nearbyint(a.Real_Value) : std::trunc(a.Real_Value);
    result.Set_Long(Fits_Long(x) ? static_cast<std::int32_t>(x) : 0);
  }
}

void Requirement_Holds(const TFormula_Value& a, const TFormula_Context& context,
                       TFormula_Value& result) {
  const TRequirements* requirements = context.Objects.Get_Requirements();
  // Set before the checks, so that a context without requirements answers a Boolean false and not
  // the Long 0 set by Call_Formula_Function.
  result.Set_Boolean(false);
  if (!requirements || Requirement_Nesting >= Max_Requirement_Nesting) return;
  ++Requirement_Nesting;
  const bool holds = requirements->Evaluate_Specific_Requirement(
      0, nullptr, a.Long_Value, context.Objects.Get_Requirements_Value());
  --Requirement_Nesting;
  result.Set_Boolean(holds);
}

void Random_Between(const TFormula_Value* a, TFormula_Value& result) {
  if (Both_Longs(a))
    result.Set_Long(Random_Integer(a[0].Long_Value, a[1].Long_Value));
  else
    result.Set_Real(Random_Real(a[0].As_Real(), a[1].As_Real()));
}

// ---- Rows that ask the objects bound to the formula ----
// Objects are bound read-only; asking a holder only fills the running
// query's result list, so the holders are asked through these.

TAbilities_Base* Ability_Holder(const TAbilities_Inherent& list) {
  return const_cast<TAbilities_Inherent*>(&list);
}

// Gives null when no design is bound, so each row tests it before use. The const is cast away to
// let rows query the design's abilities; they must not change the design through this pointer.
TVehicle_Design* Bound_Design(const TFormula_Context& context) {
  return const_cast<TVehicle_Design*>(
      context.Objects.Get_Object<TVehicle_Design>(Formula_Slot::Vehicle_Design));
}

const TShip_Component* Bound_Component(const TFormula_Context& context) {
  return context.Objects.Get_Object<TShip_Component>(Formula_Slot::Ship_Component);
}

// A null list stands for no bound component; Has_Named_Ability turns it into false.
const TAbilities_Inherent* Bound_Component_Abilities(const TFormula_Context& context) {
  const auto* component = context.Objects.Get_Object<TShip_Component>(Formula_Slot::Ship_Component);
  return component ? &component->Abilities : nullptr;
}

const TAbilities_Inherent* Bound_Facility_Abilities(const TFormula_Context& context) {
  const TFacility* facility = context.Objects.Get_Object<TFacility>(Formula_Slot::Facility);
  return facility ? &facility->f_abilities : nullptr;
}

// Functions 37 and 39: whether a stored list has the named ability for the
// bound empire.
void Has_Named_Ability(const TAbilities_Inherent* list, const TFormula_Value& name,
                       const TFormula_Context& context, TFormula_Value& result) {
  result.Set_Boolean(false);
  // Type 0 means the name matched no ability, and the holder is then not asked.
  const std::uint16_t type = Find_Ability_Type(name.Text_Value);
  if (list && type != 0 && May_Ask_Abilities())
    result.Set_Boolean(Ability_Holder(*list)->Has_Ability(Bound_Empire_Number(context), type));
}

// Functions 24 and 25: the design's own abilities of a named type.
void Design_Ability_Total(const TFormula_Value* a, const TFormula_Context& context,
                          TFormula_Value& result) {
  TVehicle_Design* design = Bound_Design(context);
  const std::uint16_t type = Find_Ability_Type(a[0].Text_Value);
  const std::int32_t amount = a[1].Long_Value;
  // Only 1 and 2 are accepted as the amount to total. Any other number, an unknown ability name or
  // a missing design leaves the Long 0 already in the result, while a real answer is of type Real.
  if (!design || type == 0 || (amount != 1 && amount != 2) || !May_Ask_Abilities()) return;
  result.Set_Real(design->Get_Abilities().Get_Ability_Total(design->Empire_Id, type, amount, 0));
}

void Design_Ability_Count(const TFormula_Value& name, const TFormula_Context& context,
                          TFormula_Value& result) {
  TVehicle_Design* design = Bound_Design(context);
  const std::uint16_t type = Find_Ability_Type(name.Text_Value);
  if (design && type != 0 && May_Ask_Abilities())
    result.Set_Long(design->Get_Abilities().Count_Abilities_Of_Type(design->Empire_Id, type));
}

// Function 26: the share of the design's space taken by components with
// the named ability of a given first amount. The amount may be a level or
// unit type name, a text, or a whole number.
void Design_Space_Share(const TFormula_Value* a, const TFormula_Context& context,
                        TFormula_Value& result) {
  const TVehicle_Design* design = Bound_Design(context);
  const std::uint16_t type = Find_Ability_Type(a[0].Text_Value);
  if (!design || type == 0 || design->Total_Tonnage_Space == 0 || !May_Ask_Abilities()) return;
  // A copy, because the text is cleared below once it has been resolved to a number.
  std::string text = a[1].Text_Value;
  std::int32_t number = a[1].Value_Type == Formula_Type_Long ? a[1].Long_Value : 0;
  // A text that names a known amount is replaced by its number, so the search goes by number
  // alone. A text that does not resolve is passed on as it stands, with number still 0 unless the
  // argument was a Long.
  if (!text.empty())
    if (const TAbility_Named_Amount named = Resolve_Ability_Named_Amount(type, 1, text);
        named.Found) {
      number = named.Number;
      text.clear();
    }
  const double size = design->Get_Components().Get_Size_With_Ability(type, text, number);
  // A whole percentage with the fraction dropped: 50 of 150 gives 33.33 and so 33. The zero test
  // above keeps this division defined.
  result.Set_Long(Formula_Rows::Truncated_Long(size / design->Total_Tonnage_Space * 100));
}

void Design_Has_Tag(const TFormula_Value& tag, const TFormula_Context& context,
                    TFormula_Value& result) {
  result.Set_Boolean(false);
  const TVehicle_Design* design = Bound_Design(context);
  // The tag is lowered before the search, and an empty one answers false without asking the
  // components.
  const std::string lowered = Lower_Case_Text(tag.Text_Value);
  if (design && !lowered.empty())
    result.Set_Boolean(design->Get_Components().Has_Component_With_Tag(lowered));
}

void Design_Components_Named(const TFormula_Value& name, const TFormula_Context& context,
                             TFormula_Value& result) {
  if (const TVehicle_Design* design = Bound_Design(context))
    result.Set_Long(design->Get_Components().Count_Components_Named(name.Text_Value));
}

// Function 15: the kind name of the bound component; empty without one.
void Component_Kind_Text(const TFormula_Context& context, TFormula_Value& result) {
  const TShip_Component* component = Bound_Component(context);
  result.Set_Text(component ? Component_Kind_Name(component->Kind) : std::string());
}

void Race_Has_Trait(const TFormula_Value& name, const TFormula_Context& context,
                    TFormula_Value& result) {
  const TRace* race = context.Objects.Get_Object<TRace>(Formula_Slot::Race);
  result.Set_Boolean(race && race->Has_Trait_Named(name.Text_Value));
}

void Empire_Played_By_A_Person(const TFormula_Value& number, TFormula_Value& result) {
  // The empire comes from the argument, not from the bound objects. A missing list or an unknown
  // number answers false, the same as for a computer player.
  const TEmpire* empire = Empire_List ? Empire_List->Get_Empire(number.Long_Value) : nullptr;
  result.Set_Boolean(empire && !empire->Is_Computer_Controlled());
}

void Component_Is_Weapon(const TFormula_Context& context, TFormula_Value& result) {
  const TShip_Component* component = Bound_Component(context);
  result.Set_Boolean(component && component->Kind != 0);
}

// The rows that ask the empires and the galaxy are run by their own files.
void Run_Function(int number, const TFormula_Value* a, const TFormula_Context& context,
                  TFormula_Value& result) {
  switch (number) {
    case 1:
      Larger_Or_Smaller(a, true, result);
      break;
    case 2:
      Larger_Or_Smaller(a, false, result);
      break;
    case 3:
      // Stays Real, unlike function 5, so values beyond the Long range keep their size.
      result.Set_Real(std::trunc(a[0].As_Real()));
      break;
    case 4:
      // The fraction keeps the sign of the argument: -2.75 gives -0.75.
      result.Set_Real(a[0].As_Real() - std::trunc(a[0].As_Real()));
      break;
    case 5:
      To_Long(a[0], false, result);
      break;
    case 6:
      To_Long(a[0], true, result);
      break;
    case 7:
      result.Set_Real(std::exp(a[0].As_Real()));
      break;
    case 8:
      // Zero and negative arguments have no logarithm and leave the neutral Long 0.
      if (a[0].As_Real() > 0) result.Set_Real(std::log(a[0].As_Real()));
      break;
    case 9:
      result.Set_Real(3.141592653589793);
      break;
    case 10:
      // May overflow or have no real answer, as with a negative base and a fractional exponent;
      // Call_Formula_Function then turns the result into Long 0.
      result.Set_Real(std::pow(a[0].As_Real(), a[1].As_Real()));
      break;
    case 11:
      result.Set_Real(a[0].As_Real() * a[0].As_Real());
      break;
    case 12:
      if (a[0].As_Real() >= 0) result.Set_Real(std::sqrt(a[0].As_Real()));
      break;
    case 13:
      // Only a Long_Value of 1 picks the second argument; 0, 2 or anything else picks the third.
      // The chosen value is copied whole, so the result takes its type.
      result = a[0].Long_Value == 1 ? a[1] : a[2];
      break;
    case 14:
      result.Set_Boolean(Compare_Text_No_Case(a[0].Text_Value, a[1].Text_Value) == 0);
      break;
    case 15:
      Component_Kind_Text(context, result);
      break;
    case 17:
      result.Set_Text("");
      break;
    case 19:
      result.Set_Long(Current_Game_Date);
      break;
    case 20:
      Race_Has_Trait(a[0], context, result);
      break;
    case 22:
      Requirement_Holds(a[0], context, result);
      break;
    case 23:
      Design_Has_Tag(a[0], context, result);
      break;
    case 24:
      Design_Ability_Total(a, context, result);
      break;
    case 25:
      Design_Ability_Count(a[0], context, result);
      break;
    case 26:
      Design_Space_Share(a, context, result);
      break;
    case 27:
      Design_Components_Named(a[0], context, result);
      break;
    case 30:
      Empire_Played_By_A_Person(a[0], result);
      break;
    case 37:
      Has_Named_Ability(Bound_Component_Abilities(context), a[0], context, result);
      break;
    case 38:
      Component_Is_Weapon(context, result);
      break;
    case 39:
      Has_Named_Ability(Bound_Facility_Abilities(context), a[0], context, result);
      break;
    case 40:
      Random_Between(a, result);
      break;
    default:
      // The galaxy rows are tried only when the empire rows report that the number is not theirs.
      if (!Formula_Rows::Run_Empire_Row(number, a, context, result))
        Formula_Rows::Run_Galaxy_Row(number, a, context, result);
      break;
  }
}

}  // namespace

// An ability formula may call a function that asks abilities whose formulas
// call that function again; nesting deeper than this answers the neutral
// result instead of running out of stack.
bool Formula_Rows::May_Ask_Abilities() {
  constexpr int Max_Ability_Nesting = 16;
  // At depth 15 a query may still start; at 16 it is refused.
  return Ability_Query_Depth() < Max_Ability_Nesting;
}

// Gives 0 when no empire is bound.
std::uint16_t Formula_Rows::Bound_Empire_Number(const TFormula_Context& context) {
  const TEmpire* empire = context.Objects.Get_Object<TEmpire>(Formula_Slot::Empire);
  return empire ? empire->Id : 0;
}

std::int32_t Formula_Rows::Truncated_Long(double x) {
  const double whole = std::trunc(x);
  return Fits_Long(whole) ? static_cast<std::int32_t>(whole) : 0;
}

// Compares the name with the main strings one by one, letter case ignored, and the first match
// wins. The position in that section is the function number itself, so reordering the strings
// would make names call other functions. 0 means no match.
int Find_Formula_Function(const std::string& name) {
  for (int number = 1; number <= Formula_Function_Count; ++number)
    if (Compare_Text_No_Case(name, Main_Strings_Text(Sec::Datafile_Formula_Functions, number)) == 0)
      return number;
  return 0;
}

// Answers -1 for a number out of range, including the 0 of a failed name lookup.
int Formula_Function_Argument_Count(int number) {
  return number >= 1 && number <= Formula_Function_Count ? Argument_Counts[number] : -1;
}

// The result must not be one of the arguments, because it is overwritten before they are read.
void Call_Formula_Function(int number, const TFormula_Value* arguments, int argument_count,
                           const TFormula_Context& context, TFormula_Value& result) {
  result.Set_Long(0);
  if (argument_count != Formula_Function_Argument_Count(number)) return;
  try {
    Run_Function(number, arguments, context, result);
  } catch (...) {
    // Discards whatever a row had set before it raised, so that a formula gets a plain 0 and the
    // exception goes no further.
    result.Set_Long(0);
  }
  // A calculation that left the range of numbers counts as a failure.
  if (result.Value_Type == Formula_Type_Real && !std::isfinite(result.Real_Value))
    result.Set_Long(0);
}

// Interface functions for scripts: vehicle sizes, components, facilities and
// technology areas, and what an empire has researched of them.

#include <array>

#include "core/GameStringUtilities.h"
#include "empire/Empire.h"
#include "empire/VehicleDesign.h"
#include "gamedata/Datafile_Facility.h"
#include "gamedata/Datafile_ShipCompEnhancement.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "gamedata/Datafile_TechArea.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "rules/Abilities_Const.h"
#include "script/Script_InterfaceFunctions.h"
#include "script/Script_InterfaceFunctions_Designs.h"
#include "script/Script_InterfaceFunctions_Objects.h"
#include "script/Script_InterfaceFunctions_Table.h"

namespace {

using L = std::int32_t;
using TResearch = TEmpire_Research;

// The research of the empire of argument 1; nullptr without the empire.
const TResearch* Research_Arg() {
  // The pointer leads into the empire's own research and is not a copy, so it must not outlive the
  // empire.
  const TEmpire* empire = Interface_Arg_Empire(1);
  return empire ? &empire->Get_Research() : nullptr;
}

// The empire's level of the record of argument 2; 0 without the empire.
L Level_Arg(L (TResearch::*level)(int) const) {
  const TResearch* research = Research_Arg();
  // Calls whichever level getter was handed in, so that sizes, components and facilities share
  // this one reader. Callers treat level 0 as not researched.
  return research ? (research->*level)(Interface_Arg_Long(2)) : 0;
}

// The value read from the record of argument n, or the zero value of its
// type without one.
template <class T, class Record, class Read>
void Answer(Record* (*get)(int), int n, Read read) {
  // The record getter is expected to return nullptr for a number without a record, and that is the
  // one check made on the script's number.
  const Record* record = get(Interface_Arg_Long(n));
  // T is named by the caller because it chooses the Interface_Result overload. Both branches have
  // to be of that type, so a missing name answers an empty text and a missing flag false.
  Interface_Result(record ? T(read(*record)) : T{});
}

// The first record index whose name equals argument 1; 0 when none.
template <class Record, class Name>
void First_Named(Record* (*get)(int), int count, Name name) {
  const std::string text = Interface_Arg_String(1);
  L found = 0;
  // Records count from 1, which leaves 0 free to mean none. The test on found ends the loop at the
  // first match, so of two records with one name the lower index wins. Letter case is ignored.
  for (int n = 1; n <= count && !found; ++n)
    if (const Record* record = get(n); record && Compare_Text_No_Case(name(*record), text) == 0)
      found = n;
  Interface_Result(found);
}

void Available_Sizes(std::int16_t) {
  const TResearch* research = Research_Arg();
  TLongintList* list = Interface_Arg_Long_List(2);
  if (!research || !list) return Interface_Result(false);
  // The call fills a list of levels beside the sizes. The script receives the sizes alone, so this
  // one is local and dropped.
  TLongintList levels;
  research->Get_Available_Vehicle_Sizes(*list, levels, Interface_Arg_Long(3), false);
  Interface_Result(true);
}

void Size_Capacity(std::int16_t) {
  const TEmpire* empire = Interface_Arg_Empire(1);
  const TVehicle_Size* size = Get_Vehicle_Size(Interface_Arg_Long(2));
  // The formula is evaluated at the level the empire has for this size, so two empires can get
  // different answers for the same size. Without the empire or the size the answer is 0.
  Interface_Result(empire && size ? size->Evaluate_Design_Formula(
                                        empire->Id, empire->Get_Research().Get_Vehicle_Size_Level(
                                                        Interface_Arg_Long(2)))
                                  : 0);
}

void Researched_Component_Named(std::int16_t) {
  const TResearch* research = Research_Arg();
  const std::string name = Interface_Arg_String(2);
  L found = 0;
  // A component with the right name but level 0 does not end the search. If records 3 and 8 share
  // the name and the empire has researched just 8, the answer is 8.
  for (int n = 1; research && n <= Component_Count && !found; ++n)
    if (const TShip_Component* component = Get_Component(n);
        component && Compare_Text_No_Case(component->Name, name) == 0 &&
        research->Get_Component_Level(n))
      found = n;
  Interface_Result(found);
}

void Component_Space(std::int16_t) {
  const TEmpire* empire = Interface_Arg_Empire(1);
  const L component = Interface_Arg_Long(2);
  const L enhancement = Interface_Arg_Long(3);
  // The component is checked before any level is read for it. L(0) keeps the result a whole number
  // like the one given below.
  if (!empire || !Get_Component(component)) return Interface_Result(L(0));
  const TResearch& research = empire->Get_Research();
  // A record for this call alone: the answer is what Setup_Placement returns for the component and
  // enhancement at the empire's levels, and no design is changed.
  TVehicle_Comp_Rec record;
  Interface_Result(
      record.Setup_Placement(component, research.Get_Component_Level(component), nullptr,
                             empire->Id, research.Get_Enhancement_Level(enhancement), enhancement));
}

void Best_Component_With_Ability(std::int16_t) {
  const TResearch* research = Research_Arg();
  // The name is put in lower case before the lookup. A name that matches no ability gives 0, which
  // keeps the loop below from running, so the answer is 0.
  const std::uint16_t ability = Find_Ability_Type(Lower_Case_Text(Interface_Arg_String(2)));
  L best = 0, best_level = 0;
  for (int n = 1; research && ability && n <= Component_Count; ++n) {
    TShip_Component* component = Get_Component(n);
    const L level = research->Get_Component_Level(n);
    // Level alone decides, not the strength of the ability. The strict comparison keeps the first
    // of equals: components 4, 9 and 12 at levels 3, 5 and 5 give 9. The ability test stands last,
    // so it is made just for a component that would win.
    if (component && level && level > best_level && component->Abilities.Has_Ability(0, ability)) {
      best = n;
      best_level = level;
    }
  }
  Interface_Result(best);
}

void Enhancement_For_Component(std::int16_t) {
  TEmpire* empire = Interface_Arg_Empire(1);
  TVehicle_Design* design = Interface_Arg_Design(2);
  TShip_Component* component = Get_Component(Interface_Arg_Long(3));
  // The design has to belong to the empire of argument 1. This holds for the work design too,
  // which carries the empire it was begun for.
  if (!empire || !design || design->Empire_Id != empire->Id || !component)
    return Interface_Result(L(0));
  const TResearch& research = empire->Get_Research();
  const L level = research.Get_Component_Level(Interface_Arg_Long(3));
  TLongintList items, levels;
  // Fills two lists in step: the entry at position n of levels is the enhancement level for the
  // entry at position n of items. The design's vehicle type is passed along with the call.
  research.Get_Available_Enhancements(items, levels, nullptr, 0, nullptr,
                                      design->Get_Vehicle_Type(), 1);
  L found = 0;
  // The loop runs on after a match, so the last usable enhancement in the list is the answer. If
  // entries 2 and 5 of the list are usable, entry 5 is returned.
  for (L n = 1; n <= items.Count(); ++n)
    if (TComponent_Enhancement* enhancement = Get_Component_Enhancement(items.Get_Item(n));
        enhancement && Interface_Enhancement_Usable(*empire, *design, *component, level,
                                                    *enhancement, levels.Get_Item(n)))
      found = items.Get_Item(n);
  Interface_Result(found);
}

void Best_Facility_With_Ability(std::int16_t) {
  const TEmpire* empire = Interface_Arg_Empire(1);
  const std::uint16_t ability = Find_Last_Ability_Type(Lower_Case_Text(Interface_Arg_String(2)));
  // best_amount starts at -1 so that a facility whose amount is 0 can still be chosen over none.
  L best = 0, best_amount = -1, best_level = 0;
  for (int n = 1; empire && ability && n <= Facility_Count; ++n) {
    TFacility* facility = Get_Facility(n);
    const L level = empire->Get_Research().Get_Facility_Level(n);
    if (!facility || !level || !facility->f_abilities.Has_Ability(empire->Id, ability)) continue;
    // The amount is taken as a byte, so it lies between 0 and 255 and is above the starting -1.
    const L amount =
        std::uint8_t(facility->f_abilities.Get_Ability_Highest(empire->Id, ability, 1, 0));
    // The amount counts first and the level breaks ties. With amounts 10, 20 and 20 at levels 4, 1
    // and 3 the third facility wins; on a full tie the earlier one stays.
    if (amount > best_amount || (amount == best_amount && level > best_level)) {
      best = n;
      best_amount = amount;
      best_level = level;
    }
  }
  Interface_Result(best);
}

void Facility_Space(std::int16_t) {
  const TEmpire* empire = Interface_Arg_Empire(1);
  const TFacility* facility = Get_Facility(Interface_Arg_Long(2));
  const L level = Level_Arg(&TResearch::Get_Facility_Level);
  // Level_Arg answers 0 when there is no empire, so a level other than 0 proves that empire can be
  // used here. The test on level must therefore stay in front of the call.
  Interface_Result(facility && level ? facility->Evaluate_Level_Formula(empire->Id, level) : 0);
}

void Facility_Cost(std::int16_t) {
  const TEmpire* empire = Interface_Arg_Empire(1);
  const TFacility* facility = Get_Facility(Interface_Arg_Long(2));
  const L level = Level_Arg(&TResearch::Get_Facility_Level);
  // Starts as zeros, which are the answer when the facility is unknown or not researched. As in
  // Facility_Space, a level other than 0 also proves that the empire exists.
  TResource_Amounts cost{};
  if (facility && level) facility->f_cost.Evaluate(empire->Id, level, cost);
  Interface_Result_Three_Reals(cost[0], cost[1], cost[2]);
}

// Short functions are written in place as lambdas without captures, and longer ones are named
// above. Facility_Cost answers under two numbers, 602 and 603, with the same result.
constexpr auto Functions = std::to_array<TInterface_Function>({
    {100, Available_Sizes},
    {101,
     [](std::int16_t) {
       Answer<std::string>(Get_Vehicle_Size, 1, [](auto& s) { return s.Name; });
     }},
    {102, [](std::int16_t) { Interface_Result(L(Find_Vehicle_Size(Interface_Arg_String(1)))); }},
    {103, Size_Capacity},
    {104,
     [](std::int16_t) { Interface_Result(Level_Arg(&TResearch::Get_Vehicle_Size_Level) != 0); }},
    {105,
     [](std::int16_t) { Answer<bool>(Get_Vehicle_Size, 1, [](auto& s) { return s.Is_Ship(); }); }},
    {106,
     [](std::int16_t) { Answer<bool>(Get_Vehicle_Size, 1, [](auto& s) { return s.Is_Base(); }); }},
    {107,
     [](std::int16_t) { Answer<bool>(Get_Vehicle_Size, 1, [](auto& s) { return s.Is_Unit(); }); }},
    {108,
     [](std::int16_t) {
       // Get_Vehicle_Type_Name writes into a text passed to it, so the lambda supplies one and
       // returns it.
       Answer<std::string>(Get_Vehicle_Size, 1, [](auto& s) {
         std::string text;
         s.Get_Vehicle_Type_Name(text);
         return text;
       });
     }},
    {200, Researched_Component_Named},
    {201, [](std::int16_t) { Interface_Result(Level_Arg(&TResearch::Get_Component_Level) != 0); }},
    {202, Component_Space},
    {203, Best_Component_With_Ability},
    {204, Enhancement_For_Component},
    {600, Best_Facility_With_Ability},
    {601, Facility_Space},
    {602, Facility_Cost},
    {603, Facility_Cost},
    {604,
     [](std::int16_t) {
       // True when the level in argument 3 is below the level the empire has. With the facility at
       // level 5, argument 4 gives true and 5 gives false. The first test matters because a
       // missing empire reads as level 0, which a negative argument would be below.
       Interface_Result(Research_Arg() &&
                        Interface_Arg_Long(3) < Level_Arg(&TResearch::Get_Facility_Level));
     }},
    {605,
     [](std::int16_t) {
       First_Named(Get_Facility, Facility_Count, [](auto& f) { return f.f_name; });
     }},
    {606, [](std::int16_t) { Interface_Result(Level_Arg(&TResearch::Get_Facility_Level)); }},
    {607,
     [](std::int16_t) { Answer<std::string>(Get_Facility, 1, [](auto& f) { return f.f_name; }); }},
    {900,
     [](std::int16_t) {
       First_Named(Get_Tech_Area, Tech_Area_Count, [](auto& a) { return a.Name; });
     }},
    {901, [](std::int16_t) { Answer<L>(Get_Tech_Area, 1, [](auto& a) { return a.Number; }); }},
    {902,
     [](std::int16_t) { Answer<std::string>(Get_Tech_Area, 1, [](auto& a) { return a.Group; }); }},
    {903, [](std::int16_t) { Interface_Result(L(Tech_Area_Count)); }},
    {904,
     [](std::int16_t) { Answer<std::string>(Get_Tech_Area, 1, [](auto& a) { return a.Name; }); }},
});

}  // namespace

// Hands out a view of the constant table above; nothing is copied, and the table lasts as long as
// the program.
std::span<const TInterface_Function> Interface_Data_Functions() {
  return Functions;
}

// Interface functions for scripts: research and intelligence percentages and points.

#include <algorithm>
#include <array>

#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Intelligence.h"
#include "empire/Empire_Research.h"
#include "galaxy/SolarSystemList.h"
#include "gamedata/Datafile_IntelFocusAreas.h"
#include "gamedata/Datafile_TechArea.h"
#include "rules/Abilities_Galaxy.h"
#include "script/Script_InterfaceFunctions.h"
#include "script/Script_InterfaceFunctions_Objects.h"
#include "script/Script_InterfaceFunctions_Table.h"

namespace {

// Each routine here reads its arguments by position from the interface call, works on one empire's
// research or intelligence record and sets a single result. Two argument structs do the shared
// lookups and leave their record pointer null on bad input, so a routine has one pointer to test.
// Routines that serve several numbers branch on the number they are given, so such a branch and
// its rows in the table at the end must change together. Unknown empires, areas or targets give
// false, 0 or an empty text, except in the few routines that answer true regardless.
constexpr std::int32_t Largest_Percentage = 100;

// ---- Research ----

// Argument 1 as an empire and argument 2 as one of its tech areas; no
// research when either is unknown.
struct TArea_Argument {
  // The member initialisers run in this order before the constructor body, which can therefore
  // test Empire and Area. Both keep their raw values when the check fails, so callers must test
  // Research before they use either.
  TEmpire* Empire = Interface_Arg_Empire(1);
  int Area = Interface_Arg_Long(2);
  TEmpire_Research* Research = nullptr;

  TArea_Argument() {
    // Areas count from 1 and must lie within both limits: with 20 areas in the data and 18 in the
    // empire's research, area 19 is refused. Empire is tested first because the last test calls
    // through it.
    if (Empire && Area >= 1 &&
        Area <= std::min(Tech_Area_Count, Empire->Get_Research().Get_Area_Count()))
      Research = &Empire->Get_Research();
  }
};

// 2100, 2101 and 2109: whether the area may be researched or is complete,
// and whether the empire has every tech.
void Research_Question(std::int16_t number) {
  bool answer = false;
  // 2109 takes an empire and no area, so it is handled before TArea_Argument, whose check would
  // turn the call down for want of a valid area.
  if (number == 2109) {
    TEmpire* empire = Interface_Arg_Empire(1);
    answer = empire && empire->Get_Research().Has_All_Techs(empire->Get_Race());
  } else if (const TArea_Argument at; at.Research) {
    answer = number == 2100 ? at.Research->Is_Area_Allowed(at.Area, at.Empire->Get_Race())
                            : at.Research->Is_Area_Complete(at.Area);
  }
  Interface_Result_Boolean(answer);
}

// 2102 and 2104: the area's level and its percentage.
void Area_Value(std::int16_t number) {
  const TArea_Argument at;
  std::int32_t value = 0;
  // Any number other than 2102 reads the percentage, so a further number mapped to this routine
  // needs its own case. The 0 for an unknown area looks the same to a script as a percentage of 0.
  if (at.Research)
    value = number == 2102 ? at.Research->Get_Tech_Level(at.Area)
                           : at.Research->Get_Allocation(at.Area);
  Interface_Result_Long(value);
}

void Total_Percentage(std::int16_t) {
  const TEmpire* empire = Interface_Arg_Empire(1);
  Interface_Result_Long(empire ? empire->Get_Research().Get_Total_Points_Allocated() : 0);
}

void Set_Area_Percentage(std::int16_t) {
  const TArea_Argument at;
  const std::int32_t percent = Interface_Arg_Long(3);
  // Both 0 and 100 are accepted. The check has to come before the cast below, where -1 would turn
  // into 65535.
  const bool valid = at.Research && percent >= 0 && percent <= Largest_Percentage;
  if (valid) at.Research->Set_Allocation_Within_Whole(at.Area, static_cast<std::uint16_t>(percent));
  // True means that the arguments passed the checks; it does not report what the setter did with
  // the percentage.
  Interface_Result_Boolean(valid);
}

void Clear_Percentages(std::int16_t) {
  TEmpire* empire = Interface_Arg_Empire(1);
  if (empire) empire->Get_Research().Clear_All_Allocations();
  // The result tells only whether the empire exists, so it is also true when there was nothing to
  // clear.
  Interface_Result_Boolean(empire != nullptr);
}

// 2107 and 2110: the cost of the area's next level and its points so far.
void Area_Points(std::int16_t number) {
  const TArea_Argument at;
  double value = 0;
  // 2107 asks for the level after the present one: an area at level 3 gives the cost of level 4.
  if (at.Research)
    value = number == 2107
                ? at.Research->Get_Level_Cost(at.Area, at.Research->Get_Tech_Level(at.Area) + 1)
                : at.Research->Get_Points(at.Area);
  Interface_Result_Real(value);
}

void Add_Area_Points(std::int16_t) {
  const TArea_Argument at;
  // Argument 3 is read only once the area is known; otherwise no points are added and the result
  // is false.
  if (at.Research) at.Research->Add_Points(at.Area, Interface_Arg_Real(3));
  Interface_Result_Boolean(at.Research != nullptr);
}

// ---- Intelligence ----

TEmpire_Intelligence* Arg_Intelligence() {
  // The record is returned by reference from the empire, so a null pointer here means an unknown
  // empire and nothing else.
  TEmpire* empire = Interface_Arg_Empire(1);
  return empire ? &empire->Get_Intelligence() : nullptr;
}

// Argument 1 as an empire and argument 2 as another empire it can aim at;
// no intelligence when either is unknown.
struct TTarget_Argument {
  TEmpire_Intelligence* Intelligence = Arg_Intelligence();
  int Target = Interface_Arg_Long(2);

  TTarget_Argument() {
    // Here the pointer starts out set and is cleared on failure. The second test is needed because
    // an existing empire can still have a number above the highest intelligence target.
    if (!Interface_Arg_Empire(2) || Target > Intelligence_Target_Count) Intelligence = nullptr;
  }
  // Known, and the game and the empire's treaties allow intelligence.
  bool Allowed() const { return Intelligence && Intelligence->Is_Allowed(); }
};

void Percent_Total(std::int16_t) {
  // The total comes from a static function that is told no empire, so the lookup decides only
  // between that total and 0.
  Interface_Result_Long(Arg_Intelligence() ? TEmpire_Intelligence::Get_Percent_Total() : 0);
}

void Clear_Projects(std::int16_t) {
  if (TEmpire_Intelligence* intelligence = Arg_Intelligence())
    intelligence->Clear_Focus_And_Allocations();
  // True is answered for an unknown empire as well, so a script cannot learn from it whether
  // anything was cleared.
  Interface_Result_Boolean(true);
}

// 2202, 2204 and 2210: the percentage, the focus and the points aimed at
// the target.
void Target_Value(std::int16_t number) {
  const TTarget_Argument at;
  std::int32_t value = 0;
  // Reading asks only for a known target, not for Allowed(), so a script can still see the values
  // when it may not change them.
  if (at.Intelligence)
    value = number == 2202   ? at.Intelligence->Get_Allocation(at.Target)
            : number == 2204 ? at.Intelligence->Get_Focus(at.Target)
                             : Interface_Whole(at.Intelligence->Get_Target_Points(at.Target));
  Interface_Result_Long(value);
}

// 2203 and 2205: the percentage and the focus aimed at the target, where
// intelligence is allowed.
void Set_Target_Value(std::int16_t number) {
  const TTarget_Argument at;
  const std::int32_t value = Interface_Arg_Long(3);
  // The size check must precede the cast for 2203, which keeps only the low 16 bits: 65537 would
  // be stored as 1. The focus of 2205 goes through the same check although it is passed on uncast.
  if (at.Allowed() && Interface_Fits_16_Bits(value)) {
    if (number == 2203)
      at.Intelligence->Set_Allocation(at.Target, static_cast<std::uint16_t>(value));
    else
      at.Intelligence->Set_Focus(at.Target, value);
  }
  // The result stays true when the value was refused; a script has to read it back with 2202 or
  // 2204 to be sure.
  Interface_Result_Boolean(true);
}

void Set_Target_Points(std::int16_t) {
  const TTarget_Argument at;
  if (at.Allowed()) at.Intelligence->Set_Target_Points(at.Target, Interface_Arg_Long(3));
  // False means that the points were left as they were.
  Interface_Result_Boolean(at.Allowed());
}

void Focus_Area_Number(std::int16_t) {
  Interface_Result_Long(Find_Intel_Focus_Area(Interface_Arg_String(1), true));
}

void Focus_Area_Name(std::int16_t) {
  const TIntel_Focus_Area* area = Get_Intel_Focus_Area(Interface_Arg_Long(1));
  // An unknown area number gives an empty text, so the script still receives a result.
  Interface_Result_String(area ? area->Name : std::string());
}

void Percent_Unassigned(std::int16_t) {
  TEmpire_Intelligence* intelligence = Arg_Intelligence();
  Interface_Result_Long(intelligence ? intelligence->Get_Unallocated_Percent() : 0);
}

void Always_True(std::int16_t) {
  // This number reads no arguments and changes nothing, but a routine must still set a result.
  Interface_Result_Boolean(true);
}

void Spread_Points(std::int16_t) {
  TEmpire_Intelligence* intelligence = Arg_Intelligence();
  // The order matters: points are spread only after the empire is known and allowed. False can
  // therefore come from either check or from the spreading itself.
  Interface_Result_Boolean(intelligence && intelligence->Is_Allowed() &&
                           intelligence->Spread_Target_Points(Interface_Arg_Long(2)));
}

void General_Points(std::int16_t) {
  const TEmpire_Intelligence* intelligence = Arg_Intelligence();
  Interface_Result_Long(intelligence ? Interface_Whole(intelligence->Get_Defence_Points()) : 0);
}

// 2214 and 2215: the general points and the operation counters, while the
// game has intelligence on.
void Set_Intelligence_Record(std::int16_t number) {
  TEmpire_Intelligence* intelligence = Arg_Intelligence();
  // This asks less than TTarget_Argument::Allowed(): only the game option counts here, not the
  // empire's treaties.
  if (intelligence && TEmpire_Intelligence::Is_Game_Option_On()) {
    if (number == 2214)
      intelligence->Set_Defence_Points(Interface_Arg_Long(2));
    else
      intelligence->Count_Result(Interface_Arg_Long(2));
  }
  // With the option off, a known empire still gets true although nothing was written.
  Interface_Result_Boolean(intelligence != nullptr);
}

void Keyed_Ability_Amount(std::int16_t) {
  const TEmpire* empire = Interface_Arg_Empire(1);
  const std::string key = Interface_Arg_String(2);
  std::int32_t amount = 0;
  if (empire && !key.empty() && System_List) {
    TGalaxy_Abilities& galaxy = System_List->Get_Abilities();
    // The abilities object is reached through the galaxy's system list and not owned by this
    // empire, so its source is set to the empire before the total is asked for.
    galaxy.Set_Source(empire->Id, 0, 0, Ability_Owner::Empire);
    amount = galaxy.Get_Ability_237_Total_For_Text(empire->Id, key, 0);
  }
  Interface_Result_Long(amount);
}

// The size must match the rows: one row too many does not compile, while one too few leaves an
// entry with number 0 and a null routine.
constexpr std::array<TInterface_Function, 28> Functions{{
    {2100, Research_Question},
    {2101, Research_Question},
    {2102, Area_Value},
    {2103, Total_Percentage},
    {2104, Area_Value},
    {2105, Set_Area_Percentage},
    {2106, Clear_Percentages},
    {2107, Area_Points},
    {2108, Add_Area_Points},
    {2109, Research_Question},
    {2110, Area_Points},
    {2200, Percent_Total},
    {2201, Clear_Projects},
    {2202, Target_Value},
    {2203, Set_Target_Value},
    {2204, Target_Value},
    {2205, Set_Target_Value},
    {2206, Focus_Area_Number},
    {2207, Focus_Area_Name},
    {2208, Percent_Unassigned},
    {2209, Always_True},
    {2210, Target_Value},
    {2211, Set_Target_Points},
    {2212, Spread_Points},
    {2213, General_Points},
    {2214, Set_Intelligence_Record},
    {2215, Set_Intelligence_Record},
    {2216, Keyed_Ability_Amount},
}};

}  // namespace

// The span points into an array that lives as long as the program, so a caller may keep it.
std::span<const TInterface_Function> Interface_Research_Functions() {
  return Functions;
}

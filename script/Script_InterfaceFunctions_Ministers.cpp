// Interface functions for scripts: ministers' memory, racial points and starting technology.

#include <array>

#include "empire/Empire.h"
#include "empire/Race.h"
#include "gamedata/Datafile_RacialTraits.h"
#include "gamedata/Datafile_TechArea.h"
#include "script/Ai_Minis.h"
#include "script/Script_InterfaceFunctions.h"
#include "script/Script_InterfaceFunctions_Objects.h"
#include "script/Script_InterfaceFunctions_Table.h"
#include "turn/GameOptions.h"

namespace {

// The ministers of the empire argument 1 names; nullptr without it.
TMinisters* Ministers_Arg() {
  // Each routine below that uses this treats nullptr as a failed call and answers with false, 0 or
  // an empty text.
  TEmpire* empire = Interface_Arg_Empire(1);
  return empire ? &empire->Get_Ministers() : nullptr;
}

void Script_State(std::int16_t) {
  const TMinisters* ministers = Ministers_Arg();
  Interface_Result_Long(ministers ? ministers->Get_Script_State() : 0);
}

// The result says only that the empire was found; what Set_Script_State did with the number and
// text is not reported.
void Set_Script_State(std::int16_t) {
  TMinisters* ministers = Ministers_Arg();
  if (ministers) ministers->Set_Script_State(Interface_Arg_Long(2), Interface_Arg_String(3));
  Interface_Result_Boolean(ministers != nullptr);
}

// Arguments 2 and 3 together pick the slot, as they do in Script_Text, and the new text is
// argument 4.
void Set_Script_Text(std::int16_t) {
  TMinisters* ministers = Ministers_Arg();
  if (ministers)
    ministers->Set_Script_Text(Interface_Arg_Long(2), Interface_Arg_Long(3),
                               Interface_Arg_String(4));
  Interface_Result_Boolean(ministers != nullptr);
}

void Script_Text(std::int16_t) {
  const TMinisters* ministers = Ministers_Arg();
  Interface_Result_String(
      ministers ? ministers->Get_Script_Text(Interface_Arg_Long(2), Interface_Arg_Long(3)) : "");
}

void Set_Script_Number(std::int16_t) {
  TMinisters* ministers = Ministers_Arg();
  if (ministers)
    ministers->Set_Script_Number(Interface_Arg_Long(2), Interface_Arg_Long(3),
                                 Interface_Arg_Long(4));
  Interface_Result_Boolean(ministers != nullptr);
}

// Returns 0 without an empire, so a script cannot tell that case from a stored 0.
void Script_Number(std::int16_t) {
  const TMinisters* ministers = Ministers_Arg();
  Interface_Result_Long(
      ministers ? ministers->Get_Script_Number(Interface_Arg_Long(2), Interface_Arg_Long(3)) : 0);
}

// The minister's name is read only once the ministers are found, because && stops at the null
// pointer.
void Minister_Active(std::int16_t) {
  const TMinisters* ministers = Ministers_Arg();
  Interface_Result_Boolean(ministers && ministers->Is_Minister_Active(Interface_Arg_String(2)));
}

// The race of the empire argument 1 names; nullptr without either.
TRace* Race_Arg() {
  const TEmpire* empire = Interface_Arg_Empire(1);
  return empire ? empire->Get_Race() : nullptr;
}

// The budget that Racial_Points_Left and Buy_Trait both pass to the race, so the two measure
// against the same total. It is 0 without game options.
std::int32_t Racial_Points() {
  return Game_Options ? Game_Options->Get_Racial_Points() : 0;
}

std::int32_t Starting_Tech_Points() {
  return Game_Options ? Game_Options->Get_Starting_Tech_Points() : 0;
}

void Racial_Points_Left(std::int16_t) {
  const TRace* race = Race_Arg();
  Interface_Result_Long(race ? race->Get_Traits_Points_Left(Racial_Points()) : 0);
}

// The trait name is argument 1 here, as no empire is involved; in Buy_Trait it is argument 2.
void Trait_Cost(std::int16_t) {
  const TRacial_Trait* trait = Get_Racial_Trait(Find_First_Racial_Trait(Interface_Arg_String(1)));
  Interface_Result_Long(trait ? trait->Cost : 0);
}

void Buy_Trait(std::int16_t) {
  TRace* race = Race_Arg();
  Interface_Result_Boolean(
      race && race->Buy_Trait(Find_First_Racial_Trait(Interface_Arg_String(2)), Racial_Points()));
}

// Keeps the empire as well as the race, since the points are held by its research; Race_Arg would
// return only the race. A race found here implies a valid empire.
void Tech_Points_Left(std::int16_t) {
  TEmpire* empire = Interface_Arg_Empire(1);
  const TRace* race = empire ? empire->Get_Race() : nullptr;
  Interface_Result_Long(
      race ? empire->Get_Research().Get_Tech_Points_Left(Starting_Tech_Points(), race) : 0);
}

// The empire argument 1 names when argument 2 is a technology area it
// keeps a level of; nullptr otherwise.
TEmpire* Empire_With_Area() {
  // Area numbers start at 1 and must pass two limits: the number of areas in the game data and the
  // number this empire's research holds. With 20 areas in the data and 15 in the research, area 16
  // gives nullptr. The empire is tested first, before its research is touched.
  TEmpire* empire = Interface_Arg_Empire(1);
  const std::int32_t area = Interface_Arg_Long(2);
  const bool known = area >= 1 && area <= Tech_Area_Count;
  return empire && known && area <= empire->Get_Research().Get_Area_Count() ? empire : nullptr;
}

void Tech_Level(std::int16_t) {
  const TEmpire* empire = Empire_With_Area();
  Interface_Result_Long(empire ? empire->Get_Research().Get_Tech_Level(Interface_Arg_Long(2)) : 0);
}

// The level asked about is argument 3, handed on without a range test here; only the area has been
// checked.
void Level_Cost(std::int16_t) {
  const TEmpire* empire = Empire_With_Area();
  Interface_Result_Long(empire ? Interface_Whole(empire->Get_Research().Get_Level_Cost(
                                     Interface_Arg_Long(2), Interface_Arg_Long(3)))
                               : 0);
}

void Set_Starting_Level(std::int16_t) {
  TEmpire* empire = Empire_With_Area();
  const std::int32_t level = Interface_Arg_Long(3);
  // The size test must come before the cast: 65537 cast to 16 bits would become level 1. The
  // starting points go along so that Set_Starting_Level can work with the same budget that
  // Tech_Points_Left uses.
  Interface_Result_Boolean(empire && Interface_Fits_16_Bits(level) &&
                           empire->Get_Research().Set_Starting_Level(
                               Interface_Arg_Long(2), static_cast<std::uint16_t>(level),
                               Starting_Tech_Points(), empire->Get_Race()));
}

// Each routine has a single number here, so none reads the number it is passed. Keep the array
// size equal to the entries: a size too large would add an entry with number 0 and a null routine.
constexpr std::array<TInterface_Function, 14> Minister_Functions{{
    {1100, Script_State},
    {1101, Set_Script_State},
    {1102, Set_Script_Text},
    {1103, Script_Text},
    {1104, Set_Script_Number},
    {1105, Script_Number},
    {1106, Minister_Active},
    {1200, Racial_Points_Left},
    {1201, Trait_Cost},
    {1202, Buy_Trait},
    {1203, Tech_Points_Left},
    {1204, Tech_Level},
    {1205, Level_Cost},
    {1206, Set_Starting_Level},
}};

}  // namespace

// The span points into a table that lives as long as the program, so callers may keep it.
std::span<const TInterface_Function> Interface_Minister_Functions() {
  return Minister_Functions;
}

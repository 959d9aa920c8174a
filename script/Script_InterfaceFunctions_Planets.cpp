// Interface functions for scripts: planets and their colonies.

#include <array>

#include "empire/CargoItemList.h"
#include "empire/ConstructionQueue.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/PlanetOwner.h"
#include "empire/Race.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "script/Script_InterfaceFunctions.h"
#include "script/Script_InterfaceFunctions_Objects.h"
#include "script/Script_InterfaceFunctions_Table.h"

namespace {

// Answers script calls that read or change planets and their colonies. Each handler looks up the
// object, colony, cargo or empire its arguments name, works on it if it was found and writes one
// result. Handlers 511 to 516 change state and answer true even when the look-up finds nothing, so
// a script cannot learn from them whether anything happened. The table at the end ties each number
// to its handler.
void Colony_Name(std::int16_t) {
  const TPlanet_Owner* colony = Interface_Arg_Colony(1);
  Interface_Result_String(colony ? colony->Colony_Type : std::string());
}

// Unlike the other handlers here that change something, this one reports whether the colony was
// found.
void Set_Colony_Name(std::int16_t) {
  TPlanet_Owner* colony = Interface_Arg_Colony(1);
  if (colony) colony->Set_Colony_Type(Interface_Arg_String(2));
  Interface_Result_Boolean(colony != nullptr);
}

void Empire_Can_Live_On(std::int16_t) {
  const TEmpire* empire = Interface_Arg_Empire(1);
  const TSpace_Object* planet = Interface_Arg_Object(2);
  Interface_Result_Boolean(
      empire && planet &&
      empire->Can_Live_On(planet->Get_Physical_Type(), planet->Get_Atmosphere()));
}

void Total_Population(std::int16_t) {
  const TCargo_Item_List* cargo = Interface_Arg_Cargo(1);
  Interface_Result_Long(cargo ? cargo->Get_Total_Population() : 0);
}

// An object without cargo, or no object at all, answers true; the other yes-or-no questions here
// answer false when their look-up fails.
void Has_Race_Without_Fixed_Mood(std::int16_t) {
  const TCargo_Item_List* cargo = Interface_Arg_Cargo(1);
  Interface_Result_Boolean(!cargo || cargo->Has_Race_Without_Ability_116());
}

void Raise_Colony_Type(std::int16_t) {
  if (TPlanet_Owner* colony = Interface_Arg_Colony(1))
    colony->Raise_Colony_Type(Interface_Arg_Long(2));
  Interface_Result_Boolean(true);
}

void Reset_Happiness(std::int16_t) {
  if (TPlanet_Owner* colony = Interface_Arg_Colony(1)) colony->Set_Maximum_Anger();
  Interface_Result_Boolean(true);
}

// The script's real is narrowed to float, so digits beyond float precision are lost.
void Add_Conditions(std::int16_t) {
  if (TSpace_Object* object = Interface_Arg_Object(1))
    object->Add_Conditions(true, static_cast<float>(Interface_Arg_Real(2)));
  Interface_Result_Boolean(true);
}

// The method takes the arguments in the opposite order to the script: argument 3 goes first and
// argument 2 last.
void Add_Resource_Value(std::int16_t) {
  if (TSpace_Object* object = Interface_Arg_Object(1))
    object->Add_Resource_Value(Interface_Arg_Long(3), true, Interface_Arg_Long(2));
  Interface_Result_Boolean(true);
}

// Below 1 the amount is a number of people to remove; from 1 on it grows
// the population up to the object's maximum.
void Change_Population(std::int16_t) {
  TSpace_Object* object = Interface_Arg_Object(1);
  TCargo_Item_List* cargo = object ? object->Get_Cargo() : nullptr;
  const std::int32_t amount = Interface_Arg_Long(2);
  // The sign is turned so that the removal gets a positive count: -250 removes 250 people, and 0
  // takes this branch with nothing to remove. In the other branch the object can be used without a
  // test, because cargo is only found through an existing object.
  if (cargo && amount < 1)
    cargo->Remove_Population(-amount, true);
  else if (cargo)
    cargo->Grow_Population(amount, object->Get_Maximum_Population());
  Interface_Result_Boolean(true);
}

void Change_Happiness(std::int16_t) {
  if (TPlanet_Owner* colony = Interface_Arg_Colony(1))
    colony->Apply_Happiness(Interface_Arg_Long(2));
  Interface_Result_Boolean(true);
}

void Physical_Type(std::int16_t) {
  const TSpace_Object* object = Interface_Arg_Object(1);
  Interface_Result_Long(object ? object->Get_Physical_Type() : 0);
}

void Atmosphere(std::int16_t) {
  const TSpace_Object* object = Interface_Arg_Object(1);
  Interface_Result_Long(object ? object->Get_Atmosphere() : 0);
}

// Only mood level 1 counts as rioting; any other level, or no colony, reads as false.
void Is_Rioting(std::int16_t) {
  const TPlanet_Owner* colony = Interface_Arg_Colony(1);
  Interface_Result_Boolean(colony && colony->Get_Colony_Mood_Level() == 1);
}

void Planet_Size_Name(std::int16_t) {
  const TSpace_Object* object = Interface_Arg_Object(1);
  Interface_Result_String(object ? object->Get_Planet_Size_Name() : std::string());
}

// The race is that of the empire in argument 2, which need not own the planet. A missing object,
// empire or race gives false.
void Race_Breathes(std::int16_t) {
  const TSpace_Object* object = Interface_Arg_Object(1);
  const TEmpire* empire = Interface_Arg_Empire(2);
  const TRace* race = empire ? empire->Get_Race() : nullptr;
  Interface_Result_Boolean(object && race && race->Has_Atmosphere(object->Get_Atmosphere()));
}

void Colony_Type_Number(std::int16_t) {
  const TPlanet_Owner* colony = Interface_Arg_Colony(1);
  Interface_Result_Long(colony ? colony->Get_Colony_Type_Number() : 0);
}

// Turns average happiness round on a scale of 100: an average of 70 gives 30. An object without
// cargo gives 0, the same as an average of 100.
void Unhappiness(std::int16_t) {
  const TCargo_Item_List* cargo = Interface_Arg_Cargo(1);
  Interface_Result_Long(cargo ? 100 - cargo->Get_Average_Happiness() : 0);
}

void Conditions(std::int16_t) {
  const TSpace_Object* object = Interface_Arg_Object(1);
  Interface_Result_Real(object ? object->Get_Conditions() : 0.0);
}

void Has_Non_Breathing_Population(std::int16_t) {
  const TPlanet_Owner* colony = Interface_Arg_Colony(1);
  Interface_Result_Boolean(colony && colony->Has_Non_Breathing_Population());
}

// The size must match the number of rows. Too many rows fail to compile, but too few would leave
// entries with number 0 and a null handler.
constexpr std::array<TInterface_Function, 20> Functions{{
    {500, Colony_Name},
    {501, Set_Colony_Name},
    {508, Empire_Can_Live_On},
    {509, Total_Population},
    {510, Has_Race_Without_Fixed_Mood},
    {511, Raise_Colony_Type},
    {512, Reset_Happiness},
    {513, Add_Conditions},
    {514, Add_Resource_Value},
    {515, Change_Population},
    {516, Change_Happiness},
    {517, Physical_Type},
    {518, Atmosphere},
    {519, Is_Rioting},
    {520, Planet_Size_Name},
    {521, Race_Breathes},
    {522, Colony_Type_Number},
    {523, Unhappiness},
    {524, Conditions},
    {525, Has_Non_Breathing_Population},
}};

}  // namespace

// The table is a constant with static storage, so the span stays valid for the whole run.
std::span<const TInterface_Function> Interface_Planet_Functions() {
  return Functions;
}

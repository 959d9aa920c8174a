// The colonise order: the checks that decide whether the group may settle
// the planet, and the colonising move of its members. The colony itself is
// founded when that move arrives.

#include <string>

#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Politics_Log.h"
#include "empire/Politics_PoliticalStatus.h"
#include "galaxy/ShpOrder.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "turn/Execordr_Cargo.h"
#include "turn/Execordr_Failures.h"
#include "turn/ExecuteOrders_AfterLocal.h"
#include "turn/Shpptlst.h"

namespace {

// The failure report: the title goes without a full stop.
constexpr TFailure_Report Colonize_Report{18, 26, false};

// Failure texts (log words).
enum Word : int {
  Planet_Missing = 11,
  Planet_Not_Seen = 12,
  Planet_Elsewhere = 13,
  Not_A_Planet = 14,
  Already_Colonized = 15,
  All_In_Mode = 16,
  No_Colonist = 17,
  Barred_By_Treaty = 72,
  Barred_By_Alliance = 73,
};
// The placeholder of section "ExecOrdr" that names the planet's type.
constexpr int Placeholder_Physical_Type = 13;

struct TOutcome {
  std::uint8_t Result;
  std::string Failure;
};

TOutcome Check_Planet(const TSpace_Object_Pointer_List& group, const TSpace_Object& first,
                      TSpace_Object* planet) {
  const std::uint16_t owner = first.Get_Owner_Empire();
  if (!group.All_Have_Movement_Left()) return {Colonize_No_Movement, {}};
  if (!planet) return {Colonize_Failed, Log_Word(Planet_Missing)};
  if (planet->Get_Visibility(owner) <= 1) return {Colonize_Failed, Log_Word(Planet_Not_Seen)};
  if (!planet->Occupies_Sector(first.System, first.Sector))
    return {Colonize_Failed, Log_Word(Planet_Elsewhere)};
  if (planet->Get_Kind() != Space_Object_Kind::Planet)
    return {Colonize_Failed, Log_Word(Not_A_Planet)};
  if (planet->Is_Colonized()) return {Colonize_Colonized, Log_Word(Already_Colonized)};
  if (group.All_In_Mode()) return {Colonize_No_Colonist, Log_Word(All_In_Mode)};
  return {Colonize_Started, {}};
}

// Another empire's colonies in the system may bar the owner from settling
// there, by a treaty or by the alliance rules.
TOutcome Check_Neighbours(const TSpace_Object& first) {
  const std::uint16_t owner = first.Get_Owner_Empire();
  const TEmpire* empire = Empire_List ? Empire_List->Get_Empire(owner) : nullptr;
  const TSystem* system = System_List ? System_List->Get_System(first.System) : nullptr;
  if (!empire || !system) return {Colonize_Started, {}};
  TSystem::TPlayer_Flags owners{};
  system->Get_Colony_Owners(owners);
  for (int other = 1; other < static_cast<int>(owners.size()); ++other) {
    std::uint8_t by = 0;
    if (!owners[other] || other == owner ||
        empire->Get_Political_Status().Check_Query_6(other, 1, by) != 0)
      continue;
    return {Colonize_Barred, Log_Word(by == 1 ? Barred_By_Treaty : Barred_By_Alliance)};
  }
  return {Colonize_Started, {}};
}

bool Race_Rules_Allow(std::uint16_t owner, const TSpace_Object& planet) {
  const TEmpire* empire = Empire_List ? Empire_List->Get_Empire(owner) : nullptr;
  return !empire || empire->Race_Rules_Allow(planet.Get_Physical_Type(), planet.Get_Atmosphere());
}

// The last member able to settle the planet's type, awake; none when the
// race rules keep the owner off the planet.
TSpace_Object* Find_Colonist(const TSpace_Object_Pointer_List& group, const TSpace_Object& planet,
                             std::uint16_t owner) {
  if (!Race_Rules_Allow(owner, planet)) return nullptr;
  TSpace_Object* colonist = nullptr;
  for (std::int32_t n = 1; n <= group.Get_Count(); ++n) {
    TSpace_Object* member = group.Get_Member(n);
    if (member && !member->Is_Dormant() &&
        member->Get_Abilities().Has_Colonize_Ability_For_Type(owner, planet.Get_Physical_Type()))
      colonist = member;
  }
  return colonist;
}

TOutcome Colonize(TSpace_Object_Pointer_List& group, const TSpace_Object& first,
                  std::int32_t planet_id) {
  TSpace_Object* planet =
      Space_Object_List ? Space_Object_List->Get_Object_By_ID(planet_id) : nullptr;
  TOutcome outcome = Check_Planet(group, first, planet);
  if (outcome.Result == Colonize_Started) outcome = Check_Neighbours(first);
  if (outcome.Result != Colonize_Started) return outcome;
  if (!Find_Colonist(group, *planet, first.Get_Owner_Empire()))
    return {Colonize_No_Colonist, Log_Word(No_Colonist, Placeholder_Physical_Type,
                                           planet->Get_Planet_Physical_Type_Name())};
  Clear_Pending_Colonization();
  group.Start_Local_Movement(ORDER_COLONIZE, first.System, first.Sector, planet_id);
  group.End_Step();
  return outcome;
}

}  // namespace

std::uint8_t Execute_Colonize_Order(TSpace_Object_Pointer_List& group, std::int32_t planet_id) {
  const TSpace_Object* first = group.Get_Member(1);
  if (!first) return Colonize_Failed;
  const TOutcome outcome = Colonize(group, *first, planet_id);
  Report_Order_Failure(*first, Colonize_Report, outcome.Failure);
  return outcome.Result;
}

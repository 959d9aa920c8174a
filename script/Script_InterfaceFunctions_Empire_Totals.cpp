// Interface functions for scripts: an empire's income and totals: the
// colony and system totals its ministers keep, its stores, queues, assets,
// maintenance and the income its treaties move.

#include <array>
#include <cmath>

#include "empire/Alliance.h"
#include "empire/Empire.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceLst_Assets.h"
#include "script/Script_InterfaceFunctions.h"
#include "script/Script_InterfaceFunctions_Objects.h"
#include "script/Script_InterfaceFunctions_Table.h"
#include "turn/GameOptions.h"

namespace {

// Selector values of 2301: the difference of the first two survey counts.
constexpr std::int32_t Survey_Difference = 3;
// Selector values of 2302: counts 6 and 7 of the colony totals.
constexpr std::int32_t Facility_Count_Selector = 19, Facility_Amount_Selector = 20;

// Called with {} it gives three zeros, which is how the functions below answer for an unknown
// empire.
void Result_Reals(const TResource_Reals& reals) {
  Interface_Result_Three_Reals(reals[0], reals[1], reals[2]);
}

// For each resource, income is the empire's own production plus tribute received plus trade
// shares. Tribute paid is not subtracted; 2312 reports it separately.
void Income(std::int16_t) {
  TEmpire* empire = Interface_Arg_Empire(1);
  if (!empire) return Result_Reals({});
  const TFive_Reals& production = empire->Get_Ministers().Colony_Totals.Production;
  // Without game options the factor is neutral, though a computer empire's production is still
  // rounded.
  const double factor = Game_Options ? Game_Options->Get_Computer_Production_Factor() : 1.0;
  const TResource_Reals transfers = empire->Get_Politics().Sum_Tribute_Received(true);
  const TResource_Reals trade = empire->Get_Politics().Sum_Trade_Share_Income(true);
  TResource_Reals income{};
  // Production holds five values, but income has three, so the last two are left out.
  for (std::size_t r = 0; r < income.size(); ++r) {
    // The factor and the rounding apply to computer empires alone. With a factor of 1.5,
    // production of 1000.4 becomes 1500.6 and then 1501; for other empires it stays 1000.4.
    const double own =
        empire->Is_Computer_Controlled() ? std::round(production[r] * factor) : production[r];
    income[r] = own + transfers[r] + trade[r];
  }
  Result_Reals(income);
}

// Null for an unknown empire, which callers must test. The pointer leads into the totals the
// ministers hold, not to a copy.
const TColony_Totals_Rec* Colony_Totals_Arg() {
  const TEmpire* empire = Interface_Arg_Empire(1);
  return empire ? &empire->Get_Ministers().Colony_Totals : nullptr;
}

// The same figure as 2302 with selector 2.
void Colonies(std::int16_t) {
  const TColony_Totals_Rec* totals = Colony_Totals_Arg();
  Interface_Result_Long(totals ? totals->Colonies : 0);
}

void Stores(std::int16_t) {
  const TEmpire* empire = Interface_Arg_Empire(1);
  if (!empire) return Result_Reals({});
  const auto& stores = empire->Stored_Amounts;
  // The stores are read from place 1, while the production totals start at 0.
  Interface_Result_Three_Reals(stores[1], stores[2], stores[3]);
}

// Selectors outside the handled range give 0, as does an unknown empire.
void System_Total(std::int16_t) {
  const TEmpire* empire = Interface_Arg_Empire(1);
  const std::int32_t k = Interface_Arg_Long(2);
  std::int32_t value = 0;
  if (empire) {
    const auto& counts = empire->Get_Ministers().System_Totals.Counts;
    if (k == 1 || k == 2) value = counts[std::size_t(k)];
    // The difference sits between the plain counts: with counts of 40 and 15, selector 3 gives 25.
    if (k == Survey_Difference) value = counts[1] - counts[2];
    // Selector 3 has no count of its own, so later selectors are one ahead of their place: 4 reads
    // counts[3], and the highest, Survey_Count_Last + 1, reads counts[Survey_Count_Last]. The
    // upper bound keeps the index within the named counts.
    if (k > Survey_Difference && k <= Survey_Count_Last + 1) value = counts[std::size_t(k - 1)];
  }
  Interface_Result_Long(value);
}

// Answers selectors 1 to 5, 19 and 20. Selectors 6 to 13 are real numbers and belong to 2303; here
// they give 0.
void Colony_Count(std::int16_t) {
  const TColony_Totals_Rec* totals = Colony_Totals_Arg();
  const std::int32_t k = Interface_Arg_Long(2);
  std::int32_t value = 0;
  if (totals) {
    const std::array<std::int32_t, 5> counts{totals->Systems_With_Colonies, totals->Colonies,
                                             totals->Colonies_With_Enemy, totals->Races,
                                             totals->Population};
    // Selector 4 reads counts[3], the races. The order of the array above is therefore what
    // scripts depend on.
    if (k >= 1 && k <= 5) value = counts[std::size_t(k - 1)];
    if (k == Facility_Count_Selector) value = totals->Facility_Count;
    if (k == Facility_Amount_Selector) value = totals->Facility_Amount;
  }
  Interface_Result_Long(value);
}

void Colony_Real(std::int16_t) {
  const TColony_Totals_Rec* totals = Colony_Totals_Arg();
  const std::int32_t k = Interface_Arg_Long(2);
  double value = 0;
  // Selectors 6 to 8 map to bonuses 0 to 2.
  if (totals && k >= 6 && k <= 8) value = totals->Resource_Bonus[std::size_t(k - 6)];
  // Selectors 9 to 13 map to the five production values: 11 reads Production[2].
  if (totals && k >= 9 && k <= 13) value = totals->Production[std::size_t(k - 9)];
  Interface_Result_Real(value);
}

void Own_Score(std::int16_t) {
  const TEmpire* empire = Interface_Arg_Empire(1);
  Interface_Result_Real(empire ? empire->Get_Ministers().Get_Empire_Real(empire->Id) : 0.0);
}

void Idle_Queues(std::int16_t) {
  TEmpire* empire = Interface_Arg_Empire(1);
  Interface_Result_Long(empire ? empire->Get_Construction_Queues().Count_Idle_Queues() : 0);
}

// 2306 over every queue, 2314 over the queues not on hold.
void Queue_Spending(std::int16_t number) {
  TEmpire* empire = Interface_Arg_Empire(1);
  Result_Reals(empire ? empire->Get_Construction_Queues().Estimate_Total_Spending(number == 2306)
                      : TResource_Reals{});
}

// The plain production totals, without the computer factor, rounding, tribute or trade that 2000
// applies.
void Production(std::int16_t) {
  const TColony_Totals_Rec* totals = Colony_Totals_Arg();
  if (!totals) return Result_Reals({});
  Interface_Result_Three_Reals(totals->Production[0], totals->Production[1], totals->Production[2]);
}

// Gathers the empire's whole asset totals, then reports just the last entry of the unit costs.
void Ship_Unit_Costs(std::int16_t) {
  const TEmpire* empire = Interface_Arg_Empire(1);
  TPlayer_Asset_Totals_Rec assets;
  // Both tests must precede the next line, which dereferences the list and the empire.
  if (!empire || !Space_Object_List) return Result_Reals({});
  Get_Player_Asset_Totals(*Space_Object_List, empire->Id, assets);
  Result_Reals(assets.Unit_Costs.back());
}

// 2309, 2310 and 2312: the tribute received, the trade shares and the
// tribute paid, from the income the ministers keep.
void Treaty_Income(std::int16_t number) {
  // The first two sums are the same ones Income adds, so a script that adds 2309 or 2310 to 2000
  // counts them twice.
  TEmpire* empire = Interface_Arg_Empire(1);
  if (!empire) return Result_Reals({});
  const TEmpire_Politics& politics = empire->Get_Politics();
  Result_Reals(number == 2309   ? politics.Sum_Tribute_Received(true)
               : number == 2310 ? politics.Sum_Trade_Share_Income(true)
                                : politics.Sum_Tribute_Paid(true));
}

// 2311 and 2313: what the empire's objects extract and what they cost to keep.
void Object_Amounts(std::int16_t number) {
  const TEmpire* empire = Interface_Arg_Empire(1);
  // Starts at zero and stays so when the empire or the object list is missing, so a result is
  // still given.
  TResource_Reals amounts{};
  if (empire && Space_Object_List && number == 2311)
    Space_Object_List->Get_Player_Resource_Extraction(empire->Id, false, amounts);
  if (empire && Space_Object_List && number == 2313)
    Space_Object_List->Get_Player_Maintenance(empire->Id, amounts);
  Result_Reals(amounts);
}

// Argument 1 is an alliance's number here, not an empire's as in the other functions of this
// table. An unknown alliance scores 0.
void Alliance_Score(std::int16_t) {
  const TAlliance_Obj* alliance =
      Alliance_List ? Alliance_List->Get_Alliance(Interface_Arg_Long(1)) : nullptr;
  Interface_Result_Real(alliance ? alliance->Sum_Member_Scores() : 0.0);
}

// Queue_Spending, Treaty_Income and Object_Amounts serve several numbers and choose by the number
// they receive.
constexpr std::array<TInterface_Function, 18> Empire_Total_Functions{{
    {2000, Income},
    {2001, Colonies},
    {2300, Stores},
    {2301, System_Total},
    {2302, Colony_Count},
    {2303, Colony_Real},
    {2304, Own_Score},
    {2305, Idle_Queues},
    {2306, Queue_Spending},
    {2307, Production},
    {2308, Ship_Unit_Costs},
    {2309, Treaty_Income},
    {2310, Treaty_Income},
    {2311, Object_Amounts},
    {2312, Treaty_Income},
    {2313, Object_Amounts},
    {2314, Queue_Spending},
    {2315, Alliance_Score},
}};

}  // namespace

// The span views a constant table with static lifetime, so it stays valid while the program runs.
std::span<const TInterface_Function> Interface_Empire_Total_Functions() {
  return Empire_Total_Functions;
}

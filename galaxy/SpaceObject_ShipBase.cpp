// Movement points and movement credit of ships and unit groups, their costs,
// production, shield regeneration, armour level and turn resupply.

#include "galaxy/SpaceObject_ShipBase.h"

#include <algorithm>
#include <cmath>

#include "core/GameStringUtilities.h"
#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "empire/Empire.h"
#include "empire/VehicleDesign.h"
#include "galaxy/ShpOrder.h"
#include "gamedata/Datafile_ShieldAndArmorLevels.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "rules/Abilities_Galaxy.h"
#include "turn/GameOptions.h"

namespace {

// Credit this close below a whole point counts as the point.
constexpr double Credit_Tolerance = 0.01;

// The cost kind of a vehicle's own design in the owner's cost views.
constexpr int Vehicle_Cost_Kind = 1;

// One of a vehicle's three cost views: the owner's modifiers at its place,
// the cargo list's sum under them and the owner's share of a design's cost.
struct TVehicle_Cost_View {
  // Member pointers let Vehicle_Cost run the same steps for scrapping, reactivation and upkeep; a
  // view only chooses which modifiers, cargo sum and owner's share are called.
  void (TSpace_Object::*Modifiers)(TFour_Reals&);
  TResource_Amounts (TCargo_Item_List::*Cargo)(std::uint16_t, const TCargo_Cost_Percentages&) const;
  TResource_Amounts (TEmpire::*Design)(const TResource_Amounts&, int, std::int32_t) const;
};

constexpr TVehicle_Cost_View Scrap_View{&TSpace_Object::Get_Scrap_Modifiers,
                                        &TCargo_Item_List::Get_Scrap_Value,
                                        &TEmpire::Get_Scrap_Return};
constexpr TVehicle_Cost_View Reactivation_View{&TSpace_Object::Get_Reactivation_Modifiers,
                                               &TCargo_Item_List::Get_Charge_Value,
                                               &TEmpire::Get_Alternate_Return};
constexpr TVehicle_Cost_View Maintenance_View{&TSpace_Object::Get_Maintenance_Modifiers,
                                              &TCargo_Item_List::Get_Upkeep,
                                              &TEmpire::Get_Maintenance_Cost};

// The cargo's part of the view and, when the vehicle has a design and its
// owner exists, the design's part under the first modifier.
void Vehicle_Cost(TSpace_Object& vehicle, const TVehicle_Cost_View& view,
                  TResource_Amounts& amounts) {
  TFour_Reals modifiers{};
  (vehicle.*view.Modifiers)(modifiers);
  // The cargo sum takes all four modifiers as percentages, while the design's part further down
  // uses only the first.
  const TCargo_Cost_Percentages percentages{float(modifiers[0]), float(modifiers[1]),
                                            float(modifiers[2]), float(modifiers[3])};
  const TCargo_Item_List* cargo = vehicle.Get_Cargo();
  // Assigned rather than added, so whatever the caller had in amounts is dropped. Without a cargo
  // list the sum starts from zeros, and if the design or owner is absent this cargo part is the
  // whole result.
  amounts =
      cargo ? (cargo->*view.Cargo)(vehicle.Get_Owner_Empire(), percentages) : TResource_Amounts{};
  const TVehicle_Design* design = vehicle.Get_Vehicle_Design();
  const TEmpire* owner = vehicle.Get_Owner_Empire_Object();
  if (!design || !owner) return;
  const TResource_Amounts own =
      (owner->*view.Design)(design->Cost, Vehicle_Cost_Kind, Cargo_Whole(modifiers[0]));
  for (std::size_t n = 0; n < amounts.size(); ++n) amounts[n] += own[n];
}

}  // namespace

std::uint16_t TShipBase::Get_Vehicle_Size_Number() const {
  const TVehicle_Size* size = Get_Vehicle_Size();
  return size ? size->Index : 0;
}

void TShipBase::Add_Movement(std::int32_t points) {
  // The sum is made in 64 bits and clamped before the narrowing cast, which would otherwise wrap:
  // 3 points left and -5 added gives 0, not 65534.
  Movement_Left = static_cast<std::uint16_t>(
      std::clamp<std::int64_t>(std::int64_t{Movement_Left} + points, 0, 65535));
}

bool TShipBase::Has_Movement_Credit(std::uint8_t phase) {
  if (Movement_Credit + Credit_Tolerance >= 1.0) return true;
  const TOrders_List* orders = Get_Orders();
  // A vehicle whose maximum is 0 would gain no credit from its own speed, so with orders waiting
  // it counts as ready in phase 1 alone. Spend_Movement_Credit then takes nothing from it, as its
  // credit is still short of a point.
  return phase == 1 && Get_Movement_Maximum() == 0 && orders && orders->Get_Count() > 0;
}

void TShipBase::Add_Phase_Credit(std::uint8_t phases, std::int32_t& bound,
                                 TFleet_Speed_Table& speeds) {
  // Movement_Left only decides whether credit is earned and is not reduced here; the zero test on
  // phases also guards the division below.
  if (Movement_Left == 0 || phases == 0) return;
  double speed = Movement_Maximum;
  const std::uint16_t fleet = Get_Fleet();
  const std::uint16_t owner = Get_Owner_Empire();
  // The tests run left to right, so both indexes are known to be in range before the table is
  // read. A negative entry leaves the vehicle at its own maximum, while an entry of 0 counts and
  // holds it still with its fleet.
  if (fleet != 0 && owner != 0 && fleet <= bound && owner < speeds.size() &&
      fleet < speeds[owner].size() && speeds[owner][fleet] >= 0)
    speed = speeds[owner][fleet];
  // One call adds one phase's share: speed 6 over 30 phases adds 0.2, so a vehicle starting from
  // no credit is ready after five calls.
  Movement_Credit += speed / phases;
}

// Spent under the same tolerance that made the vehicle ready, so that a sum
// of tenths that falls just short of 1 does not earn a second step.
void TShipBase::Spend_Movement_Credit() {
  if (Movement_Credit + Credit_Tolerance < 1.0) return;
  // Takes one point per call and keeps the rest: 2.3 becomes 1.3. A credit of 0.995 becomes
  // -0.005, so what the tolerance lent is paid back from later phases.
  Movement_Credit -= 1;
  Update_At_Location();
}

std::string TShipBase::Get_Movement_Text() const {
  return Int_To_Text(Movement_Left) + "/" + Int_To_Text(Movement_Maximum);
}

void TShipBase::Copy_From(const TSpace_Object& source, std::int32_t new_id) {
  TSpace_Object::Copy_From(source, new_id);
  // The source must be a TShipBase too; for any other object the reference cast throws
  // std::bad_cast, after the base part has already been copied.
  const auto& other = dynamic_cast<const TShipBase&>(source);
  Movement_Left = other.Movement_Left;
  Movement_Maximum = other.Movement_Maximum;
  Movement_Credit = other.Movement_Credit;
}

void TShipBase::Get_Scrap_Value(TResource_Amounts& amounts) {
  Vehicle_Cost(*this, Scrap_View, amounts);
}

void TShipBase::Get_Reactivation_Cost(TResource_Amounts& amounts) {
  Vehicle_Cost(*this, Reactivation_View, amounts);
}

void TShipBase::Get_Maintenance_Cost(TResource_Amounts& amounts) {
  // Only upkeep is waived for an inactive vehicle; scrap value and reactivation cost are worked
  // out in either state.
  if (Is_Inactive())
    amounts = {};
  else
    Vehicle_Cost(*this, Maintenance_View, amounts);
}

void TShipBase::Get_Extraction_Rates(TResource_Reals& rates) {
  TGalaxy_Abilities* query = Is_Inactive() ? nullptr : m_ability_query();
  // Cleared before the early return, so an inactive vehicle or an absent query gives zeros and not
  // the caller's old values.
  Clear_Resource_Reals(rates);
  if (!query) return;
  const std::array<float, 3> totals = query->Get_Ability_124_To_126_Totals(Get_Owner_Empire(), 0);
  std::copy(totals.begin(), totals.end(), rates.begin());
}

void TShipBase::Get_Resource_Production(TResource_Amounts& amounts) {
  TGalaxy_Abilities* query = m_ability_query();
  amounts.fill(0);
  if (!query || (Is_Inactive() && !m_inactive_keeps_rates())) return;
  const std::uint16_t owner = Get_Owner_Empire();
  const std::array<std::int32_t, 3> rates = query->Get_Ability_156_Totals_By_Level(owner, 0);
  std::copy(rates.begin(), rates.end(), amounts.begin());
  // An inactive vehicle that gets this far keeps its rates reports the plain totals, without the
  // percentage or the computer player's factor.
  if (Is_Inactive()) return;
  double factor = m_production_percent(*query) / 100.0;
  const TEmpire* empire = Get_Owner_Empire_Object();
  if (empire && empire->Is_Computer_Controlled() && Game_Options)
    factor *= Game_Options->Get_Computer_Production_Factor();
  // Both factors are applied in one product and truncated once, so 7 at 150 percent gives 10.
  // Negative results become 0.
  for (std::int32_t& amount : amounts)
    amount = std::max(0, static_cast<std::int32_t>(std::trunc(amount * factor)));
}

void TShipBase::Get_Five_Totals(bool with_extraction, TFive_Reals& totals) {
  TGalaxy_Abilities* query = Is_Inactive() ? nullptr : m_ability_query();
  totals.fill(0);
  if (!query) return;
  // The query answers 128 first; the totals hold it last.
  std::array<float, 5> found = query->Get_Ability_128_130_108_109_Totals(Get_Owner_Empire(), 0);
  std::rotate(found.begin(), found.begin() + 1, found.end());
  std::copy(found.begin(), found.end(), totals.begin());
  if (!with_extraction) return;
  TResource_Reals extracted;
  Extract_Resources(false, extracted);
  // Must follow the rotation, because extraction is added by position from the front of the
  // totals; added earlier, it would land on the wrong entries.
  for (std::size_t n = 0; n < extracted.size(); ++n) totals[n] += extracted[n];
}

float TShipBase::Get_Shield_Regeneration() const {
  // Without supplies, or while inactive, the query is not even pointed at the vehicle and the
  // result is 0.
  TGalaxy_Abilities* query = Get_Supplies() > 0 && !Is_Inactive() ? m_ability_query() : nullptr;
  return query ? query->Get_Ability_148_Amount_2_Total(Get_Owner_Empire(), 0) : 0;
}

std::uint16_t TShipBase::Get_Armor_Level() const {
  TGalaxy_Abilities* query = m_ability_query();
  const std::int32_t level = query ? query->Get_Ability_145_Lowest(Get_Owner_Empire(), 0) : 0;
  const std::int32_t levels =
      Shield_And_Armor_Levels ? Shield_And_Armor_Levels->Get_Shield_Level_Count() : 0;
  // A level outside 1 to the table's count becomes 0: with five levels, 5 stays 5 and 6 gives 0.
  // Without the table the count is 0, so every level gives 0.
  return level >= 1 && level <= levels ? static_cast<std::uint16_t>(level) : 0;
}

void TShipBase::Refill_Supplies(std::uint8_t flag, std::uint8_t kind) {
  // Adds one round of the vehicle's own generation; a nonzero flag is passed on as the request to
  // recalculate.
  Add_Supplies(flag != 0, kind, Get_Supply_Generation());
}

void TShipBase::Refill_Ordnance(std::uint8_t flag, std::uint8_t kind) {
  Add_Ordnance(flag != 0, kind, Get_Ordnance_Generation());
}

TGalaxy_Abilities* TShipBase::m_ability_query() const {
  TGalaxy_Abilities* query = Get_Galaxy_Ability_Query();
  // The source is set anew on each call, so the totals follow the vehicle's present owner and
  // place. Set_Source is handed a non-const pointer, hence the cast in this const method. A null
  // query is passed back, and the callers here answer it with zeros.
  if (query)
    query->Set_Source(Get_Owner_Empire(), System, Sector, Ability_Owner::Space_Object,
                      const_cast<TShipBase*>(this));
  return query;
}

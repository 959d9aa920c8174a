// The ship's stores (supplies and ordnance as cargo), crew, experience and
// the arrival work in its sector.

#include <algorithm>
#include <cmath>

#include "core/GameStringUtilities.h"
#include "core/Global_Formats.h"
#include "empire/Empire.h"
#include "empire/Empire_Fleet.h"
#include "empire/PlanetOwner.h"
#include "empire/VehicleDesign.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Ship.h"
#include "galaxy/SpaceObject_Stores_Hold.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "rules/Abilities_Galaxy.h"

namespace {

// Supply and ordnance storage, generation and its bonus.
constexpr std::uint16_t Ability_Supply_Storage = 174, Ability_Ordnance_Storage = 81;
constexpr std::uint16_t Ability_Supply_Generation = 172, Ability_Supply_Bonus = 173;
constexpr std::uint16_t Ability_Ordnance_Generation = 79, Ability_Ordnance_Bonus = 80;
// The shared hold and its percentage bonus.
constexpr std::uint16_t Ability_Cargo_Storage = 167, Ability_Cargo_Bonus = 168;
// What a dormant ship burns each move.
constexpr std::uint16_t Ability_Dormant_Use = 9;

}  // namespace

// Opens an ability hold for ships; for other kinds, or without a query, m_hold stays empty.
TStores_Hold::TStores_Hold(TSpace_Object& object) {
  TGalaxy_Abilities* query = Get_Galaxy_Ability_Query();
  if (query && object.Get_Kind() == Space_Object_Kind::Ship) m_hold.emplace(*query, &object);
}

double TShip::Get_Supplies() const {
  return m_cargo->Get_Supplies();
}

double TShip::Get_Ordnance() const {
  return m_cargo->Get_Ordnance();
}

// Asks the abilities anew on each call instead of reading a cached value, so the capacity follows
// the ship's present state. Without a query it is 0.
double TShip::m_capacity(std::uint16_t storage) const {
  TGalaxy_Abilities* query = m_ability_query();
  return query ? query->Total(Owner, storage, 1, 0) : 0;
}

double TShip::Get_Supply_Capacity() const {
  return m_capacity(Ability_Supply_Storage);
}

double TShip::Get_Ordnance_Capacity() const {
  return m_capacity(Ability_Ordnance_Storage);
}

// Supplies and ordnance have storage of their own, while kind 0, population and units share one
// hold. Kinds not listed here, among them facilities, get 0.
double TShip::Get_Cargo_Capacity_By_Kind(std::uint8_t kind) const {
  switch (kind) {
    case Cargo_Kind::Supplies:
      return m_capacity(Ability_Supply_Storage);
    case Cargo_Kind::Ordnance:
      return m_capacity(Ability_Ordnance_Storage);
    case 0:
    case Cargo_Kind::Population:
    case Cargo_Kind::Unit: {
      double hold = std::trunc(m_capacity(Ability_Cargo_Storage));
      const double bonus = std::trunc(m_capacity(Ability_Cargo_Bonus));
      // The bonus is a percentage on top of 100: a hold of 250 with a bonus of 15 gives 287.5, cut
      // to 287. A bonus below -100 leaves 0 instead of a negative hold.
      if (bonus != 0) hold = std::trunc(hold * std::max(0.0, bonus + 100) / 100);
      return hold;
    }
    default:
      return 0;
  }
}

double TShip::Get_Cargo_Used_By_Kind(std::uint8_t kind) const {
  return m_cargo->Sum_By_Kind(Owner, kind);
}

// Kinds from population to unit draw on the same hold, so the use of all three is taken off: 300
// of room with 100 of units, 50 of facilities and 20 of population leaves 130 for each. An
// overfull hold reports 0.
double TShip::Get_Cargo_Free_By_Kind(std::uint8_t kind) const {
  double free = Get_Cargo_Capacity_By_Kind(kind) - Get_Cargo_Used_By_Kind(kind);
  if (kind >= Cargo_Kind::Population && kind <= Cargo_Kind::Unit)
    free = Get_Cargo_Capacity_By_Kind(0) - Get_Cargo_Used_By_Kind(Cargo_Kind::Unit) -
           Get_Cargo_Used_By_Kind(Cargo_Kind::Facility) -
           Get_Cargo_Used_By_Kind(Cargo_Kind::Population);
  return std::max(0.0, free);
}

// The state changes first, so when the recalculation at the end comes back here it returns at
// once. That recalculation follows the filling because shields and movement depend on whether
// there are supplies. Called from within Recalculate_Values, it has no effect.
void TShip::Clear_New_State() {
  if (Vehicle_State != New_State) return;
  Vehicle_State = Active_State;
  Fill_Supplies();
  Fill_Ordnance();
  Recalculate_Values();
}

// Units carried aboard are refilled along with the ship's own store. An inactive ship gets
// nothing.
void TShip::Fill_Supplies() {
  if (Is_Inactive()) return;
  m_cargo->Refill_Unit_Supplies(Owner);
  m_cargo->Set_Supplies(false, Get_Supply_Capacity());
}

void TShip::Fill_Ordnance() {
  if (Is_Inactive()) return;
  m_cargo->Refill_Unit_Ordnance(Owner);
  m_cargo->Set_Ordnance(false, Get_Ordnance_Capacity());
}

// Negative amounts take supplies away. Gains are limited to the free room: adding 50 to 80 of 100
// adds 20. If the stock already exceeds the capacity the room is negative, and a gain turns into a
// cut down to the capacity.
void TShip::Add_Supplies(bool recalculate, std::uint8_t byte, double amount) {
  if (amount == 0 || Is_Inactive()) return;
  const double before = Get_Supplies();
  amount = std::min(amount, Get_Supply_Capacity() - before);
  m_cargo->Add_Supplies(false, byte != 0, amount);
  const double after = Get_Supplies();
  // The recalculation asks whether there are supplies, not how many, so 50 falling to 40 changes
  // nothing there while 5 falling to 0 does.
  if (recalculate && ((before <= 0) != (after <= 0))) Recalculate_Values();
}

// Limited to the free room like supplies, but no change of ordnance starts a recalculation here.
void TShip::Add_Ordnance(bool /*recalculate*/, std::uint8_t byte, double amount) {
  if (Is_Inactive()) return;
  amount = std::min(amount, Get_Ordnance_Capacity() - Get_Ordnance());
  m_cargo->Add_Ordnance(false, byte != 0, amount);
}

// Offers the whole stock or none. Supplies_Others dates from the last recalculation, whereas
// inactivity is asked afresh.
double TShip::Get_Transferable_Supplies() const {
  return Supplies_Others && !Is_Inactive() ? Get_Supplies() : 0;
}

double TShip::Get_Transferable_Ordnance() const {
  return Ordnance_Others && !Is_Inactive() ? Get_Ordnance() : 0;
}

// Rates from several sources add up, but of the bonuses just the highest counts: bonuses of 10 and
// 20 give 20, not 30. An inactive or dormant ship generates nothing.
double TShip::m_generation(std::uint16_t rate, std::uint16_t bonus) const {
  TGalaxy_Abilities* query = Is_Inactive() || Dormant ? nullptr : m_ability_query();
  if (!query) return 0;
  return m_boosted_rate(query->Total(Owner, rate, 1, 0),
                        query->Highest_Integer(Owner, bonus, 1, 0));
}

double TShip::Get_Supply_Generation() const {
  return m_generation(Ability_Supply_Generation, Ability_Supply_Bonus);
}

double TShip::Get_Ordnance_Generation() const {
  return m_generation(Ability_Ordnance_Generation, Ability_Ordnance_Bonus);
}

// Goes straight to the cargo, past the inactivity test in Add_Supplies. Recalculates when the
// stock runs out, but not again for a ship that was already empty.
void TShip::Use_Supplies() {
  const double before = Get_Supplies();
  m_cargo->Add_Supplies(false, false, -double(Get_Supply_Use()));
  if (Get_Supplies() != before && Get_Supplies() <= 0) Recalculate_Values();
}

// Charges dormant ships alone. No recalculation is asked for, so running dry here does not by
// itself wake the ship.
void TShip::Use_Supplies_For_Movement(std::uint8_t kind) {
  if (Dormant) Add_Supplies(false, kind, -Get_Supply_Use_By_Kind(Ability_Dormant_Use));
}

// Adds the full supply use of every undamaged component whose definition has the ability, not the
// ability's own value.
double TShip::Get_Supply_Use_By_Kind(std::uint16_t ability) const {
  TVehicle_Design* design = Get_Vehicle_Design();
  double use = 0;
  for (std::int32_t n = 1; design && n <= Get_Damage_Count(); ++n) {
    const TVehicle_Comp_Rec* record = design->Get_Component(n);
    TShip_Component* data = record ? record->Get_Definition() : nullptr;
    if (data && m_component_damage[n - 1] == 0 &&
        data->Abilities.Has_Ability_Of_Type(Owner, ability))
      use += record->Supply_Used;
  }
  return use;
}

// The limits are amounts, not percentages, with one for bases and another for other ships. A stock
// equal to the limit is not yet low.
bool TShip::Is_Low_On_Supplies() const {
  if (Is_Inactive() || !Game_Settings) return false;
  return Get_Supplies() < (Is_Base() ? Game_Settings->Ship_Limit_2 : Game_Settings->Ship_Limit_1);
}

std::string TShip::Get_Supplies_Text() const {
  return Real_To_Short_Text(Get_Supplies()) + "/" + Real_To_Short_Text(Get_Supply_Capacity());
}

std::string TShip::Get_Ordnance_Text() const {
  return Real_To_Short_Text(Get_Ordnance()) + "/" + Real_To_Short_Text(Get_Ordnance_Capacity());
}

// Also brings the crew to full strength, even when the race stays the same; Set_Crew_Values is the
// way to keep a given number.
void TShip::Set_Crew_Race(std::uint16_t race) {
  Crew_Race = race;
  Crew = Crew_Capacity;
}

// Using more than is aboard leaves 0: 8 taken from 5 gives 0, not -3.
void TShip::Use_Crew(std::int32_t amount) {
  Crew = amount < Crew ? Crew - amount : 0;
}

// The number is stored as given; the next recalculation clamps it to Crew_Capacity.
void TShip::Set_Crew_Values(std::uint16_t race, std::int32_t current) {
  Crew_Race = race;
  Crew = current;
}

std::string TShip::Get_Crew_Text() const {
  return Int_To_Text(Crew) + " / " + Int_To_Text(Crew_Capacity);
}

// The empire turns the event and the truncated amount into the gain, so without an owner there is
// none. A gain of 0 or less is not passed on to the fleet.
void TShip::Gain_Experience(std::int32_t event_kind, bool to_fleet, double amount) {
  const TEmpire* owner = m_owner();
  const double gain = owner ? owner->Get_Ship_Experience_Value(event_kind, std::trunc(amount)) : 0;
  Experience += gain;
  if (to_fleet && gain > 0) m_add_fleet_experience(gain);
}

// Accepts losses but stops at 0: 3 with -5 added becomes 0.
void TShip::Add_Experience(double amount) {
  Experience = std::max(0.0, Experience + amount);
}

void TShip::Get_Design_Cost(TResource_Amounts& amounts) {
  const TVehicle_Design* design = Get_Vehicle_Design();
  amounts = design ? design->Cost : TResource_Amounts{};
}

// Crew is taken on during the visit to the colonies; the id it returns names the object to draw
// stores from, 0 meaning none.
void TShip::Update_At_Location() {
  const std::int32_t source =
      m_visit_colonies([this](TSpace_Object& planet) { m_take_crew_from(planet); });
  if (source != 0) Transfer_Supplies(source);
}

// Takes crew from a colony of the same owner that has cargo. If the ship's own race lives there,
// the crew is filled up. Otherwise just an empty ship takes on the largest group's race, so one
// with 5 of 20 aboard keeps those 5 and their race.
void TShip::m_take_crew_from(const TSpace_Object& planet) {
  const TCargo_Item_List* cargo = planet.Get_Cargo();
  if (planet.Get_Owner_Empire() != Owner || !cargo || cargo->Count() == 0) return;
  if (Crew_Race != 0 && cargo->Get_Race_Population(Crew_Race) > 0)
    Set_Crew_Race(Crew_Race);
  else if (Crew == 0)
    Set_Crew_Race(cargo->Get_Largest_Group_Race());
}

// Moves what the giver may hand out, limited by the ship's free room: with 200 on offer and 30 of
// 100 aboard, 70 change hands. The same amount is added here and taken there.
void TShip::Transfer_Supplies(std::int32_t object_id) {
  TSpace_Object* object =
      Space_Object_List ? Space_Object_List->Get_Object_By_ID(object_id) : nullptr;
  if (!object) return;
  const double before = Get_Supplies(), object_before = object->Get_Supplies();
  const double supplies =
      std::min(object->Get_Transferable_Supplies(), Get_Supply_Capacity() - before);
  // Recalculation is held back on both sides until supplies and ordnance have moved, so neither
  // works from a half-finished transfer.
  Add_Supplies(false, 1, supplies);
  object->Add_Supplies(false, 0, -supplies);
  const double ordnance =
      std::min(object->Get_Transferable_Ordnance(), Get_Ordnance_Capacity() - Get_Ordnance());
  Add_Ordnance(false, 1, ordnance);
  object->Add_Ordnance(false, 0, -ordnance);
  if ((before <= 0) != (Get_Supplies() <= 0)) Recalculate_Values();
  // The giver is tested by itself, as it may run dry while the ship's own state stays the same.
  if ((object_before <= 0) != (object->Get_Supplies() <= 0)) object->Recalculate_Values();
}

// Ships: their abilities, life cycle, copying, design, naming, component
// damage, dormancy and the construction-queue rule.

#include "galaxy/SpaceObject_Ship.h"

#include <numeric>

#include "core/GameStringUtilities.h"
#include "empire/Empire.h"
#include "empire/Empire_Fleet.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Vehicle.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_ShipExperienceLevels.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

namespace {

// Digits of the number that ends a ship's name.
constexpr std::int32_t Name_Number_Digits = 4;

// Half is the share used when no settings are loaded.
float Ability_Share() {
  return Game_Settings ? Game_Settings->Ability_Share_Factor : 0.5f;
}

}  // namespace

void TShip_Abilities::Collect_Abilities(const TAbility_Query& query) {
  // An inactive ship contributes nothing, not even the abilities of its hull.
  if (m_ship.Is_Inactive()) return;
  // Works on a copy, so the caller's query keeps its values while empire, system and sector are
  // replaced by the ship's own. Hull, crew, the ship's inherent abilities and its components then
  // all collect with this copy.
  TAbility_Query own = query;
  own.Empire = m_ship.Get_Owner_Empire();
  own.System = m_ship.System;
  own.Location = m_ship.Sector;
  TVehicle_Design* design = m_ship.Get_Vehicle_Design();
  if (design) design->Collect_Hull_Abilities(own);
  const TEmpire* empire = m_ship.Get_Owner_Empire_Object();
  // Crew abilities need an owner empire, a non-zero ship byte and the experience table; the level
  // follows from the empire's index and the ship's experience.
  if (empire && m_ship.Get_Ship_Byte() != 0 && Ship_Experience)
    if (TAbilities_Inherent* crew = Ship_Experience->Get_Crew_Level_Abilities(
            empire->Ship_Experience_Index, m_ship.Get_Experience()))
      crew->Collect_Abilities(own);
  m_ship.Get_Inherent_Abilities().Collect_Abilities(own);
  TShip_Component_Abilities components(m_ship, design);
  components.Collect_Abilities(own);
}

void TShip_Component_Abilities::Collect_Abilities(const TAbility_Query& query) {
  if (!m_design) return;
  const float share = Ability_Share();
  TAbility_Query own = query;
  const std::int32_t count = m_design->Get_Components().Count();
  for (std::int32_t n = 1; n <= count; ++n) {
    // The ship's own look-up, called directly: the walk knows it has a ship.
    const TVehicle_Comp_Rec* record = m_ship.TShip::Get_Design_Component(n, m_design);
    if (!record) continue;
    // A damaged component still works up to the share: with a structure of 40 and a share of 0.5,
    // damage of 20 passes and 21 is skipped. A query that includes damaged components bypasses the
    // test.
    if (!query.Include_Damaged_Components &&
        static_cast<double>(record->Damage) > static_cast<double>(record->Structure) * share)
      continue;
    // Set anew for each component, so that its abilities are collected with its own level.
    own.Context_Value = record->Level;
    record->Collect_Abilities(own);
  }
}

std::string Get_Ship_Text(int entry) {
  return Main_Strings ? Main_Strings->Get_Text(Sec::SpaceObject_Ship, entry) : std::string();
}

int TShip::m_text_section() const {
  return Sec::SpaceObject_Ship;
}

int TShip::m_analysis_entry() const {
  return 36;
}

// The cargo list and the abilities are both built around a reference to this ship, so they belong
// to it and cannot simply be handed to another.
TShip::TShip() : m_cargo(std::make_unique<TCargo_Item_List>(*this)), m_abilities(*this) {}

std::unique_ptr<TSpace_Object> TShip::New_Instance() const {
  return std::make_unique<TShip>();
}

void TShip::After_Load() {
  Recalculate_Values();
  // Applied after the recalculation, so that the queue rule judges the ship's present state.
  m_apply_queue_rule();
}

void TShip::Copy_From(const TSpace_Object& source, std::int32_t new_id) {
  TShipBase::Copy_From(source, new_id);
  // The source must be a ship; with any other kind of object this cast throws std::bad_cast.
  const auto& other = dynamic_cast<const TShip&>(source);
  Design_Id = other.Design_Id;
  Owner = other.Owner;
  Shield_Points = other.Shield_Points;
  Maximum_Shield_Points = other.Maximum_Shield_Points;
  Shield_Catch_Rate = other.Shield_Catch_Rate;
  Shield_Regeneration = other.Shield_Regeneration;
  Repair_Rate = other.Repair_Rate;
  Repair_Carry = other.Repair_Carry;
  Vehicle_State = other.Vehicle_State;
  Experience = other.Experience;
  Dormant = other.Dormant;
  Refit_Done = other.Refit_Done;
  Crew_Race = other.Crew_Race;
  Crew = other.Crew;
  Crew_Capacity = other.Crew_Capacity;
  Life_Support = other.Life_Support;
  Previous_System = other.Previous_System;
  Previous_Sector = other.Previous_Sector;
  Sensor_Level = other.Sensor_Level;
  Concealment_Level = other.Concealment_Level;
  Sensor_Range = other.Sensor_Range;
  Sector_Concealment_Level = other.Sector_Concealment_Level;
  Maximum_Structure = other.Maximum_Structure;
  Damage = other.Damage;
  Armour_Structure = other.Armour_Structure;
  Armour_Damage = other.Armour_Damage;
  Vehicle::Copy_Fleet_And_Orders(*this, other);
  m_component_damage = other.m_component_damage;
  // Fills the ship's own cargo list and does not replace it, because the list refers to the ship
  // that holds it.
  m_cargo->Assign(*other.m_cargo, false);
  Vehicle::Copy_Queue(*this, m_queue, other.m_queue.get());
  // The rule is applied once more, as the copied state decides whether this ship may have an
  // active queue.
  m_apply_queue_rule();
}

bool TShip::Has_Active_Construction_Queue() const {
  return Can_Construct_Flag != 0 && Dormant == 0 && !Is_Inactive() && System_List;
}

void TShip::m_apply_queue_rule() {
  Vehicle::Apply_Queue_Rule(*this, m_queue, Has_Active_Construction_Queue());
}

bool TShip::Is_Base() const {
  const TVehicle_Size* size = Get_Vehicle_Size();
  return size && size->Is_Base();
}

void TShip::Set_Fleet(std::uint16_t fleet, std::uint16_t group, bool notify, bool clear_orders,
                      bool /*spare*/) {
  // Read before the change, so that the fleet the ship leaves can be told as well as the one it
  // joins.
  const std::uint16_t old_fleet = Fleet_Id;
  Vehicle::Set_Fleet(*this, fleet, group, clear_orders);
  if (notify) Tell_Fleets_Of_Member(*this, old_fleet);
}

void TShip::Set_Location(std::int32_t system, std::int32_t sector, bool no_log) {
  // The place being left must be recorded before the base class overwrites it; the fleet is told
  // last, when the new place is set.
  Set_Previous_Location(System, Sector);
  TShipBase::Set_Location(system, sector, no_log);
  Tell_Fleet_Of_Place(*this);
}

TVehicle_Size* TShip::Get_Vehicle_Size() const {
  // An id of 0 or less means no design, and the list is not searched for it.
  const TVehicle_Design* design = Design_Id > 0 ? Get_Vehicle_Design() : nullptr;
  return design ? design->Get_Vehicle_Size() : nullptr;
}

TVehicle_Design* TShip::Get_Vehicle_Design() const {
  return Vehicle_Design_List ? Vehicle_Design_List->Get_Design_By_Id(Design_Id) : nullptr;
}

std::int32_t TShip::Get_Component_Count() const {
  const TVehicle_Design* design = Get_Vehicle_Design();
  return design ? design->Get_Components().Count() : 0;
}

// Counts the weapons that have no damage at all; one point is enough to leave a weapon out.
// Without a design the answer is 0.
std::int32_t TShip::Get_Component_Count_A() const {
  TVehicle_Design* design = Get_Vehicle_Design();
  std::int32_t count = 0;
  for (std::int32_t n = 1; design && n <= Get_Damage_Count(); ++n) {
    const TVehicle_Comp_Rec* record = design->Get_Component(n);
    if (record && record->Component_Id != 0 && record->Is_Weapon() && Get_Component_Damage(n) <= 0)
      ++count;
  }
  return count;
}

// Writes this ship's damage and owner into the record held by the design. The record therefore
// speaks for this ship only until another ship of the same design asks for it, so use it at once
// and do not keep it.
TVehicle_Comp_Rec* TShip::Get_Design_Component(std::int32_t index, TVehicle_Design* design) const {
  TVehicle_Comp_Rec* record = design ? design->Get_Component(index) : nullptr;
  if (record) {
    record->Set_Damage(Get_Component_Damage(index));
    record->Set_Empire_Id(Owner);
  }
  return record;
}

void TShip::Initialise_New_Ship(std::uint16_t owner, std::int32_t design_id, bool use_number,
                                std::int32_t number, bool fill_supplies, bool fill_ordnance) {
  // Set ahead of the name, because the design is looked up through this id.
  Design_Id = design_id;
  if (const TVehicle_Design* design = Get_Vehicle_Design()) {
    // Both ways give the number after the one known: a given number of 7 names the ship with 8,
    // and otherwise the count goes on from the design's highest.
    const std::int32_t next = use_number ? number + 1 : design->Get_Highest_Object_Number() + 1;
    Name = design->Name + " " + Format_Int_Text(next, 0, Name_Number_Digits);
  } else {
    Name = Get_Space_Object_Kind_Name(Space_Object_Kind::Ship);
  }
  // The owner is in place before Set_Design fills the stores and recalculates.
  Owner = owner;
  Set_Design(design_id, fill_supplies, fill_ordnance, true, true);
  Movement_Left = 0;
}

void TShip::Set_Design(std::int32_t design_id, bool fill_supplies, bool fill_ordnance,
                       bool reset_damage, bool recalculate) {
  Design_Id = design_id;
  if (reset_damage) {
    TVehicle_Design* design = Get_Vehicle_Design();
    // An unknown design gives an empty list, which also keeps the loop below from reaching through
    // a null design.
    m_component_damage.assign(design ? design->Get_Components().Count() : 0, 0);
    for (std::int32_t n = 1; n <= Get_Damage_Count(); ++n)
      if (const TVehicle_Comp_Rec* record = design->Get_Component(n))
        m_component_damage[n - 1] = record->Structure;
    Movement_Left = 0;
    Movement_Maximum = 0;
    // A reset leads to a recalculation in either case: here when the caller asked for none,
    // otherwise at the end, after the stores are filled.
    if (!recalculate) Recalculate_Values();
  }
  if (fill_supplies) Fill_Supplies();
  if (fill_ordnance) Fill_Ordnance();
  if (recalculate) Recalculate_Values();
}

std::int32_t TShip::Get_Component_Damage(std::int32_t index) const {
  // Components count from 1; an index outside the list reads as undamaged, and
  // Set_Component_Damage ignores it.
  return index >= 1 && index <= Get_Damage_Count() ? m_component_damage[index - 1] : 0;
}

void TShip::Set_Component_Damage(std::int32_t index, std::int32_t damage) {
  if (index >= 1 && index <= Get_Damage_Count()) m_component_damage[index - 1] = damage;
}

// Adds up the component damage, with section 1 also counted apart as armour. A section 1 component
// of structure 30 with damage 10, beside another with damage 5, gives Damage 15, Armour_Structure
// 30 and Armour_Damage 10. If the design is not found, the total still counts but the armour
// figures stay 0.
void TShip::m_sum_damage() {
  Damage = Armour_Structure = Armour_Damage = 0;
  TVehicle_Design* design = Get_Vehicle_Design();
  for (std::int32_t n = 1; n <= Get_Damage_Count(); ++n) {
    Damage += m_component_damage[n - 1];
    const TVehicle_Comp_Rec* record = design ? design->Get_Component(n) : nullptr;
    if (record && record->Section == 1) {
      Armour_Structure += record->Structure;
      Armour_Damage += m_component_damage[n - 1];
    }
  }
}

void TShip::Set_Inactive(bool inactive) {
  // The state changes only on a real switch, so a repeated call does not wipe anything again.
  // Going inactive costs experience, shields and crew; coming back starts with no experience
  // either.
  if (inactive && Vehicle_State == Active_State) {
    Vehicle_State = Inactive_State;
    Experience = 0;
    Shield_Points = 0;
    Crew = 0;
  } else if (!inactive && Is_Inactive()) {
    Vehicle_State = Active_State;
    Experience = 0;
    Update_At_Location();
  }
  Recalculate_Values();
  if (!inactive) Update_At_Location();
}

bool TShip::Can_Go_Dormant() const {
  // Needs a concealment level of at least 2 and some supplies left.
  return Concealment_Level > 1 && Get_Supplies() > 0;
}

void TShip::Go_Dormant() {
  if (!Can_Go_Dormant()) return;
  // The flag goes first, so that the recalculation sees a dormant ship and the system's contents
  // are updated from the new values.
  Dormant = 1;
  Recalculate_Values();
  if (TSystem* system = System_List && System > 0 ? System_List->Get_System(System) : nullptr)
    system->Update_Contents(false);
}

void TShip::Wake_Up() {
  // The flag is dropped even when the ship is in no system; the steps after it need one.
  Dormant = 0;
  TSystem* system = System_List && System > 0 ? System_List->Get_System(System) : nullptr;
  if (!system) return;
  Recalculate_Values();
  system->Update_Contents(false);
}

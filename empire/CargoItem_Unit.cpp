// A carried unit's set-up, recalculation, saved record, design access and
// stores.

#include "empire/CargoItem_Unit.h"

#include <algorithm>
#include <numeric>

#include "combat_model/Combat_Empire_Bonus.h"
#include "core/Global.h"
#include "core/Value_Streams.h"
#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "empire/Empire_Checks.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "gamedata/Datafile_ShieldAndArmorLevels.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "rules/Abilities_Galaxy.h"

namespace {

// Files older than this hold no stores for a unit.
constexpr char First_Version_With_Stores[] = "0.82";
// Files of these versions hold a flag that is read and dropped.
constexpr char First_Version_With_Dropped_Flag[] = "1.69";
constexpr char Last_Version_With_Dropped_Flag[] = "1.72";
// Files older than this hold no launch mark.
constexpr char First_Version_With_Launch_Mark[] = "1.73";
// Far more components than any design holds; a larger stored count marks
// a damaged record. Each stored damage takes at least two bytes.
constexpr std::int64_t Most_Stored_Components = 10000;
constexpr std::int64_t Smallest_Damage_Bytes = 2;
// The abilities that give a design its supply and ordnance stores.
constexpr std::uint16_t Ability_Supply_Storage = 174, Ability_Ordnance_Storage = 81;
// The abilities of a component's armour key and of the points a hit loses
// on it.
constexpr std::uint16_t Ability_Armor_Key = 16, Ability_Hit_Absorption = 19;
// The ability of a component that mends itself from the unit's repair pool.
constexpr std::uint16_t Ability_Self_Repair = 18;

// The cast is needed because the abilities are reached through a non-const call. Without a design
// the total is 0, so such a unit has no room for stores.
std::int32_t Design_Ability_Total(const TVehicle_Design* design, std::uint16_t type) {
  if (!design) return 0;
  return Cargo_Whole(const_cast<TVehicle_Design*>(design)->Get_Abilities().Get_Ability_Total(
      design->Empire_Id, type, 1, 0));
}

// The upper limit lies below 65,535, so the callers' casts to 16 bits cannot wrap.
std::int32_t Store_Value(double x) {
  return std::clamp(Cargo_Whole(x), 0, Unit_Store_Maximum);
}

// Tops the store up from the amount; answers what is left of it.
double Take_Into_Store(std::uint16_t& store, std::int32_t maximum, double amount) {
  // An amount of 0 or less goes back unchanged, so this path cannot drain a store. With 80 in a
  // store of 100, an amount of 50 fills it and answers 30; an amount of 15 brings it to 95 and
  // answers 0.
  if (amount <= 0) return amount;
  const double free = maximum - store;
  if (amount >= free) {
    store = static_cast<std::uint16_t>(Store_Value(maximum));
    return amount - free;
  }
  store = static_cast<std::uint16_t>(Store_Value(store + amount));
  return 0;
}

}  // namespace

void TCargo_Item_Unit::Assign(const TCargo_Item_Unit& source) {
  // The item pointer names the item this unit sits in. Were it copied too, the unit would find its
  // carrier and ask for abilities through the source's item.
  TCargo_Item* const item = Item;
  *this = source;
  Item = item;
}

// The order matters: the design id must be set before the design is looked up, the damage array
// must fit before Recalculate sums it, and the shields can be filled only once Recalculate has set
// their maximum.
void TCargo_Item_Unit::Setup(std::uint16_t empire, std::int32_t vehicle_type,
                             std::int32_t design_id, bool fill_stores) {
  Empire_Id = empire;
  Vehicle_Type = vehicle_type;
  Design_Id = design_id;
  // Synchronising clears the damage, so it is done only when the count differs; damage that
  // already fits the design is kept.
  if (Get_Design() && Get_Component_Count() != std::int32_t(Component_Damage.size()))
    Synchronise_Damage();
  Recalculate();
  Shields = float(Max_Shields);
  if (fill_stores) {
    Refill_Supplies();
    Refill_Ordnance();
  }
}

// Abilities and the combat bonus are asked for by empire, so the derived values must follow a
// change of owner.
void TCargo_Item_Unit::Set_Empire(std::uint16_t empire) {
  Empire_Id = empire;
  Recalculate();
}

// Rebuilds the values derived from design, empire and damage. Call it after a change to any of
// these, since other methods read the stored results. The shield and ability values are cleared
// first, so a unit that has lost its design keeps none of the old ones.
void TCargo_Item_Unit::Recalculate() {
  Max_Shields = 0;
  Shield_Gain = Shield_Regeneration = Repair_Rate = 0;
  Shield_Level = 0;
  Ability_15_Total = Ability_14_Total = Ability_12_Total = 0;
  if (Get_Design()) {
    const std::vector<TCargo_Unit_Component> components = Get_Hit_Components();
    Max_Structure = std::accumulate(components.begin(), components.end(), 0,
                                    [](std::int32_t sum, const TCargo_Unit_Component& c) {
                                      return Add_Capped(sum, c.Structure);
                                    });
    // Without an item or a galaxy there is nobody to ask, and the values cleared above stay 0.
    if (TGalaxy_Abilities* galaxy = Ask_Abilities()) {
      const TCargo_Unit_Ability_Summary s = galaxy->Get_Cargo_Unit_Ability_Summary(Empire_Id, 0);
      Max_Shields = s.Amount_2_Total_145;
      // Clamped before the cast, as the level is stored in 16 bits.
      Shield_Level = static_cast<std::uint16_t>(std::clamp(s.Lowest_145, 0, 65535));
      Shield_Gain = s.Total_146;
      Shield_Regeneration = s.Amount_2_Total_148;
      Repair_Rate = s.Total_18;
      Ability_15_Total = s.Key_Sum_15;
      Ability_14_Total = s.Key_Sum_14;
      Ability_12_Total = s.Key_Sum_12;
    }
  }
  // Added even to a unit without design, and before the shields are cut to the maximum below, so
  // that the bonus counts in that limit.
  if (Combat_Bonus_Count() > 0) Max_Shields += Combat_Get_Empire_Bonus(Empire_Id);
  const std::uint16_t levels =
      Shield_And_Armor_Levels ? Shield_And_Armor_Levels->Get_Shield_Level_Count() : 0;
  // A level beyond the table becomes 0, not the highest one. While the table is not loaded its
  // count is 0, so any level is dropped.
  if (Shield_Level > levels) Shield_Level = 0;
  m_sum_damage();
  // Shields are only lowered here. A maximum that grows does not fill them; Setup does that
  // itself.
  if (Shields > float(Max_Shields)) Shields = float(Max_Shields);
}

// Damage_Total is a stored sum of the array and goes stale when entries change, until Recalculate
// calls this again.
void TCargo_Item_Unit::m_sum_damage() {
  Damage_Total = std::accumulate(Component_Damage.begin(), Component_Damage.end(), 0,
                                 [](std::int32_t a, std::int32_t b) { return Add_Capped(a, b); });
}

// The order and width of the fields must match Load. Maximums, rates and totals are not written,
// because Load works them out again; the repair pool is not written either.
void TCargo_Item_Unit::Save(TWriter& writer) const {
  Stream_Write_Word(writer, Empire_Id);
  Stream_Write_Longint(writer, Vehicle_Type);
  Stream_Write_Longint(writer, Design_Id);
  Stream_Write_Single(writer, Shields);
  Stream_Write_Longint(writer, std::int32_t(Component_Damage.size()));
  for (std::int32_t damage : Component_Damage) Stream_Write_Longint(writer, damage);
  Stream_Write_Word(writer, Supplies);
  Stream_Write_Word(writer, Ordnance);
  Stream_Write_Word(writer, Launch_Mark);
}

// Reads the fields in the order Save writes them, with branches for older files. The design id has
// to be read before the damage, because the component count of its design decides whether the
// stored damage still fits.
void TCargo_Item_Unit::Load(TReader& reader) {
  Empire_Id = Stream_Read_Word(reader);
  Vehicle_Type = Stream_Read_Longint(reader);
  Design_Id = Stream_Read_Longint(reader);
  Shields = Stream_Read_Single(reader);
  const std::int32_t stored =
      Read_Longint_Count(reader, Most_Stored_Components, Smallest_Damage_Bytes);
  // Damage stored for another shape of the design no longer fits it.
  const bool fits = !Get_Design() || Get_Component_Count() == stored;
  // If 5 damages are stored but the design now has 7 components, the array becomes 7 zeros.
  // Without a design there is nothing to compare with, and the stored damage is kept as it is.
  Component_Damage.assign(std::size_t(fits ? stored : Get_Component_Count()), 0);
  // Each stored value is read even when it is dropped, or the fields after it would be read from
  // the wrong place.
  for (std::int32_t n = 0; n < stored; ++n) {
    const std::int32_t damage = Stream_Read_Longint(reader);
    if (fits) Component_Damage[std::size_t(n)] = damage;
  }
  if (File_Version_At_Least(First_Version_With_Stores)) {
    Supplies = Stream_Read_Word(reader);
    Ordnance = Stream_Read_Word(reader);
  } else {
    // A file without stores gives the unit full ones, as far as its design has room.
    Refill_Supplies();
    Refill_Ordnance();
  }
  // The flag has to be consumed, both end versions included, to keep the launch mark and what
  // follows in step.
  if (File_Version_At_Least(First_Version_With_Dropped_Flag) &&
      File_Version_At_Most(Last_Version_With_Dropped_Flag))
    Stream_Read_Boolean(reader);
  Launch_Mark = File_Version_At_Least(First_Version_With_Launch_Mark) ? Stream_Read_Word(reader)
                                                                      : No_Launch_Mark;
  // Comes last, as it needs the ids and the damage, and cuts the loaded shields to the new
  // maximum.
  Recalculate();
}

// ---- Design access ----

TVehicle_Design* TCargo_Item_Unit::Get_Design() const {
  // Looked up by id on each call; the unit holds no pointer to its design that could go stale.
  return Vehicle_Design_List ? Vehicle_Design_List->Get_Design_By_Id(Design_Id) : nullptr;
}

TVehicle_Size* TCargo_Item_Unit::Get_Vehicle_Size() const {
  const TVehicle_Design* design = Get_Design();
  // The leading :: picks the global function; the bare name would find this method instead.
  return design ? ::Get_Vehicle_Size(design->Vehicle_Size_Id) : nullptr;
}

std::int32_t TCargo_Item_Unit::Get_Component_Count() const {
  const TVehicle_Design* design = Get_Design();
  return design ? design->Get_Components().Count() : 0;
}

TVehicle_Comp_Rec* TCargo_Item_Unit::Find_Component(std::int32_t slot_id, std::uint8_t deck_level,
                                                    std::int32_t& index) {
  // Set first, so the caller reads 0 when there is no design. The design's search then fills in
  // the 1-based index.
  index = 0;
  TVehicle_Design* design = Get_Design();
  TVehicle_Comp_Rec* record = design ? design->Find_Component(slot_id, deck_level, index) : nullptr;
  if (index <= 0) return record;
  if (index > std::int32_t(Component_Damage.size())) {
    Synchronise_Damage();
    return record;
  }
  if (record) {
    record->Set_Damage(Component_Damage[std::size_t(index - 1)]);
    record->Set_Empire_Id(Empire_Id);
  }
  return record;
}

// The place is that of the object owning the list the item lies in, so a unit in a list without
// owner asks from system 0 and location 0.
TGalaxy_Abilities* TCargo_Item_Unit::Ask_Abilities() const {
  const TSpace_Object* carrier = Item && Item->List ? Item->List->Get_Owner() : nullptr;
  return Ask_Abilities_At(carrier ? carrier->System : 0, carrier ? carrier->Sector : 0);
}

// Needs an item, because the item is what the galaxy gets as the source of the question. The
// source names the empire and the place too, so it is set anew each time before the caller asks.
TGalaxy_Abilities* TCargo_Item_Unit::Ask_Abilities_At(std::int32_t system,
                                                      std::int32_t location) const {
  TGalaxy_Abilities* galaxy = Item ? Get_Galaxy_Ability_Query() : nullptr;
  if (galaxy)
    galaxy->Set_Source(Empire_Id, system, location, Ability_Owner::Cargo_Unit,
                       static_cast<const TCargo_Item*>(Item));
  return galaxy;
}

// Clears the damage even when the size already fits, so callers that must keep it compare the
// counts first. Damage_Total follows only with the next Recalculate.
void TCargo_Item_Unit::Synchronise_Damage() {
  Component_Damage.assign(std::size_t(Get_Component_Count()), 0);
}

TVehicle_Comp_Rec* TCargo_Item_Unit::Get_Component(std::int32_t index) {
  TVehicle_Design* design = Get_Design();
  if (!design) return nullptr;
  // An index outside the design does more than fail: it resets the damage of the whole unit. Loops
  // over the components must stay within 1..count.
  if (index <= 0 || index > Get_Component_Count()) {
    Synchronise_Damage();
    return nullptr;
  }
  if (std::int32_t(Component_Damage.size()) != Get_Component_Count()) Synchronise_Damage();
  TVehicle_Comp_Rec* record = design->Get_Component(index);
  // The record belongs to the design, which other units can share. The stamped damage and empire
  // therefore hold only until another unit stamps the same record; use them at once.
  if (record) {
    record->Set_Damage(Component_Damage[std::size_t(index - 1)]);
    record->Set_Empire_Id(Empire_Id);
  }
  return record;
}

// Unlike Get_Component this never resets the array; an index outside it simply reads as 0.
std::int32_t TCargo_Item_Unit::Get_Component_Damage(std::int32_t index) const {
  return index >= 1 && index <= std::int32_t(Component_Damage.size())
             ? Component_Damage[std::size_t(index - 1)]
             : 0;
}

// An index outside the array resets the damage instead of adding any. The sum is not held to the
// component's structure here. Pass false for recalculate to change several components and
// recalculate once at the end; until then Damage_Total is out of date.
void TCargo_Item_Unit::Add_Component_Damage(std::int32_t index, std::int32_t amount,
                                            bool recalculate) {
  if (index <= 0 || index > std::int32_t(Component_Damage.size())) {
    Synchronise_Damage();
  } else {
    std::int32_t& damage = Component_Damage[std::size_t(index - 1)];
    damage = Add_Capped(damage, amount);
  }
  if (recalculate) Recalculate();
}

void TCargo_Item_Unit::Repair_Component(std::int32_t index, std::int32_t amount, bool recalculate) {
  if (index <= 0 || index > std::int32_t(Component_Damage.size())) {
    Synchronise_Damage();
  } else {
    std::int32_t& damage = Component_Damage[std::size_t(index - 1)];
    // Worked out in double so that the subtraction cannot overflow, then held at 0: repairing 15
    // points on a damage of 10 leaves 0, not -5.
    damage = std::max(0, Cargo_Whole(double(damage) - amount));
  }
  if (recalculate) Recalculate();
}

// Copies what a hit needs out of the design, without this unit's damage, which is read separately
// by index.
std::vector<TCargo_Unit_Component> TCargo_Item_Unit::Get_Hit_Components() const {
  std::vector<TCargo_Unit_Component> components;
  TVehicle_Design* design = Get_Design();
  if (!design) return components;
  for (std::int32_t n = 1; n <= design->Get_Components().Count(); ++n) {
    TCargo_Unit_Component c;
    c.Index = n;
    if (const TVehicle_Comp_Rec* record = design->Get_Component(n)) {
      c.Component_Id = record->Component_Id;
      c.Level = record->Level;
      c.Structure = record->Structure;
      c.Space = record->Space_Taken;
      c.Section = record->Section;
      c.Pixel_X = record->Pixel_X;
      c.Pixel_Y = record->Pixel_Y;
      // Without component data the abilities stay 0 and the group empty, but structure and section
      // still come from the design's record.
      if (TShip_Component* data = record->Get_Definition()) {
        c.Has_Data = true;
        c.Group = data->Type_Name;
        c.Repair_Ability = Cargo_Whole(
            data->Abilities.Get_Ability_Total(Empire_Id, Ability_Self_Repair, 1, c.Level));
        c.Ability_19 = Cargo_Whole(
            data->Abilities.Get_Ability_Total(Empire_Id, Ability_Hit_Absorption, 1, c.Level));
        c.Armor_Key = Cargo_Whole(
            data->Abilities.Get_Ability_Total(Empire_Id, Ability_Armor_Key, 1, c.Level));
      }
    }
    // Pushed even when the design gives no record, so that component n always stands at position n
    // - 1, as in Component_Damage.
    components.push_back(c);
  }
  return components;
}

std::int32_t TCargo_Item_Unit::Get_Armor_Structure() const {
  std::int32_t sum = 0;
  for (const TCargo_Unit_Component& c : Get_Hit_Components())
    if (c.Section == 1) sum = Add_Capped(sum, c.Structure);
  return sum;
}

// Takes each armour component's own damage from its structure: plates of 30 and 20 with damage 10
// and 0 leave 40. The texts subtract this from Get_Armor_Structure to find the armour's part of
// the total damage.
std::int32_t TCargo_Item_Unit::Get_Armor_Left() const {
  std::int32_t sum = 0;
  for (const TCargo_Unit_Component& c : Get_Hit_Components())
    if (c.Section == 1)
      sum = Add_Capped(sum, Cargo_Whole(double(c.Structure) - Get_Component_Damage(c.Index)));
  return sum;
}

// ---- Stores ----

std::int32_t TCargo_Item_Unit::Get_Max_Supplies() const {
  // Worked out from the design on each call, so a changed design counts at once; the amount
  // already in the store is not adjusted by it.
  return Design_Ability_Total(Get_Design(), Ability_Supply_Storage);
}

std::int32_t TCargo_Item_Unit::Get_Max_Ordnance() const {
  return Design_Ability_Total(Get_Design(), Ability_Ordnance_Storage);
}

void TCargo_Item_Unit::Set_Supplies(double value) {
  Supplies = static_cast<std::uint16_t>(Store_Value(value));
}

void TCargo_Item_Unit::Set_Ordnance(double value) {
  Ordnance = static_cast<std::uint16_t>(Store_Value(value));
}

// Fills up to the design's maximum, not to the general limit of a store; the caller keeps the part
// that is answered.
double TCargo_Item_Unit::Take_Supplies(double amount) {
  return Take_Into_Store(Supplies, Get_Max_Supplies(), amount);
}

double TCargo_Item_Unit::Take_Ordnance(double amount) {
  return Take_Into_Store(Ordnance, Get_Max_Ordnance(), amount);
}

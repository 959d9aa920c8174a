// The ground structures' time step, fires and death, and the facility piece:
// its item's values and hits through the planet's cargo.
#include "combat_model/CombatObj_GroundFacility.h"

#include <algorithm>
#include <cmath>

#include "combat_model/CombatObj_GroundUnit.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "core/Global_Random.h"
#include "core/Plane_Geometry.h"
#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "empire/VehicleDesign_Component.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj_Cargo_Hit.h"
#include "gamedata/Datafile_BitmapEffects.h"
#include "gamedata/Datafile_DamageTypes.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

namespace {

// Drives what happens to a ground structure over time: smoke and fires while it is badly damaged,
// then a timed death of explosions and sinking that ends with the piece queued for deletion. The
// facility adds no values of its own; it looks up its item in the planet's cargo on each question
// and passes hits to that cargo. When the cargo reports the item destroyed, the hit only starts
// the death, and the following time steps play it to its end. Damage fires and death exclude each
// other through the destroyed flag.
constexpr int Structure_Fire_Effect_Text = 2;
constexpr int Structure_Death_Effect_Text = 4;
constexpr int Structure_Last_Explosion_Text = 2;  // of the ground unit's section
constexpr float Structure_Explosion_Interval_Ms = 200;
constexpr float Structure_Smoke_Ms = 2000;
constexpr float Structure_Smoke_Drift = 0.001f;
constexpr float Structure_Smoke_Rise = -0.002f;
constexpr std::int32_t Structure_Ground_Mark_Kind = 1;

// Without main strings this gives an empty text, which then goes on as the effect list to the
// random pick or the explosion.
std::string Structure_Text(int section, int entry) {
  return Main_Strings ? Main_Strings->Get_Text(section, entry) : std::string();
}

// Each axis of the structure's position moved by up to half its radius.
TVector3 Structure_Scatter(const TVector3& position, float radius) {
  const auto offset = [radius] {
    // The cast comes before the division, which keeps the fraction. With a radius of 40 a draw of
    // 0 gives -20, 100 gives 0 and 200 gives 20.
    return float(Random_Integer(0, 200) - 100) / 100 * 0.5f * radius;
  };
  const float dx = offset(), dy = offset(), dz = offset();
  return {position.X + dx, position.Y + dy, position.Z + dz};
}

}  // namespace

// ---- The shared ground structure ----

TCombatObj_GroundStructure::TCombatObj_GroundStructure(std::uint8_t type_code)
    : TCombat_Draw_Object(type_code) {
  Selectable = true;
}

// Nothing burns above half structure or with a maximum below 1. A maximum of 300 allows 3 fires if
// there are that many slots, each standing for 300 x 0.75 / 3 = 75 points: 150 points left give 3
// - 2 = 1 fire, 100 give 2, and anything from 0 to below 75 gives all 3.
std::int32_t TCombatObj_GroundStructure::Count_Damage_Fires(float current, float maximum) {
  if (!(maximum >= 1) || !(current <= maximum / 2)) return 0;
  const std::int32_t n = std::min(Fire_Slots, std::int32_t(std::trunc(maximum / 150)) + 1);
  const float share = maximum * 0.75f / float(n);
  return std::max(0, n - std::int32_t(std::trunc(current / share)));
}

// The fires come before the death step, so a structure destroyed by a hit between two steps lights
// no more smoke and goes straight to its death. In a replay the heading is still wrapped but not
// set again on the piece.
void TCombatObj_GroundStructure::Timer_Step(double elapsed_ms) {
  TCombat_Draw_Object::Timer_Step(elapsed_ms);
  if (!Is_Destroyed) Update_Damage_Fires(elapsed_ms);
  Heading = Wrap_Angle(Heading);
  Step_Structure_Death(elapsed_ms);
  if (Combat_Replay_Id <= 0) Set_Heading(Heading);
}

void TCombatObj_GroundStructure::Set_Heading(float radians) {
  TCombat_Draw_Object::Set_Heading(radians);
  Heading = radians;
}

// Each weapon gets the same zero point. The two transforms below ignore the point they are given
// and return the piece's position, so a firing point put through them ends up there.
bool TCombatObj_GroundStructure::Get_Firing_Point(std::int32_t /*n*/, TVector3& point,
                                                  bool& from_model, float& arc_start,
                                                  float& arc_end) const {
  point = {};
  from_model = true;
  arc_start = arc_end = 0;
  return true;
}

void TCombatObj_GroundStructure::Transform_Point(const TVector3& /*point*/,
                                                 TVector3& result) const {
  result = Position;
}

void TCombatObj_GroundStructure::Transform_Point_B(const TVector3& /*point*/,
                                                   TVector3& result) const {
  result = Position;
}

// Runs on each time step of a standing structure. Dropping to no fires clears the count and timer
// but keeps the chosen points and effects, so a structure that is repaired and damaged again burns
// in the same places.
void TCombatObj_GroundStructure::Update_Damage_Fires(double elapsed_ms) {
  if (Is_Destroyed) return;
  const std::int32_t fires = Count_Damage_Fires(Get_Current_Structure(), Get_Maximum_Structure());
  if (fires == 0) {
    Burning = false;
    Fire_Timer = 0;
    Fire_Count = 0;
    return;
  }
  Burning = true;
  Light_Fire_Slots();
  // Reads the count of the previous step, so it must stay ahead of the assignment below; a fire
  // that has just broken out starts its timer from zero.
  if (Fire_Count == 0) Fire_Timer = 0;
  Fire_Count = fires;
  Fire_Timer += Combat_Scale(float(elapsed_ms));
  // The threshold is drawn afresh on each step, as 100 plus a draw from 1 to 50. The timer goes
  // back to zero instead of being reduced, so one long step still gives a single puff.
  if (Fire_Timer >= float(100 + Random_Integer(1, 50))) {
    Fire_Timer = 0;
    Puff_Smoke();
  }
}

// Fills all slots at once, whatever the present number of fires, so a growing fire count just uses
// more of the points already chosen. An effect of 0 marks a slot as empty; if the random pick
// gives 0, the slot is tried again on the next step.
void TCombatObj_GroundStructure::Light_Fire_Slots() {
  const std::string effects =
      Structure_Text(Sec::CombatObj_GroundFacility, Structure_Fire_Effect_Text);
  for (std::int32_t k = 0; k < Fire_Slots; ++k) {
    if (Fire_Effects[std::size_t(k)] != 0) continue;
    Get_Random_Model_Point(Fire_Points[std::size_t(k)]);
    Fire_Effects[std::size_t(k)] = std::int16_t(Get_Random_Bitmap_Effect(effects));
  }
}

void TCombatObj_GroundStructure::Puff_Smoke() {
  for (std::int32_t k = 0; k < Fire_Count && k < Fire_Slots; ++k) {
    const std::int16_t effect = Fire_Effects[std::size_t(k)];
    if (effect <= 0) continue;
    TVector3 point;
    // The base version is named on purpose: this class's own Transform_Point_B returns the
    // position for any point, which would put all the smoke at one spot.
    TCombat_Draw_Object::Transform_Point_B(Fire_Points[std::size_t(k)], point);
    TVector3 drift{point.X - Position.X, point.Y - Position.Y, point.Z - Position.Z};
    const float length = std::sqrt(drift.X * drift.X + drift.Y * drift.Y + drift.Z * drift.Z);
    // A fire exactly at the position has no direction, and dividing by its zero length must be
    // avoided; its smoke then moves along Z alone.
    if (length > 0)
      drift = {drift.X / length * Structure_Smoke_Drift, drift.Y / length * Structure_Smoke_Drift,
               0};
    // The length above includes Z, but the Z part is replaced here. An offset of (3, 0, 4) has
    // length 5 and so drifts by (0.0006, 0, -0.002).
    drift.Z = Structure_Smoke_Rise;
    Create_Explosion(effect, point, 0, false, Structure_Smoke_Ms, 0, 0, drift);
  }
}

// Only arms the countdown; the explosions, sinking and deletion follow in Step_Structure_Death.
// Calling it again during the death would start the countdown over.
void TCombatObj_GroundStructure::Start_Structure_Death() {
  Dying_Time = Dying_Ms;
  Explosion_Timer = 0;
  Set_Destroyed(true);
}

void TCombatObj_GroundStructure::Step_Structure_Death(double elapsed_ms) {
  // The queued flag makes the ending happen once, even if the piece gets further time steps before
  // it is removed.
  if (!Is_Destroyed || Deletion_Queued) return;
  const float scaled = Combat_Scale(float(elapsed_ms));
  Explosion_Timer += scaled;
  // The test is strict and the timer restarts at zero: with scaled steps of 50 the first burst
  // comes on the fifth step, at 250, and a long step still gives just one.
  if (Explosion_Timer > Structure_Explosion_Interval_Ms) {
    Death_Explosions();
    Explosion_Timer = 0;
  }
  // Sinking covers the last part of the countdown and is tested before this step's time is taken
  // off. Set_Position is overridden by the facility, so its cargo item, if still found, sinks with
  // it.
  if (Dying_Time <= Sinking_From_Ms)
    Set_Position({Position.X, Position.Y, Position.Z + scaled * Sinking_Rate});
  Dying_Time -= scaled;
  if (Dying_Time <= 0) Finish_Death();
}

// Each burst draws its own number of explosions and scatters them about the present position, so
// they follow the structure as it sinks.
void TCombatObj_GroundStructure::Death_Explosions() {
  const std::string effect =
      Structure_Text(Sec::CombatObj_GroundFacility, Structure_Death_Effect_Text);
  const std::int32_t count = Random_Integer(2, 4);
  for (std::int32_t n = 1; n <= count; ++n) {
    const TVector3 at = Structure_Scatter(Position, Radius);
    Create_Explosion_Random_Sized(effect, at, Radius / 1.5f, float(Random_Integer(1, 500)), {});
  }
}

// The last explosion is centred on the structure and is given a size of 1.5 times the radius,
// against two thirds of it for those before. It and the ground mark use the position after
// sinking.
void TCombatObj_GroundStructure::Finish_Death() {
  Create_Explosion_Random_Sized(
      Structure_Text(Sec::CombatObj_GroundUnit, Structure_Last_Explosion_Text), Position,
      Radius * 1.5f, 0, {});
  Combat_Leave_Ground_Mark(Position, Structure_Ground_Mark_Kind, Radius);
  Deletion_Queued = true;
  Queue_For_Deletion();
}

// ---- The facility ----

TCombatObj_GroundFacility::TCombatObj_GroundFacility()
    : TCombatObj_GroundStructure(Combat_Piece_Kind::Ground_Facility) {}

// The item is known by its id and not by a pointer. The id is looked up in the cargo of the space
// object attached to this piece, so both are needed before any value can be read.
void TCombatObj_GroundFacility::Set_Facility_Item(std::int32_t cargo_item_id, std::uint16_t owner) {
  Cargo_Item_Id = cargo_item_id;
  Set_Owner_Empire(owner);
  Compute_Target_Class();
}

// The item is searched for on each call, so no pointer can outlast its removal from the cargo. The
// result is null without a planet, cargo or matching item, and the getters below then answer with
// 0, false, null or an empty text.
TCargo_Item* TCombatObj_GroundFacility::Get_Item() const {
  const TSpace_Object* planet = Get_Space_Object();
  const TCargo_Item_List* cargo = planet ? planet->Get_Cargo() : nullptr;
  return cargo ? cargo->Get_Item_By_Id(Cargo_Item_Id) : nullptr;
}

// Keeps the item's position equal to the piece's. A position set before the planet and item id are
// in place does not reach the item.
void TCombatObj_GroundFacility::Set_Position(const TVector3& position) {
  TCombat_Draw_Object::Set_Position(position);
  if (TCargo_Item* item = Get_Item()) item->Set_Position(position);
}

bool TCombatObj_GroundFacility::Has_Ability_140() const {
  const TCargo_Item* item = Get_Item();
  return item && item->Unit_Has_Ability_140(Combat_System_Number, Combat_Sector);
}

float TCombatObj_GroundFacility::Get_Shields() const {
  const TCargo_Item* item = Get_Item();
  return item ? float(item->Get_Unit_Shields()) : 0;
}

float TCombatObj_GroundFacility::Get_Maximum_Shields() const {
  const TCargo_Item* item = Get_Item();
  return item ? float(item->Get_Unit_Max_Shields()) : 0;
}

void TCombatObj_GroundFacility::Set_Shields(float points) {
  if (TCargo_Item* item = Get_Item()) item->Set_Unit_Shields(points);
}

float TCombatObj_GroundFacility::Get_Maximum_Armor() const {
  const TCargo_Item* item = Get_Item();
  return item ? float(item->Get_Unit_Armor_Structure()) : 0;
}

float TCombatObj_GroundFacility::Get_Armor() const {
  const TCargo_Item* item = Get_Item();
  return item ? float(item->Get_Unit_Armor_Left()) : 0;
}

float TCombatObj_GroundFacility::Get_Damage() const {
  const TCargo_Item* item = Get_Item();
  return item ? float(item->Get_Damage()) : 0;
}

float TCombatObj_GroundFacility::Get_Current_Structure() const {
  const TCargo_Item* item = Get_Item();
  return item ? float(item->Get_Current_Structure()) : 0;
}

float TCombatObj_GroundFacility::Get_Maximum_Structure() const {
  const TCargo_Item* item = Get_Item();
  return item ? float(item->Get_Max_Structure()) : 0;
}

void TCombatObj_GroundFacility::Get_Design_Text_A(std::int32_t index, std::string& text) const {
  const TCargo_Item* item = Get_Item();
  text = item ? item->Get_Picture_File(index) : std::string();
}

void TCombatObj_GroundFacility::Get_Design_Text_B(std::int32_t index, std::string& text) const {
  const TCargo_Item* item = Get_Item();
  text = item ? item->Get_Portrait_File(index) : std::string();
}

TVehicle_Design* TCombatObj_GroundFacility::Get_Vehicle_Design() const {
  const TCargo_Item* item = Get_Item();
  return item ? item->Get_Unit_Design() : nullptr;
}

// Takes the item's getter as a member pointer, so the text getters share one null check. The text
// is replaced in either case, so nothing stale is left in it.
void TCombatObj_GroundFacility::Item_Text(std::string& text,
                                          std::string (TCargo_Item::*getter)() const) const {
  const TCargo_Item* item = Get_Item();
  text = item ? (item->*getter)() : std::string();
}

void TCombatObj_GroundFacility::Get_Name(std::string& text) const {
  Item_Text(text, &TCargo_Item::Get_Description);
}

void TCombatObj_GroundFacility::Get_Type_Name(std::string& text) const {
  Item_Text(text, &TCargo_Item::Get_Unit_Name);
}

// The pairing is not by name: the class name comes from the item's amount text, and further down
// the hull damage comes from its internal text and the crew from its extra text.
void TCombatObj_GroundFacility::Get_Class_Name(std::string& text) const {
  Item_Text(text, &TCargo_Item::Get_Amount_Text);
}

void TCombatObj_GroundFacility::Get_Armor_Text(std::string& text) const {
  Item_Text(text, &TCargo_Item::Get_Armor_Text);
}

void TCombatObj_GroundFacility::Get_Shields_Text(std::string& text) const {
  Item_Text(text, &TCargo_Item::Get_Shields_Text);
}

void TCombatObj_GroundFacility::Get_Hull_Damage_Text(std::string& text) const {
  Item_Text(text, &TCargo_Item::Get_Internal_Text);
}

void TCombatObj_GroundFacility::Get_Hull_Text(std::string& text) const {
  Item_Text(text, &TCargo_Item::Get_Structure_Text);
}

void TCombatObj_GroundFacility::Get_Crew_Text(std::string& text) const {
  Item_Text(text, &TCargo_Item::Get_Extra_Text);
}

std::uint8_t TCombatObj_GroundFacility::Get_Vehicle_Size_Type() const {
  const TCargo_Item* item = Get_Item();
  const TVehicle_Size* size = item ? item->Get_Unit_Vehicle_Size() : nullptr;
  return size ? size->Vehicle_Type : 0;
}

std::int32_t TCombatObj_GroundFacility::Get_Component_Count() const {
  const TCargo_Item* item = Get_Item();
  return item ? item->Get_Unit_Component_Count() : 0;
}

TVehicle_Comp_Rec* TCombatObj_GroundFacility::Get_Component(std::int32_t n) const {
  const TCargo_Item* item = Get_Item();
  TVehicle_Comp_Rec* record = item ? item->Get_Unit_Component(n) : nullptr;
  // Stamps the piece's owner on the record at each fetch, so callers see the present owner even
  // after it has changed. This writes to the record although the method is const.
  if (record) record->Set_Empire_Id(Owner_Empire);
  return record;
}

TVehicle_Comp_Rec* TCombatObj_GroundFacility::Find_Component(std::int32_t key_1,
                                                             std::int32_t key_2) const {
  const TCargo_Item* item = Get_Item();
  std::int32_t index = 0;
  // The second key is cut to 8 bits, so 257 would search for 1. The index is filled in by the
  // search but not needed here.
  TVehicle_Comp_Rec* record =
      item ? item->Find_Unit_Component(key_1, std::uint8_t(key_2), index) : nullptr;
  if (record) record->Set_Empire_Id(Owner_Empire);
  return record;
}

TStratagem* TCombatObj_GroundFacility::Get_Stratagem() const {
  TSpace_Object* planet = Get_Space_Object();
  // Whether the owner counts as an arrived empire is handed to the planet to choose the record.
  // The cast is needed because this method is const while the planet takes a pointer to a
  // changeable piece.
  return planet ? planet->Get_Unit_Stratagem_Record(Combat_Is_Arrived_Empire(Owner_Empire),
                                                    const_cast<TCombatObj_GroundFacility*>(this))
                : nullptr;
}

// Both bonuses are read from the planet and not from the item, so all facilities on one planet
// share them.
float TCombatObj_GroundFacility::Get_Attack_Bonus() const {
  const TSpace_Object* planet = Get_Space_Object();
  return planet ? float(planet->Get_Resource_Store_1()) : 0;
}

float TCombatObj_GroundFacility::Get_Defense_Bonus() const {
  const TSpace_Object* planet = Get_Space_Object();
  return planet ? float(planet->Get_Resource_Store_2()) : 0;
}

void TCombatObj_GroundFacility::Take_Hit(std::int32_t attacker_id, std::int16_t damage_type,
                                         bool forced, bool flag_a, bool flag_b,
                                         const TVector3& position, const std::string& text,
                                         float amount) {
  TCombat_Draw_Object::Take_Hit(attacker_id, damage_type, forced, flag_a, flag_b, position, text,
                                amount);
  // In a replay only forced hits change the item; the others end after the base call.
  if (Combat_Replay_Id > 0 && !forced) return;
  TSpace_Object* planet = Get_Space_Object();
  if (!planet || !(amount > 0)) return;
  const std::int32_t side = Get_Direction_Sector(position);
  const std::int32_t source = Get_Source_Object_Id(attacker_id);
  // A damage type of 0 or less falls back to the first type. The effect source is shared static
  // state, so position and object must be set before the effects run. If Apply_Effects returns
  // true the hit ends here, with no cargo damage and no recalculation.
  if (const TDamage_Type* type =
          damage_type > 0 ? Get_Damage_Type(damage_type) : Get_First_Damage_Type()) {
    TDamage_Type::Set_Effect_Source_Position(position);
    TDamage_Type::Set_Effect_Source_Object(source);
    float effect_amount = amount;
    if (type->Apply_Effects(Damage_Target::Combat_Piece, nullptr, this, effect_amount)) return;
  }
  bool destroyed = false;
  if (TCargo_Item_List* cargo = planet->Get_Cargo()) {
    TDamage_Arguments damage;
    damage.Attacker_Id = source;
    damage.Damage_Type = damage_type;
    damage.Quarter = std::uint8_t(side);
    damage.Byte_1 = flag_a ? 1 : 0;
    damage.Byte_2 = flag_b ? 1 : 0;
    // Quiet in simulations and for the forced hits of a replay.
    damage.Quiet = Combat_Is_Simulation || Combat_Replay_Id > 0;
    damage.Registry = Space_Object_List.get();
    damage.Recalculate = true;
    // Only whole points reach the cargo: 12.9 counts as 12.
    TCargo_Hit hit = Cargo_Hit_For(*planet, damage, std::trunc(amount));
    destroyed = cargo->Apply_Damage_To_Item(Cargo_Item_Id, hit);
  }
  // The piece stays in the list after this; it is queued for deletion only when its death has run
  // out.
  if (destroyed) {
    if (Combat_Draw_Object_List) Combat_Draw_Object_List->Refresh_Unit_Cargo_Items(Object_Id);
    Start_Structure_Death();
  }
  // Comes last so that the planet's values take in what the hit did to its cargo, whether or not
  // the item was destroyed.
  planet->Recalculate_Values();
}

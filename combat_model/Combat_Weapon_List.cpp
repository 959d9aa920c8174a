// The piece's weapons: the list built from its design or its cargo item,
// component damage re-read, the targets each weapon is aimed at with the
// threat they carry, movement orders that point at a piece, the piece's
// strength and the target class automatic targeting ranks it by.
#include <algorithm>

#include "combat_model/Combat_Draw_Object.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "core/Global_Random.h"
#include "core/Struct.h"
#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesign_Component.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_ShipComponent.h"

namespace {

// Reload time given to a weapon while the piece's weapons as a whole are disabled. It overwrites
// the real interval, which Refresh_Weapon_Status later reads again from the component.
constexpr std::int32_t Weapon_Disabled_Reload = 500000;
// Marks a component the piece no longer has. Disabled is set alongside it, so the number is never
// compared with a structure here.
constexpr std::int32_t Weapon_Component_Gone = 9999;
constexpr std::uint8_t Weapon_Kind_4 = 4;
constexpr int Weapon_Overlay_Target_Lines = 3;

// Without settings the fraction is 0, so a single point of damage disables a weapon.
float Weapon_Disable_Fraction() {
  return Game_Settings ? Game_Settings->Combat_Piece_Factor : 0;
}

// The comparison is strict. With a fraction of 0.5, a weapon of structure 20 still works at damage
// 10 and is disabled at 11.
bool Weapon_Is_Disabled_By_Damage(std::int32_t structure, std::int32_t damage) {
  return float(structure) * Weapon_Disable_Fraction() < float(damage);
}

// The percent of a weapon's threat its target receives, by delivery kind.
float Weapon_Threat_Percent(std::uint8_t delivery) {
  // A result of 0 makes Move_Weapon_Threat stop before it touches either target.
  if (!Game_Settings) return 0;
  // The factor slots do not follow the order of the kinds: 1, 2, 3 and 4 read slots 4, 3, 1 and 2.
  // A record without weapon data keeps kind 0 and so carries no threat.
  switch (delivery) {
    case 1:
      return Game_Settings->Combat_Draw_Factor[4];
    case 2:
      return Game_Settings->Combat_Draw_Factor[3];
    case 3:
      return Game_Settings->Combat_Draw_Factor[1];
    case 4:
      return Game_Settings->Combat_Draw_Factor[2];
    default:
      return 0;
  }
}

// The minimum is dropped, and a null component counts as 0 damage.
std::int32_t Weapon_Max_Damage_At(const TVehicle_Comp_Rec* component, int level, double range) {
  std::int32_t minimum = 0, maximum = 0;
  if (component) component->Get_Damage_At_Range(level, range, minimum, maximum);
  return maximum;
}

// A group of three target classes by the longest usable weapon range.
std::uint8_t Weapon_Range_Group(std::uint8_t first, float range) {
  // The longest range gets the lowest class of the group. With the fallback limits and first = 1,
  // a range of 61 gives 1, 45 gives 2 and exactly 30 gives 3.
  const float short_range = Game_Settings ? Game_Settings->Combat_Threshold_1 : 30.0f;
  const float long_range = Game_Settings ? Game_Settings->Combat_Threshold_2 : 60.0f;
  if (!(range > short_range)) return std::uint8_t(first + 2);
  if (!(range > long_range)) return std::uint8_t(first + 1);
  return first;
}

}  // namespace

// The level goes into the range and damage queries below. Range, threat and strength only compare
// fairly when they were taken at the same level.
int TCombat_Draw_Object::Combat_Weapon_Level() {
  return Combat_Planet_Id > 0 ? 2 : 1;
}

// Both builders begin here. The count must return to 0 because Fill_Weapon_Record only adds to it.
void TCombat_Draw_Object::Start_Weapon_List() {
  Weapons.clear();
  Usable_Weapon_Count = 0;
}

// Adds one record to the end of the list. The record keeps the addresses of the type and the
// component, so both must outlive it. The disabled argument only changes the reload time; the
// record's own Disabled flag comes from damage.
void TCombat_Draw_Object::Fill_Weapon_Record(std::int32_t n, bool disabled, int level,
                                             const TShip_Component& type,
                                             const TVehicle_Comp_Rec& component) {
  TCombat_Weapon_Rec w;
  w.Component_Key = component.Slot_Id;
  w.Design_Component = &component;
  w.Component_Type = &type;
  w.Component_Type_Id = component.Component_Id;
  w.Component_Value_1 = component.Level;
  w.Component_Value_2 = component.Enhancement_Id;
  w.Component_Value_3 = component.Enhancement_Level;
  w.Component_Damage = component.Damage;
  w.Component_Structure = component.Structure;
  w.Component_Number = n;
  w.Component_Kind = type.Kind;
  w.Supplies_Per_Shot = component.Supply_Used;
  w.Ordnance_Per_Shot = component.Ordnance_Used;
  // A component without these properties keeps the record's defaults, apart from the reload time
  // of a disabled piece.
  if (const TVehicle_Weap_Properties* properties = component.Weapon_Properties.get()) {
    w.Damage_Type = std::int16_t(properties->Damage_Type);
    w.Reload_Time = disabled ? Weapon_Disabled_Reload : properties->Fire_Interval;
    w.Range = float(properties->Get_Max_Range(level));
    w.Torpedo_Speed = properties->Formula_Real;
    w.Torpedo_Hit_Points = properties->Formula_Value_1;
    w.Torpedo_Defence = properties->Formula_Value_2;
  } else if (disabled) {
    w.Reload_Time = Weapon_Disabled_Reload;
  }
  if (const TWeapon_Properties* data = type.Weapon.get()) {
    w.Delivery_Kind = data->Weapon_Type;
    w.Weapon_Text = data->Family_Name;
    w.Space_Shot_Picture = data->Space_Shot_Effect;
    w.Ground_Shot_Picture = data->Ground_Shot_Effect;
    w.Impact_Effect = data->Impact_Effect;
    w.Impact_Effect_Random = data->Impact_Effect_Flag ? 1 : 0;
    w.Sound_File = data->Fire_Sound;
    w.Bolt_Speed = data->Bolt_Speed;
    w.Shield_Hit_Colour = std::int32_t(data->Beam_Colour);
    w.Beam_Duration = data->Beam_Duration;
    w.Beam_Speed = data->Beam_Speed;
    w.Turn_Value = data->Torpedo_Turn_Rate;
  }
  // Threat is the greatest damage at range 0, fixed when the record is made. Refresh_Weapon_Status
  // leaves it alone, so damage to the weapon does not change the amount later taken off a target.
  w.Threat = Weapon_Max_Damage_At(&component, level, 0);
  w.Disabled = Weapon_Is_Disabled_By_Damage(component.Structure, component.Damage);
  if (!w.Disabled) ++Usable_Weapon_Count;
  Weapons.push_back(w);
}

// Builds new records, so earlier targets and reload progress are lost; Refresh_Weapon_Status is
// the way to update them in place.
void TCombat_Draw_Object::Build_Weapon_List() {
  Start_Weapon_List();
  const bool disabled = Are_Weapons_Disabled();
  const int level = Combat_Weapon_Level();
  // Components count from 1 and those that are not weapons are skipped, so a weapon's place in the
  // list can differ from its Component_Number. If component 1 is no weapon and component 2 is, the
  // first weapon has number 2.
  for (std::int32_t n = 1; n <= Get_Component_Count(); ++n) {
    const TVehicle_Comp_Rec* c = Get_Component(n);
    if (!c || c->Component_Id < 1) continue;
    // The leading :: selects the global lookup of component types, not the piece's own method of
    // the same name.
    const TShip_Component* t = ::Get_Component(c->Component_Id);
    if (t && t->Kind != 0) Fill_Weapon_Record(n, disabled, level, *t, *c);
  }
  // Strength is summed over the records, so the list must be complete by now.
  Strength = Compute_Strength(level);
  Maximum_Structure_At_Start = std::int32_t(Get_Maximum_Structure());
  Maximum_Range = Get_Maximum_Range(false, level);
  // New records have Target_Id 0, so no target can be left to count.
  Target_Count = 0;
  Target_Ids.clear();
}

// Works like Build_Weapon_List on the unit's components, but ignores the piece's disabled state
// and leaves Strength and Maximum_Structure_At_Start untouched. A null item gives an empty list.
void TCombat_Draw_Object::Build_Weapon_List_From_Cargo(const TCargo_Item* item) {
  Start_Weapon_List();
  const int level = Combat_Weapon_Level();
  if (item)
    for (std::int32_t n = 1; n <= item->Get_Unit_Component_Count(); ++n) {
      const TVehicle_Comp_Rec* c = item->Get_Unit_Component(n);
      if (!c || c->Component_Id < 1) continue;
      const TShip_Component* t = ::Get_Component(c->Component_Id);
      if (t && t->Kind != 0) Fill_Weapon_Record(n, false, level, *t, *c);
    }
  Maximum_Range = Get_Maximum_Range(false, level);
  Target_Count = 0;
  Target_Ids.clear();
}

// Updates the records in place, so targets, threat and reload progress survive.
// Usable_Weapon_Count is counted afresh, since weapons may have been damaged or repaired.
void TCombat_Draw_Object::Refresh_Weapon_Status() {
  const bool disabled = Are_Weapons_Disabled();
  Usable_Weapon_Count = 0;
  for (TCombat_Weapon_Rec& w : Weapons) {
    w.Component_Damage = 0;
    // The component is found by its number in the design, not by the weapon's place in the list.
    if (const TVehicle_Comp_Rec* c = Get_Component(w.Component_Number)) {
      w.Component_Damage = c->Damage;
      w.Disabled = Weapon_Is_Disabled_By_Damage(w.Component_Structure, c->Damage);
      // Reading the interval again brings back the real reload time once the weapons are no longer
      // disabled.
      if (c->Weapon_Properties)
        w.Reload_Time = disabled ? Weapon_Disabled_Reload : c->Weapon_Properties->Fire_Interval;
    } else {
      w.Component_Damage = Weapon_Component_Gone;
      w.Disabled = true;
    }
    if (!w.Disabled) ++Usable_Weapon_Count;
  }
  Maximum_Range = Get_Maximum_Range(false, Combat_Weapon_Level());
  Target_Count = Collect_Target_Ids();
}

// With from_weapons false the vehicle design answers, and the records serve only when there is
// none. With true, only weapons that still work count, and a piece without one gets 0.
float TCombat_Draw_Object::Get_Maximum_Range(bool from_weapons, int level) const {
  if (!from_weapons)
    if (const TVehicle_Design* design = Get_Vehicle_Design())
      return design->Get_Max_Weapon_Range(level);
  float longest = 0;
  for (const TCombat_Weapon_Rec& w : Weapons)
    if (!w.Disabled) longest = std::max(longest, w.Range);
  return longest;
}

// The weapon number starts at 1. A number out of range changes no weapon, yet a call by hand still
// moves Targeting_Mode from 2 to 1.
void TCombat_Draw_Object::Set_Weapon_Target(std::int32_t n, std::int32_t target_id, bool by_hand) {
  if (n >= 1 && n <= Weapon_Count()) {
    TCombat_Weapon_Rec& w = Weapons[std::size_t(n) - 1];
    // The old target must be read before it is overwritten, or its threat could not be taken back.
    const std::int32_t old_target = w.Target_Id;
    w.Target_Id = target_id;
    Move_Weapon_Threat(old_target, target_id, n);
    Target_Count = Collect_Target_Ids();
  }
  if (by_hand && Targeting_Mode == 2) Targeting_Mode = 1;
}

void TCombat_Draw_Object::Set_All_Weapon_Targets(std::int32_t target_id, bool by_hand) {
  for (std::int32_t n = 1; n <= Weapon_Count(); ++n) {
    TCombat_Weapon_Rec& w = Weapons[std::size_t(n) - 1];
    const std::int32_t old_target = w.Target_Id;
    w.Target_Id = target_id;
    Move_Weapon_Threat(old_target, target_id, n);
  }
  // One collection after the loop is enough, as nothing inside it reads the target list.
  Target_Count = Collect_Target_Ids();
  if (by_hand && Targeting_Mode == 2) Targeting_Mode = 1;
}

void TCombat_Draw_Object::Move_Weapon_Threat(std::int32_t old_target, std::int32_t new_target,
                                             std::int32_t n) {
  // Aiming again at the same piece must not add the threat a second time.
  if (old_target == new_target) return;
  float threat = 0;
  if (n >= 1 && n <= Weapon_Count()) {
    const TCombat_Weapon_Rec& w = Weapons[std::size_t(n) - 1];
    // A threat of 40 at 25 percent moves 10 points from the old target to the new one.
    threat = float(w.Threat) * Weapon_Threat_Percent(w.Delivery_Kind) / 100;
  }
  if (!(threat > 0) || !Combat_Draw_Object_List) return;
  // The old target may no longer be in the list; its share is then simply dropped.
  if (old_target > 0)
    if (TCombat_Draw_Object* old_piece = Combat_Draw_Object_List->Get_Piece_By_Id(old_target))
      old_piece->Remove_Threat(threat);
  if (TCombat_Draw_Object* new_piece = Combat_Draw_Object_List->Get_Piece_By_Id(new_target))
    new_piece->Add_Threat(threat);
}

// Only the threat held by the targets changes. Each record keeps its Target_Id.
void TCombat_Draw_Object::Clear_Weapon_Threat() {
  for (std::int32_t n = 1; n <= Weapon_Count(); ++n)
    Move_Weapon_Threat(Weapons[std::size_t(n) - 1].Target_Id, 0, n);
}

// Returns the number of different targets, which can exceed the size of Target_Ids. Weapons aimed
// at 7, 0, 7 and 9 give 2; the ids 7 and 9 stay in the list only while target lines are shown, so
// callers needing the number must use the result.
std::int32_t TCombat_Draw_Object::Collect_Target_Ids() {
  Target_Ids.clear();
  for (const TCombat_Weapon_Rec& w : Weapons)
    if (w.Target_Id > 0 &&
        std::find(Target_Ids.begin(), Target_Ids.end(), w.Target_Id) == Target_Ids.end())
      Target_Ids.push_back(w.Target_Id);
  const std::int32_t count = std::int32_t(Target_Ids.size());
  if (!Combat_Show_Overlay[Weapon_Overlay_Target_Lines] && !Show_Target_Lines) Target_Ids.clear();
  return count;
}

// Only an order of kind 1 gives its target threat, so only that kind takes it back. Kind and
// target are cleared last because the test needs them.
void TCombat_Draw_Object::End_Move_Order() {
  const float threat = Get_Threat_Value();
  if (Move_Order_Kind == 1 && Move_Target_Id > 0 && threat > 0 && Combat_Draw_Object_List)
    if (TCombat_Draw_Object* target = Combat_Draw_Object_List->Get_Piece_By_Id(Move_Target_Id))
      target->Remove_Threat(threat);
  Move_Order_Kind = 0;
  Move_Target_Id = 0;
}

// An approach order to a new piece first ends the one in force, so the
// earlier target loses the threat it was given.
void TCombat_Draw_Object::Set_Move_Target(std::int32_t target_id) {
  if (Move_Order_Kind == 1 && Move_Target_Id != target_id) End_Move_Order();
  // Must be worked out before the order is overwritten. Repeating an approach to piece 5 finds it
  // true and adds no threat; a change from 5 to 8 has just ended the old order, so 8 receives it.
  const bool already = Move_Order_Kind == 1 && Move_Target_Id == target_id;
  Move_Order_Kind = 1;
  Move_Target_Id = target_id;
  const float threat = Get_Threat_Value();
  if (!already && target_id > 0 && threat > 0 && Combat_Draw_Object_List)
    if (TCombat_Draw_Object* target = Combat_Draw_Object_List->Get_Piece_By_Id(target_id))
      target->Add_Threat(threat);
}

// Orders 2, 3 and 4 give their target no threat, but first end the current order so that a piece
// being approached loses its share.
void TCombat_Draw_Object::Set_Move_Order_2(std::int32_t target_id) {
  End_Move_Order();
  Move_Order_Kind = 2;
  Move_Target_Id = target_id;
}

void TCombat_Draw_Object::Set_Move_Order_3(std::int32_t target_id) {
  End_Move_Order();
  Move_Order_Kind = 3;
  Move_Target_Id = target_id;
}

void TCombat_Draw_Object::Set_Move_Order_4(std::int32_t target_id) {
  End_Move_Order();
  Move_Order_Kind = 4;
  Move_Target_Id = target_id;
}

// Class 0 means unclassified, and Combat_Ground_Auto_Move looks up no action for such a target.
void TCombat_Draw_Object::Compute_Target_Class() {
  using namespace Combat_Piece_Kind;
  Target_Class = 0;
  const int level = Combat_Weapon_Level();
  const std::uint8_t units = std::uint8_t(Unit_Type_Count());
  switch (Get_Type_Code()) {
    case Planet:
      if (Owner_Empire != 0) Target_Class = 11;
      break;
    case Ship: {
      // Measured on working weapons, so damage can move a ship into a shorter range class.
      const float range = Get_Maximum_Range(true, level);
      // The first matching test wins. A ship that can both colonize and count as a cargo ship
      // becomes 14, not 15.
      if (Is_Base()) {
        if (Has_Ability_156())
          Target_Class = 10;
        else
          Target_Class = Weapon_Range_Group(Get_Maximum_Speed() <= 0 ? 4 : 7, range);
      } else if (Can_Colonize()) {
        Target_Class = 14;
      } else if (Has_Special_Ability()) {
        Target_Class = 16;
      } else if (Has_Weapon_Kind_4()) {
        Target_Class = 12;
      } else if (Is_Cargo_Ship()) {
        Target_Class = 15;
      } else if (Can_Launch_Units()) {
        // Launchers come after the unit classes, so their numbers shift with the count of unit
        // types: 10 types and launch type 2 give 33. The sum must fit in 8 bits.
        Target_Class = std::uint8_t(21 + units + Get_Launch_Unit_Type());
      } else {
        Target_Class = Weapon_Range_Group(1, range);
      }
      break;
    }
    case Torpedo:
    case Directed_Torpedo: {
      const std::int32_t target_id = Get_Target_Piece_Id();
      const TCombat_Draw_Object* target =
          Combat_Draw_Object_List ? Combat_Draw_Object_List->Get_Piece_By_Id(target_id) : nullptr;
      if (target_id == Piece_Id)
        Target_Class = 18;
      else if (target && Combat_Empires_Friendly(target->Owner_Empire, Owner_Empire))
        Target_Class = 19;
      break;
    }
    case Unit:
    case Ground_Unit:
      Target_Class = std::uint8_t(21 + Get_Unit_Type_Index());
      break;
    case Ground_Facility:
      Target_Class = 20;
      break;
    case Ground_Building:
      Target_Class = 21;
      break;
    default:
      break;
  }
}

// Shields count by half, and only for a piece that has some weapon or boarding strength. Damage
// 30, boarding 10 and shields 20 give 50; shields alone give 0.
float TCombat_Draw_Object::Compute_Strength(int level) const {
  float sum = 0;
  for (const TCombat_Weapon_Rec& w : Weapons)
    if (!w.Disabled && w.Component_Type && w.Design_Component)
      sum += float(Weapon_Max_Damage_At(w.Design_Component, level, 0));
  sum += Get_Object_Boarding_Strength();
  return sum > 0 ? sum + Get_Shields() / 2 : 0;
}

// Rolls each working weapon between its damage limits at range 0, so two calls can differ. A
// caller needing one consistent value must keep the result.
std::int32_t TCombat_Draw_Object::Get_Kind4_Damage() const {
  const int level = Combat_Weapon_Level();
  std::int32_t sum = 0;
  for (const TCombat_Weapon_Rec& w : Weapons) {
    if (w.Component_Kind != Weapon_Kind_4 || w.Disabled || !w.Design_Component) continue;
    std::int32_t minimum = 0, maximum = 0;
    w.Design_Component->Get_Damage_At_Range(level, 0, minimum, maximum);
    sum += Random_Integer(minimum, maximum);
  }
  // A ship's rams are also the units it carries.
  if (Get_Type_Code() == Combat_Piece_Kind::Ship)
    if (const TCargo_Item_List* cargo = Get_Cargo())
      sum += cargo->Get_Unit_Weapon_Kind_Damage(Weapon_Kind_4, level);
  return sum;
}

void TCombat_Draw_Object::Get_Targetable_Kinds(std::vector<std::uint8_t>& kinds,
                                               bool kind4_only) const {
  // One entry more than the number of vehicle types, so the count itself is a valid index. A
  // negative count is treated as 0.
  kinds.assign(std::size_t(std::max(Vehicle_Type_Count(), 0)) + 1, 0);
  for (const TCombat_Weapon_Rec& w : Weapons) {
    // Each weapon is checked alone against the full stock: it drops out when a single shot costs
    // more than the piece has left.
    if (w.Disabled || double(w.Supplies_Per_Shot) > Get_Supplies() ||
        double(w.Ordnance_Per_Shot) > Get_Ordnance())
      continue;
    if (kind4_only && w.Component_Kind != Weapon_Kind_4) continue;
    if (w.Component_Type && w.Component_Type->Weapon)
      w.Component_Type->Weapon->Get_Target_Types(kinds);
  }
}

void TCombat_Draw_Object::Refresh_Boarding_Flags() {
  // Cleared before the early return, so a piece that is no ship or has no space object ends with
  // both flags false.
  Can_Board = false;
  Carries_Kind_26 = false;
  if (Get_Type_Code() != Combat_Piece_Kind::Ship || !Get_Space_Object()) return;
  const TCargo_Item_List* cargo = Get_Cargo();
  Carries_Kind_26 = cargo && cargo->Has_Invasion_Troops();
  Can_Board = Get_Object_Boarding_Strength() > 0;
}

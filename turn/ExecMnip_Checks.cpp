// The check tables of the stellar manipulations and the preconditions they
// are made of.

#include "turn/ExecMnip_Checks.h"
#include "turn/ExecMnip_Animations.h"

#include <array>

#include "core/Host_Interface.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Politics_PoliticalStatus.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_PlanetSize.h"
#include "rules/Abilities_Galaxy.h"
#include "turn/ExecMnip.h"

namespace {

using TContext = TManipulation_Context;
using T = TManipulation_Target;

// Both ends of a new link are held to this limit with >=, so a system with 9 links can take one
// more and a system with 10 can't.
constexpr std::int32_t Warp_Link_Limit = 10;
// The lowest visibility that counts as seen: at 0 or 1 the target is treated as unknown to the
// owner and Not_Seen fails the order.
constexpr std::uint8_t Seen_Visibility = 2;
// The ability that keeps new warp links away from a system.
constexpr std::uint16_t Link_Guard = 164;

// ---- Asking the vehicle and the objects around it ----

TGalaxy_Abilities& Vehicle_Abilities(TContext& c) {
  // The galaxy's ability object is shared, and Set_Source points it at one object at a time.
  // Is_Guarded points the same instance at other objects, so each question about the vehicle has
  // to set the source again instead of keeping an earlier reference.
  TGalaxy_Abilities& galaxy = System_List->Get_Abilities();
  galaxy.Set_Source(c.Owner, c.Vehicle.System, c.Vehicle.Sector, Ability_Owner::Space_Object,
                    &c.Vehicle);
  return galaxy;
}

bool Has(TContext& c, std::uint16_t type) {
  return Vehicle_Abilities(c).Has(c.Owner, type);
}

// The amount selects which of the ability's numbers is read: the checks use 1 for strength or
// reach and 2 for the range to a star in sectors.
std::int32_t Highest(TContext& c, std::uint16_t type, int amount) {
  return Vehicle_Abilities(c).Highest_Integer(c.Owner, type, amount, 0);
}

// Whether an owned object of the system (of the sector, when one is given)
// has the ability, asked for the player (0: for each object's own owner).
bool Is_Guarded(const TSystem* system, std::int32_t location, std::uint16_t ability,
                std::uint16_t player) {
  // A missing system counts as unguarded, so a warp point with no known destination system passes
  // Destination_Guarded.
  if (!system) return false;
  TGalaxy_Abilities& galaxy = System_List->Get_Abilities();
  for (std::int32_t n = 1; n <= system->Get_Object_Count(); ++n) {
    TSpace_Object* object = system->Get_Object(n);
    const std::uint16_t owner = object->Get_Owner_Empire();
    // Objects without an owner can't guard anything. Location 0 skips the sector test, which
    // widens the search to the whole system.
    if (owner == 0 || (location != 0 && !object->Occupies_Sector(system->ID, location))) continue;
    galaxy.Set_Source(owner, object->System, object->Sector, Ability_Owner::Space_Object, object);
    // The source stays the guarding object and its owner; only the empire the ability is asked for
    // changes. The warp link checks pass 0 and so ask for each object's own owner, while the Guard
    // checks ask for the acting player.
    if (galaxy.Has(player != 0 ? player : owner, ability)) return true;
  }
  return false;
}

// None and System name no object and give 0. The tables that compare kinds all belong to types
// whose target is an object.
std::uint8_t Kind_Of(TManipulation_Target target) {
  switch (target) {
    case T::Warp_Point:
      return Space_Object_Kind::Warp_Point;
    case T::Storm:
      return Space_Object_Kind::Storm;
    case T::Asteroids:
      return Space_Object_Kind::Asteroids;
    case T::Planet:
      return Space_Object_Kind::Planet;
    case T::Star:
      return Space_Object_Kind::Star;
    default:
      return 0;
  }
}

bool Is_Target_Kind(const TContext& c) {
  return c.Target && c.Target->Get_Kind() == Kind_Of(c.Type.Target);
}

// Whether the owner's treaties or alliance bar the type's treaty element;
// by tells which of them does (1 a treaty, 2 the alliance rules).
bool Treaty_Barred(const TContext& c, std::uint8_t& by) {
  // Without an empire list or a known owner there are no treaties to consult, and nothing is
  // barred.
  const TEmpire* empire = Empire_List ? Empire_List->Get_Empire(c.Owner) : nullptr;
  if (!empire) return false;
  const TPolitical_Status& status = empire->Get_Political_Status();
  // Types with element 0 reach the default and can't be barred. For 11 to 14 the query itself
  // fills in by, which the two callers use to pick their message.
  switch (c.Type.Treaty_Element) {
    case 11:
      return !status.Allows_Query_11(by);
    case 12:
      return !status.Allows_Query_12(by);
    case 13:
      return !status.Allows_Query_13(by);
    case 14:
      return !status.Allows_Query_14(by);
    default:
      return false;
  }
}

// Reads the target without testing it, so a table must place a check that rejects a null target
// before any check that measures the distance.
std::int32_t Sectors_To_Target(const TContext& c) {
  return TGame_Settings::Get_Location_Distance(c.Vehicle.Sector, c.Target->Sector);
}

// ---- Checks every type uses ----

bool No_Movement(TContext& c) {
  return c.Vehicle.Get_Movement_Left() == 0;
}
bool Not_Seen(TContext& c) {
  return !c.Target || c.Target->Get_Visibility(c.Owner) < Seen_Visibility;
}
bool Lacks_Ability(TContext& c) {
  return !Has(c, c.Type.Ability);
}
// Stricter than Lacks_Ability: the ability may be present, but its first amount must be at least
// 1.
bool No_Strength(TContext& c) {
  return Highest(c, c.Type.Ability, 1) < 1;
}
bool Enemy_In_Sector(TContext& c) {
  return c.System && c.System->Is_Enemy_In_Sector(c.Vehicle.Sector, c.Owner, true);
}
bool Mode_On(TContext& c) {
  return c.Vehicle.Is_Dormant();
}
// A vehicle holding exactly the cost passes. The cost is worked out again by the same function
// when the manipulation ends, and is taken only then.
bool Supplies_Short(TContext& c) {
  return Get_Manipulation_Supply_Cost(c.Vehicle, c.Type.Ability) > c.Vehicle.Get_Supplies();
}
// Supplies are charged when the manipulation ends, so while the animation runs the vehicle still
// shows its old supplies and Supplies_Short alone would let a second order through.
bool Animation_Running(TContext& c) {
  return Manipulation_Animation_Running_For_Object(c.Vehicle.Id);
}
bool Barred_By_Treaty(TContext& c) {
  std::uint8_t by = 0;
  return Treaty_Barred(c, by) && by == 1;
}
// Takes every refusal that isn't marked 1, so together with Barred_By_Treaty no refusal goes
// without a state and message, even one that leaves by at 0.
bool Barred_By_Alliance(TContext& c) {
  std::uint8_t by = 0;
  return Treaty_Barred(c, by) && by != 1;
}
bool Guarded_System(TContext& c) {
  return Is_Guarded(c.System, 0, c.Type.Guard, c.Owner);
}
bool Guarded_Sector(TContext& c) {
  return Is_Guarded(c.System, c.Vehicle.Sector, c.Type.Guard, c.Owner);
}
// The target is of the type's kind and stands in the vehicle's sector.
bool Not_Target_Here(TContext& c) {
  // The kind test comes first because it also rejects a null target; the comparisons after it read
  // the target directly.
  return !Is_Target_Kind(c) || c.Target->System != c.Vehicle.System ||
         c.Target->Sector != c.Vehicle.Sector;
}
bool Wrong_System_Kind(TContext& c) {
  return !c.System || c.System->System_Kind != c.Type.System_Kind;
}

// ---- Opening a warp link to another system ----

bool No_Target_System(TContext& c) {
  return c.Target_Id == 0;
}
// The link checks that follow read both systems without testing them. This failure moves the state
// away from 1, which keeps them from running, so it must stay ahead of them in the table.
bool Systems_Missing(TContext& c) {
  return !c.System || !c.Target_System;
}
bool Already_Linked(TContext& c) {
  return c.System->Has_Warp_Link_To(c.Target_Id);
}
bool Origin_Full(TContext& c) {
  return c.System->Get_Warp_Link_Count() >= Warp_Link_Limit;
}
bool Target_Full(TContext& c) {
  return c.Target_System->Get_Warp_Link_Count() >= Warp_Link_Limit;
}
bool Same_System(TContext& c) {
  return c.Target_System == c.System;
}
bool Origin_Guarded(TContext& c) {
  return Is_Guarded(c.System, 0, Link_Guard, 0);
}
bool Target_Guarded(TContext& c) {
  return Is_Guarded(c.Target_System, 0, Link_Guard, 0);
}
// Separates a vehicle with no reach at all from one whose reach is too short, which Out_Of_Reach
// reports with a different message.
bool No_Reach(TContext& c) {
  return Highest(c, c.Type.Ability, 1) == 0;
}
// The reach must cover the whole distance between the systems: reach 30 passes for a distance of
// 30 and fails for 31.
bool Out_Of_Reach(TContext& c) {
  return Highest(c, c.Type.Ability, 1) < c.System->Get_Distance_To_System(c.Target_Id);
}

// ---- Closing a warp point ----

bool Warp_Point_System_Guarded(TContext& c) {
  // Reads the target directly, relying on Not_Target_Here earlier in the table to have rejected a
  // null one.
  return Is_Guarded(System_List->Get_System(c.Target->System), 0, c.Type.Guard, c.Owner);
}
bool Destination_Guarded(TContext& c) {
  return Is_Guarded(c.Target_System, 0, c.Type.Guard, c.Owner);
}

// ---- Asteroid fields, planets and the system's bodies ----

bool No_Field_Or_Not_Seen(TContext& c) {
  return !c.Target || Not_Seen(c);
}
bool No_Star(TContext& c) {
  return !c.System || !c.System->Has_Star();
}
// The strength is compared with the planet's size number, so strength 3 handles sizes up to 3 and
// fails on size 4.
bool Too_Weak_For_Planet(TContext& c) {
  return Highest(c, c.Type.Ability, 1) < c.Target->Get_Planet_Size();
}
// Objects that aren't planets, and planets whose size has no record, count as not flagged.
bool Is_Flagged_Size_Planet(const TSpace_Object& object) {
  const TPlanet_Size* size = object.Get_Kind() == Space_Object_Kind::Planet
                                 ? Get_Planet_Size(object.Get_Planet_Size())
                                 : nullptr;
  return size && size->Excluded;
}
// The last star or planet of a flagged size among the system's objects.
std::uint8_t Last_Star_Or_Flagged_Planet(const TContext& c) {
  // Later matches overwrite earlier ones. With a star as object 1 and a flagged planet as object 4
  // the answer is the planet's kind, so at most one of the two checks below can fail. Without a
  // system or a match it stays 0 and both pass.
  std::uint8_t kind = 0;
  for (std::int32_t n = 1; c.System && n <= c.System->Get_Object_Count(); ++n) {
    const TSpace_Object& object = *c.System->Get_Object(n);
    if (object.Get_Kind() == Space_Object_Kind::Star || Is_Flagged_Size_Planet(object))
      kind = object.Get_Kind();
  }
  return kind;
}
bool Star_Stands_Last(TContext& c) {
  return Last_Star_Or_Flagged_Planet(c) == Space_Object_Kind::Star;
}
bool Flagged_Planet_Stands_Last(TContext& c) {
  return Last_Star_Or_Flagged_Planet(c) == Space_Object_Kind::Planet;
}

// ---- Stars ----

bool Not_Star(TContext& c) {
  return !Is_Target_Kind(c);
}
bool Not_Star_Or_No_System(TContext& c) {
  return !c.System || Not_Star(c);
}
// The vehicle needn't share the star's sector. The systems are compared first because a sector
// distance means something only inside one system; range 0 then demands the same sector.
bool Star_Out_Of_Range(TContext& c) {
  return c.Target->System != c.Vehicle.System ||
         Sectors_To_Target(c) > Highest(c, c.Type.Ability, 2);
}

// ---- Building a planet ----

bool No_Planet_Size(TContext& c) {
  // The size record must exist and also carry the size number the order asked for.
  const TPlanet_Size* size = Get_Planet_Size(c.Planet_Size);
  return !size || size->Manipulation_Value != c.Size_Number;
}
bool Not_One_Star(TContext& c) {
  return c.System->Count_Stars() != 1;
}
bool Has_Flagged_Planet(TContext& c) {
  return c.System->Count_Planets_Of_Flagged_Size() > 0;
}
bool Not_Clear(TContext& c) {
  return c.System->Count_Owned_Objects_Near(c.Vehicle.Sector, c.Clearance, c.Families,
                                            c.Vehicle.Id) > 0;
}
// Families and Required run in parallel, numbered from 1. A sum equal to the requirement is
// enough, and empty lists require nothing.
bool Requirements_Unmet(TContext& c) {
  for (std::int32_t n = 1; n <= c.Families.Count(); ++n)
    if (c.System->Sum_Component_Family_In_Sector(c.Vehicle.Sector, c.Families.Get_Item(n)) <
        c.Required.Get_Item(n))
      return true;
  return false;
}

// ---- The tables ----

// The shape of the types that act on a star of the vehicle's system; the
// messages in the order: out of reach, no movement, no ability, enemy, mode,
// barred by treaty, barred by the alliance, guarded.
TManipulation_Type Star_Type(std::uint8_t order_type, std::uint8_t kind, std::uint16_t ability,
                             int element, std::uint16_t guard, bool needs_system,
                             const std::array<int, 8>& m) {
  // The star test stands first because Star_Out_Of_Range reads the target. Short supplies share
  // state 4 and message with a missing ability, and a running animation shares state 2 with spent
  // movement, so neither pair can be told apart afterwards.
  return {order_type,
          kind,
          28,
          ability,
          T::Star,
          guard,
          element,
          0,
          {{needs_system ? Not_Star_Or_No_System : Not_Star, 3, m[0]},
           {No_Movement, 2, m[1], true},
           {Star_Out_Of_Range, 3, m[0]},
           {Not_Seen, 3, m[0]},
           {Lacks_Ability, 4, m[2]},
           {Enemy_In_Sector, 5, m[3]},
           {Mode_On, 6, m[4]},
           {Supplies_Short, 4, m[2]},
           {Barred_By_Treaty, 8, m[5]},
           {Barred_By_Alliance, 9, m[6]},
           {Guarded_System, 7, m[7]},
           {Animation_Running, 2, m[1]}}};
}

// The shape of the types that act on a whole system of a special kind; the
// messages in the order: wrong system, no movement, no ability, enemy, mode.
TManipulation_Type System_Type(std::uint8_t order_type, std::uint8_t kind, std::uint16_t ability,
                               std::uint8_t system_kind, const std::array<int, 5>& m) {
  return {order_type,
          kind,
          30,
          ability,
          T::None,
          0,
          0,
          system_kind,
          {{Wrong_System_Kind, 3, m[0]},
           {No_Movement, 2, m[1], true},
           {Lacks_Ability, 4, m[2]},
           {Enemy_In_Sector, 5, m[3]},
           {Mode_On, 6, m[4]},
           {Supplies_Short, 4, m[2]},
           {Animation_Running, 2, m[1]}}};
}

// The order of the checks is behaviour: the first failure decides the state, and later checks are
// skipped unless marked to run always. For order type 22, a wrong target gives 3 and 130, but if
// the vehicle also has no movement left, the marked check replaces that with 2 and 131.
std::vector<TManipulation_Type> Build_Types() {
  std::vector<TManipulation_Type> types;
  // The first two checks protect the ones that read the systems. No_Movement is marked to run
  // always, so a spent vehicle gets message 82 even when the link exists already.
  types.push_back({17,
                   1,
                   23,
                   189,
                   T::System,
                   0,
                   0,
                   0,
                   {{No_Target_System, 13, 238},
                    {Systems_Missing, 6, 80},
                    {Already_Linked, 5, 79},
                    {Origin_Full, 6, 80},
                    {Target_Full, 7, 80},
                    {Same_System, 12, 89},
                    {Origin_Guarded, 11, 88},
                    {Target_Guarded, 10, 87},
                    {No_Movement, 2, 82, true},
                    {No_Reach, 3, 83},
                    {Enemy_In_Sector, 4, 85},
                    {Out_Of_Reach, 8, 81},
                    {Mode_On, 9, 86},
                    {Supplies_Short, 3, 83},
                    {Animation_Running, 2, 82}}});
  // No_Movement isn't marked here, so a wrong target keeps state 3 and message 93 even for a
  // vehicle with no movement left.
  types.push_back({18,
                   2,
                   24,
                   188,
                   T::Warp_Point,
                   162,
                   0,
                   0,
                   {{Not_Target_Here, 3, 93},
                    {No_Movement, 2, 94},
                    {Not_Seen, 3, 93},
                    {Lacks_Ability, 4, 95},
                    {Enemy_In_Sector, 5, 97},
                    {Mode_On, 6, 98},
                    {Supplies_Short, 4, 95},
                    {Warp_Point_System_Guarded, 8, 100},
                    {Destination_Guarded, 7, 99},
                    {Animation_Running, 2, 94}}});
  types.push_back({19,
                   3,
                   29,
                   169,
                   T::None,
                   0,
                   0,
                   0,
                   {{No_Movement, 2, 104},
                    {Lacks_Ability, 4, 105},
                    {Enemy_In_Sector, 5, 107},
                    {Mode_On, 6, 108},
                    {Supplies_Short, 4, 105},
                    {Animation_Running, 2, 104}}});
  types.push_back({20,
                   4,
                   30,
                   170,
                   T::Storm,
                   0,
                   0,
                   0,
                   {{Not_Target_Here, 3, 111},
                    {Not_Seen, 3, 111},
                    {Lacks_Ability, 4, 113},
                    {Enemy_In_Sector, 5, 115},
                    {Mode_On, 6, 116},
                    {Supplies_Short, 4, 113},
                    {Animation_Running, 2, 112}}});
  types.push_back({21,
                   5,
                   25,
                   92,
                   T::Asteroids,
                   0,
                   0,
                   0,
                   {{No_Movement, 2, 121},
                    {No_Field_Or_Not_Seen, 3, 120},
                    {No_Strength, 4, 122},
                    {Enemy_In_Sector, 5, 124},
                    {Mode_On, 7, 125},
                    {No_Star, 6, 119},
                    {Supplies_Short, 4, 122},
                    {Animation_Running, 2, 121}}});
  // Too_Weak_For_Planet reads the target and depends on Not_Target_Here before it. Protection is
  // looked for in the vehicle's sector alone, unlike the star types, which search the whole
  // system.
  types.push_back({22,
                   6,
                   26,
                   93,
                   T::Planet,
                   165,
                   11,
                   0,
                   {{Not_Target_Here, 3, 130},
                    {No_Movement, 2, 131, true},
                    {Not_Seen, 3, 130},
                    {No_Strength, 4, 132},
                    {Too_Weak_For_Planet, 5, 128},
                    {Mode_On, 8, 135},
                    {Supplies_Short, 4, 132},
                    {Barred_By_Treaty, 9, 255},
                    {Barred_By_Alliance, 10, 256},
                    {Guarded_Sector, 7, 129},
                    {Animation_Running, 2, 131}}});
  // The two inline checks refuse system kinds 2 and 3, the kinds a nebula and a black hole give a
  // system. A missing system passes them and both checks on the last body.
  types.push_back({23,
                   7,
                   27,
                   158,
                   T::None,
                   0,
                   0,
                   0,
                   {{No_Movement, 2, 140},
                    {[](TContext& c) { return c.System && c.System->System_Kind == 2; }, 9, 146},
                    {[](TContext& c) { return c.System && c.System->System_Kind == 3; }, 10, 147},
                    {Star_Stands_Last, 3, 139},
                    {Flagged_Planet_Stands_Last, 8, 145},
                    {Lacks_Ability, 5, 141},
                    {Enemy_In_Sector, 6, 143},
                    {Mode_On, 7, 144},
                    {Supplies_Short, 5, 141},
                    {Animation_Running, 2, 140}}});
  types.push_back(Star_Type(24, 8, 159, 12, 166, false, {150, 151, 152, 154, 155, 257, 258, 156}));
  types.push_back(Star_Type(60, 9, 77, 14, 163, true, {159, 160, 161, 163, 164, 259, 260, 165}));
  types.push_back(System_Type(61, 10, 78, 2, {168, 169, 170, 172, 173}));
  types.push_back(Star_Type(62, 11, 6, 13, 161, true, {176, 177, 178, 180, 181, 261, 262, 182}));
  types.push_back(System_Type(63, 12, 5, 3, {185, 186, 187, 189, 190}));
  // The first check must stay first: the star count, the flagged planets, the clearance and the
  // requirements all read the system directly, and the range check reads the target.
  types.push_back({66,
                   13,
                   25,
                   43,
                   T::Star,
                   0,
                   0,
                   0,
                   {{Not_Star_Or_No_System, 2, 193},
                    {Star_Out_Of_Range, 2, 193},
                    {Not_Seen, 2, 193},
                    {No_Planet_Size, 3, 194},
                    {Enemy_In_Sector, 5, 196},
                    {Mode_On, 6, 197},
                    {Supplies_Short, 4, 195},
                    {Not_One_Star, 8, 239},
                    {Has_Flagged_Planet, 9, 240},
                    {Not_Clear, 10, 241},
                    {Requirements_Unmet, 7, 198},
                    {Animation_Running, 3, 194}}});
  return types;
}

}  // namespace

// The table is built on the first call and never changed afterwards, so the returned pointer stays
// valid for the rest of the program and a context may keep a reference to the type.
const TManipulation_Type* Find_Manipulation_Type(std::uint8_t order_type) {
  static const std::vector<TManipulation_Type> types = Build_Types();
  for (const TManipulation_Type& type : types)
    if (type.Order_Type == order_type) return &type;
  return nullptr;
}

// The running combat's empire tables: relations, stances, arrived empires,
// the location tables read when it opens, the planet a ground combat's
// winner takes, and the set-up of the tables once the pieces are loaded.
#include <cmath>

#include "combat_model/Combat_Draw_Object.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Empire_Bonus.h"
#include "combat_model/Combat_Global.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "rules/Abilities_Galaxy.h"

namespace {

// The tables here are indexed by empire number from 1, and the rest of the combat reads them
// through the small getters and setters. Build_Empire_Relations and Build_Empire_Stances work from
// the loaded pieces, and the stances also need the list of arrived empires, so both must be filled
// first. The location tables come instead from the galaxy's ability query and each empire's
// political status. A ground combat's result goes the other way, from the combat into the planet,
// the empires' happiness and the pieces.
constexpr std::uint16_t Sector_Value_Ability = 141;
constexpr std::uint16_t Shield_Reduction_Ability = 144;
constexpr std::uint16_t Empire_Value_1_Ability = 11;
constexpr std::uint16_t Empire_Value_2_Ability = 48;
constexpr std::uint16_t Empire_Bonus_Ability = 147;
constexpr std::uint8_t Capture_Gain_Event = 5;
constexpr std::uint8_t Capture_Loss_Event = 4;

// Entry (i, j): 1 when empire i does not fight empire j.
std::array<std::array<std::uint8_t, Combat_Empire_Slots + 1>, Combat_Empire_Slots + 1>
    Combat_Relations{};
TCombat_Empire_Table<std::int32_t> Combat_Stances;
std::int32_t Combat_Sector_Value = 0, Combat_Sector_Shield_Reduction = 0;
TCombat_Empire_Table<std::int32_t> Combat_Empire_Value_1, Combat_Empire_Value_2;
// The flags start at 1, the value that a missing empire gets and that clearing restores, so an
// unset flag reads as allowed.
TCombat_Empire_Table<std::int32_t> Combat_Empire_Flag_1(1), Combat_Empire_Flag_2(1);

// Gives null for a number outside the slots as well as before the empire list exists, so callers
// need only one check.
TEmpire* Combat_Empire(int i) {
  return Empire_List && Is_Combat_Empire(i) ? Empire_List->Get_Empire(i) : nullptr;
}

// The two political flags of an existing empire; 1 for one that is not.
void Load_Combat_Empire_Flags(int i) {
  std::int32_t flag_1 = 1, flag_2 = 1;
  if (const TEmpire* empire = Combat_Empire(i)) {
    std::uint8_t by = 0;
    // Flag 1 comes from query 10 and flag 2 from query 9, so the numbers run in opposite order.
    // What the queries write into by is not used.
    flag_1 = empire->Get_Political_Status().Allows_Query_10(by) ? 1 : 0;
    flag_2 = empire->Get_Political_Status().Allows_Query_9(by) ? 1 : 0;
  }
  Combat_Empire_Flag_1.Set(i, flag_1);
  Combat_Empire_Flag_2.Set(i, flag_2);
}

}  // namespace

// An empire is its own friend whatever the matrix holds. A number out of range makes both this and
// Combat_Empires_Hostile false, so for (0, 3) "not friendly" does not mean "hostile".
bool Combat_Empires_Friendly(int i, int j) {
  if (!Is_Combat_Empire(i) || !Is_Combat_Empire(j)) return false;
  return i == j || Combat_Relations[std::size_t(i)][std::size_t(j)] == 1;
}

bool Combat_Empires_Hostile(int i, int j) {
  if (!Is_Combat_Empire(i) || !Is_Combat_Empire(j) || i == j) return false;
  // Only the exact value 1 means peace; any other stored value counts as hostile.
  return Combat_Relations[std::size_t(i)][std::size_t(j)] != 1;
}

void Combat_Set_Empire_Relation(int i, int j, std::uint8_t value) {
  if (Is_Combat_Empire(i) && Is_Combat_Empire(j))
    Combat_Relations[std::size_t(i)][std::size_t(j)] = value;
}

std::int32_t Get_Empire_Stance(int i) {
  return Combat_Stances.Get(i);
}

void Combat_Set_Empire_Stance(int i, std::int32_t stance) {
  Combat_Stances.Set(i, stance);
}

bool Combat_Is_Arrived_Empire(int i) {
  for (std::uint16_t e : Combat_Arrived_Empires)
    if (e == i) return true;
  return false;
}

// In a ground combat every number but the owner's is an attacker: with owner 3, empire 3 gives
// false and 5 gives true, whether or not 5 has pieces there. A planet that cannot be found gives
// false.
bool Combat_Is_Attacker_Empire(int i) {
  if (Combat_Planet_Id <= 0) return Combat_Is_Arrived_Empire(i);
  const TSpace_Object* planet =
      Space_Object_List ? Space_Object_List->Get_Object_By_ID(Combat_Planet_Id) : nullptr;
  return planet && planet->Get_Owner_Empire() != i;
}

void Combat_Add_Arrived_Empire(int i) {
  Combat_Arrived_Empires.push_back(std::uint16_t(i));
}

bool Combat_Is_Computer_Empire(int i) {
  const TEmpire* empire = Combat_Empire(i);
  // A number without an empire counts as computer-controlled, so no player is expected to give its
  // orders.
  return !empire || empire->Is_Computer_Controlled();
}

std::int32_t Get_Combat_Sector_Value() {
  return Combat_Sector_Value;
}

std::int32_t Get_Combat_Sector_Shield_Reduction() {
  return Combat_Sector_Shield_Reduction;
}

std::int32_t Combat_Get_Empire_Value_1(int i) {
  return Combat_Empire_Value_1.Get(i);
}

std::int32_t Combat_Get_Empire_Value_2(int i) {
  return Combat_Empire_Value_2.Get(i);
}

std::int32_t Combat_Get_Empire_Flag_1(int i) {
  return Combat_Empire_Flag_1.Get(i);
}

std::int32_t Combat_Get_Empire_Flag_2(int i) {
  return Combat_Empire_Flag_2.Get(i);
}

void Load_Combat_Location_Tables() {
  // Without a valid place the tables keep what they held; Clear_Combat_Location_Tables is what
  // resets them.
  if (Combat_System_Number < 1 || Combat_Sector < 1) return;
  std::int32_t value_1 = 0, value_2 = 0, bonus = 0;
  if (TGalaxy_Abilities* query = Get_Galaxy_Ability_Query()) {
    query->Set_Source(0, Combat_System_Number, Combat_Sector, Ability_Owner::Star_System);
    Combat_Sector_Value = query->Total_Integer(0, Sector_Value_Ability, 1, 0);
    Combat_Sector_Shield_Reduction = query->Total_Integer(0, Shield_Reduction_Ability, 1, 0);
    // The source is set again with sector 0, so the next three values do not depend on the
    // combat's sector. They are floored at 0, unlike the two sector totals above.
    query->Set_Source(0, Combat_System_Number, 0, Ability_Owner::Star_System);
    value_1 = std::max(query->Highest_Integer(0, Empire_Value_1_Ability, 1, 0), 0);
    value_2 = std::max(query->Highest_Integer(0, Empire_Value_2_Ability, 1, 0), 0);
    bonus = std::max(query->Highest_Integer(0, Empire_Bonus_Ability, 1, 0), 0);
  }
  // Every slot gets the same two values and bonus; only the flags differ by empire. Without a
  // query the values and bonus are written as 0.
  for (int i = 1; i <= Combat_Empire_Slots; ++i) {
    Combat_Empire_Value_1.Set(i, value_1);
    Combat_Empire_Value_2.Set(i, value_2);
    Combat_Set_Empire_Bonus(std::uint16_t(i), bonus);
    Load_Combat_Empire_Flags(i);
  }
}

void Clear_Combat_Location_Tables() {
  Combat_Sector_Value = Combat_Sector_Shield_Reduction = 0;
  Combat_Empire_Value_1.Fill(0);
  Combat_Empire_Value_2.Fill(0);
  Combat_Clear_Empire_Bonuses();
  Combat_Empire_Flag_1.Fill(1);
  Combat_Empire_Flag_2.Fill(1);
}

void Build_Empire_Relations() {
  // Start with each empire at peace with itself alone. Pairs skipped below keep this, so an absent
  // or missing empire stays hostile to the others.
  for (int i = 1; i <= Combat_Empire_Slots; ++i)
    for (int j = 1; j <= Combat_Empire_Slots; ++j) Combat_Set_Empire_Relation(i, j, i == j);
  if (!Combat_Draw_Object_List) return;
  const TSystem* system = System_List ? System_List->Get_System(Combat_System_Number) : nullptr;
  std::array<bool, Combat_Empire_Slots + 1> colony{};
  // Worked out once per empire, since the pair loop needs it for both sides. An empire without
  // pieces here counts as having no colony, as does everyone when the system is not found.
  for (int k = 1; k <= Combat_Empire_Slots; ++k)
    colony[std::size_t(k)] = Combat_Draw_Object_List->Is_Present(std::uint16_t(k)) && system &&
                             system->Has_Player_Colony(k);
  for (int i = 1; i <= Combat_Empire_Slots; ++i) {
    const TEmpire* empire = Combat_Empire(i);
    if (!empire || !Combat_Draw_Object_List->Is_Present(std::uint16_t(i))) continue;
    for (int j = 1; j <= Combat_Empire_Slots; ++j) {
      if (j == i || !Combat_Draw_Object_List->Is_Present(std::uint16_t(j))) continue;
      std::uint8_t by = 0;
      // A colony of either side counts for the pair: if only empire 2 has one, (2, 5) and (5, 2)
      // both pass true, while (5, 7) passes false.
      const bool has_colony = colony[std::size_t(i)] || colony[std::size_t(j)];
      // Entry (i, j) follows i's own political status and (j, i) follows j's, so the two may
      // differ.
      Combat_Set_Empire_Relation(
          i, j, empire->Get_Political_Status().Check_Combat_Element(j, has_colony, by));
    }
  }
}

void Build_Empire_Stances() {
  const TCombat_Draw_Object_List* pieces = Combat_Draw_Object_List.get();
  const bool warp_point = pieces && pieces->Has_Warp_Point();
  for (int i = 1; i <= Combat_Empire_Slots; ++i) {
    const bool arrived = Combat_Is_Arrived_Empire(i);
    // The first match below wins. Arrival comes before everything, then the warp point, then a
    // planet, then a base ship: an empire that did not arrive and holds both planet and base gets
    // 3, but 2 if there is a warp point.
    std::int32_t stance = 6;
    if (arrived)
      stance = warp_point ? 1 : 5;
    else if (warp_point)
      stance = 2;
    else if (pieces && pieces->Has_Planet(std::uint16_t(i)))
      stance = 3;
    else if (pieces && pieces->Has_Base_Ship(std::uint16_t(i)))
      stance = 4;
    Combat_Set_Empire_Stance(i, stance);
  }
}

void Compute_Empire_Start_Tables() {
  if (Combat_Draw_Object_List) Combat_Draw_Object_List->Compute_Empire_Tables(true);
}

void Combat_Capture_Planet(std::uint16_t empire) {
  if (empire == 0 || Combat_Planet_Id <= 0 || !Space_Object_List) return;
  TSpace_Object* planet = Space_Object_List->Get_Object_By_ID(Combat_Planet_Id);
  if (!planet || !planet->Get_Planet_Owner()) return;
  // Read before Change_Owner, which would otherwise hide who lost the planet.
  const std::uint16_t old_owner = planet->Get_Owner_Empire();
  if (old_owner == empire) return;
  planet->Change_Owner(empire);
  // The planet changes hands in any kind of combat, but happiness events go out only for a live
  // one. An old owner of 0 has no empire and gets no event.
  if (Combat_Replay_Id == 0 && !Combat_Is_Simulation && !Combat_Is_View_Only) {
    if (TEmpire* winner = Combat_Empire(empire))
      winner->Get_Happiness().Add_Event(Capture_Gain_Event, 1, planet->System, planet->Sector);
    if (TEmpire* loser = Combat_Empire(old_owner))
      loser->Get_Happiness().Add_Event(Capture_Loss_Event, 1, planet->System, planet->Sector);
  }
  if (!Combat_Draw_Object_List) return;
  // Facilities and buildings follow the planet to the winner; other pieces, ground units among
  // them, keep their owner.
  for (std::int32_t n = 1; n <= Combat_Draw_Object_List->Count(); ++n) {
    TCombat_Draw_Object* piece = Combat_Draw_Object_List->Get_Piece(n);
    if (piece && (piece->Get_Type_Code() == Combat_Piece_Kind::Ground_Facility ||
                  piece->Get_Type_Code() == Combat_Piece_Kind::Ground_Building))
      piece->Set_Owner_Empire(empire);
  }
}

// The system-wide effects of the end of the turn: drifts and centre damage.

#include "core/Global.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_GameSettings.h"
#include "rules/Abilities_Galaxy.h"
#include "turn/EndTurn_Abilities.h"
#include "turn/EndTurn_Log.h"
#include "turn/PathFind.h"

namespace {

// Walks the star systems and applies up to three effects, the strength of each read from the
// system's own ability totals: a pull toward the centre, a pull toward a second sector, and damage
// to what stands at the centre. The order matters. Both drifts run before the damage, so an object
// pulled into the centre is hit in the same turn, while one that the second drift moves off it is
// spared. The objects are gathered into a separate list before they are moved or damaged, and the
// system is updated after its effects.
constexpr std::uint16_t Ability_Drift_To_Centre = 75;
constexpr std::uint16_t Ability_Drift_To_Random = 74;
constexpr std::uint16_t Ability_Centre_Damage = 49;
constexpr int Message_Destroyed = 232, Message_Damaged = 233;
constexpr int Effect_Object_Placeholder = 16, Effect_System_Placeholder = 17;

// Ships, unit groups and colonised planets.
bool Executes_Orders(const TSpace_Object& object) {
  return object.Is_Order_Holder() &&
         (object.Get_Kind() != Space_Object_Kind::Planet || object.Get_Planet_Owner());
}

// Resolves the ids to pointers up front, so the callers walk their own vector while they move or
// damage objects. Ids that find no object are skipped.
std::vector<TSpace_Object*> Acting_Objects(const TLongintList& ids) {
  std::vector<TSpace_Object*> objects;
  for (int n = 1; n <= ids.Count(); ++n)
    if (TSpace_Object* object = Space_Object_List->Get_Object_By_ID(ids.Get_Item(n));
        object && Executes_Orders(*object))
      objects.push_back(object);
  return objects;
}

// Up to `steps` sectors toward the target; an object with no sector
// toward it stays where it is.
void Drift(TSystem& system, std::int32_t steps, std::int32_t target) {
  TLongintList ids;
  system.Get_Object_IDs(ids);
  for (TSpace_Object* object : Acting_Objects(ids))
    for (std::int32_t step = 0; step < steps && object->Sector != target; ++step) {
      // Asked again after each move, because the way on starts from the sector just reached. With
      // 3 steps and a target two moves away, the loop ends after the second.
      const std::int32_t next = Next_Sector_Toward(system.ID, object->Sector, target, 0,
                                                   object->Get_Owner_Empire(), false);
      if (next == 0) break;
      object->Set_Location(system.ID, next, false);
    }
}

void Log_Centre_Damage(const TSpace_Object& object, const std::string& name, bool destroyed,
                       const TSystem& system, std::int32_t centre) {
  const std::uint16_t owner = object.Get_Owner_Empire();
  TEmpire* empire = Empire_List ? Empire_List->Get_Empire(owner) : nullptr;
  if (!empire) return;
  TEnd_Turn_Entry entry;
  entry.Owner_Number = owner;
  entry.First_Id = system.ID;
  entry.Second_Id = centre;
  entry.Category = 5;
  entry.Grade = 2;
  entry.Entry_Kind = 54;
  Add_End_Turn_Log_Entry(
      empire->Get_Event_Log(), destroyed ? Message_Destroyed : Message_Damaged,
      {{Effect_Object_Placeholder, name}, {Effect_System_Placeholder, system.Name}}, entry);
}

void Damage_Centre(TSystem& system, std::int32_t damage, std::int32_t centre) {
  TLongintList ids;
  system.Get_Sector_Object_IDs(centre, ids);
  for (TSpace_Object* object : Acting_Objects(ids)) {
    // Read before the damage, so the log entry carries the name the object had when it was hit.
    const std::string name = object->Get_Name();
    TDamage_Arguments hit_by;
    hit_by.Amount = damage;
    hit_by.Registry = Space_Object_List.get();
    hit_by.Recalculate = true;
    bool hit = false;
    const bool destroyed = object->Apply_Damage(hit_by, hit);
    if (destroyed) system.Update();
    Log_Centre_Damage(*object, name, destroyed, system, centre);
  }
}

}  // namespace

void End_Turn_System_Effects() {
  if (!System_List || !Space_Object_List || !Game_Settings) return;
  const std::int32_t centre = TGame_Settings::Make_Location(0, 0);
  // Drawn once ahead of the loop, so the second drift pulls toward the same location in whichever
  // systems have it this turn.
  const std::int32_t random_place = Game_Settings->Get_Random_System_Location();
  TGalaxy_Abilities& galaxy = System_List->Get_Abilities();
  // Drifts and centre damage move and destroy objects only: no empire's or
  // race's abilities and no treaty change while the systems are updated.
  TSystem_List::TUpdate_Batch batch(*System_List);
  for (int id = 1; id <= System_List->Get_Count(); ++id) {
    TSystem* system = System_List->Get_System(id);
    if (!system) continue;
    // The source is set again for each total: the abilities object is shared through the system
    // list, and the drifts run between one total and the next.
    const auto total = [&](std::uint16_t type) {
      galaxy.Set_Source(0, system->ID, 0, Ability_Owner::Star_System, system);
      return galaxy.Total_Integer(0, type, 1, 0);
    };
    if (const std::int32_t steps = total(Ability_Drift_To_Centre); steps > 0)
      Drift(*system, steps, centre);
    if (const std::int32_t steps = total(Ability_Drift_To_Random); steps > 0)
      Drift(*system, steps, random_place);
    if (const std::int32_t damage = total(Ability_Centre_Damage); damage > 0)
      Damage_Centre(*system, damage, centre);
    system->Update();
  }
}

// The benchmark's count of each turn's combats, destroyed ships and planets
// that changed hands.
#include "bench/ai_game/AI_Game_War_Count.h"

#include <set>
#include <vector>

#include "galaxy/ShpOrder.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"

bool TAI_Bench_Host::Start_Background_Space_Combat(std::int32_t system, std::int32_t sector,
                                                   bool all_computer) {
  const bool started =
      TCommand_Line_Host::Start_Background_Space_Combat(system, sector, all_computer);
  if (started) ++m_space_combats;
  return started;
}

bool TAI_Bench_Host::Start_Background_Ground_Combat(std::int32_t system, std::int32_t sector,
                                                    std::int32_t planet_id, bool all_computer) {
  const bool started =
      TCommand_Line_Host::Start_Background_Ground_Combat(system, sector, planet_id, all_computer);
  if (started) ++m_ground_combats;
  return started;
}

namespace {

std::int32_t War_Count_Colony_Target(const TSpace_Object& ship) {
  const TOrders_List* orders = ship.Get_Orders();
  for (int n = 1; orders && n <= orders->Get_Count(); ++n)
    if (const TOrder* order = orders->Get_Order(n); order && order->Type == ORDER_COLONIZE)
      return order->Target;
  return 0;
}

// The planets the turn colonised: nobody held them before, someone after.
std::set<std::int32_t> War_Count_New_Colonies(const TAI_War_Snapshot& before,
                                              const TAI_War_Snapshot& after) {
  std::set<std::int32_t> colonies;
  for (const auto& [id, owner] : after.Planet_Owners) {
    const auto was = before.Planet_Owners.find(id);
    if (owner != 0 && was != before.Planet_Owners.end() && was->second == 0) colonies.insert(id);
  }
  return colonies;
}

}  // namespace

TAI_War_Snapshot Take_War_Snapshot() {
  TAI_War_Snapshot snapshot;
  if (!Space_Object_List) return snapshot;
  for (int n = 1; n <= Space_Object_List->Get_Count(); ++n) {
    const TSpace_Object* object = Space_Object_List->Get_Object_By_Index(n);
    if (!object) continue;
    TAI_Ship_Seen seen{object->Get_Owner_Empire(), object->System, object->Sector, 0};
    if (object->Get_Kind() == Space_Object_Kind::Ship) {
      seen.Colony_Target = War_Count_Colony_Target(*object);
      snapshot.Ships[object->Id] = seen;
    } else if (object->Get_Kind() == Space_Object_Kind::Planet) {
      snapshot.Planet_Owners[object->Id] = object->Is_Colonized() ? seen.Owner : 0;
      snapshot.Planet_Places[object->Id] = seen;
    }
  }
  return snapshot;
}

TAI_War_Changes Compare_War_Snapshots(const TAI_War_Snapshot& before,
                                      const TAI_War_Snapshot& after) {
  TAI_War_Changes changes;
  for (const auto& [id, owner] : after.Planet_Owners) {
    const auto was = before.Planet_Owners.find(id);
    if (was != before.Planet_Owners.end() && was->second != 0 && owner != 0 && was->second != owner)
      ++changes.Planets_Changed;
  }
  std::set<std::int32_t> colonies = War_Count_New_Colonies(before, after);
  std::vector<TAI_Ship_Seen> gone;
  for (const auto& [id, ship] : before.Ships)
    if (after.Ships.count(id) == 0) gone.push_back(ship);
  // Ships whose colonise order names a new colony of their owner first, then
  // ships in a new colony's sector.
  const auto spend = [&](const TAI_Ship_Seen& ship, bool by_order) {
    for (auto it = colonies.begin(); it != colonies.end(); ++it) {
      const TAI_Ship_Seen& planet = after.Planet_Places.at(*it);
      const bool fits = by_order ? ship.Colony_Target == *it
                                 : planet.System == ship.System && planet.Sector == ship.Sector;
      if (fits && planet.Owner == ship.Owner) {
        colonies.erase(it);
        return true;
      }
    }
    return false;
  };
  std::vector<TAI_Ship_Seen> unexplained;
  for (const TAI_Ship_Seen& ship : gone)
    if (!spend(ship, true)) unexplained.push_back(ship);
  for (const TAI_Ship_Seen& ship : unexplained)
    if (!spend(ship, false)) ++changes.Ships_Destroyed;
  return changes;
}

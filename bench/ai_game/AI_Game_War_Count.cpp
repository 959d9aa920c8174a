// The benchmark's count of each turn's combats, ships lost and planets
// that changed hands.
#include "bench/ai_game/AI_Game_War_Count.h"

#include <set>
#include <vector>

#include "combat_model/Combat_Draw_Object.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Combat_MessageValues.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_EventLog.h"
#include "galaxy/ShpOrder.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_GameSettings.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

// Gathers the figures of a turn's fighting in three independent ways. The host passes each call on
// to the command line's host and counts what the results tell. Tally_Combat_Reports reads the
// empires' event logs for space combats numbered above a given one. Take_War_Snapshot records
// ships and planets by id, and Compare_War_Snapshots sets a snapshot from before the turn against
// one from after it, matching vanished ships to new colonies before it counts the rest as gone.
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

bool TAI_Bench_Host::Step_Background_Space_Combat(double elapsed_ms) {
  const bool going = TCommand_Line_Host::Step_Background_Space_Combat(elapsed_ms);
  // The setting is in seconds and the elapsed time in milliseconds; without settings the limit is
  // 180 * 1000 = 180000 ms.
  const float limit_ms = float(Game_Settings ? Game_Settings->Combat_Value_267 : 180) * 1000;
  // Looked at only once the step reports the combat over, so a combat still going is not counted,
  // nor is one that ended before the limit.
  if (!going && Combat_Elapsed_Ms >= limit_ms) ++m_timed_out;
  return going;
}

namespace {

constexpr int War_Count_Captured_Text = 1, War_Count_Destroyed_Text = 3;

// One space combat's report: whether two empires brought armed pieces, and
// its ships destroyed and captured.
void War_Count_Tally_Report(const TCombat_Message_Values& report, TAI_Combat_Tally& tally) {
  // Outcomes are recognised by comparing result texts with these two strings, so the reports must
  // have been written with the same string table.
  const std::string captured = Main_Strings_Text(Sec::Combat_Global, War_Count_Captured_Text);
  const std::string destroyed = Main_Strings_Text(Sec::Combat_Global, War_Count_Destroyed_Text);
  // A set, so that an empire with many armed pieces counts once; pieces that started with empire 0
  // are left out.
  std::set<std::uint16_t> armed;
  bool loss = false;
  TCombat_Message_Entry entry;
  for (int n = 1; n <= report.Count(); ++n) {
    report.Get_Entry(n, entry);
    if (entry.Was_Armed && entry.Start_Empire > 0) armed.insert(entry.Start_Empire);
    const bool gone = entry.Result_Text == destroyed, taken = entry.Result_Text == captured;
    // Set before the ship test below, so losing a piece of another kind also marks the combat as
    // one with a loss.
    loss = loss || gone || taken;
    if (entry.Piece_Type != Combat_Piece_Kind::Ship) continue;
    tally.Ships_Destroyed += gone ? 1 : 0;
    if (taken) {
      ++tally.Ships_Captured;
      // The bound keeps the index inside the 25 slots; a capture by any other number still counts
      // in the total.
      if (entry.End_Empire >= 1 && entry.End_Empire <= 24) ++tally.Captures[entry.End_Empire];
    }
  }
  tally.One_Armed_Combats += armed.size() == 1 ? 1 : 0;
  // A combat without armed empires adds to neither count, though its ships lost are already
  // tallied above.
  if (armed.size() < 2) return;
  ++tally.Armed_Combats;
  tally.Armed_With_Loss += loss ? 1 : 0;
}

// The first colonise order decides, even when other orders stand before it; a ship without one, or
// without an order list, gives 0.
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
    // A planet missing from the earlier snapshot is not taken as new, since nothing shows that it
    // was unowned.
    if (owner != 0 && was != before.Planet_Owners.end() && was->second == 0) colonies.insert(id);
  }
  return colonies;
}

}  // namespace

TAI_Combat_Tally Tally_Combat_Reports(std::int32_t combats_before) {
  TAI_Combat_Tally tally;
  std::set<std::int32_t> seen;
  for (int e = 1; Empire_List && e <= Empire_List->Count(); ++e) {
    const TEmpire* empire = Empire_List->Get_Empire(std::uint16_t(e));
    if (!empire) continue;
    const TEmpire_Log_Entry_List& log = empire->Get_Event_Log();
    for (int n = 1; n <= log.Count(); ++n) {
      const TLog_Entry* entry = log.Get_Entry(n);
      if (!entry || !entry->Has_Combat_Report() || entry->Combat->Is_Ground()) continue;
      const std::int32_t id = entry->Combat->Get_Combat_Id();
      // The number is tested first, so old combats never enter the set. The insert succeeds only
      // for the first report met of a combat; the copies in other empires' logs are passed over.
      if (id > combats_before && seen.insert(id).second)
        War_Count_Tally_Report(*entry->Combat, tally);
    }
  }
  return tally;
}

TAI_War_Snapshot Take_War_Snapshot() {
  TAI_War_Snapshot snapshot;
  // Without an object list the snapshot stays empty.
  if (!Space_Object_List) return snapshot;
  for (int n = 1; n <= Space_Object_List->Get_Count(); ++n) {
    const TSpace_Object* object = Space_Object_List->Get_Object_By_Index(n);
    if (!object) continue;
    TAI_Ship_Seen seen{object->Get_Owner_Empire(), object->System, object->Sector, 0};
    if (object->Get_Kind() == Space_Object_Kind::Ship) {
      seen.Colony_Target = War_Count_Colony_Target(*object);
      snapshot.Ships[object->Id] = seen;
    } else if (object->Get_Kind() == Space_Object_Kind::Planet) {
      // Here an uncolonised planet has owner 0, while Planet_Places keeps the owner number the
      // object itself gives. Both maps are filled together, so they hold the same ids.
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
    if (was != before.Planet_Owners.end() && was->second != 0 && owner != 0 &&
        was->second != owner) {
      ++changes.Planets_Changed;
      // Keeps the index inside the array; a holder numbered above 24 still counts in
      // Planets_Changed.
      if (owner <= 24) ++changes.Planets_Taken[owner];
    }
  }
  std::set<std::int32_t> colonies = War_Count_New_Colonies(before, after);
  std::vector<TAI_Ship_Seen> gone;
  for (const auto& [id, ship] : before.Ships)
    if (after.Ships.count(id) == 0) gone.push_back(ship);
  // Ships whose colonise order names a new colony of their owner first, then
  // ships in a new colony's sector.
  const auto spend = [&](const TAI_Ship_Seen& ship, bool by_order) {
    // Each colony accounts for one ship: a match erases it and returns at once, so the erased
    // iterator is not used again.
    for (auto it = colonies.begin(); it != colonies.end(); ++it) {
      // The lookup cannot miss for snapshots made by Take_War_Snapshot, as the colony ids come
      // from the same snapshot's Planet_Owners.
      const TAI_Ship_Seen& planet = after.Planet_Places.at(*it);
      // The ship's order and place are those from before the turn, so a ship that had to travel to
      // its planet can only match by its order.
      const bool fits = by_order ? ship.Colony_Target == *it
                                 : planet.System == ship.System && planet.Sector == ship.Sector;
      if (fits && planet.Owner == ship.Owner) {
        colonies.erase(it);
        return true;
      }
    }
    return false;
  };
  // All orders are matched before any sector. If ship A merely stood at new colony 7 and ship B
  // had orders for it, a single pass meeting A first would give 7 to A and count B as gone.
  std::vector<TAI_Ship_Seen> unexplained;
  for (const TAI_Ship_Seen& ship : gone)
    if (!spend(ship, true)) unexplained.push_back(ship);
  for (const TAI_Ship_Seen& ship : unexplained)
    if (!spend(ship, false)) ++changes.Ships_Gone;
  // What was not left over was matched: with 5 ships vanished and 3 unmatched, 2 were spent.
  changes.Spent_On_Colonies = int(gone.size()) - changes.Ships_Gone;
  return changes;
}

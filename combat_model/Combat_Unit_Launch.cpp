// Launching carried units into the combat and the launch records.
#include "combat_model/Combat_Unit_Launch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Combat_Report.h"
#include "core/Global_Random.h"
#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "galaxy/SpaceLst.h"

namespace {

// Added to a planet's radius for the start of the search, which steps once more before its first
// try: a planet of radius 20 starts at 25 and the nearest ring tried is 27.
constexpr float Launch_Planet_Clearance = 5;
constexpr float Launch_Distance_Step = 2;
constexpr float Launch_Farthest_Distance = 30;
constexpr std::int32_t Launch_Last_Round = 10;
// Angles go in steps of 10 degrees, so 0 and 36 are the same direction.
constexpr std::int32_t Launch_Last_Angle = 36;
constexpr std::uint8_t Launch_Supplies_Kind = 4, Launch_Ordnance_Kind = 5;

// A local static is built on first use, so a maker can be installed during static initialisation
// whatever the order of the source files.
TCombatObj_Unit_Maker& Installed_Unit_Piece_Maker() {
  static TCombatObj_Unit_Maker maker;
  return maker;
}

std::unique_ptr<TCombat_Draw_Object> Make_Unit_Piece() {
  const TCombatObj_Unit_Maker& maker = Installed_Unit_Piece_Maker();
  return maker ? maker() : nullptr;
}

// Rounded down to whole units: a maximum of 30 with 55 held of a capacity of 100 gives 16.5, so
// 16. A holder without capacity gives 0 instead of a division by zero.
double Launch_Share_Of(double maximum, const TUnit_Launch_Store& store) {
  return store.Capacity > 0 ? std::trunc(maximum / store.Capacity * store.Held) : 0;
}

// Map cells under the unit at the point that other pieces hold.
std::int32_t Launch_Cells_Taken(const TCombat_Space_Collision_Map& map,
                                const TCombat_Draw_Object& unit, const TVector3& point) {
  // Tests the square around the unit's radius, not its circle, so a piece near a corner counts as
  // well.
  const float r = unit.Get_Radius();
  std::int32_t x0 = map.Cell_Of_X(point.X - r), y0 = map.Cell_Of_Y(point.Y - r);
  std::int32_t x1 = map.Cell_Of_X(point.X + r), y1 = map.Cell_Of_Y(point.Y + r);
  map.Clamp_Cell(x0, y0);
  map.Clamp_Cell(x1, y1);
  std::int32_t taken = 0;
  for (std::int32_t column = x0; column <= x1; ++column)
    for (std::int32_t row = y0; row <= y1; ++row) {
      const std::int32_t cell = map.Get_Cell(column, row);
      // A cell holds a piece id, or 0 when free. The unit's own id is passed over, so it doesn't
      // block itself.
      if (cell != 0 && cell != unit.Piece_Id) ++taken;
    }
  return taken;
}

// Writes both sides of the transfer: the object's stores fall by what the unit's are set to.
// Amounts are cut to whole numbers here only; with 12.7 supplies moved, the log holds -12 and 12.
void Log_Unit_Launch(const TCombat_Draw_Object& unit, std::int32_t id, std::int32_t object_id,
                     std::int32_t carrier_id, std::int32_t warp_point_object_id, double s, double o,
                     double max_s, double max_o) {
  Combat_Log->Add_Unit_Launched(id, unit.Cargo_Item_Id, warp_point_object_id, carrier_id, object_id,
                                unit.Position);
  Combat_Log->Add_Object_Supply_Changed(object_id, -std::int32_t(std::trunc(s)),
                                        Launch_Supplies_Kind);
  Combat_Log->Add_Object_Supply_Changed(object_id, -std::int32_t(std::trunc(o)),
                                        Launch_Ordnance_Kind);
  Combat_Log->Add_Unit_Supply_Set(id, std::int32_t(std::trunc(s)), Launch_Supplies_Kind,
                                  std::int32_t(std::trunc(max_s)));
  Combat_Log->Add_Unit_Supply_Set(id, std::int32_t(std::trunc(o)), Launch_Ordnance_Kind,
                                  std::int32_t(std::trunc(max_o)));
}

}  // namespace

// The result runs parallel to units. Three units of maximum 10 with 10 held of 30 get 3 each, and
// the 1 left goes to the first: 4, 3, 3.
std::vector<TUnit_Launch_Share> Share_Unit_Launch_Stores(
    const TUnit_Launch_Store& supplies, const TUnit_Launch_Store& ordnance,
    const std::vector<TUnit_Launch_Need>& units) {
  std::vector<TUnit_Launch_Share> shares;
  double rest_s = supplies.Held, rest_o = ordnance.Held;
  for (const TUnit_Launch_Need& unit : units) {
    shares.push_back({Launch_Share_Of(unit.Maximum_Supplies, supplies),
                      Launch_Share_Of(unit.Maximum_Ordnance, ordnance)});
    rest_s -= shares.back().Supplies;
    rest_o -= shares.back().Ordnance;
  }
  // One pass only, so a unit gains at most 1 and the rest stays with the holder: two units of
  // maximum 10 with 50 held of 100 get 5, then 6 each, leaving 38. A fractional rest still hands
  // out a whole 1, so the shares can add up to slightly more than is held; Launch_Unit caps each
  // at what the object still has.
  if (rest_s > 0 || rest_o > 0)
    for (std::size_t n = 0; n < units.size(); ++n) {
      if (rest_s > 0 && shares[n].Supplies < units[n].Maximum_Supplies) {
        shares[n].Supplies += 1;
        rest_s -= 1;
      }
      if (rest_o > 0 && shares[n].Ordnance < units[n].Maximum_Ordnance) {
        shares[n].Ordnance += 1;
        rest_o -= 1;
      }
    }
  return shares;
}

// Installing an empty maker stops launches, as Launch_Unit then gets no piece. The returned one
// can be put back later.
TCombatObj_Unit_Maker Set_CombatObj_Unit_Maker(TCombatObj_Unit_Maker maker) {
  TCombatObj_Unit_Maker old = std::move(Installed_Unit_Piece_Maker());
  Installed_Unit_Piece_Maker() = std::move(maker);
  return old;
}

bool Launch_Units_From_Cargo(std::int32_t object_id, std::uint16_t owner, std::int32_t carrier_id,
                             bool no_log, std::int32_t warp_point_object_id,
                             const TVector3& position, bool from_carrier) {
  TSpace_Object* object =
      Space_Object_List ? Space_Object_List->Get_Object_By_ID(object_id) : nullptr;
  TCargo_Item_List* cargo = object ? object->Get_Cargo() : nullptr;
  if (!cargo) return false;
  // Items and needs are filled together, so index n means the same unit in both and in the shares.
  std::vector<TCargo_Item*> items;
  std::vector<TUnit_Launch_Need> needs;
  for (std::int32_t n = 1; n <= cargo->Count(); ++n) {
    TCargo_Item* item = cargo->Get_Item(n);
    if (!item || item->Get_Kind() != Cargo_Kind::Unit) continue;
    items.push_back(item);
    needs.push_back({double(item->Get_Unit_Max_Supplies()), double(item->Get_Unit_Max_Ordnance())});
  }
  if (items.empty()) return false;
  // All shares are worked out before the first launch, because each Launch_Unit lowers the stores
  // they are based on.
  const std::vector<TUnit_Launch_Share> shares =
      Share_Unit_Launch_Stores({object->Get_Supplies(), object->Get_Supply_Capacity()},
                               {object->Get_Ordnance(), object->Get_Ordnance_Capacity()}, needs);
  bool any = false;
  // The |= calls Launch_Unit for every item even after a success; a short-circuiting || would stop
  // at the first. With a single item the count passed is 1 and its share is ignored.
  for (std::size_t n = 0; n < items.size(); ++n)
    any |= Launch_Unit(object_id, owner, carrier_id, float(shares[n].Ordnance),
                       float(shares[n].Supplies), std::int32_t(items.size()), no_log, 0, {}, false,
                       warp_point_object_id, position, from_carrier, object, items[n]);
  return any;
}

bool Launch_Unit(std::int32_t object_id, std::uint16_t /*owner*/, std::int32_t carrier_id,
                 float ordnance_share, float supply_share, std::int32_t count_of_units, bool no_log,
                 std::int32_t piece_id, const TVector3& position, bool use_position,
                 std::int32_t warp_point_object_id, const TVector3& carrier_position,
                 bool from_carrier, TSpace_Object* object, TCargo_Item* cargo_item) {
  if (!cargo_item || !object || !Combat_Draw_Object_List) return false;
  TCombat_Draw_Object_List& list = *Combat_Draw_Object_List;
  const TCombat_Draw_Object* carrier = list.Find_Piece_By_Object_Id(carrier_id);
  // The piece is made before the stores are touched, so a missing maker costs the object nothing.
  std::unique_ptr<TCombat_Draw_Object> unit = Make_Unit_Piece();
  if (!unit) return false;
  unit->Attach_Space_Object(object_id);
  unit->Setup_Carried_Unit(cargo_item->Id, carrier_id);
  // An explicit position wins over the carrier's, and the item's own position is the last resort.
  const TVector3 start = use_position   ? position
                         : from_carrier ? carrier_position
                                        : cargo_item->Position;
  unit->Set_Position(start);
  unit->Set_Heading(object->Combat_Facing);
  const double max_s = cargo_item->Get_Unit_Max_Supplies();
  const double max_o = cargo_item->Get_Unit_Max_Ordnance();
  double s = max_s, o = max_o;
  // A lone unit asks for its full maximum and the shares passed in are not read, which is why
  // Launch_Waiting_Units can pass 0 for both.
  if (count_of_units > 1) {
    s = std::min(double(supply_share), max_s);
    o = std::min(double(ordnance_share), max_o);
  }
  // Capped by what the object holds now and never below 0: a maximum of 20, a share of 8 and 5
  // held give 5. The same amount is then taken from the object and given to the unit, so nothing
  // is created or lost.
  s = std::max(std::min(s, object->Get_Supplies()), 0.0);
  o = std::max(std::min(o, object->Get_Ordnance()), 0.0);
  object->Add_Supplies(false, 0, -s);
  object->Add_Ordnance(false, 0, -o);
  unit->Set_Carried_Supplies(float(max_s), float(s));
  unit->Set_Carried_Ordnance(float(max_o), float(o));
  // Taken before the move, since unit must not be used once the list owns the piece.
  TCombat_Draw_Object& placed = *unit;
  const std::int32_t id = list.Add_Piece(std::move(unit), piece_id, warp_point_object_id);
  // Done after Add_Piece because the search compares map cells with the unit's Piece_Id. Marking
  // the map afterwards lets the next unit launched see this place as taken.
  if (from_carrier) {
    const bool planet = carrier && carrier->Get_Type_Code() == Combat_Piece_Kind::Planet;
    const float distance = planet ? carrier->Get_Radius() + Launch_Planet_Clearance : 0;
    TVector3 point;
    Find_Unit_Launch_Point(carrier_position, placed, planet, point, distance);
    placed.Set_Position(point);
    list.Mark_Piece_On_Map(placed);
  }
  // Nothing is logged while a replay id is set; the piece message below is recorded either way.
  if (Combat_Replay_Id == 0 && Combat_Log && !no_log)
    Log_Unit_Launch(placed, id, object_id, carrier_id, warp_point_object_id, s, o, max_s, max_o);
  Record_Piece_Message(0, id);
  return true;
}

// Tries rings of growing distance, and repeats them all with a higher tolerance if none fits.
// point must not be the same object as centre, which is still read after point is written.
void Find_Unit_Launch_Point(const TVector3& centre, const TCombat_Draw_Object& unit, bool planet,
                            TVector3& point, float start_distance) {
  point = centre;
  const TCombat_Space_Collision_Map* map =
      Combat_Draw_Object_List ? Combat_Draw_Object_List->Space_Map() : nullptr;
  bool found = false;
  for (std::int32_t round = 0; round <= Launch_Last_Round && !found; ++round) {
    // Ships tolerate 0 to 10 taken cells over the rounds. Planets are stricter: 0 in rounds 0 to
    // 3, 1 in rounds 4 to 8, 2 in the last two.
    const std::int32_t tolerated = planet ? (round + 1) / 5 : round;
    float d = start_distance;
    // The distance is tested after a ring is tried, so a large planet whose start is already past
    // 30 still gets one ring per round. From 0 the rings are 2, 4 and so on up to 32.
    do {
      const std::int32_t first = Random_Integer(0, Launch_Last_Angle);
      d += Launch_Distance_Step;
      // Runs from the random first angle to the last without wrapping round; a first of 30 tries
      // 300 to 360 degrees. It goes on after a hit, so the last fitting angle of the ring is the
      // one kept.
      for (std::int32_t k = first; k <= Launch_Last_Angle; ++k) {
        // Angle 0 points along +Y and 90 degrees along -X.
        const double angle = double(k) * 10 * std::numbers::pi / 180;
        const TVector3 candidate{centre.X - float(std::sin(angle)) * d,
                                 centre.Y + float(std::cos(angle)) * d, centre.Z};
        // Without a map every candidate fits, so the first ring is used.
        if (!map || Launch_Cells_Taken(*map, unit, candidate) <= tolerated) {
          point = candidate;
          found = true;
        }
      }
    } while (!found && !(d > Launch_Farthest_Distance));
  }
}

std::int32_t Launch_Waiting_Units(const TCombat_Draw_Object& carrier, std::int32_t unit_type,
                                  std::int32_t count) {
  const TSpace_Object* carrier_object = carrier.Get_Space_Object();
  if (!carrier_object || !Space_Object_List || !Combat_Draw_Object_List) return 0;
  std::int32_t launched = 0;
  // n advances only when a record stays; after a removal the next record has moved into place n.
  for (std::int32_t n = 1; n <= Get_Launch_Record_Count() && launched < count;) {
    // A copy, because the record is erased from the list while the loop is still working on it.
    const TCombat_Launch_Record record = Combat_Launch_Records[std::size_t(n - 1)];
    TSpace_Object* group = Space_Object_List->Get_Object_By_ID(record.Unit_Group_Id);
    TCargo_Item_List* cargo = group ? group->Get_Cargo() : nullptr;
    TCargo_Item* item = cargo ? cargo->Get_Item_By_Id(record.Cargo_Item_Id) : nullptr;
    // The item test comes before the group tests: an item implies a group, so group may be used
    // from there on.
    const bool due = record.Carrier_Id == carrier_object->Id && item &&
                     group->Get_Kind() == Space_Object_Kind::Unit_Group &&
                     group->Get_Owner_Empire() == carrier.Owner_Empire &&
                     group->Get_Unit_Type() == unit_type &&
                     Combat_Draw_Object_List->Find_Piece_By_Object_Id(record.Carrier_Id);
    // A launch that fails leaves its record waiting for a later call.
    if (due && Launch_Unit(group->Id, carrier.Owner_Empire, record.Carrier_Id, 0, 0, 1, false, 0,
                           {}, false, 0, carrier.Get_Position(), true, group, item)) {
      Remove_Launch_Record(n);
      ++launched;
    } else {
      ++n;
    }
  }
  return launched;
}

void Queue_Transferred_Units(const std::vector<std::int32_t>& groups,
                             const std::vector<std::int32_t>& carriers) {
  if (!Space_Object_List || !Combat_Draw_Object_List) return;
  // The carrier is not compared, so a unit waits for one carrier only; the first one queued keeps
  // it.
  const auto waiting = [](std::int32_t group, std::int32_t item) {
    return std::any_of(Combat_Launch_Records.begin(), Combat_Launch_Records.end(),
                       [&](const TCombat_Launch_Record& record) {
                         return record.Unit_Group_Id == group && record.Cargo_Item_Id == item;
                       });
  };
  // Groups and carriers pair up by index; extra entries in the longer list are ignored.
  for (std::size_t n = 0; n < groups.size() && n < carriers.size(); ++n) {
    const TSpace_Object* group = Space_Object_List->Get_Object_By_ID(groups[n]);
    const TCargo_Item_List* cargo = group ? group->Get_Cargo() : nullptr;
    // A group that already has a piece of its own in the combat is skipped, while the carrier must
    // have one.
    if (!cargo || group->Get_Kind() != Space_Object_Kind::Unit_Group ||
        Combat_Draw_Object_List->Find_Piece_By_Object_Id(group->Id) ||
        !Combat_Draw_Object_List->Find_Piece_By_Object_Id(carriers[n]))
      continue;
    for (std::int32_t i = 1; i <= cargo->Count(); ++i)
      if (const TCargo_Item* item = cargo->Get_Item(i);
          item->Get_Kind() == Cargo_Kind::Unit && !waiting(group->Id, item->Id))
        Add_Launch_Record(group->Id, carriers[n], item->Id);
  }
}

// Filled by position, so the order here must match the record's fields. Duplicates are not
// checked; Queue_Transferred_Units does that before calling.
void Add_Launch_Record(std::int32_t object_id, std::int32_t carrier_id, std::int32_t item_key) {
  Combat_Launch_Records.push_back({object_id, carrier_id, item_key});
}

std::int32_t Get_Launch_Record_Count() {
  return std::int32_t(Combat_Launch_Records.size());
}

void Get_Launch_Record(std::int32_t index, TCombat_Launch_Record& record) {
  if (index >= 1 && index <= Get_Launch_Record_Count())
    record = Combat_Launch_Records[std::size_t(index - 1)];
}

// Later records move down by one, so numbers held by a caller go stale: after removing 2, the
// former 3 is 2. An index outside 1..count does nothing.
void Remove_Launch_Record(std::int32_t index) {
  if (index >= 1 && index <= Get_Launch_Record_Count())
    Combat_Launch_Records.erase(Combat_Launch_Records.begin() + (index - 1));
}

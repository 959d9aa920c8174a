// Warp arrivals: units launched from arriving carriers, the arrival order
// per warp point (units, then fleets by transit order, then the rest), the
// times one interval apart or together when scattered, and the mishap roll.
#include "combat_model/Combat_Arrivals.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "combat_model/Combat_Draw_Object.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "core/Global_Random.h"
#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/WarpTransitType.h"
#include "gamedata/Datafile_GameSettings.h"
#include "turn/CargoLaunch.h"

namespace {

// These values stand in when no game settings are loaded; the spread is used when the warp point
// has no piece of its own in the combat.
constexpr std::int32_t Arrival_Default_Interval = 4000;
constexpr std::int32_t Arrival_Default_Mishap_Chance = 10;
constexpr float Arrival_Spread_Without_Warp_Piece = 10;
// The unit capability that lets a unit leave its carrier.
constexpr int Arrival_Capability_Launch = 2;

TArrival_Unit_Pieces_Maker& Arrival_Unit_Pieces_Maker() {
  // A local static is built on first use, so the maker can be installed at any time, even while
  // other globals are still being set up.
  static TArrival_Unit_Pieces_Maker maker;
  return maker;
}

// An arrival waiting at one warp point: its record and piece.
struct TPending_Arrival {
  // An index stays right for the array being edited, and the times are written back through it
  // after the sorting has moved these entries about.
  std::size_t Record = 0;  // index into the copied records
  TCombat_Draw_Object* Piece = nullptr;
};

// Null for empire 0, for an unknown empire and without an empire list. The pointer leads into the
// empire's own data and must not be deleted.
TWarp_Transit_Type* Arrival_Settings_Of(std::uint16_t empire) {
  TEmpire* owner = Empire_List && empire > 0 ? Empire_List->Get_Empire(empire) : nullptr;
  return owner ? &owner->Get_Warp_Transit_Type() : nullptr;
}

// -1 when a comes first by a larger value (or by a smaller one), 1 when b does.
template <typename T>
std::int32_t Arrival_Order(T a, T b, bool larger_first) {
  if (a == b) return 0;
  // For a = 5 and b = 3 this gives -1 with larger_first and 1 without it.
  return (a > b) == larger_first ? -1 : 1;
}

std::int32_t Arrival_Criterion(std::uint8_t criterion, const TCombat_Draw_Object& a,
                               const TCombat_Draw_Object& b, const TWarp_Transit_Type& settings) {
  // Criteria come in pairs, the odd one putting larger values first and the even one smaller
  // values. Criterion 3 gives (3 + 1) / 2 = 2, the faster piece first; criterion 4 gives 5 / 2 = 2
  // as well, the slower piece first. Criterion 0, or one above 16, reaches the default and counts
  // as a tie.
  const bool larger_first = criterion % 2 == 1;
  switch ((criterion + 1) / 2) {
    case 1:
      return Arrival_Order(a.Get_Size(), b.Get_Size(), larger_first);
    case 2:
      return Arrival_Order(a.Get_Maximum_Speed(), b.Get_Maximum_Speed(), larger_first);
    case 3:
      return Arrival_Order(a.Get_Damage(), b.Get_Damage(), larger_first);
    case 4:
      return Arrival_Order(a.Get_Shields(), b.Get_Shields(), larger_first);
    case 5:
      return Arrival_Order(a.Get_Armor(), b.Get_Armor(), larger_first);
    case 6:
      return Arrival_Order(a.Get_Crew(), b.Get_Crew(), larger_first);
    case 7:
      return Arrival_Order(a.Get_Experience(), b.Get_Experience(), larger_first);
    case 8:
      // The last pair does not share one value: 15 puts pieces with a usable weapon ahead of those
      // without, while 16 compares the priority numbers of the target classes, the lower number
      // first.
      if (criterion == 15)
        return Arrival_Order(a.Usable_Weapon_Count > 0, b.Usable_Weapon_Count > 0, true);
      return Arrival_Order(settings.Get_Kind_Priority(a.Target_Class),
                           settings.Get_Kind_Priority(b.Target_Class), false);
    default:
      return 0;
  }
}

void Arrival_Sort_By_Transit(std::vector<TPending_Arrival>& arrivals,
                             const TWarp_Transit_Type& settings) {
  // The sort is stable, so pieces that tie on all criteria keep the order of their warp records.
  // The comparison must stay strict (below 0, not 0 or below), or the sort's behaviour is
  // undefined.
  std::stable_sort(arrivals.begin(), arrivals.end(),
                   [&settings](const TPending_Arrival& a, const TPending_Arrival& b) {
                     return Compare_Arrivals_By_Transit(*a.Piece, *b.Piece, settings) < 0;
                   });
}

void Arrival_Sort_By_Fleet(std::vector<TPending_Arrival>& arrivals) {
  std::stable_sort(arrivals.begin(), arrivals.end(),
                   [](const TPending_Arrival& a, const TPending_Arrival& b) {
                     return Compare_Arrivals_By_Fleet(*a.Piece, *b.Piece) < 0;
                   });
}

// Comes at a random offset within the spread, and may come to grief.
void Arrival_Scatter(TWarp_Point_Object& record, float spread) {
  // The two offsets are rolled separately, so arrivals fall within a square of side 2 x spread
  // around the warp point, not within a circle.
  const float x = Random_Single(-spread, spread);
  const float y = Random_Single(-spread, spread);
  record.Offset = {x, y, 0};
  // With a chance of 10, rolls 1 to 10 strike; a chance of 0 never does. The flag is only set here
  // and never cleared.
  if (Random_Integer(1, 100) <= Warp_Arrival_Mishap_Chance()) record.Hit_On_Arrival = true;
}

// Launches units from every arriving carrier whose owner's settings ask
// for it; answers the owner of the last arriving piece.
std::uint16_t Arrival_Launch_From_Carriers(const TWarp_Point_Object_Array& records) {
  std::uint16_t current = 0;
  // The records are the caller's copy, so arrivals queued by the launches do not disturb this
  // loop.
  for (const TWarp_Point_Object& record : records) {
    TCombat_Draw_Object* piece = record.Pending_Arrival
                                     ? Combat_Draw_Object_List->Get_Piece_By_Id(record.Piece_Id)
                                     : nullptr;
    if (!piece) continue;
    // Taken before the settings are looked at, so a piece that launches nothing still counts as
    // the last arrival. The answer stays 0 when no piece is arriving.
    current = piece->Owner_Empire;
    const TWarp_Transit_Type* settings = Arrival_Settings_Of(current);
    if (settings && settings->Get_Arrival_Value() > 0)
      Launch_Units_On_Arrival(*piece, settings->Get_Arrival_Value(), record.Object_Id);
  }
  return current;
}

// Times and offsets of the arrivals at one warp point.
void Arrival_Time_Warp_Point(TWarp_Point_Object_Array& records, std::int32_t warp_point,
                             const TWarp_Transit_Type& settings) {
  const TCombat_Draw_Object* gate = Combat_Draw_Object_List->Find_Piece_By_Object_Id(warp_point);
  const float spread = gate ? gate->Get_Radius() : Arrival_Spread_Without_Warp_Piece;
  std::vector<TPending_Arrival> units, fleets, others;
  for (std::size_t n = 0; n < records.size(); ++n) {
    if (!records[n].Pending_Arrival || records[n].Object_Id != warp_point) continue;
    TCombat_Draw_Object* piece = Combat_Draw_Object_List->Get_Piece_By_Id(records[n].Piece_Id);
    if (!piece) continue;
    // The unit test comes first, so a unit piece with a fleet id is still timed with the units.
    if (piece->Get_Type_Code() == Combat_Piece_Kind::Unit)
      units.push_back({n, piece});
    else if (piece->Get_Fleet_Id() > 0)
      fleets.push_back({n, piece});
    else
      others.push_back({n, piece});
  }
  Arrival_Sort_By_Transit(units, settings);
  Arrival_Sort_By_Transit(others, settings);
  Arrival_Sort_By_Fleet(fleets);
  const std::int32_t interval = Warp_Arrival_Interval();
  // The clock t runs on through all three groups, so fleets follow the units and the rest follow
  // the fleets. Scattered units share the first interval. Otherwise the interval is added before
  // the time is stored: at 4000 ms, three units come at 8000, 12000 and 16000.
  std::int32_t t = interval;
  for (const TPending_Arrival& unit : units) {
    if (settings.Get_Scatter())
      Arrival_Scatter(records[unit.Record], spread);
    else
      t += interval;
    records[unit.Record].Arrival_Time = t;
  }
  // Members of one transit place come together.
  std::int32_t previous_place = 0;
  // With the units done at 4000 and an interval of 4000, members at places 1, 1 and 2 come at
  // 8000, 8000 and 12000. Only the second is scattered, since the first holds the warp point
  // itself. This does not depend on the scatter setting, which concerns units alone.
  for (const TPending_Arrival& member : fleets) {
    const std::int32_t place = member.Piece->Get_Transit_Order();
    if (place == previous_place)
      Arrival_Scatter(records[member.Record], spread);
    else
      t += interval;
    records[member.Record].Arrival_Time = t;
    previous_place = place;
  }
  // The rest come strictly one at a time, without offsets or mishap rolls.
  for (const TPending_Arrival& other : others) {
    t += interval;
    records[other.Record].Arrival_Time = t;
  }
}

}  // namespace

void Set_Arrival_Unit_Pieces_Maker(TArrival_Unit_Pieces_Maker maker) {
  // Replaces any earlier maker; passing an empty one switches launching on arrival off again.
  Arrival_Unit_Pieces_Maker() = std::move(maker);
}

std::int32_t Warp_Arrival_Interval() {
  // The value of Combat_Map_Limit is used as the interval, whatever its name suggests, so changing
  // that setting moves every arrival time.
  return Game_Settings ? Game_Settings->Combat_Map_Limit : Arrival_Default_Interval;
}

std::int32_t Warp_Arrival_Mishap_Chance() {
  return Game_Settings ? Game_Settings->Combat_Value_241 : Arrival_Default_Mishap_Chance;
}

std::int32_t Compare_Arrivals_By_Transit(const TCombat_Draw_Object& a, const TCombat_Draw_Object& b,
                                         const TWarp_Transit_Type& settings) {
  // Positions count from 1. The first criterion that separates the two pieces decides, and later
  // ones are looked at only after a tie.
  for (int position = 1; position <= Warp_Transit_Criterion_Count; ++position)
    if (const std::int32_t order =
            Arrival_Criterion(settings.Get_Criterion(position), a, b, settings))
      return order;
  return 0;
}

std::int32_t Compare_Arrivals_By_Fleet(const TCombat_Draw_Object& a, const TCombat_Draw_Object& b) {
  // Fleet members must end up grouped by transit order within a fleet, because the timing compares
  // each member's place only with that of the one before it.
  if (const std::int32_t order = Arrival_Order(a.Get_Fleet_Id(), b.Get_Fleet_Id(), false))
    return order;
  return Arrival_Order(a.Get_Transit_Order(), b.Get_Transit_Order(), false);
}

void Launch_Units_On_Arrival(TCombat_Draw_Object& piece, std::int32_t percentage,
                             std::int32_t warp_point_object_id) {
  TSpace_Object* carrier = piece.Get_Space_Object();
  const TCargo_Item_List* cargo = carrier ? carrier->Get_Cargo() : nullptr;
  // Everything needed is checked before anything is launched, so units never leave the carrier
  // without a maker to turn them into pieces.
  if (!Arrival_Unit_Pieces_Maker() || !cargo || !Space_Object_List) return;
  TCan_Launch_Unit_Type_Array can_launch;
  TUnit_Types_Present_Array present;
  Get_Launch_Capabilities(*carrier, Combat_System_Number, Combat_Sector, can_launch, present,
                          false);
  // Ids are gathered before the first launch, so a launch that changes the cargo cannot upset this
  // walk.
  std::vector<std::int32_t> item_ids;
  for (std::int32_t n = 1; n <= cargo->Count(); ++n) {
    const TCargo_Item* item = cargo->Get_Item(n);
    const std::int32_t type = item ? item->Get_Unit_Type_Number() : 0;
    // The type is used as an index into can_launch, so its range is tested first; a missing item
    // has type 0 and drops out.
    if (item && item->Get_Kind() == Cargo_Kind::Unit &&
        item->Unit_Has_Capability(Arrival_Capability_Launch) && type >= 1 &&
        std::size_t(type) < can_launch.size() && can_launch[std::size_t(type)])
      item_ids.push_back(item->Id);
  }
  // Whole-number division rounds down: 7 units at 50 percent give 350 / 100 = 3. A negative
  // percentage counts as 0, and one above 100 is held back by the list's end in the launch loop.
  std::int32_t left = std::int32_t(item_ids.size()) * std::max(percentage, 0) / 100;
  // The running count and the message flag are handed to each launch in turn, so they belong
  // outside the loop.
  std::int32_t launched = Space_Object_List->Get_Player_Launch_Count(carrier->Get_Owner_Empire());
  bool message_given = false;
  TLaunch_Lists lists;
  TLaunch_Options options;
  options.In_Combat = true;
  options.No_Sector_Search = true;
  // Each try uses up one of the share, whether or not the launch succeeds; a refused item is not
  // replaced by a later one.
  for (std::size_t n = 0; n < item_ids.size() && left > 0; ++n, --left)
    Launch_Cargo_Item(carrier->Id, item_ids[n], 0, can_launch, present, launched, message_given,
                      Combat_System_Number, Combat_Sector, lists, options);
  // Runs once over the lists that all the launches filled, before the groups' values are
  // recalculated.
  Transfer_Pending_Supplies_And_Ordnance(lists, false);
  std::int32_t updated_system = 0;
  for (std::int32_t n = 1; n <= lists.Groups.Count(); ++n) {
    TSpace_Object* group = Space_Object_List->Get_Object_By_ID(lists.Groups.Get_Item(n));
    if (!group) continue;
    group->Recalculate_Values();
    // Groups in the same system one after another update it once. Starting from 0 also means that
    // system 0 is never updated.
    if (const std::int32_t system = group->System; system != updated_system) {
      if (TSystem* place = System_List ? System_List->Get_System(system) : nullptr) place->Update();
      updated_system = system;
    }
    Arrival_Unit_Pieces_Maker()(group->Id, carrier->Id, warp_point_object_id, piece.Position);
  }
}

void Combat_Space_Schedule_Warp_Arrivals() {
  if (!Combat_Draw_Object_List) return;
  std::int32_t count = 0;
  TWarp_Point_Object_Array records;
  Combat_Draw_Object_List->Get_Warp_Records(count, records);
  const std::uint16_t current = Arrival_Launch_From_Carriers(records);
  // Launched units have queued arrivals of their own.
  Combat_Draw_Object_List->Get_Warp_Records(count, records);
  std::vector<std::int32_t> warp_points;
  // Each warp point is listed once, in the order of its first pending record.
  for (const TWarp_Point_Object& record : records)
    if (record.Pending_Arrival &&
        std::find(warp_points.begin(), warp_points.end(), record.Object_Id) == warp_points.end())
      warp_points.push_back(record.Object_Id);
  // One empire's settings order every warp point.
  const TWarp_Transit_Type defaults;
  // This is the owner of the last arriving piece found before the launches; when there is none,
  // the default settings apply.
  const TWarp_Transit_Type* own = Arrival_Settings_Of(current);
  const TWarp_Transit_Type& settings = own ? *own : defaults;
  for (const std::int32_t warp_point : warp_points)
    Arrival_Time_Warp_Point(records, warp_point, settings);
  // Times, offsets and mishap flags were set on a copy, so they take effect only with this call.
  // The copy must be the one read after the launches, or the launched units' records would be
  // lost.
  Combat_Draw_Object_List->Set_Warp_Records(count, records);
}

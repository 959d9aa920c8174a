// The reports that need no window of their own: data-file error lists,
// error texts and messages, through the host; and the status icons and
// object markers that lists, report panels and the system view show.
#include "rules/GeneralReports.h"

#include <algorithm>
#include <utility>

#include "core/Host_Interface.h"
#include "core/Lists_LongIntList.h"
#include "core/Struct.h"
#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "empire/CargoItemList_VehicleTypes.h"
#include "empire/ConstructionQueue.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Fleet.h"
#include "empire/PlanetOwner.h"
#include "empire/Race.h"
#include "galaxy/ShpOrder.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceObj.h"
#include "platform/Game_Files.h"
#include "rules/Abilities_Galaxy.h"
#include "rules/Datafile_Base_Loader.h"
#include "rules/Datafile_Main_Strings.h"

namespace {

constexpr char Report_Rule[] = "-------------------------";

std::string Report_Text(int entry) {
  return Main_Strings_Text(Sec::GeneralReports, entry);
}

}  // namespace

std::vector<std::string> Data_File_Error_Report(const std::vector<std::string>& errors,
                                                const std::string& title,
                                                const std::string& file_path) {
  // Three heading lines precede the errors, hence the 3: two errors give five lines. An empty
  // error list still yields the headings.
  std::vector<std::string> lines;
  lines.reserve(errors.size() + 3);
  lines.push_back(title);
  lines.push_back(Report_Text(1) + " " + file_path);
  lines.push_back(Report_Rule);
  lines.insert(lines.end(), errors.begin(), errors.end());
  return lines;
}

void Show_Data_File_Errors(const std::vector<std::string>& errors, const std::string& title,
                           const std::string& file_path) {
  // The caller's title becomes the first line of the list, while the list's own caption comes from
  // entry 2.
  Host().Show_List(Report_Text(2), Data_File_Error_Report(errors, title, file_path));
}

void Show_Error_Text(const std::string& text) {
  Host().Show_Message(Report_Text(3), Report_Text(4) + " " + text);
}

void Show_File_Error(const std::string& file, const std::string& reason) {
  Show_Error_Text(file + ": " + reason);
}

void Show_Missing_Or_Unreadable_File(const std::string& file) {
  // The file is looked up at this moment to pick the reason, so one that has appeared since a
  // failed read is reported as unreadable, not as missing.
  Show_File_Error(file,
                  Game_Files::File_Exists(file) ? Unreadable_File_Reason() : Missing_File_Reason());
}

void Show_Message(const std::string& title, const std::string& text) {
  Host().Show_Message(title, text);
}

void Show_Message_2(const std::string& title, const std::string& text) {
  Show_Message(title, text);
}

void Show_Message_With_Callback(const std::string& title, const std::string& text, int value,
                                TMessage_Callback callback) {
  // The callback was taken by value, so it can be moved on to the host without a second copy of
  // what it captured.
  Host().Show_Message_With_Callback(title, text, value, std::move(callback));
}

// ---- Status icons and object markers ----

namespace {

constexpr std::uint16_t Status_Ability_Shipyard = 156, Status_Ability_Hostile_Area = 52,
                        Status_Ability_Hostile_Area_2 = 53;
constexpr std::uint8_t Status_Out_Of_Play_State = 2;
constexpr std::uint8_t Status_Cargo_Population = 1, Status_Cargo_Unit = 3;

bool Status_Out_Of_Play(const TSpace_Object& object) {
  return object.Get_Vehicle_State() == Status_Out_Of_Play_State;
}

// A planet's own status answers, all through its colony (none without one):
// a space yard while its queue is in use and it is not marked, marked, a
// supply source, and a hazard to its sector from its supply ability flag.
// A planet is never short of supplies or mothballed.
bool Planet_Status_Query(const TSpace_Object& planet, int query) {
  if (!planet.Is_Colonized()) return false;
  switch (query) {
    case 1:
      return !planet.Is_Flagged() && planet.Has_Active_Construction_Queue();
    case 7:
      return planet.Is_Flagged();
    case 9:
      return planet.Get_Status_Byte_1() != 0;
    case 11:
      return planet.Get_Status_Byte_2() != 0;
    default:
      return false;
  }
}

// The object's own status answers that icons 1, 4 to 9 and 11 show.
bool Status_Query(TSpace_Object& object, int query) {
  // Planets leave here first because they answer from their colony. Of the rest, only ships and
  // unit groups get past the kind test below; other objects answer false whatever the query.
  if (object.Get_Kind() == Space_Object_Kind::Planet) return Planet_Status_Query(object, query);
  const std::uint16_t owner = object.Get_Owner_Empire();
  const bool vehicle = object.Get_Kind() == Space_Object_Kind::Ship ||
                       object.Get_Kind() == Space_Object_Kind::Unit_Group;
  if (!vehicle) return false;
  // Queries 1, 4 and 5 need the object in play while 6 needs the opposite, so icon 6 never appears
  // beside 1, 4 or 5 on a single object.
  switch (query) {
    case 1:
      return !object.Is_Flagged() && !Status_Out_Of_Play(object) &&
             object.Get_Abilities().Has_Ability(owner, Status_Ability_Shipyard);
    case 4:
      return !Status_Out_Of_Play(object) && object.Is_Low_On_Supplies();
    case 5:
      return !Status_Out_Of_Play(object) && object.Has_No_Supplies();
    case 6:
      return Status_Out_Of_Play(object);
    case 7:
      return object.Is_Flagged();
    case 9:
      return object.Get_Status_Byte_1() != 0;
    case 11:
      // One of three sources is enough: the status byte, or a highest value above 0 for either
      // ability. The abilities are asked only when the byte is 0.
      return object.Get_Status_Byte_2() != 0 ||
             object.Get_Abilities().Get_Ability_Highest(owner, Status_Ability_Hostile_Area, 1, 0) >
                 0 ||
             object.Get_Abilities().Get_Ability_Highest(owner, Status_Ability_Hostile_Area_2, 1,
                                                        0) > 0;
    default:
      return false;
  }
}

bool Status_Uses_Queue(const TSpace_Object& object) {
  return object.Has_Active_Construction_Queue();
}

bool Status_Queue_Filled(const TSpace_Object& object) {
  const TConstruction_Queue* queue = object.Get_Construction_Queue();
  // The queue must be in use, exist and hold an entry; the null test has to precede Count().
  return Status_Uses_Queue(object) && queue && queue->Count() > 0;
}

bool Status_Damaged(const TSpace_Object& object) {
  return object.Get_Damage() > 0;
}

// Units of the vehicle type that GeneralReports entry names, for the owner.
bool Status_Carries_Units(const TSpace_Object& object, int entry) {
  const TCargo_Item_List* cargo = object.Get_Cargo();
  if (!cargo) return false;
  return Get_Cargo_Space_Of_Vehicle_Type(*cargo, object.Get_Owner_Empire(), Status_Cargo_Unit,
                                         Report_Text(entry)) > 0;
}

// A unit group whose own units are of the vehicle type that entry names.
bool Status_Group_Of_Type(const TSpace_Object& object, int entry) {
  // Both sides are reduced to a vehicle type, the group's from its unit type and the other from a
  // name in the string table. Changing that text therefore changes what matches.
  return object.Is_Unit_Group_Kind() && Vehicle_Type_From_Unit_Type(object.Get_Unit_Type()) ==
                                            Vehicle_Type_By_Name(Report_Text(entry));
}

bool Status_Carries_Population(const TSpace_Object& object) {
  const TCargo_Item_List* cargo = object.Get_Cargo();
  return cargo && Count_Of_Vehicle_Type(*cargo, Status_Cargo_Population, "") > 0;
}

TSystem* Status_System(std::int32_t id) {
  // Answers null when there is no system list, which lets callers cover a missing list and a
  // missing system with one pointer test.
  return System_List ? System_List->Get_System(id) : nullptr;
}

bool Status_Repair_Here(std::int32_t system_id, std::int32_t sector, std::uint16_t empire) {
  const TSystem* system = Status_System(system_id);
  return system && system->Has_Friendly_Ability_178_In_Sector(empire, sector);
}

// An owned ship, unit group or planet whose sector holds an active object
// that its owner sees fully and treats as an enemy.
bool Status_Contested_Sector(const TSpace_Object& object) {
  const std::uint16_t owner = object.Get_Owner_Empire();
  // With owner 0 there is no empire whose enemies could be looked for, so the sector is not
  // searched.
  if (owner == 0 || !object.Is_Vehicle_Or_Planet()) return false;
  const TSystem* system = Status_System(object.System);
  return system && system->Is_Enemy_In_Sector(object.Sector, owner, true);
}

// Population of a race that breathes another atmosphere than the planet.
bool Status_Unsuited_Population(const TSpace_Object& object) {
  const TPlanet_Owner* colony = object.Get_Planet_Owner();
  if (!colony || !Race_List) return false;
  // Cargo items are numbered from 1, so the loop includes Count() itself.
  for (std::int32_t n = 1; n <= colony->Cargo.Count(); ++n) {
    const TCargo_Item& item = *colony->Cargo.Get_Item(n);
    if (item.Get_Kind() != Status_Cargo_Population) continue;
    std::uint16_t race = 0, empire = 0;
    std::int32_t amount = 0;
    item.Get_Population_Details(race, empire, amount);
    const TRace* breed = Race_List->Get_Race(race);
    // One unsuited race settles the answer. A null breed is passed over rather than counted as
    // unsuited.
    if (breed && !breed->Has_Atmosphere(object.Get_Type_Atmosphere())) return true;
  }
  return false;
}

bool Status_Lacks_Supply_Cover(TSpace_Object& object) {
  TSystem* system = Status_System(object.System);
  if (object.Get_Kind() != Space_Object_Kind::Planet || !object.Is_Colonized() || !system)
    return false;
  // System_List needs no test of its own here: Status_System gave a non-null system, which it does
  // only when the list exists.
  TGalaxy_Abilities& galaxy = System_List->Get_Abilities();
  const std::uint16_t owner = object.Get_Owner_Empire();
  // The abilities object belongs to the system list and is shared, so the source must be set
  // before the question is asked. Here it is the whole system, with 0 in place of a sector, and
  // the icon appears when ability 114 is absent.
  galaxy.Set_Source(owner, system->ID, 0, Ability_Owner::Star_System, system);
  return !galaxy.Has_Ability_114(owner);
}

void Status_Set(TStatus_Icons& icons, int n, bool shown) {
  // n is used unchecked as an index and must lie in 1..24. An icon that is off gets Number 0,
  // which Add_Status_Icon_Help_Areas passes over; icon 7 shown gets Number 7.
  icons[std::size_t(n)].Shown = shown;
  icons[std::size_t(n)].Number = shown ? static_cast<std::uint8_t>(n) : 0;
}

// The vehicle types of icons 15 to 18, 20 and 21 by their GeneralReports entry.
constexpr std::array<std::pair<int, int>, 6> Status_Unit_Icons{
    {{15, 5}, {16, 6}, {17, 7}, {18, 8}, {20, 9}, {21, 10}}};

void Object_Status_Icons(TSpace_Object& object, std::uint16_t viewer, TStatus_Icons& icons) {
  // Icons 11 and 12 are the only ones set below without this condition, so a viewer who is not the
  // owner can see those two at most.
  const bool own = object.Get_Owner_Empire() == viewer;
  const bool has_cargo = object.Get_Cargo() != nullptr;
  const TOrders_List* orders = object.Get_Orders();
  Status_Set(icons, 1, own && Status_Query(object, 1));
  Status_Set(icons, 2, own && orders && orders->Get_Repeat());
  Status_Set(icons, 3, own && orders && orders->First_Order_Is_Sentry());
  // Low supplies and no supplies are separate queries that may both hold; icon 4 then gives way to
  // icon 5.
  Status_Set(icons, 4, own && Status_Query(object, 4) && !Status_Query(object, 5));
  // Query 8 answers false for a single object, so this loop leaves icon 8 off; a fleet sets it
  // from its own Flagged field.
  for (int n : {5, 6, 7, 8, 9}) Status_Set(icons, n, own && Status_Query(object, n));
  Status_Set(icons, 10, own && Status_Queue_Filled(object));
  Status_Set(icons, 11, Status_Query(object, 11));
  Status_Set(icons, 12, Status_Contested_Sector(object));
  // Damage alone lights icon 23. Icon 13 also needs the system to report ability 178 for the
  // viewer in this sector, so a damaged object there shows both.
  Status_Set(
      icons, 13,
      own && Status_Damaged(object) && Status_Repair_Here(object.System, object.Sector, viewer));
  Status_Set(icons, 14, own && Status_Unsuited_Population(object));
  // Each pair holds an icon and the string entry naming its vehicle type, so icon 15 asks for the
  // type of entry 5. Unit groups are left out of these icons.
  for (const auto& [icon, entry] : Status_Unit_Icons)
    Status_Set(
        icons, icon,
        own && has_cargo && !object.Is_Unit_Group_Kind() && Status_Carries_Units(object, entry));
  // Planets are excluded, so a colony's own population does not light this icon.
  Status_Set(icons, 19,
             own && has_cargo && object.Get_Kind() != Space_Object_Kind::Planet &&
                 Status_Carries_Population(object));
  Status_Set(icons, 22, own && Status_Lacks_Supply_Cover(object));
  Status_Set(icons, 23, own && Status_Damaged(object));
}

// Icons 6, 11, 14, 22 and 24 are not set for a fleet and keep the off state that
// Get_Fleet_Status_Icons writes beforehand.
void Fleet_Status_Icons(const TFleet& fleet, std::uint16_t empire, std::uint16_t viewer,
                        TStatus_Icons& icons) {
  std::vector<TSpace_Object*> members;
  fleet.Get_Members(members);
  const bool own = empire == viewer;
  // One passing member is enough to light an icon tested this way, and a fleet without members
  // passes none of these tests.
  const auto any = [&](auto test) {
    return std::any_of(members.begin(), members.end(), [&](TSpace_Object* m) { return test(*m); });
  };
  const auto query = [&](int n) {
    return any([n](TSpace_Object& m) { return Status_Query(m, n); });
  };
  Status_Set(icons, 1, own && query(1));
  Status_Set(icons, 2, own && any([](TSpace_Object& m) {
                         return m.Get_Orders() && m.Get_Orders()->Get_Repeat();
                       }));
  Status_Set(icons, 3, own && any([](TSpace_Object& m) {
                         return m.Get_Orders() && m.Get_Orders()->First_Order_Is_Sentry();
                       }));
  // Both queries look at the whole fleet: with one member low and another out of supplies,
  // query(5) is true, so icon 5 shows and icon 4 does not.
  Status_Set(icons, 4, own && query(4) && !query(5));
  for (int n : {5, 7, 9}) Status_Set(icons, n, own && query(n));
  Status_Set(icons, 8, own && fleet.Flagged != 0);
  Status_Set(icons, 10, own && any([](TSpace_Object& m) { return Status_Queue_Filled(m); }));
  // The one fleet icon that does not depend on `own`, so other viewers can see it too.
  Status_Set(icons, 12, any([](TSpace_Object& m) { return Status_Contested_Sector(m); }));
  const bool damaged = any([](TSpace_Object& m) { return Status_Damaged(m); });
  // Repair is looked up once, at the fleet's own system and Location, not at each member's.
  // Because of `own`, empire and viewer are the same number whenever the lookup is reached.
  Status_Set(icons, 13, own && damaged && Status_Repair_Here(fleet.System, fleet.Location, empire));
  for (const auto& unit : Status_Unit_Icons) {
    const int entry = unit.second;
    Status_Set(icons, unit.first,
               own && any([entry](TSpace_Object& m) { return Status_Carries_Units(m, entry); }));
  }
  Status_Set(icons, 19, own && any([](TSpace_Object& m) { return Status_Carries_Population(m); }));
  Status_Set(icons, 23, own && damaged);
}

TFleet* Status_Fleet(std::uint16_t empire, std::int32_t number) {
  // These tests come before Get_Empire, which is thus called only with a number in 1..Count().
  if (number == 0 || !Empire_List || empire < 1 || empire > Empire_List->Count()) return nullptr;
  TEmpire* owner = Empire_List->Get_Empire(empire);
  // A fleet number that is not in use answers null, and Get_Fleet_Status_Icons then falls back to
  // the single object.
  if (!owner || !owner->Get_Fleets().Is_Fleet_In_Use(number)) return nullptr;
  return owner->Get_Fleets().Get_Fleet(number);
}

// The walk over the icon positions of Draw_Status_Icons and of the help
// areas: visit (x, y, icon) for each shown icon, then step.
template <class Visit>
void Status_Icon_Walk(const TStatus_Icons& icons, const TStatus_Icon_Rect& r,
                      const TStatus_Icon_Walk& walk, std::int32_t x, std::int32_t y, Visit visit) {
  // Draw_Status_Icons works out the same size for its start and its edge test, so the two must
  // agree. With Left 0, Right 50 and 20-pixel icons going right, x runs 0, 20; at 40 the icon
  // would end at 60, so the next one starts at Left, one row on.
  const std::int32_t s = walk.Small ? 14 : 20;
  for (int n = 1; n <= Status_Icon_Count; ++n) {
    // Hidden icons are skipped before the step, so they leave no gap between the shown ones.
    if (!icons[std::size_t(n)].Shown) continue;
    // Nothing ends the walk when the rectangle is full: positions can run past its edge, and the
    // visitor decides what becomes of them.
    visit(x, y, n);
    if (walk.Columns_First) {
      y += walk.Bottom_Up ? -s : s;
      // Going up, the comparison comes to y < Top; going down, the icon's lower edge is held
      // against Bottom. Either way it is the next icon's place that is tested, after the step.
      if (walk.Bottom_Up ? y - s < r.Top - s : y + s > r.Bottom) {
        y = walk.Bottom_Up ? r.Bottom - s : r.Top;
        x += walk.Right_To_Left ? -s : s;
      }
    } else {
      x += walk.Right_To_Left ? -s : s;
      if (walk.Right_To_Left ? x < r.Left : x + s > r.Right) {
        x = walk.Right_To_Left ? r.Right - s : r.Left;
        y += walk.Bottom_Up ? -s : s;
      }
    }
  }
}

}  // namespace

void Get_Fleet_Status_Icons(TSpace_Object* object, std::uint16_t empire, std::int32_t fleet_number,
                            std::uint16_t viewer, TStatus_Icons& icons) {
  // Reset first, because with neither a fleet nor an object nothing below writes to the icons and
  // old states would remain.
  icons.fill(TStatus_Icon_State{});
  if (const TFleet* fleet = Status_Fleet(empire, fleet_number)) {
    Fleet_Status_Icons(*fleet, empire, viewer, icons);
  } else if (object) {
    Object_Status_Icons(*object, viewer, icons);
  }
}

std::int32_t Draw_Status_Icons(const TStatus_Icons& icons, const TStatus_Icon_Rect& rect,
                               const TStatus_Icon_Walk& walk, const TStatus_Icon_Drawer& draw) {
  const std::int32_t s = walk.Small ? 14 : 20;
  // A walk from the right leaves one pixel free at that edge: Right 100 with large icons starts at
  // 79 and ends at 99. The bottom edge is treated the same way when walking up.
  const std::int32_t x = walk.Right_To_Left ? rect.Right - s - 1 : rect.Left;
  const std::int32_t y = walk.Bottom_Up ? rect.Bottom - s - 1 : rect.Top;
  std::int32_t drawn = 0;
  Status_Icon_Walk(icons, rect, walk, x, y, [&](std::int32_t ix, std::int32_t iy, int n) {
    // This return skips one icon, not the rest of the walk. In a rectangle 50 wide and 30 high,
    // with large icons going right and down, two fit at the top; the third, 20 lower, would end at
    // 40 and is dropped, so two are counted.
    if (ix < rect.Left || iy < rect.Top || ix + s > rect.Right || iy + s > rect.Bottom) return;
    // The drawer may be empty: nothing is drawn then, but the icons that fit are still counted.
    if (draw) draw(ix, iy, walk.Small, n);
    ++drawn;
  });
  return drawn;
}

void Add_Status_Icon_Help_Areas(const TStatus_Icons& icons, const TStatus_Icon_Rect& rect,
                                const TStatus_Icon_Walk& walk, const TStatus_Icon_Help_Adder& add) {
  const std::int32_t s = walk.Small ? 14 : 20;
  const std::int32_t x = walk.Right_To_Left ? rect.Right - s - 1 : rect.Left + 1;
  const std::int32_t y = walk.Bottom_Up ? rect.Bottom - 21 : rect.Top + 1;
  Status_Icon_Walk(icons, rect, walk, x, y, [&](std::int32_t ix, std::int32_t iy, int n) {
    const std::uint8_t entry = icons[std::size_t(n)].Number;
    // Calling an empty std::function throws, so the adder is tested together with the entry.
    if (entry > 0 && add) add(ix, iy, entry);
  });
}

std::int32_t Get_Object_Marker_Flags(TSpace_Object* object, std::uint16_t viewer,
                                     TObject_Marker_Flags& flags) {
  // Cleared before the early returns, so a caller that ignores the count never sees flags of an
  // earlier object.
  flags.fill(0);
  if (!object || !Empire_List || viewer < 1 || viewer > Empire_List->Count()) return 0;
  const TEmpire* empire = Empire_List->Get_Empire(viewer);
  if (!empire || object->Get_Owner_Empire() != viewer) return 0;
  const auto& options = empire->Get_Options().Report_Icon_Flags;
  TGalaxy_Abilities* galaxy = System_List ? &System_List->Get_Abilities() : nullptr;
  const auto test = [&](int n) -> bool {
    switch (n) {
      case 1:
        // Markers 1 and 2 divide the queues in use into empty and filled ones, so at most one of
        // the two holds.
        return Status_Uses_Queue(*object) && !Status_Queue_Filled(*object);
      case 2:
        return Status_Queue_Filled(*object);
      case 3:
        return object->Get_Abilities().Has_Ability_114(viewer);
      case 4:
        return false;  // no object keeps a count of its own for this marker
      case 5:
        return Status_Query(*object, 1);
      case 6:
        if (!galaxy) return false;
        // The source is set here as well because Status_Lacks_Supply_Cover points the same shared
        // object at a whole system, while this question concerns the object in its own sector.
        galaxy->Set_Source(viewer, object->System, object->Sector, Ability_Owner::Space_Object,
                           object);
        return galaxy->Has_Ability_176_177_Or_178(viewer);
      case 7:
        return Status_Unsuited_Population(*object);
      default:
        // Markers 8 to 13 map to entries 5 to 10 through n - 3, so marker 8 asks for entry 5. For
        // 8 to 11 a unit group that is itself of that type does not count; for 12 and 13 n > 11
        // holds and the group test is skipped.
        return n <= 13 && Status_Carries_Units(*object, n - 3) &&
               (n > 11 || !Status_Group_Of_Type(*object, n - 3));
    }
  };
  std::int32_t count = 0;
  for (int n = 1; n <= 13; ++n) {
    // The viewer's option is tested first, so the lookups in test(n) run only for markers switched
    // on. Options are indexed by marker number but flags from 0: marker 13 lands in flags[12].
    if (!options[std::size_t(n)] || !test(n)) continue;
    flags[std::size_t(n) - 1] = 1;
    ++count;
  }
  return count;
}

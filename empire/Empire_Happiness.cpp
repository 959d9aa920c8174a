// An empire's happiness events and their end-of-turn processing into each
// colony's anger, with the reports of large totals.

#include "empire/Empire_Happiness.h"

#include <array>
#include <cmath>
#include <map>
#include <set>
#include <utility>

#include "core/Debug_Log.h"
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "empire/Alliance.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/PlanetOwner.h"
#include "empire/PlanetOwner_Support.h"
#include "empire/Politics_PoliticalStatus.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_Happiness.h"
#include "gamedata/Datafile_VehicleUnitTypes.h"
#include "rules/Abilities_Galaxy.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "turn/GameOptions.h"

namespace {

// Kinds run from 1 to this number. Arrays indexed by kind have one slot more, so that a kind is
// its own index and slot 0 stays idle.
constexpr int Kind_Count = 25;
// The report text (section Empire_Happiness) of each kind; 0 none.
constexpr std::array<int, Kind_Count + 1> Report_Texts = {
    0, 4, 5, 6, 7, 8, 11, 13, 22, 23, 24, 25, 26, 26, 27, 27, 28, 29, 30, 9, 10, 31, 32, 33, 0, 9};
// Totals beyond this are examined; beyond the report bound they are logged.
constexpr double Examined_Total = 5;
constexpr double Reported_Total = 20;

// Texts and placeholders of section Empire_Happiness.
constexpr int Debug_Empire_Text = 1;
constexpr int Debug_Change_Text = 2;
constexpr int Planet_Placeholder = 3;
constexpr int System_Placeholder = 34;
constexpr int Kind_Placeholder = 35;

// The unit type of a planet's garrison is the one this text names.
constexpr int Garrison_Type_Text = 9;

constexpr int Rioting_Message = 221;
constexpr int Debug_Switch = 22;
constexpr int Debug_Category = 23;

// The unit type of a garrison; 0 when unknown.
int Garrison_Type() {
  // The type is looked up by its name in the main strings, so the text and the unit type data must
  // agree. A result of 0 makes Count_Garrison count nothing.
  return Vehicle_Unit_Types ? Vehicle_Unit_Types->Find_Type(
                                  Colony_Rules::Text(Sec::GeneralReports, Garrison_Type_Text))
                            : 0;
}

// The garrison's units, of the type given, in a colony's cargo.
std::int32_t Count_Garrison(const TCargo_Item_List& cargo, int type) {
  std::int32_t count = 0;
  // Cargo items are numbered from 1. The type test sits in the loop condition, so an unknown type
  // ends the loop before the first item.
  for (std::int32_t n = 1; type > 0 && n <= cargo.Count(); ++n)
    if (const TCargo_Item* item = cargo.Get_Item(n);
        item->Get_Unit_Payload() && item->Get_Unit_Type_Number() == type)
      ++count;
  return count;
}

// Events of these kinds go into one sum that each colony receives unchanged. Kind 6 is missing
// because its sum is scaled per colony. Kind 20 is a sector kind too, so a colony in the event's
// own sector takes it in both ways.
bool Is_Empire_Wide_A(int kind) {
  return (kind >= 1 && kind <= 5) || kind == 20 || kind == 25 || kind == 7 || kind == 8;
}

// Process_Turn skips these kinds under calm diplomacy. None of them is a system or sector kind, so
// the per-colony pass does not pick them up either.
bool Is_Diplomatic(int kind) {
  return kind >= 6 && kind <= 8;
}

bool Is_Sector_Kind(int kind) {
  return kind == 18 || kind == 20 || kind == 21 || kind == 22;
}

bool Is_System_Kind(int kind) {
  return kind == 9 || kind == 10 || kind == 11 || kind == 19;
}

// Comparisons with NaN are false, so it is let through by name. Report_Total then drops it, as NaN
// is neither above nor below its bounds.
bool Worth_Examining(double total) {
  return std::isnan(total) || total > Examined_Total || total < -Examined_Total;
}

// Ship counts of one turn: per system, and per system and location index.
struct TShip_Presence {
  // The per-system counts include the ships that are also counted by location, so they are totals
  // and not the remainder elsewhere.
  std::map<std::int32_t, std::int32_t> Friendly, Other;
  std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t> Friendly_At, Other_At;
};

// Counting and asking must both convert through here, or the map keys would not match. Without
// settings the sector number itself is the key.
std::int32_t Location_Index(std::int32_t sector) {
  return Game_Settings ? Game_Settings->Get_Location_Index(sector) : sector;
}

std::int32_t Count(const std::map<std::int32_t, std::int32_t>& counts, std::int32_t system) {
  // A lookup with find leaves the map as it is; a missing key means no ships.
  const auto it = counts.find(system);
  return it == counts.end() ? 0 : it->second;
}

std::int32_t Count(const std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t>& counts,
                   std::int32_t system, std::int32_t location) {
  const auto it = counts.find({system, location});
  return it == counts.end() ? 0 : it->second;
}

// Counts one object at most once, as friendly or other. Objects without an owner, outside a
// system, dormant or inactive are left out, as is anything that is not a ship.
void Count_Ship(TShip_Presence& presence, TEmpire& empire, TSpace_Object& object) {
  const std::uint16_t owner = object.Get_Owner_Empire();
  if (owner == 0 || !object.Is_Ship_Kind() || object.System <= 0 || object.Is_Dormant() ||
      object.Is_Inactive())
    return;
  const std::pair<std::int32_t, std::int32_t> place{object.System, Location_Index(object.Sector)};
  // The empire's own ships are friendly and need no political ask. Friendly ships count whatever
  // their visibility, while others count only at visibility 3.
  if (owner == empire.Id ||
      empire.Get_Political_Status().Is_Friendly_To(Political_Target_Empire, owner)) {
    ++presence.Friendly[object.System];
    ++presence.Friendly_At[place];
  } else if (object.Get_Visibility(empire.Id) == 3) {
    ++presence.Other[object.System];
    ++presence.Other_At[place];
  }
}

// Whether asking the status about any empire or alliance leaves its tables
// as they are: they only grow, to the lists' counts, on an ask beyond them.
bool Status_Tables_Complete(const TPolitical_Status& status) {
  return (!Empire_List || status.Get_Empire_Count() >= Empire_List->Count()) &&
         (!Alliance_List || status.Get_Alliance_Count() >= Alliance_List->Count());
}

// The ship counts in the systems of the colonies, the only ones asked. The
// other systems' ships are counted too while an ask about their owners
// could still grow the empire's status tables.
TShip_Presence Count_Ships(TEmpire& empire, const TLongintList& colonies) {
  TShip_Presence presence;
  if (!Space_Object_List) return presence;
  if (!Status_Tables_Complete(empire.Get_Political_Status())) {
    for (int n = 1; n <= Space_Object_List->Get_Count(); ++n)
      Count_Ship(presence, empire, *Space_Object_List->Get_Object_By_Index(n));
    return presence;
  }
  // A set, so that a system with several colonies is walked once. With two colonies and 3 ships
  // there, a plain list would count 6.
  std::set<std::int32_t> systems;
  for (int c = 1; c <= colonies.Count(); ++c)
    if (const TSpace_Object* planet = Space_Object_List->Get_Object_By_ID(colonies.Get_Item(c));
        planet && planet->System > 0)
      systems.insert(planet->System);
  for (const std::int32_t system : systems)
    for (TSpace_Object* object : Space_Object_List->Get_System_Objects(system))
      Count_Ship(presence, empire, *object);
  return presence;
}

}  // namespace

void TEmpire_Happiness::Add_Event(std::uint8_t kind, std::uint16_t value, std::int32_t system,
                                  std::int32_t sector) {
  // The limit is tested on the kinds alone, which is enough because the four lists grow and empty
  // together. Item n of each list belongs to the same event, so a change to one list must be made
  // to all.
  if (Count_Events() >= Most_Pending_Events) return;
  Event_Kinds.Add(kind);
  Event_Values.Add(value);
  Event_Systems.Add(system);
  Event_Sectors.Add(sector);
}

void TEmpire_Happiness::Clear() {
  Event_Kinds.Clear();
  Event_Values.Clear();
  Event_Systems.Clear();
  Event_Sectors.Clear();
}

void TEmpire_Happiness::Assign(const TEmpire_Happiness& other) {
  Event_Kinds.Assign(other.Event_Kinds);
  Event_Values.Assign(other.Event_Values);
  Event_Systems.Assign(other.Event_Systems);
  Event_Sectors.Assign(other.Event_Sectors);
}

void TEmpire_Happiness::Process_Turn() {
  // Without a happiness type there are no weights: the pending events are dropped and no colony
  // changes.
  const THappiness_Type* type = Find_Happiness_Type(m_empire.Happiness_Type_Name);
  if (!type) {
    Clear();
    return;
  }
  // Indexes the type's table directly, so the kind must lie within its bounds; the loops check the
  // event's kind before they call this.
  const auto weight = [type](int kind) {
    return static_cast<double>(type->Event_Values[static_cast<std::size_t>(kind)]);
  };
  const bool calm_diplomacy = Game_Options && Game_Options->Calm_Diplomacy;
  // total_a is the same for each colony. total_b holds kind 6 alone and is scaled by an ability at
  // each colony.
  double total_a = 0, total_b = 0;
  std::array<double, Kind_Count + 1> kind_totals{};
  for (int n = 1; n <= Count_Events(); ++n) {
    const int kind = Event_Kinds.Get_Item(n);
    if (kind < 1 || kind > Kind_Count || (Is_Diplomatic(kind) && calm_diplomacy)) continue;
    const double value = Event_Values.Get_Item(n) * weight(kind);
    if (kind == 6) total_b += value;
    if (Is_Empire_Wide_A(kind)) total_a += value;
    // The reported total of kind 6 is the unscaled sum, since the scale differs from colony to
    // colony.
    if (kind == 6 || Is_Empire_Wide_A(kind)) kind_totals[static_cast<std::size_t>(kind)] += value;
  }
  // Empire-wide totals are reported as system 0. The bound of 5 only selects them; a total of 12
  // is passed on here but stays below the logging bound in Report_Total.
  for (int kind = 1; kind <= Kind_Count; ++kind)
    if (Worth_Examining(kind_totals[static_cast<std::size_t>(kind)]))
      Report_Total(0, kind, kind_totals[static_cast<std::size_t>(kind)]);

  TLongintList colonies;
  // Without a system list the colonies stay empty, which is why the colony loop can use
  // System_List without another test.
  if (System_List) System_List->Get_Player_Colony_IDs(m_empire.Id, colonies);
  const TShip_Presence ships = Count_Ships(m_empire, colonies);
  const int garrison_type = colonies.Count() > 0 ? Garrison_Type() : 0;
  std::map<std::int32_t, std::array<double, Kind_Count + 1>> system_totals;
  std::set<std::int32_t> marked;
  for (int c = 1; c <= colonies.Count() && Space_Object_List; ++c) {
    TSpace_Object* planet = Space_Object_List->Get_Object_By_ID(colonies.Get_Item(c));
    TPlanet_Owner* colony = planet ? planet->Get_Planet_Owner() : nullptr;
    if (!colony) continue;
    // All colonies of one system share this entry, so its sums add up over them. The reference
    // stays valid because a std::map does not move its elements.
    auto& sums = system_totals[planet->System];
    double t = 0;
    // Adds to the colony's change and to the system's report sum at once. Amounts put straight
    // into t, as for kinds 23 and 24, never show up in the system reports.
    const auto add = [&](int kind, double amount) {
      t += amount;
      sums[static_cast<std::size_t>(kind)] += amount;
    };
    TGalaxy_Abilities& galaxy = System_List->Get_Abilities();
    // The source is set to this planet before the two ability reads that follow, here and near the
    // end of the sum.
    galaxy.Set_Source(m_empire.Id, planet->System, planet->Sector, Ability_Owner::Space_Object,
                      planet);
    const double c100 = galaxy.Get_Ability_Highest(planet->Get_Owner_Empire(), 100, 1, 0);
    // Ability 100 counts double as a percentage on kind 6: a value of 25 gives (50 + 100) / 100 =
    // 1.5 times total_b, and 0 leaves it as it is. This assigns t, so it must come before the
    // first add.
    t = total_a + total_b * (2 * c100 + 100) / 100;
    // Exactly one of kinds 23 and 24 applies, by whether the largest group in the cargo is the
    // empire's own; empty cargo gets neither.
    if (colony->Cargo.Count() > 0)
      t += Colony_Rules::Largest_Group_Empire(colony->Cargo) == m_empire.Id ? weight(23)
                                                                            : weight(24);
    // A second pass over the events, now for those in the planet's system. System kinds count for
    // each colony there, sector kinds only where the sector matches too.
    for (int n = 1; n <= Count_Events(); ++n) {
      const int kind = Event_Kinds.Get_Item(n);
      if (Event_Systems.Get_Item(n) != planet->System || kind > Kind_Count) continue;
      const double value = Event_Values.Get_Item(n) * weight(kind);
      if (Is_System_Kind(kind) ||
          (Is_Sector_Kind(kind) && Event_Sectors.Get_Item(n) == planet->Sector))
        add(kind, value);
    }
    const std::int32_t l = Location_Index(planet->Sector);
    const std::int32_t others_here = Count(ships.Other_At, planet->System, l);
    const std::int32_t friends_here = Count(ships.Friendly_At, planet->System, l);
    // Ships at the planet's own location replace the system-wide count instead of adding to it.
    // With 2 others here and 3 elsewhere in the system, only kind 13 applies, times 2; with none
    // here and 3 elsewhere, kind 12 applies, times 3.
    if (others_here > 0)
      add(13, others_here * weight(13));
    else if (Count(ships.Other, planet->System) > 0)
      add(12, Count(ships.Other, planet->System) * weight(12));
    // The same choice for friendly ships, made independently, so a colony can take one kind from
    // each pair.
    if (friends_here > 0)
      add(14, friends_here * weight(14));
    else if (Count(ships.Friendly, planet->System) > 0)
      add(15, Count(ships.Friendly, planet->System) * weight(15));
    if (colony->Cargo.Has_Foreign_Ground_Troops(m_empire.Id)) add(16, weight(16));
    if (const std::int32_t garrison = Count_Garrison(colony->Cargo, garrison_type); garrison > 0)
      add(17, garrison * weight(17));
    if (colony->Plague_Level > 0) add(22, weight(22));
    // Ability 97 lowers the change directly and is not part of the system sums.
    t -= galaxy.Get_Ability_Total(m_empire.Id, 97, 1, 0);
    // Limits come after everything has been added, and each works on its own side of zero: with a
    // Largest_Fall of -10, a change of -14 becomes -10. The system sums keep the unlimited
    // amounts.
    if (t < 0 && t < type->Largest_Fall) t = type->Largest_Fall;
    if (t > 0 && t > type->Largest_Rise) t = type->Largest_Rise;
    if (Debug_Flags[Debug_Switch])
      Write_Debug_Log_Line(Debug_Category,
                           "  " + Colony_Rules::Text(Sec::Empire_Happiness, Debug_Empire_Text) +
                               " " + Int_To_Text(m_empire.Id) + ": " + planet->Get_Name() + " " +
                               Colony_Rules::Text(Sec::Empire_Happiness, Debug_Change_Text) + " " +
                               Real_To_Text(t));
    // The cast cuts toward zero, so 0.9 applies as 0 and -2.7 as -2. A system is reported later
    // only if this returned true for at least one of its colonies.
    if (colony->Apply_Happiness(static_cast<std::int32_t>(t))) marked.insert(planet->System);
    // Read after the change has been applied, so the message reflects the new mood. Colonies
    // without population do not send it.
    if (colony->Get_Colony_Mood_Level() == 1 && colony->Get_Population() > 0)
      Write_Planet_Log(m_empire.Id, *planet, Rioting_Message,
                       {{Sec::Empire_Happiness, Planet_Placeholder, planet->Get_Name(), false}}, 41,
                       3);
  }
  // A marked system reports the sums of all its colonies, including those whose own call returned
  // false.
  for (const std::int32_t system : marked)
    for (int kind = 1; kind <= Kind_Count; ++kind)
      if (const double total = system_totals[system][static_cast<std::size_t>(kind)];
          total > Examined_Total || total < -Examined_Total)
        Report_Total(system, kind, total);
  // Comes last because each colony reads the events again; leaving them would count them a second
  // time next turn.
  Clear();
}

void TEmpire_Happiness::Report_Total(std::int32_t system, int kind, double total) {
  if (kind < 1 || kind > Kind_Count || !Main_Strings) return;
  // Some kinds share a text, such as 12 and 13. Kind 24 has entry 0 and therefore ends at the
  // empty test below.
  const int entry = Report_Texts[static_cast<std::size_t>(kind)];
  const std::string kind_text = entry ? Main_Strings->Get_Text(Sec::Empire_Happiness, entry) : "";
  if (kind_text.empty()) return;
  const bool rise = total > Reported_Total;
  // Both bounds are exclusive: a total of exactly 20 or -20 is not logged.
  if (!rise && !(total < -Reported_Total)) return;
  // A rise of 25 uses message 222 for a system and 223 for the whole empire; a fall of 25 uses 224
  // or 225.
  const int message = rise ? (system == 0 ? 223 : 222) : (system == 0 ? 225 : 224);
  std::string text = Main_Strings->Get_Log_Message_Text(message);
  const auto replace = [&text](int placeholder, const std::string& value) {
    text = Replace_Text(text, Main_Strings->Get_Text(Sec::Empire_Happiness, placeholder), value,
                        Replace_All | Replace_Ignore_Case);
  };
  // Only the messages for a system get a system name; one that cannot be found is replaced by an
  // empty text.
  if (system != 0) {
    const TSystem* found = System_List ? System_List->Get_System(system) : nullptr;
    replace(System_Placeholder, found ? found->Name : std::string());
  }
  replace(Kind_Placeholder, kind_text);
  m_empire.Get_Event_Log().Add_Entry(m_empire.Id, system, 0,
                                     Main_Strings->Get_Log_Message_Title(message), text, 0, "", "",
                                     0, 0, rise ? 47 : 48, 2, 3);
}

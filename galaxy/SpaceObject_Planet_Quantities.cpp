// What changes on a planet: its cached capacities, conditions and resource
// values in both resource modes, plague, capture and the per-turn update.

#include <algorithm>
#include <array>
#include <limits>

#include "core/GameStringUtilities.h"
#include "core/Global_Formats.h"
#include "core/Global_Names.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/PlanetOwner.h"
#include "empire/PlanetOwner_Support.h"
#include "empire/Race.h"
#include "galaxy/Planet_Texts.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceObject_Planet.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_PlanetSize.h"
#include "rules/Abilities_Galaxy.h"
#include "rules/Main_Strings_Sections.h"
#include "turn/GameOptions.h"

namespace {

// Texts of the planet (section SpaceObject_Planet).
constexpr int Quantity_Name_Placeholder = 3;
constexpr int Thousands_Text = 6;
constexpr int Millions_Text = 7;
// Six band texts stand in a row from here: band 1 is entry 8 and band 6 entry 13, just before the
// plague text.
constexpr int First_Band_Text = 8;
constexpr int Plague_Text = 14;
constexpr int Uncolonised_Population_Text = 17;
constexpr int Uncolonised_Count_Text = 18;
constexpr int Uncolonised_Space_Text = 19;
constexpr int Killed_Placeholder = 20;
constexpr int Resource_Placeholder = 21;

// Log messages of the planet.
constexpr int Resources_Full_Message = 200;
constexpr int Plague_Deaths_Message = 201;
constexpr int Plague_Wiped_Out_Message = 202;
constexpr int Conditions_Full_Message = 203;
constexpr int Resource_Spent_Message = 204;
constexpr int Captured_Message = 234;
constexpr int Lost_Message = 235;
// Placeholders of the capture messages (section ExecOrdr).
constexpr int Capture_Planet_Placeholder = 21;
constexpr int Capture_System_Placeholder = 3;
constexpr int Capture_Empire_Placeholder = 10;

constexpr std::uint32_t Display_Colour_Red = 0x000000FF;

// The upper bounds of the conditions bands 1..5; band 6 lies above.
constexpr std::array<float, 5> Band_Bounds = {0.3f, 0.5f, 1.0f, 1.3f, 1.5f};
// Bands count from 1, so entry 0 is only padding; band 4 is the neutral one.
constexpr std::array<std::int32_t, 7> Band_Growth = {0, -20, -5, -2, 0, 2, 5};
// The signs run against Band_Growth: the worse the conditions, the higher the migration modifier.
// Entry 0 is padding here as well.
constexpr std::array<std::int32_t, 7> Band_Migration = {0, 3, 2, 1, 0, -1, -2};

// The base deaths of plague levels 1..5, and of every higher level.
constexpr std::array<std::int32_t, 6> Plague_Base_Deaths = {0, 10, 50, 100, 150, 300};
constexpr std::int32_t Worst_Plague_Deaths = 500;

// The abilities that change each resource value per turn.
constexpr std::array<std::uint16_t, 3> Resource_Change_Abilities = {104, 105, 106};

// Chooses between the two resource modes. When true, resource values are amounts that production
// uses up; when false, or without game options, they are percentages.
bool Finite_Resources() {
  return Game_Options && Game_Options->Finite_Resources;
}

std::string Text(int entry) {
  return Colony_Rules::Text(Sec::SpaceObject_Planet, entry);
}

TPlanet_Log_Text Planet_Name(const TPlanet& planet) {
  return {Sec::SpaceObject_Planet, Quantity_Name_Placeholder, planet.Name, true};
}

// The lowest and the highest value of the resource mode.
// Without game settings only negative values are refused.
void Resource_Range(std::int32_t& low, std::int32_t& high) {
  // These limits stand when no settings are loaded, so callers get a usable range in either case.
  low = 0;
  high = std::numeric_limits<std::int32_t>::max();
  if (!Game_Settings) return;
  const TGame_Settings& s = *Game_Settings;
  low = Finite_Resources() ? s.Planet_Value_Step_2 : s.Planet_Value_Step_1;
  high = Finite_Resources() ? s.Planet_Value_Threshold_2 : s.Planet_Value_Threshold_1;
}

// Without a colony a fixed text takes the place of the used amount, while the capacity is still
// shown.
std::string Used_Of_Capacity(bool colonised, double used, double capacity) {
  return (colonised ? Real_Thousands_To_Text(static_cast<float>(used))
                    : Text(Uncolonised_Space_Text)) +
         " / " + Real_Thousands_To_Text(static_cast<float>(capacity));
}

// Kills population from the first groups on, removing emptied groups, and
// answers how many died.
std::int32_t Kill_Population(TCargo_Item_List& cargo, std::int32_t deaths) {
  std::int32_t killed = 0;
  for (TCargo_Item_Population* group : Colony_Rules::Groups(cargo)) {
    // The second term is what is still to be killed. With groups of 30 and 50 and 40 deaths, the
    // first group loses 30 and the second 10; with 100 deaths both are emptied and the answer is
    // 80, not 100.
    const std::int32_t dying = std::min(group->Amount, deaths - killed);
    group->Amount -= dying;
    killed += dying;
  }
  // Emptied groups go only after the walk, so the cargo list does not change under the loop.
  Colony_Rules::Remove_Empty_Groups(cargo);
  return killed;
}

}  // namespace

// ---- Capacities ----

TGalaxy_Abilities* TPlanet::m_owner_galaxy() const {
  // The galaxy's abilities are one shared object that is pointed at a source before it is asked.
  // Each call points it at this planet and its present owner, so use the answer at once and do not
  // keep it across calls that may set another source.
  if (!System_List) return nullptr;
  TGalaxy_Abilities& galaxy = System_List->Get_Abilities();
  // The questions only read the planet.
  galaxy.Set_Source(Get_Owner_Empire(), System, Sector, Ability_Owner::Space_Object,
                    const_cast<TPlanet*>(this));
  return &galaxy;
}

// Without a system list the total is 0, which leaves the sums it is added to unchanged.
double TPlanet::m_owner_total(std::uint16_t type) const {
  TGalaxy_Abilities* galaxy = m_owner_galaxy();
  return galaxy ? galaxy->Get_Ability_Total(Get_Owner_Empire(), type, 1, 0) : 0;
}

std::int32_t TPlanet::m_owner_key_sum(std::uint16_t type) const {
  TGalaxy_Abilities* galaxy = m_owner_galaxy();
  return galaxy ? galaxy->Key_Sum(Get_Owner_Empire(), type, 0) : 0;
}

// Reads one figure of the planet's size record, from the alternative set while the colony is
// domed. Figure 1 has fields of its own; 2 to 5 index the value tables without a range check, so
// callers must keep to the known numbers. A planet without a size record yields 0.
double TPlanet::m_size_value(int value) const {
  const TPlanet_Size* size = Get_Size();
  if (!size) return 0;
  const bool domed = Is_Domed();
  if (value == 1) return domed ? size->Alternative_Capacity : size->Capacity;
  const auto n = static_cast<std::size_t>(value);
  return domed ? size->Alternative_Values[n] : size->Values[n];
}

// One population group whose race lacks this atmosphere is enough to dome the whole colony. It is
// worked out on each question, so a change in the population shifts the capacities at once. Groups
// whose race cannot be found are passed over.
bool TPlanet::Is_Domed() const {
  if (!m_colony) return false;
  const std::uint8_t atmosphere = Get_Atmosphere();
  for (const TCargo_Item_Population* group : Colony_Rules::Groups(m_colony->Cargo)) {
    const TRace* race = Race_List ? Race_List->Get_Race(group->Race_Id) : nullptr;
    if (race && !race->Has_Atmosphere(atmosphere)) return true;
  }
  return false;
}

void TPlanet::Recalculate_Values() {
  if (m_colony) m_colony->Recalculate();
  const std::uint16_t owner = Get_Owner_Empire();
  TGalaxy_Abilities* galaxy = m_owner_galaxy();
  // Either of the two abilities is enough to set the flag.
  Supply_Ability_Flag = galaxy && (galaxy->Get_Ability_Highest(owner, 52, 1, 0) > 0 ||
                                   galaxy->Get_Ability_Highest(owner, 53, 1, 0) > 0);
  // Cleared first, so that a planet without a size record does not keep capacities from an earlier
  // calculation.
  Supply_Storage = Ordnance_Storage = 0;
  if (Get_Size()) {
    Supply_Storage = static_cast<float>(m_size_value(4) + m_owner_total(174));
    Ordnance_Storage = static_cast<float>(m_size_value(5) + m_owner_total(81));
  }
  // This one is asked of the object's own abilities, not of the galaxy's like the values above.
  Concealment_Level =
      static_cast<std::int32_t>(Get_Abilities().Get_Ability_Highest(owner, 150, 1, 0));
}

// Kinds 1 to 5 follow the numbering of m_size_value, and kind 0 is the sum of kinds 2 and 3. A
// kind above 5 has no room.
double TPlanet::Get_Cargo_Capacity_By_Kind(std::uint8_t kind) const {
  if (!Get_Size() || kind > 5) return 0;
  // Applies a percentage change and drops the fraction: a space of 250 with +15 gives 287.5 and so
  // 287. A change below -100 counts as -100 and leaves 0. With no change the space is returned as
  // it is, fraction included.
  const auto scaled = [this](double space, std::uint16_t scale) {
    const double p = m_owner_total(scale);
    return p == 0 ? space
                  : static_cast<double>(
                        static_cast<std::int64_t>(space * std::max(0.0, p + 100) / 100));
  };
  switch (kind) {
    case 0:
      return Get_Cargo_Capacity_By_Kind(2) + Get_Cargo_Capacity_By_Kind(3);
    case 1:
      // The setting multiplies only the size's own capacity; the owner's ability total is added
      // unscaled, and only on an owned planet.
      return m_size_value(1) * (Game_Settings ? Game_Settings->Cargo_Factor_2 : 1) +
             (Get_Owner_Empire() != 0 ? m_owner_total(90) : 0);
    case 2:
      return scaled(m_size_value(2) + m_owner_total(228), 229);
    case 3:
      return scaled(m_size_value(3) + m_owner_total(167), 168);
    case 4:
      // Kinds 4 and 5 use the same sums as Supply_Storage and Ordnance_Storage in
      // Recalculate_Values, but worked out afresh. Change both places together.
      return m_size_value(4) + m_owner_total(174);
    default:
      return m_size_value(5) + m_owner_total(81);
  }
}

// Population counts its amounts; facilities and units the space they take
// (a facility its space formula, a unit its design's tonnage), the measure
// the capacities, a built unit's room test and the drop orders use.
double TPlanet::Get_Cargo_Used_By_Kind(std::uint8_t kind) const {
  if (!m_colony) return 0;
  // Mirrors kind 0 of the capacities, so that used and free space stay comparable.
  if (kind == 0) return Get_Cargo_Used_By_Kind(2) + Get_Cargo_Used_By_Kind(3);
  double used = 0;
  const TCargo_Item_List& cargo = m_colony->Cargo;
  for (std::int32_t n = 1; n <= cargo.Count(); ++n)
    if (const TCargo_Item* item = cargo.Get_Item(n); item->Kind == kind) {
      const TCargo_Item_Population* group = item->Population();
      used += group ? group->Amount : item->Get_Cargo_Space(Get_Owner_Empire());
    }
  return used;
}

// The result is not held at 0: 120 used of a capacity of 100 gives -20, which can happen when the
// capacity shrinks under an existing colony.
double TPlanet::Get_Cargo_Free_By_Kind(std::uint8_t kind) const {
  return Get_Cargo_Capacity_By_Kind(kind) - Get_Cargo_Used_By_Kind(kind);
}

std::int32_t TPlanet::Get_Maximum_Population() const {
  if (!Get_Size()) return 0;
  // Built from the same two figures as capacity kind 1, but without Cargo_Factor_2. Each part
  // loses its fraction before the addition, so 100.6 and 10.6 give 110.
  return static_cast<std::int32_t>(m_size_value(1)) +
         (Get_Owner_Empire() != 0 ? static_cast<std::int32_t>(m_owner_total(90)) : 0);
}

std::int32_t TPlanet::Get_Population() const {
  return m_colony ? m_colony->Get_Population() : 0;
}

std::string TPlanet::Get_Population_Text() const {
  return m_colony ? m_colony->Get_Population_Summary_Text() : Text(Uncolonised_Population_Text);
}

std::string TPlanet::Get_Population_Capacity_Text() const {
  return Used_Of_Capacity(Is_Colonized(), Get_Cargo_Used_By_Kind(1), Get_Cargo_Capacity_By_Kind(1));
}

std::string TPlanet::Get_Unit_Space_Text() const {
  return Used_Of_Capacity(Is_Colonized(), Get_Cargo_Used_By_Kind(3), Get_Cargo_Capacity_By_Kind(3));
}

std::string TPlanet::Get_Facility_Space_Text() const {
  return Used_Of_Capacity(Is_Colonized(), Get_Cargo_Used_By_Kind(2), Get_Cargo_Capacity_By_Kind(2));
}

// What is shown is the structure left over the full structure of that kind of cargo, so the two
// count texts below fall with damage and do not tell the number of items.
std::string TPlanet::m_structure_text(std::uint8_t kind) const {
  if (!m_colony) return Text(Uncolonised_Count_Text);
  const TCargo_Item_List& cargo = m_colony->Cargo;
  return Real_Thousands_To_Text(static_cast<float>(cargo.Get_Current_Structure_Of_Kind(kind))) +
         " / " + Real_Thousands_To_Text(static_cast<float>(cargo.Get_Max_Structure_Of_Kind(kind)));
}

std::string TPlanet::Get_Facility_Count_Text() const {
  return m_structure_text(Cargo_Kind::Facility);
}

std::string TPlanet::Get_Unit_Count_Text() const {
  return m_structure_text(Cargo_Kind::Unit);
}

std::int32_t TPlanet::Get_Resource_Store_1() const {
  // The settings supply a base that is added to the owner's ability sum; without settings only the
  // sum counts.
  return m_owner_key_sum(15) + (Game_Settings ? Game_Settings->Planet_Value_201 : 0);
}

std::int32_t TPlanet::Get_Resource_Store_2() const {
  return m_owner_key_sum(14) + (Game_Settings ? Game_Settings->Planet_Value_202 : 0);
}

std::int32_t TPlanet::Get_Resource_Store_3() const {
  // The third store has no base in the settings and rests on abilities alone.
  return m_owner_key_sum(12);
}

// ---- Conditions ----

void TPlanet::Set_Conditions(bool notify, float value) {
  // The value is kept within 0 and the maximum. Only a value above the maximum is logged; one that
  // lands exactly on it is stored without a message.
  if (value < 0) {
    Conditions = 0;
  } else if (value > Planet_Conditions_Maximum) {
    Conditions = Planet_Conditions_Maximum;
    if (notify && m_colony)
      Write_Planet_Log(m_colony->Owner, *this, Conditions_Full_Message, {Planet_Name(*this)}, 35,
                       5);
  } else {
    Conditions = value;
  }
}

// The sum is lifted to the floor before it is set, so a loss larger than the present conditions
// ends at the floor and not at 0.
void TPlanet::Add_Conditions(bool notify, float amount) {
  Set_Conditions(notify, std::max(Conditions + amount, Planet_Conditions_Added_Floor));
}

void TPlanet::Scale_Conditions(std::int32_t percent, bool notify) {
  // An unchanged scale leaves at once, so it neither lifts conditions that lie under the floor nor
  // writes a message.
  if (percent == 100) return;
  Set_Conditions(notify, std::max(Conditions * static_cast<float>(percent) / 100,
                                  Planet_Conditions_Added_Floor));
}

// A bound belongs to the band above it: conditions of 0.4 are band 2, while 0.5 is already band 3
// and 1.0 band 4. At 1.5 and above no bound matches and the answer is 6, so the result is a valid
// index into the band tables.
int Planet_Conditions_Band(float conditions) {
  for (std::size_t n = 0; n < Band_Bounds.size(); ++n)
    if (conditions < Band_Bounds[n]) return static_cast<int>(n) + 1;
  return 6;
}

int TPlanet::Get_Conditions_Band() const {
  return Planet_Conditions_Band(Conditions);
}

std::int32_t TPlanet::Get_Conditions_Growth_Modifier() const {
  return Band_Growth[static_cast<std::size_t>(Get_Conditions_Band())];
}

std::int32_t TPlanet::Get_Conditions_Migration_Modifier() const {
  return Band_Migration[static_cast<std::size_t>(Get_Conditions_Band())];
}

float TPlanet::Get_Conditions_Loyalty_Modifier() const {
  if (!Game_Settings) return 0;
  const TGame_Settings& s = *Game_Settings;
  const std::array<float, 6> values = {s.Planet_Factor_1, s.Planet_Factor_2, s.Planet_Factor_3,
                                       s.Planet_Factor_4, s.Planet_Factor_5, s.Planet_Factor_6};
  // This table has no padding entry, unlike Band_Growth, so band 1 reads index 0.
  return values[static_cast<std::size_t>(Get_Conditions_Band() - 1)];
}

std::string TPlanet::Get_Conditions_Text(bool short_form) const {
  std::string text = Text(First_Band_Text + Get_Conditions_Band() - 1);
  // The short form leaves the plague out even when the colony has one.
  if (m_colony && m_colony->Plague_Level > 0 && !short_form)
    text += " " + Text(Plague_Text) + " " + m_colony->Get_Plague_Name();
  return text;
}

std::uint32_t TPlanet::Get_Display_Colour() const {
  return m_colony && m_colony->Plague_Level > 0 ? Display_Colour_Red : Display_Colour_White;
}

// ---- Resource values ----

void TPlanet::Set_Resource_Value(int resource, std::int32_t value, bool notify) {
  // Resources count from 1 while the array counts from 0; any other number is ignored without a
  // message.
  if (resource < 1 || resource > 3) return;
  std::int32_t low = 0, high = 0;
  Resource_Range(low, high);
  // A negative value becomes 0 even when the lower limit is higher: with a lower limit of 10, -5
  // is stored as 0 but 5 as 10. The inner maximum keeps the bounds in order, since std::clamp is
  // undefined when the lower bound exceeds the upper.
  Resource_Values[resource - 1] = value < 0 ? 0 : std::clamp(value, low, std::max(low, high));
  // The message needs all three values at the upper limit. It depends on the state and not on a
  // change, so each notifying call on a full planet writes it again.
  const bool full = std::all_of(std::begin(Resource_Values), std::end(Resource_Values),
                                [high](std::int32_t v) { return v >= high; });
  if (full && notify && m_colony)
    Write_Planet_Log(m_colony->Owner, *this, Resources_Full_Message, {Planet_Name(*this)}, 42, 5);
}

void TPlanet::Scale_Resource_Values(std::int32_t percent, bool notify) {
  for (int resource = 1; resource <= 3; ++resource) {
    const std::int32_t value = Get_Resource_Value(resource);
    // In the finite mode the percentage applies to the amount, so 150 turns 2000 into 3000. In the
    // other mode its distance from 100 is added as points, so 150 turns 60 into 110.
    const std::int32_t scaled = Finite_Resources()
                                    ? static_cast<std::int32_t>(percent / 100.0 * value)
                                    : value + percent - 100;
    // Values that stay the same are not set again, which also avoids repeating the message of a
    // full planet.
    if (scaled != value) Set_Resource_Value(resource, scaled, notify);
  }
}

void TPlanet::Add_Resource_Value(int resource, bool notify, std::int32_t amount) {
  const std::int32_t value = Get_Resource_Value(resource);
  if (amount != 0) Set_Resource_Value(resource, value + amount, notify);
}

void TPlanet::Deplete_Resources(bool notify) {
  // Only finite resources run out; in the percentage mode mining leaves the values alone.
  if (!Finite_Resources() || !m_colony) return;
  TFive_Reals production{};
  m_colony->Compute_Production(true, production);
  for (int resource = 1; resource <= 3; ++resource) {
    std::int32_t& value = Resource_Values[resource - 1];
    // The first three entries of the production match resources 1 to 3. Fractions are dropped, so
    // less than one whole unit uses up nothing.
    const auto used = static_cast<std::int32_t>(production[static_cast<std::size_t>(resource - 1)]);
    const std::int32_t before = value;
    // Written straight to the field and not through Set_Resource_Value, whose lower limit would
    // stop a deposit from running dry. With 500 left and 700 used the result is 0.
    value = value > used ? value - used : 0;
    // Testing the earlier value makes the message appear once, in the turn the deposit runs out.
    if (before > 0 && value < 1 && notify)
      Write_Planet_Log(
          m_colony->Owner, *this, Resource_Spent_Message,
          {Planet_Name(*this),
           {Sec::SpaceObject_Planet, Resource_Placeholder, Resource_Type_Name(resource), false}},
          43, 5);
  }
}

std::string Resource_Amount_Text(std::int32_t value, int section, int thousands_entry,
                                 int millions_entry) {
  if (!Finite_Resources()) return Int_To_Text(value) + "%";
  const auto thousands = [](double amount) {
    // Rounds up to whole thousands, so that a small remainder does not show as none: 2500 gives 3,
    // and 0 stays 0.
    return static_cast<std::int32_t>(amount / 1000 + 0.999);
  };
  const auto text = [section](int entry) { return Colony_Rules::Text(section, entry); };
  const std::int32_t shown = thousands(value);
  // The rounding is applied a second time to reach millions: 2345678 becomes 2346 thousands and is
  // then shown as 3 with the millions text.
  if (shown >= 1000) return Int_To_Text(thousands(shown)) + text(millions_entry);
  return Int_To_Text(shown) + text(thousands_entry);
}

std::string TPlanet::Get_Resource_Value_Text(int resource) const {
  return Resource_Amount_Text(Get_Resource_Value(resource), Sec::SpaceObject_Planet, Thousands_Text,
                              Millions_Text);
}

double TPlanet::Get_Planet_Total() const {
  // Percentages are multiplied by 1000, so 80, 100 and 120 give 300000; finite amounts are added
  // as they stand.
  const double unit = Finite_Resources() ? 1 : 1000;
  return (static_cast<double>(Resource_Values[0]) + Resource_Values[1] + Resource_Values[2]) * unit;
}

void TPlanet::Update_Planet_Per_Turn() {
  if (!m_colony) return;
  // Conditions and resource values change only on game dates divisible by 10; the atmosphere work
  // further down is tried on every call.
  if (Current_Game_Date % 10 == 0) {
    // The ability total is a percentage of the present conditions: 5 lifts 0.8 to 0.84. The floor
    // of 0.1 lets a planet at 0 recover, since a percentage of nothing would leave it there.
    if (const double t = m_owner_total(91); t > 0)
      Set_Conditions(true, static_cast<float>(std::max(0.1, Conditions + t / 100 * Conditions)));
    for (int resource = 1; resource <= 3; ++resource) {
      const std::int32_t value = Get_Resource_Value(resource);
      const double total =
          m_owner_total(Resource_Change_Abilities[static_cast<std::size_t>(resource - 1)]);
      // The total is a percentage in the finite mode and plain points in the other: a total of 3
      // turns 2000 into 2060, or 80 into 83. The change loses its fraction before it is added.
      const std::int32_t changed =
          value + static_cast<std::int32_t>(Finite_Resources() ? total / 100 * value : total);
      if (changed != value) Set_Resource_Value(resource, changed, true);
    }
  }
  TGalaxy_Abilities* galaxy = m_owner_galaxy();
  // The highest ability value counts, not the sum, and is passed on tenfold: a value of 3 gives
  // 30.
  const auto turns = static_cast<std::int32_t>(
      galaxy ? 10 * galaxy->Get_Ability_Highest(Get_Owner_Empire(), 83, 1, 0) : 0);
  if (turns > 0) m_colony->Convert_Atmosphere(turns, Stellar_Type);
}

// ---- Plague and capture ----

void TPlanet::Apply_Plague() {
  if (!m_colony || !m_colony->Get_Owner_Empire_Object() || m_colony->Plague_Level == 0 ||
      m_colony->Get_Population() <= 0)
    return;
  const std::uint8_t level = m_colony->Plague_Level;
  // Level 0 has already returned, so the table's padding entry is never used. Level 3 reads 100,
  // and level 6 or above falls past the table to 500.
  const std::int32_t base =
      level < Plague_Base_Deaths.size() ? Plague_Base_Deaths[level] : Worst_Plague_Deaths;
  // Adds up to a fifth at random, so level 3 asks for 100 to 120 deaths.
  const std::int32_t deaths = Random_Integer(base, base + base / 5);
  const std::int32_t killed = deaths > 0 ? Kill_Population(m_colony->Cargo, deaths) : 0;
  if (killed > 0) {
    const TPlanet_Log_Text name{Sec::SpaceObject_Planet, Quantity_Name_Placeholder, Name, false};
    // Asked after the deaths, to choose between the message of a wiped out population and the one
    // that tells the number killed.
    if (m_colony->Get_Population() < 1) {
      m_colony->Reset_Anger();
      Write_Planet_Log(m_colony->Owner, *this, Plague_Wiped_Out_Message, {name}, 37, 5);
    } else {
      Write_Planet_Log(
          m_colony->Owner, *this, Plague_Deaths_Message,
          {{Sec::SpaceObject_Planet, Killed_Placeholder, Int_To_Text(killed), false}, name}, 37, 5);
    }
  }
  // Comes last because the messages still read the colony. Losing the population alone does not
  // end a colony that holds other cargo.
  Remove_Colony_If_Empty();
}

void TPlanet::Remove_Colony_If_Empty() {
  // Supplies and ordnance do not keep a colony alive by themselves.
  if (m_colony && !m_colony->Cargo.Has_Cargo_Besides_Supplies_Ordnance()) Remove_Colony();
}

// Hands the colony over with its cargo, but drops the orders and the construction queue of the old
// owner. It does not check whether the new owner already holds it; Apply_Damage does that before
// it calls.
void TPlanet::Transfer_Colony(std::uint16_t new_owner, bool log) {
  if (!m_colony) return;
  // Kept before the owner is overwritten, as the queue lists and both messages still need it.
  const std::uint16_t old_owner = m_colony->Owner;
  m_colony->Owner = new_owner;
  m_colony->Orders.Clear();
  m_colony->Cargo.Set_Owner_Empire_All(new_owner);
  m_colony->Cargo.Mark_Designs_Seen(new_owner, Current_Game_Date);
  m_colony->Construction_Queue.Reset();
  Update_Owners_Queue_Lists(old_owner, new_owner);
  TEmpire* taker = Empire_List ? Empire_List->Get_Empire(new_owner) : nullptr;
  if (taker && taker->Get_Ministers().Control_New_Assets) Set_Flagged(1);
  // Has to follow the change of owner, because the ability totals behind the cached values are
  // asked for the present owner.
  Recalculate_Values();
  Enter_System_As_Owner(new_owner);
  if (!log) return;
  const TSystem* system = System_List ? System_List->Get_System(System) : nullptr;
  const std::string system_name = system ? system->Name : std::string();
  // Writes one side's message with the other side as the empire named in it. If that empire cannot
  // be found, its placeholder text is left out, but its number is still passed along.
  const auto write = [&](std::uint16_t to, std::uint16_t other, int message, std::uint8_t kind) {
    const TEmpire* other_empire = Empire_List ? Empire_List->Get_Empire(other) : nullptr;
    const std::string other_name = other_empire ? other_empire->Get_Empire_Full_Name() : "";
    const TPlanet_Log_Text place{Sec::ExecOrdr, Capture_System_Placeholder, system_name, false};
    const TPlanet_Log_Text planet{Sec::ExecOrdr, Capture_Planet_Placeholder, Name, true};
    if (other_empire)
      Write_Planet_Log(
          to, *this, message,
          {planet, place, {Sec::ExecOrdr, Capture_Empire_Placeholder, other_name, false}}, kind, 4,
          {0, {}, {}, 1, other});
    else
      Write_Planet_Log(to, *this, message, {planet, place}, kind, 4, {0, {}, {}, 1, other});
  };
  write(new_owner, old_owner, Captured_Message, 17);
  write(old_owner, new_owner, Lost_Message, 14);
}

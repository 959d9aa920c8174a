// The colony record: creation, copying, its stream record, ownership,
// dormancy, shields, plague, atmosphere conversion and its texts.

#include "empire/PlanetOwner.h"

#include <algorithm>
#include <array>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Formats.h"
#include "core/Value_Streams.h"
#include "empire/CargoItem.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/PlanetOwner_Support.h"
#include "empire/Race.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceObject_Planet.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_ShieldAndArmorLevels.h"
#include "gamedata/Datafile_StellarObjTypes.h"
#include "rules/Abilities_Galaxy.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

TEmpire_From_Planet_Maker Create_Empire_From_Planet;

namespace {

// Texts of the colony record (section PlanetOwner).
constexpr int Rate_Unit_Text = 1;
constexpr int Mood_Exempt_Text = 2;
// Mood level 1 has this entry and higher levels follow it, up to entry 8 before the plague names
// begin.
constexpr int First_Mood_Text = 3;
constexpr int First_Plague_Text = 9;
// The entry holds the mark that stands for the planet's name inside a message, not a name.
constexpr int Planet_Name_Placeholder = 14;
constexpr int Plague_Levels = 5;
// Entry 15 is likewise a mark: Fill_Damage_Lines replaces it with the percentage in entries 28 and
// 29.
constexpr int Facility_Damage_Text = 28, Unit_Damage_Text = 29, Damage_Percent_Placeholder = 15;
// Log messages of the colony record.
constexpr int Plague_Cured_Message = 4;
constexpr int Atmosphere_Converted_Message = 5;

// Conversion_Counter is a byte. This cap keeps it from running past 255 and starting again at 0.
constexpr std::uint8_t Most_Conversion_Turns = 200;

}  // namespace

// The settings are taken at once, so that a new colony has its starting sensor values before the
// first Recalculate.
TPlanet_Owner::TPlanet_Owner(TPlanet& planet)
    : Cargo(planet), Construction_Queue(&planet), m_planet(planet), m_abilities(*this) {
  m_cache_settings();
}

std::int32_t TPlanet_Owner::Get_Planet_Id() const {
  return m_planet.Id;
}

// These are the base values that Recalculate raises. Without game settings the fields keep what
// they hold.
void TPlanet_Owner::m_cache_settings() {
  if (!Game_Settings) return;
  Sensor_Level = Game_Settings->Colony_Start_Byte_1;
  Sensor_Range = Game_Settings->Colony_Start_Word;
  Dormant_Concealment_Level = Game_Settings->Colony_Start_Byte_2;
}

// Copies the colony but not its tie to a planet. Combat_Flag and the two ability flags are not
// copied; Recalculate sets them.
void TPlanet_Owner::Assign(const TPlanet_Owner& other) {
  Owner = other.Owner;
  Colony_Type = other.Colony_Type;
  Plague_Level = other.Plague_Level;
  Dormant = other.Dormant;
  Conversion_Counter = other.Conversion_Counter;
  Sensor_Level = other.Sensor_Level;
  Sensor_Range = other.Sensor_Range;
  Dormant_Concealment_Level = other.Dormant_Concealment_Level;
  Cargo.Assign(other.Cargo, false);
  Construction_Queue.Assign(other.Construction_Queue, true, false);
  Orders.Assign(other.Orders);
  Homeworld = other.Homeworld;
  Flagged = other.Flagged;
  Shields = other.Shields;
  Maximum_Shields = other.Maximum_Shields;
  Shield_Regeneration = other.Shield_Regeneration;
}

// A partial record leaves out the owner, the plague level and the shields. Load must be given the
// same flag, as the record does not show its form. Sensor values, maximum shields and regeneration
// are not stored in either form, because Recalculate works them out.
bool TPlanet_Owner::Save(TWriter& writer, bool partial) const {
  if (!partial) Stream_Write_Byte(writer, static_cast<std::uint8_t>(Owner));
  Stream_Write_Text(writer, Colony_Type);
  if (!partial) Stream_Write_Byte(writer, Plague_Level);
  Stream_Write_Boolean(writer, Dormant);
  Stream_Write_Byte(writer, Conversion_Counter);
  Cargo.Save(writer);
  Construction_Queue.Save_To_Stream(writer);
  Orders.Save(writer);
  Stream_Write_Boolean(writer, Homeworld);
  Stream_Write_Boolean(writer, Flagged);
  if (!partial) Stream_Write_Single(writer, Shields);
  return true;
}

bool TPlanet_Owner::Load(TReader& reader, bool partial) {
  // A game error while reading becomes a false result, as does a part that fails to load. Fields
  // read before it keep their new values.
  try {
    if (!partial) Owner = Stream_Read_Byte(reader);
    Colony_Type = Stream_Read_Text(reader);
    if (!partial) Plague_Level = Stream_Read_Byte(reader);
    Dormant = Stream_Read_Boolean(reader);
    Conversion_Counter = Stream_Read_Byte(reader);
    // Must come after the owner is read and before the parts load. In a partial load it takes the
    // owner the colony already has.
    Loading_Empire_Id = Owner;
    if (!Colony_Cargo::Load(Cargo, reader) || !Construction_Queue.Load_From_Stream(reader) ||
        !Orders.Load(reader))
      return false;
    Homeworld = Stream_Read_Boolean(reader);
    Flagged = Stream_Read_Boolean(reader);
    if (!partial) Shields = Stream_Read_Single(reader);
    return true;
  } catch (const EGame_Error&) {
    return false;
  }
}

// The starting group joins whatever the cargo already holds, since nothing is cleared here; 0 or
// less adds no group. Recalculate comes last because its ability queries use the new owner.
void TPlanet_Owner::Set_Owner(std::uint16_t empire, std::uint16_t race,
                              std::int32_t starting_population, const std::string& colony_type,
                              bool homeworld) {
  Owner = empire;
  if (starting_population > 0) {
    Colony_Rules::Add_Group(Cargo, {race, empire, starting_population,
                                    Colony_Rules::Default_Anger(), Colony_Rules::Full_Loyalty});
  }
  Colony_Type = colony_type;
  Homeworld = homeworld;
  Recalculate();
}

// The owner's ministers can flag all of the empire's colonies at once through Force_Control.
// Without an owner empire only the colony's own flag counts.
bool TPlanet_Owner::Is_Flagged() const {
  if (Flagged) return true;
  TEmpire* empire = Get_Owner_Empire_Object();
  return empire && empire->Get_Ministers().Force_Control;
}

TEmpire* TPlanet_Owner::Get_Owner_Empire_Object() const {
  return Empire_List ? Empire_List->Get_Empire(Owner) : nullptr;
}

// Sight is rebuilt by the system's own update once systems keep it.
void TPlanet_Owner::Go_Dormant() {
  Dormant = true;
}

void TPlanet_Owner::Wake_Up() {
  Dormant = false;
}

// Kind 1 fills the shields at once. Kind 2 adds a thousandth of the regeneration for each unit of
// amount, up to the maximum: with regeneration 2000 and amount 30, shields of 10 rise by 60 to 70,
// or stop at 50 if that is the maximum.
void TPlanet_Owner::Pass_Time(std::uint8_t time_kind, std::int32_t amount) {
  if (time_kind == 1) Shields = static_cast<float>(Maximum_Shields);
  if (time_kind == 2 && Shield_Regeneration > 0)
    Shields = std::min(Shields + Shield_Regeneration / 1000 * static_cast<float>(amount),
                       static_cast<float>(Maximum_Shields));
}

// The galaxy's ability object is shared, and its source is set to this colony on each call. Use
// the result straight away, before another caller sets a different source. Null without a system
// list.
TGalaxy_Abilities* TPlanet_Owner::m_galaxy() {
  if (!System_List) return nullptr;
  TGalaxy_Abilities& galaxy = System_List->Get_Abilities();
  galaxy.Set_Source(Owner, m_planet.System, m_planet.Sector, Ability_Owner::Colony, this);
  return &galaxy;
}

std::int32_t TPlanet_Owner::m_highest(std::uint16_t type) {
  TGalaxy_Abilities* galaxy = m_galaxy();
  return galaxy ? static_cast<std::int32_t>(galaxy->Get_Ability_Highest(Owner, type, 1, 0)) : 0;
}

void TPlanet_Owner::Recalculate() {
  // Puts the sensor values back to their base first, because the results below can only raise
  // them. With a base of 1 and an ability of 3 the level is 3; once the ability is gone, it must
  // return to 1 and not stay at 3.
  m_cache_settings();
  // The sensor level, concealment level and sensor range come from one
  // gathering of the colony's abilities, the shields from another.
  std::array<TAbility_Amount_Request, 3> highest{{{142, 1, 0}, {9, 1, 0}, {143, 1, 0}}};
  // The first total becomes the maximum shields, the second their regeneration.
  std::array<TAbility_Amount_Request, 2> shields{{{145, 2, 0}, {148, 2, 0}}};
  TGalaxy_Abilities* galaxy = m_galaxy();
  if (galaxy) {
    galaxy->Get_Ability_Highests(Owner, highest, 0);
    galaxy->Get_Ability_Totals(Owner, shields, 0);
  }
  const auto at_least = [](std::int32_t value, const TAbility_Amount_Request& request) {
    return std::max<std::int32_t>(value, static_cast<std::int32_t>(request.Result));
  };
  Sensor_Level = static_cast<std::uint8_t>(at_least(Sensor_Level, highest[0]));
  Dormant_Concealment_Level =
      static_cast<std::uint8_t>(at_least(Dormant_Concealment_Level, highest[1]));
  Sensor_Range = static_cast<std::uint16_t>(at_least(Sensor_Range, highest[2]));
  Maximum_Shields = static_cast<std::int32_t>(shields[0].Result);
  // A lower maximum cuts the present shields, but a higher one does not fill them; Pass_Time does
  // that.
  Shields = std::min(Shields, static_cast<float>(Maximum_Shields));
  Shield_Regeneration = shields[1].Result;
  Combat_Flag = 1;
  Ability_176_Flag = galaxy && galaxy->Has_Any_Ability_Of_Types(Owner, 176, 177, 178, 0, 0);
  Ability_156_Flag = galaxy && galaxy->Has_Ability_Of_Type(Owner, 156);
  // A dormant colony that no longer meets the conditions wakes here, so dormancy is checked again
  // at every recalculation.
  if (Dormant && !Can_Go_Dormant()) Wake_Up();
}

// ---- Plague and atmosphere ----

void TPlanet_Owner::Infect(std::uint8_t level) {
  // An infection never lowers the level: level 2 on a colony at level 3 leaves 3.
  Plague_Level = std::max(Plague_Level, level);
}

// The plague ends whether or not it is logged. The messages need a curer that is a known empire;
// without one the owner is not told either. An owner who cures its own colony gets one message,
// not two.
void TPlanet_Owner::Cure_Plague(std::uint16_t curer, bool log) {
  Plague_Level = 0;
  if (!log || !Empire_List || !Empire_List->Get_Empire(curer)) return;
  const TPlanet_Log_Text name{Sec::PlanetOwner, Planet_Name_Placeholder, m_planet.Get_Name(),
                              false};
  Write_Planet_Log(curer, m_planet, Plague_Cured_Message, {name}, 36, 5);
  if (curer != Owner) Write_Planet_Log(Owner, m_planet, Plague_Cured_Message, {name}, 36, 5);
}

// Each call counts one step towards the change. With turns at 3, the first three calls bring the
// counter to 1, 2 and 3; the fourth makes it 4, which is above 3, so the planet converts and the
// counter returns to 0.
void TPlanet_Owner::Convert_Atmosphere(std::int32_t turns, std::uint16_t planet_type) {
  const TStellar_Object_Type* type = Get_Stellar_Object_Type(planet_type);
  if (!type || !type->Planet_Details) return;
  // Stays 0 if no race is found. The race is that of the largest population group, or the owner
  // empire's race on a colony without population.
  std::uint8_t target = 0;
  const std::uint16_t race_id = Get_Population() > 0 ? Colony_Rules::Largest_Group_Race(Cargo)
                                                     : Colony_Rules::Empire_Race(Owner);
  if (const TRace* race = Race_List ? Race_List->Get_Race(race_id) : nullptr)
    target = race->Atmosphere;
  // Leaves the counter as it is when the atmosphere already suits the race.
  if (type->Planet_Details->Atmosphere == target) return;
  ++Conversion_Counter;
  if (Conversion_Counter > turns) {
    // Reset before the search, so if no type fits, the whole wait starts again.
    Conversion_Counter = 0;
    std::vector<int> candidates;
    // Only the atmosphere may change: a candidate has the same size and physical type as the
    // present planet type.
    for (int n = 1; n <= Stellar_Object_Type_Count; ++n)
      if (const TStellar_Object_Type* other = Get_Stellar_Object_Type(n);
          other && other->Kind == Stellar_Kind::Planet && other->Planet_Details &&
          other->Planet_Details->Planet_Size == type->Planet_Details->Planet_Size &&
          other->Planet_Details->Physical_Type == type->Planet_Details->Physical_Type &&
          other->Planet_Details->Atmosphere == target)
        candidates.push_back(n);
    if (candidates.empty()) return;
    // The draw runs from 1 to the number of candidates, so 1 is taken off for the index: three
    // candidates give 0 to 2.
    const int chosen = candidates[static_cast<std::size_t>(
        Random_Integer(1, static_cast<std::int32_t>(candidates.size())) - 1)];
    // The type changes before the message is built, so the picture and portrait are asked for
    // after the conversion.
    m_planet.Set_Stellar_Type(static_cast<std::uint16_t>(chosen));
    Write_Planet_Log(Owner, m_planet, Atmosphere_Converted_Message,
                     {{Sec::PlanetOwner, Planet_Name_Placeholder, m_planet.Get_Name(), false}}, 4,
                     5, {6, m_planet.Get_Picture_File(4), m_planet.Get_Portrait_File(4)});
  } else if (Conversion_Counter > Most_Conversion_Turns) {
    Conversion_Counter = Most_Conversion_Turns;
  }
}

std::string TPlanet_Owner::Get_Plague_Name() const {
  // Levels 1 to 5 take entries 9 to 13; any other level, such as 0 for no plague, has no name.
  if (Plague_Level < 1 || Plague_Level > Plague_Levels) return {};
  return Colony_Rules::Text(Sec::PlanetOwner, First_Plague_Text + Plague_Level - 1);
}

// ---- Texts ----

std::string TPlanet_Owner::Get_Mood_Text(std::uint16_t race, bool bracketed) const {
  // Returns before the brackets are added, so an empty colony gives no text and not an empty pair
  // of brackets.
  if (Get_Population() <= 0) return {};
  const std::string text =
      m_mood_exempt(race)
          ? Colony_Rules::Text(Sec::PlanetOwner, Mood_Exempt_Text)
          : Colony_Rules::Text(Sec::PlanetOwner, First_Mood_Text + Get_Mood_Level(race) - 1);
  return bracketed ? "(" + text + ")" : text;
}

std::string TPlanet_Owner::Get_Growth_Text(std::uint16_t race) {
  return Int_To_Text(Get_Growth_Rate(race)) + Colony_Rules::Text(Sec::PlanetOwner, Rate_Unit_Text);
}

std::string TPlanet_Owner::Get_Migration_Text(std::uint16_t race) {
  return Int_To_Text(Get_Migration_Rate(race)) +
         Colony_Rules::Text(Sec::PlanetOwner, Rate_Unit_Text);
}

std::string TPlanet_Owner::Get_Loyalty_Text(std::uint16_t race) const {
  // A race without a group here shows as 0%.
  const TCargo_Item_Population* group = Colony_Rules::Last_Group_Of_Race(Cargo, race);
  return Int_To_Text(group ? static_cast<std::int32_t>(group->Rate) : 0) + "%";
}

std::string TPlanet_Owner::Get_Population_Summary_Text() const {
  return Population_To_Text(Get_Population()) + " / " +
         Population_To_Text(m_planet.Get_Maximum_Population());
}

// Adds one text for each population group without clearing the list. Fill_Growth_Texts goes
// through the groups the same way, so the entries of two lists that start empty belong together by
// position.
void TPlanet_Owner::Fill_Mood_Texts(std::vector<std::string>& list) const {
  for (const TCargo_Item_Population* group : Colony_Rules::Groups(Cargo))
    list.push_back(Get_Mood_Text(group->Race_Id, false));
}

void TPlanet_Owner::Fill_Growth_Texts(std::vector<std::string>& list) {
  for (const TCargo_Item_Population* group : Colony_Rules::Groups(Cargo))
    list.push_back(Get_Growth_Text(group->Race_Id));
}

// Adds up to two lines, facilities before units, each for the total damage of its kind. Units of
// other empires in the cargo are left out.
void TPlanet_Owner::Fill_Damage_Lines(std::vector<std::string>& list) const {
  std::int64_t facility_damage = 0, facility_structure = 0, unit_damage = 0, unit_structure = 0;
  for (std::int32_t n = 1; n <= Cargo.Count(); ++n) {
    const TCargo_Item& item = *Cargo.Get_Item(n);
    if (item.Get_Kind() == Cargo_Kind::Facility) {
      facility_damage += item.Get_Damage();
      facility_structure += item.Get_Max_Structure();
    } else if (item.Get_Kind() == Cargo_Kind::Unit && item.Get_Unit_Empire() == Owner) {
      unit_damage += item.Get_Damage();
      unit_structure += item.Get_Max_Structure();
    }
  }
  const auto line = [&list](int entry, std::int64_t damage, std::int64_t structure) {
    // No damage gives no line. Otherwise the share is kept within 1 to 100: 250 of 1000 gives 25,
    // 1 of 1000 would round down to 0 and shows 1, and damage without any structure counts as 100.
    if (damage < 1) return;
    const std::int64_t percent =
        structure < 1 ? 100 : std::clamp<std::int64_t>(damage * 100 / structure, 1, 100);
    list.push_back(Replace_Text(Colony_Rules::Text(Sec::PlanetOwner, entry),
                                Colony_Rules::Text(Sec::PlanetOwner, Damage_Percent_Placeholder),
                                Int_To_Text(std::int32_t(percent)),
                                Replace_All | Replace_Ignore_Case));
  };
  line(Facility_Damage_Text, facility_damage, facility_structure);
  line(Unit_Damage_Text, unit_damage, unit_structure);
}

// Gathers from the planet's inherent abilities, the colony's cargo and the planet's second
// abilities, in that order. The caller's empire and place are replaced by the planet's own in a
// copy, so the query passed in stays unchanged. Carried_Units_Only is set in a further copy, so
// that limit reaches the cargo alone.
void TPlanet_Owner_Abilities::Collect_Abilities(const TAbility_Query& query) {
  TPlanet& planet = m_colony.Get_Planet();
  TAbility_Query own = query;
  own.Empire = planet.Get_Owner_Empire();
  own.System = planet.System;
  own.Location = planet.Sector;
  planet.Get_Inherent_Abilities().Collect_Abilities(own);
  TAbility_Query carried = own;
  carried.Carried_Units_Only = true;
  m_colony.Cargo.Get_Abilities().Collect_Abilities(carried);
  planet.Get_Second_Abilities().Collect_Abilities(own);
}

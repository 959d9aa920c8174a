// The colony's production: its five production values, the resources it
// extracts, the texts of the modifiers, and the enemy test that stops it.

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <span>
#include <vector>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "empire/Empire.h"
#include "empire/PlanetOwner.h"
#include "empire/PlanetOwner_Support.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SolarSystem_Walks.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Planet.h"
#include "gamedata/Datafile_GameSettings.h"
#include "rules/Abilities_Galaxy.h"
#include "rules/Main_Strings_Sections.h"
#include "turn/GameOptions.h"

namespace {

constexpr std::uint16_t Resource_Extraction_Ability = 156;
constexpr std::uint16_t Extraction_Modifier_Ability = 157;
// The position is the production value, 0 to 4. Base_Abilities and Modifier_Abilities must keep
// the same order, since m_produce applies modifier n to value n.
constexpr std::array<std::uint16_t, 5> Base_Abilities = {129, 130, 108, 109, 128};
constexpr std::array<std::uint16_t, 5> Modifier_Abilities = {132, 133, 111, 112, 131};
// These two and the star abilities feed only production values 0 and 1; the other three values
// have no such part.
constexpr std::array<std::uint16_t, 2> Resource_Abilities = {69, 70};
constexpr std::array<std::uint16_t, 2> Star_Abilities = {152, 153};

// Texts of the modifier lines (section PlanetOwner).
constexpr int Mood_Template = 16;
constexpr int Population_Template = 17;
constexpr int Resource_Template = 27;
constexpr int Mood_Value_Placeholder = 15;
constexpr int Population_Value_Placeholder = 18;
constexpr int Direction_Placeholder = 24;
constexpr int Raised_Text = 25;
constexpr int Lowered_Text = 26;
constexpr int Hostile_Text = 19;

// The totals production asks of one colony, all from one gathering of its
// abilities: the base values, the modifiers, the resources and the per-star
// values, in that order; requests asked along with them follow.
constexpr std::size_t Modifier_Requests = Base_Abilities.size();
// With the arrays as they stand, the modifiers start at 5, the resources at 10, the star values at
// 12, and the extra requests at 14.
constexpr std::size_t Resource_Requests = Modifier_Requests + Modifier_Abilities.size();
constexpr std::size_t Star_Requests = Resource_Requests + Resource_Abilities.size();
constexpr std::size_t Production_Requests = Star_Requests + Star_Abilities.size();
// Requests asked along with production that need no other buffer.
constexpr std::size_t Buffered_Extra_Requests = 4;

// Writes the requests in the order the offsets above assume; a change here has to be made there
// too. The span must hold at least Production_Requests entries.
void Fill_Production_Requests(std::span<TAbility_Amount_Request> requests) {
  std::size_t at = 0;
  for (const auto* types : {&Base_Abilities, &Modifier_Abilities})
    for (const std::uint16_t type : *types) requests[at++] = {type, 1, 0};
  for (const auto* types : {&Resource_Abilities, &Star_Abilities})
    for (const std::uint16_t type : *types) requests[at++] = {type, 1, 0};
}

bool Resources_Are_Finite() {
  return Game_Options && Game_Options->Finite_Resources;
}

// The two percents of the population table's first row that the
// population does not exceed; 100 each without such a row.
void Population_Percents(std::int32_t population, std::int32_t& production,
                         std::int32_t& resources) {
  // Set first, so that both percents are valid on every way out, including a population above the
  // last limit.
  production = resources = 100;
  if (!Game_Settings) return;
  const auto& table = Game_Settings->Colony_Modifier_Table;
  // Row 0 is skipped. The first fitting row wins, so the limits have to rise: with rows up to 100
  // and up to 500, a population of 100 takes the first and 101 the second.
  for (std::size_t n = 1; n < table.size(); ++n)
    if (table[n].Limit >= population) {
      production = table[n].Percent_1;
      resources = table[n].Percent_2;
      return;
    }
}

// The template with its value placeholder replaced by percent - 100 and its
// direction by the raised or the lowered text.
std::string Modifier_Line(int template_entry, int value_placeholder, std::int32_t percent) {
  const auto text = [](int entry) { return Colony_Rules::Text(Sec::PlanetOwner, entry); };
  // A percent of 85 puts -15 in place of the value and chooses the lowered text. Exactly 100 would
  // also read as lowered, but Fill_Modifier_Texts asks for no line then.
  std::string line = Replace_Text(text(template_entry), text(value_placeholder),
                                  Int_To_Text(percent - 100), Replace_All | Replace_Ignore_Case);
  return Replace_Text(line, text(Direction_Placeholder),
                      text(percent <= 100 ? Lowered_Text : Raised_Text),
                      Replace_All | Replace_Ignore_Case);
}

}  // namespace

std::int32_t TPlanet_Owner::Get_Mood_Production_Percent() const {
  // 100 means unchanged, so without settings the mood has no effect.
  if (!Game_Settings) return 100;
  return Game_Settings->Colony_Value[static_cast<std::size_t>(Get_Colony_Mood_Level())];
}

bool TPlanet_Owner::Is_Enemy_Present() const {
  const TSystem* system = System_List ? System_List->Get_System(m_planet.System) : nullptr;
  // With no system or object list there is nobody to find, and production goes on.
  if (!system || !Space_Object_List) return false;
  // The owner is asked first: most objects beside a colony are its owner's,
  // and the owner needs no sector or base check.
  return System_Walks::Has_Object(*system, [&](const TSpace_Object& object) {
    // Unowned objects, the owner's own, the planet itself, objects in other sectors and bases do
    // not count; what remains stops production only if its owner is hostile.
    const std::uint16_t other = object.Get_Owner_Empire();
    if (other == 0 || other == Owner || &object == &m_planet ||
        !object.Occupies_Sector(system->ID, m_planet.Sector) || object.Is_Base())
      return false;
    return Colony_Rules::Is_Hostile(Owner, other);
  });
}

void TPlanet_Owner::Compute_Production(bool without_stars, TFive_Reals& values) {
  values.fill(0);
  TGalaxy_Abilities* galaxy = m_galaxy();
  // The enemy test comes last because it walks the system's objects, and the cheaper tests often
  // settle the matter.
  if (!galaxy || Get_Colony_Mood_Level() == 1 || Get_Population() <= 0 || Is_Enemy_Present())
    return;
  m_produce(*galaxy, without_stars, {}, values);
}

void TPlanet_Owner::Compute_Production_With(bool without_stars, bool enemy_present,
                                            std::span<TAbility_Amount_Request> extra,
                                            TFive_Reals& values) {
  // Cleared before anything can return, so the caller never reads old values.
  values.fill(0);
  TGalaxy_Abilities* galaxy = m_galaxy();
  if (!galaxy) return;
  // An idle colony still has its extra requests answered, here by a gathering of their own. Only
  // without a galaxy do they stay as they were.
  if (Get_Colony_Mood_Level() == 1 || Get_Population() <= 0 || enemy_present)
    galaxy->Get_Ability_Totals(Owner, extra, 0);
  else
    m_produce(*galaxy, without_stars, extra, values);
}

// Gathers the colony's abilities once, then works out the base, resource and star parts of each
// value separately and adds them at the end. The tests for riot, population and enemies belong to
// the callers.
void TPlanet_Owner::m_produce(TGalaxy_Abilities& galaxy, bool without_stars,
                              std::span<TAbility_Amount_Request> extra, TFive_Reals& values) {
  std::array<TAbility_Amount_Request, Production_Requests + Buffered_Extra_Requests> buffer;
  std::vector<TAbility_Amount_Request> larger;
  std::span<TAbility_Amount_Request> totals(buffer);
  // Up to 4 extra requests fit the buffer of 18. With 6, the vector takes all 20; it is sized
  // before the span is set on it, as a later resize could leave the span dangling.
  if (extra.size() > Buffered_Extra_Requests) {
    larger.resize(Production_Requests + extra.size());
    totals = larger;
  }
  // Trimmed to the requests really made, so that unfilled buffer entries are not asked for.
  totals = totals.first(Production_Requests + extra.size());
  Fill_Production_Requests(totals);
  std::copy(extra.begin(), extra.end(), totals.begin() + Production_Requests);
  galaxy.Get_Ability_Totals(Owner, totals, 0);
  // Hands the answers back in the caller's own order.
  std::copy(totals.begin() + Production_Requests, totals.end(), extra.begin());

  TFive_Reals base{}, resources{}, stars{};
  std::array<std::int32_t, 5> modifiers{};
  const TSystem* system = System_List ? System_List->Get_System(m_planet.System) : nullptr;
  const std::int32_t star_count = without_stars || !system ? 0 : system->Count_Stars();
  std::int32_t population_percent = 100, resource_percent = 100;
  Population_Percents(Get_Population(), population_percent, resource_percent);
  // The deviations from 100 are added, not multiplied: mood 120 and population 90 give 20 - 10 =
  // 10, which is then added to each value's own modifier.
  const std::int32_t common = Get_Mood_Production_Percent() - 100 + population_percent - 100;
  for (std::size_t n = 0; n < values.size(); ++n) {
    base[n] = totals[n].Result;
    modifiers[n] = static_cast<std::int32_t>(totals[Modifier_Requests + n].Result) + common;
  }
  for (std::size_t n = 0; n < Resource_Abilities.size(); ++n) {
    resources[n] = totals[Resource_Requests + n].Result;
    // The star abilities count per star, so the part is 0 without a system or when the caller
    // leaves the stars out.
    stars[n] = totals[Star_Requests + n].Result * star_count;
  }
  const bool finite = Resources_Are_Finite();
  // Without finite resources the planet's value is a percentage of richness: a value of 50 halves
  // the extraction. This comes before the modifiers, the cap for finite resources after them.
  for (std::size_t n = 0; n < 3 && !finite; ++n)
    resources[n] =
        Round_Even(m_planet.Get_Resource_Value(static_cast<int>(n) + 1) / 100.0 * resources[n]);
  for (std::size_t n = 0; n < values.size(); ++n) {
    // Each part is rounded by itself. With a modifier of 10, parts of 50 and 20 become 55 and 22;
    // a modifier of -100 or less gives 0 rather than a negative output.
    if (modifiers[n] == 0) continue;
    const std::int32_t percent = modifiers[n] + 100;
    for (TFive_Reals* part : {&base, &resources, &stars})
      (*part)[n] = percent <= 0 ? 0 : Round_Even((*part)[n] * percent / 100);
  }
  // Here the planet's value is the stock that is left. The cap must follow the modifiers, or a
  // bonus could extract more than the planet holds.
  for (std::size_t n = 0; n < 3 && finite; ++n)
    resources[n] = std::min<double>(resources[n], m_planet.Get_Resource_Value(int(n) + 1));
  for (std::size_t n = 0; n < values.size(); ++n) values[n] = base[n] + resources[n] + stars[n];
}

void TPlanet_Owner::Get_Resource_Production(TResource_Amounts& amounts) {
  amounts.fill(0);
  TGalaxy_Abilities* galaxy = m_galaxy();
  if (Get_Colony_Mood_Level() == 1 || Get_Population() <= 0) return;
  std::array<std::int32_t, 3> modifiers{};
  // A colony with the extraction ability uses its own amounts and modifier. Any other colony falls
  // back on the settings' three amounts, with a modifier of 0.
  if (galaxy && galaxy->Has_Ability_Of_Type(Owner, Resource_Extraction_Ability)) {
    const auto modifier = static_cast<std::int32_t>(
        galaxy->Get_Ability_Total(Owner, Extraction_Modifier_Ability, 1, 0));
    for (std::size_t n = 0; n < amounts.size(); ++n) {
      // The ability names the resource in its first amount, so n + 1 picks out resources 1 to 3,
      // and the total is taken over the second.
      amounts[n] = static_cast<std::int32_t>(galaxy->Get_Ability_Total_Where_Amount(
          Owner, Resource_Extraction_Ability, 2, 1, static_cast<float>(n + 1), 0));
      modifiers[n] = modifier;
    }
  } else if (Game_Settings) {
    amounts = {Game_Settings->Empire_Start_Value_2, Game_Settings->Empire_Start_Value_3,
               Game_Settings->Value_110};
  }
  std::int32_t population_percent = 100, resource_percent = 100;
  Population_Percents(Get_Population(), population_percent, resource_percent);
  // A computer empire's rates follow the game's rate multiplier of its bonus level.
  const TEmpire* empire = Get_Owner_Empire_Object();
  const double factor = empire && empire->Is_Computer_Controlled() && Game_Options
                            ? Game_Options->Get_Computer_Maintenance_Factor()
                            : 1.0;
  for (std::size_t n = 0; n < amounts.size(); ++n) {
    double amount = amounts[n];
    // Fractions are dropped after each of the two steps. An amount of 250 with q = 5 gives 262.5,
    // cut to 262, and a factor of 1.5 then gives 393.
    if (const std::int32_t q = modifiers[n] + resource_percent - 100; q != 0)
      amount = std::trunc(amount * std::max(0, q + 100) / 100);
    amount = std::trunc(amount * factor);
    // Limited while still a double, because converting a value beyond the integer's range is
    // undefined.
    amounts[n] = static_cast<std::int32_t>(std::clamp(amount, 0.0, double{INT32_MAX}));
  }
}

// Appends to the list without clearing it, and leaves out any percent of exactly 100, so an
// undisturbed colony adds no lines.
void TPlanet_Owner::Fill_Modifier_Texts(std::vector<std::string>& list) {
  std::int32_t population_percent = 100, resource_percent = 100;
  Population_Percents(Get_Population(), population_percent, resource_percent);
  if (const std::int32_t mood = Get_Mood_Production_Percent(); mood != 100)
    list.push_back(Modifier_Line(Mood_Template, Mood_Value_Placeholder, mood));
  if (population_percent != 100)
    list.push_back(
        Modifier_Line(Population_Template, Population_Value_Placeholder, population_percent));
  if (resource_percent != 100)
    list.push_back(
        Modifier_Line(Resource_Template, Population_Value_Placeholder, resource_percent));
  if (Is_Enemy_Present()) list.push_back(Colony_Rules::Text(Sec::PlanetOwner, Hostile_Text));
}

// The colony's population rules: mood, growth, loyalty and revolt,
// conversion of foreign population, migration and anger.

#include <algorithm>

#include "core/Global.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/PlanetOwner.h"
#include "empire/PlanetOwner_Support.h"
#include "empire/Race.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Planet.h"
#include "gamedata/Datafile_GameSettings.h"
#include "rules/Abilities_Galaxy.h"
#include "rules/Main_Strings_Sections.h"

namespace {

// Abilities of the population rules.
constexpr std::uint16_t Mood_Exempt_Ability = 116;
constexpr std::uint16_t Race_Growth_Ability = 122;
constexpr std::uint16_t Race_Growth_Bonus_Ability = 118;
constexpr std::uint16_t Race_Loyalty_Ability = 120;
constexpr std::uint16_t Race_Migration_Ability = 123;
constexpr std::uint16_t Calming_Ability = 119;

// The loyalty below which a colony may revolt, the chance (one in five),
// and the most empires a game holds before no new one can rise.
constexpr float Revolt_Loyalty = 2;
constexpr std::int32_t Revolt_Draw = 5;
constexpr std::uint16_t Most_Players_For_Revolt = 20;
constexpr int Revolt_Message = 244;
constexpr int Planet_Name_Placeholder = 3;  // of Empire_Happiness

// The growth change of mood levels 1..6 (level 1 stops growth anyway).
constexpr std::int32_t Mood_Growth[7] = {0, 0, -5, -2, 0, 2, 5};

// The conversion step of a loyalty and then of an anger.
std::int32_t Loyalty_Step(float loyalty) {
  // The bounds are exclusive, so a loyalty of exactly 80 gives 2 and only a higher one gives 3.
  // The higher the loyalty, the faster the people convert.
  return loyalty > 80 ? 3 : loyalty > 60 ? 2 : loyalty > 40 ? 1 : loyalty > 20 ? 0 : -1;
}

// Runs opposite to Loyalty_Step: calm people convert faster. A group with loyalty 90 and anger 10
// gets 3 + 2 = 5 from the two steps, one with loyalty 10 and anger 90 gets -1 - 2 = -3.
std::int32_t Anger_Step(std::int32_t anger) {
  return anger > 80 ? -2 : anger > 60 ? -1 : anger > 40 ? 0 : anger > 20 ? 1 : 2;
}

// The settings' loyalty change for a mood level. The level must come from Get_Mood_Level_Of_Anger,
// whose answers 1..6 are used as the index unchecked.
float Mood_Loyalty(int level) {
  return Game_Settings ? Game_Settings->Population_Band_Value[static_cast<std::size_t>(level)] : 0;
}

// The last empire whose race is the race; nullptr when none.
const TEmpire* Last_Empire_Of_Race(std::uint16_t race) {
  // Walks down from the highest list number, so the first match is the last empire of that race.
  // Empty slots are skipped.
  for (int n = Empire_List ? Empire_List->Count() : 0; n >= 1; --n)
    if (const TEmpire* empire = Empire_List->Get_Empire(n); empire && empire->Race_Id == race)
      return empire;
  return nullptr;
}

}  // namespace

// Tests the bands from the angriest level on and takes the first limit the anger reaches, so the
// limits have to fall from level 1 to level 4. Were they 80, 60, 40 and 20, an anger of 65 would
// miss the first, reach the second and give level 2.
int TPlanet_Owner::Get_Mood_Level_Of_Anger(std::int32_t anger) {
  if (!Game_Settings) return 4;
  const auto& limit = Game_Settings->Population_Band_Limit;
  for (int level = 1; level <= 4; ++level)
    if (anger >= limit[static_cast<std::size_t>(level)]) return level;
  // Limit 5 works the other way round from the first four: an anger below it gives the best level,
  // 6, and anything from it up to limit 4 gives 5.
  return anger < limit[5] ? 6 : 5;
}

// Each group adds its share of the population times its anger, cut to a whole number before it is
// summed. Three equal groups of anger 50 give 16 + 16 + 16 = 48, not 50. An unpopulated colony
// answers 0, which also avoids the division by zero.
std::int32_t TPlanet_Owner::Get_Weighted_Anger() const {
  const double total = Get_Population();
  std::int32_t anger = 0;
  if (total <= 0) return 0;
  for (const TCargo_Item_Population* group : Colony_Rules::Groups(Cargo))
    anger += static_cast<std::int32_t>(group->Amount / total * group->Happiness);
  return anger;
}

// Same sum as Get_Weighted_Anger over the groups' loyalty, with the same cut per group; the float
// returned is therefore a whole number. Update_Loyalty tests it against the revolt limit.
float TPlanet_Owner::Get_Weighted_Loyalty() const {
  const double total = Get_Population();
  std::int32_t loyalty = 0;
  if (total <= 0) return 0;
  for (const TCargo_Item_Population* group : Colony_Rules::Groups(Cargo))
    loyalty += static_cast<std::int32_t>(group->Amount / total * group->Rate);
  return static_cast<float>(loyalty);
}

// When the colony has no group of the race, the anger counts as 0, so the answer is the level of a
// perfectly calm people.
int TPlanet_Owner::Get_Mood_Level(std::uint16_t race) const {
  const TCargo_Item_Population* group = Colony_Rules::Last_Group_Of_Race(Cargo, race);
  return Get_Mood_Level_Of_Anger(group ? group->Happiness : 0);
}

int TPlanet_Owner::Get_Colony_Mood_Level() const {
  return Get_Mood_Level_Of_Anger(Get_Weighted_Anger());
}

void TPlanet_Owner::Count_Groups_By_Mood(TMood_Counts& counts) const {
  counts.fill(0);
  // Counts groups, not people: a group of 1 weighs as much as a group of 500.
  for (const TCargo_Item_Population* group : Colony_Rules::Groups(Cargo))
    ++counts[static_cast<std::size_t>(Get_Mood_Level_Of_Anger(group->Happiness))];
}

std::int32_t TPlanet_Owner::m_race_total(std::uint16_t race_id, std::uint16_t empire,
                                         std::uint16_t type) const {
  // An unknown race contributes 0, so callers can add the result without a test of their own.
  TRace* race = Race_List ? Race_List->Get_Race(race_id) : nullptr;
  return race ? static_cast<std::int32_t>(
                    race->Get_Abilities().Get_Ability_Total(empire, type, 1, 0))
              : 0;
}

bool TPlanet_Owner::m_mood_exempt(std::uint16_t race_id) const {
  TRace* race = Race_List ? Race_List->Get_Race(race_id) : nullptr;
  return race && race->Get_Abilities().Has_Ability_Of_Type(Owner, Mood_Exempt_Ability);
}

// The rate is in thousandths per call of Grow_Population. It sums the race's own value, the mood
// change, the planet's conditions, the race's two growth abilities and the colony's highest values
// of abilities 98 and 101.
std::int32_t TPlanet_Owner::Get_Growth_Rate(std::uint16_t race_id) {
  const TRace* race = Race_List ? Race_List->Get_Race(race_id) : nullptr;
  std::int32_t rate = race ? race->Growth_Value : 0;
  const bool exempt = m_mood_exempt(race_id);
  const int mood = Get_Mood_Level(race_id);
  // Exempt races take neither this change nor the stop at mood level 1 below.
  if (!exempt) rate += Mood_Growth[mood];
  rate +=
      m_planet.Get_Conditions_Growth_Modifier() + m_race_total(race_id, Owner, Race_Growth_Ability);
  rate += m_highest(98) + m_highest(101);
  rate += m_race_total(race_id, Owner, Race_Growth_Bonus_Ability);
  // These cases override the whole sum: no bonus makes a rioting, empty or plagued colony grow.
  if ((!exempt && mood == 1) || Get_Population() <= 0 || Plague_Level > 0) return 0;
  // A negative sum becomes 0, so a poor rate halts growth but never shrinks a group; the upper end
  // of 100 means 10 % per call.
  return std::clamp(rate, 0, 100);
}

void TPlanet_Owner::Grow_Population() {
  if (Get_Population() < 1) return;
  for (TCargo_Item_Population* group : Colony_Rules::Groups(Cargo)) {
    const double rate = Get_Growth_Rate(group->Race_Id) / 1000.0;
    // Read again for each group, because the growth of the groups before it has already used up
    // room. Earlier groups are thus served first when the planet is nearly full.
    const std::int32_t free = std::max(m_planet.Get_Maximum_Population() - Get_Population(), 0);
    if (free <= 0) continue;
    std::int32_t grown = Round_Even(group->Amount * rate);
    // Keeps small groups from standing still: 40 people at a rate of 10 would grow by 0.4, which
    // rounds to 0, and get 1 instead.
    if (rate > 0) grown = std::max(grown, 1);
    group->Amount += std::min(grown, free);
  }
  Recalculate();
}

// Adjusts the loyalty of each group first and tests for revolt afterwards, so the test sees this
// turn's values.
void TPlanet_Owner::Update_Loyalty() {
  for (TCargo_Item_Population* group : Colony_Rules::Groups(Cargo)) {
    double loyalty = group->Rate + m_planet.Get_Conditions_Loyalty_Modifier() + m_highest(99) +
                     m_race_total(group->Race_Id, group->Empire_Id, Race_Loyalty_Ability);
    // The sum so far is cut to a whole number before the mood's value is added, so a fraction in
    // the stored loyalty does not build up from turn to turn.
    loyalty = static_cast<std::int32_t>(loyalty) + Mood_Loyalty(Get_Mood_Level(group->Race_Id));
    const TEmpire* empire = Empire_List ? Empire_List->Get_Empire(group->Empire_Id) : nullptr;
    if (empire && empire->Race_Id != group->Race_Id && Game_Settings)
      loyalty += Game_Settings->Colony_Offset_1;
    // The second offset is for people living under an empire hostile to one of their own race. If
    // several empires share the race, only the last one in the list is looked at.
    const TEmpire* home = Last_Empire_Of_Race(group->Race_Id);
    if (home && home != empire && Colony_Rules::Is_Hostile(group->Empire_Id, home->Id) &&
        Game_Settings)
      loyalty += Game_Settings->Colony_Offset_2;
    group->Rate = static_cast<float>(std::clamp(loyalty, 0.0, 100.0));
  }
  // The draw stands after the population and loyalty tests, so a random number is used up only for
  // a colony disloyal enough to revolt. A colony without an owner empire cannot revolt.
  if (Get_Population() > 0 && Get_Weighted_Loyalty() < Revolt_Loyalty &&
      Random_Integer(1, Revolt_Draw) == 1 && Number_Of_Players < Most_Players_For_Revolt &&
      Get_Owner_Empire_Object())
    m_revolt();
}

// The colony becomes a new empire's homeworld and the old owner is told.
void TPlanet_Owner::m_revolt() {
  if (!Create_Empire_From_Planet) return;
  // Kept before the change of owner, since the log entry goes to the empire that lost the planet.
  const std::uint16_t old_owner = Owner;
  TPlanet& planet = m_planet;
  // The new empire must exist before the planet can be handed to it. An answer of 0 leaves the
  // colony with its old owner and writes no log.
  const std::uint16_t rebel = Create_Empire_From_Planet(planet.Id);
  if (rebel == 0) return;
  planet.Change_Owner(rebel);
  planet.Recalculate_Values();
  Write_Planet_Log(old_owner, planet, Revolt_Message,
                   {{Sec::Empire_Happiness, Planet_Name_Placeholder, planet.Get_Name(), false}}, 40,
                   3);
}

// Moves a percentage of each foreign group into a group of the same race that belongs to the
// colony's owner. The groups are the pairs of race and empire, so only the allegiance changes,
// never the race.
void TPlanet_Owner::Convert_Population() {
  const std::int32_t base = m_highest(96);
  bool converted = false;
  for (TCargo_Item_Population* group : Colony_Rules::Groups(Cargo)) {
    if (group->Empire_Id == Owner) continue;
    // With a base of 2, loyalty 70 and anger 30 the step is 2 + 2 + 1 = 5 percent, and a group of
    // 200 loses 10 people to the owner. Without a base, disloyal or angry people can bring the
    // step to 0 or below, and the group is left alone.
    const std::int32_t step =
        std::clamp(base + Loyalty_Step(group->Rate) + Anger_Step(group->Happiness), 0, 100);
    if (step <= 0) continue;
    const auto moved = static_cast<std::int32_t>(static_cast<double>(group->Amount) * step / 100);
    // Converts start 10 points calmer and 10 points more loyal than the group they leave, within 0
    // and full loyalty.
    const TCargo_Item_Population settled{group->Race_Id, Owner, moved,
                                         std::max(group->Happiness - 10, 0),
                                         std::min(group->Rate + 10, Colony_Rules::Full_Loyalty)};
    group->Amount -= moved;
    Colony_Rules::Add_Group(Cargo, settled);
    converted = true;
  }
  // Waits until the loop is over, because the loop still holds pointers to the groups.
  Colony_Rules::Remove_Empty_Groups(Cargo);
  if (converted) Recalculate();
}

// In thousandths, like the growth rate. The ceiling of 50 means that at most 5 % of a group leaves
// in one call, so migration cannot empty a group.
std::int32_t TPlanet_Owner::Get_Migration_Rate(std::uint16_t race_id) {
  const TRace* race = Race_List ? Race_List->Get_Race(race_id) : nullptr;
  std::int32_t rate = (race ? race->Migration_Value : 0) +
                      m_race_total(race_id, Owner, Race_Migration_Ability) +
                      m_planet.Get_Conditions_Migration_Modifier();
  // Crowding pushes people out: with a divisor of 100, a population of 1250 adds 12. The test also
  // guards the division.
  if (Game_Settings && Game_Settings->Colony_Divisor > 0)
    rate += Get_Population() / Game_Settings->Colony_Divisor;
  return std::clamp(rate, 0, 50);
}

// The three lists run in parallel, counted from 1. Each of the owner's groups sends its migrants
// to the least populated candidate with the atmosphere of their race; foreign groups stay.
void TPlanet_Owner::Migrate_Population(const TLongintList& candidates, TLongintList& populations,
                                       const TLongintList& atmospheres) {
  for (TCargo_Item_Population* group : Colony_Rules::Groups(Cargo)) {
    if (group->Empire_Id != Owner) continue;
    const auto moved = static_cast<std::int32_t>(static_cast<double>(group->Amount) *
                                                 Get_Migration_Rate(group->Race_Id) / 1000);
    const TRace* race = Race_List ? Race_List->Get_Race(group->Race_Id) : nullptr;
    if (moved < 1 || !race || !Space_Object_List) continue;
    std::vector<int> smallest;
    for (int n = 1; n <= candidates.Count() && n <= populations.Count() && n <= atmospheres.Count();
         ++n) {
      if (atmospheres.Get_Item(n) != race->Atmosphere) continue;
      if (!smallest.empty() && populations.Get_Item(n) > populations.Get_Item(smallest.front()))
        continue;
      // A smaller population discards the candidates gathered so far, an equal one joins them. For
      // populations 30, 10 and 10 the list ends as 2 and 3, and the draw below picks one.
      if (!smallest.empty() && populations.Get_Item(n) < populations.Get_Item(smallest.front()))
        smallest.clear();
      smallest.push_back(n);
    }
    if (smallest.empty()) continue;
    const int chosen = smallest[static_cast<std::size_t>(
        Random_Integer(1, static_cast<std::int32_t>(smallest.size())) - 1)];
    TSpace_Object* target = Space_Object_List->Get_Object_By_ID(candidates.Get_Item(chosen));
    TCargo_Item_List* cargo = target ? target->Get_Cargo() : nullptr;
    // The migrants go all together or not at all; a target too full for them is not replaced by
    // the next best one.
    if (!cargo || target->Get_Maximum_Population() < target->Get_Population() + moved) continue;
    group->Amount -= moved;
    Colony_Rules::Add_Group(*cargo, {group->Race_Id, target->Get_Owner_Empire(), moved,
                                     Colony_Rules::Default_Anger(), Colony_Rules::Full_Loyalty});
    // Keeps the caller's list current, so that later groups, and later calls with the same list,
    // see the people who have just arrived.
    populations.Set_Item(chosen, populations.Get_Item(chosen) + moved);
  }
}

// A positive change makes people angrier. Exempt groups ignore it and are set back to the default
// anger, which counts as a change if they had strayed from it.
bool TPlanet_Owner::Apply_Happiness(std::int32_t change) {
  bool changed = false;
  for (TCargo_Item_Population* group : Colony_Rules::Groups(Cargo)) {
    const std::int32_t anger = m_mood_exempt(group->Race_Id)
                                   ? Colony_Rules::Default_Anger()
                                   : std::clamp(group->Happiness + change, 0, m_anger_ceiling());
    changed = changed || anger != group->Happiness;
    group->Happiness = anger;
  }
  Recalculate();
  return changed;
}

void TPlanet_Owner::Calm_Population() {
  for (TCargo_Item_Population* group : Colony_Rules::Groups(Cargo)) {
    if (m_mood_exempt(group->Race_Id) || !System_List) continue;
    TGalaxy_Abilities& galaxy = System_List->Get_Abilities();
    // The ability object is shared, so the source is set anew before each question. It is asked
    // for the group's own empire, which can differ from the colony's owner.
    galaxy.Set_Source(group->Empire_Id, m_planet.System, m_planet.Sector,
                      Ability_Owner::Space_Object, &m_planet);
    const auto calm = static_cast<std::int32_t>(
        galaxy.Get_Ability_Total(group->Empire_Id, Calming_Ability, 1, 0));
    // A negative total raises the anger instead, up to the colony's ceiling.
    if (calm != 0) group->Happiness = std::clamp(group->Happiness - calm, 0, m_anger_ceiling());
  }
  Recalculate();
}

void TPlanet_Owner::Set_Maximum_Anger() {
  for (TCargo_Item_Population* group : Colony_Rules::Groups(Cargo))
    group->Happiness = m_anger_ceiling();
  Recalculate();
}

void TPlanet_Owner::Reset_Anger() {
  for (TCargo_Item_Population* group : Colony_Rules::Groups(Cargo))
    group->Happiness = Colony_Rules::Default_Anger();
  Recalculate();
}

bool TPlanet_Owner::Has_Non_Breathing_Population() const {
  const std::uint8_t atmosphere = m_planet.Get_Atmosphere();
  for (const TCargo_Item_Population* group : Colony_Rules::Groups(Cargo)) {
    const TRace* race = Race_List ? Race_List->Get_Race(group->Race_Id) : nullptr;
    // A group whose race is not in the list is passed over and does not count as unable to
    // breathe.
    if (race && !race->Has_Atmosphere(atmosphere)) return true;
  }
  return false;
}

int TPlanet_Owner::Get_Colony_Type_Number() const {
  TEmpire* owner = Get_Owner_Empire_Object();
  return owner ? owner->Get_Colony_Types().Find(Colony_Type) : 0;
}

void TPlanet_Owner::Raise_Colony_Type(int number) {
  TEmpire* owner = Get_Owner_Empire_Object();
  // An unlisted present type has place 0, so any listed place above that replaces it.
  if (!owner || number <= Get_Colony_Type_Number()) return;
  const std::string name = owner->Get_Colony_Types().Get_Name(number);
  if (!name.empty()) Colony_Type = name;
}

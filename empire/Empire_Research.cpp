/*
 * Tracks an empire's research: the level, the percentage of research points and the saved points
 * of each tech area, and what those levels make available. A turn's points are spread by
 * allocation, turned into levels and reported in a results object. Levels are the source, while
 * the reached tables and the unlock cache derive from them, so a change of levels must be followed
 * by a recalculation or refresh. The methods that change levels differ in whether they do this
 * themselves. Area numbers start at 1 and are stored at the number minus 1.
 */
#include "empire/Empire_Research.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/GameStringUtilities.h"
#include "core/Value_Streams.h"
#include "empire/Empire.h"
#include "empire/Empire_Checks.h"
#include "empire/Race.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_TechArea.h"
#include "rules/Datafile_Formula_List.h"
#include "rules/Datafile_Main_Strings.h"
#include "turn/GameOptions.h"

namespace {

// Areas that files of version "0.75" or earlier hold and later ones do not,
// removed in this order.
constexpr int Areas_Removed_After_0_75[] = {28, 82, 126, 63};
// An area takes a level, an allocation and its points.
constexpr std::int64_t Smallest_Area_Bytes = 6;
// A cache entry takes three list counts.
constexpr std::int64_t Smallest_Unlock_Bytes = 6;
// The shares of all areas together stay within this.
constexpr std::int32_t Whole_Allocation = 100;

const std::string& Research_Text(int entry) {
  static const std::string empty;
  return Main_Strings ? Main_Strings->Get_Text(Sec::Empire_Research, entry) : empty;
}

// The formula of a level's cost: the normal one until the game options
// choose between the three.
int Research_Cost_Formula() {
  return Game_Settings ? Game_Settings->Research_Cost_Formula_Normal : 0;
}

// A real cut toward zero and held within low..high; 0 for a value that is
// not a number (a formula may give one).
int Truncated(double value, int low, int high) {
  // This test has to come first, because clamp would let a NaN through and converting it to int is
  // undefined.
  if (std::isnan(value)) return 0;
  // The clamp works on doubles before the conversion, so a huge formula result ends at the limit
  // instead of overflowing the int.
  return static_cast<int>(std::clamp(std::trunc(value), double(low), double(high)));
}

}  // namespace

// With game options present they alone decide. Without them an area is admitted when its data
// exists and does not ask for an option.
bool Is_Tech_Area_Admitted(int area) {
  if (Game_Options) return Game_Options->Is_Tech_Area_Allowed(area);
  const TTech_Area* tech_area = Get_Tech_Area(area);
  return tech_area && !tech_area->Needs_Game_Option;
}

TEmpire_Research::TEmpire_Research(TEmpire& empire) : m_empire(empire) {
  Reset_Areas(Tech_Area_Count);
  Size_Reached_Tables();
}

std::uint16_t TEmpire_Research::Get_Empire_Id() const {
  return m_empire.Id;
}

void TEmpire_Research::Reset() {
  Reset_Areas(Tech_Area_Count);
  Free_Unlock_Cache();
}

// The three tables are sized together, which is why a single m_is_area check covers an index into
// each of them. A negative count gives empty tables.
void TEmpire_Research::Reset_Areas(int count) {
  const std::size_t n = static_cast<std::size_t>(std::max(count, 0));
  m_levels.assign(n, 0);
  m_allocations.assign(n, 0);
  m_points.assign(n, 0);
}

// ---- Levels ----

std::uint16_t TEmpire_Research::Get_Tech_Level(int area) const {
  // A bad number throws here, unlike Get_Allocation and Get_Points, which answer 0.
  if (!m_is_area(area)) throw EEmpire_Range_Error("Tech area out of range");
  return m_levels[area - 1];
}

// The level must be stored before the unlocks are refreshed, and allocations go last because the
// new level may complete the area. If the area is not allowed the level stays, but the two later
// steps still run.
void TEmpire_Research::Set_Tech_Level(int area, std::uint16_t level, const TRace* race) {
  Set_Level_If_Allowed(area, level, race);
  Refresh_Area_Unlocks(area, race);
  Clear_Completed_Allocations();
}

void TEmpire_Research::Set_Level_If_Allowed(int area, std::uint16_t level, const TRace* race) {
  // The tables can be longer than the game data after loading a file with more areas, hence the
  // second bound.
  if (m_is_area(area) && area <= Tech_Area_Count && Is_Area_Allowed(area, race))
    m_levels[area - 1] = level;
}

// Lowering to 0 needs no permission, so the requirements are not asked, but the area's unlocks are
// still refreshed.
void TEmpire_Research::Clear_Area_Level(int area, const TRace* race) {
  if (m_is_area(area) && area <= Tech_Area_Count) m_levels[area - 1] = 0;
  Refresh_Area_Unlocks(area, race);
}

void TEmpire_Research::Remove_Disallowed_Levels(const TRace* race) {
  for (int area = 1; area <= Get_Area_Count(); ++area)
    if (m_levels[area - 1] > 0 && !Is_Area_Allowed(area, race)) m_levels[area - 1] = 0;
}

// Admission is tested first, so the requirements of an area that is switched off are not
// evaluated.
bool TEmpire_Research::Is_Area_Allowed(int area, const TRace* race) const {
  return Is_Tech_Area_Admitted(area) &&
         Get_Tech_Area(area)->Requirements.Evaluate_Availability(&m_empire, race, nullptr, 1);
}

bool TEmpire_Research::Is_Area_Complete(int area) const {
  const TTech_Area* tech_area = Get_Tech_Area(area);
  // A level above the highest also counts as complete; an area without data does not.
  return tech_area && m_is_area(area) && m_levels[area - 1] >= tech_area->Highest_Level;
}

std::uint16_t TEmpire_Research::Get_Level_By_Area_Name(const std::string& name) const {
  for (int area = 1; area <= std::min(Tech_Area_Count, Get_Area_Count()); ++area)
    if (Compare_Text_No_Case(Get_Tech_Area(area)->Name, name) == 0) return m_levels[area - 1];
  // The same 0 stands for an unknown name and for an area not yet researched.
  return 0;
}

// Gives the cost of one single level, the one being bought: going from level 2 to 3 asks for level
// 3. Callers add up the steps for a range. Without area data or a formula the cost is 0.
double TEmpire_Research::Get_Level_Cost(int area, int level) const {
  const TTech_Area* tech_area = Get_Tech_Area(area);
  TFormula_Line* formula = Get_Formula_Line(Research_Cost_Formula());
  if (!tech_area || !formula) return 0;
  // Bindings and variables are cleared before use so that nothing left on the formula line from an
  // earlier evaluation enters this one, such as a race when this empire has none.
  formula->Clear_Object_Bindings();
  formula->Set_Object_Binding(Formula_Slot::Empire, &m_empire, 0);
  if (const TRace* race = m_empire.Get_Race())
    formula->Set_Object_Binding(Formula_Slot::Race, race, 0);
  formula->Clear_Variables();
  formula->Set_Integer_Variable(Research_Text(1), level);
  formula->Set_Integer_Variable(Research_Text(2), tech_area->Cost_Base);
  return formula->Evaluate_Real();
}

double TEmpire_Research::Get_Starting_Tech_Cost(const TRace* race) const {
  double cost = 0;
  for (int area = 1; area <= Tech_Area_Count; ++area) {
    const int starting = Get_Tech_Area(area)->Starting_Level;
    if (starting > 0 && Is_Area_Allowed(area, race))
      for (int level = 1; level <= starting; ++level) cost += Get_Level_Cost(area, level);
  }
  return cost;
}

std::int32_t TEmpire_Research::Get_Tech_Points_Left(std::int32_t budget, const TRace* race) const {
  // The cost of the allowed starting levels is added back, so they do not use up the budget. With
  // a budget of 1000, starting levels worth 300 and present levels worth 800, 500 points are left.
  return Truncated(budget + Get_Starting_Tech_Cost(race) - Get_Current_Tech_Cost(),
                   std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

bool TEmpire_Research::Set_Starting_Level(int area, std::uint16_t level, std::int32_t budget,
                                          const TRace* race) {
  if (!m_is_area(area) || area > Tech_Area_Count) return false;
  const std::uint16_t old_level = Get_Tech_Level(area);
  // The level is set as a trial, since the cost is computed from the stored levels. If the budget
  // is overdrawn the old level goes back by the same route, which refreshes the unlocks again.
  Set_Tech_Level(area, level, race);
  if (Get_Tech_Points_Left(budget, race) >= 0) return true;
  Set_Tech_Level(area, old_level, race);
  return false;
}

double TEmpire_Research::Get_Current_Tech_Cost() const {
  double cost = 0;
  for (int area = 1; area <= Get_Area_Count(); ++area)
    for (int level = 1; level <= m_levels[area - 1]; ++level) cost += Get_Level_Cost(area, level);
  return cost;
}

std::int32_t TEmpire_Research::Get_Maximum_Tech_Total(const TRace* race) const {
  std::int32_t total = 0;
  for (int area = 1; area <= Tech_Area_Count; ++area)
    if (Is_Area_Allowed(area, race)) total += Get_Tech_Area(area)->Highest_Level;
  return total;
}

// Lowers any level above its area's highest in the table itself while adding up, so it is not a
// mere query. A surplus then cannot hide a gap elsewhere: level 7 in an area that ends at 5 counts
// as 5.
std::int32_t TEmpire_Research::Get_Capped_Tech_Total() {
  std::int32_t total = 0;
  for (int area = 1; area <= Get_Area_Count(); ++area) {
    if (const TTech_Area* tech_area = Get_Tech_Area(area))
      m_levels[area - 1] = std::min(m_levels[area - 1], tech_area->Highest_Level);
    total += m_levels[area - 1];
  }
  return total;
}

// Not const, because the capped total may lower stored levels.
bool TEmpire_Research::Has_All_Techs(const TRace* race) {
  return Get_Capped_Tech_Total() >= Get_Maximum_Tech_Total(race);
}

// Each call does one stage: 1 raises levels, 2 recalculates availability, 3 rebuilds the unlock
// cache. Stages 2 and 3 build on the levels, so 1 belongs before them. Other kinds do nothing.
void TEmpire_Research::Apply_Starting_Levels(int kind, const TRace* race) {
  switch (kind) {
    case 1:
      for (int area = 1; area <= std::min(Tech_Area_Count, Get_Area_Count()); ++area) {
        const std::uint16_t starting = Get_Tech_Area(area)->Starting_Level;
        // Levels are only raised: with a starting level of 3, an area at 5 stays at 5.
        if (m_levels[area - 1] < starting && Is_Area_Allowed(area, race))
          m_levels[area - 1] = starting;
      }
      break;
    case 2:
      Recalculate_Availability(false);
      break;
    case 3:
      Rebuild_Unlock_Cache(race);
      break;
    default:
      break;
  }
}

void TEmpire_Research::Grant_All_Techs(const TRace* race) {
  bool raised = true;
  // Passes repeat because a level gained in one area may meet the requirements of another that was
  // already passed over. Each pass adds at most one level per area, and the loop ends after a pass
  // that raises nothing, so areas whose requirements stay unmet do not hold it up.
  while (raised) {
    raised = false;
    for (int area = 1; area <= std::min(Tech_Area_Count, Get_Area_Count()); ++area)
      if (!Is_Area_Complete(area) && Is_Area_Allowed(area, race)) {
        ++m_levels[area - 1];
        raised = true;
      }
  }
  Recalculate_Availability(false);
  Rebuild_Unlock_Cache(race);
  Clear_Completed_Allocations();
}

// ---- Allocations and points ----

std::uint16_t TEmpire_Research::Get_Allocation(int area) const {
  return m_is_area(area) ? m_allocations[area - 1] : 0;
}

void TEmpire_Research::Set_Allocation(int area, std::uint16_t percent) {
  if (m_is_area(area)) m_allocations[area - 1] = percent;
}

void TEmpire_Research::Set_Allocation_Within_Whole(int area, std::uint16_t percent) {
  if (!m_is_area(area)) return;
  // The area's present share is taken out first, so it can be replaced. If the others hold 80 and
  // this one 10, a request for 30 is cut to 20; if the others already hold 100 or more, it becomes
  // 0.
  const std::int32_t others = Get_Total_Points_Allocated() - m_allocations[area - 1];
  const std::int32_t room = std::max(0, Whole_Allocation - others);
  m_allocations[area - 1] = static_cast<std::uint16_t>(std::min<std::int32_t>(percent, room));
}

std::int32_t TEmpire_Research::Get_Total_Points_Allocated() const {
  std::int32_t total = 0;
  for (const std::uint16_t allocation : m_allocations) total += allocation;
  return total;
}

void TEmpire_Research::Clear_All_Allocations() {
  std::fill(m_allocations.begin(), m_allocations.end(), 0);
}

void TEmpire_Research::Clear_Completed_Allocations() {
  for (int area = 1; area <= Get_Area_Count(); ++area)
    if (Is_Area_Complete(area)) m_allocations[area - 1] = 0;
}

double TEmpire_Research::Get_Points(int area) const {
  return m_is_area(area) ? m_points[area - 1] : 0;
}

void TEmpire_Research::Add_Points(int area, double amount) {
  // A negative amount takes points away, but the store stops at 0.
  if (m_is_area(area)) m_points[area - 1] = std::max(m_points[area - 1] + amount, 0.0);
}

int TEmpire_Research::Get_Progress_Percent(int area, double cost) const {
  // Anything free counts as done, which also keeps the division below from a zero cost.
  if (cost <= 0) return 100;
  return Truncated(Get_Points(area) / cost * 100, 0, 100);
}

// Answers 1 when the saved points already reach the cost and 0 when the area gains nothing. With
// 20 of 100 points, half the allocation and 60 points a turn, the gain is 30 and 80 / 30 + 1 is
// cut to 3. When 90 are missing the answer is 4, because spending requires more points than the
// cost, not an equal amount.
int TEmpire_Research::Get_Turns_To_Complete(int area, double points_per_turn, double cost) const {
  const double points = Get_Points(area);
  if (points >= cost) return 1;
  const double gain = std::trunc(Get_Allocation(area) / 100.0 * points_per_turn);
  // Written as a negation so that a NaN gain also ends here.
  if (!(gain > 0)) return 0;
  return Truncated((cost - points) / gain + 1, 0, INT32_MAX);
}

void TEmpire_Research::Clear_Allocations_And_Points() {
  // The ruins found are forgotten here as well, which the method's name does not say.
  Ruins_Found.Clear();
  Clear_All_Allocations();
  std::fill(m_points.begin(), m_points.end(), 0.0);
}

bool TEmpire_Research::Is_Ruins_Found(std::int32_t id) const {
  // List positions start at 1, so a position above 0 means the id is present.
  return Ruins_Found.Index_Of(id) > 0;
}

void TEmpire_Research::Add_Ruins_Found(std::int32_t id) {
  if (!Is_Ruins_Found(id)) Ruins_Found.Add(id);
}

// ---- The turn's research ----

void TEmpire_Research::Spend_Research_Points(const TRace* race, TResearch_Results& results) {
  // Read once, so every area takes its percentage of the same amount, whatever its place in the
  // loop.
  const double research_points = m_empire.Stored_Amounts[4];
  for (int area = 1; area <= Get_Area_Count(); ++area) {
    // Each share is cut to whole points: 25 percent of 90 gives 22. The lost half point is not
    // kept, as the store is emptied further down.
    if (m_allocations[area - 1] > 0)
      m_points[area - 1] += std::trunc(m_allocations[area - 1] / 100.0 * research_points);
    m_points[area - 1] = std::max(m_points[area - 1], 0.0);
  }
  // The levels the points buy, before any is reached.
  std::vector<int> bought;
  for (int area = 1; area <= Get_Area_Count(); ++area) {
    const TTech_Area* tech_area = Get_Tech_Area(area);
    // Purchases are counted in a local level while m_levels stays untouched, so every cost is
    // worked out with the empire's levels from before the turn's gains. From level 2 with 250
    // points and costs of 100 and 120, the area is listed twice and 30 points remain.
    for (int level = m_levels[area - 1]; m_points[area - 1] > 0; ++level) {
      // An area at its top, or without data, loses its remaining points and its share; this also
      // ends the loop when costs are 0.
      if (!tech_area || level >= tech_area->Highest_Level) {
        m_points[area - 1] = 0;
        m_allocations[area - 1] = 0;
        break;
      }
      const double cost = Get_Level_Cost(area, level + 1);
      // Points equal to the cost do not buy the level. The negated form also stops on a NaN cost.
      if (!(m_points[area - 1] > cost)) break;
      m_points[area - 1] = std::max(m_points[area - 1] - cost, 0.0);
      bought.push_back(area);
    }
  }
  for (const int area : bought) {
    // The unlock refresh is switched off here because the whole cache is rebuilt once after the
    // loop.
    Complete_Level(area, race, false, true, false, results);
    if (Is_Area_Complete(area)) {
      m_points[area - 1] = 0;
      m_allocations[area - 1] = 0;
    }
  }
  // The store is emptied even when nothing was bought, since its points have already been credited
  // to the areas. Unallocated points are lost with it.
  m_empire.Stored_Amounts[4] = 0;
  if (bought.empty()) return;
  Recalculate_Availability(true);
  Rebuild_Unlock_Cache(race);
}

bool TEmpire_Research::Complete_Level(int area, const TRace* race, bool skip_requirements,
                                      bool recalculate, bool refresh_unlocks,
                                      TResearch_Results& results) {
  // Skipping the requirements still leaves the admission test in force. A refusal returns before
  // anything is added to the results.
  const bool may_rise =
      skip_requirements ? Is_Tech_Area_Admitted(area) : Is_Area_Allowed(area, race);
  if (!may_rise || !m_is_area(area)) return false;
  const std::uint16_t level = static_cast<std::uint16_t>(m_levels[area - 1] + 1);
  // The two lists run in parallel: the entry at one place in Completed_Levels belongs to the area
  // at the same place in Completed_Areas.
  results.Completed_Areas.push_back(area);
  results.Completed_Levels.push_back(level);
  m_changing_availability(race, recalculate, results, [&] {
    // The direct write is needed because Set_Level_If_Allowed would test the requirements that
    // were to be skipped.
    if (skip_requirements)
      m_levels[area - 1] = level;
    else
      Set_Level_If_Allowed(area, level, race);
  });
  if (refresh_unlocks) Refresh_Area_Unlocks(area, race);
  Clear_Completed_Allocations();
  return true;
}

void TEmpire_Research::Open_Area_From_Ruins(int area, const TRace* race,
                                            TResearch_Results& results) {
  // No level changes here. Recording the area among the ruins found is the whole change, and
  // whatever it makes available shows up in the comparison around it.
  m_changing_availability(race, true, results, [&] { Add_Ruins_Found(area); });
}

// Frames a change with a before and after comparison: it notes the allowed areas and the six
// reached tables, runs the change, then has the differences put into the results. A change made
// outside the callback would not be noticed.
void TEmpire_Research::m_changing_availability(const TRace* race, bool recalculate,
                                               TResearch_Results& results,
                                               const std::function<void()>& change) {
  std::vector<std::uint8_t> allowed_before;
  Get_Allowed_Flags(allowed_before, race);
  std::array<TLevels, 6> levels_before;
  const std::array<TLevels*, 6> tables = m_reached_tables();
  // The tables are copied by value, since the pointers lead to live tables that the recalculation
  // may overwrite.
  for (std::size_t k = 0; k < tables.size(); ++k) levels_before[k] = *tables[k];
  change();
  m_find_new_availability(allowed_before, levels_before, recalculate, race, results);
}

// ---- Copy and stream ----

void TEmpire_Research::Assign(const TEmpire_Research& source) {
  // Without this test a self-assignment would zero the source's levels before they are copied.
  if (&source == this) return;
  Ruins_Found.Assign(source.Ruins_Found);
  Reset_Areas(Tech_Area_Count);
  // A longer source is cut to the known areas, and a shorter one leaves the remaining areas at 0.
  const std::size_t areas = std::min(m_levels.size(), source.m_levels.size());
  std::copy_n(source.m_levels.begin(), areas, m_levels.begin());
  std::copy_n(source.m_allocations.begin(), areas, m_allocations.begin());
  std::copy_n(source.m_points.begin(), areas, m_points.begin());
  // What the levels made available goes with them.
  m_components = source.m_components;
  m_facilities = source.m_facilities;
  m_vehicle_sizes = source.m_vehicle_sizes;
  m_enhancements = source.m_enhancements;
  m_cultural = source.m_cultural;
  m_intelligence = source.m_intelligence;
  m_unlocks = source.m_unlocks;
}

bool TEmpire_Research::Save(TWriter& writer) const {
  // Both counts are stored as 16-bit words, so a larger one would wrap round and spoil the reading
  // of all that follows.
  if (Ruins_Found.Count() > 65535 || m_levels.size() > 65535)
    throw EStream_Range_Error("Research too large to be stored");
  Stream_Write_Word(writer, static_cast<std::uint16_t>(Ruins_Found.Count()));
  for (int n = 1; n <= Ruins_Found.Count(); ++n)
    Stream_Write_Word(writer, static_cast<std::uint16_t>(Ruins_Found.Get_Item(n)));
  Stream_Write_Word(writer, static_cast<std::uint16_t>(m_levels.size()));
  // Level, allocation and points are written area by area, not table by table, and Load relies on
  // that order.
  for (std::size_t i = 0; i < m_levels.size(); ++i) {
    Stream_Write_Word(writer, m_levels[i]);
    Stream_Write_Word(writer, m_allocations[i]);
    Stream_Write_Double(writer, m_points[i]);
  }
  Stream_Write_Longint(writer, Get_Unlock_Count());
  for (const TArea_Unlocks& unlocks : m_unlocks) {
    Stream_Write_Byte_List(writer, unlocks.Kinds);
    Stream_Write_Longint_List(writer, unlocks.Items);
    Stream_Write_Longint_List(writer, unlocks.Levels);
  }
  return true;
}

bool TEmpire_Research::Load(TReader& reader) {
  Ruins_Found.Clear();
  const int ruins = Read_Word_Count(reader, TLongintList::Largest_Capacity, 2);
  for (int n = 1; n <= ruins; ++n) Ruins_Found.Add(Stream_Read_Word(reader));
  Reset_Areas(Read_Word_Count(reader, 65535, Smallest_Area_Bytes));
  for (std::size_t i = 0; i < m_levels.size(); ++i) {
    m_levels[i] = Stream_Read_Word(reader);
    m_allocations[i] = Stream_Read_Word(reader);
    // Negative stored points become 0, in line with the floor kept by Add_Points.
    m_points[i] = std::max(Stream_Read_Double(reader), 0.0);
  }
  Free_Unlock_Cache();
  m_unlocks.resize(
      static_cast<std::size_t>(Read_Longint_Count(reader, 65535, Smallest_Unlock_Bytes)));
  for (TArea_Unlocks& unlocks : m_unlocks) {
    Stream_Read_Byte_List(reader, unlocks.Kinds);
    Stream_Read_Longint_List(reader, unlocks.Items);
    Stream_Read_Longint_List(reader, unlocks.Levels);
  }
  const bool old_areas = File_Version_At_Most("0.75");
  // The removal waits until the unlocks are read, because it shortens both. Each number counts in
  // the table as already shortened: after 28 is gone, 82 removes what was stored as 83, then 126
  // what was 128, and 63 what was 64.
  if (old_areas)
    for (const int area : Areas_Removed_After_0_75) m_remove_area(area);
  // The reached tables are not part of the stream, so they are derived again from the levels just
  // read.
  Recalculate_Availability(false);
  // The stored cache is kept for newer files; after a removal it is rebuilt for the shortened area
  // list.
  if (old_areas) Rebuild_Unlock_Cache(m_empire.Get_Race());
  return true;
}

void TEmpire_Research::m_remove_area(int area) {
  if (!m_is_area(area)) return;
  // Must be settled before the first erase, which changes the size of m_levels. A cache of another
  // length, such as an empty one, has no entry matching the area and is left alone.
  const bool cache_per_area = m_unlocks.size() == m_levels.size();
  m_levels.erase(m_levels.begin() + (area - 1));
  m_allocations.erase(m_allocations.begin() + (area - 1));
  m_points.erase(m_points.begin() + (area - 1));
  if (cache_per_area) m_unlocks.erase(m_unlocks.begin() + (area - 1));
}

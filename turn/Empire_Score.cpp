// The empire score from the 43 score weights, and its visibility.

#include "turn/Empire_Score.h"

#include <numeric>

#include "core/Global_Turn.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Research.h"
#include "empire/Politics_PoliticalStatus.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SolarSystemTypes.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceLst_Assets.h"
#include "gamedata/Datafile_ScoreWeighting.h"
#include "script/Ai_Minis.h"
#include "turn/GameOptions.h"

namespace {

// Weight numbers of the first of each run of quantities.
constexpr int Weight_Stores = 2;        // 2..6: the five stores
constexpr int Weight_Income = 7;        // 7..11: the five per-turn amounts
constexpr int Weight_Tech_Level = 12;   // each level of each tech area
constexpr int Weight_Tech_Cost = 13;    // the research cost of each level reached
constexpr int Weight_Explored = 14;     // each system explored
constexpr int Weight_Systems = 15;      // colonised systems
constexpr int Weight_Colonies = 16;     // 16..19: colonies, facilities, their space and costs
constexpr int Weight_Population = 20;   //
constexpr int Weight_Units = 21;        // 21..23 by cargo holder
constexpr int Weight_Ship_Counts = 24;  // 24..27 by ship group
constexpr int Weight_Cargo_Space = 28;  // 28..30 by cargo holder
constexpr int Weight_Ship_Sizes = 31;   // 31..34 by ship group
constexpr int Weight_Unit_Costs = 35;   // 35..37 by cargo holder
constexpr int Weight_Ship_Costs = 38;   // 38..41 by ship group
constexpr int Weight_Friendly = 42;     // each friendly empire in contact
constexpr int Weight_Hostile = 43;      // each hostile empire in contact

// Adds the kinds as they stand, with none weighted against another: 100, 50 and 20 give 170. The
// 0.0 start makes the sum run in double.
double Sum_Of(const TResource_Reals& reals) {
  return std::accumulate(reals.begin(), reals.end(), 0.0);
}

// Ids start at 1 and a slot without a system is passed over. The loop condition also tests the
// list, so without one the answer is 0.
int Explored_Systems(int empire_id) {
  int count = 0;
  for (int id = 1; System_List && id <= System_List->Get_Count(); ++id)
    if (TSystem* system = System_List->Get_System(id);
        system && system->Is_Explored_By_Player(empire_id))
      ++count;
  return count;
}

void Add_Assets(TScore_Quantities& q, const TPlayer_Asset_Totals_Rec& assets) {
  // Group g fills slots 24 + g, 31 + g and 38 + g, so group 2 goes to 26, 33 and 40. Fill_Record
  // relies on the same group order.
  for (std::size_t g = 0; g < Asset_Ship_Group_Count; ++g) {
    q.Quantity[Weight_Ship_Counts + g] = assets.Ship_Counts[g];
    q.Quantity[Weight_Ship_Sizes + g] = assets.Ship_Sizes[g];
    q.Quantity[Weight_Ship_Costs + g] = Sum_Of(assets.Ship_Costs[g]);
  }
  // Holder h fills slots 21 + h, 28 + h and 35 + h. Each run is three slots wide, so a fourth
  // holder would write into the ship group run that follows it.
  for (std::size_t h = 0; h < Asset_Cargo_Holder_Count; ++h) {
    q.Quantity[Weight_Units + h] = assets.Unit_Counts[h];
    q.Quantity[Weight_Cargo_Space + h] = assets.Cargo_Space[h];
    q.Quantity[Weight_Unit_Costs + h] = Sum_Of(assets.Unit_Costs[h]);
  }
}

void Add_Colonies(TScore_Quantities& q, const TColony_Totals_Rec& totals) {
  // Amount i goes to slot 7 + i, so five amounts fill 7 to 11. A sixth would land on slot 12,
  // which belongs to the tech levels.
  for (std::size_t i = 0; i < totals.Production.size(); ++i)
    q.Quantity[Weight_Income + i] = totals.Production[i];
  q.Quantity[Weight_Colonies] = totals.Colonies;
  q.Quantity[Weight_Colonies + 1] = totals.Facility_Count;
  q.Quantity[Weight_Colonies + 2] = totals.Facility_Amount;
  q.Quantity[Weight_Colonies + 3] = Sum_Of(totals.Facility_Resources);
  q.Quantity[Weight_Systems] = totals.Systems_With_Colonies;
  q.Quantity[Weight_Population] = totals.Population;
}

// The summed tech levels; the levels and the costs of the levels reached go
// into the quantities.
std::int32_t Add_Research(TScore_Quantities& q, const TEmpire_Research& research) {
  std::int32_t levels = 0;
  for (int area = 1; area <= research.Get_Area_Count(); ++area) {
    const int level = research.Get_Tech_Level(area);
    levels += level;
    // Each level reached adds its own cost: an area at level 3 adds the costs of levels 1, 2 and
    // 3. This slot is added to, not assigned, so the function must run only once for a set of
    // quantities.
    for (int n = 1; n <= level; ++n)
      q.Quantity[Weight_Tech_Cost] += research.Get_Level_Cost(area, n);
  }
  q.Quantity[Weight_Tech_Level] = levels;
  return levels;
}

void Add_Relations(TScore_Quantities& q, const TPolitical_Status& status) {
  for (int k = 1; k <= Number_Of_Players; ++k) {
    // Empires without contact count on neither side. The hostile test comes first, so an empire is
    // counted once at most, and one that is neither hostile nor friendly adds nothing.
    if (!status.Has_Contact_With(Political_Target_Empire, k)) continue;
    if (status.Is_Hostile_To(Political_Target_Empire, k))
      ++q.Quantity[Weight_Hostile];
    else if (status.Is_Friendly_To(Political_Target_Empire, k))
      ++q.Quantity[Weight_Friendly];
  }
}

void Fill_Record(TEmpire_Score_Rec& record, const TEmpire& empire, const TColony_Totals_Rec& totals,
                 const TPlayer_Asset_Totals_Rec& assets) {
  record.Empire_Id = empire.Id;
  record.Turn = Current_Turn_Number;
  // The first three amounts are resources, the fourth research and the fifth intelligence: 100,
  // 50, 20, 10 and 5 give incomes of 170, 10 and 5.
  record.Resource_Income = totals.Production[0] + totals.Production[1] + totals.Production[2];
  record.Research_Income = totals.Production[3];
  record.Intelligence_Income = totals.Production[4];
  record.Colonised_Systems = totals.Systems_With_Colonies;
  record.Colonies = totals.Colonies;
  record.Population = totals.Population;
  record.Units = assets.Unit_Counts[0] + assets.Unit_Counts[1] + assets.Unit_Counts[2];
  // Ship groups 0 and 1 are shown as ships, groups 2 and 3 as bases.
  record.Ships = assets.Ship_Counts[0] + assets.Ship_Counts[1];
  record.Bases = assets.Ship_Counts[2] + assets.Ship_Counts[3];
}

}  // namespace

void Compute_Empire_Score(int empire_id, TEmpire_Score_Rec& record, bool use_cached_totals) {
  TEmpire* empire = Empire_List ? Empire_List->Get_Empire(empire_id) : nullptr;
  if (!empire) return;
  record.Clear();
  TColony_Totals_Rec totals{};
  // The ministers' totals are taken as they stand, so they must be refreshed beforehand. The end
  // of turn does this in step 23, just before it asks for the scores.
  if (use_cached_totals)
    totals = empire->Get_Ministers().Colony_Totals;
  else if (System_List)
    totals = System_List->Get_Empire_Colony_Totals(empire_id, false);
  TPlayer_Asset_Totals_Rec assets;
  if (Space_Object_List)
    Get_Player_Asset_Totals(*Space_Object_List, static_cast<std::uint16_t>(empire_id), assets);

  TScore_Quantities q;
  Add_Assets(q, assets);
  // The stores are numbered from 1, so store 1 goes to slot 2 and store 5 to slot 6.
  for (std::size_t i = 1; i <= 5; ++i)
    q.Quantity[Weight_Stores + i - 1] = empire->Stored_Amounts[i];
  Add_Colonies(q, totals);
  q.Quantity[Weight_Explored] = Explored_Systems(empire_id);
  record.Tech_Levels = Add_Research(q, empire->Get_Research());
  Add_Relations(q, empire->Get_Political_Status());
  // Slot 1 lies before the named runs and takes the empire's own Score_Count.
  q.Quantity[1] = empire->Score_Count;

  Fill_Record(record, *empire, totals, assets);
  // Comes last because every quantity must be in place before the weights are applied. Without
  // weights the shown figures are still filled in and only the score is 0.
  record.Score = Score_Weighting ? Compute_Score(*Score_Weighting, q) : 0.0;
}

bool Can_See_Empire_Score(int viewer_id, int target_id) {
  const int option = Game_Options ? Game_Options->f_score_visibility : 2;
  // Only option 1 starts out hidden, and then not for one's own score. The later tests are joined
  // to this value with "and", so they can hide a score but never reveal one.
  bool visible = option != 1 || viewer_id == target_id;
  const TEmpire* viewer = Empire_List ? Empire_List->Get_Empire(viewer_id) : nullptr;
  // Friendship is read from the viewer's political status; the target's view of the viewer is not
  // asked. One's own score skips this test.
  if (viewer && option == 2 && viewer_id != target_id)
    visible = visible &&
              viewer->Get_Political_Status().Is_Friendly_To(Political_Target_Empire, target_id);
  const TEmpire* target = Empire_List ? Empire_List->Get_Empire(target_id) : nullptr;
  // This holds for one's own score as well: an eliminated empire does not see its own.
  if (target) visible = visible && !target->Eliminated;
  return visible;
}

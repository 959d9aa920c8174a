// The empires at the end of the game, one row each: its number ("emp", followed
// by "m" for an empire of the minor group, "x" once it is eliminated); its
// colonies ("planets"); ships built, destroyed ("destr") and lost otherwise
// ("other": colony ships spent on their colonies, ships refitted to another
// design), from the statistics of the empire's ship designs; research as the
// sum of the levels over all tech areas ("tech") and the number of areas with a
// level above 0 ("areas"), which together tell a broad empire from a deep one
// better than a mean would; the stores of the three resources; the income of
// each resource per turn, as the empire's ministers last counted it: the
// colonies' production (a computer empire's scaled by the game's computer
// production factor), plus trade shares and tribute received, less tribute
// paid; the empires met, those it has a treaty with ("trty") and those it is at
// war with; and the number of its alliance ("-" for none). Every value is read
// from the game as it stands: the printing changes nothing in it.
#include "bench/ai_game/AI_Game_Empire_Table.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/Global.h"
#include "core/Lists_LongIntList.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/SpaceLst.h"
#include "script/Ai_Minis.h"
#include "turn/GameOptions.h"

namespace {

constexpr std::uint8_t Ship_Vehicle_Type = 1;

struct TShip_Counts {
  std::int32_t Built = 0, Destroyed = 0, Other = 0;
};

TShip_Counts Count_Ship_Designs(std::uint16_t empire) {
  TShip_Counts counts;
  if (!Vehicle_Design_List) return counts;
  for (int n = 1; n <= Vehicle_Design_List->Count(); ++n) {
    const TVehicle_Design* design = Vehicle_Design_List->Get_Design(n);
    if (!design || design->Empire_Id != empire || design->Get_Vehicle_Type() != Ship_Vehicle_Type)
      continue;
    const TVehicle_Design_Statistics& statistics = design->Get_Statistics();
    counts.Built += statistics.Built;
    counts.Destroyed += statistics.Destroyed;
    counts.Other += statistics.Lost_Otherwise;
  }
  return counts;
}

struct TResearch_Summary {
  std::int32_t Levels = 0, Areas = 0;
};

TResearch_Summary Summarise_Research(const TEmpire_Research& research) {
  TResearch_Summary summary;
  for (int area = 1; area <= research.Get_Area_Count(); ++area) {
    const std::uint16_t level = research.Get_Tech_Level(area);
    summary.Levels += level;
    if (level > 0) ++summary.Areas;
  }
  return summary;
}

TResource_Reals Income(const TEmpire& empire) {
  const TFive_Reals& production = empire.Get_Ministers().Colony_Totals.Production;
  const double factor = empire.Is_Computer_Controlled() && Game_Options
                            ? Game_Options->Get_Computer_Production_Factor()
                            : 1.0;
  const TEmpire_Politics& politics = empire.Get_Politics();
  const TResource_Reals trade = politics.Sum_Trade_Share_Income(true);
  const TResource_Reals received = politics.Sum_Tribute_Received(true);
  const TResource_Reals paid = politics.Sum_Tribute_Paid(true);
  TResource_Reals income{};
  for (std::size_t r = 0; r < income.size(); ++r)
    income[r] = std::round(production[r] * factor) + trade[r] + received[r] - paid[r];
  return income;
}

struct TRelations {
  int Met = 0, Treaties = 0, Wars = 0;
};

// Toward the other empires of the game still in it.
TRelations Count_Relations(const TEmpire& empire) {
  TRelations relations;
  const TPolitical_Status& status = empire.Get_Political_Status();
  for (int other = 1; other <= Empire_List->Count(); ++other) {
    if (other == empire.Id || !status.Has_Contact_With(Political_Target_Empire, other)) continue;
    ++relations.Met;
    if (status.Has_Treaty(Political_Target_Empire, other)) ++relations.Treaties;
    if (status.Is_Red_State(Political_Target_Empire, other)) ++relations.Wars;
  }
  return relations;
}

int Count_Colonies(std::uint16_t empire) {
  TLongintList planets;
  Space_Object_List->Get_Player_Planet_IDs(empire, planets);
  return planets.Count();
}

std::string Empire_Label(const TEmpire& empire) {
  std::string label = std::to_string(empire.Id);
  if (empire.Minor_Empire) label += "m";
  if (empire.Eliminated) label += "x";
  return label;
}

void Print_Empire_Row(const TEmpire& empire) {
  const TShip_Counts ships = Count_Ship_Designs(empire.Id);
  const TResearch_Summary research = Summarise_Research(empire.Get_Research());
  const TResource_Reals income = Income(empire);
  const TRelations relations = Count_Relations(empire);
  const std::uint16_t alliance = empire.Get_Politics().Alliance_Id;
  std::printf("%4s %7d %5d %5d %5d %4d %5d %7d %7d %7d %5.0f %5.0f %5.0f %3d %4d %3d %4s\n",
              Empire_Label(empire).c_str(), Count_Colonies(empire.Id), ships.Built, ships.Destroyed,
              ships.Other, research.Levels, research.Areas, empire.Stored_Amounts[1],
              empire.Stored_Amounts[2], empire.Stored_Amounts[3], income[0], income[1], income[2],
              relations.Met, relations.Treaties, relations.Wars,
              alliance == 0 ? "-" : std::to_string(alliance).c_str());
}

}  // namespace

void Print_Empire_Table() {
  if (!Empire_List || !Space_Object_List) return;
  std::printf("%4s %7s %5s %5s %5s %4s %5s %7s %7s %7s %5s %5s %5s %3s %4s %3s %4s\n", "emp",
              "planets", "built", "destr", "other", "tech", "areas", "store 1", "store 2",
              "store 3", "inc 1", "inc 2", "inc 3", "met", "trty", "war", "ally");
  for (int n = 1; n <= Empire_List->Count(); ++n)
    if (const TEmpire* empire = Empire_List->Get_Empire(n)) Print_Empire_Row(*empire);
}

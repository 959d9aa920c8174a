// The empires at the end of the game, one row each: its number ("emp", followed
// by "m" for an empire of the minor group, "x" once it is eliminated); the
// personality of its computer player ("pers": B Bold, C Cautious, N Balanced,
// ? another, see AI_Game_Empire_Facts.cpp); its colonies ("planets"); its ships
// as "built/destroyed/other" ("ships"; other: colony ships spent on their
// colonies, ships refitted to another design), from the statistics of the
// empire's ship designs; research as "levels/areas" ("tech": the sum of the
// levels over all tech areas and the number of areas with a level above 0,
// which together tell a broad empire from a deep one better than a mean
// would); the stores of the three resources; the income of each resource per
// turn, as the empire's ministers last counted it: the colonies' production (a
// computer empire's scaled by the game's computer production factor), plus
// trade shares and tribute received, less tribute paid; the empires met, those
// it has a treaty with ("trty") and those it is at war with; the number of its
// alliance ("ally", "-" for none); and its intelligence operations over the
// game as "attempts/successes" ("ops"). A row stays within 100 columns. Every
// value is read from the game as it stands: the printing changes nothing in it.
#include "bench/ai_game/AI_Game_Empire_Table.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "bench/ai_game/AI_Game_Empire_Facts.h"
#include "core/Global.h"
#include "core/Lists_LongIntList.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "galaxy/SpaceLst.h"
#include "script/Ai_Minis.h"
#include "turn/GameOptions.h"

namespace {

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

// "a/b" or "a/b/c" of the numbers.
std::string Slashed(std::initializer_list<std::int32_t> values) {
  std::string text;
  for (const std::int32_t value : values) text += (text.empty() ? "" : "/") + std::to_string(value);
  return text;
}

void Print_Empire_Row(TEmpire& empire) {
  const TEmpire_Ship_Counts ships = Count_Empire_Ships(empire.Id);
  const TEmpire_Research_Summary research = Summarise_Empire_Research(empire);
  const TEmpire_Operation_Counts operations = Count_Empire_Operations(empire);
  const TResource_Reals income = Income(empire);
  const TRelations relations = Count_Relations(empire);
  const std::uint16_t alliance = empire.Get_Politics().Alliance_Id;
  const char personality[] = {Empire_Personality(empire), '\0'};
  std::printf("%4s %4s %7d %9s %5s %7d %7d %7d %5.0f %5.0f %5.0f %3d %4d %3d %4s %6s\n",
              Empire_Label(empire).c_str(), personality, Count_Colonies(empire.Id),
              Slashed({ships.Built, ships.Destroyed, ships.Other}).c_str(),
              Slashed({research.Levels, research.Areas}).c_str(), empire.Stored_Amounts[1],
              empire.Stored_Amounts[2], empire.Stored_Amounts[3], income[0], income[1], income[2],
              relations.Met, relations.Treaties, relations.Wars,
              alliance == 0 ? "-" : std::to_string(alliance).c_str(),
              Slashed({operations.Attempts, operations.Successes}).c_str());
}

}  // namespace

void Print_Empire_Table() {
  if (!Empire_List || !Space_Object_List) return;
  std::printf("%4s %4s %7s %9s %5s %7s %7s %7s %5s %5s %5s %3s %4s %3s %4s %6s\n", "emp", "pers",
              "planets", "ships", "tech", "store 1", "store 2", "store 3", "inc 1", "inc 2",
              "inc 3", "met", "trty", "war", "ally", "ops");
  for (int n = 1; n <= Empire_List->Count(); ++n)
    if (TEmpire* empire = Empire_List->Get_Empire(n)) Print_Empire_Row(*empire);
}

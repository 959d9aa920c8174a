// A player's colony totals and planet survey per system and over the
// explored systems, the colony queries of a system after each kind of
// change, the income share of a system, and the system kind names.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "galaxy/SolarSystemTypes.h"
#include "tests/galaxy/Space_Object_Test_Fixture.h"

using namespace Space_Object_Test;

namespace {

// Planets of empire 2 in systems 1 and 2, with the settings' base storage.
class Colony_Totals : public TSpace_Object_Test {
 protected:
  void SetUp() override {
    TSpace_Object_Test::SetUp();
    // These values are set after the base SetUp so that it cannot overwrite them. The three
    // storages differ, so a mix-up between them would show in the totals.
    Game_Settings->Base_Storage_1 = 100;
    Game_Settings->Base_Storage_2 = 200;
    Game_Settings->Base_Storage_3 = 300;
    Game_Settings->Base_Storage_Extra = 7;
    Game_Settings->System_Percent = 25;
    Empire_List->Get_Empire(2)->Set_Home_System_Id(2);
  }
  // A colony of the empire with people of race 1 (and race 2 when asked).
  static std::unique_ptr<TPlanet> Colony(std::uint16_t empire, std::int32_t system,
                                         std::int32_t people, bool second_race = false) {
    // The test keeps ownership of the planet. Systems get raw pointers from it, so the returned
    // pointer has to live as long as a system uses the planet.
    auto planet = std::make_unique<TPlanet>();
    planet->System = system;
    planet->Sector = Sector_A;
    TPlanet_Owner& colony = planet->Colonize(empire);
    colony.Cargo.Add_Population(empire, 1, people, 50, 1.0f, false);
    // The second race is a single person, so asking for it adds 1 to the population given.
    if (second_race) colony.Cargo.Add_Population(empire, 2, 1, 50, 1.0f, false);
    return planet;
  }
};

TEST_F(Colony_Totals, SystemTotalsCountTheColoniesOfThePlayer) {
  const auto a = Colony(2, 1, 30), b = Colony(2, 1, 12, true), other = Colony(3, 1, 99);
  // The foreign colony stands between the two own ones, so its 99 people would show in the sum if
  // the owner were not checked. The expected 43 is 30 plus 12 plus the one person of race 2.
  System(1).Update_Contents_With({a.get(), other.get(), b.get()}, true);
  TLongintList races;
  races.Add(2);
  const TColony_Totals_Rec totals = System(1).Get_Player_Colony_Totals(2, false, &races);
  EXPECT_EQ(totals.Player, 2);
  EXPECT_EQ(totals.Systems_With_Colonies, 1);
  EXPECT_EQ(totals.Colonies, 2);
  EXPECT_EQ(totals.Population, 43);
  EXPECT_EQ(races.Count(), 2) << "race 1 appended once, race 2 already there";
  // A player without a colony here gets zero counts, and the race list may be null.
  EXPECT_EQ(System(1).Get_Player_Colony_Totals(1, false, nullptr).Systems_With_Colonies, 0);
}

TEST_F(Colony_Totals, EmpireTotalsSumTheExploredSystemsAndFallBackOnTheSettings) {
  const auto a = Colony(2, 1, 30), b = Colony(2, 2, 5, true);
  System(1).Update_Contents_With({a.get()}, true);
  System(2).Update_Contents_With({b.get()}, true);

  // Empire 2 has explored no system: nothing counts, and the settings fill in.
  TColony_Totals_Rec totals = System_List->Get_Empire_Colony_Totals(2, false);
  EXPECT_EQ(totals.Colonies, 0);
  // Only the first three values have a base storage to fall back on; the last two stay 0. The
  // single extra setting of 7 fills all three resource bonuses.
  EXPECT_EQ(totals.Production, (TFive_Reals{100, 200, 300, 0, 0}));
  EXPECT_EQ(totals.Resource_Bonus, (std::array<double, 3>{7, 7, 7}));
  EXPECT_EQ(totals.Main_System, 2) << "the home system";
  EXPECT_EQ(totals.Races, 0);

  // Exploration is noted per system and per player, and only now do the colonies count: 30 in the
  // first system and 5 plus 1 in the second make 36. Race 1 lives in both systems but counts once.
  for (int id : {1, 2}) System(id).Set_Explored_By_Player(2, true);
  totals = System_List->Get_Empire_Colony_Totals(2, false);
  EXPECT_EQ(totals.Systems_With_Colonies, 2);
  EXPECT_EQ(totals.Colonies, 2);
  EXPECT_EQ(totals.Population, 36);
  EXPECT_EQ(totals.Races, 2);
  EXPECT_FALSE(totals.System_Ability);
}

// What the colony queries of a system answer for a player, and what a walk
// over every object and its colony record finds.
struct TColony_Answers {
  std::vector<std::int32_t> Ids;
  bool Any = false, Populated = false;
  std::int32_t Totals_Count = 0;
  // Compares all four fields, the ids in order too, so a query that lists the right colonies in
  // another order than the system's objects counts as different.
  bool operator==(const TColony_Answers&) const = default;
};

// Collects the answers of four separate queries, so they are checked against each other as well as
// against the walk.
TColony_Answers Asked(TSystem& system, int player) {
  TColony_Answers answers;
  TLongintList ids;
  system.Get_Player_Colony_IDs(player, ids);
  for (std::int32_t n = 1; n <= ids.Count(); ++n) answers.Ids.push_back(ids.Get_Item(n));
  answers.Any = system.Has_Player_Colony(player);
  answers.Populated = system.Has_Populated_Colony(player);
  answers.Totals_Count = system.Get_Player_Colony_Totals(player, false, nullptr).Colonies;
  return answers;
}

// Works the same answers out from the objects themselves on every call and keeps nothing between
// calls, which makes it the measure for Asked after a change.
TColony_Answers Walked(const TSystem& system, int player) {
  TColony_Answers answers;
  for (std::int32_t n = 1; n <= system.Get_Object_Count(); ++n) {
    const TSpace_Object& object = *system.Get_Object(n);
    // Ships and planets without a colony leave this null and are skipped below.
    const TPlanet_Owner* colony = object.Is_Colonized() ? object.Get_Planet_Owner() : nullptr;
    if (!colony || colony->Owner != player) continue;
    answers.Ids.push_back(object.Id);
    answers.Any = true;
    // A colony without people still counts for Any and for the total; only Populated needs
    // somebody living there.
    answers.Populated = answers.Populated || colony->Cargo.Get_Total_Population() > 0;
    ++answers.Totals_Count;
  }
  return answers;
}

TEST_F(Colony_Totals, ColonyQueriesFollowEveryChangeOfObjectsOwnersAndRecords) {
  // The three planets cover a colony with people, a colony with none and a planet with no colony
  // record.
  const auto a = Colony(2, 1, 30), b = Colony(3, 1, 0), c = std::make_unique<TPlanet>();
  TShip ship;
  ship.Owner = 2;
  // The answers are compared by id, so each object needs a distinct one.
  a->Id = 4;
  b->Id = 7;
  c->Id = 9;
  ship.Id = 11;
  TSystem& system = System(1);
  system.Update_Contents_With({a.get(), &ship, b.get(), c.get()}, true);
  const std::vector<TSpace_Object*> reordered = {c.get(), b.get(), &ship, a.get()};
  // The steps build on one another and must keep their order. For player 2 the answer starts as
  // colony 4, becomes empty when that changes hands, turns into 9 without people once the record
  // comes, and becomes populated when people arrive. Several steps change an object directly
  // without telling the system, and the queries have to follow all the same.
  const struct {
    const char* Name;
    std::function<void()> Change;
  } steps[] = {
      {"as made", [] {}},
      {"a colony changes hands", [&] { a->Get_Planet_Owner()->Owner = 3; }},
      {"a colony record comes", [&] { c->Colonize(2); }},
      {"people arrive",
       [&] { c->Get_Planet_Owner()->Cargo.Add_Population(2, 1, 5, 50, 1, false); }},
      {"a colony record goes", [&] { a->Remove_Colony(); }},
      {"a ship changes hands", [&] { ship.Owner = 3; }},
      {"an object leaves", [&] { system.Remove_Object(b->Id); }},
      {"the objects come anew in another order",
       [&] { system.Update_Contents_With(reordered, true); }},
      {"a colony changes hands and the same objects come again",
       [&] {
         b->Get_Planet_Owner()->Owner = 1;
         // The list holds the same pointers in the same order as before, so comparing the lists
         // alone would not reveal the new owner.
         system.Update_Contents_With(reordered, true);
       }},
      {"a planet is given away", [&] { b->Change_Owner(2); }},
      {"a planet is abandoned", [&] { c->Change_Owner(0); }},
      {"the system is emptied", [&] { system.Update_Contents_With({}, true); }},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.Name);
    step.Change();
    for (const int player : {1, 2, 3}) {
      SCOPED_TRACE(player);
      // Checks all three players after each step, since a change of hands alters the answers of
      // both the old and the new owner.
      EXPECT_EQ(Asked(system, player), Walked(system, player));
    }
  }
  // The loop only compares two computed results; this pins the last one to the empty answer.
  EXPECT_EQ(Asked(system, 2), TColony_Answers{});
}

TEST_F(Colony_Totals, IncomeShareIsAllWithTheAbilityAPercentAtHomeElseNothing) {
  struct TCase {
    int Empire;
    std::int32_t System;
    bool Ability;
    double First;
  };
  // The production is 40. The ability gives all of it, even away from home. Without it, home
  // system 2 gets the 25 percent from the settings, which is 10, and another system gets 0. Empire
  // 5 gets nothing even with the ability.
  const TCase cases[] = {{2, 1, true, 40}, {2, 2, false, 10}, {2, 1, false, 0}, {5, 2, true, 0}};
  for (const TCase& c : cases) {
    TColony_Totals_Rec r;
    r.Production = {40, 8, 4, 0, 0};
    r.System_Ability = c.Ability;
    EXPECT_EQ(System_List->Get_System_Income_Share(c.Empire, c.System, r)[0], c.First)
        << c.Empire << " " << c.System << " " << c.Ability;
  }
}

TEST_F(Colony_Totals, AddingTotalsSumsThemAndDropsTheMainSystem) {
  TColony_Totals_Rec target, source;
  target.Player = 1;
  target.Main_System = 3;
  target.Colonies = 2;
  target.Production[4] = 1.5;
  source.Player = 2;
  source.Main_System = 5;
  source.Colonies = 3;
  source.Production[4] = 2;
  source.System_Ability = true;
  source.Facility_Resources = {1, 2, 3};
  // Counts and amounts add up, 2 plus 3 and 1.5 plus 2, and the ability is kept if either side has
  // it. The target keeps its own player, but its main system becomes 0 and is not replaced by the
  // source's 5.
  Add_Colony_Totals(target, source);
  EXPECT_EQ(target.Player, 1);
  EXPECT_EQ(target.Main_System, 0);
  EXPECT_EQ(target.Colonies, 5);
  EXPECT_EQ(target.Production[4], 3.5);
  EXPECT_TRUE(target.System_Ability);
  EXPECT_EQ(target.Facility_Resources, (std::array<double, 3>{1, 2, 3}));
  Clear_Colony_Totals(target);
  EXPECT_EQ(target.Colonies, 0);
  EXPECT_FALSE(target.System_Ability);
}

TEST_F(Colony_Totals, SurveyCountsWhatThePlayerOwnsOrSees) {
  // Every stellar kind is seen in an explored system; ships and comets
  // never count.
  std::vector<std::unique_ptr<TSpace_Object>> objects;
  std::vector<TSpace_Object*> pointers;
  for (std::uint8_t kind = 1; kind <= 8; ++kind) {
    Game_Settings->Seen_In_Explored_System[kind] = true;
    // The objects vector owns what the system sees through raw pointers, so it has to outlive
    // every survey below.
    objects.push_back(Make_Object(kind));
    pointers.push_back(objects.back().get());
  }
  System(1).Update_Contents_With(pointers, true);

  // Before exploration only the player's own colony counts. The star stays at 0 although the
  // setting marks its kind as seen, because that setting works only in explored systems.
  TPlanet_Survey_Rec survey = System(1).Get_Planet_Survey(2);
  EXPECT_EQ(survey.Counts[Survey_Planets], 1) << "its own colony, seen or not";
  EXPECT_EQ(survey.Counts[Survey_Systems_With_Own_Colony], 1);
  EXPECT_EQ(survey.Counts[Survey_Stars], 0);

  System(1).Set_Explored_By_Player(2, true);
  survey = System_List->Get_Empire_Planet_Survey(2);
  // The planet is now both owned and seen but still counts once. The galaxy count covers both
  // systems, the surveyed count only the explored one.
  const std::vector<std::pair<Survey_Count, int>> expected = {{Survey_Systems_In_Galaxy, 2},
                                                              {Survey_Systems_Surveyed, 1},
                                                              {Survey_Planets, 1},
                                                              {Survey_Stars, 1},
                                                              {Survey_Warp_Points, 1},
                                                              {Survey_Asteroid_Fields, 1},
                                                              {Survey_Storms, 1},
                                                              {Survey_Unused, 0}};
  for (const auto& [count, value] : expected) EXPECT_EQ(survey.Counts[count], value) << count;
}

TEST(System_Kind_Names, KindsOneToThreeHaveNames) {
  // The names come from the loaded strings, so the test stops here if the file cannot be read.
  ASSERT_TRUE(
      Load_Main_Strings_File(std::string(OVX_SOURCE_DIR) + "/content/data/MainStrings.txt"));
  const std::vector<std::pair<int, std::string>> cases = {
      {0, ""}, {1, "Star System"}, {2, "Deep Space"}, {3, "Nebula"}, {4, ""}};
  // Kinds on either side of the range, 0 and 4, answer with an empty name.
  for (const auto& [kind, name] : cases) EXPECT_EQ(Get_System_Kind_Name(kind), name) << kind;
  // This test has no fixture to clean up after it, so it drops the global strings itself.
  Main_Strings.reset();
}

}  // namespace

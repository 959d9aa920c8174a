/*
 * Checks how abilities held by ships, colonies, components, facilities, races and empires reach a
 * place in the galaxy and add up there. Most tests give abilities to objects, call Update to pass
 * the objects to their systems, then name an asking place through Set_Source or At and read
 * totals, counts or descriptions from Galaxy. The asking place is shared state: it stays until the
 * next call replaces it, so a query answers for the place set last. The owner tests also fill
 * global data tables before each test, empty them afterwards, and ask races and empires directly
 * as well as through Galaxy.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/PlanetOwner.h"
#include "empire/Race.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceObject_Planet.h"
#include "galaxy/SpaceObject_Ship.h"
#include "gamedata/Datafile_CulturalAchievements.h"
#include "gamedata/Datafile_Facility.h"
#include "gamedata/Datafile_GovernmentTypes.h"
#include "gamedata/Datafile_IntelligenceAchievements.h"
#include "gamedata/Datafile_RacialTraits.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "gamedata/Datafile_Societies.h"
#include "rules/Abilities_Const.h"
#include "rules/Abilities_Galaxy.h"
#include "rules/Datafile_Formula_List.h"
#include "rules/Datafile_Main_Strings.h"
#include "tests/rules/Rules_Test_Support.h"

namespace {

constexpr std::int32_t Sector_A = 100100, Sector_B = 100101;  // neighbouring sectors

// Two systems; ships 1 and 2 of empire 2 and ship 3 of empire 3 in system 1,
// a colony of empire 2 in system 1 and one of empire 3 in system 2.
class TGalaxy_Test : public TAbility_Test {
 protected:
  // Galaxy points into System_List, so the list must exist before the pointer is taken, and the
  // pointer is good only until TearDown resets the list.
  void SetUp() override {
    TAbility_Test::SetUp();
    Create_Empires({2, 3});
    System_List = std::make_unique<TSystem_List>();
    System_List->Set_Count(2);
    Galaxy = &System_List->Get_Abilities();
    const std::uint16_t ship_owners[] = {2, 2, 3};
    // Ship numbers start at 1, so Ships[i] is ship i + 1. Ship 2 stands in Sector_B with the first
    // colony, while ships 1 and 3 share Sector_A; the sector and range expectations depend on this
    // layout.
    for (int i = 0; i < 3; ++i) {
      Ships[i].Id = i + 1;
      Ships[i].Owner = ship_owners[i];
      Ships[i].System = 1;
      Ships[i].Sector = i == 1 ? Sector_B : Sector_A;
    }
    Planets[0].Id = 4;
    Planets[0].System = 1;
    Planets[0].Sector = Sector_B;
    // Colonize gives the planet the owner that At reads back later, so a planet has to be
    // colonized before it can be used as a source.
    Planets[0].Colonize(2);
    Planets[1].Id = 5;
    Planets[1].System = 2;
    Planets[1].Sector = Sector_A;
    Planets[1].Colonize(3);
  }
  // Takes things down in the reverse order of SetUp: the systems go before whatever the base
  // fixture holds.
  void TearDown() override {
    System_List.reset();
    TAbility_Test::TearDown();
  }

  // Of range 1; abilities of one description join.
  static TAbility_Record Ability(std::uint16_t type, std::uint8_t scope,
                                 const std::string& amount_1,
                                 const std::string& description = "Same words") {
    return TAbility_Test::Ability(type, scope, amount_1, "0", description, "1");
  }
  static TSystem& System(int id) { return *System_List->Get_System(id); }
  // Hands both systems their objects directly. Call it again after changing an object's abilities,
  // before asking for anything that reaches beyond the object itself.
  void Update() {
    System(1).Update_Contents_With({&Ships[0], &Ships[1], &Ships[2], &Planets[0]}, false);
    System(2).Update_Contents_With({&Planets[1]}, false);
  }
  // Returns the one shared Galaxy, not a separate view for the ship. A reference kept from an
  // earlier call would answer for the newer source, so the tests query it in the same expression.
  TGalaxy_Abilities& At(TShip& ship) {
    Galaxy->Set_Source(ship.Owner, ship.System, ship.Sector, Ability_Owner::Space_Object,
                       static_cast<TSpace_Object*>(&ship));
    return *Galaxy;
  }
  // The source of a colony is the planet's owner record, not the planet object, and the asking
  // empire is taken from the planet itself.
  TGalaxy_Abilities& At(TPlanet& planet) {
    Galaxy->Set_Source(planet.Get_Owner_Empire(), planet.System, planet.Sector,
                       Ability_Owner::Colony, planet.Get_Planet_Owner());
    return *Galaxy;
  }

  TGalaxy_Abilities* Galaxy = nullptr;
  TShip Ships[3];
  TPlanet Planets[2];
};

// Scope 16 reaches the giver's empire wherever it asks, even with system, sector and kind all 0.
// Scope 11 gives nothing to such a place, so ability 8 stays at 0.
TEST_F(TGalaxy_Test, A_Place_Without_Object_Gets_Only_Galaxy_Abilities_For_Its_Empire) {
  Ships[0].Get_Inherent_Abilities().Add_Ability(Ability(7, 16, "5"));
  Ships[0].Get_Inherent_Abilities().Add_Ability(Ability(8, 11, "5"));
  Update();
  Galaxy->Set_Source(2, 0, 0, 0);
  EXPECT_EQ(Galaxy->Get_Ability_7_Total(2, 0), 5);
  EXPECT_EQ(Galaxy->Get_Ability_8_Total(2, 0), 0);
  // The same placeless question from empire 3 finds nothing, because the ability belongs to a ship
  // of empire 2.
  Galaxy->Set_Source(3, 0, 0, 0);
  EXPECT_EQ(Galaxy->Get_Ability_7_Total(3, 0), 0);
}

// The ship holds the ability itself and also stands in the system that the ability covers. The
// total must be 4 and not 8, with a single record.
TEST_F(TGalaxy_Test, Own_System_Ability_Reaches_The_Holder_Once) {
  Ships[0].Get_Inherent_Abilities().Add_Ability(Ability(18, 12, "4"));
  Update();
  EXPECT_EQ(At(Ships[0]).Get_Ability_18_Total(2, 0), 4);
  EXPECT_EQ(At(Ships[0]).Count_Abilities_Of_Type(2, 18), 1);
}

// Scope 12 serves the giver's own empire in the system and scope 13 the other empires there. The
// two ships give 3 and 4, which join to 7 for whoever is reached and leave 0 for the rest.
TEST_F(TGalaxy_Test, Equal_System_Abilities_Join_By_Empire) {
  const struct {
    std::uint8_t scope;
    float colony_of_2, ship_of_3, ship_of_2;
  } cases[] = {{12, 7, 0, 7}, {13, 0, 7, 0}};
  for (const auto& c : cases) {
    for (int i : {0, 1}) {
      // The ships are reused for both scopes, so the abilities of the previous case must go first
      // or they would add to this one.
      Ships[i].Get_Inherent_Abilities().Clear();
      Ships[i].Get_Inherent_Abilities().Add_Ability(Ability(18, c.scope, i == 0 ? "3" : "4"));
    }
    Update();
    EXPECT_EQ(At(Planets[0]).Get_Ability_18_Total(2, 0), c.colony_of_2) << int(c.scope);
    EXPECT_EQ(At(Ships[2]).Get_Ability_18_Total(3, 0), c.ship_of_3) << int(c.scope);
    EXPECT_EQ(At(Ships[0]).Get_Ability_18_Total(2, 0), c.ship_of_2) << int(c.scope);
    // One joined record is found for scope 12 and none for scope 13, hence "at most one" rather
    // than an exact count.
    EXPECT_LE(At(Planets[0]).Count_Abilities_Of_Type(2, 18), 1);
  }
}

// The giver is ship 1 in Sector_A. Ship 3 shares that sector, while the colony of empire 2 is one
// sector away: too far for scope 3, but within range 1 for scope 7.
TEST_F(TGalaxy_Test, Sector_And_Range_Scopes) {
  Ships[0].Get_Inherent_Abilities().Add_Ability(Ability(20, 3, "2"));  // same sector
  Ships[0].Get_Inherent_Abilities().Add_Ability(Ability(21, 7, "3"));  // within range 1
  Ships[0].Get_Inherent_Abilities().Add_Ability(Ability(22, 6, "5"));  // same sector enemies
  Update();
  // Scope 3 does not look at ownership: a ship of empire 3 receives what a ship of empire 2 gives.
  EXPECT_EQ(At(Ships[2]).Get_Ability_20_Total(3, 0), 2);
  EXPECT_EQ(At(Planets[0]).Get_Ability_20_Total(2, 0), 0);
  EXPECT_EQ(At(Planets[0]).Get_Ability_21_Total(2, 0), 3);
  EXPECT_EQ(At(Ships[2]).Get_Ability_22_Total(3, 0), 5);
  // The treaty is set on the asking empire's side. No Update follows, yet the next total drops
  // from 5 to 0, so the relation between the empires is judged when the question is asked.
  Empire_List->Get_Empire(3)->Get_Political_Status().Set_Treaty(Political_Target_Empire, 2,
                                                                TTreaty_Elements{});
  EXPECT_EQ(At(Ships[2]).Get_Ability_22_Total(3, 0), 0);
}

TEST_F(TGalaxy_Test, A_Galaxy_Ability_Counts_Once_Per_Stored_List) {
  // Two lists with equal contents but separate identities. What keeps a list from counting twice
  // is that it is the same list, not that its abilities look alike.
  TAbilities_Inherent component(Ability_Owner::Component), other(Ability_Owner::Component);
  component.Add_Ability(Ability(7, 16, "6"));
  other.Add_Ability(Ability(7, 16, "6"));
  Update();
  // Two ships carrying the same component give it once; another component
  // with the same ability adds again and the two records join.
  for (TShip* ship : {&Ships[0], &Ships[1]})
    System_List->Add_Ability_Results(component, 2, ship->System);
  EXPECT_EQ(At(Planets[1]).Get_Ability_7_Total(3, 0), 0);
  // Asks from system 2 although the ships carrying the component are in system 1; the galaxy scope
  // ignores the distance.
  Galaxy->Set_Source(2, 2, Sector_A, 0);
  EXPECT_EQ(Galaxy->Get_Ability_7_Total(2, 0), 6);
  // The second list raises the total from 6 to 12, but the joined record still counts as one.
  System_List->Add_Ability_Results(other, 2, 1);
  EXPECT_EQ(Galaxy->Get_Ability_7_Total(2, 0), 12);
  EXPECT_EQ(Galaxy->Count_Abilities_Of_Type(2, 7), 1);
  std::vector<bool> flags(4);
  std::vector<std::int32_t> counts(4), values(4);
  EXPECT_EQ(Galaxy->Get_Ability_104_To_106_Total(2, 4, 0), 0);
}

// The abilities have scope 1 and the ship asks about itself, so no Update is needed. Ability 180
// works as a percentage on A: 10 raised by 50 percent is 15.
TEST_F(TGalaxy_Test, Supply_Values_And_Out_Of_Play) {
  TAbilities_Inherent& own = Ships[0].Get_Inherent_Abilities();
  // Each ability gets its type number as description, so no two of them share the same words.
  for (auto [type, amount] : {std::pair{176, "10"}, {177, "20"}, {178, "30"}, {180, "50"}})
    own.Add_Ability(Ability(type, 1, amount, std::to_string(type)));
  // Sets the source again on each call, so abilities added between the calls are seen at once.
  auto values = [&] { return At(Ships[0]).Get_Ability_175_To_182_Values(2, 0); };
  EXPECT_EQ(values().A, 15);
  EXPECT_EQ(values().B, 20);
  EXPECT_EQ(values().C, 30);
  // Ability 179 raises both B and C by 10 percent: 20 becomes 22 and 30 becomes 33.
  own.Add_Ability(Ability(179, 1, "10"));
  EXPECT_EQ(values().B, 22);
  EXPECT_EQ(values().C, 33);
  // The -150 of ability 181 must leave B alone, which stays at 22.
  own.Add_Ability(Ability(181, 1, "-150"));
  EXPECT_EQ(values().B, 22);
  // In this vehicle state the ship's own supply abilities no longer answer, though they are still
  // in its list.
  Ships[0].Vehicle_State = 2;
  EXPECT_FALSE(At(Ships[0]).Has_Ability_176_177_Or_178(2));
}

// Two ships give the same shield in the same words. The system keeps one record, so the colony
// sees the shield once and lists one description.
TEST_F(TGalaxy_Test, Non_Stacking_Shield_And_Descriptions) {
  for (TShip* ship : {&Ships[0], &Ships[1]})
    ship->Get_Inherent_Abilities().Add_Ability(Ability(114, 12, "1", "Shielded by [Empire]"));
  Empire_List->Get_Empire(2)->Empire_Name = "Vel";
  Empire_List->Get_Empire(2)->Empire_Type = "Concord";
  Update();
  EXPECT_EQ(System(1).Get_Ability_Cache_2().Count, 1);
  EXPECT_TRUE(At(Planets[0]).Has_Ability_114(2));
  std::vector<std::string> texts;
  TbyteList scopes;
  EXPECT_EQ(At(Planets[0]).Get_Ability_Descriptions(texts, scopes, false, 0), 1);
  // The placeholder becomes the giver's name and type with a space between them. Texts are counted
  // from 0, but the scope list from 1.
  EXPECT_EQ(texts[0], "Shielded by Vel Concord");
  EXPECT_EQ(scopes.Get_Item(1), 12);
}

// A stored list asked galaxy-wide whose second ability's amount asks, through
// a formula function, whether the list's own record has a marker ability:
// that inner question runs while the outer one has gathered records already.
TEST_F(TGalaxy_Test, A_Formula_Asking_Abilities_Leaves_The_Outer_Results) {
  Ships[0].Get_Inherent_Abilities().Add_Ability(Ability(18, 12, "3"));
  Ships[1].Get_Inherent_Abilities().Add_Ability(Ability(18, 12, "4"));
  Ships[1].Get_Inherent_Abilities().Add_Ability(Ability(18, 16, "6", "Far"));
  Update();
  TShip_Component component;
  TFacility facility;
  // The cases hold references, so clearing and refilling the list changes the component or
  // facility itself. The kind has to match the function, since each function looks at the record
  // bound for its own kind.
  const struct {
    int function;  // asks about the record bound at the list's own slot
    TAbilities_Inherent& list;
    std::uint8_t kind;
  } cases[] = {{37, component.Abilities, Ability_Owner::Component},
               {39, facility.f_abilities, Ability_Owner::Facility}};
  for (const auto& c : cases) {
    // Builds a condition from the localized function names: 100 if the bound record has ability
    // 20, otherwise 1.
    const std::string asks = Main_Strings->Get_Text(Sec::Datafile_Formula_Functions, 13) + "(" +
                             Main_Strings->Get_Text(Sec::Datafile_Formula_Functions, c.function) +
                             "(\"" + Get_Ability_Type_Name(20) + "\"), 100, 1)";
    for (bool marked : {true, false}) {
      c.list.Clear();
      c.list.Add_Ability(Ability(18, 1, "5", "Own"));
      c.list.Add_Ability(Ability(18, 1, asks, "Asks"));
      if (marked) c.list.Add_Ability(Ability(20, 1, "1", "Marker"));
      // The list is bound as the source only and is not added to a system. With the marker the
      // total is 5 + 100 + 7 + 6 = 118, without it 5 + 1 + 7 + 6 = 19.
      Galaxy->Set_Source(2, 1, Sector_A, c.kind, &c.list);
      // Own 5, the asking one, the two system records joined (7), far 6.
      EXPECT_EQ(Galaxy->Get_Ability_18_Total(2, 0), marked ? 118 : 19) << c.function;
      // Without descriptions the two own records join as well.
      EXPECT_EQ(Galaxy->Count_Abilities_Of_Type(2, 18), 3) << c.function;
      // Back at 0 once the nested questions have ended; a level left open would carry over into
      // later queries.
      EXPECT_EQ(Ability_Query_Depth(), 0);
    }
  }
}

// The data records whose lists races and empires draw on: a society, two
// racial traits, a cultural and an intelligence achievement and two
// governments, each giving ability 60 (the achievements and the second
// government by the level they are asked at).
class TOwner_Test : public TGalaxy_Test {
 protected:
  // The order of the calls fixes the record numbers that the tests use: trait 2 gives 5,
  // government 1 gives its level times 100 and government 2 gives 7.
  void SetUp() override {
    TGalaxy_Test::SetUp();
    Add(Society_Types, Society_Type_Count, "2");
    Add(Racial_Traits, Racial_Trait_Count, "3");
    Add(Racial_Traits, Racial_Trait_Count, "5");
    Add(Cultural_Achievements, Cultural_Achievement_Count, "[%Level%]");
    Add(Intelligence_Achievements, Intelligence_Achievement_Count, "[%Level%] * 10");
    Add(Government_Types, Government_Type_Count, "[%Level%] * 100");
    Add(Government_Types, Government_Type_Count, "7");
    Race_List = std::make_unique<TRace_List>();
  }
  // The tables are global, so records left behind would shift the numbers of those that the next
  // test adds.
  void TearDown() override {
    Race_List.reset();
    Free_Society_Types();
    Free_Racial_Traits();
    Free_Cultural_Achievements();
    Free_Intelligence_Achievements();
    Free_Government_Types();
    TGalaxy_Test::TearDown();
  }
  // Appends a record and raises the matching count together, as the two must agree. Records are
  // numbered from 1, so slot 0 must already be taken when the first one is added.
  template <class T, class N>
  static void Add(std::vector<std::unique_ptr<T>>& table, N& count, const std::string& amount) {
    table.push_back(std::make_unique<T>());
    table.back()->Abilities.Add_Ability(Ability(60, 1, amount, amount));
    ++count;
  }
};

// Trait 2 gives 5 and society 1 adds 2, making 7 from two abilities. Trait 1 is not chosen, so its
// 3 stays out.
TEST_F(TOwner_Test, A_Race_Has_Its_Society_And_Its_Chosen_Traits) {
  TRace race;
  EXPECT_EQ(race.Trait_Count(), 2);
  race.Set_Trait(2, 1);
  race.Set_Trait(3, 1);  // beyond the traits: ignored
  EXPECT_EQ(race.Get_Trait(3), 0);
  EXPECT_EQ(race.Get_Abilities().Get_Ability_Total(0, 60, 1, 0), 5);
  race.Set_Society_Type(1);
  EXPECT_EQ(race.Get_Abilities().Get_Ability_Total(0, 60, 1, 0), 7);
  EXPECT_EQ(race.Get_Abilities().Get_Ability_Count(), 2);
  // The list keeps its own copy, which must carry the chosen trait and the society with it.
  const int id = Race_List->Add_Race_Copy(race);
  TRace& copy = *Race_List->Get_Race(id);
  EXPECT_EQ(copy.Get_Trait(2), 1);
  EXPECT_EQ(copy.Get_Abilities().Get_Ability_Total(0, 60, 1, 0), 7);
  Galaxy->Set_Source(0, 0, 0, Ability_Owner::Race, &copy);
  EXPECT_TRUE(Galaxy->Has(0, 60));
  // A null race is a valid source that simply has no abilities.
  Galaxy->Set_Source(0, 0, 0, Ability_Owner::Race, static_cast<TRace*>(nullptr));
  EXPECT_FALSE(Galaxy->Has(0, 60));
}

TEST_F(TOwner_Test, An_Empire_Has_Its_Achievements_At_Their_Levels_And_Its_Government) {
  TEmpire& empire = *Empire_List->Get_Empire(2);
  empire.Get_Inherent_Abilities().Add_Ability(Ability(60, 1, "1000"));
  empire.Get_Research().Set_Cultural_Achievement_Level(1, 2);
  empire.Get_Research().Set_Intelligence_Achievement_Level(1, 3);
  empire.Government_Type = 1;
  // Own 1000, cultural at 2, intelligence at 3, the government still at 3.
  EXPECT_EQ(empire.Get_Abilities().Get_Ability_Total(2, 60, 1, 0), 1000 + 2 + 30 + 300);
  EXPECT_EQ(empire.Get_Abilities().Get_Ability_Count(), 4);
  // Level 0 and government 0 both mean "none": their abilities leave the total and the count, so
  // 1332 becomes 1030 and four abilities become two.
  empire.Get_Research().Set_Cultural_Achievement_Level(1, 0);
  empire.Government_Type = 0;
  EXPECT_EQ(empire.Get_Abilities().Get_Ability_Total(2, 60, 1, 0), 1000 + 30);
  EXPECT_EQ(empire.Get_Abilities().Get_Ability_Count(), 2);
}

TEST_F(TOwner_Test, Empire_And_Race_Records_Follow_The_Systems_And_Refresh_Each_Update) {
  TRace race;
  race.Set_Society_Type(1);
  TEmpire& empire = *Empire_List->Get_Empire(2);
  empire.Set_Race_Id(static_cast<std::uint16_t>(Race_List->Add_Race_Copy(race)));
  // Added after the race was copied, yet it counts below: a race refers to its society by number
  // and does not hold the abilities itself.
  Society_Types[1]->Abilities.Add_Ability(Ability(7, 16, "1", "Race"));
  Government_Types[2]->Abilities.Add_Ability(Ability(7, 16, "7", "Government"));
  Ships[0].Get_Inherent_Abilities().Add_Ability(Ability(7, 16, "10", "Ship"));
  Planets[1].Get_Inherent_Abilities().Add_Ability(Ability(7, 17, "100", "Planet"));
  empire.Government_Type = 2;
  Update();
  // Reads the system number of each galaxy-wide record in list order. Records start at 1, and
  // those of the empire and its race carry system 0.
  auto systems = [] {
    std::vector<std::int32_t> list;
    const TAbilities_Result_List_Rec& results = System_List->Get_Galaxy_Ability_Results();
    for (std::int32_t i = 1; i <= results.Count; ++i) list.push_back(results.Records[i].System);
    return list;
  };
  // System 2, updated last, follows the government's and the race's records.
  EXPECT_EQ(systems(), (std::vector<std::int32_t>{1, 0, 0, 2}));
  // The planet of empire 3 gives to other empires only.
  Galaxy->Set_Source(2, 0, 0, 0);
  EXPECT_EQ(Galaxy->Get_Ability_7_Total(2, 0), 1 + 7 + 10 + 100);
  Galaxy->Set_Source(3, 0, 0, 0);
  EXPECT_EQ(Galaxy->Get_Ability_7_Total(3, 0), 0);
  // Another government with as many abilities: the next full update sees it.
  empire.Government_Type = 1;
  // Clearing first leaves this government one galaxy ability, like the one before it, so a check
  // that compared only the number of abilities would miss the change.
  Government_Types[1]->Abilities.Clear();
  Government_Types[1]->Abilities.Add_Ability(Ability(7, 16, "70", "Government"));
  System_List->Update_All();
  Update();  // the objects here are not in the registry the full update reads
  Galaxy->Set_Source(2, 0, 0, 0);
  EXPECT_EQ(Galaxy->Get_Ability_7_Total(2, 0), 1 + 70 + 10 + 100);
}

// The galaxy-wide records: system, type and amount, in list order.
std::vector<std::array<float, 3>> Galaxy_Records() {
  // System and type are stored as floats beside the amount, so that two whole lists can be
  // compared with one equality.
  std::vector<std::array<float, 3>> list;
  const TAbilities_Result_List_Rec& results = System_List->Get_Galaxy_Ability_Results();
  for (std::int32_t i = 1; i <= results.Count; ++i)
    list.push_back({float(results.Records[i].System), float(results.Records[i].Type),
                    results.Records[i].Amount_1});
  return list;
}

// A batch of updates checks the empires' records at its first update, so it
// sees what changed before it, and leaves the list as single updates do;
// after the batch the next update checks again.
TEST_F(TOwner_Test, A_Batch_Of_Updates_Checks_The_Empire_Records_At_Its_First) {
  TEmpire& empire = *Empire_List->Get_Empire(2);
  Government_Types[1]->Abilities.Add_Ability(Ability(7, 16, "1", "Government"));
  Government_Types[2]->Abilities.Add_Ability(Ability(7, 16, "7", "Government"));
  Government_Types[2]->Abilities.Add_Ability(Ability(7, 16, "70", "Government"));
  // Asks from no place at all, so only galaxy-wide abilities of empire 2 enter the total.
  const auto total = [&] {
    Galaxy->Set_Source(2, 0, 0, 0);
    return Galaxy->Get_Ability_7_Total(2, 0);
  };
  empire.Government_Type = 1;
  Update();
  EXPECT_EQ(total(), 1);
  empire.Government_Type = 2;
  Update();
  Update();
  // Taken after two updates under government 2, because the batch below also runs two; the order
  // of the records is part of the comparison.
  const auto single = Galaxy_Records();
  // Goes back to government 1 with an update and then changes to 2 without one, so the batch
  // starts with stale records and must notice that by itself.
  empire.Government_Type = 1;
  Update();
  empire.Government_Type = 2;
  {
    TSystem_List::TUpdate_Batch batch(*System_List);
    Update();
    // Both abilities of government 2 are in after the first update of the batch: 7 + 70 = 77.
    EXPECT_EQ(total(), 77);
    Update();
    EXPECT_EQ(Galaxy_Records(), single);
  }
  // The batch ended with its block, so this change has to be picked up by an ordinary update
  // again.
  empire.Government_Type = 1;
  Update();
  EXPECT_EQ(total(), 1);
}

}  // namespace

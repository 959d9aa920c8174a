// Planets: the record in its forms and older versions, remembered owners,
// the colony's life cycle, capacities, stores, conditions, resources, plague
// and capture.

#include <gtest/gtest.h>

#include <functional>

#include "Planet_Test_Fixture.h"
#include "core/GameStringUtilities.h"
#include "core/Global_Random.h"
#include "core/Value_Streams.h"
#include "empire/Empire_ConstructionQueues.h"

namespace Space_Object_Test {
namespace {

// Adds nothing to the shared fixture; it gives the tests here a suite name of their own.
class Planet_Test : public TPlanet_Test {};

// True as soon as one line holds the text anywhere in it, so a test can check part of a log entry
// without spelling out the rest.
bool Contains(const std::vector<std::string>& lines, const std::string& text) {
  for (const std::string& line : lines)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

TEST_F(Planet_Test, EveryFormSavesLoadsAndSavesTheSameBytes) {
  // The colony, its orders, cargo and plague and two remembered owners are all filled in, so that
  // the parts of the record hold something to lose on the way through a save and a load.
  TPlanet_Owner& colony = Colonise(2, 300, 40, 20);
  colony.Plague_Level = 2;
  colony.Orders.Add_Order(ORDER_SENTRY, 0, 0, 0);
  colony.Cargo.Add_Facility(2, 3, 1, 0, false);
  colony.Cargo.Add_Unit(2, 8, 9, false, false);
  Planet().Set_Remembered_Owner(1, 2);
  Planet().Set_Remembered_Owner(3, 2);
  Planet().Changed = 1;
  for (const bool changes_only : {false, true}) {
    const TBytes first = Saved(Planet(), changes_only);
    TPlanet loaded;
    // The changes form is loaded over an existing planet, so the target first receives a copy to
    // apply the changes to. The full form starts from a blank planet.
    if (changes_only) loaded.Copy_From(Planet(), Planet_Id);
    ASSERT_TRUE(Load(loaded, first, changes_only)) << changes_only;
    // Saving again and comparing bytes covers every stored item at once, without naming the
    // fields.
    EXPECT_EQ(Saved(loaded, changes_only), first) << changes_only;
    // The two population groups together: 300 + 20.
    EXPECT_EQ(loaded.Get_Population(), 320);
    EXPECT_EQ(loaded.Get_Remembered_Owner(3), 2);
  }
  // The map form leaves the colony out.
  const TBytes map = Stream_Test::Written([&](TWriter& w) { Planet().Save(w, true, false); });
  TPlanet loaded;
  ASSERT_TRUE(Load(loaded, map));
  EXPECT_FALSE(loaded.Is_Colonized());
  EXPECT_EQ(loaded.Get_Remembered_Count(), 2);
}

// A record as files of the given versions wrote it: without the changed
// flag before 1.74, and without the remembered owners before 1.54.
TBytes Old_Record(const TPlanet& planet, bool with_remembered) {
  return Stream_Test::Written([&](TWriter& w) {
    // The qualified call writes only the base object's part; the planet's own items follow by
    // hand. Their order must match what the loader reads, since the record carries no names.
    planet.TSpace_Object::Save(w, false, false);
    Stream_Write_Word(w, planet.Stellar_Type);
    Stream_Write_Text(w, planet.Name);
    Stream_Write_Single(w, planet.Conditions);
    for (const std::int32_t value : planet.Resource_Values) Stream_Write_Longint(w, value);
    Stream_Write_Single(w, planet.Physical_Value_1);
    Stream_Write_Longint(w, planet.Physical_Value_2);
    Stream_Write_Word(w, planet.Physical_Value_3);
    Stream_Write_Boolean(w, false);
    TAbilities_Inherent none(Ability_Owner::Space_Object);
    none.Save_To_Stream(w);
    // The shorter record ends here, with nothing to stand for the remembered owners.
    if (!with_remembered) return;
    // The two flags say that both lists follow. Entries pair up by position, so player 2 remembers
    // owner 3.
    Stream_Write_Boolean(w, true);
    Stream_Write_Boolean(w, true);
    TWordList players, owners;
    players.Add(2);
    owners.Add(3);
    Stream_Write_Word_List(w, players);
    Stream_Write_Word_List(w, owners);
  });
}

TEST_F(Planet_Test, OlderVersionsReadOnlyTheItemsTheyHold) {
  struct Case {
    const char* version;
    bool with_remembered;
    std::uint16_t remembered;
  };
  // The versions sit just below the two limits: 1.53 holds neither item, while 1.73 has the
  // remembered owners but not yet the changed flag.
  for (const Case& c : {Case{"1.53", false, 0}, Case{"1.73", true, 3}}) {
    // The loader decides what to read from this global, so it must be set before Load and must
    // suit the record written.
    Loaded_File_Version = c.version;
    TPlanet loaded;
    // Set beforehand, so the check below can tell a flag left alone from one overwritten with 0.
    loaded.Changed = 1;
    ASSERT_TRUE(Load(loaded, Old_Record(Planet(), c.with_remembered))) << c.version;
    EXPECT_EQ(loaded.Name, "Vell");
    EXPECT_EQ(loaded.Physical_Value_3, 9000);
    EXPECT_EQ(loaded.Changed, 1);  // no stored flag to read
    EXPECT_EQ(loaded.Get_Remembered_Owner(2), c.remembered) << c.version;
  }
}

TEST_F(Planet_Test, DamagedRecordsFailCleanly) {
  Colonise(2, 300, 40);
  Planet().Set_Remembered_Owner(1, 2);
  const TBytes bytes = Saved(Planet());
  // Every length short of the whole is tried, from an empty record to one byte missing. Load must
  // answer false for each, so no item at the end may be treated as optional.
  for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
    TPlanet loaded;
    EXPECT_FALSE(Load(loaded, TBytes(bytes.begin(), bytes.begin() + long(cut)))) << cut;
  }
  // Remembered players without their owners do not pair up.
  Planet().Remove_Colony();
  TBytes unpaired = Saved(Planet());
  const TBytes tail = Stream_Test::Written([](TWriter& w) {
    Stream_Write_Boolean(w, true);
    Stream_Write_Boolean(w, false);
    TWordList players;
    players.Add(1);
    Stream_Write_Word_List(w, players);
  });
  // Written only for its length: that many bytes are cut from the end of the record, and the
  // shorter tail with the players alone takes their place.
  const TBytes full_tail = Stream_Test::Written([&](TWriter& w) {
    TWordList players, owners;
    players.Add(1);
    owners.Add(2);
    Stream_Write_Boolean(w, true);
    Stream_Write_Boolean(w, true);
    Stream_Write_Word_List(w, players);
    Stream_Write_Word_List(w, owners);
  });
  unpaired.resize(unpaired.size() - full_tail.size());
  unpaired.insert(unpaired.end(), tail.begin(), tail.end());
  TPlanet loaded;
  EXPECT_FALSE(Load(loaded, unpaired));
}

TEST_F(Planet_Test, RememberedOwnersAreReplacedRemovedAndFreed) {
  TPlanet& planet = Planet();
  planet.Set_Remembered_Owner(1, 2);
  planet.Set_Remembered_Owner(3, 3);
  // A second owner for the same player overwrites the entry, so the count stays at 2 instead of
  // reaching 3.
  planet.Set_Remembered_Owner(1, 3);
  EXPECT_EQ(planet.Get_Remembered_Count(), 2);
  EXPECT_EQ(planet.Get_Remembered_Owner(1), 3);
  std::uint16_t player = 9, owner = 9;
  // Entry 3 lies past the two that exist, and both outputs are set to 0. Being unsigned, they add
  // up to 0 only if each is 0.
  planet.Get_Remembered_Entry(3, player, owner);
  EXPECT_EQ(player + owner, 0);
  // Owner 0 means nothing is remembered: it removes the entry instead of storing a zero.
  planet.Set_Remembered_Owner(1, 0);
  planet.Set_Remembered_Owner(3, 0);
  EXPECT_EQ(planet.Get_Remembered_Count(), 0);
  EXPECT_EQ(planet.Get_Remembered_Owner(3), 0);
  planet.Set_Remembered_Owner(2, 0);  // nothing to remove
  EXPECT_EQ(planet.Get_Remembered_Count(), 0);
}

TEST_F(Planet_Test, WithoutAColonyThePlanetAnswersNeutrally) {
  TPlanet& planet = Planet();
  EXPECT_EQ(planet.Get_Owner_Empire(), 0);
  EXPECT_EQ(planet.Get_Orders(), nullptr);
  EXPECT_EQ(planet.Get_Cargo(), nullptr);
  EXPECT_EQ(planet.Get_Construction_Queue(), nullptr);
  EXPECT_EQ(planet.Get_Sensor_Range(), 3);
  EXPECT_EQ(planet.Get_Concealment_Level(), 1);
  EXPECT_EQ(planet.Get_Population_Text(), Text(Sec::SpaceObject_Planet, 17));
  EXPECT_EQ(planet.Get_Type_Name(), "Oxygen Rock type");
  // A type number past the end of the table must give an empty name and zero capacity, not a read
  // outside the table.
  planet.Set_Stellar_Type(40);  // beyond the loaded types
  EXPECT_EQ(planet.Get_Type_Name(), "");
  EXPECT_EQ(planet.Get_Maximum_Population(), 0);
  EXPECT_EQ(planet.Get_Planet_Size_Name(), "");
}

TEST_F(Planet_Test, ChangingTheOwnerInstallsAndRemovesTheColony) {
  TPlanet& planet = Planet();
  // The planet has no colony yet, so naming an owner has to create one; owner 0 below takes it
  // away again.
  planet.Change_Owner(3);
  ASSERT_TRUE(planet.Is_Colonized());
  EXPECT_EQ(planet.Get_Owner_Empire(), 3);
  planet.Change_Owner(0);
  EXPECT_FALSE(planet.Is_Colonized());
}

TEST_F(Planet_Test, ConditionsFallIntoBandsAndARiseAboveTheTopIsLoggedOnce) {
  struct Case {
    float conditions;
    int band;
    std::int32_t growth, migration;
  };
  // The lower limit of a band belongs to it: 0.29 is still band 1 and 0.3 already band 2, just as
  // 0.99 is band 3 and 1.0 band 4.
  const Case cases[] = {{0.29f, 1, -20, 3}, {0.3f, 2, -5, 2}, {0.99f, 3, -2, 1},
                        {1.0f, 4, 0, 0},    {1.3f, 5, 2, -1}, {1.5f, 6, 5, -2}};
  for (const Case& c : cases) {
    Planet().Set_Conditions(false, c.conditions);
    EXPECT_EQ(Planet().Get_Conditions_Band(), c.band) << c.conditions;
    EXPECT_EQ(Planet().Get_Conditions_Growth_Modifier(), c.growth) << c.conditions;
    EXPECT_EQ(Planet().Get_Conditions_Migration_Modifier(), c.migration) << c.conditions;
    EXPECT_EQ(Planet().Get_Conditions_Text(true), Text(Sec::SpaceObject_Planet, 7 + c.band));
  }
  // A log entry needs an owner to receive it, so the colony comes before the rise above the top.
  Colonise(2, 100, 40);
  // The value is held at the top of 1.5. The flag asks for a log entry, so the second call, made
  // without it, adds none.
  Planet().Set_Conditions(true, 1.6f);
  Planet().Set_Conditions(false, 1.6f);
  EXPECT_FLOAT_EQ(Planet().Conditions, 1.5f);
  EXPECT_EQ(Log_Lines(2),
            std::vector<std::string>{"Ideal Conditions on Vell | Living conditions on Vell cannot "
                                     "get any better."});
  EXPECT_EQ(Log_Kind(2, 1), 35);
  // The factor is a percentage: 10 percent of 1.5 is 0.15. Taking 1 from that would go below zero,
  // but the value stops at its floor of 0.1.
  Planet().Scale_Conditions(10, false);
  EXPECT_FLOAT_EQ(Planet().Conditions, 0.15f);
  Planet().Add_Conditions(false, -1);
  EXPECT_FLOAT_EQ(Planet().Conditions, 0.1f);
}

TEST_F(Planet_Test, ResourceValuesFollowTheResourceMode) {
  TPlanet& planet = Planet();
  // Values in percent mode are held between 0 and 250, so 300 becomes 250 and -5 becomes 0.
  planet.Set_Resource_Value(1, 300, false);
  EXPECT_EQ(planet.Get_Resource_Value(1), 250);
  planet.Set_Resource_Value(2, -5, false);
  EXPECT_EQ(planet.Get_Resource_Value(2), 0);
  // In percent mode a scale of 90 takes 10 points off instead of multiplying: 250 becomes 240,
  // where nine tenths would be 225.
  planet.Scale_Resource_Values(90, false);
  EXPECT_EQ(planet.Get_Resource_Value(1), 240);
  EXPECT_EQ(planet.Get_Resource_Value(3), 50);
  EXPECT_EQ(planet.Get_Resource_Value_Text(1), "240%");
  // With finite resources the value is an amount, so the limit of 250 no longer applies and the
  // text changes from a percentage to thousands or millions.
  Game_Options->Finite_Resources = true;
  struct Case {
    std::int32_t value;
    std::string text;
  };
  // Halves round up, so 1500 reads 2K and 2500000 reads 3M. 999000 is still below a million and
  // stays in thousands.
  const Case cases[] = {{1500, "2K"}, {2500000, "3M"}, {999000, "999K"}, {0, "0K"}};
  for (const Case& c : cases) {
    planet.Set_Resource_Value(1, c.value, false);
    EXPECT_EQ(planet.Get_Resource_Value_Text(1), c.text) << c.value;
  }
  planet.Set_Resource_Value(1, 1000, false);
  // Here the scale does multiply: 50 percent of 1000 is 500.
  planet.Scale_Resource_Values(50, false);
  EXPECT_EQ(planet.Get_Resource_Value(1), 500);
}

TEST_F(Planet_Test, FullResourcesAreLoggedOnlyWhenAllThreeAreFull) {
  Colonise(2, 100, 40);
  for (int resource = 1; resource <= 3; ++resource) {
    // Checked before each value is set, so it proves that the first and the second full resource
    // add no entry; only the third does.
    EXPECT_TRUE(Log_Lines(2).empty()) << resource;
    // 260 is cut to the limit of 250, which counts as full.
    Planet().Set_Resource_Value(resource, 260, true);
  }
  ASSERT_EQ(Log_Lines(2).size(), 1u);
  EXPECT_EQ(Log_Kind(2, 1), 42);
}

TEST_F(Planet_Test, ADomedColonyUsesTheDomedSizeValuesForEveryCapacity) {
  struct Case {
    std::uint16_t race;
    std::int32_t population;
    double facilities, units, supplies, ordnance;
  };
  // In this fixture race 2 needs domes on the planet and race 1 does not, so each capacity is read
  // from a different set of size values.
  for (const Case& c : {Case{1, 1000, 40, 30, 500, 300}, Case{2, 400, 20, 15, 200, 100}}) {
    // The record is built apart from the planet and then installed with Set_Colony, which lets
    // each round replace the colony of the one before.
    TPlanet_Owner record(Planet());
    record.Set_Owner(2, c.race, 10, "Mining", false);
    Planet().Set_Colony(record);
    EXPECT_EQ(Planet().Is_Domed(), c.race == 2);
    EXPECT_EQ(Planet().Get_Maximum_Population(), c.population) << c.race;
    EXPECT_EQ(Planet().Get_Cargo_Capacity_By_Kind(1), c.population) << c.race;
    EXPECT_EQ(Planet().Get_Cargo_Capacity_By_Kind(2), c.facilities) << c.race;
    EXPECT_EQ(Planet().Get_Cargo_Capacity_By_Kind(3), c.units) << c.race;
    // Kind 0 is the room for facilities and units together: 40 + 30 for race 1. The population
    // limit is not part of it.
    EXPECT_EQ(Planet().Get_Cargo_Capacity_By_Kind(0), c.facilities + c.units) << c.race;
    EXPECT_EQ(Planet().Get_Supply_Capacity(), c.supplies) << c.race;
    EXPECT_EQ(Planet().Get_Ordnance_Capacity(), c.ordnance) << c.race;
  }
  // A kind that is not known has no room.
  EXPECT_EQ(Planet().Get_Cargo_Capacity_By_Kind(6), 0);
}

TEST_F(Planet_Test, StoresGrowByTheBoostedGenerationWithinThePlanetsStorage) {
  TPlanet& planet = Planet();
  // Without a colony there is nowhere to store anything, so both calls leave the stores at 0.
  planet.Add_Supplies(true, 0, 100);
  planet.Fill_Ordnance();
  EXPECT_EQ(planet.Get_Supplies(), 0);
  EXPECT_EQ(planet.Get_Ordnance(), 0);
  // Ability 172 generates supplies, 173 raises them by a percentage and 79 generates ordnance.
  Give_Planet_Ability(172, "45");
  Give_Planet_Ability(173, "50");
  Give_Planet_Ability(79, "30");
  // Generation also needs a colony; the same abilities give 67 once there is one.
  EXPECT_EQ(planet.Get_Supply_Generation(), 0);
  Colonise(2, 100, 0);
  // Supplies: 45 raised by half, truncated; ordnance without a bonus.
  struct Step {
    const char* name;
    std::function<void()> act;
    double supplies, ordnance;
  };
  // Each step goes on from the stores the one before left, so their order matters. 45 x 1.5 = 67.5
  // is cut to 67 each turn, which makes 134 after two turns and not 135. Adding a million supplies
  // stops at the storage of 500.
  const Step steps[] = {
      {"first turn", [&] { planet.Refill_Supplies(1, 0), planet.Refill_Ordnance(0, 0); }, 67, 30},
      {"second turn", [&] { planet.Refill_Supplies(0, 0), planet.Refill_Ordnance(1, 0); }, 134, 60},
      {"added beyond the storage", [&] { planet.Add_Supplies(false, 0, 1e6); }, 500, 60},
      {"taken", [&] { planet.Add_Ordnance(true, 0, -25); }, 500, 35},
      {"filled", [&] { planet.Fill_Ordnance(); }, 500, 300},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.act();
    EXPECT_EQ(planet.Get_Supplies(), step.supplies);
    EXPECT_EQ(planet.Get_Transferable_Supplies(), step.supplies);
    EXPECT_EQ(planet.Get_Ordnance(), step.ordnance);
    EXPECT_EQ(planet.Get_Transferable_Ordnance(), step.ordnance);
  }
  EXPECT_EQ(planet.Get_Supply_Generation(), 67);
  EXPECT_EQ(planet.Get_Ordnance_Generation(), 30);
}

TEST_F(Planet_Test, AbilityTextsNameThePlagueBeforeThePlanetsOwnAbilities) {
  TPlanet& planet = Planet();
  // The stale entry shows that the list is emptied even when there is nothing to report.
  std::vector<std::string> texts{"stale"};
  planet.Fill_Planet_Ability_Texts(texts);
  EXPECT_TRUE(texts.empty());
  Colonise(2, 100, 0).Infect(2);
  planet.Fill_Planet_Ability_Texts(texts);
  ASSERT_EQ(texts.size(), 1u);
  // The expected line is built from the same string table: text 26 is the placeholder inside text
  // 25, and the plague's own text takes its place.
  EXPECT_EQ(texts[0],
            Replace_Text(Text(Sec::SpaceObject_Planet, 25), Text(Sec::SpaceObject_Planet, 26),
                         Text(Sec::PlanetOwner, 10), Replace_All | Replace_Ignore_Case));
}

TEST_F(Planet_Test, PlagueKillsWithinTheRangeOfItsLevel) {
  struct Case {
    std::uint8_t level;
    std::int32_t least, most;
  };
  // The upper end is a fifth above the lower: 10 to 12 at level 1, 500 to 600 at level 7.
  const Case cases[] = {{1, 10, 12}, {3, 100, 120}, {5, 300, 360}, {7, 500, 600}};
  for (const Case& c : cases) {
    // The toll is random, so several fixed seeds are tried; fixed ones make a failure repeatable.
    for (std::int32_t seed : {1, 2, 3, 4, 5}) {
      Set_Random_Seed(seed);
      // A fresh 5000 each round makes the subtraction below give one round's dead, and is far
      // above the largest toll of 600, so the toll is not cut short by running out of people.
      TPlanet_Owner& colony = Colonise(2, 5000, 40);
      colony.Plague_Level = c.level;
      Planet().Apply_Plague();
      const std::int32_t killed = 5000 - Planet().Get_Population();
      EXPECT_GE(killed, c.least) << int(c.level);
      EXPECT_LE(killed, c.most) << int(c.level);
    }
  }
  EXPECT_TRUE(Contains(Log_Lines(2), "million people on Vell"));
  EXPECT_EQ(Log_Kind(2, 1), 37);
}

TEST_F(Planet_Test, APlagueThatKillsEveryoneEndsTheColony) {
  // Eight people are fewer than even a level 1 plague kills, so level 2 leaves nobody.
  TPlanet_Owner& colony = Colonise(2, 8, 40);
  colony.Plague_Level = 2;
  Planet().Apply_Plague();
  EXPECT_FALSE(Planet().Is_Colonized());
  EXPECT_EQ(Log_Lines(2), std::vector<std::string>{"Colony Lost to Plague | Plague has killed "
                                                   "the last of the people on Vell."});
  // With the colony gone the planet has no owner to take a colour from and shows white.
  EXPECT_EQ(Planet().Get_Display_Colour(), Display_Colour_White);
}

TEST_F(Planet_Test, CaptureHandsTheColonyOverWithBothLogEntries) {
  TPlanet_Owner& colony = Colonise(2, 100, 40);
  colony.Orders.Add_Order(ORDER_SENTRY, 0, 0, 0);
  Empire_List->Get_Empire(3)->Empire_Name = "Ostrel League";
  TEmpire_Construction_Queues& old_lists = Empire_List->Get_Empire(2)->Get_Construction_Queues();
  TEmpire_Construction_Queues& new_lists = Empire_List->Get_Empire(3)->Get_Construction_Queues();
  // Puts the planet into the old owner's queue list first; without this the check that the capture
  // removes it would prove nothing.
  old_lists.Update_Queue_List(2);
  ASSERT_EQ(old_lists.Queue_Object_Ids.Index_Of(Planet_Id), 1);
  Planet().Transfer_Colony(3, true);
  EXPECT_EQ(old_lists.Queue_Object_Ids.Count(), 0);
  EXPECT_EQ(new_lists.Queue_Object_Ids.Index_Of(Planet_Id), 1);
  EXPECT_EQ(Planet().Get_Owner_Empire(), 3);
  // The sentry order given by the old owner must not carry over to the new one.
  EXPECT_EQ(Planet().Get_Orders()->Get_Count(), 0);
  // The people in the cargo carry an empire of their own, which has to change along with the
  // planet's owner.
  EXPECT_EQ(Planet().Get_Cargo()->Get_Item(1)->Population()->Empire_Id, 3);
  // The new owner may not have seen the system before, so the capture marks it as explored.
  EXPECT_TRUE(System(1).Is_Explored_By_Player(3));
  ASSERT_EQ(Log_Lines(3).size(), 1u);
  EXPECT_EQ(Log_Lines(3)[0].substr(0, 13), "Vell Captured");
  EXPECT_TRUE(Contains(Log_Lines(3), "in the Halveth system"));
  EXPECT_EQ(Log_Kind(3, 1), 17);
  ASSERT_EQ(Log_Lines(2).size(), 1u);
  EXPECT_EQ(Log_Kind(2, 1), 14);
  // The loser's entry names the other party by id, here empire 3, the one that took the planet.
  const TLog_Entry& lost = *Empire_List->Get_Empire(2)->Get_Event_Log().Get_Entry(1);
  EXPECT_EQ(lost.Party_Kind, 1);
  EXPECT_EQ(lost.Party_Id, 3);
  EXPECT_EQ(lost.Category, 4);
}

TEST_F(Planet_Test, NoLogEntryGoesToAnEliminatedEmpire) {
  Colonise(2, 100, 40);
  Empire_List->Get_Empire(2)->Eliminated = true;
  // The value is above the top and the flag asks for an entry, so a living owner would get one;
  // only the elimination keeps the log empty.
  Planet().Set_Conditions(true, 2);
  EXPECT_TRUE(Log_Lines(2).empty());
}

}  // namespace
}  // namespace Space_Object_Test

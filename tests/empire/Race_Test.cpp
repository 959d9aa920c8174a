// Races and the race list: records, pictures, traits, costs and the list's
// holes.

#include "empire/Race.h"

#include "Empire_Test_Support.h"
#include "core/Global.h"
#include "core/Path_Settings.h"
#include "gamedata/Datafile_RacialTraits.h"

namespace {

using Stream_Test::TBytes;

// Fixture that gives a test a trait table of two traits and an empty race list, both held in
// globals. The tests turn races and lists into bytes with Saved, feed them back through Load, and
// compare bytes rather than fields.
class Race_Test : public TEmpire_Test {
 protected:
  void SetUp() override {
    TEmpire_Test::SetUp();
    Set_Trait_Count(2);
    Race_List = std::make_unique<TRace_List>();
  }
  void TearDown() override {
    // Goes in the reverse order of SetUp: the list first, then the trait table, and the base
    // fixture last.
    Race_List.reset();
    Free_Racial_Traits();
    TEmpire_Test::TearDown();
  }

  // Replaces the table, so a test may call it again halfway through. Trait n costs 100 * n, which
  // makes the two default traits cost 100 and 200.
  static void Set_Trait_Count(int count) {
    Free_Racial_Traits();
    for (int n = 1; n <= count; ++n) {
      Racial_Traits.push_back(std::make_unique<TRacial_Trait>());
      Racial_Traits.back()->Name = "Trait " + std::to_string(n);
      Racial_Traits.back()->Cost = 100 * n;
    }
    // The count is a global of its own that push_back does not touch, so it has to be brought in
    // line with the table by hand.
    Racial_Trait_Count = count;
  }

  // Needs a table of at least two traits, because Set_Trait ignores an index beyond the count and
  // trait 2 would then stay at 0.
  static void Fill(TRace& race) {
    race.Set_Names("Quellith", "Quellithi");
    race.Set_Physical_Type_Text("Crystalline");
    race.Set_Picture_Name("quellith", "Quellith_Race_Portrait.bmp");
    race.Set_Biology_Description("Slow and patient.");
    race.Set_Society_Description("Ruled by choirs.");
    race.Set_Society_Type(3);
    race.Set_Atmosphere(2);
    race.Set_Planet_Type(4);
    race.Growth_Value = 12;
    race.Migration_Value = -3;
    race.Set_Trait(2, 1);
  }

  static TBytes Saved(const TRace& race) {
    return Stream_Test::Written([&](TWriter& w) { EXPECT_TRUE(race.Save(w, false)); });
  }
  static TBytes Saved(const TRace_List& list) {
    return Stream_Test::Written([&](TWriter& w) { EXPECT_TRUE(list.Save(w, false)); });
  }
  // Serves both TRace and TRace_List, and hands back the result of their Load so that a test can
  // expect a failure.
  template <class T>
  static bool Load(T& target, const TBytes& bytes) {
    TMemoryStream stream;
    Stream_Test::Fill(stream, bytes);
    TReader reader(stream, 16);
    return target.Load(reader, false);
  }
};

TEST_F(Race_Test, ARaceRecordLoadsIntoTheSameRaceAndKeepsItsOwnTraitCount) {
  TRace race;
  Fill(race);
  race.Id = 7;
  // Twelve bytes cover the opening: two for the id, where the 7 is the value just set, then 6, the
  // name's length 8 and its eight letters.
  const TBytes bytes = Saved(race);
  // The record opens with the id and the name.
  EXPECT_EQ(TBytes(bytes.begin(), bytes.begin() + 12),
            (TBytes{2, 7, 6, 8, 'Q', 'u', 'e', 'l', 'l', 'i', 't', 'h'}));
  // Growing the table between saving and loading shows where the count comes from: 2 is the
  // record's, 4 would be the table's.
  Set_Trait_Count(4);  // the game data now has more traits than the record
  TRace loaded;
  ASSERT_TRUE(Load(loaded, bytes));
  EXPECT_EQ(loaded.Trait_Count(), 2);
  EXPECT_EQ(loaded.Get_Trait(2), 1);
  // Fill sets no society name, so this text makes the trip empty.
  EXPECT_EQ(loaded.Get_Society_Name(), "");
  // Saving the loaded race again checks the stored fields in one go, including those with no
  // expectation of their own.
  EXPECT_TRUE(Same_Bytes(Saved(loaded), bytes));
  // Nothing is written or read in the changes form.
  EXPECT_TRUE(Stream_Test::Written([&](TWriter& w) { race.Save(w, true); }).empty());
}

TEST_F(Race_Test, ACutRaceRecordFailsAtEveryLength) {
  TRace race;
  Fill(race);
  const TBytes bytes = Saved(race);
  // Cuts run from an empty stream up to one byte short of the record, each into a fresh race. The
  // whole record is left out because it loads.
  for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
    TRace loaded;
    EXPECT_FALSE(Load(loaded, TBytes(bytes.begin(), bytes.begin() + long(cut)))) << cut;
  }
}

TEST_F(Race_Test, PortraitNamesFollowTheStoredNameInEachForm) {
  TRace race;
  Fill(race);
  EXPECT_EQ(race.Large_Portrait_Name, "quellith\\Quellith_race_largeportrait.jpg");
  EXPECT_EQ(race.Small_Portraits_Name, "quellith\\Quellith_race_smallportraits.bmp");
  struct Case {
    int form;
    std::string picture;
  };
  // Form 1 gives the bare file name, form 3 puts the picture folder before it, and form 5, which
  // is not a known form, gives an empty text.
  for (const Case& c : {Case{1, "Quellith_Race_Portrait.bmp"},
                        Case{3, "quellith\\Quellith_Race_Portrait.bmp"}, Case{5, ""}})
    EXPECT_EQ(race.Get_Picture_File(c.form), c.picture) << c.form;
  // The full path lies in the empires folder of the game's root.
  Path_Settings = std::make_unique<TPath_Settings>();
  EXPECT_EQ(race.Get_Small_Portraits_File(2),
            Game_Root_Folder + "empires\\quellith\\Quellith_race_smallportraits.bmp");
  Path_Settings.reset();
}

TEST_F(Race_Test, TraitsOutsideTheCountAreIgnoredAndChosenTraitsCost) {
  TRace race;
  // Traits are numbered from 1, so with two of them 0 and 3 are the nearest indexes outside the
  // range.
  for (const int index : {0, 3}) {
    race.Set_Trait(index, 1);
    EXPECT_EQ(race.Get_Trait(index), 0) << index;
  }
  race.Set_Trait(1, 1);
  race.Set_Trait(2, 1);
  // Trait 1 costs 100 and trait 2 costs 200. The name lookup that follows ignores case.
  EXPECT_EQ(race.Get_Traits_Cost(), 300);
  EXPECT_TRUE(race.Has_Trait_Named("TRAIT 2"));
  race.Clear_Traits();
  EXPECT_FALSE(race.Has_Trait_Named("Trait 2"));
  EXPECT_FALSE(race.Trait_Allowed(3));
}

// The amount times the factor loses its fraction first, then the percent is applied and cut again.
// For 7 at 0.5 and 50 percent: 3.5 becomes 3, and 4.5 becomes 4. Cutting only once at the end
// would give 5.
TEST_F(Race_Test, PopulationCostsAreTruncatedBeforeThePercent) {
  Game_Settings->Race_Factor_1 = 0.5f;
  Game_Settings->Race_Factor_2 = 0.25f;
  Game_Settings->Race_Factor_7 = 2;
  struct Case {
    int set;
    std::int32_t amount, percent;
    TRace_Cost_Amounts costs;
  };
  const Case cases[] = {
      {0, 7, 0, {3, 1, 0}},
      {0, 7, 50, {4, 1, 0}},
      {0, 7, -100, {0, 0, 0}},
      {2, 7, 10, {15, 0, 0}},
  };
  for (const Case& c : cases) {
    TRace_Cost_Amounts costs{};
    // The costs start at zero and a set other than 0 or 2 calls nothing, so a new case with
    // another set needs a call here.
    if (c.set == 0) TRace::Get_Population_Costs_A(c.amount, costs, c.percent);
    if (c.set == 2) TRace::Get_Population_Costs_C(c.amount, costs, c.percent);
    EXPECT_EQ(costs, c.costs) << c.set << " " << c.percent;
  }
}

TEST_F(Race_Test, TheListKeepsHolesFindsTheLaterOfEqualIdsAndShrinksAtTheEnd) {
  TRace race;
  Fill(race);
  for (int n = 1; n <= 3; ++n) Race_List->Add_Race_Copy(race);
  // Gives the third race the id of the first. Lookup by id must now return slot 3, for the race as
  // well as for its index.
  Race_List->Get_Race_By_Index(3)->Id = 1;
  EXPECT_EQ(Race_List->Get_Race(1), Race_List->Get_Race_By_Index(3));
  EXPECT_EQ(Race_List->Get_Index_Of_Race(1), 3);
  // Emptying a slot in the middle leaves the count at 3, so the later races keep their indexes,
  // and the hole survives saving and loading.
  Race_List->Remove_Race(2);
  EXPECT_EQ(Race_List->Count(), 3);
  EXPECT_EQ(Race_List->Get_Race_By_Index(2), nullptr);
  const TBytes bytes = Saved(*Race_List);
  TRace_List loaded;
  ASSERT_TRUE(Load(loaded, bytes));
  EXPECT_EQ(loaded.Count(), 3);
  EXPECT_EQ(loaded.Get_Race_By_Index(2), nullptr);
  EXPECT_TRUE(Same_Bytes(Saved(loaded), bytes));
  // The argument is a slot, not an id: the race in slot 3 now has id 1. Only that last slot goes,
  // so the count is 2 although slot 2 is still empty. Slot 9 does not exist and changes nothing.
  Race_List->Remove_Race(3);
  EXPECT_EQ(Race_List->Count(), 2);
  Race_List->Remove_Race(9);
  EXPECT_EQ(Race_List->Count(), 2);
}

TEST_F(Race_Test, ADamagedListFailsAndKeepsTheRacesItHeld) {
  TRace race;
  Fill(race);
  Race_List->Add_Race_Copy(race);
  const TBytes bytes = Saved(*Race_List);
  TBytes huge_count = bytes;
  huge_count[1] = 0xFF;  // the word count's low byte
  // One copy loses its last three bytes; the other claims far more races than follow it.
  for (const TBytes& damaged : {TBytes(bytes.begin(), bytes.end() - 3), huge_count}) {
    TRace_List list;
    // The target holds a race before loading, so a failed load that had emptied it would show as a
    // count of 0.
    list.Add_Race_Copy(race);
    EXPECT_FALSE(Load(list, damaged));
    EXPECT_EQ(list.Count(), 1);
  }
}

}  // namespace

/*
 * Checks how abilities are stored, asked for, merged, described, read from records and saved. A
 * question to a TAbilities_Inherent collects matching records into a result list and reduces them
 * to a total, a lowest amount or a yes or no. A TAbility_Query_Level gives its scope a result list
 * of its own, so a test that inspects a collect or merge through Ability_Results() opens one
 * first. Strings, amount names, the random generator and Formula_List are shared state: tests seed
 * the generator before comparing draws and put changed names back.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "../core/Stream_Test_Support.h"
#include "Rules_Test_Support.h"
#include "core/GameStringUtilities.h"
#include "core/Game_File_Version.h"
#include "core/Global.h"
#include "core/Global_Random.h"
#include "rules/Abilities_Const.h"
#include "rules/Abilities_Inherent.h"
#include "rules/Abilities_Results.h"

namespace {

// Builds records and lists by hand for tests that need no stored abilities. Result sets five
// fields and leaves the others as the record starts out, so a test that depends on source, holder
// or index sets these itself.
class TAbilities_Test : public TAbility_Test {
 protected:
  static TAbility_Result_Record Result(std::uint16_t type, std::uint16_t empire, std::uint8_t scope,
                                       float amount_1 = 0, float amount_2 = 0) {
    TAbility_Result_Record r;
    r.Type = type;
    r.Empire = empire;
    r.Scope = scope;
    r.Amount_1 = amount_1;
    r.Amount_2 = amount_2;
    return r;
  }
  // Records count from 1, so slot 0 is put in place before the first Append and holds no record.
  // With no arguments the list has Count 0 and is ready to be filled.
  static TAbilities_Result_List_Rec List_Of(std::initializer_list<TAbility_Result_Record> records) {
    TAbilities_Result_List_Rec list;
    list.Records.resize(1);
    for (const auto& r : records) list.Append(r);
    return list;
  }
};

TEST_F(TAbilities_Test, Constants) {
  EXPECT_EQ(Find_Ability_Type(Get_Ability_Type_Name(0)), 0);
  // 0 is also the answer for a name that is not found, so a caller cannot tell an unknown name
  // from that of type 0. The upper case lookup below shows that case is ignored.
  EXPECT_EQ(Find_Ability_Type("no such ability"), 0);
  EXPECT_EQ(Find_Ability_Type(Upper_Case_Text(Get_Ability_Type_Name(114))), 114);
  for (int type : {42, 84, 102, 139, 240, -1}) EXPECT_EQ(Get_Ability_Type_Name(type), "") << type;
  // Every named type has a name of its own.
  for (int type = 1; type <= Ability_Type_Highest; ++type) {
    if (Get_Ability_Type_Entry(type)) {
      EXPECT_EQ(Find_Ability_Type(Get_Ability_Type_Name(type)), type);
    }
  }
  // Filter 0 lets even scopes 0 and 18 in, filter 4 takes 14 but not 15, and filter 5 takes 15.
  // Filter 2 refuses scope 2 yet takes 7, so a filter number is not a scope number.
  const struct {
    int scope, filter;
    bool in;
  } filters[] = {{2, 2, false}, {7, 2, true},  {7, 6, false},  {0, 0, true},
                 {18, 0, true}, {14, 4, true}, {15, 4, false}, {15, 5, true}};
  for (const auto& f : filters)
    EXPECT_EQ(Ability_Scope_In_Filter(f.scope, f.filter), f.in) << f.scope << " " << f.filter;
  EXPECT_EQ(Get_Ability_Scope_Class(19), 0);
  EXPECT_EQ(Get_Ability_Scope_Class(10), 3);
  EXPECT_EQ(Get_Ability_Scope_Class_Name(2), Main_Strings->Get_Text(Sec::Abilities_Const, 247));
  EXPECT_EQ(Get_Ability_Value_Kinds(145).Amount_2, Ability_Value_Sum);
  EXPECT_EQ(Get_Ability_Value_Kinds(73).Amount_1, Ability_Value_Lowest);
  EXPECT_EQ(Get_Ability_Value_Kinds(240).Amount_1, 0);
  // For the second amount of type 184 a word is neither resolved nor refused, unlike a word
  // missing from a name list, which comes back as Invalid.
  const TAbility_Named_Amount second = Resolve_Ability_Named_Amount(184, 2, "Fighter");
  EXPECT_FALSE(second.Found || second.Invalid);
  // Names number from 1 and ignore case. Fighter stands at 1 and again at 3, and the later one
  // wins, so FIGHTER gives 3.
  Set_Ability_Amount_Names(Ability_Name_List_Unit_Types, {"Fighter", "Drone", "fighter"});
  EXPECT_EQ(Resolve_Ability_Named_Amount(184, 1, "FIGHTER").Number, 3);
  EXPECT_TRUE(Resolve_Ability_Named_Amount(185, 1, "Tank").Invalid);
  Set_Ability_Amount_Names(Ability_Name_List_Unit_Types, {});
}

TEST_F(TAbilities_Test, Queries_Over_A_Stored_List) {
  TAbilities_Inherent list(Ability_Owner::Facility);
  EXPECT_FALSE(list.Has_Ability(1, 7));
  EXPECT_EQ(Ability_Results().Count, 0);
  EXPECT_EQ(Ability_Results().Capacity, 1000);
  // The pairs are key and value: the value is stored as amount 1 and the key as amount 2.
  for (auto [key, value] : {std::pair{2, 5}, {2, 7}, {3, 1}, {0, 9}})
    list.Add_Ability(Ability(71, 1, std::to_string(value), std::to_string(key)));
  list.Add_Ability(Ability(52, 1, "-3"));
  list.Add_Ability(Ability(73, 1, "100000000000"));
  list.Add_Ability({50, "", 4, 0, Formula("2"), 0});
  list.Add_Ability({50, "", 7, 0, Formula("3"), 0});
  // Key 2 counts once, with 7 rather than 5 + 7, key 3 adds 1, and the 9 under key 0 is left out:
  // 7 + 1 = 8.
  EXPECT_EQ(list.Get_Ability_71_Total_By_Key(1, 0), 8);
  // The highest of a lone -3 is 0, so this question does not report a negative amount.
  EXPECT_EQ(list.Get_Ability_Highest(1, 52, 1, 0), 0);
  EXPECT_EQ(list.Get_Ability_73_Lowest(1, 0), 0);
  EXPECT_TRUE(list.Has_Any_Ability_Of_Types(1, 226, 0, 0, 0, 50));
  EXPECT_FALSE(list.Has_Any_Ability_Of_Types(1, 0, 0, 0, 226, 51));
  EXPECT_FALSE(list.Has_Colonize_Ability_For_Type(1, 6));
  std::uint8_t scope = 0;
  EXPECT_TRUE(list.Has_Ability_With_Scope(1, 50, scope));
  EXPECT_EQ(scope, 4);
  // One call fills the Result of several requests. Type 50 is asked twice and both get the full 2
  // + 3 = 5. Type 71 sums 5 + 7 + 1 + 9 = 22, because a plain total pays no heed to keys.
  TAbility_Amount_Request requests[] = {{50, 1, 0}, {71, 1, 0}, {50, 1, 0}};
  list.Get_Ability_Totals(1, requests, 0);
  EXPECT_EQ(requests[0].Result, 5);
  EXPECT_EQ(requests[1].Result, 22);
  EXPECT_EQ(requests[2].Result, 5);
  EXPECT_EQ(list.Count_Abilities_Of_Type(1, 71), 4);
}

TEST_F(TAbilities_Test, Amounts_See_Empire_Context_And_Text) {
  TAbilities_Inherent list(Ability_Owner::Facility);
  // The last argument of a question stands in for [%Level%]: 21 gives 42 here, and 1 gives 2 in
  // the total by text.
  list.Add_Ability(Ability(237, 1, "[%Level%] * 2", "\"Ore\""));
  EXPECT_EQ(list.Get_Ability_Total(1, 237, 1, 21), 42);
  EXPECT_EQ(list.Get_Ability_Total_Where_Text(1, 237, 1, 2, "Ore", 1), 2);
  // A total for a text matches case exactly, while the yes or no question below ignores it: ore
  // finds nothing, ORE does.
  EXPECT_EQ(list.Get_Ability_Total_Where_Text(1, 237, 1, 2, "ore", 1), 0);
  EXPECT_TRUE(list.Has_Ability_With_Text(1, 237, 2, "ORE", 0));
}

TEST_F(TAbilities_Test, Totals_Per_Text_Match_The_Question_For_Each_Text) {
  TAbilities_Inherent list(Ability_Owner::Facility);
  list.Add_Ability(Ability(234, 1, "2", "\"Laser\""));
  list.Add_Ability(Ability(234, 1, "[%Level%]", "\"Laser\""));
  list.Add_Ability(Ability(234, 1, "1.5", "\"laser\""));
  list.Add_Ability(Ability(237, 1, "9", "\"Laser\""));
  // With level 3, Laser sums 2 + 3 = 5 and laser keeps its 1.5 apart. The 9 belongs to type 237
  // and stays out, which leaves two texts.
  const auto totals = list.Get_Ability_Totals_By_Text(1, 234, 1, 2, 3);
  EXPECT_EQ(totals.size(), 2u);
  EXPECT_EQ(totals.at("Laser"), 5);
  for (const std::string text : {"Laser", "laser", "LASER", "Torpedo"}) {
    const auto found = totals.find(text);
    EXPECT_EQ(found == totals.end() ? 0 : found->second,
              list.Get_Ability_Total_Where_Text(1, 234, 1, 2, text, 3))
        << text;
  }
}

// One collect answers the three questions as they answer one by one; a list
// whose formulas act is asked question by question, so that they act as
// often.
TEST_F(TAbilities_Test, Total_Lowest_Or_Key_Sum_From_One_Collect) {
  // Marks a case whose answer hangs on random draws: it is compared with the single questions but
  // not with a fixed value.
  constexpr int As_Asked_Singly = -1;
  // A case is positive when the total of type 72, the lowest of type 73 or the total by key of
  // type 71 is above 0. In the third case the total is -1, but the lowest is 2. In the sixth the
  // only key is 70000, which adds nothing. One random formula is enough to make without_effects
  // false, even under a type not asked for.
  const struct {
    std::vector<TAbility_Record> abilities;
    int positive;
    bool without_effects;
  } cases[] = {
      {{}, 0, true},
      {{Ability(72, 1, "0.5")}, 1, true},
      {{Ability(72, 1, "-1"), Ability(73, 1, "2")}, 1, true},
      {{Ability(73, 1, "-2"), Ability(73, 1, "3"), Ability(72, 1, "0")}, 0, true},
      {{Ability(71, 1, "4", "0"), Ability(71, 1, "-3", "2"), Ability(71, 1, "5", "2")}, 1, true},
      {{Ability(71, 1, "1", "70000"), Ability(50, 1, "8")}, 0, true},
      {{Ability(50, 1, "8"), Ability(74, 1, "2")}, 0, true},
      {{Ability(50, 1, "Random(1, 6)")}, 0, false},
      {{Ability(72, 1, "Random(0, 1) - 1"), Ability(50, 1, "Random(1, 6)")},
       As_Asked_Singly,
       false},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    TAbilities_Inherent list(Ability_Owner::Component);
    for (const TAbility_Record& ability : cases[i].abilities) list.Add_Ability(ability);
    EXPECT_EQ(list.Collects_Without_Effects(), cases[i].without_effects) << i;
    Set_Random_Seed(5);
    // The || stops at the first positive answer, and questions not asked draw no random numbers.
    // The combined question has to stop at the same point to leave the generator in the same
    // state.
    const bool singly = list.Get_Ability_Total(1, 72, 1, 0) > 0 ||
                        list.Get_Ability_Lowest(1, 73, 1, 0) > 0 ||
                        list.Get_Ability_Total_By_Key(1, 71, 1, 2, 0) > 0;
    const std::uint32_t after_singly = Get_Random_State();
    Set_Random_Seed(5);
    EXPECT_EQ(list.Has_Positive_Total_Lowest_Or_Key_Sum(1, 72, 73, 71, 0), singly) << i;
    EXPECT_EQ(Get_Random_State(), after_singly) << i;
    if (cases[i].positive != As_Asked_Singly) {
      EXPECT_EQ(singly, cases[i].positive == 1) << i;
    }
  }
}

// A stored list that also gathers its place's records one collect at a
// time, as the area caches were filled before they shared one gathering.
class TPlace_List : public TAbilities_Inherent {
 public:
  TPlace_List() : TAbilities_Inherent(Ability_Owner::Facility) {}
  // The described collect goes first and the raw one second, since random formulas hand each
  // collect the next draws. The values 70, 1, 2, 3 are those given to Collect_Area_Abilities below
  // and have to stay alike.
  void Collect_Singly(TAbilities_Result_List_Rec& described, TAbilities_Result_List_Rec& raw) {
    m_collect_place_tagged(4, 70, 1, 2, 3, false, described);
    m_collect_place_tagged(4, 70, 1, 2, 3, true, raw);
  }
};

void Expect_Same_Records(const TAbilities_Result_List_Rec& got,
                         const TAbilities_Result_List_Rec& want) {
  // Differing counts end this helper before the loop could read past the shorter list. ASSERT
  // returns from the helper only, so the calling test goes on.
  ASSERT_EQ(got.Count, want.Count);
  for (std::int32_t i = 1; i <= want.Count; ++i) {
    const TAbility_Result_Record &a = got.Records[i], &b = want.Records[i];
    EXPECT_EQ(a.Type, b.Type) << i;
    EXPECT_EQ(a.Description, b.Description) << i;
    EXPECT_EQ(a.Source_Object, b.Source_Object) << i;
    EXPECT_EQ(a.Ability_Index, b.Ability_Index) << i;
    EXPECT_EQ(a.Scope, b.Scope) << i;
    EXPECT_EQ(a.Location, b.Location) << i;
    EXPECT_EQ(a.Range, b.Range) << i;
    EXPECT_EQ(a.Amount_1, b.Amount_1) << i;
    EXPECT_EQ(a.Amount_2, b.Amount_2) << i;
  }
}

// One gathering fills both area caches as a collect with descriptions and a
// raw one did; formulas that act (random numbers) are gathered twice, as
// before, so the generator and the raw amounts come out the same.
TEST_F(TAbilities_Test, Area_Records_With_And_Without_Descriptions_From_One_Gathering) {
  // In the last case a draw shows in both the amount and the description. Using one evaluation for
  // both lists would therefore differ from the two collects, in the records as well as in the
  // generator's state.
  const struct {
    const char* name;
    std::vector<TAbility_Record> abilities;
  } cases[] = {
      {"none", {}},
      {"area and own scopes",
       {Ability(18, 3, "2", "0", "Adds [amount]"), Ability(19, 1, "5", "0", "own"),
        Ability(20, 14, "1.5", "4", "[amount] and [value]", "2")}},
      {"galaxy scope only", {Ability(18, 15, "2", "0", "far")}},
      {"formulas that act",
       {Ability(18, 5, "Random(1, 1000)", "0", "Rolled [amount]"),
        Ability(19, 6, "3", "0", "steady [amount]")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TPlace_List list;
    for (const TAbility_Record& ability : c.abilities) list.Add_Ability(ability);
    TAbilities_Result_List_Rec described_singly = List_Of({}), raw_singly = List_Of({});
    Set_Random_Seed(9);
    list.Collect_Singly(described_singly, raw_singly);
    const std::uint32_t after_singly = Get_Random_State();
    TAbilities_Result_List_Rec described = List_Of({}), raw = List_Of({});
    Set_Random_Seed(9);
    list.Collect_Area_Abilities(70, 1, 2, 3, described, raw);
    EXPECT_EQ(Get_Random_State(), after_singly);
    Expect_Same_Records(described, described_singly);
    Expect_Same_Records(raw, raw_singly);
  }
}

TEST_F(TAbilities_Test, Result_List_Growth_And_Merge_Index) {
  TAbilities_Result_List_Rec& list = Ability_Results();
  // Reserve raises Count, here to 1000 and then to 1001. The second call no longer fits and grows
  // the list to 1001 + 1000 = 2001, with slot 0 on top in Records.
  Reserve_Ability_Results(1000);
  Reserve_Ability_Results(1);
  EXPECT_EQ(list.Capacity, 2001);
  EXPECT_EQ(list.Records.size(), 2002u);
  // A cached record counts once per source object and stored ability, also
  // when the holders of one source fall and rise again between repeats.
  auto cached = [](std::int32_t source, std::int32_t holder, std::int32_t index) {
    TAbility_Result_Record r = Result(7, 2, 11, 1);
    r.Source_Object = source;
    r.Holder_Number = holder;
    r.Ability_Index = index;
    return r;
  };
  // Three of the five records differ: source 1 with holder 5, source 1 with holder 3, and source 2
  // with holder 5. The fourth repeats the first after another holder came between, so comparing
  // neighbours alone would count it again.
  TAbilities_Result_List_Rec cache = List_Of(
      {cached(1, 5, 1), cached(1, 5, 1), cached(1, 3, 1), cached(1, 5, 1), cached(2, 5, 1)});
  // From here Ability_Results() means this level's empty list, no longer the one that the
  // reference named list was bound to.
  TAbility_Query_Level level;
  Merge_Cached_Abilities(cache, 0, 2);
  EXPECT_EQ(Ability_Results().Count, 3);
}

TEST_F(TAbilities_Test, Small_Result_List_Grows_By_Its_Count) {
  // Count reserved so far, then the capacity and slots it leaves.
  struct TCase {
    // Growth adds the new count once more, but at least 16 and at most 1000: 1 gives 17, 18 gives
    // 36, 600 gives 1200, 1500 gives 2500. A count of 17 still fits and changes nothing.
    std::int32_t Count, Capacity;
  };
  TAbilities_Result_List_Rec list;
  list.Records.resize(1);
  list.Append(Result(7, 2, 11, 1));
  EXPECT_EQ(list.Capacity, 17);
  for (const TCase c : {TCase{17, 17}, TCase{18, 36}, TCase{600, 1200}, TCase{1500, 2500}}) {
    list.Reserve(c.Count - list.Count);
    EXPECT_EQ(list.Count, c.Count);
    EXPECT_EQ(list.Capacity, c.Capacity) << c.Count;
    EXPECT_EQ(list.Records.size(), static_cast<std::size_t>(c.Capacity) + 1) << c.Count;
  }
  EXPECT_EQ(list.Records[1].Type, 7);
  EXPECT_EQ(list.Records[1].Scope, 11);
}

// A new level takes cached records its predecessor on that level merged.
TEST_F(TAbilities_Test, A_New_Level_Starts_With_An_Empty_Merge_Index) {
  TAbilities_Result_List_Rec cache = List_Of({Result(7, 2, 11, 1)});
  cache.Records[1].Source_Object = 4;
  for (int repeat = 0; repeat < 3; ++repeat) {
    // The level ends with every turn of the loop. Its first merge takes the record and its second
    // finds it already merged, so Count is 1. An index left over from the turn before would give 0
    // from the second turn on.
    TAbility_Query_Level level;
    Merge_Cached_Abilities(cache, 0, 2);
    Merge_Cached_Abilities(cache, 0, 2);
    EXPECT_EQ(Ability_Results().Count, 1) << repeat;
  }
}

TEST_F(TAbilities_Test, Non_Stacking_And_Combining) {
  // Type 114 keeps the first record of an empire, not the highest: of 1, 2 and 4 for empire 2 the
  // 1 stays, and empire 3 keeps its own 3.
  TAbilities_Result_List_Rec list = List_Of(
      {Result(114, 2, 12, 1), Result(114, 2, 12, 2), Result(114, 3, 12, 3), Result(114, 2, 12, 4)});
  Remove_Non_Stacking_Abilities(list);
  ASSERT_EQ(list.Count, 2);
  EXPECT_EQ(list.Records[1].Amount_1, 1);
  EXPECT_EQ(list.Records[2].Empire, 3);

  // Amount 2 is 10 in the first record and 20 in the second. Where the second kind is 0 the 10
  // stays, even in the highest case, where the winning 6 itself came with 20.
  const struct {
    std::uint16_t type;
    float a1, b1;
    int count;
    float amount_1, amount_2;
  } cases[] = {
      {145, 1, 2, 2, 1, 10},  // kinds (1, 2): amount 1 differs, both stay
      {145, 2, 2, 1, 2, 30},  // equal amount 1: one record, amount 2 summed
      {18, 4, 6, 1, 10, 10},  // (2, 0): sum, keep first
      {3, 4, 6, 1, 6, 10},    // (3, 0): highest
      {73, 4, 6, 1, 4, 10},   // (4, 0): lowest
  };
  for (const auto& c : cases) {
    TAbilities_Result_List_Rec pair =
        List_Of({Result(c.type, 2, 11, c.a1, 10), Result(c.type, 2, 11, c.b1, 20)});
    Combine_Ability_Results(pair);
    ASSERT_EQ(pair.Count, c.count) << c.type;
    EXPECT_EQ(pair.Records[1].Amount_1, c.amount_1) << c.type;
    EXPECT_EQ(pair.Records[1].Amount_2, c.amount_2) << c.type;
  }
  TAbility_Result_Record other = Result(18, 2, 11, 1);
  other.Description = "elsewhere";
  TAbilities_Result_List_Rec described = List_Of({Result(18, 2, 11, 1), other});
  Combine_Ability_Results(described);
  EXPECT_EQ(described.Count, 2);
}

TEST_F(TAbilities_Test, A_Question_Reads_Only_Its_Types) {
  // An empty set admits type 18 without naming it. A set holding 300 widens in the same way as one
  // holding 0, and both let 19 in, while {18} alone refuses 19 and 300.
  const struct {
    TAbility_Type_Set set;
    std::uint16_t type;
    bool admitted;
  } cases[] = {
      {{}, 18, true},         {{18}, 18, true},    {{18}, 19, false},
      {{18, 255}, 255, true}, {{18, 0}, 19, true},  // asking removed records reads every type
      {{18, 300}, 19, true},  {{18}, 300, false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.set.Admits(c.type), c.admitted) << c.type;

  // Records of other types are left out of the result list, but a formula
  // that may act (here: draw a random number) still runs as often.
  TAbilities_Inherent list(Ability_Owner::Facility);
  list.Add_Ability(Ability(18, 1, "Random(1, 6)"));
  list.Add_Ability(Ability(50, 1, "2"));
  list.Add_Ability(Ability(50, 1, "[%Level%]"));
  list.Add_Ability(Ability(19, 1, "[%Level%] * 3"));
  Set_Random_Seed(11);
  // Level 4 gives 2 + 4 = 6. The random formula of type 18 is no part of the sum, but it has to
  // run.
  EXPECT_EQ(list.Get_Ability_Total(1, 50, 1, 4), 6);
  const std::uint32_t after_question = Get_Random_State();
  Set_Random_Seed(11);
  {
    // This query names no types and gathers all four records, yet the generator must end where the
    // narrow question left it. The level ends with this block, before another is opened below.
    TAbility_Query_Level level;
    TAbility_Query every;
    every.Empire = 1;
    list.Collect_Abilities(every);
    EXPECT_EQ(Ability_Results().Count, 4);
  }
  EXPECT_EQ(after_question, Get_Random_State());
  // Had the formula run in neither pass, both states would still be the seed and the check above
  // would prove nothing.
  EXPECT_NE(after_question, 11u);

  TAbilities_Result_List_Rec cache = List_Of({Result(7, 2, 11, 1), Result(8, 2, 11, 2)});
  cache.Records[2].Ability_Index = 2;
  TAbility_Query_Level level;
  Merge_Cached_Abilities(cache, 0, 2, {8});
  ASSERT_EQ(Ability_Results().Count, 1);
  EXPECT_EQ(Ability_Results().Records[1].Type, 8);
}

TEST_F(TAbilities_Test, Descriptions) {
  const TAbility_Result_Record r = Result(18, 0, 1, 1234.5f, 3);
  EXPECT_EQ(Describe_Ability_Result("Plain words", r), "Plain words");
  // Placeholders match in any case. Amounts get a thousands comma and show no needless decimals,
  // so 3 stays 3.
  EXPECT_EQ(Describe_Ability_Result("Adds [amount] and [Value]", r), "Adds 1,234.5 and 3");
}

// A holder that, while it gathers, asks another holder a question, as an
// ability formula asking abilities does.
class TNesting_Holder : public TAbilities_Base {
 public:
  TNesting_Holder(TAbilities_Inherent& own, TAbilities_Inherent& inner)
      : TAbilities_Base(Ability_Owner::Facility), m_own(own), m_inner(inner) {}
  // Collecting before and after the inner question covers both halves of the rule: records
  // gathered earlier survive it, and later ones join the same list. The holder's total is
  // therefore 5 + 5 = 10, while the inner one is 100 + 1 = 101.
  void Collect_Abilities(const TAbility_Query& query) override {
    m_own.Collect_Abilities(query);
    Inner_Total = m_inner.Get_Ability_Total(query.Empire, 18, 1, 0);
    m_own.Collect_Abilities(query);
  }
  float Inner_Total = 0;

 private:
  TAbilities_Inherent& m_own;
  TAbilities_Inherent& m_inner;
};

TEST_F(TAbilities_Test, Nested_Query_Leaves_Outer_Results) {
  TAbilities_Inherent own(Ability_Owner::Facility), inner(Ability_Owner::Facility);
  own.Add_Ability(Ability(18, 1, "5"));
  inner.Add_Ability(Ability(18, 1, "100"));
  inner.Add_Ability(Ability(18, 1, "1"));
  TNesting_Holder holder(own, inner);
  EXPECT_EQ(holder.Get_Ability_Total(1, 18, 1, 0), 10);
  EXPECT_EQ(holder.Inner_Total, 101);
  EXPECT_EQ(Ability_Query_Depth(), 0);
}

// Values calculated before give the records a collect working the formulas
// out gives, whatever records the result list held before.
TEST_F(TAbilities_Test, Calculated_Values_Collect_As_The_Formulas_Do) {
  TAbilities_Inherent list(Ability_Owner::Component);
  list.Add_Ability(Ability(18, 1, "[%Level%] * 2", "\"Ore\"", "Adds [amount]", "3"));
  list.Add_Ability(Ability(20, 12, "7", "1.5"));
  list.Add_Ability(Ability(18, 2, "\"Gas\"", "[%Level%]"));
  // The values are worked out for empire 1 and context 4. The queries below must carry the same
  // two numbers, or the two ways would rightly differ.
  const std::vector<TCalculated_Ability_Record> values = list.Calculate_Abilities(1, 4);
  auto fields = [](const TAbility_Result_Record& r) {
    // std::tuple copies the fields, so the rows stay valid after the level that the records were
    // gathered on has ended.
    return std::tuple(r.Type, r.Description, r.Source_Object, r.Holder_Number, r.Ability_Index,
                      r.Empire, r.System, r.Location, r.Scope, r.Range, r.Amount_1, r.Amount_2,
                      r.Amount_1_Text, r.Amount_2_Text);
  };
  auto collect = [&](const TAbility_Query& query, bool calculated) {
    TAbility_Query_Level level;
    for (std::int32_t n = 1; n <= 5; ++n) {  // stale records in the slots
      // These slots are filled without raising Count. A field that only one of the two ways writes
      // would keep its stale value in the other and make the rows differ.
      TAbility_Result_Record& stale = Ability_Results().Records[n];
      stale = Result(99, 9, 9, 9, 9);
      stale.Description = stale.Amount_1_Text = stale.Amount_2_Text = "stale text, long enough";
      stale.Source_Object = stale.Range = 9;
    }
    if (calculated)
      list.Collect_Calculated_Abilities(query, values);
    else
      list.Collect_Abilities(query);
    std::vector<decltype(fields(Ability_Results().Records[1]))> records;
    for (std::int32_t n = 1; n <= Ability_Results().Count; ++n)
      records.push_back(fields(Ability_Results().Records[n]));
    return records;
  };
  // Types {18} leaves two of the three entries, scope filter 1 lets two through, and multiplicity
  // 0 gathers nothing.
  const struct {
    bool amounts, text_1, text_2, description, raw;
    std::uint8_t filter;
    std::int32_t multiplicity;
    TAbility_Type_Set types;
    std::size_t count;
  } cases[] = {
      {true, false, false, false, true, 0, 1, {}, 3},
      {true, true, false, true, true, 0, 1, {}, 3},
      {true, false, true, true, false, 0, 1, {18}, 2},
      {false, false, false, false, true, 1, 1, {}, 2},
      {true, true, true, false, true, 3, 2, {}, 2},
      {true, false, false, false, true, 0, 0, {}, 0},
  };
  for (const auto& c : cases) {
    TAbility_Query query;
    query.Empire = 1;
    query.Context_Value = 4;
    query.System = 2;
    query.Evaluate_Amounts = c.amounts;
    query.Amount_1_As_Text = c.text_1;
    query.Amount_2_As_Text = c.text_2;
    query.Want_Description = c.description;
    query.Raw_Description = c.raw;
    query.Scope_Filter = c.filter;
    query.Multiplicity = c.multiplicity;
    query.Types = c.types;
    const auto calculated = collect(query, true);
    // The fixed count keeps two equally empty results from passing as agreement.
    EXPECT_EQ(calculated.size(), c.count) << int(c.filter) << c.multiplicity;
    EXPECT_EQ(calculated, collect(query, false)) << int(c.filter) << c.multiplicity;
  }
}

TEST_F(TAbilities_Test, Stored_List_Changes) {
  TAbilities_Inherent list(Ability_Owner::Space_Object);
  // Counters 3 and 4 get tag 5, counter 7 gets tag 0. Taking 3 off tag 5 brings the first to 0,
  // which removes it, and the second to 1, and leaves the 7 alone. The two survivors move up to
  // places 1 and 2.
  for (int counter : {3, 4, 7}) {
    list.Add_Ability(Ability(18, 1, std::to_string(counter)));
    list.Set_Tag(list.Count(), {static_cast<std::uint8_t>(counter == 7 ? 0 : 5), counter});
  }
  list.Count_Down(5, 3);
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Get_Tag(1).Counter, 1);
  EXPECT_EQ(list.Get_Tag(2).Counter, 7);
  list.Remove_Abilities_Of_Type(18);
  EXPECT_EQ(list.Count(), 0);
  list.Add_Ability(Ability(18, 1, "1"));
  const std::string text = list.Get_Abilities_Text(3);
  EXPECT_EQ(text.substr(text.size() - 10), ";;;;;;;;;;");
  EXPECT_EQ(text.substr(0, Get_Ability_Type_Name(18).size()), Get_Ability_Type_Name(18));
}

// Builds a field name from the string table, with group put in for [Level] and n for [Number]. As
// the name is not spelled out here, a changed string carries through to the tests.
std::string Key(int entry, int n, int group = 0) {
  std::string key = Main_Strings->Get_Text(Sec::Abilities_Inherent, entry);
  key = Replace_Text(key, "[Level]", std::to_string(group), Replace_All);
  return Replace_Text(key, "[Number]", std::to_string(n), Replace_All);
}

// Puts ability n of the type, its amount 1 the text, into the record, which
// then counts n abilities.
void Put_Ability(TTest_Record& record, int n, std::uint16_t type, const std::string& amount_1) {
  // Each call overwrites the count, so several abilities have to be put in rising order. The 256
  // calls made further down end with a count of 256.
  record.Fields[Key(1, 0)] = std::to_string(n);
  record.Fields[Key(3, n)] = Get_Ability_Type_Name(type);
  record.Fields[Key(4, n)] = "";
  record.Fields[Key(5, n)] = Get_Ability_Scope_Name(1);
  record.Fields[Key(6, n)] = "0";
  record.Fields[Key(7, n)] = amount_1;
  record.Fields[Key(8, n)] = "0";
}

TEST_F(TAbilities_Test, Reading_From_A_Record) {
  TTest_Record missing;
  TAbilities_Inherent list(Ability_Owner::Facility);
  list.Read_From_Record(0, 0, true, missing.Callbacks());
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(missing.Errors.size(), 1u);

  for (int mode : {0, 1}) {
    // Mode 1 reads a second set of field names: the count comes from entry 15 instead of 1, and
    // the ability fields lie 13 entries further on, so 3 to 8 become 16 to 21.
    const int base = mode == 0 ? 0 : 13;
    TTest_Record record;
    record.Fields[Key(mode == 0 ? 1 : 15, 0, 4)] = "2";
    record.Fields[Key(3 + base, 1, 4)] = Upper_Case_Text(Get_Ability_Type_Name(18));
    record.Fields[Key(4 + base, 1, 4)] = "Holds [Amount]";
    record.Fields[Key(5 + base, 1, 4)] = Get_Ability_Scope_Name(12);
    record.Fields[Key(6 + base, 1, 4)] = "0";
    record.Fields[Key(7 + base, 1, 4)] = "25";
    record.Fields[Key(8 + base, 1, 4)] = "0";
    // Only a type name is given, and it is unknown. The entry still takes its place in the list
    // with type 0, and the fields absent after it add no errors of their own.
    record.Fields[Key(3 + base, 2, 4)] = "Nothing Known";
    list.Read_From_Record(mode, 4, true, record.Callbacks());
    // The second mode reads into the list the first one filled, so a count of 2 instead of 4 shows
    // that reading replaces what was there.
    ASSERT_EQ(list.Count(), 2) << mode;
    EXPECT_EQ(list.Get_Ability(1).Type, 18);
    EXPECT_EQ(list.Get_Ability(1).Scope, 12);
    EXPECT_EQ(list.Get_Ability(2).Type, 0);
    ASSERT_EQ(record.Errors.size(), 1u) << record.Errors.front();
    EXPECT_NE(record.Errors[0].find("Nothing Known"), std::string::npos);
  }

  // A name given to two types takes the higher type.
  const std::string old_name = Get_Ability_Type_Name(20);
  Main_Strings->Add_Section_Text(Sec::Abilities_Const, Get_Ability_Type_Entry(20),
                                 Get_Ability_Type_Name(19));
  TTest_Record twice;
  twice.Fields[Key(1, 0)] = "1";
  twice.Fields[Key(3, 1)] = Get_Ability_Type_Name(19);
  list.Read_From_Record(0, 0, true, twice.Callbacks());
  // The string table is shared, so the old name returns before later tests look types up.
  Main_Strings->Add_Section_Text(Sec::Abilities_Const, Get_Ability_Type_Entry(20), old_name);
  EXPECT_EQ(list.Get_Ability(1).Type, 20);

  // A record may hold more abilities than a saved list counts.
  TTest_Record many;
  for (int n = 1; n <= 256; ++n) Put_Ability(many, n, 18, std::to_string(n));
  list.Read_From_Record(0, 0, true, many.Callbacks());
  // The message after << is built only on failure, so front() is not called on an empty list of
  // errors.
  EXPECT_TRUE(many.Errors.empty()) << many.Errors.front();
  ASSERT_EQ(list.Count(), 256);
  EXPECT_EQ(list.Get_Ability_Total(1, 18, 1, 0), 256 * 257 / 2);
}

// "Basic" is level 2 of the second level list (type 16) and level 1 of the
// first (type 145): each list keeps its own number, and the text itself
// stays a text for everyone else, also after a saved list is loaded again.
TEST_F(TAbilities_Test, A_Named_Amount_Resolves_In_A_Formula_Of_Its_Own) {
  Set_Ability_Amount_Names(Ability_Name_List_Levels_1, {"Basic", "Hardened"});
  Set_Ability_Amount_Names(Ability_Name_List_Levels_2, {"Hardened", "basic", "Heavy"});
  const struct {
    std::uint16_t type;
    float amount;
  } cases[] = {{16, 2}, {145, 1}, {16, 2}, {148, 1}};
  std::vector<std::int32_t> formulas;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    TTest_Record record;
    Put_Ability(record, 1, c.type, "\"Basic\"");
    TAbilities_Inherent list(Ability_Owner::Facility);
    list.Read_From_Record(0, 0, true, record.Callbacks());
    EXPECT_TRUE(record.Errors.empty()) << record.Errors.front();
    EXPECT_EQ(list.Get_Ability_Total(1, c.type, 1, 0), c.amount);
    formulas.push_back(list.Get_Ability(1).Amount_1_Formula);
    // The formula evaluates to the level number yet keeps the quoted name as its text. The list
    // loaded below has to arrive at the same number again.
    EXPECT_EQ(Formula_List->Get_Text(formulas.back()), "\"Basic\"");

    using namespace Stream_Test;
    Reset_Scrambling();
    const TBytes saved = Written([&](TWriter& w) { list.Save_To_Stream(w); });
    TMemoryStream stream;
    Fill(stream, saved);
    TReader reader(stream, 4096);
    TAbilities_Inherent loaded(Ability_Owner::Facility);
    loaded.Load_From_Stream(reader);
    EXPECT_EQ(loaded.Get_Ability_Total(1, c.type, 1, 0), c.amount);
  }
  EXPECT_EQ(formulas[0], formulas[2]) << "one formula serves one name and number";
  EXPECT_EQ(formulas[1], formulas[3]);
  EXPECT_NE(formulas[0], formulas[1]);
  // Asking for the same text outside an ability gives a formula that still evaluates to the word,
  // untouched by the numbered ones.
  const int text = Formula("\"Basic\"");
  EXPECT_EQ(Get_Formula_Line(text)->Evaluate_String(), "Basic");

  // A name of no level is reported and the amount stays the text.
  TTest_Record unknown;
  Put_Ability(unknown, 1, 16, "\"Shiny\"");
  TAbilities_Inherent list(Ability_Owner::Facility);
  list.Read_From_Record(0, 0, true, unknown.Callbacks());
  // The error names the field, here amount 1 of ability 1, and the refused word. In a total the
  // plain text counts as 0.
  EXPECT_EQ(unknown.Errors, std::vector<std::string>{"invalid " + Key(7, 1) + " Shiny"});
  EXPECT_EQ(list.Get_Ability_Total(1, 16, 1, 0), 0);
  Set_Ability_Amount_Names(Ability_Name_List_Levels_1, {});
  Set_Ability_Amount_Names(Ability_Name_List_Levels_2, {});
}

// Reads the version of a file of that version, and ends the read.
void Read_File_Of_Version(const std::string& version) {
  using namespace Stream_Test;
  TMemoryStream stream;
  Fill(stream, Written([&](TWriter& w) { Stream_Write_Text(w, version); }));
  TReader reader(stream, 64);
  TFile_Version_Read read(reader);
}

// A list saved in a file of the game reads back from the file, and a list
// copied through memory reads back too, whatever file was read before: no
// read depends on the version of another file.
TEST_F(TAbilities_Test, Save_And_Load_Round_Trip) {
  using namespace Stream_Test;
  Reset_Scrambling();
  TAbilities_Inherent list(Ability_Owner::Space_Object);
  list.Add_Ability({18, "Holds [Amount]", 12, Formula("[%Level%] + 2"), Formula("7"), 0});
  list.Add_Ability({114, "", 16, 0, Formula("1.5"), Formula("\"Shield\"")});
  list.Set_Tag(2, {3, -9});
  const TBytes saved = Written([&](TWriter& w) { EXPECT_TRUE(list.Save_To_Stream(w)); });
  const TBytes file = Written([&](TWriter& w) {
    Write_File_Version(w);
    list.Save_To_Stream(w);
  });
  // A new game type numbers its formulas otherwise.
  Formula_List = std::make_unique<TFormula_List>();
  // Two other formulas take the first numbers of the new list, so an amount loaded by its old
  // number would turn up the wrong text.
  Formula("99");
  Formula("98");
  for (const bool in_file : {true, false}) {
    SCOPED_TRACE(in_file);
    // A file of another version is read just before each load. If that version lingered, the bare
    // list could be read in the layout of old files.
    Read_File_Of_Version("0.81");
    TMemoryStream stream;
    Fill(stream, in_file ? file : saved);
    TReader reader(stream, 4096);
    // Reading the version takes it off the front of the stream, and the optional keeps that read
    // open until the list is loaded. The bare list has no version in front, so there it stays
    // empty.
    std::optional<TFile_Version_Read> version;
    if (in_file) version.emplace(reader);
    TAbilities_Inherent loaded(Ability_Owner::Space_Object);
    EXPECT_TRUE(loaded.Load_From_Stream(reader));
    EXPECT_EQ(Formula_List->Get_Text(loaded.Get_Ability(1).Amount_1_Formula), "7");
    EXPECT_EQ(loaded.Get_Tag(2).Counter, -9);
    EXPECT_EQ(Written([&](TWriter& w) { loaded.Save_To_Stream(w); }), saved);
  }
}

// The saved form: the range formula by its plain number, the amounts by
// their texts; a list longer than a byte counts keeps its first 255.
TEST_F(TAbilities_Test, The_Saved_Form_Of_A_List) {
  using namespace Stream_Test;
  Reset_Scrambling();
  std::string error;
  int seven = 0;
  ASSERT_TRUE(Formula_List->Add("Seven", "7", error, seven));
  const int range = Formula("3");
  // Seven was added first, so this formula is number 2, and the expected bytes rely on that.
  ASSERT_EQ(range, 2);
  TAbilities_Inherent list(Ability_Owner::Space_Object);
  list.Add_Ability({18, "Hi", 12, range, seven, 0});
  list.Set_Tag(1, {3, -9});
  const TBytes golden = {2, 1,                                              // count
                         2, 18, 6, 2,   'H', 'i', 2,   12,                  // type, text, scope
                         2, 2,                                              // range formula 2
                         2, 2,                                              // two amounts
                         9, 6,  1, '7', 6,   5,   'S', 'e', 'v', 'e', 'n',  // amount 1
                         8,                                                 // no amount 2
                         2, 3,  2, 0xF7};                                   // tag, counter
  EXPECT_EQ(Written([&](TWriter& w) { EXPECT_TRUE(list.Save_To_Stream(w)); }), golden);

  // Loaded where the data files number their formulas otherwise: the range
  // keeps its number, the amount finds its text.
  Formula_List = std::make_unique<TFormula_List>();
  // 99 takes number 1 and 7 takes number 2, whereas Seven was number 1 when the list was saved.
  // The amount therefore changes its number on loading, and the range does not.
  Formula("99");
  Formula("7");
  TMemoryStream stream;
  Fill(stream, golden);
  TReader reader(stream, 4096);
  TAbilities_Inherent loaded(Ability_Owner::Space_Object);
  EXPECT_TRUE(loaded.Load_From_Stream(reader));
  EXPECT_EQ(loaded.Get_Ability(1).Range_Formula, 2);
  EXPECT_EQ(loaded.Get_Ability(1).Amount_1_Formula, 2);
  EXPECT_EQ(loaded.Get_Ability(1).Amount_2_Formula, 0);

  // With the first entry this makes 256, one more than the saved count can hold. Saving reports
  // false but still writes a list that loads, and no bytes are left over behind its 255 entries.
  for (int n = 2; n <= 256; ++n) list.Add_Ability({18, "", 1, 0, n, 0});
  const TBytes long_list = Written([&](TWriter& w) { EXPECT_FALSE(list.Save_To_Stream(w)); });
  Fill(stream, long_list);
  TReader long_reader(stream, 4096);
  EXPECT_TRUE(loaded.Load_From_Stream(long_reader));
  EXPECT_EQ(loaded.Count(), 255);
  EXPECT_EQ(long_reader.Bytes_Left(), 0u);
}

TEST_F(TAbilities_Test, Old_Lists_Have_No_Formula_Count) {
  using namespace Stream_Test;
  Reset_Scrambling();
  const int amount = Formula("4");
  // The order of the writes is the old layout: count, type, text, scope, range, both amounts, tag,
  // counter. No count stands before the two amounts, so a reader expecting one would misread what
  // follows. The version in front tells the layouts apart and is therefore read before the list.
  const TBytes old_file = Written([&](TWriter& w) {
    Stream_Write_Text(w, "0.81");
    Stream_Write_Byte(w, 1);
    Stream_Write_Word(w, 18);
    Stream_Write_Text(w, "Old");
    Stream_Write_Byte(w, 11);
    Stream_Write_Longint(w, 0);
    Formula_List->Save_Reference(w, amount);
    Formula_List->Save_Reference(w, 0);
    Stream_Write_Byte(w, 0);
    Stream_Write_Longint(w, 0);
  });
  TMemoryStream stream;
  Fill(stream, old_file);
  TReader reader(stream, 4096);
  TFile_Version_Read version(reader);
  TAbilities_Inherent loaded(Ability_Owner::Space_Object);
  EXPECT_TRUE(loaded.Load_From_Stream(reader));
  EXPECT_EQ(loaded.Get_Ability(1).Amount_1_Formula, amount);
  EXPECT_EQ(loaded.Get_Ability(1).Scope, 11);
}

// A collect leaves out at once a list none of whose entries a question
// can take: after every kind of change, what the list gathers (from its
// formulas and from values calculated before) and whether it gathers none
// of some types agree with the entries as they stand, also after a read
// that raised midway.
TEST_F(TAbilities_Test, Collects_Follow_Every_Change_Of_A_List) {
  using namespace Stream_Test;
  Reset_Scrambling();
  TAbilities_Inherent list(Ability_Owner::Component);
  // States the rule from the entries themselves, apart from anything the list remembers in order
  // to leave out a collect, so that outdated bookkeeping shows.
  auto takes = [&](std::int32_t n, const TAbility_Query& query) {
    const TAbility_Record entry = list.Get_Ability(n);
    return query.Types.Admits(entry.Type) &&
           Ability_Scope_In_Filter(entry.Scope, query.Scope_Filter);
  };
  auto collected = [&](const TAbility_Query& query, bool calculated) {
    // The indexes come back in the order gathered, so order is compared too. Values are calculated
    // afresh on each call and thus match the entries of that moment.
    TAbility_Query_Level level;
    if (calculated)
      list.Collect_Calculated_Abilities(query, list.Calculate_Abilities(1, 2));
    else
      list.Collect_Abilities(query);
    std::vector<std::int32_t> entries;
    for (std::int32_t i = 1; i <= Ability_Results().Count; ++i)
      entries.push_back(Ability_Results().Records[i].Ability_Index);
    return entries;
  };
  const TAbility_Type_Set type_sets[] = {{}, {18}, {20, 145}, {52}, {0}, {300}};
  auto check = [&](const std::string& change) {
    SCOPED_TRACE(change);
    for (const TAbility_Type_Set& types : type_sets) {
      // Stays true for a list without entries, which gathers none of whatever types are asked.
      bool none = true;
      for (std::int32_t n = 1; n <= list.Count(); ++n)
        none = none && !types.Admits(list.Get_Ability(n).Type);
      EXPECT_EQ(list.Gathers_None_Of(types), none);
      for (std::uint8_t filter : {0, 1, 2, 3, 4, 5, 6, 9}) {
        TAbility_Query query;
        query.Empire = 1;
        query.Types = types;
        query.Scope_Filter = filter;
        std::vector<std::int32_t> expected;
        for (std::int32_t n = 1; n <= list.Count(); ++n)
          if (takes(n, query)) expected.push_back(n);
        EXPECT_EQ(collected(query, true), expected) << int(filter);
        EXPECT_EQ(collected(query, false), expected) << int(filter);
      }
    }
  };
  check("new");
  list.Add_Ability(Ability(18, 1, "2"));
  list.Add_Ability(Ability(145, 12, "3"));
  // This tag matters two steps later: counting tag 4 down by 1 brings the counter to 0 and removes
  // the entry.
  list.Set_Tag(2, {4, 1});
  check("added");
  // Growing from 2 to 4 adds entries that nobody filled in. They too have to be weighed by the
  // type and scope they start with.
  list.Set_Count(4);
  check("grown");
  list.Count_Down(4, 1);
  check("counted down");
  TAbilities_Inherent other(Ability_Owner::Component);
  other.Add_Ability(Ability(52, 16, "1"));
  other.Add_Ability(Ability(20, 7, "1"));
  list.Assign(other);
  check("assigned");
  list.Remove_Abilities_Of_Type(52);
  check("removed");
  list.Set_Count(0);
  check("emptied");
  TTest_Record record;
  Put_Ability(record, 1, 20, "1");
  Put_Ability(record, 2, 18, "1");
  list.Read_From_Record(0, 0, true, record.Callbacks());
  check("read");
  other.Add_Ability(Ability(145, 16, "5"));
  const TBytes saved = Written([&](TWriter& w) { other.Save_To_Stream(w); });
  // The whole load comes first, so the cut one starts from a filled list. Without its last 3 bytes
  // the load throws midway, and the check then asks only that collects agree with whatever entries
  // remain.
  for (const bool whole : {true, false}) {
    TMemoryStream stream;
    Fill(stream, TBytes(saved.begin(), saved.end() - (whole ? 0 : 3)));
    TReader reader(stream, 4096);
    if (whole)
      EXPECT_TRUE(list.Load_From_Stream(reader));
    else
      EXPECT_ANY_THROW(list.Load_From_Stream(reader));
    check(whole ? "loaded" : "load cut short");
  }
}

}  // namespace

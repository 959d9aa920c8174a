// Vehicle designs and the components placed on them: weapon tables looked
// up by range, component records that are copied, saved and set up again
// when their data changed, the values a design derives from its hull and
// components (movement within its stored width), capabilities, what a
// refit costs, whether the owner can build or upgrade a design, its
// problems, its statistics and its saved record.

#include <gtest/gtest.h>

#include "Vehicle_Design_Test_Support.h"
#include "core/Global_Formats.h"
#include "rules/Main_Strings_Sections.h"

using Stream_Test::TBytes;
using Stream_Test::Written;

namespace {

// Entry i of a table stands for range 10 * i, so the entries 0 to 50 filled here reach range 500.
// The first index is the weapon kind less one: kind 1 reads row 0, kind 2 row 1.
TEST(Weapon_Tables, LookupsAverageTheEntriesOnEitherSideOfTheRange) {
  TVehicle_Weap_Properties weapon;
  for (int i = 0; i <= 50; ++i) {
    weapon.Max_Damage[0][i] = 1000 - 10 * i;
    weapon.Min_Damage[1][i] = i;
    weapon.Accuracy[0][i] = 2 * i;
  }
  const struct {
    double range;
    std::int32_t max_kind_1, min_kind_2;
  } cases[] = {
      {0, 1000, 0},     {10, 990, 1}, {15, 985, 1}, {10.5, 990, 1}, {495, 505, 49}, {500, 500, 50},
      {500.5, 500, 50}, {505, 0, 0},  {1e30, 0, 0}, {-5, 1000, 0},  {-10.5, 0, 0},
  };
  // Range 15 lies between entries 1 and 2: 990 and 980 average to 985, while 1 and 2 average to
  // 1.5, cut to 1. Range 10.5 counts as 10 and reads entry 1 alone. Past 500 the answer is 0, even
  // for 1e30; below zero, -5 still reads entry 0 and -10.5 gives 0.
  for (const auto& c : cases) {
    EXPECT_EQ(weapon.Get_Max_Damage(1, c.range), c.max_kind_1) << c.range;
    EXPECT_EQ(weapon.Get_Min_Damage(2, c.range), c.min_kind_2) << c.range;
  }
  EXPECT_EQ(weapon.Get_Accuracy(15, 1), 3);
  for (const int kind : {0, 3}) {
    EXPECT_EQ(weapon.Get_Max_Damage(kind, 10), 0);
    EXPECT_EQ(weapon.Get_Accuracy(10, kind), 0);
    EXPECT_EQ(weapon.Get_Peak_Damage(kind), 0);
  }
}

// The laser does 300 less the range, so range 290 still gives 10 and range 300 nothing, which
// makes 290 the reach. The peak is 290 too, but as damage: it comes from range 10, the first one
// considered.
TEST_F(Vehicle_Designs, AWeaponTableTakesItsReachAndPeakFromRangesBeyondZero) {
  TVehicle_Comp_Rec laser;
  laser.Setup(Laser, 1, nullptr, 1, 0, 0);
  ASSERT_TRUE(laser.Weapon_Properties);
  EXPECT_EQ(laser.Get_Max_Range(1), 290);
  EXPECT_EQ(laser.Get_Peak_Damage(1), 290) << "range 0 is not considered";
  EXPECT_EQ(laser.Get_Max_Range(2), 0) << "no damage formula in ground combat";
  std::int32_t minimum = 0, maximum = 0;
  laser.Get_Damage_At_Range(1, 15, minimum, maximum);
  EXPECT_EQ(maximum, 285);
  EXPECT_EQ(minimum, 10);
  // Damage only at range 0: no reach and no peak.
  Components[Laser]->Weapon->Mode1_Maximum_Damage_Formula = Formula("5 - [%Range%]");
  laser.Recompute();
  EXPECT_EQ(laser.Get_Max_Range(1), 0);
  EXPECT_EQ(laser.Get_Peak_Damage(1), 0);
  // An invalid component answers nothing.
  TVehicle_Comp_Rec none;
  none.Setup(99, 1, nullptr, 1, 0, 0);
  EXPECT_FALSE(none.Weapon_Properties);
  EXPECT_EQ(none.Structure, 0);
  EXPECT_EQ(none.Get_Peak_Damage(1), 0);
}

TEST_F(Vehicle_Designs, ACopyIsUndamagedWithoutOwnerOrDesign) {
  const std::unique_ptr<TVehicle_Design> design = Make(Ship_Size, {{Laser, 2}});
  TVehicle_Comp_Rec* laser = design->Get_Component(1);
  laser->Set_Damage(7);
  TVehicle_Comp_Rec copy;
  copy.Assign(*laser);
  EXPECT_EQ(copy.Damage, 0);
  EXPECT_EQ(copy.Empire_Id, 0);
  EXPECT_EQ(copy.Design, nullptr);
  EXPECT_EQ(copy.Level, 2);
  ASSERT_TRUE(copy.Weapon_Properties);
  // The copy holds a weapon table of its own, so a change to one record's values cannot show up in
  // the other, and either may be freed first.
  EXPECT_NE(copy.Weapon_Properties.get(), laser->Weapon_Properties.get());
  EXPECT_EQ(copy.Get_Max_Range(1), 290);
}

// A record carries the checksum of its component's data as a stamp. While the two agree, a load
// gives back what was saved; when they differ, the record is set up again from the current
// formulas.
TEST_F(Vehicle_Designs, ARecordWhoseDataChangedIsSetUpAgainWhenLoaded) {
  const std::unique_ptr<TVehicle_Design> design = Make(Ship_Size, {{Laser, 2}, {Plate, 1}});
  const TBytes saved = Saved(*design, false);
  TVehicle_Design same;
  Load(same, saved, false);
  EXPECT_TRUE(Same_Bytes(Saved(same, false), saved));

  // Makes the laser's saved stamp stale. The new formula leaves 10 at range 190 and nothing at
  // 200, so the reach falls from 290 to 190.
  Components[Laser]->Set_Checksum(Components[Laser]->Checksum + 1);
  Components[Laser]->Weapon->Mode1_Maximum_Damage_Formula = Formula("200 - [%Range%]");
  Components[Laser]->Tonnage_Structure_Formula = Formula("9");
  TVehicle_Design changed;
  Load(changed, saved, false);
  EXPECT_EQ(changed.Get_Component(1)->Structure, 9);
  EXPECT_EQ(changed.Get_Component(1)->Get_Max_Range(1), 190);
  EXPECT_EQ(changed.Get_Component(1)->Data_Stamp, Components[Laser]->Checksum);
  EXPECT_EQ(changed.Get_Component(2)->Structure, 5) << "the plate's data did not change";
}

TEST_F(Vehicle_Designs, ADesignSumsItsHullAndComponents) {
  const std::unique_ptr<TVehicle_Design> bare = Make(Ship_Size, {});
  EXPECT_EQ(bare->Cost, (TResource_Amounts{50, 0, 0}));
  EXPECT_EQ(bare->Total_Tonnage_Structure, 0);
  EXPECT_EQ(bare->Get_Max_Weapon_Range(1), 0);
  EXPECT_EQ(bare->Total_Tonnage_Space, 100);

  const std::unique_ptr<TVehicle_Design> design =
      Make(Ship_Size, {{Plate, 1}, {Plate, 1}, {Laser, 1}, {Drive, 1}});
  EXPECT_EQ(design->Cost, (TResource_Amounts{50 + 10 + 10 + 30 + 20, 5, 7}));
  EXPECT_EQ(design->Get_Space_Used(), 60);
  EXPECT_EQ(design->Total_Tonnage_Structure, 15);
  // Make places only the first part in section 1, so this is one plate's 5 and not the whole 15.
  EXPECT_EQ(design->Section_1_Structure, 5);
  EXPECT_EQ(design->Count_Weapons(), 1);
  EXPECT_EQ(design->Get_Max_Weapon_Range(1), 290);
  EXPECT_EQ(design->Get_Max_Weapon_Range(2), 0);
}

// Part 99 names no component. It is added to the design like the others, yet leaves no entry in
// the names, levels or weapon lists.
TEST_F(Vehicle_Designs, ListsAndCountsOverTheComponents) {
  Components[Plate]->Group_Number = 6;
  Components[Laser]->Kind = 4;
  std::unique_ptr<TVehicle_Design> design =
      Make(Ship_Size, {{Plate, 1}, {Laser, 2}, {Plate, 3}, {99, 1}});
  std::int32_t space = -1, count = -1;
  design->Count_Components_Of_Family(6, space, count);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(space, 40);
  std::vector<std::string> names, levels;
  design->Add_Component_Names(names);
  design->Add_Component_Levels(levels);
  EXPECT_EQ(names, (std::vector<std::string>{"Hull Plate", "Laser", "Hull Plate"}));
  EXPECT_EQ(levels, (std::vector<std::string>{"1", "2", "3"}));
  std::vector<std::uint16_t> types{7};
  std::vector<std::int32_t> peaks{7};
  // The 7 already in each list is gone afterwards: the call replaces what it is given.
  design->Get_Weapon_Damage_Types(types, peaks);
  EXPECT_EQ(types, (std::vector<std::uint16_t>{0}));
  EXPECT_EQ(peaks, (std::vector<std::int32_t>{290}));

  EXPECT_EQ(design->Get_Stratagem_Name(), "");
  design->Stratagem_Id = Owner->Get_Stratagems().Add_New_Stratagem("Hold the Line");
  EXPECT_EQ(design->Get_Stratagem_Name(), "Hold the Line");
  design->Date_Created = 24005;
  EXPECT_EQ(design->Get_Date_Created_Text(), "2400.5");
}

// Space movement is thrust over the hull's divisor plus the bonus, with 65000 as its cap: 100 / 2
// + 3 gives 53. Both 70000 and the negative 10 - 100 end at 65000, a divisor of 0 gives 0, and a
// bonus without thrust counts for nothing.
TEST_F(Vehicle_Designs, MovementStaysWithinItsStoredWidth) {
  System_List = std::make_unique<TSystem_List>();
  const struct {
    const char* thrust;
    const char* bonus;  // ability 155
    float divisor;
    std::uint16_t space;
  } cases[] = {
      {"100", "0", 2, 50},      {"100", "3", 2, 53}, {"70000", "0", 1, 65000},
      {"10", "-100", 1, 65000}, {"100", "0", 0, 0},  {"0", "5", 1, 0},
  };
  for (const auto& c : cases) {
    // Give adds to what the part already has, so each round clears first. Make comes last because
    // the design takes its movement from the divisor and abilities set here.
    Components[Drive]->Abilities.Clear();
    Give(Drive, Thrust, c.thrust);
    Give(Drive, Movement_Bonus, c.bonus);
    Vehicle_Sizes[Ship_Size]->Divisor = c.divisor;
    EXPECT_EQ(Make(Ship_Size, {{Drive, 1}})->Space_Movement, c.space)
        << c.thrust << " " << c.bonus << " " << c.divisor;
  }
  Vehicle_Sizes[Ship_Size]->Divisor = 1;
  const struct {
    const char* bonus;  // ability 224
    std::uint16_t ground;
  } ground_cases[] = {{"99", 40 + 99}, {"100", 40}, {"0", 40}};
  // A ground bonus of 99 is added to the 40, but one of 100 is left out altogether rather than cut
  // down. The 1000 of Lowest_Bonus changes neither result, and ground thrust does not count as
  // thrust in space.
  for (const auto& c : ground_cases) {
    Components[Drive]->Abilities.Clear();
    Give(Drive, Ground_Thrust, "40");
    Give(Drive, Ground_Bonus, c.bonus);
    Give(Drive, Lowest_Bonus, "1000");
    const std::unique_ptr<TVehicle_Design> design = Make(Ship_Size, {{Drive, 1}});
    EXPECT_EQ(design->Ground_Movement, c.ground) << c.bonus;
    EXPECT_EQ(design->Space_Movement, 0) << "no thrust, no bonus";
  }
}

// The designs have no parts, so the answers come from the hull alone. The unit hull answers to 12
// because SetUp gives "Unit 1" that capability; size 0 means no hull and answers false.
TEST_F(Vehicle_Designs, CapabilitiesFollowTheVehicleType) {
  const struct {
    int size;
    int capability;
    bool answer;
  } cases[] = {
      {Ship_Size, 1, true},   {Ship_Size, 12, false}, {Ship_Size, 13, true},  {Ship_Size, 27, true},
      {Ship_Size, 29, false}, {Ship_Size, 40, false}, {Base_Size, 13, false}, {Base_Size, 20, true},
      {Unit_Size, 12, true},  {Unit_Size, 13, false}, {0, 1, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Make(c.size, {})->Has_Capability(c.capability), c.answer)
        << c.size << " " << c.capability;
}

// Parts are matched one for one by component and level. A part found only in the target costs its
// full price, one found only in the old design a tenth of it, and the hull, equal on both sides,
// nothing.
TEST_F(Vehicle_Designs, ARefitPaysForWhatItAddsAndAShareOfWhatItRemoves) {
  using TParts = std::vector<std::pair<int, int>>;
  const struct {
    TParts from, to;
    TResource_Amounts cost;
  } cases[] = {
      {{{Laser, 1}, {Plate, 1}}, {{Laser, 1}, {Plate, 1}}, {0, 0, 0}},
      {{{Plate, 1}}, {{Plate, 1}, {Laser, 1}}, {30, 5, 0}},
      {{{Plate, 1}, {Drive, 1}}, {{Plate, 1}}, {2, 0, 0}},  // 10 % of 20, 0 and 7
      {{{Plate, 1}}, {{Plate, 1}, {Plate, 1}}, {10, 0, 0}},
      {{{Laser, 1}}, {{Laser, 2}}, {30 + 3, 5, 0}},  // a new level is a new part
  };
  for (const auto& c : cases) {
    const std::int32_t target = Vehicle_Design_List->Add_Design(Make(Ship_Size, c.to));
    TResource_Amounts cost{};
    // Going from laser level 1 to level 2 costs 30, 5 and 0 for the new part plus a tenth of the
    // same for the old one: 3, 0.5 and 0, where the 0.5 is cut off. Of two plates against one, the
    // second has no partner and costs its full 10.
    Make(Ship_Size, c.from)->Get_Refit_Cost(target, cost);
    EXPECT_EQ(cost, c.cost) << c.from.size() << " -> " << c.to.size();
  }
  TResource_Amounts cost{9, 9, 9};
  Make(Ship_Size, {})->Get_Refit_Cost(999, cost);
  EXPECT_EQ(cost, (TResource_Amounts{0, 0, 0})) << "no target, no cost";
}

// The owner has parts up to level 3 and hulls up to level 2. The design starts with a laser at 2
// and a hull at 1, so both can rise; once they have, nothing is left to upgrade.
TEST_F(Vehicle_Designs, TheOwnersResearchDecidesBuildingAndUpgrading) {
  std::unique_ptr<TVehicle_Design> design = Make(Ship_Size, {{Laser, 2}, {Plate, 3}});
  EXPECT_TRUE(design->Can_Be_Built());
  EXPECT_TRUE(design->Can_Be_Upgraded());
  design->Upgrade_To_Current_Levels();
  EXPECT_EQ(design->Get_Component(1)->Level, 3);
  EXPECT_EQ(design->Vehicle_Size_Level, 2);
  EXPECT_EQ(design->Get_Component(1)->Structure, 3);
  EXPECT_FALSE(design->Can_Be_Upgraded());

  EXPECT_FALSE(Make(Ship_Size, {{Laser, 4}})->Can_Be_Built());
  std::unique_ptr<TVehicle_Design> big_hull = Make(Ship_Size, {});
  big_hull->Set_Vehicle_Size(Ship_Size, 3);
  EXPECT_FALSE(big_hull->Can_Be_Built());
  design->Empire_Id = 5;
  EXPECT_FALSE(design->Can_Be_Built()) << "no such owner";
  EXPECT_FALSE(design->Can_Be_Upgraded());
}

// The flag turns the name checks on: a repeated name is reported with true and passes with false.
// Each call replaces the list it is given, so one vector serves all the cases.
TEST_F(Vehicle_Designs, ProblemsNameEachReasonOnce) {
  auto text = [](int n) { return Main_Strings->Get_Text(Sec::VehicleDesigns, n); };
  std::unique_ptr<TVehicle_Design> listed = Make(Ship_Size, {});
  listed->Name = text(1);
  Vehicle_Design_List->Add_Design(std::move(listed));
  std::vector<std::string> problems;

  std::unique_ptr<TVehicle_Design> design = Make(Ship_Size, {{Laser, 1}});
  // Both designs carry the text that counts as no name, so their names are equal as well, yet the
  // repeated name is not reported on top.
  design->Name = text(1);
  design->Get_Problems(problems, true);
  EXPECT_EQ(problems, (std::vector<std::string>{text(2)})) << "the unnamed line alone";

  design->Name = Vehicle_Design_List->Get_Design(1)->Name = "Lancer";
  design->Get_Problems(problems, true);
  EXPECT_EQ(problems, (std::vector<std::string>{text(3)}));
  design->Get_Problems(problems, false);
  EXPECT_TRUE(problems.empty());

  std::unique_ptr<TVehicle_Design> crammed =
      Make(Ship_Size, {{Plate, 1}, {Plate, 1}, {Plate, 1}, {Plate, 1}, {Plate, 1}, {Plate, 1}});
  crammed->Get_Problems(problems, false);
  EXPECT_EQ(problems, (std::vector<std::string>{text(4) + Real_Thousands_To_Text(120) + " / " +
                                                Real_Thousands_To_Text(100) + ")."}));

  std::unique_ptr<TVehicle_Design> hull_less = Make(0, {});
  hull_less->Get_Problems(problems, false);
  EXPECT_EQ(problems, (std::vector<std::string>{text(5), text(6)}));
  EXPECT_EQ(hull_less->Count_Problems(false), 2);
}

// A count made on a design also reaches its owner's figures for that hull: 5 built less 2
// destroyed and 1 lost leaves 2 in service in both places.
TEST_F(Vehicle_Designs, StatisticsCountAndReachTheOwnersFigures) {
  std::unique_ptr<TVehicle_Design> design = Make(Base_Size, {});
  TVehicle_Design_Statistics& statistics = design->Get_Statistics();
  statistics.Add_Built(5);
  statistics.Add_Destroyed(2);
  statistics.Add_Lost_Otherwise(1);
  statistics.Add_Structure_Destroyed(40);
  EXPECT_EQ(statistics.Get_In_Service(), 2);
  EXPECT_EQ(Owner->Get_Statistics().Get_Built(Base_Size), 5);
  EXPECT_EQ(Owner->Get_Statistics().Get_In_Service(Base_Size), 2);

  std::unique_ptr<TVehicle_Design> hull_less = Make(0, {});
  hull_less->Get_Statistics().Add_Built(3);
  EXPECT_EQ(hull_less->Get_Statistics().Built, 3);
  EXPECT_EQ(Owner->Get_Statistics().Get_Built(Base_Size), 5);

  // Assign copies the figures but not the link to the design, so these statistics still belong to
  // hull_less afterwards.
  hull_less->Get_Statistics().Assign(statistics);
  EXPECT_EQ(hull_less->Get_Statistics().Structure_Destroyed, 40);
  EXPECT_EQ(hull_less->Get_Statistics().Get_Design(), hull_less.get());
  statistics.Reset();
  EXPECT_EQ(statistics.Built + statistics.Destroyed + statistics.Lost_Otherwise +
                statistics.Structure_Destroyed,
            0);
}

TEST_F(Vehicle_Designs, BothRecordFormsRoundTripByteForByte) {
  std::unique_ptr<TVehicle_Design> design = Make(Ship_Size, {{Laser, 2}, {Plate, 1}});
  // The largest id that fits the record's 16 bits; 65536 below is refused with an exception
  // instead of being cut to 0.
  design->Id = 65535;
  design->General_Type = "Warship";
  design->Design_Class_Name = "Lancer class";
  design->Date_Created = 24005;
  design->Set_Stratagem_Id(3);
  design->Set_Seen_Turn(24, 2400);
  design->AI_Design_Type = "Escort";
  design->Get_Statistics().Add_Built(4);
  design->Get_Inherent_Abilities().Add_Ability({Thrust, "", 1, 0, Formula("5"), Formula("0")});
  design->Get_Components().Add_Component_Copy(TVehicle_Comp_Rec());
  for (const bool short_form : {false, true}) {
    const TBytes saved = Saved(*design, short_form);
    TVehicle_Design loaded;
    Load(loaded, saved, short_form);
    EXPECT_TRUE(Same_Bytes(Saved(loaded, short_form), saved)) << short_form;
  }
  TVehicle_Design loaded;
  Load(loaded, Saved(*design, false), false);
  EXPECT_EQ(loaded.Seen_Turns[24], 2400);
  EXPECT_EQ(loaded.Get_Statistics().Built, 4);
  EXPECT_TRUE(loaded.Changed);
  design->Id = 65536;
  EXPECT_THROW(Saved(*design, true), EStream_Range_Error);
}

// A list is stored as a count, then one flag for each slot, with a record only behind a true flag.
// Empty slots count and keep their place, so the plate stays number 2.
TEST_F(Vehicle_Designs, EmptySlotsOfAComponentListStayEmpty) {
  const TBytes bytes = Written([](TWriter& w) {
    Stream_Write_Longint(w, 3);
    Stream_Write_Boolean(w, false);
    Stream_Write_Boolean(w, true);
    // The temporary design lives until the end of this statement, so the component it hands out
    // still exists while it is written.
    Make(Ship_Size, {{Plate, 1}})->Get_Component(1)->Save_To_Stream(w);
    Stream_Write_Boolean(w, false);
  });
  TMemoryStream stream;
  Stream_Test::Fill(stream, bytes);
  TReader reader(stream, 64);
  TVehicle_Design_Component_List list;
  list.Load_From_Stream(reader, nullptr);
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list.Get_Component(1), nullptr);
  EXPECT_EQ(list.Get_Component(2)->Structure, 5);
  EXPECT_TRUE(Same_Bytes(Written([&](TWriter& w) { list.Save_To_Stream(w); }), bytes));
  // Deleting and finding by placement act on the later of two matches.
  list.Add_Component_Copy(*list.Get_Component(2));
  std::int32_t index = 0;
  EXPECT_EQ(list.Find_Component(1, 0, index), list.Get_Component(4));
  EXPECT_EQ(index, 4);
  list.Delete_Component_At(1, 0);
  EXPECT_EQ(list.Count(), 3);
  // Numbers run from 1, and one outside the list deletes nothing: 3 slots are left here, so 0 and
  // 4 both miss.
  list.Delete_Component(0);
  list.Delete_Component(4);
  EXPECT_EQ(list.Count(), 3);
  list.Delete_Component(2);
  EXPECT_EQ(list.Find_Component(1, 0, index), nullptr);
  EXPECT_EQ(index, 0);
}

// The record does not say how many seen turns follow, so the loader goes by the file version: 20
// for 0.77, 24 for 0.80. A wrong number would shift everything read after them.
TEST_F(Vehicle_Designs, OlderRecordsReadTheirSeenTurnsWithoutACount) {
  // A design record without components as files before 0.82 hold it.
  auto old_record = [](int seen_turns) {
    return Written([&](TWriter& w) {
      Stream_Write_Word(w, 4);
      Stream_Write_Byte(w, 1);
      Stream_Write_Word(w, 0);
      Stream_Write_Word(w, 0);
      for (const char* text : {"", "", "Old Guard"}) Stream_Write_Text(w, text);
      Stream_Write_Integer(w, 100);
      Stream_Write_Boolean(w, false);
      Stream_Write_Boolean(w, true);
      Stream_Write_Word(w, 7);
      Stream_Write_Word(w, 0);
      for (int n = 0; n < 4; ++n) Stream_Write_Longint(w, 0);
      Stream_Write_Single(w, 30);
      Stream_Write_Single(w, 0);
      for (int n = 0; n < 3; ++n) Stream_Write_Longint(w, 0);
      Stream_Write_Longint(w, 0);  // no components
      Stream_Write_Word(w, 2);
      Stream_Write_Text(w, "");
      // Each turn holds its own number, so the checks below can tell that entry 20 or 24 landed in
      // its place.
      for (int n = 1; n <= seen_turns; ++n) Stream_Write_Integer(w, n);
      TAbilities_Inherent().Save_To_Stream(w);
      for (int n = 0; n < 4; ++n) Stream_Write_Longint(w, 0);
      Stream_Write_Boolean(w, true);
    });
  };
  const struct {
    const char* version;
    int seen_turns;
  } cases[] = {{"0.77", 20}, {"0.80", 24}};
  for (const auto& c : cases) {
    Loaded_File_Version = c.version;
    TVehicle_Design design;
    Load(design, old_record(c.seen_turns), false);
    EXPECT_EQ(design.Name, "Old Guard");
    EXPECT_EQ(design.Space_Movement, 7);
    EXPECT_EQ(design.Get_Max_Weapon_Range(1), 30);
    EXPECT_EQ(design.Seen_Turns[c.seen_turns], c.seen_turns) << c.version;
    EXPECT_EQ(design.Seen_Turns[24], c.seen_turns == 24 ? 24 : 0) << c.version;
    EXPECT_TRUE(design.Changed);
    EXPECT_FALSE(design.Is_New);
  }
}

}  // namespace

// Fleets: members found at the fleet's place, leaders and groups, warp
// transit order, shared supplies, names, the fleet list with its slots and
// its stream, and a mixed fleet moving and warping headless.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/Lists_LongIntList.h"
#include "core/Lists_WordList.h"
#include "empire/CargoItem.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Fleet.h"
#include "empire/Empire_StratagemList.h"
#include "galaxy/ShpOrder.h"
#include "galaxy/SpaceObject_Ship.h"
#include "gamedata/Datafile_Formations.h"
#include "rules/Main_Strings_Sections.h"
#include "tests/galaxy/Space_Object_Test_Fixture.h"

using namespace Space_Object_Test;

namespace {

// Checks fleets in small scenes built in the global empire list and object registry, where empire
// 1 owns the fleets that the helpers make. A scene starts with an empty fleet from New_Fleet and
// with groups from Group, which live in the registry, so a test can change them through the
// returned references. A group then enters a fleet in one of two ways: Join goes through
// Set_Fleet, which also keeps leaders and warp transit places up to date, while a plain write to
// Fleet_Id sets the number alone. Members reads the result back. Owner, system and sector count as
// well as the number, so a fleet must stand where its groups stand.
class Fleet : public TSpace_Object_Test {
 protected:
  static TEmpire& Owner() { return *Empire_List->Get_Empire(1); }
  static TEmpire_Fleet_List& Fleets() { return Owner().Get_Fleets(); }
  // The id must name a slot of the list, since the result is dereferenced without a check. Slots
  // count from 1.
  static TFleet& Fleet_Of(int id) { return *Fleets().Get_Fleet(id); }

  // A new fleet of empire 1 at the place; its id.
  static int New_Fleet(std::int32_t system = 1, std::int32_t sector = Sector_A) {
    TFleet fleet(Owner());
    // An empty name asks for one made from the count of fleets so far, so passing Fleets_Made
    // gives successive fleets successive numbers.
    fleet.Init_New_Fleet("", system, sector, 0, Fleets().Fleets_Made);
    return Fleets().Add_Fleet(fleet, true);
  }
  // A unit group of the owner in the registry with one unit, its speed and
  // its supplies (up to the capacity its supply storage gives).
  static TUnit_Group& Group(std::uint16_t speed, float capacity = 0, double supplies = 0,
                            std::int32_t sector = Sector_A, std::uint16_t owner = 1) {
    TUnit_Group group;
    group.Owner = owner;
    group.Vehicle_State = 0;
    group.System = 1;
    group.Sector = sector;
    group.Get_Cargo()->Add_Unit(owner, 8, 0, false, false);
    // The capacity is cut to a whole number and passed as the ability's text value, so a fraction
    // would be lost.
    group.Get_Inherent_Abilities().Add_Ability(
        Ability(174, std::to_string(static_cast<int>(capacity))));
    // The group is looked up again by its id, so that the speed and supplies below, and the
    // caller's later changes, reach the registry's object and not the local one.
    const std::int32_t id = Space_Object_List->Add_Object(group);
    auto& added = dynamic_cast<TUnit_Group&>(*Space_Object_List->Get_Object_By_ID(id));
    added.Movement_Maximum = added.Movement_Left = speed;
    // The capacity has to be worked out from the ability before supplies are added, because the
    // addition is held to it.
    added.Recalculate_Supplies();
    added.Add_Supplies(false, 0, supplies);
    return added;
  }
  // Fleet 0 takes the member out of its fleet. If it was the last one there, the fleet is
  // disbanded unless it is to be kept.
  static void Join(TSpace_Object& member, int fleet, std::uint16_t group = 1) {
    member.Set_Fleet(static_cast<std::uint16_t>(fleet), group, true, false, false);
  }
  // The member ids; the members as objects are checked to be the same.
  static std::vector<std::int32_t> Members(const TFleet& fleet) {
    TLongintList ids;
    fleet.Get_Member_Ids(ids, false);
    std::vector<std::int32_t> listed(ids.Items(), ids.Items() + ids.Count());
    std::vector<TSpace_Object*> members;
    fleet.Get_Members(members);
    std::vector<std::int32_t> of_objects;
    for (const TSpace_Object* member : members) of_objects.push_back(member->Id);
    // The comparison covers the order too. It doesn't stop the test on a mismatch, so the ids are
    // returned either way.
    EXPECT_EQ(of_objects, listed);
    return listed;
  }
};

// Four groups name the same fleet, but one stands in another sector and one belongs to empire 2.
// Both are left out although their Fleet_Id matches.
TEST_F(Fleet, MembersAreTheOwnersObjectsAtTheFleetsPlace) {
  const int id = New_Fleet();
  TUnit_Group& a = Group(3);
  TUnit_Group& b = Group(3);
  TUnit_Group& elsewhere = Group(3, 0, 0, Sector_B);
  TUnit_Group& foreign = Group(3, 0, 0, Sector_A, 2);
  // Fleet_Id is written directly, because the test needs groups that name the fleet without being
  // entitled to count as members.
  for (TUnit_Group* g : {&a, &b, &elsewhere, &foreign})
    g->Fleet_Id = static_cast<std::uint16_t>(id);
  EXPECT_EQ(Members(Fleet_Of(id)), (std::vector<std::int32_t>{a.Id, b.Id}));
  EXPECT_EQ(Fleet_Of(id).Get_Leader(), a.Id);
  // Positions count from 1, and 0 means that the object is no member.
  EXPECT_EQ(Fleet_Of(id).Find_Member_Position(b.Id), 2);
  EXPECT_EQ(Fleet_Of(id).Find_Member_Position(elsewhere.Id), 0);
  // A fleet without a place and without a name counts as unused. The groups a and b still carry
  // its number here.
  Fleet_Of(id).Set_Position(0, 0);
  Fleet_Of(id).Name.clear();
  EXPECT_TRUE(Members(Fleet_Of(id)).empty());  // an unused fleet has none
}

// Membership follows the current fields of the fleet and the groups, with no list that could go
// stale: a plain write to System changes the answer at once.
TEST_F(Fleet, MembersFollowMovesBetweenSystemsHoweverMade) {
  const int id = New_Fleet();
  TUnit_Group& a = Group(3);
  TUnit_Group& b = Group(3);
  TUnit_Group& c = Group(3);
  for (TUnit_Group* g : {&a, &b, &c}) g->Fleet_Id = static_cast<std::uint16_t>(id);
  EXPECT_EQ(Members(Fleet_Of(id)), (std::vector<std::int32_t>{a.Id, b.Id, c.Id}));
  // The fleet is now in system 2 with a, while b and c stay behind in system 1. They still name
  // the fleet but no longer count.
  a.Set_Location(2, Sector_A, true);  // the fleet goes along
  EXPECT_EQ(Members(Fleet_Of(id)), (std::vector<std::int32_t>{a.Id}));
  b.System = 2;
  EXPECT_EQ(Members(Fleet_Of(id)), (std::vector<std::int32_t>{a.Id, b.Id}));
  // A plain write doesn't take the fleet along, unlike Set_Location. The fleet stays in system 2,
  // where b is now alone.
  a.System = 1;
  EXPECT_EQ(Members(Fleet_Of(id)), (std::vector<std::int32_t>{b.Id}));
  // With the fleet back in system 1, a and c count again and b, still in system 2, drops out.
  Fleet_Of(id).Set_Position(1, Sector_A);
  EXPECT_EQ(Members(Fleet_Of(id)), (std::vector<std::int32_t>{a.Id, c.Id}));
}

TEST_F(Fleet, WarpTransitPlacesCloseUpAndNewcomersGoLast) {
  const int id = New_Fleet();
  // Place 0 stands for a newcomer that has no place yet. The gap between 2 and 5 is there to be
  // closed.
  const std::int32_t places[] = {2, 5, 0};
  std::vector<TUnit_Group*> groups;
  for (const std::int32_t place : places) {
    groups.push_back(&Group(3));
    groups.back()->Fleet_Id = static_cast<std::uint16_t>(id);
    groups.back()->Warp_Transit_Type = place;
  }
  // The next place is one past the highest in use, 5 + 1, and not the number of members plus one.
  EXPECT_EQ(Fleet_Of(id).Next_Warp_Transit_Position(), 6);
  // The places 2, 5, 0 become 1, 2, 3: the order of the placed groups is kept, and the 0 goes to
  // the end instead of sorting first.
  Fleet_Of(id).Renumber_Warp_Transit();
  for (int n = 0; n < 3; ++n) EXPECT_EQ(groups[n]->Warp_Transit_Type, n + 1);
}

// Follows one group of a fleet down to nothing. When a leaves, b takes over as leader and moves up
// from transit place 2 to 1; when b leaves too, the fleet goes out of use.
TEST_F(Fleet, ALeaderWhoLeavesHandsOverAndTheLastToLeaveDisbands) {
  const int id = New_Fleet();
  // A new fleet already has group 1 in use, so the first one added is number 2.
  const int second = Fleet_Of(id).Add_Group();
  ASSERT_EQ(second, 2);
  TUnit_Group& a = Group(3);
  TUnit_Group& b = Group(3);
  Join(a, id, 2);
  Join(b, id, 2);
  EXPECT_EQ(Fleet_Of(id).Get_Group_Leader_Id(2), a.Id);
  EXPECT_EQ(b.Warp_Transit_Type, 2);
  Join(a, 0);
  EXPECT_EQ(Fleet_Of(id).Get_Group_Leader_Id(2), b.Id);
  EXPECT_EQ(b.Warp_Transit_Type, 1);
  Join(b, 0);
  EXPECT_FALSE(Fleets().Is_Fleet_In_Use(id));
  EXPECT_EQ(Fleets().Count(), 1);  // the slot waits to be taken again
}

TEST_F(Fleet, GroupsAreFoundBothWaysRoundAndEnsured) {
  TFleet fleet(Owner());
  struct Case {
    int start;
    bool forward, backward;
    int expected;
  };
  // This fleet was built without Init_New_Fleet, so no group is in use yet and the search has
  // nothing to find.
  EXPECT_EQ(fleet.Find_Used_Group(3, true, false), 3);  // none used: the start
  fleet.Groups[3].Used = fleet.Groups[7].Used = 1;
  // The start itself is passed over while another used group exists, and the search wraps at both
  // ends: forward from 7 goes past 10 and round to 3, backward from 3 goes past 1 and round to 7.
  // The starts 0 and 11 lie just outside the range, so a search from there covers the whole row.
  for (const Case& c : {Case{3, true, false, 7}, Case{7, true, false, 3}, Case{3, false, true, 7},
                        Case{0, true, false, 3}, Case{11, false, true, 7}})
    EXPECT_EQ(fleet.Find_Used_Group(c.start, c.forward, c.backward), c.expected) << c.start;
  // The lowest free number is taken, here 1, even though 3 and 7 are in use. The number also goes
  // into the name.
  EXPECT_EQ(fleet.Add_Group(), 1);
  EXPECT_EQ(fleet.Groups[1].Name, Text(Sec::Empire_Fleet, 4) + " 1");
  fleet.Remove_Group(12);  // out of range: nothing
  EXPECT_EQ(fleet.Count_Groups(), 3);
  TLongintList numbers;
  TWordList words;
  fleet.Get_Used_Groups(numbers);
  fleet.Get_Used_Groups(words);
  // An ASSERT, since the loop below reads three items from both lists. Items count from 1, and the
  // used groups 1, 3 and 7 come in rising order.
  ASSERT_EQ(words.Count(), 3);
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(words.Get_Item(n), numbers.Get_Item(n)) << n;
  EXPECT_EQ(words.Get_Item(3), 7);

  const int id = New_Fleet();
  TUnit_Group& a = Group(3);
  a.Fleet_Id = static_cast<std::uint16_t>(id);
  // Leaves a fleet that has a member but no group. Ensure_Group must then open one and put the
  // member into it.
  Fleet_Of(id).Clear_Groups();
  Fleet_Of(id).Ensure_Group();
  EXPECT_EQ(Fleet_Of(id).Count_Groups(), 1);
  EXPECT_EQ(a.Fleet_Group, 1);
}

TEST_F(Fleet, NamesSpellTheNumberDigitByDigit) {
  const std::string fleet = " " + Text(Sec::Empire_Fleet, 2);
  // A number up to ten has a word of its own; above that the digits are spelled one by one. A zero
  // digit gives an empty word but keeps its space, so 20 ends in a space and 105 has two in the
  // middle. Only the last four digits are spelled, which is why 21234 reads like 1234.
  const std::pair<std::int32_t, std::string> cases[] = {{3, "Three"},
                                                        {10, "Ten"},
                                                        {12, "One Two"},
                                                        {20, "Two "},
                                                        {105, "One  Five"},
                                                        {1234, "One Two Three Four"},
                                                        {21234, "One Two Three Four"}};
  for (const auto& [number, words] : cases)
    EXPECT_EQ(TFleet::Make_Fleet_Name(number), words + fleet) << number;
  TFleet first(Owner());
  // Two fleets made before make this the third, hence "Three". The empty name is what triggers the
  // numbering.
  first.Init_New_Fleet("", 1, Sector_A, 1, 2);
  EXPECT_EQ(first.Name, "Three" + fleet);
  EXPECT_EQ(first.Groups[1].Name, Text(Sec::Empire_Fleet, 1));
  first.Add_Experience(20);
  // 20 - 50 would be -30; experience stops at 0.
  first.Add_Experience(-50);
  EXPECT_EQ(first.Experience, 0);
}

// A deleted fleet leaves its slot behind, so the ids of the others stay valid. A later fleet fills
// the gap, and assigning the list to another one drops the gaps and renumbers.
TEST_F(Fleet, SlotsAreTakenAgainAndCopiesCloseThemUp) {
  for (int n = 0; n < 4; ++n) New_Fleet();
  Fleets().Delete_Fleet(2);
  Fleets().Delete_Fleet(9);  // past the count: nothing
  TFleet fleet(Owner());
  fleet.Init_New_Fleet("Vanguard", 1, Sector_B, 0, 0);
  // Slot 2 is free and is reused. With false as the second argument this leaves Fleets_Made at 4.
  EXPECT_EQ(Fleets().Add_Fleet(fleet, false), 2);
  EXPECT_EQ(Fleets().Fleets_Made, 4);
  EXPECT_EQ(Fleets().Add_Fleet(fleet, false), 5);
  EXPECT_EQ(Fleets().Fleets_Made, 5);  // appending always counts

  // Slots 1 and 5 remain in use, with three empty ones between them.
  Fleets().Delete_Fleet(2);
  Fleets().Delete_Fleet(3);
  Fleets().Delete_Fleet(4);
  TEmpire_Fleet_List copy(*Empire_List->Get_Empire(2));
  copy.Assign(Fleets());
  // The fleet from slot 5 moves up to slot 2 and its Id changes with it, so an id taken from the
  // source list doesn't carry over to the copy.
  EXPECT_EQ(copy.Count(), 2);
  EXPECT_EQ(copy.Get_Fleet(2)->Name, "Vanguard");
  EXPECT_EQ(copy.Get_Fleet(2)->Id, 2);
}

// Writes a list, reads it back and writes it again, then feeds hand-built records of three file
// versions to the same reader.
TEST_F(Fleet, TheListReadsBackByteForByteInEveryVersion) {
  New_Fleet();
  New_Fleet();
  New_Fleet();
  // The gap in the middle must survive the stream: three slots are read back, with the second
  // still unused.
  Fleets().Delete_Fleet(2);
  TFleet& first = Fleet_Of(1);
  first.Keep_When_Empty = 1;
  first.Experience = 12.5;
  first.Leader = 77;
  // The values differ from one another, so that two fields swapped in reading would show up in the
  // second writing.
  first.Groups[4] = {1, "Screen", 3, 4, 5, 6, 88};
  const TBytes bytes = Stream_Test::Written([&](TWriter& w) { Fleets().Save_To_Stream(w); });
  auto read = [&](const TBytes& from, TEmpire_Fleet_List& into) {
    TMemoryStream stream;
    Stream_Test::Fill(stream, from);
    TReader reader(stream, 16);
    return into.Load_From_Stream(reader);
  };
  TEmpire_Fleet_List loaded(Owner());
  ASSERT_TRUE(read(bytes, loaded));
  EXPECT_EQ(loaded.Count(), 3);
  EXPECT_FALSE(loaded.Is_Fleet_In_Use(2));
  // Comparing the bytes also covers the fields that aren't checked by name.
  EXPECT_EQ(Stream_Test::Written([&](TWriter& w) { loaded.Save_To_Stream(w); }), bytes);

  // Before "0.82" ten groups stand without a count; before "1.45" groups
  // have no leader. A record of twelve groups keeps ten.
  struct Case {
    const char* version;
    int groups;
    bool count, leaders;
  };
  for (const Case& c : {Case{"0.81", 10, false, false}, Case{"1.44", 10, true, false},
                        Case{"1.80", 12, true, true}}) {
    // The record is written field by field because the order and the widths are what the reader
    // depends on. The flags of the case decide which version-dependent parts go in.
    const TBytes old = Stream_Test::Written([&](TWriter& w) {
      Stream_Write_Word(w, 1);
      Stream_Write_Word(w, 1);
      Stream_Write_Word(w, 1);
      Stream_Write_Text(w, "Old Guard");
      Stream_Write_Longint(w, 1);
      Stream_Write_Longint(w, Sector_A);
      Stream_Write_Double(w, 2);
      Stream_Write_Word(w, 1);
      Stream_Write_Word(w, 2);
      Stream_Write_Boolean(w, false);
      Stream_Write_Boolean(w, false);
      Stream_Write_Longint(w, 0);
      // In the oldest case the reader gets no count and has to take ten groups as given.
      if (c.count) Stream_Write_Byte(w, static_cast<std::uint8_t>(c.groups));
      for (int g = 1; g <= c.groups; ++g) {
        Stream_Write_Boolean(w, true);
        Stream_Write_Text(w, "G" + std::to_string(g));
        // These are the four words between a group's name and its leader.
        for (int n = 0; n < 4; ++n) Stream_Write_Word(w, static_cast<std::uint16_t>(g));
        if (c.leaders) Stream_Write_Longint(w, 100 + g);
      }
      // This last word is read back as Fleets_Made. It comes out as 9 only if the reader has used
      // up exactly the groups before it, including groups 11 and 12 of the "1.80" record, which
      // are read but not kept.
      Stream_Write_Word(w, 9);
    });
    // The version is a global and not part of these bytes, so it has to be set before the reader
    // runs.
    Loaded_File_Version = c.version;
    TEmpire_Fleet_List old_list(Owner());
    ASSERT_TRUE(read(old, old_list)) << c.version;
    const TFleet& fleet = *old_list.Get_Fleet(1);
    EXPECT_EQ(fleet.Name, "Old Guard");
    EXPECT_EQ(fleet.Groups[10].Name, "G10") << c.version;
    // Group 10 was written with leader 100 + 10. Without leaders in the record the field must be
    // 0.
    EXPECT_EQ(fleet.Groups[10].Leader, c.leaders ? 110 : 0) << c.version;
    EXPECT_EQ(old_list.Fleets_Made, 9) << c.version;
  }
}

// The fleet holds 300 in all. An even share would be 150 each, but the small group can hold 100,
// so the 50 left over goes to the large one, which ends with 200. Shares in proportion to capacity
// would give 75 and 225 instead.
TEST_F(Fleet, SharedSuppliesFillEachMemberAsFarAsItHoldsThem) {
  const int id = New_Fleet();
  TUnit_Group& small = Group(3, 100, 0);
  TUnit_Group& large = Group(3, 300, 300);
  Join(small, id);
  Join(large, id);
  Fleets().Distribute_Supplies_All();
  EXPECT_DOUBLE_EQ(small.Get_Supplies(), 100);
  EXPECT_DOUBLE_EQ(large.Get_Supplies(), 200);
}

// Three fleets meet the check: one without members but marked to be kept, one without members, and
// one whose group has moved on.
TEST_F(Fleet, CheckingFleetsDisbandsTheEmptyOnesUnlessKept) {
  const int kept = New_Fleet();
  const int empty = New_Fleet();
  const int followed = New_Fleet();
  Fleet_Of(kept).Keep_When_Empty = 1;
  TUnit_Group& a = Group(3, 0, 0, Sector_B);
  a.Fleet_Id = static_cast<std::uint16_t>(followed);
  // The fleet is placed where its group stands before the group moves, so that the group is a
  // member at the time and takes the fleet along.
  Fleet_Of(followed).Set_Position(1, Sector_B);
  a.Set_Location(1, Sector_C, true);  // the fleet follows its member
  Fleets().Check_Fleets();
  EXPECT_TRUE(Fleets().Is_Fleet_In_Use(kept));
  EXPECT_FALSE(Fleets().Is_Fleet_In_Use(empty));
  ASSERT_TRUE(Fleets().Is_Fleet_In_Use(followed));
  EXPECT_EQ(Fleet_Of(followed).Location, Sector_C);
}

// Each test asks whether some member passes; a member of another fleet
// and tests outside 1..10 never count.
TEST_F(Fleet, MemberTestsAskWhetherSomeMemberPasses) {
  const int id = New_Fleet();
  TUnit_Group& plain = Group(3);
  TUnit_Group& marked = Group(3);
  // This one never passes a test and stays in the fleet throughout. The fleet thus isn't disbanded
  // when the marked group leaves, and a single passing member out of two is shown to be enough.
  Join(plain, id);
  const struct {
    const char* what;
    int test;
    void (*mark)(TUnit_Group&);
  } cases[] = {
      {"repeating orders", 2, [](TUnit_Group& g) { g.Get_Orders()->Set_Repeat(true); }},
      {"sentry first", 3,
       [](TUnit_Group& g) { g.Get_Orders()->Add_Order(ORDER_SENTRY, 1, Sector_A, 0); }},
      {"dormant", 6, [](TUnit_Group& g) { g.Dormant = 1; }},
  };
  for (const auto& c : cases) {
    // Wipes the mark of the round before, so that a pass can come from the present mark alone.
    marked.Get_Orders()->Clear();
    marked.Dormant = 0;
    c.mark(marked);
    Join(marked, 0);
    EXPECT_FALSE(Fleet_Of(id).Member_Test(c.test)) << c.what << " outside the fleet";
    Join(marked, id);
    EXPECT_TRUE(Fleet_Of(id).Member_Test(c.test)) << c.what;
    // The numbers just outside the range are asked while the marked member is in the fleet.
    for (const int other : {0, 11}) EXPECT_FALSE(Fleet_Of(id).Member_Test(other)) << other;
  }
}

// A fleet is idle when it can move, has orders to look at and, under the
// default options, has movement left and does not stand sentry.
TEST_F(Fleet, IdleFleetsCanMoveAndWaitForOrders) {
  const struct {
    const char* what;
    std::uint16_t speed, left;
    bool sentry, idle;
  } cases[] = {
      {"waiting", 3, 3, false, true},
      {"standing sentry", 3, 3, true, false},
      {"moved its fill", 3, 0, false, false},
      {"cannot move", 0, 0, false, false},
  };
  for (const auto& c : cases) {
    const int id = New_Fleet();
    TUnit_Group& member = Group(c.speed);
    // Group sets the movement left to the full speed, so it is lowered afterwards to show a fleet
    // that has used up its movement.
    member.Movement_Left = c.left;
    if (c.sentry) member.Get_Orders()->Add_Order(ORDER_SENTRY, 1, Sector_A, 0);
    Join(member, id);
    EXPECT_EQ(Fleets().Count_Idle_Fleets(), c.idle ? 1 : 0) << c.what;
    // Disbanding also clears the way for the next case, which expects a count of 0 or 1 over the
    // whole list.
    Fleets().Get_Fleet(id)->Disband();
    EXPECT_EQ(Fleets().Count_Idle_Fleets(), 0) << c.what << " disbanded";
  }
}

// Two groups (3 and 5 movement, supplies 100 of 100 and 50 of 300) in
// the fleet's first group, named; a third stands outside any fleet.
TEST_F(Fleet, TextsNameTheGroupsAndSumTheMembers) {
  const int id = New_Fleet();
  TFleet& fleet = Fleet_Of(id);
  fleet.Set_Group_Name(1, "Vanguard");
  TUnit_Group& first = Group(3, 100, 100);
  Join(first, id);
  Join(Group(5, 300, 50), id);
  const TUnit_Group& loose = Group(3);
  // Placed in another sector, well apart from the groups. It shows that a fleet without members
  // answers with a text of its own where one with members but no ordnance answers "0/0".
  const int empty = New_Fleet(1, Sector_B);
  const struct {
    const char* what;
    // The texts are fetched while the table is being built, so the fleet and its members must be
    // complete by then. The movement is that of the slowest member, 3 of 3 and 5; the supplies are
    // sums, 100 + 50 of 100 + 300.
    std::string text, expected;
  } cases[] = {
      {"members", fleet.Get_Member_Count_Text(), "2"},
      {"group", fleet.Get_Group_Name(1), "Vanguard"},
      {"unused group", fleet.Get_Group_Name(2), ""},
      {"group members", fleet.Get_Group_Member_Count_Text(1), "2"},
      {"movement", fleet.Get_Movement_Text(), "3/3"},
      {"supplies", fleet.Get_Supply_Text(), "150/400"},
      {"ordnance", fleet.Get_Ordnance_Text(), "0/0"},
      {"no member counts", Fleet_Of(empty).Get_Supply_Text(), Text(Sec::Empire_Fleet, 5)},
      {"member's fleet", first.Get_Fleet_Name(), fleet.Name},
      {"member's group", first.Get_Fleet_Status_Text(), "Vanguard"},
      {"member's flag", first.Get_Fleet_Flag_Text(), Text(Sec::Global, 199)},
      {"outside a fleet", loose.Get_Fleet_Name(), Text(Sec::SpaceObject_UnitGroup, 37)},
      {"no group", loose.Get_Fleet_Status_Text(), ""},
      {"no flag", loose.Get_Fleet_Flag_Text(), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.text, c.expected) << c.what;
}

// A fleet's groups name their stratagems and formations per combat mode;
// a member reads its fleet's formation as its role.
TEST_F(Fleet, GroupsNameTheirStratagemsAndFormations) {
  for (auto* list : {&Fleet_Formations, &Task_Force_Formations}) {
    list->clear();
    // The empty first entry makes the index equal to the formation's number, so "Wedge" is 1 and
    // "Screen" is 2.
    list->push_back(nullptr);
    for (const char* name : {"Wedge", "Screen"}) {
      list->push_back(std::make_unique<TFormation>());
      list->back()->Name = name;
    }
  }
  // The counts leave out the empty entry.
  Fleet_Formation_Count = Task_Force_Formation_Count = 2;
  const std::uint16_t close_in = Owner().Get_Stratagems().Add_New_Stratagem("Close In");
  const int id = New_Fleet();
  TFleet& fleet = Fleet_Of(id);
  // The fleet's own formation differs from the one its group has in mode 1, so the member's role
  // shows which of the two is read: "Screen" from the fleet, not "Wedge" from the group.
  fleet.Fleet_Formation_1 = 2;
  fleet.Set_Group_Strategy(1, close_in, 1);
  fleet.Set_Group_Formation(1, 2, 2);
  fleet.Set_Group_Formation(1, 1, 1);
  TUnit_Group& member = Group(3);
  Join(member, id);
  const struct {
    const char* what;
    std::string text, expected;
  } cases[] = {
      {"strategy of mode 1", fleet.Get_Group_Strategy_Name(1, 1), "Close In"},
      {"formation of mode 2", fleet.Get_Group_Formation_Name(1, 2), "Screen"},
      {"formation of mode 1", fleet.Get_Group_Formation_Name(1, 1), "Wedge"},
      {"another mode", fleet.Get_Group_Formation_Name(1, 3), ""},
      {"unused group", fleet.Get_Group_Strategy_Name(2, 1), ""},
      {"member's role", member.Get_Fleet_Role_Text(), "Screen"},
      {"outside a fleet", Group(3).Get_Fleet_Role_Text(), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.text, c.expected) << c.what;
  // The formation tables are global and would otherwise outlast this test.
  Free_Formations();
}

// A member fights by its fleet group's stratagem for the combat mode, by
// the empire's defaults in group 0, and by nothing else while its fleet
// gives it one; outside a fleet its own (here none) counts.
TEST_F(Fleet, MembersFightByTheirGroupsStratagem) {
  TEmpire_Stratagem_List& stratagems = Owner().Get_Stratagems();
  const std::uint16_t close_in = stratagems.Add_New_Stratagem("Close In");
  const std::uint16_t stand_off = stratagems.Add_New_Stratagem("Stand Off");
  const std::uint16_t first_default = stratagems.Add_New_Stratagem("First Default");
  const std::uint16_t second_default = stratagems.Add_New_Stratagem("Second Default");
  Owner().Strategy_1 = first_default;
  Owner().Strategy_2 = second_default;
  const int id = New_Fleet();
  TFleet& fleet = Fleet_Of(id);
  fleet.Set_Group_Strategy(1, close_in, 1);
  fleet.Set_Group_Strategy(1, stand_off, 2);
  TShip ship;
  ship.Owner = 1;
  ship.System = 1;
  ship.Sector = Sector_A;
  TShip& member = dynamic_cast<TShip&>(
      *Space_Object_List->Get_Object_By_ID(Space_Object_List->Add_Object(ship)));
  TUnit_Group& group = Group(3);
  // Turns a missing stratagem into a text, so that the table can expect it like a name.
  const auto name = [](const TStratagem* stratagem) {
    return stratagem ? stratagem->Name : std::string("none");
  };
  // The row without a fleet comes last because the fleet is disbanded once both members have left
  // it.
  const struct {
    const char* what;
    int fleet;
    std::uint16_t group;
    const char* first;
    const char* second;
  } cases[] = {
      {"group 1", id, 1, "Close In", "Stand Off"},
      {"group 0", id, 0, "First Default", "Second Default"},
      {"no fleet", 0, 0, "none", "none"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (TSpace_Object* object :
         {static_cast<TSpace_Object*>(&member), static_cast<TSpace_Object*>(&group)}) {
      Join(*object, c.fleet, c.group);
      object->Set_Fleet_Value(c.group);
    }
    // True asks for the first combat mode and false for the second. In group 0 these lead to
    // Strategy_1 and Strategy_2 of the empire.
    EXPECT_EQ(name(member.Get_Stratagem_Record(true)), c.first);
    EXPECT_EQ(name(member.Get_Stratagem_Record(false)), c.second);
    EXPECT_EQ(name(group.Get_Unit_Stratagem_Record(true, nullptr)), c.first);
    EXPECT_EQ(name(group.Get_Unit_Stratagem_Record(false, nullptr)), c.second);
  }
}

// The member queries ask whether some member (owned, where the Part says
// so) passes; a member of no fleet never counts.
TEST_F(Fleet, AnyMemberQueriesLookAtEveryMember) {
  const int id = New_Fleet();
  TFleet& fleet = Fleet_Of(id);
  TUnit_Group& stocked = Group(3, 100, 40);
  TUnit_Group& second = Group(3);
  TUnit_Group& loose = Group(3, 100, 40);
  Join(stocked, id);
  Join(second, id, 2);
  // The group outside the fleet carries the marks the queries look for, so a query that reached
  // beyond the fleet would answer wrongly below.
  loose.Dormant = 1;
  loose.Local_Movement_Kind = 6;
  loose.Get_Inherent_Abilities().Add_Ability(Ability(85, "1"));
  EXPECT_TRUE(fleet.Any_Member_Carries_Cargo(Cargo_Kind::Supplies, ""));
  EXPECT_FALSE(fleet.Any_Member_Carries_Cargo(Cargo_Kind::Ordnance, ""));
  // A name narrows the question to cargo of that name, and the supplies don't match it.
  EXPECT_FALSE(fleet.Any_Member_Carries_Cargo(Cargo_Kind::Supplies, "Drone"));
  EXPECT_FALSE(fleet.Any_Member_Dormant());
  EXPECT_FALSE(fleet.Any_Member_Can_Colonize());
  EXPECT_EQ(fleet.Get_Local_Movement_Order(), 0);
  second.Dormant = 1;
  // A different kind from the loose group's 6, so the answer tells whose order was read.
  second.Local_Movement_Kind = 5;
  second.Get_Inherent_Abilities().Add_Ability(Ability(85, "1"));
  EXPECT_TRUE(fleet.Any_Member_Dormant());
  EXPECT_TRUE(fleet.Any_Member_Can_Colonize());
  EXPECT_EQ(fleet.Get_Local_Movement_Order(), 5);

  // Group 2 holds the second member alone, flagged as a fleet member.
  EXPECT_EQ(fleet.Find_Group_Member_Position(2, second.Id), 1);
  EXPECT_EQ(fleet.Find_Group_Member_Position(2, stocked.Id), 0);
  EXPECT_TRUE(fleet.Group_Has_Fleet_Flag_Member(2));
  // Changes the flag alone; the member stays in group 2 but no longer counts as flagged.
  second.Set_Fleet_Flag(2);
  EXPECT_FALSE(fleet.Group_Has_Fleet_Flag_Member(2));
}

// Two unit groups and a ship in one fleet: the fleet's pace is its slowest
// member's, the warp takes its four steps (here unseen, so nothing waits on
// the screen), every member arrives beside the warp point leading back, and
// the shared supplies then go to those that can hold them.
TEST_F(Fleet, AMixedFleetMovesAtItsSlowestAndWarpsThroughInStages) {
  auto warp_point = [&](std::int32_t system, std::int32_t sector, std::int32_t to_system,
                        std::int32_t to_sector) {
    std::unique_ptr<TSpace_Object> point =
        Create_Space_Object_Of_Kind(Space_Object_Kind::Warp_Point);
    point->System = system;
    point->Sector = sector;
    point->Set_Warp_Point_Values(Warp_Type, to_system, to_sector);
    // The id is handed back instead of a pointer, since the local point is gone when the lambda
    // ends.
    const std::int32_t id = Space_Object_List->Add_Object(*point);
    System(system).Add_Warp_Link(id, to_system, sector);
    return id;
  };
  // A warp point leads one way, so the passage needs two: out from system 1, and back at the place
  // where it comes out.
  const std::int32_t out = warp_point(1, Sector_A, 2, Sector_D);
  const std::int32_t back = warp_point(2, Sector_D, 1, Sector_A);
  const int id = New_Fleet();
  TUnit_Group& fast = Group(5, 100, 0);
  TUnit_Group& slow = Group(2, 300, 300);
  TShip ship;
  ship.Owner = 1;
  ship.Vehicle_State = 0;
  ship.System = 1;
  ship.Sector = Sector_A;
  TSpace_Object& added = *Space_Object_List->Get_Object_By_ID(Space_Object_List->Add_Object(ship));
  auto& member_ship = dynamic_cast<TShip&>(added);
  member_ship.Movement_Maximum = member_ship.Movement_Left = 3;
  const std::vector<TSpace_Object*> members{&fast, &slow, &member_ship};
  for (TSpace_Object* member : members) Join(*member, id);

  // Each member gets the fleet's speed spread over 30 phases, 2 / 30, although alone the fast
  // group would have 5 / 30 and the ship 3 / 30.
  Space_Object_List->Compute_Phase_Credits(30);
  EXPECT_EQ(Space_Object_List->Get_Fleet_Speed(1, id), 2);
  for (const TShipBase* member : {static_cast<TShipBase*>(&fast), static_cast<TShipBase*>(&slow),
                                  static_cast<TShipBase*>(&member_ship)})
    EXPECT_DOUBLE_EQ(member->Movement_Credit, 2.0 / 30);

  // Cleared first, so that the three results counted later come from this warp.
  Space_Object_List->Reset_Local_Movement_Results();
  for (TSpace_Object* member : members) {
    member->Set_Local_Movement(ORDER_WARP, 2, Sector_D, out, false);
    Space_Object_List->Add_Local_Mover(member->Id);
  }
  // Counts the calls that report movement still going on. The limit of 10 keeps a warp that never
  // finishes from hanging the test.
  int ticks = 0;
  while (Space_Object_List->Execute_Local_Movements(true, 16) && ticks < 10) ++ticks;
  EXPECT_EQ(ticks, 4);
  ASSERT_EQ(Space_Object_List->Get_Local_Movement_Result_Count(), 3);
  // Results count from 1 and follow the order in which the movers were added, so the first is the
  // fast group's.
  const TLocal_Movement_Result& result = *Space_Object_List->Get_Local_Movement_Result(1);
  EXPECT_EQ(result.Id, fast.Id);
  EXPECT_EQ(std::make_pair(result.Old_System, result.Old_Sector), std::make_pair(1, Sector_A));
  EXPECT_EQ(std::make_pair(result.New_System, result.New_Sector), std::make_pair(2, Sector_D));
  for (const TSpace_Object* member : members) {
    EXPECT_EQ(std::make_pair(std::int32_t(member->System), member->Sector),
              std::make_pair(2, Sector_D));
    EXPECT_EQ(member->Arrival_Warp_Point, back);
    EXPECT_EQ(member->Arrived, 1);
    EXPECT_EQ(member->Local_Movement_Kind, 0);
  }
  // The fleet has to arrive as well: members are looked up at the fleet's place, so a fleet left
  // in system 1 would count none of them.
  EXPECT_EQ(std::make_pair(Fleet_Of(id).System, Fleet_Of(id).Location),
            std::make_pair(2, Sector_D));
  EXPECT_EQ(Fleet_Of(id).Count_Members(), 3);

  // The ship holds no supplies of its own: its share goes to the groups.
  Fleet_Of(id).Distribute_Supplies();
  // The 300 supplies make 100 for each of the three members. That fills the fast group, and the
  // ship's 100 goes to the slow one, giving it 200.
  EXPECT_DOUBLE_EQ(fast.Get_Supplies(), 100);
  EXPECT_DOUBLE_EQ(slow.Get_Supplies(), 200);
}

}  // namespace

namespace {

// A vehicle naming a fleet that is no longer in use is released by the
// registry for its owner (or for every empire), not by reading its texts.
TEST_F(Fleet, VehiclesOfUnusedFleetsAreReleasedByTheRegistryOnly) {
  TUnit_Group& member = Group(3);
  // No fleet 9 was ever made, yet the number is recorded in the member, which is the state the
  // registry has to clear up.
  Join(member, 9);
  // Reset after joining, so that the 1 found at the end comes from the release.
  member.Changed = 0;
  ASSERT_FALSE(Fleets().Is_Fleet_In_Use(9));
  // The result is dropped on purpose; the call is made to see that it leaves the member's fleet
  // number alone.
  member.Get_Fleet_Name();
  EXPECT_EQ(member.Get_Fleet(), 9) << "a text getter only reads";
  // The argument is the empire whose vehicles are looked at, with 0 for every empire, and the
  // result is the number released.
  EXPECT_EQ(Space_Object_List->Release_Members_Of_Unused_Fleets(2), 0) << "another empire's";
  EXPECT_EQ(member.Get_Fleet(), 9);
  EXPECT_EQ(Space_Object_List->Release_Members_Of_Unused_Fleets(1), 1);
  EXPECT_EQ(member.Get_Fleet(), 0);
  EXPECT_EQ(member.Changed, 1);
  const int in_use = New_Fleet();
  Join(member, in_use);
  EXPECT_EQ(Space_Object_List->Release_Members_Of_Unused_Fleets(0), 0) << "a fleet in use keeps it";
  EXPECT_EQ(member.Get_Fleet(), in_use);
}

}  // namespace

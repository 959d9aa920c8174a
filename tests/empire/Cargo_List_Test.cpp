// Cargo lists: ids, population groups, stores, transfers between lists,
// spreading a hit, repair order and scrapping.

#include "empire/Empire.h"
#include "tests/empire/Cargo_Test_Support.h"

namespace {

using TCargo_List_Test = TCargo_Test;

// The hand-written record ends with Last_Cargo_Item_Id as the highest id given out, so the next id
// has to wrap. With an empty list the answer is 1; with id 1 taken by the saved item it is 2.
TEST_F(TCargo_List_Test, Ids_Wrap_Back_To_One_And_Skip_Ids_In_Use) {
  for (bool in_use : {false, true}) {
    TCargo_Item item;
    item.Make_Supplies(1);
    item.Set_Id(1);
    TMemoryStream stream;
    {
      // The inner scope ends the writer before the stream is rewound and read. The order written
      // is the one Load expects: the item count, the items, then the last id used.
      TWriter w(stream, 256);
      Stream_Write_Longint(w, in_use ? 1 : 0);
      if (in_use) item.Save(w);
      Stream_Write_Longint(w, Last_Cargo_Item_Id);
    }
    stream.Set_Position(0);
    TReader reader(stream, 64);
    TCargo_Item_List list;
    list.Load(reader);
    EXPECT_EQ(list.Next_Item_Id(), in_use ? 2 : 1) << in_use;
  }
}

// Merging averages happiness and rate by head count: (300 * 70 + 100 * 50) / 400 = 65, and (300 *
// 20 + 100 * 50) / 400 = 27.5, which is kept as 27 because the fraction is dropped.
TEST_F(TCargo_List_Test, Population_Merges_Into_The_First_Group_Of_Race_And_Empire) {
  TCargo_Item_List list;
  list.Add_Population(2, 3, 300, 70, 20, false);
  list.Add_Population(2, 3, 100, 50, 50, false);
  ASSERT_EQ(list.Count(), 1);
  const TCargo_Item_Population& group = *list.Get_Item(1)->Population();
  EXPECT_EQ(group.Amount, 400);
  EXPECT_EQ(group.Happiness, 65);
  EXPECT_EQ(group.Rate, 27.0f);
  list.Add_Population(3, 3, 10, 50, 50, false);  // another empire: a group of its own
  // Add_Item_Copy appends without merging, which is how two groups of the same race and empire can
  // exist side by side. The list is now 400, 10, 400.
  list.Add_Item_Copy(*list.Get_Item(1));         // a second group of race 3, empire 2
  // The 5 newcomers have the group's own happiness and rate, so the averages stay put. They join
  // item 1 and not its twin, item 3, giving 405 + 10 + 400 = 815.
  list.Add_Population(2, 3, 5, 65, 27, false);
  EXPECT_EQ(list.Get_Item(1)->Population()->Amount, 405);
  EXPECT_EQ(list.Get_Item(3)->Population()->Amount, 400);
  EXPECT_EQ(list.Get_Total_Population(), 815);
  EXPECT_EQ(list.Get_Largest_Group_Empire(), 2);
}

TEST_F(TCargo_List_Test, Capped_Growth_Adds_Up_To_The_Maximum) {
  struct TCase {
    std::int32_t total, amount, maximum, groups_after, total_after;
  };
  // Starting from 980, only 20 of the 50 fit below 1000. Starting at 1000, nothing fits, yet the
  // call still creates a group with nobody in it, hence two groups and an unchanged total. From
  // 100 the whole 50 fits.
  for (const TCase& c : {TCase{980, 50, 1000, 1, 1000}, TCase{1000, 50, 1000, 2, 1000},
                         TCase{100, 50, 1000, 1, 150}}) {
    TCargo_Item_List list;
    list.Add_Population(2, 1, c.total, 50, 50, false);
    // The added group is race 1 of empire 2 when it fits, else an empty
    // group of race 2 shows that the group is made anyway.
    list.Add_Population_Capped(c.amount, c.maximum, 2, c.total < c.maximum ? 1 : 2, 50, 50);
    EXPECT_EQ(list.Count(), c.groups_after) << c.total;
    EXPECT_EQ(list.Get_Total_Population(), c.total_after) << c.total;
  }
  TCargo_Item_List list;
  list.Add_Population(2, 1, 300, 50, 50, false);
  list.Add_Population(3, 1, 100, 50, 50, false);
  // Growth is shared in proportion to group size: 300 of 400 people earn 7.5 of the 10, the other
  // 100 earn 2.5. These become 8 and 2, which still add up to 10; rounding both halves up would
  // add 11.
  list.Grow_Population(10, 1000);  // shares 7.5 and 2.5 round to even
  EXPECT_EQ(list.Get_Item(1)->Population()->Amount, 308);
  EXPECT_EQ(list.Get_Item(2)->Population()->Amount, 102);
}

TEST_F(TCargo_List_Test, Killing_Spares_Races_That_Are_Spared_And_Removal_Does_Not) {
  TCargo_Item_List kill, remove;
  for (TCargo_Item_List* list : {&kill, &remove}) {
    list->Add_Population(2, Spared_Race, 20, 50, 50, false);
    list->Add_Population(2, 1, 50, 50, 50, false);
  }
  // Race 2 comes first in the list but is passed over, so all 30 deaths fall on race 1, 50 - 30 =
  // 20. The return value is the number really killed.
  EXPECT_EQ(kill.Kill_Population(30, false), 30);
  EXPECT_EQ(kill.Get_Item(1)->Population()->Amount, 20);
  EXPECT_EQ(kill.Get_Item(2)->Population()->Amount, 20);
  // Removal ignores the sparing and works from the first group on: all 20 of race 2 go, then 10 of
  // race 1, leaving 40. A group that reaches zero is taken out of the list, so one item remains.
  remove.Remove_Population(30, false);
  ASSERT_EQ(remove.Count(), 1);
  EXPECT_EQ(remove.Get_Item(1)->Population()->Amount, 40);
}

TEST_F(TCargo_List_Test, Stores_Are_Added_Taken_And_Capped) {
  struct TCase {
    double before, added;
    bool has_after;
    double after;
  };
  // A before of -1 stands for no supplies item at all. Taking more than there is (3 - 5) deletes
  // the item instead of leaving a negative amount, while taking exactly what is there (3 - 3)
  // keeps an item of 0. Adding to a list without supplies creates the item.
  for (const TCase& c : {TCase{3, -5, false, 0}, TCase{-1, -5, false, 0}, TCase{3, 4, true, 7},
                         TCase{-1, 4, true, 4}, TCase{3, -3, true, 0}}) {
    TCargo_Item_List list;
    if (c.before >= 0) list.Set_Supplies(false, c.before);
    // The facility is a bystander that must survive each row, so the expected count is 1 without a
    // supplies item and 2 with one.
    list.Add_Facility(2, 1, 1, 0, false);
    list.Add_Supplies(false, true, c.added);
    EXPECT_EQ(list.Count(), c.has_after ? 2 : 1) << c.before << " " << c.added;
    EXPECT_EQ(list.Get_Supplies(), c.after) << c.before << " " << c.added;
  }
  TCargo_Item_List list;
  list.Set_Supplies(false, 120);
  list.Set_Ordnance(false, 80);
  list.Cap_Stores(100, 50);
  EXPECT_EQ(list.Get_Supplies(), 100);
  EXPECT_EQ(list.Get_Ordnance(), 50);
}

TEST_F(TCargo_List_Test, Carried_Units_Fill_Their_Own_Stores_First) {
  TCargo_Item_List list;
  const std::int32_t id = list.Add_Unit(2, Unit_Vehicle_Type, Scout, true, false);
  TCargo_Item& unit = *list.Get_Item_By_Id(id);
  // The Scout's store holds 100, so 96 leaves room for 4. Of the first 10 supplies, 4 go into the
  // unit and 6 into the list; of the next 10 all go to the list, 6 + 10 = 16.
  unit.Set_Unit_Supplies(96);
  list.Add_Supplies(false, true, 10);
  EXPECT_EQ(unit.Get_Unit_Supplies(), 100);
  EXPECT_EQ(list.Get_Supplies(), 6);
  list.Add_Supplies(false, true, 10);
  EXPECT_EQ(list.Get_Supplies(), 16);
}

// A planet keeps one of its people; a ship gives all. Divisible items move
// all or nothing by id, as much as fits by position.
TEST_F(TCargo_List_Test, Transfers_Honour_Space_And_The_Planet_Rule) {
  struct TCase {
    bool from_planet;
    std::uint8_t kind;
    double space;
    bool by_index;
    double moved;
  };
  // Ten people on a planet yield 9, on a ship 10. Ten supplies against 5 space move not at all by
  // id but 5 by index. In the last row the space, not the planet rule, is the limit: 20 space
  // takes 4 people.
  for (const TCase& c : {TCase{true, Cargo_Kind::Population, 1000, false, 9},
                         TCase{false, Cargo_Kind::Population, 1000, false, 10},
                         TCase{false, Cargo_Kind::Supplies, 5, false, 0},
                         TCase{false, Cargo_Kind::Supplies, 5, true, 5},
                         TCase{true, Cargo_Kind::Population, 20, true, 4}}) {
    TCargo_Item_List ship, receiver;
    // The planet rule depends on which list is the source, so the planet rows must use the real
    // cargo of the fixture's colony; a plain list plays the ship.
    TCargo_Item_List& source = c.from_planet ? Colony->Cargo : ship;
    // The colony outlives each row, and the first row leaves one person behind, so the source has
    // to be emptied before it is filled with 10 again.
    source.Clear();
    if (c.kind == Cargo_Kind::Population)
      source.Add_Population(2, 1, 10, 50, 50, false);
    else
      source.Set_Supplies(false, 10);
    const std::int32_t id = source.Get_Item(1)->Id;
    const std::int32_t answer =
        c.by_index ? receiver.Transfer_By_Index(2, source, 1, c.space, 10, true, true, false, false,
                                                false, false, 0)
                   : receiver.Transfer_From(2, source, id, c.space, 10, false, false, 0);
    // The answer is 1 for a successful transfer here, however large the amount; the amount is
    // checked separately below.
    EXPECT_EQ(answer, c.moved > 0 ? 1 : 0) << c.from_planet << " " << c.space;
    // A list that got nothing, or gave everything, has no item 1 to ask, so the count is tested
    // first.
    EXPECT_EQ(receiver.Count() ? receiver.Get_Item(1)->Get_Amount() : 0, c.moved)
        << c.from_planet << " " << c.space;
    EXPECT_EQ(source.Count() ? source.Get_Item(1)->Get_Amount() : 0, 10 - c.moved)
        << c.from_planet << " " << c.space;
  }
}

TEST_F(TCargo_List_Test, Whole_Items_Move_By_Owner_Force_And_Space) {
  TCargo_Item_List source, receiver;
  source.Add_Facility(2, 1, 1, 0, false);
  EXPECT_EQ(
      receiver.Transfer_By_Index(2, source, 1, 100, 1, true, true, false, false, false, false, 0),
      0);
  // The same call as before except for the third flag, which forces the move. Without it a
  // facility stays where it is, even for its own empire and with ample space.
  EXPECT_GT(
      receiver.Transfer_By_Index(2, source, 1, 100, 1, true, true, true, false, false, false, 0),
      0);
  EXPECT_EQ(source.Count(), 0);
  const std::int32_t unit = source.Add_Unit(3, Unit_Vehicle_Type, Scout, false, false);
  EXPECT_EQ(receiver.Transfer_From(2, source, unit, 100, 1, false, false, 0), 0);  // not its own
  EXPECT_EQ(receiver.Transfer_From(3, source, unit, 9, 1, false, false, 0), 0);    // 10 space
  // The Scout's single component takes 10 space, so 9 is refused and exactly 10 is enough. The
  // last argument names the empire the unit gets on arrival; the earlier calls pass 0.
  EXPECT_GT(receiver.Transfer_From(3, source, unit, 10, 1, false, false, 2), 0);
  // The facility moved above is still item 1 of the receiver, which makes the unit item 2.
  EXPECT_EQ(receiver.Get_Item(2)->Get_Unit_Empire(), 2);  // stamped with the new owner
}

TEST_F(TCargo_List_Test, Transfer_Like_Copies_And_Never_Moves_More_Than_Asked) {
  TCargo_Item_List source, receiver;
  source.Add_Unit(2, Unit_Vehicle_Type, Scout, false, false);
  // Copies of the same unit while the count and the space last.
  receiver.Transfer_Like(2, source, *source.Get_Item(1), 35, 5, true, false, false, false, false,
                         0);
  // At 10 space each, 35 space has room for three Scouts, so the space stops the copying before
  // the 5 asked for are reached. With the second flag false the source keeps its unit.
  EXPECT_EQ(receiver.Count(), 3);
  EXPECT_EQ(source.Count(), 1);
  // Two stocks of supplies: 8 asked moves 8, not 8 from each.
  TCargo_Item_List stores, hold;
  stores.Set_Supplies(false, 5);
  TCargo_Item second;
  second.Make_Supplies(5);
  stores.Add_Item_Copy(second);
  // The item passed is just a pattern: supplies match by kind, so both stocks are drawn on. The
  // first gives 5 and the second the missing 3, which leaves 2; the answer counts the two stocks
  // touched, not the 8 supplies.
  EXPECT_EQ(hold.Transfer_Like(2, stores, second, 100, 8, true, true, false, false, false, 0), 2);
  EXPECT_EQ(hold.Get_Supplies(), 8);
  EXPECT_EQ(stores.Get_Supplies(), 2);
  // The space left counts too.
  TCargo_Item_List small;
  stores.Set_Supplies(false, 5);
  small.Transfer_Like(2, stores, second, 3, 100, true, true, false, false, false, 0);
  EXPECT_EQ(small.Get_Supplies(), 3);
}

TEST_F(TCargo_List_Test, Loads_Match_Filters_And_Leave_A_Planet_One_Of_Its_People) {
  Colony->Cargo.Add_Population(2, 1, 3, 50, 50, false);
  Colony->Cargo.Add_Facility(2, 1, 1, 0, false);
  TCargo_Item_List hold;
  // Zero filters restrict nothing, yet the planet keeps one of its 3 people. Unlike Transfer_From,
  // the answer is the amount loaded, here 2 people.
  EXPECT_EQ(hold.Load_Matching(2, Colony->Cargo, 0, 0, 0, 1000, false, false, 0, 0), 2);
  EXPECT_EQ(Colony->Cargo.Get_Total_Population(), 1);
  EXPECT_EQ(Colony->Cargo.Count(), 2);  // the facility does not move
  TCargo_Item_List ship;
  ship.Set_Supplies(false, 7.5);
  ship.Add_Unit(2, Unit_Vehicle_Type, Scout, false, false);
  // Whole supplies only, within the space limit; then the unit by kind.
  EXPECT_EQ(hold.Load_Matching(2, ship, Cargo_Kind::Supplies, 0, 4, 1000, false, false, 0, 0), 4);
  // After the first load 3.5 supplies remain aboard the ship. Three whole ones and one unit make
  // the answer 4, and the half stays behind.
  EXPECT_EQ(hold.Load_Matching(2, ship, 0, 0, 0, 1000, false, false, 0, 0), 4);
  EXPECT_FLOAT_EQ(float(ship.Get_Supplies()), 0.5f);
  EXPECT_EQ(hold.Count_Units(), 1);
}

TEST_F(TCargo_List_Test, A_Hit_Spreads_Over_The_Items_It_Reaches) {
  TCargo_Item_List stores;
  stores.Set_Supplies(false, 100);
  TCargo_Hit hit{0, 0, 5};
  EXPECT_TRUE(stores.Apply_Damage(hit));
  EXPECT_FLOAT_EQ(float(stores.Get_Supplies()), 50);
  // With a population factor of 0 this damage type can't hurt people: nobody dies, and Hit stays
  // false although the damage was 1000.
  Type().Planet_Value = 0;
  TCargo_Item_List people;
  people.Add_Population(2, 1, 100, 50, 50, false);
  TCargo_Hit miss{0, 0, 1000};
  EXPECT_FALSE(people.Apply_Damage(miss));
  EXPECT_EQ(people.Get_Total_Population(), 100);
  EXPECT_FALSE(miss.Hit);
  Type().Planet_Value = 2;
  TCargo_Hit lethal{0, 0, 1000};
  EXPECT_TRUE(people.Apply_Damage(lethal));
  EXPECT_EQ(people.Count(), 0);
  // The hit is also an output: Damage holds what is left over. At a factor of 2, killing 100
  // people uses up 50 points.
  EXPECT_FLOAT_EQ(lethal.Damage, 1000 - 50);
}

// A facility, a unit that any hit destroys, people and supplies.
TEST_F(TCargo_List_Test, Target_Requirements_Decide_Which_Items_A_Hit_Reaches) {
  struct TCase {
    const char* requirement;
    bool reached;
  };
  for (const TCase& c : {TCase{"true", true}, TCase{"false", false}}) {
    // The requirement is replaced on the shared damage type, so it governs both the list's
    // Apply_Damage and the unit's Distribute_Damage further down.
    Set_Test_Requirements(Type().Requirements, {c.requirement});
    TCargo_Item_List list(Planet);
    list.Add_Facility(2, 1, 1, 0, false);
    list.Add_Unit(2, Unit_Vehicle_Type, Scout, false, false);
    list.Add_Population(2, 1, 100, 50, 50, false);
    list.Set_Supplies(false, 100);
    TCargo_Hit hit{0, 0, 10000};
    const bool cleared = list.Apply_Damage(hit);
    EXPECT_EQ(hit.Hit, c.reached) << c.requirement;
    EXPECT_EQ(list.Count() < 4, c.reached) << c.requirement;
    EXPECT_EQ(hit.Damage < 10000, c.reached) << c.requirement;
    if (!c.reached) {
      EXPECT_FALSE(cleared);
    }
    // The inner components of a unit are picked by the same requirements.
    TCargo_Item item;
    item.Make_Unit(2, Unit_Vehicle_Type, Scout, false);
    std::vector<TCargo_Unit_Component> inner = item.Get_Unit_Payload()->Get_Hit_Components();
    inner[0].Section = 2;
    // The answer is the damage nobody absorbed. The component has 40 structure and swallows all 10
    // when the requirement lets it be picked; otherwise the full 10 come back.
    EXPECT_EQ(item.Get_Unit_Payload()->Distribute_Damage(0, 2, 10, Type(), inner),
              c.reached ? 0 : 10)
        << c.requirement;
  }
}

// Velari of empire 2 breathe atmosphere 1, Osk of empire 3 atmosphere 2;
// a group of a race that does not exist and a Scout of empire 2 ride along.
TEST_F(TCargo_List_Test, Groups_And_Units_Answer_For_Races_And_Owners) {
  Race_List->Get_Race(1)->Set_Atmosphere(1);
  Race_List->Get_Race(2)->Set_Atmosphere(2);
  TCargo_Item_List list;
  // An empty list has no race that could fail, so the answer is true.
  EXPECT_TRUE(list.All_Races_Breathe(2));
  list.Add_Population(2, 1, 100, 50, 50, false);
  list.Add_Population(3, 99, 100, 50, 50, false);
  list.Add_Unit(2, Unit_Vehicle_Type, Scout, false, false);
  // The group of race 99 and the Scout have no say here: a race that can't be found is skipped
  // rather than counted as unable to breathe.
  EXPECT_TRUE(list.All_Races_Breathe(1));
  list.Add_Population(3, 2, 100, 50, 50, false);
  EXPECT_FALSE(list.All_Races_Breathe(1));
  std::vector<std::string> names;
  list.Fill_Race_Names(names);
  EXPECT_EQ(names, (std::vector<std::string>{"Velari", "Osk"}));
  struct TCase {
    bool ground_troops_only, scouts_fight_on_the_ground;
    std::vector<std::uint16_t> owners;
  };
  for (const TCase& c :
       {TCase{false, false, {2, 3}}, TCase{true, false, {}}, TCase{true, true, {2}}}) {
    // The capability stays set once given, so the row that needs it has to come last.
    if (c.scouts_fight_on_the_ground) Vehicle_Unit_Types->Set_Capability("Scout", 19);
    std::array<bool, 24> flags;
    // Starting from all true shows that Mark_Owners_Present also clears the flags of absent
    // empires. Entry 0 stands for empire 1.
    flags.fill(true);
    list.Mark_Owners_Present(flags, c.ground_troops_only);
    std::vector<std::uint16_t> owners;
    for (std::uint16_t e = 1; e <= flags.size(); ++e)
      if (flags[e - 1u]) owners.push_back(e);
    EXPECT_EQ(owners, c.owners) << c.ground_troops_only << c.scouts_fight_on_the_ground;
  }
}

// The Scout's one component has 40 structure.
TEST_F(TCargo_List_Test, Component_Damage_Lines_Give_Each_Share_In_Percent) {
  struct TCase {
    std::int32_t structure, damage;
    const char* line;
  };
  // The share is damage over structure and isn't capped, so 50 on 40 gives 125%. A structure of 0
  // can't be divided by: it reads 0% when unhurt and 100% with any damage.
  for (const TCase& c : {TCase{40, 0, "0%"}, TCase{40, 10, "25%"}, TCase{40, 50, "125%"},
                         TCase{0, 0, "0%"}, TCase{0, 5, "100%"}}) {
    Vehicle_Design_List->Get_Design_By_Id(Scout)->Get_Component(1)->Structure = c.structure;
    TCargo_Item_List list;
    list.Set_Supplies(false, 5);
    list.Add_Unit(2, Unit_Vehicle_Type, Scout, false, false);
    list.Get_Item(2)->Get_Unit_Payload()->Add_Component_Damage(1, c.damage, false);
    // The earlier entry must survive, as lines are appended, and the supplies item adds none of
    // its own.
    std::vector<std::string> lines{"old"};
    list.Fill_Component_Damage_Lines(lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"old", c.line})) << c.structure << " " << c.damage;
  }
}

TEST_F(TCargo_List_Test, Repairs_Follow_The_Empires_Vehicle_Repair_Order) {
  TEmpire& empire = *Empire_List->Get_Empire(2);
  const std::string label = Main_Strings->Get_Text(Sec::DC_Dlg_Empire_Options, 126);
  // Entries pair the label from the game's text table with a facility group. Naming Habitat before
  // Industry puts the Dome ahead of the Forge, against their order in the list.
  empire.Repair_Priorities_3 = {label + " Habitat", label + " Industry"};
  TCargo_Item_List list;
  list.Add_Facility(2, 1, 1, 60, false);  // Forge
  list.Add_Facility(2, 2, 1, 40, false);  // Dome, first in the order
  double points = 30;
  // The points are passed by reference and come back as what is left. The Dome is mended
  // completely first; the remainder brings the Forge from 60 down to 20 and runs out there.
  list.Repair_Facilities(2, points);
  EXPECT_EQ(points, 0);
  EXPECT_EQ(list.Get_Item(2)->Get_Damage(), 0);
  EXPECT_EQ(list.Get_Item(1)->Get_Damage(), 20);
  for (std::uint8_t direction : {1, 0}) {
    TLongintList indexes;
    for (std::int32_t index : {1, 2}) indexes.Add(index);
    TCargo_Sort_Keys keys{};
    keys[0] = {1, direction};
    // Sorting rearranges the indexes 1 and 2, looking up the items in the list. Direction 1 brings
    // item 2 to the front, direction 0 item 1.
    Sort_Cargo_Items(indexes, keys, 2, list);
    EXPECT_EQ(indexes.Get_Item(1), direction ? 2 : 1) << int(direction);
  }
}

TEST_F(TCargo_List_Test, Scrapping_Credits_The_Empire_And_Empties_The_List) {
  TCargo_Item_List list;
  list.Add_Facility(2, 1, 1, 0, false);
  list.Add_Population(2, 1, 5, 50, 50, false);
  TResource_Amounts total{};
  // Empire 9 is not among those SetUp creates. Both items are still scrapped and counted, and the
  // total stays at zero.
  EXPECT_EQ(list.Scrap_All(9, {}, total), 2);
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(total, (TResource_Amounts{0, 0, 0}));
}

}  // namespace

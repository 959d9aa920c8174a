// Cargo items of each kind: their amounts, hits, facility repair, texts and
// saved records.

#include <numbers>

#include "tests/empire/Cargo_Test_Support.h"

namespace {

using TCargo_Item_Test = TCargo_Test;

// Checks single cargo items and the lists that hold them, mostly through tables of cases. A Make_
// call, or an Add_ call on a list, gives an item its kind, and that kind decides how it is
// reduced, hit, repaired, described and compared. Hits and repair points are passed by reference:
// the item takes its part and leaves the rest in the caller's variable, so both the item and that
// variable are checked. Records are compared as bytes after a round trip, or written field by
// field for older versions, with the loaded version set before the load.
TEST_F(TCargo_Item_Test, A_Fresh_Item_Answers_Nothing_And_Saves_Without_Payload) {
  TCargo_Item item;
  EXPECT_EQ(item.Get_Max_Structure(), 0);
  EXPECT_EQ(item.Get_Cargo_Space(2), 0);
  EXPECT_FALSE(item.Is_Divisible());
  EXPECT_FALSE(item.Is_Movable_By(2, true));
  EXPECT_FALSE(item.Reduce_Amount(1));
  EXPECT_EQ(item.Get_Description(), "");
  EXPECT_EQ(item.Get_Armor_Text(), "");
  TCargo_Hit hit{0, 0, 50};
  EXPECT_FALSE(item.Apply_Damage(hit));
  // An item without a kind absorbs nothing, so the full 50 is left for whatever is hit next.
  EXPECT_EQ(hit.Damage, 50);
  // An item without a payload must still be stored and come back without one, or the items after
  // it would be read from the wrong place.
  TCargo_Item_List list;
  list.Add_Item_Copy(item);
  const std::vector<std::uint8_t> bytes = Saved(list);
  TCargo_Item_List copy;
  Load(copy, bytes);
  ASSERT_EQ(copy.Count(), 1);
  EXPECT_FALSE(copy.Get_Item(1)->Has_Payload());
  EXPECT_EQ(Saved(copy), bytes);
}

TEST_F(TCargo_Item_Test, Reducing_Takes_Nothing_From_Too_Little_And_Empties_At_Zero) {
  struct TCase {
    std::uint8_t kind;
    double amount, take, left;
    bool empty;
  };
  // Asking for more than is there takes nothing at all and returns false: 3 less 5 stays 3. The
  // result is true only when the item is emptied, which tells the caller that nothing is left.
  for (const TCase& c :
       {TCase{Cargo_Kind::Population, 3, 5, 3, false}, TCase{Cargo_Kind::Population, 5, 5, 0, true},
        TCase{Cargo_Kind::Supplies, 5, 5, 0, true}, TCase{Cargo_Kind::Ordnance, 5, 2.5, 2.5, false},
        TCase{Cargo_Kind::Ordnance, 2, 2.5, 2, false}}) {
    TCargo_Item item;
    // People are counted in whole numbers, while supplies and ordnance may hold fractions, hence
    // the different conversions of the same amount.
    if (c.kind == Cargo_Kind::Population)
      item.Make_Population(1, 2, std::int32_t(c.amount), 50, 50);
    if (c.kind == Cargo_Kind::Supplies) item.Make_Supplies(float(c.amount));
    if (c.kind == Cargo_Kind::Ordnance) item.Make_Ordnance(float(c.amount));
    EXPECT_EQ(item.Reduce_Amount(c.take), c.empty) << int(c.kind) << " " << c.take;
    EXPECT_EQ(item.Get_Amount(), c.left) << int(c.kind) << " " << c.take;
  }
}

// Population factor 2: 40 damage kills 80 of 100; 60 would kill 120, so the
// group dies and 60 - 100 / 2 = 10 is handed back. Supplies of 10 at the
// structure factor 0.1 take 5 damage as 50: emptied, 5 - 1 = 4 handed back.
TEST_F(TCargo_Item_Test, Hits_On_Population_And_Stores_Hand_Back_What_Is_Left) {
  struct TCase {
    std::uint8_t kind;
    float amount, damage;
    bool destroyed;
    double left;
    float handed_back;
  };
  // The small hit on supplies shows the factor without a kill: 0.5 / 0.1 = 5 of the 10 are lost
  // and nothing is handed back.
  for (const TCase& c : {TCase{Cargo_Kind::Population, 100, 40, false, 20, 0},
                         TCase{Cargo_Kind::Population, 100, 60, true, 0, 10},
                         TCase{Cargo_Kind::Supplies, 10, 5, true, 0, 4},
                         TCase{Cargo_Kind::Supplies, 10, 0.5f, false, 5, 0},
                         TCase{Cargo_Kind::Ordnance, 10, 0, false, 10, 0}}) {
    TCargo_Item item;
    if (c.kind == Cargo_Kind::Population)
      item.Make_Population(1, 2, std::int32_t(c.amount), 50, 50);
    if (c.kind == Cargo_Kind::Supplies) item.Make_Supplies(c.amount);
    if (c.kind == Cargo_Kind::Ordnance) item.Make_Ordnance(c.amount);
    TCargo_Hit hit{0, 0, c.damage};
    EXPECT_EQ(item.Apply_Damage(hit), c.destroyed) << int(c.kind) << " " << c.damage;
    // Compared as floats with a tolerance, because a factor of 0.1 has no exact binary value.
    EXPECT_FLOAT_EQ(float(item.Get_Amount()), float(c.left)) << int(c.kind) << " " << c.damage;
    EXPECT_FLOAT_EQ(hit.Damage, c.handed_back) << int(c.kind) << " " << c.damage;
    // A hit of no strength must leave the item unmarked as well as undamaged.
    EXPECT_EQ(hit.Hit, c.damage > 0) << int(c.kind) << " " << c.damage;
  }
}

// Structure 80 with 30 damage: 60 at 50% is 30 taken; all of the 50 left
// destroys it and hands back the rest at full strength; a type that does
// not reach facilities hands the whole hit back.
TEST_F(TCargo_Item_Test, A_Facility_Takes_Its_Share_Of_A_Hit) {
  struct TCase {
    float percent, damage;
    std::int32_t damage_after;
    bool destroyed;
    float handed_back;
  };
  // What is handed back is converted to full strength again. 140 at 50 percent is 70, of which 50
  // destroys the facility; the other 20 / 0.5 = 40 goes back. At 0 percent nothing is taken, and
  // the facility keeps its 30 damage.
  for (const TCase& c : {TCase{50, 60, 60, false, 0}, TCase{50, 140, 80, true, 40},
                         TCase{100, 60, 80, true, 10}, TCase{0, 100, 30, false, 100}}) {
    // The share belongs to the weapon's damage type and not to the hit, so it is changed there
    // before the hit is applied.
    Type().Cargo_Percent = c.percent;
    TCargo_Item item;
    item.Make_Facility(2, 1, 1, 30);
    TCargo_Hit hit{0, 0, c.damage};
    EXPECT_EQ(item.Apply_Damage(hit), c.destroyed) << c.percent << " " << c.damage;
    EXPECT_EQ(item.Get_Damage(), c.damage_after) << c.percent << " " << c.damage;
    EXPECT_FLOAT_EQ(hit.Damage, c.handed_back) << c.percent << " " << c.damage;
  }
}

// A facility of 20 space is fully repaired by 20 points.
TEST_F(TCargo_Item_Test, Facility_Repair_Points_Are_Counted_In_Cargo_Space) {
  struct TCase {
    std::int32_t damage;
    double points, points_left;
    std::int32_t damage_after;
  };
  // Structure is 80, so each point mends 80 / 20 = 4: 10 points mend 40, and 5 points bring 60
  // down to 40. With 30 points on hand the repair uses 20, the facility's full space, and leaves
  // 10.
  for (const TCase& c : {TCase{40, 10, 0, 0}, TCase{40, 30, 10, 0}, TCase{60, 5, 0, 40}}) {
    TCargo_Item item;
    item.Make_Facility(2, 1, 1, c.damage);
    // A copy, because Repair writes the points left over back into it and the case itself is
    // constant.
    double points = c.points;
    item.Repair(2, points);
    EXPECT_EQ(points, c.points_left) << c.damage << " " << c.points;
    EXPECT_EQ(item.Get_Damage(), c.damage_after) << c.damage << " " << c.points;
  }
}

TEST_F(TCargo_Item_Test, Texts_Name_The_Kind_And_Its_Amount) {
  TCargo_Item people, unknown, forge, supplies;
  people.Make_Population(1, 2, 300, 50, 50);
  // There is no race 9, so the description falls back to the general word instead of failing.
  unknown.Make_Population(9, 2, 300, 50, 50);
  forge.Make_Facility(2, 1, 1, 30);
  supplies.Make_Supplies(1500);
  const std::string word = Main_Strings->Get_Text(Sec::CargoItem, 1);
  EXPECT_EQ(people.Get_Description(), "Velari " + Main_Strings->Get_Text(Sec::CargoItem, 2));
  EXPECT_EQ(unknown.Get_Description(), word);
  EXPECT_EQ(forge.Get_Description(), "Forge");
  // The first text counts damage taken, the second the structure still standing: 30 of 80 against
  // 80 - 30 = 50 of 80.
  EXPECT_EQ(forge.Get_Internal_Text(), "30/80");
  EXPECT_EQ(forge.Get_Structure_Text(), "50/80");
  EXPECT_EQ(supplies.Get_Long_Description(), Main_Strings->Get_Text(Sec::CargoItem, 4) + " 1,500");
  EXPECT_EQ(supplies.Get_Armor_Text(), "0/0");
  EXPECT_EQ(forge.Get_Repair_Order_Text(),
            Main_Strings->Get_Text(Sec::DC_Dlg_Empire_Options, 126) + " Industry");
  people.Set_Facing(float(std::numbers::pi / 2));
  // The facing is held in radians and shown in degrees. The degree sign is the single byte B0, not
  // its two-byte UTF-8 form.
  EXPECT_EQ(people.Get_Facing_Text(), "90\xB0");
}

TEST_F(TCargo_Item_Test, Every_Kind_Saves_And_Loads_To_The_Same_Bytes) {
  TCargo_Item_List list;
  list.Add_Population(2, 1, 300, 70, 20.5f, false);
  list.Add_Facility(2, 1, 3, 12, false);
  // Add_Unit returns the item's number, which Get_Item_By_Id takes; Get_Item takes the position in
  // the list. The two must not be mixed.
  const std::int32_t unit = list.Add_Unit(2, Unit_Vehicle_Type, Scout, true, false);
  // The damage, launch mark, position and facing are given values of their own, so that a field
  // dropped in saving cannot pass as a default.
  list.Get_Item_By_Id(unit)->Get_Unit_Payload()->Add_Component_Damage(1, 7, true);
  list.Get_Item_By_Id(unit)->Set_Unit_Launch_Mark(4);
  list.Add_Supplies(false, false, 12.5);
  list.Add_Ordnance(false, false, 3);
  list.Get_Item(2)->Set_Position({1, 2, 3});
  list.Get_Item(2)->Set_Facing(0.5f);
  const std::vector<std::uint8_t> bytes = Saved(list);
  TCargo_Item_List copy;
  Load(copy, bytes);
  ASSERT_EQ(copy.Count(), 5);
  EXPECT_EQ(Saved(copy), bytes);
  // The counter is stored with the list. Were it lost, a new item could get the number of one
  // already there.
  EXPECT_EQ(copy.Get_Next_Id(), list.Get_Next_Id());
  EXPECT_EQ(copy.Get_Item(3)->Get_Unit_Component_Damage(1), 7);
  EXPECT_EQ(copy.Get_Item(3)->Get_Unit_Launch_Mark(), 4);
  EXPECT_EQ(copy.Get_Item(2)->Position, (TVector3{1, 2, 3}));
  EXPECT_EQ(copy.Get_Item(1)->Population()->Rate, 20.5f);
}

// Older files hold a group's rate as a whole number and units without
// stores (full then) or a launch mark; files 1.69 to 1.72 hold a flag more.
TEST_F(TCargo_Item_Test, Older_Records_Are_Read_In_Their_Own_Layout) {
  // Says which optional fields the version's layout has. The same flags steer the writing of the
  // record and the values expected after loading.
  struct TCase {
    const char* version;
    bool real_rate, stores, flag, mark;
  };
  for (const TCase& c :
       {TCase{"0.76", false, false, false, false}, TCase{"0.82", true, true, false, false},
        TCase{"1.70", true, true, true, false}, TCase{"1.73", true, true, false, true}}) {
    TMemoryStream stream;
    {
      // The writer lives in a block of its own, so it is finished with the stream before the
      // stream is rewound and read.
      TWriter w(stream, 4096);
      Stream_Write_Longint(w, 2);
      for (std::uint8_t kind : {Cargo_Kind::Population, Cargo_Kind::Unit}) {
        Stream_Write_Longint(w, kind);
        Stream_Write_Byte(w, kind);
        Stream_Write_Boolean(w, false);
        Stream_Write_Vector(w, 0, 0, 0);
        Stream_Write_Single(w, 0);
        Stream_Write_Boolean(w, true);
        if (kind == Cargo_Kind::Population) {
          Stream_Write_Word(w, 1);
          Stream_Write_Word(w, 2);
          Stream_Write_Longint(w, 10);
          Stream_Write_Longint(w, 60);
          // Both forms take four bytes, so a wrong choice when reading would not shift the later
          // fields; it shows only in the rate itself.
          c.real_rate ? Stream_Write_Single(w, 33.5f) : Stream_Write_Longint(w, 33);
          continue;
        }
        Stream_Write_Word(w, 2);
        Stream_Write_Longint(w, Unit_Vehicle_Type);
        Stream_Write_Longint(w, Scout);
        Stream_Write_Single(w, 0);
        // One component follows, with 9 damage, which is what the check on component 1 reads back.
        Stream_Write_Longint(w, 1);
        Stream_Write_Longint(w, 9);
        if (c.stores) {
          Stream_Write_Word(w, 20);
          Stream_Write_Word(w, 10);
        }
        if (c.flag) Stream_Write_Boolean(w, true);
        if (c.mark) Stream_Write_Word(w, 5);
      }
      Stream_Write_Longint(w, 2);
    }
    Loaded_File_Version = c.version;
    stream.Set_Position(0);
    TReader reader(stream, 64);
    TCargo_Item_List list;
    list.Load(reader);
    // Nothing may be left over: a field read that the version does not have, or one passed over,
    // would leave the reader at the wrong place.
    EXPECT_EQ(reader.Bytes_Left(), 0u) << c.version;
    EXPECT_EQ(list.Get_Item(1)->Population()->Rate, c.real_rate ? 33.5f : 33) << c.version;
    EXPECT_EQ(list.Get_Item(2)->Get_Unit_Component_Damage(1), 9) << c.version;
    // Fields absent from the record get fixed values: 100 supplies, and 999 for the launch mark.
    EXPECT_EQ(list.Get_Item(2)->Get_Unit_Supplies(), c.stores ? 20 : 100) << c.version;
    EXPECT_EQ(list.Get_Item(2)->Get_Unit_Launch_Mark(), c.mark ? 5 : 999) << c.version;
  }
}

TEST_F(TCargo_Item_Test, A_Damaged_Count_Never_Sizes_Anything) {
  // A negative count, a huge one, and a plausible 3 with no items behind it. Each has to end in
  // EGame_Error, so the count alone is not taken as proof that the items are there.
  for (std::int32_t count : {-1, 2000000, 3}) {
    TMemoryStream stream;
    {
      TWriter w(stream, 64);
      Stream_Write_Longint(w, count);
    }
    stream.Set_Position(0);
    TReader reader(stream, 64);
    TCargo_Item_List list;
    EXPECT_THROW(list.Load(reader), EGame_Error) << count;
  }
}

// Each kind made from a short code: P race/empire, F facility, U owner and
// design (0 the scout, 1 another), S supplies, O ordnance.
TEST_F(TCargo_Item_Test, Same_Item_And_Movability_Follow_The_Kind) {
  // What a and b mean depends on the kind; b is not used for facilities, supplies and ordnance and
  // is given as 0.
  struct TMade {
    char kind;
    int a, b;
  };
  const auto make = [&](TCargo_Item& item, const TMade& m) {
    if (m.kind == 'P') item.Make_Population(std::uint16_t(m.a), std::uint16_t(m.b), 10, 50, 50);
    if (m.kind == 'F') item.Make_Facility(2, m.a, 1, 0);
    if (m.kind == 'U') item.Make_Unit(std::uint16_t(m.a), Unit_Vehicle_Type, Scout + m.b, false);
    if (m.kind == 'S') item.Make_Supplies(float(m.a));
    if (m.kind == 'O') item.Make_Ordnance(float(m.a));
  };
  struct TSame_Case {
    TMade first, second;
    bool same;
  };
  // Amounts do not matter: supplies of 5 and of 900 are the same item. Race and empire must both
  // match for people, the facility for facilities, and owner and design for units.
  for (const TSame_Case& c :
       {TSame_Case{{'P', 1, 2}, {'P', 1, 2}, true}, TSame_Case{{'P', 1, 2}, {'P', 2, 2}, false},
        TSame_Case{{'P', 1, 2}, {'P', 1, 3}, false}, TSame_Case{{'F', 1, 0}, {'F', 1, 0}, true},
        TSame_Case{{'F', 1, 0}, {'F', 2, 0}, false}, TSame_Case{{'U', 2, 0}, {'U', 2, 0}, true},
        TSame_Case{{'U', 2, 0}, {'U', 3, 0}, false}, TSame_Case{{'U', 2, 0}, {'U', 2, 1}, false},
        TSame_Case{{'S', 5, 0}, {'S', 900, 0}, true}, TSame_Case{{'O', 5, 0}, {'O', 1, 0}, true},
        TSame_Case{{'S', 5, 0}, {'O', 5, 0}, false}, TSame_Case{{'P', 1, 2}, {'F', 1, 0}, false}}) {
    TCargo_Item first, second;
    make(first, c.first);
    make(second, c.second);
    EXPECT_EQ(first.Is_Same_Item(second), c.same) << c.first.kind << c.second.kind;
    // Asked both ways round, since the answer must not depend on which item is asked.
    EXPECT_EQ(second.Is_Same_Item(first), c.same) << c.first.kind << c.second.kind;
  }
  struct TMove_Case {
    TMade item;
    std::uint16_t empire;
    bool force, movable;
  };
  // People and stores move for an empire that does not own them. A facility stays put even when
  // forced. A unit moves for its owner, for empire 0, or for another empire when forced.
  for (const TMove_Case& c :
       {TMove_Case{{'P', 1, 3}, 2, false, true}, TMove_Case{{'S', 4, 0}, 2, false, true},
        TMove_Case{{'O', 4, 0}, 3, false, true}, TMove_Case{{'F', 1, 0}, 2, false, false},
        TMove_Case{{'F', 1, 0}, 0, true, false}, TMove_Case{{'U', 2, 0}, 2, false, true},
        TMove_Case{{'U', 2, 0}, 3, false, false}, TMove_Case{{'U', 2, 0}, 3, true, true},
        TMove_Case{{'U', 2, 0}, 0, false, true}}) {
    TCargo_Item item;
    make(item, c.item);
    EXPECT_EQ(item.Can_Be_Moved_By(c.empire, c.force), c.movable)
        << c.item.kind << " " << c.empire << " " << c.force;
  }
}

}  // namespace

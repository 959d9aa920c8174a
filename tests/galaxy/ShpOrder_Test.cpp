// Orders and order queues: the queue operations, the stored record with its
// golden bytes and its refusal of damaged records, the descriptions and the
// pruning of attack orders whose targets are gone.

#include "galaxy/ShpOrder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Global.h"
#include "core/Saved_File_Layer.h"
#include "empire/PlanetOwner.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Planet.h"
#include "galaxy/SpaceObject_Ship.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "tests/core/Stream_Test_Support.h"

using namespace Stream_Test;

namespace {

// Exercises order queues, from editing and saving them to describing orders and pruning attack
// orders. The helpers turn a queue into stored bytes, load bytes back and gather its display
// lines, and a two-order sample queue has its expected bytes written out by hand. Stream tests
// reset the shared scrambling state before and after themselves. Description and pruning tests
// build a small galaxy in global lists instead, whose object ids follow from the order of adding.
// Orders and the current index count from 1 throughout.
TBytes Saved_Orders(const TOrders_List& queue) {
  return Written([&](TWriter& writer) { EXPECT_TRUE(queue.Save(writer)); });
}

// Loads the bytes into the queue; the stream error, if any, is passed on.
void Load_Orders(const TBytes& bytes, TOrders_List& queue) {
  // An EGame_Error from Load leaves this helper before the check of the bytes left, which lets the
  // damage tests call it inside EXPECT_THROW. On success Load must have used up the whole record,
  // so trailing bytes fail the check.
  TMemoryStream stream;
  Fill(stream, bytes);
  TReader reader(stream, 16);
  EXPECT_TRUE(queue.Load(reader));
  EXPECT_EQ(reader.Bytes_Left(), 0u);
}

std::vector<std::string> Texts(const TOrders_List& queue) {
  std::vector<std::string> lines;
  queue.Fill_Order_Texts(lines, 1);
  return lines;
}

// Two orders: a move with the queue repeating at the second, and a
// conversion with both flags, both values and a text.
void Fill_Sample(TOrders_List& queue) {
  // The first order keeps zero flags, values and an empty text, while the second fills them with
  // distinct numbers, so fields stored in the wrong place would show up in the bytes.
  queue.Add_Order(ORDER_MOVETO, 3, 101102, 0);
  queue.Add_Order_Full(65, 0, 0, 7, 1, 3, 500, -2, "Ore");
  // The index is set after the repeat flag because Set_Repeat can send the index back to 1, as
  // QueueOperations shows for false.
  queue.Set_Repeat(true);
  queue.Set_Current_Index(2);
}

// A type byte stands before each value: 2, 3 and 4 for signed integers of one, two and four bytes,
// 6 for a text with a length byte, 8 and 9 for false and true. Integers take the smallest form
// that holds them, low byte first: 101102 is 0x00018AEE and becomes EE 8A 01 00, 500 becomes F4
// 01, and -2 fits in the single byte FE.
const TBytes Sample_Bytes = {
    2, 2,  9, 2, 2,                                      // count, repeat, current index
    2, 1,  2, 3, 4, 0xEE, 0x8A, 0x01, 0x00,              // type, system, location
    2, 0,  2, 0, 2, 0,    2,    0,    2,    0, 6,    0,  // flags, target, values, text
    2, 65, 2, 0, 2, 0,                                   // type, system, location
    2, 1,  2, 3, 2, 7,    3,    0xF4, 0x01, 2, 0xFE, 6, 3, 'O', 'r', 'e'};  // the flags come first

TEST(Orders_List, NewQueueIsEmptyAtIndexOne) {
  TOrders_List queue;
  EXPECT_EQ(queue.Get_Count(), 0);
  EXPECT_FALSE(queue.Get_Repeat());
  EXPECT_EQ(queue.Get_Current_Index(), 1);
  EXPECT_EQ(queue.Get_Phase_Flag(), 0);
  // Neither 0 nor a position past the end is an error for Get_Order; both give a null pointer.
  EXPECT_EQ(queue.Get_Order(0), nullptr);
  EXPECT_EQ(queue.Get_Order(1), nullptr);
  EXPECT_FALSE(queue.First_Order_Is_Sentry());
  EXPECT_EQ(queue.Get_First_Order_Text(1), "");
  // Even an empty queue stores its three header values: count 0, repeat false and index 1.
  EXPECT_EQ(Saved_Orders(queue), (TBytes{2, 0, 8, 2, 1}));
}

TEST(Orders_List, QueueOperations) {
  TOrders_List queue;
  // The values are derived from the type so that each order can be recognised later: ORDER_WARP is
  // 5, which gives 50 and -5 at position 3.
  for (std::uint8_t type : {ORDER_SENTRY, ORDER_MOVETO, ORDER_WARP})
    queue.Add_Order_With_Values(type, 1, 2, type, 10 * type, -type);
  EXPECT_TRUE(queue.First_Order_Is_Sentry());
  EXPECT_EQ(queue.Get_Order(3)->Value_1, 50);
  EXPECT_EQ(queue.Get_Order(3)->Value_2, -5);

  queue.Set_Current_Index(3);
  // Stepping past the last order wraps to 1, here from 3 in a queue of three, although repeat is
  // off.
  queue.Advance_Current_Index();
  EXPECT_EQ(queue.Get_Current_Index(), 1);
  queue.Advance_Current_Index();
  EXPECT_EQ(queue.Get_Current_Index(), 2);
  queue.Set_Repeat(false);  // the flag does not change, the index still goes back
  EXPECT_EQ(queue.Get_Current_Index(), 1);

  queue.Swap_Orders(1, 3);
  EXPECT_EQ(queue.Get_Order(1)->Type, ORDER_WARP);
  EXPECT_EQ(queue.Get_Order(3)->Type, ORDER_SENTRY);
  // A swap with a position outside the queue changes nothing, so the warp order stays first.
  queue.Swap_Orders(1, 4);
  EXPECT_EQ(queue.Get_Order(1)->Type, ORDER_WARP);

  // The index is put on the last order so that the deletions below can show whether it moves.
  // Positions 4 and 0 lie outside the queue and delete nothing.
  queue.Set_Current_Index(3);
  queue.Delete_Order(4);
  queue.Delete_Order(0);
  EXPECT_EQ(queue.Get_Count(), 3);
  queue.Delete_Order(1);
  EXPECT_EQ(queue.Get_Count(), 2);
  EXPECT_EQ(queue.Get_Order(1)->Type, ORDER_MOVETO);
  // Deleting an order closes the gap but leaves the current index alone: it is still 3 with two
  // orders left. Callers that delete must not expect it to follow.
  EXPECT_EQ(queue.Get_Current_Index(), 3);
  queue.Delete_Order(2);
  EXPECT_EQ(queue.Get_Count(), 1);

  queue.Clear();
  EXPECT_EQ(queue.Get_Count(), 0);
  EXPECT_EQ(queue.Get_Current_Index(), 1);
}

TEST(Orders_List, EqualityIgnoresValuesAndText) {
  // All numeric fields start nonzero, so setting one to 0 below is sure to make a difference.
  const TOrder order{9, 1, 2, 3, 4, 5, 6, 7, "a"};
  TOrder other = order;
  other.Value_1 = 60;
  other.Value_2 = 70;
  other.Text = "b";
  EXPECT_TRUE(order.Equals(other));
  // The compared fields are split over two loops because a braced list of member pointers needs
  // one common type: these three are bytes, the next three are 32-bit integers.
  for (auto change : {&TOrder::Flag_1, &TOrder::Flag_2, &TOrder::Type}) {
    TOrder differing = order;
    differing.*change = 0;
    EXPECT_FALSE(order.Equals(differing));
  }
  for (auto change : {&TOrder::System, &TOrder::Location, &TOrder::Target}) {
    TOrder differing = order;
    differing.*change = 0;
    EXPECT_FALSE(order.Equals(differing));
  }
}

TEST(Orders_List, AssignMakesAnIndependentCopy) {
  TOrders_List queue, copy;
  Fill_Sample(queue);
  // The copy starts with an order of its own, so a count of 2 afterwards proves that Assign
  // replaces the contents rather than adding to them.
  copy.Add_Order(ORDER_SENTRY, 0, 0, 0);
  copy.Assign(queue);
  // The source is changed after the copy was made; were the orders shared, the copy's first target
  // would read 99 instead of 0.
  queue.Get_Order(1)->Set_Target(99);
  EXPECT_EQ(copy.Get_Count(), 2);
  EXPECT_TRUE(copy.Get_Repeat());
  EXPECT_EQ(copy.Get_Current_Index(), 2);
  EXPECT_EQ(copy.Get_Order(1)->Target, 0);
  EXPECT_EQ(copy.Get_Order(2)->Text, "Ore");
}

TEST(Orders_List, AFullQueueTakesNoMore) {
  TOrders_List queue;
  for (int i = 0; i < Order_Queue_Maximum; ++i) ASSERT_TRUE(queue.Add_Order(ORDER_MOVETO, 1, 2, i));
  EXPECT_FALSE(queue.Add_Order(ORDER_WARP, 1, 2, 3));
  EXPECT_EQ(queue.Get_Count(), Order_Queue_Maximum);
  TOrders_List loaded;
  // A record with exactly the maximum count must still load. Together with the damaged record that
  // holds one more, this pins the limit from both sides.
  Load_Orders(Saved_Orders(queue), loaded);
  EXPECT_EQ(loaded.Get_Count(), Order_Queue_Maximum);
}

// Scrambling is state shared beyond a single reader or writer, so it is reset on both sides of
// each test; left on, it would alter the plain bytes that another test compares.
class Orders_Stream : public ::testing::Test {
 protected:
  void SetUp() override { Reset_Scrambling(); }
  void TearDown() override { Reset_Scrambling(); }
};

TEST_F(Orders_Stream, RecordMatchesItsGoldenBytesAndLoadsBack) {
  TOrders_List queue;
  Fill_Sample(queue);
  EXPECT_EQ(Saved_Orders(queue), Sample_Bytes);

  TOrders_List loaded;
  // The order already present must vanish on loading, whereas the phase flag must survive, since
  // it is not part of the record.
  loaded.Add_Order(ORDER_SENTRY, 0, 0, 0);
  loaded.Set_Phase_Flag(4);
  Load_Orders(Sample_Bytes, loaded);
  EXPECT_EQ(loaded.Get_Count(), 2);
  EXPECT_TRUE(loaded.Get_Repeat());
  EXPECT_EQ(loaded.Get_Current_Index(), 2);
  EXPECT_EQ(loaded.Get_Phase_Flag(), 4);
  const TOrder& order = *loaded.Get_Order(2);
  EXPECT_EQ(order.Type, 65);
  EXPECT_EQ(order.Target, 7);
  EXPECT_EQ(order.Flag_1, 1);
  EXPECT_EQ(order.Flag_2, 3);
  EXPECT_EQ(order.Value_1, 500);
  EXPECT_EQ(order.Value_2, -2);
  EXPECT_EQ(order.Text, "Ore");
  EXPECT_EQ(Saved_Orders(loaded), Sample_Bytes);
}

TEST_F(Orders_Stream, ScrambledRecordLoadsBack) {
  TOrders_List queue;
  Fill_Sample(queue);
  const TBytes bytes = Written([&](TWriter& writer) {
    Begin_Encrypted_Write(writer, true);
    queue.Save(writer);
  });
  TMemoryStream stream;
  Fill(stream, bytes);
  TReader reader(stream, 16);
  Begin_Encrypted_Read(reader, true);
  TOrders_List loaded;
  ASSERT_TRUE(loaded.Load(reader));
  // Scrambling has to be off before the loaded queue is written again, because the result is
  // compared with the plain sample bytes.
  Reset_Scrambling();
  EXPECT_EQ(Saved_Orders(loaded), Sample_Bytes);
}

TEST_F(Orders_Stream, DamagedRecordsFailAndLeaveTheQueueEmpty) {
  TBytes too_many(Order_Queue_Maximum * 20, 2);  // bytes enough, but a count above the maximum
  // The count is stored as a two-byte integer, type byte 3 and then the low byte first. The
  // smallest order takes 18 bytes and the buffer allows 20 for each, so the count itself is what
  // must be refused.
  too_many[0] = 3;
  too_many[1] = (Order_Queue_Maximum + 1) & 0xFF;
  too_many[2] = (Order_Queue_Maximum + 1) >> 8;
  TBytes bad_byte = Sample_Bytes;
  // Type byte 3 turns the first order's type into a two-byte integer, and the inserted 1 becomes
  // its high byte: 1 + 256 = 257, too large for the byte that holds a type.
  bad_byte[5] = 3;  // the first order's type stored as 257
  bad_byte.insert(bad_byte.begin() + 7, 1);
  const TBytes cases[] = {
      {2, 3, 8, 2, 1, 2, 1},  // three orders in a few bytes
      {4, 0xFF, 0xFF, 0, 0},  // the largest count a word holds
      too_many,
      bad_byte,
      {6, 1, 'x'},  // a text where the count belongs
  };
  for (const TBytes& bytes : cases) {
    TOrders_List queue;
    // The queue is filled first, so the checks after the failure show that Load also discards what
    // was there before, along with the repeat flag and the index.
    Fill_Sample(queue);
    EXPECT_THROW(Load_Orders(bytes, queue), EGame_Error) << bytes.size();
    EXPECT_EQ(queue.Get_Count(), 0);
    EXPECT_FALSE(queue.Get_Repeat());
    EXPECT_EQ(queue.Get_Current_Index(), 1);
  }
  // Tries each proper prefix of the 48 sample bytes, down to none at all. From 26 bytes on the
  // first order is complete, yet it must not remain in the queue either.
  for (std::size_t size = 0; size < Sample_Bytes.size(); ++size) {
    TOrders_List queue;
    EXPECT_THROW(Load_Orders(TBytes(Sample_Bytes.begin(), Sample_Bytes.begin() + size), queue),
                 EGame_Error)
        << size;
    EXPECT_EQ(queue.Get_Count(), 0);
  }
}

// Labels read "S<n>", the other texts name their section and entry; a
// small galaxy of two systems (the second unexplored by the current empire),
// objects and one design.
class Order_Descriptions : public ::testing::Test {
 protected:
  void SetUp() override {
    Main_Strings = std::make_unique<TDatafile_Main_Strings>();
    for (int n = 1; n <= 54; ++n) Main_Strings->Add_Section_Text(Sec::ShpOrder, n, S(n));
    Main_Strings->Add_Section_Text(Sec::Global, 93, "Alloys");
    Main_Strings->Add_Section_Text(Sec::Global, 95, "Isotopes");
    Main_Strings->Add_Section_Text(Sec::Global, 198, "Ship");
    Main_Strings->Add_Section_Text(Sec::Global, 441, "G441");
    Main_Strings->Add_Section_Text(Sec::Struct, 2, "Fighter");
    Main_Strings->Add_Section_Text(Sec::Datafile_GameSettings, 6, "Sector (");
    Current_Empire_Number = 1;

    System_List = std::make_unique<TSystem_List>();
    System_List->Set_Count(2);
    System_List->Get_System(1)->Set_Name("Vell");
    System_List->Get_System(1)->Set_Explored_By_Player(1, true);
    System_List->Get_System(2)->Set_Name("Hidden");

    Space_Object_List = std::make_unique<TSpace_Object_List>();
    // One local ship is added three times with only its owner changed, so ids 1, 4 and 5 belong to
    // empire 2, empire 3 and nobody. The pruning test relies on these ids, so new objects belong
    // at the end.
    TShip ship;
    ship.Name = "Lantern";
    ship.Owner = 2;
    Space_Object_List->Add_Object(ship, true);  // id 1
    TPlanet colony;
    colony.Name = "Vell II";
    colony.Colonize(2);
    Space_Object_List->Add_Object(colony, true);  // id 2
    TPlanet barren;
    barren.Name = "Dust";
    Space_Object_List->Add_Object(barren, true);  // id 3
    ship.Owner = 3;
    Space_Object_List->Add_Object(ship, true);  // id 4
    ship.Owner = 0;
    Space_Object_List->Add_Object(ship, true);  // id 5

    Vehicle_Design_List = std::make_unique<TVehicle_Design_List>();
    auto design = std::make_unique<TVehicle_Design>();
    design->Name = "Pike";
    Vehicle_Design_List->Add_Design(std::move(design));  // id 1
  }
  void TearDown() override {
    Vehicle_Design_List.reset();
    Space_Object_List.reset();
    System_List.reset();
    Main_Strings.reset();
    Initialize_Global_State();
  }
  static std::string S(int n) { return "S" + std::to_string(n); }
};

// The parameters follow the field order of TOrder, with the target before the flags; the stored
// record puts the flags first.
TOrder Order(std::uint8_t type, std::int32_t system = 0, std::int32_t location = 0,
             std::int32_t target = 0, std::uint8_t flag_1 = 0, std::uint8_t flag_2 = 0,
             std::int32_t value_1 = 0, std::int32_t value_2 = 0, std::string text = {}) {
  return {type, system, location, target, flag_1, flag_2, value_1, value_2, std::move(text)};
}

// Since an empty With_Value stands for the plain text, a case cannot expect an empty text with
// values beside a plain text that is not empty.
struct Description_Case {
  TOrder Order;
  std::string Plain;
  std::string With_Value;  // empty: as plain
};

TEST_F(Order_Descriptions, EachTypeHasItsText) {
  // A location holds both coordinates, each raised by 100: 101102 splits into 101 and 102 and
  // shows as (2, 1), and 99101 shows as (1, -1). An unexplored system shows label S1 instead of
  // its name, and system 0 leaves the name blank. For type 65 the flags pick the Global entry 92 +
  // flag, so 1 gives Alloys (93) and 3 gives Isotopes (95).
  const Description_Case cases[] = {
      {Order(1, 1, 101102), "S2 Vell Sector (2, 1)", ""},
      {Order(1, 2, 101102), "S2 S1 Sector (2, 1)", ""},
      {Order(1, 0, 101102), "S2  Sector (2, 1)", ""},
      {Order(2, 0, 0, 4), "S3 4", ""},
      {Order(3, 1, 100100), "S11 Vell Sector (0, 0)", ""},
      {Order(4), "S11", ""},
      {Order(5), "S4", ""},
      {Order(6, 0, 0, 2), "S5 Vell II", ""},
      {Order(7), "S6", ""},
      {Order(8, 0, 0, 0, 3, 0, 5, 0, "Fuel"), "S7 ShipS54 - Fuel", ""},
      {Order(8, 0, 0, 0, 3, 0, 0, 0, "Fuel"), "S7 ShipS54", ""},
      {Order(9, 0, 0, 0, 3, 2), "S8 Fighter S54", ""},
      {Order(10), "S12", ""},
      {Order(11, 0, 0, 1), "S14 Lantern", ""},
      {Order(11, 0, 0, 9), "S14 ", ""},
      {Order(12), "", ""},
      {Order(15), "S16", ""},
      {Order(25), "S26", ""},
      {Order(34, 0, 0, 0, 3), "S27 ShipS54", ""},
      {Order(35, 0, 0, 0, 3, 2, 5, 0, "kept out"), "S28 Fighter S54", ""},
      {Order(42), "S31", ""},
      {Order(46), "S35", ""},
      {Order(47, 0, 0, 6), "S36 6", ""},
      {Order(48), "S37", ""},
      {Order(49), "S38", ""},
      {Order(50), "S41", ""},
      {Order(51), "S42", ""},
      {Order(52, 0, 0, 1), "S39 Pike S40", ""},
      {Order(52, 0, 0, 2), "", ""},
      {Order(58), "S43", ""},
      {Order(64), "S49", ""},
      {Order(65, 0, 0, 0, 1, 3, 500, 250), "S50: Alloys(500) -> Isotopes(250)", ""},
      {Order(66), "S51", ""},
      {Order(72, 0, 0, 0, 0, 0, 40, 0, "Fuel"), "S9 Fuel", "S9 Fuel 40"},
      {Order(73), "S10 ", "S10  0"},
      {Order(74), "S29 ", "S29  0"},
      {Order(75, 0, 0, 0, 0, 0, 7, 0, "Troops"), "S30 Troops", "S30 Troops 7"},
      {Order(78, 1), "S53 Vell", ""},
      {Order(78, 2), "S53 S1", ""},
      {Order(80, 1, 99101), "G441 Vell Sector (1, -1)", ""},
      {Order(255), "", ""},
  };
  for (const Description_Case& c : cases) {
    // The type is a byte and would print as a character, so it is converted to int for the failure
    // message.
    EXPECT_EQ(c.Order.Get_Description(false, 1), c.Plain) << int(c.Order.Type);
    EXPECT_EQ(c.Order.Get_Description(true, 1), c.With_Value.empty() ? c.Plain : c.With_Value)
        << int(c.Order.Type);
  }
}

TEST_F(Order_Descriptions, QueueTexts) {
  TOrders_List queue;
  queue.Add_Order(5, 0, 0, 0);
  queue.Add_Order(10, 0, 0, 0);
  queue.Add_Order(7, 0, 0, 0);
  EXPECT_EQ(Texts(queue), (std::vector<std::string>{"S4", "S12", "S6"}));
  EXPECT_EQ(queue.Get_Orders_Text(1), "S4; S12; S6");
  EXPECT_EQ(queue.Get_First_Order_Text(1), "S4");
  queue.Set_Repeat(true);
  // With repeat on, the current order appears in brackets and a closing line S52 is added; the
  // list above, taken with repeat off, has neither.
  queue.Advance_Current_Index();
  EXPECT_EQ(Texts(queue), (std::vector<std::string>{"S4", "[S12]", "S6", "S52"}));
}

TEST_F(Order_Descriptions, AttackOrdersWithoutTheirTargetsAreRemoved) {
  TOrders_List queue;
  // Orders to be removed stand next to each other (9 and 8, then 4 and 3), which would expose a
  // removal loop that skips the order moving up into a freed position.
  for (std::int32_t target : {9, 8, 1, 4, 3, 2}) queue.Add_Order(ORDER_ATTACK_OBJECT, 0, 0, target);
  // No object 9 exists, but this order stays: the pruning looks at attack orders and leaves a move
  // alone whatever its target.
  queue.Add_Order(ORDER_MOVETO, 0, 0, 9);
  // The argument is the owner a target must have for its attack order to stand, so the ship 1 and
  // the colony 2, both held by empire 2, remain in their old sequence.
  queue.Remove_Invalid_Target_Orders(2);
  // Gone (9, 8), another owner's ship (4) and an uncolonised planet (3) go.
  ASSERT_EQ(queue.Get_Count(), 3);
  EXPECT_EQ(queue.Get_Order(1)->Target, 1);
  EXPECT_EQ(queue.Get_Order(2)->Target, 2);
  EXPECT_EQ(queue.Get_Order(3)->Type, ORDER_MOVETO);

  // For no owner, an ownerless ship (5) stands and a planet without a colony does not.
  TOrders_List ownerless;
  for (std::int32_t target : {3, 5}) ownerless.Add_Order(ORDER_ATTACK_OBJECT, 0, 0, target);
  ownerless.Remove_Invalid_Target_Orders(0);
  ASSERT_EQ(ownerless.Get_Count(), 1);
  EXPECT_EQ(ownerless.Get_Order(1)->Target, 5);
}

}  // namespace

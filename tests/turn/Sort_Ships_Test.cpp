// The sort of vehicles by up to ten keys: ids above the 16-bit range, the
// criteria that read designs, owners and places, and ties broken by the
// later keys.

#include "turn/Sort_Ships.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Ship.h"
#include "tests/core/Stream_Test_Support.h"

namespace {

struct TShip_Rec {
  std::int32_t Id;
  const char* Name;
  std::uint16_t Owner;
  std::int32_t System, Sector;
  std::uint16_t Fleet;
  std::int32_t Design;
};

// Ships 70001..70004; systems 1 "Vell" and 2 "Arun"; empires 1 "Zor" and
// 2 "ahm"; designs 1 "Pike" (Escort), 2 "lance" (Escort), 3 "Axe" (Frigate).
// Empire 1 lists the design types Carrier, Escort; empire 2 only Escort.
const TShip_Rec Ships[] = {
    {70001, "b", 2, 1, 5, 3, 1},
    {70002, "A", 1, 1, 3, 0, 2},
    {70003, "c", 1, 2, 9, 1, 3},
    {70004, "a", 2, 1, 5, 0, 1},
};

// The sort is given only ids and keys, so the names, owners, designs and places it compares must
// stand in the global lists. SetUp builds those lists anew for each test and TearDown empties
// them, so no test sees another's ships.
class Sort_Ships_Test : public testing::Test {
 protected:
  void SetUp() override {
    Stream_Test::Reset_Scrambling();
    System_List = std::make_unique<TSystem_List>();
    System_List->Set_Count(2);
    System_List->Get_System(1)->Set_Name("Vell");
    System_List->Get_System(2)->Set_Name("Arun");
    Empire_List = std::make_unique<TEmpire_List>();
    TEmpire& zor = *Empire_List->Create_Empire(1);
    zor.Empire_Name = "Zor";
    // Escort stands second in this list but first in empire 2's, so the same design type gets a
    // different place depending on the ship's owner.
    zor.Get_Design_Types().Add_Name("Carrier");
    zor.Get_Design_Types().Add_Name("Escort");
    TEmpire& ahm = *Empire_List->Create_Empire(2);
    ahm.Empire_Name = "ahm";
    ahm.Get_Design_Types().Add_Name("Escort");
    Vehicle_Design_List = std::make_unique<TVehicle_Design_List>();
    // The order of these calls matters: the Design numbers 1, 2 and 3 in Ships refer to the
    // designs in the order they are added.
    Add_Design("Pike", "Escort");
    Add_Design("lance", "Escort");
    Add_Design("Axe", "Frigate");
    Load_Ships();
  }
  void TearDown() override {
    Space_Object_List.reset();
    Vehicle_Design_List.reset();
    Empire_List.reset();
    System_List.reset();
    Stream_Test::Reset_Scrambling();
  }

  static void Add_Design(const std::string& name, const std::string& type) {
    auto design = std::make_unique<TVehicle_Design>();
    design->Name = name;
    design->General_Type = type;
    Vehicle_Design_List->Add_Design(std::move(design));
  }
  // The registry as a saved game holds it, so that the ids are the stored
  // ones.
  static void Load_Ships() {
    const Stream_Test::TBytes bytes = Stream_Test::Written([](TWriter& w) {
      Stream_Write_Integer(w, 4);
      Stream_Write_Integer(w, 70004);
      Stream_Write_Longint_List(w, TLongintList());
      Stream_Write_Integer(w, 4);
      for (const TShip_Rec& r : Ships) {
        TShip ship;
        ship.Id = r.Id;
        ship.Name = r.Name;
        ship.Owner = r.Owner;
        ship.System = r.System;
        ship.Sector = r.Sector;
        ship.Fleet_Id = r.Fleet;
        ship.Design_Id = r.Design;
        Stream_Write_Byte(w, Space_Object_Kind::Ship);
        ship.Save(w, false, false);
      }
    });
    TMemoryStream stream;
    Stream_Test::Fill(stream, bytes);
    TReader reader(stream, 16);
    Space_Object_List = std::make_unique<TSpace_Object_List>();
    // A failed load is a fatal failure inside SetUp, so the test body does not run on a
    // half-filled registry.
    ASSERT_TRUE(Space_Object_List->Load(reader, false, false));
  }

  static Sort_Key_List Keys(std::initializer_list<Sort_Key> pairs) {
    Sort_Key_List keys;
    // The keys are reset before the first is added, and they rank in the order given: a later pair
    // decides only where the earlier ones tie.
    Reset_Sort_Keys(keys);
    for (const Sort_Key& key : pairs) Add_Sort_Key(keys, key.Criterion, key.Direction);
    return keys;
  }
};

TEST_F(Sort_Ships_Test, ShipsSortByTheirKeysWithTiesBrokenByTheNext) {
  struct TCase {
    const char* Name;
    Sort_Key_List Keys;
    std::vector<std::int32_t> Order;
  };
  // Traces worth knowing: in the first case "A" and "a" tie, and "ahm" comes before "Zor" only
  // because owners' names ignore case. Design names do heed it: descending gives "lance", "Pike",
  // "Axe", since a small l sorts after a capital P. By design type place, Escort is first for
  // 70001 and 70004 and second for 70002, while the unlisted Frigate of 70003 ends last.
  const TCase cases[] = {
      {"names in upper case, then owners' names",
       Keys({{3, 1}, {12, 1}}),
       {70004, 70002, 70001, 70003}},
      {"without a fleet first, then owners' names descending",
       Keys({{14, 1}, {12, 0}}),
       {70002, 70004, 70003, 70001}},
      {"system names, then sectors, then names descending",
       Keys({{5, 1}, {3, 0}}),
       {70003, 70002, 70001, 70004}},
      {"place of the design type in the owner's list, then names",
       Keys({{16, 1}, {3, 1}}),
       {70004, 70001, 70002, 70003}},
      {"design names descending, then names",
       Keys({{15, 0}, {3, 1}}),
       {70002, 70004, 70001, 70003}},
      {"design types, kinds 0 and 17 skipped",
       Keys({{0, 1}, {17, 1}, {4, 0}, {3, 0}, {12, 1}}),
       {70003, 70001, 70004, 70002}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TLongintList list;
    // The ids go in ascending, an order that no case expects, so a sort that did nothing would
    // fail each of them.
    for (const std::int32_t id : {70001, 70002, 70003, 70004}) list.Add(id);
    Sort_Ships(list, c.Keys);
    EXPECT_EQ(std::vector<std::int32_t>(list.Items(), list.Items() + list.Count()), c.Order);
  }
}

// Want_Before picks the question: true asks whether A comes strictly before B, false whether it
// comes strictly after. Equal ships must answer false to both, as the pair 70004 and 70002 shows.
TEST_F(Sort_Ships_Test, TheComparisonAnswersStrictlyBeforeOrAfter) {
  const Sort_Key_List by_name = Keys({{3, 1}});
  const Sort_Key_List by_name_descending = Keys({{3, 0}});
  struct TCase {
    std::int32_t A, B;
    bool Want_Before;
    // Held by reference, so the two key lists above must outlive the table.
    const Sort_Key_List& Keys;
    bool Result;
  };
  const TCase cases[] = {
      {70004, 70001, true, by_name, true},
      {70004, 70001, false, by_name, false},
      {70004, 70001, false, by_name_descending, true},
      {70001, 70001, true, by_name, false},  // the same id
      {70004, 70002, true, by_name, false},  // "a" and "A" are equal
      {70004, 70002, false, by_name, false},
      {70004, 99999, true, by_name, false},  // a missing object is equal
  };
  for (const TCase& c : cases)
    EXPECT_EQ(Ship_Sort_Compare(c.A, c.B, c.Want_Before, c.Keys), c.Result)
        << c.A << " " << c.B << " " << c.Want_Before;
}

}  // namespace

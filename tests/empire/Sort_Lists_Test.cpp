// The multi-key sorts of space objects, systems and designs on a small
// galaxy, and the sort of systems by name.

#include <gtest/gtest.h>

#include "core/Global.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Sort_Lists.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Planet.h"
#include "galaxy/SpaceObject_Ship.h"

namespace {

// Fixture with a small galaxy in the global lists: three systems, three ships, a planet, two
// empires and three designs. The sorts receive only ids and keys and look the rest up in those
// lists, so they must be filled before a sort runs.
class Sort_Lists : public testing::Test {
 protected:
  void SetUp() override {
    System_List = std::make_unique<TSystem_List>();
    System_List->Set_Count(3);
    // Two names differ only in case and count as equal in the sorts, which leaves a tie for a
    // second key or the id to settle.
    const char* names[] = {"vell", "Arun", "VELL"};
    for (int id = 1; id <= 3; ++id) {
      System_List->Get_System(id)->Set_Name(names[id - 1]);
      // Gives 9, 8 and 7 for systems 1 to 3, so sorting by this value upwards reverses the id
      // order.
      System_List->Get_System(id)->Type_Value = static_cast<std::uint16_t>(10 - id);
    }
    Space_Object_List = std::make_unique<TSpace_Object_List>();
    // Ids follow the order of adding, and the expected orders below rely on them. Insert new
    // objects after the existing ones.
    Add_Ship("b", 2, 1, 5);  // id 1
    Add_Ship("A", 1, 1, 3);  // id 2
    Add_Ship("c", 1, 2, 9);  // id 3
    TPlanet planet;
    planet.Name = "Orr";
    planet.System = 2;
    Space_Object_List->Add_Object(planet, true);  // id 4
    Empire_List = std::make_unique<TEmpire_List>();
    // The names sort against the ids: ahm is empire 2 yet comes before Zor, so sorting by owner
    // name differs from sorting by owner id.
    Empire_List->Create_Empire(1)->Empire_Name = "Zor";
    Empire_List->Create_Empire(2)->Empire_Name = "ahm";
    Vehicle_Design_List = std::make_unique<TVehicle_Design_List>();
    Add_Design("Pike", 1, 300);   // id 1
    Add_Design("lance", 2, 100);  // id 2
    Add_Design("Axe", 1, 200);    // id 3
  }
  void TearDown() override {
    Vehicle_Design_List.reset();
    Empire_List.reset();
    Space_Object_List.reset();
    System_List.reset();
  }

  static void Add_Ship(const std::string& name, std::uint16_t owner, std::int32_t system,
                       std::int32_t sector) {
    TShip ship;
    ship.Name = name;
    ship.Owner = owner;
    ship.System = system;
    ship.Sector = sector;
    Space_Object_List->Add_Object(ship, true);
  }
  static void Add_Design(const std::string& name, std::uint16_t owner, std::int32_t minerals) {
    auto design = std::make_unique<TVehicle_Design>();
    design->Name = name;
    design->Empire_Id = owner;
    design->Cost = {minerals, 0, 0};
    Vehicle_Design_List->Add_Design(std::move(design));
  }

  static TLongintList List_Of(std::initializer_list<std::int32_t> ids) {
    TLongintList list;
    for (const std::int32_t id : ids) list.Add(id);
    return list;
  }
  // Get_Item counts from 1, unlike the vector it fills.
  static std::vector<std::int32_t> Values_Of(const TLongintList& list) {
    std::vector<std::int32_t> values;
    for (int n = 1; n <= list.Count(); ++n) values.push_back(list.Get_Item(n));
    return values;
  }
  // Starts from a reset list and adds the pairs in order: the first is the main key and later ones
  // only break ties. In this file's cases direction 1 sorts upwards and 0 downwards.
  static Sort_Key_List Keys(std::initializer_list<Sort_Key> pairs) {
    Sort_Key_List keys;
    Reset_Sort_Keys(keys);
    for (const Sort_Key& key : pairs) Add_Sort_Key(keys, key.Criterion, key.Direction);
    return keys;
  }

  struct TCase {
    Sort_Key_List keys;
    std::vector<std::int32_t> order;
  };
  template <class TSort>
  static void Check(TSort sort, std::initializer_list<std::int32_t> ids,
                    std::initializer_list<TCase> cases) {
    for (const TCase& c : cases) {
      // The sort reorders its list in place, so each case starts again from the same unsorted ids.
      TLongintList list = List_Of(ids);
      sort(list, c.keys);
      EXPECT_EQ(Values_Of(list), c.order) << "key " << c.keys[0].Criterion;
    }
  }
};

TEST_F(Sort_Lists, SpaceObjectsSortByTheirCriteriaWithMissingOnesLast) {
  // No object has id 99. It stands second in the input, so the sort has to move it to the end.
  Check(Sort_Space_Objects, {1, 99, 2, 3},
        {
            {Keys({{3, 1}}), {2, 1, 3, 99}},           // names in upper case: A, b, c
            {Keys({{3, 0}}), {3, 1, 2, 99}},           // a missing object stays last
            {Keys({{5, 1}}), {3, 2, 1, 99}},           // Arun, then sectors 3 and 5 of vell
            {Keys({{12, 0}, {3, 1}}), {1, 2, 3, 99}},  // owner 2 first, then by name
        });
  // Both ships tie on criterion 15, and the descending name then puts b (1) before A (2).
  Check(Sort_Space_Objects, {1, 4, 2},
        {{Keys({{15, 1}, {3, 0}}), {4, 1, 2}}});  // the planet is a natural object
}

TEST_F(Sort_Lists, SystemsSortByNumberOrNameAndByNameWithTheirNamesakes) {
  // System 2 is Arun, and systems 1 and 3 tie as vell. Criterion 1 then decides by their values 9
  // and 7: downwards gives 1, 3 and upwards 3, 1.
  Check(Sort_System_Ids, {1, 99, 2, 3},
        {
            {Keys({{1, 1}}), {3, 2, 1, 99}},
            {Keys({{2, 1}, {1, 0}}), {2, 1, 3, 99}},
            {Keys({{2, 0}, {1, 1}}), {3, 1, 2, 99}},
        });
  // System 1 is not in the list, yet the sort adds it because it shares its name with system 3.
  // The list may therefore grow from two ids to three.
  TLongintList list = List_Of({3, 2});
  Sort_Systems_By_Name(list);
  EXPECT_EQ(Values_Of(list), (std::vector<std::int32_t>{2, 1, 3}))
      << "both systems named vell come out, in id order";
}

TEST_F(Sort_Lists, DesignsSortByOwnerNameThenByName) {
  // Built by hand because Keys goes through Add_Sort_Key and this case uses Push_Sort_Key.
  Sort_Key_List owner_then_name;
  Reset_Sort_Keys(owner_then_name);
  Push_Sort_Key(owner_then_name, 3, 1);
  Push_Sort_Key(owner_then_name, 7, 1);
  Check(Sort_Design_Ids, {1, 2, 3},
        {
            {owner_then_name, {2, 3, 1}},  // ahm's lance, then Zor's Axe and Pike
            {Keys({{9, 0}}), {1, 3, 2}},
        });
}

TEST_F(Sort_Lists, DesignsSortByTheirMovementAndVesselsBuiltWithMissingOnesLast) {
  // Pairs of space and ground movement for designs 1 to 3. Designs 1 and 2 tie at 4 in space, so
  // the ground values 1 and 3 decide between them.
  const std::array<std::array<std::uint16_t, 2>, 3> movement = {{{4, 1}, {4, 3}, {2, 0}}};
  for (std::int32_t id = 1; id <= 3; ++id) {
    TVehicle_Design& design = *Vehicle_Design_List->Get_Design_By_Id(id);
    design.Space_Movement = movement[std::size_t(id - 1)][0];
    design.Ground_Movement = movement[std::size_t(id - 1)][1];
  }
  const std::int32_t designs_of_ships[] = {3, 3, 1};  // ships 1..3: two of Axe, one of Pike
  // The cast to a reference throws if the object is not a ship, which holds only while ids 1 to 3
  // belong to ships.
  for (std::int32_t ship = 1; ship <= 3; ++ship)
    dynamic_cast<TShip&>(*Space_Object_List->Get_Object_By_ID(ship)).Design_Id =
        designs_of_ships[ship - 1];
  // For criterion 12 the vessels built are 1, 0 and 2 for designs 1 to 3, so downwards gives 3, 1,
  // 2 and upwards 2, 1, 3.
  Check(Sort_Design_Ids, {99, 1, 2, 3},
        {
            {Keys({{5, 0}, {6, 1}}), {1, 2, 3, 99}},
            {Keys({{6, 0}}), {2, 1, 3, 99}},
            {Keys({{12, 0}}), {3, 1, 2, 99}},
            {Keys({{12, 1}}), {2, 1, 3, 99}},
        });
}

}  // namespace

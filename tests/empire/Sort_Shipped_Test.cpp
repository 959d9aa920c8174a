// The multi-key sorts of planets and of construction-queue objects on a
// small shipped galaxy: three colonies, two uncolonised planets, a ship and
// a missing id.

#include <gtest/gtest.h>

#include "core/Global.h"
#include "empire/ConstructionQueue.h"
#include "empire/Sort_Lists.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "support/Shipped_Game.h"

namespace {

// Must stay above the ids the galaxy hands out, since the tests expect no object to be found under
// it.
constexpr std::int32_t Missing_Id = 65000;

using N = std::vector<std::string>;
// A sort and the names it gives, in order.
struct TSort_Case {
  const char* what;
  Sort_Key_List keys;
  // In the planet test an empty list marks a case where only the places of the uncolonised planets
  // are checked.
  N names;
};

// Fixture that starts a game with three empires, then overwrites the names, resources and queues
// of five planets so that the expected orders do not hang on the generated galaxy. Tests sort ids
// and compare the names they lead to.
class Sort_Shipped : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(New_Shipped_Game(7, 3));
    for (std::uint16_t empire = 1; empire <= 3; ++empire) {
      Colonies.push_back(Home_Planet_Id(empire));
      ASSERT_NE(Colonies.back(), 0);
    }
    // Takes the first two uncolonised planets in id order and stops there. The null check comes
    // first because an id may have no object.
    for (std::int32_t id = 1; id <= Space_Object_List->Get_Count() && Bare.size() < 2; ++id)
      if (const TSpace_Object* object = Space_Object_List->Get_Object_By_ID(id);
          object && object->Get_Kind() == Space_Object_Kind::Planet && !object->Is_Colonized())
        Bare.push_back(id);
    // Sorted reads both entries, so the setup stops here if the galaxy has too few.
    ASSERT_EQ(Bare.size(), 2u);
    // A real object that is no planet; the planet sort must put it last along with the missing id.
    Ship = Add_Design_And_Ship(1, "Lancer").second;
    // Names, resource values 1 and 2, and the first queued item.
    Shape(Colonies[0], "delta", 30, 5, "Mid");
    // Ties with delta at 30 in resource 1, so resource 2 has to decide: 9 against 5.
    Shape(Colonies[1], "Alpha", 30, 9, "Zeta");
    Shape(Colonies[2], "charlie", 10, 1, "Alpha");
    Shape(Bare[0], "Bravo", 50, 0, "");
    Shape(Bare[1], "echo", 20, 0, "");
  }

  static void Shape(std::int32_t id, const std::string& name, std::int32_t resource_1,
                    std::int32_t resource_2, const std::string& design) {
    TSpace_Object& planet = *Space_Object_List->Get_Object_By_ID(id);
    planet.Set_Name(name);
    planet.Set_Resource_Value(1, resource_1);
    planet.Set_Resource_Value(2, resource_2);
    // Cleared so that the total is the sum of the two values given, for example 30 + 5 = 35 for
    // delta.
    planet.Set_Resource_Value(3, 0);
    // The uncolonised planets pass an empty design and leave before their queue is touched.
    if (design.empty()) return;
    TConstruction_Queue& queue = *planet.Get_Construction_Queue();
    // Whatever the new game queued is removed, so the item added below is the first one, which the
    // sorts compare.
    queue.Clear();
    std::string reason;
    queue.Add_Item(2, Add_Design_And_Ship(planet.Get_Owner_Empire(), design).first, 0, 1, false,
                   reason);
  }

  static Sort_Key_List Keys(std::initializer_list<Sort_Key> pairs) {
    Sort_Key_List keys;
    Reset_Sort_Keys(keys);
    for (const Sort_Key& key : pairs) Add_Sort_Key(keys, key.Criterion, key.Direction);
    return keys;
  }
  // The planets sorted for empire 1.
  std::vector<std::string> Sorted(const Sort_Key_List& keys) const {
    TLongintList list;
    // The ship and the missing id stand between planets, so a sort that left them in place would
    // fail.
    for (const std::int32_t id :
         {Bare[0], Colonies[0], Missing_Id, Colonies[1], Ship, Colonies[2], Bare[1]})
      list.Add(id);
    Sort_Planet_Ids(list, keys, 1);
    return Names(list);
  }
  // The listed planets' names ("-" for what is no planet).
  static std::vector<std::string> Names(const TLongintList& list) {
    std::vector<std::string> names;
    for (int n = 1; n <= list.Count(); ++n) {
      const TSpace_Object* object = Space_Object_List->Get_Object_By_ID(list.Get_Item(n));
      // The missing id and the ship both become "-", so their order relative to each other is not
      // checked.
      names.push_back(object && object->Get_Kind() == Space_Object_Kind::Planet ? object->Get_Name()
                                                                                : "-");
    }
    return names;
  }

  std::vector<std::int32_t> Colonies, Bare;
  std::int32_t Ship = 0;
};

TEST_F(Sort_Shipped, PlanetsSortByKeysWithWhatIsNoPlanetAndUncolonisedPlanetsLast) {
  // Resource 1 upwards runs 10, 20, 30, 30, 50, with the tie going to Alpha for its larger
  // resource 2. Totals downwards run 50, 39, 35, 20, 11. Criterion 24 turns the usual direction
  // round: 1 puts Zeta before Mid before Alpha.
  const TSort_Case cases[] = {
      {"names in upper case", Keys({{3, 1}}),
       N{"Alpha", "Bravo", "charlie", "delta", "echo", "-", "-"}},
      {"names descending", Keys({{3, 0}}),
       N{"echo", "delta", "charlie", "Bravo", "Alpha", "-", "-"}},
      {"resource 1, then resource 2 descending", Keys({{20, 1}, {21, 0}, {3, 1}}),
       N{"charlie", "echo", "Alpha", "delta", "Bravo", "-", "-"}},
      {"resource totals descending", Keys({{32, 0}, {3, 1}}),
       N{"Bravo", "Alpha", "delta", "echo", "charlie", "-", "-"}},
      {"owner descending", Keys({{7, 0}, {3, 1}}),
       N{"charlie", "Alpha", "delta", "Bravo", "echo", "-", "-"}},
      {"first queued item: the greatest text first", Keys({{24, 1}, {3, 1}}),
       N{"Alpha", "delta", "charlie", "Bravo", "echo", "-", "-"}},
      {"first queued item reversed: uncolonised still last", Keys({{24, 0}, {3, 0}}),
       N{"charlie", "delta", "Alpha", "echo", "Bravo", "-", "-"}},
      {"population band: uncolonised last either way", Keys({{13, 0}, {3, 0}}),
       N{"delta", "charlie", "Alpha", "echo", "Bravo", "-", "-"}},
      {"owner names: uncolonised last", Keys({{26, 1}, {3, 1}}), N{}},
  };
  for (const TSort_Case& c : cases) {
    const N sorted = Sorted(c.keys);
    // The order of the colonies depends on empire names that the fixture does not set, so only
    // places 3 and 4, counted from 0, are compared.
    if (c.names.empty()) {
      EXPECT_EQ((N{sorted[3], sorted[4]}), (N{"Bravo", "echo"})) << c.what;
      continue;
    }
    EXPECT_EQ(sorted, c.names) << c.what;
  }
}

TEST_F(Sort_Shipped, QueueObjectsSortByTheirRecordsWithMissingOnesLast) {
  // Criterion numbers differ from the planet sort: the name is 1 here and 3 there. Direction 0 on
  // criterion 8 puts the greatest item text first, where the planet sort's criterion 24 does so
  // with 1.
  const TSort_Case cases[] = {
      {"names", Keys({{1, 1}}), N{"Alpha", "charlie", "delta", "-"}},
      {"first items descending", Keys({{8, 0}}), N{"Alpha", "delta", "charlie", "-"}},
      {"resource values", Keys({{4, 1}}), N{"charlie", "delta", "Alpha", "-"}},
      {"criterion 7 ties, then names descending", Keys({{7, 1}, {1, 0}}),
       N{"delta", "charlie", "Alpha", "-"}},
  };
  // Lives outside the loop, so each case after the first builds its records with those of the case
  // before as the old ones.
  TConstruction_Queue_Sort_Array records;
  for (const TSort_Case& c : cases) {
    TLongintList list;
    for (const std::int32_t id : {Colonies[0], Missing_Id, Colonies[1], Colonies[2]}) list.Add(id);
    // Build reads the old records while it fills the new ones, so it gets a copy and not the array
    // it writes to.
    const TConstruction_Queue_Sort_Array old_records = records;
    // Must run before the sort, which takes its values from these records as well as the list of
    // ids.
    Build_Construction_Queue_Sort_Records(list, 1, old_records, records);
    Sort_Construction_Queues(list, c.keys, records);
    EXPECT_EQ(Names(list), c.names) << c.what;
  }
}

}  // namespace

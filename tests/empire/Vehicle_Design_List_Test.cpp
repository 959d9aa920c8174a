// The game-wide design list: ids that keep rising, wrap within 16 bits and
// run out; look-ups by id and name; the newest design of an AI type after
// each kind of change of the list; forgetting old sightings; the whole
// list, a player's changes and an empire's designs saved and read back; the
// merge of a player's changes with its remapped ids and refusals.

#include <gtest/gtest.h>

#include <functional>

#include "Vehicle_Design_Test_Support.h"
#include "core/GameStringUtilities.h"
#include "empire/CargoItemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Planet.h"
#include "galaxy/SpaceObject_Ship.h"
#include "rules/Main_Strings_Sections.h"

using Stream_Test::TBytes;
using Stream_Test::Written;

namespace {

// The tests drive the global Vehicle_Design_List, or local lists beside it, through additions,
// deletions, loads and merges, and compare the ids, counts and bytes that come out. SetUp saves
// three globals and adds empire 2 on top of the base fixture; TearDown puts the globals back, so a
// test may set the date and the current empire freely. State that would take long to reach by
// adding is written as a list record and played in through Read. A design's expected id usually
// follows from the order of the additions, as a new list numbers from 1.
class Design_List : public Vehicle_Designs {
 protected:
  void SetUp() override {
    Vehicle_Designs::SetUp();
    m_saved_player = Current_Empire_Number;
    m_saved_date = Current_Game_Date;
    m_saved_players = Number_Of_Players;
    Number_Of_Players = 3;
    // Empire 3 is only a number within the player count: this fixture creates no empire for it,
    // and the tests use it as the owner of nothing and as a sender without rights.
    Empire_List->Create_Empire(2);
    Empire_List->Get_Empire(2)->Get_Research().Recalculate_Availability(false);
  }
  void TearDown() override {
    Current_Empire_Number = m_saved_player;
    Current_Game_Date = m_saved_date;
    Number_Of_Players = m_saved_players;
    Vehicle_Designs::TearDown();
  }

  // Ids come out in list order, so a comparison with the result checks the order of the designs as
  // well as which ones are left.
  static std::vector<std::int32_t> Ids(const TVehicle_Design_List& list) {
    std::vector<std::int32_t> ids;
    for (int n = 1; n <= list.Count(); ++n) ids.push_back(list.Get_Design(n)->Id);
    return ids;
  }
  // A list record with the counter and designs of the ids.
  static TBytes List_Record(std::int32_t counter, const std::vector<std::int32_t>& ids) {
    // The layout is the counter, the number of designs, then the designs. The ids are written
    // unchecked, so a caller can ask for a counter next to the upper limit or for duplicate and
    // falling ids that Add_Design would not produce.
    return Written([&](TWriter& w) {
      Stream_Write_Longint(w, counter);
      Stream_Write_Longint(w, static_cast<std::int32_t>(ids.size()));
      for (const std::int32_t id : ids) {
        std::unique_ptr<TVehicle_Design> design = Make(Ship_Size, {{Plate, 1}});
        design->Id = id;
        design->Save_To_Stream(w, false);
      }
    });
  }
  template <typename F>
  static void Read(const TBytes& bytes, F read) {
    // The reader must be used up after the callback, so a load that stops short of the record's
    // end fails here even if the list looks right.
    TMemoryStream stream;
    Stream_Test::Fill(stream, bytes);
    TReader reader(stream, 64);
    read(reader);
    EXPECT_EQ(reader.Bytes_Left(), 0u);
  }
  // Returns the id the list assigned. In the part pairs the second number is the component's
  // level, here laser 1 and plate 2.
  static std::int32_t Add(TVehicle_Design_List& list, std::uint16_t owner,
                          const std::string& name) {
    std::unique_ptr<TVehicle_Design> design = Make(Ship_Size, {{Laser, 1}, {Plate, 2}});
    design->Empire_Id = owner;
    design->Name = name;
    return list.Add_Design(std::move(design));
  }

 private:
  std::int16_t m_saved_player = 0;
  std::int32_t m_saved_date = 0;
  std::uint16_t m_saved_players = 0;
};

TEST_F(Design_List, IdsRiseWrapAndSkipThoseInUse) {
  TVehicle_Design_List& list = *Vehicle_Design_List;
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(Add(list, 1, "D"), n);
  list.Delete_Design(2);
  EXPECT_EQ(Add(list, 1, "D"), 4) << "the counter does not go back";

  // The counter stands at the last 16-bit id, so the next one wraps to 1, which is free. The list
  // is kept in id order, so that design goes before 5 and 9 rather than at the end, and the
  // look-ups after it must still find all three.
  Read(List_Record(65535, {5, 9}), [&](TReader& r) { list.Load_From_Stream(r); });
  EXPECT_EQ(Add(list, 1, "D"), 1);
  EXPECT_EQ(Ids(list), (std::vector<std::int32_t>{1, 5, 9})) << "placed first";
  for (const int id : {1, 5, 9}) EXPECT_EQ(list.Get_Design_By_Id(id)->Id, id);
  EXPECT_EQ(list.Get_Design_By_Id(2), nullptr);

  // One id is left before the wrap. After 65535 the search starts again at 1, passes 1 and 2,
  // which are taken, and settles on 3.
  Read(List_Record(65534, {1, 2}), [&](TReader& r) { list.Load_From_Stream(r); });
  EXPECT_EQ(Add(list, 1, "D"), 65535);
  EXPECT_EQ(Add(list, 1, "D"), 3) << "the first free id after the wrap";

  Read(List_Record(0, {7}), [&](TReader& r) { list.Load_From_Stream(r); });
  EXPECT_EQ(list.Get_Design_By_Id(7)->Id, 7);
  EXPECT_EQ(list.Get_Design_By_Id(8), nullptr);
  EXPECT_EQ(Add(list, 1, "D"), 9) << "a counter of 0 continues after the last id";
}

TEST_F(Design_List, TheDesignAfterTheLastFreeIdIsRefused) {
  TVehicle_Design_List list;
  // ASSERT ends the test at the first wrong id, which spares tens of thousands of repeated
  // failures.
  for (int n = 1; n <= TVehicle_Design_List::Largest_Id; ++n)
    ASSERT_EQ(list.Add_Design(std::make_unique<TVehicle_Design>()), n);
  // Id 0 means refused, and the count shows that the refused design was not kept.
  EXPECT_EQ(list.Add_Design(std::make_unique<TVehicle_Design>()), 0);
  EXPECT_EQ(list.Count(), TVehicle_Design_List::Largest_Id);
  // Now 40000 is the only free id, and the counter has already passed it, so it is found only if
  // the search goes round past the wrap.
  list.Delete_Design(40000);
  EXPECT_EQ(list.Add_Design(std::make_unique<TVehicle_Design>()), 40000);
}

TEST_F(Design_List, NamesAreFoundWithoutRegardToLetterCase) {
  TVehicle_Design_List& list = *Vehicle_Design_List;
  Add(list, 2, "Lancer");
  Add(list, 1, "LANCER");
  Add(list, 1, "lancer");
  // The two look-ups search differently. The ids are 1 for empire 2 and 2 and 3 for empire 1:
  // without an empire the first match wins, with one the last. A miss gives 0 where an id is
  // returned and a null pointer where a design is.
  EXPECT_EQ(list.Find_Design_Id_By_Name("lAnCeR"), 1) << "the first of any empire";
  EXPECT_EQ(list.Find_Design_By_Name("Lancer", 1)->Id, 3) << "the empire's last";
  EXPECT_EQ(list.Find_Design_By_Name("Lancer", 3), nullptr);
  EXPECT_EQ(list.Find_Design_Id_By_Name("Pike"), 0);
  EXPECT_EQ(list.Get_Design_Ids_Of(1), (std::vector<std::int32_t>{2, 3}));
}

// The newest of an empire's designs of an AI type (letter case aside) that
// it can build; of equally new ones the first.
TEST_F(Design_List, TheNewestBuildableDesignOfATypeIsFound) {
  TVehicle_Design_List& list = *Vehicle_Design_List;
  struct TDesign {
    std::uint16_t owner;
    const char* type;
    std::int32_t date;
    int plate_level;  // above 3 the empire cannot build it
  };
  // The designs get ids 1 to 6 in this order. For empire 1's warships, id 2 has the latest date,
  // 30, but its plate level 4 rules it out; ids 3 and 4 tie at 20 and the earlier one wins, so the
  // answer is 3. Empire 2's later warship, id 6, must not count.
  const TDesign designs[] = {
      {1, "Warship", 10, 1}, {1, "warship", 30, 4}, {1, "Warship", 20, 1},
      {1, "WARSHIP", 20, 2}, {1, "Scout", 40, 1},   {2, "Warship", 50, 1},
  };
  for (const TDesign& d : designs) {
    std::unique_ptr<TVehicle_Design> design = Make(Ship_Size, {{Plate, d.plate_level}});
    design->Empire_Id = d.owner;
    design->AI_Design_Type = d.type;
    design->Date_Created = d.date;
    list.Add_Design(std::move(design));
  }
  struct TCase {
    std::uint16_t owner;
    const char* type;
    std::int32_t id;
  };
  const TCase cases[] = {
      {1, "warShip", 3},
      {1, "Scout", 5},
      {1, "Colony Ship", 0},
      {3, "Warship", 0},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(list.Get_Newest_Design_Of_Type(c.owner, c.type), c.id) << c.owner << " " << c.type;
}

// The newest design of the empire and AI type as a walk over every design
// finds it: buildable, the type's letter case ignored, the first of equal
// dates.
std::int32_t Walked_Newest(const TVehicle_Design_List& list, std::uint16_t empire,
                           const std::string& type) {
  // Works out the answer afresh from the current fields at each call, so it can serve as the
  // yardstick for the list's own answer after any change.
  const TVehicle_Design* newest = nullptr;
  for (int n = 1; n <= list.Count(); ++n) {
    const TVehicle_Design& design = *list.Get_Design(n);
    // The date comparison is strict, so a later design of the same date does not replace the one
    // already found.
    if (design.Empire_Id == empire && Compare_Text_No_Case(design.AI_Design_Type, type) == 0 &&
        design.Can_Be_Built() && (!newest || design.Date_Created > newest->Date_Created))
      newest = &design;
  }
  return newest ? newest->Id : 0;
}

TEST_F(Design_List, TheNewestDesignOfATypeFollowsEveryChangeOfTheList) {
  TVehicle_Design_List& list = *Vehicle_Design_List;
  // A design of the owner and AI type made on the date; one whose laser is
  // not yet researched cannot be built.
  auto typed = [&](TVehicle_Design_List& into, std::uint16_t owner, const std::string& type,
                   std::int32_t date, bool buildable = true) {
    // Laser level 1 can be built and level 4 cannot. The target list is a parameter because the
    // record for the reload step is filled the same way.
    std::unique_ptr<TVehicle_Design> design = Make(Ship_Size, {{Laser, buildable ? 1 : 4}});
    design->Empire_Id = owner;
    design->AI_Design_Type = type;
    design->Date_Created = date;
    return into.Add_Design(std::move(design));
  };
  // At the start empire 1's newest attack design is id 3: it ties with id 4 at date 20, and id 5
  // of date 90 cannot be built. Empire 2's is id 2.
  typed(list, 1, "Attack", 10);
  typed(list, 2, "Attack", 30);
  typed(list, 1, "attack", 20);
  typed(list, 1, "Attack", 20);
  typed(list, 1, "Attack", 90, false);
  typed(list, 2, "Scout", 40);
  TVehicle_Design_List saved;
  typed(saved, 2, "Scout", 5);
  typed(saved, 1, "Scout", 6);
  const TBytes record = Written([&](TWriter& w) { saved.Save_To_Stream(w); });
  // The steps build on one another. Design 2 of date 30 passes to empire 1 and becomes its newest;
  // deleting 3 leaves that so; the added design gives empire 2 an attack design again; date 50
  // then makes design 1 the newest of empire 1. Owner and date are written straight into the
  // design, with no call on the list, so an answer the list had remembered would be stale here.
  const struct {
    const char* Name;
    std::function<void()> Change;
  } steps[] = {
      {"as added", [] {}},
      {"a design changes owner", [&] { list.Get_Design(2)->Empire_Id = 1; }},
      {"a design is deleted", [&] { list.Delete_Design(3); }},
      {"a design is added", [&] { typed(list, 2, "ATTACK", 25); }},
      {"a date changes", [&] { list.Get_Design(1)->Date_Created = 50; }},
      {"an empire's designs go", [&] { list.Delete_Designs_Of(1); }},
      {"the list is read anew",
       [&] { Read(record, [&](TReader& r) { list.Load_From_Stream(r); }); }},
      {"the list is cleared", [&] { list.Clear(); }},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.Name);
    step.Change();
    // Each step is checked at once for all nine pairs, before the next one changes the list. No
    // design is a Miner and none belongs to empire 3, so those pairs must give 0 throughout.
    for (const std::uint16_t empire : {1, 2, 3})
      for (const char* type : {"Attack", "Scout", "Miner"})
        EXPECT_EQ(list.Get_Newest_Design_Of_Type(empire, type), Walked_Newest(list, empire, type))
            << empire << " " << type;
  }
  // A fixed value after the clear, which does not rely on the walk being right.
  EXPECT_EQ(list.Get_Newest_Design_Of_Type(1, "Attack"), 0);
}

TEST_F(Design_List, ForeignDesignsAreForgottenFiftyStepsAfterTheyWereSeen) {
  TVehicle_Design_List& list = *Vehicle_Design_List;
  Add(list, 2, "Pike");
  Add(list, 1, "Lancer");
  Current_Game_Date = 100;
  list.Mark_All_Seen_By(1);
  EXPECT_EQ(list.Get_Design(1)->Seen_Turns[1], 100);
  EXPECT_EQ(list.Get_Design(2)->Seen_Turns[1], 0) << "its own design";
  EXPECT_EQ(list.Get_Design_Ids(1, 6), (std::vector<std::int32_t>{1}));
  EXPECT_EQ(list.Count_Designs_By_Type(1), (TDesign_Type_Counts{1, 0, 0, 1, 0, 0}));
  // The limit is inclusive: at 150 the sighting is 50 steps old and stays, at 151 it is 51 and is
  // set to 0, which stands for never seen. The dates must run in this order, since a forgotten
  // sighting does not come back.
  for (const auto& [date, seen] : {std::pair{150, 100}, {151, 0}}) {
    Current_Game_Date = date;
    list.Forget_Old_Seen_Designs(1);
    EXPECT_EQ(list.Get_Design(1)->Seen_Turns[1], seen) << date;
  }
}

// An obsolete design stays while another empire saw it in the last 20 turns.
TEST_F(Design_List, ObsoleteDesignsLeaveOnceNoOneNeedsThem) {
  TVehicle_Design_List& list = *Vehicle_Design_List;
  const std::int32_t lancer = Add(list, 1, "Lancer");
  const std::int32_t pike = Add(list, 1, "Pike");
  const std::int32_t spotted = Add(list, 1, "Spotted");
  for (const std::int32_t id : {lancer, spotted}) list.Get_Design_By_Id(id)->Obsolete = true;
  // The sighting at 100 is 10 turns old at date 110 and protects the design; at 121 it is 21 turns
  // old and no longer does. Pike is not obsolete and outlasts both removals.
  list.Get_Design_By_Id(spotted)->Seen_Turns[2] = 100;
  Current_Game_Date = 110;
  EXPECT_TRUE(Owner->Can_Remove_Design(lancer));
  EXPECT_FALSE(Owner->Can_Remove_Design(pike)) << "not obsolete";
  EXPECT_FALSE(Owner->Can_Remove_Design(spotted)) << "seen by empire 2 ten turns ago";
  // An id with no design is answered with false.
  EXPECT_FALSE(Owner->Can_Remove_Design(999));
  list.Remove_Obsolete_Designs();
  EXPECT_EQ(Ids(list), (std::vector<std::int32_t>{pike, spotted}));
  Current_Game_Date = 121;
  list.Remove_Obsolete_Designs();
  EXPECT_EQ(Ids(list), (std::vector<std::int32_t>{pike}));
}

// A unit of an obsolete design carried by a ship of another design, or held
// by a colony, keeps the design; once no cargo holds one it leaves.
TEST_F(Design_List, AnObsoleteDesignStaysWhileACargoListHoldsAUnitOfIt) {
  TVehicle_Design_List& list = *Vehicle_Design_List;
  const std::int32_t hull = Add(list, 1, "Hull");
  const std::int32_t unit = list.Add_Design(Make(Unit_Size, {{Plate, 1}}));
  list.Get_Design_By_Id(unit)->Obsolete = true;
  Current_Game_Date = 110;  // no other empire saw it in the last 20 turns
  Space_Object_List = std::make_unique<TSpace_Object_List>();
  TShip ship;
  ship.Owner = 1;
  // The ship itself is of the hull design, so the cargo is the only thing that refers to the
  // unit's design. The hull design is not obsolete and stays in every check.
  ship.Design_Id = hull;
  TPlanet planet;
  planet.Colonize(1);
  const struct {
    const char* holder;
    TSpace_Object& object;
  } holders[] = {{"a ship", ship}, {"a colony", planet}};
  for (const auto& h : holders) {
    SCOPED_TRACE(h.holder);
    // The object is fetched back by the id it was given in the list, and the cargo goes into that
    // one.
    TSpace_Object& held =
        *Space_Object_List->Get_Object_By_ID(Space_Object_List->Add_Object(h.object, true));
    held.Get_Cargo()->Add_Unit(1, 8, unit, false, false);
    list.Remove_Obsolete_Designs();
    EXPECT_EQ(Ids(list), (std::vector<std::int32_t>{hull, unit}));
    // Emptied before the next holder is tried, so that the colony has to keep the design on its
    // own and not with the ship's help.
    held.Get_Cargo()->Clear();
  }
  list.Remove_Obsolete_Designs();
  EXPECT_EQ(Ids(list), (std::vector<std::int32_t>{hull}));
  Space_Object_List.reset();
}

TEST_F(Design_List, TheWholeListRoundTripsAndADisorderedOneIsRefused) {
  TVehicle_Design_List& list = *Vehicle_Design_List;
  Add(list, 1, "Lancer");
  Add(list, 2, "Pike");
  list.Get_Design(2)->Set_Seen_Turn(1, 40);
  const TBytes saved = Written([&](TWriter& w) { list.Save_To_Stream(w); });
  TVehicle_Design_List loaded;
  Read(saved, [&](TReader& r) { loaded.Load_From_Stream(r); });
  // Comparing the bytes of a second save covers everything the record holds, without naming the
  // fields.
  EXPECT_TRUE(Same_Bytes(Written([&](TWriter& w) { loaded.Save_To_Stream(w); }), saved));
  EXPECT_EQ(loaded.Get_Id_Counter(), 2);

  // Ids must strictly rise, so a repeated id is refused as well as a falling one. The loads go
  // into the list that still holds 1 and 2, to show that a failed load replaces nothing. Read is
  // not used, as it expects the whole record to be consumed.
  for (const std::vector<std::int32_t>& ids : {std::vector<std::int32_t>{4, 4}, {5, 3}}) {
    TMemoryStream stream;
    Stream_Test::Fill(stream, List_Record(9, ids));
    TReader reader(stream, 64);
    EXPECT_THROW(loaded.Load_From_Stream(reader), EStream_Range_Error);
    EXPECT_EQ(Ids(loaded), (std::vector<std::int32_t>{1, 2})) << "the list keeps what it held";
  }
}

TEST_F(Design_List, APlayersChangesMergeUnderNewIdsAndForNoOneElse) {
  // The host and player 2 share a list; player 2 then adds a design,
  // changes one of its own and sees one of empire 1's.
  TVehicle_Design_List& host = *Vehicle_Design_List;
  Add(host, 1, "Lancer");
  Add(host, 2, "Pike");
  // Clearing the flags before the list is shared makes the later record of changes start from this
  // common state.
  host.Clear_Changed_Flags();
  const TBytes shared = Written([&](TWriter& w) { host.Save_To_Stream(w); });
  TVehicle_Design_List player;
  Read(shared, [&](TReader& r) { player.Load_From_Stream(r); });
  Add(host, 1, "Halberd");  // the host's id 3 is the player's new design's id too
  host.Clear_Changed_Flags();
  EXPECT_EQ(Add(player, 2, "Glaive"), 3);
  player.Get_Design(3)->Is_New = true;
  player.Get_Design(2)->Set_Obsolete(true);
  player.Get_Design(1)->Set_Seen_Turn(2, 77);
  // Save_Changes_To_Stream takes no empire, so the current one has to be set before the call.
  Current_Empire_Number = 2;
  const TBytes changes = Written([&](TWriter& w) { player.Save_Changes_To_Stream(w); });

  TDesign_Changes_Merge merge;
  merge.Sender = 2;
  Read(changes, [&](TReader& r) { host.Load_Changes_From_Stream(r, merge); });
  EXPECT_TRUE(merge.Errors.empty());
  // The two id lists run in parallel: the player's 3 became the host's 4, because Halberd already
  // holds 3. The changes to designs 1 and 2 keep their ids and are not listed.
  EXPECT_EQ(merge.Old_Ids, (std::vector<std::int32_t>{3}));
  EXPECT_EQ(merge.New_Ids, (std::vector<std::int32_t>{4}));
  EXPECT_EQ(host.Get_Design_By_Id(4)->Name, "Glaive");
  EXPECT_EQ(host.Get_Design_By_Id(3)->Name, "Halberd");
  EXPECT_TRUE(host.Get_Design_By_Id(2)->Obsolete);
  EXPECT_EQ(host.Get_Design_By_Id(1)->Seen_Turns[2], 77);

  // Player 3 may neither change player 2's designs nor set what others saw.
  merge = {};
  // The same bytes arrive from another sender. The refused new design is listed with new id 0, and
  // the count stays at 4.
  merge.Sender = 3;
  // Reset first, because the earlier merge left 77 here and a sighting wrongly accepted now would
  // otherwise go unnoticed.
  host.Get_Design_By_Id(1)->Set_Seen_Turn(2, 0);
  Read(changes, [&](TReader& r) { host.Load_Changes_From_Stream(r, merge); });
  EXPECT_EQ(merge.Errors.size(), 2u);
  EXPECT_EQ(merge.New_Ids, (std::vector<std::int32_t>{0}));
  EXPECT_EQ(host.Count(), 4);
  EXPECT_EQ(host.Get_Design_By_Id(1)->Seen_Turns[2], 0);
}

TEST_F(Design_List, ChangesAndEmpireDesignsRoundTrip) {
  // The host holds the list as it was; player 2 then changes its design
  // and sees empire 1's.
  TVehicle_Design_List& list = *Vehicle_Design_List;
  Add(list, 1, "Lancer");
  Add(list, 2, "Pike");
  list.Clear_Changed_Flags();
  TVehicle_Design_List host;
  Read(Written([&](TWriter& w) { list.Save_To_Stream(w); }),
       [&](TReader& r) { host.Load_From_Stream(r); });
  list.Get_Design(1)->Set_Seen_Turn(2, 12);
  list.Get_Design(2)->Set_Stratagem_Id(4);
  Current_Empire_Number = 2;
  const TBytes changes = Written([&](TWriter& w) { list.Save_Changes_To_Stream(w); });
  TDesign_Changes_Merge merge;
  merge.Sender = 2;
  Read(changes, [&](TReader& r) { host.Load_Changes_From_Stream(r, merge); });
  EXPECT_EQ(merge.Errors, std::vector<std::string>{});
  // The host can write the same changes again only if the merge marked them as changed in its own
  // list, so this checks the flags along with the values.
  EXPECT_TRUE(Same_Bytes(Written([&](TWriter& w) { host.Save_Changes_To_Stream(w); }), changes));

  // Only empire 1's design goes into this record. The list has it seen by empire 2 at 12, yet it
  // loads with 0: sightings do not travel with an empire's designs, and saving it again still
  // gives equal bytes.
  const TBytes empire = Written([&](TWriter& w) { list.Save_Empire_Designs(w, 1); });
  TVehicle_Design_List other;
  Read(empire, [&](TReader& r) { other.Load_Empire_Designs(r, 1); });
  EXPECT_EQ(other.Count(), 1);
  EXPECT_EQ(other.Get_Design(1)->Seen_Turns[2], 0);
  EXPECT_TRUE(Same_Bytes(Written([&](TWriter& w) { other.Save_Empire_Designs(w, 1); }), empire));
}

}  // namespace

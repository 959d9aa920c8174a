// The space-object registry: ids and their wrap, adding, marking and batch
// deletion, the full, map and changes forms against good and broken
// streams, the objects of one system after every kind of change, and the
// queries and bulk operations over orders, fleets and designs.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/GameStringUtilities.h"
#include "empire/Empire.h"
#include "empire/PlanetOwner.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Planet.h"
#include "galaxy/SpaceObject_Ship.h"
#include "tests/galaxy/Space_Object_Test_Fixture.h"

using namespace Space_Object_Test;

namespace {

// The object handed to Add_Object serves as a pattern: the list stores a copy under the next id,
// counted from 1, and the caller's object keeps no tie to it.
TEST(Space_Object_List, AddedObjectsAreCopiesFoundByTheirNewIds) {
  TSpace_Object_List list;
  TShip ship;
  ship.Name = "Lantern";
  ship.Owner = 2;
  ship.Sector = 100100;
  ship.Shield_Points = 12.5f;
  ship.Maximum_Shield_Points = 30;
  // Set here so that the check of the copy's flag below shows that adding clears it.
  ship.Changed = 1;
  TPlanet planet;
  planet.Name = "Vell";
  planet.Conditions = 0.7f;
  TPlanet_Owner& colony = planet.Colonize(3);
  colony.Shields = 8;
  colony.Maximum_Shields = 20;
  colony.Sensor_Range = 4;

  EXPECT_EQ(list.Add_Object(ship, true), 1);
  EXPECT_EQ(list.Add_Object(planet, true), 2);
  EXPECT_EQ(list.Add_Object(ship, true), 3);
  // The pattern is renamed after adding; the stored ship must still be called Lantern.
  ship.Name = "Changed later";

  // The casts check that each copy keeps the class of its pattern, although the list answers plain
  // TSpace_Object pointers.
  auto* first = dynamic_cast<TShip*>(list.Get_Object_By_ID(1));
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, &ship);
  EXPECT_EQ(first->Id, 1);
  EXPECT_EQ(first->Name, "Lantern");
  EXPECT_EQ(first->Get_Owner_Empire(), 2);
  EXPECT_EQ(first->Sector, 100100);
  // The 12.5 points of the pattern read as 12, since the getter answers whole points.
  EXPECT_EQ(first->Get_Shield_Points(), 12);
  EXPECT_EQ(first->Get_Maximum_Shield_Points(), 30);
  EXPECT_EQ(first->Changed, 0);

  auto* copy = dynamic_cast<TPlanet*>(list.Get_Object_By_ID(2));
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy->Get_Planet_Owner(), nullptr);
  // The colony is copied along with the planet. A shared record would let a change to one planet
  // alter the other.
  EXPECT_NE(copy->Get_Planet_Owner(), &colony);
  EXPECT_EQ(copy->Get_Owner_Empire(), 3);
  EXPECT_FLOAT_EQ(copy->Get_Conditions(), 0.7f);
  // The copy is recalculated: the planet has no shield abilities.
  EXPECT_EQ(copy->Get_Shield_Points(), 0);
  EXPECT_EQ(copy->Get_Maximum_Shield_Points(), 0);
  EXPECT_EQ(copy->Get_Sensor_Range(), 4);

  // Ids below the first and one past the last given answer null, with no error.
  for (std::int32_t missing : {0, 4, -1}) EXPECT_EQ(list.Get_Object_By_ID(missing), nullptr);

  // Ids keep growing after the objects are freed.
  list.Free_All_Objects();
  EXPECT_EQ(list.Get_Object_By_ID(1), nullptr);
  // Three ids were given before the list was emptied, so the next is 4 and not 1 again. An id
  // remembered from before can't turn up on a different object.
  EXPECT_EQ(list.Add_Object(planet, true), 4);
  EXPECT_EQ(list.Get_Object_By_ID(4)->Get_Kind(), Space_Object_Kind::Planet);
}

// A planet without a colony ignores the points set on it and reads 0, while its sensor range still
// has a value, 3. A ship answers null for the colony record and 0 for the conditions, so callers
// may ask any of them without checking the kind first.
TEST(Space_Object_List, ShieldsOfObjectsWithoutThem) {
  TPlanet planet;
  planet.Set_Shield_Points(50);
  EXPECT_EQ(planet.Get_Shield_Points(), 0);
  EXPECT_EQ(planet.Get_Maximum_Shield_Points(), 0);
  EXPECT_EQ(planet.Get_Sensor_Range(), 3);
  TShip ship;
  EXPECT_EQ(ship.Get_Planet_Owner(), nullptr);
  EXPECT_FLOAT_EQ(ship.Get_Conditions(), 0);
}

// Copies the ids into a vector, so that a failed comparison prints both lists. An empty list gives
// an empty vector, since both ends of the range are then the same.
std::vector<std::int32_t> Ids(const TLongintList& list) {
  return std::vector<std::int32_t>(list.Items(), list.Items() + list.Count());
}

// Indexes run from 1 to Get_Count(), unlike those of a vector. The ids come out in the registry's
// own order, which the tests compare as well.
std::vector<std::int32_t> Registry_Ids(const TSpace_Object_List& list) {
  std::vector<std::int32_t> ids;
  for (int n = 1; n <= list.Get_Count(); ++n) ids.push_back(list.Get_Object_By_Index(n)->Id);
  return ids;
}

TBytes Saved_Registry(const TSpace_Object_List& list, bool map_only = false,
                      bool changes_only = false) {
  // With both flags false this is the full form. Comparing two of these byte strings compares
  // everything the registry saves, which is how later tests show that nothing has changed.
  return Stream_Test::Written([&](TWriter& w) { list.Save(w, map_only, changes_only); });
}

bool Load_Registry(TSpace_Object_List& list, const TBytes& bytes, bool changes_only = false) {
  TMemoryStream stream;
  Stream_Test::Fill(stream, bytes);
  TReader reader(stream, 64);
  // Answers whether the load succeeded; the reason for a failure is left in the list's
  // Get_Load_Error. Streams of the map form are read through this same call, with no flag of their
  // own.
  return list.Load(reader, false, changes_only);
}

// A full stream written by hand: the last id and the objects as they are,
// their ids included.
TBytes Registry_Stream(std::int32_t last_id, const std::vector<const TSpace_Object*>& objects) {
  return Stream_Test::Written([&](TWriter& w) {
    // The count stands twice in the stream: first the count of all objects, then, after the last
    // id and a list of ids, the count of the records that follow. Here the two agree; in the map
    // form the second is smaller when there are ships or unit groups.
    Stream_Write_Integer(w, static_cast<std::int32_t>(objects.size()));
    Stream_Write_Integer(w, last_id);
    Stream_Write_Longint_List(w, TLongintList());
    Stream_Write_Integer(w, static_cast<std::int32_t>(objects.size()));
    for (const TSpace_Object* object : objects) {
      // The kind goes before the record, because the loader must know which class to create before
      // it can read the rest.
      Stream_Write_Byte(w, object->Get_Kind());
      object->Save(w, false, false);
    }
  });
}

// A ship that asks the registry for a deletion while it leaves its fleet,
// as a routine that a deletion sets off might.
class TReentrant_Ship : public TShip {
 public:
  // The registry keeps a copy of what it is given, so the copy has to be of this class too. A
  // plain TShip in its place would never reach the Set_Fleet below.
  std::unique_ptr<TSpace_Object> New_Instance() const override {
    return std::make_unique<TReentrant_Ship>();
  }
  void Set_Fleet(std::uint16_t fleet, std::uint16_t group, bool notify, bool clear_orders,
                 bool spare) override {
    // Fleet 0 means leaving. The registry is asked before the base class acts, so the nested call
    // falls in the middle of the removal, and its answer is kept for the test to read.
    if (fleet == 0 && Ask) Answers.push_back(Space_Object_List->Delete_Marked_Objects());
    TShip::Set_Fleet(fleet, group, notify, clear_orders, spare);
  }
  // Static, because the test holds the pattern while the registry's copy does the asking: both
  // must see the same switch and the same answers. The values outlast a test, so a test clears
  // them before use.
  static inline bool Ask = false;
  static inline std::vector<bool> Answers;
};

// The registry holding one filled object of every kind, kind k under id k:
// the planet (4) and the ship (5) of empire 2, the unit group (7) of
// empire 3, the stellar kinds of none.
class Space_Object_Registry : public TSpace_Object_Test {
 protected:
  void SetUp() override {
    TSpace_Object_Test::SetUp();
    // The fresh registry gives ids from 1 upward, so adding the kinds in order is what makes id
    // and kind equal. Tests that write Object(4) or Object(Space_Object_Kind::Ship) rest on this
    // order.
    for (std::uint8_t kind = 1; kind <= 8; ++kind) Registry().Add_Object(*Make_Object(kind));
  }
  static TSpace_Object_List& Registry() { return *Space_Object_List; }
  // The lookup is dereferenced unchecked, so the id must be one that the registry holds at that
  // moment.
  static TSpace_Object& Object(std::int32_t id) { return *Registry().Get_Object_By_ID(id); }
  // The planet of the set-up.
  static TPlanet& Object_4_Planet() { return dynamic_cast<TPlanet&>(Object(4)); }
  // Meant for the planet, the ship and the unit group; the other kinds have no queue and answer
  // null.
  static TOrders_List& Orders(std::int32_t id) { return *Object(id).Get_Orders(); }
  // A cast to a reference throws std::bad_cast if id 5 no longer holds a ship, which fails the
  // test instead of letting it go on with a wrong object.
  static TShip& Ship() { return dynamic_cast<TShip&>(Object(Space_Object_Kind::Ship)); }
  static std::string Error_Text(int entry, std::int32_t number = 0) {
    // The expected message is built from the same text table the game uses, so a new wording there
    // doesn't break the tests. The number takes the place of the placeholder in entries that have
    // one.
    return Replace_Placeholder(Text(Sec::SpaceLst, entry), Text(Sec::SymbolReplacement, 2),
                               Int_To_Text(number));
  }
};

TEST_F(Space_Object_Registry, AfterTheLargestIdTheNextIsTheFirstFreeFromOneAndSitsFirst) {
  TStar star;
  star.Set_Star_Values(Star_Type, "Aster");
  std::vector<std::unique_ptr<TStar>> stars;
  // The stars stay owned by the vector, since Registry_Stream takes bare pointers and reads the
  // objects while it writes.
  for (std::int32_t id : {2, 5, Space_Object_Id_Maximum}) {
    stars.push_back(std::make_unique<TStar>());
    stars.back()->Copy_From(star, id);
  }
  // The stream names the largest id less one as the last, yet holds an object under the largest id
  // itself. The next id can thus neither be that one nor go beyond it.
  ASSERT_TRUE(
      Load_Registry(Registry(), Registry_Stream(Space_Object_Id_Maximum - 1,
                                                {stars[0].get(), stars[1].get(), stars[2].get()})));

  // The search starts over: 1 is free and is taken. The next add finds 2 in use and takes 3.
  EXPECT_EQ(Registry().Add_Object(star), 1);
  EXPECT_EQ(Registry().Get_Object_By_Index(1)->Id, 1);
  EXPECT_EQ(Registry().Add_Object(star), 3);
  EXPECT_EQ(Registry().Get_Last_Id(), 3);
  // The registry stays sorted by id, so the two newcomers sit before and between the loaded stars
  // and not at the end.
  EXPECT_EQ(Registry_Ids(Registry()),
            (std::vector<std::int32_t>{1, 2, 3, 5, Space_Object_Id_Maximum}));
  // Inserting in front shifts the places of the objects behind, so every id is looked up again.
  for (std::int32_t id : {1, 2, 3, 5, Space_Object_Id_Maximum})
    EXPECT_EQ(Registry().Get_Object_By_ID(id)->Id, id);
  // Gaps answer null, and so does the id that the stream called the last, as no object has it.
  for (std::int32_t id : {0, 4, 6, Space_Object_Id_Maximum - 1})
    EXPECT_EQ(Registry().Get_Object_By_ID(id), nullptr);
}

TEST_F(Space_Object_Registry, AnObjectAddedInPlaceStandsAtItsSectorCentre) {
  std::unique_ptr<TSpace_Object> ship = Make_Object(Space_Object_Kind::Ship);
  // Both places are set to values that the sector centre would not give, so the two adds of the
  // same ship can be told apart.
  ship->Position = TVector3{7, 7, 7};
  ship->Set_Combat_Position(TVector3{1, 2, 3});
  // This reference is still read after the second add, so adding must not move objects that are
  // already stored.
  const TSpace_Object& kept = Object(Registry().Add_Object(*ship, true));
  // The third argument asks for placing: the copy goes to the centre of its sector and drops the
  // combat position it was copied with.
  const TSpace_Object& placed = Object(Registry().Add_Object(*ship, true, true));
  EXPECT_EQ(kept.Position, (TVector3{7, 7, 7}));
  EXPECT_TRUE(kept.Has_Combat_Position);
  EXPECT_EQ(placed.Position, TSpace_Object::Get_Sector_Position(1, Sector_A));
  EXPECT_FALSE(placed.Has_Combat_Position);
}

TEST_F(Space_Object_Registry, AMarkedShipLeavesItsFleetAndLosesItsOrdersAtOnce) {
  TShip& ship = Ship();
  // Cleared so that the check further down shows that marking itself sets the flag.
  ship.Changed = 0;
  ASSERT_EQ(ship.Get_Fleet(), 4);
  ASSERT_EQ(ship.Get_Orders()->Get_Count(), 1);
  ASSERT_EQ(System(1).Get_Object_Count(), 8);

  Registry().Mark_Object_For_Deletion(ship.Id);
  // Marking deletes nothing yet: the id still finds the very same object, and pointers to it hold
  // until the batch runs. Its fleet and orders, however, are given up right away.
  EXPECT_EQ(Registry().Get_Object_By_ID(5), &ship);
  EXPECT_EQ(ship.Get_Fleet(), 0);
  EXPECT_EQ(ship.Get_Fleet_Value(), 0);
  EXPECT_EQ(ship.Get_Fleet_Flag(), 0);
  EXPECT_EQ(ship.Get_Orders()->Get_Count(), 0);
  EXPECT_EQ(ship.Changed, 1);
  EXPECT_EQ(ship.Name, "Lantern");

  // Marked twice and beside an id no object has: deleted once.
  Registry().Mark_Object_For_Deletion(5);
  Registry().Mark_Object_For_Deletion(77);
  // Marks are kept as they come, with repeats and unknown ids; they are sorted out when the batch
  // runs.
  EXPECT_EQ(Ids(Registry().Get_Pending_Deletions()), (std::vector<std::int32_t>{5, 5, 77}));
  // Of the marks 5, 5 and 77 only one object goes. The answer is true because at least one was
  // deleted.
  EXPECT_TRUE(Registry().Delete_Marked_Objects());
  EXPECT_EQ(Registry().Get_Object_By_ID(5), nullptr);
  EXPECT_EQ(Registry_Ids(Registry()), (std::vector<std::int32_t>{1, 2, 3, 4, 6, 7, 8}));
  // The system's own list of objects loses the ship as well, 8 down to 7.
  EXPECT_EQ(System(1).Get_Object_Count(), 7);
  EXPECT_EQ(Registry().Get_Pending_Deletions().Count(), 0);

  // Nothing marked, or only ids of no object: nothing deleted.
  EXPECT_FALSE(Registry().Delete_Marked_Objects());
  // The mark for an unknown id is used up even though the batch answers false, so it can't strike
  // an object that gets id 77 later.
  Registry().Mark_Object_For_Deletion(77);
  EXPECT_FALSE(Registry().Delete_Marked_Objects());
  EXPECT_EQ(Registry().Get_Pending_Deletions().Count(), 0);
  EXPECT_EQ(Registry().Get_Count(), 7);
}

TEST_F(Space_Object_Registry, ADeletionAskedForWhileOneRunsIsRefused) {
  // The answers are static and may hold those of an earlier run.
  TReentrant_Ship::Answers.clear();
  TReentrant_Ship ship;
  ship.Owner = 2;
  ship.System = 1;
  const std::int32_t id = Registry().Add_Object(ship);
  // The ship is in no fleet after this. Without the step back into fleet 3 below, the batch would
  // have no fleet for it to leave and nothing would ask for the nested deletion.
  Registry().Mark_Object_For_Deletion(id);
  Object(id).Set_Fleet(3, 1, true, false, false);  // back in a fleet before the batch
  // Switched on for the batch alone, so that the answers hold nothing from the marking or the
  // change of fleet before it.
  TReentrant_Ship::Ask = true;
  EXPECT_TRUE(Registry().Delete_Marked_Objects());
  TReentrant_Ship::Ask = false;
  // One nested request was made and it got false. The outer batch still finished and answered
  // true, leaving the eight objects of the set-up.
  EXPECT_EQ(TReentrant_Ship::Answers, (std::vector<bool>{false}));
  EXPECT_EQ(Registry().Get_Object_By_ID(id), nullptr);
  EXPECT_EQ(Registry().Get_Count(), 8);
}

TEST_F(Space_Object_Registry, EveryFormSavesLoadsAndSavesTheSameBytes) {
  // The changes form writes changed objects of the current empire, so the number must be set
  // before anything is saved in that form.
  Current_Empire_Number = 2;
  Ship().Changed = 1;
  // Id 77 belongs to no object: the list of marks gets something to carry through the stream while
  // no object loses its fleet or orders.
  Registry().Mark_Object_For_Deletion(77);
  const TBytes full = Saved_Registry(Registry());
  TSpace_Object_List copy;
  ASSERT_TRUE(Load_Registry(copy, full));
  // Saving the loaded copy must give the same bytes, so a value that is written but not read back,
  // or read into the wrong field, shows up here without a check of its own.
  EXPECT_EQ(Saved_Registry(copy), full);
  EXPECT_EQ(Registry_Ids(copy), Registry_Ids(Registry()));
  EXPECT_EQ(copy.Get_Last_Id(), 8);
  EXPECT_EQ(Ids(copy.Get_Pending_Deletions()), (std::vector<std::int32_t>{77}));
  EXPECT_EQ(dynamic_cast<TShip&>(*copy.Get_Object_By_ID(5)).Get_Orders()->Get_Count(), 1);
  EXPECT_EQ(Loading_Empire_Id, 3);  // the unit group read its orders last

  // The map form leaves out ships and unit groups.
  const TBytes map = Saved_Registry(Registry(), true);
  // The map form gives a registry without ids 5 and 7. The gaps remain; the other objects are not
  // renumbered.
  TSpace_Object_List map_copy;
  ASSERT_TRUE(Load_Registry(map_copy, map));
  EXPECT_EQ(Registry_Ids(map_copy), (std::vector<std::int32_t>{1, 2, 3, 4, 6, 8}));
  // Only the count of all objects, its first value, differs once the
  // vehicles are gone.
  const TBytes map_again = Saved_Registry(map_copy, true);
  // The two bytes skipped hold that count, 8 in the first stream and 6 in the second.
  EXPECT_EQ(TBytes(map_again.begin() + 2, map_again.end()), TBytes(map.begin() + 2, map.end()));
  TSpace_Object_List map_second;
  ASSERT_TRUE(Load_Registry(map_second, map_again));
  // From here on the form is stable: the count is 6 on both sides, so even the first bytes agree.
  EXPECT_EQ(Saved_Registry(map_second, true), map_again);

  // The changes of empire 2's changed objects merge into the copy.
  Ship().Name = "Ember";
  Ship().Get_Orders()->Add_Order(ORDER_MOVETO, 1, Sector_B, 0);
  Ship().Set_Combat_Position(TVector3{4, 5, 6});
  // The unit group is changed but belongs to empire 3, so it must stay out of the changes. Were it
  // written, the merge below would fail, as it does for any object of another empire.
  Object(Space_Object_Kind::Unit_Group).Changed = 1;  // another empire's
  const TBytes changes = Saved_Registry(Registry(), false, true);
  ASSERT_TRUE(Load_Registry(copy, changes, true)) << copy.Get_Load_Error();
  // Equal bytes also show that the merged ship counts as changed in the copy; otherwise the copy
  // would have nothing to write.
  EXPECT_EQ(Saved_Registry(copy, false, true), changes);
  const auto& merged = dynamic_cast<TShip&>(*copy.Get_Object_By_ID(5));
  EXPECT_EQ(merged.Name, "Ember");
  // The copy already had one order and the changes carry two. The result is 2 and not 3: a merge
  // replaces the queue and doesn't append to it.
  EXPECT_EQ(merged.Get_Orders()->Get_Count(), 2);
  EXPECT_EQ(merged.Combat_Position, (TVector3{4, 5, 6}));
  EXPECT_EQ(copy.Get_Count(), 8);
}

// A fleet member saved away from its fleet's place is out of the fleet once
// loaded; one at its fleet's place stays in it. (The member leaving its
// fleet disbands it, and the set-up's ship with it: the case comes last.)
TEST_F(Space_Object_Registry, ALoadedMemberAwayFromItsFleetLeavesIt) {
  TEmpire_Fleet_List& fleets = Empire_List->Get_Empire(2)->Get_Fleets();
  // The saved ship is the same in both rounds, standing in Sector_A as a member of fleet 4; what
  // differs is where the fleets of the empire stand when the copy is loaded.
  for (std::int32_t sector : {Sector_A, Sector_B}) {
    fleets.Clear();
    // Four fleets are needed because the ship names fleet 4; with fewer, its number would point at
    // nothing.
    for (int n = 1; n <= 4; ++n) {
      TFleet fleet(*Empire_List->Get_Empire(2));
      fleet.Init_New_Fleet("", 1, sector, 0, fleets.Fleets_Made);
      fleets.Add_Fleet(fleet, true);
    }
    TSpace_Object_List copy;
    ASSERT_TRUE(Load_Registry(copy, Saved_Registry(Registry())));

    const TSpace_Object& member = *copy.Get_Object_By_ID(Space_Object_Kind::Ship);
    // With the fleet in Sector_A the member keeps fleet and order. With the fleet in Sector_B it
    // loses both, so leaving on load clears the queue just as leaving by a mark does.
    EXPECT_EQ(member.Get_Fleet(), sector == Sector_A ? 4 : 0) << sector;
    EXPECT_EQ(member.Get_Orders()->Get_Count(), sector == Sector_A ? 1 : 0) << sector;
  }
}

TEST_F(Space_Object_Registry, ABrokenFullStreamFailsWholeAndKeepsWhatTheRegistryHeld) {
  const TBytes full = Saved_Registry(Registry());
  TStar star;
  star.Set_Star_Values(Star_Type, "Aster");
  TStar later;
  later.Copy_From(star, 9);
  TStar earlier;
  earlier.Copy_From(star, 3);
  // A stream that promises three million objects and then ends. The count has to be treated as
  // damage, with the same message as a stream cut short.
  TBytes huge_count = Stream_Test::Written([](TWriter& w) {
    for (std::int32_t value : {0, 0}) Stream_Write_Integer(w, value);
    Stream_Write_Longint_List(w, TLongintList());
    Stream_Write_Integer(w, 3000000);
  });
  struct TCase {
    const char* Name;
    TBytes Bytes;
    std::string Error;
  };
  std::vector<TCase> cases = {
      {"ids out of order", Registry_Stream(9, {&later, &earlier}), Error_Text(1)},
      {"more objects than bytes", huge_count, Error_Text(1)},
  };
  // The values just outside the kinds 1 to 8.
  for (std::uint8_t kind : {0, 9}) {
    TBytes bytes = Registry_Stream(9, {&later});
    // The last record takes Saved(later).size() bytes at the end of the stream, so the byte right
    // before it is the value of its kind.
    bytes[bytes.size() - Saved(later).size() - 1] = kind;  // the kind byte's value
    cases.push_back({"unknown kind", bytes, Error_Text(2, kind)});
  }
  // Cuts the stream at every seventh length: from 0, the empty stream, up to less than the whole.
  // The breaks fall in headers and records alike without a load for each byte.
  for (std::size_t length = 0; length < full.size(); length += 7)
    cases.push_back({"cut short", TBytes(full.begin(), full.begin() + length), Error_Text(1)});

  // Read before the cases run, and compared after each of them, so a load that clears the registry
  // before it has checked the stream is caught by the first case.
  const std::vector<std::int32_t> held = Registry_Ids(Registry());
  for (const TCase& c : cases) {
    EXPECT_FALSE(Load_Registry(Registry(), c.Bytes)) << c.Name;
    EXPECT_EQ(Registry().Get_Load_Error(), c.Error) << c.Name;
    EXPECT_EQ(Registry_Ids(Registry()), held) << c.Name;
    // The handwritten streams carry 9 as the last id. It must not be taken over either, or the ids
    // given after a failed load would skip one.
    EXPECT_EQ(Registry().Get_Last_Id(), 8) << c.Name;
  }
  // Ids alone would not show a changed field, so the whole contents are compared once at the end.
  EXPECT_EQ(Saved_Registry(Registry()), full);
}

TEST_F(Space_Object_Registry, AChangeToAnotherEmpiresOrAMissingObjectFailsTheWholeMerge) {
  Current_Empire_Number = 2;
  Ship().Changed = 1;
  Object(Space_Object_Kind::Planet).Changed = 1;
  // What the changes carry shows wherever a part of them is merged.
  Object(Space_Object_Kind::Planet).Set_Combat_Position(TVector3{9, 9, 9});
  Ship().Name = "Ember";
  // Holds the marks left above, the name Ember and the combat place 9, 9, 9. They are taken back
  // below, so that any trace of them in the registry comes from a merge.
  const TBytes changes = Saved_Registry(Registry(), false, true);
  // Writes a changes stream for one object by hand: the count 1, the id, the kind and the record.
  // The id is free to differ from the object's own, which a saved registry would never give.
  const auto change_of = [](std::int32_t id, const TSpace_Object& object) {
    return Stream_Test::Written([&](TWriter& w) {
      Stream_Write_Integer(w, 1);
      Stream_Write_Integer(w, id);
      Stream_Write_Byte(w, object.Get_Kind());
      object.Save(w, false, true);
    });
  };
  // The last case is the proper stream without its final three bytes. The damage shows only at the
  // end, after other data has been read in good order, so nothing may be applied until the whole
  // stream has proved readable.
  const std::vector<std::pair<TBytes, std::string>> cases = {
      {change_of(7, Object(7)), Error_Text(4, 7)},  // empire 3's unit group
      {change_of(40, Ship()), Error_Text(4, 40)},
      {change_of(4, Ship()), Error_Text(1)},  // a ship's record for the planet
      {TBytes(changes.begin(), changes.end() - 3), Error_Text(1)},
  };
  // The registry now differs from what the changes carry, which the comparison with before depends
  // on.
  Object(Space_Object_Kind::Planet).Set_Location(1, Sector_A, true);  // clears the combat place
  Ship().Name = "Lantern";
  const TBytes before = Saved_Registry(Registry());
  for (const auto& [bytes, error] : cases) {
    EXPECT_FALSE(Load_Registry(Registry(), bytes, true)) << error;
    EXPECT_EQ(Registry().Get_Load_Error(), error);
    EXPECT_EQ(Saved_Registry(Registry()), before) << error;
  }
  // The uncut stream merges, so the failure above came from the cut, and the refused loads have
  // left the registry in working order.
  EXPECT_TRUE(Load_Registry(Registry(), changes, true));
  EXPECT_EQ(Ship().Name, "Ember");
}

TEST_F(Space_Object_Registry, ListsOfIdsStartEmptyOrAppendAsTheyShould) {
  TLongintList ids;
  // The 99 is a marker: a query that starts an empty list removes it, one that appends leaves it
  // in front.
  ids.Add(99);
  Registry().Get_Player_Object_IDs(2, ids);
  EXPECT_EQ(Ids(ids), (std::vector<std::int32_t>{4, 5}));
  Registry().Get_Player_Planet_IDs(2, ids);
  EXPECT_EQ(Ids(ids), (std::vector<std::int32_t>{4}));
  // Empire 3 owns a unit group but no ship, and the list is emptied even when there is nothing to
  // put in it.
  Registry().Get_Player_Ship_IDs(3, ids);
  EXPECT_EQ(Ids(ids), (std::vector<std::int32_t>{}));

  ids.Clear();
  ids.Add(99);
  // This query appends, so the four calls build one list. They give the owned planet 4, then star
  // 1; a star that must be owned finds nothing, nor does a unit group of player 2, as the group is
  // empire 3's.
  Registry().Get_Object_IDs_Of_Kind(Space_Object_Kind::Planet, ids, true, false, 0);
  Registry().Get_Object_IDs_Of_Kind(Space_Object_Kind::Star, ids, false, false, 0);
  Registry().Get_Object_IDs_Of_Kind(Space_Object_Kind::Star, ids, true, false, 0);
  Registry().Get_Object_IDs_Of_Kind(Space_Object_Kind::Unit_Group, ids, false, false, 2);
  EXPECT_EQ(Ids(ids), (std::vector<std::int32_t>{99, 4, 1}));
  // Once the planet is a homeworld, the call with false as fourth argument leaves it out and the
  // one with true takes it in. That is why 4 appears once and not twice.
  Object(4).Get_Planet_Owner()->Homeworld = true;
  ids.Clear();
  Registry().Get_Object_IDs_Of_Kind(Space_Object_Kind::Planet, ids, true, false, 2);
  Registry().Get_Object_IDs_Of_Kind(Space_Object_Kind::Planet, ids, true, true, 2);
  EXPECT_EQ(Ids(ids), (std::vector<std::int32_t>{4}));

  // Player 0 stands for all players. The unit group can hold orders too, but its queue is empty,
  // so the ship alone is found.
  Registry().Get_Object_IDs_With_Orders(ids, 0);
  EXPECT_EQ(Ids(ids), (std::vector<std::int32_t>{5}));
  // With a filter, an id must be in it and have orders as well: 5 is not in the filter and 4 has
  // no orders, so nothing is left.
  TLongintList filter;
  filter.Add(4);
  Registry().Get_Object_IDs_With_Orders(ids, 0, &filter);
  EXPECT_EQ(Ids(ids), (std::vector<std::int32_t>{}));
}

TEST_F(Space_Object_Registry, ThePlayersObjectsAreCountedWithTheUnitsTheyCarry) {
  TCargo_Item_List& colony_cargo = *Object(4).Get_Cargo();
  // A unit of design 9, which is also the ship's design, so the counts below can tell objects from
  // the units they carry.
  colony_cargo.Add_Unit(2, 8, 9, false, false);
  colony_cargo.Add_Facility(2, 1, 1, 5, false);
  Object(4).Get_Planet_Owner()->Colony_Type = "New Vell";
  EXPECT_EQ(Registry().Count_Player_Ships(2), 1);
  EXPECT_EQ(Registry().Count_Player_Ships(3), 0);
  // Letter case doesn't matter, but the whole name has to agree: Vell, a part of it, finds
  // nothing.
  EXPECT_EQ(Registry().Count_Player_Planets_With_Colony_Name(2, "NEW VELL"), 1);
  EXPECT_EQ(Registry().Count_Player_Planets_With_Colony_Name(2, "Vell"), 0);
  // Counts objects built to the design and not the unit in the colony's cargo.
  EXPECT_EQ(Registry().Count_Objects_Of_Design(9), 1);
  EXPECT_EQ(Registry().Count_Player_Objects_Of_Design(2, 9, 0), 2);  // the ship and a unit
  // A system other than 0 limits the count to that system, and nothing of empire 2 is in system 2.
  EXPECT_EQ(Registry().Count_Player_Objects_Of_Design(2, 9, 2), 0);
  EXPECT_EQ(Registry().Count_Player_Objects_Of_Design(3, 9, 0), 0);

  TLongintList ids, indexes;
  // The two lists run side by side, one index for each id. Id 4 is the planet, so despite its name
  // the query isn't limited to ships.
  Registry().Get_Player_Damaged_Ship_IDs(2, ids, indexes);
  EXPECT_EQ(Ids(ids), (std::vector<std::int32_t>{4}));
  EXPECT_EQ(Ids(indexes), (std::vector<std::int32_t>{2}));

  // Empire 1 is friendly toward empire 2 but has not explored its system.
  Empire_List->Get_Empire(1)->Get_Political_Status().Set_Treaty(Political_Target_Empire, 2,
                                                                TTreaty_Elements{});
  Registry().Get_Friendly_Planet_IDs(1, false, ids);
  EXPECT_EQ(Ids(ids), (std::vector<std::int32_t>{4}));
  Registry().Get_Friendly_Planet_IDs(1, true, ids);
  EXPECT_EQ(Ids(ids), (std::vector<std::int32_t>{}));
  // A player's own planets don't count as friendly ones: planet 4 belongs to empire 2 and is left
  // out of its list.
  Registry().Get_Friendly_Planet_IDs(2, false, ids);
  EXPECT_EQ(Ids(ids), (std::vector<std::int32_t>{}));

  Registry().Get_Object_IDs_With_Movement_Credit(ids, 0, 0);
  EXPECT_EQ(Ids(ids), (std::vector<std::int32_t>{}));
  // One point is enough to bring the ship into the list, which had been empty before for all
  // players.
  Ship().Movement_Credit = 1;
  Registry().Get_Object_IDs_With_Movement_Credit(ids, 0, 2);
  EXPECT_EQ(Ids(ids), (std::vector<std::int32_t>{5}));
  std::vector<std::int32_t> in_system;
  for (const TSpace_Object* object : Registry().Get_System_Objects(1))
    in_system.push_back(object->Id);
  // All objects of the set-up are in system 1, and the system's list has them in the registry's
  // order.
  EXPECT_EQ(in_system, Registry_Ids(Registry()));
  EXPECT_TRUE(Registry().Get_System_Objects(2).empty());
}

TEST_F(Space_Object_Registry, OrdersAreFoundCountedAndCleared) {
  TOrders_List& orders = Orders(5);
  // The ship comes with an order of its own, which would spoil the counts.
  orders.Clear();
  orders.Add_Order(ORDER_ATTACK_OBJECT, 0, 0, 4);
  orders.Add_Order(ORDER_MOVETO, 1, Sector_B, 0);
  orders.Add_Order(ORDER_ATTACK_OBJECT, 2, Sector_C, 4);
  Orders(4).Add_Order(ORDER_ATTACK_OBJECT, 0, 0, 4);

  TLongintList ids;
  ids.Add(99);
  Registry().Get_Object_IDs_With_Order(ids, 2, ORDER_ATTACK_OBJECT, 0, 0, 4);
  // There is one id for each matching order, so the ship with two attack orders appears twice. Its
  // second one names system 2 and Sector_C and still matches, because a system or location of 0 in
  // the query fits any.
  EXPECT_EQ(Ids(ids), (std::vector<std::int32_t>{99, 4, 5, 5}));
  struct TCase {
    std::uint8_t Type;
    std::int32_t System, Location, Target;
    int Count;
  };
  // The three for target 4 are two orders of the ship and one of the planet. In the third case the
  // target 0 fits any, so the order at Sector_C is found by its place alone. A move to Sector_B is
  // not found under Sector_A.
  for (const TCase& c :
       {TCase{ORDER_ATTACK_OBJECT, 0, 0, 4, 3}, TCase{ORDER_ATTACK_OBJECT, 0, 0, 8, 0},
        TCase{ORDER_ATTACK_OBJECT, 2, Sector_C, 0, 1}, TCase{ORDER_MOVETO, 1, Sector_B, 0, 1},
        TCase{ORDER_MOVETO, 1, Sector_A, 0, 0}})
    EXPECT_EQ(Registry().Count_Orders(2, c.Type, c.System, c.Location, c.Target), c.Count)
        << int(c.Type) << " " << c.System << " " << c.Target;
  EXPECT_EQ(Registry().Count_Orders(3, ORDER_ATTACK_OBJECT, 0, 0, 0), 0);

  // Attack orders on the player's own colony stand; on an ownerless object
  // they are dropped.
  orders.Add_Order(ORDER_ATTACK_OBJECT, 0, 0, 8);
  Registry().Remove_Invalid_Orders_All();
  EXPECT_EQ(orders.Get_Count(), 3);
  EXPECT_EQ(Orders(4).Get_Count(), 1);

  Registry().Set_Orders_Phase_Flag_All(3);
  EXPECT_EQ(orders.Get_Phase_Flag(), 3);
  EXPECT_EQ(Orders(4).Get_Phase_Flag(), 3);
  // The unit group's queue is empty, yet it gets the flag like the others: the flag belongs to the
  // queue and not to an order in it.
  EXPECT_EQ(Orders(7).Get_Phase_Flag(), 3);

  Registry().Clear_All_Orders();
  for (std::int32_t id : {4, 5, 7}) EXPECT_EQ(Orders(id).Get_Count(), 0) << id;
  // Holding means owning an object that can take orders. Empire 3 has such an object, the unit
  // group, with an empty queue; empire 1 owns nothing.
  EXPECT_FALSE(Registry().Has_Order_Holder(1));
  EXPECT_TRUE(Registry().Has_Order_Holder(3));
}

// One change in a table of changes, each followed by the same checks.
struct TStep {
  // Shown in the message when a check after this step fails.
  const char* Name;
  // The steps run one after another on the same registry and build on what the earlier ones left,
  // so their order in a table matters.
  std::function<void()> Change;
};

// The counts come from a listing kept between calls: after every kind of
// change it answers as a walk over every object does.
TEST_F(Space_Object_Registry, OrderCountsFollowEveryChangeToQueuesAndObjects) {
  // Used as targets of refit orders alone; the designs need not exist for the orders to be
  // counted.
  constexpr std::int32_t Old_Design = 21, New_Design = 22;
  Orders(5).Add_Order(ORDER_COLONIZE, 0, 0, 4);
  Orders(4).Add_Order(ORDER_MOVETO, 1, Sector_B, 0);
  // Taken once and used by a later step. It stays valid because no step in this table deletes or
  // reloads the planet.
  TPlanet& planet = dynamic_cast<TPlanet&>(Object(4));
  const std::vector<TStep> steps = {
      {"as set up", [] {}},
      {"order added", [] { Orders(7).Add_Order(ORDER_COLONIZE, 0, 0, 4); }},
      {"order deleted", [] { Orders(5).Delete_Order(1); }},
      {"orders swapped",
       [] {
         Orders(5).Add_Order(ORDER_MOVETO, 1, Sector_B, 0);
         Orders(5).Swap_Orders(1, 2);
       }},
      {"queue assigned", [] { Orders(7).Assign(Orders(5)); }},
      {"queue cleared", [] { Orders(5).Clear(); }},
      {"owner changed", [] { Ship().Owner = 3; }},
      {"colony replaced by an empty one",
       [&] {
         // The owner is empire 2 before and after, but the old queue went with its move order. A
         // listing that watches nothing but the owner would go on counting it.
         planet.Remove_Colony();
         planet.Colonize(2);
       }},
      {"refit ordered", [] { Orders(7).Add_Order(ORDER_REFIT, 0, 0, Old_Design); }},
      {"refit design replaced",
       [] {
         // The unit group's refit changes its target from 21 to 22 while the queue keeps its
         // length, so a listing that compares lengths would miss it. The queries include both
         // designs for this reason.
         TLongintList old_ids, new_ids;
         old_ids.Add(Old_Design);
         new_ids.Add(New_Design);
         Registry().Replace_Design_Ids(3, old_ids, new_ids);
       }},
      {"object added", [] { Registry().Add_Object(Object(7), true); }},
      {"object deleted",
       [] {
         Registry().Mark_Object_For_Deletion(7);
         Registry().Delete_Marked_Objects();
       }},
  };
  struct TQuery {
    std::int32_t System, Location, Target;
  };
  const TQuery queries[] = {{0, 0, 0},        {0, 0, 4},          {1, Sector_B, 0},
                            {2, Sector_B, 0}, {0, 0, Old_Design}, {0, 0, New_Design}};
  for (const TStep& step : steps) {
    step.Change();
    // Player 0 asks for all players together. With three players, four types and six queries, 72
    // counts are compared after each step.
    for (std::uint16_t player : {0, 2, 3})
      for (std::uint8_t type : {ORDER_COLONIZE, ORDER_MOVETO, ORDER_SENTRY, ORDER_REFIT})
        for (const TQuery& q : queries) {
          // A new list for each query, since the walk appends to what it is given.
          TLongintList walked;
          Registry().Get_Object_IDs_With_Order(walked, player, type, q.System, q.Location,
                                               q.Target);
          // Asking after every step matters as much as the comparison: the listing has then been
          // built before the next change comes, so a change that fails to renew it gives an old
          // answer.
          EXPECT_EQ(Registry().Count_Orders(player, type, q.System, q.Location, q.Target),
                    walked.Count())
              << step.Name << ": player " << player << " type " << int(type) << " target "
              << q.Target;
        }
  }
}

// The ids of the system's objects as a walk over every object finds them.
std::vector<std::int32_t> Walked_System_Ids(const TSpace_Object_List& list, std::int32_t system) {
  // Reads the System field of each object directly and uses none of the registry's listings, so it
  // can serve as the measure for them.
  std::vector<std::int32_t> ids;
  for (int n = 1; n <= list.Get_Count(); ++n)
    if (list.Get_Object_By_Index(n)->System == system)
      ids.push_back(list.Get_Object_By_Index(n)->Id);
  return ids;
}

TEST_F(Space_Object_Registry, SystemObjectsFollowEveryMoveAndChangeOfTheRegistry) {
  // Taken before the first step, for the later step that loads the registry and so brings
  // everything back to system 1.
  const TBytes all_in_system_1 = Saved_Registry(Registry());
  constexpr std::int32_t Far_System = 5000000;
  // Objects are moved by Set_Location, by plain assignment to System and by copying another object
  // over them. An assignment doesn't go through the registry, and its listing still has to follow.
  const std::vector<TStep> steps = {
      {"as set up", [] {}},
      {"moved by its location", [] { Object(5).Set_Location(2, Sector_B, true); }},
      {"moved by assignment", [] { Object(3).System = 2; }},
      {"moved out of every system", [] { Object(4).System = 0; }},
      {"moved to ids beyond the galaxy's",
       [] {
         Object(6).System = -3;
         Object(8).System = Far_System;
         Object(2).System = Far_System;
       }},
      {"given another object's place",
       [] {
         TStar star;
         star.System = 2;
         Object(1).Copy_From(star, 1);
       }},
      {"added", [] { Registry().Add_Object(Object(5)); }},
      {"added beyond the galaxy's ids", [] { Registry().Add_Object(Object(8), true); }},
      {"deleted",
       [] {
         Registry().Mark_Object_For_Deletion(3);
         Registry().Mark_Object_For_Deletion(8);
         Registry().Delete_Marked_Objects();
       }},
      {"loaded", [&] { ASSERT_TRUE(Load_Registry(Registry(), all_in_system_1)); }},
      {"moved after the load", [] { Object(7).Set_Location(2, Sector_A, true); }},
      {"cleared", [] { Registry().Clear(); }},
  };
  for (const TStep& step : steps) {
    step.Change();
    // Asks for negative, zero and very large ids besides the ordinary ones. Objects stand at
    // several of these, and a system without objects must give an empty list.
    for (std::int32_t system : {-3, 0, 1, 2, 3, 1023, 1024, Far_System}) {
      std::vector<std::int32_t> listed, selected;
      for (const TSpace_Object* object : Registry().Get_System_Objects(system))
        listed.push_back(object->Id);
      TLongintList ids;
      // The selection accepts every object, so this query has to give the same ids in the same
      // order as the listing.
      Registry().Get_System_Object_IDs(system, ids, [](const TSpace_Object&) { return true; });
      EXPECT_EQ(listed, Walked_System_Ids(Registry(), system)) << step.Name << ": " << system;
      EXPECT_EQ(Ids(ids), listed) << step.Name << ": " << system;
    }
  }
}

// The ids of the objects of the player (and of the kind unless 0) as a
// walk asking every object finds them.
std::vector<std::int32_t> Walked_Player_Ids(const TSpace_Object_List& list, std::uint16_t player,
                                            std::uint8_t kind) {
  std::vector<std::int32_t> ids;
  for (int n = 1; n <= list.Get_Count(); ++n) {
    const TSpace_Object& object = *list.Get_Object_By_Index(n);
    // Asks each object for its owner and doesn't read a field, since a planet's owner is that of
    // its colony. Player 0 finds the objects that nobody owns.
    if (object.Get_Owner_Empire() == player && (kind == 0 || object.Get_Kind() == kind))
      ids.push_back(object.Id);
  }
  return ids;
}

TEST_F(Space_Object_Registry, PlayersObjectsFollowEveryChangeOfOwnerAndOfTheRegistry) {
  // Kept from before the first step, as later steps delete and add objects.
  const TBytes as_set_up = Saved_Registry(Registry());
  const std::vector<TStep> steps = {
      {"as set up", [] {}},
      {"a ship's owner assigned", [] { Ship().Owner = 3; }},
      {"a unit group's owner changed", [] { Object(7).Change_Owner(2); }},
      {"a colony's owner assigned", [&] { Object_4_Planet().Get_Planet_Owner()->Owner = 1; }},
      {"a colony transferred", [&] { Object_4_Planet().Transfer_Colony(3, false); }},
      {"a colony removed", [&] { Object_4_Planet().Remove_Colony(); }},
      {"a planet colonised", [&] { Object_4_Planet().Colonize(2); }},
      {"a colony record installed",
       [&] {
         // The owner arrives inside a colony record made elsewhere. Here empire 2's planet gets a
         // record of empire 4, and the listing must move the planet from one to the other.
         TPlanet other;
         other.Colonize(4);
         Object_4_Planet().Set_Colony(*other.Get_Planet_Owner());
       }},
      {"an owner handed over by a change of owner", [&] { Object_4_Planet().Change_Owner(0); }},
      {"a ship copied over",
       [] {
         // Copying over the ship keeps its id 5 and its place in the registry but changes its
         // owner to 1.
         TShip other;
         other.Owner = 1;
         Object(5).Copy_From(other, 5);
       }},
      {"added", [] { Registry().Add_Object(Object(5)); }},
      {"deleted",
       [] {
         Registry().Mark_Object_For_Deletion(7);
         Registry().Delete_Marked_Objects();
       }},
      {"loaded", [&] { ASSERT_TRUE(Load_Registry(Registry(), as_set_up)); }},
      {"owned after the load", [] { Ship().Owner = 4; }},
      {"cleared", [] { Registry().Clear(); }},
  };
  for (const TStep& step : steps) {
    step.Change();
    // Starts at 0, so the objects without an owner are checked too. A planet whose colony was
    // removed must turn up there and nowhere else.
    for (std::uint16_t player = 0; player <= 4; ++player) {
      TLongintList ids;
      Registry().Get_Player_Object_IDs(player, ids);
      EXPECT_EQ(Ids(ids), Walked_Player_Ids(Registry(), player, 0)) << step.Name << ": " << player;
      Registry().Get_Player_Planet_IDs(player, ids);
      EXPECT_EQ(Ids(ids), Walked_Player_Ids(Registry(), player, Space_Object_Kind::Planet))
          << step.Name << ": " << player;
      Registry().Get_Player_Ship_IDs(player, ids);
      EXPECT_EQ(Ids(ids), Walked_Player_Ids(Registry(), player, Space_Object_Kind::Ship))
          << step.Name << ": " << player;
    }
  }
}

// What the walks of a movement phase find and set, against a walk asking
// every object.
void Expect_Phase_Walks_Match_Full_Walk(const TSpace_Object_List& list, std::uint8_t flag,
                                        const std::string& step) {
  // The measure for the queries below: it goes over the whole list and asks each object, with
  // player 0 standing for all.
  auto walked = [&](std::uint16_t player, auto select) {
    std::vector<std::int32_t> ids;
    for (int n = 1; n <= list.Get_Count(); ++n) {
      TSpace_Object& object = *list.Get_Object_By_Index(n);
      if ((player == 0 || object.Get_Owner_Empire() == player) && select(object))
        ids.push_back(object.Id);
    }
    return ids;
  };
  for (std::uint16_t player = 0; player <= 4; ++player) {
    TLongintList ids;
    for (std::uint8_t phase : {1, 2}) {
      // The queries go to the global registry while the walk goes over list, so callers must pass
      // the global registry here.
      Space_Object_List->Get_Object_IDs_With_Movement_Credit(ids, phase, player);
      EXPECT_EQ(
          Ids(ids),
          walked(player, [&](TSpace_Object& object) { return object.Has_Movement_Credit(phase); }))
          << step << ": player " << player << ", phase " << int(phase);
    }
    Space_Object_List->Get_Object_IDs_With_Orders(ids, player);
    EXPECT_EQ(Ids(ids), walked(player,
                               [](TSpace_Object& object) {
                                 const TOrders_List* orders = object.Get_Orders();
                                 return orders && orders->Get_Count() > 0;
                               }))
        << step << ": player " << player;
  }
  // The flag is new at each call, and so is the sector made from it. A previous location left over
  // from an earlier step therefore can't pass for one stored now.
  for (int n = 1; n <= list.Get_Count(); ++n) list.Get_Object_By_Index(n)->Sector = flag + 1;
  Space_Object_List->Set_Orders_Phase_Flag_All(flag);
  Space_Object_List->Store_Previous_Locations_All();
  for (int n = 1; n <= list.Get_Count(); ++n) {
    const TSpace_Object& object = *list.Get_Object_By_Index(n);
    // All queues must have the flag, whether or not the object has an owner.
    if (const TOrders_List* orders = object.Get_Orders()) {
      EXPECT_EQ(orders->Get_Phase_Flag(), flag) << step << ": " << object.Id;
    }
    // Values that no object here has, so a getter that leaves them untouched fails the comparison.
    std::int32_t system = -1, sector = -1;
    object.Get_Previous_Location(system, sector);
    // Objects without an owner are left out: the walk may pass them by, so nothing is asked of
    // their previous location.
    if (object.Get_Owner_Empire() != 0) {
      EXPECT_TRUE(system == object.System && sector == object.Sector) << step << ": " << object.Id;
    }
  }
}

TEST_F(Space_Object_Registry, PhaseWalksFollowEveryChangeOfOwnerColonyAndRegistry) {
  // With this order and the credit below, both queries have something to find from the first step
  // on.
  Orders(4).Add_Order(ORDER_MOVETO, 1, Sector_B, 0);
  Ship().Movement_Credit = 1.5;
  const TBytes as_set_up = Saved_Registry(Registry());
  const std::vector<TStep> steps = {
      {"as set up", [] {}},
      {"a ship's owner assigned", [] { Ship().Owner = 3; }},
      {"a colony removed", [&] { Object_4_Planet().Remove_Colony(); }},
      {"a planet colonised",
       [&] { Object_4_Planet().Colonize(1).Orders.Add_Order(ORDER_SENTRY, 0, 0, 0); }},
      {"added", [] { Registry().Add_Object(Object(5)); }},
      {"deleted",
       [] {
         Registry().Mark_Object_For_Deletion(5);
         Registry().Delete_Marked_Objects();
       }},
      {"loaded", [&] { ASSERT_TRUE(Load_Registry(Registry(), as_set_up)); }},
      {"cleared", [] { Registry().Clear(); }},
  };
  // Raised before each use, so the first step has flag 1 and no two steps share a value.
  std::uint8_t flag = 0;
  for (const TStep& step : steps) {
    step.Change();
    Expect_Phase_Walks_Match_Full_Walk(Registry(), ++flag, step.Name);
  }
}

// A ship that notes each restoration of its movement and, at its first,
// does what it is told.
class TActing_Ship : public TShip {
 public:
  // The registry's copies must be of this class, as with TReentrant_Ship, or their visits would go
  // unnoted.
  std::unique_ptr<TSpace_Object> New_Instance() const override {
    return std::make_unique<TActing_Ship>();
  }
  void Restore_Movement() override {
    // Noted before the act runs, so the order of Visits is the order in which the walk reached the
    // ships.
    Visits.push_back(Id);
    // The act is taken out of Act before it is called. It thus runs once, even if it should lead
    // to another restoration, and the ships reached later find it empty.
    if (Act) std::exchange(Act, nullptr)();
    TShip::Restore_Movement();
  }
  static inline std::function<void()> Act;
  static inline std::vector<std::int32_t> Visits;
};

TEST_F(Space_Object_Registry, APhaseWalkGoesOnOverTheOwnersAndObjectsAnActLeaves) {
  TActing_Ship acting;
  Fill_Ship(acting);
  // Three copies follow the eight objects of the set-up and get the ids 9, 10 and 11.
  for (std::int32_t id : {9, 10, 11}) EXPECT_EQ(Registry().Add_Object(acting), id);
  TActing_Ship::Visits.clear();
  // Runs while the walk stands at ship 9 and changes the very list it goes over. Empire 2 has 4,
  // 5, 9, 10, 11 before and 4, 5, 7, 9, 11, 12 after. Ship 9 was third and is now fourth, so a
  // walk that just counts places would visit it again.
  TActing_Ship::Act = [] {
    Object(10).Change_Owner(3);
    Object(7).Change_Owner(2);
    Registry().Add_Object(Object(9));
  };
  Registry().Restore_Movement_All(2);
  // 10 left the player before it was reached; 12 came after the acting one.
  EXPECT_EQ(TActing_Ship::Visits, (std::vector<std::int32_t>{9, 11, 12}));
  TActing_Ship::Visits.clear();
  // Player 0 takes in all owners, so ship 10 is visited again under empire 3. The act was used up
  // in the first walk and changes nothing now.
  Registry().Restore_Movement_All(0);
  EXPECT_EQ(TActing_Ship::Visits, (std::vector<std::int32_t>{9, 10, 11, 12}));
}

TEST_F(Space_Object_Registry, OnlyPlanetsShipsAndUnitGroupsHoldOwnersOrdersFleetsOrMovement) {
  for (std::uint8_t kind = 1; kind <= Space_Object_Kind::Last_Class; ++kind) {
    if (Is_Holder_Kind(kind)) continue;
    TSpace_Object& object = Object(kind);
    // Both calls must be accepted and do nothing: an object of such a kind has no credit
    // afterwards. Code that walks over all objects needs no check of the kind before them.
    object.Restore_Movement();
    object.Add_Movement_Credit(5);
    EXPECT_EQ(object.Get_Owner_Empire(), 0) << int(kind);
    EXPECT_EQ(object.Get_Orders(), nullptr) << int(kind);
    EXPECT_EQ(object.Get_Fleet(), 0) << int(kind);
    EXPECT_FALSE(object.Has_Movement_Credit(1)) << int(kind);
  }
}

TEST_F(Space_Object_Registry, IdleObjectsAreCountedAsTheGameOptionsSay) {
  TShip& ship = Ship();  // may move, has movement left, in fleet 4
  ship.Get_Orders()->Clear();
  ship.Get_Orders()->Add_Order(ORDER_MOVETO, 1, Sector_B, 0);
  struct TCase {
    bool No_Orders, Movement_Left, Not_In_Fleet_Only;
    int Count;
  };
  // The ship has a move order. With movement left as the only condition it counts; limited to
  // ships outside fleets it doesn't, being in fleet 4. With both options off nothing is idle, and
  // with both on the order in its queue rules it out.
  for (const TCase& c : {TCase{false, true, false, 1}, TCase{false, true, true, 0},
                         TCase{false, false, false, 0}, TCase{true, true, false, 0}}) {
    Game_Options->Idle_When_No_Orders = c.No_Orders;
    Game_Options->Idle_When_Movement_Left = c.Movement_Left;
    EXPECT_EQ(Registry().Count_Idle_Movable_Objects(2, c.Not_In_Fleet_Only), c.Count)
        << c.No_Orders << c.Movement_Left << c.Not_In_Fleet_Only;
  }
  // Idle_When_Movement_Left is still true from the last case. The ship now meets both conditions,
  // an empty queue and movement left, and counts.
  Game_Options->Idle_When_No_Orders = true;
  ship.Get_Orders()->Clear();
  EXPECT_EQ(Registry().Count_Idle_Movable_Objects(2, false), 1);
  Game_Options->Idle_When_No_Orders = false;
  // A ship on sentry isn't idle although it has movement left, while the move order in the first
  // case above didn't prevent that.
  ship.Get_Orders()->Add_Order(ORDER_SENTRY, 0, 0, 0);
  EXPECT_EQ(Registry().Count_Idle_Movable_Objects(2, false), 0);
}

TEST_F(Space_Object_Registry, ReplacedDesignsFollowIntoObjectsUnitsAndRefitOrders) {
  auto& group = dynamic_cast<TUnit_Group&>(Object(Space_Object_Kind::Unit_Group));
  group.Get_Cargo()->Add_Unit(3, 8, 9, false, false);
  group.Get_Cargo()->Add_Unit(3, 8, 30, false, false);
  TOrders_List& orders = Orders(5);
  orders.Add_Order(ORDER_REFIT, 0, 0, 30);
  orders.Add_Order(ORDER_REFIT, 0, 0, 9);
  orders.Add_Order(ORDER_ATTACK_OBJECT, 0, 0, 9);
  TLongintList old_ids, new_ids;
  // The lists are paired by place: 9 becomes 12, and 30 is paired with 0, which stands for no new
  // design.
  for (std::int32_t id : {9, 30}) old_ids.Add(id);
  for (std::int32_t id : {12, 0}) new_ids.Add(id);

  Registry().Replace_Design_Ids(2, old_ids, new_ids);
  EXPECT_EQ(Ship().Design_Id, 12);
  EXPECT_EQ(group.Get_Cargo()->Get_Item(1)->Get_Unit_Design_Id(), 12);  // another player's too
  // Without a new design the unit keeps its old one, whereas the refit order to 30 is dropped, as
  // the count of orders below shows.
  EXPECT_EQ(group.Get_Cargo()->Get_Item(2)->Get_Unit_Design_Id(), 30);
  // The ship had four orders: its sentry, the refits to 30 and to 9, and the attack.
  ASSERT_EQ(orders.Get_Count(), 3);  // the sentry, the refit to 12, the attack
  EXPECT_EQ(orders.Get_Order(2)->Type, ORDER_REFIT);
  EXPECT_EQ(orders.Get_Order(2)->Target, 12);
  // The 9 here is the id of an object and not of a design, so it must stay as it is.
  EXPECT_EQ(orders.Get_Order(3)->Target, 9);
}

TEST_F(Space_Object_Registry, AChangeOfOwnerClearsTheOrderQueue) {
  Orders(4).Add_Order(ORDER_MOVETO, 1, Sector_B, 0);
  for (std::int32_t id : {4, 5}) {
    // Empire 1 must not inherit the orders of the former owner. This holds for a colony and a ship
    // alike, and the ship leaves its old owner's fleet as well.
    Object(id).Change_Owner(1);
    EXPECT_EQ(Orders(id).Get_Count(), 0) << id;
  }
  EXPECT_EQ(Ship().Get_Fleet(), 0);
}

TEST_F(Space_Object_Registry, FleetSpeedsGrowWithTheFleetNumbersAndGiveCreditOverThePhases) {
  EXPECT_EQ(Registry().Get_Fleet_Speed_Table_Size(), Fleet_Speed_Table_Start_Size);
  // A fleet number beyond the table's start size. The table grows to ten above it, 25 + 10 = 35,
  // before speeds are looked up by that number.
  Ship().Fleet_Id = 25;
  Ship().Movement_Credit = 0;
  Registry().Compute_Phase_Credits(3);
  EXPECT_EQ(Registry().Get_Fleet_Speed_Table_Size(), 35);
  // No speed was found for these fleets, which -1 tells apart from a speed of 0. Fleet 36 lies
  // past the end of the table and gets the same answer, so callers need not check the range.
  for (std::int32_t fleet : {1, 25, 35}) EXPECT_EQ(Registry().Get_Fleet_Speed(2, fleet), -1);
  EXPECT_EQ(Registry().Get_Fleet_Speed(2, 36), -1);
  EXPECT_DOUBLE_EQ(Ship().Movement_Credit, 2.0);  // its own six points over three phases
  // Takes back the credit given above, so that what is left over doesn't add to the next count.
  Registry().Clear_Movement_Credits_All();
  EXPECT_DOUBLE_EQ(Ship().Movement_Credit, 0);
}

// Per object: its order count, attempted flag, credit and previous place.
std::vector<std::string> Phase_State(const TSpace_Object_List& list) {
  // Texts make a failed comparison readable. An object 5 with two orders, flag 0 and credit 2,
  // last in system 1 at sector 100100, gives "5: 2/0 2.000000 1,100100"; one without a queue has
  // "-" in place of "2/0".
  std::vector<std::string> state;
  for (int n = 1; n <= list.Get_Count(); ++n) {
    const TSpace_Object& object = *list.Get_Object_By_Index(n);
    const TOrders_List* orders = object.Get_Orders();
    const auto* vehicle = dynamic_cast<const TShipBase*>(&object);
    std::int32_t system = 0, sector = 0;
    object.Get_Previous_Location(system, sector);
    state.push_back(
        Int_To_Text(object.Id) + ": " +
        (orders ? Int_To_Text(orders->Get_Count()) + "/" + Int_To_Text(orders->Get_Phase_Flag())
                : "-") +
        " " + std::to_string(vehicle ? vehicle->Movement_Credit : 0) + " " + Int_To_Text(system) +
        "," + Int_To_Text(sector));
  }
  return state;
}

TEST_F(Space_Object_Registry, OpeningAPhaseDoesWhatItsWalksDoOneAfterAnother) {
  const TBytes as_set_up = Saved_Registry(Registry());
  // Both ways must start from the same state, so the registry is loaded anew each time. A failed
  // ASSERT_TRUE in here ends the lambda and not the test.
  const auto prepare = [&] {
    ASSERT_TRUE(Load_Registry(Registry(), as_set_up));
    Orders(5).Add_Order(ORDER_ATTACK_OBJECT, 0, 0, 8);  // on an ownerless object: invalid
    Orders(4).Add_Order(ORDER_ATTACK_OBJECT, 0, 0, 4);
    for (std::int32_t id : {4, 5, 7}) {
      // The flag is not 0 and the sector is not the saved one, so resetting the flag and storing
      // the place both leave a visible difference.
      Orders(id).Set_Phase_Flag(5);
      Object(id).Sector = Sector_C;
    }
  };
  for (const bool remove_invalid : {false, true})
    for (const bool store_previous : {false, true}) {
      prepare();
      // The separate walks run in a fixed order: invalid orders first, then flags, credits and
      // previous places. The single call has to end with the same result for all four settings of
      // its two options.
      if (remove_invalid) Registry().Remove_Invalid_Orders_All();
      Registry().Set_Orders_Phase_Flag_All(0);
      Registry().Compute_Phase_Credits(3);
      if (store_previous) Registry().Store_Previous_Locations_All();
      // A list of texts and not of pointers, since the reload that follows replaces the objects.
      const std::vector<std::string> one_after_another = Phase_State(Registry());
      prepare();
      Registry().Open_Movement_Phase(3, remove_invalid, store_previous);
      EXPECT_EQ(Phase_State(Registry()), one_after_another) << remove_invalid << store_previous;
    }
}

TEST_F(Space_Object_Registry, PlayersObjectsAreDestroyedAndTheirSystemsRebuilt) {
  Registry().Destroy_Player_Objects(2);
  // Destroying only marks the planet and the ship of empire 2; they go with the next batch, like
  // any other marked object.
  EXPECT_EQ(Ids(Registry().Get_Pending_Deletions()), (std::vector<std::int32_t>{4, 5}));
  EXPECT_TRUE(Registry().Delete_Marked_Objects());
  EXPECT_EQ(Registry_Ids(Registry()), (std::vector<std::int32_t>{1, 2, 3, 6, 7, 8}));
  // Two of the eight objects have left the system's own list too, so it holds nothing that the
  // registry no longer has.
  EXPECT_EQ(System(1).Get_Object_Count(), 6);
  EXPECT_EQ(Registry().Count_Player_Ships(2), 0);
}

}  // namespace

// Order entry over a small galaxy: which orders each command appends to the
// selected ships and fleets, when they run at once, the skips of a move, the
// attack, object, cargo and unit answers, colonising a large planet, routes
// and the stellar actions.

#include "game/main/Order_Entry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Host_Interface.h"
#include "core/Struct.h"
#include "empire/CargoItemList.h"
#include "empire/Empire_Fleet.h"
#include "galaxy/ShpOrder.h"
#include "gamedata/Datafile_VehicleUnitTypes.h"
#include "rules/Main_Strings_Sections.h"
#include "tests/galaxy/Space_Object_Test_Fixture.h"
#include "tests/turn/Turn_Test_Support.h"

using namespace Space_Object_Test;
using Turn_Test::Loc;

namespace {

// What the main screen was asked for, and the selection it hands out.
class TTest_Order_Screen : public TOrder_Entry_Screen {
 public:
  TSelected_Items Get_Selected_Items() override { return Selection; }
  void Clear_Pending_Input() override { ++Input_Clears; }
  void Get_Target_Sector_For_Order(const std::string& prompt) override {
    Prompts.push_back(prompt);
  }
  // The two values are left unnamed and dropped, as the tests here check only the title, the ids
  // and the mode.
  void Get_Target_ID_For_Order(const std::string& title, const TLongintList& ids, std::int32_t,
                               std::int32_t, int mode) override {
    Choice_Title = title;
    Choice_Ids.assign(ids.Items(), ids.Items() + ids.Count());
    Choice_Mode = mode;
  }
  void Get_Cargo_Type_For_Order(const TSelected_Items& items) override { Cargo_Items = items; }
  void Get_Unit_Type_For_Order(int mode) override { Unit_Mode = mode; }
  void Get_Attack_Type_For_Order() override { ++Attack_Asks; }
  void Launch_Window_For_Selected_List_Order(std::uint8_t kind, std::int32_t, std::int32_t,
                                             std::int32_t) override {
    Window_Kind = kind;
  }
  void Ship_List_Refresh() override { ++Refreshes; }
  void Run_Selected_Orders() override { ++Runs; }
  void Ask_Yes_No_For_Order(const std::string& title, const std::string& text, std::int32_t tag,
                            std::uint8_t) override {
    Question = {title, text};
    Question_Tag = tag;
  }
  // Shares Question with the yes/no question. Here the second entry is the initial text of the
  // edit field, and the two texts between are dropped.
  void Get_Text_For_Order(const std::string& title, const std::string&, const std::string&,
                          const std::string& initial) override {
    Question = {title, initial};
  }

  void Show_Order_Message(const std::string& title, const std::string& text) override {
    Messages.push_back(title + ": " + text);
  }

  // Adds one item to the selection that Get_Selected_Items hands out. Kinds and Ids run in
  // parallel, and the order of the calls matters: some tests depend on which item comes first.
  void Select(std::uint8_t kind, std::int32_t id) {
    Selection.Kinds.push_back(kind);
    Selection.Ids.push_back(id);
  }

  TSelected_Items Selection;
  std::vector<std::string> Prompts;
  std::string Choice_Title;
  std::vector<std::int32_t> Choice_Ids;
  int Choice_Mode = 0;
  TSelected_Items Cargo_Items;
  int Unit_Mode = 0, Attack_Asks = 0, Window_Kind = 0, Refreshes = 0, Runs = 0, Input_Clears = 0;
  std::vector<std::string> Question;  // title and text of the last question
  std::vector<std::string> Messages;
  std::int32_t Question_Tag = 0;
};

class TSound_Host : public THost {
 public:
  // The vector is borrowed and must live as long as the host is installed, which is why TearDown
  // uninstalls the host before the fixture's Sounds goes.
  explicit TSound_Host(std::vector<int>& sounds) : m_sounds(sounds) {}
  void Play_Sound_Effect(int n) override { m_sounds.push_back(n); }

 private:
  std::vector<int>& m_sounds;
};

// A ship of empire 2 that empire 1 always sees fully.
class TSeen_Ship : public TShip {
 public:
  std::uint8_t Get_Visibility(std::uint16_t) override { return 3; }
  // Returns the same class, so that an object made from this one is still fully seen by empire 1.
  // THold_Ship does the same for its hold.
  std::unique_ptr<TSpace_Object> New_Instance() const override {
    return std::make_unique<TSeen_Ship>();
  }
};

// A ship with a hold for population.
class THold_Ship : public TShip {
 public:
  double Get_Cargo_Capacity_By_Kind(std::uint8_t kind) const override {
    return kind == Cargo_Kind::Population ? 100 : 0;
  }
  std::unique_ptr<TSpace_Object> New_Instance() const override {
    return std::make_unique<THold_Ship>();
  }
};

// Puts a fully seen ship of empire 2 in system 1 and returns its id. An ordinary ship of empire 2
// in the same sector isn't offered as a target, as the attack test shows.
std::int32_t Seen_Enemy(std::int32_t sector) {
  TSeen_Ship ship;
  ship.Owner = 2;
  ship.System = 1;
  ship.Sector = sector;
  return Space_Object_List->Add_Object(ship);
}

// The fields order entry fills.
struct TOrder_Fields {
  std::uint8_t Type;
  std::int32_t System, Location, Target;
  // With these defaults an expected order may stop after Target. {1, 1, there, 0} still claims
  // that both flags and Value_1 are 0 and that Text is empty, because the comparison covers every
  // field.
  std::uint8_t Flag_1 = 0, Flag_2 = 0;
  std::int32_t Value_1 = 0;
  std::string Text = {};
  bool operator==(const TOrder_Fields&) const = default;
};

// GoogleTest finds this function by its name and argument type and uses it to print a failed
// comparison. The casts to int keep the 8-bit fields from being printed as characters.
void PrintTo(const TOrder_Fields& o, std::ostream* out) {
  *out << "{" << int(o.Type) << ", " << o.System << ", " << o.Location << ", " << o.Target << ", "
       << int(o.Flag_1) << ", " << int(o.Flag_2) << ", " << o.Value_1 << ", \"" << o.Text << "\"}";
}

// Seven by seven sectors in each system, all explored by empire 1, whose
// view shows system 1 at its centre sector.
class Order_Entry : public TSpace_Object_Test {
 protected:
  // Order entry is created last, after the grid, the view and the sound host.
  // Current_Sector_Number matters to the tests, as some kinds take their location from it when
  // none is given.
  void SetUp() override {
    TSpace_Object_Test::SetUp();
    Turn_Test::Set_Seven_By_Seven_Grid(*Game_Settings, 65);
    Number_Of_Players = 3;
    System_List->Set_Explored(0, 1);
    Current_System_Number = 1;
    Current_Sector_Number = Loc(0, 0);
    Install_Host(std::make_unique<TSound_Host>(Sounds));
    Entry = std::make_unique<TOrder_Entry>(Screen);
  }
  // Order entry and the host go first, then the globals return to 0, and the base fixture ends the
  // teardown. The unit types are freed here because two tests create them.
  void TearDown() override {
    Entry.reset();
    Install_Host(nullptr);
    Free_Vehicle_Unit_Types();
    Current_System_Number = Current_Sector_Number = 0;
    Number_Of_Players = 0;
    TSpace_Object_Test::TearDown();
  }

  // Keeps the two flags opposite, so that exactly one way of play is in force.
  static void Simultaneous(bool simultaneous) {
    Game_Options->f_simultaneous = simultaneous;
    Game_Options->f_turn_based = !simultaneous;
  }
  // A ship of the owner in system 1 that can move the given steps a turn.
  static std::int32_t Ship(std::int32_t sector, std::uint16_t movement = 3,
                           std::uint16_t owner = 1) {
    TShip ship;
    ship.Owner = owner;
    ship.System = 1;
    ship.Sector = sector;
    const std::int32_t id = Space_Object_List->Add_Object(ship);
    auto& added = dynamic_cast<TShip&>(*Space_Object_List->Get_Object_By_ID(id));
    // Movement is set on the object held by the list, reached through its id, and not on the local
    // ship. The cast to a reference would throw if the list held something other than a ship.
    added.Movement_Maximum = added.Movement_Left = movement;
    return id;
  }
  // A fleet of empire 1 at the sector with two new ships; its id.
  static int Fleet_Of_Two(std::int32_t sector) {
    TEmpire& owner = *Empire_List->Get_Empire(1);
    TFleet fleet(owner);
    fleet.Init_New_Fleet("", 1, sector, 0, owner.Get_Fleets().Fleets_Made);
    const int id = owner.Get_Fleets().Add_Fleet(fleet, true);
    // The ships join after Add_Fleet has given the fleet its id. They stand in the fleet's own
    // sector.
    for (int n = 0; n < 2; ++n)
      Object(Ship(sector)).Set_Fleet(static_cast<std::uint16_t>(id), 1, true, false, false);
    return id;
  }
  static std::vector<std::int32_t> Members(int fleet) {
    TLongintList ids;
    Empire_List->Get_Empire(1)->Get_Fleets().Get_Fleet(fleet)->Get_Member_Ids(ids, false);
    return {ids.Items(), ids.Items() + ids.Count()};
  }
  static TSpace_Object& Object(std::int32_t id) { return *Space_Object_List->Get_Object_By_ID(id); }
  // Copies the queue into plain values that can be compared as a whole. Orders are numbered from
  // 1, hence the loop up to and including the count.
  static std::vector<TOrder_Fields> Orders(std::int32_t id) {
    std::vector<TOrder_Fields> fields;
    const TOrders_List& orders = *Object(id).Get_Orders();
    for (int n = 1; n <= orders.Get_Count(); ++n) {
      const TOrder& o = *orders.Get_Order(n);
      fields.push_back(
          {o.Type, o.System, o.Location, o.Target, o.Flag_1, o.Flag_2, o.Value_1, o.Text});
    }
    return fields;
  }
  static std::string Tact(int entry) { return Text(Sec::GameTactCommands, entry); }

  TTest_Order_Screen Screen;
  std::vector<int> Sounds;
  std::unique_ptr<TOrder_Entry> Entry;
};

// Seven kinds, three selections and two ways of play make 42 runs. A selected fleet passes the
// orders to its members, and the orders run at once only when play is turn by turn.
TEST_F(Order_Entry, EachKindAppendsItsOrdersToShipsAndFleetsAndRunsThemOnlyTurnBased) {
  struct TCase {
    std::uint8_t Kind;
    std::int32_t Value;
    std::int32_t Sector;  // given with the command; 0 asks for none
    std::vector<TOrder_Fields> Appended;
    bool Sound;
  };
  const std::int32_t there = Loc(2, 1);
  // Kind 19 shows a move put in front of the order itself. Kinds 10 and 46 are given no sector and
  // take system 1 and the centre sector from the view, while kind 78 takes only the system. For
  // kind 2 the value 4 ends up as the target.
  const std::vector<TCase> cases = {
      {1, 0, there, {{1, 1, there, 0}}, true},
      {2, 4, 0, {{2, 0, 0, 4}}, false},
      {19, 0, there, {{1, 1, there, 0}, {19, 1, there, 0}}, false},
      {25, 0, 0, {{25, 0, 0, 0}}, false},
      {78, 0, 0, {{78, 1, 0, 0}}, false},
      {10, 0, 0, {{10, 1, Loc(0, 0), 0}}, false},
      {46, 0, 0, {{46, 1, Loc(0, 0), 0}}, false},
  };
  enum { Ship_Only, Fleet_Only, Both };
  for (const TCase& c : cases)
    for (const int selection : {Ship_Only, Fleet_Only, Both})
      for (const bool simultaneous : {false, true}) {
        SCOPED_TRACE(testing::Message() << "kind " << int(c.Kind) << ", selection " << selection
                                        << ", simultaneous " << simultaneous);
        // Every combination starts from an empty galaxy, no fleets and a fresh screen, since
        // counts and queues would otherwise add up.
        Space_Object_List->Free_All_Objects();
        Empire_List->Get_Empire(1)->Get_Fleets().Clear();
        Screen = TTest_Order_Screen{};
        Sounds.clear();
        Simultaneous(simultaneous);
        TEmpire_Options& options = Empire_List->Get_Empire(1)->Get_Options();
        // With its confirmation on, kind 10 would stop at a yes/no question, as a later test
        // shows. Both options are switched off so that the orders are appended straight away.
        options.Confirm_Order_10 = options.Confirm_Order_46 = false;
        std::vector<std::int32_t> ordered;
        if (selection != Fleet_Only) {
          ordered.push_back(Ship(Loc(0, 0)));
          Screen.Select(Selected_Object_Item, ordered.back());
        }
        if (selection != Ship_Only) {
          // The fleet stands away from the sector in view, so an expected location of Loc(0, 0)
          // proves that kinds 10 and 46 use the view and not the place of the ship.
          const int fleet = Fleet_Of_Two(Loc(-1, 0));
          Screen.Select(Selected_Fleet_Item, fleet);
          for (const std::int32_t member : Members(fleet)) ordered.push_back(member);
        }
        // The system goes along only when a sector does; a pair of zeros means that no place was
        // given.
        Entry->TactGameCommands_Start_Order(c.Kind, c.Value, c.Sector ? 1 : 0, c.Sector);
        for (const std::int32_t id : ordered) EXPECT_EQ(Orders(id), c.Appended) << id;
        EXPECT_EQ(Screen.Runs, simultaneous ? 0 : 1);
        EXPECT_EQ(Sounds, c.Sound ? std::vector<int>{39} : std::vector<int>{});
        EXPECT_TRUE(Screen.Prompts.empty());
        EXPECT_EQ(Screen.Refreshes, 1);
      }
}

// Without a sector the command only prompts and stays pending. The queue stays empty and nothing
// runs until the click brings the place.
TEST_F(Order_Entry, ASectorIsAskedWithTheKindsPromptAndTheClickCompletesTheOrder) {
  const std::int32_t ship = Ship(Loc(0, 0));
  Screen.Select(Selected_Object_Item, ship);
  Entry->TactGameCommands_Start_Order(1, 0, 0, 0);
  EXPECT_EQ(Screen.Prompts, std::vector<std::string>{Tact(1)});
  EXPECT_TRUE(Orders(ship).empty());
  EXPECT_EQ(Screen.Runs, 0);
  Entry->TactGameCommands_Set_Order_Target_Location(1, Loc(1, 1));
  EXPECT_EQ(Orders(ship), (std::vector<TOrder_Fields>{{1, 1, Loc(1, 1), 0}}));
  EXPECT_EQ(Screen.Runs, 1);
}

// With the value 0 the waypoints are offered by number, and the choice is put even while the list
// is empty. The chosen number becomes the order's target.
TEST_F(Order_Entry, AWaypointOrderWithoutANumberOffersTheWaypointsThatAreSet) {
  const std::int32_t ship = Ship(Loc(0, 0));
  Screen.Select(Selected_Object_Item, ship);
  Entry->TactGameCommands_Start_Order(2, 0, 0, 0);
  EXPECT_EQ(Screen.Choice_Mode, Target_Choice_Mode::Waypoints);
  EXPECT_EQ(Screen.Choice_Title, Tact(2));
  EXPECT_TRUE(Screen.Choice_Ids.empty());
  // The two waypoints lie in different systems and leave gaps in the numbering, so {3, 7} shows
  // that the ids are waypoint numbers and not positions in a list.
  Empire_List->Get_Empire(1)->Set_Waypoint(3, "Gate", 2, Loc(1, 1));
  Empire_List->Get_Empire(1)->Set_Waypoint(7, "Rim", 1, Loc(-1, 1));
  Entry->TactGameCommands_Start_Order(2, 0, 0, 0);
  EXPECT_EQ(Screen.Choice_Ids, (std::vector<std::int32_t>{3, 7}));
  EXPECT_TRUE(Orders(ship).empty());
  Entry->TactGameCommands_Set_Order_Target_Object(7);
  EXPECT_EQ(Orders(ship), (std::vector<TOrder_Fields>{{2, 0, 0, 7}}));
  // Choosing the waypoint plays the sound, whereas the same kind given with its number in the
  // first test is silent.
  EXPECT_EQ(Sounds, std::vector<int>{39});
  Entry->TactGameCommands_Start_Order(2, -1, 0, 0);  // a negative number does nothing
  EXPECT_EQ(Orders(ship).size(), 1u);
}

// The idle flag skips a ship that is at the target with an empty queue, the immobile flag one with
// no movement, and the last flag one that is at the target whatever its queue holds. With no flag
// set, even an immobile ship at the target gets the move.
TEST_F(Order_Entry, TheSkipFlagsOfAMoveLeaveOutTheFirstShipOnly) {
  struct TCase {
    const char* Name;
    bool Idle, Immobile, There;  // skip flags
    std::int32_t First_Sector;   // of the first ship
    bool First_Has_Orders, First_Cannot_Move;
    bool First_Ordered;
  };
  const std::int32_t target = Loc(1, 0);
  const std::vector<TCase> cases = {
      {"there and idle", true, true, false, target, false, false, false},
      {"there with orders", true, true, false, target, true, false, true},
      {"elsewhere and idle", true, true, false, Loc(-1, 0), false, false, true},
      {"immobile", false, true, false, Loc(-1, 0), false, true, false},
      {"there, skip there", false, false, true, target, true, false, false},
      {"no flags", false, false, false, target, false, true, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Space_Object_List->Free_All_Objects();
    Screen = TTest_Order_Screen{};
    const std::int32_t first = Ship(c.First_Sector, c.First_Cannot_Move ? 0 : 3);
    // The second ship can move and stands elsewhere, so no flag applies to it. It must be ordered
    // in each case, which shows that a skip concerns one ship and doesn't end the loop.
    const std::int32_t second = Ship(Loc(-2, 0));
    if (c.First_Has_Orders) Object(first).Get_Orders()->Add_Order(ORDER_SENTRY, 0, 0, 0);
    Screen.Select(Selected_Object_Item, first);
    Screen.Select(Selected_Object_Item, second);
    // Cleared after the preparations, so that a 1 afterwards can only come from Create_Order.
    Object(first).Changed = Object(second).Changed = 0;
    EXPECT_TRUE(Entry->Create_Order(1, 1, target, 0, c.Idle, c.Immobile, c.There));
    // For "there with orders" the sum is 1 + 1 = 2, the sentry order and the move; for "there,
    // skip there" it is 1 + 0 = 1.
    EXPECT_EQ(Orders(first).size(), (c.First_Has_Orders ? 1u : 0u) + (c.First_Ordered ? 1 : 0));
    EXPECT_EQ(Object(first).Changed, c.First_Ordered ? 1 : 0);
    EXPECT_EQ(Orders(second), (std::vector<TOrder_Fields>{{1, 1, target, 0}}));
    EXPECT_EQ(Object(second).Changed, 1);
  }
  // A fresh screen has an empty selection, and Create_Order reports this with false. In the cases
  // above it returned true even when the first ship was skipped.
  Screen = TTest_Order_Screen{};
  EXPECT_FALSE(Entry->Create_Order(1, 1, target));  // nothing selected
}

// Turn by turn the attack type isn't asked for, and the kind is chosen for each ship: the one
// already in the sector gets 4, the other 3. In simultaneous play the question comes first and
// both get 3.
TEST_F(Order_Entry, AnAttackOnTheSectorAShipStandsInBecomesKind4UnlessSimultaneous) {
  const std::int32_t target = Loc(1, 0);
  for (const bool simultaneous : {false, true}) {
    SCOPED_TRACE(simultaneous);
    Space_Object_List->Free_All_Objects();
    Screen = TTest_Order_Screen{};
    Simultaneous(simultaneous);
    const std::int32_t standing = Ship(target), elsewhere = Ship(Loc(0, 0));
    Screen.Select(Selected_Object_Item, standing);
    Screen.Select(Selected_Object_Item, elsewhere);
    Entry->TactGameCommands_Start_Order(3, 0, 1, target);
    EXPECT_EQ(Screen.Attack_Asks, simultaneous ? 1 : 0);
    if (simultaneous) Entry->Set_Order_Attack_Type_Text(Text(Sec::GeneralSelection, 36));
    EXPECT_EQ(Orders(standing),
              (std::vector<TOrder_Fields>{{std::uint8_t(simultaneous ? 3 : 4), 1, target, 0}}));
    EXPECT_EQ(Orders(elsewhere), (std::vector<TOrder_Fields>{{3, 1, target, 0}}));
  }
}

// The answer "object" leads on to a choice among enemies in the sector that are fully seen, and
// the order, of kind 11, names only its target, without system or location.
TEST_F(Order_Entry, AnAttackOnAnObjectAsksWhichEnemyAndAppendsNothingWithoutOne) {
  Simultaneous(true);
  const std::int32_t target = Loc(1, 0), empty = Loc(-1, 1);
  const std::int32_t ship = Ship(Loc(0, 0));
  const std::int32_t enemy_1 = Seen_Enemy(target), enemy_2 = Seen_Enemy(target);
  Ship(target, 3, 2);  // an enemy not seen fully
  Ship(target);        // our own is no target
  Screen.Select(Selected_Object_Item, ship);

  Entry->TactGameCommands_Start_Order(3, 0, 1, target);
  Entry->Set_Order_Attack_Type_Text(Text(Sec::GeneralSelection, 38));
  EXPECT_EQ(Screen.Choice_Ids, (std::vector<std::int32_t>{enemy_1, enemy_2}));
  EXPECT_EQ(Screen.Choice_Title, Tact(54));
  EXPECT_EQ(Screen.Choice_Mode, Target_Choice_Mode::Space_Objects);
  EXPECT_TRUE(Orders(ship).empty());
  Entry->TactGameCommands_Set_Order_Target_Object(enemy_2);
  EXPECT_EQ(Orders(ship), (std::vector<TOrder_Fields>{{11, 0, 0, enemy_2}}));

  // The queue and the recorded choice are emptied, so that the checks for the empty sector can't
  // pass or fail on what the first attack left behind.
  Object(ship).Get_Orders()->Clear();
  Screen.Choice_Ids.clear();
  Entry->TactGameCommands_Start_Order(3, 0, 1, empty);
  // The attack type can also be given by number. With no enemy in the sector the order ends
  // without a question and nothing stays pending.
  Entry->TactGameCommands_Set_Order_Attack_Type(2);
  EXPECT_TRUE(Screen.Choice_Ids.empty());
  EXPECT_TRUE(Orders(ship).empty());
  EXPECT_EQ(Entry->Pending().Order_Type, 0);  // failed
  Entry->TactGameCommands_Start_Order(3, 0, 1, empty);
  // A text that matches no attack type is ignored. The order keeps waiting, unlike the valid
  // answer above that found no target.
  Entry->Set_Order_Attack_Type_Text("Attack everything");
  EXPECT_EQ(Entry->Pending().Order_Type, 3);  // no answer yet
}

// The same command is given before and after system 2 is explored. Unexplored, it appends nothing.
// Explored, the single warp point in the sector is taken without a question, and the move there
// comes before the order to enter.
TEST_F(Order_Entry, TargetObjectsNeedAnExploredSystemAndOneCandidateAnswersAtOnce) {
  auto point = Create_Space_Object_Of_Kind(Space_Object_Kind::Warp_Point);
  point->System = 2;
  point->Sector = Loc(1, 0);
  point->Set_Warp_Point_Values(Warp_Type, 1, Loc(0, 0));
  const std::int32_t warp = Space_Object_List->Add_Object(*point);
  const std::int32_t ship = Ship(Loc(0, 0));
  Screen.Select(Selected_Object_Item, ship);
  for (const bool explored : {false, true}) {
    SCOPED_TRACE(explored);
    Object(ship).Get_Orders()->Clear();
    System(2).Set_Explored_By_Player(1, explored);
    Entry->TactGameCommands_Start_Order(5, 0, 2, Loc(1, 0));
    EXPECT_EQ(Orders(ship),
              explored ? (std::vector<TOrder_Fields>{{1, 2, Loc(1, 0), 0}, {5, 2, Loc(1, 0), warp}})
                       : std::vector<TOrder_Fields>{});
    EXPECT_TRUE(Screen.Choice_Ids.empty());
  }
}

// For kinds that act on an object, a sector without one brings a single message and ends the
// order, so a later click can't complete it.
TEST_F(Order_Entry, ASectorWithNothingTheKindActsOnSaysSoAndAppendsNothing) {
  const std::int32_t ship = Ship(Loc(0, 0));
  Screen.Select(Selected_Object_Item, ship);
  const std::string said = Tact(98) + ": " + Tact(103);
  // Enter a warp point, colonise, pick up and drop cargo, destroy a planet.
  for (const std::uint8_t kind : {5, 6, 8, 9, 22}) {
    SCOPED_TRACE(int(kind));
    Screen.Messages.clear();
    Entry->TactGameCommands_Start_Order(kind, 0, 1, Loc(1, 1));
    EXPECT_TRUE(Object(ship).Get_Orders()->Get_Count() == 0);
    EXPECT_EQ(Screen.Messages, std::vector<std::string>{said});
    EXPECT_EQ(Entry->Pending().Order_Type, 0) << "the order ends";
  }
  Screen.Messages.clear();
  // The counterpart: the same empty sector is a good target for a move, so no message appears.
  Entry->TactGameCommands_Start_Order(1, 0, 1, Loc(1, 1));
  EXPECT_TRUE(Screen.Messages.empty()) << "a move needs no object";
}

// The range comes from the ship's ability with the value "3". Seen from system 1 at column 0,
// systems 2, 3 and 4 are 3, 6 and 2 away, so 2 and 4 are offered and the ship's own system is not.
// A distance equal to the range still counts.
TEST_F(Order_Entry, AWarpPointIsOpenedToASystemWithinTheFirstShipsReach) {
  System_List->Set_Count(4);
  System_List->Set_Explored(0, 1);
  const std::int32_t x[] = {0, 3, 6, 2};  // systems 1..4 along one map row
  // System ids start at 1 and the array at 0, hence the shift.
  for (int id = 1; id <= 4; ++id) System(id).Map_X = x[id - 1];
  const std::int32_t ship = Ship(Loc(0, 0));
  Object(ship).Get_Inherent_Abilities().Add_Ability(TAbility_Test::Ability(189, 1, "3"));
  Screen.Select(Selected_Object_Item, ship);
  Entry->TactGameCommands_Start_Order(17, 0, 1, Loc(1, 0));
  EXPECT_EQ(Screen.Choice_Ids, (std::vector<std::int32_t>{2, 4}));
  EXPECT_EQ(Screen.Choice_Mode, Target_Choice_Mode::Star_Systems);
  EXPECT_EQ(Screen.Choice_Title, Tact(91));
  Entry->TactGameCommands_Set_Order_Target_Object(4);
  // The target is the id of the chosen system, while the location is where the warp point opens.
  // The ship moves there first.
  EXPECT_EQ(Orders(ship),
            (std::vector<TOrder_Fields>{{1, 1, Loc(1, 0), 0}, {17, 1, Loc(1, 0), 4}}));
  EXPECT_TRUE(Sounds.empty());
}

// Both ships start at column -3 and the planet lies at column 1. A small planet is entered at its
// own sector; for the broad one the goal is the edge facing the ships.
TEST_F(Order_Entry, ColonisingALargePlanetHeadsForItsNearestEdgeSector) {
  Add_Type(Stellar_Kind::Planet, 3.0f, 12, "world", "Broad World", 3, 0);
  // The new type is the last one, so its index equals the count. This must be read before another
  // type is added.
  const std::uint16_t broad_type = static_cast<std::uint16_t>(Stellar_Object_Type_Count);
  Current_Sector_Number = Loc(-3, 0);
  THold_Ship with_hold;
  with_hold.Owner = 1;
  with_hold.System = 1;
  with_hold.Sector = Loc(-3, 0);
  const std::int32_t ship = Space_Object_List->Add_Object(with_hold);
  const std::int32_t holdless = Ship(Loc(-3, 0));
  Screen.Select(Selected_Object_Item, ship);
  Screen.Select(Selected_Object_Item, holdless);
  for (const bool broad : {false, true}) {
    SCOPED_TRACE(broad);
    TPlanet planet;
    planet.System = 1;
    planet.Sector = Loc(1, 0);
    planet.Set_Stellar_Type(broad ? broad_type : std::uint16_t{Rock_Type});
    const std::int32_t id = Space_Object_List->Add_Object(planet);
    Object(ship).Get_Orders()->Clear();
    Object(holdless).Get_Orders()->Clear();
    Entry->TactGameCommands_Start_Order(6, 0, 1, Loc(1, 0));
    const std::vector<TOrder_Fields> orders = Orders(ship);
    ASSERT_EQ(orders.size(), 3u);
    EXPECT_EQ(orders[0], (TOrder_Fields{8, 0, 0, 0, 1})) << "a hold takes on population first";
    // The goal is read from the result, as more than one sector could meet the distances checked
    // below. The colonise order must carry the same place as the move, not the planet's centre.
    const std::int32_t move = orders[1].Location;
    EXPECT_EQ(orders[1], (TOrder_Fields{1, 1, move, 0}));
    EXPECT_EQ(orders[2], (TOrder_Fields{6, 1, move, id}));
    EXPECT_EQ(Orders(holdless), (std::vector<TOrder_Fields>{orders[1], orders[2]}))
        << "a ship without a hold picks nothing up";
    if (broad) {
      // Ship and planet are 4 sectors apart, so 2 from each puts the goal halfway, on the near
      // side of the planet.
      EXPECT_EQ(TGame_Settings::Get_Location_Distance(move, Loc(1, 0)), 2);
      EXPECT_EQ(TGame_Settings::Get_Location_Distance(move, Loc(-3, 0)), 2);
    } else {
      EXPECT_EQ(move, Loc(1, 0));
    }
    // The planet must go before the next pass, or the sector would hold two planets and the target
    // would no longer be unique. Marking comes first, then the removal of what is marked.
    Space_Object_List->Mark_Object_For_Deletion(id);
    Space_Object_List->Delete_Marked_Objects();
  }
}

// Each click but the last brings a prompt for the next point, numbered 2, 3 and 4. The fourth
// point is the sector in view, where the route began, and so closes it: only then do the repeat
// flag, the sound, the single run and the end of the pending order follow.
TEST_F(Order_Entry, ARouteClosingOnTheCurrentSectorRepeatsItsMoves) {
  const std::int32_t ship = Ship(Loc(0, 0));
  Screen.Select(Selected_Object_Item, ship);
  Entry->TactGameCommands_Start_Order(38, 0, 0, 0);
  const std::vector<std::int32_t> points = {Loc(1, 0), Loc(2, 0), Loc(2, 1), Loc(0, 0)};
  for (const std::int32_t point : points)
    Entry->TactGameCommands_Set_Order_Target_Location(1, point);
  EXPECT_EQ(Screen.Prompts,
            (std::vector<std::string>{Tact(10), Tact(51) + " 2 " + Tact(52),
                                      Tact(51) + " 3 " + Tact(52), Tact(51) + " 4 " + Tact(52)}));
  std::vector<TOrder_Fields> moves;
  for (const std::int32_t point : points) moves.push_back({1, 1, point, 0});
  EXPECT_EQ(Orders(ship), moves);
  EXPECT_TRUE(Object(ship).Get_Orders()->Get_Repeat());
  EXPECT_EQ(Sounds, std::vector<int>{39});
  EXPECT_EQ(Screen.Runs, 1);
  EXPECT_EQ(Entry->Pending().Order_Type, 0);
}

// The first selected item decides. A ship with the ability gives its second value, 4, to an order
// of kind 80 that precedes the action; a fleet in first place stops the command, even for the
// capable ship selected after it.
TEST_F(Order_Entry, AStellarActionTakesItsRangeFromTheFirstShipAndNothingFromAFleet) {
  auto star = Make_Object(Space_Object_Kind::Star);
  star->Sector = Loc(2, 0);
  const std::int32_t star_id = Space_Object_List->Add_Object(*star);
  const std::int32_t ship = Ship(Loc(0, 0));
  Object(ship).Get_Inherent_Abilities().Add_Ability(TAbility_Test::Ability(159, 1, "1", "4"));
  // The fleet must come first in this loop. The ship is kept between the passes and its queue
  // isn't cleared, so the orders of the successful pass would spoil the check for an empty one.
  for (const bool fleet_first : {true, false}) {
    SCOPED_TRACE(fleet_first);
    Screen = TTest_Order_Screen{};
    Empire_List->Get_Empire(1)->Get_Fleets().Clear();
    const int fleet = Fleet_Of_Two(Loc(-1, 0));
    if (fleet_first) Screen.Select(Selected_Fleet_Item, fleet);
    Screen.Select(Selected_Object_Item, ship);
    Entry->TactGameCommands_Start_Order(24, 0, 1, Loc(2, 0));
    EXPECT_EQ(Orders(ship), fleet_first ? std::vector<TOrder_Fields>{}
                                        : (std::vector<TOrder_Fields>{
                                              {80, 1, Loc(2, 0), 4}, {24, 1, Loc(2, 0), star_id}}));
    EXPECT_TRUE(Orders(Members(fleet).front()).empty());
    EXPECT_EQ(Screen.Runs, fleet_first ? 0 : 1);
  }
}

// An answer can name a class of cargo, a unit type or a line for one carried item, and each fills
// the order differently. The move to the depot's sector goes in front every time.
TEST_F(Order_Entry, CargoAnswersGiveAClassAUnitTypeOrOneCarriedItem) {
  Vehicle_Unit_Types = std::make_unique<TVehicle_Unit_Types>();
  for (const char* name : {"Fighter", "Trooper"}) Vehicle_Unit_Types->Add_Type(name);
  const std::int32_t ship = Ship(Loc(0, 0));
  Object(ship).Get_Cargo()->Add_Population(1, 2, 50, 0, 0, false);
  const std::int32_t depot = Ship(Loc(1, 0));
  Screen.Select(Selected_Object_Item, ship);

  // Carried items follow a separator at the end of the list. With one population aboard, the last
  // line is that item and the line before it the separator.
  const std::vector<std::string> lines = TOrder_Entry::Cargo_Type_Lines(Screen.Selection);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2], "-----------------------------");
  const std::string people = lines.back();
  EXPECT_EQ(people, Order_Target_Class_Name(1) + " - " +
                        Object(ship).Get_Cargo()->Get_Item(1)->Get_Description());

  struct TCase {
    std::string Answer;
    TOrder_Fields Cargo_Order;
  };
  const std::string description = Object(ship).Get_Cargo()->Get_Item(1)->Get_Description();
  // The class goes into Flag_1. A unit type adds Flag_2, 8 for the first type, and is found
  // whatever its case; the carried item has class 1 and adds Value_1 and its description.
  const std::vector<TCase> cases = {
      {"fighter", {9, 1, Loc(1, 0), depot, 3, 8}},
      {Order_Target_Class_Name(4), {9, 1, Loc(1, 0), depot, 4, 0}},
      {people, {9, 1, Loc(1, 0), depot, 1, 0, 2, description}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Answer);
    Object(ship).Get_Orders()->Clear();
    Entry->TactGameCommands_Start_Order(9, 0, 1, Loc(1, 0));
    EXPECT_EQ(Screen.Cargo_Items.Ids, Screen.Selection.Ids);
    // An unknown answer neither ends the order nor appends anything, so the valid answer after it
    // completes the same command.
    Entry->TactGameCommands_Set_Order_Cargo_Type("nothing by this name");
    EXPECT_EQ(Entry->Pending().Order_Type, 9);  // still waits for an answer
    Entry->TactGameCommands_Set_Order_Cargo_Type(c.Answer);
    EXPECT_EQ(Orders(ship), (std::vector<TOrder_Fields>{{1, 1, Loc(1, 0), 0}, c.Cargo_Order}));
  }
}

// The ship is idle and already in the target sector, so the move is skipped and the launch stands
// alone in the queue.
TEST_F(Order_Entry, AUnitTypeAnswerLaunchesAfterAMoveThatSkipsIdleShipsThere) {
  Vehicle_Unit_Types = std::make_unique<TVehicle_Unit_Types>();
  for (const char* name : {"Fighter", "Trooper", "trooper"}) Vehicle_Unit_Types->Add_Type(name);
  const std::int32_t ship = Ship(Loc(1, 0));
  Screen.Select(Selected_Object_Item, ship);
  Entry->TactGameCommands_Start_Order(34, 0, 1, Loc(1, 0));
  EXPECT_EQ(Screen.Unit_Mode, 2);
  Entry->Set_Order_Unit_Type_Text("Cruiser");
  EXPECT_TRUE(Orders(ship).empty());
  // Case is ignored, so the second and third types both match. The third wins and gives Flag_2 the
  // value 10, where the first type gave 8 in the cargo test.
  Entry->Set_Order_Unit_Type_Text("TROOPER");  // the last of the matching types
  EXPECT_EQ(Orders(ship), (std::vector<TOrder_Fields>{{34, 1, Loc(1, 0), 0, 3, 10}}));
}

}  // namespace

// The question must show the same text that Confirmation_Amounts_Text gives for the kind, and its
// tag carries the kind itself. Nothing is appended while it is open.
TEST_F(Order_Entry, AConfirmationSumsTheScrapValuesAndOnlyItsAcceptanceGivesTheOrder) {
  const std::int32_t first = Ship(Loc(0, 0)), second = Ship(Loc(1, 0));
  Screen.Select(Selected_Object_Item, first);
  Screen.Select(Selected_Object_Item, second);
  Entry->TactGameCommands_Start_Order(10, 0, 0, 0);
  ASSERT_EQ(Screen.Question.size(), 2u);
  EXPECT_EQ(Screen.Question[0], Tact(39));
  EXPECT_EQ(Screen.Question[1], Entry->Confirmation_Amounts_Text(10));
  EXPECT_EQ(Screen.Question_Tag, 10);
  // A refusal appends nothing but doesn't drop the command, as the acceptance that follows still
  // gives it. Only the acceptance clears the pending order.
  Entry->TactGameCommands_Set_Order_OK_Value(false);
  EXPECT_TRUE(Orders(first).empty());
  Entry->TactGameCommands_Set_Order_OK_Value(true);
  EXPECT_EQ(Orders(first), (std::vector<TOrder_Fields>{{10, 1, Loc(0, 0), 0}}));
  // The second ship stands at Loc(1, 0), yet its order carries Loc(0, 0) too, since the place
  // comes from the sector in view.
  EXPECT_EQ(Orders(second), Orders(first));
  EXPECT_EQ(Screen.Runs, 1);
  EXPECT_EQ(Entry->Pending().Order_Type, 0);
}

// Unlike the other answers, a name takes effect at once and leaves kind 37 pending, so the second
// name replaces the first without a new command.
TEST_F(Order_Entry, RenamingKeepsTheOrderPendingSoASecondAnswerRenamesAgain) {
  const std::int32_t ship = Ship(Loc(0, 0));
  Screen.Select(Selected_Object_Item, ship);
  Entry->TactGameCommands_Start_Order(37, 0, 0, 0);
  ASSERT_EQ(Screen.Question.size(), 2u);
  EXPECT_EQ(Screen.Question[0], Tact(25));
  for (const char* name : {"Wayfarer", "Lantern"}) {
    Entry->TactGameCommands_Set_Order_Edit_Text(name);
    EXPECT_EQ(Object(ship).Get_Name(), name);
  }
  EXPECT_EQ(Entry->Pending().Order_Type, 37);
}

// Command 6 empties a queue of one order and leaves a queue of two alone. Command 5 treats the
// fleet as a unit: if any member repeats, all stop, and if none does, all start.
TEST_F(Order_Entry, SetCommandsClearShortQueuesAndInvertTheRepeatFlagOfAFleetAsOne) {
  const std::int32_t ship = Ship(Loc(0, 0));
  Screen.Select(Selected_Object_Item, ship);
  TOrders_List& orders = *Object(ship).Get_Orders();
  for (const int count : {1, 2}) {
    orders.Clear();
    for (int n = 0; n < count; ++n) orders.Add_Order(1, 1, Loc(1, 0), 0);
    Entry->Give_Set_Command(6);
    EXPECT_EQ(orders.Get_Count(), count == 1 ? 0 : 2) << count;
  }
  // A fresh screen drops the single ship from the selection, so command 5 reaches the fleet alone.
  Screen = TTest_Order_Screen{};
  const int fleet = Fleet_Of_Two(Loc(-1, 0));
  Screen.Select(Selected_Fleet_Item, fleet);
  const std::vector<std::int32_t> members = Members(fleet);
  struct TCase {
    bool First, Second, After;
  };
  // The mixed case {false, true} tells the rule apart from inverting ship by ship, which would
  // give {true, false}. Both flags are set again before each command, so the cases don't build on
  // one another.
  for (const TCase& c :
       {TCase{true, true, false}, TCase{false, true, false}, TCase{false, false, true}}) {
    Object(members[0]).Get_Orders()->Set_Repeat(c.First);
    Object(members[1]).Get_Orders()->Set_Repeat(c.Second);
    Entry->Give_Set_Command(5);
    for (const std::int32_t id : members)
      EXPECT_EQ(Object(id).Get_Orders()->Get_Repeat(), c.After) << c.First << c.Second;
  }
}

// Order entry's switchable mode and refit over a small galaxy: the modes,
// messages and sounds of switching it on and off for ships and fleets
// under treaties and alliance rules, and the refit of the ticked ships to a
// design chosen among the current empire's candidates.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Host_Interface.h"
#include "empire/Alliance.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Fleet.h"
#include "empire/Politics_Parties.h"
#include "empire/Politics_PoliticalStatus.h"
#include "empire/Politics_TreatyElements.h"
#include "galaxy/ShpOrder.h"
#include "game/main/Order_Entry.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "tests/turn/EndTurn_Test_Fixture.h"
#include "turn/GameOptions.h"

namespace {

using namespace End_Turn_Test;

// What order entry asked of the main screen.
class TSet_Command_Screen : public TOrder_Entry_Screen {
 public:
  TSelected_Items Get_Selected_Items() override { return Selection; }
  void Clear_Pending_Input() override {}
  void Get_Target_Sector_For_Order(const std::string&) override {}
  // The ids are copied into a vector because the list is only lent for the call, and a vector
  // compares directly with the expected ids.
  void Get_Target_ID_For_Order(const std::string& title, const TLongintList& ids,
                               std::int32_t value_1, std::int32_t value_2, int mode) override {
    Choice = {title, std::vector<std::int32_t>(ids.Items(), ids.Items() + ids.Count()), value_1,
              value_2, mode};
  }
  void Get_Cargo_Type_For_Order(const TSelected_Items&) override {}
  void Get_Unit_Type_For_Order(int) override {}
  void Get_Attack_Type_For_Order() override {}
  void Launch_Window_For_Selected_List_Order(std::uint8_t, std::int32_t, std::int32_t,
                                             std::int32_t) override {}
  void Ship_List_Refresh() override {}
  void Run_Selected_Orders() override { ++Runs; }
  // The text is dropped. The refit test compares what remains, object first, with {first, 4}.
  void Get_Options_For_Order(std::int32_t object, std::int32_t kind, const std::string&) override {
    Options = {object, kind};
  }
  // Joins title and text with a colon and a space, the form that Message() in the fixture builds,
  // so the two must change together.
  void Show_Order_Message(const std::string& title, const std::string& text) override {
    Messages.push_back(title + ": " + text);
  }

  // The defaults stand for a question that was never put: an empty Title is how the last test sees
  // that no design choice was asked for.
  struct TChoice {
    std::string Title;
    std::vector<std::int32_t> Ids;
    std::int32_t Value_1 = 0, Value_2 = 0;
    int Mode = 0;
  };
  TSelected_Items Selection;
  TChoice Choice;
  std::vector<std::int32_t> Options;
  std::vector<std::string> Messages;
  int Runs = 0;
};

class TSet_Command_Sound_Host : public THost {
 public:
  // Keeps a reference to the caller's vector, which must outlive the installed host. The fixture
  // therefore uninstalls the host in TearDown, before its Sounds member is destroyed.
  explicit TSet_Command_Sound_Host(std::vector<int>& sounds) : m_sounds(sounds) {}
  void Play_Sound_Effect(int n) override { m_sounds.push_back(n); }

 private:
  std::vector<int>& m_sounds;
};

// A ship whose hull can always switch to the dormant mode and stays in it
// (the hull has no crew that a recalculation would find missing).
class TSwitchable_Ship : public TShip {
 public:
  bool Can_Go_Dormant() const override { return true; }
  void Recalculate_Values() override {}
  // Returns this same class, so that an object made from a switchable ship keeps the overrides
  // above. A plain TShip here would bring back the base answers.
  std::unique_ptr<TSpace_Object> New_Instance() const override {
    return std::make_unique<TSwitchable_Ship>();
  }
};

class Order_Entry_Set_Commands : public TEnd_Turn_Test {
 protected:
  // The base fixture comes first because designs and empires rest on it. Order entry is built
  // last, once the empire number, options, sound host and design it may work with are in place.
  void SetUp() override {
    TEnd_Turn_Test::SetUp();
    Current_Empire_Number = 1;
    Alliance_List = std::make_unique<TAlliance_List>();
    Game_Options = std::make_unique<TGame_Options>();
    Game_Options->f_turn_based = false;
    Game_Options->f_simultaneous = true;
    Install_Host(std::make_unique<TSet_Command_Sound_Host>(Sounds));
    Design = Add_Design("Escort", {1, 2});
    Entry = std::make_unique<TOrder_Entry>(Screen);
  }
  // Undoes SetUp from the end: order entry goes before the host and the globals, and the base
  // fixture is torn down last.
  void TearDown() override {
    Entry.reset();
    Install_Host(nullptr);
    Game_Options.reset();
    Alliance_List.reset();
    Current_Empire_Number = 0;
    TEnd_Turn_Test::TearDown();
  }
  // Adds a new ship of empire 1 to the object list and returns its id. Both locals are lvalues and
  // one class derives from the other, so the conditional binds the reference to the real object
  // and the switchable ship isn't sliced to a TShip.
  std::int32_t Ship(bool switchable) {
    TSwitchable_Ship switchable_ship;
    TShip plain;
    TShip& ship = switchable ? switchable_ship : plain;
    ship.System = 1;
    ship.Sector = At(0, 0);
    ship.Initialise_New_Ship(1, Design, true, 0, false, false);
    return Space_Object_List->Add_Object(ship);
  }
  // Dereferences the lookup at once, so the id must belong to an object that is still in the list.
  static TSpace_Object& Object(std::int32_t id) { return *Space_Object_List->Get_Object_By_ID(id); }
  // Makes the fleet first, since the ships need its id to join. The ships must already be in the
  // object list, and the id has to fit in 16 bits for Set_Fleet.
  static int Fleet_Of(const std::vector<std::int32_t>& ships) {
    TEmpire_Fleet_List& fleets = Empire(1).Get_Fleets();
    TFleet fleet(Empire(1));
    fleet.Init_New_Fleet("", 1, At(0, 0), 0, fleets.Fleets_Made);
    const int id = fleets.Add_Fleet(fleet, true);
    for (std::int32_t ship : ships)
      Object(ship).Set_Fleet(std::uint16_t(id), 1, true, false, false);
    return id;
  }
  // Kinds and Ids run in parallel: entry n of one belongs to entry n of the other, so both grow
  // together. Calls add to the selection and don't replace it.
  void Select(std::uint8_t kind, std::int32_t id) {
    Screen.Selection.Kinds.push_back(kind);
    Screen.Selection.Ids.push_back(id);
  }
  static std::string Message(int text) {
    return Main_Strings_Text(Sec::GameTactCommands, 98) + ": " +
           Main_Strings_Text(Sec::GameTactCommands, text);
  }

  // Declared before Entry, which is built on it, so that even without the reset in TearDown the
  // screen would be destroyed after order entry.
  TSet_Command_Screen Screen;
  std::unique_ptr<TOrder_Entry> Entry;
  std::vector<int> Sounds;
  std::int32_t Design = 0;
};

// Kind 50 switches the mode on and plays sound 4, kind 51 switches it off and plays sound 5. A
// treaty or alliance rule blocks only switching on; then a message appears, no sound plays and no
// ship changes.
TEST_F(Order_Entry_Set_Commands, TheSwitchableModeFollowsThePoliticsAndTheShips) {
  enum TSelected { Switchable, Plain, Fleet_Of_Both };
  enum TPolitics { Free, Treaty_Forbids, Rules_Forbid };
  struct TCase {
    const char* What;
    std::uint8_t Kind;
    TSelected Selected;
    TPolitics Politics;
    std::vector<bool> Dormant;  // switchable ship, plain ship, fleet's switchable, fleet's plain
    std::vector<std::string> Messages;
    std::vector<int> Sounds;
  } cases[] = {
      {"on, a ship that can switch", 50, Switchable, Free, {1, 0, 0, 0}, {}, {4}},
      {"on, a ship that cannot", 50, Plain, Free, {0, 0, 0, 0}, {}, {4}},
      {"on, a fleet of both", 50, Fleet_Of_Both, Free, {0, 0, 1, 0}, {}, {4}},
      {"off, a ship that can switch", 51, Switchable, Free, {0, 1, 1, 1}, {}, {5}},
      {"off, a fleet of both", 51, Fleet_Of_Both, Free, {1, 1, 0, 1}, {}, {5}},
      {"on, forbidden by a treaty",
       50,
       Switchable,
       Treaty_Forbids,
       {0, 0, 0, 0},
       {Message(99)},
       {}},
      {"on, forbidden by the alliance",
       50,
       Fleet_Of_Both,
       Rules_Forbid,
       {0, 0, 0, 0},
       {Message(100)},
       {}},
      {"off, whatever the alliance says", 51, Switchable, Rules_Forbid, {0, 1, 1, 1}, {}, {5}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    // The cases share one fixture, so ships, fleets, treaties and the alliance membership of the
    // case before are dropped first.
    Space_Object_List->Clear();
    Empire(1).Get_Fleets().Clear();
    Empire(1).Get_Political_Status().Clear();
    Empire(1).Get_Politics().Alliance_Id = 0;
    // Assigns into the same object, so Entry goes on working with this screen while its selection
    // and records start empty.
    Screen = TSet_Command_Screen();
    Sounds.clear();
    // A braced list is evaluated from left to right, so the indices are fixed: 0 and 1 stand
    // alone, 2 and 3 join the fleet. They match the order of Dormant in the cases.
    const std::vector<std::int32_t> ships = {Ship(true), Ship(false), Ship(true), Ship(false)};
    const int fleet = Fleet_Of({ships[2], ships[3]});
    // For switching off, all four ships start dormant, even the plain ones, whose field is set
    // directly. With the fleet selected, {1, 1, 0, 1} then shows that only its switchable ship
    // woke: the plain member and the unselected ships stay as they were.
    if (c.Kind == 51)
      for (std::int32_t ship : ships) dynamic_cast<TShip&>(Object(ship)).Dormant = 1;
    if (c.Politics == Treaty_Forbids) {
      TTreaty_Elements treaty;
      treaty.Set_Parties(Party_Empire, 1, Party_Empire, 2);
      treaty.Set_Element(24, true, 3);
      Empire(1).Get_Political_Status().Set_Treaty(Political_Target_Empire, 2, treaty);
    }
    // An Alliance_Id of 0, set at the top of the loop, means no alliance, so the rule counts only
    // once the empire is given the id of the new one.
    if (c.Politics == Rules_Forbid) {
      TAlliance_Obj alliance;
      alliance.Get_Rules().Set_Rule(26, true, 0);
      Empire(1).Get_Politics().Alliance_Id = std::uint16_t(Alliance_List->Add_Alliance(alliance));
    }
    if (c.Selected == Fleet_Of_Both)
      Select(Selected_Fleet_Item, fleet);
    else
      Select(Selected_Object_Item, ships[c.Selected == Switchable ? 0 : 1]);
    Entry->TactGameCommands_Start_Order(c.Kind, 0, 0, 0);
    // Checks all four ships, so a command that reached an unselected ship would show up too.
    for (std::size_t n = 0; n < ships.size(); ++n)
      EXPECT_EQ(Object(ships[n]).Is_Dormant(), c.Dormant[n]) << n;
    EXPECT_EQ(Screen.Messages, c.Messages);
    EXPECT_EQ(Sounds, c.Sounds);
  }
}

// A refit takes three steps: the command asks for an option list, the ticked ids lead to a choice
// of design, and the chosen design becomes an order on each ticked ship that exists.
TEST_F(Order_Entry_Set_Commands,
       ARefitOffersTheEmpiresOtherDesignsOfTheSizeTypeAndReachesEveryShip) {
  // A second size with another vehicle type, used by "Station" alone, so that this design is
  // refused for its type and for nothing else.
  auto base_size = std::make_unique<TVehicle_Size>();
  base_size->Index = 2;
  base_size->Vehicle_Type = 2;
  Vehicle_Sizes.push_back(std::move(base_size));
  Vehicle_Size_Count = 2;
  // Of the designs added here only these two should be offered, in the order they were added. Each
  // of the others differs in one respect that rules it out, and the ships' own "Escort" is left
  // out as well.
  const std::int32_t better = Add_Design("Frigate", {1, 2}), also = Add_Design("Corvette", {1});
  const std::int32_t retired = Add_Design("Old Hull", {1}), foreign = Add_Design("Theirs", {1}),
                     base = Add_Design("Station", {1});
  // Every design but one needs no research; the empire has reached no hull.
  for (std::int32_t id : {better, also, retired, foreign, base})
    Vehicle_Design_List->Get_Design_By_Id(id)->Vehicle_Size_Level = 0;
  Add_Design("Unreached", {1});
  Vehicle_Design_List->Get_Design_By_Id(retired)->Obsolete = true;
  Vehicle_Design_List->Get_Design_By_Id(foreign)->Empire_Id = 2;
  Vehicle_Design_List->Get_Design_By_Id(base)->Vehicle_Size_Id = 2;
  // Only the first ship is selected. The second can get its order through the ticks alone.
  const std::int32_t first = Ship(false), second = Ship(false);
  Select(Selected_Object_Item, first);

  Entry->TactGameCommands_Start_Order(ORDER_REFIT, 0, 0, 0);
  EXPECT_EQ(Screen.Options, (std::vector<std::int32_t>{first, 4}));
  // No object has the id 999. Coming last it is passed over and the two ships are still refitted;
  // the next test puts it first.
  TLongintList ticked;
  for (std::int32_t id : {first, second, 999}) ticked.Add(id);
  Entry->TactGameCommands_Set_Order_Option_List_Items(first, ticked, 0);
  EXPECT_EQ(Screen.Choice.Title, Main_Strings_Text(Sec::GameTactCommands, 32));
  EXPECT_EQ(Screen.Choice.Ids, (std::vector<std::int32_t>{better, also}));
  EXPECT_EQ(Screen.Choice.Value_2, Design);
  EXPECT_EQ(Screen.Choice.Mode, Target_Choice_Mode::Designs);
  // Refit_Candidates is static and needs no pending order. Asked for the first ship, it must give
  // the very list that the screen was offered.
  const std::vector<std::int32_t> own_choice = [&] {
    TLongintList ids = TOrder_Entry::Refit_Candidates(first);
    return std::vector<std::int32_t>(ids.Items(), ids.Items() + ids.Count());
  }();
  EXPECT_EQ(own_choice, Screen.Choice.Ids);

  Entry->TactGameCommands_Set_Order_Target_Object(also);
  for (std::int32_t ship : {first, second}) {
    const TOrders_List& orders = *Object(ship).Get_Orders();
    ASSERT_EQ(orders.Get_Count(), 1) << ship;
    EXPECT_EQ(orders.Get_Order(1)->Type, ORDER_REFIT);
    EXPECT_EQ(orders.Get_Order(1)->Target, also);
    EXPECT_EQ(Object(ship).Changed, 1);
  }
  // The sound plays once for the whole refit, not once for each of the two ships.
  EXPECT_EQ(Sounds, std::vector<int>{39});
  EXPECT_EQ(Entry->Pending().Order_Type, 0);
  EXPECT_EQ(Entry->Pending().Refit_Objects, nullptr);
  EXPECT_EQ(Screen.Runs, 0) << "the ticked ships, not the selection, run turn by turn";
}

// The first ticked id decides: 999 has no object, so no design is asked for although a valid ship
// follows it. The answer sent afterwards finds no refit to complete.
TEST_F(Order_Entry_Set_Commands, ARefitOfNoShipAsksNothing) {
  const std::int32_t ship = Ship(false);
  TLongintList ticked;
  ticked.Add(999);
  ticked.Add(ship);
  Select(Selected_Object_Item, ship);
  Entry->TactGameCommands_Start_Order(ORDER_REFIT, 0, 0, 0);
  Entry->TactGameCommands_Set_Order_Option_List_Items(ship, ticked, 0);
  EXPECT_TRUE(Screen.Choice.Title.empty());
  Entry->TactGameCommands_Set_Order_Target_Object(Design);
  EXPECT_EQ(Object(ship).Get_Orders()->Get_Count(), 0) << "the first ticked ship is gone";
}

}  // namespace

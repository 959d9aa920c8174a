// Service orders: using up a component, converting stored resources,
// refits, mothballing and reactivation, disbanding and scuttling,
// scrapping, taking apart for research and abandoning a colony.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "empire/CargoItemList.h"
#include "empire/Empire_EventLog.h"
#include "empire/Empire_Research.h"
#include "empire/PlanetOwner.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/ShpOrder.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "gamedata/Datafile_TechArea.h"
#include "rules/Datafile_Requirements.h"
#include "tests/turn/EndTurn_Test_Fixture.h"
#include "tests/turn/Turn_Test_Support.h"
#include "turn/Execordr.h"
#include "turn/Execordr_Loop.h"
#include "turn/Execordr_Service.h"
#include "turn/GameOptions.h"
#include "turn/Shpptlst.h"

namespace {

using namespace End_Turn_Test;

// Builds small groups of ships or a planet of empire 2, gives them one service order at a time and
// checks what the order leaves behind: its result code, the stored resources, the ship or colony,
// the design's loss counts and the message. The base fixture makes empire 2 the current player and
// collects message windows in a list; the derived one adds orders by type and abilities by amount.
// Game_Options->f_simultaneous decides whether a refusal shows as a window or as an entry in the
// empire's log. Some tests call an order's routine directly and others go through
// Execute_Individual_Order, which can answer done where the routine itself refuses.
constexpr std::uint16_t Conversion_Loss = 127, Space_Yard = 156, May_Disband = 140,
                        Service_Supply_Storage = 174;

// Empire 2 plays at this machine and sees its orders carried out.
class TService_Order_Test : public TEnd_Turn_Test {
 protected:
  // The base fixture is set up first, then the globals this class changes. The options are new for
  // each test, so a test that sets f_simultaneous does not affect the next one.
  void SetUp() override {
    TEnd_Turn_Test::SetUp();
    Game_Options = std::make_unique<TGame_Options>();
    Current_Empire_Number = 2;
    Install_Host(std::make_unique<Turn_Test::TMessage_Host>(Windows));
  }
  // Undoes SetUp in reverse. The host goes first because it fills Windows, a member that is
  // destroyed with the fixture, and the empire number returns to 1 before the base fixture cleans
  // up.
  void TearDown() override {
    Install_Host(nullptr);
    Current_Empire_Number = 1;
    Game_Options.reset();
    TEnd_Turn_Test::TearDown();
  }
  // The group stores the ship's address, so the ship has to outlive the group.
  static TSpace_Object_Pointer_List Group_Of(TShip& ship) {
    TSpace_Object_Pointer_List group;
    group.Add(&ship);
    return group;
  }
  // A ship of empire 2 in sector (0, 0) with the design abilities given.
  static TShip& Ship_With(const std::vector<std::uint16_t>& abilities) {
    std::vector<TAbility_Record> records;
    for (const std::uint16_t type : abilities) records.push_back(Ability(type, 1, "1"));
    TShip& ship = Add_Ship(2, Add_Design("Escort", {1, 2}, records), At(0, 0));
    ship.Recalculate_Values();
    return ship;
  }
  // Log entries count from 1, so the entry at Count() is the newest. An empty log gives nullptr,
  // which is why tests assert on the result before they read a title or text.
  static const TLog_Entry* Last_Entry() {
    const TEmpire_Log_Entry_List& log = Empire(2).Get_Event_Log();
    return log.Count() > 0 ? log.Get_Entry(log.Count()) : nullptr;
  }

  // One string for each window shown, in order. Tests with several cases clear it between them,
  // because they compare the whole list.
  std::vector<std::string> Windows;
};

// Each row converts up to 100 units. With a loss of 25, store 1 falls from 1000 to 900 and store 3
// gains 75. A loss above 100 brings in nothing, a negative one counts as none, and a request for
// 100 with 50 stored moves just 50. Result 2 stands for the rows where nothing is taken.
TEST_F(TService_Order_Test, Conversion_Takes_What_Is_Stored_Less_The_Loss) {
  const struct {
    const char* what;
    const char* loss;  // nullptr: no loss
    std::int32_t stored;
    std::uint8_t from, to;
    std::int32_t amount;
    std::uint8_t result;
    std::int32_t from_after, to_after;
  } cases[] = {
      {"without loss", nullptr, 1000, 1, 2, 100, 1, 900, 100},
      {"a quarter lost", "25", 1000, 1, 3, 100, 1, 900, 75},
      {"more than all lost", "150", 1000, 1, 3, 100, 1, 900, 0},
      {"a negative loss", "-20", 1000, 2, 3, 100, 1, 900, 100},
      {"no more than is stored", nullptr, 50, 2, 1, 100, 1, 0, 50},
      {"nothing stored", nullptr, 0, 1, 2, 100, 2, 0, 0},
      {"no such resource", nullptr, 1000, 1, 4, 100, 2, 1000, 0},
  };
  for (const auto& c : cases) {
    // Drops the ship of the row before, so its loss ability cannot carry over into this row.
    Space_Object_List->Clear();
    TEmpire& empire = Empire(2);
    empire.Stored_Amounts = {};
    // Only the source store is filled, so whatever the target store holds afterwards came from the
    // conversion.
    empire.Stored_Amounts[c.from] = c.stored;
    std::vector<TAbility_Record> abilities;
    if (c.loss) abilities.push_back(Ability(Conversion_Loss, 1, c.loss));
    TShip& ship = Add_Ship(2, Add_Design("Escort", {1, 2}, abilities), At(0, 0));
    TSpace_Object_Pointer_List group = Group_Of(ship);
    EXPECT_EQ(Execute_Convert_Resources_Order(group, c.from, c.to, c.amount), c.result) << c.what;
    EXPECT_EQ(empire.Stored_Amounts[c.from], c.from_after) << c.what;
    // Row "no such resource" converts to number 4, past the last resource. There is no target
    // amount to read, so the row only checks that the source keeps its 1000.
    if (c.to <= 3) {
      EXPECT_EQ(empire.Stored_Amounts[c.to], c.to_after) << c.what;
    }
  }
}

// With simultaneous play on, the conversion leaves exactly one entry in the log, and its text has
// to give the amount moved.
TEST_F(TService_Order_Test, A_Conversion_Unseen_By_The_Player_Is_Logged) {
  Game_Options->f_simultaneous = true;
  Empire(2).Stored_Amounts[1] = 500;
  TShip& ship = Add_Ship(2, Add_Design("Escort", {1, 2}), At(0, 0));
  TSpace_Object_Pointer_List group = Group_Of(ship);
  ASSERT_EQ(Execute_Convert_Resources_Order(group, 1, 2, 120), Order_Result_Done);
  const TEmpire_Log_Entry_List& log = Empire(2).Get_Event_Log();
  ASSERT_EQ(log.Count(), 1);
  EXPECT_EQ(log.Get_Entry(1)->Entry_Kind, 52);
  EXPECT_NE(log.Get_Entry(1)->Text.find("120"), std::string::npos);
  EXPECT_NE(log.Get_Entry(1)->Text.find("Halveth"), std::string::npos);
}

// Using up component 2 shows as 10 points of damage on the ship. The total must stay at 10 after
// both refusals, the repeated use and number 3 in a design of two components.
TEST_F(TService_Order_Test, A_Component_Is_Used_Up_Once) {
  TShip& ship = Add_Ship(2, Add_Design("Escort", {1, 2}), At(0, 0));
  TSpace_Object_Pointer_List group = Group_Of(ship);
  EXPECT_EQ(Execute_Use_Component_Order(group, 2), Order_Result_Done);
  EXPECT_EQ(ship.Get_Total_Component_Damage(), 10);
  // Used up, and a number the design lacks, leave the ship as it is.
  EXPECT_EQ(Execute_Use_Component_Order(group, 2), Order_Result_Not_Now);
  EXPECT_EQ(Execute_Use_Component_Order(group, 3), Order_Result_Not_Now);
  EXPECT_EQ(ship.Get_Total_Component_Damage(), 10);
  // The dispatch treats the order as done all the same.
  TOrder order;
  // Component 2 is already used up at this point, so the routine itself would answer
  // Order_Result_Not_Now. The result of the dispatch therefore does not tell a caller whether a
  // component was used.
  order.Type = ORDER_USE_COMPONENT;
  order.Target = 2;
  EXPECT_EQ(Execute_Individual_Order(group, order), Order_Result_Done);
}

TEST_F(TService_Order_Test, Mothballing_Needs_A_Yard_And_Reactivation_Undoes_It) {
  TShip& ship = Ship_With({});
  TSpace_Object_Pointer_List group = Group_Of(ship);
  // Refused: a window for the player watching, an entry otherwise.
  EXPECT_EQ(Execute_Deactivate_Order(group), Order_Result_Failed);
  EXPECT_EQ(Windows, std::vector<std::string>{Main_Strings->Get_Log_Message_Title(44)});
  // Stays on for the rest of the test, so the later titles are all read from the log.
  Game_Options->f_simultaneous = true;
  EXPECT_EQ(Execute_Deactivate_Order(group), Order_Result_Failed);
  ASSERT_NE(Last_Entry(), nullptr);
  EXPECT_EQ(Last_Entry()->Title, Main_Strings->Get_Log_Message_Title(44));
  EXPECT_EQ(Last_Entry()->Entry_Kind, 52);
  EXPECT_FALSE(ship.Is_Inactive());

  // The yard belongs to a second ship in the same sector. The ship being mothballed has none, so
  // the order must look beyond its own group.
  Ship_With({Space_Yard});
  EXPECT_EQ(Execute_Deactivate_Order(group), Order_Result_Done);
  EXPECT_TRUE(ship.Is_Inactive());
  EXPECT_EQ(Last_Entry()->Title, Main_Strings->Get_Log_Message_Title(45));
  EXPECT_EQ(Execute_Reactivate_Order(group), Order_Result_Done);
  EXPECT_FALSE(ship.Is_Inactive());
  EXPECT_EQ(Last_Entry()->Title, Main_Strings->Get_Log_Message_Title(48));
  // The ship is active again, so a second reactivation has nothing to undo and fails with its own
  // message.
  EXPECT_EQ(Execute_Reactivate_Order(group), Order_Result_Failed);
  EXPECT_EQ(Last_Entry()->Title, Main_Strings->Get_Log_Message_Title(47));
}

// Disbanding depends on an ability the ship itself carries here, scuttling on another ship of the
// owner with a working weapon. The design's statistics keep them apart: a scuttled ship counts as
// destroyed, a disbanded one as lost otherwise.
TEST_F(TService_Order_Test, Disbanding_And_Scuttling_Remove_The_Ship_Where_Allowed) {
  enum Helper { Unarmed, Armed, Broken_Weapon };
  const struct {
    const char* what;
    bool scuttle;
    bool allowed;
    Helper helper;  // the other ship of the owner in the sector
    int message;    // the entry of a success
    std::int32_t destroyed, lost;
  } cases[] = {
      {"disbanded", false, true, Unarmed, 50, 0, 1},
      {"no disbanding here", false, false, Unarmed, 0, 0, 0},
      {"scuttled beside an armed ship", true, true, Armed, 53, 1, 0},
      {"nothing to scuttle with", true, false, Unarmed, 0, 0, 0},
      {"only a damaged weapon beside it", true, false, Broken_Weapon, 0, 0, 0},
  };
  for (const auto& c : cases) {
    Space_Object_List->Clear();
    Empire(2).Get_Event_Log().Clear();
    Windows.clear();
    // Only the row where disbanding is allowed gets the ability. A ship to be scuttled gets none,
    // so its success rests on the helper alone.
    TShip& ship = Ship_With(c.allowed && !c.scuttle ? std::vector<std::uint16_t>{May_Disband}
                                                    : std::vector<std::uint16_t>{});
    TShip& helper = Ship_With({});
    if (c.helper != Unarmed) helper.Get_Vehicle_Design()->Get_Component(1)->Weapon_Type = 1;
    if (c.helper == Broken_Weapon) helper.Set_Component_Damage(1, 1);
    // Checks the setup before the order runs: one point of damage to the weapon is enough to bring
    // the count to 0, so the last row is refused for the reason it names.
    EXPECT_EQ(helper.Get_Component_Count_B(), c.helper == Armed ? 1 : 0) << c.what;
    TSpace_Object_Pointer_List group = Group_Of(ship);
    const std::uint8_t result =
        c.scuttle ? Execute_Scuttle_Order(group) : Execute_Disband_Order(group);
    EXPECT_EQ(result, c.allowed ? Order_Result_Done : Order_Result_Failed) << c.what;
    // The order queues the ship for deletion and does not delete it at once, so its design can
    // still be read below. Positions count from 1, so a value above 0 means the ship is queued.
    EXPECT_EQ(Space_Object_List->Get_Pending_Deletions().Index_Of(ship.Id) > 0, c.allowed)
        << c.what;
    const TVehicle_Design_Statistics& counts = ship.Get_Vehicle_Design()->Get_Statistics();
    EXPECT_EQ(counts.Destroyed, c.destroyed) << c.what;
    EXPECT_EQ(counts.Lost_Otherwise, c.lost) << c.what;
    if (c.allowed) {
      ASSERT_NE(Last_Entry(), nullptr) << c.what;
      EXPECT_EQ(Last_Entry()->Title, Main_Strings->Get_Log_Message_Title(c.message)) << c.what;
      EXPECT_NE(Last_Entry()->Text.find("Halveth"), std::string::npos) << c.what;
    } else {
      EXPECT_EQ(Windows, std::vector<std::string>{Main_Strings->Get_Log_Word(c.scuttle ? 56 : 55)})
          << c.what;
    }
  }
}

// Both ships are told to refit to a design number that does not exist. Without a selection each
// ship brings up its own window; with both ids in Movement_Object_Filter there is one window, and
// a line for each ship goes to Movement_Message_List.
TEST_F(TService_Order_Test, Refit_Refusals_Of_Selected_Ships_Come_As_One_List) {
  TShip& first = Add_Ship(1, Add_Design("Escort", {1, 2}), At(0, 0));
  TShip& second = Add_Ship(1, Add_Design("Escort", {1, 2}), At(0, 0));
  TSpace_Object_Pointer_List group = Group_Of(first);
  group.Add(&second);
  const std::int32_t missing = 9999;
  EXPECT_EQ(Execute_Refit_Order(group, missing), Order_Result_Failed);
  const std::string refused = Main_Strings->Get_Log_Word(50);
  EXPECT_EQ(Windows, (std::vector<std::string>{refused, refused}));

  Windows.clear();
  Movement_Object_Filter = std::make_unique<TLongintList>();
  Movement_Object_Filter->Add(first.Id);
  Movement_Object_Filter->Add(second.Id);
  Movement_Message_List = std::make_unique<std::vector<std::string>>();
  EXPECT_EQ(Execute_Refit_Order(group, missing), Order_Result_Failed);
  EXPECT_EQ(Windows, std::vector<std::string>{Main_Strings->Get_Log_Message_Title(40)});
  ASSERT_EQ(Movement_Message_List->size(), 2u);
  // A remaining "[" would be a placeholder that was not filled in.
  EXPECT_EQ((*Movement_Message_List)[1].find("["), std::string::npos);
  EXPECT_NE((*Movement_Message_List)[1].find(second.Name), std::string::npos);
  // Both are globals that outlive the test, so they are released here; otherwise later tests would
  // still run with a selection.
  Movement_Object_Filter.reset();
  Movement_Message_List.reset();
}

// Besides, ships that give abilities by amount, orders by type and the
// tech areas a test adds.
class TRemoval_Order_Test : public TService_Order_Test {
 protected:
  // The tech areas are global. Freeing them here also covers a test that stops early at a failed
  // ASSERT, since TearDown still runs.
  void TearDown() override {
    Free_Tech_Areas();
    TService_Order_Test::TearDown();
  }
  // A ship of the owner in sector (0, 0) whose design gives each ability
  // type the amount.
  static TShip& Ship(std::uint16_t owner, const std::vector<std::pair<std::uint16_t, int>>& gives) {
    std::vector<TAbility_Record> records;
    for (const auto& [type, amount] : gives)
      records.push_back(Ability(type, 1, std::to_string(amount)));
    TShip& ship = Add_Ship(owner, Add_Design("Escort", {1, 2}, records), At(0, 0));
    ship.Recalculate_Values();
    return ship;
  }
  // Hides the base version and takes any space object, so that a planet can form a group too.
  static TSpace_Object_Pointer_List Group_Of(TSpace_Object& object) {
    TSpace_Object_Pointer_List group;
    group.Add(&object);
    return group;
  }
  // Removal is only queued, so the object can still be read after this answers true.
  static bool Marked(const TSpace_Object& object) {
    return Space_Object_List->Get_Pending_Deletions().Index_Of(object.Id) > 0;
  }
  static TOrder Order(std::uint8_t type, std::int32_t target = 0) {
    TOrder order;
    order.Type = type;
    order.Target = target;
    return order;
  }
};

// At 50 percent, a cost of 100 and 40 pays back 50 and 20. All 30 supplies go to the ship with
// room for 50 and none to the one with room for 10; the ship with room for 500 belongs to another
// empire and gets nothing.
TEST_F(TRemoval_Order_Test, Scrapping_Pays_The_Value_And_Hands_The_Stores_To_The_Roomiest_Ship) {
  Game_Settings->Value_62 = 50;  // half a vehicle's cost comes back
  TShip& scrapped = Ship(2, {{Space_Yard, 1}, {Service_Supply_Storage, 40}});
  scrapped.Get_Vehicle_Design()->Cost = {100, 40, 0};
  TShip& small = Ship(2, {{Service_Supply_Storage, 10}});
  TShip& roomy = Ship(2, {{Service_Supply_Storage, 50}});
  TShip& foreign = Ship(1, {{Service_Supply_Storage, 500}});
  // Every ship starts empty, so the amounts checked at the end are exactly what was handed over.
  // The 30 units must be added after this loop.
  for (TShip* ship : {&scrapped, &small, &roomy, &foreign})
    ship->Get_Cargo()->Set_Supplies(false, 0);
  scrapped.Add_Supplies(false, 0, 30);
  Empire(2).Stored_Amounts = {};
  TSpace_Object_Pointer_List group = Group_Of(scrapped);
  EXPECT_EQ(Execute_Individual_Order(group, Order(ORDER_SCRAP)), Order_Result_Done);
  EXPECT_TRUE(Marked(scrapped));
  EXPECT_EQ(Empire(2).Stored_Amounts[1], 50);
  EXPECT_EQ(Empire(2).Stored_Amounts[2], 20);
  EXPECT_EQ(scrapped.Get_Vehicle_Design()->Get_Statistics().Lost_Otherwise, 1);
  EXPECT_DOUBLE_EQ(roomy.Get_Supplies(), 30);
  EXPECT_DOUBLE_EQ(small.Get_Supplies(), 0);
  EXPECT_DOUBLE_EQ(foreign.Get_Supplies(), 0);
  ASSERT_NE(Last_Entry(), nullptr);
  EXPECT_EQ(Last_Entry()->Title, Main_Strings->Get_Log_Message_Title(36));
  EXPECT_NE(Last_Entry()->Text.find(scrapped.Name), std::string::npos);
  EXPECT_EQ(Last_Entry()->Entry_Kind, 63);
}

// The dispatch answers done although the order was refused, so the window or the log entry is the
// only sign of the refusal. A 0 in title_word or message marks the field the row does not use.
TEST_F(TRemoval_Order_Test, Refusals_Come_As_A_Window_Or_As_An_Entry) {
  const struct {
    std::uint8_t type;
    bool simultaneous;
    int title_word, message;
  } cases[] = {
      {ORDER_SCRAP, false, 44, 0},
      {ORDER_SCRAP, true, 0, 37},
      {ORDER_ANALYZE, false, 45, 0},
      {ORDER_ANALYZE, true, 0, 39},
  };
  for (const auto& c : cases) {
    Windows.clear();
    Empire(2).Get_Event_Log().Clear();
    Game_Options->f_simultaneous = c.simultaneous;
    // Ships of earlier rows stay in the sector, but none of them has a yard either, so each row is
    // still refused.
    TShip& ship = Ship(2, {});  // no yard here
    TSpace_Object_Pointer_List group = Group_Of(ship);
    const std::string what = std::to_string(c.type) + (c.simultaneous ? " simultaneous" : "");
    EXPECT_EQ(Execute_Individual_Order(group, Order(c.type)), Order_Result_Done) << what;
    EXPECT_FALSE(Marked(ship)) << what;
    if (c.simultaneous) {
      EXPECT_TRUE(Windows.empty()) << what;
      ASSERT_NE(Last_Entry(), nullptr) << what;
      EXPECT_EQ(Last_Entry()->Title, Main_Strings->Get_Log_Message_Title(c.message)) << what;
      EXPECT_NE(Last_Entry()->Text.find(ship.Name), std::string::npos) << what;
      EXPECT_EQ(Last_Entry()->Entry_Kind, 52) << what;
    } else {
      EXPECT_EQ(Windows, std::vector<std::string>{Main_Strings->Get_Log_Word(c.title_word)})
          << what;
    }
  }
}

// The ship's first component stands at level 2 of a part that needs the
// "Ion Drives" area; the owner's research has not reached it.
TEST_F(TRemoval_Order_Test, Taking_A_Ship_Apart_Raises_The_Areas_It_Was_Ahead_In) {
  auto area = std::make_unique<TTech_Area>();
  area->Name = "Ion Drives";
  area->Highest_Level = 10;
  Tech_Areas.push_back(std::move(area));
  // The count is kept apart from the list and has to match it. The new area becomes number 1, the
  // number used below.
  Tech_Area_Count = 1;
  Empire(2).Get_Research().Reset();
  TTest_Record record;
  // Field names come from the game's own text table, so the record matches the names the reader
  // looks for.
  const auto key = [](int entry) {
    return Main_Strings->Get_Text(Sec::Datafile_Requirements, entry);
  };
  // Entries 10 and 11 are name patterns; entry 9 is the placeholder in them, replaced here by
  // requirement number 1.
  const auto numbered = [&](int entry) { return Replace_Placeholder(key(entry), key(9), "1"); };
  record.Fields[key(1)] = "1";
  record.Fields[key(2)] = "All";
  record.Fields[numbered(10)] = "R1";
  record.Fields[numbered(11)] = "Tech_Level(\"Ion Drives\") >= 2";
  Get_Component(1)->Requirements.Read_From_Record(record.Callbacks(), true);
  // Stops here if the requirement was not read cleanly, as the checks below would then fail for a
  // misleading reason.
  ASSERT_TRUE(record.Errors.empty());
  TShip& ship = Ship(2, {{Space_Yard, 1}});
  ship.Get_Vehicle_Design()->Get_Component(1)->Level = 2;
  TLongintList areas, levels;
  ship.Get_Analysable_Technologies(areas, levels);
  ASSERT_EQ(areas.Count(), 1);
  EXPECT_EQ(areas.Get_Item(1), 1);
  EXPECT_EQ(levels.Get_Item(1), 2);

  TSpace_Object_Pointer_List group = Group_Of(ship);
  EXPECT_EQ(Execute_Individual_Order(group, Order(ORDER_ANALYZE)), Order_Result_Done);
  EXPECT_TRUE(Marked(ship));
  // The level ends at 1, not at the 2 listed for the ship, so taking one ship apart does not hand
  // over the full level.
  EXPECT_EQ(Empire(2).Get_Research().Get_Tech_Level(1), 1);
  EXPECT_EQ(ship.Get_Vehicle_Design()->Get_Statistics().Lost_Otherwise, 1);
  const TEmpire_Log_Entry_List& log = Empire(2).Get_Event_Log();
  // More entries may follow, so the test reads the first one and not the last.
  ASSERT_GE(log.Count(), 1);
  EXPECT_EQ(log.Get_Entry(1)->Title, Main_Strings->Get_Log_Message_Title(38));
}

// The people go in every row. The colony itself stays only while a facility remains, which is the
// second row; an order target of 1 scraps the facility as well, and the colony ends.
TEST_F(TRemoval_Order_Test, An_Abandoned_Colony_Loses_Its_People_And_Goes_When_Nothing_Is_Left) {
  const struct {
    const char* what;
    bool facility, scrap, shown;
    bool colony_left;
  } cases[] = {
      {"people only", false, false, false, false},
      {"a facility keeps the colony", true, false, false, true},
      {"the facility scrapped too", true, true, false, false},
      {"the player watching sees a window", false, false, true, false},
  };
  for (const auto& c : cases) {
    Windows.clear();
    Empire(2).Get_Event_Log().Clear();
    Game_Options->f_simultaneous = !c.shown;
    // The planet is a local object, so the order reaches it only through the group's pointer.
    TPlanet planet;
    planet.Name = "Osrin Prime";
    planet.System = 1;
    planet.Sector = At(0, 0);
    TPlanet_Owner& colony = planet.Colonize(2);
    colony.Cargo.Add_Population(2, 1, 5, 50, 50, false);
    if (c.facility) colony.Cargo.Add_Facility(2, 1, 1, 0, false);
    TSpace_Object_Pointer_List group = Group_Of(planet);
    EXPECT_EQ(Execute_Individual_Order(group, Order(ORDER_ABANDON_COLONY, c.scrap ? 1 : 0)),
              Order_Result_Done)
        << c.what;
    EXPECT_EQ(planet.Is_Colonized(), c.colony_left) << c.what;
    if (c.colony_left) {
      EXPECT_EQ(planet.Get_Planet_Owner()->Get_Population(), 0) << c.what;
    }
    if (c.shown) {
      EXPECT_EQ(Windows, std::vector<std::string>{Main_Strings->Get_Log_Word(57)}) << c.what;
      // The rest of the loop reads the log, which this row does not use for its message.
      continue;
    }
    ASSERT_NE(Last_Entry(), nullptr) << c.what;
    EXPECT_EQ(Last_Entry()->Title, Main_Strings->Get_Log_Message_Title(55)) << c.what;
    EXPECT_EQ(Last_Entry()->Entry_Kind, 86) << c.what;
    EXPECT_NE(Last_Entry()->Text.find("Osrin Prime"), std::string::npos) << c.what;
    EXPECT_EQ(Last_Entry()->Text.find('['), std::string::npos) << c.what;
    // The scrapped cargo's sentence: its words after the count.
    const std::string scrapped = Main_Strings->Get_Log_Word(59);
    // Takes ten characters after the first "]", because the count before them varies in the
    // finished text. Without a "]" the search result wraps round to 0 and the first ten characters
    // are used.
    const std::string words = scrapped.substr(scrapped.find(']') + 1, 10);
    EXPECT_EQ(Last_Entry()->Text.find(words) != std::string::npos, c.scrap) << c.what;
  }
  // A ship is no colony, so the routine fails. It is called directly because the dispatch can turn
  // a refusal into done.
  TShip& ship = Ship(2, {});
  TSpace_Object_Pointer_List group = Group_Of(ship);
  EXPECT_EQ(Execute_Abandon_Colony_Order(group, false), Order_Result_Failed);
}

}  // namespace

// The construction queue set window over a shipped game: single mode adding
// to a homeworld's queue, the four item kinds, moving and removing, the
// amount, the item kind buttons an object allows, multiple mode's copy of
// the scratch queue on closing, queue types, the window table's opening,
// and a ship queued at home that the turns then build.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/Global.h"
#include "empire/CargoItemList.h"
#include "empire/ConstructionQueue.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_ConstructionQueues.h"
#include "empire/Empire_Research.h"
#include "empire/PlanetOwner.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Planet.h"
#include "game/main/DC_Main_Orders_Panel.h"
#include "game/main/DC_Main_Window_Table.h"
#include "gamedata/Datafile_Facility.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "support/Shipped_Game.h"
#include "turn/EndTurn.h"
#include "ui/toolkit/DC_EditText.h"
#include "ui/toolkit/DC_List.h"
#include "ui/windows/management/DC_Dlg_Construction_Queue_Set.h"
#include "ui/windows/management/DC_Dlg_Select_Queue_Type.h"

namespace {

using TCQS_Window = TDC_Dlg_Construction_Queue_Set;

// Every test starts from a new shipped game of three empires, with empire 1 as the current player
// and its homeworld's queue known to exist. The windows are built without a device or a form, so
// the tests call their button and list handlers directly and then read the lists, the rows and the
// queues of the game. Cases inside one test share that game, so they reset whatever the case
// before them changed.
class Construction_Queue_Set : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(New_Shipped_Game(11, 3, 1));
    Current_Empire_Number = 1;
    Home = Home_Planet_Id(1);
    ASSERT_GT(Home, 0);
    ASSERT_NE(Queue_Of(Home), nullptr);
  }
  void TearDown() override { Current_Empire_Number = 0; }

  // Gives null both for an unknown id and for an object without a queue, so callers that
  // dereference the result rely on the id being a homeworld's.
  static TConstruction_Queue* Queue_Of(std::int32_t id) {
    TSpace_Object* object = Space_Object_List->Get_Object_By_ID(id);
    return object ? object->Get_Construction_Queue() : nullptr;
  }
  static TEmpire& Empire(std::uint16_t n) { return *Empire_List->Get_Empire(n); }
  // A window in single mode on the object with that item kind kept.
  static std::unique_ptr<TCQS_Window> Single_Window(std::int32_t id, std::uint8_t kind) {
    // The option is written before the window is set up, because the window reads its item kind
    // from there. A kind that the object does not allow is replaced by the window.
    Empire(1).Get_Options().Queue_Set_Setting = kind;
    auto window = std::make_unique<TCQS_Window>(nullptr, nullptr);
    window->Set_Single_Construction_Queue(id);
    return window;
  }
  // Selects the item row of the id in the items list; false when none.
  static bool Select_Item(TCQS_Window& window, std::int32_t id) {
    TDC_List& list = window.Items_List();
    for (std::int32_t n = 1; n <= list.Get_Item_Count(); ++n) {
      const std::string key = list.Get_Item_Key(n);
      // Headings have an empty key, and std::stoi throws on an empty string, so the key is tested
      // before it is converted.
      if (!key.empty() && window.Item_Id(std::stoi(key)) == id) {
        list.Set_Selected_Index(n);
        return true;
      }
    }
    return false;
  }
  // The ids of the item rows in list order.
  static std::vector<std::int32_t> Listed_Ids(TCQS_Window& window) {
    std::vector<std::int32_t> ids;
    TDC_List& list = window.Items_List();
    for (std::int32_t n = 1; n <= list.Get_Item_Count(); ++n)
      if (!list.Get_Item_Key(n).empty())
        ids.push_back(window.Item_Id(std::stoi(list.Get_Item_Key(n))));
    return ids;
  }
  // The first ship or base design of the empire.
  static std::int32_t First_Ship_Design(std::uint16_t empire) {
    for (int n = 1; n <= Vehicle_Design_List->Count(); ++n) {
      const TVehicle_Design* design = Vehicle_Design_List->Get_Design(n);
      // Obsolete designs are passed over because the window does not list them; a design found
      // here can therefore also be selected there.
      if (std::uint16_t(design->Empire_Id) == empire && design->Is_Ship_Or_Base() &&
          !design->Obsolete)
        return design->Id;
    }
    // No design has been found; the tests check for an id above 0 before they rely on it.
    return 0;
  }

  std::int32_t Home = 0;
};

// A design of the empire on the first vehicle size of the type wanted
// (units: any type above 7); its id.
std::int32_t CQS_Add_Design(std::uint16_t empire, const std::string& name, bool unit,
                            bool obsolete) {
  // Size 0 stands for none found and also ends the loop: the first matching size sets it and stops
  // the search.
  std::uint16_t size = 0;
  for (int n = 1; n <= Vehicle_Size_Count && size == 0; ++n) {
    const TVehicle_Size* s = Get_Vehicle_Size(n);
    if (s && (unit ? s->Vehicle_Type > 7 : s->Vehicle_Type == 1)) size = std::uint16_t(n);
  }
  auto design = std::make_unique<TVehicle_Design>();
  design->Empire_Id = empire;
  design->Name = name;
  design->Vehicle_Size_Id = size;
  design->Vehicle_Size_Level = 1;
  design->Obsolete = obsolete;
  design->Cost = {10, 10, 10};
  return Vehicle_Design_List->Add_Design(std::move(design));
}

// The vector is taken by value, so the caller's order is left alone; comparing two sorted copies
// ignores the order of the rows.
std::vector<std::int32_t> CQS_Sorted(std::vector<std::int32_t> ids) {
  std::sort(ids.begin(), ids.end());
  return ids;
}

// Queue positions count from 1, so the result lists the targets from the first item to be built to
// the last.
std::vector<std::int32_t> CQS_Target_Ids(const TConstruction_Queue& queue) {
  std::vector<std::int32_t> ids;
  for (int n = 1; n <= queue.Count(); ++n) ids.push_back(queue.Get_Item(n)->Target_Id);
  return ids;
}

TEST_F(Construction_Queue_Set, SingleModeAddsTheAmountOfAShipDesignToTheHomeworldAndListsIt) {
  auto window = Single_Window(Home, 2);
  const std::int32_t design = First_Ship_Design(1);
  ASSERT_GT(design, 0);
  ASSERT_TRUE(Select_Item(*window, design));
  // With neither up nor down set, the last argument is taken as the typed amount, here 3.
  window->Panel_Button_Value_Changed(TCQS_Window::Amount_Button, 0, false, false, 3);
  TSpace_Object& home = *Space_Object_List->Get_Object_By_ID(Home);
  // Cleared first, so that the 1 expected below can only come from the add button.
  home.Changed = 0;
  window->Panel_Button_Clicked(TCQS_Window::Add_Button);
  const TConstruction_Queue& queue = *Queue_Of(Home);
  ASSERT_EQ(queue.Count(), 1);
  EXPECT_EQ(queue.Get_Item(1)->Kind, Queue_Item_Design);
  EXPECT_EQ(queue.Get_Item(1)->Target_Id, design);
  EXPECT_EQ(queue.Get_Item(1)->Count, 3);
  EXPECT_EQ(home.Changed, 1);
  ASSERT_EQ(window->Queue_List().Get_Item_Count(), 1);
  EXPECT_EQ(window->Queue_List().Get_Item_Text(1),
            Vehicle_Design_List->Get_Design_By_Id(design)->Name);
  EXPECT_EQ(window->Queue_List().Get_Item_Key(1), "1");
  // The row shows the amount in column 5 and in column 4 the same completion text that the queue
  // itself gives.
  EXPECT_EQ(window->Queue_Row(1)->Texts[5], "3");
  EXPECT_EQ(window->Queue_Row(1)->Texts[4], queue.Get_Completion_Text());
  // The key of the selected row is the number under which the window keeps that row's data, not
  // its position in the list, where headings count as well.
  const std::int32_t row = std::stoi(window->Items_List().Get_Selected_Key());
  EXPECT_EQ(window->Item_Row(row)->Texts[12], "3/3") << "queued here and everywhere";
  EXPECT_EQ(window->Item_Row(row)->Texts[11], "0/0") << "none built yet";
  // A double click on an item row adds it as the add button does.
  window->Item_Double_Clicked();
  // A repeated add makes a second queue item; it does not raise the count of the first from 3.
  EXPECT_EQ(queue.Count(), 2);
  EXPECT_EQ(window->Queue_List().Get_Item_Count(), 2);
}

TEST_F(Construction_Queue_Set, EachItemKindListsItsOwnCandidatesUnderHeadings) {
  // Gathered before the extra designs are added, so the obsolete and the foreign hull would make
  // the lists differ if the window showed them.
  std::vector<std::int32_t> ships;
  for (int n = 1; n <= Vehicle_Design_List->Count(); ++n) {
    const TVehicle_Design& d = *Vehicle_Design_List->Get_Design(n);
    if (std::uint16_t(d.Empire_Id) == 1 && d.Is_Ship_Or_Base()) ships.push_back(d.Id);
  }
  ASSERT_FALSE(ships.empty());
  const std::int32_t unit = CQS_Add_Design(1, "Trooper", true, false);
  CQS_Add_Design(1, "Old Hull", false, true);
  CQS_Add_Design(2, "Foreign Hull", false, false);
  // A facility counts as researched from level 1 on; level 0 means that the empire cannot build
  // it.
  std::vector<std::int32_t> researched;
  for (int n = 1; n <= Facility_Count; ++n)
    if (Empire(1).Get_Research().Get_Facility_Level(n) > 0) researched.push_back(n);
  // A mineral extractor below the researched level stands on the homeworld.
  Space_Object_List->Get_Object_By_ID(Home)->Get_Cargo()->Add_Facility(1, 1, 0, 0, true);
  struct TCase {
    const char* Name;
    std::uint8_t Kind;
    std::vector<std::int32_t> Ids;
  };
  // Each case names a kind and all the ids it should list. The one trooper is the only unit
  // design, and facility 1 is the only one standing below its researched level.
  const TCase cases[] = {
      {"facilities researched", 1, researched},
      {"own ship and base designs, not obsolete", 2, ships},
      {"own unit designs", 3, {unit}},
      {"facilities below the researched level", 4, {1}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    auto window = Single_Window(Home, c.Kind);
    EXPECT_EQ(window->Pressed_Item_Kind(), c.Kind);
    // The window groups its rows under headings, so only the set of ids is compared and not their
    // order.
    EXPECT_EQ(CQS_Sorted(Listed_Ids(*window)), CQS_Sorted(c.Ids));
    const TDC_List& list = window->Items_List();
    ASSERT_GT(list.Get_Item_Count(), 0);
    EXPECT_TRUE(list.Get_Item_Key(1).empty()) << "a heading comes first";
    // Holds for every row: a row can be selected exactly when it has a key, which keeps headings
    // from being added to a queue.
    for (std::int32_t n = 1; n <= list.Get_Item_Count(); ++n)
      EXPECT_EQ(list.Is_Selectable(n), !list.Get_Item_Key(n).empty()) << "row " << n;
  }
  auto upgrades = Single_Window(Home, 4);
  ASSERT_TRUE(Select_Item(*upgrades, 1));
  const std::int32_t row = std::stoi(upgrades->Items_List().Get_Selected_Key());
  // The row offers the level the empire has researched, not the lower level of the extractor that
  // stands on the planet.
  EXPECT_EQ(upgrades->Item_Level(row), Empire(1).Get_Research().Get_Facility_Level(1));
  EXPECT_EQ(upgrades->Item_Row(row)->Texts[8], "1") << "one extractor below the level";
  upgrades->Panel_Button_Clicked(TCQS_Window::Add_Button);
  ASSERT_EQ(Queue_Of(Home)->Count(), 1);
  // The target is a facility, yet the item has to be queued as an upgrade, so that the standing
  // one is replaced and no new one is built.
  EXPECT_EQ(Queue_Of(Home)->Get_Item(1)->Kind, Queue_Item_Upgrade);
}

TEST_F(Construction_Queue_Set, TheFlagHelpRegionsFollowTheFlagsTheQueueShows) {
  // Three cases use single mode and one multiple mode. With repeat and hold on, single mode has
  // regions 31 and 32; multiple mode with the same flags has 34 alone. Index 30 is gathered too,
  // so it would fail a case if it turned up.
  struct TCase {
    const char* Name;
    bool Multiple, Repeat, Hold;
    std::vector<std::int32_t> Entries;  // of 30, 31, 32 and 34
  };
  const TCase cases[] = {
      {"repeat only", false, true, false, {31}},
      {"repeat and hold", false, true, true, {31, 32}},
      {"no flags", false, false, false, {}},
      {"multiple mode: the object names instead", true, true, true, {34}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // All cases use the same queue, so both flags are written each time and nothing is left over
    // from the case before.
    TConstruction_Queue& queue = *Queue_Of(Home);
    queue.Repeat = c.Repeat;
    queue.On_Hold = c.Hold;
    TCQS_Window window(nullptr, nullptr);
    if (c.Multiple)
      window.Set_Multiple_Construction_Queues({Home}, true);
    else
      window.Set_Single_Construction_Queue(Home);
    std::vector<std::int32_t> entries;
    // The regions count from 1 up to f_help_region_count.
    for (std::int32_t n = 1; n <= window.f_help_region_count; ++n) {
      const THelp_Area_Region_Rec& region = window.f_help_regions[std::size_t(n)];
      EXPECT_EQ(region.Section, TCQS_Window::Help_Group);
      // The other indexes belong to parts of the window that do not depend on these flags, so they
      // are left out of the comparison.
      if (region.Index == 30 || region.Index == 31 || region.Index == 32 || region.Index == 34)
        entries.push_back(region.Index);
    }
    EXPECT_EQ(entries, c.Entries);
  }
}

TEST_F(Construction_Queue_Set, AKindWithoutCandidatesShowsNoRowsAtAll) {
  // In a new game the empire has neither unit designs nor facilities below the researched level.
  // The count must be 0, so not even a heading may stand over an empty group.
  for (const std::uint8_t kind : {3, 4}) {
    SCOPED_TRACE(int(kind));
    auto window = Single_Window(Home, kind);
    EXPECT_EQ(window->Items_List().Get_Item_Count(), 0);
  }
}

TEST_F(Construction_Queue_Set, MovesKeepTheQueueInsideItsEndsAndSelectTheMovedRow) {
  // Row is the selected position before the button is pressed; Order is the whole queue and
  // Selected the position of the moved item afterwards.
  struct TCase {
    const char* Name;
    std::int32_t Row, Button;
    std::vector<std::int32_t> Order;
    std::int32_t Selected;
  };
  // The start is always 1, 2, 3, 6, 12. Moving row 4 to the top takes out facility 6 and puts it
  // first, so 1, 2 and 3 each slip down one place and the selection goes to row 1. Moving the
  // first up or the last down changes nothing, and the selection stays.
  const TCase cases[] = {
      {"the first up", 1, TCQS_Window::Up_Button, {1, 2, 3, 6, 12}, 1},
      {"the last down", 5, TCQS_Window::Down_Button, {1, 2, 3, 6, 12}, 5},
      {"the third up", 3, TCQS_Window::Up_Button, {1, 3, 2, 6, 12}, 2},
      {"the third down", 3, TCQS_Window::Down_Button, {1, 2, 6, 3, 12}, 4},
      {"the fourth to the top", 4, TCQS_Window::Top_Button, {6, 1, 2, 3, 12}, 1},
      {"the second to the bottom", 2, TCQS_Window::Bottom_Button, {1, 3, 6, 12, 2}, 5},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TConstruction_Queue& queue = *Queue_Of(Home);
    // The queue belongs to the homeworld and lasts from case to case, so it is emptied and filled
    // again to start in the same order.
    queue.Delete_All_Items();
    std::string reason;
    for (std::int32_t facility : {1, 2, 3, 6, 12})
      queue.Add_Item(Queue_Item_Facility, facility, 1, 1, false, reason);
    auto window = Single_Window(Home, 1);
    // The move buttons are used in move mode, so it is switched on before a row is selected and
    // left again at the end.
    window->Panel_Button_Clicked(TCQS_Window::Move_Mode_Button);
    ASSERT_TRUE(window->Is_Move_Mode());
    window->Queue_List().Set_Selected_Index(c.Row);
    window->Panel_Button_Clicked(c.Button);
    EXPECT_EQ(CQS_Target_Ids(queue), c.Order);
    EXPECT_EQ(window->Queue_List().Get_Selected_Index(), c.Selected);
    window->Panel_Button_Clicked(TCQS_Window::Normal_Mode_Button);
    EXPECT_FALSE(window->Is_Move_Mode());
  }
}

TEST_F(Construction_Queue_Set, RemoveTakesTheSelectedRowAndClearKeepsTheBoost) {
  TConstruction_Queue& queue = *Queue_Of(Home);
  std::string reason;
  for (std::int32_t facility : {1, 2, 3})
    queue.Add_Item(Queue_Item_Facility, facility, 1, 1, false, reason);
  auto window = Single_Window(Home, 1);
  window->Panel_Button_Clicked(TCQS_Window::Remove_Button);
  EXPECT_EQ(queue.Count(), 3) << "nothing selected, nothing removed";
  // Row 2 of 1, 2, 3 holds facility 2, which leaves 1 and 3; the double click on row 1 below then
  // takes facility 1 and leaves 3.
  window->Queue_List().Set_Selected_Index(2);
  window->Panel_Button_Clicked(TCQS_Window::Remove_Button);
  EXPECT_EQ(CQS_Target_Ids(queue), (std::vector<std::int32_t>{1, 3}));
  window->Queue_List().Set_Selected_Index(1);
  window->Queue_Item_Double_Clicked();
  EXPECT_EQ(CQS_Target_Ids(queue), (std::vector<std::int32_t>{3}));
  // All three flags are set, so the clear button has to show which it resets: repeat and hold go
  // off with the items, the boost stays on.
  queue.Boost_On = true;
  queue.Repeat = true;
  queue.On_Hold = true;
  window->Panel_Button_Clicked(TCQS_Window::Clear_Button);
  EXPECT_EQ(queue.Count(), 0);
  EXPECT_EQ(window->Queue_List().Get_Item_Count(), 0);
  EXPECT_FALSE(queue.Repeat);
  EXPECT_FALSE(queue.On_Hold);
  EXPECT_TRUE(queue.Boost_On);
}

TEST_F(Construction_Queue_Set, TheAmountStepsByOneOrTenWithShiftAndNeverFallsBelowOne) {
  // Up and Down stand for a step, and Value counts only when neither is set. Shift turns the step
  // of 1 into one of 10.
  struct TCase {
    const char* Name;
    std::int32_t Start;
    std::uint8_t Shift;
    bool Up, Down;
    std::int32_t Value, Expected;
  };
  // Shift down from 5 would give 5 - 10 = -5 and is held at 1, as are a step down from 1 and a
  // typed 0. Shift up from 1 gives 11, not 10, since the step is added to the amount and not
  // rounded.
  const TCase cases[] = {
      {"down from 1", 1, 0, false, true, 0, 1},      {"up", 1, 0, true, false, 0, 2},
      {"shift up from 1", 1, 1, true, false, 0, 11}, {"shift down from 5", 5, 1, false, true, 0, 1},
      {"typed 40", 1, 0, false, false, 40, 40},      {"typed 0", 7, 0, false, false, 0, 1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    auto window = Single_Window(Home, 2);
    // The first call types the starting amount, the second makes the change under test.
    window->Panel_Button_Value_Changed(TCQS_Window::Amount_Button, 0, false, false, c.Start);
    window->Panel_Button_Value_Changed(TCQS_Window::Amount_Button, c.Shift, c.Up, c.Down, c.Value);
    EXPECT_EQ(window->Get_Amount(), c.Expected);
    // The amount is held in the window, in the button's value and in its caption, and all three
    // have to agree after each change.
    EXPECT_EQ(window->Get_Panel_Button_Value(TCQS_Window::Amount_Button), c.Expected);
    EXPECT_NE(window->Panel_Button(TCQS_Window::Amount_Button)
                  ->f_caption.find(std::to_string(c.Expected)),
              std::string::npos);
  }
}

TEST_F(Construction_Queue_Set, KindButtonsTheQueueCannotUseAreDisabledAndTheChoiceFallsBack) {
  // Yard says whether the planet can build ships, Kept is the kind stored in the options and
  // Pressed the kind the window really opens with.
  struct TCase {
    const char* Name;
    bool Yard;
    std::uint8_t Kept;
    bool Designs_Enabled;
    std::int32_t Pressed;
  };
  // Without a yard the designs button is disabled. A kept kind of 2 then falls back to 1, the
  // facilities, while a kept 4 is still allowed and stays.
  const TCase cases[] = {
      {"a yard, designs kept", true, 2, true, 2},
      {"no yard, upgrades kept", false, 4, false, 4},
      {"no yard, designs kept: facilities instead", false, 2, false, 1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // The flag on the planet's owner record decides whether there is a yard. It is set before the
    // window opens, because the window works out its buttons when the queue is set. The cast to a
    // reference throws if the object is no planet.
    dynamic_cast<TPlanet&>(*Space_Object_List->Get_Object_By_ID(Home))
        .Get_Planet_Owner()
        ->Ability_156_Flag = c.Yard ? 1 : 0;
    auto window = Single_Window(Home, c.Kept);
    EXPECT_EQ(window->Panel_Button(TCQS_Window::Designs_Button)->f_enabled, c.Designs_Enabled);
    EXPECT_TRUE(window->Panel_Button(TCQS_Window::Facilities_Button)->f_enabled);
    EXPECT_EQ(window->Pressed_Item_Kind(), c.Pressed);
    if (c.Pressed == 1) {
      // The fallback must fill the list as well as press the button, so a facility has to be found
      // in it.
      EXPECT_TRUE(Select_Item(*window, 28)) << "the facilities are listed";
    }
  }
  // A warship has no queue: nothing can be chosen.
  auto window = Single_Window(Add_Design_And_Ship(1, "Picket").second, 1);
  // Relies on the item kind buttons having consecutive numbers from Facilities_Button to
  // Upgrades_Button.
  for (std::int32_t n = TCQS_Window::Facilities_Button; n <= TCQS_Window::Upgrades_Button; ++n)
    EXPECT_FALSE(window->Panel_Button(n)->f_enabled) << n;
}

TEST_F(Construction_Queue_Set, MultipleModeAddsToEveryQueueOrToTheOneThatFinishesSoonest) {
  // The homeworlds belong to three different empires; they serve as three separate queues for the
  // window to serve at once.
  const std::vector<std::int32_t> homes = {Home, Home_Planet_Id(2), Home_Planet_Id(3)};
  ASSERT_GT(homes[2], 0);
  constexpr std::int32_t Depot = 28;
  for (const bool every : {true, false}) {
    SCOPED_TRACE(every ? "to every queue" : "distributed");
    std::string reason;
    // The first round has added an item and set the hold, so every queue is reset before the next
    // one.
    for (std::int32_t id : homes) Queue_Of(id)->Reset();
    // The first homeworld is busy with warships for a long while.
    Queue_Of(homes[0])->Add_Item(Queue_Item_Design, First_Ship_Design(1), 0, 10, false, reason);
    // The counts are remembered because the first queue already holds the warships; the checks
    // below look only at what is added to them.
    std::vector<std::int32_t> before;
    for (std::int32_t id : homes) before.push_back(Queue_Of(id)->Count());
    Empire(1).Get_Options().Queue_Set_Setting = 1;
    TCQS_Window window(nullptr, nullptr);
    window.Set_Multiple_Construction_Queues(homes, every);
    EXPECT_FALSE(window.Is_Single_Mode());
    ASSERT_TRUE(Select_Item(window, Depot));
    window.Panel_Button_Clicked(TCQS_Window::Add_Button);
    // The add button fills only the scratch queue; the homeworlds' queues get nothing until the
    // window closes.
    ASSERT_EQ(window.Scratch_Queue().Count(), 1);
    window.Scratch_Queue().On_Hold = true;
    // The sums the distribution compares, first strictly smallest wins.
    std::size_t soonest = 0;
    // Starts far above the sums expected here, so the first queue always replaces it.
    std::int32_t best = 9999999;
    for (std::size_t n = 0; n < homes.size(); ++n) {
      const TConstruction_Queue& queue = *Queue_Of(homes[n]);
      // The turns the queue already needs plus the turns this planet would take for the new item,
      // so both a long queue and slow building count against it.
      const std::int32_t sum =
          queue.Get_Total_Turns() + queue.Get_Item_Turns(*window.Scratch_Queue().Get_Item(1));
      // Strictly smaller, so of two equal sums the earlier queue keeps the item; with sums of 40,
      // 5 and 5 it would go to the second queue.
      if (sum < best) best = sum, soonest = n;
    }
    // Esc closes the window as its Close button does.
    std::uint16_t escape = 27;
    EXPECT_TRUE(window.Handle_Key_Down(escape, 0));
    EXPECT_TRUE(window.f_kill_object);
    for (std::size_t n = 0; n < homes.size(); ++n) {
      const TConstruction_Queue& queue = *Queue_Of(homes[n]);
      const bool gets = every || n == soonest;
      // With every set, each queue grows by one. Otherwise only the soonest does, and the other
      // two keep their count.
      EXPECT_EQ(queue.Count(), before[n] + (gets ? 1 : 0)) << "queue " << n + 1;
      EXPECT_TRUE(queue.On_Hold) << "the scratch queue's hold reaches every queue";
    }
    if (!every) {
      // Guards the setup: if the first queue won in spite of its ten warships, the distribution
      // would not be tested against a busy queue.
      EXPECT_NE(soonest, 0u) << "the busy queue does not finish it soonest";
    }
  }
}

// The scratch queue starts from the flags every queue shares: closed
// untouched it changes no queue; flags the player clears are cleared in
// every queue.
TEST_F(Construction_Queue_Set, AnUntouchedScratchQueueKeepsTheFlagsAndClearedOnesReachEveryQueue) {
  const std::vector<std::int32_t> homes = {Home, Home_Planet_Id(2)};
  for (std::int32_t id : homes) {
    TConstruction_Queue& queue = *Queue_Of(id);
    // Both queues get the same flags, since the scratch queue starts from what they have in
    // common.
    queue.On_Hold = queue.Repeat = true;
    queue.Set_Boost(true);
    Space_Object_List->Get_Object_By_ID(id)->Changed = 0;
  }
  // The untouched round has to come first, because the clearing round switches the flags off in
  // the queues themselves.
  for (bool clear : {false, true}) {
    TCQS_Window window(nullptr, nullptr);
    window.Set_Multiple_Construction_Queues(homes, false);
    TConstruction_Queue& scratch = window.Scratch_Queue();
    // The scratch queue has taken over all three shared flags before anything is edited.
    EXPECT_TRUE(scratch.On_Hold && scratch.Repeat && scratch.Boost_On);
    if (clear) scratch.On_Hold = scratch.Repeat = scratch.Boost_On = false;
    window.Closing();
    for (std::int32_t id : homes) {
      const TConstruction_Queue& queue = *Queue_Of(id);
      EXPECT_EQ(queue.On_Hold, !clear);
      EXPECT_EQ(queue.Repeat, !clear);
      EXPECT_EQ(queue.Boost_On, !clear);
      // Changed was set to 0 once before both rounds: it must still be 0 after the untouched
      // window closes and become 1 only when flags were really cleared.
      EXPECT_EQ(Space_Object_List->Get_Object_By_ID(id)->Changed, clear ? 1 : 0);
    }
  }
}

TEST_F(Construction_Queue_Set, SavingAQueueTypeTakesTheTrimmedNameOnceAndLoadingStopsAtARefusal) {
  // The foreign design belongs to empire 2, so the homeworld of empire 1 is bound to refuse it
  // later on.
  const std::int32_t own = First_Ship_Design(1), foreign = First_Ship_Design(2);
  ASSERT_GT(foreign, 0);
  std::string reason;
  Queue_Of(Home)->Add_Item(Queue_Item_Facility, 28, 1, 2, false, reason);
  auto window = Single_Window(Home, 1);
  TEmpire_Queue_Types& types = Empire(1).Get_Queue_Types();
  // Both rounds save under the same name, so the second one finds it taken and the number of types
  // must stay at 1.
  for (int round = 1; round <= 2; ++round) {
    window->Panel_Button_Clicked(TCQS_Window::Save_Type_Button);
    TDC_Dlg_Select_Queue_Type* dialog = window->Queue_Type_Dialog();
    ASSERT_NE(dialog, nullptr);
    // The depth is a count: it goes to 1 while the dialog is open and has to be back at 0 once the
    // dialog is removed, or the controls would stay disabled.
    EXPECT_EQ(window->f_disable_depth, 1) << "the window's controls wait for the dialog";
    dialog->Edit_Box().Set_Text("  Depots  ");
    dialog->Button_Clicked(TDC_Dlg_Select_Queue_Type::Accept_Button_Name);
    // Accepting only marks the dialog for removal. The test removes the child itself, and by then
    // the window must have read the dialog's result and saved the type.
    window->Kill_Child_Control(TCQS_Window::Queue_Type_Name);
    EXPECT_EQ(window->Queue_Type_Dialog(), nullptr);
    EXPECT_EQ(window->f_disable_depth, 0);
    ASSERT_EQ(types.Get_Count(), 1) << "a second save under the same name adds nothing";
    EXPECT_EQ(types.Get_Name(1), "Depots");
  }
  // A type whose third item the homeworld refuses: a design of another
  // empire.
  TConstruction_Queue mixed;
  // This queue belongs to no object, so it takes all four items, the foreign design included.
  // Facilities are given level 1 and designs level 0.
  for (const auto& [kind, id] :
       {std::pair{Queue_Item_Facility, 28}, std::pair{Queue_Item_Design, own},
        std::pair{Queue_Item_Design, foreign}, std::pair{Queue_Item_Facility, 1}})
    mixed.Add_Item(kind, id, kind == Queue_Item_Facility ? 1 : 0, 1, false, reason);
  types.Add_Queue_Type("Mixed", mixed);
  // The saved type has no repeat, so a repeat flag still set after loading would show that the
  // queue was not cleared.
  Queue_Of(Home)->Repeat = true;
  window->Load_Queue_Type("Mixed", true);
  // Loading goes item by item: 28 and the own design are accepted, the foreign design is refused,
  // and facility 1 behind it is no longer tried although the planet could take it.
  EXPECT_EQ(CQS_Target_Ids(*Queue_Of(Home)), (std::vector<std::int32_t>{28, own}));
  EXPECT_FALSE(Queue_Of(Home)->Repeat) << "the queue was cleared first";
  EXPECT_NE(window->f_message_box, nullptr) << "the refusal's reason is shown";
  window->Load_Queue_Type("Mixed", false);
  EXPECT_EQ(Queue_Of(Home)->Count(), 2) << "a cancelled choice loads nothing";
  // Multiple mode takes the whole type into the scratch queue, its flags
  // too, and keeps its own boost.
  mixed.On_Hold = true;
  types.Add_Queue_Type("Held", mixed);
  TCQS_Window several(nullptr, nullptr);
  several.Set_Multiple_Construction_Queues({Home, Home_Planet_Id(2)}, true);
  several.Scratch_Queue().Boost_On = true;
  several.Load_Queue_Type("Held", true);
  // No object checks the items of the scratch queue, so all four arrive in order, even the design
  // that the homeworld refused above.
  EXPECT_EQ(CQS_Target_Ids(several.Scratch_Queue()),
            (std::vector<std::int32_t>{28, own, foreign, 1}));
  EXPECT_TRUE(several.Scratch_Queue().On_Hold);
  // The type was saved without a boost, so the boost still being on shows that loading leaves it
  // alone while it takes the hold over.
  EXPECT_TRUE(several.Scratch_Queue().Boost_On);
  EXPECT_EQ(several.Queue_List().Get_Item_Count(), 4);
}

TEST_F(Construction_Queue_Set, TheTypeNameDialogAnswersTheTrimmedNameOnlyWhenAccepted) {
  TConstruction_Queue empty;
  // Each case opens a new dialog, types a text, performs one action and then asks for the result.
  // Listed decides whether one saved type stands in the list.
  struct TCase {
    const char* Name;
    bool Listed;
    const char* Typed;
    int Action;  // 1 accept, 2 Esc, 3 pick the listed name and accept
    bool Accepted;
    const char* Answer;
  };
  const TCase cases[] = {
      {"no types, a typed name", false, "Ore Run", 1, true, "Ore Run"},
      {"blanks around the name", false, "  Ore Run ", 1, true, "Ore Run"},
      {"Esc with text", false, "Ore Run", 2, false, ""},
      {"a listed name picked", true, "", 3, true, "Frontier"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // The types are kept by the empire and not by the dialog, so they are cleared before each
    // case.
    Empire(1).Get_Queue_Types().Clear();
    if (c.Listed) Empire(1).Get_Queue_Types().Add_Queue_Type("Frontier", empty);
    TDC_Dlg_Select_Queue_Type dialog(nullptr, nullptr);
    EXPECT_EQ(dialog.Names_List().Get_Item_Count(), c.Listed ? 1 : 0);
    dialog.Edit_Box().Set_Text(c.Typed);
    if (c.Action == 3) {
      dialog.Names_List().Set_Selected_Index(1);
      // Setting the index alone does not stand for a click, so the handler is called as well; the
      // accepted answer is then the listed name although nothing was typed.
      dialog.Name_Selected();
    }
    std::uint16_t escape = 27;
    if (c.Action == 2)
      EXPECT_TRUE(dialog.Handle_Key_Down(escape, 0));
    else
      dialog.Button_Clicked(TDC_Dlg_Select_Queue_Type::Accept_Button_Name);
    // Both ways out mark the dialog for removal; only Get_Result tells accepting from leaving.
    EXPECT_TRUE(dialog.f_kill_object);
    // Starts as the opposite of the expected answer, and the name as a stale text, so the checks
    // pass only if Get_Result writes both. After Esc the name has to come back empty.
    bool accepted = !c.Accepted;
    std::string name = "stale";
    dialog.Get_Result(accepted, name);
    EXPECT_EQ(accepted, c.Accepted);
    EXPECT_EQ(name, c.Answer);
  }
}

TEST_F(Construction_Queue_Set, TheConstructionOrderOpensTheWindowOnTheSelectedObject) {
  TDC_Main_Orders_Panel panel(nullptr, nullptr);
  // The panel works out its commands from the selected object, so this comes before any question
  // about them.
  panel.Update_For_Selection(Home, 0, nullptr, nullptr);
  EXPECT_TRUE(panel.Is_Command_Available(6)) << "a colonised homeworld offers construction";
  EXPECT_EQ(Orders_Panel::Command(6).Kind, 31);
  // The table has to be filled before a window can be found in it by name.
  Register_Main_Windows();
  const TDC_Main_Window_Factory* factory = Find_Main_Window(TCQS_Window::Window_Name);
  ASSERT_NE(factory, nullptr);
  // The factory hands back the general display type. The two casts below look at the same object,
  // once as a window that can be opened for a selection and once as the queue window; shown keeps
  // the ownership.
  std::unique_ptr<TDisplay_Class> shown = (*factory)(nullptr, nullptr);
  auto* opening = dynamic_cast<TDC_Main_Window*>(shown.get());
  auto* window = dynamic_cast<TCQS_Window*>(shown.get());
  ASSERT_NE(opening, nullptr);
  ASSERT_NE(window, nullptr);
  // One selected id leads to single mode on that object's own queue, just as if the queue had been
  // set directly.
  opening->Setup_Opening({{Home}, {}});
  EXPECT_TRUE(window->Is_Single_Mode());
  EXPECT_EQ(window->Edited_Queue(), Queue_Of(Home));
  EXPECT_EQ(window->Label_Text(1), Space_Object_List->Get_Object_By_ID(Home)->Get_Name());
}

// The way a player gets a first ship: the design queued at home, then the
// turns until it stands there.
TEST_F(Construction_Queue_Set, AShipDesignQueuedAtHomeIsBuiltByTheTurns) {
  const std::int32_t design = First_Ship_Design(1);
  {
    // The block ends the window's life before the turns run, so what is built depends only on what
    // was left in the homeworld's queue.
    auto window = Single_Window(Home, 2);
    ASSERT_TRUE(Select_Item(*window, design));
    window->Panel_Button_Clicked(TCQS_Window::Add_Button);
    window->Closing();
  }
  EXPECT_EQ(Empire(1).Get_Options().Queue_Set_Setting, 2) << "the kind is kept for next time";
  ASSERT_EQ(Queue_Of(Home)->Count(), 1);
  int turns = 0;
  bool game_over = false;
  // The limit of 60 turns keeps a queue that never finishes from looping forever; the loop also
  // ends when the game is over. The 0 asks for ships in every system, while the check further down
  // passes the home system.
  while (turns < 60 && !game_over &&
         Space_Object_List->Count_Player_Objects_Of_Design(1, design, 0) == 0) {
    End_All_Players_Turns(true, game_over);
    // Ending the turns works through all the players, so the current empire is set back to 1
    // before the next round and the checks.
    Current_Empire_Number = 1;
    ++turns;
  }
  ASSERT_EQ(Space_Object_List->Count_Player_Objects_Of_Design(1, design, 0), 1);
  const TSpace_Object& home = *Space_Object_List->Get_Object_By_ID(Home);
  EXPECT_EQ(Space_Object_List->Count_Player_Objects_Of_Design(1, design, home.System), 1)
      << "built at home";
  // A finished item of count 1 leaves the queue, so nothing is built a second time.
  EXPECT_EQ(Queue_Of(Home)->Count(), 0);
  std::printf("the ship was built in %d turns\n", turns);
  // The number of turns is only reported, in the output and in the test's recorded properties; no
  // exact value is demanded beyond the limit of 60.
  RecordProperty("turns_to_build", turns);
}

}  // namespace

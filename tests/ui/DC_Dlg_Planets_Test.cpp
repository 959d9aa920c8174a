// The planets window without a display, on a small real game: the rows of
// each list mode, a partly seen planet's remembered owner, the mode key,
// sending the nearest idle colony ship (simultaneous and turn by turn, ties
// and unreachable planets), and opening the window as every empire changes
// no saved game.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>

#include "core/Global.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/ShpOrder.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "galaxy/SpaceObject_Planet.h"
#include "galaxy/SpaceObject_Ship.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_HelpText.h"
#include "rules/Abilities_Base.h"
#include "support/Shipped_Game.h"
#include "turn/GameOptions.h"
#include "turn/GameSaveLoad.h"
#include "ui/toolkit/DC_Button.h"
#include "ui/toolkit/DC_List_And_Header.h"
#include "ui/windows/management/DC_Dlg_Planets.h"

namespace {

using TPlanets_Window = TDC_Dlg_Planets;

// A new game is made for each test from the same three arguments, with empire 1 as the current
// player, so orders and ownership changed by one test do not reach the next.
class Planets_Game : public TShipped_Game_Test {
 protected:
  // Borrowed from Space_Object_List, which keeps the object; never freed here.
  const TSpace_Object* Home = nullptr;

  void SetUp() override {
    ASSERT_TRUE(New_Shipped_Game(11, 2, 1));
    Current_Empire_Number = 1;
    Home = Space_Object_List->Get_Object_By_ID(Home_Planet_Id(1));
    ASSERT_NE(Home, nullptr);
    // The window takes its list mode and picture size from these options, so they start from their
    // defaults. The two turn flags are kept opposite; the turn by turn test swaps both.
    Options() = TEmpire_Options{};
    Game_Options->f_simultaneous = true;
    Game_Options->f_turn_based = false;
  }
  // Returns the empire's own record, not a copy: what a test writes here is what the next window
  // opened will read.
  static TEmpire_Options& Options() { return Empire_List->Get_Empire(1)->Get_Options(); }
  // TLongintList counts from 1, the vector from 0.
  static std::vector<std::int32_t> Ids(const TLongintList& list) {
    std::vector<std::int32_t> ids;
    for (std::int32_t n = 1; n <= list.Count(); ++n) ids.push_back(list.Get_Item(n));
    return ids;
  }
  // Lets lists be compared whatever their row order, while a repeated id still counts as a
  // difference.
  static std::vector<std::int32_t> Sorted(std::vector<std::int32_t> ids) {
    std::sort(ids.begin(), ids.end());
    return ids;
  }
  // An uncolonised planet of the home system that empire 1's colony ships
  // can settle, other than the one given.
  const TSpace_Object* Free_Home_Planet(std::int32_t other = 0) const {
    for (int n = 1; n <= Space_Object_List->Get_Count(); ++n) {
      const TSpace_Object* o = Space_Object_List->Get_Object_By_Index(n);
      if (o->System == Home->System && o->Get_Kind() == Space_Object_Kind::Planet &&
          !o->Is_Colonized() && o->Id != other &&
          o->Get_Physical_Type() == Home->Get_Physical_Type())
        return o;
    }
    return nullptr;
  }
  // A new idle colony ship of the first stock design that settles the
  // home world's type, at the sector with the movement left; 0 when none.
  std::int32_t Colony_Ship(std::int32_t sector, std::uint16_t movement_left = 3) const {
    for (const std::int32_t design : Vehicle_Design_List->Get_Design_Ids_Of(1)) {
      TShip built;
      built.System = Home->System;
      built.Sector = sector;
      built.Initialise_New_Ship(1, design, true, 0, true, true);
      built.Repair_All_Components();
      if (!built.Get_Abilities().Has_Colonize_Ability_For_Type(1, Home->Get_Physical_Type()))
        continue;
      const std::int32_t id = Space_Object_List->Add_Object(built);
      // Movement is set on the ship looked up by its id, the one the game reads, since the local
      // ends with this iteration.
      auto& ship = dynamic_cast<TShip&>(*Space_Object_List->Get_Object_By_ID(id));
      ship.Movement_Maximum = 3;
      ship.Movement_Left = movement_left;
      return id;
    }
    return 0;
  }
  // Searches by id because an item's position depends on the list mode and the sorting. An id that
  // is not listed leaves the selection as it was.
  static void Select(TPlanets_Window& window, std::int32_t id) {
    for (std::int32_t item = 1; item <= window.List().f_list->Get_Item_Count(); ++item)
      if (window.List().Get_Item_Id(item) == id) window.List().f_list->Set_Selected_Index(item);
  }
  // Gives the order types in the order they will be carried out, counted from 1 in the list; an
  // empty result means the ship is idle.
  static std::vector<std::uint8_t> Order_Types(std::int32_t ship) {
    std::vector<std::uint8_t> types;
    const TOrders_List& orders = *Space_Object_List->Get_Object_By_ID(ship)->Get_Orders();
    for (int k = 1; k <= orders.Get_Count(); ++k) types.push_back(orders.Get_Order(k)->Type);
    return types;
  }
};

TEST_F(Planets_Game, EachListModeListsItsPlanetsAndTheTargetedModeOnlyTargets) {
  const TSpace_Object* target = Free_Home_Planet();
  ASSERT_NE(target, nullptr);
  const std::int32_t ship = Colony_Ship(Home->Sector);
  // An order of type 6 naming the planet is enough to make it a target. It is also the last of the
  // three orders that Send_Colony_Ship gives.
  ASSERT_NE(ship, 0);
  Space_Object_List->Get_Object_By_ID(ship)->Get_Orders()->Add_Order(6, target->System,
                                                                     target->Sector, target->Id);
  struct Case {
    std::uint8_t mode;
    int category;
  };
  // Mode and category agree up to 8 and then part: mode 10 lists category 9 and mode 11 category
  // 10. Modes 0 and 12 are out of range and fall back to the first. The targeted mode has no
  // category and is checked separately below.
  for (const Case& c :
       {Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{4, 4}, Case{5, 5}, Case{6, 6}, Case{7, 7},
        Case{8, 8}, Case{10, 9}, Case{11, 10}, Case{0, 1}, Case{12, 1}}) {
    // Set before the window is built, since the rows are compared without any further refresh.
    Options().Planets_Filter = c.mode;
    TPlanets_Window window(nullptr, nullptr);
    TLongintList expected;
    Space_Object_List->Get_Player_Planet_Category_IDs(1, c.category, expected);
    EXPECT_EQ(Sorted(window.Shown_Ids()), Sorted(Ids(expected))) << int(c.mode);
  }
  // At the start of the game mode 4 holds just the home world, which pins one list without relying
  // on the category function.
  Options().Planets_Filter = 4;
  EXPECT_EQ(TPlanets_Window(nullptr, nullptr).Shown_Ids(), std::vector<std::int32_t>{Home->Id});
  Options().Planets_Filter = TPlanets_Window::Targeted_Mode;
  TPlanets_Window window(nullptr, nullptr);
  EXPECT_EQ(window.Shown_Ids(), std::vector<std::int32_t>{target->Id});
  ASSERT_EQ(window.Targets().size(), 1u);
  // Items and cell rows are numbered separately, so the item is turned into its row before a cell
  // is read.
  const std::int32_t row = window.List().Get_Item_Row(1);
  EXPECT_EQ(window.List().Get_Cell_Text(row, 12),
            Space_Object_List->Get_Object_By_ID(ship)->Get_Name());
  EXPECT_FALSE(window.List().Get_Cell_Text(row, 14).empty()) << "the arrival";
}

TEST_F(Planets_Game, TheModeKeyStepsThroughElevenModesBackToTheFirst) {
  // Starts on the last mode, so one step wraps to 1; the ten steps of the loop below then lead
  // from 1 back to 11.
  Options().Planets_Filter = 11;
  TPlanets_Window window(nullptr, nullptr);
  EXPECT_TRUE(window.Execute_Key_Command(TPlanets_Window::Next_Filter_Command));
  EXPECT_EQ(Options().Planets_Filter, 1);
  for (int n = 2; n <= 11; ++n) window.Execute_Key_Command(TPlanets_Window::Next_Filter_Command);
  EXPECT_EQ(Options().Planets_Filter, 11);
}

// A foreign colony of the home system that player 1 sees only partly shows
// the owner it remembers (raised by 100, so drawn framed; grey text without
// pictures) and no population; once fully seen, the real owner.
TEST_F(Planets_Game, APartlySeenPlanetShowsItsRememberedOwnerAndNoPopulation) {
  TSpace_Object* seen = nullptr;
  for (int n = 1; n <= Space_Object_List->Get_Count() && !seen; ++n) {
    TSpace_Object* o = Space_Object_List->Get_Object_By_Index(n);
    if (o->System != Home->System || o->Get_Kind() != Space_Object_Kind::Planet ||
        o->Is_Colonized())
      continue;
    // Visibility is asked only after the planet has become a foreign colony. Planets that turn out
    // not to be partly seen (2) stay with empire 2; the checks read only the row of the one found.
    o->Change_Owner(2);
    if (o->Get_Visibility(1) == 2) seen = o;
  }
  ASSERT_NE(seen, nullptr) << "a planet of the home system out of the home's sight";
  dynamic_cast<TPlanet&>(*seen).Set_Remembered_Owner(1, 2);
  // Opens a new window for the given picture size and returns the owner and population texts of
  // the planet's row.
  auto cells = [&](std::uint8_t size) {
    Options().Planets_Setting = size;
    TPlanets_Window window(nullptr, nullptr);
    for (std::int32_t item = 1; item <= window.List().f_list->Get_Item_Count(); ++item)
      if (window.List().Get_Item_Id(item) == seen->Id) {
        const std::int32_t row = window.List().Get_Item_Row(item);
        return std::pair{window.List().Get_Cell_Text(row, TPlanets_Window::Owner_Column),
                         window.List().Get_Cell_Text(row, 20)};
      }
    // A planet that is not listed must not give empty texts, as those would pass for an unseen
    // population.
    return std::pair{std::string("missing"), std::string("missing")};
  };
  // Size 1 draws pictures, so the cell holds a number: 100 + remembered owner 2 = 102. Size 3 has
  // no pictures and gives the empire's full name.
  EXPECT_EQ(cells(1), std::pair(std::string("102"), std::string()));
  EXPECT_EQ(cells(3), std::pair(Empire_List->Get_Empire(2)->Get_Empire_Full_Name(), std::string()));
  dynamic_cast<TPlanet&>(*seen).Set_Remembered_Owner(1, 0);
  EXPECT_EQ(cells(1).first, "") << "nothing remembered";
}

TEST_F(Planets_Game, TheNearestQualifyingIdleShipIsSentAndATieKeepsTheFirst) {
  const TSpace_Object* planet = Free_Home_Planet();
  ASSERT_NE(planet, nullptr);
  const std::int32_t far = Colony_Ship(TGame_Settings::Make_Location(-5, -5));
  // Ties with near_2 on distance and comes before it in the object list. Its zero movement would
  // rule it out turn by turn, so its being chosen also shows that simultaneous play ignores
  // movement.
  const std::int32_t near_1 = Colony_Ship(planet->Sector, 0);  // simultaneous: no move needed
  const std::int32_t near_2 = Colony_Ship(planet->Sector);
  ASSERT_NE(far, 0);
  TPlanets_Window window(nullptr, nullptr);
  EXPECT_EQ(window.Idle_Colony_Ships().size(), 3u);
  Select(window, planet->Id);
  window.Send_Colony_Ship();
  EXPECT_EQ(window.Sent_Ship(), near_1);
  // Three orders are queued: type 8 with its flag set and no system, type 1 to the planet's
  // sector, and type 6 naming the planet as target.
  EXPECT_EQ(Order_Types(near_1), (std::vector<std::uint8_t>{8, 1, 6}));
  const TOrders_List& orders = *Space_Object_List->Get_Object_By_ID(near_1)->Get_Orders();
  EXPECT_EQ(orders.Get_Order(1)->Flag_1, 1);
  EXPECT_EQ(orders.Get_Order(1)->System, 0);
  EXPECT_EQ(orders.Get_Order(2)->System, planet->System);
  EXPECT_EQ(orders.Get_Order(2)->Location, planet->Sector);
  EXPECT_EQ(orders.Get_Order(3)->Target, planet->Id);
  EXPECT_EQ(orders.Get_Order(3)->Location, planet->Sector);
  EXPECT_TRUE(Order_Types(near_2).empty());
  EXPECT_TRUE(Order_Types(far).empty());
  EXPECT_FALSE(window.f_kill_object) << "simultaneous orders keep the window open";
  // The ship sent now has orders and is no longer idle: 3 - 1 = 2, and the window's statistic must
  // follow without being reopened.
  EXPECT_EQ(window.Idle_Colony_Ships().size(), 2u);
  EXPECT_EQ(window.Stat_Text(10), "2");
  EXPECT_EQ(window.Targets().size(), 1u);
}

TEST_F(Planets_Game, AnUnreachablePlanetOrAColonisedOneGetsNoShip) {
  const TSpace_Object* planet = Free_Home_Planet();
  ASSERT_NE(planet, nullptr);
  const std::int32_t ship = Colony_Ship(Home->Sector);
  // The ship waits in a system whose warp points were all taken away: from
  // there no route leads anywhere.
  TSpace_Object* moved = Space_Object_List->Get_Object_By_ID(ship);
  // Picks system 1 or 2, whichever is not the home system.
  const std::int32_t lone = Home->System == 1 ? 2 : 1;
  for (int n = 1; n <= Space_Object_List->Get_Count(); ++n) {
    TSpace_Object* o = Space_Object_List->Get_Object_By_Index(n);
    // Moving the warp points into the home system cuts the lone system off while keeping the
    // object count and indexes steady during the loop.
    if (o->System == lone && o->Get_Kind() == Space_Object_Kind::Warp_Point)
      o->System = Home->System;
  }
  moved->System = lone;
  // Runs after the warp points and the ship have moved, so that routes are worked out from the
  // changed map.
  System_List->Update_All();
  // Confirms that the route is really gone; otherwise the missing ship below could have another
  // cause.
  ASSERT_EQ(System_List->Get_Route_Distance(planet->System, planet->Sector, lone, moved->Sector,
                                            false, 1),
            No_Route);
  TPlanets_Window window(nullptr, nullptr);
  Select(window, planet->Id);
  window.Send_Colony_Ship();
  EXPECT_EQ(window.Sent_Ship(), 0);
  EXPECT_TRUE(Order_Types(ship).empty());
  // Back in the home system the ship has no route problem, so only the planet being colonised can
  // explain the second refusal.
  moved->System = Home->System;
  Select(window, Home->Id);
  window.Send_Colony_Ship();
  EXPECT_EQ(window.Sent_Ship(), 0) << "a colonised planet";
}

TEST_F(Planets_Game, TurnByTurnTheWindowClosesOnceAShipIsSent) {
  Game_Options->f_simultaneous = false;
  Game_Options->f_turn_based = true;
  const TSpace_Object* planet = Free_Home_Planet();
  ASSERT_NE(planet, nullptr);
  // Stands right at the planet but cannot move. It stays in the game for the second half, where
  // the farther ship must be chosen over it.
  const std::int32_t stopped = Colony_Ship(planet->Sector, 0);
  {
    // The inner scope closes the first window before another ship is added.
    TPlanets_Window window(nullptr, nullptr);
    Select(window, planet->Id);
    window.Send_Colony_Ship();
    EXPECT_EQ(window.Sent_Ship(), 0) << "turn by turn a ship needs movement left";
  }
  const std::int32_t ship = Colony_Ship(Home->Sector);
  TPlanets_Window window(nullptr, nullptr);
  Select(window, planet->Id);
  window.Send_Colony_Ship();
  EXPECT_EQ(window.Sent_Ship(), ship);
  // Turn by turn, the window asks to be closed after sending, unlike with simultaneous orders.
  EXPECT_TRUE(window.f_kill_object);
  EXPECT_TRUE(Order_Types(stopped).empty());
}

TEST_F(Planets_Game, GoToNeedsASelectedPlanetAndShowsItsPlace) {
  TPlanets_Window window(nullptr, nullptr);
  // Cleared so that the matches below can only come from the button. Index 0 in the list means
  // that nothing is selected.
  Current_System_Number = Current_Sector_Number = 0;
  window.List().f_list->Set_Selected_Index(0);
  window.Panel_Button_Clicked(TPlanets_Window::Go_To_Button);
  EXPECT_FALSE(window.f_kill_object) << "no planet chosen";
  Select(window, Home->Id);
  window.Panel_Button_Clicked(TPlanets_Window::Go_To_Button);
  EXPECT_EQ(Current_System_Number, Home->System);
  EXPECT_EQ(Current_Sector_Number, Home->Sector);
  EXPECT_TRUE(window.f_kill_object);
}

TEST_F(Planets_Game, WithNoIdleColonyShipTheSendButtonIsDisabled) {
  TPlanets_Window window(nullptr, nullptr);
  EXPECT_TRUE(window.Idle_Colony_Ships().empty());
  EXPECT_FALSE(window.Panel_Button(TPlanets_Window::Send_Button)->f_enabled);
  // The id is not checked here; if no ship could be made, the enabled check below fails.
  Colony_Ship(Home->Sector);
  TPlanets_Window with_ship(nullptr, nullptr);
  EXPECT_TRUE(with_ship.Panel_Button(TPlanets_Window::Send_Button)->f_enabled);
  // Sending the last idle ship with simultaneous orders disables it.
  const TSpace_Object* planet = Free_Home_Planet();
  ASSERT_NE(planet, nullptr);
  Select(with_ship, planet->Id);
  with_ship.Send_Colony_Ship();
  EXPECT_NE(with_ship.Sent_Ship(), 0);
  EXPECT_FALSE(with_ship.Panel_Button(TPlanets_Window::Send_Button)->f_enabled);
}

// The window changes only its own options: with those put back, the save is
// the same.
TEST_F(Planets_Game, OpeningSortingAndScrollingAsEachEmpireChangesNoSavedGame) {
  // Saves the game to the settings folder and returns the file's bytes. Binary mode keeps them
  // unaltered for the comparison.
  auto saved = [](const std::string& file) {
    Set_Random_Seed(Get_Random_Seed());
    std::string name = (Settings_Folder() / file).string();
    EXPECT_TRUE(Save_Game(false, false, name, false, true, false));
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  Colony_Ship(Home->Sector);
  // Full copies, taken before the first save, because opening and sorting the window may write to
  // the options, which belong to the save.
  std::vector<TEmpire_Options> kept;
  for (int e = 1; e <= Empire_List->Count(); ++e)
    kept.push_back(Empire_List->Get_Empire(e)->Get_Options());
  const std::string before = saved("planets_before.gam");
  for (int e = 1; e <= Empire_List->Count(); ++e) {
    // The window opens for the current empire, so this has to move together with the options
    // changed below.
    Current_Empire_Number = e;
    for (std::uint8_t mode = 1; mode <= TPlanets_Window::Mode_Count; ++mode) {
      Empire_List->Get_Empire(e)->Get_Options().Planets_Filter = mode;
      TPlanets_Window window(nullptr, nullptr);
      // Sorts by an ordinary column and then by the picture column, and scrolls, so that these
      // paths too are shown to leave the game alone.
      window.Header_Clicked(TPlanets_Window::List_Name, 5, 1);
      window.Header_Clicked(TPlanets_Window::List_Name, TPlanets_Window::Picture_Column, 1);
      window.List().Set_Top_Index(2);
    }
  }
  // Empires count from 1 and the vector from 0, so empire 1 gets kept[0] back.
  for (int e = 1; e <= Empire_List->Count(); ++e)
    Empire_List->Get_Empire(e)->Get_Options().Assign(kept[std::size_t(e - 1)]);
  // Both saves must be made with the same current player, or the comparison could differ for that
  // reason alone.
  Current_Empire_Number = 1;
  // Compared inside EXPECT_TRUE so that a failure does not print two whole saved games.
  EXPECT_TRUE(saved("planets_after.gam") == before) << "the saved game changed";
}

// Every help entry a control or help region of the window names, as
// "group/entry", that the help texts do not hold.
void Planets_Missing_Help(const TDisplay_Class& control, std::vector<std::string>& missing,
                          std::set<std::string>& named) {
  auto check = [&](std::int32_t kind, std::int32_t group, std::int32_t entry) {
    // Only kind 1 with a positive group is looked up; other help settings are passed over.
    if (kind != 1 || group <= 0) return;
    const std::string pair = std::to_string(group) + "/" + std::to_string(entry);
    named.insert(pair);
    if (Help_Texts->Get_Group_Title(group, entry).empty()) missing.push_back(pair);
  };
  check(control.f_help_kind, control.f_help_section, control.f_help_index);
  // Regions and children are counted from 1, so slot 0 of the region array is not read.
  for (std::int32_t n = 1; n <= control.f_help_region_count; ++n) {
    const THelp_Area_Region_Rec& region = control.f_help_regions[std::size_t(n)];
    check(region.Kind, region.Section, region.Index);
  }
  for (std::int32_t n = 1; n <= control.f_child_count; ++n)
    if (const TDisplay_Class* child = control.Child(n))
      Planets_Missing_Help(*child, missing, named);
}

TEST_F(Planets_Game, EveryHelpEntryOfTheWindowIsWritten) {
  // The walk below reads Help_Texts without a check of its own, so a null one has to stop the test
  // here.
  ASSERT_NE(Help_Texts, nullptr);
  std::vector<std::string> missing;
  std::set<std::string> named;
  TPlanets_Window window(nullptr, nullptr);
  Planets_Missing_Help(window, missing, named);
  EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
  // At least twelve distinct entries must be named, or an empty walk would pass with nothing
  // missing.
  EXPECT_GE(named.size(), 12u);
}

}  // namespace

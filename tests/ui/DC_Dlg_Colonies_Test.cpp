// The colonies window and the colony type dialog without a display, on a
// small real game in which the player holds 30 colonies and the second
// empire a few the player sees fully: the views' columns, the three list
// modes and their empty own-only cells, bracketed production, the mode and
// view keys, the line-list switches, the colony type dialog alone and from
// the window, own layouts, scrapping, going to a colony, settings kept
// through a saved game and viewing that changes no saved game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>

#include "core/Global.h"
#include "core/Global_Formats.h"
#include "core/MachineOptions.h"
#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_ColonyTypes.h"
#include "empire/PlanetOwner.h"
#include "empire/Politics_PoliticalStatus.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_HelpText.h"
#include "support/Shipped_Game.h"
#include "turn/GameSaveLoad.h"
#include "ui/toolkit/DC_Dlg_Option_List.h"
#include "ui/toolkit/DC_EditText.h"
#include "ui/toolkit/DC_List.h"
#include "ui/toolkit/DC_List_And_Header.h"
#include "ui/toolkit/DC_Option_List.h"
#include "ui/windows/management/DC_Dlg_Colonies.h"
#include "ui/windows/management/DC_Dlg_Select_Colony_Type.h"

namespace {

using TColonies_Window = TDC_Dlg_Colonies;
using TColony_Type_Dialog = TDC_Dlg_Select_Colony_Type;

// The columns filled only for the player's own colonies.
const std::vector<std::int32_t> Own_Only_Columns = {6,  16, 17, 18, 19, 20, 21, 22, 23, 25,
                                                    26, 28, 29, 30, 31, 32, 35, 36, 37, 40};

// Prepares a game in which player 1 owns 30 planets and empire 2 owns three in the sector of
// player 1's home world. The helpers lead from an object id to its list item, from there to its
// table row and on to a cell, so the tests don't depend on the sort order.
class Colonies_Game : public TShipped_Game_Test {
 protected:
  std::vector<std::int32_t> foreign;  // the second empire's colonies the player sees fully

  void SetUp() override {
    ASSERT_TRUE(New_Shipped_Game(11, 2, 1));
    Current_Empire_Number = 1;
    TLongintList own;
    // The list starts with the planets the player already holds, and the loop tops it up to 30;
    // with one at the start, 29 more change hands. Each id has to be added to `own`, because its
    // count decides when the next planets go to empire 2.
    Space_Object_List->Get_Player_Planet_IDs(1, own);
    for (int n = 1; n <= Space_Object_List->Get_Count(); ++n) {
      TSpace_Object& object = *Space_Object_List->Get_Object_By_Index(n);
      // Owner 0 means unowned, so planets that either empire already holds are left alone.
      if (object.Get_Kind() != Space_Object_Kind::Planet || object.Get_Owner_Empire() != 0)
        continue;
      if (own.Count() < 30) {
        object.Change_Owner(1);
        own.Add(object.Id);
      } else if (foreign.size() < 3) {
        // Beside the player's home world, where the player sees everything.
        const TSpace_Object& home = *Space_Object_List->Get_Object_By_ID(Home_Planet_Id(1));
        object.Change_Owner(2);
        object.Set_Location(home.System, home.Sector, true);
        foreign.push_back(object.Id);
      }
    }
    ASSERT_EQ(own.Count(), 30);
    // The home world holds people and a facility.
    TCargo_Item_List& cargo = *Space_Object_List->Get_Object_By_ID(Home_Planet_Id(1))->Get_Cargo();
    cargo.Add_Population(1, 1, 500, 50, 1.0f, true);
    cargo.Add_Facility(1, 1, 1, 0, true);
    ASSERT_EQ(foreign.size(), 3u);
    TSystem& home =
        *System_List->Get_System(Space_Object_List->Get_Object_By_ID(foreign[0])->System);
    // The explored mark and the update come after the planets have moved. The loop below then
    // asserts visibility 3 for player 1, which the tests of the foreign modes rely on.
    home.Set_Explored_By_Player(1, true);
    home.Update();
    for (std::int32_t id : foreign)
      ASSERT_EQ(Space_Object_List->Get_Object_By_ID(id)->Get_Visibility(1), 3);
  }
  static TEmpire_Options& Options() { return Empire_List->Get_Empire(1)->Get_Options(); }
  // Gives the column ids in heading order. Position and id differ: in view 1 the sixth heading
  // carries id 7.
  static std::vector<std::int32_t> Heading_Ids(const TColonies_Window& window) {
    std::vector<std::int32_t> ids;
    const TDC_Header_Bar& header = *window.List().f_header;
    for (std::int32_t h = 1; h <= header.Get_Column_Count(); ++h)
      ids.push_back(header.Get_Column_Id(h));
    return ids;
  }
  // Items count from 1, so 0 can stand for an id that isn't listed.
  static std::int32_t Item_Of(TColonies_Window& window, std::int32_t id) {
    for (std::int32_t item = 1; item <= window.List().f_list->Get_Item_Count(); ++item)
      if (window.List().Get_Item_Id(item) == id) return item;
    return 0;
  }
  // Row() takes a table row and not a list position, so the item has to be translated once more.
  static std::int32_t Row_Of(TColonies_Window& window, std::int32_t id) {
    return window.List().Get_Item_Row(Item_Of(window, id));
  }
  // Cells are indexed by column id, and columns the current view doesn't show can be read too. The
  // id has to be in the list. The result refers to the window's own row, so fetch it again after
  // anything that builds the rows anew.
  static const TTable_Cell& Cell(TColonies_Window& window, std::int32_t id, std::int32_t column) {
    return window.List().Row(Row_Of(window, id)).cells[std::size_t(column)];
  }
};

TEST_F(Colonies_Game, ViewsShowTheirColumnsAndTheLastTakesTheRestOfTheBar) {
  struct Case {
    std::uint16_t view;
    std::vector<std::int32_t> columns;
    bool expands;
  };
  for (const Case& c : {Case{1, {3, 4, 5, 41, 6, 7}, false}, Case{9, {3, 4, 32}, false},
                        Case{11, {3, 4, 37}, true}, Case{13, {3, 4, 40}, true}}) {
    // The view is chosen before the window is built, because the constructor sets up the columns
    // from the option.
    Options().Colonies_Column_Set = c.view;
    TColonies_Window window(nullptr, nullptr);
    EXPECT_EQ(Heading_Ids(window), c.columns) << c.view;
    EXPECT_EQ(window.Expands(), c.expands) << c.view;
    const TDC_Header_Bar& header = *window.List().f_header;
    const std::int32_t last = header.Get_Column_Count();
    // The right edge of the last heading has to meet the right edge of the bar, however narrow the
    // view's columns are in sum.
    EXPECT_EQ(header.Get_Column_Left(last) + header.Get_Column_Width(last),
              header.f_left + header.f_width)
        << c.view;
    EXPECT_EQ(header.Get_Column_Width(2), 200) << "the name at its view width";
    EXPECT_EQ(window.Shown_Ids().size(), 30u) << c.view;
  }
}

TEST_F(Colonies_Game, ModeOneListsExactlyThePlayersPlanetsOfTheModel) {
  // The expected ids come straight from the game's objects and not from the fixture's lists, so
  // the window is measured against the model itself.
  std::set<std::int32_t> expected;
  for (int n = 1; n <= Space_Object_List->Get_Count(); ++n) {
    const TSpace_Object& object = *Space_Object_List->Get_Object_By_Index(n);
    if (object.Get_Kind() == Space_Object_Kind::Planet && object.Get_Owner_Empire() == 1)
      expected.insert(object.Id);
  }
  TColonies_Window window(nullptr, nullptr);
  const std::vector<std::int32_t> shown = window.Shown_Ids();
  // Turning the ids into a set hides repeats, which is why the plain count is compared as well.
  EXPECT_EQ(std::set<std::int32_t>(shown.begin(), shown.end()), expected);
  EXPECT_EQ(shown.size(), expected.size()) << "each once";
}

TEST_F(Colonies_Game, ForeignModesEmptyTheOwnOnlyColumnsAndDisableScrapAndType) {
  TTreaty_Elements treaty{};
  struct Case {
    std::uint8_t mode;
    bool friendly;
  };
  for (const Case& c : {Case{2, true}, Case{3, false}}) {
    // The same three colonies serve both modes. The first pass gives empire 2 a treaty and expects
    // them in mode 2; the second replaces that status with contact and expects them in mode 3.
    TPolitical_Status& status = Empire_List->Get_Empire(1)->Get_Political_Status();
    if (c.friendly)
      status.Set_Treaty(Political_Target_Empire, 2, treaty);
    else
      status.Set_Contact(Political_Target_Empire, 2);
    Options().Colonies_Filter = c.mode;
    TColonies_Window window(nullptr, nullptr);
    const std::vector<std::int32_t> shown = window.Shown_Ids();
    EXPECT_EQ(std::set<std::int32_t>(shown.begin(), shown.end()),
              std::set<std::int32_t>(foreign.begin(), foreign.end()))
        << int(c.mode);
    for (std::int32_t id : foreign)
      for (std::int32_t column : Own_Only_Columns) {
        const TTable_Cell& cell = Cell(window, id, column);
        // Text is tolerated only in cells of kind 5. The sort number and sort text have to be
        // blank in either case, so these columns can't put one foreign colony before another.
        EXPECT_TRUE(cell.text.empty() || cell.kind == 5) << int(c.mode) << " " << column;
        EXPECT_EQ(cell.sort_number, 0) << int(c.mode) << " " << column;
        EXPECT_TRUE(cell.sort_text.empty()) << int(c.mode) << " " << column;
      }
    EXPECT_FALSE(Cell(window, foreign[0], 4).text.empty()) << "the name is everyone's";
    EXPECT_FALSE(window.Panel_Button(TColonies_Window::Scrap_Button)->f_enabled);
    EXPECT_FALSE(window.Panel_Button(TColonies_Window::Colony_Type_Button)->f_enabled);
    // Going to a colony doesn't need ownership, so this button stays enabled in the foreign modes.
    EXPECT_TRUE(window.Panel_Button(TColonies_Window::Go_To_Button)->f_enabled);
  }
}

TEST_F(Colonies_Game, TheModeKeyCyclesTheModesAndGivesTheButtonsBackInModeOne) {
  TColonies_Window window(nullptr, nullptr);
  std::vector<int> modes;
  std::vector<bool> enabled;
  // Four presses go once round the three modes and one step further, so the return to mode 1 and
  // the next departure from it are both seen.
  for (int press = 0; press < 4; ++press) {
    EXPECT_TRUE(window.Execute_Key_Command(150));
    modes.push_back(Options().Colonies_Filter);
    enabled.push_back(window.Panel_Button(TColonies_Window::Scrap_Button)->f_enabled);
  }
  EXPECT_EQ(modes, (std::vector<int>{2, 3, 1, 2}));
  EXPECT_EQ(enabled, (std::vector<bool>{false, false, true, false}));
  // The option is changed while the window is open, so the key has to step on from the option's
  // present value and not from one the window remembered.
  Options().Colonies_Column_Set = 13;
  EXPECT_TRUE(window.Execute_Key_Command(151));
  EXPECT_EQ(Options().Colonies_Column_Set, 1) << "after view 13 comes view 1";
}

// A colony in a system without ability 114 for the player, or with an
// enemy in its sector, shows its production in brackets; it sorts by the
// number all the same.
TEST_F(Colonies_Game, ProductionIsBracketedWhereItDoesNotReachTheOwner) {
  Options().Colonies_Column_Set = 4;
  TColonies_Window window(nullptr, nullptr);
  int bracketed = 0, plain = 0;
  for (std::int32_t id : window.Shown_Ids()) {
    const TSpace_Object& planet = *Space_Object_List->Get_Object_By_ID(id);
    const TSystem& system = *System_List->Get_System(planet.System);
    // Works out from the game's state whether production is held back: either the system doesn't
    // deliver to the player or an enemy is in the planet's sector. One of the two is enough.
    const bool held =
        !window.Delivers(planet.System) || system.Is_Enemy_In_Sector(planet.Sector, 1, false);
    for (std::int32_t column = 16; column <= 20; ++column) {
      const TTable_Cell& cell = Cell(window, id, column);
      ASSERT_FALSE(cell.text.empty()) << id << " " << column;
      // Compares for equality with `held`, so brackets on a delivering colony fail just as missing
      // ones do on a held colony.
      EXPECT_EQ(cell.text.front() == '(' && cell.text.back() == ')', held) << id << " " << column;
    }
    held ? ++bracketed : ++plain;
  }
  EXPECT_EQ(bracketed + plain, 30);
  // Without one held colony in the game the loop would have checked only the plain form.
  EXPECT_GT(bracketed, 0);
  const std::int32_t home = Home_Planet_Id(1);
  // The home world is one of the held colonies here. Its text can be rebuilt from the sort number,
  // which shows that the brackets exist only in the text and don't affect sorting.
  const TTable_Cell& first = Cell(window, home, 16);
  EXPECT_EQ(first.text, "(" + Real_To_Abbreviated_Plain_Text(first.sort_number) + ")")
      << "in brackets, sorted by the number";
}

TEST_F(Colonies_Game, ALineOptionSwitchedOffEmptiesItsColumnOnEveryRow) {
  struct Case {
    std::size_t detail;
    std::vector<std::int32_t> columns;
  };
  const std::int32_t home = Home_Planet_Id(1);
  for (const Case& c : {Case{5, {24}}, Case{6, {27}}, Case{7, {33, 34, 35, 36}}}) {
    // The option is switched on first to show that the home world has something to list in these
    // columns. Otherwise the empty cells further down would prove nothing about the switch.
    Machine_Options->List_Detail[c.detail] = true;
    {
      TColonies_Window window(nullptr, nullptr);
      for (std::int32_t column : c.columns)
        EXPECT_GT(Cell(window, home, column).sort_number, 0) << column << " on";
    }
    Machine_Options->List_Detail[c.detail] = false;
    // A new window is needed because the first one built its rows while the option was on.
    TColonies_Window window(nullptr, nullptr);
    for (std::int32_t id : window.Shown_Ids())
      for (std::int32_t column : c.columns) {
        // In these columns the cell's text is the number of its line list, so it is converted back
        // to look the list up. Both the sort number and the list itself have to be empty.
        EXPECT_EQ(Cell(window, id, column).sort_number, 0) << column << " off";
        EXPECT_TRUE(
            window.List().Line_List(std::atoi(Cell(window, id, column).text.c_str())).empty())
            << column;
      }
    // Machine_Options is global and not part of the game that each test creates, so the switch is
    // turned back on for whatever runs next.
    Machine_Options->List_Detail[c.detail] = true;
  }
}

TEST_F(Colonies_Game, ThePictureHeadingCyclesTheRowHeightAndOtherHeadingsPushSortKeys) {
  TColonies_Window window(nullptr, nullptr);
  const std::int32_t id = window.Shown_Ids().front();
  std::vector<std::int32_t> heights;
  for (int click = 0; click < 3; ++click) {
    window.Header_Clicked(TColonies_Window::List_Name, TColonies_Window::Picture_Column, 1);
    // The row is looked up by id after each click and not remembered, since a click on a heading
    // may rearrange or rebuild the list.
    heights.push_back(window.List().Row(Row_Of(window, id)).height);
  }
  EXPECT_EQ(heights, (std::vector<std::int32_t>{21, 14, 42}));
  window.Header_Clicked(TColonies_Window::List_Name, 7, 0);
  // The heading clicked last becomes the first sort key.
  EXPECT_EQ(window.Sort_Keys()[0].Criterion, 7);
  std::vector<double> population;
  for (std::int32_t shown : window.Shown_Ids())
    population.push_back(Cell(window, shown, 7).sort_number);
  // Read from the back the values have to ascend, which means they descend from the top of the
  // list. Equal neighbours are allowed.
  EXPECT_TRUE(std::is_sorted(population.rbegin(), population.rend())) << "largest first";
}

TEST_F(Colonies_Game, AnOwnLayoutShowsWhatFitsAndExpandsForItsLineLists) {
  TCustom_Layout layout;
  layout.List_Kind = TColonies_Window::Layout_Kind;
  layout.Name = "Wide";
  // 160 + 320 + 250 fit into 753 with the name; 200 no longer does, 50 does.
  layout.Columns = {4, 40, 37, 39, 38, 0, 99};
  TCustom_Layout other;
  other.List_Kind = 4;
  other.Name = "Ships";
  Options().Custom_Layouts = {other, layout};
  Options().Ships_Column_Set = 101;
  // Values above 100 choose an own layout by its position: 101 is the first entry and 102 the
  // second. The position counts layouts of all kinds together, so the ships layout in front takes
  // 101.
  Options().Colonies_Column_Set = 102;
  TColonies_Window window(nullptr, nullptr);
  EXPECT_EQ(Heading_Ids(window), (std::vector<std::int32_t>{4, 40, 37}));
  // Columns 40 and 37 are also the last columns of views 13 and 11, the two that expand in the
  // test of the views.
  EXPECT_TRUE(window.Expands());
  window.Panel_Button_Clicked(TColonies_Window::Columns_Button);
  // The request is written over the 102 in the option, so the window can no longer read there
  // which layout is meant. The Columns button therefore has to be pressed first, while the option
  // still names the layout.
  Options().Colonies_Column_Set = TColonies_Window::Delete_Layout_Request;
  window.List_Option_Chosen(TColonies_Window::Column_Dialog_Kind);
  EXPECT_EQ(Options().Colonies_Column_Set, 1);
  // The deleted layout keeps its slot, with its kind set to 0. Removing the entry would move later
  // layouts down by one, and a stored number such as 102 would then mean a different layout.
  ASSERT_EQ(Options().Custom_Layouts.size(), 2u);
  EXPECT_EQ(Options().Custom_Layouts[1].List_Kind, 0) << "emptied in place";
  EXPECT_EQ(Options().Custom_Layouts[0].Name, "Ships");
  EXPECT_EQ(Options().Ships_Column_Set, 101) << "the ships window keeps its layout";
  EXPECT_EQ(Heading_Ids(window), (std::vector<std::int32_t>{3, 4, 5, 41, 6, 7}));
}

TEST_F(Colonies_Game, TheColonyTypeDialogTrimsTheNameAndEscapeChangesNothing) {
  const std::int32_t home = Home_Planet_Id(1);
  TPlanet_Owner& colony = *Space_Object_List->Get_Object_By_ID(home)->Get_Planet_Owner();
  colony.Set_Colony_Type("Old");
  struct Case {
    std::uint16_t key;
    const char* typed;
    bool accepted;
    const char* stored;
  };
  // The cases share one colony and run in order. Enter stores the trimmed "Mining World", Escape
  // then has to leave that in place although "Farming" was typed, and Enter on blanks clears the
  // type.
  for (const Case& c : {Case{13, "  Mining World  ", true, "Mining World"},
                        Case{27, "Farming", false, "Mining World"}, Case{13, "   ", true, ""}}) {
    TColony_Type_Dialog dialog(nullptr, nullptr);
    dialog.Setup(home, 0);
    ASSERT_NE(dialog.Planet_Panel(), nullptr);
    dialog.Edit_Box().Set_Text(c.typed);
    std::uint16_t key = c.key;
    EXPECT_TRUE(dialog.Handle_Key_Down(key, 0));
    bool accepted = false;
    std::string name;
    // Starting from 9 shows that Get_Result really writes the mode.
    std::uint8_t mode = 9;
    dialog.Get_Result(accepted, name, mode);
    EXPECT_EQ(accepted, c.accepted) << c.typed;
    // After Escape the returned name is empty, while the colony keeps its earlier type. Callers
    // have to look at `accepted` before using the name.
    EXPECT_EQ(name, c.accepted ? std::string(c.stored) : std::string()) << c.typed;
    EXPECT_EQ(mode, 0);
    EXPECT_EQ(colony.Colony_Type, c.stored) << c.typed;
  }
}

TEST_F(Colonies_Game, TheColonyTypeDialogOffersTheEmpiresNamesSorted) {
  TEmpire_Colony_Types& types = Empire_List->Get_Empire(1)->Get_Colony_Types();
  const std::int32_t home = Home_Planet_Id(1);
  TColony_Type_Dialog dialog(nullptr, nullptr);
  // The second argument comes back as the mode from Get_Result: 1 here, 0 in the other tests.
  dialog.Setup(home, 1);
  ASSERT_EQ(dialog.Names_List().Get_Item_Count(), types.Get_Count());
  for (int n = 2; n <= dialog.Names_List().Get_Item_Count(); ++n)
    EXPECT_LE(dialog.Names_List().Get_Item_Text(n - 1), dialog.Names_List().Get_Item_Text(n));
  dialog.Name_Double_Clicked();
  // Starts as true, so the later check fails if a double click with nothing selected leaves the
  // value untouched.
  bool accepted = true;
  std::string name;
  std::uint8_t mode = 0;
  dialog.Get_Result(accepted, name, mode);
  EXPECT_FALSE(accepted) << "nothing selected";
  EXPECT_EQ(mode, 1);
  TColony_Type_Dialog unknown(nullptr, nullptr);
  // An id that belongs to no object leaves the dialog without a planet panel, and Setup still
  // returns normally.
  unknown.Setup(1999999999, 0);
  EXPECT_EQ(unknown.Planet_Panel(), nullptr);
}

TEST_F(Colonies_Game, ButtonFourteenGivesTheSelectedColonyItsTypeAndUpdatesTheRow) {
  const std::int32_t home = Home_Planet_Id(1);
  TColonies_Window window(nullptr, nullptr);
  window.Panel_Button_Clicked(TColonies_Window::Colony_Type_Button);
  EXPECT_EQ(window.Colony_Type_Dialog(), nullptr) << "no row selected";
  window.List().f_list->Set_Selected_Index(Item_Of(window, home));
  window.Panel_Button_Clicked(TColonies_Window::Colony_Type_Button);
  TColony_Type_Dialog* dialog = window.Colony_Type_Dialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->Object_Id(), home);
  // A second press while the dialog is open has to keep the same dialog, so the name being typed
  // isn't lost.
  window.Panel_Button_Clicked(TColonies_Window::Colony_Type_Button);
  EXPECT_EQ(window.Colony_Type_Dialog(), dialog) << "one at a time";
  dialog->Edit_Box().Set_Text(" Capital ");
  dialog->Button_Clicked(TColony_Type_Dialog::Accept_Button_Name);
  // Accept only marks the dialog as finished. This sweep closes it and makes the window refresh
  // the colony's row, after which `dialog` must not be used.
  window.m_Kill_Any_Dead_Controls();
  EXPECT_EQ(window.Colony_Type_Dialog(), nullptr);
  EXPECT_EQ(Space_Object_List->Get_Object_By_ID(home)->Get_Planet_Owner()->Colony_Type, "Capital");
  EXPECT_EQ(Cell(window, home, TColonies_Window::Type_Column).text, "Capital");
  // Text and sort text are stored separately. If only the text were refreshed, the row would still
  // sort under its old type.
  EXPECT_EQ(Cell(window, home, TColonies_Window::Type_Column).sort_text, "Capital");
}

TEST_F(Colonies_Game, ScrapHandsTheTickedItemsToTheOrderAndReloads) {
  const std::int32_t home = Home_Planet_Id(1);
  TColonies_Window window(nullptr, nullptr);
  std::vector<std::int32_t> ordered;
  // Takes the place of the real scrap order: it notes the object and the number of ticked items,
  // then renames the colony. The new name can reach the cell only if the window builds its rows
  // again after the order.
  window.f_on_scrap_order = [&ordered](std::int32_t object, const TLongintList& ids) {
    ordered = {object, ids.Count()};
    Space_Object_List->Get_Object_By_ID(object)->Set_Name("Scrapped");
  };
  window.Panel_Button_Clicked(TColonies_Window::Scrap_Button);
  EXPECT_EQ(window.Option_List(), nullptr) << "no row selected";
  window.List().f_list->Set_Selected_Index(Item_Of(window, home));
  window.Panel_Button_Clicked(TColonies_Window::Scrap_Button);
  TDC_Dlg_Option_List* dialog = window.Option_List();
  ASSERT_NE(dialog, nullptr);
  // One item is ticked, hence the count of 1 that the order receives.
  dialog->f_options->Set_Option_Checked(1, 1, true);
  dialog->Button_Clicked(dialog->Button_Name(2));
  // The dialog's button doesn't finish the job by itself; the order is expected only after this
  // sweep has closed the dialog.
  window.m_Kill_Any_Dead_Controls();
  EXPECT_EQ(window.Option_List(), nullptr);
  EXPECT_EQ(ordered, (std::vector<std::int32_t>{home, 1}));
  EXPECT_EQ(Cell(window, home, 4).text, "Scrapped") << "the rows were built again";
}

TEST_F(Colonies_Game, GoingToAColonyMakesItsSystemAndSectorCurrent) {
  const std::int32_t home = Home_Planet_Id(1);
  const TSpace_Object& planet = *Space_Object_List->Get_Object_By_ID(home);
  // Both numbers are cleared so that a match can come only from the window and not from where the
  // new game started.
  Current_System_Number = 0;
  Current_Sector_Number = 0;
  TColonies_Window window(nullptr, nullptr);
  window.Panel_Button_Clicked(TColonies_Window::Go_To_Button);
  EXPECT_FALSE(window.f_kill_object) << "no row selected";
  window.Row_Double_Clicked(home);
  EXPECT_EQ(Current_System_Number, planet.System);
  EXPECT_EQ(Current_Sector_Number, planet.Sector);
  // A double click closes the window through the timer mark, while the button below sets the kill
  // mark directly.
  EXPECT_TRUE(window.f_kill_after_timer);
  // The system is cleared again so that the button has to set it itself and can't profit from the
  // double click.
  Current_System_Number = 0;
  window.List().f_list->Set_Selected_Index(Item_Of(window, home));
  window.Panel_Button_Clicked(TColonies_Window::Go_To_Button);
  EXPECT_EQ(Current_System_Number, planet.System);
  EXPECT_TRUE(window.f_kill_object);
}

TEST_F(Colonies_Game, EverySettingOffItsDefaultSurvivesASavedGame) {
  TEmpire_Options& options = Options();
  options.Colonies_Filter = 3;
  options.Colonies_Column_Set = 101;
  options.Colonies_Setting = 2;
  options.Column_Settings[TColonies_Window::Layout_Kind][1] = {7, true};
  options.Column_Settings[TColonies_Window::Layout_Kind][2] = {41, false};
  // A real copy, because `options` refers to the live settings that are wiped before loading.
  const TEmpire_Options kept = options;
  std::string name = (Settings_Folder() / "colonies_options.gam").string();
  ASSERT_TRUE(Save_Game(false, false, name, false, true, false));
  // Wiping the settings after the save makes sure that the values checked below come out of the
  // file.
  options = TEmpire_Options{};
  TLoad_Result result;
  ASSERT_TRUE(Load_Game(name, false, true, true, "", "", true, false, result));
  // The options are fetched again through the empire list, because loading may have replaced the
  // empire that `options` refers to.
  const TEmpire_Options& loaded = Options();
  EXPECT_EQ(loaded.Colonies_Filter, kept.Colonies_Filter);
  EXPECT_EQ(loaded.Colonies_Column_Set, kept.Colonies_Column_Set);
  EXPECT_EQ(loaded.Colonies_Setting, kept.Colonies_Setting);
  for (std::size_t k = 1; k <= 2; ++k) {
    EXPECT_EQ(loaded.Column_Settings[3][k].Key, kept.Column_Settings[3][k].Key) << k;
    EXPECT_EQ(loaded.Column_Settings[3][k].Shown, kept.Column_Settings[3][k].Shown) << k;
  }
}

TEST_F(Colonies_Game, ViewingAsEachEmpireChangesNoSavedGame) {
  // Saves the game and returns the file's bytes. Binary mode keeps line-ending translation from
  // altering them.
  auto saved = [](const std::string& file) {
    Set_Random_Seed(Get_Random_Seed());
    std::string name = (Settings_Folder() / file).string();
    EXPECT_TRUE(Save_Game(false, false, name, false, true, false));
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  // Window options set as the viewing leaves them, so that only a change
  // elsewhere shows.
  auto settle = [] {
    // Covers each empire and not only the player, since the viewing loop below opens the window
    // for each of them in turn.
    for (int e = 1; e <= Empire_List->Count(); ++e) {
      TEmpire_Options& options = Empire_List->Get_Empire(e)->Get_Options();
      options.Column_Settings[3] = {};
      options.Column_Settings[3][1] = {TColonies_Window::Name_Column, true};
      options.Colonies_Setting = 1;
    }
  };
  settle();
  const std::string before = saved("colonies_before.gam");
  for (int e = 1; e <= Empire_List->Count(); ++e) {
    // The window works for whichever empire is current, so this has to be set before it is built.
    Current_Empire_Number = e;
    TColonies_Window window(nullptr, nullptr);
    // Sorting, changing the row height, scrolling and reading a statistic are the viewing actions
    // that may touch only the window options reset by `settle`.
    window.Header_Clicked(TColonies_Window::List_Name, 7, 1);
    window.Header_Clicked(TColonies_Window::List_Name, TColonies_Window::Picture_Column, 1);
    window.List().Set_Top_Index(2);
    EXPECT_FALSE(window.Stat_Text(2).empty());
  }
  // The first save was made with empire 1 current, so the second has to be as well, or the two
  // files might differ for that reason alone.
  Current_Empire_Number = 1;
  settle();
  // Comparing inside EXPECT_TRUE keeps a failure from printing two whole binary files, as
  // EXPECT_EQ would.
  EXPECT_TRUE(saved("colonies_after.gam") == before) << "the saved game changed";
}

// Every help entry a control or help region of the window (and of its
// children) names, as "group/entry", that the help texts do not hold.
void Colonies_Missing_Help(const TDisplay_Class& control, std::vector<std::string>& missing,
                           std::set<std::string>& named) {
  // Notes one reference to the help texts. Only kind 1 with a positive group counts. The pair goes
  // into `named` before the lookup, so entries without a title are counted there too, and repeats
  // count once.
  auto check = [&](std::int32_t kind, std::int32_t group, std::int32_t entry) {
    if (kind != 1 || group <= 0) return;
    const std::string pair = std::to_string(group) + "/" + std::to_string(entry);
    named.insert(pair);
    if (Help_Texts->Get_Group_Title(group, entry).empty()) missing.push_back(pair);
  };
  check(control.f_help_kind, control.f_help_section, control.f_help_index);
  for (std::int32_t n = 1; n <= control.f_help_region_count; ++n) {
    const THelp_Area_Region_Rec& region = control.f_help_regions[std::size_t(n)];
    check(region.Kind, region.Section, region.Index);
  }
  // Children count from 1 and a slot may be null. The recursion carries the same two collections
  // down the whole control tree.
  for (std::int32_t n = 1; n <= control.f_child_count; ++n)
    if (const TDisplay_Class* child = control.Child(n))
      Colonies_Missing_Help(*child, missing, named);
}

TEST_F(Colonies_Game, EveryHelpEntryOfTheWindowItsViewsAndTheDialogIsWritten) {
  ASSERT_NE(Help_Texts, nullptr);
  std::vector<std::string> missing;
  std::set<std::string> named;
  TColonies_Window window(nullptr, nullptr);
  for (std::uint16_t view = 1; view <= TColonies_Window::View_Count; ++view) {
    Options().Colonies_Column_Set = view;
    // Rebuilds the headings of the open window from the option just set. One view shows only a few
    // columns, so it takes the walk through all views to reach the help entries of the rest.
    window.Setup_Columns();
    Colonies_Missing_Help(window, missing, named);
  }
  TColony_Type_Dialog dialog(nullptr, nullptr);
  dialog.Setup(Home_Planet_Id(1), 0);
  Colonies_Missing_Help(dialog, missing, named);
  // A walk that found no controls would also leave `missing` empty. The lower bound below, 19 + 39
  // + 1 = 59 different entries, shows that the walk really reached the window, its headings and
  // the dialog.
  EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
  // The window's 19, the 39 column headings and the dialog's heading.
  EXPECT_GE(named.size(), 19u + 39u + 1u);
}

}  // namespace

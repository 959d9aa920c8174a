// The systems window without a display, on a small real game: the rows of
// the explored systems each followed by the objects the player sees (also
// after several turns), ability lines of systems and of foreign objects,
// the object filters and their key, the picture heading, going to a row,
// and opening the window as every empire changes no saved game.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "core/Global.h"
#include "core/MachineOptions.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_HelpText.h"
#include "support/Shipped_Game.h"
#include "turn/Execordr_Loop.h"
#include "turn/GameSaveLoad.h"
#include "turn/Master_StateMachine.h"
#include "ui/toolkit/DC_List_And_Header.h"
#include "ui/windows/management/DC_Dlg_Systems.h"

namespace {

using TSystems_Window = TDC_Dlg_Systems;
using TShown = std::vector<std::pair<std::uint8_t, std::int32_t>>;

// Gives each test a new small game seen by empire 1, together with a second way to work out the
// window's rows. Known_By_Model builds the expected list straight from the systems and space
// objects, Ties_In_Id_Order removes the one freedom of order the window has, and Row_Of turns a
// kind and id into a row of the list control.
class Systems_Game : public TShipped_Game_Test {
 protected:
  // Points into the game's object list and is not owned here. It is valid only for the game that
  // SetUp started.
  const TSpace_Object* Home = nullptr;

  void SetUp() override {
    ASSERT_TRUE(New_Shipped_Game(11, 2, 1));
    Current_Empire_Number = 1;
    Home = Space_Object_List->Get_Object_By_ID(Home_Planet_Id(1));
    ASSERT_NE(Home, nullptr);
    // The whole record is reset first; the column set must follow, or the reset would overwrite
    // it.
    Options() = TEmpire_Options{};
    Options().Systems_Column_Set = 3;  // no line lists, so no continuation rows
    ASSERT_NE(Machine_Options, nullptr);
    // Both flags are set here rather than taken from whatever the machine options happen to hold.
    Machine_Options->List_Detail[10] = Machine_Options->List_Detail[11] = true;
  }
  static TEmpire_Options& Options() { return Empire_List->Get_Empire(1)->Get_Options(); }

  // What the model says player 1 knows, in the window's order: explored
  // systems by name, each followed by the objects it sees by name, then
  // picture.
  static TShown Known_By_Model(bool (*listed)(TSpace_Object&)) {
    std::vector<TSystem*> systems;
    for (int s = 1; s <= System_List->Get_Count(); ++s)
      if (System_List->Get_System(s)->Is_Explored_By_Player(1))
        systems.push_back(System_List->Get_System(s));
    // The stable sort leaves systems of equal name in the order of the system list.
    std::stable_sort(systems.begin(), systems.end(),
                     [](TSystem* a, TSystem* b) { return a->Name < b->Name; });
    TShown rows;
    for (TSystem* system : systems) {
      rows.emplace_back(TSystems_Window::System_Report, system->ID);
      std::vector<TSpace_Object*> objects;
      for (int n = 1; n <= Space_Object_List->Get_Count(); ++n) {
        TSpace_Object* o = Space_Object_List->Get_Object_By_Index(n);
        // Visibility 2 is the least at which an object counts as seen. The test's own filter is
        // asked last, so it is given only objects of this system that the player sees.
        if (o->System == system->ID && o->Get_Visibility(1) >= 2 && listed(*o))
          objects.push_back(o);
      }
      // The id as the last key makes the order complete: two warp points with the same name and
      // picture and the ids 40 and 12 come out as 12, 40, which is also what Ties_In_Id_Order
      // makes of them.
      std::stable_sort(objects.begin(), objects.end(), [](TSpace_Object* a, TSpace_Object* b) {
        if (a->Get_Name() != b->Get_Name()) return a->Get_Name() < b->Get_Name();
        if (a->Get_Picture_Number() != b->Get_Picture_Number())
          return a->Get_Picture_Number() < b->Get_Picture_Number();
        return a->Id < b->Id;
      });
      // The system's row is already in place, so a system whose objects are all filtered out still
      // appears, with nothing below it.
      for (TSpace_Object* o : objects) rows.emplace_back(TSystems_Window::Object_Report, o->Id);
    }
    return rows;
  }
  static bool Any(TSpace_Object&) { return true; }
  // Objects of equal name and picture (two warp points) may come in any
  // order: within such a run the ids are put in order.
  static TShown Ties_In_Id_Order(TShown rows) {
    // Looks the id up among the space objects, so it may be used on object rows only; the id of a
    // system row belongs to another list. The loop below therefore tests the kind of both rows
    // before it compares keys.
    auto key = [](const std::pair<std::uint8_t, std::int32_t>& row) {
      const TSpace_Object* o = Space_Object_List->Get_Object_By_ID(row.second);
      return std::pair(o->Get_Name(), o->Get_Picture_Number());
    };
    // Walks over runs of equal rows, each from n up to but not including end. For the rows system,
    // A, A, B the runs are 0 to 1, 1 to 3 and 3 to 4. A system row is a run by itself, so no
    // object can move from one system to another.
    for (std::size_t n = 0; n < rows.size();) {
      std::size_t end = n + 1;
      while (rows[n].first == TSystems_Window::Object_Report && end < rows.size() &&
             rows[end].first == TSystems_Window::Object_Report && key(rows[end]) == key(rows[n]))
        ++end;
      // Rows of one run share the same kind, so comparing the pairs comes down to comparing ids.
      std::sort(rows.begin() + std::ptrdiff_t(n), rows.begin() + std::ptrdiff_t(end));
      n = end;
    }
    return rows;
  }
  // Finds the pair in Shown_Rows, which counts from 0, and asks the list for the row of item n +
  // 1, as its items count from 1. The result 0 means that the window does not show the pair.
  static std::int32_t Row_Of(TSystems_Window& window, std::uint8_t kind, std::int32_t id) {
    const TShown rows = window.Shown_Rows();
    for (std::size_t n = 0; n < rows.size(); ++n)
      if (rows[n] == std::pair(kind, id)) return window.List().Get_Item_Row(std::int32_t(n) + 1);
    return 0;
  }
};

TEST_F(Systems_Game, ANewPlayerSeesExploredSystemsByNameWithTheirObjectsByNameThenPicture) {
  TSystems_Window window(nullptr, nullptr);
  const TShown expected = Known_By_Model(Any);
  // At least one system and one object must be expected, or the comparison could succeed on almost
  // nothing.
  ASSERT_GT(expected.size(), 1u);
  // Only the window's rows need their ties put in order; the model's list already has them by id.
  EXPECT_EQ(Ties_In_Id_Order(window.Shown_Rows()), expected);
  // The first statistic counts all systems of the game, not just the explored ones listed as rows.
  EXPECT_EQ(window.Stat_Text(1), Int_To_Text(System_List->Get_Count()));
}

TEST_F(Systems_Game, AfterSeveralTurnsTheRowsAreStillWhatThePlayerKnows) {
  Master_State_Machine = std::make_unique<TMaster_State_Machine>();
  Master_State_Machine->Set_State(Master_State::First_Turn);
  int turns = 0;
  // Plays the game frame by frame until the player has been asked for orders four times. The limit
  // on frames ends the loop even if the turns stop advancing.
  for (int frame = 0; frame < 200000 && turns < 4; ++frame) {
    Execute_Orders_Timer(100);
    Master_State_Machine->Apply_Pending_State();
    // A turn counts once the machine rests in the order phase, with no state pending and no
    // movement running; otherwise a turn still being carried out could be counted.
    if (Master_State_Machine->Get_Current_State() == Master_State::Giving_Orders &&
        Master_State_Machine->Get_Pending_State() == 0 && !Movement_Loop_Active) {
      // The first stop is the opening turn itself, so the turn is ended at counts 1, 2 and 3, and
      // the fourth stop leaves the game waiting for orders.
      if (++turns < 4) Master_State_Machine->Set_State(Master_State::Turn_Ended);
    }
  }
  // The machine is a global, so it is released here before the window is opened and does not stay
  // behind for later tests.
  Master_State_Machine.reset();
  TSystems_Window window(nullptr, nullptr);
  EXPECT_EQ(Ties_In_Id_Order(window.Shown_Rows()), Known_By_Model(Any));
}

// A ship of empire 2 in the home system: its row has no ability lines, while
// the system's row keeps the system's own.
TEST_F(Systems_Game, AForeignShipsRowShowsNoAbilityLinesWhileItsSystemKeepsThem) {
  std::vector<std::string> texts;
  System_List->Get_System(Home->System)->Get_Ability_Texts(1, 0, texts);
  // Without abilities in the home system, an empty cell in the ship's row would show no difference
  // between the two kinds of row.
  ASSERT_FALSE(texts.empty()) << "the home system holds area abilities";
  const std::int32_t ship = Add_Design_And_Ship(2, "Visitor").second;
  TSpace_Object& visitor = *Space_Object_List->Get_Object_By_ID(ship);
  visitor.Set_Location(Home->System, Home->Sector, true);
  // The lists are updated after the move, so that the visibility checked next belongs to the
  // ship's new place.
  System_List->Update_All();
  ASSERT_GE(visitor.Get_Visibility(1), 2);
  TSystems_Window window(nullptr, nullptr);
  const std::int32_t system_row = Row_Of(window, TSystems_Window::System_Report, Home->System);
  const std::int32_t ship_row = Row_Of(window, TSystems_Window::Object_Report, ship);
  // Row_Of gives 0 for a pair that is not shown, so both rows must be found before their cells are
  // read.
  ASSERT_NE(system_row, 0);
  ASSERT_NE(ship_row, 0);
  EXPECT_FALSE(window.List().Get_Cell_Text(system_row, 6).empty());
  EXPECT_EQ(window.List().Get_Cell_Text(ship_row, 6), "");
  EXPECT_EQ(window.List().Get_Cell_Text(ship_row, 7), "");
  EXPECT_EQ(window.List().Get_Cell_Text(ship_row, 8), "") << "no production of a foreign ship";
}

TEST_F(Systems_Game, ObjectFilterEightListsOnlyOwnColoniesUnderEverySystem) {
  Options().Systems_Filter_2 = 8;
  TSystems_Window window(nullptr, nullptr);
  // The filter removes objects but no systems: the expected list keeps a row for every explored
  // system, with or without a colony of the player.
  EXPECT_EQ(Ties_In_Id_Order(window.Shown_Rows()), Known_By_Model([](TSpace_Object& o) {
              return o.Get_Kind() == Space_Object_Kind::Planet && o.Get_Owner_Empire() == 1;
            }));
  // Filter 8 is the last, so the key wraps to 1, which lists every object again. The same window
  // must rebuild its rows for this.
  EXPECT_TRUE(window.Execute_Key_Command(TSystems_Window::Next_Filter_Command));
  EXPECT_EQ(Options().Systems_Filter_2, 1);
  EXPECT_EQ(Ties_In_Id_Order(window.Shown_Rows()), Known_By_Model(Any));
  // The menu's object filters come after the list modes.
  window.Popup_Menu_Chosen(window.First_Object_Filter_Id() + 3, 0);
  // The entry's distance from the first id, plus one, is the filter: + 3 chooses filter 4, and + 2
  // below chooses list mode 3. Each choice must leave the other setting as it was.
  EXPECT_EQ(Options().Systems_Filter_2, 4);
  EXPECT_EQ(Options().Systems_Filter_1, 1);
  window.Popup_Menu_Chosen(window.First_Filter_Id() + 2, 0);
  EXPECT_EQ(Options().Systems_Filter_1, 3);
  EXPECT_EQ(Options().Systems_Filter_2, 4);
}

// List mode 2 lists the systems the player watches now, mode 3 those with
// a colony of the player: the home system in both, and no system without a
// colony in mode 3.
TEST_F(Systems_Game, TheListModesChooseDetectedAndColonisedSystems) {
  for (std::uint8_t mode : {std::uint8_t(2), std::uint8_t(3)}) {
    SCOPED_TRACE(int(mode));
    Options().Systems_Filter_1 = mode;
    TSystems_Window window(nullptr, nullptr);
    std::vector<std::int32_t> systems;
    for (const auto& [kind, id] : window.Shown_Rows())
      if (kind == TSystems_Window::System_Report) systems.push_back(id);
    EXPECT_NE(std::find(systems.begin(), systems.end(), Home->System), systems.end());
    // Mode 2 is checked only for holding the home system; in mode 3 each listed system must also
    // have a colony.
    if (mode == 3) {
      for (std::int32_t id : systems)
        EXPECT_TRUE(System_List->Get_System(id)->Has_Player_Colony(1));
    }
  }
}

TEST_F(Systems_Game, ThreePictureClicksBringBackLargePicturesAndOtherColumnsSortWithinSystems) {
  TSystems_Window window(nullptr, nullptr);
  const std::vector<std::uint8_t> sizes = {2, 3, 1};
  for (std::uint8_t size : sizes) {
    // The heading's handler is called directly, as no mouse or display is present. Each click
    // moves the picture setting on by one, and 3 wraps to 1.
    window.List().f_on_sort_click(TSystems_Window::List_Name, TSystems_Window::Picture_Column, 1);
    EXPECT_EQ(Options().Systems_Setting, size);
  }
  EXPECT_EQ(window.List().Row(1).height, 42);
  window.List().f_on_sort_click(TSystems_Window::List_Name, 5, 1);
  const TShown rows = window.Shown_Rows();
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.front().first, TSystems_Window::System_Report) << "a system leads";
  // Every object still follows its own system's row.
  std::int32_t system = 0;
  // Keeps the id of the latest system row and compares it with the system of each object that
  // follows, so a sort that mixed the objects of two systems would be caught here.
  for (const auto& [kind, id] : rows) {
    if (kind == TSystems_Window::System_Report)
      system = id;
    else
      EXPECT_EQ(Space_Object_List->Get_Object_By_ID(id)->System, system) << id;
  }
}

TEST_F(Systems_Game, ADoubleClickOnAPlanetRowGoesToItsSystemAndSector) {
  TSystems_Window window(nullptr, nullptr);
  // Both numbers are cleared first, so the values found afterwards can only come from the double
  // click.
  Current_System_Number = Current_Sector_Number = 0;
  window.List().f_on_row_double_click(TSystems_Window::List_Name, 1, "", "",
                                      TSystems_Window::Object_Report, Home->Id);
  EXPECT_EQ(Current_System_Number, Home->System);
  EXPECT_EQ(Current_Sector_Number, Home->Sector);
  // The window is only marked for closing, so it still exists and can take the second double
  // click.
  EXPECT_TRUE(window.f_kill_after_timer);
  // Sector 5 is put in beforehand so that the 0 expected after a double click on a system row is a
  // visible change.
  Current_Sector_Number = 5;
  window.List().f_on_row_double_click(TSystems_Window::List_Name, 1, "", "",
                                      TSystems_Window::System_Report, Home->System);
  EXPECT_EQ(Current_Sector_Number, 0);
}

TEST_F(Systems_Game, OpeningSortingAndScrollingAsEachEmpireChangesNoSavedGame) {
  // Saves the game and returns the bytes of the file. Setting the seed to its present value puts
  // the generator back at the start of its sequence, so two saves of an unchanged game draw the
  // same numbers and can be compared byte by byte.
  auto saved = [](const std::string& file) {
    Set_Random_Seed(Get_Random_Seed());
    std::string name = (Settings_Folder() / file).string();
    EXPECT_TRUE(Save_Game(false, false, name, false, true, false));
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  // Copies, not references: the loop below changes the options on purpose, and they are put back
  // before the second save so that only other changes can show.
  std::vector<TEmpire_Options> kept;
  for (int e = 1; e <= Empire_List->Count(); ++e)
    kept.push_back(Empire_List->Get_Empire(e)->Get_Options());
  const std::string before = saved("systems_before.gam");
  for (int e = 1; e <= Empire_List->Count(); ++e) {
    Current_Empire_Number = e;
    // Each view gets a new window, which is then sorted and scrolled, so that building, ordering
    // and moving through the rows are all covered for each empire.
    for (std::uint16_t view = 1; view <= 6; ++view) {
      Empire_List->Get_Empire(e)->Get_Options().Systems_Column_Set = view;
      TSystems_Window window(nullptr, nullptr);
      window.List().f_on_sort_click(TSystems_Window::List_Name, 8, 1);
      window.List().Set_Top_Index(3);
    }
  }
  for (int e = 1; e <= Empire_List->Count(); ++e)
    Empire_List->Get_Empire(e)->Get_Options().Assign(kept[std::size_t(e - 1)]);
  Current_Empire_Number = 1;
  // Comparing inside EXPECT_TRUE keeps the contents of both saves out of the failure message.
  EXPECT_TRUE(saved("systems_after.gam") == before) << "the saved game changed";
}

// Every help entry a control or help region of the window names, as
// "group/entry", that the help texts do not hold.
void Systems_Missing_Help(const TDisplay_Class& control, std::vector<std::string>& missing,
                          std::set<std::string>& named) {
  // Only help of kind 1 with a positive group names an entry; anything else is passed over. The
  // pair is noted in named before it is looked up, so that set holds missing entries too, and each
  // only once.
  auto check = [&](std::int32_t kind, std::int32_t group, std::int32_t entry) {
    if (kind != 1 || group <= 0) return;
    const std::string pair = std::to_string(group) + "/" + std::to_string(entry);
    named.insert(pair);
    if (Help_Texts->Get_Group_Title(group, entry).empty()) missing.push_back(pair);
  };
  check(control.f_help_kind, control.f_help_section, control.f_help_index);
  // Regions and children both count from 1, up to and including their count.
  for (std::int32_t n = 1; n <= control.f_help_region_count; ++n) {
    const THelp_Area_Region_Rec& region = control.f_help_regions[std::size_t(n)];
    check(region.Kind, region.Section, region.Index);
  }
  // Goes down through the whole tree of controls, with both collections shared by all levels. A
  // child position that holds nothing is skipped.
  for (std::int32_t n = 1; n <= control.f_child_count; ++n)
    if (const TDisplay_Class* child = control.Child(n))
      Systems_Missing_Help(*child, missing, named);
}

TEST_F(Systems_Game, EveryHelpEntryOfTheWindowIsWritten) {
  ASSERT_NE(Help_Texts, nullptr);
  std::vector<std::string> missing;
  std::set<std::string> named;
  TSystems_Window window(nullptr, nullptr);
  Systems_Missing_Help(window, missing, named);
  EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
  // Guards against an empty success: if the walk found hardly any help entries, nothing would be
  // missing either.
  EXPECT_GE(named.size(), 12u);
}

}  // namespace

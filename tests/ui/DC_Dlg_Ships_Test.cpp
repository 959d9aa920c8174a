// The ships window without a display, on a small real game in which a
// foreign ship lies beside the player's: what an own and a foreign vehicle
// show, the own-only columns, the row heights and the owner's name in small
// rows, a line option turned off, the list-mode key and the pop-up menu's
// ids, and a window that changes nothing in the game it shows.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "core/Global_Random.h"
#include "core/MachineOptions.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Options.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "support/Shipped_Game.h"
#include "turn/GameSaveLoad.h"
#include "ui/toolkit/DC_List_And_Header.h"
#include "ui/toolkit/DC_Popup_Menu.h"
#include "ui/windows/management/DC_Dlg_Ships.h"

namespace {

using TShips_Window = TDC_Dlg_Ships;

class Ships_Game : public TShipped_Game_Test {
 protected:
  std::int32_t own_ship = 0, foreign_ship = 0, foreign_design = 0;

  void SetUp() override {
    ASSERT_TRUE(New_Shipped_Game(11, 2, 1));
    Current_Empire_Number = 1;
    own_ship = Add_Design_And_Ship(1, "Own Test Design").second;
    const auto foreign = Add_Design_And_Ship(2, "Foreign Test Design");
    foreign_design = foreign.first;
    foreign_ship = foreign.second;
    const TSpace_Object& own = *Space_Object_List->Get_Object_By_ID(own_ship);
    Space_Object_List->Get_Object_By_ID(foreign_ship)->Set_Location(own.System, own.Sector, true);
    Options() = TEmpire_Options{};
  }
  void TearDown() override { Machine_Options->List_Detail.fill(true); }
  static TEmpire_Options& Options() { return Empire_List->Get_Empire(1)->Get_Options(); }
  static std::int32_t Row_Of(const TShips_Window& window, std::int32_t id) {
    for (std::int32_t row = 1; row <= window.List().Get_Row_Count(); ++row)
      if (window.List().Get_Row_Id(row) == id) return row;
    return 0;
  }
  static const TTable_Cell& Cell(const TShips_Window& window, std::int32_t id, std::int32_t c) {
    return window.List().Row(Row_Of(window, id)).cells[std::size_t(c)];
  }
  static std::size_t Lines(const TShips_Window& window, std::int32_t id, std::int32_t column) {
    return window.List().Line_List(std::atoi(Cell(window, id, column).text.c_str())).size();
  }
};

TEST_F(Ships_Game, OwnAndForeignVehiclesShowWhatThePlayerMayKnow) {
  Options().Ships_Filter = 1;
  TShips_Window own_list(nullptr, nullptr);
  ASSERT_NE(Row_Of(own_list, own_ship), 0);
  EXPECT_EQ(Row_Of(own_list, foreign_ship), 0) << "mode 1 lists only the player's ships";
  EXPECT_TRUE(TShips_Window::Is_Identified(*Space_Object_List->Get_Object_By_ID(own_ship), 1));
  for (std::int32_t c : {7, 10, 11, 12, 14, 15})
    EXPECT_FALSE(Cell(own_list, own_ship, c).text.empty()) << "own column " << c;
  EXPECT_NE(Cell(own_list, own_ship, 38).text, "") << "own status icons";

  Options().Ships_Filter = 6;  // hostile empires' ships
  TShips_Window foreign_list(nullptr, nullptr);
  ASSERT_NE(Row_Of(foreign_list, foreign_ship), 0);
  TSpace_Object& foreign = *Space_Object_List->Get_Object_By_ID(foreign_ship);
  const bool identified = TShips_Window::Is_Identified(foreign, 1);
  EXPECT_EQ(identified, foreign.Get_Empire_Value_B(1) && !foreign.Get_Empire_Value_C());
  EXPECT_EQ(Cell(foreign_list, foreign_ship, 4).text, foreign.Get_Name());
  EXPECT_FALSE(Cell(foreign_list, foreign_ship, 8).text.empty()) << "size is always shown";
  EXPECT_EQ(Cell(foreign_list, foreign_ship, 11).text.empty(), !identified);
  EXPECT_EQ(Cell(foreign_list, foreign_ship, 7).text.empty(),
            !TShips_Window::Is_Fully_Seen(foreign, 1));
  for (std::int32_t c : {15, 38}) {
    EXPECT_EQ(Cell(foreign_list, foreign_ship, c).text, "") << "own-only column " << c;
    EXPECT_EQ(Cell(foreign_list, foreign_ship, c).sort_number, 0) << c;
  }
  EXPECT_EQ(Cell(foreign_list, foreign_ship, 17).text, "") << "no orders of a foreign ship";
  EXPECT_EQ(Cell(foreign_list, foreign_ship, 40).text, "2");
}

TEST_F(Ships_Game, PictureHeadingCyclesRowHeightsAndNamesTheOwnerInSmallRows) {
  TShips_Window window(nullptr, nullptr);
  const std::string owner_name = Empire_List->Get_Empire(1)->Get_Empire_Full_Name();
  struct Case {
    std::int32_t height;
    std::uint8_t kind;
    const char* owner;
  };
  const Case cases[] = {{21, 4, "1"}, {14, 1, nullptr}, {42, 4, "1"}};
  for (const Case& c : cases) {
    window.Header_Clicked(TShips_Window::List_Name, TShips_Window::Picture_Column, 1);
    EXPECT_EQ(window.List().Row(Row_Of(window, own_ship)).height, c.height);
    const TTable_Cell& owner = Cell(window, own_ship, TShips_Window::Owner_Column);
    EXPECT_EQ(owner.kind, c.kind) << c.height;
    EXPECT_EQ(owner.text, c.owner ? std::string(c.owner) : owner_name) << c.height;
  }
}

TEST_F(Ships_Game, ALineOptionTurnedOffEmptiesItsColumn) {
  {
    TShips_Window window(nullptr, nullptr);
    EXPECT_GT(Lines(window, own_ship, 35), 0u) << "component names";
  }
  Machine_Options->List_Detail[4] = false;
  Machine_Options->List_Detail[3] = false;
  TShips_Window window(nullptr, nullptr);
  for (std::int32_t c : {35, 36, 37, 39}) EXPECT_EQ(Lines(window, own_ship, c), 0u) << c;
}

TEST_F(Ships_Game, ModeKeyWrapsAndMenuIdsFollowTheViews) {
  TShips_Window window(nullptr, nullptr);
  EXPECT_EQ(window.Custom_Item_Count(), 0);
  EXPECT_EQ(window.First_Filter_Id(), 15);
  bool separator_13 = false;
  for (std::int32_t n = 1; n <= window.Popup().f_item_count; ++n)
    if (window.Popup().Item(n).id == 13)
      separator_13 = window.Popup().Item(n).kind == TDC_Popup_Menu::Kind_Separator;
  EXPECT_TRUE(separator_13);
  for (int press = 1; press <= 7; ++press)
    EXPECT_TRUE(window.Execute_Key_Command(TShips_Window::Next_Filter_Command));
  EXPECT_EQ(Options().Ships_Filter, 1);
  window.Popup_Menu_Chosen(21, 0);
  EXPECT_EQ(Options().Ships_Filter, 7);
  window.Execute_Key_Command(TShips_Window::Next_Filter_Command);
  EXPECT_EQ(Options().Ships_Filter, 1);
  window.Popup_Menu_Chosen(12, 0);
  EXPECT_EQ(Options().Ships_Column_Set, 11);
  EXPECT_TRUE(window.Expands()) << "the abilities view shows whole line lists";
}

// An own layout that holds a column of line lists shows them whole; the
// layout's items follow the views in the pop-up menu.
TEST_F(Ships_Game, OwnLayoutsWithLineListsShowThemWhole) {
  Options().Custom_Layouts = {{4, "Orders", {4, 17, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
                              {4, "Plain", {4, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}};
  TShips_Window window(nullptr, nullptr);
  EXPECT_EQ(window.Custom_Item_Count(), 2);
  EXPECT_EQ(window.First_Filter_Id(), 17);
  window.Popup_Menu_Chosen(13, 1);
  EXPECT_EQ(Options().Ships_Column_Set, 101);
  EXPECT_TRUE(window.Expands());
  window.Popup_Menu_Chosen(14, 2);
  EXPECT_EQ(Options().Ships_Column_Set, 102);
  EXPECT_FALSE(window.Expands());
}

// Listing foreign ships reads the model only: their designs' seen dates are
// recorded by the end of the turn.
TEST_F(Ships_Game, ListingForeignShipsLeavesTheirDesignsSeenDates) {
  TVehicle_Design& design = *Vehicle_Design_List->Get_Design_By_Id(foreign_design);
  const auto before = design.Seen_Turns;
  for (std::uint8_t mode = 1; mode <= 7; ++mode) {
    Options().Ships_Filter = mode;
    TShips_Window window(nullptr, nullptr);
  }
  EXPECT_EQ(design.Seen_Turns, before);
}

// The cipher's selector is drawn from the generator where the seed puts it.
std::string Saved_Game_Bytes(const std::string& file) {
  Set_Random_Seed(Get_Random_Seed());
  std::string name = (TShipped_Game_Test::Settings_Folder() / file).string();
  EXPECT_TRUE(Save_Game(false, false, name, false, true, false));
  std::ifstream in(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A vehicle that still names a fleet no longer in use leaves it when the
// game is loaded, on every machine of a simultaneous game alike; the ships
// window that lists it afterwards, opened as every empire in every mode,
// sorted and scrolled, leaves the game as it was but for its options.
TEST_F(Ships_Game, LoadingReleasesVehiclesOfUnusedFleetsAndTheWindowOnlyReads) {
  for (bool simultaneous : {false, true}) {
    Game_Options->f_simultaneous = simultaneous;
    TSpace_Object& ship = *Space_Object_List->Get_Object_By_ID(own_ship);
    ship.Set_Fleet(7, 1, false, false, false);
    ship.Changed = 0;
    ASSERT_FALSE(Empire_List->Get_Empire(1)->Get_Fleets().Is_Fleet_In_Use(7));
    std::string name = (Settings_Folder() / "ships_dangling.gam").string();
    ASSERT_TRUE(Save_Game(false, false, name, false, true, false));
    TLoad_Result result;
    ASSERT_TRUE(Load_Game(name, false, true, false, "", "", true, false, result));
    const TSpace_Object& loaded = *Space_Object_List->Get_Object_By_ID(own_ship);
    EXPECT_EQ(loaded.Get_Fleet(), 0) << simultaneous;
    EXPECT_EQ(loaded.Changed, 1) << simultaneous;
  }
  std::vector<TEmpire_Options> kept;
  for (int e = 1; e <= Empire_List->Count(); ++e)
    kept.push_back(Empire_List->Get_Empire(e)->Get_Options());
  const std::string before = Saved_Game_Bytes("ships_before.gam");
  for (int e = 1; e <= Empire_List->Count(); ++e) {
    Current_Empire_Number = e;
    for (std::uint8_t mode = 1; mode <= TShips_Window::Mode_Count; ++mode) {
      Empire_List->Get_Empire(e)->Get_Options().Ships_Filter = mode;
      TShips_Window window(nullptr, nullptr);
      window.Header_Clicked(TShips_Window::List_Name, 21, 0);
      window.List().Set_Top_Index(2);
      for (int view = 1; view <= TShips_Window::View_Count; ++view)
        window.Execute_Key_Command(TShips_Window::Next_View_Command);
    }
  }
  Current_Empire_Number = 1;
  for (int e = 1; e <= Empire_List->Count(); ++e)
    Empire_List->Get_Empire(e)->Get_Options().Assign(kept[std::size_t(e - 1)]);
  EXPECT_TRUE(Saved_Game_Bytes("ships_after.gam") == before) << "the saved game changed";
}

}  // namespace

// The big quadrant map without a display, on a small real game: clicks on
// the map's far edges still find a system, a right click or a player who
// has explored nothing changes nothing, the overlay buttons switch, each
// player keeps his own settings through the options' record, the names
// list gives a shared name once, and Escape closes the window.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/Global.h"
#include "core/Value_Streams.h"
#include "display/Live_Scene.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Options.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "support/Shipped_Game.h"
#include "ui/toolkit/DC_Dlg_List.h"
#include "ui/toolkit/DC_List.h"
#include "ui/windows/management/DC_Dlg_Big_Quadrant_Map.h"

namespace {

using TBig_Map = TDC_Dlg_Big_Quadrant_Map;

// Each test starts from a new game with two empires, makes empire 1 current and clears both map
// settings of each empire. Windows are built with null for both constructor arguments. The tests
// call the handlers directly and read the outcome from Current_System_Number, the empire options
// and the marks on the window.
class Big_Map_Game : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(New_Shipped_Game(11, 2, 1));
    Current_Empire_Number = 1;
    for (int n : {1, 2}) {
      Options(n).Big_Map_Flag = false;
      Options(n).Big_Map_Setting = 0;
    }
  }
  static TEmpire_Options& Options(int n) { return Empire_List->Get_Empire(n)->Get_Options(); }
  // Clears player 1's explored mark on each system before setting the listed ones, so an empty
  // list leaves nothing explored. System ids run from 1 up to and including Get_Count().
  static void Explore_Only(std::initializer_list<int> ids) {
    for (int id = 1; id <= System_List->Get_Count(); ++id)
      System_List->Get_System(id)->Set_Explored_By_Player(1, false);
    for (int id : ids) System_List->Get_System(id)->Set_Explored_By_Player(1, true);
  }
  // Button names end in two digits: 5 gives the stem plus "05", 10 the stem plus "10".
  static void Press(TBig_Map& map, int n) {
    map.Button_Clicked(std::string(TBig_Map::Button_Stem) + (n < 10 ? "0" : "") +
                       std::to_string(n));
  }
};

TEST_F(Big_Map_Game, EdgeClicksHitTheLastCellPlusOneAndStillFindASystem) {
  ASSERT_GE(System_List->Get_Count(), 2);
  Explore_Only({2});
  Set_Current_System(1);
  for (bool top_right : {true, false}) {
    SCOPED_TRACE(top_right ? "top right" : "bottom left");
    TBig_Map map(nullptr, nullptr);
    top_right ? map.Setup_Top_Right() : map.Setup_Bottom_Left();
    const std::int32_t x0 = map.Origin_X(), y0 = map.Origin_Y();
    EXPECT_EQ(x0, top_right ? 19 : 17);
    EXPECT_EQ(y0, top_right ? 14 : 38);
    // Offsets of 0 to 816 across and 0 to 600 down from the origin count as inside, both ends
    // included. With cells of 12 pixels, 816 / 12 gives column 68 and 815 / 12 rounds down to 67;
    // 600 / 12 gives row 50 and 599 / 12 gives 49. One pixel further right, or one above the
    // origin, is outside.
    struct TCase {
      std::int32_t X, Y;
      bool Inside;
      std::int32_t Column, Row;
    } cases[] = {{x0, y0, true, 0, 0},
                 {x0 + 816, y0 + 600, true, 68, 50},
                 {x0 + 815, y0 + 599, true, 67, 49},
                 {x0 + 817, y0, false, 0, 0},
                 {x0, y0 - 1, false, 0, 0}};
    for (const TCase& c : cases) {
      // Starting at -1 shows up a call that returns true without filling in the cell.
      std::int32_t column = -1, row = -1;
      EXPECT_EQ(map.Cell_At(c.X, c.Y, column, row), c.Inside) << c.X << "," << c.Y;
      if (!c.Inside) continue;
      EXPECT_EQ(column, c.Column);
      EXPECT_EQ(row, c.Row);
    }
    // The pass for the first layout ends on system 2, so without this reset the second pass could
    // succeed with a click that does nothing.
    Set_Current_System(1);
    // The first argument is the mouse button, 1 for right and 0 for left. The right click has to
    // come first, while system 1 is still current.
    map.Handle_Mouse_Down(1, 0, x0 + 816, y0 + 600);
    EXPECT_EQ(Current_System_Number, 1) << "a right click does nothing";
    map.Handle_Mouse_Down(0, 0, x0 + 816, y0 + 600);
    EXPECT_EQ(Current_System_Number, 2) << "the only explored system, however far";
  }
}

TEST_F(Big_Map_Game, WithNothingExploredAClickChangesNothing) {
  Explore_Only({});
  // Starting on system 2 exposes both a jump to the first system and a reset to 0.
  Set_Current_System(2);
  TBig_Map map(nullptr, nullptr);
  map.Setup_Top_Right();
  map.Handle_Mouse_Down(0, 0, map.Origin_X() + 5, map.Origin_Y() + 5);
  EXPECT_EQ(Current_System_Number, 2);
  EXPECT_TRUE(TBig_Map::Explored_System_Names().empty());
}

TEST_F(Big_Map_Game, OverlayButtonsSwitchAndEachPlayerKeepsHisOwn) {
  TBig_Map map(nullptr, nullptr);
  map.Setup_Top_Right();
  // The steps run on one window and build on each other. Buttons 2, 5 and 9 choose the setting one
  // below their number; pressing 5 again while setting 4 is active switches back to 0. Button 10
  // turns the names on and leaves setting 8 alone.
  struct TStep {
    int Button;
    std::uint8_t Setting;
    bool Names;
  } steps[] = {{2, 1, false}, {5, 4, false}, {5, 0, false}, {9, 8, false}, {10, 8, true}};
  for (const TStep& s : steps) {
    Press(map, s.Button);
    EXPECT_EQ(Options(1).Big_Map_Setting, s.Setting) << s.Button;
    EXPECT_EQ(Options(1).Big_Map_Flag, s.Names) << s.Button;
  }
  // The window stays open while the player changes, so a press has to look up the current empire's
  // options at that moment and not keep those found when the window was built.
  Current_Empire_Number = 2;
  EXPECT_EQ(Options(2).Big_Map_Setting, 0);
  Press(map, 3);
  EXPECT_EQ(Options(2).Big_Map_Setting, 2);
  EXPECT_EQ(Options(1).Big_Map_Setting, 8);
  // Both survive the options' record.
  for (int n : {1, 2}) {
    TMemoryStream stream;
    {
      // The inner block ends the writer's life before the stream is rewound and read.
      TWriter writer(stream, 1024);
      ASSERT_TRUE(Options(n).Save(writer));
    }
    stream.Set_Position(0);
    TReader reader(stream, 1024);
    TEmpire_Options loaded;
    ASSERT_TRUE(loaded.Load(reader));
    EXPECT_EQ(loaded.Big_Map_Setting, Options(n).Big_Map_Setting);
    EXPECT_EQ(loaded.Big_Map_Flag, Options(n).Big_Map_Flag);
  }
}

TEST_F(Big_Map_Game, ASharedNameIsListedOnceAndChoosingItTakesTheLastSystem) {
  ASSERT_GE(System_List->Get_Count(), 3);
  Explore_Only({1, 2, 3});
  const std::string kept_1 = System_List->Get_System(1)->Name;
  const std::string kept_3 = System_List->Get_System(3)->Name;
  System_List->Get_System(1)->Set_Name("Twin");
  System_List->Get_System(3)->Set_Name("twin");
  const std::vector<std::string> names = TBig_Map::Explored_System_Names();
  // Either spelling may be the one that is kept, so both are counted and the sum has to be 1.
  EXPECT_EQ(std::count(names.begin(), names.end(), "Twin") +
                std::count(names.begin(), names.end(), "twin"),
            1);
  EXPECT_EQ(names.size(), 2u);
  // With both names spelled alike, the search for "Twin" below finds the entry whichever of the
  // two systems supplied it.
  System_List->Get_System(3)->Set_Name("Twin");
  Set_Current_System(2);
  TBig_Map map(nullptr, nullptr);
  map.Setup_Top_Right();
  Press(map, 1);
  ASSERT_NE(map.System_List_Dialog(), nullptr);
  TDC_Dlg_Selection_List& list = *map.System_List_Dialog();
  for (std::int32_t n = 1; n <= list.f_list->Get_Item_Count(); ++n)
    if (list.f_list->Get_Item_Text(n) == "Twin") list.f_list->Set_Selected_Index(n);
  // Acts out a confirmed choice: the flag marks the selection as accepted, and reporting the
  // dialog closed by its name makes the map read the selection and switch systems. The map gives
  // up the dialog in that call, so `list` must not be used after it.
  list.f_accepted = true;
  map.Kill_Child_Control(TBig_Map::List_Name);
  EXPECT_EQ(map.System_List_Dialog(), nullptr);
  EXPECT_EQ(Current_System_Number, 3) << "the later system of the name";
  System_List->Get_System(1)->Set_Name(kept_1);
  System_List->Get_System(3)->Set_Name(kept_3);
}

TEST_F(Big_Map_Game, EscapeCloses) {
  TBig_Map map(nullptr, nullptr);
  map.Setup_Top_Right();
  std::uint16_t key = 27;
  // Key code 27 is Escape. Closing only sets a mark on the window, which can therefore still be
  // read afterwards.
  EXPECT_TRUE(map.Handle_Key_Down(key, 0));
  EXPECT_TRUE(map.f_kill_object);
}

}  // namespace

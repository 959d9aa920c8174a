// The weapons grid on a small game from the shipped content: no weapons
// give an empty grid, a weapon without values for a target kind keeps its
// cells empty, bars scale and stop at their length, a band outside 1 to 3 shows no ranges, the
// buttons keep the five choices through the options' save and load; and, offscreen, the bars end on
// the pixels the damage values give.
#include <gtest/gtest.h>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Value_Streams_Base.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Options.h"
#include "empire/VehicleDesign_Component.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "gamedata/Datafile_TechArea.h"
#include "media/Display_Object.h"
#include "rules/Datafile_Main_Strings.h"
#include "support/Render_Test.h"
#include "support/Shipped_Game.h"
#include "ui/toolkit/DC_List.h"
#include "ui/windows/management/DC_Dlg_Weapons_Grid.h"

namespace {

using TGrid = TDC_Dlg_Weapons_Grid;
using TRow = TWeapons_Grid_Row;

// Checks the weapons grid on three levels: static functions that compute a row, a bar width or a
// band's first range, windows built without a display, and drawn frames read back pixel by pixel.
// SetUp raises each tech area to level 3 and writes fixed choices into the empire's options, which
// a grid reads when it is built and its buttons write back. The pixel test therefore sets the
// options before it constructs each grid.
class Weapons_Grid : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(New_Shipped_Game(31, 2, 1));
    Current_Empire_Number = 1;
    for (int area = 1; area <= Tech_Area_Count; ++area)
      Empire().Get_Research().Set_Tech_Level(area, 3, Empire().Get_Race());
    Options().Weapons_Grid_Settings = {0, 1, 1, 1, 2, 1};
  }
  static TEmpire& Empire() { return *Empire_List->Get_Empire(1); }
  static TEmpire_Options& Options() { return Empire().Get_Options(); }
  // The first weapon component (at level 1) that has values for one target
  // kind and not the other; 0 when none.
  static std::int32_t One_Kind_Weapon(int& missing_kind) {
    for (std::int32_t id = 1; id <= Component_Count; ++id) {
      TVehicle_Comp_Rec record;
      record.Setup(id, 1, nullptr, 1, 0, 0);
      if (!record.Is_Weapon() || record.Targets_Both_Kinds()) continue;
      for (int kind = 1; kind <= 2; ++kind)
        if (record.Targets_Kind(kind)) {
          // Kinds are 1 and 2, so 3 - kind is the other one: a weapon that reaches only kind 1
          // reports 2. It stays unwritten when 0 is returned.
          missing_kind = 3 - kind;
          return id;
        }
    }
    return 0;
  }
};

TEST_F(Weapons_Grid, RowsHoldEveryResearchedWeaponAndNoneWithoutResearch) {
  {
    TGrid grid(nullptr, nullptr);
    ASSERT_GT(grid.Rows().size(), 0u);
    EXPECT_EQ(grid.Grid_List().Get_Item_Count(), std::int32_t(grid.Rows().size()));
    ASSERT_EQ(grid.Range_Labels().size(), 30u);
    EXPECT_EQ(grid.Range_Labels()[0], "0");
    EXPECT_EQ(grid.Range_Labels()[29], "290");
    for (std::int32_t n = 2; n <= grid.Grid_List().Get_Item_Count(); ++n)
      EXPECT_LE(Compare_Text_No_Case(grid.Grid_List().Get_Item_Text(n - 1),
                                     grid.Grid_List().Get_Item_Text(n)),
                0)
          << "sorted by name";
  }
  // With no current empire (the host's view) nothing is researched.
  Current_Empire_Number = 0;
  TGrid empty(nullptr, nullptr);
  EXPECT_TRUE(empty.Rows().empty());
  EXPECT_EQ(empty.Grid_List().Get_Item_Count(), 0);
}

TEST_F(Weapons_Grid, AWeaponWithoutValuesForAKindKeepsThoseCellsEmpty) {
  int missing = 0;
  const std::int32_t id = One_Kind_Weapon(missing);
  ASSERT_NE(id, 0) << "the shipped weapons all reach both kinds";
  const TRow row = TGrid::Make_Row(id, 1, 1);
  EXPECT_EQ(row.Texts[2], Get_Component(id)->Name);
  for (int j = 1; j <= TRow::Range_Count; ++j) {
    EXPECT_TRUE(row.Texts[std::size_t(TRow::Damage_Index(missing, j))].empty());
    EXPECT_EQ(row.Values[std::size_t(TRow::Damage_Index(missing, j))], 0);
    EXPECT_TRUE(row.Texts[std::size_t(TRow::Modifier_Index(missing, j))].empty());
  }
  // The kind the weapon does reach has damage text at the first range, so the empty cells above
  // are not just an empty row.
  EXPECT_FALSE(row.Texts[std::size_t(TRow::Damage_Index(3 - missing, 1))].empty());
  const TRow nothing = TGrid::Make_Row(Component_Count + 1, 1, 1);
  EXPECT_TRUE(nothing.Texts[2].empty()) << "an id past the table";
}

TEST_F(Weapons_Grid, BarsScaleToTheirLengthAndBandsOutsideTheThreeShowNothing) {
  // Value, damage bar, modifier bar: a modifier draws only when negative.
  const std::int32_t bars[][3] = {{0, 0, 0},       {100, 21, -21},    {199, 41, -41},
                                  {200, 42, -42},  {5000, 42, -1050}, {-10, -2, 2},
                                  {-200, -42, 42}, {-900, -189, 42}};
  for (const auto& b : bars) {
    EXPECT_EQ(TGrid::Damage_Bar_Width(b[0]), b[1]) << b[0];
    EXPECT_EQ(TGrid::Modifier_Bar_Width(b[0]), b[2]) << b[0];
  }
  // Band b starts at range 10 * (b - 1) + 1, so band 3 starts at 21; 0 stands for no ranges.
  const int bands[][2] = {{0, 0}, {1, 1}, {2, 11}, {3, 21}, {4, 0}, {255, 0}};
  for (const auto& b : bands) EXPECT_EQ(TGrid::Band_First_Range(b[0]), b[1]) << b[0];
}

TEST_F(Weapons_Grid, ButtonsKeepTheFiveChoicesThroughSaveAndLoad) {
  {
    TGrid grid(nullptr, nullptr);
    const std::size_t all = grid.Rows().size();
    for (const std::int32_t button : {3, 7, 16, 19}) grid.Panel_Button_Clicked(button);
    EXPECT_EQ(grid.Header_Bar().Get_Column_Count(), 6) << "the descriptions' columns";
    grid.Panel_Button_Clicked(2);
    EXPECT_EQ(grid.Header_Bar().Get_Column_Count(), 11) << "the figures' columns";
    grid.Panel_Button_Clicked(13);
    EXPECT_LE(grid.Rows().size(), all);
    grid.Panel_Button_Clicked(10);
  }
  // Compared after the window is gone, so the choices must be held by the options and not by the
  // grid.
  const std::array<std::uint8_t, 6> chosen{0, 2, 3, 2, 2, 2};
  EXPECT_EQ(Options().Weapons_Grid_Settings, chosen);
  TMemoryStream stream;
  {
    TWriter writer(stream, 4096);
    ASSERT_TRUE(Options().Save(writer));
  }
  // Each of the five choices now differs from the expected one, so a match after loading can come
  // only from the stream.
  Options().Weapons_Grid_Settings = {0, 1, 1, 1, 1, 1};
  stream.Set_Position(0);
  TReader reader(stream, 4096);
  ASSERT_TRUE(Options().Load(reader));
  EXPECT_EQ(Options().Weapons_Grid_Settings, chosen);
  TGrid again(nullptr, nullptr);
  EXPECT_TRUE(again.Panel_Button_Is_Checked(7));
  EXPECT_TRUE(again.Panel_Button_Is_Checked(19));
  EXPECT_FALSE(again.Panel_Button_Is_Checked(18));
}

std::uint32_t Grid_Pixel(const TPng_Picture& frame, int x, int y) {
  // Pixels are stored row by row, and the mask drops the top byte so that colours compare as
  // 24-bit values.
  return frame.Pixels[std::size_t(y) * std::size_t(frame.Width) + std::size_t(x)] & 0xFFFFFF;
}

TEST_F(Weapons_Grid, BarsEndOnThePixelsTheDamageGives) {
  Render_Test_Framework framework(1024, 768);
  if (!framework.dx) GTEST_SKIP() << "no offscreen OpenGL: " << framework.failure;
  Create_Display_Object(*framework.dx);
  Display_Object->Load_Basic_Bitmaps(false);
  Display_Object->f_mouse_x = Display_Object->f_mouse_y = -100;
  for (const int band : {1, 2}) {
    SCOPED_TRACE(band);
    Options().Weapons_Grid_Settings = {0, 1, std::uint8_t(band), 1, 2, 1};
    TGrid grid(framework.dx.get(), nullptr);
    grid.Set_Name_At_Position("Dlg Weapons Grid", 0, 0, false);
    grid.Set_Visible(true);
    // An ASSERT would return from the test and skip Free_Display_Object below; recording the
    // failure and breaking still reaches it.
    if (grid.Rows().empty()) {
      ADD_FAILURE() << "no researched weapons";
      break;
    }
    framework.dx->ClearViewport(0xFF000000u);
    grid.Drawpage();
    framework.dx->Flip3D();
    const TPng_Picture frame = framework.Frame();
    TDC_List& list = grid.Grid_List();
    std::int32_t top = 0, bottom = 0, line = 0;
    list.Get_Item_Bounds(1, top, bottom, line);
    // The list is sorted by name, so item 1 need not be row 1; its key holds the 1-based row
    // number, and key 5 means Rows()[4].
    const TRow& row = grid.Rows()[std::size_t(std::stoi(list.Get_Item_Key(1)) - 1)];
    const std::int32_t x = list.f_left;
    const int first = TGrid::Band_First_Range(band);
    int bars_seen = 0;
    for (int i = 0; i < 10; ++i) {
      // Cells are 45 pixels apart, so i = 3 starts at x + 402, and a full bar of 42 ends before
      // the next cell.
      const std::int32_t left = x + 267 + 45 * i;
      const std::int32_t damage =
          TGrid::Damage_Bar_Width(row.Values[std::size_t(TRow::Damage_Index(1, first + i))]);
      const std::int32_t modifier =
          TGrid::Modifier_Bar_Width(row.Values[std::size_t(TRow::Modifier_Index(1, first + i))]);
      if (damage > 0) {
        ++bars_seen;
        EXPECT_EQ(Grid_Pixel(frame, left, top + 4), 0xFF6666u) << i;
        EXPECT_EQ(Grid_Pixel(frame, left + damage - 1, top + 20), 0xFF6666u) << i;
      }
      // A bar covers left to left + width - 1: with width 21 the last pixel is left + 20, and left
      // + 21 must already differ. With width 0 the cell's first pixel must not have the bar's
      // colour.
      EXPECT_NE(Grid_Pixel(frame, left + damage, top + 12), 0xFF6666u) << "past the bar " << i;
      if (modifier > 0) {
        EXPECT_EQ(Grid_Pixel(frame, left + modifier - 1, top + 30), 0x6666FFu) << i;
      }
      EXPECT_NE(Grid_Pixel(frame, left + modifier, top + 30), 0x6666FFu) << "past the bar " << i;
    }
    // Required for band 1 alone, as a weapon may do no damage at the farther ranges of band 2, 11
    // to 20.
    if (band == 1) {
      EXPECT_GT(bars_seen, 0) << "the first row has damage near";
    }
  }
  Free_Display_Object();
}

}  // namespace

// The drawing helper's picture sets: a sheet read once for all its users and
// freed with the last, cells cut row by row, halves, the black key of one
// draw, the tab rows, a missing sheet, the texts over component pictures and
// the swap of the combat button sheets.
#include <gtest/gtest.h>

#include "Display_Sets_World.h"
#include "gamedata/Datafile_ShipCompEnhancement.h"
#include "media/XDX_DrawSurface.h"

namespace {

using TSet = TDisplay_Object::TPicture_Set;

// Differs from black and from magenta, so a pixel hidden by either colour key can be told from one
// that was drawn.
constexpr std::uint32_t Sets_Test_Background = 0x102030;
constexpr std::uint32_t Sets_Test_Magenta = 0xFF00FF;

// Tests write a sheet to disk, let the helper load it, clear the target and draw. Expected pixels
// come from the same colour function that painted the sheet, evaluated at the source position, so
// no reference pictures are needed.
struct Picture_Sets_Test : ::testing::Test {
  Display_Sets_World w;

  // A sheet of 420 x 84 (ten 42-pixel cells a row, two rows) for a set.
  void Write_Sheet(const std::string& folder, const std::string& name,
                   const std::function<std::uint32_t(int, int)>& rgb = Display_Sets_Colour) {
    w.Write_Bmp(w.Game_File(folder, name), 420, 84, rgb);
  }
};

TEST_F(Picture_Sets_Test, A_Set_Loads_Once_For_All_Its_Users_And_Frees_With_The_Last) {
  Write_Sheet("pictures\\systems\\", "bmp_SystemTypes.bmp");
  TDisplay_Object& d = w.Helper();
  // The count goes up with every sheet read and is not lowered by a free, so the tests work with
  // differences from this start.
  const std::int32_t made_before = d.f_surface_count;
  EXPECT_TRUE(d.Load_Systems_Bitmap());
  TXDirectDrawSurface* first = d.f_srf_systems.Surface.get();
  ASSERT_NE(first, nullptr);
  // The surface's name ends in the count after the load: if 4 had been made before, this one ends
  // in 5.
  EXPECT_EQ(first->Name(), "TDisplay_Object_f_srf_systems_" + std::to_string(made_before + 1));
  EXPECT_TRUE(d.Load_Systems_Bitmap());
  // The second load adds a user and keeps the same surface; callers that hold the sheet are not
  // disturbed.
  EXPECT_EQ(d.f_srf_systems.Surface.get(), first);
  EXPECT_EQ(d.f_surface_count, made_before + 1);  // read once
  EXPECT_EQ(d.f_srf_systems.Count, 2);
  // One user remains after this free, so the sheet must stay. The next free takes the count to 0
  // and releases it.
  EXPECT_TRUE(d.Free_Systems_Bitmap());
  EXPECT_EQ(d.f_srf_systems.Surface.get(), first);
  EXPECT_TRUE(d.Free_Systems_Bitmap());
  EXPECT_EQ(d.f_srf_systems.Surface, nullptr);
  EXPECT_EQ(d.f_srf_systems.Count, 0);
  EXPECT_TRUE(d.Free_Systems_Bitmap());  // a free without a user leaves 0
  EXPECT_EQ(d.f_srf_systems.Count, 0);
  EXPECT_TRUE(d.Load_Systems_Bitmap());  // read again for a new user
  EXPECT_NE(d.f_srf_systems.Surface, nullptr);
  // The sheet was dropped with its last user, so this load reads the file a second time.
  EXPECT_EQ(d.f_surface_count, made_before + 2);
}

TEST_F(Picture_Sets_Test, Every_Set_Has_Its_Own_Sheet_File_And_Counts_Apart) {
  struct File {
    TSet set;
    const char* folder;
    const char* name;
  };
  const File files[] = {
      {TSet::Systems, "pictures\\systems\\", "bmp_SystemTypes.bmp"},
      {TSet::Planets, "pictures\\planets\\", "planets.bmp"},
      {TSet::Components, "pictures\\components\\", "components.bmp"},
      {TSet::Facilities, "pictures\\facilities\\", "facilities.bmp"},
      {TSet::Mounts, "pictures\\mounts\\", "mounts.bmp"},
      {TSet::Damage_Types, "pictures\\ui\\", "bmp_damagetypes.bmp"},
      {TSet::Cultural_Ach, "pictures\\ui\\", "bmp_culturalachievements.bmp"},
      {TSet::Intel_Ach, "pictures\\ui\\", "bmp_intelligenceachievements.bmp"},
      {TSet::Tech_Areas, "pictures\\ui\\", "bmp_techicons.bmp"},
      {TSet::Planet_Types, "pictures\\ui\\", "bmp_PlanetTypes.bmp"},
      {TSet::Atmospheres, "pictures\\ui\\", "bmp_AtmosphereTypes.bmp"},
      {TSet::Tab_Buttons, "pictures\\ui\\", "Buttons_Tabs.bmp"},
      {TSet::Buttons_Long_Blue, "pictures\\ui\\", "Buttons_LongBlue.bmp"},
      {TSet::Buttons_Long_Blue2, "pictures\\ui\\", "Buttons_LongBlue2.bmp"},
  };
  // All sheets exist before the first load, so an empty report list at the end shows that no set
  // asked for a file outside this table.
  for (const File& file : files) Write_Sheet(file.folder, file.name);
  TDisplay_Object& d = w.Helper();
  for (const File& file : files) {
    EXPECT_TRUE(d.Load_Picture_Set(file.set));
    ASSERT_NE(d.Picture_Set_Sheet(file.set), nullptr) << file.name;
    // The surface keeps the full path it was read from, which ties the set to its own file even
    // though the sheets have the same picture.
    EXPECT_EQ(d.Picture_Set_Sheet(file.set)->Image, w.Game_File(file.folder, file.name));
  }
  EXPECT_TRUE(w.reports.empty());
  EXPECT_EQ(d.f_srf_buttons_long_blue2.Count, 1);
  // Freeing one set leaves the users and the sheet of another as they were.
  d.Free_Planets_Bitmap();
  EXPECT_EQ(d.Picture_Set_Sheet(TSet::Planets), nullptr);
  EXPECT_NE(d.Picture_Set_Sheet(TSet::Components), nullptr);
  EXPECT_EQ(d.Picture_Set_Users(TSet::Components), 1);
}

// With columns = width / cell, the cell lies in column (n - 1) % columns and row (n - 1) /
// columns. Number 23 with cell 36 and width 108 has 3 columns, so column 1 and row 7, which gives
// left 36 and top 252. A number below 1, or a sheet narrower than one cell, is invalid. The
// sheet's height is not passed in, so a number past the last row is not caught here.
TEST(Picture_Set_Cells, Numbered_Row_By_Row_From_The_Top_Left) {
  struct Case {
    std::int32_t n, cell, width;
    bool valid;
    RECT rect;
  };
  const Case cases[] = {
      {1, 42, 420, true, {0, 0, 42, 42}},   {10, 42, 420, true, {378, 0, 420, 42}},
      {11, 42, 420, true, {0, 42, 42, 84}}, {23, 36, 108, true, {36, 252, 72, 288}},
      {0, 42, 420, false, {0, 0, 0, 0}},    {-3, 42, 420, false, {0, 0, 0, 0}},
      {1, 42, 41, false, {0, 0, 0, 0}},     {2, 64, 64, true, {0, 64, 64, 128}},
  };
  for (const Case& c : cases) {
    // Starts with nines so that the invalid rows prove the rectangle is set to zeros, not just
    // left alone.
    RECT r{9, 9, 9, 9};
    EXPECT_EQ(TDisplay_Object::Picture_Set_Cell_Rect(c.n, c.cell, c.width, r), c.valid) << c.n;
    EXPECT_EQ(r.left, c.rect.left) << c.n;
    EXPECT_EQ(r.top, c.rect.top) << c.n;
    EXPECT_EQ(r.right, c.rect.right) << c.n;
    EXPECT_EQ(r.bottom, c.rect.bottom) << c.n;
  }
}

TEST_F(Picture_Sets_Test, Cells_1_10_And_11_Reach_The_Screen_And_Half_Shrinks_To_21) {
  Write_Sheet("pictures\\systems\\", "bmp_SystemTypes.bmp");
  TDisplay_Object& d = w.Helper();
  d.Load_Systems_Bitmap();
  w.Clear_Target(Sets_Test_Background);
  struct Drawn {
    int n, x, y, sheet_x, sheet_y;
  };
  // Cell 10 ends the first row at x 378 and cell 11 begins the second at y 42, the place where a
  // numbering error by one would show.
  const Drawn drawn[] = {{1, 10, 10, 0, 0}, {10, 60, 10, 378, 0}, {11, 110, 10, 0, 42}};
  for (const Drawn& c : drawn) d.Draw_Systems_Picture(c.x, c.y, c.n, false);
  for (const Drawn& c : drawn)
    EXPECT_EQ(w.Differing(c.x, c.y, c.x + 42, c.y + 42,
                          [&](int x, int y) {
                            // Turns a screen position back into the sheet position it was copied
                            // from.
                            return Display_Sets_Colour(c.sheet_x + x - c.x, c.sheet_y + y - c.y);
                          }),
              0)
        << "cell " << c.n;
  // Cell 12 halved: every second row and column of the cell into 21 x 21.
  d.Draw_Systems_Picture(200, 10, 12, true);
  // Cell 12 begins at 42, 42 in the sheet. Screen column 200 + k shows sheet column 42 + 2k, so
  // the last one, k = 20, shows 82.
  EXPECT_EQ(w.Differing(200, 10, 221, 31,
                        [](int x, int y) {
                          return Display_Sets_Colour(42 + 2 * (x - 200), 42 + 2 * (y - 10));
                        }),
            0);
  // The first pixels right of and below the 21 x 21 area still show the background, so the halved
  // picture does not spill over.
  EXPECT_EQ(w.Target_Pixel(221, 10), w.Pixel_Of(Sets_Test_Background));
  EXPECT_EQ(w.Target_Pixel(200, 31), w.Pixel_Of(Sets_Test_Background));
}

TEST_F(Picture_Sets_Test, Black_Key_Hides_Black_For_One_Draw_And_Magenta_Stays_The_Key) {
  // Cell 1 of the planets: a black left half, a magenta right half.
  Write_Sheet("pictures\\planets\\", "planets.bmp",
              [](int x, int) { return x < 21 ? 0x000000u : Sets_Test_Magenta; });
  TDisplay_Object& d = w.Helper();
  d.Load_Planets_Bitmap();
  w.Clear_Target(Sets_Test_Background);
  // The draw with the black key comes first, so the normal draw after it shows that the magenta
  // key is in force again.
  d.Draw_Planets_Picture(0, 0, 1, true, false);
  d.Draw_Planets_Picture(0, 50, 1, false, false);
  // With the black key the black half lets the background through and the magenta half is drawn as
  // a colour. In the second draw, 50 pixels lower, it is the other way round.
  EXPECT_EQ(w.Target_Pixel(5, 5), w.Pixel_Of(Sets_Test_Background));
  EXPECT_EQ(w.Target_Pixel(30, 5), w.Pixel_Of(Sets_Test_Magenta));
  EXPECT_EQ(w.Target_Pixel(5, 55), w.Pixel_Of(0x000000));
  EXPECT_EQ(w.Target_Pixel(30, 55), w.Pixel_Of(Sets_Test_Background));
  EXPECT_EQ(d.f_srf_planets.Surface->ColorKey(), d.f_color_key_1);
}

TEST_F(Picture_Sets_Test, Tab_Button_Rows_By_Selected_And_Second) {
  // Three button rows of 25 pixels each, 82 wide.
  w.Write_Bmp(w.Game_File("pictures\\ui\\", "Buttons_Tabs.bmp"), 82, 75, Display_Sets_Colour);
  TDisplay_Object& d = w.Helper();
  d.Load_Tab_Buttons_Bitmap();
  struct Case {
    bool selected, second;
    int row;
  };
  // Second takes precedence: row 2 is used whether or not the button is selected. Otherwise
  // selected picks row 1 over row 0.
  for (const Case c :
       {Case{false, false, 0}, Case{true, false, 1}, Case{false, true, 2}, Case{true, true, 2}}) {
    w.Clear_Target(Sets_Test_Background);
    d.Draw_Tab_Button(5, 7, c.selected, c.second);
    EXPECT_EQ(
        w.Differing(5, 7, 87, 32,
                    [&](int x, int y) { return Display_Sets_Colour(x - 5, 25 * c.row + y - 7); }),
        0)
        << c.selected << c.second;
    EXPECT_EQ(w.Target_Pixel(5, 32), w.Pixel_Of(Sets_Test_Background));
  }
}

TEST_F(Picture_Sets_Test, A_Missing_Sheet_Is_Reported_Counted_And_Draws_Nothing_Until_It_Comes) {
  TDisplay_Object& d = w.Helper();
  const std::string path = w.Game_File("pictures\\mounts\\", "mounts.bmp");
  // The load succeeds and counts its user although the file is missing. A later free then still
  // has a user to take away.
  EXPECT_TRUE(d.Load_Mounts_Bitmap());
  EXPECT_TRUE(w.Reported(path));
  EXPECT_EQ(d.f_srf_mounts.Surface, nullptr);
  EXPECT_EQ(d.f_srf_mounts.Count, 1);
  w.Clear_Target(Sets_Test_Background);
  d.Draw_Mounts_Picture(0, 0, 1, false);
  d.Draw_Mounts_Picture(0, 0, 1, true);
  EXPECT_EQ(w.Differing(0, 0, 42, 42, [](int, int) { return Sets_Test_Background; }), 0);
  Write_Sheet("pictures\\mounts\\", "mounts.bmp");
  EXPECT_TRUE(d.Load_Mounts_Bitmap());  // the next user tries again
  EXPECT_NE(d.f_srf_mounts.Surface, nullptr);
  // The user from the failed load is still counted, so the sheet needs two frees.
  EXPECT_EQ(d.f_srf_mounts.Count, 2);
}

// A window's text queue that keeps what it is given.
struct Sets_Test_Queue : TDisplay_Text_Queue {
  struct Text {
    std::int32_t x, y;
    std::string text;
    std::uint32_t colour;
  };
  int font = 0;
  // A colour that none of the checks expects, so a text queued without setting its colour would be
  // noticed.
  std::uint32_t colour = 0xABCDEF;
  std::vector<Text> texts;
  void Set_Text_Font(int n) override { font = n; }
  void Set_Text_Height(std::int32_t) override {}
  void Set_Text_Color(std::uint32_t c) override { colour = c; }
  void Add_Text_To_Draw(std::int32_t x, std::int32_t y, const std::string& text) override {
    // Keeps the colour in force at this moment, since the queue's colour may change before the
    // next text.
    texts.push_back({x, y, text, colour});
  }
};

struct Component_Annotations_Test : ::testing::Test {
  Display_Sets_World w;
  TDisplay_Object* d = nullptr;
  void SetUp() override {
    d = &w.Helper();
    // The annotations follow the options of the current empire, so one must exist and be current
    // before the tests turn its flags on or off.
    Empire_List = std::make_unique<TEmpire_List>();
    Empire_List->Create_Empire(1);
    Current_Empire_Number = 1;
  }
  // The enhancements are global and would otherwise carry over into the next test.
  void TearDown() override { Free_Component_Enhancements(); }
  // Fixed to empire 1, so it still works while a test makes another number current. It returns a
  // reference, so setting a flag changes the empire itself.
  TEmpire_Options& Options() { return Empire_List->Get_Empire(1)->Get_Options(); }
};

TEST_F(Component_Annotations_Test, Count_Moves_Left_For_Two_And_Three_Digits) {
  Options().Options_Window_Flag_2 = false;  // no slot label
  // Each digit after the first moves the count 5 pixels left: from x 100 it stands at 137, 132 and
  // 127.
  for (const auto& [count, x] : {std::pair{7, 137}, {42, 132}, {123, 127}}) {
    Sets_Test_Queue queue;
    d->Draw_Component_Annotations(&queue, 100, 50, 1, count, 0, 10, 0, false);
    EXPECT_EQ(queue.font, 34);
    ASSERT_EQ(queue.texts.size(), 1u);
    EXPECT_EQ(queue.texts[0].x, x) << count;
    EXPECT_EQ(queue.texts[0].y, 47);
    EXPECT_EQ(queue.texts[0].text, std::to_string(count));
  }
}

// The percentage is truncated but kept at 1 or more while there is an amount: 1 of 1000 is 0.1 and
// shows 1, 999 of 1000 is 99.9 and shows 99. A maximum of 0 gives 100 and avoids a division by
// zero.
TEST_F(Component_Annotations_Test, Percentage_Never_Shows_0_And_Is_100_Without_Maximum) {
  struct Case {
    std::int32_t amount, maximum, percent;
    std::uint32_t colour;
  };
  for (const Case c :
       {Case{1, 1000, 1, 0x00FF00}, Case{5, 0, 100, 0x0000FF}, Case{30, 100, 30, 0x00FFFF},
        Case{999, 1000, 99, 0x0000FF}, Case{3, 100, 3, 0x00FF00}}) {
    EXPECT_EQ(TDisplay_Object::Annotation_Percent(c.amount, c.maximum), c.percent);
    Sets_Test_Queue queue;
    d->Draw_Component_Annotations(&queue, 0, 0, 2, 1, c.amount, c.maximum, 0, true);
    ASSERT_EQ(queue.texts.size(), 2u);  // count and percentage; the label hidden
    // Compares the leading digits alone, which leaves open what follows the number.
    EXPECT_EQ(queue.texts[1].text.substr(0, std::to_string(c.percent).size()),
              std::to_string(c.percent));
    EXPECT_EQ(queue.texts[1].x, 0);
    EXPECT_EQ(queue.texts[1].y, 31);
    EXPECT_EQ(queue.texts[1].colour, c.colour) << c.amount << "/" << c.maximum;
  }
  Sets_Test_Queue none;
  d->Draw_Component_Annotations(&none, 0, 0, 2, 1, 0, 100, 0, true);
  EXPECT_EQ(none.texts.size(), 1u);  // no damage, no percentage
}

TEST_F(Component_Annotations_Test, Enhancement_Name_Moves_Left_For_Two_Characters_Or_More) {
  Component_Enhancements.clear();
  // Enhancements are numbered from 1, so place 0 is filled with an empty entry. The count set
  // below leaves it out.
  Component_Enhancements.push_back(nullptr);
  for (const char* label : {"X", "MK"}) {
    Component_Enhancements.push_back(std::make_unique<TComponent_Enhancement>());
    Component_Enhancements.back()->Short_Label = label;
  }
  Component_Enhancement_Count = 2;
  // Turns off the slot label and the count. With no damage either, the enhancement's name is the
  // one text that can be queued.
  Options().Options_Window_Flag_2 = Options().Options_Window_Flag_3 = false;
  struct Case {
    std::int32_t n;
    std::size_t texts;
    std::int32_t x;
  };
  // From x 10 the single letter stands at 45 and the two letters at 38, 7 further left. Number 3
  // is beyond the count and 0 means no enhancement, so both queue nothing.
  for (const Case c : {Case{1, 1, 45}, Case{2, 1, 38}, Case{3, 0, 0}, Case{0, 0, 0}}) {
    Sets_Test_Queue queue;
    d->Draw_Component_Annotations(&queue, 10, 20, 1, 1, 0, 0, c.n, false);
    ASSERT_EQ(queue.texts.size(), c.texts) << c.n;
    if (c.texts) {
      EXPECT_EQ(queue.texts[0].x, c.x);
      EXPECT_EQ(queue.texts[0].y, 51);
    }
  }
  Options().Options_Window_Flag_5 = false;
  Sets_Test_Queue off;
  d->Draw_Component_Annotations(&off, 10, 20, 1, 1, 0, 0, 2, false);
  EXPECT_TRUE(off.texts.empty());
}

TEST_F(Component_Annotations_Test, Without_The_Current_Empire_All_Four_Show) {
  Component_Enhancements.clear();
  Component_Enhancements.push_back(nullptr);
  Component_Enhancements.push_back(std::make_unique<TComponent_Enhancement>());
  Component_Enhancements.back()->Short_Label = "E";
  Component_Enhancement_Count = 1;
  for (bool* flag : {&Options().Options_Window_Flag_2, &Options().Options_Window_Flag_3,
                     &Options().Options_Window_Flag_4, &Options().Options_Window_Flag_5})
    *flag = false;
  Sets_Test_Queue quiet;
  // Given a count, damage and an enhancement, all four texts would have something to show; the
  // flags alone keep the queue empty.
  d->Draw_Component_Annotations(&quiet, 0, 0, 1, 3, 5, 10, 1, false);
  EXPECT_TRUE(quiet.texts.empty());
  // No empire 2 was created, so there are no options to consult, and the four texts appear
  // although empire 1 has them off.
  Current_Empire_Number = 2;
  Sets_Test_Queue all;
  d->Draw_Component_Annotations(&all, 0, 0, 1, 3, 5, 10, 1, false);
  EXPECT_EQ(all.texts.size(), 4u);
  EXPECT_EQ(all.texts[0].y, -3);  // the slot label first
  // Set back because the number is global and outlives this test.
  Current_Empire_Number = 1;
}

TEST_F(Picture_Sets_Test, Combat_Then_Ground_Combat_Then_Normal_Swap_The_Button_Pair) {
  for (const char* name :
       {"Buttons_Orders.bmp", "Buttons_ControlPanel.bmp", "Buttons_Combat_Orders.bmp",
        "Buttons_Combat_ControlPanel.bmp", "Buttons_GroundCombat_Orders.bmp",
        "Buttons_GroundCombat_ControlPanel.bmp"})
    w.Write_Bmp(w.Game_File("pictures\\ui\\", name), 8, 8, Display_Sets_Colour);
  TDisplay_Object& d = w.Helper();
  // Reads through both surfaces, so it may be called only after the two null checks in the loop.
  const auto images = [&] {
    return std::pair{d.f_srf_buttons_main_orders->Image, d.f_srf_buttons_control_panel->Image};
  };
  struct Step {
    bool ground, combat;
    const char *orders, *panel;
    bool combat_flag, ground_flag;
  };
  // The order matters, as each step starts from the sheets and flags of the one before. Ground
  // combat is entered from combat and leaves both flags on; ending it with false goes straight
  // back to the normal pair and clears both flags.
  const Step steps[] = {
      {false, true, "Buttons_Combat_Orders.bmp", "Buttons_Combat_ControlPanel.bmp", true, false},
      {true, true, "Buttons_GroundCombat_Orders.bmp", "Buttons_GroundCombat_ControlPanel.bmp", true,
       true},
      {true, false, "Buttons_Orders.bmp", "Buttons_ControlPanel.bmp", false, false},
  };
  for (const Step& s : steps) {
    EXPECT_TRUE(s.ground ? d.Load_Ground_Combat_Order_Buttons(s.combat)
                         : d.Load_Combat_Order_Buttons(s.combat));
    ASSERT_NE(d.f_srf_buttons_main_orders, nullptr);
    ASSERT_NE(d.f_srf_buttons_control_panel, nullptr);
    EXPECT_EQ(images(), std::pair(w.Game_File("pictures\\ui\\", s.orders),
                                  w.Game_File("pictures\\ui\\", s.panel)));
    EXPECT_EQ(d.f_combat_buttons_loaded, s.combat_flag);
    EXPECT_EQ(d.f_ground_combat_buttons_loaded, s.ground_flag);
  }
  EXPECT_TRUE(w.reports.empty());
}

TEST_F(Picture_Sets_Test, A_Missing_Combat_Sheet_Is_Reported_And_The_Other_Still_Loads) {
  w.Write_Bmp(w.Game_File("pictures\\ui\\", "Buttons_Combat_Orders.bmp"), 8, 8,
              Display_Sets_Colour);
  TDisplay_Object& d = w.Helper();
  // One missing sheet makes the whole call return false, but it does not undo the other: the
  // orders sheet is in place, and the panel stays null because none was loaded earlier.
  EXPECT_FALSE(d.Load_Combat_Order_Buttons(true));
  EXPECT_NE(d.f_srf_buttons_main_orders, nullptr);
  EXPECT_EQ(d.f_srf_buttons_control_panel, nullptr);
  EXPECT_TRUE(w.Reported(w.Game_File("pictures\\ui\\", "Buttons_Combat_ControlPanel.bmp")));
}

}  // namespace

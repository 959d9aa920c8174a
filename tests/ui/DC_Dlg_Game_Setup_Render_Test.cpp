// The game set-up's quadrant page drawn on the real backend offscreen over
// a quadrant the window generates: the map inside its rectangle is exactly
// what the quadrant-map painter draws for the window's origin, cells, the
// hovered system and the marks; hover and marks each change the picture,
// and the page's working part matches a reference picture. The label strips
// of the players and multiplayer pages carry their texts, an empire row's
// texts stay in their columns, and no list's text runs under its scroll bar.
#include <gtest/gtest.h>

#include "core/Global.h"
#include "core/Global_Random.h"
#include "display/Display_DrawQuadrantMap.h"
#include "empire/Empire.h"
#include "empire/Race.h"
#include "galaxy/CreationQuadrant.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "support/Render_Test.h"
#include "support/Shipped_Game.h"
#include "ui/toolkit/DC_Option_List.h"
#include "ui/toolkit/DC_Selection_List.h"
#include "ui/windows/setup/DC_Dlg_Game_Setup.h"

namespace {

// The fixture adds nothing but a suite name. Each test makes its own framework and display object,
// and a test that finds no offscreen OpenGL skips before creating the display object, so it has
// nothing to free.
class Game_Setup_Render : public TShipped_Game_Test {};

// Counts the pixels whose colours differ. Unlike the usual RECT, the right and bottom edges belong
// to the box: {290, 54, 354, 76} covers 65 by 23 pixels. Both pictures are indexed with the first
// one's width, so they must have the same size, and the box must lie inside them because nothing
// is clipped.
int Setup_Map_Differences(const TPng_Picture& a, const TPng_Picture& b, const RECT& r) {
  int differing = 0;
  for (std::int32_t y = r.top; y <= r.bottom; ++y)
    for (std::int32_t x = r.left; x <= r.right; ++x) {
      const std::size_t at = std::size_t(y) * std::size_t(a.Width) + std::size_t(x);
      // The mask drops the top byte, so a difference in alpha alone does not count.
      if ((a.Pixels[at] & 0xFFFFFF) != (b.Pixels[at] & 0xFFFFFF)) ++differing;
    }
  return differing;
}

TEST_F(Game_Setup_Render, TheQuadrantPageShowsThePaintersMapWithMarksAndHover) {
  ASSERT_TRUE(New_Shipped_Game(11, 2, 1));
  Render_Test_Framework framework(1024, 768);
  if (!framework.dx) GTEST_SKIP() << "no offscreen OpenGL: " << framework.failure;
  Create_Display_Object(*framework.dx);
  Display_Object->Load_Basic_Bitmaps(false);
  // The pointer is put outside the frame, so the hover in the pictures comes from the
  // Handle_Mouse_Move call below and not from a leftover mouse position.
  Display_Object->f_mouse_x = Display_Object->f_mouse_y = -100;
  Text_Drawing_Enabled = true;
  TDisplay_Object::Install_Quadrant_Map_Painter(Paint_Quadrant_Map);
  {
    // The window lives in its own block so that it is destroyed before the painter is removed and
    // the display object is freed.
    TDC_Dlg_Game_Setup window(framework.dx.get(), nullptr);
    window.Set_Name_At_Position(TDC_Dlg_Game_Setup::Window_Name, 0, 0, false);
    window.Set_Visible(true);
    window.f_quadrant_type_list->Set_Selected_Value(1);
    window.Generate_Quadrant();
    // The window drew a new seed; the picture needs the same quadrant each run.
    Set_Random_Seed(11);
    while (Is_Quadrant_Creation_Running()) Quadrant_Creation_Timer(20);
    ASSERT_TRUE(window.Has_Systems());
    const RECT map = window.Get_Map_Rect();
    // Gives a point 3 pixels in from the left and top of the system's map cell. The window stands
    // at 0, 0, so the same point serves for mouse calls and for frame pixels.
    auto centre_of = [&](std::int32_t id, std::int32_t& x, std::int32_t& y) {
      const TSystem* s = System_List->Get_System(id);
      x = map.left + s->Map_X * TDC_Dlg_Game_Setup::Map_Cell + 3;
      y = map.top + s->Map_Y * TDC_Dlg_Game_Setup::Map_Cell + 3;
    };
    // The window, or the window without its map and the painter's map
    // over it for the values given.
    auto draw = [&](const TDisplay_Object::TQuadrant_Map_Values* values) {
      // Each frame starts from the same black, so a difference between two frames comes from their
      // own drawing and not from what was there before.
      framework.dx->ClearViewport(0xFF000000u);
      // With values given, the painter is taken out only while the window draws itself, which
      // leaves the map empty. It must be back before Draw_Quadrant_Map is called, and for the
      // frames that follow.
      TDisplay_Object::Install_Quadrant_Map_Painter(values ? nullptr : Paint_Quadrant_Map);
      window.Drawpage();
      TDisplay_Object::Install_Quadrant_Map_Painter(Paint_Quadrant_Map);
      if (values) Display_Object->Draw_Quadrant_Map(*values);
      framework.dx->Flip3D();
      return framework.Frame();
    };
    const TPng_Picture plain = draw(nullptr);
    std::int32_t x = 0, y = 0;
    window.Panel_Button_Clicked(9);
    // Takes the first two markable systems by id. System ids start at 1, so the count itself is a
    // valid id.
    for (std::int32_t id = 1, marked = 0; id <= System_List->Get_Count() && marked < 2; ++id)
      if (TDC_Dlg_Game_Setup::Is_Markable(id)) {
        centre_of(id, x, y);
        window.Handle_Mouse_Down(TDC_Dlg_Game_Setup::Left_Button, 0, x, y);
        ++marked;
      }
    // A count of 2 also shows that the clicks hit two different systems, since a second click on
    // the same one would have unmarked it.
    ASSERT_EQ(System_List->Get_Start_Systems().Count(), 2);
    window.Panel_Button_Clicked(9);  // marking off again: the marks go
    EXPECT_EQ(System_List->Get_Start_Systems().Count(), 0);
    // Switching marking off has just dropped the marks, so the same two systems are clicked again
    // for the marked picture.
    window.Panel_Button_Clicked(9);
    for (std::int32_t id = 1, marked = 0; id <= System_List->Get_Count() && marked < 2; ++id)
      if (TDC_Dlg_Game_Setup::Is_Markable(id)) {
        centre_of(id, x, y);
        window.Handle_Mouse_Down(TDC_Dlg_Game_Setup::Left_Button, 0, x, y);
        ++marked;
      }
    // The marking note stays off the map for the comparisons.
    window.f_marking = false;
    const TPng_Picture marked = draw(nullptr);
    centre_of(System_List->Get_Count(), x, y);
    window.Handle_Mouse_Move(0, x, y);
    ASSERT_EQ(window.Get_Hover_System(), System_List->Get_Count());
    const TPng_Picture hovered = draw(nullptr);
    // These values repeat by hand what the window should pass to the painter: the map's corner as
    // origin, its cell size, the marks and the hovered system. A value the window passes
    // differently shows up as differing pixels.
    TDisplay_Object::TQuadrant_Map_Values values;
    values.Left = map.left;
    values.Top = map.top;
    values.Clip = map;
    values.Show_Marked = values.Plain_Icons = true;
    values.Hover_System = System_List->Get_Count();
    values.Cell_Width = values.Cell_Height = TDC_Dlg_Game_Setup::Map_Cell;
    const TPng_Picture painted = draw(&values);
    // The comparison includes the right and bottom edges of its box, so taking 1 off leaves out
    // the last column and row of the map rectangle.
    const RECT inside{map.left, map.top, map.right - 1, map.bottom - 1};
    // The two counts above zero prove that marks and hover reach the picture, so the zero after
    // them cannot come from a map that draws nothing.
    EXPECT_GT(Setup_Map_Differences(plain, marked, inside), 0) << "the marks show";
    EXPECT_GT(Setup_Map_Differences(marked, hovered, inside), 0) << "the hover shows";
    EXPECT_EQ(Setup_Map_Differences(hovered, painted, inside), 0) << "the map is the painter's";
    // The hovered frame is the one compared because it holds the marks and the hover together.
    EXPECT_TRUE(Matches_Reference(Render_Cut(hovered, 286, 26, 492, 420), "ui",
                                  "game_setup_quadrant_page", 8, 300));
  }
  // The painter is installed for the whole class and would otherwise stay in place for later
  // tests.
  TDisplay_Object::Install_Quadrant_Map_Painter(nullptr);
  Free_Display_Object();
}

// A page number and a box in frame pixels, with all four edges counted as part of the box.
struct Setup_Strip {
  std::int32_t page;
  RECT strip;
};

// Draws each page twice, without and with text. Everything else is the same in both frames, so any
// difference inside a strip is its label.
TEST_F(Game_Setup_Render, TheColumnHeadersAndTheSaveNameStripShowTheirLabels) {
  Render_Test_Framework framework(1024, 768);
  if (!framework.dx) GTEST_SKIP() << "no offscreen OpenGL: " << framework.failure;
  Create_Display_Object(*framework.dx);
  Display_Object->Load_Basic_Bitmaps(false);
  Display_Object->f_mouse_x = Display_Object->f_mouse_y = -100;
  {
    TDC_Dlg_Game_Setup window(framework.dx.get(), nullptr);
    window.Set_Name_At_Position(TDC_Dlg_Game_Setup::Window_Name, 0, 0, false);
    window.Set_Visible(true);
    auto draw = [&](std::int32_t page, bool text) {
      // This switch is global and keeps the last value given, which is why the test turns it on
      // again at the end.
      Text_Drawing_Enabled = text;
      window.Show_Page(page);
      framework.dx->ClearViewport(0xFF000000u);
      window.Drawpage();
      framework.dx->Flip3D();
      return framework.Frame();
    };
    // The four column strips over the empire list, the save name's strip.
    const std::vector<Setup_Strip> strips = {
        {2, {290, 54, 354, 76}}, {2, {356, 54, 502, 76}},  {2, {504, 54, 651, 76}},
        {2, {653, 54, 772, 76}}, {4, {296, 82, 501, 104}},
    };
    for (const Setup_Strip& s : strips) {
      const TPng_Picture bare = draw(s.page, false);
      const TPng_Picture labelled = draw(s.page, true);
      EXPECT_GT(Setup_Map_Differences(bare, labelled, s.strip), 0)
          << "page " << s.page << " strip at " << s.strip.left << ", " << s.strip.top;
    }
  }
  Text_Drawing_Enabled = true;
  Free_Display_Object();
}

// The bright pixels of text in the box (the rows' texts are white).
int Setup_Text_Pixels(const TPng_Picture& p, std::int32_t left, std::int32_t top,
                      std::int32_t right, std::int32_t bottom) {
  int bright = 0;
  for (std::int32_t y = top; y <= bottom; ++y)
    for (std::int32_t x = left; x <= right; ++x) {
      const std::uint32_t c = p.Pixels[std::size_t(y) * std::size_t(p.Width) + std::size_t(x)];
      // All three colour channels must be above 200, so strongly coloured pixels of icons or
      // frames do not count as text, however bright one channel is.
      if ((c & 0xFF) > 200 && ((c >> 8) & 0xFF) > 200 && ((c >> 16) & 0xFF) > 200) ++bright;
    }
  return bright;
}

TEST_F(Game_Setup_Render, AnEmpireRowKeepsALongNameInItsColumn) {
  Render_Test_Framework framework(1024, 768);
  if (!framework.dx) GTEST_SKIP() << "no offscreen OpenGL: " << framework.failure;
  Create_Display_Object(*framework.dx);
  Display_Object->Load_Basic_Bitmaps(false);
  Display_Object->f_mouse_x = Display_Object->f_mouse_y = -100;
  {
    TDC_Dlg_Game_Setup window(framework.dx.get(), nullptr);
    window.Set_Name_At_Position(TDC_Dlg_Game_Setup::Window_Name, 0, 0, false);
    window.Set_Visible(true);
    TEmpire empire;
    empire.Set_Empire_Name("Aurelind", "Hearth of the Seven Bright Suns Beyond the Rim");
    TRace race;
    window.Add_Entry(empire, race);
    window.Show_Page(2);
    framework.dx->ClearViewport(0xFF000000u);
    window.Drawpage();
    framework.dx->Flip3D();
    const TPng_Picture frame = framework.Frame();
    // The empire list's first row from (293, 81); the name's column from 65
    // right of the row keeps 4 pixels free before the emperor's at 214.
    EXPECT_GT(Setup_Text_Pixels(frame, 293 + 65, 81, 293 + 200, 81 + 33), 0) << "the name shows";
    // Columns 504 to 506 are the last three before the emperor's text at 293 + 214 = 507. The
    // check above must find text first, as an empty row would pass this one too.
    EXPECT_EQ(Setup_Text_Pixels(frame, 293 + 211, 81, 293 + 213, 81 + 33), 0)
        << "the name runs into the emperor's column";
  }
  Free_Display_Object();
}

// The pixels that differ between two frames in the box.
int Setup_Differing_Pixels(const TPng_Picture& a, const TPng_Picture& b, std::int32_t left,
                           std::int32_t top, std::int32_t right, std::int32_t bottom) {
  return Setup_Map_Differences(a, b, RECT{left, top, right, bottom});
}

TEST_F(Game_Setup_Render, NoListTextRunsUnderItsScrollBar) {
  ASSERT_TRUE(New_Shipped_Game(11, 2, 1));
  Render_Test_Framework framework(1024, 768);
  if (!framework.dx) GTEST_SKIP() << "no offscreen OpenGL: " << framework.failure;
  Create_Display_Object(*framework.dx);
  Display_Object->Load_Basic_Bitmaps(false);
  Display_Object->f_mouse_x = Display_Object->f_mouse_y = -100;
  {
    TDC_Dlg_Game_Setup window(framework.dx.get(), nullptr);
    window.Set_Name_At_Position(TDC_Dlg_Game_Setup::Window_Name, 0, 0, false);
    window.Set_Visible(true);
    auto draw = [&](std::int32_t page, bool text) {
      Text_Drawing_Enabled = text;
      window.Show_Page(page);
      framework.dx->ClearViewport(0xFF000000u);
      window.Drawpage();
      framework.dx->Flip3D();
      return framework.Frame();
    };
    // The list pointer is borrowed from the window and is valid only while the window lives.
    struct Page_List {
      std::int32_t page;
      TDC_List* list;
    };
    const Page_List lists[] = {{1, window.f_map_options_list.get()},
                               {2, window.f_player_settings_list.get()},
                               {3, window.f_game_options_list.get()},
                               {4, window.f_multiplayer_list.get()}};
    for (const Page_List& l : lists) {
      const TPng_Picture bare = draw(l.page, false);
      const TPng_Picture written = draw(l.page, true);
      // The list is split at this column: text must show to the left of it, and none may show in
      // the 26 columns from it to bar + 25. The scroll bar itself is in both frames and cancels
      // out.
      const std::int32_t bar = l.list->Scroll_Column_Left();
      const std::int32_t top = l.list->f_top, bottom = l.list->f_top + l.list->f_height - 1;
      EXPECT_GT(Setup_Differing_Pixels(bare, written, l.list->f_left, top, bar - 1, bottom), 0)
          << "page " << l.page << ": the list's texts show";
      EXPECT_EQ(Setup_Differing_Pixels(bare, written, bar, top, bar + 25, bottom), 0)
          << "page " << l.page << ": a text runs under the scroll bar";
    }
  }
  Text_Drawing_Enabled = true;
  Free_Display_Object();
}

}  // namespace

// The 2-D page pass of the control tree over a started framework with the
// drawing helper: hovering under a modal dialog, a window's queued texts
// drawn between its layer-0 and layer-1 controls, the help reports and the
// zoom click, and dragging a window by its drag area.
#include <gtest/gtest.h>

#include "Display_Class_Test_Probe.h"
#include "core/MachineOptions.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object_Fixture.h"
#include "platform/Font_Registry.h"

namespace Display_Class_Test {
namespace {

// Gives every test in this suite a fresh journal, host form and Machine_Options global on top of
// the framework that Create starts. Probes are locals of the test bodies, so they are destroyed
// before the journal they hold a reference to.
struct Display_Class_Page : Display_Object_Test::Display_Object_Fixture {
  TJournal journal;
  TProbe_Host_Form host;

  Display_Class_Page() {
    Create();
    Machine_Options = std::make_unique<TMachine_Options>();
  }
  // Runs before the base fixture's destructor, so the options go first, and a Help_Level set by
  // one test cannot reach the next.
  ~Display_Class_Page() override { Machine_Options.reset(); }

  // Writes the position fields directly and sends no event, so a new position takes effect at the
  // next Drawpage.
  void Mouse_At(std::int32_t x, std::int32_t y) {
    Display_Object->f_mouse_x = x;
    Display_Object->f_mouse_y = y;
  }
};

TEST_F(Display_Class_Page, ADialogCentresOnTheScreenAndTakesItsSizeFromItself) {
  // The bounds are all zero on purpose: the size checked below can then come only from Fixed_Width
  // and Fixed_Height.
  TProbe dialog{journal, TDisplay_Class::Kind_Window, "", 0, 0, 0, 0};
  dialog.Fixed_Width = 301;
  dialog.Fixed_Height = 200;
  dialog.Set_Name_Centered("Dlg Message", true);
  EXPECT_EQ(dialog.f_name, "Dlg Message");
  // Integer division drops the half pixel: (1024 - 301) / 2 is 361. The top is exact at 284.
  EXPECT_EQ(dialog.f_left, (1024 - 301) / 2);
  EXPECT_EQ(dialog.f_top, (768 - 200) / 2);
  EXPECT_EQ(dialog.f_width, 301);
  EXPECT_EQ(dialog.f_height, 200);
  EXPECT_TRUE(dialog.f_modal);
  dialog.Fixed_Width = 2000;  // wider than the screen: a negative left
  dialog.Set_Name_At_Position("Dlg Wide", 7, 9, false);
  EXPECT_EQ(dialog.f_left, 7);
  EXPECT_EQ(dialog.f_width, 2000);
  dialog.Set_Name_Centered("Dlg Wide", false);
  // Gives -488: centring does not clamp to the screen's left edge, so both sides of the dialog are
  // cut off equally.
  EXPECT_EQ(dialog.f_left, (1024 - 2000) / 2);
  EXPECT_FALSE(dialog.f_modal);
}

// Needs no started framework, since the probes just write their draws to the journal.
TEST(Display_Class_Passes, LayersInOrderWithoutClosingOrCoveredChildren) {
  struct Pass_Case {
    const char* what;
    bool hidden_behind_child;
    bool page;
    TJournal expected;
  };
  const std::vector<Pass_Case> cases = {
      {"page: layer 0, then layer 1", false, true, {"Main Draw", "Panel Draw", "Dialog Draw"}},
      {"page behind a full window: only the modal child", true, true, {"Dialog Draw"}},
      {"3-D objects", false, false, {"Main Draw 3D", "Panel Draw 3D", "Dialog Draw 3D"}},
  };
  for (const Pass_Case& c : cases) {
    TJournal journal;
    TProbe main{journal, TDisplay_Class::Kind_Control, "Main", 0, 0, 1000, 1000};
    // Opened before Panel yet expected after it, so the order of opening alone cannot produce the
    // expected journal.
    main.Open(TDisplay_Class::Kind_Window, "Dialog", 0, 0, 10, 10, true);
    main.Open(TDisplay_Class::Kind_Control, "Panel", 0, 0, 10, 10);
    // Marking does not remove the child at once. It stays in the tree, is skipped by the drawing,
    // and its owner reports it when the pass ends.
    main.Open(TDisplay_Class::Kind_Control, "Closing", 0, 0, 10, 10).Set_Kill_Object(true);
    main.Open(TDisplay_Class::Kind_Control, "Hidden", 0, 0, 10, 10).Set_Visible(false);
    main.Set_Hidden_Behind_Child(c.hidden_behind_child);
    // Drops whatever the set-up logged, leaving just the lines of the pass under test.
    journal.clear();
    if (c.page)
      main.Drawpage();
    else
      main.DrawObjects();
    TJournal expected = c.expected;
    expected.push_back("Main Kill(Closing)");  // closed at the end of the pass
    EXPECT_EQ(journal, expected) << c.what;
  }
}

// Hovering is stricter than the routed mouse move: here a modal dialog blocks even the layer-1
// menu, while MouseMove still reaches such a menu.
TEST_F(Display_Class_Page, OnlyControlsNoModalChildBlocksAreHovered) {
  struct Hover_Case {
    const char* what;
    bool with_dialog;
    std::int32_t x, y;
    std::vector<std::string> hovered;
  };
  const std::vector<Hover_Case> cases = {
      {"no dialog: the screen and both controls under the mouse",
       false,
       350,
       350,
       {"Main", "Panel", "Menu"}},
      {"a modal dialog blocks the screen, the panel and the menu", true, 350, 350, {}},
      {"the dialog itself", true, 700, 700, {"Dialog"}},
  };
  for (const Hover_Case& c : cases) {
    // A new tree for each case, so no hover flag survives from the case before.
    TProbe main{journal, TDisplay_Class::Kind_Window, "Main", 0, 0, 1023, 767};
    main.Open(TDisplay_Class::Kind_Control, "Panel", 0, 0, 400, 400);
    main.Open(TDisplay_Class::Kind_Control, "Menu", 300, 300, 100, 100, false, 1);
    // Covers 600 to 800 across and 600 to 700 down. The edges count as inside, so the case at
    // 700,700 hits its bottom row.
    if (c.with_dialog) main.Open(TDisplay_Class::Kind_Window, "Dialog", 600, 600, 200, 100, true);
    Mouse_At(c.x, c.y);
    main.Drawpage();
    std::vector<std::string> hovered;
    if (main.f_hovered) hovered.push_back("Main");
    // Children are numbered from 1, and the names are gathered in that order, which the expected
    // lists follow.
    for (std::int32_t i = 1; i <= main.f_child_count; ++i)
      if (main.Child(i)->f_hovered) {
        hovered.push_back(main.Child(i)->f_name);
        EXPECT_EQ(main.Child(i)->f_hover_x, c.x) << c.what;
      }
    EXPECT_EQ(hovered, c.hovered) << c.what;
  }
}

// Layer 0 paints a black box and queues white text over it; layer 1 paints
// a blue box over the text's right half. The text shows on the left only.
TEST_F(Display_Class_Page, QueuedTextsLieBetweenTheLayers) {
  Font_Registry::Set_Default_Font_Folder(std::string(OVX_RUN_DIR) + "/fonts");
  Text_Drawing_Enabled = true;
  TXDirectDrawBasicSurface& target = Target();
  // Colours are converted to the surface's own pixel format because they are compared with raw
  // pixels read back from it.
  const std::uint32_t black = target.RGBToPixel(0, 0, 0), white = target.RGBToPixel(255, 255, 255),
                      blue = target.RGBToPixel(0, 0, 255);
  TProbe window{journal, TDisplay_Class::Kind_Window, "Window", 0, 0, 400, 200};
  window.f_direct_x = framework.dx.get();
  TProbe& under = window.Open(TDisplay_Class::Kind_Control, "Under", 0, 0, 200, 100);
  TProbe& over = window.Open(TDisplay_Class::Kind_Control, "Over", 100, 0, 100, 100, false, 1);
  // The box is painted at once, but the text merely joins the window's queue. That is why the font
  // name is set on the window and the count is read there.
  under.On_Draw = [&] {
    target.Brush.Set_Style(TBrushStyle::bsSolid);
    target.FillRectColor(RECT{0, 0, 200, 100}, black);
    window.f_text_font_name = "DejaVu Sans";
    under.Set_Text_Height(-40);
    under.Set_Text_Color(0x00FFFFFF);
    // Eight wide letters starting at x 10 run past x 100. A text ending sooner would leave the
    // right half free of white whatever the drawing order.
    under.Add_Text_To_Draw(10, 20, "MWMWMWMW");
  };
  over.On_Draw = [&] {
    EXPECT_EQ(window.f_text_count, 0) << "the queue is drawn before layer 1";
    target.Brush.Set_Style(TBrushStyle::bsSolid);
    target.FillRectColor(RECT{100, 0, 200, 100}, blue);
    over.Add_Text_To_Draw(0, 0, "next frame");
  };
  window.Drawpage();
  // Counts exact matches in rows 0 to 99, with to_x excluded. Blended pixels at the letters' edges
  // are not counted as white, hence the loose limit of 50.
  auto count = [&](std::uint32_t pixel, int from_x, int to_x) {
    int n = 0;
    for (int y = 0; y < 100; ++y)
      for (int x = from_x; x < to_x; ++x) n += Target_Pixel(x, y) == pixel;
    return n;
  };
  EXPECT_GT(count(white, 0, 100), 50);
  EXPECT_EQ(count(white, 100, 200), 0);
  // All 10000 pixels must be blue, so a single text pixel drawn over layer 1 fails the test.
  EXPECT_EQ(count(blue, 100, 200), 100 * 100);
  EXPECT_EQ(window.f_text_count, 1) << "a text queued by layer 1 waits for the next frame";
}

TEST_F(Display_Class_Page, HelpIsReportedWhereNothingCoversIt) {
  TProbe main{journal, TDisplay_Class::Kind_Window, "Main", 0, 0, 1023, 767};
  std::vector<std::string> reports;
  main.Set_Help_Callback([&](const std::string& name, const std::string& parent, std::int32_t kind,
                             std::int32_t, std::int32_t index, const std::string& text,
                             std::int32_t extra, std::int32_t left, std::int32_t top,
                             std::int32_t width, std::int32_t, TXDirectX* dx) {
    EXPECT_EQ(dx, nullptr);
    // Packs a report into one string for comparison. An empty text leaves two spaces in a row, as
    // in "1 5  152".
    reports.push_back(name + "/" + parent + " " + std::to_string(kind) + " " +
                      std::to_string(index) + " " + text + " " + std::to_string(extra) + " @" +
                      std::to_string(left) + "," + std::to_string(top) + "+" +
                      std::to_string(width));
  });
  TProbe& button = main.Open(TDisplay_Class::Kind_Control, "Button", 100, 100, 100, 50);
  // Child bounds are screen coordinates, not offsets from the button: this one covers 180 to 190
  // across and 130 to 140 down, so 190,140 is its last corner.
  button.Open(TDisplay_Class::Kind_Control, "Badge", 180, 130, 10, 10);
  main.Open(TDisplay_Class::Kind_Control, "Later", 190, 100, 50, 10);
  button.Set_Help_Info(1, 3, 5, "", 152);
  // Region positions are offsets from the button: 10,10 becomes 110,110 on the screen. It reaches
  // to 130 and the next region spans 115 to 135, so the point 120,120 lies in both.
  button.Add_Help_Area_Region(1, 3, 7, "", 0, 10, 10, 20, 20);
  button.Add_Help_Area_Region(2, 0, 0, "map.bmp", 0, 15, 15, 20, 20);
  struct Help_Case {
    const char* what;
    std::int32_t x, y;
    std::vector<std::string> expected;
  };
  const std::vector<Help_Case> cases = {
      {"its own help", 105, 105, {"Button/Main 1 5  152 @100,100+100"}},
      {"own help and two overlapping regions",
       120,
       120,
       {"Button/Main 1 5  152 @100,100+100", "Button/Main 1 7  0 @110,110+20",
        "Button/Main 2 0 map.bmp 0 @115,115+20"}},
      {"its own child lies over it", 190, 140, {}},
      {"a sibling added later lies over it", 195, 105, {}},
      {"the bottom right edge", 200, 150, {"Button/Main 1 5  152 @100,100+100"}},
      {"outside", 201, 151, {}},
  };
  // The cases share one tree, so the reports must be emptied before each pass.
  for (const Help_Case& c : cases) {
    reports.clear();
    Mouse_At(c.x, c.y);
    main.Drawpage();
    EXPECT_EQ(reports, c.expected) << c.what;
  }
  // Kind 1 with index 0: no own help, but the regions still report.
  button.Set_Help_Info(1, 3, 0, "", 0);
  reports.clear();
  Mouse_At(120, 120);
  main.Drawpage();
  EXPECT_EQ(reports.size(), 2u);
  // A disabled control shows no help.
  button.Set_Enabled(false);
  reports.clear();
  main.Drawpage();
  EXPECT_TRUE(reports.empty());
}

TEST_F(Display_Class_Page, AZoomClickOpensTheOwnPictureOrTheRegionsUnderThePoint) {
  TProbe main{journal, TDisplay_Class::Kind_Window, "Main", 0, 0, 1023, 767};
  TProbe& picture = main.Open(TDisplay_Class::Kind_Control, "Picture", 100, 100, 100, 100);
  picture.f_main_form = &host;
  // Covers 190 to 200 both ways, so the click at 195,195 lands on it and not on the picture.
  picture.Open(TDisplay_Class::Kind_Control, "Corner", 190, 190, 10, 10);
  picture.Set_Help_Info(2, 0, 1, "planet.bmp", 0);
  picture.Add_Help_Area_Region(2, 0, 0, "moon.bmp", 0, 0, 0, 20, 20);
  // The region also lies under this point, yet the host receives planet.bmp alone: the control's
  // own picture comes first and one click opens one picture.
  EXPECT_TRUE(picture.Check_Zoom_Image_Click(105, 105));
  EXPECT_FALSE(picture.Check_Zoom_Image_Click(195, 195)) << "covered by its own child";
  picture.Set_Help_Info(1, 0, 4, "", 0);  // a help text: only the regions zoom
  EXPECT_TRUE(picture.Check_Zoom_Image_Click(105, 105));
  // The region covers 100 to 120 on the screen, so this point misses it, and a help text has no
  // picture to open.
  EXPECT_FALSE(picture.Check_Zoom_Image_Click(150, 150));
  picture.Set_Enabled(false);
  EXPECT_FALSE(picture.Check_Zoom_Image_Click(105, 105));
  // Two entries for two successful clicks: the refused ones must not reach the host.
  EXPECT_EQ(host.Zoomed, (std::vector<std::string>{"planet.bmp", "moon.bmp"}));
}

TEST_F(Display_Class_Page, AWindowDraggedByItsTitleStaysOnTheScreen) {
  TProbe main{journal, TDisplay_Class::Kind_Window, "Main", 0, 0, 1023, 767};
  TProbe& window = main.Open(TDisplay_Class::Kind_Window, "Window", 100, 100, 300, 200);
  // Relative to the window, so on the screen the area starts at 100,100 and is 20 high. It moves
  // along with the window.
  window.Set_Drag_Area(0, 0, 300, 20);
  // A value other than 0 is needed to show that the drag sets the level to 0 and later puts the
  // old one back.
  Machine_Options->Help_Level = 2;
  Mouse_At(150, 110);
  main.Drawpage();
  EXPECT_EQ(Display_Object->f_mouse_pointer_kind, 3) << "the move pointer over the drag area";
  // The press is 50,10 from the window's corner, and this distance is kept for the whole drag.
  main.MouseDown(0, 0, 150, 110);
  EXPECT_TRUE(window.f_dragging);
  EXPECT_EQ(Machine_Options->Help_Level, 0);
  EXPECT_FALSE(Display_Object->f_show_mouse_pointer);
  struct Drag_Case {
    std::int32_t mouse_x, mouse_y, left, top;
  };
  // Position is mouse minus 50,10, held within the screen. Mouse 200,300 gives 150,290; 1000 gives
  // 950, cut to 724; 10,5 gives -40,-5, raised to 0,0; 760 gives a top of 750, cut to 768 - 200 =
  // 568.
  for (const Drag_Case& c : std::vector<Drag_Case>{{200, 300, 150, 290},
                                                   {1000, 300, 1024 - 300, 290},
                                                   {10, 5, 0, 0},
                                                   {500, 760, 450, 568}}) {
    Mouse_At(c.mouse_x, c.mouse_y);
    // The page pass moves the window; no MouseMove is sent during the drag.
    main.Drawpage();
    EXPECT_EQ(window.f_left, c.left) << c.mouse_x;
    EXPECT_EQ(window.f_top, c.top) << c.mouse_y;
  }
  main.MouseUp(0, 0, 500, 760, false);
  EXPECT_FALSE(window.f_dragging);
  EXPECT_EQ(Machine_Options->Help_Level, 2);
  EXPECT_TRUE(Display_Object->f_show_mouse_pointer);
  Mouse_At(900, 700);  // off the area: the normal pointer again
  main.Drawpage();
  EXPECT_EQ(Display_Object->f_mouse_pointer_kind, 1);
  // A drag ends by itself when the mouse leaves the screen.
  main.MouseDown(0, 0, 460, 570);
  // The window now stands at 450,568, so 460,570 is inside its drag area. Without a running drag
  // the checks below would prove nothing.
  ASSERT_TRUE(window.f_dragging);
  Mouse_At(-5, 600);
  main.Drawpage();
  EXPECT_FALSE(window.f_dragging);
  // The pass that ends the drag still places the window: -5 minus the grab distance of 10 is -15,
  // raised to 0.
  EXPECT_EQ(window.f_left, 0);
  // Ending without a MouseUp must restore the help level too, or help would stay off.
  EXPECT_EQ(Machine_Options->Help_Level, 2);
}

}  // namespace
}  // namespace Display_Class_Test

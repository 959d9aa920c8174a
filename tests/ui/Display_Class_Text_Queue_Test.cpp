// The text queue of a window: controls below it queue their texts with the
// font settings in force, the queue grows a hundred entries at a time, and
// the window draws its texts in the order they were queued.
#include <gtest/gtest.h>

#include "core/Global.h"
#include "gamedata/Datafile_MainFonts.h"
#include "media/Display_Fonts.h"
#include "media/XDX_Picture_Files.h"
#include "platform/Font_Registry.h"
#include "ui/toolkit/Display_Class.h"

namespace {

// The fixture links a button to a panel and the panel to a window, and fills the global font table
// with two fonts. The tests set fonts and queue texts through different controls, then read the
// window's own fields to see where settings and texts ended up. Queued texts are counted from 1,
// so the first one is f_texts[1]. The last test works without the fixture: it draws on a real
// surface and counts pixels by colour.
struct Text_Queue : ::testing::Test {
  TDisplay_Class window{nullptr, nullptr, TDisplay_Class::Kind_Window};
  TDisplay_Class panel{nullptr, nullptr, TDisplay_Class::Kind_Control};
  TDisplay_Class button{nullptr, nullptr, TDisplay_Class::Kind_Control};

  Text_Queue() {
    // The parents are set directly, without adding children. The button sits two levels down, so a
    // text queued on it has to pass the panel to reach the window.
    panel.f_parent = &window;
    button.f_parent = &panel;
    Main_Fonts = std::make_unique<TDatafile_Main_Fonts>();
    Main_Fonts->Add_Font("DejaVuSans.ttf", "DejaVu Sans", 0x00112233, false, true, 12);
    Main_Fonts->Add_Font("DejaVuSans-Bold.ttf", "DejaVu Sans Bold", 0x00445566, true, true, 9);
  }
  // The font table is global and would otherwise carry over into the next test.
  ~Text_Queue() override { Main_Fonts.reset(); }
};

TEST_F(Text_Queue, ControlsQueueOnTheirWindowWithTheSettingsInForce) {
  button.Set_Text_Font(2);
  button.Add_Text_To_Draw(5, 6, "first");
  // Colour and height are set through the panel but used by a text of the button: the settings in
  // force belong to the window, whichever control sets them.
  panel.Set_Text_Color(0x00ABCDEF);
  panel.Set_Text_Height(-20);
  button.Add_Text_To_Draw_In_Rect(1, 2, 30, 40, "second", 7);
  window.Set_Text_Font(3);  // outside the table: the empty record
  window.Add_Text_To_Draw(8, 9, "third");
  EXPECT_EQ(button.f_text_count, 0);
  EXPECT_EQ(panel.f_text_count, 0);
  ASSERT_EQ(window.f_text_count, 3);
  const TText_To_Draw_Rec& a = window.f_texts[1];
  EXPECT_EQ(a.Text, "first");
  EXPECT_EQ(a.Kind, 1);
  EXPECT_EQ(a.Font_Name, "DejaVu Sans Bold");
  // The size 9 of font 2 is stored as the negative height -9, the same sign that Set_Text_Height
  // is given below.
  EXPECT_EQ(a.Font_Height, -9);
  EXPECT_EQ(a.Style, 3);  // bold and italic
  EXPECT_EQ(a.Color, 0x00445566u);
  const TText_To_Draw_Rec& b = window.f_texts[2];
  EXPECT_EQ(b.Kind, 2);
  EXPECT_EQ(b.Width, 30);
  EXPECT_EQ(b.Line_Spacing, 7);
  EXPECT_EQ(b.Font_Height, -20);
  EXPECT_EQ(b.Color, 0x00ABCDEFu);
  // Setting colour and height replaced just those two; the font name from Set_Text_Font(2) is
  // still in force.
  EXPECT_EQ(b.Font_Name, "DejaVu Sans Bold");
  const TText_To_Draw_Rec& c = window.f_texts[3];
  EXPECT_EQ(c.Font_Name, "");
  EXPECT_EQ(c.Font_Height, 0);
  EXPECT_EQ(c.Style, 0);
  EXPECT_EQ(c.Color, 0u);
}

TEST_F(Text_Queue, WithoutAWindowAboveNothingHappens) {
  TDisplay_Class loose{nullptr, nullptr, TDisplay_Class::Kind_Control};
  TDisplay_Class child{nullptr, nullptr, TDisplay_Class::Kind_Control};
  // The chain ends at a plain control, so there is no window to take the font or the text, and
  // neither may stay behind on the controls.
  child.f_parent = &loose;
  child.Set_Text_Font(1);
  child.Add_Text_To_Draw(1, 1, "lost");
  EXPECT_EQ(child.f_text_count, 0);
  EXPECT_EQ(loose.f_text_count, 0);
  EXPECT_EQ(loose.f_text_font_name, "");
}

TEST_F(Text_Queue, The101stTextGrowsTheQueueTo200AndDrawingKeepsTheCapacity) {
  for (int i = 1; i <= 100; ++i) button.Add_Text_To_Draw(i, 0, "t" + std::to_string(i));
  EXPECT_EQ(window.f_text_capacity, 100);
  button.Add_Text_To_Draw(0, 0, "t101");
  EXPECT_EQ(window.f_text_capacity, 200);
  // 200 places plus the unused entry 0.
  EXPECT_EQ(window.f_texts.size(), 201u);
  // Entries on both sides of the old limit must survive the growth.
  EXPECT_EQ(window.f_texts[100].Text, "t100");
  EXPECT_EQ(window.f_texts[101].Text, "t101");
  window.Draw_Queued_Texts();  // no framework: only emptied
  EXPECT_EQ(window.f_text_count, 0);
  EXPECT_EQ(window.f_text_capacity, 200);
}

// Two texts at one place in two colours: the one queued last covers the
// other, so only its colour shows in full.
TEST(Text_Queue_Drawing, TextsAreDrawnInTheOrderTheyWereQueued) {
  Font_Registry::Set_Default_Font_Folder(std::string(OVX_RUN_DIR) + "/fonts");
  Text_Drawing_Enabled = true;
  XDX_Picture_Framework framework;
  TXDirectDrawBasicSurface& target = framework.dx->RenderTarget();
  // Colours go through the target's own conversion, so the comparison holds for whatever pixel
  // format it has.
  const std::uint32_t red = target.RGBToPixel(255, 0, 0), green = target.RGBToPixel(0, 255, 0);
  // Counts exact matches only, so a pixel of a blended shade counts for neither colour.
  auto full_pixels = [&](std::uint32_t value) {
    int count = 0;
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 120; ++x)
        count += framework.Pixel(*framework.device.Surface(target.Surface()), x, y) == value;
    return count;
  };
  target.Brush.Set_Style(TBrushStyle::bsSolid);
  // Both orders are run, so a fixed preference for one colour would fail in one of them.
  for (const bool green_last : {true, false}) {
    // Clears the last pass, whose pixels would otherwise be counted again.
    target.FillRectColor(RECT{0, 0, 200, 100}, target.RGBToPixel(0, 0, 0));
    TDisplay_Class window{framework.dx.get(), nullptr, TDisplay_Class::Kind_Window};
    // The name is set directly because no font table is filled here.
    window.f_text_font_name = "DejaVu Sans";
    window.Set_Text_Height(-30);
    // Text colours keep red in the lowest byte: 0x000000FF is red and 0x0000FF00 is green.
    window.Set_Text_Color(green_last ? 0x000000FFu : 0x0000FF00u);
    window.Add_Text_To_Draw(10, 10, "MW");
    window.Add_Text_To_Draw(10, 10, "");  // skipped
    window.Set_Text_Color(green_last ? 0x0000FF00u : 0x000000FFu);
    window.Add_Text_To_Draw(10, 10, "MW");
    window.Draw_Queued_Texts();
    EXPECT_EQ(window.f_text_count, 0);
    // Drawing must not leave the surface's handle held.
    EXPECT_FALSE(target.Handle_Held());
    EXPECT_GT(full_pixels(green_last ? green : red), 20) << green_last;
    // Both texts have the same letters, font and place, so the later one covers every full pixel
    // of the earlier.
    EXPECT_EQ(full_pixels(green_last ? red : green), 0) << green_last;
    EXPECT_EQ(full_pixels(target.RGBToPixel(255, 255, 255)), 0);  // no background box
  }
}

}  // namespace

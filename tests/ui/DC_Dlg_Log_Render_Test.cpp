// The event log window drawn on the real backend offscreen over a small game
// from the shipped content with three entries: each row's title is written
// in its row, an unread row lies on the unread background and a read one
// does not, the list below the last row stays empty and the statistics
// panel shows the counts right-aligned. The combat details dialog drawn
// over its picture: its title centred at the top, the one entry's title in
// its list and the well empty below it, its button's caption.
#include <gtest/gtest.h>

#include <string>

#include "combat_model/Combat_MessageValues.h"
#include "core/Global.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_EventLog.h"
#include "empire/Empire_Options.h"
#include "gamedata/Datafile_GameSettings.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "support/Render_Test.h"
#include "support/Shipped_Game.h"
#include "turn/HistoryStatistics.h"
#include "ui/toolkit/DC_Log_Entry_List.h"
#include "ui/windows/management/DC_Dlg_Combat_Details.h"
#include "ui/windows/management/DC_Dlg_Log.h"

namespace {

class Log_Render : public TShipped_Game_Test {};

std::uint32_t Log_Render_At(const TPng_Picture& frame, int x, int y) {
  return frame.Pixels[std::size_t(y) * std::size_t(frame.Width) + std::size_t(x)] & 0xFFFFFF;
}

// Pixels of a rectangle bright enough to be text.
int Log_Bright_Pixels(const TPng_Picture& frame, int left, int top, int width, int height) {
  int bright = 0;
  for (int y = top; y < top + height; ++y)
    for (int x = left; x < left + width; ++x) {
      const std::uint32_t p = Log_Render_At(frame, x, y);
      if (((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) > 3 * 140) ++bright;
    }
  return bright;
}

// Pixels of a rectangle within two of the unread background's grey.
int Log_Unread_Pixels(const TPng_Picture& frame, int left, int top, int width, int height) {
  int grey = 0;
  for (int y = top; y < top + height; ++y)
    for (int x = left; x < left + width; ++x) {
      const std::uint32_t p = Log_Render_At(frame, x, y);
      if (Render_Channel_Difference(p, 0x464646) <= 2) ++grey;
    }
  return grey;
}

TEST_F(Log_Render, RowsShowTheirTitlesOnTheirBackgrounds) {
  ASSERT_TRUE(New_Shipped_Game(11, 2, 1));
  Current_Empire_Number = 1;
  Current_Game_Date = Game_Settings->Start_Date + 10;
  TEmpire& empire = *Empire_List->Get_Empire(1);
  TEmpire_Log_Entry_List& log = empire.Get_Event_Log();
  log.Clear();
  Write_Log_Archive(1, TEmpire_Log_Entry_List(), true);
  for (const char* title : {"Read Report", "Unread Report", "Third Report"}) {
    const std::int32_t id =
        log.Add_Entry(1, 0, 0, title, "A line of text.", 0, "", "", 0, 0, 52, 2, 5);
    log.Get_Entry_By_Id(id)->Current_Empire = 1;
  }
  log.Get_Entry(1)->Read = true;
  TEmpire_Options& options = empire.Get_Options();
  options = TEmpire_Options();
  options.Log_Settings[6] = 3;  // no pictures
  Render_Test_Framework framework(1024, 768);
  if (!framework.dx) GTEST_SKIP() << "no offscreen OpenGL: " << framework.failure;
  Create_Display_Object(*framework.dx);
  Display_Object->Load_Basic_Bitmaps(false);
  Display_Object->Load_Empire_Bitmaps();
  Text_Drawing_Enabled = true;
  {
    TDC_Dlg_Log window(framework.dx.get(), nullptr);
    window.Set_Name_At_Position(TDC_Dlg_Log::Window_Name, 0, 0, false);
    window.Set_Visible(true);
    TDC_Log_Entry_List& list = window.List();
    ASSERT_EQ(window.Item_Count(), 3);
    framework.dx->ClearViewport(0xFF000000u);
    window.Drawpage();
    framework.dx->Flip3D();
    const TPng_Picture frame = framework.Frame();
    std::int32_t last_bottom = 0;
    for (std::int32_t item = 1; item <= 3; ++item) {
      const TLog_Entry& entry = *window.Item_Entry(item);
      SCOPED_TRACE(entry.Title);
      // The item's lines on screen: the first is its title line.
      std::int32_t item_top = 0, item_bottom = 0;
      for (std::int32_t line = 1; line <= list.Get_Item_Count(); ++line) {
        if (std::stoi(list.Get_Item_Text(line)) != item) continue;
        std::int32_t top = 0, bottom = 0, height = 0;
        list.Get_Item_Bounds(line, top, bottom, height);
        if (item_top == 0) item_top = top;
        item_bottom = bottom;
      }
      ASSERT_GT(item_bottom, item_top);
      EXPECT_GT(Log_Bright_Pixels(frame, list.f_left + 4, item_top, 200, 18), 20);
      // The right end of the title line holds no text but the date.
      const int grey = Log_Unread_Pixels(frame, list.f_left + 300, item_top + 20, 200,
                                         item_bottom - item_top - 20);
      if (entry.Read)
        EXPECT_EQ(grey, 0);
      else
        EXPECT_GT(grey, 200 * (item_bottom - item_top - 20) / 2);
      last_bottom = std::max(last_bottom, item_bottom);
    }
    EXPECT_EQ(Log_Bright_Pixels(frame, list.f_left + 4, last_bottom + 4, 600, 100), 0)
        << "nothing below the last row";
    // Count 2 (three entries of grade 2) ends at the panel's right edge.
    EXPECT_EQ(window.Count_Text(2), "3");
    EXPECT_GT(Log_Bright_Pixels(frame, 290, 81, 17, 12), 5);
    EXPECT_EQ(Log_Bright_Pixels(frame, 308, 81, 10, 12), 0);
    // The window's title stands in its bar.
    EXPECT_GT(Log_Bright_Pixels(frame, 75, 2, 160, 22), 30);
  }
  Free_Display_Object();
}

// The pictures the rows name: one that is there loads; an event picture this
// version does not ship and an entry that names none show nothing, and no
// error box is raised for them (one would wait behind the window and stop the
// game once the log opened by itself at a turn's start had closed).
TEST_F(Log_Render, MissingPicturesShowNothingAndRaiseNoError) {
  ASSERT_TRUE(New_Shipped_Game(11, 2, 1));
  Current_Empire_Number = 1;
  TEmpire& empire = *Empire_List->Get_Empire(1);
  TEmpire_Log_Entry_List& log = empire.Get_Event_Log();
  log.Clear();
  Write_Log_Archive(1, TEmpire_Log_Entry_List(), true);
  struct Case {
    const char* picture;
    std::int32_t loaded;
  };
  const Case cases[] = {
      {"pictures\\ui\\Dlg_Log.bmp", 1}, {"pictures\\events\\Event_NewTechLevel.jpg", 0}, {"", 0}};
  empire.Get_Options() = TEmpire_Options();  // pictures of 128 pixels
  Render_Test_Framework framework(1024, 768);
  if (!framework.dx) GTEST_SKIP() << "no offscreen OpenGL: " << framework.failure;
  Create_Display_Object(*framework.dx);
  Display_Object->Load_Basic_Bitmaps(false);
  Display_Object->Load_Empire_Bitmaps();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    log.Clear();
    const std::int32_t id =
        log.Add_Entry(1, 0, 0, "Report", "A line of text.", 1, c.picture, "", 0, 0, 52, 2, 5);
    log.Get_Entry_By_Id(id)->Current_Empire = 1;
    Reports().clear();
    TDC_Dlg_Log window(framework.dx.get(), nullptr);
    window.Set_Name_At_Position(TDC_Dlg_Log::Window_Name, 0, 0, false);
    ASSERT_EQ(window.Item_Count(), 1);
    EXPECT_EQ(window.List().f_picture_loads, c.loaded);
    EXPECT_TRUE(Reports().empty()) << Reports().front();
  }
  Free_Display_Object();
}

TEST_F(Log_Render, TheCombatDetailsShowTheirEntryUnderTheCentredTitle) {
  ASSERT_TRUE(New_Shipped_Game(11, 2, 1));
  Current_Empire_Number = 1;
  TEmpire& empire = *Empire_List->Get_Empire(1);
  empire.Get_Options() = TEmpire_Options();
  TEmpire_Log_Entry_List& log = empire.Get_Event_Log();
  log.Clear();
  TCombat_Message_Values report;
  report.Set_Combat_Id(3);
  const std::int32_t id = log.Add_Combat_Entry(1, 2, 1, "Battle Report", "", report);
  log.Get_Entry_By_Id(id)->Read = true;
  Render_Test_Framework framework(1024, 768);
  if (!framework.dx) GTEST_SKIP() << "no offscreen OpenGL: " << framework.failure;
  Create_Display_Object(*framework.dx);
  Display_Object->Load_Basic_Bitmaps(false);
  Display_Object->Load_Empire_Bitmaps();
  Text_Drawing_Enabled = true;
  Reports().clear();
  {
    TDC_Dlg_Combat_Details dialog(framework.dx.get(), nullptr);
    dialog.Set_Log_Entry(id, 3);
    dialog.Set_Name_Centered(TDC_Dlg_Combat_Details::Window_Name, true);
    dialog.Set_Visible(true);
    EXPECT_TRUE(Reports().empty()) << Reports().front();
    const int left = dialog.f_left, top = dialog.f_top;
    EXPECT_EQ(left, (1024 - TDC_Dlg_Combat_Details::Width) / 2);
    EXPECT_EQ(dialog.List().f_left, left + TDC_Dlg_Combat_Details::List_Left);
    framework.dx->ClearViewport(0xFF000000u);
    dialog.Drawpage();
    framework.dx->Flip3D();
    const TPng_Picture frame = framework.Frame();
    // The title: about as much text left and right of the centre.
    const int title_left = Log_Bright_Pixels(frame, left + 320, top + 1, 80, 23);
    const int title_right = Log_Bright_Pixels(frame, left + 400, top + 1, 80, 23);
    EXPECT_GT(title_left, 10);
    EXPECT_GT(title_right, 10);
    EXPECT_EQ(Log_Bright_Pixels(frame, left + 250, top + 1, 40, 23), 0);
    // The entry's title in the list's first line; the well's dark under
    // the entry.
    const int list_left = dialog.List().f_left, list_top = dialog.List().f_top;
    EXPECT_GT(Log_Bright_Pixels(frame, list_left + 136, list_top, 200, 18), 20);
    EXPECT_EQ(Log_Bright_Pixels(frame, list_left + 10, list_top + 400, 600, 200), 0);
    EXPECT_LE(
        Render_Channel_Difference(Log_Render_At(frame, list_left + 300, list_top + 500), 0x0C1422),
        2);
    // The button's caption.
    EXPECT_GT(Log_Bright_Pixels(frame, left + 636, top + 730, 102, 26), 5);
  }
  Free_Display_Object();
}

}  // namespace

// The pop-up help over a ship's top panel, offscreen: resting the mouse on
// the damage value shows the ship panel group's damage entry, and on a
// status icon that icon's entry.
#include <gtest/gtest.h>

#include <memory>

#include "core/Global.h"
#include "galaxy/ShpOrder.h"
#include "galaxy/SpaceLst.h"
#include "game/main/Popup_Help.h"
#include "gamedata/Datafile_HelpText.h"
#include "media/Display_Object.h"
#include "support/Render_Test.h"
#include "support/Shipped_Game.h"
#include "ui/reports/DC_Report_Top_Panels.h"

namespace {

// Drives the pop-up help as the running game would: the mouse position is put into the display
// object, the panel is drawn, and its callback passes a request on to the help text module. Timer
// steps then let the help appear, and the global current record is compared with the loaded help
// file. The panel, the help record and the display object share this global state, so it is reset
// between cases and freed at the end.
class Report_Top_Help : public TShipped_Game_Test {};

TEST_F(Report_Top_Help, TheDamageValueAndAStatusIconShowTheirOwnEntries) {
  ASSERT_TRUE(New_Shipped_Game(7, 2, 1));
  Current_Empire_Number = 1;
  const std::int32_t ship = Add_Design_And_Ship(1, "Warden").second;
  // Repeating orders give the ship the status icon that the second case rests on.
  Space_Object_List->Get_Object_By_ID(ship)->Get_Orders()->Set_Repeat(true);
  Render_Test_Framework framework(1024, 768);
  // The skip has to come before the display object is made, which needs the device.
  if (!framework.dx) GTEST_SKIP() << "no offscreen OpenGL: " << framework.failure;
  Create_Display_Object(*framework.dx);
  ASSERT_TRUE(Load_Help_Texts_File(std::string(OVX_RUN_DIR) + "/data/HelpText.txt"));
  Reset_All_Help_Recs();
  {
    // The inner scope ends the panel's life before the help texts and the display object are
    // freed.
    TDC_Report_Ship_Top panel(framework.dx.get(), nullptr);
    panel.Set_Name_And_Position("TDC_Main_Ship_List.Ship List Report Ship Top", 100, 200);
    panel.Set_Visible(true);
    panel.Set_Object(1, false, 0, 0, ship);
    panel.Set_Help_Callback([](const std::string& name, const std::string& parent,
                               std::int32_t kind, std::int32_t section, std::int32_t index,
                               const std::string& text, std::int32_t extra, std::int32_t left,
                               std::int32_t top, std::int32_t width, std::int32_t height,
                               TXDirectX* dx) {
      // The two argument lists run in different orders: parent comes before name here, and the
      // rectangle goes as height, width, top, left. A swap within the strings or the integers
      // would still compile.
      Request_Help_Text(parent, name, kind, dx, height, width, top, left, extra, text, index,
                        section);
    });
    // Positions are screen pixels, the panel's corner at (100, 200) plus an offset: the damage
    // value is at (310, 260) and the icon at (224, 217).
    struct Case {
      std::int32_t x, y, section, index;
    };
    // The damage value, and the first icon (repeating orders) at the
    // square's top right.
    for (const Case& c : {Case{100 + 210, 200 + 60, 81, 7}, Case{100 + 124, 200 + 17, 111, 2}}) {
      SCOPED_TRACE(c.index);
      Reset_All_Help_Recs();
      Display_Object->f_mouse_x = c.x;
      Display_Object->f_mouse_y = c.y;
      bool shown = false;
      // The help needs the mouse to rest for a while, so drawing and timer steps alternate until
      // it shows; 20 passes are the limit, after which the assertion fails.
      for (int n = 0; n < 20 && !shown; ++n) {
        panel.Drawpage();
        shown = Help_Text_Is_Showing();
        Help_Text_Timer_Step(100);
        Draw_Help_Text(nullptr);
      }
      ASSERT_TRUE(shown);
      EXPECT_EQ(Current_Help_Rec.Section, c.section);
      EXPECT_EQ(Current_Help_Rec.Index, c.index);
      EXPECT_EQ(Current_Help_Rec.Title, Help_Texts->Get_Group_Title(c.section, c.index));
      EXPECT_EQ(Current_Help_Rec.Description, Help_Texts->Get_Group_Text(c.section, c.index));
    }
  }
  Reset_All_Help_Recs();
  Free_Help_Texts();
  Free_Display_Object();
}

}  // namespace

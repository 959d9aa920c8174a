// The player set-up window drawn on the real backend offscreen over the
// shipped content: a fixture entry (a logo, a ship style and a portrait
// chosen, one trait bought and one area raised) on its empire, traits and
// technology pages, each matched with a reference picture of the page's
// working part, with the points left the test works out from the game data.
#include <gtest/gtest.h>

#include "core/Global.h"
#include "core/Global_Formats.h"
#include "empire/Empire.h"
#include "empire/Empire_Research.h"
#include "empire/Race.h"
#include "gamedata/Datafile_RacialTraits.h"
#include "gamedata/Datafile_TechArea.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "support/Render_Test.h"
#include "support/Shipped_Game.h"
#include "turn/GameOptions.h"
#include "ui/toolkit/DC_Image_List.h"
#include "ui/windows/setup/DC_Dlg_Player_Setup.h"

namespace {

class Player_Setup_Render : public TShipped_Game_Test {};

TEST_F(Player_Setup_Render, TheEmpireTraitsAndTechnologyPagesOfAFixtureEntry) {
  ASSERT_TRUE(New_Shipped_Game(11, 2, 1));
  Render_Test_Framework framework(1024, 768);
  if (!framework.dx) GTEST_SKIP() << "no offscreen OpenGL: " << framework.failure;
  Create_Display_Object(*framework.dx);
  Display_Object->Load_Basic_Bitmaps(false);
  Display_Object->f_mouse_x = Display_Object->f_mouse_y = -100;
  Text_Drawing_Enabled = true;
  {
    TEmpire empire;
    TRace race;
    empire.Get_Research().Apply_Starting_Levels(1, &race);
    TDC_Dlg_Player_Setup window(framework.dx.get(), nullptr);
    window.Set_Name_At_Position(TDC_Dlg_Player_Setup::Window_Name, 0, 0, false);
    window.Set_Visible(true);
    window.Set_Up(false, empire, race);
    window.f_logo_list->Set_Selected_Index(3, false);
    window.f_ship_style_list->Set_Selected_Index(2, false);
    window.f_portrait_list->Set_Selected_Index(1, false);
    window.Set_Trait_Checked(1, true);
    // The fixture's points: the budget less the trait's cost.
    EXPECT_EQ(window.f_racial_points_left,
              Game_Options->Get_Racial_Points() - Get_Racial_Trait(1)->Cost);
    auto draw = [&](std::int32_t page) {
      window.Panel_Button_Clicked(page);
      framework.dx->ClearViewport(0xFF000000u);
      window.Drawpage();
      framework.dx->Flip3D();
      return framework.Frame();
    };
    EXPECT_TRUE(Matches_Reference(Render_Cut(draw(1), 12, 200, 776, 400), "ui",
                                  "player_setup_empire", 8, 60));
    EXPECT_TRUE(Matches_Reference(Render_Cut(draw(5), 288, 26, 488, 260), "ui",
                                  "player_setup_traits", 8, 60));
    draw(6);
    // The first row's area one level up: its cost comes off the points.
    const std::int32_t area = std::stoi(window.f_technology_list->Get_Item_Key(1));
    const double before = window.f_research_points_left;
    const double cost = window.f_empire->Get_Research().Get_Level_Cost(
        area, window.f_empire->Get_Research().Get_Tech_Level(area) + 1);
    window.Technology_Row_Clicked(415, 10, std::to_string(area));
    EXPECT_DOUBLE_EQ(window.f_research_points_left, before - cost);
    EXPECT_TRUE(Matches_Reference(Render_Cut(draw(6), 300, 14, 476, 300), "ui",
                                  "player_setup_technology", 8, 60));
  }
  Free_Display_Object();
}

}  // namespace

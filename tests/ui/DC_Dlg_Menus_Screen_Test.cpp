// The start menu, the game menu and the quick start window drawn on the real
// backend offscreen with the shipped pictures: the frame compared with a
// picture composed from the windows' own pictures at the places the layout
// computes (the start menu's background and its eight button cells, the
// continue button from the disabled row; the game menu's background and
// button cells centred on the screen; the quick start's list logo, large
// logo and race portrait of the highlighted empire).
#include <memory>

#include "gamedata/Datafile_GameSettings.h"
#include "media/XDX_DrawSurface.h"
#include "ui/DC_Controls_Screen.h"
#include "ui/toolkit/DC_List.h"
#include "ui/windows/setup/DC_Dlg_Game_Menu.h"
#include "ui/windows/setup/DC_Dlg_Quick_Start.h"
#include "ui/windows/setup/DC_Dlg_StartMenu.h"

namespace {

using DC_Controls::Controls_Screen;

struct Menus_Screen : Controls_Screen {
  // The whole of a picture to (x, y) of the composed picture.
  void Put_All(const TXDirectDrawSurface* picture, int x, int y) {
    ASSERT_NE(picture, nullptr);
    const TXDirectDrawBasicSurface* s = picture->DDBS();
    Put(picture, RECT{0, 0, std::int32_t(s->Width()), std::int32_t(s->Height())}, x, y);
  }
  TPng_Picture Draw(TDisplay_Class& window) {
    window.Set_Visible(true);
    window.Drawpage();
    return Present();
  }
};

TEST_F(Menus_Screen, StartMenuShowsItsBackgroundAndTheEightButtonCells) {
  Machine_Options->Last_Saved_Game.clear();
  Intro_Shown = true;
  TDC_Dlg_StartMenu menu(f->dx.get(), nullptr);
  menu.Set_Name_Centered(TDC_Dlg_StartMenu::Window_Name, true);
  menu.Draw_Control();
  ASSERT_NE(menu.f_dds_Background, nullptr);
  ASSERT_EQ(menu.f_dds_Background->DDBS()->Width(), 1024u) << "drawn at its own size";
  Put_All(menu.f_dds_Background.get(), 0, 0);
  for (int i = 1; i <= 8; ++i)
    Put(menu.f_dds_Buttons.get(), TDC_Dlg_StartMenu::Button_Cell(i, false, false, i == 3),
        TDC_Dlg_StartMenu::Button_X(i), TDC_Dlg_StartMenu::Button_Y(i));
  EXPECT_TRUE(Matches_Composed(Draw(menu)));
}

TEST_F(Menus_Screen, GameMenuStandsCentredWithItsButtonsInTheColumn) {
  TDC_Dlg_Game_Menu menu(f->dx.get(), nullptr);
  menu.Set_Name_Centered(TDC_Dlg_Game_Menu::Window_Name, true);
  const int left = (1024 - 294) / 2, top = (768 - 632) / 2;
  ASSERT_EQ(menu.f_left, left);
  ASSERT_EQ(menu.f_top, top);
  Put_All(menu.f_dds_Background.get(), left, top);
  for (int i = 1; i <= 9; ++i) {
    const bool disabled = !menu.f_control_buttons[std::size_t(i)]->f_enabled;
    Put_Cell(left + 49, top + 222 + 36 * i, disabled, false, false, 3, 0);
  }
  const TPng_Picture frame = Draw(menu);
  // The crest under the title, and each button's left end (its caption is
  // centred away from it).
  EXPECT_TRUE(Matches_Composed(frame, RECT{left + 6, top + 30, left + 288, top + 250}));
  for (int i = 1; i <= 9; ++i) {
    const int y = top + 222 + 36 * i;
    EXPECT_TRUE(Matches_Composed(frame, RECT{left + 49, y, left + 57, y + 20})) << i;
  }
}

TEST_F(Menus_Screen, QuickStartDrawsTheHighlightedEmpiresPicturesWhereTheyBelong) {
  Game_Settings = std::make_unique<TGame_Settings>();
  Game_Settings->Quick_Start_Entries = {"aurelind", "brennoth"};
  {
    TDC_Dlg_Quick_Start window(f->dx.get(), nullptr);
    window.Set_Name_At_Position(TDC_Dlg_Quick_Start::Window_Name, 0, 0, true);
    ASSERT_EQ(window.f_empire_list->Get_Item_Count(), 2);
    window.f_empire_list->Set_Selected_Index(2);
    window.Highlight_Changed(2);
    ASSERT_NE(window.f_race_portrait.Surface, nullptr);
    ASSERT_NE(window.f_main_logo.Surface, nullptr);
    Put_All(window.f_background.get(), 0, 0);
    for (int item = 1; item <= 2; ++item)
      Put(window.f_empires[std::size_t(item - 1)].Logo.Surface.get(),
          TDC_Dlg_Quick_Start::List_Logo_Source, 24, 70 + 34 * (item - 1));
    Put_All(window.f_race_portrait.Surface.get(), 325, 274);
    Put(window.f_main_logo.Surface.get(), TDC_Dlg_Quick_Start::Large_Logo_Source, 461, 332);
    const TPng_Picture frame = Draw(window);
    EXPECT_TRUE(Matches_Composed(frame, RECT{24, 70, 70, 138})) << "the list logos";
    EXPECT_TRUE(Matches_Composed(frame, RECT{325, 274, 453, 402})) << "the race portrait";
    EXPECT_TRUE(Matches_Composed(frame, RECT{461, 332, 553, 400})) << "the large logo";
    // The description in its box, nothing of it above.
    EXPECT_FALSE(Matches_Composed(frame, RECT{327, 410, 766, 440})) << "the description";
    EXPECT_TRUE(Matches_Composed(frame, RECT{327, 403, 766, 410}));
  }
  Game_Settings.reset();
}

}  // namespace

// The tutorial, the zoom window and the finale opened by the main screen on
// the real backend offscreen: the tutorial stands beside play (not modal,
// the screen not busy) where its page places it, and closed on a page it
// opens on that page again; a zoomable picture's file opens the zoom window
// with that picture, which Esc closes; the finale opens with its kind.
#include <memory>

#include "Main_Screen_World.h"
#include "gamedata/Datafile_ScenarioSettings.h"
#include "gamedata/Datafile_ScenarioText.h"
#include "ui/windows/setup/DC_Dlg_Finale.h"
#include "ui/windows/setup/DC_Dlg_Tutorial.h"
#include "ui/windows/setup/DC_Dlg_Zoom.h"

namespace {

struct Tutorial_Zoom_Screen : Main_Screen_Test {
  void SetUp() override {
    Main_Screen_Test::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    Free_Scenario_Texts();
    Scenario_Texts.emplace_back();
    for (std::uint16_t page = 1; page <= 5; ++page) {
      auto text = std::make_unique<TScenario_Text>();
      text->Chapter = 1;
      text->Chapter_Page = page;
      text->Title = "Page";
      text->Lines = {"A line"};
      text->Placement = page == 4 ? 5 : 1;
      Scenario_Texts.push_back(std::move(text));
    }
    Scenario_Text_Count = 5;
  }
  void TearDown() override {
    Free_Scenario_Texts();
    Main_Screen_Test::TearDown();
  }
};

TEST_F(Tutorial_Zoom_Screen, TheTutorialStandsBesidePlayAndOpensAgainOnThePageItClosedOn) {
  screen->Show_Tutorial(2);
  TDC_Dlg_Tutorial* tutorial = screen->f_dlg_tutorial.get();
  ASSERT_NE(tutorial, nullptr);
  EXPECT_FALSE(tutorial->f_modal);
  EXPECT_FALSE(screen->Is_Busy());
  EXPECT_EQ(tutorial->f_left, 0);
  EXPECT_EQ(tutorial->f_top, 768 - 292) << "placement 1, bottom left";
  Click_On(*tutorial->f_buttons[2]);
  Click_On(*tutorial->f_buttons[2]);
  ASSERT_EQ(tutorial->Get_Current_Text(), 4);
  EXPECT_EQ(tutorial->f_left, 251) << "placement 5, bottom centre";
  EXPECT_EQ(tutorial->f_top, 476);
  Click_On(*tutorial->f_buttons[3]);
  EXPECT_EQ(screen->f_dlg_tutorial, nullptr);
  EXPECT_EQ(Tutorial_Page, 4);
  screen->Show_Tutorial(Tutorial_Page);
  ASSERT_NE(screen->f_dlg_tutorial, nullptr);
  EXPECT_EQ(screen->f_dlg_tutorial->Get_Current_Text(), 4);
  EXPECT_TRUE(screen->Close_Tutorial());
  EXPECT_FALSE(screen->Close_Tutorial()) << "no second window to close";
}

TEST_F(Tutorial_Zoom_Screen, AZoomRegionsFileOpensTheZoomWindowWhichEscCloses) {
  const std::string file =
      Path_Settings->Get_Empire_Subfolder_File("aurelind", "aurelind_race_largeportrait.jpg");
  screen->Open_Zoom(file);
  auto* zoom = dynamic_cast<TDC_Dlg_Zoom*>(screen->Open_Window(TDC_Dlg_Zoom::Window_Name));
  ASSERT_NE(zoom, nullptr);
  EXPECT_EQ(zoom->f_picture_file, file);
  ASSERT_NE(zoom->f_picture, nullptr);
  EXPECT_EQ(zoom->f_picture->DDBS()->Width(), 256u);
  EXPECT_TRUE(zoom->f_modal);
  EXPECT_TRUE(screen->Is_Busy()) << "the screen's controls wait";
  std::uint16_t esc = 27;
  EXPECT_TRUE(zoom->Handle_Key_Down(esc, 0));
  screen->Timer(0);
  EXPECT_EQ(screen->Open_Window(TDC_Dlg_Zoom::Window_Name), nullptr);
  EXPECT_FALSE(screen->Is_Busy());
}

// Over the quick start window, whose race portrait it shows, the zoom
// window alone takes Esc; the quick start window then takes input again.
TEST_F(Tutorial_Zoom_Screen, OverTheQuickStartWindowEscClosesOnlyTheZoomWindow) {
  ASSERT_TRUE(screen->Launch_Dlg("Dlg Quick Start"));
  TDisplay_Class* quick_start = screen->Open_Window("Dlg Quick Start");
  ASSERT_NE(quick_start, nullptr);
  screen->Open_Zoom(
      Path_Settings->Get_Empire_Subfolder_File("aurelind", "aurelind_race_largeportrait.jpg"));
  ASSERT_TRUE(screen->Window_Open(TDC_Dlg_Zoom::Window_Name));
  EXPECT_FALSE(quick_start->f_enabled);
  std::uint16_t esc = 27;
  screen->KeyDown(esc, 0);
  screen->Timer(0);
  EXPECT_FALSE(screen->Window_Open(TDC_Dlg_Zoom::Window_Name));
  ASSERT_EQ(screen->Open_Window("Dlg Quick Start"), quick_start);
  EXPECT_TRUE(quick_start->f_enabled);
  EXPECT_TRUE(screen->Is_Busy()) << "the quick start window still waits for its answer";
}

TEST_F(Tutorial_Zoom_Screen, TheFinaleOpensWithItsKind) {
  ASSERT_TRUE(screen->Launch_Dlg_With(TDC_Dlg_Finale::Window_Name, {{1, 3}, {}}));
  auto* finale = dynamic_cast<TDC_Dlg_Finale*>(screen->Open_Window(TDC_Dlg_Finale::Window_Name));
  ASSERT_NE(finale, nullptr);
  EXPECT_EQ(finale->f_kind, 3);
  Click_On(*finale->f_buttons[1]);
  EXPECT_EQ(screen->Open_Window(TDC_Dlg_Finale::Window_Name), nullptr);
}

}  // namespace

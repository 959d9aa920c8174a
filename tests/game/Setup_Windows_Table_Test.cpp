// The windows before a game in the main screen's window table: each name
// makes its window, and each window answers the main screen what it closed
// with (the start menu's button, the quick start's result and empire
// folder, the game menu's choice).
#include <gtest/gtest.h>

#include "game/main/DC_Main_Window_Table.h"
#include "ui/toolkit/DC_Button.h"
#include "ui/windows/setup/DC_Dlg_Game_Menu.h"
#include "ui/windows/setup/DC_Dlg_Quick_Start.h"
#include "ui/windows/setup/DC_Dlg_StartMenu.h"

namespace {

std::unique_ptr<TDisplay_Class> Made_From_Table(const std::string& name) {
  Register_Main_Windows();
  const TDC_Main_Window_Factory* factory = Find_Main_Window(name);
  return factory ? (*factory)(nullptr, nullptr) : nullptr;
}

TEST(Setup_Windows_Table, EachWindowIsMadeByItsNameAndAnswersWhatItClosedWith) {
  auto start = Made_From_Table("Dlg Start Menu");
  auto* start_menu = dynamic_cast<TDC_Dlg_StartMenu*>(start.get());
  ASSERT_NE(start_menu, nullptr);
  start_menu->Main_Button_Clicked("TDC_Dlg_StartMenu.Main Control Button 4");
  EXPECT_EQ(dynamic_cast<TDC_Main_Window&>(*start).Answer(), 4);

  auto quick = Made_From_Table("Dlg Quick Start");
  auto* quick_start = dynamic_cast<TDC_Dlg_Quick_Start*>(quick.get());
  ASSERT_NE(quick_start, nullptr);
  quick_start->f_chosen_folder = "caldrise";
  quick_start->f_chosen_name = "Caldrise Ascendancy";
  quick_start->Press_Bottom_Button(TDC_Dlg_Base_Main::OK_Name);
  const auto& quick_answers = dynamic_cast<TDC_Main_Window&>(*quick);
  EXPECT_EQ(quick_answers.Answer(), 2);
  EXPECT_EQ(quick_answers.Answer_Text(1), "Caldrise Ascendancy");
  EXPECT_EQ(quick_answers.Answer_Text(2), "caldrise");

  auto game = Made_From_Table("Dlg Game Menu");
  auto* game_menu = dynamic_cast<TDC_Dlg_Game_Menu*>(game.get());
  ASSERT_NE(game_menu, nullptr);
  game_menu->f_control_buttons[9]->f_on_click("Control Button 9", 1, 0);
  EXPECT_EQ(dynamic_cast<TDC_Main_Window&>(*game).Answer(), 9);
}

}  // namespace

// The management windows in the main screen's window table: the button
// bar's name makes the construction queues window, whose scrap order needs
// a main screen to reach, and the event log window.
#include <gtest/gtest.h>

#include "core/Lists_LongIntList.h"
#include "game/main/DC_Main_Window_Table.h"
#include "ui/toolkit/DC_List.h"
#include "ui/windows/management/DC_Dlg_Construction_Queues.h"
#include "ui/windows/management/DC_Dlg_Fleet_Transfer.h"
#include "ui/windows/management/DC_Dlg_Log.h"
#include "ui/windows/management/DC_Dlg_Ships.h"

namespace {

TEST(Management_Windows_Table, TheQueuesNameMakesTheQueuesWindow) {
  Register_Main_Windows();
  const TDC_Main_Window_Factory* factory = Find_Main_Window("Dlg Construction Queues");
  ASSERT_NE(factory, nullptr);
  const std::unique_ptr<TDisplay_Class> window = (*factory)(nullptr, nullptr);
  auto* queues = dynamic_cast<TDC_Dlg_Construction_Queues*>(window.get());
  ASSERT_NE(queues, nullptr);
  ASSERT_TRUE(queues->f_on_scrap_order);
  TLongintList ids;
  ids.Add(1);
  queues->f_on_scrap_order(1, ids);  // no main screen: nothing is ordered
}

// The main screen reads what the log closed with as its answer and first
// value.
TEST(Management_Windows_Table, TheLogAnswersItsCloseActionAndValue) {
  Register_Main_Windows();
  const TDC_Main_Window_Factory* factory = Find_Main_Window("Dlg Log");
  ASSERT_NE(factory, nullptr);
  const std::unique_ptr<TDisplay_Class> window = (*factory)(nullptr, nullptr);
  auto* log = dynamic_cast<TDC_Dlg_Log*>(window.get());
  auto* answers = dynamic_cast<TDC_Main_Window*>(window.get());
  ASSERT_NE(log, nullptr);
  ASSERT_NE(answers, nullptr);
  log->Close_Action = TDC_Dlg_Log::Action_Ground_Replay;
  log->Close_Value = 12;
  EXPECT_EQ(answers->Answer(), 2);
  EXPECT_EQ(answers->Answer_Value(1), 12);
  EXPECT_EQ(answers->Answer_Value(2), 0);
}

// The button bar's ships name makes the ships window; the fleet transfer
// order's window takes its place from the opening and, without a game,
// lists nothing.
TEST(Management_Windows_Table, TheShipsAndFleetTransferNamesMakeTheirWindows) {
  Register_Main_Windows();
  const TDC_Main_Window_Factory* ships = Find_Main_Window(TDC_Dlg_Ships::Window_Name);
  ASSERT_NE(ships, nullptr);
  EXPECT_NE(dynamic_cast<TDC_Dlg_Ships*>((*ships)(nullptr, nullptr).get()), nullptr);
  const TDC_Main_Window_Factory* transfer = Find_Main_Window(TDC_Dlg_Fleet_Transfer::Window_Name);
  ASSERT_NE(transfer, nullptr);
  const std::unique_ptr<TDisplay_Class> window = (*transfer)(nullptr, nullptr);
  auto* dialog = dynamic_cast<TDC_Dlg_Fleet_Transfer*>(window.get());
  auto* opening = dynamic_cast<TDC_Main_Window*>(window.get());
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(opening, nullptr);
  opening->Setup_Opening({{5, 7, 0, 0}, {}});
  EXPECT_EQ(dialog->From_List().Get_Item_Count(), 0);
  EXPECT_EQ(dialog->To_List().Get_Item_Count(), 0);
}

}  // namespace

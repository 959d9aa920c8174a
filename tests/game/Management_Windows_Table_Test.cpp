// The management windows in the main screen's window table: the button
// bar's name makes the construction queues window, whose scrap order needs
// a main screen to reach.
#include <gtest/gtest.h>

#include "core/Lists_LongIntList.h"
#include "game/main/DC_Main_Window_Table.h"
#include "ui/windows/management/DC_Dlg_Construction_Queues.h"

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

}  // namespace

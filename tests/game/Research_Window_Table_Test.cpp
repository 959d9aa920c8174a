// The research window in the main screen's window table: its name makes the
// window, and one opened on behalf of the event log answers so that the log
// opens again when it closes.
#include <gtest/gtest.h>

#include "game/main/DC_Main_Window_Table.h"
#include "ui/windows/management/DC_Dlg_Research.h"

namespace {

TEST(Research_Window_Table, OpenedFromTheLogAnswersToReturnThere) {
  Register_Main_Windows();
  const TDC_Main_Window_Factory* factory = Find_Main_Window("Dlg Research");
  ASSERT_NE(factory, nullptr);
  struct TCase {
    const char* Name;
    std::vector<std::int32_t> Values;
    std::int32_t Expected;
  } cases[] = {
      {"from the button bar", {}, 0}, {"from the log", {1}, 1}, {"not from the log", {0}, 0}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::unique_ptr<TDisplay_Class> window = (*factory)(nullptr, nullptr);
    ASSERT_NE(dynamic_cast<TDC_Dlg_Research*>(window.get()), nullptr);
    auto* answers = dynamic_cast<TDC_Main_Window*>(window.get());
    ASSERT_NE(answers, nullptr);
    answers->Setup_Opening({c.Values, {}});
    EXPECT_EQ(answers->Answer_Value(1), c.Expected);
  }
}

}  // namespace

// The control tree's lines in the debug log: written only while debug
// switch 3 is on, with the names of the controls concerned.
#include <gtest/gtest.h>

#include "media/Display_Sets_World.h"
#include "ui/toolkit/Display_Class.h"

namespace Display_Class_Test {
namespace {

void Display_Class_Log_Run() {
  TDisplay_Class main{nullptr, nullptr, TDisplay_Class::Kind_Window};
  main.Set_Name_And_Bounds("Main", 0, 0, 100, 100, false);
  TDisplay_Class child{nullptr, nullptr, TDisplay_Class::Kind_Window};
  child.f_name = "Child";
  main.Add_Child_Control(&child);
  child.Set_Kill_Object(true);
  main.MouseUp(0, 0, 5, 5, false);  // the base owner keeps it: dropped unfreed
}

TEST(Display_Class_Log, TreeLinesFollowDebugSwitchThree) {
  Display_Sets_World w;
  Display_Class_Log_Run();
  EXPECT_EQ(w.Debug_Log(), "");
  Debug_Flags[TDisplay_Class::Debug_Switch] = true;
  Display_Class_Log_Run();
  Debug_Flags[TDisplay_Class::Debug_Switch] = false;
  const std::string log = w.Debug_Log();
  std::size_t at = 0;
  for (const char* line : {" - Create", "Main - Reposition", "Main - Add_Child_Control(Child)",
                           "Child - Set_Kill_Object", "Main - MouseUp", "Child - MouseUp",
                           "Main - m_Kill_Any_Dead_Controls", "Main - m_Delete_Child_Control(1)",
                           "Child - Destroy", "Main - Destroy"}) {
    const std::size_t found = log.find(line, at);
    ASSERT_NE(found, std::string::npos) << line << " after " << at << " in\n" << log;
    at = found;
  }
  EXPECT_EQ(log.find("f_parent(Main)"), std::string::npos) << "the dropped child has no parent";
}

}  // namespace
}  // namespace Display_Class_Test

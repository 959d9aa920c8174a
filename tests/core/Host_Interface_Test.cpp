/*
 * Checks how reports and questions reach whichever host is installed. Install_Host puts a host
 * behind the global Host(), and installing null brings back the default one, which writes lists to
 * standard error and answers the rest without a display. A test that installs its own host must
 * end by installing null, or later tests would talk to it.
 */
#include "core/Host_Interface.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "rules/GeneralReports.h"
#include "support/Test_Host.h"

namespace {

class TRecording_Host : public THost {
 public:
  // The vector belongs to the test, because the host is handed over to Install_Host and what it
  // recorded is read after its removal.
  explicit TRecording_Host(std::vector<std::string>* out) : Out(out) {}
  void Show_List(const std::string& title, const std::vector<std::string>& lines) override {
    Out->push_back(title);
    Out->insert(Out->end(), lines.begin(), lines.end());
  }

 private:
  std::vector<std::string>* Out;
};

TEST(Host_Interface, NullHostWritesReportsToStandardError) {
  testing::internal::CaptureStderr();
  Host().Show_List("Title", {"first", "second"});
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Title\nfirst\nsecond\n");
}

TEST(Host_Interface, InstalledHostReceivesReportsUntilReset) {
  std::vector<std::string> seen;
  Install_Host(std::make_unique<TRecording_Host>(&seen));
  Host().Show_List("T", {"a"});
  Install_Host(nullptr);
  testing::internal::CaptureStderr();
  Host().Show_List("U", {});
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "U\n");
  EXPECT_EQ(seen, (std::vector<std::string>{"T", "a"}));
}

TEST(Host_Interface, NullHostAnswersSoThatHeadlessPlayGoesOn) {
  THost& host = Host();
  bool called = false;
  testing::internal::CaptureStderr();
  host.Show_Message_With_Callback("T", "x", 5, [&](int, int) { called = true; });
  host.Set_Progress_Text("Creating");
  host.Set_Progress_Percent(40);
  host.Load_Alliance_Textures(1);
  host.Request_Ship_List_Sector_Reload();
  // Of this default host's calls, progress and messages must stay silent; the callback isn't run
  // either, so a caller can't count on an answer.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_FALSE(called);
  EXPECT_EQ(host.Load_Texture("a.bmp", 1, false), 0);
  EXPECT_FALSE(host.Close_Tutorial_Window());
  EXPECT_TRUE(host.Restore_Display_Managers());
  EXPECT_TRUE(host.Reload_Empire_Bitmaps(3));
  EXPECT_TRUE(host.Load_Alliance_Flag(2));
  EXPECT_FALSE(host.Start_Warp_Effect(7, 1));
  EXPECT_TRUE(host.Is_Warp_Effect_Done(7));
}

TEST(Host_Interface, TestHostAnswersMessagesAtOnce) {
  std::vector<std::string> reports;
  auto owned = std::make_unique<TTest_Host>(reports, 2);
  // Taken before the move: moving the unique_ptr leaves the object where it is, so Answer can
  // still be changed through this reference while the host is installed.
  TTest_Host& host = *owned;
  Install_Host(std::move(owned));
  std::vector<std::pair<int, int>> answers;
  const auto keep = [&](int answer, int value) { answers.emplace_back(answer, value); };
  Show_Message_With_Callback("Title", "Text", 17, keep);
  host.Answer = 1;
  Show_Message_With_Callback("Again", "More", 18, keep);
  // With no callback there is nobody to answer, yet the message is still reported.
  Show_Message_With_Callback("Nobody", "waits", 19, nullptr);
  Install_Host(nullptr);
  EXPECT_EQ(answers, (std::vector<std::pair<int, int>>{{2, 17}, {1, 18}}));
  EXPECT_EQ(reports, (std::vector<std::string>{"Title: Text", "Again: More", "Nobody: waits"}));
}

}  // namespace

#include "core/Host_Interface.h"

#include <gtest/gtest.h>

namespace {

class TRecording_Host : public THost {
public:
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

}  // namespace

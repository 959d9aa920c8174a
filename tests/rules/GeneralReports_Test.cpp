/*
 * Checks where error reports and messages end up, with a host installed and without one. The
 * fixture fills the report texts with G1 to G4, so an expected string shows which entry was used.
 * Without a host, a load error report goes to standard error and a question gets no answer. With
 * the recording host, calls arrive as strings in vectors owned by the test, and the tear-down
 * removes that host before the next test.
 */
#include "rules/GeneralReports.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "Data_File_Test_Support.h"
#include "core/Host_Interface.h"
#include "rules/Datafile_Base_Loader.h"

namespace {

class TReport_Recording_Host : public THost {
 public:
  // The vectors belong to the test body and are gone before TearDown removes the host, so nothing
  // may report through it in between.
  std::vector<std::string>* Lists;
  std::vector<std::string>* Messages;
  TReport_Recording_Host(std::vector<std::string>* lists, std::vector<std::string>* messages)
      : Lists(lists), Messages(messages) {}
  void Show_List(const std::string& title, const std::vector<std::string>& lines) override {
    Lists->push_back(title);
    Lists->insert(Lists->end(), lines.begin(), lines.end());
  }
  void Show_Message(const std::string& title, const std::string& text) override {
    Messages->push_back(title + "|" + text);
  }
  void Show_Message_With_Callback(const std::string& title, const std::string& text, int value,
                                  std::function<void(int, int)> callback) override {
    Messages->push_back(title + "|" + text);
    // Answers at once with 1 and hands the value back unchanged, so a test that passes 42 gets 1 *
    // 100 + 42 = 142.
    callback(1, value);
  }
};

class GeneralReports : public TData_File_Test {
 protected:
  void SetUp() override {
    TData_File_Test::SetUp();
    for (int n = 1; n <= 4; ++n) {
      Main_Strings->Add_Section_Text(Sec::GeneralReports, n, "G" + std::to_string(n));
    }
  }
  void TearDown() override {
    // Tests that expect no host rely on this, since an installed host outlasts the test body.
    Install_Host(nullptr);
    TData_File_Test::TearDown();
  }
};

TEST_F(GeneralReports, NullHostWritesTheLoadErrorReportToStandardError) {
  testing::internal::CaptureStderr();
  // G2 heads the output, followed by the lines Data_File_Error_Report gives: title, path after G1,
  // dashes, errors.
  Show_Data_File_Errors({"first error", "second error"}, "Components", "data/Components.txt");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "G2\nComponents\nG1 data/Components.txt\n-------------------------\n"
            "first error\nsecond error\n");
}

TEST_F(GeneralReports, EmptyErrorListStillShowsTheHeading) {
  EXPECT_EQ(Data_File_Error_Report({}, "T", "p"),
            (std::vector<std::string>{"T", "G1 p", "-------------------------"}));
}

TEST_F(GeneralReports, MessagesGoThroughTheHost) {
  std::vector<std::string> lists;
  std::vector<std::string> messages;
  Install_Host(std::make_unique<TReport_Recording_Host>(&lists, &messages));
  Show_Error_Text("disk full");
  Show_Message("Title", "Text");
  Show_Message_2("Title 2", "Text 2");
  int answered = 0;
  Show_Message_With_Callback("Ask", "Sure", 42,
                             [&](int answer, int value) { answered = answer * 100 + value; });
  EXPECT_EQ(messages, (std::vector<std::string>{"G3|G4 disk full", "Title|Text", "Title 2|Text 2",
                                                "Ask|Sure"}));
  EXPECT_EQ(answered, 142);
  EXPECT_TRUE(lists.empty());
}

// A file's error box names the file and why: not there, or there but not
// readable (empty here).
TEST_F(GeneralReports, AFileErrorNamesTheFileAndTheReason) {
  std::vector<std::string> lists;
  std::vector<std::string> messages;
  Install_Host(std::make_unique<TReport_Recording_Host>(&lists, &messages));
  // The process number keeps test runs at the same time out of each other's folder.
  const std::string folder = testing::TempDir() + "general_reports_" + std::to_string(::getpid());
  std::filesystem::create_directories(folder);
  const std::string missing = folder + "/none.bmp", empty = folder + "/empty.bmp";
  // Creates the empty file and closes it at once. The braces matter: with parentheses this would
  // declare a variable called empty.
  std::ofstream{empty};
  Show_Missing_Or_Unreadable_File(missing);
  Show_Missing_Or_Unreadable_File(empty);
  Show_File_Error("a.x", "not a model");
  EXPECT_EQ(messages, (std::vector<std::string>{"G3|G4 " + missing + ": " + Missing_File_Reason(),
                                                "G3|G4 " + empty + ": " + Unreadable_File_Reason(),
                                                "G3|G4 a.x: not a model"}));
  EXPECT_FALSE(Missing_File_Reason().empty());
  EXPECT_NE(Missing_File_Reason(), Unreadable_File_Reason());
  std::filesystem::remove_all(folder);
}

TEST_F(GeneralReports, NullHostNeverCallsBack) {
  bool called = false;
  Show_Message_With_Callback("Ask", "Sure", 1, [&](int, int) { called = true; });
  EXPECT_FALSE(called);
}

}  // namespace

/*
 * Checks the debug log by reading back the file it writes, in a temporary folder made for each
 * test. Lines go straight to the file, or are kept in memory and written in blocks while a
 * settings object asks for that. The root folder, settings, host, main form timer and on/off
 * switch are process-wide state, so the fixture sets or resets them around each test. The last
 * tests cover a log that cannot be opened and several writers at once.
 */
#include "core/Debug_Log.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "core/Global.h"
#include "core/HighResTimer.h"
#include "core/Host_Interface.h"
#include "gamedata/Datafile_DebugSettings.h"
#include "rules/Datafile_Main_Strings.h"

namespace {

namespace fs = std::filesystem;

// Stands in for the game's host and records the lists it is asked to show. The vector stays with
// the test, since Install_Host takes the host over and the test still has to count the reports.
class TCounting_Host : public THost {
 public:
  explicit TCounting_Host(std::vector<std::string>* reports) : f_reports(reports) {}
  void Show_List(const std::string& title, const std::vector<std::string>& lines) override {
    f_reports->push_back(title + ": " + (lines.empty() ? "" : lines.front()));
  }

 private:
  std::vector<std::string>* f_reports;
};

class Debug_Log_Test : public testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep test programs running side by side out of each other's
    // folders.
    Folder =
        fs::temp_directory_path() / ("ovx_debug_log_" + std::to_string(::getpid()) + "_" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(Folder);
    fs::create_directories(Folder);
    Saved_Root = Game_Root_Folder;
    // The root folder carries its closing backslash, the separator of the game's own paths.
    Game_Root_Folder = Folder.string() + "\\";
    Switch_Debug_Log_On();
  }
  // The order matters: freeing the settings writes out lines still in memory, so it comes while
  // the root folder still points at the test's folder. The folder itself goes last.
  void TearDown() override {
    Free_Debug_Settings();
    Set_Debug_Log_Main_Form_Timer(nullptr);
    Install_Host(nullptr);
    Switch_Debug_Log_On();
    Game_Root_Folder = Saved_Root;
    fs::remove_all(Folder);
  }

  // Reads in binary so that the CR LF pairs arrive unchanged. A missing file gives an empty list.
  std::vector<std::string> Log_Lines() const {
    std::ifstream in(Folder / "Backup" / "OVXGame_Log.txt", std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    const std::string text = all.str();
    std::vector<std::string> lines;
    std::size_t start = 0;
    // For "a\r\nb\r\n" the ends are found at 1 and 4, and start finishes at 6, the size of the
    // text. A last line without CR LF would leave start short of the size.
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
      lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "every line ends with CR LF";
    return lines;
  }

  fs::path Folder;
  std::string Saved_Root;
};

// The number after the time tells the two kinds of line apart: whole in a line written directly,
// with four decimals in one kept in memory. Neither pattern matches the other kind.
const std::regex Direct_Line(R"(\d\d\.\d\d\.\d\d \d\d\.\d\d\.\d\d [1-9]\d* (.*))");
const std::regex Memory_Line(R"(\d\d\.\d\d\.\d\d \d\d\.\d\d\.\d\d \d+\.\d{4} (.*))");

TEST_F(Debug_Log_Test, DirectLinesAreAppendedInOrderAndTheFolderIsCreated) {
  Write_Debug_Log_Line(1, "first line");
  Write_Debug_Log_Line(1, "second line");
  // The lines need a variable of their own, because the match points into the string it was made
  // from.
  std::vector<std::string> lines = Log_Lines();
  ASSERT_EQ(lines.size(), 2u);
  std::smatch match;
  ASSERT_TRUE(std::regex_match(lines[0], match, Direct_Line)) << lines[0];
  EXPECT_EQ(match[1], "first line");
  ASSERT_TRUE(std::regex_match(lines[1], match, Direct_Line)) << lines[1];
  EXPECT_EQ(match[1], "second line");
  Write_Debug_Log_Line(1, "third line");
  EXPECT_EQ(Log_Lines().size(), 3u);
}

TEST_F(Debug_Log_Test, DateAndTimeHaveTheLogsForm) {
  std::tm local{};
  local.tm_year = 2031 - 1900;
  local.tm_mon = 1;
  local.tm_mday = 3;
  local.tm_hour = 4;
  local.tm_min = 5;
  local.tm_sec = 6;
  // -1 lets mktime work out whether daylight saving applies, so the local time comes back the same
  // in any time zone.
  local.tm_isdst = -1;
  const TDate_Time when = std::chrono::system_clock::from_time_t(std::mktime(&local));
  EXPECT_EQ(Format_Debug_Log_Date_Time(when), "31.02.03 04.05.06");
}

TEST_F(Debug_Log_Test, MemoryModeWritesBlocksOfAHundredAndTheRestWhenFreed) {
  Debug_Settings = std::make_unique<TDebug_Settings>();
  Debug_Settings->Keep_Lines_In_Memory = true;
  for (int n = 1; n <= 99; ++n) Write_Debug_Log_Line(1, "line " + std::to_string(n));
  // The 99 lines are still in memory and no file exists; the hundredth sends the whole block out.
  EXPECT_FALSE(fs::exists(Folder / "Backup" / "OVXGame_Log.txt"));
  Write_Debug_Log_Line(1, "line 100");
  std::vector<std::string> lines = Log_Lines();
  ASSERT_EQ(lines.size(), 100u);
  for (int n = 1; n <= 100; ++n) {
    std::smatch match;
    ASSERT_TRUE(std::regex_match(lines[n - 1], match, Memory_Line)) << lines[n - 1];
    EXPECT_EQ(match[1], "line " + std::to_string(n));
  }
  EXPECT_TRUE(lines[0].find(".0000 ") != std::string::npos) << "tick count without a main form";
  for (int n = 101; n <= 140; ++n) Write_Debug_Log_Line(1, "line " + std::to_string(n));
  EXPECT_EQ(Debug_Settings->Get_Memory_Line_Count(), 40);
  EXPECT_EQ(Log_Lines().size(), 100u);
  Free_Debug_Settings();
  lines = Log_Lines();
  ASSERT_EQ(lines.size(), 140u);
  EXPECT_TRUE(lines.back().ends_with(" line 140"));
  // With the settings gone, the writer falls back to direct lines.
  Write_Debug_Log_Line(1, "after shut-down");
  ASSERT_TRUE(std::regex_match(Log_Lines().back(), Direct_Line));
}

TEST_F(Debug_Log_Test, KeptLinesCarryTheMainFormsStopwatchWhileItExists) {
  THighResTimer timer;
  auto settings = std::make_unique<TDebug_Settings>();
  Set_Debug_Log_Main_Form_Timer(&timer);
  settings->Add_Memory_Line(17, "timed", std::chrono::system_clock::now());
  // The timer is taken away before anything is written, so the first line can show the stopwatch
  // only if its time was fixed when it was added. The second falls back to the number passed in,
  // as 17.0000.
  Set_Debug_Log_Main_Form_Timer(nullptr);
  settings->Add_Memory_Line(17, "ticked", std::chrono::system_clock::now());
  // Destroying the settings writes the kept lines, even for an object that was never installed as
  // Debug_Settings.
  settings.reset();
  std::vector<std::string> lines = Log_Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(std::regex_match(lines[0], Memory_Line)) << lines[0];
  EXPECT_FALSE(lines[0].ends_with(" 17.0000 timed")) << lines[0];
  EXPECT_TRUE(lines[1].ends_with(" 17.0000 ticked")) << lines[1];
}

TEST_F(Debug_Log_Test, AnUnwritableLogSwitchesLoggingOffWithOneReport) {
  std::vector<std::string> reports;
  Install_Host(std::make_unique<TCounting_Host>(&reports));
  // A plain file named Backup keeps the log's folder from being created. The first failure reports
  // and switches logging off; the later line and the block then pass silently.
  std::ofstream(Folder / "Backup") << "a file where the folder belongs";
  EXPECT_NO_THROW(Write_Debug_Log_Line(1, "lost"));
  EXPECT_NO_THROW(Write_Debug_Log_Line(1, "lost too"));
  EXPECT_NO_THROW({
    Open_Debug_Log_Block();
    Write_Debug_Log_Raw_Line("lost as well");
    Close_Debug_Log_Block();
  });
  EXPECT_EQ(reports.size(), 1u);
  EXPECT_TRUE(Debug_Log_Is_Switched_Off());
}

TEST_F(Debug_Log_Test, APipeInTheLogsPlaceIsNotWaitedOn) {
  std::vector<std::string> reports;
  Install_Host(std::make_unique<TCounting_Host>(&reports));
  fs::create_directories(Folder / "Backup");
  // Opening a pipe for writing normally blocks until a reader comes, so a log that waited would
  // hang here instead of failing.
  ASSERT_EQ(::mkfifo((Folder / "Backup" / "OVXGame_Log.txt").c_str(), 0644), 0);
  EXPECT_NO_THROW(Write_Debug_Log_Line(1, "lost"));
  EXPECT_EQ(reports.size(), 1u);
  EXPECT_TRUE(Debug_Log_Is_Switched_Off());
}

TEST_F(Debug_Log_Test, LinesFromSeveralThreadsStayWhole) {
  std::vector<std::thread> writers;
  for (int t = 0; t < 4; ++t)
    writers.emplace_back([t] {
      for (int n = 0; n < 50; ++n)
        Write_Debug_Log_Line(1, "writer " + std::to_string(t) + " line " + std::to_string(n));
    });
  for (auto& writer : writers) writer.join();
  std::vector<std::string> lines = Log_Lines();
  ASSERT_EQ(lines.size(), 200u);
  // The order of lines between writers is left open; what counts is that 4 x 50 lines arrive and
  // none is mixed with another.
  for (const auto& line : lines) EXPECT_TRUE(std::regex_match(line, Direct_Line)) << line;
}

}  // namespace

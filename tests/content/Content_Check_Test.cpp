#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "support/Read_File.h"

namespace {

namespace fs = std::filesystem;

std::string Read_Bytes(const fs::path& path) {
  return Read_File<std::string>(path);
}

// Plain lists of names, one per line, with nothing else in them.
const std::vector<std::string> Name_List_Files = {"SystemNames.txt",
                                                  "RepairPriorities.txt",
                                                  "RaceNames.txt",
                                                  "EmpireNames.txt",
                                                  "EmpireTypes.txt",
                                                  "EmperorNames.txt",
                                                  "EmperorTitles.txt",
                                                  "TreatyNames.txt",
                                                  "AllianceNames.txt",
                                                  "RacePhysicalTypes.txt",
                                                  "designnames/Stellar_Names.txt",
                                                  "designnames/Virtue_Names.txt",
                                                  "designnames/Wild_Names.txt"};

fs::path Content_Data_Folder() {
  return fs::path(OVX_SOURCE_DIR) / "content" / "data";
}

// Every data file of the content tree, in a fixed order.
std::vector<fs::path> Data_Files() {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(Content_Data_Folder())) {
    if (entry.is_regular_file() && entry.path().extension() == ".txt" &&
        std::count(Name_List_Files.begin(), Name_List_Files.end(),
                   fs::relative(entry.path(), Content_Data_Folder()).generic_string()) == 0) {
      files.push_back(entry.path());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

// The lines of a file whose every line ends in CR LF; empty otherwise.
std::vector<std::string> Lines_Ending_In_CR_LF(const std::string& bytes) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < bytes.size();) {
    const std::size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) return {};
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// The problems of one data file with the format every content file keeps.
std::vector<std::string> Format_Problems(const std::string& bytes) {
  std::vector<std::string> problems;
  std::vector<std::string> lines;
  std::size_t start = 0;
  bool bare_line_end = false;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string::npos) {
      problems.push_back("the last line has no CR LF");
      lines.push_back(bytes.substr(start));
      break;
    }
    if (bytes[end] == '\n' || end + 1 >= bytes.size() || bytes[end + 1] != '\n') {
      bare_line_end = true;
    }
    lines.push_back(bytes.substr(start, end - start));
    start = end + (bytes.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  if (bare_line_end) problems.push_back("a line ends without CR LF");
  if (bytes.find('\t') != std::string::npos) problems.push_back("a tab");
  for (unsigned char undefined : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
    if (bytes.find(static_cast<char>(undefined)) != std::string::npos) {
      problems.push_back("a byte that is no Windows-1252 character");
    }
  }
  if (lines.empty() || lines[0].rfind("//", 0) != 0) {
    problems.push_back("the first line is not a comment");
  }
  const auto begin = std::find(lines.begin(), lines.end(), "*BEGIN*");
  if (begin == lines.end()) problems.push_back("no *BEGIN* line");
  if (lines.size() < 2 || lines[lines.size() - 2] != "*END*") {
    problems.push_back("the second-to-last line is not *END*");
  }
  if (begin != lines.end() && lines.end() - begin < 5) {
    problems.push_back("*BEGIN* is not followed by two skipped lines before *END*");
  }
  return problems;
}

TEST(Content, ShippedMainStringsLoadsWithZeroErrors) {
  testing::internal::CaptureStderr();
  const bool loaded = Load_Main_Strings_File(std::string(OVX_RUN_DIR) + "/data/MainStrings.txt");
  const std::string report = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(loaded) << report.substr(0, 2000);
  EXPECT_TRUE(report.empty());
  Main_Strings.reset();
}

// The fates a combat report gives its pieces: captured, destroyed, then the
// ones kept. The loss table tells them apart by their wording, so two fates
// worded alike would count a lost piece as kept.
const std::vector<int> Combat_Fate_Texts = {1, 3, 16, 17, 18, 19, 20, 21};

// Pairs of entries (by number) whose wordings are equal, letter case aside.
std::vector<std::string> Shared_Wordings(const std::vector<int>& numbers,
                                         const std::vector<std::string>& texts) {
  auto lower = [](std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
  };
  std::vector<std::string> shared;
  for (std::size_t a = 0; a < texts.size(); ++a)
    for (std::size_t b = a + 1; b < texts.size(); ++b)
      if (lower(texts[a]) == lower(texts[b]))
        shared.push_back(std::to_string(numbers[a]) + " and " + std::to_string(numbers[b]));
  return shared;
}

TEST(Content, CombatFatesAreWordedApart) {
  ASSERT_TRUE(Load_Main_Strings_File(std::string(OVX_RUN_DIR) + "/data/MainStrings.txt"));
  std::vector<std::string> texts;
  for (int number : Combat_Fate_Texts)
    texts.push_back(Main_Strings_Text(Sec::Combat_Global, number));
  Main_Strings.reset();
  EXPECT_EQ(Shared_Wordings(Combat_Fate_Texts, texts), std::vector<std::string>{});
  // The check finds a shared wording wherever it stands.
  texts[7] = "captured";
  EXPECT_EQ(Shared_Wordings(Combat_Fate_Texts, texts), std::vector<std::string>{"1 and 21"});
}

// The combat's run times: the list shows its own entries and the chosen
// text is matched against the orders' run times, so each list entry must be
// worded as the run time at its place and no two run times alike.
std::vector<std::string> Run_Time_Faults(const std::vector<std::string>& run_times,
                                         const std::vector<std::string>& listed) {
  std::vector<int> numbers;
  for (int n = 26; n <= 35; ++n) numbers.push_back(n);
  std::vector<std::string> faults = Shared_Wordings(numbers, run_times);
  for (std::size_t n = 0; n < run_times.size(); ++n)
    if (n >= listed.size() || listed[n] != run_times[n])
      faults.push_back("list entry " + std::to_string(19 + n));
  return faults;
}

TEST(Content, CombatRunTimesAreWordedApartAndListedAsWorded) {
  ASSERT_TRUE(Load_Main_Strings_File(std::string(OVX_RUN_DIR) + "/data/MainStrings.txt"));
  std::vector<std::string> run_times, listed;
  for (int n = 0; n < 10; ++n) {
    run_times.push_back(Main_Strings_Text(Sec::Combat_Orders, 26 + n));
    listed.push_back(Main_Strings_Text(Sec::GeneralSelection, 19 + n));
  }
  Main_Strings.reset();
  EXPECT_EQ(Run_Time_Faults(run_times, listed), std::vector<std::string>{});
  // The check finds both faults.
  run_times[9] = run_times[2];
  listed[4] = "ten seconds";
  EXPECT_EQ(Run_Time_Faults(run_times, listed),
            (std::vector<std::string>{"28 and 35", "list entry 23", "list entry 28"}));
}

TEST(Content, MainStringsPlaceholdersLeft) {
  const std::string bytes =
      Read_Bytes(fs::path(OVX_SOURCE_DIR) / "content" / "data" / "MainStrings.txt");
  const std::regex placeholder(R"(:= \[[^\[\]\r\n]+ \d+\]\r\n)");
  const auto left = std::distance(std::sregex_iterator(bytes.begin(), bytes.end(), placeholder),
                                  std::sregex_iterator());
  // Not a failure: entries are written section by section as the game grows.
  std::printf(
      "string table entries still holding a placeholder: %ld "
      "(tools/strings-placeholders.py lists them by section)\n",
      static_cast<long>(left));
}

TEST(Content, DataFilesKeepTheFormat) {
  const std::vector<fs::path> files = Data_Files();
  EXPECT_FALSE(files.empty());
  for (const fs::path& file : files) {
    EXPECT_EQ(Format_Problems(Read_Bytes(file)), std::vector<std::string>{}) << file;
  }
}

// Names as the game reads them: trimmed, one a line, no empty lines, each
// different from the others whatever its letter case.
TEST(Content, NameListsHoldDistinctTrimmedNames) {
  for (const std::string& name : Name_List_Files) {
    SCOPED_TRACE(name);
    const std::string bytes = Read_Bytes(Content_Data_Folder() / name);
    const std::vector<std::string> lines = Lines_Ending_In_CR_LF(bytes);
    ASSERT_FALSE(lines.empty());
    std::vector<std::string> folded;
    for (const std::string& line : lines) {
      EXPECT_FALSE(line.empty() || std::isspace(static_cast<unsigned char>(line.front())) ||
                   std::isspace(static_cast<unsigned char>(line.back())) ||
                   line.find_first_of("\t\r\n") != std::string::npos)
          << "'" << line << "'";
      std::string lower = line;
      std::transform(lower.begin(), lower.end(), lower.begin(),
                     [](unsigned char c) { return std::tolower(c); });
      folded.push_back(lower);
    }
    std::sort(folded.begin(), folded.end());
    EXPECT_EQ(std::adjacent_find(folded.begin(), folded.end()), folded.end());
  }
}

// More names than the largest galaxy has systems, so that every system of
// a new galaxy gets one, and enough for the tutorial's fixed places.
TEST(Content, SystemNamesNameTheLargestGalaxy) {
  const std::string settings = Read_Bytes(Content_Data_Folder() / "settings.txt");
  std::smatch maximum;
  ASSERT_TRUE(std::regex_search(settings, maximum, std::regex(R"(Maximum Systems := (\d+))")));
  const std::size_t names =
      Lines_Ending_In_CR_LF(Read_Bytes(Content_Data_Folder() / "SystemNames.txt")).size();
  EXPECT_GT(names, std::stoul(maximum[1]));
  EXPECT_GE(names, 250u);
}

// The player set-up's technology page has panel buttons 10 to 20: ten
// categories and the entry for all of them.
TEST(Content, TechAreaCategoriesFitTheTechnologyPage) {
  const std::string bytes = Read_Bytes(Content_Data_Folder() / "TechAreas.txt");
  std::vector<std::string> groups;
  for (const std::string& line : Lines_Ending_In_CR_LF(bytes)) {
    if (line.rfind("Group := ", 0) != 0) continue;
    std::string group = line.substr(9);
    std::transform(group.begin(), group.end(), group.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (std::find(groups.begin(), groups.end(), group) == groups.end()) groups.push_back(group);
  }
  EXPECT_FALSE(groups.empty());
  EXPECT_LE(groups.size(), 10u) << "more technology categories than the page has buttons";
}

TEST(Content, FormatCheckFindsEachFault) {
  const std::string good = "// c\r\n*BEGIN*\r\n\r\n\r\nA := 1\r\n*END*\r\n\r\n";
  EXPECT_TRUE(Format_Problems(good).empty());
  const std::pair<std::string, std::string> faults[] = {
      {"// c\n*BEGIN*\r\n\r\n\r\nA := 1\r\n*END*\r\n\r\n", "a line ends without CR LF"},
      {"// c\r\n*BEGIN*\r\n\r\n\r\nA :=\t1\r\n*END*\r\n\r\n", "a tab"},
      {"c\r\n*BEGIN*\r\n\r\n\r\nA := 1\r\n*END*\r\n\r\n", "the first line is not a comment"},
      {"// c\r\n\r\n\r\n\r\nA := 1\r\n*END*\r\n\r\n", "no *BEGIN* line"},
      {"// c\r\n*BEGIN*\r\n\r\n\r\nA := 1\r\n*END*\r\n", "the second-to-last line is not *END*"},
      {"// c\r\n*BEGIN*\r\n\r\n\r\nA := 1\r\n*END*\r\n\r\nx", "the last line has no CR LF"},
  };
  for (const auto& [bytes, problem] : faults) {
    const std::vector<std::string> found = Format_Problems(bytes);
    EXPECT_NE(std::find(found.begin(), found.end(), problem), found.end()) << problem;
  }
}

}  // namespace

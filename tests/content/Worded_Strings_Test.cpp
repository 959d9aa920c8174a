// The texts the landed screens show are worded: every constant section and
// entry pair the sources of the game's screens name, and every entry of the
// sections listed in worded_sections.txt, holds a text, never a placeholder.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "support/Read_File.h"

namespace {

namespace fs = std::filesystem;

std::string Worded_Read_Bytes(const fs::path& path) {
  return Read_File<std::string>(path);
}

// The section numbers by their names in code (the Sec:: constants).
std::map<std::string, int> Section_Constants() {
  const std::string header =
      Worded_Read_Bytes(fs::path(OVX_SOURCE_DIR) / "rules" / "Main_Strings_Sections.h");
  const std::regex constant(R"(inline constexpr int (\w+) = (\d+);)");
  std::map<std::string, int> numbers;
  for (auto it = std::sregex_iterator(header.begin(), header.end(), constant);
       it != std::sregex_iterator(); ++it)
    numbers[(*it)[1]] = std::stoi((*it)[2]);
  return numbers;
}

struct TString_Key {
  int Section = 0, Entry = 0;
};

bool Is_Word_Char(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The end of the run of characters from `at` that pass the test.
template <class TTest>
std::size_t Skip(const std::string& text, std::size_t at, TTest test) {
  while (at < text.size() && test(text[at])) ++at;
  return at;
}

// The constant pairs a source text names: "Sec::Name, n" with n from 1,
// whether in a call, a caption table or a button's making (blanks and line
// ends may stand around the comma). Scanned by hand: a regular expression
// over every source of the screens takes seconds.
std::vector<TString_Key> Constant_Keys(const std::string& source,
                                       const std::map<std::string, int>& numbers) {
  const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
  std::vector<TString_Key> keys;
  for (std::size_t at = source.find("Sec::"); at != std::string::npos;
       at = source.find("Sec::", at + 1)) {
    const std::size_t name = at + 5, name_end = Skip(source, name, Is_Word_Char);
    std::size_t comma = Skip(source, name_end, blank);
    if (name_end == name || comma >= source.size() || source[comma] != ',') continue;
    const std::size_t number = Skip(source, comma + 1, blank);
    const std::size_t number_end = Skip(source, number, digit);
    if (number_end == number || (number_end < source.size() && Is_Word_Char(source[number_end])))
      continue;
    const auto found = numbers.find(source.substr(name, name_end - name));
    const int entry = std::stoi(source.substr(number, number_end - number));
    if (found != numbers.end() && entry >= 1) keys.push_back({found->second, entry});
    at = number_end - 1;
  }
  return keys;
}

bool Is_Placeholder(const std::string& text) {
  static const std::regex placeholder(R"(\[[^\[\]]+ \d+\])");
  return std::regex_match(text, placeholder);
}

std::string Key_Name(const TString_Key& key) {
  return std::string(Main_Strings_Sections[key.Section].Name) + " " + std::to_string(key.Entry);
}

struct Worded_Strings : ::testing::Test {
  void SetUp() override {
    ASSERT_TRUE(Load_Main_Strings_File(
        (fs::path(OVX_SOURCE_DIR) / "content" / "data" / "MainStrings.txt").string()));
  }
  void TearDown() override { Main_Strings.reset(); }
  // "Section n" of a key that holds no text or a placeholder; empty when worded.
  static std::string Unworded(const TString_Key& key) {
    const bool known = key.Section >= 1 && key.Section <= Main_Strings_Section_Count &&
                       key.Entry <= Main_Strings_Sections[key.Section].Count;
    if (known && !Is_Placeholder(Main_Strings_Text(key.Section, key.Entry))) return {};
    return known ? Key_Name(key) : "unknown key " + std::to_string(key.Entry);
  }
};

TEST(Worded_Strings_Scan, FindsEachFormOfAKeyAndKnowsAPlaceholder) {
  const std::map<std::string, int> numbers = Section_Constants();
  struct Case {
    const char* source;
    std::vector<std::string> keys;
  };
  const Case cases[] = {
      {"Main_Strings_Text(Sec::DC_Dlg_TCPIP_Host, 26)", {"DC_Dlg_TCPIP_Host 26"}},
      {"Main_Strings_Text(Sec::DC_Main,\n 118)", {"DC_Main 118"}},
      {"captions = {Sec::DC_Dlg_Message, 3, Sec::DC_Dlg_List, 7};",
       {"DC_Dlg_Message 3", "DC_Dlg_List 7"}},
      {"Base(dx, form, Sec::DC_Dlg_List, 0, list)", {}},
      {"Main_Strings_Text(Sec::DC_Main, entry)", {}},
      {"Main_Strings_Text(Sec::DC_Main , 7)", {"DC_Main 7"}},
      {"Sec::DC_Main, 12x Sec::, 3 Sec::DC_Main,0 Sec::Unknown, 4 Sec::DC_Main,\t5", {"DC_Main 5"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> keys;
    for (const TString_Key& key : Constant_Keys(c.source, numbers)) keys.push_back(Key_Name(key));
    EXPECT_EQ(keys, c.keys) << c.source;
  }
  struct Text_Case {
    const char* text;
    bool placeholder;
  };
  const Text_Case texts[] = {{"[DC_Dlg_TCPIP_Host 26]", true},
                             {"[Main Strings 3]", true},
                             {"[Amount]", false},
                             {"[Name], before you end the turn:", false},
                             {"Quit the game", false},
                             {"", false}};
  for (const Text_Case& t : texts) EXPECT_EQ(Is_Placeholder(t.text), t.placeholder) << t.text;
}

TEST_F(Worded_Strings, EveryKeyTheLandedScreensReadIsWorded) {
  const std::map<std::string, int> numbers = Section_Constants();
  std::vector<std::string> unworded;
  size_t keys_read = 0;
  for (const char* folder : {"game", "ui", "display"}) {
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(OVX_SOURCE_DIR) / folder)) {
      const std::string extension = entry.path().extension().string();
      if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
      for (const TString_Key& key : Constant_Keys(Worded_Read_Bytes(entry.path()), numbers)) {
        ++keys_read;
        if (const std::string name = Unworded(key); !name.empty())
          unworded.push_back(entry.path().filename().string() + ": " + name);
      }
    }
  }
  EXPECT_GT(keys_read, 50u);
  std::ifstream list(fs::path(OVX_SOURCE_DIR) / "tests" / "content" / "worded_sections.txt");
  size_t sections = 0;
  for (std::string line; std::getline(list, line);) {
    if (line.empty() || line[0] == '#') continue;
    ++sections;
    int section = 0;
    for (int n = 1; n <= Main_Strings_Section_Count; ++n)
      if (line == Main_Strings_Sections[n].Name) section = n;
    ASSERT_NE(section, 0) << "worded_sections.txt names no section " << line;
    for (int n = 1; n <= Main_Strings_Sections[section].Count; ++n)
      if (const std::string name = Unworded({section, n}); !name.empty())
        unworded.push_back("worded_sections.txt: " + name);
  }
  EXPECT_GT(sections, 10u);
  EXPECT_EQ(unworded, std::vector<std::string>());
}

// A stub wording: a key's own kind of name and a number ("Ask before order
// 42", "Status marker 3"), or a note left for later. Texts that count in
// words of the game ("Camera View 2", "Set Waypoint 4") are not stubs.
bool Is_Stub_Wording(const std::string& text) {
  static const std::regex numbered(
      R"(^(.*\W)?(order|text|marker|switch|option|item|entry|value|setting|label|field|flag|)"
      R"(button|column|line|message|title|string)\s+\d+$)",
      std::regex::icase);
  static const std::regex note(R"(\b(todo|fixme|tbd|lorem)\b)", std::regex::icase);
  // The expressions run only where their match could stand: thousands of
  // texts are checked.
  const bool ends_in_digit =
      !text.empty() && std::isdigit(static_cast<unsigned char>(text.back())) != 0;
  std::string lower = text;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  bool noted = false;
  for (const char* word : {"todo", "fixme", "tbd", "lorem"})
    noted = noted || lower.find(word) != std::string::npos;
  return (ends_in_digit && std::regex_search(text, numbered)) ||
         (noted && std::regex_search(text, note));
}

// Sections whose texts are keys of files the player keeps (data files, the
// registry, maps, strategies): renaming one would lose what was stored
// under it, so their plain key names stay as they are.
bool Is_Key_Section(const std::string& section) {
  return section.rfind("Datafile_", 0) == 0 || section == "MachineOptions" ||
         section == "MapEditor" || section == "Empire_StratagemList";
}

// The "Key := text" lines of a shipped text file whose text is a stub, but
// for the key sections (a key less its trailing numbers names its section).
std::vector<std::string> Stub_Wordings(const fs::path& file) {
  std::vector<std::string> stubs;
  std::ifstream in(file, std::ios::binary);
  for (std::string line; std::getline(in, line);) {
    const std::size_t mark = line.find(" := ");
    if (mark == std::string::npos) continue;
    const std::string key = line.substr(0, mark);
    std::string text = line.substr(mark + 4);
    if (!text.empty() && text.back() == '\r') text.pop_back();
    const std::string section = key.substr(0, key.find_last_not_of("0123456789 ") + 1);
    if (!Is_Key_Section(section) && Is_Stub_Wording(text)) stubs.push_back(key + " := " + text);
  }
  return stubs;
}

TEST(Worded_Strings_Scan, KnowsAStubWording) {
  struct Case {
    const char* text;
    bool stub;
  };
  const Case cases[] = {{"Ask before order 42", true},
                        {"Status marker 13", true},
                        {"Spare switch 6", true},
                        {"Unused Queue Text 27", true},
                        {"Text 12", true},
                        {"TODO: say what this does", true},
                        {"Ask before scuttling", false},
                        {"Move To Waypoint 3", false},
                        {"Camera View 2", false},
                        {"Troops Aboard", false},
                        {"XXX", false},
                        {"Target Priority [Number]", false},
                        {"", false}};
  for (const Case& c : cases) EXPECT_EQ(Is_Stub_Wording(c.text), c.stub) << c.text;
}

TEST(Worded_Strings_Scan, ShippedTextsHoldNoStubWording) {
  for (const char* name : {"MainStrings.txt", "HelpText.txt"})
    EXPECT_EQ(Stub_Wordings(fs::path(OVX_SOURCE_DIR) / "content" / "data" / name),
              std::vector<std::string>())
        << name;
}

}  // namespace

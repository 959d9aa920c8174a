// The command-line compiler run as a program: each message of the text map
// reader and each failure of the compile comes from a small map, checked by
// the exact lines of the result file and the exit code.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "mapwright/Mapwright_Run.h"

namespace {

namespace fs = std::filesystem;
using TRecord = std::vector<std::string>;
using TMap = std::vector<TRecord>;

// A system record with a star and a warp point leading to the other system.
TRecord Map_System(const std::string& name, int x, int y, const std::string& other) {
  // Each line reads "Key := value" with one space on both sides of the sign, because With, Without
  // and Line_Of look keys up by that exact text. The record has 31 lines, and the object keys must
  // agree with the count of 2 objects.
  return {"Name := " + name,
          "Description := Test system.",
          "Map X := " + std::to_string(x),
          "Map Y := " + std::to_string(y),
          "System Kind := Star System",
          "Picture := System_Yellow.bmp",
          "Type Value := 1",
          "Number Of Backgrounds := 1",
          "Background 1 Position := 2",
          "Background 1 Value 1 := 3",
          "Background 1 Value 2 := 4",
          "Background 1 Picture := Background_Stars_01.bmp",
          "Homeworld Allowed := True",
          "Start System := False",
          "Warp Point Inner Distance := 110",
          "Warp Point Outer Distance := 140",
          "Number Of Nebula Names := 0",
          "Number Of Abilities := 0",
          "Number Of Objects := 2",
          "Object 1 Kind := Star",
          "Object 1 Location := 0,0",
          "Object 1 Name := " + name,
          "Object 1 Type := Yellow Star",
          "Object 1 Number Of Abilities := 0",
          "Object 2 Kind := Warp Point",
          "Object 2 Location := 4,0",
          "Object 2 Name := ",
          "Object 2 Destination := " + other,
          "Object 2 Destination Location := -4,0",
          "Object 2 Type := Warp Point",
          "Object 2 Number Of Abilities := 0"};
}

// The warp points of the two systems lead to each other, so both destinations are on the map and
// the unchanged map compiles. With and Without change the first record, which is why the expected
// messages speak of "Alpha".
TMap Good_Map() {
  return {Map_System("Alpha", 20, 20, "Beta"), Map_System("Beta", 30, 30, "Alpha")};
}

// The first system's key set to the value (added at the end when missing);
// an empty key name leaves the map as it is.
TMap With(const std::string& key, const std::string& value, TMap map = Good_Map()) {
  if (key.empty()) return map;
  // The map comes in by value, so calls can be nested: the inner With hands its changed copy to
  // the outer one, and several keys of one record are set in a single expression.
  TRecord& record = map[0];
  // Searching backwards from position 0 can match at the start of the line alone, so "Name" finds
  // "Name := Alpha" and not "Object 1 Name := Alpha". The " := " in the pattern keeps a key from
  // matching a longer one that begins with it.
  const auto found = std::find_if(record.begin(), record.end(), [&](const std::string& line) {
    return line.rfind(key + " := ", 0) == 0;
  });
  // A key that is found keeps its place, so the line numbers of the other keys stay as they were.
  // A new key goes to the end and moves just the records after this one.
  if (found != record.end())
    *found = key + " := " + value;
  else
    record.push_back(key + " := " + value);
  return map;
}

// The lines behind the removed key move up by one, which Line_Of takes into account when it is
// given the changed map. A key the record does not hold leaves the good map unchanged, as "Nebula
// Text" does.
TMap Without(const std::string& key) {
  TMap map = Good_Map();
  std::erase_if(map[0], [&](const std::string& line) { return line.rfind(key + " := ", 0) == 0; });
  return map;
}

// The lines above a report of errors.
std::vector<std::string> Header(const fs::path& path) {
  // The header is four lines long, the last of them empty. HostileMapsEndInAReport counts on that
  // number when it splits the header from the problems.
  return {"The map was not compiled.", std::string(58, '='), "Text map: " + path.string(), ""};
}

std::vector<std::string> Report(const fs::path& path, const std::vector<std::string>& lines) {
  // The tests compare the whole result file with this list, so a line too many, a missing one or a
  // different order fails them.
  std::vector<std::string> all = Header(path);
  all.insert(all.end(), lines.begin(), lines.end());
  return all;
}

// The compiled map is expected in the folder of the program, wherever the text map lies;
// OnlyTheExtensionChanges runs maps from another folder and expects this same line.
std::string Written_Line(const std::string& name) {
  return "Compiled map written: " + (Mapwright_Run::Program_Folder() / name).string();
}

// The line of the text map that holds the key in the record (from 0), or the
// record's first line for an empty key, as Write_Map lays the map out.
int Line_Of(const TMap& map, const std::string& key, std::size_t record = 0) {
  int line = 5;  // after the comment, *BEGIN* and two empty lines
  for (std::size_t r = 0; r < record; ++r) line += static_cast<int>(map[r].size()) + 1;
  if (key.empty()) return line;
  for (std::size_t i = 0; i < map[record].size(); ++i)
    if (map[record][i].rfind(key + " := ", 0) == 0) return line + static_cast<int>(i);
  return 0;
}

// An error line of the report: the text, led by the line of the key it is
// about (empty: a missing key, told at the record's first line).
struct TError {
  // Written without the " := ", and spelled as in the map after its change, since Line_Of searches
  // that map.
  std::string Key;
  // The message without its "Line N: " lead, which Numbered puts in front.
  std::string Text;
  // Counts from 0, while the messages count records from 1: the text "in record 2" goes with the
  // value 1 here.
  std::size_t Record = 0;
};

// One row of the reader's table: a complete map, already changed, with the problems it must give
// in the order of the report.
struct TCase {
  // Shown through SCOPED_TRACE when a check fails, since the rows share the same checks and could
  // not be told apart otherwise.
  const char* Title;
  TMap Map;
  // The lines after the report header; empty when the map is written.
  std::vector<TError> Errors;
};

std::vector<std::string> Numbered(const TMap& map, const std::vector<TError>& errors) {
  std::vector<std::string> lines;
  // The errors keep the order given in the case and are not sorted by line, so a case has to list
  // them as the reader reports them.
  for (const TError& error : errors)
    lines.push_back("Line " + std::to_string(Line_Of(map, error.Key, error.Record)) + ": " +
                    error.Text);
  return lines;
}

// Follows the "Invalid value" message for the same key, so one wrong system kind gives two lines
// in the report.
const std::string Kinds_Line = "The system kind must be one of: Star System, Deep Space, Nebula.";

// The limits are tried from both sides: Map X passes with 1 and 67 and fails with 0 and 68, Map Y
// passes with 49 and fails with 50. Rows without errors also fix what the reader lets pass, such
// as an object count of "many" or a resource key on a star. A count above 255 gives two lines on
// the same key, the invalid value and the limit.
std::vector<TCase> Reader_Cases() {
  return {
      {"a good map", Good_Map(), {}},
      {"Map X 0", With("Map X", "0"), {{"Map X", "Map X must lie between 1 and 67."}}},
      {"Map X 68", With("Map X", "68"), {{"Map X", "Map X must lie between 1 and 67."}}},
      {"Map X not a number",
       With("Map X", "east"),
       {{"Map X", "Map X must lie between 1 and 67."}}},
      {"Map X 1", With("Map X", "1"), {}},
      {"Map X 67", With("Map X", "67"), {}},
      {"Map Y 49", With("Map Y", "49"), {}},
      {"Map Y 50", With("Map Y", "50"), {{"Map Y", "Map Y must lie between 1 and 49."}}},
      {"an unknown system kind",
       With("System Kind", "Galaxy"),
       {{"System Kind", "Invalid value \"Galaxy\" for the field System Kind in record \"Alpha\"."},
        {"System Kind", Kinds_Line}}},
      {"a system kind in another letter case", With("System Kind", "nEBULA"), {}},
      {"a missing key",
       Without("Picture"),
       {{"", "Could not find the field \"Picture\" in record \"Alpha\"."}}},
      {"a record without a name",
       With("Map X", "0", Without("Name")),
       {{"", "Could not find the field \"Name\" in record 1."},
        {"Map X", "Map X must lie between 1 and 67."}}},
      {"a later record without a name",
       [] {
         // With and Without reach the first record alone, so a change to the second one is made by
         // hand here.
         TMap map = Good_Map();
         // std::erase removes the lines equal to the whole text, not to a key. With the name gone,
         // the reader has to call the record by its number, and the error falls on what is now its
         // first line, 37.
         std::erase(map[1], std::string("Name := Beta"));
         return map;
       }(),
       {{"", "Could not find the field \"Name\" in record 2.", 1}}},
      {"no backgrounds", With("Number Of Backgrounds", "0", Without("Background 1 Picture")), {}},
      {"a background value above 255",
       With("Background 1 Value 2", "256"),
       {{"Background 1 Value 2",
         "Invalid value \"256\" for the field Background 1 Value 2 in record \"Alpha\"."}}},
      {"too many backgrounds",
       With("Number Of Backgrounds", "256"),
       {{"Number Of Backgrounds",
         "Invalid value \"256\" for the field Number Of Backgrounds in record \"Alpha\"."},
        {"Number Of Backgrounds", "A system may list at most 255 of these."}}},
      {"too many objects",
       With("Number Of Objects", "65535"),
       {{"Number Of Objects",
         "Invalid value \"65535\" for the field Number Of Objects in record \"Alpha\"."},
        {"Number Of Objects", "A system may list at most 255 of these."}}},
      {"an object count that is not a number", With("Number Of Objects", "many"), {}},
      {"too many abilities of an object",
       With("Object 1 Number Of Abilities", "256"),
       {{"Object 1 Number Of Abilities",
         "Invalid value \"256\" for the field Object 1 Number Of Abilities in record \"Alpha\"."},
        {"Object 1 Number Of Abilities", "A system may list at most 255 of these."}}},
      {"too many abilities of a system",
       With("Number Of Abilities", "65535"),
       {{"Number Of Abilities",
         "Invalid value \"65535\" for the field Number Of Abilities in record \"Alpha\"."},
        {"Number Of Abilities", "A system may list at most 255 of these."}}},
      {"a nebula name count of 0 reads no nebula keys", Without("Nebula Text"), {}},
      {"a nebula name without its special values",
       With("Number Of Nebula Names", "1"),
       {{"", "Could not find the field \"Nebula Name 1\" in record \"Alpha\"."},
        {"", "Could not find the field \"Nebula Value 1\" in record \"Alpha\"."},
        {"", "Could not find the field \"Nebula Value 2\" in record \"Alpha\"."},
        {"", "Could not find the field \"Nebula Real 1\" in record \"Alpha\"."},
        {"", "Could not find the field \"Nebula Real 2\" in record \"Alpha\"."},
        {"", "Could not find the field \"Nebula Real 3\" in record \"Alpha\"."},
        {"", "Could not find the field \"Nebula Real 4\" in record \"Alpha\"."},
        {"", "Could not find the field \"Nebula Text\" in record \"Alpha\"."}}},
      {"an unknown object kind",
       With("Object 1 Kind", "Moon"),
       {{"Object 1 Kind",
         "Invalid value \"Moon\" for the field Object 1 Kind in record \"Alpha\"."}}},
      {"an empty object kind",
       With("Object 1 Kind", ""),
       {{"Object 1 Kind", "Invalid value \"\" for the field Object 1 Kind in record \"Alpha\"."}}},
      {"a location without the separator",
       With("Object 1 Location", "00"),
       {{"Object 1 Location",
         "Object 1 has no location inside the system: give the x and y of one of its sectors, "
         "such as 2,-1."}}},
      {"a location outside the system",
       With("Object 1 Location", "40,-30"),
       {{"Object 1 Location",
         "Object 1 has no location inside the system: give the x and y of one of its sectors, "
         "such as 2,-1."}}},
      {"a location far outside any grid",
       With("Object 1 Location", "2000000000,5"),
       {{"Object 1 Location",
         "Object 1 has no location inside the system: give the x and y of one of its sectors, "
         "such as 2,-1."}}},
      {"a warp destination location outside the system",
       With("Object 2 Destination Location", "9,9"),
       {{"Object 2 Destination Location",
         "Object 2 has no destination location inside the system it leads to: give the x and y "
         "of one of its sectors."}}},
      {"an unknown stellar object type",
       With("Object 1 Type", "Purple Star"),
       {{"Object 1 Type",
         "Invalid value \"Purple Star\" for the field Object 1 Type in record \"Alpha\"."}}},
      {"a star with planet keys", With("Object 1 Resource 1", "40"), {}},
      {"a planet without its own keys",
       With("Object 1 Type", "Medium Oxygen Rock", With("Object 1 Kind", "Planet")),
       {{"", "Could not find the field \"Object 1 Resource 1\" in record \"Alpha\"."},
        {"", "Could not find the field \"Object 1 Resource 2\" in record \"Alpha\"."},
        {"", "Could not find the field \"Object 1 Resource 3\" in record \"Alpha\"."},
        {"", "Could not find the field \"Object 1 Conditions\" in record \"Alpha\"."},
        {"", "Could not find the field \"Object 1 Physical Value 1\" in record \"Alpha\"."},
        {"", "Could not find the field \"Object 1 Physical Value 2\" in record \"Alpha\"."},
        {"", "Could not find the field \"Object 1 Physical Value 3\" in record \"Alpha\"."}}},
      {"an object ability of an unknown type",
       With("Object 1 Ability 1 Type", "Flying",
            With("Object 1 Ability 1 Description", "",
                 With("Object 1 Ability 1 Scope", "Own Object",
                      With("Object 1 Ability 1 Range Formula", "0",
                           With("Object 1 Ability 1 Amount 1 Formula", "0",
                                With("Object 1 Ability 1 Amount 2 Formula", "0",
                                     With("Object 1 Number Of Abilities", "1"))))))),
       {{"Object 1 Ability 1 Type",
         "Invalid value \"Flying\" for the field Object 1 Ability 1 Type in record \"Alpha\"."}}},
  };
}

// A row passes when three things agree: the exit code, the full text of the result file, and
// whether a compiled map exists.
TEST(Mapwright_Command_Line, EachReaderMessageComesFromItsMap) {
  int n = 0;
  for (const TCase& c : Reader_Cases()) {
    SCOPED_TRACE(c.Title);
    // The counter goes up here, before the next statement uses it, so case_1.txt is paired with
    // case_1.map. Each row has its own file names, and one row's compiled map cannot be mistaken
    // for another's.
    const fs::path path = Mapwright_Run::Write_Map("case_" + std::to_string(++n) + ".txt", c.Map);
    const fs::path compiled =
        Mapwright_Run::Program_Folder() / ("case_" + std::to_string(n) + ".map");
    const Mapwright_Run::TResult result = Mapwright_Run::Run(path.string());
    // An empty error list stands for success: exit code 0 and one line that names the compiled
    // map, with no report header.
    if (c.Errors.empty()) {
      EXPECT_EQ(result.Exit_Code, 0);
      EXPECT_EQ(result.Lines, std::vector<std::string>{Written_Line(compiled.filename())});
      EXPECT_TRUE(fs::exists(compiled));
    } else {
      EXPECT_EQ(result.Exit_Code, 1);
      EXPECT_EQ(result.Lines, Report(path, Numbered(c.Map, c.Errors)));
      // One error is enough to hold back the compiled map, even when the rest of the record is
      // good.
      EXPECT_FALSE(fs::exists(compiled));
    }
    // Inserting a row shifts the numbers of those after it, so a map left behind could later
    // belong to a row that expects none. Removing a file that does not exist is not an error,
    // which lets both branches share this line.
    fs::remove(compiled);
  }
}

// A coordinate that is not a whole number ends the reading of the file.
TEST(Mapwright_Command_Line, ALocationThatIsNotANumberEndsTheFile) {
  // These have the comma but lack a whole number on one side of it. Without the comma, as in the
  // "00" row of the reader's table, the ordinary message about the location appears instead.
  for (const char* location : {",3", "1,b", "x,2"}) {
    SCOPED_TRACE(location);
    const TMap map = With("Object 1 Location", location);
    const fs::path path = Mapwright_Run::Write_Map("badnumber.txt", map);
    const Mapwright_Run::TResult result = Mapwright_Run::Run(path.string());
    EXPECT_EQ(result.Exit_Code, 1);
    // The text names the file and not the field, yet the line number still points at the key where
    // reading stopped. It is the single problem in the report.
    EXPECT_EQ(result.Lines,
              Report(path, Numbered(map, {{"Object 1 Location", "Could not load the data file \"" +
                                                                    path.string() + "\"."}})));
  }
}

// The three failures look different in the result file: a missing text map and a failed write give
// one plain line, while a problem inside the map gives the header and a numbered line.
TEST(Mapwright_Command_Line, EachCompileFailureIsReported) {
  // The name is used for no other file in these tests, so nothing creates it in the work folder.
  const fs::path missing = Mapwright_Run::Work_Folder() / "no_such_map.txt";
  Mapwright_Run::TResult result = Mapwright_Run::Run(missing.string());
  EXPECT_EQ(result.Exit_Code, 1);
  EXPECT_EQ(result.Lines,
            std::vector<std::string>{"The text map " + missing.string() + " does not exist."});

  // A warp point to a system that is not on the map: nothing is written, the
  // line names the system, and standard error points to the whole report.
  const TMap lost_map = With("Object 2 Destination", "Gamma");
  const fs::path lost = Mapwright_Run::Write_Map("lost.txt", lost_map);
  result = Mapwright_Run::Run(lost.string());
  EXPECT_EQ(result.Exit_Code, 1);
  EXPECT_EQ(result.Lines,
            Report(lost, Numbered(lost_map, {{"Object 2 Destination",
                                              "In the Alpha system, object 2 is a warp point to "
                                              "Gamma, a system that is not on the map."}})));
  // The result file holds the details, and standard error just the first line of the report and
  // the way to the rest. The comparison includes the line breaks and the full stop after the path.
  EXPECT_EQ(result.Errors, "The map was not compiled.\nThe whole report is in " +
                               (Mapwright_Run::Program_Folder() / "Mapwright_Result.txt").string() +
                               ".\n");
  EXPECT_FALSE(fs::exists(Mapwright_Run::Program_Folder() / "lost.map"));

  // The writer fails: a folder stands where the compiled map goes.
  const fs::path blocked_map = Mapwright_Run::Write_Map("blocked.txt", Good_Map());
  // This must be the very path the compiler derives from blocked.txt, or the folder would not be
  // in its way.
  const fs::path blocked = Mapwright_Run::Program_Folder() / "blocked.map";
  // The inner folder keeps blocked.map from being empty, so it cannot be deleted by a plain remove
  // to make room for the file.
  fs::create_directories(blocked / "inside");
  result = Mapwright_Run::Run(blocked_map.string());
  // A plain remove fails on a folder with content, so the whole tree goes. The path itself is
  // still needed for the expected message below.
  fs::remove_all(blocked);
  EXPECT_EQ(result.Exit_Code, 1);
  EXPECT_EQ(result.Lines,
            std::vector<std::string>{"Could not write the compiled map " + blocked.string() + "."});
}

// Only the extension changes: a folder named like the extension stays, and
// a name without it gets the map extension added.
TEST(Mapwright_Command_Line, OnlyTheExtensionChanges) {
  const fs::path folder = Mapwright_Run::Work_Folder() / "maps.txt";
  fs::create_directories(folder);
  // The name of the text map as given to the compiler, and the name expected for the result in the
  // program folder.
  struct TName {
    const char* Text_Map;
    const char* Compiled;
  };
  // "Outer.TXT" shows that the extension is recognised in capitals and that the compiled name is
  // in small letters. "a.txt.txt" loses its last extension and keeps the first.
  for (const TName& name : {TName{"Outer.TXT", "outer.map"}, TName{"plain", "plain.map"},
                            TName{"a.txt.txt", "a.txt.map"}}) {
    SCOPED_TRACE(name.Text_Map);
    const fs::path path = folder / name.Text_Map;
    // The copy gives the map the exact name and folder under test. Overwriting is allowed because
    // copy_file otherwise fails when an earlier run has left the file there.
    fs::copy_file(Mapwright_Run::Write_Map("source.txt", Good_Map()), path,
                  fs::copy_options::overwrite_existing);
    const Mapwright_Run::TResult result = Mapwright_Run::Run(path.string());
    EXPECT_EQ(result.Exit_Code, 0);
    EXPECT_EQ(result.Lines, std::vector<std::string>{Written_Line(name.Compiled)});
    fs::remove(Mapwright_Run::Program_Folder() / name.Compiled);
  }
}

// A text map whose name is only its extension would make a compiled map
// without a name (a hidden file): it is refused.
TEST(Mapwright_Command_Line, ANameThatIsOnlyTheExtensionIsRefused) {
  const fs::path folder = Mapwright_Run::Work_Folder() / "unnamed";
  fs::create_directories(folder);
  // To std::filesystem, ".txt" is a name without an extension, so its extension() would be empty
  // here; the compiler is expected to see it as an extension without a name. "..txt" leaves a lone
  // dot in front, which does not count as a name either.
  for (const char* name : {".txt", ".TXT", "..txt"}) {
    SCOPED_TRACE(name);
    const fs::path path = folder / name;
    fs::copy_file(Mapwright_Run::Write_Map("source.txt", Good_Map()), path,
                  fs::copy_options::overwrite_existing);
    const Mapwright_Run::TResult result = Mapwright_Run::Run(path.string());
    EXPECT_EQ(result.Exit_Code, 1);
    EXPECT_EQ(result.Lines, std::vector<std::string>{
                                "The text map " + path.string() +
                                " has no name before its extension, so its compiled map would "
                                "have none: give the text map a name."});
    // ".map" is what ".txt" and ".TXT" would turn into, and "..map" what "..txt" would.
    for (const char* compiled : {".map", "..map"})
      EXPECT_FALSE(fs::exists(Mapwright_Run::Program_Folder() / compiled));
  }
}

// The result file is a new file renamed into its place: a link standing
// there is replaced, and the file it leads to keeps its bytes.
TEST(Mapwright_Command_Line, ALinkInPlaceOfTheResultFileIsNotWrittenThrough) {
  const fs::path kept = Mapwright_Run::Work_Folder() / "kept.txt";
  // The temporary stream closes at the end of the statement, so the bytes are in the file before
  // the program runs.
  std::ofstream(kept, std::ios::binary) << "kept";
  const fs::path result_file = Mapwright_Run::Program_Folder() / "Mapwright_Result.txt";
  // Creating a link fails when something already has its name, and earlier tests may have left a
  // result file here.
  fs::remove(result_file);
  fs::create_symlink(kept, result_file);
  const fs::path path = Mapwright_Run::Write_Map("linked.txt", Good_Map());
  const Mapwright_Run::TResult result = Mapwright_Run::Run_Over_Result(
      path.string(), {}, Mapwright_Run::Program_Folder() / "Mapwright");
  EXPECT_EQ(result.Exit_Code, 0);
  EXPECT_EQ(result.Lines, std::vector<std::string>{Written_Line("linked.map")});
  // is_symlink looks at the entry itself, while exists would follow the link and say nothing about
  // which of the two is there.
  EXPECT_FALSE(fs::is_symlink(result_file));
  // Had the program written through the link, this file would now hold the line about the compiled
  // map.
  EXPECT_EQ(Mapwright_Run::Read_Lines(kept), std::vector<std::string>{"kept"});
  fs::remove(Mapwright_Run::Program_Folder() / "linked.map");
}

// Hostile maps end in a report: huge counts, a flood of records, binary junk.
TEST(Mapwright_Command_Line, HostileMapsEndInAReport) {
  TMap flood;
  // 255 is the highest count below the refusal, so a record promises 255 objects and contains none
  // of their keys, nor a name.
  for (int i = 0; i < 5000; ++i) flood.push_back({"Number Of Objects := 255"});
  const fs::path path = Mapwright_Run::Write_Map("flood.txt", flood);
  Mapwright_Run::TResult result = Mapwright_Run::Run(path.string());
  EXPECT_EQ(result.Exit_Code, 1);
  // Reading stops once the report holds its first thousand problems.
  ASSERT_GE(result.Lines.size(), 4u + 1000u);
  // The limit may be passed by a little, since the report can grow somewhat before reading ends,
  // but it must stay far below what 5000 such records could give.
  EXPECT_LT(result.Lines.size(), 4u + 1100u);
  // Taking four lines from the start is within bounds because the ASSERT_GE above has ended the
  // test for a shorter report.
  EXPECT_EQ(std::vector<std::string>(result.Lines.begin(), result.Lines.begin() + 4), Header(path));

  const fs::path junk = Mapwright_Run::Work_Folder() / "junk.txt";
  constexpr char Junk[] = "\0\xff*BEGIN*\r\n:=:=\r\n\x01";
  // The length is given because the first byte is zero: built from the pointer alone, the string
  // would be empty. Subtracting 1 leaves out the terminator that the literal adds.
  std::ofstream(junk, std::ios::binary) << std::string(Junk, sizeof Junk - 1);
  result = Mapwright_Run::Run(junk.string());
  // Either outcome will do for junk; what counts is that the program ends by itself with one of
  // its own exit codes and leaves a result.
  EXPECT_TRUE(result.Exit_Code == 0 || result.Exit_Code == 1);
  EXPECT_FALSE(result.Lines.empty());
  fs::remove(Mapwright_Run::Program_Folder() / "junk.map");
}

}  // namespace

namespace {

// The sample maps are the generator's output, byte for byte.
TEST(Mapwright_Sample_Maps, AreWhatTheGeneratorWrites) {
  const fs::path folder = Mapwright_Run::Work_Folder() / "generated";
  // OVX_SOURCE_DIR is a string literal that the preprocessor puts between its neighbours, so the
  // script's path is fixed when the test is built.
  const std::string command = "python3 '" OVX_SOURCE_DIR "/tools/make_sample_maps.py' '" +
                              folder.string() + "' >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) GTEST_SKIP() << "python3 is not available";
  for (const char* name : {"Sample_Small.txt", "Sample_Galaxy.txt"}) {
    SCOPED_TRACE(name);
    // Binary mode and the raw buffer iterators keep line ends and spaces as they are, so a
    // difference in line ends alone is found as well.
    const auto bytes = [](const fs::path& path) {
      std::ifstream in(path, std::ios::binary);
      return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    EXPECT_EQ(bytes(folder / name), bytes(fs::path(OVX_SOURCE_DIR) / "content" / "maps" / name));
  }
}

}  // namespace

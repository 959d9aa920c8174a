// The command line through the real program: each row's commands run on the
// shipped fenwarl set, and the sizes report differs from the untouched one
// exactly where the row says; a number that does not convert is reported
// and changes nothing; two classes of one name both take the later one.
#include <gtest/gtest.h>

#include <functional>

#include "hullscope/Hullscope_Run.h"

namespace {

using namespace Hullscope_Run;

// Line numbers inside a model's block of the report.
constexpr std::size_t Radius_Line = 1, Scale_Line = 2, Offset_Line = 3, First_Firing_Line = 5;

class Hullscope_Commands : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    s_folder = New_Folder("commands");
    s_untouched = Blocks_Of(Run_Viewer(s_folder, Shipped_Set("fenwarl").string()).Sizes);
  }
  static void TearDownTestSuite() { fs::remove_all(s_folder); }

  static fs::path s_folder;
  static TBlocks s_untouched;
};
fs::path Hullscope_Commands::s_folder;
TBlocks Hullscope_Commands::s_untouched;

// The line of engine point n in a block (after the firing points).
std::size_t Engine_Line(const std::vector<std::string>& block, int n) {
  for (std::size_t i = 0; i < block.size(); ++i)
    if (block[i] == "  Engine Points - ") return i + static_cast<std::size_t>(n);
  return block.size();
}

struct TCommand_Case {
  const char* Name;
  std::vector<std::string> Commands;
  // Changes the untouched report into the expected one (nothing: no change).
  std::function<void(TBlocks&)> Change;
};

TEST_F(Hullscope_Commands, ChangeTheListedModelsOnly) {
  ASSERT_EQ(s_untouched.size(), 16u);
  ASSERT_EQ(s_untouched[1].size(), 10u) << "the escort: 3 firing points, 1 engine point";
  const auto scale_of = [](std::size_t model, double s) {
    return [=](TBlocks& b) {
      b[model][Scale_Line] = "  Scale:" + std::string(12, ' ') + Triple(s, s, s);
    };
  };
  const TCommand_Case cases[] = {
      {"list 7 lists class 7", {"list 7", "cs 3"}, scale_of(6, 3)},
      {"list 123 lists class 12", {"list 123", "cs 3"}, scale_of(11, 3)},
      {"endlist clears the list", {"list 7", "endlist", "cs 3"}, nullptr},
      {"cf sets a firing point's coordinate",
       {"list 2", "cf 2 3 1.5"},
       [](TBlocks& b) {
         b[1][First_Firing_Line + 1] =
             Point_Line("Firing", 2, 4.237, -2.198, 1.5, "(30.00 - 150.00)");
       }},
      {"cf of a point beyond the count changes nothing", {"list 2", "cf 9 1 0"}, nullptr},
      {"cf of another axis changes nothing", {"list 2", "cf 1 4 9"}, nullptr},
      {"cer sets every engine glow radius",
       {"list 5", "cer 2"},
       [](TBlocks& b) {
         for (int n = 1; Engine_Line(b[4], n) < b[4].size(); ++n) {
           std::string& line = b[4][Engine_Line(b[4], n)];
           line = line.substr(0, line.find("(gr=")) + "(gr=2.00)";
         }
       }},
      {"ce axis 4 sets one glow radius",
       {"list 2", "changeengine 1 4 1.25"},
       [](TBlocks& b) {
         std::string& line = b[1][Engine_Line(b[1], 1)];
         line = line.substr(0, line.find("(gr=")) + "(gr=1.25)";
       }},
      {"cp sets the position offset",
       {"list 3", "cp 2 -1.5"},
       [](TBlocks& b) {
         b[2][Offset_Line] = "  Offset Pos:" + std::string(7, ' ') + Triple(0, -1.5, 0);
       }},
      {"cr and the long name set the radius",
       {"list 3", "changeradius 4.5"},
       [](TBlocks& b) { b[2][Radius_Line] = "  Datafile Base Model Radius: 4.5000"; }},
      {"with no listed class nothing changes",
       {"cf 1 1 5", "ce 1 1 5", "cer 2", "cp 1 5", "cs 2", "cr 5"},
       nullptr},
      {"a number that does not convert changes nothing", {"list 2", "cf 1 1 x", "cr y"}, nullptr},
      {"the next command runs after one that did not convert",
       {"list 2", "cs z", "cs 2"},
       scale_of(1, 2)},
  };
  for (const TCommand_Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const TResult result = Run_Viewer(s_folder, Shipped_Set("fenwarl").string(), c.Commands);
    EXPECT_EQ(result.Exit_Code, 0);
    TBlocks expected = s_untouched;
    if (c.Change) c.Change(expected);
    EXPECT_EQ(Blocks_Of(result.Sizes), expected);
  }
}

TEST_F(Hullscope_Commands, ANumberThatDoesNotConvertIsReported) {
  const TResult result =
      Run_Viewer(s_folder, Shipped_Set("fenwarl").string(), {"list 2", "cf 1 1 x"});
  EXPECT_EQ(result.Exit_Code, 0);
  EXPECT_EQ(result.Errors, "Hullscope: command \"cf 1 1 x\": not a number: \"x\"\n");
}

// A key line asking for more presses than a run can make in reasonable time
// is refused before any of them, as a line naming no key is.
TEST_F(Hullscope_Commands, AKeyCountBeyondTheMostPressesIsRefused) {
  const TResult result =
      Run_Viewer(s_folder, Shipped_Set("fenwarl").string(), {"key M 10000", "key M 2000000000"});
  EXPECT_EQ(result.Exit_Code, 1);
  EXPECT_EQ(result.Errors,
            "Hullscope: the commands file asks for 0 to 10000 presses, not \"key M 2000000000\"\n");
}

// Both classes named "Twin" are built from the later one: its model and radius.
TEST_F(Hullscope_Commands, TwoClassesOfOneNameBothUseTheLaterOne) {
  const fs::path file = s_folder / "fenwarl_twins.txt";
  Write_File(file,
             "// Twins.\r\n*BEGIN*\r\n\r\n\r\n"
             "Name := Twin\r\nXFile := fenwarl_scout.x\r\nBase Model Radius := 3\r\n\r\n"
             "Name := twin\r\nXFile := fenwarl_frigate.x\r\nBase Model Radius := 8\r\n\r\n"
             "Name := Twin\r\nXFile := fenwarl_escort.x\r\nBase Model Radius := 4\r\n"
             "\r\n*END*\r\n\r\n");
  const TResult result = Run_Viewer(s_folder, file.string());
  const TBlocks blocks = Blocks_Of(result.Sizes);
  ASSERT_EQ(blocks.size(), 3u);
  for (std::size_t twin : {0u, 2u}) {
    EXPECT_EQ(blocks[twin][0], "fenwarl_escort.x =============================== ");
    EXPECT_EQ(blocks[twin][Radius_Line], "  Datafile Base Model Radius: 4.0000");
  }
  EXPECT_EQ(blocks[1][0], "fenwarl_frigate.x =============================== ")
      << "names differing in letter case are other classes";
}

}  // namespace

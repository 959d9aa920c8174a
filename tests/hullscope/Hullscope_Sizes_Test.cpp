// The sizes report of a shipped ship set after "list 1", "cs 2" and "cr 5"
// against one composed here from the class file's own values with the
// report's column rules; closing a run that lost its folder sends the
// report to the user-files folder and says where.
#include <gtest/gtest.h>

#include "hullscope/Hullscope_Run.h"

namespace {

using namespace Hullscope_Run;

std::string Degrees(const std::map<std::string, std::string>& record, const std::string& key) {
  return Fixed(static_cast<int>(Value(record, key) * 10) / 10.0, 2);
}

// The report as the class file's values give it, class 1 scaled by 2 with radius 5.
std::string Composed_Report(const fs::path& class_file) {
  std::string text;
  const auto line = [&](const std::string& s) { text += s + "\r\n"; };
  int number = 0;
  for (const auto& r : Class_Records(class_file)) {
    const bool listed = ++number == 1;
    const auto v = [&](const std::string& key) { return Value(r, key); };
    line(r.at("XFile") + " =============================== ");
    line("  Datafile Base Model Radius: " + Fixed(listed ? 5 : v("Base Model Radius"), 4));
    line("  Scale:            " +
         (listed ? Triple(2, 2, 2)
                 : Triple(v("Starting Scale X"), v("Starting Scale Y"), v("Starting Scale Z"))));
    line("  Offset Pos:       " + Triple(v("Starting Position Offset X"),
                                         v("Starting Position Offset Y"),
                                         v("Starting Position Offset Z")));
    line("  Firing Points - ");
    for (int n = 1; n <= static_cast<int>(v("Number Of Firing Points")); ++n) {
      const std::string p = "Firing Point " + std::to_string(n) + " ";
      line(Point_Line("Firing", n, v(p + "X"), v(p + "Y"), v(p + "Z"),
                      "(" + Degrees(r, p + "Arc Start") + " - " + Degrees(r, p + "Arc End") + ")"));
    }
    line("  Engine Points - ");
    for (int n = 1; n <= static_cast<int>(v("Number Of Engine Points")); ++n) {
      const std::string p = "Engine Point " + std::to_string(n) + " ";
      line(Point_Line("Engine", n, v(p + "X"), v(p + "Y"), v(p + "Z"),
                      "(gr=" + Fixed(v(p + "Glow Radius"), 2) + ")"));
    }
  }
  return text;
}

TEST(Hullscope_Sizes, TheReportOfAShippedSetFollowsItsClassFile) {
  const fs::path folder = New_Folder("sizes");
  for (const std::string set : {"fenwarl", "vorrant"}) {
    SCOPED_TRACE(set);
    const TResult result =
        Run_Viewer(folder, Shipped_Set(set).string(), {"list 1", "cs 2", "cr 5"});
    EXPECT_EQ(result.Exit_Code, 0);
    EXPECT_EQ(result.Sizes, Composed_Report(Shipped_Set(set)));
  }
  fs::remove_all(folder);
}

// Run in a folder that is gone by the time the report is written (the
// superuser writes anywhere else), the report goes to the user-files folder.
TEST(Hullscope_Sizes, AFolderThatCannotBeWrittenSendsTheReportToTheUserFiles) {
  const fs::path root = New_Folder("user_files");
  const fs::path gone = root / "gone";
  fs::create_directories(gone);
  const std::string prefix =
      "rmdir '" + gone.string() + "' && XDG_DATA_HOME='" + (root / "share").string() + "' ";
  const TResult result = Run_Viewer(gone, Shipped_Set("fenwarl").string(),
                                    {"list 1", "cs 2", "cr 5"}, 1, {}, Program(), prefix);
  const fs::path sent = root / "share" / "orvandel" / "ShipSizes.txt";
  EXPECT_EQ(result.Exit_Code, 0) << result.Errors;
  EXPECT_EQ(result.Output, "ShipSizes.txt written to " + sent.string() + "\n");
  EXPECT_EQ(Read_File(sent), Composed_Report(Shipped_Set("fenwarl")));
  fs::remove_all(root);
}

// The report is a new file renamed into its place: a link standing there
// is replaced, and the file it leads to keeps its bytes.
TEST(Hullscope_Sizes, ALinkInPlaceOfTheReportIsNotWrittenThrough) {
  const fs::path folder = New_Folder("linked");
  const fs::path kept = folder.parent_path() / (folder.filename().string() + "_kept.txt");
  Write_File(kept, "kept");
  const TResult result =
      Run_Viewer(folder, Shipped_Set("fenwarl").string(), {"list 1", "cs 2", "cr 5"}, 1, {},
                 Program(), "ln -s '" + kept.string() + "' ShipSizes.txt && ");
  EXPECT_EQ(result.Exit_Code, 0) << result.Errors;
  EXPECT_FALSE(fs::is_symlink(folder / "ShipSizes.txt"));
  EXPECT_EQ(result.Sizes, Composed_Report(Shipped_Set("fenwarl")));
  EXPECT_EQ(Read_File(kept), "kept");
  fs::remove(kept);
  fs::remove_all(folder);
}

}  // namespace

// Where the viewer places a set's model classes and which set folder a class
// file's name picks.
#include <gtest/gtest.h>

#include "utilities/hullscope/Viewer_Placement.h"

namespace {

std::vector<std::pair<float, float>> Places(const std::vector<std::string>& names) {
  std::vector<std::pair<float, float>> places;
  for (const D3DVECTOR& p : Viewer_Place_Classes(names)) {
    EXPECT_EQ(p.z, 0);
    places.emplace_back(p.x, p.y);
  }
  return places;
}

std::vector<std::string> Ordinary(int count) {
  std::vector<std::string> names;
  for (int n = 1; n <= count; ++n) names.push_back("Hull " + std::to_string(n));
  return names;
}

TEST(Hullscope_Placement, TwentyOrdinaryClassesFillARowOf18AndStartTheNext) {
  const auto places = Places(Ordinary(20));
  ASSERT_EQ(places.size(), 20u);
  for (int n = 1; n <= 18; ++n) EXPECT_EQ(places[n - 1], std::make_pair(20.0f * n, 20.0f)) << n;
  EXPECT_EQ(places[18], std::make_pair(20.0f, 40.0f));
  EXPECT_EQ(places[19], std::make_pair(40.0f, 40.0f));
}

// The row breaks by class number: a station or starbase in the first row
// leaves it one model shorter, and one as class 18 keeps the row going.
TEST(Hullscope_Placement, StationsAndStarbasesStandApart) {
  std::vector<std::string> names = Ordinary(20);
  names[2] = "Grand SpaceStation";
  names[4] = "Outer STARBASE";
  auto places = Places(names);
  EXPECT_EQ(places[2], std::make_pair(30.0f, 60.0f));
  EXPECT_EQ(places[4], std::make_pair(80.0f, 60.0f));
  EXPECT_EQ(places[3], std::make_pair(60.0f, 20.0f));
  EXPECT_EQ(places[17], std::make_pair(320.0f, 20.0f)) << "the first row ends at class 18";
  EXPECT_EQ(places[18], std::make_pair(20.0f, 40.0f));

  names = Ordinary(20);
  names[17] = "Starbase";
  places = Places(names);
  EXPECT_EQ(places[17], std::make_pair(80.0f, 60.0f));
  EXPECT_EQ(places[18], std::make_pair(360.0f, 20.0f)) << "no break at class 18";
  EXPECT_EQ(places[19], std::make_pair(380.0f, 20.0f));
}

TEST(Hullscope_Placement, TheSetNameIsTheFileNameUpToItsFirstUnderscore) {
  const std::pair<const char*, const char*> cases[] = {
      {"fenwarl_model_classes.txt", "fenwarl"}, {"/some/folder/vorrant_x_y.txt", "vorrant"},
      {" spaced _classes.txt", "spaced"},       {"noset.txt", "ERROR"},
      {"under_score/noset.txt", "ERROR"},
  };
  for (const auto& [file, set] : cases) EXPECT_EQ(Viewer_Set_Name(file), set) << file;
  EXPECT_EQ(Viewer_Set_Folder("ERROR"), "..\\..\\empires\\ERROR\\");
}

}  // namespace

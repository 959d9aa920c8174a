// The compiler's drawing of the quadrant map, kept as the systems are
// built: one cell per system, the first 20 warp links of each.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mapwright/Mapwright_Run.h"
#include "utilities/mapwright/Map_Compiler.h"

namespace {

std::vector<std::string> Drawing_System(const std::string& name, int x, int links,
                                        const std::string& destination) {
  // The count passed here and the number of rounds in the loop below are the same, so the
  // announced objects and the keys that follow agree.
  std::vector<std::string> record = Mapwright_Run::System_Lines(name, x, 7, links);
  for (int n = 1; n <= links; ++n) {
    const std::string p = "Object " + std::to_string(n) + " ";
    for (const std::string& line :
         {p + "Kind := Warp Point", p + "Location := 3,0",
          p + "Name := ", p + "Destination := " + destination, p + "Destination Location := -3,0",
          p + "Type := Warp Point", p + "Number Of Abilities := 0"})
      record.push_back(line);
  }
  return record;
}

// Hub has two links more than the drawing holds, Rim has one, and Lone has none.
TEST(Mapwright_Drawing, HoldsEverySystemAndTheFirstTwentyLinks) {
  TMap_Compiler Compiler(Mapwright_Run::Program_Folder().string() + "\\");
  int Repaints = 0;
  Compiler.Repaint = [&] { ++Repaints; };
  const auto Map = Mapwright_Run::Write_Map(
      "drawing.txt", {Drawing_System("Hub", 10, 22, "Rim"), Drawing_System("Rim", 40, 1, "Hub"),
                      Drawing_System("Lone", 60, 0, "")});
  // The game data must be loaded before the compile, and is freed after it; the drawing is read
  // after that.
  ASSERT_TRUE(Compiler.Load_Game_Data());
  TMap_Compiler::TLines List;
  EXPECT_TRUE(Compiler.Compile_Map_File(Map.string(), List));
  Compiler.Free_Game_Data();
  std::filesystem::remove(Mapwright_Run::Program_Folder() / "drawing.map");
  EXPECT_EQ(Repaints, 3) << "the map grows system by system";
  ASSERT_EQ(Compiler.Get_Drawn_System_Count(), 3);
  // Drawn systems count from 1 in map order: Hub is 1, Rim 2 and Lone 3. Link_Count tells all 22
  // links, although fewer destinations are kept.
  const auto& Hub = Compiler.Get_Drawn_Systems()[1];
  EXPECT_EQ((std::vector{Hub.X, Hub.Y, Hub.Link_Count}), (std::vector{10, 7, 22}));
  // A link holds the number of the system it leads to, so Hub's hold 2 for Rim, and Rim's holds 1.
  for (int N = 1; N <= Drawn_Link_Maximum; ++N) EXPECT_EQ(Hub.Links[std::size_t(N)], 2) << N;
  EXPECT_EQ(Compiler.Get_Drawn_Systems()[2].Links[1], 1);
  EXPECT_EQ(Compiler.Get_Drawn_Systems()[3].Link_Count, 0);
}

}  // namespace

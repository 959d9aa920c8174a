// The display's random generator: the game's rule with its own state, so
// draws made for looks leave the game's sequence as it was, and the other
// way round.
#include <gtest/gtest.h>

#include <vector>

#include "core/Global_Random.h"

namespace {

std::vector<int32_t> Game_Draws(int count) {
  std::vector<int32_t> drawn;
  for (int i = 0; i < count; ++i) drawn.push_back(Random_Integer(1, 1000));
  return drawn;
}

TEST(Display_Random, Game_Sequence_Is_Unchanged_By_Display_Draws) {
  Set_Random_Seed(77);
  const std::vector<int32_t> alone = Game_Draws(20);
  const uint32_t state_alone = Get_Random_State();

  Set_Random_Seed(77);
  Set_Display_Random_Seed(5);
  std::vector<int32_t> mixed;
  for (int i = 0; i < 20; ++i) {
    Display_Random_Integer(0, 100);
    Display_Random_Single(-1.0f, 1.0f);
    mixed.push_back(Random_Integer(1, 1000));
  }
  EXPECT_EQ(mixed, alone);
  EXPECT_EQ(Get_Random_State(), state_alone);
  EXPECT_EQ(Get_Random_Seed(), 77);
}

TEST(Display_Random, Follows_The_Game_Rule_On_Its_Own_State) {
  // The same seed in both gives the same draws: one rule, two states.
  Set_Random_Seed(1);
  Set_Display_Random_Seed(1);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Display_Random_Integer(1, 6), Random_Integer(1, 6));
  EXPECT_EQ(Get_Display_Random_State(), Get_Random_State());
  // state 42 steps to 42 x 134775813 + 1 (mod 2^32); the real draw is it
  // over 2^32, as the game's real draw.
  Set_Display_Random_Seed(42);
  Set_Random_Seed(42);
  EXPECT_FLOAT_EQ(Display_Random_Single(10.0f, 20.0f), Random_Single(10.0f, 20.0f));
  EXPECT_EQ(Get_Display_Random_State(), 42u * 134775813u + 1u);
  // A reversed range answers low after one draw, as the game's does.
  Set_Display_Random_Seed(3);
  EXPECT_EQ(Display_Random_Integer(9, 2), 9);
  EXPECT_EQ(Get_Display_Random_State(), 3u * 134775813u + 1u);
}

TEST(Display_Random, Game_Draws_Leave_The_Display_State) {
  Set_Display_Random_Seed(9);
  Set_Random_Seed(4);
  Game_Draws(10);
  Random_Real(0, 1);
  EXPECT_EQ(Get_Display_Random_State(), 9u);
}

}  // namespace

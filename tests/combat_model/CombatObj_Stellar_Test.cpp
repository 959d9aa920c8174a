// Stellar pieces: a ringed planet is hit only near its globe, planets never
// run short of stores, and the nebula's colour turns at its bounds and its
// frames wrap.
#include <gtest/gtest.h>

#include "combat_model/CombatObj_Stellar.h"
#include "combat_model/Combat_Test_Objects.h"
#include "gamedata/Datafile_BitmapEffects.h"

namespace {

// Packs the colour with red in the lowest byte, so Rgb(1, 2, 3) is 1 + 2 * 256 + 3 * 65536 =
// 197121. Keep each channel within 0 to 255, or it spills into the next one.
std::int32_t Rgb(int red, int green, int blue) {
  return red | (green << 8) | (blue << 16);
}

class CombatObj_Stellar : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Init_Global_Combat_Values(0, 0, false, false, true, 0, 0, 0, false));
  }
  void TearDown() override {
    // The effect list is a global. It is dropped here so that the "Haze" effect of the frame test
    // can't reach the colour test, which expects no such effect.
    Bitmap_Effect_List.reset();
    Clear_Global_Combat_Values();
  }
};

TEST_F(CombatObj_Stellar, ARingedPlanetIsHitOnlyNearItsGlobe) {
  struct Case {
    bool ringed;
    float distance, shot_radius, speed;
    bool hit;
  };
  // Radius 50: a ringed planet's globe is 20 across from its centre.
  const Case cases[] = {{true, 20, 0, 0, true},         {true, 20.5f, 0, 0, false},
                        {true, 22, 2, 0, true},         {true, 24, 2, 0.02f, true},
                        {true, 24.1f, 2, 0.02f, false}, {false, 50, 0, 0, true},
                        {false, 50.5f, 0, 0, false}};
  // The reach is globe plus shot radius plus speed times the 100 passed to Hit_Test: 20 + 2 + 0.02
  // * 100 = 24, so 24 hits and 24.1 misses. Without a ring the full radius of 50 counts.
  for (const Case& c : cases) {
    TCombatObj_Planet planet;
    planet.Set_Radius(50);
    planet.Is_Ringed = c.ringed;
    planet.Set_Position({100, 100, 0});
    // A recognisable starting value, so that a write to the contact point would show on a hit as
    // well as on a miss.
    TVector3 contact{1, 2, 3};
    EXPECT_EQ(planet.Hit_Test({100 + c.distance, 100, 0}, contact, 100, c.speed, c.shot_radius),
              c.hit)
        << c.ringed << " " << c.distance;
    EXPECT_EQ(contact, (TVector3{1, 2, 3})) << "the contact stays";
  }
  TCombatObj_Planet ringed;
  ringed.Set_Radius(50);
  ringed.Is_Ringed = true;
  EXPECT_FLOAT_EQ(ringed.Get_Radius(), 20);
  EXPECT_FLOAT_EQ(ringed.Get_Planet_Radius(), 20);
}

TEST_F(CombatObj_Stellar, PlanetsNeverRunShortAndAnswerOnlyEmpiresOneToTwentyFour) {
  TCombatObj_Planet planet;
  // Five times the reported million is taken away, yet the stock still reads full.
  planet.Add_Supplies(-5e6);
  planet.Add_Ordnance(-5e6);
  EXPECT_EQ(planet.Get_Supplies(), 1000000);
  EXPECT_EQ(planet.Get_Ordnance(), 1000000);
  EXPECT_EQ(planet.Get_Supply_Capacity(), 1000000);
  EXPECT_EQ(planet.Get_Ordnance_Capacity(), 1000000);
  // Index 24 is set to show that the upper bound is included, while 0, 25 and 1000 must be
  // answered with false.
  planet.Troop_Empires[24] = planet.Landing_Empires[24] = true;
  for (std::uint16_t empire : {0, 25, 1000}) {
    EXPECT_FALSE(planet.Has_Empire_Troops(empire));
    EXPECT_FALSE(planet.Is_Landing_Target_Of(empire));
  }
  EXPECT_TRUE(planet.Has_Empire_Troops(24));
  EXPECT_TRUE(planet.Is_Landing_Target_Of(24));
}

TEST_F(CombatObj_Stellar, TheNebulaColourTurnsBackAtItsBoundsAndKeepsCycling) {
  TCombatObj_Nebulae nebula;
  // Red starts at 100 and moves by 2 a step. The sixth step would give 112, so it is held at 110
  // and the direction turns; the same happens at 100, which is why both bounds appear twice in the
  // list.
  nebula.Setup_Nebula("Haze", true, false, Rgb(110, 120, 130), Rgb(100, 100, 100), false, 2, 0,
                      300);
  EXPECT_FLOAT_EQ(nebula.Radius, 150);
  EXPECT_EQ(nebula.Frame, 0) << "no such effect: a still picture";
  // Red reaches 110 after five steps, passes it on the sixth and comes back.
  const float reds[] = {102, 104, 106, 108, 110, 110, 108, 106, 104, 102, 100, 100, 102, 104, 106};
  for (float red : reds) {
    nebula.Timer_Step(50);
    EXPECT_FLOAT_EQ(nebula.Colour_Red, red);
  }
  // After one turn at 110 and one at 100 the rate is back at plus 2.
  EXPECT_FLOAT_EQ(nebula.Colour_Rate, 2);
  EXPECT_LE(nebula.Colour_Green, 120);
  EXPECT_LE(nebula.Colour_Blue, 130);
}

TEST_F(CombatObj_Stellar, NebulaFramesRunOneToEightAndStartAgain) {
  Bitmap_Effect_List = std::make_unique<TBitmap_Effect_List>();
  auto effect = std::make_unique<TBitmap_Effect>();
  effect->Name = "Haze";
  effect->Frames.resize(8);
  Bitmap_Effect_List->Add(std::move(effect));
  TCombatObj_Nebulae nebula;
  nebula.Setup_Nebula("Haze", false, false, 0, 0, false, 0, 100, 300);
  EXPECT_EQ(nebula.Frame, 1);
  std::vector<int> frames;
  for (int n = 0; n < 10; ++n) {
    // 101 is just past the interval of 100, so one call moves one frame. Starting from frame 1,
    // the eighth call wraps 8 to 1.
    nebula.Timer_Step(101);
    frames.push_back(nebula.Frame);
  }
  EXPECT_EQ(frames, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 1, 2, 3}));
  TCombatObj_Nebulae slow;
  slow.Setup_Nebula("Haze", false, false, 0, 0, false, 0, 100, 300);
  slow.Timer_Step(100);
  EXPECT_EQ(slow.Frame, 1) << "only past the interval";
}

}  // namespace

// The placed model: its world and point matrices step by step, its points,
// sprites with animation, rotation and pulsing brightness, the blinking
// lights, the numbering and distances of its effect items, the spokes of a
// firing arc, the glow colour, the texture names, and the model taken from
// the model cache (measured, searched, released).
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>

#include "Display_Object_Fixture.h"
#include "core/GameStringUtilities.h"
#include "core/Global_Random.h"
#include "gamedata/Datafile_BitmapEffects.h"
#include "gamedata/Datafile_GameSettings.h"
#include "media/XDX_D3DHelpers.h"
#include "media/XFile_List.h"
#include "media/XFile_Object.h"

namespace {

constexpr double Pm_Pi = std::numbers::pi;

::testing::AssertionResult Pm_Near(const D3DVECTOR& v, const D3DVECTOR& w,
                                   float tolerance = 1e-4f) {
  // Compares axis by axis with the limit included, so the accepted region is a box around the
  // wanted point and not a sphere.
  if (std::fabs(v.x - w.x) <= tolerance && std::fabs(v.y - w.y) <= tolerance &&
      std::fabs(v.z - w.z) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << v.x << ", " << v.y << ", " << v.z << "), wanted ("
                                       << w.x << ", " << w.y << ", " << w.z << ")";
}

// An effect definition of that name with `frames` frames added to the list.
void Pm_Add_Effect(const std::string& name, int frames, float width = 4, float height = 2) {
  // The list is made on first use, so repeated calls add to the same one. Effect numbers follow
  // the order of adding, starting at 1.
  if (!Bitmap_Effect_List) Bitmap_Effect_List = std::make_unique<TBitmap_Effect_List>();
  auto effect = std::make_unique<TBitmap_Effect>();
  effect->Group = 1;
  effect->Name = name;
  effect->Bitmap_File = name + ".bmp";
  effect->Width = width;
  effect->Height = height;
  // Frames are quarters of the bitmap's width at full height: frame 2 runs from 0.25 to 0.5. Four
  // frames cover the bitmap exactly.
  for (int i = 0; i < frames; ++i) effect->Frames.push_back({i / 4.0f, 0, (i + 1) / 4.0f, 1});
  Bitmap_Effect_List->Add(std::move(effect));
}

struct Pm_Effects : ::testing::Test {
  // Built without framework or form, so these tests need no display. As a fixture member it
  // outlives TearDown and is destroyed after the global list and settings are gone.
  TXFile_Object model{nullptr, nullptr, nullptr};
  void SetUp() override {
    Pm_Add_Effect("Pulse", 4);
    // Fresh settings for each test, so a combat speed changed in one does not scale the times of
    // the next.
    Game_Settings = std::make_unique<TGame_Settings>();
  }
  void TearDown() override {
    Bitmap_Effect_List.reset();
    Game_Settings.reset();
  }
};

// ---- Matrices ----

TEST(Placed_Model_Matrices, Each_Step_Moves_Model_And_Point_Matrices_As_Built) {
  // Each row gives one point and where the two matrices must take it. They agree except where a
  // starting offset is set. The setup is a plain function pointer, so its lambdas cannot capture
  // anything.
  struct Case {
    const char* name;
    void (*setup)(TXFile_Object&);
    D3DVECTOR point, by_model, by_point;
  };
  const Case cases[] = {
      {"position only is a translation",
       [](TXFile_Object& m) { m.Set_Position_Offset(10, 0, 0); },
       {1, 2, 3},
       {11, 2, 3},
       {11, 2, 3}},
      {"starting rotation x 25 is a quarter turn about y",
       [](TXFile_Object& m) {
         // 25 gives a quarter turn, so the unit is a hundredth of a full turn, unlike the heading,
         // which is in radians.
         m.f_starting_rotation = {25, 0, 0};
       },
       {1, 0, 0},
       {0, 0, -1},
       {0, 0, -1}},
      {"starting rotation y 25 is a quarter turn about z against the heading",
       [](TXFile_Object& m) {
         // A quarter turn here takes x to -y, whereas a heading of a quarter turn takes x to +y.
         m.f_starting_rotation = {0, 25, 0};
       },
       {1, 0, 0},
       {0, -1, 0},
       {0, -1, 0}},
      {"a positive heading turns about z",
       [](TXFile_Object& m) { m.Set_Heading(static_cast<float>(Pm_Pi / 2)); },
       {1, 0, 0},
       {0, 1, 0},
       {0, 1, 0}},
      {"a negative heading is kept within the turn: -pi/2 turns as 3 pi/2",
       [](TXFile_Object& m) { m.Set_Heading(static_cast<float>(-Pm_Pi / 2)); },
       {1, 0, 0},
       {0, -1, 0},
       {0, -1, 0}},
      {"rotation about x turns the other way",
       [](TXFile_Object& m) { m.Set_Rotation_X(static_cast<float>(Pm_Pi / 2)); },
       {0, 1, 0},
       {0, 0, -1},
       {0, 0, -1}},
      {"scale (2, 0, 0) flattens onto x",
       [](TXFile_Object& m) { m.Set_Scale(2, 0, 0); },
       {1, 1, 1},
       {2, 0, 0},
       {2, 0, 0}},
      {"scale (0, 0, 0) leaves the model unscaled",
       [](TXFile_Object& m) { m.Set_Scale(0, 0, 0); },
       {1, 1, 1},
       {1, 1, 1},
       {1, 1, 1}},
      // The offset runs along the model's turned z axis: the starting
      // rotation takes it to x, the heading then to y. The point matrix
      // leaves it out.
      {"a starting offset runs along the turned axes, for the model only",
       [](TXFile_Object& m) {
         // In numbers: (0, 0, 5) is turned to (5, 0, 0) by the starting rotation and to (0, 5, 0)
         // by the heading. Added to the position (1, 2, 3) that makes (1, 7, 3), while the point
         // matrix gives the position alone.
         m.Set_Position_Offset(1, 2, 3);
         m.f_starting_offset = {0, 0, 5};
         m.f_starting_rotation = {25, 0, 0};
         m.Set_Heading(static_cast<float>(Pm_Pi / 2));
       },
       {0, 0, 0},
       {1, 7, 3},
       {1, 2, 3}},
      {"a spin turns about its axis by its angle",
       [](TXFile_Object& m) {
         // The axis has length 2 yet the result is a plain half turn, so its length must not scale
         // the point. The speed adds nothing here because no frame update runs.
         m.f_spin_axis = {0, 0, 2};
         m.f_spin_speed = 1;
         m.Set_Spin_Angle(static_cast<float>(Pm_Pi));
       },
       {1, 0, 0},
       {-1, 0, 0},
       {-1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new model for each row, so no setting carries over from the row before.
    TXFile_Object model(nullptr, nullptr, nullptr);
    c.setup(model);
    // Rebuilds both matrices from the settings just made. The two transforms below read them, so
    // this has to come between setup and use.
    model.Update_Cached_Matrices();
    D3DVECTOR out;
    model.Transform_By_Model_Matrix(c.point, out);
    EXPECT_TRUE(Pm_Near(out, c.by_model));
    model.Transform_By_Point_Matrix(c.point, out);
    EXPECT_TRUE(Pm_Near(out, c.by_point));
  }
}

TEST(Placed_Model_Matrices, Scale_Applies_Before_Turns_And_Base_Comes_First) {
  // A model point is scaled, then turned: (1, 0, 0) scaled by 3 on x then
  // turned a quarter about z lies at (0, 3, 0).
  TXFile_Object model(nullptr, nullptr, nullptr);
  model.Set_Scale(3, 1, 1);
  model.Set_Heading(static_cast<float>(Pm_Pi / 2));
  D3DMATRIX base = Identity_Matrix();
  base._41 = 100;  // the root frame's move applies after everything else
  D3DMATRIX world;
  // The point goes to (3, 0, 0), then (0, 3, 0), then (100, 3, 0). Were the base's move applied to
  // the point first, 101 would be scaled to 303 and turned, ending at (0, 303, 0).
  model.Build_World_Matrix(base, false, world, true);
  D3DVECTOR out;
  Matrix_Transform_Vector(world, {1, 0, 0}, out);
  EXPECT_TRUE(Pm_Near(out, {100, 3, 0}));
}

// ---- Points ----

TEST(Placed_Model_Points, Numbered_From_One_And_Outside_Give_The_Origin) {
  TXFile_Object model(nullptr, nullptr, nullptr);
  // Arc limits are tenths of a degree, so this is -45 to 90 degrees. A negative start is handed
  // back as stored, not brought into the range 0 to 360.
  model.Add_Firing_Point({1, 2, 3}, -450, 900);
  model.Add_Engine_Point({4, 5, 6}, {0, -1, 0}, 0x102030, 2.5f);
  model.Add_Light_Point({7, 8, 9});
  EXPECT_EQ(model.Get_Firing_Point_Count(), 1);
  EXPECT_EQ(model.Get_Engine_Point_Count(), 1);
  EXPECT_EQ(model.Get_Light_Point_Count(), 1);
  // The outputs are filled with 9 and 7 beforehand so that a value left unwritten shows. A number
  // outside the points clears the position but leaves both angles as the caller had them.
  D3DVECTOR position{9, 9, 9};
  std::int16_t start = 7, end = 7;
  model.Get_Firing_Point(1, position, start, end);
  EXPECT_TRUE(Pm_Near(position, {1, 2, 3}));
  EXPECT_EQ(start, -450);
  EXPECT_EQ(end, 900);
  for (int outside : {0, 2}) {
    position = {9, 9, 9};
    start = end = 7;
    model.Get_Firing_Point(outside, position, start, end);
    EXPECT_TRUE(Pm_Near(position, {0, 0, 0}));
    EXPECT_EQ(start, 7);
    EXPECT_EQ(end, 7);
  }
  D3DVECTOR offset{9, 9, 9};
  std::uint32_t colour = 1;
  float radius = 1;
  model.Get_Engine_Point(1, position, offset, colour, radius);
  EXPECT_TRUE(Pm_Near(offset, {0, -1, 0}));
  EXPECT_EQ(colour, 0x102030u);
  EXPECT_FLOAT_EQ(radius, 2.5f);
  // There is one engine point, so number 3 is outside. The position is cleared, while the colour
  // still holds what the call for point 1 stored.
  model.Get_Engine_Point(3, position, offset, colour, radius);
  EXPECT_TRUE(Pm_Near(position, {0, 0, 0}));
  EXPECT_EQ(colour, 0x102030u);
}

// ---- Sprites and the per-frame update ----

TEST_F(Pm_Effects, Sprite_Sizes_Radius_Growth_And_Definitions) {
  model.f_radius = 3;
  TXFile_Object::TSprite_Settings settings;
  model.Add_Bitmap_Effect("Pulse", {0, 0, 0}, settings);
  EXPECT_FLOAT_EQ(model.Get_Bitmap_Effect(1)->f_half_size, 3);  // size 0: twice the radius
  EXPECT_EQ(model.Get_Bitmap_Effect(1)->f_current_frame, 1);
  settings.Size = 10;
  // The radius grows from 3 to the sprite's whole size of 10, although the sprite itself keeps a
  // half size of 5.
  settings.Grow_Radius = true;
  model.Add_Bitmap_Effect("pulse", {0, 0, 0}, settings);
  EXPECT_FLOAT_EQ(model.f_radius, 10);
  EXPECT_EQ(model.Get_Bitmap_Effect(2)->f_effect_number, 1);  // letter case ignored
  // A name no effect has: effect 0, not animated, no texture even when asked.
  settings.Load_Texture = true;
  settings.Texture_Slot = 5;
  // The unknown sprite is still added and takes number 3, so the numbering of later sprites has no
  // gaps. The returned slot is 0 even though 5 was passed in.
  EXPECT_EQ(model.Add_Bitmap_Effect("Nothing", {0, 0, 0}, settings), 0);
  const TXFile_Object_Bitmap_Effect& unknown = *model.Get_Bitmap_Effect(3);
  EXPECT_EQ(unknown.f_number, 3);
  EXPECT_EQ(unknown.f_effect_number, 0);
  EXPECT_EQ(unknown.f_current_frame, 0);
  EXPECT_EQ(unknown.f_texture_slot, 0);
  // A slot loaded already is passed on by the copies after the first.
  EXPECT_EQ(model.Add_Bitmap_Effect("Pulse", {0, 0, 0}, settings), 5);
  EXPECT_EQ(model.Get_Bitmap_Effect(4)->f_texture_slot, 5);
  // The largest size is a half size: the sprites of size 10 count as 5, and scaling by 0.5 makes
  // that 2.5.
  EXPECT_FLOAT_EQ(model.Get_Largest_Effect_Size(), 5);
  model.Scale_Effect_Sizes(0.5f);
  EXPECT_FLOAT_EQ(model.Get_Largest_Effect_Size(), 2.5f);
  // Four sprites exist and are numbered from one, so 0 and 5 are the nearest numbers outside, and
  // both give a null pointer that callers have to expect.
  EXPECT_EQ(model.Get_Bitmap_Effect(0), nullptr);
  EXPECT_EQ(model.Get_Bitmap_Effect(5), nullptr);
}

TEST_F(Pm_Effects, Animation_Advances_Every_Second_Frame_And_Wraps) {
  TXFile_Object::TSprite_Settings settings;
  // The elapsed time restarts from zero at each change: 60, then 120 passes 100 and advances, then
  // 60 again. If the spare 20 ms were carried over, the frames would drift and the seventh value
  // would already be 1.
  settings.Frame_Change_Rate = 100;
  model.Add_Bitmap_Effect("Pulse", {0, 0, 0}, settings);
  // 60 ms frames at combat speed factor 1.
  std::vector<int> frames;
  for (int i = 0; i < 8; ++i) {
    model.Update_Effects(60);
    frames.push_back(model.Get_Bitmap_Effect(1)->f_current_frame);
  }
  // The last frame, 4, is followed by frame 1, since frames are numbered from one and 0 is kept
  // for a sprite without an effect.
  EXPECT_EQ(frames, (std::vector<int>{1, 2, 2, 3, 3, 4, 4, 1}));
}

TEST_F(Pm_Effects, Brightness_Pulse_Clamps_And_Turns) {
  struct Case {
    const char* name;
    bool use_lighting;
    float rate;
    std::vector<float> red;  // after each 10 ms frame (k = 1)
    float final_rate;
  };
  // A 10 ms frame moves a channel by the whole rate, so 100 goes to 150 and then 200. There it is
  // held and the rate changes sign. A negative rate leaves the colour alone, as the second row
  // shows, so the first row stays at 200 instead of falling back.
  const Case cases[] = {
      {"rises, clamps at the end and turns", true, 50, {150, 200, 200, 200}, -50},
      {"a negative rate leaves it", true, -50, {100, 100}, -50},
      {"without lighting nothing pulses", false, 50, {100, 100}, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TXFile_Object placed(nullptr, nullptr, nullptr);
    TXFile_Object::TSprite_Settings settings;
    settings.Use_Lighting = c.use_lighting;
    settings.Brightness_Change_Rate = c.rate;
    settings.Start_Brightness_Color = 0x646464;  // 100, 100, 100
    settings.End_Brightness_Color = 0xC8C8C8;    // 200, 200, 200
    placed.Add_Bitmap_Effect("Pulse", {0, 0, 0}, settings);
    TXFile_Object_Bitmap_Effect& sprite = *placed.Get_Bitmap_Effect(1);
    for (float red : c.red) {
      placed.Update_Effects(10);
      // Index 0 is the red byte and index 2 the blue one. The colours are grey, so both must move
      // alike.
      EXPECT_FLOAT_EQ(sprite.f_current_brightness[0], red);
      EXPECT_FLOAT_EQ(sprite.f_current_brightness[2], red);
    }
    EXPECT_FLOAT_EQ(sprite.f_brightness_change_rate, c.final_rate);
  }
}

TEST_F(Pm_Effects, Sprite_Turns_About_Its_Centre_Z_First) {
  TXFile_Object::TSprite_Settings settings;
  // k = 0.1 x 10: a quarter turn about z, then a half turn about x.
  settings.Rotation_Speed = {static_cast<float>(Pm_Pi), 0, static_cast<float>(Pm_Pi / 2)};
  settings.Rotate_Centre = {0, 0, 5};
  model.Add_Bitmap_Effect("Pulse", {2, 0, 5}, settings);
  // The order shows in the sign of y. Turning about x first would leave (2, 0, 0) where it is, and
  // the z turn would then end at (0, 2, 5) instead.
  model.Update_Effects(10);
  // (2, 0, 0) from the centre: z turn to (0, 2, 0), x turn to (0, -2, 0).
  EXPECT_TRUE(Pm_Near(model.Get_Bitmap_Effect(1)->f_offset_position, {0, -2, 5}));
  // Doubling takes y from -2 to -4 but leaves z at 5, the height of the rotation centre. Scaling
  // from the model's origin would have given z 10.
  model.Scale_Effect_Offsets(2);
  EXPECT_TRUE(Pm_Near(model.Get_Bitmap_Effect(1)->f_offset_position, {0, -4, 5}));
}

TEST_F(Pm_Effects, Lights_Come_On_After_1500_Scaled_Ms_And_Go_Off_500_Later) {
  struct Case {
    std::uint8_t combat_speed;
    double frame_ms;  // scaled to 10 ms
  };
  // Speed 4 runs time as it is, 5 doubles it and 3 halves it, so 10, 5 and 20 ms all count as 10
  // scaled ms and the same frame counts serve every row.
  for (const Case& c : {Case{4, 10}, Case{5, 5}, Case{3, 20}}) {
    SCOPED_TRACE(testing::Message() << "combat speed " << int(c.combat_speed));
    Game_Settings->Combat_Speed = c.combat_speed;
    TXFile_Object placed(nullptr, nullptr, nullptr);
    EXPECT_FALSE(placed.f_blink_on);
    for (int i = 0; i < 150; ++i) placed.Update_Effects(c.frame_ms);
    EXPECT_FALSE(placed.f_blink_on);  // 1,500 reached, not exceeded
    // Frame 151 brings the time to 1,510, past the limit, and the lights come on. The time then
    // restarts at zero, so the 500 ms of the lit phase are counted from here.
    placed.Update_Effects(c.frame_ms);
    EXPECT_TRUE(placed.f_blink_on);
    EXPECT_FLOAT_EQ(placed.f_blink_time, 0);
    // 50 frames make exactly 500, which again is reached but not exceeded. The lights go off one
    // frame later.
    for (int i = 0; i < 50; ++i) placed.Update_Effects(c.frame_ms);
    EXPECT_TRUE(placed.f_blink_on);
    placed.Update_Effects(c.frame_ms);
    EXPECT_FALSE(placed.f_blink_on);
  }
}

TEST_F(Pm_Effects, Spin_Angle_Falls_By_Half_The_Scaled_Speed) {
  // The fall is speed times scaled time, halved: 0.01 x 100 ms x 2 / 2 = 1 radian. From 0 that
  // gives -1, which is stored as a full turn less 1.
  model.f_spin_speed = 0.01f;
  Game_Settings->Combat_Speed = 5;  // twice as fast
  model.Update_Effects(100);
  // -1 radian, kept within one turn.
  EXPECT_NEAR(model.Get_Spin_Angle(), 2 * Pm_Pi - 1, 1e-5);
}

TEST_F(Pm_Effects, Random_Brightness_Start_Draws_From_The_Display_Generator) {
  Set_Random_Seed(1234);
  // The game's generator is seeded and its state noted, so the test can show at the end that a
  // draw made for looks does not disturb the sequence the game relies on.
  const std::uint32_t game_state = Get_Random_State();
  Set_Display_Random_Seed(99);
  // Draws ahead the number the sprite will get. Setting the same seed again below makes the
  // sprite's own draw repeat it, provided the sprite takes nothing else from the generator first.
  const double t = Display_Random_Integer(0, 100) / 100.0;
  Set_Display_Random_Seed(99);
  TXFile_Object::TSprite_Settings settings;
  settings.Random_Brightness_Start = true;
  settings.Start_Brightness_Color = 0x000A64;  // 0, 10, 100
  settings.End_Brightness_Color = 0xC80A00;    // 200, 10, 0
  model.Add_Bitmap_Effect("Pulse", {0, 0, 0}, settings);
  const auto& brightness = model.Get_Bitmap_Effect(1)->f_current_brightness;
  // One fraction serves all three channels: red rises from 0 by 200 t, green has equal ends and
  // stays at 10, and blue falls from 100 by 100 t. The change is rounded before it is added to the
  // start.
  EXPECT_FLOAT_EQ(brightness[0], static_cast<float>(std::nearbyint(200 * t)));
  EXPECT_FLOAT_EQ(brightness[1], 10);
  EXPECT_FLOAT_EQ(brightness[2], static_cast<float>(100 + std::nearbyint(-100 * t)));
  EXPECT_EQ(Get_Random_State(), game_state);
  // The display generator must have moved on from its seed, which shows that the number was drawn
  // from there.
  EXPECT_NE(Get_Display_Random_State(), 99u);
}

// ---- Effect items ----

struct Pm_Items : Display_Object_Test::Display_Object_Fixture {
  TXFile_Object model{nullptr, nullptr, nullptr};
  // Set in SetUp to the display object the fixture creates. Its show switches and camera decide
  // which items count and how far away they are.
  TDisplay_Object* helper = nullptr;
  void SetUp() override {
    helper = &Create();
    Pm_Add_Effect("Pulse", 1);
    // The groups hold 2 sprites, 3 engine points, 2 lights and 4 firing points, which explains the
    // counts below: 5 is sprites and glows, 9 adds the firing points, 11 adds the lights, and 8 is
    // everything but the glows.
    for (int i = 1; i <= 2; ++i)
      model.Add_Bitmap_Effect("Pulse", {0, 0, static_cast<float>(i)}, {});
    // The glow offset of -9 is far larger than the points' own spacing, so a distance that wrongly
    // included it would stand out.
    for (int i = 1; i <= 3; ++i) model.Add_Engine_Point({0, float(i), 0}, {0, -9, 0}, 0, 1);
    for (int i = 1; i <= 2; ++i) model.Add_Light_Point({float(i), 0, 0});
    for (int i = 1; i <= 4; ++i) model.Add_Firing_Point({0, 0, float(i)}, 0, 900);
  }
  void TearDown() override { Bitmap_Effect_List.reset(); }
};

TEST_F(Pm_Items, Groups_Count_While_Their_Tests_Hold) {
  using G = TXFile_Effect_Group;
  // An item number as the draw would ask for it, with the group and the member within that group,
  // counted from one, that it must lead to.
  struct Pick {
    int number;
    G group;
    int member;
  };
  struct Case {
    const char* name;
    bool glows, flares, arcs, blink_on, lights_enabled;
    int count;
    std::vector<Pick> picks;
  };
  // Numbers run through sprites, glows, lights and firing points in that order, and a group that
  // is not shown takes up none. Number 6 is therefore the first firing point in one row and the
  // first light in another.
  const Case cases[] = {
      {"glows on, flares and arcs off, lights blinked off",
       true,
       false,
       false,
       false,
       true,
       5,
       {{0, G::None, 0},
        {1, G::Sprite, 1},
        {2, G::Sprite, 2},
        {3, G::Engine_Glow, 1},
        {5, G::Engine_Glow, 3},
        {6, G::None, 0}}},
      {"arcs on and lights off: firing points follow the glows",
       true,
       false,
       true,
       false,
       true,
       9,
       {{6, G::Firing_Point, 1}, {9, G::Firing_Point, 4}, {10, G::None, 0}}},
      {"lights on come between glows and firing points",
       true,
       true,
       false,
       true,
       true,
       11,
       {{6, G::Light_Point, 1}, {7, G::Light_Point, 2}, {8, G::Firing_Point, 1}}},
      {"glows off",
       false,
       true,
       true,
       true,
       true,
       8,
       {{3, G::Light_Point, 1}, {5, G::Firing_Point, 1}}},
      {"lights disabled stay out though blinked on",
       true,
       false,
       false,
       true,
       false,
       5,
       {{6, G::None, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // This switch governs the engine glows but not the sprites: in the row with glows off, the
    // first light is still number 3, after two sprites.
    helper->f_show_bitmap_effects = c.glows;
    // Either flares or arcs is enough to bring in the firing points; the row with all four groups
    // has flares on and arcs off.
    helper->f_show_firing_points = c.flares;
    helper->f_show_firing_arcs = c.arcs;
    // The lights need both conditions, blinked on and enabled. The last row has the first without
    // the second and counts no light.
    model.f_blink_on = c.blink_on;
    model.f_lights_enabled = c.lights_enabled;
    EXPECT_EQ(model.Count_Effect_Items(), c.count);
    for (const Pick& p : c.picks) {
      // Picking has to follow the same rules as counting. A number of 0 or one past the count
      // yields no group and member 0.
      const TXFile_Effect_Item item = model.Pick_Effect_Item(p.number);
      EXPECT_EQ(item.Group, p.group) << "item " << p.number;
      EXPECT_EQ(item.Member, p.member) << "item " << p.number;
    }
  }
}

TEST_F(Pm_Items, Distances_From_The_Eye) {
  // Brings in the firing points behind 2 sprites and 3 glows, so they are items 6 to 9. Item 8 is
  // then firing point 3, and item 10 is past the end and gives distance 0.
  helper->f_show_firing_arcs = true;
  helper->Set_Camera({10, 0, 20}, {10, 0, 0}, {0, 1, 0});
  model.Set_Position_Offset(10, 0, 0);
  model.f_starting_offset = {0, 0, 100};  // the points ignore it
  // Needed after the position is set, because the engine and firing points are placed through the
  // cached point matrix.
  model.Update_Cached_Matrices();
  // Sprite 2 is moved onto sprite 1, both 19 from the eye at z 20, so the depth bias alone
  // accounts for the 0.01 between them.
  model.Get_Bitmap_Effect(2)->f_offset_position = {0, 0, 1};
  model.Get_Bitmap_Effect(2)->f_depth_bias = true;
  // Sprites: the model's position plus the offset, 0.01 farther with bias.
  EXPECT_FLOAT_EQ(model.Get_Effect_Item_Distance(1), 19);
  EXPECT_FLOAT_EQ(model.Get_Effect_Item_Distance(2), 19.01f);
  // Engine point 2 at (10, 2, 0): its glow offset is not added.
  EXPECT_FLOAT_EQ(model.Get_Effect_Item_Distance(4), std::sqrt(404.0f));
  // Firing point 3 at (10, 0, 3).
  EXPECT_FLOAT_EQ(model.Get_Effect_Item_Distance(8), 17);
  EXPECT_FLOAT_EQ(model.Get_Effect_Item_Distance(10), 0);
}

// ---- Arcs and glow colours ----

TEST(Placed_Model_Arcs, Spokes_Step_Five_Degrees_Down_From_The_Mirrored_Start) {
  // Start and end are tenths of a degree, the heading is in radians, and the expected spokes are
  // in degrees.
  struct Case {
    const char* name;
    std::int16_t start, end;
    double heading;
    std::vector<double> degrees;  // the spokes, each within 0..360
  };
  // Lists the angles from one limit down to the other in steps of 5, both ends included. The small
  // margin keeps rounding from dropping the last one.
  const auto down = [](double from, double to) {
    std::vector<double> d;
    for (double a = from; a >= to - 1e-9; a -= 5) d.push_back(a);
    return d;
  };
  // A sweep across north needs two runs: 45 down to 0, then 355 down to 320. The value after 0 is
  // 355, so 360 does not appear as a second spoke at the same place.
  std::vector<double> wrapping = down(45, 0);
  for (double a : down(355, 320)) wrapping.push_back(a);
  // Mirroring turns an angle a into 360 - a. From 315 to 45 becomes from 45 down to 315, ending at
  // 320. From 355 to 2.5 becomes from 5 down to 357.5, so 5 and 0 are drawn and the next step,
  // 355, is already past the end. A full circle has 72 spokes.
  const Case cases[] = {
      // The start 0 mirrors to a full turn (the same spoke as 0); the end
      // 90 to 270, where the sweep stops before drawing it.
      {"0 to 90 degrees", 0, 900, 0, down(360, 275)},
      {"across north: 315 to 45 degrees", 3150, 450, 0, wrapping},
      {"an end met in the step below 0", 3550, 25, 0, {5, 0}},
      {"turned by the heading", 0, 900, Pm_Pi / 2, down(90, 0)},
      {"a full circle", 0, 3600, 0, down(360, 5)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TXFile_Object::TArc_Angles angles;
    const int count = TXFile_Object::Firing_Arc_Angles(c.start, c.end, c.heading, angles);
    // Asserted rather than expected, because the loop below reads as many angles as the row lists
    // and entries beyond the returned count carry no meaning.
    ASSERT_EQ(static_cast<std::size_t>(count), c.degrees.size());
    for (std::size_t i = 0; i < c.degrees.size(); ++i)
      EXPECT_NEAR(angles[i] * 180 / Pm_Pi, c.degrees[i], 1e-3) << "spoke " << i + 1;
  }
}

TEST(Placed_Model_Arcs, Glow_Colour_Bytes_Times_One_Or_Ten_Limited) {
  struct Case {
    std::uint32_t glow;
    bool plain;
    std::uint32_t ambient;
  };
  // Times ten, byte 0x28 is 400 and is cut to 255, 0x0A is 100 or 0x64, and 0x01 is 10. 0x19 gives
  // 250, just inside the limit, so it stays 0xFA. The plain form keeps the bytes, and the top byte
  // is 0xFF in every row.
  for (const Case& c : {Case{0x280000, false, 0xFFFF0000u}, Case{0x280A01, true, 0xFF280A01u},
                        Case{0x280A01, false, 0xFFFF640Au}, Case{0x190000, false, 0xFFFA0000u}}) {
    SCOPED_TRACE(testing::Message() << std::hex << c.glow);
    EXPECT_EQ(TXFile_Object::Glow_Ambient_Colour(c.glow, c.plain), c.ambient);
  }
}

// ---- Textures and the model from the cache ----

TEST(Placed_Model_Textures, Names_Collected_And_Surface_Numbers_Taken) {
  TXFile_Object model(nullptr, nullptr, nullptr);
  model.Set_Model(nullptr, nullptr, " \t ", "Over.bmp", "Clear.bmp", 0, false, "", "");
  EXPECT_EQ(model.f_override_texture_name, "");  // a blank model file changes nothing
  // With loading switched off the names are stored but no cache slot is taken, so this works
  // without a framework or a model cache.
  model.Set_Model(nullptr, nullptr, "ships\\hull.x", "", "Clear.bmp", 0, false, "p1", "p2");
  EXPECT_EQ(model.f_model_file, "ships\\hull.x");
  EXPECT_EQ(model.f_picture_name_2, "p2");
  EXPECT_EQ(model.f_model_slot, 0);  // not loaded
  std::vector<std::string> paths;
  TWordList kinds;
  // Each name comes with a kind at the same position, and the two lists have to stay in step. With
  // no model loaded, just the name set on the placed model is listed.
  model.Collect_Texture_Names(paths, kinds);
  ASSERT_EQ(paths, (std::vector<std::string>{"Clear.bmp"}));
  EXPECT_EQ(kinds.Get_Item(1), 1);  // black is transparent
  // An override replaces the transparent name in the list instead of joining it, and its kind is
  // 0.
  model.f_override_texture_name = "Over.bmp";
  paths.clear();
  kinds.Clear();
  model.Collect_Texture_Names(paths, kinds);
  ASSERT_EQ(paths, (std::vector<std::string>{"Over.bmp"}));
  EXPECT_EQ(kinds.Get_Item(1), 0);

  TWordList numbers;
  for (std::uint16_t n : {7, 9, 11}) numbers.Add(n);
  // Names and numbers are paired by position and compared in any letter case: OVER.BMP is second
  // and gives 9, clear.bmp is third and gives 11.
  model.Assign_Textures({"a.bmp", "OVER.BMP", "clear.bmp"}, numbers);
  EXPECT_EQ(model.f_override_texture_number, 9);
  EXPECT_EQ(model.f_transparent_texture_number, 11);
  model.Assign_Textures({"a.bmp"}, numbers);  // names not there: kept
  EXPECT_EQ(model.f_override_texture_number, 9);
}

// A small authored model: one mesh of four vertices, from x 5 to 7.
const char* const Pm_Model_Text = R"(xof 0303txt 0032
Frame Body {
  Mesh Plate {
    4; 5;0;0;, 7;0;0;, 7;1;0;, 5;1;0;;
    1; 4;0,1,2,3;;
    MeshMaterialList { 1; 1; 0;; Material Grey { 0.5;0.5;0.5;1.0;; 1.0; 0;0;0;; 0;0;0;; TextureFilename { "plate.bmp"; } } }
  }
}
)";

struct Pm_Cached : Display_Object_Test::Display_Object_Fixture {
  std::string path;
  void SetUp() override {
    Create();
    // The cache must exist before a placed model loads through it, and TearDown frees it after the
    // test body has destroyed its models.
    Create_Model_Cache(*framework.dx, framework.form);
    path = framework.folder + "/plate.x";
    // The unnamed stream closes at the end of this statement, so the file is complete before any
    // load. Binary mode keeps the line ends as written.
    std::ofstream(path, std::ios::binary) << Pm_Model_Text;
  }
  void TearDown() override { Free_Model_Cache(); }
};

TEST_F(Pm_Cached, Model_Measured_At_Its_Scale_Searched_And_Released) {
  {
    // Lives in its own block so that its destructor runs before the check below that the cache
    // slot is empty.
    TXFile_Object model(framework.dx.get(), &framework.form, nullptr);
    // Set before the model is loaded, so the box and the radius below come out at twice the file's
    // size.
    model.Set_Scale(2, 2, 2);
    model.Set_Model(framework.dx.get(), &framework.form, path, "", "", 0, true, "", "");
    ASSERT_GT(model.f_model_slot, 0);
    EXPECT_EQ(Model_Cache->Reference_Count(model.f_model_slot), 1);
    D3DVECTOR low, high;
    model.Get_Bounding_Box(low, high);
    // Widened from the zero corners: x from 0 to 14 at scale 2.
    EXPECT_TRUE(Pm_Near(low, {0, 0, 0}));
    EXPECT_TRUE(Pm_Near(high, {14, 2, 0}));
    // The farthest corner is (7, 1, 0), at the square root of 50 from the origin, doubled by the
    // scale.
    EXPECT_NEAR(model.f_radius, 2 * std::sqrt(50.0f), 1e-4);

    // Zero on all three axes means unscaled, so with the move by 100 the plate's corners now lie
    // at x 105 and 107.
    model.Set_Scale(0, 0, 0);
    model.Set_Position_Offset(100, 0, 0);
    model.Update_Cached_Matrices();
    D3DVECTOR found{};
    // The corner at (107, 1, 0) is 0.5 from the target. That is beyond 0.3 but within the sum of
    // both distances, 0.6. With 0.2 twice the reach is 0.4, and the same corner is missed.
    EXPECT_TRUE(model.Find_Surface_Point_Near({107, 1.5f, 0}, found, 0.3f, 0.3f));
    EXPECT_TRUE(Pm_Near(found, {107, 1, 0}));
    EXPECT_FALSE(model.Find_Surface_Point_Near({107, 1.5f, 0}, found, 0.2f, 0.2f));

    // A random vertex in the model's own coordinates, drawn for looks.
    Set_Random_Seed(5);
    Set_Display_Random_Seed(3);
    // Takes the number the model will draw, then seeds again so that the model repeats it.
    // Vertices are numbered from one, hence the n - 1 below.
    const std::int32_t n = Display_Random_Integer(1, 4);
    Set_Display_Random_Seed(3);
    D3DVECTOR vertex;
    model.Random_Surface_Point(vertex);
    const D3DVECTOR corners[] = {{5, 0, 0}, {7, 0, 0}, {7, 1, 0}, {5, 1, 0}};
    // The corner is as written in the file, without the position of 100 added, so a caller has to
    // transform it itself.
    EXPECT_TRUE(Pm_Near(vertex, corners[n - 1]));
    EXPECT_EQ(Get_Random_State(), 5u);

    std::vector<std::string> paths;
    TWordList kinds;
    model.Collect_Texture_Names(paths, kinds);
    // With no override the list comes from the loaded model's one material. The name is searched
    // for in lower case because a folder stands before it.
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_NE(Lower_Case_Text(paths[0]).find("plate.bmp"), std::string::npos);
    EXPECT_EQ(kinds.Get_Item(1), 0);
  }
  // The last placed copy gave the model back.
  EXPECT_EQ(Model_Cache->Get_XFile(1), nullptr);
  TXFile_Object empty(nullptr, nullptr, nullptr);
  D3DVECTOR out{1, 1, 1};
  EXPECT_FALSE(empty.Find_Surface_Point_Near({0, 0, 0}, out, 1, 1));
  // Without a model there is no vertex to draw, so the position offset serves as the surface
  // point, while a search simply reports nothing found.
  empty.Set_Position_Offset(4, 5, 6);
  empty.Random_Surface_Point(out);
  EXPECT_TRUE(Pm_Near(out, {4, 5, 6}));
}

}  // namespace

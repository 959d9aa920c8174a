// The sound system: numbered effects, volume levels, the game settings'
// switch, the listener each frame, levels heard by distance and side, and a
// game without a sound device.
#include "Sound_Test_World.h"

namespace {

// The data file's record order fixes the effect numbers from 1 up: fx17 is 1, fx6 is 2 and beam is
// 3. Only beam is 3-D, with distances 5 and 200.
class Sound_Main_Test : public Sound_Test_World {
 protected:
  void SetUp() override {
    Sound_Test_World::SetUp();
    Write_Wave("a.wav", 44100);
    Write_Wave("b.wav", 44100);
    Write_Wave("beam.wav", 44100);
    Write_Data_File(Record("fx17", "a.wav", 20, 200, false) +
                    Record("fx6", "b.wav", 20, 200, false) +
                    Record("beam", "beam.wav", 5, 200, true));
  }
  // The effect of the only queued request.
  int Queued_Effect() const {
    // The result is -1 for an empty queue and also for two or more requests, so a caller has to
    // clear the queue between plays.
    if (Master_Sound_List->Get_Queue_Count() != 1) return -1;
    int effect = 0, slot = 0;
    // Queue entries count from 1. The effect number is packed in the sound id together with the
    // slot, so it has to be split out.
    TSound_List::Split_Sound_Id(Master_Sound_List->Get_Queued(1).Sound_Id, effect, slot);
    return effect;
  }
};

TEST_F(Sound_Main_Test, Effect_Numbers_Name_Their_Entries) {
  // The cases sit at the edges of each range. From 9 to 22 the key is the number plus 8 (9 gives
  // fx17, 22 gives fx30); from 23 to 30 it is the number minus 17 (23 gives fx6, 30 gives fx13).
  struct Case {
    int number;
    std::string name;
  } cases[] = {{1, "fx1"},   {5, "fx5"},   {6, ""},     {7, ""},      {8, ""},
               {9, "fx17"},  {22, "fx30"}, {23, "fx6"}, {30, "fx13"}, {31, "fx31"},
               {39, "fx39"}, {40, ""},     {0, ""},     {-1, ""}};
  for (const Case& c : cases) EXPECT_EQ(Sound_Effect_Name(c.number), c.name) << c.number;
  // Without a string table the name has to come back empty instead of the lookup failing.
  Main_Strings.reset();
  EXPECT_EQ(Sound_Effect_Name(9), "");
}

TEST_F(Sound_Main_Test, Play_Sound_Effect_Queues_The_Named_Effect) {
  Start_Sound();
  // Number 9 reads as fx17, the first record, and 23 as fx6, the second. Numbers 6 and 40 have an
  // empty name, and 1 gives fx1, which no record carries.
  struct Case {
    int number;
    int effect;  // -1: nothing queued
  } cases[] = {{9, 1}, {23, 2}, {6, -1}, {40, -1}, {1, -1}};
  for (const Case& c : cases) {
    Play_Sound_Effect(c.number, 0);
    EXPECT_EQ(Queued_Effect(), c.effect) << c.number;
    Master_Sound_List->Clear_Queue();
  }
  // Two plain plays of one effect both stay queued, each with its own volume. The Once call after
  // them finds the effect already waiting and adds nothing.
  Play_Sound_Effect(9, -300);
  Play_Sound_Effect(9, 0);
  EXPECT_EQ(Master_Sound_List->Get_Queue_Count(), 2);
  EXPECT_EQ(Master_Sound_List->Get_Queued(1).Volume, -300);
  Play_Sound_Effect_Once(9, 0);
  EXPECT_EQ(Master_Sound_List->Get_Queue_Count(), 2);
}

TEST_F(Sound_Main_Test, Volume_Levels) {
  struct Case {
    int level;
    std::int32_t volume;
  } cases[] = {{0, -10000}, {20, -2000}, {40, -1000}, {50, -1000},
               {60, -500},  {80, -250},  {100, 0},    {7, 0}};
  for (const Case& c : cases) {
    // Level 7 has no row of its own in the scale, so the volume is put at 0 first and must still
    // be 0 afterwards.
    if (c.level == 7) Sound_Effects_Volume = 0;
    Set_Sound_Volume_Level(c.level);
    EXPECT_EQ(Sound_Effects_Volume, c.volume) << c.level;
  }
}

TEST_F(Sound_Main_Test, The_Game_Settings_Switch_Turns_Everything_Off) {
  // The load still reports success with effects switched off, but makes no list, and a 3-D play
  // then answers with id 0.
  Game_Settings->Sound_Effects_On = false;
  EXPECT_TRUE(Load_All_Sound_Effects());
  EXPECT_FALSE(Master_Sound_List);
  Sound_Intialize_Sound_System();
  EXPECT_FALSE(DXSound);
  EXPECT_EQ(Play_3D_Sound_Effect("beam", 0, {1, 0, 0}, {}), 0);
}

TEST_F(Sound_Main_Test, Requests_Wait_Until_The_Sound_Is_Active_And_The_Listener_Turns) {
  // Start_Sound is not used here because it would also make the sound active; the request has to
  // survive one frame while it is not.
  Sound_Intialize_Sound_System();
  ASSERT_TRUE(Load_All_Sound_Effects());
  Play_Sound_Effect(9, 0);
  Frame();
  EXPECT_EQ(Master_Sound_List->Get_Queue_Count(), 1);
  Set_Sound_Active(true);
  Set_3D_Sound_Listener({0, 0, 1}, {0, 1, 0}, {1, 2, 3}, {0, 0, 0});
  EXPECT_EQ(Master_Sound_List->Get_Queue_Count(), 0);
  DS3DLISTENER listener;
  ASSERT_EQ(device->Listener_GetAllParameters(IDSB_3D_Listener, listener), DS_OK);
  // The front vector's z changes sign on its way to the device (1 becomes -1), while the
  // position's z stays 3.
  EXPECT_FLOAT_EQ(listener.vOrientFront.z, -1);
  EXPECT_FLOAT_EQ(listener.vOrientTop.y, 1);
  EXPECT_FLOAT_EQ(listener.vPosition.z, 3);
  EXPECT_DOUBLE_EQ(Listener_Position.y, 2);
}

TEST_F(Sound_Main_Test, The_Level_Heard_Falls_With_Distance_And_Follows_The_Side) {
  Start_Sound();
  Frame();
  struct Heard {
    double left, right;
  };
  auto hear = [&](D3DVECTOR where) {
    // Dropping the earlier capture limits Level to this one sound. The 4410 frames rendered are a
    // tenth of the wave, so the sound is still playing when it is stopped, and the frame after the
    // stop keeps it out of the next measurement.
    device->Captured.clear();
    const TSound_Id id = Play_3D_Sound_Effect("beam", 0, where, {});
    EXPECT_NE(id, 0);
    Frame();
    device->Render(4410);
    Stop_3D_Sound_Effect(id);
    Frame();
    return Heard{Level(0), Level(1)};
  };
  const Heard near = hear({0, 0, 10}), far = hear({0, 0, 100});
  EXPECT_GT(near.left, 0);
  EXPECT_LT(far.left, near.left * 0.5);
  EXPECT_LT(far.right, near.right * 0.5);
  const Heard one_side = hear({50, 0, 0}), other_side = hear({-50, 0, 0});
  // Which side is louder is left open; mirroring the position must swap the two channels, to
  // within one sample unit.
  EXPECT_NE(one_side.left > one_side.right, other_side.left > other_side.right);
  EXPECT_NEAR(one_side.left, other_side.right, 1.0);
}

TEST_F(Sound_Main_Test, Without_A_Sound_Device_Everything_Runs_Silent) {
  for (bool null_device : {true, false}) {
    // SetUp handed the capture device over to the backend, so the fixture's device pointer must
    // not be used once this call has replaced it.
    Set_Sound_Backend(null_device ? Make_Null_Sound_Device() : nullptr);
    Start_Sound();
    EXPECT_FALSE(DXSound);
    Play_Sound_Effect(9, 0);
    EXPECT_EQ(Master_Sound_List->Get_Queue_Count(), 0);
    EXPECT_EQ(Play_3D_Sound_Effect("beam", 0, {1, 0, 0}, {}), 0);
    Frame();
    Sound_Start_Music("none.ogg");
    for (int n = 0; n < 30; ++n) Sound_Music_Fade_Music_If_Needed(150);
    EXPECT_FALSE(Sound_Music_Is_Music_Playing());
    // Freeing inside the loop lets the second round start from nothing; TearDown frees once more.
    Sound_Free_Sound_System();
  }
}

}  // namespace

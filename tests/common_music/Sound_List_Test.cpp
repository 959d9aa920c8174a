// The sound list: its data file, slots, the queue with Once, hearing
// distance, 3-D distances under the list volume, and ids that go stale.
#include "Sound_Test_World.h"

namespace {

class Sound_List_Test : public Sound_Test_World {
 protected:
  void SetUp() override {
    Sound_Test_World::SetUp();
    Write_Wave("click.wav", 4410);
    Write_Wave("long.wav", 441000);
    Write_Wave("beam.wav", 44100);
    Write_Data_File(Record("Click", "click.wav", 20, 200, false) +
                    Record("Long", "long.wav", 20, 200, false) +
                    Record("Beam", "BEAM.wav", 20, 200, true));
  }
  TSound_List& List() { return *Master_Sound_List; }
};

TEST_F(Sound_List_Test, The_Data_File_Gives_Effects_By_Name) {
  Write_Data_File(
      Record("Laser", "laser.wav", 10, 100, false) + Record("Zap", "LASER.WAV", 30, 300, true) +
      Record("Skipped", "skip.wav", 1, 2, false, 0) + Record("", "noname.wav", 1, 2, false) +
      "Name := Bare\nFile := bare.wav\nCount := 2\n\n");
  Start_Sound();
  ASSERT_EQ(List().Get_Effect_Count(), 2);
  const TSound_Effect& laser = List().Get_Effect(1);
  EXPECT_EQ(laser.Names, (std::vector<std::string>{"laser", "zap"}));
  EXPECT_EQ(laser.File, "laser.wav");
  // The later record's distances and 3-D flag win.
  EXPECT_EQ(laser.Min_Distance, 30);
  EXPECT_EQ(laser.Max_Distance, 300);
  EXPECT_TRUE(laser.Is_3D);
  for (const char* name : {"LASER", "zap", "ZaP"}) EXPECT_EQ(List().Find_Effect(name), 1) << name;
  EXPECT_EQ(List().Find_Effect("skipped"), 0);
  const TSound_Effect& bare = List().Get_Effect(2);
  EXPECT_EQ(bare.Min_Distance, 0);
  EXPECT_EQ(bare.Max_Distance, 0);
  EXPECT_FALSE(bare.Is_3D);
}

TEST_F(Sound_List_Test, With_Every_Slot_Playing_A_Play_Finds_None_After_61_Tries) {
  Start_Sound();
  Debug_Flags[2] = true;
  ASSERT_EQ(List().Get_Slot_Count(), 30);
  for (int n = 0; n < 30; ++n) List().Play_Sound("long", 0, -1);
  EXPECT_EQ(List().Get_Queue_Count(), 30);
  Frame();
  List().Play_Sound("long", 0, -1);
  EXPECT_EQ(List().Get_Last_Slot_Tries(), 61);
  EXPECT_EQ(List().Get_Queue_Count(), 0);
  EXPECT_NE(Debug_Log_Text().find("ERROR: No Sound Buffer slot found!"), std::string::npos);
  // Once they have played out, the next play finds a slot at once.
  device->Render(441000);
  List().Play_Sound("long", 0, -1);
  EXPECT_EQ(List().Get_Last_Slot_Tries(), 1);
  EXPECT_EQ(List().Get_Queue_Count(), 1);
}

TEST_F(Sound_List_Test, Once_Drops_A_Second_Play_In_The_Same_Frame) {
  Start_Sound();
  struct Case {
    int once;
    int queued;
  } cases[] = {{0, 1}, {5, 1}, {-1, 2}};
  for (const Case& c : cases) {
    List().Play_Sound("click", 0, c.once);
    List().Play_Sound("click", 0, c.once);
    EXPECT_EQ(List().Get_Queue_Count(), c.queued) << c.once;
    Frame();
  }
  // Another effect in the queue does not stop it.
  List().Play_Sound("long", 0, -1);
  List().Play_Sound("click", 0, 0);
  EXPECT_EQ(List().Get_Queue_Count(), 2);
}

TEST_F(Sound_List_Test, Sounds_Beyond_Hearing_Are_Not_Started) {
  Start_Sound();
  EXPECT_NE(List().Play_3D_Sound("beam", 0, {200, 0, 0}, {}, 200.0), 0);
  EXPECT_EQ(List().Get_Queue_Count(), 1);
  EXPECT_EQ(List().Play_3D_Sound("beam", 0, {200.5f, 0, 0}, {}, 200.5), 0);
  EXPECT_EQ(List().Get_Queue_Count(), 1);
  EXPECT_EQ(List().Play_3D_Sound("nothing", 0, {}, {}, 1.0), 0);
  EXPECT_EQ(List().Get_Queue_Count(), 1);
}

TEST_F(Sound_List_Test, The_List_Volume_Scales_The_3D_Distances) {
  Start_Sound();
  struct Case {
    std::int32_t volume;
    int mode;
    float min, max;
  } cases[] = {{0, 0, 20, 200}, {-2000, 0, 16, 160}, {-2000, 1, 8, 160}, {-5000, 0, 10, 100}};
  for (const Case& c : cases) {
    Sound_Effects_Volume = c.volume;
    Frame();  // the list takes the effects volume
    const TSound_Id id = List().Play_3D_Sound("beam", c.mode, {5, 0, 0}, {}, 5.0);
    Frame();
    int effect = 0, slot = 0;
    TSound_List::Split_Sound_Id(id, effect, slot);
    DS3DBUFFER parameters;
    ASSERT_EQ(device->GetAllParameters(List().Get_Slot_Buffer(slot), parameters), DS_OK);
    EXPECT_FLOAT_EQ(parameters.flMinDistance, c.min) << c.volume << " " << c.mode;
    EXPECT_FLOAT_EQ(parameters.flMaxDistance, c.max) << c.volume << " " << c.mode;
  }
}

TEST_F(Sound_List_Test, A_Moved_Sound_Starts_When_It_Never_Did_And_A_Stale_Id_Touches_Nothing) {
  device->Max_Hw3D_Static_Buffers = 2;  // two slots make a slot come round again soon
  Start_Sound();
  ASSERT_EQ(List().Get_Slot_Count(), 2);
  const TSound_Id first = List().Update_3D_Sound_Position("beam", 0, 5.0, {5, 0, 0}, {}, 0);
  EXPECT_NE(first, 0);
  EXPECT_EQ(List().Get_Queue_Count(), 1);
  Frame();
  device->Render(44100);  // the beam plays out: its slot is free again
  const TSound_Id other = List().Play_3D_Sound("beam", 0, {5, 0, 0}, {}, 5.0);
  const TSound_Id newer = List().Play_3D_Sound("beam", 0, {-5, 0, 0}, {}, 5.0);
  Frame();
  int effect = 0, slot_first = 0, slot_newer = 0;
  TSound_List::Split_Sound_Id(first, effect, slot_first);
  TSound_List::Split_Sound_Id(newer, effect, slot_newer);
  ASSERT_EQ(slot_first, slot_newer);
  ASSERT_NE(first, newer);
  // The old id neither stops nor moves the sound now in its slot.
  List().Stop_3D_Sound(first);
  EXPECT_EQ(List().Get_Queue_Count(), 0);
  const TSound_Id again = List().Update_3D_Sound_Position("beam", 0, 5.0, {9, 0, 0}, {}, first);
  EXPECT_NE(again, first);
  Frame();
  std::uint32_t status = 0;
  device->GetStatus(List().Get_Slot_Buffer(slot_newer), status);
  EXPECT_TRUE(status & DSBSTATUS_PLAYING);
  // A current id moves its sound, or stops it beyond hearing.
  EXPECT_EQ(List().Update_3D_Sound_Position("beam", 0, 5.0, {1, 0, 0}, {}, other), other);
  EXPECT_TRUE(List().Get_Queued(1).Update);
  EXPECT_EQ(List().Update_3D_Sound_Position("beam", 0, 300.0, {300, 0, 0}, {}, other), other);
  EXPECT_TRUE(List().Get_Queued(2).Stop);
}

}  // namespace

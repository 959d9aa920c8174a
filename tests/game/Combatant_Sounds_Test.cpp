// The combat pieces' sounds through the screen's presenter into a capture
// sound device: a beam's loop starts, follows the beam from one side of the
// listener to the other and stops at its end; an explosion sounds once, at
// its place; a background combat plays nothing.
#include <memory>
#include <vector>

#include "combat/Combat_Screen_Presenter.h"
#include "combat_model/CombatObj_Effects.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Combat_Shot_Beam.h"
#include "common_music/Sound_Test_World.h"
#include "gamedata/Datafile_BitmapEffects.h"

namespace {

// The 2205 frames of boom.wav count as 50 ms below, so one capture of 4410 frames is 100 ms, twice
// the length of that sound.
constexpr std::uint32_t Sounds_Frames = 4410;

class Combat_Piece_Sounds : public Sound_Test_World {
 protected:
  // The wave files and their records are written before Start_Sound. The presenter goes in last,
  // once the combat values and lists exist.
  void SetUp() override {
    Sound_Test_World::SetUp();
    Write_Wave("hum.wav", 44100);
    Write_Wave("boom.wav", 2205);
    Write_Data_File(Record("Hum", "hum.wav", 10, 1000, true) +
                    Record("Boom", "boom.wav", 10, 1000, true));
    Start_Sound();
    Frame();
    ASSERT_TRUE(Init_Global_Combat_Values(0, 0, false, false, true, 0, 0, 0, true));
    Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
    Bitmap_Effect_List = std::make_unique<TBitmap_Effect_List>();
    Set_Combat_Presenter(std::make_unique<TCombat_Screen_Presenter>(nullptr));
  }
  // The presenter is dropped first, while the pieces and the sound world still exist; the base
  // class goes last.
  void TearDown() override {
    Set_Combat_Presenter(nullptr);
    Combat_Draw_Object_List.reset();
    Bitmap_Effect_List.reset();
    Clear_Global_Combat_Values();
    Sound_Test_World::TearDown();
  }
  // A ship at the point; with a model, firing points follow it.
  TCombat_Draw_Object& Add_Piece(const TVector3& at, bool with_model = false) {
    auto piece = std::make_unique<TCombat_Draw_Object>(Combat_Piece_Kind::Ship);
    if (with_model) {
      auto model = std::make_unique<TXFile_Object_Placement>();
      model->f_radius = 2;
      piece->Add_Model(std::move(model), 0);
    }
    piece->Set_Position(at);
    piece->Frame_Move();
    // The reference is taken before the pointer is moved away. The piece itself stays where it is
    // on the heap, so the reference holds as long as the list keeps the piece.
    TCombat_Draw_Object& added = *piece;
    Combat_Draw_Object_List->Add_Piece(std::move(piece), 0);
    return added;
  }
  // One step of the piece and what the device mixed during it.
  struct THeard {
    double left = 0, right = 0;
  };
  // The order matters: the piece moves on, Frame runs, and the old capture is cleared before
  // rendering, so the levels hold this step alone. The captured length is fixed and does not
  // depend on ms.
  THeard Step(TCombat_Draw_Object& piece, double ms) {
    piece.Timer_Step(ms);
    Frame();
    device->Captured.clear();
    device->Render(Sounds_Frames);
    return {Level(0), Level(1)};
  }
};

TEST_F(Combat_Piece_Sounds, ABeamsLoopStartsFollowsTheBeamAndStopsAtItsEnd) {
  TCombat_Draw_Object& firer = Add_Piece({40, 0, 10}, true);
  TCombat_Draw_Object& target = Add_Piece({40, 60, 10});
  auto made = std::make_unique<TCombatObj_Weapon_Beam>();
  // The list takes the beam over further down, so the test keeps a reference to go on stepping and
  // reading it.
  TCombatObj_Weapon_Beam& beam = *made;
  beam.Set_Position(firer.Position);
  TCombat_Weapon_Rec weapon;
  weapon.Sound_File = "Hum";
  weapon.Beam_Duration = 1000;
  beam.Fire_Weapon_Record(firer.Piece_Id, target.Piece_Id, false, weapon);
  beam.Set_Firing_Point({0, 0, 0}, 1, true);
  Combat_Draw_Object_List->Add_Piece(std::move(made), 0);
  ASSERT_NE(beam.Sound_Handle, 0) << "the loop started when the beam was fired";
  const THeard one_side = Step(beam, 20);
  EXPECT_GT(one_side.left + one_side.right, 100);
  // Moving the firer from x = 40 to x = -40 takes it across to the listener's other side.
  firer.Set_Position({-40, 0, 10});
  firer.Frame_Move();
  Step(beam, 20);  // the beam's start moves to the firer at the end of its step
  const THeard other_side = Step(beam, 20);
  EXPECT_GT(other_side.left + other_side.right, 100);
  // The louder channel has to change between the two captures; which side comes first is left
  // open.
  EXPECT_NE(one_side.left > one_side.right, other_side.left > other_side.right)
      << "the sound moved with the beam's start";
  // A quarter of 1000 ms is 250 ms. Three steps have used 60 ms, so about ten more should end the
  // beam; the limit of 20 keeps a beam that does not finish from looping forever.
  for (int n = 0; n < 20 && !beam.Finished; ++n) Step(beam, 20);
  ASSERT_TRUE(beam.Finished) << "a missed beam lasts a quarter of its 1000 ms";
  EXPECT_EQ(beam.Sound_Handle, 0);
  const THeard after = Step(beam, 20);
  EXPECT_LT(after.left + after.right, 1) << "the loop stopped with the beam";
}

TEST_F(Combat_Piece_Sounds, AnExplosionSoundsOnceAtItsPlace) {
  auto effect = std::make_unique<TBitmap_Effect>();
  effect->Name = "Blast";
  effect->Sound_File = "Boom";
  effect->Frame_Time = 50;
  effect->Frames.assign(10, {0, 0, 1, 1});
  Bitmap_Effect_List->Add(std::move(effect));
  TCombat_Draw_Object& source = Add_Piece({0, 0, 0});
  std::vector<THeard> sides;
  // Both explosions come from one source piece at the origin, so a difference between the sides
  // must come from the explosion's own place.
  for (const float x : {60.0f, -60.0f}) {
    const std::int32_t id = source.Create_Explosion(1, {x, 0, 10}, 0, false, 0, 0, 0, {0, 0, 0});
    TCombat_Draw_Object* blast = Combat_Draw_Object_List->Get_Piece_By_Id(id);
    ASSERT_NE(blast, nullptr);
    sides.push_back(Step(*blast, 20));
    EXPECT_GT(sides.back().left + sides.back().right, 100) << x;
    // The first capture already outlasts the 2205 frames of the sound. This step is not measured;
    // the next one must be silent, which would fail if the sound were started again.
    Step(*blast, 20);
    const THeard later = Step(*blast, 20);
    EXPECT_LT(later.left + later.right, 1) << "once: 50 ms of sound, not again";
  }
  EXPECT_NE(sides[0].left > sides[0].right, sides[1].left > sides[1].right)
      << "each heard from the side it is on";
}

TEST_F(Combat_Piece_Sounds, ABackgroundCombatPlaysNothing) {
  // Takes away the presenter that SetUp installed, as a background combat has no screen.
  Set_Combat_Presenter(nullptr);
  Combat_Is_Background = true;
  TCombat_Draw_Object& firer = Add_Piece({40, 0, 10});
  TCombat_Draw_Object& target = Add_Piece({40, 60, 10});
  TCombatObj_Weapon_Beam beam;
  TCombat_Weapon_Rec weapon;
  // The same sound is heard in the beam test above, so silence here does not come from a missing
  // sound.
  weapon.Sound_File = "Hum";
  beam.Fire_Weapon_Record(firer.Piece_Id, target.Piece_Id, false, weapon);
  // Handle 0 means no sound was started; the capture below checks the same at the device.
  EXPECT_EQ(beam.Sound_Handle, 0);
  const THeard heard = Step(beam, 20);
  EXPECT_LT(heard.left + heard.right, 1);
}

}  // namespace

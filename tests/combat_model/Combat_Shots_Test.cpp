// Shots and effect pieces: the contact test with shields and cores, bolts
// that miss, torpedoes losing their target or intercepted, damage by the
// distance flown, beams dealing once, explosion frames, ring growth,
// delayed sounds, effects that show nothing, and a scripted exchange that
// plays the same twice.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "combat_model/CombatObj_Effects.h"
#include "combat_model/Combat_Armed_Fixture.h"
#include "combat_model/Combat_Shot_Beam.h"
#include "combat_model/Combat_Shot_Projectiles.h"
#include "empire/VehicleDesign_Component.h"
#include "turn/GameSaveLoad.h"

namespace {

using namespace Combat_Piece_Kind;

// A piece whose shields the test sets.
struct TShielded_Piece : TCombat_Draw_Object {
  explicit TShielded_Piece(std::uint8_t type) : TCombat_Draw_Object(type) {}
  // The contact test asks a piece for its shields through this virtual call, so a plain field is
  // enough to stand in for a ship's shields.
  float Get_Shields() const override { return Shields; }
  float Shields = 0;
};

// The tests fire through the first ship, Pieces[0], mostly at the second, Pieces[1], and judge the
// result by the hits and damage that ship has counted and by the lines in the combat log. Shots
// are deleted when they end, so tests keep a shot's id and look it up again.
class Combat_Shots : public Combat_Armed {
 protected:
  // A bitmap effect of our own in the combat's effect group.
  static std::int16_t Add_Effect(int frames, int frame_time, const std::string& sound = {}) {
    auto effect = std::make_unique<TBitmap_Effect>();
    effect->Group = 2;
    effect->Name = "Test Effect";
    effect->Width = 8;
    effect->Height = 4;
    effect->Frame_Time = frame_time;
    effect->Sound_File = sound;
    // Every frame shows the same rectangle; only the number of frames and their time matter to
    // these tests.
    effect->Frames.assign(std::size_t(frames), {0, 0, 1, 1});
    Bitmap_Effect_List->Add(std::move(effect));
    // Effects are numbered from 1, so the count after adding is the number of the new effect.
    return std::int16_t(Bitmap_Effect_List->Count());
  }

  // The shot weapon n of the first ship fires at the piece.
  TCombat_Draw_Object* Fire(std::int32_t n, std::int32_t target_id, bool hit, std::uint8_t type) {
    // The pieces of the type are counted before and after, and the new shot is the last of them.
    // Null means that firing added none, so the caller checks the pointer before using it.
    const std::size_t before = Pieces_Of(type).size();
    EXPECT_TRUE(
        Pieces[0]->Fire_Weapon(n, target_id, 0, false, hit, false, 0, {}, Pieces[0]->Position));
    const std::vector<TCombat_Draw_Object*> shots = Pieces_Of(type);
    return shots.size() > before ? shots.back() : nullptr;
  }

  // Steps until the piece is gone; false when it outlives the steps.
  static bool Step_Until_Gone(std::int32_t id, int steps, double ms = 50) {
    for (int n = 0; n < steps; ++n) {
      Step(ms);
      // Looked up by id each time, as a pointer to the piece would be left dangling once it is
      // deleted. With the default 50 ms, 100 steps allow 5 s.
      if (!Combat_Draw_Object_List->Get_Piece_By_Id(id)) return true;
    }
    return false;
  }
};

TEST_F(Combat_Shots, ContactNeedsTheModelOrTheCoreAndShieldsStopAShotWhereItIs) {
  Open_Combat({"Mass Driver I"}, {"Plate Armour I"});
  struct Case {
    std::uint8_t type;
    float distance, shields;
    bool shield_test, hit, shielded;
  };
  // The target's radius is 10. At 9 with no shields a shot passes, and with shields of 5 it is
  // stopped; with the shield test off it passes again, and at 11 it is outside the shields. At 4
  // the model of a ship is struck but a planet is not; a planet has to be struck near its centre,
  // here at 0.5.
  for (const Case& c :
       {Case{Ship, 9, 0, true, false, false}, Case{Ship, 4, 0, true, true, false},
        Case{Planet, 4, 0, true, false, false}, Case{Planet, 0.5f, 0, true, true, false},
        Case{Ship, 9, 5, true, true, true}, Case{Ship, 9, 5, false, false, false},
        Case{Ship, 11, 5, true, false, false}}) {
    TShielded_Piece target(c.type);
    target.Add_Model(Test_Line_Model(1), 0);
    target.Radius = 10;
    target.Shields = c.shields;
    TTest_Piece mover(Bolt);
    mover.Radius = 0.1f;
    mover.Set_Position({c.distance, 0, 0});
    // Filled with a point the mover never stands on, so that the check below passes only if the
    // contact was really written.
    TVector3 contact{-1, -1, -1};
    bool shielded = false;
    EXPECT_EQ(mover.Test_Hit_Space(target, contact, 50, c.shield_test, shielded), c.hit)
        << int(c.type) << " " << c.distance << " " << c.shields;
    EXPECT_EQ(shielded, c.shielded);
    if (c.shielded) {
      EXPECT_EQ(contact, mover.Position);
    }
  }
}

TEST_F(Combat_Shots, AMissedBoltDealsNothingAndAHitDamagesTheShip) {
  Open_Combat({"Mass Driver I"}, {"Plate Armour I"});
  TArmed_Ship_Piece& target = *Pieces[1];
  const float structure = target.Get_Current_Structure();
  // The miss comes first because Hits is never reset: it must still be 0 after the first bolt and
  // 1 after the second.
  for (bool hit : {false, true}) {
    TCombat_Draw_Object* bolt = Fire(1, target.Piece_Id, hit, Bolt);
    ASSERT_TRUE(bolt);
    const auto& shot = static_cast<const TCombatObj_Weapon_Bolt&>(*bolt);
    EXPECT_EQ(shot.Straight, !hit);
    // The id is read while the bolt still exists; neither bolt nor shot may be used after the
    // steps that delete it.
    const std::int32_t id = bolt->Piece_Id;
    ASSERT_TRUE(Step_Until_Gone(id, 100)) << hit;
    EXPECT_EQ(target.Hits, hit ? 1 : 0);
  }
  EXPECT_GT(target.Damage_Taken, 0);
  EXPECT_LT(target.Get_Current_Structure(), structure);  // through the ship's damage routine
  EXPECT_EQ(Count_Lines("explosion"), 2u);
}

TEST_F(Combat_Shots, ATorpedoWhoseTargetDiedExplodesOnItsNextStep) {
  Open_Combat({"Plasma Torpedo I"}, {"Plate Armour I"});
  TCombat_Draw_Object* torpedo = Fire(1, Pieces[1]->Piece_Id, true, Torpedo);
  ASSERT_TRUE(torpedo);
  const std::int32_t id = torpedo->Piece_Id;
  // Queueing only marks the target, and the second call removes it, so the torpedo meets a missing
  // target on its very next step.
  Combat_Draw_Object_List->Queue_Delete(Pieces[1]->Piece_Id);
  Combat_Draw_Object_List->Delete_All_Queued_Objects();
  Step(50);
  EXPECT_FALSE(Combat_Draw_Object_List->Get_Piece_By_Id(id));
  // The id in the line ties the explosion to this torpedo.
  EXPECT_EQ(Count_Lines("explosion " + std::to_string(id)), 1u);
}

TEST_F(Combat_Shots, AnInterceptedTorpedoArrivesAndDealsNothing) {
  Open_Combat({"Plasma Torpedo I"}, {"Mass Driver I"});
  auto* torpedo =
      static_cast<TCombatObj_Weapon_Torpedo*>(Fire(1, Pieces[1]->Piece_Id, true, Torpedo));
  ASSERT_TRUE(torpedo);
  const std::int32_t id = torpedo->Piece_Id;
  // The second ship fires at the torpedo's id as it would at a ship. A shot that is to hit marks
  // the torpedo as intercepted at the moment of firing, before the bolt gets there.
  ASSERT_TRUE(Pieces[1]->Fire_Weapon(1, id, 0, false, true, false, 0, {}, Pieces[1]->Position));
  EXPECT_TRUE(torpedo->Intercepted);
  // The bolts are taken away so that the torpedo flies on to its target, and the missing hit is
  // due to the mark alone.
  for (TCombat_Draw_Object* bolt : Pieces_Of(Bolt)) bolt->Queue_For_Deletion();
  ASSERT_TRUE(Step_Until_Gone(id, 400));
  EXPECT_EQ(Pieces[1]->Hits, 0);
  EXPECT_EQ(Count_Lines("explosion " + std::to_string(id)), 1u);
}

TEST_F(Combat_Shots, DamageIsRolledAtTheDistanceFlown) {
  Open_Combat({"Plasma Torpedo I"}, {"Plate Armour I"});
  TArmed_Ship_Piece& target = *Pieces[1];
  const TCombat_Weapon_Rec w = Pieces[0]->Get_Weapon(1);
  ASSERT_GT(w.Range, 30);
  // With a range of 60 these are 0, 20, 35 and 60: both ends and a point in each half.
  for (float flown : {0.0f, w.Range / 3, w.Range / 2 + 5, w.Range}) {
    auto* torpedo =
        static_cast<TCombatObj_Weapon_Torpedo*>(Fire(1, target.Piece_Id, false, Torpedo));
    ASSERT_TRUE(torpedo);
    // The distance flown is set by hand and the torpedo put on its target, so the damage must
    // follow Travelled and not the gap between the ships. It strikes although it was fired as a
    // miss.
    torpedo->Travelled = flown;
    torpedo->Set_Position(target.Position);
    target.Damage_Taken = 0;
    // One millisecond is enough for the contact and adds next to nothing to the distance set
    // above.
    Step(1);
    std::int32_t minimum = 0, maximum = 0;
    w.Design_Component->Get_Damage_At_Range(1, flown, minimum, maximum);
    // The damage is a roll, so only its limits at that distance can be checked. Damage_Taken is
    // cleared for each shot, while Hits adds up to the four shots.
    EXPECT_GE(target.Damage_Taken, float(minimum)) << flown;
    EXPECT_LE(target.Damage_Taken, float(maximum)) << flown;
  }
  EXPECT_EQ(target.Hits, 4);
}

TEST_F(Combat_Shots, TorpedoStructureRoundsItsHitPointsUp) {
  struct Case {
    float hit_points, structure;
  };
  // 3.2 becomes 4 and a whole 3.0 stays 3, but 0.05 gives 0 and not 1: a tiny remainder does not
  // keep a torpedo alive.
  for (const Case& c : {Case{3.2f, 4}, Case{3.0f, 3}, Case{0, 0}, Case{0.05f, 0}}) {
    TCombatObj_Weapon_Torpedo torpedo;
    torpedo.Hit_Points = c.hit_points;
    EXPECT_EQ(torpedo.Get_Current_Structure(), c.structure) << c.hit_points;
  }
}

TEST_F(Combat_Shots, ABeamDealsItsDamageOnceAndLastsByItsRecord) {
  Open_Combat({"Laser Beam I"}, {"Plate Armour I"});
  struct Case {
    std::int32_t duration;
    bool hit;
    float lasts;
  };
  // A record without a duration gives 1000 ms, and a beam that misses lasts a quarter of the time:
  // 1000 becomes 250 and 1200 becomes 300.
  for (const Case& c :
       {Case{0, true, 1000}, Case{0, false, 250}, Case{1200, true, 1200}, Case{1200, false, 300}}) {
    TCombatObj_Weapon_Beam beam;
    // A copy, so the durations tried here do not change the weapon that is fired for real below.
    TCombat_Weapon_Rec w = Pieces[0]->Get_Weapon(1);
    w.Beam_Duration = c.duration;
    beam.Fire_Weapon_Record(Pieces[0]->Piece_Id, Pieces[1]->Piece_Id, c.hit, w);
    EXPECT_FLOAT_EQ(beam.Duration, c.lasts) << c.duration << " " << c.hit;
  }
  TCombat_Draw_Object* beam = Fire(1, Pieces[1]->Piece_Id, true, Beam);
  ASSERT_TRUE(beam);
  ASSERT_TRUE(Step_Until_Gone(beam->Piece_Id, 100));
  // The beam stays in the list over many steps, yet it may count as one hit only.
  EXPECT_EQ(Pieces[1]->Hits, 1);
  EXPECT_GT(Pieces[1]->Damage_Taken, 0);
}

TEST_F(Combat_Shots, ABeamOnAShieldKeepsALoopingGlowUntilItEnds) {
  Open_Combat({"Laser Beam I"}, {"Plate Armour I"});
  TCombat_Draw_Object_List& list = *Combat_Draw_Object_List;
  auto shielded = std::make_unique<TShielded_Piece>(Ship);
  shielded->Shields = 50;
  shielded->Set_Owner_Empire(2);
  shielded->Add_Model(Test_Model(3), 0);
  shielded->Set_Position({20, 0, 0});
  // The piece belongs to the list from here on and the local pointer is null, so it is named by
  // its id.
  const std::int32_t target = list.Add_Piece(std::move(shielded), 0);
  Pieces[0]->Weapons[0].Shield_Hit_Colour = 0xFF;
  Pieces[0]->Weapons[0].Beam_Duration = 1000;
  auto* beam = static_cast<TCombatObj_Weapon_Beam*>(Fire(1, target, true, Beam));
  ASSERT_TRUE(beam);
  EXPECT_TRUE(beam->Target_Shielded);
  const std::int32_t beam_id = beam->Piece_Id;
  // A tenth of the 1000 ms duration is 100 ms, and three steps make 150.
  for (int step = 0; step < 3; ++step) Step(50);  // past the growing tenth
  const std::int32_t glow = beam->Shield_Hit_Id;
  ASSERT_GT(glow, 0);
  auto* hit = dynamic_cast<TCombatObj_ShieldHit*>(list.Get_Piece_By_Id(glow));
  ASSERT_TRUE(hit);
  EXPECT_TRUE(hit->Looping && hit->Following);
  // One line with 0xFF written as 255. That there is exactly one shows that the glow is kept going
  // and not made anew at each step.
  EXPECT_EQ(
      Count_Lines("shield hit 1 " + std::to_string(target) + " 255 1 1 " + std::to_string(glow)),
      1u);
  // 40 steps are 2 s, twice the beam's duration. The glow gets its own 40, as it ends after the
  // beam.
  ASSERT_TRUE(Step_Until_Gone(beam_id, 40));
  EXPECT_TRUE(Step_Until_Gone(glow, 40)) << "the glow finishes its pass and ends";
  EXPECT_EQ(Count_Lines("shield hit"), 1u);
}

TEST_F(Combat_Shots, ACapturePodIsLaunchedOnlyAtATargetAndRecorded) {
  Open_Combat({"Mass Driver I"}, {"Plate Armour I"});
  const std::int32_t target = Pieces[1]->Piece_Id;
  // A target id of 0 means none: the launch is refused and no piece is added.
  EXPECT_FALSE(Pieces[0]->Launch_Capture_Pod(0, 1, 5, 1, {1, 2, 3}, 1));
  EXPECT_TRUE(Pieces_Of(Capture_Pod).empty());
  EXPECT_TRUE(Pieces[0]->Launch_Capture_Pod(target, 1, 5, 1, {1, 2, 3}, 1));
  ASSERT_EQ(Pieces_Of(Capture_Pod).size(), 1u);
  EXPECT_EQ(Pieces_Of(Capture_Pod)[0]->Position, (TVector3{1, 2, 3}));
  EXPECT_EQ(Count_Lines("pod 3 2 1 5 1 1"), 1u);
}

TEST_F(Combat_Shots, ExplosionFramesFollowTheDurationOrOnePass) {
  Open_Combat({"Mass Driver I"}, {"Plate Armour I"});
  struct Case {
    int frames, frame_time;
    float duration;
    std::vector<std::int32_t> shown;  // the frame after each 50 ms step
  };
  // Ten frames over 500 ms take 50 ms each, whatever the frame time of 999 says; at 500 ms the
  // count would reach 11 and stays at 10. With no duration, four frames of 50 ms make one pass of
  // 200 ms. Two frames over 500 ms take 250 each, so the second first shows at the fifth step.
  for (const Case& c :
       {Case{10, 999, 500, {2, 3, 4, 5, 6, 7, 8, 9, 10, 10}}, Case{4, 50, 0, {2, 3, 4, 4}},
        Case{2, 999, 500, {1, 1, 1, 1, 2, 2, 2, 2, 2, 2}}}) {
    const std::int16_t effect = Add_Effect(c.frames, c.frame_time);
    const std::int32_t id = Pieces[0]->Create_Explosion(effect, {}, 0, false, c.duration, 0, 0, {});
    auto& explosion =
        static_cast<TCombatObj_Explosion&>(*Combat_Draw_Object_List->Get_Piece_By_Id(id));
    std::vector<std::int32_t> shown;
    for (std::size_t n = 0; n < c.shown.size(); ++n) {
      ASSERT_TRUE(Combat_Draw_Object_List->Get_Piece_By_Id(id)) << n;
      // The piece is stepped directly and not through the list, so it is not deleted while the
      // reference is in use, even after it has queued itself at the end.
      explosion.Timer_Step(50);
      shown.push_back(explosion.Frame);
    }
    EXPECT_EQ(shown, c.shown) << c.frames;
    Combat_Draw_Object_List->Delete_All_Queued_Objects();
    EXPECT_FALSE(Combat_Draw_Object_List->Get_Piece_By_Id(id)) << c.frames;
  }
}

TEST_F(Combat_Shots, ARingReachesItsEndRadiusAtItsTime) {
  Open_Combat({"Mass Driver I"}, {"Plate Armour I"});
  const std::int16_t effect = Add_Effect(1, 50);
  // Start 10, size 20: end 40 after (30 / 40) x 5000 = 3750 ms.
  const std::int32_t id =
      Pieces[0]->Create_Ring_Explosion("", effect, 0, false, 0, {}, 10, 20, 0xFF);
  auto& ring =
      static_cast<TCombatObj_RingExplosion&>(*Combat_Draw_Object_List->Get_Piece_By_Id(id));
  EXPECT_EQ(ring.End_Radius, 40);
  // 59 steps of 62.5 ms are 3687.5 ms, so the radius is 10 + 30 x 3687.5 / 3750 = 39.5, one step
  // short of the end.
  for (int step = 1; step <= 59; ++step) ring.Timer_Step(62.5);
  // Deleting now proves that the ring has not queued itself early; the same call after the last
  // step must remove it.
  Combat_Draw_Object_List->Delete_All_Queued_Objects();
  ASSERT_TRUE(Combat_Draw_Object_List->Get_Piece_By_Id(id));
  EXPECT_FLOAT_EQ(ring.Radius, 39.5f);
  EXPECT_TRUE(Combat_Draw_Object_List->Shots_In_Flight());  // a ring keeps the combat open
  ring.Timer_Step(62.5);
  EXPECT_EQ(ring.Radius, 40);
  Combat_Draw_Object_List->Delete_All_Queued_Objects();
  EXPECT_FALSE(Combat_Draw_Object_List->Get_Piece_By_Id(id));
  EXPECT_EQ(Count_Lines("ring 1 " + std::to_string(effect) + " " + std::to_string(id)), 1u);
}

TEST_F(Combat_Shots, ADelayedExplosionIsSilentUntilItsDelayRunsOut) {
  Open_Combat({"Mass Driver I"}, {"Plate Armour I"});
  Set_Combat_Presenter(std::make_unique<TCombat_Recording_Presenter>());
  const std::int16_t effect = Add_Effect(10, 50, "Boom.wav");
  const std::int32_t id = Pieces[0]->Create_Explosion(effect, {}, 0, false, 0, 0, 200, {1, 0, 0});
  auto& explosion =
      static_cast<TCombatObj_Explosion&>(*Combat_Draw_Object_List->Get_Piece_By_Id(id));
  // Refers into the installed presenter, so it must not be used after the presenter is replaced at
  // the end.
  const auto& calls = static_cast<TCombat_Recording_Presenter&>(Combat_Presenter()).Calls;
  std::vector<std::size_t> sounds;
  for (int step = 1; step <= 6; ++step) {
    explosion.Timer_Step(50);
    explosion.Render();
    sounds.push_back(
        std::size_t(std::count_if(calls.begin(), calls.end(), [](const std::string& line) {
          return line.rfind("play Boom.wav", 0) == 0;
        })));
  }
  // The delay of 200 ms runs out in the fourth step of 50. The sound starts there and the count
  // stays at 1, so later renders do not start it again.
  EXPECT_EQ(sounds, (std::vector<std::size_t>{0, 0, 0, 1, 1, 1}));
  // The step that ends the delay already counts in full for the drift: steps four to six give 3 x
  // 50 = 150, not the 100 left after 200 ms.
  EXPECT_FLOAT_EQ(explosion.Position.X, 150);  // drifts only after its delay
  Set_Combat_Presenter(nullptr);
}

TEST_F(Combat_Shots, EffectsThatShowNothingGoAtOnce) {
  Open_Combat({"Mass Driver I"}, {"Plate Armour I"});
  TCombat_Draw_Object_List& list = *Combat_Draw_Object_List;
  TTest_Piece& planet = Add_Test_Piece(list, Planet, 2);
  const std::int32_t glow =
      Pieces[0]->Create_Shield_Hit(0, planet.Piece_Id, 0, false, false, false, 0xFF, {});
  const std::int32_t ship_glow =
      Pieces[0]->Create_Shield_Hit(0, Pieces[1]->Piece_Id, 0, false, false, false, 0xFF, {});
  // The piece is made and gets an id although the effect number has nothing to show; it then goes
  // at the first step without waiting for its delay of 500 ms.
  const std::int32_t blast = Pieces[0]->Create_Explosion(9999, {}, 0, false, 0, 0, 500, {});
  ASSERT_GT(glow, 0);
  ASSERT_GT(blast, 0);
  // No step has run yet, so the glow on the planet must have been queued as it was created, while
  // the one on the ship stays.
  list.Delete_All_Queued_Objects();
  EXPECT_FALSE(list.Get_Piece_By_Id(glow));
  EXPECT_TRUE(list.Get_Piece_By_Id(ship_glow));
  Step(50);
  EXPECT_FALSE(list.Get_Piece_By_Id(blast));
  // An unknown name gives 0 and no piece, unlike the unknown number above.
  EXPECT_EQ(Pieces[0]->Create_Explosion_Named("No Such Effect", {}, 0, {}), 0);
  // The same effect is asked for twice and only the last argument differs: 0 creates nothing, 100
  // does.
  EXPECT_EQ(Pieces[0]->Create_Impact_Explosion({}, {}, "Shield Hit", 0), 0);
  EXPECT_GT(Pieces[0]->Create_Impact_Explosion({}, {}, "Shield Hit", 100), 0);
}

// Play takes one fight from loading to saving and always starts from exchange.gam, so the test
// must write that file first. The loaded game, the seed and the empty log are what make two calls
// comparable.
class Combat_Exchange : public Combat_Shots {
 protected:
  std::string File(const std::string& name) { return (Settings_Folder() / name).string(); }
  std::string Bytes(const std::string& name) {
    std::ifstream in(File(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // Both ships aim every weapon at each other and fight for 6 s of combat
  // time; answers the log lines and the presenter's calls.
  std::vector<std::string> Play(const std::string& saved) {
    TLoad_Result result;
    EXPECT_TRUE(Load_Game(File("exchange.gam"), false, true, false, "", "", true, false, result));
    // Seeded after the load, so the fight's numbers do not depend on what loading may have drawn.
    Set_Random_Seed(99);
    Set_Combat_Presenter(std::make_unique<TCombat_Recording_Presenter>());
    const TSpace_Object& first = *Space_Object_List->Get_Object_By_ID(Ship_Ids[0]);
    Start_Combat(first.System, first.Sector);
    Pieces[0]->Set_All_Weapon_Targets(Pieces[1]->Piece_Id, true);
    Pieces[1]->Set_All_Weapon_Targets(Pieces[0]->Piece_Id, true);
    for (int step = 0; step < 120; ++step) {
      Step(50);
      Combat_Draw_Object_List->FrameMove();
      // Every piece is rendered at every step, so the calls compared afterwards cover the drawing
      // as well as the fight.
      for (std::int32_t n = 1; n <= Combat_Draw_Object_List->Count(); ++n)
        Combat_Draw_Object_List->Render_Piece(n);
    }
    Close_Combat();
    // Copied after the combat is closed, so the closing lines are compared too; the log is cleared
    // below for the next call.
    std::vector<std::string> seen = Log;
    // Keeps the presenter alive until its calls have been copied.
    const auto presenter = Set_Combat_Presenter(nullptr);
    const auto& calls = static_cast<const TCombat_Recording_Presenter&>(*presenter).Calls;
    seen.insert(seen.end(), calls.begin(), calls.end());
    Log.clear();
    std::string path = File(saved);
    EXPECT_TRUE(Save_Game(false, false, path, false, true, false));
    return seen;
  }
};

TEST_F(Combat_Exchange, AScriptedExchangePlaysTheSameTwiceFromOneSeed) {
  const std::vector<std::string> weapons{"Mass Driver I", "Laser Beam I", "Plasma Torpedo I",
                                         "Seeker Missile I"};
  Game_Settings->Compress_Saved_Files = false;
  // The braces evaluate from left to right, so the ship of empire 1 is added first.
  Ship_Ids = {Add_Armed_Ship(1, "Lance", weapons), Add_Armed_Ship(2, "Spear", weapons)};
  const TSpace_Object& first = *Space_Object_List->Get_Object_By_ID(Ship_Ids[0]);
  Space_Object_List->Get_Object_By_ID(Ship_Ids[1])->Set_Location(first.System, first.Sector, false);
  std::string path = File("exchange.gam");
  ASSERT_TRUE(Save_Game(false, false, path, false, true, false));

  const std::vector<std::string> once = Play("once.gam");
  const std::vector<std::string> twice = Play("twice.gam");
  EXPECT_GT(std::count_if(once.begin(), once.end(),
                          [](const std::string& line) { return line.rfind("fired", 0) == 0; }),
            4);
  EXPECT_GT(std::count_if(once.begin(), once.end(),
                          [](const std::string& line) { return line.rfind("event", 0) == 0; }),
            0);
  // Compares every log line and presenter call in order, so a single extra or displaced one fails
  // the test.
  EXPECT_EQ(once, twice);
  EXPECT_NE(Bytes("once.gam"), Bytes("exchange.gam"));  // the exchange did damage
  EXPECT_TRUE(Bytes("once.gam") == Bytes("twice.gam")) << "the saved games differ";
}

}  // namespace

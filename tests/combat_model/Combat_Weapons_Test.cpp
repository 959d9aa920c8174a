// The pieces' weapons and firing: the list from the design, disabled
// components, target classes, threat and approach orders, target ids, the
// reload clock, the chance to hit, range, arcs and firing points, the line
// of fire, and firing in a replay.
#include <gtest/gtest.h>

#include <cmath>

#include "combat_model/Combat_Armed_Fixture.h"
#include "combat_model/Combat_Shot_Projectiles.h"
#include "empire/VehicleDesign_Component.h"

namespace {

using namespace Combat_Piece_Kind;

// A piece whose base flag, speed and shields the test sets.
struct TClass_Piece : TCombat_Draw_Object {
  TClass_Piece() : TCombat_Draw_Object(Ship) {}
  bool Is_Base() const override { return Base; }
  float Get_Maximum_Speed() const override { return Speed; }
  // The threat the piece brings as a whole, which approach orders put on their target; the weapons
  // carry their own.
  float Get_Threat_Value() const override { return Threat_Value; }
  bool Base = false;
  // Not zero by default, so a piece counts as moving unless a test stops it.
  float Speed = 1;
  float Threat_Value = 0;
};

// Builds a weapon without a design behind it. Its threat of 10 is the figure the threat test takes
// its percentage from.
TCombat_Weapon_Rec Weapon_Of_Range(float range, bool disabled, std::int32_t target = 0) {
  TCombat_Weapon_Rec w;
  w.Range = range;
  w.Disabled = disabled;
  w.Target_Id = target;
  w.Delivery_Kind = 1;
  w.Threat = 10;
  return w;
}

class Combat_Weapons : public Combat_Armed {};

// Weapons are numbered from 1 in design order, and the armour takes no weapon number. It is still
// component 1, so weapon n sits in component n + 1.
TEST_F(Combat_Weapons, TheListComesFromTheDesignAndNumbersOutsideItGiveNothing) {
  Open_Combat(
      {"Plate Armour I", "Mass Driver I", "Laser Beam I", "Plasma Torpedo I", "Seeker Missile I"},
      {"Mass Driver I"});
  TArmed_Ship_Piece& ship = *Pieces[0];
  ASSERT_EQ(ship.Weapon_Count(), 4);
  const std::uint8_t kinds[] = {1, 2, 3, 4};
  for (std::int32_t n = 1; n <= 4; ++n) {
    const TCombat_Weapon_Rec w = ship.Get_Weapon(n);
    EXPECT_EQ(w.Delivery_Kind, kinds[n - 1]) << n;
    EXPECT_EQ(w.Component_Number, n + 1) << n;
    EXPECT_GT(w.Range, 0) << n;
    EXPECT_GT(w.Threat, 0) << n;
  }
  EXPECT_EQ(ship.Usable_Weapon_Count, 4);
  EXPECT_GT(ship.Strength, 0);
  // Just below, just above and far below the valid 1 to 4. Such a number yields an empty record,
  // and firing it returns false without adding a piece or a log line.
  for (std::int32_t n : {0, 5, -1}) {
    const TCombat_Weapon_Rec w = ship.Get_Weapon(n);
    EXPECT_EQ(w.Design_Component, nullptr) << n;
    EXPECT_EQ(w.Component_Number, 0) << n;
    EXPECT_FALSE(ship.Fire_Weapon(n, Pieces[1]->Piece_Id, 0, false, true, false, 0, {}, {})) << n;
  }
  EXPECT_EQ(Combat_Draw_Object_List->Count(), 2);
  EXPECT_EQ(Count_Lines("fired"), 0u);
}

TEST_F(Combat_Weapons, DamagedComponentsAreDisabledByTheSettingsFraction) {
  Open_Combat({"Mass Driver I", "Laser Beam I"}, {"Mass Driver I"});
  TArmed_Ship_Piece& ship = *Pieces[0];
  // The range that must remain when the first weapon drops out.
  const float beam_range = ship.Get_Weapon(2).Range;
  const std::int32_t structure = ship.Get_Component(1)->Structure;
  // Above 2, half plus one is still less than the whole: structure 3 gives damages 1 and 2, so the
  // component is damaged but not destroyed.
  ASSERT_GT(structure, 2);
  struct Case {
    float fraction;
    std::int32_t damage;
    bool disabled;
  };
  for (const Case& c : {Case{0, 0, false}, Case{0, 1, true}, Case{0.5f, structure / 2, false},
                        Case{0.5f, structure / 2 + 1, true}}) {
    Game_Settings->Combat_Piece_Factor = c.fraction;
    static_cast<TShip&>(*ship.Get_Space_Object()).Set_Component_Damage(1, c.damage);
    // Needed after a change of setting or damage, before the flags are read. The same ship runs
    // through all the cases, so this must also enable a weapon again: the second case disables it
    // and the third brings it back.
    ship.Refresh_Weapon_Status();
    EXPECT_EQ(ship.Get_Weapon(1).Disabled, c.disabled) << c.fraction << " " << c.damage;
    EXPECT_EQ(ship.Usable_Weapon_Count, c.disabled ? 1 : 2);
    EXPECT_EQ(ship.Get_Maximum_Range(true, 1),
              c.disabled ? beam_range : std::max(beam_range, ship.Get_Weapon(1).Range));
  }
}

// The range falls into one of three bands: above 60, above 30, or the rest. A ship gets class 1, 2
// or 3 from them; a base that stands still gets 4 or 5 here, and one that moves 8 or 9.
TEST_F(Combat_Weapons, TargetClassesFollowBaseSpeedAndTheLongestUsableRange) {
  Game_Settings->Combat_Threshold_1 = 30;
  Game_Settings->Combat_Threshold_2 = 60;
  struct Case {
    bool base;
    float speed;
    float range;
    bool disabled;
    std::uint8_t expected;
  };
  // A range of exactly 30 belongs to the shortest band. A disabled weapon does not count, so range
  // 70 then gives class 3, not 1.
  for (const Case& c :
       {Case{false, 1, 70, false, 1}, Case{false, 1, 45, false, 2}, Case{false, 1, 30, false, 3},
        Case{false, 1, 70, true, 3}, Case{true, 0, 45, false, 5}, Case{true, 0, 61, false, 4},
        Case{true, 2, 45, false, 8}, Case{true, 2, 10, false, 9}}) {
    TClass_Piece piece;
    piece.Base = c.base;
    piece.Speed = c.speed;
    piece.Add_Weapon(Weapon_Of_Range(c.range, c.disabled));
    piece.Compute_Target_Class();
    EXPECT_EQ(piece.Target_Class, c.expected) << c.base << " " << c.speed << " " << c.range;
  }
}

TEST_F(Combat_Weapons, ThreatMovesWithTheAimAndApproachOrders) {
  Open_Combat({"Mass Driver I"}, {"Mass Driver I"});
  // All entries get the same percentage, so the result does not hang on which one applies: 50 per
  // cent of the weapon's 10 is 5.
  for (float& percent : Game_Settings->Combat_Draw_Factor) percent = 50;
  TCombat_Draw_Object_List& list = *Combat_Draw_Object_List;
  TTest_Piece& a = Add_Test_Piece(list, Ship, 2);
  TTest_Piece& b = Add_Test_Piece(list, Ship, 2);
  // The list takes the piece and returns its id, by which it is fetched back. The cast holds
  // because the piece was made as this very type.
  TClass_Piece& firer = static_cast<TClass_Piece&>(
      *list.Get_Piece_By_Id(list.Add_Piece(std::make_unique<TClass_Piece>(), 0)));
  firer.Add_Weapon(Weapon_Of_Range(100, false));
  firer.Set_Weapon_Target(1, a.Piece_Id, true);
  EXPECT_FLOAT_EQ(a.Threat_Received, 5);
  firer.Set_Weapon_Target(1, a.Piece_Id, true);  // the same piece again: nothing moves
  EXPECT_FLOAT_EQ(a.Threat_Received, 5);
  // A new aim takes the 5 off the old target before it counts on the new one, so the sum over both
  // stays the same.
  firer.Set_Weapon_Target(1, b.Piece_Id, true);
  EXPECT_FLOAT_EQ(a.Threat_Received, 0);
  EXPECT_FLOAT_EQ(b.Threat_Received, 5);
  EXPECT_EQ(firer.Targeting_Mode, 1);
  // Withdraws the threat but leaves the aim: the weapon still names its target afterwards.
  firer.Clear_Weapon_Threat();
  EXPECT_FLOAT_EQ(b.Threat_Received, 0);
  EXPECT_EQ(firer.Get_Weapon(1).Target_Id, b.Piece_Id);

  // A new approach order ends the old one with its threat first.
  firer.Threat_Value = 4;
  // An approach order adds the piece's whole threat value, 4 and not half of it. The weapon's
  // share was cleared above, so the sums show this order alone.
  firer.Set_Move_Target(a.Piece_Id);
  EXPECT_FLOAT_EQ(a.Threat_Received, 4);
  firer.Set_Move_Target(b.Piece_Id);
  EXPECT_FLOAT_EQ(a.Threat_Received, 0);
  EXPECT_FLOAT_EQ(b.Threat_Received, 4);
  // The other kind of order also ends the approach first and takes back its 4.
  firer.Set_Move_Order_2(a.Piece_Id);
  EXPECT_FLOAT_EQ(b.Threat_Received, 0);
  EXPECT_EQ(firer.Move_Order_Kind, 2);
  firer.End_Move_Order();
  EXPECT_EQ(firer.Move_Target_Id, 0);
}

// Zero means no target, and the second 7 is a duplicate, so five weapons give three ids. The count
// is returned either way; the list is filled just while the lines are shown.
TEST_F(Combat_Weapons, TargetIdsAreDistinctAndKeptOnlyWhileLinesShow) {
  TClass_Piece piece;
  for (std::int32_t target : {7, 0, 9, 7, 12}) piece.Add_Weapon(Weapon_Of_Range(50, false, target));
  EXPECT_EQ(piece.Collect_Target_Ids(), 3);
  EXPECT_TRUE(piece.Target_Ids.empty());
  piece.Show_Target_Lines = true;
  EXPECT_EQ(piece.Collect_Target_Ids(), 3);
  EXPECT_EQ(piece.Target_Ids, (std::vector<std::int32_t>{7, 9, 12}));
}

TEST_F(Combat_Weapons, AReadyWeaponSpendsItsReadyTimeOnFurtherShotsOfTheStep) {
  Open_Combat({"Mass Driver I"}, {"Plate Armour I"});
  TArmed_Ship_Piece& ship = *Pieces[0];
  Game_Settings->Combat_Value_147 = 1000;  // every shot hits
  // A round figure in place of the design's own, so the times below can be followed by hand.
  ship.Weapons[0].Reload_Time = 1000;
  ship.Set_Weapon_Target(1, Pieces[1]->Piece_Id, false);
  std::vector<float> ready;
  // The weapon is already loaded, so the whole 2500 ms becomes ready time. Each restart pays 1000
  // from it: 1500, then 500 remain, and the third pays the last 500 and still owes 500 as reload.
  ship.Count_Down_Reloads(2500);
  ready.push_back(ship.Weapons[0].Ready_Time);
  for (int shot = 1; shot <= 3; ++shot) {
    ship.Restart_Reload(1);
    ready.push_back(ship.Weapons[0].Ready_Time);
  }
  EXPECT_EQ(ready, (std::vector<float>{2500, 1500, 500, 0}));
  EXPECT_FLOAT_EQ(ship.Weapons[0].Reload_Left, 500);

  // Back to a loaded weapon with no time saved up, so the real firing starts from the same state
  // as the sums above.
  ship.Weapons[0].Reload_Left = 0;
  ship.Weapons[0].Ready_Time = 0;
  ship.Count_Down_Reloads(2500);
  // Fires as long as ready time covers the reload, three shots in one step, and ends with 500 ms
  // to wait.
  ship.Fire_Weapons();
  EXPECT_EQ(Pieces_Of(Bolt).size(), 3u);
  EXPECT_EQ(Count_Lines("fired 1 1 2 1 1"), 3u);
  ship.Count_Down_Reloads(400);
  ship.Fire_Weapons();
  EXPECT_EQ(Pieces_Of(Bolt).size(), 3u);  // 500 ms left, 400 spent
  // The last 100 ms bring the reload to exactly zero, which is enough to fire without any time to
  // spare.
  ship.Count_Down_Reloads(100);
  ship.Fire_Weapons();
  EXPECT_EQ(Pieces_Of(Bolt).size(), 4u);
}

// The chance is the component's accuracy at that distance plus the setting, held between 1 and 99.
TEST_F(Combat_Weapons, TheChanceToHitStaysWithin1And99) {
  Open_Combat({"Mass Driver I"}, {"Plate Armour I"});
  const TArmed_Ship_Piece& ship = *Pieces[0];
  const TCombat_Weapon_Rec w = ship.Get_Weapon(1);
  // The distance is cut to a whole number before the accuracy is looked up.
  const std::int32_t base =
      w.Design_Component->Get_Accuracy_At_Range(std::int32_t(ship.Get_Distance_To(Pieces[1])), 1);
  struct Case {
    std::int32_t worked_out, expected;
  };
  for (const Case& c : {Case{120, 99}, Case{-5, 1}, Case{0, 1}, Case{100, 99}, Case{57, 57}}) {
    // Solves for the setting that yields the wanted sum: if the accuracy were 60, a sum of 120
    // would need 60, and the answer is then cut to 99.
    Game_Settings->Combat_Value_147 = c.worked_out - base;
    EXPECT_EQ(ship.Get_To_Hit_Chance(Pieces[1], w), c.expected) << c.worked_out;
  }
  // No target gives 0, below the floor that holds for a real one.
  EXPECT_EQ(ship.Get_To_Hit_Chance(nullptr, w), 0);
}

TEST_F(Combat_Weapons, ATargetExactlyAtRangeMayBeFiredAt) {
  Open_Combat({"Mass Driver I"}, {"Plate Armour I"});
  TArmed_Ship_Piece& ship = *Pieces[0];
  const TCombat_Weapon_Rec w = ship.Get_Weapon(1);
  ship.Set_Position({0, 0, 0});
  struct Case {
    float beyond;
    bool allowed;
  };
  for (const Case& c : {Case{0, true}, Case{0.01f, false}, Case{-1, true}}) {
    // The ship stands at the origin, so x is the distance itself. A hundredth beyond the range is
    // already too far, unless the third argument is true: then all three distances pass.
    Pieces[1]->Set_Position({w.Range + c.beyond, 0, 0});
    EXPECT_EQ(ship.Can_Weapon_Target(Pieces[1], w, false, Pieces[1]->Get_Target_Kind()), c.allowed)
        << c.beyond;
    EXPECT_TRUE(ship.Can_Weapon_Target(Pieces[1], w, true, Pieces[1]->Get_Target_Kind()));
  }
  Combat_Set_Empire_Relation(1, 2, 1);  // friends are never fired at
  // Well within range, so a refusal can come only from the relation.
  Pieces[1]->Set_Position({10, 0, 0});
  EXPECT_FALSE(ship.Can_Weapon_Target(Pieces[1], w, false, Pieces[1]->Get_Target_Kind()));
  ship.Confusion_Time = 100;  // unless the firer is confused
  EXPECT_TRUE(ship.Can_Weapon_Target(Pieces[1], w, false, Pieces[1]->Get_Target_Kind()));
}

// Angles are in tenths of a degree, and an arc runs from its start down to its end. From 450 to
// 3150 it passes through 0 and covers the 90 degrees ahead; from 3150 to 450 it covers the other
// 270. Equal ends of 0 mean the full circle.
TEST_F(Combat_Weapons, ArcsTurnBackFromTheHeadingAndTheNearerPointFires) {
  TClass_Piece piece;  // heading 0 faces +y
  piece.Add_Model(Armed_Model(3, {{0, 2, 0, 450, 3150}, {0, -2, 0, 0, 0}}), 0);
  piece.Model_Set.Frame_Move();
  struct Case {
    TVector3 target;
    bool front, rest;
  };
  // Measured from +y, (-5, 10) lies about 27 degrees off and (8, 10) about 39, both within 45;
  // (-10, 5) lies about 63 degrees off and falls to the rest.
  for (const Case& c : {Case{{0, 10, 0}, true, false}, Case{{-5, 10, 0}, true, false},
                        Case{{-10, 5, 0}, false, true}, Case{{0, -10, 0}, false, true},
                        Case{{8, 10, 0}, true, false}}) {
    EXPECT_EQ(piece.Is_In_Firing_Arc(c.target, {}, 450, 3150, 0), c.front) << c.target.X;
    EXPECT_EQ(piece.Is_In_Firing_Arc(c.target, {}, 3150, 450, 0), c.rest) << c.target.X;
    EXPECT_TRUE(piece.Is_In_Firing_Arc(c.target, {}, 0, 0, 0));
  }
  struct Point_Case {
    TVector3 target;
    std::int32_t number;
  };
  // Straight ahead both points bear, and the first is nearer, 48 against 52. For (50, 1) the first
  // is again slightly nearer, but the target is outside its arc, so the second fires: the arc is
  // decided before the distance.
  for (const Point_Case& c :
       {Point_Case{{0, 50, 0}, 1}, Point_Case{{0, -50, 0}, 2}, Point_Case{{50, 1, 0}, 2}}) {
    TVector3 point;
    bool from_model = false;
    std::int32_t number = 0;
    ASSERT_TRUE(piece.Find_Firing_Point(c.target, point, from_model, number));
    EXPECT_EQ(number, c.number) << c.target.X << " " << c.target.Y;
    EXPECT_TRUE(from_model);
  }
}

TEST_F(Combat_Weapons, SlowShotsNeedSpeedToHaveALineOfFire) {
  TClass_Piece firer, target;
  target.Set_Position({50, 0, 0});
  target.Radius = 4;
  struct Case {
    std::uint8_t delivery;
    float speed, range;
    bool line;
  };
  // The target's near edge is 46 away, so range 40 gives no line. Kinds 1, 3 and 4 need a speed
  // above zero, while kind 2 has a line here without speed and even with range 10.
  for (const Case& c :
       {Case{1, 0.06f, 100, true}, Case{1, 0, 100, false}, Case{3, -1, 100, false},
        Case{4, 0.05f, 100, true}, Case{1, 0.06f, 40, false}, Case{2, 0, 10, true}}) {
    TCombat_Weapon_Rec w;
    w.Delivery_Kind = c.delivery;
    // Sets both speeds, so the case holds whichever of them the delivery kind reads.
    w.Bolt_Speed = w.Torpedo_Speed = c.speed;
    w.Range = c.range;
    EXPECT_EQ(firer.Has_Line_Of_Fire(&target, w, {}), c.line) << int(c.delivery) << " " << c.speed;
  }
}

TEST_F(Combat_Weapons, AReplayWritesNoFiringRecordAndMakesShotsOnlyWhenTold) {
  Open_Combat({"Mass Driver I"}, {"Plate Armour I"});
  TArmed_Ship_Piece& ship = *Pieces[0];
  // Any id but 0 here stands for a running replay. Firing still returns true, though neither a
  // shot nor a log line comes of it.
  Combat_Replay_Id = 5;
  EXPECT_TRUE(ship.Fire_Weapon(1, Pieces[1]->Piece_Id, 0, false, true, false, 0, {}, {}));
  EXPECT_TRUE(Pieces_Of(Bolt).empty());
  // With the flag set, the shot is made under the given id 77, so it can be matched to the
  // recorded one.
  EXPECT_TRUE(ship.Fire_Weapon(1, Pieces[1]->Piece_Id, 77, true, true, false, 0, {}, {}));
  ASSERT_EQ(Pieces_Of(Bolt).size(), 1u);
  EXPECT_EQ(Pieces_Of(Bolt)[0]->Piece_Id, 77);
  EXPECT_EQ(Count_Lines("fired"), 0u);
  Combat_Replay_Id = 0;
  // The same arguments as the first call; with the replay id back at 0, the record is written.
  EXPECT_TRUE(ship.Fire_Weapon(1, Pieces[1]->Piece_Id, 0, false, true, false, 0, {}, {}));
  EXPECT_EQ(Count_Lines("fired"), 1u);
}

}  // namespace

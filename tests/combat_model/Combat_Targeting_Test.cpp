// Automatic targeting: which pieces are candidates, their order by the
// target priorities and damage conditions, the threat threshold, the three
// targeting modes, the reach of kind-2 weapons, the pieces a pass inside a
// combat step looks at, and the pass that the pieces' targeting timer runs
// in a live combat.
#include <gtest/gtest.h>

#include <vector>

#include "combat_model/CombatObj_Stellar.h"
#include "combat_model/Combat_Armed_Fixture.h"
#include "combat_model/Combat_Space_Movement.h"
#include "combat_model/Combat_Targeting.h"
#include "empire/Empire_StratagemList.h"

namespace {

using namespace Combat_Piece_Kind;

// A piece whose strategy, target kind, hit points, damage, speed, size and
// velocity the test sets.
struct TAim_Piece : TCombat_Draw_Object {
  // The base constructor takes only the piece type, so the owner is written afterwards. Every
  // other property starts from the field defaults below, and a test changes just those its case
  // turns on.
  TAim_Piece(std::uint8_t type, std::uint16_t owner) : TCombat_Draw_Object(type) {
    Owner_Empire = owner;
  }
  TStratagem* Get_Stratagem() const override { return Strategy; }
  std::uint8_t Get_Target_Kind() const override { return Kind; }
  float Get_Total_Hit_Points() const override { return Hit_Points; }
  float Get_Damage() const override { return Damage; }
  float Get_Maximum_Structure() const override { return Maximum; }
  float Get_Maximum_Speed() const override { return Speed; }
  float Get_Size() const override { return Size; }
  void Get_Velocity(TVector3& vector) const override { vector = Velocity; }
  // With Troops_Of at its default 0 the answer for empire 1, the shooter's, is no. A test sets
  // Troops_Of to 1 to put the shooter's troops on a planet.
  bool Has_Empire_Troops(std::uint16_t empire) const override { return empire == Troops_Of; }

  // Not owned: it points at the fixture's strategy. It stays null on the targets, as Add_Shooter
  // and the step index test set it on shooters only.
  TStratagem* Strategy = nullptr;
  std::uint8_t Kind = 1;
  // With Maximum at 100, a Damage number reads directly as a percentage: 60 is 60 % damage.
  // Changing the default would shift the limits that the damage condition tests rely on.
  float Hit_Points = 100, Damage = 0, Maximum = 100, Speed = 1, Size = 1;
  TVector3 Velocity;
  std::uint16_t Troops_Of = 0;
};

// A planet piece that answers the planets' target kind without its game
// object.
struct TAim_Planet : TCombatObj_Planet {
  std::uint8_t Get_Target_Kind() const override { return 3; }
};

// The threat defaults to 0, so a weapon given a target adds nothing to the threat that target has
// received. Tests of the threat threshold pass their own value.
TCombat_Weapon_Rec Aim_Weapon(float range, std::uint8_t kind = 1, std::int32_t threat = 0) {
  TCombat_Weapon_Rec w;
  w.Range = range;
  w.Component_Kind = kind;
  w.Delivery_Kind = 1;
  w.Threat = threat;
  return w;
}

// A piece under that id on the line through the centre, of class 1.
void Aim_Add_Piece(TCombat_Draw_Object_List& list, std::uint16_t owner, std::int32_t id, float x,
                   std::uint8_t type = Ship, std::uint8_t kind = 1) {
  auto piece = std::make_unique<TAim_Piece>(type, owner);
  piece->Kind = kind;
  // Class 1 matches a strategy entry that SetUp makes attack, so a hostile piece of an attacked
  // kind is a candidate without more setting up.
  piece->Target_Class = 1;
  piece->Set_Position({x, 0, 0});
  // A non-zero id is used as given, unlike the 0 that Add passes to have the list choose one. The
  // step index test needs this to name its pieces by fixed ids.
  list.Add_Piece(std::move(piece), id);
}

// The tests share one pattern: fill the global piece list, set the strategy, run
// Combat_Auto_Target for a shooter of empire 1, then read the candidates and the shooter's
// targets. GoogleTest builds a new fixture for each test, so strategy changes do not reach the
// next test, but they do carry over from one case to the next inside a test's loop.
class Combat_Targeting : public Combat_Armed {
 protected:
  void SetUp() override {
    Combat_Armed::SetUp();
    Clear_Global_Combat_Values();
    Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
    // i == j yields 1 for an empire with itself and 0 for two different ones. 0 is the hostile
    // relation here, so empire 2 is the enemy of empire 1 in these tests.
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j) Combat_Set_Empire_Relation(i, j, i == j);
    // Empire 3 is at peace with empire 1.
    Combat_Set_Empire_Relation(1, 3, 1);
    // The relation is stored per direction, so peace has to be written both ways.
    Combat_Set_Empire_Relation(3, 1, 1);
    // Ships of the three ship classes are attacked (their vehicle type
    // becomes targetable), each taken while its damage condition holds.
    Strategy.Target_Priorities.fill(0);
    for (int kind = 1; kind <= 3; ++kind) Strategy.Set_Entry_Action(kind, 2);
    for (float& percent : Game_Settings->Combat_Draw_Factor) percent = 100;
  }

  // Returns a reference to a piece that the list owns. It stays valid until the list is cleared or
  // the piece is deleted, so tests that loop over cases add their pieces anew after each Clear.
  TAim_Piece& Add(std::uint8_t type, std::uint16_t owner, TVector3 position,
                  std::uint8_t target_class = 1) {
    auto piece = std::make_unique<TAim_Piece>(type, owner);
    piece->Set_Position(position);
    piece->Target_Class = target_class;
    // The reference has to be taken before the move, since the pointer is null afterwards.
    TAim_Piece& added = *piece;
    // Id 0 lets the list assign an id, which the tests then read from Piece_Id instead of assuming
    // a number.
    Combat_Draw_Object_List->Add_Piece(std::move(piece), 0);
    return added;
  }
  // The shooter of empire 1 at the centre with the strategy.
  TAim_Piece& Add_Shooter(const std::vector<TCombat_Weapon_Rec>& weapons) {
    TAim_Piece& shooter = Add(Ship, 1, {});
    shooter.Strategy = &Strategy;
    for (const TCombat_Weapon_Rec& w : weapons) shooter.Add_Weapon(w);
    // The count of usable weapons is set by hand to match the weapons added. The same field marks
    // a target as armed in other tests, where it is set to 1 on pieces that have no weapon at all.
    shooter.Usable_Weapon_Count = shooter.Weapon_Count();
    return shooter;
  }
  // Reads the result of the latest pass. Candidates are numbered from 1 and hold a position in the
  // piece list, not an id, so this must run before the list changes or another pass replaces them.
  static std::vector<std::int32_t> Candidate_Ids() {
    std::vector<std::int32_t> ids;
    for (std::int32_t n = 1; n <= Auto_Target_Candidate_Count(); ++n)
      ids.push_back(
          Combat_Draw_Object_List->Get_Piece(Auto_Target_Candidate(n).Piece_Index)->Piece_Id);
    return ids;
  }
  void Set_Priorities(std::vector<std::uint8_t> values) {
    // Padding to five with 0 clears the places a shorter list leaves out. Without it, priorities
    // from the case before would still take part in the ordering.
    values.resize(5, 0);
    // Priorities are numbered from 1 while the vector starts at 0, hence p - 1.
    for (int p = 1; p <= 5; ++p) Strategy.Set_Target_Priority(p, values[std::size_t(p - 1)]);
  }

  TStratagem Strategy{true};
};

// Compares the whole candidate order, then checks that the first candidate becomes both the
// primary target and the weapon's target. The targets are added in an order that differs from the
// expected one, except where the collected order itself is tested.
TEST_F(Combat_Targeting, PrioritiesOrderTheCandidates) {
  struct Target {
    float distance, size;
    bool armed;
    float strength = 0;
    std::uint8_t target_class = 1;
  };
  struct Case {
    const char* name;
    std::vector<std::uint8_t> priorities;
    std::vector<Target> targets;
    std::vector<int> order;  // indexes into targets
  };
  // In the case with bands of five, 101 and 104 share a band and 99 lies in the one below, so 99
  // comes first. Priority 7 then puts the larger piece ahead within the shared band: size 5 at 104
  // before size 1 at 101, although 101 is nearer.
  const std::vector<Case> cases = {
      {"nearest first", {1}, {{300, 1, false}, {100, 1, false}, {200, 1, false}}, {1, 2, 0}},
      {"farthest first", {4}, {{300, 1, false}, {100, 1, false}, {200, 1, false}}, {0, 2, 1}},
      {"bands of five let the next priority decide",
       {2, 7},
       {{101, 1, false}, {104, 5, false}, {99, 2, false}},
       {2, 1, 0}},
      {"bands of ten", {3, 8}, {{119, 5, false}, {110, 1, false}, {109, 0, false}}, {2, 1, 0}},
      {"the armed first", {21, 1}, {{100, 1, false}, {200, 1, true}, {50, 1, false}}, {1, 2, 0}},
      {"no priority keeps the collected order", {}, {{300, 1, false}, {100, 1, false}}, {0, 1}},
      {"the strongest first",
       {22},
       {{100, 1, false, 5}, {200, 1, false, 9}, {300, 1, false, 7}},
       {1, 2, 0}},
      {"the strategy's order of the classes",
       {24},
       {{100, 1, false, 0, 3}, {200, 1, false, 0, 1}, {300, 1, false, 0, 2}},
       {1, 2, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Combat_Draw_Object_List->Clear();
    Set_Priorities(c.priorities);
    // A range of 1000 reaches all the targets used here, so the weapon's choice depends on the
    // order alone.
    TAim_Piece& shooter = Add_Shooter({Aim_Weapon(1000)});
    std::vector<std::int32_t> ids;
    for (const Target& t : c.targets) {
      TAim_Piece& target = Add(Ship, 2, {t.distance, 0, 0}, t.target_class);
      target.Size = t.size;
      target.Strength = t.strength;
      // Being armed is judged by the usable weapon count, so no weapon record is needed on the
      // target.
      target.Usable_Weapon_Count = t.armed ? 1 : 0;
      ids.push_back(target.Piece_Id);
    }
    Combat_Auto_Target(shooter, Combat_Targeting_Mode::Automatic);
    std::vector<std::int32_t> expected;
    // The cases give positions in their target list, because the ids are known only once the
    // pieces have been added.
    for (int n : c.order) expected.push_back(ids[std::size_t(n)]);
    EXPECT_EQ(Candidate_Ids(), expected);
    EXPECT_EQ(shooter.Primary_Target_Id, expected.front());
    EXPECT_EQ(shooter.Get_Weapon(1).Target_Id, expected.front());
  }
}

TEST_F(Combat_Targeting, CandidatesFailingTheirDamageConditionComeLast) {
  // Class 1 is taken below 50 % damage, class 2 always.
  Strategy.Set_Entry_Threshold(1, 4);
  Strategy.Set_Entry_Threshold(2, 1);
  // Nearest first would put the worn ship at 100 in front. It ends up last because the damage
  // condition outranks the priorities: 60 % is not below 50 %, while the fresh ship at 200 passes
  // with 40 % and the far one at 300 passes through its own entry.
  Set_Priorities({1});
  TAim_Piece& shooter = Add_Shooter({Aim_Weapon(1000)});
  TAim_Piece& worn = Add(Ship, 2, {100, 0, 0}, 1);
  worn.Damage = 60;
  const TAim_Piece& far = Add(Ship, 2, {300, 0, 0}, 2);
  TAim_Piece& fresh = Add(Ship, 2, {200, 0, 0}, 1);
  fresh.Damage = 40;
  Combat_Auto_Target(shooter, Combat_Targeting_Mode::Automatic);
  // The worn ship is still in the list: failing the condition moves a candidate back but does not
  // remove it.
  EXPECT_EQ(Candidate_Ids(),
            (std::vector<std::int32_t>{fresh.Piece_Id, far.Piece_Id, worn.Piece_Id}));
  EXPECT_EQ(shooter.Get_Weapon(1).Target_Id, fresh.Piece_Id);
}

// The probe stands nearer than a second ship whose condition holds, so under nearest first it
// leads exactly when its own condition passes. The front candidate therefore shows the outcome of
// one condition.
TEST_F(Combat_Targeting, DamageConditions) {
  struct Case {
    // The cases sit on both sides of the limits: condition 2 passes at 89 % and fails at 90 %,
    // condition 6 passes at 9 % and fails at 10 %. Condition 7 asks for usable weapons, 8 for a
    // speed above zero, 1 passes even at 100 % damage, and 0 fails an undamaged ship.
    std::uint8_t condition;
    bool planet;
    float damage, speed;
    bool armed, passes;
  };
  // A planet counts the structure it lost since the start as damage: 1,000
  // at the start, 800 now and 0 damage is 20 %.
  const Case cases[] = {
      {1, false, 100, 0, false, true}, {2, false, 89, 1, false, true},
      {2, false, 90, 1, false, false}, {6, false, 9, 1, false, true},
      {6, false, 10, 1, false, false}, {5, true, 0, 0, true, true},
      {6, true, 0, 0, true, false},    {7, false, 0, 1, true, true},
      {7, false, 0, 1, false, false},  {8, false, 0, 0.5f, false, true},
      {8, false, 0, 0, false, false},  {0, false, 0, 1, false, false},
  };
  // Entry 2 belongs to the comparison ship and must keep passing, or a failing probe could lead by
  // distance again.
  Strategy.Set_Entry_Threshold(2, 1);
  // SetUp opens the ship entries only; without this the planet probes would be no candidates at
  // all.
  Strategy.Set_Entry_Action(11, 2);
  Set_Priorities({1});
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.condition) << " planet " << c.planet << " damage "
                                    << c.damage << " speed " << c.speed << " armed " << c.armed);
    Combat_Draw_Object_List->Clear();
    // The entry changed has to be the one that matches the probe's target class, 11 for planets
    // and 1 for ships.
    Strategy.Set_Entry_Threshold(c.planet ? 11 : 1, c.condition);
    TAim_Piece& shooter = Add_Shooter({Aim_Weapon(1000)});
    TAim_Piece& probe = Add(c.planet ? Planet : Ship, 2, {100, 0, 0}, c.planet ? 11 : 1);
    probe.Kind = c.planet ? 3 : 1;
    probe.Damage = c.damage;
    probe.Speed = c.speed;
    probe.Usable_Weapon_Count = c.armed ? 1 : 0;
    if (c.planet) {
      // The loss of 200 out of 1000 is 20 %, which passes condition 5 but fails condition 6, whose
      // limit is 10 %.
      probe.Maximum_Structure_At_Start = 1000;
      probe.Maximum = 800;
    }
    const TAim_Piece& other = Add(Ship, 2, {200, 0, 0}, 2);
    Combat_Auto_Target(shooter, Combat_Targeting_Mode::Automatic);
    EXPECT_EQ(Candidate_Ids().front(), c.passes ? probe.Piece_Id : other.Piece_Id);
    // Both pieces stay candidates whether or not the probe passes, so the expectation above tests
    // order, not exclusion.
    EXPECT_EQ(Auto_Target_Candidate_Count(), 2);
  }
}

TEST_F(Combat_Targeting, OnlyHostileShownAttackablePiecesAreCandidates) {
  Strategy.Set_Entry_Action(11, 2);  // owned planets too
  // Condition 1 holds at any damage, so a planet left out in the cases below is left out for the
  // reason its case names.
  Strategy.Set_Entry_Threshold(11, 1);
  Set_Priorities({1, 24, 11, 13, 17});  // whatever the priorities
  struct Case {
    const char* name;
    std::uint8_t type;
    // A plain function pointer is enough, as the lambdas capture nothing. They write fields
    // directly, which suits a pass with no candidate index open; the step index test goes through
    // the pieces' and the list's own functions instead.
    void (*change)(TAim_Piece&);
    bool candidate;
  };
  const Case cases[] = {
      {"a hostile ship", Ship, [](TAim_Piece&) {}, true},
      {"its own", Ship, [](TAim_Piece& p) { p.Owner_Empire = 1; }, false},
      {"no owner", Ship, [](TAim_Piece& p) { p.Owner_Empire = 0; }, false},
      {"not shown", Ship, [](TAim_Piece& p) { p.Set_Shown(false); }, false},
      {"destroyed", Ship, [](TAim_Piece& p) { p.Is_Destroyed = true; }, false},
      {"at peace", Ship, [](TAim_Piece& p) { p.Owner_Empire = 3; }, false},
      {"a kind no weapon or entry opens", Ship, [](TAim_Piece& p) { p.Kind = 4; }, false},
      {"an entry that never attacks", Ship, [](TAim_Piece& p) { p.Target_Class = 20; }, false},
      {"a planet at peace", Planet,
       [](TAim_Piece& p) {
         // Kind and class are those of the hostile planet case, so the owner at peace is the one
         // difference that rules this planet out.
         p.Owner_Empire = 3;
         p.Kind = 3;
         p.Target_Class = 11;
       },
       false},
      {"a hostile planet", Planet,
       [](TAim_Piece& p) {
         p.Kind = 3;
         p.Target_Class = 11;
       },
       true},
      {"a planet with the shooter's troops", Planet,
       [](TAim_Piece& p) {
         p.Kind = 3;
         p.Target_Class = 11;
         // 1 is the shooter's empire, so Has_Empire_Troops answers yes for it. The planet is
         // otherwise the same as the hostile one that is accepted.
         p.Troops_Of = 1;
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Combat_Draw_Object_List->Clear();
    TAim_Piece& shooter = Add_Shooter({Aim_Weapon(1000)});
    // An old target is written first, so that the 0 expected when there is no candidate proves
    // that the pass cleared the weapon and did not merely leave it unset.
    shooter.Set_Weapon_Target(1, 999, false);
    TAim_Piece& target = Add(c.type, 2, {100, 0, 0});
    c.change(target);
    Combat_Auto_Target(shooter, Combat_Targeting_Mode::Automatic);
    EXPECT_EQ(Auto_Target_Candidate_Count(), c.candidate ? 1 : 0);
    EXPECT_EQ(shooter.Primary_Target_Id, c.candidate ? target.Piece_Id : 0);
    EXPECT_EQ(shooter.Get_Weapon(1).Target_Id, c.candidate ? target.Piece_Id : 0);
  }
}

TEST_F(Combat_Targeting, PlanetsUnderLandingOrUnarmedAgainstAnArmedEntryAreLeft) {
  Strategy.Set_Entry_Action(11, 2);
  // Condition 7 asks for an armed target. For a planet, failing it means being dropped from the
  // candidates, whereas a ship that fails it in the damage condition test is kept and placed last.
  Strategy.Set_Entry_Threshold(11, 7);
  struct Case {
    bool armed, landing, candidate;
  };
  for (const Case& c :
       {Case{false, false, false}, Case{true, false, true}, Case{true, true, false}}) {
    SCOPED_TRACE(testing::Message() << "armed " << c.armed << " landing " << c.landing);
    Combat_Draw_Object_List->Clear();
    TAim_Piece& shooter = Add_Shooter({Aim_Weapon(1000)});
    // The real planet type is needed for its Landing_Empires flags, which TAim_Piece does not
    // have.
    auto planet = std::make_unique<TAim_Planet>();
    planet->Owner_Empire = 2;
    planet->Target_Class = 11;
    planet->Set_Position({100, 0, 0});
    planet->Usable_Weapon_Count = c.armed ? 1 : 0;
    // Element 1 carries the number of the shooter's empire. With it set, even the armed planet
    // that would otherwise be attacked is left alone.
    planet->Landing_Empires[1] = c.landing;
    // The id is taken from the return value, since the planet pointer has been moved into the
    // list.
    const std::int32_t id = Combat_Draw_Object_List->Add_Piece(std::move(planet), 0);
    Combat_Auto_Target(shooter, Combat_Targeting_Mode::Automatic);
    EXPECT_EQ(Auto_Target_Candidate_Count(), c.candidate ? 1 : 0);
    EXPECT_EQ(shooter.Primary_Target_Id, c.candidate ? id : 0);
  }
}

// A weapon skips a target once the threat it has received reaches its hit points times a factor.
// The factor comes from the threshold priorities and the weapon kind.
TEST_F(Combat_Targeting, TheThreatThresholdKeepsCoveredTargetsFromFurtherWeapons) {
  struct Case {
    // All targets have 500 hit points. Priority 27 uses factor 1: 500 is refused, 499 accepted.
    // Priority 25 uses one half: 250 is refused, 249 accepted. Priority 30 sets no limit for kind
    // 1, so 600 passes. A kind-3 weapon is held to factor 1 even with no threshold priority.
    std::uint8_t priority, later, weapon_kind;
    float threat;
    bool given;
  };
  // The last threshold priority sets the factor.
  const Case cases[] = {
      {27, 0, 1, 500, false}, {27, 0, 1, 499, true},   {0, 0, 1, 5000, true},
      {0, 0, 3, 500, false},  {0, 0, 3, 499, true},    {30, 0, 3, 600, false},
      {30, 0, 1, 600, true},  {25, 0, 1, 250, false},  {25, 0, 1, 249, true},
      {25, 30, 1, 600, true}, {30, 25, 1, 600, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.priority) << " then " << int(c.later) << " kind "
                                    << int(c.weapon_kind) << " threat " << c.threat);
    Combat_Draw_Object_List->Clear();
    // The threshold priorities sit behind the distance, so they only set the factor.
    Set_Priorities({1, c.priority, c.later});
    TAim_Piece& shooter = Add_Shooter({Aim_Weapon(1000, c.weapon_kind)});
    TAim_Piece& target = Add(Ship, 2, {100, 0, 0});
    target.Hit_Points = 500;
    target.Threat_Received = c.threat;
    Combat_Auto_Target(shooter, Combat_Targeting_Mode::Automatic);
    EXPECT_EQ(shooter.Get_Weapon(1).Target_Id, c.given ? target.Piece_Id : 0);
    // The threat holds back weapons only; the covered target still becomes the primary one.
    EXPECT_EQ(shooter.Primary_Target_Id, target.Piece_Id);
  }

  // The threat of the first weapon covers the nearest target: the second
  // weapon takes the next one.
  Combat_Draw_Object_List->Clear();
  Set_Priorities({1, 27});
  // The weapons are served in order. The first adds its threat of 500 to the near ship, which then
  // stands at 500 of 500 hit points and is covered, so the second weapon moves on to the ship at
  // 200.
  TAim_Piece& shooter = Add_Shooter({Aim_Weapon(1000, 1, 500), Aim_Weapon(1000, 1, 500)});
  TAim_Piece& near = Add(Ship, 2, {100, 0, 0});
  TAim_Piece& next = Add(Ship, 2, {200, 0, 0});
  near.Hit_Points = next.Hit_Points = 500;
  Combat_Auto_Target(shooter, Combat_Targeting_Mode::Automatic);
  EXPECT_EQ(shooter.Get_Weapon(1).Target_Id, near.Piece_Id);
  EXPECT_EQ(shooter.Get_Weapon(2).Target_Id, next.Piece_Id);
  // 500 and not 1000: the second weapon's threat was not counted against this ship.
  EXPECT_FLOAT_EQ(near.Threat_Received, 500);
}

// Each candidate reports its piece's hit points, whether the pass weighed
// them (a threshold priority, a weapon that reaches) or not.
TEST_F(Combat_Targeting, CandidatesReportTheirHitPoints) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> priorities;
    // The ships stand at 100 and 300. A range of 50 reaches neither and 150 reaches only the
    // nearer, so the last case has one weighed and one unweighed candidate in the same pass.
    float range;
  };
  const Case cases[] = {
      {"nothing weighs them", {1}, 50},
      {"a threshold priority orders by them", {27, 1}, 50},
      {"a weapon weighs the targets it reaches", {1}, 150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Combat_Draw_Object_List->Clear();
    Set_Priorities(c.priorities);
    TAim_Piece& shooter = Add_Shooter({Aim_Weapon(c.range)});
    TAim_Piece& near = Add(Ship, 2, {100, 0, 0});
    TAim_Piece& far = Add(Ship, 2, {300, 0, 0});
    // The two values differ from each other and from the default 100, so a swapped or unfilled
    // number would show.
    near.Hit_Points = 300;
    far.Hit_Points = 700;
    Combat_Auto_Target(shooter, Combat_Targeting_Mode::Automatic);
    ASSERT_EQ(Auto_Target_Candidate_Count(), 2);
    for (std::int32_t n = 1; n <= 2; ++n) {
      const TTarget_Candidate candidate = Auto_Target_Candidate(n);
      EXPECT_FLOAT_EQ(
          candidate.Hit_Points,
          Combat_Draw_Object_List->Get_Piece(candidate.Piece_Index)->Get_Total_Hit_Points());
    }
  }
}

// The weapon starts with a target set by hand that lies beyond its range. Automatic replaces it
// with the near ship, while the other two modes keep it as long as it is in the combat.
TEST_F(Combat_Targeting, ModesDecideWhichWeaponsAreAimedAgain) {
  struct Case {
    std::int32_t mode;
    bool far_gone;  // the hand target has left the combat
    bool keeps_hand_target;
    bool primary_is_hand_target;
    // Normally the range of the weapon, 150. It is 0 in the last case: the pass picks the near
    // ship as primary target, but the weapon still names the departed piece and is not aimed
    // again.
    float engage;
  };
  // The weapon reaches 150: the hand target at 400 is beyond it, a
  // candidate at 100 within.
  const Case cases[] = {
      {Combat_Targeting_Mode::By_Hand, false, true, true, 150},
      {Combat_Targeting_Mode::Automatic, false, false, false, 150},
      {Combat_Targeting_Mode::Primary_Only, false, true, true, 150},
      {Combat_Targeting_Mode::By_Hand, true, false, false, 150},
      {Combat_Targeting_Mode::Primary_Only, true, false, false, 0},
  };
  Set_Priorities({1});
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " gone " << c.far_gone);
    Combat_Draw_Object_List->Clear();
    TAim_Piece& shooter = Add_Shooter({Aim_Weapon(150)});
    const TAim_Piece& near = Add(Ship, 2, {100, 0, 0});
    TAim_Piece& far = Add(Ship, 2, {400, 0, 0});
    // The id is copied because the far piece may be deleted below, after which its reference must
    // not be used.
    const std::int32_t far_id = far.Piece_Id;
    // The last argument marks the target as set by hand, which is what By_Hand mode respects.
    shooter.Set_Weapon_Target(1, far_id, true);
    if (c.far_gone) {
      Combat_Draw_Object_List->Queue_Delete(far_id);
      // Queueing alone does not take the piece out; this call carries out the deletion before the
      // pass runs.
      Combat_Draw_Object_List->Delete_All_Queued_Objects();
    }
    Combat_Auto_Target(shooter, c.mode);
    const std::int32_t weapon_target = shooter.Get_Weapon(1).Target_Id;
    if (c.keeps_hand_target)
      EXPECT_EQ(weapon_target, far_id);
    else if (c.mode == Combat_Targeting_Mode::Primary_Only)
      EXPECT_EQ(weapon_target, far_id);  // weapons are left alone
    else
      EXPECT_EQ(weapon_target, near.Piece_Id);
    EXPECT_EQ(shooter.Primary_Target_Id, c.primary_is_hand_target ? far_id : near.Piece_Id);
    EXPECT_FLOAT_EQ(shooter.Engage_Range, c.engage);
  }
}

// Boarding and invasion change the primary target, the one the ship goes for, but not the weapon's
// aim. Each needs both the strategy's switch and the ship's ability, and when both apply the
// planet wins over the ship.
TEST_F(Combat_Targeting, BoardersAndInvadersPreferWhatTheyCanTake) {
  struct Case {
    bool boarding, can_board, invasion, troops;
    int primary;  // 0 the nearest, 1 the ship to board, 2 the planet to invade
  };
  const Case cases[] = {
      {false, false, false, false, 0}, {true, true, false, false, 1},
      {true, false, false, false, 0},  {false, false, true, true, 2},
      {false, false, true, false, 0},  {true, true, true, true, 2},
  };
  // Only the hull piece gets the id of a real ship object. The nearest piece has none, so it is no
  // choice for boarding and the farther hull is preferred.
  const std::int32_t hull_id = Add_Armed_Ship(2, "Hull", {"Plate Armour I"});
  Set_Priorities({1});
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.boarding << c.can_board << c.invasion << c.troops);
    Combat_Draw_Object_List->Clear();
    Strategy.Switches[Stratagem_Switch::Boarding] = c.boarding;
    Strategy.Switches[Stratagem_Switch::Invasion] = c.invasion;
    TAim_Piece& shooter = Add_Shooter({Aim_Weapon(1000)});
    shooter.Can_Board = c.can_board;
    shooter.Carries_Kind_26 = c.troops;
    const TAim_Piece& nearest = Add(Ship, 2, {100, 0, 0});
    TAim_Piece& hull = Add(Ship, 2, {200, 0, 0});
    hull.Object_Id = hull_id;
    // Only the invasion flag opens the planets' kind here.
    TAim_Piece& planet = Add(Planet, 2, {300, 0, 0}, 11);
    planet.Kind = 3;
    planet.Object_Id = Home_Planet_Id(2);
    Combat_Auto_Target(shooter, Combat_Targeting_Mode::Automatic);
    const std::int32_t ids[] = {nearest.Piece_Id, hull.Piece_Id, planet.Piece_Id};
    EXPECT_EQ(shooter.Primary_Target_Id, ids[c.primary]);
    // The planet counts as a third candidate only when the switch and the troops come together,
    // since entry 11 is not set to attack in this test.
    EXPECT_EQ(Auto_Target_Candidate_Count(), c.invasion && c.troops ? 3 : 2);
    // Whatever the primary target is, the weapon takes the nearest candidate.
    EXPECT_EQ(shooter.Get_Weapon(1).Target_Id, nearest.Piece_Id);
  }
}

// A unit with Unit_Flag_A set gets a move order towards its first candidate, provided automatic
// movement is on and it has no order yet. In the second case boarding is off, so no kind is
// opened, there are no candidates and no order is given. In the last case the flag is off: the
// entries yield two candidates but no approach.
TEST_F(Combat_Targeting, WarheadUnitsApproachTheFirstCandidate) {
  struct Case {
    bool flag_a, boarding, auto_move, has_order;
    std::int32_t candidates;
    bool approaches;
  };
  // Such units fire only their kind-4 weapons (none here) and the strategy's
  // attack entries do not open kinds for them; boarding still does.
  const Case cases[] = {
      {true, true, true, false, 2, true},    {true, false, true, false, 0, false},
      {true, true, false, false, 2, false},  {true, true, true, true, 2, false},
      {false, false, true, false, 2, false},
  };
  Set_Priorities({1});
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.flag_a << c.boarding << c.auto_move << c.has_order);
    Combat_Draw_Object_List->Clear();
    Strategy.Switches[Stratagem_Switch::Boarding] = c.boarding;
    TAim_Piece& unit = Add_Shooter({Aim_Weapon(1000)});
    unit.Unit_Flag_A = c.flag_a;
    unit.Can_Board = true;
    unit.Set_Auto_Move(c.auto_move);
    // The farther ship is added first, so heading for the nearest one shows that the sorted order
    // is used and not the list's.
    Add(Ship, 2, {300, 0, 0});
    const TAim_Piece& nearest = Add(Ship, 2, {100, 0, 0});
    if (c.has_order) unit.Set_Move_Order_4(nearest.Piece_Id);
    Combat_Auto_Target(unit, Combat_Targeting_Mode::Automatic);
    EXPECT_EQ(Auto_Target_Candidate_Count(), c.candidates);
    // Kind 1 is the order given by the pass and 4 the one set beforehand. An existing order has to
    // survive the pass, and without either the kind stays 0.
    EXPECT_EQ(unit.Move_Order_Kind, c.approaches ? 1 : c.has_order ? 4 : 0);
    EXPECT_EQ(unit.Move_Target_Id, c.approaches || c.has_order ? nearest.Piece_Id : 0);
  }
}

TEST_F(Combat_Targeting, WithoutStrategyOrCandidates) {
  TAim_Piece& shooter = Add_Shooter({Aim_Weapon(1000)});
  TAim_Piece& target = Add(Ship, 2, {100, 0, 0});
  shooter.Set_Weapon_Target(1, target.Piece_Id, false);
  // A primary target with an engage range of 50 is set up so that the zeros expected below show
  // the pass resetting them.
  shooter.Set_Primary_Target(target.Piece_Id, 50);

  shooter.Strategy = nullptr;  // the targets stay, the primary target goes
  Combat_Auto_Target(shooter, Combat_Targeting_Mode::Automatic);
  EXPECT_EQ(shooter.Get_Weapon(1).Target_Id, target.Piece_Id);
  EXPECT_EQ(shooter.Primary_Target_Id, 0);
  EXPECT_FLOAT_EQ(shooter.Engage_Range, 0);

  shooter.Strategy = &Strategy;  // nothing to attack: every weapon is cleared
  // Empire 3 is at peace with the shooter, so the only other piece stops being a candidate while
  // remaining in the list.
  target.Owner_Empire = 3;
  Combat_Auto_Target(shooter, Combat_Targeting_Mode::By_Hand);
  EXPECT_EQ(shooter.Get_Weapon(1).Target_Id, 0);
  EXPECT_EQ(shooter.Primary_Target_Id, 0);

  // The arrays are made again when a pass finds them gone.
  Free_Auto_Target_Arrays();
  target.Owner_Empire = 2;
  Combat_Auto_Target(shooter, Combat_Targeting_Mode::Automatic);
  EXPECT_EQ(shooter.Primary_Target_Id, target.Piece_Id);
}

// The reach shrinks by the distance the target gains during the shot's flight. It stays at the
// full 100 for a target coming closer, for weapons of another kind, and for a shot speed of 0,
// which would otherwise be a division by zero.
TEST_F(Combat_Targeting, KindTwoWeaponsReachLessAgainstTargetsFlyingAway) {
  struct Case {
    std::uint8_t kind;
    float distance, torpedo_speed;
    TVector3 velocity;
    // At 149 the flight is counted over the range of 100, not the distance: 100 / 2 x 0.5 = 25,
    // leaving 75. At 150 there is no reduction any more and the result is 100 again.
    float expected;
  };
  // Range 100; a target at 80 flying away at 0.5 while a shot flies at 2
  // covers 80 / 2 x 0.5 = 20 more; from 149 the flight is counted over the
  // range only.
  const Case cases[] = {
      {2, 80, 2, {0.5f, 0, 0}, 80},  {2, 80, 2, {-0.5f, 0, 0}, 100}, {2, 150, 2, {0.5f, 0, 0}, 100},
      {2, 149, 2, {0.5f, 0, 0}, 75}, {2, 80, 0, {0.5f, 0, 0}, 100},  {1, 80, 2, {0.5f, 0, 0}, 100},
  };
  for (const Case& c : cases) {
    // The pieces stay outside the list, as the function works from the weapon and the two pieces
    // passed to it.
    TAim_Piece shooter(Ship, 1);
    TAim_Piece target(Ship, 2);
    target.Set_Position({c.distance, 0, 0});
    target.Velocity = c.velocity;
    TCombat_Weapon_Rec w = Aim_Weapon(100, c.kind);
    w.Torpedo_Speed = c.torpedo_speed;
    EXPECT_FLOAT_EQ(Get_Effective_Range(w, shooter, target), c.expected)
        << int(c.kind) << " " << c.distance << " " << c.torpedo_speed << " " << c.velocity.X;
  }
}

// During a combat step the pieces looked at come from the piece list's index
// of possible targets, taken as the step began; whatever happens to the
// pieces after it was taken, the pass finds what a look at every piece finds.
TEST_F(Combat_Targeting, TheStepIndexFindsWhatEveryPieceWouldGive) {
  Set_Priorities({1});
  // Without this entry the base with id 70 would not be a candidate, and the tie at 200 between
  // two kinds would go untested.
  Strategy.Set_Entry_Action(4, 2);  // bases (kind 2) too
  struct Placed {
    std::int32_t id;
    std::uint8_t type;
    std::uint16_t owner;
    std::uint8_t kind;
    float x;
  };
  // Beside the shooter (id 5, range 300): hostile ships exactly at range
  // (10), beyond the combat area (20), and a base and a ship both at 200
  // (70 and 90: equal, they keep the list's order); a hostile shot of a kind
  // nothing attacks (30) and one of an attacked kind (40); the shooter's own
  // ship (50), one at peace (60) and an explosion of no owner (80).
  const Placed placed[] = {
      {10, Ship, 2, 1, 300},    {20, Ship, 2, 1, 1500},    {30, Bolt, 2, 5, 50},
      {40, Torpedo, 2, 1, 150}, {50, Ship, 1, 1, 100},     {60, Ship, 3, 1, 120},
      {70, Ship, 2, 2, 200},    {80, Explosion, 0, 1, 10}, {90, Ship, 2, 1, 200},
  };
  struct Case {
    const char* name;
    void (*change)(TCombat_Draw_Object_List&);
    // Sorted by distance. As taken: 40 at 150, then 70 and 90 at 200, 10 at 300 and 20 at 1500.
    // Piece 20 is far out of weapon range and still a candidate, so range limits the weapon's
    // choice, not the list.
    std::vector<std::int32_t> candidates;
    std::int32_t weapon_target;
  };
  const Case cases[] = {
      {"as taken", [](TCombat_Draw_Object_List&) {}, {40, 70, 90, 10, 20}, 40},
      {"the own ship captured",
       [](TCombat_Draw_Object_List& list) { list.Get_Piece_By_Id(50)->Set_Owner_Empire(2); },
       {50, 40, 70, 90, 10, 20},
       50},
      {"the ship at peace taken over",
       [](TCombat_Draw_Object_List& list) { list.Get_Piece_By_Id(60)->Take_Over(1000, 2); },
       {60, 40, 70, 90, 10, 20},
       60},
      {"a hostile ship put among the others",
       [](TCombat_Draw_Object_List& list) { Aim_Add_Piece(list, 2, 15, 120); },
       {15, 40, 70, 90, 10, 20},
       15},
      {"a hostile ship added at the end",
       [](TCombat_Draw_Object_List& list) { Aim_Add_Piece(list, 2, 1000, 250); },
       {40, 70, 90, 1000, 10, 20},
       40},
      {"a ship destroyed",
       [](TCombat_Draw_Object_List& list) { list.Get_Piece_By_Id(70)->Set_Destroyed(true); },
       {40, 90, 10, 20},
       40},
      {"a shot removed from the list",
       [](TCombat_Draw_Object_List& list) {
         list.Queue_Delete(40);
         list.Delete_All_Queued_Objects();
       },
       {70, 90, 10, 20},
       70},
      {"only the ship at range left near",
       [](TCombat_Draw_Object_List& list) {
         // With the nearer ones destroyed, the weapon takes the ship at exactly 300, which shows
         // that a target at the limit of the range is still reached.
         for (const std::int32_t id : {40, 70, 90}) list.Get_Piece_By_Id(id)->Set_Destroyed(true);
       },
       {10, 20},
       10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TCombat_Draw_Object_List& list = *Combat_Draw_Object_List;
    list.Clear();
    // Built by hand because Add_Shooter would leave the id to the list, and the shooter needs the
    // fixed id 5.
    auto shooter_piece = std::make_unique<TAim_Piece>(Ship, 1);
    TAim_Piece& shooter = *shooter_piece;
    shooter.Strategy = &Strategy;
    shooter.Add_Weapon(Aim_Weapon(300));
    shooter.Usable_Weapon_Count = 1;
    list.Add_Piece(std::move(shooter_piece), 5);
    for (const Placed& p : placed) Aim_Add_Piece(list, p.owner, p.id, p.x, p.type, p.kind);
    // The index is opened after all pieces are placed and before the change. This order makes the
    // change happen behind the index's back, which is the situation under test.
    list.Open_Candidate_Index();
    c.change(list);
    Combat_Auto_Target(shooter, Combat_Targeting_Mode::Automatic);
    // Copied now, because the second pass overwrites the shared candidate array.
    const std::vector<std::int32_t> indexed = Candidate_Ids();
    const std::int32_t indexed_target = shooter.Get_Weapon(1).Target_Id;
    // With the index closed, the next pass looks at every piece and gives the result to compare
    // with.
    list.Close_Candidate_Index();
    Combat_Auto_Target(shooter, Combat_Targeting_Mode::Automatic);
    EXPECT_EQ(Candidate_Ids(), c.candidates);
    EXPECT_EQ(shooter.Get_Weapon(1).Target_Id, c.weapon_target);
    // Both passes are held to the same expected lists, so an error common to the two would be
    // noticed as well.
    EXPECT_EQ(indexed, Candidate_Ids());
    EXPECT_EQ(indexed_target, c.weapon_target);
  }
}

TEST_F(Combat_Targeting, TheTargetingTimerAimsLiveShipsAtEachOther) {
  Close_Combat();
  Open_Combat({"Mass Driver I"}, {"Mass Driver I"});
  // Whatever their strategies say of the other's class, they attack it.
  for (std::size_t n = 0; n < Pieces.size(); ++n) {
    TStratagem* strategy = Pieces[n]->Get_Stratagem();
    ASSERT_NE(strategy, nullptr);
    // 1 - n names the other ship, which works only because the combat holds exactly two pieces.
    const std::uint8_t other_class = Pieces[1 - n]->Target_Class;
    for (int e = 1; e <= strategy->Get_Entry_Count(); ++e)
      if (strategy->Get_Entry_Kind(e) == other_class) {
        // The entry is found by its kind instead of by number, since these strategies come from
        // the live ships and not from the fixture.
        strategy->Set_Entry_Action(e, 5);
        strategy->Set_Entry_Threshold(e, 1);
      }
    // Both timers start from 0, so the steps of 400 and 200 below add up to a known time.
    Pieces[n]->Target_Timer = 0;
  }
  for (TArmed_Ship_Piece* piece : Pieces) piece->Step_Target_Timer(400);
  EXPECT_EQ(Pieces[0]->Get_Weapon(1).Target_Id, 0);
  // After 400 no target had been set; the further 200 bring the total to 600 and the pass runs.
  // The interval therefore lies above 400 and at most at 600.
  for (TArmed_Ship_Piece* piece : Pieces) piece->Step_Target_Timer(200);
  EXPECT_EQ(Pieces[0]->Get_Weapon(1).Target_Id, Pieces[1]->Piece_Id);
  EXPECT_EQ(Pieces[1]->Get_Weapon(1).Target_Id, Pieces[0]->Piece_Id);
  EXPECT_EQ(Pieces[0]->Primary_Target_Id, Pieces[1]->Piece_Id);
  EXPECT_FLOAT_EQ(Pieces[0]->Engage_Range, Pieces[0]->Get_Weapon(1).Range);
  // The timer is back at 0 after the pass, not at 600 and with no remainder carried over.
  EXPECT_FLOAT_EQ(Pieces[0]->Target_Timer, 0);
}

}  // namespace

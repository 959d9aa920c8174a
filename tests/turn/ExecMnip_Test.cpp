// Stellar manipulations: each order type's failing preconditions with the
// state and message they give, the checks that overwrite earlier failures,
// the start of a manipulation (its movement-log record, its animation and
// its sound), the supply cost, and how the order executor and the owner
// hear of the outcome in turn-based and simultaneous games.

#include "turn/ExecMnip.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "core/Host_Interface.h"
#include "empire/Empire_EventLog.h"
#include "galaxy/ShpOrder.h"
#include "gamedata/Datafile_PlanetSize.h"
#include "rules/Datafile_Formula_List.h"
#include "tests/galaxy/Space_Object_Test_Fixture.h"
#include "tests/turn/EndTurn_Test_Fixture.h"
#include "tests/turn/Turn_Test_Support.h"
#include "turn/ExecMnip_Animations.h"
#include "turn/Execordr.h"
#include "turn/GameOptions.h"
#include "turn/MovementLog.h"
#include "turn/MovementLog_Objects.h"
#include "turn/MovementLog_ReplayObjects.h"
#include "turn/Shpptlst.h"

namespace {

using End_Turn_Test::At;

// Sees the messages and sounds the manipulations ask for.
class TManipulation_Host : public THost {
 public:
  // Titles and Texts grow together, so the same index in both belongs to one message.
  void Show_Message(const std::string& title, const std::string& text) override {
    Titles.push_back(title);
    Texts.push_back(text);
  }
  // Sounds are kept in the order asked for, which lets a test compare the whole list and so notice
  // an extra one.
  void Play_Sound_Effect(int n) override { Sounds.push_back(n); }

  std::vector<std::string> Titles, Texts;
  std::vector<int> Sounds;
};

// A screen whose animations never move on: a watched manipulation stays in
// the animation list as it was started.
class THeld_Animator : public TManipulation_Animator {
 public:
  void Load_Resources() override {}
  void Free_Resources(bool) override {}
  // Doing nothing here leaves the ending of a manipulation to the list itself, which ends and
  // removes a record once its duration has passed.
  void Step(std::int32_t, double) override {}
  void Refresh_After_End(std::int32_t, std::int32_t) override {}
};

// The manipulations under way, as started.
std::vector<TManipulation_Animation_Rec> Started() {
  // The records are copied, so the result stays valid when the list is cleared or moves on.
  std::vector<TManipulation_Animation_Rec> records;
  for (std::int32_t n = 1; n <= Get_Manipulation_Animation_Count(); ++n)
    records.push_back(*Get_Manipulation_Animation(n));
  return records;
}

// An animation that runs for the vehicle until the list is cleared.
void Make_Busy(std::int32_t vehicle) {
  TManipulation_Start start;
  // Kind 99 is none of the kinds 1 to 13 that orders start, so a test can tell this record from a
  // real manipulation.
  start.Kind = 99;
  start.Vehicle_Id = vehicle;
  // A start that is not watched finishes inside the call and would leave nothing running.
  start.Watched = true;
  Start_Manipulation_Animation(start);
}

// The number of the planet type that SetUp appends behind the shared stellar types. It depends on
// how many of those come first, so adding to them would shift it.
constexpr std::uint16_t Planet_Type = 6;
// The star stands two sectors from the vehicle: a range of 5 covers it, a range of 1 does not.
// Elsewhere is in the same system but in neither of the other two sectors.
const std::int32_t Here = At(0, 0), Star_Place = At(2, 0), Elsewhere = At(-2, 1);

// Three systems; system 2 lies 50 away from system 1. Empire 1's vehicle
// "Tideturner" stands at the centre of system 1 with every manipulation
// ability, next to a warp point to system 3, a storm, an asteroid field and
// a planet of size 3; the system's star stands two sectors away.
class TStellar_Manipulation_Test : public End_Turn_Test::TEnd_Turn_Test {
 public:
  // The order matters: the systems, types, sizes, host and log have to stand before Build_Scene,
  // whose objects refer to the types by number. Most of this is global state, which TearDown takes
  // down again.
  void SetUp() override {
    TEnd_Turn_Test::SetUp();
    System_List->Set_Count(3);
    System_List->Get_System(1)->Set_Name("Halveth");
    System_List->Get_System(2)->Set_Name("Corvane");
    System_List->Get_System(3)->Set_Name("Ostreth");
    // Offsets of 30 and 40 make a distance of sqrt(900 + 1600) = 50, which lies within the
    // vehicle's reach of 60 and beyond the 40 that some tests give it.
    System_List->Get_System(2)->Set_Map_Position(2, 30, 40);
    for (int id = 1; id <= 3; ++id) System_List->Get_System(id)->Set_Explored_By_Player(1, true);
    // A kind of object counts as seen in an explored system while its flag here is on. The failure
    // rows switch off single flags to hide a target.
    Game_Settings->Seen_In_Explored_System.fill(true);
    Game_Options = std::make_unique<TGame_Options>();
    Number_Of_Players = 2;
    Current_Empire_Number = 1;
    Space_Object_Test::Add_Stellar_Types();
    Space_Object_Test::Add_Type(Stellar_Kind::Planet, 1.5f, 12, "vell", "Oxygen Rock", 1, 0);
    Stellar_Object_Types.back()->Planet_Details =
        std::make_unique<TStellar_Object_Type_Planet_Details>();
    // Size 3 meets the strength of 3 that the vehicle has for breaking planets; with a strength of
    // 2 the same planet is too large.
    Stellar_Object_Types.back()->Planet_Details->Planet_Size = 3;
    Free_Planet_Sizes();
    // Place 0 stays empty, so sizes count from 1.
    Planet_Sizes.resize(1);
    for (const char* name : {"Small", "Medium", "Large"}) {
      auto size = std::make_unique<TPlanet_Size>();
      size->Name = name;
      // The size is read before the push, so each entry's value equals its own number: Small 1,
      // Medium 2, Large 3.
      size->Manipulation_Value = static_cast<std::int32_t>(Planet_Sizes.size());
      Planet_Sizes.push_back(std::move(size));
    }
    Planet_Size_Count = 3;
    auto host = std::make_unique<TManipulation_Host>();
    // The host is owned by Install_Host from here on. This plain pointer is good until another
    // host, or none, is installed.
    m_host = host.get();
    Install_Host(std::move(host));
    // The animator is a member of the fixture and is only lent out, so TearDown has to withdraw
    // the pointer before the fixture dies.
    Set_Manipulation_Animator(&m_animator);
    Movement_Log = std::make_unique<TMovement_Log>();
    Build_Scene();
  }
  void TearDown() override {
    // The list is emptied while an animator is still installed, and before the objects its records
    // refer to are taken down.
    Clear_Manipulation_Animations();
    Set_Manipulation_Animator(nullptr);
    Install_Host(nullptr);
    Movement_Log.reset();
    Game_Options.reset();
    Free_Planet_Sizes();
    Free_Stellar_Object_Types();
    Number_Of_Players = 0;
    TEnd_Turn_Test::TearDown();
  }

  static TSpace_Object& Object(std::int32_t id) { return *Space_Object_List->Get_Object_By_ID(id); }
  // Looks the ship up by id on every call, so it finds the current one after Build_Scene has
  // replaced all objects. A reference kept across Build_Scene would dangle.
  TShip& Vehicle() const { return dynamic_cast<TShip&>(Object(m_vehicle)); }
  // Each system holds its own list of contents, which does not follow an added or moved object
  // until Update runs.
  static void Update_Systems() {
    for (int id = 1; id <= 3; ++id) System_List->Get_System(id)->Update();
  }
  // Makes an object of the kind with the values its kind needs. The systems are not updated here,
  // so that several objects can be added first; the caller has to do it before a check looks at
  // them.
  static std::int32_t Add(std::uint8_t kind, std::int32_t system, std::int32_t sector) {
    std::unique_ptr<TSpace_Object> object = Create_Space_Object_Of_Kind(kind);
    object->System = system;
    object->Sector = sector;
    switch (kind) {
      case Space_Object_Kind::Star:
        object->Set_Star_Values(Space_Object_Test::Star_Type, "Aster");
        break;
      case Space_Object_Kind::Warp_Point:
        object->Set_Warp_Point_Values(Space_Object_Test::Warp_Type, 3, At(1, 0));
        break;
      case Space_Object_Kind::Storm:
        object->Set_Storm_Type(Space_Object_Test::Storm_Type);
        break;
      case Space_Object_Kind::Asteroids:
        object->Set_Asteroid_Values(Space_Object_Test::Rock_Type, "Rubble", 40, 50, 60);
        break;
      case Space_Object_Kind::Planet:
        object->Set_Planet_Values(Planet_Type, "Vell", 100, 80, 60, 1.0f, 1.25, 290, 9000);
        break;
    }
    // Callers work with the returned id, since the object made here is freed when the function
    // ends.
    return Space_Object_List->Add_Object(*object);
  }
  // A ship of the owner at the place holding the abilities.
  static std::int32_t Add_Vehicle(std::uint16_t owner, std::int32_t system, std::int32_t sector,
                                  const std::vector<TAbility_Record>& abilities) {
    TShip ship;
    ship.Name = owner == 1 ? "Tideturner" : "Warden";
    ship.Owner = owner;
    ship.System = system;
    ship.Sector = sector;
    // Any movement above 0 meets the movement precondition; the tests set it to 0 to break that
    // one.
    ship.Movement_Left = 3;
    // The abilities are added to the object in the list, found by its new id, and not to the local
    // ship.
    const std::int32_t id = Space_Object_List->Add_Object(ship);
    for (const TAbility_Record& ability : abilities)
      Object(id).Get_Inherent_Abilities().Add_Ability(ability);
    return id;
  }
  static std::vector<TAbility_Record> All_Abilities() {
    std::vector<TAbility_Record> list;
    // These six serve, in this order, the order types 18, 19, 20, 23, 61 and 63. They need no
    // second amount.
    for (std::uint16_t type : {188, 169, 170, 158, 78, 5}) list.push_back(Ability(type, 1, "1"));
    list.push_back(Ability(189, 1, "60"));  // reach of a new warp link
    list.push_back(Ability(92, 1, "3"));
    list.push_back(Ability(93, 1, "3"));  // breaks planets up to size 3
    // For these and for type 43 below, the second amount is the range in sectors within which the
    // star may lie.
    for (std::uint16_t type : {159, 77, 6}) list.push_back(Ability(type, 1, "1", "5"));
    list.push_back(Ability(43, 1, "2", "5"));  // builds planets of size number 2
    return list;
  }
  // Replaces every object, which gives all of them new ids and so refreshes the id members. It
  // leaves the systems' kinds, the settings, the animations and the event logs alone; a test that
  // changes those has to put them back itself.
  void Build_Scene() {
    Space_Object_List->Clear();
    m_vehicle = Add_Vehicle(1, 1, Here, All_Abilities());
    m_star = Add(Space_Object_Kind::Star, 1, Star_Place);
    m_warp = Add(Space_Object_Kind::Warp_Point, 1, Here);
    m_storm = Add(Space_Object_Kind::Storm, 1, Here);
    m_field = Add(Space_Object_Kind::Asteroids, 1, Here);
    m_planet = Add(Space_Object_Kind::Planet, 1, Here);
    Update_Systems();
  }
  // What the order of the type names in the scene.
  std::int32_t Target_Of(std::uint8_t type) const {
    // Type 17 names a system and not an object. The types that fall to 0 act on the vehicle's own
    // place; type 21 among them still finds the asteroid field by itself and records its id.
    switch (type) {
      case 17:
        return 2;
      case 18:
        return m_warp;
      case 20:
        return m_storm;
      case 22:
        return m_planet;
      case 24:
      case 60:
      case 62:
      case 66:
        return m_star;
      default:
        return 0;
    }
  }
  TManipulation_Check_Result Check(std::uint8_t type) {
    return Check_Manipulation(type, Vehicle(), Target_Of(type));
  }
  // An enemy colony the owner sees fully, in the vehicle's sector; it stays
  // until the next update of the system.
  void Add_Enemy() {
    // The planet is not in the global object list, it is only placed in system 1's contents. The
    // id 900 keeps it apart from the scene's objects.
    m_enemy.Colonize(2);
    m_enemy.Id = 900;
    m_enemy.System = 1;
    m_enemy.Sector = Here;
    std::vector<TSpace_Object*> objects{&m_enemy};
    // Update_Contents_With is handed the full contents, so the present objects are gathered behind
    // the enemy first; otherwise the enemy would be alone in the system.
    for (std::int32_t n = 1; n <= System_List->Get_System(1)->Get_Object_Count(); ++n)
      objects.push_back(System_List->Get_System(1)->Get_Object(n));
    System_List->Get_System(1)->Update_Contents_With(objects, true);
  }
  // Updates the systems as well, which drops an enemy placed by Add_Enemy. A test that wants both
  // has to move first.
  static void Move(std::int32_t id, std::int32_t system, std::int32_t sector) {
    Object(id).System = system;
    Object(id).Sector = sector;
    Update_Systems();
  }
  // Other kinds of entry share the log, so only those that cast to a manipulation record are
  // counted.
  std::int32_t Manipulation_Records() const {
    std::int32_t count = 0;
    TMovement_Log_Object_Base* entry = nullptr;
    for (std::int32_t n = 1; n <= Movement_Log->Get_Count(); ++n)
      if (Movement_Log->Get_Entry(n, entry) && entry &&
          dynamic_cast<TMovement_Log_Object_Stellar_Manipulation*>(entry))
        ++count;
    return count;
  }
  const TMovement_Log_Object_Stellar_Manipulation& Last_Record() const {
    TMovement_Log_Object_Base* entry = nullptr;
    // The newest entry has to be a manipulation record, or the cast below throws. That holds while
    // the manipulation is still running, since its end writes further entries.
    Movement_Log->Get_Entry(Movement_Log->Get_Count(), entry);
    return dynamic_cast<const TMovement_Log_Object_Stellar_Manipulation&>(*entry);
  }

  // The vehicle's abilities with one of them replaced (amount "" drops it).
  void Give(std::uint16_t type, const std::string& amount_1, const std::string& amount_2 = "0") {
    // Rebuilds the full set without the one type and then adds that type with the new amounts. An
    // amount of "0" therefore keeps the ability without strength, which is not the same as
    // dropping it. A type outside the usual set is simply added.
    TAbilities_Inherent& abilities = Vehicle().Get_Inherent_Abilities();
    abilities.Clear();
    for (const TAbility_Record& ability : All_Abilities())
      if (ability.Type != type) abilities.Add_Ability(ability);
    if (!amount_1.empty()) abilities.Add_Ability(Ability(type, 1, amount_1, amount_2));
  }
  // Warp points from one system to another, each at its own sector.
  static void Link(std::int32_t from, std::int32_t to, int count) {
    // Each link starts in its own sector, from x = -4 upwards, and the systems are updated once
    // after the last.
    for (int n = 0; n < count; ++n) {
      const std::int32_t id = Add(Space_Object_Kind::Warp_Point, from, At(-4 + n, -2));
      Object(id).Set_Warp_Point_Values(Space_Object_Test::Warp_Type, to, At(n - 4, 2));
    }
    Update_Systems();
  }
  // Another empire's ship holding the ability.
  static void Guard(std::int32_t system, std::int32_t sector, std::uint16_t ability) {
    // With an ability that guards against nothing, such as 1, the ship is merely a presence of
    // empire 2 in the system.
    Add_Vehicle(2, system, sector, {Ability(ability, 1, "1")});
    Update_Systems();
  }
  // Size 3 is that of the scene's planet. The table is global and Build_Scene does not restore the
  // flag, so the failure loop resets it for each row.
  void Flag_Planet_Size() { Planet_Sizes[3]->Excluded = true; }

  TManipulation_Host* m_host = nullptr;
  THeld_Animator m_animator;
  std::int32_t m_vehicle = 0, m_star = 0, m_warp = 0, m_storm = 0, m_field = 0, m_planet = 0;
  Turn_Test::TSeen_Planet m_enemy;
};

}  // namespace

using TTweak = std::function<void(TStellar_Manipulation_Test&)>;

// One row of the failure table. The tweak runs on a freshly built scene, after which the check
// must give this state and message. State 1 with message 0 marks a row in which the manipulation
// starts in spite of the tweak.
struct TFailure_Case {
  std::uint8_t Type;
  const char* What;
  TTweak Tweak;
  std::uint8_t State;
  int Message;
  std::int32_t Target = -1;  // -1: the scene's target of the type
};

// Each row breaks one precondition of a scene in which the manipulation
// would start, or two to show which failure wins.
TEST_F(TStellar_Manipulation_Test, Each_Failing_Precondition_Gives_Its_State_And_Message) {
  using F = TStellar_Manipulation_Test;
  // For rows whose target, or the plain scene itself, already fails.
  const auto none = [](F&) {};
  // A vehicle that is busy and one without movement get the same state and message in most types;
  // type 66 ignores movement and reports a busy vehicle as state 3.
  const auto no_movement = [](F& t) { t.Vehicle().Movement_Left = 0; };
  const auto dormant = [](F& t) { t.Vehicle().Dormant = 1; };
  const auto enemy = [](F& t) { t.Add_Enemy(); };
  const auto busy = [](F& t) { Make_Busy(t.m_vehicle); };
  const auto unseen = [](std::uint8_t kind) {
    return [kind](F&) { Game_Settings->Seen_In_Explored_System[kind] = false; };
  };
  const auto lacks = [](std::uint16_t type) { return [type](F& t) { t.Give(type, ""); }; };
  // Moving the star to system 2 leaves system 1 starless, which type 23 requires and types 21 and
  // 66 cannot do with.
  const auto no_star = [](F& t) { Move(t.m_star, 2, Here); };
  const auto kind = [](std::uint8_t k) {
    return [k](F&) { System_List->Get_System(1)->System_Kind = k; };
  };
  // Ten links are the limit. Link(1, 3, 9) adds nine to the warp point the scene already has in
  // system 1, while system 2 starts with none and needs all ten.
  const std::vector<TFailure_Case> cases = {
      {17, "no target system", none, 13, 238, 0},
      {17, "a link already leads there", [](F&) { Link(1, 2, 1); }, 5, 79},
      {17, "the origin has ten links", [](F&) { Link(1, 3, 9); }, 6, 80},
      {17, "the target has ten links", [](F&) { Link(2, 3, 10); }, 7, 80},
      {17, "ten links and no movement",
       [](F& t) {
         // Two failures at once show which one is kept: alone the ten links give state 7, but the
         // movement check comes out on top with state 2.
         Link(2, 3, 10);
         t.Vehicle().Movement_Left = 0;
       },
       2, 82},
      {17, "the target is the origin", none, 12, 89, 1},
      {17, "the origin is guarded", [](F&) { Guard(1, Elsewhere, 164); }, 11, 88},
      {17, "the target is guarded", [](F&) { Guard(2, Here, 164); }, 10, 87},
      {17, "no reach", [](F& t) { t.Give(189, "0"); }, 3, 83},
      {17, "enemy", enemy, 4, 85},
      {17, "the target lies too far", [](F& t) { t.Give(189, "40"); }, 8, 81},
      {17, "dormant", dormant, 9, 86},
      {17, "busy", busy, 2, 82},
      {18, "elsewhere, with no movement either",
       [](F& t) {
         // For type 18 the distance wins over the missing movement, giving state 3.
         Move(t.m_warp, 1, Elsewhere);
         t.Vehicle().Movement_Left = 0;
       },
       3, 93},
      {18, "no movement", no_movement, 2, 94},
      {18, "unseen", unseen(Space_Object_Kind::Warp_Point), 3, 93},
      {18, "no ability", lacks(188), 4, 95},
      {18, "enemy", enemy, 5, 97},
      {18, "dormant", dormant, 6, 98},
      {18, "its own system is guarded", [](F&) { Guard(1, Elsewhere, 162); }, 8, 100},
      {18, "its destination is guarded", [](F&) { Guard(3, Here, 162); }, 7, 99},
      {18, "busy", busy, 2, 94},
      {19, "no movement", no_movement, 2, 104},
      {19, "no ability", lacks(169), 4, 105},
      {19, "enemy", enemy, 5, 107},
      {19, "dormant", dormant, 6, 108},
      {19, "busy", busy, 2, 104},
      {20, "elsewhere", [](F& t) { Move(t.m_storm, 1, Elsewhere); }, 3, 111},
      {20, "no movement is no obstacle", no_movement, 1, 0},
      {20, "unseen", unseen(Space_Object_Kind::Storm), 3, 111},
      {20, "no ability", lacks(170), 4, 113},
      {20, "enemy", enemy, 5, 115},
      {20, "dormant", dormant, 6, 116},
      {20, "busy", busy, 2, 112},
      {21, "no movement", no_movement, 2, 121},
      {21, "no field here", [](F& t) { Move(t.m_field, 1, Elsewhere); }, 3, 120},
      {21, "unseen", unseen(Space_Object_Kind::Asteroids), 3, 120},
      {21, "no strength", [](F& t) { t.Give(92, "0"); }, 4, 122},
      {21, "enemy", enemy, 5, 124},
      {21, "dormant", dormant, 7, 125},
      {21, "no star", no_star, 6, 119},
      {21, "busy", busy, 2, 121},
      {22, "elsewhere", [](F& t) { Move(t.m_planet, 1, Elsewhere); }, 3, 130},
      {22, "elsewhere, with no movement either",
       [](F& t) {
         // The same pair as for type 18 but with the opposite result: here the missing movement
         // wins.
         Move(t.m_planet, 1, Elsewhere);
         t.Vehicle().Movement_Left = 0;
       },
       2, 131},
      {22, "unseen", unseen(Space_Object_Kind::Planet), 3, 130},
      {22, "no strength", [](F& t) { t.Give(93, "0"); }, 4, 132},
      {22, "the planet is too large", [](F& t) { t.Give(93, "2"); }, 5, 128},
      {22, "dormant", dormant, 8, 135},
      {22, "guarded", [](F&) { Guard(1, Here, 165); }, 7, 129},
      {22, "busy", busy, 2, 131},
      {23, "no movement", no_movement, 2, 140},
      {23, "a star system with a star", none, 3, 139},
      {23, "a flagged planet stands after the star", [](F& t) { t.Flag_Planet_Size(); }, 8, 145},
      {23, "system kind 2", kind(2), 9, 146},
      {23, "system kind 3", kind(3), 10, 147},
      {23, "no ability",
       [&](F& t) {
         // A starless system is the normal case for type 23, so its remaining rows remove the star
         // first and then break one thing more. Otherwise state 3 could hide the failure meant.
         no_star(t);
         t.Give(158, "");
       },
       5, 141},
      {23, "enemy",
       [&](F& t) {
         // The star has to move before the enemy arrives, because moving it updates the systems
         // and would drop the enemy again.
         no_star(t);
         t.Add_Enemy();
       },
       6, 143},
      {23, "dormant",
       [&](F& t) {
         no_star(t);
         t.Vehicle().Dormant = 1;
       },
       7, 144},
      {23, "busy",
       [&](F& t) {
         no_star(t);
         busy(t);
       },
       2, 140},
      {61, "not a kind 2 system", none, 3, 168},
      {61, "no movement",
       [&](F& t) {
         // Type 61 starts only in a system of kind 2, so the row sets that kind before it breaks
         // the movement.
         kind(2)(t);
         no_movement(t);
       },
       2, 169},
      {61, "no ability",
       [&](F& t) {
         kind(2)(t);
         t.Give(78, "");
       },
       4, 170},
      {61, "enemy",
       [&](F& t) {
         kind(2)(t);
         t.Add_Enemy();
       },
       5, 172},
      {61, "dormant",
       [&](F& t) {
         kind(2)(t);
         dormant(t);
       },
       6, 173},
      {63, "not a kind 3 system", kind(2), 3, 185},
      {63, "busy",
       [&](F& t) {
         // Type 63 wants kind 3 in the same way; kind 2 is already a failure for it.
         kind(3)(t);
         busy(t);
       },
       2, 186},
      {63, "no ability",
       [&](F& t) {
         kind(3)(t);
         t.Give(5, "");
       },
       4, 187},
      {66, "not a star", none, 2, 193, 0},
      {66, "the star lies beyond the range", [](F& t) { t.Give(43, "2", "1"); }, 2, 193},
      {66, "the star is in another system", no_star, 2, 193},
      {66, "unseen", unseen(Space_Object_Kind::Star), 2, 193},
      {66, "no planet size of that number", [](F& t) { t.Give(43, "7", "5"); }, 3, 194},
      {66, "no movement is no obstacle", no_movement, 1, 0},
      {66, "enemy", enemy, 5, 196},
      {66, "dormant", dormant, 6, 197},
      {66, "two stars",
       [](F&) {
         // With the scene's own star this makes two in the system, and type 66 builds only where
         // there is one.
         Add(Space_Object_Kind::Star, 1, Elsewhere);
         Update_Systems();
       },
       8, 239},
      {66, "a flagged planet", [](F& t) { t.Flag_Planet_Size(); }, 9, 240},
      {66, "not clear", [](F&) { Guard(1, Here, 1); }, 10, 241},
      {66, "builders missing",
       [](F& t) { t.Vehicle().Get_Inherent_Abilities().Add_Ability(Ability(44, 1, "1", "10")); }, 7,
       198},
      {66, "busy", busy, 3, 194},
  };
  for (const TFailure_Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.Type) + ": " + c.What);
    // This line and the next five undo whatever the row before may have changed: objects, flags,
    // the excluded size, the system's kind, running animations and collected messages. A new kind
    // of tweak needs its reset here as well.
    Build_Scene();
    Game_Settings->Seen_In_Explored_System.fill(true);
    Planet_Sizes[3]->Excluded = false;
    System_List->Get_System(1)->System_Kind = 1;
    Clear_Manipulation_Animations();
    m_host->Titles.clear();
    c.Tweak(*this);
    const TManipulation_Check_Result result =
        Check_Manipulation(c.Type, Vehicle(), c.Target >= 0 ? c.Target : Target_Of(c.Type));
    EXPECT_EQ(result.State, c.State);
    EXPECT_EQ(result.Message, c.Message);
    // A row that starts shows no message and leaves a real record in the list, so the checks below
    // do not apply to it.
    if (c.State == 1) continue;
    ASSERT_EQ(m_host->Titles.size(), 1u);
    EXPECT_EQ(m_host->Titles[0], Main_Strings->Get_Log_Message_Title(c.Message));
    // A failed check starts nothing; at most the record made by Make_Busy is there.
    for (const TManipulation_Animation_Rec& record : Started()) EXPECT_EQ(record.Kind, 99);
  }
}

// The types that act on a star share one table, each with its own messages
// and abilities.
TEST_F(TStellar_Manipulation_Test, The_Star_Types_Fail_Alike_With_Their_Own_Messages) {
  // The message numbers are written out one by one because they do not run on: in each row the
  // number after No_Ability is skipped.
  const struct {
    std::uint8_t Type;
    std::uint16_t Ability, Guard;
    int Out_Of_Reach, Busy, No_Ability, Enemy, Dormant, Guarded;
  } types[] = {{24, 159, 166, 150, 151, 152, 154, 155, 156},
               {60, 77, 163, 159, 160, 161, 163, 164, 165},
               {62, 6, 161, 176, 177, 178, 180, 181, 182}};
  for (const auto& t : types) {
    // The rows are built anew for each type, since their tweaks and messages refer to the type at
    // hand.
    const struct {
      const char* What;
      std::function<void()> Tweak;
      std::uint8_t State;
      int Message;
    } cases[] = {
        {"not a star, with no movement either", [&] { Vehicle().Movement_Left = 0; }, 2, t.Busy},
        {"beyond the range", [&] { Give(t.Ability, "1", "1"); }, 3, t.Out_Of_Reach},
        {"in another system", [&] { Move(m_star, 2, Here); }, 3, t.Out_Of_Reach},
        // Without the ability the range is 0: only a star in the vehicle's
        // own sector is in reach.
        {"no ability",
         [&] {
           // Sharing the sector lets the star pass the reach check even at range 0, so the missing
           // ability is what fails, with state 4 and not 3.
           Move(m_star, 1, Here);
           Give(t.Ability, "");
         },
         4, t.No_Ability},
        {"enemy", [&] { Add_Enemy(); }, 5, t.Enemy},
        {"dormant", [&] { Vehicle().Dormant = 1; }, 6, t.Dormant},
        {"guarded", [&] { Guard(1, Elsewhere, t.Guard); }, 7, t.Guarded},
        {"busy", [&] { Make_Busy(m_vehicle); }, 2, t.Busy},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(std::to_string(t.Type) + ": " + c.What);
      // The rebuild precedes the tweak and also gives m_storm and m_star the ids used in the check
      // below.
      Build_Scene();
      Clear_Manipulation_Animations();
      c.Tweak();
      // The row is recognised by the start of its text, so rewording "not a star" would send it to
      // the star instead of the storm.
      const bool not_a_star = std::string(c.What).rfind("not a star", 0) == 0;
      const TManipulation_Check_Result result =
          Check_Manipulation(t.Type, Vehicle(), not_a_star ? m_storm : m_star);
      EXPECT_EQ(result.State, c.State);
      EXPECT_EQ(result.Message, c.Message);
    }
  }
}

// A start plays the type's sound for the watching player, writes the
// movement-log record and starts the animation with the same values.
TEST_F(TStellar_Manipulation_Test, A_Start_Records_And_Animates_The_Manipulation) {
  // The order of these names is the order of the target array further down; the two have to change
  // together.
  enum Target_Kind { No_Target, Warp, Storm, Field, Planet, Star };
  const struct {
    std::uint8_t Type, Kind;
    int Sound;
    Target_Kind Target;
    std::int32_t Destination_System, Destination_Location;
    // Most types run in a system of kind 1 with its star. Type 23 needs the star gone, type 61
    // needs kind 2 and type 63 needs kind 3.
    std::uint8_t System_Kind = 1;
    bool Starless = false;
  } cases[] = {
      {17, 1, 23, No_Target, 2, 0},
      {18, 2, 24, Warp, 3, 0},
      {19, 3, 29, No_Target, 1, Here},
      {20, 4, 30, Storm, 1, Here},
      {21, 5, 25, Field, 1, Here},
      {22, 6, 26, Planet, 1, Here},
      {23, 7, 27, No_Target, 1, Here, 1, true},
      {24, 8, 28, Star, 1, Here},
      {60, 9, 28, Star, 1, Here},
      {61, 10, 30, No_Target, 1, Here, 2},
      {62, 11, 28, Star, 1, Here},
      {63, 12, 30, No_Target, 1, Here, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Type));
    Build_Scene();
    if (c.Starless) Move(m_star, 2, Here);
    System_List->Get_System(1)->System_Kind = c.System_Kind;
    // The movement log is not emptied between rows, so the test compares with the count before the
    // start.
    const std::int32_t records = Manipulation_Records();
    Clear_Manipulation_Animations();
    m_host->Sounds.clear();
    EXPECT_EQ(Check(c.Type).State, 1);
    // Filled after Build_Scene, because the ids are new in each row. Entry 0 stands for the types
    // whose record names no target.
    const std::int32_t target[] = {0, m_warp, m_storm, m_field, m_planet, m_star};
    ASSERT_EQ(Manipulation_Records(), records + 1);
    const TMovement_Log_Object_Stellar_Manipulation& record = Last_Record();
    EXPECT_EQ(record.Kind, c.Kind);
    EXPECT_EQ(record.Vehicle_Id, m_vehicle);
    EXPECT_EQ(record.Target_Id, target[c.Target]);
    EXPECT_EQ(record.Origin_System, 1);
    EXPECT_EQ(record.Origin_Location, Here);
    EXPECT_EQ(record.Destination_System, c.Destination_System);
    EXPECT_EQ(record.Destination_Location, c.Destination_Location);
    EXPECT_EQ(record.Owner, 1);
    ASSERT_EQ(Started().size(), 1u);
    // The held animator never ends the manipulation, so the record can still be read as it was
    // started.
    const TManipulation_Animation_Rec start = Started()[0];
    EXPECT_EQ(start.Kind, c.Kind);
    EXPECT_EQ(start.Target_Id, record.Target_Id);
    EXPECT_EQ(start.Second_System_Id, record.Destination_System);
    EXPECT_TRUE(start.Show);
    EXPECT_FALSE(start.Replay);
    // Comparing the whole list also rules out a second sound.
    EXPECT_EQ(m_host->Sounds, std::vector<int>{c.Sound});
    EXPECT_TRUE(m_host->Titles.empty());
  }
}

// Without a screen to animate it, the manipulation changes the galaxy at
// once and every empire with something in the system hears of it.
TEST_F(TStellar_Manipulation_Test, Without_A_Screen_A_Dispersed_Storm_Leaves_At_Once) {
  // Empire 2 gets a ship in the system, away from the storm, so that there is a second empire to
  // be told.
  Guard(1, Elsewhere, 1);
  Install_Host(nullptr);
  Set_Manipulation_Animator(nullptr);
  // Removing the host destroyed it, so the pointer is cleared to keep the test from reaching into
  // freed memory.
  m_host = nullptr;
  EXPECT_EQ(Check(20).State, 1);
  EXPECT_FALSE(Any_Manipulation_Animation_Running());
  EXPECT_EQ(Manipulation_Records(), 1);
  // The storm was only marked for deletion; it can still be found by id until this call.
  Space_Object_List->Delete_Marked_Objects();
  EXPECT_EQ(Space_Object_List->Get_Object_By_ID(m_storm), nullptr);
  EXPECT_NE(Space_Object_List->Get_Object_By_ID(m_vehicle), nullptr);
  for (const std::uint16_t empire : {1, 2}) {
    const TEmpire_Log_Entry_List& log = Empire_List->Get_Empire(empire)->Get_Event_Log();
    ASSERT_EQ(log.Count(), 1) << empire;
    EXPECT_EQ(log.Get_Entry(1)->Title, Main_Strings->Get_Log_Message_Title(110)) << empire;
    EXPECT_EQ(log.Get_Entry(1)->Entry_Kind, 77) << empire;
    EXPECT_NE(log.Get_Entry(1)->Text.find("Halveth"), std::string::npos) << empire;
    // An opening bracket in the text would be a placeholder that was left unfilled.
    EXPECT_EQ(log.Get_Entry(1)->Text.find('['), std::string::npos) << empire;
  }
}

// Building a planet happens at the star, with the planet size found.
TEST_F(TStellar_Manipulation_Test, A_Planet_Is_Built_At_The_Star_With_The_Size_Found) {
  EXPECT_EQ(Check(66).State, 1);
  const TMovement_Log_Object_Stellar_Manipulation& record = Last_Record();
  EXPECT_EQ(record.Kind, 13);
  EXPECT_EQ(record.Target_Id, m_star);
  // The vehicle stands at Here, yet both locations in the record are those of the star.
  EXPECT_EQ(record.Origin_Location, Star_Place);
  EXPECT_EQ(record.Destination_Location, Star_Place);
  // The first amount of ability 43 is "2", which is matched against the sizes' Manipulation_Value
  // and so finds number 2. With an amount of "7" no size matches and the check fails.
  EXPECT_EQ(record.Value_1, 2);
  EXPECT_EQ(Started().at(0).Value_1, 2);
  EXPECT_EQ(m_host->Sounds, std::vector<int>{25});
}

TEST_F(TStellar_Manipulation_Test, The_Message_Names_The_Vehicle_The_Systems_And_The_Distance) {
  // A reach of 40 against a distance of 50 gives the failure whose text names both systems and the
  // distance.
  Give(189, "40");
  EXPECT_EQ(Check(17).Message, 81);
  ASSERT_EQ(m_host->Texts.size(), 1u);
  const std::string& text = m_host->Texts[0];
  for (const char* word : {"Tideturner", "Halveth", "Corvane", "50"})
    EXPECT_NE(text.find(word), std::string::npos) << word << " in " << text;
  EXPECT_EQ(text.find('['), std::string::npos) << text;
}

// The supplies asked are those of the first intact component with the
// ability; a vehicle that has fewer cannot start.
TEST_F(TStellar_Manipulation_Test, The_Supply_Cost_Comes_From_The_First_Intact_Component) {
  Get_Component(1)->Abilities.Add_Ability(Ability(169, 1, "1"));
  Get_Component(2)->Abilities.Add_Ability(Ability(169, 1, "1"));
  const std::int32_t design = Add_Design("Shaper", {1, 2});
  // The supplies are set on the design's component entries. The two differ, 5 and 7, so the result
  // tells which one was used and that they are not added up.
  Vehicle_Design_List->Get_Design_By_Id(design)->Get_Components().Get_Component(1)->Supply_Used = 5;
  Vehicle_Design_List->Get_Design_By_Id(design)->Get_Components().Get_Component(2)->Supply_Used = 7;
  TShip& ship = Add_Ship(1, design, Here);
  ship.Movement_Left = 3;
  EXPECT_EQ(Get_Manipulation_Supply_Cost(ship, 169), 5);
  EXPECT_EQ(Get_Manipulation_Supply_Cost(ship, 170), 0);
  // Too few supplies are reported exactly like a missing ability, with the same state 4 and
  // message 105.
  const TManipulation_Check_Result short_of_supplies = Check_Manipulation(19, ship, 0);
  EXPECT_EQ(short_of_supplies.State, 4);
  EXPECT_EQ(short_of_supplies.Message, 105);
  // With the first component damaged it no longer counts, and the second one's 7 applies.
  ship.Add_Component_Damage(1, 1, false);
  EXPECT_EQ(Get_Manipulation_Supply_Cost(ship, 169), 7);
}

TEST_F(TStellar_Manipulation_Test, The_Order_Answers_For_The_Last_Able_Vehicle) {
  TSpace_Object_Pointer_List group;
  // An empty group and a group without the ability give the same answer, and neither shows a
  // message.
  EXPECT_EQ(Execute_Manipulation_Order(19, group, 0), Manipulation_None_Able);
  const std::int32_t unable = Add_Vehicle(1, 1, Here, {});
  group.Add(&Object(unable));
  EXPECT_EQ(Execute_Manipulation_Order(19, group, 0), Manipulation_None_Able);
  EXPECT_TRUE(m_host->Titles.empty());
  // The first starts; the second, without movement, fails and decides.
  const std::int32_t tired = Add_Vehicle(1, 1, Here, All_Abilities());
  Object(tired).Clear_Movement();
  group.Clear();
  // The order in the group matters: the vehicle without the ability is passed over, and of the two
  // able ones the later, tired one decides the result.
  for (std::int32_t id : {m_vehicle, unable, tired}) group.Add(&Object(id));
  TOrder order;
  order.Type = 19;
  EXPECT_EQ(Execute_Manipulation_Order_Result(group, order), Order_Result_Failed);
  // The first vehicle's manipulation runs although the order as a whole is answered as failed.
  EXPECT_EQ(Started().size(), 1u);
  EXPECT_EQ(m_host->Titles.size(), 1u);
  // With the tired vehicle gone the unable one is last, but it is passed over, so the first
  // vehicle decides.
  group.Delete(3);
  // The first vehicle is still busy from the earlier start and would fail for that reason.
  Clear_Manipulation_Animations();
  EXPECT_EQ(Execute_Manipulation_Order_Result(group, order), Order_Result_Done);
}

// In a simultaneous game a vehicle that must wait keeps its order and hears
// nothing; other failures go to the owner's event log; building a planet
// never waits.
TEST_F(TStellar_Manipulation_Test, A_Simultaneous_Game_Waits_Or_Logs_The_Failure) {
  Game_Options->f_simultaneous = true;
  TSpace_Object_Pointer_List group;
  group.Add(&Vehicle());
  TEmpire_Log_Entry_List& log = Empire_List->Get_Empire(1)->Get_Event_Log();
  const int entries = log.Count();
  // A busy vehicle gives state 2 for type 21, and this is the state that is turned into waiting.
  Make_Busy(m_vehicle);
  TOrder order;
  order.Type = 21;
  EXPECT_EQ(Execute_Manipulation_Order(21, group, 0), Manipulation_Wait);
  // The in-progress result is what keeps the order with the group for a later attempt.
  EXPECT_EQ(Execute_Manipulation_Order_Result(group, order), Order_Result_In_Progress);
  // Type 66 reports a busy vehicle as state 3, so the same situation counts as a failure here and
  // is logged under message 194.
  EXPECT_EQ(Execute_Manipulation_Order(66, group, m_star), Manipulation_Failed);
  ASSERT_EQ(log.Count(), entries + 1);
  EXPECT_EQ(log.Get_Entry(log.Count())->Title, Main_Strings->Get_Log_Message_Title(194));
  Clear_Manipulation_Animations();
  // Now the vehicle is free but the field is out of its sector: state 3, which is logged and not
  // waited for.
  Move(m_field, 1, Elsewhere);
  EXPECT_EQ(Execute_Manipulation_Order(21, group, 0), Manipulation_Failed);
  ASSERT_EQ(log.Count(), entries + 2);
  EXPECT_EQ(log.Get_Entry(log.Count())->Title, Main_Strings->Get_Log_Message_Title(120));
  EXPECT_EQ(log.Get_Entry(log.Count())->First_Id, 1);
  // In this kind of game the log replaces the message window, and no sound is played either.
  EXPECT_TRUE(m_host->Titles.empty());
  EXPECT_TRUE(m_host->Sounds.empty());
}

TEST_F(TStellar_Manipulation_Test, A_Computer_Players_Turn_Reports_Nothing) {
  Empire_List->Get_Empire(1)->Set_Computer_Controlled(true);
  const int entries = Empire_List->Get_Empire(1)->Get_Event_Log().Count();
  Vehicle().Clear_Movement();
  // The caller still receives the message number; it is just neither shown nor logged.
  EXPECT_EQ(Check(19).Message, 104);
  EXPECT_TRUE(m_host->Titles.empty());
  EXPECT_EQ(Empire_List->Get_Empire(1)->Get_Event_Log().Count(), entries);
  Vehicle().Movement_Left = 3;
  // Not watched: the storm is made within the start.
  const std::int32_t objects = System_List->Get_System(1)->Get_Object_Count();
  // A start that nobody watches runs to its end within the call, so the new storm is already among
  // the system's objects afterwards.
  EXPECT_EQ(Check(19).State, 1);
  EXPECT_TRUE(Started().empty());
  EXPECT_EQ(System_List->Get_System(1)->Get_Object_Count(), objects + 1);
  EXPECT_TRUE(m_host->Sounds.empty());
}

TEST_F(TStellar_Manipulation_Test, The_Executor_Hands_Manipulation_Orders_On) {
  TSpace_Object_Pointer_List group;
  group.Add(&Vehicle());
  TOrder order;
  order.Type = 17;
  order.Target = 2;
  EXPECT_EQ(Execute_Individual_Order(group, order), Order_Result_Done);
  EXPECT_EQ(Last_Record().Kind, 1);
  // System 1 is where the vehicle stands, and a link cannot lead back to its own system.
  order.Target = 1;
  EXPECT_EQ(Execute_Individual_Order(group, order), Order_Result_Failed);
}

// ---- The animation list and the ends of the kinds ----

namespace {

// Counts the resource loads and frees, and whether the scene was kept.
class TCounting_Animator : public THeld_Animator {
 public:
  void Load_Resources() override { ++Loads; }
  // Remembers just the latest call's flag; Frees counts the calls.
  void Free_Resources(bool keep_scene) override {
    ++Frees;
    Kept_Scene = keep_scene;
  }
  int Loads = 0, Frees = 0;
  bool Kept_Scene = false;
};

// A screen that makes the step changes the system view makes (all but
// kind 6's, whose planet has no draw object here) and ends each record
// halfway through its duration.
class TStepping_Animator : public THeld_Animator {
 public:
  // The list calls this on every frame, so the changes below are asked for many times over one
  // manipulation, and the end again on each frame past the half. They have to take effect once
  // only, or the comparison with the headless run would fail.
  void Step(std::int32_t n, double) override {
    TManipulation_Animation_Rec& r = *Get_Manipulation_Animation(n);
    if (r.Kind == 5) Create_Planet_From_Asteroids(n);
    if (r.Kind == 7) Choose_Star_Type(n);
    if (r.Kind == 11) Set_Black_Hole_Vortex(n);
    if (r.Elapsed >= r.Duration / 2) End_Manipulation_Animation(n);
  }
};

}  // namespace

TEST_F(TStellar_Manipulation_Test, The_List_Keeps_Records_For_Their_Whole_Duration) {
  TCounting_Animator counting;
  // The list keeps a pointer to this local animator, so the fixture's own is put back before the
  // test returns.
  Set_Manipulation_Animator(&counting);
  EXPECT_FALSE(Advance_Manipulation_Animations(16));
  TManipulation_Start start;
  // Kind 13 has the shortest duration, 50, which keeps the steps below small.
  start.Kind = 13;
  // No vehicle is given, so without this flag the start would lack the performer it requires. The
  // record then counts as running for object 0.
  start.No_Performer = true;
  start.Watched = true;
  Start_Manipulation_Animation(start);
  EXPECT_EQ(counting.Loads, 1);
  EXPECT_TRUE(Manipulation_Animation_Running_For_Object(0));
  // The record goes when Elapsed exceeds Duration: at 50 of 50 it is kept, at 50.5 it is removed.
  // The call that removes it still returns true, and only the next one, with nothing to move on,
  // returns false.
  EXPECT_TRUE(Advance_Manipulation_Animations(50));  // Elapsed equals Duration: it stays
  ASSERT_EQ(Get_Manipulation_Animation_Count(), 1);
  EXPECT_TRUE(Advance_Manipulation_Animations(0.5));
  EXPECT_EQ(Get_Manipulation_Animation_Count(), 0);
  EXPECT_EQ(counting.Frees, 1);
  EXPECT_FALSE(Manipulation_Animation_Running_For_Object(0));
  EXPECT_FALSE(Advance_Manipulation_Animations(16));
  // The resources were freed when the list ran empty, so the first start afterwards has to load
  // them again.
  Start_Manipulation_Animation(start);
  EXPECT_EQ(counting.Loads, 2);
  Set_Manipulation_Animator(&m_animator);
}

TEST_F(TStellar_Manipulation_Test, Durations_Follow_The_Kind) {
  // Numbers outside 1 to 13, here 0, 14 and -3, fall back to 10000.
  const std::vector<std::pair<std::int32_t, std::int32_t>> cases{
      {1, 10000},  {2, 7000},   {3, 10000}, {5, 10000}, {6, 12000},  {8, 16000}, {9, 12000},
      {11, 20000}, {12, 12000}, {13, 50},   {0, 10000}, {14, 10000}, {-3, 10000}};
  for (const auto& [kind, duration] : cases)
    EXPECT_EQ(Get_Manipulation_Duration(kind), duration) << kind;
}

// A step that never reached its threshold still ends before the record
// goes; a hidden start moves no other record on.
TEST_F(TStellar_Manipulation_Test, A_Far_Jump_Ends_Before_The_Removal_And_Hidden_Starts_Wait) {
  TManipulation_Start disperse;
  disperse.Kind = 4;
  disperse.Vehicle_Id = m_vehicle;
  disperse.Target_Id = m_storm;
  disperse.Origin_System = disperse.Destination_System = 1;
  disperse.Origin_Location = disperse.Destination_Location = Here;
  disperse.Owner = 1;
  disperse.Watched = true;
  Start_Manipulation_Animation(disperse);
  // A copy that differs in kind and is not watched. It runs to its end inside the start and must
  // leave the waiting record at 0 elapsed.
  TManipulation_Start hidden = disperse;
  hidden.Kind = 3;
  hidden.Watched = false;
  Start_Manipulation_Animation(hidden);
  ASSERT_EQ(Get_Manipulation_Animation_Count(), 1);
  EXPECT_EQ(Get_Manipulation_Animation(1)->Elapsed, 0);
  // A single step of 100000 is longer than any duration in the table above. The held animator has
  // not ended the manipulation, so the list must do so before it removes the record; the mark on
  // the storm proves it.
  EXPECT_TRUE(Advance_Manipulation_Animations(100000));
  EXPECT_EQ(Get_Manipulation_Animation_Count(), 0);
  const TLongintList& marks = Space_Object_List->Get_Pending_Deletions();
  ASSERT_EQ(marks.Count(), 1);
  EXPECT_EQ(marks.Get_Item(1), m_storm);
}

// The end runs between the movement log's disable and enable records.
TEST_F(TStellar_Manipulation_Test, Each_End_Is_Bracketed_In_The_Movement_Log) {
  // Without an animator the end happens inside the check, so its entries are in the log when the
  // check returns.
  Set_Manipulation_Animator(nullptr);
  EXPECT_EQ(Check(20).State, 1);
  std::vector<std::uint8_t> codes;
  TMovement_Log_Object_Base* entry = nullptr;
  for (std::int32_t n = 1; n <= Movement_Log->Get_Count(); ++n)
    if (Movement_Log->Get_Entry(n, entry) && entry) codes.push_back(entry->Type_Code);
  // Takes the last three codes, or fewer if the log is shorter; without the minimum the start
  // would lie before the beginning of the vector.
  const std::vector<std::uint8_t> tail(codes.end() - std::min<std::size_t>(codes.size(), 3),
                                       codes.end());
  EXPECT_EQ(tail, (std::vector<std::uint8_t>{Movement_Log_Code::Stellar_Manipulation,
                                             Movement_Log_Code::Disable_System_Reload,
                                             Movement_Log_Code::Enable_System_Reload}));
}

namespace {

// What a manipulation leaves: every object (ids counted from the first of
// the scene), the systems' looks, vortices, abilities and links, the event
// logs written since the mark and the game's generator.
std::string Galaxy_Picture(std::int32_t first_id, const std::array<int, 3>& log_marks) {
  // Marked objects are removed first, so that what is merely waiting for deletion does not count
  // as left. Taking the picture therefore changes the galaxy.
  Space_Object_List->Delete_Marked_Objects();
  std::ostringstream out;
  for (int n = 1; n <= Space_Object_List->Get_Count(); ++n) {
    TSpace_Object& o = *Space_Object_List->Get_Object_By_Index(n);
    // Ids go on counting when the scene is rebuilt. Written relative to the vehicle's id they
    // agree from one run to the next.
    out << o.Id - first_id << ' ' << int(o.Get_Kind()) << ' ' << o.System << ' ' << o.Sector << ' '
        << o.Get_Stellar_Type() << ' ' << o.Get_Owner_Empire() << ' ' << o.Get_Name() << ' '
        << o.Get_Inherent_Abilities().Count() << ' ' << o.Get_Supplies() << ' '
        << o.Get_Warp_Destination_System() << ' ' << o.Get_Warp_Destination_Sector() << '\n';
  }
  for (int id = 1; id <= 3; ++id) {
    TSystem& s = *System_List->Get_System(id);
    out << s.Type_Text << ' ' << int(s.System_Kind) << ' ' << s.Picture_Text << ' ' << s.Type_Value
        << ' ' << (s.Kind_3_Names ? s.Kind_3_Names->size() : 0) << ' ' << s.Kind_3_Reals[3] << ' '
        << s.Kind_3_Text << ' ' << s.Get_Inherent_Abilities().Count() << ' '
        << s.Get_Warp_Link_Count() << '\n';
  }
  for (int empire = 1; empire <= 2; ++empire) {
    const TEmpire_Log_Entry_List& log = Empire_List->Get_Empire(empire)->Get_Event_Log();
    for (int n = log_marks[std::size_t(empire)] + 1; n <= log.Count(); ++n)
      out << empire << ": " << log.Get_Entry(n)->Title << " / " << log.Get_Entry(n)->Text << '\n';
  }
  // The generator's state is part of the picture, so two runs that end alike but drew a different
  // number of random values are told apart.
  out << Get_Random_State();
  return out.str();
}

}  // namespace

// Headless, hidden and shown, every kind from one seed leaves the same
// galaxy.
TEST_F(TStellar_Manipulation_Test, Every_Kind_Leaves_The_Same_Galaxy_However_It_Runs) {
  TStepping_Animator stepping;
  for (std::int32_t kind = 1; kind <= 13; ++kind) {
    std::vector<std::string> pictures;
    // Way 0 has no animator, way 1 has one but is not watched, and way 2 is watched and stepped
    // frame by frame.
    for (int way = 0; way < 3; ++way) {
      SCOPED_TRACE("kind " + std::to_string(kind) + ", way " + std::to_string(way));
      Clear_Manipulation_Animations();
      Build_Scene();
      for (int id = 1; id <= 3; ++id) {
        TSystem& s = *System_List->Get_System(id);
        // Build_Scene leaves the systems as they are, so the nebula or black hole of the run
        // before has to be cleared here for all three runs to start alike.
        s.Set_Type_Values("Yellow Sun", 1, true, "System_Yellow.bmp", 1);
        s.Get_Inherent_Abilities().Clear();
        s.Kind_3_Names.reset();
      }
      Guard(1, Elsewhere, 1);
      Set_Manipulation_Animator(way == 0 ? nullptr : &stepping);
      std::array<int, 3> marks{};
      for (int empire = 1; empire <= 2; ++empire)
        marks[std::size_t(empire)] = Empire_List->Get_Empire(empire)->Get_Event_Log().Count();
      // The seed is set after the scene is built and just before the first picture, so each run
      // starts the manipulation from the same state of the generator.
      Set_Random_Seed(4321);
      const std::string before = Galaxy_Picture(m_vehicle, marks);
      TManipulation_Start start;
      start.Kind = static_cast<std::uint8_t>(kind);
      start.Vehicle_Id = m_vehicle;
      // Indexed by kind, with place 0 unused. A 0 stands for the kinds that need no target object.
      const std::int32_t targets[] = {0, 0,      m_warp, 0, m_storm, m_field, m_planet,
                                      0, m_star, m_star, 0, m_star,  0,       m_star};
      start.Target_Id = targets[kind];
      start.Origin_System = start.Destination_System = 1;
      start.Origin_Location = start.Destination_Location = kind == 13 ? Star_Place : Here;
      // Kind 1 opens a link to system 2, and kind 2 works on the warp point that leads to system
      // 3; the others stay in system 1.
      if (kind == 1 || kind == 2) start.Destination_System = kind == 1 ? 2 : 3;
      start.Owner = 1;
      start.Value_1 = kind == 13 ? 2 : 0;
      start.Watched = way == 2;
      Start_Manipulation_Animation(start);
      // 2000 frames of 16 make 32000, well over the longest duration of 20000. The bound keeps a
      // manipulation that never ends from hanging the test. In ways 0 and 1 the first call already
      // returns false.
      for (int frame = 0; frame < 2000 && Advance_Manipulation_Animations(16); ++frame) {
      }
      EXPECT_FALSE(Any_Manipulation_Animation_Running());
      pictures.push_back(Galaxy_Picture(m_vehicle, marks));
      // Without this a start that did nothing would pass, as three unchanged galaxies are equal
      // too.
      EXPECT_NE(pictures.back(), before);
    }
    EXPECT_EQ(pictures[0], pictures[1]) << "kind " << kind;
    EXPECT_EQ(pictures[0], pictures[2]) << "kind " << kind;
  }
  Set_Manipulation_Animator(&m_animator);
}

namespace {

// Starts a hidden manipulation of the kind by the vehicle in system 1.
void Run_Hidden(std::int32_t kind, std::int32_t vehicle, std::int32_t target, std::int32_t location,
                bool replay = false, std::int32_t value_1 = 0) {
  // Watched keeps its default, so the manipulation is finished when the last line returns, whether
  // or not an animator is installed.
  TManipulation_Start start;
  start.Kind = static_cast<std::uint8_t>(kind);
  start.Vehicle_Id = vehicle;
  start.Target_Id = target;
  start.Origin_System = start.Destination_System = 1;
  start.Origin_Location = start.Destination_Location = location;
  start.Owner = 1;
  start.Replayed = replay;
  start.Value_1 = value_1;
  Start_Manipulation_Animation(start);
}

std::vector<std::uint16_t> Ability_Types(const TSpace_Object& object) {
  std::vector<std::uint16_t> types;
  for (std::int32_t n = 1; n <= object.Get_Inherent_Abilities().Count(); ++n)
    types.push_back(object.Get_Inherent_Abilities().Get_Ability(n).Type);
  return types;
}

std::int32_t Count_Kind(std::int32_t system, std::uint8_t kind) {
  std::int32_t count = 0;
  const TSystem& s = *System_List->Get_System(system);
  // Counts in the system's own contents, which are current only after an update.
  for (std::int32_t n = 1; n <= s.Get_Object_Count(); ++n)
    if (s.Get_Object(n)->Get_Kind() == kind) ++count;
  return count;
}

}  // namespace

// A new storm's one damage ability comes from the settings values of at
// least 1; without a formula for any of them it gets none (and the draw
// ends).
TEST_F(TStellar_Manipulation_Test, A_New_Storm_Takes_Its_Damage_From_The_Settings) {
  Set_Manipulation_Animator(nullptr);
  struct TCase {
    std::array<std::int32_t, 3> Values;
    bool Formulas;
    std::vector<std::uint16_t> Abilities;
  };
  // Only one value is above 0 in rows two and three, so the draw has a single outcome: the first
  // setting leads to ability 150, the third to 144. The last row has three candidates but no
  // formulas to go with them.
  const std::vector<TCase> cases{{{0, 0, 0}, true, {}},
                                 {{3, 0, 0}, true, {150}},
                                 {{0, 0, 7}, true, {144}},
                                 {{4, 5, 6}, false, {}}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.Values[0]) + " " + std::to_string(c.Values[1]) + " " +
                 std::to_string(c.Values[2]));
    Build_Scene();
    Game_Settings->Manipulation_Value_1 = c.Values[0];
    Game_Settings->Manipulation_Value_2 = c.Values[1];
    Game_Settings->Manipulation_Value_3 = c.Values[2];
    std::unique_ptr<TFormula_List> formulas;
    // Moving the list out leaves the global empty for the run. It is put back before the ASSERT
    // below, which could leave the test early.
    if (!c.Formulas) formulas = std::move(Formula_List);
    const std::int32_t storms = Count_Kind(1, Space_Object_Kind::Storm);
    Run_Hidden(3, m_vehicle, 0, Elsewhere);
    if (!c.Formulas) Formula_List = std::move(formulas);
    ASSERT_EQ(Count_Kind(1, Space_Object_Kind::Storm), storms + 1);
    const TSystem& system = *System_List->Get_System(1);
    // A new object stands last in the system's contents, so this reads the storm just made and not
    // the scene's own.
    EXPECT_EQ(Ability_Types(*system.Get_Object(system.Get_Object_Count())), c.Abilities);
  }
}

// Without a type of the kind to make, nothing is made, charged or
// reported.
TEST_F(TStellar_Manipulation_Test, Without_A_Type_Nothing_Is_Charged_Or_Reported) {
  Set_Manipulation_Animator(nullptr);
  for (const auto& [kind, type] :
       std::vector<std::pair<int, std::uint16_t>>{{3, Space_Object_Test::Storm_Type},
                                                  {7, Space_Object_Test::Star_Type},
                                                  {1, Space_Object_Test::Warp_Type}}) {
    SCOPED_TRACE(kind);
    Build_Scene();
    const std::uint8_t real_kind = Stellar_Object_Types[type]->Kind;
    // With its one type turned into a comet, no type of the needed kind is left to choose. The
    // true kind is restored directly after the run, ahead of the expectations, so the next row
    // finds the table whole.
    Stellar_Object_Types[type]->Kind = Stellar_Kind::Comet;
    const int entries = Empire_List->Get_Empire(1)->Get_Event_Log().Count();
    const std::int32_t objects = Space_Object_List->Get_Count();
    TManipulation_Start start;
    start.Kind = static_cast<std::uint8_t>(kind);
    start.Vehicle_Id = m_vehicle;
    start.Origin_System = 1;
    // Kind 1 needs a second system for its link; the other two act within system 1.
    start.Destination_System = kind == 1 ? 2 : 1;
    start.Origin_Location = Elsewhere;
    start.Owner = 1;
    Start_Manipulation_Animation(start);
    Stellar_Object_Types[type]->Kind = real_kind;
    // No object is added, and equally none is charged to the performer's side in the log.
    EXPECT_EQ(Space_Object_List->Get_Count(), objects);
    EXPECT_EQ(Empire_List->Get_Empire(1)->Get_Event_Log().Count(), entries);
  }
}

// A star's destruction or its nebula spares the warp points, reports only
// to those who lost something, and frees the star once.
TEST_F(TStellar_Manipulation_Test, Warp_Points_Survive_And_Only_Losers_Hear) {
  Set_Manipulation_Animator(nullptr);
  for (const int kind : {8, 9}) {
    SCOPED_TRACE(kind);
    Build_Scene();
    const int quiet = Empire_List->Get_Empire(2)->Get_Event_Log().Count();
    const int loser = Empire_List->Get_Empire(1)->Get_Event_Log().Count();
    Run_Hidden(kind, m_vehicle, m_star, Star_Place);
    const TLongintList& marks = Space_Object_List->Get_Pending_Deletions();
    std::int32_t star_marks = 0;
    // The comparison adds 1 for each mark on the star. Two marks would mean the star is handed
    // over for deletion twice.
    for (std::int32_t n = 1; n <= marks.Count(); ++n) star_marks += marks.Get_Item(n) == m_star;
    EXPECT_EQ(star_marks, 1);
    Space_Object_List->Delete_Marked_Objects();
    EXPECT_NE(Space_Object_List->Get_Object_By_ID(m_warp), nullptr);
    // The vehicle is destroyed by its own manipulation, which makes empire 1 the loser. It gets
    // one entry, while empire 2, with nothing in the system, gets none.
    EXPECT_EQ(Space_Object_List->Get_Object_By_ID(m_vehicle), nullptr);
    EXPECT_EQ(Empire_List->Get_Empire(2)->Get_Event_Log().Count(), quiet);
    EXPECT_EQ(Empire_List->Get_Empire(1)->Get_Event_Log().Count(), loser + 1);
    // Kind 8 leaves an ordinary system of kind 1 behind, kind 9 turns it into kind 2.
    EXPECT_EQ(System_List->Get_System(1)->System_Kind, kind == 8 ? 1 : 2);
  }
}

// A nebula puts a storm on every planet and fills free sectors up to 20
// storms; with more planets than that every planet still gets its own.
TEST_F(TStellar_Manipulation_Test, A_Nebula_Makes_One_Storm_Per_Planet_Or_Twenty) {
  Set_Manipulation_Animator(nullptr);
  for (const int planets : {1, 24}) {
    SCOPED_TRACE(planets);
    Build_Scene();
    // The scene brings the first planet, so the loop adds planets - 1 more, in rows of six: n =
    // 23, for example, lands at At(2, 1).
    for (int n = 1; n < planets; ++n) Add(Space_Object_Kind::Planet, 1, At(n % 6 - 3, n / 6 - 2));
    Update_Systems();
    Run_Hidden(9, m_vehicle, m_star, Star_Place);
    Space_Object_List->Delete_Marked_Objects();
    const std::int32_t storms = Count_Kind(1, Space_Object_Kind::Storm);
    // With 24 planets the limit of 20 gives way to one storm each. With one planet there must be
    // more than its own storm but no more than 20.
    if (planets > 20)
      EXPECT_EQ(storms, planets);
    else
      EXPECT_TRUE(storms > planets && storms <= 20) << storms;
    EXPECT_EQ(Count_Kind(1, Space_Object_Kind::Planet), 0);
  }
}

// The black hole's removal drives its vortex outwards.
TEST_F(TStellar_Manipulation_Test, Removing_A_Black_Hole_Reverses_Its_Vortex) {
  Set_Manipulation_Animator(nullptr);
  // Turns system 1 into a black hole first, so that there is a vortex for kind 12 to reverse.
  Run_Hidden(11, m_vehicle, m_star, Star_Place);
  TSystem& system = *System_List->Get_System(1);
  EXPECT_EQ(system.System_Kind, 3);
  ASSERT_TRUE(system.Kind_3_Names);
  EXPECT_EQ(system.Kind_3_Reals[3], 8);
  // Vehicle 0 does not exist, so this call must change nothing and the value stays 8.
  Run_Hidden(12, 0, 0, 0);
  EXPECT_EQ(system.Kind_3_Reals[3], 8);  // the performer is required and is gone
  // The rebuild supplies a living vehicle and leaves the system at kind 3, since it touches
  // objects only. The same kind 12 then succeeds and sets the value to -12.
  Build_Scene();
  Run_Hidden(12, m_vehicle, 0, 0);
  EXPECT_EQ(system.System_Kind, 1);
  EXPECT_EQ(system.Kind_3_Reals[3], -12);
}

// Building a planet takes the owner's materials from the star's own
// sector only, and moves warp points off it.
TEST_F(TStellar_Manipulation_Test, A_Built_Planet_Consumes_Only_Its_Own_Sector) {
  Set_Manipulation_Animator(nullptr);
  // Two ships with the same building ability, one in the star's sector and one away from it: only
  // the first may be used up.
  const std::int32_t there = Add_Vehicle(1, 1, Star_Place, {Ability(43, 1, "1")});
  const std::int32_t away = Add_Vehicle(1, 1, Elsewhere, {Ability(43, 1, "1")});
  // A warp point in the sector where the planet will stand, which has to make way. The scene's own
  // at Here is far enough off to stay.
  const std::int32_t warp = Add(Space_Object_Kind::Warp_Point, 1, Star_Place);
  Give(235, "1");
  Update_Systems();
  Run_Hidden(13, m_vehicle, m_star, Star_Place, false, 3);
  EXPECT_EQ(Object(m_warp).Sector, Here);  // beyond the range
  EXPECT_NE(Object(warp).Sector, Star_Place);
  Space_Object_List->Delete_Marked_Objects();
  EXPECT_EQ(Space_Object_List->Get_Object_By_ID(there), nullptr);
  EXPECT_NE(Space_Object_List->Get_Object_By_ID(away), nullptr);
  // The scene's planet and the new one.
  EXPECT_EQ(Count_Kind(1, Space_Object_Kind::Planet), 2);
}

// A replayed manipulation changes only the replay's copies: nothing is
// charged, reported or logged, and the game's generator stays.
TEST_F(TStellar_Manipulation_Test, A_Replay_Changes_Only_The_Copies) {
  Set_Manipulation_Animator(nullptr);
  Movement_Replay_Systems = std::make_unique<TMovement_Replay_System_List>();
  // The replay works on its own systems and objects. The loop below copies every live object over,
  // so both sides start with the same contents.
  Movement_Replay_Systems->Rebuild(3, 2);
  Movement_Replay_Objects = std::make_unique<TMovement_Replay_SpaceObject_List>();
  for (int n = 1; n <= Space_Object_List->Get_Count(); ++n)
    Movement_Replay_Objects->Add_From_Object(*Space_Object_List->Get_Object_By_Index(n));
  TLongintList copies;
  Movement_Replay_Objects->Get_System_Object_IDs(1, copies);
  const std::int32_t entries = Movement_Log->Get_Count();
  const int reports = Empire_List->Get_Empire(1)->Get_Event_Log().Count();
  // Taken after the copies are made, so that the comparison covers the manipulation alone.
  const std::uint32_t state = Get_Random_State();
  const std::int32_t objects = Space_Object_List->Get_Count();
  const std::uint8_t live_kind = System_List->Get_System(1)->System_Kind;
  // The scene adds the star second, right after the vehicle, so its copy is the second id in
  // system 1. A replay is accepted without a performer, which the live kind 12 above was not.
  Run_Hidden(9, 0, copies.Get_Item(2), Star_Place, true);
  EXPECT_EQ(Space_Object_List->Get_Count(), objects);
  EXPECT_EQ(Space_Object_List->Get_Pending_Deletions().Count(), 0);
  EXPECT_EQ(System_List->Get_System(1)->System_Kind, live_kind);
  // The same system is now a nebula in the replay while the live one, checked just before, keeps
  // its kind.
  EXPECT_EQ(Movement_Replay_Systems->Get_System(1)->Get_Kind(), 2);
  // Only the warp point and the new storms are left among the copies.
  TLongintList left;
  Movement_Replay_Objects->Get_System_Object_IDs(1, left);
  std::map<std::uint8_t, int> kinds;
  for (std::int32_t n = 1; n <= left.Count(); ++n)
    ++kinds[Movement_Replay_Objects->Find_Object(left.Get_Item(n))->Get_Kind()];
  EXPECT_EQ(kinds[Space_Object_Kind::Warp_Point], 1);
  EXPECT_GE(kinds[Space_Object_Kind::Storm], 1);
  // Reading a missing kind with [] would insert it, so both kinds are in the map in any case; a
  // size of 2 shows that no third kind is left.
  EXPECT_EQ(kinds.size(), 2u);
  EXPECT_EQ(Movement_Log->Get_Count(), entries);
  EXPECT_EQ(Empire_List->Get_Empire(1)->Get_Event_Log().Count(), reports);
  EXPECT_EQ(Get_Random_State(), state);
  // Both replay lists are globals and would otherwise reach the next test.
  Movement_Replay_Objects.reset();
  Movement_Replay_Systems.reset();
}

// The scene is kept when the list empties after a black hole (its
// animation built the vortex), and built anew after any other kind.
TEST_F(TStellar_Manipulation_Test, Only_A_Black_Hole_Keeps_The_Scene) {
  TCounting_Animator counting;
  Set_Manipulation_Animator(&counting);
  for (const auto& [kind, target, kept] :
       std::vector<std::tuple<int, std::int32_t, bool>>{{11, m_star, true}, {4, m_storm, false}}) {
    SCOPED_TRACE(kind);
    TManipulation_Start start;
    start.Kind = static_cast<std::uint8_t>(kind);
    start.Vehicle_Id = m_vehicle;
    start.Target_Id = target;
    start.Origin_System = start.Destination_System = 1;
    start.Owner = 1;
    start.Watched = true;
    Start_Manipulation_Animation(start);
    // One step past the duration ends the manipulation, removes its record and, as the list is
    // then empty, frees the resources with the flag that is compared below.
    Advance_Manipulation_Animations(Get_Manipulation_Duration(kind) + 1);
    EXPECT_FALSE(Any_Manipulation_Animation_Running());
    EXPECT_EQ(counting.Kept_Scene, kept);
  }
  // The counting animator is about to go out of scope, and the list would be left with a dead
  // pointer.
  Set_Manipulation_Animator(&m_animator);
}

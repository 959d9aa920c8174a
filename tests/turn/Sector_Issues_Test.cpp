// What the sectors entered in a movement phase hold for the arrivals: the
// issue table, the damage a sector deals, mines that fire and sweepers that
// clear them with the event-log entries of every empire concerned, the wait
// for a message box, and where a space combat is fought.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Global_Turn.h"
#include "empire/CargoItemList.h"
#include "empire/Empire_EventLog.h"
#include "empire/VehicleDesign_Component.h"
#include "galaxy/SpaceObject_Storm.h"
#include "galaxy/SpaceObject_UnitGroup.h"
#include "gamedata/Datafile_DamageTypes.h"
#include "gamedata/Datafile_VehicleUnitTypes.h"
#include "tests/turn/Combat_Test_Host.h"
#include "tests/turn/EndTurn_Test_Fixture.h"
#include "turn/Execordr.h"
#include "turn/Execordr_Loop.h"
#include "turn/Execordr_SectorIssues.h"
#include "turn/GameOptions.h"
#include "turn/Shpptlst.h"

namespace {

using namespace End_Turn_Test;

// The numbers under which Add_Storm and Add_Sweeper attach their abilities. The strength goes with
// them as text, such as "6" for six points of damage.
constexpr std::uint16_t Sector_Damage_Ability = 47, Sweeping_Ability = 186;
// Serves at once as the index of the mine hull, as the hull the mine designs name and as the count
// of vehicle sizes after set-up, so these uses have to change together.
constexpr int Mine_Size = 2;

// Besides, one damage type, a unit type that serves as mine on a hull of
// its own, empires 1 and 2 of two players, a host that keeps what it is
// asked to show, and empire 1 playing at this machine.
class TSector_Issues_Test : public TEnd_Turn_Test {
 protected:
  // Much of what is set here is global, so TearDown has to undo it. The number of players is saved
  // first because the base set-up has its own value, which its tear-down should find again.
  void SetUp() override {
    TEnd_Turn_Test::SetUp();
    m_players = Number_Of_Players;
    Number_Of_Players = 2;
    Current_Empire_Number = 1;
    Game_Options = std::make_unique<TGame_Options>();
    auto type = std::make_unique<TDamage_Type>();
    type->Shield_Entries.push_back({0, 20, 100});
    Damage_Types.push_back(std::move(type));
    Damage_Type_Count = 1;
    Vehicle_Unit_Types = std::make_unique<TVehicle_Unit_Types>();
    Vehicle_Unit_Types->Add_Type("Mine");
    Vehicle_Unit_Types->Set_Capability("Mine", 12);
    auto size = std::make_unique<TVehicle_Size>();
    size->Index = Mine_Size;
    // The same type number, 8, is passed to Add_Unit in Add_Mine; the two must agree for the units
    // to count as mines.
    size->Vehicle_Type = 8;
    Vehicle_Sizes.push_back(std::move(size));
    Vehicle_Size_Count = Mine_Size;
    auto host = std::make_unique<TCombat_Test_Host>();
    // Taken before the move, after which the local pointer is empty. The installed host is owned
    // elsewhere, so Host_Seen is only for looking at it.
    Host_Seen = host.get();
    Install_Host(std::move(host));
  }
  // Clears the globals that the movement phase leaves behind, so that no issue, wait state or
  // running combat reaches the next test. The phase goes back to 1, the value the message box test
  // expects to start from.
  void TearDown() override {
    Install_Host(nullptr);
    Sector_Issues.clear();
    Sector_Issue_Objects.clear();
    Reset_Simultaneous_Combats();
    Sector_Issue_Wait_State = 0;
    Background_Combat_Running = Movement_Loop_Active = false;
    Movement_Phase = 1;
    Free_Turn_Based_Lists();
    Vehicle_Unit_Types.reset();
    Free_Damage_Types();
    Game_Options.reset();
    Number_Of_Players = m_players;
    TEnd_Turn_Test::TearDown();
  }

  // A mine of the owner in the sector of system 1 holding units whose one
  // weapon deals the damage.
  static TSpace_Object& Add_Mine(std::uint16_t owner, std::int32_t sector, int units,
                                 std::int32_t damage) {
    // Builds the design first, because each unit in the cargo refers to it by the id that
    // Add_Design returns. Only the first damage entry of the weapon is set. The returned mine
    // belongs to Space_Object_List, so the reference ends when a test clears that list.
    auto design = std::make_unique<TVehicle_Design>();
    design->Empire_Id = owner;
    design->Name = "Tripwire";
    design->Vehicle_Size_Id = Mine_Size;
    TVehicle_Comp_Rec weapon;
    weapon.Weapon_Type = 4;
    weapon.Weapon_Properties = std::make_unique<TVehicle_Weap_Properties>();
    weapon.Weapon_Properties->Peak_Damage[0] = damage;
    design->Get_Components().Add_Component_Copy(weapon);
    const std::int32_t design_id = Vehicle_Design_List->Add_Design(std::move(design));
    TUnit_Group group;
    group.Owner = owner;
    group.Unit_Type = 1;
    group.System = 1;
    group.Sector = sector;
    TSpace_Object& mine =
        *Space_Object_List->Get_Object_By_ID(Space_Object_List->Add_Object(group));
    // Each unit is a cargo item of its own, so the tests read from Count() how many have not yet
    // fired or been swept.
    for (int n = 0; n < units; ++n) mine.Get_Cargo()->Add_Unit(owner, 8, design_id, false, false);
    return mine;
  }
  // A storm that deals 6 points of damage to its sector.
  static void Add_Storm(std::int32_t sector) {
    TStorm storm;
    storm.System = 1;
    storm.Sector = sector;
    storm.Get_Inherent_Abilities().Add_Ability(Ability(Sector_Damage_Ability, 1, "6"));
    Space_Object_List->Add_Object(storm);
  }
  static TShip& Add_Sweeper(std::uint16_t owner, std::int32_t sector, const std::string& value) {
    return Add_Ship(owner, Add_Design("Sweeper", {1, 2}, {Ability(Sweeping_Ability, 1, value)}),
                    sector);
  }
  // The ship arrives in the sector as at the end of a phase's move.
  static void Arrive(TSpace_Object& ship, std::int32_t sector) {
    ship.Set_Local_Movement(ORDER_MOVETO, 1, sector, 0, false);
    Space_Object_List->Add_Local_Mover(ship.Id);
    // The call does the work and answers whether a movement is still under way; the empty body
    // just repeats it in steps of 16 until the ship has arrived.
    while (Space_Object_List->Execute_Local_Movements(false, 16)) {
    }
  }
  static bool Destroyed(const TSpace_Object& object) {
    // A destroyed object is only noted for deletion, so the tests may still read its cargo
    // afterwards. Positions in that list count from 1, which is why a find is above 0.
    return Space_Object_List->Get_Pending_Deletions().Index_Of(object.Id) > 0;
  }
  // Entries count from 1. A missing one gives an empty text instead of a failed access, so a test
  // can print it in its message.
  static std::string Log_Text(std::uint16_t empire, int n = 1) {
    const TEmpire_Log_Entry_List& log = Empire(empire).Get_Event_Log();
    return n <= log.Count() ? log.Get_Entry(n)->Title + ": " + log.Get_Entry(n)->Text
                            : std::string();
  }
  static int Log_Count(std::uint16_t empire) { return Empire(empire).Get_Event_Log().Count(); }

  TCombat_Test_Host* Host_Seen = nullptr;

 private:
  std::uint16_t m_players = 0;
};

// An issue is told apart by system, sector and player together. The answer is its place counted
// from 1, so the third call, equal to the first, gets 1 again and the next new one gets 3. The
// cases build on each other and cannot be reordered freely.
TEST_F(TSector_Issues_Test, OneEmpireEnteringASectorTwiceMakesOneIssue) {
  const struct {
    std::int32_t system, sector;
    std::uint16_t player;
    std::int32_t index;
  } cases[] = {{1, At(1, 0), 1, 1}, {1, At(1, 0), 2, 2}, {1, At(1, 0), 1, 1},
               {2, At(1, 0), 1, 3}, {1, At(2, 0), 1, 4}, {1, At(1, 0), 0, 5}};
  for (const auto& c : cases) {
    EXPECT_EQ(Add_Sector_Issue(c.system, c.sector, c.player, true, false, false), c.index)
        << c.player;
  }
  // Differs from the first record only in its flags, so it finds that record and adds none. Index
  // 1 in the answers is Sector_Issues[0].
  Add_Sector_Issue(1, At(1, 0), 1, false, true, true);
  EXPECT_TRUE(Sector_Issues[0].Damage_Pending);  // the first record's flags stay
  EXPECT_FALSE(Sector_Issues[0].Mines_Pending);
}

TEST_F(TSector_Issues_Test, ASectorThatDealsDamageHurtsTheArrivalsAndSaysSo) {
  Add_Storm(At(1, 0));
  const struct {
    bool simultaneous, screen;
    bool waits;
    int messages, entries;
  } cases[] = {
      {false, true, true, 1, 0},    // the player reads it at once
      {false, false, false, 0, 0},  // no screen to show it on
      {true, true, false, 0, 1},    // the event log tells
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.simultaneous);
    Game_Options->f_simultaneous = c.simultaneous;
    Host_Seen->Screen = c.screen;
    Host_Seen->Messages.clear();
    Empire(1).Get_Event_Log().Clear();
    // A new ship for each case, as damage stays on a ship and would make the check for damage pass
    // without the storm.
    TShip& ship = Add_Ship(1, Add_Design("Escort", {1, 2}), At(1, 0));
    TSpace_Object_Pointer_List group;
    group.Add(&ship);
    // The last argument allows a message box, and the answer tells whether one is now open.
    // Without a screen the ship is hurt all the same, but nothing waits.
    EXPECT_EQ(Apply_Sector_Damage(group, 1, At(1, 0), !c.simultaneous), c.waits);
    EXPECT_GT(ship.Get_Total_Component_Damage(), 0);
    EXPECT_EQ(Host_Seen->Messages.size(), std::size_t(c.messages));
    ASSERT_EQ(Log_Count(1), c.entries);
    EXPECT_EQ(Log_Text(1).find("Halveth") != std::string::npos, c.entries > 0) << Log_Text(1);
  }
  // The storm is in (1,0) only, so in (2,0) no damage falls and nothing has to be waited for, even
  // with a box allowed.
  TShip& calm = Add_Ship(1, Add_Design("Escort", {1, 2}), At(2, 0));
  TSpace_Object_Pointer_List group;
  group.Add(&calm);
  EXPECT_FALSE(Apply_Sector_Damage(group, 1, At(2, 0), true));
  EXPECT_EQ(calm.Get_Total_Component_Damage(), 0);
}

TEST_F(TSector_Issues_Test, ShipsEnteringAMinedSectorTakeMineFireAndEachEmpireIsTold) {
  Game_Options->f_simultaneous = true;
  const struct {
    const char* what;
    std::uint16_t mine_owner;
    std::int32_t damage;
    bool destroyed;
    int units_left;
    const char* own_log;   // in empire 1's entry
    const char* mine_log;  // in empire 2's entry; empty for none
  } cases[] = {
      {"a strong mine destroys", 2, 500, true, 1, "Lost: 1 vehicle.", "destroyed 1 vehicle."},
      {"a weak mine damages", 2, 5, false, 0, "were hit.", "entered your minefield"},
      {"an own mine keeps still", 1, 500, false, 1, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Removes the ships and mines of the case before, but not what empire 1 knows. The first case
    // leaves the sector marked as mined, so the second also shows that the mark goes once the last
    // mine has fired.
    Space_Object_List->Clear();
    for (const std::uint16_t e : {1, 2}) Empire(e).Get_Event_Log().Clear();
    // The strong mine gets two units: the first destroys the only ship, so the second has no
    // target and stays. The weak one has a single unit of 5 points, which is used up, and the
    // empty mine goes too.
    TSpace_Object& mine = Add_Mine(c.mine_owner, At(1, 0), c.destroyed ? 2 : 1, c.damage);
    TShip& ship = Add_Ship(1, Add_Design("Escort", {1, 2}), At(1, 0));
    TSpace_Object_Pointer_List group;
    group.Add(&ship);
    // False because the turn is simultaneous: the news goes to the event logs and no message box
    // holds the phase.
    EXPECT_FALSE(Check_For_Mines_In_Sector(1, At(1, 0), group));
    EXPECT_EQ(Destroyed(ship), c.destroyed);
    // The call takes destroyed ships out of the group itself, so its count can be 0 afterwards and
    // a caller must not rely on the ships it put in.
    EXPECT_EQ(group.Get_Count(), c.destroyed ? 0 : 1);
    EXPECT_EQ(mine.Get_Cargo()->Count(), c.units_left);
    EXPECT_EQ(Destroyed(mine), c.units_left == 0);
    EXPECT_NE(Log_Text(1).find(c.own_log), std::string::npos) << Log_Text(1);
    EXPECT_NE(Log_Text(2).find(c.mine_log), std::string::npos) << Log_Text(2);
    EXPECT_EQ(Log_Count(2), *c.mine_log ? 1 : 0);
    // The mined sector is known while mines stay there.
    EXPECT_EQ(Empire(1).Is_Route_Avoided(1, At(1, 0)), *c.own_log && c.units_left > 0);
  }
}

TEST_F(TSector_Issues_Test, ASectorFoundWithoutMinesIsNoLongerKnownAsMined) {
  Game_Options->f_simultaneous = true;
  Space_Object_List->Clear();
  Empire(1).Get_Event_Log().Clear();
  // Knowledge from an earlier visit. The arrival finds no mine and removes the mark silently,
  // without an entry in the log.
  Empire(1).Add_Avoided_Warp_Point(1, At(1, 0));
  TShip& ship = Add_Ship(1, Add_Design("Escort", {1, 2}), At(1, 0));
  TSpace_Object_Pointer_List group;
  group.Add(&ship);
  EXPECT_FALSE(Check_For_Mines_In_Sector(1, At(1, 0), group));
  EXPECT_EQ(group.Get_Count(), 1);
  EXPECT_FALSE(Empire(1).Is_Route_Avoided(1, At(1, 0)));
  EXPECT_EQ(Log_Count(1), 0);
}

// Sweeping comes before firing. With strength 2 against three mines, two are cleared and the third
// hits for 5 points; with strength 5 all three go and the sweeper is unharmed. Either way no unit
// is left, so the mine itself is destroyed as well.
TEST_F(TSector_Issues_Test, SweepersRemoveMinesBeforeTheRestFire) {
  Game_Options->f_simultaneous = true;
  const struct {
    const char* sweeping;
    int units, units_left;
    bool hit;
    const char* own_log;
    const char* mine_log;
  } cases[] = {
      {"2", 3, 0, true, "cleared 2 mines.", "Swept away: 2 mines."},  // the third fires
      {"5", 3, 0, false, "came through unharmed. Your sweepers cleared 3 mines.",
       "Swept away: 3 mines."},
      {"1", 1, 0, false, "cleared 1 mine.", "Swept away: 1 mine."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sweeping);
    Space_Object_List->Clear();
    for (const std::uint16_t e : {1, 2}) Empire(e).Get_Event_Log().Clear();
    TSpace_Object& mine = Add_Mine(2, At(1, 0), c.units, 5);
    TShip& sweeper = Add_Sweeper(1, At(1, 0), c.sweeping);
    TSpace_Object_Pointer_List group;
    group.Add(&sweeper);
    Check_For_Mines_In_Sector(1, At(1, 0), group);
    EXPECT_EQ(mine.Get_Cargo()->Count(), c.units_left);
    EXPECT_TRUE(Destroyed(mine));
    EXPECT_EQ(sweeper.Get_Total_Component_Damage() > 0, c.hit);
    EXPECT_NE(Log_Text(1).find(c.own_log), std::string::npos) << Log_Text(1);
    EXPECT_NE(Log_Text(2).find(c.mine_log), std::string::npos) << Log_Text(2);
    EXPECT_FALSE(Empire(1).Is_Route_Avoided(1, At(1, 0))) << "no mine is left";
  }
}

// Storm and mine share the sector, so one arrival raises two messages. The wait state tells which
// one is open: 1 for the damage, 2 for the mines, 0 for none. The phase may close only at 0.
TEST_F(TSector_Issues_Test, AMessageBoxHoldsThePhaseUntilThePlayerClosesIt) {
  Add_Storm(At(1, 0));
  Host_Seen->Screen = true;
  TShip& ship = Add_Ship(1, Add_Design("Escort", {1, 2}), At(0, 0));
  Add_Mine(2, At(1, 0), 1, 5);
  // Set by hand, since the test starts in the middle of a phase instead of through the usual loop.
  Movement_Loop_Active = true;
  Arrive(ship, At(1, 0));
  Resolve_Any_Sector_Issues(1);
  ASSERT_EQ(Host_Seen->Messages.size(), 1u);  // the damage first
  EXPECT_EQ(Sector_Issue_Wait_State, 1);
  Execute_Orders_Timer(16);  // a frame does not close the box
  EXPECT_EQ(Sector_Issue_Wait_State, 1);
  EXPECT_EQ(Movement_Phase, 1);
  // The answer itself carries the work on: the second box is open right after it, with no timer
  // call between.
  Host_Seen->Answer(1);
  ASSERT_EQ(Host_Seen->Messages.size(), 2u);  // then the mines
  EXPECT_EQ(Sector_Issue_Wait_State, 2);
  EXPECT_NE(Host_Seen->Messages[1].find("ran into mines"), std::string::npos);
  Host_Seen->Answer(1);
  // A combat the two may fight there is over by the next frames.
  for (int frame = 0; frame < 3 && Sector_Issue_Wait_State != 0; ++frame) Execute_Orders_Timer(16);
  EXPECT_EQ(Sector_Issue_Wait_State, 0);
  EXPECT_GT(Movement_Phase, 1) << "the phase closed";
  EXPECT_TRUE(Sector_Issues.empty());
}

TEST_F(TSector_Issues_Test, ACombatIsFoughtInTheBackgroundOrShown) {
  const struct {
    bool simultaneous, current_computer, all_computer;
    std::uint8_t machines;
    bool option, show_all;
    bool background;
  } cases[] = {
      {false, false, false, 1, true, false, false}, {true, false, false, 1, false, false, true},
      {false, false, true, 1, false, false, true},  {false, true, false, 2, false, false, true},
      {false, true, false, 1, true, false, true},   {false, true, false, 1, false, false, false},
      {true, false, true, 1, true, true, false},
  };
  // Where empire 1 is a person and turns are not simultaneous, the combat is shown. A simultaneous
  // turn, a fight among computers only, or a computer's turn with two machines or with the option
  // set puts it in the background. The last case sets f_show_all_combats, which brings the combat
  // on screen despite the other reasons.
  for (const auto& c : cases) {
    Game_Options->f_simultaneous = c.simultaneous;
    Game_Options->f_machines = c.machines;
    Game_Options->f_space_combat_option = c.option;
    Game_Options->f_show_all_combats = c.show_all;
    Empire(1).Computer_Controlled = c.current_computer;
    Host_Seen->Combats.clear();
    // A background launch leaves this set, so it is cleared to let each case show its own effect.
    Background_Combat_Running = false;
    EXPECT_TRUE(Launch_Space_Combat(1, At(1, 0), c.all_computer));
    ASSERT_EQ(Host_Seen->Combats.size(), 1u);
    EXPECT_EQ(Host_Seen->Combats[0].Background, c.background)
        << c.simultaneous << c.current_computer << c.all_computer << int(c.machines) << c.option
        << c.show_all;
    EXPECT_EQ(Background_Combat_Running, c.background);
  }
}

TEST_F(TSector_Issues_Test, AttackingASectorFightsOnlyWhereACombatIsDue) {
  TSpace_Object_Pointer_List group;
  TOrder order;
  order.Type = ORDER_ATTACK_SECTOR;
  order.System = 1;
  order.Location = At(1, 0);
  // An empty group has no one to carry out the order, so it fails. With a ship but no enemy the
  // order counts as done and no combat opens.
  EXPECT_EQ(Execute_Individual_Order(group, order), Order_Result_Failed);
  TShip& attacker = Add_Ship(1, Add_Design("Escort", {1, 2}), At(1, 0));
  group.Add(&attacker);
  EXPECT_EQ(Execute_Individual_Order(group, order), Order_Result_Done);
  EXPECT_TRUE(Host_Seen->Combats.empty()) << "no one to fight";
  // An enemy in plain sight: the combat opens on screen and ends the step.
  System_List->Set_Explored(0, 1);
  // The other empire's ship has to be visible to empire 1, or no combat would be due; hence the
  // explored systems and this option.
  Empire(1).Get_Options().Sees_All = true;
  Add_Ship(2, Add_Design("Escort", {1, 2}), At(1, 0));
  // Two points before the attack and one after it: fighting costs the attacker a single point of
  // movement, not the rest of its move.
  attacker.Set_Movement_Left(2, true);
  EXPECT_EQ(Execute_Individual_Order(group, order), Order_Result_Done);
  ASSERT_EQ(Host_Seen->Combats.size(), 1u);
  EXPECT_FALSE(Host_Seen->Combats[0].Background);
  EXPECT_EQ(Host_Seen->Combats[0].Sector, At(1, 0));
  EXPECT_EQ(attacker.Get_Movement_Left(), 1);
}

}  // namespace

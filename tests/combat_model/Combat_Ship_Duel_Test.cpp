// Two content warships fight a duel stepped at 50 ms, once trading hits
// through their hit slots once a second and once firing their weapons: the
// ship's damage routine wears down shields, armour and components until one
// is destroyed, dies in its spin and leaves the combat; shown through the
// recording presenter or through none, every piece does the same.
#include <gtest/gtest.h>

#include <sstream>

#include "combat_model/CombatObj_Ship.h"
#include "combat_model/Combat_Armed_Fixture.h"
#include "combat_model/Combat_Presenter.h"
#include "combat_model/Combat_Test_Objects.h"
#include "core/Global_Random.h"
#include "support/Shipped_Game.h"

namespace {

// Damage passed to Take_Hit for each traded hit. Only the duel without weapons uses it.
constexpr float Duel_Hit = 15;
// Add_Duellists places the components by these numbers and Expect_Worn_Down picks them out again
// by the same ones, so both must use the same pair.
constexpr std::uint8_t Duel_Armour_Section = 1, Duel_Inner_Section = 2;

// A warship design for the empire of the components, each in the armour or
// an inner section, and a repaired ship of it at the empire's first planet;
// answers the ship's id. It is fully crewed; it is destroyed once its inner
// components are.
std::int32_t Add_Duel_Ship(std::uint16_t empire, const std::string& name,
                           const std::vector<std::pair<std::string, std::uint8_t>>& components) {
  auto design = std::make_unique<TVehicle_Design>();
  design->Empire_Id = empire;
  design->Name = name;
  design->General_Type = "Warship";
  design->AI_Design_Type = "Attack";
  design->Vehicle_Size_Id = 1;
  design->Vehicle_Size_Level = 1;
  // Slots run on from 1 through both sections, so no two components of a design share one. With
  // one gun a duellist has six: the plates in 1 and 2, the inner components in 3 to 6.
  std::int32_t slot = 1;
  for (const auto& [component, section] : components) {
    TVehicle_Comp_Rec record;
    // The record needs the design's address, so the design must stay owned here until the loop is
    // over; it is handed to the list only afterwards and is then reached by its id.
    record.Setup(Find_Component(component), 1, design.get(), empire, 0, 0,
                 TComp_Placement{section, slot++, 0, 0, 0});
    design->Get_Components().Add_Component_Copy(record);
  }
  const std::int32_t design_id = Vehicle_Design_List->Add_Design(std::move(design));
  TLongintList planets;
  Space_Object_List->Get_Player_Planet_IDs(empire, planets);
  // Lists count from 1, so this is the empire's first planet. The empire must have one, which is
  // why a game has to be started before this is called.
  const TSpace_Object& home = *Space_Object_List->Get_Object_By_ID(planets.Get_Item(1));
  TShip ship;
  ship.System = home.System;
  ship.Sector = home.Sector;
  ship.Initialise_New_Ship(empire, design_id, true, 0, true, true);
  ship.Repair_All_Components();
  const std::int32_t id = Space_Object_List->Add_Object(ship);
  // From here on the work is on the object in the list, found by its id; the local ship ends with
  // this function and changes to it would no longer count.
  TSpace_Object& added = *Space_Object_List->Get_Object_By_ID(id);
  added.Recalculate_Values();
  added.Set_Crew_Values(added.Get_Crew_Race(), added.Get_Crew_Maximum());
  // The values are worked out once before the crew maximum is read and once more after the crew is
  // set, so that they also take in the crew.
  added.Recalculate_Values();
  return id;
}

// Both duellists, two armour plates each and inside a bridge, crew
// quarters, a supply tank and the guns, in the first one's sector; answers
// their ship ids.
std::pair<std::int32_t, std::int32_t> Add_Duellists(int guns_1, int guns_2) {
  std::vector<std::pair<std::string, std::uint8_t>> first, second;
  // Both ships get the same five components before the guns, so a difference between them can come
  // only from the gun counts.
  for (auto* parts : {&first, &second}) {
    parts->push_back({"Plate Armour I", Duel_Armour_Section});
    parts->push_back({"Plate Armour I", Duel_Armour_Section});
    for (const char* part : {"Command Bridge", "Crew Quarters", "Supply Tank I"})
      parts->push_back({part, Duel_Inner_Section});
  }
  for (int n = 0; n < guns_1; ++n) first.push_back({"Mass Driver I", Duel_Inner_Section});
  for (int n = 0; n < guns_2; ++n) second.push_back({"Mass Driver I", Duel_Inner_Section});
  const std::int32_t a = Add_Duel_Ship(1, "Lance", first), b = Add_Duel_Ship(2, "Spear", second);
  const TSpace_Object& ship_a = *Space_Object_List->Get_Object_By_ID(a);
  Space_Object_List->Get_Object_By_ID(b)->Set_Location(ship_a.System, ship_a.Sector, false);
  return {a, b};
}

// What the damage order leaves of a destroyed ship: no shields, no armour,
// every inner component destroyed.
void Expect_Worn_Down(const TSpace_Object& ship) {
  // The caller must pass a ship that has lost its fight. Armour is checked as one total, the inner
  // components one by one.
  EXPECT_EQ(ship.Get_Shield_Points(), 0);
  EXPECT_EQ(ship.Get_Armor_Remaining(), 0) << "the armour went before the inner components";
  for (std::int32_t n = 1; n <= ship.Get_Component_Count(); ++n) {
    const TVehicle_Comp_Rec* component = ship.Get_Component(n);
    ASSERT_TRUE(component);
    if (component->Section == Duel_Inner_Section) {
      // A component counts as destroyed once its damage reaches its structure; the last hit may
      // carry it further, hence not an exact match.
      EXPECT_GE(component->Damage, component->Structure) << n;
    }
  }
}

constexpr int Duel_Steps_Per_Hit = 20;  // one hit a second at 50 ms

// A duel wears down the ships in the global object list, not copies of them. A test that fights
// twice therefore starts a new game and adds new duellists before the second fight.
class Combat_Ship_Duel : public TShipped_Game_Test {
 protected:
  // When nobody is lost within the time limit, both object ids stay 0 and Destroyed_Piece_Left
  // stays false, so a test checks that flag before it looks a ship up. Presenter_Calls stays 0
  // unless a recording presenter was passed.
  struct TOutcome {
    std::vector<std::string> Rows;  // one per second: every piece's state
    std::int32_t Destroyed_Object = 0;
    std::int32_t Survivor_Object = 0;
    bool Destroyed_Piece_Left = false;
    std::int32_t Presenter_Calls = 0;
  };

  static std::string Piece_Row(const TCombat_Draw_Object& piece) {
    // A stream writes numbers with six significant digits by default, so two rows are equal when
    // the states agree to that precision.
    std::ostringstream row;
    row << piece.Piece_Id << " " << piece.Position.X << "," << piece.Position.Y << ","
        << piece.Position.Z << " h" << piece.Get_Heading() << " s" << piece.Get_Current_Structure()
        << " d" << piece.Is_Destroyed << "; ";
    return row.str();
  }

  TOutcome Duel(std::unique_ptr<TCombat_Presenter> presenter, std::int32_t first,
                std::int32_t second) {
    // Noted before the presenter is moved away, since the pointer is null afterwards.
    const bool recording = presenter != nullptr;
    Set_Combat_Presenter(std::move(presenter));
    Clear_Global_Combat_Values();
    Set_Random_Seed(4321);
    const TSpace_Object& ship_1 = *Space_Object_List->Get_Object_By_ID(first);
    // This function returns a value, so it can use only the EXPECT checks, which do not leave it.
    EXPECT_TRUE(
        Init_Global_Combat_Values(ship_1.System, ship_1.Sector, false, true, true, 0, 0, 0, false));
    Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
    TCombat_Draw_Object_List& list = *Combat_Draw_Object_List;
    list.Create_Space_Collision_Map();
    std::int32_t ids[2] = {};
    for (int n = 0; n < 2; ++n) {
      auto piece = std::make_unique<TCombatObj_Ship>();
      piece->Attach_Space_Object(n == 0 ? first : second);
      auto hull = std::make_unique<TXFile_Object_Placement>();
      hull->f_radius = 4;
      piece->Add_Model(std::move(hull), 0);
      piece->Set_Position({n == 0 ? -60.0f : 60.0f, 0, 0});
      // The ids are kept instead of pointers because a destroyed piece leaves the list and is
      // deleted during the duel; a lookup by id then gives null.
      ids[n] = list.Add_Piece(std::move(piece), 0);
    }
    // Each closes on the other's starting point while they trade hits.
    list.Get_Piece_By_Id(ids[0])->Move_Toward(60, 0);
    list.Get_Piece_By_Id(ids[1])->Move_Toward(-60, 0);
    Combat_Running = true;
    TOutcome outcome;
    // 12,000 steps of 50 ms are ten minutes. The limit ends a duel that nobody loses.
    for (int step = 1; step <= 20 * 60 * 10; ++step) {
      Advance_Combat_Clock(50);
      list.Timer_Step(50);
      list.FrameMove();
      if (step % Duel_Steps_Per_Hit == 0) {
        // The first ship hits first in each exchange. If its hit destroys the second, the second
        // is then a destroyed shooter and does not hit back, so of two equal ships the second is
        // the one to go.
        for (int n = 0; n < 2; ++n) {
          TCombat_Draw_Object* shooter = list.Get_Piece_By_Id(ids[n]);
          TCombat_Draw_Object* target = list.Get_Piece_By_Id(ids[1 - n]);
          if (shooter && target && !shooter->Is_Destroyed && !target->Is_Destroyed)
            target->Take_Hit(shooter->Piece_Id, 0, false, true, false, shooter->Position, "",
                             Duel_Hit);
        }
        // The row is taken after the hits and before the deletions, so a destroyed piece keeps
        // appearing in the rows until it leaves the list.
        std::string row;
        for (std::int32_t k = 1; k <= list.Count(); ++k) row += Piece_Row(*list.Get_Piece(k));
        outcome.Rows.push_back(row);
      }
      list.Delete_All_Queued_Objects();
      // The duel ends when a piece has left the list, not when it is marked destroyed, so the rows
      // cover its last spin too. Should both leave in the same step, the first ship is the one
      // reported as destroyed.
      const bool gone_0 = !list.Get_Piece_By_Id(ids[0]), gone_1 = !list.Get_Piece_By_Id(ids[1]);
      if (gone_0 || gone_1) {
        outcome.Destroyed_Piece_Left = true;
        outcome.Destroyed_Object = gone_0 ? first : second;
        outcome.Survivor_Object = gone_0 ? second : first;
        break;
      }
    }
    Combat_Running = false;
    // The list is freed while the presenter is still installed, so calls made as the pieces go are
    // still counted below.
    Combat_Draw_Object_List.reset();
    Clear_Global_Combat_Values();
    std::unique_ptr<TCombat_Presenter> used = Set_Combat_Presenter(nullptr);
    if (recording)
      if (const auto* seen = dynamic_cast<const TCombat_Recording_Presenter*>(used.get()))
        outcome.Presenter_Calls = std::int32_t(seen->Calls.size());
    return outcome;
  }
};

TEST_F(Combat_Ship_Duel, OneWarshipIsDestroyedThroughTheDamageOrderWhateverIsShown) {
  ASSERT_TRUE(New_Shipped_Game(7, 2));
  const auto [first, second] = Add_Duellists(1, 1);
  // Rules out a ship that was worthless from the start, which would pass the later checks without
  // a fight.
  ASSERT_GT(Space_Object_List->Get_Object_By_ID(first)->Get_Current_Structure(), 0);

  const TOutcome shown = Duel(std::make_unique<TCombat_Recording_Presenter>(), first, second);
  ASSERT_TRUE(shown.Destroyed_Piece_Left) << "no ship was destroyed";
  EXPECT_GT(shown.Presenter_Calls, 0);
  // The destroyed ship can still be looked up here: it waits among the pending deletions and
  // remains in the object list until those are carried out.
  const TSpace_Object& lost = *Space_Object_List->Get_Object_By_ID(shown.Destroyed_Object);
  const TSpace_Object& kept = *Space_Object_List->Get_Object_By_ID(shown.Survivor_Object);
  Expect_Worn_Down(lost);
  EXPECT_GT(kept.Get_Current_Structure(), 0);
  EXPECT_EQ(shown.Destroyed_Object, second) << "the first to be hit loses an even fight";
  // Index_Of counts from 1, and 0 means the id is not in the list.
  EXPECT_NE(Space_Object_List->Get_Pending_Deletions().Index_Of(shown.Destroyed_Object), 0);
}

TEST_F(Combat_Ship_Duel, TheNullAndTheRecordingPresenterLeaveEveryPieceTheSame) {
  ASSERT_TRUE(New_Shipped_Game(7, 2));
  const auto [first, second] = Add_Duellists(1, 1);
  const TOutcome shown = Duel(std::make_unique<TCombat_Recording_Presenter>(), first, second);
  // The first duel left its ships damaged, so the second needs a game made anew from the same
  // arguments.
  ASSERT_TRUE(New_Shipped_Game(7, 2));
  const auto [first_again, second_again] = Add_Duellists(1, 1);
  const TOutcome hidden = Duel(nullptr, first_again, second_again);
  ASSERT_TRUE(shown.Destroyed_Piece_Left);
  // The ids may differ between the two games, so each is taken relative to the first duellist. If
  // the ships were 41 and 42 in one game and 51 and 52 in the other, losing the second gives 1
  // both times.
  EXPECT_EQ(shown.Destroyed_Object - first, hidden.Destroyed_Object - first_again);
  // Must hold before the loop, which uses the index of one list in both. The loop then stops at
  // the first second that differs.
  ASSERT_EQ(shown.Rows.size(), hidden.Rows.size());
  for (std::size_t n = 0; n < shown.Rows.size(); ++n)
    ASSERT_EQ(shown.Rows[n], hidden.Rows[n]) << "second " << n + 1;
}

}  // namespace

namespace {

// The same duel fought with weapons: two ship pieces of armed content
// designs fire at each other until one is destroyed (the other may follow
// it: the guns are strong against this little armour).
class Combat_Armed_Duel : public Combat_Armed {
 protected:
  // Lost_Object stays 0 when both ships outlive the time limit.
  struct TResult {
    std::vector<std::string> Rows;
    std::int32_t Lost_Object = 0;
    std::int32_t Shots_Logged = 0;
  };

  TResult Fight(std::unique_ptr<TCombat_Presenter> presenter) {
    TResult result;
    // The combat already open is closed before a new game replaces the objects its pieces refer
    // to.
    Close_Combat();
    EXPECT_TRUE(New_Shipped_Game(7, 2));
    Set_Random_Seed(4321);
    // Two guns against one: the fight is uneven, but the test asks only that both runs lose the
    // same ship, not which one.
    const auto [a, b] = Add_Duellists(2, 1);
    Ship_Ids = {a, b};
    const TSpace_Object& first = *Space_Object_List->Get_Object_By_ID(Ship_Ids[0]);
    Set_Combat_Presenter(std::move(presenter));
    Spy = std::make_unique<TCombat_Log_Spy_Scope>(Log);
    Clear_Global_Combat_Values();
    EXPECT_TRUE(
        Init_Global_Combat_Values(first.System, first.Sector, false, false, false, 0, 0, 0, false));
    Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
    Combat_Draw_Object_List->Create_Space_Collision_Map();
    Load_Bitmap_Effects(2, true, Path_Settings->Get_Space_Combat_Effects_File());
    std::int32_t ids[2] = {};
    for (int n = 0; n < 2; ++n) {
      auto piece = std::make_unique<TCombatObj_Ship>();
      // The first ship stands at minus half the gap and the second at plus half, with headings
      // half a turn apart.
      const float side = n == 0 ? -1.0f : 1.0f;
      piece->Attach_Space_Object(Ship_Ids[std::size_t(n)]);
      piece->Add_Model(Test_Model(3, {{{0, 2, 0}, 0, 0}}), 0);
      piece->Set_Position({side * Ship_Gap / 2, 0, 0});
      piece->Set_Heading(side < 0 ? 3 * std::numbers::pi_v<float> / 2
                                  : std::numbers::pi_v<float> / 2);
      ids[n] = Combat_Draw_Object_List->Add_Piece(std::move(piece), 0);
    }
    // Set in both directions, as 1 to 2 and 2 to 1 are separate entries; only an empire's relation
    // to itself gets true.
    for (int i = 1; i <= 2; ++i)
      for (int j = 1; j <= 2; ++j) Combat_Set_Empire_Relation(i, j, i == j);
    // A loop of its own, because each ship aims at the id of the other and both pieces must be in
    // the list by then.
    for (int n = 0; n < 2; ++n)
      Combat_Draw_Object_List->Get_Piece_By_Id(ids[n])->Set_All_Weapon_Targets(ids[1 - n], true);
    Combat_Running = true;
    for (int step = 1; step <= 20 * 60 * 10; ++step) {
      Step(50);
      Combat_Draw_Object_List->FrameMove();
      if (step % 20 == 0) {
        std::string row;
        for (std::int32_t k = 1; k <= Combat_Draw_Object_List->Count(); ++k) {
          const TCombat_Draw_Object& piece = *Combat_Draw_Object_List->Get_Piece(k);
          // Shots and effects share the list with the ships and come and go between rows; a row
          // keeps only the ships.
          if (piece.Get_Type_Code() != Combat_Piece_Kind::Ship) continue;
          row += std::to_string(piece.Piece_Id) + " s" +
                 std::to_string(piece.Get_Current_Structure()) + " h" +
                 std::to_string(piece.Get_Heading()) + " d" + std::to_string(piece.Is_Destroyed) +
                 "; ";
        }
        result.Rows.push_back(row);
      }
      const bool gone_0 = !Combat_Draw_Object_List->Get_Piece_By_Id(ids[0]);
      const bool gone_1 = !Combat_Draw_Object_List->Get_Piece_By_Id(ids[1]);
      if (gone_0 || gone_1) {
        result.Lost_Object = gone_0 ? Ship_Ids[0] : Ship_Ids[1];
        break;
      }
    }
    // The lines are counted before the log is cleared, and it is cleared after the combat is
    // closed, so that nothing written on closing is left for the next fight.
    result.Shots_Logged = std::int32_t(Count_Lines("fired"));
    Close_Combat();
    Log.clear();
    Set_Combat_Presenter(nullptr);
    return result;
  }
};

TEST_F(Combat_Armed_Duel, ArmedWarshipsFightUntilOneIsDestroyedWhateverIsShown) {
  const TResult shown = Fight(std::make_unique<TCombat_Recording_Presenter>());
  ASSERT_NE(shown.Lost_Object, 0) << "no ship was destroyed in ten minutes";
  // The lost ship has to be examined now, since the next Fight starts a new game and its objects
  // replace these.
  Expect_Worn_Down(*Space_Object_List->Get_Object_By_ID(shown.Lost_Object));
  EXPECT_NE(Space_Object_List->Get_Pending_Deletions().Index_Of(shown.Lost_Object), 0);
  EXPECT_GT(shown.Shots_Logged, 3);

  const TResult hidden = Fight(nullptr);
  // Ids can be compared directly here: each Fight starts the same game and adds the same two ships
  // in the same order.
  EXPECT_EQ(hidden.Lost_Object, shown.Lost_Object);
  EXPECT_EQ(hidden.Shots_Logged, shown.Shots_Logged);
  ASSERT_EQ(hidden.Rows.size(), shown.Rows.size());
  for (std::size_t n = 0; n < shown.Rows.size(); ++n)
    ASSERT_EQ(hidden.Rows[n], shown.Rows[n]) << "second " << n + 1;
}

}  // namespace

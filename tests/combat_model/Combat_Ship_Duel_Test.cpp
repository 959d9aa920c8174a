// Two content warships fight a duel stepped at 50 ms: each hits the other
// once a second through its hit slot, the ship's damage routine wears down
// shields, armour and components until one is destroyed, dies in its spin
// and leaves the combat; shown through the recording presenter or through
// none, every piece does the same.
#include <gtest/gtest.h>

#include <sstream>

#include "combat_model/Combat_Presenter.h"
#include "combat_model/Combat_Ship_Piece.h"
#include "combat_model/Combat_Test_Pieces.h"
#include "core/Global_Random.h"
#include "support/Shipped_Game.h"

namespace {

constexpr float Duel_Hit = 15;
constexpr int Duel_Steps_Per_Hit = 20;  // one hit a second at 50 ms

class Combat_Ship_Duel : public TShipped_Game_Test {
 protected:
  struct TOutcome {
    std::vector<std::string> Rows;  // one per second: every piece's state
    std::int32_t Destroyed_Object = 0;
    std::int32_t Survivor_Object = 0;
    bool Destroyed_Piece_Left = false;
    std::int32_t Presenter_Calls = 0;
  };

  static std::string Piece_Row(const TCombat_Draw_Object& piece) {
    std::ostringstream row;
    row << piece.Piece_Id << " " << piece.Position.X << "," << piece.Position.Y << ","
        << piece.Position.Z << " h" << piece.Get_Heading() << " s" << piece.Get_Current_Structure()
        << " d" << piece.Is_Destroyed << "; ";
    return row.str();
  }

  TOutcome Duel(std::unique_ptr<TCombat_Presenter> presenter, std::int32_t first,
                std::int32_t second) {
    const bool recording = presenter != nullptr;
    Set_Combat_Presenter(std::move(presenter));
    Clear_Global_Combat_Values();
    Set_Random_Seed(4321);
    const TSpace_Object& ship_1 = *Space_Object_List->Get_Object_By_ID(first);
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
      ids[n] = list.Add_Piece(std::move(piece), 0);
    }
    // Each closes on the other's starting point while they trade hits.
    list.Get_Piece_By_Id(ids[0])->Move_Toward(60, 0);
    list.Get_Piece_By_Id(ids[1])->Move_Toward(-60, 0);
    Combat_Running = true;
    TOutcome outcome;
    for (int step = 1; step <= 20 * 60 * 10; ++step) {
      Advance_Combat_Clock(50);
      list.Timer_Step(50);
      list.FrameMove();
      if (step % Duel_Steps_Per_Hit == 0) {
        for (int n = 0; n < 2; ++n) {
          TCombat_Draw_Object* shooter = list.Get_Piece_By_Id(ids[n]);
          TCombat_Draw_Object* target = list.Get_Piece_By_Id(ids[1 - n]);
          if (shooter && target && !shooter->Is_Destroyed && !target->Is_Destroyed)
            target->Take_Hit(shooter->Piece_Id, 0, false, true, false, shooter->Position, "",
                             Duel_Hit);
        }
        std::string row;
        for (std::int32_t k = 1; k <= list.Count(); ++k) row += Piece_Row(*list.Get_Piece(k));
        outcome.Rows.push_back(row);
      }
      list.Delete_All_Queued_Objects();
      const bool gone_0 = !list.Get_Piece_By_Id(ids[0]), gone_1 = !list.Get_Piece_By_Id(ids[1]);
      if (gone_0 || gone_1) {
        outcome.Destroyed_Piece_Left = true;
        outcome.Destroyed_Object = gone_0 ? first : second;
        outcome.Survivor_Object = gone_0 ? second : first;
        break;
      }
    }
    Combat_Running = false;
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
  const std::int32_t first = Add_Design_And_Ship(1, "Lance").second;
  const std::int32_t second = Add_Design_And_Ship(2, "Spear").second;
  const TSpace_Object& ship_1 = *Space_Object_List->Get_Object_By_ID(first);
  Space_Object_List->Get_Object_By_ID(second)->Set_Location(ship_1.System, ship_1.Sector, false);
  const std::int32_t structure =
      Space_Object_List->Get_Object_By_ID(first)->Get_Current_Structure();
  ASSERT_GT(structure, 0);

  const TOutcome shown = Duel(std::make_unique<TCombat_Recording_Presenter>(), first, second);
  ASSERT_TRUE(shown.Destroyed_Piece_Left) << "no ship was destroyed";
  EXPECT_GT(shown.Presenter_Calls, 0);
  const TSpace_Object& lost = *Space_Object_List->Get_Object_By_ID(shown.Destroyed_Object);
  const TSpace_Object& kept = *Space_Object_List->Get_Object_By_ID(shown.Survivor_Object);
  EXPECT_EQ(lost.Get_Shield_Points(), 0) << "the shields went first";
  EXPECT_GT(lost.Get_Total_Component_Damage(), 0) << "the components took the hits";
  EXPECT_LT(lost.Get_Current_Structure(), structure);
  EXPECT_GT(kept.Get_Current_Structure(), 0);
  EXPECT_NE(Space_Object_List->Get_Pending_Deletions().Index_Of(shown.Destroyed_Object), 0);
}

TEST_F(Combat_Ship_Duel, TheNullAndTheRecordingPresenterLeaveEveryPieceTheSame) {
  ASSERT_TRUE(New_Shipped_Game(7, 2));
  const std::int32_t first = Add_Design_And_Ship(1, "Lance").second;
  const std::int32_t second = Add_Design_And_Ship(2, "Spear").second;
  const TSpace_Object& ship_1 = *Space_Object_List->Get_Object_By_ID(first);
  const std::int32_t system = ship_1.System, sector = ship_1.Sector;
  Space_Object_List->Get_Object_By_ID(second)->Set_Location(system, sector, false);
  const TOutcome shown = Duel(std::make_unique<TCombat_Recording_Presenter>(), first, second);
  ASSERT_TRUE(New_Shipped_Game(7, 2));
  const std::int32_t first_again = Add_Design_And_Ship(1, "Lance").second;
  const std::int32_t second_again = Add_Design_And_Ship(2, "Spear").second;
  Space_Object_List->Get_Object_By_ID(second_again)->Set_Location(system, sector, false);
  const TOutcome hidden = Duel(nullptr, first_again, second_again);
  ASSERT_TRUE(shown.Destroyed_Piece_Left);
  EXPECT_EQ(shown.Destroyed_Object - first, hidden.Destroyed_Object - first_again);
  ASSERT_EQ(shown.Rows.size(), hidden.Rows.size());
  for (std::size_t n = 0; n < shown.Rows.size(); ++n)
    ASSERT_EQ(shown.Rows[n], hidden.Rows[n]) << "second " << n + 1;
}

}  // namespace

// Loading space combats from the shipped content: every occupied sector of
// a new galaxy, with two empires' warships meeting at a home planet, gives
// pieces whose models come from the combat classes and the ship sets'
// classes (hulls with firing points), without a load error.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "combat_model/CombatObj_Stellar.h"
#include "combat_model/CombatObj_Unit.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Combat_Space_Loading.h"
#include "combat_model/Combat_Unit_Launch.h"
#include "core/Global_Random.h"
#include "core/Path_Settings.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "gamedata/Datafile_BitmapEffects.h"
#include "support/Shipped_Game.h"

namespace {

// Loading and freeing must name the same group, or the effects loaded for one sector would outlive
// it.
constexpr std::uint8_t Space_Combat_Effects = 2;

// Every test here opens real combats one after another in the same globals: the combat values, the
// draw object list and a group of bitmap effects. Load_Sector clears all three before it opens the
// next sector, and TearDown clears them after the last. The unit maker is swapped for the test's
// length so that units come out as plain TCombatObj_Unit pieces.
class Combat_Space_Loading_Content : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    Old_Unit_Maker = Set_CombatObj_Unit_Maker([] { return std::make_unique<TCombatObj_Unit>(); });
  }
  void TearDown() override {
    Set_CombatObj_Unit_Maker(std::move(Old_Unit_Maker));
    Free_Bitmap_Effects_Of_Group(Space_Combat_Effects);
    Combat_Draw_Object_List.reset();
    Clear_Global_Combat_Values();
  }

  // A background combat of the sector, opened as the background driver
  // does (with the space combat effects) and loaded.
  static bool Load_Sector(std::int32_t system, std::int32_t sector) {
    Clear_Global_Combat_Values();
    Combat_Draw_Object_List.reset();
    Free_Bitmap_Effects_Of_Group(Space_Combat_Effects);
    // The combat must be open before its effects and pieces are loaded; on a refusal nothing
    // further is made and the draw object list stays null.
    if (!Init_Global_Combat_Values(system, sector, false, true, false, 0, 0, 0, true)) return false;
    Load_Bitmap_Effects(Space_Combat_Effects, true, Path_Settings->Get_Space_Combat_Effects_File());
    Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
    return Combat_Space_Load_Draw_Objects(system, sector, false, true, false, 0);
  }

  TCombatObj_Unit_Maker Old_Unit_Maker;
};

// The test moves empire 2's ship to empire 1's home planet, gathers the occupied sectors and loads
// each once. It tallies pieces by kind and keeps separate tallies of what lacks a model or an
// effect, so a failure names the kind at fault.
TEST_F(Combat_Space_Loading_Content, EveryOccupiedSectorLoadsWithModels) {
  ASSERT_TRUE(New_Shipped_Game(23, 2));
  const std::int32_t home = Home_Planet_Id(1);
  ASSERT_GT(home, 0);
  const std::int32_t own_ship = Add_Design_And_Ship(1, "Lance").second;
  const std::int32_t other_ship = Add_Design_And_Ship(2, "Pike").second;
  const TSpace_Object& planet = *Space_Object_List->Get_Object_By_ID(home);
  TSpace_Object& visitor = *Space_Object_List->Get_Object_By_ID(other_ship);
  // Read before the move, which overwrites it; both the system left and the one entered are
  // updated afterwards.
  const std::int32_t from = visitor.System;
  visitor.Set_Location(planet.System, planet.Sector, true);
  for (std::int32_t system : {from, std::int32_t(planet.System)})
    System_List->Get_System(system)->Update();

  // A set, since the home planet and both warships may share one sector, which should be loaded
  // once.
  std::set<std::pair<std::int32_t, std::int32_t>> sectors;
  // Ids can have gaps, so a lookup may give null; objects without a system or sector are in no
  // place a combat could open.
  for (std::int32_t id = 1; id <= Space_Object_List->Get_Last_Id(); ++id)
    if (const TSpace_Object* object = Space_Object_List->Get_Object_By_ID(id);
        object && object->System > 0 && object->Sector > 0)
      sectors.insert({object->System, object->Sector});
  ASSERT_FALSE(sectors.empty());

  // Emptied here so that the check after the loop sees reports from the loading alone.
  Reports().clear();
  std::map<int, int> pieces, without_models;
  int hulls_with_firing_points = 0, nebulae_without_effect = 0;
  for (const auto& [system, sector] : sectors) {
    const std::uint32_t state = Get_Random_State();
    ASSERT_TRUE(Load_Sector(system, sector)) << system << " " << sector;
    EXPECT_EQ(Get_Random_State(), state);
    for (std::int32_t n = 1; n <= Combat_Draw_Object_List->Count(); ++n) {
      const TCombat_Draw_Object& piece = *Combat_Draw_Object_List->Get_Piece(n);
      const int kind = piece.Get_Type_Code();
      ++pieces[kind];
      // A nebula is drawn by a bitmap effect instead of a model, so it is held to its effect
      // number below.
      if (kind != Combat_Piece_Kind::Nebula && piece.Model_Count() == 0) ++without_models[kind];
      if (kind == Combat_Piece_Kind::Nebula &&
          dynamic_cast<const TCombatObj_Nebulae&>(piece).Effect_Number <= 0)
        ++nebulae_without_effect;
      // The model count is tested before Get_Model(1) is used. Only the two ships added above
      // count, and each stands in one sector, hence the total of 2 expected at the end.
      if (kind == Combat_Piece_Kind::Ship && piece.Model_Count() > 0 &&
          piece.Get_Model(1)->Get_Firing_Point_Count() > 0 &&
          (piece.Object_Id == own_ship || piece.Object_Id == other_ship))
        ++hulls_with_firing_points;
    }
  }
  // The streamed message is evaluated only on failure, so front() is not called on an empty list.
  EXPECT_TRUE(Reports().empty()) << Reports().front();
  EXPECT_EQ(without_models, (std::map<int, int>{}));
  EXPECT_GT(pieces[Combat_Piece_Kind::Planet], 0);
  EXPECT_GT(pieces[Combat_Piece_Kind::Star], 0);
  EXPECT_GT(pieces[Combat_Piece_Kind::Warp_Point], 0);
  EXPECT_GT(pieces[Combat_Piece_Kind::Asteroid], 0);
  EXPECT_GT(pieces[Combat_Piece_Kind::Nebula], 0);
  EXPECT_EQ(nebulae_without_effect, 0) << "storm clouds named in the space combat effects";
  EXPECT_EQ(hulls_with_firing_points, 2);
}

}  // namespace

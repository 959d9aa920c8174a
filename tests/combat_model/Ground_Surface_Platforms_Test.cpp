// The ground battlefield's layout of a colony: weapon platforms (carried
// units whose design has the platform capability) get one tile of the
// colony zone and no blocking; a planet found by its id is laid out by its
// surface type with its own cargo.
#include "combat_model/Ground_Collision_Map.h"
#include "combat_model/Ground_Surface_Layout.h"
#include "galaxy/SpaceLst.h"
#include "gamedata/Datafile_GroundSurfaceDetails.h"
#include "tests/empire/Cargo_Test_Support.h"

namespace {

class Ground_Surface_Platforms_Test : public TCargo_Test {};

TEST_F(Ground_Surface_Platforms_Test, APlatformTakesOneZoneTileAndBlocksNothing) {
  TGround_Surface_Details details;
  details.Set_Surface_Type_Count(1);
  Colony->Cargo.Add_Unit(2, Unit_Vehicle_Type, Scout, false, false);  // a troop
  Colony->Cargo.Add_Unit(2, Unit_Vehicle_Type, Scout, false, false);
  Vehicle_Unit_Types->Set_Capability("Scout", TGround_Surface_Map::Platform_Capability);
  Colony->Cargo.Add_Facility(2, 1, 1, 0, false);
  const TGround_Surface_Geometry geometry;
  TGround_Surface_Map surface(geometry);
  TCombat_Ground_Collision_Map map;
  surface.Lay_Out({Planet.Id, 1, &Colony->Cargo, 2}, &details, 21, &map, nullptr);
  std::int32_t platforms = 0;
  for (std::int32_t x = 1; x <= geometry.Columns; ++x)
    for (std::int32_t y = 1; y <= geometry.Rows; ++y) {
      if (surface.Get_Tile(x, y) != Ground_Tile::Platform) continue;
      ++platforms;
      EXPECT_TRUE(geometry.In_Zone(x, y));
      EXPECT_EQ(surface.Get_Collision_Value(x, y), 0);
      EXPECT_EQ(map.Get_Static_Cell(2 * x - 1, 2 * (geometry.Rows - y)), 0);
    }
  // Both units have the capability now: each is a platform.
  EXPECT_EQ(platforms, 2);
  for (std::int32_t n = 1; n <= 2; ++n) {
    const TCargo_Item& unit = *Colony->Cargo.Get_Item(n);
    ASSERT_TRUE(unit.Has_Position);
    const float column = (unit.Position.X + 150) / 10 + 0.5f;
    const float row = 30 - (unit.Position.Y + 150) / 10 + 0.5f;
    EXPECT_EQ(surface.Get_Tile(static_cast<std::int32_t>(column), static_cast<std::int32_t>(row)),
              Ground_Tile::Platform)
        << "the position is its tile's centre";
  }
}

TEST_F(Ground_Surface_Platforms_Test, APlanetFoundByItsIdIsLaidOutWithItsCargo) {
  Colony->Cargo.Add_Facility(2, 1, 1, 0, false);
  Space_Object_List = std::make_unique<TSpace_Object_List>();
  const std::int32_t id = Space_Object_List->Add_Object(Planet, true);
  TSpace_Object* listed = Space_Object_List->Get_Object_By_ID(id);
  ASSERT_NE(listed, nullptr);
  // A planet without a physical type or atmosphere matches a surface type
  // of neither, of any kind.
  Ground_Surface_Details = std::make_unique<TGround_Surface_Details>();
  Ground_Surface_Details->Set_Surface_Type_Count(2);
  Ground_Surface_Details->Surface_Types[0].Physical_Type = 3;
  Ground_Surface_Details->Surface_Types[1].Kind =
      Main_Strings->Get_Text(Sec::Datafile_GroundSurfaceDetails, 19);
  TGround_Surface_Map surface{TGround_Surface_Geometry{}};
  surface.Initialize_Planet_Surface_Map(id, 5, nullptr, nullptr);
  EXPECT_EQ(surface.Get_Ground_Surface_Index(), 2);
  const TCargo_Item& facility = *listed->Get_Cargo()->Get_Item(1);
  ASSERT_TRUE(facility.Has_Position);
  EXPECT_FALSE(Colony->Cargo.Get_Item(1)->Has_Position) << "the listed planet's own cargo";
  // Without the list no planet is found.
  Space_Object_List.reset();
  surface.Initialize_Planet_Surface_Map(id, 5, nullptr, nullptr);
  EXPECT_EQ(surface.Get_Ground_Surface_Index(), 0);
  Ground_Surface_Details.reset();
}

}  // namespace

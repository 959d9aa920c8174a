// The ground surface's quads: the corners and texture places of each
// rotation, the border strips round the map, the tiles by their codes and
// the roads by their openings, and quads without a texture left out.
#include <gtest/gtest.h>

#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Ground_Combat_Scene.h"
#include "combat_model/Ground_Surface_Layout.h"
#include "combat_model/Ground_Surface_Quads.h"
#include "core/Host_Interface.h"
#include "core/Path_Settings.h"
#include "gamedata/Datafile_GroundSurfaceDetails.h"

namespace {

// A 4 x 3 map of 10-unit tiles with no colony zone: every tile is plain.
TGround_Surface_Geometry Quads_Geometry() {
  TGround_Surface_Geometry g;
  g.Columns = 4;
  g.Rows = 3;
  g.Tile_Width = g.Tile_Depth = 10;
  g.Zone_Columns = g.Zone_Rows = -100;
  return g;
}

// Answers the loads with slots counted from 1; a file named "missing"
// gives none.
struct TQuads_Texture_Host : THost {
  int Load_Texture(const std::string& path, int kind, bool flag) override {
    // The part after the last backslash is kept, or the whole path when there is none, since rfind
    // then gives npos and npos + 1 wraps to 0. A plain load of road.bmp with kind 2 is noted as
    // "road.bmp 2"; with the flag set, " once" follows.
    Loads.push_back(path.substr(path.rfind('\\') + 1) + " " + std::to_string(kind) +
                    (flag ? " once" : ""));
    // The load is noted before this count, so the first one answers 1. A missing file answers 0
    // but still uses up a number, so the load after it skips one.
    return path.find("missing") != std::string::npos ? 0 : int(Loads.size());
  }
  std::vector<std::string> Loads;
};

// Finds the first quad whose centre matches exactly. Comparing floats with == works because the
// centres asked for are whole numbers. The pointer looks into the vector and holds only while that
// stays unchanged; nullptr means that nothing was laid there.
const TGround_Quad* Quad_At(const std::vector<TGround_Quad>& quads, float x, float y) {
  for (const TGround_Quad& quad : quads)
    if (quad.Centre.X == x && quad.Centre.Y == y) return &quad;
  return nullptr;
}

}  // namespace

TEST(Ground_Surface_Quads, EachRotationPutsTheTextureCornersWhereTheTableSays) {
  struct Case {
    std::int32_t rotation;
    std::array<std::array<float, 2>, 4> uv;  // south-west, south-east, north-east, north-west
  };
  // Each quarter turn hands a corner the texture place of the next corner anticlockwise: at 90 the
  // south-west corner takes {1, 1}, which the south-east one has at 0. The 45 row equals the 0
  // row, so an angle that is no quarter turn lays the texture unturned.
  const Case cases[] = {
      {0, {{{0, 1}, {1, 1}, {1, 0}, {0, 0}}}},   {90, {{{1, 1}, {1, 0}, {0, 0}, {0, 1}}}},
      {180, {{{1, 0}, {0, 0}, {0, 1}, {1, 1}}}}, {270, {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}}},
      {45, {{{0, 1}, {1, 1}, {1, 0}, {0, 0}}}},
  };
  // The last argument of Add_Ground_Quad is half the side: 2 round the centre (10, 0) gives X from
  // 8 to 12 and Y from -2 to 2. The corners stand in the same order as the uv table.
  const std::array<std::array<float, 2>, 4> corners = {{{8, -2}, {12, -2}, {12, 2}, {8, 2}}};
  constexpr std::array<std::size_t, 6> order = {0, 1, 2, 3, 3, 1};
  for (const Case& c : cases) {
    std::vector<TGround_Quad> quads;
    Add_Ground_Quad(quads, 3, {10, 0, -1}, c.rotation, 2);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].Texture_Slot, 3);
    EXPECT_EQ(quads[0].Centre.Z, -1) << "the centre keeps its height";
    for (std::size_t n = 0; n < 6; ++n) {
      const TGround_Vertex& v = quads[0].Vertices[n];
      const std::size_t corner = order[n];
      EXPECT_EQ(v.X, corners[corner][0]) << c.rotation << " " << n;
      EXPECT_EQ(v.Y, corners[corner][1]) << c.rotation << " " << n;
      // The height of -1 stays with the centre alone. The vertices lie at 0, though their X and Y
      // already include the centre's place.
      EXPECT_EQ(v.Z, 0);
      EXPECT_EQ(v.Normal_Z, -1);
      EXPECT_EQ(v.U, c.uv[corner][0]) << c.rotation << " " << n;
      EXPECT_EQ(v.V, c.uv[corner][1]) << c.rotation << " " << n;
    }
  }
  std::vector<TGround_Quad> none;
  Add_Ground_Quad(none, 0, {}, 0, 5);
  EXPECT_TRUE(none.empty()) << "slot 0: no texture, no quad";
}

TEST(Ground_Surface_Quads, TheSurfaceIsTheBorderThenTheTilesByTheirCodes) {
  TGround_Surface_Details details;
  TRoadTextureType east_west;
  east_west.Directions = {false, true, false, true};
  east_west.Rotation = 90;
  east_west.Texture_Slot = 7;
  details.Road_Textures.push_back(east_west);
  // The west and east strips are 20 tiles wide and run the map's 3 rows plus 20 beyond each end,
  // 43 in all, so they hold the corners: 1,720 quads. The north and south strips cover just the 4
  // columns, 20 deep: 160 more, 1,880 together.
  constexpr std::size_t Border = 2 * 20 * (3 + 40) + 2 * 4 * 20;
  struct Case {
    TGround_Surface_Slots slots;
    const TGround_Surface_Details* details;
    std::size_t count;
  };
  // Of the 12 tiles the mountain gets no quad, which leaves 11. Without details the road has no
  // texture and drops out too, leaving 10. A border slot of 0 removes the whole border.
  for (const Case& c : {Case{{1, 2, 3}, &details, Border + 11},
                        Case{{1, 2, 3}, nullptr, Border + 10}, Case{{1, 2, 0}, &details, 11}}) {
    // The map is centred on the origin and row 1 is the northernmost: column x has its centre at
    // 10x - 25 and row y at 20 - 10y. So tile (1, 1) is at (-15, 10) and tile (4, 3) at (15, -10).
    TGround_Surface_Map map(Quads_Geometry());
    map.Set_Tile(1, 1, Ground_Tile::Mountain);
    map.Set_Tile(2, 1, 12);  // a straight road, east to west
    const std::vector<TGround_Quad> quads = Build_Ground_Surface(map, c.slots, c.details);
    EXPECT_EQ(quads.size(), c.count);
    EXPECT_FALSE(Quad_At(quads, -15, 10)) << "the mountain's model covers its tile";
    const TGround_Quad* road = Quad_At(quads, -5, 10);
    EXPECT_EQ(road != nullptr, c.details != nullptr);
    if (road) {
      EXPECT_EQ(road->Texture_Slot, 7);
      // Vertex 0 is the south-west corner. Unturned it would have U 0 and V 1, so it is U that
      // shows the turn.
      EXPECT_EQ(road->Vertices[0].U, 1) << "turned by 90";
      EXPECT_EQ(road->Vertices[0].V, 1);
    }
    const TGround_Quad* south_east = Quad_At(quads, 15, -10);
    ASSERT_TRUE(south_east);
    EXPECT_EQ(south_east->Texture_Slot, 1) << "plain ground";
    EXPECT_EQ(map.Get_Tile(4, 3), Ground_Tile::Plain);
    if (c.slots.Border > 0) {
      // The west strip starts 20 tiles out from the map's south-west corner.
      EXPECT_EQ(quads.front().Centre.X, -215);
      // The map's south edge is at -15; 20 tiles further out is -215, and the first centre lies
      // half a tile inside that.
      EXPECT_EQ(quads.front().Centre.Y, -210);
      EXPECT_EQ(quads.front().Texture_Slot, 3);
      EXPECT_TRUE(Quad_At(quads, 15, 20)) << "the north strip's first row";
      EXPECT_TRUE(Quad_At(quads, 215, 210)) << "the east strip's far corner";
    }
  }
}

TEST(Ground_Surface_Quads, TheTexturesAndBothMarkListsAreLoadedOnce) {
  Path_Settings = std::make_unique<TPath_Settings>();
  auto owned = std::make_unique<TQuads_Texture_Host>();
  // The reference is taken while owned still holds the host, because the move below leaves owned
  // empty.
  TQuads_Texture_Host& host = *owned;
  Install_Host(std::move(owned));
  TGround_Surface_Details details;
  details.Default_Texture = "colony.bmp";
  // The first two names differ only in case and must share one load and one slot.
  for (const char* file : {"road.bmp", "ROAD.bmp", "corner.bmp"}) {
    TRoadTextureType road;
    road.Texture_File = file;
    details.Road_Textures.push_back(road);
  }
  details.Set_Surface_Type_Count(1);
  details.Surface_Types[0].Texture_File = "plain.bmp";
  details.Surface_Types[0].Second_Texture_File = "border.bmp";
  details.Add_First_Texture("crater.bmp");
  details.Add_First_Texture("missing.bmp");
  details.Add_Second_Texture("scorch.bmp");
  // The 99 stands for an entry left from before: the load must empty the list, not append to it.
  std::vector<std::int32_t> marks_1{99}, marks_2;
  const TGround_Surface_Slots slots = Load_Ground_Surface_Textures(details, 1, marks_1, marks_2);
  EXPECT_EQ(host.Loads,
            (std::vector<std::string>{"colony.bmp 2", "road.bmp 2", "corner.bmp 2", "plain.bmp 2",
                                      "border.bmp 2", "crater.bmp 2 once", "missing.bmp 2 once",
                                      "scorch.bmp 2 once"}));
  EXPECT_EQ(slots.Colony, 1);
  EXPECT_EQ(details.Road_Textures[0].Texture_Slot, 2);
  EXPECT_EQ(details.Road_Textures[1].Texture_Slot, 2) << "one file, one load";
  EXPECT_EQ(details.Road_Textures[2].Texture_Slot, 3);
  EXPECT_EQ(slots.Plain, 4);
  EXPECT_EQ(slots.Border, 5);
  EXPECT_EQ(marks_1, std::vector<std::int32_t>{6});
  // The missing crater texture was the seventh load and gave 0, so it is left out of the first
  // list, while the scorch mark gets 8.
  EXPECT_EQ(marks_2, std::vector<std::int32_t>{8});
  // Without the surface type its two textures stay out.
  const TGround_Surface_Slots none = Load_Ground_Surface_Textures(details, 2, marks_1, marks_2);
  // Surface types count from 1 and the details hold one, so type 2 matches none and both slots
  // stay 0.
  EXPECT_EQ(none.Plain, 0);
  EXPECT_EQ(none.Border, 0);
  // The host goes on counting from the first call, so the test asks for a slot above 0 and not for
  // a set number.
  EXPECT_GT(none.Colony, 0);
  Install_Host(nullptr);
  Path_Settings.reset();
}

TEST(Ground_Surface_Quads, OnlyACombatOnScreenLoadsAndBuildsItsSurface) {
  Path_Settings = std::make_unique<TPath_Settings>();
  auto owned = std::make_unique<TQuads_Texture_Host>();
  TQuads_Texture_Host& host = *owned;
  Install_Host(std::move(owned));
  Ground_Surface_Details = std::make_unique<TGround_Surface_Details>();
  Ground_Surface_Details->Default_Texture = "colony.bmp";
  Ground_Surface_Details->Add_First_Texture("crater.bmp");
  // The combat on screen comes first, so quads or marks it left behind would show up in the
  // background pass, which expects none.
  for (const bool background : {false, true}) {
    // Slots are the length of this list, so clearing it makes the next load slot 1 again.
    host.Loads.clear();
    ASSERT_TRUE(Init_Global_Combat_Values(0, 0, false, background, false, 0, 0, 0, true));
    Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
    Combat_Ground_Render_Create();
    // Without a planet the colony zone is colony ground crossed by roads
    // that have no texture here.
    EXPECT_EQ(Ground_Scene_State.Quads.empty(), background) << background;
    EXPECT_EQ(host.Loads.empty(), background) << background;
    EXPECT_EQ(Ground_Scene_State.Mark_Textures_1.size(), background ? 0u : 1u) << background;
    // The colony texture is the first load and so has slot 1. The roads give no quads, which
    // leaves colony ground alone.
    for (const TGround_Quad& quad : Ground_Scene_State.Quads) EXPECT_EQ(quad.Texture_Slot, 1);
    Combat_Ground_Render_Destroy();
    EXPECT_TRUE(Ground_Scene_State.Quads.empty());
    Combat_Draw_Object_List.reset();
    Clear_Global_Combat_Values();
  }
  // These globals outlive the test, so they are reset for the tests that run after it in the same
  // program.
  Ground_Surface_Details.reset();
  Install_Host(nullptr);
  Path_Settings.reset();
}

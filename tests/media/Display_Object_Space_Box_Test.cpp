// The background space box on a recording device: the box edge, the three
// builders' quads (the rows the drawing rules fix, and for every quad its
// place on its face, its facing, its whole picture and its test points), a
// system's background tiles, and the draw that sends only the quads in view
// with the camera's rotation but not its position.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <set>

#include "XDX_Picture_Files.h"
#include "core/Global.h"
#include "core/MachineOptions.h"
#include "core/Path_Settings.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "media/Display_Object.h"
#include "media/Texture_List.h"
#include "platform/Display_Recording.h"
#include "support/Test_Host.h"

namespace {

// The recording device that also keeps every four-corner strip drawn, with
// the depth test, the texture address mode and the view at that moment.
struct Space_Box_Test_Device : TDisplay_Recording_Device {
  struct Strip {
    std::array<D3DLVERTEX, 4> Vertices;
    std::uint32_t Z_Enable, Address;
    D3DMATRIX View;
    int Texture;
  };
  std::vector<Strip> Strips;

 protected:
  void Backend_Draw(D3DPRIMITIVETYPE type, std::uint32_t format, const void* vertices,
                    std::uint32_t count, const std::uint16_t*, std::uint32_t) override {
    if (type != D3DPT_TRIANGLESTRIP || format != D3DFVF_LVERTEX || count != 4) return;
    Strip strip{};
    std::copy_n(static_cast<const D3DLVERTEX*>(vertices), 4, strip.Vertices.begin());
    strip.Z_Enable = GetRenderState(D3DRENDERSTATE_ZENABLE);
    strip.Address = GetTextureStageState(D3DTSS_ADDRESS);
    strip.View = GetTransform(D3DTRANSFORMSTATE_VIEW);
    strip.Texture = GetTexture();
    Strips.push_back(strip);
  }
};

struct Display_Space_Box : ::testing::Test {
  std::string folder;
  Space_Box_Test_Device device;
  TXOwner_Form form;
  std::unique_ptr<TXDirectX> dx;
  std::vector<std::string> reports;
  std::string saved_root = Game_Root_Folder;
  TDisplay_Object* d = nullptr;

  void SetUp() override {
    char pattern[] = "/tmp/ovx-space-box-XXXXXX";
    folder = mkdtemp(pattern);
    Install_Host(std::make_unique<TTest_Host>(reports));
    Game_Root_Folder = folder + "\\";
    Path_Settings = std::make_unique<TPath_Settings>();
    Machine_Options = std::make_unique<TMachine_Options>();
    dx = std::make_unique<TXDirectX>(form, device);
    dx->Program_Folder = folder;
    dx->DisableDirect3D = false;
    dx->UseZBuffer = true;
    dx->SetBackSurfaces(1);
    dx->Loaded();
    dx->SetVideoMode(0);
    dx->StartAll();
    Create_Display_Object(*dx);
    d = Display_Object.get();
    Create_Texture_Cache(*dx);
    Write_Picture(TDisplay_Object::Space_Box_Picture_Name);
  }
  void TearDown() override {
    System_List.reset();
    Free_Texture_Cache();
    Free_Display_Object();
    dx.reset();
    Machine_Options.reset();
    Path_Settings.reset();
    Game_Root_Folder = saved_root;
    Install_Host(nullptr);
    std::filesystem::remove_all(folder);
  }
  void Write_Picture(const std::string& name) const {
    const std::vector<std::uint32_t> pixels(8 * 8, 0x204060u);
    const std::vector<std::uint8_t> bytes = XDX_Pictures::Bmp24(8, 8, pixels);
    std::filesystem::create_directories(folder + "/pictures/stellar");
    std::ofstream(folder + "/pictures/stellar/" + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  // A narrow view from the eye along the direction.
  void Look(const D3DVECTOR& eye, const D3DVECTOR& direction) {
    dx->SetTransform_World(Identity_Matrix());
    dx->SetTransform_Projection(0.1f, 1, 2000);
    const D3DVECTOR at{eye.x + direction.x, eye.y + direction.y, eye.z + direction.z};
    const D3DVECTOR up = std::fabs(direction.y) > 0.5f ? D3DVECTOR{0, 0, 1} : D3DVECTOR{0, 1, 0};
    dx->SetTransform_View(eye, at, up);
    d->Set_Camera(eye, at, up);
  }
};

constexpr float Box_Edge = 1732.0508f, Box_H = Box_Edge / 2, Box_Q = Box_Edge / 4;

D3DVECTOR Space_Box_Position(const D3DLVERTEX& v) {
  return {v.x, v.y, v.z};
}
D3DVECTOR Space_Box_Minus(const D3DVECTOR& a, const D3DVECTOR& b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
float Space_Box_Dot(const D3DVECTOR& a, const D3DVECTOR& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
D3DVECTOR Space_Box_Cross(const D3DVECTOR& a, const D3DVECTOR& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// The first triangle's normal (second minus first corner across third minus
// first) against the first corner: negative when it points into the box, as
// on the first face the drawing rules fix.
float Space_Box_Facing(const TSpace_Box_Quad& quad) {
  const D3DVECTOR p0 = Space_Box_Position(quad.Vertices[0]);
  const D3DVECTOR n = Space_Box_Cross(Space_Box_Minus(Space_Box_Position(quad.Vertices[1]), p0),
                                      Space_Box_Minus(Space_Box_Position(quad.Vertices[2]), p0));
  return Space_Box_Dot(n, p0);
}

void Space_Box_Expect_Vertex(const D3DLVERTEX& v, float x, float y, float z, float u, float tv) {
  EXPECT_NEAR(v.x, x, 0.01f);
  EXPECT_NEAR(v.y, y, 0.01f);
  EXPECT_NEAR(v.z, z, 0.01f);
  EXPECT_EQ(v.tu, u);
  EXPECT_EQ(v.tv, tv);
  EXPECT_EQ(v.color, 0xFFFFFFFFu);
  EXPECT_EQ(v.specular, 0u);
}

TEST_F(Display_Space_Box, TheEdgeAndTheCountOfEachDetail) {
  EXPECT_NEAR(TDisplay_Object::Space_Box_Edge(2000), 1732.05f, 0.005f);
  EXPECT_NEAR(TDisplay_Object::Space_Box_Edge(2000) / 2, 866.03f, 0.005f);
  struct Case {
    std::uint8_t detail;
    bool built;
    std::int32_t count;
  };
  for (const Case& c : {Case{0, true, 6}, Case{1, true, 30}, Case{2, true, 96}, Case{3, false, 96},
                        Case{255, false, 96}}) {
    SCOPED_TRACE(testing::Message() << "detail " << int(c.detail));
    Machine_Options->Space_Box_Quality = c.detail;
    EXPECT_EQ(d->Create_Space_Box(), c.built);
    EXPECT_EQ(d->f_space_box_count, c.count);
    EXPECT_EQ(d->f_space_box_quads.size(), std::size_t(c.count) + 1);
  }
  EXPECT_GT(d->f_space_box_texture, 0);
  EXPECT_EQ(Texture_Cache->Group_Tag(d->f_space_box_texture), 5);
  // The machine's view distance sizes the box.
  Machine_Options->View_Distance = 1000;
  ASSERT_TRUE(d->Create_Space_Box_Of_Detail(0));
  EXPECT_NEAR(d->f_space_box_quads[1].Vertices[0].x, -433.01f, 0.005f);
}

TEST_F(Display_Space_Box, AMissingPlainPictureGivesQuadsDrawnWithoutATexture) {
  std::filesystem::remove(folder + "/pictures/stellar/" + TDisplay_Object::Space_Box_Picture_Name);
  ASSERT_TRUE(d->Create_Space_Box_Of_Detail(0));
  EXPECT_EQ(d->f_space_box_texture, 0);
  EXPECT_FALSE(reports.empty());
  Look({0, 0, 0}, {0, 0, 1});
  device.Strips.clear();
  d->Draw_Space_Box();
  ASSERT_EQ(device.Strips.size(), 1u);
  EXPECT_EQ(device.Strips[0].Texture, 0);
}

TEST_F(Display_Space_Box, TheRowsTheDrawingRulesFix) {
  ASSERT_TRUE(d->Create_Space_Box_Of_Detail(0));
  const auto& six = d->f_space_box_quads;
  Space_Box_Expect_Vertex(six[1].Vertices[0], -Box_H, Box_H, Box_H, 1, 1);
  Space_Box_Expect_Vertex(six[1].Vertices[3], -Box_H, -Box_H, -Box_H, 0, 0);
  Space_Box_Expect_Vertex(six[2].Vertices[1], Box_H, -Box_H, -Box_H, 1, 0);
  Space_Box_Expect_Vertex(six[3].Vertices[0], Box_H, Box_H, Box_H, 1, 0);
  Space_Box_Expect_Vertex(six[4].Vertices[2], Box_H, Box_H, -Box_H, 0, 0);
  Space_Box_Expect_Vertex(six[5].Vertices[1], -Box_H, -Box_H, Box_H, 1, 1);
  Space_Box_Expect_Vertex(six[6].Vertices[3], Box_H, Box_H, -Box_H, 1, 0);
  EXPECT_NEAR(six[1].Centre.x, -Box_H, 0.01f);
  EXPECT_EQ(six[1].Test_Radius, six[1].Half_Size / 2);
  ASSERT_TRUE(d->Create_Space_Box_Of_Detail(1));
  const auto& thirty = d->f_space_box_quads;
  Space_Box_Expect_Vertex(thirty[1].Vertices[0], -Box_H, Box_H, Box_H, 0, 0);
  Space_Box_Expect_Vertex(thirty[1].Vertices[1], -Box_H, 0, Box_H, 0, 1);
  Space_Box_Expect_Vertex(thirty[1].Vertices[2], -Box_H, Box_H, 0, 1, 0);
  Space_Box_Expect_Vertex(thirty[1].Vertices[3], -Box_H, 0, 0, 1, 1);
  EXPECT_NEAR(thirty[1].Centre.y, Box_Q, 0.01f);
  Space_Box_Expect_Vertex(thirty[25].Vertices[0], -Box_H, Box_Q, Box_Q, 1, 1);
  Space_Box_Expect_Vertex(thirty[25].Vertices[1], -Box_H, -Box_Q, Box_Q, 0, 1);
  Space_Box_Expect_Vertex(thirty[25].Vertices[2], -Box_H, Box_Q, -Box_Q, 1, 0);
  Space_Box_Expect_Vertex(thirty[25].Vertices[3], -Box_H, -Box_Q, -Box_Q, 0, 0);
  ASSERT_TRUE(d->Create_Space_Box_Of_Detail(2));
  const float t = Box_Q;
  for (auto [k, l] : {std::pair{0, 0}, {3, 2}}) {
    SCOPED_TRACE(testing::Message() << "tile " << k << ", " << l);
    const TSpace_Box_Quad& tile = d->f_space_box_quads[std::size_t(4 * k + l + 1)];
    Space_Box_Expect_Vertex(tile.Vertices[0], -Box_H, t * float(k - 2), t * float(l - 2), 1, 1);
    Space_Box_Expect_Vertex(tile.Vertices[1], -Box_H, t * float(k - 1), t * float(l - 2), 0, 1);
    Space_Box_Expect_Vertex(tile.Vertices[2], -Box_H, t * float(k - 2), t * float(l - 1), 1, 0);
    Space_Box_Expect_Vertex(tile.Vertices[3], -Box_H, t * float(k - 1), t * float(l - 1), 0, 0);
    EXPECT_EQ(tile.Face, 1);
    EXPECT_EQ(tile.Row, k + 1);
    EXPECT_EQ(tile.Column, l + 1);
  }
}

// Every quad of every box: on a face of the cube, of its edge, turned to the
// centre as the first face is, showing the whole picture once, with its
// centre first among its test points and its face, row and column.
TEST_F(Display_Space_Box, EveryQuadLiesOnAFaceTurnedToTheCentreWithTheWholePicture) {
  struct Box {
    std::int32_t detail;
    float edge, half_size, radius;
    std::int32_t points;
  };
  for (const Box& box : {Box{0, Box_Edge, Box_H, Box_H / 2, 9}, Box{1, Box_H, Box_H, Box_Q, 9},
                         Box{2, Box_Q, Box_Q / 2, Box_Q / 2, 1}}) {
    SCOPED_TRACE(testing::Message() << "detail " << box.detail);
    ASSERT_TRUE(d->Create_Space_Box_Of_Detail(box.detail));
    std::set<std::array<int, 3>> tiles;
    for (std::int32_t n = 1; n <= d->f_space_box_count; ++n) {
      SCOPED_TRACE(testing::Message() << "quad " << n);
      const TSpace_Box_Quad& quad = d->f_space_box_quads[std::size_t(n)];
      std::set<std::pair<float, float>> places;
      for (const D3DLVERTEX& v : quad.Vertices) {
        const float far = std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
        EXPECT_NEAR(far, Box_H, 0.01f);
        places.insert({v.tu, v.tv});
      }
      EXPECT_EQ(places, (std::set<std::pair<float, float>>{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
      const D3DVECTOR side = Space_Box_Minus(Space_Box_Position(quad.Vertices[0]),
                                             Space_Box_Position(quad.Vertices[3]));
      EXPECT_NEAR(std::sqrt(Space_Box_Dot(side, side)), box.edge * std::sqrt(2.0f), 0.05f);
      EXPECT_LT(Space_Box_Facing(quad), 0);
      D3DVECTOR mean{0, 0, 0};
      for (const D3DLVERTEX& v : quad.Vertices)
        mean = {mean.x + v.x / 4, mean.y + v.y / 4, mean.z + v.z / 4};
      EXPECT_NEAR(quad.Centre.x, mean.x, 0.01f);
      EXPECT_NEAR(quad.Centre.y, mean.y, 0.01f);
      EXPECT_NEAR(quad.Centre.z, mean.z, 0.01f);
      EXPECT_EQ(quad.Test_Points[0].x, quad.Centre.x);
      EXPECT_EQ(quad.Test_Point_Count, box.points);
      // With nine points: the four corners, then the centre moved half the
      // quad's edge along the face both ways, first one axis, then the other.
      for (int k = 1; k < box.points; ++k) {
        const D3DVECTOR p = quad.Test_Points[std::size_t(k)];
        const D3DVECTOR from = Space_Box_Minus(p, quad.Centre);
        if (k <= 4) {
          EXPECT_EQ(p.x, quad.Vertices[std::size_t(k - 1)].x);
          EXPECT_EQ(p.z, quad.Vertices[std::size_t(k - 1)].z);
        } else {
          EXPECT_NEAR(std::sqrt(Space_Box_Dot(from, from)), box.edge / 2, 0.01f) << "point " << k;
          const float c[3] = {std::fabs(quad.Centre.x), std::fabs(quad.Centre.y),
                              std::fabs(quad.Centre.z)};
          const float along_normal = c[0] >= c[1] && c[0] >= c[2] ? from.x
                                     : c[1] >= c[2]               ? from.y
                                                                  : from.z;
          EXPECT_NEAR(along_normal, 0, 0.01f) << "point " << k;
        }
      }
      if (box.points == 9) {
        const D3DVECTOR a = Space_Box_Minus(quad.Test_Points[5], quad.Test_Points[6]);
        const D3DVECTOR b = Space_Box_Minus(quad.Test_Points[7], quad.Test_Points[8]);
        EXPECT_NEAR(Space_Box_Dot(a, b), 0, 1);
      }
      EXPECT_FLOAT_EQ(quad.Half_Size, box.half_size);
      EXPECT_FLOAT_EQ(quad.Test_Radius, box.radius);
      EXPECT_EQ(quad.Texture, d->f_space_box_texture);
      tiles.insert({quad.Face, quad.Row, quad.Column});
    }
    // Faces, rows and columns: each tile once in the 6- and 96-quad boxes,
    // none in the 30-quad box.
    EXPECT_EQ(tiles.size(), box.detail == 1 ? 1u : std::size_t(d->f_space_box_count));
    if (box.detail == 1) {
      EXPECT_EQ(*tiles.begin(), (std::array<int, 3>{0, 0, 0}));
    }
  }
}

// Which quads a system's background records put their pictures on.
TEST_F(Display_Space_Box, BackgroundRecordsChangeOnlyTheTilesTheyName) {
  Write_Picture("Tile_A.bmp");
  Write_Picture("Tile_B.bmp");
  System_List = std::make_unique<TSystem_List>();
  System_List->Create_Systems(2);
  TSystem& system = *System_List->Get_System(1);
  system.Add_Stellar_Background(TStellar_Background_Rec{3, 2, 4, "Tile_A.bmp"});
  system.Add_Stellar_Background(TStellar_Background_Rec{5, 1, 1, "Tile_A.bmp"});
  system.Add_Stellar_Background(TStellar_Background_Rec{5, 1, 1, "Tile_B.bmp"});
  system.Add_Stellar_Background(TStellar_Background_Rec{6, 1, 1, "Missing.bmp"});
  struct Case {
    std::int32_t detail;
    // face, row and column of each changed quad, with its picture (0 for
    // the missing one's slot 0).
    std::vector<std::pair<std::array<int, 3>, const char*>> changed;
  };
  const Case cases[] = {
      {0, {{{5, 1, 1}, "Tile_B.bmp"}, {{6, 1, 1}, nullptr}}},
      {1, {}},
      {2, {{{3, 2, 4}, "Tile_A.bmp"}, {{5, 1, 1}, "Tile_B.bmp"}, {{6, 1, 1}, nullptr}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "detail " << c.detail);
    ASSERT_TRUE(d->Create_Space_Box_Of_Detail(c.detail));
    d->Set_Space_Box_System_Backgrounds(1);
    std::size_t changed = 0;
    for (std::int32_t n = 1; n <= d->f_space_box_count; ++n) {
      const TSpace_Box_Quad& quad = d->f_space_box_quads[std::size_t(n)];
      if (quad.Texture == d->f_space_box_texture) continue;
      ++changed;
      const std::array<int, 3> tile{quad.Face, quad.Row, quad.Column};
      const auto it = std::find_if(c.changed.begin(), c.changed.end(),
                                   [&](const auto& want) { return want.first == tile; });
      ASSERT_NE(it, c.changed.end()) << "quad " << n << " changed";
      if (!it->second) {
        EXPECT_EQ(quad.Texture, 0);
        continue;
      }
      ASSERT_GT(quad.Texture, 0);
      EXPECT_EQ(Texture_Cache->Group_Tag(quad.Texture), 6);
      const std::string path = Texture_Cache->Texture(quad.Texture)->Image;
      EXPECT_NE(path.find(it->second), std::string::npos) << path;
    }
    EXPECT_EQ(changed, c.changed.size());
    // Another system without records: the plain picture everywhere and the
    // tiles' pictures freed.
    d->Set_Space_Box_System_Backgrounds(2);
    for (std::int32_t n = 1; n <= d->f_space_box_count; ++n)
      EXPECT_EQ(d->f_space_box_quads[std::size_t(n)].Texture, d->f_space_box_texture);
    for (int slot = 1; slot <= Texture_Cache->Count(); ++slot)
      EXPECT_TRUE(Texture_Cache->Group_Tag(slot) != 6 || !Texture_Cache->Texture(slot));
  }
}

// A narrow view straight at one quad's centre from far off the box's centre:
// only that quad is sent, with the depth test off, clamped texture places
// and the view without its translation; everything comes back afterwards.
TEST_F(Display_Space_Box, OnlyTheQuadsInViewAreSentWithoutTheCamerasPosition) {
  const D3DVECTOR eye{5000, -3000, 700};
  struct Case {
    std::int32_t detail;
    D3DVECTOR direction;
    std::vector<std::int32_t> sent;  // the quad numbers sent, in order
  };
  // Straight at a face's centre, and at the centres of tile (row 4, column
  // 2) of face 3 and tile (2, 3) of face 5; the 30-quad box sends the four
  // quadrants and the centre quad that meet there.
  const Case cases[] = {
      {0, {0, 0, 1}, {3}},
      {0, {-1, 0, 0}, {1}},
      {1, {0, 0, -1}, {17, 18, 19, 20, 28}},
      {2, {1.5f * Box_Q / Box_H, -0.5f * Box_Q / Box_H, 1}, {16 * 2 + 4 * 3 + 1 + 1}},
      {2, {-0.5f * Box_Q / Box_H, -1, 0.5f * Box_Q / Box_H}, {16 * 4 + 4 * 1 + 2 + 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "detail " << c.detail << ", towards (" << c.direction.x
                                    << ", " << c.direction.y << ", " << c.direction.z << ")");
    ASSERT_TRUE(d->Create_Space_Box_Of_Detail(c.detail));
    Look(eye, c.direction);
    const D3DMATRIX view = device.GetTransform(D3DTRANSFORMSTATE_VIEW);
    device.Strips.clear();
    d->Draw_Space_Box();
    ASSERT_EQ(device.Strips.size(), c.sent.size());
    for (std::size_t i = 0; i < c.sent.size(); ++i) {
      const TSpace_Box_Quad& quad = d->f_space_box_quads[std::size_t(c.sent[i])];
      for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(device.Strips[i].Vertices[k].x, quad.Vertices[k].x);
        EXPECT_EQ(device.Strips[i].Vertices[k].y, quad.Vertices[k].y);
        EXPECT_EQ(device.Strips[i].Vertices[k].z, quad.Vertices[k].z);
        EXPECT_EQ(device.Strips[i].Vertices[k].tu, quad.Vertices[k].tu);
      }
    }
    const auto& strip = device.Strips.front();
    EXPECT_EQ(strip.Z_Enable, 0u);
    EXPECT_EQ(strip.Texture, Texture_Cache->Get_Texture_Surface(d->f_space_box_texture));
    EXPECT_GT(strip.Texture, 0);
    EXPECT_EQ(strip.Address, std::uint32_t(D3DTADDRESS_CLAMP));
    EXPECT_EQ(strip.View._41, 0);
    EXPECT_EQ(strip.View._42, 0);
    EXPECT_EQ(strip.View._43, 0);
    EXPECT_EQ(strip.View._11, view._11);
    EXPECT_EQ(strip.View._32, view._32);
    EXPECT_EQ(device.GetRenderState(D3DRENDERSTATE_ZENABLE), 1u);
    EXPECT_EQ(device.GetTextureStageState(D3DTSS_ADDRESS), std::uint32_t(D3DTADDRESS_WRAP));
    const D3DMATRIX back = device.GetTransform(D3DTRANSFORMSTATE_VIEW);
    EXPECT_EQ(std::memcmp(&back, &view, sizeof view), 0);
    EXPECT_TRUE(d->f_rs_z_write);
    EXPECT_FALSE(d->f_rs_lighting);
    EXPECT_FALSE(d->f_rs_alpha_blend);
    EXPECT_TRUE(d->f_rs_texture_perspective);
  }
}

}  // namespace

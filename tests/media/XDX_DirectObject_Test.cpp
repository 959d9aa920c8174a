// The generated-shape component: counts and arrays of every shape, plane
// windings and index layout, ellipsoid and tube points, property rules,
// owner's data and its limits, and its start, stop and drawing through the
// framework.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

#include "XDX_Textures_Support.h"
#include "media/XDX_DirectObject.h"
#include "media/XDX_Textures.h"

namespace {

// Held in double so that the cross and dot products of the float positions keep the right sign for
// small triangles too.
struct Mesh_Vec {
  double x, y, z;
};

Mesh_Vec Mesh_Position(const D3DVERTEX& v) {
  return {v.x, v.y, v.z};
}
Mesh_Vec Mesh_Minus(Mesh_Vec a, Mesh_Vec b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
// The right-hand formula: (1,0,0) and (0,1,0) give (0,0,1). Swapping the arguments flips the
// result, which would turn every facing check round.
Mesh_Vec Mesh_Cross(Mesh_Vec a, Mesh_Vec b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Mesh_Dot(Mesh_Vec a, Mesh_Vec b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}

// The built triangles as three vertices each, from the index array or the list.
std::vector<std::array<D3DVERTEX, 3>> Mesh_Triangles(const TXDirectObject& mesh) {
  std::vector<std::array<D3DVERTEX, 3>> triangles;
  const auto vertices = mesh.Vertices();
  // Corner n counts three to a triangle, so triangle t owns corners 3t to 3t + 2. An indexed mesh
  // takes the extra step through Indices(); a plain list has its vertices in that order already.
  // The counts can be positive while the arrays are empty, so the mesh must be constructed before
  // this is called.
  const auto corner = [&](int n) {
    return mesh.Indexed() ? vertices[mesh.Indices()[n]] : vertices[n];
  };
  for (int t = 0; t < mesh.NumTriangles(); ++t)
    triangles.push_back({corner(3 * t), corner(3 * t + 1), corner(3 * t + 2)});
  return triangles;
}

// Direct3D's front side: the vertices run clockwise seen from outside, so
// (p1 - p0) x (p2 - p0) points out.
Mesh_Vec Mesh_Front(const std::array<D3DVERTEX, 3>& t) {
  // With p0 (0,0,0), p1 (0,1,0) and p2 (1,0,0) the product is (0,0,-1), towards a viewer at
  // negative z who has x to the right and y up and sees the corners run clockwise. Its length is
  // twice the triangle's area, so a collapsed triangle gives 0 and fails a check for greater than
  // 0.
  const Mesh_Vec p0 = Mesh_Position(t[0]);
  return Mesh_Cross(Mesh_Minus(Mesh_Position(t[1]), p0), Mesh_Minus(Mesh_Position(t[2]), p0));
}

// The mesh is declared after the framework, so it is made on a living form and destroyed first.
// SetUp runs once both exist, which lets the start find the mesh and build it before a test body
// begins.
struct XDX_Mesh_Fixture : ::testing::Test {
  XDX_Texture_Test_Framework f;
  TXDirectObject mesh{f.form, "DirectObject1"};
  void SetUp() override { f.Start(); }
  // Matches any part of a line, so callers can leave out indentation and what follows the text
  // they look for.
  bool Logged(const std::string& part) const {
    const auto lines = f.Log_Lines();
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
      return line.find(part) != std::string::npos;
    });
  }
};

TEST_F(XDX_Mesh_Fixture, Default_Cube_Counts_And_First_Vertex) {
  // This form has no framework, so the component can count but not build. Six faces of two
  // triangles make 12, and a list takes three vertices for each, 36. NumIndices is 36 as well,
  // although no index array exists.
  TXOwner_Form other;
  TXDirectObject unstarted(other, "Unstarted");
  EXPECT_EQ(unstarted.ObjectType(), dxotCube);
  EXPECT_EQ(unstarted.NumTriangles(), 12);
  EXPECT_EQ(unstarted.NumVertices(), 36);
  EXPECT_EQ(unstarted.NumIndices(), 36);
  EXPECT_FALSE(unstarted.Constructed());
  EXPECT_TRUE(unstarted.Vertices().empty());

  // StartAll built the framework's own component.
  ASSERT_TRUE(mesh.Constructed());
  ASSERT_EQ(mesh.Vertices().size(), 36u);
  EXPECT_TRUE(mesh.Indices().empty());
  const D3DVERTEX& first = mesh.Vertices()[0];
  EXPECT_EQ(first.x, -1);
  EXPECT_EQ(first.y, -1);
  EXPECT_EQ(first.z, -1);
  EXPECT_EQ(first.nz, -1);
  EXPECT_EQ(first.nx + first.ny, 0);
  EXPECT_EQ(first.tu, 1);
  EXPECT_EQ(first.tv, 0);
  // A size reaches from the centre to the face, so the default size of 1 puts the corners at -1
  // and 1, two units apart.
  for (const D3DVERTEX& v : mesh.Vertices())
    EXPECT_TRUE(std::fabs(v.x) == 1 && std::fabs(v.y) == 1 && std::fabs(v.z) == 1);
}

// One build: the segments along x, y and z, then the counts they must give. The vertex count
// depends on indexed, the triangle count does not.
struct Mesh_Count_Case {
  TXDirectObjectType type;
  int sx, sy, sz;
  bool indexed;
  int triangles, vertices;
};

TEST_F(XDX_Mesh_Fixture, Every_Shape_Fills_Exactly_Its_Counted_Arrays) {
  // A cube has 4 * (xy + xz + yz) triangles: 2, 3, 4 gives 4 * (6 + 8 + 12) = 104. Indexed faces
  // don't share vertices, so it has 2 * (3*4 + 3*5 + 4*5) = 94. An indexed ellipse has two poles
  // and SegmentsZ + 1 rings of SegmentsX + 1 points: 4 and 1 give 2 + 2 * 5 = 12. The tube's rings
  // count alike, with two cap centres: 2 + 3 * 6 = 20. Odd values such as 7 and 9 sit on an axis
  // the shape ignores.
  const Mesh_Count_Case cases[] = {
      {dxotCube, 1, 1, 1, true, 12, 24},      {dxotCube, 2, 3, 4, false, 104, 312},
      {dxotCube, 2, 3, 4, true, 104, 94},     {dxotPlaneXY, 3, 2, 7, true, 12, 12},
      {dxotPlaneXY2, 3, 2, 7, false, 12, 36}, {dxotPlaneXZ, 3, 7, 2, true, 12, 12},
      {dxotPlaneXZ2, 3, 7, 2, false, 12, 36}, {dxotPlaneZY, 7, 2, 3, true, 12, 12},
      {dxotPlaneZY2, 7, 2, 3, false, 12, 36}, {dxotEllipse, 4, 9, 1, true, 16, 12},
      {dxotEllipse, 6, 1, 3, false, 48, 144}, {dxotTube, 5, 1, 2, true, 30, 20},
      {dxotTube, 5, 1, 2, false, 30, 90},
  };
  // Without this each setter could build a mix of the old case and the new one. Now a case is
  // built once, by Rebuild, with all its values in place.
  mesh.SetAutoRebuild(false);
  for (const Mesh_Count_Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " indexed " << c.indexed);
    mesh.SetObjectType(c.type);
    mesh.SetSegmentsX(c.sx);
    mesh.SetSegmentsY(c.sy);
    mesh.SetSegmentsZ(c.sz);
    mesh.SetIndexed(c.indexed);
    mesh.Rebuild();
    ASSERT_TRUE(mesh.Constructed());
    EXPECT_EQ(mesh.NumTriangles(), c.triangles);
    EXPECT_EQ(mesh.NumVertices(), c.vertices);
    EXPECT_EQ(mesh.NumIndices(), 3 * c.triangles);
    EXPECT_EQ(mesh.TriangleCount(c.type), c.triangles);
    EXPECT_EQ(mesh.VertexCount(c.type, c.indexed), c.vertices);
    ASSERT_EQ(mesh.Vertices().size(), static_cast<std::size_t>(c.vertices));
    ASSERT_EQ(mesh.Indices().size(), c.indexed ? static_cast<std::size_t>(3 * c.triangles) : 0u);
    // Every slot was written: a built vertex always has a normal.
    for (const D3DVERTEX& v : mesh.Vertices())
      ASSERT_GT(v.nx * v.nx + v.ny * v.ny + v.nz * v.nz, 0.5f);
    // Marks the vertices that some index refers to. The range check must come before the write to
    // used, and a vertex left unmarked would mean that the counted array holds a point no triangle
    // needs.
    std::vector<bool> used(mesh.Vertices().size());
    for (std::uint16_t i : mesh.Indices()) {
      ASSERT_LT(i, mesh.Vertices().size());
      used[i] = true;
    }
    if (c.indexed) {
      EXPECT_TRUE(std::all_of(used.begin(), used.end(), [](bool u) { return u; }));
    }
  }
  // Types outside the enumeration: the triangle count answers 0, but the vertex count answers -1,
  // so a caller must test for both.
  EXPECT_EQ(mesh.TriangleCount(static_cast<TXDirectObjectType>(12)), 0);
  EXPECT_EQ(mesh.VertexCount(static_cast<TXDirectObjectType>(12), true), -1);
  EXPECT_EQ(mesh.VertexCount(static_cast<TXDirectObjectType>(-1), false), -1);
}

TEST_F(XDX_Mesh_Fixture, Indexed_Plane_Layout_And_Cell_Sizes) {
  mesh.SetAutoRebuild(false);
  mesh.SetObjectType(dxotPlaneXY);
  mesh.SetSegmentsX(2);
  mesh.SetIndexed(true);
  mesh.Rebuild();
  EXPECT_EQ(mesh.NumVertices(), 6);
  const std::vector<std::uint16_t> indices(mesh.Indices().begin(), mesh.Indices().end());
  // Grid point (a, b) has index b * (SegmentsX + 1) + a, so with two columns the second row starts
  // at 3. The first cell has corners 0, 1, 3 and 4 and is split along 0-4; the second is split
  // along 1-5 in the same way.
  EXPECT_EQ(indices, (std::vector<std::uint16_t>{0, 4, 1, 0, 3, 4, 1, 5, 2, 1, 4, 5}));
  // Grid point 4 is (a 1, b 1): the middle of the top row.
  EXPECT_EQ(mesh.Vertices()[4].x, 0);
  EXPECT_EQ(mesh.Vertices()[4].y, 1);
  EXPECT_EQ(mesh.Vertices()[4].tu, 0.5f);
  EXPECT_EQ(mesh.Vertices()[4].tv, 1);

  mesh.SetObjectType(dxotPlaneXZ2);
  mesh.SetSizeX(5);
  mesh.SetSegmentsZ(3);
  mesh.Rebuild();
  EXPECT_EQ(mesh.CellWidth(), 5);
  EXPECT_EQ(mesh.CellDepth(), 1);
}

TEST_F(XDX_Mesh_Fixture, Closed_Shapes_Face_Outwards_And_Planes_Face_Their_Normal) {
  const TXDirectObjectType closed[] = {dxotCube, dxotEllipse, dxotTube};
  const TXDirectObjectType planes[] = {dxotPlaneXY,  dxotPlaneXY2, dxotPlaneXZ,
                                       dxotPlaneXZ2, dxotPlaneZY,  dxotPlaneZY2};
  mesh.SetAutoRebuild(false);
  // An off-centre position with unequal sizes and segments, so that a swapped axis or a forgotten
  // offset can't cancel out as it would for a unit cube at the origin.
  mesh.SetPositionX(2);
  mesh.SetPositionY(-3);
  mesh.SetPositionZ(5);
  mesh.SetSizeX(1.5f);
  mesh.SetSizeY(2);
  mesh.SetSizeZ(0.5f);
  mesh.SetSegmentsX(5);
  mesh.SetSegmentsY(2);
  mesh.SetSegmentsZ(3);
  // Must equal the position set above, since the outward direction is measured from here.
  const Mesh_Vec centre{2, -3, 5};
  for (bool indexed : {false, true}) {
    mesh.SetIndexed(indexed);
    for (TXDirectObjectType type : closed) {
      mesh.SetObjectType(type);
      mesh.Rebuild();
      for (const auto& t : Mesh_Triangles(mesh)) {
        // The closed shapes are convex and hold the centre inside, so the way from the centre to
        // any corner of a triangle leans to the outer side of its face. One corner is therefore
        // enough to tell whether the front side points out.
        const Mesh_Vec out = Mesh_Minus(Mesh_Position(t[0]), centre);
        ASSERT_GT(Mesh_Dot(Mesh_Front(t), out), 0) << "type " << type;
      }
    }
    for (TXDirectObjectType type : planes) {
      mesh.SetObjectType(type);
      mesh.Rebuild();
      // A flat plane has no inside, so its winding is compared with the normal stored in the
      // vertices instead.
      for (const auto& t : Mesh_Triangles(mesh)) {
        const Mesh_Vec normal{t[0].nx, t[0].ny, t[0].nz};
        ASSERT_GT(Mesh_Dot(Mesh_Front(t), normal), 0) << "type " << type;
        // The plane lies on the side its normal faces.
        ASSERT_GT(Mesh_Dot(Mesh_Minus(Mesh_Position(t[0]), centre), normal), 0) << "type " << type;
      }
    }
  }
}

TEST_F(XDX_Mesh_Fixture, Ellipsoid_And_Tube_Points) {
  mesh.SetAutoRebuild(false);
  mesh.SetObjectType(dxotEllipse);
  mesh.SetIndexed(true);
  mesh.SetSegmentsX(4);
  mesh.SetSizeX(2);
  mesh.SetSizeY(3);
  mesh.SetSizeZ(4);
  mesh.SetPositionZ(1);
  mesh.Rebuild();
  // SegmentsZ is still 1, which gives two rings: vertex 0 is the upper pole, 1 to 5 and 6 to 10
  // are the rings, and 11 is the lower pole. The poles lie at z = 1 + 4 = 5 and 1 - 4 = -3.
  ASSERT_EQ(mesh.NumVertices(), 12);
  EXPECT_EQ(mesh.NumTriangles(), 16);
  const auto v = mesh.Vertices();
  EXPECT_EQ(v[0].z, 5);
  EXPECT_EQ(v[0].nz, 1);
  EXPECT_EQ(v[11].z, -3);
  EXPECT_EQ(v[11].nz, -1);
  EXPECT_EQ(v[11].tv, 1);
  for (int i = 1; i <= 10; ++i) {
    // Moving the centre back and dividing by the three sizes maps the ellipsoid to a unit sphere,
    // where the squares add up to 1.
    const double x = v[i].x / 2.0, y = v[i].y / 3.0, z = (v[i].z - 1) / 4.0;
    EXPECT_NEAR(x * x + y * y + z * z, 1, 1e-5) << i;
  }
  // Ring 0 point 1, a quarter turn on the ring at phi = pi / 3.
  EXPECT_NEAR(v[2].x, 2 * std::sin(std::numbers::pi / 3), 1e-5);
  EXPECT_NEAR(v[2].tu, 0.75f, 1e-6);
  EXPECT_NEAR(v[2].tv, 1.0f / 3, 1e-6);

  mesh.SetObjectType(dxotTube);
  mesh.SetSegmentsZ(2);
  mesh.Rebuild();
  // Fetched again because the rebuild replaced the arrays. The 17 vertices are two cap centres, at
  // 0 and 16, and three rings of five points; the sizes and position carry over from the
  // ellipsoid, so the rings lie at z = 5, 1 and -3.
  const auto t = mesh.Vertices();
  ASSERT_EQ(t.size(), 17u);
  for (int ring = 0; ring <= 2; ++ring) {
    for (int k = 0; k <= 4; ++k) {
      const D3DVERTEX& p = t[1 + ring * 5 + k];
      EXPECT_NEAR(std::hypot(p.x / 2.0, p.y / 3.0), 1, 1e-5);
      EXPECT_NEAR(p.z, 1 + 4 * (1 - ring), 1e-5);
    }
  }
}

TEST_F(XDX_Mesh_Fixture, Property_Writes_Correct_Store_And_Rebuild) {
  // The handler is set after the first build in SetUp, so the count starts from 0 and shows just
  // the rebuilds that the writes below cause.
  int builds = 0;
  mesh.OnBeforeConstruct = [&](TXDirectObject&) { ++builds; };
  // The value is corrected to 1 before it is compared with the stored one. It equals the default,
  // so nothing is rebuilt; SizeY goes from 1 to 0 and does cause a build.
  mesh.SetSegmentsX(-3);
  EXPECT_EQ(mesh.SegmentsX(), 1);
  mesh.SetSizeY(-2);
  EXPECT_EQ(mesh.SizeY(), 0);
  EXPECT_EQ(builds, 1) << "only the size changed";
  mesh.SetSegmentsY(0);
  EXPECT_EQ(mesh.SegmentsY(), 1);
  mesh.SetSegmentsZ(2);
  EXPECT_EQ(builds, 2);
  EXPECT_EQ(mesh.NumTriangles(), 20);
  EXPECT_TRUE(mesh.Constructed());

  mesh.SetAutoRebuild(false);
  mesh.SetSegmentsZ(3);
  EXPECT_EQ(mesh.NumTriangles(), 20) << "kept until the rebuild";
  // Switching back on catches up with the change that was held back: 4 * (1 + 3 + 3) = 28
  // triangles.
  mesh.SetAutoRebuild(true);
  EXPECT_EQ(builds, 3);
  EXPECT_EQ(mesh.NumTriangles(), 28);

  mesh.SetObjectType(static_cast<TXDirectObjectType>(10));
  EXPECT_EQ(mesh.ObjectType(), dxotCube);
  // A cube gets its counts from its segments, so counts written by the owner don't replace them.
  mesh.SetNumVertices(8);
  mesh.SetNumTriangles(2);
  EXPECT_EQ(mesh.NumVertices(), mesh.VertexCount(dxotCube, false));
  EXPECT_EQ(mesh.NumTriangles(), 28);
  EXPECT_TRUE(Logged("TXDirectObject.NumVertices - refused 8 vertices"));

  // The first vertex had nz -1 by default; the flag turns the stored normal round in the rebuild
  // it causes.
  mesh.SetNegativeNormal(true);
  EXPECT_EQ(mesh.Vertices()[0].nz, 1);
  mesh.Stop();
  EXPECT_FALSE(mesh.Constructed());
  EXPECT_TRUE(mesh.Vertices().empty());
}

TEST_F(XDX_Mesh_Fixture, Owners_Data_And_Its_Limits) {
  std::vector<std::string> events;
  mesh.OnBeforeConstruct = [&](TXDirectObject&) { events.push_back("before"); };
  mesh.OnAfterConstruct = [&](TXDirectObject&) { events.push_back("after"); };
  mesh.OnCalcPoint = [&](TXDirectObject&, D3DVERTEX& v) {
    events.push_back(v.nz == -1 ? "point negated" : "point");
    v.tu = 7;
  };
  // Runs on across rebuilds. The first build takes six values, 0 1 2 3 0 1, so index 5 holds 1;
  // later builds still stay within 0 to 3.
  int next_index = 0;
  mesh.OnSetData = [&](TXDirectObject& m) {
    events.push_back("data");
    // The arrays have their final size when this event comes, and the handler fills them in place.
    // Normals are written as 1 here, yet the point event sees -1, which proves that NegativeNormal
    // is applied between the two.
    for (D3DVERTEX& v : m.Vertices()) v.nz = 1;
    for (std::uint16_t& i : m.Indices()) i = static_cast<std::uint16_t>(next_index++ % 4);
  };
  mesh.SetAutoRebuild(false);
  mesh.SetNegativeNormal(true);
  mesh.SetIndexed(true);
  mesh.SetObjectType(dxotUserDefined);
  mesh.SetNumVertices(70000);
  EXPECT_TRUE(Logged("TXDirectObject.NumVertices - refused 70000 vertices"));
  mesh.SetNumVertices(0);
  mesh.SetNumVertices(4);
  mesh.SetNumTriangles(0);
  // One triangle too many: 21,846 need 65,538 indices, while 21,845 need 65,535. The index count
  // is derived as three for each triangle, so the 99 written below has no effect.
  mesh.SetNumTriangles(21846);
  mesh.SetNumTriangles(2);
  mesh.SetNumIndices(99);
  EXPECT_EQ(mesh.NumVertices(), 4);
  EXPECT_EQ(mesh.NumTriangles(), 2);
  EXPECT_EQ(mesh.NumIndices(), 6);
  mesh.Rebuild();
  ASSERT_TRUE(mesh.Constructed());
  EXPECT_EQ(events, (std::vector<std::string>{"before", "data", "point negated", "point negated",
                                              "point negated", "point negated", "after"}));
  EXPECT_EQ(mesh.Vertices()[3].tu, 7);
  EXPECT_EQ(mesh.Indices()[5], 1);
  // Otherwise the handler would record an event for each of the 65,535 vertices built next.
  mesh.OnCalcPoint = nullptr;

  // The largest counts are taken; an index past the vertices is refused.
  mesh.SetNumVertices(65535);
  mesh.SetNumTriangles(21845);
  mesh.Rebuild();
  EXPECT_TRUE(mesh.Constructed());
  // The handler still hands out indices up to 3, and with three vertices the last valid one is 2.
  // The refused build leaves no arrays behind.
  mesh.SetNumVertices(3);
  mesh.Rebuild();
  EXPECT_FALSE(mesh.Constructed());
  EXPECT_TRUE(mesh.Vertices().empty());
  EXPECT_TRUE(Logged("TXDirectObject.Start - an index lies past the 3 vertices"));

  // Without Indexed a list has three vertices a triangle.
  mesh.SetIndexed(false);
  mesh.Rebuild();
  EXPECT_EQ(mesh.NumVertices(), 3 * 21845);
  EXPECT_TRUE(mesh.Constructed());
}

TEST_F(XDX_Mesh_Fixture, Counts_Past_Sixteen_Bits_Are_Refused_Before_Sizing) {
  mesh.SetAutoRebuild(false);
  mesh.SetObjectType(dxotPlaneXY);
  mesh.SetIndexed(true);
  // 256 * 256 grid points. The triangles may exceed the limit for owner's data, because here only
  // the vertex number has to fit into 16 bits.
  mesh.SetSegmentsX(255);
  mesh.SetSegmentsY(255);
  mesh.Rebuild();
  ASSERT_TRUE(mesh.Constructed()) << "65,536 vertices: the last one is index 65,535";
  EXPECT_EQ(mesh.Indices()[mesh.Indices().size() - 1], 65535);

  // Owner's data holds at most 65,535 vertices: the counts carried over are refused.
  mesh.SetObjectType(dxotUserDefined);
  mesh.Rebuild();
  EXPECT_EQ(mesh.NumVertices(), 65536);
  EXPECT_FALSE(mesh.Constructed());
  EXPECT_TRUE(Logged("TXDirectObject.Start - refused 65536 vertices"));

  mesh.SetObjectType(dxotPlaneXY);
  // 257 * 256 = 65,792 vertices, so the last ones could not be reached by a 16-bit index.
  mesh.SetSegmentsX(256);
  mesh.Rebuild();
  EXPECT_FALSE(mesh.Constructed());
  EXPECT_TRUE(mesh.Vertices().empty());
  EXPECT_TRUE(mesh.Indices().empty());

  mesh.SetIndexed(false);
  mesh.SetSegmentsX(10923);  // 65,538 listed vertices
  mesh.SetSegmentsY(1);
  mesh.Rebuild();
  EXPECT_FALSE(mesh.Constructed());
  // 10,922 cells of two triangles list 65,532 vertices; one more cell takes six more and passes
  // the limit.
  mesh.SetSegmentsX(10922);
  mesh.Rebuild();
  EXPECT_TRUE(mesh.Constructed());

  mesh.SetObjectType(dxotCube);
  for (bool indexed : {false, true}) {
    mesh.SetIndexed(indexed);
    // Products of such segments overflow an int many times over. The count stops at INT_MAX
    // instead of wrapping to a small number that would pass the limit check.
    mesh.SetSegmentsX(INT_MAX);
    mesh.SetSegmentsY(INT_MAX);
    mesh.SetSegmentsZ(INT_MAX);
    mesh.Rebuild();
    EXPECT_EQ(mesh.NumVertices(), INT_MAX);
    EXPECT_FALSE(mesh.Constructed());
  }
}

TEST_F(XDX_Mesh_Fixture, Framework_Starts_Stops_And_Draws_It) {
  EXPECT_TRUE(Logged("  TXDirectObject.Start"));
  EXPECT_EQ(mesh.Draw(), D3D_OK);
  {
    // Started by hand because the framework's own start has already run. The texture lives in this
    // block only, so the plain Draw at its end matters: it sets the device's texture back to 0
    // before the surface goes away.
    TXDirect3DTexture texture(f.form, "Texture1");
    texture.Image = f.Picture("grey.bmp", 8);
    texture.Start(*f.dx);
    mesh.SetIndexed(true);
    EXPECT_EQ(mesh.Draw(texture), D3D_OK);
    EXPECT_NE(f.device.GetTexture(), 0);
    EXPECT_EQ(f.device.GetTexture(), texture.GetSurface());
    EXPECT_EQ(mesh.Draw(), D3D_OK);
    EXPECT_EQ(f.device.GetTexture(), 0);
  }

  f.dx->StopAll();
  EXPECT_FALSE(mesh.Constructed());
  // Drawing a stopped mesh reports an error code and does not throw.
  EXPECT_EQ(mesh.Draw(), D3DERR_INVALID_DEVICE);
  f.dx.reset();
  mesh.SetSegmentsX(3);  // the framework is gone: only the counts follow
  EXPECT_EQ(mesh.NumTriangles(), 28);
  EXPECT_FALSE(mesh.Constructed());
}

}  // namespace

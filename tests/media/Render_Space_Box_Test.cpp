// The real backend offscreen through the drawing helper: the space box of
// each detail seen from two camera angles, every face in a colour of its own
// with a white mark in the corner where its picture starts. Under each tested
// pixel the face the view ray meets, computed here from the camera, must show
// its colour (or the mark's white); the frame must match its reference.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>

#include "XDX_Picture_Files.h"
#include "core/Global.h"
#include "core/Host_Interface.h"
#include "core/MachineOptions.h"
#include "core/Path_Settings.h"
#include "media/Display_Object.h"
#include "media/Texture_List.h"
#include "support/Render_Test.h"
#include "support/Test_Host.h"

namespace {

constexpr int Render_Box_Width = 128, Render_Box_Height = 96;
constexpr std::uint8_t Render_Box_Test_Group = 9;
// Faces 1..6 at [0..5]: x = -h, x = +h, z = +h, z = -h, y = -h, y = +h.
constexpr std::array<std::uint32_t, 6> Render_Box_Face_Colours{0xFF0000u, 0x00FF00u, 0x0000FFu,
                                                               0xFFFF00u, 0xFF00FFu, 0x00FFFFu};

D3DVECTOR Render_Box_Normalised(const D3DVECTOR& v) {
  const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  return {v.x / length, v.y / length, v.z / length};
}
D3DVECTOR Render_Box_Cross(const D3DVECTOR& a, const D3DVECTOR& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// The face (1..6) a ray from the box's centre meets; 0 within a few
// hundredths of an edge, where filtering mixes two faces.
int Render_Box_Face_Of(const D3DVECTOR& ray) {
  const std::array<float, 3> a{std::fabs(ray.x), std::fabs(ray.y), std::fabs(ray.z)};
  const std::size_t axis = a[0] >= a[1] && a[0] >= a[2] ? 0 : (a[1] >= a[2] ? 1 : 2);
  const float next = std::max(a[(axis + 1) % 3], a[(axis + 2) % 3]);
  if (next > 0.96f * a[axis]) return 0;
  const float value = axis == 0 ? ray.x : (axis == 1 ? ray.y : ray.z);
  constexpr std::array<std::array<int, 2>, 3> faces{{{1, 2}, {5, 6}, {4, 3}}};
  return faces[axis][value > 0 ? 1 : 0];
}

// The face of a quad from where its centre lies.
int Render_Box_Face_Of_Quad(const TSpace_Box_Quad& quad) {
  return Render_Box_Face_Of(quad.Centre);
}

// The pixel is the face colour or lies between it and the mark's white:
// its full channels stay full and its empty ones rise together.
bool Render_Box_Face_Or_Mark(std::uint32_t pixel, std::uint32_t face) {
  int rising = -1;
  for (int shift : {0, 8, 16}) {
    const int p = int((pixel >> shift) & 0xFF);
    if ((face >> shift) & 0xFF) {
      if (p < 245) return false;
    } else if (rising < 0) {
      rising = p;
    } else if (std::abs(p - rising) > 6) {
      return false;
    }
  }
  return true;
}

struct Render_Space_Box : ::testing::Test {
  std::unique_ptr<Render_Test_Framework> f;
  std::vector<std::string> reports;
  std::string saved_root = Game_Root_Folder;
  std::string folder;
  TDisplay_Object* d = nullptr;
  std::array<int, 6> face_slots{};

  void SetUp() override {
    f = std::make_unique<Render_Test_Framework>(Render_Box_Width, Render_Box_Height);
    if (!f->dx) GTEST_SKIP() << "no offscreen OpenGL: " << f->failure;
    char pattern[] = "/tmp/ovx-box-XXXXXX";
    folder = mkdtemp(pattern);
    Install_Host(std::make_unique<TTest_Host>(reports));
    Game_Root_Folder = folder + "\\";
    Path_Settings = std::make_unique<TPath_Settings>();
    Machine_Options = std::make_unique<TMachine_Options>();
    Create_Display_Object(*f->dx);
    d = Display_Object.get();
    d->Force_Default_Render_States();  // as the main form does once the device is ready
    Create_Texture_Cache(*f->dx);
    Write_Face_Picture(TDisplay_Object::Space_Box_Picture_Name, 0x000000u);
    for (std::size_t i = 0; i < 6; ++i) {
      const std::string name = "Face_" + std::to_string(i + 1) + ".bmp";
      Write_Face_Picture(name, Render_Box_Face_Colours[i]);
      face_slots[i] = Texture_Cache->Load_Texture(Path_Settings->Get_Stellar_Picture(name),
                                                  Render_Box_Test_Group, TTexture_List::Kind_Plain);
    }
  }
  void TearDown() override {
    Free_Texture_Cache();
    Free_Display_Object();
    Machine_Options.reset();
    Path_Settings.reset();
    Game_Root_Folder = saved_root;
    Install_Host(nullptr);
    if (!folder.empty()) std::filesystem::remove_all(folder);
  }
  // 16 x 16 texels of the colour, the first quarter of both texture axes
  // white.
  void Write_Face_Picture(const std::string& name, std::uint32_t colour) const {
    std::vector<std::uint32_t> texels(16 * 16, colour);
    for (int v = 0; v < 4; ++v)
      for (int u = 0; u < 4; ++u) texels[std::size_t(v) * 16 + std::size_t(u)] = 0xFFFFFFu;
    const std::vector<std::uint8_t> bytes = XDX_Pictures::Bmp24(16, 16, texels);
    std::filesystem::create_directories(folder + "/pictures/stellar");
    std::ofstream(folder + "/pictures/stellar/" + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
};

TEST_F(Render_Space_Box, EachDetailFromTwoAnglesShowsEveryFaceWhereItsRaysLand) {
  struct Angle {
    const char* name;
    D3DVECTOR eye, direction, up;
  };
  // Far from the box's centre, which the box never shows: straight ahead
  // along +z, and up and back towards where faces 1, 4 and 6 meet.
  const Angle angles[] = {{"front", {300, 200, -100}, {0, 0, 1}, {0, 1, 0}},
                          {"corner", {-40, 900, 25}, {-1, 0.7f, -0.8f}, {0, 1, 0}}};
  const float fov = float(std::numbers::pi / 4), t = std::tan(fov / 2);
  for (std::int32_t detail : {0, 1, 2}) {
    ASSERT_TRUE(d->Create_Space_Box_Of_Detail(detail));
    for (std::int32_t n = 1; n <= d->f_space_box_count; ++n) {
      TSpace_Box_Quad& quad = d->f_space_box_quads[std::size_t(n)];
      const int face = Render_Box_Face_Of_Quad(quad);
      ASSERT_GT(face, 0);
      quad.Texture = face_slots[std::size_t(face - 1)];
    }
    for (const Angle& a : angles) {
      const std::string name =
          "space_box_detail_" + std::to_string(detail) + "_" + std::string(a.name);
      SCOPED_TRACE(name);
      f->dx->SetTransform_World(Identity_Matrix());
      f->dx->SetTransform_Projection(fov, 1, 2000);
      const D3DVECTOR at{a.eye.x + a.direction.x, a.eye.y + a.direction.y, a.eye.z + a.direction.z};
      f->dx->SetTransform_View(a.eye, at, a.up);
      d->Set_Camera(a.eye, at, a.up);
      f->dx->ClearViewport(0xFF808080u);
      d->Draw_Space_Box();
      f->dx->Flip3D();
      const TPng_Picture frame = f->Frame();
      ASSERT_EQ(frame.Width, Render_Box_Width);
      // The view basis: forward, right = up x forward, and up again.
      const D3DVECTOR forward = Render_Box_Normalised(a.direction);
      const D3DVECTOR right = Render_Box_Normalised(Render_Box_Cross(a.up, forward));
      const D3DVECTOR up = Render_Box_Cross(forward, right);
      int tested = 0;
      for (int sy = 4; sy < Render_Box_Height; sy += 8)
        for (int sx = 4; sx < Render_Box_Width; sx += 8) {
          const float x =
              t * (2 * (sx + 0.5f) / Render_Box_Width - 1) * Render_Box_Width / Render_Box_Height;
          const float y = t * (1 - 2 * (sy + 0.5f) / Render_Box_Height);
          const D3DVECTOR ray{forward.x + x * right.x + y * up.x,
                              forward.y + x * right.y + y * up.y,
                              forward.z + x * right.z + y * up.z};
          const int face = Render_Box_Face_Of(ray);
          if (face == 0) continue;
          ++tested;
          const std::uint32_t pixel =
              frame.Pixels[std::size_t(sy) * std::size_t(Render_Box_Width) + std::size_t(sx)];
          EXPECT_TRUE(
              Render_Box_Face_Or_Mark(pixel, Render_Box_Face_Colours[std::size_t(face - 1)]))
              << "(" << sx << ", " << sy << ") is " << std::hex << (pixel & 0xFFFFFF) << ", face "
              << std::dec << face;
        }
      EXPECT_GT(tested, 100);
      EXPECT_TRUE(Matches_Reference(frame, "media", name, 24, 60));
    }
  }
}

}  // namespace

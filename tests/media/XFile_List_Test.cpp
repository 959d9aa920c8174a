// The model cache over a started framework: slots shared by paths in any
// letter case and freed with their last user, loads that fail leaving no
// slot, sizes at a scale, the ambient light of a draw and what it puts
// back, surface points, and the texture numbers handed to the materials.
#include "media/XFile_List.h"

#include <gtest/gtest.h>

#include <cctype>

#include "Display_Sets_World.h"
#include "core/GameStringUtilities.h"

namespace {

// The point light of the main form, noting the ambient light at each switch.
struct Model_Cache_Light : TModel_Point_Light {
  TDisplay_Device& device;
  bool on = true;
  // Pairs the new state with the ambient render state in force at that moment, so a test can tell
  // whether the colour was set before or after the switch.
  std::vector<std::pair<bool, std::uint32_t>> switches;
  explicit Model_Cache_Light(TDisplay_Device& d) : device(d) {}
  bool Is_Light_On() const override { return on; }
  void Set_Light_On(bool value) override {
    on = value;
    switches.emplace_back(value, device.GetRenderState(D3DRENDERSTATE_AMBIENT));
  }
};

// Two meshes of one texture below a frame; their vertices all lie at x >= 5.
const char* const Model_Cache_Rock = R"(xof 0303txt 0032
Material Skin { 1;1;1;1;; 1; 0;0;0;; 0;0;0;; TextureFilename { "Skin.bmp"; } }
Frame Rock {
  Mesh Upper { 3; 5;0;0;, 6;1;0;, 5;1;2;; 1; 3;0,1,2;; MeshMaterialList { 1; 1; 0;; { Skin } } }
  Mesh Lower { 3; 5;0;0;, 5;0;-1;, 6;0;0;; 1; 3;0,1,2;;
    MeshMaterialList { 2; 1; 1;; { Skin } Material Glow { 1;1;1;1;; 1; 0;0;0;; 0;0;0;;
      TextureFilename { "glow.bmp"; } } } }
}
)";

// The display world is declared first because the light and the cache are built from its device,
// framework and form. Members die in reverse order, so the cache goes before the light it points
// to and before the world.
struct Model_Cache_Test : ::testing::Test {
  Display_Sets_World w;
  Model_Cache_Light light{w.f.device};
  TXFile_List cache{*w.f.dx, w.f.form, &light};

  // Writes the text to disk and returns the path in the letter case given, which lets a test pass
  // the same path again in another case.
  std::string Model(const std::string& name, const std::string& text) const {
    w.Write_Bytes(w.f.folder + "\\Models\\" + name, text);
    return w.f.folder + "\\Models\\" + name;
  }
  std::string Rock() const { return Model("Rock.x", Model_Cache_Rock); }
  bool Display_Object_Made = false;

  // The destructor body runs before the members are destroyed, so the display object is freed
  // while its device still exists. The flag keeps tests that never made one from freeing it.
  ~Model_Cache_Test() override {
    if (Display_Object_Made) Free_Display_Object();
  }
  std::uint32_t Ambient() const { return w.f.device.GetRenderState(D3DRENDERSTATE_AMBIENT); }
};

TEST_F(Model_Cache_Test, One_Slot_For_A_Path_In_Any_Case_Freed_With_Its_Last_User) {
  const std::string rock = Rock();
  std::string upper = rock;
  std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
  EXPECT_EQ(cache.Load_Model(rock), 1);
  EXPECT_EQ(cache.Load_Model(upper), 1);
  EXPECT_EQ(cache.Reference_Count(1), 2);
  EXPECT_EQ(cache.Load_Model(Model("Other.x", "xof 0303txt 0032\nFrame O { }\n")), 2);
  EXPECT_EQ(cache.Get_Model_Folder(1), Lower_Case_Text(w.f.folder + "\\models\\"));
  EXPECT_TRUE(cache.Get_XFile(1)->Active());
  EXPECT_FALSE(cache.Get_XFile(1)->AutoLoadResources);

  // Slots 1 and 2 are in use, so 0, 3 and -1 all lie outside the list and must leave the count of
  // 2 on slot 1 alone. Otherwise the single release that follows would already drop the model.
  for (int ignored : {0, 3, -1}) cache.Release_Model(ignored);
  cache.Release_Model(1);
  EXPECT_NE(cache.Get_XFile(1), nullptr);
  cache.Release_Model(1);
  EXPECT_EQ(cache.Get_XFile(1), nullptr);
  EXPECT_EQ(cache.Name(1), "");
  EXPECT_EQ(cache.Reference_Count(1), 0);
  cache.Release_Model(1);  // a free slot stays free
  EXPECT_EQ(cache.Reference_Count(1), 0);
  // The freed slot 1 is taken again while slot 2 still holds Other.x. Appending instead would give
  // number 3 and a count of 3.
  EXPECT_EQ(cache.Load_Model(Model("Third.x", "xof 0303txt 0032\n")), 1);
  EXPECT_EQ(cache.Count(), 2);
  for (int outside : {0, 3}) {
    EXPECT_EQ(cache.Get_XFile(outside), nullptr);
    EXPECT_EQ(cache.Get_Model_Folder(outside), "");
  }
}

TEST_F(Model_Cache_Test, A_Model_That_Cannot_Be_Loaded_Leaves_No_Slot) {
  const std::string broken = Model("Broken.x", "xof 0303txt 0032\nFrame A { Mesh M { 3;");
  const std::string binary = Model("Binary.x", "xof 0303bin 0032xxxxxxxx");
  const std::string absent = w.f.folder + "\\Models\\Absent.x";
  // The broken file is tried a second time at the end: a name left behind by its first failure
  // would let the second load find a slot instead of throwing.
  for (const std::string& path : {broken, binary, absent, broken}) {
    EXPECT_THROW(cache.Load_Model(path), EDirectXContentError) << path;
    EXPECT_EQ(cache.Count(), 0);
    EXPECT_TRUE(w.f.dx->Active());
  }
  // The form owns its components, so a model object made for a failed load must be gone from it as
  // well as from the cache.
  EXPECT_EQ(w.f.form.Components_Of<TXDirect3DxFile>().size(), 0u);
  EXPECT_EQ(cache.Load_Model(Rock()), 1);
}

TEST_F(Model_Cache_Test, Bounds_Widen_The_Callers_Corners_At_A_Scale) {
  const int slot = cache.Load_Model(Rock());
  struct Case {
    D3DVECTOR scale;
    float radius;
    D3DVECTOR max;
    float min_z;
  };
  // The farthest vertex from the origin is (6, 1, 0), at the square root of 37, and the scale of 2
  // doubles that. Scale (0, 0, 0) as a whole means unscaled. With (1, 0, 0) that vertex shrinks to
  // (6, 0, 0), hence radius 6 and no depth.
  const Case cases[] = {{{0, 0, 0}, std::sqrt(37.0f), {6, 1, 2}, -1},
                        {{2, 2, 2}, 2 * std::sqrt(37.0f), {12, 2, 4}, -2},
                        {{1, 0, 0}, 6, {6, 0, 0}, 0}};  // a component of 0 flattens its axis
  for (const Case& c : cases) {
    D3DVECTOR min{0, 0, 0}, max{0, 0, 0};
    float radius = -1;
    cache.Get_Bounds(slot, min, c.scale, radius, max);
    EXPECT_NEAR(radius, c.radius, 1e-4);
    EXPECT_FLOAT_EQ(min.x, 0);  // the start is kept although every x >= 5
    EXPECT_FLOAT_EQ(min.z, c.min_z);
    EXPECT_FLOAT_EQ(max.x, c.max.x);
    EXPECT_FLOAT_EQ(max.y, c.max.y);
    EXPECT_FLOAT_EQ(max.z, c.max.z);
  }
  D3DMATRIX base;
  cache.Get_Base_Matrix(slot, base);
  EXPECT_FLOAT_EQ(base._11, 1);  // the root matrix is put back
  D3DVECTOR min{1, 1, 1}, max{1, 1, 1};
  float radius = -1;
  // Slot 9 does not exist, so the radius of -1 and the corners of 1 must come back as they were
  // passed in.
  cache.Get_Bounds(9, min, {1, 1, 1}, radius, max);
  EXPECT_FLOAT_EQ(radius, -1);
  EXPECT_FLOAT_EQ(max.x, 1);
}

TEST_F(Model_Cache_Test, Draw_Sets_The_Ambient_Light_And_Puts_It_Back) {
  // With an offset set, the expected colours below have to pass through Apply_Brightness too, as
  // the draw does with its own.
  Machine_Options->Brightness_Offset = 20;
  Create_Display_Object(*w.f.dx);
  Display_Object_Made = true;
  const int slot = cache.Load_Model(Rock());
  const auto bright = [](std::uint32_t c) { return Machine_Options->Apply_Brightness(c); };
  const std::uint32_t half = bright(TDisplay_Object::Grey_Color(0.5));

  // The colour's bytes 50, 50 and 100 become 127, 127 and 255 with full alpha, which is the
  // 0xFF7F7FFF expected below.
  cache.Draw_Model(slot, Identity_Matrix(), true, 0, 0, 0, false, false, false, 0x00323264);
  ASSERT_EQ(light.switches.size(), 2u);
  // The light goes off with the new ambient colour already set, and the second switch turns it on
  // again. After the draw the ambient light is back at half grey.
  EXPECT_EQ(light.switches[0], std::make_pair(false, bright(0xFF7F7FFFu)));
  EXPECT_TRUE(light.on);
  EXPECT_EQ(Ambient(), half);

  struct Case {
    bool white, black, bright_flag;
    std::uint32_t ambient;
  };
  // The rows fix which flag wins: the bright flag over both others, then black over white. A
  // preset is still in force after its draw, and the last row shows that a draw without flags goes
  // back to half grey.
  const Case presets[] = {{true, true, true, bright(TDisplay_Object::Grey_Color(0.6))},
                          {true, true, false, bright(TDisplay_Object::Grey_Color(0))},
                          {true, false, false, bright(TDisplay_Object::Grey_Color(1))},
                          {false, false, false, half}};
  for (const Case& c : presets) {
    cache.Draw_Model(slot, Identity_Matrix(), false, 0, 0, 0, c.white, c.black, c.bright_flag, 0);
    EXPECT_EQ(Ambient(), c.ambient);
    EXPECT_EQ(w.f.device.GetRenderState(D3DRENDERSTATE_ZWRITEENABLE), 0u);
  }
  EXPECT_EQ(light.switches.size(), 2u);  // only a brightness colour switches the light

  // The move by 10 goes into the draw but must not stay in the model's base matrix, or later draws
  // would add to it. The blend mode of 2, by contrast, does stay on the model.
  D3DMATRIX moved = Identity_Matrix();
  moved._41 = 10;
  cache.Draw_Model(slot, moved, true, 2, 0, 0, false, false, false, 0);
  D3DMATRIX base;
  cache.Get_Base_Matrix(slot, base);
  EXPECT_FLOAT_EQ(base._41, 0);
  EXPECT_EQ(cache.Get_XFile(slot)->BlendMode(), 2);
}

TEST_F(Model_Cache_Test, Surface_Points_Of_A_Model) {
  const int slot = cache.Load_Model(Rock());
  D3DVECTOR out{-1, -1, -1};
  // No model is in slot 7, so the fallback position is handed back. No vertex of the rock has x
  // below 5, so a 4 cannot be mistaken for one.
  cache.Random_Vertex(7, {4, 4, 4}, out);
  EXPECT_FLOAT_EQ(out.x, 4);
  cache.Random_Vertex(slot, {4, 4, 4}, out);
  EXPECT_GE(out.x, 5);

  D3DMATRIX moved = Identity_Matrix();
  moved._42 = 100;
  bool found = false;
  // The lower mesh's vertex lands at (5, 100, -1), 0.2 from the target and inside the 0.5 reach.
  // The next nearest, at (5, 100, 0), is 0.8 away.
  cache.Find_Vertex_Near(slot, moved, out, found, 0.5f, {5, 100, -0.8f});
  EXPECT_TRUE(found);
  EXPECT_FLOAT_EQ(out.z, -1);  // the lower mesh's second vertex, moved up by 100
  out = {};
  cache.Find_Vertex_Near(slot, moved, out, found, 100, {0, 0, 0});
  EXPECT_FLOAT_EQ(out.y, 0);  // found already: nothing looked at
}

TEST_F(Model_Cache_Test, Texture_Numbers_Reach_The_Materials) {
  const int slot = cache.Load_Model(Rock());
  std::vector<std::string> paths;
  TWordList words;
  cache.Get_Texture_Files(slot, paths, words);
  const std::string folder = cache.Get_Model_Folder(slot);
  // One path comes back per material of a mesh, in mesh order: one for Upper, two for Lower.
  // Duplicates stay, because the numbers assigned later are matched by position.
  EXPECT_EQ(paths, (std::vector<std::string>{folder + "Skin.bmp", folder + "Skin.bmp",
                                             folder + "glow.bmp"}));
  EXPECT_EQ(words.Count(), 3);

  TWordList numbers;
  // Position pairs number and path: both Skin.bmp entries get 7 and glow.bmp gets 9. The
  // transparent name GLOW.bmp finds its path in spite of letter case, and Lower is transparent
  // because its second material uses it.
  for (int n : {7, 7, 9}) numbers.Add(static_cast<std::uint16_t>(n));
  TXDirect3DxFile& model = *cache.Get_XFile(slot);
  cache.Assign_Textures(slot, "GLOW.bmp", numbers, paths);
  EXPECT_EQ(model.TransparentTexture(), 9);
  EXPECT_TRUE(model.FindFrame("Lower")->Transparent());
  EXPECT_FALSE(model.FindFrame("Upper")->Transparent());
  EXPECT_EQ(model.FindFrame("Upper")->Material(0).TextureSurface, 7);
  EXPECT_EQ(model.FindFrame("Lower")->Material(1).TextureSurface, 9);
  EXPECT_EQ(model.FindFrame("Upper")->OverrideTexture(), 0);  // two files named

  // A model whose materials all name one file: its number on every node.
  const int one = cache.Load_Model(
      Model("One.x",
            "xof 0303txt 0032\nFrame F { Mesh M { 3; 0;0;0;, 1;0;0;, 0;1;0;; 1; "
            "3;0,1,2;; MeshMaterialList { 1; 1; 0;; Material { 1;1;1;1;; 1; 0;0;0;; "
            "0;0;0;; TextureFilename { \"a.bmp\"; } } } } }\n"));
  // Emptied first so that the list holds just the file of One.x and stays in step with the single
  // number 12.
  paths.clear();
  TWordList none;
  cache.Get_Texture_Files(one, paths, none);
  TWordList single;
  single.Add(12);
  cache.Assign_Textures(one, "", single, paths);
  for (const char* node : {"", "F", "M"})
    EXPECT_EQ(cache.Get_XFile(one)->FindFrame(node)->OverrideTexture(), 12) << node;
}

TEST_F(Model_Cache_Test, Texture_Reload_Gets_The_Models_Texture_Paths) {
  const int slot = cache.Load_Model(Rock());
  std::vector<std::vector<std::string>> reloads;
  // The handler copies each list it is given, so both the number of calls and the paths can be
  // checked afterwards.
  cache.On_Reload_Textures = [&](const std::vector<std::string>& paths) {
    reloads.push_back(paths);
  };
  cache.Reload_Model_Textures(slot);
  const std::string folder = cache.Get_Model_Folder(slot);
  ASSERT_EQ(reloads.size(), 1u);
  EXPECT_EQ(reloads[0].back(), folder + "glow.bmp");
  EXPECT_EQ(reloads[0].size(), 3u);
  cache.Reload_Model_Textures(cache.Load_Model(Model("Bare.x", "xof 0303txt 0032\n")));
  EXPECT_EQ(reloads.size(), 1u);  // nothing to reload
}

TEST(Model_Cache_Global, Made_And_Freed_With_The_Display_Managers) {
  Display_Sets_World w;
  // This test uses the global cache rather than a fixture's own. It is freed before the world
  // leaves scope, since it was created on that world's framework and form.
  Create_Model_Cache(*w.f.dx, w.f.form);
  ASSERT_NE(Model_Cache, nullptr);
  EXPECT_EQ(Model_Cache->Count(), 0);
  Free_Model_Cache();
  EXPECT_EQ(Model_Cache, nullptr);
}

}  // namespace

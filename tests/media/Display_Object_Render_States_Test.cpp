// The drawing helper's render-state cache over the recording device (what
// is sent and what is not, the alpha test of a device without it, the
// defaults and presets), the effect textures by load group with the four
// named markers, the combat groups freed together, and the shade, line and
// billboard's states and transforms; colour scaling.
#include <gtest/gtest.h>

#include <cstring>

#include "Display_Sets_World.h"
#include "gamedata/Datafile_BitmapEffects.h"
#include "media/XDX_D3DHelpers.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

namespace {

// Drives the drawing helper over a device that records its calls, and compares the helper's cached
// fields, the values the device holds and the number of calls sent. Recorded calls are cleared
// just before the part to be counted, because earlier drawing would add to the count. The effect
// tests fill the global effect list and write picture files, let the helper load them, then follow
// an effect's Texture_Slot into the global texture cache to read its group. The fixture's
// destructor drops the effect list and the strings, so the next test starts without them.
constexpr const char* Render_States_Call = "IDirect3DDevice7::SetRenderState";

bool Same_Matrix(const D3DMATRIX& a, const D3DMATRIX& b) {
  // Compares bytes, with no tolerance: a transform has to come back exactly as it was set, not
  // recomputed to nearly the same values. D3DMATRIX is sixteen floats without padding, so the byte
  // comparison is sound.
  return std::memcmp(&a, &b, sizeof(D3DMATRIX)) == 0;
}

// A matrix no drawing sets: every element its own value.
D3DMATRIX Render_States_Odd_Matrix(float base) {
  D3DMATRIX m;
  // Walks the matrix as a flat run of sixteen floats starting at _11. The values go from base to
  // base + 3.75, so bases 1, 20 and 300 give ranges that do not overlap, and a mix-up of two
  // transforms shows.
  float* e = &m._11;
  for (int i = 0; i < 16; ++i) e[i] = base + static_cast<float>(i) * 0.25f;
  return m;
}

struct Render_States_Test : ::testing::Test {
  Display_Sets_World w;
  TDisplay_Object* d = nullptr;
  // Bound to the device inside w, so w has to stay declared above it: members are built in the
  // order of declaration.
  TDisplay_Recording_Device& device = w.f.device;

  void SetUp() override {
    d = &w.Helper();
    // Drops whatever the creation of the helper sent, so that Sent() starts at 0 in the test body.
    device.Clear_Calls();
  }
  ~Render_States_Test() override {
    // These two are globals and outlive the fixture. A list left over would break the billboard
    // test, which first expects drawing without a list to do nothing. The destructor's body runs
    // before w is destroyed.
    Bitmap_Effect_List.reset();
    Main_Strings.reset();
  }
  int Sent() const { return device.Count_Calls(Render_States_Call); }
  std::uint32_t State(D3DRENDERSTATETYPE s) const { return device.GetRenderState(s); }
  void Set_All_Transforms() {
    device.SetTransform(D3DTRANSFORMSTATE_WORLD, Render_States_Odd_Matrix(1));
    device.SetTransform(D3DTRANSFORMSTATE_VIEW, Render_States_Odd_Matrix(20));
    device.SetTransform(D3DTRANSFORMSTATE_PROJECTION, Render_States_Odd_Matrix(300));
  }
  ::testing::AssertionResult Transforms_Unchanged() const {
    // Indexed by the transform's enum value less one: world is 1, view 2, projection 3. The bases
    // must match those in Set_All_Transforms.
    const float bases[] = {1, 20, 300};
    for (int kind = 1; kind <= 3; ++kind)
      if (!Same_Matrix(device.GetTransform(static_cast<D3DTRANSFORMSTATETYPE>(kind)),
                       Render_States_Odd_Matrix(bases[kind - 1])))
        return ::testing::AssertionFailure() << "transform " << kind << " changed";
    return ::testing::AssertionSuccess();
  }
};

TEST_F(Render_States_Test, SetSendsOnlyAChangeAndForceAlwaysSends) {
  d->Set_Lighting(true);
  d->Set_Lighting(true);
  EXPECT_EQ(Sent(), 1);
  EXPECT_EQ(State(D3DRENDERSTATE_LIGHTING), 1u);
  // The value is already true in the cache and on the device, yet the forced form sends it again,
  // which raises the count from 1 to 2.
  d->Force_Lighting(true);
  EXPECT_EQ(Sent(), 2);

  // Each setter, at its value at creation, sends nothing; at another value
  // it sends that state.
  struct Case {
    const char* name;
    // One signature for setters of different argument types: the flag picks between the creation
    // value and a changed one, so the loop below can treat them alike.
    std::function<void(TDisplay_Object&, bool)> set;  // false: creation value
    D3DRENDERSTATETYPE state;
    std::uint32_t changed;
  };
  const Case cases[] = {
      {"z write", [](TDisplay_Object& o, bool c) { o.Set_Z_Write_Enable(c); },
       D3DRENDERSTATE_ZWRITEENABLE, 1},
      {"perspective", [](TDisplay_Object& o, bool c) { o.Set_Texture_Perspective(c); },
       D3DRENDERSTATE_TEXTUREPERSPECTIVE, 1},
      {"alpha test", [](TDisplay_Object& o, bool c) { o.Set_Alpha_Test_Enable(c); },
       D3DRENDERSTATE_ALPHATESTENABLE, 1},
      {"alpha ref", [](TDisplay_Object& o, bool c) { o.Set_Alpha_Ref(c ? 9 : 0); },
       D3DRENDERSTATE_ALPHAREF, 9},
      {"alpha func", [](TDisplay_Object& o, bool c) { o.Set_Alpha_Func(c ? 7 : 1); },
       D3DRENDERSTATE_ALPHAFUNC, 7},
      {"alpha blend", [](TDisplay_Object& o, bool c) { o.Set_Alpha_Blend_Enable(c); },
       D3DRENDERSTATE_ALPHABLENDENABLE, 1},
      {"source blend", [](TDisplay_Object& o, bool c) { o.Set_Src_Blend(c ? 5 : 1); },
       D3DRENDERSTATE_SRCBLEND, 5},
      {"destination blend", [](TDisplay_Object& o, bool c) { o.Set_Dest_Blend(c ? 6 : 1); },
       D3DRENDERSTATE_DESTBLEND, 6},
      {"ambient", [](TDisplay_Object& o, bool c) { o.Set_Ambient_Light(c ? 0xFF102030u : 0); },
       D3DRENDERSTATE_AMBIENT, 0xFF102030u},
  };
  for (const Case& c : cases) {
    // Counts start afresh for each row. The helper itself is shared by the rows, which works
    // because each row changes a different state.
    device.Clear_Calls();
    c.set(*d, false);
    EXPECT_EQ(Sent(), 0) << c.name;
    c.set(*d, true);
    // The repeated call finds the new value in the cache and sends nothing, so the count stays at
    // 1.
    c.set(*d, true);
    EXPECT_EQ(Sent(), 1) << c.name;
    EXPECT_EQ(State(c.state), c.changed) << c.name;
  }
}

TEST_F(Render_States_Test, AlphaTestOnADeviceWithoutItIsOff) {
  XDX_Picture_Framework without(false);
  // Cleared before Start, so that AlphaTest() is already false when the second helper is created.
  // The fixture's own device keeps its ability and serves for the comparison at the end.
  without.device.Device_Info.Desc.dwAlphaCmpCaps = 0;
  without.Start();
  ASSERT_FALSE(without.dx->AlphaTest());
  TDisplay_Object helper(*without.dx);
  without.device.Clear_Calls();
  // The request is turned into off before it is compared with the cache. Off equals the cached
  // value, so nothing is sent.
  helper.Set_Alpha_Test_Enable(true);
  EXPECT_EQ(without.device.Count_Calls(Render_States_Call), 0);
  EXPECT_FALSE(helper.f_rs_alpha_test);
  // The forced form sends regardless of the cache, but what it sends is 0, and the cached field
  // stays false to match the device.
  helper.Force_Alpha_Test_Enable(true);
  EXPECT_EQ(without.device.Count_Calls(Render_States_Call), 1);
  EXPECT_EQ(without.device.GetRenderState(D3DRENDERSTATE_ALPHATESTENABLE), 0u);
  EXPECT_FALSE(helper.f_rs_alpha_test);
  // The device that can alpha-test takes it.
  d->Set_Alpha_Test_Enable(true);
  EXPECT_TRUE(d->f_rs_alpha_test);
}

TEST_F(Render_States_Test, DefaultsAndPresets) {
  device.SetRenderState(D3DRENDERSTATE_ZWRITEENABLE, 1);  // the device already agrees
  device.Clear_Calls();
  d->Force_Default_Render_States();
  // Six calls for the six states checked next: z write, perspective, lighting, alpha test, alpha
  // blend and ambient. Z write is sent too, although the device already holds that value.
  EXPECT_EQ(Sent(), 6);
  EXPECT_TRUE(d->f_rs_z_write);
  EXPECT_TRUE(d->f_rs_texture_perspective);
  EXPECT_TRUE(d->f_rs_lighting);
  EXPECT_FALSE(d->f_rs_alpha_test);
  EXPECT_FALSE(d->f_rs_alpha_blend);
  EXPECT_EQ(d->f_rs_ambient, 0xFF808080u);
  EXPECT_EQ(State(D3DRENDERSTATE_AMBIENT), 0xFF808080u);
  // Untouched by the defaults.
  EXPECT_EQ(d->f_rs_src_blend, 1);
  EXPECT_EQ(d->f_rs_alpha_func, 1);

  // 0.6 of 255 is 153, which is 0x99 in all three colour bytes. The alpha byte is FF even for
  // black.
  EXPECT_EQ(TDisplay_Object::Grey_Color(0.6), 0xFF999999u);
  EXPECT_EQ(TDisplay_Object::Grey_Color(0.0), 0xFF000000u);
  EXPECT_EQ(TDisplay_Object::Grey_Color(1.0), 0xFFFFFFFFu);

  // The presets add the player's brightness; the forced default does not.
  Machine_Options->Brightness_Offset = 20;
  // Pairs a preset with its ambient colour at an offset of 20: half grey 0x80 + 0x14 = 0x94, 0.6
  // grey 0x99 + 0x14 = 0xAD, black gives 0x14, and white is held at 0xFF instead of overflowing.
  struct Preset {
    void (TDisplay_Object::*set)();
    std::uint32_t ambient;
  };
  for (const Preset p : {Preset{&TDisplay_Object::Set_Ambient_Half, 0xFF949494u},
                         Preset{&TDisplay_Object::Set_Ambient_060, 0xFFADADADu},
                         Preset{&TDisplay_Object::Set_Ambient_Black, 0xFF141414u},
                         Preset{&TDisplay_Object::Set_Ambient_White, 0xFFFFFFFFu}}) {
    (d->*p.set)();
    EXPECT_EQ(State(D3DRENDERSTATE_AMBIENT), p.ambient);
  }
  d->Force_Ambient_Default();
  EXPECT_EQ(State(D3DRENDERSTATE_AMBIENT), 0xFF808080u);

  // The model states after a shade: lighting, z write and perspective back
  // on, the blend off; z write was left off by the shade.
  d->Draw_Shade_Rectangle(0, 0, 10, 10, 1);
  d->Restore_Model_Render_States();
  EXPECT_TRUE(d->f_rs_lighting && d->f_rs_z_write && d->f_rs_texture_perspective);
  EXPECT_FALSE(d->f_rs_alpha_test || d->f_rs_alpha_blend);
  EXPECT_EQ(State(D3DRENDERSTATE_ZWRITEENABLE), 1u);
  EXPECT_EQ(State(D3DRENDERSTATE_ALPHABLENDENABLE), 0u);
}

TEST_F(Render_States_Test, ShadeOfKind3ChangesNothingAndAShadeGivesTheTransformsBack) {
  Set_All_Transforms();
  d->Force_Default_Render_States();
  device.Clear_Calls();
  d->Draw_Shade_Rectangle(10, 10, 100, 50, 3);
  d->Draw_Shade_Rectangle(10, 10, 100, 50, 0);
  // Stricter than Sent() == 0: kinds 3 and 0 must make no device call of any sort, transforms,
  // textures and drawing included.
  EXPECT_TRUE(device.Calls().empty());
  EXPECT_TRUE(Transforms_Unchanged());
  EXPECT_TRUE(d->f_rs_z_write && d->f_rs_lighting && d->f_rs_texture_perspective);

  // The second round starts from the states the first one left, so the same results must follow
  // from the defaults and from an earlier shade.
  for (int kind : {1, 2}) {
    d->Draw_Shade_Rectangle(10, 10, 100, 50, kind);
    EXPECT_TRUE(Transforms_Unchanged()) << kind;
    EXPECT_EQ(State(D3DRENDERSTATE_ZENABLE), 1u) << kind;
    // Z write stays off after a shade and the alpha test stays on, while lighting and blending are
    // back at their defaults. Code that draws models next has to call Restore_Model_Render_States.
    EXPECT_EQ(State(D3DRENDERSTATE_ZWRITEENABLE), 0u) << kind;
    EXPECT_EQ(State(D3DRENDERSTATE_LIGHTING), 1u) << kind;
    EXPECT_EQ(State(D3DRENDERSTATE_ALPHABLENDENABLE), 0u) << kind;
    EXPECT_EQ(State(D3DRENDERSTATE_ALPHATESTENABLE), 1u) << kind;
    EXPECT_EQ(State(D3DRENDERSTATE_SRCBLEND), std::uint32_t(D3DBLEND_SRCALPHA)) << kind;
    EXPECT_EQ(State(D3DRENDERSTATE_DESTBLEND), std::uint32_t(D3DBLEND_INVSRCALPHA)) << kind;
    // The shade leaves no texture selected on the device.
    EXPECT_EQ(device.GetTexture(), 0) << kind;
  }
}

TEST_F(Render_States_Test, LineAndBillboardStates) {
  Set_All_Transforms();
  d->Force_Default_Render_States();
  EXPECT_EQ(d->Draw_3D_Line({0, 0, 0}, {1, 1, 1}, 0xFFFFFF00u), D3D_OK);
  // The defaults had z write and lighting on, so the line drawing turned them off and left them
  // so. Perspective correction keeps its default.
  EXPECT_FALSE(d->f_rs_z_write || d->f_rs_lighting || d->f_rs_alpha_blend || d->f_rs_alpha_test);
  EXPECT_TRUE(d->f_rs_texture_perspective);

  // Without a list nothing happens; with one, a number beyond it still
  // sets the states and leaves the world transform.
  device.Clear_Calls();
  d->Draw_Effect_Billboard(1, {5, 5, 5}, 2);
  EXPECT_TRUE(device.Calls().empty());
  Bitmap_Effect_List = std::make_unique<TBitmap_Effect_List>();
  // Effects are numbered from 1. Number 0 is turned away before any state is sent, unlike a number
  // beyond the end of the list.
  d->Draw_Effect_Billboard(0, {5, 5, 5}, 2);
  EXPECT_TRUE(device.Calls().empty());
  d->Draw_Effect_Billboard(3, {5, 5, 5}, 2);
  EXPECT_TRUE(Transforms_Unchanged());
  EXPECT_TRUE(d->f_rs_alpha_test);
  // With greater-or-equal and a reference of 8, a pixel of alpha 8 is drawn and one of alpha 7 is
  // dropped.
  EXPECT_EQ(State(D3DRENDERSTATE_ALPHAREF), 8u);
  EXPECT_EQ(State(D3DRENDERSTATE_ALPHAFUNC), std::uint32_t(D3DCMP_GREATEREQUAL));
  EXPECT_FALSE(d->f_rs_lighting || d->f_rs_alpha_blend || d->f_rs_z_write);

  // An effect is drawn with the world given back.
  Bitmap_Effect_List->Add(std::make_unique<TBitmap_Effect>());
  d->Draw_Effect_Billboard(1, {5, 5, 5}, 2);
  EXPECT_TRUE(Transforms_Unchanged());
}

TEST_F(Render_States_Test, ColourScalingAndGridValues) {
  // Each colour byte is multiplied, held within 0 to 255 and truncated. For 0xC86400 at 2.0, red
  // 200 becomes 400 and is held at 255, while green 100 becomes 200 (0xC8). The 1e30 row needs the
  // limit to come before the conversion to an integer, since converting a float out of range is
  // undefined.
  struct Case {
    std::uint32_t colour;
    float factor;
    std::uint32_t scaled;
  } cases[] = {
      {0xFFC86400u, 2.0f, 0x00FFC800u},  // alpha dropped, red limited
      {0x00FF0000u, 0.5f, 0x007F0000u},  // 127.5 truncated
      {0x00102030u, 1.0f, 0x00102030u}, {0x00102030u, 0.0f, 0},
      {0x00102030u, -1.0f, 0},          {0x00010101u, 1e30f, 0x00FFFFFFu},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TDisplay_Object::Scale_Color(c.colour, c.factor), c.scaled)
        << std::hex << c.colour << " x " << c.factor;
  // Three different numbers, so that two swapped arguments would show.
  d->Set_Grid_Values(40, 12, 9);
  EXPECT_EQ(d->f_grid_cell_size, 40);
  EXPECT_EQ(d->f_grid_columns, 12);
  EXPECT_EQ(d->f_grid_rows, 9);
}

// The effect textures: the system view's effects (load group 1) into
// texture group 1 with the named markers found among them only, the
// combat's (load group 2) into texture group 2.
struct Effect_Textures_Test : Render_States_Test {
  void SetUp() override {
    // The base version has to run first: it sets d and clears the calls. This override would
    // otherwise hide it.
    Render_States_Test::SetUp();
    Create_Texture_Cache(*w.f.dx);
    Main_Strings = std::make_unique<TDatafile_Main_Strings>();
    const char* names[] = {"Selection Marker", "Target Marker", "Sector Marker",
                           "Destination Marker"};
    // The four texts take the numbers 28 to 31, the same numbers as the f_effect_named_ fields
    // that are to receive them: "Selection Marker" is 28, "Destination Marker" 31.
    for (int i = 0; i < 4; ++i) Main_Strings->Add_Section_Text(Sec::Display_Obj, 28 + i, names[i]);
    Bitmap_Effect_List = std::make_unique<TBitmap_Effect_List>();
  }
  // Adds an effect and also writes its picture, so the load finds a file. Effects are numbered
  // from 1 in the order of these calls, and the tests refer to them by that number.
  void Add(std::uint8_t group, const std::string& name, const std::string& file) {
    auto effect = std::make_unique<TBitmap_Effect>();
    effect->Group = group;
    effect->Name = name;
    effect->Bitmap_File = file;
    Bitmap_Effect_List->Add(std::move(effect));
    w.Write_Bmp(Path_Settings->Get_Effect_Picture(file), 8, 8, Display_Sets_Colour);
  }
  const TBitmap_Effect& Effect(int n) const { return *Bitmap_Effect_List->Get_Effect(n); }
};

TEST_F(Effect_Textures_Test, TypesLoadIntoTheirGroupsAndOnlyTheSystemViewNamesMarkers) {
  Add(2, "Sector Marker", "Combat_Sector.bmp");     // 1: a combat effect of a marker's name
  Add(1, "target marker", "Target.bmp");            // 2
  Add(1, "Glow", "Glow.bmp");                       // 3
  Add(1, "Sector Marker", "Sector.bmp");            // 4
  Add(1, "SELECTION MARKER", "Selection_A.bmp");    // 5
  Add(1, "Selection Marker", "Selection_B.bmp");    // 6: the later one wins
  Add(2, "Destination Marker", "Combat_Dest.bmp");  // 7
  d->f_effect_named_31 = 99;                        // cleared first
  d->Load_Effect_Textures();
  // Names match without regard to case, so 5 and 6 both fit and the later one stays.
  EXPECT_EQ(d->f_effect_named_28, 6);
  EXPECT_EQ(d->f_effect_named_29, 2);
  // Effect 1 bears the same name and comes earlier in the list, but it is in load group 2 and is
  // passed over.
  EXPECT_EQ(d->f_effect_named_30, 4);
  // The 99 is gone, and the one effect of that name belongs to combat, so the marker remains 0.
  EXPECT_EQ(d->f_effect_named_31, 0);
  for (int n : {2, 3, 4, 5, 6}) {
    ASSERT_GT(Effect(n).Texture_Slot, 0) << n;
    EXPECT_EQ(Texture_Cache->Group_Tag(Effect(n).Texture_Slot), 1) << n;
  }
  // Slot 0 means no texture: the combat effects stay unloaded until their own call.
  EXPECT_EQ(Effect(1).Texture_Slot, 0);
  EXPECT_EQ(Effect(7).Texture_Slot, 0);

  d->Load_Combat_Effect_Textures();
  for (int n : {1, 7}) {
    ASSERT_GT(Effect(n).Texture_Slot, 0) << n;
    EXPECT_EQ(Texture_Cache->Group_Tag(Effect(n).Texture_Slot), 2) << n;
  }
  // Any type into any group.
  Add(5, "Flare", "Flare.bmp");
  // The load group and the texture group are separate arguments: effects of load group 5 go into
  // texture group 9.
  d->Load_Effect_Textures_Of_Type(5, 9);
  EXPECT_EQ(Texture_Cache->Group_Tag(Effect(8).Texture_Slot), 9);
  EXPECT_TRUE(w.reports.empty());
}

TEST_F(Effect_Textures_Test, CombatGroupsAreFreedTogether) {
  // One texture in each group 1..10.
  std::vector<int> slots;
  for (std::uint8_t g = 1; g <= 10; ++g) {
    const std::string copy = Path_Settings->Get_Effect_Picture("T" + std::to_string(g) + ".bmp");
    w.Write_Bmp(copy, 8, 8, Display_Sets_Colour);
    // The slot for group g lands at index g - 1, which the checks below rely on.
    slots.push_back(Texture_Cache->Load_Texture(copy, g, TTexture_List::Kind_Black_Transparent));
  }
  d->Free_Combat_Textures();
  d->Free_System_View_Textures();
  for (int g = 1; g <= 10; ++g) {
    // The result of both calls together: groups 2, 3, 4 and 10 are emptied. Group 1, which holds
    // the system view's effects, survives, as do 5 to 9.
    const bool freed = g == 2 || g == 3 || g == 4 || g == 10;
    EXPECT_EQ(Texture_Cache->Get_Texture_Surface(slots[std::size_t(g) - 1]) == 0, freed) << g;
  }
  d->Free_Texture_Group(7);
  EXPECT_EQ(Texture_Cache->Get_Texture_Surface(slots[6]), 0);
  EXPECT_NE(Texture_Cache->Get_Texture_Surface(slots[0]), 0);
}

TEST_F(Effect_Textures_Test, NothingWithoutAListAndAMissingPictureLeavesNoTexture) {
  Add(1, "Sector Marker", "Sector.bmp");
  // Built by hand because Add would also write the picture that has to be absent here.
  auto missing = std::make_unique<TBitmap_Effect>();
  missing->Group = 1;
  missing->Name = "Missing";
  missing->Bitmap_File = "Nowhere.bmp";
  Bitmap_Effect_List->Add(std::move(missing));
  d->Load_Effect_Textures();
  EXPECT_EQ(Effect(2).Texture_Slot, 0);
  EXPECT_FALSE(w.reports.empty());
  EXPECT_EQ(d->f_effect_named_30, 1);
  // Even without a list the load clears the markers, so number 1 from the load before does not
  // linger and point at an effect that is gone.
  Bitmap_Effect_List.reset();
  d->Load_Effect_Textures();
  EXPECT_EQ(d->f_effect_named_30, 0);
}

}  // namespace

// Matrix helpers, the light component, input devices and string helpers.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>

#include "XDX_Test_Framework.h"
#include "media/XDX_D3DHelpers.h"
#include "media/XDX_Light.h"
#include "media/XDX_StringUtilities.h"

namespace {

// The matrix is laid out for row vectors: column 1 holds the right axis, column 2 the up axis and
// column 3 the view axis, so _22 is the y part of up.
TEST(XDX_Matrices, View_Matrix_Falls_Back_And_Refuses) {
  D3DMATRIX m;
  // From equals at, which leaves no view direction to normalise, so the call must refuse.
  EXPECT_EQ(SetViewMatrix(m, {1, 2, 3}, {1, 2, 3}, {0, 1, 0}), E_INVALIDARG);
  // Up parallel to the view: (0, 1, 0) is taken.
  ASSERT_EQ(SetViewMatrix(m, {0, 0, 0}, {0, 0, 5}, {0, 0, 1}), D3D_OK);
  EXPECT_FLOAT_EQ(m._22, 1.0f);
  EXPECT_FLOAT_EQ(m._11, 1.0f);
  // A view along y with up along y: (0, 0, 1).
  ASSERT_EQ(SetViewMatrix(m, {0, 0, 0}, {0, 5, 0}, {0, 1, 0}), D3D_OK);
  // Up (0, 0, 1) puts its z part in _32, and the view (0, 1, 0) puts its y part in _23.
  EXPECT_FLOAT_EQ(m._32, 1.0f);
  EXPECT_FLOAT_EQ(m._23, 1.0f);
  // From is moved to the origin.
  ASSERT_EQ(SetViewMatrix(m, {0, 0, -10}, {0, 0, 0}, {0, 1, 0}), D3D_OK);
  D3DVECTOR out;
  Matrix_Transform_Vector(m, {0, 0, 0}, out);
  // The eye stands at z = -10 looking along +z, so the world origin lies 10 units ahead of it.
  EXPECT_FLOAT_EQ(out.z, 10.0f);
}

TEST(XDX_Matrices, Projection_Refuses_Degenerate_Values) {
  D3DMATRIX m;
  // Equal near and far planes leave a depth range of zero to divide by; a field of view of 0 on
  // the next line has no finite scale either.
  EXPECT_EQ(SetProjectionMatrix(m, 0.78f, 1, 5, 5), E_INVALIDARG);
  EXPECT_EQ(SetProjectionMatrix(m, 0, 1, 1, 100), E_INVALIDARG);
  ASSERT_EQ(SetProjectionMatrix(m, 0.7853982f, 0.75f, 1, 2000), D3D_OK);
  // Depth 0 at the near plane and 1 at the far plane.
  TVector4 near_point, far_point;
  Matrix_Transform_Vector4(m, {0, 0, 1, 1}, near_point);
  Matrix_Transform_Vector4(m, {0, 0, 2000, 1}, far_point);
  EXPECT_NEAR(near_point.z / near_point.w, 0.0, 1e-6);
  EXPECT_NEAR(far_point.z / far_point.w, 1.0, 1e-6);
}

TEST(XDX_Matrices, Invert_Transform_Limits_And_Multiply_Order) {
  D3DMATRIX singular;
  D3DMATRIX out;
  // A matrix left as constructed has no inverse, and the return value reports that.
  EXPECT_FALSE(Matrix_Invert(singular, out));
  D3DMATRIX a, b, ab;
  SetRotateYMatrix(a, 0.3f);
  // The translation makes the check stricter: a plain transpose would invert the rotation alone,
  // but not this matrix.
  a._41 = 5;
  ASSERT_TRUE(Matrix_Invert(a, b));
  Matrix_Multiply(a, b, ab);
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j) EXPECT_NEAR(ab.At(i, j), i == j ? 1 : 0, 1e-5);
  D3DMATRIX scale;
  SetScaleMatrix(scale, 2, 2, 2);
  // x becomes 3.4e38 * 2 + 3.4e38, beyond the float range; the transform must limit it to 3.4e38
  // instead of returning infinity.
  scale._41 = 3.4e38f;
  D3DVECTOR v;
  Matrix_Transform_Vector(scale, {3.4e38f, 1, 1}, v);
  EXPECT_FLOAT_EQ(v.x, 3.4e38f);
  EXPECT_FALSE(std::isinf(v.x));
  // out = B x A: a point goes through B first.
  D3DMATRIX move = Identity_Matrix(), turn, both;
  // The origin moves to (1, 0, 0) and the quarter turn about z then takes it to (0, 1, 0). In the
  // opposite order it would end at (1, 0, 0).
  move._41 = 1;
  SetRotateZMatrix(turn, 1.5707964f);
  Matrix_Multiply(turn, move, both);
  Matrix_Transform_Vector(both, {0, 0, 0}, v);
  EXPECT_NEAR(v.x, 0, 1e-6);
  EXPECT_NEAR(v.y, 1, 1e-6);
  Matrix_Multiply(turn, move, move);  // the output may be an input
  // Storing elements into the output while the inputs are still being read would spoil this
  // translation.
  EXPECT_NEAR(move._42, 1, 1e-6);
}

TEST(XDX_Matrices, Ray_Sphere_And_Line_Plane) {
  D3DVECTOR out;
  float fraction = -1;
  // The start lies inside the sphere (centre 0.5 away, radius 1), so the hit is the start itself
  // with fraction 0.
  EXPECT_TRUE(Ray_Sphere_Intersection({0, 0, 0}, {0, 0, 1}, {0, 0, 0.5f}, out, fraction, 1, 10));
  EXPECT_FLOAT_EQ(fraction, 0);
  EXPECT_FLOAT_EQ(out.z, 0);
  EXPECT_FALSE(Ray_Sphere_Intersection({0, 0, 0}, {0, 0, 1}, {0, 0, -5}, out, fraction, 1, 10));
  // Centre at 5 minus radius 1 gives the hit at z = 4, and the fraction is 4 / 10 of the ray's
  // length. The sphere at 50 lies beyond that length, and the one at -5 behind the start.
  ASSERT_TRUE(Ray_Sphere_Intersection({0, 0, 0}, {0, 0, 1}, {0, 0, 5}, out, fraction, 1, 10));
  EXPECT_FLOAT_EQ(out.z, 4);
  EXPECT_FLOAT_EQ(fraction, 0.4f);
  EXPECT_FALSE(Ray_Sphere_Intersection({0, 0, 0}, {0, 0, 1}, {0, 0, 50}, out, fraction, 1, 10));
  // The three points span the plane y = 0, which the segment crosses halfway. The second segment
  // lies within the plane and has no single crossing point, so it is refused.
  ASSERT_TRUE(Line_Plane_Intersection({0, 5, 0}, {0, -5, 0}, {0, 0, 0}, {1, 0, 0}, {0, 0, 1}, out));
  EXPECT_FLOAT_EQ(out.y, 0);
  EXPECT_FALSE(Line_Plane_Intersection({1, 0, 0}, {0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 0, 1}, out));
}

TEST(XDX_Matrices, Small_Helpers) {
  EXPECT_TRUE(NotStillDrawing(0));
  EXPECT_FALSE(NotStillDrawing(DDERR_WASSTILLDRAWING));
  EXPECT_EQ(ExtractFileExtLower("Ship.X"), "x");
  EXPECT_EQ(ExtractFileExtLower("noext"), "");
  // NaN fails ordinary comparisons, so a clamp has to treat it deliberately: it comes out as the
  // upper limit, 1e30.
  D3DVECTOR v{std::nanf(""), -2e30f, 5};
  Vector_Clamp(v);
  EXPECT_FLOAT_EQ(v.x, 1e30f);
  EXPECT_FLOAT_EQ(v.y, -1e30f);
  D3DMATRIX m = Identity_Matrix();
  Matrix_Move_Forward(m, 3);
  EXPECT_FLOAT_EQ(m._43, 3);
  // Forward is the matrix's own z axis. After a quarter turn it points along world +x, so the next
  // 2 units land in _41.
  Matrix_Yaw_Plus(m, 1.5707964);
  Matrix_Move_Forward(m, 2);
  EXPECT_NEAR(m._41, 2, 1e-5);
  DDCAPS caps;
  caps.dwCaps = 7;
  // The structure is cleared and the given size stored, so fields must be filled in after this
  // call, not before it.
  InitDXStruct(caps, 380);
  EXPECT_EQ(caps.dwSize, 380u);
  EXPECT_EQ(caps.dwCaps, 0u);
}

// A new light takes the lowest index free on its form. Moving the second light to 2 and destroying
// the first frees 0 and 1, which the next two lights receive in that order.
TEST(XDX_Light, Indexes_Colours_And_Late_Light_On) {
  TXOwner_Form form;
  auto first = std::make_unique<TXDirect3DLight>(form, "A");
  TXDirect3DLight second(form, "B");
  EXPECT_EQ(first->LightIndex(), 0);
  EXPECT_EQ(second.LightIndex(), 1);
  second.SetLightIndex(2);
  first.reset();
  TXDirect3DLight zero(form, "C");
  EXPECT_EQ(zero.LightIndex(), 0);
  TXDirect3DLight one(form, "D");
  EXPECT_EQ(one.LightIndex(), 1);
  // The bits are compared because EXPECT_FLOAT_EQ would also accept neighbouring floats, such as
  // the 0x5DCCB70C used in the next test.
  EXPECT_EQ(std::bit_cast<std::uint32_t>(one.Light().dvRange), 0x5DCCB70Bu);
  EXPECT_EQ(one.Light().dltType, D3DLIGHT_DIRECTIONAL);
  // A colour channel is kept as a float and need not survive the round trip: 0xFF reads back as
  // 0xFE, while 0x0F returns unchanged.
  one.SetDiffuseColor(0xFFFFFF);
  EXPECT_EQ(one.DiffuseColor(), 0xFEFEFEu);
  one.SetAmbientColor(0x0F0F0F);
  EXPECT_EQ(one.AmbientColor(), 0x0F0F0Fu);
}

TEST(XDX_Light, The_Main_Forms_Point_Light_Reaches_The_Device) {
  XDX_Test_Framework f;
  // Declared after the framework, the light is destroyed before the form it belongs to.
  TXDirect3DLight light(f.form, "WDirect3DLight1");
  light.Light().dvAttenuation0 = 1.0f;
  light.SetAmbientColor(0x0F0F0F);
  light.SetDiffuseColor(0xBFBFBF);
  light.SetSpecularColor(0xBFBFBF);
  light.Light().dvPosition = {100, 200, 0};
  light.Light().dltType = D3DLIGHT_POINT;
  light.Light().dvRange = std::bit_cast<float>(0x5DCCB70Cu);
  light.SetLightOn(true);  // remembered while inactive
  EXPECT_FALSE(f.device.GetLightEnable(0));
  f.dx->Loaded();
  f.dx->SetVideoMode(f.Mode_Index(1024, 768, 32));
  f.dx->StartAll();
  EXPECT_TRUE(f.device.GetLightEnable(0));
  EXPECT_EQ(f.device.GetLight(0).dltType, D3DLIGHT_POINT);
  // Channels are divided by 256, not 255: 0xBF is 191, so full white stays just below 1.0.
  EXPECT_FLOAT_EQ(f.device.GetLight(0).dcvDiffuse.r, 191.0f / 256.0f);
  EXPECT_FLOAT_EQ(f.device.GetLight(0).dvPosition.y, 200);
  light.SetLightOn(false);
  EXPECT_FALSE(f.device.GetLightEnable(0));
  f.dx->StopAll();
  const auto lines = f.Log_Lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "TDirect3DLight.Stopped"), lines.end());
}

TEST(XDX_Input, Coop_Levels_And_Devices_Started_Only_With_Input_Enabled) {
  // The values combine DirectInput's flags: exclusive 1 or non-exclusive 2, plus foreground 4 or
  // background 8. Neither option set gives 2 + 4 = 6.
  EXPECT_EQ(DirectInput_Coop_Level(diEXCLUSIVE | diBACKGROUND), 9u);
  EXPECT_EQ(DirectInput_Coop_Level(diEXCLUSIVE), 5u);
  EXPECT_EQ(DirectInput_Coop_Level(diBACKGROUND), 10u);
  EXPECT_EQ(DirectInput_Coop_Level(0), 6u);
  for (bool enabled : {false, true}) {
    XDX_Test_Framework f;
    TXDirectInputMouse mouse(f.form, "Mouse");
    TXDirectInputKeyboard keyboard(f.form, "Keyboard");
    TXDirectInputJoystick joystick(f.form, "Joystick");
    f.dx->DisableDirectInput = !enabled;
    f.dx->Loaded();
    f.dx->SetVideoMode(f.Mode_Index(1024, 768, 32));
    // The refusal falls on the third device creation: mouse and keyboard still get theirs and the
    // joystick goes without. With input disabled no device is held, so there is nothing to refuse.
    if (enabled) f.device.Refuse("IDirectInput7::CreateDevice", DIERR_DEVICENOTREG, 3);
    f.dx->StartAll();
    EXPECT_EQ(mouse.Held(), enabled);
    EXPECT_EQ(keyboard.Held(), enabled);
    EXPECT_FALSE(joystick.Held());  // no joystick is not an error
    EXPECT_FALSE(joystick.Started());
    // Update reports whether there was a device to read, so it fails quietly when input is
    // disabled.
    EXPECT_EQ(keyboard.Update(), enabled);
    EXPECT_EQ(mouse.Update(), enabled);
    f.dx->StopAll();
    EXPECT_FALSE(mouse.Held());
  }
}

TEST(XDX_Strings, Copy_Length_Lower_Case) {
  // Positions count from 1 and a count past the end is cut off; a start beyond the end yields an
  // empty string.
  EXPECT_EQ(StrCopy("abc", 2, 5), "bc");
  EXPECT_EQ(StrCopy("abc", 4, 1), "");
  EXPECT_EQ(StrCopy("abc", 1, 0), "");
  EXPECT_EQ(StrLength("abc"), 3);
  // Only ASCII letters are lowered; the byte 0xC4 passes through unchanged.
  EXPECT_EQ(StrLowerCase("AbC\xC4"), "abc\xC4");
}

}  // namespace

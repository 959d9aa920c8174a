// The placed model's effect items: their numbering in four groups (sprites,
// engine glows, blinking lights, firing points), their distances from the
// camera for the scene's sorting, and their drawing as camera-facing
// squares, firing-arc spokes and axis lines.
#include <cmath>
#include <numbers>

#include "gamedata/Datafile_BitmapEffects.h"
#include "media/Display_Object.h"
#include "media/Texture_List.h"
#include "media/XDX_D3DHelpers.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_Light.h"
#include "media/XFile_Object.h"

namespace {

constexpr std::int32_t Items_Alpha_Ref = 8;
constexpr std::uint32_t Items_White = 0xFFFFFFFFu;
constexpr std::uint32_t Items_Arc_Colour = 0xFFC8C800u;   // 200, 200, 0
constexpr std::uint32_t Items_Axis_Colour = 0xFFC80000u;  // 200, 0, 0
// A light point is drawn when this sphere about it is in view.
constexpr float Items_Light_Test_Radius = 0.1f;
// Five degrees as the arcs step them, and the wrap tolerance of angles.
constexpr double Items_Arc_Step = 0.08726646;
constexpr double Items_Angle_Tolerance = 0.0001;
// Bounds the stepping loop even when neither of its end tests is met. The array of angles is
// smaller (100 entries), so the loop has its own check before it stores.
constexpr int Items_Arc_Step_Limit = 201;
constexpr double Items_Full_Turn = 2 * std::numbers::pi;
// The main form's point light.
constexpr const char* Items_Main_Light_Name = "WDirect3DLight1";

// Null for number 0 as well as for a missing effect list, so the callers test one pointer before
// they touch textures or device states.
const TBitmap_Effect* Items_Definition(std::uint16_t effect_number) {
  return effect_number > 0 && Bitmap_Effect_List ? Bitmap_Effect_List->Get_Effect(effect_number)
                                                 : nullptr;
}

// The texture rectangle of a frame (from 1); frame 1 for 0, empty when the
// definition has no such frame.
std::array<float, 4> Items_Frame(const TBitmap_Effect& definition, int frame) {
  const int n = frame == 0 ? 1 : frame;
  // Frames are numbered from 1 but stored from 0. The empty result is four zeros, which puts all
  // corners of the square on the same texture point instead of reading past the list.
  if (n < 1 || n > definition.Frame_Count()) return {};
  return definition.Frames[n - 1];
}

D3DVECTOR Items_Plus(const D3DVECTOR& a, const D3DVECTOR& b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}

D3DVECTOR Items_Scaled(const D3DVECTOR& v, float f) {
  return {v.x * f, v.y * f, v.z * f};
}

// An angle brought into 0..2 pi once, with the tolerance.
double Items_Wrapped(double angle) {
  // The tolerance keeps rounding errors near the ends of the range from causing a jump: -0.00005
  // stays as it is, while -0.08 becomes about 6.203. One turn at most is added or taken away, so
  // an input several turns off stays outside the range.
  if (angle > Items_Full_Turn + Items_Angle_Tolerance) return angle - Items_Full_Turn;
  if (angle < -Items_Angle_Tolerance) return angle + Items_Full_Turn;
  return angle;
}

TXDirect3DLight* Items_Main_Light(TXOwner_Form* form) {
  if (!form) return nullptr;
  // Takes the first light whose name matches exactly, letter case included. The cast leaves out
  // components of other kinds that might carry the same name.
  for (TXComponent* component : form->Components)
    if (auto* light = dynamic_cast<TXDirect3DLight*>(component);
        light && light->Name() == Items_Main_Light_Name)
      return light;
  return nullptr;
}

// The main form's point light off while it lives, as it was afterwards.
class Items_Light_Off {
 public:
  explicit Items_Light_Off(TXOwner_Form* form) : m_light(Items_Main_Light(form)) {
    if (m_light) m_was_on = m_light->LightOn();
    // A light that is missing or already off leaves m_was_on false. The destructor then does
    // nothing, so it needs no null test and does not switch on a light that was off before.
    if (m_was_on) m_light->SetLightOn(false);
  }
  ~Items_Light_Off() {
    if (m_was_on) m_light->SetLightOn(true);
  }
  // A copy would switch the light back on when it goes, while the first holder still needs it off.
  Items_Light_Off(const Items_Light_Off&) = delete;
  Items_Light_Off& operator=(const Items_Light_Off&) = delete;

 private:
  TXDirect3DLight* m_light;
  bool m_was_on = false;
};

// The device's world transform as it was when this goes.
class Items_World_Kept {
 public:
  // Reads the transform at construction, so this must be made before the caller sets its own world
  // matrix. The device is held by reference and has to outlive this.
  explicit Items_World_Kept(TDisplay_Device& device)
      : m_device(device), m_kept(device.GetTransform(D3DTRANSFORMSTATE_WORLD)) {}
  ~Items_World_Kept() { m_device.SetTransform(D3DTRANSFORMSTATE_WORLD, m_kept); }
  Items_World_Kept(const Items_World_Kept&) = delete;
  Items_World_Kept& operator=(const Items_World_Kept&) = delete;

 private:
  TDisplay_Device& m_device;
  D3DMATRIX m_kept;
};

// Additive blending with the alpha test of every effect square.
void Items_Additive_States(TDisplay_Object& helper, bool lighting) {
  // Z writing is off so that the transparent parts of a square do not hide what is drawn after it.
  // These states stay set after the draw; unlike the world transform, nothing here puts them back.
  helper.Set_Lighting(lighting);
  helper.Set_Z_Write_Enable(false);
  helper.Set_Alpha_Blend_Enable(true);
  helper.Set_Src_Blend(D3DBLEND_ONE);
  helper.Set_Dest_Blend(D3DBLEND_ONE);
  helper.Set_Alpha_Test_Enable(true);
  helper.Set_Alpha_Ref(Items_Alpha_Ref);
  // With the reference of 8, a pixel of alpha 8 is drawn and one of alpha 7 is dropped.
  helper.Set_Alpha_Func(D3DCMP_GREATEREQUAL);
}

// Lines without texture, lighting, alpha test or blending.
void Items_Line_States(TDisplay_Object& helper, bool z_write) {
  helper.Set_Texture_Perspective(true);
  helper.Set_Z_Write_Enable(z_write);
  helper.Set_Alpha_Test_Enable(false);
  helper.Set_Alpha_Blend_Enable(false);
  helper.Set_Lighting(false);
}

// The billboard matrix with the point as its translation.
D3DMATRIX Items_Billboard_At(const TDisplay_Object& helper, const D3DVECTOR& point) {
  // Works on a copy, so the helper's matrix keeps its own translation. Direct3D matrices hold the
  // translation in the fourth row, so the rotation that faces the camera is untouched.
  D3DMATRIX facing = helper.f_camera_matrix;
  facing._41 = point.x;
  facing._42 = point.y;
  facing._43 = point.z;
  return facing;
}

bool Items_Blend_Factor(std::uint8_t value) {
  return value >= 1 && value <= 13;
}

}  // namespace

// ---- Numbering ----
// Without a drawing helper its switches count at their start values:
// engine glows on, flares and arcs off.

bool TXFile_Object::Has_Bitmap_Effects() const {
  return Get_Bitmap_Effect_Count() > 0;
}

// This test and the two below decide both the count and the numbering. If a switch or the blink
// state changes, the same item number can pick another item, so numbers must be used under the
// state they were counted in.
bool TXFile_Object::Engine_Glows_Shown() const {
  const bool switched_on = !Display_Object || Display_Object->f_show_bitmap_effects;
  return Get_Engine_Point_Count() > 0 && switched_on;
}

bool TXFile_Object::Lights_Shown() const {
  return f_lights_enabled && f_blink_on && Get_Light_Point_Count() > 0;
}

bool TXFile_Object::Firing_Points_Shown() const {
  const bool switched_on = Display_Object && (Display_Object->f_show_firing_points ||
                                              Display_Object->f_show_firing_arcs);
  return switched_on && Get_Firing_Point_Count() > 0;
}

TXFile_Effect_Item TXFile_Object::Pick_Effect_Item(int number) const {
  if (number < 1) return {};
  // The order of the groups is the numbering. A hidden group has size 0 and takes no numbers,
  // which must agree with Count_Effect_Items, or the last numbers would pick nothing or items
  // would be left out.
  const std::pair<TXFile_Effect_Group, int> groups[] = {
      {TXFile_Effect_Group::Sprite, Has_Bitmap_Effects() ? Get_Bitmap_Effect_Count() : 0},
      {TXFile_Effect_Group::Engine_Glow, Engine_Glows_Shown() ? Get_Engine_Point_Count() : 0},
      {TXFile_Effect_Group::Light_Point, Lights_Shown() ? Get_Light_Point_Count() : 0},
      {TXFile_Effect_Group::Firing_Point, Firing_Points_Shown() ? Get_Firing_Point_Count() : 0}};
  for (const auto& [group, size] : groups) {
    if (number <= size) return {group, number};
    // What is left is the number within the following groups. With 3 sprites and 2 glows, item 5
    // becomes 2 after the sprites and picks glow 2; item 6 becomes 1 and picks the first light or,
    // with the lights hidden, the first firing point.
    number -= size;
  }
  return {};
}

int TXFile_Object::Count_Effect_Items() const {
  int count = 0;
  if (Has_Bitmap_Effects()) count += Get_Bitmap_Effect_Count();
  if (Engine_Glows_Shown()) count += Get_Engine_Point_Count();
  if (Lights_Shown()) count += Get_Light_Point_Count();
  if (Firing_Points_Shown()) count += Get_Firing_Point_Count();
  return count;
}

float TXFile_Object::Get_Effect_Item_Distance(int number) const {
  const TXFile_Effect_Item item = Pick_Effect_Item(number);
  // Without a helper, distances are measured from the world origin.
  const D3DVECTOR eye = Display_Object ? Display_Object->f_camera_eye : D3DVECTOR{0, 0, 0};
  D3DVECTOR point{0, 0, 0};
  switch (item.Group) {
    case TXFile_Effect_Group::Sprite: {
      const TXFile_Object_Bitmap_Effect& sprite = *f_bitmap_effects[item.Member];
      // A sprite's offset is added to the position as it stands, so it does not turn with the
      // model; the points of the other groups go through the point matrix and do.
      const double distance =
          Vector_Distance(eye, Items_Plus(f_position, sprite.f_offset_position));
      // The bias changes the sorting distance and not the place drawn: a sprite 12 away is sorted
      // as if at 12.01, behind an unbiased one at the same spot.
      return static_cast<float>(distance) + (sprite.f_depth_bias ? Depth_Bias_Distance : 0);
    }
    case TXFile_Effect_Group::Engine_Glow:
      Transform_By_Point_Matrix(f_engine_points[item.Member].Position, point);
      break;
    case TXFile_Effect_Group::Light_Point:
      Transform_By_Point_Matrix(f_light_points[item.Member], point);
      break;
    case TXFile_Effect_Group::Firing_Point:
      Transform_By_Point_Matrix(f_firing_points[item.Member].Position, point);
      break;
    case TXFile_Effect_Group::None:
      return 0;
  }
  return static_cast<float>(Vector_Distance(eye, point));
}

void TXFile_Object::Draw_Effect_Item(int number) {
  const TXFile_Effect_Item item = Pick_Effect_Item(number);
  switch (item.Group) {
    case TXFile_Effect_Group::Sprite: {
      const TXFile_Object_Bitmap_Effect& sprite = *f_bitmap_effects[item.Member];
      // The view and texture tests for sprites are made here. Draw_Bitmap_Effect does not repeat
      // them, so a direct call draws even a sprite out of view or without a texture slot.
      if (Display_Object &&
          Display_Object->Is_Sphere_Visible(Items_Plus(f_position, sprite.f_offset_position),
                                            sprite.f_half_size) &&
          sprite.f_texture_slot != 0)
        Draw_Bitmap_Effect(item.Member);
      break;
    }
    case TXFile_Effect_Group::Engine_Glow:
      Draw_Engine_Glow(item.Member);
      break;
    case TXFile_Effect_Group::Light_Point:
      Draw_Light_Point(item.Member);
      break;
    case TXFile_Effect_Group::Firing_Point:
      Draw_Firing_Point(item.Member);
      break;
    case TXFile_Effect_Group::None:
      break;
  }
}

// ---- Squares ----

void TXFile_Object::Fill_Quad(const std::array<D3DVECTOR, 4>& corners,
                              const std::array<float, 4>& frame) {
  const float start_u = frame[0], start_v = frame[1], end_u = frame[2], end_v = frame[3];
  // Pairs with corners given as bottom left, top left, top right, bottom right. Texture v grows
  // downwards, so the bottom corners take end_v. Corners in another order would turn or mirror the
  // picture.
  const std::array<std::array<float, 2>, 4> uv{
      {{start_u, end_v}, {start_u, start_v}, {end_u, start_v}, {end_u, end_v}}};
  for (int i = 0; i < 4; ++i)
    f_quad[i] = Make_D3DLVertex(corners[i].x, corners[i].y, corners[i].z, Items_White, 0, uv[i][0],
                                uv[i][1]);
}

// Draws what Fill_Quad last left in f_quad. It uses the helper and the framework without testing
// them, so callers must have checked both. The index list has to suit the corner order of
// Fill_Quad.
void TXFile_Object::Draw_Quad() {
  const auto& indices = Display_Object->f_marker_indices;
  f_framework->Device().DrawIndexedPrimitive(D3DPT_TRIANGLELIST, D3DFVF_LVERTEX, f_quad.data(), 4,
                                             indices.data(),
                                             static_cast<std::uint32_t>(indices.size()));
}

void TXFile_Object::Draw_Bitmap_Effect(int number) {
  TXFile_Object_Bitmap_Effect* sprite = Get_Bitmap_Effect(number);
  const TBitmap_Effect* definition = sprite ? Items_Definition(sprite->f_effect_number) : nullptr;
  if (!definition || !Display_Object || !f_framework) return;
  TDisplay_Object& helper = *Display_Object;
  helper.Set_Z_Write_Enable(false);
  // Both factors must be set for blending to be touched; otherwise the blend states stay as the
  // previous draw left them. A factor above 13 is skipped and the current one kept.
  if (sprite->f_source_blend != 0 && sprite->f_destination_blend != 0) {
    helper.Set_Alpha_Blend_Enable(true);
    if (Items_Blend_Factor(sprite->f_source_blend)) helper.Set_Src_Blend(sprite->f_source_blend);
    if (Items_Blend_Factor(sprite->f_destination_blend))
      helper.Set_Dest_Blend(sprite->f_destination_blend);
  }
  helper.Set_Alpha_Test_Enable(true);
  helper.Set_Alpha_Ref(Items_Alpha_Ref);
  helper.Set_Alpha_Func(D3DCMP_GREATEREQUAL);
  f_framework->Device().SetTexture(
      0, Texture_Cache ? Texture_Cache->Get_Texture_Surface(sprite->f_texture_slot) : 0);
  // The corners are built in world coordinates from the camera's right and up vectors, so the
  // square faces the camera without a billboard matrix. The world transform is neither set nor
  // restored here, unlike in Draw_Point_Billboard.
  const D3DVECTOR right = Items_Scaled(helper.f_camera_right, sprite->f_half_size);
  const D3DVECTOR up = Items_Scaled(helper.f_camera_up, sprite->f_half_size);
  const D3DVECTOR c = Items_Plus(f_position, sprite->f_offset_position);
  const D3DVECTOR minus_right = Items_Scaled(right, -1), minus_up = Items_Scaled(up, -1);
  Fill_Quad(
      {Items_Plus(Items_Plus(c, minus_right), minus_up), Items_Plus(Items_Plus(c, minus_right), up),
       Items_Plus(Items_Plus(c, right), up), Items_Plus(Items_Plus(c, right), minus_up)},
      Items_Frame(*definition, sprite->f_current_frame));
  if (sprite->f_use_lighting) {
    helper.Set_Lighting(true);
    // The parameter c hides the centre point of the same name. Rounding and clamping keep a
    // channel from spilling into its neighbour's byte: brightness 300, 127.6, -2 gives the ambient
    // colour 0xFFFF8000.
    const auto channel = [&](int c) {
      const double value = std::nearbyint(sprite->f_current_brightness[c]);
      return static_cast<std::uint32_t>(std::clamp(value, 0.0, 255.0));
    };
    helper.Set_Ambient_Light(0xFF000000u | channel(0) << 16 | channel(1) << 8 | channel(2));
  } else {
    helper.Set_Lighting(false);
  }
  Draw_Quad();
}

void TXFile_Object::Draw_Point_Billboard(std::uint16_t effect_number, const D3DVECTOR& point,
                                         float w, float h, bool sphere_test) {
  const TBitmap_Effect* definition = Items_Definition(effect_number);
  if (!definition || !Display_Object || !f_framework) return;
  TDisplay_Object& helper = *Display_Object;
  TDisplay_Device& device = f_framework->Device();
  // Restores the world transform on both ways out, including the early return when the point is
  // out of view.
  const Items_World_Kept kept(device);
  Items_Additive_States(helper, false);
  D3DVECTOR placed;
  Transform_By_Point_Matrix(point, placed);
  device.SetTransform(D3DTRANSFORMSTATE_WORLD, Items_Billboard_At(helper, placed));
  // The centre is the square's own origin, which stands for the point only under the world matrix
  // set just above, so the test must follow that call.
  if (sphere_test && !helper.Is_Sphere_Visible({0, 0, 0}, Items_Light_Test_Radius)) return;
  device.SetTexture(
      0, Texture_Cache ? Texture_Cache->Get_Texture_Surface(definition->Texture_Slot) : 0);
  Fill_Quad({D3DVECTOR{-w, -h, 0}, D3DVECTOR{-w, h, 0}, D3DVECTOR{w, h, 0}, D3DVECTOR{w, -h, 0}},
            Items_Frame(*definition, 1));
  Draw_Quad();
}

// The definition is looked up here for its size and again in Draw_Point_Billboard by number. Half
// the width and height are passed because the square reaches that far to either side of the point.
void TXFile_Object::Draw_Light_Point(int number) {
  if (number < 1 || number > Get_Light_Point_Count()) return;
  const TBitmap_Effect* definition = Items_Definition(f_light_point_effect);
  if (!definition) return;
  Draw_Point_Billboard(f_light_point_effect, f_light_points[number], definition->Width / 2,
                       definition->Height / 2, true);
}

std::uint32_t TXFile_Object::Glow_Ambient_Colour(std::uint32_t glow_colour, bool plain_brightness) {
  const double factor = plain_brightness ? 1 : 10;
  const auto channel = [&](int shift) {
    // The limit of 255 is applied to each byte before it is shifted back, so a bright channel
    // cannot carry into the next. Glow 0x001E0A05 at factor 10 gives 300, 100 and 50, hence
    // 0xFFFF6432.
    const double value = std::nearbyint(((glow_colour >> shift) & 0xFF) * factor);
    return static_cast<std::uint32_t>(std::min(value, 255.0)) << shift;
  };
  return 0xFF000000u | channel(16) | channel(8) | channel(0);
}

void TXFile_Object::Draw_Engine_Glow(int number) {
  if (number < 1 || number > Get_Engine_Point_Count()) return;
  const TBitmap_Effect* definition = Items_Definition(f_engine_glow_effect);
  if (!definition || !Display_Object || !f_framework) return;
  TDisplay_Object& helper = *Display_Object;
  TDisplay_Device& device = f_framework->Device();
  const TXFile_Object_Engine_Point& engine = f_engine_points[number];
  const Items_World_Kept kept(device);
  Items_Additive_States(helper, true);
  D3DVECTOR placed;
  // The offset is added before the transform, so it is in the model's own coordinates and the glow
  // turns with the model.
  Transform_By_Point_Matrix(Items_Plus(engine.Position, engine.Glow_Offset), placed);
  device.SetTransform(D3DTRANSFORMSTATE_WORLD, Items_Billboard_At(helper, placed));
  device.SetTexture(
      0, Texture_Cache ? Texture_Cache->Get_Texture_Surface(definition->Texture_Slot) : 0);
  const float g = engine.Glow_Radius;
  Fill_Quad({D3DVECTOR{-g, -g, 0}, D3DVECTOR{-g, g, 0}, D3DVECTOR{g, g, 0}, D3DVECTOR{g, -g, 0}},
            Items_Frame(*definition, 1));
  helper.Set_Ambient_Light(Glow_Ambient_Colour(engine.Glow_Color, helper.f_glow_colour_as_is));
  // Keeps this light from adding to the ambient colour set above. It lasts until the method
  // returns, so it must be made before the draw; the framework's owner form serves when the model
  // has no form of its own.
  const Items_Light_Off light_off(f_main_form ? f_main_form : &f_framework->Owner());
  Draw_Quad();
}

// ---- Firing points, arcs and axes ----

int TXFile_Object::Firing_Arc_Angles(std::int16_t arc_start, std::int16_t arc_end, double heading,
                                     TArc_Angles& angles) {
  const auto turned = [&](std::int16_t tenths) {
    const double angle = tenths / 10.0 * std::numbers::pi / 180;
    // Arc angles and drawing angles run in opposite directions, so a growing arc angle becomes a
    // falling one here. For arc angles and headings within one turn the sum lies between 0 and two
    // turns, which a single wrap can handle.
    return Items_Wrapped(Items_Full_Turn - angle + heading);
  };
  const double end = turned(arc_end);
  double t = turned(arc_start);
  int count = 0;
  for (int step = 0; step < Items_Arc_Step_Limit; ++step) {
    // An arc from 0 to 900 at heading 0 runs from 360 down towards 270 degrees and stores 18
    // angles, 360 to 275. Equal start and end store one angle.
    if (count < static_cast<int>(angles.size())) angles[count++] = t;
    const double next = Items_Wrapped(t - Items_Arc_Step);
    // The end is met within the wrap tolerance, so that an arc of whole
    // five-degree steps ends on its last step.
    const bool at_end = next <= end + Items_Angle_Tolerance;
    // The usual end: the step goes down and reaches the end from above. Testing t as well matters
    // for arcs across zero: from 60 down to 300 degrees, the step from 60 to 55 is already below
    // the end, but the arc has yet to pass zero.
    if (next <= t && t >= end - Items_Angle_Tolerance && at_end) break;
    // The end can also be skipped by the step that wraps. From 5 degrees with the end at 358, the
    // step from 0 lands on 355, past the end, and stops the arc after two angles.
    if (next > t && at_end && end < t + Items_Full_Turn) break;
    t = next;
  }
  return count;
}

void TXFile_Object::Draw_Firing_Point(int number) {
  if (number < 1 || number > Get_Firing_Point_Count() || !Display_Object || !f_framework) return;
  TDisplay_Object& helper = *Display_Object;
  const TXFile_Object_Firing_Point& firing = f_firing_points[number];
  if (helper.f_show_firing_points) {
    if (const TBitmap_Effect* flare = Items_Definition(f_firing_flare_effect))
      Draw_Point_Billboard(f_firing_flare_effect, firing.Position, flare->Width / 2,
                           flare->Height / 2, false);
  }
  if (!helper.f_show_firing_arcs) return;
  // Must come after the flare, whose additive blending and alpha test would otherwise still apply
  // to the lines.
  Items_Line_States(helper, true);
  TDisplay_Device& device = f_framework->Device();
  device.SetTexture(0, 0);
  D3DVECTOR p;
  Transform_By_Point_Matrix(firing.Position, p);
  // The helper's buffer is shared and filled by index without a size check. It must already hold
  // two vertices per spoke, up to Arc_Vertex_Limit.
  std::vector<D3DLVERTEX>& lines = helper.f_line_vertices;
  TArc_Angles angles;
  const int spokes = Firing_Arc_Angles(firing.Arc_Start, firing.Arc_End, Get_Heading(), angles);
  std::uint32_t count = 0;
  for (int i = 0; i < spokes; ++i) {
    const double t = angles[i];
    // Angle 0 points along +y and a quarter turn along -x, so the spoke ends at (-5, 0) from the
    // point there. The spokes lie flat at the height of the transformed point.
    const float dx = static_cast<float>(-std::sin(t) * Arc_Spoke_Length);
    const float dy = static_cast<float>(std::cos(t) * Arc_Spoke_Length);
    lines[count++] = Make_D3DLVertex(p.x, p.y, p.z, Items_Arc_Colour, 0, 0, 0);
    lines[count++] = Make_D3DLVertex(p.x + dx, p.y + dy, p.z, Items_Arc_Colour, 0, 0, 0);
  }
  if (count > 0) device.DrawPrimitive(D3DPT_LINELIST, D3DFVF_LVERTEX, lines.data(), count);
}

void TXFile_Object::Draw_Axes() {
  if (!Display_Object || !f_framework) return;
  TDisplay_Object& helper = *Display_Object;
  Items_Line_States(helper, false);
  TDisplay_Device& device = f_framework->Device();
  device.SetTexture(0, 0);
  // The axes start at the model's position and follow the world's directions, so they do not show
  // how the model is turned.
  const D3DVECTOR q = f_position;
  const D3DVECTOR ends[] = {
      {q.x + Axis_Length, q.y, q.z}, {q.x, q.y + Axis_Length, q.z}, {q.x, q.y, q.z + Axis_Length}};
  std::array<D3DLVERTEX, 6> lines{};
  for (int i = 0; i < 3; ++i) {
    lines[2 * i] = Make_D3DLVertex(q.x, q.y, q.z, Items_Axis_Colour, 0, 0, 0);
    lines[2 * i + 1] = Make_D3DLVertex(ends[i].x, ends[i].y, ends[i].z, Items_Axis_Colour, 0, 0, 0);
  }
  device.DrawPrimitive(D3DPT_LINELIST, D3DFVF_LVERTEX, lines.data(), 6);
  // The line states above switched Z writing off; turning it on again lets models drawn after the
  // axes write their depth.
  helper.Set_Z_Write_Enable(true);
}

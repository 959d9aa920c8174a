// Drawing the grid map, the ground shapes and the marks of every model.
#include "utilities/hullscope/Viewer_Overlays.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "gamedata/Datafile_BitmapEffects.h"
#include "media/Texture_List.h"
#include "media/XDX_D3DHelpers.h"
#include "media/XDX_Light.h"

namespace {

// Draws the viewer's lines and camera-facing squares straight in world coordinates. Line marks are
// gathered in a TOverlay_Lines batch and sent in one call under the states of Viewer_Line_States,
// which also sets the identity world matrix that the squares rely on. Glows and sprites follow,
// each group setting its own blending through Overlay_Glow_States and ending in
// Overlay_Glow_Square. Since all of them share the device's render states, the order matters:
// lines first, then squares, then the states are put back.
constexpr std::uint32_t Overlay_Grid_Dim = 0xFF000064u;     // 0, 0, 100
constexpr std::uint32_t Overlay_Grid_Bright = 0xFF0000C8u;  // 0, 0, 200
constexpr std::uint32_t Overlay_Arc = 0xFFC8C800u;          // 200, 200, 0
constexpr std::uint32_t Overlay_Axis = 0xFFC80000u;         // 200, 0, 0
constexpr std::uint32_t Overlay_Engine_Line = 0xFF00C8C8u;  // 0, 200, 200
constexpr std::uint32_t Overlay_Radius = 0xFF00C800u;       // 0, 200, 0
constexpr std::uint32_t Overlay_Box = 0xFFC8C8C8u;          // 200, 200, 200
constexpr std::uint32_t Overlay_White = 0xFFFFFFFFu;
constexpr int Overlay_Grid_Width = 500;
constexpr int Overlay_Grid_Height = 100;
// An even number, as each line takes two vertices: room for 999 lines. The grid map, the largest
// fixed batch, needs 501 + 101 + 51 + 11 = 664 lines, or 1328 vertices.
constexpr int Overlay_Vertex_Limit = 1998;
constexpr int Overlay_Circle_Steps = 48;
constexpr float Overlay_Engine_Line_Length = 5;
// With the greater-or-equal test, pixels whose alpha is below 8 are not drawn.
constexpr std::uint32_t Overlay_Alpha_Ref = 8;
// Two triangles, 0-1-3 and 1-2-3, then the same two wound the other way, so the square shows
// whichever winding the device culls.
constexpr std::array<std::uint16_t, 12> Overlay_Quad_Indices{0, 1, 3, 1, 2, 3, 3, 1, 0, 3, 2, 1};

D3DVECTOR Overlay_Plus(const D3DVECTOR& a, const D3DVECTOR& b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}

D3DVECTOR Overlay_Times(const D3DVECTOR& v, float f) {
  return {v.x * f, v.y * f, v.z * f};
}

D3DVECTOR Overlay_Cross(const D3DVECTOR& a, const D3DVECTOR& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// A zero vector comes back unchanged, which avoids dividing by zero; an engine with no glow offset
// then gets a line of no length.
D3DVECTOR Overlay_Unit(const D3DVECTOR& v) {
  const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  return length > 0 ? Overlay_Times(v, 1 / length) : v;
}

// A line list of lit vertices drawn in the world as they are.
class TOverlay_Lines {
 public:
  void Add(const D3DVECTOR& from, const D3DVECTOR& to, std::uint32_t colour) {
    // A line that would pass the limit is dropped whole and silently, so what is added first has
    // priority and the batch never holds half a line.
    if (static_cast<int>(m_vertices.size()) + 2 > Overlay_Vertex_Limit) return;
    m_vertices.push_back(Make_D3DLVertex(from.x, from.y, from.z, colour, 0, 0, 0));
    m_vertices.push_back(Make_D3DLVertex(to.x, to.y, to.z, colour, 0, 0, 0));
  }
  void Draw(TDisplay_Device& device) const {
    // An empty batch makes no device call, so callers may draw without checking whether anything
    // was added.
    if (m_vertices.empty()) return;
    device.DrawPrimitive(D3DPT_LINELIST, D3DFVF_LVERTEX, m_vertices.data(),
                         static_cast<std::uint32_t>(m_vertices.size()));
  }

 private:
  std::vector<D3DLVERTEX> m_vertices;
};

// Null stands for number 0 or an effect list that is not loaded; callers skip their drawing on it.
const TBitmap_Effect* Overlay_Effect(std::uint16_t number) {
  return number > 0 && Bitmap_Effect_List ? Bitmap_Effect_List->Get_Effect(number) : nullptr;
}

// Additive blending with the alpha test of every glow square.
void Overlay_Glow_States(TDisplay_Device& device, bool lighting) {
  device.SetRenderState(D3DRENDERSTATE_LIGHTING, lighting);
  // Glows leave the depth buffer alone, so one square does not hide another behind it.
  device.SetRenderState(D3DRENDERSTATE_ZWRITEENABLE, false);
  device.SetRenderState(D3DRENDERSTATE_ALPHABLENDENABLE, true);
  // One and one adds the picture to what is already on the screen: black parts leave no trace, and
  // overlapping glows grow brighter.
  device.SetRenderState(D3DRENDERSTATE_SRCBLEND, D3DBLEND_ONE);
  device.SetRenderState(D3DRENDERSTATE_DESTBLEND, D3DBLEND_ONE);
  device.SetRenderState(D3DRENDERSTATE_ALPHATESTENABLE, true);
  device.SetRenderState(D3DRENDERSTATE_ALPHAREF, Overlay_Alpha_Ref);
  device.SetRenderState(D3DRENDERSTATE_ALPHAFUNC, D3DCMP_GREATEREQUAL);
}

// A square of half sizes w and h facing the camera at the point, with the
// first frame of the effect's picture.
// The texture rectangle of a frame (from 1) of the effect; the whole picture
// when it has no such frame.
std::array<float, 4> Overlay_Frame(const TBitmap_Effect& effect, int frame) {
  // Frames count from 1 but are stored from 0, so frame 2 reads Frames[1]; 0 and negative numbers
  // count as frame 1.
  const int n = frame < 1 ? 1 : frame;
  return n <= effect.Frame_Count() ? effect.Frames[static_cast<std::size_t>(n) - 1]
                                   : std::array<float, 4>{0, 0, 1, 1};
}

// The corners are the point plus or minus the facing's right and up directions, scaled by w and h,
// so the full square measures 2w by 2h and stays turned to the camera. The caller sets the blend
// states beforehand, and the world matrix must be the identity because the corners are already
// world positions.
void Overlay_Glow_Square(TDisplay_Device& device, const TBitmap_Effect& effect, const D3DVECTOR& at,
                         float w, float h, const TViewer_Facing& facing, int frame_number = 1) {
  const D3DVECTOR r = Overlay_Times(facing.Right, w), u = Overlay_Times(facing.Up, h);
  const D3DVECTOR minus_r = Overlay_Times(r, -1), minus_u = Overlay_Times(u, -1);
  const std::array<D3DVECTOR, 4> corners{
      Overlay_Plus(Overlay_Plus(at, minus_r), minus_u), Overlay_Plus(Overlay_Plus(at, minus_r), u),
      Overlay_Plus(Overlay_Plus(at, r), u), Overlay_Plus(Overlay_Plus(at, r), minus_u)};
  const std::array<float, 4> frame = Overlay_Frame(effect, frame_number);
  // Corners run low left, high left, high right, low right. The frame holds left, top, right and
  // bottom, and texture rows run downwards, so the low corners take frame[3].
  const std::array<std::array<float, 2>, 4> uv{
      {{frame[0], frame[3]}, {frame[0], frame[1]}, {frame[2], frame[1]}, {frame[2], frame[3]}}};
  std::array<D3DLVERTEX, 4> quad{};
  for (int i = 0; i < 4; ++i)
    quad[i] = Make_D3DLVertex(corners[i].x, corners[i].y, corners[i].z, Overlay_White, 0, uv[i][0],
                              uv[i][1]);
  device.SetTexture(0, Texture_Cache ? Texture_Cache->Get_Texture_Surface(effect.Texture_Slot) : 0);
  device.DrawIndexedPrimitive(D3DPT_TRIANGLELIST, D3DFVF_LVERTEX, quad.data(), 4,
                              Overlay_Quad_Indices.data(),
                              static_cast<std::uint32_t>(Overlay_Quad_Indices.size()));
}

void Overlay_Firing_Glows(TDisplay_Device& device, const TXFile_Object& model,
                          const TViewer_Facing& facing) {
  const TBitmap_Effect* flare = Overlay_Effect(model.f_firing_flare_effect);
  // Leaving before any state is changed means there is nothing to put back.
  if (!flare) return;
  Overlay_Glow_States(device, false);
  for (int n = 1; n <= model.Get_Firing_Point_Count(); ++n) {
    D3DVECTOR at;
    // Moves the point from the model's own coordinates into the world; the points are numbered
    // from 1.
    model.Transform_By_Point_Matrix(model.f_firing_points[n].Position, at);
    // The square takes half sizes, so the effect's full width and height are halved.
    Overlay_Glow_Square(device, *flare, at, flare->Width / 2, flare->Height / 2, facing);
  }
}

void Overlay_Engine_Glows(TDisplay_Device& device, const TXFile_Object& model, bool as_is,
                          const TViewer_Facing& facing, TXDirect3DLight* light) {
  const TBitmap_Effect* glow = Overlay_Effect(model.f_engine_glow_effect);
  if (!glow) return;
  // Remembers whether the light was on, so that a light already off stays off afterwards; a null
  // light is allowed.
  const bool light_was_on = light && light->LightOn();
  if (light_was_on) light->SetLightOn(false);
  Overlay_Glow_States(device, true);
  for (int n = 1; n <= model.Get_Engine_Point_Count(); ++n) {
    const TXFile_Object_Engine_Point& engine = model.f_engine_points[n];
    D3DVECTOR at;
    model.Transform_By_Point_Matrix(Overlay_Plus(engine.Position, engine.Glow_Offset), at);
    // These squares are drawn with lighting on, and the ambient colour carries each engine's own
    // glow colour, so it is set anew for every engine. With the scene's light off, that light adds
    // nothing to the tint.
    device.SetRenderState(D3DRENDERSTATE_AMBIENT,
                          TXFile_Object::Glow_Ambient_Colour(engine.Glow_Color, as_is));
    Overlay_Glow_Square(device, *glow, at, engine.Glow_Radius, engine.Glow_Radius, facing);
  }
  // Ambient goes back to 0, or the last engine's colour would tint whatever is drawn lit
  // afterwards.
  device.SetRenderState(D3DRENDERSTATE_AMBIENT, 0);
  if (light_was_on) light->SetLightOn(true);
}

// The class's bitmap sprites at their offsets from the model's place, in
// their current frames, blends and brightness.
void Overlay_Sprites(TDisplay_Device& device, const TXFile_Object& model,
                     const TViewer_Facing& facing) {
  for (int n = 1; n <= model.Get_Bitmap_Effect_Count(); ++n) {
    const TXFile_Object_Bitmap_Effect& sprite = *model.Get_Bitmap_Effect(n);
    const TBitmap_Effect* effect = Overlay_Effect(sprite.f_effect_number);
    if (!effect || sprite.f_texture_slot == 0) continue;
    // Set again for each sprite, since the one before may have put in its own blend factors.
    Overlay_Glow_States(device, sprite.f_use_lighting);
    // The sprite's own blend is used only when both factors are given; otherwise the additive one
    // stays.
    if (sprite.f_source_blend != 0 && sprite.f_destination_blend != 0) {
      device.SetRenderState(D3DRENDERSTATE_SRCBLEND, sprite.f_source_blend);
      device.SetRenderState(D3DRENDERSTATE_DESTBLEND, sprite.f_destination_blend);
    }
    // Rounds and clamps a channel before it is packed, so it cannot spill into its neighbour:
    // brightness 300, 127.6, -4 becomes 255, 128, 0, and the colour 0xFFFF8000.
    const auto channel = [&](int c) {
      return static_cast<std::uint32_t>(
          std::clamp(std::nearbyint(sprite.f_current_brightness[c]), 0.0f, 255.0f));
    };
    device.SetRenderState(D3DRENDERSTATE_AMBIENT,
                          0xFF000000u | channel(0) << 16 | channel(1) << 8 | channel(2));
    // The offset is added to the model's position as it is, without the point matrix, so sprites
    // do not turn with the model as the firing and engine points do.
    Overlay_Glow_Square(device, *effect, Overlay_Plus(model.f_position, sprite.f_offset_position),
                        sprite.f_half_size, sprite.f_half_size, facing, sprite.f_current_frame);
  }
  device.SetRenderState(D3DRENDERSTATE_AMBIENT, 0);
}

// Firing_Arc_Angles gives the world angles of the spokes, with the model's heading taken in, and
// returns how many entries of the array to use. Each becomes a line of fixed length from the
// firing point, level with it in z.
void Overlay_Firing_Arcs(const TXFile_Object& model, TOverlay_Lines& lines) {
  for (int n = 1; n <= model.Get_Firing_Point_Count(); ++n) {
    const TXFile_Object_Firing_Point& firing = model.f_firing_points[n];
    D3DVECTOR p;
    model.Transform_By_Point_Matrix(firing.Position, p);
    TXFile_Object::TArc_Angles angles;
    const int spokes = TXFile_Object::Firing_Arc_Angles(firing.Arc_Start, firing.Arc_End,
                                                        model.Get_Heading(), angles);
    for (int i = 0; i < spokes; ++i) {
      const double t = angles[i];
      // Angle 0 points along +y and growing angles turn towards -x: a quarter turn gives (-1, 0)
      // times the spoke length.
      const D3DVECTOR end{p.x + static_cast<float>(-std::sin(t) * TXFile_Object::Arc_Spoke_Length),
                          p.y + static_cast<float>(std::cos(t) * TXFile_Object::Arc_Spoke_Length),
                          p.z};
      lines.Add(p, end, Overlay_Arc);
    }
  }
}

// A line from each engine point along its glow offset.
void Overlay_Engine_Lines(const TXFile_Object& model, TOverlay_Lines& lines) {
  for (int n = 1; n <= model.Get_Engine_Point_Count(); ++n) {
    const TXFile_Object_Engine_Point& engine = model.f_engine_points[n];
    const D3DVECTOR direction = Overlay_Unit(engine.Glow_Offset);
    D3DVECTOR from, to;
    model.Transform_By_Point_Matrix(engine.Position, from);
    // The end is worked out in the model's coordinates and then transformed, so the line follows
    // the model. Only the offset's direction counts: (0, -2, 0) becomes (0, -1, 0), and the line
    // ends 5 units along it.
    model.Transform_By_Point_Matrix(
        Overlay_Plus(engine.Position, Overlay_Times(direction, Overlay_Engine_Line_Length)), to);
    lines.Add(from, to, Overlay_Engine_Line);
  }
}

// The three lines run along the world's axes from the model's position and do not turn with it.
void Overlay_Centre_Lines(const TXFile_Object& model, TOverlay_Lines& lines) {
  const D3DVECTOR q = model.f_position;
  const float a = TXFile_Object::Axis_Length;
  lines.Add(q, {q.x + a, q.y, q.z}, Overlay_Axis);
  lines.Add(q, {q.x, q.y + a, q.z}, Overlay_Axis);
  lines.Add(q, {q.x, q.y, q.z + a}, Overlay_Axis);
}

// A circle of the model's radius about its place, in its plane.
void Overlay_Radius_Circle(const TXFile_Object& model, TOverlay_Lines& lines) {
  const D3DVECTOR q = model.f_position;
  const float r = model.f_base_model_radius;
  const auto point = [&](int step) {
    // Each step is 7.5 degrees; step 12 is a quarter turn, straight up in y from the centre. Step
    // 48 comes back to the start and closes the circle.
    const double t = 2 * std::numbers::pi * step / Overlay_Circle_Steps;
    return D3DVECTOR{q.x + r * static_cast<float>(std::cos(t)),
                     q.y + r * static_cast<float>(std::sin(t)), q.z};
  };
  for (int step = 0; step < Overlay_Circle_Steps; ++step)
    lines.Add(point(step), point(step + 1), Overlay_Radius);
}

// The measured box about the model's place.
void Overlay_Bounding_Box(const TXFile_Object& model, TOverlay_Lines& lines) {
  D3DVECTOR low, high;
  model.Get_Bounding_Box(low, high);
  const D3DVECTOR q = model.f_position;
  // Each bit picks the high or low side of one axis: 1 for x, 2 for y, 4 for z. Corner 5 is high
  // x, low y, high z.
  const auto corner = [&](int bits) {
    return D3DVECTOR{q.x + (bits & 1 ? high.x : low.x), q.y + (bits & 2 ? high.y : low.y),
                     q.z + (bits & 4 ? high.z : low.z)};
  };
  for (int bits = 0; bits < 8; ++bits)
    for (int axis = 1; axis < 8; axis <<= 1)
      if (!(bits & axis)) lines.Add(corner(bits), corner(bits | axis), Overlay_Box);
}

}  // namespace

// Builds the two directions from cross products. Looking along +z with up +y gives right +x and up
// +y, the defaults of TViewer_Facing. The given up may lean towards the look direction but must
// not be parallel to it, or no right direction can be found.
TViewer_Facing Viewer_Facing_Of(const D3DVECTOR& eye, const D3DVECTOR& target,
                                const D3DVECTOR& up) {
  const D3DVECTOR look = Overlay_Unit({target.x - eye.x, target.y - eye.y, target.z - eye.z});
  TViewer_Facing facing;
  facing.Right = Overlay_Unit(Overlay_Cross(up, look));
  // Look and right are unit vectors at right angles, so their product already has length 1.
  facing.Up = Overlay_Cross(look, facing.Right);
  return facing;
}

void Viewer_Line_States(TDisplay_Device& device) {
  device.SetRenderState(D3DRENDERSTATE_TEXTUREPERSPECTIVE, true);
  device.SetRenderState(D3DRENDERSTATE_ZWRITEENABLE, true);
  device.SetRenderState(D3DRENDERSTATE_ALPHATESTENABLE, false);
  device.SetRenderState(D3DRENDERSTATE_ALPHABLENDENABLE, false);
  device.SetRenderState(D3DRENDERSTATE_LIGHTING, false);
  device.SetTexture(0, 0);
  // The lines are given in world coordinates, so a matrix left from drawing a model would move
  // them.
  device.SetTransform(D3DTRANSFORMSTATE_WORLD, Identity_Matrix());
}

void Viewer_Draw_Grid_Map(TDisplay_Device& device) {
  Viewer_Line_States(device);
  TOverlay_Lines lines;
  const float w = Overlay_Grid_Width, h = Overlay_Grid_Height;
  for (int x = 0; x <= Overlay_Grid_Width; ++x)
    lines.Add({float(x), 0, 0}, {float(x), h, 0}, Overlay_Grid_Dim);
  for (int y = 0; y <= Overlay_Grid_Height; ++y)
    lines.Add({0, float(y), 0}, {w, float(y), 0}, Overlay_Grid_Dim);
  // The bright lines repeat places already drawn dim and come later in the batch, so they are
  // drawn after them.
  for (int x = 0; x <= Overlay_Grid_Width; x += 10)
    lines.Add({float(x), 0, 0}, {float(x), h, 0}, Overlay_Grid_Bright);
  for (int y = 0; y <= Overlay_Grid_Height; y += 10)
    lines.Add({0, float(y), 0}, {w, float(y), 0}, Overlay_Grid_Bright);
  lines.Draw(device);
}

// Each shape is a closed outline in the plane z = 0: a square 10 units wide or a hexagon 8 units
// across. Any other mode leaves the corners empty and draws nothing.
void Viewer_Draw_Ground_Shapes(TDisplay_Device& device, const TViewer_Models& models, int mode) {
  Viewer_Line_States(device);
  for (const TViewer_Model& model : models) {
    if (!model.Object) continue;
    const float px = model.Object->f_position.x, py = model.Object->f_position.y;
    std::vector<D3DVECTOR> corners;
    if (mode == 1)
      corners = {
          {px - 5, py - 5, 0}, {px - 5, py + 5, 0}, {px + 5, py + 5, 0}, {px + 5, py - 5, 0}};
    else if (mode == 2)
      corners = {{px - 4, py, 0}, {px - 2, py + 4, 0}, {px + 2, py + 4, 0},
                 {px + 4, py, 0}, {px + 2, py - 4, 0}, {px - 2, py - 4, 0}};
    TOverlay_Lines lines;
    for (std::size_t i = 0; i < corners.size(); ++i)
      lines.Add(corners[i], corners[(i + 1) % corners.size()], Overlay_Grid_Bright);
    lines.Draw(device);
  }
}

void Viewer_Draw_Model_Marks(TXDirectX& framework, const TXFile_Object& model,
                             const TViewer_Switches& switches, const TViewer_Facing& facing,
                             TXDirect3DLight* light) {
  TDisplay_Device& device = framework.Device();
  Viewer_Line_States(device);
  TOverlay_Lines lines;
  if (switches.Show_Firing_Lines) Overlay_Firing_Arcs(model, lines);
  if (switches.Show_Engine_Lines) Overlay_Engine_Lines(model, lines);
  if (switches.Show_Model_Centre_Lines) Overlay_Centre_Lines(model, lines);
  if (switches.Show_Object_Radius) Overlay_Radius_Circle(model, lines);
  if (switches.Show_Bounding_Box) Overlay_Bounding_Box(model, lines);
  // The lines must go out before the sprites and glows, which change the blending, texture and
  // lighting that Viewer_Line_States set. All marks share one batch and so one vertex limit.
  lines.Draw(device);
  // Sprites belong to the model's look, so no switch governs them.
  Overlay_Sprites(device, model, facing);
  if (switches.Show_Firing_Glow) Overlay_Firing_Glows(device, model, facing);
  if (switches.Show_Engine_Glow)
    Overlay_Engine_Glows(device, model, switches.Engine_Glow_Style, facing, light);
  // Undoes the glow states that would make solid drawing see-through or keep it out of the depth
  // buffer.
  device.SetRenderState(D3DRENDERSTATE_ZWRITEENABLE, true);
  device.SetRenderState(D3DRENDERSTATE_ALPHABLENDENABLE, false);
  device.SetRenderState(D3DRENDERSTATE_ALPHATESTENABLE, false);
}

// The draw object's parts: how many it has and their order, each one's
// distance from the camera, and the drawing of each (its own picture, owner
// marker with status icons and counts, name label, sprites, habitability
// marker, models and their effects) and of the flash, through the drawing
// helper's cached render states.
#include <algorithm>
#include <cmath>

#include "display/Draw_Object.h"
#include "display/Draw_Object_List.h"
#include "gamedata/Datafile_BitmapEffects.h"
#include "gamedata/Datafile_GameSettings.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "media/Texture_List.h"
#include "media/XDX_D3DHelpers.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_Surfaces.h"
#include "media/XFile_Object.h"

namespace {

constexpr std::uint32_t Part_White = 0xFFFFFFFFu;
constexpr int Part_Label_Font = 21;

// The numbered pieces in their order, as the part table gives them.
enum class TPart_Piece { None, Own_Picture, Owner_Marker, Label, Sprite, Habitability, Model };

// Piece stays None when a part number matches nothing. Index has a meaning for sprites and models,
// Effect for models alone.
struct TPart_Place {
  TPart_Piece Piece = TPart_Piece::None;
  std::int32_t Index = 0;   // sprite or model, from 0
  std::int32_t Effect = 0;  // a model's effect part, from 1; 0 the model itself
};

// Adds scale times b to a. A negative scale steps backwards along b, which is how the status icon
// row gets below its marker.
D3DVECTOR Part_Add(const D3DVECTOR& a, const D3DVECTOR& b, float scale = 1) {
  return {a.x + b.x * scale, a.y + b.y * scale, a.z + b.z * scale};
}

double Part_Distance(const D3DVECTOR& a, const D3DVECTOR& b) {
  const double dx = double(a.x) - b.x, dy = double(a.y) - b.y, dz = double(a.z) - b.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Without a display object the eye is the origin, so distances are then measured from (0, 0, 0).
D3DVECTOR Part_Eye() {
  return Display_Object ? Display_Object->f_camera_eye : D3DVECTOR{0, 0, 0};
}

// The view's horizontal axis pointing to the right of the screen: up
// across the viewing direction (the helper keeps up and the way back to the
// eye).
D3DVECTOR Part_Right() {
  if (!Display_Object) return {1, 0, 0};
  const D3DVECTOR u = Display_Object->f_camera_up, b = Display_Object->f_camera_back;
  // The cross product of back and up. With up (0, 1, 0) and back (0, 0, 1) it gives (-1, 0, 0),
  // the right-hand side in a left-handed space for a camera looking down -z. Nothing is normalised
  // here, so the length is 1 only while up and back are perpendicular unit vectors, and callers
  // scale the result straight into half extents.
  return {b.y * u.z - b.z * u.y, b.z * u.x - b.x * u.z, b.x * u.y - b.y * u.x};
}

// Answers false without a display object, so a missing display counts as out of view.
bool Part_Sphere_In_View(const D3DVECTOR& centre, float radius) {
  return Display_Object && Display_Object->Is_Sphere_Visible(centre, radius);
}

// Effect numbers start at 1, and 0 or less stands for no picture. Callers must expect null and
// then draw nothing.
const TBitmap_Effect* Part_Effect(std::int32_t number) {
  return Bitmap_Effect_List && number > 0 ? Bitmap_Effect_List->Get_Effect(number) : nullptr;
}

// Frames count from 1: with a count of 4, frame 4 reads Frames[3], while 0 or 5 falls back to
// frame 1. An effect without frames has no element to read and gets four zeros.
std::array<float, 4> Part_Frame(const TBitmap_Effect& effect, std::int32_t frame) {
  if (frame < 1 || frame > effect.Frame_Count()) frame = 1;
  return effect.Frames.empty() ? std::array<float, 4>{} : effect.Frames[std::size_t(frame) - 1];
}

// Surface 0 is passed on like any other. It stands for no texture, both when a lookup fails and
// for the plain vortex line.
void Part_Set_Texture(int surface) {
  if (Display_Object && Display_Object->f_framework)
    Display_Object->f_framework->Device().SetTexture(0, surface);
}

void Part_Set_Effect_Texture(const TBitmap_Effect& effect) {
  Part_Set_Texture(Texture_Cache ? Texture_Cache->Get_Texture_Surface(effect.Texture_Slot) : 0);
}

// Z-write, lighting, alpha test with its reference and alpha blend with
// its two factors, each through the cache.
void Part_States(bool z_write, bool lighting, bool alpha_test, std::int32_t reference, bool blend,
                 std::int32_t source = D3DBLEND_ONE, std::int32_t destination = D3DBLEND_ONE) {
  // Display_Object is dereferenced unchecked. Draw_Part and Draw_Flash return early without it,
  // and a new caller must do the same.
  TDisplay_Object& d = *Display_Object;
  d.Set_Z_Write_Enable(z_write);
  d.Set_Lighting(lighting);
  d.Set_Alpha_Test_Enable(alpha_test);
  // The reference and the compare function are written only while the test is on, so callers that
  // switch it off pass 0 as a filler. With reference 8 a texel of alpha 8 is drawn and one of
  // alpha 7 is dropped.
  if (alpha_test) {
    d.Set_Alpha_Ref(reference);
    d.Set_Alpha_Func(D3DCMP_GREATEREQUAL);
  }
  d.Set_Alpha_Blend_Enable(blend);
  // The default factors do not reach the device, because the calls that leave them out also switch
  // blending off.
  if (blend) {
    d.Set_Src_Blend(source);
    d.Set_Dest_Blend(destination);
  }
}

// The marker texture of the alliance or empire in its variant: 1 fleet
// ships of the viewer, 2 other vehicles, 3 everything else.
int Part_Marker_Texture(std::uint16_t alliance, std::uint16_t empire, int variant) {
  const TDisplay_Object& d = *Display_Object;
  std::int32_t slot = 0;
  // An alliance other than 0 wins over the empire. Draw_Owner_Marker passes Foreign_Alliance, so
  // an owner in the viewer's own alliance, or in none, gets its empire's texture.
  if (alliance != 0)
    slot = variant == 1   ? d.Get_Alliance_Fleet_Flag_Texture(alliance)
           : variant == 2 ? d.Get_Alliance_Ship_Flag_Texture(alliance)
                          : d.Get_Alliance_Flag_Texture(alliance);
  else
    slot = variant == 1   ? d.Get_Empire_Fleet_Flag_Texture(empire)
           : variant == 2 ? d.Get_Empire_Ship_Flag_Texture(empire)
                          : d.Get_Empire_Flag_Texture(empire);
  return slot > 0 && Texture_Cache ? Texture_Cache->Get_Texture_Surface(slot) : 0;
}

// Turns a part number into a piece by counting down through the pieces that exist now. An object
// without own picture that has a marker, a label and one model with 2 effect parts gives 1 marker,
// 2 label, 3 model, 4 and 5 its effects. Numbers start at 1, since the sprite and model checks
// test the upper bound only. Order and conditions must match Count_Parts.
TPart_Place Part_Locate(const TDraw_Object& o, std::int32_t part) {
  std::int32_t n = part;
  // The short circuit keeps n unchanged for a piece that does not exist, so a hidden piece uses up
  // no number.
  const auto take = [&n](bool exists) { return exists && --n == 0; };
  if (take(o.Draw_Kind >= 2 && o.Draw_Kind <= 5)) return {TPart_Piece::Own_Picture};
  if (take(o.Show_Owner_Marker && o.Draw_Marker)) return {TPart_Piece::Owner_Marker};
  if (take(o.Show_Label)) return {TPart_Piece::Label};
  if (o.Draw_Models) {
    const auto sprites = static_cast<std::int32_t>(o.Sprite_Offsets.size());
    // What is left of n picks the sprite: with 3 sprites, 2 gives index 1, while 5 goes on to the
    // later pieces as 2.
    if (n <= sprites) return {TPart_Piece::Sprite, n - 1};
    n -= sprites;
  }
  if (take(o.Show_Habitability_Marker)) return {TPart_Piece::Habitability};
  if (o.Draw_Models)
    for (std::int32_t m = 0; m < o.Get_Model_Count(); ++m) {
      // A model takes one number for itself and one for each effect part: with 2 effect parts its
      // size is 3, n = 1 gives Effect 0 and n = 3 gives Effect 2. The counts are those stored by
      // Rebuild_Model_Matrices, so a change in a model's effects shifts the numbers only after the
      // next rebuild.
      const std::int32_t size = 1 + o.Model_Part_Counts[std::size_t(m)];
      if (n <= size) return {TPart_Piece::Model, m, n - 1};
      n -= size;
    }
  return {};
}

}  // namespace

// The numbers from 1 to this result are the ones Part_Locate can resolve, so a piece added or a
// condition changed here must be changed there too. A marker, a label, 2 sprites and a model with
// 3 effect parts make 1 + 1 + 2 + 4 = 8.
std::int32_t TDraw_Object::Count_Parts() const {
  std::int32_t parts = 0;
  if (Draw_Kind >= 2 && Draw_Kind <= 5) ++parts;
  if (Show_Owner_Marker && Draw_Marker) ++parts;
  if (Show_Label) ++parts;
  if (Draw_Models) parts += static_cast<std::int32_t>(Sprite_Offsets.size());
  if (Show_Habitability_Marker) ++parts;
  if (Draw_Models)
    for (const std::int32_t effect_parts : Model_Part_Counts) parts += 1 + effect_parts;
  return parts;
}

// Part_Count is taken last because it sums the effect counts stored in the loop. Model_Part_Counts
// is indexed and not grown, so it must already hold an entry for each model.
void TDraw_Object::Rebuild_Model_Matrices() {
  for (std::size_t n = 0; n < Models.size(); ++n) {
    Models[n]->Update_Cached_Matrices();
    Model_Part_Counts[n] = Models[n]->Count_Effect_Items();
  }
  Part_Count = Count_Parts();
}

// Tests the object as a whole by Position and Radius, and an object of visibility 1 or less fails
// before the camera is asked. Draw_Part tests single pieces with spheres of their own.
bool TDraw_Object::Is_In_View() const {
  return Visibility > 1 && Part_Sphere_In_View(Position, Radius);
}

double TDraw_Object::Get_Camera_Distance() const {
  return Part_Distance(Part_Eye(), Position);
}

// Resolves the number as Draw_Part does, so both mean the same piece as long as the display
// options and stored effect counts do not change between the two calls.
double TDraw_Object::Get_Part_Distance(std::int32_t part) const {
  const D3DVECTOR eye = Part_Eye();
  const TPart_Place place = Part_Locate(*this, part);
  switch (place.Piece) {
    case TPart_Piece::Own_Picture:
      // An effect with No_Distance reports 0 and so counts as nearer than anything else.
      return Draw_Kind == Draw_Kind_Code::Effect && No_Distance ? 0 : Part_Distance(eye, Position);
    case TPart_Piece::Owner_Marker:
      return Part_Distance(eye, Marker_Position);
    case TPart_Piece::Label:
      return Part_Distance(eye, Label_Position);
    case TPart_Piece::Sprite:
      return Part_Distance(eye, Part_Add(Position, Sprite_Offsets[std::size_t(place.Index)]));
    case TPart_Piece::Habitability:
      return Part_Distance(eye, Habitability_Marker_Position);
    case TPart_Piece::Model: {
      const TXFile_Object& model = *Models[std::size_t(place.Index)];
      // The model's own place is measured, not the object's, because Set_Position moves each model
      // by its own offset.
      return place.Effect == 0 ? Part_Distance(eye, model.f_position)
                               : model.Get_Effect_Item_Distance(place.Effect);
    }
    default:
      return 0;
  }
}

// across and up are half extents: an across vector of length 5 makes a square 10 wide. The frame
// holds left, top, right and bottom in texture coordinates.
void TDraw_Object::Draw_Square(const D3DVECTOR& centre, const D3DVECTOR& across,
                               const D3DVECTOR& up, const std::array<float, 4>& frame,
                               std::uint32_t colour) {
  if (!Display_Object || !Display_Object->f_framework) return;
  const float left = frame[0], top = frame[1], right = frame[2], bottom = frame[3];
  const auto corner = [&](float h, float v) {
    return Part_Add(Part_Add(centre, across, h), up, v);
  };
  // The corners run lower left, upper left, upper right, lower right. The shared marker indices
  // refer to them by number, so this order must stay. The lower corners take the frame's bottom
  // value, as texture rows run downwards.
  const D3DVECTOR a = corner(-1, -1), b = corner(-1, 1), c = corner(1, 1), e = corner(1, -1);
  Quad_Vertices = {Make_D3DLVertex(a.x, a.y, a.z, colour, 0, left, bottom),
                   Make_D3DLVertex(b.x, b.y, b.z, colour, 0, left, top),
                   Make_D3DLVertex(c.x, c.y, c.z, colour, 0, right, top),
                   Make_D3DLVertex(e.x, e.y, e.z, colour, 0, right, bottom)};
  const auto& indices = Display_Object->f_marker_indices;
  Display_Object->f_framework->Device().DrawIndexedPrimitive(
      D3DPT_TRIANGLELIST, D3DFVF_LVERTEX, Quad_Vertices.data(), 4, indices.data(),
      static_cast<std::uint32_t>(indices.size()));
}

namespace {

D3DVECTOR Part_Scaled(const D3DVECTOR& v, float s) {
  return {v.x * s, v.y * s, v.z * s};
}

}  // namespace

// Each case but an effect item tests a sphere around the piece itself, since a marker, label or
// sprite can lie away from the object's centre. The check for Display_Object here is what lets the
// drawing methods below use it directly.
void TDraw_Object::Draw_Part(std::int32_t part) {
  if (!Display_Object) return;
  const TPart_Place place = Part_Locate(*this, part);
  switch (place.Piece) {
    case TPart_Piece::Own_Picture:
      if (Part_Sphere_In_View(Position, Radius)) Draw_Own_Picture();
      break;
    case TPart_Piece::Owner_Marker:
      if (Part_Sphere_In_View(Marker_Position, Marker_Size)) Draw_Owner_Marker();
      break;
    case TPart_Piece::Label:
      // 100 is half the label's width, the same value Draw_Name_Label draws with.
      if (Part_Sphere_In_View(Label_Position, 100)) Draw_Name_Label();
      break;
    case TPart_Piece::Sprite: {
      const D3DVECTOR at = Part_Add(Position, Sprite_Offsets[std::size_t(place.Index)]);
      if (Part_Sphere_In_View(at, 2.5f)) Draw_Sprite(place.Index);
      break;
    }
    case TPart_Piece::Habitability:
      if (Part_Sphere_In_View(Habitability_Marker_Position, 4)) Draw_Habitability_Marker();
      break;
    case TPart_Piece::Model: {
      TXFile_Object& model = *Models[std::size_t(place.Index)];
      // Effect items go to the model without a view test here; the test below is for the model's
      // body.
      if (place.Effect > 0)
        model.Draw_Effect_Item(place.Effect);
      else if (Part_Sphere_In_View(model.f_position, model.f_radius))
        model.Draw();
      break;
    }
    default:
      break;
  }
}

// Space objects reach the default case and draw nothing here, as their picture is made of sprites
// or models.
void TDraw_Object::Draw_Own_Picture() {
  TDisplay_Object& d = *Display_Object;
  const D3DVECTOR right = Part_Right(), up = d.f_camera_up;
  switch (Draw_Kind) {
    case Draw_Kind_Code::Location_Marker: {
      const TBitmap_Effect* effect = Part_Effect(Marker_Effect);
      if (!effect) return;
      Part_States(false, false, true, 8, false);
      Part_Set_Effect_Texture(*effect);
      // Half the side, 5 short of the sector spacing: a spacing of 100 gives 95, so the square is
      // 190 wide. It is laid along the world's x and y axes and does not turn to the camera.
      // Without game settings it shrinks to a point.
      const float s = std::trunc(Game_Settings ? float(Game_Settings->Sector_Spacing) - 5 : 0);
      Draw_Square(Position, {s, 0, 0}, {0, s, 0}, Part_Frame(*effect, 1));
      return;
    }
    case Draw_Kind_Code::Timed_Sprite: {
      const TBitmap_Effect* effect = Part_Effect(Marker_Effect);
      if (!effect) return;
      Part_States(false, false, true, 8, false);
      Part_Set_Effect_Texture(*effect);
      // Width and Height are full sizes and Draw_Square wants halves, so a picture 30 wide reaches
      // 15 to either side.
      Draw_Square(Position, Part_Scaled(right, effect->Width / 2),
                  Part_Scaled(up, effect->Height / 2), Part_Frame(*effect, 1));
      return;
    }
    case Draw_Kind_Code::Vortex_Particle: {
      // Kind 1 is a plain grey dot without texture, kind 2 a blended picture. Another kind, or
      // kind 2 without its effect, draws nothing.
      if (Particle_Kind == 1) {
        d.Set_Texture_Perspective(true);
        Part_States(false, false, false, 0, false);
        Part_Set_Texture(0);
        const std::uint32_t grey = 0xFF969696u;
        // The device draws no point lists: a line one unit long stands in.
        Quad_Vertices[0] = Make_D3DLVertex(Position.x, Position.y, Position.z, grey, grey, 0, 0);
        Quad_Vertices[1] =
            Make_D3DLVertex(Position.x + 1, Position.y, Position.z, grey, grey, 0, 0);
        d.f_framework->Device().DrawPrimitive(D3DPT_LINELIST, D3DFVF_LVERTEX, Quad_Vertices.data(),
                                              2);
        return;
      }
      const TBitmap_Effect* effect = Part_Effect(Particle_Effect);
      if (Particle_Kind != 2 || !effect) return;
      Part_States(false, false, true, 8, true, D3DBLEND_SRCCOLOR, D3DBLEND_INVSRCCOLOR);
      Part_Set_Effect_Texture(*effect);
      Draw_Square(Position, Part_Scaled(right, effect->Width / 2),
                  Part_Scaled(up, effect->Height / 2), Part_Frame(*effect, 1));
      return;
    }
    case Draw_Kind_Code::Effect: {
      const TBitmap_Effect* effect = Part_Effect(Effect);
      if (!effect) return;
      // Mode 0 draws without blending, 1 adds the picture to the background, and other modes weigh
      // the two by the picture's colour: a black texel leaves the background as it is, a white one
      // replaces it.
      const std::int32_t source = Blend_Mode == 1 ? D3DBLEND_ONE : D3DBLEND_SRCCOLOR;
      const std::int32_t destination = Blend_Mode == 1 ? D3DBLEND_ONE : D3DBLEND_INVSRCCOLOR;
      // Lighting is on only for a coloured effect, because the tint arrives as ambient light.
      Part_States(false, Coloured, true, 8, Blend_Mode != 0, source, destination);
      if (Coloured) {
        const auto channel = [](float v) {
          // Advance_Effect adds Colour_Rate without a limit, so a channel can leave 0..255.
          // Unclamped, a value of 300 would spill into the neighbouring channel's bits.
          return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 255.0f));
        };
        // Packs the three channels under full alpha: (255, 128, 0) becomes 0xFFFF8000.
        d.Set_Ambient_Light(0xFF000000u | channel(Colour.x) << 16 | channel(Colour.y) << 8 |
                            channel(Colour.z));
      }
      Part_Set_Effect_Texture(*effect);
      // With fixed axes, Axis_1 is the vertical and Axis_2 the horizontal; otherwise the picture
      // faces the camera. Radius is half the side, so Size_Rate makes the picture itself grow or
      // shrink.
      const D3DVECTOR vertical = Fixed_Axes ? Axis_1 : up;
      const D3DVECTOR horizontal = Fixed_Axes ? Axis_2 : right;
      Draw_Square(Position, Part_Scaled(horizontal, Radius), Part_Scaled(vertical, Radius),
                  Part_Frame(*effect, Frame));
      return;
    }
    default:
      return;
  }
}

// Beyond 400 units the marker grows in step with the distance, which offsets the perspective: 1000
// units give 2.5, and 400 or less gives 1.
float TDraw_Object::Marker_Scale(const D3DVECTOR& eye) const {
  if (!System_View_Options.Scale_Markers_With_Distance) return 1;
  return std::max(1.0f, static_cast<float>(Part_Distance(eye, Marker_Position) / 400));
}

// Scales the height about the plane z = -20 and leaves x and y alone. A marker at z = -25 with
// scale 2 goes to 2 * -5 - 20 = -30; scale 1 changes nothing.
D3DVECTOR TDraw_Object::Scaled_Marker_Position(float scale) const {
  return {Marker_Position.x, Marker_Position.y, scale * (Marker_Position.z + 20) - 20};
}

// Height in pixels, 0 to 19, rounded down: 50 of 200 gives 4.75 and so 4. Population above the
// maximum counts as the maximum, and vehicles have no bar.
std::int32_t TDraw_Object::Population_Bar_Height() const {
  if (Is_Vehicle() || Population <= 0 || Maximum_Population <= 0) return 0;
  const double shown = std::min(Population, Maximum_Population);
  return static_cast<std::int32_t>(shown / Maximum_Population * 19);
}

// Draws the flag, then the status icons, then the counts. Z-write is off for them, so this order
// decides what lies on top.
void TDraw_Object::Draw_Owner_Marker() {
  TDisplay_Object& d = *Display_Object;
  Part_States(false, false, true, 1, false);
  const int variant = Is_Vehicle() ? (In_Own_Fleet ? 1 : 2) : 3;
  Part_Set_Texture(Part_Marker_Texture(Foreign_Alliance, Owner, variant));
  const float factor = Marker_Scale(d.f_camera_eye);
  const float s = Marker_Size * factor;
  const D3DVECTOR at = Scaled_Marker_Position(factor);
  const D3DVECTOR across = Part_Scaled(Part_Right(), s), up = Part_Scaled(d.f_camera_up, s);
  const std::array<float, 4> whole{0, 0, 1, 1};
  // A remembered owner gets the flag alone, at half ambient light, without status icons or counts.
  if (Remembered_Owner) {
    d.Set_Lighting(true);
    d.Set_Ambient_Half();
    Draw_Square(at, across, up, whole);
    return;
  }
  Draw_Square(at, across, up, whole);
  if (!Is_Vehicle() && Status_Icon_Effect > 0 && Status_Flag_Count > 0) {
    d.Set_Alpha_Test_Enable(false);
    const float t = Status_Icon_Size * factor / 4;
    // t is half an icon's side. The row lies 0.88 of the marker's half size plus t below its
    // centre, and starts (count - 1) * t to the left so that it is centred. Three flags with icon
    // size 15 and factor 1 give t = 3.75 and icons at -7.5, 0 and 7.5.
    D3DVECTOR icon = Part_Add(at, d.f_camera_up, -(0.88f * s + t));
    if (Status_Flag_Count > 1)
      icon = Part_Add(icon, Part_Right(), -float(Status_Flag_Count - 1) * t);
    for (std::int32_t i = 1; i <= 16; ++i) {
      if (!Status_Flags[std::size_t(i) - 1]) continue;
      // Flag i takes the effect i - 1 places after the first, so the status icons must follow one
      // another in the effect list. A missing effect still leaves its gap, since the step to the
      // right comes after this block.
      if (const TBitmap_Effect* effect = Part_Effect(Status_Icon_Effect + i - 1)) {
        Part_Set_Effect_Texture(*effect);
        Draw_Square(icon, Part_Scaled(Part_Right(), t), Part_Scaled(d.f_camera_up, t),
                    Part_Frame(*effect, 1));
      }
      icon = Part_Add(icon, Part_Right(), 2 * t);
    }
  }
  const int counts = Marker_Counts_Texture();
  if (!counts) return;
  Part_States(false, false, false, 0, true, D3DBLEND_SRCCOLOR, D3DBLEND_INVSRCCOLOR);
  Part_Set_Texture(counts);
  Draw_Square(at, across, up, whole);
}

int TDraw_Object::Marker_Counts_Texture() const {
  TDisplay_Object& d = *Display_Object;
  if (!d.f_bas_label_text_square || !d.f_framework) return 0;
  const std::int32_t bar = Population_Bar_Height();
  const std::array<std::int32_t, 3> values{Base_Count, Ship_Count, Unit_Count_In_Sector};
  const std::array<int, 3> places =
      Is_Vehicle() ? std::array<int, 3>{34, 63, 92} : std::array<int, 3>{20, 49, 78};
  // The key must name everything the picture depends on: the first column place, which tells the
  // two layouts apart, the bar height and the three counts. A drawn value left out of it could not
  // tell two pictures apart.
  const std::string shows = "counts " + std::to_string(places[0]) + " " + std::to_string(bar) +
                            " " + std::to_string(values[0]) + " " + std::to_string(values[1]) +
                            " " + std::to_string(values[2]);
  return d.f_kept_labels.Texture(
      *d.f_framework, *d.f_bas_label_text_square, shows, [&](TXDirectDrawBasicSurface& counts) {
        counts.Fill(0);
        if (bar > 0)
          counts.FillRectColor(RECT{94, 119 - bar, 120, 119}, counts.RGBToPixel(0, 0, 255));
        counts.CreateHandle();
        Fonts_Set_Main_Font(&counts, Part_Label_Font);
        for (std::size_t n = 0; n < values.size(); ++n) {
          const std::string text = std::to_string(values[n]);
          // The places are column centres, so a number 10 pixels wide at place 34 starts at 29.
          Fonts_Draw_Text(&counts, places[n] - Fonts_Text_Width(&counts, text) / 2, 99, text);
        }
        counts.ReleaseHandle();
      });
}

void TDraw_Object::Draw_Name_Label() {
  TDisplay_Object& d = *Display_Object;
  TXDirectDrawBasicSurface* label = d.f_bas_label_text;
  // The width is tested because the label's height is later divided by it.
  if (!label || label->Width() == 0 || !d.f_framework) return;
  const int texture = d.f_kept_labels.Texture(
      *d.f_framework, *label, "name " + Name, [this](TXDirectDrawBasicSurface& kept) {
        kept.Fill(0);
        kept.CreateHandle();
        Fonts_Set_Main_Font(&kept, Part_Label_Font);
        const int x = int(kept.Width()) / 2 - Fonts_Text_Width(&kept, Name) / 2;
        const int y = int(kept.Height()) / 2 - Fonts_Text_Height(&kept, Name) / 2;
        Fonts_Draw_Text(&kept, x, y, Name);
        kept.ReleaseHandle();
      });
  if (!texture) return;
  Part_States(false, false, false, 0, true, D3DBLEND_SRCCOLOR, D3DBLEND_INVSRCCOLOR);
  Part_Set_Texture(texture);
  // Keeps the surface's proportions: 256 by 64 pixels give a half height of 25, so a label of 200
  // by 50 units.
  const float h = 100.0f * float(label->Height()) / float(label->Width());
  Draw_Square(Label_Position, Part_Scaled(Part_Right(), 100), Part_Scaled(d.f_camera_up, h),
              {0, 0, 1, 1});
}

// Unlike the other squares, sprites write depth, so they can hide what is drawn behind them later.
// The picture is cut from the owner's ship set texture by the rectangle of the vehicle size.
void TDraw_Object::Draw_Sprite(std::int32_t n) {
  if (Sprite_Source != 1) return;
  TDisplay_Object& d = *Display_Object;
  Part_States(true, false, true, 8, false);
  const std::int32_t slot = d.Get_Empire_Ship_Set_Texture(Owner);
  Part_Set_Texture(slot > 0 && Texture_Cache ? Texture_Cache->Get_Texture_Surface(slot) : 0);
  Draw_Square(Part_Add(Position, Sprite_Offsets[std::size_t(n)]),
              Part_Scaled(Part_Right(), Sprite_Size), Part_Scaled(d.f_camera_up, Sprite_Size),
              Sprite_Texture_Rectangle);
}

// The effect can be 0 while the marker is switched on, when the viewer cannot live on the planet.
// The part then keeps its number and draws nothing.
void TDraw_Object::Draw_Habitability_Marker() {
  const TBitmap_Effect* effect = Part_Effect(Habitability_Marker_Effect);
  if (!effect) return;
  TDisplay_Object& d = *Display_Object;
  Part_States(false, false, true, 8, false);
  Part_Set_Effect_Texture(*effect);
  Draw_Square(Habitability_Marker_Position, Part_Scaled(Part_Right(), 4),
              Part_Scaled(d.f_camera_up, 4), Part_Frame(*effect, 1));
}

// The flash is not a numbered part, so neither Count_Parts nor Draw_Part knows of it and the
// caller has to draw it separately. Its blend adds light to what is already there.
void TDraw_Object::Draw_Flash() {
  const TBitmap_Effect* effect = Part_Effect(Flash_Effect);
  if (Flash_Kind == 0 || !effect || !Display_Object || !Display_Object->f_framework) return;
  TDisplay_Object& d = *Display_Object;
  Part_States(false, false, true, 8, true, D3DBLEND_SRCCOLOR, D3DBLEND_ONE);
  if (!Part_Sphere_In_View(Position, Flash_Size)) return;
  Part_Set_Effect_Texture(*effect);
  Draw_Square(Position, Part_Scaled(Part_Right(), Flash_Size),
              Part_Scaled(d.f_camera_up, Flash_Size), Part_Frame(*effect, 1));
}

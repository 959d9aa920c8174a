// The placed model's attachments: firing, engine and light points, the
// bitmap sprites with their textures, and the per-frame update of spin,
// sprite animation, rotation and brightness, and the blinking lights.
#include <algorithm>
#include <cmath>

#include "core/Global_Random.h"
#include "core/Path_Settings.h"
#include "gamedata/Datafile_BitmapEffects.h"
#include "gamedata/Datafile_GameSettings.h"
#include "media/Texture_List.h"
#include "media/XDX_D3DHelpers.h"
#include "media/XFile_Object.h"

namespace {

// The texture group the sprites' pictures are loaded under.
constexpr std::uint8_t Placed_Sprite_Texture_Group = 1;

// Number 0 stands for no effect and gives null, as does a list that has not been created, so
// callers must test the result before using it.
const TBitmap_Effect* Placed_Effect_Definition(std::uint16_t effect_number) {
  return effect_number > 0 && Bitmap_Effect_List ? Bitmap_Effect_List->Get_Effect(effect_number)
                                                 : nullptr;
}

// The red, green and blue bytes of a 0x00RRGGBB colour.
std::array<float, 3> Placed_Colour_Channels(std::uint32_t colour) {
  // Red comes first and blue last: 0x00FF8000 gives {255, 128, 0}. The channels stay on the 0 to
  // 255 scale, which the brightness arithmetic relies on.
  return {static_cast<float>((colour >> 16) & 0xFF), static_cast<float>((colour >> 8) & 0xFF),
          static_cast<float>(colour & 0xFF)};
}

D3DVECTOR Placed_Minus(const D3DVECTOR& a, const D3DVECTOR& b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}

D3DVECTOR Placed_Plus(const D3DVECTOR& a, const D3DVECTOR& b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}

// Frames count from 1, and frame 0 marks a sprite without pictures. One call moves on by one frame
// at most, and time beyond the change rate is dropped: with a rate of 50 and steps of 30, the time
// reaches 60 on the second call, the frame advances and the count restarts at 0, not 10.
void Placed_Animate(TXFile_Object_Bitmap_Effect& sprite, float s) {
  if (!(sprite.f_frame_change_rate > 0) || sprite.f_current_frame == 0) return;
  sprite.f_frame_time += s;
  if (!(sprite.f_frame_time > sprite.f_frame_change_rate)) return;
  sprite.f_frame_time = 0;
  ++sprite.f_current_frame;
  const TBitmap_Effect* definition = Placed_Effect_Definition(sprite.f_effect_number);
  // The last frame number equals the frame count, so with 4 frames the step to 5 goes back to 1.
  if (definition && definition->Frame_Count() < sprite.f_current_frame) sprite.f_current_frame = 1;
}

// The offset turned about the rotate centre: a point meets the z turn, then
// the y turn, then the x turn.
void Placed_Rotate(TXFile_Object_Bitmap_Effect& sprite, float k) {
  const D3DVECTOR& speed = sprite.f_rotation_speed;
  // A sprite that does not rotate skips the three matrices and keeps its offset exactly, free of
  // rounding.
  if (speed.x == 0 && speed.y == 0 && speed.z == 0) return;
  D3DMATRIX turn_x, turn_y, turn_z;
  SetRotateXMatrix(turn_x, k * speed.x);
  SetRotateYMatrix(turn_y, k * speed.y);
  SetRotateZMatrix(turn_z, k * speed.z);
  const D3DMATRIX turn = Multiply_Matrices(Multiply_Matrices(turn_z, turn_y), turn_x);
  D3DVECTOR turned;
  // The matrix turns about the origin, so the rotate centre is subtracted first and added back
  // afterwards. Without that the sprite would swing round the model's origin instead.
  Matrix_Transform_Vector(turn, Placed_Minus(sprite.f_offset_position, sprite.f_rotate_centre),
                          turned);
  sprite.f_offset_position = Placed_Plus(turned, sprite.f_rotate_centre);
}

// The brightness moves by the rate towards the end colour; leaving the
// range between the two colours turns the rate round, and the channels are
// held inside it. A rate that is not above 0 leaves the brightness.
void Placed_Pulse(TXFile_Object_Bitmap_Effect& sprite, float k) {
  if (!sprite.f_use_lighting || !(sprite.f_brightness_change_rate > 0)) return;
  const std::array<float, 3> low = Placed_Colour_Channels(sprite.f_start_brightness_color);
  const std::array<float, 3> high = Placed_Colour_Channels(sprite.f_end_brightness_color);
  bool outside = false;
  for (int c = 0; c < 3; ++c) {
    float& channel = sprite.f_current_brightness[c];
    // The three channels share one rate. With a range of 100 to 200, a channel at 198 and a step
    // of 5, the value becomes 203, counts as outside and is held at 200 below.
    channel += k * sprite.f_brightness_change_rate;
    outside = outside || channel < low[c] || channel > high[c];
  }
  // The flag is gathered over the three channels first, so the sign changes once. Negating inside
  // the loop would cancel out when two channels left the range together.
  if (outside) sprite.f_brightness_change_rate = -sprite.f_brightness_change_rate;
  for (int c = 0; c < 3; ++c) {
    float& channel = sprite.f_current_brightness[c];
    if (channel < low[c]) channel = low[c];
    if (channel > high[c]) channel = high[c];
  }
}

}  // namespace

// Builds a sprite from the settings, appends it to the model's list and returns the texture slot
// it was given, or 0 when no texture was asked for or the effect is unknown.
std::uint16_t TXFile_Object::Add_Bitmap_Effect(const std::string& name,
                                               const D3DVECTOR& offset_position,
                                               const TSprite_Settings& settings) {
  // A size of 0 means the model's full diameter: radius 40 gives size 80 and a stored half size of
  // 40. It is worked out before the next line can change the radius.
  const float size = settings.Size == 0 ? f_radius * 2 : settings.Size;
  if (settings.Grow_Radius && size > f_radius) f_radius = size;
  auto sprite = std::make_unique<TXFile_Object_Bitmap_Effect>();
  // The list's length before the append is the index the sprite will have, so the number stays
  // usable with Get_Bitmap_Effect.
  sprite->f_number = static_cast<std::uint16_t>(f_bitmap_effects.size());
  sprite->f_name = name;
  sprite->f_effect_number = static_cast<std::uint16_t>(Find_Bitmap_Effect(name));
  const TBitmap_Effect* definition = Placed_Effect_Definition(sprite->f_effect_number);
  sprite->f_offset_position = offset_position;
  sprite->f_half_size = size / 2;
  // Frame 0 keeps Placed_Animate away from a sprite whose definition is absent or has no frames.
  sprite->f_current_frame = definition && definition->Frame_Count() != 0 ? 1 : 0;
  sprite->f_frame_change_rate = settings.Frame_Change_Rate;
  sprite->f_rotation_speed = settings.Rotation_Speed;
  sprite->f_rotate_centre = settings.Rotate_Centre;
  sprite->f_use_lighting = settings.Use_Lighting;
  sprite->f_source_blend = settings.Source_Blend;
  sprite->f_destination_blend = settings.Destination_Blend;
  sprite->f_brightness_change_rate = settings.Brightness_Change_Rate;
  sprite->f_current_brightness = Placed_Colour_Channels(settings.Start_Brightness_Color);
  sprite->f_start_brightness_color = settings.Start_Brightness_Color;
  sprite->f_end_brightness_color = settings.End_Brightness_Color;
  sprite->f_depth_bias = settings.Depth_Bias;
  if (settings.Random_Brightness_Start) {
    // A look only: drawn from the display's generator.
    const double t = Display_Random_Integer(0, 100) / 100.0;
    const std::array<float, 3> low = Placed_Colour_Channels(settings.Start_Brightness_Color);
    const std::array<float, 3> high = Placed_Colour_Channels(settings.End_Brightness_Color);
    // One fraction serves the three channels, so the start lies between the two colours without a
    // shift of hue. From 100 to 200 with t at 0.25, the channel starts at 125.
    for (int c = 0; c < 3; ++c)
      sprite->f_current_brightness[c] =
          low[c] + static_cast<float>(std::nearbyint((high[c] - low[c]) * t));
  }
  std::uint16_t slot = 0;
  if (settings.Load_Texture && sprite->f_effect_number != 0) {
    // A slot supplied by the caller takes precedence and nothing is loaded, which lets several
    // sprites share one texture.
    if (settings.Texture_Slot != 0) {
      slot = settings.Texture_Slot;
    } else if (definition && Texture_Cache) {
      const std::string path = Path_Settings
                                   ? Path_Settings->Get_Effect_Picture(definition->Bitmap_File)
                                   : std::string();
      slot = static_cast<std::uint16_t>(Texture_Cache->Load_Texture(
          path, Placed_Sprite_Texture_Group, TTexture_List::Kind_Black_Transparent));
    }
    sprite->f_texture_slot = slot;
  }
  // The move leaves the local pointer empty, so the result comes from the separate slot variable.
  f_bitmap_effects.push_back(std::move(sprite));
  return slot;
}

TXFile_Object_Bitmap_Effect* TXFile_Object::Get_Bitmap_Effect(int number) const {
  // Valid numbers run from 1 to the count, and others give null. The model keeps ownership of the
  // sprite returned.
  if (number < 1 || number > Get_Bitmap_Effect_Count()) return nullptr;
  return f_bitmap_effects[number].get();
}

// Runs one time step for the whole model. The elapsed time is scaled by the combat speed when the
// game settings exist and used as it is otherwise.
void TXFile_Object::Update_Effects(double elapsed_milliseconds) {
  const float s = static_cast<float>(
      Game_Settings ? Game_Settings->Scale_By_Combat_Speed_Double(elapsed_milliseconds)
                    : elapsed_milliseconds);
  Advance_Spin(s);
  // Rotation and brightness rates are per ten units of scaled time, while frame times use the
  // units directly. A step of 20 gives k = 2, so a rotation speed of 3 turns by 6.
  const float k = s * 0.1f;
  for (int i = 1; i <= Get_Bitmap_Effect_Count(); ++i) {
    TXFile_Object_Bitmap_Effect& sprite = *f_bitmap_effects[i];
    Placed_Animate(sprite, s);
    Placed_Rotate(sprite, k);
    Placed_Pulse(sprite, k);
  }
  f_blink_time += s;
  // The lit and dark phases have separate lengths. A long step still flips the state only once,
  // because the time starts again from 0.
  if (f_blink_on ? f_blink_time > Blink_On_Time : f_blink_time > Blink_Off_Time) {
    f_blink_on = !f_blink_on;
    f_blink_time = 0;
  }
}

void TXFile_Object::Scale_Effect_Sizes(float factor) {
  for (int i = 1; i <= Get_Bitmap_Effect_Count(); ++i) f_bitmap_effects[i]->f_half_size *= factor;
}

void TXFile_Object::Scale_Effect_Offsets(float factor) {
  for (int i = 1; i <= Get_Bitmap_Effect_Count(); ++i) {
    TXFile_Object_Bitmap_Effect& sprite = *f_bitmap_effects[i];
    // Only the distance from the rotate centre is scaled, so the centre stays put: centre 10,
    // offset 14 and factor 2 give 18.
    const D3DVECTOR from_centre = Placed_Minus(sprite.f_offset_position, sprite.f_rotate_centre);
    sprite.f_offset_position =
        Placed_Plus(sprite.f_rotate_centre,
                    {from_centre.x * factor, from_centre.y * factor, from_centre.z * factor});
  }
}

// The result is a half size, as stored, and 0 for a model without sprites.
float TXFile_Object::Get_Largest_Effect_Size() const {
  float largest = 0;
  for (int i = 1; i <= Get_Bitmap_Effect_Count(); ++i)
    largest = std::max(largest, f_bitmap_effects[i]->f_half_size);
  return largest;
}

std::uint32_t TXFile_Object::Get_First_Effect_End_Colour() const {
  // Sprites are numbered from 1, so index 1 is the first; without one the colour is 0.
  return Get_Bitmap_Effect_Count() > 0 ? f_bitmap_effects[1]->f_end_brightness_color : 0;
}

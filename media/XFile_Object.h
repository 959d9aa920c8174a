// TXFile_Object: one .x model placed in a scene and drawn. Its place,
// angles, matrices and points are its placement's (the model layer's); this
// adds what only the display needs: the shared drawn model of the model
// cache, lighting and texture choices, blinking light points, animated
// bitmap sprites, and the drawing of its attachments as numbered effect
// items the scene sorts by their distance from the camera.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Display_Types.h"
#include "xfile_model/XFile_Object_Placement.h"

class TXDirectX;
struct TXOwner_Form;
class TWordList;

// One bitmap sprite attached to a placed model.
class TXFile_Object_Bitmap_Effect {
 public:
  std::uint16_t f_number = 0;  // its place in the model's sprite list, from 1
  std::string f_name;
  std::uint16_t f_effect_number = 0;     // in the bitmap effect list; 0 for none
  std::uint16_t f_texture_slot = 0;      // in the texture cache; 0 for none
  D3DVECTOR f_offset_position{0, 0, 0};  // from the model's position
  float f_half_size = 0;
  std::uint16_t f_current_frame = 0;  // 0: not animated, else 1..frame count
  float f_frame_change_rate = 0;      // scaled milliseconds per frame; 0 for none
  float f_frame_time = 0;
  D3DVECTOR f_rotation_speed{0, 0, 0};
  D3DVECTOR f_rotate_centre{0, 0, 0};  // from the model's position
  bool f_use_lighting = false;
  std::uint8_t f_source_blend = 0;  // D3DBLEND values 1..13; 0 leaves blending off
  std::uint8_t f_destination_blend = 0;
  float f_brightness_change_rate = 0;
  std::array<float, 3> f_current_brightness{};  // red, green, blue, 0..255
  std::uint32_t f_start_brightness_color = 0;   // 0x00RRGGBB
  std::uint32_t f_end_brightness_color = 0;
  bool f_depth_bias = false;  // a little farther from the camera when sorted
};

// The group of an effect item and its member number in that group.
enum class TXFile_Effect_Group { None, Sprite, Engine_Glow, Light_Point, Firing_Point };
struct TXFile_Effect_Item {
  TXFile_Effect_Group Group = TXFile_Effect_Group::None;
  int Member = 0;  // from 1 within the group
};

class TXFile_Object : public TXFile_Object_Placement {
 public:
  // Sprite arguments of Add_Bitmap_Effect beyond name and place.
  struct TSprite_Settings {
    float Size = 0;  // 0: twice the model's radius
    float Frame_Change_Rate = 0;
    D3DVECTOR Rotation_Speed{0, 0, 0};
    D3DVECTOR Rotate_Centre{0, 0, 0};
    bool Use_Lighting = false;
    std::uint8_t Source_Blend = 0;
    std::uint8_t Destination_Blend = 0;
    float Brightness_Change_Rate = 0;
    bool Random_Brightness_Start = false;
    std::uint32_t Start_Brightness_Color = 0;
    std::uint32_t End_Brightness_Color = 0;
    bool Depth_Bias = false;
    bool Load_Texture = false;
    std::uint16_t Texture_Slot = 0;  // a slot loaded already, or 0
    bool Grow_Radius = false;
  };

  // Distance added to a sprite with depth bias when the scene sorts.
  static constexpr float Depth_Bias_Distance = 0.01f;
  // Scaled milliseconds the lights stay off, and on.
  static constexpr float Blink_Off_Time = 1500;
  static constexpr float Blink_On_Time = 500;
  // At most this many vertices (100 spokes) in a firing arc.
  static constexpr int Arc_Vertex_Limit = 200;
  static constexpr float Arc_Spoke_Length = 5;
  static constexpr float Axis_Length = 10;

  TXFile_Object(TXDirectX* framework, TXOwner_Form* main_form, void* owner);
  // Releases the model slot in the model cache.
  ~TXFile_Object() override;
  TXFile_Object(const TXFile_Object&) = delete;
  TXFile_Object& operator=(const TXFile_Object&) = delete;

  // ---- The model and its matrices ----
  // Nothing for a blank model file; with load now, takes the model from the
  // model cache and measures it at the current scale. A file that cannot be
  // loaded raises the framework's error.
  void Set_Model(TXDirectX* framework, TXOwner_Form* main_form, const std::string& model_file,
                 const std::string& override_texture_name,
                 const std::string& transparent_texture_name, std::int32_t ignored, bool load_now,
                 const std::string& picture_name_1, const std::string& picture_name_2);
  void Set_Brightness_Colour(std::uint32_t colour) { f_brightness_colour = colour; }
  std::uint32_t Get_Brightness_Colour() const { return f_brightness_colour; }
  // The model at its model matrix, then its axes when the helper shows them.
  void Draw();

  // ---- Sprites and the per-frame update ----
  // Appends a sprite; answers its texture slot (0 when none was taken).
  std::uint16_t Add_Bitmap_Effect(const std::string& name, const D3DVECTOR& offset_position,
                                  const TSprite_Settings& settings);
  int Get_Bitmap_Effect_Count() const { return Points_Count(f_bitmap_effects); }
  // Sprite 1..count; none outside.
  TXFile_Object_Bitmap_Effect* Get_Bitmap_Effect(int number) const;
  // Spin, sprite animation, rotation and brightness, and blinking, for the
  // elapsed milliseconds scaled by the combat speed.
  void Update_Effects(double elapsed_milliseconds);
  void Scale_Effect_Sizes(float factor);
  void Scale_Effect_Offsets(float factor);
  float Get_Largest_Effect_Size() const;
  std::uint32_t Get_First_Effect_End_Colour() const;

  // ---- Textures and surface points ----
  // Appends the texture files this model needs with their kinds.
  void Collect_Texture_Names(std::vector<std::string>& paths, TWordList& kinds) const;
  // Takes the surface numbers (counted from 1) of the loaded paths.
  void Assign_Textures(const std::vector<std::string>& paths, const TWordList& numbers);
  bool Find_Surface_Point_Near(const D3DVECTOR& point, D3DVECTOR& surface_point, float a,
                               float b) const;
  void Random_Surface_Point(D3DVECTOR& out) const;

  // ---- Effect items ----
  bool Has_Bitmap_Effects() const;
  bool Engine_Glows_Shown() const;
  bool Lights_Shown() const;
  bool Firing_Points_Shown() const;
  int Count_Effect_Items() const;
  // The group and member an item number picks; none beyond the last.
  TXFile_Effect_Item Pick_Effect_Item(int number) const;
  float Get_Effect_Item_Distance(int number) const;
  void Draw_Effect_Item(int number);
  void Draw_Bitmap_Effect(int number);
  void Draw_Engine_Glow(int number);
  void Draw_Light_Point(int number);
  void Draw_Firing_Point(int number);
  void Draw_Axes();
  // The ambient colour of an engine glow: each byte of the glow colour times
  // 1 (plain brightness) or 10, at most 255, as an opaque Direct3D colour.
  static std::uint32_t Glow_Ambient_Colour(std::uint32_t glow_colour, bool plain_brightness);
  // The spoke angles (radians, 0..2 pi) of a firing arc from start to end
  // (tenths of a degree) on a model of that heading, in drawing order; the
  // result is their count.
  using TArc_Angles = std::array<double, Arc_Vertex_Limit / 2>;
  static int Firing_Arc_Angles(std::int16_t arc_start, std::int16_t arc_end, double heading,
                               TArc_Angles& angles);

  // ==== Fields ====
  TXDirectX* f_framework = nullptr;     // not owned
  TXOwner_Form* f_main_form = nullptr;  // not owned
  void* f_owner = nullptr;              // the holder; not used here

  std::string f_model_file;
  std::string f_override_texture_name;
  std::int32_t f_override_texture_number = 0;  // a surface number, 0 for none
  std::int32_t f_blend_mode = 0;
  std::string f_transparent_texture_name;
  std::int32_t f_transparent_texture_number = 0;
  std::string f_picture_name_1;
  std::string f_picture_name_2;
  std::int32_t f_model_slot = 0;  // in the model cache, 0 for none

  bool f_lights_enabled = true;
  bool f_z_write = true;
  std::string f_owner_text;

  std::uint32_t f_brightness_colour = 0;  // percentages in its bytes; 0 for none
  bool f_bright = false, f_black = false, f_white = false;
  std::uint16_t f_firing_flare_effect = 0;
  std::uint16_t f_engine_glow_effect = 0;
  float f_blink_time = 0;
  bool f_blink_on = false;
  std::uint16_t f_light_point_effect = 0;
  // Sprites: entry 0 stays empty.
  std::vector<std::unique_ptr<TXFile_Object_Bitmap_Effect>> f_bitmap_effects =
      std::vector<std::unique_ptr<TXFile_Object_Bitmap_Effect>>(1);

  // The four vertices a square is built in when drawn.
  std::array<D3DLVERTEX, 4> f_quad{};

 protected:
  D3DMATRIX Base_Matrix() const override;

 private:
  // A camera-facing square of half sizes w and h at the point (through the
  // billboard matrix) with the first frame of the effect.
  void Draw_Point_Billboard(std::uint16_t effect_number, const D3DVECTOR& point, float w, float h,
                            bool sphere_test);
  void Fill_Quad(const std::array<D3DVECTOR, 4>& corners, const std::array<float, 4>& frame);
  void Draw_Quad();
};

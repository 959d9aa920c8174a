// The reference draw of the models benchmark: the same fleet drawn with
// plain OpenGL and nothing of the engine: one vertex and index buffer per
// mesh, the fixed-function light and materials set directly, each effect
// item a textured square of its own draw from one buffer of the frame's
// squares, ordered by distance as the engine orders them.
#pragma once

#include <epoxy/gl.h>

#include <array>
#include <cstdint>
#include <vector>

#include "bench/models/Models_Fleet.h"

struct TReference_Picture {
  std::uint32_t Width = 0, Height = 0;
  std::vector<std::uint32_t> Argb;  // rows from the top; empty for no picture
};

struct TReference_Effect {
  TReference_Picture Picture;
  std::vector<std::array<float, 4>> Frames;  // start u, start v, end u, end v
  float Half_Width = 0, Half_Height = 0;     // for lights; glows use their radius
  float Frame_Rate = 0;                      // scaled milliseconds a frame
  std::uint32_t Source_Blend = GL_ONE, Destination_Blend = GL_ONE;
};

// What the reference is told of the scene beyond the fleet: the camera's
// matrices, the light and the fixed states the engine's device holds.
struct TReference_Setup {
  int Width = 0, Height = 0;
  D3DVECTOR Eye{0, 0, 0};
  D3DMATRIX View, Projection;  // row vectors, depth 0..1
  D3DLIGHT7 Light;
  std::uint32_t Ambient = 0;  // 0xAARRGGBB
  bool Specular = false;
  bool Cull = true, Cull_Clockwise = false;
  GLenum Depth_Function = GL_LEQUAL;
  std::vector<TReference_Picture> Kind_Textures;  // by kind
  TReference_Effect Glow, Light_Point, Sprite;
  float Time_Scale = 1;  // scaled milliseconds a millisecond, by the combat speed
};

class TReference_Fleet {
 public:
  TReference_Fleet(const std::vector<TFleet_Ship_Kind>& kinds,
                   const std::vector<TFleet_Place>& places, TReference_Setup setup);
  ~TReference_Fleet();
  TReference_Fleet(const TReference_Fleet&) = delete;
  TReference_Fleet& operator=(const TReference_Fleet&) = delete;

  // One frame, left in the back buffer; then the present.
  void Draw();
  void Present();
  void Frame() {
    Draw();
    Present();
  }
  long Items_Drawn() const { return m_items_drawn; }
  // The world matrix of a ship at a frame: turned about z by its heading,
  // then moved to its place.
  static D3DMATRIX World(const TFleet_Place& place, int frame);

 private:
  struct TMesh_Buffers {
    GLuint Vertices = 0, Indices = 0;
  };
  struct TShip_State {
    TFleet_Blink Blink;
    TFleet_Animation Animation;
  };
  struct TItem {
    float Distance;
    GLuint Texture;
    GLenum Source_Blend, Destination_Blend;
    std::array<D3DVECTOR, 4> Corners;
    std::array<float, 4> Frame;
  };
  static GLuint Upload(const TReference_Picture& picture);
  void Step_Ship(TShip_State& state, float scaled_ms) const;
  void Draw_Ships();
  void Collect_Items(std::size_t ship, const D3DMATRIX& world);
  void Draw_Items();
  void Add_Square(const TReference_Effect& effect, GLuint texture, const D3DVECTOR& centre,
                  float half_width, float half_height, const std::array<float, 4>& frame,
                  float distance);

  std::vector<TFleet_Ship_Kind> m_kinds;
  std::vector<TFleet_Place> m_places;
  TReference_Setup m_setup;
  std::vector<std::vector<TMesh_Buffers>> m_meshes;  // by kind
  std::vector<GLuint> m_kind_textures;               // by kind, 0 for none
  GLuint m_glow_texture = 0, m_light_texture = 0, m_sprite_texture = 0;
  GLuint m_square_buffer = 0;
  std::vector<TShip_State> m_states;
  std::vector<TItem> m_items;
  std::vector<float> m_square_vertices;
  D3DVECTOR m_right{1, 0, 0}, m_up{0, 1, 0};
  int m_frame = 0;
  long m_items_drawn = 0;
};

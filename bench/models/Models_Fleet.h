// What the two draws of the models benchmark share: the ship kinds (model
// and texture files, engine glows, running lights, meshes as loaded), where
// each ship of a fleet stands and how it turns from frame to frame, the
// camera that sees the whole grid, and the timing of blinking and sprite
// animation that both draws step alike.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Display_Types.h"

// Milliseconds between two frames, as the system view's timer gives them.
constexpr double Fleet_Frame_Ms = 50;
// Scaled milliseconds the running lights stay off, and on.
constexpr float Fleet_Blink_Off_Ms = 1500;
constexpr float Fleet_Blink_On_Ms = 500;
constexpr std::uint32_t Fleet_Back_Colour = 0xFF081020u;
constexpr float Fleet_Field_Of_View = 0.7853982f;
constexpr float Fleet_Near_Plane = 1.0f;

struct TFleet_Engine_Point {
  D3DVECTOR Position{0, 0, 0};
  D3DVECTOR Glow_Offset{0, 0, 0};
  std::uint32_t Glow_Colour = 0;  // 0x00RRGGBB
  float Glow_Radius = 0;
};

// One group of a mesh's triangles drawn with one material.
struct TFleet_Mesh_Group {
  D3DMATERIAL7 Material;
  std::uint32_t First_Index = 0, Index_Count = 0;
};

// One mesh of a model in the model's own coordinates (its inner frames
// applied): positions, normals and texture coordinates.
struct TFleet_Mesh {
  std::vector<D3DVERTEX> Vertices;
  std::vector<std::uint16_t> Indices;
  std::vector<TFleet_Mesh_Group> Groups;
};

struct TFleet_Ship_Kind {
  std::string Name;
  std::string Model_Path;
  std::string Texture_Path;  // the texture over the whole model; empty for none
  std::string Engine_Glow_Effect = "Engine Glow";
  std::string Light_Point_Effect = "Running Light";
  float Radius = 0;
  std::vector<TFleet_Engine_Point> Engines;
  std::vector<D3DVECTOR> Lights;
  std::vector<TFleet_Mesh> Meshes;  // filled once the model is loaded
};

struct TFleet_Place {
  int Kind = 0;  // into the kinds, from 0
  D3DVECTOR Position{0, 0, 0};
  float Start_Heading = 0;
  float Start_Ms = 0;  // a first update of this length sets the ships apart
};

struct TFleet_Camera {
  D3DVECTOR Eye{0, 0, 0}, At{0, 0, 0}, Up{0, 1, 0};
  float Far_Plane = 2000;
};

// The ships in rows in the plane z = 0, the kinds taken in turn, spaced by
// the largest kind's radius.
std::vector<TFleet_Place> Fleet_Places(int count, const std::vector<TFleet_Ship_Kind>& kinds);
// A camera a little below the grid's middle row looking at its centre,
// far enough back to see all of it.
TFleet_Camera Fleet_Camera(const std::vector<TFleet_Place>& places,
                           const std::vector<TFleet_Ship_Kind>& kinds, float aspect);
// The heading of a ship at a frame: it turns slowly, always above 0 (a
// heading of 0 or less turns nothing).
float Fleet_Heading(const TFleet_Place& place, int frame);
// The sprite's offset from its ship and its size.
D3DVECTOR Fleet_Sprite_Offset(const TFleet_Ship_Kind& kind);
float Fleet_Sprite_Size(const TFleet_Ship_Kind& kind);

// The running lights' blinking over scaled milliseconds: off for 1,500,
// then on for 500.
struct TFleet_Blink {
  bool On = false;
  float Time = 0;
  void Step(float scaled_ms);
};
// A sprite's animation over scaled milliseconds: the frame (from 1) moves on
// once the time gathered exceeds the rate, back to 1 after the last.
struct TFleet_Animation {
  int Frame = 1;
  float Time = 0;
  void Step(float scaled_ms, float rate, int frame_count);
};

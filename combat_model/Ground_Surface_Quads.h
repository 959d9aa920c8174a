// The ground combat's surface as textured quads: the map's tiles by their
// codes, roads by their openings with the road texture's rotation, and a
// border of 20 tiles round the map. The display loads the textures and
// hands their cache slots in; a quad without a texture is left out.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "galaxy/SpaceObj.h"

class TGround_Surface_Map;
class TGround_Surface_Details;

// One vertex as the device lights it: position, normal, texture place.
struct TGround_Vertex {
  float X = 0, Y = 0, Z = 0;
  float Normal_X = 0, Normal_Y = 0, Normal_Z = 0;
  float U = 0, V = 0;
};

// Six vertices, drawn as the triangles (4, 2, 1) and (4, 3, 2) of the
// corners south-west, south-east, north-east, north-west.
struct TGround_Quad {
  TVector3 Centre;
  std::int32_t Texture_Slot = 0;
  std::array<TGround_Vertex, 6> Vertices;
};

// The texture slots of the plain ground, the colony ground and the border.
struct TGround_Surface_Slots {
  std::int32_t Plain = 0, Colony = 0, Border = 0;
};

inline constexpr std::int32_t Ground_Border_Tiles = 20;

// Loads through the host the colony ground, the road textures (each file
// once), surface type n's plain and border textures, and the two lists of
// mark pictures, whose slots (above 0) go to the two lists in file order.
// Without surface type n its two textures stay 0.
TGround_Surface_Slots Load_Ground_Surface_Textures(TGround_Surface_Details& details,
                                                   std::int32_t surface_index,
                                                   std::vector<std::int32_t>& marks_1,
                                                   std::vector<std::int32_t>& marks_2);

// Appends the quad of the half size round the centre, its picture turned
// by the rotation (0, 90, 180 or 270 degrees; others count as 0).
void Add_Ground_Quad(std::vector<TGround_Quad>& quads, std::int32_t slot, const TVector3& centre,
                     std::int32_t rotation, float half_size);

// Fills the map's empty tiles, grows its roads and answers its quads: the
// border strips first, then the tiles from the southern row to the
// northern, west to east. Road textures come from the details (none
// without them); among several of the same openings the display's
// generator picks by weight.
std::vector<TGround_Quad> Build_Ground_Surface(TGround_Surface_Map& map,
                                               const TGround_Surface_Slots& slots,
                                               const TGround_Surface_Details* details);

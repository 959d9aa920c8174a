// The meaning of a .x file's frames and meshes, read from its data objects
// with no device: a frame's transform (z mirrored into Direct3D's axes) and
// a mesh's positions, faces checked against its vertices, material numbers
// of its faces, normals and texture coordinates. The media engine builds its
// drawable tree from these and the model layer its geometry, so both keep
// and refuse the same meshes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Display_Types.h"
#include "platform/XFile_Parser.h"

// A texture coordinate pair (u, v).
struct TXFile_Texture_Coord {
  float u = 0, v = 0;
};

// One mesh as read: Faces holds Face_Count records of a count k and k vertex
// numbers, each below the vertex count.
struct TXFile_Mesh_Data {
  std::vector<D3DVECTOR> Positions;
  std::uint32_t Face_Count = 0;
  std::vector<std::uint32_t> Faces;
  // The first material list: its object (null without one), its material
  // count and the material number of each numbered face.
  const TXFile_Data_Object* Material_List = nullptr;
  std::uint32_t Material_Count = 0;
  std::vector<std::uint32_t> Face_Materials;
  // The last normals and coordinates of one per vertex; Has_Normals also
  // for a mesh of no vertices that lists none.
  bool Has_Normals = false;
  std::vector<D3DVECTOR> Normals;
  std::vector<TXFile_Texture_Coord> Texture_Coords;
};

// Frame and mesh names longer than this are refused with their object.
constexpr std::size_t XFile_Max_Name_Length = 79;
// Meshes of more vertices are refused (16-bit vertex numbers).
constexpr std::uint32_t XFile_Max_Vertices = 65535;

// The 16 numbers of a FrameTransformMatrix: none when there are not exactly
// 16 values; false when one of them is no number.
bool XFile_Read_Frame_Matrix(const TXFile_Data_Object& object, std::optional<D3DMATRIX>& matrix);
// The frame's matrix among its children: the identity without one, the last
// one given; false when one cannot be read.
bool XFile_Frame_Matrix_Of(const TXFile_Data_Object& frame, D3DMATRIX& matrix);
// Reads the whole mesh; false with the reason in `why` when any part of it
// is short or names a vertex past the vertices (the mesh is then left out).
bool XFile_Read_Mesh(const TXFile_Data_Object& object, TXFile_Mesh_Data& mesh, std::string& why);

// TXDirectObject: the framework's component for generated shapes (a box,
// grid planes facing each axis direction, an ellipsoid, a closed tube, or
// vertex data the owner supplies), kept as Direct3D vertex arrays with
// 16-bit index arrays when asked, and drawn through the device on request.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "media/XDX_DirectX.h"

class TXDirect3DTexture;

enum TXDirectObjectType : int {
  dxotCube,
  dxotPlaneXY,
  dxotPlaneXZ,
  dxotPlaneZY,
  dxotPlaneXY2,
  dxotPlaneXZ2,
  dxotPlaneZY2,
  dxotEllipse,
  dxotTube,
  dxotUserDefined
};

class TXDirectObject : public TXComponent {
 public:
  using TCalcPointEvent = std::function<void(TXDirectObject& sender, D3DVERTEX& vertex)>;
  using TSomeEvent = std::function<void(TXDirectObject& sender)>;

  // The most vertices one shape may have: 16-bit indices reach 65,536 of
  // them; a plain list is drawn in one call of at most 65,535.
  static constexpr int Max_Indexed_Vertices = 65536;
  static constexpr int Max_Listed_Vertices = 65535;
  // The limits of an owner's own data.
  static constexpr int Max_User_Vertices = 65535;
  static constexpr int Max_User_Indices = 65535;

  // Computes the counts of the default cube; nothing is built without a framework.
  TXDirectObject(TXOwner_Form& owner, std::string name);
  ~TXDirectObject() override;
  TXComponent_Kind Kind() const override { return TXComponent_Kind::DirectObject; }
  // Remembers the framework and builds the shape. A shape whose counts
  // exceed the limits above is refused before anything is sized: it is
  // logged and left unbuilt. So is owner's data with an index past its
  // vertices.
  void Start(TXDirectX& directx) override;
  // Clears the built flag and the vertex array.
  void Stop() override;
  // Stop, then Start with the framework remembered (counts only without one).
  void Rebuild();

  // The counts of a type with the current segments (user-defined: the
  // written counts); 0 triangles and -1 vertices for a value outside the
  // types. Without Indexed every type has 3 vertices a triangle. Counts too
  // large for an int read as its largest value.
  int TriangleCount(TXDirectObjectType type) const;
  int VertexCount(TXDirectObjectType type, bool indexed) const;
  int IndexCount(TXDirectObjectType type) const;

  // Draws the built shape as a triangle list with the given texture surface
  // on stage 0 (0 for none), under the material and lights the framework
  // has set. D3DERR_INVALID_DEVICE while nothing is built or without a
  // framework; otherwise the device's answer.
  HRESULT Draw(int texture_surface = 0);
  HRESULT Draw(const TXDirect3DTexture& texture);

  // ---- Published properties: a write that changes a value rebuilds when
  // AutoRebuild is set ----
  TXDirectObjectType ObjectType() const { return m_type; }
  void SetObjectType(TXDirectObjectType type);
  float PositionX() const { return m_position_x; }
  float PositionY() const { return m_position_y; }
  float PositionZ() const { return m_position_z; }
  void SetPositionX(float value) { Set_Value(m_position_x, value); }
  void SetPositionY(float value) { Set_Value(m_position_y, value); }
  void SetPositionZ(float value) { Set_Value(m_position_z, value); }
  // Divisions along each axis; 0 or less is stored as 1.
  int SegmentsX() const { return m_segments_x; }
  int SegmentsY() const { return m_segments_y; }
  int SegmentsZ() const { return m_segments_z; }
  void SetSegmentsX(int value) { Set_Value(m_segments_x, value < 1 ? 1 : value); }
  void SetSegmentsY(int value) { Set_Value(m_segments_y, value < 1 ? 1 : value); }
  void SetSegmentsZ(int value) { Set_Value(m_segments_z, value < 1 ? 1 : value); }
  // Half extents; a negative value is stored as 0.
  float SizeX() const { return m_size_x; }
  float SizeY() const { return m_size_y; }
  float SizeZ() const { return m_size_z; }
  void SetSizeX(float value) { Set_Value(m_size_x, value < 0 ? 0.0f : value); }
  void SetSizeY(float value) { Set_Value(m_size_y, value < 0 ? 0.0f : value); }
  void SetSizeZ(float value) { Set_Value(m_size_z, value < 0 ? 0.0f : value); }
  // The texture coordinate range across a face.
  float TextureFactor() const { return m_texture_factor; }
  void SetTextureFactor(float value) { Set_Value(m_texture_factor, value); }
  bool Indexed() const { return m_indexed; }
  void SetIndexed(bool value) { Set_Value(m_indexed, value); }
  bool AutoRebuild() const { return m_auto_rebuild; }
  void SetAutoRebuild(bool value) { Set_Value(m_auto_rebuild, value); }
  bool NegativeNormal() const { return m_negative_normal; }
  void SetNegativeNormal(bool value) { Set_Value(m_negative_normal, value); }
  int NumTriangles() const { return m_num_triangles; }
  int NumVertices() const { return m_num_vertices; }
  int NumIndices() const { return m_num_indices; }
  // Only for dxotUserDefined: triangles above 0 with 3 x value at most
  // 65,535 (NumIndices follows), vertices 1..65,535 (a build without
  // Indexed sets them to 3 x triangles). Other writes are refused and logged.
  void SetNumTriangles(int value);
  void SetNumVertices(int value);
  void SetNumIndices(int) {}

  TCalcPointEvent OnCalcPoint;
  TSomeEvent OnBeforeConstruct, OnSetData, OnAfterConstruct;

  // ---- The built shape ----
  bool Constructed() const { return m_constructed; }
  // The arrays, sized by the counts while built (OnSetData fills them).
  std::span<D3DVERTEX> Vertices() { return m_vertices; }
  std::span<const D3DVERTEX> Vertices() const { return m_vertices; }
  std::span<std::uint16_t> Indices() { return m_indices; }
  std::span<const std::uint16_t> Indices() const { return m_indices; }
  // The cell size the xz planes store: round(2 x size / segments).
  int CellWidth() const { return m_cell_width; }
  int CellDepth() const { return m_cell_depth; }

 private:
  template <typename T>
  void Set_Value(T& field, T value) {
    if (field == value) return;
    field = value;
    if (m_auto_rebuild) Rebuild();
  }
  // The framework remembered at the last start while it is still the owner's.
  TXDirectX* Framework() const;
  void Log_Refusal(const std::string& text) const;
  void Set_Counts();
  bool Counts_Fit() const;
  bool User_Indices_Fit() const;
  void Construct(TXDirectX* directx);
  // Sizes the arrays once the counts pass the limits; false (logged) when they do not.
  bool Make_Arrays();
  void Fill_Arrays();
  void Build_Shape();
  // With Indexed, appends the points as vertices; answers the running vertex
  // number at the shape's start.
  int Begin_Points(const std::vector<D3DVERTEX>& points);
  // Three indices past that start, or the three points themselves as vertices.
  void Add_Triangle(const std::vector<D3DVERTEX>& points, int base, std::array<int, 3> corners);
  void Build_Plane(TXDirectObjectType type);
  std::vector<D3DVERTEX> Round_Points(bool tube) const;
  void Build_Round(bool tube);

  TXDirectX* m_directx = nullptr;
  bool m_building = false;  // a rebuild asked for while building is not started
  TXDirectObjectType m_type = dxotCube;
  float m_position_x = 0, m_position_y = 0, m_position_z = 0;
  int m_segments_x = 1, m_segments_y = 1, m_segments_z = 1;
  float m_size_x = 1, m_size_y = 1, m_size_z = 1;
  float m_texture_factor = 1;
  bool m_indexed = false;
  bool m_auto_rebuild = true;
  bool m_negative_normal = false;
  int m_num_triangles = 0, m_num_vertices = 0, m_num_indices = 0;
  bool m_constructed = false;
  std::vector<D3DVERTEX> m_vertices;
  std::vector<std::uint16_t> m_indices;
  int m_next_vertex = 0, m_next_index = 0;
  int m_cell_width = 0, m_cell_depth = 0;
};

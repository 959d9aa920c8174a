// The space combat scene's draw list, hover ring, markers, light and 3-D pass.
#include "combat/Combat_Space_Draw.h"

#include <cmath>
#include <utility>

#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Combat_Space_Scene.h"
#include "game/form/FrmMain.h"
#include "media/Display_Object.h"
#include "media/XDX_D3DHelpers.h"
#include "media/XDX_DirectX.h"
#include "platform/Display_Device.h"
#include "turn/GameOptions.h"

TSpace_Draw_List Space_Draw_List;

namespace {

constexpr float Space_Marker_Height = 10, Ground_Marker_Height = -0.15f;
constexpr float Space_Ring_Height = 10, Ground_Ring_Height = -0.005f;
constexpr float Marker_Size_Factor = 1.1f;
constexpr std::int32_t Space_Marker_Alpha_Ref = 8;
constexpr D3DCOLOR Space_Marker_White = 0xFFFFFFFFu;

void Space_Draw_Swap(std::vector<std::int32_t>& order, std::int32_t i, std::int32_t j) {
  std::swap(order[std::size_t(i)], order[std::size_t(j)]);
}

}  // namespace

// ==== The draw list ====

void TSpace_Draw_List::Reset(bool background) {
  // A background combat keeps capacity 0. Start_Frame and Add_Space_Draw_Entry would still grow
  // the list if they were called.
  Release();
  if (!background) Grow_To(Start_Capacity);
}

void TSpace_Draw_List::Release() {
  m_entries.clear();
  m_order.clear();
  m_count = m_capacity = 0;
}

void TSpace_Draw_List::Grow_To(std::int32_t capacity) {
  m_capacity = capacity;
  // One slot more than the capacity, because entries and positions count from 1: capacity 200
  // makes 201 elements. Resizing keeps the entries present, so the list can grow in the middle of
  // a frame.
  m_entries.resize(std::size_t(capacity) + 1);
  m_order.resize(std::size_t(capacity) + 1);
}

void TSpace_Draw_List::Start_Frame(std::int32_t needed) {
  // Only the count is reset. Old entries stay in the vectors beyond it and are overwritten as new
  // ones are added.
  m_count = 0;
  if (m_capacity < needed) Grow_To(needed);
}

void TSpace_Draw_List::Add_Space_Draw_Entry(std::int32_t piece_index, std::int32_t item,
                                            float distance) {
  // Covers a frame that adds more than it announced: a full list of 200 grows to 300.
  if (m_count >= m_capacity) Grow_To(m_capacity + Growth);
  ++m_count;
  m_entries[std::size_t(m_count)] = {piece_index, item, distance};
  // A new entry starts at its own position. Sorting swaps only these numbers and leaves the
  // entries in place.
  m_order[std::size_t(m_count)] = m_count;
}

// A recursive quicksort over m_order, with low not above high. Distances 5, 20, 10 have pivot 20:
// the first pass swaps 5 and 20, giving 20, 5, 10, and the call for positions 2 to 3 swaps the
// rest to 20, 10, 5.
void TSpace_Draw_List::Sort_Space_Draw_Entries(std::int32_t low, std::int32_t high) {
  auto distance = [this](std::int32_t position) {
    return m_entries[std::size_t(m_order[std::size_t(position)])].Distance;
  };
  std::int32_t i = low, j = high;
  // The pivot is kept as a value because the swaps below may move the entry it was read from.
  const float pivot = distance((low + high) / 2);
  // Both scans compare strictly, so they stop at a distance equal to the pivot and stay within the
  // range. Equal entries may be swapped, so their order among themselves is not kept.
  while (i <= j) {
    while (distance(i) > pivot) ++i;
    while (distance(j) < pivot) --j;
    if (i <= j) {
      Space_Draw_Swap(m_order, i, j);
      ++i;
      --j;
    }
  }
  // Positions low..j now hold distances no smaller than the pivot and i..high none larger; a
  // position left between them is already in place.
  if (low < j) Sort_Space_Draw_Entries(low, j);
  if (i < high) Sort_Space_Draw_Entries(i, high);
}

const TSpace_Draw_Entry& TSpace_Draw_List::Sorted(std::int32_t n) const {
  return m_entries[std::size_t(m_order[std::size_t(n)])];
}

void Draw_Space_Pieces(TCombat_Draw_Object_List& pieces, TSpace_Draw_List& list) {
  // Start_Frame must come before the adds: it drops the last frame's entries and makes room for
  // the announced total.
  list.Start_Frame(pieces.Get_Draw_Item_Total());
  for (std::int32_t i = 1; i <= pieces.Count(); ++i) {
    TCombat_Draw_Object* piece = pieces.Get_Piece(i);
    if (!piece || !piece->Shown) continue;
    if (!piece->Has_Draw_Items()) {
      pieces.Render_Piece(i);
      continue;
    }
    // The piece and its items enter as separate entries, so another piece can be drawn between
    // them. A piece at 50 with items at 60 and 40, and another piece at 45, are drawn as 60, 50,
    // 45, 40.
    list.Add_Space_Draw_Entry(i, 0, piece->Get_Camera_Distance());
    if (!piece->Has_Draw_Items_B()) continue;
    const std::int32_t items = piece->Count_Draw_Items();
    for (std::int32_t k = 1; k <= items; ++k)
      list.Add_Space_Draw_Entry(i, k, piece->Get_Draw_Item_Distance(k));
  }
  // With no entries the range would be 1..0 and the sort would read position 0, which holds no
  // entry.
  if (list.Count() >= 2) list.Sort_Space_Draw_Entries(1, list.Count());
  for (std::int32_t n = 1; n <= list.Count(); ++n) {
    const TSpace_Draw_Entry& entry = list.Sorted(n);
    TCombat_Draw_Object* piece = pieces.Get_Piece(entry.Piece_Index);
    if (!piece) continue;
    if (entry.Item == 0)
      piece->Render();
    else
      piece->Draw_Item(entry.Item);
  }
}

// ==== Hover ring and marker squares ====

bool Space_Hover_Ring_Wanted(const TSpace_Hover_Case& c) {
  if (c.Replay || c.Hover_Id <= 0) return false;
  // These modes ring the hovered piece whatever its kind or owner, and need no selected piece.
  switch (c.Click_Mode) {
    case Combat_Click::Fire_At_Piece:
    case Combat_Click::Choose_Weapons:
    case Combat_Click::Approach_Piece:
    case Combat_Click::Invade_Planet:
    case Combat_Click::Board_Ship:
      return true;
    default:
      break;
  }
  if (c.Selected_Id <= 0 || c.Selected_Owner_Computer) return false;
  const bool target_kind = c.Hover_Type == Combat_Piece_Kind::Planet ||
                           c.Hover_Type == Combat_Piece_Kind::Ship || c.Hover_Type == 16 ||
                           c.Hover_Type == Combat_Piece_Kind::Unit;
  return target_kind && c.Hover_Owner != c.Selected_Owner;
}

namespace {

// Turns the square about its centre by an angle in radians and puts all corners at `z`, ignoring
// the centre's own height. With half 1 and a quarter turn, corner (1, 1) moves to (-1, 1). The
// signs run round the square, as the triangle fan drawn from these corners needs.
std::array<TVector3, 4> Space_Square(const TVector3& centre, float z, float angle, float half) {
  std::array<TVector3, 4> corners;
  static constexpr float signs[4][2] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
  const float c = std::cos(angle), s = std::sin(angle);
  for (std::size_t n = 0; n < 4; ++n) {
    const float dx = signs[n][0] * half, dy = signs[n][1] * half;
    corners[n] = {centre.X + dx * c - dy * s, centre.Y + dx * s + dy * c, z};
  }
  return corners;
}

}  // namespace

std::array<TVector3, 4> Selection_Marker_Corners(const TVector3& position, bool ground, float angle,
                                                 float radius) {
  // A radius of 20 gives a half side of 22, so the square is 44 wide and reaches a little past the
  // piece.
  return Space_Square(position, ground ? Ground_Marker_Height : Space_Marker_Height, angle,
                      Marker_Size_Factor * radius);
}

std::array<TVector3, 4> Hover_Ring_Corners(const TVector3& position, bool ground, float radius) {
  return Space_Square(position, ground ? Ground_Ring_Height : Space_Ring_Height, 0,
                      Marker_Size_Factor * radius);
}

// ==== The combat light ====

void Combat_Space_Light_On(TDisplay_Device& device, TFrm_Main* form) {
  // The form's own light goes off first so that the two do not add up on the models;
  // Combat_Space_Light_Off brings it back in the reverse order.
  if (form) form->Set_Light_On(false);
  D3DLIGHT7 light;
  light.dltType = D3DLIGHT_DIRECTIONAL;
  light.dvDirection = {1, 1, 1};
  light.dcvDiffuse = {0.8f, 0.8f, 0.8f, 0};
  light.dcvSpecular = {0.8f, 0.8f, 0.8f, 0};
  // Specular aside, this light gives a face turned straight towards it 0.8 + 0.2 = 1.0, and a face
  // turned away only the ambient 0.2.
  light.dcvAmbient = {0.2f, 0.2f, 0.2f, 0};
  device.SetLight(Combat_Space_Light_Index, light);
  device.LightEnable(Combat_Space_Light_Index, true);
}

void Combat_Space_Light_Off(TDisplay_Device& device, TFrm_Main* form) {
  device.LightEnable(Combat_Space_Light_Index, false);
  if (form) form->Reset_Light();
}

// ==== The 3-D pass ====

namespace {

D3DVECTOR Space_D3D(const TVector3& v) {
  return {v.X, v.Y, v.Z};
}

// The textured square of the effect's first frame, drawn with the marker
// states; false without the effect.
bool Draw_Space_Marker_Square(std::int32_t effect, const std::array<TVector3, 4>& corners) {
  TDisplay_Object* helper = Display_Object.get();
  if (!helper || effect <= 0 || !helper->f_framework) return false;
  // The square is cut out by the alpha test instead of being blended. Pixels with alpha below 8
  // are dropped and write no depth, so the empty parts of the picture do not hide the pieces drawn
  // later.
  helper->Set_Z_Write_Enable(true);
  helper->Set_Texture_Perspective(true);
  helper->Set_Lighting(false);
  helper->Set_Alpha_Blend_Enable(false);
  helper->Set_Alpha_Test_Enable(true);
  helper->Set_Alpha_Ref(Space_Marker_Alpha_Ref);
  helper->Set_Alpha_Func(D3DCMP_GREATEREQUAL);
  std::array<float, 4> frame{};
  if (!helper->Set_Effect_First_Frame(effect, frame)) return false;
  const float left = frame[0], top = frame[1], right = frame[2], bottom = frame[3];
  // Matches the corner order of Space_Square: (+,+) gets left bottom, (+,-) left top, (-,-) right
  // top and (-,+) right bottom.
  const float u[4] = {left, left, right, right}, v[4] = {bottom, top, top, bottom};
  std::array<D3DLVERTEX, 4> fan;
  for (std::size_t n = 0; n < 4; ++n)
    fan[n] = Make_D3DLVertex(corners[n].X, corners[n].Y, corners[n].Z, Space_Marker_White, 0, u[n],
                             v[n]);
  helper->f_framework->Device().DrawPrimitive(D3DPT_TRIANGLEFAN, D3DFVF_LVERTEX, fan.data(), 4);
  helper->Set_Texture_Perspective(true);
  helper->Set_Z_Write_Enable(true);
  helper->Set_Alpha_Test_Enable(false);
  helper->Set_Alpha_Blend_Enable(false);
  helper->Set_Lighting(false);
  helper->f_framework->Device().SetTexture(0, 0);
  return true;
}

// Every marker takes the same angle from the scene state, so all selected pieces' markers turn
// together.
void Space_Draw_Markers(const TCombat_Draw_Object_List& pieces) {
  for (std::int32_t i = 1; i <= pieces.Count(); ++i)
    if (const TCombat_Draw_Object* piece = pieces.Get_Piece(i); piece && piece->Selected)
      Combat_Space_Render::Draw_Selection_Marker(piece->Position, false,
                                                 Space_Scene_State.Marker_Angle, piece->Radius);
}

void Space_Draw_Hover(const TCombat_Draw_Object_List& pieces, std::int32_t hover_id) {
  const TCombat_Draw_Object* hover = pieces.Get_Piece_By_Id(hover_id);
  if (!hover) return;
  TSpace_Hover_Case c;
  c.Click_Mode = Combat_Click_Mode;
  c.Replay = Combat_Replay_Id > 0;
  c.Hover_Id = hover_id;
  c.Hover_Type = hover->Get_Type_Code();
  c.Hover_Owner = hover->Owner_Empire;
  c.Selected_Id = pieces.Get_First_Selected_Id();
  // Without a selected piece the owner fields keep their defaults, and Space_Hover_Ring_Wanted
  // turns the case down by the id unless a command is waiting.
  if (const TCombat_Draw_Object* selected = pieces.Get_Piece_By_Id(c.Selected_Id)) {
    c.Selected_Owner = selected->Owner_Empire;
    c.Selected_Owner_Computer = Combat_Is_Computer_Empire(selected->Owner_Empire);
  }
  if (Space_Hover_Ring_Wanted(c))
    Combat_Space_Render::Draw_Hover_Ring(hover->Position, Combat_Planet_Id > 0, hover->Radius);
}

}  // namespace

namespace Combat_Space_Render {

void Draw_Selection_Marker(const TVector3& position, bool ground, float angle, float radius) {
  TDisplay_Object* helper = Display_Object.get();
  if (!helper) return;
  if (!Draw_Space_Marker_Square(helper->f_effect_named_28,
                                Selection_Marker_Corners(position, ground, angle, radius)))
    return;
  // Reached only when the square was drawn. The line runs straight up or down from the piece to
  // height 10, so a piece at z 2 gets a line from 2 to 10.
  helper->Draw_3D_Line(Space_D3D(position), {position.X, position.Y, Space_Marker_Height},
                       Space_Marker_White);
}

void Draw_Hover_Ring(const TVector3& position, bool ground, float radius) {
  if (Display_Object)
    Draw_Space_Marker_Square(Display_Object->f_effect_named_29,
                             Hover_Ring_Corners(position, ground, radius));
}

// Draws the scene in layers: backdrop, grid and boundary first, then markers and ring, then the
// pieces, and the drag rectangle last. The camera mode is not used.
void CombatRender(std::int16_t /*camera_mode*/, std::int32_t grid_value, bool view_only) {
  TCombat_Draw_Object_List* pieces = Combat_Draw_Object_List.get();
  TDisplay_Object* helper = Display_Object.get();
  if (!pieces || !helper) return;
  Combat_Debug_Line(14, "CombatRender - Start");
  helper->Update_Screen_Corners();
  Combat_Debug_Line(14, "CombatRender - After Calculate Viewing Area");
  // Picked before anything is drawn, so the ring below follows the piece under the mouse in this
  // frame and not in the last one.
  helper->f_hover_space_piece = helper->Pick_Combat_Piece();
  helper->Draw_Space_Box();
  float x0 = 0, y0 = 0, z = 0;
  // Fills x0, y0 and z, which the grid needs, so it must run before Draw_Combat_Grid.
  helper->Compute_Combat_Grid_Extent(x0, y0, z);
  if (Game_Options && Game_Options->f_space_combat_option)
    helper->Draw_Combat_Grid(view_only, grid_value, x0, y0, z);
  helper->Draw_Combat_Area_Circle();
  // A view-only pass leaves out the markers but can still show the hover ring.
  if (!view_only) Space_Draw_Markers(*pieces);
  if (Combat_Replay_Id <= 0) Space_Draw_Hover(*pieces, helper->f_hover_space_piece);
  // The marker squares leave lighting off, so the model states are restored before the pieces are
  // drawn.
  helper->Restore_Model_Render_States();
  Draw_Space_Pieces(*pieces, Space_Draw_List);
  if (Combat_Drag_Select) {
    const D3DVECTOR& mouse = helper->f_mouse_world;
    // Corner 1 follows the mouse on each pass while corner 0 is only read here, so the rectangle
    // stretches from a fixed point.
    Combat_View_Rect[1] = {mouse.x, mouse.y, mouse.z};
    helper->Draw_Selection_Rectangle(Space_D3D(Combat_View_Rect[0]), mouse, false);
  }
  Combat_Debug_Line(14, "CombatRender - End");
}

}  // namespace Combat_Space_Render

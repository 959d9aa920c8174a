// The ground combat scene's light, marks, 3-D pass and overlay.
#include "combat/Combat_Ground_Render.h"

#include <algorithm>
#include <array>

#include "combat/Combat_Ground_Draw.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Ground_Collision_Map.h"
#include "core/Global.h"
#include "game/form/FrmMain.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "media/Texture_List.h"
#include "media/XDX_D3DHelpers.h"
#include "media/XDX_DirectX.h"
#include "platform/Display_Device.h"
#include "turn/GameOptions.h"

// Draws a ground combat's frame from the ground upwards, reading the surface, quads and marks from
// Ground_Scene_State and the pieces from Combat_Draw_Object_List. CombatRender leads the pass: it
// stores the piece under the mouse first, because the square and the ring read it later, and
// Draw_Ground_Surface works out one view box that limits both quads and marks. The steps change
// shared render states as they go, so the model states are restored before the pieces are drawn.
// The light switches and the overlay texts are not part of that pass and are called on their own.
TSpace_Draw_List Ground_Draw_List;

namespace {

constexpr int Ground_Render_Debug = 14;
// With the greater-or-equal test, a pixel of alpha 7 is dropped and one of alpha 8 is drawn.
// Blending is off for the marks, so this test alone shapes their edges.
constexpr std::int32_t Ground_Mark_Alpha_Ref = 8;
constexpr D3DCOLOR Ground_Mark_White = 0xFFFFFFFFu, Ground_Mark_Specular = 0xFF000000u;
// Line-list batches: the grid's and the cells' and squares'.
constexpr std::size_t Ground_Grid_Batch = 1998, Ground_Cell_Batch = 992;

bool Ground_Mark_In_Box(const TVector3& centre, const TGround_View_Box& box) {
  return centre.X >= box.X0 && centre.X <= box.X1 && centre.Y >= box.Y0 && centre.Y <= box.Y1;
}

void Ground_Mark_States(TDisplay_Object& helper) {
  helper.Set_Alpha_Test_Enable(true);
  helper.Set_Alpha_Ref(Ground_Mark_Alpha_Ref);
  helper.Set_Alpha_Func(D3DCMP_GREATEREQUAL);
  helper.Set_Lighting(true);
  helper.Set_Alpha_Blend_Enable(false);
}

// North-west, north-east, south-east, south-west.
std::array<D3DLVERTEX, 4> Ground_Mark_Vertices(const TGround_Mark& mark) {
  const TVector3& c = mark.Centre;
  const float s = mark.Size;
  // Each row is x, y, then the two texture coordinates. The texture lies turned by a quarter: the
  // first coordinate grows from north to south, the second from east to west. A mark at (10, 20)
  // with size 5 covers x 5 to 15 and y 15 to 25.
  const std::array<std::array<float, 4>, 4> corners = {{{c.X - s, c.Y + s, 0, 1},
                                                        {c.X + s, c.Y + s, 0, 0},
                                                        {c.X + s, c.Y - s, 1, 0},
                                                        {c.X - s, c.Y - s, 1, 1}}};
  std::array<D3DLVERTEX, 4> v;
  for (std::size_t n = 0; n < 4; ++n)
    v[n] = Make_D3DLVertex(corners[n][0], corners[n][1], c.Z, Ground_Mark_White,
                           Ground_Mark_Specular, corners[n][2], corners[n][3]);
  return v;
}

// The options that show the ground grid and the collision map.
bool Ground_Grid_Shown() {
  return Game_Options && Game_Options->f_ground_combat_option;
}

bool Ground_Blocking_Shown() {
  return Game_Options && Game_Options->f_show_collision_map;
}

// Both line sets are passed with depth writing off, so the many lines at one height leave no depth
// values that could reject those drawn after them. A combat without a ground map draws neither.
void Ground_Draw_Lines_Pass(TDisplay_Object& helper, std::int32_t focus_id) {
  if (!Combat_Draw_Object_List) return;
  const TCombat_Ground_Collision_Map* map = Combat_Draw_Object_List->Ground_Map();
  if (!map) return;
  if (Ground_Grid_Shown())
    Draw_Ground_Lines(helper, Ground_Grid_Lines(*map), Ground_Grid_Batch, false);
  if (Ground_Blocking_Shown())
    Draw_Ground_Lines(helper, Ground_Blocking_Lines(*map, focus_id), Ground_Cell_Batch, false);
}

void Ground_Draw_Markers(const TCombat_Draw_Object_List& pieces) {
  // Piece numbers in the list run from 1 to Count(), not from 0.
  for (std::int32_t i = 1; i <= pieces.Count(); ++i)
    if (const TCombat_Draw_Object* piece = pieces.Get_Piece(i); piece && piece->Selected)
      Combat_Space_Render::Draw_Selection_Marker(piece->Position, true,
                                                 Ground_Scene_State.Marker_Angle, piece->Radius);
}

void Ground_Draw_Ring(const TCombat_Draw_Object_List& pieces, std::int32_t hover_id) {
  // The chosen id can be 0, which stands for no ring, so the list is searched only for a positive
  // one.
  const std::int32_t id = Ground_Range_Ring_Piece(hover_id);
  if (const TCombat_Draw_Object* piece = id > 0 ? pieces.Get_Piece_By_Id(id) : nullptr)
    Combat_Space_Render::Draw_Hover_Ring(piece->Position, true, piece->Radius);
}

D3DVECTOR Ground_D3D(const TVector3& v) {
  return {v.X, v.Y, v.Z};
}

}  // namespace

// ==== The light ====

void Combat_Ground_Light_On(TDisplay_Device& device, TFrm_Main* form) {
  D3DLIGHT7 light;
  light.dltType = D3DLIGHT_DIRECTIONAL;
  light.dvDirection = {1, 1, 1};
  light.dcvDiffuse = {1.0f, 1.0f, 1.0f, 0};
  light.dcvSpecular = {0.8f, 0.8f, 0.8f, 0};
  light.dcvAmbient = {0.6f, 0.6f, 0.6f, 0};
  device.SetLight(Combat_Ground_Light_Index, light);
  device.LightEnable(Combat_Ground_Light_Index, true);
  // The form may be null; then only the device's own light is switched. Combat_Ground_Light_Off
  // undoes both halves, so the two calls belong in pairs.
  if (form) form->Set_Light_On(false);
}

void Combat_Ground_Light_Off(TDisplay_Device& device, TFrm_Main* form) {
  device.LightEnable(Combat_Ground_Light_Index, false);
  if (form) form->Reset_Light();
}

// ==== The ground shown and its marks ====

bool Ground_View_Box(const TDisplay_Object& helper, TGround_View_Box& box) {
  const std::int32_t w = helper.Screen_Width(), h = helper.Screen_Height();
  float tl_x = 0, tl_y = 0, tr_x = 0, tr_y = 0, br_x = 0, br_y = 0;
  // The last argument pair of corners left out is the bottom left: X comes from the two top
  // corners, Y from the top left and bottom right. If any of the three misses the ground, box
  // stays as the caller passed it.
  if (!helper.Screen_To_Plane(0, 0, 0, tl_x, tl_y, false) ||
      !helper.Screen_To_Plane(w, 0, 0, tr_x, tr_y, false) ||
      !helper.Screen_To_Plane(w, h, 0, br_x, br_y, false))
    return false;
  // Min and max order the edges whichever way the camera looks. Corners (-100, 80), (100, 80) and
  // (60, -50) give X from -100 to 100 and Y from -50 to 80.
  box = {std::min(tl_x, tr_x), std::min(br_y, tl_y), std::max(tl_x, tr_x), std::max(br_y, tl_y)};
  return true;
}

int Draw_Ground_Marks(TDisplay_Object& helper, const std::vector<TGround_Mark>& marks,
                      const TGround_View_Box& box) {
  if (!helper.f_framework || marks.empty()) return 0;
  TDisplay_Device& device = helper.f_framework->Device();
  Ground_Mark_States(helper);
  // No drawable mark has texture -1, so the first one drawn always sets its texture.
  std::int32_t texture = -1;
  int drawn = 0;
  for (const TGround_Mark& mark : marks) {
    // Skipped marks are passed over before the texture is compared, so they cause no texture
    // change. Drawn marks with textures 3, 3, 7, 3 set it three times; keeping equal textures
    // together saves changes.
    if (mark.Texture <= 0 || !Ground_Mark_In_Box(mark.Centre, box)) continue;
    if (mark.Texture != texture) {
      texture = mark.Texture;
      device.SetTexture(0, Texture_Cache ? Texture_Cache->Get_Texture_Surface(texture) : 0);
    }
    const std::array<D3DLVERTEX, 4> v = Ground_Mark_Vertices(mark);
    if (Succeeded(device.DrawIndexedPrimitive(D3DPT_TRIANGLELIST, D3DFVF_LVERTEX, v.data(), 4,
                                              helper.f_marker_indices.data(), 6)))
      ++drawn;
  }
  // The alpha test is switched off again because the lines and pieces that follow share the
  // device's states.
  helper.Set_Alpha_Test_Enable(false);
  device.SetTexture(0, 0);
  return drawn;
}

// ==== The overlay ====

std::vector<TSpace_Overlay_Text> Ground_Overlay_Texts(const TCombat_Overlay_Frame& frame) {
  return Combat_Overlay_Texts(frame, true);
}

void Draw_Ground_Overlay_Texts(TCanvas* canvas, const TCombat_Overlay_Frame& frame) {
  if (!canvas) return;
  for (const TSpace_Overlay_Text& text : Ground_Overlay_Texts(frame)) {
    Fonts_Set_Main_Font(canvas, text.Font);
    Fonts_Set_Color(canvas, text.Colour);
    Fonts_Draw_Text(canvas, text.X, text.Y, text.Text);
  }
}

// ==== The 3-D pass ====

namespace Combat_Ground_Render {

void Draw_Ground_Surface(TDisplay_Object& helper) {
  const TGround_Surface_Map* map = Ground_Scene_State.Surface.get();
  if (!map) return;
  TGround_View_Box box;
  if (!Ground_View_Box(helper, box)) {
    // A camera looking over the horizon: the whole map and its border.
    const float reach = float(Ground_Border_Tiles) * map->Geometry().Tile_Width;
    const TVector3 low = map->Geometry().Min_Corner(), high = map->Geometry().Max_Corner();
    box = {low.X - reach, low.Y - reach, high.X + reach, high.Y + reach};
  }
  Draw_Ground_Quads(helper, Ground_Scene_State.Quads, box, map->Geometry().Tile_Width);
  // The marks come after the quads, since they lie on the ground and must be drawn over it.
  Draw_Ground_Marks(helper, Ground_Scene_State.Marks, box);
}

void CombatRender(std::int32_t focus_id, bool placement_view) {
  TCombat_Draw_Object_List* pieces = Combat_Draw_Object_List.get();
  TDisplay_Object* helper = Display_Object.get();
  if (!pieces || !helper) return;
  Combat_Debug_Line(Ground_Render_Debug, "CombatRender - Start");
  helper->Update_Screen_Corners();
  Combat_Debug_Line(Ground_Render_Debug, "CombatRender - After Calculate Viewing Area");
  // Must come before the piece square and the range ring, which both use the id stored here in
  // this same frame.
  helper->f_hover_ground_piece = helper->Pick_Combat_Piece();
  Draw_Ground_Surface(*helper);
  Ground_Draw_Lines_Pass(*helper, focus_id);
  if (placement_view) {
    // A negative empire number is raised to 0 first; cast directly, -1 would become 65535.
    const std::uint16_t empire = std::uint16_t(std::max<std::int32_t>(Current_Empire_Number, 0));
    if (const auto square = Ground_Piece_Square(focus_id, helper->f_hover_ground_piece, empire))
      Draw_Ground_Lines(*helper, *square, Ground_Cell_Batch, true);
  } else {
    Ground_Draw_Markers(*pieces);
  }
  if (Combat_Replay_Id <= 0) Ground_Draw_Ring(*pieces, helper->f_hover_ground_piece);
  // The ground, marks and lines have changed lighting, alpha and texture settings, so the pieces
  // need their own states back before they are drawn.
  helper->Restore_Model_Render_States();
  Draw_Space_Pieces(*pieces, Ground_Draw_List);
  if (Combat_Drag_Select) {
    const D3DVECTOR& mouse = helper->f_mouse_world;
    // The second corner follows the mouse each frame while the first stays where it was set, so
    // Combat_View_Rect holds the rectangle as drawn.
    Combat_View_Rect[1] = {mouse.x, mouse.y, mouse.z};
    helper->Draw_Selection_Rectangle(Ground_D3D(Combat_View_Rect[0]), mouse, false);
  }
  Combat_Debug_Line(Ground_Render_Debug, "CombatRender - End");
}

}  // namespace Combat_Ground_Render

// The ground combat display and the main screen's combat display.
#include "combat/Combat_Display_Ground.h"

#include <algorithm>
#include <utility>

#include "combat/Combat_Display_Space.h"
#include "combat/Combat_Ground_Render.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Ground_Combat_Loading.h"
#include "combat_model/Ground_Combat_Scene.h"
#include "core/Global_Random.h"
#include "empire/CargoItemList.h"
#include "galaxy/SpaceLst.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"

// ==== What a sector view puts back ====

namespace {

// Returns the planet's live cargo list, not a copy, or null when there is no object list, the id
// is not positive or no object has it.
TCargo_Item_List* Ground_View_Cargo(std::int32_t planet_id) {
  TSpace_Object* planet =
      Space_Object_List && planet_id > 0 ? Space_Object_List->Get_Object_By_ID(planet_id) : nullptr;
  return planet ? planet->Get_Cargo() : nullptr;
}

}  // namespace

// Drops an earlier copy first, so a planet without cargo leaves Cargo null and Restore then puts
// back the seed alone.
void TGround_View_Snapshot::Take(std::int32_t planet_id) {
  Planet_Id = planet_id;
  Seed = Get_Random_Seed();
  Cargo.reset();
  if (const TCargo_Item_List* cargo = Ground_View_Cargo(planet_id)) {
    Cargo = std::make_unique<TCargo_Item_List>();
    Cargo->Assign(*cargo, false);
  }
}

// The planet is looked up again by its id instead of through a kept pointer, so one that has gone
// in the meantime is simply skipped.
void TGround_View_Snapshot::Restore() const {
  Set_Random_Seed(Seed);
  if (TCargo_Item_List* cargo = Ground_View_Cargo(Planet_Id); cargo && Cargo)
    cargo->Assign(*Cargo, false);
}

// ==== The ground display ====

TCombat_Ground_Display::TCombat_Ground_Display(TXDirectX* direct_x, TFrm_Main* form,
                                               TEnded_Launcher launch_ended,
                                               TOrders_Presenter_Maker make_orders_presenter)
    : m_direct_x(direct_x),
      m_form(form),
      m_launch_ended(std::move(launch_ended)),
      m_make_orders_presenter(std::move(make_orders_presenter)) {}

// Each step checks its own flag, so a display that was never opened or is already closed does
// nothing here. The pieces come last because the snapshot is put back there.
TCombat_Ground_Display::~TCombat_Ground_Display() {
  Destroy_Scene(true);
  Free_Values();
  Free_Pieces();
}

void TCombat_Ground_Display::Clear_Values() {
  Clear_Global_Combat_Values();
}

bool TCombat_Ground_Display::Init_Values(const TCombat_Entry& entry) {
  // A replay learns its planet from the log.
  if (!entry.Ground || (entry.Planet_Id <= 0 && entry.Replay_Id <= 0)) return false;
  m_entry = entry;
  m_piece_moved = false;
  // Taken before the combat values are set up, so the copy holds the seed and cargo as they were
  // before the view.
  if (entry.Sector_View) m_view_snapshot.Take(entry.Planet_Id);
  if (!Init_Global_Combat_Values(entry.System_Id, entry.Sector, entry.Sector_View, false,
                                 entry.Simulated, entry.Planet_Id, 0, entry.Replay_Id, false)) {
    // Clears what the failed start may have set. m_values_open is not set on this path.
    Clear_Global_Combat_Values();
    return false;
  }
  m_values_open = true;
  // Load_Pieces takes the planet from m_entry, since the caller's entry of a replay may not name
  // one.
  if (entry.Replay_Id > 0) m_entry.Planet_Id = Combat_Planet_Id;
  Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
  m_hooks_installed = true;
  Install_Combat_Screen_Hooks(m_direct_x, m_launch_ended,
                              m_make_orders_presenter ? m_make_orders_presenter() : nullptr);
  return true;
}

// Clearing the flag first makes a second call harmless; TCombat_Main_Display calls this for both
// displays whichever one was open.
void TCombat_Ground_Display::Free_Values() {
  if (!m_values_open) return;
  m_values_open = false;
  Combat_Running = false;
  Free_Global_Combat_Values();
}

void TCombat_Ground_Display::Load_Effect_Textures() {
  if (Display_Object) Display_Object->Load_Combat_Effect_Textures();
}

void TCombat_Ground_Display::Free_Combat_Textures() {
  if (Display_Object) Display_Object->Free_Combat_Textures();
}

// A repeated call leaves the open scene alone. Without a DirectX object the scene and draw list
// are still made, only the light is left out.
void TCombat_Ground_Display::Create_Scene(bool ground) {
  if (!ground || m_scene_open) return;
  m_scene_open = true;
  Combat_Ground_Render_Create();
  Ground_Draw_List.Reset(Combat_Is_Background);
  if (m_direct_x) Combat_Ground_Light_On(m_direct_x->Device(), m_form);
}

void TCombat_Ground_Display::Destroy_Scene(bool ground) {
  if (!ground || !m_scene_open) return;
  m_scene_open = false;
  Combat_Ground_Render_Destroy();
  Ground_Draw_List.Release();
  if (m_direct_x) Combat_Ground_Light_Off(m_direct_x->Device(), m_form);
}

bool TCombat_Ground_Display::Load_Pieces(const TCombat_Entry& entry) {
  if (!entry.Ground || !Combat_Draw_Object_List) return false;
  // The planet comes from m_entry, where Init_Values put the one found in the replay; the other
  // values come from the caller's entry.
  if (!Combat_Ground_Load_Draw_Objects(m_entry.Planet_Id, entry.Sector_View, false, entry.Replay_Id,
                                       entry.Simulated))
    return false;
  // The battlefield's structures and the pieces take their models'
  // textures once, before the first frame.
  if (Display_Object) Display_Object->Load_Combat_Piece_Textures();
  return true;
}

// Works only after Init_Values installed the hooks, and once per opening. The snapshot goes back
// only for a sector view in which Follow_Mouse moved nothing; otherwise the player's new placement
// stays.
void TCombat_Ground_Display::Free_Pieces() {
  if (!m_hooks_installed) return;
  m_hooks_installed = false;
  Remove_Combat_Screen_Hooks();
  // Last, after the pieces went: they hand their places to their items.
  if (m_entry.Sector_View && !m_piece_moved) m_view_snapshot.Restore();
}

void TCombat_Ground_Display::Frame_Move(bool ground) {
  if (ground && m_scene_open) Combat_Ground_Render::CombatFrameMove();
}

void TCombat_Ground_Display::Timer_Fired(bool ground, double elapsed_ms) {
  if (ground && m_scene_open) Combat_Ground_Render::CombatTimerFired(elapsed_ms);
}

// The camera mode has no name here because the ground renderer does not take one.
void TCombat_Ground_Display::Render(bool ground, std::int16_t, std::int32_t piece, bool view_only) {
  if (ground && m_scene_open) Combat_Ground_Render::CombatRender(piece, view_only);
}

void TCombat_Ground_Display::Draw_Overlay(bool ground, TCanvas* canvas,
                                          const TCombat_Overlay_Frame& frame) {
  if (ground && m_scene_open) Draw_Ground_Overlay_Texts(canvas, frame);
}

void TCombat_Ground_Display::Follow_Mouse(std::int32_t piece_id, float x, float y) {
  TCombat_Draw_Object* piece =
      Combat_Draw_Object_List ? Combat_Draw_Object_List->Get_Piece_By_Id(piece_id) : nullptr;
  const TGround_Surface_Map* map = Ground_Scene_State.Surface.get();
  if (!piece || !map) return;
  // Set as soon as a piece and a map are found, even if the clamped position equals the old one.
  // From then on Free_Pieces keeps the changes.
  m_piece_moved = true;
  const TVector3 low = map->Geometry().Min_Corner(), high = map->Geometry().Max_Corner();
  // With map corners at -100 and 100, an x of 130 becomes 100.
  piece->Set_Position(
      {std::clamp(x, low.X, high.X), std::clamp(y, low.Y, high.Y), piece->Get_Position().Z});
}

float TCombat_Ground_Display::Camera_Distance(bool ground) const {
  return ground ? Ground_Camera_Distance : TCombat_Display::Camera_Distance(false);
}

// ==== The main screen's display ====

TCombat_Main_Display::TCombat_Main_Display(std::unique_ptr<TCombat_Display> space,
                                           std::unique_ptr<TCombat_Display> ground)
    : m_space(std::move(space)), m_ground(std::move(ground)) {}

// The space and ground displays clear the same global values, so one call is enough.
void TCombat_Main_Display::Clear_Values() {
  m_space->Clear_Values();
}

// The choice is stored before the start and stays even if that fails. Calls without a ground
// argument, such as Follow_Mouse and Simulated, go to this display until the next Init_Values.
bool TCombat_Main_Display::Init_Values(const TCombat_Entry& entry) {
  m_ground_current = entry.Ground;
  return Current().Init_Values(entry);
}

void TCombat_Main_Display::Free_Values() {
  m_space->Free_Values();
  m_ground->Free_Values();
}

// The hooks are global and shared by both displays. Each display's own flag ensures that only the
// one that installed them takes them down.
void TCombat_Main_Display::Free_Pieces() {
  m_space->Free_Pieces();
  m_ground->Free_Pieces();
}

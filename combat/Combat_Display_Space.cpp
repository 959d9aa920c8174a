// The space combat display, the panels' view of the combat and the time
// commands of the main screen.
#include "combat/Combat_Display_Space.h"

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "combat/Combat_Screen_Presenter.h"
#include "combat/Combat_Space_Draw.h"
#include "combat/Combat_Space_Overlay.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Combat_Simulator.h"
#include "combat_model/Combat_Space_Loading.h"
#include "combat_model/Combat_Space_Orders.h"
#include "combat_model/Combat_Space_Scene.h"
#include "combat_model/Combat_Space_Time.h"
#include "core/Debug_Log.h"
#include "core/Path_Settings.h"
#include "display/Combat_Overview_Map.h"
#include "gamedata/Datafile_XFiles.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "media/XFile_Object.h"

// Builds the callbacks through which the combat model gets its drawn models. Without a DirectX
// object they stay empty. The lambdas keep plain pointers to it and its form, so both must outlive
// the hooks.
TCombat_Model_Hooks Screen_Model_Hooks(TXDirectX* direct_x) {
  TCombat_Model_Hooks hooks;
  if (!direct_x) return hooks;
  TXOwner_Form* form = &direct_x->Owner();
  // Only creates the model object for the piece; its files are set later by Load_Model.
  hooks.Make_Model = [direct_x, form](TCombat_Draw_Object& piece, const TClass_XFile&) {
    return std::make_unique<TXFile_Object>(direct_x, form, &piece);
  };
  hooks.Load_Model = [direct_x, form](TXFile_Object_Placement& placement,
                                      const TClass_XFile& model_class) {
    // The model layer knows just the placement interface. A placement of another kind, or missing
    // path settings, counts as not loaded.
    auto* model = dynamic_cast<TXFile_Object*>(&placement);
    if (!model || !Path_Settings) return false;
    std::string file, texture, transparent;
    Path_Settings->Get_Model_Files(model_class.Ship_Set_Folder, model_class.Model_File,
                                   model_class.Override_Texture, model_class.Transparent_Texture,
                                   file, texture, transparent);
    // A model that fails to load is logged and reported as false, so one bad file does not end the
    // loading of the whole combat with an exception.
    try {
      model->Set_Model(direct_x, form, file, texture, transparent, 0, true,
                       model_class.Ship_Set_Name, model_class.Ship_Set_Folder);
    } catch (const std::exception& error) {
      Write_Debug_Log_Line(1, "Combat display: the model of class " + model_class.Name +
                                  " did not load: " + error.what());
      return false;
    }
    return true;
  };
  // Display_Object is tested when the hook runs, not when it is made, so it may appear or go in
  // between.
  hooks.Preload_Textures = [] {
    if (Display_Object) Display_Object->Load_Combat_Piece_Textures();
  };
  return hooks;
}

// Used by the space and the ground display alike. The screen presenter takes over the orders
// presenter, which may be null.
void Install_Combat_Screen_Hooks(TXDirectX* direct_x,
                                 const TCombat_Screen_Presenter::TEnded_Launcher& launch_ended,
                                 std::unique_ptr<TCombat_Presenter> orders) {
  Set_Combat_Presenter(std::make_unique<TCombat_Screen_Presenter>(launch_ended, std::move(orders)));
  Set_Combat_Model_Hooks(Screen_Model_Hooks(direct_x));
  Set_Main_Panel_Combat(std::make_unique<TCombat_Main_Panel>());
}

// The pieces are destroyed first, while the model hooks and the presenter are still in place. The
// ground display also relies on the pieces being gone when this returns, because it then restores
// its snapshot.
void Remove_Combat_Screen_Hooks() {
  Combat_Draw_Object_List.reset();
  Set_Combat_Model_Hooks({});
  Set_Combat_Presenter(nullptr);
  Set_Main_Panel_Combat(nullptr);
}

// ==== The display ====

TCombat_Space_Display::TCombat_Space_Display(TXDirectX* direct_x, TFrm_Main* form,
                                             TEnded_Launcher launch_ended,
                                             TOrders_Presenter_Maker make_orders_presenter)
    : m_direct_x(direct_x),
      m_form(form),
      m_launch_ended(std::move(launch_ended)),
      m_make_orders_presenter(std::move(make_orders_presenter)) {}

// Passing false selects the space scene; with true Destroy_Scene would return at once and leave it
// open.
TCombat_Space_Display::~TCombat_Space_Display() {
  Destroy_Scene(false);
  Free_Values();
  Free_Pieces();
}

void TCombat_Space_Display::Clear_Values() {
  Clear_Global_Combat_Values();
}

// Opens the global combat values, then the empty piece list, then the hooks. Load_Pieces needs
// that list and refuses to run without it.
bool TCombat_Space_Display::Init_Values(const TCombat_Entry& entry) {
  if (entry.Ground) return false;
  m_entry = entry;
  // The planet is 0 for a space combat. The replay id goes into the seventh argument, while the
  // ground display passes its own in the eighth; the two must not be swapped.
  if (!Init_Global_Combat_Values(entry.System_Id, entry.Sector, entry.Sector_View, false,
                                 entry.Simulated, 0, entry.Replay_Id, 0, false)) {
    // A failed start leaves neither values nor hooks marked as open, so the later Free calls have
    // nothing to undo for it.
    Clear_Global_Combat_Values();
    return false;
  }
  m_values_open = true;
  Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
  Install_Screen_Hooks();
  return true;
}

// The maker is called anew for each opening, because the installed presenter owns the object it
// returns. Without a maker the orders presenter is null.
void TCombat_Space_Display::Install_Screen_Hooks() {
  m_hooks_installed = true;
  Install_Combat_Screen_Hooks(m_direct_x, m_launch_ended,
                              m_make_orders_presenter ? m_make_orders_presenter() : nullptr);
}

// Combat_Running is switched off before the values it works on are freed. The flag turns a second
// call into a no-op.
void TCombat_Space_Display::Free_Values() {
  if (!m_values_open) return;
  m_values_open = false;
  Combat_Running = false;
  Free_Global_Combat_Values();
}

void TCombat_Space_Display::Load_Effect_Textures() {
  if (Display_Object) Display_Object->Load_Combat_Effect_Textures();
}

void TCombat_Space_Display::Free_Combat_Textures() {
  if (Display_Object) Display_Object->Free_Combat_Textures();
}

// Draw list and renderer are set up even without a DirectX object; only the light needs its
// device. A call for a ground scene or for one already open is ignored.
void TCombat_Space_Display::Create_Scene(bool ground) {
  if (ground || m_scene_open) return;
  m_scene_open = true;
  Combat_Space_Render_Create();
  Space_Draw_List.Reset(Combat_Is_Background);
  if (m_direct_x) Combat_Space_Light_On(m_direct_x->Device(), m_form);
}

// Mirrors Create_Scene under the same flag, so it can be called at any time, from the destructor
// too.
void TCombat_Space_Display::Destroy_Scene(bool ground) {
  if (ground || !m_scene_open) return;
  m_scene_open = false;
  Combat_Space_Render_Destroy();
  Space_Draw_List.Release();
  if (m_direct_x) Combat_Space_Light_Off(m_direct_x->Device(), m_form);
}

bool TCombat_Space_Display::Load_Pieces(const TCombat_Entry& entry) {
  if (entry.Ground || !Combat_Draw_Object_List) return false;
  return Combat_Space_Load_Draw_Objects(entry.System_Id, entry.Sector, entry.Sector_View, false,
                                        entry.Simulated, entry.Replay_Id);
}

// Unlike the ground display, this one puts nothing back after a sector view.
void TCombat_Space_Display::Free_Pieces() {
  if (!m_hooks_installed) return;
  m_hooks_installed = false;
  Remove_Combat_Screen_Hooks();
}

// Calls for the ground, or outside the time between Create_Scene and Destroy_Scene, are dropped;
// the timer, drawing and overlay calls below do the same.
void TCombat_Space_Display::Frame_Move(bool ground) {
  if (!ground && m_scene_open) Combat_Space_Render::CombatFrameMove();
}

void TCombat_Space_Display::Timer_Fired(bool ground, double elapsed_ms) {
  if (!ground && m_scene_open) Combat_Space_Render::CombatTimerFired(elapsed_ms);
}

void TCombat_Space_Display::Render(bool ground, std::int16_t camera_mode, std::int32_t piece,
                                   bool view_only) {
  if (!ground && m_scene_open) Combat_Space_Render::CombatRender(camera_mode, piece, view_only);
}

void TCombat_Space_Display::Draw_Overlay(bool ground, TCanvas* canvas,
                                         const TCombat_Overlay_Frame& frame) {
  if (!ground && m_scene_open) Draw_Space_Overlay_Texts(canvas, frame);
}

void TCombat_Space_Display::Follow_Mouse(std::int32_t piece_id, float x, float y) {
  TCombat_Draw_Object* piece =
      Combat_Draw_Object_List ? Combat_Draw_Object_List->Get_Piece_By_Id(piece_id) : nullptr;
  if (!piece) return;
  // Changes x and y in place, so the next line already uses the limited position. The height is
  // always 0 in space, whereas the ground display keeps the piece's own.
  TCombat_Draw_Object::Clamp_To_Combat_Area(x, y);
  piece->Set_Position({x, y, 0});
  // Marks the object behind the piece as changed; a piece without one is only moved.
  if (TSpace_Object* object = piece->Get_Space_Object()) object->Changed = 1;
}

// Read from the simulator's global values, not from m_entry, so the answer does not depend on
// which combat is open.
std::int32_t TCombat_Space_Display::Space_Simulator_System() const {
  return Combat_Simulator_Values[Simulator_Value::System];
}

std::int32_t TCombat_Space_Display::Space_Simulator_Sector() const {
  return Combat_Simulator_Values[Simulator_Value::Sector];
}

// Answered here although it concerns the ground, because TCombat_Main_Display asks its space
// display for all three simulator values.
std::int32_t TCombat_Space_Display::Ground_Simulator_Planet() const {
  return Combat_Simulator_Values[Simulator_Value::Planet];
}

float TCombat_Space_Display::Camera_Distance(bool ground) const {
  return ground ? TCombat_Display::Camera_Distance(true) : Space_Camera_Distance;
}

// ==== The panels' view ====

bool TCombat_Main_Panel::Has_Pieces() const {
  // True as soon as the list exists, even while it holds no pieces yet, and until
  // Remove_Combat_Screen_Hooks drops it.
  return bool(Combat_Draw_Object_List);
}

// The range is checked before the number is narrowed to 16 bits; otherwise 65537 would turn into 1
// and answer for the wrong empire.
bool TCombat_Main_Panel::Takes_Part(std::int32_t empire) const {
  return Combat_Draw_Object_List && empire >= 1 && empire <= Combat_Empire_Slots &&
         Combat_Draw_Object_List->Is_Present(std::uint16_t(empire));
}

// A positive planet id marks a ground combat, which has no place in space, so the answer is 0.
// Space_Location follows the same rule.
std::int32_t TCombat_Main_Panel::Space_System() const {
  return Combat_Planet_Id > 0 ? 0 : Combat_System_Number;
}

std::int32_t TCombat_Main_Panel::Space_Location() const {
  return Combat_Planet_Id > 0 ? 0 : Combat_Sector;
}

TPanel_Combat_Clock TCombat_Main_Panel::Clock() const {
  return {Combat_Clock_Hours, Combat_Clock_Minutes, Combat_Clock_Seconds, Combat_Clock_Ms};
}

// 0 means that no combat is open, so there is no scale to use.
float TCombat_Main_Panel::Overview_Scale(std::int32_t width, std::int32_t height) const {
  return Combat_Draw_Object_List ? float(Get_Overview_Map_Scale(width, height)) : 0.0f;
}

void TCombat_Main_Panel::Draw_Overview(TXDirectX* direct_x, std::int32_t x, std::int32_t y,
                                       bool space, const RECT& outer, const RECT& drawing,
                                       std::int32_t, std::int32_t) {
  // The two unnamed last parameters are not used by this view.
  Draw_Combat_Overview_Map(direct_x, x, y, space, true, outer, drawing);
}

// ==== The time commands ====

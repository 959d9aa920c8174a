// The space combat view outside the main screen.
#include "combat/Combat_Space_View.h"

#include <numbers>

#include "combat_model/Combat_Global.h"
#include "core/MachineOptions.h"
#include "core/Path_Settings.h"
#include "galaxy/SolarSystemList.h"
#include "game/form/FrmMain.h"
#include "gamedata/Datafile_BitmapEffects.h"
#include "gamedata/Datafile_GameSettings.h"
#include "media/Display_Object.h"
#include "media/XDX_D3DHelpers.h"
#include "media/XDX_DirectX.h"

namespace {

// The effects are loaded under this group and freed by it in the destructor, so both must use the
// same number.
constexpr std::uint8_t View_Effects_Group = 2;
constexpr std::uint32_t View_Clear_Colour = 0xFF000000u;

}  // namespace

TCombat_Space_View::TCombat_Space_View(TXDirectX& dx) : m_dx(dx), m_display(&dx, nullptr, {}) {}

TCombat_Space_View::~TCombat_Space_View() {
  if (!m_open) return;
  m_display.Destroy_Scene(false);
  m_display.Free_Values();
  m_display.Free_Pieces();
  Free_Bitmap_Effects_Of_Group(View_Effects_Group);
  m_display.Free_Combat_Textures();
}

bool TCombat_Space_View::Open(std::int32_t system_id, std::int32_t sector, std::string& failure) {
  // m_Open uses Path_Settings and Display_Object without a check, so they are tested here; the one
  // failure text covers each of these cases.
  if (!System_List || !System_List->Get_System(system_id) || !Path_Settings || !Display_Object) {
    failure = "no such system";
    return false;
  }
  TCombat_Entry entry;
  entry.System_Id = system_id;
  entry.Sector = sector;
  return m_Open(entry, failure);
}

bool TCombat_Space_View::Open_Replay(std::int32_t combat_id, std::string& failure) {
  if (!Path_Settings || !Display_Object || combat_id <= 0) {
    failure = "no combat log";
    return false;
  }
  TCombat_Entry entry;
  entry.Replay_Id = combat_id;
  return m_Open(entry, failure);
}

bool TCombat_Space_View::m_Open(const TCombat_Entry& entry, std::string& failure) {
  if (!m_display.Init_Values(entry)) {
    failure = entry.Replay_Id > 0 ? "the combat is not in the combat log"
                                  : "the combat could not be set up";
    return false;
  }
  // Set before the loading steps, so that the destructor also tears down a view whose Load_Pieces
  // failed. If Init_Values fails, the destructor does nothing.
  m_open = true;
  Load_Bitmap_Effects(View_Effects_Group, true, Path_Settings->Get_Space_Combat_Effects_File());
  m_display.Load_Effect_Textures();
  Display_Object->Create_Space_Box();
  // Takes the global Combat_System_Number and not the entry's system, because Open_Replay gives
  // its entry no System_Id.
  Display_Object->Set_Space_Box_System_Backgrounds(Combat_System_Number);
  m_display.Create_Scene(false);
  if (!m_display.Load_Pieces(entry)) {
    failure = "the sector's pieces could not be loaded";
    return false;
  }
  Combat_Running = true;
  return true;
}

// The timer step comes before the frame move, and elapsed_ms goes to the timer alone.
void TCombat_Space_View::Step(double elapsed_ms) {
  m_display.Timer_Fired(false, elapsed_ms);
  m_display.Frame_Move(false);
}

void TCombat_Space_View::Draw() {
  TCamera_View view;
  view.Camera_Mode = Camera_Mode;
  // A set distance above 0 wins; 0 or less falls back to the display's own.
  view.View_Distance = m_camera_distance > 0 ? m_camera_distance : m_display.Camera_Distance(false);
  const TCamera_Place place = Camera_For_Mode(view);
  const float distance =
      Machine_Options ? static_cast<float>(Machine_Options->View_Distance) : 20000.0f;
  m_dx.SetTransform_Projection(float(std::numbers::pi / 4), 1.0f, distance);
  m_dx.SetTransform_View(place.Eye, place.At, place.Up);
  m_dx.SetTransform_World(Identity_Matrix());
  // The drawing helper gets the same eye, target and up as the device, so what is turned to the
  // helper's camera agrees with the view transform.
  Display_Object->Set_Camera(place.Eye, place.At, place.Up);
  m_eye = place.Eye;
  m_dx.ClearViewport(View_Clear_Colour);
  Display_Object->Force_Default_Render_States();
  m_display.Render(false, Camera_Mode, 0, false);
}

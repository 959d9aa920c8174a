// The main screen's mouse: the wheel's zoom by display mode, the presses
// that answer a target-sector question, choose the current sector, pick and
// place pieces in the sector views and select and command combat pieces,
// and the releases that give quick orders, open the popup menu and end a
// selection drag. The screen uses what the last 3-D pass found under the
// mouse, not the pointer's position.
#include <numbers>

#include "core/Global.h"
#include "core/Host_Interface.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "game/main/DC_Main.h"
#include "media/Display_Object.h"
#include "platform/Input_Events.h"
#include "ui/toolkit/DC_Popup_Menu.h"

namespace {

// Wheel, press and release are each sorted by f_display_mode: 0 and 14 are the system view, 3 to 6
// the placing of pieces and 7 to 12 combat. Modes 4, 6 and 10 to 12 are on the ground, and that
// flag is passed on to f_combat, which holds the pieces and the selection. Two things last between
// events: f_placement_piece, the piece picked by one click and dropped by a later one, and a
// selection drag, begun by a press and ended by Handle_Mouse_Up.
constexpr int Select_Sound = 17, Overlap_Sound = 9;
constexpr std::int32_t Left_Button = 0, Right_Button = 1;
// An eighth of a turn, so eight right clicks bring a piece back to its first facing.
constexpr double Facing_Step = std::numbers::pi / 4;
constexpr double Whole_Turn = 2 * std::numbers::pi;

// With no current empire the view counts as unlocked.
bool Mouse_View_Locked() {
  if (!Empire_List || Current_Empire_Number < 1 || Current_Empire_Number > Empire_List->Count())
    return false;
  const TEmpire* empire = Empire_List->Get_Empire(Current_Empire_Number);
  return empire && Has_View_Lock(*empire);
}

bool Combat_Zoom_Camera(std::int32_t camera) {
  return camera == 10 || camera == 11 || camera == 12 || camera == 20 || camera == 21;
}

// 0 means no sector, so callers test for more than 0 before using it as one.
std::int32_t Sector_Under_Mouse() {
  return Display_Object ? Display_Object->f_hover_location : 0;
}

TCombat_Point Point_Under_Mouse() {
  if (!Display_Object) return {};
  const D3DVECTOR& w = Display_Object->f_mouse_world;
  return {w.x, w.y, w.z};
}

}  // namespace

void TDC_Main::Handle_Mouse_Wheel(std::uint8_t, std::int32_t wheel_delta, std::int32_t,
                                  std::int32_t) {
  if (!Display_Object) return;
  TDisplay_Object& o = *Display_Object;
  // Just the sign of the wheel's movement counts: one event moves the camera one step however far
  // the wheel turned. A positive or zero delta shortens the distance.
  const float d = wheel_delta < 0 ? -o.f_camera_step : o.f_camera_step;
  switch (f_display_mode) {
    case 0:
    case 14:
      // The lock holds the wheel in the system view; the combat cases below do not ask for it.
      if (Mouse_View_Locked()) return;
      // View mode 1 zooms by distance and mode 2 by the camera's y. The clamp follows the change,
      // since a step may overshoot the limits.
      if (o.f_view_mode == 1)
        o.f_camera_distance -= d;
      else if (o.f_view_mode == 2)
        o.f_camera_y -= d;
      Clamp_System_View();
      break;
    case 3:
    case 5:
    case 7:
    case 8:
    case 9:
      if (!Combat_Zoom_Camera(o.f_view_mode)) return;
      o.f_camera_distance -= d;
      Clamp_Space_Combat_View();
      break;
    case 4:
    case 6:
    case 10:
    case 11:
    case 12:
      if (!Combat_Zoom_Camera(o.f_view_mode)) return;
      o.f_camera_distance -= d;
      Clamp_Ground_Combat_View();
      break;
    default:
      break;
  }
}

void TDC_Main::Handle_Mouse_Down(std::int32_t button, std::uint8_t shift, std::int32_t,
                                 std::int32_t) {
  if (button != Left_Button && button != Right_Button) return;
  const std::int32_t mode = f_display_mode;
  if (mode == 0 || mode == 14) {
    // A right press does nothing here because the right button acts on release, in
    // Handle_Mouse_Up.
    if (button != Left_Button) return;
    // A pending question takes the click first, even over no sector (0), and the current sector
    // stays as it was.
    if (f_pending_input == 1) {
      Set_Order_Target_Location(Current_System_Number, Sector_Under_Mouse());
    } else if (Sector_Under_Mouse() > 0) {
      Current_Sector_Number = Sector_Under_Mouse();
      Host().Play_Sound_Effect(Select_Sound);
    }
  } else if (mode >= 3 && mode <= 6) {
    Placement_Mouse_Down(mode == 4 || mode == 6, button);
  } else if (mode >= 7 && mode <= 12) {
    Combat_Mouse_Down(mode >= 10, button, shift);
  }
}

// A left click picks up the movable piece under the mouse, right clicks turn it, and the next left
// click drops it.
void TDC_Main::Placement_Mouse_Down(bool ground, std::int32_t button) {
  TMain_Screen_Combat& combat = *f_combat;
  const std::int32_t picked = f_placement_piece;
  if (button == Right_Button) {
    if (picked == 0 || !combat.Piece_Exists(ground, picked)) return;
    // The facing is kept from 0 up to, but not including, a whole turn. From 0 the step gives
    // -pi/4, which becomes 7*pi/4; from pi/4 it gives 0.
    double facing = combat.Piece_Facing(ground, picked) - Facing_Step;
    if (facing >= Whole_Turn) facing = 0;
    if (facing < 0) facing += Whole_Turn;
    combat.Set_Piece_Facing(ground, picked, facing);
    Host().Play_Sound_Effect(Select_Sound);
    return;
  }
  if (picked == 0) {
    const std::int32_t hovered = Display_Object ? (ground ? Display_Object->f_hover_ground_piece
                                                          : Display_Object->f_hover_space_piece)
                                                : 0;
    if (hovered > 0 && combat.Can_Move_Piece(ground, hovered)) {
      f_placement_piece = hovered;
      Host().Play_Sound_Effect(Select_Sound);
    }
  } else if (combat.Piece_Exists(ground, picked)) {
    // An overlapping piece stays picked, so the player must move it on before it can be dropped.
    // Dropping just clears the pick.
    if (combat.Piece_Overlaps(ground, picked))
      Host().Play_Sound_Effect(Overlap_Sound);
    else
      f_placement_piece = 0;
  }
}

void TDC_Main::Combat_Mouse_Down(bool ground, std::int32_t button, std::uint8_t shift) {
  TMain_Screen_Combat& combat = *f_combat;
  std::int32_t hovered = Display_Object ? (ground ? Display_Object->f_hover_ground_piece
                                                  : Display_Object->f_hover_space_piece)
                                        : 0;
  // The piece is kept as found, because a waiting command may be aimed at one that cannot be
  // selected, which the next line turns into 0.
  const std::int32_t under_mouse = hovered;
  if (hovered > 0 && !combat.Is_Selectable(ground, hovered)) hovered = 0;
  const std::int32_t mode = f_display_mode;
  if (button == Right_Button) {
    // Modes 8 and 11 take no orders by right click. An order also needs a selection, shown by an
    // owner above 0.
    const bool commanding = ground ? mode == 10 || mode == 12 : mode == 7 || mode == 9;
    if (commanding && combat.Selection_Owner(ground) > 0)
      combat.Order_Selection(ground, hovered, Point_Under_Mouse());
    return;
  }
  const std::uint16_t owner = combat.Selection_Owner(ground);
  const bool same_owner =
      owner == 0 || hovered == 0 || owner == combat.Piece_Owner(ground, hovered);
  // Ctrl is tested before Shift, so holding both deselects. A piece of another owner than the
  // selection's is refused.
  if (shift & (Input_Ctrl | Input_Shift)) {
    if (hovered == 0 || !same_owner) return;
    if (shift & Input_Ctrl)
      combat.Deselect(ground, hovered);
    else
      combat.Add_To_Selection(ground, hovered);
    Host().Play_Sound_Effect(Select_Sound);
    return;
  }
  const int state = combat.Command_State(ground);
  // In space the states 2, 3, 5, 6, 7 and 8 wait for a piece, on the ground 2, 3 and 5. State 6
  // thus takes a piece in space, but on the ground the click goes on to plain selection.
  const bool waits_for_piece = state >= 2 && state <= (ground ? 5 : 8) && state != 4;
  if (state == 1 && Display_Object && Display_Object->f_mouse_on_plane) {
    combat.Command_Point(ground, Point_Under_Mouse());
  } else if (waits_for_piece && (under_mouse > 0 || ground)) {
    // On the ground a click on open ground answers too: it ends the mode.
    combat.Command_Piece(ground, under_mouse);
  } else if (hovered > 0) {
    combat.Select_Only(ground, hovered);
    Host().Play_Sound_Effect(Select_Sound);
  } else if (state == 0) {
    // A drag starts only in state 0 with no selectable piece under the mouse, and not in modes 8
    // and 11.
    const bool drags = ground ? mode == 10 || mode == 12 : mode == 7 || mode == 9;
    if (drags) combat.Start_Selection_Drag(ground, Point_Under_Mouse());
  }
}

void TDC_Main::Handle_Mouse_Up(std::int32_t button, std::uint8_t shift, std::int32_t x,
                               std::int32_t y, bool over_child) {
  // A busy screen ignores releases unless the popup menu is what is showing.
  if (Is_Busy() && !(f_popup_menu && f_popup_menu->f_visible)) return;
  const std::int32_t mode = f_display_mode;
  const bool drag_mode = mode == 7 || mode == 9 || mode == 10 || mode == 12;
  if (drag_mode) {
    const bool ground = mode >= 10;
    // This comes before the over_child test, so a drag let go over a child window ends too.
    if (f_combat->Selection_Drag_Running(ground)) f_combat->End_Selection_Drag(ground);
  }
  if (over_child || mode != 0 || button != Right_Button) return;
  const std::int32_t sector = Sector_Under_Mouse();
  if (sector <= 0) return;
  if (shift & Input_Ctrl) {
    const TSystem* system = System_List ? System_List->Get_System(Current_System_Number) : nullptr;
    // Ctrl with the right button skips the menu: order 3 is started when an enemy is in the
    // sector, otherwise order 1. A missing system counts as no enemy.
    const bool enemy = system && system->Is_Enemy_In_Sector(sector, Current_Empire_Number, false);
    Start_Order_With_Values(enemy ? 3 : 1, 0, Current_System_Number, sector);
  } else {
    Show_Popup_Menu(x, y, sector);
  }
}

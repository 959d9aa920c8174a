// The quadrant map painter: the grid, the warp links, the system icons, the
// name labels and the annotations of the map modes, over the live systems or
// the movement replay's copies.
#include "display/Display_DrawQuadrantMap.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "core/Global.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Politics_PoliticalStatus.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceObj.h"
#include "media/Display_Fonts.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_Surfaces.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "turn/MovementLog_ReplayObjects.h"

namespace {

using TValues = TDisplay_Object::TQuadrant_Map_Values;

// Paints the quadrant map in layers, each over the last: grid, warp links, system icons, name
// labels, the hovered system's marker and name, then the annotations of the map mode. The Map_
// helpers at the top hide whether a system comes from the live list or the replay's copies. Each
// layer turns a system id into a cell rectangle through Map_Cell_Of and places its icons, labels
// or bars from that; a missing system gives no cell and is passed over. Labels are fitted into the
// clip rectangle before they are drawn.
constexpr int Map_Font_Small = 19;
constexpr int Map_Font_Large = 20;
constexpr int Map_Link_Colour = 59;
constexpr int Map_Hover_Label_Colour = 60;
constexpr int Map_Name_Colour = 61;
constexpr int Map_Grid_Colour = 62;
constexpr TColor Map_Black = 0x000000;
constexpr TColor Map_White = 0xFFFFFF;
// The annotation modes: facility counts 1 to 3, ships 4, icons 5 to 7 and
// distances 8.
constexpr std::int32_t Map_Mode_Ships = 4;
constexpr std::int32_t Map_Mode_Avoided = 5;
constexpr std::int32_t Map_Mode_Friends = 6;
constexpr std::int32_t Map_Mode_Foes = 7;
constexpr std::int32_t Map_Mode_Distance = 8;

// ---- The systems the map shows: live or the replay's copies ----

TSystem* Map_Live_System(std::int32_t id) {
  return System_List ? System_List->Get_System(id) : nullptr;
}

TMovement_Replay_System* Map_Replay_System(std::int32_t id) {
  return Movement_Replay_Systems ? Movement_Replay_Systems->Get_System(id) : nullptr;
}

// Callers walk ids 1 to this count and still test each one, since an id may have no system.
std::int32_t Map_System_Count(bool replay) {
  if (replay) return Movement_Replay_Systems ? Movement_Replay_Systems->Get_Count() : 0;
  return System_List ? System_List->Get_Count() : 0;
}

bool Map_System_Exists(std::int32_t id, bool replay) {
  return replay ? Map_Replay_System(id) != nullptr : Map_Live_System(id) != nullptr;
}

bool Map_System_Is_Known(std::int32_t id, std::uint16_t player, bool replay) {
  // Player 0 knows everything, even an id without a system, so callers must test for existence
  // separately.
  if (player == 0) return true;
  if (replay) {
    const TMovement_Replay_System* s = Map_Replay_System(id);
    return s && s->Is_Explored_By_Player(player);
  }
  TSystem* s = Map_Live_System(id);
  return s && s->Is_Explored_By_Player(player);
}

std::string Map_System_Name(std::int32_t id, bool replay) {
  if (replay) {
    const TMovement_Replay_System* s = Map_Replay_System(id);
    return s ? s->Get_Name() : std::string();
  }
  const TSystem* s = Map_Live_System(id);
  return s ? s->Name : std::string();
}

// The system's map position; false for a missing system.
bool Map_System_Position(std::int32_t id, bool replay, std::int32_t& x, std::int32_t& y) {
  // For a missing system x and y keep the caller's values; only the result tells.
  if (replay) {
    const TMovement_Replay_System* s = Map_Replay_System(id);
    if (s) x = s->Get_Map_X(), y = s->Get_Map_Y();
    return s != nullptr;
  }
  const TSystem* s = Map_Live_System(id);
  if (s) x = s->Map_X, y = s->Map_Y;
  return s != nullptr;
}

// A missing system has 0 links, so loops over them do not run.
std::int32_t Map_Warp_Link_Count(std::int32_t id, bool replay) {
  if (replay) {
    const TMovement_Replay_System* s = Map_Replay_System(id);
    return s ? s->Get_Warp_Link_Count() : 0;
  }
  const TSystem* s = Map_Live_System(id);
  return s ? s->Get_Warp_Link_Count() : 0;
}

// 0 means no destination, which Map_Draw_Links skips.
std::int32_t Map_Warp_Link_Destination(std::int32_t id, std::int32_t n, bool replay) {
  if (replay) {
    const TMovement_Replay_System* s = Map_Replay_System(id);
    return s ? s->Get_Warp_Link_Destination(n) : 0;
  }
  const TSystem* s = Map_Live_System(id);
  return s ? s->Get_Warp_Link_Destination(n) : 0;
}

// How many empires the player has seen in the system; empire := the first
// of them, or the player itself when it is among them.
std::int32_t Map_Empires_Present(std::int32_t id, std::uint16_t player, bool replay,
                                 std::uint16_t& empire) {
  // Stays 0 when the system is missing, so the empire is then 0 as well as the count.
  int first = 0;
  std::int32_t count = 0;
  if (replay) {
    if (const TMovement_Replay_System* s = Map_Replay_System(id))
      count = s->Get_Seen_Players(player, first);
  } else if (const TSystem* s = Map_Live_System(id)) {
    count = s->Get_Known_Owner(first, player);
  }
  empire = static_cast<std::uint16_t>(first);
  return count;
}

// Null for player 0 or without an empire list; callers then fall back to defaults or leave out
// what depends on politics.
const TEmpire* Map_Viewing_Empire(std::uint16_t player) {
  return player > 0 && Empire_List ? Empire_List->Get_Empire(player) : nullptr;
}

// ---- Geometry ----

struct TMap_Cell {
  RECT Rect{};
  std::int32_t Centre_X = 0, Centre_Y = 0;
};

// With Left = 10, cells 9 wide and map column 3, the cell runs from 37 to 46 and its centre is 37
// + 4 = 41.
bool Map_Cell_Of(const TValues& v, std::int32_t id, TMap_Cell& cell) {
  std::int32_t x = 0, y = 0;
  if (!Map_System_Position(id, v.Replay, x, y)) return false;
  const std::int32_t left = v.Left + x * v.Cell_Width, top = v.Top + y * v.Cell_Height;
  cell.Rect = RECT{left, top, left + v.Cell_Width, top + v.Cell_Height};
  cell.Centre_X = left + v.Cell_Width / 2;
  cell.Centre_Y = top + v.Cell_Height / 2;
  return true;
}

RECT Map_Rect_At(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) {
  return RECT{left, top, left + width, top + height};
}

// ---- Grid and links ----

void Map_Draw_Line(TCanvas& canvas, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                   std::int32_t y2) {
  canvas.MoveTo(x1, y1);
  canvas.LineTo(x2, y2);
}

void Map_Draw_Grid(TCanvas& canvas, const TValues& v) {
  canvas.Pen.Set_Color(TDisplay_Object::Setting_Color(Map_Grid_Colour));
  canvas.Pen.Set_Width(1);
  const std::int32_t right = v.Left + Quadrant_Map_Columns * v.Cell_Width;
  const std::int32_t bottom = v.Top + Quadrant_Map_Rows * v.Cell_Height;
  // One line more than there are rows, and below than columns, so that the last cells are closed
  // too.
  for (std::int32_t i = 0; i <= Quadrant_Map_Rows; ++i)
    Map_Draw_Line(canvas, v.Left, v.Top + i * v.Cell_Height, right, v.Top + i * v.Cell_Height);
  for (std::int32_t i = 0; i <= Quadrant_Map_Columns; ++i)
    Map_Draw_Line(canvas, v.Left + i * v.Cell_Width, v.Top, v.Left + i * v.Cell_Width, bottom);
}

// The link from S to D once (from the smaller id) when both are known, a
// stub of about two cell widths toward an unknown D.
void Map_Draw_Link(TCanvas& canvas, const TValues& v, std::int32_t id, const TMap_Cell& from,
                   std::int32_t destination) {
  TMap_Cell to;
  if (!Map_Cell_Of(v, destination, to)) return;
  if (Map_System_Is_Known(destination, v.Player, v.Replay)) {
    // A link listed by both systems is met twice in the pass over all ids; only the smaller id
    // draws it, so it is not painted twice.
    if (id < destination)
      Map_Draw_Line(canvas, from.Centre_X, from.Centre_Y, to.Centre_X, to.Centre_Y);
    return;
  }
  const std::int32_t dx = to.Centre_X - from.Centre_X, dy = to.Centre_Y - from.Centre_Y;
  // The distance between the centres, worked out in doubles so that the squares cannot overflow an
  // integer.
  const std::int32_t n = static_cast<std::int32_t>(std::sqrt(double(dx) * dx + double(dy) * dy));
  // Two systems in the same cell have no direction, and the divisions below would be by zero.
  if (n == 0) return;
  const double length = 2.0 * v.Cell_Width;
  // Splits the stub's length by direction. Cells 10 wide with dx = -30, dy = 40 give n = 50 and
  // length 20, so sx = 12 and sy = 16; with the signs put back the stub ends 12 left of and 16
  // below the start.
  const std::int32_t sx = static_cast<std::int32_t>(std::abs(dx) * length / n);
  const std::int32_t sy = static_cast<std::int32_t>(std::abs(dy) * length / n);
  Map_Draw_Line(canvas, from.Centre_X, from.Centre_Y, from.Centre_X + (dx < 0 ? -sx : sx),
                from.Centre_Y + (dy < 0 ? -sy : sy));
}

void Map_Draw_Links(TCanvas& canvas, const TValues& v) {
  canvas.Pen.Set_Color(TDisplay_Object::Setting_Color(Map_Link_Colour));
  canvas.Pen.Set_Width(1);
  const std::int32_t count = Map_System_Count(v.Replay);
  for (std::int32_t id = 1; id <= count; ++id) {
    TMap_Cell from;
    // Links start only at known systems. A link between a known and an unknown one therefore shows
    // just the stub from the known end, and one between two unknown systems not at all.
    if (!Map_System_Is_Known(id, v.Player, v.Replay) || !Map_Cell_Of(v, id, from)) continue;
    for (std::int32_t n = 1; n <= Map_Warp_Link_Count(id, v.Replay); ++n)
      if (const std::int32_t d = Map_Warp_Link_Destination(id, n, v.Replay); d != 0)
        Map_Draw_Link(canvas, v, id, from, d);
  }
}

// ---- Icons ----

// Whether another empire that the viewing empire treats as friendly (or
// hostile) has a colony in the system that the player has seen.
bool Map_Has_Seen_Colony_Of(const TEmpire& viewer, std::uint16_t player, std::int32_t id,
                            bool friendly) {
  // Looks at live systems only; Quadrant_Map_Icon_Kind does not ask during a replay.
  const TSystem* system = Map_Live_System(id);
  if (!system) return false;
  TSystem::TPlayer_Flags colonies{};
  system->Get_Known_Colony_Owners(colonies, player, false);
  const TPolitical_Status& status = viewer.Get_Political_Status();
  for (int q = 1; q <= System_Player_Count; ++q) {
    // The flags count from 0 and empires from 1. The player's own colonies do not make a system
    // friendly.
    if (!colonies[std::size_t(q - 1)] || q == player) continue;
    if (friendly ? status.Is_Friendly_To(Political_Target_Empire, q)
                 : status.Is_Hostile_To(Political_Target_Empire, q))
      return true;
  }
  return false;
}

// The page's drawing context must be released before this, as Paint_Quadrant_Map does.
void Map_Draw_Icons(const TValues& v) {
  if (!Display_Object) return;
  const std::int32_t count = Map_System_Count(v.Replay);
  for (std::int32_t id = 1; id <= count; ++id) {
    TMap_Cell cell;
    if (!Map_Cell_Of(v, id, cell)) continue;
    std::uint16_t empire = 0;
    const std::int32_t kind = Quadrant_Map_Icon_Kind(v, id, empire);
    // Icons start 4 pixels left of and above the cell. The hover marker uses the same offset, so
    // the two line up.
    const std::int32_t x = cell.Rect.left - 4, y = cell.Rect.top - 4;
    if (kind > 0) Display_Object->Draw_System_Marker(x, y, empire, v.Large, kind);
    // Added on top of the system's icon, and drawn even when the system has none because it is
    // unknown.
    if (id == v.Current_System)
      Display_Object->Draw_System_Marker(x, y, 0, v.Large, Map_Icon::Current);
  }
}

// ---- Texts ----

void Map_Draw_Shadowed_Text(TCanvas& canvas, const RECT& place, const std::string& text,
                            TColor colour) {
  // With a clear brush only the letters are painted, not a box behind them. The black copy goes
  // down first, one pixel right and down, so that the coloured text covers all but its shadow.
  canvas.Brush.Set_Style(TBrushStyle::bsClear);
  Fonts_Set_Color(&canvas, Map_Black);
  Fonts_Draw_Text(&canvas, place.left + 1, place.top + 1, text);
  Fonts_Set_Color(&canvas, colour);
  Fonts_Draw_Text(&canvas, place.left, place.top, text);
}

// The text at the place when the place meets the clip rectangle.
void Map_Draw_Clipped_Text(TCanvas& canvas, const RECT& place, const RECT& clip,
                           const std::string& text, TColor colour) {
  if (TDisplay_Object::Rects_Meet_At_Corner(place, clip))
    Map_Draw_Shadowed_Text(canvas, place, text, colour);
}

void Map_Draw_Name_Label(TCanvas& canvas, const TValues& v, std::int32_t id, bool centred,
                         bool first_preference, TColor colour) {
  TMap_Cell cell;
  if (!Map_Cell_Of(v, id, cell)) return;
  const std::string name = Map_System_Name(id, v.Replay);
  // Set before measuring, since the width and height depend on the font.
  Fonts_Set_Main_Font(&canvas, v.Large ? Map_Font_Large : Map_Font_Small);
  const std::int32_t w = Fonts_Text_Width(&canvas, name), h = Fonts_Text_Height(&canvas, name);
  // A centred label stands directly under the cell and is pushed back inside the clip; a corner
  // label instead tries several places around the cell.
  const RECT place = centred
                         ? Quadrant_Map_Move_Into_Clip(
                               Map_Rect_At(cell.Centre_X - w / 2, cell.Rect.bottom, w, h), v.Clip)
                         : Quadrant_Map_Corner_Label(cell.Rect, w, h, first_preference, v.Clip);
  Map_Draw_Clipped_Text(canvas, place, v.Clip, name, colour);
}

// ---- Annotations ----

std::string Map_Facility_Text(std::int32_t count, std::int32_t mode) {
  std::string text =
      std::to_string(count) + " " + Main_Strings_Text(Sec::Display_DrawQuadrantMap, mode);
  // The ending is added from 2 upward; callers pass no count below 1.
  if (count > 1) text += Main_Strings_Text(Sec::Global, 380);
  return text;
}

// The annotation text of a system in mode 1, 2, 3 or 8; empty for none.
std::string Map_Annotation_Text(const TValues& v, TSystem& system) {
  if (v.Map_Mode >= 1 && v.Map_Mode <= 3) {
    // Exactly one of the three flags is true, the one that matches the mode.
    const std::int32_t n = system.Count_Player_Facilities_By_Category(
        v.Player, v.Map_Mode == 1, v.Map_Mode == 2, v.Map_Mode == 3);
    return n > 0 ? Map_Facility_Text(n, v.Map_Mode) : std::string();
  }
  // The current system gets no distance to itself and falls through to the empty text.
  if (v.Map_Mode == Map_Mode_Distance && system.ID != Current_System_Number)
    return std::to_string(system.Get_Distance_To_System(Current_System_Number)) + " " +
           Main_Strings_Text(Sec::Display_DrawQuadrantMap, 4);
  return std::string();
}

void Map_Draw_Annotation_Text(TCanvas& canvas, const TValues& v, const TMap_Cell& cell,
                              const std::string& text) {
  // Annotations use the small font even on the large map.
  Fonts_Set_Main_Font(&canvas, Map_Font_Small);
  const std::int32_t w = Fonts_Text_Width(&canvas, text), h = Fonts_Text_Height(&canvas, text);
  // The text's lower edge is 4 pixels above the cell, unless the clip pushes it down.
  const RECT place = Quadrant_Map_Move_Into_Clip(
      Map_Rect_At(cell.Centre_X - w / 2, cell.Rect.top - 4 - h, w, h), v.Clip);
  Map_Draw_Clipped_Text(canvas, place, v.Clip, text, Map_White);
}

// One row of ship bars, each 2 x 4 at a 3-pixel pitch, centred on the cell.
void Map_Draw_Ship_Row(const TValues& v, const TMap_Cell& cell, std::int32_t count,
                       std::int32_t top, std::uint8_t red, std::uint8_t green) {
  if (count < 1 || !Display_Object) return;
  // Five ships make a row 15 wide that starts 7 pixels left of the centre, with bars at offsets 0,
  // 3, 6, 9 and 12 and a gap of one pixel after each. The row is moved into the clip as a whole,
  // so the pitch stays the same.
  const std::int32_t width = 3 * count;
  const RECT row =
      Quadrant_Map_Move_Into_Clip(Map_Rect_At(cell.Centre_X - width / 2, top, width, 4), v.Clip);
  for (std::int32_t i = 0; i < count; ++i)
    Display_Object->Fill_Rect_RGB(Map_Rect_At(row.left + 3 * i, row.top, 2, 4), red, green, 0);
}

void Map_Draw_Ship_Bars(TXDirectDrawBasicSurface& target, const TValues& v, TSystem& system,
                        const TMap_Cell& cell) {
  // Without a viewing empire only the player's own ships could count. For player 0 there are none,
  // since objects without an owner are skipped, so no bars appear.
  const TEmpire* viewer = Map_Viewing_Empire(v.Player);
  std::int32_t friendly = 0, hostile = 0;
  for (std::int32_t n = 1; n <= system.Get_Object_Count(); ++n) {
    TSpace_Object* object = system.Get_Object(n);
    const std::uint16_t owner = object->Get_Owner_Empire();
    // Counts ships that have an owner and that the player sees at level 2 or higher; all other
    // objects are passed over.
    if (!object->Is_Ship_Kind() || owner == 0 || object->Get_Visibility(v.Player) < 2) continue;
    const bool own = owner == v.Player;
    // The player's own ships count as friendly. Ships of empires that are neither friendly nor
    // hostile appear in neither row.
    if (own ||
        (viewer && viewer->Get_Political_Status().Is_Friendly_To(Political_Target_Empire, owner)))
      ++friendly;
    else if (viewer && viewer->Get_Political_Status().Is_Hostile_To(Political_Target_Empire, owner))
      ++hostile;
  }
  // Fills reach the page only while no text holds its drawing context.
  target.ReleaseHandle();
  // The friendly row is green, from 14 to 10 pixels above the cell; the hostile one is red, from 8
  // to 4 above. Each has its own place, so a missing row does not shift the other.
  Map_Draw_Ship_Row(v, cell, friendly, cell.Rect.top - 14, 0, 255);
  Map_Draw_Ship_Row(v, cell, hostile, cell.Rect.top - 8, 255, 0);
}

void Map_Draw_Annotations(TXDirectDrawBasicSurface& target, const TValues& v) {
  const std::int32_t count = Map_System_Count(false);
  for (std::int32_t id = 1; id <= count; ++id) {
    TSystem* system = Map_Live_System(id);
    TMap_Cell cell;
    // Existence is tested besides knowledge because player 0 counts as knowing every id.
    if (!system || !Map_System_Is_Known(id, v.Player, false) || !Map_Cell_Of(v, id, cell)) continue;
    if (v.Map_Mode == Map_Mode_Ships) {
      Map_Draw_Ship_Bars(target, v, *system, cell);
      continue;
    }
    const std::string text = Map_Annotation_Text(v, *system);
    if (!text.empty()) Map_Draw_Annotation_Text(target, v, cell, text);
  }
}

}  // namespace

// ---- The icon kind ----

std::int32_t Quadrant_Map_Icon_Kind(const TValues& v, std::int32_t id, std::uint16_t& empire) {
  // Cleared first, so that the returns before the count of empires leave no stale owner for the
  // caller to draw with.
  empire = 0;
  if (!Map_System_Exists(id, v.Replay)) return 0;
  bool friendly = false, hostile = false, avoided = false;
  // The marks of modes 5 to 7 need a viewing empire and live systems; a replay goes straight on to
  // the ordinary icons.
  if (const TEmpire* viewer = Map_Viewing_Empire(v.Player); viewer && !v.Replay) {
    avoided = v.Map_Mode == Map_Mode_Avoided && viewer->Is_System_Avoided(id);
    friendly =
        v.Map_Mode == Map_Mode_Friends && Map_Has_Seen_Colony_Of(*viewer, v.Player, id, true);
    hostile = v.Map_Mode == Map_Mode_Foes && Map_Has_Seen_Colony_Of(*viewer, v.Player, id, false);
  }
  // At most one of the three can be set, as each needs a different map mode. They are decided
  // before the test for knowledge, so an avoided system shows its mark even while unexplored.
  if (friendly) return Map_Icon::Friendly;
  if (hostile) return Map_Icon::Hostile;
  if (avoided) return Map_Icon::Marked;
  const bool known = Map_System_Is_Known(id, v.Player, v.Replay);
  if (v.Plain_Icons) {
    // Start systems are marked whether or not the player knows them.
    if (v.Show_Marked && System_List && System_List->Is_Start_System(id)) return Map_Icon::Marked;
    return known ? Map_Icon::Plain : 0;
  }
  if (!known) return 0;
  const std::int32_t present = Map_Empires_Present(id, v.Player, v.Replay, empire);
  if (present == 0) empire = 0;
  // A known system in which nobody has been seen still gets the plain icon.
  if (present <= 0) return Map_Icon::Plain;
  return present == 1 ? Map_Icon::One_Empire : Map_Icon::Several_Empires;
}

// ---- Label places ----

RECT Quadrant_Map_Move_Into_Clip(RECT r, const RECT& clip) {
  // Size is kept and only the position moves: with a clip from 0 to 100, a box from 90 to 120
  // becomes 70 to 100. Right and bottom are tested last, so a box larger than the clip lines up
  // with those edges and sticks out at the left or top.
  const std::int32_t w = r.right - r.left, h = r.bottom - r.top;
  if (r.left < clip.left) r.left = clip.left, r.right = r.left + w;
  if (r.right > clip.right) r.right = clip.right, r.left = r.right - w;
  if (r.top < clip.top) r.top = clip.top, r.bottom = r.top + h;
  if (r.bottom > clip.bottom) r.bottom = clip.bottom, r.top = r.bottom - h;
  return r;
}

RECT Quadrant_Map_Corner_Label(const RECT& cell, std::int32_t w, std::int32_t h,
                               bool first_preference, const RECT& clip) {
  // Places beside the cell keep 4 pixels away sideways and above, but those below start right at
  // its lower edge.
  const RECT left_below = Map_Rect_At(cell.left - 4 - w, cell.bottom, w, h);
  const RECT right_below = Map_Rect_At(cell.right + 4, cell.bottom, w, h);
  const RECT right_above = Map_Rect_At(cell.right + 4, cell.top - 4 - h, w, h);
  const RECT left_above = Map_Rect_At(cell.left - 4 - w, cell.top - 4 - h, w, h);
  const RECT first_order[] = {left_below, right_below, right_above, left_below};
  const RECT second_order[] = {left_above, left_below, right_above, right_below};
  const RECT* order = first_preference ? first_order : second_order;
  RECT place = order[0];
  // Stops at the first place wholly inside the clip. The last of the four is taken without a test,
  // so when none fits the result is left_below for the first order and right_below for the second.
  for (int i = 1; i < 4 && !TDisplay_Object::Rect_Contains(clip, place); ++i) place = order[i];
  return place;
}

// ---- Painting ----

void Paint_Quadrant_Map(TXDirectX& framework, const TValues& v) {
  // Without a viewing empire the links are shown and the grid is not.
  bool show_links = true, show_grid = false;
  if (const TEmpire* viewer = Map_Viewing_Empire(v.Player)) {
    show_links = viewer->Get_Options().Show_Warp_Links;
    show_grid = viewer->Get_Options().Show_Quadrant_Grid;
  }
  // Lines and texts hold the page's drawing context, which is given back
  // before every copy or fill.
  TXDirectDrawBasicSurface& target = framework.RenderTarget();
  if (show_grid) Map_Draw_Grid(target, v);
  if (show_links) Map_Draw_Links(target, v);
  target.ReleaseHandle();
  // Icons come after the lines, so they cover the link ends that meet at the cell centres.
  Map_Draw_Icons(v);
  const std::int32_t count = Map_System_Count(v.Replay);
  if (v.All_Names)
    for (std::int32_t id = 1; id <= count; ++id)
      if (Map_System_Is_Known(id, v.Player, v.Replay))
        Map_Draw_Name_Label(target, v, id, true, false,
                            TDisplay_Object::Setting_Color(Map_Name_Colour));
  // The existence test is needed for player 0, who passes the test for knowledge with any id.
  if (v.Hover_System > 0 && Map_System_Exists(v.Hover_System, v.Replay) &&
      Map_System_Is_Known(v.Hover_System, v.Player, v.Replay)) {
    TMap_Cell cell;
    // The name labels may have taken the drawing context again since the last release.
    target.ReleaseHandle();
    if (Display_Object && Map_Cell_Of(v, v.Hover_System, cell))
      Display_Object->Draw_System_Marker(cell.Rect.left - 4, cell.Rect.top - 4, 0, v.Large,
                                         Map_Icon::Hover);
    // With all names shown the hovered system already has its label. Otherwise an active map mode
    // asks for the places below the cell first, while the annotations stand above it.
    if (!v.All_Names)
      Map_Draw_Name_Label(target, v, v.Hover_System, false, v.Map_Mode > 0,
                          TDisplay_Object::Setting_Color(Map_Hover_Label_Colour));
  }
  // Annotations read the live systems, which need not match the moment a replay shows, so a replay
  // gets none.
  if (v.Map_Mode > 0 && !v.Replay) Map_Draw_Annotations(target, v);
  // The caller gets the page back with no drawing context held by the last texts.
  target.ReleaseHandle();
}

// TDC_Main_Ship_List: the panel's drawing and per-frame checks, the grid's
// cells (highlight, flag, portrait, bars, texts) and the order-path
// segments of the system view.
#include <algorithm>
#include <cmath>

#include "combat_model/Combat_Draw_Object_List.h"
#include "core/Global.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Fleet.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "game/main/DC_Main_Ship_List.h"
#include "gamedata/Datafile_GameSettings.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_DrawSurface.h"
#include "ui/reports/DC_Report_Top_Panels.h"
#include "ui/toolkit/DC_Image_List.h"

namespace {

// A bar is 24 steps of 2 pixels, so it spans 48 pixels. Ship_List_Bar_Fill scales to this number
// and Draw_Bar counts up to it.
constexpr std::int32_t Bar_Segments = 24;
constexpr std::int32_t Empty_Bar_Style = 4;
constexpr int Cell_Name_Font = 34;
constexpr int Cell_Movement_Font = 32;

// Null stands for a missing list, an id below 1 or an object that is not found, so callers test
// the result.
TSpace_Object* Cell_Object(std::int32_t id) {
  return Space_Object_List && id > 0 ? Space_Object_List->Get_Object_By_ID(id) : nullptr;
}

// Fleet ids are looked up in the current empire alone. The empire number is checked against the
// list before Get_Empire, and the id must be in use before Get_Fleet is asked.
TFleet* Cell_Fleet(std::int32_t fleet_id) {
  if (!Empire_List || Current_Empire_Number < 1 || Current_Empire_Number > Empire_List->Count())
    return nullptr;
  TEmpire* empire = Empire_List->Get_Empire(Current_Empire_Number);
  if (!empire || !empire->Get_Fleets().Is_Fleet_In_Use(fleet_id)) return nullptr;
  return empire->Get_Fleets().Get_Fleet(fleet_id);
}

// The summed structure, cargo and ordnance of a fleet's members.
struct TFleet_Sums {
  // The zeros matter for a fleet without members: 0 of 0 is drawn as a full bar by
  // Ship_List_Bar_Fill.
  double Structure = 0, Structure_Maximum = 0;
  double Cargo = 0, Cargo_Capacity = 0;
  double Ordnance = 0, Ordnance_Capacity = 0;
};

TFleet_Sums Cell_Fleet_Sums(const TFleet& fleet) {
  TFleet_Sums sums;
  std::vector<TSpace_Object*> members;
  fleet.Get_Members(members);
  for (const TSpace_Object* member : members) {
    if (!member) continue;
    sums.Structure_Maximum += member->Get_Maximum_Structure();
    // What is left of each member is its maximum less its damage, so the sum stays on the same
    // scale as Structure_Maximum.
    sums.Structure += member->Get_Maximum_Structure() - member->Get_Damage();
    sums.Cargo += member->Get_Cargo_Used_By_Kind(0);
    sums.Cargo_Capacity += member->Get_Cargo_Capacity_By_Kind(0);
    sums.Ordnance += member->Get_Ordnance();
    sums.Ordnance_Capacity += member->Get_Ordnance_Capacity();
  }
  return sums;
}

// In combat view an entry's Object_Id is a piece id and belongs here. Outside combat the same
// field goes to Cell_Object.
TCombat_Draw_Object* Cell_Piece(std::int32_t id) {
  return Combat_Draw_Object_List && id > 0 ? Combat_Draw_Object_List->Get_Piece_By_Id(id) : nullptr;
}

// Accepts null and answers false, so a failed lookup can be passed straight in. It decides whether
// a single object's bars, and a single vehicle's name and movement, are shown.
bool Cell_Own_Vehicle(const TSpace_Object* object) {
  return object && object->Get_Owner_Empire() == Current_Empire_Number &&
         (object->Get_Kind() == Space_Object_Kind::Ship ||
          object->Get_Kind() == Space_Object_Kind::Unit_Group);
}

}  // namespace

std::int32_t Ship_List_Bar_Fill(double value, double maximum) {
  // A maximum of zero gives a full bar and avoids the division, as for a ship without cargo space.
  if (maximum <= 0) return Bar_Segments;
  const float step = static_cast<float>(Bar_Segments / maximum);
  const auto filled = static_cast<std::int32_t>(std::lround(step * value + 0.999));
  // A full value reaches 25 and is cut to 24. A negative one is raised to 0, or Draw_Bar would
  // start left of the bar.
  return std::clamp(filled, 0, Bar_Segments);
}

// Besides drawing, each frame checks whether the list still fits the game's state: the selection
// in combat modes, the chosen sector elsewhere.
void TDC_Main_Ship_List::Draw_Control() {
  if (!f_visible) return;
  TDC_Main_Panel::Draw_Control();
  if (f_display_mode >= 3 && f_display_mode <= 12) {
    Check_Combat_Selection();
    return;
  }
  // While either countdown runs, the change of sector waits. It is noticed in a later frame, since
  // the comparison below is made anew each time.
  if (f_reload_countdown != 0 || f_select_countdown != 0) return;
  if (Current_System_Number >= 1 && Current_Sector_Number > 0 &&
      (Current_System_Number != f_shown_system || Current_Sector_Number != f_shown_sector))
    Load_Current_Sector();
}

// Draws the bar piece once in its own style, then covers the segments beyond the fill with empty
// pieces. With 13 filled, s runs from 14 to 24 and the covers lie 26 to 46 pixels from x.
void TDC_Main_Ship_List::Draw_Bar(std::int32_t x, std::int32_t y, std::int32_t style, double value,
                                  double maximum) {
  if (!Display_Object) return;
  Display_Object->Draw_Bar_Piece(x, y, true, style);
  for (std::int32_t s = Ship_List_Bar_Fill(value, maximum) + 1; s <= Bar_Segments; ++s)
    Display_Object->Draw_Bar_Piece(x + 2 * (s - 1), y, false, Empty_Bar_Style);
}

// Chooses the bars without drawing them; an empty result means the cell has none. Combat is tested
// first because Object_Id then means a piece, and fleets come before single objects. Rows lie 6
// pixels apart, starting 25 below the cell's top.
std::vector<TShip_List_Bar> TDC_Main_Ship_List::Cell_Bars(const TList_Element_Rec& entry) const {
  if (In_Combat_View()) {
    const TCombat_Draw_Object* piece = Cell_Piece(entry.Object_Id);
    if (!piece) return {};
    return {{25, 5, piece->Get_Shields(), piece->Get_Maximum_Shields()},
            {31, 6, piece->Get_Armor(), piece->Get_Maximum_Armor()},
            {37, 1, piece->Get_Current_Structure(), piece->Get_Maximum_Structure()},
            {43, 2, piece->Get_Cargo_Used(), piece->Get_Cargo_Capacity()},
            {49, 3, piece->Get_Ordnance(), piece->Get_Ordnance_Capacity()}};
  }
  if (entry.Fleet_Id != 0) {
    const TFleet* fleet = Cell_Fleet(entry.Fleet_Id);
    if (!fleet) return {};
    const TFleet_Sums sums = Cell_Fleet_Sums(*fleet);
    return {{25, 1, sums.Structure, sums.Structure_Maximum},
            {31, 2, sums.Cargo, sums.Cargo_Capacity},
            {37, 3, sums.Ordnance, sums.Ordnance_Capacity}};
  }
  const TSpace_Object* object = Cell_Object(entry.Object_Id);
  // Covers both a vanished object and one that is not the player's own ship or unit group.
  if (!Cell_Own_Vehicle(object)) return {};
  return {{25, 1, double(object->Get_Current_Structure()), double(object->Get_Maximum_Structure())},
          {31, 2, object->Get_Cargo_Used_By_Kind(0), object->Get_Cargo_Capacity_By_Kind(0)},
          {37, 3, object->Get_Ordnance(), object->Get_Ordnance_Capacity()}};
}

void TDC_Main_Ship_List::Draw_Cell_Bars(std::int32_t x, std::int32_t y,
                                        const TList_Element_Rec& entry) {
  for (const TShip_List_Bar& bar : Cell_Bars(entry))
    Draw_Bar(x + 1, y + bar.Row, bar.Style, bar.Value, bar.Maximum);
}

// Heading and speed are joined by a space. A missing piece gives an empty text, which the caller
// takes as nothing to draw.
std::string TDC_Main_Ship_List::Cell_Motion_Text(const TList_Element_Rec& entry) const {
  const TCombat_Draw_Object* piece = Cell_Piece(entry.Object_Id);
  if (!piece) return {};
  std::string heading, speed;
  piece->Get_Heading_Text(heading);
  piece->Get_Speed_Text(speed);
  return heading + " " + speed;
}

void TDC_Main_Ship_List::Draw_Cell_Texts(std::int32_t x, std::int32_t y,
                                         const TList_Element_Rec& entry) {
  // This check also serves Draw_Combat_Cell_Texts, which uses f_direct_x without testing it.
  if (!f_direct_x) return;
  if (In_Combat_View()) {
    Draw_Combat_Cell_Texts(x, y, entry);
    return;
  }
  const TSpace_Object* object = Cell_Object(entry.Object_Id);
  const bool vehicle =
      entry.Kind == Space_Object_Kind::Ship || entry.Kind == Space_Object_Kind::Unit_Group;
  // Another empire's vehicle gets no texts. The test also guarantees that object is not null where
  // a single vehicle's movement is read below.
  if (entry.Fleet_Id == 0 && vehicle && !Cell_Own_Vehicle(object)) return;
  TXDirectDrawBasicSurface& canvas = f_direct_x->RenderTarget();
  Fonts_Set_Main_Font(&canvas, Cell_Name_Font);
  Fonts_Set_Height(&canvas, entry.Name_Height);
  // The name is right-aligned using the width stored in the entry: a width of 45 starts at x + 66
  // and ends at x + 111.
  Fonts_Draw_Text(&canvas, x + 111 - entry.Name_Width, y - 2, entry.Name);
  std::string movement;
  if (entry.Fleet_Id != 0) {
    if (const TFleet* fleet = Cell_Fleet(entry.Fleet_Id)) movement = fleet->Get_Movement_Text();
  } else if (vehicle) {
    movement = object->Get_Movement_Text();
  }
  if (!movement.empty()) {
    Fonts_Set_Main_Font(&canvas, Cell_Movement_Font);
    // The width is measured after the font is chosen, so that the text is centred on x + 24. A
    // width of 30 starts at x + 9.
    const std::int32_t width = Fonts_Text_Width(&canvas, movement);
    Fonts_Draw_Text(&canvas, x + 24 - width / 2, y + 44, movement);
  }
  canvas.ReleaseHandle();
}

// Unlike the view outside combat, the name is drawn whoever owns the piece. The caller must have
// checked f_direct_x.
void TDC_Main_Ship_List::Draw_Combat_Cell_Texts(std::int32_t x, std::int32_t y,
                                                const TList_Element_Rec& entry) {
  TXDirectDrawBasicSurface& canvas = f_direct_x->RenderTarget();
  Fonts_Set_Main_Font(&canvas, Cell_Name_Font);
  Fonts_Set_Height(&canvas, entry.Name_Height);
  Fonts_Draw_Text(&canvas, x + 111 - entry.Name_Width, y - 2, entry.Name);
  const std::string motion = Cell_Motion_Text(entry);
  if (!motion.empty()) {
    Fonts_Set_Main_Font(&canvas, Cell_Name_Font);
    Fonts_Draw_Text(&canvas, x + 1, y + 52, motion);
  }
  canvas.ReleaseHandle();
}

// Layers go on from back to front: highlight, flag, portrait or insignia, bars, texts. n counts
// from 1, and a number outside the list draws nothing.
void TDC_Main_Ship_List::Draw_Entry_Cell(std::int32_t column, std::int32_t x, std::int32_t y,
                                         std::int32_t n, bool hovered) {
  if (n < 1 || n > Entry_Count() || !Display_Object) return;
  const TList_Element_Rec& entry = f_entries[n - 1];
  RECT cell{x, y, x + 111, y + 64};
  // Only the highlight is fitted to the column. In column 4 it runs from x - 2 to x + 110, while
  // the contents keep their places relative to x.
  if (column == 1) cell.right += 1;
  if (column == 3) cell.left -= 1;
  if (column == 4) {
    cell.left -= 2;
    cell.right -= 1;
  }
  // Selection wins over hovering, so a selected cell keeps its colour under the mouse.
  if (entry.Selected)
    Display_Object->Fill_Rect_RGB(cell, 0, 0, 100);
  else if (hovered)
    Display_Object->Fill_Rect_RGB(cell, 100, 100, 100);
  if (entry.Alliance != 0)
    Display_Object->Draw_Alliance_Main_Bitmap(x, y, entry.Alliance, 3, false);
  else if (entry.Owner != 0)
    Display_Object->Draw_Empire_Main_Bitmap(x, y, entry.Owner, 3, false);
  // Portrait counts from 1; 0 or a number past the end means no picture.
  const TXDirectDrawSurface* portrait =
      entry.Portrait >= 1 && entry.Portrait <= static_cast<std::int32_t>(f_portraits.size())
          ? f_portraits[entry.Portrait - 1].get()
          : nullptr;
  if (portrait && portrait->DDBS()) {
    const TXDirectDrawBasicSurface* basic = portrait->DDBS();
    Display_Object->Draw_Surface_Stretched(RECT{x + 46, y, x + 110, y + 64}, basic,
                                           RECT{0, 0, static_cast<std::int32_t>(basic->Width()),
                                                static_cast<std::int32_t>(basic->Height())});
  } else if (entry.Fleet_Id != 0) {
    // A fleet without a usable portrait shows the current empire's insignia, which fits Cell_Fleet
    // looking only among that empire's fleets.
    Display_Object->Draw_Empire_Insignia(x + 46, y, Current_Empire_Number, 1);
  }
  Draw_Cell_Bars(x, y, entry);
  Draw_Cell_Texts(x, y, entry);
}

namespace {

D3DVECTOR Segment_Sector_Position(std::int32_t sector) {
  if (!Game_Settings) return D3DVECTOR{0, 0, 0};
  const TGame_Point p = Game_Settings->Get_Location_Position(sector);
  return D3DVECTOR{p.X, p.Y, p.Z};
}

}  // namespace

// Indexes count from 1, and 0 is the answer for one out of range.
std::int32_t TDC_Main_Ship_List::Path_Segment_System(std::int32_t index) const {
  return index >= 1 && index <= Path_Segment_Count() ? f_segments[index - 1].System : 0;
}

D3DVECTOR TDC_Main_Ship_List::Path_Segment_Start(std::int32_t index) const {
  if (index < 1 || index > Path_Segment_Count()) return D3DVECTOR{0, 0, 0};
  return Segment_Sector_Position(f_segments[index - 1].First_Sector);
}

void TDC_Main_Ship_List::Draw_Path_Segment(std::int32_t index) {
  if (index < 1 || index > Path_Segment_Count() || !Display_Object || !Game_Settings) return;
  const TOrder_Path_Segment_Rec& segment = f_segments[index - 1];
  const auto at = Segment_Sector_Position;
  // Walk_Order_Path writes kind 1 for a marker, which has only its first sector, and kind 2 for a
  // line between two sectors.
  if (segment.Kind == 1)
    Display_Object->Draw_Effect_Billboard(Display_Object->f_effect_named_31,
                                          at(segment.First_Sector), segment.Marker_Size);
  else
    Display_Object->Draw_3D_Line(at(segment.First_Sector), at(segment.Second_Sector), 0x00FFFFFF);
}

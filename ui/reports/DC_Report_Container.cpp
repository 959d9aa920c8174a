// The report container: the route from a request to its panel class, one
// panel at a time (the old one freed first), and the hand-over of further
// reports to its frame.
#include "ui/reports/DC_Report_Container.h"

#include <array>

#include "combat_model/Combat_Draw_Object.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "core/Global.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "ui/reports/DC_Report_Base.h"
#include "ui/toolkit/DC_Dlg_Report_Frame.h"

namespace {

using P = TReport_Panel_Class;

// The kinds that name their class directly.
struct TReport_Kind_Row {
  // Compared with a request's Report_Kind. Each kind stands in one row, because the lookup runs to
  // the end of the table and a second row for the same kind would override the first.
  std::uint8_t Kind;
  P Class;
  // Copied as a bare pointer into the route's Control_Name, so it has to be a string literal or
  // something else that outlives the route.
  const char* Name;
};

constexpr std::array<TReport_Kind_Row, 25> Report_Kind_Rows{{
    {1, P::Component, "Dlg Report Component"},
    {2, P::Mount, "Dlg Report Mount"},
    {3, P::Facility, "Dlg Report Facility"},
    {4, P::Tech_Area, "Dlg Report Tech Area"},
    {5, P::Cultural_Achievement, "Dlg Report Cultural Achievement"},
    {6, P::Damage_Type, "Dlg Report Damage Type"},
    {8, P::Government_Type, "Dlg Report Government Type"},
    {10, P::Society_Type, "Dlg Report Society Type"},
    {11, P::Vehicle_Size, "Dlg Report Vehicle Size"},
    {12, P::Vehicle_Design, "Dlg Report Vehicle Design"},
    {14, P::Generic, "Dlg Report Generic"},
    {18, P::Ship, "Dlg Report Ship"},
    {21, P::Empire, "Dlg Report Empire"},
    {22, P::Race, "Dlg Report Race"},
    {24, P::Experience_Type, "Dlg Report Experience Type"},
    {28, P::Alliance, "Dlg Report Empire"},
    {29, P::Fleet, "Dlg Report Fleet"},
    {30, P::Formation, "Dlg Report Formation"},
    {31, P::Formation, "Dlg Report Formation"},
    {32, P::Strategy, "Dlg Report Strategy"},
    {34, P::Unit, "Dlg Report Unit"},
    {35, P::Message, "Dlg Report Message"},
    {36, P::Message, "Dlg Report Message"},
    {40, P::Intelligence_Achievement, "Dlg Report Intelligence Achievement"},
    {41, P::Message, "Dlg Report Message"},
}};

// Kinds 14, 36 and 41 also have a row in the table and get an extra form or flag on top of it.
// Kinds 19 and 33 have no row, since their class depends on the object or piece that the id leads
// to.
constexpr std::uint8_t Star_System_Kind = 14, Space_Object_Kind_Report = 19,
                       Combat_Piece_Kind_Report = 33, Other_Party_Kind = 36,
                       Alliance_Proposal_Kind = 41;

// Looks the object up by id and picks the panel from its kind. When the list or the object is
// missing the class stays None, which Show_Report takes as nothing to show.
TReport_Route Route_Space_Object(const TReport_Request& request) {
  TReport_Route route;
  route.Request = request;
  const TSpace_Object* object =
      Space_Object_List ? Space_Object_List->Get_Object_By_ID(request.Object_Id) : nullptr;
  if (!object) return route;
  switch (object->Get_Kind()) {
    case Space_Object_Kind::Planet:
      route.Class = P::Planet;
      route.Control_Name = "Dlg Report Planet";
      break;
    case Space_Object_Kind::Ship:
      route.Class = P::Ship;
      route.Control_Name = "Dlg Report Ship";
      break;
    case Space_Object_Kind::Unit_Group:
      route.Class = P::Unit_Group;
      route.Control_Name = "Dlg Report Unit Group";
      break;
    default:
      route.Class = P::Generic;
      route.Control_Name = "Dlg Report Generic";
      // The generic panel also serves star systems, so the form has to say which of the two the id
      // belongs to.
      route.Form = TReport_Route::Space_Object;
  }
  return route;
}

// Routes by the type code of the piece found under Object_Id. A missing piece and an unlisted type
// code both end with class None.
TReport_Route Route_Combat_Piece(const TReport_Request& request) {
  TReport_Route route;
  route.Request = request;
  const TCombat_Draw_Object* piece =
      Combat_Draw_Object_List ? Combat_Draw_Object_List->Get_Piece_By_Id(request.Object_Id)
                              : nullptr;
  if (!piece) return route;
  namespace K = Combat_Piece_Kind;
  switch (piece->Get_Type_Code()) {
    // Type 16 is a space piece like a ship; its report shows it as one.
    case K::Planet:
    case K::Ship:
    case 16:
    case K::Unit:
      route.Class = P::CombatPiece_Space;
      route.Control_Name = "Dlg Report Combat Piece Space";
      break;
    case K::Asteroid:
    case K::Nebula:
    case K::Warp_Point:
    case K::Star:
      route.Class = P::Generic;
      route.Control_Name = "Dlg Report Generic";
      route.Form = TReport_Route::Space_Object;
      // From here the route's request describes the game object behind the piece. If piece 7
      // stands for object 120, Object_Id changes from 7 to 120, because the generic panel is shown
      // in its Space_Object form and needs the object's own id. The caller's request is a separate
      // copy and keeps its values.
      route.Request.Viewing_Empire = std::uint16_t(Current_Empire_Number);
      route.Request.Object_Id = piece->Object_Id;
      route.Request.Word_Value = 0;
      break;
    case K::Ground_Unit:
    case K::Ground_Facility:
    case K::Ground_Mountain:
    case K::Ground_Building:
      route.Class = P::CombatPiece_Ground;
      route.Control_Name = "Dlg Report Combat Piece Ground";
      break;
    default:
      break;
  }
  return route;
}

}  // namespace

// Builds a request that Route_Space_Object can resolve again through the object's id; no pointer
// to the object is kept. The flag, the word value and the last two values stay 0.
TReport_Request Object_Report_Request(const TSpace_Object& object, std::uint16_t viewer) {
  TReport_Request request;
  request.Viewing_Empire = viewer;
  request.Owning_Empire = object.Get_Owner_Empire();
  request.Report_Kind = 19;
  request.Object_Id = object.Id;
  request.Value_1 = object.System;
  request.Value_2 = object.Sector;
  return request;
}

TReport_Route Route_Report_Request(const TReport_Request& request) {
  const std::uint8_t kind = request.Report_Kind;
  // These two kinds leave before the table lookup, which would find no row for them and give class
  // None.
  if (kind == Space_Object_Kind_Report) return Route_Space_Object(request);
  if (kind == Combat_Piece_Kind_Report) return Route_Combat_Piece(request);
  TReport_Route route;
  route.Request = request;
  for (const TReport_Kind_Row& row : Report_Kind_Rows) {
    if (row.Kind != kind) continue;
    route.Class = row.Class;
    route.Control_Name = row.Name;
  }
  // Kind 14 has already received the Generic class from its row; the form is what sets it apart
  // from a space object in the same panel.
  if (kind == Star_System_Kind) route.Form = TReport_Route::Star_System;
  // Kinds 35, 36 and 41 share the Message class. Kind 35 leaves both flags false, 36 sets this one
  // and 41 sets the next.
  route.Show_Other_Party = kind == Other_Party_Kind;
  route.Alliance_Proposal = kind == Alliance_Proposal_Kind;
  // Clears the owner in the route's copy, so a message panel opened for kind 41 sees 0 whatever
  // the caller passed.
  if (route.Alliance_Proposal) route.Request.Owning_Empire = 0;
  return route;
}

TDC_Report_Container::TDC_Report_Container(TXDirectX* direct_x, TDisplay_Class* owner_window,
                                           THost_Form* main_form)
    : TDisplay_Class(direct_x, main_form, Kind_Control), f_owner_window(owner_window) {}

// The frame is not owned here and is merely forgotten, while the panel is owned and is freed
// before the rest of the container is taken down.
TDC_Report_Container::~TDC_Report_Container() {
  f_report_frame = nullptr;
  Free_Report_Panels();
}

void TDC_Report_Container::Set_Name_And_Position(const std::string& name, std::int32_t left,
                                                 std::int32_t top) {
  Set_Name_And_Bounds(name, left, top, Width, Height, false);
}

// Class and name are reset together with the panel, so that neither describes a panel that is
// gone. Calling it with no panel does no harm.
void TDC_Report_Container::Free_Report_Panels() {
  f_panel.reset();
  f_panel_class = TReport_Panel_Class::None;
  f_panel_name.clear();
}

// The request is remembered even when it leads to no panel. The old panel is freed before routing,
// so each early return below leaves the container empty instead of showing the previous report.
void TDC_Report_Container::Show_Report(const TReport_Request& request) {
  f_request = request;
  f_has_request = true;
  Free_Report_Panels();
  const TReport_Route route = Route_Report_Request(request);
  if (route.Class == TReport_Panel_Class::None) return;
  const TReport_Panel_Entry& entry = Report_Panel_Entry(route.Class);
  // Both functions are needed: a panel that could be created but not filled would stand there
  // blank.
  if (!entry.Create || !entry.Show) return;
  f_panel = entry.Create(f_direct_x, f_owner_window, f_main_form);
  f_panel_class = route.Class;
  f_panel_name = route.Control_Name;
  f_panel->Set_Name_And_Position(f_panel_name, f_left, f_top);
  // The entry casts the panel to its own class without a check, so Create and Show must come from
  // the same entry, as they do here. The panel is named and placed before it is filled, and joins
  // the container's children last.
  entry.Show(*f_panel, route);
  f_panel->Set_Report_Frame(f_report_frame);
  f_panel->Set_Visible(true);
  Add_Child_Control(f_panel.get());
}

void TDC_Report_Container::Position_Children() {
  // The call sets name and place together, so the stored name is passed again to keep it unchanged
  // while the panel moves.
  if (f_panel) f_panel->Set_Name_And_Position(f_panel_name, f_left, f_top);
}

void TDC_Report_Container::Request_Further_Report(const TReport_Request& request) {
  // Without a holding frame the request is dropped.
  if (f_report_frame) f_report_frame->Open_Child_Report_Frame(request);
}

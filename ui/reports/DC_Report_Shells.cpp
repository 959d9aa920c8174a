// The composite report shells: their names, the placing of their two
// panels and the show operations that fill them.
#include "ui/reports/DC_Report_Shells.h"

namespace {

using TShell_Names = TDC_Report_Shell::TNames;

// In each set the order is shell, top panel, bottom panel. The pointers refer to string literals,
// so the copy a shell keeps stays valid for the whole run.
constexpr TShell_Names Planet_Shell_Names{"TDC_Report_Planet",
                                          "TDC_Report_Planet.Report Planet Top",
                                          "TDC_Report_Planet.Report Planet Bottom"};
constexpr TShell_Names Ship_Shell_Names{"TDC_Report_Ship", "TDC_Report_Ship.Report Ship Top",
                                        "TDC_Report_Ship.Report Ship Bottom"};
constexpr TShell_Names UnitGroup_Shell_Names{"TDC_Report_UnitGroup",
                                             "TDC_Report_UnitGroup.Report Unitgroup Top",
                                             "TDC_Report_UnitGroup.Report Unitgroup Bottom"};
constexpr TShell_Names Generic_Shell_Names{"TDC_Report_Generic",
                                           "TDC_Report_Generic.Report Generic Top",
                                           "TDC_Report_Generic.Report Generic Bottom"};
constexpr TShell_Names Fleet_Shell_Names{"TDC_Report_Fleet", "TDC_Report_Fleet.Report Fleet Top",
                                         "TDC_Report_Fleet.Report Fleet Bottom"};
// The panel names of this set carry no shell prefix, unlike those of the other sets.
constexpr TShell_Names Unit_Shell_Names{"TDC_Report_Unit", "DC Report Unit Top",
                                        "DC Report Unit Bottom"};
constexpr TShell_Names Space_Piece_Shell_Names{"TDC_Report_CombatPiece_Space",
                                               "TDC_Report_CombatPiece_Space.Report CP Top",
                                               "TDC_Report_CombatPiece_Space.Report CP Bottom"};
constexpr TShell_Names Ground_Piece_Shell_Names{"TDC_Report_CombatPiece_Ground",
                                                "TDC_Report_CombatPiece_Ground.Report CP Top",
                                                "TDC_Report_CombatPiece_Ground.Report CP Bottom"};

}  // namespace

// The base takes only the shell's name. The whole set is copied, because the panels' names are
// needed again each time they are placed.
TDC_Report_Shell::TDC_Report_Shell(TXDirectX* direct_x, TDisplay_Class* owner_window,
                                   THost_Form* main_form, const TNames& names)
    : TDC_Report_Base(direct_x, names.Shell, owner_window, main_form), f_names(names) {}

// The explicit resets fix the order. Left to the language, members die in reverse order of
// declaration, which would free the bottom panel first.
TDC_Report_Shell::~TDC_Report_Shell() {
  f_top_panel.reset();
  f_bottom_panel.reset();
}

// Either panel may still be missing, since both are created only by a show operation; the shell
// can be moved before that. With the shell's top at 50 the bottom panel goes to 189.
void TDC_Report_Shell::Position_Children() {
  if (f_top_panel) f_top_panel->Set_Name_And_Position(f_names.Top, f_left, f_top);
  if (f_bottom_panel)
    f_bottom_panel->Set_Name_And_Position(f_names.Bottom, f_left, f_top + Bottom_Offset);
}

// Needs a panel from Create_Top_Panel, which is dereferenced without a test. The show operations
// fill the panel before calling this, so it becomes visible with its contents in place.
void TDC_Report_Shell::Attach_Top_Panel() {
  f_top_panel->Set_Visible(true);
  Add_Child_Control(f_top_panel.get());
}

// Show_Bottom_Panel has just stored the new panel. It is placed and filled while not yet attached,
// then made visible and handed to the parent as a plain pointer; f_bottom_panel stays the owner.
void TDC_Report_Shell::Attach_Bottom_Panel(const TReport_Request& values) {
  f_bottom_panel->Set_Name_And_Position(f_names.Bottom, f_left, f_top + Bottom_Offset);
  f_bottom_panel->Show_Request(values);
  f_bottom_panel->Set_Visible(true);
  Add_Child_Control(f_bottom_panel.get());
}

// The object shells differ only in their panel types and names. Show_Object and Show_Route come
// from the TDC_Report_Object_Shell template.
TDC_Report_Planet::TDC_Report_Planet(TXDirectX* direct_x, TDisplay_Class* owner_window,
                                     THost_Form* main_form)
    : TDC_Report_Object_Shell(direct_x, owner_window, main_form, Planet_Shell_Names) {}

TDC_Report_Ship::TDC_Report_Ship(TXDirectX* direct_x, TDisplay_Class* owner_window,
                                 THost_Form* main_form)
    : TDC_Report_Object_Shell(direct_x, owner_window, main_form, Ship_Shell_Names) {}

TDC_Report_UnitGroup::TDC_Report_UnitGroup(TXDirectX* direct_x, TDisplay_Class* owner_window,
                                           THost_Form* main_form)
    : TDC_Report_Object_Shell(direct_x, owner_window, main_form, UnitGroup_Shell_Names) {}

TDC_Report_Unit::TDC_Report_Unit(TXDirectX* direct_x, TDisplay_Class* owner_window,
                                 THost_Form* main_form)
    : TDC_Report_Object_Shell(direct_x, owner_window, main_form, Unit_Shell_Names) {}

// The two combat shells take Show_Piece from TDC_Report_Piece_Shell, which passes a piece id and
// no second key.
TDC_Report_CombatPiece_Space::TDC_Report_CombatPiece_Space(TXDirectX* direct_x,
                                                           TDisplay_Class* owner_window,
                                                           THost_Form* main_form)
    : TDC_Report_Piece_Shell(direct_x, owner_window, main_form, Space_Piece_Shell_Names) {}

TDC_Report_CombatPiece_Ground::TDC_Report_CombatPiece_Ground(TXDirectX* direct_x,
                                                             TDisplay_Class* owner_window,
                                                             THost_Form* main_form)
    : TDC_Report_Piece_Shell(direct_x, owner_window, main_form, Ground_Piece_Shell_Names) {}

TDC_Report_Fleet::TDC_Report_Fleet(TXDirectX* direct_x, TDisplay_Class* owner_window,
                                   THost_Form* main_form)
    : TDC_Report_Shell(direct_x, owner_window, main_form, Fleet_Shell_Names) {}

// Gives both panels the same facts in two forms: the top panel as arguments, with the id ahead of
// the extras and show_all last, the bottom panel as a request. A value added here has to go to
// both. Calling it again replaces both panels, as storing a new one frees the old.
void TDC_Report_Fleet::Show_Fleet(std::uint16_t viewer, std::uint16_t subject, bool show_all,
                                  std::int32_t extra_a, std::int32_t extra_b,
                                  std::int32_t fleet_id) {
  Create_Top_Panel<TDC_Report_Fleet_Top>().Set_Object(viewer, subject, Top_No_Click, fleet_id,
                                                      extra_a, extra_b, show_all);
  Attach_Top_Panel();
  TReport_Request values;
  values.Viewing_Empire = viewer;
  values.Owning_Empire = subject;
  values.Flag = show_all;
  values.Value_1 = extra_a;
  values.Value_2 = extra_b;
  values.Object_Id = fleet_id;
  Show_Bottom_Panel<TDC_Report_Fleet_Bottom>(values);
}

// Unpacks the request in the order Show_Fleet takes it; a non-zero Flag means show_all.
void TDC_Report_Fleet::Show_Route(const TReport_Route& route) {
  const TReport_Request& r = route.Request;
  Show_Fleet(r.Viewing_Empire, r.Owning_Empire, r.Flag != 0, r.Value_1, r.Value_2, r.Object_Id);
}

TDC_Report_Generic::TDC_Report_Generic(TXDirectX* direct_x, TDisplay_Class* owner_window,
                                       THost_Form* main_form)
    : TDC_Report_Shell(direct_x, owner_window, main_form, Generic_Shell_Names) {}

// Fills the top panel through Set_System, which gets no Top_No_Click, and the bottom panel first
// by request and then by a direct call.
void TDC_Report_Generic::Show_System(std::uint16_t viewer, std::uint16_t subject, bool show_all,
                                     std::int32_t system_id) {
  Create_Top_Panel<TDC_Report_Generic_Top>().Set_System(viewer, subject, system_id, show_all);
  Attach_Top_Panel();
  TReport_Request values;
  values.Viewing_Empire = viewer;
  values.Owning_Empire = subject;
  values.Flag = show_all;
  values.Object_Id = system_id;
  Show_Bottom_Panel<TDC_Report_Generic_Bottom>(values);
  // None of the request fields set above tells a system from a single object, so the form is named
  // by this call, made last. The cast holds because Show_Bottom_Panel has just created exactly
  // this type.
  static_cast<TDC_Report_Generic_Bottom&>(*Bottom_Panel())
      .Show_System(viewer, subject, show_all, system_id);
}

void TDC_Report_Generic::Show_Space_Object(std::uint16_t viewer, std::uint16_t subject,
                                           bool show_all, std::int32_t extra_a,
                                           std::int32_t extra_b, std::int32_t object_id,
                                           std::uint16_t item_key) {
  // Set_Object takes the key before the object id, the reverse of this method's own parameter
  // order.
  Create_Top_Panel<TDC_Report_Generic_Top>().Set_Object(viewer, subject, Top_No_Click, item_key,
                                                        object_id, extra_a, extra_b, show_all);
  Attach_Top_Panel();
  TReport_Request values;
  values.Viewing_Empire = viewer;
  values.Owning_Empire = subject;
  values.Flag = show_all;
  values.Value_1 = extra_a;
  values.Value_2 = extra_b;
  values.Object_Id = object_id;
  values.Word_Value = item_key;
  Show_Bottom_Panel<TDC_Report_Generic_Bottom>(values);
  // Names the object form explicitly, as Show_System does for its own. It must follow
  // Show_Bottom_Panel, which creates the panel the cast relies on.
  static_cast<TDC_Report_Generic_Bottom&>(*Bottom_Panel())
      .Show_Space_Object(viewer, subject, show_all, extra_a, extra_b, object_id, item_key);
}

// The route's Form decides, not the request. A star system uses only viewer, subject, flag and id;
// any other form is shown as a space object, with the two extra values and the key as well.
void TDC_Report_Generic::Show_Route(const TReport_Route& route) {
  const TReport_Request& r = route.Request;
  if (route.Form == TReport_Route::Star_System) {
    Show_System(r.Viewing_Empire, r.Owning_Empire, r.Flag != 0, r.Object_Id);
    return;
  }
  Show_Space_Object(r.Viewing_Empire, r.Owning_Empire, r.Flag != 0, r.Value_1, r.Value_2,
                    r.Object_Id, r.Word_Value);
}

// The report panel classes the container creates: one entry per class,
// empty for a class whose panel is not built yet.
#include <array>

#include "ui/reports/DC_Report_Achievement.h"
#include "ui/reports/DC_Report_Alliance.h"
#include "ui/reports/DC_Report_Base.h"
#include "ui/reports/DC_Report_Component.h"
#include "ui/reports/DC_Report_Container.h"
#include "ui/reports/DC_Report_Damage_Type.h"
#include "ui/reports/DC_Report_Empire.h"
#include "ui/reports/DC_Report_Experience_Type.h"
#include "ui/reports/DC_Report_Facility.h"
#include "ui/reports/DC_Report_Formation.h"
#include "ui/reports/DC_Report_Government_Type.h"
#include "ui/reports/DC_Report_Message.h"
#include "ui/reports/DC_Report_Mount.h"
#include "ui/reports/DC_Report_Race.h"
#include "ui/reports/DC_Report_Shells.h"
#include "ui/reports/DC_Report_Strategy.h"
#include "ui/reports/DC_Report_TechArea.h"
#include "ui/reports/DC_Report_Vehicle_Design.h"
#include "ui/reports/DC_Report_Vehicle_Size.h"

namespace {

using TReport_Panel_Table =
    std::array<TReport_Panel_Entry, std::size_t(TReport_Panel_Class::Count)>;

// Fills the table by enumerator instead of by position, so the order of the lines below is free
// and reordering TReport_Panel_Class does no harm. A new panel needs its enumerator before Count,
// which sets the array's size, its header above and one line here.
TReport_Panel_Table Make_Report_Panel_Table() {
  // The braces value-initialise the array. An enumerator without a line below therefore keeps a
  // default entry and not an indeterminate one, which is what lets a caller tell a class without a
  // panel.
  TReport_Panel_Table table{};
  using P = TReport_Panel_Class;
  table[std::size_t(P::Component)] = Report_Panel_Entry_For<TDC_Report_Component>();
  table[std::size_t(P::Facility)] = Report_Panel_Entry_For<TDC_Report_Facility>();
  table[std::size_t(P::Mount)] = Report_Panel_Entry_For<TDC_Report_Mount>();
  table[std::size_t(P::Fleet)] = Report_Panel_Entry_For<TDC_Report_Fleet>();
  table[std::size_t(P::Planet)] = Report_Panel_Entry_For<TDC_Report_Planet>();
  table[std::size_t(P::Ship)] = Report_Panel_Entry_For<TDC_Report_Ship>();
  table[std::size_t(P::Unit)] = Report_Panel_Entry_For<TDC_Report_Unit>();
  table[std::size_t(P::Unit_Group)] = Report_Panel_Entry_For<TDC_Report_UnitGroup>();
  table[std::size_t(P::Generic)] = Report_Panel_Entry_For<TDC_Report_Generic>();
  table[std::size_t(P::CombatPiece_Space)] = Report_Panel_Entry_For<TDC_Report_CombatPiece_Space>();
  table[std::size_t(P::CombatPiece_Ground)] =
      Report_Panel_Entry_For<TDC_Report_CombatPiece_Ground>();
  table[std::size_t(P::Vehicle_Size)] = Report_Panel_Entry_For<TDC_Report_Vehicle_Size>();
  table[std::size_t(P::Vehicle_Design)] = Report_Panel_Entry_For<TDC_Report_Vehicle_Design>();
  table[std::size_t(P::Cultural_Achievement)] =
      Report_Panel_Entry_For<TDC_Report_Cultural_Achievement>();
  table[std::size_t(P::Intelligence_Achievement)] =
      Report_Panel_Entry_For<TDC_Report_Intelligence_Achievement>();
  table[std::size_t(P::Damage_Type)] = Report_Panel_Entry_For<TDC_Report_Damage_Type>();
  table[std::size_t(P::Experience_Type)] = Report_Panel_Entry_For<TDC_Report_Experience_Type>();
  table[std::size_t(P::Government_Type)] = Report_Panel_Entry_For<TDC_Report_Government_Type>();
  table[std::size_t(P::Society_Type)] = Report_Panel_Entry_For<TDC_Report_Society_Type>();
  table[std::size_t(P::Tech_Area)] = Report_Panel_Entry_For<TDC_Report_TechArea>();
  table[std::size_t(P::Empire)] = Report_Panel_Entry_For<TDC_Report_Empire>();
  table[std::size_t(P::Race)] = Report_Panel_Entry_For<TDC_Report_Race>();
  table[std::size_t(P::Alliance)] = Report_Panel_Entry_For<TDC_Report_Alliance>();
  table[std::size_t(P::Formation)] = Report_Panel_Entry_For<TDC_Report_Formation>();
  table[std::size_t(P::Strategy)] = Report_Panel_Entry_For<TDC_Report_Strategy>();
  table[std::size_t(P::Message)] = Report_Panel_Entry_For<TDC_Report_Message>();
  return table;
}

}  // namespace

TReport_Panel_Entry& Report_Panel_Entry(TReport_Panel_Class panel_class) {
  // The table is built once, on the first call, and lives until the program ends. As a local
  // static it is also ready for a caller that runs during the start-up of another source file,
  // which a table at namespace scope would not promise.
  static TReport_Panel_Table table = Make_Report_Panel_Table();
  // The reference leads into the shared table, so a caller that assigns to it changes the entry
  // for later callers too. The index is not checked: Count itself is one past the last slot and
  // must not be passed.
  return table[std::size_t(panel_class)];
}

// The report panel classes the container creates: one entry per class,
// empty for a class whose panel is not built yet.
#include <array>

#include "ui/reports/DC_Report_Base.h"
#include "ui/reports/DC_Report_Container.h"

namespace {

using TReport_Panel_Table =
    std::array<TReport_Panel_Entry, std::size_t(TReport_Panel_Class::Count)>;

TReport_Panel_Table Make_Report_Panel_Table() {
  TReport_Panel_Table table{};
  return table;
}

}  // namespace

TReport_Panel_Entry& Report_Panel_Entry(TReport_Panel_Class panel_class) {
  static TReport_Panel_Table table = Make_Report_Panel_Table();
  return table[std::size_t(panel_class)];
}

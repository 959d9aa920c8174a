// TDC_Report_Vehicle_Design: the report of one vehicle design as a viewing
// empire sees it. Its owner (or a request to show everything) sees the
// hull, name, size, date, second name, costs, the grid of its values and
// its components; the owner alone also its status, maintenance and
// strategy; any other empire only the name, the size and the date it last
// saw the design. A right click on a component opens its report.
#pragma once

#include <array>
#include <memory>
#include <utility>

#include "ui/reports/DC_Report_Simple.h"

class TDC_Component_List;
class TShip_Component;
class TVehicle_Design;

class TDC_Report_Vehicle_Design : public TDC_Report_Simple {
 public:
  static constexpr const char* Panel_Class_Name = "TDC_Report_Vehicle_Design";
  static constexpr const char* Components_Name = "TDC_Report_Vehicle_Design.Comps List";
  static constexpr std::int32_t Design_Help_Section = 89;
  static constexpr TReport_Place Components_Place{26, 266, 439, 318};

  TDC_Report_Vehicle_Design(TXDirectX* direct_x, TDisplay_Class* owner_window,
                            THost_Form* main_form);
  ~TDC_Report_Vehicle_Design() override;

  void Show_Route(const TReport_Route& route);
  void Show_Item(std::uint16_t viewer, std::uint16_t subject, std::uint8_t show_all,
                 std::int32_t extra_a, std::int32_t extra_b, std::int32_t design_id);
  std::string Get_Background_File() override;
  void Position_Children() override;

  TDC_Component_List& Components() const { return *f_components; }
  const TVehicle_Design* Design() const { return f_design; }
  // The texts by the names of their rows.
  enum TText : std::size_t {
    Name,
    Size,
    Second,
    Date,
    Status,
    Cost_1,
    Upkeep_1 = Cost_1 + 3,
    Grid_1 = Upkeep_1 + 3,  // column by column, rows A to D
    Strategy = Grid_1 + 12,
    Text_Count
  };
  const TReport_Text& Text(TText n) const { return f_texts[n]; }

 protected:
  void Draw_Contents() override;

 private:
  void Prepare_Texts();
  void Prepare_Grid();
  // The component of the grid's selected cell (its two lines prepared when
  // the selection changed); null when none is selected.
  const TShip_Component* Selected_Component();

  std::uint16_t f_viewer = 0, f_subject = 0;
  std::uint8_t f_show_all = 0;
  std::int32_t f_design_id = 0;
  bool f_owner_views = false;
  TVehicle_Design* f_design = nullptr;
  std::unique_ptr<TDC_Component_List> f_components;
  std::array<TReport_Text, Text_Count> f_texts{};
  // The selected component's cell and its two lines.
  std::pair<std::int32_t, std::int32_t> f_selected_cell{0, 0};
  TReport_Text f_selected_name, f_selected_level;
};

// The two ratings as the grid shows them.
std::string Design_Report_Ratings_Text(float first, float second);

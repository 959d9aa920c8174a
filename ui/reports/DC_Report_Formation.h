// TDC_Report_Formation: the report of a fleet or task force formation: its
// name, its description and its grid, the leader's cell and every position
// labelled by its member kind and number in the kind's colour.
#pragma once

#include "ui/reports/DC_Report_Simple.h"

class TFormation;

class TDC_Report_Formation : public TDC_Report_Simple {
 public:
  static constexpr const char* Panel_Class_Name = "TDC_Report_Formation";
  static constexpr std::int32_t Formation_Help_Section = 76;
  static constexpr std::uint8_t Fleet_Kind = 30, Task_Force_Kind = 31;

  TDC_Report_Formation(TXDirectX* direct_x, TDisplay_Class* owner_window, THost_Form* main_form);

  void Show_Route(const TReport_Route& route);
  void Show_Item(std::uint16_t viewer, std::uint16_t subject, std::uint8_t show_all,
                 std::int32_t extra_a, std::int32_t extra_b, std::uint8_t report_kind,
                 std::int32_t formation_id);
  std::string Get_Background_File() override;
  void Position_Children() override {}

  const TFormation* Formation() const { return f_formation; }

 protected:
  void Draw_Contents() override;

 private:
  void Draw_Cell_Label(std::int32_t column, std::int32_t row, const std::string& text,
                       TColor colour);

  std::uint16_t f_viewer = 0, f_subject = 0;
  std::uint8_t f_show_all = 0, f_report_kind = 0;
  std::int32_t f_formation_id = 0;
  const TFormation* f_formation = nullptr;
  TReport_Text f_name, f_description;
};

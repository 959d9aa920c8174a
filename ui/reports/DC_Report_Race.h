// TDC_Report_Race: the report of one race: its portrait (zoomable), its
// names, native planet type, atmosphere and society (fetched at each draw),
// its abilities, and its biology and society texts.
#pragma once

#include "ui/reports/DC_Report_Simple.h"

class TDC_MultiLine_EditText;

class TDC_Report_Race : public TDC_Report_Simple {
 public:
  static constexpr const char* Panel_Class_Name = "TDC_Report_Race";
  static constexpr std::int32_t Race_Help_Section = 80;

  TDC_Report_Race(TXDirectX* direct_x, TDisplay_Class* owner_window, THost_Form* main_form);
  ~TDC_Report_Race() override;

  void Show_Route(const TReport_Route& route);
  void Show_Item(std::uint16_t viewer, std::uint16_t subject, std::int32_t extra_a,
                 std::int32_t extra_b, std::int32_t race_id, std::uint16_t key);
  std::string Get_Background_File() override;
  void Position_Children() override;

  TDC_MultiLine_EditText& Biology_Edit() const { return *f_biology; }
  TDC_MultiLine_EditText& Society_Edit() const { return *f_society; }

 protected:
  void Draw_Contents() override;

 private:
  std::uint16_t f_viewer = 0, f_subject = 0;
  std::int32_t f_race_id = 0;
  std::unique_ptr<TDC_MultiLine_EditText> f_biology, f_society;
};

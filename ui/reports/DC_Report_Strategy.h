// TDC_Report_Strategy: the report of one of an empire's combat strategies:
// its name and one long list of every setting: the switches, the final
// option, the six numbered options, the target priorities and each object
// kind's entry in display order with its own action and damage threshold.
#pragma once

#include "ui/reports/DC_Report_Simple.h"

class TStratagem;

class TDC_Report_Strategy : public TDC_Report_Simple {
 public:
  static constexpr const char* Panel_Class_Name = "TDC_Report_Strategy";
  static constexpr std::int32_t Strategy_Help_Section = 85;

  TDC_Report_Strategy(TXDirectX* direct_x, TDisplay_Class* owner_window, THost_Form* main_form);
  ~TDC_Report_Strategy() override;

  void Show_Route(const TReport_Route& route);
  void Show_Item(std::uint16_t viewer, std::uint16_t subject, std::uint8_t show_all,
                 std::int32_t extra_a, std::int32_t extra_b, std::int32_t strategy_id);
  std::string Get_Background_File() override;
  void Position_Children() override;

  const TStratagem* Strategy() const { return f_strategy; }
  TDC_Bullet_Header_List& Elements_List() const { return *f_elements; }

 protected:
  void Draw_Contents() override;

 private:
  void Fill_Elements();

  std::uint16_t f_viewer = 0;
  std::uint8_t f_show_all = 0;
  std::int32_t f_strategy_id = 0;
  const TStratagem* f_strategy = nullptr;
  std::unique_ptr<TDC_Bullet_Header_List> f_elements;
  TReport_Text f_name;
};

// The entry number a strategy shows at display position i (its order i);
// 0 when that order names no entry.
int Strategy_Entry_At_Position(const TStratagem& strategy, int i);

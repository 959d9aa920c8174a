// TDC_Report_TechArea: the report of a tech area at the level reached: the
// sheet icon, name, group, level and the research cost of the next level
// for the empire asked about, the description fitted into its box, what
// the next level makes available to the current empire, and the
// requirements.
#pragma once

#include <array>

#include "ui/reports/DC_Report_Simple.h"

class TTech_Area;

class TDC_Report_TechArea : public TDC_Report_Simple {
 public:
  static constexpr const char* Panel_Class_Name = "TDC_Report_TechArea";
  static constexpr std::int32_t TechArea_Help_Section = 86;
  static constexpr TReport_Place TechArea_Description_Box{10, 79, 474, 54};

  TDC_Report_TechArea(TXDirectX* direct_x, TDisplay_Class* owner_window, THost_Form* main_form);
  ~TDC_Report_TechArea() override;

  void Show_Route(const TReport_Route& route);
  void Show_Item(std::uint16_t viewer, std::uint16_t subject, std::uint8_t show_all,
                 std::int32_t extra_a, std::int32_t extra_b, std::int32_t area_id,
                 std::uint16_t level);
  std::string Get_Background_File() override;

  const TTech_Area* Tech_Area() const { return f_area; }
  TDC_Bullet_Header_List& Benefits_List() const { return Abilities_List(); }

 protected:
  void Draw_Contents() override;

 private:
  void Fill_Benefits();

  std::uint16_t f_viewer = 0, f_level = 0;
  std::uint8_t f_show_all = 0;
  std::int32_t f_area_id = 0;
  TTech_Area* f_area = nullptr;
  // The name, the group, the level, the cost and the description.
  std::array<TReport_Text, 5> f_texts{};
};

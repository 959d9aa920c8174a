// TDC_Report_Vehicle_Size: the report of one vehicle size (hull) at a
// level, in the subject empire's ship set: portrait, name and level, its
// capacity, vehicle type, costs and the maintenance the subject empire pays
// (units at the unit rate), description, abilities and requirements.
#pragma once

#include <array>

#include "ui/reports/DC_Report_Simple.h"

class TVehicle_Size;

class TDC_Report_Vehicle_Size : public TDC_Report_Simple {
 public:
  static constexpr const char* Panel_Class_Name = "TDC_Report_Vehicle_Size";
  static constexpr std::int32_t Size_Help_Section = 90;

  TDC_Report_Vehicle_Size(TXDirectX* direct_x, TDisplay_Class* owner_window, THost_Form* main_form);

  void Show_Route(const TReport_Route& route);
  void Show_Item(std::uint16_t viewer, std::uint16_t subject, std::uint8_t show_all,
                 std::int32_t extra_a, std::int32_t extra_b, std::uint16_t size_id,
                 std::uint16_t level);
  std::string Get_Background_File() override;

  const TVehicle_Size* Size() const { return f_size; }
  // The maintenance kind the fill charged: 1 ships and bases, 2 units.
  int Maintenance_Kind() const { return f_maintenance_kind; }

 protected:
  void Draw_Contents() override;

 private:
  std::uint16_t f_viewer = 0, f_subject = 0, f_size_id = 0, f_level = 0;
  std::uint8_t f_show_all = 0;
  int f_maintenance_kind = 0;
  TVehicle_Size* f_size = nullptr;
  // Texts 1 to 10 at their numbers.
  std::array<TReport_Text, 11> f_texts{};
};

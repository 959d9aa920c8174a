// TDC_Report_Mount: the report of one mount (a component enhancement) at a
// level: portrait, name, short label, description, abilities and the
// requirements with the vehicle types it fits on.
#pragma once

#include <array>

#include "ui/reports/DC_Report_Simple.h"

class TComponent_Enhancement;

class TDC_Report_Mount : public TDC_Report_Simple {
 public:
  static constexpr const char* Panel_Class_Name = "TDC_Report_Mount";
  static constexpr std::int32_t Mount_Help_Section = 78;
  static constexpr TReport_Place Mount_Description_Box{143, 31, 341, 102};

  TDC_Report_Mount(TXDirectX* direct_x, TDisplay_Class* owner_window, THost_Form* main_form);

  void Show_Route(const TReport_Route& route);
  void Show_Item(std::uint16_t viewer, std::uint16_t subject, std::uint8_t show_all,
                 std::int32_t extra_a, std::int32_t extra_b, std::int32_t mount_id,
                 std::uint16_t level);
  std::string Get_Background_File() override;

  const TComponent_Enhancement* Mount() const { return f_mount; }

 protected:
  void Draw_Contents() override;

 private:
  std::uint16_t f_viewer = 0, f_level = 0;
  std::uint8_t f_show_all = 0;
  std::int32_t f_mount_id = 0;
  TComponent_Enhancement* f_mount = nullptr;
  // The name, the short label and the description.
  std::array<TReport_Text, 3> f_texts{};
};

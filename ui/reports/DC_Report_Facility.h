// TDC_Report_Facility: the report of one facility at a level: portrait,
// name, level, its two level values, its costs and the maintenance the
// subject empire pays for it (at a planet's modifier when the request names
// one), description, abilities and requirements.
#pragma once

#include <array>

#include "ui/reports/DC_Report_Simple.h"

class TFacility;

class TDC_Report_Facility : public TDC_Report_Simple {
 public:
  static constexpr const char* Panel_Class_Name = "TDC_Report_Facility";
  static constexpr std::int32_t Facility_Help_Section = 74;

  TDC_Report_Facility(TXDirectX* direct_x, TDisplay_Class* owner_window, THost_Form* main_form);

  void Show_Route(const TReport_Route& route);
  void Show_Item(std::uint16_t viewer, std::uint16_t subject, std::int32_t extra_a,
                 std::int32_t extra_b, std::int32_t facility_id, std::uint16_t level,
                 std::int32_t object_id);
  std::string Get_Background_File() override;

  const TFacility* Facility() const { return f_facility; }
  // The maintenance modifier the fill used.
  std::int32_t Maintenance_Modifier() const { return f_modifier; }

 protected:
  void Draw_Contents() override;

 private:
  std::uint16_t f_viewer = 0, f_subject = 0, f_level = 0;
  std::int32_t f_facility_id = 0, f_modifier = 0;
  TFacility* f_facility = nullptr;
  // Texts 1 to 11 at their numbers.
  std::array<TReport_Text, 12> f_texts{};
};

// The subject empire's maintenance modifier of a facility: its own total of
// ability 64 for no object (below 1), else the modifier at the object's
// place, 0 when no such object exists.
std::int32_t Facility_Report_Maintenance_Modifier(std::uint16_t subject, std::int32_t object_id);

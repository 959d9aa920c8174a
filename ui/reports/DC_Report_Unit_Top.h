// The unit top panel: the headline of one unit carried in the cargo of a
// ship, unit group or planet, with its picture, name, design, damage,
// strategy, what scrapping it would return and what it costs per turn.
#pragma once

#include <array>
#include <cstdint>

#include "core/Global.h"
#include "ui/reports/DC_Report_Top_Panels.h"

class TCargo_Item;
class TSpace_Object;

class TDC_Report_Unit_Top : public TDC_Report_Top_Base {
 public:
  TDC_Report_Unit_Top(TXDirectX* direct_x, THost_Form* main_form);
  // Viewing player, full view, no click, the unit's item id in the cargo of
  // the carrier, the carrier.
  void Set_Object(std::uint16_t player, bool full_view, std::int32_t no_click, std::int32_t item_id,
                  std::int32_t carrier_id);
  bool Read_Values() override;
  // Asks for the unit report: the carrier as the object, the item id as
  // the third value.
  TReport_Request Click_Request() const override;
  bool Shows_Emblem() const override { return f_visibility == 3; }
  // The unit panel refreshes while hidden too.
  void Timer_Step(double elapsed) override;

  std::int32_t f_carrier_id = 0, f_item_id = 0;
  // Kept since Set_Object: the scrap value and the net output (0 less the
  // upkeep).
  std::array<std::int32_t, 3> f_scrap{};
  std::array<double, 3> f_net{};
  std::int32_t f_damage_percent = 0;
  bool f_found = false;

 private:
  TSpace_Object* Carrier() const;
  TCargo_Item* Find_Item() const;
  void Read_Costs(TSpace_Object& carrier, const TCargo_Item& item);
  void Measure_Texts(const TCargo_Item& item);
};

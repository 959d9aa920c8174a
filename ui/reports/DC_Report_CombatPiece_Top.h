// The combat-piece top panels: the 492 x 140 headline of a piece in a space
// or a ground combat, shown by the sector list while a combat is on screen.
#pragma once

#include <cstdint>

#include "ui/reports/DC_Report_Top_Panels.h"

class TDC_Report_CombatPiece_Top : public TDC_Report_Top_Base {
 public:
  void Set_Object(std::uint16_t player, bool full_view, std::int32_t, std::int32_t piece_id);
  bool Read_Values() override;
  TReport_Request Click_Request() const override;

 protected:
  using TDC_Report_Top_Base::TDC_Report_Top_Base;
};

class TDC_Report_CombatPiece_Space_Top : public TDC_Report_CombatPiece_Top {
 public:
  TDC_Report_CombatPiece_Space_Top(TXDirectX* direct_x, THost_Form* main_form);
};
class TDC_Report_CombatPiece_Ground_Top : public TDC_Report_CombatPiece_Top {
 public:
  TDC_Report_CombatPiece_Ground_Top(TXDirectX* direct_x, THost_Form* main_form);
};

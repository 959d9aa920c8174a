// What the combat-piece top panels read of their piece and the report their
// click asks for.
#include "ui/reports/DC_Report_CombatPiece_Top.h"

#include "combat_model/Combat_Draw_Object_List.h"

namespace {

// Passed to both constructors below and set again by Click_Request, so the panels and their click
// requests share one kind.
constexpr std::uint8_t Combat_Top_Report_Kind = 33;

}  // namespace

void TDC_Report_CombatPiece_Top::Set_Object(std::uint16_t player, bool full_view, std::int32_t,
                                            std::int32_t piece_id) {
  // The viewer is set and the help regions are cleared before the new piece's values are read.
  // f_object_id must be stored before Update_Values, since Read_Values finds the piece through it.
  Set_Viewer(player, full_view);
  f_object_id = piece_id;
  Clear_Help_Area_Regions();
  // Without a piece list, or when the lookup gives null, Set_Owner is skipped.
  if (const TCombat_Draw_Object* piece =
          Combat_Draw_Object_List ? Combat_Draw_Object_List->Get_Piece_By_Id(piece_id) : nullptr)
    Set_Owner(piece->Owner_Empire);
  Update_Values();
}

// Nothing is copied here: the result just tells whether the piece can still be found.
bool TDC_Report_CombatPiece_Top::Read_Values() {
  return Combat_Draw_Object_List && Combat_Draw_Object_List->Get_Piece_By_Id(f_object_id);
}

TReport_Request TDC_Report_CombatPiece_Top::Click_Request() const {
  // The base fills the request, and just its Report_Kind is replaced.
  TReport_Request request = TDC_Report_Top_Base::Click_Request();
  request.Report_Kind = Combat_Top_Report_Kind;
  return request;
}

TDC_Report_CombatPiece_Space_Top::TDC_Report_CombatPiece_Space_Top(TXDirectX* direct_x,
                                                                   THost_Form* main_form)
    : TDC_Report_CombatPiece_Top(
          direct_x, main_form,
          {"TDC_Report_CombatPiece_Space_Top", "Dlg_Report_Combat_Piece_Space_Top.bmp",
           Combat_Top_Report_Kind, 250, true}) {}

TDC_Report_CombatPiece_Ground_Top::TDC_Report_CombatPiece_Ground_Top(TXDirectX* direct_x,
                                                                     THost_Form* main_form)
    : TDC_Report_CombatPiece_Top(
          direct_x, main_form,
          {"TDC_Report_CombatPiece_Ground_Top", "Dlg_Report_Combat_Piece_Ground_Top.bmp",
           Combat_Top_Report_Kind, 250, true}) {}

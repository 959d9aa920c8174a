// The load/save window: its kind, its owner's empire and race, its answer.
#include "ui/windows/setup/DC_Dlg_Load_Save_Generic.h"

TDC_Dlg_Load_Save_Generic::TDC_Dlg_Load_Save_Generic(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_Base_Main(direct_x, main_form, false) {}

void TDC_Dlg_Load_Save_Generic::Setup(std::int32_t kind, TEmpire* empire, TRace* race) {
  f_kind = kind;
  f_empire = empire;
  f_race = race;
}

TLoad_Save_Result TDC_Dlg_Load_Save_Generic::Get_Result() const {
  TLoad_Save_Result result;
  result.Kind = f_kind;
  result.Accepted = f_accepted;
  result.File_Name = f_file_name;
  if (f_kind == 3 || f_kind == 4) {
    result.Empire = f_empire;
    result.Race = f_race;
  } else if (f_kind == 5 || f_kind == 6) {
    result.Names = &f_names;
  }
  return result;
}

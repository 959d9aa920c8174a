// TDC_Dlg_Load_Save_Generic: the window that picks a file to load or save
// for one of six kinds of file. Opened by the window frame; it closes itself
// and the frame reads its result.
#pragma once

#include "ui/toolkit/DC_Dlg_Base_Main.h"

class TDC_Dlg_Load_Save_Generic : public TDC_Dlg_Base_Main {
 public:
  TDC_Dlg_Load_Save_Generic(TXDirectX* direct_x, THost_Form* main_form);
  // Kind 1..6 with the empire and race it is for.
  void Setup(std::int32_t kind, TEmpire* empire, TRace* race);
  // Kinds 3 and 4 answer the empire and the race, kinds 5 and 6 the list of
  // names, the others neither.
  TLoad_Save_Result Get_Result() const;

  std::int32_t f_kind = 0;
  bool f_accepted = false;
  std::string f_file_name;
  TEmpire* f_empire = nullptr;
  TRace* f_race = nullptr;
  std::vector<std::string> f_names;
};

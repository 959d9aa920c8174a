// The main screen's table entries for the machine's own settings: the game
// options and controls dialogs, and the help window.
#include <memory>

#include "game/main/DC_Main_Window_Table.h"
#include "ui/windows/setup/DC_Dlg_Controls.h"
#include "ui/windows/setup/DC_Dlg_Game_Options.h"

namespace {

template <class TWindow>
TDC_Main_Window_Factory Option_Window_Factory() {
  return [](TXDirectX* direct_x, THost_Form* main_form) -> std::unique_ptr<TDisplay_Class> {
    return std::make_unique<TWindow>(direct_x, main_form);
  };
}

}  // namespace

void Register_Option_Windows() {
  Register_Main_Window(TDC_Dlg_Controls::Window_Name, Option_Window_Factory<TDC_Dlg_Controls>());
  Register_Main_Window(TDC_Dlg_Game_Options::Window_Name,
                       Option_Window_Factory<TDC_Dlg_Game_Options>());
}

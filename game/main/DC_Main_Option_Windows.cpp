// The main screen's table entries for the machine's own settings: the game
// options and controls dialogs, and the help window.
#include <memory>

#include "game/main/DC_Main_Window_Table.h"
#include "ui/windows/setup/DC_Dlg_Controls.h"
#include "ui/windows/setup/DC_Dlg_Game_Options.h"
#include "ui/windows/setup/DC_Dlg_Help.h"

namespace {

// The help window opened on behalf of the event log (a first value other
// than 0) answers 1 as its first value, and the log opens again.
class TMain_Table_Help : public TDC_Dlg_Help, public TDC_Main_Window {
 public:
  using TDC_Dlg_Help::TDC_Dlg_Help;
  void Setup_Opening(const TDC_Main_Window_Opening& opening) override {
    if (!opening.Values.empty()) Set_Return_To_Log(opening.Values.front() != 0);
  }
  std::int32_t Answer_Value(int n) const override { return n == 1 && Return_To_Log() ? 1 : 0; }
};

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
  Register_Main_Window(TDC_Dlg_Help::Window_Name, Option_Window_Factory<TMain_Table_Help>());
}

// The main screen's table entries for the event log window and its combat
// details dialog, and what the main screen does with the action the log
// closed with.
#include "game/main/DC_Main_Log_Window.h"

#include <memory>

#include "game/main/DC_Main.h"
#include "game/main/DC_Main_Window_Table.h"
#include "ui/windows/management/DC_Dlg_Combat_Details.h"
#include "ui/windows/management/DC_Dlg_Log.h"

namespace {

class TMain_Table_Log : public TDC_Dlg_Log, public TDC_Main_Window {
 public:
  using TDC_Dlg_Log::TDC_Dlg_Log;
  std::int32_t Answer() const override { return Close_Action; }
  std::int32_t Answer_Value(int n) const override { return n == 1 ? Close_Value : 0; }
};

// The combat details dialog opened by name shows the current player's log
// entry of the first value (the combat id second).
class TMain_Table_Combat_Details : public TDC_Dlg_Combat_Details, public TDC_Main_Window {
 public:
  using TDC_Dlg_Combat_Details::TDC_Dlg_Combat_Details;
  void Setup_Opening(const TDC_Main_Window_Opening& opening) override {
    const auto value = [&opening](std::size_t n) {
      return n < opening.Values.size() ? opening.Values[n] : 0;
    };
    Set_Log_Entry(value(0), value(1));
  }
};

}  // namespace

void Register_Log_Window() {
  Register_Main_Window(TDC_Dlg_Log::Window_Name, [](TXDirectX* direct_x, THost_Form* main_form) {
    return std::unique_ptr<TDisplay_Class>(std::make_unique<TMain_Table_Log>(direct_x, main_form));
  });
  Register_Main_Window(TDC_Dlg_Combat_Details::Window_Name,
                       [](TXDirectX* direct_x, THost_Form* main_form) {
                         return std::unique_ptr<TDisplay_Class>(
                             std::make_unique<TMain_Table_Combat_Details>(direct_x, main_form));
                       });
}

void Act_On_Log_Closed(TDC_Main& screen, std::int32_t action, std::int32_t value) {
  // The windows an entry's subject opens, by action 3..6; a first value of
  // 1 tells them the log opened them.
  static const char* const Subject_Windows[] = {"Dlg Research", "Dlg Intelligence", "Dlg Help",
                                                "Dlg Empires"};
  if (action == TDC_Dlg_Log::Action_Space_Replay && value > 0)
    screen.Replay_Space_Combat(value);
  else if (action == TDC_Dlg_Log::Action_Ground_Replay && value > 0)
    screen.Replay_Ground_Combat(value);
  else if (action >= TDC_Dlg_Log::Action_Research && action <= TDC_Dlg_Log::Action_Empires)
    screen.Launch_Dlg_With(Subject_Windows[action - TDC_Dlg_Log::Action_Research], {{1}, {}});
}

// The combat start and end dialogs in the main screen's window table: what
// the launchers hand them and what they answer.
#include <memory>

#include "game/main/DC_Main_Window_Table.h"
#include "ui/windows/combat/DC_Dlg_Combat_Ended.h"
#include "ui/windows/combat/DC_Dlg_Combat_Start.h"

namespace {

// Opened with the planet (0 in space), the system and the sector; answers
// the chosen way with the same three values.
class TMain_Table_Combat_Start : public TDC_Dlg_Combat_Start, public TDC_Main_Window {
 public:
  using TDC_Dlg_Combat_Start::TDC_Dlg_Combat_Start;
  void Setup_Opening(const TDC_Main_Window_Opening& opening) override {
    auto value = [&opening](std::size_t n) {
      return n < opening.Values.size() ? opening.Values[n] : 0;
    };
    if (value(0) > 0)
      Set_Ground_Combat(value(0));
    else
      Set_Space_Combat(value(1), value(2));
  }
  std::int32_t Answer() const override { return f_result; }
  std::int32_t Answer_Value(int n) const override {
    return n == 1 ? f_planet : n == 2 ? f_system : n == 3 ? f_sector : 0;
  }
};

// Opened with the combat's planet (0 in space); answers its kind.
class TMain_Table_Combat_Ended : public TDC_Dlg_Combat_Ended, public TDC_Main_Window {
 public:
  using TDC_Dlg_Combat_Ended::TDC_Dlg_Combat_Ended;
  void Setup_Opening(const TDC_Main_Window_Opening& opening) override {
    if (!opening.Values.empty() && opening.Values.front() > 0)
      Set_Ground_Combat(opening.Values.front());
  }
  std::int32_t Answer() const override { return f_kind; }
};

template <typename T>
TDC_Main_Window_Factory Combat_Window_Factory() {
  return [](TXDirectX* direct_x, THost_Form* main_form) {
    return std::unique_ptr<TDisplay_Class>(std::make_unique<T>(direct_x, main_form));
  };
}

}  // namespace

void Register_Combat_Windows() {
  Register_Main_Window(TDC_Dlg_Combat_Start::Window_Name,
                       Combat_Window_Factory<TMain_Table_Combat_Start>());
  Register_Main_Window(TDC_Dlg_Combat_Ended::Window_Name,
                       Combat_Window_Factory<TMain_Table_Combat_Ended>());
}

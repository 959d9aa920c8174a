// The combat dialogs in the main screen's window table: what the launchers
// hand them and what they answer.
#include <memory>
#include <vector>

#include "game/main/DC_Main_Window_Table.h"
#include "ui/windows/combat/DC_Dlg_Combat_Ended.h"
#include "ui/windows/combat/DC_Dlg_Combat_Options.h"
#include "ui/windows/combat/DC_Dlg_Combat_Start.h"
#include "ui/windows/combat/DC_Dlg_Combat_Strategic.h"
#include "ui/windows/combat/DC_Dlg_Combatant_Options.h"
#include "ui/windows/combat/DC_Dlg_Select_Components.h"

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

std::int32_t Combat_Opening_Value(const TDC_Main_Window_Opening& opening, std::size_t n,
                                  std::int32_t otherwise) {
  return n < opening.Values.size() ? opening.Values[n] : otherwise;
}

// Opened with the space flag and the ground flag.
class TMain_Table_Combat_Options : public TDC_Dlg_Combat_Options, public TDC_Main_Window {
 public:
  using TDC_Dlg_Combat_Options::TDC_Dlg_Combat_Options;
  void Setup_Opening(const TDC_Main_Window_Opening& opening) override {
    Set_Scene(Combat_Opening_Value(opening, 0, 0) != 0, Combat_Opening_Value(opening, 1, 0) != 0);
  }
};

// Opened with the piece and the report value (1 unless given); answers 2
// with OK, then the count of ticked weapons and their numbers.
class TMain_Table_Select_Components : public TDC_Dlg_Select_Components, public TDC_Main_Window {
 public:
  using TDC_Dlg_Select_Components::TDC_Dlg_Select_Components;
  void Setup_Opening(const TDC_Main_Window_Opening& opening) override {
    Setup(Combat_Opening_Value(opening, 0, 0), Combat_Opening_Value(opening, 1, 1));
  }
  std::int32_t Answer() const override { return f_ok ? 2 : 1; }
  std::int32_t Answer_Value(int n) const override {
    const std::vector<std::int32_t> weapons = Get_Checked_Weapons();
    if (n == 1) return static_cast<std::int32_t>(weapons.size());
    return n >= 2 && n <= static_cast<int>(weapons.size()) + 1 ? weapons[std::size_t(n - 2)] : 0;
  }
};

// Opened with the simulation flag, the planet (0 none), the system and the
// sector; answers the simulation flag and the planet.
class TMain_Table_Combat_Strategic : public TDC_Dlg_Combat_Strategic, public TDC_Main_Window {
 public:
  using TDC_Dlg_Combat_Strategic::TDC_Dlg_Combat_Strategic;
  void Setup_Opening(const TDC_Main_Window_Opening& opening) override {
    Set_Combat(Combat_Opening_Value(opening, 1, 0), Combat_Opening_Value(opening, 2, 0),
               Combat_Opening_Value(opening, 0, 0) != 0, Combat_Opening_Value(opening, 3, 0));
  }
  std::int32_t Answer() const override { return f_simulation ? 1 : 0; }
  std::int32_t Answer_Value(int n) const override { return n == 1 ? f_planet : 0; }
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
  Register_Main_Window(TDC_Dlg_Combat_Options::Window_Name,
                       Combat_Window_Factory<TMain_Table_Combat_Options>());
  Register_Main_Window(TDC_Dlg_Combat_Piece_Options::Window_Name,
                       Combat_Window_Factory<TDC_Dlg_Combat_Piece_Options>());
  Register_Main_Window(TDC_Dlg_Select_Components::Window_Name,
                       Combat_Window_Factory<TMain_Table_Select_Components>());
  Register_Main_Window(TDC_Dlg_Combat_Strategic::Window_Name,
                       Combat_Window_Factory<TMain_Table_Combat_Strategic>());
}

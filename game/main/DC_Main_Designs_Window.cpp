// The designs window as a window of the main screen's table: it opens the
// design editor and the hull chooser through the table, opens with 1 or 2
// to resume the space or ground simulator, and answers its close result.
#include <memory>
#include <utility>

#include "game/main/DC_Main_Window_Table.h"
#include "ui/windows/management/DC_Dlg_Designs.h"

namespace {

// Opens a window of the table with the framework and form of the designs
// window, handing it the opening values.
TDC_Dlg_Designs::TTable_Window_Opener Designs_Table_Opener(TXDirectX* direct_x,
                                                           THost_Form* main_form) {
  return [direct_x, main_form](
             const std::string& name,
             const std::vector<std::int32_t>& values) -> std::unique_ptr<TDisplay_Class> {
    const TDC_Main_Window_Factory* factory = Find_Main_Window(name);
    if (!factory || !*factory) return nullptr;
    std::unique_ptr<TDisplay_Class> window = (*factory)(direct_x, main_form);
    if (auto* table_window = dynamic_cast<TDC_Main_Window*>(window.get()))
      table_window->Setup_Opening({values, {}});
    return window;
  };
}

class TMain_Table_Designs : public TDC_Dlg_Designs, public TDC_Main_Window {
 public:
  TMain_Table_Designs(TXDirectX* direct_x, THost_Form* main_form)
      : TDC_Dlg_Designs(direct_x, main_form, Designs_Table_Opener(direct_x, main_form)) {}
  void Setup_Opening(const TDC_Main_Window_Opening& opening) override {
    const std::int32_t resume = opening.Values.empty() ? 0 : opening.Values[0];
    if (resume == 1) Resume_Space_Simulator();
    if (resume == 2) Resume_Ground_Simulator();
  }
  std::int32_t Answer() const override { return f_close_result; }
};

}  // namespace

void Register_Designs_Window() {
  Register_Main_Window(TDC_Dlg_Designs::Window_Name,
                       [](TXDirectX* direct_x, THost_Form* main_form) {
                         return std::unique_ptr<TDisplay_Class>(
                             std::make_unique<TMain_Table_Designs>(direct_x, main_form));
                       });
}

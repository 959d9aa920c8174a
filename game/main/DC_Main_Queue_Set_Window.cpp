// The main screen's table entry for the construction queue set window: the
// launcher's first value is the object whose queue the window edits.
#include "game/main/DC_Main_Queue_Set_Window.h"

#include <memory>

#include "game/main/DC_Main_Window_Table.h"
#include "ui/windows/management/DC_Dlg_Construction_Queue_Set.h"

namespace {

class TMain_Table_Queue_Set : public TDC_Dlg_Construction_Queue_Set, public TDC_Main_Window {
 public:
  using TDC_Dlg_Construction_Queue_Set::TDC_Dlg_Construction_Queue_Set;
  void Setup_Opening(const TDC_Main_Window_Opening& opening) override {
    if (!opening.Values.empty()) Set_Single_Construction_Queue(opening.Values.front());
  }
};

}  // namespace

void Register_Construction_Queue_Set_Window() {
  Register_Main_Window(TDC_Dlg_Construction_Queue_Set::Window_Name,
                       [](TXDirectX* direct_x, THost_Form* main_form) {
                         return std::unique_ptr<TDisplay_Class>(
                             std::make_unique<TMain_Table_Queue_Set>(direct_x, main_form));
                       });
}

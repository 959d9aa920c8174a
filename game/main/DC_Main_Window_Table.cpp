// The table of window factories by window name.
#include "game/main/DC_Main_Window_Table.h"

#include <map>

#include "empire/Empire_Intelligence.h"
#include "game/main/DC_Main.h"
#include "game/main/DC_Main_Log_Window.h"
#include "game/main/DC_Main_Queue_Set_Window.h"
#include "game/main/Order_Entry.h"
#include "ui/toolkit/Display_Class.h"
#include "ui/windows/management/DC_Dlg_Construction_Queues.h"
#include "ui/windows/management/DC_Dlg_Intelligence.h"
#include "ui/windows/management/DC_Dlg_Research.h"

namespace {

std::map<std::string, TDC_Main_Window_Factory>& Window_Factories() {
  static std::map<std::string, TDC_Main_Window_Factory> factories;
  return factories;
}

// The construction queues window gives its scrap orders through the main
// screen's order entry.
TDC_Main_Window_Factory Construction_Queues_Factory() {
  return [](TXDirectX* direct_x, THost_Form* main_form) -> std::unique_ptr<TDisplay_Class> {
    auto window = std::make_unique<TDC_Dlg_Construction_Queues>(direct_x, main_form);
    window->f_on_scrap_order = [](std::int32_t object, const TLongintList& ids) {
      if (TDC_Main* screen = Main_Screen())
        screen->Order_Entry().TactGameCommands_Set_Order_Option_List_Items(
            object, ids, TDC_Dlg_Construction_Queues::Scrap_Order_Kind);
    };
    return window;
  };
}

// The research window opened on behalf of the event log (a first value
// other than 0) answers 1 as its first value, and the log opens again.
class TMain_Table_Research : public TDC_Dlg_Research, public TDC_Main_Window {
 public:
  using TDC_Dlg_Research::TDC_Dlg_Research;
  void Setup_Opening(const TDC_Main_Window_Opening& opening) override {
    if (!opening.Values.empty()) Set_Return_To_Log(opening.Values.front() != 0);
  }
  std::int32_t Answer_Value(int n) const override { return n == 1 ? Return_To_Log() : 0; }
};

// The intelligence window likewise, opened only while the game has
// intelligence on.
class TMain_Table_Intelligence : public TDC_Dlg_Intelligence, public TDC_Main_Window {
 public:
  using TDC_Dlg_Intelligence::TDC_Dlg_Intelligence;
  void Setup_Opening(const TDC_Main_Window_Opening& opening) override {
    if (!opening.Values.empty()) Set_Opened_From_Log(opening.Values.front() != 0);
  }
  std::int32_t Answer_Value(int n) const override { return n == 1 && Opened_From_Log() ? 1 : 0; }
};

}  // namespace

void Register_Main_Window(const std::string& name, TDC_Main_Window_Factory factory) {
  if (factory)
    Window_Factories()[name] = std::move(factory);
  else
    Window_Factories().erase(name);
}

const TDC_Main_Window_Factory* Find_Main_Window(const std::string& name) {
  const auto found = Window_Factories().find(name);
  return found == Window_Factories().end() ? nullptr : &found->second;
}

void Register_Main_Windows() {
  Register_Setup_Windows();
  Register_Combat_Windows();
  Register_Construction_Queue_Set_Window();
  Register_Main_Window(TDC_Dlg_Construction_Queues::Window_Name, Construction_Queues_Factory());
  Register_Main_Window(
      TDC_Dlg_Intelligence::Window_Name, [](TXDirectX* direct_x, THost_Form* main_form) {
        return TEmpire_Intelligence::Is_Game_Option_On()
                   ? std::unique_ptr<TDisplay_Class>(
                         std::make_unique<TMain_Table_Intelligence>(direct_x, main_form))
                   : nullptr;
      });
  Register_Main_Window(TDC_Dlg_Research::Window_Name,
                       [](TXDirectX* direct_x, THost_Form* main_form) {
                         return std::unique_ptr<TDisplay_Class>(
                             std::make_unique<TMain_Table_Research>(direct_x, main_form));
                       });
  Register_Log_Window();
}

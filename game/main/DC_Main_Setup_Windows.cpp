// The main screen's table entries for the windows before a game: the start
// menu, the quick start window and the game menu, each answering the main
// screen through the table's window interface.
#include <memory>

#include "game/main/DC_Main_Window_Table.h"
#include "ui/windows/setup/DC_Dlg_Game_Menu.h"
#include "ui/windows/setup/DC_Dlg_Quick_Start.h"
#include "ui/windows/setup/DC_Dlg_StartMenu.h"

namespace {

// The start menu answers the number of the button pressed last.
class TMain_Table_Start_Menu : public TDC_Dlg_StartMenu, public TDC_Main_Window {
 public:
  using TDC_Dlg_StartMenu::TDC_Dlg_StartMenu;
  std::int32_t Answer() const override { return std::int32_t(Get_Choice()); }
};

// The quick start answers its close result (2 OK, 1 Cancel), the chosen
// empire's name as text 1 and its folder name as text 2.
class TMain_Table_Quick_Start : public TDC_Dlg_Quick_Start, public TDC_Main_Window {
 public:
  using TDC_Dlg_Quick_Start::TDC_Dlg_Quick_Start;
  std::int32_t Answer() const override { return Get_Close_Result(); }
  std::string Answer_Text(int n) const override {
    if (n == 1) return f_chosen_name;
    return n == 2 ? Get_Result() : std::string();
  }
};

// The game menu answers its choice, 0 to 10.
class TMain_Table_Game_Menu : public TDC_Dlg_Game_Menu, public TDC_Main_Window {
 public:
  using TDC_Dlg_Game_Menu::TDC_Dlg_Game_Menu;
  std::int32_t Answer() const override { return std::int32_t(Get_Choice()); }
};

template <class TWindow>
TDC_Main_Window_Factory Main_Table_Factory() {
  return [](TXDirectX* direct_x, THost_Form* main_form) -> std::unique_ptr<TDisplay_Class> {
    return std::make_unique<TWindow>(direct_x, main_form);
  };
}

}  // namespace

void Register_Setup_Windows() {
  Register_Main_Window(TDC_Dlg_StartMenu::Window_Name,
                       Main_Table_Factory<TMain_Table_Start_Menu>());
  Register_Main_Window(TDC_Dlg_Quick_Start::Window_Name,
                       Main_Table_Factory<TMain_Table_Quick_Start>());
  Register_Main_Window(TDC_Dlg_Game_Menu::Window_Name, Main_Table_Factory<TMain_Table_Game_Menu>());
}

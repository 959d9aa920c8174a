// The main screen's table entries for the windows before a game: the start
// menu, the quick start window, the game menu, the game set-up, the load and save game
// window, the file dialog and the empire options window, each answering the main screen through the
// table's window interface; the finale, the zoom window, the login and the
// order files dialogs.
#include <memory>

#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Race.h"
#include "game/main/DC_Main.h"
#include "game/main/DC_Main_Window_Table.h"
#include "ui/windows/setup/DC_Dlg_Empire_Options.h"
#include "ui/windows/setup/DC_Dlg_Finale.h"
#include "ui/windows/setup/DC_Dlg_Game_Menu.h"
#include "ui/windows/setup/DC_Dlg_Game_Setup.h"
#include "ui/windows/setup/DC_Dlg_Load_Save_Game.h"
#include "ui/windows/setup/DC_Dlg_Load_Save_Generic.h"
#include "ui/windows/setup/DC_Dlg_Login.h"
#include "ui/windows/setup/DC_Dlg_Player_Order_Files.h"
#include "ui/windows/setup/DC_Dlg_Quick_Start.h"
#include "ui/windows/setup/DC_Dlg_StartMenu.h"
#include "ui/windows/setup/DC_Dlg_Zoom.h"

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

// The game set-up answers its close result (2 OK, 1 Cancel).
class TMain_Table_Game_Setup : public TDC_Dlg_Game_Setup, public TDC_Main_Window {
 public:
  using TDC_Dlg_Game_Setup::TDC_Dlg_Game_Setup;
  std::int32_t Answer() const override { return Get_Close_Result(); }
};

// The load and save game window answers its close result (2 after a save
// or a load, 1 Cancel) and, as value 1, the loader's flags.
class TMain_Table_Load_Save_Game : public TDC_Dlg_Load_Save_Game, public TDC_Main_Window {
 public:
  TMain_Table_Load_Save_Game(TXDirectX* direct_x, THost_Form* main_form, bool save_mode)
      : TDC_Dlg_Load_Save_Game(direct_x, main_form) {
    if (save_mode)
      Setup_Save_Mode();
    else
      Setup_Load_Mode();
  }
  std::int32_t Answer() const override { return Get_Close_Result(); }
  std::int32_t Answer_Value(int n) const override {
    if (n != 1) return 0;
    const TLoad_Result& r = Get_Load_Result();
    return (r.Loaded ? Load_Flag_Loaded : 0) | (r.Turn_File ? Load_Flag_Turn_File : 0) |
           (r.Autosave ? Load_Flag_Autosave : 0);
  }
};

// The file dialog opened by the main screen with its kind, an empire number
// and a race id; it answers the kind, whether a file was chosen and the
// chosen path (kind 9: the scenario's name).
class TMain_Table_Load_Save_Generic : public TDC_Dlg_Load_Save_Generic, public TDC_Main_Window {
 public:
  using TDC_Dlg_Load_Save_Generic::TDC_Dlg_Load_Save_Generic;
  void Setup_Opening(const TDC_Main_Window_Opening& opening) override {
    const auto value = [&](std::size_t i) {
      return i < opening.Values.size() ? opening.Values[i] : 0;
    };
    const TEmpire* empire = Empire_List ? Empire_List->Get_Empire(value(1)) : nullptr;
    const TRace* race = Race_List ? Race_List->Get_Race(value(2)) : nullptr;
    Setup(value(0), empire, race);
  }
  std::int32_t Answer_Value(int n) const override {
    if (n == 1) return f_kind;
    return n == 2 ? std::int32_t(f_chosen) : 0;
  }
  std::string Answer_Text(int n) const override { return n == 1 ? f_path : std::string(); }
};

// The finale opened with the empire and the finale kind.
class TMain_Table_Finale : public TDC_Dlg_Finale, public TDC_Main_Window {
 public:
  using TDC_Dlg_Finale::TDC_Dlg_Finale;
  void Setup_Opening(const TDC_Main_Window_Opening& opening) override {
    if (opening.Values.size() >= 2) Setup_Finale(opening.Values[0], opening.Values[1]);
  }
};

// The zoom window opened with the picture file of the zoom region clicked.
class TMain_Table_Zoom : public TDC_Dlg_Zoom, public TDC_Main_Window {
 public:
  using TDC_Dlg_Zoom::TDC_Dlg_Zoom;
  void Setup_Opening(const TDC_Main_Window_Opening& opening) override {
    if (!opening.Texts.empty()) Set_Picture(opening.Texts[0]);
  }
};

// The login opened with its mode and, for mode 1, the player; it answers
// its mode, the logged-in empire (0 the game master) and its success.
class TMain_Table_Login : public TDC_Dlg_Login, public TDC_Main_Window {
 public:
  using TDC_Dlg_Login::TDC_Dlg_Login;
  void Setup_Opening(const TDC_Main_Window_Opening& opening) override {
    const std::vector<std::int32_t>& v = opening.Values;
    const std::int32_t mode = v.empty() ? 2 : v[0];
    if (mode == 1) Set_Player_Login(v.size() > 1 ? v[1] : 0);
    if (mode == 3) Set_Computer_Players();
    if (mode == 4) Set_Password_Reset();
  }
  std::int32_t Answer_Value(int n) const override {
    if (n == 1) return Get_Mode();
    if (n == 2) return Get_Empire_Number();
    return n == 3 ? std::int32_t(Get_Success()) : 0;
  }
};

// The order files dialog opened with the problems flag, then per file its
// player's kind and its state, and the file names (or the problems) as
// texts; it answers 1 to go on, 2 to stop, and the problems flag.
class TMain_Table_Order_Files : public TDC_Dlg_Player_Order_Files, public TDC_Main_Window {
 public:
  using TDC_Dlg_Player_Order_Files::TDC_Dlg_Player_Order_Files;
  void Setup_Opening(const TDC_Main_Window_Opening& opening) override {
    const std::vector<std::int32_t>& v = opening.Values;
    if (!v.empty() && v[0] != 0) {
      Show_Problems(opening.Texts);
      return;
    }
    std::vector<int> kinds, states;
    for (std::size_t n = 1; n + 1 < v.size(); n += 2) {
      kinds.push_back(v[n]);
      states.push_back(v[n + 1]);
    }
    Show_File_States(opening.Texts, kinds, states);
  }
  std::int32_t Answer() const override { return Get_OK() ? 1 : 2; }
  std::int32_t Answer_Value(int n) const override {
    return n == 1 ? std::int32_t(Problems_Shown()) : 0;
  }
};

template <bool Save_Mode>
TDC_Main_Window_Factory Load_Save_Game_Factory() {
  return [](TXDirectX* direct_x, THost_Form* main_form) -> std::unique_ptr<TDisplay_Class> {
    return std::make_unique<TMain_Table_Load_Save_Game>(direct_x, main_form, Save_Mode);
  };
}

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
  Register_Main_Window(TDC_Dlg_Game_Setup::Window_Name,
                       Main_Table_Factory<TMain_Table_Game_Setup>());
  Register_Main_Window(TDC_Dlg_Load_Save_Game::Load_Window_Name, Load_Save_Game_Factory<false>());
  Register_Main_Window(TDC_Dlg_Load_Save_Game::Save_Window_Name, Load_Save_Game_Factory<true>());
  Register_Main_Window(TDC_Dlg_Load_Save_Generic::Window_Name,
                       Main_Table_Factory<TMain_Table_Load_Save_Generic>());
  Register_Main_Window(TDC_Dlg_Empire_Options::Window_Name,
                       Main_Table_Factory<TDC_Dlg_Empire_Options>());
  Register_Main_Window(TDC_Dlg_Finale::Window_Name, Main_Table_Factory<TMain_Table_Finale>());
  Register_Main_Window(TDC_Dlg_Zoom::Window_Name, Main_Table_Factory<TMain_Table_Zoom>());
  Register_Main_Window(TDC_Dlg_Login::Window_Name, Main_Table_Factory<TMain_Table_Login>());
  Register_Main_Window(TDC_Dlg_Player_Order_Files::Window_Name,
                       Main_Table_Factory<TMain_Table_Order_Files>());
}

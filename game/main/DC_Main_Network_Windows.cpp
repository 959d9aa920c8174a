// The main screen's table entries for the two network lobby windows: each
// answers the main screen through the table's window interface and does the
// game's steps the lobby asks for (the set-up and empire files, the empires,
// generating and processing turns, saving and loading the game).
#include <memory>

#include "core/Global.h"
#include "core/Global_Formats.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Race.h"
#include "galaxy/SolarSystemList.h"
#include "game/main/DC_Main.h"
#include "game/main/DC_Main_Window_Table.h"
#include "turn/Execordr_Loop.h"
#include "turn/GameFiles.h"
#include "turn/GameOptions.h"
#include "turn/GameSaveLoad.h"
#include "turn/Master_StateMachine.h"
#include "turn/Master_StateMachine_Simult_Processing.h"
#include "turn/Master_StateMachine_TurnBased.h"
#include "ui/windows/network/DC_Dlg_TCPIP_Host.h"
#include "ui/windows/network/DC_Dlg_TCPIP_Player.h"

namespace {

// The opening value that starts a new game's lobby; value 2 (1) hosts the
// saved game just loaded.
constexpr std::int32_t Network_New_Game = 1;

// A value the opener left out reads as 0, so a short or empty list needs no special care in
// Setup_Opening.
std::int32_t Network_Opening_Value(const TDC_Main_Window_Opening& opening, std::size_t n) {
  return n < opening.Values.size() ? opening.Values[n] : 0;
}

// Both lobbies load through here. An empty path fails without a load being tried, and just success
// or failure is passed on, not the details in the result.
bool Network_Load_Game(const std::string& path) {
  TLoad_Result result;
  return !path.empty() && Load_Game(path, true, true, true, "", "", false, true, result);
}

// The number is set first, so that Restore_Player_View runs with the new empire as the current
// one.
void Network_Begin_Empire_Turn(int empire) {
  Current_Empire_Number = std::int16_t(empire);
  Restore_Player_View();
}

std::string Network_Date_Text() {
  return Tenths_To_Text(Current_Game_Date);
}

// Joins the lobby window to the table's interface. The lobby calls the overridden steps, and these
// reach the game's global lists and the main screen.
class TMain_Table_TCPIP_Host : public TDC_Dlg_TCPIP_Host, public TDC_Main_Window {
 public:
  using TDC_Dlg_TCPIP_Host::TDC_Dlg_TCPIP_Host;

  // A first value of 1 starts a new game, and a galaxy is asked for only if there are no systems
  // yet. Otherwise a second value other than 0 hosts the loaded game: {0, 1} does so, while an
  // empty list starts nothing.
  void Setup_Opening(const TDC_Main_Window_Opening& opening) override {
    if (Network_Opening_Value(opening, 0) == Network_New_Game)
      Start_New_Game(!System_List || System_List->Get_Count() == 0);
    else if (Network_Opening_Value(opening, 1) != 0)
      Host_Game_In_Progress();
  }
  std::int32_t Answer() const override { return Get_Close_Result(); }

  bool Write_Game_Setup_File(const std::string& path) override {
    return Save_Game_Setup(path, true);
  }
  std::string Read_Empire_Name(const std::string& path) override {
    // The file is read into temporaries, so looking up a name leaves Empire_List and Race_List
    // unchanged. The leading :: is needed because the member of the same name hides the global
    // function.
    TEmpire empire;
    TRace race;
    return ::Load_Empire_File(empire, race, path, 0, false, true) ? empire.Get_Empire_Full_Name()
                                                                  : std::string();
  }
  bool Load_Empire_File(const std::string& path, int number,
                        const std::string& player_name) override {
    if (!Empire_List || !Race_List) return false;
    TEmpire* empire = Empire_List->Create_Empire(number);
    TRace race;
    if (!::Load_Empire_File(*empire, race, path, std::uint16_t(number), false, true)) return false;
    // Id and player name are set after the file is read, so that the lobby's values stand over
    // what the file held. The race goes into Race_List, and the id it gets there ties the empire
    // to it.
    empire->Id = std::uint16_t(number);
    empire->Player_Name = player_name;
    empire->Race_Id = std::uint16_t(Race_List->Add_Race_Copy(race));
    return true;
  }
  void Add_Computer_Empires() override {
    // Uses the same random counts and limits as the set-up start on this machine.
    if (TDC_Main* screen = Main_Screen()) screen->Add_Setup_Computer_Empires();
  }
  void Start_Generation(bool new_galaxy) override {
    TDC_Main* screen = Main_Screen();
    if (!screen) return Host_Generation_Done(false);
    // The second true keeps the turn, so Players_Placed reports success without calling End_Turn.
    // The callback holds this window, which must still exist when the making ends. It can also run
    // before this call returns, if the making fails at once.
    screen->Start_Galaxy_Generation(new_galaxy, true,
                                    [this](bool success) { Host_Generation_Done(success); });
  }
  bool Start_Host_Processing() override {
    return Master_State_Machine &&
           Continue_Host_Processing_After_File_List(*Master_State_Machine, false);
  }
  std::string Save_New_Game() override {
    // An empty answer means that nothing was saved. No separator is put in, so the folder must end
    // with one: "Saves/" and "Alpha" give "Saves/Alpha.gam".
    const std::string bare = TTCPIP_Player_Lobby::Bare_Save_Name();
    if (!Game_Options || bare.empty()) return {};
    std::string name = Game_Options->Get_Save_Folder() + bare + ".gam";
    return Save_Game(false, false, name, true, true, false) ? name : std::string();
  }
  bool Load_Game(const std::string& path) override { return Network_Load_Game(path); }
  void Begin_Empire_Turn(int empire) override { Network_Begin_Empire_Turn(empire); }
  std::string Game_Date_Text() override { return Network_Date_Text(); }

 protected:
  // The lobby's own clock drives the processing of orders, a step at a time.
  void Processing_Step(double elapsed) override { Execute_Orders_Timer(elapsed); }
};

class TMain_Table_TCPIP_Player : public TDC_Dlg_TCPIP_Player, public TDC_Main_Window {
 public:
  using TDC_Dlg_TCPIP_Player::TDC_Dlg_TCPIP_Player;

  void Setup_Opening(const TDC_Main_Window_Opening& opening) override {
    // Any other first value opens the window without connecting.
    if (Network_Opening_Value(opening, 0) == Network_New_Game) Start_Connection();
  }
  std::int32_t Answer() const override { return Get_Close_Result(); }

  bool Read_Game_Setup_File(const std::string& path) override {
    return Load_Game_Setup(path, true);
  }
  bool Write_Current_Empire_File(const std::string& path) override {
    // The empire sent is number 1, whatever Current_Empire_Number says. The race is looked up
    // through it, and the file is written only when both were found.
    const TEmpire* empire = Empire_List ? Empire_List->Get_Empire(1) : nullptr;
    const TRace* race = empire && Race_List ? Race_List->Get_Race(empire->Race_Id) : nullptr;
    return empire && race && Save_Empire_File(*empire, *race, path, false, true);
  }
  bool Load_Game(const std::string& path) override { return Network_Load_Game(path); }
  void Begin_Empire_Turn(int empire) override { Network_Begin_Empire_Turn(empire); }
  std::string Game_Date_Text() override { return Network_Date_Text(); }
};

}  // namespace

void Register_Network_Windows() {
  // The factory gives the window out as its base class; the table needs no knowledge of the types
  // above, which are local to this file.
  Register_Main_Window(TDC_Dlg_TCPIP_Host::Window_Name,
                       [](TXDirectX* direct_x, THost_Form* main_form) {
                         return std::unique_ptr<TDisplay_Class>(
                             std::make_unique<TMain_Table_TCPIP_Host>(direct_x, main_form));
                       });
  Register_Main_Window(TDC_Dlg_TCPIP_Player::Window_Name,
                       [](TXDirectX* direct_x, THost_Form* main_form) {
                         return std::unique_ptr<TDisplay_Class>(
                             std::make_unique<TMain_Table_TCPIP_Player>(direct_x, main_form));
                       });
}

void Network_Lobby_Turn_Processed() {
  TDC_Main* screen = Main_Screen();
  // The lobby is looked up by name at each call. If it is not open the pointer is null, the cast
  // gives null as well, and nothing happens.
  TDisplay_Class* window = screen ? screen->Open_Window(TDC_Dlg_TCPIP_Host::Window_Name) : nullptr;
  if (auto* host = dynamic_cast<TDC_Dlg_TCPIP_Host*>(window)) host->Turn_Processed();
}

// The main screen offscreen over a small galaxy: empires 1 and 2, one
// explored system of seven by seven sectors with a 10-unit spacing, the
// default key bindings, the panels shown in the system view, a host that
// hands out the sector list's selection and records the sounds, and orders
// panel commands offered by a test's list.
#pragma once

#include <set>

#include "Main_Screen_World.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "galaxy/ShpOrder.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Ship.h"
#include "gamedata/Datafile_GameSettings.h"
#include "support/Test_Host.h"
#include "tests/turn/Turn_Test_Support.h"
#include "turn/GameOptions.h"

class TSelection_Host : public TTest_Host {
 public:
  using TTest_Host::TTest_Host;
  void Get_Ship_List_Selection(std::vector<std::int32_t>& kinds,
                               std::vector<std::int32_t>& ids) override {
    kinds = Kinds;
    ids = Ids;
  }
  void Play_Sound_Effect(int n) override { Sounds.push_back(n); }
  std::vector<std::int32_t> Kinds, Ids;
  std::vector<int> Sounds;
};

// A ship its viewers always see fully.
class TSeen_Ship : public TShip {
 public:
  std::uint8_t Get_Visibility(std::uint16_t) override { return 3; }
  std::unique_ptr<TSpace_Object> New_Instance() const override {
    return std::make_unique<TSeen_Ship>();
  }
};

struct Main_Screen_Input_Test : Main_Screen_Test {
  TSelection_Host* host = nullptr;
  std::set<int> offered;  // the orders panel's commands on offer

  void SetUp() override {
    Main_Screen_Test::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    auto selection_host = std::make_unique<TSelection_Host>(reports);
    host = selection_host.get();
    Install_Host(std::move(selection_host));
    Machine_Options->Reset_Key_Bindings(true);
    Empire_List = std::make_unique<TEmpire_List>();
    Empire_List->Create_Empire(1);
    Empire_List->Create_Empire(2);
    Current_Empire_Number = 1;
    Game_Options = std::make_unique<TGame_Options>();
    Game_Settings = std::make_unique<TGame_Settings>();
    Game_Settings->Sector_Spacing = 10;
    Turn_Test::Set_Seven_By_Seven_Grid(*Game_Settings, 65);
    System_List = std::make_unique<TSystem_List>();
    System_List->Set_Count(1);
    System_List->Set_Explored(1, 1);
    Space_Object_List = std::make_unique<TSpace_Object_List>();
    Current_System_Number = 1;
    Current_Sector_Number = Turn_Test::Loc(0, 0);
    D().Set_Default_Values();
    screen->f_panels.Orders_Command_Available = [this](int n) { return offered.count(n) > 0; };
    screen->Show_Panels(true);
    screen->Set_Display_Mode(0);
  }
  void TearDown() override {
    if (screen) screen.reset();
    Space_Object_List.reset();
    System_List.reset();
    Game_Settings.reset();
    Game_Options.reset();
    Empire_List.reset();
    Current_Empire_Number = Current_System_Number = Current_Sector_Number = 0;
    Main_Screen_Test::TearDown();
  }

  // The key and shift state of a command's default binding.
  void Press_Command(int command) {
    const std::int32_t binding = Default_Key_Binding(command);
    std::uint8_t shift = 0;
    if (binding % 10000 >= 2000) shift |= ssShift;
    if (binding % 2000 >= 1000) shift |= ssCtrl;
    screen->Key_Down(static_cast<std::uint16_t>(binding % 1000), shift);
  }
  // A ship of the owner at the sector of system 1.
  static std::int32_t Ship(std::int32_t sector, std::uint16_t owner = 1) {
    TSeen_Ship ship;
    ship.Owner = owner;
    ship.System = 1;
    ship.Sector = sector;
    const std::int32_t id = Space_Object_List->Add_Object(ship);
    auto& added = dynamic_cast<TShip&>(*Space_Object_List->Get_Object_By_ID(id));
    added.Movement_Maximum = added.Movement_Left = 3;
    return id;
  }
  void Select(std::int32_t id) {
    host->Kinds.push_back(Selected_Object_Item);
    host->Ids.push_back(id);
  }
  static TOrders_List& Orders(std::int32_t id) {
    return *Space_Object_List->Get_Object_By_ID(id)->Get_Orders();
  }
};

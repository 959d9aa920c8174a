#pragma once

// A test host with a main screen that writes down what the game flow asks of
// the screen, one short text per call ("mode 2", "login 1", "start menu").

#include <string>
#include <vector>

#include "support/Test_Host.h"

class TFlow_Test_Host : public TTest_Host {
 public:
  TFlow_Test_Host(std::vector<std::string>& reports, std::vector<std::string>& calls,
                  bool main_screen = true)
      : TTest_Host(reports), f_calls(calls), f_main_screen(main_screen) {}

  bool Has_Main_Screen() override { return f_main_screen; }
  void Set_Display_Mode(int mode) override { f_calls.push_back("mode " + std::to_string(mode)); }
  void Open_Start_Menu() override { f_calls.push_back("start menu"); }
  void Request_Close() override { f_calls.push_back("close"); }
  void Open_Login_Window(int player) override {
    f_calls.push_back("login " + std::to_string(player));
    TTest_Host::Open_Login_Window(player);
  }
  void Start_Game_Music() override { f_calls.push_back("music"); }
  void Notify_Host_Turn_Processed() override { f_calls.push_back("turn processed"); }

 private:
  std::vector<std::string>& f_calls;
  bool f_main_screen;
};

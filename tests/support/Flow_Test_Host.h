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
  bool Open_Host_Progress(const std::string& text) override {
    f_calls.push_back("progress " + text);
    return true;
  }
  void Set_Progress_Percent(int percent) override { Percents.push_back(percent); }
  void Close_Host_Progress() override { f_calls.push_back("progress closed"); }
  // "files" and per player "; name kind state".
  void Launch_Player_Order_Files_Dlg(const std::vector<std::string>& names,
                                     const std::vector<int>& kinds,
                                     const std::vector<int>& states) override {
    std::string call = "files";
    for (std::size_t n = 0; n < names.size(); ++n)
      call +=
          "; " + names[n] + " " + std::to_string(kinds.at(n)) + " " + std::to_string(states.at(n));
    f_calls.push_back(call);
  }
  void Launch_Player_Order_Files_Dlg_Names_Only(const std::vector<std::string>& warnings) override {
    f_calls.push_back("warnings " + std::to_string(warnings.size()));
  }

  // The host progress bar's percentages in the order they were set.
  std::vector<int> Percents;

 private:
  std::vector<std::string>& f_calls;
  bool f_main_screen;
};

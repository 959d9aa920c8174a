#pragma once

// A host for the tests of the movement phases' issues: it keeps the
// messages that wait for the player (and their answer, given later by the
// test), the space combats started in the background or on screen with the
// phase and the number of sector issues at their start, and says whether a
// main screen exists.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/Host_Interface.h"
#include "turn/Execordr_Loop.h"
#include "turn/Execordr_SectorIssues.h"

class TCombat_Test_Host : public THost {
 public:
  struct TCombat {
    std::int32_t System = 0, Sector = 0;
    bool Background = false;
    std::int32_t Phase = Movement_Phase;
    std::size_t Issues = Sector_Issues.size();
  };

  bool Main_Screen_Exists() override { return Screen; }
  void Show_Message_With_Callback(const std::string& title, const std::string& text, int value,
                                  std::function<void(int, int)> callback) override {
    Messages.push_back(title + ": " + text);
    Answer = [callback, value](int button) { callback(button, value); };
  }
  bool Start_Background_Space_Combat(std::int32_t system, std::int32_t sector, bool) override {
    Combats.push_back({system, sector, true});
    return true;
  }
  void Launch_Combat_Start_Dlg(std::int32_t system, std::int32_t sector) override {
    Combats.push_back({system, sector, false});
  }

  bool Screen = false;
  std::vector<std::string> Messages;
  // Closes the last message with the button.
  std::function<void(int button)> Answer;
  std::vector<TCombat> Combats;
};

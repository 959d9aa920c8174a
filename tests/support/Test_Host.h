#pragma once

// The host of headless tests: every report and message is kept as one text,
// and a message that asks the player is answered at once with the answer
// chosen for the test, so that no turn waits for a player who is not there.
// The sound effects asked for are kept by number.

#include <functional>
#include <string>
#include <vector>

#include "core/Host_Interface.h"
#include "turn/Master_StateMachine.h"

class TTest_Host : public THost {
 public:
  explicit TTest_Host(std::vector<std::string>& reports, int answer = 0)
      : Answer(answer), f_reports(reports) {}

  void Show_List(const std::string& title, const std::vector<std::string>& lines) override {
    std::string report = title;
    for (const std::string& line : lines) report += "\n  " + line;
    f_reports.push_back(report);
  }
  void Show_Message(const std::string& title, const std::string& text) override {
    f_reports.push_back(title + ": " + text);
  }
  void Show_Message_With_Callback(const std::string& title, const std::string& text, int value,
                                  std::function<void(int answer, int value)> callback) override {
    Show_Message(title, text);
    if (callback) callback(Answer, value);
  }
  // The player logs in at once.
  void Open_Login_Window(int /*player*/) override {
    if (Master_State_Machine) Master_State_Machine->Begin_Human_Turn();
  }

  void Play_Sound_Effect(int n) override { Sounds.push_back(n); }

  int Answer;
  std::vector<int> Sounds;

 private:
  std::vector<std::string>& f_reports;
};

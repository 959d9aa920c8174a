#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The model layer reaches the screen (message boxes, load-error lists,
// progress) only through this interface. The game installs its own host at
// start; tests and the command-line turn processing run with the null host,
// which writes reports to standard error.
class THost {
public:
  virtual ~THost() = default;

  // A report of several lines under a title (load-error reports).
  virtual void Show_List(const std::string& title, const std::vector<std::string>& lines);
  // A plain message with a title.
  virtual void Show_Message(const std::string& title, const std::string& text);
  // A message whose answer goes to the callback with the value; the null host
  // shows nothing and never calls back.
  virtual void Show_Message_With_Callback(const std::string& title, const std::string& text,
                                          int value,
                                          std::function<void(int answer, int value)> callback);
};

// The installed host; the null host until another is installed.
THost& Host();

// Replaces the installed host; nullptr brings back the null host.
void Install_Host(std::unique_ptr<THost> host);

#pragma once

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
};

// The installed host; the null host until another is installed.
THost& Host();

// Replaces the installed host; nullptr brings back the null host.
void Install_Host(std::unique_ptr<THost> host);

// The game's hosts for the model's calls: before the display starts, one
// that shows load-error lists in the painted list dialog; once it has
// started, the display host with the same list dialog while no game screen
// exists. Without a window either writes the list to standard error.
#pragma once

#include "display/Display_Host.h"

// Shows the lines in the painted list dialog; false when it cannot.
bool Show_Painted_List(const std::string& title, const std::vector<std::string>& lines);

class TStartup_Host : public THost {
 public:
  void Show_List(const std::string& title, const std::vector<std::string>& lines) override;
};

class TGame_Display_Host : public TDisplay_Host {
 public:
  using TDisplay_Host::TDisplay_Host;
  void Show_List(const std::string& title, const std::vector<std::string>& lines) override;
};

// THost_Form: what the interface's controls ask of the main form that hosts
// them: a frame drawn at once, the picture zoom window, and the covering of
// the main screen by a full-screen window. The main form implements it;
// tests and samples give their own.
#pragma once

#include <string>

class THost_Form {
 public:
  virtual ~THost_Form() = default;
  // Draws and flips one frame at once, without timers or frame move.
  virtual void Simple_Main_Drawing_Sequence() = 0;
  // Asks the main screen to open the picture zoom window with that picture.
  virtual void Launch_Zoom_Dlg(const std::string& picture_file) = 0;
  // A full-screen window opened over the main screen, or closed again.
  virtual void Full_Window_Opened() = 0;
  virtual void Full_Window_Closed() = 0;
};

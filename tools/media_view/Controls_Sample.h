// The controls sample of the viewer: a draggable window with every kind of
// button and edit field, the help the controls report shown in a corner, and
// a modal dialog that closes itself, with the window's input routed to the
// control tree as the game's main form routes it. Each thing the sample
// hears is written to standard output as one "sample: ..." line, so a
// scripted session can follow it.
#pragma once

#include <memory>
#include <string>

#include "tools/media_view/View_Sample.h"

class TXDirectX;
class TControls_Sample_Screen;
class TInput_Event_Queue;

class TControls_Sample : public TView_Sample {
 public:
  TControls_Sample();
  ~TControls_Sample() override;
  TControls_Sample(const TControls_Sample&) = delete;
  TControls_Sample& operator=(const TControls_Sample&) = delete;

  // After the framework has started: the drawing helper with its pictures,
  // the fonts, the sound effects and the control tree. False (with a line
  // on standard error) when the program folder lacks what it needs.
  bool Start(TXDirectX& dx, const std::string& program_folder) override;
  // One frame of the main form's idle handler: the input of the window,
  // the timer pass, the drawing passes, the pointer, the sounds and the flip.
  void Frame(TXDirectX& dx) override;
  // True once the sample's quit button was clicked.
  bool Finished() const override;
  void Stop() override;

 private:
  void Route_Input();

  std::unique_ptr<TInput_Event_Queue> m_input;
  std::unique_ptr<TControls_Sample_Screen> m_screen;
  bool m_double_click_seen = false;
  double m_last_time = 0;
  bool m_started = false;
};

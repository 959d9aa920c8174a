// The dialogs sample of the viewer: a row of buttons that open each
// generic dialog and the pop-up menu, the answers read back shown on the
// screen (and written to standard output as "sample: ..." lines), and a
// long job that runs under the progress dialog while the window stays
// alive.
#pragma once

#include <memory>
#include <string>

#include "tools/media_view/View_Sample.h"

class TXDirectX;
class TDialogs_Sample_Screen;
class TInput_Event_Queue;

class TDialogs_Sample : public TView_Sample {
 public:
  TDialogs_Sample();
  ~TDialogs_Sample() override;
  TDialogs_Sample(const TDialogs_Sample&) = delete;
  TDialogs_Sample& operator=(const TDialogs_Sample&) = delete;

  // After the framework has started: the string table must be loaded. False
  // (with a line on standard error) when the program folder lacks the fonts.
  bool Start(TXDirectX& dx, const std::string& program_folder) override;
  // One frame: the window's input routed to the tree, the timer pass, the
  // drawing and the flip.
  void Frame(TXDirectX& dx) override;
  bool Finished() const override;
  void Stop() override;

 private:
  void Route_Input();
  // The frame without input or timers, as long work asks for it.
  void Draw_Only(TXDirectX& dx);

  std::unique_ptr<TInput_Event_Queue> m_input;
  std::unique_ptr<TDialogs_Sample_Screen> m_screen;
  TXDirectX* m_dx = nullptr;
  double m_last_time = 0;
  bool m_started = false;
  bool m_double_click_seen = false;
};

// The tables sample of the viewer: a small built-in game (seed 7, four
// empires) shown as the list windows show it: the game's planets in a
// table with the current empire's filter, column layout and sort keys
// (header clicks re-sort, a right click on the header opens the layout
// menu), the empire's event log and an alliance's proposals. What the
// controls report is written to standard output as "sample: ..." lines.
#pragma once

#include <memory>
#include <string>

#include "tools/media_view/View_Sample.h"

class TXDirectX;
class TInput_Event_Queue;
class TTables_Sample_Screen;

class TTables_Sample : public TView_Sample {
 public:
  TTables_Sample();
  ~TTables_Sample() override;
  TTables_Sample(const TTables_Sample&) = delete;
  TTables_Sample& operator=(const TTables_Sample&) = delete;

  bool Start(TXDirectX& dx, const std::string& program_folder) override;
  void Frame(TXDirectX& dx) override;
  void Stop() override;

 private:
  void Route_Input();

  std::unique_ptr<TInput_Event_Queue> m_input;
  std::unique_ptr<TTables_Sample_Screen> m_screen;
  bool m_double_click_seen = false;
  double m_last_time = 0;
  bool m_started = false;
};

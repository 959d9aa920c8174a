// The lists sample of the viewer: one window with every kind of list filled
// from fixed samples, scrollable and clickable, with the window's input
// routed to the control tree as the game's main form routes it. What the
// lists report is written to standard output as "sample: ..." lines.
#pragma once

#include <memory>
#include <string>

class TXDirectX;
class TInput_Event_Queue;
class TLists_Sample_Screen;

class TLists_Sample {
 public:
  TLists_Sample();
  ~TLists_Sample();
  TLists_Sample(const TLists_Sample&) = delete;
  TLists_Sample& operator=(const TLists_Sample&) = delete;

  // After the framework has started: settings, fonts, pictures, sounds and
  // the lists. False (with a line on standard error) when the program
  // folder lacks what it needs.
  bool Start(TXDirectX& dx, const std::string& program_folder);
  void Frame(TXDirectX& dx);
  void Stop();

 private:
  void Route_Input();

  std::unique_ptr<TInput_Event_Queue> m_input;
  std::unique_ptr<TLists_Sample_Screen> m_screen;
  bool m_double_click_seen = false;
  double m_last_time = 0;
  bool m_started = false;
};

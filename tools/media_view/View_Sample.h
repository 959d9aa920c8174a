// The interface samples of the viewer: each starts once the framework runs,
// draws a frame at a time from the viewer's idle handler and says when its
// own quit control was used. The services they share (the game's settings,
// fonts, drawing helper and sounds; input routed as the main form routes it;
// the frame's drawing passes) are here once.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

class TDisplay_Class;
class TInput_Event_Queue;
class TXDirectX;

class TView_Sample {
 public:
  virtual ~TView_Sample() = default;
  // False (with a line on standard error) when the program folder lacks
  // what the sample needs.
  virtual bool Start(TXDirectX& dx, const std::string& program_folder) = 0;
  virtual void Frame(TXDirectX& dx) = 0;
  virtual bool Finished() const { return false; }
  virtual void Stop() = 0;
};

// The path settings, game settings (read from the data folder, or the
// defaults with a line on standard error), machine options, the main fonts
// with their font files, the drawing helper with its basic sheets and the
// sound system with every effect; false when the fonts table is missing.
bool Start_Sample_Services(TXDirectX& dx, const std::string& program_folder);
// Everything Start_Sample_Services made, freed in the reverse order.
void Stop_Sample_Services();
// The queued input to the tree: the second press of a double click stays
// with the double click, Tab and the other keys go as key-downs.
void Route_Sample_Input(TDisplay_Class& root, TInput_Event_Queue& input, bool& double_click_seen);
// Milliseconds since the last call with the same clock (0 the first time,
// when last_time is 0).
double Sample_Elapsed(double& last_time);
// The drawing helper's mouse from the input, the clear in that colour, the
// tree's 3-D and page passes and the pointer when shown; the caller flips.
void Draw_Sample_Tree(TXDirectX& dx, TDisplay_Class& root, const TInput_Event_Queue& input,
                      std::uint32_t clear = 0xFF101828u);

// "sample: <line>" on standard output at once, for whoever watches a sample.
void Sample_Log(const std::string& line);
// Up to that many frames (no end when 0 or less) of the tree until the
// display closes or done, asked after the timers, says so: the input routed,
// the timers fired, the tree drawn on that clear and flipped, then after().
void Run_Sample_Frames(TXDirectX& dx, TDisplay_Class& root, long frames,
                       const std::function<bool()>& done, std::uint32_t clear = 0xFF101828u,
                       const std::function<void()>& after = {});
// The rest of a page sample's frame: the timers fired for the time since
// last, the drawing helper's mouse from the input, a black clear, the page
// pass and the flip.
void Draw_Sample_Page(TXDirectX& dx, TDisplay_Class& root, const TInput_Event_Queue& input,
                      std::chrono::steady_clock::time_point& last);

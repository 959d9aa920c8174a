// The main screen on the real backend offscreen with the shipped strings,
// fonts and pictures; windows of the window table stood in for by probes
// whose answers a test sets; the screen's clocks replaced by counters.
#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/main/DC_Main.h"
#include "game/main/DC_Main_Panel.h"
#include "platform/Input_Events.h"
#include "turn/Master_StateMachine.h"
#include "ui/DC_Controls_Screen.h"

// The form the screen's windows are drawn for: it only counts the frames
// it is asked to draw at once.
struct TCounting_Host_Form : THost_Form {
  int Frames = 0;
  void Simple_Main_Drawing_Sequence() override { ++Frames; }
  void Launch_Zoom_Dlg(const std::string&) override {}
  void Full_Window_Opened() override {}
  void Full_Window_Closed() override {}
};

// A window of the table with the answer a test gives it.
class TProbe_Window : public TDisplay_Class, public TDC_Main_Window {
 public:
  TProbe_Window(TXDirectX* dx, THost_Form* form) : TDisplay_Class(dx, form, Kind_Window) {}
  void Setup_Opening(const TDC_Main_Window_Opening& opening) override { Opening = opening; }
  std::int32_t Answer() const override { return Result; }
  std::int32_t Answer_Value(int n) const override {
    return n >= 1 && n <= int(Values.size()) ? Values[std::size_t(n - 1)] : 0;
  }
  std::string Answer_Text(int n) const override {
    return n >= 1 && n <= int(Texts.size()) ? Texts[std::size_t(n - 1)] : std::string();
  }
  std::int32_t Result = 0;
  std::vector<std::int32_t> Values;
  std::vector<std::string> Texts;
  TDC_Main_Window_Opening Opening;
};

// What the replaced clocks saw.
struct TClock_Counts {
  std::map<std::string, int> Calls;
  std::map<std::string, double> Last_Elapsed;
};

inline TDC_Main_Clocks Counting_Clocks(TClock_Counts& counts) {
  auto clock = [&counts](const char* name) {
    return [&counts, name](double elapsed) {
      ++counts.Calls[name];
      counts.Last_Elapsed[name] = elapsed;
    };
  };
  TDC_Main_Clocks c;
  c.System_View = clock("system view");
  c.Orders = clock("orders");
  c.Replay = clock("replay");
  c.Music = clock("music");
  c.Help = clock("help");
  c.Generation = clock("generation");
  c.Placement = clock("placement");
  c.Transfer = clock("transfer");
  c.State_Machine = [&counts] { ++counts.Calls["state machine"]; };
  return c;
}

// The screen opens the start menu as it is made; the cases begin in a game,
// with no window open and the screen not busy.
inline void Close_Opening_Windows(TDC_Main& screen) {
  screen.Free_Dialogs();
  screen.Force_Busy(false, false);
  screen.Set_Busy(false);
}

struct Main_Screen_Test : DC_Controls::Controls_Screen {
  TCounting_Host_Form host_form;
  std::unique_ptr<TDC_Main> screen;
  TClock_Counts clocks;
  std::map<std::string, int> opened;  // factory calls by window name

  void SetUp() override {
    DC_Controls::Controls_Screen::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    Master_State_Machine = std::make_unique<TMaster_State_Machine>();
    screen = std::make_unique<TDC_Main>(f->dx.get(), &host_form, nullptr);
    screen->Set_Name_At_Position("Main Window", 0, 0, false);
    screen->Set_Visible(true);
    screen->f_clocks = Counting_Clocks(clocks);
    Close_Opening_Windows(*screen);
  }
  void TearDown() override {
    screen.reset();
    for (const auto& [name, count] : opened) Register_Main_Window(name, nullptr);
    Master_State_Machine.reset();
    DC_Controls::Controls_Screen::TearDown();
  }
  // Windows of these names open as probes.
  void Probe_Windows(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
      opened[name] = 0;
      Register_Main_Window(name, [this, name](TXDirectX* dx, THost_Form* form) {
        ++opened[name];
        return std::make_unique<TProbe_Window>(dx, form);
      });
    }
  }
  TProbe_Window* Probe(const std::string& name) const {
    return dynamic_cast<TProbe_Window*>(screen->Open_Window(name));
  }
  // The window closes with the answer; the kill sweep of the next timer
  // pass reads it.
  void Close(const std::string& name, std::int32_t answer, std::vector<std::int32_t> values = {}) {
    TProbe_Window* probe = Probe(name);
    ASSERT_NE(probe, nullptr) << name;
    probe->Result = answer;
    probe->Values = std::move(values);
    probe->Set_Kill_Object(true);
    screen->Timer(0);
  }
  // A left click in the middle of the control as SDL delivers it and the
  // main form routes it to the screen, then the timer pass that sweeps what
  // the click closed.
  void Click_On(TDisplay_Class& control) {
    const std::int32_t x = control.f_left + control.Get_Width() / 2;
    const std::int32_t y = control.f_top + control.Get_Height() / 2;
    TInput_Translator translator;
    for (const Uint32 type : {SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event event{};
      event.type = type;
      if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
      } else {
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
      }
      std::vector<TInput_Event> events;
      translator.Translate(event, events);
      for (const TInput_Event& e : events) {
        if (e.Kind == TInput_Event_Kind::Mouse_Down)
          screen->Mouse_Down(e.Button, e.Shift, e.X, e.Y);
        if (e.Kind == TInput_Event_Kind::Mouse_Up) screen->Mouse_Up(e.Button, e.Shift, e.X, e.Y);
        if (e.Kind == TInput_Event_Kind::Mouse_Move) screen->Mouse_Move(e.Shift, e.X, e.Y);
      }
    }
    screen->Timer(0);
  }
  // The message box closes by its OK or its Close button.
  void Answer_Message(bool ok) {
    ASSERT_TRUE(screen->f_dlg_message);
    screen->f_dlg_message->Button_Clicked(ok ? TDC_Dlg_Message::OK_Button_Name
                                             : TDC_Dlg_Message::Close_Button_Name);
    screen->Timer(0);
  }
  std::vector<bool> Panels_Shown() const {
    std::vector<bool> shown;
    for (int n = 1; n <= 5; ++n) shown.push_back(screen->Panel(n)->f_visible);
    return shown;
  }
};

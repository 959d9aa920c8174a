// TFrm_Main: the game's main form. It owns the display framework, its point
// light and the main screen; starts the display, runs the frame loop from
// the framework's idle pass, forwards the mouse and the keyboard to the main
// screen, pauses drawing while the program is minimised or in the
// background, and gives the drawn controls their host form.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/Frame_Pacer.h"
#include "core/HighResTimer.h"
#include "core/Host_Interface.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_Light.h"
#include "platform/Input_Events.h"
#include "ui/toolkit/Host_Form.h"

// What the form asks of the main screen; the main screen implements it.
class TMain_Screen {
 public:
  virtual ~TMain_Screen() = default;
  virtual int Display_Mode() const = 0;
  // A full-screen window covers the main screen.
  virtual bool Full_Screen_Window() const = 0;
  virtual void Timer(double elapsed_ms) = 0;
  virtual void System_View_Frame_Move() {}
  virtual void Space_Combat_Frame_Move() {}
  virtual void Ground_Combat_Frame_Move() {}
  virtual void Draw_Objects() {}
  virtual void Draw_Status_Bar_Backdrop() {}
  virtual void Drawpage() {}
  virtual bool Popup_Menu_Shown() const { return false; }
  virtual void Draw_Popup_Menu_Backdrop() {}
  virtual void Draw_Popup_Menu_Page() {}
  virtual bool Restore_Surfaces() { return true; }
  virtual void Mouse_Down(int button, std::uint8_t shift, int x, int y) = 0;
  virtual void Mouse_Up(int button, std::uint8_t shift, int x, int y) = 0;
  virtual void Mouse_Move(std::uint8_t shift, int x, int y) = 0;
  virtual bool Mouse_Wheel(std::uint8_t shift, int delta, int x, int y) = 0;
  virtual void Mouse_Double_Click(int x, int y) = 0;
  virtual void Key_Down(std::uint16_t key, std::uint8_t shift) = 0;
  virtual void Key_Press(std::uint8_t character) = 0;
  virtual void Open_Zoom(const std::string& /*picture_file*/) {}
};

class TFrm_Main;

// What the game puts on the display once it has started: the host of the
// model's calls and the main screen. Without a factory the form installs
// the display host and has no main screen.
struct TGame_Screen_Factory {
  std::function<std::unique_ptr<THost>(TXDirectX&, TXOwner_Form&)> Make_Host;
  std::function<std::unique_ptr<TMain_Screen>(TFrm_Main&)> Make_Main_Screen;
};

// The camera's inputs from the drawing helper's view values.
struct TCamera_View {
  int Camera_Mode = 0;
  float View_Distance = 0, View_X = 0, View_Y = 0, View_Z = 0, View_Angle = 0;
  float Target_Y = 0;                // the look-at offset's second component
  float Centre_X = 0, Centre_Y = 0;  // the system view's centre
};
struct TCamera_Place {
  D3DVECTOR Eye{0, 0, 0}, At{0, 0, 0}, Up{0, 1, 0};
};
// The eye, look-at point and up vector of a camera mode.
TCamera_Place Camera_For_Mode(const TCamera_View& view);

// The frames of the last period of more than 1000 ms.
struct TFrame_Rate {
  int Shown = 0, Count = 0;
  double Accumulated = 0;
  void Add_Frame(double elapsed_ms);
};

// Video modes of 8 bits or fewer, narrower than 1024 or lower than 768 are refused.
bool Accept_Video_Mode(const TVideoModeInfo& mode);
// The framework settings the main form starts with: the program folder, one
// back surface, no input or sound through the framework, the log file's name,
// the picture, model and wave folders, the Z buffer and its depth range, the
// window's caption and the video modes it accepts. The log level, the output
// control and the event handlers are the caller's to set.
void Set_Main_Form_Framework(TXDirectX& dx, const std::string& program_folder);

class TFrm_Main : public THost_Form {
 public:
  static constexpr std::uint32_t Clear_Colour = 0xFF000000u;

  // `device` is the display backend (the SDL window in the game); with
  // `game_host` the form installs the game's display host when the display
  // starts, which makes the display managers.
  TFrm_Main(std::unique_ptr<TDisplay_Device> device, bool game_host);
  // The destroy sequence.
  ~TFrm_Main() override;

  void Start_DirectX(bool no_interface);
  void Size_Window();
  void Request_Close() { m_close_requested = true; }
  void Main_Drawing_Sequence();
  void Simple_Main_Drawing_Sequence() override;
  void Launch_Zoom_Dlg(const std::string& picture_file) override {
    if (f_DC_Main) f_DC_Main->Open_Zoom(picture_file);
  }
  void Full_Window_Opened() override {}
  void Full_Window_Closed() override {}

  // The framework's idle pass.
  void XDirectXIdle(bool& done);
  void App_TimerFired();
  void App_FrameMove();
  void App_Render();
  void Set_App_Deactivated(bool pause);
  void Handle_App_Event(TDisplay_App_Event event);
  void Route_Input(const TInput_Event& event);
  // Runs frames until the form closes.
  void Run_Message_Loop();

  bool Is_Light_On() const { return m_light.LightOn(); }
  void Set_Light_On(bool on);
  void Reset_Light();
  double Now_Milliseconds() const { return m_timer ? m_timer->Now_Milliseconds() : 0; }

  TXDirectX& DirectX() { return *m_directx; }
  TDisplay_Device& Device() { return *m_device; }
  TXDirect3DLight& Light() { return m_light; }
  void Set_Main_Screen(TMain_Screen* screen) { f_DC_Main = screen; }
  // Used when the display starts; set before Start_DirectX.
  void Set_Game_Screen_Factory(TGame_Screen_Factory factory) { m_factory = std::move(factory); }
  // The main screen the form made, nullptr before the display starts.
  TMain_Screen* Game_Screen() const { return m_main_screen.get(); }
  bool Closed() const { return m_closed; }
  bool Paused() const { return f_app_deactivated; }
  const std::string& Title() const { return m_title; }
  const TFrame_Rate& Frame_Rate() const { return m_rate; }
  // The six drawing switches, in the form's order.
  bool Draw_Switch(int n) const { return m_switches[n - 1]; }
  // Stands in for the stopwatch in tests: the next frames take this long.
  void Set_Frame_Time(double elapsed_ms) { m_fixed_elapsed = elapsed_ms; }

 private:
  void FormCreate();
  void Set_Framework_Properties();
  void Light_Start_Values();
  void XDirectXAfterStart();
  void XDirectXAfterStop();
  void App_InitDeviceObjects();
  void Set_Title(const std::string& title);
  void Paused_Frame();
  void Close_Form();
  void Draw_Frame_Rate();
  // The frame shows nothing new and is not drawn (it may be tried dry).
  bool Frame_Shows_Nothing_New();
  bool Repeats_Watched() const;

  std::unique_ptr<TDisplay_Device> m_device;
  TXOwner_Form m_form;
  std::unique_ptr<TXDirectX> m_directx;
  TXDirect3DLight m_light;
  TGame_Screen_Factory m_factory;
  std::unique_ptr<TMain_Screen> m_main_screen;
  TMain_Screen* f_DC_Main = nullptr;
  bool m_game_host;
  bool m_directx_started = false;
  bool f_app_deactivated = false;
  bool m_close_requested = false;
  bool m_rendering = false;
  bool m_double_click_seen = false;
  bool m_closed = false;
  std::unique_ptr<THighResTimer> m_timer;
  double m_elapsed = 0;
  double m_fixed_elapsed = -1;
  TFrame_Rate m_rate;
  TFrame_Repeat_Watch m_repeats;
  bool m_must_draw = true;  // the window's contents were lost or it shows again
  bool m_input_seen = false;
  bool m_switches[6] = {true, true, true, true, true, true};
  std::string m_title;
  std::unique_ptr<TInput_Event_Queue> m_input;
};

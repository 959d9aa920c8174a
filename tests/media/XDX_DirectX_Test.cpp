// The framework's start and stop: the log of every start step, the state a
// refused step leaves, the teardown of exactly what was started, activation,
// the mode list, content errors and the engine log.
#include <gtest/gtest.h>

#include "XDX_Test_Framework.h"
#include "media/XDX_Light.h"

namespace {

// Compared line by line and in order, and also cut into prefixes for the refused starts, so a
// changed log text has to be changed here once. The light's two lines appear because the tests
// that use this list create a light. No text may occur twice, or a prefix would end too early.
const std::vector<std::string> Full_Screen_Start = {
    "*** TXDirectX.StartAll - Start ***",
    "  StartAll",
    "  Start DirectDraw",
    "  DirectDraw: Coop Level",
    "  DirectDraw: Resolution",
    "  DirectDraw: Primary",
    "  Create Primary",
    "  Create Back1",
    "  Start Direct3D",
    "  Device is hardware",
    "  GetZBufferInfo",
    "  CreateZSurface 2",
    "  Attach Z Buffer To Surface",
    "  Surface.IDDS7.AddAttachedSurface 2",
    "  ID3D7.CreateDevice 2",
    "  FDeviceDoesAlphaTest",
    "  SetViewport",
    "  SetRender_Default",
    "  Start DirectSound",
    "  Finding other components",
    "  TXDirect3dLight.Start",
    "TDirect3DLight.Start",
    "  SetMaterial",
    "  ItsOk",
    "  All ok",
};

// The lines of the full-screen start up to (and with) the given one.
std::vector<std::string> Start_Up_To(const std::string& last) {
  std::vector<std::string> lines;
  // The first match ends the copy. A text that isn't in the list yields the whole list, which then
  // shows up as a mismatch in the test.
  for (const std::string& l : Full_Screen_Start) {
    lines.push_back(l);
    if (l == last) break;
  }
  return lines;
}

// The device calls after the last of the given call.
std::vector<std::string> Calls_After(const TDisplay_Recording_Device& device,
                                     const std::string& call) {
  const auto& calls = device.Calls();
  auto it = std::find(calls.rbegin(), calls.rend(), call);
  // A call that was not made gives a one-line marker with its name, so the comparison fails with a
  // readable reason instead of passing on an empty list.
  if (it == calls.rend()) return {"(no " + call + ")"};
  // The base of a reverse iterator points one past the element found, so the copy starts with the
  // call after it.
  return std::vector<std::string>(it.base(), calls.end());
}

const std::string Release = "IDirectDrawSurface7::Release";
const std::string Restore_Mode = "IDirectDraw7::RestoreDisplayMode";
const std::string Coop = "IDirectDraw7::SetCooperativeLevel";
const std::string Release_Device = "IDirect3DDevice7::Release";

// One start that is made to fail: the refused device call, the setup it needs, and the log,
// message and device calls expected from it.
struct Refusal_Case {
  const char* name;
  // The value FailedStartState must report. The test also uses it to decide whether sound, input
  // or a mouse has to be added.
  int state;
  const char* call;    // refused device call
  // Counts calls of the same name: in a full-screen start the first CreateSurface makes the
  // primary and the second the z-buffer.
  int occurrence;      // which occurrence from the start on
  bool every_later;    // and every later one
  bool before_loaded;  // refused already while the lists are made
  int back_surfaces;
  bool windowed;
  std::vector<std::string> lines_after;  // engine log after the common part
  const char* common_up_to;     // last line of the full-screen start before them; none: windowed
  std::string message;          // the raised text
  const char* last_start_call;  // the device call after which teardown begins; none: no calls
  std::vector<std::string> teardown;
};

// The carriage return belongs to the raised text, between the step's own words and the text of the
// result code.
std::string Code_Text(int kind, HRESULT code) {
  return "\r" + DirectX_Result_Text(kind, code);
}

std::vector<Refusal_Case> Refusal_Cases() {
  // The same code serves all rows. What differs is the kind passed with it, since DirectDraw,
  // Direct3D and DirectInput failures are looked up separately.
  const HRESULT e = DDERR_OUTOFVIDEOMEMORY;
  const std::string dd = Code_Text(dxerrDirectDraw, e), d3d = Code_Text(dxerrDirect3D, e);
  // Undoing runs against the order of the start: the device, then two surfaces, then the display
  // mode and the cooperative level. The two releases are the z-buffer and the primary; back
  // surfaces are attached to the primary and get no release of their own, as the rows for back 2
  // and back 3 show.
  const std::vector<std::string> after_device = {Release_Device, Release, Release, Restore_Mode,
                                                 Coop};
  // Rows follow the order of the start, so the teardown grows with them: nothing after a refused
  // cooperative level, one call after a refused mode, two after a refused primary. The 3-D surface
  // and the z-buffer are tried again after a failure, which the repeated log lines show, so their
  // rows refuse every later call too. Rows refused while the lists are made name the last call
  // before the failing step, because the start itself then makes no refused call.
  return {
      {"coop level",
       3,
       "IDirectDraw7::SetCooperativeLevel",
       1,
       false,
       false,
       1,
       false,
       {"  ERROR Setting DirectDraw coop level"},
       "  DirectDraw: Coop Level",
       "  TXDirectX.StartAll - Setting DirectDraw coop level" + dd,
       "IDirectDraw7::SetCooperativeLevel",
       {}},
      {"display mode",
       4,
       "IDirectDraw7::SetDisplayMode",
       1,
       false,
       false,
       1,
       false,
       {"  ERROR Setting display mode"},
       "  DirectDraw: Resolution",
       "  TXDirectX.StartAll - Setting display mode" + dd,
       "IDirectDraw7::SetDisplayMode",
       {Coop}},
      {"primary",
       5,
       "IDirectDraw7::CreateSurface",
       1,
       false,
       false,
       1,
       false,
       {"  ERROR Creating Primary"},
       "  Create Primary",
       "  TXDirectX.StartAll - Creating Primary" + dd,
       "IDirectDraw7::CreateSurface",
       {Restore_Mode, Coop}},
      {"back 1",
       6,
       "IDirectDrawSurface7::GetAttachedSurface",
       1,
       false,
       false,
       1,
       false,
       {"  ERROR Creating Back1"},
       "  Create Back1",
       "  TXDirectX.StartAll - Creating Back1" + dd,
       "IDirectDrawSurface7::GetAttachedSurface",
       {Release, Restore_Mode, Coop}},
      {"back 2",
       7,
       "IDirectDrawSurface7::GetAttachedSurface",
       2,
       false,
       false,
       2,
       false,
       {"  Create Back2", "  ERROR Creating Back2"},
       "  Create Back1",
       "  TTXDirectX.StartAll - Creating Back2" + dd,
       "IDirectDrawSurface7::GetAttachedSurface",
       {Release, Restore_Mode, Coop}},
      {"back 3",
       8,
       "IDirectDrawSurface7::GetAttachedSurface",
       3,
       false,
       false,
       3,
       false,
       {"  Create Back2", "  Create Back3", "  ERROR Creating Back3"},
       "  Create Back1",
       "  TTXDirectX.StartAll - Creating Back3" + dd,
       "IDirectDrawSurface7::GetAttachedSurface",
       {Release, Restore_Mode, Coop}},
      {"no Direct3D",
       9,
       "IDirectDraw7::QueryInterface(IDirect3D7)",
       1,
       true,
       true,
       1,
       false,
       {"  ERROR No COM for Direct3D"},
       "  Start Direct3D",
       "  TTXDirectX.StartAll - No COM for Direct3D\r",
       "IDirectDrawSurface7::GetAttachedSurface",
       {Release, Restore_Mode, Coop}},
      {"3-D surface",
       11,
       "IDirectDraw7::CreateSurface",
       2,
       true,
       false,
       1,
       true,
       {"  Create3DSurface 2", "  Create3DSurface 3", "  ERROR Create 3D surface"},
       nullptr,
       "  TTXDirectX.StartAll - Create 3D surface" + d3d,
       "IDirectDraw7::CreateSurface",
       {Release, Restore_Mode, Coop}},
      {"z-buffer",
       12,
       "IDirectDraw7::CreateSurface",
       2,
       true,
       false,
       1,
       false,
       {"  CreateZSurface 4", "  CreateZSurface 4"},
       "  CreateZSurface 2",
       "  TTXDirectX.StartAll - Create Z buffer" + dd + "  W:1024 H:768",
       "IDirectDraw7::CreateSurface",
       {Release, Restore_Mode, Coop}},
      {"attach z-buffer",
       13,
       "IDirectDrawSurface7::AddAttachedSurface",
       1,
       false,
       false,
       1,
       false,
       {"  ERROR Attached Z buffer"},
       "  Surface.IDDS7.AddAttachedSurface 2",
       "  TTXDirectX.StartAll - Attached Z buffer" + dd,
       "IDirectDrawSurface7::AddAttachedSurface",
       {Release, Release, Restore_Mode, Coop}},
      {"device",
       14,
       "IDirect3D7::CreateDevice",
       1,
       false,
       false,
       1,
       false,
       {"  ERROR Create 3D Device"},
       "  ID3D7.CreateDevice 2",
       "  TTXDirectX.StartAll - Create 3D Device" + d3d,
       "IDirect3D7::CreateDevice",
       {Release, Release, Restore_Mode, Coop}},
      {"viewport",
       17,
       "IDirect3DDevice7::SetViewport",
       1,
       false,
       false,
       1,
       false,
       {"  ERROR Set ViewPort"},
       "  SetViewport",
       "  TTXDirectX.StartAll - Set ViewPort" + d3d,
       "IDirect3DDevice7::SetViewport",
       after_device},
      {"no DirectSound",
       19,
       "DirectSoundCreate",
       1,
       true,
       true,
       1,
       false,
       {"  ERROR No COM for DirectSound"},
       "  Start DirectSound",
       "  TTXDirectX.StartAll - No COM for DirectSound\r",
       "IDirect3DDevice7::SetRenderState",
       after_device},
      {"no DirectInput",
       20,
       "DirectInputCreateEx",
       1,
       true,
       true,
       1,
       false,
       {"  ERROR No COM for DirectInput"},
       "  Start DirectSound",
       "  TTXDirectX.StartAll - No COM for DirectInput\r",
       "IDirect3DDevice7::SetRenderState",
       after_device},
      {"other component",
       21,
       "IDirectInput7::CreateDevice",
       1,
       false,
       false,
       1,
       false,
       {"  TXDirectInputMouse.Start", "TDirectInputMouse.Start",
        "*** TXDirectX.MakeError - Start ***",
        "TDirectInputMouse.Start" + Code_Text(dxerrDirectInput, e)},
       "  Finding other components",
       "TXDirectX.StartAll - Failed to start other component\r",
       "IDirectInput7::CreateDevice",
       after_device},
  };
}

TEST(XDX_DirectX, Full_Screen_Start_Logs_Every_Step_And_Reaches_State_22) {
  XDX_Test_Framework f;
  // Components must exist before the start to be found by it; the light stands for them here.
  TXDirect3DLight light(f.form, "WDirect3DLight1");
  f.dx->Loaded();
  f.dx->SetVideoMode(f.Mode_Index(1024, 768, 32));
  // Loading and choosing a mode may write lines of their own, and the comparison below is exact.
  f.Clear_Log();
  f.dx->StartAll();
  EXPECT_EQ(f.Log_Lines_Without_Surface_Starts(), Full_Screen_Start);
  EXPECT_TRUE(f.dx->Active());
  // The state after the last step. A refused start reports a lower one.
  EXPECT_EQ(f.dx->StartState(), 22);
  EXPECT_EQ(f.after_start, 1);
  // In full screen drawing goes to the first back surface, not to the primary.
  EXPECT_EQ(&f.dx->RenderTarget(), &f.dx->Back1);
  EXPECT_TRUE(f.dx->Primary.Started());
  EXPECT_EQ(f.dx->Back1.Width(), 1024u);
  EXPECT_TRUE(f.dx->AlphaTest());
  EXPECT_EQ(f.device.Cooperative_Level(), 0x17u);
  EXPECT_EQ(f.device.GetRenderState(D3DRENDERSTATE_CULLMODE), D3DCULL_CCW);
  EXPECT_EQ(f.device.GetRenderState(D3DRENDERSTATE_ZENABLE), 1u);
  EXPECT_EQ(f.device.GetRenderState(D3DRENDERSTATE_SRCBLEND), D3DBLEND_ONE);
  EXPECT_EQ(f.device.GetRenderState(D3DRENDERSTATE_DESTBLEND), D3DBLEND_ONE);
  EXPECT_FLOAT_EQ(f.device.GetMaterial().power, 40.0f);
  EXPECT_FLOAT_EQ(f.device.GetMaterial().diffuse.g, 1.0f);
  EXPECT_EQ(f.device.Viewport().dwWidth, 1024u);
  EXPECT_TRUE(light.Active());
  // The checks after this mirror those above: state back to 0, no surface or device alive, the
  // light stopped and the window back at the normal cooperative level.
  f.dx->StopAll();
  EXPECT_FALSE(f.dx->Active());
  EXPECT_EQ(f.dx->StartState(), 0);
  EXPECT_EQ(f.device.Live_Surface_Count(), 0);
  EXPECT_FALSE(f.device.Has_Device());
  EXPECT_FALSE(light.Active());
  EXPECT_EQ(f.device.Cooperative_Level(), DDSCL_NORMAL);
  EXPECT_EQ(f.after_stop, 1);
}

TEST(XDX_DirectX, A_Refused_Start_Step_Ends_In_Its_State_And_Tears_Down_What_Started) {
  for (const Refusal_Case& c : Refusal_Cases()) {
    SCOPED_TRACE(c.name);
    XDX_Test_Framework f;
    TXDirect3DLight light(f.form, "WDirect3DLight1");
    // Declared after the framework, so that a mouse, if made, is destroyed before the form it
    // belongs to.
    std::unique_ptr<TXDirectInputMouse> mouse;
    // Sound and input are disabled by default. They are switched on just for the rows that fail
    // there, since an enabled one would add steps to the other rows.
    if (c.state == 19) f.dx->DisableDirectSound = false;
    if (c.state == 20 || c.state == 21) f.dx->DisableDirectInput = false;
    if (c.state == 21) mouse = std::make_unique<TXDirectInputMouse>(f.form, "Mouse");
    f.dx->SetBackSurfaces(c.back_surfaces);
    // Must come before Loaded, which already asks for these objects while it makes the lists. Set
    // later, the refusal would miss that request.
    if (c.before_loaded) f.device.Refuse(c.call, DDERR_OUTOFVIDEOMEMORY, c.occurrence, true);
    f.dx->Loaded();
    // Entry 0 of the mode list is the windowed one. The assertion after it makes sure that the row
    // really tests the kind of start it describes.
    f.dx->SetVideoMode(c.windowed ? 0 : f.Mode_Index(1024, 768, 32));
    ASSERT_EQ(f.dx->IsFullScreen(), !c.windowed);
    // Set after Loaded and the mode choice, so that the occurrence counts from the start and isn't
    // used up by calls made earlier.
    if (!c.before_loaded)
      f.device.Refuse(c.call, DDERR_OUTOFVIDEOMEMORY, c.occurrence, c.every_later);
    f.Clear_Log();
    f.device.Clear_Calls();
    // Stays empty if nothing is thrown, and the comparison with the expected message then fails.
    std::string raised;
    try {
      f.dx->StartAll();
    } catch (const EDirectXError& error) {
      raised = error.what();
    }
    EXPECT_EQ(raised, c.message);
    // The teardown sets the state itself back to 0, so the step that failed is kept in a value of
    // its own.
    EXPECT_EQ(f.dx->FailedStartState(), c.state);
    EXPECT_EQ(f.dx->StartState(), 0);
    EXPECT_FALSE(f.dx->Active());
    EXPECT_FALSE(light.Active());
    std::vector<std::string> expected;
    // A windowed start has no back surface to create, so it shares no usable prefix with the
    // full-screen list and is spelled out.
    if (!c.common_up_to) {
      expected = {"*** TXDirectX.StartAll - Start ***",
                  "  StartAll",
                  "  Start DirectDraw",
                  "  DirectDraw: Coop Level",
                  "  DirectDraw: Resolution",
                  "  DirectDraw: Primary",
                  "  Create Primary",
                  "  Start Direct3D",
                  "  Device is hardware"};
    } else {
      expected = Start_Up_To(c.common_up_to);
    }
    expected.insert(expected.end(), c.lines_after.begin(), c.lines_after.end());
    // The error line is the last one compared; it repeats the raised message.
    expected.push_back("  Error:" + c.message);
    std::vector<std::string> lines = f.Log_Lines_Without_Surface_Starts();
    // Checked before the cut, because resize would fill a short log with empty lines and hide how
    // much is missing.
    ASSERT_GE(lines.size(), expected.size());
    lines.resize(expected.size());
    EXPECT_EQ(lines, expected);
    if (c.last_start_call) {
      EXPECT_EQ(Calls_After(f.device, c.last_start_call), c.teardown);
    } else {
      EXPECT_TRUE(f.device.Calls().empty());
    }
    EXPECT_EQ(f.device.Live_Surface_Count(), 0);
    EXPECT_FALSE(f.device.Has_Device());
    EXPECT_FALSE(f.device.Display_Mode_Set());
    // The stop event comes even though the start was not completed, while the start event does
    // not.
    EXPECT_EQ(f.after_stop, 1);
    EXPECT_EQ(f.after_start, 0);
  }
}

TEST(XDX_DirectX, Windowed_Start_Renders_Into_Its_Own_Surface_Without_Back_Buffers) {
  XDX_Test_Framework f;
  // Three back surfaces are asked for, but in a window there is nothing to flip, and none of them
  // is started.
  f.dx->SetBackSurfaces(3);
  f.dx->Loaded();
  f.dx->SetVideoMode(0);
  ASSERT_FALSE(f.dx->IsFullScreen());
  // Set between the mode choice and the start: the surface takes the size of the client area as it
  // is when the framework starts.
  f.device.Client_Width = 640;
  f.device.Client_Height = 480;
  f.dx->StartAll();
  ASSERT_TRUE(f.dx->Active());
  EXPECT_FALSE(f.dx->Back2.Started());
  EXPECT_EQ(f.dx->RenderTarget().Width(), 640u);
  EXPECT_EQ(f.dx->RenderTarget().Height(), 480u);
  EXPECT_EQ(f.device.Cooperative_Level(), DDSCL_NORMAL);
  EXPECT_EQ(f.dx->GetOutputWidth(), 640);
  f.device.Clear_Calls();
  // Presenting in a window is a single copy to the primary instead of a flip.
  f.dx->Flip3D();
  EXPECT_EQ(f.device.Calls(), std::vector<std::string>{"IDirectDrawSurface7::Blt"});
}

TEST(XDX_DirectX, Properties_Defaults_And_Back_Surface_Limits) {
  TDisplay_Device device;
  TXOwner_Form form;
  TXDirectX dx(form, device);
  EXPECT_TRUE(dx.DisableDirect3D);
  EXPECT_TRUE(dx.DisableDirectSound);
  EXPECT_TRUE(dx.DisableDirectInput);
  EXPECT_EQ(dx.LogFile, "Log.log");
  EXPECT_EQ(dx.WindowedText, "Windowed");
  EXPECT_EQ(dx.PathImages, "images\\");
  EXPECT_TRUE(dx.HasFocus());
  EXPECT_FALSE(dx.Active());
  EXPECT_EQ(dx.OutputControl, &form);
  // Values outside the range are ignored and not clamped: 4 does not become 3 and -1 does not
  // become 0, so the 2 stays.
  dx.SetBackSurfaces(2);
  dx.SetBackSurfaces(4);
  dx.SetBackSurfaces(-1);
  EXPECT_EQ(dx.Backsurfaces(), 2);
  // A second framework on the same owner is refused.
  std::string shown;
  form.Message_Box = [&](const std::string& text, const std::string& caption, unsigned) {
    shown = caption + ": " + text;
    return 1;
  };
  // The constructor returns normally; the refusal shows as a message box, and the form keeps
  // pointing to the first framework.
  TXDirectX second(form, device);
  EXPECT_EQ(shown,
            "Creating TXDirectX: You only need one instance of\r the TXDirectX component...");
  EXPECT_EQ(form.DirectX, &dx);
}

TEST(XDX_DirectX, Mode_List_Windowed_Entry_And_Full_Screen) {
  {
    XDX_Test_Framework f;
    f.dx->Loaded();
    // The desktop entry first, then the accepted full-screen modes.
    ASSERT_EQ(f.dx->GetVideoModesCount(), 5);
    std::string text;
    f.dx->GetVideoModeText(0, text);
    EXPECT_EQ(text, "Windowed");
    f.dx->GetVideoModeText(1, text);
    EXPECT_EQ(text, "1024 x 768 x 16");
    EXPECT_FALSE(f.dx->IsFullScreen());
  }
  // Two ways to lose the windowed entry: a device without the capability bits, or a framework set
  // to full screen only. Both have to be in place before Loaded, which makes the list.
  for (bool no_window_caps : {true, false}) {
    XDX_Test_Framework f;
    if (no_window_caps)
      f.device.Hardware_Caps.dwCaps2 = 0;
    else
      f.dx->dxVideoMode = dxvmOnlyFullScreen;
    f.dx->Loaded();
    // With the desktop entry gone, index 0 is a full-screen mode like the rest.
    for (int i = 0; i < f.dx->GetVideoModesCount(); ++i) {
      f.dx->SetVideoMode(i);
      EXPECT_TRUE(f.dx->IsFullScreen()) << i;
    }
  }
  XDX_Test_Framework f;
  // The handler can turn down every mode, and an empty list must then count as not full screen
  // instead of reading an entry that isn't there.
  f.dx->OnAcceptVideoMode = [](TXDirectX&, const TVideoModeInfo&, bool& a) { a = false; };
  f.dx->Loaded();
  EXPECT_EQ(f.dx->GetVideoModesCount(), 0);
  EXPECT_FALSE(f.dx->IsFullScreen());
}

TEST(XDX_DirectX, SetVideoMode_Restarts_An_Active_Framework) {
  XDX_Test_Framework f;
  f.dx->Loaded();
  const int mode = f.Mode_Index(1024, 768, 32);
  f.dx->SetVideoMode(mode);
  f.dx->StartAll();
  ASSERT_TRUE(f.dx->Active());
  f.dx->SetVideoMode(mode);  // the current one: nothing
  EXPECT_EQ(f.after_stop, 0);
  // The framework is stopped before the index is judged, so a bad one still costs a restart: one
  // stop, and a second start after the first.
  f.dx->SetVideoMode(99);  // out of range: restarted on the old mode
  EXPECT_EQ(f.after_stop, 1);
  EXPECT_EQ(f.after_start, 2);
  EXPECT_EQ(f.dx->CurrentVideoMode(), mode);
  const int bigger = f.Mode_Index(1280, 1024, 32);
  f.dx->SetVideoMode(bigger);
  EXPECT_TRUE(f.dx->Active());
  // The new mode is also remembered as the last full-screen one.
  EXPECT_EQ(f.dx->LastFullScreenMode(), bigger);
  EXPECT_EQ(f.dx->Back1.Width(), 1280u);
}

TEST(XDX_DirectX, StopAll_On_A_Framework_That_Never_Started) {
  XDX_Test_Framework f;
  f.dx->Loaded();
  f.device.Clear_Calls();
  // No device call may come from a stop with nothing to undo, but the owner's stop event is still
  // raised.
  f.dx->StopAll();
  EXPECT_TRUE(f.device.Calls().empty());
  EXPECT_EQ(f.after_stop, 1);
  EXPECT_FALSE(f.dx->Idle_Installed());
}

TEST(XDX_DirectX, Idle_Handler_Installed_While_Active) {
  XDX_Test_Framework f;
  int frames = 0;
  f.dx->OnIdle = [&](TXDirectX&, bool& done) {
    ++frames;
    done = false;
  };
  // The wish is stored at once, but the handler is installed by the start and removed by the stop.
  f.dx->SetIdle(true);
  EXPECT_FALSE(f.dx->Idle_Installed());
  f.dx->Loaded();
  f.dx->SetVideoMode(f.Mode_Index(1024, 768, 32));
  f.dx->StartAll();
  EXPECT_TRUE(f.dx->Idle_Installed());
  // Returns what the handler put into done, so false asks for another frame. After the stop the
  // result is true without a call to the handler, and the frame count stays at 1.
  EXPECT_FALSE(f.dx->Run_Idle());
  f.dx->StopAll();
  EXPECT_TRUE(f.dx->Run_Idle());
  EXPECT_EQ(frames, 1);
}

TEST(XDX_DirectX, Focus_Events_Deactivate_And_Resume_Full_Screen) {
  XDX_Test_Framework f;
  int deactivating = 0;
  f.dx->OnDeActivating = [&](TXDirectX&) { ++deactivating; };
  f.dx->Loaded();
  f.dx->SetVideoMode(f.Mode_Index(1024, 768, 32));
  f.dx->StartAll();
  // Leaving a full-screen program can bring both events together. The second finds the focus
  // already gone, so the owner's event and the minimising happen once.
  f.device.Queue_App_Event(TDisplay_App_Event::Focus_Lost);
  f.device.Queue_App_Event(TDisplay_App_Event::Minimised);
  EXPECT_TRUE(f.dx->Process_App_Events());
  EXPECT_FALSE(f.dx->HasFocus());
  EXPECT_EQ(deactivating, 1);
  EXPECT_FALSE(f.device.Display_Mode_Set());
  EXPECT_EQ(f.device.Cooperative_Level(), DDSCL_NORMAL);
  EXPECT_EQ(f.form.Window_State, TXWindow_State::Minimised);
  EXPECT_EQ(f.device.Count_Calls("Minimise_Window"), 1);
  EXPECT_TRUE(f.dx->Active());  // only paused
  // Surfaces are lost while another program has the screen, so resuming has to restore them as
  // well as the mode.
  f.device.Lose_Surfaces();
  f.device.Queue_App_Event(TDisplay_App_Event::Focus_Gained);
  f.dx->Process_App_Events();
  EXPECT_TRUE(f.dx->HasFocus());
  EXPECT_FALSE(f.device.Display_Mode_Set());  // the owner resumes
  // Regaining the focus changes just the flag. The display mode, the cooperative level, the
  // surfaces and the window come back with this call.
  f.dx->ActivateAll();
  EXPECT_TRUE(f.device.Display_Mode_Set());
  EXPECT_EQ(f.device.Cooperative_Level(), 0x17u);
  EXPECT_FALSE(f.device.Surfaces_Lost());
  EXPECT_EQ(f.form.Window_State, TXWindow_State::Maximised);
  f.device.Queue_App_Event(TDisplay_App_Event::Quit);
  // False tells the caller's loop to end; the earlier events returned true.
  EXPECT_FALSE(f.dx->Process_App_Events());
}

TEST(XDX_DirectX, ActivateAll_Only_Logs_Its_Failures) {
  XDX_Test_Framework f;
  f.dx->Loaded();
  f.dx->SetVideoMode(f.Mode_Index(1024, 768, 32));
  f.dx->StartAll();
  f.Clear_Log();
  // Refuses the call that sets the mode again, which is part of resuming.
  f.device.Refuse("IDirectDraw7::SetDisplayMode", DDERR_INVALIDMODE);
  EXPECT_NO_THROW(f.dx->ActivateAll());
  const auto lines = f.Log_Lines();
  ASSERT_EQ(lines.size(), 3u);
  // The inner text names StartAll because resuming shares the step that sets the mode, and with it
  // that step's message.
  EXPECT_EQ(lines[1], "TXDirectX.ActivateAll - Error:TXDirectX.StartAll - Setting display mode\r" +
                          DirectX_Result_Text(dxerrDirectDraw, DDERR_INVALIDMODE));
  // A failed resume tears nothing down, so the owner can try again.
  EXPECT_TRUE(f.dx->Active());
}

TEST(XDX_DirectX, Content_Errors_Leave_The_Device_Running_Device_Errors_Stop_It) {
  XDX_Test_Framework f;
  f.dx->Loaded();
  f.dx->SetVideoMode(f.Mode_Index(1024, 768, 32));
  f.dx->StartAll();
  try {
    // Throws like a device error but without stopping the framework first. Reaching the next line
    // would mean that it returned.
    f.dx->MakeContentError(dxerrNone, "TXDirect3DTexture.LoadFromFile - missing.bmp", DD_OK);
    FAIL();
  } catch (const EDirectXError& error) {
    f.dx->ExceptionHandler(error);
  }
  EXPECT_TRUE(f.dx->Active());
  // No kind and no error code were given, so nothing follows the carriage return.
  EXPECT_EQ(f.dx->LastError(), "TXDirect3DTexture.LoadFromFile - missing.bmp\r");
  f.device.Refuse("IDirect3DDevice7::Clear", DDERR_SURFACELOST);
  // Here the framework has stopped itself by the time the exception arrives, so the caller must
  // not go on drawing.
  EXPECT_THROW(f.dx->ClearViewport(0), EDirectXError);
  EXPECT_FALSE(f.dx->Active());
  EXPECT_EQ(f.device.Live_Surface_Count(), 0);
}

TEST(XDX_DirectX, Log_Levels_And_A_Missing_Folder) {
  XDX_Test_Framework f;
  // Set before Loaded, so that the ordinary lines of loading and starting are held back as well.
  f.dx->LogType = dxlogError;
  f.dx->Loaded();
  f.dx->SetVideoMode(f.Mode_Index(1024, 768, 32));
  f.dx->StartAll();
  EXPECT_TRUE(f.Log_Lines().empty());
  f.device.Refuse("IDirect3DDevice7::Clear", DDERR_SURFACELOST);
  EXPECT_THROW(f.dx->ClearViewport(0), EDirectXError);
  const auto lines = f.Log_Lines();
  // One entry, although the failure also stops the framework; the carriage return inside the text
  // doesn't split it.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0],
            "TDirect3D.ClearRecViewPort\r" + DirectX_Result_Text(dxerrDirect3D, DDERR_SURFACELOST));
  // Later lines are appended; an unwritable log is dropped without a fault.
  f.dx->WriteLog("second");
  EXPECT_EQ(f.Log_Lines().size(), 2u);
  f.dx->LogFile = "Backup";  // a folder: cannot be opened as a file
  EXPECT_NO_THROW(f.dx->WriteLog("dropped"));
}

TEST(XDX_DirectX, Enumerations_Texts_And_Transforms) {
  XDX_Test_Framework f;
  f.dx->Loaded();
  std::string text;
  f.dx->GetDriverText(0, text);
  EXPECT_EQ(text, "display, Primary display driver");
  f.dx->GetD3DDeviceText(0, text);
  EXPECT_EQ(text, "OpenGL, OpenGL rendering device");
  ASSERT_EQ(f.dx->GetZBuffersCount(), 2);
  f.dx->GetZBufferText(1, text);
  EXPECT_EQ(text, "Z Buffer Depth:24, Stencil Depth:8");
  f.dx->SetVideoMode(f.Mode_Index(1024, 768, 32));
  f.dx->StartAll();
  EXPECT_EQ(f.dx->TextureFormats().size(), 5u);
  // The angle is a quarter of pi, and _22 is the cotangent of its half: 1 / tan(22.5 degrees) =
  // 2.4142. _11 is scaled by height over width, 768 / 1024 = 0.75, so that shapes keep their
  // proportions on the wider screen.
  f.dx->SetTransform_Projection(0.7853982f, 1.0f, 2000.0f);
  const D3DMATRIX& p = f.device.GetTransform(D3DTRANSFORMSTATE_PROJECTION);
  EXPECT_NEAR(p._22, 2.4142135f, 1e-5);
  EXPECT_NEAR(p._11, 0.75f * 2.4142135f, 1e-5);
  // The three numbers after the direction are the diffuse red, green and blue. Alpha is left at 0.
  f.dx->SetDirectionalLight(3, {0, 0, 1}, 1, 0.5f, 0.25f, 0, 0, 0, 0, 0, 0);
  EXPECT_TRUE(f.device.GetLightEnable(3));
  EXPECT_EQ(f.device.GetLight(3).dltType, D3DLIGHT_DIRECTIONAL);
  EXPECT_FLOAT_EQ(f.device.GetLight(3).dcvDiffuse.g, 0.5f);
  EXPECT_FLOAT_EQ(f.device.GetLight(3).dcvDiffuse.a, 0.0f);
}

}  // namespace

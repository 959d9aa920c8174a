// The main form: its creation with the framework's properties and the light,
// the display start, pausing and resuming, input forwarding and closing.
#include "game/form/FrmMain.h"

#include <SDL.h>

#include <bit>
#include <cmath>

#include "core/Debug_Log.h"
#include "core/Frame_Pacer.h"
#include "core/Global.h"
#include "core/Global_Random.h"
#include "core/Host_Interface.h"
#include "core/MachineOptions.h"
#include "display/Display_Host.h"
#include "game/form/Game_Hosts.h"
#include "gamedata/Datafile_DebugSettings.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_HUDSettings.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "media/XDX_D3DHelpers.h"
#include "rules/Datafile_Main_Strings.h"

namespace {

// Builds the framework and its light, starts the display, and carries window events and input to
// the main screen until the form closes. Construction only sets properties and hooks;
// Start_DirectX applies the stored display choices and starts the framework, whose OnAfterStart
// hook makes the host, the input queue and the main screen. Until then f_DC_Main is null and
// Route_Input passes nothing on. Run_Message_Loop handles app events, input and one idle step for
// each frame. The destructor frees the main screen before the display managers, and both before
// the framework.
void Form_Log(const std::string& text) {
  if (Debug_Flags[1]) Write_Debug_Log_Line(1, text);
}

}  // namespace

// The limits themselves pass for the size but not for the depth: 1024 by 768 at 16 bits is
// accepted, the same size at 8 bits is not, and 1280 by 720 fails by its height.
bool Accept_Video_Mode(const TVideoModeInfo& mode) {
  return !(mode.BitCount <= 8 || mode.Width < 1024 || mode.Height < 768);
}

// The framework is built from *m_device, so m_device must be declared before it in the class:
// members are initialised in the order of their declaration, not of this list. FormCreate runs in
// the body, when all of them exist.
TFrm_Main::TFrm_Main(std::unique_ptr<TDisplay_Device> device, bool game_host)
    : m_device(std::move(device)),
      m_directx(std::make_unique<TXDirectX>(m_form, *m_device)),
      m_light(m_form, "WDirect3DLight1"),
      m_game_host(game_host) {
  FormCreate();
}

// Holds the properties that need no form; Set_Framework_Properties adds the hooks and the settings
// that do.
void Set_Main_Form_Framework(TXDirectX& dx, const std::string& program_folder) {
  dx.Program_Folder = program_folder;
  dx.AlwaysStopOnDeActivating = false;
  // The start is left to Start_DirectX, which first sets the stored driver, mode and device.
  dx.AutoStart = false;
  dx.SetBackSurfaces(1);
  dx.SetColorKey(0);
  dx.DisableDirect3D = false;
  dx.DisableDirectDraw = false;
  dx.DisableDirectInput = true;
  dx.DisableDirectSound = true;
  dx.dxCoopLevel = dxclAuto;
  dx.dxVideoMode = dxvmAuto;
  dx.ExceptionIgnore = false;
  dx.SetIdle(true);
  dx.LogFile = "Backup\\OVXEngine_Log.txt";
  dx.Name = "DirectX";
  dx.PathImages = dx.AltImagePath = dx.Path3DxFiles = dx.AltPath3DxFiles = "pictures\\models\\";
  dx.PathWaves = "waves\\";
  dx.UseZBuffer = true;
  dx.vpMinZ = 0.0f;
  dx.vpMaxZ = 1.0f;
  dx.WindowedText = Main_Strings_Text(Sec::FrmMain, 3);
  dx.OnAcceptVideoMode = [](TXDirectX&, const TVideoModeInfo& mode, bool& accept) {
    accept = Accept_Video_Mode(mode);
  };
}

void TFrm_Main::Set_Framework_Properties() {
  TXDirectX& dx = *m_directx;
  // The root folder ends in a separator, as file names are appended to it directly; its last
  // character is cut off here, "C:\Game\" becoming "C:\Game". An empty root becomes ".".
  Set_Main_Form_Framework(
      dx, Game_Root_Folder.empty() ? "." : Game_Root_Folder.substr(0, Game_Root_Folder.size() - 1));
  // The settings objects may be null; the log and multithreading then stay off.
  dx.LogType = Debug_Settings && Debug_Settings->Engine_Log ? dxlogAll : dxlogNone;
  dx.OutputControl = &m_form;
  dx.SupportMultithreaded = Game_Settings && Game_Settings->Multithreaded_3D;
  // The hooks capture this, so the form must stay alive for as long as the framework can call
  // them.
  dx.OnAfterStart = [this](TXDirectX&) { XDirectXAfterStart(); };
  dx.OnAfterStop = [this](TXDirectX&) { XDirectXAfterStop(); };
  dx.OnException = [](TXDirectX&) { Form_Log("*** Exception ***"); };
  dx.OnIdle = [this](TXDirectX&, bool& done) { XDirectXIdle(done); };
}

// FormCreate and Reset_Light share these values, so a reset returns the light to how it was
// created. The function only sets fields; Reset_Light follows it with Update.
void TFrm_Main::Light_Start_Values() {
  m_light.Light().dvAttenuation0 = 1.0f;
  m_light.SetAmbientColor(0x0F0F0F);
  m_light.SetDiffuseColor(0xBFBFBF);
  m_light.SetSpecularColor(0xBFBFBF);
  const float x = Game_Settings ? static_cast<float>(Game_Settings->Grid_Origin_X) : 0.0f;
  const float y = Game_Settings ? static_cast<float>(Game_Settings->Grid_Origin_Y) : 0.0f;
  m_light.Light().dvPosition = {x, y, 0};
  m_light.SetLightOn(true);
  m_light.Light().dltType = D3DLIGHT_POINT;
  // The bit pattern gives the range exactly, with no rounding from a decimal literal.
  m_light.Light().dvRange = std::bit_cast<float>(0x5DCCB70Cu);
}

void TFrm_Main::FormCreate() {
  Form_Log("*** FormCreate - Start ***");
  m_timer = std::make_unique<THighResTimer>();
  m_timer->Start();
  Form_Log("Create DirectX Object");
  Set_Framework_Properties();
  m_form.Name = "Frm_Main";
  m_directx->Loaded();
  Form_Log("Create Direct Draw Clipper");
  Form_Log("Create Direct 3D Light");
  Light_Start_Values();
  f_DC_Main = nullptr;
  Form_Log("Generate_New_Game_Seed_Value");
  Generate_New_Game_Seed_Value();
  Form_Log("App_OneTimeSceneInit");
  Form_Log("Debug Pointers");
  if (Debug_Settings) {
    const TDebug_Settings& d = *Debug_Settings;
    // The order here must match that of m_switches, as the index is shared. A debug setting can
    // only turn a switch off; when it is false, the switch keeps its value.
    const bool off[6] = {d.Disable_Mouse_Pointer,        d.Disable_Help_Text,
                         d.Disable_Second_Scene,         d.Disable_DC_Main_Drawpage,
                         d.Disable_DC_Main_Draw_Objects, d.Disable_DC_Main_Draw_UI_3D_Elements};
    for (int i = 0; i < 6; ++i)
      if (off[i]) m_switches[i] = false;
  }
  Form_Log("*** FormCreate - End ***");
}

// The design size counts only when both its sides are positive. The window is centred on the
// desktop: 1024 by 768 on 1920 by 1080 gives Left 448 and Top 156. A desktop smaller than the
// window gives negative places.
void TFrm_Main::Size_Window() {
  int width = 1024, height = 768;
  if (HUD_Settings && HUD_Settings->Design_Width > 0 && HUD_Settings->Design_Height > 0) {
    width = HUD_Settings->Design_Width;
    height = HUD_Settings->Design_Height;
  }
  const int screen_width = static_cast<int>(m_device->Desktop_Mode.dwWidth);
  const int screen_height = static_cast<int>(m_device->Desktop_Mode.dwHeight);
  m_form.Left = (screen_width - width) / 2;
  m_form.Top = (screen_height - height) / 2;
  m_form.Width = width;
  m_form.Height = height;
  m_device->Client_Width = static_cast<std::uint32_t>(width);
  m_device->Client_Height = static_cast<std::uint32_t>(height);
}

// The choices and the window size have to be set before StartAll, which starts the display with
// them. With no_interface the stored video mode is passed over for mode 0.
void TFrm_Main::Start_DirectX(bool no_interface) {
  Machine_Options->Load();
  TXDirectX& dx = *m_directx;
  dx.SetDriver(Machine_Options->Display_Driver_Index);
  dx.SetVideoMode(no_interface ? 0 : Machine_Options->Video_Mode_Index);
  dx.SetD3DDevice(Machine_Options->Device_Index);
  Size_Window();
  dx.StartAll();
}

void TFrm_Main::Set_Title(const std::string& title) {
  m_title = title;
  m_device->Set_Window_Title(title);
}

void TFrm_Main::XDirectXAfterStart() {
  // A repeated call without a stop in between does nothing, so the host and the main screen are
  // not made twice. XDirectXAfterStop clears the flag, and the next start runs in full.
  if (m_directx_started) return;
  m_directx_started = true;
  TXDirectX& dx = *m_directx;
  Set_Title(Main_Strings_Text(Sec::FrmMain, 2));
  Form_Log("Load Global Structs");
  // A factory function, when set, supplies the host in place of TGame_Display_Host. Without
  // m_game_host neither a host nor a main screen is made.
  if (m_game_host) {
    if (m_factory.Make_Host)
      Install_Host(m_factory.Make_Host(dx, m_form));
    else
      Install_Host(std::make_unique<TGame_Display_Host>(dx, m_form));
    Host().Create_Display_Managers();
  }
  Form_Log("App_OneTimeSceneInit");
  Form_Log("App_InitDeviceObjects");
  App_InitDeviceObjects();
  Form_Log("SetTransform_World");
  dx.SetTransform_World(Identity_Matrix());
  Form_Log("SetTransform_Projection");
  // The angle is a quarter of pi, or 45 degrees; the stored view distance is read at each start.
  dx.SetTransform_Projection(0.7853982f, 1.0f, static_cast<float>(Machine_Options->View_Distance));
  Form_Log("SetRender_Ambient");
  if (Display_Object) {
    Display_Object->Set_Ambient_Half();
    Display_Object->f_show_mouse_pointer = true;
    // The system cursor is hidden because the display object's own mouse pointer has just been
    // switched on.
    SDL_ShowCursor(SDL_DISABLE);
  }
  m_input = std::make_unique<TInput_Event_Queue>();
  Form_Log("TDC_Main.create");
  // Comes last because the factory is handed this form, whose display and input queue should exist
  // by then. m_main_screen owns the screen; f_DC_Main only points to it.
  if (m_game_host && m_factory.Make_Main_Screen) {
    m_main_screen = m_factory.Make_Main_Screen(*this);
    f_DC_Main = m_main_screen.get();
  }
}

void TFrm_Main::XDirectXAfterStop() {
  m_directx_started = false;
  Set_Title(Main_Strings_Text(Sec::FrmMain, 2));
}

void TFrm_Main::App_InitDeviceObjects() {
  TXDirectX& dx = *m_directx;
  TDisplay_Device& d = dx.Device();
  dx.SetRender_Ambient(0);
  d.SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
  d.SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
  // Multiplies the texture's colour by the lit vertex colour: a white texel under half light comes
  // out half grey.
  d.SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
  d.SetTextureStageState(0, D3DTSS_MINFILTER, D3DTFN_LINEAR);
  d.SetTextureStageState(0, D3DTSS_MAGFILTER, D3DTFG_LINEAR);
  dx.SetRender_Dither(true);
  dx.SetRender_Specular(false);
  dx.SetRender_ZEnable(true);
  // Has normals brought back to unit length after the world transform; without it a scaled model
  // would be lit too brightly or too darkly.
  d.SetRenderState(D3DRENDERSTATE_NORMALIZENORMALS, 1);
  dx.SetRender_CullMode(D3DCULL_CCW);
  dx.SetRender_ShadeMode(D3DSHADE_GOURAUD);
  dx.SetRender_FillMode(D3DFILL_SOLID);
  dx.SetMaterial(1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  // Runs after the calls above, so its defaults win wherever both set the same state.
  if (Display_Object) Display_Object->Force_Default_Render_States();
  dx.ClearViewport(Clear_Colour);
}

void TFrm_Main::Set_Light_On(bool on) {
  if (m_light.LightOn() == on) return;
  m_light.SetLightOn(on);
  m_light.Update();
}

void TFrm_Main::Reset_Light() {
  Light_Start_Values();
  m_light.Update();
}

// Pausing only turns text drawing off. Resuming activates the framework first, then text drawing,
// then the display managers; the main screen restores its surfaces only when the managers report
// true.
void TFrm_Main::Set_App_Deactivated(bool pause) {
  f_app_deactivated = pause;
  if (pause) {
    Fonts_Set_Drawing_Enabled(false);
    return;
  }
  m_directx->ActivateAll();
  Fonts_Set_Drawing_Enabled(true);
  if (Host().Restore_Display_Managers() && f_DC_Main) f_DC_Main->Restore_Surfaces();
  Set_Title(Main_Strings_Text(Sec::FrmMain, 2));
}

// Losing the focus pauses the game only in full screen, so a windowed game runs on behind other
// windows. Minimising pauses it in both cases.
void TFrm_Main::Handle_App_Event(TDisplay_App_Event event) {
  const bool full_screen = m_directx->IsFullScreen();
  // Set for every event; for Exposed this is all that happens.
  m_must_draw = true;
  switch (event) {
    case TDisplay_App_Event::Focus_Lost:
      Form_Log("AppDeactivate");
      // The second test keeps a form already paused, for example by Minimised, from being paused
      // again.
      if (full_screen && !f_app_deactivated) {
        Form_Log("-- f_app_deactivated := true");
        Set_App_Deactivated(true);
      }
      break;
    case TDisplay_App_Event::Focus_Gained:
      if (full_screen && f_app_deactivated) Set_App_Deactivated(false);
      break;
    case TDisplay_App_Event::Minimised:
      Set_App_Deactivated(true);
      break;
    case TDisplay_App_Event::Restored:
      Form_Log("AppRestore");
      Form_Log("-- ActivateAll");
      Set_App_Deactivated(false);
      break;
    case TDisplay_App_Event::Quit:
      Close_Form();
      break;
    case TDisplay_App_Event::Exposed:
      break;
  }
}

void TFrm_Main::Route_Input(const TInput_Event& e) {
  // Noted even while there is no main screen to receive the event.
  m_input_seen = true;
  if (!f_DC_Main) return;
  TMain_Screen& s = *f_DC_Main;
  switch (e.Kind) {
    case TInput_Event_Kind::Mouse_Down:
      // A press that follows a Double_Click event is swallowed once. Down, Up, Double_Click, Down,
      // Up therefore reaches the screen as Down, Up, Mouse_Double_Click, Up.
      if (!m_double_click_seen) s.Mouse_Down(e.Button, e.Shift, e.X, e.Y);
      m_double_click_seen = false;
      break;
    case TInput_Event_Kind::Mouse_Up:
      s.Mouse_Up(e.Button, e.Shift, e.X, e.Y);
      break;
    case TInput_Event_Kind::Mouse_Move:
      s.Mouse_Move(e.Shift, e.X, e.Y);
      break;
    case TInput_Event_Kind::Mouse_Wheel:
      s.Mouse_Wheel(e.Shift, e.Wheel_Delta, e.X, e.Y);
      break;
    case TInput_Event_Kind::Double_Click:
      // Where the press was made: a busy frame reads a click's events
      // together, after the pointer's last drawn place.
      m_double_click_seen = true;
      s.Mouse_Double_Click(e.X, e.Y);
      break;
    case TInput_Event_Kind::Key_Down:
      // Tab is a dialog key: it reaches the main screen as a key-down of
      // code 9 without shift state.
      s.Key_Down(e.Key, e.Key == 9 ? 0 : e.Shift);
      break;
    case TInput_Event_Kind::Key_Press:
      s.Key_Press(e.Character);
      break;
  }
}

void TFrm_Main::Close_Form() {
  // The destructor calls this again after a quit event has closed the form, so a second call must
  // do nothing.
  if (m_closed) return;
  if (m_directx->Active()) m_directx->StopAll();
  ++m_form.Invalidate_Count;
  m_closed = true;
}

void TFrm_Main::Run_Message_Loop() {
  TFrame_Pacer pacer(m_device->Refresh_Rate(), m_device->Swaps_Wait());
  while (!m_closed) {
    for (TDisplay_App_Event e : m_device->Poll_App_Events()) Handle_App_Event(e);
    // A quit event closes the form within the loop above; leaving here keeps input and the idle
    // step from running after the framework was stopped.
    if (m_closed) break;
    // The queue is made by XDirectXAfterStart and is null before the first start.
    if (m_input)
      for (const TInput_Event& e : m_input->Take()) Route_Input(e);
    bool done = true;
    // The flag is handed over because XDirectXIdle takes a reference; its result is not read here,
    // as the pacer sets the pace.
    XDirectXIdle(done);
    pacer.Wait_For_Next_Frame();
  }
}

TFrm_Main::~TFrm_Main() {
  Close_Form();
  // Cleared before the screen is freed, so that nothing run by the screen's destructor finds a
  // pointer to a half-destroyed object.
  f_DC_Main = nullptr;
  m_main_screen.reset();
  if (m_game_host) {
    // The managers are freed while the framework still exists: m_directx is a member and is
    // destroyed only after this body ends.
    Host().Free_Display_Managers();
    // The display host reaches the framework freed below: the start-up host
    // takes its place for whatever the model reports after the window.
    Install_Host(std::make_unique<TStartup_Host>());
  }
  f_DC_Main = nullptr;
  m_input.reset();
  m_timer.reset();
  m_elapsed = 0;
}

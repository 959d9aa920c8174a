// TXDirectX: properties, enumerations, the start and stop sequences,
// activation, the per-frame operations and the engine log.
#include "media/XDX_DirectX.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>

#include "media/XDX_D3DHelpers.h"
#include "media/XDX_StringUtilities.h"
#include "platform/Game_Files.h"

namespace {

// Raised inside the start sequence and caught by StartAll.
struct XDX_Start_Failure {
  // The number of the start step that failed, from 2 to 21. StopAll compares against the same
  // numbers to know what was already made.
  int State;
  std::string Message;
};

// Milliseconds of a clock that does not follow changes to the system time. Cut to 32 bits, the
// count wraps after about 49.7 days; an unsigned subtraction of two counts still gives the right
// span across one wrap.
std::uint32_t XDX_Tick_Count() {
  using namespace std::chrono;
  return static_cast<std::uint32_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// Resolves the link that Linux keeps to the running program. If it cannot be read, the answer is
// ".", so the paths built from it follow the working directory.
std::string XDX_Executable_Folder() {
  std::error_code error;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string(".") : exe.parent_path().string();
}

// The log line for a component about to start. The switch has no default case, so a compiler can
// warn when a new kind is added without a line here.
const char* XDX_Component_Start_Line(TXComponent_Kind kind) {
  switch (kind) {
    case TXComponent_Kind::SoundBuffer:
      return "  TXDirectSoundBuffer.Start";
    case TXComponent_Kind::Texture:
      return "  TXDirect3dTexture.Start";
    case TXComponent_Kind::XFile:
      return "  TXDirect3DxFile.Start";
    case TXComponent_Kind::DirectObject:
      return "  TXDirectObject.Start";
    case TXComponent_Kind::Surface:
      return "  TXDirectDrawSurface.Start";
    case TXComponent_Kind::FlexibleSurface:
      return "  TXDirectDrawFlexibleSurface.Start";
    case TXComponent_Kind::Palette:
      return "  TXDirectDrawPalette.Start";
    case TXComponent_Kind::Clipper:
      return "  TXDirectDrawClipper.Start";
    case TXComponent_Kind::Mouse:
      return "  TXDirectInputMouse.Start";
    case TXComponent_Kind::Keyboard:
      return "  TXDirectInputKeyboard.Start";
    case TXComponent_Kind::Joystick:
      return "  TXDirectInputJoystick.Start";
    case TXComponent_Kind::Light:
      return "  TXDirect3dLight.Start";
  }
  return "";
}

}  // namespace

// ---- Construction ----

TXDirectX::TXDirectX(TXOwner_Form& owner, TDisplay_Device& device)
    : m_owner(owner), m_device(device) {
  // A form holds one framework. A second one marks itself refused and leaves the owner's pointer
  // with the first; Loaded, StartAll, StopAll and the destructor then return at once for it.
  if (owner.DirectX) {
    m_refused = true;
    if (owner.Message_Box)
      owner.Message_Box("You only need one instance of\r the TXDirectX component...",
                        "Creating TXDirectX", 0x10);
    return;
  }
  owner.DirectX = this;
  OutputControl = &owner;
  Program_Folder = XDX_Executable_Folder();
}

TXDirectX::~TXDirectX() {
  // A refused instance must not go further: the last line would clear the owner's pointer to the
  // instance that is in use.
  if (m_refused) return;
  if (m_active) StopAll();
  m_idle_installed = false;
  // StopAll normally released the device and cleared this flag. Whatever is left goes here, before
  // the interfaces it was made from.
  if (m_device_created) m_device.ReleaseDevice();
  ReleaseCOM();
  m_owner.DirectX = nullptr;
}

// Counts outside 0 to 3 are ignored, since there are three back surfaces to receive them. The new
// count is read by the next StartAll; a running flip chain keeps its length.
void TXDirectX::SetBackSurfaces(int count) {
  if (count >= 0 && count <= 3) m_back_surfaces = count;
}

// Stores the wish apart from the installed state. While the framework is stopped nothing is
// installed; StartAll calls this again with the stored wish once it is active, so the setting
// survives a stop and a restart.
void TXDirectX::SetIdle(bool enabled) {
  m_idle_enabled = enabled;
  Install_Idle(enabled && m_active && OnIdle != nullptr);
}

void TXDirectX::SetColorKey(D3DCOLOR colour) {
  // Kept even while stopped, because Start_DirectDraw applies it to each new primary surface.
  m_color_key = colour;
  if (m_active) Primary.SetColorKey(colour);
}

// ---- The log ----

std::string TXDirectX::Log_Path() const {
  return Game_Files::Real_Path(Program_Folder + "/" + LogFile);
}

// Opens, appends and closes the file for each entry, so entries already written remain if the
// program ends abruptly. A file that cannot be opened drops the entry silently: logging does not
// stop the caller.
void TXDirectX::WriteLog(const std::string& text) {
  const std::string path = Log_Path();
  std::error_code error;
  // With the error code passed in, a folder that cannot be made raises no exception; the fopen
  // below then decides.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
  std::FILE* file = std::fopen(path.c_str(), "ab");
  if (!file) return;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%d/%m/%Y %H:%M:%S", &local);
  WriteLogLine(file, std::string(stamp) + " " + text);
  std::fclose(file);
}

void TXDirectX::Log(const std::string& text) {
  // Progress lines appear at dxlogAll alone, whereas MakeError and MakeContentError write their
  // message at any level but dxlogNone.
  if (LogType == dxlogAll) WriteLog(text);
}

void TXDirectX::Frame(const char* operation, bool start) {
  Log(std::string("*** TXDirectX.") + operation + (start ? " - Start ***" : " - End ***"));
}

// ---- Errors ----

void TXDirectX::GetError(int kind, const std::string& text, std::string& message,
                         HRESULT code) const {
  // With dxerrNone the code is not looked at, and the message is the text followed by a bare
  // carriage return.
  message = text + "\r" + (kind == dxerrNone ? std::string() : DirectX_Result_Text(kind, code));
}

// Logs the message, stops the framework unless ExceptionIgnore is set or a start is under way, and
// then throws. It does not return, so callers need no exit of their own after it.
void TXDirectX::MakeError(int kind, const std::string& text, HRESULT code) {
  Frame("MakeError", true);
  std::string message;
  GetError(kind, text, message, code);
  if (LogType != dxlogNone) WriteLog(message);
  // A start under way tears down for itself, from the state it reached.
  if (!ExceptionIgnore && m_start_state != 1) StopAll();
  // Stored after StopAll, because an OnAfterStop handler may start the framework again, and
  // StartAll clears the last error.
  m_last_error = message;
  throw EDirectXError(message);
}

// The milder form of MakeError: it logs, stores and throws, but leaves the framework running.
// Start_Components catches this exception type for a single component and goes on with the next
// one.
void TXDirectX::MakeContentError(int kind, const std::string& text, HRESULT code) {
  Frame("MakeError", true);
  std::string message;
  GetError(kind, text, message, code);
  if (LogType != dxlogNone) WriteLog(message);
  m_last_error = message;
  throw EDirectXContentError(message);
}

void TXDirectX::Fail_Start(int state, int kind, const std::string& text, HRESULT code) {
  std::string message;
  GetError(kind, text, message, code);
  // The failed step is stored before the throw, so that the StopAll called from StartAll's handler
  // undoes just the steps below it. Nothing is torn down here.
  m_start_state = state;
  throw XDX_Start_Failure{state, message};
}

// ---- Lifecycle ----

void TXDirectX::Loaded() {
  if (m_refused) return;
  Frame("Loaded", true);
  // Sets off the whole enumeration: choosing driver 0 creates the interfaces, and those fill the
  // lists of devices, z-buffer formats and video modes.
  GetDrivers();
  Frame("Loaded", false);
}

// Runs the start steps in order and either ends active or undoes what was made and throws
// EDirectXError. Starting an active framework logs the fact and changes no device state.
void TXDirectX::StartAll() {
  if (m_refused) return;
  Frame("StartAll", true);
  m_last_error.clear();
  if (OnBeforeStart) OnBeforeStart(*this);
  if (!OutputControl) OutputControl = &m_owner;
  m_form_changed = false;
  m_saved_left = m_owner.Left;
  m_saved_top = m_owner.Top;
  m_saved_width = m_owner.Width;
  m_saved_height = m_owner.Height;
  if (m_active) {
    Log("  Already active");
    Frame("StartAll", false);
    return;
  }
  Log("  StartAll");
  // A windowed mode can also run exclusively when dxCoopLevel asks for it. This value, not the
  // mode, decides between a flip chain and a separate render surface.
  const bool exclusive = IsFullScreen() || dxCoopLevel == dxclAlwaysExclusive;
  // State 1 marks a start under way: MakeError then leaves the teardown to this method, and
  // AppActivate and AppDeactivate ignore focus changes.
  m_start_state = 1;
  m_failed_start_state = 0;
  Free_Surface_List();
  m_has_surface_list = true;
  ++m_surface_list_generation;
  try {
    // The order matters: Direct3D renders to a surface that belongs to DirectDraw, and the
    // components need the finished device.
    Start_DirectDraw(exclusive);
    Start_Direct3D(exclusive);
    Start_Sound_And_Input();
    Start_Components();
  } catch (const XDX_Start_Failure& failure) {
    // Copied out because StopAll sets m_start_state back to 0.
    m_failed_start_state = failure.State;
    m_last_error = failure.Message;
    Log("  Error:" + failure.Message);
    StopAll();
    throw EDirectXError(failure.Message);
  }
  Log("  ItsOk");
  m_start_ticks = XDX_Tick_Count();
  // Set after the components have started, so ClearRecViewPort, Flip and Flip3D do nothing if a
  // component calls them while it starts.
  m_active = true;
  // One above the highest failure number, so StopAll undoes every step.
  m_start_state = 22;
  Log("  All ok");
  if (OnAfterStart) OnAfterStart(*this);
  // Installs the idle handler now that m_active is true; an earlier call could only store the
  // wish.
  SetIdle(m_idle_enabled);
}

// Takes the display: form style, cooperative level, display mode, primary surface, back buffers.
// The failures are numbered 2 to 5 here and 6 to 8 in Start_Back_Buffers, in the order in which
// StopAll undoes them.
void TXDirectX::Start_DirectDraw(bool exclusive) {
  if (!DisableDirectDraw && IsFullScreen()) {
    m_owner.Border = TXBorder_Style::None;
    m_owner.Stay_On_Top = true;
    // Set as soon as the form is altered, so that a failure in a later step still gives the form
    // its windowed style back.
    m_form_changed = true;
  }
  Log("  Start DirectDraw");
  if (DisableDirectDraw) return;
  if (!m_device.Has_DirectDraw())
    Fail_Start(2, dxerrNone, "  TXDirectX.StartAll - No COM for DirectDraw", DD_OK);
  Log("  DirectDraw: Coop Level");
  std::uint32_t level = DDSCL_NORMAL;
  if (exclusive) {
    level = DDSCL_FULLSCREEN | DDSCL_ALLOWREBOOT | DDSCL_NOWINDOWCHANGES | DDSCL_EXCLUSIVE;
    if (SupportMultithreaded) level |= DDSCL_MULTITHREADED;
  }
  // The cooperative level has to come before SetDisplayMode, because DirectDraw lets only an
  // exclusive full-screen owner change the resolution freely.
  if (HRESULT r = m_device.SetCooperativeLevel(level); !Succeeded(r)) {
    Log("  ERROR Setting DirectDraw coop level");
    Fail_Start(3, dxerrDirectDraw, "  TXDirectX.StartAll - Setting DirectDraw coop level", r);
  }
  Log("  DirectDraw: Resolution");
  TVideoModeInfo mode;
  GetCurrentVideoMode(mode);
  // Without a chosen mode, or with a windowed one, the desktop resolution stays as it is.
  if (m_current_mode >= 0 && !mode.Windowed) {
    if (HRESULT r = m_device.SetDisplayMode(mode.Width, mode.Height, mode.BitCount);
        !Succeeded(r)) {
      Log("  ERROR Setting display mode");
      Fail_Start(4, dxerrDirectDraw, "  TXDirectX.StartAll - Setting display mode", r);
    }
    if (IsFullScreen()) m_owner.Window_State = TXWindow_State::Maximised;
  }
  // Done after the mode change, because the size of the render surface, the z buffer and the
  // viewport depends on the output area.
  UpdateOutputRect();
  Log("  DirectDraw: Primary");
  Log("  Create Primary");
  DDSURFACEDESC2 desc;
  InitSurfaceDesc(desc, DDSD_CAPS, DDSCAPS_PRIMARYSURFACE);
  if (UsingAntiAliasing) desc.dwCaps |= 0x100;
  if (!DisableDirect3D) desc.dwCaps |= DDSCAPS_3DDEVICE;
  // With DDSCAPS_COMPLEX one call creates the primary together with its back buffers: a count of 2
  // gives a chain of three surfaces. Without exclusive access a flip chain is not possible, so a
  // lone primary is made.
  if (m_back_surfaces > 0 && exclusive) {
    desc.dwFlags |= DDSD_BACKBUFFERCOUNT;
    desc.dwCaps |= DDSCAPS_COMPLEX | DDSCAPS_FLIP;
    desc.dwBackBufferCount = static_cast<std::uint32_t>(m_back_surfaces);
  }
  int primary = 0;
  if (HRESULT r = m_device.CreateSurface(desc, primary); !Succeeded(r)) {
    Log("  ERROR Creating Primary");
    Fail_Start(5, dxerrDirectDraw, "  TXDirectX.StartAll - Creating Primary", r);
  }
  Primary.Start(*this, primary, true);
  Primary.SetColorKey(m_color_key);
  Start_Back_Buffers(exclusive);
}

// Creates nothing itself: it fetches the surfaces that came with the primary and hands them to
// Back1 to Back3, as many as m_back_surfaces asks for.
void TXDirectX::Start_Back_Buffers(bool exclusive) {
  TXDirectDrawBasicSurface* backs[] = {&Back1, &Back2, &Back3};
  static const char* const create_lines[] = {"  Create Back1", "  Create Back2", "  Create Back3"};
  static const char* const error_lines[] = {"  ERROR Creating Back1", "  ERROR Creating Back2",
                                            "  ERROR Creating Back3"};
  static const char* const error_texts[] = {"  TXDirectX.StartAll - Creating Back1",
                                            "  TTXDirectX.StartAll - Creating Back2",
                                            "  TTXDirectX.StartAll - Creating Back3"};
  int previous = Primary.Surface();
  for (int n = 0; n < 3 && exclusive && m_back_surfaces >= n + 1; ++n) {
    Log(create_lines[n]);
    // Each back buffer follows the one before it in the flip chain.
    if (HRESULT r = Primary.GetAttachedSurface(previous, DDSCAPS_BACKBUFFER, *backs[n]);
        !Succeeded(r)) {
      Log(error_lines[n]);
      // Back1 to Back3 fail as states 6 to 8. If Back2 fails, the state is 7, and StopAll stops
      // Back1 and the primary but not Back2.
      Fail_Start(6 + n, dxerrDirectDraw, error_texts[n], r);
    }
    previous = backs[n]->Surface();
  }
}

// Picks the render surface, gives it a z buffer, creates the device on it, and sets the viewport
// and the default render states. In exclusive mode Back1 is already part of the flip chain; in a
// window it receives an off-screen surface here.
void TXDirectX::Start_Direct3D(bool exclusive) {
  m_render_target = &Back1;
  Log("  Start Direct3D");
  if (DisableDirect3D) return;
  if (!m_device.Has_Direct3D()) {
    Log("  ERROR No COM for Direct3D");
    Fail_Start(9, dxerrNone, "  TTXDirectX.StartAll - No COM for Direct3D", DD_OK);
  }
  Td3dDeviceInfo info;
  GetCurrentD3DDevice(info);
  // The kind of device decides which capabilities count and where surfaces go: a hardware device
  // gets its z buffer in video memory, a software one in system memory.
  if (info.Hardware) {
    Log("  Device is hardware");
    m_hardware = true;
    m_device_caps = m_hardware_caps;
  } else {
    Log("  Device is software");
    m_hardware = false;
    m_device_caps = m_emulation_caps;
  }
  if (!exclusive) {
    int surface = 0;
    HRESULT r;
    if (m_hardware) {
      Log("  Create3DSurface 2");
      // Hardware tries video memory first and falls back to system memory if that fails, for
      // example when the card is full.
      r = Create3DSurface(false, true, surface, GetOutputHeight(), GetOutputWidth());
      if (!Succeeded(r)) {
        Log("  Create3DSurface 3");
        r = Create3DSurface(true, false, surface, GetOutputHeight(), GetOutputWidth());
      }
    } else {
      Log("  Create3DSurface 1");
      r = Create3DSurface(true, false, surface, GetOutputHeight(), GetOutputWidth());
    }
    if (!Succeeded(r)) {
      Log("  ERROR Create 3D surface");
      Fail_Start(11, dxerrDirect3D, "  TTXDirectX.StartAll - Create 3D surface", r);
    }
    Log("  Surface.Start");
    m_render_target->Start(*this, surface, true);
    m_render_target->SetColorKey(0);
  }
  // The z buffer is attached before CreateDevice because a Direct3D 7 device picks up the depth
  // buffer its target has at creation.
  if (UseZBuffer) Start_ZBuffer(exclusive);
  Log(exclusive ? "  ID3D7.CreateDevice 2" : "  ID3D7.CreateDevice 1");
  if (HRESULT r = m_device.CreateDevice(info.GUID, m_render_target->Surface()); !Succeeded(r)) {
    Log("  ERROR Create 3D Device");
    Fail_Start(14, dxerrDirect3D, "  TTXDirectX.StartAll - Create 3D Device", r);
  }
  // From here on the device exists, so the destructor knows to release it if StopAll has not.
  m_device_created = true;
  m_device.EnumTextureFormats(m_texture_formats);
  m_has_texture_formats = true;
  Log("  FDeviceDoesAlphaTest");
  // Remembers whether the chosen device can compare alpha with "greater or equal".
  m_alpha_test = (info.Desc.dwAlphaCmpCaps & D3DPCMPCAPS_GREATEREQUAL) != 0;
  // Covers the whole output area. ClearViewport and SetTransform_Projection read this stored copy
  // later, so it has to match what the device was given.
  m_viewport = D3DVIEWPORT7{0,
                            0,
                            static_cast<std::uint32_t>(GetOutputWidth()),
                            static_cast<std::uint32_t>(GetOutputHeight()),
                            vpMinZ,
                            vpMaxZ};
  Log("  SetViewport");
  if (HRESULT r = m_device.SetViewport(m_viewport); !Succeeded(r)) {
    Log("  ERROR Set ViewPort");
    Fail_Start(17, dxerrDirect3D, "  TTXDirectX.StartAll - Set ViewPort", r);
  }
  Log("  SetRender_Default");
  SetRender_Default();
}

// Tries the selected depth format first, and if it is refused goes through the listed formats in
// order until one works. The surface is then attached to the render target, which is why it takes
// the size of the output.
void TXDirectX::Start_ZBuffer(bool full_screen) {
  Log("  GetZBufferInfo");
  DDPIXELFORMAT format;
  GetZBufferInfo(m_current_zbuffer, format);
  const int w = GetOutputWidth(), h = GetOutputHeight();
  Log(m_hardware ? "  CreateZSurface 2" : "  CreateZSurface 1");
  HRESULT r = CreateZSurface(!m_hardware, m_hardware, m_zbuffer, h, w, format);
  if (!Succeeded(r)) {
    // Keeps the error of the first attempt with the size, such as "  W:640 H:480". It is reported
    // if the other formats fail as well.
    std::string message;
    GetError(dxerrDirectDraw, "  TTXDirectX.StartAll - Create Z buffer", message, r);
    char size[48];
    std::snprintf(size, sizeof size, "  W:%d H:%d", w, h);
    message += size;
    for (int i = 0; i < GetZBuffersCount() && !Succeeded(r); ++i) {
      // Selects the format about to be tried, so the one that works remains the current z buffer
      // for later starts.
      SetZBuffer(i);
      GetZBufferInfo(i, format);
      Log(m_hardware ? "  CreateZSurface 4" : "  CreateZSurface 3");
      r = CreateZSurface(!m_hardware, m_hardware, m_zbuffer, h, w, format);
    }
    if (!Succeeded(r)) {
      m_start_state = 12;
      // Thrown directly because the message is already complete; Fail_Start would build a new one
      // from an error code.
      throw XDX_Start_Failure{12, message};
    }
  }
  Log("  Attach Z Buffer To Surface");
  Log(full_screen ? "  Surface.IDDS7.AddAttachedSurface 2"
                  : "  Surface.IDDS7.AddAttachedSurface 1");
  if (HRESULT a = m_device.AddAttachedSurface(m_render_target->Surface(), m_zbuffer);
      !Succeeded(a)) {
    Log("  ERROR Attached Z buffer");
    // State 13 lies above 12, so StopAll releases the z buffer that was created but not attached.
    Fail_Start(13, dxerrDirectDraw, "  TTXDirectX.StartAll - Attached Z buffer", a);
  }
}

// Creates nothing: it checks that GetCOM obtained the interfaces that are not disabled. A missing
// one fails the whole start, so a program that can run without sound or input has to set the
// matching Disable flag.
void TXDirectX::Start_Sound_And_Input() {
  Log("  Start DirectSound");
  if (!DisableDirectSound && !m_device.Has_DirectSound()) {
    Log("  ERROR No COM for DirectSound");
    Fail_Start(19, dxerrNone, "  TTXDirectX.StartAll - No COM for DirectSound", DD_OK);
  }
  if (!DisableDirectInput && !m_device.Has_DirectInput()) {
    Log("  ERROR No COM for DirectInput");
    Fail_Start(20, dxerrNone, "  TTXDirectX.StartAll - No COM for DirectInput", DD_OK);
  }
}

// Tells whether the subsystem behind a component is in use; surfaces must also ask for automatic
// starting. Stop_Components applies the same test, so the flags should have the same values at the
// stop as at the start.
bool TXDirectX::Component_Enabled(const TXComponent& component) const {
  switch (component.Kind()) {
    case TXComponent_Kind::SoundBuffer:
      return !DisableDirectSound;
    case TXComponent_Kind::Texture:
    case TXComponent_Kind::XFile:
    case TXComponent_Kind::DirectObject:
    case TXComponent_Kind::Light:
      return !DisableDirect3D;
    case TXComponent_Kind::Surface:
    case TXComponent_Kind::FlexibleSurface:
      return !DisableDirectDraw && component.AutoStart();
    case TXComponent_Kind::Palette:
    case TXComponent_Kind::Clipper:
      return !DisableDirectDraw;
    case TXComponent_Kind::Mouse:
    case TXComponent_Kind::Keyboard:
    case TXComponent_Kind::Joystick:
      return !DisableDirectInput;
  }
  return false;
}

void TXDirectX::Start_Components() {
  Log("  Finding other components");
  try {
    // A copy: a component may make or free others while it starts.
    const std::vector<TXComponent*> components = m_owner.Components;
    for (TXComponent* c : components) {
      // Lights wait for the second pass, after the other components have been started.
      if (c->Kind() == TXComponent_Kind::Light || !Component_Enabled(*c)) continue;
      Log(XDX_Component_Start_Line(c->Kind()));
      // A picture that cannot be read leaves only its own component stopped:
      // the error was logged and kept as the last error.
      try {
        c->Start(*this);
      } catch (const EDirectXContentError&) {
      }
    }
    for (TXComponent* c : components) {
      if (c->Kind() != TXComponent_Kind::Light || !Component_Enabled(*c)) continue;
      Log(XDX_Component_Start_Line(c->Kind()));
      c->Start(*this);
    }
    if (!DisableDirect3D) {
      Log("  SetMaterial");
      // White diffuse and ambient, no specular or emissive part: objects show their texture
      // colours under the lights until the program sets a material of its own.
      SetMaterial(1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 40.0f);
    }
  } catch (const EGame_Error&) {
    // Any other component error ends the start as state 21. The caller gets this general text; a
    // message raised through MakeError is found in the log.
    Fail_Start(21, dxerrNone, "TXDirectX.StartAll - Failed to start other component", DD_OK);
  }
}

void TXDirectX::Stop_Components() {
  // Works on a copy for the same reason as the start: a component may change the owner's list
  // while it stops.
  const std::vector<TXComponent*> components = m_owner.Components;
  for (TXComponent* c : components)
    if (c->Kind() != TXComponent_Kind::Light && Component_Enabled(*c)) c->Stop();
  for (TXComponent* c : components)
    if (c->Kind() == TXComponent_Kind::Light && Component_Enabled(*c)) c->Stop();
}

// Gives the form its windowed look again. Position and size come from the values saved by
// StartAll, while border, window state and stay-on-top get fixed values.
void TXDirectX::Restore_Owner_Form() {
  m_form_changed = false;
  m_owner.Border = TXBorder_Style::Sizeable;
  m_owner.Window_State = TXWindow_State::Normal;
  m_owner.Stay_On_Top = false;
  m_owner.Left = m_saved_left;
  m_owner.Top = m_saved_top;
  m_owner.Width = m_saved_width;
  m_owner.Height = m_saved_height;
}

// Undoes a complete or a partial start. A test "state > n" means that step n succeeded. After a
// failed CreateDevice (state 14) the z buffer (14 > 12) and the render target (14 > 11) are
// released, but not the device (14 > 14 is false).
void TXDirectX::StopAll() {
  if (m_refused) return;
  Frame("StopAll", true);
  // Taken out first, so OnIdle does not run against a framework that is half torn down.
  Install_Idle(false);
  const int state = m_start_state;
  if (state > 21) Stop_Components();
  if (state > 14 && !DisableDirect3D) {
    // The device goes before the z buffer and the render surface that it uses.
    m_device.ReleaseDevice();
    m_device_created = false;
  }
  if (state > 12 && !DisableDirect3D && m_zbuffer != 0) {
    m_device.ReleaseSurface(m_zbuffer);
    m_zbuffer = 0;
  }
  if (state > 11 && !DisableDirect3D) m_render_target->Stop();
  if (!DisableDirectDraw) {
    if (state > 8) Back3.Stop();
    if (state > 7) Back2.Stop();
    if (state > 6) Back1.Stop();
    if (state > 5) Primary.Stop();
    if (state > 4) m_device.RestoreDisplayMode();
  }
  if (m_form_changed) Restore_Owner_Form();
  if (state > 3 && !DisableDirectDraw) {
    Log("TXDirectX.StopAll - Setting CoopLevel to normal");
    m_device.SetCooperativeLevel(DDSCL_NORMAL);
  }
  Free_Surface_List();
  m_active = false;
  // Both flags are reset before OnAfterStop runs, so the handler sees a stopped framework and may
  // start it again.
  m_start_state = 0;
  if (OutputControl) ++OutputControl->Invalidate_Count;
  Log("TXDirectX.StopAll - Done");
  if (OnAfterStop) OnAfterStop(*this);
  Frame("StopAll", false);
}

// Steps aside without stopping: the mode and the cooperative level go back to normal and the
// window is minimised, but the surfaces, the device and the start state are kept. ActivateAll is
// the counterpart.
void TXDirectX::DeActivateAll() {
  Frame("DeActivateAll", true);
  m_device.RestoreDisplayMode();
  if (m_start_state > 3 && !DisableDirectDraw) m_device.SetCooperativeLevel(DDSCL_NORMAL);
  if (OutputControl) ++OutputControl->Invalidate_Count;
  m_owner.Window_State = TXWindow_State::Minimised;
  m_device.Minimise_Window();
  Frame("DeActivateAll", false);
}

// Takes the display back after DeActivateAll. Failures of the level or the mode are logged and the
// method carries on; it neither throws nor changes the start state.
void TXDirectX::ActivateAll() {
  Frame("ActivateAll", true);
  const bool full_screen = IsFullScreen();
  if (!DisableDirectDraw && full_screen) {
    m_owner.Border = TXBorder_Style::None;
    m_owner.Stay_On_Top = true;
  }
  std::string message;
  if (full_screen) {
    std::uint32_t level =
        DDSCL_FULLSCREEN | DDSCL_ALLOWREBOOT | DDSCL_NOWINDOWCHANGES | DDSCL_EXCLUSIVE;
    if (SupportMultithreaded) level |= DDSCL_MULTITHREADED;
    if (HRESULT r = m_device.SetCooperativeLevel(level); !Succeeded(r)) {
      GetError(dxerrDirectDraw, "TXDirectX.StartAll - Setting DirectDraw coop level", message, r);
      Log("TXDirectX.ActivateAll - Error:" + message);
    }
  }
  TVideoModeInfo mode;
  GetCurrentVideoMode(mode);
  if (m_current_mode >= 0 && !mode.Windowed) {
    if (HRESULT r = m_device.SetDisplayMode(mode.Width, mode.Height, mode.BitCount);
        !Succeeded(r)) {
      GetError(dxerrDirectDraw, "TXDirectX.StartAll - Setting display mode", message, r);
      Log("TXDirectX.ActivateAll - Error:" + message);
    }
    if (!DisableDirectDraw && full_screen) m_owner.Window_State = TXWindow_State::Maximised;
  }
  UpdateOutputRect();
  // Comes last, because DirectDraw surfaces lost in a mode switch can be restored only when the
  // display is back in the mode they were made for.
  m_device.RestoreAllSurfaces();
  Frame("ActivateAll", false);
}

void TXDirectX::AppDeactivate() {
  // Changing the mode during a start can itself move the focus. Reacting would minimise the window
  // while the start is still using it.
  if (m_start_state == 1) {
    Log("TXDirectX.AppDeactivate - Ignoring");
    return;
  }
  Log("TXDirectX.AppDeactivate");
  m_has_focus = false;
  if (OnDeActivating) OnDeActivating(*this);
  // A windowed framework only notes the lost focus and tells its handler; the display is given
  // back in full screen alone.
  if (IsFullScreen()) DeActivateAll();
}

void TXDirectX::AppActivate() {
  if (m_start_state == 1) {
    Log("TXDirectX.AppActivate - Ignoring");
    return;
  }
  Log("TXDirectX.AppActivate");
  m_has_focus = true;
}

// Translates the waiting window events into focus changes and answers false once a quit was seen.
// The rest of the batch is still handled after a quit.
bool TXDirectX::Process_App_Events() {
  bool running = true;
  for (TDisplay_App_Event event : m_device.Poll_App_Events()) {
    switch (event) {
      case TDisplay_App_Event::Focus_Lost:
      case TDisplay_App_Event::Minimised:
        // Minimising often brings a focus loss with it. The flag lets the first of the two act and
        // drops the second, so OnDeActivating is called once.
        if (m_has_focus) AppDeactivate();
        break;
      case TDisplay_App_Event::Focus_Gained:
      case TDisplay_App_Event::Restored:
        if (!m_has_focus) AppActivate();
        break;
      case TDisplay_App_Event::Quit:
        running = false;
        break;
      case TDisplay_App_Event::Exposed:
        break;
    }
  }
  return running;
}

// Without an installed handler the answer is true, meaning that no idle work is left; a handler
// can change it through its second argument.
bool TXDirectX::Run_Idle() {
  bool done = true;
  if (m_idle_installed && OnIdle) OnIdle(*this, done);
  return done;
}

void TXDirectX::ExceptionHandler(const std::exception& error) {
  const bool content = dynamic_cast<const EDirectXContentError*>(&error) != nullptr;
  if (!ExceptionIgnore && m_form_changed) Restore_Owner_Form();
  if (OnException) OnException(*this);
  // A content error, or any error under ExceptionIgnore, ends here after the handler was told: the
  // framework keeps running and no box is shown.
  if (ExceptionIgnore || content) return;
  StopAll();
  // Shown after StopAll, when the normal desktop is back and an exclusive screen can no longer
  // cover the box.
  if (m_owner.Message_Box)
    m_owner.Message_Box(m_last_error + "\r" + error.what(), "Exception", 0x10);
}

// ---- COM objects and enumerations ----

void TXDirectX::GetCOM() {
  Frame("GetCOM", true);
  if (!m_device.Has_DirectDraw()) {
    TDriverInfo driver;
    GetCurrentDriver(driver);
    // A null GUID selects the primary display driver.
    if (Succeeded(m_device.DirectDrawCreateEx(driver.Has_GUID ? &driver.GUID : nullptr))) {
      m_device.SetCooperativeLevel(DDSCL_NORMAL);
      m_hardware_caps = DDCAPS{};
      m_emulation_caps = DDCAPS{};
      // Has to be read before GetVideoModes, which looks in these capabilities to see whether the
      // driver can render in a window.
      m_device.GetCaps(m_hardware_caps, m_emulation_caps);
    }
  }
  Log("TXDirectX.GetCOM - Direct3D");
  // Direct3D is queried from the DirectDraw object, so it cannot be had without one.
  if (m_device.Has_DirectDraw() && !m_device.Has_Direct3D()) m_device.QueryDirect3D();
  Log("TXDirectX.GetCOM - DirectInput");
  if (!m_device.Has_DirectInput()) m_device.DirectInputCreateEx();
  if (!DisableDirectSound) {
    Log("TXDirectX.GetCOM - DirectSound");
    if (!m_device.Has_DirectSound()) m_device.DirectSoundCreate();
  }
  GetD3DDevices();
  GetVideoModes();
  Frame("GetCOM", false);
}

void TXDirectX::ReleaseCOM() {
  Frame("ReleaseCOM", true);
  if (m_device.Has_DirectDraw()) m_device.ReleaseDirectDraw();
  m_device.ReleaseDirect3D();
  m_device.ReleaseDirectInput();
  m_device.ReleaseDirectSound();
  Frame("ReleaseCOM", false);
}

void TXDirectX::GetDrivers() {
  Frame("GetDrivers", true);
  m_drivers.clear();
  for (const TDisplay_Driver_Record& r : m_device.DirectDrawEnumerateEx(7)) {
    TDriverInfo info{r.GUID, r.Has_GUID, r.Description, r.Name};
    bool accept = true;
    // The handler may turn a driver down; a refused one is not listed, and later drivers move up
    // in the index.
    if (OnAcceptDriver) OnAcceptDriver(*this, info, accept);
    if (accept) m_drivers.push_back(info);
  }
  if (OnUpdateDriver) OnUpdateDriver(*this);
  SetDriver(0);
  Frame("GetDrivers", false);
}

void TXDirectX::SetDriver(int index) {
  Frame("SetDriver", true);
  // An unchanged index or one outside the list is ignored. A real change throws away the
  // interfaces and lists of the old driver and builds them again for the new one.
  if (index != m_current_driver && index >= 0 && index < GetDriverCount()) {
    m_current_driver = index;
    ReleaseCOM();
    GetCOM();
  }
  Frame("SetDriver", false);
}

void TXDirectX::GetCurrentDriver(TDriverInfo& info) const {
  // With no driver selected (-1) the answer is a default record instead of a read outside the
  // list.
  info = m_current_driver >= 0 ? m_drivers[m_current_driver] : TDriverInfo{};
}

void TXDirectX::GetDriverText(int index, std::string& text) const {
  text.clear();
  if (index >= 0 && index < GetDriverCount())
    text = m_drivers[index].Name + ", " + m_drivers[index].Description;
}

void TXDirectX::GetVideoModes() {
  Frame("GetVideoModes", true);
  m_modes.clear();
  // Reset to -1 so that SetVideoMode(0) below is seen as a change and not skipped as the current
  // mode.
  m_current_mode = -1;
  if (!m_device.Has_DirectDraw()) {
    Frame("GetVideoModes", false);
    return;
  }
  DDSURFACEDESC2 desktop;
  m_device.GetDisplayMode(desktop);
  // The windowed entry describes the present desktop. It is added before the full-screen modes, so
  // when it is kept it has index 0 and becomes the default choice.
  TVideoModeInfo windowed{true, static_cast<int>(desktop.dwWidth),
                          static_cast<int>(desktop.dwHeight),
                          static_cast<int>(desktop.ddpfPixelFormat.dwRGBBitCount), desktop};
  bool keep =
      (m_hardware_caps.dwCaps2 & DDCAPS2_CANRENDERWINDOWED) && dxVideoMode != dxvmOnlyFullScreen;
  if (keep && OnAcceptVideoMode) OnAcceptVideoMode(*this, windowed, keep);
  if (keep) m_modes.push_back(windowed);
  if (dxVideoMode != dxvmOnlyWindowed) {
    std::vector<DDSURFACEDESC2> modes;
    m_device.EnumDisplayModes(modes);
    for (const DDSURFACEDESC2& d : modes) {
      TVideoModeInfo mode{false, static_cast<int>(d.dwWidth), static_cast<int>(d.dwHeight),
                          static_cast<int>(d.ddpfPixelFormat.dwRGBBitCount), d};
      bool accept = true;
      if (OnAcceptVideoMode) OnAcceptVideoMode(*this, mode, accept);
      if (accept) m_modes.push_back(mode);
    }
  }
  m_last_full_screen_mode = -1;
  SetVideoMode(0);
  if (OnUpdateVideoMode) OnUpdateVideoMode(*this);
  Frame("GetVideoModes", false);
}

void TXDirectX::SetVideoMode(int index) {
  Frame("SetVideoMode", true);
  if (index == m_current_mode) return;
  const bool was_active = m_active;
  // A running framework is stopped before the index changes and started afterwards, because its
  // surfaces, viewport and form style belong to the old mode.
  if (was_active) StopAll();
  if (index >= 0 && index < GetVideoModesCount()) {
    m_current_mode = index;
    // Remembers the latest full-screen choice separately, so it is still known after a switch to a
    // window.
    if (IsFullScreen()) m_last_full_screen_mode = index;
  }
  if (was_active) StartAll();
  Frame("SetVideoMode", false);
}

void TXDirectX::GetCurrentVideoMode(TVideoModeInfo& info) const {
  info = m_current_mode >= 0 ? m_modes[m_current_mode] : TVideoModeInfo{};
}

void TXDirectX::GetVideoModeText(int index, std::string& text) const {
  text.clear();
  if (index < 0 || index >= GetVideoModesCount()) return;
  const TVideoModeInfo& m = m_modes[index];
  // A full-screen mode reads as width, height and colour depth, for instance "640 x 480 x 16".
  text = m.Windowed ? WindowedText
                    : std::to_string(m.Width) + " x " + std::to_string(m.Height) + " x " +
                          std::to_string(m.BitCount);
}

bool TXDirectX::IsFullScreen() const {
  if (m_modes.empty()) return false;
  // With no mode selected the first entry decides; an empty list was answered above and counts as
  // windowed.
  return !m_modes[m_current_mode >= 0 ? m_current_mode : 0].Windowed;
}

void TXDirectX::GetD3DDevices() {
  if (!m_device.Has_Direct3D()) return;
  Frame("GetD3DDevices", true);
  m_devices.clear();
  m_current_device = -1;
  std::vector<TDisplay_Device_Record> records;
  m_device.EnumDevices(records);
  for (const TDisplay_Device_Record& r : records) {
    // A device counts as hardware when it rasterises in hardware, even if the processor still
    // transforms the vertices. Start_Direct3D bases its choice of memory on this flag.
    Td3dDeviceInfo info{r.GUID, r.Description, r.Name, r.Desc,
                        (r.Desc.dwDevCaps & D3DDEVCAPS_HWRASTERIZATION) != 0};
    bool accept = true;
    if (OnAcceptD3DDevice) OnAcceptD3DDevice(*this, info, accept);
    if (accept) m_devices.push_back(info);
  }
  SetD3DDevice(0);
  if (OnUpdateD3DDevice) OnUpdateD3DDevice(*this);
  Frame("GetD3DDevices", false);
}

void TXDirectX::SetD3DDevice(int index) {
  Frame("SetD3DDevice", true);
  if (index != m_current_device && index >= 0 && index < GetD3DDevicesCount())
    m_current_device = index;
  Td3dDeviceInfo info;
  GetCurrentD3DDevice(info);
  // The depth formats depend on the device, so they are listed anew here, even when the index was
  // refused or unchanged.
  GetZBuffers(info);
  Frame("SetD3DDevice", false);
}

void TXDirectX::GetCurrentD3DDevice(Td3dDeviceInfo& info) const {
  info = m_current_device >= 0 ? m_devices[m_current_device] : Td3dDeviceInfo{};
}

void TXDirectX::GetD3DDeviceInfo(int index, Td3dDeviceInfo& info) const {
  info = index >= 0 && index < GetD3DDevicesCount() ? m_devices[index] : Td3dDeviceInfo{};
}

void TXDirectX::GetD3DDeviceText(int index, std::string& text) const {
  text.clear();
  if (index >= 0 && index < GetD3DDevicesCount())
    text = m_devices[index].Name + ", " + m_devices[index].Description;
}

void TXDirectX::GetZBuffers(const Td3dDeviceInfo& device) {
  if (!m_device.Has_Direct3D()) return;
  Frame("GetZBuffers", true);
  m_zbuffers.clear();
  // Cleared together with the list, since an old index could point past the formats of the new
  // device.
  m_current_zbuffer = -1;
  m_device.EnumZBufferFormats(device.GUID, m_zbuffers);
  SetZBuffer(0);
  if (OnUpdateZBuffer) OnUpdateZBuffer(*this);
  Frame("GetZBuffers", false);
}

void TXDirectX::SetZBuffer(int index) {
  if (index != m_current_zbuffer && index >= 0 && index < GetZBuffersCount())
    m_current_zbuffer = index;
}

void TXDirectX::GetZBufferInfo(int index, DDPIXELFORMAT& format) const {
  format = index >= 0 && index < GetZBuffersCount() ? m_zbuffers[index] : DDPIXELFORMAT{};
}

void TXDirectX::GetZBufferText(int index, std::string& text) const {
  DDPIXELFORMAT f;
  GetZBufferInfo(index, f);
  // The bit count includes the stencil, so a 32-bit format with 8 stencil bits reads "Z Buffer
  // Depth:24, Stencil Depth:8".
  text = "Z Buffer Depth:" + std::to_string(f.dwRGBBitCount - f.dwStencilBitDepth) +
         ", Stencil Depth:" + std::to_string(f.dwStencilBitDepth);
}

// ---- Surface creation helpers ----

HRESULT TXDirectX::Create3DSurface(bool system_memory, bool video_memory, int& surface, int height,
                                   int width) {
  // Height comes before width in the parameters, and swapped arguments would still compile. The
  // result code is returned, not thrown, so that Start_Direct3D can retry in other memory.
  DDSURFACEDESC2 desc;
  InitSurfaceDesc(desc, DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH,
                  DDSCAPS_3DDEVICE | DDSCAPS_OFFSCREENPLAIN);
  if (system_memory) desc.dwCaps |= DDSCAPS_SYSTEMMEMORY;
  if (video_memory) desc.dwCaps |= DDSCAPS_VIDEOMEMORY;
  desc.dwHeight = static_cast<std::uint32_t>(height);
  desc.dwWidth = static_cast<std::uint32_t>(width);
  return m_device.CreateSurface(desc, surface);
}

HRESULT TXDirectX::CreateZSurface(bool system_memory, bool video_memory, int& surface, int height,
                                  int width, const DDPIXELFORMAT& format) {
  DDSURFACEDESC2 desc;
  InitSurfaceDesc(desc, DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH | DDSD_PIXELFORMAT, DDSCAPS_ZBUFFER);
  if (system_memory) desc.dwCaps |= DDSCAPS_SYSTEMMEMORY;
  if (video_memory) desc.dwCaps |= DDSCAPS_VIDEOMEMORY;
  desc.dwHeight = static_cast<std::uint32_t>(height);
  desc.dwWidth = static_cast<std::uint32_t>(width);
  desc.ddpfPixelFormat = format;
  // Returned for the same reason: Start_ZBuffer answers a failure by trying another depth format.
  return m_device.CreateSurface(desc, surface);
}

void TXDirectX::CreatePalette(const std::array<PALETTEENTRY, 256>& entries, int& palette) {
  constexpr std::uint32_t eight_bit_initialised_all_256 = 0x4C;
  if (HRESULT r = m_device.CreatePalette(eight_bit_initialised_all_256, entries.data(), palette);
      !Succeeded(r))
    MakeError(dxerrDirectDraw, "TDirectDraw.CreatePalette", r);
}

void TXDirectX::CreateClipper(int& clipper) {
  if (HRESULT r = m_device.CreateClipper(clipper); !Succeeded(r))
    MakeError(dxerrDirectDraw, "TDirectDraw.CreateClipper", r);
}

// ---- Output geometry and per-frame operations ----

void TXDirectX::UpdateOutputRect() {
  TVideoModeInfo mode;
  GetCurrentVideoMode(mode);
  if (IsFullScreen()) {
    // In full screen both rectangles start at 0,0 and span the mode.
    m_output_rect = m_client_rect = D3DRECT{0, 0, mode.Width, mode.Height};
    return;
  }
  const TXOwner_Form& out = OutputControl ? *OutputControl : m_owner;
  m_client_rect = D3DRECT{0, 0, static_cast<std::int32_t>(m_device.Client_Width),
                          static_cast<std::int32_t>(m_device.Client_Height)};
  // In a window the client size is moved to the form's place: a form at 100,50 with a 640 x 480
  // client area gives 100,50 to 740,530.
  m_output_rect =
      D3DRECT{out.Left, out.Top, out.Left + m_client_rect.x2, out.Top + m_client_rect.y2};
}

void TXDirectX::ClearViewport(D3DCOLOR colour) {
  const std::int32_t x = static_cast<std::int32_t>(m_viewport.dwX);
  const std::int32_t y = static_cast<std::int32_t>(m_viewport.dwY);
  // The viewport stores an origin and a size, while the clear wants two corners, so the size is
  // added to the origin.
  ClearRecViewPort(colour, {D3DRECT{x, y, x + static_cast<std::int32_t>(m_viewport.dwWidth),
                                    y + static_cast<std::int32_t>(m_viewport.dwHeight)}});
}

void TXDirectX::ClearRecViewPort(D3DCOLOR colour, const std::vector<D3DRECT>& rects) {
  if (!m_active) return;
  // The depth flag is passed only with a z buffer in use, because Direct3D refuses to clear one
  // that is not attached. Depth is cleared to 1.0, the far end, so whatever is drawn next passes
  // the test.
  const std::uint32_t flags = D3DCLEAR_TARGET | (UseZBuffer ? D3DCLEAR_ZBUFFER : 0);
  if (HRESULT r = m_device.Clear(rects, flags, colour, 1.0f, 0); !Succeeded(r))
    MakeError(dxerrDirect3D, "TDirect3D.ClearRecViewPort", r);
}

void TXDirectX::Flip() {
  if (!m_active) return;
  // Repeats the flip while the device reports that it is still drawing, so the caller waits here
  // until the flip was accepted or failed for another reason.
  while (!NotStillDrawing(m_device.Flip())) {
  }
}

// Shows the finished picture: full screen swaps the chain, while a window has no chain and copies
// the render target to the primary.
void TXDirectX::Flip3D() {
  if (!m_active) return;
  if (IsFullScreen())
    Flip();
  else
    m_device.Blt(Primary.Surface(), m_render_target->Surface());
}

void TXDirectX::SetTransform_World(const D3DMATRIX& matrix) {
  m_device.SetTransform(D3DTRANSFORMSTATE_WORLD, matrix);
}

void TXDirectX::SetTransform_View(const D3DVECTOR& from, const D3DVECTOR& at, const D3DVECTOR& up) {
  D3DMATRIX view = Identity_Matrix();
  SetViewMatrix(view, from, at, up);
  m_device.SetTransform(D3DTRANSFORMSTATE_VIEW, view);
}

void TXDirectX::SetTransform_Projection(float fov, float near_plane, float far_plane) {
  D3DMATRIX projection = Identity_Matrix();
  // Height over width, 0.75 for 640 x 480. A viewport that has no width yet gives 1 and avoids a
  // division by zero.
  const float aspect = m_viewport.dwWidth ? static_cast<float>(m_viewport.dwHeight) /
                                                static_cast<float>(m_viewport.dwWidth)
                                          : 1.0f;
  SetProjectionMatrix(projection, fov, aspect, near_plane, far_plane);
  m_device.SetTransform(D3DTRANSFORMSTATE_PROJECTION, projection);
}

void TXDirectX::SetMaterial(float dr, float dg, float db, float ar, float ag, float ab, float sr,
                            float sg, float sb, float er, float eg, float eb, float power) {
  D3DMATERIAL7 m;
  // The thirteen numbers are taken as diffuse, ambient, specular and emissive colours, then the
  // power; alpha is fixed at 1 in all four.
  m.diffuse = {dr, dg, db, 1};
  m.ambient = {ar, ag, ab, 1};
  m.specular = {sr, sg, sb, 1};
  m.emissive = {er, eg, eb, 1};
  m.power = power;
  m_device.SetMaterial(m);
}

void TXDirectX::Set_Render_State(D3DRENDERSTATETYPE state, std::uint32_t value) {
  m_device.SetRenderState(state, value);
}

// Puts a new device into a known state; Start_Direct3D calls it as its last step. Blending is off,
// but both factors are ONE, so switching on ALPHABLENDENABLE alone adds colours.
void TXDirectX::SetRender_Default() {
  Set_Render_State(D3DRENDERSTATE_ALPHABLENDENABLE, 0);
  Set_Render_State(D3DRENDERSTATE_DESTBLEND, D3DBLEND_ONE);
  Set_Render_State(D3DRENDERSTATE_SRCBLEND, D3DBLEND_ONE);
  SetRender_AlphaTest(false);
  SetRender_Ambient(0);
  SetRender_ZEnable(UseZBuffer);
  SetRender_Specular(false);
  SetRender_AntiAlias(0);
  SetRender_ShadeMode(D3DSHADE_GOURAUD);
  SetRender_FillMode(D3DFILL_SOLID);
  // Triangles whose corners run counter-clockwise on screen are dropped, so front faces have to be
  // wound clockwise.
  SetRender_CullMode(D3DCULL_CCW);
  SetRender_ColorKeyEnable(false);
  SetRender_Dither(false);
  SetRender_TexturePerspective(true);
}

// Source comes before destination in the parameters. Both factors are written even when blending
// is switched off, so they replace the earlier pair.
void TXDirectX::SetRender_Blend(bool enable, D3DBLEND source, D3DBLEND destination) {
  Set_Render_State(D3DRENDERSTATE_ALPHABLENDENABLE, enable);
  Set_Render_State(D3DRENDERSTATE_DESTBLEND, destination);
  Set_Render_State(D3DRENDERSTATE_SRCBLEND, source);
}
void TXDirectX::SetRender_AlphaTest(bool enable) {
  Set_Render_State(D3DRENDERSTATE_ALPHATESTENABLE, enable);
}
void TXDirectX::SetRender_Ambient(D3DCOLOR colour) {
  Set_Render_State(D3DRENDERSTATE_AMBIENT, colour);
}
void TXDirectX::SetRender_ZEnable(bool enable) {
  Set_Render_State(D3DRENDERSTATE_ZENABLE, enable);
}
void TXDirectX::SetRender_Specular(bool enable) {
  Set_Render_State(D3DRENDERSTATE_SPECULARENABLE, enable);
}
void TXDirectX::SetRender_AntiAlias(std::uint32_t value) {
  Set_Render_State(D3DRENDERSTATE_ANTIALIAS, value);
}
void TXDirectX::SetRender_ShadeMode(D3DSHADEMODE mode) {
  Set_Render_State(D3DRENDERSTATE_SHADEMODE, mode);
}
void TXDirectX::SetRender_FillMode(D3DFILLMODE mode) {
  Set_Render_State(D3DRENDERSTATE_FILLMODE, mode);
}
void TXDirectX::SetRender_CullMode(D3DCULL mode) {
  Set_Render_State(D3DRENDERSTATE_CULLMODE, mode);
}
void TXDirectX::SetRender_ColorKeyEnable(bool enable) {
  Set_Render_State(D3DRENDERSTATE_COLORKEYENABLE, enable);
}
void TXDirectX::SetRender_Dither(bool enable) {
  Set_Render_State(D3DRENDERSTATE_DITHERENABLE, enable);
}
void TXDirectX::SetRender_TexturePerspective(bool enable) {
  Set_Render_State(D3DRENDERSTATE_TEXTUREPERSPECTIVE, enable);
}

void TXDirectX::EnableLight(int index) {
  m_device.LightEnable(index, true);
}
void TXDirectX::DisableLight(int index) {
  m_device.LightEnable(index, false);
}

void TXDirectX::SetLight(int index, const D3DLIGHT7& light) {
  m_device.SetLight(index, light);
  // A Direct3D 7 light stays dark after SetLight until it is enabled, so the two calls are joined
  // here.
  EnableLight(index);
}

void TXDirectX::SetDirectionalLight(int index, const D3DVECTOR& direction, float dr, float dg,
                                    float db, float ar, float ag, float ab, float sr, float sg,
                                    float sb) {
  D3DLIGHT7 light;
  light.dltType = D3DLIGHT_DIRECTIONAL;
  light.dcvDiffuse = {dr, dg, db, 0};
  light.dcvAmbient = {ar, ag, ab, 0};
  light.dcvSpecular = {sr, sg, sb, 0};
  // The direction points the way the light travels, away from its source. A directional light has
  // no position or range, so those fields are left alone.
  light.dvDirection = direction;
  SetLight(index, light);
}

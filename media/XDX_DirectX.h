// TXDirectX: the framework component through which the game reaches the
// display device: its properties, the driver, mode, device and z-buffer
// lists, the start and stop sequences with their states and engine log,
// activation, transforms, lights, material, clear and present, and the
// surface list through which every surface and texture is made.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Game_Exceptions.h"
#include "media/XDX_Components.h"
#include "media/XDX_Surface_Types.h"
#include "media/XDX_Surfaces.h"
#include "platform/Display_Device.h"

// The framework's error: the context text, "\r" and the name of the code.
class EDirectXError : public EGame_Error {
 public:
  using EGame_Error::EGame_Error;
};
// A framework error caused by content (a picture, model or sound that is
// missing or cannot be read): logged and raised, but the device runs on.
class EDirectXContentError : public EDirectXError {
 public:
  using EDirectXError::EDirectXError;
};

enum TdxLogging { dxlogNone, dxlogError, dxlogAll };
enum TdxCoopLevel { dxclAlwaysExclusive, dxclNeverExclusive, dxclAuto };
enum TdxVideoMode { dxvmOnlyWindowed, dxvmOnlyFullScreen, dxvmAuto };

// Which table names a result code: 0 none, 1 DirectDraw, 2 DirectSound,
// 3 DirectInput, 4 Direct3D.
enum TdxErrorKind {
  dxerrNone = 0,
  dxerrDirectDraw = 1,
  dxerrDirectSound = 2,
  dxerrDirectInput = 3,
  dxerrDirect3D = 4
};
// Our sentence for a result code in the given table.
std::string DirectX_Result_Text(int kind, HRESULT code);

struct TDriverInfo {
  TDisplay_GUID GUID{};
  bool Has_GUID = false;  // false: the primary display driver (a null GUID pointer)
  std::string Description;
  std::string Name;
};

struct TVideoModeInfo {
  bool Windowed = false;
  int Width = 0, Height = 0, BitCount = 0;
  DDSURFACEDESC2 Desc;
};

struct Td3dDeviceInfo {
  TDisplay_GUID GUID{};
  std::string Description;
  std::string Name;
  D3DDEVICEDESC7 Desc;
  bool Hardware = false;
};

// One entry of the surface list: the basic surface it holds and how it came
// to be. An entry shared by several callers (the same name asked again)
// counts them; it is freed with its last user.
struct TSurfaceContainer {
  std::unique_ptr<TXDirectDrawBasicSurface> Surface;
  std::string Name;         // the image file name, or "Empty-" and a number
  bool HasAlpha = false;    // made with an alpha format
  bool OwnsSurface = true;  // false for a level taken from a parent's mip-map chain
  int Parent = 0;           // the parent texture's device surface, 0 for none
  int Index = 0;            // its own index in the list (from 1)
  int Users = 1;
};

class TXDirectX {
 public:
  using TNotify = std::function<void(TXDirectX&)>;
  using TIdle = std::function<void(TXDirectX&, bool& done)>;
  template <typename T>
  using TAccept = std::function<void(TXDirectX&, const T&, bool& accept)>;

  // A second framework on the same owner is refused with a message box; the
  // refused one stays without device and defaults.
  TXDirectX(TXOwner_Form& owner, TDisplay_Device& device);
  ~TXDirectX();
  TXDirectX(const TXDirectX&) = delete;
  TXDirectX& operator=(const TXDirectX&) = delete;

  // ---- Published properties ----
  std::string Name = "DirectX";
  bool AutoStart = false;
  bool DisableDirectDraw = false;
  bool DisableDirect3D = true;
  bool DisableDirectSound = true;
  bool DisableDirectInput = true;
  bool ExceptionIgnore = false;
  std::string LogFile = "Log.log";
  TdxLogging LogType = dxlogNone;
  TIdle OnIdle;
  TNotify OnActivating, OnException, OnDeActivating, OnBeforeStart, OnAfterStart, OnAfterStop;
  TAccept<TVideoModeInfo> OnAcceptVideoMode;
  TAccept<TDriverInfo> OnAcceptDriver;
  TAccept<Td3dDeviceInfo> OnAcceptD3DDevice;
  std::function<void(TXDirectX&, const DDPIXELFORMAT&)> OnAcceptZBuffer;
  TNotify OnUpdateVideoMode, OnUpdateDriver, OnUpdateD3DDevice, OnUpdateZBuffer;
  bool AlwaysStopOnDeActivating = true;
  std::string PathImages = "images\\", AltImagePath = "images\\";
  std::string Path3DxFiles = "xfiles\\", AltPath3DxFiles = "xfiles\\";
  std::string PathWaves = "waves\\";
  TdxCoopLevel dxCoopLevel = dxclAuto;
  TdxVideoMode dxVideoMode = dxvmAuto;
  float vpMinZ = 0.0f, vpMaxZ = 1.0f;
  bool UseZBuffer = false;
  TXOwner_Form* OutputControl = nullptr;
  bool UsingAntiAliasing = false;
  std::string WindowedText = "Windowed";
  bool SupportMultithreaded = false;
  // The program's folder, where LogFile lies (the executable's folder unless set).
  std::string Program_Folder;

  bool HasFocus() const { return m_has_focus; }
  bool Active() const { return m_active; }
  int Backsurfaces() const { return m_back_surfaces; }
  void SetBackSurfaces(int count);
  bool IdleEnabled() const { return m_idle_enabled; }
  void SetIdle(bool enabled);
  D3DCOLOR ColorKey() const { return m_color_key; }
  void SetColorKey(D3DCOLOR colour);

  // ---- State other parts read ----
  int StartState() const { return m_start_state; }
  // The state a failed start reached before its teardown; 0 after a success.
  int FailedStartState() const { return m_failed_start_state; }
  TDisplay_Device& Device() const { return m_device; }
  bool Device_Created() const { return m_device_created; }
  const D3DVIEWPORT7& Viewport() const { return m_viewport; }
  bool AlphaTest() const { return m_alpha_test; }
  bool Hardware() const { return m_hardware; }
  TXDirectDrawBasicSurface Primary, Back1, Back2, Back3;
  TXDirectDrawBasicSurface& RenderTarget() { return *m_render_target; }
  const std::string& LastError() const { return m_last_error; }
  bool Idle_Installed() const { return m_idle_installed; }
  std::uint32_t Start_Ticks() const { return m_start_ticks; }
  TXOwner_Form& Owner() const { return m_owner; }

  // ---- Lifecycle and application hooks ----
  void Loaded();
  void StartAll();
  void StopAll();
  void DeActivateAll();
  void ActivateAll();
  void AppDeactivate();
  void AppActivate();
  void ExceptionHandler(const std::exception& error);
  // Hands the window system's focus and minimise events to AppActivate and
  // AppDeactivate; false when the window was asked to close.
  bool Process_App_Events();
  // One pass of the application's idle loop: the idle handler when installed.
  // Returns its Done flag (true without a handler).
  bool Run_Idle();

  // ---- COM objects and enumerations ----
  void GetCOM();
  void ReleaseCOM();
  void GetDrivers();
  void SetDriver(int index);
  void GetCurrentDriver(TDriverInfo& info) const;
  int GetDriverCount() const { return static_cast<int>(m_drivers.size()); }
  void GetDriverText(int index, std::string& text) const;
  int CurrentDriver() const { return m_current_driver; }
  void GetVideoModes();
  void SetVideoMode(int index);
  void GetCurrentVideoMode(TVideoModeInfo& info) const;
  int GetVideoModesCount() const { return static_cast<int>(m_modes.size()); }
  void GetVideoModeText(int index, std::string& text) const;
  int CurrentVideoMode() const { return m_current_mode; }
  int LastFullScreenMode() const { return m_last_full_screen_mode; }
  bool IsFullScreen() const;
  void GetD3DDevices();
  void SetD3DDevice(int index);
  void GetCurrentD3DDevice(Td3dDeviceInfo& info) const;
  int GetD3DDevicesCount() const { return static_cast<int>(m_devices.size()); }
  void GetD3DDeviceInfo(int index, Td3dDeviceInfo& info) const;
  void GetD3DDeviceText(int index, std::string& text) const;
  void GetZBuffers(const Td3dDeviceInfo& device);
  void SetZBuffer(int index);
  int GetZBuffersCount() const { return static_cast<int>(m_zbuffers.size()); }
  void GetZBufferInfo(int index, DDPIXELFORMAT& format) const;
  void GetZBufferText(int index, std::string& text) const;
  int CurrentZBuffer() const { return m_current_zbuffer; }
  const std::vector<DDPIXELFORMAT>& TextureFormats() const { return m_texture_formats; }

  // ---- The surface list (slots keep their index while their surface lives) ----
  // The one way surfaces and textures enter the list; raises EDirectXError
  // (EDirectXContentError when a picture cannot be found or read). The
  // result is the entry's index; an existing entry of the same name (any
  // letter case) is shared unless `ignore_duplicates`, and counted once more.
  int CreateNewSurface(const std::string& file_name, Td3dTextr flags, int width, int height,
                       int bits, D3DCOLOR color_key, int stage, TdxMemoryType memory_type,
                       TddSurfaceDimension dimension, TdxSurfaceType type, int parent_surface,
                       int mip_map_count, bool ignore_duplicates);
  int m_Add_Surface(std::unique_ptr<TSurfaceContainer> entry);
  // One user fewer; the entry is freed with its last user.
  void DestroySurface(int index);
  TSurfaceContainer* GetSurface(int index) const;
  int GetSurfaceIndex(const std::string& name) const;
  TSurfaceContainer* GetSurfaceByName(const std::string& name) const;
  TXDirectDrawBasicSurface* GetSurface2(const std::string& name) const;
  int GetSurfaceIDDS(int index) const;  // the device surface id, 0 for none
  int GetSurfaceIDDSByName(const std::string& name) const;
  int Surface_Count() const;  // slots, empty ones included
  // Counts the lists made by StartAll: an index kept from an earlier list
  // does not name an entry of this one.
  unsigned Surface_List_Generation() const { return m_surface_list_generation; }
  void GetTextureFormats();
  int GetTextureFormatsCount() const;
  bool GetTextureFormat(int index, DDPIXELFORMAT& format) const;
  int FindTextureFormat(bool palettized, bool alpha, int bits);

  // ---- Surface creation helpers ----
  HRESULT Create3DSurface(bool system_memory, bool video_memory, int& surface, int height,
                          int width);
  HRESULT CreateZSurface(bool system_memory, bool video_memory, int& surface, int height, int width,
                         const DDPIXELFORMAT& format);

  // ---- Output geometry and per-frame operations ----
  void UpdateOutputRect();
  int GetOutputWidth() const { return m_output_rect.x2 - m_output_rect.x1; }
  int GetOutputHeight() const { return m_output_rect.y2 - m_output_rect.y1; }
  const D3DRECT& ClientRect() const { return m_client_rect; }
  void ClearViewport(D3DCOLOR colour);
  void ClearRecViewPort(D3DCOLOR colour, const std::vector<D3DRECT>& rects);
  void Flip();
  void Flip3D();
  void SetTransform_World(const D3DMATRIX& matrix);
  void SetTransform_View(const D3DVECTOR& from, const D3DVECTOR& at, const D3DVECTOR& up);
  void SetTransform_Projection(float fov, float near_plane, float far_plane);
  void SetMaterial(float dr, float dg, float db, float ar, float ag, float ab, float sr, float sg,
                   float sb, float er, float eg, float eb, float power);
  void SetRender_Default();
  void SetRender_Blend(bool enable, D3DBLEND source, D3DBLEND destination);
  void SetRender_AlphaTest(bool enable);
  void SetRender_Ambient(D3DCOLOR colour);
  void SetRender_ZEnable(bool enable);
  void SetRender_Specular(bool enable);
  void SetRender_AntiAlias(std::uint32_t value);
  void SetRender_ShadeMode(D3DSHADEMODE mode);
  void SetRender_FillMode(D3DFILLMODE mode);
  void SetRender_CullMode(D3DCULL mode);
  void SetRender_ColorKeyEnable(bool enable);
  void SetRender_Dither(bool enable);
  void SetRender_TexturePerspective(bool enable);
  void EnableLight(int index);
  void DisableLight(int index);
  void SetLight(int index, const D3DLIGHT7& light);
  void SetDirectionalLight(int index, const D3DVECTOR& direction, float dr, float dg, float db,
                           float ar, float ag, float ab, float sr, float sg, float sb);

  // ---- Errors and the log ----
  void GetError(int kind, const std::string& text, std::string& message, HRESULT code) const;
  // Logs the message (unless dxlogNone), stops the framework unless
  // ExceptionIgnore, keeps it as the last error and raises it.
  [[noreturn]] void MakeError(int kind, const std::string& text, HRESULT code);
  // The same for an error that content caused: logged and raised, the device
  // runs on.
  [[noreturn]] void MakeContentError(int kind, const std::string& text, HRESULT code);
  // Appends one line to the engine log; never raises (a missing folder is
  // made, a line that cannot be written is dropped).
  void WriteLog(const std::string& text);
  // WriteLog with dxlogAll only.
  void Log(const std::string& text);

 private:
  void Frame(const char* operation, bool start);
  void Fail_Start(int state, int kind, const std::string& text, HRESULT code);
  void Start_DirectDraw(bool exclusive);
  void Start_Back_Buffers(bool exclusive);
  void Start_Direct3D(bool exclusive);
  void Start_ZBuffer(bool full_screen);
  void Start_Sound_And_Input();
  void Start_Components();
  void Stop_Components();
  bool Component_Enabled(const TXComponent& component) const;
  void Restore_Owner_Form();
  void Install_Idle(bool installed) { m_idle_installed = installed; }
  void Set_Render_State(D3DRENDERSTATETYPE state, std::uint32_t value);
  std::string Log_Path() const;
  void Free_Surface_Entry(int index);
  void Free_Surface_List();

  TXOwner_Form& m_owner;
  TDisplay_Device& m_device;
  bool m_refused = false;  // a second framework on the owner
  bool m_has_focus = true;
  bool m_active = false;
  int m_back_surfaces = 0;
  bool m_idle_enabled = false;
  bool m_idle_installed = false;
  D3DCOLOR m_color_key = 0;
  int m_start_state = 0;
  int m_failed_start_state = 0;
  bool m_form_changed = false;
  int m_saved_left = 0, m_saved_top = 0, m_saved_width = 0, m_saved_height = 0;
  std::vector<TDriverInfo> m_drivers;
  std::vector<TVideoModeInfo> m_modes;
  std::vector<Td3dDeviceInfo> m_devices;
  std::vector<DDPIXELFORMAT> m_zbuffers;
  std::vector<DDPIXELFORMAT> m_texture_formats;
  bool m_has_texture_formats = false;
  // Slot n - 1 holds entry n; an empty slot is null.
  std::vector<std::unique_ptr<TSurfaceContainer>> m_surface_list;
  bool m_has_surface_list = false;
  unsigned m_surface_list_generation = 0;
  int m_current_driver = -1, m_current_mode = -1, m_current_device = -1, m_current_zbuffer = -1;
  int m_last_full_screen_mode = -1;
  std::uint32_t m_start_ticks = 0;
  DDCAPS m_hardware_caps, m_emulation_caps, m_device_caps;
  bool m_hardware = false;
  bool m_alpha_test = false;
  bool m_device_created = false;
  int m_zbuffer = 0;
  D3DVIEWPORT7 m_viewport;
  D3DRECT m_output_rect, m_client_rect;
  TXDirectDrawBasicSurface* m_render_target = &Back1;
  std::string m_last_error;
};

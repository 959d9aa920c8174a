// The display device: one object that answers the DirectDraw, Direct3D and
// DirectInput calls of the framework in their DirectX 7 shape. This class
// keeps the device's whole state and is itself the null backend (no window,
// nothing drawn); the recording and the SDL/OpenGL backends derive from it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Display_Types.h"

struct TDisplay_Driver_Record {
  bool Has_GUID = false;  // false for the primary display driver
  TDisplay_GUID GUID{};
  std::string Description;
  std::string Name;
};

struct TDisplay_Device_Record {
  TDisplay_GUID GUID{};
  std::string Description;
  std::string Name;
  D3DDEVICEDESC7 Desc;
};

// What the window system told the application since the last poll.
// Exposed: the window's contents were lost and must be drawn again.
enum class TDisplay_App_Event { Focus_Gained, Focus_Lost, Minimised, Restored, Quit, Exposed };

enum class TDisplay_Input_Kind { Mouse = 0, Keyboard = 1, Joystick = 2 };

struct TDisplay_Mouse_State {
  std::int32_t lX = 0, lY = 0, lZ = 0;
  std::array<std::uint8_t, 4> rgbButtons{};
};

struct TDisplay_Joystick_State {
  std::int32_t lX = 0, lY = 0, lZ = 0;
  std::array<std::uint8_t, 32> rgbButtons{};
};

// One surface the device made: its size, what it was made as and its
// pixels in its own format, rows from the top. Z-buffers hold no pixels.
struct TDisplay_Surface {
  bool Used = false;
  std::uint32_t Caps = 0;
  std::uint32_t Width = 0, Height = 0;
  int Attached_Z = 0;  // id of the attached z-buffer, 0 for none
  DDPIXELFORMAT Format;
  std::uint32_t Pitch = 0;           // bytes per row
  std::vector<std::uint8_t> Memory;  // Pitch x Height bytes
  bool Has_Key = false;              // a source colour key is set
  DDCOLORKEY Key;                    // its range of pixel values
  bool Locked = false;               // between Lock and Unlock
  bool DC_Held = false;              // between GetDC and ReleaseDC
  bool DC_Written = false;           // its pixels were handed out while the DC was held
  int Palette = 0;                   // the palette set on it, 0 for none
  int Clipper = 0;                   // the clipper set on it, 0 for none
  int Mip_Next = 0;                  // the next smaller level of a mip-map chain
  bool Mip_Child = false;            // a level made with its chain's first surface
  int Mip_Top = 0;                   // that first surface, for a level
  int Texture = 0;                   // the device texture kept in step with a texture surface
  bool Texture_Stale = false;        // pixels changed since the texture was brought in step
  std::uint64_t Texture_Digest = 0;  // of the pixels the texture was last brought in step with
};

// A palette: 256 entries and whether their flags are alpha values.
struct TDisplay_Palette {
  bool Used = false;
  bool Alpha = false;
  std::array<PALETTEENTRY, 256> Entries{};
};

// The bytes of one pixel of a format (1 to 4), 0 for a format without pixels.
std::uint32_t Pixel_Bytes(const DDPIXELFORMAT& format);
// A pixel value of the format as alpha, red, green, blue (each widened to 8
// bits; alpha 255 without an alpha mask); palette formats look up `palette`
// (none: grey by index).
std::uint32_t Pixel_To_ARGB(const DDPIXELFORMAT& format, std::uint32_t value,
                            const TDisplay_Palette* palette);
// The nearest pixel value of the format for an ARGB colour (palette formats:
// the low byte).
std::uint32_t ARGB_To_Pixel(const DDPIXELFORMAT& format, std::uint32_t argb);
// ARGB_To_Pixel for one format over many colours: each channel's values
// looked up in a table made once.
class TARGB_Packer {
 public:
  explicit TARGB_Packer(const DDPIXELFORMAT& format);
  std::uint32_t operator()(std::uint32_t argb) const {
    if (m_indexed) return argb & 0xFF;
    return m_alpha[argb >> 24] | m_red[(argb >> 16) & 0xFF] | m_green[(argb >> 8) & 0xFF] |
           m_blue[argb & 0xFF];
  }

 private:
  bool m_indexed = false;
  std::array<std::uint32_t, 256> m_alpha{}, m_red{}, m_green{}, m_blue{};
};
// The display's format: 32 bits, red, green, blue from the high byte down.
DDPIXELFORMAT Display_Pixel_Format();
// The ramp that leaves every colour as it is: entry i = i x 256.
DDGAMMARAMP Normal_Gamma_Ramp();
// Each pixel (ARGB) with its red, green and blue looked up in the ramp (the
// high byte of an entry is the level shown); alpha stays.
void Apply_Gamma_Ramp(const DDGAMMARAMP& ramp, std::uint32_t* argb, std::size_t count);

struct TDisplay_Texture {
  bool Used = false;
  std::uint32_t Width = 0, Height = 0;
  std::vector<std::uint32_t> Pixels;  // ARGB, rows from the top
  // The smaller levels of a mip-map chain, each half the one before (at
  // least 1 pixel a side), in the same form.
  std::vector<std::vector<std::uint32_t>> Smaller_Levels;
};

// One draw with the states it was drawn with, each clear and each page as it
// was composed, in their order: a frame kept whole so that a benchmark can
// draw it again with plain OpenGL.
struct TDisplay_Captured_Draw {
  D3DPRIMITIVETYPE Type = D3DPT_TRIANGLELIST;
  std::uint32_t Format = 0, Vertex_Count = 0;
  std::vector<std::uint8_t> Vertices;
  std::vector<std::uint16_t> Indices;
  std::array<D3DMATRIX, 4> Transforms;  // by transform kind
  std::array<std::uint32_t, D3DRENDERSTATE_COUNT> Render_States{};
  std::array<std::uint32_t, 32> Stage_States{};
  D3DMATERIAL7 Material;
  std::array<D3DLIGHT7, 8> Lights;  // the device's lights, by index
  std::array<bool, 8> Light_On{};
  D3DVIEWPORT7 Viewport;
  int Texture_Surface = 0;
};
struct TDisplay_Captured_Clear {
  std::size_t Steps_Before = 0;  // the draws, clears and pages of the frame before it
  std::vector<D3DRECT> Rects;
  std::uint32_t Flags = 0;
  D3DCOLOR Colour = 0;
  float Z = 0;
  D3DVIEWPORT7 Viewport;
};
struct TDisplay_Captured_Page {
  std::size_t Steps_Before = 0;
  RECT Area;                          // the bounds drawn since the page was last cleared
  std::vector<std::uint32_t> Pixels;  // the whole page, rows from the top
};
struct TDisplay_Captured_Frame {
  std::vector<TDisplay_Captured_Draw> Draws;
  std::vector<TDisplay_Captured_Clear> Clears;
  std::vector<TDisplay_Captured_Page> Pages;
  std::uint32_t Page_Width = 0, Page_Height = 0;
  std::size_t Steps() const { return Draws.size() + Clears.size() + Pages.size(); }
};

class TDisplay_Device {
 public:
  static constexpr int Max_Lights = 8;

  TDisplay_Device();
  virtual ~TDisplay_Device();
  TDisplay_Device(const TDisplay_Device&) = delete;
  TDisplay_Device& operator=(const TDisplay_Device&) = delete;

  // ---- What the device offers (tests change these before the start) ----
  DDCAPS Hardware_Caps;
  DDCAPS Emulation_Caps;
  TDisplay_Device_Record Device_Info;
  DDSURFACEDESC2 Desktop_Mode;
  std::vector<DDSURFACEDESC2> Full_Screen_Modes;
  std::vector<DDPIXELFORMAT> ZBuffer_Formats;
  std::vector<DDPIXELFORMAT> Texture_Formats;
  // The client area of the application's window: the display mode's size
  // while one is set.
  std::uint32_t Client_Width = 1024, Client_Height = 768;

  // ---- DirectDraw ----
  std::vector<TDisplay_Driver_Record> DirectDrawEnumerateEx(std::uint32_t flags);
  HRESULT DirectDrawCreateEx(const TDisplay_GUID* guid);
  void ReleaseDirectDraw();
  bool Has_DirectDraw() const { return m_directdraw; }
  HRESULT GetCaps(DDCAPS& hardware, DDCAPS& emulation);
  HRESULT SetCooperativeLevel(std::uint32_t flags);
  std::uint32_t Cooperative_Level() const { return m_coop_level; }
  HRESULT GetDisplayMode(DDSURFACEDESC2& mode);
  HRESULT EnumDisplayModes(std::vector<DDSURFACEDESC2>& modes);
  HRESULT SetDisplayMode(std::uint32_t width, std::uint32_t height, std::uint32_t bits);
  HRESULT RestoreDisplayMode();
  bool Display_Mode_Set() const { return m_mode_set; }
  HRESULT CreateSurface(const DDSURFACEDESC2& desc, int& surface);
  HRESULT GetAttachedSurface(int surface, std::uint32_t caps, int& attached);
  HRESULT AddAttachedSurface(int surface, int zbuffer);
  // Releasing a flipping primary releases its back buffers too, and the
  // first surface of a mip-map chain its smaller levels; the smaller levels
  // themselves go only with their chain (releasing one alone does nothing).
  void ReleaseSurface(int surface);
  const TDisplay_Surface* Surface(int surface) const;
  int Live_Surface_Count() const;
  // After a loss every surface gets its memory back, blank (the 2-D page
  // "nothing drawn"), and every texture surface is brought into its device
  // texture again before its next use; without a loss nothing changes.
  HRESULT RestoreAllSurfaces();
  // True while the surfaces have lost their memory (until RestoreAllSurfaces).
  bool Surfaces_Lost() const { return m_surfaces_lost; }
  // How many restores after a loss there were: pixels drawn before the last
  // one are gone.
  int Restore_Count() const { return m_restore_count; }
  // How many times a texture surface's pixels were converted for the
  // backend.
  int Texture_Conversions() const { return m_texture_conversions; }
  // The pixels a texture surface's device texture was last brought in step
  // with (null for any other surface).
  const TDisplay_Texture* Device_Texture(int surface) const;
  // The surfaces lose their memory now, as when another program took the
  // screen: every surface keeps its id and size but its pixels are freed,
  // and every device texture is emptied and its backend texture freed.
  void Lose_Surfaces();
  HRESULT Flip();
  // The whole source onto the whole destination (a presenting copy when the
  // destination is the primary).
  HRESULT Blt(int destination, int source);
  // Blits with DirectDraw's flags: DDBLT_COLORFILL fills the destination
  // rectangle with fx's value; otherwise the source rectangle is stretched
  // (nearest pixel) into the destination rectangle, skipping source pixels
  // in the source's key range with DDBLT_KEYSRC. Null rectangles mean whole
  // surfaces. Rectangles are clipped to both surfaces (a stretch keeps its
  // scale), so nothing outside either is ever read or written.
  HRESULT Blt(int destination, const RECT* destination_rect, int source, const RECT* source_rect,
              std::uint32_t flags, const DDBLTFX* fx);
  // An unstretched copy of the source rectangle to (x, y), keyed with
  // DDBLTFAST_SRCCOLORKEY; refused (DDERR_INVALIDRECT) when it does not fit.
  HRESULT BltFast(int destination, std::uint32_t x, std::uint32_t y, int source,
                  const RECT* source_rect, std::uint32_t flags);
  HRESULT GetSurfaceDesc(int surface, DDSURFACEDESC2& desc);
  // The whole surface: lpSurface and lPitch of desc give its memory.
  HRESULT Lock(int surface, DDSURFACEDESC2& desc);
  HRESULT Unlock(int surface);
  HRESULT SetColorKey(int surface, std::uint32_t flags, const DDCOLORKEY* key);
  // The drawing context: while it is held, blits into or out of the surface
  // and locks are refused with DDERR_SURFACEBUSY.
  HRESULT GetDC(int surface);
  // `drawn` false: nothing was drawn through the context (text measured,
  // pixels read), so the surface counts as unchanged. It counts as unchanged
  // too when the context's pixels were never handed out.
  HRESULT ReleaseDC(int surface, bool drawn = true);
  // Pixels for a drawing layer that holds the context (null otherwise).
  TDisplay_Surface* DC_Surface(int surface);
  HRESULT CreatePalette(std::uint32_t flags, const PALETTEENTRY* entries, int& palette);
  void ReleasePalette(int palette);
  HRESULT SetPalette(int surface, int palette);
  const TDisplay_Palette* Palette(int palette) const;
  HRESULT CreateClipper(int& clipper);
  void ReleaseClipper(int clipper);
  HRESULT SetClipperHWnd(int clipper, std::uintptr_t window);
  HRESULT SetClipper(int surface, int clipper);
  int Live_Clipper_Count() const;
  // The surface the 3-D device renders into: its pixels are the 2-D page,
  // "nothing drawn" (Page_Empty) after each composition. Blits, fills, locks
  // and drawing contexts draw on it (blits and fills write their pixels with
  // the top byte cleared); BeginScene, Flip and a Blt onto the primary
  // compose what was drawn over the 3-D frame.
  int Page_Surface() const { return m_page; }
  static constexpr std::uint32_t Page_Empty = 0xFF000000u;

  // ---- The primary surface's gamma control ----
  // The ramp is our own lookup table, applied to the frame's colours when it
  // is shown; the display's hardware ramp is never touched. It starts
  // normal, and a frame differs from the one before when the ramp does.
  HRESULT GetGammaRamp(DDGAMMARAMP& ramp);
  HRESULT SetGammaRamp(const DDGAMMARAMP& ramp);
  // The ramp changes no colour.
  bool Gamma_Ramp_Normal() const { return m_gamma_normal; }
  const DDGAMMARAMP& Gamma_Ramp() const { return m_gamma; }

  // ---- Direct3D ----
  HRESULT QueryDirect3D();
  void ReleaseDirect3D() { m_direct3d = false; }
  bool Has_Direct3D() const { return m_direct3d; }
  HRESULT EnumDevices(std::vector<TDisplay_Device_Record>& devices);
  HRESULT EnumZBufferFormats(const TDisplay_GUID& device, std::vector<DDPIXELFORMAT>& formats);
  HRESULT EnumTextureFormats(std::vector<DDPIXELFORMAT>& formats);
  HRESULT CreateDevice(const TDisplay_GUID& device, int render_target);
  void ReleaseDevice();
  bool Has_Device() const { return m_device; }

  HRESULT SetViewport(const D3DVIEWPORT7& viewport);
  const D3DVIEWPORT7& Viewport() const { return m_viewport; }
  HRESULT SetRenderState(D3DRENDERSTATETYPE state, std::uint32_t value);
  std::uint32_t GetRenderState(D3DRENDERSTATETYPE state) const;
  HRESULT SetTransform(D3DTRANSFORMSTATETYPE kind, const D3DMATRIX& matrix);
  const D3DMATRIX& GetTransform(D3DTRANSFORMSTATETYPE kind) const;
  HRESULT SetMaterial(const D3DMATERIAL7& material);
  const D3DMATERIAL7& GetMaterial() const { return m_material; }
  HRESULT SetLight(int index, const D3DLIGHT7& light);
  HRESULT LightEnable(int index, bool on);
  const D3DLIGHT7& GetLight(int index) const;
  bool GetLightEnable(int index) const;
  // A texture surface of 32-bit ARGB pixels (rows from the top) holding the
  // given picture; its id is a surface id.
  HRESULT CreateTexture(std::uint32_t width, std::uint32_t height,
                        const std::vector<std::uint32_t>& argb, int& texture);
  void ReleaseTexture(int texture) { ReleaseSurface(texture); }
  // A texture surface (0 for none); its device texture is brought in step
  // with its pixels here and before each draw.
  HRESULT SetTexture(int stage, int surface);
  int GetTexture() const { return m_texture_surface; }
  HRESULT SetTextureStageState(int stage, D3DTEXTURESTAGESTATETYPE state, std::uint32_t value);
  std::uint32_t GetTextureStageState(D3DTEXTURESTAGESTATETYPE state) const;
  HRESULT DrawPrimitive(D3DPRIMITIVETYPE type, std::uint32_t format, const void* vertices,
                        std::uint32_t vertex_count);
  HRESULT DrawIndexedPrimitive(D3DPRIMITIVETYPE type, std::uint32_t format, const void* vertices,
                               std::uint32_t vertex_count, const std::uint16_t* indices,
                               std::uint32_t index_count);
  // The clip bits of each sphere (centre and radius in model space) against
  // the view volume of world x view x projection.
  HRESULT ComputeSphereVisibility(const D3DVECTOR* centres, const float* radii, int count,
                                  std::uint32_t* results);
  HRESULT Clear(const std::vector<D3DRECT>& rects, std::uint32_t flags, D3DCOLOR colour, float z,
                std::uint32_t stencil);
  HRESULT BeginScene();
  HRESULT EndScene();
  // Every draw so far reaches the backend's frame, for one who reads the
  // frame back before it is shown (showing a frame does it first).
  void Complete_Draws() { Backend_Complete_Draws(); }
  // Whether each frame is copied before it is shown, for Read_Frame (off at
  // first: the copy costs a read-back per frame).
  virtual void Keep_Frames(bool) {}
  // The last frame shown (ARGB, rows from the top); false without a picture.
  virtual bool Read_Frame(std::vector<std::uint32_t>& argb, int& width, int& height);

  // ---- Frames that show nothing new ----
  // Every clear, draw and composition of the page adds to the digest of the
  // frame being drawn, with the states, transforms, texture pixels and page
  // pixels it used; a frame shown keeps its digest as the last one shown.
  // The last frame shown showed what the frame shown before it did.
  bool Last_Frame_Repeated() const { return m_frame_repeated; }
  // From here to End_Dry_Frame the calls draw nothing, show nothing and
  // bring no texture into the backend: they only make the frame's digest.
  void Begin_Dry_Frame();
  // Ends the dry frame with the drawing states, transforms, lights and
  // texture as they were at its start: true when it showed a frame and that
  // frame is the last one shown.
  bool End_Dry_Frame();
  bool In_Dry_Frame() const { return m_dry.has_value(); }
  // The draws and the page of the frames up to the next one shown go into
  // `frame`.
  void Capture_Next_Frame(TDisplay_Captured_Frame& frame) { m_capture = &frame; }

  // ---- DirectInput ----
  HRESULT DirectInputCreateEx();
  void ReleaseDirectInput() { m_directinput = false; }
  bool Has_DirectInput() const { return m_directinput; }
  HRESULT CreateInputDevice(TDisplay_Input_Kind kind);
  HRESULT SetInputCooperativeLevel(TDisplay_Input_Kind kind, std::uint32_t flags);
  HRESULT SetInputDataFormat(TDisplay_Input_Kind kind, std::uint32_t flags);
  HRESULT AcquireInputDevice(TDisplay_Input_Kind kind);
  void ReleaseInputDevice(TDisplay_Input_Kind kind);
  bool Input_Device_Held(TDisplay_Input_Kind kind) const;
  HRESULT GetKeyboardState(std::array<std::uint8_t, 256>& keys);
  HRESULT GetMouseState(TDisplay_Mouse_State& mouse);
  HRESULT GetJoystickState(TDisplay_Joystick_State& joystick);

  // ---- DirectSound (the device only knows whether it was made) ----
  HRESULT DirectSoundCreate();
  void ReleaseDirectSound() { m_directsound = false; }
  bool Has_DirectSound() const { return m_directsound; }

  // ---- The application's window ----
  virtual std::vector<TDisplay_App_Event> Poll_App_Events() { return {}; }
  virtual void Minimise_Window() {}
  virtual void Set_Window_Title(const std::string&) {}
  // The display's refresh rate in frames a second, 0 when it is not known.
  virtual int Refresh_Rate() const { return 0; }
  // Each swap of the buffers waits for the display's next frame.
  virtual bool Swaps_Wait() const { return false; }
  // The window shows on the screen: it is neither minimised nor hidden.
  virtual bool Window_Shown() const { return true; }

 protected:
  // The first step of every call above: its DirectX name. A backend may log
  // it or refuse it with an error code.
  virtual HRESULT Enter(const char* call);

  // Backend work; the null backend does none of it.
  virtual HRESULT Backend_Set_Display_Mode(std::uint32_t, std::uint32_t, bool) { return DD_OK; }
  virtual HRESULT Backend_Create_Device() { return D3D_OK; }
  virtual void Backend_Release_Device() {}
  virtual void Backend_Clear(const std::vector<D3DRECT>&, std::uint32_t, D3DCOLOR, float) {}
  virtual void Backend_Draw(D3DPRIMITIVETYPE, std::uint32_t, const void*, std::uint32_t,
                            const std::uint16_t*, std::uint32_t) {}
  virtual void Backend_Present() {}
  virtual void Backend_Complete_Draws() {}
  virtual void Backend_Texture_Changed(int) {}
  // Every backend texture is gone with a loss of the surfaces.
  virtual void Backend_Textures_Lost() {}
  // Draws the page's drawn pixels over the 3-D frame (the null backend has
  // no frame).
  virtual void Backend_Composite_Page(const TDisplay_Surface&) {}
  // The part of the page drawn since it was last cleared (inside the page;
  // meaningful during Backend_Composite_Page).
  const RECT& Page_Drawn_Area() const { return m_page_area; }
  // The runs of rows [first, end) of the drawn area whose pixels differ from
  // what the backend's page texture holds (meaningful during
  // Backend_Composite_Page, which is to upload them).
  const std::vector<std::pair<std::int32_t, std::int32_t>>& Page_Changed_Bands() const {
    return m_page_bands;
  }
  // The backend's page texture was made anew and holds the whole page.
  void Page_Texture_Made(const TDisplay_Surface& page);
  virtual void Backend_Read_Input() {}

  TDisplay_Mouse_State m_mouse;
  TDisplay_Joystick_State m_joystick;
  std::array<std::uint8_t, 256> m_keys{};
  std::vector<TDisplay_Texture> m_textures;  // slot n - 1 holds texture n
  int m_texture_surface = 0;                 // the surface whose texture is set
  D3DVIEWPORT7 m_viewport;
  std::array<D3DMATRIX, 4> m_transforms;  // by transform kind; 0 unused
  std::array<std::uint32_t, D3DRENDERSTATE_COUNT> m_render_states{};
  std::array<std::uint32_t, 32> m_stage_states{};
  D3DMATERIAL7 m_material;
  std::array<D3DLIGHT7, Max_Lights> m_lights;
  std::array<bool, Max_Lights> m_light_on{};
  int m_texture = 0;

 private:
  bool Valid_Surface(int surface) const;
  HRESULT Make_Surface(const DDSURFACEDESC2& desc, int& surface);
  HRESULT Make_Pixels(TDisplay_Surface& s, const DDSURFACEDESC2& desc);
  int Make_Device_Texture();
  void Bring_Texture_In_Step(int surface);
  void Touch(int surface, const RECT& area);
  void Composite_Page();
  void Clear_Page(const RECT& area);
  HRESULT Check_Blit_Surface(int surface) const;
  // The mask a blit's pixels are written with: the page's top byte cleared.
  std::uint32_t Page_Mask(int surface) const;
  // A checked copy of the source rectangle into the destination rectangle.
  HRESULT Blit_Rects(int destination, const RECT& destination_rect, int source,
                     const RECT& source_rect, bool keyed);
  HRESULT Check_Primitive(D3DPRIMITIVETYPE type, std::uint32_t format, std::uint32_t count) const;
  // Shows the frame (a dry frame only ends its digest).
  void Show_Frame();
  void Digest_Bytes(const void* data, std::size_t size);
  template <typename T>
  void Digest_Value(const T& value) {
    Digest_Bytes(&value, sizeof value);
  }
  void Digest_States();
  void Digest_Draw(D3DPRIMITIVETYPE type, std::uint32_t format, const void* vertices,
                   std::uint32_t vertex_count, const std::uint16_t* indices,
                   std::uint32_t index_count);
  void Digest_Page(const TDisplay_Surface& page);
  // One row's span of the drawn area: its digest, and it is held again and
  // added to the changed bands when it differs from what is held and the
  // backend takes this page.
  std::uint64_t Digest_Page_Row(const TDisplay_Surface& page, std::int32_t y, bool backend,
                                std::int32_t& band);
  // Of the surface's pixels (its smaller levels and palette with them).
  std::uint64_t Surface_Pixels_Digest(const TDisplay_Surface& s) const;

  bool m_directdraw = false;
  bool m_direct3d = false;
  bool m_directinput = false;
  bool m_directsound = false;
  bool m_device = false;
  bool m_mode_set = false;
  std::uint32_t m_mode_width = 0, m_mode_height = 0;
  std::uint32_t m_windowed_width = 0, m_windowed_height = 0;  // the client area before the mode
  bool m_surfaces_lost = false;
  int m_restore_count = 0;
  DDGAMMARAMP m_gamma;
  bool m_gamma_normal = true;
  int m_texture_conversions = 0;
  bool m_in_scene = false;
  std::uint32_t m_coop_level = 0;
  std::vector<TDisplay_Surface> m_surfaces;  // slot n - 1 holds surface n
  std::vector<TDisplay_Palette> m_palettes;  // slot n - 1 holds palette n
  std::vector<bool> m_clippers;              // slot n - 1 holds clipper n
  int m_page = 0;
  bool m_page_drawn = false;  // some pixel of the page was drawn since it was cleared
  RECT m_page_area;           // the bounds of what was drawn, while m_page_drawn
  // Every pixel of the page outside what was drawn is known to be empty, so
  // a clear need only empty what was drawn.
  bool m_page_clean = false;
  // What the backend's page texture holds, in the page's rows, and the
  // digest of each row's span of the drawn area while the row holds it.
  struct TPage_Row {
    bool Known = false;
    std::int32_t Left = 0, Right = 0;
    std::uint64_t Digest = 0;
  };
  std::vector<std::uint8_t> m_page_held;
  std::vector<TPage_Row> m_page_rows;
  bool m_page_held_new = false;  // made since the backend last had the page
  std::vector<std::pair<std::int32_t, std::int32_t>> m_page_bands;
  std::array<bool, 3> m_input_held{};
  static constexpr std::uint64_t Digest_Start = 0x6A09E667F3BCC909u;
  std::uint64_t m_digest = Digest_Start;  // of the frame being drawn
  std::uint64_t m_shown_digest = 0;       // of the last frame shown
  bool m_frame_repeated = false;
  bool m_states_changed = true;       // since m_states_digest was taken
  std::uint64_t m_states_digest = 0;  // of the states other than transforms
  // What a dry frame restores when it ends, and whether it showed a frame
  // and that frame was the last one shown.
  struct TDry_Frame {
    D3DVIEWPORT7 Viewport;
    std::array<D3DMATRIX, 4> Transforms;
    std::array<std::uint32_t, D3DRENDERSTATE_COUNT> Render_States;
    std::array<std::uint32_t, 32> Stage_States;
    D3DMATERIAL7 Material;
    std::array<D3DLIGHT7, Max_Lights> Lights;
    std::array<bool, Max_Lights> Light_On;
    int Texture_Surface = 0, Texture = 0;
    bool Shown = false, Matched = false;
  };
  std::optional<TDry_Frame> m_dry;  // while a dry frame runs
  TDisplay_Captured_Frame* m_capture = nullptr;
  void Capture_Draw(D3DPRIMITIVETYPE type, std::uint32_t format, const void* vertices,
                    std::uint32_t vertex_count, const std::uint16_t* indices,
                    std::uint32_t index_count);
  void Capture_Clear(const std::vector<D3DRECT>& rects, std::uint32_t flags, D3DCOLOR colour,
                     float z);
  void Capture_Page(const TDisplay_Surface& page);
};

// Makes the real backend: an SDL window with OpenGL. The window starts
// hidden at the given client size; nullptr with the reason when SDL or
// OpenGL cannot be had.
std::unique_ptr<TDisplay_Device> Make_SDL_Display_Device(int width, int height,
                                                         const std::string& title,
                                                         std::string& failure);

// The real display backend: an SDL window with an OpenGL compatibility
// context (through libepoxy). Direct3D's row-vector matrices go to OpenGL
// unchanged (OpenGL reads them as columns, which is the transpose it needs);
// the projection is followed by a change of depth from 0..1 to -1..1.
// Front faces are the ones that look clockwise on the screen, as in Direct3D.
// OpenGL is called only for the states a draw changes; every state is set
// again after a frame is shown, as others may share the context between
// frames. Runs of pre-lit lists and fans without indices that draw with the
// same states go to OpenGL as one list, in the order they came.
#include <SDL.h>
#include <epoxy/gl.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <tuple>

#include "platform/Display_Device.h"
#include "platform/Display_GL_Names.h"
#include "platform/Display_GL_State.h"

namespace {

void SDL_GL_Colour(GLenum light, GLenum what, const D3DCOLORVALUE& c) {
  const GLfloat v[4] = {c.r, c.g, c.b, c.a};
  glLightfv(light, what, v);
}

void SDL_GL_Material(GLenum what, const D3DCOLORVALUE& c) {
  const GLfloat v[4] = {c.r, c.g, c.b, c.a};
  glMaterialfv(GL_FRONT_AND_BACK, what, v);
}

// SDL's scan codes and the keyboard state's key numbers (the PC keyboard's
// scan codes) of every key of a full keyboard.
struct SDL_Key_Code {
  int Sdl;
  int Dik;
};
constexpr SDL_Key_Code SDL_Keyboard_Codes[] = {
    {SDL_SCANCODE_ESCAPE, 0x01},
    {SDL_SCANCODE_1, 0x02},
    {SDL_SCANCODE_2, 0x03},
    {SDL_SCANCODE_3, 0x04},
    {SDL_SCANCODE_4, 0x05},
    {SDL_SCANCODE_5, 0x06},
    {SDL_SCANCODE_6, 0x07},
    {SDL_SCANCODE_7, 0x08},
    {SDL_SCANCODE_8, 0x09},
    {SDL_SCANCODE_9, 0x0A},
    {SDL_SCANCODE_0, 0x0B},
    {SDL_SCANCODE_BACKSPACE, 0x0E},
    {SDL_SCANCODE_TAB, 0x0F},
    {SDL_SCANCODE_Q, 0x10},
    {SDL_SCANCODE_W, 0x11},
    {SDL_SCANCODE_E, 0x12},
    {SDL_SCANCODE_R, 0x13},
    {SDL_SCANCODE_T, 0x14},
    {SDL_SCANCODE_Y, 0x15},
    {SDL_SCANCODE_U, 0x16},
    {SDL_SCANCODE_I, 0x17},
    {SDL_SCANCODE_O, 0x18},
    {SDL_SCANCODE_P, 0x19},
    {SDL_SCANCODE_RETURN, 0x1C},
    {SDL_SCANCODE_LCTRL, 0x1D},
    {SDL_SCANCODE_A, 0x1E},
    {SDL_SCANCODE_S, 0x1F},
    {SDL_SCANCODE_D, 0x20},
    {SDL_SCANCODE_F, 0x21},
    {SDL_SCANCODE_G, 0x22},
    {SDL_SCANCODE_H, 0x23},
    {SDL_SCANCODE_J, 0x24},
    {SDL_SCANCODE_K, 0x25},
    {SDL_SCANCODE_L, 0x26},
    {SDL_SCANCODE_LSHIFT, 0x2A},
    {SDL_SCANCODE_Z, 0x2C},
    {SDL_SCANCODE_X, 0x2D},
    {SDL_SCANCODE_C, 0x2E},
    {SDL_SCANCODE_V, 0x2F},
    {SDL_SCANCODE_B, 0x30},
    {SDL_SCANCODE_N, 0x31},
    {SDL_SCANCODE_M, 0x32},
    {SDL_SCANCODE_RSHIFT, 0x36},
    {SDL_SCANCODE_LALT, 0x38},
    {SDL_SCANCODE_SPACE, 0x39},
    {SDL_SCANCODE_F1, 0x3B},
    {SDL_SCANCODE_F2, 0x3C},
    {SDL_SCANCODE_F3, 0x3D},
    {SDL_SCANCODE_F4, 0x3E},
    {SDL_SCANCODE_F5, 0x3F},
    {SDL_SCANCODE_F6, 0x40},
    {SDL_SCANCODE_F7, 0x41},
    {SDL_SCANCODE_F8, 0x42},
    {SDL_SCANCODE_F9, 0x43},
    {SDL_SCANCODE_F10, 0x44},
    {SDL_SCANCODE_F11, 0x57},
    {SDL_SCANCODE_F12, 0x58},
    {SDL_SCANCODE_RCTRL, 0x9D},
    {SDL_SCANCODE_RALT, 0xB8},
    {SDL_SCANCODE_HOME, 0xC7},
    {SDL_SCANCODE_UP, 0xC8},
    {SDL_SCANCODE_PAGEUP, 0xC9},
    {SDL_SCANCODE_LEFT, 0xCB},
    {SDL_SCANCODE_RIGHT, 0xCD},
    {SDL_SCANCODE_END, 0xCF},
    {SDL_SCANCODE_DOWN, 0xD0},
    {SDL_SCANCODE_PAGEDOWN, 0xD1},
    {SDL_SCANCODE_INSERT, 0xD2},
    {SDL_SCANCODE_DELETE, 0xD3},
    {SDL_SCANCODE_MINUS, 0x0C},
    {SDL_SCANCODE_EQUALS, 0x0D},
    {SDL_SCANCODE_LEFTBRACKET, 0x1A},
    {SDL_SCANCODE_RIGHTBRACKET, 0x1B},
    {SDL_SCANCODE_SEMICOLON, 0x27},
    {SDL_SCANCODE_APOSTROPHE, 0x28},
    {SDL_SCANCODE_GRAVE, 0x29},
    {SDL_SCANCODE_BACKSLASH, 0x2B},
    {SDL_SCANCODE_COMMA, 0x33},
    {SDL_SCANCODE_PERIOD, 0x34},
    {SDL_SCANCODE_SLASH, 0x35},
    {SDL_SCANCODE_KP_MULTIPLY, 0x37},
    {SDL_SCANCODE_CAPSLOCK, 0x3A},
    {SDL_SCANCODE_NUMLOCKCLEAR, 0x45},
    {SDL_SCANCODE_SCROLLLOCK, 0x46},
    {SDL_SCANCODE_KP_7, 0x47},
    {SDL_SCANCODE_KP_8, 0x48},
    {SDL_SCANCODE_KP_9, 0x49},
    {SDL_SCANCODE_KP_MINUS, 0x4A},
    {SDL_SCANCODE_KP_4, 0x4B},
    {SDL_SCANCODE_KP_5, 0x4C},
    {SDL_SCANCODE_KP_6, 0x4D},
    {SDL_SCANCODE_KP_PLUS, 0x4E},
    {SDL_SCANCODE_KP_1, 0x4F},
    {SDL_SCANCODE_KP_2, 0x50},
    {SDL_SCANCODE_KP_3, 0x51},
    {SDL_SCANCODE_KP_0, 0x52},
    {SDL_SCANCODE_KP_PERIOD, 0x53},
    {SDL_SCANCODE_KP_ENTER, 0x9C},
    {SDL_SCANCODE_KP_DIVIDE, 0xB5},
    {SDL_SCANCODE_PRINTSCREEN, 0xB7},
    {SDL_SCANCODE_PAUSE, 0xC5},
    {SDL_SCANCODE_LGUI, 0xDB},
    {SDL_SCANCODE_RGUI, 0xDC},
    {SDL_SCANCODE_APPLICATION, 0xDD},
};

// What OpenGL's lights and material were set from, held as bytes.
struct TSDL_Lights_Set {
  D3DCOLOR Ambient = 0;
  bool Specular = false;
  D3DMATERIAL7 Material;
  std::array<D3DLIGHT7, TDisplay_Device::Max_Lights> Lights;
  std::array<bool, TDisplay_Device::Max_Lights> On{};
  D3DMATRIX View;
};

bool Same_Lights(const TSDL_Lights_Set& a, const TSDL_Lights_Set& b) {
  return a.Ambient == b.Ambient && a.Specular == b.Specular && a.On == b.On &&
         std::memcmp(&a.Material, &b.Material, sizeof a.Material) == 0 &&
         std::memcmp(a.Lights.data(), b.Lights.data(), sizeof a.Lights) == 0 &&
         std::memcmp(&a.View, &b.View, sizeof a.View) == 0;
}

// The OpenGL states of a draw, as the device's states give them.
struct TSDL_Draw_States {
  std::array<GLint, 4> Viewport{};
  std::array<GLdouble, 2> Depth_Range{};
  bool Depth_Test = false, Depth_Write = false, Blend = false, Alpha_Test = false;
  bool Cull = false, Dither = false, Texturing = false;
  GLenum Depth_Func = 0, Source = 0, Destination = 0, Alpha_Func = 0, Cull_Face = 0;
  GLenum Polygon = 0, Shade = 0;
  GLfloat Alpha_Ref = 0;
  GLuint Texture = 0;
  GLint Wrap_S = 0, Wrap_T = 0;
  std::array<GLfloat, 16> Projection{}, World_View{};
  bool operator==(const TSDL_Draw_States&) const = default;
};

// Pre-lit draws with one set of states, gathered as a list of triangles or
// of lines.
struct TSDL_Batch {
  static constexpr std::size_t Most_Vertices = 1 << 15;
  TSDL_Draw_States States;
  GLenum Mode = GL_TRIANGLES;
  std::vector<D3DLVERTEX> Vertices;
};

class TDisplay_SDL_Device : public TDisplay_Device {
 public:
  TDisplay_SDL_Device(SDL_Window* window, SDL_GLContext context)
      : m_window(window), m_context(context) {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    Client_Width = static_cast<std::uint32_t>(w);
    Client_Height = static_cast<std::uint32_t>(h);
    Read_Modes();
  }
  ~TDisplay_SDL_Device() override {
    for (GLuint t : m_gl_textures)
      if (t) glDeleteTextures(1, &t);
    if (m_page_texture) glDeleteTextures(1, &m_page_texture);
    if (m_sdl_joystick) SDL_JoystickClose(m_sdl_joystick);
    SDL_GL_DeleteContext(m_context);
    SDL_DestroyWindow(m_window);
    if (m_joystick_init) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
  }

  bool Read_Frame(std::vector<std::uint32_t>& argb, int& width, int& height) override {
    argb = m_frame;
    width = m_frame_width;
    height = m_frame_height;
    return !m_frame.empty();
  }

  std::vector<TDisplay_App_Event> Poll_App_Events() override {
    std::vector<TDisplay_App_Event> events;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) events.push_back(TDisplay_App_Event::Quit);
      if (e.type != SDL_WINDOWEVENT) continue;
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          events.push_back(TDisplay_App_Event::Focus_Gained);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          events.push_back(TDisplay_App_Event::Focus_Lost);
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          events.push_back(TDisplay_App_Event::Minimised);
          break;
        case SDL_WINDOWEVENT_RESTORED:
          events.push_back(TDisplay_App_Event::Restored);
          break;
        case SDL_WINDOWEVENT_CLOSE:
          events.push_back(TDisplay_App_Event::Quit);
          break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          events.push_back(TDisplay_App_Event::Exposed);
          break;
        default:
          break;
      }
    }
    return events;
  }

  void Minimise_Window() override { SDL_MinimizeWindow(m_window); }
  void Set_Window_Title(const std::string& title) override {
    SDL_SetWindowTitle(m_window, title.c_str());
  }

  void Keep_Frames(bool keep) override { m_keep_frames = keep; }

  int Refresh_Rate() const override {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(m_window);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return std::max(0, mode.refresh_rate);
  }
  bool Swaps_Wait() const override { return m_swaps_wait; }
  bool Window_Shown() const override {
    const Uint32 flags = SDL_GetWindowFlags(m_window);
    return (flags & SDL_WINDOW_SHOWN) && !(flags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED));
  }

 protected:
  HRESULT Backend_Set_Display_Mode(std::uint32_t width, std::uint32_t height,
                                   bool full_screen) override {
    Flush_Batch();
    SDL_SetWindowSize(m_window, static_cast<int>(width), static_cast<int>(height));
    if (full_screen) {
      SDL_DisplayMode mode{};
      mode.w = static_cast<int>(width);
      mode.h = static_cast<int>(height);
      SDL_SetWindowDisplayMode(m_window, &mode);
    }
    SDL_SetWindowFullscreen(m_window, full_screen ? SDL_WINDOW_FULLSCREEN : 0);
    return DD_OK;
  }

  HRESULT Backend_Create_Device() override {
    if (SDL_GL_MakeCurrent(m_window, m_context) != 0) return D3DERR_INVALID_DEVICE;
    SDL_ShowWindow(m_window);
    // Swaps wait for the display where the driver can (a swap interval).
    m_swaps_wait = SDL_GL_SetSwapInterval(1) == 0 && SDL_GL_GetSwapInterval() == 1;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    return D3D_OK;
  }

  void Backend_Clear(const std::vector<D3DRECT>& rects, std::uint32_t flags, D3DCOLOR colour,
                     float z) override {
    Flush_Batch();
    Apply_Viewport();
    glClearColor(((colour >> 16) & 0xFF) / 255.0f, ((colour >> 8) & 0xFF) / 255.0f,
                 (colour & 0xFF) / 255.0f, ((colour >> 24) & 0xFF) / 255.0f);
    glClearDepth(z);
    GLbitfield bits = 0;
    if (flags & D3DCLEAR_TARGET) bits |= GL_COLOR_BUFFER_BIT;
    if (flags & D3DCLEAR_ZBUFFER) bits |= GL_DEPTH_BUFFER_BIT;
    m_gl.Depth_Mask(true);
    m_gl.Enable(GL_SCISSOR_TEST, !rects.empty());
    const int height = static_cast<int>(Client_Height);
    for (const D3DRECT& r : rects) {
      glScissor(r.x1, height - r.y2, std::max(0, r.x2 - r.x1), std::max(0, r.y2 - r.y1));
      glClear(bits);
    }
    if (rects.empty()) glClear(bits);
    m_gl.Enable(GL_SCISSOR_TEST, false);
  }

  void Backend_Draw(D3DPRIMITIVETYPE type, std::uint32_t format, const void* vertices,
                    std::uint32_t vertex_count, const std::uint16_t* indices,
                    std::uint32_t index_count) override {
    const bool lit = format == D3DFVF_VERTEX;
    const TSDL_Draw_States states = Draw_States();
    if (!lit && !indices && type != D3DPT_TRIANGLESTRIP) {
      Add_To_Batch(states, type, static_cast<const D3DLVERTEX*>(vertices), vertex_count);
      return;
    }
    Flush_Batch();
    Apply_States(states);
    Apply_Lighting(lit && m_render_states[D3DRENDERSTATE_LIGHTING] != 0, states);
    GLenum mode = GL_TRIANGLES;
    if (type == D3DPT_LINELIST) mode = GL_LINES;
    if (type == D3DPT_TRIANGLESTRIP) mode = GL_TRIANGLE_STRIP;
    if (type == D3DPT_TRIANGLEFAN) mode = GL_TRIANGLE_FAN;
    // Lighting over pre-lit vertices: with no normal, no light shines on
    // them; their colour is what the material gives off and takes of the
    // ambient light, their alpha their own.
    const bool ambient_only = !lit && m_render_states[D3DRENDERSTATE_LIGHTING] != 0;
    Set_Vertex_Arrays(lit, ambient_only, vertices, vertex_count);
    if (indices)
      glDrawElements(mode, static_cast<GLsizei>(index_count), GL_UNSIGNED_SHORT, indices);
    else
      glDrawArrays(mode, 0, static_cast<GLsizei>(vertex_count));
  }

  // The draw joins the batch, which is drawn first when its states or kind
  // differ; a fan joins as the list of its triangles. Lit by the ambient
  // light alone, its vertices take their colour from it.
  void Add_To_Batch(const TSDL_Draw_States& states, D3DPRIMITIVETYPE type, const D3DLVERTEX* v,
                    std::uint32_t count) {
    const GLenum mode = type == D3DPT_LINELIST ? GL_LINES : GL_TRIANGLES;
    std::vector<D3DLVERTEX>& batch = m_batch.Vertices;
    if (!batch.empty() && (m_batch.Mode != mode || !(m_batch.States == states) ||
                           batch.size() + 3 * std::size_t(count) > TSDL_Batch::Most_Vertices))
      Flush_Batch();
    if (batch.empty()) {
      m_batch.States = states;
      m_batch.Mode = mode;
    }
    const std::size_t first = batch.size();
    if (type == D3DPT_TRIANGLEFAN) {
      for (std::uint32_t k = 1; k + 1 < count; ++k)
        batch.insert(batch.end(), {v[0], v[k], v[k + 1]});
    } else {
      batch.insert(batch.end(), v, v + count);
    }
    if (m_render_states[D3DRENDERSTATE_LIGHTING] == 0) return;
    const std::uint32_t rgb = Ambient_Lit_RGB();
    for (std::size_t n = first; n < batch.size(); ++n)
      batch[n].color = (batch[n].color & 0xFF000000u) | rgb;
  }

  void Flush_Batch() {
    std::vector<D3DLVERTEX>& batch = m_batch.Vertices;
    if (batch.empty()) return;
    Apply_States(m_batch.States);
    m_gl.Enable(GL_LIGHTING, false);
    Set_Vertex_Arrays(false, false, batch.data(), 0);
    glDrawArrays(m_batch.Mode, 0, static_cast<GLsizei>(batch.size()));
    batch.clear();
  }

  // The vertices as client arrays in their own layout: position, texture
  // pair and the normal of a vertex to light or the colour (its bytes blue,
  // green, red, alpha) of a pre-lit one; for one lit by the ambient light
  // alone, that colour with each vertex's own alpha.
  void Set_Vertex_Arrays(bool lit, bool ambient_only, const void* vertices,
                         std::uint32_t vertex_count) {
    m_gl.Client_Array(GL_VERTEX_ARRAY, true);
    m_gl.Client_Array(GL_TEXTURE_COORD_ARRAY, true);
    m_gl.Client_Array(GL_NORMAL_ARRAY, lit);
    m_gl.Client_Array(GL_COLOR_ARRAY, !lit);
    if (lit) {
      const auto* v = static_cast<const D3DVERTEX*>(vertices);
      glVertexPointer(3, GL_FLOAT, sizeof(D3DVERTEX), &v->x);
      glNormalPointer(GL_FLOAT, sizeof(D3DVERTEX), &v->nx);
      glTexCoordPointer(2, GL_FLOAT, sizeof(D3DVERTEX), &v->tu);
      return;
    }
    const auto* v = static_cast<const D3DLVERTEX*>(vertices);
    glVertexPointer(3, GL_FLOAT, sizeof(D3DLVERTEX), &v->x);
    glTexCoordPointer(2, GL_FLOAT, sizeof(D3DLVERTEX), &v->tu);
    if (!ambient_only) {
      glColorPointer(GL_BGRA, GL_UNSIGNED_BYTE, sizeof(D3DLVERTEX), &v->color);
      return;
    }
    const std::uint32_t rgb = Ambient_Lit_RGB();
    m_lit_colours.resize(vertex_count);
    for (std::uint32_t n = 0; n < vertex_count; ++n)
      m_lit_colours[n] = (v[n].color & 0xFF000000u) | rgb;
    glColorPointer(GL_BGRA, GL_UNSIGNED_BYTE, sizeof(std::uint32_t), m_lit_colours.data());
  }

  // The colour lighting gives a vertex without a normal: the material's
  // emissive colour plus its ambient colour under the ambient light and the
  // ambient parts of the lights that are on.
  std::uint32_t Ambient_Lit_RGB() const {
    const D3DCOLOR a = m_render_states[D3DRENDERSTATE_AMBIENT];
    float light[3] = {((a >> 16) & 0xFF) / 255.0f, ((a >> 8) & 0xFF) / 255.0f, (a & 0xFF) / 255.0f};
    for (int i = 0; i < Max_Lights; ++i) {
      if (!m_light_on[i]) continue;
      light[0] += m_lights[i].dcvAmbient.r;
      light[1] += m_lights[i].dcvAmbient.g;
      light[2] += m_lights[i].dcvAmbient.b;
    }
    const float ambient[3] = {m_material.ambient.r, m_material.ambient.g, m_material.ambient.b};
    const float emissive[3] = {m_material.emissive.r, m_material.emissive.g, m_material.emissive.b};
    std::uint32_t rgb = 0;
    for (int c = 0; c < 3; ++c)
      rgb = rgb << 8 | static_cast<std::uint32_t>(std::lround(
                           std::clamp(emissive[c] + light[c] * ambient[c], 0.0f, 1.0f) * 255));
    return rgb;
  }

  void Backend_Complete_Draws() override { Flush_Batch(); }

  void Backend_Present() override {
    Flush_Batch();
    if (!Gamma_Ramp_Normal()) Apply_Gamma();
    if (m_keep_frames) Capture();
    SDL_GL_SwapWindow(m_window);
    // Others sharing the context find no normal or colour array on.
    m_gl.Client_Array(GL_NORMAL_ARRAY, false);
    m_gl.Client_Array(GL_COLOR_ARRAY, false);
    m_gl.Forget();
    m_lights_set.reset();
  }

  void Backend_Texture_Changed(int texture) override {
    Flush_Batch();
    if (static_cast<int>(m_gl_textures.size()) < texture) m_gl_textures.resize(texture, 0);
    GLuint& name = m_gl_textures[texture - 1];
    const TDisplay_Texture& t = m_textures[texture - 1];
    if (!t.Used) {
      Delete_Texture(name);
      return;
    }
    if (!name) {
      glGenTextures(1, &name);
      m_gl.Texture_Made(name);
    }
    m_gl.Bind_Texture(name);
    // A mip-map chain samples between its levels; the levels it lacks below
    // its smallest are never read.
    const auto levels = static_cast<GLint>(t.Smaller_Levels.size());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    levels ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, static_cast<GLsizei>(t.Width),
                 static_cast<GLsizei>(t.Height), 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                 t.Pixels.data());
    for (GLint level = 1; level <= levels; ++level)
      glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8,
                   std::max(1, static_cast<GLsizei>(t.Width) >> level),
                   std::max(1, static_cast<GLsizei>(t.Height) >> level), 0, GL_BGRA,
                   GL_UNSIGNED_INT_8_8_8_8_REV, t.Smaller_Levels[level - 1].data());
  }

  void Backend_Textures_Lost() override {
    Flush_Batch();
    for (GLuint& name : m_gl_textures) Delete_Texture(name);
  }

  void Delete_Texture(GLuint& name) {
    if (!name) return;
    glDeleteTextures(1, &name);
    m_gl.Texture_Deleted(name);
    name = 0;
  }

  // The page goes up as a texture of its own pixels: its top byte is the
  // texel's alpha, 0 where drawn and 255 where nothing was, so an alpha test
  // keeps the 3-D frame under the undrawn pixels. Texels meet pixels one to
  // one (nearest texel, the page's rows from the window's top).
  void Backend_Composite_Page(const TDisplay_Surface& page) override {
    Flush_Batch();
    const RECT& area = Page_Drawn_Area();
    if (Pixel_Bytes(page.Format) != 4 || area.left >= area.right || area.top >= area.bottom ||
        page.Memory.size() < std::size_t(page.Pitch) * page.Height)
      return;
    Upload_Page(page, area);
    m_gl.Viewport(0, static_cast<GLint>(Client_Height) - static_cast<GLint>(page.Height),
                  static_cast<GLsizei>(page.Width), static_cast<GLsizei>(page.Height));
    m_gl.Depth_Range(0, 1);
    const D3DMATRIX identity = Identity_Matrix();
    m_gl.Load_Matrix(GL_PROJECTION, &identity._11);
    m_gl.Load_Matrix(GL_MODELVIEW, &identity._11);
    m_gl.Enable(GL_DEPTH_TEST, false);
    m_gl.Depth_Mask(false);
    m_gl.Enable(GL_LIGHTING, false);
    m_gl.Enable(GL_BLEND, false);
    m_gl.Enable(GL_CULL_FACE, false);
    m_gl.Enable(GL_SCISSOR_TEST, false);
    m_gl.Polygon_Mode(GL_FILL);
    m_gl.Enable(GL_ALPHA_TEST, true);
    m_gl.Alpha_Func(GL_LESS, 0.5f);
    m_gl.Enable(GL_TEXTURE_2D, true);
    m_gl.Texture_Env(GL_REPLACE);
    m_gl.Alpha_Write(false);  // the frame keeps its alpha
    Display_GL_Page_Quad(area, static_cast<float>(page.Width), static_cast<float>(page.Height));
    // Apply_States sets every other state it draws with before each draw.
    m_gl.Alpha_Write(true);
    m_gl.Texture_Env(GL_MODULATE);
    m_gl.Enable(GL_ALPHA_TEST, false);
    m_gl.Enable(GL_TEXTURE_2D, false);
    m_gl.Depth_Mask(true);
  }

  void Backend_Read_Input() override {
    SDL_PumpEvents();
    int count = 0;
    const Uint8* keys = SDL_GetKeyboardState(&count);
    m_keys.fill(0);
    for (const auto& [sdl, dik] : SDL_Keyboard_Codes)
      if (sdl < count && keys[sdl]) m_keys[dik] = 0x80;
    int x = 0, y = 0;
    const Uint32 buttons = SDL_GetMouseState(&x, &y);
    m_mouse.lX = x;
    m_mouse.lY = y;
    for (int b = 0; b < 3; ++b) m_mouse.rgbButtons[b] = (buttons & SDL_BUTTON(b + 1)) ? 0x80 : 0;
    if (!m_joystick_init && Input_Device_Held(TDisplay_Input_Kind::Joystick)) {
      m_joystick_init = SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
      if (m_joystick_init && SDL_NumJoysticks() > 0) m_sdl_joystick = SDL_JoystickOpen(0);
    }
    if (m_sdl_joystick) {
      SDL_JoystickUpdate();
      m_joystick.lX = SDL_JoystickGetAxis(m_sdl_joystick, 0);
      m_joystick.lY = SDL_JoystickGetAxis(m_sdl_joystick, 1);
      m_joystick.lZ = SDL_JoystickGetAxis(m_sdl_joystick, 2);
      for (int b = 0; b < 32; ++b)
        m_joystick.rgbButtons[b] = SDL_JoystickGetButton(m_sdl_joystick, b) ? 0x80 : 0;
    }
  }

 private:
  void Read_Modes() {
    SDL_DisplayMode desktop{};
    if (SDL_GetDesktopDisplayMode(0, &desktop) == 0 && desktop.w > 0) {
      Desktop_Mode.dwWidth = static_cast<std::uint32_t>(desktop.w);
      Desktop_Mode.dwHeight = static_cast<std::uint32_t>(desktop.h);
      Desktop_Mode.ddpfPixelFormat.dwRGBBitCount = SDL_BITSPERPIXEL(desktop.format);
    }
    std::vector<DDSURFACEDESC2> modes;
    for (int i = 0; i < SDL_GetNumDisplayModes(0); ++i) {
      SDL_DisplayMode m{};
      if (SDL_GetDisplayMode(0, i, &m) != 0) continue;
      DDSURFACEDESC2 d = Desktop_Mode;
      d.dwWidth = static_cast<std::uint32_t>(m.w);
      d.dwHeight = static_cast<std::uint32_t>(m.h);
      d.ddpfPixelFormat.dwRGBBitCount = SDL_BITSPERPIXEL(m.format);
      const bool known = std::any_of(modes.begin(), modes.end(), [&](const DDSURFACEDESC2& o) {
        return o.dwWidth == d.dwWidth && o.dwHeight == d.dwHeight &&
               o.ddpfPixelFormat.dwRGBBitCount == d.ddpfPixelFormat.dwRGBBitCount;
      });
      if (!known) modes.push_back(d);
    }
    // Smallest first, as the enumeration of a display driver gives them.
    std::sort(modes.begin(), modes.end(), [](const DDSURFACEDESC2& a, const DDSURFACEDESC2& b) {
      return std::tie(a.dwWidth, a.dwHeight, a.ddpfPixelFormat.dwRGBBitCount) <
             std::tie(b.dwWidth, b.dwHeight, b.ddpfPixelFormat.dwRGBBitCount);
    });
    if (!modes.empty()) Full_Screen_Modes = modes;
  }

  void Apply_Viewport() {
    const int height = static_cast<int>(Client_Height);
    m_gl.Viewport(static_cast<GLint>(m_viewport.dwX),
                  height - static_cast<GLint>(m_viewport.dwY + m_viewport.dwHeight),
                  static_cast<GLsizei>(m_viewport.dwWidth),
                  static_cast<GLsizei>(m_viewport.dwHeight));
    m_gl.Depth_Range(m_viewport.dvMinZ, m_viewport.dvMaxZ);
  }

  TSDL_Draw_States Draw_States() const {
    const auto& rs = m_render_states;
    TSDL_Draw_States d;
    const int height = static_cast<int>(Client_Height);
    d.Viewport = {static_cast<GLint>(m_viewport.dwX),
                  height - static_cast<GLint>(m_viewport.dwY + m_viewport.dwHeight),
                  static_cast<GLint>(m_viewport.dwWidth), static_cast<GLint>(m_viewport.dwHeight)};
    d.Depth_Range = {m_viewport.dvMinZ, m_viewport.dvMaxZ};
    d.Depth_Test = rs[D3DRENDERSTATE_ZENABLE] != 0;
    d.Depth_Write = rs[D3DRENDERSTATE_ZWRITEENABLE] != 0;
    d.Depth_Func = Display_GL_Compare(rs[D3DRENDERSTATE_ZFUNC]);
    d.Blend = rs[D3DRENDERSTATE_ALPHABLENDENABLE] != 0;
    std::uint32_t src = rs[D3DRENDERSTATE_SRCBLEND], dst = rs[D3DRENDERSTATE_DESTBLEND];
    if (src == D3DBLEND_BOTHSRCALPHA || src == D3DBLEND_BOTHINVSRCALPHA) dst = src;
    d.Source = Display_GL_Blend(src, true);
    d.Destination = Display_GL_Blend(dst, false);
    d.Alpha_Test = rs[D3DRENDERSTATE_ALPHATESTENABLE] != 0;
    d.Alpha_Func = Display_GL_Compare(rs[D3DRENDERSTATE_ALPHAFUNC]);
    d.Alpha_Ref = static_cast<GLfloat>(rs[D3DRENDERSTATE_ALPHAREF] & 0xFF) / 255.0f;
    const std::uint32_t cull = rs[D3DRENDERSTATE_CULLMODE];
    d.Cull = cull != D3DCULL_NONE;
    d.Cull_Face = cull == D3DCULL_CW ? GL_FRONT : GL_BACK;
    const std::uint32_t fill = rs[D3DRENDERSTATE_FILLMODE];
    d.Polygon = fill == D3DFILL_POINT ? GL_POINT : fill == D3DFILL_WIREFRAME ? GL_LINE : GL_FILL;
    d.Shade = rs[D3DRENDERSTATE_SHADEMODE] == D3DSHADE_FLAT ? GL_FLAT : GL_SMOOTH;
    d.Dither = rs[D3DRENDERSTATE_DITHERENABLE] != 0;
    Texture_States(d);
    Transform_States(d);
    return d;
  }

  void Texture_States(TSDL_Draw_States& d) const {
    d.Texturing = m_texture != 0 && m_stage_states[D3DTSS_COLOROP] != D3DTOP_DISABLE &&
                  m_texture <= static_cast<int>(m_gl_textures.size());
    if (!d.Texturing) return;
    d.Texture = m_gl_textures[m_texture - 1];
    const auto address = [](std::uint32_t a) {
      return a == D3DTADDRESS_CLAMP ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    };
    d.Wrap_S = address(m_stage_states[D3DTSS_ADDRESSU]);
    d.Wrap_T = address(m_stage_states[D3DTSS_ADDRESSV]);
  }

  void Transform_States(TSDL_Draw_States& d) const {
    // Depth from Direct3D's 0..1 to OpenGL's -1..1: z' = 2 z - w.
    D3DMATRIX depth = Identity_Matrix();
    depth._33 = 2;
    depth._43 = -1;
    const D3DMATRIX projection =
        Multiply_Matrices(m_transforms[D3DTRANSFORMSTATE_PROJECTION], depth);
    const D3DMATRIX world_view = Multiply_Matrices(m_transforms[D3DTRANSFORMSTATE_WORLD],
                                                   m_transforms[D3DTRANSFORMSTATE_VIEW]);
    std::memcpy(d.Projection.data(), &projection._11, sizeof d.Projection);
    std::memcpy(d.World_View.data(), &world_view._11, sizeof d.World_View);
  }

  void Apply_States(const TSDL_Draw_States& d) {
    m_gl.Viewport(d.Viewport[0], d.Viewport[1], d.Viewport[2], d.Viewport[3]);
    m_gl.Depth_Range(d.Depth_Range[0], d.Depth_Range[1]);
    m_gl.Enable(GL_DEPTH_TEST, d.Depth_Test);
    m_gl.Depth_Mask(d.Depth_Write);
    m_gl.Depth_Func(d.Depth_Func);
    m_gl.Enable(GL_BLEND, d.Blend);
    m_gl.Blend_Func(d.Source, d.Destination);
    m_gl.Enable(GL_ALPHA_TEST, d.Alpha_Test);
    m_gl.Alpha_Func(d.Alpha_Func, d.Alpha_Ref);
    m_gl.Enable(GL_CULL_FACE, d.Cull);
    m_gl.Front_Face(GL_CW);
    m_gl.Cull_Face(d.Cull_Face);
    m_gl.Polygon_Mode(d.Polygon);
    m_gl.Shade_Model(d.Shade);
    m_gl.Enable(GL_DITHER, d.Dither);
    m_gl.Enable(GL_TEXTURE_2D, d.Texturing);
    if (d.Texturing) {
      m_gl.Bind_Texture(d.Texture);
      m_gl.Texture_Env(GL_MODULATE);
      m_gl.Texture_Wrap(d.Wrap_S, d.Wrap_T);
    }
    m_gl.Load_Matrix(GL_PROJECTION, d.Projection.data());
    m_gl.Load_Matrix(GL_MODELVIEW, d.World_View.data());
  }

  // Lights are placed in world space: under the view matrix alone.
  void Apply_Lighting(bool lighting, const TSDL_Draw_States& d) {
    m_gl.Enable(GL_LIGHTING, lighting);
    if (!lighting || !Lights_Changed()) return;
    m_gl.Load_Matrix(GL_MODELVIEW, &m_transforms[D3DTRANSFORMSTATE_VIEW]._11);
    Apply_Lights();
    m_gl.Load_Matrix(GL_MODELVIEW, d.World_View.data());
  }

  // Whether the lights, material and view differ from those the lights
  // were last set with; they are held as set from now on.
  bool Lights_Changed() {
    TSDL_Lights_Set now;
    now.Ambient = m_render_states[D3DRENDERSTATE_AMBIENT];
    now.Specular = m_render_states[D3DRENDERSTATE_SPECULARENABLE] != 0;
    std::memcpy(&now.Material, &m_material, sizeof now.Material);
    std::memcpy(now.Lights.data(), m_lights.data(), sizeof now.Lights);
    now.On = m_light_on;
    std::memcpy(&now.View, &m_transforms[D3DTRANSFORMSTATE_VIEW], sizeof now.View);
    if (m_lights_set && Same_Lights(*m_lights_set, now)) return false;
    m_lights_set = now;
    return true;
  }

  void Apply_Lights() {
    const auto& rs = m_render_states;
    const D3DCOLOR a = rs[D3DRENDERSTATE_AMBIENT];
    const GLfloat ambient[4] = {((a >> 16) & 0xFF) / 255.0f, ((a >> 8) & 0xFF) / 255.0f,
                                (a & 0xFF) / 255.0f, 1.0f};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, 1);
    glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, GL_SEPARATE_SPECULAR_COLOR);
    SDL_GL_Material(GL_DIFFUSE, m_material.diffuse);
    SDL_GL_Material(GL_AMBIENT, m_material.ambient);
    SDL_GL_Material(GL_EMISSION, m_material.emissive);
    const bool specular = rs[D3DRENDERSTATE_SPECULARENABLE] != 0;
    SDL_GL_Material(GL_SPECULAR, specular ? m_material.specular : D3DCOLORVALUE{0, 0, 0, 1});
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, std::clamp(m_material.power, 0.0f, 128.0f));
    for (int i = 0; i < Max_Lights; ++i) {
      const GLenum light = GL_LIGHT0 + static_cast<GLenum>(i);
      m_gl.Enable(light, m_light_on[i]);
      if (!m_light_on[i]) continue;
      const D3DLIGHT7& l = m_lights[i];
      SDL_GL_Colour(light, GL_DIFFUSE, l.dcvDiffuse);
      SDL_GL_Colour(light, GL_SPECULAR, l.dcvSpecular);
      SDL_GL_Colour(light, GL_AMBIENT, l.dcvAmbient);
      if (l.dltType == D3DLIGHT_DIRECTIONAL) {
        // OpenGL's direction points towards the light.
        const GLfloat p[4] = {-l.dvDirection.x, -l.dvDirection.y, -l.dvDirection.z, 0};
        glLightfv(light, GL_POSITION, p);
        glLightf(light, GL_CONSTANT_ATTENUATION, 1);
        glLightf(light, GL_LINEAR_ATTENUATION, 0);
        glLightf(light, GL_QUADRATIC_ATTENUATION, 0);
        glLightf(light, GL_SPOT_CUTOFF, 180);
        continue;
      }
      const GLfloat p[4] = {l.dvPosition.x, l.dvPosition.y, l.dvPosition.z, 1};
      glLightfv(light, GL_POSITION, p);
      glLightf(light, GL_CONSTANT_ATTENUATION, l.dvAttenuation0);
      glLightf(light, GL_LINEAR_ATTENUATION, l.dvAttenuation1);
      glLightf(light, GL_QUADRATIC_ATTENUATION, l.dvAttenuation2);
      if (l.dltType == D3DLIGHT_SPOT) {
        const GLfloat d[3] = {l.dvDirection.x, l.dvDirection.y, l.dvDirection.z};
        glLightfv(light, GL_SPOT_DIRECTION, d);
        glLightf(light, GL_SPOT_CUTOFF, std::clamp(l.dvPhi * 90.0f / 3.14159265f, 0.0f, 90.0f));
        glLightf(light, GL_SPOT_EXPONENT, std::clamp(l.dvFalloff, 0.0f, 128.0f));
      } else {
        glLightf(light, GL_SPOT_CUTOFF, 180);
      }
    }
  }

  // The drawn area of the page into the page texture: made or resized to
  // the page's size first and filled with the whole page, else given the
  // bands of rows that changed since it last got them.
  void Upload_Page(const TDisplay_Surface& page, const RECT& area) {
    if (!m_page_texture) {
      glGenTextures(1, &m_page_texture);
      m_gl.Texture_Made(m_page_texture);
    }
    m_gl.Bind_Texture(m_page_texture);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, static_cast<GLint>(page.Pitch / 4));
    if (m_page_texture_width != page.Width || m_page_texture_height != page.Height ||
        m_page_texture_pitch != page.Pitch) {
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
      m_gl.Texture_Wrap(GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, static_cast<GLsizei>(page.Width),
                   static_cast<GLsizei>(page.Height), 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                   page.Memory.data());
      m_page_texture_width = page.Width;
      m_page_texture_height = page.Height;
      m_page_texture_pitch = page.Pitch;
      Page_Texture_Made(page);
    } else {
      for (const auto& [first, end] : Page_Changed_Bands())
        glTexSubImage2D(
            GL_TEXTURE_2D, 0, area.left, first, area.right - area.left, end - first, GL_BGRA,
            GL_UNSIGNED_INT_8_8_8_8_REV,
            page.Memory.data() + std::size_t(first) * page.Pitch + std::size_t(area.left) * 4);
    }
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  }

  // The frame drawn so far goes through the gamma ramp: read back, looked
  // up and written again in place.
  void Apply_Gamma() {
    const int w = static_cast<int>(Client_Width), h = static_cast<int>(Client_Height);
    m_gamma_rows.resize(static_cast<std::size_t>(w) * h);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, w, h, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, m_gamma_rows.data());
    Apply_Gamma_Ramp(Gamma_Ramp(), m_gamma_rows.data(), m_gamma_rows.size());
    m_gl.Viewport(0, 0, w, h);
    m_gl.Enable(GL_DEPTH_TEST, false);
    m_gl.Enable(GL_ALPHA_TEST, false);
    m_gl.Enable(GL_BLEND, false);
    m_gl.Enable(GL_TEXTURE_2D, false);
    m_gl.Enable(GL_SCISSOR_TEST, false);
    m_gl.Enable(GL_FOG, false);
    m_gl.Alpha_Write(true);
    glPixelZoom(1, 1);
    glWindowPos2i(0, 0);
    glDrawBuffer(GL_BACK);
    glDrawPixels(w, h, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, m_gamma_rows.data());
  }

  void Capture() {
    const int w = static_cast<int>(Client_Width), h = static_cast<int>(Client_Height);
    std::vector<std::uint32_t> rows(static_cast<std::size_t>(w) * h);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, w, h, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, rows.data());
    m_frame.resize(rows.size());
    for (int y = 0; y < h; ++y)  // OpenGL's rows run from the bottom
      std::copy_n(rows.begin() + static_cast<std::ptrdiff_t>(h - 1 - y) * w, w,
                  m_frame.begin() + static_cast<std::ptrdiff_t>(y) * w);
    m_frame_width = w;
    m_frame_height = h;
  }

  SDL_Window* m_window;
  SDL_GLContext m_context;
  SDL_Joystick* m_sdl_joystick = nullptr;
  bool m_joystick_init = false;
  bool m_keep_frames = false;
  bool m_swaps_wait = false;
  std::vector<std::uint32_t> m_lit_colours;  // pre-lit colours under the ambient light
  std::vector<GLuint> m_gl_textures;         // by texture id - 1
  GLuint m_page_texture = 0;
  std::uint32_t m_page_texture_width = 0, m_page_texture_height = 0, m_page_texture_pitch = 0;
  std::vector<std::uint32_t> m_frame;
  int m_frame_width = 0, m_frame_height = 0;
  std::vector<std::uint32_t> m_gamma_rows;  // the frame read back for the gamma ramp
  TDisplay_GL_State m_gl;
  TSDL_Batch m_batch;
  std::optional<TSDL_Lights_Set> m_lights_set;  // what the lights were last set with
};

// A software OpenGL driver takes the buffers of a frame from the heap and
// gives them back once it is drawn: the freed top of the heap is kept for
// the next frame rather than returned to the system each frame and faulted
// in again page by page.
void Keep_Heap_Top() {
#ifdef __GLIBC__
  constexpr int Kept_Heap_Top = 64 << 20;
  mallopt(M_TRIM_THRESHOLD, Kept_Heap_Top);
#endif
}

}  // namespace

std::unique_ptr<TDisplay_Device> Make_SDL_Display_Device(int width, int height,
                                                         const std::string& title,
                                                         std::string& failure) {
  Keep_Heap_Top();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    failure = SDL_GetError();
    return nullptr;
  }
  // SDL's video and its OpenGL library stay loaded until the process ends:
  // unloading the driver leaves the driver's own blocks behind unreferenced.
  static const bool gl_library_held = SDL_GL_LoadLibrary(nullptr) == 0;
  if (!gl_library_held) {
    failure = SDL_GetError();
    return nullptr;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_Window* window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!window) {
    failure = SDL_GetError();
    return nullptr;
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    failure = SDL_GetError();
    SDL_DestroyWindow(window);
    return nullptr;
  }
  return std::make_unique<TDisplay_SDL_Device>(window, context);
}

// Frames the display device captured, drawn again with plain OpenGL and
// nothing of the engine: the reference the drawing benchmarks measure
// themselves against in the same run and context. Textures go up once,
// the page's texture gets only the bands of rows that changed since the
// frame before, and a state is set only when it differs from the last one
// set.
#pragma once

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <map>
#include <optional>
#include <vector>

#include "platform/Display_Device.h"
#include "platform/Display_GL_Names.h"
#include "platform/Display_Types.h"

// The fixed-function states one draw needs, as OpenGL names them.
struct TPlain_GL_States {
  // The defaults are OpenGL's own initial values, the viewport aside. Viewport is x, y, width and
  // height with y counted from the bottom, as glViewport takes it.
  bool Depth_Test = false, Depth_Write = true, Blend = false, Alpha_Test = false, Cull = false;
  bool Dither = true;
  GLenum Depth_Func = GL_LESS, Source = GL_ONE, Destination = GL_ZERO;
  GLenum Alpha_Func = GL_ALWAYS, Cull_Face = GL_BACK, Polygon = GL_FILL, Shade = GL_SMOOTH;
  GLfloat Alpha_Ref = 0;
  std::array<GLint, 4> Viewport{};
  std::array<GLdouble, 2> Depth_Range{0, 1};
  bool operator==(const TPlain_GL_States&) const = default;
};

// Lights, material and ambient light of a lit draw.
struct TPlain_GL_Lighting {
  std::array<GLfloat, 4> Ambient{};
  D3DMATERIAL7 Material;
  bool Specular = false;
  std::array<D3DLIGHT7, 8> Lights;
  std::array<bool, 8> Light_On{};
  // Material and lights are compared byte by byte, so 0.0 and -0.0 count as different. That costs
  // at most one needless upload of the lights, while equal bytes do mean equal values.
  bool operator==(const TPlain_GL_Lighting& o) const {
    return Ambient == o.Ambient && Specular == o.Specular && Light_On == o.Light_On &&
           std::memcmp(&Material, &o.Material, sizeof Material) == 0 &&
           std::memcmp(Lights.data(), o.Lights.data(), sizeof Lights) == 0;
  }
};

// One draw with its Direct3D states already translated, so that drawing it needs no conversion.
// The vertices and indices stay in this struct's memory and OpenGL reads them from there at the
// draw call.
struct TPlain_GL_Draw {
  GLenum Mode = GL_TRIANGLES;
  bool Normals = false;  // vertices with normals, else with colours
  std::size_t Stride = 0;
  std::vector<std::uint8_t> Vertices;
  std::vector<std::uint16_t> Indices;
  // Number of indices when there are any, else number of vertices.
  GLsizei Count = 0;
  std::vector<std::uint32_t> Colours;  // pre-lit vertices under the ambient light alone
  TPlain_GL_States States;
  // Empty for an unlit draw, and also for a lit one without normals, whose light is already in
  // Colours.
  std::optional<TPlain_GL_Lighting> Lighting;
  D3DMATRIX Projection, View, World_View;
  // 0 draws without texturing.
  GLuint Texture = 0;
  GLint Wrap_S = GL_REPEAT, Wrap_T = GL_REPEAT;
};

struct TPlain_GL_Clear {
  // How many steps of the frame, draws, clears and pages counted together, run before this one.
  std::size_t Steps_Before = 0;
  std::array<GLint, 4> Viewport{};
  std::array<GLdouble, 2> Depth_Range{0, 1};
  // Each is x, y from the bottom, width and height, ready for glScissor.
  std::vector<std::array<GLint, 4>> Scissors;  // none: the whole frame
  GLbitfield Bits = 0;
  std::array<GLfloat, 4> Colour{};
  GLdouble Z = 1;
};

// A row band of the page texture that changed, with its pixels.
struct TPlain_GL_Band {
  GLint X = 0, Y = 0;
  GLsizei Width = 0, Height = 0;
  std::vector<std::uint32_t> Pixels;
};

// One drawing of the page: the bands to upload first, then the area to draw. No bands means that
// the texture already holds these pixels.
struct TPlain_GL_Page {
  std::size_t Steps_Before = 0;
  RECT Area;
  std::vector<TPlain_GL_Band> Bands;
};

struct TPlain_GL_Frame_Steps {
  std::vector<TPlain_GL_Draw> Draws;
  std::vector<TPlain_GL_Clear> Clears;
  std::vector<TPlain_GL_Page> Pages;
};

// Captured frames drawn in turn: Add each in the order they were drawn,
// Finish, then Draw(n) draws frame n of the cycle.
class TPlain_GL_Frames {
 public:
  // The device is kept by reference and read when Add meets a new texture, so it must live as long
  // as frames are added. Its client height is taken once, here, and turns every row position
  // upside down for OpenGL.
  explicit TPlain_GL_Frames(const TDisplay_Device& device)
      : m_device(device), m_height(GLint(device.Client_Height)) {}
  // The textures belong to this object, so the context they were made in must still be current
  // when it is destroyed.
  ~TPlain_GL_Frames() {
    for (const auto& [surface, name] : m_textures) glDeleteTextures(1, &name);
    if (m_page) glDeleteTextures(1, &m_page);
  }
  // A copy would delete the same texture names a second time.
  TPlain_GL_Frames(const TPlain_GL_Frames&) = delete;
  TPlain_GL_Frames& operator=(const TPlain_GL_Frames&) = delete;

  // Converts a captured frame and uploads the textures it is the first to use, so a current
  // context is needed. The order of calls matters: a page's bands are worked out against what the
  // pages added before it left in m_held.
  void Add(const TDisplay_Captured_Frame& frame) {
    TPlain_GL_Frame_Steps& steps = m_frames.emplace_back();
    for (const TDisplay_Captured_Draw& d : frame.Draws) steps.Draws.push_back(Make_Draw(d));
    for (const TDisplay_Captured_Clear& c : frame.Clears) steps.Clears.push_back(Make_Clear(c));
    for (const TDisplay_Captured_Page& p : frame.Pages) {
      // The texture starts with this very page, so the Make_Page below finds no difference and
      // gives it no bands. Finish puts the real ones in.
      if (!m_page) Make_Page_Texture(frame, p);
      steps.Pages.push_back(Make_Page(p));
    }
  }

  // The first page of the cycle gets the bands that change the last one's
  // into it, as it follows the last frame when the cycle starts again.
  void Finish() {
    // m_held now stands at the last page of the cycle, so comparing the first page with it gives
    // the bands for the wrap-around. On the first round they only write pixels that the texture
    // already has. A cycle with a single page gets no bands.
    for (TPlain_GL_Frame_Steps& steps : m_frames)
      if (!steps.Pages.empty()) {
        steps.Pages.front() = Make_Page(m_first_page);
        break;
      }
    m_first_page = TDisplay_Captured_Page{};
    // Waits until OpenGL has carried out the uploads, so that they do not run on into the first
    // frame drawn.
    glFinish();
  }

  std::size_t Frame_Count() const { return m_frames.size(); }
  std::size_t Draw_Count() const {
    std::size_t draws = 0;
    for (const TPlain_GL_Frame_Steps& steps : m_frames) draws += steps.Draws.size();
    return draws;
  }

  // Merges the three lists back into the order they were captured in. With 3 draws, a clear at 0
  // and a page at 4, step 0 clears, steps 1 to 3 draw and step 4 draws the page. The Steps_Before
  // values must be distinct and ascending, as an entry is compared only with the step being run.
  // At least one frame must have been added, and frames should follow in order, since bands only
  // lead from one page to the next.
  void Draw(std::size_t n) {
    const TPlain_GL_Frame_Steps& steps = m_frames[n % m_frames.size()];
    std::size_t draw = 0, clear = 0, page = 0;
    const std::size_t count = steps.Draws.size() + steps.Clears.size() + steps.Pages.size();
    for (std::size_t step = 0; step < count; ++step) {
      if (clear < steps.Clears.size() && steps.Clears[clear].Steps_Before == step)
        Clear(steps.Clears[clear++]);
      else if (page < steps.Pages.size() && steps.Pages[page].Steps_Before == step)
        Draw_Page(steps.Pages[page++]);
      else
        Draw_One(steps.Draws[draw++]);
    }
  }

  // The frame drawn shown, as the game shows its frames.
  static void Present() { SDL_GL_SwapWindow(SDL_GL_GetCurrentWindow()); }

 private:
  // Direct3D counts rows from the top, OpenGL from the bottom: in a window 480 high, a viewport at
  // y 20 with height 100 starts at 480 - 120 = 360.
  std::array<GLint, 4> Viewport_Of(const D3DVIEWPORT7& v) const {
    return {GLint(v.dwX), m_height - GLint(v.dwY + v.dwHeight), GLint(v.dwWidth),
            GLint(v.dwHeight)};
  }

  TPlain_GL_Draw Make_Draw(const TDisplay_Captured_Draw& d) {
    const auto& rs = d.Render_States;
    TPlain_GL_Draw out;
    out.Mode = d.Type == D3DPT_LINELIST        ? GL_LINES
               : d.Type == D3DPT_TRIANGLESTRIP ? GL_TRIANGLE_STRIP
               : d.Type == D3DPT_TRIANGLEFAN   ? GL_TRIANGLE_FAN
                                               : GL_TRIANGLES;
    // Only these two layouts are told apart: any format other than D3DFVF_VERTEX is read as
    // D3DLVERTEX.
    out.Normals = d.Format == D3DFVF_VERTEX;
    out.Stride = out.Normals ? sizeof(D3DVERTEX) : sizeof(D3DLVERTEX);
    out.Vertices = d.Vertices;
    out.Indices = d.Indices;
    out.Count = GLsizei(d.Indices.empty() ? d.Vertex_Count : d.Indices.size());
    TPlain_GL_States& s = out.States;
    s.Depth_Test = rs[D3DRENDERSTATE_ZENABLE] != 0;
    s.Depth_Write = rs[D3DRENDERSTATE_ZWRITEENABLE] != 0;
    s.Depth_Func = Display_GL_Compare(rs[D3DRENDERSTATE_ZFUNC]);
    s.Blend = rs[D3DRENDERSTATE_ALPHABLENDENABLE] != 0;
    std::uint32_t src = rs[D3DRENDERSTATE_SRCBLEND], dst = rs[D3DRENDERSTATE_DESTBLEND];
    // The two BOTH modes are given as the source blend and decide the destination too, so the
    // destination's own state is overruled before either is translated.
    if (src == D3DBLEND_BOTHSRCALPHA || src == D3DBLEND_BOTHINVSRCALPHA) dst = src;
    s.Source = Display_GL_Blend(src, true);
    s.Destination = Display_GL_Blend(dst, false);
    s.Alpha_Test = rs[D3DRENDERSTATE_ALPHATESTENABLE] != 0;
    s.Alpha_Func = Display_GL_Compare(rs[D3DRENDERSTATE_ALPHAFUNC]);
    // Only the low byte counts: 128 becomes 128 / 255, about 0.502.
    s.Alpha_Ref = GLfloat(rs[D3DRENDERSTATE_ALPHAREF] & 0xFF) / 255.0f;
    s.Cull = rs[D3DRENDERSTATE_CULLMODE] != D3DCULL_NONE;
    // Set_States makes clockwise faces the front ones, so culling clockwise means culling
    // GL_FRONT. With culling off the value has no effect.
    s.Cull_Face = rs[D3DRENDERSTATE_CULLMODE] == D3DCULL_CW ? GL_FRONT : GL_BACK;
    const std::uint32_t fill = rs[D3DRENDERSTATE_FILLMODE];
    s.Polygon = fill == D3DFILL_POINT ? GL_POINT : fill == D3DFILL_WIREFRAME ? GL_LINE : GL_FILL;
    s.Shade = rs[D3DRENDERSTATE_SHADEMODE] == D3DSHADE_FLAT ? GL_FLAT : GL_SMOOTH;
    s.Dither = rs[D3DRENDERSTATE_DITHERENABLE] != 0;
    s.Viewport = Viewport_Of(d.Viewport);
    s.Depth_Range = {d.Viewport.dvMinZ, d.Viewport.dvMaxZ};
    const bool lighting = rs[D3DRENDERSTATE_LIGHTING] != 0;
    if (out.Normals && lighting) out.Lighting = Lighting_Of(d);
    // OpenGL cannot light vertices that have no normals, so their colours are worked out here once
    // and the draw itself runs unlit.
    if (!out.Normals && lighting) out.Colours = Ambient_Colours(d);
    // Depth from Direct3D's 0..1 to OpenGL's -1..1: z' = 2 z - w.
    D3DMATRIX depth = Identity_Matrix();
    depth._33 = 2;
    depth._43 = -1;
    // Vectors are rows here, so the left matrix applies first: projection and then depth, just as
    // World_View below is world and then view. With w = 1, a depth of 0 becomes -1, 0.5 becomes 0
    // and 1 stays 1.
    out.Projection = Multiply_Matrices(d.Transforms[D3DTRANSFORMSTATE_PROJECTION], depth);
    out.View = d.Transforms[D3DTRANSFORMSTATE_VIEW];
    out.World_View = Multiply_Matrices(d.Transforms[D3DTRANSFORMSTATE_WORLD], out.View);
    // A disabled first stage draws untextured even when a surface is set.
    if (d.Texture_Surface && d.Stage_States[D3DTSS_COLOROP] != D3DTOP_DISABLE)
      out.Texture = Texture_Of(d.Texture_Surface);
    const auto address = [](std::uint32_t a) {
      // Address modes other than clamp are drawn as repeat.
      return a == D3DTADDRESS_CLAMP ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    };
    out.Wrap_S = address(d.Stage_States[D3DTSS_ADDRESSU]);
    out.Wrap_T = address(d.Stage_States[D3DTSS_ADDRESSV]);
    return out;
  }

  static TPlain_GL_Lighting Lighting_Of(const TDisplay_Captured_Draw& d) {
    TPlain_GL_Lighting l;
    const D3DCOLOR a = d.Render_States[D3DRENDERSTATE_AMBIENT];
    // The colour is packed as 0xAARRGGBB; its alpha is dropped and 1 used in its place.
    l.Ambient = {((a >> 16) & 0xFF) / 255.0f, ((a >> 8) & 0xFF) / 255.0f, (a & 0xFF) / 255.0f, 1};
    l.Material = d.Material;
    l.Specular = d.Render_States[D3DRENDERSTATE_SPECULARENABLE] != 0;
    l.Lights = d.Lights;
    l.Light_On = d.Light_On;
    return l;
  }

  // Vertices without normals under lighting: the material's emissive colour
  // plus its ambient colour under all the ambient light, each vertex's alpha.
  static std::vector<std::uint32_t> Ambient_Colours(const TDisplay_Captured_Draw& d) {
    const D3DCOLOR a = d.Render_States[D3DRENDERSTATE_AMBIENT];
    float light[3] = {((a >> 16) & 0xFF) / 255.0f, ((a >> 8) & 0xFF) / 255.0f, (a & 0xFF) / 255.0f};
    // The sum may pass 1 here, since clamping waits until the material has been applied.
    for (std::size_t i = 0; i < d.Lights.size(); ++i)
      if (d.Light_On[i]) {
        light[0] += d.Lights[i].dcvAmbient.r;
        light[1] += d.Lights[i].dcvAmbient.g;
        light[2] += d.Lights[i].dcvAmbient.b;
      }
    const D3DMATERIAL7& m = d.Material;
    const float ambient[3] = {m.ambient.r, m.ambient.g, m.ambient.b};
    const float emissive[3] = {m.emissive.r, m.emissive.g, m.emissive.b};
    std::uint32_t rgb = 0;
    // Red goes in first and is shifted up twice, which leaves the colour as 0x00RRGGBB. A channel
    // with light 0.5, ambient 1 and no emission gives 127.5, rounded to 128.
    for (int c = 0; c < 3; ++c)
      rgb = rgb << 8 | std::uint32_t(std::lround(
                           std::clamp(emissive[c] + light[c] * ambient[c], 0.f, 1.f) * 255));
    std::vector<std::uint32_t> colours(d.Vertex_Count);
    const auto* v = reinterpret_cast<const D3DLVERTEX*>(d.Vertices.data());
    // The light is the same for the whole draw, so the vertices differ only in the alpha they
    // keep.
    for (std::uint32_t n = 0; n < d.Vertex_Count; ++n)
      colours[n] = (v[n].color & 0xFF000000u) | rgb;
    return colours;
  }

  // The texture as the device converted it, with its mip-map levels.
  GLuint Texture_Of(int surface) {
    // One upload per surface: later draws with the same surface share the name.
    if (const auto found = m_textures.find(surface); found != m_textures.end())
      return found->second;
    GLuint name = 0;
    glGenTextures(1, &name);
    m_textures[surface] = name;
    const TDisplay_Texture* t = m_device.Device_Texture(surface);
    // The name is already in the map, so a surface without pixels is not looked up again. OpenGL
    // treats a texture without an image as incomplete and draws as if texturing were off.
    if (!t || t->Pixels.empty()) return name;
    glBindTexture(GL_TEXTURE_2D, name);
    const auto levels = GLint(t->Smaller_Levels.size());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    levels ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // The default maximum level expects a chain down to 1x1. Naming the last level present keeps
    // the texture complete when the chain stops earlier, or has no smaller levels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels);
    // This format and type read each 32-bit value as 0xAARRGGBB whatever the machine's byte order.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, GLsizei(t->Width), GLsizei(t->Height), 0, GL_BGRA,
                 GL_UNSIGNED_INT_8_8_8_8_REV, t->Pixels.data());
    // Level 0 is held apart, so Smaller_Levels[0] is level 1. Sizes halve but stop at 1: a 64x16
    // texture is 2x1 at level 5, where 16 >> 5 would give 0.
    for (GLint level = 1; level <= levels; ++level)
      glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, std::max(1, GLsizei(t->Width) >> level),
                   std::max(1, GLsizei(t->Height) >> level), 0, GL_BGRA,
                   GL_UNSIGNED_INT_8_8_8_8_REV, t->Smaller_Levels[level - 1].data());
    // Repeat is what OpenGL gives a new texture, so the record is right without setting anything.
    m_wraps[name] = {GL_REPEAT, GL_REPEAT};
    m_bound = name;
    return name;
  }

  TPlain_GL_Clear Make_Clear(const TDisplay_Captured_Clear& c) const {
    TPlain_GL_Clear out;
    out.Steps_Before = c.Steps_Before;
    out.Viewport = Viewport_Of(c.Viewport);
    out.Depth_Range = {c.Viewport.dvMinZ, c.Viewport.dvMaxZ};
    // Rows are turned over: at height 480, y 10 to 30 becomes y 450 with height 20. A rectangle
    // turned inside out gets size 0 and clears nothing, where glScissor would refuse a negative
    // size.
    for (const D3DRECT& r : c.Rects)
      out.Scissors.push_back(
          {r.x1, m_height - r.y2, std::max(0, r.x2 - r.x1), std::max(0, r.y2 - r.y1)});
    if (c.Flags & D3DCLEAR_TARGET) out.Bits |= GL_COLOR_BUFFER_BIT;
    if (c.Flags & D3DCLEAR_ZBUFFER) out.Bits |= GL_DEPTH_BUFFER_BIT;
    // OpenGL wants red, green, blue, alpha, so the top byte goes last.
    out.Colour = {((c.Colour >> 16) & 0xFF) / 255.0f, ((c.Colour >> 8) & 0xFF) / 255.0f,
                  (c.Colour & 0xFF) / 255.0f, ((c.Colour >> 24) & 0xFF) / 255.0f};
    out.Z = c.Z;
    return out;
  }

  // The page texture made with the first page's pixels, whole.
  void Make_Page_Texture(const TDisplay_Captured_Frame& frame, const TDisplay_Captured_Page& p) {
    // The size is taken from the frame with the first page and serves as the row length for all
    // later pages, which must therefore be equally large.
    m_page_width = frame.Page_Width;
    m_page_height = frame.Page_Height;
    m_held = p.Pixels;
    m_first_page = p;
    glGenTextures(1, &m_page);
    glBindTexture(GL_TEXTURE_2D, m_page);
    m_bound = m_page;
    // The page is drawn one texel to a pixel, so filtering could only blur it.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, GLsizei(m_page_width), GLsizei(m_page_height), 0,
                 GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, m_held.data());
  }

  // The runs of rows of the drawn area whose pixels differ from what the
  // page texture holds by then.
  TPlain_GL_Page Make_Page(const TDisplay_Captured_Page& p) {
    TPlain_GL_Page out;
    out.Steps_Before = p.Steps_Before;
    out.Area = p.Area;
    const RECT& a = p.Area;
    // Pixels in one row of the area. Pixels outside the area are neither compared nor uploaded,
    // and m_held keeps its old values there.
    const std::size_t span = std::size_t(a.right - a.left);
    const auto at = [&](std::int32_t y) { return std::size_t(y) * m_page_width + a.left; };
    // First row of the band being gathered, -1 when none is open.
    std::int32_t band = -1;
    // Closes the band before row end and copies its rows without gaps, as glTexSubImage2D reads
    // them. If rows 12, 13 and 17 changed, row 14 closes a band at 12 of height 2 and row 18 one
    // at 17 of height 1.
    const auto upload = [&](std::int32_t end) {
      TPlain_GL_Band& b = out.Bands.emplace_back();
      b = {a.left, band, GLsizei(span), end - band, {}};
      for (std::int32_t y = band; y < end; ++y)
        b.Pixels.insert(b.Pixels.end(), p.Pixels.begin() + std::ptrdiff_t(at(y)),
                        p.Pixels.begin() + std::ptrdiff_t(at(y) + span));
      band = -1;
    };
    for (std::int32_t y = a.top; y < a.bottom; ++y) {
      const std::uint32_t* now = p.Pixels.data() + at(y);
      std::uint32_t* held = m_held.data() + at(y);
      if (std::memcmp(now, held, span * 4) == 0) {
        if (band >= 0) upload(y);
        continue;
      }
      // m_held must follow at once, as the next page is compared with the texture as this one
      // leaves it.
      std::memcpy(held, now, span * 4);
      if (band < 0) band = y;
    }
    // A band that reaches the last row has no unchanged row after it to close it.
    if (band >= 0) upload(a.bottom);
    return out;
  }

  // Records the value and tells whether OpenGL must be told. An empty record counts as changed, so
  // the first use, or the first after a reset, goes through.
  template <typename T>
  static bool Changed(std::optional<T>& held, const T& value) {
    if (held && *held == value) return false;
    held = value;
    return true;
  }

  void Set_Viewport(const std::array<GLint, 4>& v, const std::array<GLdouble, 2>& range) {
    if (Changed(m_viewport, v)) glViewport(v[0], v[1], v[2], v[3]);
    if (Changed(m_depth_range, range)) glDepthRange(range[0], range[1]);
  }

  void Set_States(const TPlain_GL_States& s) {
    if (m_states && *m_states == s) return;
    const auto enable = [](GLenum cap, bool on) { on ? glEnable(cap) : glDisable(cap); };
    // With no record every state is set. The comparisons are then cut short by all, and o refers
    // to s merely to have something to refer to.
    const bool all = !m_states;
    const TPlain_GL_States& o = all ? s : *m_states;
    if (all || o.Depth_Test != s.Depth_Test) enable(GL_DEPTH_TEST, s.Depth_Test);
    if (all || o.Depth_Write != s.Depth_Write) glDepthMask(s.Depth_Write ? GL_TRUE : GL_FALSE);
    if (all || o.Depth_Func != s.Depth_Func) glDepthFunc(s.Depth_Func);
    if (all || o.Blend != s.Blend) enable(GL_BLEND, s.Blend);
    // One call sets both factors, so a change in either sends both.
    if (all || o.Source != s.Source || o.Destination != s.Destination)
      glBlendFunc(s.Source, s.Destination);
    if (all || o.Alpha_Test != s.Alpha_Test) enable(GL_ALPHA_TEST, s.Alpha_Test);
    if (all || o.Alpha_Func != s.Alpha_Func || o.Alpha_Ref != s.Alpha_Ref)
      glAlphaFunc(s.Alpha_Func, s.Alpha_Ref);
    if (all || o.Cull != s.Cull) enable(GL_CULL_FACE, s.Cull);
    if (all || o.Cull_Face != s.Cull_Face) glCullFace(s.Cull_Face);
    if (all || o.Polygon != s.Polygon) glPolygonMode(GL_FRONT_AND_BACK, s.Polygon);
    if (all || o.Shade != s.Shade) glShadeModel(s.Shade);
    if (all || o.Dither != s.Dither) enable(GL_DITHER, s.Dither);
    // The front face does not differ between draws, so it is set only along with a full set of
    // states.
    if (all) glFrontFace(GL_CW);
    m_states = s;
    Set_Viewport(s.Viewport, s.Depth_Range);
  }

  void Set_Texture(const TPlain_GL_Draw& d) {
    if (Changed(m_texturing, d.Texture != 0))
      d.Texture ? glEnable(GL_TEXTURE_2D) : glDisable(GL_TEXTURE_2D);
    // The binding and wrap modes are left alone, so a later textured draw can still find its
    // texture bound.
    if (!d.Texture) return;
    // Binding comes before the wrap modes, because glTexParameteri works on the bound texture.
    if (m_bound != d.Texture) glBindTexture(GL_TEXTURE_2D, d.Texture);
    m_bound = d.Texture;
    // A texture without an entry starts at zeros, which are no wrap mode, so both modes get set.
    std::array<GLint, 2>& wrap = m_wraps[d.Texture];
    if (wrap[0] != d.Wrap_S) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, d.Wrap_S);
    if (wrap[1] != d.Wrap_T) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, d.Wrap_T);
    wrap = {d.Wrap_S, d.Wrap_T};
  }

  static void Light_Colour(GLenum light, GLenum what, const D3DCOLORVALUE& c) {
    const GLfloat v[4] = {c.r, c.g, c.b, c.a};
    glLightfv(light, what, v);
  }
  static void Material_Colour(GLenum what, const D3DCOLORVALUE& c) {
    const GLfloat v[4] = {c.r, c.g, c.b, c.a};
    glMaterialfv(GL_FRONT_AND_BACK, what, v);
  }

  // The lights placed in world space (under the view matrix, loaded now).
  static void Set_Lights(const TPlain_GL_Lighting& l) {
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, l.Ambient.data());
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, 1);
    // Keeps the highlight apart from the other light, so that it is added after texturing and not
    // darkened by the texture.
    glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, GL_SEPARATE_SPECULAR_COLOR);
    Material_Colour(GL_DIFFUSE, l.Material.diffuse);
    Material_Colour(GL_AMBIENT, l.Material.ambient);
    Material_Colour(GL_EMISSION, l.Material.emissive);
    // Lighting has no switch for highlights alone; a black specular colour takes them out.
    Material_Colour(GL_SPECULAR, l.Specular ? l.Material.specular : D3DCOLORVALUE{0, 0, 0, 1});
    // OpenGL rejects a shininess outside 0 to 128.
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, std::clamp(l.Material.power, 0.0f, 128.0f));
    for (std::size_t i = 0; i < l.Lights.size(); ++i) {
      const GLenum light = GL_LIGHT0 + GLenum(i);
      if (!l.Light_On[i]) {
        glDisable(light);
        continue;
      }
      const D3DLIGHT7& d = l.Lights[i];
      glEnable(light);
      Light_Colour(light, GL_DIFFUSE, d.dcvDiffuse);
      Light_Colour(light, GL_SPECULAR, d.dcvSpecular);
      Light_Colour(light, GL_AMBIENT, d.dcvAmbient);
      const bool directional = d.dltType == D3DLIGHT_DIRECTIONAL;
      // Direct3D gives the way the light travels, OpenGL wants the way towards it, marked by w =
      // 0. Light going down, (0, -1, 0), becomes (0, 1, 0, 0). Other lights pass their position
      // with w = 1.
      const GLfloat p[4] = {directional ? -d.dvDirection.x : d.dvPosition.x,
                            directional ? -d.dvDirection.y : d.dvPosition.y,
                            directional ? -d.dvDirection.z : d.dvPosition.z,
                            directional ? 0.f : 1.f};
      glLightfv(light, GL_POSITION, p);
      glLightf(light, GL_CONSTANT_ATTENUATION, directional ? 1 : d.dvAttenuation0);
      glLightf(light, GL_LINEAR_ATTENUATION, directional ? 0 : d.dvAttenuation1);
      glLightf(light, GL_QUADRATIC_ATTENUATION, directional ? 0 : d.dvAttenuation2);
      if (d.dltType != D3DLIGHT_SPOT) {
        // 180 is OpenGL's value for a light without a cone. It must be set again, as the same
        // light may have been a spot before.
        glLightf(light, GL_SPOT_CUTOFF, 180);
        continue;
      }
      const GLfloat s[3] = {d.dvDirection.x, d.dvDirection.y, d.dvDirection.z};
      glLightfv(light, GL_SPOT_DIRECTION, s);
      // dvPhi is the whole cone in radians, the cutoff half of it in degrees: pi / 2 gives 45. A
      // cutoff between 90 and 180 is not allowed.
      glLightf(light, GL_SPOT_CUTOFF, std::clamp(d.dvPhi * 90.0f / 3.14159265f, 0.0f, 90.0f));
      glLightf(light, GL_SPOT_EXPONENT, std::clamp(d.dvFalloff, 0.0f, 128.0f));
    }
  }

  void Set_Transforms_And_Lights(const TPlain_GL_Draw& d) {
    if (Changed(m_projection, Matrix_Floats(d.Projection))) {
      glMatrixMode(GL_PROJECTION);
      // Direct3D's rows of row vectors lie in memory just as OpenGL's columns of column vectors,
      // so the matrix loads without transposing.
      glLoadMatrixf(&d.Projection._11);
      // The rest of the code loads matrices without choosing a mode and counts on the model view
      // being current.
      glMatrixMode(GL_MODELVIEW);
    }
    if (Changed(m_lit, d.Lighting.has_value()))
      d.Lighting ? glEnable(GL_LIGHTING) : glDisable(GL_LIGHTING);
    if (d.Lighting) {
      // OpenGL transforms light positions by the model view matrix of the moment they are set, so
      // a new view means placing them again. This check stands on its own line so that a change of
      // lighting cannot skip recording the view.
      const bool moved = Changed(m_light_view, Matrix_Floats(d.View));
      if (Changed(m_lighting, *d.Lighting) || moved) {
        glLoadMatrixf(&d.View._11);
        Set_Lights(*d.Lighting);
      }
    }
    // Loaded for every draw without comparing, as the lights may just have left the bare view
    // matrix there and the page an identity.
    glLoadMatrixf(&d.World_View._11);
  }

  static std::array<float, 16> Matrix_Floats(const D3DMATRIX& m) {
    std::array<float, 16> f;
    std::memcpy(f.data(), &m._11, sizeof f);
    return f;
  }

  void Set_Arrays(const TPlain_GL_Draw& d) {
    // Every draw has positions and texture coordinates, so these two arrays are switched on once
    // and stay on.
    if (!m_arrays_on) {
      glEnableClientState(GL_VERTEX_ARRAY);
      glEnableClientState(GL_TEXTURE_COORD_ARRAY);
      m_arrays_on = true;
    }
    const std::uint8_t* base = d.Vertices.data();
    // Each draw has its own memory, so the pointers are set every time. The position is the first
    // member of both vertex types.
    glVertexPointer(3, GL_FLOAT, GLsizei(d.Stride), base);
    if (d.Normals) {
      glTexCoordPointer(2, GL_FLOAT, GLsizei(d.Stride), base + offsetof(D3DVERTEX, tu));
      glNormalPointer(GL_FLOAT, GLsizei(d.Stride), base + offsetof(D3DVERTEX, nx));
    } else {
      glTexCoordPointer(2, GL_FLOAT, GLsizei(d.Stride), base + offsetof(D3DLVERTEX, tu));
      if (d.Colours.empty())
        glColorPointer(GL_BGRA, GL_UNSIGNED_BYTE, GLsizei(d.Stride),
                       base + offsetof(D3DLVERTEX, color));
      else
        glColorPointer(GL_BGRA, GL_UNSIGNED_BYTE, sizeof(std::uint32_t), d.Colours.data());
    }
    // Normals and colours exclude each other, so one record serves both arrays.
    if (Changed(m_normals_on, d.Normals)) {
      d.Normals ? glEnableClientState(GL_NORMAL_ARRAY) : glDisableClientState(GL_NORMAL_ARRAY);
      d.Normals ? glDisableClientState(GL_COLOR_ARRAY) : glEnableClientState(GL_COLOR_ARRAY);
      // A draw without a colour array takes the current colour, as the
      // game's draws of vertices with normals leave it.
      if (d.Normals) glColor4f(1, 1, 1, 1);
    }
  }

  void Draw_One(const TPlain_GL_Draw& d) {
    Set_States(d.States);
    Set_Texture(d);
    Set_Transforms_And_Lights(d);
    Set_Arrays(d);
    if (!d.Indices.empty())
      glDrawElements(d.Mode, d.Count, GL_UNSIGNED_SHORT, d.Indices.data());
    else
      glDrawArrays(d.Mode, 0, d.Count);
  }

  void Clear(const TPlain_GL_Clear& c) {
    Set_Viewport(c.Viewport, c.Depth_Range);
    glClearColor(c.Colour[0], c.Colour[1], c.Colour[2], c.Colour[3]);
    glClearDepth(c.Z);
    // glClear leaves the depth buffer alone while depth writes are off. The record is corrected
    // with it, so a next draw without depth writes differs from it and switches them off again.
    if (!m_states || !m_states->Depth_Write) glDepthMask(GL_TRUE);
    if (m_states) m_states->Depth_Write = true;
    if (c.Scissors.empty()) {
      glClear(c.Bits);
      return;
    }
    // Every box is cleared with the same values. The test goes off again afterwards because
    // neither the draws nor the page set it.
    glEnable(GL_SCISSOR_TEST);
    for (const auto& s : c.Scissors) {
      glScissor(s[0], s[1], s[2], s[3]);
      glClear(c.Bits);
    }
    glDisable(GL_SCISSOR_TEST);
  }

  // The page's changed bands up, then its drawn area over the frame: texels
  // meet pixels one to one, and the undrawn ones (alpha 255) keep the frame.
  void Draw_Page(const TPlain_GL_Page& p) {
    glBindTexture(GL_TEXTURE_2D, m_page);
    m_bound = m_page;
    for (const TPlain_GL_Band& b : p.Bands)
      glTexSubImage2D(GL_TEXTURE_2D, 0, b.X, b.Y, b.Width, b.Height, GL_BGRA,
                      GL_UNSIGNED_INT_8_8_8_8_REV, b.Pixels.data());
    // Puts the page at the frame's top left corner: a page 480 high in a window 480 high starts at
    // y 0.
    Set_Viewport({0, m_height - GLint(m_page_height), GLint(m_page_width), GLint(m_page_height)},
                 {0, 1});
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // The identity replaced the recorded projection, so the next draw must load its own even if it
    // equals the one before the page.
    m_projection.reset();
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_LIGHTING);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glEnable(GL_ALPHA_TEST);
    // Lets through texels with alpha below one half.
    glAlphaFunc(GL_LESS, 0.5f);
    glEnable(GL_TEXTURE_2D);
    // Takes the texel as it is, whatever the current colour. The draws count on GL_MODULATE, so it
    // is put back below.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    // Leaves the frame's alpha channel as the draws made it.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
    Display_GL_Page_Quad(p.Area, float(m_page_width), float(m_page_height));
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    // The next draw sets every state the page changed.
    m_states.reset();
    // These two match the calls above, which left texturing on and lighting off. The recorded
    // lights stay valid, as the page changes none of their values.
    m_texturing = true;
    m_lit = false;
  }

  const TDisplay_Device& m_device;
  GLint m_height;
  std::vector<TPlain_GL_Frame_Steps> m_frames;
  std::map<int, GLuint> m_textures;                // by surface
  std::map<GLuint, std::array<GLint, 2>> m_wraps;  // each texture's wrap modes
  GLuint m_page = 0;
  std::uint32_t m_page_width = 0, m_page_height = 0;
  std::vector<std::uint32_t> m_held;  // what the page texture holds once the frames added ran
  // Kept from the first page added until Finish has used it.
  TDisplay_Captured_Page m_first_page;
  // The states last set.
  std::optional<TPlain_GL_States> m_states;
  // An empty record means that OpenGL's value is not known. The records hold only while no other
  // code changes these states in the same context.
  std::optional<std::array<GLint, 4>> m_viewport;
  std::optional<std::array<GLdouble, 2>> m_depth_range;
  std::optional<bool> m_texturing, m_lit, m_normals_on;
  // m_light_view is the view matrix the lights were last placed under.
  std::optional<std::array<float, 16>> m_projection, m_light_view;
  std::optional<TPlain_GL_Lighting> m_lighting;
  GLuint m_bound = 0;
  bool m_arrays_on = false;
};

// A frame the display device captured, drawn again with plain OpenGL and
// nothing of the engine: the reference the drawing benchmarks measure
// themselves against in the same run and context.
#pragma once

#include <epoxy/gl.h>

#include <cstddef>
#include <cstring>
#include <map>
#include <vector>

#include "platform/Display_Device.h"
#include "platform/Display_Types.h"

// The OpenGL factor of a device blend factor; one for any other.
inline GLenum Bench_GL_Blend(std::uint32_t blend) {
  switch (blend) {
    case D3DBLEND_ZERO:
      return GL_ZERO;
    case D3DBLEND_SRCCOLOR:
      return GL_SRC_COLOR;
    case D3DBLEND_INVSRCCOLOR:
      return GL_ONE_MINUS_SRC_COLOR;
    case D3DBLEND_SRCALPHA:
      return GL_SRC_ALPHA;
    case D3DBLEND_INVSRCALPHA:
      return GL_ONE_MINUS_SRC_ALPHA;
    case D3DBLEND_DESTCOLOR:
      return GL_DST_COLOR;
    case D3DBLEND_INVDESTCOLOR:
      return GL_ONE_MINUS_DST_COLOR;
    default:
      return GL_ONE;
  }
}

// The captured frame drawn with plain OpenGL: its textures made once, each
// draw with its own transforms and states, then the page over it.
class TPlain_GL_Frame {
 public:
  TPlain_GL_Frame(const TDisplay_Device& device, const TDisplay_Captured_Frame& frame)
      : m_frame(frame), m_height(static_cast<GLint>(device.Client_Height)) {
    for (const TDisplay_Captured_Draw& d : frame.Draws)
      if (d.Texture_Surface && !m_textures.count(d.Texture_Surface))
        m_textures[d.Texture_Surface] = Make_Texture(device, d.Texture_Surface);
    glGenTextures(1, &m_page);
    glBindTexture(GL_TEXTURE_2D, m_page);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, GLsizei(frame.Page_Width), GLsizei(frame.Page_Height),
                 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, frame.Page.data());
  }
  ~TPlain_GL_Frame() {
    for (const auto& [surface, name] : m_textures) glDeleteTextures(1, &name);
    glDeleteTextures(1, &m_page);
  }
  TPlain_GL_Frame(const TPlain_GL_Frame&) = delete;
  TPlain_GL_Frame& operator=(const TPlain_GL_Frame&) = delete;

  void Draw() const {
    glClearColor(0, 0, 0, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_LIGHTING);
    for (const TDisplay_Captured_Draw& d : m_frame.Draws) Draw_One(d);
    Draw_Page();
  }

 private:
  static GLuint Make_Texture(const TDisplay_Device& device, int surface) {
    const TDisplay_Surface* s = device.Surface(surface);
    std::vector<std::uint32_t> argb;
    if (s && !s->Memory.empty()) {
      const std::uint32_t bytes = Pixel_Bytes(s->Format);
      argb.resize(std::size_t(s->Width) * s->Height);
      for (std::uint32_t y = 0; y < s->Height; ++y)
        for (std::uint32_t x = 0; x < s->Width; ++x) {
          std::uint32_t value = 0;
          std::memcpy(&value, s->Memory.data() + std::size_t(y) * s->Pitch + x * bytes, bytes);
          argb[std::size_t(y) * s->Width + x] =
              Pixel_To_ARGB(s->Format, value, device.Palette(s->Palette));
        }
    }
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // Mip-mapped, as a plain program would draw a scene's textures.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    if (!argb.empty()) {
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, GLsizei(s->Width), GLsizei(s->Height), 0, GL_BGRA,
                   GL_UNSIGNED_INT_8_8_8_8_REV, argb.data());
      glGenerateMipmap(GL_TEXTURE_2D);
    }
    return name;
  }

  void Draw_One(const TDisplay_Captured_Draw& d) const {
    const auto& rs = d.Render_States;
    const auto enable = [](GLenum cap, bool on) { on ? glEnable(cap) : glDisable(cap); };
    const D3DVIEWPORT7& v = d.Viewport;
    glViewport(GLint(v.dwX), m_height - GLint(v.dwY + v.dwHeight), GLsizei(v.dwWidth),
               GLsizei(v.dwHeight));
    enable(GL_DEPTH_TEST, rs[D3DRENDERSTATE_ZENABLE] != 0);
    glDepthMask(rs[D3DRENDERSTATE_ZWRITEENABLE] ? GL_TRUE : GL_FALSE);
    glDepthFunc(GL_LEQUAL);
    enable(GL_BLEND, rs[D3DRENDERSTATE_ALPHABLENDENABLE] != 0);
    glBlendFunc(Bench_GL_Blend(rs[D3DRENDERSTATE_SRCBLEND]),
                Bench_GL_Blend(rs[D3DRENDERSTATE_DESTBLEND]));
    enable(GL_ALPHA_TEST, rs[D3DRENDERSTATE_ALPHATESTENABLE] != 0);
    glAlphaFunc(GL_GEQUAL, float(rs[D3DRENDERSTATE_ALPHAREF] & 0xFF) / 255.0f);
    enable(GL_CULL_FACE, rs[D3DRENDERSTATE_CULLMODE] != D3DCULL_NONE);
    glFrontFace(GL_CW);
    glCullFace(rs[D3DRENDERSTATE_CULLMODE] == D3DCULL_CW ? GL_FRONT : GL_BACK);
    const auto texture = m_textures.find(d.Texture_Surface);
    enable(GL_TEXTURE_2D, texture != m_textures.end());
    if (texture != m_textures.end()) glBindTexture(GL_TEXTURE_2D, texture->second);
    D3DMATRIX depth = Identity_Matrix();
    depth._33 = 2;
    depth._43 = -1;
    const D3DMATRIX projection =
        Multiply_Matrices(d.Transforms[D3DTRANSFORMSTATE_PROJECTION], depth);
    const D3DMATRIX model_view = Multiply_Matrices(d.Transforms[D3DTRANSFORMSTATE_WORLD],
                                                   d.Transforms[D3DTRANSFORMSTATE_VIEW]);
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(&projection._11);
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(&model_view._11);
    const bool lit = d.Format == D3DFVF_VERTEX;
    const std::size_t stride = lit ? sizeof(D3DVERTEX) : sizeof(D3DLVERTEX);
    const auto* base = d.Vertices.data();
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glVertexPointer(3, GL_FLOAT, GLsizei(stride), base);
    if (lit) {
      glColor4f(1, 1, 1, 1);
      glTexCoordPointer(2, GL_FLOAT, GLsizei(stride), base + offsetof(D3DVERTEX, tu));
    } else {
      glEnableClientState(GL_COLOR_ARRAY);
      glColorPointer(GL_BGRA, GL_UNSIGNED_BYTE, GLsizei(stride),
                     base + offsetof(D3DLVERTEX, color));
      glTexCoordPointer(2, GL_FLOAT, GLsizei(stride), base + offsetof(D3DLVERTEX, tu));
    }
    const GLenum mode = d.Type == D3DPT_LINELIST        ? GL_LINES
                        : d.Type == D3DPT_TRIANGLESTRIP ? GL_TRIANGLE_STRIP
                        : d.Type == D3DPT_TRIANGLEFAN   ? GL_TRIANGLE_FAN
                                                        : GL_TRIANGLES;
    if (!d.Indices.empty())
      glDrawElements(mode, GLsizei(d.Indices.size()), GL_UNSIGNED_SHORT, d.Indices.data());
    else
      glDrawArrays(mode, 0, GLsizei(d.Vertex_Count));
    glDisableClientState(GL_COLOR_ARRAY);
  }

  // The page as a texture over the whole window; undrawn pixels (alpha 255)
  // keep the scene under them.
  void Draw_Page() const {
    glViewport(0, 0, GLsizei(m_frame.Page_Width), GLsizei(m_frame.Page_Height));
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_LESS, 0.5f);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, m_page);
    glColor4f(1, 1, 1, 1);
    glBegin(GL_TRIANGLE_STRIP);
    glTexCoord2f(0, 1);
    glVertex2f(-1, -1);
    glTexCoord2f(0, 0);
    glVertex2f(-1, 1);
    glTexCoord2f(1, 1);
    glVertex2f(1, -1);
    glTexCoord2f(1, 0);
    glVertex2f(1, 1);
    glEnd();
    glDisable(GL_ALPHA_TEST);
  }

  const TDisplay_Captured_Frame& m_frame;
  GLint m_height;
  std::map<int, GLuint> m_textures;
  GLuint m_page = 0;
};

// The OpenGL states the SDL display backend last set, so that a draw calls
// OpenGL only for the states it changes. A state not yet set, or forgotten,
// is set on its next use whatever its value.
#pragma once

#include <epoxy/gl.h>

#include <array>
#include <cstring>
#include <map>
#include <optional>
#include <utility>

class TDisplay_GL_State {
 public:
  using TMatrix = std::array<GLfloat, 16>;

  // Every state unknown: others may have used the context since.
  void Forget() {
    std::map<GLuint, std::array<GLint, 2>> wraps = std::move(m_wraps);
    *this = TDisplay_GL_State();
    m_wraps = std::move(wraps);
  }

  void Enable(GLenum cap, bool on) {
    const int at = Cap_Index(cap);
    if (at >= 0 && !Changed(m_caps[std::size_t(at)], on)) return;
    on ? glEnable(cap) : glDisable(cap);
  }
  void Client_Array(GLenum array, bool on) {
    const int at = Array_Index(array);
    if (at >= 0 && !Changed(m_arrays[std::size_t(at)], on)) return;
    on ? glEnableClientState(array) : glDisableClientState(array);
  }
  void Depth_Mask(bool on) {
    if (Changed(m_depth_mask, on)) glDepthMask(on ? GL_TRUE : GL_FALSE);
  }
  void Depth_Func(GLenum f) {
    if (Changed(m_depth_func, f)) glDepthFunc(f);
  }
  void Blend_Func(GLenum source, GLenum destination) {
    if (Changed(m_blend, std::array<GLenum, 2>{source, destination}))
      glBlendFunc(source, destination);
  }
  void Alpha_Func(GLenum f, GLfloat ref) {
    if (Changed(m_alpha_func, std::pair{f, ref})) glAlphaFunc(f, ref);
  }
  void Front_Face(GLenum f) {
    if (Changed(m_front_face, f)) glFrontFace(f);
  }
  void Cull_Face(GLenum f) {
    if (Changed(m_cull_face, f)) glCullFace(f);
  }
  void Polygon_Mode(GLenum m) {
    if (Changed(m_polygon, m)) glPolygonMode(GL_FRONT_AND_BACK, m);
  }
  void Shade_Model(GLenum m) {
    if (Changed(m_shade, m)) glShadeModel(m);
  }
  void Viewport(GLint x, GLint y, GLsizei w, GLsizei h) {
    if (Changed(m_viewport, std::array<GLint, 4>{x, y, w, h})) glViewport(x, y, w, h);
  }
  void Depth_Range(GLdouble near, GLdouble far) {
    if (Changed(m_depth_range, std::array<GLdouble, 2>{near, far})) glDepthRange(near, far);
  }
  // Red, green and blue are always written; alpha as asked.
  void Alpha_Write(bool on) {
    if (Changed(m_alpha_write, on)) glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, on ? GL_TRUE : GL_FALSE);
  }
  void Texture_Env(GLint mode) {
    if (Changed(m_texture_env, mode)) glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, mode);
  }

  // Textures: a name just made wraps as OpenGL makes it; a deleted one is
  // no longer bound.
  void Bind_Texture(GLuint name) {
    if (Changed(m_bound, name)) glBindTexture(GL_TEXTURE_2D, name);
  }
  void Texture_Made(GLuint name) { m_wraps[name] = {GL_REPEAT, GL_REPEAT}; }
  void Texture_Deleted(GLuint name) {
    m_wraps.erase(name);
    if (m_bound == name) m_bound.reset();
  }
  // The wrap modes of the texture bound by Bind_Texture.
  void Texture_Wrap(GLint s, GLint t) {
    if (!m_bound) return;
    const auto found = m_wraps.find(*m_bound);
    const bool known = found != m_wraps.end();
    if (!known || found->second[0] != s) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, s);
    if (!known || found->second[1] != t) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, t);
    m_wraps[*m_bound] = {s, t};
  }

  // The projection or model-view matrix (the matrix mode is left at the
  // one loaded).
  void Load_Matrix(GLenum mode, const GLfloat* m) {
    std::optional<TMatrix>& held = mode == GL_PROJECTION ? m_projection : m_model_view;
    if (held && std::memcmp(held->data(), m, sizeof(TMatrix)) == 0) return;
    if (Changed(m_matrix_mode, mode)) glMatrixMode(mode);
    held.emplace();
    std::memcpy(held->data(), m, sizeof(TMatrix));
    glLoadMatrixf(m);
  }

 private:
  template <typename T>
  static bool Changed(std::optional<T>& held, const T& value) {
    if (held && *held == value) return false;
    held = value;
    return true;
  }

  static constexpr std::array<GLenum, 17> Caps = {
      GL_DEPTH_TEST, GL_BLEND,  GL_ALPHA_TEST,   GL_CULL_FACE, GL_DITHER, GL_TEXTURE_2D,
      GL_LIGHTING,   GL_FOG,    GL_SCISSOR_TEST, GL_LIGHT0,    GL_LIGHT1, GL_LIGHT2,
      GL_LIGHT3,     GL_LIGHT4, GL_LIGHT5,       GL_LIGHT6,    GL_LIGHT7};
  static constexpr std::array<GLenum, 4> Arrays = {GL_VERTEX_ARRAY, GL_TEXTURE_COORD_ARRAY,
                                                   GL_NORMAL_ARRAY, GL_COLOR_ARRAY};
  static int Cap_Index(GLenum cap) {
    for (std::size_t i = 0; i < Caps.size(); ++i)
      if (Caps[i] == cap) return int(i);
    return -1;
  }
  static int Array_Index(GLenum array) {
    for (std::size_t i = 0; i < Arrays.size(); ++i)
      if (Arrays[i] == array) return int(i);
    return -1;
  }

  std::array<std::optional<bool>, Caps.size()> m_caps;
  std::array<std::optional<bool>, Arrays.size()> m_arrays;
  std::optional<bool> m_depth_mask, m_alpha_write;
  std::optional<GLenum> m_depth_func, m_front_face, m_cull_face, m_polygon, m_shade, m_matrix_mode;
  std::optional<std::pair<GLenum, GLfloat>> m_alpha_func;
  std::optional<std::array<GLenum, 2>> m_blend;
  std::optional<std::array<GLint, 4>> m_viewport;
  std::optional<std::array<GLdouble, 2>> m_depth_range;
  std::optional<GLint> m_texture_env;
  std::optional<GLuint> m_bound;
  std::optional<TMatrix> m_projection, m_model_view;
  std::map<GLuint, std::array<GLint, 2>> m_wraps;  // each texture's wrap modes
};

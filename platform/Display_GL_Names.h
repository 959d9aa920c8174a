// The OpenGL names of the device's blend factors and depth and alpha
// compare functions, and the page's composite quad, for the display backend
// and for whatever draws its captured frames again.
#pragma once

#include <epoxy/gl.h>

#include <cstdint>

#include "platform/Display_Types.h"

// The "both" factors name the source's and the destination's at once.
inline GLenum Display_GL_Blend(std::uint32_t factor, bool source) {
  switch (factor) {
    case D3DBLEND_ZERO:
      return GL_ZERO;
    case D3DBLEND_ONE:
      return GL_ONE;
    case D3DBLEND_SRCCOLOR:
      return GL_SRC_COLOR;
    case D3DBLEND_INVSRCCOLOR:
      return GL_ONE_MINUS_SRC_COLOR;
    case D3DBLEND_SRCALPHA:
      return GL_SRC_ALPHA;
    case D3DBLEND_INVSRCALPHA:
      return GL_ONE_MINUS_SRC_ALPHA;
    case D3DBLEND_DESTALPHA:
      return GL_DST_ALPHA;
    case D3DBLEND_INVDESTALPHA:
      return GL_ONE_MINUS_DST_ALPHA;
    case D3DBLEND_DESTCOLOR:
      return GL_DST_COLOR;
    case D3DBLEND_INVDESTCOLOR:
      return GL_ONE_MINUS_DST_COLOR;
    case D3DBLEND_SRCALPHASAT:
      return GL_SRC_ALPHA_SATURATE;
    // The "both" factors set the source and the destination at once.
    case D3DBLEND_BOTHSRCALPHA:
      return source ? GL_SRC_ALPHA : GL_ONE_MINUS_SRC_ALPHA;
    case D3DBLEND_BOTHINVSRCALPHA:
      return source ? GL_ONE_MINUS_SRC_ALPHA : GL_SRC_ALPHA;
  }
  return GL_ONE;
}

inline GLenum Display_GL_Compare(std::uint32_t function) {
  switch (function) {
    case D3DCMP_NEVER:
      return GL_NEVER;
    case D3DCMP_LESS:
      return GL_LESS;
    case D3DCMP_EQUAL:
      return GL_EQUAL;
    case D3DCMP_LESSEQUAL:
      return GL_LEQUAL;
    case D3DCMP_GREATER:
      return GL_GREATER;
    case D3DCMP_NOTEQUAL:
      return GL_NOTEQUAL;
    case D3DCMP_GREATEREQUAL:
      return GL_GEQUAL;
  }
  return GL_ALWAYS;
}

// Draws an area of the page texture (WIDTH x HEIGHT texels) over the same
// area of the frame, with whatever states are set.
inline void Display_GL_Page_Quad(const RECT& area, float width, float height) {
  const float s0 = area.left / width, s1 = area.right / width;
  const float t0 = area.top / height, t1 = area.bottom / height;
  const float x0 = 2 * s0 - 1, x1 = 2 * s1 - 1, y0 = 1 - 2 * t0, y1 = 1 - 2 * t1;
  glBegin(GL_TRIANGLE_STRIP);
  glTexCoord2f(s0, t0);
  glVertex2f(x0, y0);
  glTexCoord2f(s0, t1);
  glVertex2f(x0, y1);
  glTexCoord2f(s1, t0);
  glVertex2f(x1, y0);
  glTexCoord2f(s1, t1);
  glVertex2f(x1, y1);
  glEnd();
}

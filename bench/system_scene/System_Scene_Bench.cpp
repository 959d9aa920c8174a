// Frames per second of a full star system as the system view draws it (the
// space box at detail 2 with background tiles, the sector grid with a
// marker, a star, planets, asteroids and 40 ships with engine glows, running
// lights and firing flares) on the SDL backend offscreen (SDL_VIDEODRIVER is
// set to "offscreen" unless given; Mesa's llvmpipe without a display).
// Beside it, measured in the same run: a plain OpenGL draw of the same
// triangles and textures, captured from one frame of the same scene on the
// null device and replayed from buffers and textures uploaded once, with one
// small shader.
//
// Usage: system_scene_bench [run folder] [frames]
#include <epoxy/gl.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/Bench_Plain_GL_Frame.h"
#include "bench/Bench_Timing.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "platform/Display_Device.h"
#include "tools/media_view/System_Scene.h"

namespace {

constexpr int Scene_W = 1024, Scene_H = 768;
constexpr float Scene_Turn = 0.7f;
// A fixed time step handed to every Draw, so the scene's progress doesn't depend on how fast the
// machine is.
constexpr double Scene_Frame_Ms = 1000.0 / 60;

// One draw call as the device received it.
struct TCaptured_Draw {
  GLenum Mode = GL_TRIANGLES;
  bool Lit = false;
  // Only one of the two vertex lists is filled, chosen by Lit; the reference scene appends both
  // and relies on the other being empty.
  std::vector<D3DLVERTEX> Unlit;   // D3DFVF_LVERTEX
  std::vector<D3DVERTEX> Normals;  // D3DFVF_VERTEX
  std::vector<std::uint32_t> Indices;
  D3DMATRIX Matrix{};  // world x view x projection
  int Texture = 0;     // device surface, 0 for none
  bool Z_Test = true, Z_Write = true, Blend = false, Alpha_Test = false;
  std::uint32_t Src_Blend = 2, Dest_Blend = 1, Cull = D3DCULL_CCW, Alpha_Ref = 0;
};

struct TCaptured_Texture {
  int Width = 0, Height = 0;
  std::vector<std::uint32_t> Pixels;  // ARGB
};

// The null device that keeps every draw of a frame and the pixels of every
// texture drawn with.
class TCapture_Device : public TDisplay_Device {
 public:
  // Grows with every draw until cleared; Capture_Frame empties it just before the frame it wants.
  // TReference_Draw later points into it, so it must not change while a TReference_Scene is in
  // use.
  std::vector<TCaptured_Draw> Draws;
  std::map<int, TCaptured_Texture> Textures;

 protected:
  void Backend_Draw(D3DPRIMITIVETYPE type, std::uint32_t format, const void* vertices,
                    std::uint32_t count, const std::uint16_t* indices,
                    std::uint32_t index_count) override {
    // Everything is copied by value, vertices, indices and render states alike, so the record
    // stays valid after the scene that drew it is gone.
    TCaptured_Draw draw;
    draw.Mode = type == D3DPT_TRIANGLESTRIP ? GL_TRIANGLE_STRIP
                : type == D3DPT_TRIANGLEFAN ? GL_TRIANGLE_FAN
                : type == D3DPT_LINELIST    ? GL_LINES
                                            : GL_TRIANGLES;
    // Every format other than D3DFVF_VERTEX is read as D3DLVERTEX, so a draw in a third layout
    // would need its own branch here.
    draw.Lit = format == D3DFVF_VERTEX;
    if (draw.Lit) {
      const auto* v = static_cast<const D3DVERTEX*>(vertices);
      draw.Normals.assign(v, v + count);
    } else {
      const auto* v = static_cast<const D3DLVERTEX*>(vertices);
      draw.Unlit.assign(v, v + count);
    }
    // Draws without indices get the plain sequence, 0, 1, 2, 3 for four vertices, so that the
    // replay can send every draw through one indexed call.
    if (indices)
      draw.Indices.assign(indices, indices + index_count);
    else
      for (std::uint32_t i = 0; i < count; ++i) draw.Indices.push_back(i);
    // Direct3D multiplies row vectors from the left, so world comes first and projection last.
    draw.Matrix = Multiply_Matrices(Multiply_Matrices(GetTransform(D3DTRANSFORMSTATE_WORLD),
                                                      GetTransform(D3DTRANSFORMSTATE_VIEW)),
                                    GetTransform(D3DTRANSFORMSTATE_PROJECTION));
    draw.Z_Test = GetRenderState(D3DRENDERSTATE_ZENABLE) != 0;
    draw.Z_Write = GetRenderState(D3DRENDERSTATE_ZWRITEENABLE) != 0;
    draw.Blend = GetRenderState(D3DRENDERSTATE_ALPHABLENDENABLE) != 0;
    draw.Src_Blend = GetRenderState(D3DRENDERSTATE_SRCBLEND);
    draw.Dest_Blend = GetRenderState(D3DRENDERSTATE_DESTBLEND);
    draw.Alpha_Test = GetRenderState(D3DRENDERSTATE_ALPHATESTENABLE) != 0;
    draw.Alpha_Ref = GetRenderState(D3DRENDERSTATE_ALPHAREF) & 0xFF;
    draw.Cull = GetRenderState(D3DRENDERSTATE_CULLMODE);
    draw.Texture = GetTexture();
    if (draw.Texture) Keep_Texture(draw.Texture);
    Draws.push_back(std::move(draw));
  }

 private:
  void Keep_Texture(int id) {
    // A surface is copied at the first draw that uses it; later draws with the same number share
    // that copy.
    if (Textures.count(id)) return;
    const TDisplay_Surface* s = Surface(id);
    TCaptured_Texture& t = Textures[id];
    // Surfaces that can't be read as 32-bit pixels become a single white texel. The shader
    // multiplies by the texture, so white leaves the vertex colour as it is.
    if (!s || s->Format.dwRGBBitCount != 32) {
      t = {1, 1, {0xFFFFFFFFu}};
      return;
    }
    t.Width = int(s->Width);
    t.Height = int(s->Height);
    // Reads by the surface's pitch but stores the rows without gaps, as the upload expects Width
    // pixels to a row.
    for (std::uint32_t y = 0; y < s->Height; ++y)
      for (std::uint32_t x = 0; x < s->Width; ++x) {
        std::uint32_t p = 0;
        std::memcpy(&p, s->Memory.data() + y * s->Pitch + x * 4, 4);
        // Without an alpha channel the top byte has no meaning, so it is made opaque: 0x00336699
        // becomes 0xFF336699. Left at 0, the texel would vanish under blending or the alpha test.
        if (!(s->Format.dwFlags & DDPF_ALPHAPIXELS)) p |= 0xFF000000u;
        t.Pixels.push_back(p);
      }
  }
};

// A framework started windowed over the device, as the main form starts it.
std::unique_ptr<TXDirectX> Start_Framework(TXOwner_Form& form, TDisplay_Device& device,
                                           const std::string& run_folder) {
  auto dx = std::make_unique<TXDirectX>(form, device);
  // The folder, the switches and the picture paths are set before Loaded, SetVideoMode and
  // StartAll run. Sound and input are switched off, as only drawing is measured.
  dx->Program_Folder = run_folder;
  dx->DisableDirect3D = false;
  dx->DisableDirectInput = true;
  dx->DisableDirectSound = true;
  dx->UseZBuffer = true;
  dx->SetBackSurfaces(1);
  dx->PathImages = dx->AltImagePath = "pictures\\models\\";
  dx->Loaded();
  dx->SetVideoMode(0);
  dx->StartAll();
  return dx;
}

// ---- The plain OpenGL reference ----

struct TReference_Vertex {
  // The vertex attributes use this layout by number: position at byte 0, normal at 12, colour at
  // 24, texture place at 28, 36 bytes in all. Moving or adding a field means changing those
  // offsets too.
  float X, Y, Z, Nx, Ny, Nz;
  std::uint32_t Colour;  // 0xAARRGGBB
  float U, V;
};

struct TReference_Draw {
  GLenum Mode;
  GLsizei Count;
  // Counted in indices, not bytes; Draw multiplies it by 4 for the byte offset.
  std::size_t First_Index;
  GLint Base_Vertex;
  // Points into the capture's Draws, not owned.
  const TCaptured_Draw* Source;
  GLuint Texture;
};

// Lit draws get a simple head-on light from the untransformed normal: 1.0 when it points along +z,
// 0.25 when it is sideways or turned away. Unlit draws pass their vertex colour through.
const char* const Reference_Vertex_Shader = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 colour;
layout(location = 3) in vec2 place;
uniform mat4 matrix;
uniform int lit;
out vec4 shade;
out vec2 texel;
void main() {
  gl_Position = matrix * vec4(position, 1.0);
  float light = 0.25 + 0.75 * max(dot(normalize(normal), vec3(0.0, 0.0, 1.0)), 0.0);
  shade = lit != 0 ? vec4(vec3(light), 1.0) : colour;
  texel = place;
}
)";

// The alpha test is done by discard, since the core profile has no fixed alpha test. A negative
// alpha_ref switches it off.
const char* const Reference_Fragment_Shader = R"(#version 330 core
in vec4 shade;
in vec2 texel;
uniform sampler2D picture;
uniform int textured;
uniform float alpha_ref;
out vec4 colour;
void main() {
  colour = textured != 0 ? shade * texture(picture, texel) : shade;
  if (colour.a < alpha_ref) discard;
}
)";

GLuint Reference_Shader(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  return shader;
}

class TReference_Scene {
 public:
  // Needs a current GL context, as do Draw and the destructor. All buffers and textures are
  // uploaded here, so that Draw only sets state and issues calls.
  explicit TReference_Scene(const TCapture_Device& capture) {
    std::vector<TReference_Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::map<int, GLuint> textures;
    for (const auto& [id, picture] : capture.Textures) {
      GLuint t = 0;
      glGenTextures(1, &t);
      glBindTexture(GL_TEXTURE_2D, t);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.Width, picture.Height, 0, GL_BGRA,
                   GL_UNSIGNED_INT_8_8_8_8_REV, picture.Pixels.data());
      // A texture's default minifying filter wants mipmaps, and none are uploaded; without this
      // line the texture would be incomplete and sample as black.
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      textures[id] = t;
      m_textures.push_back(t);
    }
    for (const TCaptured_Draw& d : capture.Draws) {
      // The sizes are taken before this draw's data is appended, so they are its starting points.
      // After a first draw of 4 vertices and 6 indices, the second gets First_Index 6 and
      // Base_Vertex 4, and its own indices can still count from 0.
      TReference_Draw r{
          d.Mode, GLsizei(d.Indices.size()),          indices.size(), GLint(vertices.size()),
          &d,     d.Texture ? textures[d.Texture] : 0};
      // Each kind gets a neutral value for what it lacks: white for lit vertices, a normal along
      // +z for unlit ones.
      for (const D3DVERTEX& v : d.Normals)
        vertices.push_back({v.x, v.y, v.z, v.nx, v.ny, v.nz, 0xFFFFFFFFu, v.tu, v.tv});
      for (const D3DLVERTEX& v : d.Unlit)
        vertices.push_back({v.x, v.y, v.z, 0, 0, 1, v.color, v.tu, v.tv});
      indices.insert(indices.end(), d.Indices.begin(), d.Indices.end());
      m_draws.push_back(r);
      // A list of 36 indices is 12 triangles, a strip or fan of 6 is 4, and lines count as none.
      // Raising the size to at least 2 keeps the unsigned subtraction from wrapping on an empty
      // draw.
      m_triangles += d.Mode == GL_TRIANGLES ? d.Indices.size() / 3
                     : d.Mode == GL_LINES   ? 0
                                            : std::max<std::size_t>(d.Indices.size(), 2) - 2;
    }
    m_program = glCreateProgram();
    glAttachShader(m_program, Reference_Shader(GL_VERTEX_SHADER, Reference_Vertex_Shader));
    glAttachShader(m_program, Reference_Shader(GL_FRAGMENT_SHADER, Reference_Fragment_Shader));
    glLinkProgram(m_program);
    glGenVertexArrays(1, &m_vao);
    // Bound before the buffers, because the vertex array records the index buffer and the
    // attribute setup; Draw then needs to bind only this one object.
    glBindVertexArray(m_vao);
    glGenBuffers(1, &m_vbo);
    glBindBuffer(GL_ARRAY_BUFFER, m_vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(TReference_Vertex)),
                 vertices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &m_ibo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * 4), indices.data(),
                 GL_STATIC_DRAW);
    const auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
    constexpr GLsizei stride = sizeof(TReference_Vertex);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, at(0));
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, at(12));
    // GL_BGRA makes GL read the bytes of a little-endian 0xAARRGGBB in the right order, and
    // GL_TRUE scales them to 0 to 1.
    glVertexAttribPointer(2, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(24));
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, at(28));
    for (GLuint i = 0; i < 4; ++i) glEnableVertexAttribArray(i);
    glBindVertexArray(0);
    m_matrix = glGetUniformLocation(m_program, "matrix");
    m_lit = glGetUniformLocation(m_program, "lit");
    m_textured = glGetUniformLocation(m_program, "textured");
    m_alpha_ref = glGetUniformLocation(m_program, "alpha_ref");
  }
  ~TReference_Scene() {
    glDeleteBuffers(1, &m_vbo);
    glDeleteBuffers(1, &m_ibo);
    glDeleteVertexArrays(1, &m_vao);
    glDeleteProgram(m_program);
    glDeleteTextures(GLsizei(m_textures.size()), m_textures.data());
  }
  // The object owns GL names that its destructor deletes; a copy would delete them a second time.
  TReference_Scene(const TReference_Scene&) = delete;
  TReference_Scene& operator=(const TReference_Scene&) = delete;

  std::size_t Draw_Count() const { return m_draws.size(); }
  std::size_t Triangles() const { return m_triangles; }

  void Draw() {
    // The framework has used the same context before, so the state this frame depends on is set
    // afresh each time.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, Scene_W, Scene_H);
    glDepthRange(0, 1);
    // Direct3D projections give depths from 0 to 1, while GL expects -1 to 1 by default. Clip
    // control is core from OpenGL 4.5; the default is put back at the end of Draw.
    if (epoxy_gl_version() >= 45) glClipControl(GL_LOWER_LEFT, GL_ZERO_TO_ONE);
    glClearColor(0, 0, 0, 1);
    glClearDepth(1);
    // Clearing depth obeys the depth mask, and the last draw of the frame before may have left it
    // off.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glUseProgram(m_program);
    glBindVertexArray(m_vao);
    // Clockwise faces count as front, as in Direct3D. D3DCULL_CCW then removes back faces and
    // D3DCULL_CW front faces.
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    for (const TReference_Draw& r : m_draws) {
      const TCaptured_Draw& d = *r.Source;
      d.Z_Test ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
      glDepthMask(d.Z_Write ? GL_TRUE : GL_FALSE);
      d.Blend ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
      glBlendFunc(Display_GL_Blend(d.Src_Blend, true), Display_GL_Blend(d.Dest_Blend, false));
      d.Cull != D3DCULL_NONE ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
      glCullFace(d.Cull == D3DCULL_CW ? GL_FRONT : GL_BACK);
      // Not transposed: a row-vector matrix stored by rows has the same memory layout as the
      // column-vector matrix stored by columns that the shader multiplies with.
      glUniformMatrix4fv(m_matrix, 1, GL_FALSE, &d.Matrix._11);
      glUniform1i(m_lit, d.Lit ? 1 : 0);
      glUniform1i(m_textured, r.Texture ? 1 : 0);
      // Alpha is never below 0, so -1 lets every pixel pass. A reference of 128 becomes about
      // 0.502.
      glUniform1f(m_alpha_ref, d.Alpha_Test ? float(d.Alpha_Ref) / 255.0f : -1.0f);
      glBindTexture(GL_TEXTURE_2D, r.Texture);
      glDrawElementsBaseVertex(r.Mode, r.Count, GL_UNSIGNED_INT,
                               reinterpret_cast<const void*>(r.First_Index * 4), r.Base_Vertex);
    }
    glBindVertexArray(0);
    glUseProgram(0);
    if (epoxy_gl_version() >= 45) glClipControl(GL_LOWER_LEFT, GL_NEGATIVE_ONE_TO_ONE);
  }

 private:
  std::vector<TReference_Draw> m_draws;
  std::vector<GLuint> m_textures;
  std::size_t m_triangles = 0;
  GLuint m_program = 0, m_vao = 0, m_vbo = 0, m_ibo = 0;
  GLint m_matrix = -1, m_lit = -1, m_textured = -1, m_alpha_ref = -1;
};

// One frame of the scene drawn on the null device, kept.
bool Capture_Frame(const std::string& run_folder, TCapture_Device& capture, int& box_drawn,
                   std::string& failure) {
  // The size is given before the framework starts on this device.
  capture.Client_Width = Scene_W;
  capture.Client_Height = Scene_H;
  TXOwner_Form form;
  std::unique_ptr<TXDirectX> dx = Start_Framework(form, capture, run_folder);
  TSystem_Scene scene(*dx, form, run_folder);
  if (!scene.Build({}, failure)) return false;
  // Drops whatever was drawn while starting and building, so that only the one frame is kept.
  capture.Draws.clear();
  scene.Draw(Scene_Turn, Scene_Frame_Ms);
  box_drawn = 0;
  // Quads are numbered from 1. They are counted while the scene still exists, right after its
  // frame was drawn.
  for (std::int32_t n = 1; n <= Display_Object->f_space_box_count; ++n)
    box_drawn += Display_Object->Space_Box_Quad_Visible(n) ? 1 : 0;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string run_folder =
      std::filesystem::absolute(argc > 1 ? argv[1] : OVX_RUN_DIR).lexically_normal().string();
  const int frames = argc > 2 ? std::max(1, std::atoi(argv[2])) : 30;
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  std::string failure;
  std::unique_ptr<TDisplay_Device> sdl =
      Make_SDL_Display_Device(Scene_W, Scene_H, "System scene bench", failure);
  if (!sdl) {
    std::fprintf(stderr, "no SDL display: %s\n", failure.c_str());
    return 1;
  }
  TCapture_Device capture;
  int box_drawn = 0;
  try {
    if (!Capture_Frame(run_folder, capture, box_drawn, failure)) {
      std::fprintf(stderr, "system_scene_bench: %s\n", failure.c_str());
      return 1;
    }
  } catch (const EDirectXError& error) {
    std::fprintf(stderr, "system_scene_bench: the null display did not start: %s\n", error.what());
    return 1;
  }

  // Declared before dx, so that the framework, which was given the form, is destroyed first.
  TXOwner_Form form;
  std::unique_ptr<TXDirectX> dx;
  try {
    dx = Start_Framework(form, *sdl, run_folder);
  } catch (const EDirectXError& error) {
    std::fprintf(stderr, "system_scene_bench: the display did not start: %s\n", error.what());
    return 1;
  }
  double ours = 0;
  int models = 0;
  {
    TSystem_Scene scene(*dx, form, run_folder);
    if (!scene.Build({}, failure)) {
      std::fprintf(stderr, "system_scene_bench: %s\n", failure.c_str());
      return 1;
    }
    models = scene.Model_Count();
    int frame = 0;
    ours = Best_Seconds(
        [&] {
          for (int f = 0; f < frames; ++f, ++frame) {
            // Alternates between 0.7 and 0.7001, so consecutive frames differ slightly while the
            // view stays practically the one captured.
            scene.Draw(Scene_Turn + 0.0001f * float(frame % 2), Scene_Frame_Ms);
            dx->Flip3D();
            glFinish();
          }
        },
        5);
  }
  double reference = 0;
  std::size_t draws = 0, triangles = 0;
  {
    // Built only after the timed scene is gone, and inside a block, so its GL objects are deleted
    // before StopAll.
    TReference_Scene plain(capture);
    draws = plain.Draw_Count();
    triangles = plain.Triangles();
    reference = Best_Seconds(
        [&] {
          for (int f = 0; f < frames; ++f) {
            plain.Draw();
            glFinish();
          }
        },
        5);
  }
  // Read and copied into a string before StopAll, while the GL context is still there.
  const std::string renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  dx->StopAll();

  // Both times cover a whole run: 30 frames in 0.5 s make 60 fps. The printed ratio is one of
  // rates, so above 1 means the scene's own drawing is the faster.
  const double our_fps = frames / ours, reference_fps = frames / reference;
  std::printf("%dx%d offscreen (%s), %d models, space box detail 2 (%d of 96 quads in view)\n",
              Scene_W, Scene_H, renderer.c_str(), models, box_drawn);
  std::printf("a frame: %zu draws, %zu triangles, %zu textures; best of 5 runs of %d frames\n",
              draws, triangles, capture.Textures.size(), frames);
  std::printf("ours (drawing helper, models, effects, device layer)  %7.1f fps  %7.2f ms\n",
              our_fps, 1000.0 / our_fps);
  std::printf("reference (plain OpenGL, same draws, buffers once)    %7.1f fps  %7.2f ms\n",
              reference_fps, 1000.0 / reference_fps);
  std::printf("ratio ours / reference                                 %7.2f\n",
              our_fps / reference_fps);
  return 0;
}

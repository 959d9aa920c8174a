// The quick start's main screen on SDL's offscreen driver: after the galaxy
// is made and the first turn shows, 600 frames drawn by the frame loop with
// the camera moving across the system view, beside a reference made in the
// same run and context: the draws and the page of one of those frames
// (their vertices, transforms, states and textures) drawn 600 times with
// plain OpenGL, the page uploaded once. Prints the mean frame
// time of both, their ratio and the main screen's frames a second.
#include <epoxy/gl.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Global.h"
#include "core/Struct.h"
#include "game/form/FrmMain.h"
#include "game/form/Game_Hosts.h"
#include "game/main/DC_Main.h"
#include "game/main/DC_Main_Host.h"
#include "gamedata/Main_Font_Resources.h"
#include "media/Display_Object.h"
#include "script/AI_Setup.h"
#include "turn/MovementLog.h"
#include "ui/windows/setup/DC_Dlg_StartMenu.h"

namespace {

constexpr int Bench_Frames = 600;
constexpr int Start_Menu_Reload_Steps = 45;
using Bench_Clock = std::chrono::steady_clock;

double Bench_Ms_Since(Bench_Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Bench_Clock::now() - start).count();
}

// The first empire folder of the quick start's list (by name; the default
// empire's folder is no empire of its own).
std::string Bench_First_Empire(const std::filesystem::path& run) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(run / "empires"))
    if (entry.is_directory() && entry.path().filename() != "Default")
      names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names.empty() ? std::string() : names.front();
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

  static GLenum Blend(std::uint32_t b) {
    switch (b) {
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
      default:
        return GL_ONE;
    }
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
    glBlendFunc(Blend(rs[D3DRENDERSTATE_SRCBLEND]), Blend(rs[D3DRENDERSTATE_DESTBLEND]));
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

int Bench_Fail(const std::string& text) {
  std::fprintf(stderr, "main_screen_bench: %s\n", text.c_str());
  return 1;
}

// Frames until the person's first turn shows its panels over the system view.
void Bench_Frame(TFrm_Main& form) {
  bool done = true;
  form.XDirectXIdle(done);
}

bool Bench_Reach_Main_Screen(TFrm_Main& form, TDC_Main& screen, double& wait_ms) {
  const Bench_Clock::time_point start = Bench_Clock::now();
  while (Bench_Ms_Since(start) < 60000) {
    Bench_Frame(form);
    glFinish();
    if (screen.f_panels_shown && screen.Display_Mode() == 0 && Current_Empire_Number == 1) {
      wait_ms = Bench_Ms_Since(start);
      for (int n = 0; n < 30; ++n) Bench_Frame(form);
      return true;
    }
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s RUN_FOLDER\n", argv[0]);
    return 2;
  }
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  std::setlocale(LC_NUMERIC, "C");
  Install_Host(std::make_unique<TStartup_Host>());
  const std::filesystem::path run = std::filesystem::absolute(argv[1]);
  std::filesystem::current_path(run);
  Game_Root_Folder = run.string() + "\\";
  if (!Initialize_Game_Model(Game_Root_Folder) || !Fonts_Add_Font_Resources())
    return Bench_Fail("the game model did not start");
  Install_AI_Setup_Hooks();
  Start_Movement_Log();
  int code = 0;
  {
    std::string failure;
    auto device = Make_SDL_Display_Device(1024, 768, "main_screen_bench", failure);
    if (!device) return Bench_Fail("no offscreen OpenGL: " + failure);
    TFrm_Main form(std::move(device), true);
    Use_Main_Screen(form);
    form.Start_DirectX(false);
    TDC_Main* screen = Main_Screen();
    if (!screen || !Display_Object) return Bench_Fail("no main screen");
    // The game data and pictures as the start menu's reload before the
    // quick start leaves them.
    for (int step = 1; step <= Start_Menu_Reload_Steps; ++step)
      if (!Start_Menu_Reload_Step(step)) return Bench_Fail("the game data did not reload");
    screen->Free_Dialogs();
    screen->Perform_Quick_Start(Bench_First_Empire(run));
    double wait_ms = 0;
    if (!Bench_Reach_Main_Screen(form, *screen, wait_ms))
      return Bench_Fail("the quick start did not reach the main screen");
    TDisplay_Device& device_ref = form.Device();
    TDisplay_Captured_Frame captured;
    int repeated = 0;
    const Bench_Clock::time_point start = Bench_Clock::now();
    for (int n = 0; n < Bench_Frames; ++n) {
      // Round the system, back and forth.
      Display_Object->f_camera_angle += n / 150 % 2 ? -0.004f : 0.004f;
      if (n == Bench_Frames / 2) device_ref.Capture_Next_Frame(captured);
      Bench_Frame(form);
      repeated += device_ref.Last_Frame_Repeated();
    }
    glFinish();
    const double screen_ms = Bench_Ms_Since(start) / Bench_Frames;
    if (captured.Draws.empty()) return Bench_Fail("the frames drew nothing");
    TPlain_GL_Frame plain(device_ref, captured);
    const Bench_Clock::time_point plain_start = Bench_Clock::now();
    for (int n = 0; n < Bench_Frames; ++n) {
      plain.Draw();
      glFlush();
    }
    glFinish();
    const double plain_ms = Bench_Ms_Since(plain_start) / Bench_Frames;
    const char* threads = std::getenv("LP_NUM_THREADS");
    std::printf("quick start to the main screen: %.0f ms; frames repeating the one before: %d\n",
                wait_ms, repeated);
    std::printf("%-28s %10s %8s\n", "frames of 1024 x 768", "ms/frame", "fps");
    std::printf("%-28s %10.2f %8.1f\n", "main screen", screen_ms, 1000 / screen_ms);
    std::printf("%-28s %10.2f %8.1f\n", "plain OpenGL, same draws", plain_ms, 1000 / plain_ms);
    std::printf("ratio %.2f (goal at most 1.3), %zu draws a frame, LP_NUM_THREADS %s\n",
                screen_ms / plain_ms, captured.Draws.size(), threads ? threads : "unset");
  }
  return Free_Game_Model() ? code : 1;
}

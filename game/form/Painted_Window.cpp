// The modal run of a painted dialog in an SDL window.
#include "game/form/Painted_Window.h"

#include <SDL.h>

#include <cstring>
#include <string>

TPainted_Surface& TPainted_Dialog::Repaint() {
  if (!m_surface || m_surface->Width() != Client_Width() || m_surface->Height() != Client_Height())
    m_surface = std::make_unique<TPainted_Surface>(Client_Width(), Client_Height());
  Paint(*m_surface);
  return *m_surface;
}

bool Painted_Windows_Available() {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  // SDL falls back to drivers without a screen, where nobody could answer a window.
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string name = driver ? driver : "";
  return name != "offscreen" && name != "dummy" && name != "evdev";
}

namespace {

void Present_Painted_Dialog(SDL_Window* window, TPainted_Dialog& dialog) {
  TPainted_Surface& painted = dialog.Repaint();
  SDL_Surface* target = SDL_GetWindowSurface(window);
  if (!target) return;
  SDL_Surface* source = SDL_CreateRGBSurfaceWithFormat(0, painted.Width(), painted.Height(), 32,
                                                       SDL_PIXELFORMAT_RGB888);
  if (!source) return;
  SDL_LockSurface(source);
  const std::vector<std::uint32_t> pixels = painted.Pixels();
  for (int y = 0; y < painted.Height(); ++y)
    std::memcpy(static_cast<std::uint8_t*>(source->pixels) + y * source->pitch,
                &pixels[static_cast<std::size_t>(y) * painted.Width()], painted.Width() * 4);
  SDL_UnlockSurface(source);
  SDL_BlitSurface(source, nullptr, target, nullptr);
  SDL_FreeSurface(source);
  SDL_UpdateWindowSurface(window);
}

int Painted_Mouse_Button(std::uint8_t sdl_button) {
  if (sdl_button == SDL_BUTTON_RIGHT) return 1;
  if (sdl_button == SDL_BUTTON_MIDDLE) return 2;
  return 0;
}

// One event of the dialog's own window; true when the picture should be drawn again.
bool Handle_Painted_Event(const SDL_Event& e, std::uint32_t id, TPainted_Dialog& dialog) {
  if (e.type == SDL_QUIT) {
    dialog.Quit();
    return false;
  }
  switch (e.type) {
    case SDL_MOUSEMOTION:
      if (e.motion.windowID != id) return false;
      dialog.Mouse_Move(e.motion.x, e.motion.y);
      return true;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.windowID != id) return false;
      dialog.Mouse_Down(Painted_Mouse_Button(e.button.button), e.button.x, e.button.y);
      return true;
    case SDL_MOUSEBUTTONUP:
      if (e.button.windowID != id) return false;
      dialog.Mouse_Up(e.button.x, e.button.y);
      return true;
    case SDL_WINDOWEVENT:
      if (e.window.windowID != id) return false;
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) dialog.Closed_From_Outside();
      if (e.window.event == SDL_WINDOWEVENT_LEAVE) dialog.Mouse_Leave();
      return true;
    default:
      return false;
  }
}

}  // namespace

bool Show_Painted_Dialog(TPainted_Dialog& dialog, const std::string& title, std::string& failure) {
  if (!Painted_Windows_Available()) {
    failure = SDL_GetError();
    return false;
  }
  SDL_Window* window = SDL_CreateWindow(
      title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, dialog.Client_Width(),
      dialog.Client_Height(), SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN);
  if (!window) {
    failure = SDL_GetError();
    return false;
  }
  // The first picture before the window is shown: SDL may make the window
  // anew for its surface, which is best done while nobody sees it.
  Present_Painted_Dialog(window, dialog);
  SDL_ShowWindow(window);
  SDL_RaiseWindow(window);
  Present_Painted_Dialog(window, dialog);
  const std::uint32_t id = SDL_GetWindowID(window);
  while (!dialog.Closed()) {
    SDL_Event e;
    if (!SDL_WaitEventTimeout(&e, 100)) continue;
    bool repaint = Handle_Painted_Event(e, id, dialog);
    while (!dialog.Closed() && SDL_PollEvent(&e)) repaint |= Handle_Painted_Event(e, id, dialog);
    if (repaint && !dialog.Closed()) Present_Painted_Dialog(window, dialog);
  }
  SDL_DestroyWindow(window);
  // The request to end the program was taken from the queue by this dialog:
  // it goes back there for the window this one was opened over.
  if (dialog.Quit_Requested()) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  }
  return true;
}

// The window system's own time of a mouse press, read from the X message
// SDL passes on as a window-system event. Its own file: the X headers
// define many short names.
#include <SDL.h>
#include <SDL_syswm.h>

#include "platform/Input_Events.h"

bool Input_Window_Press_Time(const SDL_Event& event, std::uint8_t& sdl_button, std::uint32_t& ms) {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (event.type != SDL_SYSWMEVENT || !event.syswm.msg ||
      event.syswm.msg->subsystem != SDL_SYSWM_X11)
    return false;
  const XEvent& x = event.syswm.msg->msg.x11.event;
  // X numbers the buttons as SDL does; 4 and up are the wheel's.
  if (x.type != ButtonPress || x.xbutton.button < 1 || x.xbutton.button > 3) return false;
  sdl_button = static_cast<std::uint8_t>(x.xbutton.button);
  ms = static_cast<std::uint32_t>(x.xbutton.time);
  return true;
#else
  (void)event;
  (void)sdl_button;
  (void)ms;
  return false;
#endif
}

// The window search by process id, the read-back of a window's pixels and
// the comparison of two pictures.
#include "tools/x_screenshot/X_Capture.h"

#include <chrono>
#include <thread>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace X_Capture {

namespace {

int Capture_Ignore_Error(Display*, XErrorEvent*) {
  return 0;
}

void Capture_Collect(Display* display, Window parent, Atom pid_atom, pid_t pid,
                     std::vector<XID>& found) {
  Window root = 0, up = 0, *children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, parent, &root, &up, &children, &count)) return;
  for (unsigned int i = 0; i < count; ++i) {
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, children[i], pid_atom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &items, &after, &data) == Success &&
        data) {
      if (items == 1 && *reinterpret_cast<unsigned long*>(data) == static_cast<unsigned long>(pid))
        found.push_back(children[i]);
      XFree(data);
    }
    Capture_Collect(display, children[i], pid_atom, pid, found);
  }
  if (children) XFree(children);
}

}  // namespace

void Ignore_Vanished_Windows() {
  XSetErrorHandler(Capture_Ignore_Error);
}

std::vector<XID> Windows_Of(Display* display, pid_t pid) {
  std::vector<XID> found;
  Capture_Collect(display, DefaultRootWindow(display), XInternAtom(display, "_NET_WM_PID", False),
                  pid, found);
  return found;
}

XID Find_Window(Display* display, pid_t pid, int width, int height) {
  for (XID w : Windows_Of(display, pid)) {
    XWindowAttributes a{};
    if (XGetWindowAttributes(display, w, &a) && a.map_state == IsViewable && a.width == width &&
        a.height == height)
      return w;
  }
  return 0;
}

XID Wait_For_Window(Display* display, pid_t pid, int width, int height, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  do {
    if (const XID w = Find_Window(display, pid, width, height)) return w;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  } while (std::chrono::steady_clock::now() < end);
  return 0;
}

TPng_Picture Read_Window(Display* display, XID window) {
  XWindowAttributes a{};
  TPng_Picture picture;
  if (!XGetWindowAttributes(display, window, &a)) return picture;
  XImage* image = XGetImage(display, window, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
  if (!image) return picture;
  picture.Width = a.width;
  picture.Height = a.height;
  picture.Pixels.reserve(std::size_t(a.width) * std::size_t(a.height));
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x)
      picture.Pixels.push_back(0xFF000000u | (XGetPixel(image, x, y) & 0xFFFFFFu));
  XDestroyImage(image);
  return picture;
}

long Differing_Pixels(const TPng_Picture& a, const TPng_Picture& b) {
  if (a.Width != b.Width || a.Height != b.Height || a.Pixels.size() != b.Pixels.size()) return -1;
  long different = 0;
  for (std::size_t i = 0; i < a.Pixels.size(); ++i)
    different += (a.Pixels[i] & 0xFFFFFFu) != (b.Pixels[i] & 0xFFFFFFu);
  return different;
}

}  // namespace X_Capture

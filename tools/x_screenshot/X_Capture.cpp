// The window search by process id, the read-back of a window's pixels and
// the comparison of two pictures.
#include "tools/x_screenshot/X_Capture.h"

#include <bit>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <thread>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace X_Capture {

namespace {

// Xlib ignores the value returned here. What matters is that the handler returns at all, since the
// default one prints the error and ends the program.
int Capture_Ignore_Error(Display*, XErrorEvent*) {
  return 0;
}

// Walks the window tree depth first and adds a window before its descendants. The recursion is
// needed because a window manager may place a program's window inside a frame of its own. The
// starting parent itself is not tested.
void Capture_Collect(Display* display, Window parent, Atom pid_atom, pid_t pid,
                     std::vector<XID>& found) {
  Window root = 0, up = 0, *children = nullptr;
  unsigned int count = 0;
  // The parent can vanish between being listed and being queried; its branch is then skipped.
  if (!XQueryTree(display, parent, &root, &up, &children, &count)) return;
  for (unsigned int i = 0; i < count; ++i) {
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    // The call also succeeds for a window without the property, so data is tested too before it is
    // read.
    if (XGetWindowProperty(display, children[i], pid_atom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &items, &after, &data) == Success &&
        data) {
      // Xlib delivers 32-bit property items as unsigned long, even where that type has 64 bits, so
      // the value must be read at that width.
      if (items == 1 && *reinterpret_cast<unsigned long*>(data) == static_cast<unsigned long>(pid))
        found.push_back(children[i]);
      XFree(data);
    }
    Capture_Collect(display, children[i], pid_atom, pid, found);
  }
  if (children) XFree(children);
}

// True when the image's pixels are 32-bit words of 0x..RRGGBB in this
// machine's byte order: its rows then copy as they are.
bool Capture_Native_Rgb(const XImage& image) {
  // A matching byte order lets a pixel be loaded as one machine word without swapping bytes.
  const int native = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
  return image.bits_per_pixel == 32 && image.byte_order == native && image.red_mask == 0xFF0000u &&
         image.green_mask == 0xFF00u && image.blue_mask == 0xFFu;
}

void Capture_Copy_Rows(const XImage& image, std::uint32_t* out) {
  for (int y = 0; y < image.height; ++y) {
    // Rows are found by bytes_per_line, because a row may be padded beyond width * 4 bytes.
    const char* row = image.data + std::ptrdiff_t(y) * image.bytes_per_line;
    for (int x = 0; x < image.width; ++x) {
      std::uint32_t word = 0;
      // The top byte of the word carries no colour and is replaced by full opacity: 0x00123456
      // becomes 0xFF123456.
      std::memcpy(&word, row + std::ptrdiff_t(x) * 4, 4);
      *out++ = 0xFF000000u | (word & 0xFFFFFFu);
    }
  }
}

// Any other layout, a pixel at a time through Xlib.
void Capture_Read_Pixels(XImage* image, std::uint32_t* out) {
  for (int y = 0; y < image->height; ++y)
    for (int x = 0; x < image->width; ++x)
      *out++ = 0xFF000000u | (std::uint32_t(XGetPixel(image, x, y)) & 0xFFFFFFu);
}

}  // namespace

// The handler applies to every display connection of the process. Set it before searching, since a
// window may close between being listed and being asked about.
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
    // A window is viewable only if it and all its ancestors are mapped. Width and height leave out
    // the border, and the first match in tree order wins.
    if (XGetWindowAttributes(display, w, &a) && a.map_state == IsViewable && a.width == width &&
        a.height == height)
      return w;
  }
  return 0;
}

XID Wait_For_Window(Display* display, pid_t pid, int width, int height, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  // The search runs at least once, even with zero seconds. With 0.12 seconds and quick searches it
  // runs at about 0, 50 and 100 ms, then gives up after the third sleep.
  do {
    if (const XID w = Find_Window(display, pid, width, height)) return w;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  } while (std::chrono::steady_clock::now() < end);
  return 0;
}

TPng_Picture Read_Box(Display* display, XID window, int left, int top, int width, int height) {
  TPng_Picture picture;
  XImage* image =
      XGetImage(display, window, left, top, unsigned(width), unsigned(height), AllPlanes, ZPixmap);
  // A failed read, for example of a window that has gone, gives an empty picture once the error
  // handler is set.
  if (!image) return picture;
  picture.Width = image->width;
  picture.Height = image->height;
  picture.Pixels.resize(std::size_t(image->width) * std::size_t(image->height));
  if (Capture_Native_Rgb(*image))
    Capture_Copy_Rows(*image, picture.Pixels.data());
  else
    Capture_Read_Pixels(image, picture.Pixels.data());
  // This frees the pixel data along with the image, so it must come after the copy.
  XDestroyImage(image);
  return picture;
}

TPng_Picture Read_Window(Display* display, XID window) {
  XWindowAttributes a{};
  if (!XGetWindowAttributes(display, window, &a)) return {};
  return Read_Box(display, window, 0, 0, a.width, a.height);
}

long Differing_Pixels(const TPng_Picture& a, const TPng_Picture& b) {
  // Pictures of different size give -1, which keeps them apart from equal ones, which give 0.
  if (a.Width != b.Width || a.Height != b.Height || a.Pixels.size() != b.Pixels.size()) return -1;
  long different = 0;
  // The top byte is masked out, so pixels that differ only in opacity count as equal.
  for (std::size_t i = 0; i < a.Pixels.size(); ++i)
    different += (a.Pixels[i] & 0xFFFFFFu) != (b.Pixels[i] & 0xFFFFFFu);
  return different;
}

}  // namespace X_Capture

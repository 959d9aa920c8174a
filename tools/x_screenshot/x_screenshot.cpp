// x_screenshot: writes the mapped window of a process, found by its size, as
// a PNG file read back from the X server, and optionally compares it with a
// reference picture. Prints the window's id so that a session script can
// send input to it. With --until it keeps reading the window back, a few
// milliseconds apart, until one of the given pixels shows its colour: a
// screen the program shows for a moment only (a frame or more) is caught
// that way. The shot written then shows the pixel; when none showed within
// the wait, it is the window as the wait ended.
//
//   x_screenshot --pid PID --size WxH [--wait SECONDS] OUT.png [--compare REF.png]
//                [--until X,Y,RRGGBB]...
//
// The wait bounds the search for the window and, with --until, the shots
// too. Exit codes: 0 written (and equal to the reference), 1 bad arguments
// or no X display, 2 no such window within the wait, 3 a file could not be
// written or read, 4 the picture differs from the reference, 5 no shot
// showed a pixel of --until within the wait (the last shot is written).
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <X11/Xlib.h>

#include "tools/x_screenshot/X_Capture.h"

namespace {

// The pause between two reads of --until: far shorter than a frame of the
// program (17 ms at 60 frames a second), so that every frame shown is read,
// yet the X server and this program are not kept busy without rest.
constexpr std::chrono::milliseconds Shot_Read_Pause{4};

struct TShot_Pixel {
  int X = 0, Y = 0;
  std::uint32_t Colour = 0;  // 0xRRGGBB
};

struct TShot_Arguments {
  pid_t Pid = 0;
  int Width = 0, Height = 0;
  double Wait = 10;
  std::string Output, Reference;
  std::vector<TShot_Pixel> Until;
};

// X,Y,RRGGBB: a point of the window and six hex digits of its colour.
bool Shot_Parse_Pixel(const std::string& text, int width, int height, TShot_Pixel& pixel) {
  const std::size_t comma = text.rfind(',');
  if (std::count(text.begin(), text.end(), ',') != 2 || text.size() - comma != 7 ||
      text.find_first_not_of("0123456789abcdefABCDEF", comma + 1) != std::string::npos)
    return false;
  int end = 0;
  if (std::sscanf(text.c_str(), "%d,%d,%n", &pixel.X, &pixel.Y, &end) != 2 ||
      std::size_t(end) != comma + 1)
    return false;
  pixel.Colour = std::uint32_t(std::stoul(text.substr(comma + 1), nullptr, 16));
  return pixel.X >= 0 && pixel.Y >= 0 && pixel.X < width && pixel.Y < height;
}

bool Shot_Parse(int argc, char** argv, TShot_Arguments& a) {
  std::vector<const char*> until;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool has_value = i + 1 < argc;
    if (arg == "--pid" && has_value)
      a.Pid = pid_t(std::atol(argv[++i]));
    else if (arg == "--size" && has_value) {
      if (std::sscanf(argv[++i], "%dx%d", &a.Width, &a.Height) != 2) return false;
    } else if (arg == "--wait" && has_value)
      a.Wait = std::atof(argv[++i]);
    else if (arg == "--compare" && has_value)
      a.Reference = argv[++i];
    else if (arg == "--until" && has_value)
      until.push_back(argv[++i]);
    else if (!arg.empty() && arg[0] != '-' && a.Output.empty())
      a.Output = arg;
    else
      return false;
  }
  for (const char* text : until) {
    TShot_Pixel pixel;
    if (!Shot_Parse_Pixel(text, a.Width, a.Height, pixel)) return false;
    a.Until.push_back(pixel);
  }
  return a.Pid > 0 && a.Width > 0 && a.Height > 0 && !a.Output.empty();
}

// Whether the picture, of the window's part from (left, top), shows one of
// the pixels in its colour.
bool Shot_Shows_Any(const TPng_Picture& shot, const std::vector<TShot_Pixel>& pixels, int left = 0,
                    int top = 0) {
  for (const TShot_Pixel& p : pixels) {
    const int x = p.X - left, y = p.Y - top;
    if (x < 0 || y < 0 || x >= shot.Width || y >= shot.Height) continue;
    const std::size_t at = std::size_t(y) * std::size_t(shot.Width) + std::size_t(x);
    if (at < shot.Pixels.size() && (shot.Pixels[at] & 0xFFFFFFu) == p.Colour) return true;
  }
  return false;
}

struct TShot_Box {
  int Left = 0, Top = 0, Width = 0, Height = 0;
};

// The smallest box round the pixels.
TShot_Box Shot_Box_Round(const std::vector<TShot_Pixel>& pixels) {
  int left = pixels[0].X, top = pixels[0].Y, right = left, bottom = top;
  for (const TShot_Pixel& p : pixels) {
    left = std::min(left, p.X);
    top = std::min(top, p.Y);
    right = std::max(right, p.X);
    bottom = std::max(bottom, p.Y);
  }
  return {left, top, right - left + 1, bottom - top + 1};
}

// The window's picture; with pixels to wait for, the first shot that shows
// one of them, else the window as it is once the time has run out. Between
// shots only the box round the pixels is read back, a few milliseconds
// apart, and the whole window again once the box shows one.
TPng_Picture Shot_Take(Display* display, XID window, const TShot_Arguments& a,
                       std::chrono::steady_clock::time_point end, bool& shown) {
  TPng_Picture shot = X_Capture::Read_Window(display, window);
  shown = a.Until.empty() || Shot_Shows_Any(shot, a.Until);
  if (shown || shot.Pixels.empty()) return shot;
  const TShot_Box box = Shot_Box_Round(a.Until);
  while (std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(Shot_Read_Pause);
    const TPng_Picture part =
        X_Capture::Read_Box(display, window, box.Left, box.Top, box.Width, box.Height);
    if (part.Pixels.empty()) return shot;
    if (!Shot_Shows_Any(part, a.Until, box.Left, box.Top)) continue;
    TPng_Picture next = X_Capture::Read_Window(display, window);
    if (next.Pixels.empty()) return shot;
    shot = std::move(next);
    shown = Shot_Shows_Any(shot, a.Until);
    if (shown) return shot;
  }
  TPng_Picture last = X_Capture::Read_Window(display, window);
  if (!last.Pixels.empty()) shot = std::move(last);
  return shot;
}

int Shot_Run(const TShot_Arguments& a) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "x_screenshot: the X display cannot be opened\n");
    return 1;
  }
  X_Capture::Ignore_Vanished_Windows();
  const auto end = std::chrono::steady_clock::now() +
                   std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                       std::chrono::duration<double>(a.Wait));
  const XID window = X_Capture::Wait_For_Window(display, a.Pid, a.Width, a.Height, a.Wait);
  if (!window) {
    std::fprintf(stderr, "x_screenshot: no %dx%d window of process %d\n", a.Width, a.Height,
                 int(a.Pid));
    XCloseDisplay(display);
    return 2;
  }
  bool shown = false;
  const TPng_Picture shot = Shot_Take(display, window, a, end, shown);
  XCloseDisplay(display);
  if (shot.Pixels.empty() || !Write_Png_File(a.Output, shot, TPng_Packing::Fast)) {
    std::fprintf(stderr, "x_screenshot: %s cannot be written\n", a.Output.c_str());
    return 3;
  }
  std::printf("%lu\n", static_cast<unsigned long>(window));
  if (!shown) {
    std::fprintf(stderr, "x_screenshot: no shot within %g s showed a pixel of --until\n", a.Wait);
    return 5;
  }
  if (a.Reference.empty()) return 0;
  TPng_Picture expected;
  std::string failure;
  if (!Read_Png_File(a.Reference, expected, failure)) {
    std::fprintf(stderr, "x_screenshot: %s: %s\n", a.Reference.c_str(), failure.c_str());
    return 3;
  }
  const long different = X_Capture::Differing_Pixels(shot, expected);
  if (different == 0) return 0;
  std::fprintf(stderr, "x_screenshot: %s differs from %s in %ld pixels%s\n", a.Output.c_str(),
               a.Reference.c_str(), different, different < 0 ? " (another size)" : "");
  return 4;
}

}  // namespace

int main(int argc, char** argv) {
  TShot_Arguments arguments;
  if (!Shot_Parse(argc, argv, arguments)) {
    std::fprintf(stderr,
                 "usage: x_screenshot --pid PID --size WxH [--wait SECONDS] OUT.png "
                 "[--compare REF.png] [--until X,Y,RRGGBB]...\n");
    return 1;
  }
  return Shot_Run(arguments);
}

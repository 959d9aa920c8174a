// x_screenshot: writes the mapped window of a process, found by its size, as
// a PNG file read back from the X server, and optionally compares it with a
// reference picture. Prints the window's id so that a session script can
// send input to it.
//
//   x_screenshot --pid PID --size WxH [--wait SECONDS] OUT.png [--compare REF.png]
//
// Exit codes: 0 written (and equal to the reference), 1 bad arguments or no
// X display, 2 no such window within the wait, 3 a file could not be
// written or read, 4 the picture differs from the reference.
#include <cstdio>
#include <cstdlib>
#include <string>

#include <X11/Xlib.h>

#include "tools/x_screenshot/X_Capture.h"

namespace {

struct TShot_Arguments {
  pid_t Pid = 0;
  int Width = 0, Height = 0;
  double Wait = 10;
  std::string Output, Reference;
};

bool Shot_Parse(int argc, char** argv, TShot_Arguments& a) {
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
    else if (!arg.empty() && arg[0] != '-' && a.Output.empty())
      a.Output = arg;
    else
      return false;
  }
  return a.Pid > 0 && a.Width > 0 && a.Height > 0 && !a.Output.empty();
}

int Shot_Run(const TShot_Arguments& a) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "x_screenshot: the X display cannot be opened\n");
    return 1;
  }
  X_Capture::Ignore_Vanished_Windows();
  const XID window = X_Capture::Wait_For_Window(display, a.Pid, a.Width, a.Height, a.Wait);
  if (!window) {
    std::fprintf(stderr, "x_screenshot: no %dx%d window of process %d\n", a.Width, a.Height,
                 int(a.Pid));
    XCloseDisplay(display);
    return 2;
  }
  const TPng_Picture shown = X_Capture::Read_Window(display, window);
  XCloseDisplay(display);
  if (shown.Pixels.empty() || !Write_Png_File(a.Output, shown)) {
    std::fprintf(stderr, "x_screenshot: %s cannot be written\n", a.Output.c_str());
    return 3;
  }
  std::printf("%lu\n", static_cast<unsigned long>(window));
  if (a.Reference.empty()) return 0;
  TPng_Picture expected;
  std::string failure;
  if (!Read_Png_File(a.Reference, expected, failure)) {
    std::fprintf(stderr, "x_screenshot: %s: %s\n", a.Reference.c_str(), failure.c_str());
    return 3;
  }
  const long different = X_Capture::Differing_Pixels(shown, expected);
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
                 "[--compare REF.png]\n");
    return 1;
  }
  return Shot_Run(arguments);
}

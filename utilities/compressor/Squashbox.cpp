// Squashbox's program entry: opens the compressor's window and runs it.

#include <cstdio>
#include <cstdlib>
#include <exception>

#include <FL/Fl.H>
#include <X11/Xlib.h>

#include "utilities/compressor/FrmMain.h"

namespace {

// FLTK ends the program with a terse line of its own when it cannot reach a
// display, so look for one first and say plainly what is missing.
bool Display_Available() {
  Display* Connection = XOpenDisplay(nullptr);
  if (Connection == nullptr) return false;
  XCloseDisplay(Connection);
  return true;
}

}  // namespace

int main() try {
  if (!Display_Available()) {
    const char* Name = std::getenv("DISPLAY");
    std::fprintf(stderr,
                 "Squashbox needs a graphical display, and none could be opened (DISPLAY=%s).\n",
                 Name != nullptr && *Name != '\0' ? Name : "not set");
    return 1;
  }
  Form1 = std::make_unique<TForm1>();
  Form1->show();
  const int Result = Fl::run();
  Form1.reset();
  return Result;
} catch (const std::exception& error) {
  std::fprintf(stderr, "Squashbox: %s\n", error.what());
  return 1;
}

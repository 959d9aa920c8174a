// Mapwright's program entry: with a text map named on the command line it
// compiles it without a window; otherwise it opens the compiler's window.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

// The model's headers come before the X headers, whose macros clash with
// the model's names.
#include "utilities/mapwright/FrmMap.h"
#include "utilities/mapwright/Map_Compiler.h"

#include <FL/Fl.H>
#include <X11/Xlib.h>

namespace {

bool Mapwright_Display_Available() {
  Display* Connection = XOpenDisplay(nullptr);
  if (Connection == nullptr) return false;
  XCloseDisplay(Connection);
  return true;
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc > 1) {
    TMap_Compiler Compiler(Map_Program_Folder());
    return Compiler.Run_Batch(argv[1], argc > 2 ? argv[2] : "");
  }
  if (!Mapwright_Display_Available()) {
    const char* Name = std::getenv("DISPLAY");
    std::fprintf(stderr,
                 "Mapwright needs a graphical display, and none could be opened (DISPLAY=%s).\n",
                 Name != nullptr && *Name != '\0' ? Name : "not set");
    return 1;
  }
  auto Form = std::make_unique<TFrm_Map>(Map_Program_Folder());
  Form->show();
  const int Result = Fl::run();
  Form.reset();
  return Result;
} catch (const std::exception& error) {
  std::fprintf(stderr, "Mapwright: %s\n", error.what());
  return 1;
}

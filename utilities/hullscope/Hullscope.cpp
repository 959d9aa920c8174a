// Hullscope's program entry: with --set it runs the scene of one class file
// offscreen for scripts; otherwise it opens the viewer's form.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <vector>

// The model's headers come before the X headers, whose macros clash with
// the model's names.
#include "utilities/hullscope/FrmMain.h"
#include "utilities/hullscope/Viewer_Batch.h"
#include "utilities/hullscope/Viewer_Program.h"

#include <FL/Fl.H>
#include <X11/Xlib.h>

namespace {

bool Hullscope_Display_Available() {
  Display* Connection = XOpenDisplay(nullptr);
  if (Connection == nullptr) return false;
  XCloseDisplay(Connection);
  return true;
}

}  // namespace

int main(int argc, char** argv) try {
  const std::string Folder = Viewer_Program_Folder();
  Viewer_Load_Strings(Folder);
  const std::vector<std::string> Arguments(argv + 1, argv + argc);
  if (!Arguments.empty()) {
    TViewer_Batch_Options Options;
    std::string Error;
    if (!Viewer_Read_Batch_Options(Arguments, Options, Error)) {
      std::fprintf(stderr,
                   "Hullscope: %s\nusage: Hullscope --set CLASSFILE [--commands FILE] "
                   "[--frames N] [--screenshot FILE.png]\n",
                   Error.c_str());
      return 2;
    }
    return Viewer_Run_Batch(Folder, Options);
  }
  if (!Hullscope_Display_Available()) {
    const char* Name = std::getenv("DISPLAY");
    std::fprintf(stderr,
                 "Hullscope needs a graphical display, and none could be opened (DISPLAY=%s).\n",
                 Name != nullptr && *Name != '\0' ? Name : "not set");
    return 1;
  }
  auto Form = std::make_unique<TFrm_Main>(Folder);
  Form->show();
  while (!Form->Finished()) Fl::wait(Form->Scene_Running() ? 0.0 : 1e20);
  const int Exit_Code = Form->Exit_Code();
  Form.reset();
  return Exit_Code;
} catch (const std::exception& error) {
  std::fprintf(stderr, "Hullscope: %s\n", error.what());
  return 1;
}

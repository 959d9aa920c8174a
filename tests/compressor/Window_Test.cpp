#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

// GoogleTest comes before the X headers, whose macros clash with its names.
#include <gtest/gtest.h>

#include "utilities/compressor/FrmMain.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <FL/x.H>
#include <X11/Xutil.h>

namespace {

// Runs the event loop until the condition holds or a few seconds pass.
template <typename TCondition>
bool Wait_For(TCondition Condition) {
  const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!Condition() && std::chrono::steady_clock::now() < Deadline) Fl::wait(0.05);
  return Condition();
}

// Saves a picture of the window when SQUASHBOX_SCREENSHOT names a .ppm file.
void Save_Screenshot(const unsigned char* Pixels, int W, int H) {
  const char* Name = std::getenv("SQUASHBOX_SCREENSHOT");
  if (!Name) return;
  std::ofstream Out(Name, std::ios::binary);
  Out << "P6\n" << W << " " << H << "\n255\n";
  Out.write(reinterpret_cast<const char*>(Pixels), static_cast<std::streamsize>(W) * H * 3);
}

TEST(Squashbox_Window, ShowsAtItsFixedSizeAndQuits) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  TForm1 Form;
  Form.show();
  ASSERT_TRUE(Wait_For([&] { return Form.visible() != 0; }));
  Fl::flush();
  XSync(fl_display, False);

  XWindowAttributes Attributes{};
  ASSERT_TRUE(XGetWindowAttributes(fl_display, fl_xid(&Form), &Attributes));
  EXPECT_EQ(Attributes.width, 476);
  EXPECT_EQ(Attributes.height, 215);

  // The window manager is told the window cannot be resized.
  XSizeHints Hints{};
  long Supplied = 0;
  ASSERT_TRUE(XGetWMNormalHints(fl_display, fl_xid(&Form), &Hints, &Supplied));
  EXPECT_EQ((std::vector{Hints.min_width, Hints.min_height, Hints.max_width, Hints.max_height}),
            (std::vector{476, 215, 476, 215}));

  // Centred on the screen.
  EXPECT_EQ(Form.x(), (Fl::w() - 476) / 2);
  EXPECT_EQ(Form.y(), (Fl::h() - 215) / 2);

  // A finished job repaints the status line and the full progress bar.
  const std::filesystem::path Source =
      std::filesystem::temp_directory_path() / ("squashbox-window-" + std::to_string(::getpid()));
  std::ofstream(Source) << "a few bytes";
  Form.edt_from.value(Source.c_str());
  Form.edt_to.value((Source.string() + ".zz").c_str());
  Form.btn_compress.do_callback();
  std::filesystem::remove(Source);
  std::filesystem::remove(Source.string() + ".zz");
  EXPECT_STREQ(Form.lbl_status.label(), "Complete.");

  // Reads the window's pixels until the first paint has arrived.
  std::unique_ptr<unsigned char[]> Pixels;
  std::set<int> Colours;
  Wait_For([&] {
    Fl::flush();
    XSync(fl_display, False);
    Form.make_current();
    Pixels.reset(fl_read_image(nullptr, 0, 0, 476, 215));
    Colours.clear();
    for (int I = 0; Pixels && I < 476 * 215; ++I)
      Colours.insert(Pixels[3 * I] << 16 | Pixels[3 * I + 1] << 8 | Pixels[3 * I + 2]);
    return Colours.size() > 4;
  });
  ASSERT_TRUE(Pixels);
  EXPECT_GT(Colours.size(), 4u) << "the controls are drawn";
  Save_Screenshot(Pixels.get(), 476, 215);

  Form.btn_quit.do_callback();
  EXPECT_FALSE(Form.shown());
}

// Without a display the program says so in one line and ends with code 1.
TEST(Squashbox_Window, WithoutADisplayTheProgramSaysItNeedsOne) {
  const std::string Output = std::filesystem::temp_directory_path() /
                             ("squashbox-nodisplay-" + std::to_string(::getpid()));
  const std::string Command =
      "env -u DISPLAY -u WAYLAND_DISPLAY " OVX_RUN_DIR "/Squashbox 2>" + Output;
  const int Exit = std::system(Command.c_str());
  std::ifstream In(Output);
  std::string Line;
  std::getline(In, Line);
  std::filesystem::remove(Output);
  EXPECT_TRUE(WIFEXITED(Exit) && WEXITSTATUS(Exit) == 1);
  EXPECT_EQ(Line,
            "Squashbox needs a graphical display, and none could be opened (DISPLAY=not set).");
}

}  // namespace

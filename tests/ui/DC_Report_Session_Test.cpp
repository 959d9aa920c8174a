// Scripted sessions with the viewer's report sample on an X display (run
// the tests under xvfb-run): the X server's test extension moves the
// pointer and presses the buttons. A right click on a component of a
// design's report opens the component's report in a nested frame; Close
// closes the nested frame and then the design's; a facility's and a tech
// area's report close by their Close too.
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

// GoogleTest comes before the X headers, whose macros clash with its names.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// The frame stands centred on the 1024 x 768 window.
constexpr int Frame_Left = 256, Frame_Top = 29;
constexpr int Close_X = Frame_Left + 434, Close_Y = Frame_Top + 689;
// The first cell of the design report's component grid.
constexpr int Component_X = Frame_Left + 10 + 26 + 21, Component_Y = Frame_Top + 33 + 266 + 21;

struct Report_Session_XTest {
  using Query = int (*)(Display*, int*, int*, int*, int*);
  using Fake_Motion = int (*)(Display*, int, int, int, unsigned long);
  using Fake_Button = int (*)(Display*, unsigned int, int, unsigned long);
  void* library = nullptr;
  Query query = nullptr;
  Fake_Motion motion = nullptr;
  Fake_Button button = nullptr;

  bool Load() {
    library = dlopen("libXtst.so.6", RTLD_NOW);
    if (!library) return false;
    query = reinterpret_cast<Query>(dlsym(library, "XTestQueryExtension"));
    motion = reinterpret_cast<Fake_Motion>(dlsym(library, "XTestFakeMotionEvent"));
    button = reinterpret_cast<Fake_Button>(dlsym(library, "XTestFakeButtonEvent"));
    return query && motion && button;
  }
  ~Report_Session_XTest() {
    if (library) dlclose(library);
  }
};

// The sample as a child process whose standard output the test reads.
struct Report_Session_Sample {
  pid_t pid = -1;
  int out = -1;
  std::string pending;
  std::vector<std::string> lines;

  bool Start(const std::string& kind, const std::string& id) {
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) return false;
    pid = fork();
    if (pid == 0) {
      dup2(pipe_ends[1], 1);
      close(pipe_ends[0]);
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      unsetenv("SDL_VIDEODRIVER");
      const std::string program = std::string(OVX_RUN_DIR) + "/media_view";
      execl(program.c_str(), program.c_str(), "--report", kind.c_str(), id.c_str(),
            static_cast<char*>(nullptr));
      _exit(127);
    }
    close(pipe_ends[1]);
    out = pipe_ends[0];
    fcntl(out, F_SETFL, O_NONBLOCK);
    return pid > 0;
  }
  // Waits up to fifteen seconds for the line after those already seen.
  bool Wait_For(const std::string& line) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    for (;;) {
      char buffer[4096];
      for (ssize_t n; (n = read(out, buffer, sizeof buffer)) > 0;)
        pending.append(buffer, std::size_t(n));
      for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
        lines.push_back(pending.substr(0, end));
        pending.erase(0, end + 1);
      }
      for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == line) {
          lines.erase(lines.begin(), lines.begin() + std::ptrdiff_t(i) + 1);
          return true;
        }
      if (std::chrono::steady_clock::now() > deadline) return false;
      pollfd p{out, POLLIN, 0};
      poll(&p, 1, 50);
    }
  }
  int Wait_For_Exit() {
    for (int i = 0; i < 200; ++i) {
      int status = 0;
      if (waitpid(pid, &status, WNOHANG) == pid) {
        pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return -1;
  }
  ~Report_Session_Sample() {
    if (pid > 0) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
    if (out >= 0) close(out);
  }
};

Window Report_Session_Window_Of(Display* display, Window parent, Atom pid_atom, pid_t pid) {
  Window root = 0, up = 0, *children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, parent, &root, &up, &children, &count)) return 0;
  Window found = 0;
  for (unsigned int i = 0; i < count && !found; ++i) {
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, children[i], pid_atom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &items, &after, &data) == Success &&
        data) {
      if (items == 1 && *reinterpret_cast<unsigned long*>(data) == static_cast<unsigned long>(pid))
        found = children[i];
      XFree(data);
    }
    if (!found) found = Report_Session_Window_Of(display, children[i], pid_atom, pid);
  }
  if (children) XFree(children);
  return found;
}

struct Report_Session : ::testing::Test {
  Display* display = nullptr;
  Report_Session_XTest xtest;
  int origin_x = 0, origin_y = 0;

  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display (run under xvfb-run)";
    display = XOpenDisplay(nullptr);
    if (!display) GTEST_SKIP() << "the X display cannot be opened";
    int event = 0, error = 0, major = 0, minor = 0;
    if (!xtest.Load() || !xtest.query(display, &event, &error, &major, &minor))
      GTEST_SKIP() << "no X test extension";
  }
  void TearDown() override {
    if (display) XCloseDisplay(display);
  }
  // The sample's window found and focused; false when it did not appear.
  bool Find_Window(const Report_Session_Sample& sample) {
    const Atom pid_atom = XInternAtom(display, "_NET_WM_PID", False);
    Window window = 0;
    for (int i = 0; i < 200 && !window; ++i) {
      window = Report_Session_Window_Of(display, DefaultRootWindow(display), pid_atom, sample.pid);
      if (!window) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!window) return false;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &origin_x, &origin_y,
                          &child);
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XSync(display, False);
    return true;
  }
  static void Settle(int ms = 150) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
  void Move(int x, int y) {
    xtest.motion(display, DefaultScreen(display), origin_x + x, origin_y + y, 0);
    XSync(display, False);
    Settle();
  }
  // From somewhere else, as a hand would come: each click starts with a move
  // onto its place.
  void Click(int x, int y, unsigned int button = 1) {
    Move(x - 40, y - 40);
    Move(x, y);
    for (bool down : {true, false}) {
      xtest.button(display, button, down, 0);
      XSync(display, False);
      Settle();
    }
  }
};

TEST_F(Report_Session, AComponentOfADesignOpensInANestedFrameAndCloseClosesEach) {
  Report_Session_Sample sample;
  ASSERT_TRUE(sample.Start("12", "1"));
  ASSERT_TRUE(sample.Wait_For("report frames 1"));
  ASSERT_TRUE(Find_Window(sample));
  Click(Component_X, Component_Y, 3);
  EXPECT_TRUE(sample.Wait_For("report frames 2")) << "the component's report";
  Click(Close_X, Close_Y);
  EXPECT_TRUE(sample.Wait_For("report frames 1")) << "the nested frame closed";
  Click(Close_X, Close_Y);
  EXPECT_TRUE(sample.Wait_For("report frame closed"));
  EXPECT_EQ(sample.Wait_For_Exit(), 0);
}

TEST_F(Report_Session, AFacilitysReportClosesByItsClose) {
  Report_Session_Sample sample;
  ASSERT_TRUE(sample.Start("3", "1"));
  ASSERT_TRUE(sample.Wait_For("report frames 1"));
  ASSERT_TRUE(Find_Window(sample));
  Click(Close_X, Close_Y);
  EXPECT_TRUE(sample.Wait_For("report frame closed"));
  EXPECT_EQ(sample.Wait_For_Exit(), 0);
}

TEST_F(Report_Session, ATechAreasReportClosesByItsClose) {
  Report_Session_Sample sample;
  ASSERT_TRUE(sample.Start("4", "1"));
  ASSERT_TRUE(sample.Wait_For("report frames 1"));
  ASSERT_TRUE(Find_Window(sample));
  Click(Close_X, Close_Y);
  EXPECT_TRUE(sample.Wait_For("report frame closed"));
  EXPECT_EQ(sample.Wait_For_Exit(), 0);
}

}  // namespace

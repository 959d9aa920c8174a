// A scripted session with the viewer's controls sample on an X display
// (run the tests under xvfb-run): the X server's test extension moves the
// pointer, presses the buttons and types, and the sample's lines tell what
// the controls made of it: help in the corner, clicks, auto-repeat, the
// modal dialog blocking the window until it closes itself, the number
// field, the marker, digits-only and masked fields with Tab, and a window
// dragged past the right edge.
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

// GoogleTest comes before the X headers, whose macros clash with its names.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace {

// The X test extension's calls, from its library when the server offers it.
struct Session_XTest {
  using Query = int (*)(Display*, int*, int*, int*, int*);
  using Fake_Motion = int (*)(Display*, int, int, int, unsigned long);
  using Fake_Button = int (*)(Display*, unsigned int, int, unsigned long);
  using Fake_Key = int (*)(Display*, unsigned int, int, unsigned long);
  void* library = nullptr;
  Query query = nullptr;
  Fake_Motion motion = nullptr;
  Fake_Button button = nullptr;
  Fake_Key key = nullptr;

  bool Load() {
    library = dlopen("libXtst.so.6", RTLD_NOW);
    if (!library) return false;
    query = reinterpret_cast<Query>(dlsym(library, "XTestQueryExtension"));
    motion = reinterpret_cast<Fake_Motion>(dlsym(library, "XTestFakeMotionEvent"));
    button = reinterpret_cast<Fake_Button>(dlsym(library, "XTestFakeButtonEvent"));
    key = reinterpret_cast<Fake_Key>(dlsym(library, "XTestFakeKeyEvent"));
    return query && motion && button && key;
  }
  ~Session_XTest() {
    if (library) dlclose(library);
  }
};

// The sample as a child process whose standard output the test reads.
struct Session_Sample {
  pid_t pid = -1;
  int out = -1;
  std::string pending;
  std::vector<std::string> lines;

  bool Start() {
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) return false;
    pid = fork();
    if (pid == 0) {
      dup2(pipe_ends[1], 1);
      close(pipe_ends[0]);
      // Sound plays on SDL's silent driver: the machine may have no card.
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      // On the X display, whatever the rendering tests before chose.
      unsetenv("SDL_VIDEODRIVER");
      const std::string program = std::string(OVX_RUN_DIR) + "/media_view";
      execl(program.c_str(), program.c_str(), "--ui", "controls", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(pipe_ends[1]);
    out = pipe_ends[0];
    fcntl(out, F_SETFL, O_NONBLOCK);
    return pid > 0;
  }
  void Read_Available() {
    char buffer[4096];
    for (;;) {
      const ssize_t n = read(out, buffer, sizeof buffer);
      if (n <= 0) break;
      pending.append(buffer, std::size_t(n));
    }
    for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
      lines.push_back(pending.substr(0, end));
      pending.erase(0, end + 1);
    }
  }
  // Waits up to ten seconds for a line; true when it came.
  bool Wait_For(const std::string& line) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
      Read_Available();
      for (const std::string& l : lines)
        if (l == "sample: " + line) return true;
      if (std::chrono::steady_clock::now() > deadline) return false;
      pollfd p{out, POLLIN, 0};
      poll(&p, 1, 50);
    }
  }
  // Waits up to ten seconds for n lines that start so; true when they came.
  bool Wait_For_Count(const std::string& prefix, int n) {
    for (int i = 0; i < 200 && Count(prefix) < n; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return Count(prefix) >= n;
  }
  int Count(const std::string& prefix) {
    Read_Available();
    int n = 0;
    for (const std::string& l : lines) n += l.rfind("sample: " + prefix, 0) == 0;
    return n;
  }
  // The exit status, or -1 when it has not ended within five seconds.
  int Wait_For_Exit() {
    for (int i = 0; i < 100; ++i) {
      int status = 0;
      if (waitpid(pid, &status, WNOHANG) == pid) {
        pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return -1;
  }
  ~Session_Sample() {
    if (pid > 0) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
    if (out >= 0) close(out);
  }
};

// The top-level window of a process, found by its _NET_WM_PID.
Window Session_Window_Of(Display* display, Window parent, Atom pid_atom, pid_t pid) {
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
    if (!found) found = Session_Window_Of(display, children[i], pid_atom, pid);
  }
  if (children) XFree(children);
  return found;
}

struct Controls_Session : ::testing::Test {
  Display* display = nullptr;
  Session_XTest xtest;
  Session_Sample sample;
  int origin_x = 0, origin_y = 0;  // the sample window's top left on the screen

  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display (run under xvfb-run)";
    display = XOpenDisplay(nullptr);
    if (!display) GTEST_SKIP() << "the X display cannot be opened";
    int event = 0, error = 0, major = 0, minor = 0;
    if (!xtest.Load() || !xtest.query(display, &event, &error, &major, &minor))
      GTEST_SKIP() << "no X test extension";
    if (DefaultDepth(display, DefaultScreen(display)) < 24) GTEST_SKIP() << "a 24-bit display";
    ASSERT_TRUE(sample.Start());
    ASSERT_TRUE(sample.Wait_For("started"));
    const Atom pid_atom = XInternAtom(display, "_NET_WM_PID", False);
    Window window = 0;
    for (int i = 0; i < 100 && !window; ++i) {
      window = Session_Window_Of(display, DefaultRootWindow(display), pid_atom, sample.pid);
      if (!window) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_NE(window, 0u) << "the sample's window";
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &origin_x, &origin_y,
                          &child);
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XSync(display, False);
  }
  void TearDown() override {
    if (display) XCloseDisplay(display);
  }

  // A few frames for the sample to take the input in.
  static void Settle(int ms = 120) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
  void Move(int x, int y) {
    xtest.motion(display, DefaultScreen(display), origin_x + x, origin_y + y, 0);
    XSync(display, False);
    Settle();
  }
  void Button(bool down) {
    xtest.button(display, 1, down, 0);
    XSync(display, False);
    Settle();
  }
  void Click(int x, int y) {
    Move(x, y);
    Button(true);
    Button(false);
  }
  void Key(KeySym symbol) {
    const unsigned int code = XKeysymToKeycode(display, symbol);
    xtest.key(display, code, True, 0);
    xtest.key(display, code, False, 0);
    XSync(display, False);
    Settle(60);
  }
};

TEST_F(Controls_Session, ClickingThroughTheSample) {
  // The sample window lies at (150, 120) of the frame.
  Move(185, 185);
  EXPECT_TRUE(sample.Wait_For("help Sample Jewel 1 1 11")) << "help in the corner";
  Click(185, 185);
  EXPECT_TRUE(sample.Wait_For("click Sample Jewel button 0 shift 0"));

  Move(233, 185);  // the repeating up arrow, held for one and a half seconds
  Button(true);
  Settle(1500);
  const int held = sample.Count("repeat Sample Repeat Up");
  EXPECT_GE(held, 2) << "repeats after half a second, then every tenth";
  Button(false);
  EXPECT_TRUE(sample.Wait_For_Count("repeat Sample Repeat Up", held + 1))
      << "and once more at release";

  Click(384, 235);  // disabled: no click, drawn plain or not
  Click(534, 235);
  Click(234, 235);
  EXPECT_TRUE(sample.Wait_For("click Sample Open Dialog button 0 shift 0"));
  EXPECT_TRUE(sample.Wait_For("dialog opened"));
  Click(700, 235);  // Quit, while the modal dialog holds the presses
  Click(512, 419);  // the dialog's own button closes it
  EXPECT_TRUE(sample.Wait_For("dialog closed"));
  EXPECT_EQ(sample.Count("click Sample Quit"), 0);
  EXPECT_EQ(sample.Count("click Sample Disabled"), 0);
  EXPECT_EQ(sample.Count("click Sample Plain Disabled"), 0);

  Click(351, 387);  // the number field's right arrow
  EXPECT_TRUE(sample.Wait_For("value 13"));
  Click(268, 387);  // its middle opens the edit field with the number
  Key(XK_7);
  Key(XK_a);
  Key(XK_Return);
  EXPECT_TRUE(sample.Wait_For("value 137"));
  Click(268, 319);
  EXPECT_TRUE(sample.Wait_For("marker 1"));

  Click(510, 319);  // the digits-only field
  for (KeySym k : {XK_1, XK_b, XK_2}) Key(k);
  EXPECT_TRUE(sample.Wait_For("text Sample Digits 12"));
  Key(XK_Tab);
  Key(XK_x);
  EXPECT_TRUE(sample.Wait_For("text Sample Masked x"));

  // Dragged by its title bar far to the right: it stops at its width from
  // the right edge.
  Move(300, 135);
  Button(true);
  for (int x = 400; x <= 1000; x += 150) Move(x, 300);
  Button(false);
  EXPECT_TRUE(sample.Wait_For("window at 304 285"));

  Click(304 + 550, 285 + 115);  // Quit, where the window is now
  EXPECT_TRUE(sample.Wait_For("click Sample Quit button 0 shift 0"));
  EXPECT_EQ(sample.Wait_For_Exit(), 0);
}

}  // namespace

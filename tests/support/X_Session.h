// Scripted sessions on an X display (ctest gives each test program a virtual
// X server of its own, tests/support/own_x_server.sh): a program started as
// a child process whose standard output the test reads line by line, its
// top-level window found by its process id, and the X server's test
// extension moving the pointer and pressing buttons and keys there.
// Include it after GoogleTest and the model's headers: the X headers' macros
// clash with their names.
#pragma once

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

// A program of the run folder as a child process: sound on SDL's silent
// driver (the machine may have no card), video on the X display whatever
// the rendering tests before chose.
class TSession_Program {
 public:
  TSession_Program() = default;
  TSession_Program(const TSession_Program&) = delete;
  TSession_Program& operator=(const TSession_Program&) = delete;
  ~TSession_Program() {
    if (pid > 0) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
    if (m_out >= 0) close(m_out);
  }

  bool Start(const std::string& program, const std::vector<std::string>& arguments) {
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) return false;
    pid = fork();
    if (pid == 0) {
      dup2(pipe_ends[1], 1);
      close(pipe_ends[0]);
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      unsetenv("SDL_VIDEODRIVER");
      const std::string path = std::string(OVX_RUN_DIR) + "/" + program;
      std::vector<char*> argv{const_cast<char*>(path.c_str())};
      for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
      argv.push_back(nullptr);
      execv(path.c_str(), argv.data());
      _exit(127);
    }
    close(pipe_ends[1]);
    m_out = pipe_ends[0];
    fcntl(m_out, F_SETFL, O_NONBLOCK);
    return pid > 0;
  }
  // Takes in the whole lines written so far.
  void Read_Available() {
    char buffer[4096];
    for (ssize_t n; (n = read(m_out, buffer, sizeof buffer)) > 0;)
      m_pending.append(buffer, std::size_t(n));
    for (std::size_t end; (end = m_pending.find('\n')) != std::string::npos;) {
      lines.push_back(m_pending.substr(0, end));
      m_pending.erase(0, end + 1);
    }
  }
  // Waits up to so many seconds for a line the test accepts; true when it
  // came. Consuming drops it and every line before it, so that the next
  // wait looks only at what came after.
  bool Wait_For(const std::function<bool(const std::string&)>& accept, int seconds,
                bool consume = false) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    for (;;) {
      Read_Available();
      for (std::size_t i = 0; i < lines.size(); ++i)
        if (accept(lines[i])) {
          if (consume) lines.erase(lines.begin(), lines.begin() + std::ptrdiff_t(i) + 1);
          return true;
        }
      if (std::chrono::steady_clock::now() > deadline) return false;
      pollfd p{m_out, POLLIN, 0};
      poll(&p, 1, 50);
    }
  }
  // The lines so far that start so.
  int Count(const std::string& prefix) {
    Read_Available();
    int n = 0;
    for (const std::string& line : lines) n += line.rfind(prefix, 0) == 0;
    return n;
  }
  // The exit status; -1 when it has not ended within tries x 50 ms, 128
  // when it did not exit by itself.
  int Wait_For_Exit(int tries) {
    for (int i = 0; i < tries; ++i) {
      int status = 0;
      if (waitpid(pid, &status, WNOHANG) == pid) {
        pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return -1;
  }

  pid_t pid = -1;
  std::vector<std::string> lines;

 private:
  int m_out = -1;
  std::string m_pending;
};

// The X display with the test extension's calls, and the place of the
// program's window on it.
class TX_Session_Display {
 public:
  TX_Session_Display() = default;
  TX_Session_Display(const TX_Session_Display&) = delete;
  TX_Session_Display& operator=(const TX_Session_Display&) = delete;
  ~TX_Session_Display() {
    if (display) XCloseDisplay(display);
    if (m_library) dlclose(m_library);
  }

  // Opens the display; why a session cannot run there, empty when it can.
  std::string Open(bool deep_colour = false) {
    if (!std::getenv("DISPLAY")) return "no X display (run under xvfb-run)";
    display = XOpenDisplay(nullptr);
    if (!display) return "the X display cannot be opened";
    int event = 0, error = 0, major = 0, minor = 0;
    if (!Load_Extension() || !m_query(display, &event, &error, &major, &minor))
      return "no X test extension";
    if (deep_colour && DefaultDepth(display, DefaultScreen(display)) < 24)
      return "a 24-bit display";
    return {};
  }
  // Finds the process's top-level window within tries x 50 ms, notes its
  // place and gives it the focus; false when it did not appear.
  bool Find_Window(pid_t pid, int tries) {
    const Atom pid_atom = XInternAtom(display, "_NET_WM_PID", False);
    Window window = 0;
    for (int i = 0; i < tries && !window; ++i) {
      window = Window_Of(DefaultRootWindow(display), pid_atom, pid);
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
  // A few frames for the program to take the input in.
  void Settle(int ms) const { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
  void Move(int x, int y) {
    m_motion(display, DefaultScreen(display), origin_x + x, origin_y + y, 0);
    XSync(display, False);
    Settle(settle_ms);
  }
  void Press(bool down, unsigned int button = 1) {
    m_button(display, button, down, 0);
    XSync(display, False);
    Settle(settle_ms);
  }
  void Click(int x, int y, unsigned int button = 1) {
    Move(x, y);
    Press(true, button);
    Press(false, button);
  }
  void Key(KeySym symbol) {
    const unsigned int code = XKeysymToKeycode(display, symbol);
    m_key(display, code, True, 0);
    m_key(display, code, False, 0);
    XSync(display, False);
    Settle(60);
  }

  Display* display = nullptr;
  int origin_x = 0, origin_y = 0;  // the window's top left on the screen
  int settle_ms = 150;

 private:
  using TQuery = int (*)(Display*, int*, int*, int*, int*);
  using TFake_Motion = int (*)(Display*, int, int, int, unsigned long);
  using TFake_Button = int (*)(Display*, unsigned int, int, unsigned long);

  bool Load_Extension() {
    m_library = dlopen("libXtst.so.6", RTLD_NOW);
    if (!m_library) return false;
    m_query = reinterpret_cast<TQuery>(dlsym(m_library, "XTestQueryExtension"));
    m_motion = reinterpret_cast<TFake_Motion>(dlsym(m_library, "XTestFakeMotionEvent"));
    m_button = reinterpret_cast<TFake_Button>(dlsym(m_library, "XTestFakeButtonEvent"));
    m_key = reinterpret_cast<TFake_Button>(dlsym(m_library, "XTestFakeKeyEvent"));
    return m_query && m_motion && m_button && m_key;
  }
  // The window of the process below the parent, found by its _NET_WM_PID.
  Window Window_Of(Window parent, Atom pid_atom, pid_t pid) {
    Window root = 0, up = 0, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, parent, &root, &up, &children, &count)) return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
      Atom type = 0;
      int format = 0;
      unsigned long items = 0, after = 0;
      unsigned char* data = nullptr;
      if (XGetWindowProperty(display, children[i], pid_atom, 0, 1, False, XA_CARDINAL, &type,
                             &format, &items, &after, &data) == Success &&
          data) {
        if (items == 1 &&
            *reinterpret_cast<unsigned long*>(data) == static_cast<unsigned long>(pid))
          found = children[i];
        XFree(data);
      }
      if (!found) found = Window_Of(children[i], pid_atom, pid);
    }
    if (children) XFree(children);
    return found;
  }

  void* m_library = nullptr;
  TQuery m_query = nullptr;
  TFake_Motion m_motion = nullptr;
  TFake_Button m_button = nullptr;
  TFake_Button m_key = nullptr;
};
